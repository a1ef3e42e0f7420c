/*
 * Runs one query a row at a time, on a statement it owns from constructor to destructor. The
 * constructor prepares, binds and only then wraps the statement in a row view, so the view shows
 * whatever row the latest step of next() left.
 */
#include "platform/db/RowReader.h"

#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/db/EngineCalls.h"

#define SQLITE_HAS_CODEC 1
#include <sqlite3.h>

namespace platform::db {

namespace {

// `stmt` with `params` bound, or finalized and a DbError thrown.
sqlite3_stmt *bound(sqlite3_stmt *stmt, const QVariantList &params, const QString &sql)
{
    try {
        const int expected = sqlite3_bind_parameter_count(stmt);
        if (expected != params.size())
            throw DbError(DbError::Code::InvalidParameter, QStringLiteral("%1 parameters for %2 placeholders: %3")
                                                               .arg(params.size())
                                                               .arg(expected)
                                                               .arg(engine::shortSql(sql)));
        for (int k = 0; k < expected; ++k)
            engine::bindValue(stmt, k + 1, params[k], sql);
        return stmt;
    } catch (...) {
        // The constructor has not finished yet, so the destructor will not run; the statement must
        // be finalized here.
        sqlite3_finalize(stmt);
        throw;
    }
}

} // namespace

RowReader::RowReader(Database &db, const QString &sql, const QVariantList &params)
    : m_stmt(bound(db.prepare(sql), params, sql))
    , m_sql(sql)
    , m_row(m_stmt)
{
}

RowReader::~RowReader() { sqlite3_finalize(m_stmt); }

bool RowReader::next()
{
    if (m_done)
        return false;
    const int rc = sqlite3_step(m_stmt);
    if (rc == SQLITE_ROW)
        return true;
    // Set before the throw as well: another step after the end or an error could start the query
    // over.
    m_done = true;
    if (rc == SQLITE_DONE)
        return false;
    engine::throwFor(rc, sqlite3_db_handle(m_stmt), QStringLiteral("cannot run: ") + engine::shortSql(m_sql));
}

} // namespace platform::db
