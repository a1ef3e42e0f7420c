#include "reports/texts/IllustrationRun.h"

#include "reports/texts/ReportError.h"
#include "reports/texts/SectionKit.h"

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
    lastError.clear();
    QString saveFile;
    QString bobunbango;
    try {
        // The paths come first: without them no engine instance starts.
        templateFolder();
        saveFile = filePath(u"PreSekkeisho"_s);
        const QString bobunbangoFile = filePath(kind.bobunbangoCategory);
        if (!QFileInfo(bobunbangoFile).isFile())
            throw ReportError(ReportError::Code::Path, QFileInfo(bobunbangoFile).fileName() + u" is missing"_s);
        // The document number is the first line; a file without any line
        // gives an empty number, like an empty first line.
        const QString text = readTextFile(bobunbangoFile);
        bobunbango = trimBlanks(text.section(u'\n', 0, 0).remove(u'\r'));
    } catch (const std::exception &error) {
        lastError = QString::fromUtf8(error.what());
        qCWarning(lcReports) << "illustration workbook: preparation failed:" << error.what();
        return false;
    }

    return runWorkbook(
        saveFile, filePassword,
        [&](platform::excel::Application &app, const QString &saveFileName) {
            return sections(app, bobunbango, saveFileName);
        },
        lastError, kind.defaultSheets, kind.passErrors);
}

bool runWorkbook(const QString &saveFile, const QString &filePassword, const WorkbookFill &fill, QString &lastError,
                 const QString &defaultSheets, bool passErrors)
{
    platform::excel::Application app;
    bool result = false;
    try {
        platform::excel::Workbook &output = app.Workbooks().Add();
        app.setDisplayAlerts(false);
        const QString saveFileName = output.Name();
        if (fill(app, saveFileName)) {
            output.deleteSheetsLike(defaultSheets);
            output.Sheets(1).Select();
            // The work file carries the customer's data: its owner only, from
            // the moment it exists.
            output.SaveAs(saveFile, platform::excel::xlWorkbookDefault, filePassword,
                          platform::excel::FileAccess::OwnerOnly);
            result = true;
        }
    } catch (const std::exception &error) {
        lastError = QString::fromUtf8(error.what());
        qCWarning(lcReports) << "workbook run failed:" << error.what();
        result = false;
        if (passErrors) {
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
