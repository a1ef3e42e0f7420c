#include "platform/db/KeyDerivation.h"

#include "platform/db/DbError.h"

#include <QCryptographicHash>
#include <QHash>
#include <QSet>

#include <openssl/evp.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace platform::db {

namespace {

struct KeyCache
{
    std::mutex mutex;
    // Keyed by a digest of the password, so that the cache never holds the
    // password itself.
    QHash<QByteArray, QByteArray> hexKeys;
    // Digests of the keys some thread is deriving right now; `done` wakes the
    // threads waiting for one of them.
    QSet<QByteArray> deriving;
    std::condition_variable done;
    std::atomic<int> derivations{0};
};

KeyCache &cache()
{
    static KeyCache instance;
    return instance;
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

// At most this many keys are derived at once ahead: enough to have the keys
// of an installation (a dozen passwords) in about the time of three, without
// taking every processor of a small machine.
constexpr unsigned AheadThreads = 4;

void deriveAll(const QStringList &passwords, const std::atomic<bool> &stopping)
{
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    const unsigned threads = std::min({AheadThreads, cores, unsigned(std::max<qsizetype>(1, passwords.size()))});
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

QByteArray derive(const QByteArray &password)
{
    const QByteArray &s = KeyDerivation::salt();
    unsigned char out[KeyDerivation::KeyBytes];
    const int ok = PKCS5_PBKDF2_HMAC(password.constData(), int(password.size()),
                                     reinterpret_cast<const unsigned char *>(s.constData()), int(s.size()),
                                     KeyDerivation::Iterations, EVP_sha1(), int(sizeof out), out);
    if (ok != 1)
        throw DbError(DbError::Code::InvalidParameter, QStringLiteral("key derivation failed"));
    QByteArray hex = QByteArray(reinterpret_cast<const char *>(out), sizeof out).toHex();
    OPENSSL_cleanse(out, sizeof out);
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
    const QByteArray digest = QCryptographicHash::hash(utf8, QCryptographicHash::Sha256);
    KeyCache &c = cache();
    {
        std::unique_lock lock(c.mutex);
        for (;;) {
            const auto it = c.hexKeys.constFind(digest);
            if (it != c.hexKeys.constEnd()) {
                OPENSSL_cleanse(utf8.data(), size_t(utf8.size()));
                return *it;
            }
            if (!c.deriving.contains(digest))
                break;
            c.done.wait(lock);
        }
        c.deriving.insert(digest);
    }
    // Derive outside the lock, so that other keys are derived meanwhile.
    QByteArray hex;
    try {
        hex = derive(utf8);
    } catch (...) {
        OPENSSL_cleanse(utf8.data(), size_t(utf8.size()));
        std::lock_guard lock(c.mutex);
        c.deriving.remove(digest);
        c.done.notify_all();
        throw;
    }
    OPENSSL_cleanse(utf8.data(), size_t(utf8.size()));
    ++c.derivations;
    std::lock_guard lock(c.mutex);
    c.hexKeys.insert(digest, hex);
    c.deriving.remove(digest);
    c.done.notify_all();
    return hex;
}

void KeyDerivation::deriveAhead(const QStringList &passwords, std::function<QStringList()> more)
{
    cache();
    salt();
    AheadRuns &runs = aheadRuns();
    std::lock_guard lock(runs.mutex);
    if (runs.stopping)
        return;
    runs.runs.emplace_back([passwords, more = std::move(more), &stopping = runs.stopping] {
        deriveAll(passwords, stopping);
        if (!more || stopping)
            return;
        QStringList further;
        try {
            further = more();
        } catch (...) {
            // A key that could not be found ahead is derived when it is used.
            return;
        }
        deriveAll(further, stopping);
    });
}

int KeyDerivation::derivations() { return cache().derivations; }

QByteArray KeyDerivation::keyLiteral(const QString &password) { return "x'" + hexKey(password) + "'"; }

} // namespace platform::db
