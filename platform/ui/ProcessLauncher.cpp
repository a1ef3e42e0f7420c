#include "platform/ui/ProcessLauncher.h"

#include <QFile>
#include <QProcess>

#include <cerrno>
#include <csignal>
#include <sys/types.h>

namespace platform::ui {

std::optional<qint64> SystemProcessLauncher::start(const QString &program, const QStringList &arguments,
                                                   const QString &workingDir)
{
    if (program.isEmpty())
        return std::nullopt;
    qint64 pid = 0;
    if (!QProcess::startDetached(program, arguments, workingDir, &pid))
        return std::nullopt;
    return pid;
}

bool SystemProcessLauncher::isRunning(qint64 pid)
{
    if (pid <= 0)
        return false;
    if (::kill(static_cast<pid_t>(pid), 0) != 0 && errno != EPERM)
        return false;
    // A process that has ended but was not yet reaped is no longer running.
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (stat.open(QIODevice::ReadOnly)) {
        const QByteArray line = stat.readAll();
        const qsizetype close = line.lastIndexOf(')');
        if (close >= 0 && close + 2 < line.size() && (line.at(close + 2) == 'Z' || line.at(close + 2) == 'X'))
            return false;
    }
    return true;
}

} // namespace platform::ui
