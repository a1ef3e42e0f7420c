#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// Opening a workbook in the spreadsheet program for the user to see and work
// in (the multi-person and investment-type workbooks, the agency registration
// workbook, the value workbooks, the multi-person workbook again when the
// second program closes). Printing and converting never come here: they run
// the spreadsheet program without a window.
//
//   if (!startWorkbook(excel, workbook)) msgBox(...);                       // the file itself
//   startWorkbook(excel, templateDir + "/推移情報(年).xlsx", WorkbookOpen::AsNewCopy);
namespace plenora {

enum class WorkbookOpen {
    // The file itself: what the user saves goes back into it.
    Itself,
    // A new, unsaved workbook made from the file, the way a template opens: the
    // file is neither changed nor locked while the copy is open, and saving
    // the copy asks where to.
    AsNewCopy,
};

// The arguments that open `workbook` so: the workbook alone, or the
// spreadsheet program's option "-n" (new document from this file) before it.
QStringList workbookArguments(const QString &workbook, WorkbookOpen how);

// Starts `program` (the path of the file category "Excel") with the workbook,
// through the process seam, and does not wait for it beyond the seam's first
// moments, with the wait pointer meanwhile. The process id, or nothing when the program could not be started
// or ended at once with an error (the program cannot open its window here).
std::optional<qint64> startWorkbook(const QString &program, const QString &workbook,
                                    WorkbookOpen how = WorkbookOpen::Itself);

// "EXCELを起動できませんでした。": what the user is told where a start of the
// spreadsheet program failed and the screen has no message of its own for it.
QString spreadsheetNotStartedText();

} // namespace plenora
