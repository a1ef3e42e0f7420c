// The investment-type illustration workbook on the object model.

#include "dormant/toshisei/CLS_CHOHYO_TOSHISEI.h"

#include "tests/dormant/toshisei/ToshiseiFixture.h"
#include "tests/support/CaseName.h"

#include "platform/excel/Application.h"
#include "platform/excel/Range.h"
#include "platform/excel/Shape.h"
#include "platform/excel/Workbook.h"
#include "platform/excel/Workbooks.h"
#include "platform/excel/Worksheet.h"
#include "shell/Session.h"

#include <QFile>

#include <tuple>

#include <gtest/gtest.h>

namespace plenora::testing {
namespace {

using plenora::testing::PrintTo;

using platform::excel::Application;
using platform::excel::Workbook;
using platform::excel::Worksheet;

// The path that the driver saves to, below the fixture's root. The driver test uses the same path
// to show that no file was left behind, so both uses must stay in step with the driver.
QString workFile(const ToshiseiFixture &fx) { return fx.root() + "/OTHER/設計書.xlsx"; }

// Names in tab order, blanks included, so that a comparison also checks the order of the sheets
// and the trailing blanks some names carry.
QStringList sheetNames(Workbook &book)
{
    QStringList names;
    for (Worksheet *sheet : book.Sheets())
        names.append(sheet->Name());
    return names;
}

// An empty cell and a cell holding an empty string both read as "" here, but a cell holding one
// blank does not. The expectations keep every blank for that reason.
QString text(Worksheet &sheet, const char *cell) { return sheet.Range(QString::fromUtf8(cell)).Value().toString(); }
// Reads the text of a shape by its name. Such text stands in no cell, so text() cannot reach it.
QString shape(Worksheet &sheet, const char *name)
{
    return sheet.Shapes(QString::fromUtf8(name)).TextFrame().Characters().Text();
}

// The whole workbook of the demo design, once for the suite.
class DemoWorkbook : public ::testing::Test
{
protected:
    // Writing every sheet is done once and the saved file is shared. The result is kept in `saved`
    // and not asserted here, so that SetUp can fail each test that depends on it.
    static void SetUpTestSuite()
    {
        fx = new ToshiseiFixture;
        fx->unitLinkedDemoDesign();
        fx->installTemplates();
        saved = CLS_CHOHYO_TOSHISEI().ZOVFunc_SekkeishoShutsuryokuT(ToshiseiFixture::Tool, "12345", "Ver3.00.00",
                                                                    "book-pw", "sheet-pw", "ALL", "", false, true, true,
                                                                    true, true, true, true, false, false, false);
    }
    static void TearDownTestSuite()
    {
        // The saved workbook lies below this fixture's root, so the fixture has to live until the
        // last test of the suite has opened it.
        delete fx;
        fx = nullptr;
    }
    void SetUp() override
    {
        // The fixture is built once, but the session's folders are state outside it. They are
        // pointed back at this installation before each test, because a test may run a sheet
        // writer of its own.
        session().folders = InstallFolders::fromRoot(fx->root());
        // A fatal failure in SetUp keeps the test body from running, so no test gets to
        // dereference a null `book`.
        ASSERT_TRUE(saved);
        // Each test opens the file anew in its own Application, so what one test does to the
        // object model does not reach the next. The file opens with the first of the two passwords
        // given to the driver.
        book = &app.Workbooks().Open(workFile(*fx), "book-pw");
    }
    // Static because GoogleTest creates a new DemoWorkbook object for each test; an ordinary
    // member would not carry the fixture from the suite's set-up to the tests.
    static inline ToshiseiFixture *fx = nullptr;
    static inline bool saved = false;
    Application app;
    Workbook *book = nullptr;
};

TEST_F(DemoWorkbook, holdsTheSheetsInReadingOrderWithoutTheEnginesFirstSheet)
{
    // Only the engine's first sheet goes; further default sheets of a new
    // workbook stay behind the written ones.
    const QStringList names = sheetNames(*book);
    EXPECT_FALSE(names.contains("Sheet1"));
    // Insured 2 has no name in the tab, so age and sex stand in. That name keeps four trailing
    // blanks on the individual sheet and loses them before the suffix of an option sheet. Insured
    // 2 has an annuity sheet but neither a paid-up nor a conversion sheet among these eight.
    EXPECT_EQ(names.mid(0, 8), QStringList({"表紙", "金商法対応", "1_投資 太郎", "2_45歳女性    ", "1_投資 太郎_払済",
                                            "1_投資 太郎_終身変更", "1_投資 太郎_年金払", "2_45歳女性_年金払"}));
    // Sheets are counted from 1. The loop stops at the eight written sheets, as default sheets may
    // follow them.
    for (int i = 1; i <= 8; ++i)
        EXPECT_TRUE(book->Sheets(i).ProtectContents()) << book->Sheets(i).Name().toStdString();
}

TEST_F(DemoWorkbook, coverAndDisclosureCarryTheDesignTheAgencyAndTheFooter)
{
    Worksheet &cover = book->Sheets("表紙");
    EXPECT_EQ(shape(cover, "txtKeiyakushamei"), "投資 花子  様");
    EXPECT_EQ(shape(cover, "txtHokenshurui"), "変額保険（有期型）");
    EXPECT_EQ(text(cover, "D35"), "東京中央支社");
    EXPECT_EQ(text(cover, "F38"), "03-1234-5678");
    EXPECT_FALSE(text(cover, "D41").isEmpty()); // agency 12 of the demo agencies
    // The footer joins the tool id and version with a slash, then the document number and the
    // driver's second argument. The document number is not passed in: the driver finds it itself.
    EXPECT_EQ(text(cover, "H60"), "MKT3001/Ver3.00.00 UL1-2026-0001 12345");
    EXPECT_EQ(text(book->Sheets("金商法対応"), "Q55"), "MKT3001/Ver3.00.00 UL1-2026-0001 12345");
}

TEST_F(DemoWorkbook, individualIllustrationShowsTheReturnsShownAndTheProjection)
{
    Worksheet &first = book->Sheets("1_投資 太郎");
    EXPECT_EQ(text(first, "B1"), "個別設計書");
    EXPECT_EQ(text(first, "D6"), "投資 花子  様");
    // Age and sex are padded with blanks, and the comparison includes them.
    EXPECT_EQ(text(first, "I8"), "40歳   ");
    EXPECT_EQ(text(first, "J8"), "男性    ");
    EXPECT_EQ(text(first, "A13"), "変額保険（有期型）  基本型");
    EXPECT_EQ(text(first, "G13"), "20年満了");
    EXPECT_EQ(text(first, "H13"), "20年払込");
    // The returns fill the columns from D on, one column each: three returns take D to F, and the
    // headings from G on are emptied.
    EXPECT_EQ(text(first, "D25"), "0％の場合");
    EXPECT_EQ(text(first, "E25"), "3.5％の場合");
    EXPECT_EQ(text(first, "F25"), "6％の場合");
    EXPECT_EQ(text(first, "F26"), "（約万円）");
    EXPECT_TRUE(text(first, "G25").isEmpty());
    // The heading spans the three returns shown and no emptied column.
    EXPECT_EQ(text(first, "D24"), "解約払いもどし金額");
    EXPECT_TRUE(first.Range("F24").MergeCells());
    EXPECT_FALSE(first.Range("G24").MergeCells());
    // Emptying G:J leaves the table closed on the right of the last return shown.
    EXPECT_EQ(first.Range("F30").Borders(platform::excel::BordersIndex::EdgeRight).LineStyle(),
              platform::excel::LineStyle::Continuous);
    // An emptied column holds a single blank in its year rows, while its heading in G25 is truly
    // empty. isEmpty() would therefore fail here.
    EXPECT_EQ(text(first, "G27"), " ");
    // Year n stands in row 26 + n: year 1 in row 27, year 20 in row 46. The term is 20 years, so
    // row 47 is the first without a year.
    EXPECT_EQ(text(first, "B27"), "1");
    EXPECT_EQ(text(first, "B46"), "20");
    EXPECT_TRUE(text(first, "B47").isEmpty());
    // UL1's notes, its intention items 1 and 3, the footer.
    EXPECT_EQ(text(first, "B20"), "※");
    EXPECT_EQ(text(first, "A58"), "意向確認書：1,3");
    EXPECT_EQ(text(first, "K58"), "MKT3001/Ver3.00.00 UL1-2026-0001 12345");
    // The print area ends with the footer's row, 58, so a single page is printed.
    EXPECT_EQ(first.PageSetup().PrintArea(), "$A$1:$K$58");
    // Insured 2 shows two returns.
    Worksheet &second = book->Sheets("2_45歳女性    ");
    // Two returns take D and E, so the merged heading ends one column earlier than on the sheet of
    // insured 1.
    EXPECT_EQ(text(second, "E25"), "3.5％の場合");
    EXPECT_TRUE(text(second, "F25").isEmpty());
    EXPECT_TRUE(second.Range("E24").MergeCells());
    EXPECT_FALSE(second.Range("F24").MergeCells());
}

TEST_F(DemoWorkbook, optionSheetsShowTheTrialsOfTheReturnsComputed)
{
    // Two tables stand side by side, with their returns in F to H and in N to P; the second return
    // is thus in G and in O.
    Worksheet &paidUp = book->Sheets("1_投資 太郎_払済");
    EXPECT_EQ(text(paidUp, "C7"), "【 5年後にユニット・リンク払済保険もしくは定額払済養老保険に変更された場合 】");
    EXPECT_EQ(text(paidUp, "G20"), "3.5％の場合");
    EXPECT_EQ(text(paidUp, "O20"), "3.5％の場合");
    // L counts the years since the change and M the policy years. With the change after 5 years,
    // year 1 is policy year 6, and the 20-year term leaves 20 - 5 = 15 years. Rows 27 to 36 take
    // years 1 to 10, and row 37 jumps to year 15.
    EXPECT_EQ(text(paidUp, "L27"), "1");
    EXPECT_EQ(text(paidUp, "M27"), "6");
    EXPECT_EQ(text(paidUp, "L37"), "15"); // years 1 to 10 and the last year
    EXPECT_FALSE(text(paidUp, "F23").isEmpty());

    Worksheet &conversion = book->Sheets("1_投資 太郎_終身変更");
    EXPECT_EQ(shape(conversion, "txtUlRitsu02"), "3.5％の場合");
    EXPECT_EQ(shape(conversion, "txtWlRitsu03"), "6％で変更した場合");
    EXPECT_TRUE(shape(conversion, "txtWlHokenkin01").startsWith("約  "));
    // The age at the end of the term: 40 at the start plus 20 years.
    EXPECT_EQ(text(conversion, "J42"), "60歳");
    EXPECT_EQ(text(conversion, "P9"), "10,000,000円");

    Worksheet &annuity = book->Sheets("2_45歳女性_年金払");
    EXPECT_EQ(text(annuity, "K20"), "0％の場合");
    EXPECT_EQ(text(annuity, "J10"), "45歳 (女性)");
    EXPECT_EQ(text(annuity, "Q11"), "15年満了");
}

TEST_F(DemoWorkbook, onePageShowsTheYearsOfItsTermTable)
{
    // Calls the sheet writer directly on an engine and workbook of its own, so the suite's opened
    // workbook is not touched. The templates and work tables are those SetUp has pointed the
    // session at.
    Application run;
    Workbook &out = run.Workbooks().Add();
    ASSERT_TRUE(CLS_CHOHYO_TOSHISEI().ZOVFunc_TransSekkeishoKobetsusekkeishoT(
        run, ToshiseiFixture::Tool, "V", "N", out.Name(), "pw", "ICHIMAI", "", false, "op"));
    // The new workbook's own first sheet stays at index 1, because the writer, unlike the driver,
    // does not remove it. The sheet of insured 1 follows at index 2.
    Worksheet &first = out.Sheets(2);
    EXPECT_EQ(first.Name(), "1_投資 太郎");
    EXPECT_EQ(text(first, "B27"), "1");
    EXPECT_EQ(text(first, "E25"), "3.5％の場合");
    EXPECT_EQ(text(first, "K58"), "MKT3001/V N op");
    EXPECT_EQ(first.PageSetup().PrintArea(), "$A$1:$K$58");
}

TEST(ChohyoToshiseiDriver, answersFalseBeforeStartingWithoutASheetOrDocumentNumber)
{
    ToshiseiFixture fx;
    fx.build();
    fx.installTemplates();
    CLS_CHOHYO_TOSHISEI chohyo;
    // Of the nine flags at the end, the first six are false and the last three true. Those last
    // three by themselves do not make the driver write a workbook.
    EXPECT_FALSE(chohyo.ZOVFunc_SekkeishoShutsuryokuT(ToshiseiFixture::Tool, "", "", "pw", "pw", "ALL", "", false,
                                                      false, false, false, false, false, false, true, true, true));
    // The removal is asserted to prove that the file was there; otherwise the next call would show
    // nothing about its absence. That call sets one of the first six flags, so that it does ask
    // for a sheet.
    ASSERT_TRUE(QFile::remove(fx.root() + "/OTHER/BOBUNBANGO_UL1.ini"));
    EXPECT_FALSE(chohyo.ZOVFunc_SekkeishoShutsuryokuT(ToshiseiFixture::Tool, "", "", "pw", "pw", "ALL", "", false,
                                                      false, true, false, false, false, false, false, false, false));
    EXPECT_FALSE(QFile::exists(workFile(fx)));
}

// One sheet writer on an open engine instance and output workbook.
struct WriterRun
{
    // `out` points to a workbook that belongs to `app`. It must not be used once the workbook is
    // closed, as happens when a failing writer quits the engine.
    Application app;
    Workbook *out = nullptr;
    CLS_CHOHYO_TOSHISEI chohyo;
    WriterRun() { out = &app.Workbooks().Add(); }
    // Index 1 is the new workbook's own sheet. A writer puts its sheet directly behind it, so
    // index 2 is the sheet of the latest call, even after several calls.
    Worksheet &sheet(int index) { return out->Sheets(index); }
};

TEST(ChohyoToshiseiCover, throughABankTheHandlingBranchReplacesTheAgency)
{
    ToshiseiFixture fx;
    fx.insured({.contractor = " 花子 "});
    fx.build();
    fx.installTemplates();
    // The file is written after the build and before the writer runs. Its keys are padded to nine
    // characters ahead of the colon.
    QFile ini(fx.root() + "/OTHER/LASTAGBR.ini");
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("BRNAME   :大阪支社\nBRADDRESS:大阪市\nBRTEL    :06-0000-0000\nCHANEL   :LA\nTREATMENT:担当 一郎\n");
    // QFile buffers what is written, so the file is closed before the writer reads it.
    ini.close();
    WriterRun run;
    ASSERT_TRUE(run.chohyo.ZOVFunc_TransSekkeishoHyoshiT(run.app, ToshiseiFixture::Tool, "V", "N", run.out->Name(),
                                                         "pw", "op"));
    Worksheet &cover = run.sheet(2);
    // The name is not trimmed: " 花子 " keeps both its blanks and is followed by two more and 様,
    // which makes three blanks in between.
    EXPECT_EQ(shape(cover, "txtKeiyakushamei"), " 花子   様");
    EXPECT_EQ(text(cover, "D40"), "  取扱営業店");
    EXPECT_EQ(text(cover, "D41"), "大阪支社");
    EXPECT_EQ(text(cover, "F44"), "06-0000-0000");
    EXPECT_EQ(text(cover, "D47"), "担当 一郎");
    // The block from row 35, which carries the branch on the demo cover, is emptied along with its
    // fill and lines, and the handling branch takes the agency's place from row 40 on.
    EXPECT_TRUE(text(cover, "B35").isEmpty());
    EXPECT_EQ(cover.Range("C36").Interior().ColorIndex(), 24);
    EXPECT_EQ(cover.Range("C36").Borders(platform::excel::BordersIndex::EdgeBottom).LineStyle(),
              platform::excel::xlLineStyleNone);
    // No product row: the shape keeps the template's text, and the
    // disclosure sheet of no product code is the plain template.
    EXPECT_TRUE(shape(cover, "txtHokenshurui").isEmpty());
    ASSERT_TRUE(run.chohyo.ZOVFunc_TransSekkeishoKinshohoT(run.app, ToshiseiFixture::Tool, "V", "N", run.out->Name(),
                                                           "pw", "op"));
    EXPECT_EQ(run.sheet(2).Name(), "金商法対応");
}

TEST(ChohyoToshiseiCover, aProductCodeThatIsNoPlainCodeOpensThePlainDisclosure)
{
    ToshiseiFixture fx;
    fx.insured({});
    // A code with path characters must not become part of a template's file name. The sentence in
    // B10 tells which template was opened.
    fx.line({.product = "../UL1"});
    fx.build();
    fx.installTemplates();
    WriterRun run;
    ASSERT_TRUE(run.chohyo.ZOVFunc_TransSekkeishoKinshohoT(run.app, ToshiseiFixture::Tool, "V", "N", run.out->Name(),
                                                           "pw", "op"));
    EXPECT_EQ(text(run.sheet(2), "B10"), "１．この保険は、特別勘定の資産を国内外の株式・債券等で運用します。");
}

// A whole-life design of an insured aged 30 with 69 projection years, three
// returns and values that show the cut toward zero.
void wholeLifeProjection(ToshiseiFixture &fx, const QString &name = QString())
{
    // Cover to age 99 from age 30 gives 99 - 30 = 69 years. The function states rows without
    // building, so a caller can add more before fx.build(). With no name given, the sheet is named
    // after age and sex.
    fx.insured({.age = 30, .zennokaisu = 0, .name = name});
    fx.line({.hokiText = "終身", .hoki = 99, .haraText = "終身", .hara = 99, .count = 3});
    fx.product({});
    for (int year = 1; year <= 69; ++year)
        fx.projection(year, {-15000, 123456789, 10000.0 * year}, {0, 3.5, 6}, 1, 100000.0 * year);
}

TEST(ChohyoToshiseiKobetsu, allYearsRunOverThreePagesWithTheirHeadings)
{
    ToshiseiFixture fx;
    wholeLifeProjection(fx);
    fx.build();
    fx.installTemplates();
    WriterRun run;
    ASSERT_TRUE(run.chohyo.ZOVFunc_TransSekkeishoKobetsusekkeishoT(run.app, ToshiseiFixture::Tool, "V", "N",
                                                                   run.out->Name(), "pw", "ALL", "", false, "op"));
    Worksheet &sheet = run.sheet(2);
    EXPECT_EQ(sheet.Name(), "1_30歳男性    ");
    // Page one holds years 1 to 25 in rows 27 to 51, page two the next 42 in rows 67 to 108, and
    // page three goes on with year 68 in row 124. The checks sit on both sides of each page break.
    EXPECT_EQ(text(sheet, "B51"), "25");
    EXPECT_EQ(text(sheet, "B67"), "26");
    EXPECT_EQ(text(sheet, "B108"), "67");
    EXPECT_EQ(text(sheet, "B124"), "68");
    EXPECT_EQ(text(sheet, "B125"), "69");
    // Amounts are cut toward zero, not rounded or floored: -15,000 yen is -1.5 万円 and shows as -1,
    // where a floor would give -2. 123,456,789 yen shows as 12345.
    EXPECT_EQ(sheet.Range("D27").Value().toInt(), -1);
    EXPECT_EQ(sheet.Range("E27").Value().toInt(), 12345);
    EXPECT_EQ(text(sheet, "E122"), "3.5％の場合");
    EXPECT_EQ(text(sheet, "K172"), "MKT3001/V N op");
    EXPECT_EQ(text(sheet, "A115"), "意向確認書");
    // Page one has 58 rows and each further page 57, so three pages end at 58 + 57 + 57 = 172. Row
    // 115 above is the last row of page two.
    EXPECT_EQ(sheet.PageSetup().PrintArea(), "$A$1:$K$172");
    // The empty fourth page keeps only its copied heading.
    EXPECT_EQ(text(sheet, "B173"), "個別設計書");
    EXPECT_FALSE(text(sheet, "J175").isEmpty());
    // Row 181 lies 57 rows below row 124, so it is where a fourth page would start its years.
    EXPECT_TRUE(text(sheet, "B181").isEmpty());
}

TEST(ChohyoToshiseiKobetsu, onePageWithoutItsYearsFailsAndQuitsTheEngine)
{
    ToshiseiFixture fx;
    wholeLifeProjection(fx, "山田");
    fx.build();
    fx.installTemplates();
    WriterRun run;
    // The same design succeeds with "ALL"; "ICHIMAI" needs the years to show on one page for the
    // term, and there are none for this one.
    EXPECT_FALSE(run.chohyo.ZOVFunc_TransSekkeishoKobetsusekkeishoT(run.app, ToshiseiFixture::Tool, "V", "N",
                                                                    run.out->Name(), "pw", "ICHIMAI", "", false, "op"));
    // The failing writer has closed every workbook, the one behind run.out included, so from here
    // on only run.app may be asked.
    EXPECT_EQ(run.app.Workbooks().Count(), 0);
}

TEST(ChohyoToshiseiKobetsu, notesOfEveryLineThenPreferredRiskAndHighAmountNotes)
{
    ToshiseiFixture fx;
    wholeLifeProjection(fx);
    fx.line({.id = 2, .hokiText = "終身", .hoki = 99, .haraText = "終身", .hara = 99, .count = 3});
    for (int order : {1, 2})
        fx.rows("ShohinJyoho", "UL1", "T_Mongon",
                {{"KataCode", "A"},
                 {"Category", "Sekkeisho"},
                 {"Date_From", 20000101},
                 {"Date_To", 20991231},
                 {"HyojiJyun", order},
                 {"Mongon1", QStringLiteral("※%1").arg(order)},
                 {"Mongon2", " 注記 "}});
    // The preferred-risk row for the product carries no text of its own: its "2" is the ID of the
    // note in T_YuryotaiMongon, stated next.
    fx.rows("ShohinJyoho", "UL1", "T_Mongon",
            {{"KataCode", "A"},
             {"Category", "Yuryotai"},
             {"Date_From", 20000101},
             {"Date_To", 20991231},
             {"HyojiJyun", 1},
             {"Mongon1", "2"}});
    fx.rows("Kyotsu", QString(), "T_YuryotaiMongon",
            {{"ID", 2}, {"Category", "Sekkeisho"}, {"HyojiJyun", 1}, {"Mongon1", "◆"}, {"Mongon2", "優良体の注記"}});
    fx.rows("GamenCtrl", QString(), "T_YURYOTAI",
            {{"Yuryotai_Hyojimeisho", "優良"}, {"Yuryotai_Code", "Y1"}, {"Yuryotai_Seishikimeisho", "優良体料率"}});
    fx.build();
    fx.installTemplates();
    // The code Y1 ties the insured to the T_YURYOTAI row above, whose formal name then appears in
    // A16.
    fx.execute("UPDATE T_HihokenshaJyoho SET Yuryotai = 'Y1'");
    fx.execute(
        "UPDATE T_SekkeiJyoho SET Hoken_YuryotaiFlag = '優', Hoken_KogakuwaribikiFlag = '高' WHERE Id_Shohin = 2");
    WriterRun run;
    ASSERT_TRUE(run.chohyo.ZOVFunc_TransSekkeishoKobetsusekkeishoT(run.app, ToshiseiFixture::Tool, "V", "N",
                                                                   run.out->Name(), "pw", "", "", false, "op"));
    Worksheet &sheet = run.sheet(2);
    // Two lines with two notes each, then the preferred-risk group, then the high-amount note.
    EXPECT_EQ(text(sheet, "B20"), "※1");
    // The stored text " 注記 " has a blank at each end; the notes are trimmed, unlike the
    // contractor's name on the cover.
    EXPECT_EQ(text(sheet, "C20"), "注記");
    // Notes are listed line by line and not merged: two lines with the same two notes fill rows 20
    // to 23 as ※1, ※2, ※1, ※2.
    EXPECT_EQ(text(sheet, "B23"), "※2");
    EXPECT_EQ(text(sheet, "B24"), "◆");
    EXPECT_EQ(text(sheet, "B25"), "※");
    EXPECT_EQ(text(sheet, "C25"), "「高」表示の保険種類には、高額割引制度が適用されています。");
    EXPECT_EQ(text(sheet, "A16"), "優良体料率特約付加：  優良体料率");
    EXPECT_EQ(text(sheet, "K14"), "高 優");
}

struct NameCase
{
    // The texts are plain UTF-8 literals, which the test converts with fromUtf8. The expected
    // sheet name starts with the insured's id and an underscore.
    const char *name;
    const char *insured;
    const char *sheet;
};

// clang-format off
const NameCase NameCases[] = {
    {"plainName",          "山田 太郎",                           "1_山田 太郎"},
    {"forbiddenCharacters", "A/B:C*D?",                           "1_A_B_C_D_"},
    {"longNameIsCut",      "ああああああああああいいいいいいいいいいうううううううううう", "1_ああああああああああいいいいいいいいいいううううううううう"},
};
// clang-format on

class ChohyoToshiseiSheetNames : public ::testing::TestWithParam<NameCase>
{
};

TEST_P(ChohyoToshiseiSheetNames, fitTheLimitsOfASheetName)
{
    // Each character a sheet name may not hold becomes an underscore, so A/B:C*D? gives A_B_C_D_.
    // The long name has 30 characters; with "1_" it would be 32, so its last character is dropped
    // to fit the limit of 31.
    const NameCase &c = GetParam();
    ToshiseiFixture fx;
    wholeLifeProjection(fx, QString::fromUtf8(c.insured));
    fx.build();
    fx.installTemplates();
    WriterRun run;
    ASSERT_TRUE(run.chohyo.ZOVFunc_TransSekkeishoKobetsusekkeishoT(
        run.app, ToshiseiFixture::Tool, "V", "N", run.out->Name(), "pw", "ICHIMAI_NONE", "", false, "op"));
    EXPECT_EQ(run.sheet(2).Name(), QString::fromUtf8(c.sheet));
    // The same name again is told apart.
    ASSERT_TRUE(run.chohyo.ZOVFunc_TransSekkeishoKobetsusekkeishoT(run.app, ToshiseiFixture::Tool, "V", "N",
                                                                   run.out->Name(), "pw", "", "", false, "op"));
    // The second sheet is inserted ahead of the first, so index 2 is now the repeated one. Its
    // suffix takes four characters, and a name already at 31 must give way to it; hence the ending
    // and the length are checked instead of the whole name.
    EXPECT_TRUE(run.sheet(2).Name().endsWith(" (2)"));
    EXPECT_LE(run.sheet(2).Name().size(), 31);
}

INSTANTIATE_TEST_SUITE_P(Names, ChohyoToshiseiSheetNames, ::testing::ValuesIn(NameCases), CaseName());

TEST(ChohyoToshiseiOptions, paidUpRowsAloneMakeNoConversionSheet)
{
    ToshiseiFixture fx;
    fx.insured({});
    fx.line({});
    fx.rows("WorkTable", QString(), "T_HaraizumishisanJyoho",
            {{"Id_Tool", ToshiseiFixture::Tool},
             {"Id_Hihokensha", 1},
             {"Id_Haraizumi", 11},
             {"Year", 0},
             {"Haraimodoshikin", yen(1000000)}});
    fx.build();
    fx.installTemplates();
    WriterRun run;
    // Counted before the call, so the test does not depend on how many default sheets a new
    // workbook has.
    const int before = run.out->Sheets().Count();
    // Having nothing to convert is no failure: the writer answers true and adds no sheet.
    EXPECT_TRUE(
        run.chohyo.ZOVFunc_TransShushinhenkoT(run.app, ToshiseiFixture::Tool, "V", "N", run.out->Name(), "pw", "op"));
    EXPECT_EQ(run.out->Sheets().Count(), before);
}

TEST(ChohyoToshiseiOptions, paidUpSheetShowsOnlyTheReturnsComputed)
{
    ToshiseiFixture fx;
    fx.insured({.age = 38, .sex = "2"});
    fx.line({.count = 2});
    // Year 5 is the last year before the change. Its first value, 1,234,567 yen, is the 123
    // expected in F22.
    fx.projection(5, {1234567, 2345678, 0}, {0, 3.5, 0}, 1, 600000);
    fx.build();
    fx.installTemplates();
    // Four ids fill two tables of two returns each. No rows with ids 13 and 23 exist, so the third
    // column of both tables, H and P, has to stay empty.
    for (int id : {11, 12, 21, 22}) {
        // The row of year 100 is no projection year: its 6 is the first policy year after the
        // change. The value before the change thus comes from year 5, and year 15 after it is
        // policy year 5 + 15 = 20, as row 37 shows.
        fx.execute("INSERT INTO T_HaraizumishisanJyoho (Id_Tool, Id_Hihokensha, Id_Haraizumi, Year, Haraimodoshikin, "
                   "Henreiritsu) VALUES (?, 1, ?, 100, ?, ?)",
                   {ToshiseiFixture::Tool, id, yen(6), yen(12)});
        // Year 0 holds the value at the change itself, which both tables show in row 23.
        fx.execute("INSERT INTO T_HaraizumishisanJyoho (Id_Tool, Id_Hihokensha, Id_Haraizumi, Year, Haraimodoshikin, "
                   "Henreiritsu) VALUES (?, 1, ?, 0, ?, ?)",
                   {ToshiseiFixture::Tool, id, yen(1543210), yen(0)});
        // Year n is worth n 万円, so a value on the sheet tells which year it was read from: G37
        // must show 15.
        for (int year = 1; year <= 15; ++year)
            fx.execute("INSERT INTO T_HaraizumishisanJyoho (Id_Tool, Id_Hihokensha, Id_Haraizumi, Year, "
                       "Haraimodoshikin) VALUES (?, 1, ?, ?, ?)",
                       {ToshiseiFixture::Tool, id, year, yen(10000.0 * year)});
    }
    WriterRun run;
    ASSERT_TRUE(
        run.chohyo.ZOVFunc_TransHaraizumiT(run.app, ToshiseiFixture::Tool, "V", "N", run.out->Name(), "pw", "op"));
    Worksheet &sheet = run.sheet(2);
    EXPECT_EQ(sheet.Name(), "1_38歳女性_払済");
    EXPECT_EQ(text(sheet, "F20"), "0％の場合");
    EXPECT_EQ(text(sheet, "G20"), "3.5％の場合");
    EXPECT_EQ(text(sheet, "N20"), "0％の場合");
    // Return 3 was not computed: no heading and no value at the change.
    EXPECT_TRUE(text(sheet, "H20").isEmpty());
    EXPECT_TRUE(text(sheet, "H22").isEmpty());
    EXPECT_TRUE(text(sheet, "P20").isEmpty());
    EXPECT_EQ(sheet.Range("F22").Value().toInt(), 123);
    EXPECT_EQ(sheet.Range("F23").Value().toInt(), 154); // 1 543 210 yen, cut to 万円
    EXPECT_EQ(sheet.Range("O23").Value().toInt(), 154);
    EXPECT_EQ(text(sheet, "D37"), "15");
    EXPECT_EQ(text(sheet, "E37"), "20");
    EXPECT_EQ(sheet.Range("G37").Value().toInt(), 15);
}

// Annuity rows of insured 1 (rate, 5-year certain, whole life, in yen; the
// other certain annuities 0), then the annuity sheet written as sheet 2.
void annuityRows(ToshiseiFixture &fx, std::initializer_list<std::tuple<double, double, double>> rows)
{
    // Inserts straight into the work table, so the fixture must be built before this runs, and the
    // sheet must be written afterwards. The brackets are needed because the column names begin
    // with a digit.
    for (const auto &[rate, five, life] : rows)
        fx.execute(
            "INSERT INTO T_NenkinbaraiJyoho (Id_Tool, Id_Hihokensha, Id_Nenkin, Unyoritsu, [5NenKakutei], "
            "[10NenKakutei], [15NenKakutei], [20NenKakutei], ShushinNenkin) VALUES (?, 1, 'S', ?, ?, 0, 0, 0, ?)",
            {ToshiseiFixture::Tool, rate, yen(five), yen(life)});
}

bool writeAnnuitySheet(WriterRun &run)
{
    // The result is returned, not asserted here, so that the calling test can stop before it reads
    // a sheet that was never written.
    return run.chohyo.ZOVFunc_TransNenkinbaraiT(run.app, ToshiseiFixture::Tool, "V", "N", run.out->Name(), "pw", "op");
}

TEST(ChohyoToshiseiOptions, annuityTextsShowDashesMarksAndCutAmounts)
{
    ToshiseiFixture fx;
    fx.insured({});
    fx.line({.count = 3});
    // The three values are those of year 20, which row 21 shows as the sums at maturity:
    // 12,345,678 yen is cut to 1,234万円.
    fx.projection(20, {12345678, 2, 3}, {0, 3.5, 6});
    fx.build();
    fx.installTemplates();
    annuityRows(fx, {{0.0, 1234567.0, 1.0}, {3.5, 0.0, 25000000.0}, {6.0, 1.0, 0.0}});
    WriterRun run;
    ASSERT_TRUE(writeAnnuitySheet(run));
    Worksheet &sheet = run.sheet(2);
    EXPECT_EQ(text(sheet, "K21"), "約  1,234万円");
    EXPECT_EQ(text(sheet, "K33"), "約  123万円");
    // A whole-life annuity stored as 1 prints the mark and one stored as 0 a dash. The certain
    // annuities have the dash but no mark.
    EXPECT_EQ(text(sheet, "K49"), "* ");
    EXPECT_EQ(text(sheet, "O33"), "－ ");
    EXPECT_EQ(text(sheet, "O49"), "約  2,500万円");
    EXPECT_EQ(text(sheet, "Q33"), "約  0万円"); // a stored 1 is no mark among the certain annuities
    EXPECT_EQ(text(sheet, "Q49"), "－ ");
    // Both shapes repeat the figures of the 3.5 % return in column O, here without the blank that
    // follows the dash in a cell.
    EXPECT_EQ(shape(sheet, "txtKakuteinenkin"), "－");
    EXPECT_EQ(shape(sheet, "txtShushinnenkin"), "約  2,500万円");
    EXPECT_EQ(sheet.Name(), "1_40歳男性_年金払");
}

TEST(ChohyoToshiseiOptions, annuitySheetShowsOnlyTheReturnsComputed)
{
    ToshiseiFixture fx;
    fx.insured({});
    fx.line({.count = 2});
    // Return 3 is stated with rate 0, which is also the real rate of return 1, so a rate of 0
    // alone cannot tell that a return was not computed.
    fx.projection(20, {12345678, 23456789, 0}, {0, 3.5, 0});
    fx.build();
    fx.installTemplates();
    annuityRows(fx, {{0.0, 1234567.0, 25000000.0}, {3.5, 1234567.0, 25000000.0}});
    WriterRun run;
    ASSERT_TRUE(writeAnnuitySheet(run));
    Worksheet &sheet = run.sheet(2);
    EXPECT_EQ(text(sheet, "K20"), "0％の場合");
    EXPECT_EQ(text(sheet, "O20"), "3.5％の場合");
    EXPECT_EQ(text(sheet, "O21"), "約  2,345万円");
    EXPECT_EQ(text(sheet, "K33"), "約  123万円");
    EXPECT_EQ(text(sheet, "O49"), "約  2,500万円");
    // Return 3 was not computed: its column stays empty in every block.
    for (const char *cell : {"Q20", "Q21", "Q32", "Q33", "Q36", "Q48", "Q49"})
        EXPECT_TRUE(text(sheet, cell).isEmpty()) << cell;
}

} // namespace
} // namespace plenora::testing
