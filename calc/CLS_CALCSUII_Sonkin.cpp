// The accounting split of a period's premium: the kata's rule chosen and
// applied, the amounts scaled from one payment to the year.
#include "calc/CLS_CALCSUII.h"

#include "calc/CLS_CALCSUII_Kept.h"
#include "calc/CLS_KEIRISHORI.h"
#include "calc/CalcError.h"

#include "shell/SystemResolver.h"

#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

namespace plenora {

using platform::db::Database;
using platform::db::Recordset;
using platform::text::Money;

namespace {

// The kata code is bound to the placeholder, not joined into the text. Only the first row and its
// single column are read, so the column must stay at position 0.
const QString SelectRule = QStringLiteral("SELECT KeirishoriType FROM T_HyojiKata WHERE KataCode = ?");

} // namespace

// Works in three steps: find the kata's rule text, let the matching CLS_KEIRISHORI method fill the
// outputs, then scale them for a yearly projection. The method is const but still fills the caches
// behind m_kept, so a later call for the same kata runs no query. A fault thrown on the way is
// passed on, and the outputs may then hold anything written up to that point.
bool CLS_CALCSUII::ZOVFunc_GetSonkin(const QString &strSyouhinCode, Database &MydbIns, const QString &strKataCode,
                                     const QString &strHaraikata, qint16 intHaraikataCode, const QString &strCalcType,
                                     qint16 intYear, Money curNyukinP, Money curHeijyunP, Money curJyutoP,
                                     const QString &strSexCode, qint16 intAge, qint16 intHoki, qint16 intHara,
                                     Money curHokenkingaku, Money &curHokenryotsumiatekin, Money &curMaebaraihokenryo,
                                     Money &curShiharaihokenryo, Money &curFukurikoseihi, qint16 &intMaeYearEnd,
                                     Money curKijyunShisan, qint32 lZennokaisu, double dblZennoRate) const
{
    // The rule of a kata does not change during a run: it is read once.
    const QString key = MydbIns.path() + u'\n' + strKataCode;
    // The path is part of the key because the same kata code may occur in several rate databases.
    // The line break keeps the two parts apart.
    auto known = m_kept->rules.constFind(key);
    QString rule;
    if (known != m_kept->rules.constEnd()) {
        // The text is copied out of the cache, so later use of it does not depend on the iterator.
        rule = *known;
    } else {
        Recordset rs = MydbIns.openRecordset(SelectRule, {strKataCode});
        // A kata without a row is not remembered, so the next call for it queries again.
        if (rs.eof()) {
            curHokenryotsumiatekin = Money();
            curMaebaraihokenryo = Money();
            curShiharaihokenryo = Money();
            curFukurikoseihi = Money();
            return false;
        }
        // Tested before the text is taken: an empty rule would match no branch below, and the call
        // would answer True with the caller's amounts unsplit. The throw also comes before the
        // insert, so nothing is cached for this kata.
        if (!rs.field(0).isValid())
            throw CalcError(CalcError::Code::InvalidValue,
                            QStringLiteral("KeirishoriType of kata %1").arg(strKataCode));
        rule = rs.field(0).toString();
        // Whatever text was read is cached, even one that no branch below knows.
        m_kept->rules.insert(key, rule);
    }

    // These short names are references, so the rule methods and the scaling at the end write
    // straight into the caller's variables.
    Money &hozumi = curHokenryotsumiatekin;
    Money &mae = curMaebaraihokenryo;
    Money &shiharai = curShiharaihokenryo;
    Money &fukuri = curFukurikoseihi;
    const qint16 hc = intHaraikataCode;
    const qint16 y = intYear;
    // The comparisons are exact and case-sensitive, and there is no final else: a text that
    // differs by one blank runs no rule. Each branch uses a temporary CLS_KEIRISHORI, so that
    // object carries nothing from one period to the next.
    if (rule == QStringLiteral("9_3_4_EN")) {
        CLS_KEIRISHORI().ZOVFunc_CalcZeimu_9_3_4_EN(hc, y, curNyukinP, curHeijyunP, curJyutoP, intAge, intHoki, intHara,
                                                    hozumi, mae, shiharai, fukuri, intMaeYearEnd, curKijyunShisan);
    } else if (rule == QStringLiteral("9_3_4_WL")) {
        CLS_KEIRISHORI().ZOVFunc_CalcZeimu_9_3_4_WL(hc, y, curNyukinP, curHeijyunP, curJyutoP, intAge, intHoki, intHara,
                                                    hozumi, mae, shiharai, fukuri, intMaeYearEnd, curKijyunShisan);
    } else if (rule == QStringLiteral("9_3_6_2")) {
        // This rule and Kashin_4_100 also take the product code; the other branches do not pass
        // it.
        CLS_KEIRISHORI().ZOVFunc_CalcZeimu_9_3_6_2(strSyouhinCode, hc, y, curNyukinP, curHeijyunP, curJyutoP, intAge,
                                                   intHoki, intHara, hozumi, mae, shiharai, fukuri, intMaeYearEnd,
                                                   curKijyunShisan);
    } else if (rule == QStringLiteral("Kaho_2_3_ITP")) {
        CLS_KEIRISHORI().ZOVFunc_CalcZeimu_Kaho_2_3_ITP(hc, y, curNyukinP, curHeijyunP, curJyutoP, intAge, intHoki,
                                                        intHara, hozumi, mae, shiharai, fukuri, intMaeYearEnd,
                                                        curKijyunShisan);
    } else if (rule == QStringLiteral("Kaho_2_3_TP")) {
        CLS_KEIRISHORI().ZOVFunc_CalcZeimu_Kaho_2_3_TP(hc, y, curNyukinP, curHeijyunP, curJyutoP, intAge, intHoki,
                                                       intHara, hozumi, mae, shiharai, fukuri, intMaeYearEnd,
                                                       curKijyunShisan);
    } else if (rule == QStringLiteral("9_3_5")) {
        CLS_KEIRISHORI().ZOVFunc_CalcZeimu_9_3_5(hc, y, curNyukinP, curHeijyunP, curJyutoP, intAge, intHoki, intHara,
                                                 hozumi, mae, shiharai, fukuri, intMaeYearEnd, curKijyunShisan);
    } else if (rule == QStringLiteral("Kashin_4_100")) {
        CLS_KEIRISHORI().ZOVFunc_CalcZeimu_Kashin_4_100(strSyouhinCode, hc, y, curNyukinP, curHeijyunP, curJyutoP,
                                                        intAge, intHoki, intHara, hozumi, mae, shiharai, fukuri,
                                                        intMaeYearEnd, curKijyunShisan);
    } else if (rule == QStringLiteral("Kaho_2_3_Kashin_5_18")) {
        CLS_KEIRISHORI().ZOVFunc_CalcZeimu_Kaho_2_3_Kashin_5_18(hc, y, curNyukinP, curHeijyunP, curJyutoP, intAge,
                                                                intHoki, intHara, hozumi, mae, shiharai, fukuri,
                                                                intMaeYearEnd, curKijyunShisan);
    } else if (rule == QStringLiteral("Ltpa")) {
        CLS_KEIRISHORI().ZOVFunc_CalcZeimu_Ltpa(hc, y, curNyukinP, curHeijyunP, curJyutoP, intAge, intHoki, intHara,
                                                hozumi, mae, shiharai, fukuri, intMaeYearEnd, curKijyunShisan);
    } else if (rule == QStringLiteral("NonCvTeiki")) {
        CLS_KEIRISHORI().ZOVFunc_CalcZeimu_NonCvTeiki(hc, y, curNyukinP, curHeijyunP, curJyutoP, intAge, intHoki,
                                                      intHara, hozumi, mae, shiharai, fukuri, intMaeYearEnd,
                                                      curKijyunShisan);
    } else if (rule == QStringLiteral("Wlm03_3")) {
        // The rule prices its base premium at the rates of WM1, kept open
        // for the rest of the run.
        if (!m_kept->wm1Tried) {
            m_kept->wm1Tried = true;
            // The local handle is moved into m_kept only when the open succeeds; otherwise
            // m_kept->wm1 stays null.
            std::shared_ptr<Database> wm1;
            if (SystemResolver().setKeptDatabase(wm1, QStringLiteral("ShohinJyoho"), QStringLiteral("WM1")))
                m_kept->wm1 = std::move(wm1);
            // Built after a failed open too, then from a null pointer, because the call below
            // dereferences the optional. The rates receive a bare pointer while m_kept holds the
            // connection; wm1 is declared before wm1Rates there, so it is destroyed after them.
            m_kept->wm1Rates.emplace(m_kept->wm1.get());
        }
        // The only branch that hands over shared rates, so what they have read serves later
        // periods. It also needs the payment method text, sex, sum insured and advance payment
        // values.
        CLS_KEIRISHORI(*m_kept->wm1Rates)
            .ZOVFunc_CalcZeimu_Wlm03_3(strHaraikata, strSexCode, curHokenkingaku, hc, y, curNyukinP, curHeijyunP,
                                       curJyutoP, intAge, intHoki, intHara, hozumi, mae, shiharai, fukuri,
                                       intMaeYearEnd, curKijyunShisan, lZennokaisu, dblZennoRate);
    }

    // A yearly projection books the payments of the whole year.
    if (strCalcType == QStringLiteral("YEAR") && (hc == 2 || hc == 12)) {
        // With code 12, a split of 10,000 per payment becomes 120,000 for the year; with code 2 it
        // becomes 20,000. Other codes leave the amounts alone, and intMaeYearEnd is a year, so it
        // is not scaled. The product replaces the caller's value: if no rule matched, passing the
        // same variables again would multiply them a second time.
        hozumi = hozumi * qint64(hc);
        mae = mae * qint64(hc);
        shiharai = shiharai * qint64(hc);
        fukuri = fukuri * qint64(hc);
    }
    return true;
}

} // namespace plenora
