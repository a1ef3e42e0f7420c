// The surrender values of a unit-linked line (ZOVFunc_CalcCvUL) on small
// value tables whose figures can be checked by hand.

#include "dormant/toshisei/CLS_TOSHISEI.h"

#include "tests/dormant/toshisei/ToshiseiFixture.h"
#include "tests/support/CaseName.h"

#include "platform/db/Database.h"
#include "shell/CLS_SYSTEM.h"
#include "shell/Session.h"

#include <optional>

#include <gtest/gtest.h>

namespace plenora::testing {
namespace {

using plenora::testing::PrintTo;

using platform::text::Money;

// Rates 1000, 2000, … per 10 000 yen for years 1 … `years`: year i is worth
// sum × i / 10.
QList<double> steps(int years, double first = 1000)
{
    // Element 0 is the rate of year 1. With 10 years and the default first rate the list runs
    // 1000, 2000, … 10000, so year 10 is worth the whole sum.
    QList<double> rates;
    for (int t = 0; t < years; ++t)
        rates.append(first * (t + 1));
    return rates;
}

// One term and the table its row is put in. A case without values still has a row that fits every
// other key, so the choice of table alone decides the outcome.
struct BandCase
{
    const char *name;
    int years;
    const char *table; // the table the row lies in
    // This is less than `years` in the two cases without values: the row for 11 years sits in a
    // ten-column table and the one for 81 years in an eighty-column table.
    int columns;       // the value columns it carries (at most its band's)
    bool valued;       // the line gets values
};

// clang-format off
const BandCase BandCases[] = {
    {"tenYearsReadTheFirstBand",       10, "CMSTM0207", 10, true},
    {"elevenYearsReadTheSecond",       11, "CMSTM0208", 11, true},
    {"twentyYearsReadTheThird",        20, "CMSTM0209", 20, true},
    {"eightyYearsReadTheLast",         80, "CMSTM0216", 80, true},
    {"elevenYearsInTheFirstBandMiss",  11, "CMSTM0207", 10, false},
    {"eightyOneYearsHaveNoTable",      81, "CMSTM0216", 80, false},
};
// clang-format on

class CvBands : public ::testing::TestWithParam<BandCase>
{
};

// The call must succeed in every case. A term whose table holds no matching row is no failure; its
// years are then zero.
TEST_P(CvBands, readTheTableOfTheTermsBand)
{
    const BandCase &c = GetParam();
    ToshiseiFixture fx;
    fx.product({});
    // Term and payment years are both the case's years and the age equals the 10 passed below, so
    // the row matches the call on these keys.
    fx.valueRow({.table = c.table, .hoki = c.years, .hara = c.years, .age = 10, .male = steps(c.columns)});
    fx.build();
    // The marker −1 tells an element the function never touched from one it set to zero. A size of
    // 100 leaves room to look at index 82 in the longest case.
    CLS_TOSHISEI::YearValues cv(100, Money::fromInteger(-1));
    ASSERT_TRUE(CLS_TOSHISEI().ZOVFunc_CalcCvUL("20261001", "月払（口座振替）", 10, "1", "UL1", "A", qint16(c.years),
                                                qint16(c.years), Money::fromInteger(10000), everyYear(3.5), cv));
    // 10 000 × 1000 / 10 000 = 1000 for year 1.
    EXPECT_EQ(cv[1], c.valued ? Money::fromInteger(1000) : Money());
    // The last year shows that the table's last needed column is reached: for 80 years the rate is
    // 80 000 and the value 10 000 × 80 000 / 10 000 = 80 000.
    EXPECT_EQ(cv[c.years], c.valued ? Money::fromInteger(1000 * c.years) : Money());
    // Indexes beyond the term are the caller's.
    EXPECT_EQ(cv[c.years + 1], Money::fromInteger(-1));
}

INSTANTIATE_TEST_SUITE_P(Terms, CvBands, ::testing::ValuesIn(BandCases), CaseName());

// One combination of payment text, sex and returns. An expected 0 means that no rate row fits; the
// call itself still returns true.
struct KeyCase
{
    const char *name;
    const char *haraikata;
    const char *sex;
    // Goes into element 1 of the returns, while `laterReturn` fills the other years. Two cases let
    // them differ to show which one picks the row.
    double firstReturn;
    double laterReturn;
    double sum;
    double year1; // expected value of year 1
};

// clang-format off
const KeyCase KeyCases[] = {
    // 1 000 000 × 8250 / 10 000.
    {"monthlyMale",                 "月払（団体Ａ扱）", "1", 3.5, 3.5, 1000000, 825000},
    // 1 000 × 8255 / 10 000 = 825.5, rounded half up.
    {"halfYenRoundsUp",             "月払（口座振替）", "1", 3.5, 3.5, 1000,    826},
    {"femaleReadsTheFColumns",      "月払（集団扱）",   "2", 3.5, 3.5, 1000000, 700000},
    {"emptySexReadsTheFColumns",    "月払（口座振替）", "",  3.5, 3.5, 1000000, 700000},
    {"yearlyCode",                  "年払（前納）",     "1", 3.5, 3.5, 1000000, 900000},
    {"halfYearlyCode",              "半年払（振込）",   "1", 3.5, 3.5, 1000000, 850000},
    {"singlePaymentMatchesNoRow",   "一時払",           "1", 3.5, 3.5, 1000000, 0},
    {"monthlyTransferHasNoCode",    "月払（振込）",     "1", 3.5, 3.5, 1000000, 0},
    {"returnWithoutARow",           "月払（口座振替）", "1", 4.25, 3.5, 1000000, 0},
    {"laterYearsReturnsDoNotCount", "月払（口座振替）", "1", 3.5, 6.0, 1000000, 825000},
};
// clang-format on

class CvKeys : public ::testing::TestWithParam<KeyCase>
{
};

// The three rows differ in payment code and male rate and share the female rate 7000, so the value
// of year 1 reveals which row and which columns were read.
TEST_P(CvKeys, selectTheRowByPaymentCodeSexAndTheFirstYearsReturn)
{
    const KeyCase &c = GetParam();
    ToshiseiFixture fx;
    fx.product({});
    // Of 1 000 000 yen, code 08 gives 825 000, code 01 gives 900 000 and code 03 gives 850 000 for
    // a male.
    for (const auto &[code, male] : {std::pair{"08", 8250.0}, std::pair{"01", 9000.0}, std::pair{"03", 8500.0}}) {
        QList<double> m(10, male);
        m[0] = male;
        // The sum of 1000 occurs in the rounding case alone. The usual rate 8250 would give
        // exactly 825 there and leave nothing to round.
        if (QLatin1String(code) == QLatin1String("08") && c.sum == 1000)
            m[0] = 8255;
        fx.valueRow({.table = "CMSTM0207",
                     .hoki = 10,
                     .hara = 10,
                     .haraikata = code,
                     .male = m,
                     .female = QList<double>(10, 7000)});
    }
    fx.build();
    CLS_TOSHISEI::YearValues returns = everyYear(c.laterReturn);
    // Must follow the fill above, which sets year 1 to the later return as well.
    returns[1] = Money::fromDouble(c.firstReturn);
    // Eleven elements hold years 1 to 10 at their own index; index 0 is not a year.
    CLS_TOSHISEI::YearValues cv(11);
    ASSERT_TRUE(CLS_TOSHISEI().ZOVFunc_CalcCvUL("20261001", c.haraikata, 40, c.sex, "UL1", "A", 10, 10,
                                                Money::fromDouble(c.sum), returns, cv));
    EXPECT_EQ(cv[1], Money::fromDouble(c.year1));
}

INSTANTIATE_TEST_SUITE_P(Keys, CvKeys, ::testing::ValuesIn(KeyCases), CaseName());

// Tests of this class set up `fx` themselves, build it and then run `calc`, which leaves its
// result in `cv` for the checks.
class CvFaults : public ::testing::Test
{
protected:
    // The date is written as eight digits without separators. Term, payment years, age and sex are
    // fixed here, so rows meant to match need 10, 10, 40 and a male rate.
    bool calc(const char *kijyunbi = "20121001", const char *product = "UL1")
    {
        // The array is refilled with 5 before every call. Zeros found afterwards were therefore
        // written by the function, and a second call in the same test inherits nothing from the
        // first.
        cv = CLS_TOSHISEI::YearValues(11, Money::fromInteger(5));
        return CLS_TOSHISEI().ZOVFunc_CalcCvUL(kijyunbi, "月払（口座振替）", 40, "1", product, "A", 10, 10,
                                               Money::fromInteger(10000), everyYear(3.5), cv);
    }
    // Meant for use after `calc`. It covers years 1 to 10 and leaves index 0 unchecked.
    void expectZeros() const
    {
        for (int i = 1; i <= 10; ++i)
            EXPECT_EQ(cv[i], Money()) << "year " << i;
    }
    ToshiseiFixture fx;
    CLS_TOSHISEI::YearValues cv;
};

TEST_F(CvFaults, theRateUnitValidOnTheCalculationDateCounts)
{
    // Two validity windows with their own rate units: 2012-10-01 takes the
    // first, whose last day it is.
    fx.product({.ritsutani = 4, .validFrom = "2000-01-01", .validTo = "2012-10-01"});
    // The second window starts the day after the first ends, so two neighbouring dates fall under
    // different units. The unit is a power of ten: 10 000 × 1000 / 10^4 = 1000, but 10 000 × 1000
    // / 10^3 = 10 000.
    fx.validity({.ritsutani = 3, .validFrom = "2012-10-02", .validTo = "2099-12-31"});
    fx.valueRow({.table = "CMSTM0207", .hoki = 10, .hara = 10, .male = steps(10)});
    fx.build();
    ASSERT_TRUE(calc("20121001"));
    EXPECT_EQ(cv[1], Money::fromInteger(1000));
    // The same rate row serves both calls; nothing but the date changes the result by a factor of
    // ten.
    ASSERT_TRUE(calc("20121002"));
    EXPECT_EQ(cv[1], Money::fromInteger(10000));
}

TEST_F(CvFaults, noValidRateUnitFailsWithZeros)
{
    // This window opens after the default date 20121001 of `calc`. The rate row below does exist,
    // so the failure comes from the missing unit and not from a missing rate.
    fx.product({.validFrom = "2013-01-01"});
    fx.valueRow({.table = "CMSTM0207", .hoki = 10, .hara = 10, .male = steps(10)});
    fx.build();
    EXPECT_FALSE(calc());
    expectZeros();
}

TEST_F(CvFaults, aMissingValueColumnFailsWithZerosAlsoForTheYearsBefore)
{
    fx.product({});
    fx.build();
    // A value table that carries only the first five years.
    std::optional<platform::db::Database> rate;
    // Opens the rate database the fixture has built, so the table can be replaced after `build`.
    ASSERT_TRUE(CLS_SYSTEM().ZOVFunc_SetDatabase(rate, "ShohinJyoho", "UL1"));
    rate->execute("DROP TABLE CMSTM0207");
    // Columns 00 to 04 serve years 1 to 5, so year 6 of the ten-year term finds no column.
    rate->execute("CREATE TABLE CMSTM0207 (ShouhinCode TEXT, VWritsuyouKataCode TEXT, FamilyTokusokuCode TEXT, "
                  "RyouritsuTokuyakuCode TEXT, HokenKikan INTEGER, HaraikomiKikan INTEGER, HihokenshaNenrei INTEGER, "
                  "IchijiBaraiFlag INTEGER, Ritsushurui TEXT, UnyouRitsu REAL, Haraikata TEXT, M_VWritsu00 REAL, "
                  "M_VWritsu01 REAL, M_VWritsu02 REAL, M_VWritsu03 REAL, M_VWritsu04 REAL)");
    // The keys fit the call in `calc`, so the row is found and years 1 to 5 have rates. The zeros
    // expected for those years show that a late failure also wipes what could be valued.
    rate->execute("INSERT INTO CMSTM0207 VALUES ('UL1', 'A', '0', '0', 10, 10, 40, 0, 'W', 3.5, '08', 1000, 2000, "
                  "3000, 4000, 5000)");
    // Closes this connection before `calc` opens the database on its own.
    rate.reset();
    EXPECT_FALSE(calc());
    expectZeros();
}

TEST_F(CvFaults, aMissingRateDatabaseOrBadDateFails)
{
    fx.build();
    EXPECT_FALSE(calc("20121001", "ZZ9"));
    expectZeros();
    EXPECT_FALSE(calc("2012-10-01"));
    expectZeros();
}

} // namespace
} // namespace plenora::testing
