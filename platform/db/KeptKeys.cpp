#include "platform/db/KeptKeys.h"

#include "platform/fs/PrivateFolder.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::db {

using platform::fs::Descriptor;
using platform::fs::isPrivateFile;
using platform::fs::openPrivateFolder;

namespace {

constexpr qsizetype HexNameLength = 64;
constexpr qsizetype CheckLength = 16;

bool isHex(const QByteArray &text, qsizetype length)
{
    if (text.size() != length)
        return false;
    for (const char c : text) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
            return false;
    }
    return true;
}

QByteArray checkOf(const QByteArray &name, const QByteArray &hexKey)
{
    return QCryptographicHash::hash(name + ' ' + hexKey, QCryptographicHash::Sha256).toHex().left(CheckLength);
}

} // namespace

KeptKeys::KeptKeys(const QString &folder, const char *fileName, qsizetype valueLength)
    : m_folder(folder)
    , m_fileName(fileName)
    , m_valueLength(valueLength)
{
}

QString KeptKeys::userFolder()
{
    QString cache = qEnvironmentVariable("XDG_CACHE_HOME");
    if (cache.isEmpty() || !QDir::isAbsolutePath(cache)) {
        const QString home = QDir::homePath();
        if (home.isEmpty() || home == QDir::rootPath())
            return {};
        cache = home + QStringLiteral("/.cache");
    }
    return cache + QStringLiteral("/plenora");
}

int KeptKeys::openFolder(bool create) const { return openPrivateFolder(m_folder, create); }

void KeptKeys::load()
{
    m_loaded = true;
    const Descriptor folder(openFolder(false));
    if (folder.get() < 0)
        return;
    const Descriptor file(::openat(folder.get(), m_fileName, O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
    if (file.get() < 0 || !isPrivateFile(file.get()))
        return;
    QByteArray bytes;
    char buffer[8192];
    for (;;) {
        const ssize_t got = ::read(file.get(), buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        bytes.append(buffer, got);
        if (bytes.size() > 2 * MaxBytes)
            break;
    }
    for (const QByteArray &line : bytes.split('\n')) {
        const QList<QByteArray> fields = line.split(' ');
        if (fields.size() != 3 || !isHex(fields[0], HexNameLength) || !isHex(fields[1], m_valueLength)
            || fields[2] != checkOf(fields[0], fields[1]))
            continue;
        m_keys.insert(fields[0], fields[1]);
    }
}

std::optional<QByteArray> KeptKeys::find(const QByteArray &name)
{
    std::lock_guard lock(m_mutex);
    if (!m_loaded)
        load();
    const auto it = m_keys.constFind(name);
    if (it == m_keys.constEnd())
        return std::nullopt;
    return *it;
}

void KeptKeys::keep(const QByteArray &name, const QByteArray &hexKey)
{
    if (!isHex(name, HexNameLength) || !isHex(hexKey, m_valueLength))
        return;
    std::lock_guard lock(m_mutex);
    if (!m_loaded)
        load();
    if (m_keys.value(name) == hexKey)
        return;
    const Descriptor folder(openFolder(true));
    if (folder.get() < 0)
        return;
    const Descriptor file(
        ::openat(folder.get(), m_fileName, O_RDWR | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (file.get() < 0 || !isPrivateFile(file.get()))
        return;
    struct stat st
    {
    };
    if (::fstat(file.get(), &st) != 0 || st.st_size >= MaxBytes)
        return;
    // A file that ends in a line cut short by a killed run gets a new line
    // first, so the key's own line stays whole.
    QByteArray line = name + ' ' + hexKey + ' ' + checkOf(name, hexKey) + '\n';
    if (st.st_size > 0) {
        char last = '\n';
        if (::pread(file.get(), &last, 1, st.st_size - 1) == 1 && last != '\n')
            line.prepend('\n');
    }
    if (::write(file.get(), line.constData(), size_t(line.size())) == line.size())
        m_keys.insert(name, hexKey);
}

} // namespace platform::db
