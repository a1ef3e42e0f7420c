#pragma once

#include "platform/db/Database.h"

#include <QDate>
#include <QString>

namespace plenora::toshisei {

// The rate look-ups the unit-linked calculation shares. Rates are stored as
// whole numbers: a stored rate divided by 10 ^ Ritsutani is the value per yen.

// The date of a work-table date text "yyyymmdd" (year 1–4, month 5–6, day
// 7–8); CalcError(InvalidValue) for any other text.
QDate rateDate(const QString &yyyymmdd);

// The payment-method code of the value tables: "01" yearly, "03" half-yearly,
// "08" monthly, "" for a label outside those kinds (it matches no row).
QString paymentMethodCode(const QString &haraikomihouhou);

// The value table of a term in years: CMSTM0207 (up to 10) … CMSTM0216 (71 to
// 80); empty above 80 years.
QString valueTable(int years);

// Ritsutani of the CMSTM0031 row of the product and rate kata valid on `date`
// (both bounds included, family and rider codes "0"). CalcError(MissingRow)
// when no row is valid.
int readRitsutani(platform::db::Database &rate, const QString &shohinCode, const QString &kataCode, const QDate &date);

// 10 ^ ritsutani.
double rateUnit(int ritsutani);

// The stored rate of `column` of the current row; DbError for a column the
// table does not have, CalcError(InvalidValue) for NULL or a text.
double storedRate(const platform::db::Recordset &row, const QString &column);

} // namespace plenora::toshisei
