#pragma once

#include <QString>
#include <QStringList>

namespace platform::db {

// Table and column names that a statement builds from data (a product code, a
// period key) cannot be bound as parameters; they pass through here first.
// A name is accepted when it is an ASCII letter or "_" followed by up to 63
// ASCII letters, digits or "_" ("CMSTM0023", "Teizouritsu64", "T_GAMEN_WV2").
class Identifier
{
public:
    static bool isValid(const QString &name);

    // The name itself when valid; throws DbError(InvalidIdentifier) otherwise
    // (the refused text is quoted in the message).
    static QString checked(const QString &name);

    // The name when it is one of `allowed` (compared exactly) and valid; throws
    // DbError(InvalidIdentifier) otherwise.
    static QString checkedIn(const QString &name, const QStringList &allowed);

    // checked(name) inside brackets, ready to be written into a statement.
    static QString bracketed(const QString &name);
};

} // namespace platform::db
