#pragma once

#include <QImage>
#include <QString>

class QWidget;

namespace platform::ui {

// Renders a window (a form, loaded first when it is not) as it would show
// on the screen, also when it is hidden or no display is attached.
QImage renderWindow(QWidget *window);

// Renders the window and writes it as a PNG file. False when the file could
// not be written.
bool saveScreenshot(QWidget *window, const QString &pngPath);

} // namespace platform::ui
