#pragma once

#include "platform/db/Recordset.h"

#include <QString>
#include <QVariantList>

namespace platform::db {
class Database;
}

namespace plenora {

// The rate files (the products' rate databases and the common one) are
// written by no part of the program: a report run's projections read the
// same rows of them again and again, the design's projection and then the
// payment-change trial's (twice for each line: before and after the change)
// each line's cash values, death-benefit factors and product flags. While a
// scope is open on a thread, the rows of each query on a rate file are read
// once on that thread and handed out again to the next same query:
//
//   const RatesReadOnce rates;   // the report run's calculation
//   Recordset rs = rateRows(product, SelectCashValueUnit, {code, kata, ...});
//
// A query is the same when its database file, its text and its values (with
// their types) are. Each file read in a scope stays locked for reading until
// the outermost scope ends (Database::holdReads), so that its other reads
// take no lock of their own. Without a scope rateRows() reads as
// openRecordset() does.
// Scopes may nest; the outermost keeps the rows until it ends. Never for the
// work tables, which the run writes.
class RatesReadOnce
{
public:
    RatesReadOnce();
    ~RatesReadOnce();
    RatesReadOnce(const RatesReadOnce &) = delete;
    RatesReadOnce &operator=(const RatesReadOnce &) = delete;
};

// The rows of `sql` with `params` on the rate database `db`, each recordset
// at its first row; throws as Database::openRecordset does (a failed query is
// not kept).
platform::db::Recordset rateRows(platform::db::Database &db, const QString &sql, const QVariantList &params);

} // namespace plenora
