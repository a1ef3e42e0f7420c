/*
 * Fills a caller's rate table from the common rate database, one query per kind of rate. Each
 * public method follows the same path: open the kept database, run a parameterised query, check
 * each index or column, round each rate and store it by its count. The helpers report bad data by
 * throwing, and the methods turn that into a log entry, a zeroed table and False, so a half-filled
 * table is not left behind. Slots for which no row exists keep what the caller put there, which is
 * why the table must arrive zeroed.
 */
#include "calc/CLS_OTHERRATE.h"

#include "calc/CalcError.h"

#include "shell/Boundary.h"
#include "shell/SystemResolver.h"

#include "platform/db/Database.h"
#include "platform/db/Identifier.h"
#include "platform/db/Recordset.h"
#include "platform/text/Money.h"

#include <exception>
#include <memory>
#include <optional>

namespace plenora {

using platform::db::Database;
using platform::db::Identifier;
using platform::db::Recordset;
using platform::text::Money;

namespace {

// Both ends of the validity period count as valid, so the same date is bound twice. The ascending
// order matters: the reading loop relies on a count of 99 coming last.
const QString SelectZennoRates =
    QStringLiteral("SELECT ZennouKaisuu, Zennouritsu FROM CMSTM0028 "
                   "WHERE TekiyouKaishibi <= ? AND ? <= TekiyouShuuryoubi ORDER BY ZennouKaisuu");
const QString SelectKashuRates =
    QStringLiteral("SELECT KeikaKikan, KashuunenkinGenshiritsu FROM CMSTM0025 "
                   "WHERE ShouhinCode = ? AND KataCode = ? AND HokenKikan = ? AND HaraikomiKikan = ? "
                   "ORDER BY KeikaKikan");
const QString SelectTeizoRates = QStringLiteral("SELECT * FROM CMSTM0023 WHERE ShouhinCode = ? AND KataCode = ?");

// The rate tables hold the rates as the rate tables' four-decimal amounts.
double fourPlaces(const QVariant &value)
{
    // Text that is no number is refused here instead of silently becoming a rate of 0.
    bool ok = false;
    const double rate = value.toDouble(&ok);
    if (!value.isValid() || !ok)
        throw CalcError(CalcError::Code::InvalidValue, QStringLiteral("rate is no number"));
    // The detour through Money cuts the rate to four decimals, so 0.97561 becomes 0.9756 before
    // any caller multiplies with it.
    return Money::fromDouble(rate).toDouble();
}

// Checks a count before it is used as an array index; `last` itself is allowed, so with 99 a value
// of 99 passes and 100 throws. The range is tested on the 64-bit value, before narrowing to int
// could wrap a huge number into range.
int indexOf(const QVariant &value, int last)
{
    bool ok = false;
    const qlonglong index = value.toLongLong(&ok);
    if (!ok || index < 0 || index > last)
        throw CalcError(CalcError::Code::OutOfRange, QStringLiteral("rate index %1").arg(value.toString()));
    return int(index);
}

// The common rate database is read at every run: it stays open between uses.
std::shared_ptr<Database> openCommonRates()
{
    std::shared_ptr<Database> db;
    if (!SystemResolver().setKeptDatabase(db, QStringLiteral("Kyotsu"), QString()))
        throw CalcError(CalcError::Code::MissingRow, QStringLiteral("common rate database"));
    return db;
}

// Slot 0 is deliberately outside the loop and keeps its value; `last` must stay below the table
// size of 100.
void zeroFrom1(RateTable &rates, int last)
{
    for (int i = 1; i <= last; ++i)
        rates[size_t(i)] = 0.0;
}

} // namespace

bool CLS_OTHERRATE::ZOVFunc_GetZennoRate(const QDate &dtKijyunbi, RateTable &dblRate) const
{
    try {
        const std::shared_ptr<Database> db = openCommonRates();
        Recordset rs = db->openRecordset(SelectZennoRates, {dtKijyunbi, dtKijyunbi});
        if (rs.eof())
            throw CalcError(CalcError::Code::MissingRow, QStringLiteral("CMSTM0028"));
        bool first = true;
        while (!rs.eof()) {
            // With rows for 1, 2 and 99, slots 1 and 2 are filled and the loop ends at 99; a lone
            // 99 row is stored in slot 99.
            const int count = indexOf(rs.field(0), 99);
            // A row for 99 payments closes the list of the rates in force and
            // carries no rate of its own, unless it is the only row on the date.
            if (count == 99 && !first)
                break;
            dblRate[size_t(count)] = fourPlaces(rs.field(1));
            first = false;
            rs.moveNext();
        }
        return true;
    } catch (const std::exception &error) {
        failedOperation(lcBoundary, error, "CLS_OTHERRATE::ZOVFunc_GetZennoRate failed:");
        // Clears the rates stored before the faulty row as well, so False never comes with part of
        // a list.
        zeroFrom1(dblRate, 99);
        return false;
    }
}

bool CLS_OTHERRATE::ZOVFunc_GetKashuSumRate(const QString &strShohinCode, const QString &strKataCode,
                                            qint16 intHokenkikan, qint16 intHaraikomikikan, RateTable &dblRate) const
{
    try {
        const std::shared_ptr<Database> db = openCommonRates();
        // The overload handles its own query and row failures, so the catch below is left with a
        // database that could not be opened.
        return ZOVFunc_GetKashuSumRate(*db, strShohinCode, strKataCode, intHokenkikan, intHaraikomikikan, dblRate);
    } catch (const std::exception &error) {
        failedOperation(lcBoundary, error, "CLS_OTHERRATE::ZOVFunc_GetKashuSumRate failed:");
        zeroFrom1(dblRate, 99);
        return false;
    }
}

bool CLS_OTHERRATE::ZOVFunc_GetKashuSumRate(Database &common, const QString &strShohinCode, const QString &strKataCode,
                                            qint16 intHokenkikan, qint16 intHaraikomikikan, RateTable &dblRate) const
{
    try {
        Recordset rs =
            common.openRecordset(SelectKashuRates, {strShohinCode, strKataCode, intHokenkikan, intHaraikomikikan});
        // Only income-annuity products have principal rates: for every other
        // product no row is the normal answer, not a failure worth a log line.
        if (rs.eof()) {
            zeroFrom1(dblRate, 99);
            return false;
        }
        for (; !rs.eof(); rs.moveNext())
            dblRate[size_t(indexOf(rs.field(0), 99))] = fourPlaces(rs.field(1));
        return true;
    } catch (const std::exception &error) {
        failedOperation(lcBoundary, error, "CLS_OTHERRATE::ZOVFunc_GetKashuSumRate failed:");
        zeroFrom1(dblRate, 99);
        return false;
    }
}

bool CLS_OTHERRATE::ZOVFunc_GetTeizoSumRate(const QString &strShohinCode, const QString &strKataCode,
                                            RateTable &dblRate) const
{
    try {
        const std::shared_ptr<Database> db = openCommonRates();
        Recordset rs = db->openRecordset(SelectTeizoRates, {strShohinCode, strKataCode});
        if (rs.eof())
            throw CalcError(CalcError::Code::MissingRow, QStringLiteral("CMSTM0023"));
        // Here one row holds all years in numbered columns, year 7 in Teizouritsu7, hence the
        // SELECT * and the computed name. Slots above 64 are neither filled nor zeroed.
        for (int year = 1; year <= 64; ++year) {
            const QString column = Identifier::checked(QStringLiteral("Teizouritsu%1").arg(year));
            dblRate[size_t(year)] = fourPlaces(rs.field(column));
        }
        return true;
    } catch (const std::exception &error) {
        failedOperation(lcBoundary, error, "CLS_OTHERRATE::ZOVFunc_GetTeizoSumRate failed:");
        zeroFrom1(dblRate, 64);
        return false;
    }
}

} // namespace plenora
