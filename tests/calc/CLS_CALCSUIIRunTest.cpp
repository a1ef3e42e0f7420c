#include "calc/CLS_CALCSUII.h"

#include "plan/testing/FakeHosyouScreen.h"
#include "tests/calc/ProjectionFixture.h"

#include "shell/CLS_SYSTEM.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <optional>
#include <utility>

namespace plenora {
namespace {

using plenora::testing::PrintTo;

using platform::text::Money;
using testing::ProjectionFixture;
using testing::yen;

const QString Tool = QStringLiteral("MKT1101");

bool project(const QString &calcType, const QString &type = QStringLiteral("SHINKEIYAKU"), qint16 henkoNendo = 0)
{
    const testing::FakeHosyouScreen screen;
    return CLS_CALCSUII(screen).ZOVFunc_SetSuii(Tool, calcType, type, henkoNendo);
}

// A man of 30 with a ten-year cover TT1 of 1,000,000 yen at 100,000 yen a
// year, and a five-year rider TR1 of 500,000 yen at 20,000 yen a year.
void tenYearDesign(ProjectionFixture &fx, ProjectionFixture::Insured insured = {})
{
    fx.product({.code = QStringLiteral("TT1")});
    fx.product({.code = QStringLiteral("TR1")});
    fx.insured(insured);
    fx.line({.tool = insured.tool, .insured = insured.id, .id = 1, .sum = 1000000, .premium = 100000});
    fx.line(ProjectionFixture::fiveYearRider(insured.id, 2, 20000, insured.tool));
}

TEST(CLS_CALCSUIIRun, yearlyRunWritesMonth12OfEveryYearForEveryLine)
{
    ProjectionFixture fx;
    tenYearDesign(fx);
    fx.cashValues(ProjectionFixture::tenYearCashValues());
    fx.build();

    ASSERT_TRUE(project(QStringLiteral("YEAR")));
    EXPECT_EQ(fx.rowCount(QStringLiteral("T_SuiiJyohoTemp")), 2 * 10);
    EXPECT_EQ(fx.rowCount(QStringLiteral("T_SuiiJyoho")), 10 + 10);
    EXPECT_EQ(fx.tempAmount(QStringLiteral("Hokenkingaku"), 10, 12), yen(1000000));
    EXPECT_EQ(fx.tempAmount(QStringLiteral("Hokenryoruikei"), 10, 12), yen(1000000));
    EXPECT_EQ(fx.tempAmount(QStringLiteral("Haraimodoshikin"), 3, 12), yen(200000));

    // The rider has ended after five years: its later rows carry only its
    // cumulative premium.
    EXPECT_EQ(fx.tempAmount(QStringLiteral("Hokenryo"), 5, 12, 2), yen(20000));
    EXPECT_EQ(fx.tempAmount(QStringLiteral("Hokenkingaku"), 6, 12, 2), Money());
    EXPECT_EQ(fx.tempAmount(QStringLiteral("Hokenryo"), 6, 12, 2), Money());
    EXPECT_EQ(fx.tempAmount(QStringLiteral("Hokenryoruikei"), 10, 12, 2), yen(100000));
    EXPECT_EQ(fx.tempAmount(QStringLiteral("Zennokijyunhokenryo"), 10, 12, 2), Money());

    // The insured's row adds its lines up.
    EXPECT_EQ(fx.totalAmount(QStringLiteral("Hokenryoruikei"), 3, 12), yen(360000));
    EXPECT_EQ(fx.totalAmount(QStringLiteral("Hokenkingaku"), 3, 12), yen(1500000));
    EXPECT_DOUBLE_EQ(fx.totalValue(QStringLiteral("Henreiritsu"), 3, 12).toDouble(), 0.5555);
}

TEST(CLS_CALCSUIIRun, monthlyRunWritesTwelveMonthsAndTheHalfYearlyRefund)
{
    ProjectionFixture fx;
    tenYearDesign(fx, {.haraikata = QStringLiteral("半年払（口座振替）"), .keisu = 2});
    fx.build();

    ASSERT_TRUE(project(QStringLiteral("MONTH")));
    EXPECT_EQ(fx.rowCount(QStringLiteral("T_SuiiJyohoTemp")), 2 * 10 * 12);
    EXPECT_EQ(fx.tempAmount(QStringLiteral("Hokenryo"), 1, 1), yen(100000));
    EXPECT_EQ(fx.tempAmount(QStringLiteral("Hokenryo"), 1, 2), Money());
    EXPECT_EQ(fx.tempAmount(QStringLiteral("Hokenryo"), 1, 7), yen(100000));
    EXPECT_EQ(fx.tempAmount(QStringLiteral("Hokenryoruikei"), 2, 7), yen(400000));
    EXPECT_EQ(fx.tempAmount(QStringLiteral("Kabunhokenryo"), 1, 2), yen(66670));
    EXPECT_EQ(fx.tempAmount(QStringLiteral("Kabunhokenryo"), 1, 6), Money());
    // The refund reaches the surrender amount of the insured.
    EXPECT_EQ(fx.totalAmount(QStringLiteral("Kabunhokenryo"), 1, 2), yen(66670 + 13334));
    EXPECT_EQ(fx.totalAmount(QStringLiteral("Kaiyakujiuketorigaku"), 1, 2), yen(66670 + 13334));
}

// Two insured standing for three persons and one: the row for all insured
// weighs each insured's amounts by its persons, and takes its return rate from
// the summed amounts, not from the insured's rates.
TEST(CLS_CALCSUIIRun, totalsForAllInsuredWeighByPersonsAndRecomputeTheRate)
{
    ProjectionFixture fx;
    fx.product({.code = QStringLiteral("TT1")});
    fx.insured({.id = 1, .age = 30, .ninzu = 3});
    fx.insured({.id = 2, .age = 40, .ninzu = 1});
    fx.line({.insured = 1, .sum = 1000000, .premium = 100000});
    fx.line({.insured = 2, .sum = 1000000, .premium = 200000});
    fx.cashValues({.age = 30, .yearEnd = {500}});
    fx.cashValues({.age = 40, .yearEnd = {300}});
    fx.build();

    ASSERT_TRUE(project(QStringLiteral("YEAR")));
    EXPECT_DOUBLE_EQ(fx.totalValue(QStringLiteral("Henreiritsu"), 1, 12, 1).toDouble(), 0.5);
    EXPECT_DOUBLE_EQ(fx.totalValue(QStringLiteral("Henreiritsu"), 1, 12, 2).toDouble(), 0.15);
    EXPECT_EQ(fx.totalAmount(QStringLiteral("Hokenryoruikei"), 1, 12, 0), yen(500000));
    EXPECT_EQ(fx.totalAmount(QStringLiteral("Haraimodoshikin"), 1, 12, 0), yen(180000));
    EXPECT_EQ(fx.totalAmount(QStringLiteral("Kaiyakujiuketorigaku"), 1, 12, 0), yen(180000));
    EXPECT_EQ(fx.totalAmount(QStringLiteral("Hokenkingaku"), 1, 12, 0), yen(4000000));
    EXPECT_DOUBLE_EQ(fx.totalValue(QStringLiteral("Henreiritsu"), 1, 12, 0).toDouble(), 0.36);
    EXPECT_DOUBLE_EQ(fx.totalValue(QStringLiteral("Jisshitsuhenreiritsu"), 1, 12, 0).toDouble(), 0.36);
}

// A row with nothing paid, or with the whole premium returned as tax saving,
// has no return rate: it shows 0 instead of failing the run.
TEST(CLS_CALCSUIIRun, returnRateOfARowWithoutPremiumOrBurdenIsZero)
{
    ProjectionFixture fx;
    fx.product({.code = QStringLiteral("TT1"), .keirishori = QStringLiteral("9_3_5")});
    fx.product({.code = QStringLiteral("TF1")});
    // The first insured expenses every premium at a tax rate of 100 %.
    fx.insured({.id = 1, .tax = 1.0});
    fx.insured({.id = 2});
    fx.line({.insured = 1, .sum = 1000000, .premium = 100000});
    fx.line({.insured = 2, .product = QStringLiteral("TF1"), .sum = 1000000, .premium = 0});
    fx.cashValues({.yearEnd = {500}});
    fx.cashValues({.product = QStringLiteral("TF1"), .yearEnd = {500}});
    fx.build();

    ASSERT_TRUE(project(QStringLiteral("YEAR")));
    EXPECT_EQ(fx.totalAmount(QStringLiteral("Zeikeigenkokaruikei"), 1, 12, 1), yen(100000));
    EXPECT_EQ(fx.totalAmount(QStringLiteral("Jisshitsufutangaku"), 1, 12, 1), Money());
    EXPECT_DOUBLE_EQ(fx.totalValue(QStringLiteral("Henreiritsu"), 1, 12, 1).toDouble(), 0.5);
    EXPECT_DOUBLE_EQ(fx.totalValue(QStringLiteral("Jisshitsuhenreiritsu"), 1, 12, 1).toDouble(), 0.0);
    EXPECT_EQ(fx.totalAmount(QStringLiteral("Hokenryoruikei"), 1, 12, 2), Money());
    EXPECT_EQ(fx.totalAmount(QStringLiteral("Kaiyakujiuketorigaku"), 1, 12, 2), yen(50000));
    EXPECT_DOUBLE_EQ(fx.totalValue(QStringLiteral("Henreiritsu"), 1, 12, 2).toDouble(), 0.0);
    EXPECT_DOUBLE_EQ(fx.totalValue(QStringLiteral("Jisshitsuhenreiritsu"), 1, 12, 2).toDouble(), 0.0);
}

// A renewable rider (renewal up to age 80) of a man of 40 stays in force,
// paying its premium, until policy year 40 when the horizon reaches so far.
TEST(CLS_CALCSUIIRun, renewableLineStaysInForceUpToItsRenewalAge)
{
    ProjectionFixture fx;
    fx.product({.code = QStringLiteral("TT1")});
    fx.product({.code = QStringLiteral("TR1"), .koshin = 80});
    fx.insured({.age = 40});
    fx.line({.id = 1,
             .hyoji = QStringLiteral("終身"),
             .hokenkikan = 59,
             .haraikomikikan = 59,
             .sum = 1000000,
             .premium = 30000});
    fx.line({.id = 2, .product = QStringLiteral("TR1"), .sum = 500000, .premium = 5000});
    fx.build();

    ASSERT_TRUE(project(QStringLiteral("YEAR")));
    EXPECT_EQ(fx.rowCount(QStringLiteral("T_SuiiJyohoTemp")), 2 * 59);
    EXPECT_EQ(fx.tempAmount(QStringLiteral("Hokenryo"), 11, 12, 2), yen(5000));
    EXPECT_EQ(fx.tempAmount(QStringLiteral("Hokenkingaku"), 40, 12, 2), yen(500000));
    EXPECT_EQ(fx.tempAmount(QStringLiteral("Hokenryoruikei"), 40, 12, 2), yen(200000));
    EXPECT_EQ(fx.tempAmount(QStringLiteral("Hokenkingaku"), 41, 12, 2), Money());
    EXPECT_EQ(fx.tempAmount(QStringLiteral("Hokenryo"), 41, 12, 2), Money());
    EXPECT_EQ(fx.tempAmount(QStringLiteral("Hokenryoruikei"), 59, 12, 2), yen(200000));
}

// The cash value raises the death benefit where the product says it is a
// floor of it.
TEST(CLS_CALCSUIIRun, cashValueAboveTheSumBecomesTheSumInsured)
{
    ProjectionFixture fx;
    fx.product({.code = QStringLiteral("TT1")});
    fx.insured({});
    fx.line({.sum = 1000000, .premium = 100000});
    fx.sRitsu(QStringLiteral("TT1"), QStringLiteral("A"), 1.0, true);
    fx.cashValues({.yearEnd = {5000, 12000}});
    fx.build();

    ASSERT_TRUE(project(QStringLiteral("MONTH")));
    EXPECT_EQ(fx.tempAmount(QStringLiteral("Hokenkingaku"), 1, 12), yen(1000000));
    EXPECT_EQ(fx.tempAmount(QStringLiteral("Hokenkingaku"), 2, 1), yen(1200000));
    EXPECT_EQ(fx.tempAmount(QStringLiteral("Hokenkingaku"), 2, 12), yen(1200000));
}

// The cancer income cover of kata A pays its monthly annuity for every month
// passed since the start: the base of the year (the sum times the premium
// factor of its monthly rate) times the number of the month.
TEST(CLS_CALCSUIIRun, cancerIncomeCoverCountsTheMonthsOfItsAnnuity)
{
    ProjectionFixture fx;
    fx.product({.code = QStringLiteral("CI1")});
    fx.insured({.haraikata = QStringLiteral("月払（口座振替）"), .keisu = 12});
    fx.line({.product = QStringLiteral("CI1"), .sum = 1000000, .premium = 3000});
    // The size band and no cash values.
    fx.cashValues({.product = QStringLiteral("CI1"), .haraikomikikan = 0});
    // 50 per 10,000 yen a month: a factor of 0.005, a base of 5,000 yen.
    fx.rows(
        {QStringLiteral("ShohinJyoho"),
         QStringLiteral("CI1"),
         QStringLiteral("CMSTM0005"),
         {QStringLiteral("ShouhinCode"), QStringLiteral("PritsuyouKataCode"), QStringLiteral("HokenKikan"),
          QStringLiteral("HaraikomiKikan"), QStringLiteral("HihokenshaNenrei"), QStringLiteral("M_TsukiBaraiPritsu")},
         {{QStringLiteral("CI1"), QStringLiteral("A"), 10, 0, 30, 50.0}}});
    fx.build();

    ASSERT_TRUE(project(QStringLiteral("MONTH")));
    EXPECT_EQ(fx.tempAmount(QStringLiteral("Hokenkingaku"), 1, 1), yen(5000));
    EXPECT_EQ(fx.tempAmount(QStringLiteral("Hokenkingaku"), 1, 12), yen(60000));
    EXPECT_EQ(fx.tempAmount(QStringLiteral("Hokenkingaku"), 2, 1), yen(65000));
    EXPECT_EQ(fx.tempAmount(QStringLiteral("Hokenkingaku"), 10, 12), yen(600000));
    ASSERT_TRUE(project(QStringLiteral("YEAR")));
    EXPECT_EQ(fx.tempAmount(QStringLiteral("Hokenkingaku"), 3, 12), yen(180000));
}

// The medical cover with cash value pays its reserve, which grows month by
// month from the reserve rate at the start of the year to that at its end.
TEST(CLS_CALCSUIIRun, medicalCoverWithCashValuePaysItsReserveMonthByMonth)
{
    ProjectionFixture fx;
    fx.product({.code = QStringLiteral("WT2")});
    fx.insured({});
    fx.line({.product = QStringLiteral("WT2"), .sum = 10000, .premium = 3000});
    // Reserve rates in millionths: 1.2 at the end of year 1, 2.4 of year 2.
    QStringList columns = {QStringLiteral("ShouhinCode"), QStringLiteral("VritsuyouKataCode"),
                           QStringLiteral("HokenKikan"), QStringLiteral("HaraikomiKikan"),
                           QStringLiteral("HihokenshaNenrei")};
    QVariantList row = {QStringLiteral("WT2"), QStringLiteral("A"), 10, 10, 30};
    for (int n = 0; n <= 98; ++n) {
        columns << QStringLiteral("M_Vritsu%1").arg(n, 2, 10, QLatin1Char('0'));
        row << (n == 0 ? 1200000.0 : n == 1 ? 2400000.0 : 0.0);
    }
    fx.rows({QStringLiteral("Kyotsu"), QString(), QStringLiteral("CMSTM0118"), columns, {row}});
    fx.build();

    ASSERT_TRUE(project(QStringLiteral("MONTH")));
    EXPECT_EQ(fx.tempAmount(QStringLiteral("Hokenkingaku"), 1, 6), yen(6000));
    EXPECT_EQ(fx.tempAmount(QStringLiteral("Hokenkingaku"), 1, 12), yen(12000));
    EXPECT_EQ(fx.tempAmount(QStringLiteral("Hokenkingaku"), 2, 3), yen(15000));
}

// Paid for five years over a ten-year cover: the prepaid part builds up until
// year 5, is released over the later years, and the last year settles what
// is left of the whole premium.
TEST(CLS_CALCSUIIRun, prepaidPremiumIsReleasedAndSettledInTheLastYear)
{
    ProjectionFixture fx;
    fx.product({.code = QStringLiteral("TT1"), .keirishori = QStringLiteral("Kashin_4_100")});
    fx.insured({.tax = 0.3});
    fx.line({.haraikomikikan = 5, .sum = 1000000, .premium = 100000});
    fx.build();

    ASSERT_TRUE(project(QStringLiteral("YEAR")));
    // down(5 × 100,000 / 75) in the payment years
    EXPECT_EQ(fx.tempAmount(QStringLiteral("Sonkingaku"), 1, 12), yen(6666));
    EXPECT_EQ(fx.tempAmount(QStringLiteral("Maebaraihokenryo"), 5, 12), yen(93334));
    EXPECT_EQ(fx.tempAmount(QStringLiteral("Shisankeijyogaku"), 5, 12), yen(93334));
    // down((500,000 − 5 × 6,666) / 70) afterwards, booked against no premium
    EXPECT_EQ(fx.tempAmount(QStringLiteral("Sonkingaku"), 6, 12), yen(6666));
    EXPECT_EQ(fx.tempAmount(QStringLiteral("Shisankeijyogaku"), 6, 12), yen(-6666));
    // 500,000 − 9 × 6,666
    EXPECT_EQ(fx.tempAmount(QStringLiteral("Sonkingaku"), 10, 12), yen(440006));
    EXPECT_EQ(fx.tempAmount(QStringLiteral("Sonkingakuruikei"), 10, 12), yen(500000));
    EXPECT_EQ(fx.tempAmount(QStringLiteral("Shisankeijyogakuruikei"), 10, 12), Money());
    EXPECT_EQ(fx.totalAmount(QStringLiteral("Zeikeigenkokaruikei"), 10, 12), yen(150000));
    EXPECT_EQ(fx.totalAmount(QStringLiteral("Jisshitsufutangaku"), 10, 12), yen(350000));
}

TEST(CLS_CALCSUIIRun, taxRateZeroLeavesTheAccountingEmptyButKeepsTheAdvanceFactor)
{
    ProjectionFixture fx;
    fx.product({.code = QStringLiteral("TT1")});
    fx.zenno(5, 4.97);
    fx.insured({.zennokaisu = 5, .shokai = 497000});
    fx.line({.sum = 1000000, .premium = 100000});
    fx.build();

    ASSERT_TRUE(project(QStringLiteral("YEAR")));
    double expected = 0.0;
    const testing::FakeHosyouScreen screen;
    ASSERT_TRUE(CLS_CALCSUII(screen).ZOVFunc_GetTsukiZennoritsu(1, 12, 5, expected));
    EXPECT_GT(expected, 0.0);
    EXPECT_DOUBLE_EQ(fx.tempValue(QStringLiteral("Zennoritsu"), 1, 12).toDouble(), expected);
    EXPECT_EQ(fx.tempAmount(QStringLiteral("Hokenryo"), 1, 12), yen(497000));
    EXPECT_EQ(fx.tempAmount(QStringLiteral("Hokenryo"), 2, 12), Money());
    EXPECT_EQ(fx.tempAmount(QStringLiteral("Sonkingaku"), 1, 12), Money());
    EXPECT_EQ(fx.tempAmount(QStringLiteral("Shiharaihokenryo"), 1, 12), Money());
    EXPECT_EQ(fx.tempAmount(QStringLiteral("Shisankeijyogaku"), 1, 12), Money());
    // The advance premium not yet due is refunded on surrender.
    EXPECT_EQ(fx.totalAmount(QStringLiteral("Mikeikahokenryo"), 1, 12),
              Money::fromDouble(std::trunc(expected * 100000 + 0.5)));
}

// The insured's row takes the smallest advance-payment rate of its lines: a
// line no longer in force (a two-year rider listed first) carries none, in
// whichever order the lines come.
TEST(CLS_CALCSUIIRun, theInsuredsAdvanceRateIsTheSmallestOfItsLines)
{
    ProjectionFixture fx;
    fx.product({.code = QStringLiteral("TT1")});
    fx.product({.code = QStringLiteral("TR1")});
    fx.zenno(5, 4.97);
    fx.insured({.zennokaisu = 5, .shokai = 497000});
    fx.line({.id = 1,
             .product = QStringLiteral("TR1"),
             .hyoji = QStringLiteral("2年"),
             .hokenkikan = 2,
             .haraikomikikan = 2,
             .sum = 500000,
             .premium = 20000});
    fx.line({.id = 2, .sum = 1000000, .premium = 100000});
    fx.build();

    ASSERT_TRUE(project(QStringLiteral("YEAR")));
    double year1 = 0.0, year3 = 0.0;
    const testing::FakeHosyouScreen screen;
    ASSERT_TRUE(CLS_CALCSUII(screen).ZOVFunc_GetTsukiZennoritsu(1, 12, 5, year1));
    ASSERT_TRUE(CLS_CALCSUII(screen).ZOVFunc_GetTsukiZennoritsu(3, 12, 5, year3));
    ASSERT_GT(year3, 0.0);
    EXPECT_DOUBLE_EQ(fx.totalValue(QStringLiteral("Zennoritsu"), 1, 12).toDouble(), year1);
    EXPECT_DOUBLE_EQ(fx.tempValue(QStringLiteral("Zennoritsu"), 3, 12, 2).toDouble(), year3);
    EXPECT_DOUBLE_EQ(fx.tempValue(QStringLiteral("Zennoritsu"), 3, 12, 1).toDouble(), 0.0);
    EXPECT_DOUBLE_EQ(fx.totalValue(QStringLiteral("Zennoritsu"), 3, 12).toDouble(), 0.0);
}

// A ten-year cover paid yearly, and the trial's copy of it that pays monthly,
// the installation built, with `cashValues` or none.
void changeToMonthly(ProjectionFixture &fx, const QList<ProjectionFixture::CashValues> &cashValues = {})
{
    fx.product({.code = QStringLiteral("TT1")});
    fx.insured({});
    fx.line({.sum = 1000000, .premium = 100000});
    fx.insured({.tool = Tool + QStringLiteral("H"), .haraikata = QStringLiteral("月払（口座振替）"), .keisu = 12});
    fx.line({.tool = Tool + QStringLiteral("H"), .sum = 1000000, .premium = 8700});
    for (const ProjectionFixture::CashValues &values : cashValues)
        fx.cashValues(values);
    fx.build();
}

// The payment-method-change trial writes under the "H" tool id; it switches
// to the changed premium and method in the year of the change, and never
// when that year lies outside the horizon.
TEST(CLS_CALCSUIIRun, paymentMethodChangeSwitchesInItsYearOnly)
{
    ProjectionFixture fx;
    changeToMonthly(fx);

    ASSERT_TRUE(project(QStringLiteral("MONTH"), QStringLiteral("HARAIKATAHENKO"), 3));
    const QString out = Tool + QStringLiteral("H");
    EXPECT_EQ(fx.rowCount(QStringLiteral("T_SuiiJyohoTemp"), Tool), 0);
    EXPECT_EQ(fx.rowCount(QStringLiteral("T_SuiiJyohoTemp"), out), 120);
    EXPECT_EQ(fx.tempAmount(QStringLiteral("Hokenryo"), 2, 1, 1, 1, out), yen(100000));
    EXPECT_EQ(fx.tempAmount(QStringLiteral("Hokenryo"), 2, 2, 1, 1, out), Money());
    EXPECT_EQ(fx.tempAmount(QStringLiteral("Hokenryo"), 3, 2, 1, 1, out), yen(8700));
    EXPECT_EQ(fx.tempAmount(QStringLiteral("Kabunhokenryo"), 3, 2, 1, 1, out), Money());
    EXPECT_EQ(fx.tempAmount(QStringLiteral("Hokenryoruikei"), 3, 12, 1, 1, out), yen(200000 + 12 * 8700));

    for (const qint16 outside : {qint16(0), qint16(11), qint16(99)}) {
        SCOPED_TRACE(outside);
        ASSERT_TRUE(project(QStringLiteral("MONTH"), QStringLiteral("HARAIKATAHENKO"), outside));
        EXPECT_EQ(fx.rowCount(QStringLiteral("T_SuiiJyohoTemp"), out), 120);
        EXPECT_EQ(fx.tempAmount(QStringLiteral("Hokenryo"), 3, 2, 1, 1, out), Money());
        EXPECT_EQ(fx.tempAmount(QStringLiteral("Hokenryoruikei"), 10, 12, 1, 1, out), yen(1000000));
        EXPECT_EQ(fx.tempAmount(QStringLiteral("Zennokijyunhokenryo"), 10, 12, 1, 1, out), yen(100000));
    }
}

// The cash values do not follow the payment method (the design is of 2026):
// in every month before the change and after it the trial's are the
// design's own monthly values, whatever the year of the change.
TEST(CLS_CALCSUIIRun, paymentMethodChangeKeepsTheCashValuesOfEveryMonth)
{
    ProjectionFixture fx;
    changeToMonthly(fx, {ProjectionFixture::tenYearCashValues()});

    ASSERT_TRUE(project(QStringLiteral("MONTH")));
    std::map<std::pair<int, int>, Money> design;
    for (int year = 1; year <= 10; ++year)
        for (int month = 1; month <= 12; ++month)
            design[{year, month}] = fx.tempAmount(QStringLiteral("Haraimodoshikin"), year, month);
    ASSERT_EQ(design[std::pair(1, 12)], yen(50000));
    ASSERT_GT(design[std::pair(1, 1)], Money());

    const QString out = Tool + QStringLiteral("H");
    for (const qint16 change : {qint16(1), qint16(2), qint16(4), qint16(10), qint16(11), qint16(0)}) {
        SCOPED_TRACE(change);
        ASSERT_TRUE(project(QStringLiteral("MONTH"), QStringLiteral("HARAIKATAHENKO"), change));
        for (const auto &[period, value] : design)
            ASSERT_EQ(fx.tempAmount(QStringLiteral("Haraimodoshikin"), period.first, period.second, 1, 1, out), value)
                << "year " << period.first << " month " << period.second;
    }
}

TEST(CLS_CALCSUIIRun, paymentMethodChangeWithoutTheChangedRowsFails)
{
    ProjectionFixture fx;
    fx.product({.code = QStringLiteral("TT1")});
    fx.insured({});
    fx.line({.sum = 1000000, .premium = 100000});
    fx.build();

    EXPECT_FALSE(project(QStringLiteral("YEAR"), QStringLiteral("HARAIKATAHENKO"), 3));
    EXPECT_EQ(fx.rowCount(QStringLiteral("T_SuiiJyohoTemp"), Tool + QStringLiteral("H")), 0);
}

// Rows of the design's earlier projection and of other tool ids.
void writeOtherRows(const ProjectionFixture &fx)
{
    for (const QString &tool : {Tool, QStringLiteral("MKT1102")}) {
        fx.execute(QStringLiteral("INSERT INTO T_SuiiJyohoTemp (Id_Tool, Id_Hihokensha, "
                                  "Id_Shohin, Year, Month, Hokenryo) VALUES (?, 1, 1, 50, 12, ?)"),
                   {tool, QVariant::fromValue(yen(777))});
        fx.execute(QStringLiteral("INSERT INTO T_SuiiJyoho (Id_Tool, Id_Hihokensha, Year, Month, "
                                  "Hokenryo) VALUES (?, 1, 50, 12, ?)"),
                   {tool, QVariant::fromValue(yen(777))});
    }
}

struct FailingDesign
{
    const char *name;
    int age;
    const char *hyoji;
    int zennokaisu;
    int insuredId;
};

class CLS_CALCSUIIFailedRun : public ::testing::TestWithParam<FailingDesign>
{
};

// A run that fails leaves no rows of its tool id in either table: neither a
// part of the new projection nor the projection of the design before; the
// rows of other tool ids stay as they were.
TEST_P(CLS_CALCSUIIFailedRun, leavesNoRowsOfItsToolId)
{
    const FailingDesign &c = GetParam();
    ProjectionFixture fx;
    fx.product({.code = QStringLiteral("TT1")});
    fx.insured({.id = 1});
    fx.line({.insured = 1, .sum = 1000000, .premium = 100000});
    fx.insured({.id = c.insuredId, .age = c.age, .zennokaisu = c.zennokaisu});
    fx.line({.insured = c.insuredId, .hyoji = QString::fromUtf8(c.hyoji), .sum = 1000000, .premium = 100000});
    fx.build();
    writeOtherRows(fx);

    EXPECT_FALSE(project(QStringLiteral("YEAR")));
    EXPECT_EQ(fx.rowCount(QStringLiteral("T_SuiiJyohoTemp"), Tool), 0);
    EXPECT_EQ(fx.rowCount(QStringLiteral("T_SuiiJyoho"), Tool), 0);
    EXPECT_EQ(fx.tempAmount(QStringLiteral("Hokenryo"), 50, 12, 1, 1, QStringLiteral("MKT1102")), yen(777));
    EXPECT_EQ(fx.totalAmount(QStringLiteral("Hokenryo"), 50, 12, 1, QStringLiteral("MKT1102")), yen(777));
}

INSTANTIATE_TEST_SUITE_P(Designs, CLS_CALCSUIIFailedRun,
                         ::testing::Values(
                             // to age 100 from age 0: a hundred policy years
                             FailingDesign{"horizonTooLong", 0, "100歳", 0, 2},
                             // three years in advance without an advance-payment factor for three
                             FailingDesign{"advanceWithoutFactor", 30, "10年", 3, 2},
                             // an insured numbered 0 clashes with the totals for all insured, after
                             // every line row has been written
                             FailingDesign{"totalsRefused", 30, "10年", 0, 0}),
                         [](const auto &testCase) { return std::string(testCase.param.name); });

TEST(CLS_CALCSUIIRun, successfulRunReplacesOnlyItsOwnRows)
{
    ProjectionFixture fx;
    tenYearDesign(fx);
    fx.build();
    writeOtherRows(fx);

    ASSERT_TRUE(project(QStringLiteral("YEAR")));
    EXPECT_EQ(fx.rowCount(QStringLiteral("T_SuiiJyohoTemp"), Tool), 20);
    EXPECT_EQ(fx.rowCount(QStringLiteral("T_SuiiJyoho"), Tool), 20);
    EXPECT_EQ(fx.rowCount(QStringLiteral("T_SuiiJyohoTemp"), QStringLiteral("MKT1102")), 1);
    EXPECT_EQ(fx.totalAmount(QStringLiteral("Hokenryo"), 50, 12, 1, QStringLiteral("MKT1102")), yen(777));
}

// The run adds its totals up as it writes the lines; they are the totals the
// lines read back from the work tables give, row for row and column for
// column: two insured of several persons, two lines each, an advance payment
// with its factor, monthly.
TEST(CLS_CALCSUIIRun, totalsKeptWhileWritingAreTheTotalsOfTheWrittenRows)
{
    ProjectionFixture fx;
    fx.product({.code = QStringLiteral("TT1"), .keirishori = QStringLiteral("Kashin_4_100")});
    fx.product({.code = QStringLiteral("TR1")});
    fx.zenno(5, 4.97);
    const QString monthly = QStringLiteral("月払（口座振替）");
    fx.insured({.id = 1, .haraikata = monthly, .keisu = 12, .tax = 0.3, .zennokaisu = 5, .shokai = 49700, .ninzu = 3});
    fx.insured({.id = 2, .haraikata = monthly, .keisu = 12, .tax = 0.3, .age = 40, .ninzu = 2});
    for (int insured : {1, 2}) {
        fx.line({.insured = insured, .id = 1, .haraikomikikan = 5, .sum = 1000000, .premium = 8300});
        fx.line(ProjectionFixture::fiveYearRider(insured, 2, 1700));
    }
    fx.cashValues(ProjectionFixture::tenYearCashValues());
    fx.cashValues({.age = 40, .yearEnd = {300, 900}});
    fx.build();
    ASSERT_TRUE(project(QStringLiteral("MONTH")));

    std::optional<platform::db::Database> work;
    ASSERT_TRUE(CLS_SYSTEM().ZOVFunc_SetDatabase(work, QStringLiteral("WorkTable"), QString()));
    // Each row as the text of its values, one after the other.
    const auto totals = [&] {
        QStringList rows;
        auto rs = work->openRecordset(QStringLiteral("SELECT * FROM T_SuiiJyoho WHERE Id_Tool = ? "
                                                     "ORDER BY Id_Hihokensha, Year, Month"),
                                      {Tool});
        for (; !rs.eof(); rs.moveNext()) {
            QStringList row;
            for (int c = 0; c < rs.fieldCount(); ++c)
                row << rs.field(c).toString();
            rows << row.join(u' ');
        }
        return rows;
    };
    const QStringList kept = totals();
    ASSERT_EQ(kept.size(), 3 * 10 * 12);
    work->execute(QStringLiteral("DELETE FROM T_SuiiJyoho WHERE Id_Tool = ?"), {Tool});
    const testing::FakeHosyouScreen screen;
    ASSERT_TRUE(CLS_CALCSUII(screen).ZOVFunc_SetSuii_Next(*work, Tool, Money::fromDouble(0.3)));
    const QStringList readBack = totals();
    ASSERT_EQ(readBack.size(), kept.size());
    for (qsizetype r = 0; r < kept.size(); ++r)
        ASSERT_EQ(kept[r].toStdString(), readBack[r].toStdString()) << "row " << r;
}

TEST(CLS_CALCSUIIRun, unknownRunTypeIsRefused)
{
    ProjectionFixture fx;
    tenYearDesign(fx);
    fx.build();
    EXPECT_FALSE(project(QStringLiteral("year")));
    EXPECT_FALSE(project(QStringLiteral("YEAR"), QStringLiteral("OTHER")));
    EXPECT_EQ(fx.rowCount(QStringLiteral("T_SuiiJyohoTemp"), Tool), 0);
}

} // namespace
} // namespace plenora
