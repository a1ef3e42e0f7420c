// The value-table pages: blocks by age, the benefit column's rules, the
// headings, the tax page's year list and entries, and TF1's annuity pages.
#include "LandscapeTest.h"

#include "tests/support/CaseName.h"

using namespace plenora::reports;
using namespace Qt::StringLiterals;
using plenora::testing::LandscapeTest;

namespace {

using plenora::testing::PrintTo;

// Checks the value pages by building a small design, running a page writer on it and reading cells
// back by named range or address. A test first describes the insured, the lines and the yearly
// rows, then calls fx.build(), then runs plain(), taxed() or annuity(), and last reads the sheet.
// Rows added through the helpers have to come before fx.build(). The three writer helpers return
// the writer's own result, so a test of a failing run just expects false. The parameterized
// classes reuse these helpers and add a table of cases.
class ValuePage : public LandscapeTest
{
protected:
    bool plain(const QString &code, const QString &kata = u"A"_s)
    {
        // output() is called for its effect and its result is dropped; the writer then gets the
        // workbook by name through outName.
        output();
        return yoko.ZOVFunc_TransKeikaSuii(app, code, kata, u"MKT1101"_s, u"Ver3.00.00"_s, u"PLN-1"_s, outName, u"pw"_s,
                                           u"demo"_s);
    }
    bool taxed(const QString &code, const QString &kata = u"A"_s)
    {
        output();
        return yoko.ZOVFunc_TransKeikaSuiiKeiriSyori(app, code, kata, u"MKT1101"_s, u"Ver3.00.00"_s, u"PLN-1"_s,
                                                     outName, u"pw"_s, u"demo"_s);
    }
    // The product and kata are fixed to TF1 and A. The type chooses the layout: "ALL" gives
    // numbered pages of 35 years, "ICHIMAI" a single page with a list of years. tax switches the
    // tax columns.
    bool annuity(const QString &type, bool tax)
    {
        output();
        return yoko.ZOVFunc_0CVTransKeikaSuii(app, u"TF1"_s, u"A"_s, u"MKT1101"_s, u"Ver3.00.00"_s, u"PLN-1"_s, outName,
                                              u"pw"_s, u"demo"_s, type, tax);
    }
    platform::excel::Worksheet &plainSheet() { return sheet(u"保険設計書P2税なし"_s); }
    QVariant value(platform::excel::Worksheet &ws, const QString &ref) { return ws.Range(ref).Value(); }
    // Page 1 of a 09A2 design with a DR2 line sets the flag the value page reads.
    void withDr2(qint64 dr2Sum, int dr2Years)
    {
        // The term text stays "10年" whatever dr2Years says, so a test with other years has to
        // change it here too.
        fx.line({.id = 2,
                 .product = u"DR2"_s,
                 .name = u"逓減定期保険特約"_s,
                 .hoki = u"10年"_s,
                 .hokiYear = dr2Years,
                 .sum = dr2Sum});
    }
    // Amounts are given as the page is to show them and stored multiplied by 10,000: a premium of
    // 1,000,000 goes in as 10,000,000,000 and is expected back as 1,000,000. The single row is for
    // insured 0, year 1, month 12.
    void totals(qint64 premium, qint64 expensed, qint64 welfare, qint64 reserve)
    {
        fx.rows({u"WorkTable"_s,
                 QString(),
                 u"T_SuiiJyoho"_s,
                 {u"Id_Tool"_s, u"Id_Hihokensha"_s, u"Year"_s, u"Month"_s, u"Hokenryo"_s, u"Shiharaihokenryo"_s,
                  u"Fukurikoseihi"_s, u"Hokentsumiatakin"_s},
                 {{u"MKT1101"_s, 0, 1, 12, premium * 10000, expensed * 10000, welfare * 10000, reserve * 10000}}});
    }
};

struct BlockCase
{
    const char *name;
    int age;
    int blocks; // blocks written
    // The year in which the insured is 99, so 99 − age: 35 for age 64, 71 for age 28. The number
    // of blocks is this divided by 35, rounded up.
    int lastYear;
};

class YearBlocks : public ValuePage, public ::testing::WithParamInterface<BlockCase>
{
};

TEST_P(YearBlocks, holdThirtyFiveYearsEachUpToAge99)
{
    const BlockCase &c = GetParam();
    insured({.birth = u" "_s, .age = c.age});
    main({.product = u"WT2"_s, .name = u"終身医療保険(09)"_s, .sum = 10000});
    // 120 years are more than any case shows, so the table has to end because of the age and not
    // because the rows run out.
    fx.yearly(1, 120);
    fx.build();
    ASSERT_TRUE(plain(u"WT2"_s));
    platform::excel::Worksheet &ws = plainSheet();
    const char *tops[] = {"Hyouzi1", "Hyouzi2", "Hyouzi3"};
    for (int b = 0; b < 3; ++b) {
        // Block b starts with year 35 × b + 1, which is 1, 36 or 71. The top cell of a block that
        // is not needed has to hold no value at all.
        const platform::excel::Range top = ws.Range(QString::fromLatin1(tops[b]));
        if (b < c.blocks)
            EXPECT_EQ(top.Value().toString(), QString::number(35 * b + 1) + u"年"_s) << tops[b];
        else
            EXPECT_FALSE(top.Value().isValid()) << tops[b];
    }
    const platform::excel::Range lastBlock = ws.Range(QString::fromLatin1(tops[c.blocks - 1]));
    // Rows used in the last block. For age 28 this is 71 − 70 = 1, so the block's first row is
    // also its last and the row below has to be empty. For age 64 it is 35, and the row checked is
    // the one just below a full block.
    const int rows = c.lastYear - 35 * (c.blocks - 1);
    EXPECT_EQ(lastBlock.Offset(rows - 1, 0).Value().toString(), QString::number(c.lastYear) + u"年"_s);
    EXPECT_FALSE(lastBlock.Offset(rows, 0).Value().isValid());
    // The second column is the age at the end of the row's year, year + starting age. It comes to
    // 99 in each case, for example 36 + 63.
    EXPECT_EQ(lastBlock.Offset(rows - 1, 1).Value().toInt(), c.lastYear + c.age);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(ValuePage, YearBlocks, ::testing::Values(
    BlockCase{"age64OneBlock", 64, 1, 35},
    BlockCase{"age63YearThirtySixAlone", 63, 2, 36},
    BlockCase{"age29TwoFullBlocks", 29, 2, 70},
    BlockCase{"age28YearSeventyOneAlone", 28, 3, 71},
    BlockCase{"age0ToNinetyNine", 0, 3, 99}),
    plenora::testing::CaseName());
// clang-format on

TEST_F(ValuePage, aShortTermFillsOneBlockAndLeavesTheOthers)
{
    insured({.birth = u" "_s, .age = 40});
    main({.product = u"CS3"_s, .name = u"ガン治療保険"_s, .hoki = u"10年"_s, .sum = 100000});
    // Ten yearly rows end the table here, long before age 99, which a 40-year-old reaches in year
    // 59.
    fx.yearly(1, 10);
    fx.build();
    ASSERT_TRUE(plain(u"CS3"_s));
    platform::excel::Worksheet &ws = plainSheet();
    EXPECT_EQ(value(ws, u"Hyouzi1"_s).toString(), u"1年"_s);
    EXPECT_FALSE(value(ws, u"Hyouzi2"_s).isValid());
    EXPECT_EQ(value(ws, u"SibouKin1"_s).toString(), u"保険金額"_s);
    // Block 3 has no years, but its heading stays as it is in block 1.
    EXPECT_EQ(value(ws, u"SibouKin3"_s).toString(), u"保険金額"_s);
    EXPECT_EQ(value(ws, u"KeiyakuDate"_s).toString(), u"契約予定日：令和8年4月1日"_s);
    // The version text is expected to begin with MKT3001, although plain() passes MKT1101 as the
    // tool.
    EXPECT_EQ(value(ws, u"Version"_s).toString(), u"MKT3001/Ver3.00.00 PLN-1 demo"_s);
    EXPECT_TRUE(ws.ProtectContents());
}

struct BenefitCase
{
    const char *name;
    const char *code;
    // 99 marks payment for life, any lower number a limited payment period. Among these cases only
    // the two WV2 ones differ in it.
    int haraYear;
    double year1; // column 3 of year 1, the projection's 10,000,000 yen benefit
};

class BenefitColumn : public ValuePage, public ::testing::WithParamInterface<BenefitCase>
{
};

TEST_P(BenefitColumn, followsTheFirstRuleThatApplies)
{
    const BenefitCase &c = GetParam();
    insured({.birth = u" "_s, .age = 40});
    // The sum of 10,000 is the daily amount the WV2 rules work with: limited payment gives
    // 10,000,000 + 9 × 10,000 = 10,090,000, payment for life 10,000,000 − 10,000 = 9,990,000. TF1
    // ignores it and divides the projected benefit by 10,000, which gives 1,000.
    main({.product = QString::fromLatin1(c.code), .name = u"主契約"_s, .haraYear = c.haraYear, .sum = 10000});
    fx.yearly(1, 5);
    fx.build();
    ASSERT_TRUE(plain(QString::fromLatin1(c.code)));
    // Offsets count from zero, so (0, 2) is the third column of the first year's row.
    EXPECT_DOUBLE_EQ(plainSheet().Range(u"Hyouzi1"_s).Offset(0, 2).Value().toDouble(), c.year1);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(ValuePage, BenefitColumn, ::testing::Values(
    BenefitCase{"wv2LimitedPaymentAddsNineTimesTheDaily", "WV2", 20, 10000000 + 90000},
    BenefitCase{"wv2PaymentForLifeTakesTheDailyOff", "WV2", 99, 10000000 - 10000},
    BenefitCase{"ia1ShowsTheSurrenderAmount", "IA1", 20, 80000},
    BenefitCase{"tf1InManYen", "TF1", 20, 1000},
    BenefitCase{"otherAsProjected", "WT2", 20, 10000000}),
    plenora::testing::CaseName());
// clang-format on

TEST_F(ValuePage, dr2RaisesTheBenefitByTheYearsLeftDownToFiveTimesItsAmount)
{
    insured({.birth = u" "_s, .age = 40});
    main({.product = u"WS2"_s, .name = u"無解約払いもどし金型終身医療保険(09)"_s, .sum = 10000});
    withDr2(1000000, 10);
    // Two years more than the rider's ten, so that year 11 shows the benefit after the rider has
    // ended.
    fx.yearly(1, 12);
    fx.build();
    // page1() has to run before the value page because it sets the DR2 flag. The flag is asserted
    // on its own, so that a missing flag is not mistaken for a wrong benefit.
    ASSERT_TRUE(page1());
    ASSERT_TRUE(yoko.bDR2Fuka());
    ASSERT_TRUE(plain(u"WS2"_s));
    const platform::excel::Range top = plainSheet().Range(u"Hyouzi1"_s);
    // Years count from 1 and rows from 0, hence year - 1.
    const auto benefit = [&](int year) { return top.Offset(year - 1, 2).Value().toDouble(); };
    // The addition is 1,000,000 × (10 − year) at first: 9,000,000 in year 1 and 4,000,000 in year
    // 6. From there it stays at 4,000,000 up to year 10, where the formula alone would give 0. In
    // year 11 nothing is added.
    EXPECT_DOUBLE_EQ(benefit(1), 10000000 + 9000000);
    EXPECT_DOUBLE_EQ(benefit(6), 10000000 + 4000000);
    EXPECT_DOUBLE_EQ(benefit(10), 10000000 + 4000000);
    EXPECT_DOUBLE_EQ(benefit(11), 10000000);
}

TEST_F(ValuePage, dr2FlagWithoutADr2LineFails)
{
    insured();
    main({.product = u"WS2"_s, .name = u"無解約払いもどし金型終身医療保険(09)"_s, .sum = 10000});
    withDr2(1000000, 10);
    fx.yearly(1, 5);
    fx.build();
    ASSERT_TRUE(page1());
    // The line is deleted only after page1() has set the flag, so flag and design now disagree.
    // Deleting it earlier would leave the flag unset and test something else.
    fx.executeOnWork(u"DELETE FROM T_SekkeiJyoho WHERE Hoken_ShohinCode = 'DR2'"_s);
    EXPECT_FALSE(plain(u"WS2"_s));
}

struct HeadingCase
{
    const char *name;
    const char *code;
    // Only the CI1 cases depend on the kata: F and C have headings of their own, and Z falls
    // through to the template's text.
    const char *kata;
    const char *heading;
};

class Headings : public ValuePage, public ::testing::WithParamInterface<HeadingCase>
{
};

TEST_P(Headings, nameTheBenefitColumnOfEveryBlock)
{
    const HeadingCase &c = GetParam();
    insured();
    // The same code and kata go into the design line and into the call, so the two cannot
    // contradict each other.
    main({.product = QString::fromLatin1(c.code),
          .name = u"主契約"_s,
          .kata = QString::fromLatin1(c.kata),
          .sum = 1000000});
    fx.yearly(1, 3);
    fx.build();
    ASSERT_TRUE(plain(QString::fromLatin1(c.code), QString::fromLatin1(c.kata)));
    // Three years fill only the first block, yet the headings of all three blocks have to be set.
    // The heading is read as UTF-8 because it holds Japanese text, while the range names are plain
    // ASCII.
    for (const char *n : {"SibouKin1", "SibouKin2", "SibouKin3"})
        EXPECT_EQ(value(plainSheet(), QString::fromLatin1(n)).toString(), QString::fromUtf8(c.heading)) << n;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(ValuePage, Headings, ::testing::Values(
    HeadingCase{"ci1DeathBenefit", "CI1", "F", "死亡給付金"},
    HeadingCase{"ci1LumpSum", "CI1", "C", "死亡保障額\n(年金一括\n受取時)"},
    HeadingCase{"ci1OtherKataKeepsTheTemplate", "CI1", "Z", "保険金額"},
    HeadingCase{"wt2Reserve", "WT2", "A", "責任準備金\n（死亡時の\nお支払額）"},
    HeadingCase{"ic1", "IC1", "A", "死亡時\n受取額"},
    HeadingCase{"tf1", "TF1", "A", "保険金額\n(万円)"}),
    plenora::testing::CaseName());
// clang-format on

TEST_F(ValuePage, tf1EndsItsHeadingsInAAndBAndEmptiesTheUnits)
{
    insured();
    main({.product = u"TF1"_s, .name = u"定期保険"_s, .hoki = u"10年"_s, .sum = 30000000, .nenkin = u"0"_s});
    fx.yearly(1, 3);
    fx.build();
    ASSERT_TRUE(plain(u"TF1"_s));
    // The three checks look at a different block each: the premium total in block 2, the surrender
    // amount in block 3 and the unit in block 1.
    EXPECT_EQ(value(plainSheet(), u"PRuikei2"_s).toString(), u"保険料\n累計(円)\nA"_s);
    EXPECT_EQ(value(plainSheet(), u"_Uke3"_s).toString(), u"解約時\n受取額(円)\nB"_s);
    EXPECT_EQ(value(plainSheet(), u"Tani1"_s).toString(), QString());
}

TEST_F(ValuePage, premiumCellShowsTheFirstPremiumOfTheDesignAndWq2HalvesIt)
{
    // The template's premium cell holds a placeholder that must not reach the
    // page: the insured's first premium (12,345 yen) replaces it.
    insured();
    main({.product = u"WQ2"_s, .name = u"限定告知型終身医療保険"_s, .sum = 5000});
    fx.yearly(1, 3);
    fx.build();
    ASSERT_TRUE(plain(u"WQ2"_s));
    EXPECT_DOUBLE_EQ(value(plainSheet(), u"Hokenryou1"_s).toDouble(), 6172.5);
    // The first page is deleted so that plainSheet() finds the page of the second run, which has
    // the same name.
    plainSheet().Delete();
    // The design still holds the WQ2 line and only the code passed changes. The halving, 12,345 ÷
    // 2 = 6,172.5, therefore follows the argument and not the stored line.
    ASSERT_TRUE(plain(u"WT2"_s));
    EXPECT_DOUBLE_EQ(value(plainSheet(), u"Hokenryou1"_s).toDouble(), 12345);
}

TEST_F(ValuePage, taxPageListsTheYearsOfTheWholeLifeListAndBooksTheFirstPremium)
{
    insured({.birth = u" "_s, .age = 45, .taxRate = 0.3686});
    main({.product = u"WT2"_s, .name = u"終身医療保険(09)"_s, .hokiYear = 99, .sum = 10000});
    fx.yearly(1, 54);
    // The list of years has to be in the database before the build. 54 is 99 − 45, the years a
    // whole life has left at age 45.
    yearList(54);
    totals(1000000, 0, 0, 300000);
    fx.build();
    ASSERT_TRUE(taxed(u"WT2"_s));
    platform::excel::Worksheet &ws = sheet(u"保険設計書P2税あり"_s);
    EXPECT_EQ(value(ws, u"HouzinRitu"_s).toString(), u"法人税実効税率：36.86%"_s);
    // The year list of a whole life at 45 is that of 54 years: it ends in year 54.
    const platform::excel::Range top = ws.Range(u"Hyouzi"_s);
    EXPECT_EQ(top.Value().toString(), u"1"_s);
    // The page lists chosen years, not each one, in at most 25 rows. The loop stops at the first
    // empty cell, so last ends as the year in the last filled row.
    int last = 0;
    for (int r = 0; r < 25 && top.Offset(r, 0).Value().isValid(); ++r)
        last = top.Offset(r, 0).Value().toString().toInt();
    EXPECT_EQ(last, 54);
    EXPECT_TRUE(ws.Range(u"D6:D7"_s).MergeCells());
    EXPECT_EQ(value(ws, u"KariTitle1"_s).toString(), u"保険積立金"_s);
    // The two debit entries have to add up to the cash paid: 300,000 of reserve and the remaining
    // 700,000 as prepaid premium make 1,000,000. Nothing is expensed or booked as welfare here, so
    // no third part is taken off.
    EXPECT_EQ(value(ws, u"KariAtai1"_s).toDouble(), 300000);
    EXPECT_EQ(value(ws, u"KariTitle2"_s).toString(), u"前払保険料"_s);
    EXPECT_EQ(value(ws, u"KariAtai2"_s).toDouble(), 700000);
    EXPECT_EQ(value(ws, u"KasiTitle"_s).toString(), u"現金"_s);
    EXPECT_EQ(value(ws, u"KasiAtai"_s).toDouble(), 1000000);
    // The two premiums have different sources: this one is the yearly total set by totals(), the
    // 12,345 below is the insured's own first premium.
    EXPECT_EQ(value(ws, u"SyokaiHokenryou"_s).toDouble(), 1000000);
    EXPECT_DOUBLE_EQ(value(ws, u"Hokenryou1"_s).toDouble(), 12345);
}

// Without totals() there is no premium row to book, and the writer has to report that through its
// result.
TEST_F(ValuePage, taxPageWithoutTotalRowsFails)
{
    insured();
    main({.product = u"WT2"_s, .name = u"終身医療保険(09)"_s, .sum = 10000});
    fx.yearly(1, 54);
    fx.build();
    EXPECT_FALSE(taxed(u"WT2"_s));
}

// --- TF1 with annuity columns ---

TEST_F(ValuePage, allYearsGivePagesOfThirtyFiveYears)
{
    insured({.birth = u" "_s, .age = 40});
    main({.product = u"TF1"_s,
          .name = u"定期保険"_s,
          .hoki = u"80歳"_s,
          .hokiYear = 40,
          .sum = 10000000,
          .nenkin = u"5"_s});
    fx.yearly(1, 40);
    fx.build();
    // Counting first also opens the output workbook, so the difference after the run is just the
    // pages the writer added.
    const int sheetsBefore = output().Sheets().Count();
    ASSERT_TRUE(annuity(u"ALL"_s, false));
    // The page number in the name counts from 0, and the name says 税あり even though this run asks
    // for no tax columns.
    platform::excel::Worksheet &p0 = sheet(u"保険設計書P2税あり0"_s);
    platform::excel::Worksheet &p1 = sheet(u"保険設計書P2税あり1"_s);
    EXPECT_EQ(output().Sheets().Count(), sheetsBefore + 2);
    // Years start in row 7 of each page, so year 35 is in row 41, year 36 is back in row 7 of the
    // next page and year 40 is in row 11.
    EXPECT_EQ(value(p0, u"A7"_s).toString(), u"1"_s);
    EXPECT_EQ(value(p0, u"A41"_s).toString(), u"35"_s);
    EXPECT_EQ(value(p1, u"A7"_s).toString(), u"36"_s);
    EXPECT_EQ(value(p1, u"A11"_s).toString(), u"40"_s);
    EXPECT_FALSE(value(p1, u"A12"_s).isValid());
    // S = 1,000万円; R = Int(100,000 ÷ 4.951 + 0.5) = 20198.
    EXPECT_EQ(value(p0, u"C7"_s).toDouble(), 1000);
    EXPECT_EQ(value(p0, u"D7"_s).toDouble(), 201);  // Int(1,000 × 20198 ÷ 100,000)
    // The total is rounded down after multiplying by 5 (1,009.9 becomes 1009). Five times the
    // yearly amount already rounded down would be 1,005.
    EXPECT_EQ(value(p0, u"E7"_s).toDouble(), 1009); // Int(1,000 × 20198 × 5 ÷ 100,000)
    EXPECT_FALSE(value(p0, u"F7"_s).isValid());     // no riders' part
    EXPECT_FALSE(value(p0, u"L7"_s).isValid());     // no tax columns
    EXPECT_EQ(value(p0, u"P3"_s).toString(), u"作成日：令和8年4月1日"_s);
    // The rate is the one insured() gives when a test sets none, and it is printed without tax
    // columns too.
    EXPECT_EQ(value(p0, u"A4"_s).toString(), u"法人税実効税率：30.62%"_s);
    EXPECT_EQ(value(p1, u"P54"_s).toString(), u"MKT3001/Ver3.00.00 PLN-1 demo"_s);
    EXPECT_EQ(p1.PageSetup().PrintArea(), u"$A$1:$P$54"_s);
    EXPECT_TRUE(p0.ProtectContents());
}

TEST_F(ValuePage, exactlyThirtyFiveYearsGiveOnePage)
{
    insured();
    main({.product = u"TF1"_s,
          .name = u"定期保険"_s,
          .hoki = u"35年"_s,
          .hokiYear = 35,
          .sum = 30000000,
          .nenkin = u"0"_s});
    fx.yearly(1, 35);
    fx.build();
    const int sheetsBefore = output().Sheets().Count();
    ASSERT_TRUE(annuity(u"ALL"_s, true));
    // 35 years just fill one page; an off-by-one in the page count would add a second, empty page.
    EXPECT_EQ(output().Sheets().Count(), sheetsBefore + 1);
    platform::excel::Worksheet &p0 = sheet(u"保険設計書P2税あり0"_s);
    // A lump sum has no annuity columns.
    for (const char *ref : {"D7", "E7", "F7", "G7", "H7"})
        EXPECT_EQ(value(p0, QString::fromLatin1(ref)).toString(), QString()) << ref;
    EXPECT_TRUE(value(p0, u"L7"_s).isValid()); // the tax columns
}

TEST_F(ValuePage, aPeriodWithoutAnAnnuityFactorFails)
{
    insured();
    main({.product = u"TF1"_s,
          .name = u"定期保険"_s,
          .hoki = u"10年"_s,
          .hokiYear = 10,
          .sum = 30000000,
          .nenkin = u"7"_s});
    fx.yearly(1, 10);
    fx.build();
    EXPECT_FALSE(annuity(u"ALL"_s, false));
}

TEST_F(ValuePage, onePageTakesTheYearListOfThePeriod)
{
    insured({.birth = u" "_s, .age = 45});
    main({.product = u"TF1"_s,
          .name = u"定期保険"_s,
          .hoki = u"終身"_s,
          .hokiYear = 99,
          .sum = 30000000,
          .nenkin = u"0"_s});
    fx.yearly(1, 54);
    yearList(54);
    fx.build();
    ASSERT_TRUE(annuity(u"ICHIMAI"_s, false));
    // A single page has no number at the end of its name, unlike the pages of "ALL".
    platform::excel::Worksheet &ws = sheet(u"保険設計書P2税あり"_s);
    EXPECT_EQ(value(ws, u"A7"_s).toString(), u"1"_s);
    int last = 0;
    // Rows 7 to 31 are the 25 places for listed years, the same number as on the tax page.
    for (int r = 7; r < 32 && value(ws, u"A"_s + QString::number(r)).isValid(); ++r)
        last = value(ws, u"A"_s + QString::number(r)).toString().toInt();
    EXPECT_EQ(last, 54);
}

} // namespace
