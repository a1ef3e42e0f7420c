#pragma once

#include <QString>

namespace platform::fs {

// A folder and its files of this user's alone, for what the programs keep
// between runs that only the user may read (the database layer's KeptKeys and
// SealedFile, the form kit's KeptPicture): the folder
// belongs to the effective user and nobody else may write it, a file in it
// belongs to the user and gives nobody else any right. Neither is ever reached
// through a symbolic link.

// An open descriptor, closed when it goes.
class Descriptor
{
public:
    explicit Descriptor(int fd)
        : m_fd(fd)
    {
    }
    ~Descriptor();
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    int get() const { return m_fd; }

private:
    int m_fd;
};

// The folder `folder` (an absolute path) opened for openat, or -1 when it
// cannot be had or is not private. With `create` a missing folder is made
// (0700), as is its parent.
int openPrivateFolder(const QString &folder, bool create);

// Whether the open file `fd` is a regular file of this user's with no right
// for anybody else.
bool isPrivateFile(int fd);

} // namespace platform::fs
