#include "platform/text/Format.h"
#include "platform/text/Money.h"
#include "platform/text/Rounding.h"
#include "platform/text/TextError.h"
#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace platform::text;

namespace {

using plenora::testing::PrintTo;

struct HalfCase
{
    const char *name;
    double value;
    qint32 converted;          // the conversion: a half to even
    const char16_t *formatted; // "0": a half away from zero
};

class HalfRules : public testing::TestWithParam<HalfCase>
{
};

// The same halves through a conversion and through a format end on different
// integers: the two rules must never be mixed up.
TEST_P(HalfRules, conversionGoesToEvenFormatGoesUp)
{
    const HalfCase &c = GetParam();
    EXPECT_EQ(cLng(c.value), c.converted);
    EXPECT_EQ(cInt(c.value), c.converted);
    EXPECT_EQ(Format(c.value, u"0"_qs), QString::fromUtf16(c.formatted));
}

INSTANTIATE_TEST_SUITE_P(Cases, HalfRules,
                         testing::Values(HalfCase{"halfAboveEven", 2.5, 2, u"3"},
                                         HalfCase{"halfAboveOdd", 3.5, 4, u"4"},
                                         HalfCase{"halfAboveZero", 0.5, 0, u"1"},
                                         HalfCase{"negativeHalf", -2.5, -2, u"-3"},
                                         HalfCase{"negativeOddHalf", -1.5, -2, u"-2"},
                                         HalfCase{"belowHalf", 2.49, 2, u"2"}, HalfCase{"aboveHalf", 2.51, 3, u"3"}),
                         [](const auto &c) { return std::string(c.param.name); });

TEST(Rounding, moneyConvertsToIntegerHalfToEven)
{
    EXPECT_EQ(cLng(Money::fromString(u"4.5"_qs)), 4);
    EXPECT_EQ(cLng(Money::fromString(u"5.5"_qs)), 6);
    EXPECT_EQ(cLng(Money::fromString(u"5.5001"_qs)), 6);
    EXPECT_EQ(cInt(Money::fromString(u"-6.5"_qs)), -6);
    EXPECT_EQ(Format(Money::fromString(u"4.5"_qs), u"0"_qs), u"5"_qs);
}

TEST(Rounding, textConvertsExactlyHalfToEven)
{
    EXPECT_EQ(cLng(u" 12.5 "_qs), 12);
    EXPECT_EQ(cLng(u"13.5"_qs), 14);
    EXPECT_EQ(cLng(u"-1,234.5"_qs), -1234);
    // Read as the decimal it is: one digit past the half goes up, however far out.
    EXPECT_EQ(cLng(u"12.500000000000000000001"_qs), 13);
    EXPECT_EQ(cInt(u"32767.4"_qs), 32767);
    EXPECT_THROW(cInt(u"32767.5"_qs), TextError);
    EXPECT_THROW(cLng(u"12円"_qs), TextError);
    EXPECT_THROW(cLng(u""_qs), TextError);
}

TEST(Rounding, conversionOutOfRangeThrows)
{
    EXPECT_EQ(cLng(2147483647.4), 2147483647);
    EXPECT_EQ(cLng(-2147483648.5), -2147483648);
    EXPECT_THROW(cLng(2147483647.5), TextError);
    EXPECT_THROW(cLng(1e300), TextError);
    EXPECT_THROW(cLng(std::nan("")), TextError);
    EXPECT_EQ(cInt(32767.0), 32767);
    EXPECT_THROW(cInt(32767.5), TextError);
    EXPECT_THROW(cInt(-32769.0), TextError);
    EXPECT_THROW(cInt(Money::fromInteger(40000)), TextError);
}

TEST(Rounding, roundToPlacesByMode)
{
    // 2.675 is stored as 2.67499999…; read at 15 digits it is the tie it was typed as.
    EXPECT_DOUBLE_EQ(roundTo(2.675, 2, Rounding::HalfAwayFromZero), 2.68);
    EXPECT_DOUBLE_EQ(roundTo(2.675, 2, Rounding::HalfEven), 2.68);
    EXPECT_DOUBLE_EQ(roundTo(2.665, 2, Rounding::HalfEven), 2.66);
    EXPECT_DOUBLE_EQ(roundTo(-5000.5, 0, Rounding::HalfAwayFromZero), -5001);
    EXPECT_DOUBLE_EQ(roundTo(5000.5, 0, Rounding::HalfEven), 5000);
    EXPECT_DOUBLE_EQ(roundTo(0.123456789, 5, Rounding::HalfEven), 0.12346);
    EXPECT_DOUBLE_EQ(roundTo(9.9999, 3, Rounding::HalfAwayFromZero), 10.0);
}

} // namespace

// Page counts and whole years of the list tool: the quotient of two whole
// numbers rounded up or down without floating point.
TEST(Rounding, quotientsRoundUpAwayFromZeroAndDownTowardsZero)
{
    struct Case
    {
        qint64 numerator, denominator, up, down;
    };
    // clang-format off
    const Case cases[] = {
        {45, 20, 3, 2}, {40, 20, 2, 2}, {0, 20, 0, 0}, {1, 20, 1, 0},
        {227, 12, 19, 18}, {-15, 12, -2, -1}, {15, -12, -2, -1}, {-24, -12, 2, 2},
        {std::numeric_limits<qint64>::max(), 2, std::numeric_limits<qint64>::max() / 2 + 1,
         std::numeric_limits<qint64>::max() / 2},
    };
    // clang-format on
    for (const Case &c : cases) {
        EXPECT_EQ(quotientRoundedUp(c.numerator, c.denominator), c.up) << c.numerator << "/" << c.denominator;
        EXPECT_EQ(quotientRoundedDown(c.numerator, c.denominator), c.down) << c.numerator << "/" << c.denominator;
    }
    EXPECT_THROW(quotientRoundedUp(45, 0), TextError);
    EXPECT_THROW(quotientRoundedDown(std::numeric_limits<qint64>::min(), -1), TextError);
}
