// The commission estimate's saved work file for each case folder under commission_cases/:
// the fixture's design of two insured with two lines each, written with the
// case's rate-table names and payment factor on a fixed day,
//   {"tool": "MKT1101", "rates1": "第1分野料率表Ａ", "rates3": "第3分野料率表Ａ", "factor": 1}
#include "reports/portrait/CommissonShutsuryoku.h"

#include "tests/reports/portrait/CommissionFixture.h"

#include "platform/excel/testing/WorkbookDump.h"
#include "platform/excel/testing/WriterCases.h"
#include "platform/ui/Seams.h"
#include "platform/ui/testing/FixedClock.h"

#include <gtest/gtest.h>

namespace {

namespace harness = platform::excel::testing;

class CommissionCases : public ::testing::TestWithParam<harness::WriterCase>
{
protected:
    platform::ui::doubles::FixedClock clock{QDate(2026, 4, 1)};
    platform::ui::ScopedSeam<platform::ui::Clock> clockGuard{clock};
    plenora::testing::CommissionFixture fx;
};

TEST_P(CommissionCases, savedWorkFileMatchesTheExpectedDump)
{
    const harness::WriterCase &c = GetParam();
    const QJsonObject input = c.input();
    for (const QString &key : input.keys())
        EXPECT_TRUE(QStringList({QStringLiteral("tool"), QStringLiteral("rates1"), QStringLiteral("rates3"),
                                 QStringLiteral("factor")})
                        .contains(key))
            << "no argument " << key.toStdString();
    fx.twoInsuredDesign();
    fx.build();
    const QString password = QStringLiteral("wb-pass");
    ASSERT_TRUE(plenora::reports::ZOVFunc_CommissonShutsuryoku(
        input.value(QLatin1String("tool")).toString(QStringLiteral("MKT1101")), QStringLiteral("Ver3.00.00"), password,
        QStringLiteral("sheet-pass"), input.value(QLatin1String("rates1")).toString(),
        input.value(QLatin1String("rates3")).toString(),
        platform::text::Money::fromDouble(input.value(QLatin1String("factor")).toDouble(1))));
    EXPECT_TRUE(harness::matchesExpectedDump(c, harness::dumpFile(fx.workFile(), password, {.geometry = true})));
}

PLENORA_WRITER_CASES(CommissionCases);

} // namespace
