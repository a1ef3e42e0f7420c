#pragma once

#include "platform/text/Money.h"

#include <QString>
#include <QVariant>

struct sqlite3_stmt;

struct sqlite3;

// The engine calls that Database's statements, RowView and RowWriter share:
// binding one value to one "?" of a prepared statement, the one way the layer
// stores every value (see Database.h for the types), reading a column back,
// and an engine failure as a DbError.
// Internal to platform/db.
namespace platform::db::engine {

// Parameter `index` (from 1) of `stmt`. Every failure throws DbError naming
// the statement `sql` (shortened) and the parameter, never its value:
// InvalidParameter for a type the layer does not store, an unsigned number
// beyond qint64 or a text with an unpaired surrogate; Sql when the engine
// refuses the binding.
void bindValue(sqlite3_stmt *stmt, int index, const QVariant &value, const QString &sql);
void bindInteger(sqlite3_stmt *stmt, int index, qint64 value, const QString &sql);
void bindReal(sqlite3_stmt *stmt, int index, double value, const QString &sql);
void bindText(sqlite3_stmt *stmt, int index, const QString &text, const QString &sql);
// Money as its raw count of ten-thousandths.
void bindMoney(sqlite3_stmt *stmt, int index, platform::text::Money value, const QString &sql);
void bindNull(sqlite3_stmt *stmt, int index, const QString &sql);

// Column `col` of the current row of `stmt` as the layer reads every field
// (see Recordset.h for the types): a text decoded from the engine's UTF-8.
QVariant columnValue(sqlite3_stmt *stmt, int col);
// Column `col`, a text in the engine, as a QString.
QString columnText(sqlite3_stmt *stmt, int col);

// `sql` simplified and cut to 160 characters, for error messages.
QString shortSql(const QString &sql);

// The engine's message of the last failure on `db`.
QString engineMessage(sqlite3 *db);

// Throws the DbError of engine result `rc` on `db`, described by `what`:
// Busy for a lock held elsewhere, NotADatabase for a wrong key or a damaged
// file (without the engine's text), Sql with the engine's message otherwise.
[[noreturn]] void throwFor(int rc, sqlite3 *db, const QString &what);

} // namespace platform::db::engine
