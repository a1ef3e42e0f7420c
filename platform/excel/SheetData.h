#pragma once

#include "platform/excel/CellAddress.h"
#include "platform/excel/CellValue.h"
#include "platform/excel/Constants.h"
#include "platform/excel/SheetProtection.h"

#include <QRgb>
#include <QString>

#include <map>
#include <memory>
#include <vector>

namespace platform::excel {

class Drawing;
class StyleTable;

// The storage behind a Worksheet, shared by the part modules (reader, writer) and the
// template builder. Writers use the automation members of Worksheet, Range and Shape.

struct Cell
{
    CellValue value;
    QString formula; // without the leading "=", kept as read
    int style = 0;   // index into the workbook's StyleTable
};

struct RowData
{
    double height = -1; // points; -1: the sheet's default height
    bool hidden = false;
    std::map<int, Cell> cells; // by column
};

struct ColumnData
{
    double width = -1; // characters of the default font; -1: the sheet's default width
    bool hidden = false;
    int style = 0;
};

// Page setup as the package stores it; margins in inches.
struct PageSetupData
{
    int paperSize = int(PaperSize::A4);
    Orientation orientation = Orientation::Portrait;
    double leftMargin = 0.7, rightMargin = 0.7, topMargin = 0.75, bottomMargin = 0.75;
    double headerMargin = 0.3, footerMargin = 0.3;
    bool fitToPage = false;
    int fitToPagesWide = 1; // 0: as many as needed
    int fitToPagesTall = 1;
    int zoom = 100;
    bool centerHorizontally = false;
    bool centerVertically = false;
    QString leftHeader, centerHeader, rightHeader;
    QString leftFooter, centerFooter, rightFooter;
};

// What a sheet read from a file carries that the engine keeps without modelling it:
// each element's XML as read (attributes of unknown namespaces and extension lists left
// out, so that what is written stays well-formed), written back in its place.
struct KeptSheetXml
{
    QByteArray autoFilter;                       // <autoFilter>
    std::vector<QByteArray> conditionalFormats;  // every <conditionalFormatting>
    QByteArray dataValidations;                  // <dataValidations>
    QByteArray hyperlinks;                       // <hyperlinks>; r:id refers to hyperlinkTargets
    QByteArray rowBreaks, colBreaks;             // manual page breaks
    std::map<QString, QString> hyperlinkTargets; // relationship id → external address
    bool empty() const
    {
        return autoFilter.isEmpty() && conditionalFormats.empty() && dataValidations.isEmpty() && hyperlinks.isEmpty()
               && rowBreaks.isEmpty() && colBreaks.isEmpty();
    }
};

struct SheetData
{
    SheetData();
    ~SheetData();
    SheetData(SheetData &&) noexcept;
    SheetData &operator=(SheetData &&) noexcept;
    // A deep copy (the drawing cloned) that uses the same style indexes: for a workbook
    // whose style table is a copy of this one's. `frozenOwner`, when given, keeps this
    // sheet alive and unchanged from now on (a kept reading): the drawing is then copied
    // at its first use (Drawing::deferredCopy).
    SheetData copy(const std::shared_ptr<const void> &frozenOwner = nullptr) const;

    std::map<int, RowData> rows;       // by row
    std::map<int, ColumnData> columns; // by column
    std::vector<CellRect> merges;
    SheetProtection protection;
    PageSetupData pageSetup;
    std::unique_ptr<Drawing> drawing; // null when the sheet has no shapes
    double defaultRowHeight = 13.5;
    double defaultColumnWidth = 9.140625; // 64 pixels: the usual default column
    bool showGridLines = true;
    bool tabSelected = false;
    SheetVisibility visibility = SheetVisibility::Visible;
    QRgb tabColor = 0; // 0: no tab colour
    KeptSheetXml kept;
    CellRect selection; // the selected cells (A1 by default)
    // The workbook's formats, whose default font sets the column unit (null: a sheet
    // outside a workbook, measured with the engine's default font).
    const StyleTable *styleTable = nullptr;

    // The cell at (row, column), created when missing.
    Cell &cell(int row, int column) { return rows[row].cells[column]; }
    // The cell at (row, column) or null.
    const Cell *findCell(int row, int column) const;
    double rowHeight(int row) const;
    double columnWidth(int column) const;
};

} // namespace platform::excel

namespace platform::excel {

// Layout of a sheet in points, for placing shapes on cells, as the renderer lays it out:
// a column is its width in characters times the default font's digit width, in whole
// twips (FontMetrics.h); a row is its height in points. Hidden rows and columns keep
// their size here: the spreadsheet client collapses them itself. Columns and rows beyond
// the sheet's limits count as the last one.
namespace layout {
inline constexpr double kEmuPerPoint = 12700.0;
// The column unit of the sheet in twips.
int digitTwips(const SheetData &sheet);
double columnPoints(const SheetData &sheet, int column); // width of one column
double rowPoints(const SheetData &sheet, int row);       // height of one row
// Point position of a cell edge plus an offset (0-based column/row as the package counts).
double columnToPoint(const SheetData &sheet, int column0, qint64 offsetEmu);
double rowToPoint(const SheetData &sheet, int row0, qint64 offsetEmu);
// The 0-based column/row containing a point position, and the offset into it.
void pointToColumn(const SheetData &sheet, double x, int &column0, qint64 &offsetEmu);
void pointToRow(const SheetData &sheet, double y, int &row0, qint64 &offsetEmu);
} // namespace layout

} // namespace platform::excel
