#include "permset/CDaclWrap.h"

#include "permset/Messages.h"

namespace permset {
namespace {

AclTag tagOf(const CAccount &account) { return account.kind() == CAccount::Kind::User ? AclTag::User : AclTag::Group; }

unsigned basePerm(const AclList &list, AclTag tag)
{
    const AclEntry *e = list.find(tag);
    return e ? e->perm : 0;
}

// A grant adds to an allowance; an entry without rights is a denial, which
// the grant replaces. A grant of no rights writes nothing (an empty named
// entry would deny).
void grantInto(AclList &list, AclTag tag, unsigned id, unsigned rights)
{
    if (rights == 0)
        return;
    const AclEntry *e = list.find(tag, id);
    list.set(tag, id, e && e->perm != 0 ? (e->perm | rights) : rights);
}

// A folder that gets its first default entry starts its default list from
// its own owner, owning group and other entries, so that files created in it
// later keep what those would have had.
void ensureDefault(FileAcl &acl)
{
    if (acl.hasDefault)
        return;
    acl.hasDefault = true;
    acl.def = AclList{};
    acl.def.set(AclTag::Owner, 0, basePerm(acl.access, AclTag::Owner));
    acl.def.set(AclTag::OwningGroup, 0, basePerm(acl.access, AclTag::OwningGroup));
    acl.def.set(AclTag::Other, 0, basePerm(acl.access, AclTag::Other));
}

bool hasEntry(const FileAcl &acl, AclTag tag, unsigned id)
{
    return acl.access.find(tag, id) || (acl.hasDefault && acl.def.find(tag, id));
}

} // namespace

CDaclWrap::CDaclWrap(Mode mode)
    : m_mode(mode)
{
}

int CDaclWrap::SetAccess(CAccountAccess::Kind kind, const std::string &name, const AccessRequest &request)
{
    if (size() >= kMaxUsers)
        return ERR_BUFFER_OVERFLOW;
    auto user = std::make_unique<CAccountAccess>(kind, name, request);
    if (int rc = user->account().GetAccountSid())
        return rc;
    for (const auto &known : m_users) {
        if (known->account().sameAs(user->account()))
            return ERR_BAD_ARGUMENTS;
    }
    m_users.push_back(std::move(user));
    return ERR_SUCCESS;
}

FileAcl CDaclWrap::BuildAcl(const FileAcl &old, bool folder) const
{
    return m_mode == MODE_REPLACE ? buildReplaced(old, folder) : buildEdited(old, folder);
}

FileAcl CDaclWrap::buildReplaced(const FileAcl &old, bool folder) const
{
    FileAcl acl;
    acl.owner = old.owner;
    acl.group = old.group;
    acl.access.set(AclTag::Owner, 0, basePerm(old.access, AclTag::Owner));
    acl.access.set(AclTag::OwningGroup, 0, 0);
    acl.access.set(AclTag::Other, 0, 0);
    if (folder) {
        acl.hasDefault = true;
        const AclList &ownerFrom = old.hasDefault ? old.def : old.access;
        acl.def.set(AclTag::Owner, 0, basePerm(ownerFrom, AclTag::Owner));
        acl.def.set(AclTag::OwningGroup, 0, 0);
        acl.def.set(AclTag::Other, 0, 0);
    }
    for (const auto &user : m_users) {
        AclTag tag = tagOf(user->account());
        unsigned id = user->account().id();
        const AccessRequest &r = user->request();
        // Naming the owning group gives its rights to the owning-group
        // entry itself.
        if (tag == AclTag::Group && id == old.group) {
            tag = AclTag::OwningGroup;
            id = 0;
        }
        switch (user->kind()) {
        case CAccountAccess::KIND_DENY:
            acl.access.set(tag, id, 0);
            if (folder)
                acl.def.set(tag, id, 0);
            break;
        case CAccountAccess::KIND_REPLACE:
        case CAccountAccess::KIND_GRANT:
            if (!folder) {
                if (r.rights)
                    acl.access.set(tag, id, r.rights);
                break;
            }
            if (r.folderRights)
                acl.access.set(tag, id, r.folderRights);
            if (!r.noFileInheritance && r.rights)
                acl.def.set(tag, id, r.rights);
            break;
        case CAccountAccess::KIND_REVOKE: break;
        }
    }
    acl.access.recalcMask();
    if (folder)
        acl.def.recalcMask();
    return acl;
}

FileAcl CDaclWrap::buildEdited(const FileAcl &old, bool folder) const
{
    FileAcl acl = old;
    // Named entries may hold more than the mask lets through; limit them now
    // so that the mask recalculated below raises nobody's rights.
    acl.access.foldMask();
    if (acl.hasDefault)
        acl.def.foldMask();

    for (const auto &user : m_users) {
        const AclTag tag = tagOf(user->account());
        const unsigned id = user->account().id();
        const AccessRequest &r = user->request();
        if (m_mode == MODE_EDIT_OWN && !hasEntry(old, tag, id))
            continue;
        switch (user->kind()) {
        case CAccountAccess::KIND_REVOKE:
            acl.access.remove(tag, id);
            if (acl.hasDefault)
                acl.def.remove(tag, id);
            break;
        case CAccountAccess::KIND_DENY:
            acl.access.set(tag, id, 0);
            if (folder) {
                ensureDefault(acl);
                acl.def.set(tag, id, 0);
            }
            break;
        case CAccountAccess::KIND_REPLACE: {
            const unsigned own = folder ? r.folderRights : r.rights;
            if (own)
                acl.access.set(tag, id, own);
            else
                acl.access.remove(tag, id);
            if (!folder)
                break;
            if (!r.noFileInheritance && r.rights) {
                ensureDefault(acl);
                acl.def.set(tag, id, r.rights);
            } else if (acl.hasDefault) {
                acl.def.remove(tag, id);
            }
            break;
        }
        case CAccountAccess::KIND_GRANT:
            grantInto(acl.access, tag, id, folder ? r.folderRights : r.rights);
            if (folder && !r.noFileInheritance && r.rights) {
                ensureDefault(acl);
                grantInto(acl.def, tag, id, r.rights);
            }
            break;
        }
    }
    acl.access.recalcMask();
    if (acl.hasDefault)
        acl.def.recalcMask();
    return acl;
}

} // namespace permset
