// The batch application workbook's saved work files for each case folder under
// moshikomisho_cases/: the design of input.json (tests/reports/ReportCaseInput.h),
// written once as the insurer's form and once as the copy, on the fixture's day.
#include "reports/portrait/MoshikomishoShutsuryoku.h"

#include "tests/reports/ReportCaseInput.h"
#include "tests/reports/portrait/MoshikomishoFixture.h"

#include "shell/Session.h"

#include "platform/excel/testing/WorkbookDump.h"
#include "platform/excel/testing/WriterCases.h"
#include "platform/ui/Seams.h"
#include "platform/ui/testing/FixedClock.h"

#include <gtest/gtest.h>

namespace {

namespace harness = platform::excel::testing;
namespace moshikomisho = plenora::testing::moshikomisho;

class MoshikomishoCases : public ::testing::TestWithParam<harness::WriterCase>
{
protected:
    ~MoshikomishoCases() override { plenora::resetSession(); }

    platform::ui::doubles::FixedClock clock{QDate(2026, 4, 1)};
    platform::ui::ScopedSeam<platform::ui::Clock> clockGuard{clock};
    plenora::testing::ReportFixture fx;
};

TEST_P(MoshikomishoCases, bothWorkFilesMatchTheirExpectedDumps)
{
    const harness::WriterCase &c = GetParam();
    const QJsonObject input = c.input();
    plenora::testing::loadReportCase(fx, input);
    fx.build();
    plenora::testing::runAfterBuild(fx, input);
    for (const bool hikae : {false, true}) {
        ASSERT_TRUE(moshikomisho::write(hikae)) << (hikae ? "copy" : "insurer's form");
        EXPECT_TRUE(harness::matchesExpectedDump(
            c, harness::dumpFile(moshikomisho::workFile(fx, hikae), moshikomisho::BookPassword, {.geometry = true}),
            hikae ? QStringLiteral("copy.dump") : QStringLiteral("expected.dump")));
    }
}

PLENORA_WRITER_CASES(MoshikomishoCases);

} // namespace
