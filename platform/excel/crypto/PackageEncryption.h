#pragma once

#include "platform/excel/crypto/AgileEncryption.h"

#include <QByteArray>
#include <QString>

#include <cstdint>

// Password protection of workbook files: an Office Open XML package (the bytes
// of a .xlsx zip) encrypted into a compound file with the streams
// EncryptionInfo and EncryptedPackage, as spreadsheet programs save a workbook
// "with a password to open".
//
//   using namespace platform::excel::crypto;
//   QByteArray file = encryptPackage(zipBytes, password);      // agile, AES-256/SHA-512
//   QByteArray zip  = decryptPackage(file, password);          // agile or standard
//   writeEncryptedFile(path, zipBytes, password);              // all or nothing
//
// Every failure throws CryptoError with its code; a password never appears in a message.
namespace platform::excel::crypto {

enum class Scheme { Unencrypted, Agile, Standard, Unknown };

// Encrypts the package with the agile scheme (AES-256-CBC, SHA-512, the spin
// count, 4096-byte segments, data-integrity HMAC) and returns the compound file.
// The password's iterated hash is derived once per process (AgileEncryption::encrypt).
// An empty password throws MissingPassword.
QByteArray encryptPackage(const QByteArray &package, const QString &password,
                          std::uint32_t spinCount = AgileEncryption::defaultSpinCount);

// The package inside an encrypted compound file, agile or standard. Throws
// NotEncrypted when the bytes are no encrypted package, MissingPassword,
// WrongPassword, IntegrityCheckFailed (agile), Unsupported or Corrupt.
QByteArray decryptPackage(const QByteArray &file, const QString &password);

// Which scheme the bytes of a file use; Unencrypted for anything that is not a
// compound file with an EncryptionInfo stream (a plain .xlsx, say).
Scheme schemeOf(const QByteArray &file);

// Encrypts the package into the file at the path. The file is written to a
// temporary file beside it and renamed into place, so a failure leaves any old
// file as it was and never a partial one. Throws like encryptPackage, or FileError.
void writeEncryptedFile(const QString &path, const QByteArray &package, const QString &password,
                        std::uint32_t spinCount = AgileEncryption::defaultSpinCount);

// The package of the encrypted file at the path; throws like decryptPackage, or
// FileError when the file cannot be read.
QByteArray readEncryptedFile(const QString &path, const QString &password);

} // namespace platform::excel::crypto
