#pragma once

#include "platform/text/Money.h"

#include <QString>
#include <QVariant>

struct sqlite3_stmt;

namespace platform::db {

class Database;

// Many rows written through one statement, prepared once, each row's values
// bound as they are, without a QVariantList in between: the projections write
// thousands of rows a run, and building each row as a list of variants costs
// as much as writing it.
//
//   RowWriter insert(db, "INSERT INTO T_Suii (Id_Tool, Year, Hokenryo) VALUES (?, ?, ?)");
//   for (...)
//       insert.write(toolId, year, premium);
//
// write() runs the statement once with its values in the order of the "?"s:
// qint64 and int as integers, double as a real, QString as a text, Money as its
// raw count of ten-thousandths and a QVariant as Database::execute binds it.
// Rows go in in the order they are written, inside whatever transaction the
// connection has open; other statements may run on the connection between two
// rows. The writer must not outlive its Database.
//
// Failures throw DbError: InvalidParameter for another number of values than
// the statement has "?"s (nothing of that row is written), a text with an
// unpaired surrogate or a value the layer does not store; the engine's own
// refusals (a constraint, a full disk) as Database::execute reports them.
class RowWriter
{
public:
    // Prepares `sql` (Jet SQL, one statement) on `db`. Throws DbError as
    // Database::execute does for a statement that does not prepare.
    RowWriter(Database &db, const QString &sql);
    ~RowWriter();
    RowWriter(const RowWriter &) = delete;
    RowWriter &operator=(const RowWriter &) = delete;

    template <typename... Values>
    void write(const Values &...values)
    {
        checkCount(int(sizeof...(Values)));
        int index = 0;
        (bind(++index, values), ...);
        run();
    }

    // The rows written so far.
    int rows() const { return m_rows; }

private:
    void checkCount(int count) const;
    void bind(int index, qint64 value);
    void bind(int index, int value) { bind(index, qint64(value)); }
    void bind(int index, double value);
    void bind(int index, const QString &value);
    void bind(int index, platform::text::Money value);
    void bind(int index, const QVariant &value);
    void run();

    sqlite3_stmt *m_stmt = nullptr;
    QString m_sql;
    int m_rows = 0;
};

} // namespace platform::db
