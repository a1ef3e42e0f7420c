#include "permset/CAccountAccess.h"

#include "permset/PosixAcl.h"

#include <cctype>
#include <cstring>

namespace permset {
namespace {

// Letters of a "perm" or "spec" part. P, O and D name rights that POSIX
// lists do not have; they still count as letters of the argument.
bool letterRights(char letter, unsigned &bits, bool &special)
{
    special = false;
    switch (std::toupper(static_cast<unsigned char>(letter))) {
    case 'R': bits = PERM_READ | PERM_EXECUTE; return true;
    case 'C':
    case 'F': bits = PERM_ALL; return true;
    case 'X': bits = PERM_EXECUTE; return true;
    case 'E': bits = PERM_READ; return true;
    case 'W': bits = PERM_WRITE; return true;
    case 'P':
    case 'O':
    case 'D':
        bits = 0;
        special = true;
        return true;
    case 'N': bits = 0; return true;
    default: return false;
    }
}

bool endsArgument(char c) { return c == '\0' || c == ' ' || c == '/'; }

} // namespace

bool GetUserAndAccess(const char *argument, std::string &user, AccessRequest &request)
{
    request = AccessRequest{};
    const char *colon = std::strchr(argument, ':');
    if (!colon || std::strchr(colon + 1, ':'))
        return false;
    user.assign(argument, colon);

    bool inSpec = false;
    bool specialInRights = false;
    bool specialInSpec = false;
    const char *p = colon + 1;
    for (; *p; ++p) {
        if (*p == ';') {
            inSpec = true;
            request.folderRights = 0;
            specialInSpec = false;
            continue;
        }
        if (std::toupper(static_cast<unsigned char>(*p)) == 'T') {
            // T belongs to the folder part and needs a right behind it.
            if (!inSpec || endsArgument(p[1]))
                return false;
            request.noFileInheritance = true;
            request.folderRights = 0;
            specialInSpec = false;
            continue;
        }
        unsigned bits = 0;
        bool special = false;
        if (!letterRights(*p, bits, special))
            break;
        if (inSpec) {
            request.folderRights |= bits;
            specialInSpec |= special;
        } else {
            request.rights |= bits;
            specialInRights |= special;
        }
    }
    if (!endsArgument(*p))
        return false;
    if (!inSpec) {
        request.folderRights = request.rights;
        specialInSpec = specialInRights;
    }
    request.rightsSpecialOnly = specialInRights && request.rights == 0;
    request.folderRightsSpecialOnly = specialInSpec && request.folderRights == 0;
    return true;
}

CAccountAccess::CAccountAccess(Kind kind, std::string name, const AccessRequest &request)
    : m_account(std::move(name))
    , m_kind(kind)
    , m_request(request)
{
}

} // namespace permset
