// "保険料計算 (F8)" on the coverage screen: a man of 30 with the demo's
// eleven-line design (whole life and ten riders), chosen through the screen's
// lists, from the key press to the premiums shown.
#include "bench/screen/ElevenLineEntry.h"

#include "plan/screen/HosyouGlobals.h"
#include "plan/screen/frmHosyou.h"
#include "shell/Session.h"

#include "install/builder/InstallationBuilder.h"
#include "install/generator/DemoDataSource.h"
#include "install/generator/DemoDesigns.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Seams.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/testing/FixedClock.h"
#include "platform/ui/testing/ScriptedMessageBox.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// Everything up to the first key press is preparation outside the timed loop: a fresh demo
// installation, the coverage screen shown and the design typed. One untimed press then proves that
// premiums appear before any press is measured.
void BM_F8OnElevenLines(benchmark::State &state)
{
    QTemporaryDir dir;
    install::registerDemoData();
    install::BuildOptions options;
    options.sourceDir = install::InstallationBuilder::defaultSourceDir();
    install::InstallationBuilder::build(dir.path(), options);
    plenora::session().folders = plenora::InstallFolders::fromRoot(dir.path());
    plenora::resetHosyouGlobals();
    // The date is pinned so that the typed age stays right: born on 1 January 平成8 (1996), the
    // customer is 30 on 15 June 2026, whatever day the bench runs.
    platform::ui::doubles::FixedClock clock(QDate(2026, 6, 15));
    platform::ui::ScopedSeam<platform::ui::Clock> clockSeam(clock);
    platform::ui::doubles::ScriptedMessageBox messages;
    platform::ui::ScopedSeam<platform::ui::MessageBox> messageSeam(messages);

    auto &screen = platform::ui::Forms::instance<plenora::frmHosyou>();
    screen.showModeless();
    // The keys go to the focused control of the active window.
    screen.activateWindow();
    QElapsedTimer waited;
    waited.start();
    // Activation arrives through the event loop, so events are pumped for up to five seconds.
    // Running out of time is no error here; the focus check after the typing decides.
    while (QApplication::activeWindow() != &screen && waited.elapsed() < 5000)
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    if (const QString why = plenora::bench::typeElevenLines(screen); !why.isEmpty()) {
        state.SkipWithError(why.toStdString().c_str());
        platform::ui::Forms::destroyAll();
        return;
    }
    // pressF8 sends to the focus widget and needs one to exist.
    if (!QApplication::focusWidget()) {
        state.SkipWithError("the coverage screen did not get the focus");
        platform::ui::Forms::destroyAll();
        return;
    }

    // sendEvent returns only after the key has been handled, so an iteration covers whatever the
    // handler does before returning.
    const auto pressF8 = [&] {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_F8, Qt::NoModifier);
        QApplication::sendEvent(QApplication::focusWidget(), &press);
    };
    pressF8();
    // Both the total and the last row (index 10 of eleven) must have left "0", so a run that
    // stopped part-way is not timed.
    if (screen.controls().lbHokenSum->text() == QStringLiteral("0")
        || screen.controls().lbKingaku(int(install::elevenLineDesign().size()) - 1)->text() == QStringLiteral("0")) {
        const QString why = messages.count() ? messages.last().text : QStringLiteral("no premium");
        state.SkipWithError(why.toStdString().c_str());
        platform::ui::Forms::destroyAll();
        return;
    }
    for (auto _ : state)
        pressF8();
    // The screen goes first, while the installation folder, clock and message box it was opened
    // with still exist.
    platform::ui::Forms::destroyAll();
    plenora::resetHosyouGlobals();
    plenora::resetSession();
}
BENCHMARK(BM_F8OnElevenLines)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // Qt reads this when the application object is built, so it is set beforehand; a platform
    // already chosen in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
