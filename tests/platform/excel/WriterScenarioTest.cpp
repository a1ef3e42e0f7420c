/*
 * Runs a complete writer job through the Excel-like object model and judges it by the saved file.
 * writeWorkbook fills three sheets of a template, protects them, copies them into a new workbook,
 * removes the blank sheets there and returns the saved path. One test reopens that path in a
 * second Application and checks order, texts, fonts, values, page setup and protection; the other
 * prints it to PDF and searches the text. The expected values repeat literals from writeWorkbook
 * or the template, so a change there must be followed in the tests.
 */
#include "platform/excel/Application.h"
#include "platform/excel/ExcelError.h"
#include "platform/excel/Workbook.h"
#include "platform/excel/Worksheet.h"
#include "platform/excel/testing/RealClient.h"

#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace platform::excel;

namespace {

const QString kTemplate = QStringLiteral(PLENORA_TEST_TEMPLATE_DIR "/test-form.xltx");

// A recordset shaped like the database layer's (eof, moveNext, fieldCount, field).
class FakeRecordset
{
public:
    // Every row needs at least three values, because fieldCount is fixed at 3 and field does not
    // check its index.
    explicit FakeRecordset(std::vector<std::vector<QVariant>> rows)
        : m_rows(std::move(rows))
    {
    }
    // Reading starts on the first row without a moveNext, so an empty list is at its end from the
    // beginning.
    bool eof() const { return m_at >= m_rows.size(); }
    void moveNext() { ++m_at; }
    int fieldCount() const { return 3; }
    // Valid only while eof() is false and for i from 0 to 2.
    QVariant field(int i) const { return m_rows[m_at][size_t(i)]; }

private:
    std::vector<std::vector<QVariant>> m_rows;
    size_t m_at = 0;
};

// What a writer does: fill the template's sheets, protect them and copy them behind
// sheets 1, 2 and 3 of the output workbook, then remove the blank sheets and save.
QString writeWorkbook(const QString &folder)
{
    Application app;
    app.setDisplayAlerts(false);
    Workbook &out = app.Workbooks().Add();
    // The name is kept because opening the template makes another workbook active; the output is
    // found again by this name later.
    const QString outName = out.Name();

    app.Workbooks().Open(kTemplate);
    const QString tplName = app.ActiveWorkbook().Name();
    app.Windows(tplName).Activate();

    // Sheets, Range and Selection called on app work on the active workbook, so the template has
    // to be active through the whole filling part.
    app.Sheets(QStringLiteral("申込書_テスト")).Select();
    Worksheet &main = app.ActiveSheet();
    main.Shapes(QStringLiteral("txtName")).Select();
    app.Selection().Characters().setText(QStringLiteral("ゾヴ太郎様"));
    main.Shapes(QStringLiteral("txtName")).TextFrame().Characters().Font().setSize(7);
    const QString post = QStringLiteral("123");
    // One digit for each box: i = 2 takes mid(1, 1) of "123" and puts "2" into txtPostNum2.
    for (int i = 1; i <= 3; ++i)
        main.Shapes(QStringLiteral("txtPostNum%1").arg(i)).TextFrame().Characters().setText(post.mid(i - 1, 1));
    main.Shapes(QStringLiteral("txtRelationship02")).TextFrame().Characters().setText(QStringLiteral("●"));
    main.Shapes(QStringLiteral("picCredit1")).setVisible(false);
    app.Range(QStringLiteral("SakuseiDate")).setValue(QStringLiteral("作成日：令和6年5月1日"));
    app.Range(QStringLiteral("Syu_HokenKingaku")).setValue(10000000);
    // Written from row 20, column 1, the two records fill A20:C20 and A21:C21. So C20 gets 12340,
    // B21 the second name, and C21 stays empty because its QVariant is invalid.
    FakeRecordset rs({{1, QStringLiteral("定期保険"), 12340}, {2, QStringLiteral("医療特約"), QVariant()}});
    main.Cells(20, 1).CopyFromRecordset(rs);
    main.Shapes(QStringLiteral("txtName")).Select();
    // The underscore turns txtName into txtName_. This has to follow the edits above, since the
    // old name no longer finds the shape afterwards.
    app.Selection().setName(app.Selection().Name() + QStringLiteral("_"));
    // Appends to the footer the template already has, so its font codes and form number stay in
    // front of the version.
    main.PageSetup().setRightFooter(main.PageSetup().RightFooter() + QStringLiteral("Ver3.00.00"));

    app.Sheets(QStringLiteral("被保険控")).Select();
    app.ActiveSheet()
        .Shapes(QStringLiteral("txtInsuredName"))
        .TextFrame()
        .Characters()
        .setText(QStringLiteral("被保険者花子"));
    // This sheet has a txtName of its own, which the rename on the first sheet does not touch.
    app.Sheets(QStringLiteral("控")).Select();
    app.ActiveSheet()
        .Shapes(QStringLiteral("txtName"))
        .TextFrame()
        .Characters()
        .setText(QStringLiteral("契約者控の氏名"));

    const QStringList order{QStringLiteral("申込書_テスト"), QStringLiteral("控"), QStringLiteral("被保険控")};
    for (int i = 0; i < order.size(); ++i) {
        // The template is activated anew in each round, so the look-up by sheet name does not
        // depend on which workbook the last copy left active.
        app.Windows(tplName).Activate();
        app.Sheets(order[i]).Select();
        app.ActiveSheet().Cells(1, 1).Select();
        app.ActiveSheet().Protect(QStringLiteral("vorldex"));
        // The target moves along with i: the first copy goes behind blank sheet 1 and becomes
        // sheet 2, the next goes behind that one and becomes sheet 3, then 4. The copies therefore
        // keep the order of the list.
        app.ActiveSheet().CopyAfter(app.Workbooks(outName).Sheets(i + 1));
    }
    app.Windows(tplName).Activate();
    // The template was only a source, so its changes are dropped instead of saved.
    app.ActiveWorkbook().Close(false);

    Workbook &book = app.Workbooks(outName);
    // Has to run after the copying, which needs sheet 1 as its anchor. The copied sheets have
    // names that do not begin with "Sheet", so they remain and move up to positions 1 to 3.
    book.deleteSheetsLike(QStringLiteral("Sheet*"));
    // The sheet selected here is the active one after reopening, which the test checks.
    book.Sheets(1).Select();
    const QString path = QDir(folder).filePath(QStringLiteral("設計書.xls"));
    book.SaveAs(path, xlWorkbookNormal);
    app.Quit();
    return path;
}

TEST(WriterScenario, filledSheetsCopiedAtTheFrontSurviveSaveAndReopen)
{
    QTemporaryDir dir;
    const QString path = writeWorkbook(dir.path());

    Application app;
    Workbook &wb = app.Workbooks().Open(path);
    ASSERT_EQ(wb.Sheets().Count(), 3);
    EXPECT_EQ(wb.Sheets(1).Name(), QStringLiteral("申込書_テスト"));
    EXPECT_EQ(wb.Sheets(2).Name(), QStringLiteral("控"));
    EXPECT_EQ(wb.Sheets(3).Name(), QStringLiteral("被保険控"));
    // Compares addresses: both calls must return the same sheet object, not just sheets of equal
    // name.
    EXPECT_EQ(&wb.ActiveSheet(), &wb.Sheets(1));

    Worksheet &main = wb.Sheets(1);
    EXPECT_THROW(main.Shapes(QStringLiteral("txtName")), ExcelError) << "renamed shape keeps no old name";
    Shape name = main.Shapes(QStringLiteral("txtName_"));
    EXPECT_EQ(name.TextFrame().Characters().Text(), QStringLiteral("ゾヴ太郎様"));
    EXPECT_DOUBLE_EQ(name.TextFrame().Characters().Font().Size(), 7);
    EXPECT_EQ(name.TextFrame().Characters().Font().Name(), QStringLiteral("IPAPGothic"));
    EXPECT_EQ(main.Shapes(QStringLiteral("txtPostNum2")).TextFrame().Characters().Text(), QStringLiteral("2"));
    EXPECT_EQ(main.Shapes(QStringLiteral("txtRelationship02")).TextFrame().Characters().Text(), QStringLiteral("●"));
    // Only txtName was set to size 7; this box keeps its size of 10 although its text was
    // replaced.
    EXPECT_DOUBLE_EQ(main.Shapes(QStringLiteral("txtPostNum2")).TextFrame().Characters().Font().Size(), 10);
    EXPECT_FALSE(main.Shapes(QStringLiteral("picCredit1")).Visible());
    EXPECT_TRUE(main.Shapes(QStringLiteral("txtPostNum1")).Visible());
    EXPECT_EQ(main.Range(QStringLiteral("SakuseiDate")).Value().toString(), QStringLiteral("作成日：令和6年5月1日"));
    // Numbers come back as doubles, so the integer written is compared with 10000000.0.
    EXPECT_EQ(main.Range(QStringLiteral("Syu_HokenKingaku")).Value(), QVariant(10000000.0));
    EXPECT_EQ(main.Range(QStringLiteral("B21")).Value().toString(), QStringLiteral("医療特約"));
    EXPECT_EQ(main.Range(QStringLiteral("C20")).Value(), QVariant(12340.0));
    // The recordset delivers bare values; the number format belongs to the template's cell and
    // must outlast the copy.
    EXPECT_EQ(main.Range(QStringLiteral("C20")).NumberFormat(), QStringLiteral("#,##0円"));
    EXPECT_FALSE(main.Range(QStringLiteral("C21")).Value().isValid());
    EXPECT_EQ(main.PageSetup().RightFooter(), QStringLiteral("&\"Arial,標準\"&8MKT3001/Ver3.00.00"));
    EXPECT_EQ(main.PageSetup().PrintArea(), QStringLiteral("$A$1:$H$40"));
    EXPECT_EQ(wb.Sheets(2).Shapes(QStringLiteral("txtName")).TextFrame().Characters().Text(),
              QStringLiteral("契約者控の氏名"));
    EXPECT_EQ(wb.Sheets(3).Shapes(QStringLiteral("txtInsuredName")).TextFrame().Characters().Text(),
              QStringLiteral("被保険者花子"));
    for (int i = 1; i <= 3; ++i) {
        Worksheet &ws = wb.Sheets(i);
        EXPECT_TRUE(ws.ProtectContents()) << ws.Name().toStdString();
        // The sheet stores a hash and not the password, so the expected value is computed from the
        // same password.
        EXPECT_EQ(ws.data().protection.passwordHash, sheetProtectionHash(QStringLiteral("vorldex")));
        EXPECT_THROW(ws.Unprotect(QStringLiteral("wrong")), ExcelError);
    }
}

// The real-client check: LibreOffice opens what we wrote and prints the filled texts,
// those of text boxes included.
TEST(WriterScenarioRealClient, libreOfficeRendersTheFilledTexts)
{
    using namespace platform::excel::testing;
    if (QStandardPaths::findExecutable(QStringLiteral("soffice")).isEmpty()
        || QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "soffice or pdftotext is not installed";
    QTemporaryDir dir;
    const QString path = writeWorkbook(dir.path());
    QString error;
    const QString pdf = officePdf(path, dir.path(), &error);
    ASSERT_FALSE(pdf.isEmpty()) << error.toStdString();
    const QString printed = pdfText(pdf);
    // The last text is not set in writeWorkbook: it comes from the template and shows that its own
    // contents are printed along with the filled ones.
    for (const QString &expected :
         {QStringLiteral("ゾヴ太郎様"), QStringLiteral("契約者控の氏名"), QStringLiteral("被保険者花子"),
          QStringLiteral("作成日：令和6年5月1日"), QStringLiteral("医療特約"), QStringLiteral("テスト申込書")})
        EXPECT_TRUE(printed.contains(expected)) << expected.toStdString() << "\n--- printed:\n"
                                                << printed.toStdString();
}

} // namespace
