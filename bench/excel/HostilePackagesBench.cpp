// Workbooks that inflate within the zip limits (platform/excel/testing/HostilePackages.h),
// each opened as the writers' kit opens a template: refused (or opened) in well under
// 3 s, and the process's peak resident size while opening ("peak MB", counted from
// the size before the open) well under 400 MB. Beside them a sheet of 100,000 cells
// that the limits let through, and sheets filled up to a part's limits with merged
// areas, conditional formats and defined names (fullPart). Memory freed by one case
// is reused by the next: run a case alone (--benchmark_filter=hostile/4/) for its own
// peak.
#include "platform/excel/Application.h"
#include "platform/excel/ExcelError.h"
#include "platform/excel/Workbook.h"
#include "platform/excel/testing/HostilePackages.h"

#include <QFile>

#include <benchmark/benchmark.h>

using namespace platform::excel;

namespace {

// A size of /proc/self/status in MB: "VmHWM" (the resident size's peak, which
// resetPeak() sets to the present size) or "VmRSS" (the present size).
double statusMb(const QByteArray &key)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith(key + ':'))
            return line.mid(key.size() + 1).trimmed().split(' ').front().toDouble() / 1024.0;
    return 0;
}

void resetPeak()
{
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    if (refs.open(QIODevice::WriteOnly))
        refs.write("5");
}

void open(benchmark::State &state, const QByteArray &bytes)
{
    double peak = 0;
    for (auto _ : state) {
        resetPeak();
        const double before = statusMb("VmRSS");
        Application app;
        try {
            app.Workbooks().OpenBytes(bytes, QStringLiteral("bench.xlsx"));
            state.counters["opened"] = 1;
        } catch (const ExcelError &) {
            state.counters["opened"] = 0;
        }
        app.Quit();
        peak = std::max(peak, statusMb("VmHWM") - before);
    }
    state.counters["peak MB"] = peak;
    state.counters["file KB"] = double(bytes.size()) / 1024.0;
}

void hostile(benchmark::State &state)
{
    const auto &kind = testing::hostilePackages()[size_t(state.range(0))];
    state.SetLabel(kind.name);
    open(state, kind.make());
}
BENCHMARK(hostile)
    ->DenseRange(0, int(testing::hostilePackages().size()) - 1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

void fullPart(benchmark::State &state)
{
    const auto &kind = testing::fullPartsWithinTheLimits()[size_t(state.range(0))];
    state.SetLabel(kind.name);
    open(state, kind.make());
}
BENCHMARK(fullPart)
    ->DenseRange(0, int(testing::fullPartsWithinTheLimits().size()) - 1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

void largeSheet(benchmark::State &state) { open(state, testing::workbookOfCells(100'000)); }
BENCHMARK(largeSheet)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

BENCHMARK_MAIN();
