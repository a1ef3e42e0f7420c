#pragma once

#include <QByteArrayView>
#include <QString>
#include <QVariant>

struct sqlite3_stmt;

namespace platform::db {

// The current row of a query that Database::forEachRow is stepping through:
// its fields read straight from the engine, with the types of a Recordset's
// fields (NULL an invalid QVariant, whole numbers qlonglong, other numbers
// double, texts QString, binary data QByteArray). A view is valid only during
// the call it was handed to.
class RowView
{
public:
    int fieldCount() const;
    // The field by its position 0 … fieldCount() − 1; throws
    // DbError(NoSuchField) out of range.
    QVariant field(int index) const;
    // The field as a text: a stored text as it is (without a QVariant in
    // between), a number as QVariant::toString gives it, NULL as a null
    // QString. Throws as field().
    QString text(int index) const;
    bool isNull(int index) const;
    // Whether the field holds a text (not a number, binary data or NULL).
    bool isText(int index) const;
    // A stored text or whole number as the engine's UTF-8 text, without a
    // conversion: valid until the end of the call the view was handed to.
    // A null view for NULL, a real number or binary data (whose texts
    // text() makes otherwise). For keys compared and texts read in place;
    // throws as field().
    QByteArrayView utf8(int index) const;

private:
    friend class Database;
    explicit RowView(sqlite3_stmt *stmt);
    void check(int index) const;

    sqlite3_stmt *m_stmt;
    int m_columns;
};

} // namespace platform::db
