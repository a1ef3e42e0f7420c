#pragma once

#include "platform/excel/CellAddress.h"
#include "platform/excel/CellFormat.h"
#include "platform/excel/CellValue.h"
#include "platform/excel/Constants.h"
#include "platform/excel/RowSource.h"

#include <QString>
#include <QVariant>

#include <functional>

namespace platform::excel {

class Worksheet;

class Border;
class Interior;
class Font;

// A rectangle of cells of one sheet: what Range("A1:C3"), Range(name), Cells(r, c),
// Rows("20:21") and Columns("B:C") return. A Range is a light handle; it stays valid
// while its sheet exists (using it after the sheet was deleted raises SheetDeleted).
//
//   ws.Range("C2").setValue(QStringLiteral("山田 太郎"));
//   ws.Cells(5, 8).setValue(3);
//   ws.Range("Syu_HokenKingaku").setValue(1000000);        // a defined name
//   int a = ws.Range("Syu_HokenKingaku").Value().toInt();
//   ws.Rows("20:21").EntireRow().setHidden(true);
//   int last = ws.Range("D1511").End(xlUp).Row();
//   ws.Cells(9, 1).CopyFromRecordset(rs);                  // platform::db::Recordset
//
// Every change on a protected sheet's locked cells raises SheetProtected.
class Range
{
public:
    Range(excel::Worksheet &sheet, const CellRect &rect);

    excel::Worksheet &Worksheet() const;
    const CellRect &rect() const { return m_rect; }

    // The value of the top-left cell: QString, double, bool, QDate/QDateTime for dates,
    // an invalid QVariant when empty.
    QVariant Value() const;
    // Writes value into every cell of the range, keeping their formats. A text beginning
    // with an apostrophe is stored without it, as a text; another text that reads as a
    // plain number ("1234", "-1,234.5") is stored as that number unless the cell's format
    // is text ("@"). A date into a cell formatted General gets the format "yyyy/m/d".
    void setValue(const CellValue &value);
    // setValue from a variant (NULL clears the cells).
    void setValue(const QVariant &value) { setValue(CellValue::fromVariant(value)); }
    void setValue(const QString &text) { setValue(CellValue(text)); }
    void setValue(const char *text) { setValue(CellValue(text)); }
    void setValue(double number) { setValue(CellValue(number)); }
    void setValue(int number) { setValue(CellValue(number)); }
    void setValue(const QDate &date) { setValue(CellValue(date)); }

    QString NumberFormat() const;
    void setNumberFormat(const QString &format);

    // Empties the values (and formulas) and keeps the formats.
    void ClearContents();
    // Merges the range into one area (joined with every merged area it overlaps); only the
    // top-left value stays.
    void Merge();
    void UnMerge();
    bool MergeCells() const;

    // The edge of the data region from the top-left cell in a direction, as Ctrl+arrow moves.
    excel::Range End(Direction direction) const;

    int Row() const { return m_rect.firstRow; }
    int Column() const { return m_rect.firstColumn; }
    int RowsCount() const { return m_rect.rowCount(); }
    int ColumnsCount() const { return m_rect.columnCount(); }
    // "$A$1:$C$3" (absolute) or "A1:C3".
    QString Address(bool absolute = true) const;

    // A cell relative to the range's top-left cell (1-based, as Range.Cells).
    excel::Range Cells(int row, int column) const;
    excel::Range Offset(int rows, int columns) const;
    excel::Range EntireRow() const;
    excel::Range EntireColumn() const;

    // Rows or columns of the range hidden (EntireRow / EntireColumn ranges; a cell range
    // hides its rows).
    bool Hidden() const;
    void setHidden(bool hidden);
    double RowHeight() const;
    void setRowHeight(double points);
    // Column width in the package's unit (characters of the default font's digit, padding included).
    double ColumnWidth() const;
    void setColumnWidth(double width);

    excel::Border Borders(BordersIndex index) const;
    // All edges and inside lines at once.
    excel::Border Borders() const;
    excel::Interior Interior() const;
    excel::Font Font() const;
    void setHorizontalAlignment(HAlign alignment);
    void setVerticalAlignment(VAlign alignment);
    void setWrapText(bool wrap);
    void setLocked(bool locked);

    // Makes the range the sheet's selection (Application::Selection()).
    void Select() const;

    // Pastes the rows from the source's current row to its end, one sheet row per row and
    // one column per field, from the range's top-left cell; leaves the source at its end.
    // Numbers stay numbers, texts stay texts (no apostrophe or number reading), dates become
    // date serials, NULL empties the cell; the cells keep their formats. maxRows / maxColumns
    // limit the paste (-1: no limit). Returns the number of rows pasted.
    int CopyFromRecordset(RowSource &rows, int maxRows = -1, int maxColumns = -1);
    template <typename Recordset>
    int CopyFromRecordset(Recordset &rs, int maxRows = -1, int maxColumns = -1)
    {
        RecordsetRows<Recordset> rows(rs);
        return CopyFromRecordset(static_cast<RowSource &>(rows), maxRows, maxColumns);
    }

    // Applies change to the format of every cell (existing cells only for whole rows/columns).
    void changeFormat(const std::function<void(CellFormat &)> &change);
    // The format of the top-left cell.
    const CellFormat &format() const;

private:
    excel::Worksheet *m_sheet;
    CellRect m_rect;
};

// One border (or all borders) of a range: Range::Borders(xlInsideVertical).
//   ws.Range("B34:F38").Borders(xlInsideVertical).setLineStyle(xlNone);
class Border
{
public:
    excel::LineStyle LineStyle() const;
    void setLineStyle(excel::LineStyle style);
    void setWeight(BorderWeight weight);
    void setColorIndex(int colorIndex);

private:
    friend class Range;
    Border(const excel::Range &range, int index); // index 0: every edge and inside line
    excel::Range m_range;
    int m_index;
};

// The fill of a range on the default 56-colour palette: Range::Interior().
//   ws.Range("B34:F38").Interior().setColorIndex(24);
class Interior
{
public:
    // The palette index of the top-left cell's fill; xlColorIndexNone without fill, 0 off-palette.
    int ColorIndex() const;
    // Solid fill with palette colour 1 … 56; xlNone removes the fill. Other values: ExcelError(IndexOutOfRange).
    void setColorIndex(int colorIndex);
    void setColor(QRgb rgb);

private:
    friend class Range;
    explicit Interior(const excel::Range &range);
    excel::Range m_range;
};

// The font of the cells of a range: Range::Font().
class Font
{
public:
    QString Name() const;
    double Size() const;
    bool Bold() const;
    void setName(const QString &name);
    void setSize(double points);
    void setBold(bool bold);
    void setItalic(bool italic);
    void setUnderline(bool underline);
    void setColorIndex(int colorIndex);

private:
    friend class Range;
    explicit Font(const excel::Range &range);
    excel::Range m_range;
};

} // namespace platform::excel
