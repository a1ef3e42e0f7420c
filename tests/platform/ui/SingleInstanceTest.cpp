/*
 * Tests the lock that lets a program run once for each installation folder. tryAcquire() returns
 * an object that holds the lock for as long as it lives, or null when somebody else has it.
 * Holders in other processes are played by the helper program, which prints "held" once it has the
 * lock; tests wait for that line before trying themselves. The last case checks the scripted
 * double against the same rules.
 */
#include "platform/ui/SingleInstance.h"

#include "platform/ui/ProcessLauncher.h"
#include "platform/ui/testing/ScriptedSingleInstance.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/stat.h>
#include <unistd.h>

using namespace platform::ui;

namespace {

// The helper and the tests must use the same name, because a different program name is a different
// lock and would never be refused.
const QString program = QStringLiteral("Plenora2012");

// Starts the helper holding the lock of `folder`; returns once it holds it.
// The helper's first line is "held", or "child <pid>" first when asked to
// start a child.
void startHolder(QProcess &holder, const QString &folder, bool withChild, qint64 *childPid = nullptr)
{
    QStringList args{QStringLiteral("hold"), folder, program};
    if (withChild)
        args << QStringLiteral("child");
    holder.start(QStringLiteral(UI_SEAM_HELPER), args);
    QByteArray out;
    QDeadlineTimer deadline(10000);
    // Output may arrive in pieces, so it is collected until the whole line is there, for at most
    // 10 seconds.
    while (!out.contains("held\n") && !deadline.hasExpired()) {
        holder.waitForReadyRead(100);
        out += holder.readAllStandardOutput();
    }
    // A failed ASSERT leaves only this function, not the test that called it. The child's id then
    // keeps the caller's value.
    ASSERT_TRUE(out.contains("held\n")) << out.constData();
    if (childPid) {
        const qsizetype at = out.indexOf("child ");
        // From "child 4711\nheld\n" the search gives 0 and the line ends at 10, so the number
        // starts at 6 and is 10 - 0 - 6 = 4 characters long.
        ASSERT_GE(at, 0);
        *childPid = out.mid(at + 6, out.indexOf('\n', at) - at - 6).toLongLong();
    }
}

// SIGKILL gives the holder no chance to release anything, so whatever frees the lock afterwards is
// the system or the next start. The wait makes sure the process is gone before the lock is tried.
void killHard(QProcess &holder)
{
    ::kill(static_cast<pid_t>(holder.processId()), SIGKILL);
    holder.waitForFinished(10000);
}

} // namespace

TEST(SingleInstance, secondHolderInThisProcessIsRefusedUntilTheFirstReleases)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    LockFileSingleInstance instance;
    // The result has to be kept: a lock that is not stored is released at the end of its
    // statement, as in the checks below that only compare with null.
    auto first = instance.tryAcquire(dir.path(), program);
    ASSERT_NE(first, nullptr);
    // The refusal must also work inside one process, where a POSIX record lock would not conflict
    // with itself.
    EXPECT_EQ(instance.tryAcquire(dir.path(), program), nullptr);
    // The same folder written differently is the same installation.
    EXPECT_EQ(instance.tryAcquire(dir.path() + QStringLiteral("/./"), program), nullptr);
    // Another program, or another installation, has its own lock.
    EXPECT_NE(instance.tryAcquire(dir.path(), QStringLiteral("Quorin")), nullptr);
    QTemporaryDir other;
    EXPECT_NE(instance.tryAcquire(other.path(), program), nullptr);
    first.reset();
    EXPECT_NE(instance.tryAcquire(dir.path(), program), nullptr);
}

TEST(SingleInstance, lockHeldByAnotherProcessIsRefusedAndFreeAgainAfterThatProcessIsKilled)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QProcess holder;
    startHolder(holder, dir.path(), false);
    LockFileSingleInstance instance;
    // Shows that the helper really holds the lock; without it the success after the kill would
    // prove nothing.
    EXPECT_EQ(instance.tryAcquire(dir.path(), program), nullptr);
    killHard(holder);
    EXPECT_NE(instance.tryAcquire(dir.path(), program), nullptr);
}

TEST(SingleInstance, programStartedByTheHolderDoesNotKeepTheLockAfterTheHolderDies)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QProcess holder;
    qint64 child = 0;
    startHolder(holder, dir.path(), true, &child);
    // Also stops the test if the helper did not come up, since the id is then still 0.
    ASSERT_GT(child, 0);
    killHard(holder);
    SystemProcessLauncher processes;
    // A child can inherit open files and, with them, a lock. The check below means something only
    // while the child outlives its parent.
    EXPECT_TRUE(processes.isRunning(child));
    LockFileSingleInstance instance;
    EXPECT_NE(instance.tryAcquire(dir.path(), program), nullptr);
    ::kill(static_cast<pid_t>(child), SIGKILL);
}

// Another account may create whatever it can: its own lock of the same
// installation, a folder anyone may write offered as the runtime folder.
// None of it stops this user's start, and the second start is still refused.
TEST(SingleInstance, anotherAccountHoldingWhatItCanCreateDoesNotStopAStart)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "runs a second account through setpriv, which needs root";
    // mkdtemp() writes the final name over the X's, so this has to be a writable array. The folder
    // is created for its owner only and must be opened up before the second account can enter it.
    char base[] = "/tmp/plenora-instance-XXXXXX";
    ASSERT_NE(::mkdtemp(base), nullptr);
    const QString dir = QString::fromLocal8Bit(base);
    ::chmod(base, 0755);
    const QString installation = dir + QStringLiteral("/Plenora");
    const QString shared = dir + QStringLiteral("/shared");
    const QString home = dir + QStringLiteral("/home");
    const QString helper = dir + QStringLiteral("/ui_seam_helper");
    for (const QString &folder : {installation, shared, home})
        ASSERT_TRUE(QDir().mkpath(folder));
    ::chmod(QFile::encodeName(shared).constData(), 0777);
    ::chmod(QFile::encodeName(home).constData(), 0700);
    // The build folder may be closed to the other account, so the helper is copied to a place that
    // account can reach.
    ASSERT_TRUE(QFile::copy(QStringLiteral(UI_SEAM_HELPER), helper));
    ::chmod(QFile::encodeName(helper).constData(), 0755);

    QProcess stranger;
    // Starts out empty, so the other process gets these two variables and nothing of the test's
    // own environment.
    QProcessEnvironment env;
    env.insert(QStringLiteral("HOME"), shared);
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), shared);
    stranger.setProcessEnvironment(env);
    // setpriv changes user and group and then runs the helper, which asks for the same
    // installation and program as the test does later.
    stranger.start(QStringLiteral("setpriv"),
                   {QStringLiteral("--reuid=nobody"), QStringLiteral("--regid=nogroup"),
                    QStringLiteral("--clear-groups"), helper, QStringLiteral("hold"), installation, program});
    QByteArray out;
    QDeadlineTimer deadline(10000);
    while (!out.contains("held\n") && !deadline.hasExpired()) {
        stranger.waitForReadyRead(100);
        out += stranger.readAllStandardOutput();
    }
    // The error output is added because a failing setpriv would explain itself there.
    ASSERT_TRUE(out.contains("held\n")) << out.constData() << stranger.readAllStandardError().constData();

    // The environment belongs to the whole process, so the old values are kept and put back for
    // the tests that follow.
    const QByteArray oldHome = qgetenv("HOME");
    const QByteArray oldRuntime = qgetenv("XDG_RUNTIME_DIR");
    qputenv("HOME", QFile::encodeName(home));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(shared));
    // Taken while the other account already holds its lock, so its files are part of the list and
    // only additions by this process would show.
    const QStringList before =
        QDir(shared).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    {
        // The block ends the lock before the folders are compared and removed.
        LockFileSingleInstance instance;
        auto lock = instance.tryAcquire(installation, program);
        EXPECT_NE(lock, nullptr);
        EXPECT_EQ(instance.tryAcquire(installation, program), nullptr);
    }
    // The folder that others may write was never used.
    EXPECT_EQ(QDir(shared).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name), before);
    // Shows where this process went instead: its own home folder, which others cannot enter.
    EXPECT_FALSE(QDir(home + QStringLiteral("/.cache/plenora")).isEmpty());
    qputenv("HOME", oldHome);
    // A null value means the variable was not set at all; setting it to an empty text would not be
    // the same.
    if (oldRuntime.isNull())
        qunsetenv("XDG_RUNTIME_DIR");
    else
        qputenv("XDG_RUNTIME_DIR", oldRuntime);
    // The other process has to end before its folders are removed.
    killHard(stranger);
    QDir(dir).removeRecursively();
}

TEST(SingleInstance, doubleRefusesWhatRunsElsewhereAndFreesADroppedLock)
{
    doubles::ScriptedSingleInstance instance;
    // Plays a program running in another process without starting one.
    instance.setHeldElsewhere(QStringLiteral("/opt/a"), program);
    EXPECT_EQ(instance.tryAcquire(QStringLiteral("/opt/a"), program), nullptr);
    auto lock = instance.tryAcquire(QStringLiteral("/opt/b"), program);
    ASSERT_NE(lock, nullptr);
    EXPECT_EQ(instance.tryAcquire(QStringLiteral("/opt/b"), program), nullptr);
    lock.reset();
    // Dropping the returned object is enough to free the lock in the double too.
    EXPECT_FALSE(instance.isHeld(QStringLiteral("/opt/b"), program));
}
