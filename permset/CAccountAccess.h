#pragma once

#include "permset/CAccount.h"

namespace permset {

// The rights of one "user:perm;spec" argument, as permission bits.
struct AccessRequest
{
    unsigned rights = 0;            // "perm": a file, and what files in a folder inherit
    unsigned folderRights = 0;      // "spec": a folder itself
    bool noFileInheritance = false; // the letter T: no entry for files in a folder
    // Letters that stand for rights without a permission bit (P, O, D) were
    // given in the part of the same name.
    bool rightsSpecialOnly = false;
    bool folderRightsSpecialOnly = false;
};

// Parses one "user:perm;spec" argument of /G or /P. Returns true and fills
// `user` and `request`, or false on a syntax error.
bool GetUserAndAccess(const char *argument, std::string &user, AccessRequest &request);

// One account named on the command line, with what is asked for it.
class CAccountAccess
{
public:
    // Kinds of request, as the lists of the command line give them.
    enum Kind : int { KIND_REPLACE = 1, KIND_REVOKE = 2, KIND_DENY = 4, KIND_GRANT = 8 };

    CAccountAccess(Kind kind, std::string name, const AccessRequest &request);

    CAccount &account() { return m_account; }
    const CAccount &account() const { return m_account; }
    Kind kind() const { return m_kind; }
    const AccessRequest &request() const { return m_request; }

private:
    CAccount m_account;
    Kind m_kind;
    AccessRequest m_request;
};

} // namespace permset
