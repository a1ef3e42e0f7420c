#include "permset/CAccount.h"

#include "permset/Messages.h"

#include <grp.h>
#include <pwd.h>

namespace permset {

CAccount::CAccount(std::string name)
    : m_name(std::move(name))
    , m_fromName(true)
{
    if (!m_name.empty() && m_name[0] == '@')
        m_kind = Kind::Group;
}

CAccount::CAccount(Kind kind, unsigned id)
    : m_kind(kind)
    , m_id(id)
{
}

int CAccount::GetAccountSid()
{
    if (!m_fromName)
        return ERR_SUCCESS;
    if (m_resolved)
        return m_result;
    m_resolved = true;
    m_result = ERR_NONE_MAPPED;
    if (m_kind == Kind::Group) {
        if (m_name.size() > 1) {
            if (const group *gr = getgrnam(m_name.c_str() + 1)) {
                m_id = gr->gr_gid;
                m_result = ERR_SUCCESS;
            }
        }
    } else if (!m_name.empty()) {
        if (const passwd *pw = getpwnam(m_name.c_str())) {
            m_id = pw->pw_uid;
            m_result = ERR_SUCCESS;
        }
    }
    return m_result;
}

int CAccount::GetAccountName()
{
    if (m_fromName)
        return GetAccountSid();
    if (m_resolved)
        return m_result;
    m_resolved = true;
    m_result = ERR_NONE_MAPPED;
    if (m_kind == Kind::Group) {
        if (const group *gr = getgrgid(static_cast<gid_t>(m_id))) {
            m_name = std::string("@") + gr->gr_name;
            m_result = ERR_SUCCESS;
        }
    } else if (const passwd *pw = getpwuid(static_cast<uid_t>(m_id))) {
        m_name = pw->pw_name;
        m_result = ERR_SUCCESS;
    }
    return m_result;
}

} // namespace permset
