#pragma once

#include "platform/db/RowView.h"

#include <QString>
#include <QVariantList>

struct sqlite3_stmt;

namespace platform::db {

class Database;

// The rows of one query read one at a time, as the caller asks for them,
// where Database::forEachRow hands them all to one callback: for several
// queries read side by side, each a step ahead of the others as a shared
// order wants (the saved-design listing merges the reads of three indexes
// by save name).
//
//   RowReader designs(db, "SELECT ID, ... ORDER BY ID", {owner});
//   RowReader products(db, "SELECT ID, HOKENKIND ... ORDER BY ID", {owner});
//   bool product = products.next();
//   while (designs.next())
//       while (product && products.row().utf8(0) < designs.row().utf8(0))
//           product = products.next();
//
// The statement (Jet SQL, one query) is prepared on its own and bound with
// `params` as Database::execute binds them; it runs inside whatever
// transaction the connection has open, and other statements may run on the
// connection between two steps. row() is the current row, valid until the
// next step and only after a step that gave one. The reader must not outlive
// its Database. Failures throw DbError as Database::forEachRow does.
class RowReader
{
public:
    RowReader(Database &db, const QString &sql, const QVariantList &params);
    ~RowReader();
    RowReader(const RowReader &) = delete;
    RowReader &operator=(const RowReader &) = delete;

    // Steps to the next row; false once the query has no more (and at every
    // call after that).
    bool next();
    const RowView &row() const { return m_row; }

private:
    sqlite3_stmt *m_stmt = nullptr;
    QString m_sql;
    RowView m_row;
    bool m_done = false;
};

} // namespace platform::db
