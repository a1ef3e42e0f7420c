// Helper program of the kept-rounds tests: one start of the main program's
// password work, with a process memory of its own.
//   plenora2012_kept_rounds_helper <kept folder> <workbook> [<workbook password> <sheet password>]
// derives (or takes from the kept folder) the workbook and sheet passwords'
// work of the settings in force (or of the passwords given), prints "open <n> sheet <n>", how many of each
// it derived with their rounds, and saves <workbook> with the workbook
// password, its first sheet protected with the sheet password.
#include "programs/Plenora2012/start/ProgramStart.h"

#include "platform/excel/Application.h"
#include "platform/excel/SheetProtection.h"
#include "platform/excel/Workbook.h"
#include "platform/excel/WorkbookKeys.h"
#include "platform/excel/Worksheet.h"
#include "platform/excel/crypto/PasswordKeyEncryptor.h"
#include "platform/settings/Settings.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char **argv)
{
    QApplication qapp(argc, argv);
    const QStringList args = qapp.arguments();
    if (args.size() != 3 && args.size() != 5)
        return 2;
    const platform::settings::Settings &settings = platform::settings::Settings::current();
    const QString workbookPassword = args.size() == 5 ? args[3] : settings.workbookPassword();
    const QString sheetPassword = args.size() == 5 ? args[4] : settings.sheetPassword();
    platform::excel::deriveWorkbookKeys(workbookPassword, sheetPassword, platform::excel::RoundsOn::OneThread,
                                        plenora::keptWorkbookWork(args[1]));

    platform::excel::Application app;
    app.setDisplayAlerts(false);
    platform::excel::Workbook &book = app.Workbooks().Add();
    book.Sheets(1).Range(QStringLiteral("B2")).setValue(1234567);
    book.Sheets(1).Protect(sheetPassword);
    book.SaveAs(args[2], workbookPassword);
    book.Close(false);
    // Counted after the save too: a save that derived again is a start that
    // did not take the kept work.
    std::printf("open %d sheet %d\n", platform::excel::crypto::PasswordKeyEncryptor::derivations(),
                platform::excel::sheetPasswordDerivations());
    return 0;
}
