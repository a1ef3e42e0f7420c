#include "platform/fs/SafeFile.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QThread>

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

using namespace platform::fs;

namespace {

// Accounts of the tests with two users: A owns the files, B shares A's group,
// C is a stranger. Numeric ids need no entry in the user database.
constexpr uid_t Root = 0;
constexpr uid_t UserA = 61001;
constexpr uid_t UserB = 61002;
constexpr uid_t UserC = 61003;
constexpr gid_t Staff = 61000;
constexpr gid_t Others = 61004;

struct HelperRun
{
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

struct Owner
{
    uid_t uid;
    gid_t gid;
    mode_t mode;
    bool operator==(const Owner &) const = default;
};

std::ostream &operator<<(std::ostream &os, const Owner &o)
{
    return os << o.uid << ':' << o.gid << " 0" << std::oct << o.mode << std::dec;
}

// A folder under /tmp that every account may pass through, with the helper
// program copied in (the build folder may be closed to other accounts).
class SafeFile : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // CI runs as root: there the tests with several accounts must run.
        if (::geteuid() != 0 && qEnvironmentVariableIsSet("CI"))
            FAIL() << "the tests with several accounts need root, and CI runs as root";
        if (::geteuid() != 0)
            GTEST_SKIP() << "the tests with several accounts run as root (as CI does)";
        char name[] = "/tmp/plenora-fs-XXXXXX";
        ASSERT_NE(::mkdtemp(name), nullptr);
        m_dir = QString::fromLocal8Bit(name);
        ::chmod(name, 0755);
        m_helper = m_dir + QStringLiteral("/.bin/fs_save_helper");
        ASSERT_TRUE(QDir().mkpath(m_dir + QStringLiteral("/.bin")));
        ::chmod(QFile::encodeName(m_dir + QStringLiteral("/.bin")).constData(), 0755);
        ASSERT_TRUE(QFile::copy(QStringLiteral(FS_SAVE_HELPER), m_helper));
        ::chmod(QFile::encodeName(m_helper).constData(), 0755);
    }

    void TearDown() override
    {
        if (!m_dir.isEmpty())
            QDir(m_dir).removeRecursively();
    }

    QString path(const QString &name) const { return m_dir + u'/' + name; }

    // A folder owned by `uid`:`gid` with `mode`.
    QString folder(const QString &name, uid_t uid, gid_t gid, mode_t mode) const
    {
        const QString p = path(name);
        EXPECT_TRUE(QDir().mkpath(p));
        EXPECT_EQ(::chown(QFile::encodeName(p).constData(), uid, gid), 0);
        EXPECT_EQ(::chmod(QFile::encodeName(p).constData(), mode), 0);
        return p;
    }

    static void file(const QString &p, const QByteArray &content, uid_t uid, gid_t gid, mode_t mode)
    {
        QFile f(p);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(content);
        f.close();
        ASSERT_EQ(::chown(QFile::encodeName(p).constData(), uid, gid), 0);
        ASSERT_EQ(::chmod(QFile::encodeName(p).constData(), mode), 0);
    }

    static Owner owner(const QString &p)
    {
        struct stat st
        {
        };
        EXPECT_EQ(::lstat(QFile::encodeName(p).constData(), &st), 0) << p.toStdString();
        return {st.st_uid, st.st_gid, st.st_mode & 07777};
    }

    static QByteArray content(const QString &p)
    {
        QFile f(p);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
    }

    // The file layer's temporary and redo files beside `p`.
    static QStringList helperFiles(const QString &p)
    {
        const QFileInfo info(p);
        return QDir(info.absolutePath())
            .entryList({helperFilePrefix(info.fileName()) + u'*'}, QDir::Files | QDir::Hidden | QDir::System);
    }

    // Runs the helper as `uid`:`gid`, member of `groups` too.
    QStringList command(uid_t uid, gid_t gid, const QList<gid_t> &groups, const QStringList &args) const
    {
        if (uid == Root)
            return QStringList{m_helper} + args;
        QStringList ids;
        for (gid_t g : groups)
            ids << QString::number(g);
        QStringList cmd{QStringLiteral("setpriv"), QStringLiteral("--reuid=%1").arg(uid),
                        QStringLiteral("--regid=%1").arg(gid)};
        cmd << (groups.isEmpty() ? QStringLiteral("--clear-groups") : QStringLiteral("--groups=") + ids.join(u','));
        return cmd << m_helper << args;
    }

    HelperRun run(uid_t uid, gid_t gid, const QList<gid_t> &groups, const QStringList &args) const
    {
        const QStringList cmd = command(uid, gid, groups, args);
        QProcess process;
        process.start(cmd.first(), cmd.mid(1));
        EXPECT_TRUE(process.waitForFinished(30000)) << cmd.join(u' ').toStdString();
        return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1, process.readAllStandardOutput(),
                process.readAllStandardError()};
    }

    HelperRun save(uid_t uid, gid_t gid, const QList<gid_t> &groups, const QString &p, const QByteArray &text) const
    {
        return run(uid, gid, groups, {QStringLiteral("save"), p, QString::fromUtf8(text)});
    }

    // Kills a helper that saves `first` and `second` in turn at random points,
    // `rounds` times; after each kill the file itself (as any program reads it)
    // holds one of the two, with `before` as its owner, group and mode until a
    // save went through and `expected` after.
    void killWhileSaving(uid_t uid, gid_t gid, const QList<gid_t> &groups, const QString &p, const Owner &before,
                         const Owner &expected, int rounds)
    {
        // Different lengths, so that a torn rewrite would show.
        const QByteArray first = QByteArray("BRNAME   :").append(QByteArray(3000, 'a'));
        const QByteArray second = QByteArray("BRNAME   :").append(QByteArray(40, 'b'));
        const QByteArray start = content(p);
        bool saved = false;
        QRandomGenerator random(20260);
        for (int round = 0; round < rounds; ++round) {
            const QStringList cmd = command(
                uid, gid, groups, {QStringLiteral("loop"), p, QString::fromUtf8(first), QString::fromUtf8(second)});
            QProcess process;
            process.start(cmd.first(), cmd.mid(1));
            ASSERT_TRUE(process.waitForReadyRead(10000));
            QThread::usleep(random.bounded(1, 20000));
            process.kill();
            process.waitForFinished(10000);
            const std::optional<QByteArray> now = content(p);
            ASSERT_EQ(readRegularFile(p), now);
            // The first content stays until a save has gone through, never after.
            ASSERT_TRUE(*now == first || *now == second || (!saved && *now == start))
                << "round " << round << ": " << now->size() << " bytes";
            saved = *now != start;
            ASSERT_EQ(owner(p), saved ? expected : before) << "round " << round;
        }
        // The next save leaves no temporary or redo file behind.
        ASSERT_EQ(save(uid, gid, groups, p, "last").exitCode, 0);
        EXPECT_EQ(content(p), "last");
        EXPECT_EQ(owner(p), expected);
        EXPECT_EQ(helperFiles(p), QStringList());
    }

    QString m_dir;
    QString m_helper;
};

TEST_F(SafeFile, newFilesAreTheOwnersAloneOrTheGroupsToInAGroupSharedFolder)
{
    const mode_t previous = ::umask(022);
    const QString p = path(QStringLiteral("new.ini"));
    replaceFile(p, "one");
    ReplaceOptions open;
    open.newFileMode = 0644;
    replaceFile(path(QStringLiteral("asked.ini")), "two", open);

    // A set-group-ID folder: the new file takes its group, and the group gets
    // what the owner has, whatever the umask.
    const QString shared = folder(QStringLiteral("shared"), Root, Staff, 02775);
    replaceFile(shared + QStringLiteral("/QUORINWORK.ini"), "three");
    ::umask(077);
    replaceFile(shared + QStringLiteral("/APPMULTIPLE.ini"), "four");
    ::umask(previous);

    EXPECT_EQ(content(p), "one");
    EXPECT_EQ(owner(p), (Owner{Root, Root, 0600}));
    EXPECT_EQ(owner(path(QStringLiteral("asked.ini"))).mode, 0644u);
    EXPECT_EQ(owner(shared + QStringLiteral("/QUORINWORK.ini")), (Owner{Root, Staff, 0660}));
    EXPECT_EQ(owner(shared + QStringLiteral("/APPMULTIPLE.ini")), (Owner{Root, Staff, 0660}));
    EXPECT_EQ(customerDataMode(m_dir), 0600u);
    EXPECT_EQ(customerDataMode(shared), 0660u);
    EXPECT_EQ(helperFiles(p), QStringList());
}

TEST_F(SafeFile, existingFileKeepsItsOwnerGroupModeAndAccessListWhenRootSavesIt)
{
    const QString p = path(QStringLiteral("LASTAGBR.ini"));
    for (const mode_t mode : {0600u, 0640u, 0664u, 0444u}) {
        SCOPED_TRACE(mode);
        file(p, "old", UserA, Staff, mode);
        ASSERT_EQ(QProcess::execute(QStringLiteral("setfacl"), {QStringLiteral("-m"), QStringLiteral("u:61003:r"), p}),
                  0);
        // The access list's mask shows in the group bits.
        const Owner before = owner(p);
        replaceFile(p, "new");
        EXPECT_EQ(content(p), "new");
        EXPECT_EQ(owner(p), before);
        QProcess getfacl;
        getfacl.start(QStringLiteral("getfacl"), {QStringLiteral("-c"), QStringLiteral("-n"), p});
        getfacl.waitForFinished();
        EXPECT_TRUE(getfacl.readAllStandardOutput().contains("user:61003:r--"));
    }
}

TEST_F(SafeFile, aRootRunLeavesTheFileToItsOwnerWhoseNextSaveIsKept)
{
    const QString dir = folder(QStringLiteral("home"), UserA, UserA, 0755);
    const QString p = dir + QStringLiteral("/LASTAGBR.ini");
    file(p, "first", UserA, UserA, 0644);
    ASSERT_EQ(save(Root, Root, {}, p, "by root").exitCode, 0);
    EXPECT_EQ(owner(p), (Owner{UserA, UserA, 0644}));
    const HelperRun a = save(UserA, UserA, {}, p, "by its owner");
    EXPECT_EQ(a.exitCode, 0) << a.err.constData();
    EXPECT_EQ(content(p), "by its owner");
    EXPECT_EQ(owner(p), (Owner{UserA, UserA, 0644}));
    EXPECT_EQ(helperFiles(p), QStringList());
}

// Two real accounts of the user database (the group's rights are asked of it), made
// for the test and removed after it, with their shared group: A owns the files, B is
// the other member.
class SafeFileWithAccounts : public SafeFile
{
protected:
    void SetUp() override
    {
        SafeFile::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        const QString tag = QStringLiteral("plfs%1").arg(::getpid());
        m_group = tag + u'g';
        m_share = tag + u's';
        m_users = {tag + u'a', tag + u'b'};
        if (QStandardPaths::findExecutable(QStringLiteral("useradd"),
                                           {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin")})
                .isEmpty())
            GTEST_SKIP() << "the tests with two real accounts need useradd and groupadd";
        ASSERT_TRUE(admin(QStringLiteral("groupadd"), {m_group}));
        ASSERT_TRUE(admin(QStringLiteral("groupadd"), {m_share}));
        for (const QString &user : std::as_const(m_users))
            ASSERT_TRUE(
                admin(QStringLiteral("useradd"),
                      {QStringLiteral("-M"), QStringLiteral("-N"), QStringLiteral("-g"), m_group, QStringLiteral("-G"),
                       m_share, QStringLiteral("-s"), QStringLiteral("/usr/sbin/nologin"), user}));
        m_a = ::getpwnam(qPrintable(m_users[0]))->pw_uid;
        m_b = ::getpwnam(qPrintable(m_users[1]))->pw_uid;
        m_g = ::getgrnam(qPrintable(m_group))->gr_gid;
        m_s = ::getgrnam(qPrintable(m_share))->gr_gid;
    }

    void TearDown() override
    {
        for (const QString &user : std::as_const(m_users))
            admin(QStringLiteral("userdel"), {user});
        for (const QString &group : {m_share, m_group}) {
            if (!group.isEmpty())
                admin(QStringLiteral("groupdel"), {group});
        }
        SafeFile::TearDown();
    }

    // Runs an account tool, again while another process holds the user database's lock.
    static bool admin(const QString &tool, const QStringList &args)
    {
        for (int attempt = 0; attempt < 50; ++attempt) {
            const int rc = QProcess::execute(tool, args);
            if (rc == 0)
                return true;
            // 10: the user database is locked by another process.
            if (rc != 10 && rc != 1)
                return false;
            QThread::msleep(100);
        }
        return false;
    }

    static QByteArray acl(const QString &p)
    {
        QProcess getfacl;
        getfacl.start(QStringLiteral("getfacl"), {QStringLiteral("-c"), QStringLiteral("-n"), p});
        getfacl.waitForFinished();
        return getfacl.readAllStandardOutput();
    }

    QString m_group, m_share;
    QStringList m_users;
    uid_t m_a = 0, m_b = 0;
    gid_t m_g = 0, m_s = 0;
};

// A file shared by its access list, as the access-control-list tool shares it
// (permset /T /E /G user:F gives the other account an entry of its own; the mode's
// group bits then show the list's mask): after the other member's save the owner
// still reads and saves it, and each save after that keeps both; a stranger gains
// nothing.
TEST_F(SafeFileWithAccounts, aFileSharedByItsAccessListStaysBothMembersAfterEachSave)
{
    struct Case
    {
        const char *name;
        QString entry; // setfacl -m
    };
    const Case cases[] = {
        {"shared with the other account by name", QStringLiteral("u:%1:rwx").arg(m_b)},
        {"shared with a group both are in", QStringLiteral("g:%1:rw").arg(m_s)},
    };
    const QString dir = folder(QStringLiteral("shared"), Root, m_g, 02775);
    const QString p = dir + QStringLiteral("/APPMULTIPLE.ini");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        file(p, "the owner's", m_a, m_g, 0600);
        ASSERT_EQ(QProcess::execute(QStringLiteral("setfacl"), {QStringLiteral("-m"), c.entry, p}), 0);
        const QList<gid_t> groups{m_g, m_s};
        for (const auto &[saver, text] : {std::pair{m_b, "B's"}, std::pair{m_a, "A's"}, std::pair{m_b, "B again"}}) {
            SCOPED_TRACE(text);
            const HelperRun saved = save(saver, m_g, groups, p, text);
            ASSERT_EQ(saved.exitCode, 0) << saved.err.constData() << acl(p).constData();
            for (const uid_t member : {m_a, m_b}) {
                const HelperRun read = run(member, m_g, groups, {QStringLiteral("read"), p});
                EXPECT_EQ(read.exitCode, 0) << member << ": " << read.err.constData() << acl(p).constData();
                EXPECT_EQ(read.out, QByteArray(text)) << member << "\n" << acl(p).constData();
            }
            // Nobody else: the others' entry stays empty.
            EXPECT_NE(run(UserC, Others, {}, {QStringLiteral("read"), p}).exitCode, 0) << acl(p).constData();
            EXPECT_EQ(helperFiles(p), QStringList());
        }
        // And the owner saves again after all of it.
        const HelperRun last = save(m_a, m_g, groups, p, "last");
        EXPECT_EQ(last.exitCode, 0) << last.err.constData() << acl(p).constData();
        QFile::remove(p);
    }
}

// Members of a group-shared installation save each other's files: each save puts a
// whole new file in the old one's place (the saver's, with the file's group and mode),
// and the earlier owner, whom the group's rights would not give access (not in the
// user database here), keeps its rights by an entry of the access list.
TEST_F(SafeFile, bothMembersOfAGroupSharedInstallationSaveAndNeitherLosesAccess)
{
    const QString dir = folder(QStringLiteral("shared"), Root, Staff, 0775);
    const QString p = dir + QStringLiteral("/PlenoraSetupINIFile.ini");
    file(p, "shipped", UserA, Staff, 0664);
    struct Step
    {
        uid_t uid;
        QByteArray text;
        uid_t owner; // after the save
    };
    for (const Step &step :
         {Step{UserB, "B's exit", UserB}, Step{UserA, "A's exit", UserA}, Step{UserB, "B again, shorter", UserB},
          Step{Root, "root", UserB}, Step{UserB, "B", UserB}, Step{UserA, "A", UserA}}) {
        SCOPED_TRACE(step.text.constData());
        const HelperRun r = save(step.uid, step.uid == Root ? Root : step.uid, {Staff}, p, step.text);
        ASSERT_EQ(r.exitCode, 0) << r.err.constData();
        EXPECT_EQ(content(p), step.text);
        EXPECT_EQ(owner(p), (Owner{step.owner, Staff, 0664}));
        EXPECT_EQ(helperFiles(p), QStringList());
    }
}

// Another member's save never rewrites the file under a reader: one that opened it
// before (any program, which knows nothing of the redo file) reads the old content
// whole. Only where the folder forbids replacing another's file (its sticky bit) is
// the file rewritten in place, keeping its owner.
TEST_F(SafeFile, anotherMembersSaveReplacesTheFileWholeWhereTheFolderAllowsIt)
{
    struct Case
    {
        const char *name;
        mode_t folderMode;
        bool replaced;
    };
    for (const Case &c : {Case{"group-shared", 02775, true}, Case{"sticky", 01775, false}}) {
        SCOPED_TRACE(c.name);
        const QString p =
            folder(QString::fromLatin1(c.name), Root, Staff, c.folderMode) + QStringLiteral("/LASTAGBR.ini");
        const QByteArray old = QByteArray("BRNAME   :").append(QByteArray(3000, 'a'));
        file(p, old, UserA, Staff, 0664);
        QFile reader(p);
        ASSERT_TRUE(reader.open(QIODevice::ReadOnly));
        const HelperRun b = save(UserB, UserB, {Staff}, p, "BRNAME   :B");
        ASSERT_EQ(b.exitCode, 0) << b.err.constData();
        EXPECT_EQ(content(p), "BRNAME   :B");
        EXPECT_EQ(reader.readAll() == old, c.replaced);
        EXPECT_EQ(owner(p), (Owner{c.replaced ? UserB : UserA, Staff, 0664}));
        EXPECT_EQ(helperFiles(p), QStringList());
        const HelperRun a = save(UserA, UserA, {Staff}, p, "BRNAME   :A");
        EXPECT_EQ(a.exitCode, 0) << a.err.constData();
        EXPECT_EQ(content(p), "BRNAME   :A");
    }
}

TEST_F(SafeFile, aSaveTheAccountMayNotMakeFailsWithTheSystemsAnswerAndChangesNothing)
{
    const QString shared = folder(QStringLiteral("shared"), Root, Staff, 0775);
    // A's own file in a folder B may write: B must not replace it.
    file(shared + QStringLiteral("/a.ini"), "A's", UserA, Staff, 0644);
    // A file A may write in a folder A may not: rewritten in place.
    const QString closed = folder(QStringLiteral("closed"), Root, Root, 0755);
    file(closed + QStringLiteral("/a.ini"), "A's long old content", UserA, Staff, 0644);
    // No right at all.
    file(closed + QStringLiteral("/root.ini"), "root's", Root, Root, 0644);

    const HelperRun b = save(UserB, UserB, {Staff}, shared + QStringLiteral("/a.ini"), "B's");
    EXPECT_EQ(b.exitCode, 1);
    EXPECT_TRUE(b.err.contains("Permission denied")) << b.err.constData();
    EXPECT_EQ(content(shared + QStringLiteral("/a.ini")), "A's");
    EXPECT_EQ(owner(shared + QStringLiteral("/a.ini")), (Owner{UserA, Staff, 0644}));

    const HelperRun a = save(UserA, UserA, {}, closed + QStringLiteral("/a.ini"), "A's new");
    EXPECT_EQ(a.exitCode, 0) << a.err.constData();
    EXPECT_EQ(content(closed + QStringLiteral("/a.ini")), "A's new");

    const HelperRun c = save(UserC, Others, {}, closed + QStringLiteral("/root.ini"), "C's");
    EXPECT_EQ(c.exitCode, 1);
    EXPECT_EQ(content(closed + QStringLiteral("/root.ini")), "root's");

    const HelperRun missing = save(Root, Root, {}, path(QStringLiteral("no/such/folder.ini")), "x");
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_TRUE(missing.err.contains("No such file")) << missing.err.constData();
}

TEST_F(SafeFile, killedSavesLeaveTheOldOrTheNewContentWithItsOwnerAndTheNextSaveCleansUp)
{
    // The owner's own save replaces the file, and so does the other member's.
    const QString own = folder(QStringLiteral("own"), UserA, UserA, 0755) + QStringLiteral("/LASTAGBR.ini");
    file(own, "start", UserA, UserA, 0640);
    killWhileSaving(UserA, UserA, {}, own, Owner{UserA, UserA, 0640}, Owner{UserA, UserA, 0640}, 40);

    const QString shared = folder(QStringLiteral("shared"), Root, Staff, 0775) + QStringLiteral("/LASTAGBR.ini");
    file(shared, "start", UserA, Staff, 0664);
    killWhileSaving(UserB, UserB, {Staff}, shared, Owner{UserA, Staff, 0664}, Owner{UserB, Staff, 0664}, 40);
}

TEST_F(SafeFile, leftOverTemporariesGoAtTheNextSaveButOneStillBeingWrittenStays)
{
    const QString p = path(QStringLiteral("PLENORAINFO.ini"));
    file(p, "old", Root, Root, 0644);
    const QString prefix = path(helperFilePrefix(QStringLiteral("PLENORAINFO.ini")));
    file(prefix + QStringLiteral("dead1.tmp"), "half", Root, Root, 0600);
    file(prefix + QStringLiteral("dead2.tmp"), "half", Root, Root, 0600);
    file(prefix + QStringLiteral("busy.tmp"), "being written", Root, Root, 0600);
    // Another file's temporaries are not this save's business.
    file(path(QStringLiteral(".other.ini.~x.tmp")), "other", Root, Root, 0600);
    const int busy = ::open(QFile::encodeName(prefix + QStringLiteral("busy.tmp")).constData(), O_RDONLY);
    ASSERT_GE(busy, 0);
    ASSERT_EQ(::flock(busy, LOCK_EX), 0);

    replaceFile(p, "new");
    EXPECT_EQ(content(p), "new");
    EXPECT_EQ(helperFiles(p),
              QStringList{helperFilePrefix(QStringLiteral("PLENORAINFO.ini")) + QStringLiteral("busy.tmp")});
    EXPECT_TRUE(QFile::exists(path(QStringLiteral(".other.ini.~x.tmp"))));
    ::close(busy);
    replaceFile(p, "newer");
    EXPECT_EQ(helperFiles(p), QStringList());
}

TEST_F(SafeFile, anInterruptedInPlaceRewriteReadsAsItsNewContentAndTheNextSaveCompletesIt)
{
    const QString p = path(QStringLiteral("LASTAGBR.ini"));
    // What a member killed after the old content was half overwritten leaves.
    file(p, "NEW CONTENTold tail", UserA, Staff, 0664);
    file(path(helperFilePrefix(QStringLiteral("LASTAGBR.ini")) + QStringLiteral("redo")), "NEW CONTENT", UserB, Staff,
         0664);
    EXPECT_EQ(readRegularFile(p), QByteArray("NEW CONTENT"));
    const HelperRun b = run(UserB, UserB, {Staff}, {QStringLiteral("read"), p});
    EXPECT_EQ(b.out, "NEW CONTENT");
    replaceFile(p, "next");
    EXPECT_EQ(content(p), "next");
    EXPECT_EQ(helperFiles(p), QStringList());
}

TEST_F(SafeFile, readersSeeOnlyRegularFilesAndNeverWaitOnAFifo)
{
    const QString fifo = path(QStringLiteral("fifo.ini"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0666), 0);
    ASSERT_TRUE(QDir().mkdir(path(QStringLiteral("folder.ini"))));

    const auto started = std::chrono::steady_clock::now();
    EXPECT_EQ(readRegularFile(fifo), std::nullopt);
    EXPECT_EQ(readRegularFile(path(QStringLiteral("folder.ini"))), std::nullopt);
    EXPECT_EQ(readRegularFile(QStringLiteral("/dev/zero")), std::nullopt);
    EXPECT_EQ(readRegularFile(path(QStringLiteral("missing.ini"))), std::nullopt);
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(1));

    // A regular file the account may not read is an error, not "missing".
    file(path(QStringLiteral("closed.ini")), "secret", Root, Root, 0600);
    const HelperRun c = run(UserC, Others, {}, {QStringLiteral("read"), path(QStringLiteral("closed.ini"))});
    EXPECT_EQ(c.exitCode, 1);
    EXPECT_TRUE(c.err.contains("Permission denied")) << c.err.constData();
}

TEST_F(SafeFile, linksAreNeverFollowedAndWhatTheyNameStaysUntouched)
{
    // Another account's file outside the installation, and links planted in
    // the place of the installation's files: one to it, one dangling (a save
    // through it would create the file it names).
    const QString outside = folder(QStringLiteral("outside"), UserC, Others, 0755);
    const QString victim = outside + QStringLiteral("/.profile");
    file(victim, "theirs", UserC, Others, 0644);
    const QString install = folder(QStringLiteral("OTHER"), UserA, Staff, 0775);
    const QString link = install + QStringLiteral("/QUORINWORK.ini");
    const QString dangling = install + QStringLiteral("/APPMULTIPLE.ini");
    ASSERT_TRUE(QFile::link(victim, link));
    ASSERT_TRUE(QFile::link(outside + QStringLiteral("/new"), dangling));

    for (const QString &p : {link, dangling}) {
        SCOPED_TRACE(p.toStdString());
        try {
            replaceFile(p, "[WT2]\nKEIYAKUSYA=$(touch /tmp/owned)\n");
            ADD_FAILURE() << "saved through a link";
        } catch (const FsError &error) {
            EXPECT_EQ(error.code(), FsError::Code::SymbolicLink);
            EXPECT_TRUE(QString::fromLocal8Bit(error.what()).contains(p)) << error.what();
        }
        try {
            readRegularFile(p);
            ADD_FAILURE() << "read through a link";
        } catch (const FsError &error) {
            EXPECT_EQ(error.code(), FsError::Code::SymbolicLink);
        }
        // Nor by the log's append, nor by a staged file's exclusive creation;
        // the callers that tell the user see what is in the file's place.
        EXPECT_THROW(appendToFile(p, "line\r\n", true), FsError);
        EXPECT_THROW(writeNewFile(p, "staged", 0600), FsError);
        EXPECT_TRUE(notRegularFileInPlace(p));
        EXPECT_TRUE(QFileInfo(p).isSymLink());
        EXPECT_EQ(helperFiles(p), QStringList());
    }
    EXPECT_FALSE(notRegularFileInPlace(victim));
    EXPECT_FALSE(notRegularFileInPlace(install + QStringLiteral("/missing.ini")));
    EXPECT_EQ(content(victim), "theirs");
    EXPECT_EQ(owner(victim), (Owner{UserC, Others, 0644}));
    EXPECT_FALSE(QFileInfo::exists(outside + QStringLiteral("/new")));

    // An account that may write the folder gets the same answer.
    const HelperRun a = save(UserA, Staff, {}, link, "x");
    EXPECT_EQ(a.exitCode, 1);
    EXPECT_TRUE(a.err.contains("symbolic link")) << a.err.constData();
    EXPECT_EQ(content(victim), "theirs");

    const QString fifo = path(QStringLiteral("fifo.ini"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0666), 0);
    try {
        replaceFile(fifo, "x");
        ADD_FAILURE() << "a FIFO was replaced";
    } catch (const FsError &error) {
        EXPECT_EQ(error.code(), FsError::Code::NotRegularFile);
    }
    // Appending to a FIFO without a reader never waits for one.
    try {
        appendToFile(fifo, "x");
        ADD_FAILURE() << "appended to a FIFO";
    } catch (const FsError &error) {
        EXPECT_EQ(error.code(), FsError::Code::NotRegularFile);
    }
    EXPECT_TRUE(notRegularFileInPlace(fifo));
    EXPECT_TRUE(QFileInfo(fifo).exists() && !QFileInfo(fifo).isFile());
    EXPECT_EQ(helperFiles(fifo), QStringList());
}

TEST_F(SafeFile, aReaderWithALimitRefusesALargerFileWithoutReadingIt)
{
    const QString p = path(QStringLiteral("APPMULTIPLE.ini"));
    file(p, QByteArray(4096, 'a'), Root, Root, 0600);
    EXPECT_EQ(readRegularFile(p, 4096), QByteArray(4096, 'a'));
    try {
        readRegularFile(p, 4095);
        ADD_FAILURE() << "a file beyond the limit was read";
    } catch (const FsError &error) {
        EXPECT_EQ(error.code(), FsError::Code::TooLarge);
    }
}

} // namespace
