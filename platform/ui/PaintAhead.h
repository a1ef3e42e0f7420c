#pragma once

namespace platform::ui {

// What a program's first window would load on the main thread while it is
// made and painted, loaded ahead on threads of their own, so that the main
// thread meets it ready: the same configuration and the same plugins, loaded
// sooner; nothing that is drawn changes. A program's main() starts:
//
//   platform::ui::loadFontConfigurationAhead();   // before the application object
//   QApplication app(argc, argv);
//   ... plugin folders set (ProgramFolder::keepPluginsAtHome) ...
//   platform::ui::loadImageFormatsAhead();
//
// Each may be called more than once; only the first call starts anything.

// fontconfig's configuration and the list of installed fonts (its files
// parsed, its caches read), which the first text of the first form asks for.
// The first form loaded waits for it (Form::load), so that the main
// thread never loads it a second time beside it. While it loads, its thread
// keeps off the processor the main thread was on at the call (where the
// process may use more than one), so that the application object made
// meanwhile keeps that processor to itself.
void loadFontConfigurationAhead();
// Waits until the configuration started above is loaded; at once when none
// was started or it is done. The loading thread may take any processor again
// from then on.
void waitForFontConfiguration();
// Whether waitForFontConfiguration would return at once: the configuration
// loaded, or none started.
bool fontConfigurationLoaded();

// The image-format plugins, which the style's first picture (the border of a
// frame) loads when it is first painted: a picture made in memory is read
// back with no format named, so that every plugin is asked. After the
// application object, once the folders plugins come from are set. While the
// fonts' configuration is still loading, its thread goes on with them when
// it is done (one helper at a time beside the start's own work). The
// application object's end waits for them.
void loadImageFormatsAhead();

} // namespace platform::ui
