/*
 * Turns a workbook package into a password-protected compound file and back, in memory or on disk.
 * Encryption has one route, the agile scheme, whose two streams are stored beside the data-space
 * records. Decryption looks the two streams up by name and lets the content of EncryptionInfo
 * choose between the agile and the standard scheme. The file functions only add disk access around
 * the in-memory ones, so their CryptoErrors pass through unchanged.
 */
#include "platform/excel/crypto/PackageEncryption.h"

#include "platform/excel/crypto/CompoundFile.h"
#include "platform/excel/crypto/CryptoError.h"
#include "platform/excel/crypto/DataSpaces.h"
#include "platform/excel/crypto/StandardEncryption.h"

#include <QFile>
#include <QSaveFile>

namespace platform::excel::crypto {

namespace {

using Code = CryptoError::Code;

const QString encryptionInfoName = QStringLiteral("EncryptionInfo");
const QString encryptedPackageName = QStringLiteral("EncryptedPackage");

} // namespace

QByteArray encryptPackage(const QByteArray &package, const QString &password, std::uint32_t spinCount)
{
    const AgileEncryption::Streams streams = AgileEncryption::encrypt(package, password, spinCount);
    CompoundFile::Writer writer;
    addEncryptionDataSpaces(writer);
    writer.addStream(encryptionInfoName, streams.encryptionInfo);
    writer.addStream(encryptedPackageName, streams.encryptedPackage);
    return writer.finish();
}

QByteArray decryptPackage(const QByteArray &file, const QString &password)
{
    const CompoundFile::Reader reader(file);
    const std::optional<QByteArray> info = reader.stream(encryptionInfoName);
    if (!info)
        throw CryptoError(Code::NotEncrypted, QStringLiteral("the compound file has no EncryptionInfo"));
    const std::optional<QByteArray> package = reader.stream(encryptedPackageName);
    // EncryptionInfo was found by now, so a missing package means a damaged file, not an
    // unencrypted one; hence the different code.
    if (!package)
        throw CryptoError(Code::Corrupt, QStringLiteral("the compound file has no EncryptedPackage"));
    if (AgileEncryption::isAgile(*info))
        return AgileEncryption::decrypt(*info, *package, password);
    if (StandardEncryption::isStandard(*info))
        return StandardEncryption::decrypt(*info, *package, password);
    // The version is a pair of little-endian 16-bit numbers whose low bytes sit at 0 and 2, so 05
    // 00 02 00 is reported as 5.2. The size checks keep a cut-off stream from being read past its
    // end, and the casts keep bytes above 127 from printing as negative.
    throw CryptoError(Code::Unsupported, QStringLiteral("EncryptionInfo version %1.%2")
                                             .arg(info->size() > 0 ? static_cast<unsigned char>(info->at(0)) : 0)
                                             .arg(info->size() > 2 ? static_cast<unsigned char>(info->at(2)) : 0));
}

Scheme schemeOf(const QByteArray &file)
{
    if (!CompoundFile::hasSignature(file))
        return Scheme::Unencrypted;
    try {
        const CompoundFile::Reader reader(file);
        const std::optional<QByteArray> info = reader.stream(encryptionInfoName);
        if (!info)
            return Scheme::Unencrypted;
        if (AgileEncryption::isAgile(*info))
            return Scheme::Agile;
        if (StandardEncryption::isStandard(*info))
            return Scheme::Standard;
        return Scheme::Unknown;
    } catch (const CryptoError &) {
        // A file that has the signature but that the reader refuses is reported as Unknown, so a
        // caller can ask about a damaged file without handling CryptoError.
        return Scheme::Unknown;
    }
}

void writeEncryptedFile(const QString &path, const QByteArray &package, const QString &password,
                        std::uint32_t spinCount)
{
    // Encrypting comes before the file is opened, so a missing password or a cipher failure leaves
    // the disk untouched.
    const QByteArray bytes = encryptPackage(package, password, spinCount);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw CryptoError(Code::FileError, QStringLiteral("cannot write %1: %2").arg(path, file.errorString()));
    // A short write skips commit(), and without commit() QSaveFile discards its temporary file and
    // the old file stays.
    if (file.write(bytes) != bytes.size() || !file.commit())
        throw CryptoError(Code::FileError, QStringLiteral("cannot write %1: %2").arg(path, file.errorString()));
}

QByteArray readEncryptedFile(const QString &path, const QString &password)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw CryptoError(Code::FileError, QStringLiteral("cannot read %1: %2").arg(path, file.errorString()));
    return decryptPackage(file.readAll(), password);
}

} // namespace platform::excel::crypto
