// Workbooks that inflate within the zip limits (platform/excel/testing/HostilePackages.h),
// each opened as the writers' kit opens a template: refused (or opened) in well under
// 3 s, and the process's peak resident size while opening ("peak MB", counted from
// the size before the open) well under 400 MB. Beside them a sheet of 100,000 cells
// that the limits let through.
#include "platform/excel/Application.h"
#include "platform/excel/ExcelError.h"
#include "platform/excel/Workbook.h"
#include "platform/excel/testing/HostilePackages.h"

#include <QFile>

#include <benchmark/benchmark.h>

using namespace platform::excel;

namespace {

// The resident size's peak (VmHWM) in MB; resetPeak() sets it to the present size.
double peakMb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').front().toDouble() / 1024.0;
    return 0;
}

double residentMb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').front().toDouble() / 1024.0;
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
        const double before = residentMb();
        Application app;
        try {
            app.Workbooks().OpenBytes(bytes, QStringLiteral("bench.xlsx"));
            state.counters["opened"] = 1;
        } catch (const ExcelError &) {
            state.counters["opened"] = 0;
        }
        app.Quit();
        peak = std::max(peak, peakMb() - before);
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
BENCHMARK(hostile)->DenseRange(0, 5)->Unit(benchmark::kMillisecond)->Iterations(1);

void largeSheet(benchmark::State &state) { open(state, testing::workbookOfCells(100'000)); }
BENCHMARK(largeSheet)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

BENCHMARK_MAIN();
