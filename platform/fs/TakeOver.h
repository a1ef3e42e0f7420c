#pragma once

#include <QByteArray>

#include <sys/stat.h>

namespace platform::fs {

// For a save of a file that belongs to another account (a file shared through its
// group): a new file of this account can take the old one's place whole, rather than
// be written over it, when nobody loses access by it. takeOver gives the new file,
// open at `fd`, the old file's group, mode and access control list, and the old
// file's owner an entry of its own in that list with the rights the owner had, unless
// the owner is a member of the file's group and the group's rights hold the owner's.
// False where that cannot be given (this account is not of the file's group, the file
// system keeps no access lists): the caller then rewrites the file in place.
//
//   if (!keepAttributes(fd, old, file) && !takeOver(fd, old, file))
//       rewriteInPlace(...);
bool takeOver(int fd, const struct stat &old, const QByteArray &oldFile);

} // namespace platform::fs
