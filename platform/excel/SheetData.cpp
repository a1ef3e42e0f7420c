#include "platform/excel/SheetData.h"

#include "platform/excel/Drawing.h"

#include <cmath>

namespace platform::excel {

SheetData::SheetData() = default;
SheetData::~SheetData() = default;
SheetData::SheetData(SheetData &&) noexcept = default;
SheetData &SheetData::operator=(SheetData &&) noexcept = default;

const Cell *SheetData::findCell(int row, int column) const
{
    const auto r = rows.find(row);
    if (r == rows.end())
        return nullptr;
    const auto c = r->second.cells.find(column);
    return c == r->second.cells.end() ? nullptr : &c->second;
}

double SheetData::rowHeight(int row) const
{
    const auto r = rows.find(row);
    return r == rows.end() || r->second.height < 0 ? defaultRowHeight : r->second.height;
}

double SheetData::columnWidth(int column) const
{
    const auto c = columns.find(column);
    return c == columns.end() || c->second.width < 0 ? defaultColumnWidth : c->second.width;
}

namespace layout {

double columnPoints(const SheetData &sheet, int column)
{
    // A width counts characters of the default font's digit, 7 pixels at 96 dpi.
    return std::round(sheet.columnWidth(column) * 7.0) * 0.75;
}

double rowPoints(const SheetData &sheet, int row)
{
    return sheet.rowHeight(row);
}

double columnToPoint(const SheetData &sheet, int column0, qint64 offsetEmu)
{
    double x = 0;
    for (int c = 1; c <= column0; ++c)
        x += columnPoints(sheet, c);
    return x + double(offsetEmu) / kEmuPerPoint;
}

double rowToPoint(const SheetData &sheet, int row0, qint64 offsetEmu)
{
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

void pointToColumn(const SheetData &sheet, double x, int &column0, qint64 &offsetEmu)
{
    double left = 0;
    int c = 1;
    while (c < kMaxColumns) {
        const double w = columnPoints(sheet, c);
        if (left + w > x + 1e-9)
            break;
        left += w;
        ++c;
    }
    column0 = c - 1;
    offsetEmu = qint64(std::llround((x - left) * kEmuPerPoint));
}

void pointToRow(const SheetData &sheet, double y, int &row0, qint64 &offsetEmu)
{
    double top = 0;
    int r = 1;
    while (r < kMaxRows) {
        const double h = rowPoints(sheet, r);
        if (top + h > y + 1e-9)
            break;
        top += h;
        ++r;
    }
    row0 = r - 1;
    offsetEmu = qint64(std::llround((y - top) * kEmuPerPoint));
}

} // namespace layout

} // namespace platform::excel
