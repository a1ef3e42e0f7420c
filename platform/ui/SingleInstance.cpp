#include "platform/ui/SingleInstance.h"

#include "platform/ui/UiError.h"

#include <QCryptographicHash>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace platform::ui {

namespace {

class SocketLock final : public InstanceLock
{
public:
    explicit SocketLock(int fd) : m_fd(fd) {}
    ~SocketLock() override { ::close(m_fd); }
    SocketLock(const SocketLock &) = delete;
    SocketLock &operator=(const SocketLock &) = delete;

private:
    int m_fd;
};

} // namespace

std::unique_ptr<InstanceLock> SocketSingleInstance::tryAcquire(const QString &installationDir,
                                                               const QString &program)
{
    QString folder = QFileInfo(installationDir).canonicalFilePath();
    if (folder.isEmpty())
        folder = QFileInfo(installationDir).absoluteFilePath();
    const QByteArray key = QByteArray::number(::geteuid()) + '\n' + folder.toUtf8() + '\n' + program.toUtf8();
    const QByteArray name = "plenora-instance-"
        + QCryptographicHash::hash(key, QCryptographicHash::Sha256).toHex().left(40);

    // CLOEXEC: a program started from here (the spreadsheet program) must not
    // keep the lock after this one has ended.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        throw UiError(UiError::Code::SystemCall, QStringLiteral("socket: %1").arg(QString::fromLocal8Bit(std::strerror(errno))));
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The leading NUL puts the name in the abstract namespace.
    std::memcpy(address.sun_path + 1, name.constData(), static_cast<std::size_t>(name.size()));
    const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + name.size());
    if (::bind(fd, reinterpret_cast<const sockaddr *>(&address), length) != 0) {
        const int error = errno;
        ::close(fd);
        if (error == EADDRINUSE)
            return nullptr;
        throw UiError(UiError::Code::SystemCall, QStringLiteral("bind: %1").arg(QString::fromLocal8Bit(std::strerror(error))));
    }
    return std::make_unique<SocketLock>(fd);
}

} // namespace platform::ui
