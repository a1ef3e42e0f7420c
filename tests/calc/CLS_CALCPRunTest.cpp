/*
 * Tests ZOVFunc_SetPremiumAll, the run that prices a whole design, by reading back the rows it
 * leaves. A test describes products, bands, rates, insured and lines on a CalcFixture, calls
 * build() once they are complete, then run(), and checks line premiums, marks, totals and the NG
 * verdict. Rows are addressed by insured id, line id and tool id, with defaults that fit a design
 * of one line. Besides the return value the tests pin down which cells stay unwritten after a
 * failure, since a failed run can leave some lines priced.
 */
#include "calc/CLS_CALCP.h"

#include "tests/calc/CalcFixture.h"
#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

using platform::text::Money;
using plenora::CLS_CALCP;
using plenora::testing::CalcFixture;

namespace {

using plenora::testing::PrintTo;

// A full-width space. The ordinary space is a different verdict, and an insured who carries it is
// not priced.
const QString Accepted = QStringLiteral("　");
const QString PriceFailed = QStringLiteral("保険料の計算に失敗しました。");

Money yen(qint64 amount) { return Money::fromInteger(amount); }

// Takes amounts with decimals, such as 2.625. A literal 0 converts equally well to both overloads
// and does not compile, so a zero amount is written Money().
Money yen(const char *amount) { return Money::fromString(QString::fromLatin1(amount)); }

// TT1: up to 9,999,999 yen at kata A's 25, from 10,000,000 at A2's 24 per
// 10,000 yen (yearly, 10 years, man of 30); women pay 30 and 29.
void addTT1(CalcFixture &fx)
{
    fx.product(QStringLiteral("TT1"));
    fx.band({.product = QStringLiteral("TT1"), .max = 9999999});
    fx.band({.product = QStringLiteral("TT1"), .kataP = QStringLiteral("A2"), .min = 10000000});
    fx.rateCells(QStringLiteral("TT1"),
                 {{QStringLiteral("M_NenBaraiPritsu"), 25.0}, {QStringLiteral("F_NenBaraiPritsu"), 30.0}});
    fx.rateCells(QStringLiteral("TT1"),
                 {{QStringLiteral("M_NenBaraiPritsu"), 24.0}, {QStringLiteral("F_NenBaraiPritsu"), 29.0}},
                 QStringLiteral("A2"));
}

// Insured 1 with TT1 10,000,000 (24,000 yen, "高") and TT1 1,000,000 (2,500 yen).
void addDesign(CalcFixture &fx, CalcFixture::Insured insured = {})
{
    addTT1(fx);
    fx.insured(insured);
    // 10,000,000 x 24 / 10,000 = 24,000 and 1,000,000 x 25 / 10,000 = 2,500, in total 26,500.
    // Lines are banded one by one: with the sums added up to 11,000,000 the second line would cost
    // 2,400.
    fx.line({.product = QStringLiteral("TT1"), .sum = 10000000});
    fx.line({.id = 2, .product = QStringLiteral("TT1"), .sum = 1000000});
}

bool run(const CalcFixture &fx, const QString &tool = QStringLiteral("MKT1101"))
{
    // The calculator works on the fixture's screen, so results are read back through the fixture.
    // The default tool id has to be the one under which the fixture puts rows that name none, or
    // the run would find no insured and fail.
    return CLS_CALCP(fx.screen).ZOVFunc_SetPremiumAll(tool);
}

TEST(CLS_CALCP_run, pricesEveryLineAndWritesTheTotals)
{
    CalcFixture fx;
    addDesign(fx);
    fx.build();
    ASSERT_TRUE(run(fx));
    EXPECT_EQ(fx.lineAmount(QStringLiteral("Hoken_Hokenryo")), yen(24000));
    EXPECT_EQ(fx.lineAmount(QStringLiteral("Hoken_Hokenkingaku")), yen(10000000));
    EXPECT_EQ(fx.lineValue(QStringLiteral("Hoken_KogakuwaribikiFlag")).toString(), QStringLiteral("高"));
    // A priced line without a mark receives the full-width space, although ZOVFunc_GetPremium
    // hands back an empty string for it.
    EXPECT_EQ(fx.lineValue(QStringLiteral("Hoken_YuryotaiFlag")).toString(), Accepted);
    EXPECT_EQ(fx.lineAmount(QStringLiteral("Hoken_Hokenryo"), 1, 2), yen(2500));
    EXPECT_EQ(fx.lineValue(QStringLiteral("Hoken_KogakuwaribikiFlag"), 1, 2).toString(), Accepted);
    EXPECT_EQ(fx.insuredAmount(QStringLiteral("Hokenryo_Gokei")), yen(26500));
    EXPECT_EQ(fx.insuredAmount(QStringLiteral("Hokenryo_Zenno")), Money());
    EXPECT_EQ(fx.insuredAmount(QStringLiteral("Hokenryo_Shokai")), yen(26500));
    EXPECT_EQ(fx.verdict(QStringLiteral("NgFlag")).toString(), Accepted);
}

struct SexCase
{
    const char *name;
    const char *code;
    qint64 premium; // of TT1 1,000,000
};

class RunSexCode : public ::testing::TestWithParam<SexCase>
{
};

// The code is read as a number and 1 selects the men's rate, so "01" costs 25 x 100 = 2,500. An
// empty code does not fail the run but takes the women's rate, 30 x 100 = 3,000.
TEST_P(RunSexCode, pricesTheSexCodeAsAWholeNumber)
{
    CalcFixture fx;
    addTT1(fx);
    fx.insured({.sex = QString::fromLatin1(GetParam().code)});
    fx.line({.product = QStringLiteral("TT1"), .sum = 1000000});
    fx.build();
    ASSERT_TRUE(run(fx));
    EXPECT_EQ(fx.lineAmount(QStringLiteral("Hoken_Hokenryo")), yen(GetParam().premium));
}

INSTANTIATE_TEST_SUITE_P(CLS_CALCP_run, RunSexCode,
                         ::testing::Values(SexCase{"male", "1", 2500}, SexCase{"male_with_leading_zero", "01", 2500},
                                           SexCase{"female", "2", 3000}, SexCase{"empty_is_female", "", 3000}),
                         [](const auto &tc) { return std::string(tc.param.name); });

// --- advance payments ---

struct ZennoCase
{
    const char *name;
    // Advance count of the insured, matched with the count given to fx.zenno to find the rate.
    int zennokaisu;
    Money zenno;
    Money shokai;
};

class AdvancePayment : public ::testing::TestWithParam<ZennoCase>
{
};

// The first payment is the total times the advance rate, rounded to whole yen, and the advance
// amount is what exceeds the total. For "twelve" that is 308,839 - 26,500 = 282,339. The total
// itself stays 26,500 in every case.
TEST_P(AdvancePayment, addsTheRoundedAdvanceAmountToTheFirstPayment)
{
    CalcFixture fx;
    const ZennoCase &c = GetParam();
    addDesign(fx, {.zennokaisu = c.zennokaisu});
    fx.zenno(0, 1.0);
    fx.zenno(2, 1.98);
    fx.zenno(12, 11.6543);
    fx.build();
    ASSERT_TRUE(run(fx));
    EXPECT_EQ(fx.insuredAmount(QStringLiteral("Hokenryo_Gokei")), yen(26500));
    EXPECT_EQ(fx.insuredAmount(QStringLiteral("Hokenryo_Zenno")), c.zenno);
    EXPECT_EQ(fx.insuredAmount(QStringLiteral("Hokenryo_Shokai")), c.shokai);
}

INSTANTIATE_TEST_SUITE_P(CLS_CALCP_run, AdvancePayment,
                         ::testing::Values(ZennoCase{"none", 0, Money(), Money::fromInteger(26500)},
                                           // 26,500 x 1.98 = 52,470
                                           ZennoCase{"two", 2, Money::fromInteger(25970), Money::fromInteger(52470)},
                                           // 26,500 x 11.6543 = 308,838.95 → 308,839
                                           ZennoCase{"twelve", 12, Money::fromInteger(282339),
                                                     Money::fromInteger(308839)}),
                         [](const auto &tc) { return std::string(tc.param.name); });

struct NoRateCase
{
    const char *name;
    int zennokaisu;
    const char *from;
    const char *to;
};

class AdvancePaymentWithoutRate : public ::testing::TestWithParam<NoRateCase>
{
};

// The one rate row is for count 2, and a case misses it by count or by date. A missing rate taken
// as 0 would give a first payment of 26,500 x 0 = 0 yen, so the run has to return false.
TEST_P(AdvancePaymentWithoutRate, failsTheRunInsteadOfPricingTheFirstPaymentAtZero)
{
    CalcFixture fx;
    const NoRateCase &c = GetParam();
    addDesign(fx, {.zennokaisu = c.zennokaisu});
    fx.zenno(2, 1.98, QString::fromLatin1(c.from), QString::fromLatin1(c.to));
    fx.build();
    EXPECT_FALSE(run(fx));
    // The lines were priced before; the totals stay unwritten.
    EXPECT_EQ(fx.lineAmount(QStringLiteral("Hoken_Hokenryo")), yen(24000));
    EXPECT_FALSE(fx.insuredValue(QStringLiteral("Hokenryo_Shokai")).isValid());
}

// The second case has the right count and fails by date alone: the fixture's default calculation
// date has to lie after 2026-03-31, or the row would match and the run succeed.
INSTANTIATE_TEST_SUITE_P(CLS_CALCP_run, AdvancePaymentWithoutRate,
                         ::testing::Values(NoRateCase{"count_without_row", 3, "2000-01-01", "2099-12-31"},
                                           NoRateCase{"no_row_on_the_date", 2, "2000-01-01", "2026-03-31"},
                                           NoRateCase{"count_beyond_the_table", 100, "2000-01-01", "2099-12-31"}),
                         [](const auto &tc) { return std::string(tc.param.name); });

// --- insured and failures ---

TEST(CLS_CALCP_run, pricesOnlyAcceptedInsuredEachWithItsOwnTotal)
{
    CalcFixture fx;
    addTT1(fx);
    fx.insured({.id = 1, .ngFlag = QStringLiteral("*")});
    fx.insured({.id = 2});
    fx.insured({.id = 3});
    // An ordinary space looks blank but is not the accepted verdict, so this insured is passed
    // over like the one with "*".
    fx.insured({.id = 4, .ngFlag = QStringLiteral(" ")});
    // The sums differ by insured, so a mixed-up total would show: 2,000,000 x 25 / 10,000 = 5,000
    // for insured 2 and 7,500 for insured 3.
    for (int id = 1; id <= 4; ++id)
        fx.line({.insured = id, .product = QStringLiteral("TT1"), .sum = 1000000 * id});
    fx.build();
    ASSERT_TRUE(run(fx));
    EXPECT_EQ(fx.insuredAmount(QStringLiteral("Hokenryo_Gokei"), 2), yen(5000));
    EXPECT_EQ(fx.insuredAmount(QStringLiteral("Hokenryo_Gokei"), 3), yen(7500));
    // For a rejected insured the line premium stays zero and no total is written, not even 0. The
    // run still succeeds because others are accepted.
    for (int rejected : {1, 4}) {
        EXPECT_EQ(fx.lineAmount(QStringLiteral("Hoken_Hokenryo"), rejected), Money());
        EXPECT_FALSE(fx.insuredValue(QStringLiteral("Hokenryo_Gokei"), rejected).isValid());
    }
    EXPECT_EQ(fx.verdict(QStringLiteral("NgFlag"), 1).toString(), QStringLiteral("*"));
}

TEST(CLS_CALCP_run, pricesOnlyTheRowsOfItsToolId)
{
    CalcFixture fx;
    addTT1(fx);
    // One id is a prefix of the other, so a lookup that compared just the beginning of the tool id
    // would price both designs.
    for (const QString &tool : {QStringLiteral("MKT1101"), QStringLiteral("MKT1101H")}) {
        fx.insured({.tool = tool});
        fx.line({.tool = tool, .product = QStringLiteral("TT1"), .sum = 1000000});
    }
    fx.build();
    ASSERT_TRUE(run(fx, QStringLiteral("MKT1101H")));
    EXPECT_EQ(fx.lineAmount(QStringLiteral("Hoken_Hokenryo"), 1, 1, QStringLiteral("MKT1101H")), yen(2500));
    EXPECT_EQ(fx.lineAmount(QStringLiteral("Hoken_Hokenryo")), Money());
}

// One fixture holds both situations, kept apart by tool id: the first design has a rejected
// insured, the second an accepted one without a line.
TEST(CLS_CALCP_run, failsWithoutAcceptedInsuredOrWithoutLines)
{
    CalcFixture fx;
    addTT1(fx);
    fx.insured({.tool = QStringLiteral("MKT1101"), .ngFlag = QStringLiteral("*")});
    fx.insured({.tool = QStringLiteral("MKT1102")});
    fx.build();
    EXPECT_FALSE(run(fx, QStringLiteral("MKT1101")));
    EXPECT_FALSE(run(fx, QStringLiteral("MKT1102")));
}

TEST(CLS_CALCP_run, failsOnAnUnreadableCalculationDate)
{
    CalcFixture fx;
    // Month 13 and day 41 make no date. This failure comes before any pricing and leaves the line
    // premium at zero, unlike a missing advance rate, which is noticed after the lines are priced.
    addDesign(fx, {.kijyunbi = QStringLiteral("20261341")});
    fx.build();
    EXPECT_FALSE(run(fx));
    EXPECT_EQ(fx.lineAmount(QStringLiteral("Hoken_Hokenryo")), Money());
}

// A line without a price does not stop the run: later lines and the next insured are still worked
// through. The failure shows in the return value and in the verdict of the insured concerned, so
// after a false result new and old premiums stand side by side.
TEST(CLS_CALCP_run, oneUnpricedLinePricesTheOthersAndFailsTheRun)
{
    CalcFixture fx;
    addTT1(fx);
    fx.emptyProduct(QStringLiteral("XX1"));
    fx.insured({.id = 1});
    fx.insured({.id = 2});
    fx.line({.product = QStringLiteral("TT1"), .sum = 10000000});
    // No rate database of ZZ9, no band of XX1: both keep the premium their
    // caller wrote, which counts in the total.
    fx.line({.id = 2, .product = QStringLiteral("ZZ9"), .sum = 500000, .premium = 777});
    fx.line({.id = 3, .product = QStringLiteral("XX1"), .sum = 500000, .premium = 100});
    fx.line({.id = 4, .product = QStringLiteral("TT1"), .sum = 1000000});
    fx.line({.insured = 2, .product = QStringLiteral("TT1"), .sum = 1000000});
    fx.build();
    EXPECT_FALSE(run(fx));
    EXPECT_EQ(fx.lineAmount(QStringLiteral("Hoken_Hokenryo"), 1, 1), yen(24000));
    EXPECT_EQ(fx.lineAmount(QStringLiteral("Hoken_Hokenryo"), 1, 2), yen(777));
    // The mark column of a failed line is left unwritten, which tells it from a priced line
    // without a mark.
    EXPECT_FALSE(fx.lineValue(QStringLiteral("Hoken_KogakuwaribikiFlag"), 1, 2).isValid());
    EXPECT_EQ(fx.lineAmount(QStringLiteral("Hoken_Hokenryo"), 1, 4), yen(2500));
    // The total adds up the premiums standing in the rows, 27,377 yen, of which 877 come from the
    // two unpriced lines.
    EXPECT_EQ(fx.insuredAmount(QStringLiteral("Hokenryo_Gokei"), 1), yen(24000 + 777 + 100 + 2500));
    EXPECT_EQ(fx.verdict(QStringLiteral("NgFlag"), 1).toString(), QStringLiteral("0"));
    EXPECT_EQ(fx.verdict(QStringLiteral("NgText"), 1).toString(), PriceFailed);
    // The next insured is priced and keeps its accepted verdict.
    EXPECT_EQ(fx.insuredAmount(QStringLiteral("Hokenryo_Gokei"), 2), yen(2500));
    EXPECT_EQ(fx.verdict(QStringLiteral("NgFlag"), 2).toString(), Accepted);
}

// --- product rules of the run ---

TEST(CLS_CALCP_run, ridersAreBandedWithTheMainSumOfTheirOwnInsured)
{
    CalcFixture fx;
    addTT1(fx);
    fx.product(QStringLiteral("RD1"), {.shuGassan = true});
    fx.band({.product = QStringLiteral("RD1"), .max = 9999999});
    fx.band({.product = QStringLiteral("RD1"), .kataP = QStringLiteral("A2"), .min = 10000000});
    fx.rate({.product = QStringLiteral("RD1"), .value = 10.0});
    fx.rate({.product = QStringLiteral("RD1"), .kataP = QStringLiteral("A2"), .value = 8.0});
    fx.insured({.id = 1});
    fx.insured({.id = 2});
    // Insured 1 is banded at 9,000,000 + 2,000,000 = 11,000,000 and pays A2's rate on the rider
    // sum, 2,000,000 x 8 / 10,000 = 1,600. Insured 2 reaches 3,000,000 and pays 2,000 at rate 10.
    // A main sum kept from the first insured, or added up over both, would lift insured 2 into A2
    // as well.
    fx.line({.insured = 1, .product = QStringLiteral("TT1"), .sum = 9000000});
    fx.line({.insured = 1, .id = 2, .product = QStringLiteral("RD1"), .sum = 2000000});
    fx.line({.insured = 2, .product = QStringLiteral("TT1"), .sum = 1000000});
    fx.line({.insured = 2, .id = 2, .product = QStringLiteral("RD1"), .sum = 2000000});
    fx.build();
    ASSERT_TRUE(run(fx));
    EXPECT_EQ(fx.lineAmount(QStringLiteral("Hoken_Hokenryo"), 1, 2), yen(1600));
    EXPECT_EQ(fx.lineValue(QStringLiteral("Hoken_KogakuwaribikiFlag"), 1, 2).toString(), QStringLiteral("高"));
    EXPECT_EQ(fx.lineAmount(QStringLiteral("Hoken_Hokenryo"), 2, 2), yen(2000));
    EXPECT_EQ(fx.lineValue(QStringLiteral("Hoken_KogakuwaribikiFlag"), 2, 2).toString(), Accepted);
}

TEST(CLS_CALCP_run, preferredRiskLineCarriesItsMark)
{
    CalcFixture fx;
    fx.product(QStringLiteral("TT1"));
    fx.band({.product = QStringLiteral("TT1")});
    fx.band({.product = QStringLiteral("TT1"), .ryoritsu = QStringLiteral("1")});
    // The product has no standard rate, so a lookup that ignored the class of the insured would
    // find nothing and fail the run. 1,000,000 x 18 / 10,000 = 1,800.
    fx.rate({.product = QStringLiteral("TT1"), .value = 18.0, .ryoritsu = QStringLiteral("1")});
    fx.insured({.yuryotai = QStringLiteral("1")});
    fx.line({.product = QStringLiteral("TT1"), .sum = 1000000});
    fx.build();
    ASSERT_TRUE(run(fx));
    EXPECT_EQ(fx.lineAmount(QStringLiteral("Hoken_Hokenryo")), yen(1800));
    EXPECT_EQ(fx.lineValue(QStringLiteral("Hoken_YuryotaiFlag")).toString(), QStringLiteral("優"));
}

struct Wq2Case
{
    const char *name;
    int haraikomikikan;
    qint64 premium;
};

class Wq2Kata : public ::testing::TestWithParam<Wq2Case>
{
};

// The line is entered with kata Z, which has neither band nor rate, so a price proves that the run
// replaced it. Payment term 20 leads to A and 1,000 yen, 99 to B and 2,000 yen. The rate rows
// differ in payment term too, so the wrong kata would find no rate.
TEST_P(Wq2Kata, isChosenByThePaymentTerm)
{
    CalcFixture fx;
    fx.product(QStringLiteral("WQ2"));
    for (const QString &kata : {QStringLiteral("A"), QStringLiteral("B")})
        fx.band({.product = QStringLiteral("WQ2"), .kata = kata, .kataP = kata});
    fx.rate({.product = QStringLiteral("WQ2"),
             .kataP = QStringLiteral("A"),
             .hokenkikan = 99,
             .haraikomikikan = 20,
             .value = 10.0});
    fx.rate({.product = QStringLiteral("WQ2"),
             .kataP = QStringLiteral("B"),
             .hokenkikan = 99,
             .haraikomikikan = 99,
             .value = 20.0});
    fx.insured({});
    const Wq2Case &c = GetParam();
    fx.line({.product = QStringLiteral("WQ2"),
             .kata = QStringLiteral("Z"),
             .hokenkikan = 99,
             .haraikomikikan = c.haraikomikikan,
             .sum = 1000000});
    fx.build();
    ASSERT_TRUE(run(fx));
    EXPECT_EQ(fx.lineAmount(QStringLiteral("Hoken_Hokenryo")), yen(c.premium));
}

INSTANTIATE_TEST_SUITE_P(CLS_CALCP_run, Wq2Kata,
                         ::testing::Values(Wq2Case{"kata_a_for_limited_payment", 20, 1000},
                                           Wq2Case{"kata_b_for_whole_life_payment", 99, 2000}),
                         [](const auto &tc) { return std::string(tc.param.name); });

struct RenewalCase
{
    const char *name;
    const char *product;
    int age;
    int renewalTerm;
};

class RenewalPremium : public ::testing::TestWithParam<RenewalCase>
{
};

// The second premium is quoted at the age plus 10, with the renewal term as both insurance and
// payment term. The rate of 90 exists for just that age and term, so a quote at another one could
// not give 9,000.
TEST_P(RenewalPremium, isQuotedAtTheRenewalAgeForTheRenewalTerm)
{
    CalcFixture fx;
    const RenewalCase &c = GetParam();
    const QString code = QString::fromLatin1(c.product);
    fx.product(code);
    fx.band({.product = code});
    fx.rate({.product = code, .age = c.age, .value = 40.0});
    fx.rate({.product = code,
             .hokenkikan = c.renewalTerm,
             .haraikomikikan = c.renewalTerm,
             .age = c.age + 10,
             .value = 90.0});
    fx.insured({.age = c.age});
    fx.line({.product = code, .sum = 1000000});
    fx.build();
    ASSERT_TRUE(run(fx));
    EXPECT_EQ(fx.lineAmount(QStringLiteral("Hoken_Hokenryo")), yen(4000));
    EXPECT_EQ(fx.lineAmount(QStringLiteral("Hoken_KoshingoHokenryo")), yen(9000));
}

// The terms of the products other than IC1 fit the smaller of 10 and 80 less the age: 71 gives 9,
// 80 gives 0, 40 gives 10. IC1 takes 5 at both ages.
INSTANTIATE_TEST_SUITE_P(CLS_CALCP_run, RenewalPremium,
                         ::testing::Values(RenewalCase{"age_70_renews_for_10_years", "H32", 70, 10},
                                           RenewalCase{"age_71_renews_for_9_years", "H42", 71, 9},
                                           RenewalCase{"age_80_renews_for_0_years", "CS3", 80, 0},
                                           RenewalCase{"young_insured_renews_for_10_years", "H82", 40, 10},
                                           RenewalCase{"ic1_renews_for_5_years", "IC1", 70, 5},
                                           RenewalCase{"ic1_at_any_age", "IC1", 40, 5}),
                         [](const auto &tc) { return std::string(tc.param.name); });

TEST(CLS_CALCP_run, failedRenewalPremiumWritesNothingAndDoesNotFailTheRun)
{
    CalcFixture fx;
    fx.product(QStringLiteral("H50"));
    fx.band({.product = QStringLiteral("H50")});
    // The rate covers the current age but not the renewal age, so the second quote finds nothing.
    // Unlike a failed line premium this changes neither the result of the run nor the verdict.
    fx.rate({.product = QStringLiteral("H50"), .value = 40.0});
    fx.insured({});
    fx.line({.product = QStringLiteral("H50"), .sum = 1000000});
    fx.build();
    ASSERT_TRUE(run(fx));
    EXPECT_EQ(fx.lineAmount(QStringLiteral("Hoken_Hokenryo")), yen(4000));
    EXPECT_FALSE(fx.lineValue(QStringLiteral("Hoken_KoshingoHokenryo")).isValid());
    EXPECT_EQ(fx.verdict(QStringLiteral("NgFlag")).toString(), Accepted);
}

TEST(CLS_CALCP_run, amountsKeepTheirDecimals)
{
    CalcFixture fx;
    fx.product(QStringLiteral("WV2"));
    fx.band({.product = QStringLiteral("WV2")});
    // The rate stands in the waiver table alone, which is read because cbKei says Ｐ免. 1,000,000 x
    // 26.2513 / 10,000 = 2,625.13 is rounded to 2,625 and divided by 1,000. Another rounding to
    // yen while writing the line or the totals would turn 2.625 into 3.
    fx.rate({.product = QStringLiteral("WV2"), .value = 26.2513, .table = QStringLiteral("CMSTM0065")});
    fx.insured({});
    fx.line({.product = QStringLiteral("WV2"), .sum = 1000000});
    fx.build();
    fx.screen.setText(plenora::HosyouControl::cbKei, 0, QStringLiteral("Ｐ免"));
    ASSERT_TRUE(run(fx));
    EXPECT_EQ(fx.lineAmount(QStringLiteral("Hoken_Hokenryo")), yen("2.625"));
    EXPECT_EQ(fx.insuredAmount(QStringLiteral("Hokenryo_Shokai")), yen("2.625"));
}

} // namespace
