#pragma once

#include "platform/db/ColumnNames.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>
#include <vector>

namespace platform::db {

// The rows of one query, read forward: the current record is the first row
// right after Database::openRecordset, eof() is true once moveNext() has passed
// the last row (at once when there was none).
//
// The rows are read completely when the recordset is opened, so it holds no
// lock and stays valid after its database has been closed; copies share the
// rows and each keeps its own position.
//
// Field values: NULL is an invalid QVariant (!v.isValid()), distinct from an
// empty text; whole numbers come as qlonglong, other numbers as double, texts
// as QString, binary data as QByteArray. Dates are stored as ISO text
// ("2026-12-15"); Booleans as 0/1 (read them with asBool); money as its raw
// count of ten-thousandths (read it with asMoney).
class Recordset
{
public:
    // An empty recordset (eof() at once).
    Recordset();

    bool eof() const;
    // To the next row. Throws DbError(NoCurrentRecord) at eof.
    void moveNext();

    // The field of the current row by its name, without regard to case; with
    // several columns of the same name, the first. Throws
    // DbError(NoCurrentRecord) at eof, DbError(NoSuchField) for an unknown name.
    QVariant field(const QString &name) const;
    // The field by its position 0 … fieldCount() − 1; throws as above.
    QVariant field(int index) const;

    int fieldCount() const;
    // The name of column `index` as the statement gave it ("" when out of range).
    QString fieldName(int index) const;

private:
    friend class Database;

    struct Rows
    {
        // Never null; shared with the statement that read the rows.
        std::shared_ptr<const ColumnNames> columns;
        std::vector<std::vector<QVariant>> values;
    };

    explicit Recordset(std::shared_ptr<const Rows> rows);

    std::shared_ptr<const Rows> m_rows;
    size_t m_current = 0;
};

} // namespace platform::db
