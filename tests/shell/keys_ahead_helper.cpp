// Helper program of the keys-ahead tests: a process whose first paint and
// whose keys are its own.
//   shell_keys_ahead_helper keys-first <root>    the installation's keys derived, a moment
//                                                 with no window, then a window shown
//   shell_keys_ahead_helper paint-first <root>   a window shown at once
//   shell_keys_ahead_helper quit-in-step <root>  as keys-first, and the process ended through
//                                                 the process-exit seam right after the paint,
//                                                 while the step runs
// The step asked to run after the keys and the first paint prints how many
// keys the process had derived, how often the window had been painted and
// how many nice levels below the program's main thread it runs.
#include "shell/KeysAhead.h"
#include "shell/Session.h"

#include "platform/db/Database.h"
#include "platform/db/KeyDerivation.h"
#include "platform/db/Recordset.h"
#include "platform/settings/Settings.h"
#include "platform/ui/AfterFirstPaint.h"
#include "platform/ui/Seams.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <thread>

#include <sys/resource.h>
#include <unistd.h>

namespace {

std::atomic<int> paints{0};
int mainNiceness = 0;

int niceness()
{
    errno = 0;
    return ::getpriority(PRIO_PROCESS, id_t(::gettid()));
}

class CountedWindow : public QWidget
{
protected:
    void paintEvent(QPaintEvent *) override { ++paints; }
};

void say(const char *line)
{
    std::puts(line);
    std::fflush(stdout);
}

// The keys of System.mdb and of every database it lists, asked for here:
// each waits for its derivation ahead, so that all are done on return.
void waitForTheKeys(const QString &root)
{
    const QString password = platform::settings::Settings::current().systemMdbPassword();
    platform::db::Database system = platform::db::Database::open(
        plenora::InstallFolders::fromRoot(root).g_SystemDir + QStringLiteral("/System.mdb"), password);
    for (auto rows = system.openRecordset(QStringLiteral("SELECT Password FROM T_SYSTEM")); !rows.eof();
         rows.moveNext()) {
        if (!rows.field(0).toString().isEmpty())
            platform::db::KeyDerivation::hexKey(rows.field(0).toString());
    }
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3)
        return 2;
    const QString mode = args[1];
    const QString root = args[2];
    const bool quitting = mode == QLatin1String("quit-in-step");
    mainNiceness = niceness();
    plenora::deriveDatabaseKeysAhead(
        root, {},
        [quitting] {
            std::printf("step derived %d painted %d below %d\n", platform::db::KeyDerivation::derivations(),
                        paints.load(), niceness() - mainNiceness);
            std::fflush(stdout);
            if (quitting) {
                // Long enough for the process's end to meet the step under way.
                std::this_thread::sleep_for(std::chrono::milliseconds(300));
                say("step ended");
                return;
            }
            QMetaObject::invokeMethod(
                qApp, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
        },
        plenora::ThenAfter::KeysAndFirstPaint);
    if (mode != QLatin1String("paint-first")) {
        waitForTheKeys(root);
        QElapsedTimer idle;
        idle.start();
        while (idle.elapsed() < 200)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    say("showing");
    CountedWindow window;
    window.resize(200, 100);
    window.show();
    if (quitting) {
        platform::ui::afterFirstPaint([] {
            // Once the step's run has begun (it was asked for first).
            QTimer::singleShot(50, [] {
                say("ending");
                platform::ui::seams().processExit().end(0);
            });
        });
    }
    QTimer::singleShot(30000, [] {
        say("no step ran");
        ::_exit(2);
    });
    return app.exec();
}
