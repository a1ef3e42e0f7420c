/*
 * Works out where LibreOffice's sockets lie, deletes those that refuse connections, and makes
 * profile folders with random names. The folder and the user id give each socket path its start.
 * removeDeadServicePipes picks candidates by name in that same folder and leaves the decision on
 * each to removeDeadPipe. No result is cached: the folder is looked up anew on each call.
 */
#include "platform/excel/OfficePipes.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>

#include <cerrno>
#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace platform::excel {

QString officePipeFolder()
{
    for (const char *folder : {"/tmp", "/var/tmp"}) {
        if (::access(folder, W_OK) == 0)
            return QString::fromLatin1(folder);
    }
    return {};
}

QString officePipePath(const QString &name)
{
    const QString folder = officePipeFolder();
    if (folder.isEmpty())
        return {};
    return folder + QStringLiteral("/OSL_PIPE_%1_").arg(::getuid()) + name;
}

QString singleInstancePipeName(const QString &profileUrl)
{
    // The digest of the URL's UTF-16 code units, each byte in hexadecimal
    // without a leading zero, as LibreOffice names the pipe.
    QByteArray units;
    for (const QChar c : profileUrl) {
        // Low byte first: 'f' (0x66) goes in as 66 00.
        units.append(char(c.unicode() & 0xff));
        units.append(char(c.unicode() >> 8));
    }
    const QByteArray digest = QCryptographicHash::hash(units, QCryptographicHash::Md5);
    QString name = QStringLiteral("SingleOfficeIPC_");
    // Byte 0x0a adds "a", not "0a", so the length of the name varies. The cast to uchar keeps
    // bytes from 0x80 up from counting as negative.
    for (const char byte : digest)
        name += QString::number(uchar(byte), 16);
    return name;
}

bool removeDeadPipe(const QString &path)
{
    if (path.isEmpty())
        return false;
    const QByteArray native = QFile::encodeName(path);
    struct stat st
    {
    };
    // lstat looks at the entry itself, so a link to a socket fails the socket test and stays.
    if (::lstat(native.constData(), &st) != 0 || !S_ISSOCK(st.st_mode) || st.st_uid != ::getuid())
        return false;
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // A path that fills sun_path is refused too, which leaves room for the closing zero that the
    // zeroed address supplies.
    if (native.size() >= qsizetype(sizeof(address.sun_path)))
        return false;
    std::memcpy(address.sun_path, native.constData(), size_t(native.size()));
    const int probe = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (probe < 0)
        return false;
    const bool listened = ::connect(probe, reinterpret_cast<const sockaddr *>(&address), sizeof(address)) == 0;
    // Saved at once, since close may overwrite errno.
    const int error = errno;
    ::close(probe);
    // Only a socket that refuses every connection is dead: one busy with another
    // client, or that cannot be asked, stays.
    if (listened || error != ECONNREFUSED)
        return false;
    return ::unlink(native.constData()) == 0;
}

int removeDeadServicePipes()
{
    const QString folder = officePipeFolder();
    if (folder.isEmpty())
        return 0;
    const QString prefix = QStringLiteral("OSL_PIPE_%1_plenora_").arg(::getuid());
    int removed = 0;
    // Sockets count as system files for QDir; without the System filter the list would leave them
    // out.
    for (const QString &name : QDir(folder).entryList({prefix + QStringLiteral("*")}, QDir::System | QDir::Hidden)) {
        if (removeDeadPipe(QDir(folder).filePath(name)))
            ++removed;
    }
    return removed;
}

QString privateProfileFolder(const QString &parent, const QString &prefix)
{
    quint64 words[2];
    // Two 64-bit words are 16 bytes, hence 32 hex digits.
    QRandomGenerator::system()->fillRange(words);
    const QString folder = QDir(parent).filePath(
        prefix + QString::fromLatin1(QByteArray(reinterpret_cast<const char *>(words), sizeof(words)).toHex()));
    // mkdir fails when the name already exists, so an existing folder or link is never taken over.
    // The mode applies from creation on, and `parent` must already exist.
    if (::mkdir(QFile::encodeName(folder).constData(), 0700) != 0)
        return {};
    return folder;
}

} // namespace platform::excel
