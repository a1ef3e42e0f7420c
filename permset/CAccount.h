#pragma once

#include <string>
#include <sys/types.h>

namespace permset {

// An account of the system's user and group database: a user, or a group when
// its name is written "@name". Two accounts are the same when kind and id are.
class CAccount
{
public:
    enum class Kind { User, Group };

    // An account known by its name as written on the command line.
    explicit CAccount(std::string name);
    // An account known by kind and id, as an access-list entry names it.
    CAccount(Kind kind, unsigned id);

    // Looks the id up by name (once). Returns 0, or 1332 for a name that the
    // user and group database does not know.
    int GetAccountSid();
    // Looks the name up by id (once). Returns 0, or 1332 for an id without a
    // name. The name of a group carries its "@".
    int GetAccountName();

    Kind kind() const { return m_kind; }
    unsigned id() const { return m_id; }
    // The name as written on the command line, or as looked up.
    const std::string &name() const { return m_name; }
    bool sameAs(const CAccount &other) const { return m_kind == other.m_kind && m_id == other.m_id; }

private:
    Kind m_kind = Kind::User;
    unsigned m_id = 0;
    std::string m_name;
    bool m_fromName = false;
    bool m_resolved = false;
    int m_result = 0;
};

} // namespace permset
