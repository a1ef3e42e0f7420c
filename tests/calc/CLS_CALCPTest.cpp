/*
 * Checks the pricing of a single line, ZOVFunc_GetPremium, together with the discount bands of
 * increasing-term products and the calculation flags of a product. A test fills a CalcFixture with
 * bands and rates, builds it and passes a Call through price(), which hands the outputs back as a
 * Result. A size band names the kata whose rate applies, so a wrong band shows up as a wrong
 * premium. Some products also depend on state outside the call, the text of cbKei or the lines
 * stored under the screen's tool id, and their tests set it before pricing.
 */
#include "calc/CLS_CALCP.h"

#include "tests/calc/CalcFixture.h"

#include "shell/CLS_SYSTEM.h"

#include "platform/db/Database.h"
#include "tests/support/CaseName.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>

#include <gtest/gtest.h>

#include <optional>

using platform::text::Money;
using plenora::CLS_CALCP;
using plenora::HosyouControl;
using plenora::testing::CalcFixture;

namespace {

using plenora::testing::PrintTo;

const QString Yearly = QStringLiteral("年払（口座振替）");
const QString Monthly = QStringLiteral("月払（口座振替）");

Money yen(qint64 amount) { return Money::fromInteger(amount); }

// One call of the line pricing with the defaults of the fixtures below.
struct Call
{
    // "S" asks for the premium of a sum, "P" for the sum that a premium buys. Tests set these
    // fields with designated initialisers, which must follow the order of declaration, so moving a
    // field breaks its callers.
    QString psKubun = QStringLiteral("S");
    // The label has to be complete: a bare 月払 fails the pricing.
    QString haraikata = QStringLiteral("年払（口座振替）");
    qint16 age = 30;
    QString sex = QStringLiteral("1");
    QString product = QStringLiteral("TT1");
    QString kata = QStringLiteral("A");
    QString ryoritsu = QStringLiteral("0");
    qint16 hokenkikan = 10;
    qint16 haraikomikikan = 10;
    qint64 sum = 0;
    qint64 premium = 0;
    // Sum of the main cover, counted into the band of a rider whose product has the shuGassan flag
    // and ignored without it.
    qint64 mainSum = 0;
};

struct Result
{
    bool ok = false;
    Money sum;
    Money premium;
    QString kogaku;
    QString yuryo;
    // Goes in as the term of the call and may come back changed, as it does for CI1.
    qint16 haraikomikikan = 0;
};

Result price(const CalcFixture &fx, const Call &c)
{
    Result r;
    // Outputs start as garbage so that a failure visibly zeroes them.
    r.sum = yen(-1);
    r.premium = yen(-1);
    r.haraikomikikan = c.haraikomikikan;
    // The calculation date is fixed for the lines priced here, so band and rate rows of the
    // fixture have to be valid on that day.
    r.ok = CLS_CALCP(fx.screen).ZOVFunc_GetPremium(
        c.psKubun, QStringLiteral("2026/04/01"), c.haraikata, c.age, c.sex, c.product, c.kata, c.ryoritsu, c.hokenkikan,
        r.haraikomikikan, yen(c.sum), yen(c.premium), r.sum, r.premium, r.kogaku, r.yuryo, yen(c.mainSum));
    return r;
}

// TT1: sums up to 9,999,999 yen at kata A's rate 25, from 10,000,000 at the
// high-amount kata A2's rate 24 (per 10,000 yen of sum, yearly, man of 30).
void addTwoBandProduct(CalcFixture &fx, const QString &code = QStringLiteral("TT1"))
{
    fx.product(code);
    // Both bounds belong to their band and the two bands meet at whole yen, so no whole-yen sum
    // falls between them.
    fx.band({.product = code, .kataP = QStringLiteral("A"), .min = 0, .max = 9999999});
    fx.band({.product = code, .kataP = QStringLiteral("A2"), .min = 10000000});
    fx.rate({.product = code, .kataP = QStringLiteral("A"), .value = 25.0});
    fx.rate({.product = code, .kataP = QStringLiteral("A2"), .value = 24.0});
}

// --- size bands ---

struct BandCase
{
    const char *name;
    qint64 sum;
    qint64 premium;
    const char *mark;
};

class BandBoundary : public ::testing::TestWithParam<BandCase>
{
};

// The rate is looked up under the band's kataP. The mark 高 appears where that differs from the
// kata of the line, here A2 against A, so it confirms the chosen band independently of the
// premium.
TEST_P(BandBoundary, pricesTheSumInTheBandThatHoldsIt)
{
    CalcFixture fx;
    addTwoBandProduct(fx);
    fx.build();
    const BandCase &c = GetParam();
    const Result r = price(fx, {.sum = c.sum});
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.premium, yen(c.premium));
    EXPECT_EQ(r.sum, yen(c.sum));
    EXPECT_EQ(r.kogaku, QString::fromUtf8(c.mark));
    EXPECT_EQ(r.yuryo, QString());
}

INSTANTIATE_TEST_SUITE_P(CLS_CALCP, BandBoundary,
                         ::testing::Values(BandCase{"inside_first_band", 5000000, 12500, ""},
                                           // 25 / 10,000 x 9,999,999 = 24,999.9975, rounded to yen
                                           BandCase{"upper_bound_of_first_band", 9999999, 25000, ""},
                                           BandCase{"lower_bound_of_next_band", 10000000, 24000, "高"},
                                           BandCase{"inside_next_band", 20000000, 48000, "高"}),
                         [](const auto &tc) { return std::string(tc.param.name); });

TEST(CLS_CALCP, sumFromPremiumIsTheInverseOfPremiumFromSum)
{
    CalcFixture fx;
    fx.product(QStringLiteral("TT1"));
    fx.band({.product = QStringLiteral("TT1")});
    fx.rate({.product = QStringLiteral("TT1"), .value = 25.0});
    fx.build();
    // Rate 25 per 10,000 yen: 1,000 yen of premium buy 1000 / 0.0025 = 400,000 yen.
    const Result s = price(fx, {.sum = 10000000});
    ASSERT_TRUE(s.ok);
    EXPECT_EQ(s.premium, yen(25000));
    // The premium just found goes back in: 25,000 / 0.0025 = 10,000,000. The way back is exact
    // here; at a rate such as 24 the rounding in the sum search makes it end slightly off.
    const Result p = price(fx, {.psKubun = QStringLiteral("P"), .premium = 25000});
    ASSERT_TRUE(p.ok);
    EXPECT_EQ(p.sum, yen(10000000));
    EXPECT_EQ(p.premium, yen(25000));
}

struct SumSearchCase
{
    const char *name;
    qint64 premium;
    qint64 sum;
    const char *mark;
};

class SumSearch : public ::testing::TestWithParam<SumSearchCase>
{
};

// A band is tried with its own rate and holds only if the sum it yields reaches its minimum. The
// yen bought per 1,000 yen of premium are rounded to hundreds first, so 24,000 yen buy 24,000 x
// 416.7 = 10,000,800 rather than the exact 10,000,000.
TEST_P(SumSearch, settlesInTheLargestBandWhoseMinimumTheSumReaches)
{
    CalcFixture fx;
    addTwoBandProduct(fx);
    fx.build();
    const SumSearchCase &c = GetParam();
    const Result r = price(fx, {.psKubun = QStringLiteral("P"), .premium = c.premium});
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.sum, yen(c.sum));
    EXPECT_EQ(r.kogaku, QString::fromUtf8(c.mark));
}

INSTANTIATE_TEST_SUITE_P(CLS_CALCP, SumSearch,
                         ::testing::Values(
                             // A2: 1000 / 0.0024 = 416,666.7 → 416,700 yen per 1,000 yen of premium.
                             SumSearchCase{"high_amount_band", 24000, 10000800, "高"},
                             // 12,500 x 416.7 = 5,208,750 is below 10,000,000: kata A's 400 per yen.
                             SumSearchCase{"falls_back_to_first_band", 12500, 5000000, ""}),
                         [](const auto &tc) { return std::string(tc.param.name); });

TEST(CLS_CALCP, sumFromPremiumBelowEveryBandIsZeroAndSucceeds)
{
    CalcFixture fx;
    fx.product(QStringLiteral("TT1"));
    fx.band({.product = QStringLiteral("TT1"), .min = 1000000});
    fx.rate({.product = QStringLiteral("TT1"), .value = 25.0});
    fx.build();
    // 100 yen buy 40,000 yen, below the only band's 1,000,000.
    const Result r = price(fx, {.psKubun = QStringLiteral("P"), .sum = 1000000, .premium = 100});
    // A true result does not mean that a sum was found, so a caller has to look for the zero as
    // well. The sum passed in plays no part in this direction.
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.sum, Money());
    EXPECT_EQ(r.premium, yen(100));
}

TEST(CLS_CALCP, otherDirectionWritesNoOutputAndSucceeds)
{
    CalcFixture fx;
    addTwoBandProduct(fx);
    fx.build();
    // A blank direction, neither "S" nor "P", counts as success without writing anything, so the
    // caller's old values stand.
    const Result r = price(fx, {.psKubun = QStringLiteral(" "), .sum = 5000000});
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.sum, yen(-1));
    EXPECT_EQ(r.premium, yen(-1));
}

// --- rate columns ---

struct ColumnCase
{
    const char *name;
    const char *label;
    const char *sex;
    qint64 premium; // the column's rate x 1,000 for a sum of 10,000,000
};

class RateColumn : public ::testing::TestWithParam<ColumnCase>
{
};

TEST_P(RateColumn, readsTheColumnOfTheLabelAndSex)
{
    CalcFixture fx;
    fx.product(QStringLiteral("TT1"));
    fx.band({.product = QStringLiteral("TT1")});
    // Every column holds its own rate: men 1 to 7, women 11 to 17.
    const char *modes[] = {"TsukiBaraiPritsu", "DantaiATsukiBaraiPritsu", "DantaiBTsukiBaraiPritsu",
                           "NenBaraiPritsu",   "HantoshiBaraiPritsu",     "DantaiHantoshiBaraiPritsu",
                           "IchijiBaraiPritsu"};
    QVariantMap cells;
    // With distinct rates a premium names its column: 14,000 can come from F_NenBaraiPritsu alone,
    // where i = 3 gives 3 + 11 = 14.
    for (int i = 0; i < 7; ++i) {
        cells.insert(QStringLiteral("M_") + QLatin1String(modes[i]), double(i + 1));
        cells.insert(QStringLiteral("F_") + QLatin1String(modes[i]), double(i + 11));
    }
    fx.rateCells(QStringLiteral("TT1"), cells);
    fx.build();
    const ColumnCase &c = GetParam();
    const Result r =
        price(fx, {.haraikata = QString::fromUtf8(c.label), .sex = QString::fromUtf8(c.sex), .sum = 10000000});
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.premium, yen(c.premium));
}

// Labels and columns do not map one to one. Monthly 集団扱 shares the column of 団体Ａ扱, monthly 口座振替
// that of 団体Ｂ扱, and the yearly labels share a single one. Half-yearly, 団体Ａ扱 and 集団扱 have a column
// of their own while 団体Ｂ扱 uses the plain one. A sex code of 0 or empty reads the women's column
// like 2, without an error.
INSTANTIATE_TEST_SUITE_P(CLS_CALCP, RateColumn,
                         ::testing::Values(ColumnCase{"monthly_transfer", "月払（口座振替）", "1", 3000},
                                           ColumnCase{"monthly_group_a", "月払（団体Ａ扱）", "1", 2000},
                                           ColumnCase{"monthly_group_b", "月払（団体Ｂ扱）", "1", 3000},
                                           ColumnCase{"monthly_collective", "月払（集団扱）", "1", 2000},
                                           ColumnCase{"yearly_transfer", "年払（口座振替）", "1", 4000},
                                           ColumnCase{"yearly_group_a", "年払（団体Ａ扱）", "1", 4000},
                                           ColumnCase{"yearly_group_b", "年払（団体Ｂ扱）", "1", 4000},
                                           ColumnCase{"yearly_collective", "年払（集団扱）", "1", 4000},
                                           ColumnCase{"yearly_remittance", "年払（振込）", "1", 4000},
                                           ColumnCase{"yearly_advance", "年払（前納）", "1", 4000},
                                           ColumnCase{"half_yearly_transfer", "半年払（口座振替）", "1", 5000},
                                           ColumnCase{"half_yearly_group_a", "半年払（団体Ａ扱）", "1", 6000},
                                           ColumnCase{"half_yearly_group_b", "半年払（団体Ｂ扱）", "1", 5000},
                                           ColumnCase{"half_yearly_collective", "半年払（集団扱）", "1", 6000},
                                           ColumnCase{"half_yearly_remittance", "半年払（振込）", "1", 5000},
                                           ColumnCase{"single", "一時払", "1", 7000},
                                           ColumnCase{"ordinary_monthly", "普通月払", "1", 1000},
                                           ColumnCase{"woman", "年払（口座振替）", "2", 14000},
                                           ColumnCase{"sex_code_0", "年払（口座振替）", "0", 14000},
                                           ColumnCase{"sex_code_empty", "年払（口座振替）", "", 14000},
                                           ColumnCase{"woman_monthly_group_a", "月払（団体Ａ扱）", "2", 12000}),
                         [](const auto &tc) { return std::string(tc.param.name); });

// --- failures ---

struct FailureCase
{
    const char *name;
    Call call;
};

class PricingFailure : public ::testing::TestWithParam<FailureCase>
{
};

// A failure zeroes the output that was asked for, so an old amount cannot pass for a result, and
// leaves the other one alone. The -1 that price() puts in both beforehand tells zeroed from
// untouched.
TEST_P(PricingFailure, failsWithTheAskedOutputZero)
{
    CalcFixture fx;
    fx.product(QStringLiteral("TT1"));
    fx.band({.product = QStringLiteral("TT1"), .max = 99999999});
    fx.rate({.product = QStringLiteral("TT1"), .value = 25.0});
    fx.rate({.product = QStringLiteral("TT1"), .age = 31}); // a NULL cell
    fx.build();
    const Call &c = GetParam().call;
    const Result r = price(fx, c);
    EXPECT_FALSE(r.ok);
    if (c.psKubun == QStringLiteral("S")) {
        EXPECT_EQ(r.premium, Money());
        EXPECT_EQ(r.sum, yen(-1));
    } else {
        EXPECT_EQ(r.sum, Money());
        EXPECT_EQ(r.premium, yen(-1));
    }
}

// 100,000,000 is one yen above the band's maximum. Age 32 has no rate row, age 31 has a row
// without a value, and a term of 15 years has no row; they end alike. The code ../TT1 fails like
// the unknown ZZ9, although TT1 itself has a database.
INSTANTIATE_TEST_SUITE_P(
    CLS_CALCP, PricingFailure,
    ::testing::Values(FailureCase{"sum_above_every_band", {.sum = 100000000}},
                      FailureCase{"no_rate_row_for_the_age", {.age = 32, .sum = 1000000}},
                      FailureCase{"rate_cell_without_value", {.age = 31, .sum = 1000000}},
                      FailureCase{"no_rate_row_for_the_term", {.hokenkikan = 15, .sum = 1000000}},
                      FailureCase{"unknown_payment_label", {.haraikata = QStringLiteral("月払"), .sum = 1000000}},
                      FailureCase{"no_rate_database", {.product = QStringLiteral("ZZ9"), .sum = 1000000}},
                      FailureCase{"product_code_with_a_path", {.product = QStringLiteral("../TT1"), .sum = 1000000}},
                      FailureCase{"sum_from_premium_without_rate",
                                  {.psKubun = QStringLiteral("P"), .age = 32, .premium = 1000}}),
    [](const auto &tc) { return std::string(tc.param.name); });

// --- product rules ---

struct WaiverCase
{
    const char *name;
    const char *product;
    // Text for row 0 of cbKei; Ｐ免 switches the waiver on whether it stands alone, at the start or
    // further in.
    const char *mainKata;
    qint64 sum;
    Money premium;
};

class PremiumWaiver : public ::testing::TestWithParam<WaiverCase>
{
};

// With the waiver on, the rate comes from CMSTM0065 instead of the ordinary table. H72 then
// divides it by 100, 315,000 / 100 = 3,150, and takes that as the premium whatever the sum, so
// 50,000,000 yen cost the same as 1,000,000.
TEST_P(PremiumWaiver, readsTheWaiverRatesWhenTheMainKataSaysSo)
{
    CalcFixture fx;
    for (const QString &code : {QStringLiteral("H72"), QStringLiteral("WV2")})
        fx.band({.product = code});
    fx.product(QStringLiteral("H72"));
    fx.product(QStringLiteral("WV2"));
    // H72 holds its premium in yen, with waiver a hundred times it; WV2's
    // waiver table holds a thousand times the premium.
    fx.rate({.product = QStringLiteral("H72"), .value = 3000.0});
    fx.rate({.product = QStringLiteral("H72"), .value = 315000.0, .table = QStringLiteral("CMSTM0065")});
    fx.rate({.product = QStringLiteral("WV2"), .value = 25.0});
    fx.rate({.product = QStringLiteral("WV2"), .value = 26.2513, .table = QStringLiteral("CMSTM0065")});
    fx.build();
    const WaiverCase &c = GetParam();
    fx.screen.setText(HosyouControl::cbKei, 0, QString::fromUtf8(c.mainKata));
    const Result r = price(fx, {.product = QString::fromUtf8(c.product), .sum = c.sum});
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.premium, c.premium);
}

INSTANTIATE_TEST_SUITE_P(
    CLS_CALCP, PremiumWaiver,
    ::testing::Values(WaiverCase{"h72_without_waiver", "H72", "Ⅰ型", 1000000, Money::fromInteger(3000)},
                      WaiverCase{"h72_with_waiver", "H72", "Ⅰ型（Ｐ免）", 1000000, Money::fromInteger(3150)},
                      WaiverCase{"h72_ignores_the_sum", "H72", "Ｐ免", 50000000, Money::fromInteger(3150)},
                      WaiverCase{"wv2_without_waiver", "WV2", "Ⅰ型", 1000000, Money::fromInteger(2500)},
                      // 26.2513 / 10,000 x 1,000,000 = 2,625.13 → 2,625, a thousandth of it
                      WaiverCase{"wv2_with_waiver", "WV2", "Ｐ免あり", 1000000, Money::fromString("2.625")}),
    [](const auto &tc) { return std::string(tc.param.name); });

TEST(CLS_CALCP, waiverKataOfTheMainLineDoesNotChangeOtherProducts)
{
    CalcFixture fx;
    addTwoBandProduct(fx);
    fx.build();
    // TT1 has no row in the waiver table, so reading that table would fail the line. The ordinary
    // 1,000,000 x 25 / 10,000 = 2,500 shows that the text is ignored for this product.
    fx.screen.setText(HosyouControl::cbKei, 0, QStringLiteral("Ｐ免"));
    const Result r = price(fx, {.sum = 1000000});
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.premium, yen(2500));
}

TEST(CLS_CALCP, cancerIncomeCoverIsRatedWithoutPaymentYears)
{
    CalcFixture fx;
    fx.product(QStringLiteral("CI1"));
    fx.band({.product = QStringLiteral("CI1")});
    // The rate is stored under payment term 0 while the call passes 10, so it is found only once
    // the term has been set to 0. The reference parameter carries that change back to the caller,
    // who must not expect the term to be kept.
    fx.rate({.product = QStringLiteral("CI1"), .haraikomikikan = 0, .value = 30.0});
    fx.build();
    const Result r = price(fx, {.product = QStringLiteral("CI1"), .sum = 1000000});
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.premium, yen(3000));
    EXPECT_EQ(r.haraikomikikan, 0);
}

TEST(CLS_CALCP, ageZeroProductIsRatedAtAge0)
{
    CalcFixture fx;
    fx.product(QStringLiteral("AZ1"), {.ageZero = true});
    fx.product(QStringLiteral("AG1"));
    // Both products hold the same single rate, for age 0. At 45 the one with the ageZero flag
    // reads it, 1,000,000 x 10 / 10,000 = 1,000, while the other finds no row and fails.
    for (const QString &code : {QStringLiteral("AZ1"), QStringLiteral("AG1")}) {
        fx.band({.product = code});
        fx.rate({.product = code, .age = 0, .value = 10.0});
    }
    fx.build();
    const Result zero = price(fx, {.age = 45, .product = QStringLiteral("AZ1"), .sum = 1000000});
    ASSERT_TRUE(zero.ok);
    EXPECT_EQ(zero.premium, yen(1000));
    EXPECT_FALSE(price(fx, {.age = 45, .product = QStringLiteral("AG1"), .sum = 1000000}).ok);
}

struct GassanCase
{
    const char *name;
    bool shuGassan;
    qint64 premium;
    const char *mark;
};

class MainPlusRider : public ::testing::TestWithParam<GassanCase>
{
};

TEST_P(MainPlusRider, bandsOnMainPlusRiderButPricesTheRiderSum)
{
    CalcFixture fx;
    const GassanCase &c = GetParam();
    fx.product(QStringLiteral("RD1"), {.shuGassan = c.shuGassan});
    fx.band({.product = QStringLiteral("RD1"), .max = 9999999});
    fx.band({.product = QStringLiteral("RD1"), .kataP = QStringLiteral("A2"), .min = 10000000});
    fx.rate({.product = QStringLiteral("RD1"), .value = 10.0});
    fx.rate({.product = QStringLiteral("RD1"), .kataP = QStringLiteral("A2"), .value = 8.0});
    fx.build();
    // Main 9,000,000 + rider 2,000,000 reach the high-amount band.
    const Result r = price(fx, {.product = QStringLiteral("RD1"), .sum = 2000000, .mainSum = 9000000});
    ASSERT_TRUE(r.ok);
    // The combined 11,000,000 serves the choice of band alone. The premium follows from the rider
    // sum, 2,000,000 x 8 / 10,000 = 1,600, or 2,000 at rate 10 without the flag, and the returned
    // sum is the rider's too.
    EXPECT_EQ(r.premium, yen(c.premium));
    EXPECT_EQ(r.sum, yen(2000000));
    EXPECT_EQ(r.kogaku, QString::fromUtf8(c.mark));
}

INSTANTIATE_TEST_SUITE_P(CLS_CALCP, MainPlusRider,
                         ::testing::Values(GassanCase{"with_kogawari_shu_gassan", true, 1600, "高"},
                                           GassanCase{"without", false, 2000, ""}),
                         [](const auto &tc) { return std::string(tc.param.name); });

class SharedKataBands : public ::testing::TestWithParam<const char *>
{
};

TEST_P(SharedKataBands, keepTheirOwnKataButCarryTheHighAmountMark)
{
    CalcFixture fx;
    const QString code = QString::fromUtf8(GetParam());
    fx.product(code);
    // Only kata A has bands; kata B lines are banded there.
    fx.band({.product = code, .kata = QStringLiteral("A"), .kataP = QStringLiteral("A")});
    fx.rate({.product = code, .kataP = QStringLiteral("A"), .value = 20.0});
    fx.rate({.product = code, .kataP = QStringLiteral("B"), .value = 30.0});
    fx.build();
    // Kata B takes its size band from A but keeps its own rate: 5,000,000 x 30 / 10,000 = 15,000,
    // not A's 10,000. The band's kataP, A, differs from the line's B, and that brings the mark
    // although the product has no high-amount band.
    const Result b = price(fx, {.product = code, .kata = QStringLiteral("B"), .sum = 5000000});
    ASSERT_TRUE(b.ok);
    EXPECT_EQ(b.premium, yen(15000));
    EXPECT_EQ(b.kogaku, QStringLiteral("高"));
    const Result a = price(fx, {.product = code, .kata = QStringLiteral("A"), .sum = 5000000});
    ASSERT_TRUE(a.ok);
    EXPECT_EQ(a.premium, yen(10000));
    EXPECT_EQ(a.kogaku, QString());
}

INSTANTIATE_TEST_SUITE_P(CLS_CALCP, SharedKataBands, ::testing::Values("WO1", "WU1"),
                         [](const ::testing::TestParamInfo<const char *> &p) { return std::string(p.param); });

TEST(CLS_CALCP, otherProductsAreBandedOnlyWithinTheirKata)
{
    CalcFixture fx;
    fx.product(QStringLiteral("TT1"));
    fx.band({.product = QStringLiteral("TT1"), .kata = QStringLiteral("A")});
    // The rate for kata B exists, so the failure comes from the missing band: TT1 does not borrow
    // the bands of kata A as WO1 and WU1 do.
    fx.rate({.product = QStringLiteral("TT1"), .kataP = QStringLiteral("B"), .value = 30.0});
    fx.build();
    EXPECT_FALSE(price(fx, {.kata = QStringLiteral("B"), .sum = 5000000}).ok);
}

struct PreferredCase
{
    const char *name;
    const char *productRyoritsuBand; // "" when the product has standard bands only
    const char *insuredClass;
    qint64 premium;
    const char *mark;
};

class PreferredRisk : public ::testing::TestWithParam<PreferredCase>
{
};

// What decides is a band for the class, not a rate. The rate of 18 exists in all three cases, yet
// without that band an insured of class 1 pays the standard 1,000,000 x 20 / 10,000 = 2,000 and
// gets no 優.
TEST_P(PreferredRisk, pricesAtTheClassRateOnlyWhereTheProductHasOne)
{
    CalcFixture fx;
    const PreferredCase &c = GetParam();
    fx.product(QStringLiteral("TT1"));
    fx.band({.product = QStringLiteral("TT1")});
    if (*c.productRyoritsuBand)
        fx.band({.product = QStringLiteral("TT1"), .ryoritsu = QString::fromUtf8(c.productRyoritsuBand)});
    fx.rate({.product = QStringLiteral("TT1"), .value = 20.0});
    fx.rate({.product = QStringLiteral("TT1"), .value = 18.0, .ryoritsu = QStringLiteral("1")});
    fx.build();
    const Result r = price(fx, {.ryoritsu = QString::fromUtf8(c.insuredClass), .sum = 1000000});
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.premium, yen(c.premium));
    EXPECT_EQ(r.yuryo, QString::fromUtf8(c.mark));
}

INSTANTIATE_TEST_SUITE_P(CLS_CALCP, PreferredRisk,
                         ::testing::Values(PreferredCase{"preferred_class", "1", "1", 1800, "優"},
                                           PreferredCase{"standard_class", "1", "0", 2000, ""},
                                           PreferredCase{"product_without_preferred_rates", "", "1", 2000, ""}),
                         [](const auto &tc) { return std::string(tc.param.name); });

TEST(CLS_CALCP, incomeAnnuityIsBandedOnItsPresentValue)
{
    CalcFixture fx;
    addTwoBandProduct(fx, QStringLiteral("NK1"));
    // 1,000,000 a year is worth 12 times that at the start: the high-amount band.
    fx.kashu(QStringLiteral("NK1"), QStringLiteral("A"), 10, 10, 0, 12.0);
    fx.build();
    // The band is chosen for 1,000,000 x 12 = 12,000,000, which leads to A2, but the premium is
    // figured on the yearly amount: 1,000,000 x 24 / 10,000 = 2,400.
    const Result r = price(fx, {.product = QStringLiteral("NK1"), .sum = 1000000});
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.premium, yen(2400));
    EXPECT_EQ(r.kogaku, QStringLiteral("高"));
}

TEST(CLS_CALCP, decreasingTermIsBandedOnLifeCoverPlusItsAverageAmount)
{
    CalcFixture fx;
    addTwoBandProduct(fx, QStringLiteral("DR2"));
    // The lines of the design on screen, whatever tool id is being priced:
    // LT4 3,500,000 and DR2 1,000,000 a year for 10 years, which pays
    // (10+9+8+7+6) + 5 x 5 = 65 amounts, 6,500,000 a year on average.
    fx.line({.product = QStringLiteral("LT4"), .sum = 3500000});
    fx.line({.id = 2, .product = QStringLiteral("DR2"), .hokenkikan = 10, .sum = 1000000});
    fx.build();
    // The band sum is gathered from the lines stored under the screen's tool id, so the id has to
    // be set before pricing. The term of the decreasing cover comes from there as well, although
    // the call carries one of its own.
    fx.screen.setToolId(QStringLiteral("MKT1101"));
    const Result r = price(fx, {.product = QStringLiteral("DR2"), .sum = 1000000});
    ASSERT_TRUE(r.ok);
    // 3,500,000 + 6,500,000 = 10,000,000 lands exactly on A2's minimum; one yen less would give
    // 2,500 and no mark.
    EXPECT_EQ(r.premium, yen(2400));
    EXPECT_EQ(r.kogaku, QStringLiteral("高"));

    // Under a tool id without a DR2 line the band has no term: a fault.
    fx.screen.setToolId(QStringLiteral("MKT1102"));
    EXPECT_FALSE(price(fx, {.product = QStringLiteral("DR2"), .sum = 1000000}).ok);
}

TEST(CLS_CALCP, decreasingTermCountsTenTimesTheSavingsCover)
{
    CalcFixture fx;
    addTwoBandProduct(fx, QStringLiteral("DR2"));
    // WS2 300,000 counts as 3,000,000; with 6,500,000 the band sum is 9,500,000.
    fx.line({.product = QStringLiteral("WS2"), .sum = 300000});
    fx.line({.id = 2, .product = QStringLiteral("DR2"), .hokenkikan = 10, .sum = 1000000});
    fx.build();
    fx.screen.setToolId(QStringLiteral("MKT1101"));
    const Result r = price(fx, {.product = QStringLiteral("DR2"), .sum = 1000000});
    ASSERT_TRUE(r.ok);
    // 9,500,000 stays below 10,000,000, so kata A's rate applies: 1,000,000 x 25 / 10,000 = 2,500.
    EXPECT_EQ(r.premium, yen(2500));
    EXPECT_EQ(r.kogaku, QString());
}

// --- increasing term ---

// TO3: base rate 1,000 yen per 1,000,000 yen; bands from 0, 10, 20, 30 and 50
// million with premium discounts 0, 1, 2, 3, 4 % of the base rate and sum
// discounts 0, 0.012, 0.024, 0.036, 0.048 % a year.
void addIncreasingTerm(CalcFixture &fx, bool withBands = true)
{
    fx.product(QStringLiteral("TO3"), {.teizo = true});
    // ritsutani acts as a power of ten: 1,000 / 10^6 = 0.001 yen per yen of sum. This one size
    // band is separate from the five discount bands, which teizoBand adds.
    fx.band({.product = QStringLiteral("TO3"), .ritsutani = 6});
    fx.rateCells(QStringLiteral("TO3"), {{QStringLiteral("M_NenBaraiPritsu"), 1000.0},
                                         {QStringLiteral("M_DantaiBTsukiBaraiPritsu"), 1000.0},
                                         {QStringLiteral("M_TsukiBaraiPritsu"), 1000.0}});
    if (!withBands)
        return;
    const qint64 limits[] = {0, 10000000, 20000000, 30000000, 50000000};
    // The 2 and the 5 after the discounts are powers of ten as well: for i = 4 the premium
    // discount is 4 / 10^2 = 0.04 of the base rate and the sum discount 48 / 10^5 = 0.00048.
    for (int i = 0; i < 5; ++i)
        fx.teizoBand(QStringLiteral("TO3"), limits[i], double(i), 2, 12.0 * i, 5);
}

struct TeizoCase
{
    const char *name;
    qint64 sum;
    const char *label;
    qint64 premium;
    const char *mark;
};

class IncreasingTerm : public ::testing::TestWithParam<TeizoCase>
{
};

// The sum is cut at the band limits, the discounts are averaged over the parts by size, and the
// net rate is applied to the whole sum. With all five bands that is 0.001 - 0.000022 - 0.00026 =
// 0.000718, times 60,000,000 = 43,080. The rounding to six places matters: without it the premium
// would be 43,100.
TEST_P(IncreasingTerm, takesTheBandDiscountsOffTheBaseRate)
{
    CalcFixture fx;
    addIncreasingTerm(fx);
    fx.build();
    const TeizoCase &c = GetParam();
    const Result r =
        price(fx, {.haraikata = QString::fromUtf8(c.label), .product = QStringLiteral("TO3"), .sum = c.sum});
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.premium, yen(c.premium));
    EXPECT_EQ(r.kogaku, QString::fromUtf8(c.mark));
}

// Exactly 10,000,000 still lies wholly in band 0 and gets no mark; the larger sums reach further
// bands and do. Paid monthly, the net rate is 0.001 - 0.000008 - 0.000008 = 0.000984, times
// 25,000,000 = 24,600.
INSTANTIATE_TEST_SUITE_P(CLS_CALCP, IncreasingTerm,
                         ::testing::Values(
                             // All in band 0: no discount, 10,000,000 x 0.001.
                             TeizoCase{"first_band_only", 10000000, "年払（口座振替）", 10000, ""},
                             // Parts 10, 10, 5 million: premium discount (100,000 + 100,000) x 0.001
                             // / 25,000,000 = 0.000008, sum discount 2,400 / 25,000,000 = 0.000096,
                             // net rate 0.000896.
                             TeizoCase{"three_bands_yearly", 25000000, "年払（口座振替）", 22400, "高"},
                             // The yearly sum discount shared by 12 payments: 0.000008 each.
                             TeizoCase{"three_bands_monthly", 25000000, "月払（口座振替）", 24600, "高"},
                             // Parts 10, 10, 10, 20, 10 million: 1,300 / 60,000,000 = 0.0000217
                             // → 0.000022 at six places, 15,600 / 60,000,000 = 0.00026.
                             TeizoCase{"all_five_bands", 60000000, "年払（口座振替）", 43080, "高"}),
                         [](const auto &tc) { return std::string(tc.param.name); });

// The fixture has a rate in M_TsukiBaraiPritsu, the column that 普通月払 reads, so this is no missing
// rate: an increasing-term product has no premium for this label.
TEST(CLS_CALCP, increasingTermPaidOrdinaryMonthlyHasNoPremium)
{
    CalcFixture fx;
    addIncreasingTerm(fx);
    fx.build();
    const Result r =
        price(fx, {.haraikata = QStringLiteral("普通月払"), .product = QStringLiteral("TO3"), .sum = 10000000});
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.premium, Money());
}

// Without its bands an increasing-term line has no premium: priced with no
// discount it would show a higher premium as a result.
TEST(CLS_CALCP, increasingTermWithoutItsFiveBandsFailsTheLine)
{
    enum class Bands { None, Four, NoCommonDatabase };
    for (const Bands bands : {Bands::None, Bands::Four, Bands::NoCommonDatabase}) {
        CalcFixture fx;
        // The third case gets all its bands, so that the removed file is the one reason for its
        // failure.
        addIncreasingTerm(fx, bands == Bands::NoCommonDatabase);
        if (bands == Bands::Four) {
            const qint64 limits[] = {0, 10000000, 20000000, 30000000};
            for (int i = 0; i < 4; ++i)
                fx.teizoBand(QStringLiteral("TO3"), limits[i], double(i), 2, 12.0 * i, 5);
        }
        fx.build();
        if (bands == Bands::NoCommonDatabase) {
            // The file has to be removed after build() has written it. The assertions end the test
            // if it is not found or not deleted, because pricing would then succeed on complete
            // bands.
            QDirIterator files(fx.root(), {QStringLiteral("Common.mdb")}, QDir::Files, QDirIterator::Subdirectories);
            ASSERT_TRUE(files.hasNext());
            ASSERT_TRUE(QFile::remove(files.next()));
        }
        const Result r = price(fx, {.product = QStringLiteral("TO3"), .sum = 25000000});
        // Priced without any discount the line would show 25,000,000 x 0.001 = 25,000 yen instead
        // of the correct 22,400.
        EXPECT_FALSE(r.ok) << int(bands);
        EXPECT_EQ(r.premium, Money()) << int(bands);
        QString mark;
        // Called directly, the calculation throws. For the same fault price() got false and a zero
        // premium, so callers of ZOVFunc_GetPremium have to test its result, while callers of this
        // method have to catch.
        EXPECT_THROW(CLS_CALCP(fx.screen).ZOV_FuncCalcTeizoHokenryo(QStringLiteral("2026/04/01"), Yearly,
                                                                    QStringLiteral("TO3"), QStringLiteral("A"),
                                                                    yen(25000000), yen(1000), mark),
                     std::exception)
            << int(bands);
    }
}

TEST(CLS_CALCP, increasingTermBandTablesFromTheRowsOnTheDate)
{
    CalcFixture fx;
    addIncreasingTerm(fx);
    fx.build();
    CLS_CALCP::TeizoSums sums;
    CLS_CALCP::TeizoRates pWari, sWari;
    // Filled with 1 beforehand so that the 0 expected in the first band is a value that was
    // written and not a default.
    sums.fill(yen(1));
    CLS_CALCP(fx.screen).ZOVFunc_GetTeizoKowariRate(QStringLiteral("2026/04/01"), QStringLiteral("TO3"), sums, pWari,
                                                    sWari);
    EXPECT_EQ(sums[0], Money());
    EXPECT_EQ(sums[4], yen(50000000));
    EXPECT_DOUBLE_EQ(pWari[2], 0.02);
    EXPECT_DOUBLE_EQ(sWari[4], 0.00048);
}

TEST(CLS_CALCP, increasingTermWithASixthBandRowIsAFault)
{
    CalcFixture fx;
    addIncreasingTerm(fx);
    // Five bands are required, no fewer and no more: a sixth row fails the line even though
    // 10,000,000 yen would not reach beyond the first band.
    fx.teizoBand(QStringLiteral("TO3"), 80000000, 5.0, 2, 60.0, 5);
    fx.build();
    EXPECT_FALSE(price(fx, {.product = QStringLiteral("TO3"), .sum = 10000000}).ok);
}

TEST(CLS_CALCP, calculationFlagsOfAProductAndTheirDefaults)
{
    CalcFixture fx;
    fx.product(QStringLiteral("TO3"), {.teizo = true, .shuGassan = true, .ageZero = true});
    fx.emptyProduct(QStringLiteral("XX1"));
    fx.build();
    for (const QString &code : {QStringLiteral("TO3"), QStringLiteral("XX1")}) {
        std::optional<platform::db::Database> db;
        // The flags are read from the product's own database, which has to be opened first. That
        // works for XX1 too, which has a database but no row in it.
        ASSERT_TRUE(plenora::CLS_SYSTEM().ZOVFunc_SetDatabase(db, QStringLiteral("ShohinJyoho"), code));
        bool teizo = true, gassan = true, ageZero = true, sTekiyo = true;
        CLS_CALCP(fx.screen).ZOVFunc_GetKeisanhouhou(*db, code, teizo, gassan, ageZero, sTekiyo);
        const bool known = code == QStringLiteral("TO3");
        EXPECT_EQ(teizo, known) << code.toStdString();
        EXPECT_EQ(gassan, known) << code.toStdString();
        // Without a row the other two stay as the caller had them.
        EXPECT_TRUE(ageZero) << code.toStdString();
        // The row of TO3 switches this flag off, as the call started with true. XX1 has no row, so
        // teizo and gassan are reset to false while this one and ageZero keep the true they came
        // with.
        EXPECT_EQ(sTekiyo, !known) << code.toStdString();
    }
}

} // namespace
