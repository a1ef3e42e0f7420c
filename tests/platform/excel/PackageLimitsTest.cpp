// Hostile packages: a small file that claims to inflate to hundreds of megabytes is
// refused at once, and so is one whose content would cost hundreds of megabytes to
// hold; parts that nothing refers to are never inflated.
#include "platform/excel/Application.h"
#include "platform/excel/ExcelError.h"
#include "platform/excel/PackageBudget.h"
#include "platform/excel/SheetData.h"
#include "platform/excel/Workbook.h"
#include "platform/excel/Worksheet.h"
#include "platform/excel/ZipArchive.h"
#include "platform/excel/testing/HostilePackages.h"

#include <QElapsedTimer>
#include <QRandomGenerator>

#include <gtest/gtest.h>

using namespace platform::excel;

namespace {

QByteArray smallWorkbook()
{
    Application app;
    Workbook &book = app.Workbooks().Add();
    book.Sheets(1).Range(QStringLiteral("A1")).setValue(QStringLiteral("中身"));
    return book.toPackageBytes();
}

TEST(PackageLimits, aPackageInflatingFarBeyondItsSizeIsRefusedAtOnce)
{
    ZipArchive zip = ZipArchive::fromBytes(smallWorkbook());
    // 64 MB of one byte deflate to about 64 KB: a thousand times their size.
    zip.setEntry(QStringLiteral("xl/bomb.xml"), QByteArray(64 * 1024 * 1024, 'a'));
    const QByteArray bomb = zip.toBytes();
    ASSERT_LT(bomb.size(), 1024 * 1024);

    QElapsedTimer timer;
    timer.start();
    Application app;
    try {
        app.Workbooks().OpenBytes(bomb, QStringLiteral("bomb.xlsx"));
        ADD_FAILURE() << "the bomb opened";
    } catch (const ExcelError &e) {
        EXPECT_EQ(e.code(), ExcelErrorCode::BadPackage);
        EXPECT_TRUE(e.context().contains(QStringLiteral("times"))) << e.context().toStdString();
    }
    EXPECT_LT(timer.elapsed(), 1000);
    EXPECT_EQ(app.Workbooks().Count(), 0);
}

// Each kind of workbook that inflates within the zip limits is refused by the limit
// on what its content would cost, before the sheet model holds it, or, when the
// limits let it through, opens, each part read once however many sheets name it.
class HostilePackageTest : public ::testing::TestWithParam<platform::excel::testing::HostilePackage>
{
};

TEST_P(HostilePackageTest, isRefusedByWhatItsContentWouldCostOrOpens)
{
    const platform::excel::testing::HostilePackage &hostile = GetParam();
    const QByteArray bytes = hostile.make();
    ASSERT_LT(bytes.size(), 24 * 1024 * 1024) << "a file far smaller than what it inflates to";
    Application app;
    if (!hostile.refusal) {
        try {
            Workbook &book = app.Workbooks().OpenBytes(bytes, QStringLiteral("hostile.xlsx"));
            EXPECT_GE(book.Sheets().Count(), 1);
        } catch (const ExcelError &e) {
            ADD_FAILURE() << hostile.name << " refused: " << e.context().toStdString();
        }
        return;
    }
    try {
        app.Workbooks().OpenBytes(bytes, QStringLiteral("hostile.xlsx"));
        ADD_FAILURE() << hostile.name << " opened";
    } catch (const ExcelError &e) {
        EXPECT_EQ(e.code(), ExcelErrorCode::BadPackage);
        EXPECT_TRUE(e.context().contains(QLatin1String(hostile.refusal))) << e.context().toStdString();
        EXPECT_TRUE(e.context().startsWith(QLatin1String("xl/"))) << "names the part: " << e.context().toStdString();
    }
    EXPECT_EQ(app.Workbooks().Count(), 0);
}

INSTANTIATE_TEST_SUITE_P(Kinds, HostilePackageTest, ::testing::ValuesIn(platform::excel::testing::hostilePackages()),
                         [](const auto &info) { return std::string(info.param.name); });

// The limits leave room: a sheet of a hundred thousand cells, some hundred times
// what the largest template holds, opens whole.
TEST(PackageLimits, aLargeSheetWithinTheLimitsOpens)
{
    Application app;
    Workbook &book =
        app.Workbooks().OpenBytes(platform::excel::testing::workbookOfCells(100'000), QStringLiteral("large.xlsx"));
    EXPECT_EQ(book.Sheets(1).Cells(1000, 100).Value().toInt(), 1000 * 100 + 99);
}

// The workbook part of `sheets` sheets that all name the first sheet's part.
QByteArray sheetsNamingOnePart(const QByteArray &package, int sheets)
{
    ZipArchive zip = ZipArchive::fromBytes(package);
    const QByteArray book = zip.entry(QStringLiteral("xl/workbook.xml"));
    const qsizetype at = book.indexOf("r:id=\"") + 6;
    const QByteArray relId = book.mid(at, book.indexOf('"', at) - at);
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
                     "<workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
                     "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"><sheets>";
    for (int i = 1; i <= sheets; ++i)
        xml += "<sheet name=\"S" + QByteArray::number(i) + "\" sheetId=\"" + QByteArray::number(i) + "\" r:id=\""
               + relId + "\"/>";
    zip.setEntry(QStringLiteral("xl/workbook.xml"), xml + "</sheets></workbook>");
    return zip.toBytes();
}

// A sheet part that several sheets name is read once: the further sheets are copies
// that share its texts (a part of 31 MB named by 40 sheets held 2.6 GB when each
// sheet read it again), and each is a sheet of its own.
TEST(PackageLimits, aSheetPartNamedBySeveralSheetsIsReadOnce)
{
    // A text of the sheet part itself (not of the shared strings, which every sheet shares anyway).
    ZipArchive zip = ZipArchive::fromBytes(smallWorkbook());
    zip.setEntry(QStringLiteral("xl/worksheets/sheet1.xml"),
                 QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
                                "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
                                "<sheetData><row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>中身</t></is></c></row>"
                                "</sheetData></worksheet>")
                     .toUtf8());
    Application app;
    Workbook &book = app.Workbooks().OpenBytes(sheetsNamingOnePart(zip.toBytes(), 3), QStringLiteral("shared.xlsx"));
    ASSERT_EQ(book.Sheets().Count(), 3);
    const auto a1 = [&](int sheet) { return book.Sheets(sheet).data().findCell(1, 1); };
    for (int s = 1; s <= 3; ++s) {
        ASSERT_NE(a1(s), nullptr) << s;
        EXPECT_EQ(a1(s)->value.text(), QStringLiteral("中身")) << s;
    }
    EXPECT_EQ(a1(2)->value.text().constData(), a1(1)->value.text().constData()) << "one reading, shared";
    EXPECT_EQ(a1(3)->value.text().constData(), a1(1)->value.text().constData()) << "one reading, shared";

    book.Sheets(2).Range(QStringLiteral("A1")).setValue(QStringLiteral("二枚目"));
    EXPECT_EQ(book.Sheets(1).Range(QStringLiteral("A1")).Value().toString(), QStringLiteral("中身"));
    EXPECT_EQ(book.Sheets(3).Range(QStringLiteral("A1")).Value().toString(), QStringLiteral("中身"));
    EXPECT_EQ(&book.Sheets(QStringLiteral("s3")), &book.Sheets(3)) << "found by name, ignoring case";
}

// Column records set each column once, from the last record that covers it (its width
// only when it has one), and a run to the sheet's end sets no column. A row record
// that sets nothing and holds no cell is not kept (999,000 of them in a part that
// twelve sheets named held 1.4 GB).
TEST(PackageLimits, aLaterColumnRecordOverridesAnEarlierOneAndAnEmptyRowIsNotKept)
{
    ZipArchive zip = ZipArchive::fromBytes(smallWorkbook());
    QByteArray sheet = zip.entry(QStringLiteral("xl/worksheets/sheet1.xml"));
    const qsizetype data = sheet.indexOf("<sheetData");
    sheet.insert(data, "<cols><col min=\"1\" max=\"5\" width=\"10\" hidden=\"1\" customWidth=\"1\"/>"
                       "<col min=\"3\" max=\"4\"/><col min=\"4\" max=\"4\" width=\"20\" customWidth=\"1\"/>"
                       "<col min=\"6\" max=\"16384\" width=\"1\" customWidth=\"1\"/></cols>");
    sheet.replace("</sheetData>",
                  "<row r=\"2\"/><row r=\"3\" spans=\"1:1\"/><row r=\"4\" ht=\"20\" customHeight=\"1\"/>"
                  "<row r=\"5\" hidden=\"1\"/></sheetData>");
    zip.setEntry(QStringLiteral("xl/worksheets/sheet1.xml"), sheet);
    Application app;
    const SheetData &d = app.Workbooks().OpenBytes(zip.toBytes(), QStringLiteral("cols.xlsx")).Sheets(1).data();
    std::vector<int> rows;
    for (const auto &row : d.rows)
        rows.push_back(row.first);
    EXPECT_EQ(rows, (std::vector<int>{1, 4, 5}));
    EXPECT_EQ(d.rows.at(4).height, 20);
    EXPECT_TRUE(d.rows.at(5).hidden);
    struct Expected
    {
        int column;
        double width;
        bool hidden;
    };
    for (const Expected &e : {Expected{1, 10, true}, Expected{2, 10, true}, Expected{3, 10, false},
                              Expected{4, 20, false}, Expected{5, 10, true}}) {
        ASSERT_TRUE(d.columns.count(e.column)) << e.column;
        EXPECT_EQ(d.columns.at(e.column).width, e.width) << e.column;
        EXPECT_EQ(d.columns.at(e.column).hidden, e.hidden) << e.column;
    }
    EXPECT_EQ(d.columns.size(), 5u);
}

// Markup is counted before it is parsed: attributes are the '=' inside tags, not those
// of a text or of a quoted value.
TEST(PackageLimits, attributesAreCountedInsideTagsOnly)
{
    const std::pair<QByteArray, qint64> cases[] = {
        {"<a x=\"1\" y='2'/>", 2},
        {"<t>=====</t>", 0},
        {"<f a=\"IF(A1=B1,1,0)\" b='>='>x=y</f>", 2},
        {"<a x=\"unclosed", 1},
        {"", 0},
    };
    for (const auto &[xml, attributes] : cases)
        EXPECT_EQ(PackageBudget::attributes(xml), attributes) << xml.constData();
}

TEST(PackageLimits, partsNothingRefersToAreNotInflated)
{
    ZipArchive zip = ZipArchive::fromBytes(smallWorkbook());
    // Random bytes deflate to themselves, so they can be found and damaged in the zip.
    QByteArray noise(8192, Qt::Uninitialized);
    QRandomGenerator rng(7);
    for (char &c : noise)
        c = char(rng.bounded(256));
    zip.setEntry(QStringLiteral("xl/unreferenced.bin"), noise);
    QByteArray bytes = zip.toBytes();
    const qsizetype at = bytes.indexOf(noise.mid(4000, 32));
    ASSERT_GT(at, 0);
    bytes[at + 8] = char(bytes[at + 8] ^ 0x5A);

    Application app;
    Workbook &book = app.Workbooks().OpenBytes(bytes, QStringLiteral("damaged-extra.xlsx"));
    EXPECT_EQ(book.Sheets(1).Range(QStringLiteral("A1")).Value().toString(), QStringLiteral("中身"));
    // Asking for the damaged part finds the damage.
    EXPECT_THROW(ZipArchive::fromBytes(bytes).entry(QStringLiteral("xl/unreferenced.bin")), ExcelError);
}

} // namespace
