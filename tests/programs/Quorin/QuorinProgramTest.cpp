#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QThread>

namespace {

QProcess *start(const QStringList &arguments)
{
    auto *p = new QProcess;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    p->setProcessEnvironment(env);
    p->start(QStringLiteral(PLENORA_BIN_DIR "/OTHER/Quorin"), arguments);
    return p;
}

// While one Quorin of the installation waits on its first box, a second
// start ends at once, silently and with exit code 0.
TEST(Quorin, endsASecondStartAtOnceWhileTheFirstRuns)
{
    std::unique_ptr<QProcess> first(start({QStringLiteral("x")}));
    ASSERT_TRUE(first->waitForStarted(10000));
    // The first start reads nothing before its box: give it the time to take the lock.
    EXPECT_FALSE(first->waitForFinished(3000)) << "the first start did not wait on its box";
    std::unique_ptr<QProcess> second(start({QStringLiteral("/kind"), QStringLiteral("WU1")}));
    ASSERT_TRUE(second->waitForFinished(10000));
    EXPECT_EQ(second->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second->exitCode(), 0);
    EXPECT_EQ(first->state(), QProcess::Running);
    first->kill();
    first->waitForFinished(10000);
}

} // namespace
