#pragma once

#include "platform/ui/KeptPicture.h"
#include "platform/ui/PictureKey.h"

#include <QImage>
#include <QString>
#include <QStringList>

#include <optional>

class QWidget;

namespace platform::ui {
class Form;
}

namespace plenora {

// The main menu's picture kept from one start to the next, so that the menu
// shows at once from the pixels its last start painted while its controls
// are made behind them (platform::ui::Form::showBeforeLoad).
//
// The picture holds while nothing it shows can have changed: its key is the
// digest of the installation's folder, the user, the display
// (PictureKey::addDisplay) and the files the menu shows something of
// (watchedFiles: System.mdb's path rows, the multi-person and agency
// databases, LASTAGBR.ini, the setup file, the ZovUser file, the Tool folder,
// the spreadsheet program, the secrets file, the fonts' configuration and
// folders). Where it does not hold, the
// menu paints as without it. Whatever was shown, the menu's real paint is
// compared with it afterwards, and a menu that painted anything else is kept
// anew (keepIfChanged): a start that changes nothing writes nothing.
//
//   MenuPicture::keepIn(platform::db::KeptKeys::userFolder());   // the program's start
//   ... frmMain::showAtStart() does the rest.
class MenuPicture
{
public:
    static constexpr const char *FileName = "menu-picture";

    // The folder the picture is kept in (the user's folder of kept keys);
    // empty, as it is until set (tests, tools), keeps and shows none.
    static void keepIn(const QString &folder);
    static QString folder();

    // The picture kept for the installation at `root`, when its key holds
    // now; none otherwise (and for a file that is not trusted, KeptPicture.h).
    static std::optional<platform::ui::KeptPicture> find(const QString &root);

    // After the menu's real paint: its painted pixels against `shown` (the
    // picture it showed, null when none); when they differ they are kept, on
    // a thread at idle priority, under the key of the files as the loaded
    // menu resolves them now.
    static void keepIfChanged(QWidget &menu, const QString &root, const QImage &shown);
    // keepIfChanged at the event loop's pass after the next paint of the
    // loaded menu's controls (a paint of its picture is none); the watch ends
    // with the menu's next close.
    static void keepAfterRealPaint(platform::ui::Form &menu, const QString &root, const QImage &shown);

    // The key's parts but the watched files: the installation at `root`, the
    // user and the display. On the application's thread.
    static platform::ui::PictureKey keyWithoutFiles(const QString &root);
    // The files the loaded menu shows something of (PictureKey entries), as
    // System.mdb of the session's installation names them now.
    static QStringList watchedFiles(const QString &root);
};

} // namespace plenora
