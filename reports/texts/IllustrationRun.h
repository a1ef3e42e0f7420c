#pragma once

#include <QString>

#include <functional>

namespace platform::excel {
class Application;
class Workbook;
} // namespace platform::excel

namespace plenora::reports {

// What the portrait and the landscape driver do around their sections:
//   1. resolve the file categories Template, PreSekkeisho and BobunBango and
//      read the document number (the first line of BOBUNBANGO.ini, half-width
//      blanks trimmed) — a category that does not resolve or a missing file
//      ends the run before any engine instance exists;
//   2. start an engine instance, add the output workbook, alerts off;
//   3. call `sections` with the instance, the document number and the
//      output workbook's Name;
//   4. when they answer true: delete every "Sheet*", select the first sheet
//      and save under the work file of category PreSekkeisho with
//      `filePassword`, readable by its owner only;
//   5. quit the instance on every path, alerts back on.
//
//   QString error;
//   bool saved = runIllustrationWorkbook(password, [&](Application &app, const QString &number,
//                                                     const QString &book) { return writeSections(…); },
//                                        error);
//
// Never throws: an exception of a section (ReportError, ExcelError, DbError)
// is logged under lcReportsTexts and its message left in `lastError`; the work file
// of an earlier run then stays byte for byte (the engine saves through a
// temporary file and nothing is saved before step 4).
using IllustrationSections = std::function<bool(platform::excel::Application &objExcel, const QString &strBobunbango,
                                                const QString &strSaveFileName)>;
bool runIllustrationWorkbook(const QString &filePassword, const IllustrationSections &sections, QString &lastError);

// What tells the illustration workbooks apart: the file category of the
// document number, the engine's default sheets removed before the save (a
// Like pattern) and whether an error of a section reaches the caller (thrown
// again once the engine instance has quit) instead of answering False.
struct IllustrationWorkbook
{
    QString bobunbangoCategory = QStringLiteral("BobunBango");
    QString defaultSheets = QStringLiteral("Sheet*");
    bool passErrors = false;
};
bool runIllustrationWorkbook(const IllustrationWorkbook &kind, const QString &filePassword,
                             const IllustrationSections &sections, QString &lastError);

// Steps 2 to 5 for any work file: an engine instance of its own, an output
// workbook (alerts off), `fill` with the instance and the output workbook's
// Name, and on true the "Sheet*" sheets deleted, the first sheet selected and
// the workbook saved under `saveFile` with `filePassword`, readable by its
// owner only; the instance is quit on every path. Never throws: an exception
// of `fill` is logged and left in `lastError`, and nothing is saved.
// `defaultSheets` and `passErrors` as in IllustrationWorkbook.
// The document number of the illustrations: the first line of the file of
// category `category` (BOBUNBANGO.ini), half-width blanks trimmed; a file
// without any line gives "". ReportError(Path) when the category does not
// resolve or no file is there.
QString readDocumentNumber(const QString &category = QStringLiteral("BobunBango"));

// The end of every work file: the engine's default sheets (`defaultSheets`, a
// Like pattern) deleted, the first sheet selected, and the workbook saved
// under `saveFile` with `filePassword`, readable by its owner only (the
// engine writes through a temporary file). ExcelError when nothing but
// default sheets is left, or when the file cannot be written.
void saveWorkFile(platform::excel::Workbook &output, const QString &saveFile, const QString &filePassword,
                  const QString &defaultSheets = QStringLiteral("Sheet*"));

using WorkbookFill = std::function<bool(platform::excel::Application &objExcel, const QString &strSaveFileName)>;
bool runWorkbook(const QString &saveFile, const QString &filePassword, const WorkbookFill &fill, QString &lastError,
                 const QString &defaultSheets = QStringLiteral("Sheet*"), bool passErrors = false);

} // namespace plenora::reports
