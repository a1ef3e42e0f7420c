#pragma once

#include "platform/text/Money.h"

#include <QString>

namespace plenora::reports {

// The commission estimate workbook (手数料試算書) of a design: the agency, the
// chosen rate types and coefficient, the totals of the design and one line
// per product line with its premium and its first-year and later-year
// commission rates and amounts.
//
// Reads: the T_Commission rows of the tool id (CLS_COMMISSION::
// ZOVFunc_SetCommissionAll writes them just before), T_SekkeiJyoho and
// T_HihokenshaJyoho, the agency number of LASTAGBR.ini (AGENTNO) and its
// name in T_DairitenJyoho.
// Fills: the sheet "手数料試算書" of the template 手数料試算書.xlt (the
// installation ships 手数料試算書.xltx), in an engine instance of its own.
// Writes: the work file of category PreCommisson (OTHER/手数料試算書.xlsx),
// encrypted with `strFilePassword`, readable by its owner only.
// Closes the template and quits its instance on every path. False when a
// path, the LASTAGBR.ini file, the agency database, the work tables, the
// commission rows or the product lines are missing: the earlier work file
// is then left as it was. Errors of the engine or the database while the
// sheet is written pass to the caller (the report run shows their text
// after "帳票の出力に失敗しました。").
//
//   if (!ZOVFunc_CommissonShutsuryoku("MKT1101", "Ver3.00.00", workbookPassword, sheetPassword,
//                                     "第1分野料率表Ａ", "第3分野料率表Ａ", Money::fromInteger(1)))
//       ... // "帳票の出力に失敗しました。"
bool ZOVFunc_CommissonShutsuryoku(const QString &strToolId, const QString &strVersion, const QString &strFilePassword,
                                  const QString &strSheetPassword, const QString &strRyohyo01,
                                  const QString &strRyohyo03, platform::text::Money curShikyujikeisu);

} // namespace plenora::reports
