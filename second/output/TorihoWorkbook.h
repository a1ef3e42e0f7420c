#pragma once

#include <QString>

// The work file of the corporate handling report, without its screen.
namespace quorin {

struct CLS_TORIHO;

// OTHER/一括契約取扱者報告書.xlsx.
QString torihoWorkFile();

// Builds the work file from `report`: a new application with alerts off, the
// report's sheet (CLS_TORIHO::MakeExcelToriho), the blank "Sheet*" sheets
// deleted, the first sheet selected, saved as torihoWorkFile() with the
// workbook password (owner-only), the application quit. False (logged) on
// any failure; a previous work file is then left as it was.
bool MakeTorihoWorkbook(const CLS_TORIHO &report);

} // namespace quorin
