#pragma once

#include "reports/portrait/PortraitSections.h"

namespace plenora::reports {

// The section writers of the portrait illustration that stand after the
// individual illustration (and the totals sheet before the details). Each
// opens its template (shipped .xltx) in the driver's instance, fills one sheet,
// finishes it (A1, protected with the sheet password, copied behind the last
// sheet of the output workbook) and closes the template unsaved; none writes a
// file. Amounts of the work tables are stored raw and pasted in yen.
// A False is logged under lcReportsPortrait; where noted it also quits objExcel (the
// driver quits it anyway). Engine and database errors pass to the driver.

// Slot 6, "合計表": the all-insured totals (T_HihokenshaJyoho grouped, the
// T_SuiiJyoho rows of insured 0) on the sheet "ご契約の推移" of
// 設計書_個別設計書.xlt or …_Z.xlt, pages of 25 then 46 rows, the copy named
// "合計表". False before a template opens: no template folder or work
// tables, no insured row, a step other than "YEAR"/"MONTH"; False after
// closing the template and quitting: no main line of insured 1.
bool ZOVFunc_TransSekkeishoGokeiSuiihyo(const PortraitSectionArgs &args);

// Slot 7, "経理処理": the booking of the first projection period of the totals
// (T_SuiiJyoho, insured 0) on 設計書_経理処理.xlt. False without the template
// folder (nothing opened) or the work tables (template closed, objExcel quit).
// Missing rows leave their cells as the template has them.
bool ZOVFunc_TransSekkeishoKeirishori(const PortraitSectionArgs &args);

// Slot 10, "払込方法変更のご案内": the design and its change copy (tool id + "H",
// written by CLS_OPTION::ZOVFunc_SetHaraikataHenko) on 設計書_払方変更.xlt, the
// copy named "<n>_<name>_払方変更". Reads exactly the tool id and the tool id
// + "H". False without the template folder (nothing opened); after closing
// the template and quitting objExcel without the work tables, an insured row,
// a product line of either design or the copy's main line.
bool ZOVFunc_TransHaraikatahenko(const PortraitSectionArgs &args);

// Slot 11, "終身変更": per insured with conversion rows (tool id + "W" in
// T_HaraizumishisanJyoho) one sheet of 設計書_終身変更.xlt, figures in 万円, the
// copy named "<n>_<name>_終身変更". False without the template folder, the work
// tables or an insured row (nothing opened); True also when no insured has
// conversion rows. Missing projection rows leave their cells as the template
// has them; each insured starts from zero.
bool ZOVFunc_TransLttpShushinhenko(const PortraitSectionArgs &args);

// Slot 12, "初期リスク試算": the T_ShokiRisk rows of insured 1 (written by
// CLS_OPTION::ZOVFunc_SetShokiRisk) on 設計書_初期リスク試算書.xlt, pages of 60
// months. False without the template folder or the work tables (nothing
// opened); ReportError(MissingData) without insured 1 or the summary row.
bool ZOVFunc_TransShokiRiskShisansho(const PortraitSectionArgs &args);

} // namespace plenora::reports
