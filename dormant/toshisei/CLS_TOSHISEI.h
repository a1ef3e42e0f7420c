#pragma once

#include "platform/text/Money.h"

#include <QList>
#include <QString>
#include <QtGlobal>

namespace plenora {

// The calculation of a unit-linked (investment-type) design. A unit-linked
// line has no guaranteed cash value: its surrender value follows the assumed
// investment return (運用利回り) of the design, of which an illustration shows
// up to five side by side. No screen of the program creates the class; a
// caller prepares one design under a tool id in this order:
//
//   CLS_TOSHISEI ts;
//   // 1. the insured rows of T_HihokenshaJyoho (the plan rules write them)
//   ts.ZOVFunc_SetWT_SekkeiJyohoT(tool, 1, 1, "UL1", "基本型", "20年", "20年", sum, premium, count, 40);
//   ts.ZOVFunc_ResetWT_Unyoritsu(tool);
//   ts.ZOVFunc_SetWT_Unyoritsu(tool, 1, 1, returns);          // once per return number
//   ts.ZOVFunc_SetSuiiT(tool);                                 // → T_SuiiJyohoT
//   ts.ZOVFunc_SetHaraizumi(tool, 6);                          // paid-up trial → T_HaraizumishisanJyoho 11–25
//   ts.ZOVFunc_SetShushinHenko(tool);                          // conversion → 31–35
//
// The class keeps no state: every member opens the databases it needs
// (through CLS_SYSTEM) and releases them on every path.
//
// Work tables and failures:
//   - the projection and each trial first delete their earlier rows of the
//     tool id, then write the new ones in one transaction: a run that fails
//     leaves none of its rows (the deletion stays);
//   - ZOVFunc_SetSuiiT and ZOVFunc_GetShushinHenkoUL1 catch every error and
//     answer False (logged under plenora.boundary);
//   - ZOVFunc_SetHaraizumi, ZOVFunc_GetUnitlinkHaraizumiUL1 and
//     ZOVFunc_SetShushinHenko answer False for the cases they check and let a
//     database error pass to the caller (platform::db::DbError, CalcError),
//     with everything they opened released.
class CLS_TOSHISEI
{
public:
    // Amounts or returns by policy year: element i is year i, element 0 unused.
    using YearValues = QList<platform::text::Money>;

    // --- product list (the same as CLS_GAMEN_TOSHISEI) ---

    bool ZOVFunc_GetPSKubun(const QString &strChanel, const QString &strKijyunbi, const QString &strShuShohinCode,
                            qint16 &intPSKubun) const;
    bool ZOVFunc_GetNyukinTsuka(const QString &strChanel, const QString &strKijyunbi, const QString &strShuShohinCode,
                                qint16 &intNyukinTsuka) const;

    // --- design rows ---

    // Inserts the T_SekkeiJyoho row of one unit-linked line: the official
    // product and kata names, the kata code ("0" for a kata the product does
    // not know, whose names are then "　"), the terms in years ("20年" 20,
    // "80歳" 80 less `intAge`, "終身" 99), the sum in yen (the entered sum
    // times the product's display unit; a NULL unit gives 0), the modal
    // premium and the number of returns shown (1 to 5, stored as a count).
    // False, with nothing written, when the product's rate database or the
    // work tables cannot be opened, the product has no display-unit row, or the
    // insert fails.
    bool ZOVFunc_SetWT_SekkeiJyohoT(const QString &strToolId, qint32 lHihoID, qint32 lInsID,
                                    const QString &strHoken_ShohinCode, const QString &strHoken_KataMeisho,
                                    const QString &strHoken_Hokenkikan_Hyoji,
                                    const QString &strHoken_Haraikomikikan_Hyoji,
                                    platform::text::Money curHoken_Hokenkingaku,
                                    platform::text::Money curHoken_Hokenryo, platform::text::Money curUnyoriritsuCount,
                                    qint16 intAge) const;

    // Deletes every T_Unyoritsu row of the tool id; ignores every failure.
    void ZOVFunc_ResetWT_Unyoritsu(const QString &strToolId) const;

    // Inserts the 99 rows (years 1 to 99) of return number `lUnyoritsuID` of
    // insured `lHihoID`; element i of `curUnyoritsu` is the return of year i in
    // percent. False when the work tables cannot be opened or an insert fails
    // (an array without elements 1 to 99): the rows inserted before stay.
    bool ZOVFunc_SetWT_Unyoritsu(const QString &strToolId, qint32 lHihoID, qint32 lUnyoritsuID,
                                 const YearValues &curUnyoritsu) const;

    // --- projection ---

    // Projects every insured and line of the tool id year by year into
    // T_SuiiJyohoT (death benefit, premium, cumulative and unexpired premium,
    // the surrender value and return of each return shown). False, and no row
    // of the tool id, when a database cannot be opened, the tool id has no
    // insured or an insured no line, a value look-up fails, or on any error.
    bool ZOVFunc_SetSuiiT(const QString &strToolId) const;

    // The surrender values of one line under the return of policy year 1
    // (`curUnyoritsu`(1)) into `curCv`(1 … `intHokenkikan`), from the value
    // table of the term's band (CMSTM0207 up to 10 years … CMSTM0216 up to 80)
    // scaled to the sum and rounded half up to whole yen. A term above 80
    // years, a payment method without a code and a key without a rate row give
    // zeros and True. False, with zeros, when the rate database cannot be
    // opened, no CMSTM0031 row is valid on the calculation date, a value column
    // is missing or a read fails. Elements above `intHokenkikan` are untouched.
    bool ZOVFunc_CalcCvUL(const QString &strKijyunbi, const QString &strHaraikata, qint16 intAge,
                          const QString &strSexCode, const QString &strShohinCode, const QString &strKataCode,
                          qint16 intHokenkikan, qint16 intHaraikomikikan, platform::text::Money curHokenkin,
                          const YearValues &curUnyoritsu, YearValues &curCv) const;

    // --- paid-up trial (払済) ---

    // Makes insured 1's main line paid up from the start of policy year
    // `intHenkoNendo` under every return shown: the unit-linked form (rows
    // 10 + k) and the fixed-amount endowment form (20 + k, through
    // CLS_OPTION with EP1), each a marker row (Year 100), the paid-up sum and
    // settlement (Year 0) and the values of the years after the change, up to
    // the year the insured reaches 99. Replaces the tool id's rows below 30.
    bool ZOVFunc_SetHaraizumi(const QString &strToolId, qint16 intHenkoNendo) const;

    // The unit-linked paid-up sum that the value at the change buys (rates of
    // UL1's CMSTM0224 at 3.5 %, rounded to 10 yen), capped at the sum insured
    // with the rest paid out as settlement, and the paid-up contract's values
    // `curCvSuii`(1 … term − change year + 1) grown at `dblRiritsu`. False,
    // with zero results, for a missing rate database, minimum, rate unit or
    // rate row and for a sum below the minimum. `intHaraizumiMonth` is not used.
    bool ZOVFunc_GetUnitlinkHaraizumiUL1(const QString &strKijyunbi, qint16 intSexCode, qint16 intAge,
                                         const QString &strShohinCode, const QString &strKataCode,
                                         qint16 intHokenkikanYear, qint16 intHaraikomikikanYear,
                                         platform::text::Money curHokenkingaku, qint16 intHaraizumiYear,
                                         qint16 intHaraizumiMonth, platform::text::Money curHenkojiCv,
                                         double dblRiritsu, platform::text::Money &curSeisankin,
                                         platform::text::Money &curHaraizumiSum, YearValues &curCvSuii) const;

    // --- conversion into whole life (終身保険への変更) ---

    // Converts insured 1's main line at the end of its term into single-premium
    // whole life (WL6) under every return shown: one row 30 + k (Year 0) with
    // the whole-life sum and the settlement. Replaces the tool id's rows of 30
    // and above.
    bool ZOVFunc_SetShushinHenko(const QString &strToolId) const;

    // The WL6 whole-life sum that the value `curHenkojiCv` buys at the age at
    // entry plus the term less 1 (rounded to 10 yen), capped at the sum insured
    // with the rest as settlement. The product, kata and payment arguments are
    // not used. False, with zero results, on any failure.
    bool ZOVFunc_GetShushinHenkoUL1(qint16 intSexCode, qint16 intAge, const QString &strShohinCode,
                                    const QString &strKataCode, qint16 intHokenkikanYear, qint16 intHaraikomikikanYear,
                                    platform::text::Money curHokenkingaku, platform::text::Money curHenkojiCv,
                                    platform::text::Money &curSeisankin, platform::text::Money &curHaraizumiSum) const;
};

} // namespace plenora
