#pragma once

#include "reports/texts/SectionKit.h"

#include <QString>

#include <functional>

namespace plenora::reports {

// The contract between the portrait driver (CLS_CHOHYO::ZOVFunc_SekkeishoShutsuryoku)
// and its section writers.
//
// A section is called with PortraitSectionArgs: the driver's engine instance
// (objExcel), the coverage screen, the tool id, version, document number, the
// Name of the output workbook in objExcel (strSaveFileName), the sheet
// password, the operator, and the value-table options of the run. It
//   1. opens its own template in objExcel (SectionTemplate, templateFolder()),
//   2. fills the sheet, naming copies with safeSheetName() where it names them,
//   3. finishes each sheet it produces with finishSheet(): A1 selected,
//      protected with strSheetPassword, copied behind the LAST sheet of
//      Workbooks(strSaveFileName), so the sheets stand in the order the
//      sections ran,
//   4. closes the template unsaved (SectionTemplate does it on every path),
//   5. answers true.
// It answers false when its own rule says the sheet cannot be made (logged
// under lcReportsPortrait); it may throw ReportError, ExcelError or DbError for what
// its procedure cannot handle. Either way the driver writes no later section,
// saves nothing (the earlier work file stays as it was) and quits objExcel;
// a section need not quit objExcel itself, and quitting it twice is harmless.
//
// The sections of slots 6 to 13 (the option sheets, reports/portrait/OptionSheets.h)
// register here before a run (registerPortraitSections() from the program's
// main and from tests):
//
//   registerPortraitSection(PortraitSlot::Keirishori,
//                           [](const PortraitSectionArgs &a) { return writeKeirishori(a); });
//
// A slot the driver is asked for while nothing is registered there ends the
// run with False and the description "portrait section … is not available".

struct PortraitSectionArgs : SectionArgs
{
    // Extent of the value tables: "ALL" (every year or month, as many pages
    // as needed) or "ICHIMAI" (one page of the years of T_Hyojinen).
    QString strNensuType;
    // Step of the value tables: "YEAR" or "MONTH".
    QString strHyojiType;
    // The tax and accounting columns are shown.
    bool bTaxHyoji = false;
};

// The slots of CLS_CHOHYO whose writers are registered (registerPortraitSection).
enum class PortraitSlot {
    GokeiSuiihyo = 6,        // totals value table "合計表"
    Keirishori = 7,          // accounting entries "経理処理"
    Haraizumi = 8,           // paid-up trial
    HaraizumiWl = 9,         // paid-up whole-life trial
    Haraikatahenko = 10,     // payment-method change
    LttpShushinhenko = 11,   // LTTP conversion to whole life
    ShokiRiskShisansho = 12, // initial-risk trial
    HaraizumiM = 13,         // paid-up trial after a payment-method change
};

using PortraitSectionWriter = std::function<bool(const PortraitSectionArgs &)>;

// Puts `writer` into `slot` (a later registration replaces an earlier one).
// Main thread only, before the first run.
void registerPortraitSection(PortraitSlot slot, PortraitSectionWriter writer);
// The writer of `slot`, nullptr when none is registered.
const PortraitSectionWriter *portraitSection(PortraitSlot slot);
// Empties the registry (tests).
void clearPortraitSections();

} // namespace plenora::reports
