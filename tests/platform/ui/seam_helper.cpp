// Helper program of the seam tests.
//   ui_seam_helper hold <folder> <program> [child]   take the single-instance lock, print
//                                                     "held" (and the pid of a started child) and wait
//   ui_seam_helper wait <argument...>                wait until killed
//   ui_seam_helper end <code>                        end through the process-exit seam
//   ui_seam_helper ahead                             start loading the fonts' configuration and
//                                                     the image formats ahead, and end at once
//   ui_seam_helper aside                             start loading the fonts' configuration ahead,
//                                                     print the processor of the main thread
//                                                     before and after the call ("main 3 3") and
//                                                     those the other threads may
//                                                     use ("helper 0-2,4"), whether the loading
//                                                     still went on then ("loading 1"), wait for it
//   ui_seam_helper first-paint                       ask for a step after the first paint, show a
//                                                     window a moment later, and print what happened in
//                                                     its order
//   ui_seam_helper picture-first-paint               show a form from a picture, then load it, and
//                                                     print when the step after the first paint ran
//   ui_seam_helper glyphs <png> cold|ahead           show a window of Japanese labels, a list and a
//                                                     box, with its glyphs drawn ahead first or not,
//                                                     and write what the window painted
#include "platform/ui/AfterFirstPaint.h"
#include "platform/ui/Form.h"
#include "platform/ui/GlyphsAhead.h"
#include "platform/ui/LegacyFonts.h"
#include "platform/ui/PaintAhead.h"
#include "platform/ui/Seams.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QScreen>
#include <QWindow>
#include <QSet>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QElapsedTimer>
#include <QLabel>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstring>
#include <sched.h>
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

// A window of labels in two fonts, a list and a box, painted once its glyphs
// were drawn ahead (`ahead`) or with none drawn before (`cold`): what its
// first paint put on the screen is written to `png`, and the number of
// characters drawn ahead is printed.
int glyphs(int argc, char **argv, const QString &png, bool ahead)
{
    QApplication app(argc, argv);
    platform::ui::installFontSubstitutions();
    const QFont form = platform::ui::formFont(9.75);
    const QFont bold = platform::ui::formFont(11.25, true);
    const QStringList formTexts = {QStringLiteral("保障内容入力画面 Ver3.00.00"), QStringLiteral("主契約・特約（円）"),
                                   QStringLiteral("月払（口座振替）"), QStringLiteral("令和8年7月1日")};
    const QString boldText = QStringLiteral("合計保険料 12,345");
    if (ahead) {
        QSet<char32_t> formCharacters;
        for (const QString &text : formTexts)
            for (const char32_t c : text.toUcs4())
                if (c != u' ')
                    formCharacters.insert(c);
        QSet<char32_t> boldCharacters;
        for (const char32_t c : boldText.toUcs4())
            if (c != u' ')
                boldCharacters.insert(c);
        const int expected = int(formCharacters.size() + boldCharacters.size());
        platform::ui::drawGlyphsAhead({{form, {formTexts.begin(), formTexts.end()}}, {bold, {boldText}}});
        QElapsedTimer waiting;
        waiting.start();
        while (platform::ui::glyphsDrawnAhead() < expected && waiting.elapsed() < 20000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    std::printf("drawn ahead %d\n", platform::ui::glyphsDrawnAhead());
    std::fflush(stdout);

    QWidget window;
    window.setFont(form);
    window.resize(360, 160);
    int top = 4;
    for (const QString &text : formTexts) {
        auto *label = new QLabel(text, &window);
        label->setGeometry(4, top, 240, 20);
        top += 22;
    }
    auto *total = new QLabel(boldText, &window);
    total->setFont(bold);
    total->setGeometry(4, top, 240, 22);
    auto *list = new QComboBox(&window);
    list->addItems({formTexts[2], formTexts[1]});
    list->setGeometry(250, 4, 104, 22);
    auto *box = new QLineEdit(formTexts[3], &window);
    box->setGeometry(250, 30, 104, 22);
    window.show();
    QElapsedTimer waiting;
    waiting.start();
    while (!window.windowHandle()->isExposed() && waiting.elapsed() < 20000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    QCoreApplication::processEvents();
    const QPixmap painted = window.screen()->grabWindow(window.winId());
    return painted.save(png, "PNG") ? 0 : 4;
}

} // namespace

// A form of one label.
class OneLabel : public platform::ui::Form
{
protected:
    void createControls() override
    {
        resize(200, 100);
        new QLabel(QStringLiteral("取扱営業店"), this);
    }
};

// The step asked for before any paint runs after the form's real paint, not
// after its picture's.
int pictureFirstPaint(int argc, char **argv)
{
    QApplication app(argc, argv);
    OneLabel form;
    platform::ui::afterFirstPaint([&] {
        say(form.isLoaded() ? "after the first paint: loaded" : "after the first paint: not loaded");
        QTimer::singleShot(100, [] { QCoreApplication::exit(0); });
    });
    QImage picture(200, 100, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    form.showBeforeLoad(picture, QStringLiteral("picture"));
    QTimer::singleShot(300, [&] {
        if (form.isLoaded())
            say("loaded before asked");
        say("picture painted");
        form.showModeless();
    });
    QTimer::singleShot(20000, [] { QCoreApplication::exit(2); });
    return app.exec();
}

int main(int argc, char **argv)
{
    if (argc == 2 && std::strcmp(argv[1], "picture-first-paint") == 0)
        return pictureFirstPaint(argc, argv);
    if (argc == 2 && std::strcmp(argv[1], "first-paint") == 0)
        return firstPaint(argc, argv);
    if (argc == 4 && std::strcmp(argv[1], "glyphs") == 0)
        return glyphs(argc, argv, QString::fromLocal8Bit(argv[2]), std::strcmp(argv[3], "ahead") == 0);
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
    if (mode == QLatin1String("aside")) {
        const int before = sched_getcpu();
        platform::ui::loadFontConfigurationAhead();
        std::printf("main %d %d\n", before, sched_getcpu());
        const QString self = QString::number(::gettid());
        for (const QString &task :
             QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            if (task == self)
                continue;
            QFile status(QStringLiteral("/proc/self/task/") + task + QStringLiteral("/status"));
            if (!status.open(QIODevice::ReadOnly))
                continue;
            for (const QByteArray &line : status.readAll().split('\n')) {
                if (line.startsWith("Cpus_allowed_list:"))
                    std::printf("helper %s\n", line.mid(18).trimmed().constData());
            }
        }
        // Looked while the loading went on: the thread had not yet taken
        // every processor back.
        std::printf("loading %d\n", platform::ui::fontConfigurationLoaded() ? 0 : 1);
        std::fflush(stdout);
        platform::ui::waitForFontConfiguration();
        return 0;
    }
    if (mode == QLatin1String("end")) {
        platform::ui::seams().processExit().end(args.value(2).toInt());
        return 99;
    }
    return 2;
}
