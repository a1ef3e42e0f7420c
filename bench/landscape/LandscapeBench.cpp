// The landscape illustration of a WT2 design with five riders: cover, page 1
// and the plain value page, written and saved with its password.
#include "reports/landscape/CLS_CHOHYO_YOKO.h"

#include "tests/reports/ReportFixture.h"

#include "shell/Session.h"

#include "platform/excel/Application.h"
#include "platform/excel/Workbook.h"

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

// Prepares the design's rows once in a ReportFixture and then times the writing of three parts
// into a new workbook, with its save. Each iteration makes its own report writer and Application,
// while the fixture's screen and data are shared by all of them. The writer finds the output
// workbook by name within the Application it is given.
void BM_LandscapeWt2FiveRiders(benchmark::State &state)
{
    plenora::testing::ReportFixture fx;
    fx.line({.product = u"WT2"_s, .name = u"終身医療保険(09)"_s, .hokiYear = 99, .haraYear = 99, .sum = 10000});
    const char16_t *riders[] = {u"HT3", u"HU3", u"H13", u"H72", u"HM3"};
    // The riders take ids 2 to 6, following the main line, which is added first.
    for (int i = 0; i < 5; ++i)
        fx.line({.id = 2 + i, .product = QString::fromUtf16(riders[i]), .name = u"特約"_s, .sum = 5000});
    fx.insured({.age = 30});
    // For an insured aged 30, 69 years reach 99, the main line's hokiYear.
    fx.yearly(1, 69);
    fx.build();
    const QString path = fx.otherDir() + u"/bench.xlsx"_s;
    for (auto _ : state) {
        plenora::reports::CLS_CHOHYO_YOKO yoko(fx.screen);
        platform::excel::Application app;
        app.setDisplayAlerts(false);
        platform::excel::Workbook &out = app.Workbooks().Add();
        const QString name = out.Name();
        // The chain runs from left to right and stops at the first part that fails, so the cover
        // is written before the pages that follow it.
        const bool ok = yoko.ZOVFunc_TransSekkeishoHyoshi(app, u"MKT1101"_s, u"Ver3.00.00"_s, u"PLN-1"_s, name,
                                                          u"sheet-pw"_s, u"demo"_s, u"WT2"_s)
                        && yoko.ZOVFunc_TransSekkeishoKobetsusekkeisho(app, u"WT2"_s, u"A"_s, u"MKT1101"_s,
                                                                       u"Ver3.00.00"_s, u"PLN-1"_s, name, u"sheet-pw"_s,
                                                                       u"ALL"_s, u"YEAR"_s, false, true, u"demo"_s)
                        && yoko.ZOVFunc_TransKeikaSuii(app, u"WT2"_s, u"A"_s, u"MKT1101"_s, u"Ver3.00.00"_s, u"PLN-1"_s,
                                                       name, u"sheet-pw"_s, u"demo"_s);
        if (!ok)
            state.SkipWithError("the landscape pages failed");
        // This password is for the file; the sheets were given a different one, "sheet-pw", by the
        // calls above.
        out.SaveAs(path, u"book-pw"_s);
        app.Quit();
    }
    plenora::resetSession();
}
BENCHMARK(BM_LandscapeWt2FiveRiders)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
