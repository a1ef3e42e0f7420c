#pragma once

#include <QString>

namespace plenora::reports {

// The upsell list workbook (アップセルリスト) of an upsell run: one line per
// insured person of the run tool id "MKT1204" with the main product line, and
// the folder where the run's illustration workbooks lie.
//
// Reads: T_HihokenshaJyoho joined with the main product line (Id_Shohin 1) of
// T_SekkeiJyoho, by insured number; a person without a main line is left out.
// Fills: the sheet "アップセル設計書一覧" of the template アップセルリスト.xlt
// (the installation ships アップセルリスト.xltx): `strFolDir` into O2, the
// persons from A6 on (columns A to O: number, calculation date, payment
// method, contractor, insured, sex code, birth date, age, product, kata,
// terms, sum insured, premium total and first premium in yen).
// Writes: the work file of category PreUpsellList, encrypted with
// `strFilePassword`, its sheet protected with `strSheetPassword`, readable by
// its owner only; in an engine instance of its own, quit on every path.
// The list always covers "MKT1204": `strToolId`, `strSosasha` and
// `strVersion` have no effect. False when a category, the template, the work
// tables or every row is missing: the earlier work file then stays as it was.
// Never throws.
bool ZOVFunc_UpsellListShutsuryoku(const QString &strToolId, const QString &strSosasha, const QString &strVersion,
                                   const QString &strFilePassword, const QString &strSheetPassword,
                                   const QString &strFolDir);

} // namespace plenora::reports
