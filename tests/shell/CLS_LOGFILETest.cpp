/*
 * Drives CLS_LOGFILE against real files in a temporary folder and compares the bytes on disk. The
 * fixture replaces the clock with a fixed time, so stamped lines can be compared exactly.
 * LogFileNo tells the state throughout: 0 means closed, a positive number means open, and only an
 * open log takes lines.
 */
#include "shell/CLS_LOGFILE.h"

#include "platform/ui/Seams.h"
#include "platform/ui/testing/FixedClock.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

using platform::ui::Clock;
using platform::ui::ScopedSeam;
using platform::ui::doubles::FixedClock;
using plenora::CLS_LOGFILE;

namespace {

// Compared as raw UTF-8 with CRLF, so a byte order mark or another line end would fail the tests.
const QByteArray HeaderLine = QStringLiteral("■□■□■□ Plenora2012 実行ログ出力■□■□■\r\n").toUtf8();

class LogFile : public testing::Test
{
protected:
    // Reads through a second handle, often while the log is still open, so lines must have reached
    // the file by the time LogOut returns. The marker tells a missing file from an empty one.
    QByteArray contents() const
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    // Declaration order matters: path is built from dir, and clockSeam refers to clock, so it must
    // be created after it and destroyed before it.
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("run.log"));
    FixedClock clock{QDateTime(QDate(2026, 1, 5), QTime(9, 3, 7))};
    ScopedSeam<Clock> clockSeam{clock};
};

TEST_F(LogFile, writesAHeaderAndOneStampedLinePerMessage)
{
    CLS_LOGFILE log;
    EXPECT_EQ(log.LogFileNo(), 0);
    EXPECT_EQ(log.LogFilePath(), QString());

    log.OpenLogFile(path);
    EXPECT_GT(log.LogFileNo(), 0);
    EXPECT_EQ(log.LogFilePath(), path);
    log.LogOut(QStringLiteral("開始"));
    // Line breaks inside a message are dropped without a replacement, which keeps one message on
    // one line. The stamp pads minutes and seconds but not the hour, hence 9:03:07.
    log.LogOut(QStringLiteral("one\r\ntwo\nthree\rfour"));

    EXPECT_EQ(contents(), HeaderLine
                              + QStringLiteral("【2026/01/05 9:03:07】開始\r\n"
                                               "【2026/01/05 9:03:07】onetwothreefour\r\n")
                                    .toUtf8());
}

TEST_F(LogFile, opensAnExistingLogEmpty)
{
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old lines\r\n");
    }
    CLS_LOGFILE log;
    log.OpenLogFile(path);
    EXPECT_EQ(contents(), HeaderLine);
}

TEST_F(LogFile, writesNothingWhileNoLogIsOpen)
{
    CLS_LOGFILE log;
    // Setting the path alone neither opens nor creates the file.
    log.setLogFilePath(path);
    log.LogOut(QStringLiteral("before"));
    EXPECT_FALSE(QFile::exists(path));

    log.OpenLogFile(path);
    log.CloseLogFile();
    EXPECT_EQ(log.LogFileNo(), 0);
    log.LogOut(QStringLiteral("after"));
    EXPECT_EQ(contents(), HeaderLine);
}

TEST_F(LogFile, aLogInAMissingFolderStaysClosed)
{
    const QString missing = dir.filePath(QStringLiteral("no such folder/run.log"));
    CLS_LOGFILE log;
    // The failed open does not throw; the later message is dropped silently.
    log.OpenLogFile(missing);
    EXPECT_EQ(log.LogFileNo(), 0);
    log.LogOut(QStringLiteral("lost"));
    EXPECT_FALSE(QFile::exists(missing));
}

// A link in the log's place (to another file the user may write) is never
// followed: neither the open, which would empty that file, nor a line, which
// would grow it, reaches the file it names.
TEST_F(LogFile, aLinkInTheLogsPlaceIsNeverWrittenThrough)
{
    QTemporaryDir outsideDir;
    const QString outside = outsideDir.filePath(QStringLiteral("theirs.txt"));
    {
        QFile theirs(outside);
        ASSERT_TRUE(theirs.open(QIODevice::WriteOnly));
        theirs.write("their lines\n");
    }
    ASSERT_TRUE(QFile::link(outside, path));
    CLS_LOGFILE log;
    log.OpenLogFile(path);
    EXPECT_EQ(log.LogFileNo(), 0);

    // A log opened before the link was planted stops at it.
    const QString other = dir.filePath(QStringLiteral("other.log"));
    // The same object can open another log after a refused one.
    log.OpenLogFile(other);
    ASSERT_GT(log.LogFileNo(), 0);
    ASSERT_TRUE(QFile::remove(other));
    ASSERT_TRUE(QFile::link(outside, other));
    // The path has to be examined again for every line, not just at opening. As this log counts as
    // open, the refused line surfaces as an exception.
    EXPECT_ANY_THROW(log.LogOut(QStringLiteral("line")));

    QFile theirs(outside);
    ASSERT_TRUE(theirs.open(QIODevice::ReadOnly));
    EXPECT_EQ(theirs.readAll(), QByteArray("their lines\n"));
}

} // namespace
