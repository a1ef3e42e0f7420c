/*
 * Turns the outcome of a watched start into a process id or nothing, and checks later whether an
 * id still runs.
 */
#include "platform/ui/ProcessLauncher.h"

#include "platform/ui/WatchedStart.h"

#include <QFile>

#include <cerrno>
#include <csignal>
#include <sys/types.h>

namespace platform::ui {

std::optional<qint64> SystemProcessLauncher::start(const QString &program, const QStringList &arguments,
                                                   const QString &workingDir)
{
    const WatchedStart started = startWatched(program, arguments, workingDir, m_watchMs);
    switch (started.outcome) {
    case WatchedStart::Outcome::Running:
    case WatchedStart::Outcome::EndedWell: return started.pid;
    case WatchedStart::Outcome::EndedBadly:
        qWarning("%s ended at once with exit code %d", qUtf8Printable(program), started.exitCode);
        return std::nullopt;
    case WatchedStart::Outcome::NotStarted: break;
    }
    return std::nullopt;
}

bool SystemProcessLauncher::isRunning(qint64 pid)
{
    // kill would take zero or a negative number as a process group.
    if (pid <= 0)
        return false;
    // Signal 0 delivers nothing and only tests for existence; EPERM means the process exists but
    // may not be signalled by this user.
    if (::kill(static_cast<pid_t>(pid), 0) != 0 && errno != EPERM)
        return false;
    // A process that has ended but was not yet reaped is no longer running.
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (stat.open(QIODevice::ReadOnly)) {
        const QByteArray line = stat.readAll();
        // The program name may itself contain ")", so the state letter is sought after the last
        // one: Z in "42 (a) b) Z 1".
        const qsizetype close = line.lastIndexOf(')');
        if (close >= 0 && close + 2 < line.size() && (line.at(close + 2) == 'Z' || line.at(close + 2) == 'X'))
            return false;
    }
    return true;
}

} // namespace platform::ui
