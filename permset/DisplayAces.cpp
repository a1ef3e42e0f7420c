#include "permset/DisplayAces.h"

#include "permset/CAccount.h"
#include "permset/CFileEnumerate.h"
#include "permset/CommandLine.h"
#include "permset/Messages.h"
#include "permset/PosixAcl.h"

#include <cerrno>
#include <sys/stat.h>

namespace permset {
namespace {

// Rows of single rights shown under "(special access:)", in this order.
struct NamedRight
{
    const char *name;
    unsigned bit;
};
// clang-format off
const NamedRight kNamedRights[] = {
    {"READ", PERM_READ},
    {"WRITE", PERM_WRITE},
    {"EXECUTE", PERM_EXECUTE},
};
// clang-format on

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
    for (const NamedRight &right : kNamedRights) {
        if (entry.perm & right.bit)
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
