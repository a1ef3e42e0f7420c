/*
 * Checks projectionPremiums, which turns a line's premium, payment interval and terms into the
 * amounts of one policy year or month. The monthly cases start from monthlyRun and then set the
 * year, month or flag under test, while the yearly cases fill the input themselves. The expected
 * yen amounts sit in tables that the parameterised tests walk, so a changed rounding or payment
 * rule shows up as a named case.
 */
#include "calc/ProjectionPremiums.h"

#include "calc/CalcError.h"
#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

#include <array>

namespace plenora {
namespace {

using plenora::testing::PrintTo;

using platform::text::Money;

Money yen(qint64 amount) { return Money::fromInteger(amount); }

// A ten-year line paying 120,000 yen a payment, projected month by month.
ProjectionPremiumInput monthlyRun(const QString &label, qint32 interval)
{
    ProjectionPremiumInput in;
    in.monthly = true;
    in.premium = yen(120000);
    // An interval of 12 gives 1 payment a year, 6 gives 2 and any other value gives 12, which
    // agrees with the interval of 1 in the monthly series.
    in.paymentsPerYear = interval == 12 ? 1 : interval == 6 ? 2 : 12;
    in.label = label;
    in.monthsBetweenPayments = interval;
    in.haraikomikikan = 10;
    in.hokenkikan = 10;
    return in;
}

struct KabunSeries
{
    // Becomes the suffix of the generated test's name, so it must be unique within the suite and
    // free of spaces and Japanese text.
    const char *name;
    const char *label;
    qint32 interval;
    std::array<qint64, 12> hokenryo; // months 1 to 12 of policy year 2
    std::array<qint64, 12> kabun;
};

class ProjectionPremiumsKabun : public ::testing::TestWithParam<KabunSeries>
{
};

// The premium still to run in the current payment interval is refunded on
// surrender: the share of the interval (to four places) times one payment.
TEST_P(ProjectionPremiumsKabun, refundsTheRestOfThePaymentIntervalMonthByMonth)
{
    const KabunSeries &c = GetParam();
    for (qint32 m = 1; m <= 12; ++m) {
        ProjectionPremiumInput in = monthlyRun(QString::fromUtf8(c.label), c.interval);
        in.year = 2;
        in.month = m;
        const ProjectionPremiums out = projectionPremiums(in);
        EXPECT_EQ(out.hokenryo, yen(c.hokenryo[size_t(m - 1)])) << "month " << m;
        EXPECT_EQ(out.kabun, yen(c.kabun[size_t(m - 1)])) << "month " << m;
    }
}

// The share is rounded before it is multiplied, so month 1 of a yearly payment gives 110,004 and
// not 120,000 × 11 / 12 = 110,000. Half-yearly payments open a new interval in month 7, where the
// refunds start again at 99,996. Paying monthly leaves nothing of the interval at a month's end:
// the empty braces set all twelve refunds to 0.
INSTANTIATE_TEST_SUITE_P(
    ByPaymentMethod, ProjectionPremiumsKabun,
    ::testing::Values(
        // 120,000 × 0.8333, 0.6667, 0.5, 0.3333, 0.1667
        KabunSeries{"halfYearly",
                    "半年払（口座振替）",
                    6,
                    {120000, 0, 0, 0, 0, 0, 120000, 0, 0, 0, 0, 0},
                    {99996, 80004, 60000, 39996, 20004, 0, 99996, 80004, 60000, 39996, 20004, 0}},
        // 120,000 × 0.9167, 0.8333, 0.75, … 0.0833
        KabunSeries{"annual",
                    "年払（団体Ａ扱）",
                    12,
                    {120000, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
                    {110004, 99996, 90000, 80004, 69996, 60000, 50004, 39996, 30000, 20004, 9996, 0}},
        KabunSeries{"monthly",
                    "月払（口座振替）",
                    1,
                    {120000, 120000, 120000, 120000, 120000, 120000, 120000, 120000, 120000, 120000, 120000, 120000},
                    {}}),
    [](const auto &testCase) { return std::string(testCase.param.name); });

// The same month is projected twice with only refundsUnearned changed, so the 0 comes from the
// flag and not from the month. With the flag set, 11 of 12 months are left and 120,000 × 0.9167 is
// refunded.
TEST(ProjectionPremiums, refundsNothingForContractsCalculatedBeforeMarch2010)
{
    ProjectionPremiumInput in = monthlyRun(QStringLiteral("年払（口座振替）"), 12);
    in.month = 1;
    in.refundsUnearned = false;
    EXPECT_EQ(projectionPremiums(in).kabun, Money());
    in.refundsUnearned = true;
    EXPECT_EQ(projectionPremiums(in).kabun, yen(110004));
}

TEST(ProjectionPremiums, refundsNothingForASinglePremiumOrAfterThePaymentTerm)
{
    ProjectionPremiumInput single = monthlyRun(QStringLiteral("一時払"), 12);
    single.singlePremium = true;
    single.month = 1;
    EXPECT_EQ(projectionPremiums(single).hokenryo, yen(120000));
    EXPECT_EQ(projectionPremiums(single).kabun, Money());

    // Paid up: the premium is still allocated in the payment month, nothing is
    // paid and nothing refunded.
    ProjectionPremiumInput paidUp = monthlyRun(QStringLiteral("年払（口座振替）"), 12);
    // Five payment years carry a ten-year cover, so each payment month is allocated 120,000 × 5 /
    // 10 = 60,000. Year 6 is the first with nothing to pay.
    paidUp.haraikomikikan = 5;
    paidUp.year = 6;
    paidUp.month = 1;
    const ProjectionPremiums out = projectionPremiums(paidUp);
    EXPECT_EQ(out.hokenryo, Money());
    EXPECT_EQ(out.jyuto, yen(60000));
    EXPECT_EQ(out.kabun, Money());
    paidUp.month = 2;
    EXPECT_EQ(projectionPremiums(paidUp).jyuto, Money());
}

struct YearCase
{
    const char *name;
    qint32 year;
    qint16 haraikomikikan;
    qint32 zennokaisu;
    bool main;
    bool renewing;
    qint64 hokenryo, nyukin, heijyun, jyuto;
};

class ProjectionPremiumsYear : public ::testing::TestWithParam<YearCase>
{
};

// P = 100,000 yearly, 20-year cover; a five-year advance payment at the factor
// 4.97 is a lump of 497,000, and each later advance year carries
// (497,000 − 100,000) / 4 = 99,250.
TEST_P(ProjectionPremiumsYear, followsThePaymentTermAndTheAdvancePayment)
{
    const YearCase &c = GetParam();
    ProjectionPremiumInput in;
    in.premium = yen(100000);
    in.paymentsPerYear = 1;
    in.label = QStringLiteral("年払（口座振替）");
    in.monthsBetweenPayments = 12;
    in.year = c.year;
    in.haraikomikikan = c.haraikomikikan;
    in.hokenkikan = 20;
    in.zennokaisu = c.zennokaisu;
    in.zennoRate = 4.97;
    in.mainContract = c.main;
    in.renewing = c.renewing;
    // The lump and its factor are set in every case, also where zennokaisu is 0 and they must have
    // no effect: firstYear expects 100,000, not 497,000.
    in.firstPayment = yen(497000);
    const ProjectionPremiums out = projectionPremiums(in);
    EXPECT_EQ(out.hokenryo, yen(c.hokenryo));
    EXPECT_EQ(out.nyukin, yen(c.nyukin));
    EXPECT_EQ(out.heijyun, yen(c.heijyun));
    EXPECT_EQ(out.jyuto, yen(c.jyuto));
    EXPECT_EQ(out.kabun, Money());
}

// jyuto spreads the payments over the cover: 100,000 × 10 / 20 = 50,000 for a ten-year payment
// term, unchanged in year 11 when nothing is paid, and the full 100,000 for a term of 20. Only the
// main contract shows the lump in hokenryo; a rider has 0 there and the same other amounts. Year 5
// is the last the advance covers, and year 6 pays normally again.
INSTANTIATE_TEST_SUITE_P(
    Cases, ProjectionPremiumsYear,
    ::testing::Values(YearCase{"firstYear", 1, 10, 0, true, false, 100000, 100000, 100000, 50000},
                      YearCase{"paymentYear", 10, 10, 0, true, false, 100000, 100000, 100000, 50000},
                      YearCase{"paidUp", 11, 10, 0, true, false, 0, 0, 0, 50000},
                      YearCase{"renewingAfterThePaymentTerm", 11, 10, 0, true, true, 100000, 100000, 100000, 50000},
                      YearCase{"advanceLumpOfTheMainContract", 1, 20, 5, true, false, 497000, 100000, 100000, 100000},
                      YearCase{"advanceLumpOfARider", 1, 20, 5, false, false, 0, 100000, 100000, 100000},
                      YearCase{"laterAdvanceYear", 5, 20, 5, true, false, 0, 0, 99250, 99250},
                      YearCase{"afterTheAdvance", 6, 20, 5, true, false, 100000, 100000, 100000, 100000}),
    [](const auto &testCase) { return std::string(testCase.param.name); });

// The allocation divides by hokenkikan, so a term of 0 must end in CalcError instead of an amount.
TEST(ProjectionPremiums, aCoverOfNoYearsCannotBeAllocated)
{
    ProjectionPremiumInput in;
    in.premium = yen(1000);
    in.paymentsPerYear = 1;
    in.haraikomikikan = 10;
    in.hokenkikan = 0;
    EXPECT_THROW(projectionPremiums(in), CalcError);
}

} // namespace
} // namespace plenora
