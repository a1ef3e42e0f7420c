#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>
#include <utility>

namespace platform::excel::crypto {

// The compound file ("structured storage") that carries an encrypted package:
// a small file system of storages and streams inside one file.
//
//   CompoundFile::Writer w;
//   w.addStream(QStringLiteral("EncryptionInfo"), info);
//   w.addStream(QStringLiteral("\x06" "DataSpaces/Version"), version);   // '/' separates storages
//   QByteArray bytes = w.finish();
//
//   CompoundFile::Reader r(bytes);            // throws CryptoError(NotEncrypted) if not one
//   std::optional<QByteArray> s = r.stream(QStringLiteral("EncryptedPackage"));
namespace CompoundFile {

// True when the bytes start with the compound file signature.
bool hasSignature(const QByteArray &bytes);

// Loads the compound-file library, which the first Reader or Writer loads
// otherwise (it is not linked with the program), and writes a small file in
// memory, which sets the library's kinds of file up: a program calls this on
// a background thread at its start, so that its first save with a password
// waits for neither. A library that cannot be loaded is left to the first
// Reader or Writer, which throws CryptoError(FileError).
void loadAhead();

class Reader
{
public:
    // Opens the compound file held in the bytes (which must outlive the reader);
    // throws CryptoError(NotEncrypted) when they are not a compound file.
    explicit Reader(const QByteArray &bytes);
    ~Reader();
    Reader(const Reader &) = delete;
    Reader &operator=(const Reader &) = delete;

    // The whole content of the stream at the path, or nothing when there is none.
    std::optional<QByteArray> stream(const QString &path) const;

private:
    struct Impl;
    Impl *m_impl;
};

class Writer
{
public:
    // Adds a stream; storages on its path are created as needed. Adding the same
    // path twice replaces the first content.
    void addStream(const QString &path, const QByteArray &content);
    // The compound file with every stream added; throws CryptoError(FileError) on failure.
    QByteArray finish() const;

private:
    QList<std::pair<QString, QByteArray>> m_streams;
};

} // namespace CompoundFile
} // namespace platform::excel::crypto
