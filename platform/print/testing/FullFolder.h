#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <cerrno>
#include <cstring>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

namespace platform::print::testing {

// A folder on a disk that is full: a small file system of its own mounted at
// `path`, holding the files the folder held and filled to the last byte, so
// that writing a file there fails as on a full disk and the room left is 0.
// The mount is made in a mount namespace of the test's main thread alone (the
// one that runs the screens), so that no other program on the machine sees
// it. Needs the right to mount (a test run as root); elsewhere `error()` says
// why and the test skips.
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
        // What the folder holds stays there, on the full disk.
        std::vector<std::pair<QString, QByteArray>> kept;
        qint64 size = 16 * 1024;
        for (const QFileInfo &file : QDir(path).entryInfoList(QDir::Files | QDir::Hidden)) {
            QFile f(file.absoluteFilePath());
            if (!f.open(QIODevice::ReadOnly))
                continue;
            kept.emplace_back(file.fileName(), f.readAll());
            size += (kept.back().second.size() / 4096 + 1) * 4096;
        }
        const QByteArray options = "size=" + QByteArray::number(size) + ",mode=0700";
        if (::mount("tmpfs", folder.constData(), "tmpfs", MS_NOSUID | MS_NODEV, options.constData()) != 0) {
            m_error =
                QStringLiteral("cannot mount a small file system: ") + QString::fromLocal8Bit(std::strerror(errno));
            return;
        }
        m_mounted = true;
        for (const auto &[name, bytes] : kept) {
            QFile f(path + u'/' + name);
            if (f.open(QIODevice::WriteOnly))
                f.write(bytes);
        }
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
