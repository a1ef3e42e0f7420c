// The landscape illustration's saved work file for each case folder under
// cases/: the design and the request of input.json (tests/reports/ReportCaseInput.h),
// on the fixture's fixed day.
#include "LandscapeTest.h"

#include "tests/reports/ReportCaseInput.h"

#include "platform/excel/testing/WorkbookDump.h"
#include "platform/excel/testing/WriterCases.h"

namespace {

using namespace plenora::reports;
namespace harness = platform::excel::testing;

class LandscapeCases : public plenora::testing::LandscapeTest, public ::testing::WithParamInterface<harness::WriterCase>
{
};

TEST_P(LandscapeCases, savedWorkFileMatchesTheExpectedDump)
{
    const harness::WriterCase &c = GetParam();
    const QJsonObject input = c.input();
    plenora::testing::loadReportCase(fx, input);
    fx.build();
    plenora::testing::runAfterBuild(fx, input);
    LandscapeRequest r = request();
    plenora::testing::readRequest(r, input);
    ASSERT_TRUE(yoko.ZOVFunc_SekkeishoShutsuryoku(r)) << yoko.lastErrorDescription().toStdString();
    EXPECT_TRUE(
        harness::matchesExpectedDump(c, harness::dumpFile(fx.workFile(), r.strFilePassword, {.geometry = true})));
}

PLENORA_WRITER_CASES(LandscapeCases);

} // namespace
