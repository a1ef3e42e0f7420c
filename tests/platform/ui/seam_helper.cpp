// Helper program of the seam tests.
//   ui_seam_helper hold <folder> <program> [child]   take the single-instance lock, print
//                                                     "held" (and the pid of a started child) and wait
//   ui_seam_helper wait <argument...>                wait until killed
//   ui_seam_helper end <code>                        end through the process-exit seam
//   ui_seam_helper ahead                             start loading the fonts' configuration and
//                                                     the image formats ahead, and end at once
#include "platform/ui/PaintAhead.h"
#include "platform/ui/Seams.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>
#include <unistd.h>

int main(int argc, char **argv)
{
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
