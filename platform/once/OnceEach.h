#pragma once

#include <QByteArray>
#include <QHash>
#include <QSet>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <optional>

namespace platform::once {

// Values that are dear to make and the same every time for one entry, made
// once a process: the keys stretched from the passwords. The first thread to
// ask for an entry derives its value, outside the lock; threads asking for the
// same entry meanwhile wait for it, those asking for another are served. A
// derivation that throws leaves the entry to the next asker, and the exception
// goes to the thread that derived.
//
// Entries are digests chosen by the caller (never a password itself).
template <typename Value>
class OnceEach
{
public:
    // The value of `entry`, derived by `derive()` when no thread has made it.
    template <typename Derive>
    Value get(const QByteArray &entry, Derive &&derive)
    {
        {
            std::unique_lock lock(m_mutex);
            for (;;) {
                const auto it = m_values.constFind(entry);
                if (it != m_values.constEnd())
                    return *it;
                if (!m_deriving.contains(entry))
                    break;
                m_done.wait(lock);
            }
            m_deriving.insert(entry);
        }
        Value value;
        try {
            value = derive();
        } catch (...) {
            std::lock_guard lock(m_mutex);
            m_deriving.remove(entry);
            m_done.notify_all();
            throw;
        }
        ++m_derivations;
        std::lock_guard lock(m_mutex);
        m_values.insert(entry, value);
        m_deriving.remove(entry);
        m_done.notify_all();
        return value;
    }

    // The value of `entry` when a thread has made it already; never derives.
    std::optional<Value> find(const QByteArray &entry)
    {
        std::lock_guard lock(m_mutex);
        const auto it = m_values.constFind(entry);
        if (it == m_values.constEnd())
            return std::nullopt;
        return *it;
    }

    // Takes `value` as the value of `entry` without deriving it (a value kept
    // by an earlier run), unless a thread has made or is making it already.
    // Returns whether it was taken.
    bool offer(const QByteArray &entry, const Value &value)
    {
        std::lock_guard lock(m_mutex);
        if (m_values.contains(entry) || m_deriving.contains(entry))
            return false;
        m_values.insert(entry, value);
        m_done.notify_all();
        return true;
    }

    // How many values were derived (for the tests: never two for an entry).
    int derivations() const { return m_derivations; }

private:
    std::mutex m_mutex;
    QHash<QByteArray, Value> m_values;
    // The entries some thread is deriving right now; `m_done` wakes the
    // threads waiting for one of them.
    QSet<QByteArray> m_deriving;
    std::condition_variable m_done;
    std::atomic<int> m_derivations{0};
};

} // namespace platform::once
