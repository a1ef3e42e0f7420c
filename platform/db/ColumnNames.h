#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

namespace platform::db {

// The column names of one query as its statement gives them, with their
// look-up by name without regard to case. Made once for each prepared
// statement a connection keeps and shared by every recordset it reads: a
// query over a rate table's hundred-odd columns ("SELECT *") then converts
// its names once, and a field found by its name costs one hash look-up, not
// a comparison with each name before it.
class ColumnNames
{
public:
    ColumnNames() = default;
    explicit ColumnNames(QStringList names);

    const QStringList &names() const { return m_names; }
    int size() const { return int(m_names.size()); }
    // The position of the first column named `name` without regard to case;
    // -1 when none is.
    int indexOf(const QString &name) const;

private:
    QStringList m_names;
    // Each case-folded name at its first position.
    QHash<QString, int> m_firstByFoldedName;
};

} // namespace platform::db
