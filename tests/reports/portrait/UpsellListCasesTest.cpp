// The upsell list's saved work file for each case folder under upsell_list_cases/:
// the run of input.json (tests/reports/ReportCaseInput.h) and the tool id the
// list is asked for ("tool"), written on the fixture's day.
#include "reports/portrait/UpsellListShutsuryoku.h"

#include "tests/reports/ReportCaseInput.h"
#include "tests/reports/portrait/UpsellListFixture.h"

#include "shell/Session.h"

#include "platform/excel/testing/WorkbookDump.h"
#include "platform/excel/testing/WriterCases.h"
#include "platform/ui/Seams.h"
#include "platform/ui/testing/FixedClock.h"

#include <gtest/gtest.h>

namespace {

namespace harness = platform::excel::testing;
namespace upsell_list = plenora::testing::upsell_list;

class UpsellListCases : public ::testing::TestWithParam<harness::WriterCase>
{
protected:
    ~UpsellListCases() override { plenora::resetSession(); }

    platform::ui::doubles::FixedClock clock{QDate(2026, 4, 1)};
    platform::ui::ScopedSeam<platform::ui::Clock> clockGuard{clock};
    plenora::testing::ReportFixture fx;
};

TEST_P(UpsellListCases, savedWorkFileMatchesTheExpectedDump)
{
    const harness::WriterCase &c = GetParam();
    QJsonObject input = c.input();
    const QString tool = input.take(QLatin1String("tool")).toString(QStringLiteral("MKT1204"));
    plenora::testing::loadReportCase(fx, input);
    fx.build();
    plenora::testing::runAfterBuild(fx, input);
    ASSERT_TRUE(upsell_list::write(tool));
    EXPECT_TRUE(harness::matchesExpectedDump(
        c, harness::dumpFile(upsell_list::listFile(fx), upsell_list::Password, {.geometry = true})));
}

PLENORA_WRITER_CASES(UpsellListCases);

} // namespace
