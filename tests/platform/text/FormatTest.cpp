/*
 * Checks Format from value and pattern through to the displayed text, for doubles, integers,
 * Money, strings and dates. A table of numbers and a table of dates feed two parameterized tests
 * that turn the UTF-16 literals into QStrings and compare the result. The plain tests cover what a
 * table row cannot hold: other argument types, texts that may or may not parse, and the error code
 * of a refused pattern. Number patterns round a half away from zero, judged on the decimal as
 * typed, so 2.675 through "0.00" shows 2.68.
 */
#include "platform/text/Format.h"
#include "platform/text/TextError.h"
#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

using namespace platform::text;

namespace {

using plenora::testing::PrintTo;

struct NumberCase
{
    // Becomes the last part of the generated test name, so it must be unique within the table and
    // made of ASCII letters and digits.
    const char *name;
    double value;
    // Read up to the terminating zero by QString::fromUtf16, so a zero inside the literal would
    // cut the pattern short.
    const char16_t *pattern;
    const char16_t *expected;
};

class FormatNumber : public testing::TestWithParam<NumberCase>
{
};

TEST_P(FormatNumber, showsTheValueThroughThePattern)
{
    const NumberCase &c = GetParam();
    // QString equality treats null and empty as the same, so the hashOnlyZero row accepts either
    // for its empty result.
    EXPECT_EQ(Format(c.value, QString::fromUtf16(c.pattern)), QString::fromUtf16(c.expected));
}

// In the period rows the digits fill the places from the right across the text between them: 503
// gives 03 for the last two places and 5, padded to 05, for the first two. Digits beyond the
// places go to the leftmost group, so 12345 shows 123年45ヶ月. A second section shows the magnitude
// without its own sign, which turns -5 through "0;(0)" into (5), and a third is taken for zero. A
// value that rounds to zero loses its minus: -0.4 shows 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, FormatNumber,
    testing::Values(
        NumberCase{"groupedZero", 0, u"#,##0", u"0"}, NumberCase{"groupedSmall", 999, u"#,##0", u"999"},
        NumberCase{"groupedThousands", 1234567, u"#,##0", u"1,234,567"},
        NumberCase{"groupedNegative", -1234567, u"#,##0", u"-1,234,567"},
        NumberCase{"groupedHalfUp", 1234.5, u"#,##0", u"1,235"},
        NumberCase{"groupedNegativeHalfAway", -1234.5, u"#,##0", u"-1,235"},
        NumberCase{"groupedNegativeRoundsToZero", -0.4, u"#,##0", u"0"},
        NumberCase{"yen", 15000, u"#,##0円", u"15,000円"}, NumberCase{"yenWithSpace", 2980, u"#,##0 円", u"2,980 円"},
        NumberCase{"manUnit", 1500, u"#,##0万", u"1,500万"}, NumberCase{"manYen", 30, u"#,##0万円", u"30万円"},
        NumberCase{"manYenNegative", -1000, u"#,##0万円", u"-1,000万円"},
        NumberCase{"aboutManYen", 1234.5, u"約 #,##0万円", u"約 1,235万円"},
        NumberCase{"percentOfFraction", 0.338, u"0.00%", u"33.80%"},
        NumberCase{"percentHalfUp", 0.123455, u"0.00%", u"12.35%"}, NumberCase{"twoDecimals", 33.8, u"0.00", u"33.80"},
        NumberCase{"twoDecimalsHalfUp", 2.675, u"0.00", u"2.68"}, NumberCase{"twoDigits", 5, u"00", u"05"},
        NumberCase{"twoDigitsWide", 123, u"00", u"123"}, NumberCase{"twoDigitsYear", 3, u"00年", u"03年"},
        NumberCase{"age", 45, u"0歳", u"45歳"}, NumberCase{"ageWithBlanks", 7, u"0歳   ", u"7歳   "},
        NumberCase{"persons", 12, u"0人", u"12人"}, NumberCase{"members", 1200, u"#,##0名", u"1,200名"},
        NumberCase{"hashOnlyZero", 0, u"#", u""}, NumberCase{"optionalDecimals", 1.5, u"0.##", u"1.5"},
        NumberCase{"quotedLiteral", 7, u"\"No.\"0", u"No.7"}, NumberCase{"escapedLiteral", 7, u"\\#0", u"#7"},
        NumberCase{"negativeSection", -5, u"0;(0)", u"(5)"}, NumberCase{"zeroSection", 0, u"0;-0;\"なし\"", u"なし"},
        NumberCase{"largeDouble", 12345678901234.0, u"#,##0", u"12,345,678,901,234"},
        NumberCase{"periodYearsMonths", 503, u"00年00ヶ月", u"05年03ヶ月"},
        NumberCase{"periodMonthsOnly", 7, u"00年00ヶ月", u"00年07ヶ月"},
        NumberCase{"periodNegative", -103, u"00年00ヶ月", u"-01年03ヶ月"},
        NumberCase{"periodBeyondThePlaces", 12345, u"00年00ヶ月", u"123年45ヶ月"},
        NumberCase{"textBetweenOptionalPlaces", 5, u"#円#0", u"円5"}),
    [](const auto &c) { return std::string(c.param.name); });

TEST(Format, moneyAndIntegersAreExact)
{
    // The largest Money keeps its digits up to the rounding: .5807 is above a half, so the final
    // 477 becomes 478. A detour through a 15-digit double reading could not be relied on here.
    EXPECT_EQ(Format(Money::fromString(u"922337203685477.5807"_qs), u"#,##0"_qs), u"922,337,203,685,478"_qs);
    EXPECT_EQ(Format(Money::fromString(u"0.005"_qs), u"0.00"_qs), u"0.01"_qs);
    EXPECT_EQ(Format(Money::fromString(u"-0.005"_qs), u"0.00"_qs), u"-0.01"_qs);
    // The smallest qint64 has no positive counterpart in the same type, so splitting off the sign
    // by plain negation would overflow.
    EXPECT_EQ(Format(std::numeric_limits<qint64>::min(), u"#,##0"_qs), u"-9,223,372,036,854,775,808"_qs);
    EXPECT_EQ(Format(5, u"00"_qs), u"05"_qs);
    EXPECT_EQ(Format(short(12), u"#,##0円"_qs), u"12円"_qs);
}

TEST(Format, wholeNumbersInGroupsMatchTheGeneralPattern)
{
    // "#,##0" of a whole number has a shorter path of its own; it shows what
    // the same value as a number through the general pattern shows.
    for (const qint64 value : {qint64(0), qint64(7), qint64(-7), qint64(999), qint64(1000), qint64(-1000),
                               qint64(12345), qint64(-123456), qint64(1234567), qint64(9999999999)}) {
        SCOPED_TRACE(value);
        // These values lie far below 2^53, so the cast to double loses nothing and a difference
        // can come only from the formatting.
        EXPECT_EQ(Format(value, u"#,##0"_qs), Format(double(value), u"#,##0"_qs));
    }
    // Compared with a literal because double(max) rounds to 9223372036854775808, one more than the
    // integer.
    EXPECT_EQ(Format(std::numeric_limits<qint64>::max(), u"#,##0"_qs), u"9,223,372,036,854,775,807"_qs);
}

TEST(Format, numberTextsAreFormattedOtherTextsKept)
{
    // A text that reads as a number, with blanks around it or grouping commas inside, is formatted
    // like that number: " 2.5 " through "0" gives 3.
    EXPECT_EQ(Format(u"1500"_qs, u"#,##0万"_qs), u"1,500万"_qs);
    EXPECT_EQ(Format(u" 2.5 "_qs, u"0"_qs), u"3"_qs);
    EXPECT_EQ(Format(u"1,234"_qs, u"#,##0円"_qs), u"1,234円"_qs);
    EXPECT_EQ(Format(u"0.1234567895"_qs, u"0.000000000"_qs), u"0.123456790"_qs);
    EXPECT_EQ(Format(u"技術料"_qs, u"#,##0万"_qs), u"技術料"_qs);
    // The unit makes this text no number, so it comes back unchanged. Formatting an already
    // formatted amount therefore does not add a second 万.
    EXPECT_EQ(Format(u"1,500万"_qs, u"#,##0万"_qs), u"1,500万"_qs);
    EXPECT_EQ(Format(QString(), u"00"_qs), QString());
}

struct DateCase
{
    const char *name;
    QDateTime value;
    const char16_t *pattern;
    const char16_t *expected;
};

class FormatDate : public testing::TestWithParam<DateCase>
{
};

TEST_P(FormatDate, showsTheDateThroughThePattern)
{
    const DateCase &c = GetParam();
    EXPECT_EQ(Format(c.value, QString::fromUtf16(c.pattern)), QString::fromUtf16(c.expected));
}

// Month, day, hour, minute and second have a single digit here, so padded and unpadded patterns
// give different texts. Reiwa8 has two-digit months and days, which an unpadded pattern must not
// shorten.
const QDateTime Heisei5(QDate(1993, 4, 1), QTime(9, 5, 7));
const QDateTime Reiwa8(QDate(2026, 12, 15), QTime(23, 59, 0));

// The number of g letters picks the form of the era: GGG gives 平成, gg gives 令 and G gives H or R.
// A single e leaves the era year unpadded, EE pads it to two digits, and upper and lower case are
// equivalent in these rows. The letters mm depend on their place: after an hour they are minutes,
// so "h:mm" at 23:59 in December shows 59 and not 12, while nn is minutes in its own right. Quotes
// keep the d of "day" from being read as the day number.
INSTANTIATE_TEST_SUITE_P(
    Cases, FormatDate,
    testing::Values(DateCase{"eraShort", Heisei5, u"ggge年m月d日", u"平成5年4月1日"},
                    DateCase{"eraShortTwoDigitMonth", Reiwa8, u"ggge年m月d日", u"令和8年12月15日"},
                    DateCase{"eraPaddedMonthDay", Heisei5, u"ggge年mm月dd日", u"平成5年04月01日"},
                    DateCase{"eraPaddedUpper", Heisei5, u"ggge年MM月dd日", u"平成5年04月01日"},
                    DateCase{"eraLong", Heisei5, u"GGGEE年M月D日", u"平成05年4月1日"},
                    DateCase{"eraLongPadded", Heisei5, u"GGGEE年MM月DD日", u"平成05年04月01日"},
                    DateCase{"eraBirth", Heisei5, u"ggge年m月d日生", u"平成5年4月1日生"},
                    DateCase{"eraBirthBracketed", Heisei5, u"(ggge年m月d日 生)", u"(平成5年4月1日 生)"},
                    DateCase{"eraInitialShort", Heisei5, u"GEE/MM/DD", u"H05/04/01"},
                    DateCase{"eraInitialReiwa", Reiwa8, u"GEE/MM/DD", u"R08/12/15"},
                    DateCase{"eraFirstCharacter", Reiwa8, u"gge", u"令8"},
                    DateCase{"western", Heisei5, u"yyyy/m/d", u"1993/4/1"},
                    DateCase{"westernPadded", Heisei5, u"yyyy/mm/dd", u"1993/04/01"},
                    DateCase{"westernUpper", Heisei5, u"YYYY/MM/DD", u"1993/04/01"},
                    DateCase{"compact", Heisei5, u"yyyymmdd", u"19930401"},
                    DateCase{"twoDigitYear", Reiwa8, u"yy/mm/dd", u"26/12/15"},
                    DateCase{"yearOnly", Reiwa8, u"YYYY", u"2026"}, DateCase{"dayOnly", Heisei5, u"d", u"1"},
                    DateCase{"stamp", Heisei5, u"yyyy/mm/dd hh:nn:ss", u"1993/04/01 09:05:07"},
                    DateCase{"minutesAfterHour", Reiwa8, u"h:mm", u"23:59"},
                    DateCase{"quotedLetters", Heisei5, u"\"day\" d", u"day 1"}),
    [](const auto &c) { return std::string(c.param.name); });

TEST(Format, dateTextsAreFormattedOtherTextsKept)
{
    EXPECT_EQ(Format(u"1993/4/1"_qs, u"GGGEE年MM月DD日"_qs), u"平成05年04月01日"_qs);
    EXPECT_EQ(Format(u"2026/12/15 10:00:00"_qs, u"GEE/MM/DD"_qs), u"R08/12/15"_qs);
    // An era date is read back to its western year, here Reiwa 8 as 2026, before the pattern is
    // applied.
    EXPECT_EQ(Format(u"令和08年12月15日"_qs, u"yyyy/mm/dd"_qs), u"2026/12/15"_qs);
    EXPECT_EQ(Format(u"未定"_qs, u"GEE/MM/DD"_qs), u"未定"_qs);
    EXPECT_EQ(Format(QDate(2026, 12, 15), u"ggge年m月d日"_qs), u"令和8年12月15日"_qs);
}

TEST(Format, mismatchedPatternsAndDatesBeforeTheErasThrow)
{
    // Runs the call and returns the code of the TextError it throws. An exception of another type
    // is not caught here and fails the test through the framework.
    auto codeOf = [](auto &&call) {
        try {
            call();
        } catch (const TextError &e) {
            return e.code();
        }
        ADD_FAILURE() << "no exception";
        // ADD_FAILURE does not leave the lambda, so a value is still needed. None of the checks
        // below expects Overflow, so the comparison fails as well.
        return TextError::Code::Overflow;
    };
    EXPECT_EQ(codeOf([] { Format(12.0, u"yyyy"_qs); }), TextError::Code::InvalidPattern);
    EXPECT_EQ(codeOf([] { Format(QDate(2020, 1, 1), u"#,##0"_qs); }), TextError::Code::InvalidPattern);
    // A number pattern needs at least one digit place; literal text alone is refused.
    EXPECT_EQ(codeOf([] { Format(12.0, u"円"_qs); }), TextError::Code::InvalidPattern);
    // Texts between whole-number places are filled around ("00年00ヶ月"); with
    // decimals or groups they are not understood.
    EXPECT_EQ(codeOf([] { Format(12.0, u"0円0.0"_qs); }), TextError::Code::InvalidPattern);
    EXPECT_EQ(codeOf([] { Format(12.0, u"#,#円00"_qs); }), TextError::Code::InvalidPattern);
    // The era limit applies when the pattern asks for an era. The same date passes through
    // "yyyy/m/d" on the next line.
    EXPECT_EQ(codeOf([] { Format(QDate(1850, 1, 1), u"ggge"_qs); }), TextError::Code::OutOfEraRange);
    EXPECT_EQ(Format(QDate(1850, 1, 1), u"yyyy/m/d"_qs), u"1850/1/1"_qs);
}

} // namespace
