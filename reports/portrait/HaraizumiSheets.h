#pragma once

#include "reports/portrait/PortraitSections.h"

namespace plenora::reports {

// The paid-up trial sheets "払済試算書", one writer in three configurations:
//   - Term       (slot 8,  ZOVFunc_TransHaraizumi):   trials 1 and 2 of the tool id;
//   - WholeLife  (slot 9,  ZOVFunc_TransHaraizumiWl): trials 11 and 12 of the tool id;
//   - ChangeCopy (slot 13, ZOVFunc_TransHaraizumiM):  trials 1 and 2 of the tool id
//     + "H" (the payment-method change copy) at year-and-month points.
//
// Reads: T_HihokenshaJyoho (highest insured first), the main line of
// T_SekkeiJyoho (plain tool id), T_HaraizumishisanJyoho and T_SuiiJyoho.
// Fills: the sheet "払済試算書" of 設計書_払済試算書.xlt (shipped .xltx), one
// copy per insured that has rows of the configuration's trials, named
// "<n>_<name>_払済" ("_払済終身", "_払済M"), behind the last sheet of the
// output workbook. Writes no file.
// False (nothing opened) without the template folder, the work tables or an
// insured row; False after closing the template and quitting objExcel when a
// plan with its change row lacks its projection, paid-up or value rows.
// Engine and database errors pass to the driver.
enum class PaidUpSheet { Term, WholeLife, ChangeCopy };
bool writePaidUpSheets(const PortraitSectionArgs &args, PaidUpSheet kind);

} // namespace plenora::reports
