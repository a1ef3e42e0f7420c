// Helper program of the seam tests.
//   ui_seam_helper hold <folder> <program> [child]   take the single-instance lock, print
//                                                     "held" (and the pid of a started child) and wait
//   ui_seam_helper wait <argument...>                wait until killed
//   ui_seam_helper end <code>                        end through the process-exit seam
//   ui_seam_helper ahead                             start loading the fonts' configuration and
//                                                     the image formats ahead, and end at once
//   ui_seam_helper first-paint                       ask for a step after the first paint, show a
//                                                     window a moment later, and print what happened in
//                                                     its order
#include "platform/ui/AfterFirstPaint.h"
#include "platform/ui/PaintAhead.h"
#include "platform/ui/Seams.h"

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace {

void say(const char *line)
{
    std::puts(line);
    std::fflush(stdout);
}

// A widget that counts its paints.
template <class Base>
class Counted : public Base
{
public:
    using Base::Base;
    int paints = 0;

protected:
    void paintEvent(QPaintEvent *event) override
    {
        ++paints;
        Base::paintEvent(event);
    }
};

// The steps asked for before and after the first paint of a window with a
// child: each says when it runs and how often the window and its child had
// been painted by then.
int firstPaint(int argc, char **argv)
{
    QApplication app(argc, argv);
    Counted<QWidget> window;
    window.resize(200, 100);
    auto *child = new Counted<QLabel>(QStringLiteral("child"), &window);
    const auto report = [&](const char *what) {
        std::printf("%s window %d child %d\n", what, window.paints, child->paints);
        std::fflush(stdout);
    };
    platform::ui::afterFirstPaint([&] {
        report("first step");
        platform::ui::afterFirstPaint([&] {
            report("later step");
            QCoreApplication::exit(0);
        });
        say("later step asked");
    });
    // Passes of the event loop with no window: nothing is painted, nothing runs.
    QElapsedTimer idle;
    idle.start();
    while (idle.elapsed() < 200)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    say("showing");
    window.show();
    QTimer::singleShot(20000, [] {
        say("no step ran");
        ::_exit(2);
    });
    return app.exec();
}

} // namespace

int main(int argc, char **argv)
{
    if (argc == 2 && std::strcmp(argv[1], "first-paint") == 0)
        return firstPaint(argc, argv);
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const QString mode = args.value(1);
    if (mode == QLatin1String("hold") && args.size() >= 4) {
        auto lock = platform::ui::seams().singleInstance().tryAcquire(args.at(2), args.at(3));
        if (!lock) {
            std::puts("refused");
            return 3;
        }
        if (args.value(4) == QLatin1String("child")) {
            const auto pid =
                platform::ui::seams().processLauncher().start(QStringLiteral("/bin/sleep"), {QStringLiteral("60")});
            std::printf("child %lld\n", static_cast<long long>(pid.value_or(0)));
        }
        std::puts("held");
        std::fflush(stdout);
        for (;;)
            ::pause();
    }
    if (mode == QLatin1String("wait")) {
        std::puts("waiting");
        std::fflush(stdout);
        for (;;)
            ::pause();
    }
    if (mode == QLatin1String("ahead")) {
        platform::ui::loadFontConfigurationAhead();
        platform::ui::loadImageFormatsAhead();
        return 0;
    }
    if (mode == QLatin1String("end")) {
        platform::ui::seams().processExit().end(args.value(2).toInt());
        return 99;
    }
    return 2;
}
