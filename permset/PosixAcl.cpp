#include "permset/PosixAcl.h"

#include "permset/Messages.h"

#include <acl/libacl.h>
#include <algorithm>
#include <cerrno>
#include <sys/acl.h>
#include <sys/stat.h>

namespace permset {
namespace {

bool isGroupClass(AclTag tag) { return tag == AclTag::User || tag == AclTag::OwningGroup || tag == AclTag::Group; }

bool before(const AclEntry &a, AclTag tag, unsigned id) { return a.tag < tag || (a.tag == tag && a.id < id); }

AclTag tagFromAcl(acl_tag_t tag, bool &known)
{
    known = true;
    switch (tag) {
    case ACL_USER_OBJ: return AclTag::Owner;
    case ACL_USER: return AclTag::User;
    case ACL_GROUP_OBJ: return AclTag::OwningGroup;
    case ACL_GROUP: return AclTag::Group;
    case ACL_MASK: return AclTag::Mask;
    case ACL_OTHER: return AclTag::Other;
    default: known = false; return AclTag::Other;
    }
}

acl_tag_t tagToAcl(AclTag tag)
{
    switch (tag) {
    case AclTag::Owner: return ACL_USER_OBJ;
    case AclTag::User: return ACL_USER;
    case AclTag::OwningGroup: return ACL_GROUP_OBJ;
    case AclTag::Group: return ACL_GROUP;
    case AclTag::Mask: return ACL_MASK;
    case AclTag::Other: return ACL_OTHER;
    }
    return ACL_OTHER;
}

// Owns one acl_t of the library.
struct AclHandle
{
    acl_t acl = nullptr;
    ~AclHandle()
    {
        if (acl)
            acl_free(acl);
    }
};

int readList(const std::string &path, acl_type_t type, AclList &list)
{
    AclHandle h;
    h.acl = acl_get_file(path.c_str(), type);
    if (!h.acl)
        return errorFromErrno(errno);
    acl_entry_t entry;
    for (int r = acl_get_entry(h.acl, ACL_FIRST_ENTRY, &entry); r == 1;
         r = acl_get_entry(h.acl, ACL_NEXT_ENTRY, &entry)) {
        acl_tag_t aclTag;
        if (acl_get_tag_type(entry, &aclTag) != 0)
            return errorFromErrno(errno);
        bool known = false;
        const AclTag tag = tagFromAcl(aclTag, known);
        if (!known)
            return ERR_INVALID_DATA;
        unsigned id = 0;
        if (tag == AclTag::User || tag == AclTag::Group) {
            void *q = acl_get_qualifier(entry);
            if (!q)
                return errorFromErrno(errno);
            id = tag == AclTag::User ? *static_cast<uid_t *>(q) : *static_cast<gid_t *>(q);
            acl_free(q);
        }
        acl_permset_t ps;
        if (acl_get_permset(entry, &ps) != 0)
            return errorFromErrno(errno);
        unsigned perm = 0;
        if (acl_get_perm(ps, ACL_READ) == 1)
            perm |= PERM_READ;
        if (acl_get_perm(ps, ACL_WRITE) == 1)
            perm |= PERM_WRITE;
        if (acl_get_perm(ps, ACL_EXECUTE) == 1)
            perm |= PERM_EXECUTE;
        list.set(tag, id, perm);
    }
    return ERR_SUCCESS;
}

int buildAcl(const AclList &list, AclHandle &h)
{
    h.acl = acl_init(static_cast<int>(list.entries().size()));
    if (!h.acl)
        return errorFromErrno(errno);
    for (const AclEntry &e : list.entries()) {
        acl_entry_t entry;
        if (acl_create_entry(&h.acl, &entry) != 0 || acl_set_tag_type(entry, tagToAcl(e.tag)) != 0)
            return errorFromErrno(errno);
        if (e.tag == AclTag::User) {
            uid_t uid = e.id;
            if (acl_set_qualifier(entry, &uid) != 0)
                return errorFromErrno(errno);
        } else if (e.tag == AclTag::Group) {
            gid_t gid = e.id;
            if (acl_set_qualifier(entry, &gid) != 0)
                return errorFromErrno(errno);
        }
        acl_permset_t ps;
        if (acl_get_permset(entry, &ps) != 0 || acl_clear_perms(ps) != 0)
            return errorFromErrno(errno);
        if ((e.perm & PERM_READ) && acl_add_perm(ps, ACL_READ) != 0)
            return errorFromErrno(errno);
        if ((e.perm & PERM_WRITE) && acl_add_perm(ps, ACL_WRITE) != 0)
            return errorFromErrno(errno);
        if ((e.perm & PERM_EXECUTE) && acl_add_perm(ps, ACL_EXECUTE) != 0)
            return errorFromErrno(errno);
        if (acl_set_permset(entry, ps) != 0)
            return errorFromErrno(errno);
    }
    if (acl_valid(h.acl) != 0)
        return ERR_INVALID_DATA;
    return ERR_SUCCESS;
}

int writeList(const std::string &path, acl_type_t type, const AclList &list)
{
    AclHandle h;
    if (int rc = buildAcl(list, h))
        return rc;
    if (acl_set_file(path.c_str(), type, h.acl) != 0)
        return errorFromErrno(errno);
    return ERR_SUCCESS;
}

} // namespace

const AclEntry *AclList::find(AclTag tag, unsigned id) const
{
    for (const AclEntry &e : m_entries) {
        if (e.tag == tag && e.id == id)
            return &e;
    }
    return nullptr;
}

void AclList::set(AclTag tag, unsigned id, unsigned perm)
{
    auto it = std::find_if(m_entries.begin(), m_entries.end(), [&](const AclEntry &e) { return !before(e, tag, id); });
    if (it != m_entries.end() && it->tag == tag && it->id == id)
        it->perm = perm & PERM_ALL;
    else
        m_entries.insert(it, AclEntry{tag, id, perm & PERM_ALL});
}

bool AclList::remove(AclTag tag, unsigned id)
{
    auto it =
        std::find_if(m_entries.begin(), m_entries.end(), [&](const AclEntry &e) { return e.tag == tag && e.id == id; });
    if (it == m_entries.end())
        return false;
    m_entries.erase(it);
    return true;
}

bool AclList::hasNamed() const
{
    return std::any_of(m_entries.begin(), m_entries.end(),
                       [](const AclEntry &e) { return e.tag == AclTag::User || e.tag == AclTag::Group; });
}

void AclList::foldMask()
{
    const AclEntry *mask = find(AclTag::Mask);
    if (!mask)
        return;
    const unsigned limit = mask->perm;
    for (AclEntry &e : m_entries) {
        if (isGroupClass(e.tag))
            e.perm &= limit;
    }
}

void AclList::recalcMask()
{
    if (!hasNamed()) {
        remove(AclTag::Mask);
        return;
    }
    unsigned mask = 0;
    for (const AclEntry &e : m_entries) {
        if (isGroupClass(e.tag))
            mask |= e.perm;
    }
    set(AclTag::Mask, 0, mask);
}

std::string fdPath(int fd) { return "/proc/self/fd/" + std::to_string(fd); }

int readFileAcl(int fd, bool folder, FileAcl &acl)
{
    acl = FileAcl{};
    struct stat st;
    if (fstat(fd, &st) != 0)
        return errorFromErrno(errno);
    acl.owner = st.st_uid;
    acl.group = st.st_gid;
    const std::string path = fdPath(fd);
    if (int rc = readList(path, ACL_TYPE_ACCESS, acl.access))
        return rc;
    if (acl.access.empty())
        return ERR_NO_SECURITY_ON_OBJECT;
    if (folder) {
        if (int rc = readList(path, ACL_TYPE_DEFAULT, acl.def))
            return rc;
        acl.hasDefault = !acl.def.empty();
    }
    return ERR_SUCCESS;
}

int writeFileAcl(int fd, bool folder, const FileAcl &old, const FileAcl &acl)
{
    const std::string path = fdPath(fd);
    if (int rc = writeList(path, ACL_TYPE_ACCESS, acl.access))
        return rc;
    if (!folder)
        return ERR_SUCCESS;
    int rc = ERR_SUCCESS;
    if (acl.hasDefault)
        rc = writeList(path, ACL_TYPE_DEFAULT, acl.def);
    else if (old.hasDefault && acl_delete_def_file(path.c_str()) != 0)
        rc = errorFromErrno(errno);
    // Half a change is worse than none: the folder keeps its old access list.
    if (rc != ERR_SUCCESS)
        writeList(path, ACL_TYPE_ACCESS, old.access);
    return rc;
}

std::string permText(unsigned perm)
{
    std::string text = "---";
    if (perm & PERM_READ)
        text[0] = 'r';
    if (perm & PERM_WRITE)
        text[1] = 'w';
    if (perm & PERM_EXECUTE)
        text[2] = 'x';
    return text;
}

} // namespace permset
