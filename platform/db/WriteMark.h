#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace platform::db {

class Database;

// A mark of what some tables of a database file hold that lasts from one run
// to the next: a random value kept in the file itself (table
// plenora_write_mark), drawn anew by triggers of the file at every row that
// any program inserts, changes or deletes in those tables, in the same
// transaction as the write (a write rolled back takes its new mark with it).
// A result worked out from the tables and kept outside the file (the
// saved-design listing of the last run) holds while the file's mark is the
// one it was worked out under.
//
//   if (!WriteMark::of(db, "main", tables)) WriteMark::keep(db, "main", tables);
//   const auto mark = WriteMark::of(db, "main", tables);   // read with the result
//
// A mark is drawn at random rather than counted, so that a file put back
// from a copy and then written otherwise never comes back to a mark of its
// own earlier content. A file without the table or any of the triggers has
// no mark: a table dropped and made again has lost its triggers, and its
// writes would not change the mark.
class WriteMark
{
public:
    // The mark of `tables` of the file attached under `schema` ("main" or an
    // alias; plain identifiers all), or nothing when the file keeps none for
    // every one of them. Throws DbError.
    static std::optional<QByteArray> of(Database &db, const QString &schema, const QStringList &tables);

    // Makes the file keep the mark of `tables`: the table of the mark and the
    // triggers of each table that are missing, and a new mark (the writes
    // made while a trigger was missing drew none), in one transaction
    // (nothing of it stays when a statement fails). Throws DbError (a file
    // locked by another program: Busy).
    static void keep(Database &db, const QString &schema, const QStringList &tables);
};

} // namespace platform::db
