/*
 * Implements a sheet as a handle over its SheetData plus a pointer to the owning workbook, which
 * is null once the sheet is deleted or the book closed. Operations that need the workbook start
 * with checkAlive, which turns such a stale handle into an error. Cells and columns hold style
 * indexes that mean something only in their own workbook's style table, so copyTo, the shared core
 * of copying and of moving between workbooks, translates them. The Range, Cells, Rows and Columns
 * calls only check coordinates and return handles; the protection checks are separate calls.
 */
#include "platform/excel/Worksheet.h"

#include "platform/excel/Application.h"
#include "platform/excel/Drawing.h"
#include "platform/excel/ExcelError.h"
#include "platform/excel/FontMetrics.h"
#include "platform/excel/StyleTable.h"
#include "platform/excel/Workbook.h"

#include <QHash>

#include <utility>

namespace platform::excel {

namespace {
// Compared with QString::size, which counts UTF-16 units: a character outside the basic plane
// counts as two.
constexpr int kMaxSheetNameLength = 31;
}

Worksheet::Worksheet(Workbook &book, const QString &name)
    : m_book(&book)
    , m_name(name)
{
    // Ties the style indexes in this sheet's cells and columns to the table of its own workbook.
    m_data.styleTable = &book.styles();
}

// The first broken rule decides the error: empty, then length, then characters, then apostrophes.
// An apostrophe inside is accepted, so "It's" passes while "'a" raises SheetNameInvalid.
void Worksheet::checkName(const QString &name)
{
    if (name.isEmpty())
        throw ExcelError(ExcelErrorCode::SheetNameEmpty, name);
    if (name.size() > kMaxSheetNameLength)
        throw ExcelError(ExcelErrorCode::SheetNameTooLong, name);
    static const QString forbidden = QStringLiteral(":\\/?*[]");
    // Control characters could not be written into the package's sheet list.
    for (QChar ch : name)
        if (forbidden.contains(ch) || ch.unicode() < 0x20 || ch.unicode() == 0xFFFE || ch.unicode() == 0xFFFF)
            throw ExcelError(ExcelErrorCode::SheetNameInvalid, name);
    // References quote sheet names with apostrophes; one at either end cannot be quoted.
    if (name.startsWith(QLatin1Char('\'')) || name.endsWith(QLatin1Char('\'')))
        throw ExcelError(ExcelErrorCode::SheetNameInvalid, name);
}

// m_name survives detach, so the error can still name the sheet. A sheet that still has its
// workbook also depends on that workbook being open.
void Worksheet::checkAlive() const
{
    if (!m_book)
        throw ExcelError(m_bookClosed ? ExcelErrorCode::WorkbookClosed : ExcelErrorCode::SheetDeleted, m_name);
    m_book->checkOpen();
}

void Worksheet::setName(const QString &name)
{
    checkAlive();
    checkName(name);
    // Finding this sheet itself is no clash, which allows a rename that changes only upper and
    // lower case. The checks all come before the change, so a refused name leaves the old one in
    // place.
    Worksheet *other = m_book->findSheet(name);
    if (other && other != this)
        throw ExcelError(ExcelErrorCode::SheetNameDuplicate, name);
    const QString oldName = std::exchange(m_name, name);
    m_book->sheetRenamed(*this, oldName);
}

// Searched anew on each call rather than stored, so inserting, moving or deleting other sheets
// needs no renumbering. The answer is 0 if the workbook's list does not hold the sheet.
int Worksheet::Index() const
{
    checkAlive();
    const auto &list = m_book->sheetList();
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this)
            return int(i) + 1;
    return 0;
}

Workbook &Worksheet::Parent() const
{
    checkAlive();
    return *m_book;
}

StyleTable &Worksheet::styles() const
{
    checkAlive();
    return m_book->styles();
}

// Creates the drawing on demand. Code that only looks should test m_data.drawing instead, as
// Shapes(name) does, so that a sheet without shapes stays without a drawing.
Drawing &Worksheet::drawing()
{
    if (!m_data.drawing)
        m_data.drawing = std::make_unique<Drawing>();
    return *m_data.drawing;
}

void Worksheet::compact()
{
    checkAlive();
    // A pugi node is a bare handle into its document and does not keep it alive, so it is dropped
    // before the drawing packs its XML away.
    m_selectedShape = pugi::xml_node();
    if (m_data.drawing)
        m_data.drawing->compact();
}

void Worksheet::Select(bool replace)
{
    checkAlive();
    // With replace false the other sheets keep their flags and this one joins the selection.
    if (replace)
        for (const auto &s : m_book->sheetList())
            s->m_data.tabSelected = false;
    m_data.tabSelected = true;
    m_book->setActiveSheet(*this);
}

// A sheet that is already part of a group selection becomes active without breaking up the group;
// any other sheet becomes the only selected one.
void Worksheet::Activate()
{
    checkAlive();
    if (!m_data.tabSelected)
        Select(true);
    m_book->setActiveSheet(*this);
}

void Worksheet::Delete()
{
    checkAlive();
    if (m_book->sheetList().size() <= 1)
        throw ExcelError(ExcelErrorCode::OnlySheet, m_name);
    m_book->removeSheet(*this);
}

Worksheet &Worksheet::CopyAfter(Worksheet &after)
{
    checkAlive();
    after.checkAlive();
    // The 1-based index of `after` equals the 0-based position right behind it: behind sheet 2 is
    // position 2. CopyBefore subtracts 1 to take the place of `before` itself.
    return copyTo(after.Parent(), after.Index());
}

Worksheet &Worksheet::CopyBefore(Worksheet &before)
{
    checkAlive();
    before.checkAlive();
    return copyTo(before.Parent(), before.Index() - 1);
}

Worksheet &Worksheet::MoveAfter(Worksheet &after)
{
    checkAlive();
    after.checkAlive();
    if (&after.Parent() == m_book) {
        // The position is counted with this sheet already taken out. In A, B, C, D, moving A
        // behind C gives 3 - 1 = 2, hence B, C, A, D; moving D behind A gives 1, hence A, D, B, C.
        if (&after != this)
            m_book->moveSheet(*this, after.Index() - (Index() < after.Index() ? 1 : 0));
        Select(true);
        return *this;
    }
    // Tested before copyTo, which would already have emptied this sheet by the time removeSheet
    // could refuse.
    if (m_book->sheetList().size() <= 1)
        throw ExcelError(ExcelErrorCode::OnlySheet, m_name);
    // Taken as a reference now because removing the sheet clears m_book. The removal has to come
    // last: copyTo still reads the source's styles and the names that belong to this sheet.
    Workbook &source = *m_book;
    Worksheet &moved = copyTo(after.Parent(), after.Index(), true);
    source.removeSheet(*this);
    return moved;
}

// With take set, the rows, columns, merges, drawing and kept parts are moved out and this sheet is
// left hollow, so the caller must remove it afterwards, as MoveAfter does. Small values such as
// protection and page setup are copied either way.
Worksheet &Worksheet::copyTo(Workbook &target, int position, bool take)
{
    Workbook &source = *m_book;
    Worksheet &copy = target.insertSheet(target.freeSheetName(m_name), position);

    // Styles are indexes into each workbook's own table: carry each format over once.
    QHash<int, int> styleMap;
    // Within one workbook indexes stay as they are. Otherwise the first use of an index interns
    // its format in the target and later uses take the remembered result: a thousand cells sharing
    // one style cost one intern.
    auto mapStyle = [&](int index) {
        if (&source == &target)
            return index;
        const auto it = styleMap.constFind(index);
        if (it != styleMap.constEnd())
            return it.value();
        const int mapped = target.styles().intern(source.styles(), index);
        styleMap.insert(index, mapped);
        return mapped;
    };

    // A sheet that moves gives its parts away whole; a copy copies them.
    SheetData &d = copy.m_data;
    d.rows = take ? std::move(m_data.rows) : m_data.rows;
    for (auto &[r, row] : d.rows)
        for (auto &[c, cell] : row.cells)
            cell.style = mapStyle(cell.style);
    d.columns = take ? std::move(m_data.columns) : m_data.columns;
    for (auto &[c, col] : d.columns)
        col.style = mapStyle(col.style);
    // A column width counts digits of the workbook's default font. Into a workbook with
    // another default font the copy keeps each column's width on paper, so that it lays
    // out as its template: the same twips, counted in the target's digits.
    const int fromDigit = source.styles().digitTwips(), toDigit = target.styles().digitTwips();
    if (&source != &target && fromDigit != toDigit) {
        // A negative width passes through unconverted. Otherwise, a column of 1200 twips becomes
        // 1200 / 120 = 10 where the target's digit is 120 twips wide; the cast to double keeps
        // fractions.
        auto keep = [&](double width) {
            return width < 0 ? width : double(fontMetrics::columnTwips(width, fromDigit)) / toDigit;
        };
        for (auto &[c, col] : d.columns)
            col.width = keep(col.width);
        d.defaultColumnWidth = keep(m_data.defaultColumnWidth);
    }
    d.merges = take ? std::move(m_data.merges) : m_data.merges;
    d.protection = m_data.protection;
    d.pageSetup = m_data.pageSetup;
    if (take)
        d.drawing = std::move(m_data.drawing);
    else
        d.drawing = m_data.drawing ? m_data.drawing->clone() : nullptr;
    d.defaultRowHeight = m_data.defaultRowHeight;
    // The exact opposite of the condition above: an unconditional copy here would overwrite the
    // converted default width.
    if (&source == &target || fromDigit == toDigit)
        d.defaultColumnWidth = m_data.defaultColumnWidth;
    d.showGridLines = m_data.showGridLines;
    d.selection = m_data.selection;
    d.tabColor = m_data.tabColor;
    d.kept = take ? std::move(m_data.kept) : m_data.kept;

    // Names that belong to the sheet travel with it: its own names stay its own; the
    // workbook's names that point at it stay workbook-wide unless the target already
    // has such a name, in which case the copy gets them as its own.
    std::vector<DefinedName> added;
    // The names are collected first and appended after the loop, because source and target may be
    // the same workbook and its list must not grow while it is being walked.
    for (const DefinedName &n : source.definedNames()) {
        const bool local = n.scope == this;
        const bool globalHere = !n.scope && n.target == this;
        if (!local && !globalHere)
            continue;
        DefinedName c = n;
        if (c.target == this)
            c.target = &copy;
        if (local) {
            c.scope = &copy;
        } else {
            bool taken = false;
            // Copying within one workbook finds the original name here, so the copy gets its own.
            // Into a workbook without "Total", a first copy brings it in workbook-wide, and a
            // second copy then gets "Total" as a sheet name.
            for (const DefinedName &t : target.definedNames())
                if (!t.scope && t.name.compare(n.name, Qt::CaseInsensitive) == 0)
                    taken = true;
            c.scope = taken ? &copy : nullptr;
        }
        added.push_back(c);
    }
    for (DefinedName &n : added)
        target.definedNames().push_back(n);

    target.Activate();
    copy.Select(true);
    return copy;
}

void Worksheet::Protect(const QString &password)
{
    checkAlive();
    // The existing password stays in force; a different one passed here is ignored.
    if (m_data.protection.enabled)
        return;
    // Starting from a fresh object keeps options of an earlier protection from carrying over.
    m_data.protection = SheetProtection();
    m_data.protection.enabled = true;
    m_data.protection.setPassword(password);
    m_data.protection.drawingObjects = true;
    m_data.protection.scenarios = true;
}

void Worksheet::Unprotect(const QString &password)
{
    checkAlive();
    if (!m_data.protection.enabled)
        return;
    if (!m_data.protection.accepts(password))
        throw ExcelError(ExcelErrorCode::WrongPassword, m_name);
    // Resets the whole record, so the password hash goes along with the flags.
    m_data.protection = SheetProtection();
}

bool Worksheet::ProtectContents() const { return m_data.protection.enabled; }

// Raises if at least one cell of rect is locked, whether stored or not. Only stored cells are
// visited, so the cost follows the sheet's content and not the size of rect.
void Worksheet::checkCellsWritable(const CellRect &rect) const
{
    checkAlive();
    if (!m_data.protection.enabled)
        return;
    const StyleTable &table = m_book->styles();
    // Cells that were never written carry the normal format, which is locked.
    const bool normalLocked = table.at(0).locked;
    // Counted in 64 bits, since a whole sheet of 1,048,576 rows by 16,384 columns exceeds a 32-bit
    // int.
    const qint64 area = qint64(rect.rowCount()) * rect.columnCount();
    qint64 existing = 0;
    for (auto r = m_data.rows.lower_bound(rect.firstRow); r != m_data.rows.end() && r->first <= rect.lastRow; ++r)
        for (auto c = r->second.cells.lower_bound(rect.firstColumn);
             c != r->second.cells.end() && c->first <= rect.lastColumn; ++c) {
            ++existing;
            if (table.at(c->second.style).locked)
                throw ExcelError(ExcelErrorCode::SheetProtected, m_name);
        }
    // Fewer stored cells than the area means that some were never written. For A1:B2 with three
    // stored, unlocked cells, 3 < 4, and the fourth decides by style 0.
    if (existing < area && normalLocked)
        throw ExcelError(ExcelErrorCode::SheetProtected, m_name);
}

void Worksheet::checkShapesWritable() const
{
    checkAlive();
    // Both flags count: a protected sheet whose drawingObjects flag is off still lets its shapes
    // be changed.
    if (m_data.protection.enabled && m_data.protection.drawingObjects)
        throw ExcelError(ExcelErrorCode::SheetProtected, m_name);
}

excel::Range Worksheet::Range(const QString &addressOrName)
{
    checkAlive();
    // Addresses are tried first, so a defined name that also parses as an address cannot be
    // reached here.
    if (const auto rect = parseAddress(addressOrName))
        return excel::Range(*this, *rect);
    // A sheet's own names hide the workbook's names of the same spelling.
    const DefinedName *global = nullptr;
    for (const DefinedName &n : m_book->definedNames()) {
        if (n.name.compare(addressOrName, Qt::CaseInsensitive) != 0 || n.target != this)
            continue;
        if (n.scope == this)
            return excel::Range(*this, n.rect);
        // Only remembered, not returned, because a name of the sheet's own may still follow in the
        // list and must win.
        if (!n.scope && !global)
            global = &n;
    }
    if (global)
        return excel::Range(*this, global->rect);
    throw ExcelError(ExcelErrorCode::NameNotFound, addressOrName);
}

// Either argument may itself be an area or a name; the result is the smallest rectangle around
// both. "B2:C3" with "A5" gives rows 2 to 5 and columns 1 to 3, that is A2:C5, and the order of
// the arguments does not matter.
excel::Range Worksheet::Range(const QString &cell1, const QString &cell2)
{
    const excel::Range a = Range(cell1);
    const excel::Range b = Range(cell2);
    const CellRect ra = a.rect(), rb = b.rect();
    return excel::Range(*this, {std::min(ra.firstRow, rb.firstRow), std::min(ra.firstColumn, rb.firstColumn),
                                std::max(ra.lastRow, rb.lastRow), std::max(ra.lastColumn, rb.lastColumn)});
}

excel::Range Worksheet::Cells(int row, int column)
{
    checkAlive();
    if (row < 1 || row > kMaxRows || column < 1 || column > kMaxColumns)
        throw ExcelError(ExcelErrorCode::BadAddress, QStringLiteral("Cells(%1, %2)").arg(row).arg(column));
    return excel::Range(*this, {row, column, row, column});
}

excel::Range Worksheet::Cells()
{
    checkAlive();
    return excel::Range(*this, {1, 1, kMaxRows, kMaxColumns});
}

excel::Range Worksheet::Rows(const QString &rows)
{
    checkAlive();
    QString text = rows;
    // A single row is doubled into an area, "5" to "5:5", as the parser's row form needs two ends.
    if (!text.contains(QLatin1Char(':')))
        text = text + QLatin1Char(':') + text;
    const auto rect = parseAddress(text);
    // Demanding the full width rejects addresses that parse but are no rows, such as "A1:B2". The
    // error shows the caller's text, not the doubled one.
    if (!rect || rect->firstColumn != 1 || rect->lastColumn != kMaxColumns)
        throw ExcelError(ExcelErrorCode::BadAddress, rows);
    return excel::Range(*this, *rect);
}

excel::Range Worksheet::Rows(int row) { return Rows(QString::number(row)); }

excel::Range Worksheet::Columns(const QString &columns)
{
    checkAlive();
    QString text = columns;
    if (!text.contains(QLatin1Char(':')))
        text = text + QLatin1Char(':') + text;
    const auto rect = parseAddress(text);
    // The mirror of Rows: the area must run from the first to the last row, so "B" becomes "B:B"
    // and passes while "B2" is refused.
    if (!rect || rect->firstRow != 1 || rect->lastRow != kMaxRows)
        throw ExcelError(ExcelErrorCode::BadAddress, columns);
    return excel::Range(*this, *rect);
}

excel::Range Worksheet::Columns(int column) { return Columns(columnLetters(column)); }

excel::Shape Worksheet::Shapes(const QString &name)
{
    checkAlive();
    // A sheet without a drawing yields an empty node and so raises the same ShapeNotFound as an
    // unknown name.
    pugi::xml_node node = m_data.drawing ? m_data.drawing->find(name) : pugi::xml_node();
    if (!node)
        throw ExcelError(ExcelErrorCode::ShapeNotFound, m_name + QLatin1Char('!') + name);
    return excel::Shape(*this, node);
}

excel::Shapes Worksheet::Shapes()
{
    checkAlive();
    return excel::Shapes(*this);
}

} // namespace platform::excel
