#pragma once

#include <QString>

namespace platform::excel {
class Application;
}

namespace plenora::reports {

// The batch application workbook (一括申込書) of a design: one pre-filled
// application sheet per insured person, in two forms: the insurer's form and
// the insured person's copy (控, `bHikae`).
//
// Reads: the T_HihokenshaJyoho rows of the tool id (particulars, income,
// payment method, first premium, beneficiary names) and each person's
// T_SekkeiJyoho lines; in each product's rate database the "Moshikomisho"
// notes of T_Mongon and the beneficiary rules of T_Uketorinin valid on the
// calculation date.
// Fills: the sheet "一括申込書" of the template 一括申込書.xlt or, for the copy,
// 一括申込書控.xlt (the installation ships them as .xltx), once per person:
//   D3 contractor "  様", D5 postal code, L5 telephone, C6 address, E7 kana,
//   K7/M7 the eight income bands (the person's one marked ●), C8 the name
//   (copy only), C10 sex, G10 birth date (ggge年m月d日), M10 age, G11 work,
//   R21 occupation code, R23 income (#,##0万円 when a number), R25 selection
//   method, R28 payment wording, R30 first premium; from row 22 one row per
//   product line (A name and kata, I and J terms, L sum) followed by its
//   notes, each merged over A:N, then "指定代理請求特約付加なし"; rows 13–14
//   the death and 15–16 the maturity beneficiary where a product asks for one.
// A person's sheet is named "<number>_<name>", or "<number>_<age>歳<sex>"
// without a name; a name is cut to fit and loses the characters a sheet name
// cannot hold.

// Fills the sheets into the open workbook `strSaveFileName` of `objExcel`,
// each directly after its first sheet: the persons end up in ascending
// number. Protects each sheet with `strSheetPassword`.
// False (logged) when the template folder or the work tables cannot be
// found, the tool id has no insured person, or a product's rate database
// does not open; the template is then closed unsaved and the sheets copied
// so far stay in the target. Other errors (engine, database, a birth date
// that is no date, a calculation date that is no number) pass as exceptions.
bool ZOVFunc_TransMoshikomisho(platform::excel::Application &objExcel, const QString &strToolId,
                               const QString &strSaveFileName, const QString &strSheetPassword, bool bHikae);

// The whole output in an engine instance of its own: the work file of
// category PreMoshikomisho (OTHER/一括申込書.xlsx) or, for the copy,
// PreMoshikomishoHikae (OTHER/一括申込書控.xlsx), encrypted with
// `strFilePassword`, readable by its owner only. The instance is quit on
// every path. On False (a category that does not resolve, or False from the
// filling) and on an error, which passes to the caller once the instance has
// quit, nothing is saved and an earlier work file stays as it was.
//
//   ZOVFunc_MoshikomishoShutsuryoku("MKT1204001", bookPassword, sheetPassword, false); // 一括申込書.xlsx
//   ZOVFunc_MoshikomishoShutsuryoku("MKT1204001", bookPassword, sheetPassword, true);  // 一括申込書控.xlsx
bool ZOVFunc_MoshikomishoShutsuryoku(const QString &strToolId, const QString &strFilePassword,
                                     const QString &strSheetPassword, bool bHikae);

// The income band marks of K7 and M7: `nenshu` is the stored income in
// 10,000 yen; a number marks the band that holds it (rounded to whole 10,000
// yen as the R23 text rounds it; each band includes its upper bound),
// anything else marks none.
struct IncomeBandMarks
{
    QString k7;
    QString m7;
};
IncomeBandMarks incomeBandMarks(const QString &nenshu);

} // namespace plenora::reports
