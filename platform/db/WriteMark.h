#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <optional>
#include <vector>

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
// The same triggers keep a history of the writes (table
// plenora_write_history): a row for each written row, numbered in the order
// of the writes, with the mark the file had before the write and the key of
// the row written (for a change of the key, the key it had too). The history
// keeps its last HistoryLength rows. A result kept under an earlier mark is
// so brought up to the file's content by working out again what the keys
// written since then touched, where the history still holds every write
// since that mark (writtenSince).
//
//   if (!WriteMark::stateOf(db, "main", tables)) WriteMark::keep(db, "main", tables, keys);
//   const auto state = WriteMark::stateOf(db, "main", tables);   // read with the result
//   ... a later run:
//   const auto written = WriteMark::writtenSince(db, "main", tables, keptState, owner);
//
// A mark is drawn at random rather than counted, so that a file put back
// from a copy and then written otherwise never comes back to a mark of its
// own earlier content. A file without the table or any of the triggers has
// no mark: a table dropped and made again has lost its triggers, and its
// writes would not change the mark. The triggers keep the names and the
// mark table of the earlier ones, which kept no history, so that an earlier
// version of the programs still finds the file marked (and leaves the
// triggers as they are).
class WriteMark
{
public:
    // How many rows the history keeps: the older ones are dropped by the
    // write that adds a row beyond them.
    static constexpr qint64 HistoryLength = 65536;

    // A file's mark and the number of the last row of its history (0 for an
    // empty one).
    struct State
    {
        QByteArray mark;
        qint64 last = 0;

        bool operator==(const State &) const = default;
    };

    // A row of the history: the key of the row written, in the order of the
    // key columns given to keep, and for a change of the key the key it had
    // before (empty otherwise).
    struct Written
    {
        QVariantList key;
        QVariantList was;
    };

    // The mark of `tables` of the file attached under `schema` ("main" or an
    // alias; plain identifiers all), or nothing when the file keeps none for
    // every one of them. Throws DbError.
    static std::optional<QByteArray> of(Database &db, const QString &schema, const QStringList &tables);

    // The mark of `tables` with its history's last row, or nothing when the
    // file keeps no mark for every one of them or keeps it with triggers that
    // write no history (those of an earlier version: keep makes them anew).
    // Throws DbError.
    static std::optional<State> stateOf(Database &db, const QString &schema, const QStringList &tables);

    // Makes the file keep the mark and the history of `tables`, whose rows
    // are keyed by the columns `keys` (the same names in every table): the
    // table of the mark, the history (empty), the triggers of each table
    // (made anew, so that the earlier version's take the history too), and a
    // new mark (the writes made while a trigger was missing drew none), in
    // one transaction (nothing of it stays when a statement fails). Throws
    // DbError (a file locked by another program: Busy).
    static void keep(Database &db, const QString &schema, const QStringList &tables, const QStringList &keys);

    // The rows written to `tables` of the file since it was in state `since`
    // (of stateOf), in the order of the writes, those whose key's first column is
    // `first` (or was, before a change of the key) only; none when the file
    // is still in that state. Nothing when the history cannot tell: its row
    // after `since` is gone (pruned), or was not written from `since`'s mark
    // (a file put back from a copy, a write without the history's triggers,
    // marks kept anew), or a row of it is missing; or when the file keeps no
    // mark with its history now (stateOf). Throws DbError.
    static std::optional<std::vector<Written>> writtenSince(Database &db, const QString &schema,
                                                            const QStringList &tables, const State &since,
                                                            const QVariant &first);
};

} // namespace platform::db
