#include "platform/ui/SingleInstance.h"

#include "platform/fs/PrivateFolder.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::ui {

namespace {

class FileLock final : public InstanceLock
{
public:
    explicit FileLock(int fd)
        : m_fd(fd)
    {
    }
    // Closing the last descriptor drops the flock.
    ~FileLock() override
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    FileLock(const FileLock &) = delete;
    FileLock &operator=(const FileLock &) = delete;

private:
    int m_fd;
};

QString systemError(const char *what, int error)
{
    return QString::fromLatin1(what) + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(error));
}

// The folder of this user's lock files, opened; -1 when there is none.
int lockFolder()
{
    if (const int fd = platform::fs::openPrivateFolder(qEnvironmentVariable("XDG_RUNTIME_DIR"), false); fd >= 0)
        return fd;
    const QString home = QDir::homePath();
    if (home.isEmpty() || home == QDir::rootPath())
        return -1;
    // ~/.cache/plenora, made (with ~/.cache) for the user alone where missing.
    return platform::fs::openPrivateFolder(home + QStringLiteral("/.cache/plenora"), true);
}

} // namespace

std::unique_ptr<InstanceLock> LockFileSingleInstance::tryAcquire(const QString &installationDir, const QString &program)
{
    QString folder = QFileInfo(installationDir).canonicalFilePath();
    if (folder.isEmpty())
        folder = QFileInfo(installationDir).absoluteFilePath();
    const QByteArray key = folder.toUtf8() + '\n' + program.toUtf8();
    const QByteArray name =
        "instance-" + QCryptographicHash::hash(key, QCryptographicHash::Sha256).toHex().left(40) + ".lock";

    // Where the lock cannot be had, the start goes ahead: better two instances
    // than a program that cannot start.
    const auto withoutLock = [](const QString &why) {
        qWarning("single-instance lock: %s; starting without it", qPrintable(why));
        return std::make_unique<InstanceLock>();
    };
    const int dir = lockFolder();
    if (dir < 0)
        return withoutLock(QStringLiteral("no private folder"));
    // CLOEXEC: a program started from here (the spreadsheet program) must not
    // keep the lock after this one has ended.
    const int fd = ::openat(dir, name.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK, 0600);
    const int openError = errno;
    ::close(dir);
    if (fd < 0)
        return withoutLock(systemError("open", openError));
    struct stat st
    {
    };
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return withoutLock(QStringLiteral("not a regular file"));
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        ::close(fd);
        if (error == EWOULDBLOCK)
            return nullptr;
        return withoutLock(systemError("flock", error));
    }
    return std::make_unique<FileLock>(fd);
}

} // namespace platform::ui
