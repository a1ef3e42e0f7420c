// Conversion of the LTTP main contract to WL6 single-premium whole life: the
// check's five rules in order, and the rows of the conversion on a small WL6.
#include "calc/options/CLS_OPTION.h"

#include "calc/CalcError.h"
#include "tests/calc/options/OptionFixture.h"
#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

#include <cmath>

using platform::text::Money;
using plenora::CLS_OPTION;
using plenora::testing::OptionFixture;

namespace {

using plenora::testing::PrintTo;

struct CheckCase
{
    const char *name;
    QString product;
    QString kata;
    int age;
    int zenno;
    int year;        // completed years at the conversion
    QString message; // empty: accepted
};

const QString WrongProduct = QStringLiteral("終身保険への変更できない保険種類です。");
const QString WrongAge = QStringLiteral("終身保険への変更の変更時年齢が10～90歳になるように設定してください。");
const QString LowPeriod = QStringLiteral("終身保険への変更の変更年度を低払いもどし期間+1年以上に設定してください。");
const QString TooEarly = QStringLiteral("終身保険への変更年度を11年以上に設定してください。");
const QString Advance = QStringLiteral("このツールでは前納期間中の終身保険への変更は試算できません。");

class ConversionCheck : public ::testing::TestWithParam<CheckCase>
{
};

TEST_P(ConversionCheck, rulesApplyInOrder)
{
    const CheckCase &c = GetParam();
    OptionFixture fx;
    fx.insured({.age = c.age, .zennokaisu = c.zenno});
    fx.line({.product = c.product, .kata = c.kata});
    fx.build();
    QString message = QStringLiteral("unchanged");
    const bool ok = CLS_OPTION(fx.screen).ZOVFunc_CheckLttpShushinhenko("MKT1101", qint16(c.year), message);
    EXPECT_EQ(ok, c.message.isEmpty());
    EXPECT_EQ(message, c.message.isEmpty() ? QStringLiteral("　") : c.message);
}

INSTANTIATE_TEST_SUITE_P(CLS_OPTION_Lttp, ConversionCheck,
                         ::testing::Values(
                             // The product rule comes first, even when every later rule fails too.
                             CheckCase{"productBeforeEverything", "TN1", "A", 85, 20, 5, WrongProduct},
                             CheckCase{"ageBeforeLowPeriod", "LT4", "A", 80, 0, 11, WrongAge},
                             CheckCase{"ageSeventyNinePasses", "LT1", "X", 79, 0, 11, QString()},
                             CheckCase{"kataAAtThirtyIsTwentyFiveYears", "LT4", "A", 30, 0, 25, LowPeriod},
                             CheckCase{"kataAAtThirtyYearTwentySix", "LT4", "A", 30, 0, 26, QString()},
                             CheckCase{"kataVIsTwentyYears", "LT4", "V", 30, 0, 20, LowPeriod},
                             CheckCase{"kataOutsideTableYearTen", "LT4", "X", 30, 0, 10, TooEarly},
                             CheckCase{"kataOutsideTableYearEleven", "LT4", "X", 30, 0, 11, QString()},
                             CheckCase{"advancePaymentsTwelveYearEleven", "LT4", "X", 30, 12, 11, Advance},
                             CheckCase{"advancePaymentsTwelveYearTwelve", "LT4", "X", 30, 12, 12, QString()}),
                         [](const ::testing::TestParamInfo<CheckCase> &row) { return std::string(row.param.name); });

TEST(CLS_OPTION_Lttp, checkWithoutRowsGivesFullWidthSpace)
{
    OptionFixture fx;
    fx.build();
    QString message = QStringLiteral("unchanged");
    EXPECT_FALSE(CLS_OPTION(fx.screen).ZOVFunc_CheckLttpShushinhenko("MKT1101", 20, message));
    EXPECT_EQ(message, QStringLiteral("　"));
}

// WL6 single-premium rows for conversion ages 59 and 60 (rows keyed at the
// age less one): column 00 is 0.5 per yen, column nn 0.5 + 0.004 nn.
void wl6(OptionFixture &fx, qint64 minimum)
{
    fx.product({.code = QStringLiteral("WL6"), .conversionMinimum = minimum});
    for (int age : {58, 59}) {
        QVariantMap row = {{"ShouhinCode", QStringLiteral("WL6")},
                           {"WritsuyouKataCode", QStringLiteral("0")},
                           {"HokenKikan", 99},
                           {"HaraikomiKikan", 0},
                           {"HihokenshaNenrei", age},
                           {"IchijiBaraiFlag", 1}};
        for (int n = 0; n < 99; ++n) {
            const QString two = QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
            row.insert(QStringLiteral("M_Writsu") + two, 5000.0 + 40.0 * n);
            row.insert(QStringLiteral("F_Writsu") + two, 4000.0 + 40.0 * n);
        }
        fx.rows(QStringLiteral("ShohinJyoho"), QStringLiteral("WL6"), QStringLiteral("CMSTM0018"), row);
    }
}

// An LT4 design of a 40-year-old with 10,000,000 yen converted after 20
// years, when its cash value is `cv` and 2,400,000 yen have been paid.
void design(OptionFixture &fx, double cv, qint64 minimum = 1000000)
{
    fx.insured({.age = 40});
    fx.line({.product = QStringLiteral("LT4"), .kata = QStringLiteral("N"), .hoki = 55, .hara = 55});
    fx.suii({.year = 20, .month = 12, .paid = 2400000, .cv = cv});
    fx.suii({.year = 21, .month = 12, .paid = 2520000, .cv = cv + 100000});
    wl6(fx, minimum);
    fx.build();
}

double roundHalfUp(double value, int places)
{
    const double unit = std::pow(10.0, -places);
    return std::floor(value / unit + 0.5) * unit;
}

} // namespace

// A = 40, Y = 20: the rows of Year 0 and 100, then years 21 to 59.
TEST(CLS_OPTION_Lttp, conversionWritesSumPointAndValuesToAgeNinetyNine)
{
    OptionFixture fx;
    design(fx, 3000000);
    ASSERT_TRUE(CLS_OPTION(fx.screen).ZOVFunc_SetLttpShushinHenko("MKT1101", 20));
    const auto rows = fx.paidUpRows(0, QStringLiteral("MKT1101W"));
    ASSERT_EQ(rows.size(), 2 + 39);
    const double sum = roundHalfUp(3000000 / 0.5, -1);
    EXPECT_EQ(rows[0].year, 0);
    EXPECT_EQ(rows[0].value, Money::fromDouble(sum));
    EXPECT_EQ(rows[0].rate, Money());
    EXPECT_EQ(rows[1].year, 100);
    EXPECT_EQ(rows[1].value, Money::fromInteger(20));
    EXPECT_EQ(rows[1].rate, Money::fromInteger(3000000));
    for (int n = 1; n <= 39; ++n) {
        SCOPED_TRACE(n);
        const double value = roundHalfUp(sum * (0.5 + 0.004 * n), 0);
        EXPECT_EQ(rows[1 + n].year, 20 + n);
        EXPECT_EQ(rows[1 + n].value, Money::fromDouble(value));
        EXPECT_EQ(rows[1 + n].rate, Money::fromDouble(std::floor(value / 2400000 * 10000 + 1e-7) / 10000));
    }
    EXPECT_TRUE(fx.paidUpRows(0).isEmpty());
}

// A cash value that buys more than the term sum: the sum is capped and the
// rest, after the single premium of the capped sum, is the settlement.
TEST(CLS_OPTION_Lttp, sumIsCappedAtTheTermSumWithASettlement)
{
    OptionFixture fx;
    design(fx, 6000000);
    ASSERT_TRUE(CLS_OPTION(fx.screen).ZOVFunc_SetLttpShushinHenko("MKT1101", 20));
    const auto rows = fx.paidUpRows(0, QStringLiteral("MKT1101W"));
    ASSERT_FALSE(rows.isEmpty());
    EXPECT_EQ(rows[0].value, Money::fromInteger(10000000));
    EXPECT_EQ(rows[0].rate, Money::fromInteger(6000000 - 5000000));
}

// A conversion that cannot be computed fails the run (its sheet would stand
// empty), and leaves no rows of an earlier conversion.
TEST(CLS_OPTION_Lttp, conversionBelowTheMinimumFailsAndLeavesNoRows)
{
    OptionFixture fx;
    design(fx, 400000);
    CLS_OPTION option(fx.screen);
    fx.execute(QStringLiteral("INSERT INTO T_HaraizumishisanJyoho (Id_Tool, Id_Hihokensha, Id_Haraizumi, Year, "
                              "Haraimodoshikin, Henreiritsu) VALUES ('MKT1101W', 1, 0, 0, 1, 1)"));
    EXPECT_FALSE(option.ZOVFunc_SetLttpShushinHenko("MKT1101", 20));
    EXPECT_TRUE(fx.paidUpRows(0, QStringLiteral("MKT1101W")).isEmpty());
    // No rate row at the age (a conversion after 21 years is at 61).
    EXPECT_FALSE(option.ZOVFunc_SetLttpShushinHenko("MKT1101", 21));
    // No projection row at the point.
    EXPECT_FALSE(option.ZOVFunc_SetLttpShushinHenko("MKT1101", 30));

    Money seisan = Money::fromInteger(5);
    Money sum = Money::fromInteger(5);
    CLS_OPTION::Series values(100, Money::fromInteger(5));
    EXPECT_FALSE(option.ZOVFunc_GetLttpShushinHenko(3, 60, Money::fromInteger(10000000), Money::fromInteger(3000000),
                                                    seisan, sum, values));
    EXPECT_EQ(sum, Money());
    EXPECT_EQ(seisan, Money());
    EXPECT_EQ(values[1], Money());
    EXPECT_EQ(values[39], Money());
    EXPECT_EQ(values[40], Money::fromInteger(5));
}

// Women are priced from the F_ columns.
TEST(CLS_OPTION_Lttp, womenUseTheirOwnColumns)
{
    OptionFixture fx;
    design(fx, 3000000);
    CLS_OPTION::Series values(100);
    Money seisan, sum;
    ASSERT_TRUE(CLS_OPTION(fx.screen).ZOVFunc_GetLttpShushinHenko(2, 60, Money::fromInteger(10000000),
                                                                  Money::fromInteger(3000000), seisan, sum, values));
    EXPECT_EQ(sum, Money::fromInteger(7500000));
    EXPECT_EQ(values[1], Money::fromInteger(qint64(roundHalfUp(7500000 * 0.404, 0))));
}
