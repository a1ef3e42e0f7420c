// Page 1: the dispatch by product, the cells every product shares, and the
// family of product writers (benefit cells, rider lines, row blocks, DR2).
#include "LandscapeTest.h"

#include "tests/support/CaseName.h"

using namespace plenora::reports;
using namespace Qt::StringLiterals;
using plenora::HosyouControl;
using plenora::testing::LandscapeTest;

namespace {

using plenora::testing::PrintTo;

// Each test stages one contract in the fixture, has page 1 written into the output workbook and
// reads named cells and row visibility back from the sheet. The order is fixed: insured person,
// main line and riders go in first, fx.build() makes them available, page1() writes, and only then
// is the member page set to the sheet name that cell() and rowsHidden() read. Tables of cases
// cover choices that vary by product, kata or period, and single tests cover the rest. Expected
// amounts are mostly multiples of the sum given to the main line or rider, so changing an input
// means recomputing them.
class PageOne : public LandscapeTest
{
protected:
    QString page;
    // Reads from whichever sheet page names, so a test must assign page before its first call.
    QString cell(const QString &name) { return at(page, name); }
    // Takes a row span in Excel's own notation, such as "24:27". Spans are plain ASCII, which is
    // why Latin-1 conversion is enough here.
    bool rowsHidden(const char *rows) { return hidden(page, QString::fromLatin1(rows)); }
};

struct DispatchCase
{
    // Not used by the test body; it labels the case in the test run. GoogleTest needs such labels
    // to be unique and made of letters, digits and underscores, so no Japanese here.
    const char *name;
    const char *code;
    const char *kata;
    // Japanese screen text, converted with fromUtf8; the codes above are ASCII and go through
    // fromLatin1. For WV2 this text, not the kata code, separates the 30-day title from the 60-day
    // one on the same sheet.
    const char *screenKata;
    // For IA1 this alone picks the sheet: 終身 leads to PC(IA1), 80歳 to PC(IB1), with the same
    // product and kata.
    const char *screenTerm;
    const char *sheet;
    const char *title; // the template's product line (F1)
};

class Dispatch : public PageOne, public ::testing::WithParamInterface<DispatchCase>
{
};

TEST_P(Dispatch, opensTheTemplateAndSheetOfTheMainProduct)
{
    const DispatchCase &c = GetParam();
    insured();
    main({.product = QString::fromLatin1(c.code),
          .name = u"主契約"_s,
          .kata = QString::fromLatin1(c.kata),
          .kataName = QString::fromUtf8(c.screenKata),
          .hoki = QString::fromUtf8(c.screenTerm),
          .sum = 1000000,
          .nenkin = u"0"_s});
    fx.build();
    // Counted after the build and before the page is written, so the difference is what page1()
    // itself added.
    const int sheetsBefore = output().Sheets().Count();
    ASSERT_TRUE(page1());
    page = QString::fromUtf8(c.sheet);
    EXPECT_EQ(output().Sheets().Count(), sheetsBefore + 1);
    // Two cases can share a sheet name, as WV2 does, or a title, as CI1 does with F and G, so
    // sheet and title are checked together.
    EXPECT_EQ(cell(u"F1"_s), QString::fromUtf8(c.title));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(PageOne, Dispatch, ::testing::Values(
    DispatchCase{"wv2ThirtyDays", "WV2", "A", "30日型-特則なし", "終身", "保険設計書P1_WLM12", "無解約払いもどし金型終身医療保険(12) Ⅰ型（30日）"},
    DispatchCase{"wv2SixtyDays", "WV2", "A", "60日-特則なし", "終身", "保険設計書P1_WLM12", "無解約払いもどし金型終身医療保険(12) Ⅱ型（60日）"},
    DispatchCase{"ci1KataF", "CI1", "F", "", "10年", "保険設計書P1_CIS2", "ガン収入保障保険（無解約払もどし金型）"},
    DispatchCase{"ci1KataG", "CI1", "G", "", "10年", "保険設計書P1_CIS3", "ガン収入保障保険（無解約払もどし金型）"},
    DispatchCase{"ia1ForLife", "IA1", "A", "", "終身", "保険設計書P1_PC(IA1)", "重症化予防支援保険(無解約払戻金型)"},
    DispatchCase{"ia1ToAnAge", "IA1", "A", "", "80歳", "保険設計書P1_PC(IB1)", "重症化予防支援保険(無解約払戻金型)"},
    DispatchCase{"wu1", "WU1", "A", "", "終身", "保険設計書P1_09B", "入院保障保険(終身型 09)"},
    DispatchCase{"tf1", "TF1", "A", "", "10年", "保険設計書P1_0CV", "無解約払いもどし金型定期保険"},
    DispatchCase{"ic1", "IC1", "A", "", "10年", "保険設計書P1_SA", "患者申出療養給付保険(無解約払戻金型)"}),
    plenora::testing::CaseName());
// clang-format on

TEST_F(PageOne, aProductWithoutAPageIsAbandoned)
{
    insured();
    // CI1 has pages for kata F and G; Z matches neither. The call must report false and leave the
    // sheet count as it was.
    main({.product = u"CI1"_s, .name = u"ガン収入保障保険"_s, .kata = u"Z"_s});
    fx.build();
    const int sheetsBefore = output().Sheets().Count();
    EXPECT_FALSE(page1());
    EXPECT_EQ(output().Sheets().Count(), sheetsBefore);
}

TEST_F(PageOne, sharedCellsShowNamesAgeWithBirthDateAndThePaymentWording)
{
    // The two names are blank in different ways, one a half-width space and the other a full-width
    // one, and both must count as empty.
    insured({.haraikata = u"月払（口座振替）"_s,
             .contractor = u" "_s,
             .name = u"　"_s,
             .birth = u"19800401"_s,
             .age = 35,
             .sex = u"2"_s,
             .shokai = 12345});
    main({.product = u"WT2"_s, .name = u"終身医療保険(09)"_s, .sum = 10000});
    fx.build();
    ASSERT_TRUE(page1());
    page = u"保険設計書P1_09A1"_s;
    EXPECT_EQ(cell(u"KeiyakuName"_s), QString()); // a blank name keeps the template's box
    EXPECT_EQ(cell(u"HihokenName"_s), QString());
    EXPECT_EQ(cell(u"Seibetu"_s), u"女性"_s);
    // 1980 is Shōwa 55 (1980 - 1925). The 35 is the age passed in, printed as it stands beside the
    // birth date.
    EXPECT_EQ(cell(u"KeiyakuAge"_s), u"35歳 (昭和55年4月1日)"_s);
    // The channel in brackets moves to the front: 月払（口座振替） becomes 口座振替 + 月払 + 保険料.
    EXPECT_EQ(cell(u"HaraikomiHouhou"_s), u"口座振替月払保険料"_s);
    EXPECT_EQ(cell(u"GokeiHokenryou"_s), u"12,345円"_s);
    EXPECT_EQ(cell(u"ZenKaisu"_s), QString());
    EXPECT_EQ(cell(u"Version"_s), u"MKT3001/Ver3.00.00 PLN-1 demo"_s);
    EXPECT_TRUE(sheet(page).ProtectContents());
}

TEST_F(PageOne, prepaymentShowsTheTotalAndTheAdvanceLine)
{
    // A blank birth date drops the bracketed part of the age cell. The payment label is unknown on
    // purpose: with prepayment the wording is 保険料合計 even so, while the next test gets plain 保険料
    // from the same label.
    insured(
        {.haraikata = u"未知の払方"_s, .birth = u" "_s, .age = 42, .zennokaisu = 3, .gokei = 120000, .zenno = 345678});
    main({.product = u"WT2"_s, .name = u"終身医療保険(09)"_s, .sum = 10000});
    fx.build();
    ASSERT_TRUE(page1());
    page = u"保険設計書P1_09A1"_s;
    EXPECT_EQ(cell(u"KeiyakuAge"_s), u"42歳"_s);
    EXPECT_EQ(cell(u"HaraikomiHouhou"_s), u"保険料合計"_s);
    // gokei supplies the yearly premium and zenno the advance payment, both grouped by thousands.
    EXPECT_EQ(cell(u"ZenKaisu"_s), u"前納回数：3回  年払保険料：120,000円  前払保険料：345,678円"_s);
}

TEST_F(PageOne, unknownPaymentLabelLeavesThePremiumWordAlone)
{
    insured({.haraikata = u"未知の払方"_s});
    main({.product = u"WT2"_s, .name = u"終身医療保険(09)"_s, .sum = 10000});
    fx.build();
    ASSERT_TRUE(page1());
    EXPECT_EQ(at(u"保険設計書P1_09A1"_s, u"HaraikomiHouhou"_s), u"保険料"_s);
}

TEST_F(PageOne, tf1CarriesTheIdentificationLineInItsFooter)
{
    insured();
    main({.product = u"TF1"_s,
          .name = u"無解約払いもどし金型定期保険"_s,
          .hoki = u"10年"_s,
          .sum = 30000000,
          .nenkin = u"0"_s});
    fx.build();
    ASSERT_TRUE(page1());
    // In Excel's footer codes the quoted part sets the font and &8 the size. The text after &8
    // starts with a letter; a leading digit would be read as part of the size.
    EXPECT_EQ(sheet(u"保険設計書P1_0CV"_s).PageSetup().RightFooter(),
              u"&\"Arial,標準\"&8MKT3001/Ver3.00.00 PLN-1 demo"_s);
}

TEST_F(PageOne, aWriterThatFailsAddsNoSheetAndQuitsTheInstance)
{
    insured();
    main({.product = u"WT2"_s, .name = u"終身医療保険(09)"_s, .sum = 10000});
    // Eleven riders: the template has ten lines.
    for (int id = 2; id <= 12; ++id)
        rider(id, u"H13"_s, u"女性疾病入院特約"_s, 5000);
    fx.build();
    // Eleven riders overflow the list, so the writer fails after the product has been recognised.
    // The caller sees false and the Excel instance has been told to quit.
    EXPECT_FALSE(page1());
    EXPECT_TRUE(app.hasQuit());
}

// --- the family of writers ---

struct WlmKataCase
{
    const char *name;
    const char *kata;
    // Special rules in the kata take rider lines ahead of the real riders.
    const char *t1; // T1_HokenName ("" for the first rider)
    // One more than the number of rule lines: 60日-生習-Ｐ免 has two rules, so the first rider lands on
    // T3; 特則なし has none, so it lands on T1.
    int firstRiderLine;
    // Of the spans 16:19 and 20:21 exactly one is hidden; the lifestyle kata hides 20:21, the
    // others 16:19.
    const char *hiddenRows;
    const char *syuzutu1;
    const char *syuzutu3; // "" untouched
};

class Wlm12Kata : public PageOne, public ::testing::WithParamInterface<WlmKataCase>
{
};

TEST_P(Wlm12Kata, decidesTheKataLinesTheBlocksAndTheSurgeryFactors)
{
    const WlmKataCase &c = GetParam();
    insured();
    main({.product = u"WV2"_s, .name = u"終身医療保険(12)"_s, .kataName = QString::fromUtf8(c.kata), .sum = 10000});
    rider(2, u"DH3"_s, u"3大疾病保障特約"_s, 3000000);
    fx.build();
    ASSERT_TRUE(page1());
    page = u"保険設計書P1_WLM12"_s;
    // An empty string means no rule line is expected; T1 then holds the rider, which the check
    // below covers.
    if (*c.t1) {
        EXPECT_EQ(cell(u"T1_HokenName"_s), QString::fromUtf8(c.t1));
    }
    const QString line = u"T"_s + QString::number(c.firstRiderLine);
    EXPECT_EQ(cell(line + u"_HokenName"_s), u"3大疾病保障特約"_s);
    EXPECT_EQ(cell(line + u"_HokenKingaku"_s).toDouble(), 3000000);
    EXPECT_EQ(cell(u"DH3Sandai"_s), u"300万円"_s);
    EXPECT_TRUE(rowsHidden(c.hiddenRows));
    // The other span must stay visible. string_view makes this a comparison of text; comparing the
    // bare pointers would not be reliable.
    EXPECT_FALSE(rowsHidden(std::string_view(c.hiddenRows) == "20:21" ? "16:19" : "20:21"));
    // With a sum of 10,000 the 60-day kata pays 10 times (100,000円) and the 30-day kata 20 times
    // (200,000円). The third factor, 40 times, is filled for 60 days only.
    EXPECT_EQ(cell(u"WV2Syuzutu1"_s), QString::fromUtf8(c.syuzutu1));
    EXPECT_EQ(cell(u"WV2Syuzutu3"_s), QString::fromUtf8(c.syuzutu3));
    EXPECT_EQ(cell(u"WV2Sibo"_s), u"100,000円"_s);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(PageOne, Wlm12Kata, ::testing::Values(
    WlmKataCase{"lifestyleAndWaiverOnSixtyDays", "60日-生習-Ｐ免", "　生活習慣病入院給付特則", 3, "20:21", "100,000円", "400,000円"},
    WlmKataCase{"thirtyDaysWithoutRule", "30日-特則なし", "", 1, "16:19", "200,000円", ""},
    WlmKataCase{"thirtyDaysWithWaiver", "30日-Ｐ免", "　3大疾病診断保険料払込免除特則", 2, "16:19", "200,000円", ""}),
    plenora::testing::CaseName());
// clang-format on

TEST_F(PageOne, paymentForLifeShowsTheExclusionAndNoDeathBenefit)
{
    insured();
    // A haraYear of 99 stands for payment for life, which replaces the death benefit with
    // asterisks and brings the exclusion comment. The odd sum makes the halving visible: 2,500.5
    // becomes 2,501.
    main({.product = u"WQ2"_s, .name = u"限定告知型終身医療保険"_s, .haraYear = 99, .sum = 5001});
    rider(2, u"H62"_s, u"限定告知型先進医療給付特約"_s, 0);
    fx.build();
    ASSERT_TRUE(page1());
    page = u"保険設計書P1_SUW"_s;
    EXPECT_EQ(cell(u"WQ2Nyuin1"_s), u"2,501円"_s); // half of 5,001 rounds up
    EXPECT_EQ(cell(u"WQ2Sibo1"_s), u"****円"_s);
    EXPECT_EQ(cell(u"WQ2Sibo2"_s), u"****円"_s);
    EXPECT_EQ(
        cell(u"SyuHaraComment"_s),
        u"※　このプランには死亡保険金不担保特約（限定告知型終身医療保険（無解約払戻金型）用）が付加されています。 "_s);
    // This rider is entered with a sum of 0, so the list shows wording in place of an amount, and
    // the 150,000円 below does not derive from the sum.
    EXPECT_EQ(cell(u"T1_HokenKingaku"_s), u"技術料と同額◇"_s);
    EXPECT_EQ(cell(u"H62Kingaku"_s), u"150,000円"_s);
    EXPECT_TRUE(cell(u"SensinComment"_s).endsWith(u"限定告知型先進医療給付特約からのお支払いはありません。"_s));
}

TEST_F(PageOne, ctShowsTheRenewalTotalAndRiderPeriodsWithoutTheirEnding)
{
    insured();
    main({.product = u"CS3"_s, .name = u"ガン治療保険"_s, .hoki = u"10年"_s, .sum = 100000, .koshingo = 2000});
    fx.line({.id = 2,
             .product = u"H42"_s,
             .name = u"ガン入院給付特約"_s,
             .hoki = u"10年"_s,
             .sum = 10000,
             .koshingo = 1234});
    rider(3, u"H82"_s, u"ガン先進医療給付特約(12)"_s, 0);
    rider(4, u"ZZ9"_s, u"未知の特約"_s, 777);
    fx.build();
    ASSERT_TRUE(page1());
    page = u"保険設計書P1_CT"_s;
    // The renewal total adds the main line and the riders: 2,000 + 1,234 = 3,234. The two riders
    // given no renewal premium add nothing.
    EXPECT_EQ(cell(u"Zikai"_s), u"次回更新後保険料合計： 3,234円  "_s);
    EXPECT_EQ(cell(u"T1_HokenKikan"_s), u"10年"_s);
    EXPECT_EQ(cell(u"H42Nyuin1"_s), u"10,000円"_s);
    EXPECT_EQ(cell(u"CS3Syuzyutu"_s), u"200,000円"_s);
    // Two line breaks, so the comment has three lines.
    EXPECT_EQ(cell(u"SensinComment"_s).count(u'\n'), 2);
    // A rider the page does not know shows its line without an amount.
    EXPECT_EQ(cell(u"T3_HokenName"_s), u"未知の特約"_s);
    // Rider id 4 is the third rider and so sits on line T3. An unknown code still gets its name
    // and premium; only the amount stays empty.
    EXPECT_EQ(cell(u"T3_Hokenryou"_s).toDouble(), 1004);
    EXPECT_EQ(cell(u"T3_HokenKingaku"_s), QString());
}

TEST_F(PageOne, ctWithoutRenewalPremiumsKeepsTheTemplatesLine)
{
    insured();
    main({.product = u"CS3"_s, .name = u"ガン治療保険"_s, .hoki = u"10年"_s, .sum = 100000});
    fx.build();
    ASSERT_TRUE(page1());
    // No line carries a renewal premium, so the cell is left unwritten instead of showing a total
    // of zero.
    EXPECT_EQ(at(u"保険設計書P1_CT"_s, u"Zikai"_s), QString());
}

TEST_F(PageOne, theCancerRiderDecidesWhichBlockOf09A1Shows)
{
    insured();
    main({.product = u"WT2"_s, .name = u"終身医療保険(09)"_s, .sum = 10000});
    rider(2, u"HU3"_s, u"ガン治療特約"_s, 5000);
    rider(3, u"HM3"_s, u"特定損傷特約"_s, 50000);
    fx.build();
    ASSERT_TRUE(page1());
    page = u"保険設計書P1_09A1"_s;
    EXPECT_EQ(cell(u"KeiyakuDate"_s), u"作成日：令和8年4月1日  契約予定日：令和8年4月1日"_s);
    // 20 times the cancer rider's 5,000. The injury rider below shows its own sum unchanged.
    EXPECT_EQ(cell(u"HU3syuzutu1"_s), u"100,000円"_s);
    EXPECT_EQ(cell(u"HM3Kingaku"_s), u"50,000円"_s);
    // The two spans are alternatives: with the cancer rider 28:37 shows and 24:27 gives way.
    EXPECT_TRUE(rowsHidden("24:27"));
    EXPECT_FALSE(rowsHidden("28:37"));
}

TEST_F(PageOne, withoutRiders09A2HidesEveryRiderBlock)
{
    insured();
    main({.product = u"WS2"_s, .name = u"無解約払いもどし金型終身医療保険(09)"_s, .sum = 10000});
    fx.build();
    ASSERT_TRUE(page1());
    page = u"保険設計書P1_09A2"_s;
    EXPECT_EQ(cell(u"WS2Sibo"_s), u"100,000円"_s);
    // The message names the span, since a failure inside the loop would not otherwise say which
    // one was visible.
    for (const char *rows : {"32:41", "53:58", "59:64", "66:71"})
        EXPECT_TRUE(rowsHidden(rows)) << rows;
    EXPECT_FALSE(rowsHidden("28:31"));
    // The writer also leaves a flag on yoko telling whether the DR2 rider is attached; the DR2
    // cases expect it to be true.
    EXPECT_FALSE(yoko.bDR2Fuka());
}

struct Dr2Case
{
    const char *name;
    // Either an age to reach (60歳) or a number of years (10年); the contract age counts only for
    // the first form.
    const char *hoki;
    int age;
    qint64 sum;
    // First amount: years times sum. From age 40 to 60 is 20 years, so 20 × 100万 = 2,000万円. Last
    // amount: five times the sum, 500万円. The two are joined by a CR LF break inside the cell.
    const char *kingaku;
};

class Dr2Line : public PageOne, public ::testing::WithParamInterface<Dr2Case>
{
};

TEST_P(Dr2Line, countsItsYearsFromTheContractAge)
{
    const Dr2Case &c = GetParam();
    // The blank birth date leaves only the age in the age cell.
    insured({.birth = u" "_s, .age = c.age});
    main({.product = u"WS2"_s, .name = u"無解約払いもどし金型終身医療保険(09)"_s, .sum = 10000});
    rider(2, u"DR2"_s, u"逓減定期保険特約"_s, c.sum, QString::fromUtf8(c.hoki));
    fx.build();
    ASSERT_TRUE(page1());
    page = u"保険設計書P1_09A2"_s;
    EXPECT_EQ(cell(u"DR2HokenKingaku"_s), QString::fromUtf8(c.kingaku));
    EXPECT_TRUE(yoko.bDR2Fuka());
    EXPECT_FALSE(rowsHidden("66:71"));
    EXPECT_TRUE(rowsHidden("53:58"));
    EXPECT_TRUE(rowsHidden("59:64"));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(PageOne, Dr2Line, ::testing::Values(
    Dr2Case{"toAnAge", "60歳", 40, 1000000, "2,000万円\r\n～500万円"},
    // A one-digit age once failed the page (two characters of the age cell were read).
    Dr2Case{"oneDigitAge", "60歳", 5, 1000000, "5,500万円\r\n～500万円"},
    Dr2Case{"forYears", "10年", 40, 1000000, "1,000万円\r\n～500万円"},
    // Forty years of 1,000万円 was beyond the 16 bits the amounts once had.
    Dr2Case{"fortyYearsOfTenMillion", "80歳", 40, 10000000, "40,000万円\r\n～5,000万円"}),
    plenora::testing::CaseName());
// clang-format on

TEST_F(PageOne, aLaterRiderOverridesTheBlockOfAnEarlierOne)
{
    insured();
    main({.product = u"WS2"_s, .name = u"無解約払いもどし金型終身医療保険(09)"_s, .sum = 10000});
    rider(2, u"DR2"_s, u"逓減定期保険特約"_s, 1000000, u"60歳"_s);
    // Entered after DR2, this rider claims the visible block: 59:64 shows and DR2's 66:71 is
    // hidden, although the DR2 cells checked below are still filled.
    rider(3, u"CF4"_s, u"要介護特約"_s, 2000000);
    fx.build();
    ASSERT_TRUE(page1());
    page = u"保険設計書P1_09A2"_s;
    EXPECT_EQ(cell(u"DR2HokenKikan"_s), u"60歳\r\nまで\r\n保障"_s);
    EXPECT_EQ(cell(u"CF4Yosuke"_s), u"200万円"_s);
    EXPECT_FALSE(rowsHidden("59:64"));
    EXPECT_TRUE(rowsHidden("53:58"));
    EXPECT_TRUE(rowsHidden("66:71"));
}

TEST_F(PageOne, hospitalBenefit09BAppendsTheKataToItsTitleAndHidesByTheCancerRider)
{
    insured();
    main({.product = u"WU1"_s, .name = u"入院保障保険(終身型 09)"_s, .kata = u"1"_s, .haraYear = 20, .sum = 5000});
    // The kata name is joined to the page's own title, 生活習慣病入院給付特約（09）, not to the rider name
    // given here. The 180 days in the comment agree with this kata.
    fx.line({.id = 2, .product = u"HT3"_s, .name = u"生活習慣病入院特約"_s, .kataName = u"<180日型>"_s, .sum = 5000});
    fx.build();
    ASSERT_TRUE(page1());
    page = u"保険設計書P1_09B"_s;
    EXPECT_EQ(cell(u"WU1Nyuin"_s), u"5,000円"_s);
    // Ten times the daily 5,000, written in units of 万: 50,000 becomes 5万円.
    EXPECT_EQ(cell(u"WU1Sibo"_s), u"5万円"_s);
    EXPECT_EQ(
        cell(u"SyuHaraComment"_s),
        u"※　このプランには死亡保険金不担保特約（入院保障保険（終身型 09）用）と無事故割引特則が付加されています。"_s);
    EXPECT_EQ(cell(u"HT3Title"_s), u"生活習慣病入院給付特約（09）<180日型>"_s);
    EXPECT_EQ(cell(u"HT3Comment"_s), u"1入院180日　通算1,095日限度"_s);
    // No cancer rider is present, so its block 37:46 is hidden and the alternative 33:36 stays.
    EXPECT_TRUE(rowsHidden("37:46"));
    EXPECT_FALSE(rowsHidden("33:36"));
}

} // namespace
