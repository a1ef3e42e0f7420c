#pragma once

#include "platform/text/Money.h"

#include <QString>
#include <QtGlobal>

namespace plenora {

// The agent commission estimate (手数料試算書) of a design: for every product
// line the commission of the first policy year and of the following years,
// based on the premium (P) and, where the rate table says so, limited by an
// amount based on the sum insured (S), into T_Commission.
//
//   CLS_COMMISSION commission;
//   if (!commission.ZOVFunc_SetCommissionAll("MKT1101", "第1分野料率表Ａ",
//                                             "第3分野料率表Ａ", Money::fromInteger(1)))
//       ... // the report run ends with its failure message
//
// The class keeps no state. Its members never throw: faults are logged
// (category "plenora.calc.options") and answer False.
class CLS_COMMISSION
{
public:
    // Replaces the T_Commission rows of `strToolId` with one row per product
    // line of every insured, the first-sector lines under the rate type shown
    // as `strRyoritsuType01`, the third-sector lines under `strRyoritsuType03`,
    // at the payment coefficient `curShikyujikeisu`. False when a database
    // cannot be opened, neither rate-type text has a row, there is no insured,
    // an insured has no line, or a rate look-up fails; then only the deletion
    // of the earlier rows stays.
    bool ZOVFunc_SetCommissionAll(const QString &strToolId, const QString &strRyoritsuType01,
                                  const QString &strRyoritsuType03, platform::text::Money curShikyujikeisu) const;

    // The commission rate row (CMSTM0039) of one line: all inputs are texts —
    // rate-type code, calculation date ("yyyy/mm/dd" or "yyyymmdd"), payment
    // label, entry age, product code, kata, insurance and payment years, sum,
    // premium. Outputs the S-based limit flag, the first- and later-year rates
    // in percent and the limits per 1,000 of sum from the first matching row;
    // they stay as the caller set them when no row matches. False when the
    // common rate database cannot be opened or on any fault.
    bool ZOVFunc_GetCommissionRate_AG(const QString &Input_RitsuType, const QString &Input_Kijyunbi,
                                      const QString &Input_Haraikata, const QString &Input_KeiyakuNenrei,
                                      const QString &Input_ShouhinCode, const QString &Input_KataCode,
                                      const QString &Input_HokenKikan, const QString &Input_HaraikomiKikan,
                                      const QString &Input_Hokenkin, const QString &Input_Hokenryou,
                                      bool &Output_TaisenFlag, platform::text::Money &Output_ShonendoRitsu,
                                      platform::text::Money &Output_ShonendoTaisen,
                                      platform::text::Money &Output_JinendoRitsu,
                                      platform::text::Money &Output_JinendoTaisen) const;

    // The figures of one line as decimal texts (amounts per payment and per
    // year in yen, rates as fractions with four decimals, "P" or "S" for the
    // side that applies). A figure whose division cannot be made (premium 0,
    // 0 payments a year) is 0; a total over 0 years is 0. `intHokiYr` is not
    // used. Always True.
    bool ZOVFunc_GetCommisionAG(
        const QString &strRyoritsuType, double dblShukyujikeisu, qint16 intHaraikataCode, bool Input_TaisenFlag,
        platform::text::Money Input_ShonendoRitsu, platform::text::Money Input_ShonendoTaisen,
        platform::text::Money Input_JinendoRitsu, platform::text::Money Input_JinendoTaisen, qint16 intHokiYr,
        qint16 intHaraYr, platform::text::Money curHokenkin, platform::text::Money curHokenryo,
        QString &Output_First_PRitsu_Ritsu, QString &Output_First_PRitsu_Gaku, QString &Output_First_STaisen_Ritsu,
        QString &Output_First_STaisen_Gaku, QString &Output_First_Tekiyo_PS, QString &Output_First_Tekiyo_Ritsu,
        QString &Output_First_Tekiyo_Gaku, QString &Output_First_Tekiyo_RitsuYr, QString &Output_First_Tekiyo_GakuYr,
        QString &Output_Next_PRitsu_Ritsu, QString &Output_Next_PRitsu_Gaku, QString &Output_Next_STaisen_Ritsu,
        QString &Output_Next_STaisen_Gaku, QString &Output_Next_Tekiyo_PS, QString &Output_Next_Tekiyo_Ritsu,
        QString &Output_Next_Tekiyo_Gaku, QString &Output_Next_Tekiyo_RitsuYr, QString &Output_Next_Tekiyo_GakuYr,
        QString &Output_Total_Year, QString &Output_Total_Gaku) const;
};

} // namespace plenora
