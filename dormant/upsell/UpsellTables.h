#pragma once

#include "dormant/upsell/CLS_UPSELL.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace plenora::upsell {

// The tables of the upsell list tool and their columns, in the order in which
// its statements list them. One home for every column list, so that the copy
// statements between the work tables, the saved lists and the plans are built
// from the same names.

// The 19 columns of the customer list after W0001_ID, without their prefix
// ("KOKYAKU_ID" … "HOKENGAISHA"); W0004 and, except for HIHOKENSHA_SHIMEI,
// T1001 carry the same suffixes.
const QStringList &customerColumns();

// The items of a filter and how each becomes a condition over the customer
// table T1001 (L1001).
enum class FilterItemKind {
    Plan,            // the plan's name and form: no condition
    Text,            // equal to the trimmed value (sex, contract form)
    TypeText,        // the insurance type: stored with a trailing "　", compared trimmed
    Month,           // the month of the column between two months (1 … 12)
    Number,          // the column between two whole numbers
    YearMonthDate,   // the column's day between the first and the last day of two year-months
    YearMonthPeriod, // the column (years × 100 + months) between two year-month periods
};

struct FilterItem
{
    QString name; // "SEIBETSU": its columns SEIBETSU_FLAG, SEIBETSU_ATAI …; "" for the plan
    FilterItemKind kind;
    QString customerColumn;   // the compared T1001 column
    bool UpsellFilter::*flag; // nullptr for the plan
    QList<QString UpsellFilter::*> values;
    QStringList valueSuffixes; // the column suffixes of `values`
    QString lowerDefault, upperDefault;
};

// The 14 items (the plan first) in the order of the filter's columns.
const QList<FilterItem> &filterItems();

// How a filter column holds its value.
enum class FilterKind {
    Flag,  // Yes/No: the item is on
    Value, // text as it was handed over
};

struct FilterColumn
{
    QString suffix; // "SEIBETSU_FLAG": W0002_SEIBETSU_FLAG, T1004_…, T2001_…
    FilterKind kind;
};

// The 48 columns of a filter (W0002, T1004, T2001), in their order.
const QList<FilterColumn> &filterColumns();

// "W0002_SEIBETSU_FLAG, W0002_SEIBETSU_ATAI, …": the 48 names under `prefix`.
QString filterColumnList(const QString &prefix);

// The customer-list headings the operator sorts by and their W0001 columns.
struct SortHeading
{
    QString heading;
    QString column;
};
const QList<SortHeading> &sortHeadings();

// The schemas of the tool's database files (plain engine SQL): the upsell
// database (T0001, T0002, W0001 to W0005), a data set's main file (T1001 to
// T1005), its name file (T1006) and a plan file (T2001, T2002).
QString upsellDatabaseSchema();
QString dataSetSchema();
QString dataSetNameSchema();
QString planSchema();

} // namespace plenora::upsell
