#pragma once

#include "platform/text/Money.h"

#include <QList>
#include <QString>
#include <QtGlobal>

namespace plenora {

class HosyouScreenState;

// The option trials that a report run computes into the work tables just
// before the illustration workbook is written:
//   - paid-up trials: what the main contract becomes when premiums stop at a
//     policy anniversary (or month) and its value buys paid-up cover, as term
//     cover ("TEIKI") or whole-life cover ("SHUSHIN") → T_HaraizumishisanJyoho;
//   - the payment-method change: a copy of the design under the tool id + "H"
//     with the new method from a policy year on, priced and projected by month;
//   - the initial-risk trial: the first months of the design beside a loan
//     that finances its premiums → T_ShokiRisk;
//   - the conversion of the LTTP main contract into single-premium whole life
//     (WL6) → T_HaraizumishisanJyoho under the tool id + "W";
//   - annuity-payment trials (no screen calls them) → T_NenkinbaraiJyoho.
//
//   CLS_OPTION option(screen);
//   if (!option.ZOVFunc_SetHaraizumiAll("MKT1101", "YEAR", 10, 1, 20, 1, "TEIKI"))
//       ... // the report run ends with its failure message
//
// The class keeps no state: every member opens its own databases and releases
// them before it returns. `screen` is only handed to the premium calculation
// and the projection (which read the screen's main kata and tool id) and must
// outlive the instance.
//
// Results and failures: every member answers its success. Faults are logged
// (category "plenora.calc.options") and answer False, except where a trial
// lets an engine error pass to its caller: ZOVFunc_SetHaraikataHenko (while it
// deletes or copies rows) and ZOVFunc_SetLttpShushinHenko throw CalcError with
// a description for the report run's message.
//
// Rows: the rows a trial writes itself go in one transaction after the trial
// has deleted its earlier rows of that kind. On False or an error only the
// deletion stays, so neither a half set nor the rows of an earlier design are
// left for the sheets to read.
class CLS_OPTION
{
public:
    // Amounts of a value series, one-based: element 0 is unused.
    using Series = QList<platform::text::Money>;

    explicit CLS_OPTION(const HosyouScreenState &screen);

    // --- paid-up trials ---

    // Yearly paid-up trial of kind `strHaraizumishurui` ("SHUSHIN" or "TEIKI")
    // at the policy years `intHaraizumiYear01` and `intHaraizumiYear02` for
    // every insured of `strToolId`: replaces the kind's rows (11/12 or 1/2).
    // The months are only stored in the Year 100 row; `strCalcType` ("YEAR"
    // or "MONTH", which writes one value row fewer) decides how many value
    // rows follow. A point that does not qualify (year not beyond the advance
    // payments, beyond the payment term), has no projection row or gets no
    // paid-up sum writes nothing and the trial goes on. False when the work
    // tables cannot be opened, the kind is unknown, no insured has a main
    // line, or a value row lies beyond the series.
    bool ZOVFunc_SetHaraizumiAll(const QString &strToolId, const QString &strCalcType, qint16 intHaraizumiYear01,
                                 qint16 intHaraizumiMonth01, qint16 intHaraizumiYear02, qint16 intHaraizumiMonth02,
                                 const QString &strHaraizumishurui) const;

    // The same trial at two year-and-month points on the payment-method change
    // copy: reads and writes everything under `strToolId` + "H". The point
    // (Y, M) reads the projection row of the month before it; the last year is
    // the insurance term for both kinds.
    bool ZOVFunc_SetHaraizumiAllM(const QString &strToolId, const QString &strCalcType, qint16 intHaraizumiYear01,
                                  qint16 intHaraizumiMonth01, qint16 intHaraizumiYear02, qint16 intHaraizumiMonth02,
                                  const QString &strHaraizumishurui) const;

    // The paid-up sum that the value at the change `curHenkojiCv` buys at the
    // change point (`intHaraizumiYear`, `intHaraizumiMonth`; month 12 is the
    // anniversary, other months interpolate between two rate columns), from
    // the product's paid-up rates (CMSTM0024): rounded to 10 yen (DI2: yen),
    // capped at `curHokenkingaku` with the rest as settlement `curSeisankin`
    // (otherwise left as passed), and its value series `curCvSuii` (element k
    // the value k policy years on, see docs/options.md). False, with sum and
    // settlement 0, when a rate row is missing, the sum is below the minimum,
    // or on any fault.
    bool ZOVFunc_GetHaraizumi(const QString &strHaraizumishurui, qint16 intSexCode, qint16 intAge,
                              const QString &strShohinCode, const QString &strKataCode, qint16 intHokenkikanYear,
                              qint16 intHaraikomikikanYear, platform::text::Money curHokenkingaku,
                              qint16 intHaraizumiYear, qint16 intHaraizumiMonth, platform::text::Money curHenkojiCv,
                              platform::text::Money &curSeisankin, platform::text::Money &curHaraizumiSum,
                              Series &curCvSuii) const;

    // --- payment-method change ---

    // Copies the insured rows, verdicts and the product lines of insured 1 of
    // `strToolId` under `strToolId` + "H" with the payment method
    // `strHenkogoHaraikata` and the change year `intHenkoNendo`, prices the
    // copy and projects it by month. False when the work tables cannot be
    // opened or the pricing or projection fails (the copy is then removed
    // again). Throws CalcError when deleting or copying the rows fails.
    bool ZOVFunc_SetHaraikataHenko(const QString &strToolId, const QString &strHenkogoHaraikata,
                                   qint16 intHenkoNendo) const;
    // The names of the payment-change copy of `strToolId` (the contractor's,
    // the beneficiaries' and the insured's, the columns the report run
    // writes into the design just before its trials) copied again from the
    // design's insured rows: a copy made before the run's names were written
    // then holds what a copy made after them would. False when the work
    // tables cannot be opened; throws CalcError when the engine refuses.
    bool copyNamesToHaraikataHenko(const QString &strToolId) const;

    // --- initial-risk trial ---

    // Empties T_ShokiRisk and writes the month rows of insured 1 of
    // `strToolId` for ⌈n / 12⌉ policy years, the parameter row, and the loan
    // schedule of n = `lHensaiKaisu` level monthly repayments at the yearly
    // rate `dblKinri` (a fraction) of the premiums paid in the first
    // projection step. False when the work tables cannot be opened, there is
    // no projection row, n is below 1, or on any fault.
    bool ZOVFunc_SetShokiRisk(const QString &strToolId, double dblKinri, qint32 lHensaiKaisu) const;

    // --- annuity-payment trials (no screen calls them) ---

    // Annuity that the value of insured `lHihoID`'s main contract at the end of
    // its term buys, per investment-rate scenario ("S" rows; the tool id's
    // other rows are removed). `strBunya` is the product group ("1", "3",
    // "4"); `intHenkoNendo` is not used.
    bool ZOVFunc_SetNenkinbarai(const QString &strToolId, qint32 lHihoID, const QString &strBunya,
                                qint16 intHenkoNendo) const;

    // Switch to an annuity at the change year `intHenkoNendo`: the whole value
    // ("CV1") and the part beyond the remaining sum `curZanSum` ("CV2");
    // replaces only the "CV" rows of that insured of the tool id.
    bool ZOVFunc_SetNenkinbaraiiko(const QString &strToolId, qint32 lHihoID, const QString &strBunya,
                                   qint16 intHenkoNendo, platform::text::Money curZanSum) const;

    // Conversion factors (yearly annuity per yen of principal, five decimals)
    // of the annuities certain for 3, 4, 5, 10, 15 and 20 years and of the
    // whole-life annuity, for the rate class of `strType` ("S": "A"/"B" by
    // `b06Flag`; "CV": "C"/"A" by `bHaito`) valid on `strKijyunbi`
    // ("yyyymmdd"). A period the table lacks keeps the value passed in; the
    // whole-life factor is 0 outside the ages 55 to 75. False when the common
    // rate database cannot be opened or has no row of the class on the date;
    // throws on any other fault (the calling trial then answers False).
    // `strShohinCode` is not used.
    bool ZOVFunc_GetNenkinRitsu(const QString &strType, bool b06Flag, bool bHaito, const QString &strKijyunbi,
                                qint16 intHenkojiAge, qint16 intSexCode, const QString &strShohinCode,
                                double &dbl3NenKakutei, double &dbl4NenKakutei, double &dbl5NenKakutei,
                                double &dbl10NenKakutei, double &dbl15NenKakutei, double &dbl20NenKakutei,
                                double &dblShushin) const;

    // --- conversion of LTTP to whole life ---

    // Writes the conversion of insured 1's main contract after
    // `intHenkoYear01` completed years under `strToolId` + "W": Year 0 (sum,
    // settlement), Year 100 (the point, the cash value there) and the values
    // of the years after it. False when the insured, its lines or the
    // projection row at the point are missing, or the conversion cannot be
    // computed (no rates, a sum below the minimum): only the deletion of the
    // earlier "W" rows stays. Throws CalcError on a database fault.
    bool ZOVFunc_SetLttpShushinHenko(const QString &strToolId, qint16 intHenkoYear01) const;

    // The whole-life sum (WL6 single premium) that the cash value
    // `curHenkojiCv` buys at the conversion age `intAge`, capped at the term
    // sum `curHokenkingaku` with the rest as settlement `curSeisankin`, and
    // its cash values `curCvSuii` (elements 1 to 99 − `intAge`, the array
    // sized 100). False, with sum, settlement and values 0, when a rate row is
    // missing, the sum is below WL6's minimum, the sex code is not 1 or 2, or
    // on any fault.
    bool ZOVFunc_GetLttpShushinHenko(qint16 intSexCode, qint16 intAge, platform::text::Money curHokenkingaku,
                                     platform::text::Money curHenkojiCv, platform::text::Money &curSeisankin,
                                     platform::text::Money &curHenkoSum, Series &curCvSuii) const;

    // True when the conversion after `intHenkoYear01` completed years may be
    // estimated. A refusal answers False with `strMsg` set to the text to show
    // under "終身変更設定エラー" (a full-width space when a row is missing;
    // unchanged when the work tables cannot be opened).
    bool ZOVFunc_CheckLttpShushinhenko(const QString &strToolId, qint16 intHenkoYear01, QString &strMsg) const;

private:
    struct PaidUpRun;
    bool runHaraizumi(const QString &strToolId, const QString &strCalcType, qint16 year1, qint16 month1, qint16 year2,
                      qint16 month2, const QString &kind, bool onChangeCopy) const;

    const HosyouScreenState &m_screen;
};

} // namespace plenora
