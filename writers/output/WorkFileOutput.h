#pragma once

#include "platform/print/OutputFailure.h"

#include <QString>
#include <Qt>

#include <exception>
#include <functional>
#include <optional>
#include <vector>

class QWidget;

// The two ways a produced workbook leaves the program (the print controls,
// the report selection and the handling-report screens): printed, or copied
// to a file the operator picks. Both first build the work file under OTHER
// (kit::makeWorkFile, saved with the workbook password); printing reopens it
// and prints all its sheets as one job, the export copies it byte for byte,
// so the copy too opens only with the password. The operator is asked and
// told through the message box, print dialog and save dialog seams.
//
//   kit::OutputTexts texts{…};
//   kit::printWorkFile(this, workFile, texts, [&] { return MakeTorihoWorkbook(); },
//                      [&] { SaveTorihoData(*m_Toriho); });
//   kit::exportWorkFile(this, workFile, texts, filter, defaultName, [&] { return MakeTorihoWorkbook(); });
namespace plenora::kit {

// The messages of one output screen.
struct OutputTexts
{
    QString question; // asked before printing (OK / Cancel, question icon); empty: nothing is asked
    QString questionTitle;
    QString done; // after a print or an export (information icon)
    QString doneTitle;
    QString failed; // the first line of every failure (icon `failedIsCritical`)
    QString failedTitle;
    bool failedIsCritical = true; // critical (stop) icon, else the exclamation icon
    // When set, what the screen makes of an error of its own layers that
    // ended the output (nullptr when a step merely answered False); unset or
    // without an answer, print::OutputFailure::BuildFailed.
    std::function<std::optional<platform::print::OutputFailure>(const std::exception *error)> failureOf;
};

// The print: the question; the print dialog when the program's option is on
// (cancelled: nothing else happens); `beforeBuild` (may be empty); the wait
// cursor; `build` (true when the work file was written); the work file opened
// with the workbook password in a fresh application, all its sheets selected
// and printed as one job with the dialog's printer (full name), copies and
// collation, or the program's current printer without the dialog; closed
// unsaved. The render shows the progress dialog (print::ProgressPrintWait);
// its キャンセル ends the print without a message. The printer's job settings
// are restored on every way out once the dialog changed them. A failure
// shows `texts.failed`, followed on its next line by the description of what
// stopped it (print::describe: the printer, the print service, the
// spreadsheet program, a full disk, a locked file, or an output that could
// not be made); its codes are only logged. A build that answers False on a
// disk without room for its work file is told as a full disk, and one that
// answered False because a link or another non-regular file is in the work
// file's place is told as that failure, naming the work file. One print at a
// time: while one runs (its question, dialog, build or render), a print asked
// for by any screen is ignored, never run inside it.
void printWorkFile(QWidget *owner, const QString &workFile, const OutputTexts &texts,
                   const std::function<bool()> &build, const std::function<void()> &beforeBuild = {});

// One output of a screen that makes several (the second program's print
// control): its work file, how it is built and, for the export, the name
// the save dialog proposes.
struct WorkFileStep
{
    QString workFile;
    std::function<bool()> build;
    QString defaultName;
};

// The print of several outputs as printWorkFile does it for one, with the
// print dialog when `withDialog`: each step built and its work file printed
// as one job in turn. A failing step shows `texts.failed` and its description; what was printed
// before it stays printed and the job settings are restored.
void printWorkFiles(QWidget *owner, const std::vector<WorkFileStep> &steps, const OutputTexts &texts, bool withDialog,
                    const std::function<void()> &beforeBuild = {});

// The export of several outputs: for each step the save dialog, the build
// and the copy. A cancelled dialog ends the run silently; copies made before
// stay where they are.
void exportWorkFiles(QWidget *owner, const std::vector<WorkFileStep> &steps, const OutputTexts &texts,
                     const QString &filter);

// The export: the save dialog with `filter` and `defaultName` (cancelled:
// nothing else happens); under the wait cursor `build` and the work file
// copied to the chosen path (copyReplacing). Shows `texts.done` or
// `texts.failed` and its description (that of a full disk, of a target that is
// open elsewhere or read-only, or of a link or another non-regular file in the
// place of the copy or of the work file, which is then named).
void exportWorkFile(QWidget *owner, const QString &workFile, const OutputTexts &texts, const QString &filter,
                    const QString &defaultName, const std::function<bool()> &build);

// Copies `from` to `to` byte for byte through platform::fs::replaceFile: a
// failed copy leaves `to` as it was, a link or anything but a regular file in
// the place of either is refused (nothing touched), a replaced `to` keeps its
// owner, group, mode and access list and a new one is its owner's alone. False
// on any failure (logged).
bool copyReplacing(const QString &from, const QString &to);

// The description of an output failure that follows a screen's failure
// message (print::describe); for NotRegularFile, the file left alone (its
// full path) on the line after it.
QString describeFailure(platform::print::OutputFailure why, const QString &file);

// True for the export key: E with Ctrl or Alt held (Shift allowed).
bool isExportKey(int key, Qt::KeyboardModifiers modifiers);

} // namespace plenora::kit
