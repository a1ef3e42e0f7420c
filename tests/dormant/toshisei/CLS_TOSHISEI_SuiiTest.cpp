// The year-by-year projection of a unit-linked design (ZOVFunc_SetSuiiT).

#include "dormant/toshisei/CLS_TOSHISEI.h"

#include "tests/dormant/toshisei/ToshiseiFixture.h"
#include "tests/support/CaseName.h"

#include "platform/db/Values.h"

#include <gtest/gtest.h>

#include <cmath>

namespace plenora::testing {
namespace {

using plenora::testing::PrintTo;

using platform::db::asMoney;

// Null becomes 0, so a check against 0 accepts an empty column as well as a stored zero.
double money(const QVariant &v) { return v.isNull() ? 0.0 : asMoney(v).toDouble(); }

// A value table row of 20 years: year i is worth i / 20 of the sum under
// return 0, twice that under 3.5 % and three times under 6 %.
void twentyYearRows(ToshiseiFixture &fx, int age = 40, int hara = 20)
{
    // The factor makes the return that was used visible in the value. In year 20 the rates are 10
    // 000, 20 000 and 30 000, that is one, two and three times the sum.
    for (const auto &[r, factor] : {std::pair{0.0, 1.0}, std::pair{3.5, 2.0}, std::pair{6.0, 3.0}}) {
        QList<double> rates;
        for (int t = 1; t <= 20; ++t)
            rates.append(500.0 * t * factor);
        // Male and female rates are equal, so the sex of the insured cannot change a result.
        fx.valueRow({.table = "CMSTM0209", .hara = hara, .age = age, .unyouRitsu = r, .male = rates, .female = rates});
    }
}

// One stored projection year in plain numbers. The arrays count from 0, so cv[2] and returns[2]
// belong to the columns numbered 03.
struct Year
{
    int year;
    double benefit, paid, cumulative, unexpired;
    double cv[5];
    double returns[5];
};

// Reads the rows of one line in year order, so years[9] is year 10 when the projection starts at
// year 1 without gaps. An empty list means that nothing was written.
QList<Year> projection(const ToshiseiFixture &fx, int insured = 1, int line = 1)
{
    QList<Year> years;
    for (const QVariantList &r : fx.query(
             "SELECT Year, Hokenkingaku, Hokenryo, Hokenryoruikei, Mikeikahokenryo, Haraimodoshikin01, "
             "Haraimodoshikin02, Haraimodoshikin03, Haraimodoshikin04, Haraimodoshikin05, Unyoritsu01, Unyoritsu02, "
             "Unyoritsu03, Unyoritsu04, Unyoritsu05, Month FROM T_SuiiJyohoT WHERE Id_Tool = ? AND Id_Hihokensha = ? "
             "AND Id_Shohin = ? ORDER BY Year",
             {ToshiseiFixture::Tool, insured, line})) {
        // Checked here so that every test reading a projection also proves that its rows stand for
        // the end of the twelfth month.
        EXPECT_EQ(r[15].toInt(), 12);
        Year y{r[0].toInt(), money(r[1]), money(r[2]), money(r[3]), money(r[4]), {}, {}};
        // Values lie at positions 5 to 9 of the SELECT and returns at 10 to 14; changing the
        // column list means changing these offsets.
        for (int k = 0; k < 5; ++k) {
            y.cv[k] = money(r[5 + k]);
            y.returns[k] = r[10 + k].toDouble();
        }
        years.append(y);
    }
    return years;
}

// Tests add their own insured persons and lines, then build. The product, the value rows and five
// returns for insured 1 are already in place.
class Projection : public ::testing::Test
{
protected:
    void SetUp() override
    {
        fx.product({});
        twentyYearRows(fx);
        // Returns 4 and 5 repeat rates that have value rows. If they come out as zero, it is
        // because the line shows fewer returns and not because a rate is missing.
        for (const auto &[k, r] :
             {std::pair{1, 0.0}, std::pair{2, 3.5}, std::pair{3, 6.0}, std::pair{4, 3.5}, std::pair{5, 6.0}})
            fx.returns(1, k, r);
    }
    ToshiseiFixture fx;
};

TEST_F(Projection, writesEveryYearOfTheTermWithTheValuesOfTheReturnsShown)
{
    fx.insured({});
    // A monthly premium of 10 000 gives 120 000 a year, and a count of 3 limits the projection to
    // the first three returns.
    fx.line({.sum = 10000000, .premium = 10000, .count = 3});
    fx.build();
    ASSERT_TRUE(CLS_TOSHISEI().ZOVFunc_SetSuiiT(ToshiseiFixture::Tool));
    const QList<Year> years = projection(fx);
    ASSERT_EQ(years.size(), 20);
    for (const Year &y : years) {
        SCOPED_TRACE(y.year);
        EXPECT_DOUBLE_EQ(y.benefit, 10000000);
        EXPECT_DOUBLE_EQ(y.paid, 120000);
        EXPECT_DOUBLE_EQ(y.cumulative, 120000.0 * y.year);
        EXPECT_DOUBLE_EQ(y.unexpired, 0);
        // The rate of year y is 500 × y per 10 000, that is 0.05 × y of the sum; year 20 reaches
        // the full 10 000 000.
        EXPECT_DOUBLE_EQ(y.cv[0], 10000000 * 0.05 * y.year);
        EXPECT_DOUBLE_EQ(y.cv[1], 10000000 * 0.10 * y.year);
        EXPECT_DOUBLE_EQ(y.cv[2], 10000000 * 0.15 * y.year);
        // Returns 4 and 5 have rows but the line shows three.
        EXPECT_DOUBLE_EQ(y.cv[3], 0);
        EXPECT_DOUBLE_EQ(y.cv[4], 0);
        EXPECT_DOUBLE_EQ(y.returns[0], 0);
        EXPECT_DOUBLE_EQ(y.returns[1], 3.5);
        EXPECT_DOUBLE_EQ(y.returns[2], 6.0);
        EXPECT_DOUBLE_EQ(y.returns[3], 0);
        EXPECT_DOUBLE_EQ(y.returns[4], 0);
    }
}

// A term as text and as stored years, with the number of rows it must produce.
struct TermCase
{
    const char *name;
    const char *hokiText;
    // The stored years need not equal the rows: whole life is stored as 99 but gives 99 − 40 = 59
    // rows at age 40. Up to age 80 from age 45 both are 35.
    int hokiYears;
    int age;
    int rows;
    // The value rows cover a term of 20 years, so the longer terms find none.
    bool valued;
};

// clang-format off
const TermCase TermCases[] = {
    {"twentyYears",         "20年", 20, 40, 20, true},
    {"toAgeEighty",         "80歳", 35, 45, 35, false},
    {"wholeLifeToNinetyNine", "終身", 99, 40, 59, false},
};
// clang-format on

class ProjectionTerms : public ::testing::TestWithParam<TermCase>
{
};

// Missing values do not end the projection: benefit, return and premiums are still written up to
// the last year, with the surrender value at 0.
TEST_P(ProjectionTerms, writeTheYearsOfTheTermTextAndKeepBenefitsWithoutValues)
{
    const TermCase &c = GetParam();
    ToshiseiFixture fx;
    fx.product({});
    twentyYearRows(fx, c.age, 10);
    fx.returns(1, 1, 3.5);
    fx.insured({.age = c.age});
    fx.line({.hokiText = c.hokiText, .hoki = c.hokiYears, .hara = 10, .sum = 5000000, .premium = 10000, .count = 1});
    fx.build();
    ASSERT_TRUE(CLS_TOSHISEI().ZOVFunc_SetSuiiT(ToshiseiFixture::Tool));
    const QList<Year> years = projection(fx);
    ASSERT_EQ(years.size(), c.rows);
    EXPECT_DOUBLE_EQ(years.last().benefit, 5000000);
    EXPECT_DOUBLE_EQ(years.last().returns[0], 3.5);
    // At 3.5 % the rate of year 20 is 20 000, so 5 000 000 yen are worth 10 000 000.
    EXPECT_DOUBLE_EQ(years.last().cv[0], c.valued ? 5000000 * 0.1 * 20 : 0.0);
    // Ten years of premiums, then none.
    EXPECT_DOUBLE_EQ(years[9].paid, 120000);
    // Year 11 is the first year after the payment term. The total then stays at 10 × 120 000 = 1
    // 200 000 to the end.
    EXPECT_DOUBLE_EQ(years[10].paid, 0);
    EXPECT_DOUBLE_EQ(years.last().cumulative, 1200000);
}

INSTANTIATE_TEST_SUITE_P(Terms, ProjectionTerms, ::testing::ValuesIn(TermCases), CaseName());

// The value of the advance premiums still held at the end of year `year` of
// `z` years paid in advance (discounted at 0.3 % a year).
double held(int year, int z)
{
    // At the end of year z the last advance premium has been used up, so nothing is held.
    if (year >= z)
        return 0;
    const double v = 1.0 / 1.003;
    // Each factor is rounded to four decimals before they are multiplied. Rounding the product
    // instead would shift the result for larger premiums.
    const auto r4 = [](double x) { return std::round(x * 10000.0) / 10000.0; };
    // The first factor discounts by one month, the second is the sum 1 + v + … over the z − year
    // years left. For year 4 of 5 they are 0.9998 and 1, so a premium of 10 000 gives 9998.
    return r4(std::pow(v, 1.0 / 12.0)) * r4((1 - std::pow(v, z - year)) / (1 - v));
}

TEST_F(Projection, advancePaymentsCarryTheFirstPremiumOnTheMainLineAndTheHeldPremiums)
{
    // Five years are paid in advance, and 612 345 is the amount paid at the start for the whole
    // design.
    fx.insured({.zennokaisu = 5, .shokai = 612345});
    fx.line({.premium = 10000, .count = 1});
    fx.line({.id = 2, .premium = 2000, .count = 1});
    fx.build();
    ASSERT_TRUE(CLS_TOSHISEI().ZOVFunc_SetSuiiT(ToshiseiFixture::Tool));
    const QList<Year> main = projection(fx, 1, 1);
    const QList<Year> rider = projection(fx, 1, 2);
    ASSERT_EQ(main.size(), 20);
    ASSERT_EQ(rider.size(), 20);
    EXPECT_DOUBLE_EQ(main[0].paid, 612345);
    EXPECT_DOUBLE_EQ(rider[0].paid, 0);
    for (int i = 1; i <= 5; ++i) {
        SCOPED_TRACE(i);
        // The held premiums, unlike the first payment, are split: each line is valued with its own
        // premium and rounded to whole yen.
        EXPECT_DOUBLE_EQ(main[i - 1].unexpired, std::round(10000 * held(i, 5)));
        EXPECT_DOUBLE_EQ(rider[i - 1].unexpired, std::round(2000 * held(i, 5)));
        if (i > 1) {
            EXPECT_DOUBLE_EQ(main[i - 1].paid, 0);
        }
    }
    EXPECT_DOUBLE_EQ(main[4].unexpired, 0);
    // Year 6 is the first one after the advance, and normal premiums start again at 12 × 10 000.
    EXPECT_DOUBLE_EQ(main[5].paid, 120000);
    // Each line counts its own premiums from its first year.
    EXPECT_DOUBLE_EQ(main[5].cumulative, 612345 + 120000);
    // The rider had no payment in years 1 to 5, so its total is one year of 12 × 2000.
    EXPECT_DOUBLE_EQ(rider[5].cumulative, 24000);
}

TEST_F(Projection, negativeReturnsPassThroughUnchanged)
{
    // Insured 2 gets a first return of its own, while insured 1 keeps the five from the setup.
    fx.returns(2, 1, -1.5);
    fx.insured({});
    fx.insured({.id = 2});
    fx.line({.count = 3});
    fx.line({.insured = 2, .count = 1});
    fx.build();
    ASSERT_TRUE(CLS_TOSHISEI().ZOVFunc_SetSuiiT(ToshiseiFixture::Tool));
    // Reading insured 2 also shows that the returns of insured 1 are not reused for the next
    // person.
    const QList<Year> second = projection(fx, 2);
    ASSERT_EQ(second.size(), 20);
    EXPECT_DOUBLE_EQ(second[0].returns[0], -1.5);
    EXPECT_DOUBLE_EQ(second[0].cv[0], 0); // no rate row for −1.5 %
}

TEST_F(Projection, aFailedRunLeavesNoRowOfTheToolId)
{
    fx.insured({});
    fx.insured({.id = 2});
    fx.line({.count = 3});
    // Insured 1 can be projected and insured 2 cannot, so the run fails after part of the work
    // could already be done.
    fx.line({.insured = 2, .product = "ZZ9", .count = 1}); // no rate database
    // Rows of an earlier run exist for both persons. The empty table at the end shows that these
    // are gone as well as any new rows of insured 1.
    fx.projection(1, {1}, {1});
    fx.projection(2, {1}, {1});
    fx.build();
    EXPECT_FALSE(CLS_TOSHISEI().ZOVFunc_SetSuiiT(ToshiseiFixture::Tool));
    EXPECT_EQ(fx.count("T_SuiiJyohoT"), 0);
}

TEST_F(Projection, failsWithoutInsuredLinesOrAValidRateUnit)
{
    fx.insured({.id = 1, .kijyunbi = "19990101"}); // before every rate unit
    fx.line({});
    fx.build();
    EXPECT_FALSE(CLS_TOSHISEI().ZOVFunc_SetSuiiT(ToshiseiFixture::Tool));
    // A tool id without any insured person is a failure, not an empty success.
    EXPECT_FALSE(CLS_TOSHISEI().ZOVFunc_SetSuiiT("NOBODY"));
    EXPECT_EQ(fx.count("T_SuiiJyohoT"), 0);
}

} // namespace
} // namespace plenora::testing
