// Plenora2012: the main program. One instance per installation; everything
// happens inside the main menu, and every way out of it ends the process.
#include "programs/Plenora2012/start/ProgramStart.h"

#include "shell/ProgramFolder.h"
#include "shell/frmMain.h"

#include "platform/ui/Forms.h"
#include "platform/ui/PaintAhead.h"
#include "platform/ui/Seams.h"
#include "platform/ui/SingleInstance.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    // The installation is the program's folder, named from the executable's real
    // path; a folder without a valid name stops the start with its box.
    const plenora::ProgramFolder folder = plenora::ProgramFolder::ofThisProgram();
    folder.prepareStart();
    // The fonts' configuration loads beside the application object.
    platform::ui::loadFontConfigurationAhead();
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("Plenora2012"));
    if (!folder.named())
        return folder.refuseStart();
    folder.keepPluginsAtHome();
    // A second start of the same installation ends at once, silently.
    const auto lock = platform::ui::seams().singleInstance().tryAcquire(folder.path(), QStringLiteral("Plenora2012"));
    if (!lock)
        return 0;
    // Settings, keys, and every door of the menu with its forms.
    if (!plenora::startMainProgram(app, folder.path()))
        return 1;
    // The menu exists once in the program: the confirmation sheets read its
    // agency entry and handling agent through this same instance.
    auto &menu = platform::ui::Forms::instance<plenora::frmMain>();
    menu.setProgramFolder(folder.path());
    menu.EmulateModal(nullptr);
    platform::ui::Forms::destroyAll();
    return 0;
}
