// One look-up of the path resolver: open the keyed System.mdb, read one row of
// T_SYSTEM by its category, close. The target is well under 1 ms once the
// process has opened a keyed file the first time (the key is derived once).

#include "platform/db/Database.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

using platform::db::Database;

const QString Password = QStringLiteral("QIRUM");

QString makeSystemMdb(const QTemporaryDir &dir)
{
    const QString path = dir.filePath(QStringLiteral("System.mdb"));
    Database db = Database::create(path, Password);
    QString script = QStringLiteral(
        "CREATE TABLE T_SYSTEM (Category TEXT, FilePath TEXT, Password TEXT, Remark TEXT);"
        "CREATE TABLE T_FILEDIR (Category TEXT, FileDir TEXT, Remark TEXT);");
    for (const char *category : {"WorkTable", "ShohinJyoho", "Kyotsu", "GamenCtrl", "UserData",
                                 "Tansu1st", "Tansu3rd", "Toshisei", "InsurancePlan",
                                 "InsuranceSetPlan", "Hukusu", "TempMultiple"}) {
        script += QStringLiteral("INSERT INTO T_SYSTEM VALUES ('%1', '/opt/plenora/MDB/System/%1.mdb', "
                                 "'secret', '');")
                      .arg(QLatin1String(category));
    }
    db.executeScript(script);
    return path;
}

void BM_SystemMdbLookup(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = makeSystemMdb(dir);
    // The first keyed open of the process derives the key; the resolver pays
    // that once per run of the program.
    Database::open(path, Password);
    for (auto _ : state) {
        Database db = Database::open(path, Password);
        auto rs = db.openRecordset(
            QStringLiteral("SELECT FilePath, Password FROM T_SYSTEM WHERE Category = ?"),
            {QStringLiteral("WorkTable")});
        benchmark::DoNotOptimize(rs.field(0));
    }
}
BENCHMARK(BM_SystemMdbLookup)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
