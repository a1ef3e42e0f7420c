#pragma once

namespace plenora {

// Registers the coverage input screen frmHosyou with the main menu's door
// (shell/CoverageScreen.h): the menu's button then shows the one screen
// instance modally over the menu and goes on when it closes. Main thread only;
// calling it again changes nothing.
void registerCoverageScreen();

} // namespace plenora
