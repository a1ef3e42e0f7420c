// The floor of the start to the menu: a bare Qt process that shows one
// window, timed as the program's session times its menu (from the moment the
// benchmark started the process, read from PLENORA_BENCH_STARTED_MS, to the
// window shown, found by the same check after a pass of the event loop, and
// to its first paint done). It loads the Qt libraries the program loads for
// its window and nothing else, so what the program takes beyond it is the
// program's own start.
#include "bench/startup/FirstPaint.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <ctime>

#include <unistd.h>

namespace {

double nowMs()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

} // namespace

int main(int argc, char **argv)
{
    bool started = false;
    const double start = qEnvironmentVariable("PLENORA_BENCH_STARTED_MS").toDouble(&started);
    if (!started) {
        std::printf("failed no start time\n");
        return 2;
    }
    std::printf("floor_loaded %.3f\n", nowMs() - start);
    QApplication app(argc, argv);
    std::printf("floor_application %.3f\n", nowMs() - start);
    QWidget window;
    window.resize(800, 600);
    // The process ends when both lines are out, in whichever order they come.
    bool otherLineOut = false;
    const plenora::bench::FirstPaint painted([&](QWidget *w) { return w == &window; },
                                             [&] {
                                                 std::printf("floor_painted %.3f\n", nowMs() - start);
                                                 timespec cpu{};
                                                 clock_gettime(CLOCK_THREAD_CPUTIME_ID, &cpu);
                                                 std::printf("floor_painted_cpu %.3f\n",
                                                             double(cpu.tv_sec) * 1e3 + double(cpu.tv_nsec) / 1e6);
                                                 std::fflush(stdout);
                                                 if (otherLineOut)
                                                     ::_exit(0);
                                                 otherLineOut = true;
                                             });
    window.show();
    QTimer::singleShot(0, [&] {
        if (!window.isVisible()) {
            std::printf("failed no window\n");
            ::_exit(2);
        }
        std::printf("floor %.3f\n", nowMs() - start);
        std::fflush(stdout);
        if (otherLineOut)
            ::_exit(0);
        otherLineOut = true;
    });
    // A window that is never painted ends the process all the same.
    QTimer::singleShot(20000, [] {
        std::printf("failed no paint\n");
        ::_exit(2);
    });
    return app.exec();
}
