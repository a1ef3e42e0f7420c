// The writer of the shared whole-life and term application form for a
// corporate contract: the template opened, its three sheets (about 770
// shapes) filled, protected and copied into an output workbook, the template
// closed (target < 150 ms).
#include "applications/lttp/CLS_MOUSIKOMILTTP.h"
#include "applications/lttp/CLS_MOUSIKOMILTTPHENSYU.h"

#include "shell/Session.h"
#include "tests/shell/TestInstallation.h"

#include "platform/excel/Application.h"
#include "platform/excel/Workbook.h"
#include "platform/excel/Workbooks.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

using namespace plenora;

void lttpWriter(benchmark::State &state)
{
    QTemporaryDir dir;
    TestInstallation install{dir.filePath(QStringLiteral("Plenora"))};
    install.useAsSession();
    install.addFileRow(QStringLiteral("Template"), QStringLiteral(PLENORA_BIN_DIR "/TEMPLATE"));
    CLS_MOUSIKOMILTTPHENSYU bag;
    bag.cMkh().setKeiyakusyakankei(7);
    bag.cMkh().setKeiyakusyaseibetu(3);
    bag.cMkh().setKeiyakuhozinnm(QStringLiteral("ゾヴ商事株式会社"));
    bag.cMkh().setKeiyakusyayubin1(QStringLiteral("100"));
    bag.cMkh().setKskanyusyabangou(QStringLiteral("12345678901"));
    bag.setLttptype(4);
    bag.setInsuranceselect(5);
    bag.setContract01payMon(QStringLiteral("100000"));
    bag.setContract04paymon(QStringLiteral("500"));
    bag.setPremiumtotal(QStringLiteral("23456"));
    CLS_MOUSIKOMILTTP writer({[] { return true; }});
    for (auto _ : state) {
        platform::excel::Application app;
        platform::excel::Workbook &out = app.Workbooks().Add();
        if (!writer.ZOVFunc_TransMousikomi(app, out.Name(), bag))
            state.SkipWithError("the application sheets were not written");
    }
    resetSession();
}
BENCHMARK(lttpWriter)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
