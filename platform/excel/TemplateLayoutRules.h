#pragma once

#include "platform/excel/CellAddress.h"
#include "platform/excel/Drawing.h"

#include <QString>

#include <optional>

namespace platform::excel {

class Worksheet;

// The rules by which the template builder holds a form's printed boxes and rings to what
// they belong to, measured as a cell lays them out (see TemplateBuilder.h).
namespace templateRules {

// How far, in points, the centre of a ring may stand from the centre of the caption it
// rings: a ring centred on its range around a caption set at the range's left edge cuts
// through the caption's first character.
inline constexpr double kRingSlack = 3.0;

// The room LibreOffice leaves between a cell's edge and a left- or right-aligned text, in points.
inline constexpr double kCellTextMargin = 1.0;

// A printed box: a border on each of the range's four outer edges (drawn by the cell or
// by its neighbour across the edge).
bool printedBox(Worksheet &ws, const CellRect &range);

// Where the text of the label in `label` (a cell or merged area) has its horizontal centre,
// in points from the sheet's left edge, as a cell lays out one line of it: by the label's
// alignment (a text of General alignment stands at the left), its font and size; a wrapped
// text wider than its cells fills them.
double captionCentre(Worksheet &ws, const CellRect &label);

// The horizontal centre, in points, of a shape placed by range with inset.
double placedCentre(Worksheet &ws, const CellRect &range, const CellInsets &inset);

// The fault of a ring placed by range with inset round the caption in label, or none:
// its centre stands more than kRingSlack from the caption's centre.
std::optional<QString> ringOffCaption(Worksheet &ws, const CellRect &range, const CellInsets &inset,
                                      const CellRect &label);

} // namespace templateRules

} // namespace platform::excel
