/*
 * Encrypts a workbook package under a password into two streams, and opens such streams again. A
 * random package key encrypts the data in segments; the password only protects that key, through
 * an iterated hash from which further keys are derived. One stream holds the package size and the
 * encrypted segments, the other an XML description with salts, parameters and encrypted keys. An
 * HMAC covers the whole data stream. Reading goes in a fixed order: parameters, password check,
 * package key, HMAC, and only then the data.
 */
#include "platform/excel/crypto/AgileEncryption.h"

#include "platform/excel/crypto/ByteWriter.h"
#include "platform/excel/crypto/CryptoError.h"
#include "platform/excel/crypto/PasswordKeyEncryptor.h"
#include "platform/excel/crypto/Primitives.h"

#include <pugixml.hpp>

#include <cstring>

namespace platform::excel::crypto::AgileEncryption {

namespace {

using Code = CryptoError::Code;
using primitives::HashAlgorithm;

// Block keys that the scheme mixes into the password hash or the key salt, one
// for each value derived from them.
const QByteArray blockVerifierInput = QByteArray::fromHex("fea7d2763b4b9e79");
const QByteArray blockVerifierValue = QByteArray::fromHex("d7aa0f6d3061344e");
const QByteArray blockKeyValue = QByteArray::fromHex("146e0be7abacd0d6");
// These two go into an IV through packageIv, the three above into a key through passwordBlockKey.
// encrypt and decrypt must use the same constant for the same value.
const QByteArray blockHmacKey = QByteArray::fromHex("5f2da7697cb39e93");
const QByteArray blockHmacValue = QByteArray::fromHex("a0677f02b22c8433");

// Written by encrypt and compared as a whole string by decrypt, so the two must stay the same
// text.
const char passwordKeyEncryptorUri[] = "http://schemas.microsoft.com/office/2006/keyEncryptor/password";

// The sizes encrypt writes. A file being read may have another salt length and a key of 128 or 192
// bits, but not another block size.
constexpr int saltSize = 16;
constexpr int blockSize = 16;
constexpr int keyBits = 256;

// Cipher and hash parameters of one key (the package key or the password key).
struct KeyParameters
{
    // The defaults are the parameters encrypt writes; readKeyParameters replaces them with those
    // of the file. hashBytes must always fit hash: 64 is the length of a SHA-512 digest.
    HashAlgorithm hash = HashAlgorithm::Sha512;
    int keyBytes = keyBits / 8;
    int blockBytes = blockSize;
    int hashBytes = 64;
    QByteArray salt;
};

// Gives the segment number the form in which packageIv hashes it.
QByteArray le32(std::uint32_t v)
{
    ByteWriter w;
    w.u32(v);
    return w.data();
}

// Fills up with zero bytes to whole blocks, as CBC needs: 20 bytes become 32, while 64 bytes and
// empty data stay as they are. The padding leaves no mark of its length, so a reader has to know
// the true length from elsewhere.
QByteArray padToBlock(QByteArray data, int block)
{
    const qsizetype rest = data.size() % block;
    if (rest != 0)
        data.append(block - rest, '\0');
    return data;
}

// The key of one encrypted value of the password key encryptor.
QByteArray passwordBlockKey(const KeyParameters &p, const QByteArray &passwordHash, const QByteArray &blockKey)
{
    // The block key makes the result differ for each value although the password hash is the same.
    // With the defaults a digest of 64 bytes is fitted to a key of 32.
    return primitives::fitTo(primitives::hash(p.hash, {passwordHash, blockKey}), p.keyBytes);
}

// The IV of a value encrypted with the package key: the hash of the key salt and
// a block key or a segment number.
QByteArray packageIv(const KeyParameters &p, const QByteArray &block)
{
    // p has to be the parameters of the package key (keyData), whose salt is hashed here; the
    // password key's values use their own salt as IV instead.
    return primitives::fitTo(primitives::hash(p.hash, {p.salt, block}), p.blockBytes);
}

// Base64 text is plain ASCII without quotes, ampersands or percent signs, so it can go into an XML
// attribute and through QString::arg unchanged.
QString b64(const QByteArray &b) { return QString::fromLatin1(b.toBase64()); }

// Used for both keyData and the password's encryptedKey, which carry the same set of attributes.
// The key length is kept in bytes but written in bits: 32 becomes 256.
QString keyAttributes(const KeyParameters &p)
{
    return QStringLiteral("saltSize=\"%1\" blockSize=\"%2\" keyBits=\"%3\" hashSize=\"%4\" "
                          "cipherAlgorithm=\"AES\" cipherChaining=\"ChainingModeCBC\" "
                          "hashAlgorithm=\"%5\" saltValue=\"%6\"")
        .arg(p.salt.size())
        .arg(p.blockBytes)
        .arg(p.keyBytes * 8)
        .arg(p.hashBytes)
        .arg(primitives::hashAlgorithmName(p.hash), b64(p.salt));
}

// Each segment is a CBC run of its own, with an IV made from its number, so both directions must
// count segments from 0 in the same steps. segmentSize must be a multiple of the block size:
// otherwise padding would fall inside the stream and the offsets of the two directions would drift
// apart. Empty data gives an empty result.
QByteArray cryptSegments(const KeyParameters &p, const QByteArray &key, QByteArrayView data, bool encrypt)
{
    QByteArray out;
    // One block more than the data, as padding the last segment adds at most 15 bytes.
    out.reserve(data.size() + blockSize);
    for (qsizetype offset = 0, segment = 0; offset < data.size(); offset += segmentSize, ++segment) {
        const QByteArray iv = packageIv(p, le32(static_cast<std::uint32_t>(segment)));
        QByteArrayView chunk = data.sliced(offset, qMin<qsizetype>(segmentSize, data.size() - offset));
        // A last chunk of 100 bytes is padded to 112 when encrypting. When decrypting, 100 bytes
        // are cut to 96, and decrypt then notices the missing bytes by the stated size.
        if (encrypt) {
            out.append(primitives::aesCbcEncrypt(key, iv, padToBlock(chunk.toByteArray(), p.blockBytes)));
        } else {
            // A truncated last block is a corrupt stream; whole blocks only.
            chunk.truncate(chunk.size() - chunk.size() % p.blockBytes);
            out.append(primitives::aesCbcDecrypt(key, iv, chunk));
        }
    }
    return out;
}

// Elements are matched by local name: writers use different namespace prefixes.
const char *localName(const pugi::xml_node &node)
{
    // "p:encryptedKey" gives "encryptedKey"; a name without a colon comes back whole. The result
    // points into the document's own text and is valid only as long as the document.
    const char *name = node.name();
    const char *colon = std::strrchr(name, ':');
    return colon ? colon + 1 : name;
}

// Looks at direct children only and returns the first match. An empty parent has no children and
// gives an empty node, so lookups can be chained and only the last result tested.
pugi::xml_node child(const pugi::xml_node &parent, const char *name)
{
    for (pugi::xml_node n : parent.children())
        if (std::strcmp(localName(n), name) == 0)
            return n;
    return {};
}

// A missing attribute throws, but one that is present and empty gives empty bytes, which the
// callers test for themselves. The name must match exactly, prefix included.
QByteArray base64Attribute(const pugi::xml_node &node, const char *name)
{
    const pugi::xml_attribute a = node.attribute(name);
    if (!a)
        throw CryptoError(Code::Corrupt, QStringLiteral("encryption XML lacks %1").arg(QLatin1String(name)));
    return QByteArray::fromBase64(QByteArray(a.value()));
}

// Refuses a scheme this code does not implement as Unsupported, and a missing or empty salt as
// Corrupt. A missing cipher attribute reads as an empty string and so counts as Unsupported too.
KeyParameters readKeyParameters(const pugi::xml_node &node)
{
    if (QString::fromUtf8(node.attribute("cipherAlgorithm").value()) != QLatin1String("AES"))
        throw CryptoError(
            Code::Unsupported,
            QStringLiteral("cipher \"%1\"").arg(QString::fromUtf8(node.attribute("cipherAlgorithm").value())));
    if (QString::fromUtf8(node.attribute("cipherChaining").value()) != QLatin1String("ChainingModeCBC"))
        throw CryptoError(
            Code::Unsupported,
            QStringLiteral("cipher chaining \"%1\"").arg(QString::fromUtf8(node.attribute("cipherChaining").value())));
    KeyParameters p;
    p.hash = primitives::hashAlgorithmByName(QString::fromUtf8(node.attribute("hashAlgorithm").value()));
    // Taken from the algorithm, not from the file's hashSize attribute, so the two cannot
    // disagree.
    p.hashBytes = primitives::hashSize(p.hash);
    // A missing attribute reads as 0 and is refused below with the other lengths.
    const int bits = node.attribute("keyBits").as_int();
    if (bits != 128 && bits != 192 && bits != 256)
        throw CryptoError(Code::Unsupported, QStringLiteral("AES key of %1 bits").arg(bits));
    p.keyBytes = bits / 8;
    // A missing blockSize counts as 16. Since any other value is refused, the later divisions by
    // blockBytes never meet a zero.
    p.blockBytes = node.attribute("blockSize").as_int(blockSize);
    if (p.blockBytes != blockSize)
        throw CryptoError(Code::Unsupported, QStringLiteral("cipher block of %1 bytes").arg(p.blockBytes));
    // The saltSize attribute is not read: the decoded bytes determine the length, which decrypt
    // also uses as the length of the verifier.
    p.salt = base64Attribute(node, "saltValue");
    if (p.salt.isEmpty())
        throw CryptoError(Code::Corrupt, QStringLiteral("encryption XML has an empty salt"));
    return p;
}

} // namespace

// The order matters: the segments are encrypted first, the HMAC is taken over the finished stream,
// and the XML comes last because it carries the encrypted HMAC.
Streams encrypt(const QByteArray &package, const QString &password, std::uint32_t spinCount)
{
    if (password.isEmpty())
        throw CryptoError(Code::MissingPassword, QStringLiteral("saving an encrypted workbook"));

    // Everything of this file is fresh and random, but for the password key
    // encryptor's salt and its iterated hash, which the process derives once
    // for the password (PasswordKeyEncryptor.h).
    KeyParameters keyData;
    keyData.salt = primitives::randomBytes(saltSize);
    // This key encrypts the data; the password's keys encrypt only this key and the verifier with
    // its hash.
    const QByteArray packageKey = primitives::randomBytes(keyBits / 8);
    const QByteArray verifier = primitives::randomBytes(saltSize);
    const QByteArray hmacKey = primitives::randomBytes(keyData.hashBytes);
    // Salt and hash belong together, and the hash holds for this spinCount only. The XML must
    // therefore state this same salt and count, or a reader would derive another hash.
    const PasswordKeyEncryptor::Key shared = PasswordKeyEncryptor::forPassword(password, spinCount);
    KeyParameters passwordKey;
    passwordKey.salt = shared.salt;

    // The password key encryptor: three values under keys derived from the password
    // hash, each with the encryptor's salt as IV.
    const QByteArray &passwordHash = shared.hash;
    const QByteArray iv = primitives::fitTo(passwordKey.salt, passwordKey.blockBytes);
    // The verifier is exactly one block and the package key two, so neither needs padding.
    const QByteArray encryptedVerifier =
        primitives::aesCbcEncrypt(passwordBlockKey(passwordKey, passwordHash, blockVerifierInput), iv, verifier);
    const QByteArray encryptedVerifierHash =
        primitives::aesCbcEncrypt(passwordBlockKey(passwordKey, passwordHash, blockVerifierValue), iv,
                                  padToBlock(primitives::hash(passwordKey.hash, {verifier}), blockSize));
    const QByteArray encryptedKey =
        primitives::aesCbcEncrypt(passwordBlockKey(passwordKey, passwordHash, blockKeyValue), iv, packageKey);

    Streams out;
    ByteWriter stream;
    // The size stands unencrypted before the segments, since the zero padding cannot be told from
    // content. A package of 100 bytes gives a stream of 8 + 112 = 120 bytes, and the HMAC covers
    // the size as well.
    stream.u64(static_cast<std::uint64_t>(package.size()));
    stream.bytes(cryptSegments(keyData, packageKey, package, true));
    out.encryptedPackage = stream.data();

    // Data integrity: an HMAC over the whole encrypted stream, its key and value
    // stored encrypted with the package key.
    const QByteArray hmacValue = primitives::hmac(keyData.hash, hmacKey, out.encryptedPackage);
    const QByteArray encryptedHmacKey =
        primitives::aesCbcEncrypt(packageKey, packageIv(keyData, blockHmacKey), padToBlock(hmacKey, blockSize));
    const QByteArray encryptedHmacValue =
        primitives::aesCbcEncrypt(packageKey, packageIv(keyData, blockHmacValue), padToBlock(hmacValue, blockSize));

    // All nine values go in through one arg call, which does not search inserted text for further
    // placeholders.
    const QString xml =
        QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n"
                       "<encryption xmlns=\"http://schemas.microsoft.com/office/2006/encryption\" "
                       "xmlns:p=\"http://schemas.microsoft.com/office/2006/keyEncryptor/password\" "
                       "xmlns:c=\"http://schemas.microsoft.com/office/2006/keyEncryptor/certificate\">"
                       "<keyData %1/>"
                       "<dataIntegrity encryptedHmacKey=\"%2\" encryptedHmacValue=\"%3\"/>"
                       "<keyEncryptors><keyEncryptor uri=\"%4\">"
                       "<p:encryptedKey spinCount=\"%5\" %6 encryptedVerifierHashInput=\"%7\" "
                       "encryptedVerifierHashValue=\"%8\" encryptedKeyValue=\"%9\"/>"
                       "</keyEncryptor></keyEncryptors></encryption>")
            .arg(keyAttributes(keyData), b64(encryptedHmacKey), b64(encryptedHmacValue),
                 QLatin1String(passwordKeyEncryptorUri), QString::number(spinCount), keyAttributes(passwordKey),
                 b64(encryptedVerifier), b64(encryptedVerifierHash), b64(encryptedKey));
    ByteWriter info;
    // These 2 + 2 + 4 bytes are the header before the XML: isAgile tests the first four, and
    // decrypt skips all eight.
    info.u16(4).u16(4).u32(0x40).bytes(xml.toUtf8());
    out.encryptionInfo = info.data();
    return out;
}

bool isAgile(const QByteArray &encryptionInfo)
{
    // Requires the full header, so that decrypt can skip eight bytes, but compares only the two
    // version numbers.
    return encryptionInfo.size() >= 8 && encryptionInfo.startsWith(QByteArray::fromHex("04000400"));
}

// Throws a different code for a missing password, an unsupported scheme, damaged data, a wrong
// password and a failed integrity check. The package is returned only after all the checks have
// passed.
QByteArray decrypt(const QByteArray &encryptionInfo, const QByteArray &encryptedPackage, const QString &password)
{
    if (password.isEmpty())
        throw CryptoError(Code::MissingPassword, QStringLiteral("the workbook is encrypted"));
    if (!isAgile(encryptionInfo))
        throw CryptoError(Code::Unsupported, QStringLiteral("EncryptionInfo is not version 4.4"));

    pugi::xml_document doc;
    const QByteArray xml = encryptionInfo.mid(8);
    if (!doc.load_buffer(xml.constData(), static_cast<size_t>(xml.size())))
        throw CryptoError(Code::Corrupt, QStringLiteral("encryption XML is not well-formed"));
    const pugi::xml_node root = child(doc, "encryption");
    const pugi::xml_node keyDataNode = child(root, "keyData");
    if (!keyDataNode)
        throw CryptoError(Code::Corrupt, QStringLiteral("encryption XML lacks keyData"));
    const KeyParameters keyData = readKeyParameters(keyDataNode);

    // Other kinds of encryptors may stand beside the password's and are passed over. The first one
    // with the password URI decides: if it lacks an encryptedKey, the node stays empty and the
    // file is refused.
    pugi::xml_node encryptedKeyNode;
    for (pugi::xml_node encryptor : child(root, "keyEncryptors").children()) {
        if (std::strcmp(encryptor.attribute("uri").value(), passwordKeyEncryptorUri) == 0) {
            encryptedKeyNode = child(encryptor, "encryptedKey");
            break;
        }
    }
    if (!encryptedKeyNode)
        throw CryptoError(Code::Unsupported, QStringLiteral("no password key encryptor"));
    // Read separately from keyData, as the two may name different hashes, key lengths and salts.
    // What the password protects uses passwordKey; the HMAC and the segments use keyData.
    const KeyParameters passwordKey = readKeyParameters(encryptedKeyNode);
    const std::uint32_t spinCount = encryptedKeyNode.attribute("spinCount").as_uint();
    // More rounds than any writer uses: a damaged or hostile file (Primitives.h).
    if (spinCount > primitives::kMaxSpinCount)
        throw CryptoError(Code::Corrupt, QStringLiteral("spin count %1").arg(spinCount));

    // A workbook this process saved with the password carries the salt it drew
    // for it: the hash it derived then serves again.
    QByteArray passwordHash;
    // encrypt derives its shared hashes with SHA-512 only, so a file with another algorithm must
    // not be given one. An empty result means none is known, and the slow derivation follows.
    if (passwordKey.hash == HashAlgorithm::Sha512)
        passwordHash = PasswordKeyEncryptor::knownHash(password, spinCount, passwordKey.salt);
    if (passwordHash.isEmpty())
        passwordHash = primitives::iteratedPasswordHash(passwordKey.hash, passwordKey.salt, password, spinCount);
    const QByteArray iv = primitives::fitTo(passwordKey.salt, passwordKey.blockBytes);
    // Decrypts one attribute of the password's encryptedKey. Its length is checked first because
    // CBC works on whole blocks. Padding is still on the result, so each caller cuts it to the
    // length it expects.
    auto open = [&](const char *attribute, const QByteArray &block) {
        const QByteArray encrypted = base64Attribute(encryptedKeyNode, attribute);
        if (encrypted.isEmpty() || encrypted.size() % passwordKey.blockBytes != 0)
            throw CryptoError(Code::Corrupt, QStringLiteral("%1 has a bad length").arg(QLatin1String(attribute)));
        return primitives::aesCbcDecrypt(passwordBlockKey(passwordKey, passwordHash, block), iv, encrypted);
    };
    const QByteArray verifier = open("encryptedVerifierHashInput", blockVerifierInput).left(passwordKey.salt.size());
    // Drops the padding: a digest of 20 bytes, for example, was stored as 32.
    const QByteArray verifierHash = open("encryptedVerifierHashValue", blockVerifierValue).left(passwordKey.hashBytes);
    // A wrong password gives other keys, and the two values then decrypt to bytes of which one is
    // not the hash of the other.
    if (!primitives::equalConstantTime(primitives::hash(passwordKey.hash, {verifier}), verifierHash))
        throw CryptoError(Code::WrongPassword, QStringLiteral("the password does not open the workbook"));
    // The length is that of the package key, not of the password key: a key of 24 bytes was stored
    // as 32 and is cut back here. left() gives fewer bytes when the value is too short, hence the
    // test after it.
    const QByteArray packageKey = open("encryptedKeyValue", blockKeyValue).left(keyData.keyBytes);
    if (packageKey.size() != keyData.keyBytes)
        throw CryptoError(Code::Corrupt, QStringLiteral("encrypted key is too short"));

    // Integrity first: nothing of a changed package is handed out.
    const pugi::xml_node integrity = child(root, "dataIntegrity");
    if (!integrity)
        throw CryptoError(Code::IntegrityCheckFailed, QStringLiteral("the package carries no integrity check"));
    // The counterpart of open for values under the package key: here the key is the same for both
    // and the block key changes the IV.
    auto openWithPackageKey = [&](const char *attribute, const QByteArray &block) {
        const QByteArray encrypted = base64Attribute(integrity, attribute);
        if (encrypted.isEmpty() || encrypted.size() % keyData.blockBytes != 0)
            throw CryptoError(Code::Corrupt, QStringLiteral("%1 has a bad length").arg(QLatin1String(attribute)));
        return primitives::aesCbcDecrypt(packageKey, packageIv(keyData, block), encrypted).left(keyData.hashBytes);
    };
    const QByteArray hmacKey = openWithPackageKey("encryptedHmacKey", blockHmacKey);
    const QByteArray hmacValue = openWithPackageKey("encryptedHmacValue", blockHmacValue);
    // Computed over the stream as stored, with its size field, just as encrypt did.
    if (!primitives::equalConstantTime(primitives::hmac(keyData.hash, hmacKey, encryptedPackage), hmacValue))
        throw CryptoError(Code::IntegrityCheckFailed, QStringLiteral("the encrypted package was changed"));

    ByteReader reader(encryptedPackage, "EncryptedPackage");
    const std::uint64_t size = reader.u64();
    if (size > static_cast<std::uint64_t>(reader.remaining()))
        throw CryptoError(Code::Corrupt, QStringLiteral("EncryptedPackage is shorter than its stated size"));
    // Skips the size field. The result still ends in padding, which the truncation to the stated
    // size removes: 112 bytes become 100 again.
    QByteArray package = cryptSegments(keyData, packageKey, QByteArrayView(encryptedPackage).sliced(8), false);
    // Needed besides the first size test, because cryptSegments drops an incomplete last block:
    // with 100 bytes stated and 100 encrypted bytes present, the first test passes but only 96
    // bytes come out.
    if (static_cast<std::uint64_t>(package.size()) < size)
        throw CryptoError(Code::Corrupt, QStringLiteral("EncryptedPackage is shorter than its stated size"));
    package.truncate(static_cast<qsizetype>(size));
    return package;
}

} // namespace platform::excel::crypto::AgileEncryption
