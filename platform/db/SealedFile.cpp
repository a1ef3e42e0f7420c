#include "platform/db/SealedFile.h"

#include "platform/db/PrivateFolder.h"

#include <QFile>

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::db {

namespace {

// The file: this mark, the nonce, the sealed bytes, the tag.
const QByteArray Magic = QByteArrayLiteral("plenora-sealed-1\n");
constexpr int NonceBytes = 12;
constexpr int TagBytes = 16;

bool isPlainName(const QString &name)
{
    if (name.isEmpty() || name.startsWith(u'.') || name.size() > 200)
        return false;
    for (const QChar c : name) {
        const bool plain = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'-'
                           || c == u'_' || c == u'.';
        if (!plain)
            return false;
    }
    return true;
}

struct CipherContext
{
    EVP_CIPHER_CTX *ctx = EVP_CIPHER_CTX_new();
    ~CipherContext() { EVP_CIPHER_CTX_free(ctx); }
    CipherContext() = default;
    CipherContext(const CipherContext &) = delete;
    CipherContext &operator=(const CipherContext &) = delete;
};

// The sealed bytes of `plain` under `key` and `nonce`, `name` bound to them,
// with their tag; empty on a failure of the library.
QByteArray seal(const QByteArray &key, const QByteArray &nonce, const QByteArray &name, const QByteArray &plain)
{
    CipherContext c;
    QByteArray out(plain.size() + TagBytes, Qt::Uninitialized);
    int n = 0, tail = 0;
    const auto *k = reinterpret_cast<const unsigned char *>(key.constData());
    const auto *iv = reinterpret_cast<const unsigned char *>(nonce.constData());
    auto *o = reinterpret_cast<unsigned char *>(out.data());
    if (!c.ctx || EVP_EncryptInit_ex(c.ctx, EVP_aes_256_gcm(), nullptr, k, iv) != 1
        || EVP_EncryptUpdate(c.ctx, nullptr, &n, reinterpret_cast<const unsigned char *>(name.constData()),
                             int(name.size()))
               != 1
        || EVP_EncryptUpdate(c.ctx, o, &n, reinterpret_cast<const unsigned char *>(plain.constData()),
                             int(plain.size()))
               != 1
        || EVP_EncryptFinal_ex(c.ctx, o + n, &tail) != 1
        || EVP_CIPHER_CTX_ctrl(c.ctx, EVP_CTRL_GCM_GET_TAG, TagBytes, o + plain.size()) != 1)
        return {};
    return out;
}

// Opens `sealed` (its tag at the end) in place, leaving the plain bytes;
// false when the tag does not hold.
bool openInPlace(const QByteArray &key, const QByteArray &nonce, const QByteArray &name, QByteArray &sealed)
{
    if (sealed.size() < TagBytes)
        return false;
    const qsizetype length = sealed.size() - TagBytes;
    CipherContext c;
    int n = 0, tail = 0;
    QByteArray tag = sealed.sliced(length);
    sealed.truncate(length);
    const auto *k = reinterpret_cast<const unsigned char *>(key.constData());
    const auto *iv = reinterpret_cast<const unsigned char *>(nonce.constData());
    auto *data = reinterpret_cast<unsigned char *>(sealed.data());
    return c.ctx && EVP_DecryptInit_ex(c.ctx, EVP_aes_256_gcm(), nullptr, k, iv) == 1
           && EVP_DecryptUpdate(c.ctx, nullptr, &n, reinterpret_cast<const unsigned char *>(name.constData()),
                                int(name.size()))
                  == 1
           && EVP_DecryptUpdate(c.ctx, data, &n, data, int(length)) == 1
           && EVP_CIPHER_CTX_ctrl(c.ctx, EVP_CTRL_GCM_SET_TAG, TagBytes, tag.data()) == 1
           && EVP_DecryptFinal_ex(c.ctx, data + n, &tail) == 1;
}

// Reads `size` bytes of `fd` into `into` (resized), false when it cannot.
bool readAll(int fd, QByteArray &into, qsizetype size)
{
    into.resize(size);
    qsizetype got = 0;
    while (got < size) {
        const ssize_t n = ::read(fd, into.data() + got, size_t(size - got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        got += n;
    }
    return true;
}

bool writeAll(int fd, const QByteArray &bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t wrote = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (wrote < 0 && errno == EINTR)
            continue;
        if (wrote <= 0)
            return false;
        done += wrote;
    }
    return true;
}

// Removes what writes of `fileName` that were killed left beside it
// (".<name>.<pid>.<n>.new" of a process that no longer runs).
void removeLeftovers(int dir, const QByteArray &fileName)
{
    const int fd = ::openat(dir, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    DIR *entries = ::fdopendir(fd);
    if (!entries) {
        ::close(fd);
        return;
    }
    const QByteArray prefix = "." + fileName + ".";
    QList<QByteArray> left;
    while (const dirent *entry = ::readdir(entries)) {
        const QByteArray name(entry->d_name);
        if (!name.startsWith(prefix) || !name.endsWith(".new"))
            continue;
        const QList<QByteArray> parts = name.mid(prefix.size()).split('.');
        bool number = false;
        const pid_t pid = parts.size() == 3 ? pid_t(parts[0].toInt(&number)) : 0;
        if (number && pid > 0 && ::kill(pid, 0) != 0 && errno == ESRCH)
            left << name;
    }
    ::closedir(entries);
    for (const QByteArray &name : std::as_const(left))
        ::unlinkat(dir, name.constData(), 0);
}

} // namespace

bool SealedFile::keep(const QString &folder, const QString &name, const QByteArray &key, const QByteArray &bytes)
{
    if (!isPlainName(name) || key.size() != KeyBytes || bytes.size() > MaxBytes - Magic.size() - NonceBytes - TagBytes)
        return false;
    QByteArray nonce(NonceBytes, Qt::Uninitialized);
    if (RAND_bytes(reinterpret_cast<unsigned char *>(nonce.data()), NonceBytes) != 1)
        return false;
    const QByteArray fileName = QFile::encodeName(name);
    const QByteArray sealed = seal(key, nonce, fileName, bytes);
    if (sealed.isEmpty())
        return false;
    const Descriptor dir(openPrivateFolder(folder, true));
    if (dir.get() < 0)
        return false;
    // A name of this write's own beside the file: two programs keeping the
    // same file at once each rename a whole one over it.
    static std::atomic<unsigned> writes{0};
    const QByteArray temporary =
        "." + fileName + "." + QByteArray::number(::getpid()) + "." + QByteArray::number(++writes) + ".new";
    bool written = false;
    {
        const Descriptor file(
            ::openat(dir.get(), temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
        if (file.get() < 0)
            return false;
        written = isPrivateFile(file.get()) && writeAll(file.get(), Magic) && writeAll(file.get(), nonce)
                  && writeAll(file.get(), sealed);
    }
    if (written && ::renameat(dir.get(), temporary.constData(), dir.get(), fileName.constData()) == 0) {
        removeLeftovers(dir.get(), fileName);
        return true;
    }
    ::unlinkat(dir.get(), temporary.constData(), 0);
    return false;
}

std::optional<QByteArray> SealedFile::find(const QString &folder, const QString &name, const QByteArray &key)
{
    if (!isPlainName(name) || key.size() != KeyBytes)
        return std::nullopt;
    const Descriptor dir(openPrivateFolder(folder, false));
    if (dir.get() < 0)
        return std::nullopt;
    const QByteArray fileName = QFile::encodeName(name);
    const Descriptor file(::openat(dir.get(), fileName.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
    struct stat st
    {
    };
    if (file.get() < 0 || !isPrivateFile(file.get()) || ::fstat(file.get(), &st) != 0 || st.st_size > MaxBytes
        || st.st_size < Magic.size() + NonceBytes + TagBytes)
        return std::nullopt;
    // The head, then the sealed bytes into a buffer of their own, opened there.
    QByteArray head, sealed;
    if (!readAll(file.get(), head, Magic.size() + NonceBytes) || !head.startsWith(Magic)
        || !readAll(file.get(), sealed, qsizetype(st.st_size) - head.size()))
        return std::nullopt;
    if (!openInPlace(key, head.sliced(Magic.size()), fileName, sealed))
        return std::nullopt;
    return sealed;
}

void SealedFile::forget(const QString &folder, const QString &name)
{
    if (!isPlainName(name))
        return;
    const Descriptor dir(openPrivateFolder(folder, false));
    if (dir.get() >= 0)
        ::unlinkat(dir.get(), QFile::encodeName(name).constData(), 0);
}

} // namespace platform::db
