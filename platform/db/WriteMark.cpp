#include "platform/db/WriteMark.h"

#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/db/Identifier.h"
#include "platform/db/Recordset.h"
#include "platform/db/RowView.h"

namespace platform::db {

namespace {

const QString MarkTable = QStringLiteral("plenora_write_mark");
const QString HistoryTable = QStringLiteral("plenora_write_history");

// The triggers of `table` that draw the mark, by the kind of write.
QStringList triggersOf(const QString &table)
{
    QStringList names;
    for (const char *kind : {"insert", "update", "delete"})
        names << QStringLiteral("plenora_write_mark_%1_%2").arg(table, QLatin1String(kind));
    return names;
}

// How many of the file's triggers of `tables` there are (with the table of
// the mark, which counts one), and how many of those write the history.
struct Triggers
{
    qint64 marking = 0;
    qint64 withHistory = 0;
};

Triggers triggersIn(Database &db, const QString &in, const QStringList &tables)
{
    // The table of the mark by its name, each trigger by its name on its own
    // table.
    QString sql = QStringLiteral("SELECT count(*), coalesce(sum(type = 'trigger' AND instr(sql, ?) > 0), 0) FROM ") + in
                  + QStringLiteral(".sqlite_master WHERE (type = 'table' AND name = ?)");
    QVariantList params{HistoryTable, MarkTable};
    for (const QString &table : tables) {
        sql += QStringLiteral(" OR (type = 'trigger' AND tbl_name = ? AND name IN (?, ?, ?))");
        params << Identifier::checked(table);
        for (const QString &trigger : triggersOf(table))
            params << trigger;
    }
    const Recordset found = db.openRecordset(sql, params);
    return Triggers{found.field(0).toLongLong(), found.field(1).toLongLong()};
}

// The file's one mark, or nothing.
std::optional<QByteArray> markIn(Database &db, const QString &in)
{
    Recordset marks = db.openRecordset(QStringLiteral("SELECT mark FROM ") + in + QLatin1Char('.') + MarkTable);
    if (marks.eof())
        return std::nullopt;
    const QByteArray mark = marks.field(0).toByteArray();
    marks.moveNext();
    if (!marks.eof() || mark.isEmpty())
        return std::nullopt;
    return mark;
}

// The body of a trigger: the history's row of the written row, with the mark
// before the write (a file whose mark table lost its row writes none), then
// a new mark, then the history cut to its length. `key` and `was` are the
// values the row takes (NEW.k, OLD.k, or an expression of them).
QString bodyOf(const QStringList &key, const QStringList &was)
{
    QStringList columns{QStringLiteral("mark_before")}, values{QStringLiteral("mark")};
    for (qsizetype i = 0; i < key.size(); ++i) {
        columns << QStringLiteral("key_%1").arg(i + 1);
        values << key[i];
    }
    for (qsizetype i = 0; i < was.size(); ++i) {
        columns << QStringLiteral("was_%1").arg(i + 1);
        values << was[i];
    }
    return QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM %4; "
                          "UPDATE %4 SET mark = randomblob(16); "
                          "DELETE FROM %1 WHERE seq <= (SELECT max(seq) FROM %1) - %5;")
        .arg(HistoryTable, columns.join(QStringLiteral(", ")), values.join(QStringLiteral(", ")), MarkTable,
             QString::number(WriteMark::HistoryLength));
}

} // namespace

std::optional<QByteArray> WriteMark::of(Database &db, const QString &schema, const QStringList &tables)
{
    const QString in = Identifier::checked(schema);
    if (triggersIn(db, in, tables).marking != 1 + 3 * tables.size())
        return std::nullopt;
    return markIn(db, in);
}

std::optional<WriteMark::State> WriteMark::stateOf(Database &db, const QString &schema, const QStringList &tables)
{
    const QString in = Identifier::checked(schema);
    const Triggers triggers = triggersIn(db, in, tables);
    if (triggers.marking != 1 + 3 * tables.size() || triggers.withHistory != 3 * tables.size())
        return std::nullopt;
    // (The history's presence: its triggers would fail every write without it.)
    const bool history = db.openRecordset(QStringLiteral("SELECT count(*) FROM ") + in
                                              + QStringLiteral(".sqlite_master WHERE type = 'table' AND name = ?"),
                                          {HistoryTable})
                             .field(0)
                             .toInt()
                         == 1;
    const std::optional<QByteArray> mark = markIn(db, in);
    if (!history || !mark)
        return std::nullopt;
    const Recordset last =
        db.openRecordset(QStringLiteral("SELECT coalesce(max(seq), 0) FROM ") + in + QLatin1Char('.') + HistoryTable);
    return State{*mark, last.field(0).toLongLong()};
}

void WriteMark::keep(Database &db, const QString &schema, const QStringList &tables, const QStringList &keys)
{
    const QString in = Identifier::checked(schema);
    if (keys.isEmpty())
        throw DbError(DbError::Code::InvalidParameter, QStringLiteral("a write history without a key"));
    QStringList keyColumns, wasColumns, inserted, deleted, updatedWas, sameKey;
    for (qsizetype i = 0; i < keys.size(); ++i) {
        const QString key = Identifier::bracketed(keys[i]);
        keyColumns << QStringLiteral("key_%1").arg(i + 1);
        wasColumns << QStringLiteral("was_%1").arg(i + 1);
        inserted << QStringLiteral("NEW.") + key;
        deleted << QStringLiteral("OLD.") + key;
        sameKey << QStringLiteral("OLD.%1 IS NEW.%1").arg(key);
    }
    // A change keeps the key it had only when the key changed.
    for (const QString &key : std::as_const(deleted))
        updatedWas
            << QStringLiteral("CASE WHEN %1 THEN NULL ELSE %2 END").arg(sameKey.join(QStringLiteral(" AND ")), key);
    // The history anew: what it held was written under marks this keep
    // leaves behind.
    QString script =
        QStringLiteral("CREATE TABLE IF NOT EXISTS %1.%2 (mark BLOB NOT NULL);\n"
                       "DELETE FROM %1.%2 WHERE rowid NOT IN (SELECT min(rowid) FROM %1.%2);\n"
                       "INSERT INTO %1.%2 (mark) SELECT randomblob(16) "
                       "WHERE NOT EXISTS (SELECT 1 FROM %1.%2);\n"
                       "DROP TABLE IF EXISTS %1.%3;\n"
                       "CREATE TABLE %1.%3 (seq INTEGER PRIMARY KEY, mark_before BLOB NOT NULL, %4, %5);\n")
            .arg(in, MarkTable, HistoryTable, keyColumns.join(QStringLiteral(", ")),
                 wasColumns.join(QStringLiteral(", ")));
    for (const QString &table : tables) {
        const QStringList triggers = triggersOf(Identifier::checked(table));
        const char *kinds[] = {"INSERT", "UPDATE", "DELETE"};
        const QString bodies[] = {bodyOf(inserted, {}), bodyOf(inserted, updatedWas), bodyOf(deleted, {})};
        for (int k = 0; k < 3; ++k)
            script += QStringLiteral("DROP TRIGGER IF EXISTS %1.%2;\n"
                                     "CREATE TRIGGER %1.%2 AFTER %3 ON %4 FOR EACH ROW BEGIN %5 END;\n")
                          .arg(in, triggers[k], QLatin1String(kinds[k]), table, bodies[k]);
    }
    // Writes made while a trigger was missing drew no mark: a mark of its
    // own for what the tables hold now.
    script += QStringLiteral("UPDATE %1.%2 SET mark = randomblob(16);\n").arg(in, MarkTable);
    db.executeScript(script);
}

std::optional<std::vector<WriteMark::Written>> WriteMark::writtenSince(Database &db, const QString &schema,
                                                                       const QStringList &tables, const State &since,
                                                                       const QVariant &first)
{
    const std::optional<State> now = stateOf(db, schema, tables);
    if (!now)
        return std::nullopt;
    if (*now == since)
        return std::vector<Written>{};
    const QString history = Identifier::checked(schema) + QLatin1Char('.') + HistoryTable;
    // The rows after `since`: one after the other from the next number on,
    // the first written when the file had since's mark.
    const Recordset after =
        db.openRecordset(QStringLiteral("SELECT min(seq), max(seq), count(*), "
                                        "(SELECT mark_before FROM %1 WHERE seq = ?) FROM %1 WHERE seq > ?")
                             .arg(history),
                         {since.last + 1, since.last});
    const qint64 rows = after.field(2).toLongLong();
    if (rows == 0 || after.field(0).toLongLong() != since.last + 1 || after.field(1).toLongLong() != now->last
        || now->last - since.last != rows || after.field(3).toByteArray() != since.mark)
        return std::nullopt;
    std::vector<Written> written;
    db.forEachRow(
        QStringLiteral("SELECT * FROM %1 WHERE seq > ? AND (key_1 = ? OR was_1 = ?) ORDER BY seq").arg(history),
        {since.last, first, first}, [&written](const RowView &row) {
            const int keys = (row.fieldCount() - 2) / 2;
            Written w;
            bool changedKey = false;
            for (int i = 0; i < keys; ++i) {
                w.key << row.field(2 + i);
                changedKey = changedKey || !row.isNull(2 + keys + i);
            }
            for (int i = 0; changedKey && i < keys; ++i)
                w.was << row.field(2 + keys + i);
            written.push_back(std::move(w));
        });
    return written;
}

} // namespace platform::db
