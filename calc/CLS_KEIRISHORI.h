#pragma once

#include "platform/text/Money.h"

#include <QString>
#include <QtGlobal>

namespace platform::db {
class Database;
}

namespace plenora {

class SonkinRates;

// The accounting rules of a contractor's premium: how one premium payment is
// booked as insurance reserve (an asset, `curHozumi`), prepaid premium,
// premium expense and welfare expense, and until which policy year a prepaid
// part builds up (`intMaeYearEnd`, 99 when the rule has none). One member per
// rule, chosen by the kata's KeirishoriType (see CLS_CALCSUII::ZOVFunc_GetSonkin).
//
// Common arguments: `intHaraikataCode` payments per year (1, 2 or 12),
// `intYear` the policy year from 1, the premiums `curNyukinP` (paid),
// `curHeijyunP` (level) and `curJyutoP` (applied to the period), `intAge` the
// age at entry, `intHoki` / `intHara` insurance and payment years, the four
// outputs, `intMaeYearEnd` (out) and `curKijyunShisan`, the base amount that
// the years after the prepaid period release. Every amount is per payment and
// every output is written in whole yen (rounded down where a share is taken);
// an output a rule does not name becomes 0.
//
// The rules are pure arithmetic and catch nothing: a division by zero (a
// prepaid period as long as the term, an age plus payment years of 105, no
// payments per year, one advance year in Wlm03_3) throws CalcError;
// ZOVFunc_CalcZeimu_Wlm03_3, the only one reading a table, also throws what
// the database layer throws.
class CLS_KEIRISHORI
{
public:
    // The rules look the rates of Wlm03_3 up in the rate database of WM1,
    // opened by category when needed.
    CLS_KEIRISHORI() = default;
    // The same through `wm1Rates`, the caller's reader of those rates (which
    // must outlive the call).
    explicit CLS_KEIRISHORI(SonkinRates &wm1Rates);

    // "9_3_4_EN": half of the applied premium (rounded down) is reserve, the
    // rest welfare expense.
    void ZOVFunc_CalcZeimu_9_3_4_EN(qint16 intHaraikataCode, qint16 intYear, platform::text::Money curNyukinP,
                                    platform::text::Money curHeijyunP, platform::text::Money curJyutoP, qint16 intAge,
                                    qint16 intHoki, qint16 intHara, platform::text::Money &curHozumi,
                                    platform::text::Money &curMaebaraihokenryo,
                                    platform::text::Money &curShiharaihokenryo, platform::text::Money &curFukurikoseihi,
                                    qint16 &intMaeYearEnd, platform::text::Money curKijyunShisan) const;
    // "9_3_4_WL": the paid premium is reserve.
    void ZOVFunc_CalcZeimu_9_3_4_WL(qint16 intHaraikataCode, qint16 intYear, platform::text::Money curNyukinP,
                                    platform::text::Money curHeijyunP, platform::text::Money curJyutoP, qint16 intAge,
                                    qint16 intHoki, qint16 intHara, platform::text::Money &curHozumi,
                                    platform::text::Money &curMaebaraihokenryo,
                                    platform::text::Money &curShiharaihokenryo, platform::text::Money &curFukurikoseihi,
                                    qint16 &intMaeYearEnd, platform::text::Money curKijyunShisan) const;
    // "9_3_6_2": the level premium is expense for WV2, WS2 and WQ2; otherwise
    // the payment years' share of the term, the rest prepaid.
    void ZOVFunc_CalcZeimu_9_3_6_2(const QString &strSyouhinCode, qint16 intHaraikataCode, qint16 intYear,
                                   platform::text::Money curNyukinP, platform::text::Money curHeijyunP,
                                   platform::text::Money curJyutoP, qint16 intAge, qint16 intHoki, qint16 intHara,
                                   platform::text::Money &curHozumi, platform::text::Money &curMaebaraihokenryo,
                                   platform::text::Money &curShiharaihokenryo, platform::text::Money &curFukurikoseihi,
                                   qint16 &intMaeYearEnd, platform::text::Money curKijyunShisan) const;
    // "Kaho_2_3_ITP": a long increasing term prepays 1/2 to 3/4 in the first
    // 6/10 of the term and releases it afterwards; the prepaid amount of the
    // release years is applied premium − expense, as in the other 6/10 rules.
    void ZOVFunc_CalcZeimu_Kaho_2_3_ITP(qint16 intHaraikataCode, qint16 intYear, platform::text::Money curNyukinP,
                                        platform::text::Money curHeijyunP, platform::text::Money curJyutoP,
                                        qint16 intAge, qint16 intHoki, qint16 intHara, platform::text::Money &curHozumi,
                                        platform::text::Money &curMaebaraihokenryo,
                                        platform::text::Money &curShiharaihokenryo,
                                        platform::text::Money &curFukurikoseihi, qint16 &intMaeYearEnd,
                                        platform::text::Money curKijyunShisan) const;
    // "Kaho_2_3_TP": a long term insurance prepays half in the first 6/10 of
    // the term and releases it afterwards.
    void ZOVFunc_CalcZeimu_Kaho_2_3_TP(qint16 intHaraikataCode, qint16 intYear, platform::text::Money curNyukinP,
                                       platform::text::Money curHeijyunP, platform::text::Money curJyutoP,
                                       qint16 intAge, qint16 intHoki, qint16 intHara, platform::text::Money &curHozumi,
                                       platform::text::Money &curMaebaraihokenryo,
                                       platform::text::Money &curShiharaihokenryo,
                                       platform::text::Money &curFukurikoseihi, qint16 &intMaeYearEnd,
                                       platform::text::Money curKijyunShisan) const;
    // "9_3_5": the applied premium is expense.
    void ZOVFunc_CalcZeimu_9_3_5(qint16 intHaraikataCode, qint16 intYear, platform::text::Money curNyukinP,
                                 platform::text::Money curHeijyunP, platform::text::Money curJyutoP, qint16 intAge,
                                 qint16 intHoki, qint16 intHara, platform::text::Money &curHozumi,
                                 platform::text::Money &curMaebaraihokenryo, platform::text::Money &curShiharaihokenryo,
                                 platform::text::Money &curFukurikoseihi, qint16 &intMaeYearEnd,
                                 platform::text::Money curKijyunShisan) const;
    // "Kashin_4_100": a whole-life cover with a shorter payment term prepays
    // all but the share of the years to age 105 and releases it afterwards
    // (WV2, WS2, WQ2 and IA1 book the level premium as expense).
    void ZOVFunc_CalcZeimu_Kashin_4_100(const QString &strSyouhinCode, qint16 intHaraikataCode, qint16 intYear,
                                        platform::text::Money curNyukinP, platform::text::Money curHeijyunP,
                                        platform::text::Money curJyutoP, qint16 intAge, qint16 intHoki, qint16 intHara,
                                        platform::text::Money &curHozumi, platform::text::Money &curMaebaraihokenryo,
                                        platform::text::Money &curShiharaihokenryo,
                                        platform::text::Money &curFukurikoseihi, qint16 &intMaeYearEnd,
                                        platform::text::Money curKijyunShisan) const;
    // "Kaho_2_3_Kashin_5_18": the 6/10 rule of a long cover with its own
    // thresholds.
    void ZOVFunc_CalcZeimu_Kaho_2_3_Kashin_5_18(qint16 intHaraikataCode, qint16 intYear,
                                                platform::text::Money curNyukinP, platform::text::Money curHeijyunP,
                                                platform::text::Money curJyutoP, qint16 intAge, qint16 intHoki,
                                                qint16 intHara, platform::text::Money &curHozumi,
                                                platform::text::Money &curMaebaraihokenryo,
                                                platform::text::Money &curShiharaihokenryo,
                                                platform::text::Money &curFukurikoseihi, qint16 &intMaeYearEnd,
                                                platform::text::Money curKijyunShisan) const;
    // "Ltpa": a quarter of the level premium is expense in the first 7/10 of
    // the term; afterwards the level premium plus the release is expense.
    void ZOVFunc_CalcZeimu_Ltpa(qint16 intHaraikataCode, qint16 intYear, platform::text::Money curNyukinP,
                                platform::text::Money curHeijyunP, platform::text::Money curJyutoP, qint16 intAge,
                                qint16 intHoki, qint16 intHara, platform::text::Money &curHozumi,
                                platform::text::Money &curMaebaraihokenryo, platform::text::Money &curShiharaihokenryo,
                                platform::text::Money &curFukurikoseihi, qint16 &intMaeYearEnd,
                                platform::text::Money curKijyunShisan) const;
    // "NonCvTeiki": a term cover without cash value; the paid premium is
    // expense.
    void ZOVFunc_CalcZeimu_NonCvTeiki(qint16 intHaraikataCode, qint16 intYear, platform::text::Money curNyukinP,
                                      platform::text::Money curHeijyunP, platform::text::Money curJyutoP, qint16 intAge,
                                      qint16 intHoki, qint16 intHara, platform::text::Money &curHozumi,
                                      platform::text::Money &curMaebaraihokenryo,
                                      platform::text::Money &curShiharaihokenryo,
                                      platform::text::Money &curFukurikoseihi, qint16 &intMaeYearEnd,
                                      platform::text::Money curKijyunShisan) const;
    // "Wlm03_3": prices its own base premium from T_SonkinRate of WM1 (rate
    // per 1,000 yen of `curHokenkingaku` for the label `strHaraikata` and sex
    // `strSexCode`), spreads an advance payment of `lZennokaisu` years at
    // factor `dblZennoRate`, and splits by the share of the years to age 105.
    // Without the WM1 database or its rate row the four amounts become 0 and
    // `intMaeYearEnd` stays; a label without a rate column throws.
    void ZOVFunc_CalcZeimu_Wlm03_3(const QString &strHaraikata, const QString &strSexCode,
                                   platform::text::Money curHokenkingaku, qint16 intHaraikataCode, qint16 intYear,
                                   platform::text::Money curNyukinP, platform::text::Money curHeijyunP,
                                   platform::text::Money curJyutoP, qint16 intAge, qint16 intHoki, qint16 intHara,
                                   platform::text::Money &curHozumi, platform::text::Money &curMaebaraihokenryo,
                                   platform::text::Money &curShiharaihokenryo, platform::text::Money &curFukurikoseihi,
                                   qint16 &intMaeYearEnd, platform::text::Money curKijyunShisan, qint32 lZennokaisu,
                                   double dblZennoRate) const;

private:
    SonkinRates *m_wm1Rates = nullptr;
};

} // namespace plenora
