#include "platform/fs/SafeFile.h"

#include "platform/fs/TakeOver.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <chrono>
#include <dirent.h>
#include <fcntl.h>
#include <acl/libacl.h>
#include <sys/acl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <utility>

namespace platform::fs {

namespace {

// A descriptor closed on every path.
class Fd
{
public:
    explicit Fd(int fd = -1)
        : m_fd(fd)
    {
    }
    ~Fd() { reset(); }
    Fd(const Fd &) = delete;
    Fd &operator=(const Fd &) = delete;
    Fd(Fd &&other) noexcept
        : m_fd(std::exchange(other.m_fd, -1))
    {
    }
    Fd &operator=(Fd &&other) noexcept
    {
        reset(std::exchange(other.m_fd, -1));
        return *this;
    }

    int get() const { return m_fd; }
    explicit operator bool() const { return m_fd >= 0; }
    void reset(int fd = -1)
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = fd;
    }

private:
    int m_fd;
};

// How long a save or a read waits for another process's lock on the file
// before going on without it: another account that merely holds a lock must
// not hang the program.
constexpr auto LockPatience = std::chrono::seconds(2);

bool lockWithPatience(int fd, int operation)
{
    const auto until = std::chrono::steady_clock::now() + LockPatience;
    while (::flock(fd, operation | LOCK_NB) != 0) {
        if (errno != EWOULDBLOCK && errno != EINTR)
            return false;
        if (std::chrono::steady_clock::now() >= until)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

// The file a save replaces and the names of its helper files, as bytes.
struct Target
{
    QString path;    // for messages
    QByteArray file; // the regular file itself (links followed)
    QByteArray folder;
    QByteArray prefix; // ".NAME.~" inside `folder`

    QByteArray redo() const { return folder + '/' + prefix + "redo"; }
};

Target resolve(const QString &path)
{
    // The path itself, never what a link in its place names.
    const QFileInfo file(path);
    Target target;
    target.path = path;
    target.file = QFile::encodeName(file.absoluteFilePath());
    target.folder = QFile::encodeName(file.absolutePath());
    target.prefix = QFile::encodeName(helperFilePrefix(file.fileName()));
    return target;
}

bool groupShared(const QByteArray &folder)
{
    struct stat st
    {
    };
    return ::stat(folder.constData(), &st) == 0 && S_ISDIR(st.st_mode) && (st.st_mode & S_ISGID) != 0;
}

bool writeAll(int fd, const QByteArray &bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n =
            ::pwrite(fd, bytes.constData() + done, static_cast<size_t>(bytes.size() - done), static_cast<off_t>(done));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        done += n;
    }
    return true;
}

// The whole content of `fd`; more than `maxBytes` (when not negative) throws
// FsError(TooLarge) without reading further.
std::optional<QByteArray> readAll(int fd, qint64 maxBytes = -1, const QString &path = {})
{
    QByteArray bytes;
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return std::nullopt;
        }
        if (n == 0)
            return bytes;
        if (maxBytes >= 0 && bytes.size() + n > maxBytes)
            throw FsError(FsError::Code::TooLarge, path, 0);
        bytes.append(buffer, n);
    }
}

// Opens a regular file for reading without following a final link and without
// blocking on a FIFO; -1 (errno set) for anything else.
int openRegular(const QByteArray &file, int flags)
{
    const int fd = ::open(file.constData(), flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return -1;
    struct stat st
    {
    };
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        errno = EINVAL;
        return -1;
    }
    return fd;
}

// Gives the new file the old one's owner, group, mode and access control
// list. False where the process may not.
bool keepAttributes(int fd, const struct stat &old, const QByteArray &oldFile)
{
    struct stat now
    {
    };
    if (::fstat(fd, &now) != 0)
        return false;
    if ((now.st_uid != old.st_uid || now.st_gid != old.st_gid) && ::fchown(fd, old.st_uid, old.st_gid) != 0)
        return false;
    if (::fchmod(fd, old.st_mode & 07777) != 0)
        return false;
    // The access list of the old file itself (checked to be a regular file,
    // never a link, by the caller).
    acl_t acl = ::acl_get_file(oldFile.constData(), ACL_TYPE_ACCESS);
    if (!acl)
        return errno == ENOTSUP || errno == ENOSYS;
    bool kept = true;
    // Only an extended list needs copying: a plain one is the mode.
    if (::acl_equiv_mode(acl, nullptr) != 0)
        kept = ::acl_set_fd(fd, acl) == 0;
    ::acl_free(acl);
    return kept;
}

// A new temporary file beside the target, locked while this process writes
// it, so that the clean-up of another save leaves it alone.
struct Temporary
{
    Fd fd;
    QByteArray name;
};

std::optional<Temporary> createTemporary(const Target &target, mode_t mode, bool shareWithGroup = false)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QByteArray name = target.folder + '/' + target.prefix
                                + QByteArray::number(QRandomGenerator::system()->generate64(), 36) + ".tmp";
        Fd fd(::open(name.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode));
        if (!fd) {
            if (errno == EEXIST)
                continue;
            return std::nullopt;
        }
        ::flock(fd.get(), LOCK_EX);
        // A clean-up that got to the file before the lock has removed it.
        struct stat st
        {
        };
        if (::fstat(fd.get(), &st) != 0 || st.st_nlink == 0)
            continue;
        // A group-shared folder: the group gets what the owner has, whatever
        // the umask took away (the file already has the folder's group).
        if (shareWithGroup)
            ::fchmod(fd.get(), (st.st_mode & 07777) | ((st.st_mode & 0600) >> 3));
        return Temporary{std::move(fd), name};
    }
    errno = EEXIST;
    return std::nullopt;
}

// Writes `bytes` over the open regular file `fd` and cuts it to their length.
bool rewrite(int fd, const QByteArray &bytes)
{
    return writeAll(fd, bytes) && ::fdatasync(fd) == 0 && ::ftruncate(fd, static_cast<off_t>(bytes.size())) == 0
           && ::fdatasync(fd) == 0;
}

// Completes an in-place rewrite that a killed process left unfinished, then
// removes the temporary files of interrupted saves. Best effort: what cannot
// be done now is done by a later save.
void recover(const Target &target)
{
    const QByteArray redo = target.redo();
    struct stat redoStat
    {
    };
    if (::lstat(redo.constData(), &redoStat) == 0 && S_ISREG(redoStat.st_mode)) {
        Fd file(openRegular(target.file, O_WRONLY));
        if (file) {
            const bool locked = lockWithPatience(file.get(), LOCK_EX);
            // Another save may have completed it while this one waited.
            Fd journal(openRegular(redo, O_RDONLY));
            std::optional<QByteArray> content;
            if (locked && journal)
                content = readAll(journal.get());
            if (content && rewrite(file.get(), *content))
                ::unlink(redo.constData());
        }
    }

    DIR *dir = ::opendir(target.folder.constData());
    if (!dir)
        return;
    while (const dirent *entry = ::readdir(dir)) {
        const QByteArray name(entry->d_name);
        if (!name.startsWith(target.prefix) || !name.endsWith(".tmp"))
            continue;
        const QByteArray path = target.folder + '/' + name;
        Fd fd(::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
        // A file another save still writes is locked by it.
        if (!fd || ::flock(fd.get(), LOCK_EX | LOCK_NB) != 0)
            continue;
        struct stat opened
        {
        }, named{};
        if (::fstat(fd.get(), &opened) == 0 && ::lstat(path.constData(), &named) == 0 && opened.st_ino == named.st_ino
            && opened.st_dev == named.st_dev)
            ::unlink(path.constData());
    }
    ::closedir(dir);
}

[[noreturn]] void fail(const Target &target, FsError::Code code = FsError::Code::WriteFailed, int error = errno)
{
    throw FsError(code, target.path, error);
}

// The target cannot be replaced by a file that keeps its owner: write it in
// place, under a redo file that lets readers and the next save complete an
// interrupted rewrite.
void rewriteInPlace(const Target &target, const QByteArray &bytes, std::optional<Temporary> journal,
                    const struct stat &old)
{
    Fd file(openRegular(target.file, O_WRONLY));
    if (!file) {
        const int error = errno;
        if (journal)
            ::unlink(journal->name.constData());
        fail(target, FsError::Code::WriteFailed, error);
    }
    lockWithPatience(file.get(), LOCK_EX);
    const QByteArray redo = target.redo();
    bool journaled = false;
    if (journal) {
        // Readable by whoever may read the file itself (where the group cannot
        // be given, the process's own stays).
        [[maybe_unused]] const int grouped = ::fchown(journal->fd.get(), static_cast<uid_t>(-1), old.st_gid);
        ::fchmod(journal->fd.get(), old.st_mode & 0666);
        journaled = ::rename(journal->name.constData(), redo.constData()) == 0;
        if (!journaled)
            ::unlink(journal->name.constData());
    }
    if (!rewrite(file.get(), bytes))
        fail(target);
    if (journaled)
        ::unlink(redo.constData());
}

} // namespace

QString helperFilePrefix(const QString &fileName) { return u'.' + fileName + QStringLiteral(".~"); }

void writeNewFile(const QString &path, const QByteArray &bytes, mode_t mode)
{
    const QByteArray file = resolve(path).file;
    Fd fd(::open(file.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode));
    if (!fd)
        throw FsError(FsError::Code::WriteFailed, path, errno);
    // The umask may have taken from the mode what the caller asked for.
    if (::fchmod(fd.get(), mode) != 0 || !writeAll(fd.get(), bytes) || ::fsync(fd.get()) != 0) {
        const int error = errno;
        ::unlink(file.constData());
        throw FsError(FsError::Code::WriteFailed, path, error);
    }
}

void appendToFile(const QString &path, const QByteArray &bytes, bool emptyFirst)
{
    // Without blocking, so that a FIFO in the file's place never hangs the
    // caller; without following a link, which could name any file.
    Fd fd(::open(resolve(path).file.constData(),
                 O_WRONLY | O_CREAT | O_APPEND | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, 0666));
    if (!fd) {
        const int error = errno;
        if (error == ELOOP)
            throw FsError(FsError::Code::SymbolicLink, path, 0);
        throw FsError(error == ENXIO || error == EISDIR ? FsError::Code::NotRegularFile : FsError::Code::WriteFailed,
                      path, error);
    }
    struct stat st
    {
    };
    if (::fstat(fd.get(), &st) != 0)
        throw FsError(FsError::Code::WriteFailed, path, errno);
    if (!S_ISREG(st.st_mode))
        throw FsError(FsError::Code::NotRegularFile, path, 0);
    if (emptyFirst && ::ftruncate(fd.get(), 0) != 0)
        throw FsError(FsError::Code::WriteFailed, path, errno);
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd.get(), bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            throw FsError(FsError::Code::WriteFailed, path, errno);
        done += n;
    }
}

bool notRegularFileInPlace(const QString &path)
{
    struct stat st
    {
    };
    return !path.isEmpty() && ::lstat(resolve(path).file.constData(), &st) == 0 && !S_ISREG(st.st_mode);
}

mode_t customerDataMode(const QString &folder)
{
    return groupShared(QFile::encodeName(QFileInfo(folder).absoluteFilePath())) ? 0660 : 0600;
}

void replaceFile(const QString &path, const QByteArray &bytes, const ReplaceOptions &options)
{
    const Target target = resolve(path);

    struct stat old
    {
    };
    const bool exists = ::lstat(target.file.constData(), &old) == 0;
    if (!exists && errno != ENOENT)
        fail(target);
    // A link planted in the file's place could send the save anywhere (another
    // account's file, a file outside the installation): it is refused, and
    // neither the link nor what it names is touched.
    if (exists && S_ISLNK(old.st_mode))
        fail(target, FsError::Code::SymbolicLink, 0);
    if (exists && !S_ISREG(old.st_mode))
        fail(target, FsError::Code::NotRegularFile, 0);
    recover(target);
    // A file the process may not write is not replaced behind its back.
    if (exists && ::faccessat(AT_FDCWD, target.file.constData(), W_OK, AT_EACCESS) != 0)
        fail(target);

    // An existing file gets its own mode below; the temporary file is private
    // until then.
    std::optional<Temporary> temporary = exists
                                             ? createTemporary(target, 0600)
                                             : createTemporary(target, options.newFileMode, groupShared(target.folder));
    if (!temporary) {
        // A folder the process may not write leaves only the in-place rewrite.
        if (exists)
            return rewriteInPlace(target, bytes, std::nullopt, old);
        fail(target);
    }
    const int fd = temporary->fd.get();
    if (!writeAll(fd, bytes) || ::fdatasync(fd) != 0) {
        const int error = errno;
        ::unlink(temporary->name.constData());
        fail(target, FsError::Code::WriteFailed, error);
    }
    // Another account's file is taken over where nobody loses access by it, so that
    // even a reader outside the system sees the old or the new content whole.
    if (exists && !keepAttributes(fd, old, target.file) && !takeOver(fd, old, target.file))
        return rewriteInPlace(target, bytes, std::move(temporary), old);
    if (::rename(temporary->name.constData(), target.file.constData()) != 0) {
        const int error = errno;
        // A folder whose sticky bit keeps others' files from being replaced leaves
        // only the rewrite in place.
        if (exists && (error == EPERM || error == EACCES))
            return rewriteInPlace(target, bytes, std::move(temporary), old);
        ::unlink(temporary->name.constData());
        fail(target, FsError::Code::WriteFailed, error);
    }
}

std::optional<QByteArray> readRegularFile(const QString &path, qint64 maxBytes)
{
    const Target target = resolve(path);
    // Nothing but a regular file is opened at all: opening a device can act,
    // and a link may name a file outside the installation.
    struct stat named
    {
    };
    if (::lstat(target.file.constData(), &named) != 0)
        return std::nullopt;
    if (S_ISLNK(named.st_mode))
        throw FsError(FsError::Code::SymbolicLink, path, 0);
    if (!S_ISREG(named.st_mode))
        return std::nullopt;
    Fd fd(::open(target.file.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | O_NOFOLLOW));
    if (!fd) {
        if (errno == ELOOP)
            throw FsError(FsError::Code::SymbolicLink, path, 0);
        if (errno == ENOENT || errno == ENOTDIR || errno == ENXIO)
            return std::nullopt;
        throw FsError(FsError::Code::ReadFailed, path, errno);
    }
    struct stat st
    {
    };
    if (::fstat(fd.get(), &st) != 0)
        throw FsError(FsError::Code::ReadFailed, path, errno);
    if (!S_ISREG(st.st_mode))
        return std::nullopt;
    if (maxBytes >= 0 && st.st_size > maxBytes)
        throw FsError(FsError::Code::TooLarge, path, 0);
    // A save rewriting the file in place holds its lock until it is whole; the
    // redo file of one that was killed holds the whole new content.
    lockWithPatience(fd.get(), LOCK_SH);
    if (Fd redo(openRegular(target.redo(), O_RDONLY)); redo) {
        if (auto content = readAll(redo.get(), maxBytes, path))
            return content;
    }
    auto content = readAll(fd.get(), maxBytes, path);
    if (!content)
        throw FsError(FsError::Code::ReadFailed, path, errno);
    return content;
}

} // namespace platform::fs
