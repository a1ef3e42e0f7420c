#pragma once

#include "platform/ui/SystemIdentity.h"

namespace platform::ui::doubles {

class FixedSystemIdentity final : public SystemIdentity
{
public:
    FixedSystemIdentity(QString user, QString computer)
        : m_user(std::move(user))
        , m_computer(std::move(computer))
    {
    }
    QString userName() override { return m_user; }
    QString computerName() override { return m_computer; }

private:
    QString m_user;
    QString m_computer;
};

} // namespace platform::ui::doubles
