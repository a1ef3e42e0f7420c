#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace platform::print::testing {

// An existing output file that may not be written, as a file another program
// holds or one marked read-only: mode 0444 and, where the test runs as root
// (whom a mode does not stop), the file system's immutable mark as well. The
// mark and the mode are taken back when it goes, so that the file can be
// removed. Without the mark as root `isReady()` is false and the test skips.
class ReadOnlyFile
{
public:
    explicit ReadOnlyFile(const QString &path, const QByteArray &content = QByteArrayLiteral("earlier output"))
        : m_path(path)
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
            return;
        file.close();
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
        m_ready = ::geteuid() != 0 || setImmutable(true);
    }
    ~ReadOnlyFile()
    {
        setImmutable(false);
        QFile::setPermissions(m_path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
    ReadOnlyFile(const ReadOnlyFile &) = delete;
    ReadOnlyFile &operator=(const ReadOnlyFile &) = delete;

    bool isReady() const { return m_ready; }
    const QString &path() const { return m_path; }

private:
    bool setImmutable(bool on) const
    {
        const int fd = ::open(QFile::encodeName(m_path).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0)
            return false;
        int flags = 0;
        bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        if (done) {
            flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
            done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        }
        ::close(fd);
        return done;
    }

    QString m_path;
    bool m_ready = false;
};

} // namespace platform::print::testing
