/*
 * Wraps OpenSSL's digests, HMAC, AES and random source in functions that take and return Qt byte
 * arrays. Both password hashes run through one routine that differs only in where the round number
 * stands, with a shortcut for SHA-512. The AES functions choose a cipher by key length and share
 * one routine for both directions. Fetched algorithms stay in function-local statics; apart from
 * those, calls work on their own contexts and buffers, so their order does not matter.
 */
#include "platform/excel/crypto/Primitives.h"

#include "platform/excel/crypto/CryptoError.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <cstring>
#include <memory>

namespace platform::excel::crypto::primitives {

namespace {

using Code = CryptoError::Code;

// Algorithms are fetched from the provider once per process: an implicit fetch
// at every initialisation costs more than hashing a short block, and the key
// derivation initialises a digest a hundred thousand times.
const EVP_MD *digest(HashAlgorithm algorithm)
{
    // Function-local statics are initialised once even when several threads arrive together. The
    // first call fetches all four digests, whichever one it asks for, and they are never freed, so
    // the returned pointer stays valid until the process ends.
    static EVP_MD *const sha1 = EVP_MD_fetch(nullptr, "SHA1", nullptr);
    static EVP_MD *const sha256 = EVP_MD_fetch(nullptr, "SHA256", nullptr);
    static EVP_MD *const sha384 = EVP_MD_fetch(nullptr, "SHA384", nullptr);
    static EVP_MD *const sha512 = EVP_MD_fetch(nullptr, "SHA512", nullptr);
    switch (algorithm) {
    case HashAlgorithm::Sha1: return sha1;
    case HashAlgorithm::Sha256: return sha256;
    case HashAlgorithm::Sha384: return sha384;
    case HashAlgorithm::Sha512: return sha512;
    }
    // Reached only by a value outside the four enumerators.
    return sha512;
}

// The deleters let unique_ptr release an OpenSSL context on every way out, including when fail()
// throws halfway through.
struct MdCtxFree
{
    void operator()(EVP_MD_CTX *c) const { EVP_MD_CTX_free(c); }
};
struct CipherCtxFree
{
    void operator()(EVP_CIPHER_CTX *c) const { EVP_CIPHER_CTX_free(c); }
};
using MdCtx = std::unique_ptr<EVP_MD_CTX, MdCtxFree>;
using CipherCtx = std::unique_ptr<EVP_CIPHER_CTX, CipherCtxFree>;

[[noreturn]] void fail(const char *what) { throw CryptoError(Code::Corrupt, QString::fromLatin1(what)); }

// Picks the cipher by the key's length in bytes, so a 256-bit key is 32 here. This is the check on
// key length: the cipher initialisation later gets a bare pointer and reads as many bytes as the
// chosen cipher needs.
const EVP_CIPHER *aes(bool cbc, qsizetype keyLength)
{
    static EVP_CIPHER *const cbc128 = EVP_CIPHER_fetch(nullptr, "AES-128-CBC", nullptr);
    static EVP_CIPHER *const cbc192 = EVP_CIPHER_fetch(nullptr, "AES-192-CBC", nullptr);
    static EVP_CIPHER *const cbc256 = EVP_CIPHER_fetch(nullptr, "AES-256-CBC", nullptr);
    static EVP_CIPHER *const ecb128 = EVP_CIPHER_fetch(nullptr, "AES-128-ECB", nullptr);
    static EVP_CIPHER *const ecb192 = EVP_CIPHER_fetch(nullptr, "AES-192-ECB", nullptr);
    static EVP_CIPHER *const ecb256 = EVP_CIPHER_fetch(nullptr, "AES-256-ECB", nullptr);
    switch (keyLength) {
    case 16: return cbc ? cbc128 : ecb128;
    case 24: return cbc ? cbc192 : ecb192;
    case 32: return cbc ? cbc256 : ecb256;
    default: throw CryptoError(Code::Unsupported, QStringLiteral("AES key of %1 bytes").arg(keyLength));
    }
}

QByteArray runCipher(const EVP_CIPHER *cipher, bool encrypt, QByteArrayView key, QByteArrayView iv, QByteArrayView data)
{
    // With padding off, OpenSSL cannot finish a partial block, so such data is refused before a
    // context exists.
    if (data.size() % 16 != 0)
        fail("cipher data is not a whole number of blocks");
    // ECB reports an IV length of 0 and skips this test. For CBC the IV is passed on without its
    // size, so a shorter one would be read past its end.
    if (EVP_CIPHER_get_iv_length(cipher) > 0 && iv.size() != 16)
        fail("cipher IV is not 16 bytes");
    CipherCtx ctx(EVP_CIPHER_CTX_new());
    if (!ctx)
        fail("cipher context");
    const auto *k = reinterpret_cast<const unsigned char *>(key.data());
    const auto *v = iv.isEmpty() ? nullptr : reinterpret_cast<const unsigned char *>(iv.data());
    if (EVP_CipherInit_ex2(ctx.get(), cipher, k, v, encrypt ? 1 : 0, nullptr) != 1)
        fail("cipher init");
    // Padding is on by default and would make 48 bytes out of 32 when encrypting, more than `out`
    // holds; when decrypting it would strip or reject the last block. The call follows the
    // initialisation because the setting applies to a context already set up with its cipher.
    EVP_CIPHER_CTX_set_padding(ctx.get(), 0);
    QByteArray out(data.size(), Qt::Uninitialized);
    int written = 0;
    if (data.size() > 0
        && EVP_CipherUpdate(ctx.get(), reinterpret_cast<unsigned char *>(out.data()), &written,
                            reinterpret_cast<const unsigned char *>(data.data()), static_cast<int>(data.size()))
               != 1)
        fail("cipher update");
    int tail = 0;
    // With whole blocks and no padding nothing is left to write here: `tail` stays 0 and `out` is
    // already full. The call only reports a late error.
    if (EVP_CipherFinal_ex(ctx.get(), reinterpret_cast<unsigned char *>(out.data()) + written, &tail) != 1)
        fail("cipher final");
    return out;
}

} // namespace

HashAlgorithm hashAlgorithmByName(const QString &name)
{
    // Case and hyphens are ignored, so "sha-512" and "SHA512" both match; the error below quotes
    // the name as it was given.
    const QString n = name.toUpper().remove(QLatin1Char('-'));
    if (n == QLatin1String("SHA1"))
        return HashAlgorithm::Sha1;
    if (n == QLatin1String("SHA256"))
        return HashAlgorithm::Sha256;
    if (n == QLatin1String("SHA384"))
        return HashAlgorithm::Sha384;
    if (n == QLatin1String("SHA512"))
        return HashAlgorithm::Sha512;
    throw CryptoError(Code::Unsupported, QStringLiteral("hash algorithm \"%1\"").arg(name));
}

QString hashAlgorithmName(HashAlgorithm algorithm)
{
    switch (algorithm) {
    case HashAlgorithm::Sha1: return QStringLiteral("SHA1");
    case HashAlgorithm::Sha256: return QStringLiteral("SHA256");
    case HashAlgorithm::Sha384: return QStringLiteral("SHA384");
    case HashAlgorithm::Sha512: return QStringLiteral("SHA512");
    }
    return QString();
}

int hashSize(HashAlgorithm algorithm) { return EVP_MD_get_size(digest(algorithm)); }

QByteArray randomBytes(int count)
{
    QByteArray out(count, Qt::Uninitialized);
    // Any result but 1 has to throw, as the buffer is uninitialised and would otherwise be used as
    // a salt or key.
    if (RAND_bytes(reinterpret_cast<unsigned char *>(out.data()), count) != 1)
        throw CryptoError(Code::FileError, QStringLiteral("no random numbers available"));
    return out;
}

QByteArray hash(HashAlgorithm algorithm, std::initializer_list<QByteArrayView> parts)
{
    MdCtx ctx(EVP_MD_CTX_new());
    if (!ctx || EVP_DigestInit_ex2(ctx.get(), digest(algorithm), nullptr) != 1)
        fail("digest init");
    // Feeding the parts in turn avoids a joined copy. The boundaries leave no trace: "ab" and "c"
    // hash like "a" and "bc".
    for (QByteArrayView part : parts)
        EVP_DigestUpdate(ctx.get(), part.data(), static_cast<size_t>(part.size()));
    QByteArray out(hashSize(algorithm), Qt::Uninitialized);
    EVP_DigestFinal_ex(ctx.get(), reinterpret_cast<unsigned char *>(out.data()), nullptr);
    return out;
}

namespace {

// The rounds of SHA-512, each a message of 68 bytes (the previous hash and the
// round number): one block of the hash with its padding (the 0x80 after the
// message, zeros, the message's length in bits in the last sixteen bytes),
// so that a round is one compression from the initial state, and the hash is
// that state written out big-endian. The digest interface spent more time
// setting up each round than hashing it. The compression is the library's
// low-level interface, deprecated in favour of that digest interface.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
void spinSha512(unsigned char hash[SHA512_DIGEST_LENGTH], std::uint32_t spinCount, bool roundFirst)
{
    constexpr int messageSize = 4 + SHA512_DIGEST_LENGTH;
    unsigned char block[SHA512_CBLOCK] = {};
    // The message fills bytes 0 to 67, so the 0x80 goes to byte 68. Its length is 68 * 8 = 544
    // bits, or 0x0220, which puts 0x02 in byte 126 and 0x20 in byte 127. The loop rewrites only
    // the first 68 bytes, so this padding is set once for all rounds.
    block[messageSize] = 0x80;
    block[SHA512_CBLOCK - 2] = static_cast<unsigned char>((messageSize * 8) >> 8);
    block[SHA512_CBLOCK - 1] = static_cast<unsigned char>((messageSize * 8) & 0xff);
    unsigned char *hashPart = roundFirst ? block + 4 : block;
    unsigned char *roundPart = roundFirst ? block : block + SHA512_DIGEST_LENGTH;
    std::memcpy(hashPart, hash, SHA512_DIGEST_LENGTH);
    SHA512_CTX initial;
    SHA512_Init(&initial);
    SHA512_CTX c;
    // Rounds count from 0, so a spin count of 3 uses the numbers 0, 1 and 2, and a spin count of 0
    // leaves the hash as it came in. The number is stored low byte first: 100000 is 0x000186A0 and
    // becomes A0 86 01 00.
    for (std::uint32_t i = 0; i < spinCount; ++i) {
        roundPart[0] = static_cast<unsigned char>(i);
        roundPart[1] = static_cast<unsigned char>(i >> 8);
        roundPart[2] = static_cast<unsigned char>(i >> 16);
        roundPart[3] = static_cast<unsigned char>(i >> 24);
        // The transform updates the state in place, so each round must start again from the
        // initial state; otherwise the rounds would run on as one long message. Only `h` is copied
        // because the transform uses no other member.
        std::memcpy(c.h, initial.h, sizeof c.h);
        SHA512_Transform(&c, block);
        for (int w = 0; w < 8; ++w) {
            const SHA_LONG64 word = c.h[w];
            // The state words are in the host's byte order, and the shifts write them high byte
            // first on any machine. The target lies inside `block`, so the next round's message is
            // ready without another copy.
            for (int b = 0; b < 8; ++b)
                hashPart[8 * w + b] = static_cast<unsigned char>(word >> (56 - 8 * b));
        }
    }
    std::memcpy(hash, hashPart, SHA512_DIGEST_LENGTH);
    // Both locals still hold the password hash. OPENSSL_cleanse is used because a plain memset of
    // variables about to go out of scope may be optimised away.
    OPENSSL_cleanse(block, sizeof block);
    OPENSSL_cleanse(&c, sizeof c);
}
#pragma GCC diagnostic pop

// H0 = H(salt + password in UTF-16LE); every round hashes the previous hash with the
// round number as 32-bit LE before it (encryption) or after it (sheet protection).
QByteArray spunHash(HashAlgorithm algorithm, QByteArrayView salt, const QString &password, std::uint32_t spinCount,
                    bool roundFirst)
{
    const EVP_MD *md = digest(algorithm);
    const int size = EVP_MD_get_size(md);
    MdCtx ctx(EVP_MD_CTX_new());
    if (!ctx)
        fail("digest context");
    // One buffer holds the round number and the previous hash, so that every round is
    // one update of 4 + size bytes.
    QByteArray buffer(4 + size, '\0');
    auto *bytes = reinterpret_cast<unsigned char *>(buffer.data());
    // For SHA-1 the buffer has 24 bytes: the round number at 0 and the hash at 4, or the hash at 0
    // and the round number at 20. The digest is written straight to its place for the next round.
    unsigned char *hashPart = roundFirst ? bytes + 4 : bytes;
    unsigned char *roundPart = roundFirst ? bytes : bytes + size;
    const QByteArray pw = utf16le(password);
    EVP_DigestInit_ex2(ctx.get(), md, nullptr);
    EVP_DigestUpdate(ctx.get(), salt.data(), static_cast<size_t>(salt.size()));
    EVP_DigestUpdate(ctx.get(), pw.constData(), static_cast<size_t>(pw.size()));
    EVP_DigestFinal_ex(ctx.get(), hashPart, nullptr);
    // The block routine has its layout fixed for a 64-byte hash, so the other algorithms take the
    // general loop below. Both ways follow the same formula.
    if (algorithm == HashAlgorithm::Sha512) {
        spinSha512(hashPart, spinCount, roundFirst);
        return QByteArray(reinterpret_cast<const char *>(hashPart), size);
    }
    for (std::uint32_t i = 0; i < spinCount; ++i) {
        roundPart[0] = static_cast<unsigned char>(i);
        roundPart[1] = static_cast<unsigned char>(i >> 8);
        roundPart[2] = static_cast<unsigned char>(i >> 16);
        roundPart[3] = static_cast<unsigned char>(i >> 24);
        EVP_DigestInit_ex2(ctx.get(), md, nullptr);
        EVP_DigestUpdate(ctx.get(), bytes, static_cast<size_t>(4 + size));
        // The output overwrites part of the buffer just hashed, which works because the update has
        // already taken in all of the input.
        EVP_DigestFinal_ex(ctx.get(), hashPart, nullptr);
    }
    return QByteArray(reinterpret_cast<const char *>(hashPart), size);
}

} // namespace

QByteArray iteratedPasswordHash(HashAlgorithm algorithm, QByteArrayView salt, const QString &password,
                                std::uint32_t spinCount)
{
    return spunHash(algorithm, salt, password, spinCount, true);
}

QByteArray protectionPasswordHash(HashAlgorithm algorithm, QByteArrayView salt, const QString &password,
                                  std::uint32_t spinCount)
{
    // With one round or more the byte order changes the result, so a hash made here cannot stand
    // in for one from iteratedPasswordHash.
    return spunHash(algorithm, salt, password, spinCount, false);
}

QByteArray aesCbcEncrypt(QByteArrayView key, QByteArrayView iv, QByteArrayView data)
{
    return runCipher(aes(true, key.size()), true, key, iv, data);
}

QByteArray aesCbcDecrypt(QByteArrayView key, QByteArrayView iv, QByteArrayView data)
{
    return runCipher(aes(true, key.size()), false, key, iv, data);
}

QByteArray aesEcbDecrypt(QByteArrayView key, QByteArrayView data)
{
    // ECB takes no IV; runCipher turns the empty view into a null pointer.
    return runCipher(aes(false, key.size()), false, key, {}, data);
}

QByteArray hmac(HashAlgorithm algorithm, QByteArrayView key, QByteArrayView data)
{
    // Sized for the largest digest and cut afterwards to the length HMAC reports, for example 20
    // bytes for SHA-1.
    QByteArray out(EVP_MAX_MD_SIZE, Qt::Uninitialized);
    unsigned int length = 0;
    if (!HMAC(digest(algorithm), key.data(), static_cast<int>(key.size()),
              reinterpret_cast<const unsigned char *>(data.data()), static_cast<size_t>(data.size()),
              reinterpret_cast<unsigned char *>(out.data()), &length))
        fail("HMAC");
    out.truncate(static_cast<qsizetype>(length));
    return out;
}

bool equalConstantTime(QByteArrayView a, QByteArrayView b)
{
    // The sizes are compared first so that CRYPTO_memcmp never reads past the shorter input.
    // Unequal lengths return early, which reveals the length but no content.
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), static_cast<size_t>(a.size())) == 0;
}

QByteArray fitTo(QByteArray bytes, int length)
{
    // A 20-byte SHA-1 hash fitted to 32 gains twelve bytes of 0x36, while a 64-byte SHA-512 hash
    // keeps its first 32. A matching length passes unchanged.
    if (bytes.size() > length)
        bytes.truncate(length);
    else if (bytes.size() < length)
        bytes.append(length - bytes.size(), '\x36');
    return bytes;
}

QByteArray utf16le(const QString &text)
{
    QByteArray out;
    out.reserve(text.size() * 2);
    // Works on UTF-16 code units: "A" gives 41 00, and a character outside the basic plane gives
    // its two surrogates, four bytes. The shifts make the order independent of the host.
    for (QChar c : text) {
        const char16_t u = c.unicode();
        out.append(static_cast<char>(u & 0xff));
        out.append(static_cast<char>(u >> 8));
    }
    return out;
}

} // namespace platform::excel::crypto::primitives
