#pragma once

#include "permset/PosixAcl.h"

#include <string>

namespace permset {

class CDaclWrap;

// The lists of one file or folder, read once and rewritten from the user list.
class CFileSecurity
{
public:
    // `fd` is the item opened with O_PATH; it stays owned by the caller.
    CFileSecurity(std::string path, int fd);

    // Reads the present lists. Returns 0 or a result code (1350 where the
    // file system keeps no lists).
    int Init(bool folder);
    // Builds the new lists from `users` and writes them; on a failure the item
    // keeps its old lists. Returns 0 or a result code.
    int SetFS(const CDaclWrap &users, bool folder);

    const FileAcl &current() const { return m_acl; }

private:
    std::string m_path;
    int m_fd;
    FileAcl m_acl;
};

} // namespace permset
