#include "permset/CFileSecurity.h"

#include "permset/CDaclWrap.h"

namespace permset {

CFileSecurity::CFileSecurity(std::string path, int fd)
    : m_path(std::move(path))
    , m_fd(fd)
{
}

int CFileSecurity::Init(bool folder) { return readFileAcl(m_fd, folder, m_acl); }

int CFileSecurity::SetFS(const CDaclWrap &users, bool folder)
{
    const FileAcl updated = users.BuildAcl(m_acl, folder);
    return writeFileAcl(m_fd, folder, m_acl, updated);
}

} // namespace permset
