/*
 * Checks the Japanese era calendar in both directions: dates written in era form, era and western
 * text read back, and dates built from an era, year, month and day. Three parameterised suites
 * each pair a case struct with a single test, and a further test looks at the era table itself. An
 * invalid QDate as the expected value means that the input must be refused. Many cases sit on the
 * first or last day of an era, where being one day off changes both the era and the year.
 */
#include "platform/text/Era.h"
#include "platform/text/Format.h"
#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

using namespace platform::text;

namespace {

using plenora::testing::PrintTo;

struct EdgeCase
{
    // Becomes the suffix of the test's name, so it must be unique within the suite and made of
    // letters, digits and underscores.
    const char *name;
    QDate date;
    const char16_t *longForm; // "GGGEE年M月D日"
};

class EraEdges : public testing::TestWithParam<EdgeCase>
{
};

TEST_P(EraEdges, dateGivesEraAndTwoDigitYear)
{
    const EdgeCase &c = GetParam();
    // GGG gives the era's full name and EE its year padded to two digits, while M and D stay
    // unpadded: 8 January 1989 becomes 平成01年1月8日.
    EXPECT_EQ(Format(c.date, u"GGGEE年M月D日"_qs), QString::fromUtf16(c.longForm));
    // And the long form reads back as the same date.
    EXPECT_EQ(parseDate(QString::fromUtf16(c.longForm)), c.date);
}

// The era year is the western year minus the era's first year, plus one: 2026 - 2019 + 1 = 8 for
// 令和, and 1989 - 1926 + 1 = 64 for 昭和. Year 1 lasts only to the end of December, so 昭和01 covers
// just 25 to 31 December 1926.
INSTANTIATE_TEST_SUITE_P(Cases, EraEdges,
                         testing::Values(EdgeCase{"lastDayOfMeiji", QDate(1912, 7, 29), u"明治45年7月29日"},
                                         EdgeCase{"firstDayOfTaisho", QDate(1912, 7, 30), u"大正01年7月30日"},
                                         EdgeCase{"lastDayOfTaisho", QDate(1926, 12, 24), u"大正15年12月24日"},
                                         EdgeCase{"firstDayOfShowa", QDate(1926, 12, 25), u"昭和01年12月25日"},
                                         EdgeCase{"lastDayOfShowa", QDate(1989, 1, 7), u"昭和64年1月7日"},
                                         EdgeCase{"firstDayOfHeisei", QDate(1989, 1, 8), u"平成01年1月8日"},
                                         EdgeCase{"heiseiFifth", QDate(1993, 4, 1), u"平成05年4月1日"},
                                         EdgeCase{"lastDayOfHeisei", QDate(2019, 4, 30), u"平成31年4月30日"},
                                         EdgeCase{"firstDayOfReiwa", QDate(2019, 5, 1), u"令和01年5月1日"},
                                         EdgeCase{"reiwaEighth", QDate(2026, 12, 15), u"令和08年12月15日"}),
                         [](const auto &c) { return std::string(c.param.name); });

struct EraDateCase
{
    const char *name;
    const char16_t *era;
    // Counted within the era from 1, so 0 is refused. For 平成 the western year is 1988 plus this
    // number.
    int year;
    int month;
    int day;
    QDate expected; // invalid when the date is not in that era
};

class EraToDate : public testing::TestWithParam<EraDateCase>
{
};

TEST_P(EraToDate, acceptsOnlyDatesInsideTheEra)
{
    const EraDateCase &c = GetParam();
    // Two invalid QDates compare equal, so this one comparison covers the refused cases too.
    EXPECT_EQ(eraToDate(QString::fromUtf16(c.era), c.year, c.month, c.day), c.expected);
}

// A date past an era's end is refused and not moved into the next era: 平成 31, May 1 would be 1 May
// 2019, a real day, but that era ended the day before. An era may also be given by its initial: S
// with year 55 is 1925 + 55 = 1980.
INSTANTIATE_TEST_SUITE_P(Cases, EraToDate,
                         testing::Values(EraDateCase{"heiseiFirstDay", u"平成", 1, 1, 8, QDate(1989, 1, 8)},
                                         EraDateCase{"heiseiBeforeItsStart", u"平成", 1, 1, 7, QDate()},
                                         EraDateCase{"showaAfterItsEnd", u"昭和", 64, 1, 8, QDate()},
                                         EraDateCase{"showaLastDay", u"昭和", 64, 1, 7, QDate(1989, 1, 7)},
                                         EraDateCase{"heiseiAfterItsEnd", u"平成", 31, 5, 1, QDate()},
                                         EraDateCase{"heiseiThirtySecond", u"平成", 32, 1, 1, QDate()},
                                         EraDateCase{"reiwaFirstDay", u"令和", 1, 5, 1, QDate(2019, 5, 1)},
                                         EraDateCase{"reiwaBeforeItsStart", u"令和", 1, 4, 30, QDate()},
                                         EraDateCase{"reiwaYearOffset", u"令和", 8, 12, 15, QDate(2026, 12, 15)},
                                         EraDateCase{"taishoFirstDay", u"大正", 1, 7, 30, QDate(1912, 7, 30)},
                                         EraDateCase{"taishoBeforeItsStart", u"大正", 1, 7, 29, QDate()},
                                         EraDateCase{"byInitial", u"S", 55, 1, 2, QDate(1980, 1, 2)},
                                         EraDateCase{"dayThatDoesNotExist", u"平成", 5, 2, 30, QDate()},
                                         EraDateCase{"yearZero", u"令和", 0, 6, 1, QDate()},
                                         EraDateCase{"unknownEra", u"西暦", 2020, 1, 1, QDate()}),
                         [](const auto &c) { return std::string(c.param.name); });

TEST(Era, tableRunsWithoutGapsAndEndsWithReiwa)
{
    const QList<Era> &table = eras();
    // An ASSERT, because back() below needs a table that is not empty.
    ASSERT_EQ(table.size(), 5);
    // Compares the four neighbouring pairs, oldest first. The day after one era's last must be the
    // next one's first, as 8 January 1989 follows 7 January, which rules out overlaps as well as
    // gaps.
    for (qsizetype i = 0; i + 1 < table.size(); ++i)
        EXPECT_EQ(table[i].last.addDays(1), table[i + 1].first) << table[i].name.toStdString();
    EXPECT_EQ(table.back().name, u"令和"_qs);
    // An invalid last day marks the era that is still running, and contains() must then accept a
    // date as far off as 2100.
    EXPECT_FALSE(table.back().last.isValid());
    EXPECT_TRUE(table.back().contains(QDate(2100, 1, 1)));
    // A date before the first era belongs to none and gives a null pointer, so a result of eraOf()
    // has to be tested before use.
    EXPECT_EQ(eraOf(QDate(1868, 9, 7)), nullptr);
    EXPECT_FALSE(toEraYear(QDate()).has_value());
    EXPECT_EQ(toEraYear(QDate(2019, 5, 1))->year, 1);
    // An era is found by its initial, in lower case too, or by the first character of its name; an
    // unknown key gives a null pointer.
    EXPECT_EQ(findEra(u"h"_qs)->name, u"平成"_qs);
    EXPECT_EQ(findEra(u"昭"_qs)->name, u"昭和"_qs);
    EXPECT_EQ(findEra(u"X"_qs), nullptr);
}

struct ParseCase
{
    const char *name;
    const char16_t *text;
    QDate expected;
};

class ParseDate : public testing::TestWithParam<ParseCase>
{
};

TEST_P(ParseDate, readsWesternAndEraForms)
{
    EXPECT_EQ(parseDate(QString::fromUtf16(GetParam().text)), GetParam().expected);
}

// Full-width digits and slashes, mixed separators, surrounding spaces (U+3000 included) and a
// trailing time are accepted, and the time is dropped. A number with too many digits is refused
// and not read in part: month 123, year 20261. So are eight digits without separators, and 29
// February 2026, as 2026 is not a leap year.
INSTANTIATE_TEST_SUITE_P(Cases, ParseDate,
                         testing::Values(ParseCase{"western", u"1993/4/1", QDate(1993, 4, 1)},
                                         ParseCase{"westernPadded", u"2026/01/09", QDate(2026, 1, 9)},
                                         ParseCase{"westernWithTime", u"2026/12/15 10:04:05", QDate(2026, 12, 15)},
                                         ParseCase{"isoDashes", u"2026-12-15", QDate(2026, 12, 15)},
                                         ParseCase{"westernMixedSeparators", u"2026/1-9", QDate(2026, 1, 9)},
                                         ParseCase{"westernInSpaces", u" 2026/01/09\u3000", QDate(2026, 1, 9)},
                                         ParseCase{"westernFullWidth", u"２０２６／０１／０９", QDate(2026, 1, 9)},
                                         ParseCase{"westernThreeDigitMonth", u"2026/123/1", QDate()},
                                         ParseCase{"westernFiveDigitYear", u"20261/12/1", QDate()},
                                         ParseCase{"eraPadded", u"昭和55年01月02日", QDate(1980, 1, 2)},
                                         ParseCase{"eraFullWidthDigits", u"平成５年４月１日", QDate(1993, 4, 1)},
                                         ParseCase{"eraOutsideItsSpan", u"平成31年5月1日", QDate()},
                                         ParseCase{"westernNoSuchDay", u"2026/2/29", QDate()},
                                         ParseCase{"eightDigits", u"20261215", QDate()},
                                         ParseCase{"noDate", u"技術料", QDate()}, ParseCase{"empty", u"", QDate()}),
                         [](const auto &c) { return std::string(c.param.name); });

} // namespace
