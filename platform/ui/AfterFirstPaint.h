#pragma once

#include <functional>

namespace platform::ui {

// Runs `then` on the application's thread once the program's first window has
// been painted: at the pass of the event loop right after that paint. A
// program starts there the work its first window does not need (the workbook
// password's rounds), so that the work takes no processor from the window's
// making and painting:
//
//   platform::ui::afterFirstPaint([] { startTheRounds(); });
//
// The paint of a form showing its picture of an earlier run
// (Form::showBeforeLoad) is not that paint: `then` waits for the real one.
// Called after that paint, `then` runs at the next pass of the event loop.
// Called on the application's thread only.
// Without a GUI application object (a tool or test with no window) `then`
// runs here, at once. Until a window is painted, `then` waits; it never runs
// when none ever is (a process that ends before its first paint).
void afterFirstPaint(std::function<void()> then);

} // namespace platform::ui
