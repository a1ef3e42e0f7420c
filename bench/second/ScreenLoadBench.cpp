// Target: the WLM09A representative-application screen (kind WS2) loaded
// from restored entries — its three pages and their pictures built, the
// lists filled and every page restored — in under 150 ms.
#include "second/core/A_HandOver.h"
#include "second/core/QuorinKinds.h"
#include "second/core/QuorinSession.h"
#include "second/screens/RepresentativeScreen.h"
#include "second/screens/ScreenKinds.h"
#include "second/testing/HandOver.h"
#include "second/writers/RepresentativeWriters.h"

#include "QuorinFixture.h"

#include <benchmark/benchmark.h>

#include <QApplication>

namespace {

void loadWlm09aFromRestoredEntries(benchmark::State &state)
{
    // The screen needs the widget application, offscreen unless told otherwise.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "bench_second_screen";
    static char *argv[] = {name, nullptr};
    static QApplication app(argc, argv);
    QuorinInstallation inst;
    inst.useAsSession();
    quorin::registerRepresentativeWriters();
    const QString kind = QStringLiteral("WS2");
    quorin::fixture::writeHandOver(inst.otherFile(QStringLiteral("APPMULTIPLE.ini")), inst.root(), kind,
                                   QStringLiteral("FALSE"));
    quorin::session().g_Kind = kind;
    quorin::F_GetAppMultipleIni();
    // Entries saved once, as a first close leaves them.
    auto writer = quorin::QuorinKinds::find(kind)->writer();
    std::shared_ptr<quorin::RepresentativeBag> bag;
    if (!writer->setInitInfo(bag) || !writer->setIniFile(bag)) {
        state.SkipWithError("the entries were not saved");
        return;
    }
    for (auto _ : state) {
        if (!writer->getIniFile(bag)) {
            state.SkipWithError("the entries were not restored");
            return;
        }
        quorin::session().g_Bag = bag;
        quorin::RepresentativeScreen screen(*quorin::screenKindOf(kind));
        screen.load();
        benchmark::DoNotOptimize(screen.controls().txtHozinName);
    }
}
BENCHMARK(loadWlm09aFromRestoredEntries)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace

BENCHMARK_MAIN();
