#include "platform/ui/PaintAhead.h"

#include <QBuffer>
#include <QByteArray>
#include <QCoreApplication>
#include <QImage>
#include <QImageReader>

#include <fontconfig/fontconfig.h>

#include <mutex>
#include <thread>

namespace platform::ui {

namespace {

// One loading thread; joined when waited for, at the latest when the holder
// goes at the process's end.
struct Ahead
{
    std::mutex mutex;
    std::thread run;
    bool started = false;

    template <class F>
    void start(F &&work)
    {
        std::lock_guard lock(mutex);
        if (started)
            return;
        started = true;
        run = std::thread(std::forward<F>(work));
    }

    void wait()
    {
        std::lock_guard lock(mutex);
        if (run.joinable())
            run.join();
    }

    ~Ahead() { wait(); }
};

Ahead &fontConfiguration()
{
    static Ahead instance;
    return instance;
}

Ahead &imageFormats()
{
    static Ahead instance;
    return instance;
}

void waitForImageFormats() { imageFormats().wait(); }

} // namespace

void loadFontConfigurationAhead()
{
    fontConfiguration().start([] { FcInit(); });
}

void waitForFontConfiguration() { fontConfiguration().wait(); }

void loadImageFormatsAhead()
{
    if (!QCoreApplication::instance())
        return;
    imageFormats().start([] {
        QImage dot(1, 1, QImage::Format_ARGB32);
        dot.fill(0);
        QByteArray bytes;
        {
            QBuffer out(&bytes);
            out.open(QIODevice::WriteOnly);
            dot.save(&out, "PNG");
        }
        QBuffer in(&bytes);
        in.open(QIODevice::ReadOnly);
        QImageReader reader(&in);
        (void)reader.read();
    });
    // The plugins belong to the application: its end waits for their loading.
    qAddPostRoutine(waitForImageFormats);
}

} // namespace platform::ui
