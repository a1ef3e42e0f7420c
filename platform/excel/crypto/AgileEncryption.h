#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>

namespace platform::excel::crypto {

// The agile encryption of an Office Open XML package: a random 256-bit key
// encrypts the package with AES-CBC in 4096-byte segments; the key itself is
// stored encrypted under a key derived from the password (SHA-512, iterated
// spinCount times); an HMAC over the encrypted stream guards its integrity.
namespace AgileEncryption {

constexpr std::uint32_t defaultSpinCount = 100000;
constexpr int segmentSize = 4096;

struct Streams
{
    QByteArray encryptionInfo;   // version 4.4, flags, then the encryption XML
    QByteArray encryptedPackage; // 64-bit package size, then the encrypted segments
};

// Encrypts the package bytes with a fresh random package key, key-data salt,
// verifier and integrity key; the password key encryptor's salt and hash are
// the process's own for the password and spin count (PasswordKeyEncryptor.h),
// derived at the first save or ahead. The password must not be empty
// (CryptoError(MissingPassword)).
Streams encrypt(const QByteArray &package, const QString &password, std::uint32_t spinCount = defaultSpinCount);

// True when an EncryptionInfo stream announces the agile scheme (version 4.4).
bool isAgile(const QByteArray &encryptionInfo);

// The package bytes of the two streams. Throws CryptoError: MissingPassword for
// an empty password, WrongPassword when the verifier does not match,
// IntegrityCheckFailed when the HMAC over the encrypted stream does not match,
// Unsupported for algorithms other than AES-CBC with SHA-1/-256/-384/-512,
// Corrupt for malformed streams.
QByteArray decrypt(const QByteArray &encryptionInfo, const QByteArray &encryptedPackage, const QString &password);

} // namespace AgileEncryption
} // namespace platform::excel::crypto
