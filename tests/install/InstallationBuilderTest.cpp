/*
 * Builds whole installations into temporary folders and checks what lies on disk afterwards: the
 * rows of T_SYSTEM and T_FILEDIR, the password and mode of the files, and what is left after a
 * rebuild, a failure or a refusal. The CategoryRow tests read one installation built for their
 * suite, while each BuilderTest test has a folder of its own that it may build into several times.
 * The helpers open System.mdb first, because its T_SYSTEM rows hold the paths and passwords that
 * lead to the other databases. Installations are compared as text through dump(), with the root
 * path masked.
 */
#include "install/builder/InstallError.h"
#include "install/builder/InstallationBuilder.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/settings/Settings.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <utility>
#include <vector>

using install::Folders;
using install::InstallationBuilder;
using install::InstallError;
using platform::db::Database;
using platform::db::DbError;

namespace {

QString systemPassword() { return platform::settings::Settings::current().systemMdbPassword(); }

Database openSystem(const QString &root)
{
    return Database::open(root + QStringLiteral("/MDB/System/System.mdb"), systemPassword());
}

// Takes the category from the first column and the stored value from the second, by position. A
// category stored twice gives a list of two values, which is how the one-row check notices
// duplicates. The table name is joined into the SQL unquoted, so callers pass fixed names.
QMap<QString, QStringList> rowsByCategory(const QString &root, const QString &table)
{
    Database db = openSystem(root);
    QMap<QString, QStringList> rows;
    auto rs = db.openRecordset(QStringLiteral("SELECT * FROM ") + table + QStringLiteral(" ORDER BY rowid"));
    for (; !rs.eof(); rs.moveNext())
        rows[rs.field(0).toString()].append(rs.field(1).toString());
    return rows;
}

// Every table and row of every database of the installation, as text; the
// root folder is written as "<root>" so that two folders compare.
QString dump(const QString &root)
{
    QString out;
    Database system = openSystem(root);
    // A map sorted by path, so the dump's order does not depend on the order of the T_SYSTEM rows.
    // The paths under one installation share its root as prefix, so two roots sort their files
    // alike.
    QMap<QString, QString> passwords;
    // T_SYSTEM has no row for System.mdb itself, so it is added here; without this its own rows
    // would be missing from the comparison.
    passwords[root + QStringLiteral("/MDB/System/System.mdb")] = systemPassword();
    auto rs = system.openRecordset(QStringLiteral("SELECT FilePath, Password FROM T_SYSTEM"));
    for (; !rs.eof(); rs.moveNext()) {
        const QString path = rs.field(0).toString();
        // A path ending in a slash stands for a folder whose databases share the row's password,
        // as MDB/Rate/ does for the product databases. insert() replaces an earlier entry, so for
        // Common.mdb, which lies in that folder and also has its own row, the row read later
        // decides.
        if (path.endsWith(u'/')) {
            for (const QString &name : QDir(path).entryList({QStringLiteral("*.mdb")}, QDir::Files))
                passwords.insert(path + name, rs.field(1).toString());
        } else {
            passwords.insert(path, rs.field(1).toString());
        }
    }
    for (auto it = passwords.cbegin(); it != passwords.cend(); ++it) {
        // The heading is written before the existence check, so a database that has a row but no
        // file still leaves a trace, and the dumps differ when it exists in only one of the two
        // installations.
        out += QStringLiteral("== ") + QString(it.key()).replace(root, QStringLiteral("<root>")) + u'\n';
        if (!QFileInfo::exists(it.key()))
            continue;
        Database db = Database::open(it.key(), it.value());
        // sqlite_master lists indexes and other objects beside the tables. Their definitions are
        // compared too, but rows are read only where the definition begins with CREATE TABLE.
        // Sorting by name makes the order of creation irrelevant.
        auto tables = db.openRecordset(QStringLiteral("SELECT name, sql FROM sqlite_master ORDER BY name"));
        for (; !tables.eof(); tables.moveNext()) {
            out += tables.field(1).toString() + u'\n';
            if (tables.field(1).toString().startsWith(QStringLiteral("CREATE TABLE"))) {
                // Within a table the rowid order is kept, so the same rows inserted in another
                // order count as a difference.
                auto rows = db.openRecordset(QStringLiteral("SELECT * FROM [") + tables.field(0).toString()
                                             + QStringLiteral("] ORDER BY rowid"));
                for (; !rows.eof(); rows.moveNext()) {
                    // Values are compared as text: a NULL and an empty string both come out as
                    // nothing between the bars, so a test that must tell them apart has to read
                    // the field itself.
                    for (int c = 0; c < rows.fieldCount(); ++c)
                        out += rows.field(c).toString().replace(root, QStringLiteral("<root>")) + u'|';
                    out += u'\n';
                }
            }
        }
    }
    return out;
}

// Lists the files still bearing the temporary suffix of staging. The tests expect none after a
// successful build and none after a failed one.
QStringList leftovers(const QString &root)
{
    QStringList found;
    QDirIterator it(root, {QStringLiteral("*.building")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        found.append(it.next());
    return found;
}

// The place a category gets in a fresh installation: the fixed place the
// start-up rewrite gives it, so that the first start changes nothing.
struct PlaceCase
{
    const char *table;
    const char *category;
    // The text is compared exactly, so a trailing slash counts: "MDB/Rate/" and "MDB/Rate" are
    // different places.
    const char *place; // relative to the root; "" = see the test
};

void PrintTo(const PlaceCase &c, std::ostream *os) { *os << c.table << "." << c.category; }

// Used with both TEST_P and TEST_F, which GoogleTest runs as two suites, so the installation is
// built once for each of them. The TEST_F tests have no parameter and must not call GetParam(). As
// the folder is shared within a suite, a test here must not change it.
class CategoryRow : public ::testing::TestWithParam<PlaceCase>
{
protected:
    static void SetUpTestSuite()
    {
        // Held by pointer so that the folder is removed in TearDownTestSuite, while the program is
        // still running, and a second suite can start with a new one.
        s_root = new QTemporaryDir;
        install::makeMinimalInstallation(s_root->path());
    }
    static void TearDownTestSuite() { delete s_root; }
    static QTemporaryDir *s_root;
};
QTemporaryDir *CategoryRow::s_root = nullptr;

TEST_P(CategoryRow, liesWhereTheStartUpRewritePutsIt)
{
    const PlaceCase &c = GetParam();
    const QString root = Folders::of(s_root->path()).root;
    const auto rows = rowsByCategory(root, QString::fromUtf8(c.table));
    const QString category = QString::fromUtf8(c.category);
    // Stops the test here when the category is absent or doubled, since first() on an empty list
    // below would be invalid.
    ASSERT_EQ(rows.value(category).size(), 1) << "one row per category";
    const QString stored = rows.value(category).first();
    const QString place = QString::fromUtf8(c.place);
    // A fixed place is the root, a slash and the relative path: for Kyotsu the row must read
    // <root>/MDB/Rate/Common.mdb. The two checks further down apply only to rows whose place is
    // left empty in the table.
    if (!place.isEmpty()) {
        EXPECT_EQ(stored, root + u'/' + place);
        return;
    }
    if (category == u"ZovUser" || category == u"Kestrano" || category == u"Excel") {
        // Outside the installation: the rewrite keeps the first two as stored.
        EXPECT_FALSE(stored.startsWith(root + u'/')) << stored.toStdString();
        EXPECT_TRUE(stored.startsWith(u'/'));
        return;
    }
    // No fixed place: the row lies in a folder that the folder rule moves.
    const QStringList moved = QString::fromUtf8(c.table) == u"T_SYSTEM"
                                  ? QStringList{QStringLiteral("Rate"), QStringLiteral("System")}
                                  : QStringList{QStringLiteral("DLL"), QStringLiteral("EXCEL"), QStringLiteral("MDB"),
                                                QStringLiteral("OTHER"), QStringLiteral("TEMPLATE")};
    // Only the immediate parent folder counts: <root>/MDB/System/X.mdb gives "System", which is in
    // the T_SYSTEM list, while a file one folder deeper would give another name and fail.
    const QString parent = QFileInfo(stored).dir().dirName();
    EXPECT_TRUE(moved.contains(parent)) << stored.toStdString();
    // The slash after the root is part of the prefix, so a sibling folder whose name merely begins
    // with the root's name does not pass as inside.
    EXPECT_TRUE(stored.startsWith(root + u'/')) << stored.toStdString();
}

// clang-format off
const PlaceCase placeCases[] = {
    {"T_SYSTEM", "ShohinJyoho", "MDB/Rate/"},
    {"T_SYSTEM", "Kyotsu", "MDB/Rate/Common.mdb"},
    {"T_SYSTEM", "WorkTable", "MDB/System/WorkTable.mdb"},
    {"T_SYSTEM", "UserData", "MDB/System/UserData.mdb"},
    {"T_SYSTEM", "GamenCtrl", "MDB/System/GamenCtrl.mdb"},
    {"T_SYSTEM", "Tansu1st", "MDB/System/Tansu1st.mdb"},
    {"T_SYSTEM", "Tansu3rd", "MDB/System/Tansu3rd.mdb"},
    {"T_SYSTEM", "Toshisei", "MDB/System/Toshisei.mdb"},
    {"T_SYSTEM", "InsurancePlan", "MDB/System/InsurancePlan.mdb"},
    {"T_SYSTEM", "InsuranceMultiplePlan", "MDB/System/InsuranceMultiplePlan.mdb"},
    {"T_SYSTEM", "TempMultiple", "MDB/System/TempMultiple.mdb"},
    {"T_SYSTEM", "InsuranceULPlan", "MDB/System/InsuranceULPlan.mdb"},
    {"T_SYSTEM", "Hukusu", "MDB/System/Hukusu.mdb"},
    {"T_SYSTEM", "InsuranceSetPlan", ""},
    {"T_FILEDIR", "PlenoraMenu", "Plenora2012"},
    {"T_FILEDIR", "AgJyoho", "OTHER/代理店情報登録変更.xls"},
    {"T_FILEDIR", "IniFile", "OTHER/LASTAGBR.ini"},
    {"T_FILEDIR", "Tool", "EXCEL"},
    {"T_FILEDIR", "Template", "TEMPLATE"},
    {"T_FILEDIR", "PreSekkeisho", "OTHER/設計書.xlsx"},
    {"T_FILEDIR", "BobunBango", "OTHER/BOBUNBANGO.ini"},
    {"T_FILEDIR", "PreMoshikomisho", "OTHER/一括申込書.xlsx"},
    {"T_FILEDIR", "PreCommisson", "OTHER/手数料試算書.xlsx"},
    {"T_FILEDIR", "ZovUser", ""},
    {"T_FILEDIR", "Excel", ""},
    {"T_FILEDIR", "Tabrino", "OTHER/Tabrino.exe"},
    {"T_FILEDIR", "Kestrano", ""},
    {"T_FILEDIR", "BobunBangoUl1", "OTHER/BOBUNBANGO_UL1.ini"},
    {"T_FILEDIR", "PreMoshikomishoHikae", "OTHER/一括申込書控.xlsx"},
    {"T_FILEDIR", "ChanelCorp", "OTHER/Corp.ini"},
    {"T_FILEDIR", "PlenoraInfoINIFile", "OTHER/PLENORAINFO.ini"},
    {"T_FILEDIR", "PlenoraSetupINIFile", "OTHER/PlenoraSetupINIFile.ini"},
    {"T_FILEDIR", "AppMultipleINIFile", "OTHER/APPMULTIPLE.ini"},
    {"T_FILEDIR", "QuorinINIFile", "OTHER/QUORINWORK.ini"},
    {"T_FILEDIR", "SetPlanHelpFile", ""},
    {"T_FILEDIR", "UpsellData", ""},
    {"T_FILEDIR", "UpSellFlag", ""},
    {"T_FILEDIR", "PreUpsellList", ""},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Installation, CategoryRow, ::testing::ValuesIn(placeCases),
                         [](const auto &p) { return std::string(p.param.table) + "_" + p.param.category; });

// Compares in both directions, so a category added to or dropped from the builder must be added to
// or dropped from placeCases too. Sets hide duplicates; those are left to the one-row check of the
// parameterised test.
TEST_F(CategoryRow, noCategoryIsMissingOrExtra)
{
    QSet<QString> expected[2];
    for (const PlaceCase &c : placeCases)
        expected[QString::fromUtf8(c.table) == u"T_SYSTEM" ? 0 : 1].insert(QString::fromUtf8(c.category));
    const QString root = Folders::of(s_root->path()).root;
    const auto system = rowsByCategory(root, QStringLiteral("T_SYSTEM")).keys();
    const auto filedir = rowsByCategory(root, QStringLiteral("T_FILEDIR")).keys();
    EXPECT_EQ(QSet<QString>(system.begin(), system.end()), expected[0]);
    EXPECT_EQ(QSet<QString>(filedir.begin(), filedir.end()), expected[1]);
}

TEST_F(CategoryRow, everyDatabaseIsKeyedWithItsOwnPassword)
{
    const QString root = Folders::of(s_root->path()).root;
    EXPECT_THROW(Database::open(root + QStringLiteral("/MDB/System/System.mdb"), QStringLiteral("WRONG")), DbError);
    Database system = openSystem(root);
    auto rs = system.openRecordset(QStringLiteral("SELECT Category, FilePath, Password FROM T_SYSTEM"));
    int databases = 0;
    for (; !rs.eof(); rs.moveNext()) {
        const QString path = rs.field(QStringLiteral("FilePath")).toString();
        // The product row names a folder, not a file, so there is nothing to open.
        if (path.endsWith(u'/'))
            continue;
        const QString password = rs.field(QStringLiteral("Password")).toString();
        // With an empty stored password the next two checks would make the same call and expect
        // opposite results, so the test ends here instead.
        ASSERT_FALSE(password.isEmpty()) << path.toStdString();
        EXPECT_NO_THROW(Database::open(path, password)) << path.toStdString();
        // Refusal of an empty password shows that the file is really keyed, and that the stored
        // password did not open it merely because none was needed.
        EXPECT_THROW(Database::open(path, QString()), DbError) << path.toStdString();
        ++databases;
    }
    // The 14 T_SYSTEM categories less the one that names a folder. A new database category changes
    // this number.
    EXPECT_EQ(databases, 13);
}

TEST_F(CategoryRow, foldersAndTheFilesTheSystemOnlyRewritesExist)
{
    const QString root = Folders::of(s_root->path()).root;
    for (const char *folder : {"EXCEL", "OTHER", "TEMPLATE", "MDB/Rate", "MDB/System"})
        EXPECT_TRUE(QFileInfo(root + u'/' + QLatin1String(folder)).isDir()) << folder;

    QFile ini(root + QStringLiteral("/OTHER/LASTAGBR.ini"));
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    // The lines end in CR LF and carry a key padded to nine characters, then a colon at index 9:
    // "BRNAME" takes three spaces, while "BRADDRESS" fills the field and takes none.
    const QStringList lines = QString::fromUtf8(ini.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    QStringList keys;
    for (const QString &line : lines) {
        // Guards the access to line[9] below: a shorter line ends the test instead of reading past
        // its end.
        ASSERT_GE(line.size(), 10);
        EXPECT_EQ(line[9], u':') << line.toStdString();
        keys.append(line.left(9).trimmed());
    }
    // Compared as a list, so the order of the keys in the file is fixed as well as their names.
    EXPECT_EQ(keys,
              (QStringList{"BRNAME", "BRADDRESS", "BRTEL", "AGENTNO", "SOSASHA", "TREATMENT", "COMMODE", "CHANEL"}));

    QFile setup(root + QStringLiteral("/OTHER/PlenoraSetupINIFile.ini"));
    ASSERT_TRUE(setup.open(QIODevice::ReadOnly));
    const QByteArray text = setup.readAll();
    EXPECT_TRUE(text.startsWith("[Plenora2012Setup]"));
    EXPECT_TRUE(text.contains("PRINTDLG=0"));

    QFile info(root + QStringLiteral("/OTHER/PLENORAINFO.ini"));
    ASSERT_TRUE(info.open(QIODevice::ReadOnly));
    // Splitting at the line feed alone may leave a carriage return at the end of each piece, which
    // does no harm because only the beginnings are compared. The keys use the same nine-character
    // field as LASTAGBR.ini.
    const QList<QByteArray> infoLines = info.readAll().split('\n');
    ASSERT_GE(infoLines.size(), 2);
    EXPECT_TRUE(infoLines[0].startsWith("TOOLID   :"));
    EXPECT_TRUE(infoLines[1].startsWith("BUNYA    :"));

    QFile bobun(root + QStringLiteral("/OTHER/BOBUNBANGO.ini"));
    ASSERT_TRUE(bobun.open(QIODevice::ReadOnly));
    EXPECT_FALSE(bobun.readLine().trimmed().isEmpty());
    EXPECT_TRUE(leftovers(root).isEmpty());
}

// The files the builder wrote below `root`, each with what lstat says of it;
// the build writes its templates into its own installation itself, and those
// are left out.
std::vector<std::pair<QString, struct stat>> builtFiles(const QString &root)
{
    std::vector<std::pair<QString, struct stat>> files;
    QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (path.contains(QStringLiteral("/TEMPLATE/")))
            continue;
        struct stat st
        {
        };
        // lstat describes a link itself, not what it points to. A failure is recorded without
        // stopping, since ASSERT cannot be used in a function that returns a value; st then stays
        // zeroed and fails the callers' mode checks too.
        EXPECT_EQ(::lstat(QFile::encodeName(path).constData(), &st), 0) << path.toStdString();
        files.emplace_back(path, st);
    }
    return files;
}

// Every file the builder writes holds or will hold customer data (agency
// entries, saved designs, passwords): its owner's alone.
TEST_F(CategoryRow, everyFileTheBuilderWritesIsTheOwnersAlone)
{
    const auto files = builtFiles(Folders::of(s_root->path()).root);
    // The mask 07777 takes in the set-ID and sticky bits, so a file with any of those set fails as
    // well.
    for (const auto &[path, st] : files)
        EXPECT_EQ(st.st_mode & 07777, 0600u) << path.toStdString();
    // Keeps the loop from passing on an empty or short list: the 13 databases of T_SYSTEM and
    // System.mdb already make 14 files.
    EXPECT_GT(files.size(), 13u);
}

// GoogleTest makes a new fixture object for each test, so every test begins with an empty folder
// that is removed afterwards.
class BuilderTest : public ::testing::Test
{
protected:
    QString root() const { return Folders::of(m_dir.path()).root; }
    QTemporaryDir m_dir;
};

// A table of the test's own, so that the test does not depend on the schemas.
const install::DataSource agencyTable = [](install::InstallationWriter &w) {
    // IF NOT EXISTS lets this source run where the table already exists, be it from a schema or an
    // earlier build.
    w.database(QStringLiteral("UserData"))
        .execute(QStringLiteral("CREATE TABLE IF NOT EXISTS T_DairitenJyoho (ID INTEGER, Dairitentoriatsukaisha TEXT,"
                                " Dairitenmei TEXT, Dairitenjyusho TEXT, Dairitendenwabango TEXT)"));
};

TEST_F(BuilderTest, chosenRowsLandInTheirDatabases)
{
    // The values are chosen to be awkward: an apostrophe, which would break SQL joined from text,
    // and an invalid QVariant, which must arrive as NULL. The empty second field means that the
    // database belongs to no product.
    const install::TableData agencies{
        QStringLiteral("UserData"),
        QString(),
        QStringLiteral("T_DairitenJyoho"),
        {QStringLiteral("ID"), QStringLiteral("Dairitenmei"), QStringLiteral("Dairitenjyusho")},
        {{12, QStringLiteral("オブライエン's 代理店"), QVariant()}}};
    const install::DataSource product = [](install::InstallationWriter &w) {
        w.database(QStringLiteral("ShohinJyoho"), QStringLiteral("WV2"))
            .execute(QStringLiteral("CREATE TABLE IF NOT EXISTS T_Probe (x INTEGER)"));
        // The table must be created before this insert, so both steps stand in one source, in this
        // order.
        w.insert({QStringLiteral("ShohinJyoho"),
                  QStringLiteral("WV2"),
                  QStringLiteral("T_Probe"),
                  {QStringLiteral("x")},
                  {{1}, {2}}});
    };
    install::makeMinimalInstallation(m_dir.path(), {agencies}, {agencyTable, product});

    const auto system = rowsByCategory(root(), QStringLiteral("T_SYSTEM"));
    Database userData = Database::open(system.value(QStringLiteral("UserData")).first(), QStringLiteral("UsDt3Pw"));
    auto rs = userData.openRecordset(
        QStringLiteral("SELECT Dairitenmei, Dairitenjyusho FROM T_DairitenJyoho WHERE ID = ?"), {12});
    ASSERT_FALSE(rs.eof());
    EXPECT_EQ(rs.field(0).toString(), QStringLiteral("オブライエン's 代理店"));
    // An invalid variant is how NULL reads back; an empty string would be valid and fail here.
    EXPECT_FALSE(rs.field(1).isValid());

    // The product code becomes the file name, so "WV2" is stored as WV2.mdb in the folder of the
    // ShohinJyoho row. The sum 1 + 2 = 3 shows that each row was inserted exactly once.
    Database wv2 = Database::open(root() + QStringLiteral("/MDB/Rate/WV2.mdb"), QStringLiteral("ShRt4Vq"));
    EXPECT_EQ(wv2.openRecordset(QStringLiteral("SELECT sum(x) FROM T_Probe")).field(0).toInt(), 3);
}

TEST_F(BuilderTest, productCodesAndNamesFromDataAreChecked)
{
    // A code that climbs out of the folder, an empty one and one with SQL in it: since the code
    // becomes part of a file name, each must be refused.
    for (const char *code : {"../../x", "", "WV2; DROP"}) {
        const install::DataSource bad = [code](install::InstallationWriter &w) {
            w.database(QStringLiteral("ShohinJyoho"), QString::fromUtf8(code));
        };
        EXPECT_THROW(install::makeMinimalInstallation(m_dir.path(), {}, {bad}), InstallError) << code;
    }
    const install::TableData badTable{
        QStringLiteral("UserData"), QString(), QStringLiteral("T_x; DROP TABLE T_y"), {QStringLiteral("ID")}, {{1}}};
    EXPECT_THROW(install::makeMinimalInstallation(m_dir.path(), {badTable}), InstallError);
    const install::TableData noCategory{
        QStringLiteral("Nowhere"), QString(), QStringLiteral("T"), {QStringLiteral("ID")}, {{1}}};
    EXPECT_THROW(install::makeMinimalInstallation(m_dir.path(), {noCategory}), InstallError);
    // After five refused builds into the same folder no product database may be left behind.
    EXPECT_TRUE(QDir(root() + QStringLiteral("/MDB/Rate")).entryList(QDir::Files).isEmpty());
}

TEST_F(BuilderTest, rebuildGivesTheSameRowsAndDropsStaleDatabases)
{
    const install::TableData agencies{QStringLiteral("UserData"),
                                      QString(),
                                      QStringLiteral("T_DairitenJyoho"),
                                      {QStringLiteral("ID"), QStringLiteral("Dairitenmei")},
                                      {{1, QStringLiteral("A")}, {2, QStringLiteral("B")}}};
    install::makeMinimalInstallation(m_dir.path(), {agencies}, {agencyTable});
    const QString first = dump(root());

    // Another folder gives the same installation, paths aside.
    QTemporaryDir other;
    // Gives the same sources a different root; a path stored without going through the root, or a
    // value that varies from run to run, would show up as a difference.
    install::makeMinimalInstallation(other.path(), {agencies}, {agencyTable});
    EXPECT_EQ(dump(Folders::of(other.path()).root), first);

    // Not a real database, only a file where product databases lie. dump() would list it there, so
    // the rebuild has to remove it before the comparison.
    QFile stale(root() + QStringLiteral("/MDB/Rate/OLD.mdb"));
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.write("x");
    stale.close();
    install::makeMinimalInstallation(m_dir.path(), {agencies}, {agencyTable});
    // Equality also shows that rebuilding in place does not add the rows a second time: agencies 1
    // and 2 are still there once each.
    EXPECT_EQ(dump(root()), first);
    EXPECT_FALSE(QFileInfo::exists(stale.fileName()));
    EXPECT_TRUE(leftovers(root()).isEmpty());
}

TEST_F(BuilderTest, failedBuildLeavesThePreviousInstallation)
{
    const install::TableData agencies{
        QStringLiteral("UserData"), QString(), QStringLiteral("T_DairitenJyoho"), {QStringLiteral("ID")}, {{7}}};
    install::makeMinimalInstallation(m_dir.path(), {agencies}, {agencyTable});
    const QString before = dump(root());

    const install::DataSource failing = [](install::InstallationWriter &w) {
        // Writes row 8 before throwing, so that the failure comes with work already done. The dump
        // afterwards must still show row 7 and no row 8.
        w.insert(
            {QStringLiteral("UserData"), QString(), QStringLiteral("T_DairitenJyoho"), {QStringLiteral("ID")}, {{8}}});
        throw std::runtime_error("generator failed");
    };
    try {
        install::makeMinimalInstallation(m_dir.path(), {}, {agencyTable, failing});
        FAIL() << "build succeeded";
    } catch (const InstallError &e) {
        // A foreign exception from a data source comes out as InstallError with its message kept
        // in the text, so callers need to catch one type only.
        EXPECT_EQ(e.code(), InstallError::Code::DataSourceFailed);
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QStringLiteral("generator failed")));
    }
    EXPECT_EQ(dump(root()), before);
    EXPECT_TRUE(leftovers(root()).isEmpty());

    // A fresh folder gets no System.mdb from a failed build.
    QTemporaryDir fresh;
    EXPECT_THROW(install::makeMinimalInstallation(fresh.path(), {}, {failing}), InstallError);
    EXPECT_FALSE(QFileInfo::exists(fresh.path() + QStringLiteral("/MDB/System/System.mdb")));
}

// The files are staged under a temporary name beside their place: a link
// planted at that name (by another account of a shared installation) is
// never written through, the build writes its own file.
TEST_F(BuilderTest, aLinkPlantedAtAStagedFilesNameIsNotFollowed)
{
    install::makeMinimalInstallation(m_dir.path());
    QTemporaryDir outsideDir;
    const QString outside = outsideDir.filePath(QStringLiteral("theirs.ini"));
    {
        QFile theirs(outside);
        ASSERT_TRUE(theirs.open(QIODevice::WriteOnly));
        theirs.write("their settings\n");
    }
    // A file of the image that an update replaces (the user's settings it keeps).
    const QString ini = root() + QStringLiteral("/OTHER/BOBUNBANGO.ini");
    const QByteArray built = [&] {
        QFile file(ini);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    // An empty file would make the comparison at the end prove nothing.
    ASSERT_FALSE(built.isEmpty());
    // The name must be exactly the one the builder stages this file under; if the suffix there
    // changes, this test no longer meets the link and passes without checking anything.
    ASSERT_TRUE(QFile::link(outside, ini + QStringLiteral(".building")));

    install::makeMinimalInstallation(m_dir.path());
    QFile theirs(outside);
    ASSERT_TRUE(theirs.open(QIODevice::ReadOnly));
    EXPECT_EQ(theirs.readAll(), QByteArray("their settings\n"));
    // Renaming the planted link into place would leave the outside file unchanged as well, so the
    // installed file itself must also be a regular one.
    EXPECT_FALSE(QFileInfo(ini).isSymLink());
    QFile again(ini);
    ASSERT_TRUE(again.open(QIODevice::ReadOnly));
    EXPECT_EQ(again.readAll(), built);
    EXPECT_TRUE(leftovers(root()).isEmpty());
}

// A group-shared installation (its folder set-group-ID, docs/text-and-ini.md):
// every file the builder writes belongs to the folder's group and is the
// owner's and the group's, no one else's.
TEST_F(BuilderTest, aGroupSharedInstallationGetsFilesForOwnerAndGroup)
{
    // The folder has to exist before the build, because its set-group-ID bit is what tells the
    // builder that the installation is shared.
    ASSERT_TRUE(QDir().mkpath(root()));
    struct stat folder
    {
    };
    ASSERT_EQ(::stat(QFile::encodeName(root()).constData(), &folder), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(root()).constData(), (folder.st_mode & 07777) | S_ISGID), 0);
    // Under this mask a plain creation with 0660 would give 0600, so the expected mode comes out
    // only if the builder sets it explicitly. The mask belongs to the whole process and is
    // therefore put back after the build.
    const mode_t previous = ::umask(077);
    install::makeMinimalInstallation(m_dir.path());
    ::umask(previous);
    const auto files = builtFiles(root());
    for (const auto &[path, st] : files) {
        EXPECT_EQ(st.st_mode & 07777, 0660u) << path.toStdString();
        EXPECT_EQ(st.st_gid, folder.st_gid) << path.toStdString();
    }
    EXPECT_GT(files.size(), 13u);
}

TEST_F(BuilderTest, folderNamesWithApostrophesOrWhatLooksLikeSqlAreWrittenExactly)
{
    // The second name holds a quote, a statement, a comment mark and something like a placeholder,
    // so it would alter the rows if it were pasted into SQL or expanded once more. The stored
    // paths must repeat the root character for character.
    for (const QString &name :
         {QStringLiteral("O'Brien's 保険"), QStringLiteral("x'); DELETE FROM T_FILEDIR; -- ${RootDir} */")}) {
        SCOPED_TRACE(name.toStdString());
        const QString folder = m_dir.filePath(name);
        install::makeMinimalInstallation(folder);
        const QString r = Folders::of(folder).root;
        EXPECT_EQ(rowsByCategory(r, QStringLiteral("T_FILEDIR")).value(QStringLiteral("IniFile")),
                  QStringList{r + QStringLiteral("/OTHER/LASTAGBR.ini")});
        EXPECT_EQ(rowsByCategory(r, QStringLiteral("T_SYSTEM")).value(QStringLiteral("ShohinJyoho")),
                  QStringList{r + QStringLiteral("/MDB/Rate/")});
    }
}

TEST_F(BuilderTest, folderNamesWithControlCharactersAreRefusedBeforeAnythingIsWritten)
{
    // A line break would once have ended a comment of the seed script.
    for (const QString &name : {QStringLiteral("a\nDROP TABLE T_SYSTEM; --"), QStringLiteral("tab\there"),
                                QStringLiteral("cr\r"), QStringLiteral("del\x7f"), QStringLiteral("ls\u2028")}) {
        SCOPED_TRACE(name.toStdString());
        const QString folder = m_dir.filePath(name);
        try {
            install::makeMinimalInstallation(folder);
            // Records the failure without leaving the loop, so the remaining names are still
            // tried.
            ADD_FAILURE() << "built";
        } catch (const InstallError &e) {
            EXPECT_EQ(e.code(), InstallError::Code::Target);
            EXPECT_TRUE(e.context().contains(QStringLiteral("control character"))) << e.what();
        }
        // The check of the name must come before the folder is created; a refusal after that would
        // leave an empty folder behind.
        EXPECT_FALSE(QFileInfo::exists(folder));
    }
}

TEST_F(BuilderTest, systemMdbTakesThePasswordOfTheBuild)
{
    install::BuildOptions options;
    // Seed rows and registered sources are switched off, as only the key of System.mdb matters
    // here.
    options.seedRows = false;
    options.registeredSources = false;
    options.systemMdbPassword = QStringLiteral("ABCDE");
    InstallationBuilder::build(m_dir.path(), options);
    const QString path = root() + QStringLiteral("/MDB/System/System.mdb");
    EXPECT_NO_THROW(Database::open(path, QStringLiteral("ABCDE")));
    // The password given in the options replaces the one from the settings and does not work
    // beside it.
    EXPECT_THROW(Database::open(path, systemPassword()), DbError);
}

} // namespace

TEST_F(BuilderTest, theBuiltTemplatesAreInstalledIntoTemplateAndAMissingFolderFailsTheBuild)
{
    QTemporaryDir built;
    // Two workbook files and one text file that must not be copied. Each holds its own name as
    // content, so a mix-up while copying would be noticed.
    for (const char16_t *name : {u"申込書_終身医療保険（09）.xlsx", u"取扱者報告書.xltx", u"notes.txt"}) {
        QFile file(built.filePath(QString::fromUtf16(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QString::fromUtf16(name).toUtf8());
    }
    install::BuildOptions options;
    options.seedRows = false;
    options.registeredSources = false;
    options.templatesDir = built.path();
    InstallationBuilder::build(m_dir.path(), options);

    const QDir templates(root() + QStringLiteral("/TEMPLATE"));
    // Sorting by name makes the list comparable; 取 comes before 申 in code order. The absence of
    // notes.txt shows that the folder is filtered and not copied whole.
    EXPECT_EQ(templates.entryList(QDir::Files, QDir::Name),
              (QStringList{QStringLiteral("取扱者報告書.xltx"), QStringLiteral("申込書_終身医療保険（09）.xlsx")}));
    QFile copied(templates.filePath(QStringLiteral("取扱者報告書.xltx")));
    ASSERT_TRUE(copied.open(QIODevice::ReadOnly));
    EXPECT_EQ(copied.readAll(), QStringLiteral("取扱者報告書.xltx").toUtf8());
    EXPECT_TRUE(leftovers(root()).isEmpty());

    // The installation's own TEMPLATE folder as the source copies nothing onto itself.
    options.templatesDir = templates.path();
    EXPECT_NO_THROW(InstallationBuilder::build(m_dir.path(), options));
    // Both templates must survive a build whose source and destination are the same folder, where
    // clearing the destination first would lose them.
    EXPECT_EQ(templates.entryList(QDir::Files).size(), 2);

    options.templatesDir = built.filePath(QStringLiteral("missing"));
    EXPECT_THROW(InstallationBuilder::build(m_dir.path(), options), InstallError);
}

namespace {

// The builder's failures are caught as every layer's error is: the code's
// reason and the context beside the message the logs write.
TEST(InstallError, isALayersErrorWithItsReasonAndContext)
{
    // Catching by the base class is part of the check: if InstallError did not derive from
    // LayerError, the exception would escape and fail the test. what() is the reason, a colon with
    // a space, and the context.
    try {
        throw InstallError(InstallError::Code::Target, QStringLiteral("/srv/plenora/Data"));
    } catch (const platform::boundary::LayerError &error) {
        EXPECT_STREQ(error.what(), "installation target: /srv/plenora/Data");
        EXPECT_EQ(error.reason(), QStringLiteral("installation target"));
        EXPECT_EQ(error.context(), QStringLiteral("/srv/plenora/Data"));
    }
}

} // namespace
