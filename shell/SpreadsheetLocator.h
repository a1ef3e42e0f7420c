#pragma once

#include <QString>

namespace plenora {

// Where the spreadsheet application is installed, for the path row that
// every start of the spreadsheet program uses. Stands in for the workbook
// layer's Application.Path until that layer offers it.

// The executable's file name in that folder; it stands for the original's
// "EXCEL.EXE".
inline constexpr const char16_t *SpreadsheetExecutableName = u"soffice";

// The program folder of the spreadsheet application: the folder of the real
// file behind "soffice" on PATH, else the usual installation folder. Always
// gives a folder (without a closing "/"), also when nothing is installed;
// starting the program then fails with the caller's own message.
QString spreadsheetProgramFolder();

} // namespace plenora
