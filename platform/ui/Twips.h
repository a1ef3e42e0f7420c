#pragma once

#include <QRect>

#include <cmath>

namespace platform::ui {

// The form designs give places and sizes in twips (1/1440 inch); the screens
// are laid out at 15 twips per pixel (96 dots per inch).
inline constexpr int twipsPerPixel = 15;

// Twips to whole pixels, rounded to the nearest (halves away from zero).
inline int twipsToPixels(int twips)
{
    return static_cast<int>(std::lround(static_cast<double>(twips) / twipsPerPixel));
}

// The rectangle of a control given as left, top; width x height in twips.
inline QRect twipsRect(int left, int top, int width, int height)
{
    return QRect(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height));
}

} // namespace platform::ui
