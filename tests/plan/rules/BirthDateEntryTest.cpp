/*
 * Exercises the birth date entry rules on plain values, without a dialog. The whole-date check
 * takes the era, year, month and day boxes, the era the year was counted in and the current day;
 * it returns the boxes as they should now stand, the birth date and whether the age was cleared.
 * Separate functions tidy a single box when the operator leaves it, returning no value if the text
 * is unacceptable. A last one prepares the calculation date for editing. Two tables drive the era
 * changes and the single boxes, and individual tests cover the era boundaries.
 */
#include "plan/rules/BirthDateEntry.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

using plenora::BirthDateBoxes;
using plenora::BirthDateCheck;

namespace {

// Fixed so that results do not depend on the clock. The test around the start of 令和 passes its own
// day instead.
const QDate Today(2026, 6, 15);

// --- era changes while a year is entered -----------------------------------

struct EraChangeCase
{
    const char *name;
    const char16_t *yearEra; // what the year box counted in
    const char16_t *year;
    const char16_t *newEra;
    // Empty when the year has no counterpart in the new era and the box is to be emptied.
    const char16_t *expectedYear;
};

// googletest finds this by argument-dependent lookup, so it has to stay in the struct's namespace.
// Failures then print the case name instead of raw bytes.
void PrintTo(const EraChangeCase &c, std::ostream *os) { *os << c.name; }

class EraChange : public testing::TestWithParam<EraChangeCase>
{
};

TEST_P(EraChange, convertsTheYearOrLeavesItForTheRangeRule)
{
    const EraChangeCase &c = GetParam();
    // The era box already shows the new era while the last field still names the old one; that
    // difference is what triggers the conversion. Month and day are empty, so only the year is
    // judged.
    BirthDateBoxes boxes{
        QString::fromUtf16(c.newEra), QString::fromUtf16(c.year), {}, {}, QString::fromUtf16(c.yearEra)};
    const BirthDateCheck check = plenora::checkBirthDate(boxes, Today);
    EXPECT_EQ(check.boxes.year, QString::fromUtf16(c.expectedYear));
    // The year counts as being in the new era afterwards, even when it was emptied.
    EXPECT_EQ(check.boxes.yearEra, QString::fromUtf16(c.newEra));
}

// 大正 1 is 1912, so 1926 becomes 1926 - 1911 = 15. 昭和 35 is 1960, long before 令和 1 in 2019, so
// nothing is left to show.
INSTANTIATE_TEST_SUITE_P(Cases, EraChange,
                         testing::Values(EraChangeCase{"westernIntoTaishoLastYear", u"西暦", u"1926", u"大正", u"15"},
                                         EraChangeCase{"taishoIntoWestern", u"大正", u"1", u"西暦", u"1912"},
                                         EraChangeCase{"betweenErasOutOfRangeIsEmptied", u"昭和", u"35", u"令和", u""}),
                         [](const auto &c) { return std::string(c.param.name); });

TEST(BirthDateEntry, westernYearTypedBeforeAnyCheckNeedsFourDigits)
{
    // Nothing checked yet: a two-digit year cannot be a Western year.
    const BirthDateCheck check = plenora::checkBirthDate({u"西暦"_qs, u"85"_qs, u"1"_qs, u"1"_qs, {}}, Today);
    EXPECT_EQ(check.boxes.year, QString());
    EXPECT_TRUE(check.ageCleared);
    EXPECT_FALSE(check.birthDate.isValid());
}

TEST(BirthDateEntry, monthAfterTheLastDayOfAClosedEraIsRefusedAtOnce)
{
    // 昭和 ended in January of its 64th year: February is refused without a day.
    const BirthDateCheck showa = plenora::checkBirthDate({u"昭和"_qs, u"64"_qs, u"2"_qs, {}, u"昭和"_qs}, Today);
    EXPECT_EQ(showa.boxes.month, QString());
    EXPECT_TRUE(showa.ageCleared);
}

// 平成 ended on 30 April 2019, so May of year 31 lies outside it. Without a day the month is left
// standing, unlike the 昭和 case. Once the day is there the month is emptied, the day stays and the
// age is cleared.
TEST(BirthDateEntry, heiseiAndReiwaBoundsWaitForTheWholeDate)
{
    const BirthDateCheck partial = plenora::checkBirthDate({u"平成"_qs, u"31"_qs, u"5"_qs, {}, u"平成"_qs}, Today);
    EXPECT_EQ(partial.boxes.month, u"5"_qs);
    EXPECT_FALSE(partial.ageCleared);

    const BirthDateCheck whole = plenora::checkBirthDate({u"平成"_qs, u"31"_qs, u"5"_qs, u"1"_qs, u"平成"_qs}, Today);
    EXPECT_EQ(whole.boxes.month, QString());
    EXPECT_EQ(whole.boxes.day, u"1"_qs);
    EXPECT_TRUE(whole.ageCleared);
}

// Checked as of 20 April 2019, before 令和 began on 1 May, so its year 1 is refused.
TEST(BirthDateEntry, reiwaHasNoYearsBeforeItBegan)
{
    const BirthDateCheck check =
        plenora::checkBirthDate({u"令和"_qs, u"1"_qs, u"4"_qs, u"1"_qs, u"令和"_qs}, QDate(2019, 4, 20));
    EXPECT_EQ(check.boxes.year, QString());
    // 平成 still runs then, and ends today.
    const BirthDateCheck heisei =
        plenora::checkBirthDate({u"平成"_qs, u"31"_qs, u"4"_qs, u"21"_qs, u"平成"_qs}, QDate(2019, 4, 20));
    // 21 April is the day after the check, so only the day is wrong and gets emptied.
    EXPECT_EQ(heisei.boxes.day, QString());
}

// --- boxes left by the operator --------------------------------------------

struct LeavingCase
{
    const char *name;
    const char *box; // "year", "month", "day", "age"
    // Used by the year cases only; the other boxes ignore it.
    const char16_t *era;
    const char16_t *text;
    // No value and an empty text are different results: an empty age is accepted and stays empty,
    // while an empty month gives no value.
    std::optional<const char16_t *> expected;
};

void PrintTo(const LeavingCase &c, std::ostream *os) { *os << c.name; }

class LeavingBox : public testing::TestWithParam<LeavingCase>
{
};

TEST_P(LeavingBox, normalisesOrEmptiesTheBox)
{
    const LeavingCase &c = GetParam();
    const QString text = QString::fromUtf16(c.text);
    const std::string box = c.box;
    std::optional<QString> result;
    // Names other than the first three fall through to the age rule.
    if (box == "year")
        result = plenora::birthYearOnLeaving(text, QString::fromUtf16(c.era));
    else if (box == "month")
        result = plenora::birthMonthOnLeaving(text);
    else if (box == "day")
        result = plenora::birthDayOnLeaving(text);
    else
        result = plenora::ageOnLeaving(text);
    // ASSERT ends the test on a mismatch, so the result below is never read when it holds no
    // value.
    ASSERT_EQ(result.has_value(), c.expected.has_value());
    if (c.expected) {
        EXPECT_EQ(*result, QString::fromUtf16(*c.expected));
    }
}

// With an era, a year has at most two digits and loses its leading zero; in 西暦 or without an era
// it needs four and 0985 is refused. Full-width digits do not count as digits. Zero is refused as
// a month but is a valid age.
INSTANTIATE_TEST_SUITE_P(Cases, LeavingBox,
                         testing::Values(LeavingCase{"yearTrimmed", "year", u"昭和", u" 35 ", u"35"},
                                         LeavingCase{"yearEmpty", "year", u"昭和", u"", std::nullopt},
                                         LeavingCase{"yearWithLetter", "year", u"昭和", u"3a", std::nullopt},
                                         LeavingCase{"yearFullWidth", "year", u"昭和", u"３５", std::nullopt},
                                         LeavingCase{"eraYearOfThreeDigits", "year", u"平成", u"100", std::nullopt},
                                         LeavingCase{"eraYearLeadingZero", "year", u"平成", u"05", u"5"},
                                         LeavingCase{"westernYearOfTwoDigits", "year", u"西暦", u"85", std::nullopt},
                                         LeavingCase{"westernYearOfFourDigits", "year", u"西暦", u"1985", u"1985"},
                                         LeavingCase{"westernYearLeadingZero", "year", u"西暦", u"0985", std::nullopt},
                                         LeavingCase{"noEraThreeDigits", "year", u"", u"198", std::nullopt},
                                         LeavingCase{"noEraFourDigits", "year", u"", u"1985", u"1985"},
                                         LeavingCase{"monthLeadingZero", "month", u"", u"05", u"5"},
                                         LeavingCase{"monthTwelve", "month", u"", u"12", u"12"},
                                         LeavingCase{"monthThirteen", "month", u"", u"13", std::nullopt},
                                         LeavingCase{"monthZero", "month", u"", u"0", std::nullopt},
                                         LeavingCase{"monthDoubleZero", "month", u"", u"00", std::nullopt},
                                         LeavingCase{"monthWithLetter", "month", u"", u"1a", std::nullopt},
                                         LeavingCase{"monthEmpty", "month", u"", u"", std::nullopt},
                                         LeavingCase{"dayThirtyOne", "day", u"", u"31", u"31"},
                                         LeavingCase{"dayThirtyTwo", "day", u"", u"32", std::nullopt},
                                         LeavingCase{"dayLeadingZero", "day", u"", u"09", u"9"},
                                         LeavingCase{"ageDigits", "age", u"", u"39", u"39"},
                                         LeavingCase{"ageLeadingZero", "age", u"", u"05", u"5"},
                                         LeavingCase{"ageThreeDigitsLeadingZero", "age", u"", u"010", u"10"},
                                         LeavingCase{"ageZero", "age", u"", u"0", u"0"},
                                         LeavingCase{"ageEmptyStaysEmpty", "age", u"", u"", u""},
                                         LeavingCase{"ageWithSign", "age", u"", u"-3", std::nullopt}),
                         [](const auto &c) { return std::string(c.param.name); });

TEST(BirthDateEntry, calculationDateIsEditedInWesternForm)
{
    // 令和 8 is 2018 + 8 = 2026; the zero in 08 is accepted, and month and day come out unpadded.
    EXPECT_EQ(plenora::calculationDateForEditing(u"令和08年7月1日"_qs), u"2026/7/1"_qs);
    // Month 13 and day 40 make no date, so the text comes back unchanged for the operator to
    // correct.
    EXPECT_EQ(plenora::calculationDateForEditing(u"2012/13/40"_qs), u"2012/13/40"_qs);
}

} // namespace
