// The waits of a user's first minute with the main program, each in a new
// process that starts as the program does (its start,
// programs/Plenora2012/start), offscreen, on the demo installation: the start
// to the main menu shown, "保障内容入力画面" to the coverage screen painted,
// "データ読込" to the storage dialog painted with its list, "開く" of the saved
// design "見本 セットプラン" to the dialog closed and the coverage screen
// painted with the design, and the first "保険料計算 (F8)" of the demo's
// eleven-line design. Targets:
// the menu < 200 ms and at most 1.5 times the floor (a bare Qt process showing
// a window, started beside each session), each of the others < 100 ms. The
// menu is timed twice: shown (`menu`, the window up after a pass of the event
// loop) and painted (`painted`, its first paint with every control drawn,
// bench/startup/FirstPaint.h: the picture its last start kept, where that
// holds, else its controls), each beside the same point of the floor, and
// ready (`ready`, its controls made, loaded and painted, answering a click:
// the same paint as `painted` where no picture was shown), beside the floor's
// paint; the user's first click waits for ready. `painted_cpu_ms` and
// `ready_cpu_ms` are the processor time of the main thread up to those
// paints, which the load of other work on the machine moves less than the
// wait. Then
// the report run as a user makes it: "設計書印刷" to the report selection, the
// illustration with its paid-up and payment-change trials chosen, Ctrl+E to
// the closing message with the encrypted workbook saved (the save dialog and
// the message boxes answered by their seams, no process started), with the
// main thread's processor time of the run beside it (`report_cpu`), and the
// session's peak resident size (VmHWM, target < 150 MB).
//
// BM_FirstMinute is a user's start on any day after the first: the database
// keys the user's earlier start derived are kept (a session before the timed
// ones derives them into the benchmark's own folder of kept keys).
// BM_FirstStartOfAUser starts each session with no key kept.
// BM_FirstMinuteChoosingForASecond is BM_FirstMinute with a second at the
// report selection between its opening and Ctrl+E, as a user takes to tick
// the trials and type their years: what the selection does ahead has its
// time, as it has for a user (LibreOffice's start, which a user meets long
// before a print, is left out of it). It makes every choice at the end of
// the second, just before Ctrl+E; BM_FirstMinuteChoosingThenPressing makes
// them half a second before it, as a user who then goes to the key or the
// button does.
//
// The benchmark starts this program again with "--session <installation>"
// for each run (the start timed from before the new process exists); that
// process goes through the screens as a user does, by their buttons and keys,
// and prints one line per wait ("menu 153.2"), with the parts of the menu's
// wait: the process loaded (before main()), the application object made, the
// program's start done. Reported as counters in milliseconds and the peak in
// megabytes (the medians of the runs).
#include "programs/Plenora2012/start/ProgramStart.h"

#include "bench/screen/ElevenLineEntry.h"
#include "bench/startup/FirstPaint.h"

#include "plan/screen/HosyouGlobals.h"
#include "plan/screen/frmHosyou.h"
#include "plan/screen/frmHosyou_DBAccess.h"
#include "reports/selection/frmHosyou_PrintCtrl.h"
#include "shell/frmMain.h"

#include "install/builder/InstallationBuilder.h"
#include "install/generator/DemoDataSource.h"
#include "install/generator/DemoDesigns.h"
#include "platform/excel/SpreadsheetService.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Forms.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/PaintAhead.h"
#include "platform/ui/Seams.h"
#include "platform/ui/SingleInstance.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/testing/RecordingProcessLauncher.h"
#include "platform/ui/testing/ScriptedMessageBox.h"
#include "platform/ui/testing/ScriptedSaveFileDialog.h"
#include "platform/ui/testing/ScriptedShellOpen.h"

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

double nowMs()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// The processor time of this thread (the process's first) since the process
// began, its loading included: the start's own work on the main thread, which
// threads beside it do not count in.
double mainThreadCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

void report(const char *wait, double ms)
{
    std::printf("%s %.3f\n", wait, ms);
    std::fflush(stdout);
}

[[noreturn]] void fail(const char *why)
{
    std::printf("failed %s\n", why);
    std::fflush(stdout);
    ::_exit(2);
}

template <class F>
F *shownForm()
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *form = dynamic_cast<F *>(w); form && form->isVisible())
            return form;
    }
    return nullptr;
}

// Runs `step` once `ready` holds, checking after every pass of whatever
// event loop runs (the screens are modal: each runs its own).
void when(std::function<bool()> ready, std::function<void()> step, double since = nowMs())
{
    QTimer::singleShot(0, [ready = std::move(ready), step = std::move(step), since] {
        if (nowMs() - since > 20000)
            fail("a screen did not appear");
        if (ready())
            step();
        else
            when(ready, step, since);
    });
}

// The largest resident size this process has had, in megabytes: the
// kernel's high-water mark of this program's address space. (getrusage's
// maxrss will not do: it keeps the mark of the image the exec replaced, the
// benchmark's own with its installation builder.)
double peakMegabytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        fail("no /proc/self/status");
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    }
    fail("no VmHWM");
}

// The save dialog, the message boxes and the desktop's processes of the
// report run, answered by their seams.
struct RunSeams
{
    platform::ui::doubles::ScriptedMessageBox messages;
    platform::ui::doubles::ScriptedSaveFileDialog saves;
    platform::ui::doubles::RecordingProcessLauncher launcher;
    platform::ui::doubles::ScriptedShellOpen shell;
};

RunSeams &runSeams()
{
    static RunSeams seams;
    return seams;
}

// The choices of the report run made on the shown selection, then Ctrl+E
// `pressAfterMs` later (at once with 0); ends the process with the peak.
void copy(const QString &target);
void chooseAndCopy(const QString &target, int pressAfterMs)
{
    auto *dialog = shownForm<plenora::frmHosyou_PrintCtrl>();
    if (!dialog)
        fail("the selection closed");
    const auto &c = dialog->controls();
    if (c.chkSekkeisho->value() != 1)
        fail("the illustration is not chosen");
    c.txtKeiyakusha->setText(QStringLiteral("山田太郎"));
    if (!plenora::bench::choose(c.cmbSuii, QStringLiteral("1枚にまとめる"))
        || !plenora::bench::choose(c.cmbSuiiTani, QStringLiteral("年単位")))
        fail("the projection layout is not offered");
    c.chkHaraizumi->click();
    c.txtHaraizumi1->setText(QStringLiteral("10"));
    c.txtHaraizumi2->setText(QStringLiteral("20"));
    c.chkHaraikatahenko->click();
    c.txtHaraikatahenko->setText(QStringLiteral("5"));
    if (c.chkHaraizumi->value() != 1 || c.chkHaraikatahenko->value() != 1
        || !plenora::bench::choose(c.cmbHaraikatahenko, QStringLiteral("年払（口座振替）")))
        fail("the trials are not offered");
    c.cmdPrint->setFocus();
    if (pressAfterMs > 0)
        QTimer::singleShot(pressAfterMs, [target] { copy(target); });
    else
        copy(target);
}

// Ctrl+E on the shown selection, timed to the closing message; ends the
// process with the peak.
void copy(const QString &target)
{
    auto &[messages, saves, launcher, shell] = runSeams();
    auto *dialog = shownForm<plenora::frmHosyou_PrintCtrl>();
    if (!dialog)
        fail("the selection closed");
    const double run = nowMs();
    const double runCpu = mainThreadCpuMs();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_E, Qt::ControlModifier);
    QApplication::sendEvent(QApplication::focusWidget() ? QApplication::focusWidget() : dialog, &press);
    report("report", nowMs() - run);
    report("report_cpu", mainThreadCpuMs() - runCpu);
    if (messages.count() != 1 || messages.last().text != QStringLiteral("帳票を出力しました。"))
        fail(messages.count() ? qPrintable(messages.last().text) : "no closing message");
    // A workbook saved with a password is a compound file holding
    // the encrypted package, not a plain zip.
    QFile saved(target);
    if (saves.requests().size() != 1 || !saved.open(QIODevice::ReadOnly)
        || saved.read(4) != QByteArray("\xD0\xCF\x11\xE0", 4))
        fail("no encrypted workbook saved");
    if (!launcher.starts().empty() || !shell.documents().empty())
        fail("a process was started");
    report("peak", peakMegabytes());
    ::_exit(0);
}

// The report run from the priced coverage screen, as the user makes it: the
// report selection by its button, the illustration chosen with the yearly
// projection on one sheet, the paid-up trial of years 10 and 20 and the
// change to yearly payment from year 5, then Ctrl+E, the copy to a file: the
// projection, both trials and the portrait illustration saved with the
// workbook password. The save dialog, the message boxes and the desktop's
// processes answer by their seams, so nothing outside the process starts.
// The choices are made `choosingMs` after the selection became active (at
// once with 0), Ctrl+E `pressAfterMs` after them. Ends the process with the
// peak.
void reportRun(plenora::frmHosyou *screen, const QString &target, int choosingMs, int pressAfterMs)
{
    auto &[messages, saves, launcher, shell] = runSeams();
    auto &seams = platform::ui::seams();
    seams.replace(&messages);
    seams.replace(&saves);
    seams.replace(&launcher);
    seams.replace(&shell);
    QFile::remove(target);
    saves.addAnswer(target);
    const double since = nowMs();
    when(
        [] {
            // The dialog fills itself when it first becomes the active window.
            auto *dialog = shownForm<plenora::frmHosyou_PrintCtrl>();
            return dialog && QApplication::activeWindow() == dialog;
        },
        [since, target, choosingMs, pressAfterMs] {
            report("selection", nowMs() - since);
            if (choosingMs > 0)
                QTimer::singleShot(choosingMs, [target, pressAfterMs] { chooseAndCopy(target, pressAfterMs); });
            else
                chooseAndCopy(target, pressAfterMs);
        });
    screen->controls().btnListMake->click();
}

// The moment the benchmark started this process (runProcess): a start
// counts from it, the process's loading and the libraries' own start
// included, as a user's does.
double startedAtMs()
{
    bool started = false;
    const double start = qEnvironmentVariable("PLENORA_BENCH_STARTED_MS").toDouble(&started);
    if (!started)
        fail("no start time");
    return start;
}

// The session of one process: as main() of the program starts, then the
// screens one after the other.
int session(int argc, char **argv, const QString &root, int choosingMs, int pressAfterMs, int menuPauseMs)
{
    const double start = startedAtMs();
    // The parts of the menu's wait: the process loaded (its libraries linked,
    // before main), the application object made, the program's start done.
    report("loaded", nowMs() - start);
    // What main() of the program does, on the installation at `root`.
    platform::ui::loadFontConfigurationAhead();
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("Plenora2012"));
    report("application", nowMs() - start);
    // The menu on the screen with everything drawn: its first paint done
    // (watched from before the program's start, which may show the menu's
    // picture).
    bool painted = false;
    const plenora::bench::FirstPaint firstPaint([](QWidget *w) { return dynamic_cast<plenora::frmMain *>(w); },
                                                [&] {
                                                    report("painted", nowMs() - start);
                                                    report("painted_cpu", mainThreadCpuMs());
                                                    painted = true;
                                                });
    // The menu's controls painted: the first paint of the loaded menu.
    bool ready = false;
    double readyAt = 0;
    double readyCpu = 0;
    const plenora::bench::FirstPaint readyPaint(
        [](QWidget *w) {
            auto *menu = dynamic_cast<plenora::frmMain *>(w);
            return menu && menu->isLoaded();
        },
        [&] {
            report("ready", nowMs() - start);
            readyAt = nowMs();
            readyCpu = mainThreadCpuMs();
            report("ready_cpu", readyCpu);
            ready = true;
        });
    const auto lock = platform::ui::seams().singleInstance().tryAcquire(root, QStringLiteral("Plenora2012"));
    if (!lock)
        fail("another instance");
    if (!plenora::startMainProgram(app, root))
        fail("the start");
    // A session that takes its time at the menu or the selection would meet
    // LibreOffice's start (a second after the menu) in the middle of its run,
    // where a user meets it long before reaching a print: it is left out.
    if (choosingMs + pressAfterMs + menuPauseMs > 0)
        platform::excel::SpreadsheetService::stop();
    report("started", nowMs() - start);

    auto &menu = platform::ui::Forms::instance<plenora::frmMain>();
    menu.setProgramFolder(root);
    double since = 0;
    // The main thread's processor time at the click of the wait under way.
    double sinceCpu = 0;
    when([] { return shownForm<plenora::frmMain>() != nullptr; }, [&] { report("menu", nowMs() - start); });
    // Each screen is timed up to its first paint with what it shows (the
    // user's next click comes when it is drawn), with the main thread's
    // processor time of the wait beside it (`_cpu`), and each click waits for it:
    // a click made at once would find the window's exposure still queued
    // behind it, and the next wait would pay for this screen's paint.
    const auto isCoverage = [](QWidget *w) { return dynamic_cast<plenora::frmHosyou *>(w) != nullptr; };
    bool coveragePainted = false;
    const plenora::bench::FirstPaint coveragePaint(isCoverage, [&] {
        report("coverage", nowMs() - since);
        report("coverage_cpu", mainThreadCpuMs() - sinceCpu);
        coveragePainted = true;
    });
    bool storagePainted = false;
    const plenora::bench::FirstPaint storagePaint(
        [](QWidget *w) { return dynamic_cast<plenora::frmHosyou_DBAccess *>(w) != nullptr; },
        [&] {
            report("storage", nowMs() - since);
            report("storage_cpu", mainThreadCpuMs() - sinceCpu);
            storagePainted = true;
        });
    // The coverage screen painted again with the design read: armed at "開く".
    std::optional<plenora::bench::FirstPaint> designPaint;
    bool designPainted = false;
    // The user's first click comes when the menu's controls are drawn.
    when([&] { return shownForm<plenora::frmMain>() != nullptr && painted && ready; },
         [&] {
             // The screens after the menu, armed at the click.
             const auto click = [&] {
                 when([&] { return shownForm<plenora::frmHosyou>() != nullptr && coveragePainted; },
                      [&] {
                          auto *screen = shownForm<plenora::frmHosyou>();
                          when([&] { return shownForm<plenora::frmHosyou_DBAccess>() != nullptr && storagePainted; },
                               [&, screen] {
                                   auto *dialog = shownForm<plenora::frmHosyou_DBAccess>();
                                   platform::ui::ListBox *list = dialog->controls().lstHosyou;
                                   const QStringList &lines = list->lines();
                                   const auto found = std::find_if(lines.begin(), lines.end(), [](const QString &l) {
                                       return l.startsWith(QStringLiteral("見本 セットプラ"));
                                   });
                                   if (found == lines.end())
                                       fail("no saved design");
                                   list->setCurrentRow(static_cast<int>(found - lines.begin()));
                                   when(
                                       [&] {
                                           return shownForm<plenora::frmHosyou_DBAccess>() == nullptr && designPainted;
                                       },
                                       [&, screen] {
                                           if (const QString why = plenora::bench::typeElevenLines(*screen);
                                               !why.isEmpty())
                                               fail(qPrintable(why));
                                           QTimer::singleShot(0, [&, screen] {
                                               since = nowMs();
                                               // The key goes where the user's key would: the focused
                                               // control of the screen.
                                               QWidget *focus = QApplication::focusWidget();
                                               if (!focus)
                                                   focus = screen->controls().txtHokenSum(0);
                                               QKeyEvent press(QEvent::KeyPress, Qt::Key_F8, Qt::NoModifier);
                                               QApplication::sendEvent(focus, &press);
                                               report("f8", nowMs() - since);
                                               if (screen->controls().lbHokenSum->text() == QStringLiteral("0"))
                                                   fail("no premium");
                                               reportRun(screen, root + QStringLiteral("/session-copy.xlsx"),
                                                         choosingMs, pressAfterMs);
                                           });
                                       });
                                   since = nowMs();
                                   sinceCpu = mainThreadCpuMs();
                                   designPaint.emplace(isCoverage, [&] {
                                       report("design", nowMs() - since);
                                       report("design_cpu", mainThreadCpuMs() - sinceCpu);
                                       designPainted = true;
                                   });
                                   dialog->controls().btnRead->click();
                               });
                          since = nowMs();
                          sinceCpu = mainThreadCpuMs();
                          screen->controls().btnDataLoad->click();
                      });
                 since = nowMs();
                 sinceCpu = mainThreadCpuMs();
                 // What the main thread did between the menu's controls'
                 // paint and the click, and how much later than meant the
                 // click came (work of the main thread under way when the
                 // user clicked).
                 report("menu_idle_cpu", sinceCpu - readyCpu);
                 report("click_late", since - readyAt - menuPauseMs);
                 menu.controls().btnHosyou->click();
             };
             // The first click at once, or after the user's look at the menu.
             if (menuPauseMs > 0)
                 QTimer::singleShot(menuPauseMs, click);
             else
                 click();
         });
    menu.EmulateModal(nullptr);
    fail("the menu closed");
}

// The menu's own floor: this program showing the main menu's controls as
// they are made, with nothing of the program's start (no installation, no
// key, no database, no load, no picture): Qt's making and painting of the
// menu's 45 widgets and the texts they are made with, in a process loaded
// as the session's is. What the session's `ready` takes beyond it is the
// start's own and the load's.
class MenuAlone : public plenora::frmMain
{
protected:
    void Form_Load() override {}
};

int menuAlone(int argc, char **argv)
{
    const double start = startedAtMs();
    // Qt's font configuration loaded beside the application object, as the
    // program's main() has it loaded.
    platform::ui::loadFontConfigurationAhead();
    QApplication app(argc, argv);
    MenuAlone menu;
    const plenora::bench::FirstPaint painted([&](QWidget *w) { return w == &menu; },
                                             [&] {
                                                 report("menu_alone_painted", nowMs() - start);
                                                 report("menu_alone_painted_cpu", mainThreadCpuMs());
                                                 ::_exit(0);
                                             });
    menu.showModeless();
    QTimer::singleShot(20000, [] { fail("no paint"); });
    return app.exec();
}

struct Installation
{
    QTemporaryDir dir;
    Installation()
    {
        install::registerDemoData();
        install::BuildOptions options;
        options.sourceDir = install::InstallationBuilder::defaultSourceDir();
        options.templatesDir = install::InstallationBuilder::defaultTemplatesDir();
        install::InstallationBuilder::build(dir.path(), options);
    }
};

QString installationRoot()
{
    static Installation installation;
    return installation.dir.path();
}

// One process started as the benchmark starts them: its lines ("menu 153.2")
// into `figures`; false (with the benchmark's error set) when it failed.
bool runProcess(benchmark::State &state, const QString &program, const QStringList &arguments,
                const QString &cacheFolder, std::map<std::string, double> &figures)
{
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // The user's kept keys (platform/db/KeptKeys.h) in the benchmark's own folder.
    env.insert(QStringLiteral("XDG_CACHE_HOME"), cacheFolder);
    env.insert(QStringLiteral("PLENORA_BENCH_STARTED_MS"), QString::number(nowMs(), 'f', 3));
    child.setProcessEnvironment(env);
    child.start(program, arguments);
    if (!child.waitForFinished(60000) || child.exitCode() != 0) {
        state.SkipWithError(("the process failed: " + child.readAllStandardOutput().toStdString()
                             + child.readAllStandardError().right(2000).toStdString())
                                .c_str());
        return false;
    }
    for (const QByteArray &line : child.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> parts = line.split(' ');
        if (parts.size() == 2)
            figures[parts[0].toStdString()] = parts[1].toDouble();
    }
    return true;
}

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// The sessions, each beside the floor: the bare Qt process showing a window
// (bench/startup/QtWindowFloor.cpp) started just before it, so that each pair
// meets the machine in the same state. The counters are the medians of the
// runs (one run that meets a busy moment of the machine does not move them);
// `menu_vs_floor` is the median of the pairs' ratios of the menu's wait to
// the floor's, `painted_vs_floor` the same up to the first paint of each,
// `ready_vs_floor` the menu's controls painted against the floor's paint.
// A third process beside them shows the menu's controls alone (menuAlone):
// `menu_alone_vs_floor` is its paint against the floor's, what Qt takes to
// make and paint those controls, `ready_vs_menu_alone` the session's ready
// against it, what the start and the load add.
void runSessions(benchmark::State &state, const std::function<QString()> &cacheFolder, int choosingMs = 0,
                 int pressAfterMs = 0, int menuPauseMs = 0)
{
    const QString root = installationRoot();
    const QString floor = QCoreApplication::applicationDirPath() + QStringLiteral("/floors/bench_qt_window_floor");
    std::map<std::string, std::vector<double>> runs;
    std::vector<double> ratios;
    std::vector<double> paintedRatios;
    std::vector<double> readyRatios;
    std::vector<double> readyAloneRatios;
    std::vector<double> aloneRatios;
    for (auto _ : state) {
        const QString cache = cacheFolder();
        std::map<std::string, double> figures;
        if (!runProcess(state, floor, {}, cache, figures)
            || !runProcess(state, QCoreApplication::applicationFilePath(), {QStringLiteral("--menu-alone")}, cache,
                           figures)
            || !runProcess(state, QCoreApplication::applicationFilePath(),
                           {QStringLiteral("--session"), root, QString::number(choosingMs),
                            QString::number(pressAfterMs), QString::number(menuPauseMs)},
                           cache, figures))
            return;
        for (const auto &[wait, ms] : figures)
            runs[wait].push_back(ms);
        if (figures["floor"] > 0)
            ratios.push_back(figures["menu"] / figures["floor"]);
        if (figures["floor_painted"] > 0) {
            paintedRatios.push_back(figures["painted"] / figures["floor_painted"]);
            readyRatios.push_back(figures["ready"] / figures["floor_painted"]);
        }
        if (figures["menu_alone_painted"] > 0) {
            readyAloneRatios.push_back(figures["ready"] / figures["menu_alone_painted"]);
            aloneRatios.push_back(figures["menu_alone_painted"] / figures["floor_painted"]);
        }
    }
    for (const auto &[wait, values] : runs)
        state.counters[wait + (wait == "peak" ? "_mb" : "_ms")] = median(values);
    state.counters["menu_vs_floor"] = median(ratios);
    state.counters["painted_vs_floor"] = median(paintedRatios);
    state.counters["ready_vs_floor"] = median(readyRatios);
    state.counters["menu_alone_vs_floor"] = median(aloneRatios);
    state.counters["ready_vs_menu_alone"] = median(readyAloneRatios);
}

// The folder of the keys a user's earlier start derived: one session before
// the timed ones derives them.
QString keptKeysOfAnEarlierStart(benchmark::State &state)
{
    static QTemporaryDir cache;
    static bool earlierStart = false;
    if (!earlierStart) {
        std::map<std::string, double> figures;
        earlierStart = true;
        runProcess(state, QCoreApplication::applicationFilePath(),
                   {QStringLiteral("--session"), installationRoot(), QStringLiteral("0")}, cache.path(), figures);
    }
    return cache.path();
}

// A user's start on any day after the first: the keys the user's earlier
// start derived are kept.
void BM_FirstMinute(benchmark::State &state)
{
    const QString cache = keptKeysOfAnEarlierStart(state);
    runSessions(state, [cache] { return cache; });
}
BENCHMARK(BM_FirstMinute)->Unit(benchmark::kMillisecond)->Iterations(5);

// The same with a second at the report selection before Ctrl+E.
void BM_FirstMinuteChoosingForASecond(benchmark::State &state)
{
    const QString cache = keptKeysOfAnEarlierStart(state);
    runSessions(
        state, [cache] { return cache; }, 1000);
}
BENCHMARK(BM_FirstMinuteChoosingForASecond)->Unit(benchmark::kMillisecond)->Iterations(5);

// The same second at the selection as a user spends it: the choices made in
// its first half, Ctrl+E half a second after them (the user going to the key
// or the button), while the selection computes the run's first steps ahead.
void BM_FirstMinuteChoosingThenPressing(benchmark::State &state)
{
    const QString cache = keptKeysOfAnEarlierStart(state);
    runSessions(
        state, [cache] { return cache; }, 500, 500);
}
BENCHMARK(BM_FirstMinuteChoosingThenPressing)->Unit(benchmark::kMillisecond)->Iterations(5);

// The same with the first click half a second after the menu is drawn, as a
// user who reads the menu makes it: what the main thread does ahead while it
// waits shows in `menu_idle_cpu`.
void BM_FirstMinuteLookingAtTheMenu(benchmark::State &state)
{
    const QString cache = keptKeysOfAnEarlierStart(state);
    runSessions(
        state, [cache] { return cache; }, 0, 0, 500);
}
BENCHMARK(BM_FirstMinuteLookingAtTheMenu)->Unit(benchmark::kMillisecond)->Iterations(5);

// The first start of a user: no key kept yet, every one derived.
void BM_FirstStartOfAUser(benchmark::State &state)
{
    static QTemporaryDir caches;
    static int n = 0;
    runSessions(state, [] { return caches.filePath(QString::number(++n)); });
}
BENCHMARK(BM_FirstStartOfAUser)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char **argv)
{
    // --session <installation> [<ms at the report selection> [<ms from the choices to Ctrl+E>
    //           [<ms from the menu's paint to the first click>]]]
    if (argc == 2 && std::string(argv[1]) == "--menu-alone")
        return menuAlone(argc, argv);
    if (argc >= 3 && argc <= 6 && std::string(argv[1]) == "--session")
        return session(argc, argv, QString::fromLocal8Bit(argv[2]), argc >= 4 ? std::atoi(argv[3]) : 0,
                       argc >= 5 ? std::atoi(argv[4]) : 0, argc == 6 ? std::atoi(argv[5]) : 0);
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
