#pragma once

#include "platform/text/Money.h"

#include <QString>
#include <QtGlobal>

#include <array>
#include <memory>
#include <optional>

namespace platform::db {
class Database;
}

namespace plenora {

class HosyouScreenState;

// Prices the product lines of a design from the products' rate databases
// (category "ShohinJyoho", one per product code) and runs the premium of a
// whole design over the work tables.
//
//   CLS_CALCP calc(screen);
//   if (!calc.ZOVFunc_SetPremiumAll("MKT1101")) ... // design stays uncalculated
//
// The class keeps no state between calls. It reads the coverage screen only
// through `screen` (the main kata box for "Ｐ免", the current tool id for the
// banding of DR2), which must outlive it. Nothing here shows a message or
// throws: failures are False or a zero amount as each operation says.
class CLS_CALCP
{
public:
    // Band limits and discount rates of an increasing-term product, five bands.
    using TeizoSums = std::array<platform::text::Money, 5>;
    using TeizoRates = std::array<double, 5>;

    explicit CLS_CALCP(const HosyouScreenState &screen);

    // Prices every line of every accepted insured ("　" verdict) of
    // `strToolId` and writes the lines' sums, premiums, marks and renewal
    // premiums and each insured's total, advance-payment amount and first
    // payment into the work tables. A line that cannot be priced keeps its
    // row, gives its insured the verdict "0" with "保険料の計算に失敗しました。"
    // and makes the result False once every insured is done. False at once
    // when the work tables cannot be opened, no insured is accepted, an
    // accepted insured has no line, an advance-payment count has no rate
    // (outside 1 to 99, or no rate on the date), or a value is unreadable;
    // updates made before stay.
    bool ZOVFunc_SetPremiumAll(const QString &strToolId) const;

    // The premium of a sum (`strPSKubun` "S") or the sum of a premium ("P") of
    // one line, from the rate database of `strShohinCode`. `strKijyunbi` is
    // the calculation date "yyyy/mm/dd"; `strSexCode` "1" prices as male,
    // anything else as female. For CI1 `intHaraikomikikan` becomes 0. The
    // marks "高" and "優" (or "") go to `strKogakuFlag` and `strYuryotaiFlag`.
    // False on any fault, with the output of the asked direction 0; any other
    // direction writes no output and succeeds.
    bool ZOVFunc_GetPremium(const QString &strPSKubun, const QString &strKijyunbi, const QString &strHaraikata,
                            qint16 intAge, const QString &strSexCode, const QString &strShohinCode,
                            const QString &strKataCode, const QString &strRyoritsuTokuyakuCode, qint16 intHokenkikan,
                            qint16 &intHaraikomikikan, platform::text::Money curInputHokenkin,
                            platform::text::Money curInputPremium, platform::text::Money &curOutputHokenkin,
                            platform::text::Money &curOutputPremium, QString &strKogakuFlag, QString &strYuryotaiFlag,
                            platform::text::Money curShuHokenkingaku) const;

    // The sum insured that `curInputPremium` buys, searched over the size
    // bands from the largest; updates the rate unit, the preferred-risk rate
    // code and the marks from the band it settles in. 0 when none is found or
    // on any fault.
    platform::text::Money ZOVFunc_GetSum(platform::db::Database &MydbShohin, const QString &strField,
                                         QString &strRitsuTani, QString &strYuryotaiPCode, const QString &strKijyunbi,
                                         qint16 intAge, const QString &strShohinCode, const QString &strKataCode,
                                         const QString &strRyoritsuTokuyakuCode, qint16 intHokenkikan,
                                         qint16 intHaraikomikikan, platform::text::Money curInputPremium,
                                         QString &strKogakuFlag, QString &strYuryotaiFlag) const;

    // The size band of `curHokenkin`: rate kata, rate-unit exponent, the
    // preferred-risk rate code and the marks. False (kata "0", unit "0",
    // marks "") when no band holds the sum or on any fault.
    bool ZOVFunc_GetKataPCode(platform::db::Database &MydbShohin, const QString &strKijyunbi,
                              const QString &strShohinCode, const QString &strKataCode,
                              const QString &strRyoritsuTokuyakuCode, qint16 intHokenkikan, qint16 intHaraikomikikan,
                              platform::text::Money curHokenkin, QString &strKataPCode, QString &strRitsuTani,
                              QString &strKogakuFlag, QString &strYuryotaiFlag, QString &strYuryotaiPCode) const;

    // The increasing-term premium of `curHokenkingaku` at the base rate
    // `curPRitsu` (premium per 1,000,000 yen), after the size discounts of its
    // five bands; sets `strKogakuFlag` to "高" when the sum reaches beyond the
    // first band. Throws on a fault (a label without payments per year, a sum
    // of 0, bands that cannot be read, fewer or more than five band rows);
    // its caller fails then.
    platform::text::Money ZOV_FuncCalcTeizoHokenryo(const QString &strKijyunbi, const QString &strHaraikata,
                                                    const QString &strShohinCode, const QString &strKataCode,
                                                    platform::text::Money curHokenkingaku,
                                                    platform::text::Money curPRitsu, QString &strKogakuFlag) const;

    // Fills the band limits and the premium and sum discount rates of an
    // increasing-term product valid on `strKijyunbi`, five rows in ascending
    // limits. Throws CalcError when the common rate database cannot be
    // opened, for fewer than five or a sixth row, or an unreadable value.
    void ZOVFunc_GetTeizoKowariRate(const QString &strKijyunbi, const QString &strShohinCode,
                                    TeizoSums &curRateKijyunSum, TeizoRates &dblRatePWari,
                                    TeizoRates &dblRateSWari) const;

    // The calculation flags of a product: increasing term, banded on main +
    // own sum, rates at age 0, cash-value level. Without a product row, or on
    // a fault, the first two become False and the others stay as given.
    void ZOVFunc_GetKeisanhouhou(platform::db::Database &MydbShohin, const QString &strShohinCode, bool &bTeizoKeisan,
                                 bool &bShukeiyakuGassan, bool &bAgeZero, bool &bSTekiyo) const;

private:
    // The databases one premium run keeps open from its first use to its end,
    // so that its lines do not resolve and open the same files again.
    struct RunDatabases;

    // The body of the premium run on the open work tables; throws on a fault.
    bool priceAllInsured(platform::db::Database &db, const QString &strToolId) const;
    platform::text::Money dr2BandSum() const;
    std::shared_ptr<platform::db::Database> productDatabase(const QString &code) const;
    std::shared_ptr<platform::db::Database> commonDatabase() const;

    const HosyouScreenState &m_screen;
    mutable RunDatabases *m_run = nullptr;
};

} // namespace plenora
