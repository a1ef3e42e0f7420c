/*
 * Runs one prepared statement over and over, once for each row. A write checks the number of
 * values, binds them from index 1 up and calls run(), which steps the statement and readies it for
 * the next row.
 */
#include "platform/db/RowWriter.h"

#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/db/EngineCalls.h"

#define SQLITE_HAS_CODEC 1
#include <sqlite3.h>

namespace platform::db {

RowWriter::RowWriter(Database &db, const QString &sql)
    : m_stmt(db.prepare(sql))
    , m_sql(sql)
{
}

RowWriter::~RowWriter() { sqlite3_finalize(m_stmt); }

void RowWriter::checkCount(int count) const
{
    const int expected = sqlite3_bind_parameter_count(m_stmt);
    if (count != expected)
        throw DbError(DbError::Code::InvalidParameter, QStringLiteral("%1 parameters for %2 placeholders: %3")
                                                           .arg(count)
                                                           .arg(expected)
                                                           .arg(engine::shortSql(m_sql)));
}

void RowWriter::bind(int index, qint64 value) { engine::bindInteger(m_stmt, index, value, m_sql); }

void RowWriter::bind(int index, double value) { engine::bindReal(m_stmt, index, value, m_sql); }

void RowWriter::bind(int index, const QString &value) { engine::bindText(m_stmt, index, value, m_sql); }

void RowWriter::bind(int index, platform::text::Money value) { engine::bindMoney(m_stmt, index, value, m_sql); }

void RowWriter::bind(int index, const QVariant &value) { engine::bindValue(m_stmt, index, value, m_sql); }

void RowWriter::run()
{
    const int rc = sqlite3_step(m_stmt);
    // Done before rc is judged, so a failed row leaves the statement ready for the next one, with
    // no value of this row still bound.
    sqlite3_reset(m_stmt);
    sqlite3_clear_bindings(m_stmt);
    // A statement that gives rows counts as run after its first one.
    if (rc != SQLITE_DONE && rc != SQLITE_ROW)
        engine::throwFor(rc, sqlite3_db_handle(m_stmt), QStringLiteral("cannot run: ") + engine::shortSql(m_sql));
    // Counts the runs that succeeded, not the rows they changed.
    ++m_rows;
}

} // namespace platform::db
