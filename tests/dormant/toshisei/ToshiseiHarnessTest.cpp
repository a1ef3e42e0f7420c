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

TEST(ToshiseiHarness, projectsTheDemoDesignFromTheRateRows)
{
    ToshiseiFixture fx;
    fx.unitLinkedDemoDesign();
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
    fx.unitLinkedDemoDesign();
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

    EXPECT_EQ(fx.count("T_NenkinbaraiJyoho", "Id_Nenkin = 'S' AND Id_Hihokensha = 1"), 3);
}

} // namespace
} // namespace plenora::testing
