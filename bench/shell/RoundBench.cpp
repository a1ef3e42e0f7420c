#include "shell/CLS_COMMON.h"

#include <benchmark/benchmark.h>

namespace {

// A premium amount rounded to whole yen, as the premium and projection runs
// do for every product line, year and month.
void roundAmountToYen(benchmark::State &state)
{
    const plenora::CLS_COMMON common;
    const QString mode = QStringLiteral("ROUND");
    double amount = 12345.675;
    for (auto _ : state) {
        benchmark::DoNotOptimize(common.ZOVFunc_Round(amount, mode, 0));
        amount += 0.01;
    }
}
BENCHMARK(roundAmountToYen);

// A rate rounded to four decimals.
void roundRateToFourDecimals(benchmark::State &state)
{
    const plenora::CLS_COMMON common;
    const QString mode = QStringLiteral("ROUNDDOWN");
    double rate = 0.0123456;
    for (auto _ : state) {
        benchmark::DoNotOptimize(common.ZOVFunc_Round(rate, mode, 4));
        rate += 1e-7;
    }
}
BENCHMARK(roundRateToFourDecimals);

} // namespace

BENCHMARK_MAIN();
