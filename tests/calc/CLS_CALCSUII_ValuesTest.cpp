/*
 * Checks the cash values, reserve rates, reserves and advance-payment factors that CLS_CALCSUII
 * computes. For cash values, small helpers write product, rate-unit and rate rows into a fixture,
 * a CvCall describes one request, and cashValues() runs it on a prefilled array whose elements the
 * tests then compare. The rates are mostly linear, so the expected amounts can be worked out by
 * hand. The suites for the month of the value and for failures inherit the same setup and run it
 * from tables of cases. The reserve-rate test fills a fixture of its own, and the last two groups
 * need no database at all.
 */
#include "calc/CLS_CALCSUII.h"

#include "tests/calc/ValuesFixture.h"
#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

#include <memory>

using platform::db::Database;
using platform::text::Money;
using plenora::CLS_CALCSUII;
using plenora::RateTable;
using plenora::testing::ValuesFixture;

namespace {

using plenora::testing::PrintTo;

const QString Shohin = QStringLiteral("ShohinJyoho");
const QString Kyotsu = QStringLiteral("Kyotsu");
const QString Annual = QStringLiteral("年払（口座振替）");
const QString HalfYearly = QStringLiteral("半年払（団体Ａ扱）");
const QString Monthly = QStringLiteral("月払（口座振替）");
const QString Single = QStringLiteral("一時払");
// Marks array elements the call has not written. 7 yen is neither the 0 of a failure nor an amount
// these rates produce.
const Money Prefill = Money::fromInteger(7);

Money yen(qint64 amount) { return Money::fromInteger(amount); }

// Two-digit column suffix: 1 gives "01", 10 gives "10". The rate and factor columns are named with
// it.
QString nn(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

// The calculation flags of a product (rates at age 0, level value in a year).
void flags(ValuesFixture &fx, const QString &product, bool ageZero, bool sTekiyo)
{
    // In this file only AZ1 and ST1 get such a row, each with one of the two flags set, so that
    // each flag is tested apart from the other.
    fx.rows(Shohin, product, QStringLiteral("T_HyojiHokenshurui"),
            {QStringLiteral("ShohinCode"), QStringLiteral("Name_Hyoji"), QStringLiteral("Name_Seishikimeisho"),
             QStringLiteral("Hyoji_Tani"), QStringLiteral("Naiki_Tani"), QStringLiteral("Naiki_PTaniNen"),
             QStringLiteral("Naiki_PTaniHannen"), QStringLiteral("Naiki_PTaniTsuki"), QStringLiteral("Date_From"),
             QStringLiteral("Date_To"), QStringLiteral("AgeZero"), QStringLiteral("CvSTekiyo")},
            {{product, product, product, 1, 1, 1, 1, 1, 20000101, 20991231, ageZero, sTekiyo}});
}

// The rate unit of the cash-value rates of kata A, valid 2000 to 2099.
void unit(ValuesFixture &fx, const QString &product, int ritsutani, const QString &ryoritsu = QStringLiteral("0"),
          const QString &from = QStringLiteral("2000-01-01"))
{
    // Ritsutani is the power of ten the rates refer to: with 4, a rate of 1,000 means 1,000 per
    // 10,000, or 100,000 yen on a sum of 1,000,000. With 3 the same rate would be per 1,000. Rates
    // under another ryoritsu code need a unit row under that code as well.
    fx.rows(Shohin, product, QStringLiteral("CMSTM0031"),
            {QStringLiteral("ShouhinCode"), QStringLiteral("KataCode"), QStringLiteral("RyouritsuTokuyakuCode"),
             QStringLiteral("PritsuyouKataCode"), QStringLiteral("WritsuyouKataCode"), QStringLiteral("Ritsutani"),
             QStringLiteral("KowariHanteiSMin"), QStringLiteral("KowariHanteiSMax"), QStringLiteral("TekiyouKaishibi"),
             QStringLiteral("TekiyouShuuryoubi")},
            {{product, QStringLiteral("A"), ryoritsu, QStringLiteral("A"), QStringLiteral("A"), ritsutani, 0, 0, from,
              QStringLiteral("2099-12-31")}});
}

// One row of a cash-value rate table. The defaults match those of CvCall (10 years, paid for 10,
// age 30), so a case names only what differs. A lookup that should fail does so because no row has
// its key.
struct CashRow
{
    QString product;
    QString table = QStringLiteral("CMSTM0007");
    int hoki = 10;
    int hara = 10;
    int age = 30;
    int single = 0;
    QString ryoritsu = QStringLiteral("0");
    QString prefix = QStringLiteral("M_Writsu");
    // Rate at the end of policy year i (index i − 1); a NULL for an invalid value.
    QVariantList rates;
    // The same for women, when the row has them.
    QVariantList female = {};
};

void cashRow(ValuesFixture &fx, const CashRow &r)
{
    // Names and values are two parallel lists: whatever is added to one must be added to the other
    // at the same position.
    QStringList columns = {QStringLiteral("ShouhinCode"),           QStringLiteral("WritsuyouKataCode"),
                           QStringLiteral("RyouritsuTokuyakuCode"), QStringLiteral("HokenKikan"),
                           QStringLiteral("HaraikomiKikan"),        QStringLiteral("HihokenshaNenrei"),
                           QStringLiteral("IchijiBaraiFlag")};
    QVariantList row = {r.product, QStringLiteral("A"), r.ryoritsu, r.hoki, r.hara, r.age, r.single};
    // Column numbers start at 00 while policy years start at 1, so rates[0] goes to M_Writsu00 and
    // holds the end of year 1. A shorter list leaves the later columns out of the row.
    for (int n = 0; n < r.rates.size(); ++n) {
        columns << r.prefix + nn(n);
        row << r.rates[n];
    }
    for (int n = 0; n < r.female.size(); ++n) {
        columns << QStringLiteral("F_Writsu") + nn(n);
        row << r.female[n];
    }
    fx.rows(Shohin, r.product, r.table, columns, {row});
}

// Rates 1000 × i per 10,000 yen: a sum of 1,000,000 is worth 100,000 × i at
// the end of year i.
QVariantList linear(int years, double step = 1000.0)
{
    // With the default step year 3 gets 3,000. With a step of 100 year 99 gets 9,900, which is
    // still below the full 10,000.
    QVariantList rates;
    for (int i = 1; i <= years; ++i)
        rates << step * i;
    return rates;
}

// The defaults ask WL1 for ten years by month, with annual payment and a date of 2010-03-02, the
// first day on which annual payment interpolates. Cases that want the earlier behaviour must set
// the day before.
struct CvCall
{
    QString product = QStringLiteral("WL1");
    QString kijyunbi = QStringLiteral("20100302");
    QString haraikata = QStringLiteral("年払（口座振替）");
    qint16 age = 30;
    QString sex = QStringLiteral("1");
    QString ryoritsu = QStringLiteral("0");
    qint16 hoki = 10;
    qint16 hara = 10;
    QString calcType = QStringLiteral("MONTH");
    qint32 years = 10;
    QString yuryotaiFlag = QStringLiteral("　");
    // The highest index of year 11 is 11 × 100 + 12 = 1112, so 1113 elements leave one whole year
    // behind the ten asked for. The tests use it to see that nothing is written past the range.
    size_t size = 1113;
};

struct CvResult
{
    bool ok = false;
    CLS_CALCSUII::CashValues values;
    qint16 hara = 0;

    // Month 3 of year 4 is at index 403. Nothing is checked here, so the caller has to stay within
    // the size the array was given.
    Money at(int year, int month) const { return values[size_t(year * 100 + month)]; }
};

CvResult cashValues(const ValuesFixture &fx, const CvCall &c)
{
    Database product = fx.open(Shohin, c.product);
    Database common = fx.open(Kyotsu);
    CvResult r;
    r.values.assign(c.size, Prefill);
    // The call may change the payment term, as it does for CI1. It works on this copy, and the
    // tests can read the new value while the request stays constant.
    r.hara = c.hara;
    r.ok = CLS_CALCSUII(fx.screen).ZOVFunc_GetCv(product, common, c.kijyunbi, c.haraikata, c.age, c.sex, c.product,
                                                 QStringLiteral("A"), c.ryoritsu, c.hoki, r.hara, yen(1000000),
                                                 r.values, c.calcType, c.years, c.yuryotaiFlag);
    return r;
}

// Every index of years 1 to `years`, months `first` to 12, holds `value`.
void expectRange(const CvResult &r, int years, int first, Money value)
{
    for (int i = 1; i <= years; ++i)
        for (int j = first; j <= 12; ++j)
            if (size_t(i * 100 + j) < r.values.size()) {
                // The size test above lets arrays that are deliberately too small be checked as
                // far as they reach: with 500 elements years 1 to 4 are compared and year 5, from
                // index 501, is skipped.
                EXPECT_EQ(r.at(i, j), value) << "year " << i << " month " << j;
            }
}

// One installation for the cash-value cases of this file: every test reads it.
class CashValues : public ::testing::Test
{
protected:
    // GoogleTest runs this inherited setup for each suite derived from the class, so the month and
    // failure suites build the installation anew. That works with the one shared pointer because a
    // suite is torn down before the next is set up.
    static void SetUpTestSuite()
    {
        s_fx = std::make_unique<ValuesFixture>();
        ValuesFixture &fx = *s_fx;
        // WL1: plain rates, 10 years paid for 10 or 5 years, men and women.
        unit(fx, QStringLiteral("WL1"), 4);
        cashRow(fx, {.product = QStringLiteral("WL1"), .rates = linear(10), .female = linear(10, 2000.0)});
        cashRow(fx, {.product = QStringLiteral("WL1"), .hara = 5, .rates = linear(10)});
        // Single premium: the row of age 29 gives the value at the start.
        cashRow(fx, {.product = QStringLiteral("WL1"), .single = 1, .rates = linear(10)});
        // 5,000 per 10,000 makes 500,000 yen, well above the 100,000 at the end of year 1, so a
        // start of 0 cannot be mistaken for it.
        cashRow(fx, {.product = QStringLiteral("WL1"), .age = 29, .single = 1, .rates = {5000.0}});
        // Preferred-risk rates of their own.
        unit(fx, QStringLiteral("WL1"), 4, QStringLiteral("1"));
        cashRow(fx, {.product = QStringLiteral("WL1"), .ryoritsu = QStringLiteral("1"), .rates = linear(10, 3000.0)});
        // A year without a rate (age 31).
        QVariantList gap = linear(10);
        // Index 4 is policy year 5. The four years before it have valid rates, which lets the
        // failure test see that they are zeroed too.
        gap[4] = QVariant();
        cashRow(fx, {.product = QStringLiteral("WL1"), .age = 31, .rates = gap});
        // Low cash values in the first two years for ages 20 to 39.
        QStringList lowColumns = {QStringLiteral("ShohinCode"), QStringLiteral("KataCode"), QStringLiteral("AgeFrom"),
                                  QStringLiteral("AgeTo")};
        QVariantList low = {QStringLiteral("LC1"), QStringLiteral("A"), 20, 39};
        // A second band that does not contain age 30. If it were taken by mistake, year 1 of LC1
        // would come to 10,000 instead of 50,000.
        QVariantList other = {QStringLiteral("LC1"), QStringLiteral("A"), 40, 60};
        for (int n = 1; n <= 99; ++n) {
            // Unlike the rate columns, the factor columns start at 01, so the number is the policy
            // year itself.
            lowColumns << QStringLiteral("Teicvritsu") + nn(n);
            low << (n == 1 ? 0.5 : n == 2 ? 0.8 : 1.0);
            other << 0.1;
        }
        fx.rows(Kyotsu, QString(), QStringLiteral("T_TeiCvRitsu"), lowColumns, {low, other});
        unit(fx, QStringLiteral("LC1"), 4);
        cashRow(fx, {.product = QStringLiteral("LC1"), .rates = linear(10)});
        // Rates per 1,000 yen: the factor keeps two decimals.
        unit(fx, QStringLiteral("RT3"), 3);
        cashRow(fx, {.product = QStringLiteral("RT3"), .rates = {123.456}});
        unit(fx, QStringLiteral("RT4"), 4);
        cashRow(fx, {.product = QStringLiteral("RT4"), .rates = {1234.56}});
        // Rates independent of the age, looked up at 0 (and -1 for the start
        // of a single premium).
        flags(fx, QStringLiteral("AZ1"), true, false);
        unit(fx, QStringLiteral("AZ1"), 4);
        cashRow(fx, {.product = QStringLiteral("AZ1"), .age = 0, .rates = linear(10)});
        cashRow(fx, {.product = QStringLiteral("AZ1"), .age = 0, .single = 1, .rates = linear(10)});
        // 4,000 per 10,000 is a start of 400,000 for the single premium.
        cashRow(fx, {.product = QStringLiteral("AZ1"), .age = -1, .single = 1, .rates = {4000.0}});
        // A level value within each year.
        flags(fx, QStringLiteral("ST1"), false, true);
        unit(fx, QStringLiteral("ST1"), 4);
        cashRow(fx, {.product = QStringLiteral("ST1"), .rates = linear(10)});
        // The cancer income cover: rated without a payment term.
        unit(fx, QStringLiteral("CI1"), 4);
        // Only a payment term of 0 is stored, so a lookup with the caller's 10 would find no row.
        cashRow(fx, {.product = QStringLiteral("CI1"), .hara = 0, .rates = linear(10)});
        // Rates valid only from 2020.
        unit(fx, QStringLiteral("NW1"), 4, QStringLiteral("0"), QStringLiteral("2020-01-01"));
        cashRow(fx, {.product = QStringLiteral("NW1"), .rates = linear(10)});
        // A whole-life cover in the last band.
        unit(fx, QStringLiteral("WL9"), 4);
        // This row goes into CMSTM0018 while the ten-year rows use the default CMSTM0007: the
        // table depends on the length of the cover.
        cashRow(fx, {.product = QStringLiteral("WL9"),
                     .table = QStringLiteral("CMSTM0018"),
                     .hoki = 99,
                     .hara = 99,
                     .rates = linear(99, 100.0)});
        fx.build();
    }
    static void TearDownTestSuite() { s_fx.reset(); }

    static std::unique_ptr<ValuesFixture> s_fx;
};

std::unique_ptr<ValuesFixture> CashValues::s_fx;

// --- the month of the cash value: the date switch and the payment method ---

struct MonthCase
{
    // Also the suffix of the test's name, so it must be unique within its table and consist of
    // letters and digits.
    const char *name;
    QString haraikata;
    QString kijyunbi;
    qint16 hara;
    int year;
    int month;
    qint64 expected;
};

class CashValueMonth : public CashValues, public ::testing::WithParamInterface<MonthCase>
{
};

// Interpolation adds a twelfth of the year's growth per month that counts: month 3 of year 4 is
// 300,000 + 100,000 × 3 / 12 = 325,000. Before the switch date a payment counts for the whole time
// it covers, as long as premiums are being paid. Annual payment then shows 400,000 in each month,
// and half-yearly payment shows 350,000 up to month 6 and 400,000 from month 7. After the payment
// term the months count singly again, giving 525,000 in month 3 of year 6.
TEST_P(CashValueMonth, interpolatesByTheElapsedMonthsThatCount)
{
    const MonthCase &c = GetParam();
    const CvResult r = cashValues(*s_fx, {.kijyunbi = c.kijyunbi, .haraikata = c.haraikata, .hara = c.hara});
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.at(c.year, c.month), yen(c.expected));
}

// Year 4 runs from 300,000 to 400,000.
// clang-format off
const MonthCase MonthCases[] = {
    {"annualBeforeSwitchKeepsThePaidYearEnd", Annual, "20100301", 10, 4, 3, 400000},
    {"annualFromSwitchDateInterpolates", Annual, "20100302", 10, 4, 3, 325000},
    {"annualLastPaymentYearBeforeSwitch", Annual, "20100301", 5, 5, 1, 500000},
    {"annualAfterPaymentPeriodInterpolates", Annual, "20100301", 5, 6, 3, 525000},
    {"halfYearlyFirstHalfBeforeSwitch", HalfYearly, "20100301", 10, 4, 1, 350000},
    {"halfYearlyMonth6BeforeSwitch", HalfYearly, "20100301", 10, 4, 6, 350000},
    {"halfYearlyMonth7BeforeSwitch", HalfYearly, "20100301", 10, 4, 7, 400000},
    {"halfYearlyFromSwitchDateInterpolates", HalfYearly, "20100302", 10, 4, 3, 325000},
    {"halfYearlyAfterPaymentPeriodInterpolates", HalfYearly, "20100301", 5, 6, 3, 525000},
    {"monthlyBeforeSwitchInterpolates", Monthly, "20100301", 10, 4, 3, 325000},
    {"yearOneStartsFromNothing", Monthly, "20260401", 10, 1, 6, 50000},
    {"yearEndIsTheYearsRate", Monthly, "20260401", 10, 10, 12, 1000000},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(CLS_CALCSUII, CashValueMonth, ::testing::ValuesIn(MonthCases),
                         [](const ::testing::TestParamInfo<MonthCase> &param) {
                             return std::string(param.param.name);
                         });

// --- the rates and factors a line's cash value is built from ---

TEST_F(CashValues, byYearWritesMonth12Only)
{
    // By year, months 1 to 11 are not computed and not cleared either: they keep what the caller
    // had in the array.
    const CvResult r = cashValues(*s_fx, {.calcType = QStringLiteral("YEAR")});
    ASSERT_TRUE(r.ok);
    for (int i = 1; i <= 10; ++i) {
        EXPECT_EQ(r.at(i, 12), yen(100000 * i));
        EXPECT_EQ(r.at(i, 11), Prefill);
        EXPECT_EQ(r.at(i, 1), Prefill);
    }
    EXPECT_EQ(r.at(11, 12), Prefill) << "beyond the years asked";
}

TEST_F(CashValues, womenTakeTheirOwnColumns)
{
    // The female rates rise by 2,000 a year, so year 3 is 6,000 per 10,000, twice the male value.
    const CvResult r = cashValues(*s_fx, {.sex = QStringLiteral("2")});
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.at(3, 12), yen(600000));
}

TEST_F(CashValues, lowCashValueFactorsOfTheAgeBandScaleBothEndsOfTheYear)
{
    CvResult r = cashValues(*s_fx, {.product = QStringLiteral("LC1")});
    ASSERT_TRUE(r.ok);
    // 100,000 × 0.5. In year 2 the factor 0.8 applies to both ends, from 80,000 to 160,000, with
    // 120,000 in the middle. Taking year 1's factor for the start would give 105,000.
    EXPECT_EQ(r.at(1, 12), yen(50000));
    // Year 2 runs from 100,000 × 0.8 to 200,000 × 0.8.
    EXPECT_EQ(r.at(2, 6), yen(120000));
    EXPECT_EQ(r.at(3, 12), yen(300000));
    // Another product has no factors: the plain rates.
    r = cashValues(*s_fx, {});
    EXPECT_EQ(r.at(1, 12), yen(100000));
}

TEST_F(CashValues, ratesPerThousandKeepTwoDecimalsOfTheFactor)
{
    // The RT3 and RT4 rows hold a rate for year 1 alone, and a year without a rate fails the whole
    // call, so a single year is asked for.
    const CvCall year1{.years = 1};
    CvCall rt3 = year1;
    rt3.product = QStringLiteral("RT3");
    CvCall rt4 = year1;
    rt4.product = QStringLiteral("RT4");
    // 0.123456 of the sum: 0.12 per 1,000, 0.1235 per 10,000.
    EXPECT_EQ(cashValues(*s_fx, rt3).at(1, 12), yen(120000));
    EXPECT_EQ(cashValues(*s_fx, rt4).at(1, 12), yen(123500));
}

TEST_F(CashValues, singlePremiumStartsFromTheFirstValueOfTheAgeBelow)
{
    // Payment at once selects the rows with IchijiBaraiFlag 1. The value starts high and falls
    // during year 1: 500,000 − 400,000 × 6 / 12 = 300,000.
    CvResult r = cashValues(*s_fx, {.haraikata = Single});
    ASSERT_TRUE(r.ok);
    // Year 1 runs from 500,000 to 100,000.
    EXPECT_EQ(r.at(1, 6), yen(300000));
    EXPECT_EQ(r.at(1, 12), yen(100000));
    // Without a row of the age below the start is 0.
    r = cashValues(*s_fx, {.product = QStringLiteral("AZ1"), .haraikata = Single, .age = 45});
    ASSERT_TRUE(r.ok) << "rates at age 0 whatever the age";
    EXPECT_EQ(r.at(1, 6), yen(250000)) << "the start from the row of age -1";
}

TEST_F(CashValues, levelValueWithinTheYearShowsTheYearEndEveryMonth)
{
    // With interpolation month 1 of year 3 would be about 208,333. The CvSTekiyo flag makes it
    // 300,000 from the first month.
    const CvResult r = cashValues(*s_fx, {.product = QStringLiteral("ST1")});
    ASSERT_TRUE(r.ok);
    for (int j = 1; j <= 12; ++j)
        EXPECT_EQ(r.at(3, j), yen(300000)) << j;
}

TEST_F(CashValues, preferredRiskRatesOnlyForALineMarkedAsPricedAtThem)
{
    CvResult r = cashValues(*s_fx, {.ryoritsu = QStringLiteral("1"), .yuryotaiFlag = QStringLiteral("優")});
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.at(1, 12), yen(300000));
    // Full-width space, ASCII space and a null string all count as unmarked. The call then takes
    // the rates of code 0 although code 1 was passed: 100,000 instead of 300,000.
    for (const QString &blank : {QStringLiteral("　"), QStringLiteral(" "), QString()}) {
        r = cashValues(*s_fx, {.ryoritsu = QStringLiteral("1"), .yuryotaiFlag = blank});
        ASSERT_TRUE(r.ok);
        EXPECT_EQ(r.at(1, 12), yen(100000)) << "flag '" << blank.toStdString() << "'";
    }
}

TEST_F(CashValues, ci1IsRatedWithoutAPaymentTermAndCountsEveryMonth)
{
    // The date is before the switch and payment is annual, where WL1 shows 400,000 for this month.
    // CI1 interpolates to 325,000 all the same.
    const CvResult r = cashValues(*s_fx, {.product = QStringLiteral("CI1"), .kijyunbi = QStringLiteral("20100301")});
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.hara, 0) << "the caller's payment term";
    EXPECT_EQ(r.at(4, 3), yen(325000));
}

TEST_F(CashValues, wholeLifeTakesTheLastBandUpToYear99)
{
    const CvResult r =
        cashValues(*s_fx, {.product = QStringLiteral("WL9"), .hoki = 99, .hara = 99, .years = 99, .size = 9913});
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.at(99, 12), yen(990000));
    EXPECT_EQ(r.at(50, 6), yen(495000));
}

// --- failures: the range asked becomes 0, the rest stays ---

struct FailureCase
{
    const char *name;
    CvCall call;
};

class CashValueFailure : public CashValues, public ::testing::WithParamInterface<FailureCase>
{
};

// A failure leaves no partial result. Age 31 has valid rates for years 1 to 4, yet the whole range
// asked becomes 0 because year 5 has none. The same holds when the array is too short: 812
// elements end at index 811, just before month 12 of year 8, and the part that exists is zeroed.
TEST_P(CashValueFailure, zeroFillsTheRangeAndAnswersFalse)
{
    const CvCall &c = GetParam().call;
    const CvResult r = cashValues(*s_fx, c);
    EXPECT_FALSE(r.ok);
    // By year only month 12 belongs to the range, so only that month may be zeroed.
    const int first = c.calcType == QStringLiteral("YEAR") ? 12 : 1;
    expectRange(r, c.years, first, Money());
    if (first == 12) {
        EXPECT_EQ(r.at(1, 11), Prefill);
    }
    // Index 0 belongs to no policy year and stays as it was.
    EXPECT_EQ(r.values[0], Prefill);
    // c.years * 100 + 101 is month 1 of the year after the range. It is compared only where the
    // array reaches that far, which it does not for the short arrays or for 100 years.
    if (r.values.size() > size_t(c.years * 100 + 101)) {
        EXPECT_EQ(r.at(c.years + 1, 1), Prefill);
    }
}

// clang-format off
const FailureCase FailureCases[] = {
    {"insurancePeriodOf100", {.hoki = 100}},
    {"noRateUnitOnTheDate", {.product = QStringLiteral("NW1"), .kijyunbi = QStringLiteral("20191231")}},
    {"noCashValueRowForTheAge", {.age = 40}},
    {"aYearWithoutRate", {.age = 31}},
    {"yearsBeyond99", {.product = QStringLiteral("WL9"), .hoki = 99, .hara = 99, .years = 100, .size = 9913}},
    {"arrayTooSmall", {.size = 500}},
    {"arrayTooSmallByYear", {.calcType = QStringLiteral("YEAR"), .size = 812}},
    {"invalidDate", {.kijyunbi = QStringLiteral("2010030")}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(CLS_CALCSUII, CashValueFailure, ::testing::ValuesIn(FailureCases),
                         [](const ::testing::TestParamInfo<FailureCase> &param) {
                             return std::string(param.param.name);
                         });

// --- reserve rates and reserves ---

TEST(CLS_CALCSUII_GetVRate, readsTheYearsOfTheTermScaledForWT2)
{
    ValuesFixture fx;
    QStringList columns = {QStringLiteral("ShouhinCode"), QStringLiteral("VritsuyouKataCode"),
                           QStringLiteral("HokenKikan"), QStringLiteral("HaraikomiKikan"),
                           QStringLiteral("HihokenshaNenrei")};
    // Column 00 holds year 1, so year i is read from column i − 1. The eleventh column is one more
    // than the term of 10 needs. Only women's columns are written, which makes the later call for
    // sex "1" fail.
    for (int n = 0; n <= 10; ++n)
        columns << QStringLiteral("F_Vritsu") + nn(n);
    QList<QVariantList> rows;
    for (const char *code : {"WT2", "WX1"}) {
        QVariantList row = {QLatin1String(code), QStringLiteral("A"), 10, 10, 30};
        for (int n = 0; n <= 10; ++n)
            row << (n + 1) * 50000.0;
        rows << row;
    }
    fx.rows(Kyotsu, QString(), QStringLiteral("CMSTM0118"), columns, rows);
    fx.build();
    Database common = fx.open(Kyotsu);
    const CLS_CALCSUII suii(fx.screen);

    RateTable rates;
    // A reserve rate here is never negative, so −7 shows which entries the call left alone.
    rates.fill(-7.0);
    EXPECT_TRUE(suii.ZOVFunc_GetVRate(common, 30, QStringLiteral("2"), QStringLiteral("WT2"), QStringLiteral("A"), 10,
                                      10, rates));
    // WT2 rates are divided by 1,000,000: 50,000 becomes 0.05 and the 500,000 of year 10 becomes
    // 0.5. Entry 11 stays at −7 although the row has a value for it, because the term ends at 10.
    EXPECT_DOUBLE_EQ(rates[1], 0.05);
    EXPECT_DOUBLE_EQ(rates[10], 0.5);
    EXPECT_DOUBLE_EQ(rates[11], -7.0);
    EXPECT_DOUBLE_EQ(rates[0], -7.0);

    EXPECT_TRUE(suii.ZOVFunc_GetVRate(common, 30, QStringLiteral("2"), QStringLiteral("WX1"), QStringLiteral("A"), 10,
                                      10, rates));
    EXPECT_DOUBLE_EQ(rates[10], 500000.0) << "other products as stored";

    // No row (men's rates missing is a fault too): the years become 0.
    rates.fill(-7.0);
    EXPECT_FALSE(suii.ZOVFunc_GetVRate(common, 31, QStringLiteral("2"), QStringLiteral("WT2"), QStringLiteral("A"), 10,
                                       10, rates));
    for (int i = 1; i <= 10; ++i)
        EXPECT_EQ(rates[size_t(i)], 0.0) << i;
    EXPECT_DOUBLE_EQ(rates[11], -7.0);
    rates.fill(-7.0);
    EXPECT_FALSE(suii.ZOVFunc_GetVRate(common, 30, QStringLiteral("1"), QStringLiteral("WT2"), QStringLiteral("A"), 10,
                                       10, rates));
    EXPECT_EQ(rates[1], 0.0);
    // A term beyond the table (no row): the years that fit become 0.
    rates.fill(-7.0);
    EXPECT_FALSE(suii.ZOVFunc_GetVRate(common, 30, QStringLiteral("2"), QStringLiteral("WT2"), QStringLiteral("A"), 120,
                                       10, rates));
    EXPECT_EQ(rates[99], 0.0);
    EXPECT_DOUBLE_EQ(rates[0], -7.0);
}

TEST(CLS_CALCSUII_GetSekijyun, interpolatesTheRoundedRatesThroughTheYear)
{
    // The reserve is computed from the arguments alone, so a fake screen is enough and no fixture
    // is built.
    plenora::testing::FakeHosyouScreen screen;
    const CLS_CALCSUII suii(screen);
    // The rates count at four decimals: 0.1234 to 0.2346.
    EXPECT_DOUBLE_EQ(suii.ZOVFunc_GetSekijyun(6, QStringLiteral("WT2"), yen(1000000), 0.12344, 0.23456), 179000.0);
    // Month 12 shows the rounding of the rate: 0.23456 counts as 0.2346, giving 234,600 and not
    // 234,560. The interpolated rate is rounded to four decimals once more, as the one-month case
    // below shows.
    EXPECT_DOUBLE_EQ(suii.ZOVFunc_GetSekijyun(12, QStringLiteral("WT2"), yen(1000000), 0.12344, 0.23456), 234600.0);
    EXPECT_DOUBLE_EQ(suii.ZOVFunc_GetSekijyun(12, QStringLiteral("XX9"), yen(1000000), 0.12344, 0.23456), 234600.0)
        << "the product does not change the reserve";
    // One month: 0.1234 + 0.1112 × 0.083333333 = 0.13266… → 0.1327.
    EXPECT_DOUBLE_EQ(suii.ZOVFunc_GetSekijyun(1, QStringLiteral("WT2"), yen(1000000), 0.12344, 0.23456), 132700.0);
}

// --- advance payments still held ---

struct ZennoCase
{
    // Used as the test name as well: letters and digits only, and no duplicates in the table.
    const char *name;
    qint32 year;
    qint32 month;
    qint32 zennokaisu;
    double expected;
};

class TsukiZennoritsu : public ::testing::TestWithParam<ZennoCase>
{
};

// In month 1 the current year's payment is taken off the annuity of the years left: 4.9702 − 1 =
// 3.9702 in year 1 of 5. From month 2 the annuity of the later years is discounted to the next
// anniversary: month 7 is six months away, so 0.9985 × 3.9821. In the last advance year, and
// without advance payment, the result is 0.
TEST_P(TsukiZennoritsu, holdsThePresentValueOfTheLaterYears)
{
    const ZennoCase &c = GetParam();
    plenora::testing::FakeHosyouScreen screen;
    // Starts at −1 so that an expected 0 has to be written by the call.
    double rate = -1.0;
    EXPECT_TRUE(CLS_CALCSUII(screen).ZOVFunc_GetTsukiZennoritsu(c.year, c.month, c.zennokaisu, rate));
    // The tolerance can be this tight because the annuities and discount factors are rounded to
    // four decimals before they are combined, so the expected products are exact up to
    // floating-point error.
    EXPECT_NEAR(rate, c.expected, 1e-12);
}

// v = 1 / 1.003; ä(5) = 4.9702, ä(4) = 3.9821, ä(2) = 1.9970, ä(1) = 1;
// v^0.5 → 0.9985, v^(1/12) → 0.9998.
// clang-format off
const ZennoCase ZennoCases[] = {
    {"firstMonthOfYear1HoldsFourYears", 1, 1, 5, 3.9702},
    {"month7OfYear1DiscountsHalfAYear", 1, 7, 5, 0.9985 * 3.9821},
    {"firstMonthOfYear4HoldsOneYear", 4, 1, 5, 0.9970},
    {"month12OfYear4HoldsTheLastYear", 4, 12, 5, 0.9998},
    {"lastAdvanceYearHoldsNothing", 5, 1, 5, 0.0},
    {"laterYearsHoldNothing", 6, 7, 5, 0.0},
    {"withoutAdvancePayment", 1, 1, 0, 0.0},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(CLS_CALCSUII, TsukiZennoritsu, ::testing::ValuesIn(ZennoCases),
                         [](const ::testing::TestParamInfo<ZennoCase> &param) {
                             return std::string(param.param.name);
                         });

} // namespace
