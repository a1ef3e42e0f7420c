// The paid-up and the whole-life conversion trials of a unit-linked design.

#include "dormant/toshisei/CLS_TOSHISEI.h"

#include "tests/dormant/toshisei/ToshiseiFixture.h"
#include "tests/support/CaseName.h"

#include "platform/db/Database.h"
#include "platform/db/Values.h"
#include "shell/CLS_SYSTEM.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace plenora::testing {
namespace {

using plenora::testing::PrintTo;

using platform::db::asMoney;
using platform::text::Money;

// Null reads as 0, so a check against 0 does not tell an empty column from a stored zero.
double money(const QVariant &v) { return v.isNull() ? 0.0 : asMoney(v).toDouble(); }

// The meaning of `value` and `rate` depends on the year. Year 100 is a marker with the year and
// month of the change, year 0 holds the new sum and the settlement paid out, and years from 1 hold
// surrender values.
struct TrialRow
{
    int year;
    double value;
    double rate;
};

QList<TrialRow> trialRows(const ToshiseiFixture &fx, int id)
{
    QList<TrialRow> rows;
    // The marker year 100 is sorted to the front. In a paid-up trial rows[0] is therefore the
    // marker, rows[1] the sum and rows[2] the first year.
    for (const QVariantList &r :
         fx.query("SELECT Year, Haraimodoshikin, Henreiritsu FROM T_HaraizumishisanJyoho WHERE Id_Tool = ? "
                  "AND Id_Hihokensha = 1 AND Id_Haraizumi = ? ORDER BY CASE Year WHEN 100 THEN -1 ELSE Year END",
                  {ToshiseiFixture::Tool, id}))
        rows.append({r[0].toInt(), money(r[1]), money(r[2])});
    return rows;
}

QList<double> ramp(double first, double step, int count)
{
    QList<double> rates;
    for (int i = 0; i < count; ++i)
        rates.append(first + step * i);
    return rates;
}

// A design of insured 1 (aged `age`) with a main line of `hoki` years and
// three returns, its projection at the year before a change in year `change`
// and the UL1 and EP1 paid-up rates of both forms.
void paidUpDesign(ToshiseiFixture &fx, int age, int hoki, int change, const QList<double> &values,
                  double sumInsured = 3000000)
{
    fx.insured({.age = age});
    // The number of values is also the number of returns the line shows, so an empty list gives a
    // design without returns.
    fx.line({.hoki = hoki, .hara = hoki, .sum = sumInsured, .count = int(values.size())});
    const QList<double> returns = {0.0, 3.5, 6.0};
    // The trial starts from the values at the end of the year before the change. The returns are
    // cut to as many as there are values.
    fx.projection(change - 1, values, returns.mid(0, values.size()));
    fx.product({});
    fx.product({.code = "EP1", .kata = "0"});
    // Issued contract at 3.5 %: 0.8 per yen paid up at the end of the year before the change.
    QList<double> issued(80, 9999);
    // The list starts with year 1, so the year before the change is at `change` − 2: a change in
    // year 6 reads year 5 at index 4. The 9999 in the other places would give a different sum if a
    // wrong year were read.
    issued[change - 2] = 8000;
    fx.paidUpRow({.hoki = hoki, .hara = hoki, .age = age, .unyouritsu = 3.5, .rates = issued});
    // The paid-up contract is a new one for the remaining time: 20 years from age 40 changed in
    // year 6 leaves 15 years from age 45. Its rates rise from 0.9 by 0.01 a year, with one row per
    // return.
    for (double r : returns)
        fx.paidUpRow({.hoki = hoki - change + 1,
                      .hara = hoki - change + 1,
                      .age = age + change - 1,
                      .unyouritsu = r,
                      .rates = ramp(9000, 100, 40)});
    // The endowment row keeps the term and age of the original contract, unlike the unit-linked
    // rows above.
    QVariantMap endowment = {{"ShouhinCode", "EP1"},
                             {"KataCode", "0"},
                             {"HokenKikan", QString::number(hoki)},
                             {"HaraikomiKikan", QString::number(hoki)},
                             {"Seibetsu", "1"},
                             {"Nenrei", age},
                             {"IchijiBaraiFlag", "0"}};
    // A flat 0.5 in all sixty columns serves as the price and as the later value, so this form
    // does not test which year is read.
    for (int n = 0; n < 60; ++n)
        endowment.insert(QStringLiteral("HaraizumiSRitsu%1").arg(n), 5000.0);
    fx.rows("ShohinJyoho", "EP1", "CMSTM0024", endowment);
}

TEST(PaidUpTrial, writesBothFormsOfEveryReturnWithMarkerSumAndYears)
{
    ToshiseiFixture fx;
    paidUpDesign(fx, 40, 20, 6, {1234567, 2000000, 3000000});
    fx.build();
    ASSERT_TRUE(CLS_TOSHISEI().ZOVFunc_SetHaraizumi(ToshiseiFixture::Tool, 6));

    // Unit-linked form: 1 234 567 / 0.8 = 1 543 208.75 → 1 543 210; 3 000 000 / 0.8 is
    // capped at the sum insured, the rest of the value paid out.
    const double sums[] = {1543210, 2500000, 3000000};
    const double settlements[] = {0, 0, 3000000 - 2400000};
    for (int k = 1; k <= 3; ++k) {
        SCOPED_TRACE(k);
        // Ids 11 to 13 are the unit-linked form of returns 1 to 3; 21 to 23 are the endowment
        // form.
        const QList<TrialRow> rows = trialRows(fx, 10 + k);
        ASSERT_EQ(rows.size(), 2 + 15); // insurance years 20 less the 5 before the change
        EXPECT_EQ(rows[0].year, 100);
        EXPECT_DOUBLE_EQ(rows[0].value, 6);
        // The change takes effect in month 12 of its year.
        EXPECT_DOUBLE_EQ(rows[0].rate, 12);
        EXPECT_EQ(rows[1].year, 0);
        EXPECT_DOUBLE_EQ(rows[1].value, sums[k - 1]);
        EXPECT_DOUBLE_EQ(rows[1].rate, settlements[k - 1]);
        // The first year uses rate 9000: 1 543 210 × 0.9 = 1 388 889.
        EXPECT_DOUBLE_EQ(rows[2].value, std::round(sums[k - 1] * 0.9));
        // Year 15 is fourteen steps of 100 above 9000, hence 10 400 per 10 000.
        EXPECT_DOUBLE_EQ(rows.last().value, std::round(sums[k - 1] * (9000 + 1400) / 10000));
    }
    // Endowment form at 0.5: 2 469 130 below the sum insured; 4 000 000 and
    // 6 000 000 capped at 3 000 000, less its price of 1 500 000.
    const double endowmentSums[] = {2469130, 3000000, 3000000};
    // When the sum is capped, the settlement is the value less the price of the capped sum, 3 000
    // 000 × 0.5. Below the cap there is none, and the yen lost in rounding are not paid out.
    const double endowmentSettlements[] = {0, 2000000 - 1500000, 3000000 - 1500000};
    for (int k = 1; k <= 3; ++k) {
        SCOPED_TRACE(k);
        const QList<TrialRow> rows = trialRows(fx, 20 + k);
        ASSERT_EQ(rows.size(), 2 + 15);
        EXPECT_DOUBLE_EQ(rows[0].value, 6);
        EXPECT_DOUBLE_EQ(rows[1].value, endowmentSums[k - 1]);
        EXPECT_DOUBLE_EQ(rows[1].rate, endowmentSettlements[k - 1]);
        EXPECT_DOUBLE_EQ(rows[2].value, std::round(endowmentSums[k - 1] * 0.5));
    }
}

TEST(PaidUpTrial, stopsTheYearsWhenTheInsuredReachesNinetyNine)
{
    ToshiseiFixture fx;
    // A change in year 11 of 30 leaves 20 years, starting at age 80, so the age limit is met one
    // year before the term ends.
    paidUpDesign(fx, 70, 30, 11, {500000});
    fx.build();
    ASSERT_TRUE(CLS_TOSHISEI().ZOVFunc_SetHaraizumi(ToshiseiFixture::Tool, 11));
    // The limit holds for the unit-linked and the endowment form alike.
    for (int id : {11, 21}) {
        const QList<TrialRow> rows = trialRows(fx, id);
        ASSERT_FALSE(rows.isEmpty());
        EXPECT_EQ(rows.last().year, 19) << id; // 70 + 10 + 19 = 99, although 20 years remain
    }
}

TEST(PaidUpTrial, keepsTheConversionRowsAndLeavesNoPaidUpRowOnFailure)
{
    ToshiseiFixture fx;
    paidUpDesign(fx, 40, 20, 6, {1234567, 2000000, 10});
    // Id 31 belongs to the whole-life conversion, which shares this table. The paid-up trial must
    // leave it alone.
    fx.rows("WorkTable", QString(), "T_HaraizumishisanJyoho",
            {{"Id_Tool", ToshiseiFixture::Tool},
             {"Id_Hihokensha", 1},
             {"Id_Haraizumi", 31},
             {"Year", 0},
             {"Haraimodoshikin", yen(1)}});
    // This old paid-up row belongs to insured 2, who is not part of the design. It must go too,
    // because the trial clears by tool id and not by person.
    fx.rows("WorkTable", QString(), "T_HaraizumishisanJyoho",
            {{"Id_Tool", ToshiseiFixture::Tool},
             {"Id_Hihokensha", 2},
             {"Id_Haraizumi", 11},
             {"Year", 0},
             {"Haraimodoshikin", yen(1)}});
    fx.build();
    // Return 3's value of 10 yen buys less than the minimum: returns 1 and 2
    // succeeded, but the trial is undone as a whole.
    EXPECT_FALSE(CLS_TOSHISEI().ZOVFunc_SetHaraizumi(ToshiseiFixture::Tool, 6));
    // Old rows stay deleted although the trial fails; a failed run does not bring back the
    // previous result.
    EXPECT_EQ(fx.count("T_HaraizumishisanJyoho", "Id_Haraizumi < 30"), 0);
    EXPECT_EQ(fx.count("T_HaraizumishisanJyoho", "Id_Haraizumi >= 30"), 1);
    // Year 1 has no year before it; the earlier rows are gone all the same.
    fx.execute("INSERT INTO T_HaraizumishisanJyoho (Id_Tool, Id_Hihokensha, Id_Haraizumi, Year) VALUES (?, 1, 12, 0)",
               {ToshiseiFixture::Tool});
    // A change in year 1 would need the values of year 0. The call fails, but after clearing the
    // row inserted above.
    EXPECT_FALSE(CLS_TOSHISEI().ZOVFunc_SetHaraizumi(ToshiseiFixture::Tool, 1));
    EXPECT_EQ(fx.count("T_HaraizumishisanJyoho", "Id_Haraizumi < 30"), 0);
}

TEST(PaidUpTrial, failsWithoutReturnsAfterTheDelete)
{
    ToshiseiFixture fx;
    // Rates and products are complete here, so the missing returns are the reason for the failure.
    paidUpDesign(fx, 40, 20, 6, {});
    fx.build();
    EXPECT_FALSE(CLS_TOSHISEI().ZOVFunc_SetHaraizumi(ToshiseiFixture::Tool, 6));
    EXPECT_EQ(fx.count("T_HaraizumishisanJyoho"), 0);
}

// One purchase with its minimum, value and cap. When `ok` is false, the sum and the settlement
// must both come back as zero.
struct UnitLinkedCase
{
    const char *name;
    // Compared with the sum after rounding to ten yen: 1 234 567 / 0.8 = 1 543 208.75 becomes 1
    // 543 210 and meets a minimum of 1 543 210, which the unrounded figure would miss.
    double minimum;
    double value;
    double sumInsured;
    bool ok;
    double paidUp;
    // Arises when the cap applies: 2 400 008 / 0.8 = 3 000 010 is cut to 3 000 000, which costs 2
    // 400 000 and leaves 8 yen.
    double settlement;
};

// clang-format off
const UnitLinkedCase UnitLinkedCases[] = {
    {"roundsToTenYen",           100000,  1234567, 3000000, true,  1543210, 0},
    {"sumEqualToMinimumAccepted", 1543210, 1234567, 3000000, true,  1543210, 0},
    {"tenYenBelowMinimumFails",   1543220, 1234567, 3000000, false, 0,       0},
    {"equalToSumInsuredNotCapped", 100000, 2400000, 3000000, true,  3000000, 0},
    {"aboveSumInsuredCapped",     100000,  2400008, 3000000, true,  3000000, 8},
};
// clang-format on

class UnitLinkedPaidUp : public ::testing::TestWithParam<UnitLinkedCase>
{
};

TEST_P(UnitLinkedPaidUp, buysAtTheIssuedRateWithMinimumAndCap)
{
    const UnitLinkedCase &c = GetParam();
    ToshiseiFixture fx;
    // The projected value of 1 yen has no effect here, since the function is called directly with
    // the value of the case.
    paidUpDesign(fx, 40, 20, 6, {1});
    fx.build();
    std::optional<platform::db::Database> rate;
    ASSERT_TRUE(CLS_SYSTEM().ZOVFunc_SetDatabase(rate, "ShohinJyoho", "UL1"));
    // The minimum is read from the product's own database, so it is changed there after the build.
    // The handle is released before the function under test runs.
    rate->execute("UPDATE T_HyojiHokenshurui SET Haraizumi_Minimum = ?", {yen(c.minimum)});
    rate.reset();

    Money settlement, paidUp;
    // Starts with one stray element, so the sizes checked below prove that the function sets up
    // the list itself and empties it on failure.
    CLS_TOSHISEI::YearValues values{Money::fromInteger(9)};
    // The return 6.0 does not set the price. The sum still follows from 0.8, which is found in the
    // issued contract's row at 3.5 %.
    EXPECT_EQ(CLS_TOSHISEI().ZOVFunc_GetUnitlinkHaraizumiUL1(
                  "20251225", 1, 40, "UL1", "A", 20, 20, Money::fromDouble(c.sumInsured), 6, 12,
                  Money::fromDouble(c.value), 6.0, settlement, paidUp, values),
              c.ok);
    EXPECT_EQ(paidUp, Money::fromDouble(c.paidUp));
    EXPECT_EQ(settlement, Money::fromDouble(c.settlement));
    // The list holds the 15 years of the paid-up contract (20 − 6 + 1).
    EXPECT_EQ(values.size(), c.ok ? 16 : 0);
}

INSTANTIATE_TEST_SUITE_P(Sums, UnitLinkedPaidUp, ::testing::ValuesIn(UnitLinkedCases), CaseName());

// A design of insured 1 aged 40 with a 20-year main line and the projection
// of its last year; WL6 sells whole life at 0.6 per yen at age 59.
void conversionDesign(ToshiseiFixture &fx, const QList<double> &values, double sumInsured = 8000000)
{
    // The conversion happens at the end of year 20, when the insured counts as 40 + 20 − 1 = 59
    // years old.
    fx.insured({.age = 40});
    fx.line({.sum = sumInsured, .count = int(values.size())});
    fx.projection(20, values, {0, 3.5, 6, 1, 2});
    fx.product({.code = "WL6", .kata = "0"});
    fx.paidUpRow({.product = "WL6", .hoki = 99, .hara = 0, .age = 59, .rates = {6000}});
    // A decoy for an age one year too high. At 1 per 10 000 nearly any value would buy the full
    // sum insured, so 1 200 000 yen would give 8 000 000 instead of 2 000 000.
    fx.paidUpRow({.product = "WL6", .hoki = 99, .hara = 0, .age = 60, .rates = {1}});
}

TEST(ConversionTrial, writesTheWholeLifeSumAndSettlementOfEveryReturn)
{
    ToshiseiFixture fx;
    conversionDesign(fx, {5000000, 4800000, 1200000});
    // A paid-up row of the same design. The conversion clears its own ids from 30 up and must keep
    // this one.
    fx.rows("WorkTable", QString(), "T_HaraizumishisanJyoho",
            {{"Id_Tool", ToshiseiFixture::Tool},
             {"Id_Hihokensha", 1},
             {"Id_Haraizumi", 11},
             {"Year", 0},
             {"Haraimodoshikin", yen(1)}});
    fx.build();
    ASSERT_TRUE(CLS_TOSHISEI().ZOVFunc_SetShushinHenko(ToshiseiFixture::Tool));
    // 5 000 000 / 0.6 = 8 333 333.33 → 8 333 330, capped at 8 000 000 with
    // 5 000 000 − 4 800 000 paid out; 4 800 000 buys exactly the sum insured.
    const double sums[] = {8000000, 8000000, 2000000};
    const double settlements[] = {200000, 0, 0};
    for (int k = 1; k <= 3; ++k) {
        const QList<TrialRow> rows = trialRows(fx, 30 + k);
        // A conversion stores a single row of year 0 per return, without the marker and the yearly
        // values of a paid-up trial.
        ASSERT_EQ(rows.size(), 1) << k;
        EXPECT_EQ(rows[0].year, 0);
        EXPECT_DOUBLE_EQ(rows[0].value, sums[k - 1]) << k;
        EXPECT_DOUBLE_EQ(rows[0].rate, settlements[k - 1]) << k;
    }
    EXPECT_EQ(fx.count("T_HaraizumishisanJyoho", "Id_Haraizumi < 30"), 1);
}

TEST(ConversionTrial, aSumBelowTheMinimumLeavesNoConversionRow)
{
    ToshiseiFixture fx;
    // The second value buys 50 000 / 0.6 = 83 333.33, rounded to 83 330, which is below the
    // minimum. The first return would succeed, yet its row must not remain either.
    conversionDesign(fx, {5000000, 50000});
    fx.build();
    EXPECT_FALSE(CLS_TOSHISEI().ZOVFunc_SetShushinHenko(ToshiseiFixture::Tool));
    EXPECT_EQ(fx.count("T_HaraizumishisanJyoho"), 0);
}

TEST(ConversionTrial, failsWithoutTheLastYearOrReturns)
{
    ToshiseiFixture fx;
    fx.insured({.age = 40});
    fx.line({.sum = 8000000, .count = 2});
    // The projection ends at year 19 while the conversion needs year 20, the last of the term.
    fx.projection(19, {1, 1}, {1, 1});
    fx.product({.code = "WL6", .kata = "0"});
    fx.build();
    EXPECT_FALSE(CLS_TOSHISEI().ZOVFunc_SetShushinHenko(ToshiseiFixture::Tool));
    // With a count of 0 the line shows no returns, which is a failure of its own and not an empty
    // success.
    fx.execute("UPDATE T_SekkeiJyoho SET UnyoriritsuCount = 0");
    EXPECT_FALSE(CLS_TOSHISEI().ZOVFunc_SetShushinHenko(ToshiseiFixture::Tool));
    // Both start at 5 to show that the failing call resets them. This design has no WL6 rate row,
    // so no sum can be bought.
    Money settlement = Money::fromInteger(5), sum = Money::fromInteger(5);
    EXPECT_FALSE(CLS_TOSHISEI().ZOVFunc_GetShushinHenkoUL1(1, 40, "UL1", "A", 20, 20, Money::fromInteger(8000000),
                                                           Money::fromInteger(5000000), settlement, sum));
    EXPECT_EQ(settlement, Money());
    EXPECT_EQ(sum, Money());
}

} // namespace
} // namespace plenora::testing
