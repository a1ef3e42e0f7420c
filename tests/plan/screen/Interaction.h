#pragma once

#include <QString>

class QWidget;

namespace platform::ui {
class ComboBox;
}

// The operator's hand on the screen: real mouse clicks and key presses.

// Opens the list with a click, moves to the entry `text` and takes it with
// Enter. False when the list has no such entry or its popup did not open.
bool pick(platform::ui::ComboBox *box, const QString &text);
// Clicks into a text box, selects its text and types `text` over it.
void typeInto(QWidget *box, const QString &text);
// Presses a key in the widget with the focus.
void press(int key);
