// The portrait illustration's saved work file for each case folder under
// cases/: the design and the request of input.json (tests/reports/ReportCaseInput.h,
// and the option sheets "bHaraizumi", "bHaraikataHenko", "bShokiRisk",
// "bHaraizumiM", "bLttpShushinHenko", "bHaraizumiWl"), written by the
// driver's own sections, on the fixture's fixed day.
#include "PortraitTest.h"

#include "tests/reports/ReportCaseInput.h"

#include "platform/excel/testing/WorkbookDump.h"
#include "platform/excel/testing/WriterCases.h"

namespace {

using namespace plenora::reports;
namespace harness = platform::excel::testing;

class PortraitCases : public plenora::testing::PortraitTest, public ::testing::WithParamInterface<harness::WriterCase>
{
};

TEST_P(PortraitCases, savedWorkFileMatchesTheExpectedDump)
{
    const harness::WriterCase &c = GetParam();
    const QJsonObject input = c.input();
    plenora::testing::loadReportCase(fx, input);
    fx.build();
    plenora::testing::runAfterBuild(fx, input);
    SekkeishoRequest r = request();
    plenora::testing::readRequest(r, input, [&r](const QString &name, bool on) {
        for (auto [key, flag] :
             {std::pair{u"bHaraizumi", &r.bHaraizumi}, std::pair{u"bHaraikataHenko", &r.bHaraikataHenko},
              std::pair{u"bShokiRisk", &r.bShokiRisk}, std::pair{u"bHaraizumiM", &r.bHaraizumiM},
              std::pair{u"bLttpShushinHenko", &r.bLttpShushinHenko}, std::pair{u"bHaraizumiWl", &r.bHaraizumiWl}}) {
            if (name == QStringView(key)) {
                *flag = on;
                return true;
            }
        }
        return false;
    });
    CLS_CHOHYO chohyo(fx.screen);
    ASSERT_TRUE(chohyo.ZOVFunc_SekkeishoShutsuryoku(r)) << chohyo.lastErrorDescription().toStdString();
    EXPECT_TRUE(
        harness::matchesExpectedDump(c, harness::dumpFile(fx.workFile(), r.strFilePassword, {.geometry = true})));
}

PLENORA_WRITER_CASES(PortraitCases);

} // namespace
