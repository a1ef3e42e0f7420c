#include "shell/CLS_LOGFILE.h"

#include "shell/ShellError.h"

#include "platform/ui/Seams.h"

#include <QDateTime>
#include <QFile>

namespace plenora {

namespace {

// The file number the log takes while it is open.
constexpr int OpenLogNumber = 9;

const QString Header = QStringLiteral("■□■□■□") + QStringLiteral(" Plenora2012 実行ログ出力") + QStringLiteral("■□■□■");

bool writeAll(QFile &file, const QString &line)
{
    const QByteArray bytes = (line + QStringLiteral("\r\n")).toUtf8();
    return file.write(bytes) == bytes.size() && file.flush();
}

} // namespace

void CLS_LOGFILE::OpenLogFile(const QString &strLogFilePath)
{
    m_logFilePath = strLogFilePath;
    m_logFileNo = OpenLogNumber;

    QFile file(strLogFilePath);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || !writeAll(file, Header))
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

    QFile file(m_logFilePath);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append) || !writeAll(file, line))
        throw ShellError(ShellError::Code::WriteFailed, m_logFilePath);
}

} // namespace plenora
