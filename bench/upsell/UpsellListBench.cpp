// The operator's round trip on a large customer list: a list of 10,000
// customers under a three-item filter, a two-key re-sort and page 1 of 50
// rows. The target is well under 200 ms.

#include "dormant/upsell/CLS_UPSELL.h"
#include "dormant/upsell/demo/UpsellDemo.h"

#include "install/builder/InstallationBuilder.h"
#include "shell/Session.h"

#include "platform/db/Transaction.h"
#include "platform/settings/Settings.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

using platform::db::Database;

// Builds a throwaway installation in a temporary directory, enlarges its demo customer list, and
// times only what an operator repeats: making the filtered list, sorting it and reading the first
// page. The filter and the sort keys are set once before the loop. If the data set does not link
// or no list comes back, the benchmark is reported as skipped with an error, not timed.
constexpr int Customers = 10000;

void BM_FilterSortFirstPage(benchmark::State &state)
{
    QTemporaryDir dir;
    QProcessEnvironment env;
    env.insert(QStringLiteral("PLENORA_UPSELL_MDB_PASSWORD"), QStringLiteral("bench-pw"));
    // The ini file does not exist in the new directory and the environment holds just the one
    // variable, so settings of the host machine stay out of the measurement. The password must
    // equal the one given to writeUpsellDemo.
    platform::settings::Settings::setCurrent(
        platform::settings::Settings::loadFile(dir.filePath(QStringLiteral("none.ini")), env));
    plenora::session().folders = plenora::InstallFolders::fromRoot(dir.path());
    install::makeMinimalInstallation(dir.path());
    // A fixed day keeps the generated data the same from run to run.
    const QDate today(2026, 12, 16);
    plenora::writeUpsellDemo(dir.filePath(QStringLiteral("OTHER/Upsell")), QStringLiteral("bench-pw"), today);
    Database db = plenora::openUpsellDatabase();
    const plenora::CLS_UPSELL upsell;
    if (!upsell.ZOVFunc_ChangeLinkDir(db, plenora::DemoDataSetName, today.startOfDay(), plenora::DemoStartPassword)) {
        state.SkipWithError("the demo data set does not link");
        return;
    }
    {
        // The demo's 60 customers repeated to 10,000, with other ids and ages.
        platform::db::Transaction t(db);
        // With 60 demo customers k runs from 1 to 9940, giving ids 101 to 10040. For example, k =
        // 1 copies customer 2 with age 21, and k = 60 copies customer 1 with age 30. The copies
        // start above id 100 and the join reads ids 1 to 60, so no copy is copied again. There is
        // no column list, so the SELECT must follow the column order of L1001.
        db.execute(QStringLiteral(
                       "WITH RECURSIVE n(k) AS (SELECT 1 UNION ALL SELECT k + 1 FROM n WHERE k < ?) "
                       "INSERT INTO L1001 SELECT 100 + k, T1001_SENTAKU, T1001_HIHOKENSHA_SEIBETSU, "
                       "T1001_HIHOKENSHA_SEINENGAPPI, 20 + k % 50, T1001_HIHOKENSHA_HOKENNENREI_YUKOKIGEN, "
                       "T1001_KEIYAKU_KEIYAKUBI, T1001_KEIYAKU_KEIKAGENGETSU, T1001_KEIYAKU_MANKIBI, "
                       "T1001_KEIYAKU_ZANNENGETSU, T1001_KEIYAKU_HOKENSHURUI, T1001_HOKENKIKAN, T1001_HOKENKINGAKU, "
                       "T1001_NYUINNICHIGAKU, T1001_HOKENRYO, T1001_KEIYAKUKEITAI, T1001_KEIYAKUSHA_SHIMEI, "
                       "T1001_HOKENGAISHA FROM n INNER JOIN L1001 ON L1001.T1001_KOKYAKU_ID = 1 + k % 60"),
                   {Customers - plenora::DemoCustomerCount});
        db.execute(QStringLiteral("INSERT INTO L1006 SELECT T1001_KOKYAKU_ID, '顧客' & T1001_KOKYAKU_ID FROM L1001 "
                                  "WHERE T1001_KOKYAKU_ID > 100"));
        t.commit();
    }
    // The copies are aged 20 to 69, so the age limits cut at both ends and still leave a long
    // list. The premium has an upper limit only.
    plenora::UpsellFilter filter;
    filter.bMannenrei = true;
    filter.strMannenreiFrom = QStringLiteral("25");
    filter.strMannenreiTo = QStringLiteral("65");
    filter.bKeiyakukeitai = true;
    filter.strKeiyakukeitai = QStringLiteral("個人");
    filter.bHokenryo = true;
    filter.strHokenryoTo = QStringLiteral("500000");
    upsell.ZOVFunc_SetShiborilimiList(db, filter);
    upsell.ZOVFunc_SetNarabikaeList(db, QStringLiteral("満年齢"), QStringLiteral("降順"), QStringLiteral("契約日"),
                                    QString(), QString(), QString(), QString(), QString(), QString(), QString());
    qint32 rows = 0;
    for (auto _ : state) {
        qint32 pages = 0;
        if (!upsell.ZOVFunc_SetWorkTableDataSet(db, 50, rows, pages)) {
            state.SkipWithError("no list");
            return;
        }
        // The sort works on the list made just before, and the page is read after it; the page
        // size of 50 must be the same in both calls that take it.
        upsell.ZOVFunc_SetNarabikae(db);
        platform::db::Recordset page;
        benchmark::DoNotOptimize(upsell.ZOVFunc_SetPageData(db, page, 1, 50));
    }
    // Shows how many customers passed the filter; two times compare fairly only when this count is
    // equal.
    state.counters["rows"] = rows;
}
BENCHMARK(BM_FilterSortFirstPage)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
