// What the writers of application forms and illustrations call: SaveAs with a format, a
// password and owner-only access, the TextBoxes collection, and an application that has
// quit.
#include "platform/excel/Application.h"
#include "platform/excel/Drawing.h"
#include "platform/excel/ExcelError.h"
#include "platform/excel/Workbook.h"
#include "platform/excel/Worksheet.h"
#include "platform/excel/ZipArchive.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

using namespace platform::excel;

namespace {

// Follows a link to its target and keeps only the nine permission bits. If stat fails, the
// expectation is recorded and the zeroed struct yields mode 0.
mode_t modeOf(const QString &path)
{
    struct stat st
    {
    };
    EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0);
    return st.st_mode & 0777;
}

// The defaulted comparison lets one EXPECT_EQ check user, group and mode together.
struct Owner
{
    uid_t uid;
    gid_t gid;
    mode_t mode;
    bool operator==(const Owner &) const = default;
};

// Uses lstat, so for a link it would describe the link itself. The wider mask also keeps the
// set-user, set-group and sticky bits, which modeOf drops.
Owner ownerOf(const QString &path)
{
    struct stat st
    {
    };
    EXPECT_EQ(::lstat(QFile::encodeName(path).constData(), &st), 0);
    return {st.st_uid, st.st_gid, st.st_mode & 07777};
}

TEST(SaveAs, newWorkbooksAreTheOwnersAloneAndSaveKeepsThePassword)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("申込書.xlsx"));
    // Under this umask an ordinary new file would come out as 0644 (0666 without 022), so 0600
    // below can only come from the save itself. The umask belongs to the whole process and is
    // therefore put back after the block.
    const mode_t umaskBefore = ::umask(022);
    {
        Application app;
        app.setDisplayAlerts(false);
        Workbook &book = app.Workbooks().Add();
        book.Sheets(1).Range(QStringLiteral("A1")).setValue(QStringLiteral("顧客"));
        book.SaveAs(path, xlWorkbookDefault, QStringLiteral("pw"), FileAccess::OwnerOnly);
        EXPECT_EQ(modeOf(path), mode_t(0600));
        // With the file gone, Save has to create it anew; replacing an existing file would keep
        // that file's mode and prove nothing here.
        QFile::remove(path);
        book.Sheets(1).Range(QStringLiteral("A2")).setValue(1);
        // Save takes no arguments, so path, password and access must be remembered from the SaveAs
        // above.
        book.Save();
        EXPECT_EQ(modeOf(path), mode_t(0600)) << "a new file again";
        EXPECT_THROW(app.Workbooks().Open(path), ExcelError) << "Save keeps the password";

        // Every workbook holds a customer's data, whichever access was asked.
        const QString plain = dir.filePath(QStringLiteral("plain.xlsx"));
        // Neither a password nor an access is given, yet the mode must be the same as with
        // OwnerOnly.
        book.SaveAs(plain, xlWorkbookDefault, QString());
        EXPECT_EQ(modeOf(plain), mode_t(0600));
        book.Close(false);
    }
    ::umask(umaskBefore);
    // A2 was set only after the first SaveAs, so finding it shows that Save wrote the current
    // contents under the same password. The integer 1 is read back as 1.0.
    Application app;
    EXPECT_EQ(app.Workbooks().Open(path, QStringLiteral("pw")).Sheets(1).Range(QStringLiteral("A2")).Value(),
              QVariant(1.0));
}

TEST(SaveAs, aReplacedWorkbookKeepsItsOwnerGroupAndModeAndALinkIsNeverWrittenThrough)
{
    // Root replaces a work file of a shared installation (CI runs as root).
    if (::geteuid() != 0 && qEnvironmentVariableIsSet("CI"))
        FAIL() << "CI runs as root";
    // Outside CI a run without root just skips; in CI it has failed above, so the test cannot drop
    // out there unnoticed.
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to give the file to another account";
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("申込書.xlsx"));
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old");
    old.close();
    // Numeric ids need no existing account. User and group differ, so mixing them up would show in
    // the comparison below.
    ASSERT_EQ(::chown(QFile::encodeName(path).constData(), 61001, 61000), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0660), 0);

    const QString outside = dir.filePath(QStringLiteral("outside.txt"));
    QFile victim(outside);
    ASSERT_TRUE(victim.open(QIODevice::WriteOnly));
    victim.write("theirs");
    victim.close();
    const QString link = dir.filePath(QStringLiteral("一括申込書.xlsx"));
    // The link leads to a file with known contents, so a save that followed it would be seen in
    // those contents.
    ASSERT_TRUE(QFile::link(outside, link));

    Application app;
    app.setDisplayAlerts(false);
    Workbook &book = app.Workbooks().Add();
    book.SaveAs(path, xlWorkbookDefault, QStringLiteral("pw"), FileAccess::OwnerOnly);
    // OwnerOnly is asked for, but the file that was there decides: its 0660 and its owner and
    // group are carried over to the new one.
    EXPECT_EQ(ownerOf(path), (Owner{61001, 61000, 0660}));
    // A try block instead of EXPECT_THROW, because the code and the message are checked as well;
    // the message has to name the link that was asked for.
    try {
        book.SaveAs(link, xlWorkbookDefault, QStringLiteral("pw"), FileAccess::OwnerOnly);
        ADD_FAILURE() << "saved through a link";
    } catch (const ExcelError &error) {
        EXPECT_EQ(error.code(), ExcelErrorCode::FileWrite);
        EXPECT_TRUE(QString::fromUtf8(error.what()).contains(link)) << error.what();
    }
    ASSERT_TRUE(victim.open(QIODevice::ReadOnly));
    EXPECT_EQ(victim.readAll(), "theirs");
    // The link must still be a link: a refused save neither writes to its target nor puts a
    // regular file in its place.
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    book.Close(false);
}

TEST(SaveAs, theTemplateFormatWritesATemplateAndOtherFormatsAWorkbook)
{
    QTemporaryDir dir;
    Application app;
    app.setDisplayAlerts(false);
    Workbook &book = app.Workbooks().Add();
    const QString tpl = dir.filePath(QStringLiteral("form.xltx"));
    const QString old = dir.filePath(QStringLiteral("sheet.xls"));
    // The same workbook is saved twice in a row, so the format has to follow each call's constant
    // and not stick from the previous save.
    book.SaveAs(tpl, xlOpenXMLTemplate, QString());
    book.SaveAs(old, xlWorkbookNormal, QString());
    // Reads the package's content type list, which names the type of the main part. This works
    // because the files are saved without a password and can be opened directly as ZIP archives.
    auto typeOf = [](const QString &path) {
        QFile f(path);
        f.open(QIODevice::ReadOnly);
        return ZipArchive::fromBytes(f.readAll()).entry(QStringLiteral("[Content_Types].xml"));
    };
    EXPECT_TRUE(typeOf(tpl).contains("spreadsheetml.template.main+xml"));
    // The .xls name does not change the contents: xlWorkbookNormal writes an Open XML workbook
    // here too.
    EXPECT_TRUE(typeOf(old).contains("spreadsheetml.sheet.main+xml"));
}

TEST(TextBoxes, countAndItemsAreTheTextBoxesOnlyInDrawingOrder)
{
    Application app;
    Workbook &book = app.Workbooks().Add();
    Worksheet &ws = book.Sheets(1);
    Drawing &d = ws.drawing();
    // Text boxes and other shapes alternate, so position among text boxes and position among
    // shapes differ: txtB is shape 3 but text box 2.
    d.addTextBox(ws.data(), QStringLiteral("txtA"), {10, 10, 50, 14});
    d.addShape(ws.data(), QStringLiteral("ovlMark"), {70, 10, 14, 14}, ShapeType::Oval);
    d.addTextBox(ws.data(), QStringLiteral("txtB"), {90, 10, 50, 14});
    d.addShape(ws.data(), QStringLiteral("linCut"), {10, 40, 100, 0}, ShapeType::Line);
    ASSERT_EQ(ws.TextBoxes().Count(), 2);
    EXPECT_EQ(ws.Shapes().Count(), 4);
    // setText on the box and on its Characters are two ways to the same text; both are read back
    // below by another route.
    ws.TextBoxes(1).setText(QStringLiteral("一"));
    ws.TextBoxes(2).Characters().setText(QStringLiteral("二"));
    EXPECT_EQ(ws.Shapes(QStringLiteral("txtA")).TextFrame().Characters().Text(), QStringLiteral("一"));
    // The name is given in capitals to show that look-up ignores case.
    EXPECT_EQ(ws.TextBoxes(QStringLiteral("TXTB")).Text(), QStringLiteral("二"));
    EXPECT_EQ(ws.Shapes(QStringLiteral("ovlMark")).Type(), ShapeType::Oval);
    EXPECT_EQ(ws.Shapes(QStringLiteral("linCut")).Type(), ShapeType::Line);
    try {
        // Numbers start at 1, so with two boxes 3 is the first one out of range.
        ws.TextBoxes(3);
        ADD_FAILURE() << "TextBoxes(3) of 2";
    } catch (const ExcelError &e) {
        EXPECT_EQ(e.code(), ExcelErrorCode::IndexOutOfRange);
    }
    try {
        // The sheet does have a shape of this name, but TextBoxes must report it as not found
        // because of its type.
        ws.TextBoxes(QStringLiteral("ovlMark"));
        ADD_FAILURE() << "an oval is no text box";
    } catch (const ExcelError &e) {
        EXPECT_EQ(e.code(), ExcelErrorCode::ShapeNotFound);
    }
}

// Look-ups by name and by number go through an index of the sheet's shapes:
// it follows a shape added or renamed after the first look-up, and a copied
// sheet finds its own shapes, not those of the sheet it was copied from.
TEST(Shapes, lookUpsFollowAddedAndRenamedShapesAndCopiesFindTheirOwn)
{
    Application app;
    Workbook &book = app.Workbooks().Add();
    Worksheet &ws = book.Sheets(1);
    ws.drawing().addTextBox(ws.data(), QStringLiteral("txtA"), {10, 10, 50, 14});
    // This count has to come before the next shapes are added: it makes the sheet use its index
    // once, so an index that is not refreshed would give wrong counts below.
    ASSERT_EQ(ws.TextBoxes().Count(), 1);
    ws.drawing().addShape(ws.data(), QStringLiteral("ovlMark"), {70, 10, 14, 14}, ShapeType::Oval);
    ws.drawing().addTextBox(ws.data(), QStringLiteral("txtB"), {90, 10, 50, 14});
    EXPECT_EQ(ws.TextBoxes().Count(), 2);
    EXPECT_EQ(ws.Shapes().Count(), 3);
    // The same shape is number 3 among all shapes and number 2 among the text boxes, because the
    // oval between them counts only in the first list.
    EXPECT_EQ(ws.Shapes().Item(3).Name(), QStringLiteral("txtB"));
    EXPECT_EQ(ws.TextBoxes(2).Name(), QStringLiteral("txtB"));

    ws.Shapes(QStringLiteral("txtB")).setName(QStringLiteral("txtRenamed"));
    // After a rename the new name must be found at once, in any case, and the old one no longer.
    EXPECT_EQ(ws.Shapes(QStringLiteral("TXTRENAMED")).Name(), QStringLiteral("txtRenamed"));
    EXPECT_THROW(ws.Shapes(QStringLiteral("txtB")), ExcelError);

    // The copy is taken after the source's look-ups were used, the moment when a copied index
    // could still lead to the source's shapes.
    Worksheet &copy = ws.CopyAfter(ws);
    copy.Shapes(QStringLiteral("txtA")).TextFrame().Characters().setText(QStringLiteral("写し"));
    copy.TextBoxes(2).Characters().setText(QStringLiteral("二"));
    EXPECT_EQ(copy.TextBoxes(1).Text(), QStringLiteral("写し"));
    EXPECT_EQ(copy.Shapes(QStringLiteral("txtRenamed")).TextFrame().Characters().Text(), QStringLiteral("二"));
    // The texts written through the copy must not show up in the source, whose boxes were never
    // filled.
    EXPECT_TRUE(ws.TextBoxes(1).Text().isEmpty());
    EXPECT_TRUE(ws.Shapes(QStringLiteral("txtRenamed")).TextFrame().Characters().Text().isEmpty());
}

TEST(Shapes, outlineAndFillOfOvalsAndRectanglesSwitchSeparatelyAndComeBackAsTheyWere)
{
    Application app;
    Worksheet &ws = app.Workbooks().Add().Sheets(1);
    ws.drawing().addShape(ws.data(), QStringLiteral("rctBox"), {10, 10, 40, 20}, ShapeType::Rectangle);
    // An explicit colour gives the fill something recognisable to come back with: these three
    // bytes are the "FFFF99" read at the end.
    ws.drawing().setFillColor(ws.Shapes(QStringLiteral("rctBox")).node(), qRgb(0xFF, 0xFF, 0x99));
    Shape box = ws.Shapes(QStringLiteral("rctBox"));
    EXPECT_TRUE(box.Line().Visible());
    EXPECT_TRUE(box.Fill().Visible());
    box.Line().setVisible(false);
    EXPECT_FALSE(box.Line().Visible());
    EXPECT_TRUE(box.Fill().Visible()) << "the fill does not follow the outline";
    // Both are off at the same time before either returns, so colour and line width have to
    // survive being hidden together.
    box.Fill().setVisible(false);
    box.Line().setVisible(true);
    box.Fill().setVisible(true);
    // Fill and outline both use a:solidFill: directly under xdr:spPr it is the fill, under a:ln it
    // is the outline. The XML is read here because Visible alone would not show a lost colour.
    const pugi::xml_node spPr = box.node().child("xdr:spPr");
    EXPECT_STREQ(spPr.child("a:solidFill").child("a:srgbClr").attribute("val").value(), "FFFF99");
    EXPECT_STREQ(spPr.child("a:ln").child("a:solidFill").child("a:srgbClr").attribute("val").value(), "000000");
    // The width is in EMU, 12700 to the point, so 9525 is a line of 0.75 points.
    EXPECT_EQ(spPr.child("a:ln").attribute("w").as_int(), 9525);
}

TEST(Application, afterQuitUseIsRefusedButCleanUpStaysHarmless)
{
    Application app;
    // Both references are taken before Quit and used after it, so the objects behind them must
    // outlive the quit.
    Workbook &book = app.Workbooks().Add();
    Worksheet &sheet = book.Sheets(1);
    app.Quit(); // what a writer handed the application might do
    // Returns the code of the ExcelError a call throws. An exception of another type is not caught
    // and fails the test.
    auto code = [](const std::function<void()> &call) {
        try {
            call();
        } catch (const ExcelError &e) {
            return e.code();
        }
        return ExcelErrorCode::BadPackage; // stands for "no error"
    };
    EXPECT_EQ(code([&] { app.ActiveWorkbook(); }), ExcelErrorCode::ApplicationQuit);
    EXPECT_EQ(code([&] { app.ActiveSheet(); }), ExcelErrorCode::ApplicationQuit);
    EXPECT_EQ(code([&] { app.Workbooks(1); }), ExcelErrorCode::ApplicationQuit);
    EXPECT_EQ(code([&] { app.Workbooks(QStringLiteral("Book1")); }), ExcelErrorCode::ApplicationQuit);
    EXPECT_EQ(code([&] { app.Range(QStringLiteral("A1")); }), ExcelErrorCode::ApplicationQuit);
    EXPECT_EQ(code([&] { app.Selection(); }), ExcelErrorCode::ApplicationQuit);
    // Getting the collection is still allowed after Quit, as the Count at the end shows; adding to
    // it is refused.
    EXPECT_EQ(code([&] { app.Workbooks().Add(); }), ExcelErrorCode::ApplicationQuit);
    // A sheet held from before reports that its workbook is closed, not that the application has
    // quit.
    EXPECT_EQ(code([&] { sheet.Range(QStringLiteral("A1")).setValue(1); }), ExcelErrorCode::WorkbookClosed);
    // The caller's clean-up.
    EXPECT_NO_THROW(book.Close(false));
    EXPECT_NO_THROW(app.setDisplayAlerts(true));
    // A second Quit must do nothing, since clean-up code may run after a writer has already quit.
    EXPECT_NO_THROW(app.Quit());
    EXPECT_EQ(app.Workbooks().Count(), 0);
}

} // namespace
