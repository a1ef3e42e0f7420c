#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace platform::ui {

// Starts other programs. The program and each argument are handed over as
// they are, never through a shell, so that no text of a path or an input
// field can become a command.
class ProcessLauncher
{
public:
    virtual ~ProcessLauncher() = default;
    // Starts `program` with `arguments` detached from this process (it lives
    // on after this program ends) and returns its process id, or nothing when
    // it could not be started or ended at once with an error: a program that
    // cannot open its window on this desktop (a spreadsheet program without
    // its window system) ends so, and is no start. A program that ends at once
    // without an error (one that hands its document to a copy of itself that
    // already runs) counts as started. An empty `workingDir` keeps the current
    // folder.
    virtual std::optional<qint64> start(const QString &program, const QStringList &arguments,
                                        const QString &workingDir = {}) = 0;
    // Whether the process with this id still runs.
    virtual bool isRunning(qint64 pid) = 0;
};

// Watches each start for its first moments (the caller waits that long while
// the program keeps running): three seconds, in which a program that cannot
// start its window has ended.
class SystemProcessLauncher final : public ProcessLauncher
{
public:
    static constexpr int DefaultWatchMs = 3000;
    explicit SystemProcessLauncher(int watchMs = DefaultWatchMs)
        : m_watchMs(watchMs)
    {
    }
    std::optional<qint64> start(const QString &program, const QStringList &arguments,
                                const QString &workingDir = {}) override;
    bool isRunning(qint64 pid) override;

private:
    int m_watchMs;
};

} // namespace platform::ui
