#include "platform/fs/PrivateFolder.h"

#include <QDir>
#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::fs {

namespace {

// Owned by the effective user, and, for a folder, writable by nobody else;
// for a file, no rights for anybody else at all.
bool isPrivate(int fd, bool folder)
{
    struct stat st
    {
    };
    if (::fstat(fd, &st) != 0 || st.st_uid != ::geteuid())
        return false;
    if (folder)
        return S_ISDIR(st.st_mode) && (st.st_mode & (S_IWGRP | S_IWOTH)) == 0;
    return S_ISREG(st.st_mode) && (st.st_mode & 077) == 0;
}

} // namespace

Descriptor::~Descriptor()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

int openPrivateFolder(const QString &folder, bool create)
{
    if (folder.isEmpty() || !QDir::isAbsolutePath(folder))
        return -1;
    const QByteArray path = QFile::encodeName(folder);
    if (create) {
        const qsizetype slash = path.lastIndexOf('/');
        if (slash > 0)
            ::mkdir(path.left(slash).constData(), 0700);
        ::mkdir(path.constData(), 0700);
    }
    const int fd = ::open(path.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return -1;
    if (!isPrivate(fd, true)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

bool isPrivateFile(int fd) { return isPrivate(fd, false); }

} // namespace platform::fs
