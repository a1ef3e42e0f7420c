#include "platform/db/KeyDerivation.h"

#include "platform/db/DbError.h"

#include <QCryptographicHash>
#include <QHash>

#include <openssl/evp.h>

#include <mutex>

namespace platform::db {

namespace {

struct KeyCache
{
    std::mutex mutex;
    // Keyed by a digest of the password, so that the cache never holds the
    // password itself.
    QHash<QByteArray, QByteArray> hexKeys;
};

KeyCache &cache()
{
    static KeyCache instance;
    return instance;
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
        std::lock_guard lock(c.mutex);
        const auto it = c.hexKeys.constFind(digest);
        if (it != c.hexKeys.constEnd())
            return *it;
    }
    // Derive outside the lock: two threads deriving the same key at once merely
    // do the work twice.
    const QByteArray hex = derive(utf8);
    OPENSSL_cleanse(utf8.data(), size_t(utf8.size()));
    std::lock_guard lock(c.mutex);
    c.hexKeys.insert(digest, hex);
    return hex;
}

QByteArray KeyDerivation::keyLiteral(const QString &password) { return "x'" + hexKey(password) + "'"; }

} // namespace platform::db
