#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <deque>

namespace install {

// Money columns hold the amount in yen times 10 000 (four fixed decimals).
inline constexpr qint64 kMoneyScale = 10000;

// The stored value of a money amount given in yen, rounded half away from zero
// to the fourth decimal.
qint64 moneyValue(double yen);

// The rows of one table as the builder inserts them: column names and one
// value list per row in the same order. A null QVariant is a NULL cell.
struct TableRows
{
    QString table;
    QStringList columns;
    QList<QVariantList> rows;

    // Appends one row; the values must match `columns` one to one.
    void addRow(QVariantList values);
    bool operator==(const TableRows &other) const = default;
};

// The rows of one database of the installation, named as the path table names
// it: the database category ("Kyotsu", "GamenCtrl", …) and, for the category of
// one database per product ("ShohinJyoho"), the rate product code.
struct DatabaseRows
{
    QString category;
    QString productCode;
    // A deque, so that a reference to one table stays valid while others are added.
    std::deque<TableRows> tables;

    // The table of that name, created empty with `columns` when missing.
    TableRows &table(const QString &name, const QStringList &columns);
    // The table of that name, or nullptr.
    const TableRows *find(const QString &name) const;
    bool operator==(const DatabaseRows &other) const = default;
};

} // namespace install
