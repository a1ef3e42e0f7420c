/*
 * Runs a workbook from engine start to saved file around a callback that fills it. The
 * illustration entry points first resolve the paths and the document number, then hand over to
 * runWorkbook, which owns the engine instance and calls the callback. Saving happens only after
 * the callback answered true. Errors turn into a logged result plus lastError, unless passErrors
 * asks for them to be thrown again.
 */
#include "reports/texts/IllustrationRun.h"

#include "reports/texts/ReportError.h"
#include "reports/texts/SectionKit.h"
#include "reports/texts/TextsLog.h"

#include "writers/kit/TemplateFolder.h"

#include "platform/boundary/FailedOperation.h"
#include "platform/excel/Application.h"
#include "platform/excel/Constants.h"
#include "platform/excel/Workbook.h"
#include "platform/excel/Worksheet.h"

#include <QFileInfo>

namespace plenora::reports {

using namespace Qt::StringLiterals;

bool runIllustrationWorkbook(const QString &filePassword, const IllustrationSections &sections, QString &lastError)
{
    return runIllustrationWorkbook(IllustrationWorkbook(), filePassword, sections, lastError);
}

bool runIllustrationWorkbook(const IllustrationWorkbook &kind, const QString &filePassword,
                             const IllustrationSections &sections, QString &lastError)
{
    // Cleared here because runWorkbook writes lastError only when it catches an exception; a
    // callback that just answers false leaves it empty.
    lastError.clear();
    QString saveFile;
    QString bobunbango;
    try {
        // The paths come first: without them no engine instance starts.
        if (!kit::templateFolder())
            throw ReportError(ReportError::Code::Path, u"file category Template"_s);
        saveFile = filePath(u"PreSekkeisho"_s);
        bobunbango = readDocumentNumber(kind.bobunbangoCategory);
    } catch (const std::exception &error) {
        lastError = QString::fromUtf8(error.what());
        // passErrors has no effect on this stage: a preparation error is answered through the
        // return value for each kind of workbook.
        return platform::boundary::failedOperation(lcReportsTexts, error, "illustration workbook: preparation failed:");
    }

    return runWorkbook(
        saveFile, filePassword,
        [&](platform::excel::Application &app, const QString &saveFileName) {
            // Capturing by reference is fine because runWorkbook calls the callback before it
            // returns, while bobunbango and sections still exist.
            return sections(app, bobunbango, saveFileName);
        },
        lastError, kind.defaultSheets, kind.passErrors);
}

QString readDocumentNumber(const QString &category)
{
    const QString file = filePath(category);
    if (!QFileInfo(file).isFile())
        throw ReportError(ReportError::Code::Path, QFileInfo(file).fileName() + u" is missing"_s);
    // The document number is the first line; a file without any line gives
    // an empty number, like an empty first line.
    const QString text = readTextFile(file);
    // The carriage return has to go as well: "123\r\n456" is cut at the line feed to "123\r" and
    // ends as "123".
    return trimBlanks(text.section(u'\n', 0, 0).remove(u'\r'));
}

void saveWorkFile(platform::excel::Workbook &output, const QString &saveFile, const QString &filePassword,
                  const QString &defaultSheets)
{
    // Deleting comes before selecting, so that sheet 1 is the first of the sheets that remain.
    output.deleteSheetsLike(defaultSheets);
    output.Sheets(1).Select();
    // The work file carries the customer's data: its owner only, from the
    // moment it exists.
    output.SaveAs(saveFile, platform::excel::xlWorkbookDefault, filePassword, platform::excel::FileAccess::OwnerOnly);
}

bool runWorkbook(const QString &saveFile, const QString &filePassword, const WorkbookFill &fill, QString &lastError,
                 const QString &defaultSheets, bool passErrors)
{
    platform::excel::Application app;
    bool result = false;
    try {
        platform::excel::Workbook &output = app.Workbooks().Add();
        // With alerts off, deleting sheets and saving do not stop at a confirmation prompt.
        app.setDisplayAlerts(false);
        // Taken before the save, since saving under a file name changes the workbook's Name; the
        // callback needs the one valid while it runs.
        const QString saveFileName = output.Name();
        if (fill(app, saveFileName)) {
            saveWorkFile(output, saveFile, filePassword, defaultSheets);
            result = true;
        }
    } catch (const std::exception &error) {
        lastError = QString::fromUtf8(error.what());
        result = platform::boundary::failedOperation(lcReportsTexts, error, "workbook run failed:");
        if (passErrors) {
            // The rethrow skips the lines after the catch block, so the instance is quit here
            // first.
            app.Quit();
            app.setDisplayAlerts(true);
            throw;
        }
    }
    app.Quit();
    app.setDisplayAlerts(true);
    return result;
}

} // namespace plenora::reports
