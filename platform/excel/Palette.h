#pragma once

#include <QRgb>

namespace platform::excel {

// The default 56-colour palette behind ColorIndex 1 … 56.
// Returns the colour of an index, or nothing (0 alpha) outside 1 … 56.
QRgb paletteColor(int colorIndex);
// The first index whose colour is rgb (alpha ignored), or 0 when the colour is not in the palette.
int paletteIndex(QRgb rgb);

} // namespace platform::excel
