/*
 * Checks how CLS_OTHERRATE loads advance payment, principal and level-increase rates into a
 * RateTable indexed by count or year. Each test puts rows into a CalcFixture, builds it and then
 * calls the loader, which finds the database through the session set by build(). The tests look
 * beyond the loaded values at the return value and at which entries are cleared or left alone when
 * nothing is found.
 */
#include "calc/CLS_OTHERRATE.h"

#include "tests/calc/CalcFixture.h"
#include "tests/support/LoggedWarnings.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QStringList>
#include <QtGlobal>

#include <gtest/gtest.h>

using plenora::CLS_OTHERRATE;
using plenora::RateTable;
using plenora::testing::CalcFixture;
using plenora::testing::LoggedWarnings;

namespace {

// Day on which the advance payment rates are looked up; the validity windows in the tests are
// placed around it.
const QDate Date(2026, 4, 1);

// Rates 0 to 10 on the date: rate n is 1 + n / 1000 (rate 0 is 1).
void addZennoRows(CalcFixture &fx)
{
    // Three decimals at most, so the loader's cut to four decimals leaves these rates unchanged.
    for (int n = 0; n <= 10; ++n)
        fx.zenno(n, 1.0 + n / 1000.0);
}

// 7.0 equals no rate used in these tests, so an entry still holding it was not touched, whereas
// 0.0 means it was cleared.
RateTable prefilled()
{
    RateTable rates;
    rates.fill(7.0);
    return rates;
}

} // namespace

// Row 99 after other rows only ends the list. Its rate of 5.0 would stand out if it were stored.
TEST(CLS_OTHERRATE, zennoRatesStopAtTheClosingRow99)
{
    CalcFixture fx;
    addZennoRows(fx);
    fx.zenno(99, 5.0);
    fx.build();
    RateTable rates{};
    EXPECT_TRUE(CLS_OTHERRATE().ZOVFunc_GetZennoRate(Date, rates));
    for (int n = 0; n <= 10; ++n)
        EXPECT_DOUBLE_EQ(rates[size_t(n)], 1.0 + n / 1000.0) << n;
    EXPECT_EQ(rates[99], 0.0);
}

TEST(CLS_OTHERRATE, zennoRatesWithoutRow99AreAllRead)
{
    CalcFixture fx;
    addZennoRows(fx);
    fx.build();
    RateTable rates{};
    EXPECT_TRUE(CLS_OTHERRATE().ZOVFunc_GetZennoRate(Date, rates));
    EXPECT_DOUBLE_EQ(rates[10], 1.01);
    EXPECT_EQ(rates[11], 0.0);
}

// With no row before it, 99 counts as an ordinary entry and its rate is kept.
TEST(CLS_OTHERRATE, zennoRow99AloneOnTheDateIsStored)
{
    CalcFixture fx;
    fx.zenno(99, 1.5);
    fx.build();
    RateTable rates{};
    EXPECT_TRUE(CLS_OTHERRATE().ZOVFunc_GetZennoRate(Date, rates));
    EXPECT_DOUBLE_EQ(rates[99], 1.5);
}

// Row 1 is valid on that single day, so both ends must be inclusive; rows 2 and 3 miss it by one
// day on either side.
TEST(CLS_OTHERRATE, zennoRatesOnlyOfTheValidityWindowIncludingItsEnds)
{
    CalcFixture fx;
    fx.zenno(1, 1.1, QStringLiteral("2026-04-01"), QStringLiteral("2026-04-01"));
    fx.zenno(2, 1.2, QStringLiteral("2020-01-01"), QStringLiteral("2026-03-31"));
    fx.zenno(3, 1.3, QStringLiteral("2026-04-02"), QStringLiteral("2099-12-31"));
    fx.build();
    RateTable rates{};
    EXPECT_TRUE(CLS_OTHERRATE().ZOVFunc_GetZennoRate(Date, rates));
    EXPECT_DOUBLE_EQ(rates[1], 1.1);
    EXPECT_EQ(rates[2], 0.0);
    EXPECT_EQ(rates[3], 0.0);
}

// Entries 1 to 99 are cleared even though nothing is found, but entry 0 keeps the caller's value.
TEST(CLS_OTHERRATE, zennoDateOutsideEveryWindowZeroesRatesButRate0)
{
    CalcFixture fx;
    fx.zenno(1, 1.1, QStringLiteral("2020-01-01"), QStringLiteral("2020-12-31"));
    fx.build();
    RateTable rates = prefilled();
    EXPECT_FALSE(CLS_OTHERRATE().ZOVFunc_GetZennoRate(Date, rates));
    EXPECT_EQ(rates[0], 7.0);
    for (int n = 1; n <= 99; ++n)
        ASSERT_EQ(rates[size_t(n)], 0.0) << n;
}

// The highest index is 99, so a count of 100 fails the whole load, and the valid row 1 must not
// remain in the table either.
TEST(CLS_OTHERRATE, zennoCountOutsideTheTableIsAFault)
{
    CalcFixture fx;
    fx.zenno(1, 1.1);
    fx.zenno(100, 1.2);
    fx.build();
    RateTable rates{};
    EXPECT_FALSE(CLS_OTHERRATE().ZOVFunc_GetZennoRate(Date, rates));
    EXPECT_EQ(rates[1], 0.0);
}

// The fifth decimal is dropped: 1.98765 becomes 1.9876, where rounding half up would give 1.9877.
TEST(CLS_OTHERRATE, zennoRatesAreTakenToFourDecimals)
{
    CalcFixture fx;
    fx.zenno(2, 1.98765);
    fx.build();
    RateTable rates{};
    EXPECT_TRUE(CLS_OTHERRATE().ZOVFunc_GetZennoRate(Date, rates));
    EXPECT_DOUBLE_EQ(rates[2], 1.9876);
}

// The elapsed period is the index. Both terms must match, so 15/15 finds nothing, clears entry 1
// and leaves entry 0 alone.
TEST(CLS_OTHERRATE, kashuRatesByElapsedPeriodOrFalseForOtherTerms)
{
    CalcFixture fx;
    fx.kashu(QStringLiteral("NK1"), QStringLiteral("A"), 10, 10, 0, 8.5);
    fx.kashu(QStringLiteral("NK1"), QStringLiteral("A"), 10, 10, 1, 7.7);
    fx.build();
    RateTable rates{};
    EXPECT_TRUE(CLS_OTHERRATE().ZOVFunc_GetKashuSumRate(QStringLiteral("NK1"), QStringLiteral("A"), 10, 10, rates));
    EXPECT_DOUBLE_EQ(rates[0], 8.5);
    EXPECT_DOUBLE_EQ(rates[1], 7.7);
    RateTable other = prefilled();
    EXPECT_FALSE(CLS_OTHERRATE().ZOVFunc_GetKashuSumRate(QStringLiteral("NK1"), QStringLiteral("A"), 15, 15, other));
    EXPECT_EQ(other[0], 7.0);
    EXPECT_EQ(other[1], 0.0);
}

// A product without principal rates is the normal case, logged by nobody;
// a common rate database that cannot be opened is a failure and logged.
TEST(CLS_OTHERRATE, kashuRatesLogOnlyAFailure)
{
    CalcFixture fx;
    fx.kashu(QStringLiteral("NK1"), QStringLiteral("A"), 10, 10, 0, 8.5);
    fx.build();
    {
        LoggedWarnings log;
        RateTable rates = prefilled();
        EXPECT_FALSE(
            CLS_OTHERRATE().ZOVFunc_GetKashuSumRate(QStringLiteral("WU1"), QStringLiteral("A"), 10, 10, rates));
        EXPECT_EQ(rates[1], 0.0);
        EXPECT_EQ(log.lines(), QStringList());
    }
    // The file is searched for by name below the fixture's root and removed after build(), so the
    // session still points to an installation that now lacks it.
    QDirIterator files(fx.root(), {QStringLiteral("Common.mdb")}, QDir::Files, QDirIterator::Subdirectories);
    ASSERT_TRUE(files.hasNext());
    ASSERT_TRUE(QFile::remove(files.next()));
    LoggedWarnings log;
    RateTable rates = prefilled();
    EXPECT_FALSE(CLS_OTHERRATE().ZOVFunc_GetKashuSumRate(QStringLiteral("NK1"), QStringLiteral("A"), 10, 10, rates));
    // Has to be fatal, because back() on an empty list is undefined.
    ASSERT_FALSE(log.lines().isEmpty());
    EXPECT_TRUE(log.lines().back().startsWith(QStringLiteral("CLS_OTHERRATE::ZOVFunc_GetKashuSumRate failed")))
        << log.lines().join(u'\n').toStdString();
}

// The row also holds 1.00 for year 0, yet entry 0 stays 0.0 because loading starts at year 1.
// Without a matching row, clearing stops at entry 64.
TEST(CLS_OTHERRATE, teizoRatesOfYears1To64)
{
    CalcFixture fx;
    fx.teizoSum(QStringLiteral("TO3"), QStringLiteral("A"));
    fx.build();
    RateTable rates{};
    EXPECT_TRUE(CLS_OTHERRATE().ZOVFunc_GetTeizoSumRate(QStringLiteral("TO3"), QStringLiteral("A"), rates));
    EXPECT_EQ(rates[0], 0.0);
    EXPECT_DOUBLE_EQ(rates[1], 1.01);
    EXPECT_DOUBLE_EQ(rates[64], 1.64);
    EXPECT_EQ(rates[65], 0.0);
    RateTable none = prefilled();
    EXPECT_FALSE(CLS_OTHERRATE().ZOVFunc_GetTeizoSumRate(QStringLiteral("TO3"), QStringLiteral("B"), none));
    EXPECT_EQ(none[64], 0.0);
    EXPECT_EQ(none[65], 7.0);
}
