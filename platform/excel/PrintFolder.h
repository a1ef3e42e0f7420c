#pragma once

#include <QString>
#include <QStringList>

namespace platform::excel {

// The private folder of one print: the decrypted copy of the selected sheets
// and the PDF rendered from it live there, so it is owner-only (0700) and
// removed when the print ends, however it ends. While the print runs the
// folder holds a lock (an flock on ".lock"); a program that was killed while
// printing loses the lock with its life, and the next program to start
// removes such folders (removeStalePrintFolders). A SIGTERM while a print
// folder exists is held until the print has unwound and its folder is gone
// (printTerminating() tells the print's waits to stop at once); then the
// signal takes its course.
//
//   PrintFolder folder;                     // PrintFailed (DiskFull…) when it cannot be made
//   const QString copy = folder.filePath("print.xlsx");
class PrintFolder
{
public:
    PrintFolder();
    ~PrintFolder();
    PrintFolder(const PrintFolder &) = delete;
    PrintFolder &operator=(const PrintFolder &) = delete;

    const QString &path() const { return m_path; }
    QString filePath(const QString &name) const;

private:
    QString m_path;
    int m_lock = -1;
};

// Removes the print folders in the temporary folder that no running print
// holds: those of programs killed while printing. A folder is left while its
// lock is held. Called once when a program starts; returns how many it removed.
int removeStalePrintFolders();
// The print folders that removeStalePrintFolders would remove now.
QStringList stalePrintFolders();

// Whether a SIGTERM came while a print folder exists: the print's waits stop
// as if the user had stopped them, and the signal takes its course once the
// last print folder is removed.
bool printTerminating();

// The longest wait for the spreadsheet application to render one print of up
// to 45 sheets: 45 seconds (a cold start on a busy machine takes some seconds,
// a conversion of a few pages less; see renderTimeoutMsFor for more sheets).
// Then it is ended with every process it started and the
// print fails with SpreadsheetTimedOut. A value of 0 or less sets it back.
int renderTimeoutMs();
void setRenderTimeoutMs(int ms);
// The wait for a render of `sheets` sheets: renderTimeoutMs for each 45 sheets
// or part of them (a batch of a thousand forms takes LibreOffice some minutes).
int renderTimeoutMsFor(int sheets);

// The name prefix of the print folders in the temporary folder.
QString printFolderPrefix();

} // namespace platform::excel
