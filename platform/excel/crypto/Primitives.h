#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <cstdint>
#include <initializer_list>

// Thin wrappers over the OpenSSL primitives that the two encryption schemes need.
// Every failure of the library throws CryptoError (Code::Corrupt for bad sizes).
namespace platform::excel::crypto::primitives {

enum class HashAlgorithm { Sha1, Sha256, Sha384, Sha512 };

// The algorithm for a name as the encryption XML writes it ("SHA512", "SHA-1" …);
// throws CryptoError(Unsupported) for any other name.
HashAlgorithm hashAlgorithmByName(const QString &name);
QString hashAlgorithmName(HashAlgorithm algorithm);
int hashSize(HashAlgorithm algorithm);

// Cryptographically strong random bytes.
QByteArray randomBytes(int count);

// Hash of the concatenation of the parts.
QByteArray hash(HashAlgorithm algorithm, std::initializer_list<QByteArrayView> parts);

// The most rounds a password hash read from a file may ask for: five times the
// 100,000 this program and the spreadsheet programs write. A file asking for more is
// refused rather than computed (ten million rounds cost seconds of waiting for one
// wrong password, and the format allows that many).
constexpr std::uint32_t kMaxSpinCount = 500'000;

// The iterated password hash both schemes start from: H0 = H(salt + password in
// UTF-16LE), then spinCount rounds of Hn = H(round number as 32-bit LE + Hn-1).
QByteArray iteratedPasswordHash(HashAlgorithm algorithm, QByteArrayView salt, const QString &password,
                                std::uint32_t spinCount);
// The same with the round number after the previous hash, as sheet and workbook
// protection records compute it: Hn = H(Hn-1 + round number as 32-bit LE).
QByteArray protectionPasswordHash(HashAlgorithm algorithm, QByteArrayView salt, const QString &password,
                                  std::uint32_t spinCount);

// AES in CBC mode without padding; data must be a whole number of 16-byte blocks,
// the key 16, 24 or 32 bytes, the IV 16 bytes.
QByteArray aesCbcEncrypt(QByteArrayView key, QByteArrayView iv, QByteArrayView data);
QByteArray aesCbcDecrypt(QByteArrayView key, QByteArrayView iv, QByteArrayView data);
// AES in ECB mode without padding (the older standard scheme).
QByteArray aesEcbDecrypt(QByteArrayView key, QByteArrayView data);

QByteArray hmac(HashAlgorithm algorithm, QByteArrayView key, QByteArrayView data);

// Constant-time comparison of two byte strings of equal length (false otherwise).
bool equalConstantTime(QByteArrayView a, QByteArrayView b);

// The bytes cut or padded with 0x36 to the length, as the schemes size keys and IVs.
QByteArray fitTo(QByteArray bytes, int length);

// UTF-16LE bytes of a text, without terminator.
QByteArray utf16le(const QString &text);

} // namespace platform::excel::crypto::primitives
