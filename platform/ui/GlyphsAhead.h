#pragma once

#include <QFont>
#include <QString>

#include <functional>
#include <vector>

namespace platform::ui {

// The characters of a screen that is not made yet, in one of its fonts.
struct FontTexts
{
    QFont font;
    std::vector<QString> texts;
};

// Draws the characters of `wanted` once, off the screen, on the application's
// thread while it has nothing else to do, so that a window painted later with
// those fonts finds each glyph loaded, measured and rendered: Qt keeps its
// font engines and their glyphs for each thread, and a screen's first paint
// otherwise loads every glyph of its labels there (the outlines read, hinted
// and rendered), a few tens of microseconds each.
//
//   platform::ui::afterFirstPaint([] { platform::ui::drawGlyphsAhead(frmX::textsShownAtOpening()); });
//
// The work is cut into slices of about `sliceMs` milliseconds, each one pass
// of the event loop, so that a click or a key waits at most one slice; what a
// slice drew is what the window's paint then does not draw again. Before each
// slice `stillWanted` (when given) is asked, and the work ends when it says no
// (the window is being made and draws the rest itself). Each character is
// drawn once for each font, in the order given; nothing is shown and nothing a
// window draws changes. Called on the application's thread; without a widget
// application object it does nothing.
void drawGlyphsAhead(std::vector<FontTexts> wanted, std::function<bool()> stillWanted = {}, int sliceMs = 2);

// How many characters the calls above have drawn in this process so far (for
// the tests and the benches).
int glyphsDrawnAhead();

} // namespace platform::ui
