#pragma once

#include <QString>

namespace plenora::upsell {

// The stored form of the upsell tool's start password: a salted PBKDF2-SHA256
// hash, "pbkdf2-sha256$<iterations>$<salt hex>$<hash hex>", so that the
// password itself is kept nowhere. A stored value of any other form is the
// old scrambled form (CLS_COMMON::ZOVFunc_EnCrypt), still accepted so that an
// installation keeps its password; the tool stores it hashed at its next
// successful login.
class StartPassword
{
public:
    static constexpr int Iterations = 100000;

    // A new stored form of `password` with a fresh random salt.
    static QString hash(const QString &password);

    // True when `typed` is the password of `stored` (exact: case, width and
    // blanks count). The comparison takes the same time wherever the two differ.
    static bool matches(const QString &stored, const QString &typed);

    // True when `stored` is in the old scrambled form.
    static bool isLegacy(const QString &stored);
};

} // namespace plenora::upsell
