#include "platform/db/KeyDerivation.h"

#include "platform/db/DbError.h"
#include "platform/db/HmacSha1.h"
#include "platform/db/KeptKeys.h"
#include "platform/once/OnceEach.h"

#include <QCryptographicHash>

// The SHA-1 functions of the library's low-level interface: deprecated in
// favour of its general digest interface, whose per-call copies are what
// this file avoids.
#ifndef OPENSSL_SUPPRESS_DEPRECATED
#define OPENSSL_SUPPRESS_DEPRECATED
#endif
#include <openssl/crypto.h>
#include <openssl/sha.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include <sched.h>
#include <sys/resource.h>
#include <unistd.h>

namespace platform::db {

namespace {

// The keys by a digest of the password, so that the cache never holds the
// password itself.
using KeyCache = platform::once::OnceEach<QByteArray>;

KeyCache &cache()
{
    static KeyCache instance;
    return instance;
}

// The keys derived by this process (not those found kept).
std::atomic<int> derivedKeys{0};

// The user's kept keys, when the program keeps them (keepKeysIn).
struct Kept
{
    std::mutex mutex;
    std::shared_ptr<KeptKeys> keys;
};

Kept &kept()
{
    static Kept instance;
    return instance;
}

std::shared_ptr<KeptKeys> keptKeys()
{
    Kept &k = kept();
    std::lock_guard lock(k.mutex);
    return k.keys;
}

// The background runs of deriveAhead. Built after the key cache, so it goes
// first at the process's end: its destructor stops the runs after the key
// each is deriving and waits for them, while the cache still exists.
struct AheadRuns
{
    std::mutex mutex;
    std::vector<std::thread> runs;
    std::atomic<bool> stopping{false};

    ~AheadRuns()
    {
        stopping = true;
        std::lock_guard lock(mutex);
        for (std::thread &run : runs) {
            if (run.joinable())
                run.join();
        }
    }
};

AheadRuns &aheadRuns()
{
    static AheadRuns instance;
    return instance;
}

// The processors this process may run on: its affinity, so that a process
// confined to two cores of a larger machine (taskset, a container's or a
// session's CPU set) counts two, not the machine's.
unsigned usableProcessors()
{
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) == 0)
        return unsigned(std::max(1, CPU_COUNT(&set)));
    return std::max(1u, std::thread::hardware_concurrency());
}

// How much lower than the program the keys ahead run (nice levels). The
// user-interface thread wins its processor whenever it has work, so the
// derivation takes only the time it leaves; a screen that needs a key not
// yet derived waits, and while it waits the derivation has the processors.
constexpr int AheadNiceness = 10;

// Lowers the priority of the calling thread (on Linux each thread has a nice
// value of its own, and the threads it starts inherit it).
void runAtLowerPriority()
{
    const auto self = id_t(::gettid());
    errno = 0;
    const int current = ::getpriority(PRIO_PROCESS, self);
    if (current == -1 && errno != 0)
        return;
    ::setpriority(PRIO_PROCESS, self, std::min(current + AheadNiceness, 19));
}

// At most this many keys are derived at once ahead, and never more than the
// processors the process may use can take with every block of a key on a thread of its
// own (see derive): the keys of an installation (a dozen passwords) in about
// the time of three, the first of the list (those a screen waits for) first,
// each at the speed of a key derived alone.
constexpr unsigned AheadThreads = 8;
constexpr unsigned BlocksOfAKey = (KeyDerivation::KeyBytes + SHA_DIGEST_LENGTH - 1) / SHA_DIGEST_LENGTH;

void deriveAll(const QStringList &passwords, const std::atomic<bool> &stopping)
{
    const unsigned cores = usableProcessors();
    const unsigned threads = std::min(
        {AheadThreads, std::max(1u, cores / BlocksOfAKey), unsigned(std::max<qsizetype>(1, passwords.size()))});
    std::atomic<qsizetype> next{0};
    const auto work = [&] {
        for (qsizetype i = next++; i < passwords.size() && !stopping; i = next++) {
            if (passwords[i].isEmpty())
                continue;
            try {
                KeyDerivation::hexKey(passwords[i]);
            } catch (...) {
                // Reported when the key is used.
            }
        }
    };
    std::vector<std::thread> helpers;
    for (unsigned t = 1; t < threads; ++t)
        helpers.emplace_back(work);
    work();
    for (std::thread &helper : helpers)
        helper.join();
}

// A block of SHA-1 input that holds one digest as the whole rest of a message
// after a pad's block: the digest, the 0x80 that ends the message, zeros and
// the message's length in bits (64 + 20 bytes = 672, big-endian) in the last
// eight bytes. Hashing it is one compression: what the iterations of PBKDF2
// cost, and all they cost.
struct DigestBlock
{
    unsigned char bytes[SHA_CBLOCK] = {};

    DigestBlock()
    {
        constexpr unsigned bits = (SHA_CBLOCK + SHA_DIGEST_LENGTH) * 8;
        bytes[SHA_DIGEST_LENGTH] = 0x80;
        bytes[SHA_CBLOCK - 2] = static_cast<unsigned char>(bits >> 8);
        bytes[SHA_CBLOCK - 1] = static_cast<unsigned char>(bits & 0xff);
    }
    ~DigestBlock() { OPENSSL_cleanse(bytes, sizeof bytes); }
    DigestBlock(const DigestBlock &) = delete;
    DigestBlock &operator=(const DigestBlock &) = delete;

    // The digest of the chaining values of `c`, as SHA1_Final writes it.
    void setDigest(const SHA_CTX &c)
    {
        const SHA_LONG words[5] = {c.h0, c.h1, c.h2, c.h3, c.h4};
        for (int w = 0; w < 5; ++w) {
            bytes[4 * w] = static_cast<unsigned char>(words[w] >> 24);
            bytes[4 * w + 1] = static_cast<unsigned char>(words[w] >> 16);
            bytes[4 * w + 2] = static_cast<unsigned char>(words[w] >> 8);
            bytes[4 * w + 3] = static_cast<unsigned char>(words[w]);
        }
    }
};

// Block `index` (from 1) of PBKDF2 (RFC 8018): the XOR of the iterations of
// HMAC-SHA1 over the salt and the block's number. The first iteration hashes
// the salt; each later one the digest of the one before, a message of one
// digest after each pad's block: one compression for the inner hash and one
// for the outer, each straight on the chaining values, the digest passed from
// one to the next in the blocks themselves.
void deriveBlock(const HmacSha1 &hmac, int index, unsigned char t[HmacSha1::Size])
{
    QByteArray first = KeyDerivation::salt() + QByteArray(4, '\0');
    first[first.size() - 4] = char((index >> 24) & 0xff);
    first[first.size() - 3] = char((index >> 16) & 0xff);
    first[first.size() - 2] = char((index >> 8) & 0xff);
    first[first.size() - 1] = char(index & 0xff);
    DigestBlock inner;
    DigestBlock outer;
    hmac.mac(reinterpret_cast<const unsigned char *>(first.constData()), size_t(first.size()), inner.bytes);
    std::memcpy(t, inner.bytes, HmacSha1::Size);
    SHA_CTX c{};
    // The XOR of the later iterations, as chaining values.
    SHA_LONG x[5] = {};
    for (int i = 1; i < KeyDerivation::Iterations; ++i) {
        hmac.startInner(c);
        SHA1_Transform(&c, inner.bytes);
        outer.setDigest(c);
        hmac.startOuter(c);
        SHA1_Transform(&c, outer.bytes);
        inner.setDigest(c);
        x[0] ^= c.h0;
        x[1] ^= c.h1;
        x[2] ^= c.h2;
        x[3] ^= c.h3;
        x[4] ^= c.h4;
    }
    for (int w = 0; w < 5; ++w) {
        t[4 * w] ^= static_cast<unsigned char>(x[w] >> 24);
        t[4 * w + 1] ^= static_cast<unsigned char>(x[w] >> 16);
        t[4 * w + 2] ^= static_cast<unsigned char>(x[w] >> 8);
        t[4 * w + 3] ^= static_cast<unsigned char>(x[w]);
    }
    OPENSSL_cleanse(&c, sizeof c);
    OPENSSL_cleanse(x, sizeof x);
}

// PBKDF2 with HMAC-SHA1 of the password over the salt. The blocks of the key
// do not depend on each other: all but the first are derived on threads of
// their own, so that a key takes the time of one block.
QByteArray derive(const QByteArray &password)
{
    const HmacSha1 hmac(reinterpret_cast<const unsigned char *>(password.constData()), std::size_t(password.size()));
    constexpr int blocks = int(BlocksOfAKey);
    unsigned char t[blocks][HmacSha1::Size];
    std::vector<std::thread> others;
    for (int b = 1; b < blocks; ++b)
        others.emplace_back([&hmac, &t, b] { deriveBlock(hmac, b + 1, t[b]); });
    deriveBlock(hmac, 1, t[0]);
    for (std::thread &other : others)
        other.join();
    unsigned char out[KeyDerivation::KeyBytes];
    for (int b = 0, done = 0; b < blocks; ++b) {
        const int take = std::min(HmacSha1::Size, KeyDerivation::KeyBytes - done);
        std::memcpy(out + done, t[b], size_t(take));
        done += take;
    }
    QByteArray hex = QByteArray(reinterpret_cast<const char *>(out), sizeof out).toHex();
    OPENSSL_cleanse(out, sizeof out);
    OPENSSL_cleanse(t, sizeof t);
    return hex;
}

} // namespace

const QByteArray &KeyDerivation::salt()
{
    static const QByteArray value("Plenora2012 database key salt v1");
    return value;
}

QByteArray KeyDerivation::hexKey(const QString &password)
{
    if (password.isEmpty())
        throw DbError(DbError::Code::InvalidParameter, QStringLiteral("an empty password has no key"));
    QByteArray utf8 = password.toUtf8();
    // The password's bytes are wiped however the look-up ends.
    struct Wiped
    {
        QByteArray &bytes;
        ~Wiped() { OPENSSL_cleanse(bytes.data(), size_t(bytes.size())); }
    } wiped{utf8};
    const QByteArray digest = QCryptographicHash::hash(utf8, QCryptographicHash::Sha256);
    return cache().get(digest, [&] {
        const std::shared_ptr<KeptKeys> keys = keptKeys();
        QByteArray name;
        if (keys) {
            name = keptName(password);
            if (std::optional<QByteArray> key = keys->find(name))
                return *std::move(key);
        }
        QByteArray key = derive(utf8);
        ++derivedKeys;
        if (keys)
            keys->keep(name, key);
        return key;
    });
}

void KeyDerivation::keepKeysIn(const QString &folder)
{
    Kept &k = kept();
    std::lock_guard lock(k.mutex);
    k.keys = folder.isEmpty() ? nullptr : std::make_shared<KeptKeys>(folder);
}

QByteArray KeyDerivation::keptName(const QString &password)
{
    // Each part ends in a zero byte, so no two sets of inputs give one text.
    QByteArray inputs = QByteArrayLiteral("database key");
    inputs += '\0' + salt() + '\0' + QByteArray::number(Iterations) + '\0' + QByteArray::number(KeyBytes) + '\0'
              + password.toUtf8();
    const QByteArray name = QCryptographicHash::hash(inputs, QCryptographicHash::Sha256).toHex();
    OPENSSL_cleanse(inputs.data(), size_t(inputs.size()));
    return name;
}

void KeyDerivation::deriveAhead(const QStringList &passwords, std::function<QStringList()> more,
                                std::function<void()> then, AheadPriority priority)
{
    cache();
    kept();
    salt();
    // A run may still use the crypto library when the program ends with
    // exit() (the workbook passwords' rounds draw random bytes), and the
    // library frees itself at exit from a handler of its own, which would run
    // before the runs are waited for had a run set the library up. Set up
    // here, before the runs' wait, the library keeps what it has to the
    // process's end; set up earlier, its handler runs after the wait.
    OPENSSL_init_crypto(OPENSSL_INIT_NO_ATEXIT, nullptr);
    AheadRuns &runs = aheadRuns();
    std::lock_guard lock(runs.mutex);
    if (runs.stopping)
        return;
    runs.runs.emplace_back(
        [passwords, more = std::move(more), then = std::move(then), priority, &stopping = runs.stopping] {
            if (priority == AheadPriority::Lower)
                runAtLowerPriority();
            deriveAll(passwords, stopping);
            if (more && !stopping) {
                QStringList further;
                try {
                    further = more();
                } catch (...) {
                    // A key that could not be found ahead is derived when it is used.
                }
                deriveAll(further, stopping);
            }
            if (then && !stopping) {
                try {
                    then();
                } catch (...) {
                    // Its work is done, or its failure met, where it is used.
                }
            }
        });
}

int KeyDerivation::derivations() { return derivedKeys; }

QByteArray KeyDerivation::keyLiteral(const QString &password) { return "x'" + hexKey(password) + "'"; }

} // namespace platform::db
