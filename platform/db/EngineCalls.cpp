/*
 * Moves values between Qt types and SQLite statements, and turns engine result codes into DbError.
 * On the way in, bindValue picks a storage form from the variant's type and goes through the typed
 * bind functions, whose result codes end in check and, on failure, in throwFor. On the way out,
 * columnValue goes by the type the engine reports for the stored value, so a type that was
 * converted for storage is not restored: a bool comes back as an integer, a date as text. The
 * statement stays the caller's throughout; nothing here steps, resets or finalizes it.
 */
#include "platform/db/EngineCalls.h"

#include "platform/db/DbError.h"
#include "platform/text/StringRules.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

#define SQLITE_HAS_CODEC 1
#include <sqlite3.h>

#include <limits>

namespace platform::db::engine {

namespace {

// The connection is taken from the statement itself, so the bind functions need no database
// argument; `sql` is shortened only once a binding has failed.
void check(sqlite3_stmt *stmt, int rc, const QString &sql)
{
    if (rc != SQLITE_OK)
        throwFor(rc, sqlite3_db_handle(stmt), QStringLiteral("cannot bind a parameter: ") + shortSql(sql));
}

} // namespace

QString engineMessage(sqlite3 *db)
{
    return db ? QString::fromUtf8(sqlite3_errmsg(db)) : QStringLiteral("out of memory");
}

// Extended result codes keep their primary code in the low byte, so the mask lets one test cover a
// whole family: SQLITE_BUSY_SNAPSHOT is 517, and 517 & 0xff is 5, SQLITE_BUSY.
void throwFor(int rc, sqlite3 *db, const QString &what)
{
    const int primary = rc & 0xff;
    const QString context = what + QStringLiteral(" (") + engineMessage(db) + u')';
    if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED)
        throw DbError(DbError::Code::Busy, context);
    if (primary == SQLITE_NOTADB)
        throw DbError(DbError::Code::NotADatabase, what);
    throw DbError(DbError::Code::Sql, context);
}

QString shortSql(const QString &sql)
{
    const QString s = sql.simplified();
    // At most 161 characters come out, the ellipsis included.
    return s.size() > 160 ? s.left(160) + QStringLiteral("…") : s;
}

void bindInteger(sqlite3_stmt *stmt, int index, qint64 value, const QString &sql)
{
    check(stmt, sqlite3_bind_int64(stmt, index, value), sql);
}

void bindReal(sqlite3_stmt *stmt, int index, double value, const QString &sql)
{
    check(stmt, sqlite3_bind_double(stmt, index, value), sql);
}

void bindMoney(sqlite3_stmt *stmt, int index, platform::text::Money value, const QString &sql)
{
    check(stmt, sqlite3_bind_int64(stmt, index, value.raw()), sql);
}

void bindNull(sqlite3_stmt *stmt, int index, const QString &sql) { check(stmt, sqlite3_bind_null(stmt, index), sql); }

void bindText(sqlite3_stmt *stmt, int index, const QString &text, const QString &sql)
{
    // The engine would pair an unpaired surrogate with the next unit and
    // store another text than the one given (a design saved under such a
    // name could never be found, overwritten or deleted by it again): the
    // statement is refused before anything is stored.
    if (platform::text::hasUnpairedSurrogate(text))
        throw DbError(DbError::Code::InvalidParameter,
                      QStringLiteral("text parameter %1 holds an unpaired surrogate").arg(index));
    // The length is in bytes, two per UTF-16 unit, so "abc" passes 6. SQLITE_TRANSIENT makes the
    // engine copy the text during the call, so the caller's string may go before the statement
    // runs.
    check(stmt, sqlite3_bind_text16(stmt, index, text.utf16(), int(text.size() * 2), SQLITE_TRANSIENT), sql);
}

void bindValue(sqlite3_stmt *stmt, int index, const QVariant &v, const QString &sql)
{
    if (!v.isValid() || v.isNull()) {
        bindNull(stmt, index, sql);
        return;
    }
    switch (v.typeId()) {
    case QMetaType::Bool: bindInteger(stmt, index, v.toBool() ? 1 : 0, sql); return;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar: bindInteger(stmt, index, v.toLongLong(), sql); return;
    case QMetaType::ULong:
    case QMetaType::ULongLong: {
        const qulonglong u = v.toULongLong();
        // A larger value would turn negative in the cast below: 9223372036854775808 would be
        // stored as -9223372036854775808.
        if (u > qulonglong(std::numeric_limits<qint64>::max()))
            throw DbError(DbError::Code::InvalidParameter, QStringLiteral("parameter %1 out of range").arg(index));
        bindInteger(stmt, index, qint64(u), sql);
        return;
    }
    case QMetaType::Double:
    case QMetaType::Float: bindReal(stmt, index, v.toDouble(), sql); return;
    case QMetaType::QString:
    case QMetaType::QChar: bindText(stmt, index, v.toString(), sql); return;
    case QMetaType::QByteArray: {
        const QByteArray b = v.toByteArray();
        check(stmt, sqlite3_bind_blob(stmt, index, b.constData(), int(b.size()), SQLITE_TRANSIENT), sql);
        return;
    }
    // Zero-padded, with the largest unit first, so that comparing the texts in SQL also orders the
    // dates. The date-time form below drops milliseconds and any time zone.
    case QMetaType::QDate: bindText(stmt, index, v.toDate().toString(QStringLiteral("yyyy-MM-dd")), sql); return;
    case QMetaType::QDateTime:
        bindText(stmt, index, v.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")), sql);
        return;
    case QMetaType::QTime: bindText(stmt, index, v.toTime().toString(QStringLiteral("HH:mm:ss")), sql); return;
    default:
        // Money's type id is not a built-in constant that could be a case label, so it is compared
        // here.
        if (v.metaType() == QMetaType::fromType<platform::text::Money>()) {
            bindMoney(stmt, index, v.value<platform::text::Money>(), sql);
            return;
        }
        throw DbError(DbError::Code::InvalidParameter,
                      QStringLiteral("parameter %1 of type %2").arg(index).arg(QLatin1String(v.typeName())));
    }
}

QString columnText(sqlite3_stmt *stmt, int col)
{
    // The text is asked for before its size, because this call may convert the value and the byte
    // count must be that of the UTF-8 form.
    const auto *p = reinterpret_cast<const char *>(sqlite3_column_text(stmt, col));
    const int bytes = sqlite3_column_bytes(stmt, col);
    QString text = QString::fromUtf8(p, bytes);
    if (!text.contains(QChar::ReplacementCharacter))
        return text;
    // Not UTF-8 throughout (a lone surrogate stored from a QString, a
    // replacement character of its own): the engine's own conversion.
    const auto *p16 = static_cast<const char16_t *>(sqlite3_column_text16(stmt, col));
    // Counted after the UTF-16 conversion, in bytes: 6 bytes make 3 units.
    return QString::fromUtf16(p16, sqlite3_column_bytes16(stmt, col) / 2);
}

QVariant columnValue(sqlite3_stmt *stmt, int col)
{
    // The type is read before any value, as it is undefined once a column call has converted the
    // value.
    switch (sqlite3_column_type(stmt, col)) {
    case SQLITE_INTEGER: return QVariant(qlonglong(sqlite3_column_int64(stmt, col)));
    case SQLITE_FLOAT: return QVariant(sqlite3_column_double(stmt, col));
    case SQLITE_TEXT: return QVariant(columnText(stmt, col));
    case SQLITE_BLOB: {
        const auto *p = static_cast<const char *>(sqlite3_column_blob(stmt, col));
        const int bytes = sqlite3_column_bytes(stmt, col);
        // A deep copy, since the engine's pointer ends with the next step or reset.
        return QVariant(QByteArray(p, bytes));
    }
    // NULL becomes an invalid variant, which bindValue stores as NULL again.
    default: return QVariant();
    }
}

} // namespace platform::db::engine
