#pragma once

#include "platform/fs/FsError.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <sys/types.h>

// Saving and reading the text files and workbooks of the system.
//
// Every file the system writes (INI files, the agency file, work files,
// workbooks, exported copies) is saved through replaceFile(), so that a crash,
// a kill or a full disk never leaves a half-written file, a save by one account
// never takes the file away from its owner, and no save ever leaves the
// installation through a planted link:
//
//   platform::fs::replaceFile(path, text.toUtf8());          // throws FsError
//   const auto bytes = platform::fs::readRegularFile(path);  // nullopt: missing
//
// The rules (docs/text-and-ini.md, "Saving a file"):
// - The new content goes to a temporary file beside the target, is flushed to
//   disk and renamed over the target. An existing target's owner, group, mode
//   and access control list are given to the new file first.
// - Another account's file, shared through its group, is taken over where the
//   folder allows it (TakeOver.h): the new file gets its group, mode and access
//   list, and the earlier owner keeps its rights; the saver becomes its owner.
// - Where neither can be done (a folder the process may not write or whose sticky
//   bit forbids it, a group the process is not in), the target is rewritten in
//   place instead: the complete
//   new content is first kept beside it as a redo file, then written over the
//   old, flushed and cut to its new length, then the redo file is removed. A
//   save interrupted in between is completed by the next save, and readers take
//   the redo file's content meanwhile, so every reader of this layer sees the old
//   or the new content, never a mixture (a reader outside the system may see the
//   file itself mixed until the rewrite is complete).
// - A target the process may not write at all makes the save fail with the
//   operating system's answer; nothing is put in its place.
// - Temporary files left by an interrupted save are removed by the next save of
//   the same file (never one that another save is still writing).
// - A symbolic link in the target's place is never followed, neither by a save
//   nor by a read: it fails with FsError(SymbolicLink) naming the path, and the
//   file the link names is not touched. A target that is not a regular file
//   (folder, FIFO, device) is refused.
// - A new file holds customer data: it is created for its owner alone (0600),
//   or for its owner and group where the folder is group-shared (set-group-ID
//   bit, the new file then belongs to the folder's group: 0660).
//
// Functions are safe to call from several threads and processes at once: two
// saves of one file at the same moment leave one of the two contents whole.

namespace platform::fs {

struct ReplaceOptions
{
    // Mode of a file that does not exist yet; the process's umask applies,
    // then a group-shared folder gives the group what the owner has. An
    // existing file always keeps its own mode.
    mode_t newFileMode = 0600;
};

// The mode of a new file of customer data in `folder`: 0600, or 0660 when the
// folder is group-shared (its set-group-ID bit is set).
mode_t customerDataMode(const QString &folder);

// Saves `bytes` as the content of the file at `path` (created when missing;
// its folder must exist). Throws FsError(WriteFailed) with the operating
// system's answer when the content could not be saved; the file then still
// holds its previous content.
void replaceFile(const QString &path, const QByteArray &bytes, const ReplaceOptions &options = {});

// The content of the regular file at `path`, or nullopt when there is none: a
// missing path, a folder, FIFO, device or socket (opened without blocking, so
// a FIFO never hangs the caller). Throws FsError(SymbolicLink) for a link in
// the file's place, FsError(TooLarge) for a file of more than `maxBytes` bytes
// (when given; nothing beyond the limit is read), and FsError(ReadFailed) when
// a regular file exists but cannot be opened or read.
std::optional<QByteArray> readRegularFile(const QString &path, qint64 maxBytes = -1);

// Creates the file at `path`, which must not exist yet (a link in its place
// counts as existing and is never followed), with exactly `mode`, and writes
// and flushes `bytes` into it. For files that a caller moves into place
// itself (a build's staged files). Throws FsError(WriteFailed) with the
// operating system's answer (EEXIST for anything already there); a file
// created before the failure is removed again.
void writeNewFile(const QString &path, const QByteArray &bytes, mode_t mode);

// Adds `bytes` at the end of the regular file at `path`, created when missing
// (mode 0666 less the umask, as any program's new file), never through a
// symbolic link in its place and never on a folder, FIFO or device. With
// `emptyFirst` the file is emptied before. Not all-or-nothing like
// replaceFile(): for logs, which grow a line at a time. Throws
// FsError(SymbolicLink), FsError(NotRegularFile) or FsError(WriteFailed).
void appendToFile(const QString &path, const QByteArray &bytes, bool emptyFirst = false);

// True when something that a save or a read refuses is in the place of
// `path`: a symbolic link (whatever it names, dangling too), a folder, FIFO,
// device or socket. False for a regular file and for nothing at all. Callers
// use it to tell the user why a file was left alone.
bool notRegularFileInPlace(const QString &path);

// The name prefix of the temporary and redo files beside `fileName`
// (".LASTAGBR.ini.~"): such files are the file layer's own.
QString helperFilePrefix(const QString &fileName);

} // namespace platform::fs
