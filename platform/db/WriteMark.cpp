#include "platform/db/WriteMark.h"

#include "platform/db/Database.h"
#include "platform/db/Identifier.h"
#include "platform/db/Recordset.h"

namespace platform::db {

namespace {

const QString MarkTable = QStringLiteral("plenora_write_mark");

// The triggers of `table` that draw the mark, by the kind of write.
QStringList triggersOf(const QString &table)
{
    QStringList names;
    for (const char *kind : {"insert", "update", "delete"})
        names << QStringLiteral("plenora_write_mark_%1_%2").arg(table, QLatin1String(kind));
    return names;
}

} // namespace

std::optional<QByteArray> WriteMark::of(Database &db, const QString &schema, const QStringList &tables)
{
    const QString in = Identifier::checked(schema);
    // The table of the mark by its name, each trigger by its name on its own
    // table.
    QString sql = QStringLiteral("SELECT count(*) FROM ") + in
                  + QStringLiteral(".sqlite_master WHERE (type = 'table' AND name = ?)");
    QVariantList params{MarkTable};
    for (const QString &table : tables) {
        sql += QStringLiteral(" OR (type = 'trigger' AND tbl_name = ? AND name IN (?, ?, ?))");
        params << Identifier::checked(table);
        for (const QString &trigger : triggersOf(table))
            params << trigger;
    }
    if (db.openRecordset(sql, params).field(0).toLongLong() != 1 + 3 * tables.size())
        return std::nullopt;
    Recordset marks = db.openRecordset(QStringLiteral("SELECT mark FROM ") + in + QLatin1Char('.') + MarkTable);
    if (marks.eof())
        return std::nullopt;
    const QByteArray mark = marks.field(0).toByteArray();
    marks.moveNext();
    if (!marks.eof() || mark.isEmpty())
        return std::nullopt;
    return mark;
}

void WriteMark::keep(Database &db, const QString &schema, const QStringList &tables)
{
    const QString in = Identifier::checked(schema);
    QString script = QStringLiteral("CREATE TABLE IF NOT EXISTS %1.%2 (mark BLOB NOT NULL);\n"
                                    "DELETE FROM %1.%2 WHERE rowid NOT IN (SELECT min(rowid) FROM %1.%2);\n"
                                    "INSERT INTO %1.%2 (mark) SELECT randomblob(16) "
                                    "WHERE NOT EXISTS (SELECT 1 FROM %1.%2);\n")
                         .arg(in, MarkTable);
    for (const QString &table : tables) {
        const QStringList triggers = triggersOf(Identifier::checked(table));
        const char *kinds[] = {"INSERT", "UPDATE", "DELETE"};
        for (int k = 0; k < 3; ++k)
            script += QStringLiteral("CREATE TRIGGER IF NOT EXISTS %1.%2 AFTER %3 ON %4 FOR EACH ROW "
                                     "BEGIN UPDATE %5 SET mark = randomblob(16); END;\n")
                          .arg(in, triggers[k], QLatin1String(kinds[k]), table, MarkTable);
    }
    // Writes made while a trigger was missing drew no mark: a mark of its
    // own for what the tables hold now.
    script += QStringLiteral("UPDATE %1.%2 SET mark = randomblob(16);\n").arg(in, MarkTable);
    db.executeScript(script);
}

} // namespace platform::db
