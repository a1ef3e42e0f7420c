/*
 * Feeds small JSON sources to TemplateBuilder and checks the workbook that results, or the
 * ExcelError that refuses it. Tests that look at content call build, which leaves an open workbook
 * in an Application, and then read cells, shapes and page setup through the object model; tests of
 * refusals mostly call buildFile and also check that no output appeared. Sources come from the
 * test data directory or are written into a QTemporaryDir, with fragments beside the source that
 * includes them. Every source must be fully on disk before the builder is called, and the
 * Application must outlive the references taken from it.
 */
#include "platform/excel/Application.h"
#include "platform/excel/ExcelError.h"
#include "platform/excel/Range.h"
#include "platform/excel/Shape.h"
#include "platform/excel/SheetData.h"
#include "platform/excel/TemplateBuilder.h"
#include "platform/excel/Workbook.h"
#include "platform/excel/Worksheet.h"
#include "tests/support/CaseName.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace platform::excel;

namespace {

using plenora::testing::PrintTo;

// PLENORA_TEST_DATA_DIR must expand to a plain string literal, because the path is joined to it by
// literal concatenation at compile time.
const QString kSource = QStringLiteral(PLENORA_TEST_DATA_DIR "/test-form.xltx.json");

// One pass over a complete template: each expectation reads a different part of the built sheet,
// so a failure here points to the kind of entry that was lost. The expected values mirror the JSON
// source and have to be changed together with it.
TEST(TemplateBuilder, buildsSheetsCellsNamesShapesAndPageSetup)
{
    Application app;
    Workbook &wb = TemplateBuilder::build(app, kSource);
    // Sheets are counted from 1. The count is asserted, not merely expected, because everything
    // below reads from the first sheet.
    ASSERT_EQ(wb.Sheets().Count(), 3);
    Worksheet &ws = wb.Sheets(1);
    EXPECT_EQ(ws.Name(), QStringLiteral("申込書_テスト"));
    EXPECT_EQ(ws.Range(QStringLiteral("A1")).Value().toString(), QStringLiteral("テスト申込書"));
    EXPECT_TRUE(ws.Range(QStringLiteral("A1")).Font().Bold());
    EXPECT_DOUBLE_EQ(ws.Range(QStringLiteral("A1")).Font().Size(), 16);
    EXPECT_DOUBLE_EQ(ws.Range(QStringLiteral("A3")).Font().Size(), 9);
    EXPECT_EQ(ws.Range(QStringLiteral("A3")).Font().Name(), QStringLiteral("IPAPGothic"))
        << "style keeps the default font's name";
    EXPECT_EQ(ws.Range(QStringLiteral("A3")).Interior().ColorIndex(), 24);
    EXPECT_TRUE(ws.Range(QStringLiteral("H1")).MergeCells());
    EXPECT_EQ(ws.Range(QStringLiteral("C22")).NumberFormat(), QStringLiteral("#,##0円"));
    EXPECT_EQ(ws.Range(QStringLiteral("B22")).format().right.style, LineStyle::Continuous);
    // A defined name is resolved by Range just as an address is, so this proves both that the name
    // exists and that it points to the intended cell.
    EXPECT_EQ(ws.Range(QStringLiteral("SakuseiDate")).Address(), QStringLiteral("$B$3"));
    EXPECT_EQ(ws.Range(QStringLiteral("Syu_HokenKingaku")).Address(), QStringLiteral("$B$4"));
    EXPECT_EQ(ws.Shapes().Count(), 7);
    EXPECT_EQ(ws.Shapes(QStringLiteral("txtPostNum3")).TextFrame().Characters().Text(), QString());
    // The third box lies two steps right of the first: 240 + 2 * 18 = 276 points. The tolerance
    // leaves room for rounding when a position is stored in the anchor and read back.
    EXPECT_NEAR(ws.Shapes(QStringLiteral("txtPostNum3")).Left(), 240 + 2 * 18, 0.01);
    EXPECT_EQ(ws.Shapes(QStringLiteral("txtName")).TextFrame().Characters().Text(), QStringLiteral("見本"));
    EXPECT_DOUBLE_EQ(ws.Shapes(QStringLiteral("txtName")).TextFrame().Characters().Font().Size(), 12);
    // Outline visibility is set for each shape separately: one text box on this sheet draws its
    // frame while the next one checked does not.
    EXPECT_TRUE(ws.Shapes(QStringLiteral("txtName")).Line().Visible());
    EXPECT_FALSE(ws.Shapes(QStringLiteral("txtRelationship01")).Line().Visible());
    EXPECT_EQ(ws.Shapes(QStringLiteral("picCredit1")).Type(), ShapeType::Picture);
    EXPECT_EQ(ws.PageSetup().PrintArea(), QStringLiteral("$A$1:$H$40"));
    // Margins are read in points, so 15 millimetres become 15 * 72 / 25.4, about 42.52 points.
    EXPECT_NEAR(ws.PageSetup().LeftMargin(), 15 * 72 / 25.4, 1e-9);
    // Footer codes stay in the text as they are: the quoted part selects font and style, &8 the
    // size, and the printed text starts at the M. A digit straight after the size would be read as
    // part of it.
    EXPECT_EQ(ws.PageSetup().RightFooter(), QStringLiteral("&\"Arial,標準\"&8MKT3001/"));
    EXPECT_FALSE(ws.data().showGridLines);
}

// Needs the .xlt that the build produces beforehand, so this covers the finished file read back
// from disk and not a workbook still in memory.
TEST(TemplateBuilder, theCmakeBuiltTemplateOpensAsANewWorkbook)
{
    Application app;
    Workbook &wb = app.Workbooks().Open(QStringLiteral(PLENORA_TEST_TEMPLATE_DIR "/test-form.xlt"));
    // Opening a template gives a new workbook based on it, named after the template with a running
    // number: test-form becomes test-form1 in an Application that has opened nothing else.
    EXPECT_EQ(wb.Name(), QStringLiteral("test-form1"));
    EXPECT_EQ(wb.ActiveSheet().Name(), QStringLiteral("申込書_テスト"));
    // The shape is called txtName in the source, so finding it as TXTNAME shows that lookup
    // ignores case. That is also why two names differing only in case are refused as duplicates
    // below.
    EXPECT_EQ(wb.Sheets(1).Shapes(QStringLiteral("TXTNAME")).TextFrame().Characters().Text(), QStringLiteral("見本"));
}

// One faulty source with the error it must raise. The name becomes part of the test's name, so it
// has to be unique and consist of letters, digits or underscores.
struct SourceFault
{
    const char *name;
    const char *json;
    ExcelErrorCode code;
    const char *names = ""; // what the message must name (sheet, shape, cell)
};

// Holds no state of its own; it only ties the parameter type to the suite, and each case makes its
// own directory and files.
class TemplateSourceFaults : public ::testing::TestWithParam<SourceFault>
{
};

// Writes the case's JSON, builds it to a file and inspects the exception. Code, source path and
// place are checked separately, so a source refused for the wrong reason fails as well.
TEST_P(TemplateSourceFaults, areReportedAndWriteNoFile)
{
    const SourceFault &f = GetParam();
    // A new directory for each case means the output cannot be left over from an earlier one,
    // which gives the check for its absence its meaning.
    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("bad.xltx.json"));
    const QString output = dir.filePath(QStringLiteral("bad.xltx"));
    QFile file(source);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(f.json);
    // QFile buffers what is written, so the file is closed before the builder opens it by path;
    // otherwise it might read an empty or partial source and report a different fault.
    file.close();
    try {
        TemplateBuilder::buildFile(source, output);
        // FAIL returns from the test, so a source that builds without an error is reported once
        // and the check for the output file is not reached.
        FAIL() << "no error";
    } catch (const ExcelError &e) {
        EXPECT_EQ(e.code(), f.code) << e.what();
        EXPECT_TRUE(e.context().startsWith(source)) << "names the source";
        // The context is the part that tells a template's author where to look, so it is compared
        // by content, while the code alone decides the kind of error. The names are UTF-8 in the
        // source and are converted before the search.
        EXPECT_TRUE(e.context().contains(QString::fromUtf8(f.names))) << e.context().toStdString();
    }
    EXPECT_FALSE(QFile::exists(output));
}

// Rows are numbered from 1 and advance one cell per box unless a step is given. So txtYY with
// count 2 makes txtYY1 and txtYY2, and the latter clashes with txtyy2. Likewise txtPremium with
// count 5 from B3 takes B3 to F3, but the frames end at E3, so box 5 is named with F3. From B3
// beside frames C3:F3, box 1 stands on an open cell and box 2 on a framed one, and the fault is
// reported at box 2. Most sources carry a single fault, so that the expected message is the one
// raised.
INSTANTIATE_TEST_SUITE_P(
    Cases, TemplateSourceFaults,
    ::testing::Values(
        SourceFault{"shapeNamesDifferingInCase",
                    R"({"sheets":[{"name":"S","shapes":[
                        {"name":"txtName","left":0,"top":0,"width":10,"height":10},
                        {"name":"TXTNAME","left":0,"top":20,"width":10,"height":10}]}]})",
                    ExcelErrorCode::DuplicateShapeName},
        SourceFault{"boxRowClashingWithASingleShape",
                    R"({"sheets":[{"name":"S","shapes":[
                        {"name":"txtYY","count":2,"left":0,"top":0,"width":10,"height":10},
                        {"name":"txtyy2","left":0,"top":20,"width":10,"height":10}]}]})",
                    ExcelErrorCode::DuplicateShapeName},
        SourceFault{"unknownKey", R"({"sheets":[{"name":"S","colour":1}]})", ExcelErrorCode::BadTemplate},
        SourceFault{"brokenJson", R"({"sheets":[)", ExcelErrorCode::BadTemplate},
        SourceFault{"noSheets", R"({"sheets":[]})", ExcelErrorCode::BadTemplate},
        SourceFault{"missingPicture",
                    R"({"sheets":[{"name":"S","shapes":[
                        {"type":"picture","name":"pic","file":"none.png","left":0,"top":0,"width":10,"height":10}]}]})",
                    ExcelErrorCode::BadTemplate},
        SourceFault{"badCellAddress", R"({"sheets":[{"name":"S","cells":[{"ref":"A0","value":1}]}]})",
                    ExcelErrorCode::BadTemplate},
        SourceFault{"unknownStyle", R"({"sheets":[{"name":"S","cells":[{"ref":"A1","style":"nope"}]}]})",
                    ExcelErrorCode::BadTemplate},
        SourceFault{"badSheetName", R"({"sheets":[{"name":"a/b"}]})", ExcelErrorCode::BadTemplate},
        SourceFault{"paletteIndexOutOfRange", R"({"sheets":[{"name":"S","cells":[{"ref":"A1","fill":57}]}]})",
                    ExcelErrorCode::BadTemplate},
        // Layout faults of shapes placed by cells, each named by sheet, shape and cell.
        SourceFault{"textBoxOverAPrintedLabel",
                    R"({"sheets":[{"name":"S","cells":[{"ref":"B2:C2","value":"電話番号"}],
                        "merge":["B2:C2"],"shapes":[{"name":"txtTel","cell":"C2:F2","inset":1}]}]})",
                    ExcelErrorCode::BadTemplate, "sheet S shape txtTel cell C2:F2"},
        SourceFault{"ovalOverALabelNotMarkedAsMeant",
                    R"({"sheets":[{"name":"S","cells":[{"ref":"D4","value":"男"}],
                        "shapes":[{"type":"oval","name":"ovlSex","count":2,"cell":"C4","visible":false}]}]})",
                    ExcelErrorCode::BadTemplate, "shape ovlSex2 cell D4"},
        SourceFault{"boxRowRunningPastItsBoxes",
                    R"({"sheets":[{"name":"S","cells":[{"ref":"B3:E3","border":{"all":"thin"}}],
                        "shapes":[{"name":"txtPremium","count":5,"cell":"B3","inset":1}]}]})",
                    ExcelErrorCode::BadTemplate, "shape txtPremium5 cell F3"},
        SourceFault{"boxRowStartingBesideItsBoxes",
                    R"({"sheets":[{"name":"S","cells":[{"ref":"C3:F3","border":{"all":"thin"}}],
                        "shapes":[{"name":"txtPremium","count":4,"cell":"B3","inset":1}]}]})",
                    ExcelErrorCode::BadTemplate, "shape txtPremium2 cell C3"},
        // The first digit of a birth year placed over both printed boxes of the
        // year: it prints on the line between them, over the second digit's box.
        SourceFault{"digitBoxSpanningItsNeighboursBox",
                    R"({"sheets":[{"name":"S","cells":[{"ref":"B3:C3","border":{"all":"thin"}},
                        {"ref":"D3","value":"年"}],"shapes":[{"name":"txtYY1","cell":"B3:C3","inset":1},
                        {"name":"txtYY2","cell":"C3","inset":1}]}]})",
                    ExcelErrorCode::BadTemplate, "shape txtYY1 cell B3:C3: the shape covers the shape txtYY2 in C3"},
        // The postal code's fourth digit followed by a fifth box: a printed box no
        // digit fills, after the row or before it.
        SourceFault{"emptyPrintedBoxAfterADigitRow",
                    R"({"sheets":[{"name":"S","cells":[{"ref":"B3:F3","border":{"all":"thin"}},
                        {"ref":"G3:H3","value":"電話","border":{"outline":"thin"}}],"merge":["G3:H3"],
                        "shapes":[{"name":"txtPost","count":4,"cell":"B3","inset":1}]}]})",
                    ExcelErrorCode::BadTemplate, "shape txtPost4 cell E3: the printed box F3 after"},
        SourceFault{"emptyPrintedBoxBeforeADigitRow",
                    R"({"sheets":[{"name":"S","cells":[{"ref":"A3","value":"計上"},
                        {"ref":"B3:E3","border":{"all":"thin"}}],
                        "shapes":[{"name":"txtCode","count":3,"cell":"C3","inset":1}]}]})",
                    ExcelErrorCode::BadTemplate, "shape txtCode1 cell C3: the printed box B3 before"},
        SourceFault{"emptyPrintedBoxAfterASingleDigitBox",
                    R"({"sheets":[{"name":"S","columns":[{"range":"A:H","width":3}],
                        "cells":[{"ref":"B3:C3","border":{"all":"thin"}},
                        {"ref":"D3:E3","value":"計上","border":{"outline":"thin"}}],"merge":["D3:E3"],
                        "shapes":[{"name":"txtCode","cell":"B3","inset":1}]}]})",
                    ExcelErrorCode::BadTemplate, "shape txtCode cell B3: the printed box C3 after the box"},
        SourceFault{"emptyPrintedBoxOfTwoCellsAfterADigitRow",
                    R"({"sheets":[{"name":"S","columns":[{"range":"A:K","width":3}],
                        "cells":[{"ref":"B3:E3","border":{"all":"thin"}},{"ref":"F3:G3","border":{"outline":"thin"}},
                        {"ref":"H3:I3","value":"電話","border":{"outline":"thin"}}],"merge":["H3:I3"],
                        "shapes":[{"name":"txtPost","count":4,"cell":"B3","inset":1}]}]})",
                    ExcelErrorCode::BadTemplate, "shape txtPost4 cell E3: the printed box F3:G3 after"},
        // A ring spanning its range round a caption set at the range's left edge.
        SourceFault{"ringOffItsLeftAlignedCaption",
                    R"({"sheets":[{"name":"S","cells":[{"ref":"B4:C4","value":"本人","font":{"size":7}}],
                        "merge":["B4:C4"],"shapes":[{"type":"oval","name":"picRelationship01","cell":"B4:C4",
                        "overLabel":true}]}]})",
                    ExcelErrorCode::BadTemplate, "shape picRelationship01 cell B4:C4: the ring's centre"},
        SourceFault{"ringBesideItsCentredCaption",
                    R"({"sheets":[{"name":"S","cells":[{"ref":"C4:D4","value":"終身払","align":"center"}],
                        "merge":["C4:D4"],"shapes":[{"type":"oval","name":"ovlTerm","cell":"B4:D4",
                        "overLabel":true}]}]})",
                    ExcelErrorCode::BadTemplate, "shape ovlTerm cell B4:D4: the ring's centre"},
        SourceFault{"shapePastThePageWithoutAPrintArea",
                    R"({"sheets":[{"name":"S","shapes":[{"type":"oval","name":"ovlA","cell":"Y1"}],
                        "pageSetup":{"paper":"A4","orientation":"landscape"}}]})",
                    ExcelErrorCode::BadTemplate, "shape ovlA cell Y1"},
        SourceFault{"shapeOutsideThePrintArea",
                    R"({"sheets":[{"name":"S","shapes":[{"name":"txtVer","cell":"H1:J1"}],
                        "pageSetup":{"printArea":"A1:H40"}}]})",
                    ExcelErrorCode::BadTemplate, "shape txtVer cell H1:J1"},
        SourceFault{"cellAndPointsTogether",
                    R"({"sheets":[{"name":"S","shapes":[{"name":"txtA","cell":"A1","left":3}]}]})",
                    ExcelErrorCode::BadTemplate, "txtA"},
        SourceFault{"insetWiderThanTheCell",
                    R"({"sheets":[{"name":"S","shapes":[{"name":"txtA","cell":"A1","inset":[40,1]}]}]})",
                    ExcelErrorCode::BadTemplate, "txtA"},
        SourceFault{"rowStepInPartsOfACell",
                    R"({"sheets":[{"name":"S","shapes":[{"name":"txtA","count":2,"cell":"A1",
                        "step":[1.5,0]}]}]})",
                    ExcelErrorCode::BadTemplate, "txtA"}),
    [](const auto &param) { return std::string(param.param.name); });

// The system's templates place what holds or marks a value by cells: with PointShapes::Refused
// a text box, an oval or an outlined rectangle in points is refused, naming the template,
// sheet and shape; pictures, lines and rectangles without an outline may stand in points.
TEST(TemplateBuilder, refusesValueShapesPlacedByPointsWhereTheyMustStandInCells)
{
    // A null shape stands for the case whose shape comes from the shared fragment instead of from
    // the sheet itself.
    struct Case
    {
        const char *name;
        const char *shape;
        bool refused;
    };
    // The refused and accepted cases differ in as little as possible: the mask is a rectangle in
    // points like rctBox, but with its line switched off, and txtName passes once it is placed by
    // a cell range instead of by points.
    const Case cases[] = {
        {"textBox", R"({"name":"txtName","left":10,"top":10,"width":80,"height":14})", true},
        {"oval", R"({"type":"oval","name":"ovlSex","left":10,"top":10,"width":14,"height":14})", true},
        {"outlinedRectangle", R"({"type":"rectangle","name":"rctBox","left":10,"top":10,"width":14,"height":14})",
         true},
        {"textBoxRowInAFragment", nullptr, true},
        {"mask", R"({"type":"rectangle","name":"rctMask","left":10,"top":10,"width":90,"height":30,"line":false,
                    "fill":true})",
         false},
        {"line", R"({"type":"line","name":"linCut","left":10,"top":40,"width":300,"height":0})", false},
        {"textBoxByCell", R"({"name":"txtName","cell":"B2:D2"})", false},
    };
    QTemporaryDir dir;
    QFile fragment(dir.filePath(QStringLiteral("digits.json")));
    ASSERT_TRUE(fragment.open(QIODevice::WriteOnly));
    // The row sits in points inside the fragment, so the refusal has to reach shapes that arrive
    // through an include and not just those listed in the sheet.
    fragment.write(R"({"shapes":[{"name":"Digit","count":3,"left":0,"top":0,"width":14,"height":14}]})");
    fragment.close();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString source = dir.filePath(QString::fromLatin1(c.name) + QStringLiteral(".xlsx.json"));
        QFile file(source);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The first operand is a QByteArray so that + joins bytes; two bare literals could not be
        // added. The null test comes first because the shape pointer is only usable in the first
        // branch.
        file.write(c.shape ? QByteArray(R"({"sheets":[{"name":"S","shapes":[)") + c.shape + "]}]}"
                           : QByteArray(R"({"sheets":[{"name":"S","include":["digits.json"]}]})"));
        file.close();
        // Both builds of a case share this Application. The first workbook is closed without
        // saving before the strict build starts, so the two are never open together.
        Application app;
        // Built as the engine's fixtures are, points are allowed.
        TemplateBuilder::build(app, source).Close(false);
        try {
            TemplateBuilder::build(app, source, PointShapes::Refused).Close(false);
            // Reached only when the strict build succeeded, while the catch block is reached only
            // when it refused. Each branch therefore checks the flag from its own side, and
            // neither outcome can slip through.
            EXPECT_FALSE(c.refused) << "accepted";
        } catch (const ExcelError &e) {
            EXPECT_TRUE(c.refused) << e.what();
            EXPECT_EQ(e.code(), ExcelErrorCode::BadTemplate);
            // In the pattern below the parentheses form an optional group and are not part of the
            // message: a shape of the sheet gives sheet 1 "S" shape, one from the fragment sheet 1
            // "S" include digits.json shape.
            EXPECT_TRUE(e.context().startsWith(source)) << "names the template";
            // The sheet, then the fragment where the shape comes from one, then the shape.
            EXPECT_TRUE(
                e.context().contains(QRegularExpression(QStringLiteral("sheet 1 \"S\" (include digits.json )?shape "))))
                << e.context().toStdString();
            // The message must also name the keys that placed the shape, so the author knows which
            // entries to replace with a cell.
            EXPECT_TRUE(e.context().contains(QStringLiteral("left/top/width/height"))) << e.context().toStdString();
        }
    }
}

// The checks of rows, rings and pages refuse only what prints wrong: a row whose boxes all
// draw their own frames on open cells, a row whose last box meets the next label, a row
// that meets the next row, a ring round a centred caption, and a wide sheet that prints at
// a zoom or fitted to its page, pass.
TEST(TemplateBuilder, rowsOnOpenCellsAndSheetsScaledToTheirPagePass)
{
    // Each source is the valid neighbour of a faulty one above. Four boxes from B3 end at E3,
    // right before the label in F3. Three from B3 and four from E3 together fill B3:H3 without a
    // gap. The caption in B4:C4 is centred, so its middle is the ring's. Y1 is refused on an
    // unscaled A4 landscape page, but passes here at zoom 30, and AZ1 passes because the sheet is
    // fitted to one page.
    const char *sources[] = {
        R"({"sheets":[{"name":"S","columns":[{"range":"A:Z","width":3}],"cells":[{"ref":"B3:E3","border":{"all":"thin"}},
            {"ref":"F3:H3","value":"電話","border":{"outline":"thin"}}],"merge":["F3:H3"],
            "shapes":[{"name":"txtPost","count":4,"cell":"B3","inset":1}]}]})",
        R"({"sheets":[{"name":"S","columns":[{"range":"A:Z","width":3}],
            "cells":[{"ref":"B3:H3","border":{"all":"thin"}}],
            "shapes":[{"name":"txtPost","count":3,"cell":"B3","inset":1},
                      {"name":"txtPostLow","count":4,"cell":"E3","inset":1}]}]})",
        R"({"sheets":[{"name":"S","cells":[{"ref":"B4:C4","value":"本人","font":{"size":7},"align":"center"}],
            "merge":["B4:C4"],"shapes":[{"type":"oval","name":"ovlA","cell":"B4:C4","overLabel":true}]}]})",
        R"({"sheets":[{"name":"S","shapes":[{"name":"txtDigit","count":4,"cell":"B3","line":true}]}]})",
        R"({"sheets":[{"name":"S","shapes":[{"name":"txtVer","cell":"Y1"}],"pageSetup":{"paper":"A4","zoom":30}}]})",
        R"({"sheets":[{"name":"S","shapes":[{"name":"txtVer","cell":"AZ1"}],"pageSetup":{"fitToPage":[1,1]}}]})",
    };
    QTemporaryDir dir;
    for (const char *json : sources) {
        SCOPED_TRACE(json);
        const QString source = dir.filePath(QStringLiteral("ok.xlsx.json"));
        QFile file(source);
        // The same path is used for every source, so the earlier text has to be gone before the
        // next is written; the tail of a longer one would leave broken JSON.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(json);
        file.close();
        Application app;
        // Strict mode is used on purpose: all these shapes are placed by cells, so neither the
        // layout checks nor the rule against points may object.
        EXPECT_NO_THROW(TemplateBuilder::build(app, source, PointShapes::Refused).Close(false));
    }
}

// A merged caption beside a box takes the box's edge into its first cell only; LibreOffice
// draws a merged area's edge as its first cell has it, along the whole side, so the line
// would run on under the rest of the caption. The first cell keeps an edge only where the
// whole side has it; the box keeps its own, and a framed caption keeps its frame.
TEST(TemplateBuilder, aMergedCaptionDrawsNoLineOfItsNeighbourBoxPastTheBox)
{
    // Row 2: four digit boxes B2:E2 and 十万円 on F2:H2; row 3: three boxes and 十万円 on
    // E3:G3 under the fourth box of row 2; a framed label B7:D7 under a box B6.
    const QByteArray json = R"({"sheets":[{"name":"S","columns":[{"range":"A:Z","width":3}],
        "cells":[{"ref":"B2:E2","border":{"all":"thin"}},{"ref":"F2:H2","value":"十万円"},
                 {"ref":"B3:D3","border":{"all":"thin"}},{"ref":"E3:G3","value":"十万円"},
                 {"ref":"B6","border":{"outline":"thin"}},{"ref":"B7:D7","value":"主契約","border":{"outline":"thin"}}],
        "merge":["F2:H2","E3:G3","B7:D7"]}]})";
    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("lines.xlsx.json"));
    QFile file(source);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(json);
    file.close();
    Application app;
    // The workbook is left open here because ws refers into it and is read until the end of the
    // test.
    Worksheet &ws = TemplateBuilder::build(app, source).Sheets(1);
    // The plain auto return type makes this hand back a copy of the format, so the result does not
    // depend on the Range object made for the call.
    const auto edges = [&](const char *cell) { return ws.Range(QString::fromLatin1(cell)).format(); };
    // The caption under the fourth box: no line along its top; the box keeps its bottom.
    EXPECT_EQ(edges("E3").top.style, LineStyle::None);
    // Only E2 of row 2 touches the caption E3:G3, one column of its three, so the shared line has
    // to come from the box's own bottom edge. If both sides lost it, the fourth box would print
    // open.
    EXPECT_EQ(edges("E2").bottom.style, LineStyle::Continuous);
    // The caption beside the last box of row 2 keeps its left edge: one row high, the whole
    // side is the box's.
    EXPECT_EQ(edges("F2").left.style, LineStyle::Continuous);
    // The framed label keeps its whole frame.
    for (const char *cell : {"B7", "C7", "D7"})
        EXPECT_EQ(edges(cell).top.style, LineStyle::Continuous) << cell;
    // The outline runs round the whole merged label, so its edges count as full sides. The box B6
    // above touches just the first of the three columns and must not cause the label's top to be
    // dropped.
    EXPECT_EQ(edges("B7").bottom.style, LineStyle::Continuous);
    EXPECT_EQ(edges("B6").bottom.style, LineStyle::Continuous);
}

// A shape placed by cells is anchored to the range's own corners, the inset counted from
// their edges, so that a client with another column model still draws it in its cells.
TEST(TemplateBuilder, shapesPlacedByCellsAreAnchoredToTheirCellsCorners)
{
    QTemporaryDir dir;
    // ASSERT_TRUE leaves by a bare return, so this lambda must return nothing. The file is closed
    // when f goes out of scope, which puts the text on disk before the next call.
    auto write = [&](const char *name, const QByteArray &text) {
        QFile f(dir.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    };
    // The fragment counts from its own cells. With the offset of 10 rows and 1 column given below,
    // B2:D2 lands on C12:E12, and the prefix turns txtDigit1 into BirthtxtDigit1.
    write("digits.json", R"({"cells": [{"ref": "B2:D2", "border": {"all": "thin"}}],
        "shapes": [{"name": "txtDigit", "count": 3, "cell": "B2", "inset": 1}]})");
    // Column C is listed after A:Z and so ends up wider than its neighbours. Without that
    // difference an anchor computed from an average or wrong column width could still pass.
    write("form.xlsx.json", R"({"defaultFont": {"name": "IPAPGothic", "size": 9},
        "sheets": [{"name": "S", "columns": [{"range": "A:Z", "width": 3}, {"range": "C", "width": 7}],
          "cells": [{"ref": "A1", "value": "和暦"}, {"ref": "F6:G6", "value": "昭和", "align": "center"}],
          "merge": ["F6:G6"],
          "shapes": [{"name": "txtName", "cell": "B1:E2", "inset": [2, 1]},
                     {"type": "oval", "name": "ovlEra", "cell": "F6:G6", "overLabel": true, "visible": false},
                     {"name": "txtYear", "count": 2, "cell": "B8:C8", "step": [0, 2], "inset": [1, 2, 3, 4]}],
          "include": [{"file": "digits.json", "cellOffset": [10, 1], "prefix": "Birth"}],
          "pageSetup": {"printArea": "A1:H20"}}]})");
    Application app;
    Workbook &book = TemplateBuilder::build(app, dir.filePath(QStringLiteral("form.xlsx.json")));
    Worksheet &ws = book.Sheets(1);
    // One corner of a drawing anchor: column and row counted from 0, with the offsets into that
    // cell in points.
    struct Marker
    {
        int col;
        double colOff;
        int row;
        double rowOff;
    };
    // The shape's node sits directly inside its anchor, so the corners are found through the
    // parent. Offsets are stored in EMU, 12700 to a point: an inset of 2 points is stored as
    // 25400.
    auto marker = [&](const QString &shape, const char *which) {
        const pugi::xml_node m = ws.Shapes(shape).node().parent().child(which);
        return Marker{m.child("xdr:col").text().as_int(), m.child("xdr:colOff").text().as_double() / 12700,
                      m.child("xdr:row").text().as_int(), m.child("xdr:rowOff").text().as_double() / 12700};
    };
    // These helpers count from 1, unlike the anchors: 1 is column A, as narrow as the others, and
    // 3 is the wide column C.
    const double narrow = layout::columnPoints(ws.data(), 1), wide = layout::columnPoints(ws.data(), 3);
    const double row = layout::rowPoints(ws.data(), 1);
    struct Expected
    {
        const char *shape;
        Marker from, to;
    };
    // txtName on B1:E2 with inset [2,1] starts 2 points into column index 1 and ends 2 points
    // before the right edge of index 4. Without an inset, ovlEra on F6:G6 ends at offset 0 of the
    // next column and row, index 7 and 6, not at the full width of G. Four inset values mean left,
    // top, right, bottom, so txtYear ends at wide - 3 and row - 4. Its step [0,2] moves the second
    // box two rows down, from row index 7 to 9.
    const Expected cases[] = {
        {"txtName", {1, 2, 0, 1}, {4, narrow - 2, 1, row - 1}},
        {"ovlEra", {5, 0, 5, 0}, {7, 0, 6, 0}},
        {"txtYear1", {1, 1, 7, 2}, {2, wide - 3, 7, row - 4}},
        {"txtYear2", {1, 1, 9, 2}, {2, wide - 3, 9, row - 4}},
        {"BirthtxtDigit1", {2, 1, 11, 1}, {2, wide - 1, 11, row - 1}},
        {"BirthtxtDigit3", {4, 1, 11, 1}, {4, narrow - 1, 11, row - 1}},
    };
    for (const Expected &c : cases) {
        SCOPED_TRACE(c.shape);
        const QString name = QString::fromLatin1(c.shape);
        const Marker from = marker(name, "xdr:from"), to = marker(name, "xdr:to");
        EXPECT_EQ(from.col, c.from.col);
        EXPECT_NEAR(from.colOff, c.from.colOff, 0.001);
        EXPECT_EQ(from.row, c.from.row);
        EXPECT_NEAR(from.rowOff, c.from.rowOff, 0.001);
        EXPECT_EQ(to.col, c.to.col);
        EXPECT_NEAR(to.colOff, c.to.colOff, 0.001);
        EXPECT_EQ(to.row, c.to.row);
        EXPECT_NEAR(to.rowOff, c.to.rowOff, 0.001);
    }
    // The engine reads the same places back from the anchors.
    EXPECT_NEAR(ws.Shapes(QStringLiteral("txtName")).Left(), narrow + 2, 0.01);
    // B1:E2 spans B, the wide C, then D and E; the inset of 2 on both sides takes off 4 points.
    EXPECT_NEAR(ws.Shapes(QStringLiteral("txtName")).Width(), narrow + wide + 2 * narrow - 4, 0.01);
    // The second digit stands in D12, so columns A, B and C lie to its left, plus the inset of 1.
    EXPECT_NEAR(ws.Shapes(QStringLiteral("BirthtxtDigit2")).Left(), narrow + wide + narrow + 1, 0.01);
    // Hiding the oval must not cost it its anchor: it was checked above like the visible shapes
    // and still reads as hidden.
    EXPECT_FALSE(ws.Shapes(QStringLiteral("ovlEra")).Visible());
}

// Shape names have to be unique within one sheet, not across the workbook, so the duplicate check
// must start afresh for each sheet.
TEST(TemplateBuilder, sameShapeNameOnTwoSheetsIsAllowed)
{
    Application app;
    // The test template carries txtName on its first and last sheet.
    Workbook &wb = TemplateBuilder::build(app, kSource);
    EXPECT_EQ(wb.Sheets(3).Shapes(QStringLiteral("txtName")).Name(), QStringLiteral("txtName"));
}

} // namespace

namespace {

// Checks how shape kinds map to outline and fill, and that one fragment can be used twice on a
// sheet when each inclusion has its own place and prefix.
TEST(TemplateBuilder, ovalsRectanglesLinesAndFragmentsIncludedTwiceAtTheirPlaces)
{
    Application app;
    Workbook &book =
        TemplateBuilder::build(app, QStringLiteral(PLENORA_TEST_DATA_DIR "/shapes-and-fragments.xlsx.json"));
    Worksheet &ws = book.Sheets(1);
    EXPECT_EQ(ws.Shapes(QStringLiteral("ovlSex2")).Type(), ShapeType::Oval);
    EXPECT_NEAR(ws.Shapes(QStringLiteral("ovlSex2")).Left(), 340, 0.001);
    EXPECT_TRUE(ws.Shapes(QStringLiteral("ovlSex1")).Line().Visible());
    EXPECT_FALSE(ws.Shapes(QStringLiteral("ovlSex1")).Fill().Visible());
    // Outline and fill are independent: the mask has a fill and no line, the oval a line and no
    // fill, and the shaded rectangle both. A mask with a visible line would print a frame round
    // what it covers.
    EXPECT_FALSE(ws.Shapes(QStringLiteral("rctMask")).Line().Visible());
    EXPECT_TRUE(ws.Shapes(QStringLiteral("rctMask")).Fill().Visible());
    EXPECT_TRUE(ws.Shapes(QStringLiteral("rctShade")).Line().Visible());
    EXPECT_TRUE(ws.Shapes(QStringLiteral("rctShade")).Fill().Visible());
    EXPECT_EQ(ws.Shapes(QStringLiteral("linCut")).Type(), ShapeType::Line);
    EXPECT_NEAR(ws.Shapes(QStringLiteral("linCut")).Width(), 500, 0.001);
    // A horizontal line has no height, so zero must be accepted as a size here and kept as it is.
    EXPECT_NEAR(ws.Shapes(QStringLiteral("linCut")).Height(), 0, 0.001);

    // The fragment twice: moved, prefixed, its cells shifted the second time.
    EXPECT_NEAR(ws.Shapes(QStringLiteral("txtBirthDigit3")).Left(), 100 + 28, 0.001);
    EXPECT_NEAR(ws.Shapes(QStringLiteral("txtPostDigit1")).Top(), 80, 0.001);
    EXPECT_FALSE(ws.Shapes(QStringLiteral("txtPostMark")).Visible());
    EXPECT_EQ(ws.TextBoxes().Count(), 6);
    EXPECT_EQ(ws.Range(QStringLiteral("A1")).Value().toString(), QStringLiteral("枠"));
    // The same cell text appears again ten rows down and two columns right of A1, which shows that
    // the second inclusion shifted the cells and not only the shapes.
    EXPECT_EQ(ws.Range(QStringLiteral("C11")).Value().toString(), QStringLiteral("枠"));
    // The merge has to move with its cells; a merge left at its old address would leave C11 a
    // single cell.
    EXPECT_TRUE(ws.Range(QStringLiteral("C11")).MergeCells());
}

// An include must end and must not repeat names: loop.json names itself, which would recurse
// without end if followed, and box.json included twice without a prefix gives txtA twice on one
// sheet.
TEST(TemplateBuilder, aFragmentThatIncludesItselfOrRepeatsANameIsRefused)
{
    QTemporaryDir dir;
    auto write = [&](const char *name, const QByteArray &text) {
        QFile f(dir.filePath(QString::fromLatin1(name)));
        f.open(QIODevice::WriteOnly);
        f.write(text);
    };
    write("loop.json", R"({"include": ["loop.json"]})");
    write("box.json", R"({"shapes": [{"name": "txtA", "left": 1, "top": 1, "width": 5, "height": 5}]})");
    write("self.xlsx.json", R"({"sheets": [{"name": "S", "include": ["loop.json"]}]})");
    write("twice.xlsx.json", R"({"sheets": [{"name": "S", "include": ["box.json", "box.json"]}]})");
    // The two sources fail with different codes, so a name clash is told apart from a template
    // that cannot be read as a whole.
    const std::pair<const char *, ExcelErrorCode> cases[] = {{"self.xlsx.json", ExcelErrorCode::BadTemplate},
                                                             {"twice.xlsx.json", ExcelErrorCode::DuplicateShapeName}};
    for (const auto &[source, code] : cases) {
        SCOPED_TRACE(source);
        try {
            TemplateBuilder::buildFile(dir.filePath(QString::fromLatin1(source)),
                                       dir.filePath(QStringLiteral("out.xlsx")));
            // ADD_FAILURE records the failure and goes on, so the check for the output file and
            // the remaining case still run.
            ADD_FAILURE() << "built";
        } catch (const ExcelError &e) {
            EXPECT_EQ(e.code(), code) << e.context().toStdString();
        }
        // Both cases write to the same output path, so a file left behind by the first would show
        // up in the second as well.
        EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("out.xlsx"))));
    }
}

// A page frame included lower on the sheet brings its row heights along, and
// manual page breaks end each frame's printed page.
TEST(TemplateBuilder, fragmentRowsMoveWithTheirCellsAndRowBreaksArePageEnds)
{
    QTemporaryDir dir;
    auto write = [&](const char *name, const QByteArray &text) {
        QFile f(dir.filePath(QString::fromLatin1(name)));
        f.open(QIODevice::WriteOnly);
        f.write(text);
    };
    // Row heights are given for rows 1, 3 and 4 only. The second inclusion, ten rows lower, must
    // put them on 11, 13 and 14.
    write("page.json", R"({"rows": [{"range": "1", "height": 30}, {"range": "3:4", "height": 20}],
                           "cells": [{"ref": "A1", "value": "head"}]})");
    write("pages.xlsx.json", R"({"sheets": [{"name": "S", "include": ["page.json",
        {"file": "page.json", "cellOffset": [10, 0]}], "pageSetup": {"rowBreaks": [10, 20]}}]})");
    Application app;
    Workbook &book = TemplateBuilder::build(app, dir.filePath(QStringLiteral("pages.xlsx.json")));
    Worksheet &ws = book.Sheets(1);
    EXPECT_DOUBLE_EQ(ws.Rows(QStringLiteral("1")).RowHeight(), 30);
    EXPECT_DOUBLE_EQ(ws.Rows(QStringLiteral("11")).RowHeight(), 30);
    // Row 14 is the last row of the shifted range 3:4, so this also shows that a range moves with
    // both of its ends.
    EXPECT_DOUBLE_EQ(ws.Rows(QStringLiteral("14")).RowHeight(), 20);
    EXPECT_EQ(ws.Range(QStringLiteral("A11")).Value().toString(), QStringLiteral("head"));
    // The breaks are kept as the worksheet's XML, so they are compared as text, and a change in
    // attribute order would fail here.
    const QByteArray breaks = ws.data().kept.rowBreaks;
    EXPECT_TRUE(breaks.contains(R"(count="2")"));
    // The id is the row after which the page ends, so 10 closes the first frame and row 11 starts
    // the next page. The max value is the last column counted from 0, so the break spans the full
    // width of 16384 columns.
    EXPECT_TRUE(breaks.contains(R"(<brk id="10" max="16383" man="1"/>)"));
    EXPECT_TRUE(breaks.contains(R"(<brk id="20")"));

    // Breaks must be listed in ascending order: 20 before 10 is refused with an error and not
    // sorted silently.
    write("bad.xlsx.json", R"({"sheets": [{"name": "S", "pageSetup": {"rowBreaks": [20, 10]}}]})");
    EXPECT_THROW(TemplateBuilder::buildFile(dir.filePath(QStringLiteral("bad.xlsx.json")),
                                            dir.filePath(QStringLiteral("bad.xlsx"))),
                 ExcelError);
}

} // namespace
