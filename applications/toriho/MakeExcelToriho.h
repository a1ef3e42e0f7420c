#pragma once

#include <QString>

namespace platform::excel {
class Application;
}

namespace plenora {

class CLS_TORIHO;

// The handling-report workbook writer.
//
// Reads: one handling report (CLS_TORIHO), nothing else (the names on the
// sheet are the report's own txtContractor and txtInsured).
// Fills: the template "取扱者報告書.xlt" of the Template folder (the built
// "取扱者報告書.xltx"), sheet "取扱者報告書"'s 92 shapes in the order of the
// paper form: texts unchanged, marks "●" when not 0, digit boxes from the
// right, the FATCA entry's leading code ("3" → "4"; "0", "" and any other
// value empty).
// Hands over: the sheet, its A1 selected, protected with the sheet password,
// copied after the last sheet of the workbook named `strSaveFileName` open in
// `objExcel`.
// Closes: the template, unsaved, on every path; `objExcel` is never quit.
// False (logged, no message) when the folder or template is missing, a shape
// is missing or the target workbook is not open; the target then has no new
// sheet.
bool MakeExcelToriho(const CLS_TORIHO &report, platform::excel::Application &objExcel, const QString &strSaveFileName);

// The work file of the handling report: OTHER/取扱者報告書.xlsx.
QString torihoWorkFile();

// Builds the work file: a new application and workbook with alerts off, the
// report sheet by MakeExcelToriho, the blank "Sheet*" sheets deleted, the
// first sheet selected, saved as torihoWorkFile() with the workbook password
// (owner-only), the application quit. False (logged) on any failure; a
// previous work file is then left as it was.
bool MakeTorihoWorkbook(const CLS_TORIHO &report);

} // namespace plenora
