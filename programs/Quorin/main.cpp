// Quorin: the second program. It fills the representative application of a
// group design handed over by a multi-person illustration workbook; the
// start-up decides everything from the argument "/kind <code>".
#include "second/core/A_Main.h"
#include "second/batch/BatchWriter.h"
#include "second/output/frmMousikomi_PrintCtrl.h"
#include "second/output/frmToriho.h"
#include "second/screens/RepresentativeScreens.h"
#include "second/writers/RepresentativeWriters.h"

#include "shell/ProgramFolder.h"

#include "platform/excel/PrintFolder.h"
#include "platform/excel/SpreadsheetService.h"
#include "platform/ui/Translations.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    // The program's folder (OTHER of the installation), named from the executable's
    // real path; a folder without a valid name stops the start with its box.
    const plenora::ProgramFolder folder = plenora::ProgramFolder::ofThisProgram();
    folder.prepareStart();
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("Quorin"));
    if (!folder.named())
        return folder.refuseStart();
    folder.keepPluginsAtHome();
    // Qt's standard dialogs (the save dialog among them) in Japanese, as in the main program.
    platform::ui::installQtTranslations(app);
    // What a print of an earlier, killed run left behind goes first.
    platform::excel::removeStalePrintFolders();
    quorin::registerRepresentativeWriters();
    quorin::registerRepresentativeScreens();
    quorin::registerBatchWriters();
    quorin::registerPrintControl();
    quorin::registerHandlingReport();
    // The spreadsheet service that renders the prints starts a second after
    // the first screen is up (a print that comes first starts it at once).
    platform::excel::SpreadsheetService::startAfter(1000);
    return quorin::Main(QCoreApplication::arguments().mid(1), folder.path());
}
