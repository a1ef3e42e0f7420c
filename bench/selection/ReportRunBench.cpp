// The report run of the demo's eleven-line design (whole life and ten riders)
// from the report selection's choices: the yearly projection, the paid-up
// and payment-change trials, the portrait illustration saved with the
// workbook password, and its copy to a file (no printing). Beside it, the
// time LibreOffice itself takes to load and convert the saved file.
#include "bench/screen/ElevenLineEntry.h"

#include "reports/portrait/PortraitSections.h"
#include "reports/selection/ReportRun.h"

#include "plan/screen/HosyouGlobals.h"
#include "plan/screen/frmHosyou.h"
#include "programs/Plenora2012/start/ProgramStart.h"
#include "shell/CLS_SYSTEM.h"
#include "shell/Session.h"

#include "install/builder/InstallationBuilder.h"
#include "install/generator/DemoDataSource.h"
#include "install/generator/DemoDesigns.h"
#include "platform/excel/testing/RealClient.h"
#include "platform/settings/Settings.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Seams.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/testing/FixedClock.h"
#include "platform/ui/testing/ScriptedMessageBox.h"
#include "platform/ui/testing/ScriptedSaveFileDialog.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

// The demo installation with the built templates and the priced design on the screen.
class PricedScreen
{
public:
    PricedScreen()
    {
        install::registerDemoData();
        install::BuildOptions options;
        options.sourceDir = install::InstallationBuilder::defaultSourceDir();
        install::InstallationBuilder::build(m_dir.path(), options);
        const QDir built(QStringLiteral(PLENORA_BIN_DIR "/TEMPLATE"));
        for (const QString &name : built.entryList(QDir::Files)) {
            QFile::remove(m_dir.path() + u"/TEMPLATE/"_s + name);
            QFile::copy(built.filePath(name), m_dir.path() + u"/TEMPLATE/"_s + name);
        }
        plenora::session().folders = plenora::InstallFolders::fromRoot(m_dir.path());
        // The keys ahead, as the program derives them at its start: by the
        // first report run (after the pricing, as a user's comes after the menu
        // and the coverage screen) the workbook password's rounds are done, and
        // no run derives them again. Keys already derived are not derived twice.
        plenora::deriveKeysAhead(m_dir.path());
        plenora::CLS_SYSTEM().ZOVFunc_SetFilePath();
        plenora::resetHosyouGlobals();
    }
    ~PricedScreen()
    {
        platform::ui::Forms::destroyAll();
        plenora::resetHosyouGlobals();
        plenora::resetSession();
    }

    // Empty on success, else why the design could not be priced.
    QString price()
    {
        auto &screen = this->screen();
        screen.showModeless();
        screen.activateWindow();
        QElapsedTimer waited;
        waited.start();
        while (QApplication::activeWindow() != &screen && waited.elapsed() < 5000)
            QApplication::processEvents(QEventLoop::AllEvents, 50);
        if (const QString why = plenora::bench::typeElevenLines(screen); !why.isEmpty())
            return why;
        QKeyEvent press(QEvent::KeyPress, Qt::Key_F8, Qt::NoModifier);
        QApplication::sendEvent(QApplication::focusWidget(), &press);
        if (screen.controls().lbHokenSum->text() == u"0")
            return messages.count() ? messages.last().text : u"no premium"_s;
        return {};
    }

    static plenora::frmHosyou &screen() { return platform::ui::Forms::instance<plenora::frmHosyou>(); }
    QString path(const QString &name) const { return m_dir.filePath(name); }

    platform::ui::doubles::ScriptedMessageBox messages;

private:
    QTemporaryDir m_dir;
    platform::ui::doubles::FixedClock m_clock{QDate(2026, 6, 15)};
    platform::ui::ScopedSeam<platform::ui::Clock> m_clockSeam{m_clock};
    platform::ui::ScopedSeam<platform::ui::MessageBox> m_messageSeam{messages};
};

plenora::reports::ReportChoice benchChoice()
{
    plenora::reports::ReportChoice c;
    c.cmbSuii = u"1枚にまとめる"_s;
    c.cmbSuiiTani = u"年単位"_s;
    c.txtKeiyakusha = u"山田太郎"_s;
    c.chkHaraizumi = 1;
    c.txtHaraizumi1 = u"10"_s;
    c.txtHaraizumi2 = u"20"_s;
    c.chkHaraikatahenko = 1;
    c.txtHaraikatahenko = u"5"_s;
    c.cmbHaraikatahenko = u"年払（口座振替）"_s;
    return c;
}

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
