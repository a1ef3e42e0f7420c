#include "calc/CLS_KEIRISHORI.h"

#include "calc/CalcError.h"
#include "calc/SonkinRates.h"

#include "shell/CLS_COMMON.h"
#include "shell/PaymentMethods.h"
#include "shell/SystemResolver.h"

#include "platform/db/Database.h"

#include <QHash>
#include <QStringList>

#include <optional>

namespace plenora {

using platform::db::Database;
using platform::text::Money;

namespace {

// Whole yen, rounded down (towards zero) or to the nearest.
double down(double value) { return CLS_COMMON().ZOVFunc_Round(value, QStringLiteral("ROUNDDOWN"), 0); }

double rnd(double value) { return CLS_COMMON().ZOVFunc_Round(value, QStringLiteral("ROUND"), 0); }

// A quotient of the split; a zero divisor is a fault of the caller's data.
double over(double dividend, double divisor)
{
    if (divisor == 0.0)
        throw CalcError(CalcError::Code::InvalidValue, QStringLiteral("division by zero in the accounting split"));
    return dividend / divisor;
}

Money yen(double value) { return Money::fromDouble(value); }

// The five outputs of a rule at once; an amount the rule does not name is 0.
struct Split
{
    double hozumi = 0.0;
    double maebarai = 0.0;
    double shiharai = 0.0;
    double fukuri = 0.0;
};

void store(const Split &split, Money &curHozumi, Money &curMaebaraihokenryo, Money &curShiharaihokenryo,
           Money &curFukurikoseihi)
{
    curHozumi = yen(split.hozumi);
    curMaebaraihokenryo = yen(split.maebarai);
    curShiharaihokenryo = yen(split.shiharai);
    curFukurikoseihi = yen(split.fukuri);
}

// The last year of a prepaid period of `tenths` of the term, as whole years.
qint16 prepaidYears(qint16 hoki, int tenths) { return qint16(down(double(hoki) * tenths / 10.0)); }

// What a later year releases of the prepaid balance per payment: the base
// amount spread over the years after the prepaid period.
double release(double kijyunShisan, double years, qint16 haraikataCode)
{
    return down(over(over(kijyunShisan, years), haraikataCode));
}

bool listed(const QString &code, const QStringList &codes) { return codes.contains(code); }

} // namespace

CLS_KEIRISHORI::CLS_KEIRISHORI(SonkinRates &wm1Rates)
    : m_wm1Rates(&wm1Rates)
{
}

void CLS_KEIRISHORI::ZOVFunc_CalcZeimu_9_3_4_EN(qint16, qint16, Money, Money, Money curJyutoP, qint16, qint16, qint16,
                                                Money &curHozumi, Money &curMaebaraihokenryo,
                                                Money &curShiharaihokenryo, Money &curFukurikoseihi,
                                                qint16 &intMaeYearEnd, Money) const
{
    // An endowment: half of the premium saves, half insures (a welfare cost).
    Split s;
    s.hozumi = down(curJyutoP.toDouble() / 2.0);
    s.fukuri = curJyutoP.toDouble() - s.hozumi;
    intMaeYearEnd = 99;
    store(s, curHozumi, curMaebaraihokenryo, curShiharaihokenryo, curFukurikoseihi);
}

void CLS_KEIRISHORI::ZOVFunc_CalcZeimu_9_3_4_WL(qint16, qint16, Money curNyukinP, Money, Money, qint16, qint16, qint16,
                                                Money &curHozumi, Money &curMaebaraihokenryo,
                                                Money &curShiharaihokenryo, Money &curFukurikoseihi,
                                                qint16 &intMaeYearEnd, Money) const
{
    // A whole-life cover saves the whole premium.
    Split s;
    s.hozumi = curNyukinP.toDouble();
    intMaeYearEnd = 99;
    store(s, curHozumi, curMaebaraihokenryo, curShiharaihokenryo, curFukurikoseihi);
}

void CLS_KEIRISHORI::ZOVFunc_CalcZeimu_9_3_6_2(const QString &strSyouhinCode, qint16, qint16, Money, Money curHeijyunP,
                                               Money, qint16, qint16 intHoki, qint16 intHara, Money &curHozumi,
                                               Money &curMaebaraihokenryo, Money &curShiharaihokenryo,
                                               Money &curFukurikoseihi, qint16 &intMaeYearEnd, Money) const
{
    // A term cover paid up early: only the payment years' share of the term
    // is this year's cost.
    const double l = curHeijyunP.toDouble();
    Split s;
    if (listed(strSyouhinCode, {QStringLiteral("WV2"), QStringLiteral("WS2"), QStringLiteral("WQ2")}))
        s.shiharai = l;
    else
        s.shiharai = down(over(double(intHara) * l, intHoki));
    s.maebarai = l - s.shiharai;
    intMaeYearEnd = 99;
    store(s, curHozumi, curMaebaraihokenryo, curShiharaihokenryo, curFukurikoseihi);
}

void CLS_KEIRISHORI::ZOVFunc_CalcZeimu_Kaho_2_3_ITP(qint16 intHaraikataCode, qint16 intYear, Money, Money,
                                                    Money curJyutoP, qint16 intAge, qint16 intHoki, qint16,
                                                    Money &curHozumi, Money &curMaebaraihokenryo,
                                                    Money &curShiharaihokenryo, Money &curFukurikoseihi,
                                                    qint16 &intMaeYearEnd, Money curKijyunShisan) const
{
    const int a = intAge, k = intHoki;
    const double j = curJyutoP.toDouble();
    Split s;
    if (a + 2 * k > 90 && a + k > 60) {
        // A long increasing term: a share of the premium is prepaid during
        // the first 6/10 of the term, the larger the longer the cover runs.
        const qint16 m = prepaidYears(intHoki, 6);
        int divisor = 2;
        if (a + 2 * k > 120 && a + k > 80)
            divisor = 4;
        else if (a + 2 * k > 105 && a + k > 70)
            divisor = 3;
        if (intYear <= m)
            s.shiharai = down(j / divisor);
        else
            s.shiharai = release(curKijyunShisan.toDouble(), k - m, intHaraikataCode);
        s.maebarai = j - s.shiharai;
        intMaeYearEnd = m;
    } else {
        s.shiharai = j;
        intMaeYearEnd = 99;
    }
    store(s, curHozumi, curMaebaraihokenryo, curShiharaihokenryo, curFukurikoseihi);
}

void CLS_KEIRISHORI::ZOVFunc_CalcZeimu_Kaho_2_3_TP(qint16 intHaraikataCode, qint16 intYear, Money, Money,
                                                   Money curJyutoP, qint16 intAge, qint16 intHoki, qint16,
                                                   Money &curHozumi, Money &curMaebaraihokenryo,
                                                   Money &curShiharaihokenryo, Money &curFukurikoseihi,
                                                   qint16 &intMaeYearEnd, Money curKijyunShisan) const
{
    const int a = intAge, k = intHoki;
    const double j = curJyutoP.toDouble();
    Split s;
    if (a + 2 * k > 105 && a + k > 70) {
        // A long term cover: half of the premium is prepaid during the first
        // 6/10 of the term and released evenly afterwards.
        const qint16 m = prepaidYears(intHoki, 6);
        if (intYear <= m)
            s.shiharai = down(j / 2.0);
        else
            s.shiharai = release(curKijyunShisan.toDouble(), k - m, intHaraikataCode);
        s.maebarai = j - s.shiharai;
        intMaeYearEnd = m;
    } else {
        s.shiharai = j;
        intMaeYearEnd = 99;
    }
    store(s, curHozumi, curMaebaraihokenryo, curShiharaihokenryo, curFukurikoseihi);
}

void CLS_KEIRISHORI::ZOVFunc_CalcZeimu_9_3_5(qint16, qint16, Money, Money, Money curJyutoP, qint16, qint16, qint16,
                                             Money &curHozumi, Money &curMaebaraihokenryo, Money &curShiharaihokenryo,
                                             Money &curFukurikoseihi, qint16 &intMaeYearEnd, Money) const
{
    // Pure protection: the premium is a cost.
    Split s;
    s.shiharai = curJyutoP.toDouble();
    intMaeYearEnd = 99;
    store(s, curHozumi, curMaebaraihokenryo, curShiharaihokenryo, curFukurikoseihi);
}

void CLS_KEIRISHORI::ZOVFunc_CalcZeimu_Kashin_4_100(const QString &strSyouhinCode, qint16 intHaraikataCode,
                                                    qint16 intYear, Money, Money curHeijyunP, Money, qint16 intAge,
                                                    qint16 intHoki, qint16 intHara, Money &curHozumi,
                                                    Money &curMaebaraihokenryo, Money &curShiharaihokenryo,
                                                    Money &curFukurikoseihi, qint16 &intMaeYearEnd,
                                                    Money curKijyunShisan) const
{
    const double l = curHeijyunP.toDouble();
    const bool own = listed(
        strSyouhinCode, {QStringLiteral("WV2"), QStringLiteral("WS2"), QStringLiteral("WQ2"), QStringLiteral("IA1")});
    Split s;
    if (intHara == intHoki) {
        s.shiharai = l;
        intMaeYearEnd = 99;
    } else {
        // Paid up before the cover ends: the cost is spread as if the cover
        // ran to age 105, the rest prepaid and released after the payments.
        if (intYear <= intHara)
            s.shiharai = own ? l : down(over(double(intHara) * l, 105 - intAge));
        else
            s.shiharai = own ? 0.0 : release(curKijyunShisan.toDouble(), 105 - (intAge + intHara), intHaraikataCode);
        s.maebarai = l - s.shiharai;
        intMaeYearEnd = intHara;
    }
    store(s, curHozumi, curMaebaraihokenryo, curShiharaihokenryo, curFukurikoseihi);
}

void CLS_KEIRISHORI::ZOVFunc_CalcZeimu_Kaho_2_3_Kashin_5_18(qint16 intHaraikataCode, qint16 intYear, Money, Money,
                                                            Money curJyutoP, qint16 intAge, qint16 intHoki, qint16,
                                                            Money &curHozumi, Money &curMaebaraihokenryo,
                                                            Money &curShiharaihokenryo, Money &curFukurikoseihi,
                                                            qint16 &intMaeYearEnd, Money curKijyunShisan) const
{
    const int a = intAge, k = intHoki;
    const double j = curJyutoP.toDouble();
    Split s;
    if (a + k > 45) {
        const qint16 m = prepaidYears(intHoki, 6);
        int divisor = 2;
        if (a + 2 * k > 120 && a + k > 80)
            divisor = 4;
        else if (a + 2 * k > 95 && a + k > 70)
            divisor = 3;
        if (intYear <= m)
            s.shiharai = down(j / divisor);
        else
            s.shiharai = release(curKijyunShisan.toDouble(), k - m, intHaraikataCode);
        s.maebarai = j - s.shiharai;
        intMaeYearEnd = m;
    } else {
        s.shiharai = j;
        intMaeYearEnd = 99;
    }
    store(s, curHozumi, curMaebaraihokenryo, curShiharaihokenryo, curFukurikoseihi);
}

void CLS_KEIRISHORI::ZOVFunc_CalcZeimu_Ltpa(qint16 intHaraikataCode, qint16 intYear, Money, Money curHeijyunP, Money,
                                            qint16, qint16 intHoki, qint16, Money &curHozumi,
                                            Money &curMaebaraihokenryo, Money &curShiharaihokenryo,
                                            Money &curFukurikoseihi, qint16 &intMaeYearEnd, Money curKijyunShisan) const
{
    // A long term cover with a 7/10 prepaid period: a quarter is the cost
    // while it builds up; afterwards the premium plus the release (the
    // prepaid amount is then negative).
    const double l = curHeijyunP.toDouble();
    const qint16 m = prepaidYears(intHoki, 7);
    Split s;
    if (intYear <= m)
        s.shiharai = down(l / 4.0);
    else
        s.shiharai = l + release(curKijyunShisan.toDouble(), intHoki - m, intHaraikataCode);
    s.maebarai = l - s.shiharai;
    intMaeYearEnd = m;
    store(s, curHozumi, curMaebaraihokenryo, curShiharaihokenryo, curFukurikoseihi);
}

void CLS_KEIRISHORI::ZOVFunc_CalcZeimu_NonCvTeiki(qint16, qint16, Money curNyukinP, Money, Money, qint16, qint16,
                                                  qint16, Money &curHozumi, Money &curMaebaraihokenryo,
                                                  Money &curShiharaihokenryo, Money &curFukurikoseihi,
                                                  qint16 &intMaeYearEnd, Money) const
{
    // A term cover without cash value: the paid premium is a cost.
    Split s;
    s.shiharai = curNyukinP.toDouble();
    intMaeYearEnd = 99;
    store(s, curHozumi, curMaebaraihokenryo, curShiharaihokenryo, curFukurikoseihi);
}

void CLS_KEIRISHORI::ZOVFunc_CalcZeimu_Wlm03_3(const QString &strHaraikata, const QString &strSexCode,
                                               Money curHokenkingaku, qint16 intHaraikataCode, qint16 intYear, Money,
                                               Money curHeijyunP, Money, qint16 intAge, qint16 intHoki, qint16 intHara,
                                               Money &curHozumi, Money &curMaebaraihokenryo, Money &curShiharaihokenryo,
                                               Money &curFukurikoseihi, qint16 &intMaeYearEnd,
                                               Money /*curKijyunShisan*/, qint32 lZennokaisu, double dblZennoRate) const
{
    // Without a reader of its own the rule reads the rates of WM1 through the
    // connection the run keeps for that file.
    std::shared_ptr<Database> own;
    std::optional<SonkinRates> ownRates;
    SonkinRates *rates = m_wm1Rates;
    if (!rates) {
        if (SystemResolver().setKeptDatabase(own, QStringLiteral("ShohinJyoho"), QStringLiteral("WM1")))
            ownRates.emplace(own.get());
        else
            ownRates.emplace(nullptr);
        rates = &*ownRates;
    }

    // An unknown label leaves the bare sex prefix, which names no column:
    // the look-up fails and so does the split.
    const QString column = (strSexCode == QStringLiteral("1") ? QStringLiteral("M_") : QStringLiteral("F_"))
                           + rateColumnStem(strHaraikata);
    const std::optional<double> found = rates->rate(column, intHoki, intHara, intAge);
    // Without the database or its row nothing is booked.
    if (!found) {
        store(Split(), curHozumi, curMaebaraihokenryo, curShiharaihokenryo, curFukurikoseihi);
        return;
    }
    const double rate = *found;

    const int a = intAge, h = intHara, n = lZennokaisu;
    const double hc = intHaraikataCode;
    const double l = curHeijyunP.toDouble();
    // The base premium of the sum; an advance payment of N years costs Z at
    // once, of which each later year takes an equal share U.
    const double p1 = down(rate * curHokenkingaku.toDouble() / 1000.0);
    const double z = rnd(p1 * dblZennoRate);
    const double u = down(over(z - p1, n - 1));
    const double c = (n != 0 && intYear >= 2 && intYear <= n) ? u : p1;

    Split s;
    if (intHoki == intHara) {
        s.hozumi = l - c;
        s.shiharai = c;
        intMaeYearEnd = 99;
    } else {
        intMaeYearEnd = intHara;
        if (intYear <= intHara) {
            s.hozumi = l - c;
            s.shiharai = down(over(h * c, 105 - a));
            s.maebarai = l - s.hozumi - s.shiharai;
        } else {
            // After the payments the prepaid cost of the cover to age 105 is
            // released evenly over the years left.
            double q = 0.0;
            if (n == 0) {
                const double x = down(over(h * p1, 105 - a));
                q = 10.0 * hc * (p1 - x);
            } else {
                q = z + hc * p1 * (10 - n)
                    - ((11 - n) * down(over(10.0 * p1, 105 - a)) + (n - 1) * down(over(10.0 * u, 105 - a)));
            }
            s.shiharai = down(over(over(q, 105 - (a + h)), hc));
            s.maebarai = l - s.shiharai;
        }
    }
    store(s, curHozumi, curMaebaraihokenryo, curShiharaihokenryo, curFukurikoseihi);
}

} // namespace plenora
