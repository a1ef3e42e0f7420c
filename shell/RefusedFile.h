#pragma once

#include <QString>

// The user's word on a file of the installation that a program left alone
// because a symbolic link or another non-regular file (folder, FIFO, device)
// is in its place: the file layer never reads or writes through such a thing,
// so a link planted there never carries a write outside the installation.
//
//   if (!LastAgBr::write(path, input) && tellRefusedFile(path, FileUse::Write))
//       return;   // the user was told which file and why
namespace plenora {

enum class FileUse { Read, Write };

// When something other than a regular file is in the place of `path`, shows
// the box naming the file (its full path) and what was not done, and answers
// true; otherwise shows nothing and answers false.
bool tellRefusedFile(const QString &path, FileUse use);

// The box's text for `path`: "<path>はシンボリックリンクか通常のファイルでないため、…".
QString refusedFileText(const QString &path, FileUse use);

} // namespace plenora
