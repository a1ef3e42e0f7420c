#pragma once

#include <QString>

#include <optional>

namespace platform::ui {
class ProcessLauncher;
}

// The spreadsheet application that renders workbooks for printing and opens
// workbooks for the user: LibreOffice, whose executable `soffice` stands where
// the original named the spreadsheet program's executable.
//
//   const QString folder = SpreadsheetProgram::folder();          // Application::Path()
//   SpreadsheetProgram::setExecutable(excelRowPath);              // the Excel path row
//   SpreadsheetProgram::startWithWorkbook(seams().processLauncher(), workbookPath);
namespace platform::excel::SpreadsheetProgram {

// "soffice".
QString executableName();
// Where Debian installs the program folder: "/usr/lib/libreoffice/program".
QString standardFolder();
// The program folder: the folder of `soffice` found on PATH (links followed to the
// installed program), else the standard folder (also when none is installed).
QString folder();

// The executable that renders and opens workbooks: the one set from the Excel path
// row, or folder() + "/soffice" while none is set.
QString executable();
// Sets the executable (an empty text: back to the one in folder()).
void setExecutable(const QString &path);

// Starts the spreadsheet application with the workbook as its one argument, detached,
// through the process seam. Returns the process id, or nothing when it could not start.
std::optional<qint64> startWithWorkbook(ui::ProcessLauncher &launcher, const QString &workbook);

} // namespace platform::excel::SpreadsheetProgram
