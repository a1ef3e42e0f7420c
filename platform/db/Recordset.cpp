/*
 * Reads a query's shared, unchanging rows through a position of its own, which moveNext alone
 * advances and which equals the row count at the end.
 */
#include "platform/db/Recordset.h"

#include "platform/db/DbError.h"

namespace platform::db {

// Both pointers are set even without rows, because the other methods dereference them unchecked.
Recordset::Recordset()
    : m_rows(std::make_shared<const Rows>(Rows{std::make_shared<const ColumnNames>(), {}}))
{
}

Recordset::Recordset(std::shared_ptr<const Rows> rows)
    : m_rows(std::move(rows))
{
}

bool Recordset::eof() const { return m_current >= m_rows->values.size(); }

void Recordset::moveNext()
{
    if (eof())
        throw DbError(DbError::Code::NoCurrentRecord, QStringLiteral("moveNext past the last record"));
    ++m_current;
}

QVariant Recordset::field(const QString &name) const
{
    // The name is resolved before the position is checked, so an unknown name at eof gives
    // NoSuchField, not NoCurrentRecord.
    const int index = m_rows->columns->indexOf(name);
    if (index < 0)
        throw DbError(DbError::Code::NoSuchField, name);
    return field(index);
}

QVariant Recordset::field(int index) const
{
    if (eof())
        throw DbError(DbError::Code::NoCurrentRecord, QStringLiteral("field read at the end"));
    // The bound is the column count, so every row must hold a value for each column.
    if (index < 0 || index >= fieldCount())
        throw DbError(DbError::Code::NoSuchField, QStringLiteral("#%1").arg(index));
    return m_rows->values[m_current][size_t(index)];
}

int Recordset::fieldCount() const { return m_rows->columns->size(); }

QString Recordset::fieldName(int index) const { return m_rows->columns->names().value(index); }

} // namespace platform::db
