#pragma once

#include <QString>

#include <optional>

namespace platform::excel {

// Limits of a worksheet in the package format.
inline constexpr int kMaxRows = 1048576;
inline constexpr int kMaxColumns = 16384;

// A rectangle of cells, 1-based and inclusive ("B2:D4" is rows 2..4, columns 2..4).
struct CellRect
{
    int firstRow = 1;
    int firstColumn = 1;
    int lastRow = 1;
    int lastColumn = 1;

    int rowCount() const { return lastRow - firstRow + 1; }
    int columnCount() const { return lastColumn - firstColumn + 1; }
    bool contains(int row, int column) const
    {
        return row >= firstRow && row <= lastRow && column >= firstColumn && column <= lastColumn;
    }
    bool intersects(const CellRect &o) const
    {
        return firstRow <= o.lastRow && o.firstRow <= lastRow && firstColumn <= o.lastColumn
               && o.firstColumn <= lastColumn;
    }
    bool operator==(const CellRect &) const = default;
};

// Column letters: 1 → "A", 28 → "AB".
QString columnLetters(int column);
// "AB" → 28; 0 when the text is not a column name within the sheet's limits.
int columnNumber(const QString &letters);

// Reads "A1", "$A$1", "A1:C3", "20:21" (whole rows), "B:C" (whole columns) and "A:A".
// Returns nothing when the text is not an address.
std::optional<CellRect> parseAddress(const QString &address);

// Writes "A1" or "A1:C3"; absolute gives "$A$1:$C$3".
QString formatAddress(const CellRect &rect, bool absolute = false);

// Quotes a sheet name for a reference when it needs it: Sheet1 → Sheet1, "A B" → 'A B'.
QString quoteSheetName(const QString &sheetName);

} // namespace platform::excel
