// The initial-risk trial on small projections: the loan schedule of level
// monthly repayments beside the first months of the design.
#include "calc/options/CLS_OPTION.h"

#include "tests/calc/options/OptionFixture.h"

#include "platform/db/Values.h"
#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

#include <cmath>

using platform::db::asMoney;
using platform::text::Money;
using plenora::CLS_OPTION;
using plenora::testing::OptionFixture;

namespace {

using plenora::testing::PrintTo;

// A projection of `years` years by month (or only month 12): premiums of
// 30,000 yen a month, so the first step holds 30,000 (by year 360,000).
void projection(OptionFixture &fx, int years, bool byMonth)
{
    fx.insured({});
    for (int year = 1; year <= years; ++year) {
        for (int month = byMonth ? 1 : 12; month <= 12; ++month) {
            const int k = (year - 1) * 12 + month;
            fx.suii({.year = year,
                     .month = month,
                     .paid = 30000.0 * k,
                     .cv = 1000.0 * k,
                     .mikeika = 500,
                     .kaiyaku = 1000.0 * k + 500,
                     .henrei = 0.0333});
        }
    }
    fx.suii({.tool = QStringLiteral("MKT1102"), .year = 1, .month = 1, .paid = 99999});
    fx.build();
}

struct LoanCase
{
    const char *name;
    int repayments;
    double rate;
    bool byMonth;
    int rowsCopied;
    int rowsRepaid;
};

class InitialRisk : public ::testing::TestWithParam<LoanCase>
{
};

TEST_P(InitialRisk, loanColumnsFollowTheExactScheduleCutToYen)
{
    const LoanCase &c = GetParam();
    OptionFixture fx;
    projection(fx, 4, c.byMonth);
    ASSERT_TRUE(CLS_OPTION(fx.screen).ZOVFunc_SetShokiRisk("MKT1101", c.rate, c.repayments));

    const auto rows = fx.query(QStringLiteral(
        "SELECT Id_Number, Year, Month, Hokenryoruikei, Mikeikahokenryo, Kaiyakujiuketorigaku, Henreiritsu, "
        "Hensaigaku, Uchiwake_Kinri, Uchiwake_Ganpon, Zansai, Dummy, Id_Tool, Id_Hihokensha "
        "FROM T_ShokiRisk ORDER BY Id_Number"));
    ASSERT_EQ(rows.size(), 1 + c.rowsCopied);

    // The loan: the premiums of the first projection step.
    const double p = c.byMonth ? 30000 : 360000;
    const double i = c.rate / 12;
    const int n = c.repayments;
    const double exact = i == 0 ? p / n : p * i / (1 - std::pow(1 + i, -n));
    const Money m = Money::fromInteger(qint64(std::floor(exact)));

    const QVariantList &param = rows.first();
    EXPECT_EQ(param.at(0).toInt(), 0);
    EXPECT_EQ(asMoney(param.at(3)), Money::fromInteger(n));
    EXPECT_EQ(asMoney(param.at(4)), Money::fromDouble(p));
    EXPECT_EQ(asMoney(param.at(5)), m);
    EXPECT_DOUBLE_EQ(param.at(6).toDouble(), c.rate);
    EXPECT_FALSE(param.at(7).isValid());

    Money balance = Money::fromDouble(p);
    int repaid = 0;
    for (int r = 1; r < rows.size(); ++r) {
        const QVariantList &row = rows.at(r);
        const int k = row.at(0).toInt();
        SCOPED_TRACE(k);
        EXPECT_EQ(k, (row.at(1).toInt() - 1) * 12 + row.at(2).toInt());
        EXPECT_EQ(asMoney(row.at(3)), Money::fromInteger(30000 * k));
        EXPECT_DOUBLE_EQ(row.at(6).toDouble(), 0.0333);
        EXPECT_EQ(row.at(12).toString(), "MKT1101");
        EXPECT_EQ(row.at(13).toInt(), 1);
        EXPECT_FALSE(row.at(11).isValid());
        if (k > n) {
            EXPECT_FALSE(row.at(7).isValid());
            EXPECT_FALSE(row.at(10).isValid());
            continue;
        }
        ++repaid;
        // Interest of repayment k: the rate on the exact balance after k - 1
        // exact repayments (closed form of the level-payment schedule).
        const double before =
            i == 0 ? p - exact * (k - 1) : p * std::pow(1 + i, k - 1) - exact * (std::pow(1 + i, k - 1) - 1) / i;
        const Money interest = Money::fromInteger(qint64(std::floor(i * before + 1e-9)));
        balance -= m - interest;
        EXPECT_EQ(asMoney(row.at(7)), m);
        EXPECT_EQ(asMoney(row.at(8)), interest);
        EXPECT_EQ(asMoney(row.at(9)), m - interest);
        EXPECT_EQ(asMoney(row.at(10)), balance);
    }
    EXPECT_EQ(repaid, c.rowsRepaid);
    if (c.byMonth && repaid == n) {
        // The cut repayment and interest leave a small remainder (of either
        // sign) after the last month, below a yen a month.
        EXPECT_LT(balance, Money::fromInteger(n));
        EXPECT_GT(balance, Money::fromInteger(-n));
    }
}

INSTANTIATE_TEST_SUITE_P(CLS_OPTION_ShokiRisk, InitialRisk,
                         ::testing::Values(LoanCase{"twentyFourMonths", 24, 0.025, true, 24, 24},
                                           LoanCase{"eighteenMonthsCopyTwoYears", 18, 0.025, true, 24, 18},
                                           LoanCase{"thirteenMonthsCopyTwoYears", 13, 0.03, true, 24, 13},
                                           LoanCase{"rateZero", 12, 0.0, true, 12, 12},
                                           LoanCase{"yearlyProjection", 30, 0.02, false, 3, 2}),
                         [](const ::testing::TestParamInfo<LoanCase> &row) { return std::string(row.param.name); });

// The table holds one trial: a run for another design leaves only its rows,
// a failed run none.
TEST(CLS_OPTION_ShokiRisk, runReplacesEveryRowAndFailureLeavesNone)
{
    OptionFixture fx;
    projection(fx, 2, true);
    CLS_OPTION option(fx.screen);
    ASSERT_TRUE(option.ZOVFunc_SetShokiRisk("MKT1101", 0.02, 24));
    ASSERT_TRUE(option.ZOVFunc_SetShokiRisk("MKT1102", 0.02, 12));
    EXPECT_EQ(fx.query(QStringLiteral("SELECT COUNT(*) FROM T_ShokiRisk WHERE Id_Tool = 'MKT1101'"))[0][0].toInt(), 0);
    EXPECT_EQ(fx.query(QStringLiteral("SELECT COUNT(*) FROM T_ShokiRisk WHERE Id_Tool = 'MKT1102'"))[0][0].toInt(), 2);

    EXPECT_FALSE(option.ZOVFunc_SetShokiRisk("MKT1199", 0.02, 12)); // no projection
    EXPECT_EQ(fx.query(QStringLiteral("SELECT COUNT(*) FROM T_ShokiRisk"))[0][0].toInt(), 0);
    EXPECT_FALSE(option.ZOVFunc_SetShokiRisk("MKT1101", 0.02, 0));
}

} // namespace
