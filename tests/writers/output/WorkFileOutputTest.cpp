/*
 * Checks on the real file system what copyReplacing leaves behind: the bytes, the owner, the
 * group, the mode, and the refusal of symbolic links as source or target. The steps share one
 * temporary directory and build on each other: the new copy made midway is later the target that a
 * refused copy must leave unchanged. Root is needed because one file is given to another account.
 */
#include "writers/output/WorkFileOutput.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace kit = plenora::kit;

namespace {

struct Owner
{
    uid_t uid;
    gid_t gid;
    mode_t mode;
    bool operator==(const Owner &) const = default;
};

// Uses lstat, so a symbolic link would be reported as itself and not as the file it points to.
Owner ownerOf(const QString &path)
{
    struct stat st
    {
    };
    EXPECT_EQ(::lstat(QFile::encodeName(path).constData(), &st), 0);
    // The mask drops the file type bits: a regular file's 0100660 becomes 0660.
    return {st.st_uid, st.st_gid, st.st_mode & 07777};
}

// A failed ASSERT_TRUE leaves only this helper; the calling test goes on.
void write(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// The marker keeps a file that cannot be opened apart from an empty one.
QByteArray read(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

// The export copies the work file over what the operator chose: a copy made
// before by another account of a shared installation stays theirs, a new one
// is the operator's alone, and a link in either place is refused.
TEST(CopyReplacing, keepsAReplacedCopysOwnerMakesNewOnesPrivateAndNeverFollowsALink)
{
    // Under CI a skip could pass unnoticed, so a missing root account fails the test there.
    if (::geteuid() != 0 && qEnvironmentVariableIsSet("CI"))
        FAIL() << "CI runs as root";
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to give the file to another account";
    QTemporaryDir dir;
    const QString work = dir.filePath(QStringLiteral("申込書.xlsx"));
    write(work, "workbook bytes");

    const QString shared = dir.filePath(QStringLiteral("申込書_山田.xlsx"));
    write(shared, "old copy");
    ASSERT_EQ(::chown(QFile::encodeName(shared).constData(), 61001, 61000), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(shared).constData(), 0660), 0);
    ASSERT_TRUE(kit::copyReplacing(work, shared));
    EXPECT_EQ(read(shared), "workbook bytes");
    EXPECT_EQ(ownerOf(shared), (Owner{61001, 61000, 0660}));

    const QString fresh = dir.filePath(QStringLiteral("新規.xlsx"));
    ASSERT_TRUE(kit::copyReplacing(work, fresh));
    EXPECT_EQ(ownerOf(fresh), (Owner{0, 0, 0600}));

    const QString outside = dir.filePath(QStringLiteral("outside.txt"));
    write(outside, "theirs");
    const QString link = dir.filePath(QStringLiteral("link.xlsx"));
    ASSERT_TRUE(QFile::link(outside, link));
    // The log carries no customer's name, which the operator put in the
    // copy's file name.
    static QStringList logged;
    // The list is static because a message handler is a plain function pointer, whose lambda
    // cannot capture. It therefore survives a repeated run and is cleared first.
    logged.clear();
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext &, const QString &message) { logged << message; });
    const QString named = dir.filePath(QStringLiteral("申込書_山田太郎.xlsx"));
    ASSERT_TRUE(QFile::link(outside, named));
    EXPECT_FALSE(kit::copyReplacing(work, named));
    qInstallMessageHandler(previous);
    // Without this check an empty log would satisfy the next one, and nothing would show that the
    // refusal was logged.
    EXPECT_FALSE(logged.isEmpty());
    EXPECT_FALSE(logged.join(u'\n').contains(QStringLiteral("山田"))) << logged.join(u'\n').toStdString();
    EXPECT_FALSE(kit::copyReplacing(work, link));
    EXPECT_EQ(read(outside), "theirs");
    const QString linkedWork = dir.filePath(QStringLiteral("linked-work.xlsx"));
    ASSERT_TRUE(QFile::link(outside, linkedWork));
    EXPECT_FALSE(kit::copyReplacing(linkedWork, fresh));
    // Still the bytes of the first copy: the refused source must not have truncated or replaced
    // the target.
    EXPECT_EQ(read(fresh), "workbook bytes");
    EXPECT_EQ(read(outside), "theirs");
}

} // namespace
