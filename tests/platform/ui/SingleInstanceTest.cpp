#include "platform/ui/SingleInstance.h"

#include "platform/ui/ProcessLauncher.h"
#include "platform/ui/testing/ScriptedSingleInstance.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>

using namespace platform::ui;

namespace {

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
    while (!out.contains("held\n") && !deadline.hasExpired()) {
        holder.waitForReadyRead(100);
        out += holder.readAllStandardOutput();
    }
    ASSERT_TRUE(out.contains("held\n")) << out.constData();
    if (childPid) {
        const qsizetype at = out.indexOf("child ");
        ASSERT_GE(at, 0);
        *childPid = out.mid(at + 6, out.indexOf('\n', at) - at - 6).toLongLong();
    }
}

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
    SocketSingleInstance instance;
    auto first = instance.tryAcquire(dir.path(), program);
    ASSERT_NE(first, nullptr);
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
    SocketSingleInstance instance;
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
    ASSERT_GT(child, 0);
    killHard(holder);
    SystemProcessLauncher processes;
    EXPECT_TRUE(processes.isRunning(child));
    SocketSingleInstance instance;
    EXPECT_NE(instance.tryAcquire(dir.path(), program), nullptr);
    ::kill(static_cast<pid_t>(child), SIGKILL);
}

TEST(SingleInstance, doubleRefusesWhatRunsElsewhereAndFreesADroppedLock)
{
    doubles::ScriptedSingleInstance instance;
    instance.setHeldElsewhere(QStringLiteral("/opt/a"), program);
    EXPECT_EQ(instance.tryAcquire(QStringLiteral("/opt/a"), program), nullptr);
    auto lock = instance.tryAcquire(QStringLiteral("/opt/b"), program);
    ASSERT_NE(lock, nullptr);
    EXPECT_EQ(instance.tryAcquire(QStringLiteral("/opt/b"), program), nullptr);
    lock.reset();
    EXPECT_FALSE(instance.isHeld(QStringLiteral("/opt/b"), program));
}
