/*
 * Reads and changes a rectangle of cells in a sheet's data: values, formats, merges, sizes,
 * visibility and record pastes. A Range is a sheet pointer plus a rectangle with 1-based,
 * inclusive bounds; cell contents stay in the sheet, so two ranges over the same cells see each
 * other's changes. Value and format reads take the top-left cell, while the matching writes run
 * over the rectangle through forEachCell. A cell stores an index into the sheet's style table, so
 * format changes go through changeFormat, which copies the entry, alters the copy and interns it.
 * Border, Interior and Font wrap a range and use the same two paths, format() to read and
 * changeFormat to write.
 */
#include "platform/excel/Range.h"

#include "platform/excel/ExcelError.h"
#include "platform/excel/Palette.h"
#include "platform/excel/StyleTable.h"
#include "platform/excel/Worksheet.h"

#include <QRegularExpression>

namespace platform::excel {

namespace {

// Ranges larger than this (whole rows or columns) touch only the cells that exist.
constexpr qint64 kDenseLimit = 200000;

// Widened to 64 bits before multiplying, as the cell count of a large range can exceed an int. The
// limit itself still counts as dense: 200 rows by 1000 columns is 200000 cells and is filled, one
// row more is not.
bool isDense(const CellRect &r) { return qint64(r.rowCount()) * r.columnCount() <= kDenseLimit; }

// Calls fn on every cell of rect in sheet; creates missing cells only for dense ranges.
template <typename Fn>
void forEachCell(SheetData &d, const CellRect &rect, bool create, Fn fn)
{
    // With create set, a range over the limit falls through to the walk below, so a value or
    // format given to whole columns reaches the cells already stored and adds none.
    if (create && isDense(rect)) {
        for (int r = rect.firstRow; r <= rect.lastRow; ++r)
            for (int c = rect.firstColumn; c <= rect.lastColumn; ++c)
                fn(r, c, d.cell(r, c));
        return;
    }
    // Both maps are ordered by number, so the walk starts at the first stored row and cell inside
    // the rectangle and stops past its end; the cost follows the stored cells, not the size of the
    // range. fn must not add or remove cells here, since the iterators are live.
    for (auto row = d.rows.lower_bound(rect.firstRow); row != d.rows.end() && row->first <= rect.lastRow; ++row)
        for (auto cell = row->second.cells.lower_bound(rect.firstColumn);
             cell != row->second.cells.end() && cell->first <= rect.lastColumn; ++cell)
            fn(row->first, cell->first, cell->second);
}

// A cell that exists just for its format counts as empty, and a formula counts as filled even when
// its value is empty. End relies on this to find the edges of blocks.
bool filled(const SheetData &d, int row, int column)
{
    const Cell *c = d.findCell(row, column);
    return c && (!c->value.isEmpty() || !c->formula.isEmpty());
}

// A text that a cell takes as a number: optional sign, digits with optional thousands
// separators, optional decimals and exponent.
std::optional<double> readNumber(const QString &text)
{
    // Commas must stand in proper groups of three: "1,234.5" matches and gives 1234.5, while
    // "1,23" does not and stays a text.
    static const QRegularExpression re(
        QStringLiteral("^\\s*[+-]?(\\d{1,3}(,\\d{3})+|\\d+)?(\\.\\d+)?([eE][+-]?\\d+)?\\s*$"));
    // The pattern's parts are all optional, so a blank text would match it; it is turned away
    // first.
    if (text.trimmed().isEmpty() || !re.match(text).hasMatch())
        return std::nullopt;
    QString plain = text.trimmed();
    plain.remove(QLatin1Char(','));
    bool ok = false;
    const double value = plain.toDouble(&ok);
    if (!ok)
        return std::nullopt;
    return value;
}

} // namespace

Range::Range(excel::Worksheet &sheet, const CellRect &rect)
    : m_sheet(&sheet)
    , m_rect(rect)
{
}

// Checks the sheet before handing it out, so callers that start from here, as applyBorders does,
// need no check of their own.
excel::Worksheet &Range::Worksheet() const
{
    m_sheet->checkAlive();
    return *m_sheet;
}

// Format of the top-left cell, whatever the others have. A cell that is not stored reads as style
// 0. There is no check of the sheet here, so NumberFormat makes it before calling.
const CellFormat &Range::format() const
{
    const Cell *c = m_sheet->data().findCell(m_rect.firstRow, m_rect.firstColumn);
    return m_sheet->styles().at(c ? c->style : 0);
}

QVariant Range::Value() const
{
    // A cell that is not stored gives an invalid QVariant, not an empty text or a zero.
    m_sheet->checkAlive();
    const Cell *c = m_sheet->data().findCell(m_rect.firstRow, m_rect.firstColumn);
    if (!c)
        return {};
    // Dates may be stored as plain serial numbers that just the number format marks as dates.
    // These are converted here: a serial that falls on midnight comes back as a QDate, one with a
    // time of day as a QDateTime.
    if (c->value.kind() == CellValue::Kind::Number && !c->value.isDate()
        && isDateFormat(m_sheet->styles().at(c->style).numberFormat)) {
        const QDateTime dt = CellValue::dateFromSerial(c->value.number());
        return dt.time() == QTime(0, 0) ? QVariant(dt.date()) : QVariant(dt);
    }
    return c->value.toVariant();
}

void Range::setValue(const CellValue &value)
{
    // The check covers the whole rectangle before the loop, so when it throws no cell has changed.
    m_sheet->checkCellsWritable(m_rect);
    StyleTable &styles = m_sheet->styles();
    // An empty value creates no cells: it clears the stored ones and leaves their formats. Any
    // other value creates the missing cells of a dense range.
    forEachCell(m_sheet->data(), m_rect, !value.isEmpty(), [&](int, int, Cell &cell) {
        cell.formula.clear();
        const CellFormat &fmt = styles.at(cell.style);
        if (value.kind() == CellValue::Kind::Text) {
            const QString &text = value.text();
            // A leading apostrophe marks a text that must stay a text; it is not stored.
            if (text.startsWith(QLatin1Char('\''))) {
                // Returns before the number test, so "'007" is stored as the text 007, where a
                // plain "007" would become the number 7.
                cell.value = CellValue(text.mid(1));
                return;
            }
            // Cells formatted as text ("@") keep what they are given. The test is made per cell,
            // so one call can store a text in one cell and a number in the next.
            if (fmt.numberFormat != QLatin1String("@")) {
                if (const auto number = readNumber(text)) {
                    cell.value = CellValue(*number);
                    return;
                }
            }
            cell.value = value;
            return;
        }
        // Under General a date would show as its bare serial number, so the cell gets a date
        // format. A cell with any other format keeps it.
        if (value.isDate() && fmt.numberFormat == QLatin1String("General")) {
            CellFormat dated = fmt;
            dated.numberFormat = QStringLiteral("yyyy/m/d");
            cell.style = styles.intern(dated);
        }
        cell.value = value;
    });
}

QString Range::NumberFormat() const
{
    m_sheet->checkAlive();
    return format().numberFormat;
}

void Range::setNumberFormat(const QString &numberFormat)
{
    changeFormat([&](CellFormat &f) { f.numberFormat = numberFormat; });
}

// The path for format changes of a range. change is run on a copy of the style, because other
// cells may share the table entry, and interning gives the index for the altered copy.
void Range::changeFormat(const std::function<void(CellFormat &)> &change)
{
    m_sheet->checkCellsWritable(m_rect);
    StyleTable &styles = m_sheet->styles();
    // Maps each old style index to its new one, so change runs once per distinct style and not
    // once per cell. It must therefore depend on nothing but the format it is given. With 1000
    // cells in two styles it runs twice.
    QHash<int, int> done;
    forEachCell(m_sheet->data(), m_rect, true, [&](int, int, Cell &cell) {
        const auto it = done.constFind(cell.style);
        if (it != done.constEnd()) {
            cell.style = it.value();
            return;
        }
        CellFormat f = styles.at(cell.style);
        change(f);
        const int index = styles.intern(f);
        done.insert(cell.style, index);
        cell.style = index;
    });
}

// Empties values and formulas but keeps styles and merges; cells that are not stored are not
// created.
void Range::ClearContents()
{
    m_sheet->checkCellsWritable(m_rect);
    forEachCell(m_sheet->data(), m_rect, false, [](int, int, Cell &cell) {
        cell.value = CellValue();
        cell.formula.clear();
    });
}

void Range::Merge()
{
    m_sheet->checkCellsWritable(m_rect);
    auto &merges = m_sheet->data().merges;
    CellRect area = m_rect;
    // Joining an overlapped merged area can reach further areas: repeat until stable.
    bool grown = true;
    // Example: merging A1:B2 where C3:D4 and B2:C3 are merged, listed in that order. The first
    // pass skips C3:D4, then takes in B2:C3 and grows to A1:C3. The second pass now meets C3:D4
    // and grows to A1:D4; the third finds nothing and ends the loop.
    while (grown) {
        grown = false;
        for (auto it = merges.begin(); it != merges.end();) {
            if (it->intersects(area)) {
                area = {std::min(area.firstRow, it->firstRow), std::min(area.firstColumn, it->firstColumn),
                        std::max(area.lastRow, it->lastRow), std::max(area.lastColumn, it->lastColumn)};
                it = merges.erase(it);
                grown = true;
            } else {
                ++it;
            }
        }
    }
    // A single cell is not recorded as a merge. This is reached just when no merged area touched
    // it, since otherwise the area would have grown.
    if (area.rowCount() == 1 && area.columnCount() == 1)
        return;
    merges.push_back(area);
    // The merged area shows its top-left cell alone, so the contents of the others are dropped.
    // Their styles stay, and no cells are created for the purpose.
    forEachCell(m_sheet->data(), area, false, [&](int r, int c, Cell &cell) {
        if (r != area.firstRow || c != area.firstColumn) {
            cell.value = CellValue();
            cell.formula.clear();
        }
    });
}

// Removes each merged area that touches the range, even one lying mostly outside it. Contents that
// Merge dropped do not come back.
void Range::UnMerge()
{
    m_sheet->checkCellsWritable(m_rect);
    auto &merges = m_sheet->data().merges;
    std::erase_if(merges, [&](const CellRect &m) { return m.intersects(m_rect); });
}

// Looks at the top-left cell alone: a range that merely reaches into a merged area further on
// gives false.
bool Range::MergeCells() const
{
    m_sheet->checkAlive();
    for (const CellRect &m : m_sheet->data().merges)
        if (m.contains(m_rect.firstRow, m_rect.firstColumn))
            return true;
    return false;
}

// Moves from the top-left cell as Ctrl+arrow does. With A1:A5 and A9 filled, Down from A1 gives
// A5, from A5 gives A9, and from A9 the last row of the sheet; Up from the last row gives A9.
excel::Range Range::End(Direction direction) const
{
    m_sheet->checkAlive();
    const SheetData &d = m_sheet->data();
    int r = m_rect.firstRow, c = m_rect.firstColumn;
    const bool vertical = direction == Direction::Up || direction == Direction::Down;
    const int step = (direction == Direction::Up || direction == Direction::ToLeft) ? -1 : 1;
    const int limit = step < 0 ? 1 : (vertical ? kMaxRows : kMaxColumns);
    // pos is a reference to r or c, so moving it moves the cell that the return statements build.
    int &pos = vertical ? r : c;
    auto at = [&](int p) { return vertical ? filled(d, p, c) : filled(d, r, p); };

    // Already at the sheet's edge: leaves before at(pos + step) would ask for a cell outside the
    // sheet.
    if (pos == limit)
        return excel::Range(*m_sheet, {r, c, r, c});
    if (at(pos) && at(pos + step)) {
        // Inside a block: go to its last filled cell.
        while (pos != limit && at(pos + step))
            pos += step;
        return excel::Range(*m_sheet, {r, c, r, c});
    }
    // At a block's edge or in empty cells: jump to the next filled cell, or to the sheet's edge.
    int found = limit;
    // Walks the stored rows or cells instead of stepping through each position, as a jump may
    // cross a million empty rows. Stored entries can still be empty or lack this column, hence the
    // test with filled. When none is filled, found keeps the edge of the sheet.
    if (vertical) {
        if (step < 0) {
            // The reversed lower_bound starts at the last row before pos, as upper_bound does
            // after it going down, so the starting cell is never its own target.
            for (auto it = std::make_reverse_iterator(d.rows.lower_bound(pos)); it != d.rows.rend(); ++it)
                if (filled(d, it->first, c)) {
                    found = it->first;
                    break;
                }
        } else {
            for (auto it = d.rows.upper_bound(pos); it != d.rows.end(); ++it)
                if (filled(d, it->first, c)) {
                    found = it->first;
                    break;
                }
        }
    } else {
        const auto row = d.rows.find(r);
        if (row != d.rows.end()) {
            const auto &cells = row->second.cells;
            if (step < 0) {
                for (auto it = std::make_reverse_iterator(cells.lower_bound(pos)); it != cells.rend(); ++it)
                    if (filled(d, r, it->first)) {
                        found = it->first;
                        break;
                    }
            } else {
                for (auto it = cells.upper_bound(pos); it != cells.end(); ++it)
                    if (filled(d, r, it->first)) {
                        found = it->first;
                        break;
                    }
            }
        }
    }
    pos = found;
    return excel::Range(*m_sheet, {r, c, r, c});
}

QString Range::Address(bool absolute) const { return formatAddress(m_rect, absolute); }

excel::Range Range::Cells(int row, int column) const { return Offset(row - 1, column - 1); }

// Shifts the rectangle and keeps its size. B2:C3 with Offset(1, 0) is B3:C4; Offset(-2, 0) would
// start at row 0 and throws BadAddress. The result must fit on the sheet as a whole, not just its
// first cell.
excel::Range Range::Offset(int rows, int columns) const
{
    CellRect r = m_rect;
    r.firstRow += rows;
    r.lastRow += rows;
    r.firstColumn += columns;
    r.lastColumn += columns;
    if (r.firstRow < 1 || r.lastRow > kMaxRows || r.firstColumn < 1 || r.lastColumn > kMaxColumns)
        throw ExcelError(ExcelErrorCode::BadAddress, QStringLiteral("Offset(%1, %2)").arg(rows).arg(columns));
    return excel::Range(*m_sheet, r);
}

excel::Range Range::EntireRow() const
{
    return excel::Range(*m_sheet, {m_rect.firstRow, 1, m_rect.lastRow, kMaxColumns});
}

excel::Range Range::EntireColumn() const
{
    return excel::Range(*m_sheet, {1, m_rect.firstColumn, kMaxRows, m_rect.lastColumn});
}

namespace {
// Tells whether Hidden and setHidden act on columns or on rows. The whole sheet spans both and is
// treated as rows.
bool wholeColumns(const CellRect &r)
{
    return r.firstRow == 1 && r.lastRow == kMaxRows && !(r.firstColumn == 1 && r.lastColumn == kMaxColumns);
}
} // namespace

// True when all the rows, or columns, of the range are hidden; one without an entry is visible and
// ends the search.
bool Range::Hidden() const
{
    m_sheet->checkAlive();
    const SheetData &d = m_sheet->data();
    if (wholeColumns(m_rect)) {
        for (int c = m_rect.firstColumn; c <= m_rect.lastColumn; ++c) {
            const auto it = d.columns.find(c);
            if (it == d.columns.end() || !it->second.hidden)
                return false;
        }
        return true;
    }
    for (int r = m_rect.firstRow; r <= m_rect.lastRow; ++r) {
        const auto it = d.rows.find(r);
        if (it == d.rows.end() || !it->second.hidden)
            return false;
    }
    return true;
}

void Range::setHidden(bool hidden)
{
    m_sheet->checkCellsWritable({m_rect.firstRow, m_rect.firstColumn, m_rect.firstRow, m_rect.firstColumn});
    SheetData &d = m_sheet->data();
    // Anything but full-height columns hides rows: setHidden on B2:C3 hides the whole of rows 2
    // and 3.
    if (wholeColumns(m_rect)) {
        for (int c = m_rect.firstColumn; c <= m_rect.lastColumn; ++c)
            d.columns[c].hidden = hidden;
        return;
    }
    // The loop below stores an entry for each row, so a range of more than 100000 rows is refused
    // before any is made.
    if (m_rect.rowCount() > 100000)
        throw ExcelError(ExcelErrorCode::BadAddress, Address());
    for (int r = m_rect.firstRow; r <= m_rect.lastRow; ++r)
        d.rows[r].hidden = hidden;
}

double Range::RowHeight() const
{
    m_sheet->checkAlive();
    return m_sheet->data().rowHeight(m_rect.firstRow);
}

void Range::setRowHeight(double points)
{
    m_sheet->checkCellsWritable({m_rect.firstRow, m_rect.firstColumn, m_rect.firstRow, m_rect.firstColumn});
    if (points < 0 || points > 409)
        throw ExcelError(ExcelErrorCode::BadAddress, QStringLiteral("RowHeight %1").arg(points));
    SheetData &d = m_sheet->data();
    // Above 100000 rows the sheet's default height is set instead of an entry for each row. Rows
    // that have a height of their own keep that entry.
    if (m_rect.rowCount() > 100000) {
        d.defaultRowHeight = points;
        return;
    }
    for (int r = m_rect.firstRow; r <= m_rect.lastRow; ++r)
        d.rows[r].height = points;
}

double Range::ColumnWidth() const
{
    m_sheet->checkAlive();
    return m_sheet->data().columnWidth(m_rect.firstColumn);
}

void Range::setColumnWidth(double width)
{
    m_sheet->checkCellsWritable({m_rect.firstRow, m_rect.firstColumn, m_rect.firstRow, m_rect.firstColumn});
    if (width < 0 || width > 255)
        throw ExcelError(ExcelErrorCode::BadAddress, QStringLiteral("ColumnWidth %1").arg(width));
    SheetData &d = m_sheet->data();
    for (int c = m_rect.firstColumn; c <= m_rect.lastColumn; ++c)
        d.columns[c].width = width;
}

excel::Border Range::Borders(BordersIndex index) const { return excel::Border(*this, int(index)); }

// Index 0 stands for all borders at once, the outer edges and the inside lines; applyBorders tests
// for it.
excel::Border Range::Borders() const { return excel::Border(*this, 0); }

excel::Interior Range::Interior() const { return excel::Interior(*this); }

excel::Font Range::Font() const { return excel::Font(*this); }

void Range::setHorizontalAlignment(HAlign alignment)
{
    changeFormat([&](CellFormat &f) { f.horizontal = alignment; });
}

void Range::setVerticalAlignment(VAlign alignment)
{
    changeFormat([&](CellFormat &f) { f.vertical = alignment; });
}

void Range::setWrapText(bool wrap)
{
    changeFormat([&](CellFormat &f) { f.wrapText = wrap; });
}

void Range::setLocked(bool locked)
{
    changeFormat([&](CellFormat &f) { f.locked = locked; });
}

// Selecting cells also replaces the sheet's selected shape with an empty one.
void Range::Select() const
{
    m_sheet->checkAlive();
    m_sheet->data().selection = m_rect;
    m_sheet->setSelectedShape({});
}

// Pastes from the top-left cell on; the size of the range sets no limit. A negative maxRows or
// maxColumns means no limit. The source is left at the first record not pasted, so a caller can go
// on from there, and the result is the number of records taken.
int Range::CopyFromRecordset(RowSource &rows, int maxRows, int maxColumns)
{
    m_sheet->checkAlive();
    SheetData &d = m_sheet->data();
    int pasted = 0;
    while (!rows.eof() && (maxRows < 0 || pasted < maxRows)) {
        const int row = m_rect.firstRow + pasted;
        if (row > kMaxRows)
            break;
        int fields = rows.fieldCount();
        if (maxColumns >= 0)
            fields = std::min(fields, maxColumns);
        // Fields that would pass the last column of the sheet are left out.
        fields = std::min(fields, kMaxColumns - m_rect.firstColumn + 1);
        // Checked record by record, since the number of records is not known beforehand: when a
        // check throws, the rows before it are already written. With no fields there is no
        // rectangle to check, but the record still counts as pasted.
        if (fields > 0)
            m_sheet->checkCellsWritable({row, m_rect.firstColumn, row, m_rect.firstColumn + fields - 1});
        for (int f = 0; f < fields; ++f) {
            const CellValue value = CellValue::fromVariant(rows.field(f));
            const int column = m_rect.firstColumn + f;
            // Looks the cell up without creating it, so empty fields add no cells to the sheet.
            if (value.isEmpty()) {
                // NULL empties the cell but keeps its format.
                if (Cell *existing = const_cast<Cell *>(d.findCell(row, column))) {
                    existing->value = CellValue();
                    existing->formula.clear();
                }
                continue;
            }
            Cell &cell = d.cell(row, column);
            // Stored directly, not through setValue: the number reading, the apostrophe rule and
            // the date format applied there are not applied here.
            cell.value = value;
            cell.formula.clear();
        }
        rows.moveNext();
        ++pasted;
    }
    return pasted;
}

// Borders -------------------------------------------------------------------------

Border::Border(const excel::Range &range, int index)
    : m_range(range)
    , m_index(index)
{
}

namespace {

enum Edge { Left, Right, Top, Bottom };

// Returns a reference into the format passed in, so the caller's change edits that copy in place.
BorderLine &edgeOf(CellFormat &f, Edge e)
{
    switch (e) {
    case Left: return f.left;
    case Right: return f.right;
    case Top: return f.top;
    case Bottom: return f.bottom;
    }
    return f.left;
}

// Applies change to the edges that a borders index stands for within rect, and to the
// facing edge of the neighbouring cells so that a removed line disappears from both sides.
void applyBorders(excel::Range range, int index, const std::function<void(BorderLine &)> &change)
{
    const CellRect r = range.rect();
    Worksheet &ws = range.Worksheet();
    // Neighbouring cells go through changeFormat as well, so its check that cells are writable
    // also applies to those just outside the range.
    auto apply = [&](const CellRect &cells, Edge edge) {
        // The inside lines of a range one column wide or one row high give a rectangle whose end
        // lies before its start: there is nothing to draw.
        if (cells.firstRow > cells.lastRow || cells.firstColumn > cells.lastColumn)
            return;
        // The neighbour of an edge cell may lie off the sheet, such as column 0 to the left of
        // column A.
        if (cells.firstRow < 1 || cells.firstColumn < 1 || cells.lastRow > kMaxRows || cells.lastColumn > kMaxColumns)
            return;
        excel::Range(ws, cells).changeFormat([&](CellFormat &f) { change(edgeOf(f, edge)); });
    };
    const bool all = index == 0;
    const auto idx = BordersIndex(index);
    // For B2:C3 this sets the left line of B2:B3 and the right line of A2:A3, which are the same
    // line on the sheet.
    if (all || idx == BordersIndex::EdgeLeft) {
        apply({r.firstRow, r.firstColumn, r.lastRow, r.firstColumn}, Left);
        apply({r.firstRow, r.firstColumn - 1, r.lastRow, r.firstColumn - 1}, Right);
    }
    if (all || idx == BordersIndex::EdgeRight) {
        apply({r.firstRow, r.lastColumn, r.lastRow, r.lastColumn}, Right);
        apply({r.firstRow, r.lastColumn + 1, r.lastRow, r.lastColumn + 1}, Left);
    }
    if (all || idx == BordersIndex::EdgeTop) {
        apply({r.firstRow, r.firstColumn, r.firstRow, r.lastColumn}, Top);
        apply({r.firstRow - 1, r.firstColumn, r.firstRow - 1, r.lastColumn}, Bottom);
    }
    if (all || idx == BordersIndex::EdgeBottom) {
        apply({r.lastRow, r.firstColumn, r.lastRow, r.lastColumn}, Bottom);
        apply({r.lastRow + 1, r.firstColumn, r.lastRow + 1, r.lastColumn}, Top);
    }
    // For B2:D3 this sets the right line of columns B and C and the left line of C and D, leaving
    // the outer edges alone.
    if (all || idx == BordersIndex::InsideVertical) {
        apply({r.firstRow, r.firstColumn, r.lastRow, r.lastColumn - 1}, Right);
        apply({r.firstRow, r.firstColumn + 1, r.lastRow, r.lastColumn}, Left);
    }
    if (all || idx == BordersIndex::InsideHorizontal) {
        apply({r.firstRow, r.firstColumn, r.lastRow - 1, r.lastColumn}, Bottom);
        apply({r.firstRow + 1, r.firstColumn, r.lastRow, r.lastColumn}, Top);
    }
}

} // namespace

// Reads the top-left cell. An inside horizontal line is that cell's bottom line; an inside
// vertical line, and a Border with index 0, fall to the default and read its right line.
excel::LineStyle Border::LineStyle() const
{
    const CellFormat &f = m_range.format();
    switch (BordersIndex(m_index)) {
    case BordersIndex::EdgeLeft: return f.left.style;
    case BordersIndex::EdgeTop: return f.top.style;
    case BordersIndex::EdgeBottom:
    case BordersIndex::InsideHorizontal: return f.bottom.style;
    default: return f.right.style;
    }
}

void Border::setLineStyle(excel::LineStyle style)
{
    applyBorders(m_range, m_index, [&](BorderLine &line) {
        line.style = style;
        // Taking a line away resets its weight and colour too, so a line set later starts from the
        // defaults.
        if (style == LineStyle::None)
            line = BorderLine();
    });
}

void Border::setWeight(BorderWeight weight)
{
    applyBorders(m_range, m_index, [&](BorderLine &line) {
        line.weight = weight;
        // A weight on an edge without a line also draws one, continuous; an existing style is
        // kept.
        if (line.style == LineStyle::None)
            line.style = LineStyle::Continuous;
    });
}

// Sets the colour alone: an edge without a line stays without one, unlike with setWeight.
void Border::setColorIndex(int colorIndex)
{
    const QRgb color = paletteColor(colorIndex);
    applyBorders(m_range, m_index, [&](BorderLine &line) { line.color = color; });
}

// Interior ------------------------------------------------------------------------

Interior::Interior(const excel::Range &range)
    : m_range(range)
{
}

int Interior::ColorIndex() const
{
    const QRgb fill = m_range.format().fill;
    // A fill of 0 means no fill. Black is not mistaken for it, since setColor stores black as
    // 0xFF000000.
    return fill ? paletteIndex(fill) : xlColorIndexNone;
}

void Interior::setColorIndex(int colorIndex)
{
    if (colorIndex == xlColorIndexNone) {
        m_range.changeFormat([](CellFormat &f) { f.fill = 0; });
        return;
    }
    const QRgb color = paletteColor(colorIndex);
    // paletteColor's 0 is refused here, because storing it would clear the fill instead of setting
    // one.
    if (!color)
        throw ExcelError(ExcelErrorCode::IndexOutOfRange, QStringLiteral("ColorIndex %1").arg(colorIndex));
    m_range.changeFormat([&](CellFormat &f) { f.fill = color; });
}

void Interior::setColor(QRgb rgb)
{
    // Forces full opacity: a plain 0x000000 would otherwise be stored as 0, which means no fill.
    m_range.changeFormat([&](CellFormat &f) { f.fill = 0xFF000000u | rgb; });
}

// Font ----------------------------------------------------------------------------

Font::Font(const excel::Range &range)
    : m_range(range)
{
}

// The getters report the top-left cell's font even when the range mixes fonts, while the setters
// change one property across the range and keep the rest of each cell's font.
QString Font::Name() const { return m_range.format().font.name; }
double Font::Size() const { return m_range.format().font.size; }
bool Font::Bold() const { return m_range.format().font.bold; }
void Font::setName(const QString &name)
{
    m_range.changeFormat([&](CellFormat &f) { f.font.name = name; });
}
void Font::setSize(double points)
{
    m_range.changeFormat([&](CellFormat &f) { f.font.size = points; });
}
void Font::setBold(bool bold)
{
    m_range.changeFormat([&](CellFormat &f) { f.font.bold = bold; });
}
void Font::setItalic(bool italic)
{
    m_range.changeFormat([&](CellFormat &f) { f.font.italic = italic; });
}
void Font::setUnderline(bool underline)
{
    m_range.changeFormat([&](CellFormat &f) { f.font.underline = underline; });
}
void Font::setColorIndex(int colorIndex)
{
    // xlColorIndexNone stores 0 without asking the palette.
    const QRgb color = colorIndex == xlColorIndexNone ? 0 : paletteColor(colorIndex);
    m_range.changeFormat([&](CellFormat &f) { f.font.color = color; });
}

} // namespace platform::excel
