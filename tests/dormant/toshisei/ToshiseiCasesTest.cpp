// The investment-type illustration's saved work file for each case folder under
// cases/: the demo design of the products it reads, written with the case's
// arguments on a fixed day,
//   {"strKeikaType": "ALL", "strHyojiType": "",
//    "sheets": {"bTaxtype": false, "bHyoshi": true, "bKinshoho": true, "bKobetsu": true,
//               "bShushinhenko": true, "bHaraizumi": true, "bNenkinbarai": true}}
#include "dormant/toshisei/CLS_CHOHYO_TOSHISEI.h"

#include "tests/dormant/toshisei/ToshiseiFixture.h"

#include "shell/Session.h"

#include "platform/excel/testing/WorkbookDump.h"
#include "platform/excel/testing/WriterCases.h"
#include "platform/ui/Seams.h"
#include "platform/ui/testing/FixedClock.h"

#include <gtest/gtest.h>

namespace plenora::testing {
namespace {

namespace harness = platform::excel::testing;
using namespace Qt::StringLiterals;

class ToshiseiCases : public ::testing::TestWithParam<harness::WriterCase>
{
protected:
    ~ToshiseiCases() override { resetSession(); }

    // The cover and the individual pages print the day they are made.
    platform::ui::doubles::FixedClock clock{QDate(2026, 10, 1)};
    platform::ui::ScopedSeam<platform::ui::Clock> clockGuard{clock};
    ToshiseiFixture fx;
};

TEST_P(ToshiseiCases, savedWorkFileMatchesTheExpectedDump)
{
    const harness::WriterCase &c = GetParam();
    const QJsonObject input = c.input();
    const QJsonObject sheets = input.value(QLatin1String("sheets")).toObject();
    static const QStringList known = {u"bTaxtype"_s,      u"bHyoshi"_s,    u"bKinshoho"_s,   u"bKobetsu"_s,
                                      u"bShushinhenko"_s, u"bHaraizumi"_s, u"bNenkinbarai"_s};
    for (const QString &name : sheets.keys())
        EXPECT_TRUE(known.contains(name)) << "no argument " << name.toStdString();
    const auto on = [&sheets](const char *name) { return sheets.value(QLatin1String(name)).toBool(); };
    fx.unitLinkedDemoDesign();
    fx.installTemplates();
    ASSERT_TRUE(CLS_CHOHYO_TOSHISEI().ZOVFunc_SekkeishoShutsuryokuT(
        ToshiseiFixture::Tool, u"12345"_s, u"Ver3.00.00"_s, u"book-pw"_s, u"sheet-pw"_s,
        input.value(QLatin1String("strKeikaType")).toString(), input.value(QLatin1String("strHyojiType")).toString(),
        on("bTaxtype"), on("bHyoshi"), on("bKinshoho"), on("bKobetsu"), on("bShushinhenko"), on("bHaraizumi"),
        on("bNenkinbarai"), false, false, false));
    EXPECT_TRUE(harness::matchesExpectedDump(
        c, harness::dumpFile(fx.root() + u"/OTHER/設計書.xlsx"_s, u"book-pw"_s, {.geometry = true})));
}

PLENORA_WRITER_CASES(ToshiseiCases);

} // namespace
} // namespace plenora::testing
