/*
 * Opens packages encrypted with the older standard scheme, AES in ECB mode under a key made from a
 * SHA-1 password hash. decrypt checks the algorithms and sizes stated in EncryptionInfo before the
 * costly key derivation, proves the key on the stored verifier, and only then decrypts the package
 * with that same key. Nothing is kept between calls.
 */
#include "platform/excel/crypto/StandardEncryption.h"

#include "platform/excel/crypto/ByteWriter.h"
#include "platform/excel/crypto/CryptoError.h"
#include "platform/excel/crypto/Primitives.h"

namespace platform::excel::crypto::StandardEncryption {

namespace {

using Code = CryptoError::Code;
using primitives::HashAlgorithm;

// decrypt reads no count from the file, so this value is part of the format: with another one the
// derived key would not match.
constexpr std::uint32_t spinCount = 50000;
constexpr std::uint32_t flagCryptoApi = 0x04;
constexpr std::uint32_t flagAes = 0x20;
constexpr std::uint32_t algAes128 = 0x660E;
constexpr std::uint32_t algAes192 = 0x660F;
constexpr std::uint32_t algAes256 = 0x6610;
constexpr std::uint32_t algSha1 = 0x8004;

// The key from the password: the iterated hash with block number 0, stretched
// through the two 64-byte pads and cut to the key size.
QByteArray deriveKey(const QByteArray &salt, const QString &password, int keyBytes)
{
    const QByteArray h = primitives::iteratedPasswordHash(HashAlgorithm::Sha1, salt, password, spinCount);
    const QByteArray final = primitives::hash(HashAlgorithm::Sha1, {h, QByteArray(4, '\0')});
    QByteArray pad1(64, '\x36');
    QByteArray pad2(64, '\x5c');
    // The hash has 20 bytes, so only the first 20 of each pad change; the other 44 keep their fill
    // value.
    for (int i = 0; i < final.size(); ++i) {
        pad1[i] = static_cast<char>(pad1[i] ^ final[i]);
        pad2[i] = static_cast<char>(pad2[i] ^ final[i]);
    }
    // Two SHA-1 hashes make 40 bytes, enough for the longest key of 32. A 16-byte key comes from
    // the first hash alone, and a 24-byte key takes 4 bytes of the second.
    const QByteArray x = primitives::hash(HashAlgorithm::Sha1, {pad1}) + primitives::hash(HashAlgorithm::Sha1, {pad2});
    return x.left(keyBytes);
}

} // namespace

bool isStandard(const QByteArray &encryptionInfo)
{
    if (encryptionInfo.size() < 4)
        return false;
    const auto major = static_cast<unsigned char>(encryptionInfo[0]);
    const auto minor = static_cast<unsigned char>(encryptionInfo[2]);
    // Major and minor are little-endian 16-bit numbers, so 04 00 02 00 is version 4.2. The high
    // bytes must be 0, or 0x0104 would pass for 4.
    return encryptionInfo[1] == 0 && encryptionInfo[3] == 0 && minor == 2 && (major == 2 || major == 3 || major == 4);
}

QByteArray decrypt(const QByteArray &encryptionInfo, const QByteArray &encryptedPackage, const QString &password)
{
    if (password.isEmpty())
        throw CryptoError(Code::MissingPassword, QStringLiteral("the workbook is encrypted"));
    if (!isStandard(encryptionInfo))
        throw CryptoError(Code::Unsupported, QStringLiteral("EncryptionInfo is not version 2.2, 3.2 or 4.2"));

    ByteReader info(encryptionInfo, "EncryptionInfo");
    info.seek(4);
    const std::uint32_t flags = info.u32();
    if (!(flags & flagCryptoApi) || !(flags & flagAes))
        throw CryptoError(Code::Unsupported, QStringLiteral("standard encryption without AES"));
    const std::uint32_t headerSize = info.u32();
    const qsizetype headerStart = info.position();
    info.u32(); // header flags, repeated
    info.u32(); // size extra
    const std::uint32_t algorithm = info.u32();
    const std::uint32_t hashAlgorithm = info.u32();
    const std::uint32_t keyBits = info.u32();
    // An identifier of 0 names no algorithm and is accepted, as the derivation uses SHA-1 in
    // either case.
    if (hashAlgorithm != algSha1 && hashAlgorithm != 0)
        throw CryptoError(Code::Unsupported, QStringLiteral("hash algorithm 0x%1").arg(hashAlgorithm, 0, 16));
    int keyBytes = 0;
    // A cipher identifier of 0 is taken as AES-128 only when the key size says 128 bits; 0 with
    // 256 bits ends as Unsupported.
    if (algorithm == algAes128 || (algorithm == 0 && keyBits == 128))
        keyBytes = 16;
    else if (algorithm == algAes192)
        keyBytes = 24;
    else if (algorithm == algAes256)
        keyBytes = 32;
    else
        throw CryptoError(Code::Unsupported, QStringLiteral("cipher 0x%1").arg(algorithm, 0, 16));
    if (keyBits != static_cast<std::uint32_t>(keyBytes * 8))
        throw CryptoError(Code::Corrupt, QStringLiteral("key size %1 does not match the cipher").arg(keyBits));

    // The jump is measured from the start of the header by its stated size, so whatever follows
    // the key size in the header is skipped.
    info.seek(headerStart + static_cast<qsizetype>(headerSize));
    const std::uint32_t saltSize = info.u32();
    if (saltSize != 16)
        throw CryptoError(Code::Corrupt, QStringLiteral("salt of %1 bytes").arg(saltSize));
    const QByteArray salt = info.bytes(16);
    const QByteArray encryptedVerifier = info.bytes(16);
    const std::uint32_t verifierHashSize = info.u32();
    if (verifierHashSize != 20)
        throw CryptoError(Code::Corrupt, QStringLiteral("verifier hash of %1 bytes").arg(verifierHashSize));
    // The 20-byte hash is stored in two AES blocks, 32 bytes, so the last 12 are dropped after
    // decryption.
    const QByteArray encryptedVerifierHash = info.bytes(32);

    const QByteArray key = deriveKey(salt, password, keyBytes);
    const QByteArray verifier = primitives::aesEcbDecrypt(key, encryptedVerifier);
    const QByteArray verifierHash = primitives::aesEcbDecrypt(key, encryptedVerifierHash).left(20);
    // A wrong password still yields a key, and unpadded ECB would decrypt the package to garbage
    // without an error. This comparison is what detects it.
    if (!primitives::equalConstantTime(primitives::hash(HashAlgorithm::Sha1, {verifier}), verifierHash))
        throw CryptoError(Code::WrongPassword, QStringLiteral("the password does not open the workbook"));

    ByteReader package(encryptedPackage, "EncryptedPackage");
    const std::uint64_t size = package.u64();
    // Bytes after the last whole block are ignored: with 100 bytes after the size field, 96 can be
    // decrypted, and a stated size above 96 is refused.
    const qsizetype whole = package.remaining() - package.remaining() % 16;
    if (size > static_cast<std::uint64_t>(whole))
        throw CryptoError(Code::Corrupt, QStringLiteral("EncryptedPackage is shorter than its stated size"));
    QByteArray plain = primitives::aesEcbDecrypt(key, QByteArrayView(encryptedPackage).sliced(8, whole));
    // The ciphertext is rounded up to whole blocks, so a package of 100 bytes decrypts to at least
    // 112 and is cut back here. The check above keeps the size within the decrypted data.
    plain.truncate(static_cast<qsizetype>(size));
    return plain;
}

} // namespace platform::excel::crypto::StandardEncryption
