#pragma once

class QWidget;

namespace platform::ui {

// The input-method mode a box switches on when it gets the focus. This
// desktop gives programs no way to switch the input method's conversion
// mode, so Off disables input methods for the box and the Japanese modes
// are kept as a readable property only.
enum class ImeMode {
    NoControl,    // leaves the input method as it is
    Off,          // no input method: direct ASCII entry
    Hiragana,     // full-width hiragana
    Katakana,     // full-width katakana
    KatakanaHalf, // half-width katakana
};

// Sets the mode of any widget.
void setImeMode(QWidget *widget, ImeMode mode);
// The mode set on the widget; NoControl when none was set.
ImeMode imeMode(const QWidget *widget);

} // namespace platform::ui
