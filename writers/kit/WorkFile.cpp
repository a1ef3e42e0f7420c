#include "writers/kit/WorkFile.h"

#include "writers/kit/WritersLog.h"

#include "platform/boundary/FailedOperation.h"
#include "platform/excel/Application.h"
#include "platform/excel/Constants.h"
#include "platform/excel/Workbook.h"
#include "platform/excel/Workbooks.h"
#include "platform/excel/Worksheet.h"
#include "platform/settings/Settings.h"

#include <exception>

namespace plenora::kit {

void saveWorkFile(platform::excel::Workbook &book, const QString &path)
{
    // The work files hold a customer's entries: a new one is its owner's alone,
    // a replaced one keeps the owner, group and mode it had (the engine saves
    // through the file layer).
    book.SaveAs(path, platform::excel::xlWorkbookDefault, platform::settings::workbookPassword(),
                platform::excel::FileAccess::OwnerOnly);
}

bool makeWorkFile(const QString &path, const char *what,
                  const std::function<bool(platform::excel::Application &, const QString &)> &fill)
{
    platform::excel::Application app;
    bool ok = false;
    try {
        platform::excel::Workbook &book = app.Workbooks().Add();
        app.setDisplayAlerts(false);
        ok = fill(app, book.Name());
        if (ok) {
            book.deleteSheetsLike(QStringLiteral("Sheet*"));
            book.Sheets(1).Select();
            saveWorkFile(book, path);
        } else
            qCWarning(lcWriters) << what << "was not written: a sheet writer failed";
    } catch (const std::exception &error) {
        ok = platform::boundary::failedOperation(lcWriters, error, what, "was not written:");
    }
    if (!app.hasQuit())
        app.Quit();
    app.setDisplayAlerts(true);
    return ok;
}

} // namespace plenora::kit
