#pragma once

#include "platform/ui/ProcessLauncher.h"

#include <set>
#include <vector>

namespace platform::ui::doubles {

// Records each start instead of starting anything. Started processes get ids
// from 1000 up and count as running until the test ends them.
class RecordingProcessLauncher final : public ProcessLauncher
{
public:
    struct Start
    {
        QString program;
        QStringList arguments;
        QString workingDir;
    };

    // Lets every further start fail (a missing program).
    void setFailing(bool failing) { m_failing = failing; }
    void endProcess(qint64 pid) { m_running.erase(pid); }

    std::optional<qint64> start(const QString &program, const QStringList &arguments,
                                const QString &workingDir = {}) override
    {
        m_starts.push_back({program, arguments, workingDir});
        if (m_failing)
            return std::nullopt;
        const qint64 pid = m_nextPid++;
        m_running.insert(pid);
        return pid;
    }
    bool isRunning(qint64 pid) override { return m_running.count(pid) != 0; }

    const std::vector<Start> &starts() const { return m_starts; }

private:
    std::vector<Start> m_starts;
    std::set<qint64> m_running;
    qint64 m_nextPid = 1000;
    bool m_failing = false;
};

} // namespace platform::ui::doubles
