// A build over an existing installation (an update) keeps what the user made:
// the saved designs, the agency list and the settings; it replaces the rest.
#include "install/builder/InstallError.h"
#include "install/builder/InstallationBuilder.h"
#include "install/builder/KeptData.h"
#include "platform/db/Database.h"
#include "platform/fs/FileSetCommit.h"
#include "platform/fs/FsError.h"
#include "platform/settings/Settings.h"

#include "tests/support/KilledAtStep.h"

#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

using install::Folders;
using install::InstallError;
using platform::db::Database;

namespace {

struct Store
{
    const char *file;
    const char *password; // the demo installation's, seed/System.sql
};
const Store UserData{"MDB/System/UserData.mdb", "UsDt3Pw"};
const Store InsurancePlan{"MDB/System/InsurancePlan.mdb", "InPl4Ga"};
const Store InsuranceSetPlan{"MDB/System/InsuranceSetPlan.mdb", "InSp7Tu"};
const Store GamenCtrl{"MDB/System/GamenCtrl.mdb", "GmCt9Xe"};

class UpdateTest : public ::testing::Test
{
protected:
    void SetUp() override { install::makeMinimalInstallation(m_dir.path()); }

    QString path(const char *file) const { return Folders::of(m_dir.path()).root + u'/' + QString::fromUtf8(file); }
    Database open(const Store &store) const
    {
        return Database::open(path(store.file), QString::fromUtf8(store.password));
    }
    QStringList column(const Store &store, const QString &sql) const
    {
        Database db = open(store);
        QStringList values;
        for (auto rs = db.openRecordset(sql); !rs.eof(); rs.moveNext())
            values.append(rs.field(0).isNull() ? QStringLiteral("<null>") : rs.field(0).toString());
        return values;
    }
    bool hasTable(const Store &store, const QString &table) const
    {
        return !column(store, QStringLiteral("SELECT name FROM sqlite_master WHERE name = '%1'").arg(table)).isEmpty();
    }
    void write(const char *file, const QByteArray &bytes) const
    {
        QFile f(path(file));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }
    QByteArray read(const char *file) const
    {
        QFile f(path(file));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    QStringList leftovers() const
    {
        QStringList found;
        QDirIterator it(m_dir.path(), {QStringLiteral("*.building")}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            found.append(it.next());
        return found;
    }
    // The update: the same build again, with rows of the insurer for the
    // agency list that a fresh installation would get; `beforeCommitStep`
    // stops its final commit where a test wants it.
    void update(const std::function<void(int)> &beforeCommitStep = {}) const
    {
        const install::TableData demoAgency{QStringLiteral("UserData"),
                                            QString(),
                                            QStringLiteral("T_DairitenJyoho"),
                                            {QStringLiteral("ID"), QStringLiteral("Dairitenmei")},
                                            {{1, QStringLiteral("見本代理店")}}};
        install::BuildOptions options;
        options.seedRows = false;
        options.registeredSources = false;
        options.rows = {demoAgency};
        options.beforeCommitStep = beforeCommitStep;
        install::InstallationBuilder::build(m_dir.path(), options);
    }
    // Every file of the installation by its path below the root, with its bytes.
    QMap<QString, QByteArray> files() const
    {
        QMap<QString, QByteArray> found;
        QDirIterator it(m_dir.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile f(it.next());
            found.insert(QDir(m_dir.path()).relativeFilePath(f.fileName()),
                         f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>"));
        }
        return found;
    }
    // The files that differ from `snapshot` (changed, added or gone).
    QStringList changedFiles(const QMap<QString, QByteArray> &snapshot) const
    {
        const QMap<QString, QByteArray> now = files();
        QStringList changed;
        for (auto it = now.cbegin(); it != now.cend(); ++it) {
            if (snapshot.value(it.key(), "<missing>") != it.value())
                changed.append(it.key());
        }
        for (auto it = snapshot.cbegin(); it != snapshot.cend(); ++it) {
            if (!now.contains(it.key()))
                changed.append(it.key() + QStringLiteral(" (gone)"));
        }
        return changed;
    }
    void restore(const QMap<QString, QByteArray> &snapshot) const
    {
        QDir(m_dir.path()).removeRecursively();
        for (auto it = snapshot.cbegin(); it != snapshot.cend(); ++it) {
            const QString p = m_dir.path() + u'/' + it.key();
            QDir().mkpath(QFileInfo(p).absolutePath());
            QFile f(p);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << qPrintable(p);
            f.write(it.value());
        }
    }
    // What the main program's start reads first: System.mdb with the
    // settings' password, then the agency list with the password T_SYSTEM
    // gives it (the start stops with "ユーザー情報テーブルが見つかりません。" otherwise).
    QStringList agenciesAsTheStartReadsThem() const
    {
        Database system =
            Database::open(path("MDB/System/System.mdb"), platform::settings::Settings::current().systemMdbPassword());
        auto rs = system.openRecordset(QStringLiteral("SELECT Password FROM T_SYSTEM WHERE Category = 'UserData'"));
        Database agencies = Database::open(path(UserData.file), rs.field(0).toString());
        QStringList names;
        for (auto r = agencies.openRecordset(QStringLiteral("SELECT Dairitenmei FROM T_DairitenJyoho ORDER BY ID"));
             !r.eof(); r.moveNext())
            names.append(r.field(0).toString());
        return names;
    }
    // The files a commit keeps on its way (the replaced files kept beside
    // the new ones, its journal).
    QStringList commitLeftovers() const
    {
        QStringList found;
        QDirIterator it(m_dir.path(), {QStringLiteral("*.~before"), QStringLiteral(".commit-journal*")},
                        QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext())
            found.append(it.next());
        return found;
    }
    // An installation whose next version keys the agency list anew (the one
    // it has is keyed with the password of before), with the user's agency,
    // design and a copy of the designs the user made in MDB/System.
    void makeUsersInstallationOfTheVersionBefore() const
    {
        const QString earlier = QStringLiteral("Earlier9Pw");
        Database system =
            Database::open(path("MDB/System/System.mdb"), platform::settings::Settings::current().systemMdbPassword());
        system.execute(QStringLiteral("UPDATE T_SYSTEM SET Password = ? WHERE Category = 'UserData'"), {earlier});
        Database agencies = open(UserData);
        agencies.execute(QStringLiteral("INSERT INTO T_DairitenJyoho (ID, Dairitenmei) VALUES (3, '登録した代理店')"));
        agencies.rekey(earlier);
        open(InsurancePlan)
            .execute(QStringLiteral(
                "INSERT INTO T_HokenInfoBase (ID, HIHOKENSHANAME, UPDATEID) VALUES ('山田様', '山ｘ', 'PC1')"));
        write("MDB/System/InsurancePlan_backup.mdb", read(InsurancePlan.file));
    }
    QStringList designs() const
    {
        return column(InsurancePlan, QStringLiteral("SELECT ID || '/' || HIHOKENSHANAME FROM T_HokenInfoBase"));
    }

    QTemporaryDir m_dir;
};

TEST_F(UpdateTest, keepsTheDesignsTheAgenciesAndTheSettingsAndReplacesTheRest)
{
    open(UserData).execute(
        QStringLiteral("INSERT INTO T_DairitenJyoho (ID, Dairitenmei) VALUES (5, '登録した代理店')"));
    open(InsurancePlan)
        .execute(QStringLiteral(
            "INSERT INTO T_HokenInfoBase (ID, HIHOKENSHANAME, UPDATEID) VALUES ('山田様', '山ｘ', 'PC1')"));
    open(InsuranceSetPlan)
        .execute(
            QStringLiteral("INSERT INTO T_HokenInfoSetPlanBase (ID, SETPLAN, UPDATEID) VALUES ('山田様', 2, 'PC1')"));
    // A table the program's own database does not have in this version.
    open(GamenCtrl).execute(QStringLiteral("CREATE TABLE T_Left (x INTEGER)"));
    const QByteArray lastAgBr = "BRNAME   :大阪支社\r\nAGENTNO  :5\r\nSOSASHA  :山本\r\n";
    const QByteArray setup = "[Plenora2012Setup]\r\nEXCELPATH=/opt/office/program/soffice\r\nPRINTDLG=1\r\n";
    write("OTHER/LASTAGBR.ini", lastAgBr);
    write("OTHER/PlenoraSetupINIFile.ini", setup);
    const QByteArray bobunBango = read("OTHER/BOBUNBANGO.ini");
    write("OTHER/BOBUNBANGO.ini", "changed by hand");

    update();

    EXPECT_EQ(column(UserData, QStringLiteral("SELECT Dairitenmei FROM T_DairitenJyoho ORDER BY ID")),
              QStringList{QStringLiteral("登録した代理店")});
    EXPECT_EQ(column(InsurancePlan, QStringLiteral("SELECT ID || '/' || HIHOKENSHANAME FROM T_HokenInfoBase")),
              QStringList{QStringLiteral("山田様/山ｘ")});
    EXPECT_EQ(column(InsuranceSetPlan, QStringLiteral("SELECT SETPLAN FROM T_HokenInfoSetPlanBase")),
              QStringList{QStringLiteral("2")});
    EXPECT_EQ(read("OTHER/LASTAGBR.ini"), lastAgBr);
    EXPECT_EQ(read("OTHER/PlenoraSetupINIFile.ini"), setup);
    // The program's own files are this version's.
    EXPECT_FALSE(hasTable(GamenCtrl, QStringLiteral("T_Left")));
    EXPECT_EQ(read("OTHER/BOBUNBANGO.ini"), bobunBango);
    EXPECT_TRUE(leftovers().isEmpty());

    // A kept file that is missing comes back as a fresh installation has it.
    ASSERT_TRUE(QFile::remove(path("OTHER/LASTAGBR.ini")));
    ASSERT_TRUE(QFile::remove(path(UserData.file)));
    update();
    EXPECT_NE(read("OTHER/LASTAGBR.ini"), QByteArray("<missing>"));
    EXPECT_EQ(column(UserData, QStringLiteral("SELECT Dairitenmei FROM T_DairitenJyoho")),
              QStringList{QStringLiteral("見本代理店")});
}

// A kept file made by an earlier version lacks what this version added: a
// table, an index, a column. They are added; the user's rows stay.
TEST_F(UpdateTest, aKeptFileOfAnEarlierVersionIsBroughtToThisVersionsTables)
{
    {
        Database agencies = open(UserData);
        agencies.execute(QStringLiteral("DROP TABLE T_DairitenJyoho"));
        agencies.execute(QStringLiteral("CREATE TABLE T_DairitenJyoho (ID INTEGER NOT NULL PRIMARY KEY, "
                                        "Dairitentoriatsukaisha TEXT, Dairitenmei TEXT, Dairitenjyusho TEXT)"));
        agencies.execute(QStringLiteral("INSERT INTO T_DairitenJyoho (ID, Dairitenmei) VALUES (7, '古い代理店')"));
        Database designs = open(InsurancePlan);
        designs.execute(QStringLiteral("DROP INDEX T_HokenInfoBase_Listing"));
        designs.execute(QStringLiteral("DROP TABLE T_HokenInfoDetail"));
        designs.execute(QStringLiteral("INSERT INTO T_HokenInfoBase (ID, UPDATEID) VALUES ('古い設計', 'PC1')"));
    }

    update();

    EXPECT_EQ(column(UserData, QStringLiteral("SELECT Dairitenmei || '/' || ifnull(Dairitendenwabango, '<null>') "
                                              "FROM T_DairitenJyoho")),
              QStringList{QStringLiteral("古い代理店/<null>")});
    EXPECT_EQ(column(InsurancePlan, QStringLiteral("SELECT ID FROM T_HokenInfoBase")),
              QStringList{QStringLiteral("古い設計")});
    EXPECT_TRUE(hasTable(InsurancePlan, QStringLiteral("T_HokenInfoDetail")));
    EXPECT_TRUE(hasTable(InsurancePlan, QStringLiteral("T_HokenInfoBase_Listing")));
    EXPECT_TRUE(leftovers().isEmpty());
}

// The saved designs of an installation made before the index of the listing
// lines: the update makes the index over the kept designs, once; a second
// update finds it and changes no part of the file's schema.
TEST_F(UpdateTest, anUpdateIndexesTheKeptDesignsListingLinesOnce)
{
    const QString index = QStringLiteral("T_HokenInfoBase_ListingLines");
    const QString indexed =
        QStringLiteral("SELECT ID FROM T_HokenInfoBase INDEXED BY T_HokenInfoBase_ListingLines "
                       "WHERE UPDATEID = 'PC1' AND UPDATEDATE IS NOT NULL ORDER BY UPDATEDATE DESC");
    {
        Database designs = open(InsurancePlan);
        designs.execute(QStringLiteral("DROP INDEX T_HokenInfoBase_ListingLines"));
        designs.execute(QStringLiteral("INSERT INTO T_HokenInfoBase (ID, UPDATEID, UPDATEDATE) VALUES "
                                       "('古い設計', 'PC1', '2026/01/01 00:00:00'), ('新しい設計', 'PC1', "
                                       "'2026/02/01 00:00:00'), ('日付なし', 'PC1', NULL)"));
    }
    ASSERT_FALSE(hasTable(InsurancePlan, index));

    update();

    EXPECT_TRUE(hasTable(InsurancePlan, index));
    EXPECT_EQ(column(InsurancePlan, indexed), (QStringList{QStringLiteral("新しい設計"), QStringLiteral("古い設計")}));
    const QString schemaVersion = QStringLiteral("PRAGMA schema_version");
    const QStringList afterFirst = column(InsurancePlan, schemaVersion);

    update();

    EXPECT_EQ(column(InsurancePlan, schemaVersion), afterFirst);
    EXPECT_EQ(column(InsurancePlan, QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name = '%1'").arg(index)),
              QStringList{QStringLiteral("1")});
    EXPECT_EQ(column(InsurancePlan, indexed), (QStringList{QStringLiteral("新しい設計"), QStringLiteral("古い設計")}));
    EXPECT_TRUE(leftovers().isEmpty());
}

// A kept file whose tables this version cannot take over without losing or
// inventing the user's data stops the update with a message that names the
// file, the table and the column; the installation stays as it was.
TEST_F(UpdateTest, aKeptFileThisVersionCannotTakeOverStopsTheUpdateAndChangesNothing)
{
    struct Case
    {
        const char *name;
        const char *table; // made anew in UserData with one row
        const char *column;
    };
    const Case cases[] = {
        {"a column of another type",
         "CREATE TABLE T_DairitenJyoho (ID TEXT NOT NULL PRIMARY KEY, Dairitentoriatsukaisha TEXT, Dairitenmei TEXT, "
         "Dairitenjyusho TEXT, Dairitendenwabango TEXT)",
         "ID"},
        {"a key column missing",
         "CREATE TABLE T_DairitenJyoho (Dairitentoriatsukaisha TEXT, Dairitenmei TEXT, Dairitenjyusho TEXT, "
         "Dairitendenwabango TEXT)",
         "ID"},
        {"a column this version does not know that takes no empty value",
         "CREATE TABLE T_DairitenJyoho (ID INTEGER NOT NULL PRIMARY KEY, Dairitentoriatsukaisha TEXT, Dairitenmei "
         "TEXT, Dairitenjyusho TEXT, Dairitendenwabango TEXT, Branch TEXT NOT NULL)",
         "Branch"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh agency list in place of the last case's.
        QFile::remove(path(UserData.file));
        install::makeMinimalInstallation(m_dir.path());
        {
            Database agencies = open(UserData);
            agencies.execute(QStringLiteral("DROP TABLE T_DairitenJyoho"));
            agencies.execute(QString::fromUtf8(c.table));
        }
        open(GamenCtrl).execute(QStringLiteral("CREATE TABLE T_Left (x INTEGER)"));
        const QByteArray before = read(UserData.file);
        try {
            update();
            ADD_FAILURE() << "the update went through";
        } catch (const InstallError &e) {
            const QString message = QString::fromUtf8(e.what());
            EXPECT_TRUE(message.contains(QStringLiteral("MDB/System/UserData.mdb"))) << e.what();
            EXPECT_TRUE(message.contains(QStringLiteral("T_DairitenJyoho"))) << e.what();
            EXPECT_TRUE(message.contains(QString::fromUtf8(c.column))) << e.what();
            EXPECT_TRUE(message.contains(QStringLiteral("installation is as it was"))) << e.what();
        }
        EXPECT_EQ(read(UserData.file), before);
        EXPECT_TRUE(hasTable(GamenCtrl, QStringLiteral("T_Left")));
        EXPECT_TRUE(leftovers().isEmpty());
    }
}

// A kept file keyed with the password the installation had for its category
// (this version ships another) is keyed anew with this version's.
TEST_F(UpdateTest, aKeptFileKeyedWithTheEarlierPasswordTakesThisVersionsPassword)
{
    const QString earlier = QStringLiteral("Earlier9Pw");
    {
        Database system =
            Database::open(path("MDB/System/System.mdb"), platform::settings::Settings::current().systemMdbPassword());
        system.execute(QStringLiteral("UPDATE T_SYSTEM SET Password = ? WHERE Category = 'UserData'"), {earlier});
        Database agencies = open(UserData);
        agencies.execute(QStringLiteral("INSERT INTO T_DairitenJyoho (ID, Dairitenmei) VALUES (3, '鍵の古い代理店')"));
        agencies.rekey(earlier);
    }

    update();

    EXPECT_EQ(column(UserData, QStringLiteral("SELECT Dairitenmei FROM T_DairitenJyoho")),
              QStringList{QStringLiteral("鍵の古い代理店")});
    EXPECT_TRUE(leftovers().isEmpty());
}

// An update killed at any step of its final commit (here: between the moves
// of System.mdb, which names the agency list's new key, and of the agency
// list itself) leaves an installation that starts with the user's rows,
// under the key of before or of after, and that updates again; the next
// start or update undoes or finishes the commit.
TEST_F(UpdateTest, killedAtEveryStepOfTheCommitTheInstallationStartsAndUpdatesAgain)
{
    makeUsersInstallationOfTheVersionBefore();
    const QMap<QString, QByteArray> before = files();
    const QStringList agencies{QStringLiteral("登録した代理店")};
    const QStringList userDesigns{QStringLiteral("山田様/山ｘ")};
    int step = 0;
    for (;; ++step) {
        SCOPED_TRACE(step);
        restore(before);
        const plenora::testing::StepRun run = plenora::testing::runKilledAtStep(
            step, [this](const std::function<void(int)> &beforeStep) { update(beforeStep); });
        // The commit had fewer steps: the update went through.
        if (run == plenora::testing::StepRun::Finished)
            break;
        ASSERT_EQ(run, plenora::testing::StepRun::Killed);
        if (step % 2 == 0) {
            // The user starts the program first: its start puts the
            // installation back together before anything is read.
            platform::fs::recoverFileSet(m_dir.path());
            EXPECT_EQ(agenciesAsTheStartReadsThem(), agencies);
            EXPECT_EQ(designs(), userDesigns);
            EXPECT_TRUE(commitLeftovers().isEmpty()) << commitLeftovers().join(u' ').toStdString();
        }
        ASSERT_NO_THROW(update());
        EXPECT_EQ(agenciesAsTheStartReadsThem(), agencies);
        EXPECT_EQ(column(UserData, QStringLiteral("SELECT Dairitenmei FROM T_DairitenJyoho")), agencies);
        EXPECT_EQ(designs(), userDesigns);
        EXPECT_EQ(read("MDB/System/InsurancePlan_backup.mdb"), before.value("MDB/System/InsurancePlan_backup.mdb"));
        EXPECT_TRUE(commitLeftovers().isEmpty()) << commitLeftovers().join(u' ').toStdString();
        EXPECT_TRUE(leftovers().isEmpty()) << leftovers().join(u' ').toStdString();
    }
    // Every file kept, every database and file moved, the record and the tidying.
    EXPECT_GT(step, 2 * 20);
}

// A move of the final commit that fails (a full disk half-way through the
// databases, a folder in the place of a file) puts back every file the
// commit had replaced, and the message says so, names the file and says
// what to do.
TEST_F(UpdateTest, aFailureInsideTheCommitLeavesTheInstallationAsItWasAndSaysSo)
{
    makeUsersInstallationOfTheVersionBefore();
    struct Case
    {
        const char *name;
        int failAt; // the step that fails; -1: none, the folder below does
        const char *folder;
        const char *says;
    };
    const Case cases[] = {
        {"a full disk at a move half-way", 40, nullptr, "No space left on device"},
        {"a folder in the place of a file", -1, "OTHER/BOBUNBANGO.ini", "OTHER/BOBUNBANGO.ini is not a file"},
    };
    const QMap<QString, QByteArray> before = files();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        restore(before);
        if (c.folder) {
            QFile::remove(path(c.folder));
            ASSERT_TRUE(QDir().mkpath(path(c.folder) + QStringLiteral("/inside")));
        }
        const QMap<QString, QByteArray> was = files();
        try {
            update([&c, this](int at) {
                if (at == c.failAt)
                    throw platform::fs::FsError(platform::fs::FsError::Code::WriteFailed, path(UserData.file), ENOSPC);
            });
            ADD_FAILURE() << "the update went through";
        } catch (const InstallError &e) {
            const QString message = QString::fromUtf8(e.what());
            EXPECT_TRUE(message.contains(QString::fromUtf8(c.says))) << e.what();
            EXPECT_TRUE(message.contains(QStringLiteral("The update stopped and the installation is as it was")))
                << e.what();
            EXPECT_TRUE(message.contains(QStringLiteral("update again"))) << e.what();
        }
        EXPECT_TRUE(changedFiles(was).isEmpty()) << changedFiles(was).join(u' ').toStdString();
        EXPECT_TRUE(leftovers().isEmpty()) << leftovers().join(u' ').toStdString();
    }
}

// A kept database that the update cannot read and write again stops it with
// the cause first (not as a wrong password), and nothing changes.
TEST_F(UpdateTest, aKeptFileThatIsNoWritableFileStopsTheUpdateWithItsCauseFirst)
{
    QTemporaryDir elsewhere;
    const QString copy = elsewhere.path() + QStringLiteral("/UserData.mdb");
    ASSERT_TRUE(QFile::copy(path(UserData.file), copy));
    struct Case
    {
        const char *name;
        std::function<void(const QString &)> make; // puts the entry at the agency list's place
        const char *cause;
    };
    const Case cases[] = {
        {"read-only", [](const QString &p) { ::chmod(QFile::encodeName(p).constData(), 0444); }, "is read-only"},
        {"a link",
         [&copy](const QString &p) {
             QFile::remove(p);
             QFile::link(copy, p);
         },
         "is a symbolic link"},
        {"a FIFO",
         [](const QString &p) {
             QFile::remove(p);
             ::mkfifo(QFile::encodeName(p).constData(), 0600);
         },
         "is a FIFO"},
        {"a folder",
         [](const QString &p) {
             QFile::remove(p);
             QDir().mkpath(p);
         },
         "is a folder"},
    };
    const QByteArray agencies = read(UserData.file);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        c.make(path(UserData.file));
        const QMap<QString, QByteArray> was = files();
        try {
            update();
            ADD_FAILURE() << "the update went through";
        } catch (const InstallError &e) {
            EXPECT_TRUE(e.context().startsWith(QStringLiteral("MDB/System/UserData.mdb ") + QString::fromUtf8(c.cause)))
                << e.what();
            EXPECT_FALSE(e.context().contains(QStringLiteral("password"))) << e.what();
            EXPECT_TRUE(e.context().contains(QStringLiteral("The update stopped and the installation is as it was")))
                << e.what();
        }
        EXPECT_TRUE(changedFiles(was).isEmpty()) << changedFiles(was).join(u' ').toStdString();
        EXPECT_TRUE(leftovers().isEmpty());
        // The agency list back for the next case.
        QFile::remove(path(UserData.file));
        QDir(path(UserData.file)).removeRecursively();
        write(UserData.file, agencies);
    }
}

// Where even putting back fails (here the kept agency list is taken away by a
// folder in its place once the new one is in), the message says the update
// stopped half-way and what to do; once the cause is mended, the next update
// puts the installation back and goes through with the user's rows.
TEST_F(UpdateTest, anUpdateThatCannotPutBackSaysItStoppedHalfWayAndTheNextOneMendsIt)
{
    makeUsersInstallationOfTheVersionBefore();
    const QString kept = path("MDB/System/.UserData.mdb.~before");
    QByteArray agencies;
    try {
        update([&](int) {
            if (!agencies.isEmpty() || QFileInfo::exists(path(UserData.file) + QStringLiteral(".building")))
                return;
            QFile f(kept);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            agencies = f.readAll();
            f.close();
            QFile::remove(kept);
            QDir().mkpath(kept + QStringLiteral("/in the way"));
            throw platform::fs::FsError(platform::fs::FsError::Code::WriteFailed, path("OTHER/BOBUNBANGO.ini"), ENOSPC);
        });
        ADD_FAILURE() << "the update went through";
    } catch (const InstallError &e) {
        const QString message = QString::fromUtf8(e.what());
        EXPECT_TRUE(message.contains(QStringLiteral("The update stopped half-way"))) << e.what();
        EXPECT_TRUE(message.contains(QStringLiteral("run plenora-install on it again"))) << e.what();
    }
    ASSERT_FALSE(agencies.isEmpty());
    // The cause mended: the kept file where it was.
    QDir(kept).removeRecursively();
    {
        QFile f(kept);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(agencies);
    }
    update();
    EXPECT_EQ(agenciesAsTheStartReadsThem(), QStringList{QStringLiteral("登録した代理店")});
    EXPECT_EQ(designs(), QStringList{QStringLiteral("山田様/山ｘ")});
    EXPECT_TRUE(commitLeftovers().isEmpty()) << commitLeftovers().join(u' ').toStdString();
}

// An update removes from MDB/System only the databases an earlier build made
// there and this one no longer makes; the user's own files stay.
TEST_F(UpdateTest, anUpdateRemovesOnlyWhatTheInstallerMadeInTheSystemFolder)
{
    makeUsersInstallationOfTheVersionBefore();
    {
        Database system =
            Database::open(path("MDB/System/System.mdb"), platform::settings::Settings::current().systemMdbPassword());
        system.execute(QStringLiteral("INSERT INTO T_SYSTEM (Category, FilePath, Password) VALUES ('Dropped', ?, 'x')"),
                       {path("MDB/System/Dropped.mdb")});
    }
    write("MDB/System/Dropped.mdb", "a database of the version before");
    write("MDB/System/メモ.txt", "the user's note");
    const QByteArray backup = read("MDB/System/InsurancePlan_backup.mdb");

    update();

    EXPECT_EQ(read("MDB/System/InsurancePlan_backup.mdb"), backup);
    EXPECT_EQ(read("MDB/System/メモ.txt"), QByteArray("the user's note"));
    EXPECT_FALSE(QFileInfo::exists(path("MDB/System/Dropped.mdb")));
    EXPECT_EQ(designs(), QStringList{QStringLiteral("山田様/山ｘ")});
}

TEST(KeptData, namesTheUsersStoresAndSettingsOnly)
{
    EXPECT_TRUE(install::isKeptCategory(QStringLiteral("InsurancePlan")));
    EXPECT_TRUE(install::isKeptCategory(QStringLiteral("UserData")));
    for (const char *replaced : {"WorkTable", "GamenCtrl", "Kyotsu", "ShohinJyoho", "Hukusu", "TempMultiple"})
        EXPECT_FALSE(install::isKeptCategory(QString::fromUtf8(replaced))) << replaced;
    EXPECT_TRUE(install::isKeptImageFile(QStringLiteral("OTHER/LASTAGBR.ini")));
    EXPECT_FALSE(install::isKeptImageFile(QStringLiteral("OTHER/BOBUNBANGO.ini")));
}

} // namespace
