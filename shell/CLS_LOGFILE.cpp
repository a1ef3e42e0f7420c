#include "shell/CLS_LOGFILE.h"

#include "shell/ShellError.h"

#include "platform/fs/SafeFile.h"
#include "platform/ui/Seams.h"

#include <QDateTime>

namespace plenora {

namespace {

// The file number the log takes while it is open.
constexpr int OpenLogNumber = 9;

const QString Header = QStringLiteral("■□■□■□") + QStringLiteral(" Plenora2012 実行ログ出力") + QStringLiteral("■□■□■");

// Adds one line to the log; a link in the log's place is never followed (the
// log could otherwise be made to overwrite any file the user may write).
bool writeLine(const QString &path, const QString &line, bool emptyFirst)
{
    try {
        platform::fs::appendToFile(path, (line + QStringLiteral("\r\n")).toUtf8(), emptyFirst);
        return true;
    } catch (const platform::fs::FsError &) {
        return false;
    }
}

} // namespace

void CLS_LOGFILE::OpenLogFile(const QString &strLogFilePath)
{
    m_logFilePath = strLogFilePath;
    m_logFileNo = OpenLogNumber;

    if (!writeLine(strLogFilePath, Header, true))
        m_logFileNo = 0;
}

void CLS_LOGFILE::CloseLogFile()
{
    if (m_logFileNo > 0)
        m_logFileNo = 0;
}

void CLS_LOGFILE::LogOut(const QString &strMsg)
{
    if (m_logFileNo <= 0)
        return;

    QString message = strMsg;
    message.remove(u'\r');
    message.remove(u'\n');

    // The stamp in the short date and long time of a Japanese desktop.
    const QDateTime now = platform::ui::seams().clock().now();
    const QString line = u'【' + now.toString(QStringLiteral("yyyy/MM/dd H:mm:ss")) + u'】' + message;

    if (!writeLine(m_logFilePath, line, false))
        throw ShellError(ShellError::Code::WriteFailed, m_logFilePath);
}

} // namespace plenora
