/*
 * Copies and looks up the stored rows, columns and cells of a sheet, and converts between cell
 * positions and points. The maps hold only some lines, and the rest take the sheet's default size,
 * so the conversions walk the map entries and cover each gap between them with one multiplication.
 * columnToPoint and rowToPoint add up the sizes before a line; pointToColumn and pointToRow go the
 * other way through locate. Both directions take column sizes from the same twip calculation, so
 * they agree on where an edge lies.
 */
#include "platform/excel/SheetData.h"

#include "platform/excel/Drawing.h"
#include "platform/excel/FontMetrics.h"
#include "platform/excel/StyleTable.h"

#include <algorithm>

#include <cmath>

namespace platform::excel {

// These are defaulted here, where Drawing.h is included, because the unique_ptr member needs the
// complete Drawing type to delete it.
SheetData::SheetData() = default;
SheetData::~SheetData() = default;
SheetData::SheetData(SheetData &&) noexcept = default;
SheetData &SheetData::operator=(SheetData &&) noexcept = default;

SheetData SheetData::copy(const std::shared_ptr<const void> &frozenOwner) const
{
    // Filled member by member, so a member added to SheetData has to be added here too or copies
    // lose it.
    SheetData d;
    d.rows = rows;
    d.columns = columns;
    d.merges = merges;
    d.protection = protection;
    d.pageSetup = pageSetup;
    // The aliasing shared_ptr points at the drawing but shares ownership with frozenOwner, so the
    // whole source sheet lives as long as the deferred copy holds it.
    if (drawing)
        d.drawing = frozenOwner ? Drawing::deferredCopy(std::shared_ptr<const Drawing>(frozenOwner, drawing.get()))
                                : drawing->clone();
    d.defaultRowHeight = defaultRowHeight;
    d.defaultColumnWidth = defaultColumnWidth;
    d.showGridLines = showGridLines;
    d.tabSelected = tabSelected;
    d.visibility = visibility;
    d.tabColor = tabColor;
    d.kept = kept;
    d.selection = selection;
    d.styleTable = styleTable;
    return d;
}

const Cell *SheetData::findCell(int row, int column) const
{
    // Looks up without inserting, unlike cell(), so reading an absent cell leaves no empty row or
    // cell behind.
    const auto r = rows.find(row);
    if (r == rows.end())
        return nullptr;
    const auto c = r->second.cells.find(column);
    return c == r->second.cells.end() ? nullptr : &c->second;
}

double SheetData::rowHeight(int row) const
{
    const auto r = rows.find(row);
    // A row can be in the map just for its cells, with height -1, and then has the default height;
    // a height of 0 counts as its own.
    return r == rows.end() || r->second.height < 0 ? defaultRowHeight : r->second.height;
}

double SheetData::columnWidth(int column) const
{
    const auto c = columns.find(column);
    return c == columns.end() || c->second.width < 0 ? defaultColumnWidth : c->second.width;
}

namespace layout {

int digitTwips(const SheetData &sheet)
{
    if (sheet.styleTable)
        return sheet.styleTable->digitTwips();
    static const int fallback = StyleTable().digitTwips();
    return fallback;
}

double columnPoints(const SheetData &sheet, int column)
{
    return fontMetrics::columnTwips(sheet.columnWidth(column), digitTwips(sheet)) / 20.0;
}

double rowPoints(const SheetData &sheet, int row) { return sheet.rowHeight(row); }

double columnToPoint(const SheetData &sheet, int column0, qint64 offsetEmu)
{
    column0 = std::clamp(column0, 0, kMaxColumns - 1);
    const double standard = fontMetrics::columnTwips(sheet.defaultColumnWidth, digitTwips(sheet)) / 20.0;
    // Columns without their own width all have the default width: count them in one step.
    double x = 0;
    int counted = 0;
    for (auto it = sheet.columns.begin(); it != sheet.columns.end() && it->first <= column0; ++it) {
        // The map counts from 1 and column0 from 0, so the entries up to column0 are exactly those
        // left of the edge. With column0 = 3 and only column 2 stored, this adds column 1 at the
        // standard width and column 2 at its own; the line after the loop adds column 3.
        x += double(it->first - 1 - counted) * standard + columnPoints(sheet, it->first);
        counted = it->first;
    }
    x += double(column0 - counted) * standard;
    return x + double(offsetEmu) / kEmuPerPoint;
}

double rowToPoint(const SheetData &sheet, int row0, qint64 offsetEmu)
{
    row0 = std::clamp(row0, 0, kMaxRows - 1);
    double y = 0;
    auto it = sheet.rows.begin();
    // Rows without their own height all have the default height: count them in one step.
    int counted = 0;
    for (; it != sheet.rows.end() && it->first <= row0; ++it) {
        y += double(it->first - 1 - counted) * sheet.defaultRowHeight + rowPoints(sheet, it->first);
        counted = it->first;
    }
    y += double(row0 - counted) * sheet.defaultRowHeight;
    return y + double(offsetEmu) / kEmuPerPoint;
}

namespace {

// The 0-based index of the line (column or row) containing position, and the offset into
// it, given the lines with their own size (by 1-based number) and the size of all others.
// A position beyond the last line falls into the last line.
template <typename Map, typename SizeOf>
void locate(const Map &own, double standard, int limit, double position, SizeOf sizeOf, int &index0, qint64 &offsetEmu)
{
    constexpr double eps = 1e-9;
    double start = 0;    // where line `next` starts
    double lastSize = 0; // the size of the line before `next`
    int next = 1;
    int found = 0;
    // For rows of 13.5 points with row 3 set to 27, position 50 passes rows 1 and 2 (start 27),
    // then falls in row 3, which ends at 54: index0 is 2 and the offset 23 points.
    for (auto it = own.begin();; ++it) {
        // The end of the map and entries beyond the limit both become limit + 1, so the standard
        // lines up to the limit are still walked before the loop ends.
        const int ownLine = it == own.end() ? limit + 1 : std::min(it->first, limit + 1);
        if (ownLine < next)
            continue;
        const int run = ownLine - next; // lines of the standard size before ownLine
        if (run > 0) {
            if (start + run * standard > position + eps) {
                // The clamp keeps a negative position in the first line, with a negative offset,
                // and a standard size of 0 is never divided by.
                const int inside =
                    standard > 0 ? std::clamp(int(std::floor((position - start) / standard)), 0, run - 1) : 0;
                start += inside * standard;
                found = next + inside;
                break;
            }
            start += run * standard;
            lastSize = standard;
            next = ownLine;
        }
        if (ownLine > limit)
            break;
        const double size = sizeOf(ownLine);
        if (start + size > position + eps) {
            found = ownLine;
            break;
        }
        start += size;
        lastSize = size;
        next = ownLine + 1;
    }
    if (!found) {
        found = limit;
        // start is now the end of the last line; stepping back by its size measures the offset
        // from its beginning, so that offset can exceed the line's size.
        start -= lastSize;
    }
    index0 = found - 1;
    offsetEmu = qint64(std::llround((position - start) * kEmuPerPoint));
}

} // namespace

void pointToColumn(const SheetData &sheet, double x, int &column0, qint64 &offsetEmu)
{
    const double standard = fontMetrics::columnTwips(sheet.defaultColumnWidth, digitTwips(sheet)) / 20.0;
    locate(
        sheet.columns, standard, kMaxColumns, x, [&](int c) { return columnPoints(sheet, c); }, column0, offsetEmu);
}

void pointToRow(const SheetData &sheet, double y, int &row0, qint64 &offsetEmu)
{
    locate(
        sheet.rows, sheet.defaultRowHeight, kMaxRows, y, [&](int r) { return rowPoints(sheet, r); }, row0, offsetEmu);
}

} // namespace layout

} // namespace platform::excel
