#pragma once

#include "calc/CLS_OTHERRATE.h"

#include "platform/text/Money.h"

#include <QString>
#include <QtGlobal>

#include <limits>
#include <memory>
#include <vector>

namespace platform::db {
class Database;
}

namespace plenora {

class HosyouScreenState;

// The value projection of a design and the values of one product line that it
// is built from: cash values, reserve rates and reserves, the per-year factors
// of the sum insured, the advance payments still held, and the accounting
// split of a premium (CLS_KEIRISHORI).
//
//   CLS_CALCSUII suii(screen);
//   RateTable factors{};
//   bool cvApplies = false;
//   suii.ZOVFunc_GetSRitsu("20260401", "WL1", "A", "1", 30, 99, 60, factors,
//                          cvApplies, "NAIKI");   // throws on a fault
//
// The class reads the coverage screen only through `screen` (for the premium
// it asks CLS_CALCP for), which must outlive it. The value functions show no
// message and write to no database. Their failures differ, as their callers
// rely on it:
//   - ZOVFunc_GetCv and ZOVFunc_GetVRate never throw: a fault zero-fills their
//     output range and answers False;
//   - ZOVFunc_GetSekijyun never throws: a fault answers 0;
//   - ZOVFunc_GetTsukiZennoritsu never throws: a fault answers False;
//   - ZOVFunc_GetSRitsu and ZOVFunc_GetSonkin catch nothing: a failing query,
//     a missing column, a cell without a value, an index outside an array or a
//     division by zero throws (CalcError, or platform::db::DbError /
//     platform::text::TextError from the layers below), so that the caller's
//     own error handling sees it.
// An instance keeps the rate database of WM1 open once an accounting rule has
// needed it, until the instance ends; create one per projection run.
class CLS_CALCSUII
{
public:
    // Cash values of a line, index policy year × 100 + month (year 1, month 12
    // is 112); the caller sizes it.
    using CashValues = std::vector<platform::text::Money>;

    explicit CLS_CALCSUII(const HosyouScreenState &screen);
    ~CLS_CALCSUII();
    CLS_CALCSUII(const CLS_CALCSUII &) = delete;
    CLS_CALCSUII &operator=(const CLS_CALCSUII &) = delete;

    // --- values of one product line ---

    // The cash value of a line at the end of every month ("MONTH") or of month
    // 12 only ("YEAR") of policy years 1 to `lKeisanYear`, into
    // curOutputCv(year × 100 + month); other elements are not touched.
    // `MydbInsurance` is the product's open rate database, `MydbOtherRate` the
    // open common rate database. `strKijyunbi` is the calculation date
    // "yyyymmdd"; `strSexCode` "1" is male, anything else female; the
    // preferred-risk code `strRyoritsuTokuyakuCode` counts only when
    // `strYuryotaiJyoho` is not blank. For CI1 `intHaraikomikikan` becomes 0.
    // False when the rate unit or the cash-value row is missing or on any
    // fault (a period above 99, an index outside curOutputCv): the covered
    // range is then 0 (indices outside the array skipped).
    // A caller that reads the values of the first `lFilledYears` years only
    // (the payment-change trial before its change, which fills them again
    // from the year of the change) has the later years' months left as they
    // are: their rates are read and checked all the same, so the answer and a
    // fault's zero-filled range do not change.
    bool ZOVFunc_GetCv(platform::db::Database &MydbInsurance, platform::db::Database &MydbOtherRate,
                       const QString &strKijyunbi, const QString &strHaraikata, qint16 intAge,
                       const QString &strSexCode, const QString &strShohinCode, const QString &strKataCode,
                       const QString &strRyoritsuTokuyakuCode, qint16 intHokenkikan, qint16 &intHaraikomikikan,
                       platform::text::Money curHokenkin, CashValues &curOutputCv, const QString &strCalcType,
                       qint32 lKeisanYear, const QString &strYuryotaiJyoho,
                       qint32 lFilledYears = std::numeric_limits<qint32>::max()) const;

    // dblVRate(i) = the reserve rate of policy year i, 1 to `intHokenkikan`,
    // from `Mydb` (the common rate database); for WT2 the stored rates are
    // divided by 1,000,000. False without a row or on any fault, with
    // dblVRate(1 … intHokenkikan) 0 (indices outside the table skipped).
    bool ZOVFunc_GetVRate(platform::db::Database &Mydb, qint16 intAge, const QString &strSexCode,
                          const QString &strShohinCode, const QString &strKataCode, qint16 intHokenkikan,
                          qint16 intHaraikomikikan, RateTable &dblVRate) const;

    // The reserve in yen at month `intMonth` (1 to 12) of a policy year whose
    // reserve rates are `dblVRate01` at its start and `dblVRate02` at its end,
    // for the sum `curHokenkin`. `strShohinCode` does not change the result.
    // 0 on any fault.
    double ZOVFunc_GetSekijyun(qint32 intMonth, const QString &strShohinCode, platform::text::Money curHokenkin,
                               double dblVRate01, double dblVRate02) const;

    // The per-year factors of the sum insured of a line, dblSRate(policy year),
    // for `strType` "SHIBO" (death benefit of the projection) or "NAIKI"
    // (amounts of the underwriting limits), read in the common rate database;
    // `bCvTekiyoFlag` becomes whether the cash value is a floor of the death
    // benefit (written only for products with a fixed factor row). Only the
    // elements the product's rule names are written; the others keep their
    // values. `strKijyunbi` is "yyyymmdd". True whenever it completes (also
    // when the common rate database cannot be opened: nothing is written);
    // throws on any fault (see the class note).
    bool ZOVFunc_GetSRitsu(const QString &strKijyunbi, const QString &strShohinCode, const QString &strKataCode,
                           const QString &strSex, qint16 intAge, qint16 intHoki, qint16 intHara, RateTable &dblSRate,
                           bool &bCvTekiyoFlag, const QString &strType) const;

    // The factor of the advance payments still held at month `lMonth` (1 to
    // 12) of policy year `lYear` when `intZennokaisu` years were paid in
    // advance (discounted at 0.3 % a year), into `dblZennoRate`; 0 once no
    // later year is left. False (and 0) on a fault.
    bool ZOVFunc_GetTsukiZennoritsu(qint32 lYear, qint32 lMonth, qint32 intZennokaisu, double &dblZennoRate) const;

    // The accounting split of one period's premium of a line: reads the
    // accounting rule (KeirishoriType) of kata `strKataCode` in `MydbIns`, the
    // product's rate database, and hands the amounts to that rule of
    // CLS_KEIRISHORI. Outputs: insurance reserve (an asset), prepaid premium,
    // premium expense, welfare expense, and `intMaeYearEnd`, the last year of
    // the prepaid period (99 when the rule has none). The amounts are per
    // payment; for `strCalcType` "YEAR" they are scaled by `intHaraikataCode`
    // when it is 2 or 12. A rule text that names no rule leaves the caller's
    // amounts (scaled as above) and answers True. False, with the four amounts
    // 0 and `intMaeYearEnd` unchanged, only when the kata has no row; throws on
    // any fault (see the class note).
    bool ZOVFunc_GetSonkin(const QString &strSyouhinCode, platform::db::Database &MydbIns, const QString &strKataCode,
                           const QString &strHaraikata, qint16 intHaraikataCode, const QString &strCalcType,
                           qint16 intYear, platform::text::Money curNyukinP, platform::text::Money curHeijyunP,
                           platform::text::Money curJyutoP, const QString &strSexCode, qint16 intAge, qint16 intHoki,
                           qint16 intHara, platform::text::Money curHokenkingaku,
                           platform::text::Money &curHokenryotsumiatekin, platform::text::Money &curMaebaraihokenryo,
                           platform::text::Money &curShiharaihokenryo, platform::text::Money &curFukurikoseihi,
                           qint16 &intMaeYearEnd, platform::text::Money curKijyunShisan, qint32 lZennokaisu,
                           double dblZennoRate) const;

private:
    // What an instance keeps open or has read once (see the class note).
    struct Kept;

    const HosyouScreenState &m_screen;
    std::unique_ptr<Kept> m_kept;

    // --- the projection run (CLS_CALCSUII.cpp) ---
public:
    // Projects the priced design of `strToolId` in the work tables, per policy
    // year ("YEAR", stored as month 12) or per month ("MONTH"), into
    // T_SuiiJyohoTemp (one row per line and period) and its totals into
    // T_SuiiJyoho (per insured, and for all insured as insured 0). `strType`
    // "SHINKEIYAKU" projects the design as it is; "HARAIKATAHENKO" writes under
    // the tool id followed by "H" and takes the payment method and premiums of
    // the "H" rows from policy year `intHenkoNendo` on. Replaces the rows of
    // the output tool id in one transaction; the rows of other tool ids are
    // not touched. False on any fault (bad arguments, a missing row, a value
    // function that fails, a horizon beyond 99 years, an advance payment
    // without its factor): no row of the output tool id is then left in
    // either table. Shows no message, never throws.
    bool ZOVFunc_SetSuii(const QString &strToolId, const QString &strCalcType, const QString &strType,
                         qint16 intHenkoNendo) const;

    // Adds the T_SuiiJyohoTemp rows of `strToolId` up into T_SuiiJyoho in the
    // open work tables: per insured and period, with the surrender amount,
    // return rates and tax effect at the tax rate `curtax`, and per period for
    // all insured, each weighted by its persons (Ninzu). A rate whose
    // denominator (premiums paid, effective burden) is 0 is written as 0.
    // Expects no T_SuiiJyoho row of the tool id. False on any fault; rows
    // written before stay unless the caller's transaction takes them back.
    bool ZOVFunc_SetSuii_Next(platform::db::Database &MydbWorkTable, const QString &strToolId,
                              platform::text::Money curtax) const;
};

} // namespace plenora
