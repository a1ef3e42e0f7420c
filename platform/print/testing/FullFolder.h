#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

namespace platform::print::testing {

// A folder on a disk that is full: a small file system of its own mounted at
// `path`, filled to the last byte, so that writing a file there fails as on a
// full disk and the room left is 0. The mount is made in a mount namespace of
// the test's main thread alone (the one that runs the screens), so that no
// other program on the machine sees it. Needs the right to mount (a test run
// as root); elsewhere `error()` says why and the test skips.
//
//   FullFolder full(dir.filePath(u"full"_s));
//   if (!full.isReady())
//       GTEST_SKIP() << full.error().toStdString();
//   saveDialog.addAnswer(full.path() + u"/copy.xlsx"_s);
class FullFolder
{
public:
    explicit FullFolder(const QString &path)
        : m_path(path)
    {
        if (!privateMounts())
            return;
        const QByteArray folder = QFile::encodeName(path);
        QDir().mkpath(path);
        if (::mount("tmpfs", folder.constData(), "tmpfs", MS_NOSUID | MS_NODEV, "size=16k,mode=0700") != 0) {
            m_error =
                QStringLiteral("cannot mount a small file system: ") + QString::fromLocal8Bit(std::strerror(errno));
            return;
        }
        m_mounted = true;
        const int fd = ::open((folder + "/filler").constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
        const QByteArray page(4096, '\0');
        while (fd >= 0 && ::write(fd, page.constData(), size_t(page.size())) > 0) {
        }
        if (fd >= 0)
            ::close(fd);
    }
    ~FullFolder()
    {
        if (m_mounted)
            ::umount2(QFile::encodeName(m_path).constData(), MNT_DETACH);
    }
    FullFolder(const FullFolder &) = delete;
    FullFolder &operator=(const FullFolder &) = delete;

    bool isReady() const { return m_mounted; }
    const QString &path() const { return m_path; }
    const QString &error() const { return m_error; }

private:
    // This thread's own mount namespace, whose mounts reach no other one.
    bool privateMounts()
    {
        static const int failure = [] {
            if (::unshare(CLONE_NEWNS) != 0)
                return errno;
            return ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ? errno : 0;
        }();
        if (failure != 0)
            m_error = QStringLiteral("no mount namespace of the test's own: ")
                      + QString::fromLocal8Bit(std::strerror(failure));
        return failure == 0;
    }

    QString m_path;
    QString m_error;
    bool m_mounted = false;
};

} // namespace platform::print::testing
