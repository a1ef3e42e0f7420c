#include "platform/db/Identifier.h"

#include "platform/db/DbError.h"

namespace platform::db {

namespace {

bool isAsciiLetter(QChar c) { return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z'); }

QString quoted(const QString &name)
{
    return u'"' + (name.size() > 80 ? name.left(80) + QStringLiteral("…") : name) + u'"';
}

} // namespace

bool Identifier::isValid(const QString &name)
{
    if (name.isEmpty() || name.size() > 64)
        return false;
    if (!isAsciiLetter(name[0]) && name[0] != u'_')
        return false;
    for (const QChar c : name) {
        if (!isAsciiLetter(c) && c != u'_' && !(c >= u'0' && c <= u'9'))
            return false;
    }
    return true;
}

QString Identifier::checked(const QString &name)
{
    if (!isValid(name))
        throw DbError(DbError::Code::InvalidIdentifier, quoted(name));
    return name;
}

QString Identifier::checkedIn(const QString &name, const QStringList &allowed)
{
    if (!allowed.contains(name))
        throw DbError(DbError::Code::InvalidIdentifier, quoted(name) + QStringLiteral(" is not allowed"));
    return checked(name);
}

QString Identifier::bracketed(const QString &name) { return u'[' + checked(name) + u']'; }

} // namespace platform::db
