// The keys of an installation derived ahead, and the step after them that
// waits for the program's first paint too (shell/KeysAhead.h). The first
// paint and the keys derived are a process's own, so each case is a process
// of its own (shell_keys_ahead_helper) with no keys kept from an earlier one.
#include "shell/KeysAhead.h"

#include "TestInstallation.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>

#include <sys/resource.h>

namespace {

// An installation of three keyed databases: System.mdb and two it lists.
class KeysAheadStep : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        TestInstallation installation(dir.filePath(QStringLiteral("install")));
        const QString data = installation.folders().g_MdbDir;
        installation.addDatabaseRow(QStringLiteral("UserData"), data + QStringLiteral("/UserData.mdb"),
                                    QStringLiteral("first password"));
        installation.addDatabaseRow(QStringLiteral("WorkTable"), data + QStringLiteral("/WorkTable.mdb"),
                                    QStringLiteral("second password"));
        root = installation.root();
    }

    // The helper's lines in `mode`; its exit code in `code`.
    QStringList run(const char *mode, int &code)
    {
        QProcess helper;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // No key kept from another run: every key is derived in the process.
        env.insert(QStringLiteral("XDG_CACHE_HOME"), dir.filePath(QStringLiteral("cache-") + QLatin1String(mode)));
        helper.setProcessEnvironment(env);
        helper.start(QStringLiteral(SHELL_KEYS_AHEAD_HELPER), {QString::fromLatin1(mode), root});
        EXPECT_TRUE(helper.waitForStarted(10000));
        const bool ended = helper.waitForFinished(60000);
        if (!ended) {
            helper.kill();
            helper.waitForFinished(5000);
        }
        EXPECT_TRUE(ended) << mode << ": the process did not end";
        code = helper.exitStatus() == QProcess::NormalExit ? helper.exitCode() : -1;
        return QString::fromUtf8(helper.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    }

    QTemporaryDir dir;
    QString root;
};

const QRegularExpression StepLine(QStringLiteral("^step derived (\\d+) painted (\\d+) below (\\d+)$"));

// Whichever comes last, the keys or the first paint, starts the step: with
// the keys done long before any window, the step waits for the paint and
// then runs at the program's priority (a busy machine would leave a step
// below it too little to end before the user's first save); with the window
// painted at once, it waits for all three keys and runs on their thread,
// below the program as they are.
TEST_F(KeysAheadStep, runsOnceTheKeysAreDerivedAndTheFirstWindowIsPainted)
{
    // The helper starts at this process's nice level; ten below it, at most 19.
    errno = 0;
    const int own = ::getpriority(PRIO_PROCESS, 0);
    const struct
    {
        const char *mode;
        int below;
    } cases[] = {{"keys-first", 0}, {"paint-first", std::min(10, 19 - own)}};
    for (const auto &[mode, below] : cases) {
        SCOPED_TRACE(mode);
        int code = -1;
        const QStringList lines = run(mode, code);
        EXPECT_EQ(code, 0);
        ASSERT_EQ(lines.size(), 2) << lines.join(u'|').toStdString();
        EXPECT_EQ(lines[0].toStdString(), "showing") << "the step ran before the first paint";
        const auto step = StepLine.match(lines[1]);
        ASSERT_TRUE(step.hasMatch()) << lines[1].toStdString();
        EXPECT_EQ(step.captured(1).toInt(), 3) << "every key before the step";
        EXPECT_GT(step.captured(2).toInt(), 0) << "the window painted before the step";
        EXPECT_EQ(step.captured(3).toInt(), below) << "nice levels below the program";
    }
}

// A process that ends while the step runs (its own run, begun after the
// paint) ends: the step is waited for, and nothing hangs or crashes.
TEST_F(KeysAheadStep, aProcessEndingWhileTheStepRunsEnds)
{
    int code = -1;
    const QStringList lines = run("quit-in-step", code);
    EXPECT_EQ(code, 0) << lines.join(u'|').toStdString();
    ASSERT_EQ(lines.size(), 4) << lines.join(u'|').toStdString();
    EXPECT_EQ(lines[0].toStdString(), "showing");
    EXPECT_TRUE(StepLine.match(lines[1]).hasMatch()) << lines[1].toStdString();
    EXPECT_EQ(lines[2].toStdString(), "ending");
    EXPECT_EQ(lines[3].toStdString(), "step ended");
}

} // namespace
