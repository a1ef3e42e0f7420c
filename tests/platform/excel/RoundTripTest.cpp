/*
 * Builds workbooks through the object model, writes them as packages and opens them again,
 * comparing either single properties or whole packages byte for byte. The byte comparisons rest on
 * the writer being deterministic, which one test checks at the level of the zip headers. Several
 * tests open the same file repeatedly, because later openings may be served from a kept or
 * parsed-ahead reading. Such an opening must equal a true reading and must not see what an earlier
 * opening wrote. The remaining tests cover replacing a file, damaged input and the splitting of
 * header and footer text.
 */
#include "platform/excel/Application.h"
#include "platform/excel/Drawing.h"
#include "platform/excel/ExcelError.h"
#include "platform/excel/ParsedAhead.h"
#include "platform/excel/Workbook.h"
#include "platform/excel/Worksheet.h"
#include "platform/excel/WorksheetPart.h"
#include "platform/excel/ZipArchive.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <tuple>

using namespace platform::excel;

namespace {

// A 1×1 transparent PNG.
QByteArray tinyPng()
{
    return QByteArray::fromBase64(
        "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mNkYPhfDwAChwGA60e6kgAAAABJRU5ErkJggg==");
}

// The first block writes the file and destroys its Application, so the second half can take its
// values only from the file on disk. A property added to the model needs a line in both halves.
TEST(RoundTrip, everyModelledPropertySurvivesWriteAndRead)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("round.xlsx"));
    {
        Application app;
        app.setDisplayAlerts(false);
        Workbook &wb = app.Workbooks().Add();
        Worksheet &ws = wb.Sheets(1);
        ws.setName(QStringLiteral("申込書"));
        // The leading space belongs to the value, so trimming text on either side of the trip
        // fails the check.
        ws.Range(QStringLiteral("A1")).setValue(QStringLiteral(" 先頭に空白"));
        // Money counts ten-thousandths: -50000 / 10000 = -5, and it comes back as the plain number
        // -5.0.
        ws.Range(QStringLiteral("A2")).setValue(CellValue::money(-50000));
        ws.Range(QStringLiteral("A3")).setValue(true);
        ws.Range(QStringLiteral("A4")).setValue(QDate(2019, 5, 1));
        ws.Range(QStringLiteral("A5")).setValue(QStringLiteral("一行\n二行"));
        ws.Range(QStringLiteral("B1")).setNumberFormat(QStringLiteral("#,##0万円"));
        // The value goes in after the number format, and the format is checked later, so writing a
        // value must not reset it.
        ws.Range(QStringLiteral("B1")).setValue(12345);
        ws.Range(QStringLiteral("B1")).Font().setName(QStringLiteral("IPAGothic"));
        ws.Range(QStringLiteral("B1")).Font().setSize(14);
        ws.Range(QStringLiteral("B1")).setHorizontalAlignment(xlRight);
        ws.Range(QStringLiteral("C3:D4")).Merge();
        ws.Range(QStringLiteral("C3:D4")).Borders().setLineStyle(xlContinuous);
        ws.Range(QStringLiteral("C3:D4")).Borders().setWeight(xlMedium);
        ws.Range(QStringLiteral("C3")).Interior().setColorIndex(6);
        // The reading half also checks row 22, so a hidden span that runs one row too far is
        // caught.
        ws.Rows(QStringLiteral("20:21")).EntireRow().setHidden(true);
        ws.Rows(QStringLiteral("2")).setRowHeight(24.75);
        ws.Columns(QStringLiteral("C:D")).setColumnWidth(3.5);
        // The four numbers are row 2, column 5 for both corners, which reads back as the single
        // cell $E$2.
        wb.addName(QStringLiteral("SakuseiDate"), ws, {2, 5, 2, 5});
        PageSetup ps = ws.PageSetup();
        ps.setOrientation(xlLandscape);
        ps.setPaperSize(xlPaperB4);
        ps.setLeftMargin(36);
        // Zero pages tall is a setting of its own and must come back as 0, not as a missing value
        // replaced by a default.
        ps.setFitToPages(1, 0);
        ps.setPrintArea(QStringLiteral("A1:N12"));
        // The doubled ampersand stands for one literal ampersand. A reader that looked only for an
        // ampersand followed by C would take the end of this text for the start of the centre
        // section.
        ps.setRightFooter(QStringLiteral("&\"Arial,標準\"&8MKT3001/Ver3.00.00 L&&C"));
        ps.setCenterHeader(QStringLiteral("見積"));
        Drawing &d = ws.drawing();
        d.addTextBox(ws.data(), QStringLiteral("txtName"), {30, 40, 120, 18});
        d.addPicture(ws.data(), QStringLiteral("picCredit1"), {200, 40, 20, 20}, {tinyPng(), QStringLiteral("png")});
        ws.Shapes(QStringLiteral("txtName")).TextFrame().Characters().setText(QStringLiteral("ゾヴ 太郎"));
        ws.Shapes(QStringLiteral("txtName")).TextFrame().Characters().Font().setSize(7);
        ws.Shapes(QStringLiteral("picCredit1")).setVisible(false);
        // Makes the second sheet the active one, so the reader cannot pass by simply activating
        // the first.
        wb.Sheets(2).Select();
        ws.Protect(QStringLiteral("vorldex"));
        wb.SaveAs(path);
        EXPECT_EQ(wb.Name(), QStringLiteral("round.xlsx"));
    }

    Application app;
    Workbook &wb = app.Workbooks().Open(path);
    EXPECT_EQ(wb.Name(), QStringLiteral("round.xlsx"));
    EXPECT_EQ(&wb.ActiveSheet(), &wb.Sheets(2));
    Worksheet &ws = wb.Sheets(QStringLiteral("申込書"));
    EXPECT_EQ(ws.Range(QStringLiteral("A1")).Value(), QVariant(QStringLiteral(" 先頭に空白")));
    EXPECT_EQ(ws.Range(QStringLiteral("A2")).Value(), QVariant(-5.0));
    EXPECT_EQ(ws.Range(QStringLiteral("A3")).Value(), QVariant(true));
    EXPECT_EQ(ws.Range(QStringLiteral("A4")).Value(), QVariant(QDate(2019, 5, 1)));
    EXPECT_EQ(ws.Range(QStringLiteral("A5")).Value(), QVariant(QStringLiteral("一行\n二行")));
    EXPECT_EQ(ws.Range(QStringLiteral("B1")).NumberFormat(), QStringLiteral("#,##0万円"));
    EXPECT_EQ(ws.Range(QStringLiteral("B1")).Font().Name(), QStringLiteral("IPAGothic"));
    EXPECT_DOUBLE_EQ(ws.Range(QStringLiteral("B1")).Font().Size(), 14);
    EXPECT_EQ(ws.Range(QStringLiteral("B1")).format().horizontal, HAlign::Right);
    // D4 is the far corner of C3:D4, so the whole merged area must be restored and not just its
    // top-left cell.
    EXPECT_TRUE(ws.Range(QStringLiteral("D4")).MergeCells());
    EXPECT_EQ(ws.Range(QStringLiteral("C3")).format().top.weight, BorderWeight::Medium);
    EXPECT_EQ(ws.Range(QStringLiteral("C3")).Interior().ColorIndex(), 6);
    EXPECT_TRUE(ws.Rows(QStringLiteral("20:21")).Hidden());
    EXPECT_FALSE(ws.Rows(QStringLiteral("22")).Hidden());
    EXPECT_DOUBLE_EQ(ws.Rows(QStringLiteral("2")).RowHeight(), 24.75);
    EXPECT_DOUBLE_EQ(ws.Columns(QStringLiteral("D")).ColumnWidth(), 3.5);
    EXPECT_EQ(ws.Range(QStringLiteral("SakuseiDate")).Address(), QStringLiteral("$E$2"));
    PageSetup ps = ws.PageSetup();
    EXPECT_EQ(ps.Orientation(), xlLandscape);
    EXPECT_EQ(ps.PaperSize(), int(xlPaperB4));
    EXPECT_DOUBLE_EQ(ps.LeftMargin(), 36);
    EXPECT_TRUE(ps.FitToPage());
    EXPECT_EQ(ps.FitToPagesTall(), 0);
    // The area was given as A1:N12 and reads back in absolute form.
    EXPECT_EQ(ps.PrintArea(), QStringLiteral("$A$1:$N$12"));
    EXPECT_EQ(ps.RightFooter(), QStringLiteral("&\"Arial,標準\"&8MKT3001/Ver3.00.00 L&&C"));
    EXPECT_EQ(ps.CenterHeader(), QStringLiteral("見積"));
    // The shape was added as txtName; the lower-case spelling here checks that shapes are found
    // regardless of case.
    EXPECT_EQ(ws.Shapes(QStringLiteral("txtname")).TextFrame().Characters().Text(), QStringLiteral("ゾヴ 太郎"));
    EXPECT_DOUBLE_EQ(ws.Shapes(QStringLiteral("txtName")).TextFrame().Characters().Font().Size(), 7);
    EXPECT_FALSE(ws.Shapes(QStringLiteral("picCredit1")).Visible());
    EXPECT_EQ(ws.Shapes(QStringLiteral("picCredit1")).Type(), ShapeType::Picture);
    // The second number of the box is its top, 40. The tolerance leaves room for rounding when the
    // position is stored in the file.
    EXPECT_NEAR(ws.Shapes(QStringLiteral("txtName")).Top(), 40, 0.01);
    EXPECT_TRUE(ws.ProtectContents());
    // Compares the stored hash with one computed afresh from the password, then lets Unprotect
    // check the same password through the public call.
    EXPECT_EQ(ws.data().protection.passwordHash, sheetProtectionHash(QStringLiteral("vorldex")));
    EXPECT_NO_THROW(ws.Unprotect(QStringLiteral("vorldex")));

    // Saving the read workbook again keeps the picture's bytes.
    const QByteArray again = wb.toPackageBytes();
    const ZipArchive zip = ZipArchive::fromBytes(again);
    // Compares bytes, so a picture that is decoded and encoded again on the way fails even if it
    // looks the same.
    EXPECT_EQ(zip.entry(QStringLiteral("xl/media/image1.png")), tinyPng());
}

// A template opens as an unsaved copy with a number after its base name and no path, so the copy
// is not tied to the template's file.
TEST(RoundTrip, templatesOpenAsNewNumberedWorkbooks)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("取扱者報告書.xltx"));
    {
        Application app;
        Workbook &wb = app.Workbooks().Add();
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The file is closed, and its buffer written out, when f is destroyed at the end of this
        // block. The openings below depend on that.
        f.write(wb.toPackageBytes(true));
    }
    Application app;
    // The writers name the template the old way: ".xlt" finds the ".xltx".
    Workbook &a = app.Workbooks().Open(dir.filePath(QStringLiteral("取扱者報告書.xlt")));
    Workbook &b = app.Workbooks().Open(path);
    // Both spellings lead to the same template and share one count, so the second opening gets 2
    // and not another 1.
    EXPECT_EQ(a.Name(), QStringLiteral("取扱者報告書1"));
    EXPECT_EQ(b.Name(), QStringLiteral("取扱者報告書2"));
    EXPECT_TRUE(a.Path().isEmpty());
    EXPECT_FALSE(a.Saved());
}

// A template with something of every kind the package carries: two sheets, formats, a
// merge, workbook and sheet names, shapes with a picture, page setup and protection.
QByteArray richTemplate(const QString &title)
{
    // Only the title in A1 differs between calls, so a test can tell from that cell which version
    // of the file it is reading.
    Application app;
    Workbook &wb = app.Workbooks().Add();
    Worksheet &ws = wb.Sheets(1);
    ws.setName(QStringLiteral("保険会社提出用"));
    ws.Range(QStringLiteral("A1")).setValue(title);
    ws.Range(QStringLiteral("B2")).setNumberFormat(QStringLiteral("#,##0円"));
    ws.Range(QStringLiteral("B2")).Font().setSize(14);
    ws.Range(QStringLiteral("C3:D4")).Merge();
    ws.Range(QStringLiteral("C3")).Interior().setColorIndex(6);
    ws.Columns(QStringLiteral("C:D")).setColumnWidth(3.5);
    wb.addName(QStringLiteral("Kingaku"), ws, {2, 2, 2, 2});
    ws.PageSetup().setPrintArea(QStringLiteral("A1:H20"));
    ws.drawing().addTextBox(ws.data(), QStringLiteral("txtName"), {30, 40, 120, 18});
    ws.drawing().addPicture(ws.data(), QStringLiteral("picMark"), {200, 40, 20, 20},
                            {tinyPng(), QStringLiteral("png")});
    ws.Shapes(QStringLiteral("txtName")).TextFrame().Characters().setText(QStringLiteral("見本"));
    Workbook &other = app.Workbooks().Add();
    // The copy lands directly after the first sheet, so Sheets(2) below means the copied sheet.
    // The reference wb stays in use after the second workbook is added.
    other.Sheets(1).CopyAfter(wb.Sheets(1));
    wb.Sheets(2).setName(QStringLiteral("被保険者控"));
    // The last argument ties this name to the second sheet, while Kingaku above belongs to the
    // workbook. Both kinds have to survive a copied opening.
    wb.addName(QStringLiteral("Hikae"), wb.Sheets(2), {1, 1, 1, 1}, &wb.Sheets(2));
    wb.Sheets(2).Protect(QStringLiteral("vorldex"));
    // Fixes which sheet is selected in the written package, whatever the copying above left
    // active.
    wb.Sheets(1).Select();
    return wb.toPackageBytes();
}

// What a writer does with each opening of its template.
void fill(Workbook &wb, const QString &who)
{
    // Changes a formatted cell, an empty cell, a shape's text and a shape's visibility. If a kept
    // reading shared any of these with the opened workbook, the next opening would show it.
    Worksheet &ws = wb.Sheets(1);
    ws.Range(QStringLiteral("B2")).setValue(12000);
    ws.Range(QStringLiteral("E5")).setValue(who);
    ws.Shapes(QStringLiteral("txtName")).TextFrame().Characters().setText(who);
    ws.Shapes(QStringLiteral("picMark")).setVisible(false);
}

TEST(RoundTrip, aFileOpenedAgainIsWhatReadingItAgainGives)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("一括申込書.xlsx"));
    // The file object is destroyed when the lambda returns, so the bytes are on disk before the
    // next opening. A failed assertion in here leaves only the lambda, not the test.
    auto write = [&](const QByteArray &bytes) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    };
    write(richTemplate(QStringLiteral("申込書")));
    // Each opening read by an application of its own: the reference.
    auto fresh = [&](const QString &who) {
        // A local Application has no earlier openings of its own to copy from, so its result can
        // serve as the reference.
        Application app;
        Workbook &wb = app.Workbooks().Open(path);
        fill(wb, who);
        return wb.toPackageBytes();
    };

    // The package of an opening nobody has written to. Every later opening must match it before
    // being filled.
    const QByteArray unfilled = [&] {
        Application other;
        return other.Workbooks().Open(path).toPackageBytes();
    }();

    Application app;
    QStringList names;
    // The first two openings read the file; the later ones copy the second reading,
    // which what the earlier openings wrote into their workbooks must not reach.
    for (const QString &who :
         {QStringLiteral("一"), QStringLiteral("二"), QStringLiteral("三"), QStringLiteral("四")}) {
        Workbook &wb = app.Workbooks().Open(path);
        names << wb.Name();
        EXPECT_TRUE(wb.Saved());
        EXPECT_EQ(wb.FullName(), QFileInfo(path).absoluteFilePath());
        // Taken before the fill, because this is where a leak from an earlier opening would show.
        const QByteArray before = wb.toPackageBytes();
        fill(wb, who);
        EXPECT_EQ(wb.toPackageBytes(), fresh(who)) << who.toStdString();
        // Closing is needed for the loop to test anything: opening a path that is still open
        // returns the same workbook. The false drops the changes, so the file stays as written.
        wb.Close(false);
        EXPECT_EQ(before, unfilled) << who.toStdString();
    }
    // An ordinary workbook keeps its file's name each time; only templates are numbered.
    EXPECT_EQ(names, QStringList(4, QStringLiteral("一括申込書.xlsx")));

    // A file open already is only activated, as before; one rewritten is read anew.
    Workbook &open = app.Workbooks().Open(path);
    EXPECT_EQ(&app.Workbooks().Open(path), &open);
    open.Close(false);
    write(richTemplate(QStringLiteral("改訂")));
    // Repeated so that the new title must hold for later openings too, not just for the first one
    // after the rewrite.
    for (int i = 0; i < 3; ++i) {
        Workbook &wb = app.Workbooks().Open(path);
        EXPECT_EQ(wb.Sheets(1).Range(QStringLiteral("A1")).Value(), QVariant(QStringLiteral("改訂")));
        EXPECT_EQ(wb.toPackageBytes(), [&] {
            Application other;
            return other.Workbooks().Open(path).toPackageBytes();
        }());
        wb.Close(false);
    }
}

// What the batch writer does: each opening of the template fills its first sheet, moves
// it into the work file and closes the template. The work file holds what copying the
// sheets of fresh readings gives, and no opening sees what an earlier one wrote, in the
// sheet it moved or in the one it left untouched.
TEST(RoundTrip, sheetsMovedOutOfATemplateOpenedAgainAreWhatCopiesGive)
{
    // Runs the same batch once by moving and once by copying, and expects equal bytes. Moving
    // takes the sheet out of the opened template, so it would damage a reading kept for later
    // openings if the two shared it.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("一括申込書.xlsx"));
    {
        Application app;
        Workbook &wb = app.Workbooks().OpenBytes(richTemplate(QStringLiteral("申込書")), QStringLiteral("x.xlsx"));
        Worksheet &hikae = wb.Sheets(2);
        // The second sheet comes protected from richTemplate; the protection is lifted before the
        // text box is added.
        hikae.Unprotect(QStringLiteral("vorldex"));
        hikae.drawing().addTextBox(hikae.data(), QStringLiteral("txtHikae"), {30, 40, 120, 18});
        hikae.Shapes(QStringLiteral("txtHikae")).TextFrame().Characters().setText(QStringLiteral("控"));
        wb.SaveAs(path);
    }
    const QStringList people{QStringLiteral("一"), QStringLiteral("二"), QStringLiteral("三"), QStringLiteral("四")};
    auto workFile = [&](bool move) {
        Application app;
        // The work file starts with the single sheet Sheet1, which gives the first hand-over a
        // sheet to go after. It is deleted once the four real sheets are in.
        app.setSheetsInNewWorkbook(1);
        Workbook &out = app.Workbooks().Add();
        for (const QString &who : people) {
            Workbook &wb = app.Workbooks().Open(path);
            // Both texts are overwritten further down in each round, so finding the originals here
            // proves that the previous round did not reach this opening.
            EXPECT_EQ(wb.Sheets(1).TextBoxes(1).Text(), QStringLiteral("見本")) << who.toStdString();
            EXPECT_EQ(wb.Sheets(2).TextBoxes(1).Text(), QStringLiteral("控")) << who.toStdString();
            fill(wb, who);
            // Both calls return the sheet as it now stands in the work file. After a move the
            // template has one sheet fewer, which is why its other sheet is looked up below by
            // name and not by number.
            Worksheet &sheet = move ? wb.Sheets(1).MoveAfter(out.Sheets(out.Sheets().Count()))
                                    : wb.Sheets(1).CopyAfter(out.Sheets(out.Sheets().Count()));
            sheet.setName(who);
            sheet.Protect(QStringLiteral("pw"));
            // The template's other sheet changed after the hand-over reaches no later opening.
            wb.Sheets(QStringLiteral("被保険者控"))
                .Shapes(QStringLiteral("txtHikae"))
                .TextFrame()
                .Characters()
                .setText(who);
            wb.Close(false);
        }
        out.Sheets(QStringLiteral("Sheet1")).Delete();
        return out.toPackageBytes();
    };
    const QByteArray moved = workFile(true);
    EXPECT_EQ(moved, workFile(false));

    Application app;
    Workbook &back = app.Workbooks().OpenBytes(moved, QStringLiteral("back.xlsx"));
    ASSERT_EQ(back.Sheets().Count(), 4);
    // Each sheet was placed after the last one, so the sheet order follows the order of the
    // people: people[0] is on sheet 1.
    for (int i = 0; i < 4; ++i) {
        Worksheet &ws = back.Sheets(i + 1);
        EXPECT_EQ(ws.Name(), people[i]);
        EXPECT_EQ(ws.Range(QStringLiteral("E5")).Value().toString(), people[i]);
        EXPECT_EQ(ws.Shapes(QStringLiteral("txtName")).TextFrame().Characters().Text(), people[i]);
        EXPECT_FALSE(ws.Shapes(QStringLiteral("picMark")).Visible());
    }
}

// Files parsed ahead on their thread open in any later application as reading them
// gives: a workbook under its file's name, a template as its numbered copy, neither
// reached by what an earlier opening wrote; a file rewritten since is read anew.
TEST(RoundTrip, aFileParsedAheadOpensAsReadingItGives)
{
    QTemporaryDir dir;
    const QString book = dir.filePath(QStringLiteral("一括申込書.xlsx"));
    const QString tpl = dir.filePath(QStringLiteral("取扱者報告書.xltx"));
    const auto write = [&](const QString &title) {
        Application app;
        // The lambda runs twice on the same two paths, and with alerts on the second SaveAs would
        // refuse to replace the files.
        app.setDisplayAlerts(false);
        Workbook &wb = app.Workbooks().OpenBytes(richTemplate(title), QStringLiteral("x.xlsx"));
        wb.SaveAs(book);
        wb.SaveAs(tpl, xlOpenXMLTemplate);
    };
    // Each opening filled and read back by an application that parsed nothing ahead.
    const auto opened = [&](const QString &path, const QString &who) {
        Application app;
        Workbook &wb = app.Workbooks().Open(path);
        fill(wb, who);
        // The tuple holds values, not references, so it outlives the Application that the workbook
        // belonged to. It is built after the fill and records the state of a filled workbook.
        return std::tuple(wb.Name(), wb.Path(), wb.Saved(), wb.toPackageBytes());
    };
    write(QStringLiteral("申込書"));
    // Both references must be taken before parseAhead is called, or they would no longer stand for
    // plain readings.
    const auto bookAsRead = opened(book, QStringLiteral("一"));
    const auto tplAsRead = opened(tpl, QStringLiteral("一"));

    parseAhead({book, tpl});
    // Each call uses a new Application, and the name is part of the comparison. The template must
    // therefore come out with the same number every round, so the numbering starts afresh in each
    // Application.
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        EXPECT_EQ(opened(book, QStringLiteral("一")), bookAsRead);
        EXPECT_EQ(opened(tpl, QStringLiteral("一")), tplAsRead);
    }
    finishParsingAhead();

    write(QStringLiteral("改訂"));
    // Only the workbook is parsed ahead again. The template was parsed under its old title and
    // then rewritten, so opening it below shows that an outdated parse is not used.
    parseAhead({book});
    Application app;
    EXPECT_EQ(app.Workbooks().Open(book).Sheets(1).Range(QStringLiteral("A1")).Value(),
              QVariant(QStringLiteral("改訂")));
    EXPECT_EQ(app.Workbooks().Open(tpl).Sheets(1).Range(QStringLiteral("A1")).Value(),
              QVariant(QStringLiteral("改訂")));
}

TEST(RoundTrip, aTemplateOpenedAgainIsANewNumberedCopyOfItsFirstReading)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("取扱者報告書.xltx"));
    {
        Application app;
        Workbook &wb = app.Workbooks().OpenBytes(richTemplate(QStringLiteral("報告書")), QStringLiteral("x.xlsx"));
        wb.SaveAs(path, xlOpenXMLTemplate);
    }
    QByteArray reference;
    {
        Application app;
        Workbook &wb = app.Workbooks().Open(path);
        // The same name is filled in everywhere, so every later copy can be compared with this one
        // reference.
        fill(wb, QStringLiteral("山田"));
        reference = wb.toPackageBytes();
    }
    Application app;
    for (int i = 1; i <= 4; ++i) {
        // Unlike an ordinary workbook, a template that is opened again while a copy is open gives
        // another workbook, so the count at the end is 4.
        Workbook &wb = app.Workbooks().Open(path);
        EXPECT_EQ(wb.Name(), QStringLiteral("取扱者報告書%1").arg(i));
        EXPECT_TRUE(wb.Path().isEmpty());
        EXPECT_FALSE(wb.Saved());
        // Opened while the earlier ones stay open, and filled before they are closed.
        fill(wb, QStringLiteral("山田"));
        // The copies are named 1 to 4 yet have equal bytes, so the number must not get into the
        // package.
        EXPECT_EQ(wb.toPackageBytes(), reference) << i;
    }
    EXPECT_EQ(app.Workbooks().Count(), 4);
}

TEST(RoundTrip, everyEntryCarriesTheZipEpochSoTheBytesNeverDependOnTheClock)
{
    ZipArchive zip;
    zip.setEntry(QStringLiteral("[Content_Types].xml"), QByteArray("<Types/>"));
    zip.setEntry(QStringLiteral("xl/workbook.xml"), QByteArray("<workbook/>"));
    const QByteArray bytes = zip.toBytes();
    // Reads a little-endian 16-bit number. The cast to uchar keeps bytes of 0x80 and above from
    // turning negative; 0x21 followed by 0x00 gives 33.
    auto u16 = [&](qsizetype at) { return int(uchar(bytes[at])) | int(uchar(bytes[at + 1])) << 8; };
    int headers = 0;
    // Searches for the signature of a local file header. The central directory uses a different
    // one, so each entry is found once.
    for (qsizetype at = bytes.indexOf("PK\x03\x04"); at >= 0; at = bytes.indexOf("PK\x03\x04", at + 4)) {
        ++headers;
        EXPECT_EQ(u16(at + 10), 0) << "time of the entry at " << at;
        // A zip date packs years since 1980 from bit 9, the month from bit 5 and the day below: 0
        // + 32 + 1 = 33. The time sits two bytes earlier, at offset 10.
        EXPECT_EQ(u16(at + 12), (0 << 9) | (1 << 5) | 1) << "date of the entry at " << at; // 1980-01-01
    }
    // Two entries were added, so this catches both a loop that never ran and a signature found by
    // chance in the contents.
    EXPECT_EQ(headers, 2);
}

TEST(RoundTrip, saveAsRefusesToReplaceWithAlertsOnAndReplacesWithAlertsOff)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("out.xls"));
    QFile existing(path);
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.write("old");
    existing.close();
    Application app;
    Workbook &wb = app.Workbooks().Add();
    // Alerts have not been switched off in this Application. The same workbook is saved again
    // below, so a refused save must leave it usable.
    EXPECT_THROW(wb.SaveAs(path, xlWorkbookNormal), ExcelError);
    app.setDisplayAlerts(false);
    wb.SaveAs(path, xlWorkbookNormal);
    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_TRUE(written.readAll().startsWith("PK")) << "always the XML workbook, whatever the extension";
}

TEST(RoundTrip, unreadableBytesAreABadPackage)
{
    Application app;
    // The second input is a well-formed archive without entries. It gets past a check for a zip
    // and has to be refused because it holds no workbook.
    for (const QByteArray &bytes : {QByteArray("not a zip"), ZipArchive().toBytes()}) {
        try {
            app.Workbooks().OpenBytes(bytes, QStringLiteral("x.xlsx"));
            // Reached only if nothing was thrown. It ends the whole test, so the second input is
            // then not tried.
            FAIL();
        } catch (const ExcelError &e) {
            EXPECT_EQ(e.code(), ExcelErrorCode::BadPackage);
        }
    }
    // A failed opening must not leave a half-built workbook in the collection.
    EXPECT_EQ(app.Workbooks().Count(), 0);
}

TEST(RoundTrip, headerFooterSectionsSplitAroundFontCodes)
{
    QString l, c, r;
    // Only an ampersand followed by L, C or R starts a section. The font name in quotes and the
    // size 8 stay in their section's text, and the doubled ampersand before Right must not be
    // taken for a second right section.
    worksheetPart::splitHeaderFooter(QStringLiteral("&L&\"Lucida,Bold\"left&CCentre&R&8&&Right"), l, c, r);
    EXPECT_EQ(l, QStringLiteral("&\"Lucida,Bold\"left"));
    EXPECT_EQ(c, QStringLiteral("Centre"));
    EXPECT_EQ(r, QStringLiteral("&8&&Right"));
    // Joining gives back the exact input, so the codes inside a section pass through unchanged in
    // both directions.
    EXPECT_EQ(worksheetPart::joinHeaderFooter(l, c, r), QStringLiteral("&L&\"Lucida,Bold\"left&CCentre&R&8&&Right"));
}

} // namespace
