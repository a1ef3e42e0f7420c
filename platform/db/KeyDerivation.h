#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

namespace platform::db {

// The key of a keyed database file, derived from its password.
//
// Every database of an installation is encrypted with a 256-bit raw key:
// PBKDF2-HMAC-SHA1 of the password (UTF-8) with the installation-wide salt
// below and 64 000 iterations, the key-derivation settings of the cipher
// library's version. Deriving costs tens of milliseconds, so it happens once per
// password and process; the result is cached, and every later open hands the
// raw key to the cipher without deriving again. The programs also keep the
// keys between runs (keepKeysIn), so that a key is derived once per user. A program derives the keys it
// will need ahead, off its user-interface thread, as soon as it starts
// (deriveAhead); a key asked for while it is being derived is waited for,
// never derived a second time.
//
// The salt is not a secret: it only makes the keys of this system differ from
// those of any other program using the same passwords.
class KeyDerivation
{
public:
    static constexpr int Iterations = 64000;
    static constexpr int KeyBytes = 32;
    static const QByteArray &salt();

    // The raw key of `password` as 64 lower-case hex digits (cached; while
    // another thread derives the same key, this waits for its result).
    // Throws DbError(InvalidParameter) for an empty password, which stands for
    // an unencrypted file and has no key.
    static QByteArray hexKey(const QString &password);

    // Derives the keys of `passwords` on background threads (up to eight at
    // once, no more than the processors the process may run on take, in the
    // order given), ten nice levels below the caller so that its
    // user-interface thread keeps its processor, and returns at once. When
    // they are done, `more` runs on a background thread and the keys of the
    // passwords it answers are derived too: a program passes its System.mdb password and
    // a step that reads the passwords of its other databases from that file.
    // Empty passwords, keys already derived and a failing `more` (it may
    // throw) are passed over; such a key is then derived, or its failure
    // reported, when it is first used. When all of them are done, `then`
    // runs on the same background thread: the program's other password work
    // (the workbook password's), after the keys a screen waits for. A
    // background run still going when the process ends is stopped after the
    // key it is deriving, and `then` is not started. With
    // AheadPriority::Callers the run keeps the caller's priority: for work
    // started when the user-interface thread has its first screen up, which a
    // busy machine would otherwise leave a low-priority thread too little of
    // the processors to end before a user needs it.
    enum class AheadPriority { Lower, Callers };
    static void deriveAhead(const QStringList &passwords, std::function<QStringList()> more = {},
                            std::function<void()> then = {}, AheadPriority priority = AheadPriority::Lower);

    // How many keys this process has derived so far (for diagnostics; a key
    // found kept is not derived).
    static int derivations();

    // From now on the keys are kept between runs in `folder` (KeptKeys.h,
    // normally KeptKeys::userFolder()): a key is looked for there before it
    // is derived, and a key derived is added. An empty folder keeps none (the
    // default). The programs call it at their start, before deriveAhead.
    static void keepKeysIn(const QString &folder);

    // The name of the key of `password` among the kept keys: a digest of the
    // password, the salt, the iterations and the key's size, so that a change
    // of any of them names another key.
    static QByteArray keptName(const QString &password);

    // The key as the cipher's key text: x'<64 hex digits>'. This is what the
    // command-line shell takes in  PRAGMA key = "x'…'";
    static QByteArray keyLiteral(const QString &password);
};

} // namespace platform::db
