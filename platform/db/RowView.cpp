/*
 * Reads the fields of the row a statement stands on, straight from the engine and without owning
 * the statement. Each reader checks its index first, because SQLite leaves the result for an
 * out-of-range column undefined.
 */
#include "platform/db/RowView.h"

#include "platform/db/DbError.h"
#include "platform/db/EngineCalls.h"

#include <sqlite3.h>

namespace platform::db {

RowView::RowView(sqlite3_stmt *stmt)
    : m_stmt(stmt)
    , m_columns(sqlite3_column_count(stmt))
{
}

int RowView::fieldCount() const { return m_columns; }

void RowView::check(int index) const
{
    if (index < 0 || index >= m_columns)
        throw DbError(DbError::Code::NoSuchField, QStringLiteral("#%1").arg(index));
}

QVariant RowView::field(int index) const
{
    check(index);
    return engine::columnValue(m_stmt, index);
}

QString RowView::text(int index) const
{
    check(index);
    switch (sqlite3_column_type(m_stmt, index)) {
    case SQLITE_TEXT: return engine::columnText(m_stmt, index);
    case SQLITE_NULL: return QString();
    default: return engine::columnValue(m_stmt, index).toString();
    }
}

QByteArrayView RowView::utf8(int index) const
{
    check(index);
    // Asked before the text is fetched: fetching may convert an integer, and the type is undefined
    // after that.
    const int type = sqlite3_column_type(m_stmt, index);
    if (type != SQLITE_TEXT && type != SQLITE_INTEGER)
        return {};
    // Fetched before the byte count, which then counts the UTF-8 form: the integer 42 gives "42"
    // and 2.
    const auto *p = reinterpret_cast<const char *>(sqlite3_column_text(m_stmt, index));
    // An empty text is no null view.
    return p ? QByteArrayView(p, sqlite3_column_bytes(m_stmt, index)) : QByteArrayView("", 0);
}

bool RowView::isText(int index) const
{
    check(index);
    return sqlite3_column_type(m_stmt, index) == SQLITE_TEXT;
}

bool RowView::isNull(int index) const
{
    check(index);
    return sqlite3_column_type(m_stmt, index) == SQLITE_NULL;
}

} // namespace platform::db
