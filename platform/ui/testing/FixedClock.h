#pragma once

#include "platform/ui/Clock.h"

namespace platform::ui::doubles {

// A clock that stands still at the time it was given.
class FixedClock final : public Clock
{
public:
    explicit FixedClock(QDateTime now)
        : m_now(std::move(now))
    {
    }
    explicit FixedClock(QDate today)
        : m_now(today.startOfDay())
    {
    }

    void setNow(const QDateTime &now) { m_now = now; }
    void setToday(QDate today) { m_now = QDateTime(today, m_now.time()); }

    QDateTime now() override { return m_now; }

private:
    QDateTime m_now;
};

} // namespace platform::ui::doubles
