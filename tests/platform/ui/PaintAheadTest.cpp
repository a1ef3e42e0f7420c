// What a program's first window loads ahead (platform/ui/PaintAhead.h): a
// process that ends while the loading is still under way (a second instance
// ends right after its application object) ends all the same; the fonts'
// thread keeps off the main thread's processor while it loads.
#include <QProcess>
#include <QSet>
#include <QStringList>

#include <gtest/gtest.h>

#include <vector>

#include <sched.h>

namespace {

// What the helper printed in its mode "aside", run on the processors given.
struct Aside
{
    bool ended = false;
    int exitCode = -1;
    // The main thread's processor before and after the loading was asked
    // for (the system may move it in between).
    int mainCpuBefore = -1;
    int mainCpu = -1;
    QStringList helpers; // each other thread's processors, "0-2,4"
    bool lookedWhileLoading = false;
};

Aside runAside(const std::vector<int> &processors)
{
    cpu_set_t set;
    CPU_ZERO(&set);
    for (const int cpu : processors)
        CPU_SET(cpu, &set);
    QProcess helper;
    helper.setChildProcessModifier([set] { sched_setaffinity(0, sizeof set, &set); });
    helper.start(QStringLiteral(UI_SEAM_HELPER), {QStringLiteral("aside")});
    Aside run;
    run.ended = helper.waitForFinished(20000);
    if (!run.ended) {
        helper.kill();
        helper.waitForFinished(5000);
        return run;
    }
    run.exitCode = helper.exitCode();
    for (const QByteArray &line : helper.readAllStandardOutput().split('\n')) {
        if (line.startsWith("main ")) {
            const QList<QByteArray> cpus = line.mid(5).split(' ');
            run.mainCpuBefore = cpus.value(0).toInt();
            run.mainCpu = cpus.value(1).toInt();
        } else if (line.startsWith("helper ")) {
            run.helpers << QString::fromLatin1(line.mid(7));
        } else if (line == "loading 1") {
            run.lookedWhileLoading = true;
        }
    }
    return run;
}

// The processors of a list as /proc prints them ("0-2,4").
QSet<int> processorsOf(const QString &list)
{
    QSet<int> cpus;
    for (const QString &part : list.split(u',', Qt::SkipEmptyParts)) {
        const QStringList ends = part.split(u'-');
        for (int cpu = ends.first().toInt(); cpu <= ends.last().toInt(); ++cpu)
            cpus.insert(cpu);
    }
    return cpus;
}

TEST(PaintAhead, TheFontsThreadKeepsOffTheMainThreadsProcessorWhileItLoads)
{
    cpu_set_t own;
    ASSERT_EQ(sched_getaffinity(0, sizeof own, &own), 0);
    std::vector<int> mine;
    for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu) {
        if (CPU_ISSET(cpu, &own))
            mine.push_back(cpu);
    }
    if (mine.size() < 2)
        GTEST_SKIP() << "the test may use one processor only";
    struct Case
    {
        const char *name;
        std::vector<int> processors;
    };
    const Case cases[] = {
        {"one processor: the thread shares it", {mine[0]}},
        {"two processors: the thread takes the other", {mine[0], mine[1]}},
        {"every processor of the test: the thread takes all but the main thread's", mine},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QSet<int> given(c.processors.begin(), c.processors.end());
        // A helper whose loading was done before it looked (on a busy
        // machine the main thread may wait that long) shows nothing of it:
        // it runs again.
        Aside run;
        for (int attempt = 0; attempt < 20 && (!run.lookedWhileLoading || !run.ended); ++attempt)
            run = runAside(c.processors);
        ASSERT_TRUE(run.ended) << "the helper hung";
        ASSERT_TRUE(run.lookedWhileLoading) << "never seen while the loading went on";
        EXPECT_EQ(run.exitCode, 0);
        ASSERT_EQ(run.helpers.size(), 1) << "the fonts' thread, loading, and no other";
        ASSERT_TRUE(given.contains(run.mainCpu));
        const QSet<int> helper = processorsOf(run.helpers.first());
        if (given.size() == 1) {
            EXPECT_EQ(helper, given) << qPrintable(run.helpers.first());
        } else if (run.mainCpuBefore == run.mainCpu) {
            QSet<int> expected = given;
            expected.remove(run.mainCpu);
            EXPECT_EQ(helper, expected) << qPrintable(run.helpers.first());
        } else {
            // Moved while the thread was started: kept off the one processor
            // the main thread was on at that moment.
            EXPECT_EQ(helper.size(), given.size() - 1) << qPrintable(run.helpers.first());
            EXPECT_TRUE(given.contains(helper));
        }
    }
}

TEST(PaintAhead, AProcessThatEndsWhileItsFontsAndPicturesLoadEnds)
{
    // The configuration takes milliseconds to load; the helper ends within
    // microseconds of starting it, so each run meets the loading under way.
    for (int run = 0; run < 3; ++run) {
        QProcess helper;
        helper.start(QStringLiteral(UI_SEAM_HELPER), {QStringLiteral("ahead")});
        ASSERT_TRUE(helper.waitForStarted(10000));
        const bool ended = helper.waitForFinished(20000);
        if (!ended) {
            helper.kill();
            helper.waitForFinished(5000);
        }
        ASSERT_TRUE(ended) << "the process hung at its end (run " << run << ")";
        EXPECT_EQ(helper.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(helper.exitCode(), 0);
    }
}

} // namespace
