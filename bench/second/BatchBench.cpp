// Target: the 09B batch applications of a group design of 100 insured persons,
// each with a main contract and four riders, written (the template opened
// once per insured) and saved with the workbook password in under 2 s; and
// of 1,000 insured, at most 3 ms an insured on a two-core machine some 2.5
// times slower than the one of docs/performance.md (the "per insured" counter,
// of the wall-clock time: the finished forms are deflated on other threads
// while the next is filled; the CPU column is the processor time of all the
// process's threads), and the peak resident size of the run ("peak_mb"); of
// 3,000, the same an insured.
#include "BatchFixture.h"

#include "second/batch/BatchWriter.h"

#include "platform/settings/Settings.h"

#include <QFile>

#include <benchmark/benchmark.h>

namespace {

// The kernel's high-water mark of the process's resident size, set back to
// what is resident now, so that each case reads its own peak.
void restartPeak()
{
    QFile marks(QStringLiteral("/proc/self/clear_refs"));
    if (marks.open(QIODevice::WriteOnly))
        marks.write("5");
}

// The largest resident size since restartPeak, in megabytes; 0 when the
// kernel does not tell.
double peakMegabytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    return 0;
}

void batch09BOfInsured(benchmark::State &state)
{
    batchtest::BatchInstallation fx;
    fx.useKind(QStringLiteral("WU1"));
    std::vector<batchtest::Insured> insured;
    const int count = int(state.range(0));
    for (int id = 1; id <= count; ++id)
        insured.push_back({id, {{QStringLiteral("Hihokensha_Shimei"), QStringLiteral("被保険者%1").arg(id)}}});
    fx.addDesign(QStringLiteral("MKT9100"), insured,
                 {{QStringLiteral("WU1"), QStringLiteral("入院保障保険")},
                  {QStringLiteral("HT3"), QStringLiteral("手術特約")},
                  {QStringLiteral("H72"), QStringLiteral("先進医療特約")},
                  {QStringLiteral("HZ1"), QStringLiteral("在宅療養特約")},
                  {QStringLiteral("DG4"), QStringLiteral("通院特約")}});
    const auto writer = quorin::makeBatchWriter(QStringLiteral("WU1"));
    restartPeak();
    for (auto _ : state) {
        if (!writer->TransMoshikomishoShutsuryoku(QStringLiteral("MKT9100"), platform::settings::workbookPassword(),
                                                  platform::settings::sheetPassword(), false))
            state.SkipWithError("the batch was not saved");
    }
    state.counters["per insured"] =
        benchmark::Counter(double(count), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["peak_mb"] = peakMegabytes();
}
BENCHMARK(batch09BOfInsured)
    ->Arg(100)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->UseRealTime()
    ->MeasureProcessCPUTime();
// 1,000 and 3,000 insured: the time an insured and the memory grow linearly.
BENCHMARK(batch09BOfInsured)
    ->Arg(1000)
    ->Arg(3000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseRealTime()
    ->MeasureProcessCPUTime();

} // namespace

BENCHMARK_MAIN();
