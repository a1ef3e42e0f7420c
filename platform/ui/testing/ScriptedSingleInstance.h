#pragma once

#include "platform/ui/SingleInstance.h"

#include <QSet>

#include <memory>
#include <vector>

namespace platform::ui::doubles {

// A lock table in memory: a program marked as running elsewhere is refused,
// and a lock handed out is held until its holder drops it.
class ScriptedSingleInstance final : public SingleInstance
{
public:
    // Pretends that another process of this program runs (or no longer does).
    void setHeldElsewhere(const QString &installationDir, const QString &program, bool held = true)
    {
        if (held)
            m_state->held.insert(key(installationDir, program));
        else
            m_state->held.remove(key(installationDir, program));
    }

    std::unique_ptr<InstanceLock> tryAcquire(const QString &installationDir, const QString &program) override
    {
        const QString k = key(installationDir, program);
        m_asked.push_back(k);
        if (m_state->held.contains(k))
            return nullptr;
        m_state->held.insert(k);
        return std::make_unique<Lock>(m_state, k);
    }

    bool isHeld(const QString &installationDir, const QString &program) const
    {
        return m_state->held.contains(key(installationDir, program));
    }
    // Every question, as "folder|program".
    const std::vector<QString> &asked() const { return m_asked; }

private:
    struct State
    {
        QSet<QString> held;
    };
    class Lock final : public InstanceLock
    {
    public:
        Lock(std::shared_ptr<State> state, QString k)
            : m_state(std::move(state))
            , m_key(std::move(k))
        {
        }
        ~Lock() override { m_state->held.remove(m_key); }

    private:
        std::shared_ptr<State> m_state;
        QString m_key;
    };
    static QString key(const QString &dir, const QString &program) { return dir + QLatin1Char('|') + program; }

    std::shared_ptr<State> m_state = std::make_shared<State>();
    std::vector<QString> m_asked;
};

} // namespace platform::ui::doubles
