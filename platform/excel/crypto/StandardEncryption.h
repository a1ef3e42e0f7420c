#pragma once

#include <QByteArray>
#include <QString>

namespace platform::excel::crypto {

// The older "standard" encryption that other programs still write: a binary
// EncryptionInfo (version 2.2, 3.2 or 4.2), a key from SHA-1 iterated 50 000
// times, AES-128 (or -192, -256) in ECB mode over the whole package. Read only.
namespace StandardEncryption {

// True when an EncryptionInfo stream announces the standard scheme.
bool isStandard(const QByteArray &encryptionInfo);

// The package bytes of the two streams. Throws CryptoError: MissingPassword,
// WrongPassword (verifier mismatch), Unsupported (RC4 or another algorithm),
// Corrupt (malformed streams).
QByteArray decrypt(const QByteArray &encryptionInfo, const QByteArray &encryptedPackage, const QString &password);

} // namespace StandardEncryption
} // namespace platform::excel::crypto
