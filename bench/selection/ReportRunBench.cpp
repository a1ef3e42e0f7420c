// The report run of the demo's eleven-line design (whole life and ten riders)
// from the report selection's choices: the yearly projection, the paid-up
// and payment-change trials, the portrait illustration saved with the
// workbook password, and its copy to a file (no printing). Beside it, the
// time LibreOffice itself takes to load and convert the saved file.
#include "bench/selection/PricedScreen.h"

#include "platform/excel/testing/RealClient.h"
#include "platform/settings/Settings.h"
#include "platform/ui/testing/ScriptedSaveFileDialog.h"

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

using plenora::bench::benchChoice;
using plenora::bench::PricedScreen;

void BM_ReportRunElevenLines(benchmark::State &state)
{
    PricedScreen fx;
    if (const QString why = fx.price(); !why.isEmpty()) {
        state.SkipWithError(why.toStdString().c_str());
        return;
    }
    const QString target = fx.path(u"copy.xlsx"_s);
    platform::ui::doubles::ScriptedSaveFileDialog saveDialog;
    platform::ui::ScopedSeam<platform::ui::SaveFileDialog> saveSeam{saveDialog};
    const plenora::reports::ReportChoice choice = benchChoice();
    for (auto _ : state) {
        saveDialog.addAnswer(target);
        fx.messages.clear();
        plenora::reports::runReports(choice, PricedScreen::screen(), nullptr, plenora::reports::RunKind::CopyToFiles);
        if (fx.messages.count() != 1 || fx.messages.last().text != u"帳票を出力しました。") {
            state.SkipWithError(fx.messages.count() ? fx.messages.last().text.toStdString().c_str() : "no message");
            return;
        }
    }
}
BENCHMARK(BM_ReportRunElevenLines)->Unit(benchmark::kMillisecond);

// LibreOffice's own load of the same saved file (decrypted, converted to PDF).
void BM_LibreOfficeLoadOfTheSavedFile(benchmark::State &state)
{
    if (!platform::excel::testing::realClientsInstalled()) {
        state.SkipWithError("LibreOffice, pdftotext or msoffcrypto missing");
        return;
    }
    PricedScreen fx;
    if (const QString why = fx.price(); !why.isEmpty()) {
        state.SkipWithError(why.toStdString().c_str());
        return;
    }
    const QString target = fx.path(u"copy.xlsx"_s);
    platform::ui::doubles::ScriptedSaveFileDialog saveDialog({target});
    platform::ui::ScopedSeam<platform::ui::SaveFileDialog> saveSeam{saveDialog};
    plenora::reports::runReports(benchChoice(), PricedScreen::screen(), nullptr,
                                 plenora::reports::RunKind::CopyToFiles);
    for (auto _ : state) {
        if (platform::excel::testing::renderedText(target, platform::settings::workbookPassword()).isEmpty())
            state.SkipWithError("LibreOffice could not load the file");
    }
}
BENCHMARK(BM_LibreOfficeLoadOfTheSavedFile)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
