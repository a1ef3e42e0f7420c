/*
 * Turns field values, as the engine gives them or as variants of other types, into a truth value,
 * an amount or a date. NULL is settled first in each function: false, an exception or an invalid
 * date.
 */
#include "platform/db/Values.h"

#include "platform/db/DbError.h"
#include "platform/text/TextError.h"

#include <QDateTime>

namespace platform::db {

bool asBool(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return false;
    switch (value.typeId()) {
    case QMetaType::Bool: return value.toBool();
    case QMetaType::Double:
    case QMetaType::Float: return value.toDouble() != 0.0;
    case QMetaType::QString: {
        const QString text = value.toString().trimmed();
        if (text.compare(u"True", Qt::CaseInsensitive) == 0)
            return true;
        // "False" needs no case of its own: like other texts that are no number it fails the
        // conversion, while "-1" reads as true.
        bool ok = false;
        const double d = text.toDouble(&ok);
        return ok && d != 0.0;
    }
    default: {
        bool ok = false;
        const qlonglong n = value.toLongLong(&ok);
        return ok && n != 0;
    }
    }
}

platform::text::Money asMoney(const QVariant &value)
{
    using platform::text::Money;
    if (!value.isValid() || value.isNull())
        throw DbError(DbError::Code::InvalidParameter, QStringLiteral("NULL read as an amount"));
    // Taken before the switch, which would otherwise try to convert a finished amount as a number.
    if (value.metaType() == QMetaType::fromType<Money>())
        return value.value<Money>();
    try {
        switch (value.typeId()) {
        case QMetaType::Double:
        case QMetaType::Float: return Money::fromDouble(value.toDouble());
        case QMetaType::QString: return Money::fromString(value.toString());
        // A whole number is the stored count, so 12345 is the amount 1.2345; the same value as a
        // double is the amount 12345.
        default: {
            bool ok = false;
            const qlonglong raw = value.toLongLong(&ok);
            if (!ok)
                break;
            return Money::fromRaw(raw);
        }
        }
    } catch (const platform::text::TextError &e) {
        throw DbError(DbError::Code::InvalidParameter, QString::fromUtf8(e.what()));
    }
    throw DbError(DbError::Code::InvalidParameter, QStringLiteral("value read as an amount is no number"));
}

QDate asDate(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return {};
    if (value.typeId() == QMetaType::QDate)
        return value.toDate();
    // Ten characters cut off a time: "2026-12-15 08:30" is read as "2026-12-15".
    const QString text = value.toString().trimmed();
    const QDate date = QDate::fromString(text.left(10), QStringLiteral("yyyy-MM-dd"));
    return date;
}

} // namespace platform::db
