// The saved-design store on a minimal installation: the listing the design
// storage dialog shows when it opens, over 1,000, 10,000 and 100,000 stored
// designs of which half have set plans (targets: < 100 ms at 10,000, < 150 ms
// at 100,000, growing no faster than the count), the first of a run read by
// the dialog itself, the first read ahead by the coverage screen, one after
// it and one after an overwrite of a design, and the overwrite of a design
// with three set plans.
#include "plan/design/DesignStore.h"

#include "plan/design/CLS_HOSYOU_INFO.h"
#include "shell/CLS_SYSTEM.h"
#include "shell/Session.h"

#include "install/builder/InstallationBuilder.h"
#include "platform/db/Database.h"
#include "platform/db/DatabasePool.h"
#include "platform/db/Transaction.h"
#include "platform/ui/Seams.h"
#include "platform/ui/testing/FixedClock.h"

#include <QDateTime>
#include <QTemporaryDir>

#include <chrono>
#include <optional>
#include <thread>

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

// Stores 1,000 designs through the store, then copies them in the files
// themselves until `count` are stored (the copies' names end in "#k").
bool storeDesigns(Fixture &f, const plenora::DesignStore &store, int count)
{
    for (int i = 0; i < 1000; ++i) {
        f.calculated = {false, true, i % 2 == 0, i % 2 == 0, false};
        f.clock.setNow(QDateTime(QDate(2026, 1, 1), QTime(0, 0, 0)).addSecs(i));
        if (!store.F_InsertDesign(QStringLiteral("設計%1").arg(i), Owner, f.record, f.plans, f.calculated))
            return false;
    }
    std::optional<platform::db::Database> db;
    const plenora::CLS_SYSTEM system;
    if (!system.ZOVFunc_SetDatabase(db, QStringLiteral("InsurancePlan"), QStringLiteral(" "))
        || !system.attachDatabase(*db, QStringLiteral("setplan"), QStringLiteral("InsuranceSetPlan")))
        return false;
    const QStringList tables = {QStringLiteral("T_HokenInfoBase"), QStringLiteral("T_HokenInfoDetail"),
                                QStringLiteral("setplan.T_HokenInfoSetPlanBase"),
                                QStringLiteral("setplan.T_HokenInfoSetPlanDetail")};
    platform::db::Transaction copies(*db);
    for (int k = 1; k < count / 1000; ++k) {
        for (const QString &table : tables) {
            db->execute(QStringLiteral("DROP TABLE IF EXISTS temp.Copies"));
            db->execute(
                QStringLiteral("CREATE TEMP TABLE Copies AS SELECT * FROM %1 WHERE ID NOT LIKE '*[#]*'").arg(table));
            db->execute(QStringLiteral("UPDATE temp.Copies SET ID = ID & '#' & ?"), {k});
            if (table == tables.front())
                db->execute(QStringLiteral("UPDATE temp.Copies SET UPDATEDATE = ?"),
                            {QStringLiteral("2026/02/%1 00:00:00").arg(k, 2, 10, QLatin1Char('0'))});
            db->execute(QStringLiteral("INSERT INTO %1 SELECT * FROM temp.Copies").arg(table));
        }
    }
    copies.commit();
    return true;
}

// The listing the design storage dialog shows when it opens, of 1,000, of
// 10,000 and of 100,000 designs (half with set plans): `first` is the first opening of
// the dialog in a run (a new connection, every page read and decrypted), the
// other the dialog opened again (the store's kept connection, its pages in
// the cache).
void listDesigns(benchmark::State &state, bool first)
{
    Fixture f;
    const plenora::DesignStore store;
    const int count = int(state.range(0));
    if (!storeDesigns(f, store, count)) {
        state.SkipWithError("storing failed");
        return;
    }
    // The store's connection reads the copies made on another connection
    // afresh: a later listing is timed after one listing of its own.
    if (!first) {
        QStringList lines, ids, names;
        store.F_LoadDesignList(Owner, lines, ids, names);
    }
    for (auto _ : state) {
        if (first) {
            state.PauseTiming();
            platform::db::DatabasePool::clear();
            state.ResumeTiming();
        }
        QStringList lines, ids, names;
        if (!store.F_LoadDesignList(Owner, lines, ids, names) || lines.size() != count) {
            state.SkipWithError("listing failed");
            return;
        }
        benchmark::DoNotOptimize(lines);
    }
    plenora::resetSession();
}

void BM_FirstListingOfDesigns(benchmark::State &state) { listDesigns(state, true); }
BENCHMARK(BM_FirstListingOfDesigns)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_ListingOfDesigns(benchmark::State &state) { listDesigns(state, false); }
BENCHMARK(BM_ListingOfDesigns)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// The listing as the user meets it: the coverage screen has started reading
// it ahead on a new connection (the first opening of the dialog in a run),
// and the dialog asks for it at once (`wait` 0: it waits for the read) or a
// second later (the user's time for the design; the read is finished).
void listDesignsReadAhead(benchmark::State &state, int wait)
{
    Fixture f;
    const plenora::DesignStore store;
    const int count = int(state.range(0));
    if (!storeDesigns(f, store, count)) {
        state.SkipWithError("storing failed");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        platform::db::DatabasePool::clear();
        state.ResumeTiming();
        plenora::DesignStore::listAhead(Owner);
        if (wait > 0) {
            state.PauseTiming();
            std::this_thread::sleep_for(std::chrono::milliseconds(wait));
            state.ResumeTiming();
        }
        QStringList lines, ids, names;
        if (!store.F_LoadDesignList(Owner, lines, ids, names) || lines.size() != count) {
            state.SkipWithError("listing failed");
            return;
        }
        benchmark::DoNotOptimize(lines);
    }
    plenora::resetSession();
}

void BM_ListingReadAheadAskedAtOnce(benchmark::State &state) { listDesignsReadAhead(state, 0); }
BENCHMARK(BM_ListingReadAheadAskedAtOnce)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_ListingReadAheadAskedASecondLater(benchmark::State &state) { listDesignsReadAhead(state, 1000); }
BENCHMARK(BM_ListingReadAheadAskedASecondLater)->Arg(10000)->Arg(100000)->Iterations(5)->Unit(benchmark::kMillisecond);

// The listing after the program's own overwrite of one design (the dialog
// opened again after a save), of 10,000 and of 100,000 designs.
void BM_ListingAfterAnOwnOverwrite(benchmark::State &state)
{
    Fixture f;
    const plenora::DesignStore store;
    const int count = int(state.range(0));
    if (!storeDesigns(f, store, count)) {
        state.SkipWithError("storing failed");
        return;
    }
    QStringList lines, ids, names;
    store.F_LoadDesignList(Owner, lines, ids, names);
    f.calculated = {false, true, true, false, false};
    int saved = 0;
    for (auto _ : state) {
        state.PauseTiming();
        f.clock.setNow(QDateTime(QDate(2026, 6, 15), QTime(10, 0, 0)).addSecs(++saved));
        const bool overwritten =
            store.F_UpdateDesign(QStringLiteral("設計500"), Owner, f.record, f.plans, f.calculated);
        state.ResumeTiming();
        lines.clear();
        if (!overwritten || !store.F_LoadDesignList(Owner, lines, ids, names) || lines.size() != count
            || ids.value(0) != QStringLiteral("設計500")) {
            state.SkipWithError("listing failed");
            return;
        }
        benchmark::DoNotOptimize(lines);
    }
    plenora::resetSession();
}
BENCHMARK(BM_ListingAfterAnOwnOverwrite)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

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
