#pragma once

#include "permset/CAccountAccess.h"
#include "permset/CommandLine.h"
#include "permset/PosixAcl.h"

#include <memory>
#include <vector>

namespace permset {

// The accounts named on the command line and what is asked for each; builds
// the new lists of every file from them.
class CDaclWrap
{
public:
    static constexpr int kMaxUsers = 64;

    explicit CDaclWrap(Mode mode);

    // Adds one account: 111 when 64 are already listed, 1332 for a name the
    // system does not know, 160 for an account already listed (in any list).
    int SetAccess(CAccountAccess::Kind kind, const std::string &name, const AccessRequest &request);

    // Computes the new lists of one file or folder from its present ones.
    // Replace mode: the owner entry stays, the owning group and others get no
    // rights unless the owning group is named, the named accounts their
    // entries. Edit modes: the named accounts' entries are merged into the
    // present lists.
    FileAcl BuildAcl(const FileAcl &old, bool folder) const;

    int size() const { return static_cast<int>(m_users.size()); }

private:
    FileAcl buildReplaced(const FileAcl &old, bool folder) const;
    FileAcl buildEdited(const FileAcl &old, bool folder) const;

    Mode m_mode;
    std::vector<std::unique_ptr<CAccountAccess>> m_users;
};

} // namespace permset
