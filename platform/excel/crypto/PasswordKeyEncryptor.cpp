/*
 * Keeps one process-wide cache of salts and password hashes that all functions here share.
 * forPassword fills it by derivation, adopt offers it a ready-made key, and knownHash only looks
 * and never derives.
 */
#include "platform/excel/crypto/PasswordKeyEncryptor.h"

#include "platform/excel/crypto/CryptoError.h"
#include "platform/excel/crypto/Primitives.h"
#include "platform/once/OnceEach.h"

#include <QCryptographicHash>

namespace platform::excel::crypto::PasswordKeyEncryptor {

namespace {

constexpr int saltSize = 16;

// Keyed by a digest of the password and the spin count. Never destroyed: a
// derivation ahead may still be running on its own thread while the process
// ends.
platform::once::OnceEach<Key> &cache()
{
    static auto *instance = new platform::once::OnceEach<Key>;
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
    return cache().get(entryOf(password, spinCount), [&] {
        Key key;
        // The salt is drawn first because the hash is computed over it; the two are only usable as
        // a pair.
        key.salt = primitives::randomBytes(saltSize);
        key.hash = primitives::iteratedPasswordHash(primitives::HashAlgorithm::Sha512, key.salt, password, spinCount);
        return key;
    });
}

QByteArray knownHash(const QString &password, std::uint32_t spinCount, const QByteArray &salt)
{
    if (password.isEmpty() || salt.isEmpty())
        return QByteArray();
    const std::optional<Key> key = cache().find(entryOf(password, spinCount));
    // The salt has to match because a file saved elsewhere with the same password carries another
    // salt, and the cached hash would then give wrong keys.
    return key && key->salt == salt ? key->hash : QByteArray();
}

bool adopt(const QString &password, std::uint32_t spinCount, const Key &key)
{
    // A salt of another length than forPassword draws, or a missing hash, is refused before it
    // reaches the cache.
    if (password.isEmpty() || key.salt.size() != saltSize || key.hash.isEmpty())
        return false;
    return cache().offer(entryOf(password, spinCount), key);
}

int derivations() { return cache().derivations(); }

} // namespace platform::excel::crypto::PasswordKeyEncryptor
