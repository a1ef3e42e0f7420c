/*
 * Tests starting a program, finding the process that shows a document, and ending the own process,
 * each with the real class and with its recording or scripted double. The real classes act on real
 * processes, mostly the helper program, whose changes arrive in their own time and are therefore
 * waited for. The doubles are put in place through ScopedSeam and reached through seams(), the way
 * program code reaches them. Helpers started in the mode "wait" are killed by the test that
 * started them.
 */
#include "platform/ui/ProcessLauncher.h"
#include "platform/ui/ProcessExit.h"
#include "platform/ui/Seams.h"
#include "platform/ui/WindowFinder.h"

#include "platform/ui/testing/RecordingProcessExit.h"
#include "platform/ui/testing/RecordingProcessLauncher.h"
#include "platform/ui/testing/ScriptedWindowFinder.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <sys/wait.h>

using namespace platform::ui;

namespace {

// Waits (briefly) until a condition holds.
template <class Condition>
bool eventually(Condition condition)
{
    // The condition is tried at least once and then every 10 ms; after 10 seconds the answer is
    // false, so a test fails instead of hanging.
    QDeadlineTimer deadline(10000);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(10);
    }
    return true;
}

} // namespace

TEST(ProcessLauncher, argumentsReachTheProgramAsTheyAreWithoutAShell)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    SystemProcessLauncher launcher;
    // A shell would make two files of this, or run the second command.
    const QString tricky = QStringLiteral("a b; touch pwned $(id)");
    // The third argument becomes the program's working folder, which is why the relative name
    // turns up in the temporary folder.
    const auto pid = launcher.start(QStringLiteral("/usr/bin/touch"), {tricky}, dir.path());
    ASSERT_TRUE(pid.has_value());
    ASSERT_TRUE(eventually([&] { return QFile::exists(dir.filePath(tricky)); }));
    // The whole listing is compared, so any additional file fails the test as well.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{tricky});
}

TEST(ProcessLauncher, startedProcessRunsUntilItIsKilledAndAMissingProgramFails)
{
    SystemProcessLauncher launcher;
    const auto pid = launcher.start(QStringLiteral(UI_SEAM_HELPER), {QStringLiteral("wait")});
    ASSERT_TRUE(pid.has_value());
    EXPECT_TRUE(launcher.isRunning(*pid));
    ::kill(static_cast<pid_t>(*pid), SIGKILL);
    // The signal is sent at once but the process disappears a little later, so the end is polled
    // for.
    EXPECT_TRUE(eventually([&] { return !launcher.isRunning(*pid); }));

    EXPECT_FALSE(launcher.start(QStringLiteral("/nonexistent/program"), {}).has_value());
    EXPECT_FALSE(launcher.start(QString(), {}).has_value());
    // To kill(), 0 means the caller's own process group, so a probe with it would succeed; as a
    // process it must count as not running.
    EXPECT_FALSE(launcher.isRunning(0));
}

// A program that cannot open its window (a spreadsheet program installed
// without its window system) ends at once with an error: that is no start,
// and the caller tells the user. Ending at once without an error (handing the
// document to a copy already running) is a start.
TEST(ProcessLauncher, aProgramEndingAtOnceWithAnErrorIsNoStart)
{
    struct Case
    {
        const char *name;
        QString program;
        QStringList arguments;
        bool started;
    };
    // The failing rows cover both kinds of bad end: an exit code other than 0, with and without
    // output, and a signal the shell sends to itself, which leaves no exit code at all. The others
    // are a clean end, by full path and by bare name, and a program that goes on running.
    const Case cases[] = {
        {"exit code 1", QStringLiteral("/bin/false"), {}, false},
        {"exit code 77 after a line of output",
         QStringLiteral("/bin/sh"),
         {QStringLiteral("-c"), QStringLiteral("echo Unspecified Application Error; exit 77")},
         false},
        {"ended by a signal",
         QStringLiteral("/bin/sh"),
         {QStringLiteral("-c"), QStringLiteral("kill -SEGV $$")},
         false},
        {"exit code 0", QStringLiteral("/bin/true"), {}, true},
        {"looked up on PATH", QStringLiteral("true"), {}, true},
        {"still running", QStringLiteral(UI_SEAM_HELPER), {QStringLiteral("wait")}, true},
    };
    SystemProcessLauncher launcher(1500);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const auto pid = launcher.start(c.program, c.arguments);
        EXPECT_EQ(pid.has_value(), c.started);
        // Of these rows only the waiting helper is still alive here. The check keeps the signal
        // away from a process id whose program has already ended.
        if (pid && launcher.isRunning(*pid))
            ::kill(static_cast<pid_t>(*pid), SIGKILL);
    }
}

// The start watches its program without keeping it as a child of this
// process: an ended program leaves nothing to reap here.
TEST(ProcessLauncher, aWatchedProgramIsNoChildOfTheStarter)
{
    SystemProcessLauncher launcher(200);
    const auto pid = launcher.start(QStringLiteral(UI_SEAM_HELPER), {QStringLiteral("wait")});
    ASSERT_TRUE(pid.has_value());
    EXPECT_TRUE(launcher.isRunning(*pid));
    ::kill(static_cast<pid_t>(*pid), SIGKILL);
    // The end is awaited first: if the program were a child of this process, it would now be
    // waiting to be reaped and waitpid() would find it.
    EXPECT_TRUE(eventually([&] { return !launcher.isRunning(*pid); }));
    // Cleared so that the value checked below can only come from waitpid().
    errno = 0;
    // WNOHANG keeps the call from blocking. A child would give its own id when ended or 0 when
    // still running; -1 with ECHILD says that no such child exists.
    EXPECT_EQ(::waitpid(static_cast<pid_t>(*pid), nullptr, WNOHANG), -1);
    EXPECT_EQ(errno, ECHILD);
}

TEST(ProcessLauncher, doubleRecordsStartsAndTracksWhatRuns)
{
    doubles::RecordingProcessLauncher launcher;
    // Declared after the double, the guard is destroyed before it. The same order is kept wherever
    // a seam is replaced.
    ScopedSeam<ProcessLauncher> guard(launcher);
    const auto pid = seams().processLauncher().start(QStringLiteral("soffice"), {QStringLiteral("/x/保障.xlsx")});
    ASSERT_TRUE(pid.has_value());
    EXPECT_TRUE(seams().processLauncher().isRunning(*pid));
    // The double counts a start as running until it is told otherwise, so the test decides when
    // the program ends.
    launcher.endProcess(*pid);
    EXPECT_FALSE(seams().processLauncher().isRunning(*pid));
    ASSERT_EQ(launcher.starts().size(), 1u);
    EXPECT_EQ(launcher.starts().front().arguments, QStringList{QStringLiteral("/x/保障.xlsx")});
}

TEST(WindowFinder, findsAProcessShowingTheDocumentByPathOrNameUntilItEnds)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString document = dir.filePath(QStringLiteral("保障内容入力画面 WLM12.xlsx"));
    QProcess viewer;
    viewer.start(QStringLiteral(UI_SEAM_HELPER), {QStringLiteral("wait"), document});
    // The helper's first output shows that it is up; only then is it certain to be there for the
    // finder to see.
    ASSERT_TRUE(viewer.waitForReadyRead(10000));

    ProcessWindowFinder finder;
    EXPECT_TRUE(finder.activateDocument(document));
    // The bare file name has to match too, although the helper was given the full path. Another
    // name in the same folder and an empty name must not match.
    EXPECT_TRUE(finder.activateDocument(QStringLiteral("保障内容入力画面 WLM12.xlsx")));
    EXPECT_FALSE(finder.activateDocument(dir.filePath(QStringLiteral("other.xlsx"))));
    EXPECT_FALSE(finder.activateDocument(QString()));

    viewer.kill();
    // Waiting also reaps the helper, so that no ended process is left behind to be found by the
    // last question.
    viewer.waitForFinished();
    EXPECT_FALSE(finder.activateDocument(document));
}

TEST(WindowFinder, doubleAnswersFromItsOpenDocuments)
{
    doubles::ScriptedWindowFinder finder;
    finder.setOpen(QStringLiteral("a.xlsx"));
    ScopedSeam<WindowFinder> guard(finder);
    EXPECT_TRUE(seams().windowFinder().activateDocument(QStringLiteral("a.xlsx")));
    EXPECT_FALSE(seams().windowFinder().activateDocument(QStringLiteral("b.xlsx")));
    EXPECT_EQ(finder.asked().size(), 2u);
}

TEST(ProcessExit, realExitEndsTheProcessWithTheCodeAndTheDoubleOnlyRecordsIt)
{
    // The real exit would end the test program itself, so it runs in the helper. The code 7
    // travels there as an argument; a helper that merely ran to its normal end with 0 would not
    // pass.
    QProcess helper;
    helper.start(QStringLiteral(UI_SEAM_HELPER), {QStringLiteral("end"), QStringLiteral("7")});
    ASSERT_TRUE(helper.waitForFinished(10000));
    EXPECT_EQ(helper.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(helper.exitCode(), 7);

    doubles::RecordingProcessExit recorder;
    ScopedSeam<ProcessExit> guard(recorder);
    // That the test goes on after this call is itself part of the check: the double notes the code
    // and returns.
    seams().processExit().end(0);
    EXPECT_EQ(recorder.codes(), std::vector<int>{0});
}
