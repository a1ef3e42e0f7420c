/*
 * Checks the rate model against properties that prices and reserves must have, mostly by bounds
 * and comparisons instead of fixed tables. The tests fetch a demo product by its code, pass it
 * with its first kata to a model built with defaults, and compare the resulting premiums, cash
 * values and yearly costs. Premiums and values are per unit of cover, so a test that speaks of yen
 * scales them first.
 */
#include "install/generator/ProductDefinition.h"
#include "install/generator/RateModel.h"

#include <gtest/gtest.h>

#include <cmath>

using install::ProductSpec;
using install::RateModel;

namespace {

// The code must name a demo product, because the found pointer is dereferenced to return a
// reference.
const ProductSpec &product(const char *code)
{
    const ProductSpec *p = install::findDemoProduct(QString::fromLatin1(code));
    EXPECT_NE(p, nullptr) << code;
    return *p;
}

} // namespace

TEST(RateModel, mortalityRisesWithAgeAndIsLowerForWomen)
{
    const RateModel model;
    // Age 0 takes part only as the lower neighbour of age 1, and the last age compared is 104.
    for (int age = 1; age < 105; ++age) {
        EXPECT_GT(model.mortality(1, age), model.mortality(1, age - 1)) << age;
        EXPECT_LT(model.mortality(2, age), model.mortality(1, age)) << age;
    }
    // A plausible order of size: well under 1 ‰ at 30, around 1 % at 60, certain death at 105.
    EXPECT_LT(model.mortality(1, 30), 0.001);
    EXPECT_GT(model.mortality(1, 60), 0.005);
    EXPECT_LT(model.mortality(1, 60), 0.02);
    EXPECT_DOUBLE_EQ(model.mortality(1, 105), 1.0);
}

TEST(RateModel, thirtyYearOldMansTenYearTermCostsAFewThousandYenAMonth)
{
    const RateModel model;
    const ProductSpec &term = product("TN1");
    // The yearly premium per unit is turned into a monthly amount for a cover of 10,000,000. The
    // bounds of 1500 and 5000 thus allow a yearly rate from about 0.00175 to 0.00583.
    const double monthly = model.price(term, term.katas.first(), 1, 30, 10, 10).annual * 1.03 / 12 * 10000000;
    EXPECT_GT(monthly, 1500);
    EXPECT_LT(monthly, 5000);
}

TEST(RateModel, singlePremiumExceedsOneYearlyPremiumAndStaysBelowTheirSum)
{
    const RateModel model;
    const ProductSpec &wholeLife = product("CG2");
    const auto regular = model.price(wholeLife, wholeLife.katas.first(), 1, 50, 49, 49);
    // A payment term of 0 selects the single premium; then the annual field is zero, just as the
    // single field is zero for regular payment.
    const auto single = model.price(wholeLife, wholeLife.katas.first(), 1, 50, 49, 0);
    EXPECT_EQ(regular.single, 0);
    EXPECT_EQ(single.annual, 0);
    EXPECT_GT(single.single, regular.annual);
    EXPECT_LT(single.single, regular.annual * 49);
}

TEST(RateModel, cashValuesFollowTheReserveAndEndAtTheMaturityBenefit)
{
    const RateModel model;
    const ProductSpec &endowment = product("EP1");
    const auto price = model.price(endowment, endowment.katas.first(), 1, 40, 20, 20);
    // Index t is the number of years elapsed, so a 20-year term has 21 values, 0 to 20. The check
    // is fatal because the lines below index up to 20.
    ASSERT_EQ(price.cashValue.size(), 21);
    EXPECT_DOUBLE_EQ(price.cashValue[20], 1.0);
    for (int t = 2; t <= 20; ++t)
        EXPECT_GT(price.cashValue[t], price.cashValue[t - 1]) << t;
    // The surrender charge keeps early cash values below the reserve.
    EXPECT_LT(price.cashValue[1], price.reserve[1]);
    EXPECT_DOUBLE_EQ(price.cashValue[15], price.reserve[15]);

    const ProductSpec &noValue = product("TF1");
    // Looping over a data member of the returned temporary is valid: the range reference keeps the
    // whole price object alive until the loop ends.
    for (double v : model.price(noValue, noValue.katas.first(), 1, 40, 20, 20).cashValue)
        EXPECT_EQ(v, 0.0);
}

TEST(RateModel, advancePaymentsAreDiscountedAtThreeTenthsOfAPercent)
{
    const RateModel model;
    // The factor is the present value of n yearly payments with the first due at once, hence 0 for
    // none and exactly 1 for one. Leaving out that first payment gives, for n = 5, 1/1.003 + ... +
    // 1/1.003^4 = 3.9702.
    EXPECT_DOUBLE_EQ(model.advanceFactor(0), 0.0);
    EXPECT_DOUBLE_EQ(model.advanceFactor(1), 1.0);
    // ä(5) − 1 = 3.9702 to four places, the factor the projection uses for advance payments.
    EXPECT_NEAR(model.advanceFactor(5) - 1.0, 3.9702, 0.00005);
}

TEST(RateModel, increasingCoverReachesItsMultipleInTheFifthYear)
{
    EXPECT_DOUBLE_EQ(RateModel::increaseFactor(5.0, 1), 1.0);
    EXPECT_DOUBLE_EQ(RateModel::increaseFactor(5.0, 3), 3.0);
    EXPECT_DOUBLE_EQ(RateModel::increaseFactor(5.0, 5), 5.0);
    EXPECT_DOUBLE_EQ(RateModel::increaseFactor(5.0, 30), 5.0);
    // The rise is linear from 1 in year 1 to the multiple in year 5: 1 + (3 - 1) x 2/4 = 2 in year
    // 3.
    EXPECT_DOUBLE_EQ(RateModel::increaseFactor(3.0, 3), 2.0);
}

TEST(RateModel, decreasingCoverCostsLessPerYearlyAmountThanItsWholeTermWouldSuggest)
{
    // The decreasing cover pays its yearly amount for the remaining years, at
    // least five: its first-year cost is the remaining term times the death cost,
    // its last years' cost five times.
    const RateModel model;
    const ProductSpec &decreasing = product("DR2");
    const auto &kata = decreasing.katas.first();
    const double q = model.mortality(1, 40) * decreasing.load;
    EXPECT_DOUBLE_EQ(model.yearlyCost(decreasing, kata, 1, 40, 0, 25), q * 25);
    // The age passed is the age at entry: 30 plus 24 elapsed years gives the mortality at 54. One
    // year remains of 25, so the minimum of five applies.
    EXPECT_DOUBLE_EQ(model.yearlyCost(decreasing, kata, 1, 30, 24, 25), model.mortality(1, 54) * decreasing.load * 5);
}
