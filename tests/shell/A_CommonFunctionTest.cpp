/*
 * Checks the main program's shared helpers: era dates, annuity factors, the clearing of the
 * temporary tables, the input checks of the form boxes and the text cutting behind them. Most run
 * as tables of named cases, where one row is one input with its expected result and a new rule
 * needs only a new row. Two parts depend on surroundings that must be put in place first: the era
 * dates read the current day through a clock seam, and the table clearing finds its database
 * through the session's installation. Malformed numbers reach the caller as TextError in some
 * helpers and as a plain false in others.
 */
#include "shell/A_CommonFunction.h"
#include "shell/Session.h"

#include "TestInstallation.h"

#include "platform/db/Database.h"
#include "platform/text/TextError.h"
#include "platform/ui/Seams.h"
#include "platform/ui/testing/FixedClock.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QTemporaryDir>

#include <ostream>
#include <string>

using platform::text::Money;
using platform::ui::Clock;
using platform::ui::ScopedSeam;
using platform::ui::doubles::FixedClock;

namespace {

// --- F_GetWarekiDate -------------------------------------------------------

struct WarekiCase
{
    const char *name;
    // The day the clock shows; it decides what counts as future and which month comes next.
    QDate today;
    // Western (1975/4/1) or already in the era form, or empty.
    const char16_t *date;
    // What to give when the date cannot be used; compared with its case, so next1st is an unknown
    // mode and gives the empty text.
    const char *mode;
    const char16_t *expected;
};

// Case names instead of bytes in test listings.
void PrintTo(const WarekiCase &c, std::ostream *os) { *os << c.name; }

class GetWarekiDate : public testing::TestWithParam<WarekiCase>
{
};

TEST_P(GetWarekiDate, givesTheEraFormOrFallsBackToTheMode)
{
    const WarekiCase &c = GetParam();
    // The last second of the day: a date equal to today must still not count as future. The clock
    // is declared before the seam that refers to it, so it outlives it.
    FixedClock clock(QDateTime(c.today, QTime(23, 59, 59)));
    ScopedSeam<Clock> seam(clock);
    EXPECT_EQ(plenora::F_GetWarekiDate(QString::fromUtf16(c.date), QString::fromLatin1(c.mode)),
              QString::fromUtf16(c.expected));
}

// A day in mid-month, so that the first of the next month, 2026/7/1, cannot be confused with
// today.
const QDate Today(2026, 6, 15);

// Era years are padded to two digits, months and days are not: 1993 is 1993 - 1988 = 5, written
// 平成05年4月1日. The era changes between 2019/4/30 (平成31年) and 2019/5/1 (令和01年). A future date is
// turned down with BLANK only; NEXT1ST and TODAY let it through. For an empty date NEXT1ST gives
// the first of the next month, over the year's end too, while TODAY gives the western form. A date
// before the first era is treated like an unusable one.
INSTANTIATE_TEST_SUITE_P(
    Cases, GetWarekiDate,
    testing::Values(WarekiCase{"westernDate", Today, u"1975/4/1", "BLANK", u"昭和50年4月1日"},
                    WarekiCase{"eraLongFormComesBack", Today, u"昭和50年4月1日", "BLANK", u"昭和50年4月1日"},
                    WarekiCase{"eraYearWithLeadingZero", Today, u"1993/4/1", "BLANK", u"平成05年4月1日"},
                    WarekiCase{"lastDayOfHeisei", Today, u"2019/4/30", "BLANK", u"平成31年4月30日"},
                    WarekiCase{"firstDayOfReiwa", Today, u"2019/5/1", "BLANK", u"令和01年5月1日"},
                    WarekiCase{"reiwaLongForm", Today, u"令和8年6月1日", "NEXT1ST", u"令和08年6月1日"},
                    WarekiCase{"todayItself", Today, u"2026/6/15", "BLANK", u"令和08年6月15日"},
                    WarekiCase{"earlierThisYear", Today, u"2026/1/31", "BLANK", u"令和08年1月31日"},
                    WarekiCase{"futureWithBlank", Today, u"2026/6/16", "BLANK", u""},
                    WarekiCase{"futureWithNext1st", Today, u"2030/1/1", "NEXT1ST", u"令和12年1月1日"},
                    WarekiCase{"invalidWithBlank", Today, u"1975/2/30", "BLANK", u""},
                    WarekiCase{"emptyWithNext1st", Today, u"", "NEXT1ST", u"令和08年7月1日"},
                    WarekiCase{"emptyWithNext1stInDecember", QDate(2026, 12, 20), u"", "NEXT1ST", u"令和09年1月1日"},
                    WarekiCase{"next1stCrossesIntoReiwa", QDate(2019, 4, 10), u"", "NEXT1ST", u"令和01年5月1日"},
                    WarekiCase{"emptyWithToday", QDate(2026, 3, 5), u"", "TODAY", u"2026/3/5"},
                    WarekiCase{"futureWithToday", QDate(2026, 3, 5), u"2027/1/1", "TODAY", u"令和09年1月1日"},
                    WarekiCase{"unknownMode", Today, u"", "OTHER", u""},
                    WarekiCase{"modeInLowerCase", Today, u"", "next1st", u""},
                    WarekiCase{"beforeTheFirstEra", Today, u"1800/1/1", "NEXT1ST", u"令和08年7月1日"}),
    [](const auto &c) { return std::string(c.param.name); });

// --- F_GetKakuteiNen / F_GetKakuteiRitsu -----------------------------------

struct KakuteiCase
{
    const char *name;
    const char16_t *label;
    int years;
    // In Money's raw units, so the comparison is exact and no decimal text or floating value comes
    // between.
    qint64 factorRaw;
};

// Case names instead of bytes in test listings.
void PrintTo(const KakuteiCase &c, std::ostream *os) { *os << c.name; }

class Kakutei : public testing::TestWithParam<KakuteiCase>
{
};

TEST_P(Kakutei, givesYearsAndFactorOfTheAnnuityType)
{
    const KakuteiCase &c = GetParam();
    // Both functions read the same label and must agree on it: a label that gives no years also
    // gives a zero factor.
    EXPECT_EQ(plenora::F_GetKakuteiNen(QString::fromUtf16(c.label)), c.years);
    EXPECT_EQ(plenora::F_GetKakuteiRitsu(QString::fromUtf16(c.label)), Money::fromRaw(c.factorRaw));
}

// A label is accepted with its full ending (10年確定型) or as the bare number (10). The form in
// between, 10年, is not, and neither are full-width digits; these and the empty label give zero
// instead of an error.
INSTANTIATE_TEST_SUITE_P(
    Cases, Kakutei,
    testing::Values(KakuteiCase{"threeYears", u"3年確定型", 3, 29998}, KakuteiCase{"fourYearsBare", u"4", 4, 39804},
                    KakuteiCase{"fiveYears", u"5年確定型", 5, 49510}, KakuteiCase{"tenYears", u"10年確定型", 10, 96617},
                    KakuteiCase{"tenYearsBare", u"10", 10, 96617}, KakuteiCase{"yearsWithoutType", u"10年", 0, 0},
                    KakuteiCase{"fullWidthDigits", u"１０", 0, 0}, KakuteiCase{"empty", u"", 0, 0}),
    [](const auto &c) { return std::string(c.param.name); });

// --- F_DelTempMultiple -----------------------------------------------------

class DelTempMultiple : public testing::Test
{
protected:
    // F_DelTempMultiple takes no arguments and finds its database through the session, so the test
    // installation has to become the session's before the call. TearDown takes it out again for
    // the tests that follow.
    void SetUp() override { install.useAsSession(); }
    void TearDown() override { plenora::resetSession(); }

    // The place in the installation's system folder where the tests put the file; the function
    // learns of it only through the database row added to the installation.
    QString tempPath() const { return install.folders().g_SystemDir + QStringLiteral("/TempMultiple.mdb"); }

    // Declared before the installation, which is built inside it and must be gone before the
    // folder is removed.
    QTemporaryDir dir;
    TestInstallation install{dir.filePath(QStringLiteral("Plenora"))};
};

// Counts the rows of one table. The name goes into the SQL text as it is, so pass only fixed table
// names.
int rowCount(platform::db::Database &db, const QString &table)
{
    auto rs = db.openRecordset(QStringLiteral("SELECT COUNT(*) AS N FROM ") + table);
    return rs.field(QStringLiteral("N")).toInt();
}

TEST_F(DelTempMultiple, emptiesBothTemporaryTables)
{
    {
        // The block closes this connection before the function under test opens the same file.
        auto db = platform::db::Database::create(tempPath(), QStringLiteral("TEMPKEY"));
        db.executeScript(QStringLiteral(
            "CREATE TABLE T_MultipleTempBase (Id INTEGER); CREATE TABLE T_MultipleTempDetail (Id INTEGER);"
            "CREATE TABLE T_Other (Id INTEGER);"
            "INSERT INTO T_MultipleTempBase VALUES (1), (2); INSERT INTO T_MultipleTempDetail VALUES (3);"
            "INSERT INTO T_Other VALUES (4);"));
    }
    // Without this row the function has no path or key for the database and would do nothing, as
    // the next test shows.
    install.addDatabaseRow(QStringLiteral("TempMultiple"), tempPath(), QStringLiteral("TEMPKEY"));

    plenora::F_DelTempMultiple();

    // Opened anew, so the counts come from what was stored in the file.
    auto db = platform::db::Database::open(tempPath(), QStringLiteral("TEMPKEY"));
    EXPECT_EQ(rowCount(db, QStringLiteral("T_MultipleTempBase")), 0);
    EXPECT_EQ(rowCount(db, QStringLiteral("T_MultipleTempDetail")), 0);
    // The row in a table that is not temporary must survive, which shows that the clearing is
    // limited to the two tables.
    EXPECT_EQ(rowCount(db, QStringLiteral("T_Other")), 1);
}

TEST_F(DelTempMultiple, withoutItsDatabaseDoesNothing)
{
    // No row, then a row to a missing file, then a database without the tables.
    EXPECT_NO_THROW(plenora::F_DelTempMultiple());
    // This row stays for the rest of the test: at first its file is missing, later the same path
    // holds a database without the tables.
    install.addDatabaseRow(QStringLiteral("TempMultiple"), tempPath(), QString());
    EXPECT_NO_THROW(plenora::F_DelTempMultiple());
    // Trying to open the missing file must not create an empty one in its place.
    EXPECT_FALSE(QFileInfo::exists(tempPath()));
    TestInstallation::createDatabase(tempPath(), QString(), QStringLiteral("x"));
    EXPECT_NO_THROW(plenora::F_DelTempMultiple());
}

// --- F_ChkNumeric ----------------------------------------------------------

struct NumericCase
{
    const char *name;
    const char16_t *text;
    bool expected;
};

void PrintTo(const NumericCase &c, std::ostream *os) { *os << c.name; }

class ChkNumeric : public testing::TestWithParam<NumericCase>
{
};

// The empty text passes, so a caller that needs an entry has to check for that separately. Signs,
// separators, blanks and full-width digits all fail, which means a formatted amount such as 1,000
// must lose its comma first.
TEST_P(ChkNumeric, acceptsHalfWidthDigitsOnly)
{
    const NumericCase &c = GetParam();
    EXPECT_EQ(plenora::F_ChkNumeric(QString::fromUtf16(c.text)), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ChkNumeric,
    testing::Values(NumericCase{"emptyText", u"", true}, NumericCase{"leadingZero", u"0123", true},
                    NumericCase{"allTenDigits", u"9876543210", true}, NumericCase{"twoHalfWidthSpaces", u"  ", false},
                    NumericCase{"oneFullWidthSpace", u"\u3000", false}, NumericCase{"fullWidthDigits", u"１２", false},
                    NumericCase{"spaceBefore", u" 12", false}, NumericCase{"spaceAfter", u"12 ", false},
                    NumericCase{"minusSign", u"-1", false}, NumericCase{"decimalPoint", u"1.5", false},
                    NumericCase{"letterAfterDigit", u"1a", false}, NumericCase{"comma", u"1,000", false}),
    [](const auto &c) { return std::string(c.param.name); });

// --- F_ChkDay --------------------------------------------------------------

struct DayCase
{
    const char *name;
    // Year, month and day are texts, as typed into the boxes, and leading zeros are allowed.
    const char *year;
    const char *month;
    const char *day;
    bool expected;
};

void PrintTo(const DayCase &c, std::ostream *os) { *os << c.name; }

class ChkDay : public testing::TestWithParam<DayCase>
{
};

// Only the upper end is checked, against the length of the month: day 0 passes, so a caller that
// must exclude it needs its own check.
TEST_P(ChkDay, acceptsDaysUpToTheLastOfTheMonth)
{
    const DayCase &c = GetParam();
    EXPECT_EQ(plenora::F_ChkDay(QString::fromLatin1(c.year), QString::fromLatin1(c.month), QString::fromLatin1(c.day)),
              c.expected);
}

// 2000 is a leap year because 400 divides it, 1900 is not because only 100 does. Months outside 1
// to 12 run over into the neighbouring year: month 0 of 2012 is December 2011 and month 13 is
// January 2013, both with 31 days, so 31 passes and 32 fails.
INSTANTIATE_TEST_SUITE_P(Cases, ChkDay,
                         testing::Values(DayCase{"leapDayOf2000", "2000", "2", "29", true},
                                         DayCase{"leapDayOf2012", "2012", "2", "29", true},
                                         DayCase{"noLeapDayIn1900", "1900", "2", "29", false},
                                         DayCase{"noLeapDayIn2011", "2011", "2", "29", false},
                                         DayCase{"february28OfCommonYear", "2011", "2", "28", true},
                                         DayCase{"april30", "2012", "4", "30", true},
                                         DayCase{"april31", "2012", "4", "31", false},
                                         DayCase{"december31", "1989", "12", "31", true},
                                         DayCase{"dayZeroPasses", "2012", "4", "0", true},
                                         DayCase{"monthZeroIsDecemberBefore", "2012", "0", "31", true},
                                         DayCase{"monthThirteenIsJanuaryAfter", "2012", "13", "31", true},
                                         DayCase{"monthThirteenHasNo32nd", "2012", "13", "32", false},
                                         DayCase{"leadingZeros", "2012", "02", "09", true}),
                         [](const auto &c) { return std::string(c.param.name); });

TEST(ChkDay, passesAConversionErrorToItsCaller)
{
    // Text that is no number throws instead of giving false, so callers must be ready for a
    // TextError or check the boxes beforehand.
    EXPECT_THROW(plenora::F_ChkDay(QStringLiteral("19x0"), QStringLiteral("1"), QStringLiteral("1")),
                 platform::text::TextError);
    // An empty box throws as well, unlike in F_ChkNumeric, which accepts the empty text.
    EXPECT_THROW(plenora::F_ChkDay(QStringLiteral("2012"), QString(), QStringLiteral("1")), platform::text::TextError);
    // All digits, yet still an error: passing the digit check does not guarantee that the year can
    // be converted.
    EXPECT_THROW(plenora::F_ChkDay(QStringLiteral("99999"), QStringLiteral("1"), QStringLiteral("1")),
                 platform::text::TextError);
}

} // namespace

// --- box checks of the application forms ---------------------------------

enum class Check { Eisu, TelNo, Hankaku, Length3, Range1To12, Range1To100 };

struct BoxCheckCase
{
    const char *name;
    // Chooses the function and, for the length and range checks, the fixed limits it is called
    // with.
    Check check;
    const char16_t *text;
    bool expected;
};

void PrintTo(const BoxCheckCase &c, std::ostream *os) { *os << c.name; }

class BoxChecks : public testing::TestWithParam<BoxCheckCase>
{
};

TEST_P(BoxChecks, acceptOnlyTheirClass)
{
    const BoxCheckCase &c = GetParam();
    const QString text = QString::fromUtf16(c.text);
    // A new Check value needs its own case below. Without one the result stays false, and rows
    // expecting false would pass without having called anything.
    bool result = false;
    switch (c.check) {
    case Check::Eisu: result = plenora::F_ChkEisu(text); break;
    case Check::TelNo: result = plenora::F_ChkTelNo(text); break;
    case Check::Hankaku: result = plenora::F_ChkHankaku(text); break;
    case Check::Length3: result = plenora::F_ChkLength(text, 3); break;
    case Check::Range1To12: result = plenora::F_ChkNumRange(text, 1, 12); break;
    case Check::Range1To100: result = plenora::F_ChkNumRange(text, 1, 100); break;
    }
    EXPECT_EQ(result, c.expected);
}

// Every check lets the empty text through and turns down text of blanks only, even where it would
// otherwise fit: three spaces have the right length and still fail. A blank among other half-width
// characters is fine for F_ChkHankaku (AB-12 x) but not inside a telephone number. F_ChkLength
// counts characters, not bytes, so 一二三 has length 3. F_ChkNumRange ignores leading zeros, reading
// 012 as 12, and gives false for 2147483648, one more than a signed 32-bit number holds, instead
// of failing on it.
INSTANTIATE_TEST_SUITE_P(Cases, BoxChecks,
                         testing::Values(BoxCheckCase{"eisuEmpty", Check::Eisu, u"", true},
                                         BoxCheckCase{"eisuUpperAndDigits", Check::Eisu, u"AB12", true},
                                         BoxCheckCase{"eisuLowerCase", Check::Eisu, u"ab12", false},
                                         BoxCheckCase{"eisuFullWidth", Check::Eisu, u"ＡＢ", false},
                                         BoxCheckCase{"eisuTwoSpaces", Check::Eisu, u"  ", false},
                                         BoxCheckCase{"telEmpty", Check::TelNo, u"", true},
                                         BoxCheckCase{"telWithHyphens", Check::TelNo, u"03-1234-5678", true},
                                         BoxCheckCase{"telDigitsOnly", Check::TelNo, u"0312345678", true},
                                         BoxCheckCase{"telHyphensOnly", Check::TelNo, u"---", true},
                                         BoxCheckCase{"telParentheses", Check::TelNo, u"(03)1234", false},
                                         BoxCheckCase{"telBlankInside", Check::TelNo, u"03 1234", false},
                                         BoxCheckCase{"telFullWidthDash", Check::TelNo, u"03－1234", false},
                                         BoxCheckCase{"telFullWidthSpace", Check::TelNo, u"\u3000", false},
                                         BoxCheckCase{"hankakuEmpty", Check::Hankaku, u"", true},
                                         BoxCheckCase{"hankakuAscii", Check::Hankaku, u"AB-12 x", true},
                                         BoxCheckCase{"hankakuHalfWidthKana", Check::Hankaku, u"ｱｲｳ", true},
                                         BoxCheckCase{"hankakuFullWidthCharacter", Check::Hankaku, u"AB１", false},
                                         BoxCheckCase{"hankakuTwoSpaces", Check::Hankaku, u"  ", false},
                                         BoxCheckCase{"lengthEmpty", Check::Length3, u"", true},
                                         BoxCheckCase{"lengthThreeFullWidth", Check::Length3, u"一二三", true},
                                         BoxCheckCase{"lengthTwoDigits", Check::Length3, u"12", false},
                                         BoxCheckCase{"lengthFullWidthSpace", Check::Length3, u"\u3000", false},
                                         BoxCheckCase{"lengthThreeSpaces", Check::Length3, u"   ", false},
                                         BoxCheckCase{"rangeEmpty", Check::Range1To12, u"", true},
                                         BoxCheckCase{"rangeZero", Check::Range1To12, u"0", false},
                                         BoxCheckCase{"rangeThirteen", Check::Range1To12, u"13", false},
                                         BoxCheckCase{"rangeLowerBound", Check::Range1To12, u"1", true},
                                         BoxCheckCase{"rangeUpperBound", Check::Range1To12, u"12", true},
                                         BoxCheckCase{"rangeLeadingZero", Check::Range1To12, u"012", true},
                                         BoxCheckCase{"rangeManyLeadingZeros", Check::Range1To12, u"000000000000007",
                                                      true},
                                         BoxCheckCase{"rangeHundredInShare", Check::Range1To100, u"100", true},
                                         BoxCheckCase{"rangeBeyond32Bits", Check::Range1To100, u"2147483648", false},
                                         BoxCheckCase{"rangeMinus", Check::Range1To12, u"-1", false},
                                         BoxCheckCase{"rangeTwoSpaces", Check::Range1To12, u"  ", false}),
                         [](const auto &c) { return std::string(c.param.name); });

TEST(CutByte, keepsWholeCharactersWithinTheByteLimit)
{
    // A full-width character takes two bytes: two make 4, a third would make 6 and pass the limit
    // of 5, so it is dropped whole and the odd byte stays unused.
    EXPECT_EQ(plenora::F_CutByte(QStringLiteral("あいうえお"), 5), QStringLiteral("あい"));
    // A takes one byte and あ two, together 3, so only the A fits into 2.
    EXPECT_EQ(plenora::F_CutByte(QStringLiteral("Aあ"), 2), QStringLiteral("A"));
    // Half-width kana take one byte each, so all five fit.
    EXPECT_EQ(plenora::F_CutByte(QStringLiteral("ｱｲｳｴｵ"), 5), QStringLiteral("ｱｲｳｴｵ"));
    EXPECT_EQ(plenora::F_CutByte(QStringLiteral("abc"), 16), QStringLiteral("abc"));
    EXPECT_EQ(plenora::F_CutByte(QString(), 12), QString());
}

TEST(TextTransforms, parenthesesAndAmountSeparators)
{
    // Only the full-width parentheses change to half-width ones; the text between them stays.
    EXPECT_EQ(plenora::F_ChgKakko(QStringLiteral("終身保険（低CV型付）")), QStringLiteral("終身保険(低CV型付)"));
    EXPECT_EQ(plenora::F_ChgKakko(QStringLiteral("(a)")), QStringLiteral("(a)"));
    // The comma and the 万 are removed as characters. The amount is not multiplied, so the result
    // still counts in units of ten thousand.
    EXPECT_EQ(plenora::F_DelKanmaMan(QStringLiteral("1,000万")), QStringLiteral("1000"));
    // The full-width comma is not a separator here and stays in the text.
    EXPECT_EQ(plenora::F_DelKanmaMan(QStringLiteral("1，000")), QStringLiteral("1，000"));
    EXPECT_EQ(plenora::F_DelKanmaMan(QString()), QString());
}

struct KetaCase
{
    const char *name;
    const char16_t *amount;
    // The number of boxes in the row.
    qint16 keta;
    // How many boxes, counted from the left, the result covers.
    qint16 pos;
    // The unit the amount is divided by before it is placed; 1 leaves it undivided.
    qint16 tani;
    const char16_t *expected;
};

void PrintTo(const KetaCase &c, std::ostream *os) { *os << c.name; }

class GetKetaMoji : public testing::TestWithParam<KetaCase>
{
};

// The amount stands right-aligned in its row, and the result is the part of it that lies in the
// first pos boxes, without the blanks before it.
TEST_P(GetKetaMoji, givesWhatFallsIntoTheFirstBoxes)
{
    const KetaCase &c = GetParam();
    EXPECT_EQ(plenora::F_GetKetaMoji(QString::fromUtf16(c.amount), c.keta, c.pos, c.tani),
              QString::fromUtf16(c.expected));
}

// The commas go first: 12,345 has five digits, so in seven boxes the first two are empty. Two
// boxes therefore give nothing, three give 1, and five give 123. In tens 1,500 becomes 150, and
// 155 keeps its fraction as 15.5. An amount longer than the row gathers its surplus in the first
// box: nine digits in seven boxes are two too many, so the first box alone gives 1 + 2 = 3 digits,
// 123.
INSTANTIATE_TEST_SUITE_P(Cases, GetKetaMoji,
                         testing::Values(KetaCase{"beforeTheFirstDigit", u"12,345", 7, 2, 1, u""},
                                         KetaCase{"firstDigitOnly", u"12,345", 7, 3, 1, u"1"},
                                         KetaCase{"threeDigits", u"12,345", 7, 5, 1, u"123"},
                                         KetaCase{"wholeRow", u"12,345", 7, 7, 1, u"12345"},
                                         KetaCase{"inTens", u"1,500", 7, 7, 10, u"150"},
                                         KetaCase{"inTensWithAFraction", u"155", 7, 7, 10, u"15.5"},
                                         KetaCase{"longerThanTheRow", u"123456789", 7, 1, 1, u"123"}),
                         [](const auto &c) { return std::string(c.param.name); });

TEST(GetKetaMoji, amountThatIsNoNumberReachesTheCallerWhenDivided)
{
    // Dividing by 10 needs a number, so the conversion error comes out to the caller.
    EXPECT_THROW(plenora::F_GetKetaMoji(QStringLiteral("abc"), 7, 7, 10), platform::text::TextError);
    // With a unit of 1 nothing is converted and any text passes through, so this function cannot
    // serve as a check of the amount.
    EXPECT_EQ(plenora::F_GetKetaMoji(QStringLiteral("abc"), 7, 7, 1), QStringLiteral("abc"));
}
