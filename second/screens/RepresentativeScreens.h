#pragma once

namespace quorin {

// Registers the representative-application screens with the kind registry
// (the program's main and tests call it): CT for CS3, WLM09A for WT2 and
// WS2, 09B for WU1, WLM12 for WV2, DI for DI2 and 0CV for TF1. The writers
// register apart (registerRepresentativeWriters).
void registerRepresentativeScreens();

} // namespace quorin
