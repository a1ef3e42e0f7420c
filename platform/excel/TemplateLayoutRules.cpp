/*
 * Measures printed boxes and rings on a laid-out sheet. One check asks the cell borders whether a
 * range is framed on its whole outline; the other compares the centre of a placed shape with the
 * estimated centre of a caption's text. Both centres are in points from the sheet's left edge,
 * taken from the same column geometry, so they can be subtracted directly.
 */
#include "platform/excel/TemplateLayoutRules.h"

#include "platform/excel/CellFormat.h"
#include "platform/excel/FontMetrics.h"
#include "platform/excel/Range.h"
#include "platform/excel/SheetData.h"
#include "platform/excel/Worksheet.h"

#include <algorithm>
#include <cmath>

namespace platform::excel::templateRules {

namespace {

bool edge(Worksheet &ws, int row, int column, BordersIndex side)
{
    // printedBox also asks for the neighbours across an edge, so a range at column 1 or row 1 asks
    // for column 0 or row 0. Such a cell counts as having no border, and no Range is built for it.
    if (row < 1 || column < 1 || row > kMaxRows || column > kMaxColumns)
        return false;
    return Range(ws, CellRect{row, column, row, column}).Borders(side).LineStyle() != LineStyle::None;
}

// Columns are numbered from 1 here but from 0 in columnToPoint, so the right edge of a column is
// the start of the next one.
double leftEdge(Worksheet &ws, int column) { return layout::columnToPoint(ws.data(), column - 1, 0); }
double rightEdge(Worksheet &ws, int column) { return layout::columnToPoint(ws.data(), column, 0); }

} // namespace

bool printedBox(Worksheet &ws, const CellRect &r)
{
    // Each row needs both its sides: for C3:D4 the left side holds if C3 and C4 have a left border
    // or B3 and B4 a right one, row by row. One gap fails the range; borders inside it are not
    // looked at.
    for (int row = r.firstRow; row <= r.lastRow; ++row)
        if (!(edge(ws, row, r.firstColumn, BordersIndex::EdgeLeft)
              || edge(ws, row, r.firstColumn - 1, BordersIndex::EdgeRight))
            || !(edge(ws, row, r.lastColumn, BordersIndex::EdgeRight)
                 || edge(ws, row, r.lastColumn + 1, BordersIndex::EdgeLeft)))
            return false;
    for (int column = r.firstColumn; column <= r.lastColumn; ++column)
        if (!(edge(ws, r.firstRow, column, BordersIndex::EdgeTop)
              || edge(ws, r.firstRow - 1, column, BordersIndex::EdgeBottom))
            || !(edge(ws, r.lastRow, column, BordersIndex::EdgeBottom)
                 || edge(ws, r.lastRow + 1, column, BordersIndex::EdgeTop)))
            return false;
    return true;
}

double captionCentre(Worksheet &ws, const CellRect &label)
{
    // A merged area keeps its value and format in its top left cell, so that one is read while the
    // edges span the whole label.
    const Range cell(ws, CellRect{label.firstRow, label.firstColumn, label.firstRow, label.firstColumn});
    const CellFormat &format = cell.format();
    const double left = leftEdge(ws, label.firstColumn), right = rightEdge(ws, label.lastColumn);
    const QString text = cell.Value().toString();
    double width = fontMetrics::textEm(format.font.name, text) * format.font.size;
    if (format.wrapText)
        width = std::min(width, right - left - 2 * kCellTextMargin);
    // With edges at 100 and 200 and a text 40 wide, the centre is 150 when centred, 179 when
    // right-aligned and 121 otherwise. A wrapped text is first cut to the room of 98.
    switch (format.horizontal) {
    case HAlign::Center: return (left + right) / 2;
    case HAlign::Right: return right - kCellTextMargin - width / 2;
    default: return left + kCellTextMargin + width / 2;
    }
}

double placedCentre(Worksheet &ws, const CellRect &range, const CellInsets &inset)
{
    return (leftEdge(ws, range.firstColumn) + inset.left + rightEdge(ws, range.lastColumn) - inset.right) / 2;
}

std::optional<QString> ringOffCaption(Worksheet &ws, const CellRect &range, const CellInsets &inset,
                                      const CellRect &label)
{
    const double ring = placedCentre(ws, range, inset), caption = captionCentre(ws, label);
    // A distance of exactly kRingSlack still passes.
    if (std::abs(ring - caption) <= kRingSlack)
        return std::nullopt;
    return QStringLiteral("the ring's centre stands %1 pt %2 of the centre of its caption \"%3\" (at most %4 pt)")
        .arg(std::abs(ring - caption), 0, 'f', 1)
        .arg(ring < caption ? QStringLiteral("left") : QStringLiteral("right"))
        .arg(Range(ws, CellRect{label.firstRow, label.firstColumn, label.firstRow, label.firstColumn})
                 .Value()
                 .toString())
        .arg(kRingSlack, 0, 'f', 0);
}

} // namespace platform::excel::templateRules
