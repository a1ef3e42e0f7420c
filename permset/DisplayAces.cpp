#include "permset/DisplayAces.h"

#include "permset/CAccount.h"
#include "permset/CFileEnumerate.h"
#include "permset/CommandLine.h"
#include "permset/Messages.h"
#include "permset/PosixAcl.h"

#include <cerrno>
#include <cstdint>
#include <sys/stat.h>

namespace permset {
namespace {

// The named rights listed under "(special access:)", in this order: a row is
// listed when all its bits are in the entry's mask. The masks are those of
// the access-control lists that scripts reading this output were written
// for, so that a row means there what it means here.
struct NamedRight
{
    const char *name;
    std::uint32_t mask;
};
// clang-format off
const NamedRight kNamedRights[] = {
    {"STANDARD_RIGHTS_ALL", 0x1F0000},      {"DELETE", 0x10000},
    {"READ_CONTROL", 0x20000},              {"WRITE_DAC", 0x40000},
    {"WRITE_OWNER", 0x80000},               {"SYNCHRONIZE", 0x100000},
    {"STANDARD_RIGHTS_REQUIRED", 0xF0000},  {"SPECIFIC_RIGHTS_ALL", 0xFFFF},
    {"ACCESS_SYSTEM_SECURITY", 0x1000000},  {"MAXIMUM_ALLOWED", 0x2000000},
    {"GENERIC_READ", 0x80000000},           {"GENERIC_WRITE", 0x40000000},
    {"GENERIC_EXECUTE", 0x20000000},        {"GENERIC_ALL", 0x10000000},
    {"FILE_GENERIC_READ", 0x120089},        {"FILE_GENERIC_WRITE", 0x120116},
    {"FILE_GENERIC_EXECUTE", 0x1200A0},     {"FILE_READ_DATA", 0x1},
    {"FILE_WRITE_DATA", 0x2},               {"FILE_APPEND_DATA", 0x4},
    {"FILE_READ_EA", 0x8},                  {"FILE_WRITE_EA", 0x10},
    {"FILE_EXECUTE", 0x20},                 {"FILE_DELETE_CHILD", 0x40},
    {"FILE_READ_ATTRIBUTES", 0x80},         {"FILE_WRITE_ATTRIBUTES", 0x100},
};
// clang-format on

// The mask of a POSIX permission set: read, write and execute stand for the
// generic file rights of reading, writing and executing.
std::uint32_t rightsMask(unsigned perm)
{
    std::uint32_t mask = 0;
    if (perm & PERM_READ)
        mask |= 0x120089;
    if (perm & PERM_WRITE)
        mask |= 0x120116;
    if (perm & PERM_EXECUTE)
        mask |= 0x1200A0;
    return mask;
}

// The account part of an entry: " name:", " owner\name:" and the like, or
// " <Account Domain not found>" for an id without a name.
int printfsid(std::ostream &out, const AclEntry &entry, unsigned owner, unsigned group)
{
    std::string domain;
    std::string name;
    switch (entry.tag) {
    case AclTag::Mask: name = "mask"; break;
    case AclTag::Other: name = "other"; break;
    default: {
        const bool isUser = entry.tag == AclTag::Owner || entry.tag == AclTag::User;
        unsigned id = entry.id;
        if (entry.tag == AclTag::Owner) {
            domain = "owner";
            id = owner;
        } else if (entry.tag == AclTag::OwningGroup) {
            domain = "group";
            id = group;
        }
        CAccount account(isUser ? CAccount::Kind::User : CAccount::Kind::Group, id);
        if (account.GetAccountName() != ERR_SUCCESS)
            return printmessage(out, MSG_ACCOUNT_DOMAIN_NOT_FOUND);
        name = account.name();
        break;
    }
    }
    std::string text = " ";
    if (!domain.empty())
        text += domain + "\\";
    text += name + ":";
    out << text;
    return displayWidth(text);
}

int printfmask(std::ostream &out, const AclEntry &entry, int column)
{
    const bool named = entry.tag == AclTag::User || entry.tag == AclTag::Group;
    int letter = 0;
    if (entry.perm == (PERM_READ | PERM_EXECUTE))
        letter = MSG_RIGHTS_READ;
    else if (entry.perm == PERM_ALL)
        letter = MSG_RIGHTS_FULL;
    else if (named && entry.perm == 0)
        letter = MSG_RIGHTS_NONE;
    if (letter) {
        column += printmessage(out, letter);
        out << ' ';
        return column + 1;
    }
    column += printmessage(out, MSG_SPECIAL_ACCESS);
    const std::uint32_t mask = rightsMask(entry.perm);
    for (const NamedRight &right : kNamedRights) {
        if (mask != 0 && (mask & right.mask) == right.mask)
            out << std::string(static_cast<std::size_t>(column), ' ') << right.name << '\n';
    }
    out << ' ';
    return column + 1;
}

} // namespace

int printface(std::ostream &out, const AclEntry &entry, bool isDefault, unsigned owner, unsigned group, int column)
{
    column += printfsid(out, entry, owner, group);
    if (isDefault) {
        column += printmessage(out, MSG_OBJECT_INHERIT);
        column += printmessage(out, MSG_CONTAINER_INHERIT);
        column += printmessage(out, MSG_INHERIT_ONLY);
    }
    column = printfmask(out, entry, column);
    out << '\n';
    return column;
}

int DisplayAces(const char *argument, unsigned flags, std::ostream &out)
{
    const bool goOn = flags & OPT_CONTINUE;
    CFileEnumerate files(flags & OPT_TREE);
    FileItem item;
    int rc = files.Init(argument, item);
    if (rc != ERR_SUCCESS)
        return rc;
    for (;;) {
        out << item.path;
        const int width = displayWidth(item.path);
        if (rc == ERR_ACCESS_DENIED) {
            printmessage(out, MSG_ACCESS_DENIED_SUFFIX);
        } else if (item.isSymlink) {
            printmessage(out, MSG_SYMLINK_SUFFIX);
        } else {
            FileAcl acl;
            struct stat st
            {
            };
            rc = readFileAcl(item.fd, item.isFolder, acl);
            if (rc == ERR_SUCCESS && fstat(item.fd, &st) != 0)
                rc = errorFromErrno(errno);
            if (rc == ERR_SUCCESS) {
                bool first = true;
                auto show = [&](const AclList &list, bool isDefault) {
                    for (const AclEntry &entry : list.entries()) {
                        if (!first)
                            out << std::string(static_cast<std::size_t>(width), ' ');
                        first = false;
                        printface(out, entry, isDefault, st.st_uid, st.st_gid, width);
                    }
                };
                show(acl.access, false);
                if (acl.hasDefault)
                    show(acl.def, true);
            }
        }
        out << '\n';
        out.flush();
        if (rc != ERR_SUCCESS && !(rc == ERR_ACCESS_DENIED && goOn))
            return rc;

        rc = files.Next(item);
        if (rc == ERR_NO_MORE_FILES)
            return ERR_SUCCESS;
        if (rc != ERR_SUCCESS && !(rc == ERR_ACCESS_DENIED && goOn))
            return rc;
    }
}

} // namespace permset
