#pragma once

#include <QString>

namespace plenora {

// A writer of an execution log: OpenLogFile starts the file with its header
// line, LogOut appends one time-stamped line per call. The file is opened
// and closed at every call and never held open. UTF-8 text, CR LF line ends.
// A symbolic link or anything but a regular file in the log's place is never
// written through (platform::fs::appendToFile): the open fails, or LogOut
// throws.
class CLS_LOGFILE
{
public:
    // Path of the log; empty until OpenLogFile.
    QString LogFilePath() const { return m_logFilePath; }
    void setLogFilePath(const QString &path) { m_logFilePath = path; }

    // Above 0 while a log is open, so that LogOut writes; 0 otherwise.
    int LogFileNo() const { return m_logFileNo; }
    void setLogFileNo(int number) { m_logFileNo = number; }

    // Creates or empties the file at `strLogFilePath` and writes the header
    // line. When that fails, no log is open (LogFileNo 0); nothing is reported.
    void OpenLogFile(const QString &strLogFilePath);

    // Stops logging; later LogOut calls write nothing.
    void CloseLogFile();

    // Appends "【date time】" and `strMsg` with its line breaks removed, when a
    // log is open. Throws ShellError(WriteFailed) when the file cannot be written.
    void LogOut(const QString &strMsg);

private:
    QString m_logFilePath;
    int m_logFileNo = 0;
};

} // namespace plenora
