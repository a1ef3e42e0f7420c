/*
 * Checks the set plan rules on plain values, with no installation or screen. Two tables drive the
 * premium total over the plan records and the decision whether a product may carry set plans; two
 * single tests cover reading a number from a record's text and telling whether a record is priced.
 */
#include "plan/design/SetPlanValues.h"

#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

using platform::text::Money;
using plenora::SetPlanRecords;

namespace {

using plenora::testing::PrintTo;

// Premium texts of the first three records and the total expected from them. The total is compared
// as text without grouping commas, and an empty one means that no sum could be formed, unlike "0"
// for no plans at all.
struct TotalCase
{
    const char *name;
    const char *plan1;
    const char *plan2;
    const char *plan3;
    const char *total;
};

// clang-format off
const TotalCase TotalCases[] = {
    {"allThreePlans", "12,345", "2,000", "300", "14645"},
    {"stopsAtTheFirstEmptyTotal", "1,000", "", "500", "1000"},
    {"skipsATechnicalFee", "1,000", "技術料", "500", "1500"},
    {"dropsTheManUnit", "3万", "2,000", "", "2003"},
    {"noPlanGivesZero", "", "", "", "0"},
    {"aTextThatIsNoNumberGivesEmpty", "1,000", "abc", "", ""},
    {"aSumBeyondThirtyTwoBitsGivesEmpty", "2,147,483,647", "1", "", ""},
};
// clang-format on

class SetPlanTotalTest : public ::testing::TestWithParam<TotalCase>
{
};

// For IA1 both the amount and the plan number matter: 5 on plan 1 is allowed and 4 is not, while
// plan 2 is allowed even at 0.
struct AllowedCase
{
    const char *name;
    const char *code;
    qint64 amount;
    qint16 setPlanNo;
    bool allowed;
};

// clang-format off
const AllowedCase AllowedCases[] = {
    {"WS2", "WS2", 0, 0, true},
    {"CS3", "CS3", 0, 0, true},
    {"WV2", "WV2", 0, 1, true},
    {"WT2", "WT2", 0, 3, true},
    {"IA1FromFiveOnFirstPlan", "IA1", 5, 1, true},
    {"IA1UnderFiveWithoutPlans", "IA1", 4, 0, false},
    {"IA1UnderFiveOnFirstPlan", "IA1", 4, 1, false},
    {"IA1AtAnyAmountOnSecondPlan", "IA1", 0, 2, true},
    {"IA1AtAnyAmountOnThirdPlan", "IA1", 1, 3, true},
    {"IC1Never", "IC1", 100, 2, false},
    {"WholeLifeNever", "WL6", 1000, 0, false},
};
// clang-format on

class SetPlanAllowedTest : public ::testing::TestWithParam<AllowedCase>
{
};

} // namespace

TEST_P(SetPlanTotalTest, sumsThePlansPremiumTotals)
{
    const TotalCase &c = GetParam();
    SetPlanRecords plans;
    plans[0].hokenTot = QString::fromUtf8(c.plan1);
    plans[1].hokenTot = QString::fromUtf8(c.plan2);
    plans[2].hokenTot = QString::fromUtf8(c.plan3);
    // The unused fourth record never counts.
    plans[3].hokenTot = QStringLiteral("999");
    // An empty text ends the sum (1,000, empty, 500 gives 1000), whereas 技術料 is passed over (1,000
    // + 500 = 1500). 3万 counts as 3, not 30,000. Were the 999 counted, the first row would give
    // 15644 instead of 14645.
    EXPECT_EQ(plenora::setPlanTotal(plans), QString::fromUtf8(c.total));
}

INSTANTIATE_TEST_SUITE_P(SetPlanValues, SetPlanTotalTest, ::testing::ValuesIn(TotalCases),
                         [](const auto &param) { return std::string(param.param.name); });

TEST_P(SetPlanAllowedTest, decidesWhetherTheMainProductCarriesSetPlans)
{
    const AllowedCase &c = GetParam();
    EXPECT_EQ(plenora::setPlanAllowed(QString::fromLatin1(c.code), Money::fromInteger(c.amount), c.setPlanNo),
              c.allowed);
}

INSTANTIATE_TEST_SUITE_P(SetPlanValues, SetPlanAllowedTest, ::testing::ValuesIn(AllowedCases),
                         [](const auto &param) { return std::string(param.param.name); });

TEST(SetPlanValues, wholeNumberOfARecordTextTreatsWhatIsNoNumberAsZero)
{
    // The unit is dropped, not multiplied out: 1,000万 reads as 1000.
    EXPECT_EQ(plenora::setPlanWholeNumber(QStringLiteral("1,000万")), 1000);
    EXPECT_EQ(plenora::setPlanWholeNumber(QStringLiteral("5")), 5);
    EXPECT_EQ(plenora::setPlanWholeNumber(QString()), 0);
    EXPECT_EQ(plenora::setPlanWholeNumber(QStringLiteral("技術料")), 0);
    // Here abc reads as 0, while in the total it empties the whole result.
    EXPECT_EQ(plenora::setPlanWholeNumber(QStringLiteral("abc")), 0);
}

TEST(SetPlanValues, aRecordCountsAsPricedByItsPremiumTotal)
{
    // A new record has no premium total yet, and a total of 0 does not count as priced either.
    plenora::SetPlanRecord record;
    EXPECT_FALSE(record.isPriced());
    record.hokenTot = QStringLiteral("0");
    EXPECT_FALSE(record.isPriced());
    record.hokenTot = QStringLiteral("1,200");
    EXPECT_TRUE(record.isPriced());
}
