// Annuity-payment trials on small rate tables.
#include "calc/options/CLS_OPTION.h"

#include "tests/calc/options/OptionFixture.h"

#include "platform/db/Values.h"

#include <gtest/gtest.h>

using platform::db::asMoney;
using platform::text::Money;
using plenora::CLS_OPTION;
using plenora::testing::OptionFixture;

namespace {

// A 45-year-old man with a 20-year main contract of 10,000,000 yen (age 65 at
// its end); rate class B and C annuities certain for 5 and 10 years only, and
// a whole-life factor at 65.
void annuityRates(OptionFixture &fx)
{
    for (const QString &rateClass : {QStringLiteral("B"), QStringLiteral("A")}) {
        for (const auto &[years, rate] : {std::pair{5, 5.0}, {10, 10.0}})
            fx.rows(QStringLiteral("Kyotsu"), QString(), QStringLiteral("CMSTM0026"),
                    {{"HaitouBunrui", rateClass},
                     {"NenkinHoshouKikan", years},
                     {"NenkinGenshiritsu", rate},
                     {"TekiyouKaishibi", QStringLiteral("2000-01-01")},
                     {"TekiyouShuuryoubi", QStringLiteral("2099-12-31")}});
    }
    fx.rows(QStringLiteral("Kyotsu"), QString(), QStringLiteral("CMSTM0067"),
            {{"Seibetsu", 1},
             {"Nenrei", 65},
             {"NenkinHoshouKikan", 10},
             {"NenkinGenshiritsu", 20.0},
             {"TekiyouKaishibi", QStringLiteral("2000-01-01")},
             {"TekiyouShuuryoubi", QStringLiteral("2099-12-31")}});
}

void design(OptionFixture &fx, double valueAtEnd, double valueAtChange)
{
    fx.insured({.kijyunbi = QStringLiteral("20260401"), .age = 45});
    fx.line({.product = QStringLiteral("TT1"), .hoki = 20, .hara = 20, .sum = 10000000});
    fx.suii({.year = 20, .month = 12, .cv = valueAtEnd});
    fx.suii({.year = 9, .month = 12, .cv = valueAtChange});
    annuityRates(fx);
    fx.build();
}

QList<QVariantList> annuityRows(const OptionFixture &fx)
{
    return fx.query(QStringLiteral(
        "SELECT Id_Nenkin, Unyoritsu, [3NenKakutei], [5NenKakutei], [10NenKakutei], [20NenKakutei], "
        "ShushinNenkin, HenkoNendo, Nenkingenshi, ZanSum FROM T_NenkinbaraiJyoho WHERE Id_Tool = 'MKT1101' "
        "ORDER BY rowid"));
}

} // namespace

// 2,000,000 yen at the end: 400,000 a year over 5 years, 200,000 over 10,
// 100,000 for life (exactly the lower bound); missing periods give 1.
TEST(CLS_OPTION_Nenkin, annuityOfTheValueAtTheEnd)
{
    OptionFixture fx;
    design(fx, 2000000, 1000000);
    ASSERT_TRUE(CLS_OPTION(fx.screen).ZOVFunc_SetNenkinbarai("MKT1101", 1, "1", 0));
    const auto rows = annuityRows(fx);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0][0].toString(), "S");
    EXPECT_DOUBLE_EQ(rows[0][1].toDouble(), 0.0);
    EXPECT_EQ(asMoney(rows[0][2]), Money::fromInteger(1));
    EXPECT_EQ(asMoney(rows[0][3]), Money::fromInteger(400000));
    EXPECT_EQ(asMoney(rows[0][4]), Money::fromInteger(200000));
    EXPECT_EQ(asMoney(rows[0][5]), Money::fromInteger(1));
    EXPECT_EQ(asMoney(rows[0][6]), Money::fromInteger(100000));
}

// The switch at year 10 reads the value after nine years; "CV2" is the part
// beyond the remaining sum. Amounts below 100,000 yen are 0.
TEST(CLS_OPTION_Nenkin, switchToAnnuityWholeValueAndPartBeyondTheRemainingSum)
{
    OptionFixture fx;
    design(fx, 2000000, 1000000);
    CLS_OPTION option(fx.screen);
    ASSERT_TRUE(option.ZOVFunc_SetNenkinbarai("MKT1101", 1, "1", 0));
    ASSERT_TRUE(option.ZOVFunc_SetNenkinbaraiiko("MKT1101", 1, "1", 10, Money::fromInteger(4000000)));
    const auto rows = annuityRows(fx);
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0][0].toString(), "S");
    EXPECT_EQ(rows[1][0].toString(), "CV1");
    EXPECT_FALSE(rows[1][2].isValid());
    EXPECT_EQ(asMoney(rows[1][3]), Money::fromInteger(200000));
    EXPECT_EQ(asMoney(rows[1][4]), Money::fromInteger(100000));
    EXPECT_EQ(asMoney(rows[1][5]), Money::fromInteger(1));
    EXPECT_EQ(rows[1][7].toInt(), 10);
    EXPECT_EQ(asMoney(rows[1][8]), Money::fromInteger(1000000));
    EXPECT_EQ(asMoney(rows[1][9]), Money());
    // (10,000,000 − 4,000,000) × 1,000,000 / 10,000,000 = 600,000.
    EXPECT_EQ(rows[2][0].toString(), "CV2");
    EXPECT_EQ(asMoney(rows[2][8]), Money::fromInteger(600000));
    EXPECT_EQ(asMoney(rows[2][3]), Money::fromInteger(120000));
    EXPECT_EQ(asMoney(rows[2][4]), Money());
    EXPECT_EQ(asMoney(rows[2][9]), Money::fromInteger(4000000));

    // The annuity-payment trial removes the switch rows too.
    ASSERT_TRUE(option.ZOVFunc_SetNenkinbarai("MKT1101", 1, "1", 0));
    EXPECT_EQ(annuityRows(fx).size(), 1);
    // Without a projection row at the change the switch fails and leaves no CV rows.
    EXPECT_FALSE(option.ZOVFunc_SetNenkinbaraiiko("MKT1101", 1, "1", 15, Money()));
    EXPECT_EQ(annuityRows(fx).size(), 1);
}

// Several insured under one tool id (an upsell run keeps all its persons
// under one): each switch replaces only its own insured's rows.
TEST(CLS_OPTION_Nenkin, switchToAnnuityKeepsTheOtherInsuredsRows)
{
    OptionFixture fx;
    for (int id : {1, 2}) {
        fx.insured({.id = id, .age = 45});
        fx.line({.insured = id, .product = QStringLiteral("TT1"), .hoki = 20, .hara = 20, .sum = 10000000});
        fx.suii({.insured = id, .year = 9, .month = 12, .cv = 1000000.0 * id});
    }
    annuityRates(fx);
    fx.build();
    const CLS_OPTION option(fx.screen);
    const Money zan = Money::fromInteger(4000000);
    ASSERT_TRUE(option.ZOVFunc_SetNenkinbaraiiko("MKT1101", 1, "1", 10, zan));
    ASSERT_TRUE(option.ZOVFunc_SetNenkinbaraiiko("MKT1101", 2, "1", 10, zan));
    ASSERT_TRUE(option.ZOVFunc_SetNenkinbaraiiko("MKT1101", 1, "1", 10, zan));
    const QList<QVariantList> rows = fx.query(QStringLiteral(
        "SELECT Id_Hihokensha, Id_Nenkin, Nenkingenshi FROM T_NenkinbaraiJyoho ORDER BY Id_Hihokensha, Id_Nenkin"));
    ASSERT_EQ(rows.size(), 4);
    const QList<std::pair<int, QString>> expected = {
        {1, QStringLiteral("CV1")}, {1, QStringLiteral("CV2")}, {2, QStringLiteral("CV1")}, {2, QStringLiteral("CV2")}};
    for (qsizetype k = 0; k < rows.size(); ++k) {
        EXPECT_EQ(rows[k][0].toInt(), expected[k].first);
        EXPECT_EQ(rows[k][1].toString(), expected[k].second);
    }
    EXPECT_EQ(asMoney(rows[2][2]), Money::fromInteger(2000000));
}

// The factors: a period the table lacks keeps its value; the whole-life
// factor is 0 outside 55 to 75; an unknown class has no row.
TEST(CLS_OPTION_Nenkin, factorsOfTheRateClass)
{
    OptionFixture fx;
    design(fx, 0, 0);
    CLS_OPTION option(fx.screen);
    double f3 = 7, f4 = 7, f5 = 7, f10 = 7, f15 = 7, f20 = 7, life = 7;
    ASSERT_TRUE(
        option.ZOVFunc_GetNenkinRitsu("S", false, false, "20260401", 65, 1, "TT1", f3, f4, f5, f10, f15, f20, life));
    EXPECT_EQ(f3, 7);
    EXPECT_DOUBLE_EQ(f5, 0.2);
    EXPECT_DOUBLE_EQ(f10, 0.1);
    EXPECT_DOUBLE_EQ(life, 0.05);
    ASSERT_TRUE(
        option.ZOVFunc_GetNenkinRitsu("S", false, false, "20260401", 76, 1, "TT1", f3, f4, f5, f10, f15, f20, life));
    EXPECT_EQ(life, 0);
    EXPECT_FALSE(
        option.ZOVFunc_GetNenkinRitsu("X", true, false, "20260401", 65, 1, "TT1", f3, f4, f5, f10, f15, f20, life));
}
