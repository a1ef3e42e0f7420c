#pragma once

#include <functional>

class QWidget;

namespace plenora {

// The door from the main menu to the coverage input screen. The screen's own
// component registers how it is shown; until then the menu has no screen to
// open and says so.
namespace CoverageScreen {

// Shows the coverage screen modally over `owner` and returns when it closes.
using Show = std::function<void(QWidget *owner)>;

// Registers the screen (an empty function removes it). Main thread only.
void registerScreen(Show show);
bool isRegistered();
// Shows the registered screen; false when none is registered.
bool show(QWidget *owner);

} // namespace CoverageScreen
} // namespace plenora
