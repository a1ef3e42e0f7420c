#pragma once

#include <QVariant>

namespace platform::excel {

// Rows that Range::CopyFromRecordset pastes: a forward cursor over typed fields.
// A NULL field is an invalid QVariant. platform::db::Recordset fits through
// RecordsetRows below without this library depending on the database layer.
class RowSource
{
public:
    virtual ~RowSource() = default;
    virtual bool eof() const = 0;
    virtual void moveNext() = 0;
    virtual int fieldCount() const = 0;
    virtual QVariant field(int index) const = 0;
};

// Adapts any recordset with eof(), moveNext(), fieldCount() and field(int) (such as
// platform::db::Recordset) to a RowSource. Holds a reference: the recordset must outlive it.
template <typename Recordset>
class RecordsetRows final : public RowSource
{
public:
    explicit RecordsetRows(Recordset &rs)
        : m_rs(rs)
    {
    }
    bool eof() const override { return m_rs.eof(); }
    void moveNext() override { m_rs.moveNext(); }
    int fieldCount() const override { return m_rs.fieldCount(); }
    QVariant field(int index) const override { return m_rs.field(index); }

private:
    Recordset &m_rs;
};

} // namespace platform::excel
