#pragma once

#include <QByteArray>

#include <sys/stat.h>

namespace platform::fs {

// For a save of a file that belongs to another account (a file shared through its
// group or by named entries of its access control list): a new file of this account
// can take the old one's place whole, rather than be written over it, when nobody
// loses access by it. takeOver gives the new file, open at `fd`, the old file's group,
// mode and whole access list (named users and groups, the mask). Whether the old
// file's owner keeps its rights is asked of that list as the kernel would (its named
// entry, the group entries that match it within the mask, the others' entry; never
// the mode's group bits, which under a list are the mask); where it would not, it
// gets a named entry with the rights it had, the mask widened only where no other
// entry gains by it. This account, the new owner, keeps what its entries gave it.
// False where that cannot be given (this account is not of the file's group, the file
// system keeps no access lists, a widened mask would give others more): the caller
// then rewrites the file in place.
//
//   if (!keepAttributes(fd, old, file) && !takeOver(fd, old, file))
//       rewriteInPlace(...);
bool takeOver(int fd, const struct stat &old, const QByteArray &oldFile);

} // namespace platform::fs
