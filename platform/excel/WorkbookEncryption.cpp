// Saving and opening workbooks with a password to open: the package is
// encrypted into (or decrypted from) a compound file by platform/excel/crypto.
#include "platform/excel/Application.h"
#include "platform/excel/ExcelError.h"
#include "platform/excel/Workbook.h"
#include "platform/excel/Workbooks.h"
#include "platform/excel/crypto/CryptoError.h"
#include "platform/excel/crypto/PackageEncryption.h"

#include <QFile>
#include <QFileInfo>

namespace platform::excel {

namespace {

namespace crypto = platform::excel::crypto;

// The callers differ in what a file error means to them: SaveAs passes FileWrite, readPackageFile
// passes FileNotFound. A missing password and a wrong one stay distinct, while the last four codes
// share BadPackage and are told apart by the context appended to the file name.
ExcelError toExcelError(const crypto::CryptoError &e, const QString &fileName, ExcelErrorCode fileCode)
{
    switch (e.code()) {
    case crypto::CryptoError::Code::MissingPassword: return ExcelError(ExcelErrorCode::PasswordRequired, fileName);
    case crypto::CryptoError::Code::WrongPassword: return ExcelError(ExcelErrorCode::WrongPassword, fileName);
    case crypto::CryptoError::Code::FileError: return ExcelError(fileCode, fileName);
    case crypto::CryptoError::Code::NotEncrypted:
    case crypto::CryptoError::Code::Unsupported:
    case crypto::CryptoError::Code::Corrupt:
    case crypto::CryptoError::Code::IntegrityCheckFailed: break;
    }
    return ExcelError(ExcelErrorCode::BadPackage, fileName + QStringLiteral(": ") + e.context());
}

} // namespace

// Builds the package in memory and, with a password, encrypts it there, so that a failure in
// either step throws before writeFile is reached.
void Workbook::SaveAs(const QString &fileName, FileFormat format, const QString &password, FileAccess access)
{
    checkOpen();
    // Refuse before the work of writing and encrypting.
    if (QFileInfo::exists(fileName) && Application().DisplayAlerts())
        throw ExcelError(ExcelErrorCode::FileExists, fileName);
    const QByteArray package = toPackageBytes(format == FileFormat::OpenXMLTemplate);
    QByteArray bytes = package;
    if (!password.isEmpty()) {
        try {
            bytes = crypto::encryptPackage(package, password);
        } catch (const crypto::CryptoError &e) {
            throw toExcelError(e, fileName, ExcelErrorCode::FileWrite);
        }
    }
    writeFile(fileName, bytes, access);
    markSavedAs(QFileInfo(fileName).absoluteFilePath());
    // Set only once writeFile has returned: a save that throws there leaves the earlier password
    // and access in place for Save. An empty password clears an earlier one.
    m_password = password;
    m_access = access;
}

// Gives fileName itself when it exists, otherwise, for an old binary suffix, the same name with an
// x added: with only report.xlsx on disk, asking for report.xls finds it. Empty when neither
// exists.
QString Workbooks::packageFileOf(const QString &fileName)
{
    if (QFileInfo::exists(fileName))
        return fileName;
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    if ((suffix == QLatin1String("xls") || suffix == QLatin1String("xlt"))
        && QFileInfo::exists(fileName + QLatin1Char('x')))
        return fileName + QLatin1Char('x');
    return {};
}

// Returns the plain package in both cases; encrypted tells Open which case it was, and path is the
// file actually read, which can differ from fileName. Errors name fileName, as the caller asked
// for it.
QByteArray Workbooks::readPackageFile(const QString &fileName, const QString &password, QString &path,
                                      bool &encrypted) const
{
    if (m_app->hasQuit())
        throw ExcelError(ExcelErrorCode::ApplicationQuit, fileName);
    path = packageFileOf(fileName);
    if (path.isEmpty())
        throw ExcelError(ExcelErrorCode::FileNotFound, fileName);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw ExcelError(ExcelErrorCode::FileNotFound, fileName);
    const QByteArray bytes = file.readAll();
    // A workbook without a password to open opens as it is; the password is not asked for.
    encrypted = crypto::schemeOf(bytes) != crypto::Scheme::Unencrypted;
    if (!encrypted)
        return bytes;
    try {
        return crypto::decryptPackage(bytes, password);
    } catch (const crypto::CryptoError &e) {
        throw toExcelError(e, fileName, ExcelErrorCode::FileNotFound);
    }
}

Workbook &Workbooks::Open(const QString &fileName, const QString &password)
{
    QString path;
    bool encrypted = false;
    const QByteArray package = readPackageFile(fileName, password, path, encrypted);
    if (!encrypted)
        return openUnencrypted(package, path);
    Workbook &book = OpenBytes(package, path);
    // Remembered only for a file that was encrypted: a password given for a plain workbook is not
    // passed on, so it does not become that workbook's password.
    book.m_password = password;
    return book;
}

} // namespace platform::excel
