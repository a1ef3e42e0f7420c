// The saved-design store on a minimal installation: the listing the design
// storage dialog shows when it opens, over 1,000, 10,000 and 100,000 stored
// designs of which half have set plans (targets: < 100 ms at 10,000, < 150 ms
// at 100,000, growing no faster than the count), the first of a run read by
// the dialog itself, the first read ahead by the coverage screen, one after
// it and one after an overwrite of a design, and the overwrite of a design
// with three set plans (in files that keep no write marks, in files whose
// marks an earlier version's triggers draw, and in files whose triggers also
// keep the history of the writes); on a user's first run, the dialog's
// listing asked from the menu a moment after the start's read ahead began;
// and the storage dialog itself on 100,000 designs, up to its first paint
// and up to every line in its list.
#include "plan/design/DesignStore.h"

#include "plan/design/CLS_HOSYOU_INFO.h"
#include "plan/screen/frmHosyou_DBAccess.h"
#include "shell/CLS_SYSTEM.h"
#include "shell/Session.h"

#include "install/builder/InstallationBuilder.h"
#include "platform/db/Database.h"
#include "platform/db/DatabasePool.h"
#include "platform/db/KeyDerivation.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/Seams.h"
#include "platform/ui/testing/FixedClock.h"
#include "platform/ui/testing/FixedSystemIdentity.h"

#include "bench/startup/FirstPaint.h"

#include <QApplication>
#include <QCoreApplication>
#include <QPushButton>
#include <QDateTime>
#include <QTemporaryDir>
#include <QTimer>

#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <thread>

#include <benchmark/benchmark.h>

namespace {

const QString Owner = QStringLiteral("BENCH-PC");
// A computer of the same office, saving designs of its own into the same files.
const QString OtherComputer = QStringLiteral("NEXT-PC");

struct Fixture
{
    QTemporaryDir dir;
    platform::ui::doubles::FixedClock clock{QDateTime(QDate(2026, 6, 15), QTime(10, 0, 0))};
    plenora::CLS_HOSYOU_INFO record;
    plenora::SetPlanRecords plans{};
    plenora::DesignStore::CalculatedFlags calculated{};

    Fixture()
    {
        install::makeMinimalInstallation(dir.path());
        use();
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
    ~Fixture() { platform::ui::seams().replace(static_cast<platform::ui::Clock *>(nullptr)); }
    Fixture(const Fixture &) = delete;
    Fixture &operator=(const Fixture &) = delete;

    // The session's installation and clock are this store's from now on.
    void use()
    {
        plenora::session().folders = plenora::InstallFolders::fromRoot(dir.path());
        platform::ui::seams().replace(&clock);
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

// How the dialog's listing is met: the first opening of the dialog in a run,
// read by the dialog itself (a new connection, every page read and
// decrypted); the dialog opened again (the store's kept connection, its
// pages in the cache); or the first opening with the listing read ahead by
// the coverage screen on a new connection, the dialog asking for it at once
// (it waits for the read) or a second later (the user's time for the
// design; the read is finished); or the dialog opened again after the
// program's own overwrite of one design (a save).
// How the timed listing comes: the first of its connection, a later one, read
// ahead by the coverage screen and asked at once or a second later, read
// ahead from the program's start a second before the coverage screen opens
// and asked a second after it, or after the store's own overwrite.
// The last three with the listing kept from run to run
// (DesignStore::keepListingsIn): the first listing of a run whose last run
// listed the same files, the same after the last run's own overwrite of a
// design, and the read ahead of the start asked a second after the coverage
// screen (the start's read ahead is due 300 ms after the menu; the bench asks
// a second after it). And the first listing of a run whose last run kept its
// listing, another computer having saved a design of its own since, with the
// read ahead of the coverage screen asked at once.
enum class Opening {
    First,
    Again,
    ReadAheadAskedAtOnce,
    ReadAheadAskedASecondLater,
    ReadAheadFromTheStart,
    AfterAnOwnOverwrite,
    KeptByTheLastRun,
    KeptAfterTheLastRunsOverwrite,
    KeptReadAheadFromTheStart,
    KeptAfterAnotherComputersSave
};

// The store of `count` designs, stored at the first case that lists them and
// kept for the others: the benchmark library calls a case again while it
// settles the number of its iterations, and storing 100,000 designs takes
// minutes. Every case leaves the store with `count` designs (an overwrite
// changes one design's date). Null when storing failed.
Fixture *storeOf(int count)
{
    static std::map<int, std::unique_ptr<Fixture>> stores;
    std::unique_ptr<Fixture> &f = stores[count];
    if (!f) {
        f = std::make_unique<Fixture>();
        if (!storeDesigns(*f, plenora::DesignStore(), count)) {
            f.reset();
            return nullptr;
        }
    }
    f->use();
    return f.get();
}

// The store of the case's count of designs (its first argument); null, with
// the case skipped, when storing failed.
Fixture *storeOfTheCase(benchmark::State &state)
{
    Fixture *stored = storeOf(int(state.range(0)));
    if (!stored)
        state.SkipWithError("storing failed");
    return stored;
}

// A run's first listing has no listing of its own to drop: the one the last
// iteration left is dropped before the timing, a listing of an owner without
// designs taking its place.
void dropTheLastListingOf(const plenora::DesignStore &store)
{
    QStringList none, noIds, noNames;
    store.F_LoadDesignList(QStringLiteral("NOBODY"), none, noIds, noNames);
    platform::db::DatabasePool::clear();
}

// The listing the design storage dialog shows when it opens, of 1,000, of
// 10,000 and of 100,000 designs (half with set plans).
void listDesigns(benchmark::State &state, Opening opening)
{
    const int count = int(state.range(0));
    Fixture *stored = storeOfTheCase(state);
    if (!stored)
        return;
    Fixture &f = *stored;
    const plenora::DesignStore store;
    const bool kept = opening == Opening::KeptByTheLastRun || opening == Opening::KeptAfterTheLastRunsOverwrite
                      || opening == Opening::KeptReadAheadFromTheStart
                      || opening == Opening::KeptAfterAnotherComputersSave;
    // The kept listings in a folder of the store's own, gone with it.
    struct Keeping
    {
        explicit Keeping(const QString &folder) { plenora::DesignStore::keepListingsIn(folder); }
        ~Keeping() { plenora::DesignStore::keepListingsIn(QString()); }
    };
    std::optional<Keeping> keeping;
    if (kept) {
        keeping.emplace(f.dir.filePath(QStringLiteral("kept-listings")));
        // The last run's listing, kept.
        platform::db::DatabasePool::clear();
        QStringList lines, ids, names;
        store.F_LoadDesignList(Owner, lines, ids, names);
    }
    // The store's connection reads the copies made on another connection
    // afresh: a later listing is timed after one listing of its own.
    const bool again = opening == Opening::Again || opening == Opening::AfterAnOwnOverwrite;
    if (again) {
        QStringList lines, ids, names;
        store.F_LoadDesignList(Owner, lines, ids, names);
    }
    const QString overwritten = QStringLiteral("設計500");
    f.calculated = {false, true, true, false, false};
    int saves = 0;
    const bool firstOfARun = opening == Opening::First || opening == Opening::KeptByTheLastRun
                             || opening == Opening::KeptAfterTheLastRunsOverwrite
                             || opening == Opening::KeptAfterAnotherComputersSave;
    // The design another computer saves, stored once.
    const QString othersDesign = QStringLiteral("隣の設計");
    if (opening == Opening::KeptAfterAnotherComputersSave && !store.F_ExistsDesign(othersDesign, OtherComputer)
        && !store.F_InsertDesign(othersDesign, OtherComputer, f.record, f.plans, f.calculated)) {
        state.SkipWithError("insert failed");
        return;
    }
    for (auto _ : state) {
        if (!again && opening != Opening::KeptAfterTheLastRunsOverwrite) {
            state.PauseTiming();
            if (firstOfARun)
                dropTheLastListingOf(store);
            platform::db::DatabasePool::clear();
            state.ResumeTiming();
        }
        if (opening == Opening::AfterAnOwnOverwrite || opening == Opening::KeptAfterTheLastRunsOverwrite) {
            state.PauseTiming();
            f.clock.setNow(QDateTime(QDate(2026, 6, 15), QTime(10, 0, 0)).addSecs(++saves));
            const bool saved = store.F_UpdateDesign(overwritten, Owner, f.record, f.plans, f.calculated);
            state.ResumeTiming();
            if (!saved) {
                state.SkipWithError("overwrite failed");
                return;
            }
            if (opening == Opening::KeptAfterTheLastRunsOverwrite) {
                // The run ends a moment after its save (its listing kept on
                // a thread of its own meanwhile), and the next lists.
                state.PauseTiming();
                std::this_thread::sleep_for(std::chrono::seconds(1));
                dropTheLastListingOf(store);
                state.ResumeTiming();
            }
        }
        if (opening == Opening::KeptAfterAnotherComputersSave) {
            // Another computer overwrites its design between this one's runs.
            state.PauseTiming();
            f.clock.setNow(QDateTime(QDate(2026, 6, 15), QTime(11, 0, 0)).addSecs(++saves));
            const bool saved = store.F_UpdateDesign(othersDesign, OtherComputer, f.record, f.plans, f.calculated);
            platform::db::DatabasePool::clear();
            state.ResumeTiming();
            if (!saved) {
                state.SkipWithError("another computer's overwrite failed");
                return;
            }
        }
        if (opening == Opening::ReadAheadFromTheStart || opening == Opening::KeptReadAheadFromTheStart) {
            // The start's read ahead, and the coverage screen's own call a
            // second later, as the user opens it from the menu.
            state.PauseTiming();
            plenora::DesignStore::listAhead(Owner);
            std::this_thread::sleep_for(std::chrono::seconds(1));
            state.ResumeTiming();
        }
        if (opening == Opening::ReadAheadAskedAtOnce || opening == Opening::ReadAheadAskedASecondLater
            || opening == Opening::ReadAheadFromTheStart || opening == Opening::KeptReadAheadFromTheStart
            || opening == Opening::KeptAfterAnotherComputersSave)
            plenora::DesignStore::listAhead(Owner);
        if (opening == Opening::ReadAheadAskedASecondLater || opening == Opening::ReadAheadFromTheStart
            || opening == Opening::KeptReadAheadFromTheStart) {
            state.PauseTiming();
            std::this_thread::sleep_for(std::chrono::seconds(1));
            state.ResumeTiming();
        }
        QStringList lines, ids, names;
        if (!store.F_LoadDesignList(Owner, lines, ids, names) || lines.size() != count
            || ((opening == Opening::AfterAnOwnOverwrite || opening == Opening::KeptAfterTheLastRunsOverwrite)
                && ids.value(0) != overwritten)) {
            state.SkipWithError("listing failed");
            return;
        }
        benchmark::DoNotOptimize(lines);
    }
    plenora::resetSession();
}

void BM_FirstListingOfDesigns(benchmark::State &state) { listDesigns(state, Opening::First); }
BENCHMARK(BM_FirstListingOfDesigns)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_ListingOfDesigns(benchmark::State &state) { listDesigns(state, Opening::Again); }
BENCHMARK(BM_ListingOfDesigns)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_ListingReadAheadAskedAtOnce(benchmark::State &state) { listDesigns(state, Opening::ReadAheadAskedAtOnce); }
BENCHMARK(BM_ListingReadAheadAskedAtOnce)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_ListingReadAheadAskedASecondLater(benchmark::State &state)
{
    listDesigns(state, Opening::ReadAheadAskedASecondLater);
}
BENCHMARK(BM_ListingReadAheadAskedASecondLater)->Arg(10000)->Arg(100000)->Iterations(5)->Unit(benchmark::kMillisecond);

void BM_ListingReadAheadFromTheStart(benchmark::State &state) { listDesigns(state, Opening::ReadAheadFromTheStart); }
BENCHMARK(BM_ListingReadAheadFromTheStart)->Arg(10000)->Arg(100000)->Iterations(5)->Unit(benchmark::kMillisecond);

void BM_ListingAfterAnOwnOverwrite(benchmark::State &state) { listDesigns(state, Opening::AfterAnOwnOverwrite); }
BENCHMARK(BM_ListingAfterAnOwnOverwrite)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_FirstListingKeptByTheLastRun(benchmark::State &state) { listDesigns(state, Opening::KeptByTheLastRun); }
BENCHMARK(BM_FirstListingKeptByTheLastRun)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_FirstListingKeptAfterTheLastRunsOverwrite(benchmark::State &state)
{
    listDesigns(state, Opening::KeptAfterTheLastRunsOverwrite);
}
BENCHMARK(BM_FirstListingKeptAfterTheLastRunsOverwrite)
    ->Arg(10000)
    ->Arg(100000)
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

void BM_ListingKeptReadAheadFromTheStart(benchmark::State &state)
{
    listDesigns(state, Opening::KeptReadAheadFromTheStart);
}
BENCHMARK(BM_ListingKeptReadAheadFromTheStart)->Arg(10000)->Arg(100000)->Iterations(5)->Unit(benchmark::kMillisecond);

void BM_FirstListingKeptAfterAnotherComputersSave(benchmark::State &state)
{
    listDesigns(state, Opening::KeptAfterAnotherComputersSave);
}
BENCHMARK(BM_FirstListingKeptAfterAnotherComputersSave)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// A user's first run with nothing kept: the start has the listing read ahead
// from the menu's paint (here the event loop's first pass), and the user opens
// the storage dialog from the menu ("データ読込") `state.range(1)` ms after
// it. Timed: the dialog's wait for its listing (the whole cold read when the
// read ahead has not begun, nothing once it has ended).
void BM_ListingAskedFromTheMenu(benchmark::State &state)
{
    const int count = int(state.range(0));
    const auto after = std::chrono::milliseconds(state.range(1));
    Fixture *stored = storeOfTheCase(state);
    if (!stored)
        return;
    const plenora::DesignStore store;
    int argc = 1;
    char name[] = "bench_storage";
    char *argv[] = {name, nullptr};
    const QCoreApplication app(argc, argv);
    const auto passFor = [](std::chrono::milliseconds span) {
        const auto from = std::chrono::steady_clock::now();
        do {
            QCoreApplication::processEvents();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        } while (std::chrono::steady_clock::now() - from < span);
    };
    for (auto _ : state) {
        state.PauseTiming();
        // A read ahead the last iteration's start still had due begins and
        // is taken here, before this one's.
        passFor(std::chrono::milliseconds(400));
        dropTheLastListingOf(store);
        const auto painted = std::chrono::steady_clock::now();
        plenora::DesignStore::listAheadAfterFirstPaint(Owner);
        passFor(after
                - std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - painted));
        state.ResumeTiming();
        QStringList lines, ids, names;
        if (!store.F_LoadDesignList(Owner, lines, ids, names) || lines.size() != count) {
            state.SkipWithError("listing failed");
            return;
        }
        benchmark::DoNotOptimize(lines);
    }
    plenora::resetSession();
}
BENCHMARK(BM_ListingAskedFromTheMenu)
    ->ArgsProduct({{100000}, {0, 100, 200, 300, 400, 600}})
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

// How the files of an overwrite keep their write marks.
enum class Marks { None, DrawnOnly, WithHistory };

void overwriteDesign(benchmark::State &state, Marks marks)
{
    Fixture f;
    const plenora::DesignStore store;
    f.calculated = {false, true, true, true, false};
    const QString name = QStringLiteral("上書き");
    if (!store.F_InsertDesign(name, Owner, f.record, f.plans, f.calculated)) {
        state.SkipWithError("insert failed");
        return;
    }
    if (marks != Marks::None) {
        // The files made to keep their marks, by a listing that keeps its lines.
        const QTemporaryDir kept;
        plenora::DesignStore::keepListingsIn(kept.filePath(QStringLiteral("kept-listings")));
        QStringList lines, ids, names;
        const bool listed = store.F_LoadDesignList(Owner, lines, ids, names);
        plenora::DesignStore::keepListingsIn(QString());
        platform::db::DatabasePool::clear();
        if (!listed) {
            state.SkipWithError("listing failed");
            return;
        }
    }
    if (marks == Marks::DrawnOnly) {
        // The triggers as an earlier version made them: the mark drawn anew,
        // no history kept.
        const plenora::CLS_SYSTEM system;
        for (const QString &file : {QStringLiteral("InsurancePlan"), QStringLiteral("InsuranceSetPlan")}) {
            std::optional<platform::db::Database> db;
            if (!system.ZOVFunc_SetDatabase(db, file, QStringLiteral(" "))) {
                state.SkipWithError("the store cannot be opened");
                return;
            }
            QString script;
            for (platform::db::Recordset triggers = db->openRecordset(
                     QStringLiteral("SELECT name, tbl_name FROM sqlite_master WHERE type = 'trigger'"));
                 !triggers.eof(); triggers.moveNext())
                script +=
                    QStringLiteral("DROP TRIGGER %1; CREATE TRIGGER %1 AFTER %2 ON %3 FOR EACH ROW BEGIN "
                                   "UPDATE plenora_write_mark SET mark = randomblob(16); END;\n")
                        .arg(triggers.field(0).toString(), triggers.field(0).toString().section(u'_', -1).toUpper(),
                             triggers.field(1).toString());
            db->executeScript(script);
        }
    }
    for (auto _ : state) {
        if (!store.F_UpdateDesign(name, Owner, f.record, f.plans, f.calculated)) {
            state.SkipWithError("overwrite failed");
            return;
        }
    }
    plenora::resetSession();
}

void BM_OverwriteOfADesignWithThreeSetPlans(benchmark::State &state) { overwriteDesign(state, Marks::None); }
BENCHMARK(BM_OverwriteOfADesignWithThreeSetPlans)->Unit(benchmark::kMillisecond);

void BM_OverwriteOfADesignWithThreeSetPlansMarksDrawnOnly(benchmark::State &state)
{
    overwriteDesign(state, Marks::DrawnOnly);
}
BENCHMARK(BM_OverwriteOfADesignWithThreeSetPlansMarksDrawnOnly)->Unit(benchmark::kMillisecond);

void BM_OverwriteOfADesignWithThreeSetPlansMarksWithHistory(benchmark::State &state)
{
    overwriteDesign(state, Marks::WithHistory);
}
BENCHMARK(BM_OverwriteOfADesignWithThreeSetPlansMarksWithHistory)->Unit(benchmark::kMillisecond);

// The storage dialog itself, opened ("データ読込") on a store of `count`
// designs, timed from its making to its first paint, and (the counter
// every_line_ms) to the moment every line is in its list: with the listing
// kept by the dialog before it (the files as they were; painted with every
// line), or on a first run with nothing kept while the start's read ahead is
// under way (asked at once after the menu's paint: painted with the first
// lines, the rest following the read).
void storageDialogOpened(benchmark::State &state, bool readAhead)
{
    const int count = int(state.range(0));
    Fixture *stored = storeOfTheCase(state);
    if (!stored)
        return;
    const plenora::DesignStore store;
    // An application of widgets, drawn off any screen.
    char program[] = "bench_storage";
    char platform[] = "-platform";
    char offscreen[] = "offscreen";
    char *argv[] = {program, platform, offscreen, nullptr};
    int argc = 3;
    const QApplication app(argc, argv);
    // The dialog lists the designs of this computer.
    platform::ui::doubles::FixedSystemIdentity computer(QStringLiteral("bench"), Owner);
    platform::ui::SystemIdentity *const before = platform::ui::seams().replace(&computer);
    if (!readAhead) {
        QStringList lines, ids, names;
        store.F_LoadDesignList(Owner, lines, ids, names);
    }
    double everyLineMs = 0;
    for (auto _ : state) {
        if (readAhead) {
            state.PauseTiming();
            dropTheLastListingOf(store);
            plenora::DesignStore::listAhead(Owner);
            state.ResumeTiming();
        }
        const auto from = std::chrono::steady_clock::now();
        std::chrono::steady_clock::duration painted{}, listed{};
        plenora::frmHosyou_DBAccess dialog;
        dialog.setActionMode(plenora::DesignStorageDialog::Open);
        // From the first paint on, the list is looked at every millisecond
        // until it holds every line; then the dialog is closed.
        QTimer everyLine;
        everyLine.setInterval(1);
        QObject::connect(&everyLine, &QTimer::timeout, [&] {
            if (dialog.controls().lstHosyou->count() != count)
                return;
            listed = std::chrono::steady_clock::now() - from;
            everyLine.stop();
            dialog.controls().btnCancel->click();
        });
        const plenora::bench::FirstPaint paint([&](QWidget *w) { return w == &dialog; },
                                               [&] {
                                                   painted = std::chrono::steady_clock::now() - from;
                                                   everyLine.start();
                                               });
        dialog.showModal(nullptr);
        if (dialog.strIdList().size() != count || painted == std::chrono::steady_clock::duration{}
            || listed == std::chrono::steady_clock::duration{}) {
            state.SkipWithError("the dialog did not list every design");
            return;
        }
        state.SetIterationTime(std::chrono::duration<double>(painted).count());
        everyLineMs += std::chrono::duration<double, std::milli>(listed).count();
    }
    // Beside the time to the first paint: the time until every line is in
    // the list (the same where the whole listing is painted at once).
    state.counters["every_line_ms"] = benchmark::Counter(everyLineMs, benchmark::Counter::kAvgIterations);
    platform::ui::seams().replace(before);
    plenora::resetSession();
}

void BM_StorageDialogOpenedWithItsListingKept(benchmark::State &state) { storageDialogOpened(state, false); }
BENCHMARK(BM_StorageDialogOpenedWithItsListingKept)
    ->Arg(100000)
    ->Iterations(5)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void BM_StorageDialogOpenedWhileTheStartReadsAhead(benchmark::State &state) { storageDialogOpened(state, true); }
BENCHMARK(BM_StorageDialogOpenedWhileTheStartReadsAhead)
    ->Arg(100000)
    ->Iterations(5)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// The floor beside the listings: the key of one database password derived
// (PBKDF2-HMAC-SHA1, the cipher's own derivation), the work that scales with
// the processor's SHA-1 speed as the cipher's page work does.
void BM_KeyDerivationFloor(benchmark::State &state)
{
    static int passwords = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(
            platform::db::KeyDerivation::hexKey(QStringLiteral("floor password %1").arg(++passwords)));
}
BENCHMARK(BM_KeyDerivationFloor)->Iterations(10)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
