// One look-up of the path resolver: open the keyed System.mdb, read one row of
// T_SYSTEM by its category, close. The target is well under 1 ms once the
// process has opened a keyed file the first time (the key is derived once).
// And the derivation of one key, which the start of a program waits for,
// beside its floor: the SHA-1 compressions PBKDF2 cannot do without (two an
// iteration, 64,000 iterations, two blocks for a 32-byte key), run alone. The
// derivation's processor time (all its threads) against the floor's is the
// figure to watch (target <= 1.3).

#include "install/builder/InstallationBuilder.h"
#include "platform/db/Database.h"
#include "platform/db/KeyDerivation.h"
#include "platform/settings/Settings.h"

#include <QTemporaryDir>

// The compression function of SHA-1 on its own, from the library's low-level
// interface.
#define OPENSSL_SUPPRESS_DEPRECATED
#include <openssl/sha.h>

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
// blocks of a key are derived side by side; CPU: the processor time of every
// thread of the process).
void BM_DerivingAKey(benchmark::State &state)
{
    static int n = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(platform::db::KeyDerivation::hexKey(QStringLiteral("bench password %1").arg(++n)));
}
BENCHMARK(BM_DerivingAKey)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

// The floor of a key: as many SHA-1 compressions as the derivation makes (the
// pads' states aside), on one thread, each on the output of the one before.
void BM_KeyDerivationFloor(benchmark::State &state)
{
    constexpr int blocks = 2;
    constexpr int compressions = 2 * platform::db::KeyDerivation::Iterations;
    for (auto _ : state) {
        for (int b = 0; b < blocks; ++b) {
            SHA_CTX c{};
            SHA1_Init(&c);
            unsigned char block[SHA_CBLOCK] = {};
            for (int i = 0; i < compressions; ++i) {
                SHA1_Transform(&c, block);
                block[0] = static_cast<unsigned char>(c.h0);
            }
            benchmark::DoNotOptimize(c.h0);
        }
    }
}
BENCHMARK(BM_KeyDerivationFloor)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

} // namespace

BENCHMARK_MAIN();
