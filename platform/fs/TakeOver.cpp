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

mode_t permsOf(acl_entry_t entry)
{
    acl_permset_t permissions = nullptr;
    if (::acl_get_permset(entry, &permissions) != 0)
        return 0;
    return (::acl_get_perm(permissions, ACL_READ) == 1 ? 4 : 0) | (::acl_get_perm(permissions, ACL_WRITE) == 1 ? 2 : 0)
           | (::acl_get_perm(permissions, ACL_EXECUTE) == 1 ? 1 : 0);
}

bool setPerms(acl_entry_t entry, mode_t rights)
{
    acl_permset_t permissions = nullptr;
    if (::acl_get_permset(entry, &permissions) != 0 || ::acl_clear_perms(permissions) != 0)
        return false;
    return !((rights & 4) && ::acl_add_perm(permissions, ACL_READ) != 0)
           && !((rights & 2) && ::acl_add_perm(permissions, ACL_WRITE) != 0)
           && !((rights & 1) && ::acl_add_perm(permissions, ACL_EXECUTE) != 0)
           && ::acl_set_permset(entry, permissions) == 0;
}

// One entry of an access list, read out.
struct Entry
{
    acl_entry_t entry = nullptr;
    acl_tag_t tag = ACL_UNDEFINED_TAG;
    id_t qualifier = 0; // the user or group of a named entry
    mode_t perms = 0;
};

std::vector<Entry> entriesOf(acl_t acl)
{
    std::vector<Entry> found;
    acl_entry_t entry = nullptr;
    for (int r = ::acl_get_entry(acl, ACL_FIRST_ENTRY, &entry); r == 1;
         r = ::acl_get_entry(acl, ACL_NEXT_ENTRY, &entry)) {
        Entry e;
        e.entry = entry;
        if (::acl_get_tag_type(entry, &e.tag) != 0)
            continue;
        if (e.tag == ACL_USER || e.tag == ACL_GROUP) {
            void *q = ::acl_get_qualifier(entry);
            if (!q)
                continue;
            e.qualifier = e.tag == ACL_USER ? *static_cast<uid_t *>(q) : *static_cast<gid_t *>(q);
            ::acl_free(q);
        }
        e.perms = permsOf(entry);
        found.push_back(e);
    }
    return found;
}

// Whether `uid`, not the owner, gets all of `rights` from the list of a file of
// group `fileGid`, as the kernel decides it: its own named entry if it has one,
// else one of the group entries that match it, else the entry of the others;
// named and group entries within the mask.
bool grants(const std::vector<Entry> &entries, uid_t uid, gid_t fileGid, mode_t rights)
{
    mode_t mask = 7;
    for (const Entry &e : entries) {
        if (e.tag == ACL_MASK)
            mask = e.perms;
    }
    for (const Entry &e : entries) {
        if (e.tag == ACL_USER && e.qualifier == uid)
            return (e.perms & mask & rights) == rights;
    }
    bool inGroup = false;
    for (const Entry &e : entries) {
        const bool matches = (e.tag == ACL_GROUP_OBJ && memberOf(uid, fileGid))
                             || (e.tag == ACL_GROUP && memberOf(uid, static_cast<gid_t>(e.qualifier)));
        if (!matches)
            continue;
        if ((e.perms & mask & rights) == rights)
            return true;
        inGroup = true;
    }
    if (inGroup)
        return false;
    for (const Entry &e : entries) {
        if (e.tag == ACL_OTHER)
            return (e.perms & rights) == rights;
    }
    return false;
}

// Gives `uid` `rights` by a named entry of `acl` (its own, raised, or a new
// one). The mask is widened to hold them only where no other entry of the
// list gains by it; false when one would, or the list cannot be changed.
bool giveUserEntry(acl_t *acl, uid_t uid, mode_t rights)
{
    const std::vector<Entry> entries = entriesOf(*acl);
    const Entry *mask = nullptr;
    const Entry *own = nullptr;
    mode_t groupObj = 0;
    for (const Entry &e : entries) {
        if (e.tag == ACL_MASK)
            mask = &e;
        else if (e.tag == ACL_USER && e.qualifier == uid)
            own = &e;
        else if (e.tag == ACL_GROUP_OBJ)
            groupObj = e.perms;
    }
    // A list without a mask is the mode: the mask it gets is the group's.
    const mode_t before = mask ? mask->perms : groupObj;
    const mode_t after = before | rights;
    for (const Entry &e : entries) {
        const bool groupClass = e.tag == ACL_GROUP_OBJ || e.tag == ACL_GROUP || (e.tag == ACL_USER && &e != own);
        if (groupClass && (e.perms & after & ~before) != 0)
            return false;
    }
    acl_entry_t entry = nullptr;
    if (own) {
        if (!setPerms(own->entry, own->perms | rights))
            return false;
    } else if (::acl_create_entry(acl, &entry) != 0 || ::acl_set_tag_type(entry, ACL_USER) != 0
               || ::acl_set_qualifier(entry, &uid) != 0 || !setPerms(entry, rights)) {
        return false;
    }
    // The mask, found again in the list that has grown.
    acl_entry_t maskEntry = nullptr;
    for (const Entry &e : entriesOf(*acl)) {
        if (e.tag == ACL_MASK)
            maskEntry = e.entry;
    }
    if (!maskEntry && (::acl_create_entry(acl, &maskEntry) != 0 || ::acl_set_tag_type(maskEntry, ACL_MASK) != 0))
        return false;
    return setPerms(maskEntry, after) && ::acl_valid(*acl) == 0;
}

// The rights `uid`, the saver, had on the old file by its list: those of
// its named entry, or of the group entries that match it, within the mask.
mode_t saversRights(const std::vector<Entry> &entries, uid_t uid, gid_t fileGid)
{
    mode_t mask = 7, rights = 0;
    for (const Entry &e : entries) {
        if (e.tag == ACL_MASK)
            mask = e.perms;
    }
    for (const Entry &e : entries) {
        if (e.tag == ACL_USER && e.qualifier == uid)
            return e.perms & mask;
        if ((e.tag == ACL_GROUP_OBJ && memberOf(uid, fileGid))
            || (e.tag == ACL_GROUP && memberOf(uid, static_cast<gid_t>(e.qualifier))))
            rights |= e.perms & mask;
    }
    return rights;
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

    acl_t acl = ::acl_get_file(oldFile.constData(), ACL_TYPE_ACCESS);
    if (!acl) {
        // No access lists here: the mode alone, whose group rights must hold
        // the earlier owner's.
        const mode_t groupRights = (old.st_mode >> 3) & 7;
        return (errno == ENOTSUP || errno == ENOSYS)
               && (old.st_uid == now.st_uid || ((ownerRights & ~groupRights) == 0 && memberOf(old.st_uid, old.st_gid)));
    }
    // The old file's whole list (named users and groups, the mask) goes onto
    // the new file. Under a list the mode's group bits are the mask, not what
    // the group gets: whether the earlier owner keeps its rights is asked of
    // the list itself, and where it would not, it gets an entry of its own.
    bool given = true;
    bool changed = false;
    if (old.st_uid != now.st_uid) {
        const std::vector<Entry> entries = entriesOf(acl);
        // The saver becomes the owner: it keeps what it had by its entries.
        const mode_t saver = saversRights(entries, now.st_uid, old.st_gid);
        for (const Entry &e : entries) {
            if (e.tag == ACL_USER_OBJ && (saver & ~e.perms) != 0) {
                given = setPerms(e.entry, e.perms | saver);
                changed = true;
            }
        }
        if (given && !grants(entriesOf(acl), old.st_uid, old.st_gid, ownerRights)) {
            given = giveUserEntry(&acl, old.st_uid, ownerRights);
            changed = true;
        }
    }
    // A plain list is the mode, already given.
    if (given && (changed || ::acl_equiv_mode(acl, nullptr) != 0))
        given = ::acl_set_fd(fd, acl) == 0;
    ::acl_free(acl);
    return given;
}

} // namespace platform::fs
