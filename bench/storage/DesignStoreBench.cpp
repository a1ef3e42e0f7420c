// The saved-design store on a minimal installation: the listing the design
// storage dialog shows when it opens, over 1,000 stored designs of which half
// have set plans, and the overwrite of a design with three set plans.
#include "plan/design/DesignStore.h"

#include "plan/design/CLS_HOSYOU_INFO.h"
#include "shell/Session.h"

#include "install/builder/InstallationBuilder.h"
#include "platform/ui/Seams.h"
#include "platform/ui/testing/FixedClock.h"

#include <QDateTime>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

const QString Owner = QStringLiteral("BENCH-PC");

struct Fixture
{
    QTemporaryDir dir;
    platform::ui::doubles::FixedClock clock{QDateTime(QDate(2026, 6, 15), QTime(10, 0, 0))};
    platform::ui::ScopedSeam<platform::ui::Clock> clockSeam{clock};
    plenora::CLS_HOSYOU_INFO record;
    plenora::SetPlanRecords plans{};
    plenora::DesignStore::CalculatedFlags calculated{};

    Fixture()
    {
        install::makeMinimalInstallation(dir.path());
        plenora::session().folders = plenora::InstallFolders::fromRoot(dir.path());
        record.setKeiyakushaName(QStringLiteral("山田 太郎"));
        record.setHihokenshaName(QStringLiteral("山田 太郎"));
        record.setBirthday(QStringLiteral("1996/01/01"));
        record.setCalDate(QStringLiteral("2026/07/01"));
        for (int p = 0; p < 3; ++p) {
            for (int r = 0; r < 3; ++r) {
                plans[std::size_t(p)].hokenKind[std::size_t(r)] = QStringLiteral("商品%1").arg(r);
                plans[std::size_t(p)].hokenSum[std::size_t(r)] = QStringLiteral("1,000万");
                plans[std::size_t(p)].kingaku[std::size_t(r)] = QStringLiteral("12,345");
            }
            plans[std::size_t(p)].hokenTot = QStringLiteral("37,035");
        }
    }
};

void BM_ListingOfAThousandDesigns(benchmark::State &state)
{
    Fixture f;
    const plenora::DesignStore store;
    for (int i = 0; i < 1000; ++i) {
        f.calculated = {false, true, i % 2 == 0, i % 2 == 0, false};
        f.clock.setNow(QDateTime(QDate(2026, 1, 1), QTime(0, 0, 0)).addSecs(i));
        if (!store.F_InsertDesign(QStringLiteral("設計%1").arg(i), Owner, f.record, f.plans, f.calculated)) {
            state.SkipWithError("insert failed");
            return;
        }
    }
    for (auto _ : state) {
        QStringList lines, ids, names;
        if (!store.F_LoadDesignList(Owner, lines, ids, names) || lines.size() != 1000) {
            state.SkipWithError("listing failed");
            return;
        }
        benchmark::DoNotOptimize(lines);
    }
    plenora::resetSession();
}
BENCHMARK(BM_ListingOfAThousandDesigns)->Unit(benchmark::kMillisecond);

void BM_OverwriteOfADesignWithThreeSetPlans(benchmark::State &state)
{
    Fixture f;
    const plenora::DesignStore store;
    f.calculated = {false, true, true, true, false};
    const QString name = QStringLiteral("上書き");
    if (!store.F_InsertDesign(name, Owner, f.record, f.plans, f.calculated)) {
        state.SkipWithError("insert failed");
        return;
    }
    for (auto _ : state) {
        if (!store.F_UpdateDesign(name, Owner, f.record, f.plans, f.calculated)) {
            state.SkipWithError("overwrite failed");
            return;
        }
    }
    plenora::resetSession();
}
BENCHMARK(BM_OverwriteOfADesignWithThreeSetPlans)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
