// Saving workbooks whose packages hold thousands of relationships: a workbook
// of many sheets (the workbook's relationships name every sheet), as a batch
// of insured persons makes one, and a sheet of many external hyperlinks. Only
// the save (the package's bytes, before encryption) is timed; the time an add
// of a relationship costs stays the same however many the part holds ("per
// sheet": the save's time over the sheets).
#include "platform/excel/Application.h"
#include "platform/excel/SheetData.h"
#include "platform/excel/Workbook.h"
#include "platform/excel/Worksheet.h"

#include <benchmark/benchmark.h>

using namespace platform::excel;

namespace {

void saveWorkbookOfSheets(benchmark::State &state)
{
    Application app;
    app.setDisplayAlerts(false);
    app.setSheetsInNewWorkbook(1);
    Workbook &wb = app.Workbooks().Add();
    wb.Sheets(1).Cells(1, 1).setValue(QStringLiteral("被保険者1"));
    for (int i = 2; i <= state.range(0); ++i)
        wb.insertSheet(QStringLiteral("被保険者%1").arg(i)).Cells(1, 1).setValue(QStringLiteral("被保険者%1").arg(i));
    qint64 bytes = 0;
    for (auto _ : state)
        bytes = wb.toPackageBytes().size();
    state.counters["package KB"] = double(bytes) / 1024.0;
    state.counters["per sheet"] = benchmark::Counter(
        double(state.range(0)), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    app.Quit();
}
BENCHMARK(saveWorkbookOfSheets)->Arg(1000)->Arg(3000)->Arg(9000)->Unit(benchmark::kMillisecond);

void saveSheetOfLinks(benchmark::State &state)
{
    Application app;
    app.setDisplayAlerts(false);
    Workbook &wb = app.Workbooks().Add();
    Worksheet &ws = wb.Sheets(1);
    for (int i = 0; i < state.range(0); ++i)
        ws.data().kept.hyperlinkTargets[QStringLiteral("rIdL%1").arg(i)] =
            QStringLiteral("https://example.com/%1").arg(i);
    for (auto _ : state)
        benchmark::DoNotOptimize(wb.toPackageBytes().size());
    app.Quit();
}
BENCHMARK(saveSheetOfLinks)->Arg(1000)->Arg(10000)->Arg(30000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
