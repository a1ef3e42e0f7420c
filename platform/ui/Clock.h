#pragma once

#include <QDate>
#include <QDateTime>

namespace platform::ui {

// "Today" and "now" for the whole system: dates on sheets, era bounds, save
// stamps. Tests set a fixed clock.
class Clock
{
public:
    virtual ~Clock() = default;
    // The current local date and time.
    virtual QDateTime now() = 0;
    // The current local date.
    virtual QDate today() { return now().date(); }
};

class SystemClock final : public Clock
{
public:
    QDateTime now() override { return QDateTime::currentDateTime(); }
};

} // namespace platform::ui
