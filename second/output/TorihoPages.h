#pragma once

#include <QPixmap>
#include <QSize>

namespace quorin::toriho {

// The picture of one page of the paper batch-contract handling report
// (0: the insured, the route and the corporation; 1: the group, the cover and
// FATCA) at the size of its panel, so that the screen's entry boxes lie over
// their fields.
QPixmap pagePicture(int page, QSize size);

} // namespace quorin::toriho
