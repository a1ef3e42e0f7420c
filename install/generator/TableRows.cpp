/*
 * Collects generated rows in memory by table name and converts yen amounts to stored integers.
 */
#include "install/generator/TableRows.h"

#include <cmath>
#include <stdexcept>

namespace install {

qint64 moneyValue(double yen) { return static_cast<qint64>(std::llround(yen * static_cast<double>(kMoneyScale))); }

void TableRows::addRow(QVariantList values)
{
    // Stops a short or long row here, before its values could land under the wrong columns.
    if (values.size() != columns.size())
        throw std::logic_error("row of " + table.toStdString() + " does not match its columns");
    rows.append(std::move(values));
}

TableRows &DatabaseRows::table(const QString &name, const QStringList &columns)
{
    // An existing table keeps its first column list; `columns` is then ignored.
    for (TableRows &t : tables) {
        if (t.table == name)
            return t;
    }
    tables.push_back(TableRows{name, columns, {}});
    return tables.back();
}

const TableRows *DatabaseRows::find(const QString &name) const
{
    for (const TableRows &t : tables) {
        if (t.table == name)
            return &t;
    }
    return nullptr;
}

} // namespace install
