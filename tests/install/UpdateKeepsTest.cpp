// A build over an existing installation (an update) keeps what the user made:
// the saved designs, the agency list and the settings; it replaces the rest.
#include "install/builder/InstallError.h"
#include "install/builder/InstallationBuilder.h"
#include "install/builder/KeptData.h"
#include "platform/db/Database.h"
#include "platform/settings/Settings.h"

#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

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
    // agency list that a fresh installation would get.
    void update() const
    {
        const install::TableData demoAgency{QStringLiteral("UserData"),
                                            QString(),
                                            QStringLiteral("T_DairitenJyoho"),
                                            {QStringLiteral("ID"), QStringLiteral("Dairitenmei")},
                                            {{1, QStringLiteral("見本代理店")}}};
        install::makeMinimalInstallation(m_dir.path(), {demoAgency});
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
