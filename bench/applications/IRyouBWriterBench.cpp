// The writer of the hospital-benefit application for a corporate contract:
// the template opened, its three sheets (about 550 shapes) filled, protected
// and copied into an output workbook, the template closed (target < 150 ms).
#include "applications/09b/CLS_MOUSIKOMIIRYOUB.h"
#include "applications/09b/CLS_MOUSIKOMIIRYOUBHENSYU.h"

#include "shell/Session.h"
#include "tests/shell/TestInstallation.h"

#include "platform/excel/Application.h"
#include "platform/excel/Workbook.h"
#include "platform/excel/Workbooks.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

using namespace plenora;

// Times one writer filling the application sheets of a corporate contract, from a bag that is
// filled once and reused in every iteration. Each iteration starts its own Application and adds
// the output workbook, which the writer is told by name.
void iryouBWriter(benchmark::State &state)
{
    QTemporaryDir dir;
    TestInstallation install{dir.filePath(QStringLiteral("Plenora"))};
    install.useAsSession();
    install.addFileRow(QStringLiteral("Template"), QStringLiteral(PLENORA_BIN_DIR "/TEMPLATE"));
    CLS_MOUSIKOMIIRYOUBHENSYU bag;
    bag.cMkh().setKeiyakusyakankei(7);
    bag.cMkh().setKeiyakusyaseibetu(3);
    bag.cMkh().setKeiyakuhozinnm(QStringLiteral("ゾヴ商事株式会社"));
    bag.cMkh().setKeiyakusyayubin1(QStringLiteral("100"));
    bag.cMkh().setKskanyusyabangou(QStringLiteral("12345678901"));
    bag.setContract02age(QStringLiteral("60"));
    bag.setContract02payMon(QStringLiteral("5"));
    bag.setContract03payMon(QStringLiteral("50"));
    bag.setPremiumtotal(QStringLiteral("23456"));
    // The callback handed to the writer answers true at once, so it waits for nobody.
    CLS_MOUSIKOMIIRYOUB writer({[] { return true; }});
    for (auto _ : state) {
        // Made inside the loop, so each run starts without the last run's workbooks, and starting
        // and closing the Application counts in the time.
        platform::excel::Application app;
        platform::excel::Workbook &out = app.Workbooks().Add();
        if (!writer.ZOVFunc_TransMousikomi(app, out.Name(), bag))
            state.SkipWithError("the application sheets were not written");
    }
    // Done while install and dir still exist.
    resetSession();
}
BENCHMARK(iryouBWriter)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
