// The two workbooks of the application forms as the operator waits for them:
// the handling report with every field filled (target < 150 ms) and the DI,
// WLM12, 0CV, CIS (Ⅲ・Ⅳ, five sheets) and Gan (five sheets) applications of a corporate contract
// with the four intention and two tax sheets, blank sheets removed, saved with
// the workbook password (target < 300 ms each).
#include "applications/0cv/CLS_MOUSIKOMI0CV.h"
#include "applications/DI/CLS_MOUSIKOMIDI.h"
#include "applications/cis/CLS_MOUSIKOMICIS.h"
#include "applications/cis/CLS_MOUSIKOMICISHENSYU.h"
#include "applications/0cv/CLS_MOUSIKOMI0CVHENSYU.h"
#include "applications/DI/CLS_MOUSIKOMIDIHENSYU.h"
#include "applications/common/CLS_TORIHO.h"
#include "applications/gan/CLS_MOUSIKOMIGAN.h"
#include "applications/gan/CLS_MOUSIKOMIHENSYUGAN.h"
#include "applications/common/HensyuSlots.h"
#include "applications/printctrl/MousikomiWorkbook.h"
#include "applications/toriho/MakeExcelToriho.h"
#include "applications/wlm12/CLS_MOUSIKOMIWLM12.h"
#include "applications/wlm12/CLS_MOUSIKOMIWLM12HENSYU.h"
#include "applications/confirmation/ConfirmationSheets.h"

#include "shell/Session.h"
#include "tests/shell/TestInstallation.h"
#include "shell/ProductCatalogue.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

using namespace plenora;

// Times the making of whole workbooks, from data held in memory to the saved file. The handling
// report goes straight to MakeTorihoWorkbook, while each application benchmark fills a bag of its
// own product and passes it to applicationWorkbook, which adds the contractor, puts the bag in the
// product's slot and times MakeMousikomiWorkbook. That call is not handed the bag, so the slot and
// the registered writer must be in place before the loop. Installation makes a temporary folder
// the session and points its Template entry at the built templates.
struct Installation
{
    Installation()
    {
        install.useAsSession();
        install.addFileRow(QStringLiteral("Template"), QStringLiteral(PLENORA_BIN_DIR "/TEMPLATE"));
    }
    // Declared before install, whose initialiser takes its path from it; the reverse order of
    // destruction also lets install go before the folder is removed.
    QTemporaryDir dir;
    TestInstallation install{dir.filePath(QStringLiteral("Plenora"))};
};

void torihoWorkbook(benchmark::State &state)
{
    Installation installation;
    CLS_TORIHO report;
    // The setters are reached through the property table, so a property added there is filled here
    // with no change: Integer kinds get -1, the others the same seven digits.
    for (const auto &property : CLS_TORIHO::properties()) {
        if (property.kind == PropertyKind::Integer)
            (report.*property.setInteger)(-1);
        else
            (report.*property.setText)(QStringLiteral("1234567"));
    }
    // Comes after the loop, which would otherwise overwrite the 3 with 1234567.
    report.setTxtFATCA(QStringLiteral("3"));
    for (auto _ : state) {
        if (!MakeTorihoWorkbook(report))
            state.SkipWithError("the work file was not written");
    }
}
BENCHMARK(torihoWorkbook)->Unit(benchmark::kMillisecond);

// The print control's run for a corporate application with the four
// intention and two tax sheets, saved with the workbook password.
void applicationWorkbook(benchmark::State &state, const QString &product, MousikomiWriterFactory factory,
                         std::shared_ptr<ApplicationBag> bag, std::shared_ptr<ApplicationBag> &slot)
{
    Installation installation;
    // Has to use the same product name as MakeMousikomiWorkbook below, since that call carries no
    // writer of its own.
    MousikomiWriters::registerWriter(product, std::move(factory));
    // Set here rather than in the five callers, so each product is timed for the same corporate
    // contractor.
    bag->cMkh().setKeiyakusyakankei(7);
    bag->cMkh().setKeiyakuhozinnm(QStringLiteral("ゾヴ商事株式会社"));
    // slot refers to an entry outside this function, so the assignment makes the bag reachable
    // from there and shares its ownership until the reset at the end.
    slot = bag;
    ConfirmationSteps steps;
    steps.ikou = [](platform::excel::Application &app, const ApplicationBag &, const QString &name,
                    const QString &target, bool under70) {
        // The name and the under-70 flag come from the run; the bag is ignored and the
        // relationship is fixed.
        confirmation::IkouInputs in;
        in.productName = name;
        in.relationship = QStringLiteral("法人");
        in.under70 = under70;
        return confirmation::writeIkouSheets(app, target, in);
    };
    steps.zeimu = [](platform::excel::Application &app, const ApplicationBag &, const QString &target) {
        return confirmation::writeZeimuSheets(app, target, {QStringLiteral("法人"), {}, {}, {}});
    };
    MousikomiChoice choice;
    choice.ikou = true;
    choice.under70 = false;
    choice.zeimu = true;
    for (auto _ : state) {
        if (!MakeMousikomiWorkbook(product, choice, {}, steps))
            state.SkipWithError("the work file was not written");
    }
    // The slots outlive this call, so they are emptied for the next benchmark in the process.
    resetHensyuSlots();
}

// The product name, writer factory, bag type and slot have to belong to one product; the fields
// set here are ones applicationWorkbook leaves alone.
void diWorkbook(benchmark::State &state)
{
    auto bag = std::make_shared<CLS_MOUSIKOMIDIHENSYU>();
    bag->setContract01payMon(QStringLiteral("100000"));
    bag->setPremiumtotal(QStringLiteral("12345"));
    applicationWorkbook(state, QString::fromUtf16(DIProductName), diWriterFactory(), bag,
                        *hensyuSlots().of(plenora::catalogue::DisabilityTerm));
}
BENCHMARK(diWorkbook)->Unit(benchmark::kMillisecond);

void wlm12Workbook(benchmark::State &state)
{
    auto bag = std::make_shared<CLS_MOUSIKOMIWLM12HENSYU>();
    bag->setContract02payMon(QStringLiteral("10"));
    bag->setContract(QStringLiteral("60"));
    bag->setPremiumtotal(QStringLiteral("6789"));
    applicationWorkbook(state, QString::fromUtf16(WLM12ProductName), wlm12WriterFactory(), bag,
                        *hensyuSlots().of(plenora::catalogue::MedicalWholeLife12));
}
BENCHMARK(wlm12Workbook)->Unit(benchmark::kMillisecond);

void zeroCvWorkbook(benchmark::State &state)
{
    auto bag = std::make_shared<CLS_MOUSIKOMI0CVHENSYU>();
    bag->setContract01term(QStringLiteral("10"));
    bag->setContract01payMon(QStringLiteral("200"));
    bag->setNenkintokuyakuhuka(1);
    bag->setNenkinkikan(QStringLiteral("5年"));
    bag->setPremiumtotal(QStringLiteral("12345"));
    applicationWorkbook(state, QString::fromUtf16(ZeroCvProductName), zeroCvWriterFactory(), bag,
                        *hensyuSlots().of(plenora::catalogue::NoSurrenderTerm));
}
BENCHMARK(zeroCvWorkbook)->Unit(benchmark::kMillisecond);

void cisWorkbook(benchmark::State &state)
{
    auto bag = std::make_shared<CLS_MOUSIKOMICISHENSYU>();
    bag->setIShuKataCode(2);
    bag->setContract01age(QStringLiteral("60"));
    bag->setContract01payMon(QStringLiteral("12"));
    bag->setPremiumtotal(QStringLiteral("3456"));
    // Survives applicationWorkbook, which writes two other fields of the same cMkh() part.
    bag->cMkh().setKskokutichk(4);
    applicationWorkbook(state, QString::fromUtf16(CISProductName), cisWriterFactory(), bag,
                        *hensyuSlots().of(plenora::catalogue::CancerIncome));
}
BENCHMARK(cisWorkbook)->Unit(benchmark::kMillisecond);

void ganWorkbook(benchmark::State &state)
{
    auto bag = std::make_shared<CLS_MOUSIKOMIHENSYUGAN>();
    bag->setKihonkyuuhukingaku(QStringLiteral("50"));
    bag->setKannyuinkyuuhukingaku(QStringLiteral("15"));
    bag->setTuikachk(1);
    bag->setKoukeihoukenryo(QStringLiteral("2345"));
    applicationWorkbook(state, QString::fromUtf16(GanProductName), ganWriterFactory(), bag,
                        *hensyuSlots().of(plenora::catalogue::CancerTreatment));
}
BENCHMARK(ganWorkbook)->Unit(benchmark::kMillisecond);

} // namespace

// One process runs all six benchmarks, so process-wide state left by one is there for the next.
BENCHMARK_MAIN();
