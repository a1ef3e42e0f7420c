// A set of files replaced all or nothing, across a kill at any step.
#include "platform/fs/FileSetCommit.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

using namespace platform::fs;

namespace {

class FileSetCommit : public ::testing::Test
{
protected:
    QString path(const QString &name) const { return m_dir.path() + u'/' + name; }

    void write(const QString &name, const QByteArray &bytes) const
    {
        QDir().mkpath(QFileInfo(path(name)).absolutePath());
        QFile f(path(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }

    // Every file below the folder with its content.
    QMap<QString, QByteArray> files() const
    {
        QMap<QString, QByteArray> found;
        QDirIterator it(m_dir.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile f(it.next());
            found.insert(QDir(m_dir.path()).relativeFilePath(f.fileName()),
                         f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray());
        }
        return found;
    }

    // Two files replaced, one new, one removed.
    void stage() const
    {
        QDir(m_dir.path()).removeRecursively();
        QDir().mkpath(m_dir.path());
        write(QStringLiteral("MDB/System/System.mdb"), "system before");
        write(QStringLiteral("MDB/System/UserData.mdb"), "agencies before");
        write(QStringLiteral("MDB/Rate/OLD.mdb"), "dropped rates");
        write(QStringLiteral("MDB/System/System.mdb.building"), "system after");
        write(QStringLiteral("MDB/System/UserData.mdb.building"), "agencies after");
        write(QStringLiteral("OTHER/NEW.ini.building"), "new");
    }

    void commit(const std::function<void(int)> &beforeStep = {}) const
    {
        commitFileSet(
            m_dir.path(),
            {{path(QStringLiteral("MDB/System/System.mdb.building")), path(QStringLiteral("MDB/System/System.mdb"))},
             {path(QStringLiteral("MDB/System/UserData.mdb.building")),
              path(QStringLiteral("MDB/System/UserData.mdb"))},
             {path(QStringLiteral("OTHER/NEW.ini.building")), path(QStringLiteral("OTHER/NEW.ini"))}},
            {path(QStringLiteral("MDB/Rate/OLD.mdb"))}, beforeStep);
    }

    QTemporaryDir m_dir;
};

const QMap<QString, QByteArray> Before{{QStringLiteral("MDB/System/System.mdb"), "system before"},
                                       {QStringLiteral("MDB/System/UserData.mdb"), "agencies before"},
                                       {QStringLiteral("MDB/Rate/OLD.mdb"), "dropped rates"}};
const QMap<QString, QByteArray> After{{QStringLiteral("MDB/System/System.mdb"), "system after"},
                                      {QStringLiteral("MDB/System/UserData.mdb"), "agencies after"},
                                      {QStringLiteral("OTHER/NEW.ini"), "new"}};

} // namespace

// Killed before each step in turn, the set recovers to the whole old set
// until the commit was recorded and to the whole new one after.
TEST_F(FileSetCommit, aKillAtAnyStepRecoversToTheWholeOldOrTheWholeNewSet)
{
    bool recorded = false;
    int step = 0;
    for (;; ++step) {
        SCOPED_TRACE(step);
        stage();
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            commit([step](int at) {
                if (at == step)
                    ::raise(SIGKILL);
            });
            ::_exit(0);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        if (WIFEXITED(status))
            break;
        const Recovery recovery = recoverFileSet(m_dir.path());
        // Killed before the journal: nothing began, the staged files stay for their builder.
        if (step == 0) {
            EXPECT_EQ(recovery, Recovery::Nothing);
            EXPECT_EQ(files().value(QStringLiteral("MDB/System/System.mdb")), "system before");
            continue;
        }
        recorded = recorded || recovery == Recovery::Completed;
        EXPECT_EQ(recovery, recorded ? Recovery::Completed : Recovery::Undone);
        EXPECT_EQ(files(), recorded ? After : Before);
    }
    EXPECT_TRUE(recorded);
    // The journal, two keeps, three moves, one removal, the record, three drops, the end.
    EXPECT_EQ(step, 12);
    EXPECT_EQ(files(), After);
}

// A step that fails puts back what the steps before it changed and says
// which file failed; a folder in a file's place stops it before any step.
TEST_F(FileSetCommit, aFailedStepLeavesTheOldSetAndNamesTheFile)
{
    // A keep, a move half-way, the removal, the record.
    for (int failAt : {1, 4, 6, 7}) {
        SCOPED_TRACE(failAt);
        stage();
        try {
            commit([failAt, this](int at) {
                if (at == failAt)
                    throw FsError(FsError::Code::WriteFailed, path(QStringLiteral("x")), ENOSPC);
            });
            ADD_FAILURE() << "committed";
        } catch (const FsError &e) {
            EXPECT_EQ(e.error(), ENOSPC);
        }
        const QMap<QString, QByteArray> now = files();
        for (auto it = Before.cbegin(); it != Before.cend(); ++it)
            EXPECT_EQ(now.value(it.key()), it.value()) << it.key().toStdString();
        EXPECT_FALSE(now.contains(QStringLiteral("OTHER/NEW.ini")));
        EXPECT_FALSE(QFileInfo::exists(fileSetJournal(m_dir.path())));
    }

    stage();
    QFile::remove(path(QStringLiteral("MDB/System/UserData.mdb")));
    ASSERT_TRUE(QDir().mkpath(path(QStringLiteral("MDB/System/UserData.mdb"))));
    try {
        commit();
        ADD_FAILURE() << "committed";
    } catch (const FsError &e) {
        EXPECT_EQ(e.code(), FsError::Code::NotRegularFile);
        EXPECT_EQ(e.path(), path(QStringLiteral("MDB/System/UserData.mdb")));
    }
    EXPECT_EQ(files().value(QStringLiteral("MDB/System/System.mdb")), "system before");
}

// A journal that cannot be read, or names a file outside its folder (by its
// path or through a linked folder), is nobody's commit to recover: nothing is
// guessed, nothing outside is touched; nor does a commit begin through a
// linked folder.
TEST_F(FileSetCommit, aJournalThatIsDamagedOrPointsOutsideItsFolderIsRefused)
{
    QTemporaryDir outside;
    const QString victim = outside.path() + QStringLiteral("/kept.txt");
    {
        QFile f(victim);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("someone else's");
    }
    const QByteArray escapes = QStringLiteral(R"({"state":"prepared","moves":[{"staged":"a","target":"../%1/kept.txt",)"
                                              R"("existed":false}],"removals":[]})")
                                   .arg(QFileInfo(outside.path()).fileName())
                                   .toUtf8();
    // A folder of the set that is a link to the outside folder.
    ASSERT_TRUE(QFile::link(outside.path(), path(QStringLiteral("MDB"))));
    const QByteArray throughALink =
        R"({"state":"prepared","moves":[{"staged":"a","target":"MDB/kept.txt","existed":false}],"removals":[]})";
    for (const QByteArray &journal : {QByteArray("{\"state\":\"prep"), escapes, throughALink}) {
        QFile::remove(fileSetJournal(m_dir.path()));
        QFile f(fileSetJournal(m_dir.path()));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(journal);
        f.close();
        try {
            recoverFileSet(m_dir.path());
            ADD_FAILURE() << "recovered";
        } catch (const FsError &e) {
            EXPECT_EQ(e.code(), FsError::Code::Unfinished);
        }
        QFile kept(victim);
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        EXPECT_EQ(kept.readAll(), "someone else's");
        EXPECT_TRUE(QFileInfo::exists(fileSetJournal(m_dir.path())));
    }

    QFile::remove(fileSetJournal(m_dir.path()));
    write(QStringLiteral("MDB/kept.txt.building"), "new");
    try {
        commitFileSet(m_dir.path(),
                      {{path(QStringLiteral("MDB/kept.txt.building")), path(QStringLiteral("MDB/kept.txt"))}}, {});
        ADD_FAILURE() << "committed";
    } catch (const FsError &e) {
        EXPECT_EQ(e.code(), FsError::Code::SymbolicLink);
        EXPECT_EQ(e.path(), path(QStringLiteral("MDB")));
    }
    QFile kept(victim);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), "someone else's");
}
