#include "platform/fs/TakeOver.h"

#include <acl/libacl.h>
#include <cerrno>
#include <grp.h>
#include <pwd.h>
#include <sys/acl.h>
#include <unistd.h>
#include <vector>

namespace platform::fs {

namespace {

// Whether the account `uid` is a member of group `gid` (its own group or a further
// one); false when the account is not in the user database.
bool memberOf(uid_t uid, gid_t gid)
{
    std::vector<char> buffer(16384);
    struct passwd entry
    {
    };
    struct passwd *found = nullptr;
    if (::getpwuid_r(uid, &entry, buffer.data(), buffer.size(), &found) != 0 || !found)
        return false;
    if (found->pw_gid == gid)
        return true;
    int count = 64;
    std::vector<gid_t> groups(static_cast<size_t>(count));
    if (::getgrouplist(found->pw_name, found->pw_gid, groups.data(), &count) < 0) {
        groups.resize(size_t(count));
        if (::getgrouplist(found->pw_name, found->pw_gid, groups.data(), &count) < 0)
            return false;
    }
    for (int i = 0; i < count; ++i)
        if (groups[size_t(i)] == gid)
            return true;
    return false;
}

// Adds to `acl` an entry for `uid` with `rights` (read, write, execute bits).
bool addUserEntry(acl_t *acl, uid_t uid, mode_t rights)
{
    acl_entry_t entry = nullptr;
    acl_permset_t permissions = nullptr;
    if (::acl_create_entry(acl, &entry) != 0 || ::acl_set_tag_type(entry, ACL_USER) != 0
        || ::acl_set_qualifier(entry, &uid) != 0 || ::acl_get_permset(entry, &permissions) != 0
        || ::acl_clear_perms(permissions) != 0)
        return false;
    if (((rights & 4) && ::acl_add_perm(permissions, ACL_READ) != 0)
        || ((rights & 2) && ::acl_add_perm(permissions, ACL_WRITE) != 0)
        || ((rights & 1) && ::acl_add_perm(permissions, ACL_EXECUTE) != 0))
        return false;
    return ::acl_calc_mask(acl) == 0;
}

} // namespace

bool takeOver(int fd, const struct stat &old, const QByteArray &oldFile)
{
    struct stat now
    {
    };
    if (::fstat(fd, &now) != 0)
        return false;
    if (now.st_gid != old.st_gid && ::fchown(fd, static_cast<uid_t>(-1), old.st_gid) != 0)
        return false;
    if (::fchmod(fd, old.st_mode & 0777) != 0)
        return false;
    const mode_t ownerRights = (old.st_mode >> 6) & 7;
    const mode_t groupRights = (old.st_mode >> 3) & 7;
    const bool ownerNeedsEntry =
        old.st_uid != now.st_uid && ((ownerRights & ~groupRights) != 0 || !memberOf(old.st_uid, old.st_gid));

    acl_t acl = ::acl_get_file(oldFile.constData(), ACL_TYPE_ACCESS);
    if (!acl)
        return !ownerNeedsEntry && (errno == ENOTSUP || errno == ENOSYS);
    bool given = true;
    if (ownerNeedsEntry)
        given = addUserEntry(&acl, old.st_uid, ownerRights);
    // A plain list is the mode, already given.
    if (given && (ownerNeedsEntry || ::acl_equiv_mode(acl, nullptr) != 0))
        given = ::acl_set_fd(fd, acl) == 0;
    ::acl_free(acl);
    return given;
}

} // namespace platform::fs
