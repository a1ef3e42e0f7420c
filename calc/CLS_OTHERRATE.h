#pragma once

#include <QDate>
#include <QString>
#include <QtGlobal>

#include <array>

namespace platform::db {
class Database;
}

namespace plenora {

// A rate table indexed by a small count: advance payments, elapsed periods or
// policy years, 0 to 99. Callers create it with all rates 0.
using RateTable = std::array<double, 100>;

// Reads the advance-payment, principal and increasing rates of the common rate
// database (category "Kyotsu") into a caller's rate table. Keeps no state;
// never throws, never shows a message: a failure is False with the rates 1 to
// 99 (or 1 to 64) zeroed. Every rate is taken to four decimals first.
class CLS_OTHERRATE
{
public:
    // dblRate(n) = the advance-payment rate for n advance payments valid on
    // `dtKijyunbi`. False when no row is valid on the date, the database cannot
    // be read or a row is faulty (a count outside 0 to 99); rate 0 is then
    // left as it was.
    bool ZOVFunc_GetZennoRate(const QDate &dtKijyunbi, RateTable &dblRate) const;
    // dblRate(k) = the principal rate of an income-annuity product at elapsed
    // period k. True when the product has such rates for the kata and terms,
    // which marks it as an income-annuity product.
    bool ZOVFunc_GetKashuSumRate(const QString &strShohinCode, const QString &strKataCode, qint16 intHokenkikan,
                                 qint16 intHaraikomikikan, RateTable &dblRate) const;
    // The same on the common rate database `common`, already open.
    bool ZOVFunc_GetKashuSumRate(platform::db::Database &common, const QString &strShohinCode,
                                 const QString &strKataCode, qint16 intHokenkikan, qint16 intHaraikomikikan,
                                 RateTable &dblRate) const;
    // dblRate(y) = the increasing rate of policy year y, 1 to 64, from the first
    // row of the product and kata.
    bool ZOVFunc_GetTeizoSumRate(const QString &strShohinCode, const QString &strKataCode, RateTable &dblRate) const;
};

} // namespace plenora
