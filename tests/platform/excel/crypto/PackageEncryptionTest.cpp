/*
 * Encrypts generated packages with a password and checks what comes back: the decrypted bytes, the
 * layout of the streams inside the compound file, and the error code for each kind of bad input.
 * Streams takes a file apart and rebuilds it, which lets the damage functions alter one stream of
 * a good file before decryptPackage sees it, and codeOf turns the resulting exception into a value
 * to compare. The derivation count and the known hashes of PasswordKeyEncryptor outlive a single
 * test, so a test that counts derivations uses a password no other test here uses.
 */
#include "platform/excel/crypto/PackageEncryption.h"

#include "TestPackages.h"
#include "platform/excel/crypto/CompoundFile.h"
#include "platform/excel/crypto/CryptoError.h"
#include "platform/excel/crypto/PasswordKeyEncryptor.h"
#include "platform/excel/crypto/Primitives.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <thread>
#include <utility>
#include <vector>

using namespace platform::excel::crypto;
using Code = CryptoError::Code;

namespace {

// A low spin count keeps the tables fast; the format's own count is checked separately.
constexpr std::uint32_t quickSpins = 1000;
// Mixes Japanese with upper and lower case Latin letters, so that the failure cases can vary one
// digit or one letter's case.
const QString password = QStringLiteral("秘密のPass1");

// Runs the action and returns the code of the CryptoError it throws; an exception of another type
// passes through and fails the test.
Code codeOf(const std::function<void()> &action)
{
    try {
        action();
    } catch (const CryptoError &e) {
        return e.code();
    }
    // The return value below is a mere filler: this failure is already recorded, so even a test
    // that expects FileError cannot pass without a throw.
    ADD_FAILURE() << "no CryptoError thrown";
    return Code::FileError;
}

// The streams of a compound file, so that a test can change one and rebuild it.
struct Streams
{
    QByteArray info;
    QByteArray package;

    // A stream that is absent becomes an empty array instead of an error, so a test sees the loss
    // in its own comparison.
    explicit Streams(const QByteArray &file)
    {
        const CompoundFile::Reader r(file);
        info = r.stream(QStringLiteral("EncryptionInfo")).value_or(QByteArray());
        package = r.stream(QStringLiteral("EncryptedPackage")).value_or(QByteArray());
    }
    // Writes these two streams alone. The DataSpaces records of the source file are not carried
    // over, so decryption of a rebuilt file has to get by without them.
    QByteArray build() const
    {
        CompoundFile::Writer w;
        w.addStream(QStringLiteral("EncryptionInfo"), info);
        w.addStream(QStringLiteral("EncryptedPackage"), package);
        return w.finish();
    }
};

// The first 8 bytes of EncryptionInfo are the version and flags; the XML starts right after them.
QString infoXml(const QByteArray &file) { return QString::fromUtf8(Streams(file).info.mid(8)); }

} // namespace

// Sizes around the 16-byte cipher block and the 4096-byte segment, where padding
// and segment numbering go wrong first.
class PackageRoundTrip : public ::testing::TestWithParam<qsizetype>
{
};

TEST_P(PackageRoundTrip, decryptsToTheSameBytes)
{
    const QByteArray package = cryptotest::patternBytes(GetParam());
    const QByteArray file = encryptPackage(package, password, quickSpins);
    EXPECT_EQ(schemeOf(file), Scheme::Agile);
    EXPECT_EQ(decryptPackage(file, password), package);

    // The stream holds the size, then whole cipher blocks covering the package.
    const QByteArray stream = Streams(file).package;
    // Rounds up to whole 16-byte blocks and adds the 8-byte size: 0 bytes give 8, 1 and 16 bytes
    // both give 24, and 4097 bytes give 8 + 4112 = 4120.
    EXPECT_EQ(stream.size(), 8 + (GetParam() + 15) / 16 * 16);
}

// 3 * 4096 + 5 ends in a segment of only 5 bytes, and 200000 spans 49 segments. The lambda builds
// names such as bytes4097, since googletest accepts only letters, digits and underscores there.
INSTANTIATE_TEST_SUITE_P(Sizes, PackageRoundTrip,
                         ::testing::Values(0, 1, 15, 16, 4095, 4096, 4097, 3 * 4096 + 5, 200000),
                         [](const auto &c) { return "bytes" + std::to_string(c.param); });

TEST(PackageEncryption, writesAgileSha512Aes256WithTheStandardSpinCount)
{
    const QByteArray package = cryptotest::patternBytes(5000);
    const QByteArray file = encryptPackage(package, password);
    // Two 16-bit little-endian version numbers, 4 and 4, are followed by the 32-bit flags 0x40.
    const Streams streams(file);
    // Version 4.4 with the reserved flag 0x40 announces the XML description.
    EXPECT_EQ(streams.info.left(8), QByteArray::fromHex("0400040040000000"));
    const QString xml = infoXml(file);
    EXPECT_TRUE(xml.contains(QStringLiteral("spinCount=\"100000\"")));
    // Each of these settings appears twice because the XML describes two ciphers: keyData for the
    // package and p:encryptedKey for the password.
    EXPECT_EQ(xml.count(QStringLiteral("keyBits=\"256\"")), 2);
    EXPECT_EQ(xml.count(QStringLiteral("hashAlgorithm=\"SHA512\"")), 2);
    EXPECT_EQ(xml.count(QStringLiteral("cipherChaining=\"ChainingModeCBC\"")), 2);
    EXPECT_TRUE(xml.contains(QStringLiteral("<dataIntegrity encryptedHmacKey=")));
    EXPECT_EQ(decryptPackage(file, password), package);

    // The data-space records that declare the package stream as encrypted.
    const CompoundFile::Reader r(file);
    // The literals are split after \x06 because a hex escape takes every hex digit that follows
    // it: joined, the D and a of DataSpaces would become part of the escape.
    for (const char *path : {"\x06"
                             "DataSpaces/Version",
                             "\x06"
                             "DataSpaces/DataSpaceMap",
                             "\x06"
                             "DataSpaces/DataSpaceInfo/StrongEncryptionDataSpace",
                             "\x06"
                             "DataSpaces/TransformInfo/StrongEncryptionTransform/\x06"
                             "Primary"})
        EXPECT_TRUE(r.stream(QString::fromLatin1(path)).has_value()) << path;
}

namespace {

// The value of one attribute of the element `element` of the encryption XML.
QString attributeOf(const QByteArray &file, const QString &element, const QString &attribute)
{
    const QString xml = infoXml(file);
    // The trailing space makes the whole element name match, not just the beginning of a longer
    // one.
    const qsizetype at = xml.indexOf(QStringLiteral("<") + element + QStringLiteral(" "));
    // The leading space likewise keeps a longer attribute name with the same ending from matching.
    // If the element was not found, the check below returns an empty string whatever this search
    // gives.
    const qsizetype start = xml.indexOf(QStringLiteral(" ") + attribute + QStringLiteral("=\""), at);
    if (at < 0 || start < 0)
        return {};
    // Skips the space, the name, the equals sign and the quote: for saltValue that is 9 + 3 = 12
    // characters.
    const qsizetype value = start + attribute.size() + 3;
    return xml.mid(value, xml.indexOf(u'"', value) - value);
}

} // namespace

// Two saves with one password in one process: the password key encryptor's
// salt and hash are derived once and shared, everything else is the file's
// own. The password key encrypts the verifier input and the package key with
// the same key and IV in both files, so different encrypted values mean
// different package keys and verifier inputs.
TEST(PackageEncryption, twoSavesShareThePasswordDerivationAndNothingElse)
{
    const QString ownPassword = QStringLiteral("shared by two saves");
    const QByteArray package = cryptotest::patternBytes(3000);
    // The counter covers the whole process, so only its growth across the two saves says anything.
    const int before = PasswordKeyEncryptor::derivations();
    const QByteArray a = encryptPackage(package, ownPassword, quickSpins);
    const QByteArray b = encryptPackage(package, ownPassword, quickSpins);
    EXPECT_EQ(PasswordKeyEncryptor::derivations() - before, 1);

    const QString encryptor = QStringLiteral("p:encryptedKey");
    EXPECT_EQ(attributeOf(a, encryptor, QStringLiteral("saltValue")),
              attributeOf(b, encryptor, QStringLiteral("saltValue")));
    for (const auto &[element, attribute] :
         {std::pair{encryptor, QStringLiteral("encryptedKeyValue")},
          std::pair{encryptor, QStringLiteral("encryptedVerifierHashInput")},
          std::pair{QStringLiteral("keyData"), QStringLiteral("saltValue")},
          std::pair{QStringLiteral("dataIntegrity"), QStringLiteral("encryptedHmacKey")}}) {
        const QString inA = attributeOf(a, element, attribute);
        // Two missing attributes would both read as empty; this separates that from two values
        // that really are equal.
        EXPECT_FALSE(inA.isEmpty()) << qPrintable(attribute);
        EXPECT_NE(inA, attributeOf(b, element, attribute)) << qPrintable(element + QStringLiteral(" ") + attribute);
    }
    // The first cipher block after the 8-byte size. The plaintext is the same in both files, so a
    // difference here comes from the key or the IV.
    EXPECT_NE(Streams(a).package.mid(8, 16), Streams(b).package.mid(8, 16));
    EXPECT_EQ(decryptPackage(a, ownPassword), package);
    EXPECT_EQ(decryptPackage(b, ownPassword), package);
    // Sharing a derivation must not let another password in.
    EXPECT_EQ(codeOf([&] { decryptPackage(b, password); }), Code::WrongPassword);

    // Another password or spin count has its own salt.
    const QByteArray other = encryptPackage(package, password, quickSpins + 1);
    EXPECT_NE(attributeOf(other, encryptor, QStringLiteral("saltValue")),
              attributeOf(a, encryptor, QStringLiteral("saltValue")));
    EXPECT_EQ(decryptPackage(other, password), package);
}

// A workbook saved here and opened again (a print reopens its work file):
// the hash derived for the save is the one its salt and password give, and
// serves only that salt, that password and that spin count.
TEST(PackageEncryption, theHashOfASaveServesItsOwnSaltOnly)
{
    const QString ownPassword = QStringLiteral("saved and opened again");
    const QByteArray package = cryptotest::patternBytes(2000);
    const QByteArray file = encryptPackage(package, ownPassword, quickSpins);
    const QByteArray salt = QByteArray::fromBase64(
        attributeOf(file, QStringLiteral("p:encryptedKey"), QStringLiteral("saltValue")).toLatin1());
    // Stops the test here if the salt was not found, because the code below changes its first
    // byte.
    ASSERT_EQ(salt.size(), 16);
    // Compares the remembered hash with one computed afresh from the salt read out of the file.
    EXPECT_EQ(PasswordKeyEncryptor::knownHash(ownPassword, quickSpins, salt),
              primitives::iteratedPasswordHash(primitives::HashAlgorithm::Sha512, salt, ownPassword, quickSpins));
    // From here each lookup changes exactly one of salt, password and spin count. A miss is
    // reported as an empty array.
    QByteArray otherSalt = salt;
    otherSalt[0] = char(otherSalt[0] ^ 1);
    EXPECT_TRUE(PasswordKeyEncryptor::knownHash(ownPassword, quickSpins, otherSalt).isEmpty());
    EXPECT_TRUE(PasswordKeyEncryptor::knownHash(ownPassword + u'x', quickSpins, salt).isEmpty());
    EXPECT_TRUE(PasswordKeyEncryptor::knownHash(ownPassword, quickSpins + 7, salt).isEmpty());
    EXPECT_TRUE(PasswordKeyEncryptor::knownHash(QString(), quickSpins, salt).isEmpty());

    // Opening the file must not raise the count, neither with the right password nor with a wrong
    // one.
    const int before = PasswordKeyEncryptor::derivations();
    EXPECT_EQ(decryptPackage(file, ownPassword), package);
    EXPECT_EQ(codeOf([&] { decryptPackage(file, ownPassword + u'x'); }), Code::WrongPassword);
    EXPECT_EQ(PasswordKeyEncryptor::derivations(), before);
}

// Saves on several threads at once, before the password was ever used: one
// derivation, which the others wait for.
TEST(PackageEncryption, savesAtOnceWaitForTheOneDerivation)
{
    const QString ownPassword = QStringLiteral("asked at once");
    const QByteArray package = cryptotest::patternBytes(100);
    const int before = PasswordKeyEncryptor::derivations();
    // Sized before the threads start and not resized later, so the reference each thread holds to
    // its own element stays valid and no two threads write to the same one.
    std::vector<QByteArray> files(4);
    std::vector<std::thread> threads;
    for (QByteArray &file : files)
        threads.emplace_back([&] { file = encryptPackage(package, ownPassword, quickSpins); });
    // The results and the counter are read only after every thread has ended.
    for (std::thread &t : threads)
        t.join();
    EXPECT_EQ(PasswordKeyEncryptor::derivations() - before, 1);
    for (const QByteArray &file : files)
        EXPECT_EQ(decryptPackage(file, ownPassword), package);
}

struct FailureCase
{
    // Also becomes part of the test's name, so it may hold only letters, digits and underscores.
    const char *name;
    std::function<QByteArray(const QByteArray &file)> damage; // from a good encrypted file
    QString passwordUsed;
    Code expected;
};

// Googletest finds this by overload and prints the case's name on failure instead of the raw bytes
// of the struct.
void PrintTo(const FailureCase &c, std::ostream *os) { *os << c.name; }

class PackageFailure : public ::testing::TestWithParam<FailureCase>
{
};

TEST_P(PackageFailure, isRefusedWithItsNamedError)
{
    // 9000 bytes make segments of 4096, 4096 and 808. Encrypted, they take 9008 bytes, and the
    // stream with its size field 9016; the offsets in the damage functions rely on this.
    const QByteArray good = encryptPackage(cryptotest::patternBytes(9000), password, quickSpins);
    const QByteArray bad = GetParam().damage(good);
    EXPECT_EQ(codeOf([&] { decryptPackage(bad, GetParam().passwordUsed); }), GetParam().expected);
}

namespace {

QByteArray same(const QByteArray &f) { return f; }

QByteArray flipPackageByte(const QByteArray &f)
{
    Streams s(f);
    // Offset 5000 is byte 4992 of the ciphertext, inside the second segment. The length stays the
    // same, so only the integrity check can tell.
    s.package[5000] = static_cast<char>(s.package[5000] ^ 0x01);
    return s.build();
}

QByteArray dropLastSegment(const QByteArray &f)
{
    Streams s(f);
    // Cuts the stream from 9016 to 4920 bytes: the short third segment and 3280 bytes of the
    // second. What remains is still whole cipher blocks, while the size field still says 9000.
    s.package.chop(4096);
    return s.build();
}

// Replaces the value of the first attribute with this name; the attribute must be present, as its
// position is used unchecked.
QByteArray replaceXmlValue(const QByteArray &f, const char *attribute, const char *value)
{
    Streams s(f);
    QString xml = QString::fromUtf8(s.info.mid(8));
    const QString key = QString::fromLatin1(attribute) + QStringLiteral("=\"");
    const qsizetype start = xml.indexOf(key) + key.size();
    const qsizetype end = xml.indexOf(QLatin1Char('"'), start);
    xml.replace(start, end - start, QString::fromLatin1(value));
    // Keeps the 8-byte header, so that the version still announces the XML and the changed value
    // is reached.
    s.info = s.info.left(8) + xml.toUtf8();
    return s.build();
}

} // namespace

// The first three cases leave the file intact and vary the password; the others keep the right
// password, so the expected code comes from the file alone. 4000000000 still fits an unsigned
// 32-bit number but not a signed one.
INSTANTIATE_TEST_SUITE_P(
    Cases, PackageFailure,
    ::testing::Values(
        FailureCase{"wrongPassword", same, QStringLiteral("秘密のPass2"), Code::WrongPassword},
        FailureCase{"passwordInOtherCase", same, QStringLiteral("秘密のpass1"), Code::WrongPassword},
        FailureCase{"missingPassword", same, QString(), Code::MissingPassword},
        FailureCase{"changedPackageByte", flipPackageByte, password, Code::IntegrityCheckFailed},
        FailureCase{"truncatedPackage", dropLastSegment, password, Code::IntegrityCheckFailed},
        FailureCase{"plainZip", [](const QByteArray &) { return QByteArray("PK\x03\x04 plain workbook"); }, password,
                    Code::NotEncrypted},
        FailureCase{"compoundFileWithoutEncryptionInfo",
                    [](const QByteArray &) {
                        // A valid compound file, so the refusal has to come from the missing
                        // EncryptionInfo stream and not from the container.
                        CompoundFile::Writer w;
                        w.addStream(QStringLiteral("Workbook"), "binary workbook");
                        return w.finish();
                    },
                    password, Code::NotEncrypted},
        FailureCase{"extensibleScheme",
                    [](const QByteArray &f) {
                        Streams s(f);
                        // Bytes 0 and 2 are the low bytes of the two version numbers, so 4.4
                        // becomes 3.3, the version of extensible encryption.
                        s.info[0] = 3;
                        s.info[2] = 3;
                        return s.build();
                    },
                    password, Code::Unsupported},
        FailureCase{"unknownHash", [](const QByteArray &f) { return replaceXmlValue(f, "hashAlgorithm", "MD5"); },
                    password, Code::Unsupported},
        // Ten million rounds are within the format but far beyond what
        // any writer uses (a hundred thousand): refused, not computed.
        FailureCase{"tenMillionSpins", [](const QByteArray &f) { return replaceXmlValue(f, "spinCount", "10000000"); },
                    password, Code::Corrupt},
        FailureCase{"hostileSpinCount",
                    [](const QByteArray &f) { return replaceXmlValue(f, "spinCount", "4000000000"); }, password,
                    Code::Corrupt},
        FailureCase{"xmlCutShort",
                    [](const QByteArray &f) {
                        Streams s(f);
                        // Removes the end of the XML, closing tag included, and leaves the header
                        // whole.
                        s.info.chop(40);
                        return s.build();
                    },
                    password, Code::Corrupt}),
    [](const auto &c) { return std::string(c.param.name); });

TEST(PackageEncryption, refusesToEncryptWithoutPassword)
{
    EXPECT_EQ(codeOf([] { encryptPackage("PK", QString()); }), Code::MissingPassword);
}

TEST(PackageEncryption, schemeOfPlainBytesIsUnencrypted)
{
    EXPECT_EQ(schemeOf(QByteArray("PK\x03\x04")), Scheme::Unencrypted);
    // Empty input is answered like any other unencrypted bytes, without an exception.
    EXPECT_EQ(schemeOf(QByteArray()), Scheme::Unencrypted);
}

TEST(EncryptedFile, writesAndReadsBackAFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("book.xlsx"));
    const QByteArray package = cryptotest::patternBytes(12345);
    writeEncryptedFile(path, package, password, quickSpins);
    EXPECT_EQ(readEncryptedFile(path, password), package);
    EXPECT_EQ(codeOf([&] { readEncryptedFile(path, QStringLiteral("other")); }), Code::WrongPassword);
}

TEST(EncryptedFile, failedSaveLeavesTheOldFileUntouched)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("book.xlsx"));
    cryptotest::writeFile(path, "previous content");
    // A null password has to be refused before the target is opened for writing, or the old
    // content would be gone.
    EXPECT_EQ(codeOf([&] { writeEncryptedFile(path, "PK", QString()); }), Code::MissingPassword);
    EXPECT_EQ(cryptotest::readFile(path), QByteArray("previous content"));

    const QString missingFolder = dir.filePath(QStringLiteral("no/such/folder/book.xlsx"));
    EXPECT_EQ(codeOf([&] { writeEncryptedFile(missingFolder, "PK", password, quickSpins); }), Code::FileError);
    EXPECT_FALSE(QFileInfo::exists(missingFolder));
    // Neither of the two failed saves may leave an extra file beside the old one.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("book.xlsx")});
}

TEST(EncryptedFile, unreadableFileIsAFileError)
{
    QTemporaryDir dir;
    // A file that cannot be read must not be mistaken for one that is merely not encrypted.
    EXPECT_EQ(codeOf([&] { readEncryptedFile(dir.filePath(QStringLiteral("missing.xlsx")), password); }),
              Code::FileError);
}

TEST(CryptoError, messageNeverCarriesThePassword)
{
    const QByteArray file = encryptPackage("PK", password, quickSpins);
    try {
        // Caught by hand because codeOf would drop the message. The guess is plain ASCII, so it
        // would show up unchanged in the text.
        decryptPackage(file, QStringLiteral("guess-me-123"));
        FAIL();
    } catch (const CryptoError &e) {
        EXPECT_EQ(QString::fromUtf8(e.what()).indexOf(QStringLiteral("guess-me-123")), -1);
    }
}
