/*
 * Checks Money as an exact amount whose raw value counts ten-thousandths in a signed 64-bit
 * integer. Tables give fixed cases for reading doubles and texts and for dividing by integers, and
 * plain tests cover the other arithmetic, comparison and text output. Two seeded random tests
 * compare Money::fromDouble with the Decimal class, which reaches the same raw value by another
 * route. Where digits are lost a half goes to the even neighbour, and a result outside the range
 * throws TextError instead of wrapping.
 */
#include "platform/text/Money.h"

#include "platform/text/Decimal.h"
#include "platform/text/Rounding.h"
#include "platform/text/TextError.h"
#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iomanip>
#include <limits>
#include <random>
#include <vector>

using platform::text::Money;
using platform::text::TextError;

namespace {

using plenora::testing::PrintTo;

// As an amount this is 922337203685477.5807. MinRaw lies one unit further from zero, which is why
// negating it or dividing it by -1 has no result in range.
constexpr qint64 MaxRaw = std::numeric_limits<qint64>::max();
constexpr qint64 MinRaw = std::numeric_limits<qint64>::min();

struct DoubleCase
{
    const char *name;
    double value;
    // Expected ten-thousandths, so 1234.5678 is written 12345678.
    qint64 raw;
};

class MoneyFromDouble : public testing::TestWithParam<DoubleCase>
{
};

TEST_P(MoneyFromDouble, roundsHalfToEvenAtTheFourthDecimal)
{
    EXPECT_EQ(Money::fromDouble(GetParam().value).raw(), GetParam().raw);
}

// The fourth-decimal ties are judged on the decimal as typed, although most such values have no
// exact binary form: 0.00015 is 1.5 units and goes to 2, 0.00025 is 2.5 units and stays at 2, and
// 1.00035 is 10003.5 units and goes to 10004. The sum 0.1 + 0.2 is stored slightly above 0.3 and
// must still give 3000.
INSTANTIATE_TEST_SUITE_P(
    Cases, MoneyFromDouble,
    testing::Values(DoubleCase{"exactAmount", 1234.5678, 12345678}, DoubleCase{"halfBelowOddGoesUp", 0.00015, 2},
                    DoubleCase{"halfBelowEvenStays", 0.00025, 2}, DoubleCase{"halfAboveOddGoesUp", 1.00035, 10004},
                    DoubleCase{"halfAboveEvenStays", 1.00045, 10004}, DoubleCase{"moreThanHalfGoesUp", 0.000251, 3},
                    DoubleCase{"negativeHalfToEven", -0.00015, -2},
                    DoubleCase{"negativeHalfEvenStays", -2.00025, -20002},
                    DoubleCase{"tenthsStoredInexactly", 0.1 + 0.2, 3000}, DoubleCase{"tinyBecomesZero", 0.00004, 0},
                    DoubleCase{"largeAmount", 900000000000.0, 9000000000000000}),
    [](const auto &c) { return std::string(c.param.name); });

// The conversion works on the digits as integers; it must give what the
// decimal arithmetic gives (15 significant digits, half to even at the fourth
// decimal) for amounts of every size, halves and values just beside them.
TEST(Money, fromDoubleAgreesWithTheDecimalArithmetic)
{
    using platform::text::Rounding;
    using platform::text::detail::Decimal;
    // A fixed seed makes a failure repeatable with the same standard library; the distributions
    // may produce other values under another one.
    std::mt19937_64 random(20261216);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    // The exponents reach from amounts far below one raw unit up to just under 1e14, which is
    // still inside the range of Money.
    std::uniform_int_distribution<int> magnitude(-9, 14);
    for (int i = 0; i < 200000; ++i) {
        double value = unit(random) * std::pow(10.0, magnitude(random));
        // Moves the value onto a tie at the fourth decimal: 12.34567 becomes 123456.7, then
        // 123456.5, then 12.34565.
        if (i % 3 == 1) // a half at some decimal place, and its neighbours
            value = (std::floor(value * 1e4) + 0.5) / 1e4;
        // Steps to the adjacent double, towards zero for odd i and upwards for even i. The value
        // is not yet negative here, so the direction is plain.
        if (i % 3 == 2)
            value = std::nextafter(value, i % 2 ? 0.0 : 1e300);
        // The sign follows i % 2 and the kind of value i % 3, so over six rounds the plain values,
        // the ties and the stepped values each appear with both signs.
        if (i % 2)
            value = -value;
        // Rounding comes before scaling, so toScaled receives no more than the four decimals it
        // has to turn into an integer. An empty result stands for an amount beyond 64 bits, and
        // fromDouble must then throw.
        const std::optional<qint64> expected =
            Decimal::fromDouble(value).rounded(Money::Decimals, Rounding::HalfEven).toScaled(Money::Decimals);
        if (!expected) {
            EXPECT_THROW(Money::fromDouble(value), TextError) << value;
            continue;
        }
        // ASSERT ends the test at the first mismatch instead of reporting thousands. Seventeen
        // digits are enough to identify the failing double exactly.
        ASSERT_EQ(Money::fromDouble(value).raw(), *expected) << std::setprecision(17) << value;
    }
}

// Whole numbers take a shorter way than the digits; they must come out as
// the decimal arithmetic has them, up to the range's ends and beyond.
TEST(Money, fromDoubleOfWholeNumbersAgreesWithTheDecimalArithmetic)
{
    using platform::text::Rounding;
    using platform::text::detail::Decimal;
    std::mt19937_64 random(20261219);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    std::uniform_int_distribution<int> magnitude(0, 16);
    // The end of the range lies between the second and third value: 922337203685477 times 10000
    // fits a qint64, while 922337203685478 times 10000 is 9223372036854780000 and does not. The
    // random values below go up to 1e16, so both outcomes are exercised.
    std::vector<double> values = {1.0, 922337203685477.0, 922337203685478.0, 999999999999999.0, 1e15 - 1, 1e15};
    for (int i = 0; i < 100000; ++i)
        values.push_back(std::floor(unit(random) * std::pow(10.0, magnitude(random))));
    for (double value : values) {
        // Small magnitudes floor to 0, so this also feeds in -0.0, which must agree with the
        // decimal result like the rest.
        for (double signed_ : {value, -value}) {
            const std::optional<qint64> expected =
                Decimal::fromDouble(signed_).rounded(Money::Decimals, Rounding::HalfEven).toScaled(Money::Decimals);
            if (!expected) {
                EXPECT_THROW(Money::fromDouble(signed_), TextError) << std::setprecision(17) << signed_;
                continue;
            }
            ASSERT_EQ(Money::fromDouble(signed_).raw(), *expected) << std::setprecision(17) << signed_;
        }
    }
}

TEST(Money, fromDoubleOutsideTheRangeOrNoNumberThrows)
{
    // 1e15 needs the raw value 1e19, beyond the 64-bit limit of about 9.22e18. NaN and infinity
    // have no raw value at all.
    for (double bad : {1e15, -1e15, std::nan(""), std::numeric_limits<double>::infinity()}) {
        EXPECT_THROW(Money::fromDouble(bad), TextError) << bad;
    }
    EXPECT_NO_THROW(Money::fromDouble(922337203685477.0));
}

struct StringCase
{
    const char *name;
    const char16_t *text;
    qint64 raw;
};

class MoneyFromString : public testing::TestWithParam<StringCase>
{
};

TEST_P(MoneyFromString, readsDecimalTextExactly)
{
    EXPECT_EQ(Money::fromString(QString::fromUtf16(GetParam().text)).raw(), GetParam().raw);
}

// Text is not cut to 15 digits as a double is: 0.00005 is an exact tie and goes to the even 0, but
// the 1 four places further on in 0.000050001 lifts it to 1.
INSTANTIATE_TEST_SUITE_P(Cases, MoneyFromString,
                         testing::Values(StringCase{"integer", u"1500", 15000000},
                                         StringCase{"decimals", u"12.3456", 123456},
                                         StringCase{"blanksAndSign", u"  -0.5 ", -5000},
                                         StringCase{"grouped", u"1,234,567", 12345670000},
                                         StringCase{"fifthDecimalHalfToEven", u"0.00005", 0},
                                         StringCase{"fifthDecimalHalfOddUp", u"0.00015", 2},
                                         StringCase{"fifthDecimalAboveHalf", u"0.000050001", 1},
                                         StringCase{"largest", u"922337203685477.5807", MaxRaw},
                                         StringCase{"smallest", u"-922337203685477.5808", MinRaw}),
                         [](const auto &c) { return std::string(c.param.name); });

TEST(Money, fromStringRefusesTextThatIsNoAmount)
{
    // Exponents, units, doubled signs and a comma with no digit after it are refused. The last
    // text is one raw unit above the maximum, although the same digits with a minus are the valid
    // minimum.
    for (const QString &bad :
         {u""_qs, u"abc"_qs, u"1.2.3"_qs, u"12円"_qs, u"1e5"_qs, u"--1"_qs, u"1,"_qs, u"922337203685477.5808"_qs}) {
        EXPECT_THROW(Money::fromString(bad), TextError) << bad.toStdString();
    }
}

TEST(Money, sumsAndDifferencesAreExactWhereDoublesDrift)
{
    // Relies on a default-constructed Money being zero. Ten additions of 0.1 give exactly 1 here,
    // while the double sum ends just below 1.0.
    Money sum;
    double drift = 0;
    for (int i = 0; i < 10; ++i) {
        sum += Money::fromString(u"0.1"_qs);
        drift += 0.1;
    }
    EXPECT_EQ(sum, Money::fromInteger(1));
    EXPECT_NE(drift, 1.0);
    EXPECT_EQ((Money::fromInteger(5) - Money::fromString(u"7.25"_qs)).toString(), u"-2.25"_qs);
    EXPECT_LT(Money::fromRaw(-1), Money());
    EXPECT_GT(Money::fromInteger(2), Money::fromString(u"1.9999"_qs));
}

TEST(Money, overflowThrowsInsteadOfWrapping)
{
    const Money max = Money::fromRaw(MaxRaw);
    const Money min = Money::fromRaw(MinRaw);
    EXPECT_THROW(max + Money::fromRaw(1), TextError);
    EXPECT_THROW(min - Money::fromRaw(1), TextError);
    EXPECT_THROW(-min, TextError);
    EXPECT_THROW(max * qint64(2), TextError);
    // For 64-bit integers this is the one quotient with a non-zero divisor that does not fit the
    // type, so checking for zero alone would not be enough.
    EXPECT_THROW(min / qint64(-1), TextError);
    EXPECT_THROW(Money::fromInteger(1000000000000000), TextError);
    EXPECT_THROW(max * 2.0, TextError);
    // EXPECT_THROW tests the type alone; catching by hand also allows the code to be compared.
    try {
        max + max;
        FAIL() << "no exception";
    } catch (const TextError &e) {
        EXPECT_EQ(e.code(), TextError::Code::Overflow);
    }
}

struct DivisionCase
{
    const char *name;
    qint64 raw;
    // A plain count, not ten-thousandths: raw 10000 divided by 4 is 2500, the amount 0.25.
    qint64 divisor;
    qint64 quotient;
};

class MoneyDivision : public testing::TestWithParam<DivisionCase>
{
};

TEST_P(MoneyDivision, byIntegerRoundsHalfToEven)
{
    EXPECT_EQ((Money::fromRaw(GetParam().raw) / GetParam().divisor).raw(), GetParam().quotient);
}

// In raw units 5 / 2 is 2.5 and goes to 2, 7 / 2 is 3.5 and goes to 4, and a sign on either side
// mirrors this. In hugeDivisor the remainder is MaxRaw itself; doubling it to compare with the
// divisor would not fit a qint64, yet the quotient must still round to -1.
INSTANTIATE_TEST_SUITE_P(Cases, MoneyDivision,
                         testing::Values(DivisionCase{"exact", 10000, 4, 2500}, DivisionCase{"halfToEvenDown", 5, 2, 2},
                                         DivisionCase{"halfToEvenUp", 7, 2, 4}, DivisionCase{"belowHalf", 10, 3, 3},
                                         DivisionCase{"aboveHalf", 20, 3, 7}, DivisionCase{"negativeHalf", -5, 2, -2},
                                         DivisionCase{"negativeDivisor", 7, -2, -4},
                                         DivisionCase{"hugeDivisor", MaxRaw, MinRaw, -1},
                                         DivisionCase{"smallestByOne", MinRaw, 1, MinRaw}),
                         [](const auto &c) { return std::string(c.param.name); });

TEST(Money, divisionByZeroThrows)
{
    EXPECT_THROW(Money::fromInteger(1) / qint64(0), TextError);
    // A division of doubles by 0.0 would give an infinity and no exception, so this case needs its
    // own refusal.
    EXPECT_THROW(Money::fromInteger(1) / 0.0, TextError);
}

TEST(Money, productsByDoubleConvertBackHalfToEven)
{
    // 1 yen × 0.00005 and 3 yen × 0.00005: ties at the fourth decimal.
    EXPECT_EQ((Money::fromInteger(1) * 0.00005).raw(), 0);
    EXPECT_EQ((Money::fromInteger(3) * 0.00005).raw(), 2);
    // The text drops trailing zeros: raw 50005000 is shown as 5000.5, not 5000.5000.
    EXPECT_EQ((Money::fromInteger(10001) * 0.5).toString(), u"5000.5"_qs);
    EXPECT_EQ((Money::fromInteger(10) / 3.0).raw(), 33333);
    EXPECT_EQ((Money::fromInteger(12) * qint64(3)).raw(), 360000);
    EXPECT_EQ((qint64(3) * Money::fromInteger(12)).raw(), 360000);
}

TEST(Money, textAndDoubleRoundTrip)
{
    // These texts are already in the form toString writes, without grouping or trailing zeros,
    // which is what makes an exact round trip possible. Both ends of the range are among them.
    for (const QString &text :
         {u"0"_qs, u"1234.5"_qs, u"-0.0001"_qs, u"922337203685477.5807"_qs, u"-922337203685477.5808"_qs}) {
        EXPECT_EQ(Money::fromString(text).toString(), text);
    }
    EXPECT_DOUBLE_EQ(Money::fromString(u"-12.34"_qs).toDouble(), -12.34);
}

} // namespace
