#include "permset/ModifyAces.h"

#include "permset/CDaclWrap.h"
#include "permset/CFileEnumerate.h"
#include "permset/CFileSecurity.h"
#include "permset/Messages.h"

#include <strings.h>

namespace permset {
namespace {

int collectUsers(const CmdLine &cmd, const char *const *argv, CDaclWrap &users)
{
    static const UserList order[] = {LIST_REPLACE, LIST_REVOKE, LIST_DENY, LIST_GRANT};
    for (UserList list : order) {
        for (int i = cmd.start[list]; i < cmd.end[list]; ++i) {
            if (list == LIST_REVOKE || list == LIST_DENY) {
                const auto kind = list == LIST_REVOKE ? CAccountAccess::KIND_REVOKE : CAccountAccess::KIND_DENY;
                if (int rc = users.SetAccess(kind, argv[i], AccessRequest{}))
                    return rc;
                continue;
            }
            std::string name;
            AccessRequest request;
            if (!GetUserAndAccess(argv[i], name, request))
                return ERR_BAD_ARGUMENTS;
            // Rights that a POSIX list cannot hold are refused rather than
            // written as an empty entry, which would deny.
            if (request.rightsSpecialOnly || request.folderRightsSpecialOnly)
                return ERR_BAD_ARGUMENTS;
            auto kind = list == LIST_GRANT ? CAccountAccess::KIND_GRANT : CAccountAccess::KIND_REPLACE;
            if (request.rights == 0) {
                if (kind == CAccountAccess::KIND_GRANT)
                    return ERR_BAD_ARGUMENTS;
                // Replacing by no rights at all is a denial.
                kind = CAccountAccess::KIND_DENY;
                request = AccessRequest{};
            }
            if (int rc = users.SetAccess(kind, name, request))
                return rc;
        }
    }
    return ERR_SUCCESS;
}

bool confirmed(Console &console)
{
    printmessage(console.out, MSG_ARE_YOU_SURE);
    std::string answer;
    std::getline(console.in, answer);
    if (answer.size() > 259)
        answer.resize(259);
    return strcasecmp(answer.c_str(), messageText(MSG_ANSWER_Y).c_str()) == 0
           || strcasecmp(answer.c_str(), messageText(MSG_ANSWER_YES).c_str()) == 0;
}

void reportLine(std::ostream &out, int message, const std::string &path, bool blank)
{
    printmessage(out, message);
    if (blank)
        out << ' ';
    out << path << '\n';
    out.flush();
}

} // namespace

int ModifyAces(const char *argument, const CmdLine &cmd, const char *const *argv, Console &console)
{
    CDaclWrap users(cmd.mode);
    if (int rc = collectUsers(cmd, argv, users))
        return rc;
    if (cmd.mode == MODE_REPLACE && !(cmd.flags & OPT_YES) && !confirmed(console))
        return ERR_SUCCESS;

    const bool goOn = cmd.flags & OPT_CONTINUE;
    CFileEnumerate files(cmd.flags & OPT_TREE);
    FileItem item;
    int rc = files.Init(argument, item);
    if (rc == ERR_NO_MORE_FILES)
        return ERR_SUCCESS;
    if (rc != ERR_SUCCESS)
        return rc;
    for (;;) {
        if (rc == ERR_ACCESS_DENIED) {
            // A folder whose content could not be listed: nothing in it was
            // changed.
            reportLine(console.out, MSG_ACCESS_DENIED, item.path, true);
        } else if (item.isSymlink) {
            reportLine(console.out, MSG_SYMLINK_SKIPPED, item.path, true);
        } else {
            CFileSecurity security(item.path, item.fd);
            rc = security.Init(item.isFolder);
            if (rc == ERR_SUCCESS)
                rc = security.SetFS(users, item.isFolder);
            if (item.isFolder)
                reportLine(console.out, MSG_PROCESSED_DIR, item.path, false);
            else if (rc == ERR_ACCESS_DENIED)
                reportLine(console.out, MSG_ACCESS_DENIED, item.path, true);
            else
                reportLine(console.out, MSG_PROCESSED_FILE, item.path, true);
        }
        if (rc != ERR_SUCCESS && !(rc == ERR_ACCESS_DENIED && goOn))
            return rc;

        rc = files.Next(item);
        if (rc == ERR_NO_MORE_FILES)
            return ERR_SUCCESS;
        if (rc != ERR_SUCCESS && rc != ERR_ACCESS_DENIED)
            return rc;
    }
}

} // namespace permset
