#pragma once

#include <QByteArray>
#include <QString>

namespace platform::db {

// The key of a keyed database file, derived from its password.
//
// Every database of an installation is encrypted with a 256-bit raw key:
// PBKDF2-HMAC-SHA1 of the password (UTF-8) with the installation-wide salt
// below and 64 000 iterations, the key-derivation settings of the cipher
// library's version. Deriving costs tens of milliseconds, so it happens once per
// password and process; the result is cached, and every later open hands the
// raw key to the cipher without deriving again.
//
// The salt is not a secret: it only makes the keys of this system differ from
// those of any other program using the same passwords.
class KeyDerivation
{
public:
    static constexpr int Iterations = 64000;
    static constexpr int KeyBytes = 32;
    static const QByteArray &salt();

    // The raw key of `password` as 64 lower-case hex digits (cached).
    // Throws DbError(InvalidParameter) for an empty password, which stands for
    // an unencrypted file and has no key.
    static QByteArray hexKey(const QString &password);

    // The key as the cipher's key text: x'<64 hex digits>'. This is what the
    // command-line shell takes in  PRAGMA key = "x'…'";
    static QByteArray keyLiteral(const QString &password);
};

} // namespace platform::db
