/*
 * Runs an Excel-style object model through Google Test, from the Application down to sheets, cells
 * and text boxes, comparing what is read back with what was written. Each test builds its own
 * Application, so no state passes from one test to the next. Most sheet tests start from formBook,
 * a one-sheet template; filledForm writes onto it, and expectTheFilledForm reads the same values
 * back from a copied or moved sheet. Save tests go through package bytes in memory or a temporary
 * file and open the result again. Failures are expected as ExcelError, and one parameterized suite
 * ties single actions to their error codes.
 */
#include "platform/excel/Application.h"
#include "platform/excel/Drawing.h"
#include "platform/excel/ExcelError.h"
#include "platform/excel/SheetData.h"
#include "platform/excel/StyleTable.h"
#include "platform/excel/Workbook.h"
#include "platform/excel/Worksheet.h"
#include "tests/support/CaseName.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

using namespace platform::excel;

namespace {

using plenora::testing::PrintTo;

// The names come in the order Sheets() yields them, so comparing the whole list checks count,
// names and positions at once.
QStringList sheetNames(Workbook &wb)
{
    QStringList names;
    for (Worksheet *ws : wb.Sheets())
        names << ws->Name();
    return names;
}

// A template-like workbook: one sheet "Form" with a text box "txtName" and a cell name.
Workbook &formBook(Application &app)
{
    // The sheet count is a setting of the whole Application, so it is put back after Add. Tests
    // that add workbooks after formBook rely on that: the refused delete in
    // deletingSheetsLikeAPatternKeepsTheOthersInOrder expects a blank workbook with three sheets.
    const int sheets = app.SheetsInNewWorkbook();
    app.setSheetsInNewWorkbook(1);
    Workbook &wb = app.Workbooks().Add();
    app.setSheetsInNewWorkbook(sheets);
    Worksheet &ws = wb.Sheets(1);
    ws.setName(QStringLiteral("Form"));
    // The third number is the width: the Shape test reads 100 back from this box.
    ws.drawing().addTextBox(ws.data(), QStringLiteral("txtName"), {10, 10, 100, 20});
    // The four numbers are first row, first column, last row, last column: {5, 3, 5, 3} is the
    // single cell in row 5, column C, read back elsewhere as $C$5.
    wb.addName(QStringLiteral("Total"), ws, {5, 3, 5, 3});
    return wb;
}

// The form of formBook filled as a writer fills it: a bold heading, a merged area, a
// wide column and a high row, the text box's text, a footer, the protection.
Worksheet &filledForm(Workbook &book)
{
    // Looked up by name, so the book passed in must already hold a sheet "Form", as formBook makes
    // it.
    Worksheet &form = book.Sheets(QStringLiteral("Form"));
    form.Range(QStringLiteral("A1")).setValue(QStringLiteral("見出し"));
    form.Range(QStringLiteral("A1")).Font().setBold(true);
    form.Range(QStringLiteral("B2:C2")).Merge();
    form.Columns(QStringLiteral("B")).setColumnWidth(20);
    form.Rows(QStringLiteral("3")).setRowHeight(30);
    form.Shapes(QStringLiteral("txtName")).TextFrame().Characters().setText(QStringLiteral("山田"));
    // In Excel's footer codes &"font,style" picks the font and &8 the size. The text is compared
    // whole later, so the codes have to come through a copy or a move unparsed and unchanged.
    form.PageSetup().setRightFooter(QStringLiteral("&\"Arial,標準\"&8MKT3001/Ver3.00.00"));
    // Protection comes last because a write to a protected sheet raises SheetProtected, which
    // would stop the lines above.
    form.Protect(QStringLiteral("pw"));
    return form;
}

// What filledForm wrote, on a copy or a moved sheet (its text box checked apart).
void expectTheFilledForm(Worksheet &ws)
{
    EXPECT_EQ(ws.Range(QStringLiteral("A1")).Value().toString(), QStringLiteral("見出し"));
    EXPECT_TRUE(ws.Range(QStringLiteral("A1")).Font().Bold());
    // C2 is the second cell of the merged B2:C2, so this holds only if the area came across, not
    // just its top left cell.
    EXPECT_TRUE(ws.Range(QStringLiteral("C2")).MergeCells());
    EXPECT_DOUBLE_EQ(ws.Columns(QStringLiteral("B")).ColumnWidth(), 20);
    EXPECT_DOUBLE_EQ(ws.Rows(QStringLiteral("3")).RowHeight(), 30);
    EXPECT_EQ(ws.PageSetup().RightFooter(), QStringLiteral("&\"Arial,標準\"&8MKT3001/Ver3.00.00"));
    EXPECT_TRUE(ws.ProtectContents());
    // The name was defined in the template workbook. A workbook without it raises NameNotFound, so
    // a result here means that the name travelled with the sheet.
    EXPECT_EQ(ws.Range(QStringLiteral("Total")).Address(), QStringLiteral("$C$5"));
}

TEST(Application, newWorkbooksGetDefaultSheetsAndNumberedNames)
{
    Application app;
    Workbook &a = app.Workbooks().Add();
    EXPECT_EQ(a.Name(), QStringLiteral("Book1"));
    EXPECT_EQ(sheetNames(a), (QStringList{"Sheet1", "Sheet2", "Sheet3"}));
    // The setting works on later Add calls only: workbook a keeps its three sheets while b gets
    // one.
    app.setSheetsInNewWorkbook(1);
    Workbook &b = app.Workbooks().Add();
    EXPECT_EQ(b.Name(), QStringLiteral("Book2"));
    EXPECT_EQ(b.Sheets().Count(), 1);
    // Adding a workbook makes it the active one, which other tests rely on when they check that a
    // copy activates its target.
    EXPECT_EQ(&app.ActiveWorkbook(), &b);
    // Windows takes a workbook's name and ignores case: "book1" finds "Book1".
    app.Windows(QStringLiteral("book1")).Activate();
    EXPECT_EQ(&app.ActiveWorkbook(), &a);
    EXPECT_EQ(&app.Workbooks(QStringLiteral("Book2")), &b);
}

TEST(Application, quitClosesEverythingAndCanBeCalledTwice)
{
    Application app;
    Workbook &wb = app.Workbooks().Add();
    app.Quit();
    // The second Quit, and the setting changed after it, must pass without an exception; one
    // thrown here would end the test.
    app.Quit();
    app.setDisplayAlerts(true);
    EXPECT_EQ(app.Workbooks().Count(), 0);
    // The reference from before Quit is still used, so the closed Workbook object has to stay
    // alive and raise an error instead of dangling.
    EXPECT_THROW(wb.Sheets(1), ExcelError);
    // EXPECT_THROW checks the type alone. The try block is there to read the error's code, and
    // FAIL leaves the test if Add returns normally.
    try {
        app.Workbooks().Add();
        FAIL() << "Add after Quit must fail";
    } catch (const ExcelError &e) {
        EXPECT_EQ(e.code(), ExcelErrorCode::ApplicationQuit);
    }
}

TEST(Application, instancesShareNothing)
{
    Application first;
    first.Workbooks().Add();
    first.Quit();
    // Created while the first instance still exists and has already quit. Neither the quit state
    // nor the book counter may carry over, so numbering starts at Book1 again.
    Application second;
    EXPECT_EQ(second.Workbooks().Add().Name(), QStringLiteral("Book1"));
}

TEST(Worksheet, copyIntoAnotherWorkbookBringsCellsShapesNamesAndFormats)
{
    Application app;
    Workbook &out = app.Workbooks().Add();
    // formBook adds its workbook after out, so the template is active at this point. The
    // ActiveWorkbook check below therefore shows that CopyAfter itself switches to the target.
    Worksheet &form = filledForm(formBook(app));

    Worksheet &copy = form.CopyAfter(out.Sheets(1));
    // Positions count from 1: a copy placed after sheet 1 is sheet 2.
    EXPECT_EQ(copy.Index(), 2);
    EXPECT_EQ(&app.ActiveWorkbook(), &out);
    EXPECT_EQ(&app.ActiveSheet(), &copy);
    expectTheFilledForm(copy);
    // The box was created as "txtName"; finding it as "TXTNAME" shows that the lookup by name
    // ignores case in the copy too.
    EXPECT_EQ(copy.Shapes(QStringLiteral("TXTNAME")).TextFrame().Characters().Text(), QStringLiteral("山田"));

    // A second copy of the same sheet gets a numbered name and its own copy of the name.
    Worksheet &again = form.CopyAfter(out.Sheets(2));
    // "Form" is already taken in out by the first copy, so the second one gets the suffix " (2)".
    EXPECT_EQ(again.Name(), QStringLiteral("Form (2)"));
    EXPECT_EQ(again.Range(QStringLiteral("Total")).Address(), QStringLiteral("$C$5"));
    // The second copy was placed after position 2, so it stands right behind "Form" and pushes
    // Sheet2 and Sheet3 back.
    EXPECT_EQ(sheetNames(out), (QStringList{"Sheet1", "Form", "Form (2)", "Sheet2", "Sheet3"}));
}

// The copy's shapes are its own, found by name and by number: writing them leaves the
// sheet copied from as it was, and the other way round.
TEST(Worksheet, aCopysShapesAreItsOwnByNameAndByNumber)
{
    Application app;
    Workbook &out = app.Workbooks().Add();
    Worksheet &form = formBook(app).Sheets(QStringLiteral("Form"));
    // Added second, so this box is number 2 and txtName number 1, in the sheet and in its copy.
    // The checks below switch between name and number on that basis.
    form.drawing().addTextBox(form.data(), QStringLiteral("txtKana"), {10, 40, 100, 20});
    form.Shapes(QStringLiteral("txtName")).TextFrame().Characters().setText(QStringLiteral("山田"));

    Worksheet &copy = form.CopyAfter(out.Sheets(1));
    copy.Shapes(QStringLiteral("txtName")).TextFrame().Characters().setText(QStringLiteral("佐藤"));
    copy.TextBoxes(2).setText(QStringLiteral("サトウ"));
    // Written by number and read by name in the next line: both ways must lead to the same box of
    // the source sheet, while the copy's box 1 keeps its own text.
    form.TextBoxes(1).setText(QStringLiteral("山田花子"));
    EXPECT_EQ(form.Shapes(QStringLiteral("txtName")).TextFrame().Characters().Text(), QStringLiteral("山田花子"));
    // Nothing was ever written to the source's second box. It must still be empty although the
    // copy's second box has a text; a null QString compares equal to an empty one.
    EXPECT_EQ(form.TextBoxes(2).Text(), QString());
    EXPECT_EQ(copy.TextBoxes(1).Text(), QStringLiteral("佐藤"));
    EXPECT_EQ(copy.Shapes(QStringLiteral("TXTKANA")).TextFrame().Characters().Text(), QStringLiteral("サトウ"));

    // A shape renamed in the copy is found under its new name there only.
    copy.Shapes(QStringLiteral("txtKana")).setName(QStringLiteral("txtFurigana"));
    EXPECT_EQ(copy.TextBoxes(QStringLiteral("txtFurigana")).Text(), QStringLiteral("サトウ"));
    EXPECT_THROW(form.Shapes(QStringLiteral("txtFurigana")), ExcelError);
    EXPECT_EQ(form.Shapes().Count(), 2);
}

// A sheet moved into another workbook is there what a copy would be, and gone from its
// own workbook, whose other sheets stay; within one workbook it only changes its place.
TEST(Worksheet, movingIntoAnotherWorkbookTakesTheSheetWhole)
{
    Application app;
    Workbook &out = app.Workbooks().Add();
    Workbook &tpl = formBook(app);
    Worksheet &form = filledForm(tpl);
    // The copy gives the template a second sheet. Without it the move below would be refused with
    // OnlySheet, as the later part of this test shows.
    form.CopyAfter(tpl.Sheets(1));
    EXPECT_EQ(sheetNames(tpl), (QStringList{"Form", "Form (2)"}));

    // A move between workbooks returns a new handle, and only that one may be used afterwards; the
    // old reference raises SheetDeleted.
    Worksheet &moved = form.MoveAfter(out.Sheets(1));
    EXPECT_EQ(sheetNames(out), (QStringList{"Sheet1", "Form", "Sheet2", "Sheet3"}));
    EXPECT_EQ(sheetNames(tpl), (QStringList{"Form (2)"}));
    EXPECT_EQ(&app.ActiveWorkbook(), &out);
    EXPECT_EQ(&app.ActiveSheet(), &moved);
    expectTheFilledForm(moved);
    EXPECT_EQ(moved.TextBoxes(1).Text(), QStringLiteral("山田"));
    try {
        form.Range(QStringLiteral("A1")).Value();
        FAIL() << "the moved sheet's old handle must raise";
    } catch (const ExcelError &e) {
        EXPECT_EQ(e.code(), ExcelErrorCode::SheetDeleted);
    }
    // What stays in the template is its own: closing it leaves the moved sheet whole.
    tpl.Close(false);
    EXPECT_EQ(moved.TextBoxes(1).Text(), QStringLiteral("山田"));
    EXPECT_EQ(moved.Range(QStringLiteral("A1")).Value().toString(), QStringLiteral("見出し"));

    // The only sheet of a workbook does not move.
    Workbook &single = formBook(app);
    try {
        single.Sheets(1).MoveAfter(out.Sheets(1));
        FAIL() << "the only sheet moved";
    } catch (const ExcelError &e) {
        EXPECT_EQ(e.code(), ExcelErrorCode::OnlySheet);
    }
    EXPECT_EQ(single.Sheets().Count(), 1);
    // Four are the three default sheets and the one moved in earlier. The refused move must leave
    // both workbooks as they were, with no half-made sheet in the target.
    EXPECT_EQ(out.Sheets().Count(), 4);

    // Within one workbook: the same handle at its new place.
    Worksheet &first = out.Sheets(QStringLiteral("Sheet1"));
    // Unlike a move to another workbook, this returns the very same object, so references held to
    // the sheet stay valid.
    EXPECT_EQ(&first.MoveAfter(out.Sheets(QStringLiteral("Sheet3"))), &first);
    EXPECT_EQ(sheetNames(out), (QStringList{"Form", "Sheet2", "Sheet3", "Sheet1"}));
    // The target position is counted among the other sheets: from Form, Sheet2, Sheet3, Sheet1,
    // putting Sheet3 behind Form gives Form, Sheet3, Sheet2, Sheet1.
    out.Sheets(QStringLiteral("Sheet3")).MoveAfter(out.Sheets(QStringLiteral("Form")));
    EXPECT_EQ(sheetNames(out), (QStringList{"Form", "Sheet3", "Sheet2", "Sheet1"}));
    // Moving a sheet after itself is allowed and keeps the order, yet it still makes the sheet
    // active, as the last check shows.
    out.Sheets(QStringLiteral("Sheet2")).MoveAfter(out.Sheets(QStringLiteral("Sheet2")));
    EXPECT_EQ(sheetNames(out), (QStringList{"Form", "Sheet3", "Sheet2", "Sheet1"}));
    EXPECT_EQ(&out.ActiveSheet(), &out.Sheets(QStringLiteral("Sheet2")));
}

// A finished sheet kept as XML until the save: the saved package is the same bytes as
// without, before and after its shapes are looked at again, and the sheet still works
// (texts read and written, shapes found by name and number, a second text box added).
TEST(Worksheet, aCompactedSheetSavesTheSameBytesAndWorksAsBefore)
{
    Application app;
    Workbook &wb = formBook(app);
    Worksheet &form = wb.Sheets(QStringLiteral("Form"));
    form.drawing().addTextBox(form.data(), QStringLiteral("txtNote"), {10, 40, 100, 20});
    // Spaces at both ends and the characters &, < and > are what XML writing loses most easily:
    // the spaces need preserving and the signs need escaping.
    const QString name = QStringLiteral("  山田 & <太郎>  ");
    // Holds a line break and the literal text _x000D_, which is how Office XML writes an escaped
    // carriage return. A literal one must not turn into a control character on the way back.
    const QString note = QStringLiteral("一行目\r\n二行目 _x000D_ ");
    form.Shapes(QStringLiteral("txtName")).TextFrame().Characters().setText(name);
    form.Shapes(QStringLiteral("txtNote")).TextFrame().Characters().setText(note);
    form.Range(QStringLiteral("A1")).setValue(QStringLiteral("見出し"));
    form.Shapes(QStringLiteral("txtNote")).Select();
    // The reference bytes are taken before the first compact. Comparing against them needs
    // toPackageBytes to give identical bytes for an unchanged workbook, so nothing that varies
    // from save to save may enter the package.
    const QByteArray saved = wb.toPackageBytes();
    // Kept as it reads back, not as it was set, because line breaks are normalized: \r\n comes
    // back as \n. Later checks compare with this text instead of note.
    const QString noteRead = form.TextBoxes(2).Text();

    form.compact();
    // The second call meets a sheet that is already compacted and has to leave it intact.
    form.compact();
    EXPECT_EQ(wb.toPackageBytes(), saved) << "saved from the kept XML";
    EXPECT_EQ(form.Shapes().Count(), 2);
    EXPECT_EQ(form.TextBoxes(1).Text(), name);
    EXPECT_EQ(form.TextBoxes(QStringLiteral("TXTNOTE")).Text(), noteRead);
    // The reads above went through the shapes of the compacted sheet. Saving after them must still
    // give the first bytes, so looking at shapes may not alter what is written.
    EXPECT_EQ(wb.toPackageBytes(), saved) << "read back and written again";

    form.compact();
    // A write straight after compact: the new text has to win over the kept XML in the next save,
    // which the reread workbook confirms.
    form.Shapes(QStringLiteral("txtName")).TextFrame().Characters().setText(QStringLiteral("佐藤"));
    form.drawing().addTextBox(form.data(), QStringLiteral("txtThird"), {10, 70, 100, 20});
    form.drawing().invalidateIndex();
    form.compact();
    // The package is read from memory; the test itself writes no file under this path.
    Workbook &reread = app.Workbooks().OpenBytes(wb.toPackageBytes(), QStringLiteral("/tmp/compacted.xlsx"));
    Worksheet &again = reread.Sheets(QStringLiteral("Form"));
    EXPECT_EQ(again.TextBoxes().Count(), 3);
    EXPECT_EQ(again.TextBoxes(1).Text(), QStringLiteral("佐藤"));
    EXPECT_EQ(again.TextBoxes(2).Text(), noteRead);
    EXPECT_EQ(again.Range(QStringLiteral("A1")).Value().toString(), QStringLiteral("見出し"));

    // A sheet without shapes has nothing to keep.
    Workbook &plain = app.Workbooks().Add();
    const QByteArray plainBytes = plain.toPackageBytes();
    plain.Sheets(1).compact();
    EXPECT_EQ(plain.toPackageBytes(), plainBytes);
}

// A form built on a 9-pt default font, copied into an output workbook of the usual 11-pt
// one, keeps its columns' widths on paper and its cells' font, saved and read back too.
TEST(Worksheet, copyIntoAWorkbookWithAnotherDefaultFontKeepsColumnsAndFont)
{
    Application app;
    Workbook &out = app.Workbooks().Add();
    Workbook &tpl = app.Workbooks().Add();
    // The format is copied, changed in name and size only, and set back, so the other properties
    // of style 0 stay as they were.
    CellFormat normal = tpl.styles().at(0);
    normal.font.name = QStringLiteral("IPAPGothic");
    normal.font.size = 9;
    tpl.styles().setNormal(normal);
    Worksheet &form = tpl.Sheets(1);
    // Column widths count digits of the workbook's default font, so the same number means another
    // width on paper in out. The copy has to convert the numbers to keep the points equal.
    form.Columns(QStringLiteral("A:AN")).setColumnWidth(3);
    form.Columns(QStringLiteral("C")).setColumnWidth(12);
    form.Range(QStringLiteral("A1")).setValue(QStringLiteral("郵便番号"));
    // With equal digit widths the comparisons below would pass without any conversion, so the test
    // stops here if the two fonts do not differ in this.
    ASSERT_NE(tpl.styles().digitTwips(), out.styles().digitTwips());

    Worksheet &copy = form.CopyAfter(out.Sheets(1));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("out.xlsx"));
    out.SaveAs(path);
    Workbook &reread = app.Workbooks().Open(path);
    // The same checks run on the copy in memory and on the one read back from the file, so a loss
    // in copying can be told from a loss in saving.
    for (Worksheet *ws : {&copy, &reread.Sheets(2)}) {
        SCOPED_TRACE(ws->Parent().Name().toStdString());
        // Column 1 has width 3, column 3 has width 12, column 40 is AN, the last one set, and
        // column 41 was never set, so the default width has to be carried over as well.
        for (int column : {1, 3, 40, 41})
            EXPECT_NEAR(layout::columnPoints(ws->data(), column), layout::columnPoints(form.data(), column), 0.001)
                << column;
        // A position sums up the columns before it, and small rounding differences add up with it,
        // hence a tolerance ten times that of a single column.
        EXPECT_NEAR(layout::columnToPoint(ws->data(), 45, 0), layout::columnToPoint(form.data(), 45, 0), 0.01);
        EXPECT_DOUBLE_EQ(ws->Range(QStringLiteral("A1")).Font().Size(), 9);
        EXPECT_EQ(ws->Range(QStringLiteral("A1")).Font().Name(), QStringLiteral("IPAPGothic"));
    }
}

TEST(Workbook, deletingSheetsLikeAPatternKeepsTheOthersInOrder)
{
    Application app;
    Workbook &out = app.Workbooks().Add();
    Workbook &tpl = formBook(app);
    tpl.Sheets(1).CopyAfter(out.Sheets(1));
    tpl.Sheets(1).CopyAfter(out.Sheets(2));
    // By now out holds Sheet1, Form, Form (2), Sheet2, Sheet3. The pattern takes three of them,
    // and the return value is the number deleted.
    EXPECT_EQ(out.deleteSheetsLike(QStringLiteral("Sheet*")), 3);
    EXPECT_EQ(sheetNames(out), (QStringList{"Form", "Form (2)"}));

    Workbook &blank = app.Workbooks().Add();
    // The pattern matches all three sheets, and a workbook must keep at least one. The call has to
    // find this out before it deletes the first.
    EXPECT_THROW(blank.deleteSheetsLike(QStringLiteral("Sheet*")), ExcelError);
    EXPECT_EQ(blank.Sheets().Count(), 3) << "a refused delete removes nothing";
}

TEST(Workbook, selectingSheetsReplacesOrExtendsTheSelection)
{
    Application app;
    Workbook &wb = app.Workbooks().Add();
    wb.Sheets(1).Select();
    // The argument false adds to the selection; without it Select starts a new one, as the call on
    // sheet 2 further down does. The sheet selected last becomes the active one.
    wb.Sheets(3).Select(false);
    std::vector<Worksheet *> selected = wb.SelectedSheets();
    // An assert, because the next two lines index into the vector and may not run on a shorter
    // one.
    ASSERT_EQ(selected.size(), 2u);
    EXPECT_EQ(selected[0], &wb.Sheets(1));
    EXPECT_EQ(selected[1], &wb.Sheets(3));
    EXPECT_EQ(&wb.ActiveSheet(), &wb.Sheets(3));
    wb.Sheets(2).Select();
    EXPECT_EQ(wb.SelectedSheets(), std::vector<Worksheet *>{&wb.Sheets(2)});

    // The selection travels through a save.
    wb.Sheets(1).Select(false);
    Workbook &again = app.Workbooks().OpenBytes(wb.toPackageBytes(), QStringLiteral("/tmp/selected.xlsx"));
    EXPECT_EQ(again.SelectedSheets().size(), 2u);
    EXPECT_EQ(again.ActiveSheet().Name(), QStringLiteral("Sheet1"));
}

TEST(Workbook, iteratingSheetsSurvivesDeletingThem)
{
    Application app;
    Workbook &wb = app.Workbooks().Add();
    int deleted = 0;
    for (Worksheet *ws : wb.Worksheets())
        if (ws->Name() != QLatin1String("Sheet2")) {
            // Deleting Sheet1 moves Sheet2 to the first place. A loop counting along the shrinking
            // list would then skip a sheet, so two deletions prove that the iteration is not
            // disturbed.
            ws->Delete();
            ++deleted;
        }
    EXPECT_EQ(deleted, 2);
    EXPECT_EQ(sheetNames(wb), QStringList{"Sheet2"});
}

TEST(Range, valuesFollowTheAutomationRules)
{
    Application app;
    Worksheet &ws = app.Workbooks().Add().Sheets(1);
    // A leading apostrophe marks the entry as text and is not part of the value: '0012 reads back
    // as 0012, zeros included.
    ws.Range(QStringLiteral("A1")).setValue(QStringLiteral("'0012"));
    // Text that looks like a number is stored as one: "1,234" becomes 1234.0, with the comma taken
    // as a thousands separator.
    ws.Range(QStringLiteral("A2")).setValue(QStringLiteral("1,234"));
    // The text format has to be set before the value, since it decides how the entry is read:
    // under "@" the digits 0012 stay a text.
    ws.Range(QStringLiteral("A3")).setNumberFormat(QStringLiteral("@"));
    ws.Range(QStringLiteral("A3")).setValue(QStringLiteral("0012"));
    // Setting a date also gives the cell a date format, checked below as yyyy/m/d.
    ws.Range(QStringLiteral("A4")).setValue(QDate(2024, 5, 1));
    // The integer counts ten-thousandths: 123456789 stands for 12345.6789. The check reads the
    // stored number text, so all four decimals have to be kept exactly.
    ws.Range(QStringLiteral("A5")).setValue(CellValue::money(123456789));
    // One value fills every cell of the area; C2, which is Cells(2, 3), stands for the rest in the
    // checks.
    ws.Range(QStringLiteral("B1:C2")).setValue(7);
    EXPECT_EQ(ws.Range(QStringLiteral("A1")).Value(), QVariant(QStringLiteral("0012")));
    EXPECT_EQ(ws.Range(QStringLiteral("A2")).Value(), QVariant(1234.0));
    EXPECT_EQ(ws.Range(QStringLiteral("A3")).Value(), QVariant(QStringLiteral("0012")));
    EXPECT_EQ(ws.Range(QStringLiteral("A4")).Value(), QVariant(QDate(2024, 5, 1)));
    EXPECT_EQ(ws.Range(QStringLiteral("A4")).NumberFormat(), QStringLiteral("yyyy/m/d"));
    EXPECT_EQ(ws.data().findCell(5, 1)->value.numberText(), QStringLiteral("12345.6789"));
    EXPECT_EQ(ws.Cells(2, 3).Value(), QVariant(7.0));
    ws.Range(QStringLiteral("B1:C2")).ClearContents();
    // An empty cell reads as an invalid QVariant, not as 0 or an empty text.
    EXPECT_FALSE(ws.Cells(2, 3).Value().isValid());
}

TEST(Range, endUpFindsTheLastFilledCellOfAColumn)
{
    Application app;
    Worksheet &ws = app.Workbooks().Add().Sheets(1);
    for (int r = 9; r <= 12; ++r)
        ws.Cells(r, 4).setValue(r);
    // Only D9 to D12 are filled. From an empty cell below, End stops at the first filled one, row
    // 12; from inside the block it stops at the block's edge, row 9.
    EXPECT_EQ(ws.Range(QStringLiteral("D1511")).End(xlUp).Row(), 12);
    EXPECT_EQ(ws.Range(QStringLiteral("D12")).End(xlUp).Row(), 9);
    // Nothing is filled above D9, so the search runs on to the sheet's edge, row 1.
    EXPECT_EQ(ws.Range(QStringLiteral("D9")).End(xlUp).Row(), 1);
    EXPECT_EQ(ws.Range(QStringLiteral("D9")).End(xlDown).Row(), 12);
    EXPECT_EQ(ws.Range(QStringLiteral("A9")).End(xlToRight).Column(), 4);
}

TEST(Range, insideBordersAreRemovedFromBothSides)
{
    Application app;
    Worksheet &ws = app.Workbooks().Add().Sheets(1);
    Range box = ws.Range(QStringLiteral("B34:F38"));
    box.Borders().setLineStyle(xlContinuous);
    // An inner line lies between two cells, and each of them holds its own side of it. Both sides
    // must be cleared, or the line would remain through the neighbour; C35 is checked left and
    // right for that reason.
    box.Borders(xlInsideVertical).setLineStyle(xlNone);
    box.Borders(xlInsideHorizontal).setLineStyle(xlNone);
    box.Interior().setColorIndex(24);
    EXPECT_EQ(ws.Range(QStringLiteral("C35")).format().left.style, LineStyle::None);
    EXPECT_EQ(ws.Range(QStringLiteral("C35")).format().right.style, LineStyle::None);
    // B35 lies on the left edge and F38 on the bottom edge of the box, so their outer lines must
    // outlast the removal of the inner ones.
    EXPECT_EQ(ws.Range(QStringLiteral("B35")).format().left.style, LineStyle::Continuous);
    EXPECT_EQ(ws.Range(QStringLiteral("F38")).format().bottom.style, LineStyle::Continuous);
    EXPECT_EQ(ws.Range(QStringLiteral("D36")).Interior().ColorIndex(), 24);
    // Excel's color palette has 56 entries, so 57 is the first index past its end.
    EXPECT_THROW(box.Interior().setColorIndex(57), ExcelError);
}

// A record set held in memory, with a cursor that starts on the first row. Callers ask eof()
// before field(), because field() indexes without a check; each row needs three values to match
// fieldCount().
struct RecordRows : RowSource
{
    std::vector<std::vector<QVariant>> rows;
    size_t at = 0;
    bool eof() const override { return at >= rows.size(); }
    void moveNext() override { ++at; }
    int fieldCount() const override { return 3; }
    QVariant field(int i) const override { return rows[at][size_t(i)]; }
};

TEST(Range, copyFromRecordsetPastesTypedValuesAndKeepsFormats)
{
    Application app;
    Worksheet &ws = app.Workbooks().Add().Sheets(1);
    ws.Range(QStringLiteral("B2:B3")).setNumberFormat(QStringLiteral("#,##0円"));
    // Leaves a value in the cell that the second record's NULL will land on, so the test can tell
    // emptying a cell from skipping it.
    ws.Range(QStringLiteral("C3")).setValue(QStringLiteral("old"));
    RecordRows rs;
    // Pasted from A2, the records fill rows 2 and 3. The last field of the second one is an
    // invalid QVariant, which stands for NULL and ends up in C3.
    rs.rows = {{QStringLiteral("012"), 1500, QStringLiteral("a")}, {QStringLiteral("x"), 2.5, QVariant()}};
    EXPECT_EQ(ws.Range(QStringLiteral("A2")).CopyFromRecordset(rs), 2);
    // The paste reads the source to its end and leaves the cursor there, so the same source gives
    // no more rows afterwards.
    EXPECT_TRUE(rs.eof());
    EXPECT_EQ(ws.Cells(2, 1).Value(), QVariant(QStringLiteral("012"))) << "texts are not read as numbers";
    EXPECT_EQ(ws.Cells(2, 2).Value(), QVariant(1500.0));
    EXPECT_EQ(ws.Cells(3, 2).NumberFormat(), QStringLiteral("#,##0円"));
    EXPECT_FALSE(ws.Cells(3, 3).Value().isValid()) << "NULL empties the cell";
}

TEST(Shape, textRenameVisibilityAndOutline)
{
    Application app;
    Workbook &wb = formBook(app);
    Worksheet &ws = wb.Sheets(1);
    Shape box = ws.Shapes(QStringLiteral("txtName"));
    // The size is set before the text on purpose: replacing the text must not reset the font.
    box.TextFrame().Characters().Font().setSize(7);
    box.TextFrame().Characters().setText(QStringLiteral("一行目\r\n二行目"));
    EXPECT_EQ(box.TextFrame().Characters().Text(), QStringLiteral("一行目\n二行目"));
    EXPECT_DOUBLE_EQ(box.TextFrame().Characters().Font().Size(), 7) << "the box keeps its font size";

    box.Line().setVisible(true);
    EXPECT_TRUE(box.Line().Visible());
    box.Line().setVisible(false);
    box.Fill().setVisible(false);
    EXPECT_FALSE(box.Line().Visible());
    EXPECT_FALSE(box.Fill().Visible());
    box.setVisible(false);
    // A hidden shape is still found by its name.
    EXPECT_FALSE(ws.Shapes(QStringLiteral("txtName")).Visible());

    // The box is still hidden here, and selecting it works all the same.
    box.Select();
    app.Windows(wb.Name()).Activate();
    // Selection() belongs to the active workbook and yields the selected shape, so this renames
    // the box from txtName to txtName_.
    app.Selection().setName(app.Selection().Name() + QStringLiteral("_"));
    EXPECT_EQ(ws.Shapes(QStringLiteral("txtName_")).Name(), QStringLiteral("txtName_"));

    // The handle was fetched under the old name and keeps working after the rename. Moving the box
    // must leave its width at 100.
    box.setTop(120);
    box.setLeft(50);
    EXPECT_NEAR(box.Top(), 120, 0.01);
    EXPECT_NEAR(box.Left(), 50, 0.01);
    EXPECT_NEAR(box.Width(), 100, 0.01);
}

// Every named error of the object model, one row each.
struct ErrorCase
{
    // Becomes part of the test's name, so it has to be unique and made of letters, digits and
    // underscores only, as Google Test demands.
    const char *name;
    ExcelErrorCode code;
    // Gets a fresh out with three default sheets and a fresh tpl from formBook, and must end in
    // the expected error.
    std::function<void(Application &, Workbook &out, Workbook &tpl)> action;
};

class ObjectModelErrors : public ::testing::TestWithParam<ErrorCase>
{
};

TEST_P(ObjectModelErrors, raiseTheirCode)
{
    const ErrorCase &c = GetParam();
    Application app;
    // Switched off before any action runs, as some of them delete sheets or close workbooks.
    app.setDisplayAlerts(false);
    Workbook &out = app.Workbooks().Add();
    Workbook &tpl = formBook(app);
    try {
        c.action(app, out, tpl);
        FAIL() << "no error";
    } catch (const ExcelError &e) {
        // The code is compared and the message only printed, so rewording a message breaks no
        // case. An exception of another type is not caught here, and Google Test reports it as a
        // failure.
        EXPECT_EQ(e.code(), c.code) << e.what();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ObjectModelErrors,
    ::testing::Values(ErrorCase{"missingShape", ExcelErrorCode::ShapeNotFound,
                                [](Application &, Workbook &, Workbook &tpl) {
                                    // Names a box that formBook does not create.
                                    tpl.Sheets(1).Shapes(QStringLiteral("txtNone"));
                                }},
                      ErrorCase{"oldNameAfterRename", ExcelErrorCode::ShapeNotFound,
                                [](Application &, Workbook &, Workbook &tpl) {
                                    tpl.Sheets(1).Shapes(QStringLiteral("txtName")).setName(QStringLiteral("txtName_"));
                                    tpl.Sheets(1).Shapes(QStringLiteral("txtName"));
                                }},
                      ErrorCase{"sheetNameOf32Characters", ExcelErrorCode::SheetNameTooLong,
                                [](Application &, Workbook &out, Workbook &) {
                                    // Excel allows 31 characters in a sheet name, so 32 is the
                                    // shortest length that must fail.
                                    out.Sheets(1).setName(QString(32, QLatin1Char('x')));
                                }},
                      ErrorCase{"sheetNameWithColon", ExcelErrorCode::SheetNameInvalid,
                                [](Application &, Workbook &out, Workbook &) {
                                    out.Sheets(1).setName(QStringLiteral("a:b"));
                                }},
                      ErrorCase{"sheetNameWithBackslash", ExcelErrorCode::SheetNameInvalid,
                                [](Application &, Workbook &out, Workbook &) {
                                    out.Sheets(1).setName(QStringLiteral("a\\b"));
                                }},
                      ErrorCase{"sheetNameWithSlash", ExcelErrorCode::SheetNameInvalid,
                                [](Application &, Workbook &out, Workbook &) {
                                    out.Sheets(1).setName(QStringLiteral("a/b"));
                                }},
                      ErrorCase{"sheetNameWithQuestionMark", ExcelErrorCode::SheetNameInvalid,
                                [](Application &, Workbook &out, Workbook &) {
                                    out.Sheets(1).setName(QStringLiteral("a?"));
                                }},
                      ErrorCase{"sheetNameWithStar", ExcelErrorCode::SheetNameInvalid,
                                [](Application &, Workbook &out, Workbook &) {
                                    out.Sheets(1).setName(QStringLiteral("a*"));
                                }},
                      ErrorCase{"sheetNameWithBrackets", ExcelErrorCode::SheetNameInvalid,
                                [](Application &, Workbook &out, Workbook &) {
                                    out.Sheets(1).setName(QStringLiteral("[a]"));
                                }},
                      ErrorCase{"emptySheetName", ExcelErrorCode::SheetNameEmpty,
                                [](Application &, Workbook &out, Workbook &) { out.Sheets(1).setName(QString()); }},
                      ErrorCase{"duplicateSheetNameIgnoringCase", ExcelErrorCode::SheetNameDuplicate,
                                [](Application &, Workbook &out, Workbook &) {
                                    // Sheet 2 of the same workbook is called "Sheet2"; names
                                    // differing only in case count as equal.
                                    out.Sheets(1).setName(QStringLiteral("SHEET2"));
                                }},
                      ErrorCase{
                          "copyAfterPositionBeyondCount", ExcelErrorCode::IndexOutOfRange,
                          [](Application &, Workbook &out, Workbook &tpl) { tpl.Sheets(1).CopyAfter(out.Sheets(4)); }},
                      ErrorCase{"deleteTheOnlySheet", ExcelErrorCode::OnlySheet,
                                [](Application &, Workbook &, Workbook &tpl) { tpl.Sheets(1).Delete(); }},
                      ErrorCase{"missingSheet", ExcelErrorCode::SheetNotFound,
                                [](Application &, Workbook &out, Workbook &) { out.Sheets(QStringLiteral("表紙")); }},
                      ErrorCase{"missingWorkbook", ExcelErrorCode::WorkbookNotFound,
                                [](Application &app, Workbook &, Workbook &) {
                                    // Only Book1 and Book2 exist in this Application.
                                    app.Windows(QStringLiteral("Book9")).Activate();
                                }},
                      ErrorCase{"missingDefinedName", ExcelErrorCode::NameNotFound,
                                [](Application &, Workbook &out, Workbook &) {
                                    // "Total" is defined in tpl alone: names belong to their
                                    // workbook and are not found from another one.
                                    out.Sheets(1).Range(QStringLiteral("Total"));
                                }},
                      ErrorCase{"writingAProtectedSheet", ExcelErrorCode::SheetProtected,
                                [](Application &, Workbook &out, Workbook &) {
                                    out.Sheets(1).Protect(QStringLiteral("pw"));
                                    out.Sheets(1).Range(QStringLiteral("A1")).setValue(1);
                                }},
                      ErrorCase{"unprotectWithWrongPassword", ExcelErrorCode::WrongPassword,
                                [](Application &, Workbook &out, Workbook &) {
                                    out.Sheets(1).Protect(QStringLiteral("pw"));
                                    out.Sheets(1).Unprotect(QStringLiteral("other"));
                                }},
                      ErrorCase{"usingADeletedSheet", ExcelErrorCode::SheetDeleted,
                                [](Application &, Workbook &out, Workbook &) {
                                    Worksheet &ws = out.Sheets(1);
                                    // The reference is used again after the delete, so the sheet
                                    // object has to outlive it in order to raise SheetDeleted.
                                    ws.Delete();
                                    ws.Range(QStringLiteral("A1"));
                                }},
                      ErrorCase{"usingASheetOfAClosedWorkbook", ExcelErrorCode::WorkbookClosed,
                                [](Application &, Workbook &, Workbook &tpl) {
                                    Worksheet &ws = tpl.Sheets(1);
                                    // The sheet was not deleted itself, so using it must report
                                    // the closed workbook and not SheetDeleted.
                                    tpl.Close(false);
                                    ws.Shapes(QStringLiteral("txtName"));
                                }},
                      ErrorCase{"textOfASelectedCell", ExcelErrorCode::WrongSelection,
                                [](Application &app, Workbook &out, Workbook &) {
                                    // formBook ran last and left tpl active, so out is activated
                                    // first to make ActiveSheet() a sheet of out.
                                    out.Activate();
                                    app.ActiveSheet().Cells(1, 1).Select();
                                    // The selection is a cell here, and setting text through
                                    // Characters() needs a selected shape.
                                    app.Selection().Characters().setText(QStringLiteral("x"));
                                }},
                      ErrorCase{"saveOfANeverSavedWorkbook", ExcelErrorCode::NotSavedYet,
                                [](Application &, Workbook &out, Workbook &) { out.Close(true); }},
                      ErrorCase{"openMissingFile", ExcelErrorCode::FileNotFound,
                                [](Application &app, Workbook &, Workbook &) {
                                    app.Workbooks().Open(QStringLiteral("/nonexistent/a.xlsx"));
                                }}),
    [](const auto &param) { return std::string(param.param.name); });

// The engine's messages go to the log: a sheet name, often an insured's name,
// shows there only by its length.
TEST(ExcelErrorText, namesNoSheetSoTheLogNeverHoldsACustomersName)
{
    Application app;
    app.setDisplayAlerts(false);
    Workbook &book = app.Workbooks().Add();
    book.Sheets(1).setName(QStringLiteral("1_山田太郎"));
    // Four ways to fail with a name in hand: an apostrophe at the end, a name already used by
    // sheet 1, a lookup of a sheet that does not exist, and 4 + 40 = 44 characters, over the limit
    // of 31.
    const std::function<void()> failing[] = {
        [&] { book.Sheets(2).setName(QStringLiteral("山田太郎'")); },
        [&] { book.Sheets(2).setName(QStringLiteral("1_山田太郎")); },
        [&] { book.Sheets(QStringLiteral("2_山田花子")); },
        [&] { book.Sheets(2).setName(QStringLiteral("山田太郎") + QString(40, u'x')); },
    };
    for (const auto &fail : failing) {
        try {
            fail();
            // Does not leave the test, unlike FAIL, so the remaining actions still run.
            ADD_FAILURE() << "no error";
        } catch (const ExcelError &e) {
            // All four names share these two characters, so one search covers every case. The full
            // name stays available to the program through context(), which therefore must not be
            // written to the log.
            EXPECT_FALSE(QString::fromUtf8(e.what()).contains(QStringLiteral("山田"))) << e.what();
            EXPECT_TRUE(e.context().contains(QStringLiteral("山田")));
        }
    }
}

} // namespace
