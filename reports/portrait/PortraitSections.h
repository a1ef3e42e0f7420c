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
//   1. opens its own template in objExcel (kit::TemplateRun, startSection()),
//   2. fills the sheet, naming copies with safeSheetName() where it names them,
//   3. finishes each sheet it produces with finishSheet(): A1 selected,
//      protected with strSheetPassword, copied behind the LAST sheet of
//      Workbooks(strSaveFileName), so the sheets stand in the order the
//      sections ran,
//   4. closes the template unsaved (kit::TemplateRun does it on every path),
//   5. answers true.
// It answers false when its own rule says the sheet cannot be made (logged
// under lcReportsPortrait); it may throw ReportError, ExcelError or DbError for what
// its procedure cannot handle. Either way the driver writes no later section,
// saves nothing (the earlier work file stays as it was) and quits objExcel;
// a section need not quit objExcel itself, and quitting it twice is harmless.
//
// The sections of slots 6 to 13 (the option sheets, reports/portrait/OptionSheets.h
// and HaraizumiSheets.h) stand in the driver's table PortraitSections, which
// CLS_CHOHYO calls directly; a test may hand the driver a table with
// stand-ins in their place:
//
//   PortraitSections sections = portraitSections();
//   sections.keirishori = [](const PortraitSectionArgs &) { return false; };
//   CLS_CHOHYO chohyo(screen, sections);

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

using PortraitSectionWriter = std::function<bool(const PortraitSectionArgs &)>;

// The writers of slots 6 to 13, one per option sheet. Every entry is set.
struct PortraitSections
{
    PortraitSectionWriter gokeiSuiihyo;       // slot 6, totals value table "合計表"
    PortraitSectionWriter keirishori;         // slot 7, accounting entries "経理処理"
    PortraitSectionWriter haraizumi;          // slot 8, paid-up trial
    PortraitSectionWriter haraizumiWl;        // slot 9, paid-up whole-life trial
    PortraitSectionWriter haraikatahenko;     // slot 10, payment-method change
    PortraitSectionWriter lttpShushinhenko;   // slot 11, LTTP conversion to whole life
    PortraitSectionWriter shokiRiskShisansho; // slot 12, initial-risk trial
    PortraitSectionWriter haraizumiM;         // slot 13, paid-up trial after a payment-method change
};

// The table of the real writers.
PortraitSections portraitSections();

} // namespace plenora::reports
