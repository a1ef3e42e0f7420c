#include "platform/db/Recordset.h"

#include "platform/db/DbError.h"

namespace platform::db {

Recordset::Recordset()
    : m_rows(std::make_shared<const Rows>())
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

int Recordset::indexOf(const QString &name) const
{
    for (qsizetype k = 0; k < m_rows->names.size(); ++k) {
        if (m_rows->names[k].compare(name, Qt::CaseInsensitive) == 0)
            return int(k);
    }
    return -1;
}

QVariant Recordset::field(const QString &name) const
{
    const int index = indexOf(name);
    if (index < 0)
        throw DbError(DbError::Code::NoSuchField, name);
    return field(index);
}

QVariant Recordset::field(int index) const
{
    if (eof())
        throw DbError(DbError::Code::NoCurrentRecord, QStringLiteral("field read at the end"));
    if (index < 0 || index >= fieldCount())
        throw DbError(DbError::Code::NoSuchField, QStringLiteral("#%1").arg(index));
    return m_rows->values[m_current][size_t(index)];
}

int Recordset::fieldCount() const { return int(m_rows->names.size()); }

QString Recordset::fieldName(int index) const { return m_rows->names.value(index); }

} // namespace platform::db
