/*
 * Tests how the resolver turns categories stored in System.mdb into file paths and open databases,
 * and how it rewrites those rows when an installation has moved. The fixture builds a throwaway
 * installation and makes it the process-wide session, which is where the resolver finds its
 * folders, so a test redirects the resolver by changing the session. A test adds rows first, then
 * calls the resolver, then checks the result, the rows and the number of message boxes. Look-ups
 * are expected to fail silently and leave the caller's variable alone, while a failed rewrite
 * shows exactly one box. The rewrite tests extend the same fixture and compare whole tables with
 * lists of expected rows.
 */
#include "shell/CLS_SYSTEM.h"
#include "shell/HeldLookups.h"
#include "shell/SystemMdbProblem.h"
#include "shell/MC_SYSTEM.h"
#include "shell/Session.h"

#include "TestInstallation.h"

#include "platform/db/Database.h"
#include "platform/db/Transaction.h"
#include "platform/ui/Seams.h"
#include "platform/ui/testing/ScriptedMessageBox.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <optional>

using platform::db::Database;
using platform::ui::MessageBox;
using platform::ui::MsgButtons;
using platform::ui::MsgIcon;
using platform::ui::ScopedSeam;
using platform::ui::doubles::ScriptedMessageBox;
using plenora::CLS_SYSTEM;

namespace {

// Puts `folder` alone on PATH for the lifetime of the guard.
class ScopedPath
{
public:
    // The old value is read in the initializer list, so it is saved before the body overwrites
    // PATH.
    explicit ScopedPath(const QString &folder)
        : m_old(qgetenv("PATH"))
    {
        // PATH takes bytes, so the folder name goes through the same encoding that Qt uses for
        // file names.
        qputenv("PATH", QFile::encodeName(folder));
    }
    ~ScopedPath() { qputenv("PATH", m_old); }

private:
    QByteArray m_old;
};

// Common ground for the tests: a fresh installation in a temporary folder, made the current
// session, with message boxes recorded instead of shown. Each test gets its own fixture object, so
// rows and files never carry over from one test to the next.
class Resolver : public testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure here makes gtest skip the test body, so no test runs against a temporary
        // folder that could not be made.
        ASSERT_TRUE(dir.isValid());
        install.useAsSession();
    }
    // The session outlives the fixture, so it is reset here; otherwise the next test in this
    // process could start with folders that have been deleted.
    void TearDown() override { plenora::resetSession(); }

    // Both helpers merely build a path. Whether a file exists there depends on the test having
    // created it, and several tests rely on its absence.
    QString rate(const QString &file) const { return install.folders().g_RateDir + u'/' + file; }
    QString system(const QString &file) const { return install.folders().g_SystemDir + u'/' + file; }

    // The order of these members matters. The installation takes its path from `dir`, and the seam
    // refers to `boxes`, so each must come after what it uses. Destruction runs in reverse: the
    // seam is taken away first, and the temporary folder goes last.
    QTemporaryDir dir;
    TestInstallation install{dir.filePath(QStringLiteral("Plenora"))};
    ScriptedMessageBox boxes;
    ScopedSeam<MessageBox> boxSeam{boxes};
};

// --- ZOVFunc_GetFilePath ---------------------------------------------------

TEST_F(Resolver, filePathOfACategoryIsTheStoredPath)
{
    install.addFileRow(QStringLiteral("Template"), QStringLiteral("/x/TEMPLATE"));
    // Two rows share this category with different paths, so the look-up has to choose; the
    // expected answer is the row added first, "/first".
    install.addFileRow(QStringLiteral("Twice"), QStringLiteral("/first"));
    install.addFileRow(QStringLiteral("Twice"), QStringLiteral("/second"));

    QString path;
    EXPECT_TRUE(CLS_SYSTEM().ZOVFunc_GetFilePath(QStringLiteral("Template"), path));
    EXPECT_EQ(path, QStringLiteral("/x/TEMPLATE"));
    // The free function must answer like the method, so the tests use both ways in.
    EXPECT_TRUE(plenora::F_GetFilePath(QStringLiteral("Twice"), path));
    EXPECT_EQ(path, QStringLiteral("/first"));
}

TEST_F(Resolver, filePathFailuresLeaveTheCallersTextAndShowNothing)
{
    install.addFileRow(QStringLiteral("Template"), QStringLiteral("/x/TEMPLATE"));
    install.addFileRow(QStringLiteral("NullPath"), QVariant());

    // Three separate reasons to fail: no row at all, a row whose category differs in case
    // ("template" against "Template"), and a row that exists but holds a null path.
    for (const QString &category :
         {QStringLiteral("Missing"), QStringLiteral("template"), QStringLiteral("NullPath")}) {
        // A recognisable starting text, set anew for each category, shows that a failed look-up
        // does not clear or overwrite the caller's variable.
        QString path = QStringLiteral("kept");
        EXPECT_FALSE(CLS_SYSTEM().ZOVFunc_GetFilePath(category, path)) << qPrintable(category);
        EXPECT_FALSE(plenora::F_GetFilePath(category, path)) << qPrintable(category);
        EXPECT_EQ(path, QStringLiteral("kept"));
    }
    // A failed look-up is reported through the return value alone; telling the user is left to the
    // caller.
    EXPECT_EQ(boxes.count(), 0u);
}

TEST_F(Resolver, everyLookUpReadsTheRowsAnew)
{
    install.addFileRow(QStringLiteral("IniFile"), QStringLiteral("/old/LASTAGBR.ini"));
    // One resolver object serves both look-ups, so a path remembered inside the object would show
    // up as the old value.
    const CLS_SYSTEM resolver;
    QString path;
    ASSERT_TRUE(resolver.ZOVFunc_GetFilePath(QStringLiteral("IniFile"), path));
    // The statement has no WHERE clause and changes every row of the table, which is fine here
    // because the table has a single row.
    install.executeOnSystem(QStringLiteral("UPDATE T_FILEDIR SET FileDir = ?"), {QStringLiteral("/new/LASTAGBR.ini")});
    ASSERT_TRUE(resolver.ZOVFunc_GetFilePath(QStringLiteral("IniFile"), path));
    EXPECT_EQ(path, QStringLiteral("/new/LASTAGBR.ini"));
}

// Within an action that holds its look-ups the path found first is the
// action's; a failure is asked again, and the next action reads anew.
TEST_F(Resolver, aFilePathHeldForOneActionIsTheOneFoundFirst)
{
    install.addFileRow(QStringLiteral("IniFile"), QStringLiteral("/old/LASTAGBR.ini"));
    const CLS_SYSTEM resolver;
    QString path;
    {
        // Holding lasts until the end of this block. The look-ups take no argument for it: the
        // mere existence of this object changes how they answer.
        const plenora::HeldLookups held;
        ASSERT_TRUE(resolver.ZOVFunc_GetFilePath(QStringLiteral("IniFile"), path));
        // This failure comes before the row is added below. If failures were held like successes,
        // the later look-up of the same category would still fail.
        EXPECT_FALSE(resolver.ZOVFunc_GetFilePath(QStringLiteral("BobunBango"), path));
        install.executeOnSystem(QStringLiteral("UPDATE T_FILEDIR SET FileDir = ?"),
                                {QStringLiteral("/new/LASTAGBR.ini")});
        install.addFileRow(QStringLiteral("BobunBango"), QStringLiteral("/new/BOBUNBANGO.ini"));
        // The row already says "/new/LASTAGBR.ini", but this category was answered before the
        // update, so the held "/old/LASTAGBR.ini" is returned.
        ASSERT_TRUE(resolver.ZOVFunc_GetFilePath(QStringLiteral("IniFile"), path));
        EXPECT_EQ(path, QStringLiteral("/old/LASTAGBR.ini"));
        ASSERT_TRUE(resolver.ZOVFunc_GetFilePath(QStringLiteral("BobunBango"), path));
        EXPECT_EQ(path, QStringLiteral("/new/BOBUNBANGO.ini"));
    }
    // The holder is gone, so the row is read again and the updated path appears.
    ASSERT_TRUE(resolver.ZOVFunc_GetFilePath(QStringLiteral("IniFile"), path));
    EXPECT_EQ(path, QStringLiteral("/new/LASTAGBR.ini"));
}

TEST_F(Resolver, aMissingOrForeignSystemMdbFailsWithoutCreatingOne)
{
    // The row is in the fixture's own System.mdb. If the resolver fell back to that installation
    // instead of the session's folders, the look-up below would succeed and the test would fail.
    install.addFileRow(QStringLiteral("Template"), QStringLiteral("/x/TEMPLATE"));

    // Another installation's folders: no System.mdb there.
    const QString elsewhere = dir.filePath(QStringLiteral("elsewhere"));
    // Only the session changes; nothing is created on disk, so the folder itself does not exist
    // yet.
    plenora::session().folders = plenora::InstallFolders::fromRoot(elsewhere);
    QString path = QStringLiteral("kept");
    std::optional<Database> db;
    EXPECT_FALSE(CLS_SYSTEM().ZOVFunc_GetFilePath(QStringLiteral("Template"), path));
    EXPECT_FALSE(CLS_SYSTEM().ZOVFunc_SetDatabase(db, QStringLiteral("WorkTable"), QString()));
    EXPECT_EQ(path, QStringLiteral("kept"));
    EXPECT_FALSE(db.has_value());
    // Checks the whole folder and not just the file: a failed open must not leave behind so much
    // as an empty directory.
    EXPECT_FALSE(QFileInfo::exists(elsewhere));

    // A System.mdb keyed with another password.
    const plenora::InstallFolders foreign = plenora::InstallFolders::fromRoot(elsewhere);
    // The folder has to be made by hand, since the checks above have just established that it does
    // not exist.
    ASSERT_TRUE(QDir().mkpath(foreign.g_SystemDir));
    TestInstallation::createDatabase(foreign.g_SystemDir + QStringLiteral("/System.mdb"), QStringLiteral("OTHER"),
                                     QStringLiteral("x"));
    EXPECT_FALSE(CLS_SYSTEM().ZOVFunc_GetFilePath(QStringLiteral("Template"), path));
    EXPECT_EQ(boxes.count(), 0u);
}

// --- ZOVFunc_SetDatabase ---------------------------------------------------

TEST_F(Resolver, databaseOfACategoryOpensWithItsPassword)
{
    // The marker text given last is stored inside the database, so a test can tell from the
    // content which file was opened.
    TestInstallation::createDatabase(system(QStringLiteral("WorkTable.mdb")), QStringLiteral("WORKKEY"),
                                     QStringLiteral("work"));
    TestInstallation::createDatabase(system(QStringLiteral("UserData.mdb")), QString(), QStringLiteral("users"));
    install.addDatabaseRow(QStringLiteral("WorkTable"), system(QStringLiteral("WorkTable.mdb")),
                           QStringLiteral("WORKKEY"));
    install.addDatabaseRow(QStringLiteral("UserData"), system(QStringLiteral("UserData.mdb")), QVariant());

    std::optional<Database> db;
    // The row names a file, so the product code, here a single blank, has no influence on the
    // path.
    ASSERT_TRUE(CLS_SYSTEM().ZOVFunc_SetDatabase(db, QStringLiteral("WorkTable"), QStringLiteral(" ")));
    ASSERT_TRUE(db.has_value());
    EXPECT_EQ(db->path(), system(QStringLiteral("WorkTable.mdb")));
    // Opened for writing.
    EXPECT_EQ(db->execute(QStringLiteral("UPDATE T_Marker SET Marker = 'changed'")), 1);

    // A null password is an unkeyed database.
    ASSERT_TRUE(plenora::F_SetDatabase(db, QStringLiteral("UserData"), QString()));
    EXPECT_EQ(db->path(), system(QStringLiteral("UserData.mdb")));
}

// An action that holds its look-ups (shell/HeldLookups.h) reads each row of
// System.mdb once: the connection found first is the action's, a failure is
// asked again, and the next action reads the rows anew.
TEST_F(Resolver, aKeptDatabaseHeldForOneActionIsTheOneFoundFirst)
{
    TestInstallation::createDatabase(system(QStringLiteral("First.mdb")), QStringLiteral("K"), QStringLiteral("first"));
    TestInstallation::createDatabase(system(QStringLiteral("Second.mdb")), QStringLiteral("K"),
                                     QStringLiteral("second"));
    install.addDatabaseRow(QStringLiteral("WorkTable"), system(QStringLiteral("First.mdb")), QStringLiteral("K"));
    // The look-ups below hand out shared connections, so identity can be compared as well as the
    // path: two look-ups may return the very same object.
    const CLS_SYSTEM resolver;
    std::shared_ptr<Database> db;
    {
        const plenora::HeldLookups held;
        ASSERT_TRUE(resolver.setKeptDatabase(db, QStringLiteral("WorkTable"), QString()));
        EXPECT_EQ(db->path(), system(QStringLiteral("First.mdb")));
        // No row exists for this category yet. The failure must not stick, because the row is
        // added a few lines later within the same action.
        EXPECT_FALSE(resolver.setKeptDatabase(db, QStringLiteral("UserData"), QString()));
        // This update has no WHERE clause, so it must run before the UserData row is added; at
        // this point WorkTable is the one row it touches.
        install.executeOnSystem(QStringLiteral("UPDATE T_SYSTEM SET FilePath = ?"),
                                {system(QStringLiteral("Second.mdb"))});
        install.addDatabaseRow(QStringLiteral("UserData"), system(QStringLiteral("Second.mdb")), QStringLiteral("K"));
        ASSERT_TRUE(resolver.setKeptDatabase(db, QStringLiteral("WorkTable"), QString()));
        // The row now points to Second.mdb, but the action keeps the connection it found first, so
        // the path is still First.mdb.
        EXPECT_EQ(db->path(), system(QStringLiteral("First.mdb")));
        ASSERT_TRUE(resolver.setKeptDatabase(db, QStringLiteral("UserData"), QString()));
        EXPECT_EQ(db->path(), system(QStringLiteral("Second.mdb")));

        // While its holder has a transaction open on the held connection, a
        // look-up is answered as without the scope (the pool hands out no
        // connection in a transaction either), and the held one again after it.
        std::shared_ptr<Database> first;
        // Fetches the held connection under a second name, so that the transaction can be opened
        // on it and the later look-ups compared with it.
        ASSERT_TRUE(resolver.setKeptDatabase(first, QStringLiteral("WorkTable"), QString()));
        {
            // The transaction lasts to the end of the inner block, and the look-up inside has to
            // happen while it is open.
            platform::db::Transaction t(*first);
            std::shared_ptr<Database> during;
            ASSERT_TRUE(resolver.setKeptDatabase(during, QStringLiteral("WorkTable"), QString()));
            // A caller given the connection in use would have its work joined to a transaction it
            // knows nothing about, so it must get a different object that is in no transaction.
            EXPECT_NE(during.get(), first.get());
            EXPECT_FALSE(during->inTransaction());
        }
        ASSERT_TRUE(resolver.setKeptDatabase(db, QStringLiteral("WorkTable"), QString()));
        // Compares pointers, not paths: the row now names another file, and the answer must be the
        // same held connection as before the transaction.
        EXPECT_EQ(db.get(), first.get());
    }
    ASSERT_TRUE(resolver.setKeptDatabase(db, QStringLiteral("WorkTable"), QString()));
    EXPECT_EQ(db->path(), system(QStringLiteral("Second.mdb")));
}

// The menu's databases opened ahead (System.mdb at the start, the others once
// its rows are read) are the very connections the look-ups would open: the
// same files, keyed alike; a row that resolves to nothing, a missing file or a
// wrong password fails the look-up as it would have, with no box and no file
// made.
TEST_F(Resolver, theKeptDatabasesOpenedAheadAreTheOnesTheLookUpsFind)
{
    TestInstallation::createDatabase(system(QStringLiteral("First.mdb")), QStringLiteral("K"), QStringLiteral("first"));
    TestInstallation::createDatabase(system(QStringLiteral("UserData.mdb")), QString(), QStringLiteral("users"));
    install.addDatabaseRow(QStringLiteral("WorkTable"), system(QStringLiteral("First.mdb")), QStringLiteral("K"));
    install.addDatabaseRow(QStringLiteral("UserData"), system(QStringLiteral("UserData.mdb")), QVariant());
    install.addDatabaseRow(QStringLiteral("Gone"), system(QStringLiteral("Gone.mdb")), QString());
    // Names the same file as WorkTable but with a wrong password. If connections opened ahead were
    // matched by path alone, this look-up would wrongly succeed with the one already opened under
    // "K".
    install.addDatabaseRow(QStringLiteral("WrongKey"), system(QStringLiteral("First.mdb")), QStringLiteral("WRONG"));

    const struct
    {
        const char *category;
        const char *marker; // nullptr: the look-up fails
    } cases[] = {{"WorkTable", "first"},
                 {"UserData", "users"},
                 {"Gone", nullptr},
                 {"WrongKey", nullptr},
                 {"NoSuchCategory", nullptr}};
    // System.mdb comes first because the second step has to read its rows to learn which files and
    // passwords belong to the categories.
    CLS_SYSTEM::openSystemMdbAhead(install.folders());
    const CLS_SYSTEM resolver;
    QStringList categories;
    for (const auto &c : cases)
        categories << QString::fromLatin1(c.category);
    // The failing categories are passed along with the good ones, so one bad entry must neither
    // throw nor keep the others from being opened.
    resolver.openKeptDatabasesAhead(categories);
    for (const auto &[category, marker] : cases) {
        SCOPED_TRACE(category);
        std::shared_ptr<Database> db;
        // The case's marker doubles as the expected result: with "first" the look-up must succeed,
        // with a null pointer it must fail.
        ASSERT_EQ(resolver.setKeptDatabase(db, QString::fromLatin1(category), QString()), marker != nullptr);
        if (marker) {
            // Reading the marker shows that the connection works and belongs to the right file,
            // which a successful return alone would not.
            EXPECT_EQ(db->openRecordset(QStringLiteral("SELECT Marker FROM T_Marker")).field(0).toString(),
                      QString::fromLatin1(marker));
        }
    }
    // Opening ahead must not create a missing database: an empty file here would make later
    // look-ups find a database without tables.
    EXPECT_FALSE(QFileInfo::exists(system(QStringLiteral("Gone.mdb"))));
    EXPECT_EQ(boxes.count(), 0u);
}

TEST_F(Resolver, aFolderRowOpensTheDatabaseOfTheProduct)
{
    TestInstallation::createDatabase(rate(QStringLiteral("WV2.mdb")), QStringLiteral("RATEKEY"),
                                     QStringLiteral("WV2 rates"));
    TestInstallation::createDatabase(rate(QStringLiteral("Common.mdb")), QStringLiteral("RATEKEY"),
                                     QStringLiteral("common"));
    // The trailing slash marks the row as a folder. The product code then supplies the file name,
    // so the code "WV2" gives WV2.mdb in the rate folder.
    install.addDatabaseRow(QStringLiteral("ShohinJyoho"), install.folders().g_RateDir + u'/',
                           QStringLiteral("RATEKEY"));
    // The rule follows the stored path, not the category's name.
    install.addDatabaseRow(QStringLiteral("Extra"), install.folders().g_RateDir + u'/', QStringLiteral("RATEKEY"));
    install.addDatabaseRow(QStringLiteral("Kyotsu"), rate(QStringLiteral("Common.mdb")), QStringLiteral("RATEKEY"));

    std::optional<Database> db;
    ASSERT_TRUE(CLS_SYSTEM().ZOVFunc_SetDatabase(db, QStringLiteral("ShohinJyoho"), QStringLiteral("WV2")));
    EXPECT_EQ(db->path(), rate(QStringLiteral("WV2.mdb")));
    // Opens the file separately with the row's password, confirming that the path checked above
    // holds the WV2 rates.
    EXPECT_EQ(TestInstallation::markerOf(rate(QStringLiteral("WV2.mdb")), QStringLiteral("RATEKEY")),
              QStringLiteral("WV2 rates"));
    ASSERT_TRUE(CLS_SYSTEM().ZOVFunc_SetDatabase(db, QStringLiteral("Extra"), QStringLiteral("WV2")));
    EXPECT_EQ(db->path(), rate(QStringLiteral("WV2.mdb")));
    // A product code with a file row is ignored.
    ASSERT_TRUE(CLS_SYSTEM().ZOVFunc_SetDatabase(db, QStringLiteral("Kyotsu"), QStringLiteral("WV2")));
    EXPECT_EQ(db->path(), rate(QStringLiteral("Common.mdb")));
}

TEST_F(Resolver, databaseFailuresLeaveTheCallersDatabaseAndCreateNoFile)
{
    TestInstallation::createDatabase(system(QStringLiteral("WorkTable.mdb")), QStringLiteral("WORKKEY"),
                                     QStringLiteral("work"));
    TestInstallation::createDatabase(rate(QStringLiteral("Secret.mdb")), QStringLiteral("RIGHT"),
                                     QStringLiteral("secret"));
    // Keyed like the rate databases but outside their folder.
    TestInstallation::createDatabase(system(QStringLiteral("Outside.mdb")), QStringLiteral("RATEKEY"),
                                     QStringLiteral("outside"));
    install.addDatabaseRow(QStringLiteral("WorkTable"), system(QStringLiteral("WorkTable.mdb")),
                           QStringLiteral("WORKKEY"));
    install.addDatabaseRow(QStringLiteral("ShohinJyoho"), install.folders().g_RateDir + u'/',
                           QStringLiteral("RATEKEY"));
    install.addDatabaseRow(QStringLiteral("Gone"), system(QStringLiteral("Gone.mdb")), QString());
    install.addDatabaseRow(QStringLiteral("WrongKey"), rate(QStringLiteral("Secret.mdb")), QStringLiteral("WRONG"));
    install.addDatabaseRow(QStringLiteral("NullPath"), QVariant(), QString());

    std::optional<Database> db;
    // Gives the caller a working database first; each failure below must leave exactly this one in
    // place.
    ASSERT_TRUE(CLS_SYSTEM().ZOVFunc_SetDatabase(db, QStringLiteral("WorkTable"), QString()));

    struct Failure
    {
        const char *category;
        const char *code;
    };
    // An empty code on a folder row would lead to ".mdb", and "XX9" to a file that does not exist.
    // "../System/Outside" would lead from the rate folder to Outside.mdb, which exists and accepts
    // the row's password, so that case passes only if the code itself is refused.
    for (const Failure &f : {Failure{"NoSuchCategory", ""}, Failure{"worktable", ""}, Failure{"ShohinJyoho", ""},
                             Failure{"ShohinJyoho", "XX9"}, Failure{"ShohinJyoho", "../System/Outside"},
                             Failure{"Gone", ""}, Failure{"WrongKey", ""}, Failure{"NullPath", ""}}) {
        EXPECT_FALSE(CLS_SYSTEM().ZOVFunc_SetDatabase(db, QString::fromLatin1(f.category), QString::fromLatin1(f.code)))
            << f.category << " " << f.code;
        ASSERT_TRUE(db.has_value());
        EXPECT_EQ(db->path(), system(QStringLiteral("WorkTable.mdb")));
    }
    // The caller's database is still open and usable.
    EXPECT_NO_THROW(db->openRecordset(QStringLiteral("SELECT Marker FROM T_Marker")));
    // These are the names the failing codes would produce; an open that creates missing files
    // would leave them behind.
    EXPECT_FALSE(QFileInfo::exists(rate(QStringLiteral(".mdb"))));
    EXPECT_FALSE(QFileInfo::exists(rate(QStringLiteral("XX9.mdb"))));
    EXPECT_FALSE(QFileInfo::exists(system(QStringLiteral("Gone.mdb"))));
    EXPECT_EQ(boxes.count(), 0u);
}

} // namespace

// --- ZOVFunc_SetFilePath ---------------------------------------------------

namespace {

const QString FailureText = QStringLiteral("データ接続に失敗しました。\nDBの設定を確認してください。");

// `cause`: the line that names a System.mdb that cannot be opened.
void expectConnectionFailureBox(const ScriptedMessageBox &boxes, const QString &cause = QString())
{
    // Asserted rather than expected, because reading the last box below needs one to exist. A
    // failure here returns from this helper, and the calling test goes on.
    ASSERT_EQ(boxes.count(), 1u);
    // A cause is added as a line of its own below the fixed text; without one, the text must match
    // exactly, with nothing after it.
    EXPECT_EQ(boxes.last().text, cause.isEmpty() ? FailureText : FailureText + u'\n' + cause);
    EXPECT_EQ(boxes.last().title, QStringLiteral("DB接続エラー"));
    EXPECT_EQ(boxes.last().icon, MsgIcon::Critical);
    EXPECT_EQ(boxes.last().buttons, MsgButtons::OK);
}

// One path row before and after the rewrite; "@OLD" and "@NEW" stand for the
// roots of the original and of the copied installation.
struct PathRow
{
    const char16_t *category;
    const char16_t *stored;
    // More than the root may change. Some categories have a fixed file name, so 設計書.xls becomes
    // 設計書.xlsx, and BobunBango moves to the OTHER folder even from an unrelated place. Where this
    // equals the stored path, the row must be left alone, as with a folder spelled "other" instead
    // of "OTHER".
    const char16_t *rewritten;
};

// @EXE: the folder of the spreadsheet program.
// clang-format off
const PathRow FileRows[] = {
    {u"PlenoraMenu", u"@OLD/Plenora2012", u"@NEW/Plenora2012"},
    {u"AgJyoho", u"@OLD/OTHER/代理店情報登録変更.xls", u"@NEW/OTHER/代理店情報登録変更.xls"},
    {u"IniFile", u"@OLD/OTHER/LASTAGBR.ini", u"@NEW/OTHER/LASTAGBR.ini"},
    {u"Tool", u"@OLD/EXCEL", u"@NEW/EXCEL"},
    {u"Template", u"@OLD/TEMPLATE", u"@NEW/TEMPLATE"},
    {u"PreSekkeisho", u"@OLD/OTHER/設計書.xls", u"@NEW/OTHER/設計書.xlsx"},
    {u"BobunBango", u"/old/place/BOBUNBANGO.ini", u"@NEW/OTHER/BOBUNBANGO.ini"},
    {u"PreMoshikomisho", u"@OLD/OTHER/一括申込書.xls", u"@NEW/OTHER/一括申込書.xlsx"},
    {u"PreCommisson", u"@OLD/OTHER/手数料試算書.xls", u"@NEW/OTHER/手数料試算書.xlsx"},
    {u"ZovUser", u"/srv/zov/ZOVUSER.flg", u"/srv/zov/ZOVUSER.flg"},
    {u"Excel", u"/old/office/soffice", u"@EXE/soffice"},
    {u"Tabrino", u"@OLD/OTHER/Tabrino.exe", u"@NEW/OTHER/Tabrino.exe"},
    {u"Kestrano", u"@OLD/OTHER/Kestrano", u"@OLD/OTHER/Kestrano"},
    {u"BobunBangoUl1", u"@OLD/OTHER/BOBUNBANGO_UL1.ini", u"@NEW/OTHER/BOBUNBANGO_UL1.ini"},
    {u"PreMoshikomishoHikae", u"@OLD/OTHER/一括申込書控.xls", u"@NEW/OTHER/一括申込書控.xlsx"},
    {u"ChanelCorp", u"@OLD/OTHER/Corp.ini", u"@NEW/OTHER/Corp.ini"},
    {u"PlenoraInfoINIFile", u"@OLD/OTHER/PLENORAINFO.ini", u"@NEW/OTHER/PLENORAINFO.ini"},
    {u"PlenoraSetupINIFile", u"@OLD/OTHER/PlenoraSetupINIFile.ini",
     u"@NEW/OTHER/PlenoraSetupINIFile.ini"},
    {u"AppMultipleINIFile", u"@OLD/OTHER/APPMULTIPLE.ini", u"@NEW/OTHER/APPMULTIPLE.ini"},
    {u"QuorinINIFile", u"@OLD/OTHER/QUORINWORK.ini", u"@NEW/OTHER/QUORINWORK.ini"},
    // Rows without a fixed place move when their folder is one of the installation's.
    {u"SetPlanHelpFile", u"@OLD/OTHER/セットプラン.pdf", u"@NEW/OTHER/セットプラン.pdf"},
    {u"Library", u"@OLD/DLL/helper.so", u"@NEW/DLL/helper.so"},
    {u"Workbook", u"@OLD/EXCEL/複数.xlsm", u"@NEW/EXCEL/複数.xlsm"},
    {u"Loose", u"@OLD/MDB/notes.txt", u"@NEW/MDB/notes.txt"},
    {u"Sheet", u"@OLD/TEMPLATE/推移情報(年).xltx", u"@NEW/TEMPLATE/推移情報(年).xltx"},
    {u"Manual", u"@OLD/DOC/guide.pdf", u"@OLD/DOC/guide.pdf"},
    {u"LowerCaseFolder", u"@OLD/other/x.ini", u"@OLD/other/x.ini"},
    {u"template", u"@OLD/DOC/own.xltx", u"@OLD/DOC/own.xltx"},
    {u"BareName", u"readme.txt", u"readme.txt"},
};
// clang-format on

// clang-format off
const PathRow DatabaseRows[] = {
    {u"ShohinJyoho", u"@OLD/MDB/Rate/", u"@NEW/MDB/Rate/"},
    {u"Kyotsu", u"@OLD/MDB/Rate/Common.mdb", u"@NEW/MDB/Rate/Common.mdb"},
    {u"WorkTable", u"@OLD/MDB/System/WorkTable.mdb", u"@NEW/MDB/System/WorkTable.mdb"},
    {u"UserData", u"@OLD/MDB/System/UserData.mdb", u"@NEW/MDB/System/UserData.mdb"},
    {u"GamenCtrl", u"/old/GamenCtrl.mdb", u"@NEW/MDB/System/GamenCtrl.mdb"},
    {u"Tansu1st", u"@OLD/MDB/System/Tansu1st.mdb", u"@NEW/MDB/System/Tansu1st.mdb"},
    {u"Tansu3rd", u"@OLD/MDB/System/Tansu3rd.mdb", u"@NEW/MDB/System/Tansu3rd.mdb"},
    {u"Toshisei", u"@OLD/MDB/System/Toshisei.mdb", u"@NEW/MDB/System/Toshisei.mdb"},
    {u"InsurancePlan", u"@OLD/MDB/System/InsurancePlan.mdb", u"@NEW/MDB/System/InsurancePlan.mdb"},
    {u"InsuranceMultiplePlan", u"@OLD/MDB/System/InsuranceMultiplePlan.mdb",
     u"@NEW/MDB/System/InsuranceMultiplePlan.mdb"},
    {u"TempMultiple", u"@OLD/MDB/System/TempMultiple.mdb", u"@NEW/MDB/System/TempMultiple.mdb"},
    {u"InsuranceULPlan", u"@OLD/MDB/System/InsuranceULPlan.mdb",
     u"@NEW/MDB/System/InsuranceULPlan.mdb"},
    {u"Hukusu", u"@OLD/MDB/System/Hukusu.mdb", u"@NEW/MDB/System/Hukusu.mdb"},
    {u"InsuranceSetPlan", u"@OLD/MDB/System/SetPlan.mdb", u"@NEW/MDB/System/SetPlan.mdb"},
    {u"Archive", u"@OLD/MDB/Rate/Archive.mdb", u"@NEW/MDB/Rate/Archive.mdb"},
    // The database rows know only the Rate and System folders.
    {u"MdbLevel", u"@OLD/MDB/Loose.mdb", u"@OLD/MDB/Loose.mdb"},
    {u"InOther", u"@OLD/OTHER/x.mdb", u"@OLD/OTHER/x.mdb"},
    {u"LowerCaseSystem", u"@OLD/MDB/system/y.mdb", u"@OLD/MDB/system/y.mdb"},
};
// clang-format on

QString expand(const char16_t *text, const QString &oldRoot, const QString &newRoot, const QString &exeFolder)
{
    // The marks are replaced one after another in the growing text, so a root containing a later
    // mark would be changed too; the temporary paths used here contain none.
    return QString::fromUtf16(text)
        .replace(QStringLiteral("@OLD"), oldRoot)
        .replace(QStringLiteral("@NEW"), newRoot)
        .replace(QStringLiteral("@EXE"), exeFolder);
}

// Taking the array by reference lets the compiler deduce its length, so rows can be added to
// either table without adjusting a count.
template <std::size_t N>
QStringList expectedRows(const PathRow (&rows)[N], bool rewritten, const QString &oldRoot, const QString &newRoot,
                         const QString &exeFolder)
{
    // Builds lines of the form "Category=path", as the installation reports its rows. The
    // comparison covers order too, so a rewrite that reordered or dropped rows would be noticed.
    QStringList lines;
    for (const PathRow &row : rows)
        lines << QString::fromUtf16(row.category) + u'='
                     + expand(rewritten ? row.rewritten : row.stored, oldRoot, newRoot, exeFolder);
    return lines;
}

class Rewrite : public Resolver
{
protected:
    void fillAllRows()
    {
        for (const PathRow &row : FileRows)
            install.addFileRow(QString::fromUtf16(row.category), stored(row));
        // The empty password means that the databases these rows point to are expected to be
        // unkeyed, which is how the test below creates WorkTable.mdb.
        for (const PathRow &row : DatabaseRows)
            install.addDatabaseRow(QString::fromUtf16(row.category), stored(row), QString());
    }
    // The stored column uses no mark but "@OLD", so the other two replacements can be empty.
    QString stored(const PathRow &row) const { return expand(row.stored, install.root(), {}, {}); }

    QString oldRoot() const { return install.root(); }
};

TEST_F(Rewrite, aCopiedInstallationPointsIntoItsNewFolderAfterTheFirstStart)
{
    fillAllRows();
    // Created before the tree is copied, so the copy has its own WorkTable.mdb for the resolver to
    // open at the end.
    TestInstallation::createDatabase(system(QStringLiteral("WorkTable.mdb")), QString(), QStringLiteral("work"));
    // The apostrophe and the blanks are deliberate test data: a path pasted into an SQL text
    // without quoting would break at the apostrophe.
    const QString newRoot = dir.filePath(QStringLiteral("it's a copy/Plenora 2012"));
    ASSERT_TRUE(copyTree(install.root(), newRoot));
    const TestInstallation copy(newRoot, false);
    // From here on the resolver works on the copy, whose System.mdb still lists paths under the
    // original root.
    copy.useAsSession();

    // A spreadsheet program on the path, so that its folder is known.
    QTemporaryDir office;
    ASSERT_TRUE(QDir(office.path()).mkpath(QStringLiteral("program")));
    const QString program = office.filePath(QStringLiteral("program/soffice"));
    {
        QFile file(program);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    // The file is empty and is never run; it needs the execute permission to count as a program on
    // the path.
    ASSERT_TRUE(QFile::setPermissions(program, QFile::ReadOwner | QFile::ExeOwner));
    // Being alone on PATH, this folder hides any spreadsheet program installed on the machine. The
    // guard must last through the second rewrite below, or the Excel row could get another folder
    // and the file would be written again.
    ScopedPath path(office.filePath(QStringLiteral("program")));
    // The canonical path has symbolic links resolved, so the expected row matches even where the
    // temporary folder is reached through a link.
    const QString exeFolder = QFileInfo(program).canonicalPath();

    ASSERT_TRUE(CLS_SYSTEM().ZOVFunc_SetFilePath());
    EXPECT_EQ(boxes.count(), 0u);
    EXPECT_EQ(copy.fileRows(), expectedRows(FileRows, true, oldRoot(), newRoot, exeFolder));
    EXPECT_EQ(copy.databaseRows(), expectedRows(DatabaseRows, true, oldRoot(), newRoot, exeFolder));
    // The original installation keeps its own rows.
    EXPECT_EQ(install.fileRows(), expectedRows(FileRows, false, oldRoot(), newRoot, exeFolder));

    // The resolver now opens the copy's databases.
    std::optional<Database> db;
    ASSERT_TRUE(CLS_SYSTEM().ZOVFunc_SetDatabase(db, QStringLiteral("WorkTable"), QString()));
    // The path is inside the copy, although the original database of the same name still exists
    // and would open as well.
    EXPECT_EQ(db->path(), copy.folders().g_SystemDir + QStringLiteral("/WorkTable.mdb"));

    // A second start finds nothing to change, and writes nothing: every
    // write of the file, even of a row's own value, changes its bytes (the
    // pages and the header's change counter are encrypted afresh).
    const QStringList files = copy.fileRows();
    const QStringList databases = copy.databaseRows();
    // Returns an empty array when the file cannot be read, which is why the first result is
    // checked before it is compared.
    const auto systemBytes = [&copy] {
        QFile file(copy.folders().g_SystemDir + QStringLiteral("/System.mdb"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    // Taken after the first rewrite, which did change the file; it is the second one that must
    // leave these bytes as they are.
    const QByteArray written = systemBytes();
    ASSERT_FALSE(written.isEmpty());
    ASSERT_TRUE(CLS_SYSTEM().ZOVFunc_SetFilePath());
    EXPECT_EQ(copy.fileRows(), files);
    EXPECT_EQ(copy.databaseRows(), databases);
    EXPECT_EQ(boxes.count(), 0u);
    // Comparing inside EXPECT_TRUE keeps a failure from printing both encrypted files in full.
    EXPECT_TRUE(systemBytes() == written);
}

// Each update sets every row of its category: a category of two rows ends
// with the path of the last, also when that one is in place already.
TEST_F(Rewrite, aCategoryOfSeveralRowsTakesThePathOfItsLastRow)
{
    // Rows without a fixed place move into this installation's folder of the same name.
    const QString other = install.folders().g_OtherDir;
    // This row alone would move to a.txt in the OTHER folder. The third row has the same category
    // and ends in b.txt, so both Notes rows finish with b.txt, while the Template row between them
    // keeps its path.
    install.addFileRow(QStringLiteral("Notes"), QStringLiteral("/elsewhere/OTHER/a.txt"));
    install.addFileRow(QStringLiteral("Template"), install.folders().g_TemplateDir);
    install.addFileRow(QStringLiteral("Notes"), other + QStringLiteral("/b.txt"));
    // Needed for success: a rewrite with no database rows fails, as a later test shows.
    install.addDatabaseRow(QStringLiteral("WorkTable"),
                           install.folders().g_SystemDir + QStringLiteral("/WorkTable.mdb"));

    ASSERT_TRUE(CLS_SYSTEM().ZOVFunc_SetFilePath());
    EXPECT_EQ(install.fileRows(), (QStringList{QStringLiteral("Notes=") + other + QStringLiteral("/b.txt"),
                                               QStringLiteral("Template=") + install.folders().g_TemplateDir,
                                               QStringLiteral("Notes=") + other + QStringLiteral("/b.txt")}));
    EXPECT_EQ(boxes.count(), 0u);
}

TEST_F(Rewrite, anEmptyFileTableShowsTheConnectionFailureAndWritesNothing)
{
    // This path would be rewritten if the database table were reached, so finding it unchanged
    // shows that the empty file table stopped the work first.
    install.addDatabaseRow(QStringLiteral("WorkTable"), QStringLiteral("/old/MDB/System/WorkTable.mdb"));
    const QStringList before = install.databaseRows();

    EXPECT_FALSE(CLS_SYSTEM().ZOVFunc_SetFilePath());
    expectConnectionFailureBox(boxes);
    EXPECT_EQ(install.databaseRows(), before);
}

TEST_F(Rewrite, anEmptyDatabaseTableFailsAfterTheFileRowsAreWritten)
{
    // The two tables are not handled as one unit: the file rows are rewritten first and stay
    // rewritten when the empty database table then makes the call fail.
    install.addFileRow(QStringLiteral("IniFile"), QStringLiteral("/old/OTHER/LASTAGBR.ini"));

    EXPECT_FALSE(CLS_SYSTEM().ZOVFunc_SetFilePath());
    expectConnectionFailureBox(boxes);
    EXPECT_EQ(install.fileRows(),
              QStringList{QStringLiteral("IniFile=") + install.folders().g_OtherDir + QStringLiteral("/LASTAGBR.ini")});
}

TEST_F(Rewrite, aRowWithoutCategoryOrPathLeavesItsWholeTableAsItWas)
{
    // The first pass uses a null category with the path "/x", the second the category "Template"
    // with a null path.
    for (const QVariant &badCategory : {QVariant(), QVariant(QStringLiteral("Template"))}) {
        // Clears the file rows of the previous pass. The database rows stay, so the second pass
        // has two WorkTable rows; that does no harm, as the check uses a snapshot taken after they
        // are added.
        install.executeOnSystem(QStringLiteral("DELETE FROM T_FILEDIR"));
        install.addFileRow(QStringLiteral("IniFile"), QStringLiteral("/old/OTHER/LASTAGBR.ini"));
        // Either the category or the path of the second row is null.
        install.addFileRow(badCategory, badCategory.isValid() ? QVariant() : QVariant(QStringLiteral("/x")));
        install.addDatabaseRow(QStringLiteral("WorkTable"), QStringLiteral("/old/WorkTable.mdb"));
        const QStringList files = install.fileRows();
        const QStringList databases = install.databaseRows();
        // The check below demands exactly one box, so the one from the previous pass has to go.
        boxes.clear();

        EXPECT_FALSE(CLS_SYSTEM().ZOVFunc_SetFilePath());
        expectConnectionFailureBox(boxes);
        // The valid IniFile row comes before the bad one and still keeps its old path, so no row
        // may be written until the whole table has been read without a null.
        EXPECT_EQ(install.fileRows(), files);
        EXPECT_EQ(install.databaseRows(), databases);
    }
}

// A System.mdb that cannot be opened is named in the box with what is wrong with
// it (the user would otherwise look for the fault in the setting file or the
// agency file, which the start reports next).
// Another account's installation: this account may not read its System.mdb, and
// the box says so and whose installation it is.
TEST_F(Rewrite, anotherAccountsSystemMdbIsNamedAsNotReadableByThisAccount)
{
    // Switching to another account and back needs root, so the test is skipped, not failed, for
    // ordinary users.
    if (::geteuid() != 0)
        GTEST_SKIP() << "acting as another account needs root (as CI runs)";
    // QTemporaryDir makes its folder accessible to its owner alone. Opening it to others lets the
    // second account reach System.mdb, so that the file's own permissions are what stops it.
    ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
    TestInstallation theirs(dir.filePath(QStringLiteral("theirs")));
    theirs.useAsSession();
    const QString path = theirs.folders().g_SystemDir + QStringLiteral("/System.mdb");
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0600), 0);
    // Only the effective user id changes, so the process may return to root afterwards. The result
    // is fetched between the two switches and checked after the second, so that a failed check
    // cannot leave later tests running as the other account.
    ASSERT_EQ(::seteuid(61001), 0);
    const QString why = plenora::systemMdbProblem();
    ASSERT_EQ(::seteuid(0), 0);
    EXPECT_EQ(why,
              path
                  + QStringLiteral(
                      "を読み取る権限がこのアカウントにありません。（ほかのアカウント「root」のインストールです。）"));
}

TEST_F(Rewrite, aSystemMdbThatCannotBeOpenedIsNamedWithItsCause)
{
    const QString elsewhere = dir.filePath(QStringLiteral("elsewhere"));
    plenora::session().folders = plenora::InstallFolders::fromRoot(elsewhere);
    // The missing file comes first: the box must name the full path of the System.mdb it looked
    // for, and the attempt must not create the folder.
    EXPECT_FALSE(CLS_SYSTEM().ZOVFunc_SetFilePath());
    expectConnectionFailureBox(boxes, elsewhere + QStringLiteral("/MDB/System/System.mdbがありません。"));
    EXPECT_FALSE(QFileInfo::exists(elsewhere));

    struct Case
    {
        const char *name;
        // A plain function pointer is enough because the lambdas capture nothing. It returns void,
        // as gtest's ASSERT macros require of the function they are used in.
        void (*spoil)(const QString &path);
    };
    const Case cases[] = {
        {"damaged",
         [](const QString &path) {
             QFile file(path);
             // Truncating and filling the file with one repeated letter leaves it present and
             // readable but no database, unlike the missing file above.
             ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
             file.write(QByteArray(4096, 'x'));
         }},
        {"of another key",
         [](const QString &path) {
             // The old file is removed first so that the new database starts from nothing under
             // its own key. It is intact and has the expected table; the password alone does not
             // fit.
             ASSERT_TRUE(QFile::remove(path));
             Database::create(path, QStringLiteral("another installation's key"))
                 .execute(QStringLiteral("CREATE TABLE T_FILEDIR (Category TEXT, FileDir TEXT)"));
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TestInstallation spoilt(dir.filePath(QString::fromLatin1(c.name)));
        spoilt.useAsSession();
        const QString path = spoilt.folders().g_SystemDir + QStringLiteral("/System.mdb");
        c.spoil(path);
        boxes.clear();
        EXPECT_FALSE(CLS_SYSTEM().ZOVFunc_SetFilePath());
        // Both cases expect the same sentence, which names damage and a wrong password together as
        // possible causes.
        expectConnectionFailureBox(boxes, path + QStringLiteral("が壊れているか、設定のパスワードで開けません。"));
    }
}

} // namespace
