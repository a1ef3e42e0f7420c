#include "plan/screen/CoverageScreenDoor.h"

#include "plan/screen/frmHosyou.h"

#include "shell/CoverageScreen.h"

#include "platform/ui/AfterFirstPaint.h"
#include "platform/ui/Forms.h"

#include <QTimer>

namespace plenora {

namespace {
constexpr int PrepareAfterMs = 100;
} // namespace

void registerCoverageScreen()
{
    CoverageScreen::registerScreen([](QWidget *owner) {
        frmHosyou &screen = platform::ui::Forms::instance<frmHosyou>();
        // Owned by the menu while it shows: centred on it and kept in front of it.
        if (owner && screen.parentWidget() != owner)
            screen.setParent(owner, screen.windowFlags());
        screen.showModal();
    });
    // While the menu waits for its first click, the screen's first reads and
    // glyphs are made ahead. They begin a tenth of a second after the menu is
    // drawn, sooner than any user clicks: a click before then (a script's)
    // finds nothing begun.
    static bool prepared = false;
    if (!prepared) {
        prepared = true;
        platform::ui::afterFirstPaint(
            [] { QTimer::singleShot(PrepareAfterMs, [] { frmHosyou::prepareOpeningAhead(); }); });
    }
}

} // namespace plenora
