// The individual illustration of an 11-line life design of a girl of 0, by
// month over all 99 years (27 pages), written and saved with its password.
#include "reports/portrait/CLS_CHOHYO.h"

#include "tests/reports/ReportFixture.h"

#include "shell/Session.h"

#include "platform/excel/Application.h"
#include "platform/excel/Workbook.h"

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

void BM_IndividualIllustrationMonthly99Years(benchmark::State &state)
{
    plenora::testing::ReportFixture fx;
    fx.line({.product = u"WL6"_s, .name = u"終身保険"_s, .hokiYear = 99, .haraYear = 99});
    for (int id = 2; id <= 11; ++id)
        fx.line({.id = id, .product = u"H62"_s, .name = u"特約"_s, .hokiYear = 99, .haraYear = 99});
    fx.insured({.name = u"山田花子"_s, .birth = u"20260101"_s, .age = 0, .sex = u"2"_s});
    fx.monthly(99);
    fx.build();
    const QString path = fx.otherDir() + u"/bench.xlsx"_s;
    for (auto _ : state) {
        platform::excel::Application app;
        app.setDisplayAlerts(false);
        platform::excel::Workbook &out = app.Workbooks().Add();
        const bool ok = plenora::reports::CLS_CHOHYO(fx.screen).ZOVFunc_TransSekkeishoKobetsusekkeisho(
            app, u"MKT1101"_s, u"Ver3.00.00"_s, u"PLN-1"_s, out.Name(), u"sheet-pw"_s, u"ALL"_s, u"MONTH"_s, true,
            u"demo"_s);
        if (!ok)
            state.SkipWithError("the illustration failed");
        out.SaveAs(path, u"book-pw"_s);
        app.Quit();
    }
    plenora::resetSession();
}
BENCHMARK(BM_IndividualIllustrationMonthly99Years)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
