/*
 * Pins down what the CLS_COMMON helpers return for rounding, policy terms, empty values, lists,
 * premiums and scrambled text. The table-driven groups pair a case struct with an empty fixture,
 * one TEST_P body and a list of rows, so a new case is normally just a new row. Rounding is also
 * compared with a second computation in decimal arithmetic over many random amounts. Bad input
 * falls into two groups that callers can tell apart: some gives a neutral result (0, empty text,
 * zero money), some throws ShellError. No test depends on another, since each creates its own
 * CLS_COMMON.
 */
#include "shell/CLS_COMMON.h"
#include "shell/MC_COMMON.h"
#include "shell/ShellError.h"

#include "platform/text/Decimal.h"
#include "platform/text/Rounding.h"

#include <gtest/gtest.h>

#include <QDate>

#include <cmath>
#include <iomanip>
#include <ostream>
#include <random>
#include <string>

using platform::text::Money;
using plenora::CLS_COMMON;
using plenora::ShellError;

namespace {

// --- ZOVFunc_Round ---------------------------------------------------------

struct RoundCase
{
    // Serves as the test name suffix as well as the printed value, so it must be unique in its
    // table and hold only letters, digits and underscores, as GoogleTest requires.
    const char *name;
    double input;
    const char *mode;
    // Places to keep after the decimal point; a negative count rounds to tens, hundreds and so on,
    // so -2 turns 1250 into 1300.
    qint32 decimals;
    double expected;
};

// Case names instead of bytes in test listings.
void PrintTo(const RoundCase &c, std::ostream *os) { *os << c.name; }

// Holds no state; it only binds the parameter type. The instantiation registers the suite as
// "Cases/Round", which keeps it apart from the plain TEST that also uses the name Round.
class Round : public testing::TestWithParam<RoundCase>
{
};

TEST_P(Round, givesTheAmountRoundedByMode)
{
    const RoundCase &c = GetParam();
    // Exact comparison: the result must be the double nearest to the decimal.
    EXPECT_EQ(CLS_COMMON().ZOVFunc_Round(c.input, QString::fromLatin1(c.mode), c.decimals), c.expected);
}

// The rows follow from three steps: divide by the unit, round the quotient to four decimals, then
// let only the first cut digit decide. 1.005 at two places gives 100.5 and so 1.01, although the
// double lies just below the half. ROUNDUP of 1209 to hundreds sees 12.09, whose first cut digit
// is 0, and stays at 1200. Modes other than the exact upper-case words truncate. A quotient of
// 1e15 does not fit a 64-bit count of ten-thousandths and gives 0, while a unit of 10^-400 or
// 10^400 is no usable double and leaves the amount as it was.
INSTANTIATE_TEST_SUITE_P(Cases, Round,
                         testing::Values(RoundCase{"halfAtTwoDecimals", 2.345, "ROUND", 2, 2.35},
                                         RoundCase{"binaryHalfBelowAtTwoDecimals", 1.005, "ROUND", 2, 1.01},
                                         RoundCase{"binaryHalfBelowSmallAmount", 0.285, "ROUND", 2, 0.29},
                                         RoundCase{"binaryHalfBelowLargeAmount", 1234567.895, "ROUND", 2, 1234567.9},
                                         RoundCase{"quotientTakenAtFourDecimals", 1.15, "ROUND", 1, 1.2},
                                         RoundCase{"belowHalfStays", 1.0049, "ROUND", 2, 1.0},
                                         RoundCase{"negativeHalfAwayFromZero", -2.5, "ROUND", 0, -3.0},
                                         RoundCase{"negativeBinaryHalf", -1.005, "ROUND", 2, -1.01},
                                         RoundCase{"negativeDownTowardsZero", -2.7, "ROUNDDOWN", 0, -2.0},
                                         RoundCase{"negativeUpAwayFromZero", -1.21, "ROUNDUP", 1, -1.3},
                                         RoundCase{"hundredsBelowHalf", 1249.99, "ROUND", -2, 1200.0},
                                         RoundCase{"hundredsHalf", 1250.0, "ROUND", -2, 1300.0},
                                         RoundCase{"hundredsUp", 1211.0, "ROUNDUP", -2, 1300.0},
                                         RoundCase{"hundredsUpLooksAtTensOnly", 1209.0, "ROUNDUP", -2, 1200.0},
                                         RoundCase{"upLooksAtFirstCutDigitOnly", 1.01, "ROUNDUP", 0, 1.0},
                                         RoundCase{"upOfAThirteenthTwelfth", 13.0 / 12.0, "ROUNDUP", 0, 1.0},
                                         RoundCase{"upFromFirstCutDigitOne", 1.1, "ROUNDUP", 0, 2.0},
                                         RoundCase{"downCutsTheRest", 1.99, "ROUNDDOWN", 1, 1.9},
                                         RoundCase{"resultIsTheNearestDouble", 0.7, "ROUNDDOWN", 1, 0.7},
                                         RoundCase{"lowerCaseModeTruncates", 2.5, "round", 0, 2.0},
                                         RoundCase{"unknownModeTruncates", 2.9, "FLOOR", 0, 2.0},
                                         RoundCase{"zeroStaysZero", 0.0, "ROUND", 2, 0.0},
                                         RoundCase{"quotientBeyondMoneyRangeGivesZero", 100000.0, "ROUND", 10, 0.0},
                                         RoundCase{"amountBeyondMoneyRangeGivesZero", 1e15, "ROUND", 0, 0.0},
                                         RoundCase{"unitUnderflowKeepsTheAmount", 1.23456, "ROUND", 400, 1.23456},
                                         RoundCase{"unitOverflowKeepsTheAmount", 1.23456, "ROUND", -400, 1.23456},
                                         RoundCase{"manyDecimals", 1.5e-24, "ROUND", 24, 2e-24},
                                         RoundCase{"manyTens", 1.5e25, "ROUND", -25, 2e25}),
                         [](const auto &c) { return std::string(c.param.name); });

// The rounding reads most quotients as doubles and the rest through the
// four-decimal money: it must give what the decimal arithmetic gives for every
// mode, amounts of every size, and quotients at and just beside the points
// that decide (whole numbers, tenths, halves).
TEST(Round, agreesWithTheDecimalArithmetic)
{
    using platform::text::Rounding;
    using platform::text::detail::Decimal;
    // Recomputes the expected amount independently. For 1.15 at one place the double quotient is a
    // hair under 11.5; four decimals make it 11.5000, so kept is 11, cut is 5, and ROUND gives 12
    // / 10 = 1.2.
    const auto reference = [](double input, const QString &mode, int decimals) {
        // Working on the magnitude and restoring the sign at the end makes halves go away from
        // zero: -2.5 becomes -3, not -2.
        const double magnitude = std::fabs(input);
        const double power = std::pow(10.0, std::abs(decimals));
        // A quotient too large for the scaled 64-bit integer falls back to 0, which then yields
        // the amount 0 that the function is expected to give as well.
        const qint64 scaled = Decimal::fromDouble(magnitude / std::pow(10.0, -double(decimals)))
                                  .rounded(Money::Decimals, Rounding::HalfEven)
                                  .toScaled(Money::Decimals)
                                  .value_or(0);
        const qint64 kept = scaled / Money::Scale;
        // The first digit after the point: with 12.09 scaled to 120900, kept is 12 and cut is 120
        // - 120 = 0. Later digits have no say, even for ROUNDUP.
        const qint64 cut = scaled / (Money::Scale / 10) - kept * 10;
        const bool up = (mode == u"ROUND" && cut >= 5) || (mode == u"ROUNDUP" && cut >= 1);
        const double places = double(kept + (up ? 1 : 0));
        // Returning early gives a plain zero for negative amounts too, instead of -0.0.
        if (places == 0)
            return 0.0;
        // Dividing by a positive power of ten matters: 10 is exact as a double and 0.1 is not, so
        // 12 / 10 is the double nearest to 1.2, whereas multiplying by 0.1 could miss it by one
        // step.
        return (input < 0 ? -1.0 : 1.0) * (decimals >= 0 ? places / power : places * power);
    };
    // The fixed seed makes a failure repeatable with the same standard library.
    std::mt19937_64 random(20261219);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    std::uniform_int_distribution<int> magnitude(-6, 12);
    std::uniform_int_distribution<int> places(-3, 9);
    // Tenths from 0 to 10: 0 and 10 land on whole numbers and 5 on the half.
    std::uniform_int_distribution<int> point(0, 10);
    const QString modes[] = {QStringLiteral("ROUND"), QStringLiteral("ROUNDUP"), QStringLiteral("ROUNDDOWN")};
    for (int i = 0; i < 200000; ++i) {
        const int decimals = places(random);
        // One round in four (i % 4 == 0) keeps this arbitrary value; the other three move it to a
        // deciding point or close to one.
        double value = unit(random) * std::pow(10.0, magnitude(random));
        const double scale = std::pow(10.0, double(decimals));
        if (i % 4 == 1) // a whole number of places, a tenth or a half beyond one
            value = (std::floor(value * scale) + point(random) / 10.0) / scale;
        // One double below or above the point. For ordinary quotients this gap vanishes when
        // rounding to four decimals, so a neighbour just under 2.5 must still count as a half.
        if (i % 4 == 2) // … and just beside it
            value = std::nextafter((std::floor(value * scale) + point(random) / 10.0) / scale, i % 8 < 4 ? 0.0 : 1e300);
        // A thousandth is ten times the smallest step of four decimals, so it survives: 2.499 has
        // the cut digit 4 and stays down under ROUND.
        if (i % 4 == 3) // … or a little farther
            value = (std::floor(value * scale) + point(random) / 10.0 + (i % 8 < 4 ? -1e-3 : 1e-3)) / scale;
        if (i % 2)
            value = -value;
        // Since 3 and 8 share no factor, every mode meets all eight shapes that i % 8 selects.
        const QString &mode = modes[size_t(i % 3)];
        // Stops at the first mismatch; 17 significant digits are enough to reproduce the double
        // exactly.
        ASSERT_EQ(CLS_COMMON().ZOVFunc_Round(value, mode, decimals), reference(value, mode, decimals))
            << std::setprecision(17) << value << " " << qPrintable(mode) << " " << decimals;
    }
}

// --- ZOVFunc_GetHokiHaraYr -------------------------------------------------

struct TermCase
{
    const char *name;
    qint16 age;
    // UTF-16 because the terms contain Japanese signs; the text ends at its terminating zero.
    const char16_t *term;
    // Matters only for whole-life terms (終身) and is compared with case: "99-age" gives 0.
    const char *wholeLifeType;
    qint16 years;
};

// Case names instead of bytes in test listings.
void PrintTo(const TermCase &c, std::ostream *os) { *os << c.name; }

class GetHokiHaraYr : public testing::TestWithParam<TermCase>
{
};

TEST_P(GetHokiHaraYr, givesTheYearsOfTheTerm)
{
    const TermCase &c = GetParam();
    EXPECT_EQ(
        CLS_COMMON().ZOVFunc_GetHokiHaraYr(c.age, QString::fromUtf16(c.term), QString::fromLatin1(c.wholeLifeType)),
        c.years);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GetHokiHaraYr,
    testing::Values(TermCase{"years", 30, u"10年", "", 10}, TermCase{"yearsWithBlanks", 30, u" 15 年", "", 15},
                    TermCase{"fractionHalfToEvenDown", 30, u"10.5年", "", 10},
                    TermCase{"fractionHalfToEvenUp", 30, u"11.5年", "", 12}, TermCase{"toAge", 35, u"60歳", "", 25},
                    TermCase{"wholeLife99", 40, u"終身", "99", 99},
                    TermCase{"wholeLife99Age", 40, u"終身", "99-AGE", 59},
                    TermCase{"wholeLife100Age", 40, u"終身", "100-AGE", 60},
                    TermCase{"wholeLife105Age", 40, u"終身", "105-AGE", 65},
                    TermCase{"wholeLifePayment", 40, u"終身払", "99", 99},
                    TermCase{"wholeLifeWithoutType", 40, u"終身", "", 0},
                    TermCase{"wholeLifeTypeInLowerCase", 40, u"終身", "99-age", 0},
                    TermCase{"singlePremium", 40, u"一時払", "99", 0}, TermCase{"yearSignAlone", 40, u"年", "", 0},
                    TermCase{"noNumberBeforeYear", 40, u"十年", "", 0}, TermCase{"emptyText", 40, u"", "99", 0}),
    [](const auto &c) { return std::string(c.param.name); });

// Years are returned as qint16, whose maximum is 32767. The negative age forces the overflow by
// subtraction: 105 - (-32700) = 32805. A result that does not fit must throw, not wrap to a wrong
// term.
TEST(CLS_COMMON, termYearsBeyondTheSixteenBitRangeAreTheCallersError)
{
    const CLS_COMMON common;
    EXPECT_THROW(common.ZOVFunc_GetHokiHaraYr(0, QStringLiteral("40000年"), QString()), ShellError);
    EXPECT_THROW(common.ZOVFunc_GetHokiHaraYr(0, QStringLiteral("40000歳"), QString()), ShellError);
    EXPECT_THROW(common.ZOVFunc_GetHokiHaraYr(-32700, QStringLiteral("終身"), QStringLiteral("105-AGE")), ShellError);
}

// --- ZOVFunc_ChgNull / F_ChgNull -------------------------------------------

struct NullCase
{
    const char *name;
    QVariant value;
    const char *mode;
    // QString() as expectation also matches an empty, non-null text, because Qt compares the two
    // as equal.
    QString expected;
};

// Case names instead of bytes in test listings.
void PrintTo(const NullCase &c, std::ostream *os) { *os << c.name; }

class ChgNull : public testing::TestWithParam<NullCase>
{
};

// Runs each row through the member and the free function, so the two must not drift apart.
TEST_P(ChgNull, replacesOnlyEmptyValues)
{
    const NullCase &c = GetParam();
    const QString mode = QString::fromLatin1(c.mode);
    EXPECT_EQ(CLS_COMMON().ZOVFunc_ChgNull(c.value, mode), c.expected);
    EXPECT_EQ(plenora::F_ChgNull(c.value, mode), c.expected);
}

// Null, the empty text and exactly one half-width blank count as empty; two blanks, a full-width
// space and the number 0 do not. The mode is consulted only for empty values, and an unknown or
// lower-case one gives empty text. Other values become text in fixed forms: 0.1 + 0.2 is cut to
// fifteen significant digits and reads 0.3, a boolean reads True, and a date has slashes and
// padded month and day.
INSTANTIATE_TEST_SUITE_P(
    Cases, ChgNull,
    testing::Values(NullCase{"nullToZero", QVariant(), "ZERO", QStringLiteral("0")},
                    NullCase{"nullStringToZero", QVariant(QMetaType(QMetaType::QString)), "ZERO", QStringLiteral("0")},
                    NullCase{"blankToFullWidthSpace", QStringLiteral(" "), "DSPACE", QStringLiteral("\u3000")},
                    NullCase{"emptyToHalfWidthSpace", QStringLiteral(""), "SSPACE", QStringLiteral(" ")},
                    NullCase{"emptyToIsNull", QStringLiteral(""), "ISNULL", QStringLiteral("Is Null")},
                    NullCase{"nullToBlank", QVariant(), "BLANK", QString()},
                    NullCase{"emptyWithUnknownMode", QStringLiteral(""), "NONE", QString()},
                    NullCase{"modeInLowerCaseIsUnknown", QVariant(), "zero", QString()},
                    NullCase{"zeroIsNoEmptyValue", QVariant(0), "BLANK", QStringLiteral("0")},
                    NullCase{"twoBlanksAreNoEmptyValue", QStringLiteral("  "), "BLANK", QStringLiteral("  ")},
                    NullCase{"fullWidthSpaceIsNoEmptyValue", QStringLiteral("\u3000"), "ZERO",
                             QStringLiteral("\u3000")},
                    NullCase{"textComesBack", QStringLiteral("山田"), "ZERO", QStringLiteral("山田")},
                    NullCase{"integerAsText", QVariant(qlonglong(1234567)), "ZERO", QStringLiteral("1234567")},
                    NullCase{"doubleAtFifteenDigits", QVariant(0.1 + 0.2), "ZERO", QStringLiteral("0.3")},
                    NullCase{"booleanAsText", QVariant(true), "ZERO", QStringLiteral("True")},
                    NullCase{"dateAsText", QVariant(QDate(2019, 5, 1)), "ZERO", QStringLiteral("2019/05/01")}),
    [](const auto &c) { return std::string(c.param.name); });

// --- ZOVFunc_Min / ZOVFunc_Max ---------------------------------------------

struct MinMaxCase
{
    const char *name;
    const char *list;
    const char *min;
    const char *max;
};

// Case names instead of bytes in test listings.
void PrintTo(const MinMaxCase &c, std::ostream *os) { *os << c.name; }

class MinMax : public testing::TestWithParam<MinMaxCase>
{
};

// Items are compared as numbers but returned as text, so " 5" wins over "10" with its blank
// intact.
TEST_P(MinMax, picksTheItemAsWritten)
{
    const MinMaxCase &c = GetParam();
    const CLS_COMMON common;
    EXPECT_EQ(common.ZOVFunc_Min(QString::fromLatin1(c.list)), QString::fromLatin1(c.min));
    EXPECT_EQ(common.ZOVFunc_Max(QString::fromLatin1(c.list)), QString::fromLatin1(c.max));
}

// Among equal values the first wins for both functions, hence "2" and never "2.0". A lone item
// needs no comparison and comes back unconverted, even when it is no number.
INSTANTIATE_TEST_SUITE_P(Cases, MinMax,
                         testing::Values(MinMaxCase{"plainList", "3,1,2", "1", "3"},
                                         MinMaxCase{"blanksKept", " 5,10", " 5", "10"},
                                         MinMaxCase{"firstOfEqualValues", "2,2.0", "2", "2"},
                                         MinMaxCase{"negativesAndFractions", "-1,-2.5,0.5", "-2.5", "0.5"},
                                         MinMaxCase{"emptyText", "", "", ""},
                                         MinMaxCase{"loneItemIsNotConverted", "abc", "abc", "abc"}),
                         [](const auto &c) { return std::string(c.param.name); });

// As soon as there are two items, each must be a number, wherever the bad one stands. A doubled or
// trailing comma leaves an empty item, which counts as a non-number.
TEST(CLS_COMMON, minAndMaxOfAListWithANonNumberAreTheCallersError)
{
    const CLS_COMMON common;
    for (const char *list : {"1,,2", "1,x", "x,1", "1,2,"}) {
        EXPECT_THROW(common.ZOVFunc_Min(QString::fromLatin1(list)), ShellError) << list;
        EXPECT_THROW(common.ZOVFunc_Max(QString::fromLatin1(list)), ShellError) << list;
    }
}

// --- ZOVFunc_GetANPAPE -----------------------------------------------------

TEST(CLS_COMMON, annualisedPremiumFollowsThePaymentMethod)
{
    const CLS_COMMON common;
    const Money tenThousand = Money::fromInteger(10000);
    const Money million = Money::fromInteger(1000000);
    const QString anp = QStringLiteral("ANP");
    EXPECT_EQ(common.ZOVFunc_GetANPAPE(QStringLiteral("月払（口座振替）"), 0, tenThousand, anp),
              Money::fromInteger(120000));
    EXPECT_EQ(common.ZOVFunc_GetANPAPE(QStringLiteral("半年払（振込）"), 0, tenThousand, anp),
              Money::fromInteger(20000));
    EXPECT_EQ(common.ZOVFunc_GetANPAPE(QStringLiteral("年払（前納）"), 0, tenThousand, anp), tenThousand);
    EXPECT_EQ(common.ZOVFunc_GetANPAPE(QStringLiteral("一時払"), 10, million, anp), Money::fromInteger(100000));
    // 1,000,000 / 3 comes back as a whole amount, although Money could hold four decimals.
    EXPECT_EQ(common.ZOVFunc_GetANPAPE(QStringLiteral("一時払"), 3, million, anp), Money::fromInteger(333333));
    // APE takes a tenth of a single premium and ignores the years, so 0 years is fine here while
    // ANP, which divides by them, must throw.
    EXPECT_EQ(common.ZOVFunc_GetANPAPE(QStringLiteral("一時払"), 0, million, QStringLiteral("APE")),
              Money::fromInteger(100000));
    EXPECT_EQ(common.ZOVFunc_GetANPAPE(QStringLiteral("一時払"), 10, million, QStringLiteral("anp")), Money{});
    // The method must begin with the known word; 月払 further inside the text is not recognised and
    // gives zero money.
    EXPECT_EQ(common.ZOVFunc_GetANPAPE(QStringLiteral("普通月払"), 10, million, anp), Money{});
    EXPECT_THROW(common.ZOVFunc_GetANPAPE(QStringLiteral("一時払"), 0, million, anp), ShellError);
}

// --- ZOVFunc_EnCrypt / ZOVFunc_DeCrypt / ZOVFunc_TurnOver ------------------

TEST(CLS_COMMON, scrambledTextsComeBackUnchanged)
{
    const CLS_COMMON common;
    // The samples cover ASCII, half-width katakana, double-byte text, a mixture with a line break,
    // and signs such as ① that are vendor extensions of Shift JIS.
    for (const QString &text :
         {QStringLiteral("ABC xyz 0123 !~"), QStringLiteral("ｱｲｳｴｵﾞﾟ"), QStringLiteral("山田　太郎"),
          QStringLiteral("令和元年①～－"), QStringLiteral("Mix あA ｱ\n漢字")}) {
        const QString scrambled = common.ZOVFunc_EnCrypt(text);
        EXPECT_FALSE(scrambled.isEmpty()) << qPrintable(text);
        EXPECT_NE(scrambled, text);
        EXPECT_EQ(common.ZOVFunc_DeCrypt(scrambled), text) << qPrintable(text);
    }
    EXPECT_EQ(common.ZOVFunc_EnCrypt(QString()), QString());
}

// The leading digit tells the reader how much follows: "2" and two characters for a single-byte
// character, "4" and four hexadecimal digits for a double-byte one.
TEST(CLS_COMMON, scrambledGroupsAreMarkedByTheirWidth)
{
    const CLS_COMMON common;
    // A double-byte character is "4" and its code page code.
    EXPECT_EQ(common.ZOVFunc_EnCrypt(QStringLiteral("あ")), QStringLiteral("482A0"));
    const QString half = common.ZOVFunc_EnCrypt(QStringLiteral("A"));
    // Must stop the test on failure, because the next check indexes into the text.
    ASSERT_EQ(half.size(), 3);
    EXPECT_EQ(half[0], u'2');
    // Characters in front of a group are skipped.
    EXPECT_EQ(common.ZOVFunc_DeCrypt(QStringLiteral("x") + half + QStringLiteral(" 482A0z")), QStringLiteral("Aあ"));
}

// One bad character or group discards the whole result: the emoji has no double-byte code, so not
// even "ok" survives. The other inputs fail on non-hexadecimal digits or on a group cut short.
TEST(CLS_COMMON, unscramblableTextsGiveTheEmptyText)
{
    const CLS_COMMON common;
    EXPECT_EQ(common.ZOVFunc_EnCrypt(QStringLiteral("ok \U0001F600")), QString());
    EXPECT_EQ(common.ZOVFunc_DeCrypt(QStringLiteral("4ZZZZ")), QString());
    EXPECT_EQ(common.ZOVFunc_DeCrypt(QStringLiteral("482A")), QString());
    EXPECT_EQ(common.ZOVFunc_DeCrypt(QStringLiteral("2B")), QString());
}

TEST(CLS_COMMON, turnOverReversesCharacters)
{
    const CLS_COMMON common;
    EXPECT_EQ(common.ZOVFunc_TurnOver(QStringLiteral("abcあ")), QStringLiteral("あcba"));
    // U+20BB7 takes two UTF-16 units; reversing unit by unit would swap the surrogates and destroy
    // the character.
    EXPECT_EQ(common.ZOVFunc_TurnOver(QStringLiteral("a\U00020BB7b")), QStringLiteral("b\U00020BB7a"));
    EXPECT_EQ(common.ZOVFunc_TurnOver(QString()), QString());
}

} // namespace
