#include "platform/ui/PaintAhead.h"

#include <QBuffer>
#include <QByteArray>
#include <QCoreApplication>
#include <QImage>
#include <QImageReader>

#include <fontconfig/fontconfig.h>

#include <condition_variable>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

#include <pthread.h>
#include <sched.h>

namespace platform::ui {

namespace {

// Reads a picture made in memory back with no format named: the reader asks
// every image-format plugin whether it reads it, and so loads them all.
void loadImageFormats()
{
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
}

// The loading threads. The image formats are loaded by the thread of the
// fonts' configuration once that is done, when they are asked for before it
// is (one helper at a time, so that the start's own work keeps a processor),
// else by a thread of their own.
struct Ahead
{
    std::mutex mutex;
    std::condition_variable fontsLoaded;
    std::vector<std::thread> runs;
    bool fontsStarted = false;
    bool fontsDone = false;
    // While the fonts' thread keeps off the main thread's processor: the
    // thread, and the processors it takes back when it is done or waited for.
    bool fontsAside = false;
    pthread_t fontsThread{};
    cpu_set_t fontsAllowed{};
    bool imagesWanted = false;
    bool imagesStarted = false;
    bool imagesDone = false;
    std::condition_variable imagesLoaded;

    void loadImagesHere()
    {
        loadImageFormats();
        std::lock_guard lock(mutex);
        imagesDone = true;
        imagesLoaded.notify_all();
    }

    // Joined without the lock, which a thread still loading takes when it ends
    // (a process that ends right after its start, as a second instance does).
    ~Ahead()
    {
        std::vector<std::thread> ending;
        {
            std::lock_guard lock(mutex);
            ending.swap(runs);
        }
        for (std::thread &run : ending) {
            if (run.joinable())
                run.join();
        }
    }
};

Ahead &ahead()
{
    static Ahead instance;
    return instance;
}

// At the application's end: a loading under way is waited for, and one not
// yet begun (the fonts' thread still at the configuration) never begins.
void waitForImageFormats()
{
    Ahead &a = ahead();
    std::unique_lock lock(a.mutex);
    if (!a.imagesStarted) {
        a.imagesStarted = true;
        a.imagesDone = true;
        return;
    }
    a.imagesLoaded.wait(lock, [&] { return a.imagesDone; });
}

// The fonts' thread on every processor the process may use again (under the
// mutex).
void takeBackProcessors(Ahead &a)
{
    if (!a.fontsAside)
        return;
    a.fontsAside = false;
    pthread_setaffinity_np(a.fontsThread, sizeof a.fontsAllowed, &a.fontsAllowed);
}

// Keeps the fonts' thread off the processor the main thread runs on, where a
// new thread is often placed: beside it the application object took twice its
// time while the other processor stood idle. Nothing moves where the process
// may use only one processor (under the mutex).
void keepFontsAside(Ahead &a)
{
    const int here = sched_getcpu();
    if (here < 0 || sched_getaffinity(0, sizeof a.fontsAllowed, &a.fontsAllowed) != 0
        || !CPU_ISSET(here, &a.fontsAllowed) || CPU_COUNT(&a.fontsAllowed) < 2)
        return;
    cpu_set_t others = a.fontsAllowed;
    CPU_CLR(here, &others);
    a.fontsThread = a.runs.back().native_handle();
    a.fontsAside = pthread_setaffinity_np(a.fontsThread, sizeof others, &others) == 0;
}

} // namespace

void loadFontConfigurationAhead()
{
    Ahead &a = ahead();
    std::lock_guard lock(a.mutex);
    if (a.fontsStarted)
        return;
    a.fontsStarted = true;
    // A thread that cannot be started leaves the loading to Qt, as before.
    try {
        a.runs.emplace_back([&a] {
            FcInit();
            std::unique_lock done(a.mutex);
            takeBackProcessors(a);
            a.fontsDone = true;
            a.fontsLoaded.notify_all();
            if (!a.imagesWanted || a.imagesStarted)
                return;
            a.imagesStarted = true;
            done.unlock();
            a.loadImagesHere();
        });
        keepFontsAside(a);
    } catch (const std::system_error &) {
        a.fontsDone = true;
    }
}

bool fontConfigurationLoaded()
{
    Ahead &a = ahead();
    std::lock_guard lock(a.mutex);
    return !a.fontsStarted || a.fontsDone;
}

void waitForFontConfiguration()
{
    Ahead &a = ahead();
    std::unique_lock lock(a.mutex);
    // The main thread leaves its processor while it waits.
    takeBackProcessors(a);
    a.fontsLoaded.wait(lock, [&] { return !a.fontsStarted || a.fontsDone; });
}

void loadImageFormatsAhead()
{
    if (!QCoreApplication::instance())
        return;
    Ahead &a = ahead();
    {
        std::lock_guard lock(a.mutex);
        if (a.imagesWanted)
            return;
        a.imagesWanted = true;
        // The plugins belong to the application: its end waits for their loading.
        qAddPostRoutine(waitForImageFormats);
        if (a.fontsStarted && !a.fontsDone)
            return; // the fonts' thread goes on with them
        a.imagesStarted = true;
        try {
            a.runs.emplace_back([&a] { a.loadImagesHere(); });
        } catch (const std::system_error &) {
            a.imagesDone = true;
        }
    }
}

} // namespace platform::ui
