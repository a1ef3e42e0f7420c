// The cover sheet: names in the two text boxes and the branch or agency
// block by channel.
#include "PortraitTest.h"

#include "tests/support/ShapeLayout.h"

#include "platform/excel/Shape.h"
#include "platform/excel/testing/RealClient.h"

#include <QTemporaryDir>

using namespace plenora::reports;
using namespace Qt::StringLiterals;
using plenora::testing::lastAgBrFor;
using plenora::testing::PortraitTest;

namespace {

// Builds a cover sheet into a fresh workbook of an in-process Excel application and reads its
// cells and text boxes back. Each test sets the fixture data first, calls fx.build(), then run(),
// which stores the workbook's name; cover(), cell() and box() look the sheet up by that name, so
// they depend on run() having come first. The application belongs to the fixture, so the result
// can still be inspected after the report object is gone.
class Cover : public PortraitTest
{
protected:
    bool run()
    {
        platform::excel::Workbook &out = app.Workbooks().Add();
        outName = out.Name();
        return CLS_CHOHYO(fx.screen).ZOVFunc_TransSekkeishoHyoshi(app, u"MKT1101"_s, u"Ver3.00.00"_s, u"PLN-1"_s,
                                                                  outName, u"pw"_s, u"demo"_s);
    }
    platform::excel::Worksheet &cover() { return app.Workbooks(outName).Sheets(u"表紙"_s); }
    QString cell(const char *ref) { return cover().Range(QString::fromLatin1(ref)).Value().toString(); }
    QString box(const char *name) { return cover().Shapes(QString::fromLatin1(name)).TextFrame().Characters().Text(); }

    platform::excel::Application app;
    QString outName;
};

TEST_F(Cover, agencyChannelShowsBranchAboveAndAgencyBelow)
{
    wholeLife(1);
    fx.build();
    ASSERT_TRUE(run());
    EXPECT_EQ(box("txtKeiyakushamei"), u"株式会社ゾヴ商事  様"_s);
    EXPECT_EQ(box("txtHokenshurui"), u"終身保険"_s);
    EXPECT_EQ(cover().Shapes(u"txtHokenshurui"_s).TextFrame().Characters().Font().Size(), 20);
    EXPECT_EQ(cell("D35"), u"東京中央支社"_s);
    EXPECT_EQ(cell("F36"), u"東京都千代田区丸の内一丁目1番1号"_s);
    EXPECT_EQ(cell("F38"), u"03-1234-5678"_s);
    EXPECT_EQ(cell("D40"), u"  取扱代理店"_s); // the template's heading stays
    EXPECT_EQ(cell("D41"), u"さくら保険事務所"_s);
    EXPECT_EQ(cell("F44"), u"06-2345-6789"_s);
    EXPECT_EQ(cell("D47"), u"佐藤　花子"_s);
    // Version, plan number and user are the arguments run() passes; the MKT3001 prefix is not the
    // tool id passed there, which is MKT1101.
    EXPECT_EQ(cell("H61"), u"MKT3001/Ver3.00.00 PLN-1 demo"_s);
    EXPECT_TRUE(cover().ProtectContents());
    // Only the output workbook from run() may remain open; a template left open would make this 2.
    EXPECT_EQ(app.Workbooks().Count(), 1);
}

TEST_F(Cover, branchChannelsMoveTheBranchDownAndBlankTheUpperBlock)
{
    wholeLife(1);
    // The phone number is swapped for the entry prompt "（電話番号を入力）", which must not be printed: F44
    // is expected empty below.
    fx.lastAgBr = lastAgBrFor(u"LA"_s).replace(u"03-1234-5678"_s, u"（電話番号を入力）"_s);
    fx.build();
    ASSERT_TRUE(run());
    EXPECT_EQ(cell("D40"), u"  取扱営業店"_s);
    EXPECT_EQ(cell("D41"), u"東京中央支社"_s);
    EXPECT_EQ(cell("F42"), u"東京都千代田区丸の内一丁目1番1号"_s);
    EXPECT_EQ(cell("F44"), QString());
    EXPECT_EQ(cell("D47"), u"田中　一郎"_s);
    // The upper block loses its labels too, whereas the channel without a block keeps "名称" in B35.
    EXPECT_EQ(cell("B35"), QString());
    EXPECT_EQ(cell("D34"), QString());
    EXPECT_EQ(cover().Range(u"C36"_s).Interior().ColorIndex(), 24);
}

TEST_F(Cover, otherChannelKeepsTheTemplateAndMissingNamesKeepTheBoxes)
{
    // A contractor of blanks only counts as missing, so the box keeps its template text instead of
    // showing just "様".
    fx.insured({.contractor = u"  "_s});
    fx.lastAgBr = lastAgBrFor(QString());
    fx.build();
    ASSERT_TRUE(run());
    EXPECT_EQ(box("txtKeiyakushamei"), u"ご契約者名"_s);
    EXPECT_EQ(box("txtHokenshurui"), u"保険の種類"_s);
    EXPECT_EQ(cell("B35"), u"名称"_s);
    EXPECT_EQ(cell("D35"), QString());
    EXPECT_EQ(cell("D41"), QString());
    EXPECT_EQ(cell("H61"), u"MKT3001/Ver3.00.00 PLN-1 demo"_s);
}

TEST_F(Cover, missingBranchFileClosesTheTemplateAndQuits)
{
    wholeLife(1);
    // Must precede fx.build(), so that the run starts without branch data.
    fx.lastAgBr.reset();
    fx.build();
    EXPECT_FALSE(run());
    EXPECT_TRUE(app.hasQuit());
}

// The cover as LibreOffice lays it out: the names stand in the cells the template source
// places their text boxes by, and over no printed label.
class CoverLayoutRealClient : public Cover
{
};

TEST_F(CoverLayoutRealClient, namesStandInTheirCells)
{
    if (!platform::excel::testing::realClientsInstalled())
        GTEST_SKIP() << "LibreOffice or the password tool missing";
    wholeLife(1);
    fx.build();
    ASSERT_TRUE(run());
    platform::excel::Workbook &out = app.Workbooks(outName);
    // Drops the sheets named Sheet* from the added workbook, so the saved file holds the cover
    // without them.
    out.deleteSheetsLike(u"Sheet*"_s);
    QTemporaryDir dir;
    const QString path = dir.filePath(u"cover.xlsx"_s);
    // The layout case below has to name this same password to open the file.
    out.SaveAs(path, u"book-pw"_s);
    const LayoutCase cases[] = {
        {u"portrait-cover"_s, path, u"book-pw"_s, {templateSource(u"設計書_表紙.xlsx.json"_s)}}};
    for (const LayoutResult &r : checkLayouts(cases, dir.filePath(u"layout"_s))) {
        // Two texts, the contractor and the insurance type; without the count, a check that found
        // no shapes would pass with no faults.
        EXPECT_EQ(r.checked, 2);
        EXPECT_TRUE(r.faults.isEmpty()) << r.faults.join(u'\n').toStdString();
    }
}

} // namespace
