#pragma once

#include <QString>

class QCoreApplication;

namespace plenora {

// The main program's start, from its application object to the menu about to
// open, for main() and for the start-up bench (which times the very start a
// user waits for):
//
//   platform::ui::loadFontConfigurationAhead();
//   QApplication app(argc, argv);
//   ... one instance per installation ...
//   if (!plenora::startMainProgram(app, QCoreApplication::applicationDirPath()))
//       return 1;
//   platform::ui::Forms::instance<plenora::frmMain>().EmulateModal(nullptr);
//
// In order: the image-format plugins of the menu's first paint loaded ahead
// (platform/ui/PaintAhead.h), the menu shown from the picture its last start
// kept where that holds (shell/MenuPicture.h, frmMain::showKeptPicture), Qt's texts in Japanese, the print folders of
// an earlier killed run removed a second after the menu's controls are painted, the installation's settings at `root`
// loaded, its keys derived beside the start (deriveKeysAhead), every door of the menu and its forms registered and the
// application forms checked against the product catalogue. False when the start must stop (a bad settings file or an
// application form left unregistered, each after its message).
bool startMainProgram(QCoreApplication &app, const QString &root);

// Removes what the prints of earlier, killed runs left in the temporary folder
// (platform/excel/PrintFolder.h) a second after the program's first window is
// painted: long before a user reaches a print, and taking nothing from that
// window's wait nor from the work its paint starts. startMainProgram calls it.
// On the application's thread.
void removeStalePrintFoldersAfterFirstPaint();

// Registers the application form of every product with a form: one line per
// product folder (its registerXxx()), which the start then checks against the
// product catalogue (checkApplicationRegistrations). Adding a product adds
// its line here.
void registerApplicationForms();

// Starts deriving, on a background thread, the keys the main program will need
// with the settings in force: the database keys of the installation at `root`
// (System.mdb's, then the menu's own databases, then the rest), then, once the
// program's first window has been painted too, the rounds of the workbook and
// sheet passwords (each kept between runs, keptWorkbookWork, so that a start
// after the user's first runs none); returns at once. Call it on the application's thread. startMainProgram
// calls it; so does the report-run bench, whose process then starts as the
// program's does.
void deriveKeysAhead(const QString &root);

} // namespace plenora

namespace platform::excel {
struct KeptWork;
}

namespace plenora {

// The workbook and sheet passwords' work kept in `folder` (normally
// platform::db::KeptKeys::userFolder(), an empty folder keeps nothing): a
// KeptKeys file of its own there, under the same rules as the database keys.
platform::excel::KeptWork keptWorkbookWork(const QString &folder);

} // namespace plenora
