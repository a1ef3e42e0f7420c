#pragma once

#include <QString>

namespace platform::ui {

// The names of the logged-on user and of the computer.
class SystemIdentity
{
public:
    virtual ~SystemIdentity() = default;
    // Login name of the user running the program; empty when unknown.
    virtual QString userName() = 0;
    // The computer's host name; empty when unknown.
    virtual QString computerName() = 0;
};

class OsSystemIdentity final : public SystemIdentity
{
public:
    QString userName() override;
    QString computerName() override;
};

} // namespace platform::ui
