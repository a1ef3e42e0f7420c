#pragma once

#include <QPixmap>
#include <QSize>

namespace plenora::toriho {

// The picture of one page of the paper handling report (0: the head and
// items 1 to 5, 1: items 6 to 8, 2: items 9 to 15) at the size of its panel:
// the item titles, the code lists and the boxes' frames, drawn like the
// printed template, so that the screen's entry boxes lie over their fields.
QPixmap pagePicture(int page, QSize size);

} // namespace plenora::toriho
