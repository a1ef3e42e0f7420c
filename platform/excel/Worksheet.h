#pragma once

#include "platform/excel/PageSetup.h"
#include "platform/excel/Range.h"
#include "platform/excel/Shape.h"
#include "platform/excel/SheetData.h"

#include <QString>

namespace platform::excel {

class Workbook;
class StyleTable;

// One sheet of a workbook. Owned by its Workbook; references stay usable after a
// Delete only to raise SheetDeleted.
//
//   Worksheet &ws = app.ActiveSheet();
//   ws.setName(QStringLiteral("申込書"));       // > 31 chars, : \ / ? * [ ] or a duplicate: ExcelError
//   ws.Cells(1, 1).Select();
//   ws.Protect(sheetPassword);
//   ws.CopyAfter(app.Workbooks(outputName).Sheets(1));
class Worksheet
{
public:
    Worksheet(Workbook &book, const QString &name);
    Worksheet(const Worksheet &) = delete;
    Worksheet &operator=(const Worksheet &) = delete;

    const QString &Name() const { return m_name; }
    // Renames the sheet. Raises SheetNameEmpty, SheetNameTooLong (over 31 characters),
    // SheetNameInvalid (: \ / ? * [ ] or an apostrophe at either end) or
    // SheetNameDuplicate (another sheet of the workbook has the name, ignoring case).
    void setName(const QString &name);
    // 1-based position in the workbook.
    int Index() const;
    excel::Workbook &Parent() const;

    // Makes the sheet active in its workbook and selects it (replace: the only selected sheet).
    void Select(bool replace = true);
    void Activate();
    // Removes the sheet; the only sheet of a workbook raises OnlySheet. Names scoped to the
    // sheet go with it; names referring to it become #REF!.
    void Delete();
    // Copies the sheet behind `after`, which may be in another open workbook, with its
    // cells, formats, merged areas, rows and columns, shapes and pictures, page setup,
    // protection and the defined names that belong to it. A name already used in the
    // target becomes "name (2)", "name (3)" …. The copy becomes the target's active sheet
    // and the target the active workbook. Returns the copy.
    Worksheet &CopyAfter(Worksheet &after);
    Worksheet &CopyBefore(Worksheet &before);
    // Moves the sheet behind `after`. Into another workbook it is what CopyAfter followed
    // by this sheet's Delete gives, without copying: cells, shapes and pictures go over
    // as they are, which spares a writer that closes its template afterwards a copy of
    // every sheet. Answers the sheet in its new place (the target's active sheet, the
    // target the active workbook); this handle then raises SheetDeleted. Within one
    // workbook the sheet only changes its place and stays this handle. Raises OnlySheet,
    // moving nothing, when the sheet is the only one of its workbook.
    //
    //   Worksheet &moved = tpl.Sheets(1).MoveAfter(out.Sheets(1));
    //   tpl.Close(false);
    Worksheet &MoveAfter(Worksheet &after);

    // Protects the sheet: locked cells and the shapes can no longer be changed. Only the
    // password's standard hash is kept. Protecting a protected sheet changes nothing.
    void Protect(const QString &password = QString());
    // Lifts the protection; a wrong password raises WrongPassword.
    void Unprotect(const QString &password = QString());
    bool ProtectContents() const;

    // An address ("A1", "A1:C3", "20:21", "B:C") or a defined name visible from this
    // sheet (its own names first, then the workbook's names that refer to it).
    // Anything else raises NameNotFound.
    excel::Range Range(const QString &addressOrName);
    excel::Range Range(const QString &cell1, const QString &cell2);
    excel::Range Cells(int row, int column);
    excel::Range Cells();
    excel::Range Rows(const QString &rows);
    excel::Range Rows(int row);
    excel::Range Columns(const QString &columns);
    excel::Range Columns(int column);

    // Case-insensitive lookup; a missing name raises ShapeNotFound.
    excel::Shape Shapes(const QString &name);
    excel::Shapes Shapes();
    // The sheet's text boxes (see TextBoxes): TextBoxes().Count(), TextBoxes(i).
    excel::TextBoxes TextBoxes() { return excel::TextBoxes(*this); }
    excel::TextBox TextBoxes(int index) { return excel::TextBoxes(*this).Item(index); }
    excel::TextBox TextBoxes(const QString &name) { return excel::TextBoxes(*this).Item(name); }
    excel::PageSetup PageSetup() { return excel::PageSetup(*this); }

    // Engine internals for the part modules and the builder.
    SheetData &data() { return m_data; }
    const SheetData &data() const { return m_data; }
    StyleTable &styles() const;
    Drawing &drawing(); // created when the sheet has none yet
    // For a finished sheet that stays in its workbook until it is saved (a
    // batch of filled forms): its drawing is kept as deflated XML
    // (Drawing::compactDeflated) and
    // a selected shape is deselected. The sheet works as before; a look at its
    // shapes reads the XML back.
    void compact();
    bool isDeleted() const { return m_book == nullptr; }
    // Raises SheetDeleted / WorkbookClosed when the sheet can no longer be used.
    void checkAlive() const;
    // Raises SheetProtected when the sheet is protected and a locked cell of rect would change.
    void checkCellsWritable(const CellRect &rect) const;
    // Raises SheetProtected when the sheet's shapes are protected.
    void checkShapesWritable() const;
    // The selected shape (empty when cells are selected).
    pugi::xml_node selectedShape() const { return m_selectedShape; }
    void setSelectedShape(pugi::xml_node shape) { m_selectedShape = shape; }
    // Called by the workbook when it deletes the sheet or is closed itself.
    void detach(bool bookClosed = false)
    {
        m_book = nullptr;
        m_bookClosed = bookClosed;
        m_selectedShape = {};
    }

    // Checks a sheet name against the format's limits (not against duplicates).
    static void checkName(const QString &name);

private:
    Workbook *m_book;
    bool m_bookClosed = false;
    QString m_name;
    SheetData m_data;
    pugi::xml_node m_selectedShape;

    // Copies (or, take, moves the parts of) this sheet into target at a 0-based position.
    Worksheet &copyTo(Workbook &target, int position, bool take = false);
};

} // namespace platform::excel
