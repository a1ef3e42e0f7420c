// The handling report MakeExcelToriho writes into the output workbook for each
// case folder under cases/: input.json holds the report's properties by name,
//   {"report": {"txtContractor": "山田太郎", "optHuhoYes": -1, …}}
#include "applications/toriho/MakeExcelToriho.h"

#include "applications/common/CLS_TORIHO.h"
#include "tests/support/RecordFromJson.h"
#include "tests/support/WriterFixture.h"

#include "platform/excel/testing/WorkbookDump.h"
#include "platform/excel/testing/WriterCases.h"

namespace {

namespace harness = platform::excel::testing;

class TorihoWriterCases : public WriterFixture, public testing::WithParamInterface<harness::WriterCase>
{
};

TEST_P(TorihoWriterCases, outputWorkbookMatchesTheExpectedDump)
{
    const harness::WriterCase &c = GetParam();
    plenora::CLS_TORIHO report;
    plenora::testing::fillRecord(report, c.input().value(QLatin1String("report")).toObject(), "report");
    ASSERT_TRUE(plenora::MakeExcelToriho(report, app, out->Name()));
    EXPECT_EQ(app.Workbooks().Count(), 1) << "the template is still open";
    EXPECT_TRUE(harness::matchesExpectedDump(c, harness::dumpWorkbook(*out, {.geometry = true})));
}

PLENORA_WRITER_CASES(TorihoWriterCases);

} // namespace
