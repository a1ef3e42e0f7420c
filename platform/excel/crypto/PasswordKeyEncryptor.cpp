#include "platform/excel/crypto/PasswordKeyEncryptor.h"

#include "platform/excel/crypto/CryptoError.h"
#include "platform/excel/crypto/Primitives.h"

#include <QCryptographicHash>
#include <QHash>
#include <QSet>

#include <atomic>
#include <condition_variable>
#include <mutex>

namespace platform::excel::crypto::PasswordKeyEncryptor {

namespace {

constexpr int saltSize = 16;

struct Cache
{
    std::mutex mutex;
    // Keyed by a digest of the password and the spin count.
    QHash<QByteArray, Key> keys;
    // The entries some thread is deriving right now; `done` wakes the threads
    // waiting for one of them.
    QSet<QByteArray> deriving;
    std::condition_variable done;
    std::atomic<int> derivations{0};
};

// Never destroyed: a derivation ahead may still be running on its own thread
// while the process ends.
Cache &cache()
{
    static Cache *instance = new Cache;
    return *instance;
}

QByteArray entryOf(const QString &password, std::uint32_t spinCount)
{
    QCryptographicHash h(QCryptographicHash::Sha256);
    h.addData(password.toUtf8());
    h.addData(QByteArray::number(spinCount));
    return h.result();
}

} // namespace

Key forPassword(const QString &password, std::uint32_t spinCount)
{
    if (password.isEmpty())
        throw CryptoError(CryptoError::Code::MissingPassword, QStringLiteral("saving an encrypted workbook"));
    const QByteArray entry = entryOf(password, spinCount);
    Cache &c = cache();
    {
        std::unique_lock lock(c.mutex);
        for (;;) {
            const auto it = c.keys.constFind(entry);
            if (it != c.keys.constEnd())
                return *it;
            if (!c.deriving.contains(entry))
                break;
            c.done.wait(lock);
        }
        c.deriving.insert(entry);
    }
    // Derived outside the lock, so that other passwords are served meanwhile.
    Key key;
    try {
        key.salt = primitives::randomBytes(saltSize);
        key.hash = primitives::iteratedPasswordHash(primitives::HashAlgorithm::Sha512, key.salt, password, spinCount);
    } catch (...) {
        std::lock_guard lock(c.mutex);
        c.deriving.remove(entry);
        c.done.notify_all();
        throw;
    }
    ++c.derivations;
    std::lock_guard lock(c.mutex);
    c.keys.insert(entry, key);
    c.deriving.remove(entry);
    c.done.notify_all();
    return key;
}

int derivations() { return cache().derivations; }

} // namespace platform::excel::crypto::PasswordKeyEncryptor
