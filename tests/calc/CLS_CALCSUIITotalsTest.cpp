/*
 * Runs ZOVFunc_SetSuii_Next on hand-written line rows of a single month and checks the totals it
 * derives, first for each insured and then over all insured. SetUp() prepares the work database,
 * stores the line rows and runs the calculation with 0.3 as its last argument. The tests then just
 * read the resulting totals through rate() and amount(), where insured 0 stands for everyone
 * together.
 */
#include "calc/CLS_CALCSUII.h"

#include "plan/testing/FakeHosyouScreen.h"
#include "shell/CLS_SYSTEM.h"
#include "tests/calc/ProjectionFixture.h"

#include "platform/db/Database.h"

#include <gtest/gtest.h>

#include <optional>

namespace plenora {
namespace {

using platform::text::Money;
using testing::ProjectionFixture;
using testing::yen;

const QString Tool = QStringLiteral("MKT1101");

// One line of one insured, with amounts in whole yen. Value columns that have no field here are
// stored as 0, except Hokenkingaku, which is 1,000,000 for each line.
struct LineRow
{
    int insured;
    int line;
    double zennoritsu;
    qint64 zennokijyun, haraimodoshi, kabun, ruikei, sonkinRuikei;
};

// Line rows of year 1 written by hand, so that each derived column can be
// followed: insured 1 stands for three persons, insured 2 for one, insured 3
// has no insured row and counts only for itself.
class CLS_CALCSUIITotals : public ::testing::Test
{
protected:
    void SetUp() override
    {
        fx.insured({.id = 1, .ninzu = 3});
        fx.insured({.id = 2, .ninzu = 1});
        fx.build();
        // clang-format off
        const LineRow rows[] = {
            {1, 1, 0.5, 10001, 100000, 18455, 150000, 1000000},
            {1, 2, 0.7, 0, 0, 0, 50000, 0},
            {2, 1, 0.0, 0, 50000, 0, 100000, 0},
            {3, 1, 0.2, 0, 999, 0, 1000, 0},
        };
        // clang-format on
        for (const LineRow &r : rows)
            fx.execute(QStringLiteral("INSERT INTO T_SuiiJyohoTemp (Id_Tool, Id_Hihokensha, Id_Shohin, Year, "
                                      "Month, Hokenkingaku, Hokenryo, Hokenryoruikei, Haraimodoshikin, "
                                      "Sonkingaku, Sonkingakuruikei, Shisankeijyogaku, "
                                      "Shisankeijyogakuruikei, Maebaraihokenryoruikei, Zennoritsu, "
                                      "Zennokijyunhokenryo, Hokentsumiatakin, Maebaraihokenryo, "
                                      "Shiharaihokenryo, Fukurikoseihi, Kabunhokenryo) "
                                      "VALUES (?, ?, ?, 1, 12, ?, 0, ?, ?, 0, ?, 0, 0, 0, ?, ?, 0, 0, 0, 0, ?)"),
                       {Tool, r.insured, r.line, QVariant::fromValue(yen(1000000)), QVariant::fromValue(yen(r.ruikei)),
                        QVariant::fromValue(yen(r.haraimodoshi)), QVariant::fromValue(yen(r.sonkinRuikei)),
                        r.zennoritsu, QVariant::fromValue(yen(r.zennokijyun)), QVariant::fromValue(yen(r.kabun))});

        // The line rows have to be stored before the calculation reads them. If either ASSERT
        // fails, googletest skips the test body, so no totals are read from a half-prepared
        // database.
        std::optional<platform::db::Database> db;
        ASSERT_TRUE(CLS_SYSTEM().ZOVFunc_SetDatabase(db, QStringLiteral("WorkTable"), QString()));
        const testing::FakeHosyouScreen screen;
        ASSERT_TRUE(CLS_CALCSUII(screen).ZOVFunc_SetSuii_Next(*db, Tool, Money::fromDouble(0.3)));
    }

    double rate(const char *column, int insured) const
    {
        return fx.totalValue(QLatin1String(column), 1, 12, insured).toDouble();
    }
    Money amount(const char *column, int insured) const
    {
        return fx.totalAmount(QLatin1String(column), 1, 12, insured);
    }

    ProjectionFixture fx;
};

TEST_F(CLS_CALCSUIITotals, insuredRowAddsItsLinesAndDerivesTheSurrenderAmount)
{
    EXPECT_EQ(amount("Hokenryoruikei", 1), yen(200000));
    EXPECT_EQ(amount("Hokenkingaku", 1), yen(2000000));
    // the smallest advance factor of the lines
    EXPECT_DOUBLE_EQ(rate("Zennoritsu", 1), 0.5);
    // 0.5 × 10,001 = 5,000.5, rounded half up
    EXPECT_EQ(amount("Mikeikahokenryo", 1), yen(5001));
    // 100,000 Haraimodoshikin + 5,001 from the line above + 18,455 Kabunhokenryo = 123,456. The
    // 5,001 enters already rounded.
    EXPECT_EQ(amount("Kaiyakujiuketorigaku", 1), yen(123456));
    // 123,456 / 200,000 = 0.61728, cut
    EXPECT_DOUBLE_EQ(rate("Henreiritsu", 1), 0.6172);
    // 0.3 × 1,000,000 = 300,000. That exceeds the 200,000 of premiums, so the next amount turns
    // negative: 200,000 − 300,000 = −100,000.
    EXPECT_EQ(amount("Zeikeigenkokaruikei", 1), yen(300000));
    EXPECT_EQ(amount("Jisshitsufutangaku", 1), yen(-100000));
    // −1.23456, cut toward zero
    EXPECT_DOUBLE_EQ(rate("Jisshitsuhenreiritsu", 1), -1.2345);
    // Fix(0 × 0 + 0.5) is 0
    EXPECT_EQ(amount("Mikeikahokenryo", 2), Money());
    EXPECT_DOUBLE_EQ(rate("Henreiritsu", 2), 0.5);
    // An insured without its insured row still has its own totals.
    EXPECT_EQ(amount("Kaiyakujiuketorigaku", 3), yen(999));
}

TEST_F(CLS_CALCSUIITotals, rowForAllInsuredWeighsByPersonsAndTakesItsRatesFromTheSums)
{
    // Insured 3 has a premium total of 1,000 but is left out, otherwise this would be 701,000.
    EXPECT_EQ(amount("Hokenryoruikei", 0), yen(3 * 200000 + 100000));
    // Rounded first, then weighted: 3 × 5,001 = 15,003, whereas rounding 3 × 5,000.5 at the end
    // would give 15,002.
    EXPECT_EQ(amount("Mikeikahokenryo", 0), yen(3 * 5001));
    EXPECT_EQ(amount("Kaiyakujiuketorigaku", 0), yen(3 * 123456 + 50000));
    EXPECT_EQ(amount("Zeikeigenkokaruikei", 0), yen(3 * 300000));
    EXPECT_EQ(amount("Jisshitsufutangaku", 0), yen(3 * -100000 + 100000));
    EXPECT_EQ(amount("Hokenkingaku", 0), yen(3 * 2000000 + 1000000));
    // the smallest of the insured rows, not weighted; insured 3 does not count
    EXPECT_DOUBLE_EQ(rate("Zennoritsu", 0), 0.0);
    // 420,368 / 700,000 = 0.6005257…, and 420,368 / −200,000 = −2.10184
    EXPECT_DOUBLE_EQ(rate("Henreiritsu", 0), 0.6005);
    // Rates are not averaged: weighting 0.6172 and 0.5 by persons would give about 0.5879 for
    // Henreiritsu instead of 0.6005.
    EXPECT_DOUBLE_EQ(rate("Jisshitsuhenreiritsu", 0), -2.1018);
    // Insured 1, 2 and 3, plus the row for insured 0.
    EXPECT_EQ(fx.rowCount(QStringLiteral("T_SuiiJyoho")), 4);
}

} // namespace
} // namespace plenora
