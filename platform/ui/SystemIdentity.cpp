#include "platform/ui/SystemIdentity.h"

#include <QSysInfo>

#include <pwd.h>
#include <unistd.h>

#include <vector>

namespace platform::ui {

QString OsSystemIdentity::userName()
{
    // The account of the effective user, not $USER, which anyone can set.
    passwd entry{};
    passwd *found = nullptr;
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384);
    if (::getpwuid_r(::geteuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found)
        return QString::fromLocal8Bit(found->pw_name);
    return {};
}

QString OsSystemIdentity::computerName() { return QSysInfo::machineHostName(); }

} // namespace platform::ui
