/*
 * Keeps bytes in an encrypted file and gives them back only if they are unchanged. keep() encrypts
 * in memory, writes a temporary file in the same folder and renames it over the target. find()
 * goes through Reader, which opens the file, decrypts it in order and has the tag compared at the
 * end, in finish(). Writing and reading share one layout: 17 bytes of mark, 12 of nonce, the
 * ciphertext, 16 of tag. Both sides feed the cipher the file name before the content and must go
 * on doing so alike, or the tag will not match.
 */
#include "platform/db/SealedFile.h"

#include "platform/fs/PrivateFolder.h"

#include <QFile>

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace platform::db {

using platform::fs::Descriptor;
using platform::fs::isPrivateFile;
using platform::fs::openPrivateFolder;

namespace {

// The file: this mark, the nonce, the sealed bytes, the tag.
const QByteArray Magic = QByteArrayLiteral("plenora-sealed-1\n");
constexpr int NonceBytes = 12;
constexpr int TagBytes = 16;

// Without a slash or a leading dot the name stays inside the folder and cannot equal a temporary
// name, which starts with a dot. In this ASCII set 200 characters are 200 bytes, which leaves room
// for the temporary name's additions under the usual limit of 255.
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
    // GCM ciphertext is as long as its input, and the tag is put behind it: 100 bytes give 116,
    // and none give 16. An empty result therefore can only mean failure.
    QByteArray out(plain.size() + TagBytes, Qt::Uninitialized);
    int n = 0, tail = 0;
    const auto *k = reinterpret_cast<const unsigned char *>(key.constData());
    const auto *iv = reinterpret_cast<const unsigned char *>(nonce.constData());
    auto *o = reinterpret_cast<unsigned char *>(out.data());
    // The order is fixed: key and nonce, then the name (a null output marks it as authenticated
    // only), the content, the final step, and the tag, which exists only after that step.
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

// Reads `size` bytes of `fd` at `offset` into `into`, false when it cannot.
bool readAt(int fd, void *into, qint64 size, qint64 offset)
{
    auto *out = static_cast<char *>(into);
    while (size > 0) {
        const ssize_t n = ::pread(fd, out, size_t(size), off_t(offset));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        out += n;
        size -= n;
        offset += n;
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
    // A descriptor of its own, since closedir() closes it and the caller still needs `dir`.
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
        // For the file "list", ".list.4711.3.new" leaves "4711.3.new", three parts. A leftover of
        // "list.a" leaves "a.4711.3.new", four parts, and is not touched.
        const QList<QByteArray> parts = name.mid(prefix.size()).split('.');
        bool number = false;
        const pid_t pid = parts.size() == 3 ? pid_t(parts[0].toInt(&number)) : 0;
        // Signal 0 only asks whether the process exists. A refusal for another reason, such as
        // lacking permission, keeps the file, as its writer may be alive.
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
    // The 45 bytes of mark, nonce and tag count towards MaxBytes, so a file written here also
    // passes Reader's size check.
    if (!isPlainName(name) || key.size() != KeyBytes || bytes.size() > MaxBytes - Magic.size() - NonceBytes - TagBytes)
        return false;
    // Drawn anew for each file: GCM loses its secrecy and its proof against changes when a nonce
    // repeats under one key.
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
        // Left without the unlink below: the name may exist already, and then this call did not
        // make it.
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
    Reader in(folder, name, key);
    QByteArray bytes(in.left(), Qt::Uninitialized);
    // A Reader that could not open has nothing left, so the empty read passes and finish()
    // refuses. A sealed empty content passes both and gives an empty array, not nullopt.
    if (!in.read(bytes.data(), bytes.size()) || !in.finish())
        return std::nullopt;
    return bytes;
}

void SealedFile::forget(const QString &folder, const QString &name)
{
    if (!isPlainName(name))
        return;
    const Descriptor dir(openPrivateFolder(folder, false));
    if (dir.get() >= 0)
        ::unlinkat(dir.get(), QFile::encodeName(name).constData(), 0);
}

// The sealed bytes are read and decrypted a piece of this size at a time
// (in place, in a buffer that stays in the processor's cache), or straight
// into the caller's memory for a read of at least as many.
constexpr qint64 PieceBytes = 256 * 1024;

// What Reader holds between reads. The bytes still to hand out are those of `piece` from `at` to
// `filled`, then those of the file from `next` to `end`. Decryption runs strictly forward, as GCM
// takes the ciphertext in order.
struct SealedFile::Reader::State
{
    int fd = -1;
    CipherContext cipher;
    qint64 next = 0; // the file's offset of the next sealed byte to decrypt
    qint64 end = 0;  // where the sealed bytes end and the tag begins
    std::vector<unsigned char> piece;
    qint64 at = 0, filled = 0; // what of `piece` is read, what it holds
    bool ok = false;

    ~State()
    {
        if (fd >= 0)
            ::close(fd);
    }
    // The next `size` sealed bytes of the file decrypted into `into`.
    bool decrypt(unsigned char *into, qint64 size)
    {
        int n = 0;
        if (!readAt(fd, into, size, next) || EVP_DecryptUpdate(cipher.ctx, into, &n, into, int(size)) != 1 || n != size)
            return false;
        next += size;
        return true;
    }
    bool fail()
    {
        ok = false;
        return false;
    }
};

SealedFile::Reader::Reader(const QString &folder, const QString &name, const QByteArray &key)
    : m(std::make_unique<State>())
{
    // Each early return leaves ok false, so left() is 0 and finish() false.
    if (!isPlainName(name) || key.size() != KeyBytes || !m->cipher.ctx)
        return;
    const Descriptor dir(openPrivateFolder(folder, false));
    if (dir.get() < 0)
        return;
    const QByteArray fileName = QFile::encodeName(name);
    m->fd = ::openat(dir.get(), fileName.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    struct stat st
    {
    };
    if (m->fd < 0 || !isPrivateFile(m->fd) || ::fstat(m->fd, &st) != 0 || st.st_size > MaxBytes
        || st.st_size < Magic.size() + NonceBytes + TagBytes)
        return;
    QByteArray head(Magic.size() + NonceBytes, Qt::Uninitialized);
    if (!readAt(m->fd, head.data(), head.size(), 0) || !head.startsWith(Magic))
        return;
    const auto *k = reinterpret_cast<const unsigned char *>(key.constData());
    const auto *iv = reinterpret_cast<const unsigned char *>(head.constData() + Magic.size());
    int n = 0;
    if (EVP_DecryptInit_ex(m->cipher.ctx, EVP_aes_256_gcm(), nullptr, k, iv) != 1
        || EVP_DecryptUpdate(m->cipher.ctx, nullptr, &n, reinterpret_cast<const unsigned char *>(fileName.constData()),
                             int(fileName.size()))
               != 1)
        return;
    // A file of 1045 bytes gives next 29 and end 1029, so 1000 plain bytes.
    m->next = head.size();
    m->end = qint64(st.st_size) - TagBytes;
    m->ok = true;
}

SealedFile::Reader::~Reader() = default;

qint64 SealedFile::Reader::left() const { return m->ok ? (m->filled - m->at) + (m->end - m->next) : 0; }

bool SealedFile::Reader::read(void *into, qint64 size)
{
    if (size < 0 || size > left())
        return m->fail();
    auto *out = static_cast<unsigned char *>(into);
    while (size > 0) {
        if (m->at == m->filled) {
            // Reached with `piece` used up, so the order holds; size is at most left(), all of it
            // then still in the file.
            if (size >= PieceBytes) {
                // A large read needs no piece of its own.
                if (!m->decrypt(out, size))
                    return m->fail();
                return true;
            }
            // At least 1: size is above 0 and within left(), and `piece` is used up. For a content
            // of 300 KiB the second piece is 44 KiB.
            const qint64 piece = std::min(PieceBytes, m->end - m->next);
            m->piece.resize(std::size_t(PieceBytes));
            if (!m->decrypt(m->piece.data(), piece))
                return m->fail();
            m->at = 0;
            m->filled = piece;
        }
        const qint64 n = std::min(size, m->filled - m->at);
        std::memcpy(out, m->piece.data() + m->at, std::size_t(n));
        m->at += n;
        out += n;
        size -= n;
    }
    return true;
}

bool SealedFile::Reader::finish()
{
    if (!m->ok || left() != 0)
        return m->fail();
    // Cleared before the tag is checked: the cipher can be finished once, so a second finish()
    // answers false.
    m->ok = false;
    unsigned char tag[TagBytes];
    int n = 0;
    unsigned char rest[16];
    // The tag has to be set before the final step, which compares it with the one computed over
    // name and content.
    return readAt(m->fd, tag, TagBytes, m->end)
           && EVP_CIPHER_CTX_ctrl(m->cipher.ctx, EVP_CTRL_GCM_SET_TAG, TagBytes, tag) == 1
           && EVP_DecryptFinal_ex(m->cipher.ctx, rest, &n) == 1;
}

} // namespace platform::db
