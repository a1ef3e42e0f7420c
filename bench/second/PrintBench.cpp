// Target: the export run of all five outputs of the print control for a DI
// design of 20 insured persons — the representative workbook with both
// confirmation sheets, the batch applications and their copies, each saved
// with the workbook password and copied — in under 3 s.
#include "BatchFixture.h"

#include "second/batch/BatchWriter.h"
#include "second/core/A_HandOver.h"
#include "second/core/QuorinKinds.h"
#include "second/core/QuorinSession.h"
#include "second/output/DaihyoWorkbook.h"
#include "second/testing/HandOver.h"
#include "second/writers/RepresentativeWriters.h"

#include "writers/output/WorkFileOutput.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

namespace {

void exportOfFiveOutputsFor20Insured(benchmark::State &state)
{
    batchtest::BatchInstallation fx;
    quorin::registerRepresentativeWriters();
    quorin::registerBatchWriters();
    const QString kind = QStringLiteral("DI2");
    // The hand-over file goes into the installation before F_GetAppMultipleIni is called, and
    // names the same kind as the writers and workbooks below.
    quorin::fixture::writeHandOver(fx.installation().otherFile(QStringLiteral("APPMULTIPLE.ini")),
                                   fx.installation().root(), kind);
    quorin::F_GetAppMultipleIni();
    fx.useKind(kind);
    quorin::makeRepresentativeWriter(kind)->setInitInfo(quorin::session().g_Bag);
    // Set after setInitInfo has had the bag, so nothing that call stores can replace the 1.
    quorin::session().g_Bag->cMkh().setKeiyakusyakankei(1);
    std::vector<batchtest::Insured> insured;
    for (int id = 1; id <= 20; ++id)
        insured.push_back({id, {{QStringLiteral("Hihokensha_Shimei"), QStringLiteral("被保険者%1").arg(id)}}});
    fx.addDesign(QStringLiteral("MKT9200"), insured,
                 {{QStringLiteral("DI2"), QStringLiteral("生活障害保障型定期保険")},
                  {QStringLiteral("H72"), QStringLiteral("特定損傷特約")}});
    // The Make calls below take no design number, so the session has to carry the one the design
    // was added under.
    quorin::session().g_GetFromIni->keyMktNo = QStringLiteral("MKT9200");

    quorin::DaihyoChoice all;
    // These four choices and the representative workbook itself are the five outputs; they end up
    // in three files, since the batch applications and their copies are each made by a call of
    // their own.
    all.ikou = all.zeimu = all.ikkatsu = all.ikkatsuHikae = true;
    QTemporaryDir out;
    for (auto _ : state) {
        // Each workbook is copied straight after it is made, and the chain stops at the first step
        // that fails. The target names repeat in every iteration, so from the second one on the
        // copies replace existing files.
        const bool ok =
            quorin::MakeDaihyoWorkbook(kind, all)
            && plenora::kit::copyReplacing(quorin::daihyoWorkFile(), out.filePath(QStringLiteral("1.xlsx")))
            && quorin::MakeIkkatsuWorkbook(kind, false)
            && plenora::kit::copyReplacing(quorin::ikkatsuWorkFile(false), out.filePath(QStringLiteral("2.xlsx")))
            && quorin::MakeIkkatsuWorkbook(kind, true)
            && plenora::kit::copyReplacing(quorin::ikkatsuWorkFile(true), out.filePath(QStringLiteral("3.xlsx")));
        if (!ok)
            state.SkipWithError("an output was not written");
    }
}
// The count is fixed at three exports; the installation and the design are built once, outside the
// measured time.
BENCHMARK(exportOfFiveOutputsFor20Insured)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

BENCHMARK_MAIN();
