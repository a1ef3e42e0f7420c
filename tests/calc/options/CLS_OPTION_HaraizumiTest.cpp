// Paid-up trials on a small fixture: one product TT1 whose paid-up rate
// column n is 0.10 + 0.01 n per yen, so every figure can be worked out by hand.
#include "calc/options/CLS_OPTION.h"

#include "tests/calc/options/OptionFixture.h"
#include "tests/support/CaseName.h"

#include <QList>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using platform::text::Money;
using plenora::CLS_OPTION;
using plenora::testing::OptionFixture;
using plenora::testing::PrintTo;

namespace {

// Rate column n per yen.
double rate(int n) { return 0.10 + 0.01 * n; }

QList<double> stored(int columns = 100)
{
    QList<double> r;
    for (int n = 0; n < columns; ++n)
        r.append(std::round(rate(n) * 10000.0));
    return r;
}

Money yen(double amount) { return Money::fromDouble(amount); }

// Half away from zero at `places` (negative: tens).
double roundHalfUp(double value, int places)
{
    const double unit = std::pow(10.0, -places);
    return std::floor(value / unit + 0.5) * unit;
}

double cut4(double value) { return std::floor(value * 10000.0 + 1e-9) / 10000.0; }

// A 30-year-old man with TT1 of 10,000,000 yen for 20 years, paid 20 years;
// the projection row after nine years and its "H" copy at year 10 month 6.
struct Design
{
    int age = 30;
    int zenno = 0;
    int hoki = 20;
    int hara = 20;
    qint64 sum = 10000000;
    double cvAt9 = 500000;
    double kabunAt9 = 0;
    qint64 minimum = 100000;
    QString product = QStringLiteral("TT1");
    QString kata = QStringLiteral("A");
    QString rateKata = QStringLiteral("0");
    int rateTerm = 0; // 0: the insurance term
};

void build(OptionFixture &fx, const Design &d)
{
    for (const QString &tool : {QStringLiteral("MKT1101"), QStringLiteral("MKT1101H")}) {
        fx.insured({.tool = tool, .age = d.age, .zennokaisu = d.zenno});
        fx.line({.tool = tool, .product = d.product, .kata = d.kata, .hoki = d.hoki, .hara = d.hara, .sum = d.sum});
    }
    for (int year = 1; year <= d.hoki; ++year)
        fx.suii({.year = year,
                 .sum = d.sum,
                 .paid = 100000.0 * year,
                 .cv = year == 9 ? d.cvAt9 : 40000.0 * year,
                 .kabun = year == 9 ? d.kabunAt9 : 0});
    fx.suii({.tool = QStringLiteral("MKT1101H"), .year = 10, .month = 6, .sum = d.sum, .paid = 950000, .cv = 550000});
    fx.suii({.tool = QStringLiteral("MKT1101H"), .year = 9, .month = 12, .sum = d.sum, .paid = 900000, .cv = d.cvAt9});
    fx.product({.code = d.product, .minimum = d.minimum});
    fx.paidUpRates({.product = d.product,
                    .kata = d.rateKata,
                    .hoki = d.rateTerm ? d.rateTerm : d.hoki,
                    .hara = d.hara,
                    .age = d.age,
                    .rates = stored()});
    fx.build();
}

} // namespace

// The yearly trial at year 10 reads the projection row (9, 12), prices the
// change at rate column 8 and values Year 1, 2 … at columns 9, 10 …
TEST(CLS_OPTION_Haraizumi, yearlyTrialAtYearTenUsesColumnEightThenNineOn)
{
    OptionFixture fx;
    build(fx, {});
    CLS_OPTION option(fx.screen);
    ASSERT_TRUE(option.ZOVFunc_SetHaraizumiAll("MKT1101", "YEAR", 10, 1, 15, 1, "TEIKI"));

    const auto rows = fx.paidUpRows(1);
    const double sum = roundHalfUp(500000 / rate(8), -1);
    ASSERT_EQ(rows.size(), 2 + 11); // Year 100, Year 0, then E - (Y - 1) = 11 value rows
    EXPECT_EQ(rows[0].year, 100);
    EXPECT_EQ(rows[0].value, Money::fromInteger(10));
    EXPECT_EQ(rows[0].rate, Money::fromInteger(1));
    EXPECT_EQ(rows[1].year, 0);
    EXPECT_EQ(rows[1].value, yen(sum));
    EXPECT_EQ(rows[1].rate, Money());
    for (int i = 1; i <= 11; ++i) {
        SCOPED_TRACE(i);
        const double value = roundHalfUp(sum * rate(8 + i), 0);
        EXPECT_EQ(rows[1 + i].year, i);
        EXPECT_EQ(rows[1 + i].value, yen(value));
        EXPECT_EQ(rows[1 + i].rate, yen(cut4(value / 900000)));
    }
    // The second point (year 15) has rows of its own under trial id 2.
    EXPECT_EQ(fx.paidUpRows(2).size(), 2 + 6);
    EXPECT_TRUE(fx.paidUpRows(11).isEmpty());
}

// The year-and-month trial works on the "H" copy: month 1 reads the row
// before the anniversary like the yearly trial, month 7 reads (10, 6) and
// moves 6/12 of the way from column 8 to column 9.
TEST(CLS_OPTION_Haraizumi, yearAndMonthTrialInterpolatesBetweenTwoColumns)
{
    OptionFixture fx;
    build(fx, {});
    CLS_OPTION option(fx.screen);
    ASSERT_TRUE(option.ZOVFunc_SetHaraizumiAllM("MKT1101", "MONTH", 10, 1, 10, 7, "TEIKI"));

    const auto atMonth1 = fx.paidUpRows(1, QStringLiteral("MKT1101H"));
    const double sum1 = roundHalfUp(500000 / rate(8), -1);
    ASSERT_EQ(atMonth1.size(), 2 + 10); // MONTH: one value row fewer than YEAR
    EXPECT_EQ(atMonth1[1].value, yen(sum1));
    EXPECT_EQ(atMonth1[2].value, yen(roundHalfUp(sum1 * rate(9), 0)));

    const auto atMonth7 = fx.paidUpRows(2, QStringLiteral("MKT1101H"));
    const double p = rate(8) + 0.5 * (rate(9) - rate(8));
    const double sum7 = roundHalfUp(550000 / p, -1);
    ASSERT_EQ(atMonth7.size(), 2 + 10);
    EXPECT_EQ(atMonth7[0].value, Money::fromInteger(10));
    EXPECT_EQ(atMonth7[0].rate, Money::fromInteger(7));
    EXPECT_EQ(atMonth7[1].value, yen(sum7));
    EXPECT_EQ(atMonth7[2].value, yen(roundHalfUp(sum7 * rate(9), 0)));
    EXPECT_EQ(atMonth7[2].rate, yen(cut4(roundHalfUp(sum7 * rate(9), 0) / 950000)));
    // Nothing is written under the plain tool id.
    EXPECT_TRUE(fx.paidUpRows(1).isEmpty());
}

// Which change points get rows: a point needs a year beyond the advance
// payments and within the payment term, a projection row and a rate column.
struct PointCase
{
    const char *name;
    int zenno;
    int hara;
    int year;
    bool written;
};

class PaidUpPoints : public ::testing::TestWithParam<PointCase>
{
};

TEST_P(PaidUpPoints, pointGetsRowsOnlyWhenItQualifies)
{
    const PointCase &c = GetParam();
    OptionFixture fx;
    build(fx, {.zenno = c.zenno, .hara = c.hara});
    CLS_OPTION option(fx.screen);
    ASSERT_TRUE(option.ZOVFunc_SetHaraizumiAll("MKT1101", "YEAR", qint16(c.year), 1, 12, 1, "TEIKI"));
    EXPECT_EQ(!fx.paidUpRows(1).isEmpty(), c.written);
    // The other point is computed all the same.
    EXPECT_FALSE(fx.paidUpRows(2).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(CLS_OPTION_Haraizumi, PaidUpPoints,
                         ::testing::Values(PointCase{"yearAfterAdvancePayments", 5, 20, 6, true},
                                           PointCase{"yearEqualToAdvancePayments", 6, 20, 6, false},
                                           PointCase{"lastPaymentYear", 0, 12, 12, true},
                                           PointCase{"beyondPaymentTerm", 0, 12, 13, false},
                                           PointCase{"yearOneNeedsAColumnBelowZero", 0, 20, 1, false}),
                         [](const ::testing::TestParamInfo<PointCase> &row) { return std::string(row.param.name); });

// A paid-up sum above the sum insured is capped and the rest of the value is
// the settlement; an equal sum is not capped; a sum below the minimum gives
// no rows at all.
TEST(CLS_OPTION_Haraizumi, capSettlementAndMinimum)
{
    {
        SCOPED_TRACE("capped");
        OptionFixture fx;
        build(fx, {.sum = 2000000});
        ASSERT_TRUE(CLS_OPTION(fx.screen).ZOVFunc_SetHaraizumiAll("MKT1101", "YEAR", 10, 1, 10, 1, "TEIKI"));
        const auto rows = fx.paidUpRows(1);
        ASSERT_GE(rows.size(), 2);
        EXPECT_EQ(rows[1].value, Money::fromInteger(2000000));
        EXPECT_EQ(rows[1].rate, yen(500000 - roundHalfUp(2000000 * rate(8), 0)));
    }
    {
        SCOPED_TRACE("equal");
        OptionFixture fx;
        // 450,000 / 0.18 = 2,500,000 exactly.
        build(fx, {.sum = 2500000, .cvAt9 = 300000, .kabunAt9 = 150000});
        ASSERT_TRUE(CLS_OPTION(fx.screen).ZOVFunc_SetHaraizumiAll("MKT1101", "YEAR", 10, 1, 10, 1, "TEIKI"));
        const auto rows = fx.paidUpRows(1);
        ASSERT_GE(rows.size(), 2);
        EXPECT_EQ(rows[1].value, Money::fromInteger(2500000));
        EXPECT_EQ(rows[1].rate, Money());
    }
    {
        SCOPED_TRACE("below the minimum");
        OptionFixture fx;
        build(fx, {.minimum = 3000000});
        ASSERT_TRUE(CLS_OPTION(fx.screen).ZOVFunc_SetHaraizumiAll("MKT1101", "YEAR", 10, 1, 10, 1, "TEIKI"));
        EXPECT_TRUE(fx.paidUpRows(1).isEmpty());
    }
}

// Whole-life paid-up cover: the rows stop after attained age 99; LU1 and DI2
// look their rates up at term 99 and run their series to age 99, so that a
// whole-life trial of the term product LU1 has a value for every row.
struct WholeLifeCase
{
    const char *name;
    QString product;
    QString rateKata;
    int age;
    qint64 minimum; // of the product row; LU1 and DI2 have their own
    double cv;
    int valueRows; // 0: the point writes nothing
};

class WholeLifePaidUp : public ::testing::TestWithParam<WholeLifeCase>
{
};

TEST_P(WholeLifePaidUp, rowsRunToAttainedAgeNinetyNine)
{
    const WholeLifeCase &c = GetParam();
    OptionFixture fx;
    build(fx, {.age = c.age,
               .hoki = 20,
               .cvAt9 = c.cv,
               .minimum = c.minimum,
               .product = c.product,
               .rateKata = c.rateKata,
               .rateTerm = 99});
    CLS_OPTION option(fx.screen);
    ASSERT_TRUE(option.ZOVFunc_SetHaraizumiAll("MKT1101", "MONTH", 10, 1, 30, 1, "SHUSHIN"));
    const auto rows = fx.paidUpRows(11);
    if (c.valueRows == 0) {
        EXPECT_TRUE(rows.isEmpty());
        return;
    }
    ASSERT_EQ(rows.size(), 2 + c.valueRows);
    EXPECT_EQ(rows.last().year, c.valueRows);
    EXPECT_TRUE(fx.paidUpRows(1).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    CLS_OPTION_Haraizumi, WholeLifePaidUp,
    ::testing::Values(
        // Year 10 at age 40: the last row is the year of attained age 99, Year 50.
        WholeLifeCase{"di2StopsAtAgeNinetyNine", QStringLiteral("DI2"), QStringLiteral("0"), 40, 0, 500000, 50},
        WholeLifeCase{"di2BelowTwoMillion", QStringLiteral("DI2"), QStringLiteral("0"), 40, 0, 300000, 0},
        WholeLifeCase{"lu1RunsToAgeNinetyNine", QStringLiteral("LU1"), QStringLiteral("M"), 45, 0, 500000, 45},
        WholeLifeCase{"lu1BelowFiveHundredThousand", QStringLiteral("LU1"), QStringLiteral("M"), 45, 0, 80000, 0}),
    [](const ::testing::TestParamInfo<WholeLifeCase> &row) { return std::string(row.param.name); });

// Each trial replaces only its own kind; a failed trial leaves none of its
// kind (not even the rows of an earlier run).
TEST(CLS_OPTION_Haraizumi, trialsReplaceOnlyTheirKind)
{
    OptionFixture fx;
    // Cover for life (99 years), paid for 20 years.
    build(fx, {.age = 30, .hoki = 99, .hara = 20});
    CLS_OPTION option(fx.screen);
    ASSERT_TRUE(option.ZOVFunc_SetHaraizumiAll("MKT1101", "YEAR", 10, 1, 12, 1, "TEIKI"));
    ASSERT_TRUE(option.ZOVFunc_SetHaraizumiAll("MKT1101", "MONTH", 10, 1, 12, 1, "SHUSHIN"));
    // The value rows end with attained age 99: 30 + 9 + 60.
    const int term = fx.paidUpRows(1).size();
    ASSERT_EQ(term, 2 + 60);
    ASSERT_FALSE(fx.paidUpRows(11).isEmpty());

    // A second term trial at another year replaces the first.
    ASSERT_TRUE(option.ZOVFunc_SetHaraizumiAll("MKT1101", "YEAR", 11, 1, 12, 1, "TEIKI"));
    const auto again = fx.paidUpRows(1);
    ASSERT_FALSE(again.isEmpty());
    EXPECT_EQ(again[0].value, Money::fromInteger(11));
    EXPECT_EQ(again.size(), term - 1);
    EXPECT_FALSE(fx.paidUpRows(11).isEmpty());

    // Without an insured the trial fails and its kind is gone; the other kind stays.
    fx.execute(QStringLiteral("DELETE FROM T_SekkeiJyoho WHERE Id_Tool = 'MKT1101'"));
    EXPECT_FALSE(option.ZOVFunc_SetHaraizumiAll("MKT1101", "YEAR", 10, 1, 12, 1, "TEIKI"));
    EXPECT_TRUE(fx.paidUpRows(1).isEmpty());
    EXPECT_TRUE(fx.paidUpRows(2).isEmpty());
    EXPECT_FALSE(fx.paidUpRows(11).isEmpty());
    EXPECT_FALSE(option.ZOVFunc_SetHaraizumiAll("MKT1101", "YEAR", 10, 1, 12, 1, "OTHER"));
}

// A term trial at the last payment year of a design whose payments end with
// its cover: one value row by YEAR, none by MONTH.
TEST(CLS_OPTION_Haraizumi, changeAtTheLastYearWritesOneRowByYearNoneByMonth)
{
    OptionFixture fx;
    build(fx, {.hoki = 12, .hara = 12});
    CLS_OPTION option(fx.screen);
    ASSERT_TRUE(option.ZOVFunc_SetHaraizumiAll("MKT1101", "YEAR", 12, 1, 12, 1, "TEIKI"));
    EXPECT_EQ(fx.paidUpRows(1).size(), 3);
    ASSERT_TRUE(option.ZOVFunc_SetHaraizumiAll("MKT1101", "MONTH", 12, 1, 12, 1, "TEIKI"));
    EXPECT_EQ(fx.paidUpRows(1).size(), 2);
}

// GetHaraizumi alone: TO3 term cover looks its rates up under the mapped
// kata, and a kata outside the map finds no row.
TEST(CLS_OPTION_Haraizumi, to3TermCoverMapsItsKata)
{
    OptionFixture fx;
    fx.product({.code = QStringLiteral("TO3"), .ritsutani = 4});
    fx.paidUpRates({.product = QStringLiteral("TO3"),
                    .kata = QStringLiteral("J"),
                    .hoki = 20,
                    .hara = 20,
                    .age = 30,
                    .rates = stored()});
    fx.build();
    CLS_OPTION option(fx.screen);
    for (const auto &[kata, found] : {std::pair{QStringLiteral("B"), true},
                                      {QStringLiteral("2"), true},
                                      {QStringLiteral("A"), false},
                                      {QStringLiteral("X"), false}}) {
        SCOPED_TRACE(kata.toStdString());
        Money seisan = Money::fromInteger(7);
        Money sum = Money::fromInteger(7);
        CLS_OPTION::Series series;
        EXPECT_EQ(option.ZOVFunc_GetHaraizumi("TEIKI", 1, 30, "TO3", kata, 20, 20, Money::fromInteger(100000000), 9, 12,
                                              Money::fromInteger(500000), seisan, sum, series),
                  found);
        if (found) {
            EXPECT_EQ(sum, yen(roundHalfUp(500000 / rate(8), -1)));
            EXPECT_EQ(seisan, Money::fromInteger(7)); // not capped: left as passed
            EXPECT_EQ(series.size(), 1 + 12);         // k = 9 … 20
        } else {
            EXPECT_EQ(sum, Money());
            EXPECT_EQ(seisan, Money());
        }
    }
}
