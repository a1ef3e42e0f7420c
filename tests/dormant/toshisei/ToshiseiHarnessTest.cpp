// A unit-linked design prepared in the order its caller follows, on the demo
// data of the products it reads: insured rows, lines, returns, projection,
// both trials and the annuity rows.

#include "dormant/toshisei/CLS_TOSHISEI.h"
#include "dormant/toshisei/DetachedScreen.h"

#include "tests/dormant/toshisei/ToshiseiFixture.h"

#include "calc/options/CLS_OPTION.h"
#include "install/generator/RateModel.h"
#include "install/generator/UnitLinkedData.h"
#include "platform/db/Database.h"
#include "platform/db/Values.h"
#include "shell/CLS_SYSTEM.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace plenora::testing {
namespace {

using platform::db::asMoney;
using platform::text::Money;

// Insured 1 (a man of 40, 20 years, 1 000 万円, monthly, returns 0, 3.5 and
// 6 %) and insured 2 (a woman of 45, 15 years, 500 万円, two returns).
void prepareDesign(ToshiseiFixture &fx)
{
    fx.insured({.age = 40, .name = "投資 太郎", .contractor = "投資 花子"});
    fx.insured({.id = 2, .age = 45, .sex = "2"});
    fx.demoData();
    fx.build();
    const CLS_TOSHISEI ts;
    const double premium1 = install::unitLinkedModalPremium(10000000, 20, "08");
    const double premium2 = install::unitLinkedModalPremium(5000000, 15, "08");
    ASSERT_TRUE(ts.ZOVFunc_SetWT_SekkeiJyohoT(ToshiseiFixture::Tool, 1, 1, "UL1", "基本型", "20年", "20年",
                                              Money::fromInteger(1000), Money::fromDouble(premium1),
                                              Money::fromInteger(3), 40));
    ASSERT_TRUE(ts.ZOVFunc_SetWT_SekkeiJyohoT(ToshiseiFixture::Tool, 2, 1, "UL1", "基本型", "15年", "15年",
                                              Money::fromInteger(500), Money::fromDouble(premium2),
                                              Money::fromInteger(2), 45));
    ts.ZOVFunc_ResetWT_Unyoritsu(ToshiseiFixture::Tool);
    const double returns[] = {0, 3.5, 6};
    for (int k = 1; k <= 3; ++k) {
        ASSERT_TRUE(ts.ZOVFunc_SetWT_Unyoritsu(ToshiseiFixture::Tool, 1, k, everyYear(returns[k - 1])));
        ASSERT_TRUE(ts.ZOVFunc_SetWT_Unyoritsu(ToshiseiFixture::Tool, 2, k, everyYear(returns[k - 1])));
    }
    ASSERT_TRUE(ts.ZOVFunc_SetSuiiT(ToshiseiFixture::Tool));
}

TEST(ToshiseiHarness, projectsTheDemoDesignFromTheRateRows)
{
    ToshiseiFixture fx;
    prepareDesign(fx);
    EXPECT_EQ(fx.count("T_SuiiJyohoT", "Id_Hihokensha = 1"), 20);
    EXPECT_EQ(fx.count("T_SuiiJyohoT", "Id_Hihokensha = 2"), 15);

    // Year 10 under 3.5 %: the sum times the stored rate of column 09.
    std::optional<platform::db::Database> rate;
    ASSERT_TRUE(CLS_SYSTEM().ZOVFunc_SetDatabase(rate, "ShohinJyoho", "UL1"));
    const platform::db::Recordset row = rate->openRecordset(
        "SELECT M_VWritsu09 FROM CMSTM0209 WHERE ShouhinCode = 'UL1' AND HokenKikan = 20 AND HaraikomiKikan = 20 "
        "AND HihokenshaNenrei = 40 AND UnyouRitsu = 3.5 AND Haraikata = '08'");
    ASSERT_FALSE(row.eof());
    const double stored = row.field(0).toDouble();
    const double year10 = fx.yenAt("SELECT Haraimodoshikin02 FROM T_SuiiJyohoT WHERE Id_Tool = ? AND "
                                   "Id_Hihokensha = 1 AND Year = 10",
                                   {ToshiseiFixture::Tool});
    EXPECT_DOUBLE_EQ(year10, std::floor(10000000 * stored / 10000 + 0.5));
    // The stored rate is the account model's value.
    const QList<double> model = install::unitLinkedSurrenderValues(install::RateModel(), 1, 40, 20, 3.5, "08");
    EXPECT_NEAR(year10, model[9] * 10000000, 1000);
    // A higher return gives the higher value.
    const double at0 = fx.yenAt("SELECT Haraimodoshikin01 FROM T_SuiiJyohoT WHERE Id_Tool = ? AND "
                                "Id_Hihokensha = 1 AND Year = 10",
                                {ToshiseiFixture::Tool});
    const double at6 = fx.yenAt("SELECT Haraimodoshikin03 FROM T_SuiiJyohoT WHERE Id_Tool = ? AND "
                                "Id_Hihokensha = 1 AND Year = 10",
                                {ToshiseiFixture::Tool});
    EXPECT_LT(at0, year10);
    EXPECT_LT(year10, at6);
    // Insured 2 shows two returns.
    EXPECT_EQ(fx.yenAt("SELECT Haraimodoshikin03 FROM T_SuiiJyohoT WHERE Id_Tool = ? AND Id_Hihokensha = 2 "
                       "AND Year = 10",
                       {ToshiseiFixture::Tool}),
              0.0);
}

TEST(ToshiseiHarness, runsBothTrialsAndTheAnnuityRowsOnTheDemoData)
{
    ToshiseiFixture fx;
    prepareDesign(fx);
    const CLS_TOSHISEI ts;
    ASSERT_TRUE(ts.ZOVFunc_SetHaraizumi(ToshiseiFixture::Tool, 6));
    ASSERT_TRUE(ts.ZOVFunc_SetShushinHenko(ToshiseiFixture::Tool));
    for (int id : {11, 12, 13, 21, 22, 23})
        EXPECT_EQ(fx.count("T_HaraizumishisanJyoho", QStringLiteral("Id_Haraizumi = %1").arg(id)), 2 + 15) << id;
    for (int id : {31, 32, 33}) {
        EXPECT_EQ(fx.count("T_HaraizumishisanJyoho", QStringLiteral("Id_Haraizumi = %1").arg(id)), 1) << id;
        EXPECT_GT(fx.yenAt(QStringLiteral("SELECT Haraimodoshikin FROM T_HaraizumishisanJyoho WHERE Id_Tool = ? "
                                          "AND Id_Haraizumi = %1")
                               .arg(id),
                           {ToshiseiFixture::Tool}),
                  0.0);
    }
    // The paid-up sum of the 3.5 % return: the value at the end of year 5
    // at the price of one yen paid up then.
    const double value5 = fx.yenAt("SELECT Haraimodoshikin02 FROM T_SuiiJyohoT WHERE Id_Tool = ? AND "
                                   "Id_Hihokensha = 1 AND Year = 5",
                                   {ToshiseiFixture::Tool});
    const double paidUp = fx.yenAt("SELECT Haraimodoshikin FROM T_HaraizumishisanJyoho WHERE Id_Tool = ? AND "
                                   "Id_Haraizumi = 12 AND Year = 0",
                                   {ToshiseiFixture::Tool});
    EXPECT_GT(paidUp, value5);
    EXPECT_LT(paidUp, 10000000.5);

    const toshisei::DetachedScreen screen;
    ASSERT_TRUE(CLS_OPTION(screen).ZOVFunc_SetNenkinbarai(ToshiseiFixture::Tool, 1, "4", 0));
    EXPECT_EQ(fx.count("T_NenkinbaraiJyoho", "Id_Nenkin = 'S'"), 3);
}

} // namespace
} // namespace plenora::testing
