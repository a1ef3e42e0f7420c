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
    // it could not be started. An empty `workingDir` keeps the current folder.
    virtual std::optional<qint64> start(const QString &program, const QStringList &arguments,
                                        const QString &workingDir = {}) = 0;
    // Whether the process with this id still runs.
    virtual bool isRunning(qint64 pid) = 0;
};

class SystemProcessLauncher final : public ProcessLauncher
{
public:
    std::optional<qint64> start(const QString &program, const QStringList &arguments,
                                const QString &workingDir = {}) override;
    bool isRunning(qint64 pid) override;
};

} // namespace platform::ui
