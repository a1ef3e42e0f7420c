#include "platform/db/Values.h"

#include <QDateTime>

namespace platform::db {

bool asBool(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return false;
    switch (value.typeId()) {
    case QMetaType::Bool:
        return value.toBool();
    case QMetaType::Double:
    case QMetaType::Float:
        return value.toDouble() != 0.0;
    case QMetaType::QString: {
        const QString text = value.toString().trimmed();
        if (text.compare(u"True", Qt::CaseInsensitive) == 0)
            return true;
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

QDate asDate(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return {};
    if (value.typeId() == QMetaType::QDate)
        return value.toDate();
    const QString text = value.toString().trimmed();
    const QDate date = QDate::fromString(text.left(10), QStringLiteral("yyyy-MM-dd"));
    return date;
}

} // namespace platform::db
