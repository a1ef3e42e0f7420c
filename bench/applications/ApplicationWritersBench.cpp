// The application writers of the forms with an insured's copy, for a
// contractor who is not the insured: the template opened, its three sheets
// filled, protected and copied into an output workbook, the template closed
// (target < 150 ms each):
//   lttpWriter     the shared whole-life and term form, a corporation (about 770 shapes)
//   iryouA1Writer  the whole-life medical (09) form, an employer (about 610 shapes)
#include "applications/09a/CLS_MOUSIKOMIIRYOUA1.h"
#include "applications/09a/CLS_MOUSIKOMIIRYOUA1HENSYU.h"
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

// Times `writer` on `bag` into a new output workbook per run, on an
// installation whose Template folder is the demo installation's.
void runWriter(benchmark::State &state, MousikomiWriter &writer, ApplicationBag &bag)
{
    QTemporaryDir dir;
    TestInstallation install{dir.filePath(QStringLiteral("Plenora"))};
    install.useAsSession();
    install.addFileRow(QStringLiteral("Template"), QStringLiteral(PLENORA_BIN_DIR "/TEMPLATE"));
    for (auto _ : state) {
        platform::excel::Application app;
        platform::excel::Workbook &out = app.Workbooks().Add();
        if (!writer.ZOVFunc_TransMousikomi(app, out.Name(), bag))
            state.SkipWithError("the application sheets were not written");
    }
    resetSession();
}

void lttpWriter(benchmark::State &state)
{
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
    runWriter(state, writer, bag);
}
BENCHMARK(lttpWriter)->Unit(benchmark::kMillisecond);

void iryouA1Writer(benchmark::State &state)
{
    CLS_MOUSIKOMIIRYOUA1HENSYU bag;
    bag.cMkh().setKeiyakusyakankei(9);
    bag.cMkh().setKeiyakusyanm(QStringLiteral("山田商店"));
    bag.cMkh().setKeiyakusyayubin1(QStringLiteral("530"));
    bag.cMkh().setKskanyusyabangou(QStringLiteral("12345678901"));
    bag.setInsuranceselect(2);
    bag.setBeneficiaryname(QStringLiteral("山田次郎"));
    bag.setContract01payMon(QStringLiteral("50"));
    bag.setContract07paymon(QStringLiteral("12"));
    bag.setSpecialprovidechk1(1);
    bag.setPremiumtotal(QStringLiteral("34567"));
    CLS_MOUSIKOMIIRYOUA1 writer({[] { return true; }});
    runWriter(state, writer, bag);
}
BENCHMARK(iryouA1Writer)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
