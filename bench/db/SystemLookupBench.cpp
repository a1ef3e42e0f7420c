// One look-up of the path resolver: open the keyed System.mdb, read one row of
// T_SYSTEM by its category, close. The target is well under 1 ms once the
// process has opened a keyed file the first time (the key is derived once).
// And the derivation of one key, which the start of a program waits for.

#include "install/builder/InstallationBuilder.h"
#include "platform/db/Database.h"
#include "platform/db/KeyDerivation.h"
#include "platform/settings/Settings.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

using platform::db::Database;

QString password() { return platform::settings::Settings::current().systemMdbPassword(); }

void BM_SystemMdbLookup(benchmark::State &state)
{
    QTemporaryDir dir;
    install::makeMinimalInstallation(dir.path());
    const QString path = dir.filePath(QStringLiteral("MDB/System/System.mdb"));
    // The first keyed open of the process derives the key; the resolver pays
    // that once per run of the program.
    Database::open(path, password());
    for (auto _ : state) {
        Database db = Database::open(path, password());
        auto rs = db.openRecordset(QStringLiteral("SELECT FilePath, Password FROM T_SYSTEM WHERE Category = ?"),
                                   {QStringLiteral("WorkTable")});
        benchmark::DoNotOptimize(rs.field(0));
    }
}
BENCHMARK(BM_SystemMdbLookup)->Unit(benchmark::kMicrosecond);

// The key of a password not derived before in the process (wall time: the
// blocks of a key are derived side by side).
void BM_DerivingAKey(benchmark::State &state)
{
    static int n = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(platform::db::KeyDerivation::hexKey(QStringLiteral("bench password %1").arg(++n)));
}
BENCHMARK(BM_DerivingAKey)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
