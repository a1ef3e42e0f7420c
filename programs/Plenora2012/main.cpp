// Plenora2012: the main program. One instance per installation; everything
// happens inside the main menu, and every way out of it ends the process.
#include "programs/Plenora2012/start/ProgramStart.h"

#include "shell/frmMain.h"

#include "platform/ui/Forms.h"
#include "platform/ui/Seams.h"
#include "platform/ui/SingleInstance.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("Plenora2012"));
    // A second start of the same installation ends at once, silently.
    const auto lock = platform::ui::seams().singleInstance().tryAcquire(QCoreApplication::applicationDirPath(),
                                                                        QStringLiteral("Plenora2012"));
    if (!lock)
        return 0;
    // Settings, keys, and every door of the menu with its forms.
    if (!plenora::startMainProgram(app, QCoreApplication::applicationDirPath()))
        return 1;
    // The menu exists once in the program: the confirmation sheets read its
    // agency entry and handling agent through this same instance.
    platform::ui::Forms::instance<plenora::frmMain>().EmulateModal(nullptr);
    platform::ui::Forms::destroyAll();
    return 0;
}
