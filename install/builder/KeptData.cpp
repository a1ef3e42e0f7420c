/*
 * Decides which databases and INI files survive an update, and lifts a kept database to the tables
 * of the new schema. migrateKeptDatabase() drives the work: objects() lists the tables and indexes
 * of both databases, columns() describes each table they share, and a difference is either applied
 * as SQL or turned into a refusal. The changes to the kept file sit in one transaction, which is
 * committed after the last check.
 */
#include "install/builder/KeptData.h"

#include "install/builder/InstallError.h"
#include "platform/db/DbError.h"
#include "platform/db/Identifier.h"
#include "platform/db/Transaction.h"

#include <QList>
#include <QMap>
#include <QVariant>

namespace install {

using platform::db::Database;
using platform::db::Identifier;

namespace {

// One row of SQLite's table_info. columns() fills it by position, so the order of the fields here
// has to match the order of the values there.
struct Column
{
    QString name;
    QString type;
    bool notNull = false;
    QVariant defaultValue; // the SQL text of the default; invalid: none
    int key = 0;           // position in the primary key, 0 when not in it

    // Wording for the refusal messages, such as "TEXT NOT NULL". The default is left out, because
    // a differing default is no ground for a refusal.
    QString declaration() const
    {
        QString text = type.isEmpty() ? QStringLiteral("(no type)") : type;
        if (key)
            text += QStringLiteral(" PRIMARY KEY");
        if (notNull)
            text += QStringLiteral(" NOT NULL");
        return text;
    }
};

// The tables or indexes of a database by their names (lower case) with their
// SQL; the engine's own objects and the indexes it makes for keys left out.
QMap<QString, QString> objects(Database &db, const QString &type)
{
    QMap<QString, QString> found;
    // SQLite stores no SQL for the indexes it makes for keys, so the NULL test drops them. LIKE in
    // place of substr would take the underscore of sqlite_ for a wildcard.
    auto rs = db.openRecordset(QStringLiteral("SELECT name, sql FROM sqlite_master WHERE type = ? AND sql IS NOT NULL "
                                              "AND substr(name, 1, 7) <> 'sqlite_' ORDER BY rowid"),
                               {type});
    for (; !rs.eof(); rs.moveNext())
        found.insert(rs.field(0).toString().toLower(), rs.field(1).toString());
    return found;
}

QList<Column> columns(Database &db, const QString &table)
{
    QList<Column> found;
    auto rs = db.openRecordset(QStringLiteral("PRAGMA table_info(%1)").arg(Identifier::bracketed(table)));
    for (; !rs.eof(); rs.moveNext()) {
        // A column without a default gives NULL here; the invalid QVariant lets the callers ask
        // isValid().
        const QVariant defaultValue = rs.field(4);
        found.append({rs.field(1).toString(), rs.field(2).toString().trimmed(), rs.field(3).toInt() != 0,
                      defaultValue.isNull() ? QVariant() : defaultValue, rs.field(5).toInt()});
    }
    return found;
}

// The result points into `list`, so it is good only while that list lives unchanged; nullptr when
// no column has the name.
const Column *named(const QList<Column> &list, const QString &name)
{
    for (const Column &c : list) {
        if (c.name.compare(name, Qt::CaseInsensitive) == 0)
            return &c;
    }
    return nullptr;
}

// Gives back the spelling the database itself uses for a lower-case key of objects(), for the
// messages and for ALTER TABLE.
QString tableName(Database &db, const QString &lowerName)
{
    auto rs = db.openRecordset(
        QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND lower(name) = ?"), {lowerName});
    return rs.eof() ? lowerName : rs.field(0).toString();
}

// Leaves by exception, so callers need no return after it and migrateKeptDatabase() never reaches
// its commit.
[[noreturn]] void refuse(const QString &label, const QString &why)
{
    throw InstallError(InstallError::Code::Database,
                       QStringLiteral("%1 is the user's and kept by an update, but %2. The update stopped and the "
                                      "installation is as it was; move the file out of the installation to start "
                                      "it afresh (its data is then not in the installation), or update with the "
                                      "version that made it")
                           .arg(label, why));
}

// Both refusals come before the SQL: SQLite cannot add a primary key column to an existing table,
// and a NOT NULL column needs a default to fill the rows already there.
void addColumn(Database &db, const QString &table, const Column &c, const QString &label)
{
    if (c.key)
        refuse(label, QStringLiteral("this version's column %1 of the table %2, a key column, is missing from it")
                          .arg(c.name, table));
    if (c.notNull && !c.defaultValue.isValid())
        refuse(label, QStringLiteral("this version's column %1 of the table %2 takes no empty value and has no "
                                     "default to give the kept rows")
                          .arg(c.name, table));
    QString sql =
        QStringLiteral("ALTER TABLE %1 ADD COLUMN %2").arg(Identifier::bracketed(table), Identifier::bracketed(c.name));
    if (!c.type.isEmpty())
        sql += u' ' + c.type;
    if (c.notNull)
        sql += QStringLiteral(" NOT NULL");
    // table_info hands the default over as SQL text, with the quotes of a string, so it is
    // appended as it stands.
    if (c.defaultValue.isValid())
        sql += QStringLiteral(" DEFAULT ") + c.defaultValue.toString();
    db.execute(sql);
}

} // namespace

const QStringList &keptCategories()
{
    static const QStringList categories{QStringLiteral("UserData"), QStringLiteral("InsurancePlan"),
                                        QStringLiteral("InsuranceSetPlan"), QStringLiteral("InsuranceMultiplePlan"),
                                        QStringLiteral("InsuranceULPlan")};
    return categories;
}

bool isKeptCategory(const QString &category) { return keptCategories().contains(category); }

const QStringList &keptImageFiles()
{
    static const QStringList files{QStringLiteral("OTHER/LASTAGBR.ini"),
                                   QStringLiteral("OTHER/PlenoraSetupINIFile.ini")};
    return files;
}

// The comparison is exact: letter case and the forward slash both count.
bool isKeptImageFile(const QString &relativePath) { return keptImageFiles().contains(relativePath); }

void migrateKeptDatabase(Database &kept, Database &schema, const QString &label)
{
    try {
        platform::db::Transaction transaction(kept);
        const QMap<QString, QString> keptTables = objects(kept, QStringLiteral("table"));
        const QMap<QString, QString> newTables = objects(schema, QStringLiteral("table"));
        for (auto t = newTables.cbegin(); t != newTables.cend(); ++t) {
            if (!keptTables.contains(t.key())) {
                // The stored CREATE TABLE text of the schema is run as it is, so the new table
                // needs no column comparison.
                kept.execute(t.value());
                continue;
            }
            const QString table = tableName(kept, t.key());
            const QList<Column> have = columns(kept, table);
            const QList<Column> want = columns(schema, tableName(schema, t.key()));
            for (const Column &c : want) {
                const Column *old = named(have, c.name);
                if (!old) {
                    addColumn(kept, table, c, label);
                    continue;
                }
                // Types are compared without regard to case, so "integer" matches "INTEGER". For
                // the key only membership counts, not the position in it.
                if (old->type.compare(c.type, Qt::CaseInsensitive) != 0 || bool(old->key) != bool(c.key)
                    || old->notNull != c.notNull)
                    refuse(label, QStringLiteral("its column %1 of the table %2 is %3 there and %4 in this version")
                                      .arg(c.name, table, old->declaration(), c.declaration()));
            }
            for (const Column &c : have) {
                // This version's inserts do not name such a column, so each of them would fail on
                // it. One that takes NULL or has a default does no harm and stays.
                if (!named(want, c.name) && c.notNull && !c.defaultValue.isValid())
                    refuse(label, QStringLiteral("its column %1 of the table %2, which this version does not know, "
                                                 "takes no empty value")
                                      .arg(c.name, table));
            }
        }
        // Indexes come after the tables because a new index may name a column that was added just
        // above. They are matched by name alone.
        const QMap<QString, QString> keptIndexes = objects(kept, QStringLiteral("index"));
        const QMap<QString, QString> newIndexes = objects(schema, QStringLiteral("index"));
        for (auto i = newIndexes.cbegin(); i != newIndexes.cend(); ++i) {
            if (!keptIndexes.contains(i.key()))
                kept.execute(i.value());
        }
        transaction.commit();
    } catch (const platform::db::DbError &e) {
        throw InstallError(InstallError::Code::Database,
                           QStringLiteral("%1 could not be brought to this version's tables: %2")
                               .arg(label, QString::fromUtf8(e.what())));
    }
}

} // namespace install
