// The column unit and shape positions: columns measured as LibreOffice measures them,
// anchors that put a shape where its points say, and anchors from hostile files clamped.
#include "platform/excel/Application.h"
#include "platform/excel/Drawing.h"
#include "platform/excel/FontMetrics.h"
#include "platform/excel/Workbook.h"
#include "platform/excel/Worksheet.h"
#include "platform/excel/ZipArchive.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

using namespace platform::excel;

namespace {

struct DigitCase
{
    const char *family;
    double points;
    int twips; // LibreOffice 7.4: the width of a 100-character column, divided by 100
};

void PrintTo(const DigitCase &c, std::ostream *os) { *os << c.family << ' ' << c.points << "pt"; }

std::string digitCaseName(const ::testing::TestParamInfo<DigitCase> &info)
{
    std::string name = std::string(info.param.family) + "_" + std::to_string(int(info.param.points * 10));
    return name;
}

class DigitWidth : public ::testing::TestWithParam<DigitCase>
{
};

TEST_P(DigitWidth, isWhatLibreOfficeMeasuresForTheDefaultFont)
{
    const DigitCase c = GetParam();
    EXPECT_EQ(fontMetrics::digitTwips(QString::fromLatin1(c.family), c.points), c.twips);
}

// The cases where the rounding goes the other way than a plain rounding of the advance
// width (11 pt IPAPGothic: 138.57 twips, measured 138) are the ones that matter.
INSTANTIATE_TEST_SUITE_P(Fonts, DigitWidth,
                         ::testing::Values(DigitCase{"IPAPGothic", 6, 76}, DigitCase{"IPAPGothic", 8, 101},
                                           DigitCase{"IPAPGothic", 9, 113}, DigitCase{"IPAPGothic", 10, 126},
                                           DigitCase{"IPAPGothic", 10.5, 132}, DigitCase{"IPAPGothic", 11, 138},
                                           DigitCase{"IPAPGothic", 12, 151}, DigitCase{"IPAPGothic", 14, 176},
                                           DigitCase{"IPAPGothic", 16, 202}, DigitCase{"IPAPMincho", 10, 123},
                                           DigitCase{"IPAPMincho", 11, 136}, DigitCase{"IPAPMincho", 15, 186},
                                           DigitCase{"IPAGothic", 11, 110}, DigitCase{"IPAMincho", 12, 120}),
                         digitCaseName);

void setDefaultFont(Workbook &book, const QString &family, double points)
{
    CellFormat normal = book.styles().at(0);
    normal.font.name = family;
    normal.font.size = points;
    book.styles().setNormal(normal);
}

TEST(Geometry, columnsAreTheirWidthTimesTheDefaultFontsDigitAndShapesLandOnTheirPoints)
{
    Application app;
    Workbook &book = app.Workbooks().Add();
    setDefaultFont(book, QStringLiteral("IPAPGothic"), 11);
    Worksheet &ws = book.Sheets(1);
    ws.Columns(QStringLiteral("A:C")).setColumnWidth(10); // 1380 twips: 69 pt each
    ws.data().defaultColumnWidth = 9.140625;              // 1261 twips: 63.05 pt
    Drawing &d = ws.drawing();
    d.addTextBox(ws.data(), QStringLiteral("inB"), {100, 40, 14, 14});
    d.addTextBox(ws.data(), QStringLiteral("acrossCD"), {200, 40, 14, 14});
    d.addTextBox(ws.data(), QStringLiteral("farRight"), {1000, 40, 30, 14});

    const pugi::xml_node from = ws.Shapes(QStringLiteral("inB")).node().parent().child("xdr:from");
    EXPECT_EQ(from.child("xdr:col").text().as_int(), 1);
    EXPECT_EQ(from.child("xdr:colOff").text().as_llong(), 31 * 12700);
    // A … C end at 69, 138 and 207 pt: a box from 200 to 214 pt starts in C and ends in D.
    const pugi::xml_node across = ws.Shapes(QStringLiteral("acrossCD")).node().parent();
    EXPECT_EQ(across.child("xdr:from").child("xdr:col").text().as_int(), 2);
    EXPECT_EQ(across.child("xdr:to").child("xdr:col").text().as_int(), 3);
    for (const char *name : {"inB", "acrossCD", "farRight"}) {
        Shape s = ws.Shapes(QString::fromLatin1(name));
        SCOPED_TRACE(name);
        const ShapeBox want = std::string(name) == "inB"        ? ShapeBox{100, 40, 14, 14}
                              : std::string(name) == "acrossCD" ? ShapeBox{200, 40, 14, 14}
                                                                : ShapeBox{1000, 40, 30, 14};
        EXPECT_NEAR(s.Left(), want.left, 0.001);
        EXPECT_NEAR(s.Top(), want.top, 0.001);
        EXPECT_NEAR(s.Width(), want.width, 0.001);
        EXPECT_NEAR(s.Height(), want.height, 0.001);
    }
    Shape far = ws.Shapes(QStringLiteral("farRight"));
    far.setLeft(255);
    EXPECT_NEAR(far.Left(), 255, 0.001);
    EXPECT_NEAR(far.Width(), 30, 0.001);

    // The same column widths under another default font are other widths: the shape
    // keeps its cell anchor and moves with the columns.
    setDefaultFont(book, QStringLiteral("IPAMincho"), 12); // 120 twips a digit
    EXPECT_NEAR(ws.Shapes(QStringLiteral("inB")).Left(), 60 + 31, 0.001);
}

// A hostile drawing: anchors far beyond the sheet, negative, or absurd offsets.
TEST(Geometry, anchorsBeyondTheSheetAreClampedAndReadAtOnce)
{
    QByteArray bytes;
    {
        Application app;
        Workbook &book = app.Workbooks().Add();
        Worksheet &ws = book.Sheets(1);
        ws.drawing().addTextBox(ws.data(), QStringLiteral("a"), {10, 10, 10, 10});
        ws.drawing().addTextBox(ws.data(), QStringLiteral("b"), {10, 10, 10, 10});
        bytes = book.toPackageBytes();
    }
    ZipArchive zip = ZipArchive::fromBytes(bytes);
    QByteArray drawing = zip.entry(QStringLiteral("xl/drawings/drawing1.xml"));
    drawing.replace("<xdr:col>0</xdr:col>", "<xdr:col>2147483647</xdr:col>");
    drawing.replace("<xdr:row>0</xdr:row>", "<xdr:row>-5</xdr:row>");
    drawing.replace("<xdr:colOff>", "<xdr:colOff>9");
    zip.setEntry(QStringLiteral("xl/drawings/drawing1.xml"), drawing);

    Application app;
    Workbook &book = app.Workbooks().OpenBytes(zip.toBytes(), QStringLiteral("hostile.xlsx"));
    QElapsedTimer timer;
    timer.start();
    for (const char *name : {"a", "b"}) {
        Shape s = book.Sheets(1).Shapes(QString::fromLatin1(name));
        EXPECT_TRUE(std::isfinite(s.Left()));
        EXPECT_GE(s.Top(), 0);
        s.setLeft(50);
        EXPECT_NEAR(s.Left(), 50, 0.001);
    }
    EXPECT_LT(timer.elapsed(), 1000);
}

} // namespace
