/*
 * Runs the program's Main from its arguments to the product screen, or to the message that ends
 * it. Scripted writers and screens are registered for the product kinds and note their calls in
 * the global g_calls; seams replace the message box, the process exit and the single-instance
 * check. A test prepares the installation's files, calls Main with arguments and a folder, and
 * then compares boxes, calls, session values and file snapshots. StartFixture resets the session,
 * g_calls and the registered kinds first, because all three are global and would carry over
 * between tests.
 */
#include "second/core/A_Ini.h"
#include "second/core/A_Main.h"
#include "second/core/QuorinError.h"
#include "second/core/QuorinKinds.h"
#include "second/core/QuorinSession.h"
#include "second/core/RepresentativeBag.h"

#include "second/testing/HandOver.h"

#include "QuorinFixture.h"

#include "tests/support/CaseName.h"
#include "tests/support/KilledAtStep.h"

#include "shell/CLS_SYSTEM.h"

#include "platform/db/Database.h"
#include "platform/db/DatabasePool.h"
#include "platform/db/Recordset.h"
#include "platform/fs/FileSetCommit.h"
#include "platform/settings/Settings.h"

#include "platform/ui/Seams.h"
#include "platform/ui/testing/RecordingProcessExit.h"
#include "platform/ui/testing/ScriptedMessageBox.h"
#include "platform/ui/testing/ScriptedSingleInstance.h"

#include <gtest/gtest.h>

#include <ostream>

#include <QDir>
#include <QDirIterator>
#include <QFile>

#include <functional>
#include <utility>
#include <vector>

using namespace quorin;
using platform::ui::MsgIcon;

namespace {

using plenora::testing::PrintTo;

// What the scripted writer and screen saw during one run of Main. `refusal` goes the other way: a
// test sets it before the run to make the writer refuse.
struct Calls
{
    QStringList writer;
    int screens = 0;
    QString agencyName, agencyHandler, kind;
    bool bagSet = false;
    // What setInitInfo refuses, as a writer refuses a value its form cannot carry.
    QString refusal;
};

// Global because Main creates the writer and the screen itself through the registered factories,
// so a test never holds either object.
Calls g_calls;

// Stands in for the writer of any kind. Its notes show which way Main filled the entries: afresh
// through setInitInfo or from the saved file through getIniFile.
class ScriptedWriter final : public RepresentativeWriter
{
public:
    // The call is noted before the possible throw, so a refused run is recorded too. An empty
    // `refusal` means success with a new, empty bag.
    bool setInitInfo(std::shared_ptr<RepresentativeBag> &bag) override
    {
        g_calls.writer << QStringLiteral("setInitInfo");
        bag = std::make_shared<RepresentativeBag>();
        if (!g_calls.refusal.isEmpty())
            throw EntryRefused(g_calls.refusal);
        return true;
    }
    // Restores as a real writer does: only from an existing QUORINWORK.ini.
    bool getIniFile(std::shared_ptr<RepresentativeBag> &bag) override
    {
        g_calls.writer << QStringLiteral("getIniFile");
        bag = std::make_shared<RepresentativeBag>();
        QString path;
        // False both when the path cannot be looked up and when the file is missing; Main then
        // reports that the entries could not be initialised.
        return plenora::CLS_SYSTEM().ZOVFunc_GetFilePath(QStringLiteral("QuorinINIFile"), path) && F_ExistFile(path);
    }
    // Saving and transferring only report success, as the tests here end once the screen has been
    // shown.
    bool setIniFile(std::shared_ptr<RepresentativeBag> &) override { return true; }
    bool ZOVFunc_TransMousikomi(platform::excel::Application &, const QString &, const RepresentativeBag &) override
    {
        return true;
    }
};

// Returns at once instead of waiting for a user, so Main runs on to its end.
class ScriptedScreen final : public ProductScreen
{
public:
    // Copies the session values while the screen is being shown, so that the tests compare what a
    // real screen would find and not what is left after Main has returned.
    void showModal() override
    {
        ++g_calls.screens;
        g_calls.agencyName = session().g_AgencyName;
        g_calls.agencyHandler = session().g_AgencyHandler;
        g_calls.kind = session().g_Kind;
        g_calls.bagSet = session().g_Bag != nullptr;
    }
};

// One start that must end in a single box: the arguments, the change to the installation and the
// expected text and title.
struct StartCase
{
    const char *name;
    QStringList arguments;
    // May be empty, which leaves the installation as it was set up.
    std::function<void(const QuorinInstallation &)> prepare;
    const char16_t *text; // the one box, or nullptr when the screen opens
    const char16_t *title;
    const char16_t *folder = u"/OTHER"; // below the root; an absolute "/OTHER" when `rootless`
    bool rootless = false;
};

// Printed as its name, so that a case reads as its row of the table.
void PrintTo(const StartCase &c, std::ostream *os) { *os << c.name; }

// Replaces the agency file. `agentNoLine` has to bring its own line end; an empty string leaves
// the AGENTNO line out altogether.
void lastAgBr(const QuorinInstallation &inst, const QString &agentNoLine)
{
    quorin::fixture::writeTextFile(inst.otherFile(QStringLiteral("LASTAGBR.ini")),
                                   QStringLiteral("BRNAME   :東京中央支社\r\n") + agentNoLine
                                       + QStringLiteral("SOSASHA  :demo\r\n"));
}

// Shared by the cases in which the arguments or the folder do not fit a start from the design
// screen.
const char16_t *const kNotFromScreen = u"代表申込書の作成は設計書入力画面から行ってください。";
const char16_t *const kStartTitle = u"代表申込書作成エラー";
// Covers a missing hand-over and a refused one alike: Main shows the same text for the deleted
// file and for a rider count of 11.
const char16_t *const kNoAppMultiple = u"設計書INIファイル[APPMULTIPLE.ini]が見つからないかまたは、誤りがあります。";

// clang-format off
const StartCase kStarts[] = {
    {"KindInCapitals", {QStringLiteral("/KIND"), QStringLiteral("WT2")}, {}, kNotFromScreen, kStartTitle},
    {"TextBeforeKind", {QStringLiteral("x"), QStringLiteral("/kind"), QStringLiteral("WT2")}, {}, kNotFromScreen,
     kStartTitle},
    {"FolderOfSixCharacters", {QStringLiteral("/kind"), QStringLiteral("WT2")}, {}, kNotFromScreen, kStartTitle,
     u"/OTHER", true},
    {"NoAgentNo", {QStringLiteral("/kind"), QStringLiteral("WT2")},
     [](const QuorinInstallation &i) { lastAgBr(i, QString()); }, u"設計書INIファイル[LASTAGBR.ini]が見つかりません。",
     kStartTitle},
    {"AgentNoNoNumber", {QStringLiteral("/kind"), QStringLiteral("WT2")},
     [](const QuorinInstallation &i) { lastAgBr(i, QStringLiteral("AGENTNO  :abc\r\n")); },
     u"設計書INIファイル[LASTAGBR.ini]が見つかりません。", kStartTitle},
    {"NoAppMultiple", {QStringLiteral("/kind"), QStringLiteral("WT2")},
     [](const QuorinInstallation &i) { QFile::remove(i.otherFile(QStringLiteral("APPMULTIPLE.ini"))); },
     kNoAppMultiple, kStartTitle},
    {"RiderCountEleven", {QStringLiteral("/kind"), QStringLiteral("WT2")},
     [](const QuorinInstallation &i) {
         // One more than the ten riders allowed, so the file is present but is refused when read.
         quorin::fixture::writeHandOver(i.otherFile(QStringLiteral("APPMULTIPLE.ini")), i.root(), QStringLiteral("WT2"),
                                        QStringLiteral("TRUE"), QStringLiteral("11"));
     },
     kNoAppMultiple, kStartTitle},
    {"KindInLowerCase", {QStringLiteral("/kind"), QStringLiteral("wt2")}, {},
     u"申し訳ございませんが、お使いのバージョンでは、\n該当する代表申込書作成は対応致しておりません。", u"未対応代表申込書"},
    {"ChangeFlagLowerCaseWithoutSavedEntries", {QStringLiteral("/kind"), QStringLiteral("WT2")},
     [](const QuorinInstallation &i) {
         // Only "TRUE" in capitals counts as changed. With "true" Main tries to restore saved
         // entries, and since the installation has no QUORINWORK.ini the start ends with the
         // message below.
         quorin::fixture::writeHandOver(i.otherFile(QStringLiteral("APPMULTIPLE.ini")), i.root(), QStringLiteral("WT2"),
                                        QStringLiteral("true"));
     },
     u"代表申込書の初期化に失敗しました。\r申込書INIファイル[QUORINWORK.ini]が見つからないかまたは、誤りがあります。",
     u"代表申込書エラー"},
};
// clang-format on

class StartFixture : public testing::Test
{
protected:
    // Kinds left by an earlier test are cleared before the scripted pair is registered for every
    // code, so a start with any known kind reaches these doubles.
    void SetUp() override
    {
        resetSession();
        g_calls = {};
        QuorinKinds::clear();
        for (const QString &kind : QuorinKinds::codes())
            QuorinKinds::registerKind(
                kind, [] { return std::make_unique<ScriptedWriter>(); },
                [] { return std::make_unique<ScriptedScreen>(); });
    }
    // Takes the scripted factories out again, so that they do not outlive the test.
    void TearDown() override { QuorinKinds::clear(); }

    // Each double is declared before the seam that points to it. Destruction runs backwards, so a
    // seam is undone while its double still exists.
    QuorinInstallation m_inst;
    platform::ui::doubles::ScriptedMessageBox m_box{{}};
    platform::ui::ScopedSeam<platform::ui::MessageBox> m_boxSeam{m_box};
    platform::ui::doubles::RecordingProcessExit m_exit;
    platform::ui::ScopedSeam<platform::ui::ProcessExit> m_exitSeam{m_exit};
    platform::ui::doubles::ScriptedSingleInstance m_instance;
    platform::ui::ScopedSeam<platform::ui::SingleInstance> m_instanceSeam{m_instance};
};

class Start : public StartFixture, public testing::WithParamInterface<StartCase>
{
};

// However the start fails, Main returns 0, asks once for an exit with code 0, shows no screen and
// leaves no bag in the session.
TEST_P(Start, showsOneStopBoxInMainsOrderAndChangesNoFile)
{
    const StartCase &c = GetParam();
    // Calling an empty std::function would throw, hence the check.
    if (c.prepare)
        c.prepare(m_inst);
    // Taken after the preparation, so that only changes made by Main itself would show.
    const auto before = m_inst.snapshot();
    // The rootless case passes the bare "/OTHER", which is just the six characters of the folder
    // name with nothing in front. The other cases pass the same name below the installation's
    // root.
    const QString folder = c.rootless ? QString::fromUtf16(c.folder) : m_inst.root() + QString::fromUtf16(c.folder);
    EXPECT_EQ(Main(c.arguments, folder), 0);
    ASSERT_EQ(m_box.count(), 1u);
    EXPECT_EQ(m_box.last().text, QString::fromUtf16(c.text));
    EXPECT_EQ(m_box.last().title, QString::fromUtf16(c.title));
    EXPECT_EQ(m_box.last().icon, MsgIcon::Critical);
    EXPECT_EQ(g_calls.screens, 0);
    EXPECT_EQ(m_exit.codes(), std::vector<int>{0});
    EXPECT_EQ(m_inst.snapshot(), before);
    EXPECT_EQ(session().g_Bag, nullptr);
}

INSTANTIATE_TEST_SUITE_P(A_Main, Start, testing::ValuesIn(kStarts),
                         [](const testing::TestParamInfo<StartCase> &p) { return std::string(p.param.name); });

// Another program keeping System.mdb locked through the database layer's wait
// makes every look-up of the start fail: that is said as what it is, not as
// a missing agency file.
TEST_F(StartFixture, aBusySystemMdbIsReportedAsBusyNotAsAMissingFile)
{
    // A second connection to the same file, opened with the configured password. It has to stay
    // open during Main, because the lock lasts only as long as its transaction.
    auto holder = platform::db::Database::open(m_inst.root() + QStringLiteral("/MDB/System/System.mdb"),
                                               platform::settings::Settings::current().systemMdbPassword());
    holder.execute(QStringLiteral("BEGIN EXCLUSIVE"));
    EXPECT_EQ(Main({QStringLiteral("/kind"), QStringLiteral("WT2")}, m_inst.root() + QStringLiteral("/OTHER")), 0);
    // Releases the lock before the first ASSERT, which could otherwise leave the test with the
    // transaction still open.
    holder.execute(QStringLiteral("ROLLBACK"));
    ASSERT_EQ(m_box.count(), 1u);
    EXPECT_EQ(m_box.last().text,
              QStringLiteral("System.mdbは他のプログラムが使用中です。\nしばらくしてからもう一度起動してください。"));
    EXPECT_EQ(m_box.last().title, QStringLiteral("DB接続エラー"));
    EXPECT_EQ(g_calls.screens, 0);
}

// A System.mdb that cannot be opened (damaged, of another key) is said as what it
// is, not as a missing agency file that is there.
TEST_F(StartFixture, aSystemMdbThatCannotBeOpenedIsNamedNotTheAgencyFile)
{
    const QString system = m_inst.root() + QStringLiteral("/MDB/System/System.mdb");
    {
        // Written under another name in a block of its own, so that the file is closed and its
        // bytes are on disk before it is moved over System.mdb.
        QFile damaged(system + QStringLiteral(".damaged"));
        ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
        damaged.write(QByteArray(4096, 'x'));
    }
    // The C function replaces an existing target in one move, while QFile::rename refuses when the
    // target exists.
    ASSERT_EQ(::rename(QFile::encodeName(system + QStringLiteral(".damaged")).constData(),
                       QFile::encodeName(system).constData()),
              0);
    // Shows that the agency file is there, so a message calling it missing would be wrong.
    ASSERT_TRUE(QFile::exists(m_inst.root() + QStringLiteral("/OTHER/LASTAGBR.ini")));
    EXPECT_EQ(Main({QStringLiteral("/kind"), QStringLiteral("WT2")}, m_inst.root() + QStringLiteral("/OTHER")), 0);
    ASSERT_EQ(m_box.count(), 1u);
    EXPECT_EQ(m_box.last().text, QStringLiteral("データ接続に失敗しました。\n") + system
                                     + QStringLiteral("が壊れているか、設定のパスワードで開けません。"));
    EXPECT_EQ(m_box.last().title, QStringLiteral("DB接続エラー"));
    EXPECT_EQ(g_calls.screens, 0);
}

class Opening : public StartFixture
{
};

// The writer's own reason must reach the user behind the general first line. It takes the place of
// the text about QUORINWORK.ini, which is used when restoring fails.
TEST_F(Opening, aRefusedHandOverShowsWhatWasRefusedAndOpensNoScreen)
{
    g_calls.refusal = QStringLiteral("特約[DG4]の保険金額「105」は申込書の2桁の欄に記入できません。");
    EXPECT_EQ(Main({QStringLiteral("/kind"), QStringLiteral("WU1")}, m_inst.root() + QStringLiteral("/OTHER")), 0);
    ASSERT_EQ(m_box.count(), 1u);
    EXPECT_EQ(m_box.last().text, QStringLiteral("代表申込書の初期化に失敗しました。\r") + g_calls.refusal);
    EXPECT_EQ(m_box.last().title, QStringLiteral("代表申込書エラー"));
    EXPECT_EQ(g_calls.screens, 0);
}

// The normal way through: agency, hand-over, kind, entries and screen, without a box. Empty
// arguments around the kind are ignored.
TEST_F(Opening, opensTheScreenOfTheKindWithTheAgencySet)
{
    EXPECT_EQ(Main({QStringLiteral("/kind"), QString(), QStringLiteral("WU1"), QString()},
                   m_inst.root() + QStringLiteral("/OTHER")),
              0);
    EXPECT_EQ(m_box.count(), 0u);
    EXPECT_EQ(g_calls.screens, 1);
    EXPECT_EQ(g_calls.kind, QStringLiteral("WU1"));
    // The hand-over changed (CHANGEFLAG "TRUE"): the entries start afresh.
    EXPECT_EQ(g_calls.writer, QStringList{QStringLiteral("setInitInfo")});
    EXPECT_TRUE(g_calls.bagSet);
    // Blanks trimmed, full-width blanks kept, one blank in front.
    EXPECT_EQ(g_calls.agencyName, QStringLiteral(" みなと保険サービス　"));
    // The full-width blank inside the name is kept as well; only the blank in front is added.
    EXPECT_EQ(g_calls.agencyHandler, QStringLiteral(" 山田　一郎"));
    EXPECT_EQ(session().g_SystemPath, m_inst.root() + QStringLiteral("/MDB/System"));
    EXPECT_EQ(session().g_OtherPath, m_inst.root() + QStringLiteral("/OTHER"));
    EXPECT_EQ(m_exit.codes(), std::vector<int>{0});
}

// CHANGEFLAG "FALSE" and an existing QUORINWORK.ini lead to getIniFile alone, without setInitInfo.
// The kind may also follow "/kind" directly, in the same argument.
TEST_F(Opening, restoresTheSavedEntriesWhenTheHandOverIsUnchanged)
{
    quorin::fixture::writeHandOver(m_inst.otherFile(QStringLiteral("APPMULTIPLE.ini")), m_inst.root(),
                                   QStringLiteral("CS3"), QStringLiteral("FALSE"));
    quorin::fixture::writeTextFile(m_inst.otherFile(QStringLiteral("QUORINWORK.ini")), QStringLiteral("[CS3]\n"));
    EXPECT_EQ(Main({QStringLiteral("/kindCS3")}, m_inst.root() + QStringLiteral("/OTHER")), 0);
    EXPECT_EQ(g_calls.writer, QStringList{QStringLiteral("getIniFile")});
    EXPECT_EQ(g_calls.screens, 1);
}

// The rows of System.mdb name the files of another installation, as after
// copying an installation whose main program has not started there yet.
void pointRowsAt(const QuorinInstallation &inst, const QString &otherRoot)
{
    // The pool is cleared before and after the direct edit, so that no connection kept from
    // earlier is used across the change.
    platform::db::DatabasePool::clear();
    platform::db::Database db =
        platform::db::Database::open(inst.root() + QStringLiteral("/MDB/System/System.mdb"),
                                     platform::settings::Settings::current().systemMdbPassword());
    for (const auto &[table, column] : {std::pair{QStringLiteral("T_FILEDIR"), QStringLiteral("FileDir")},
                                        std::pair{QStringLiteral("T_SYSTEM"), QStringLiteral("FilePath")}}) {
        // The rows are collected first and updated afterwards, so that no UPDATE runs on a table
        // while a recordset is still reading it.
        std::vector<std::pair<QString, QString>> rows;
        for (auto r = db.openRecordset(QStringLiteral("SELECT Category, %1 FROM %2").arg(column, table)); !r.eof();
             r.moveNext())
            rows.emplace_back(r.field(0).toString(), r.field(1).toString().replace(inst.root(), otherRoot));
        for (const auto &[category, path] : rows)
            db.execute(QStringLiteral("UPDATE %1 SET %2 = ? WHERE Category = ?").arg(table, column), {path, category});
    }
    db.close();
    platform::db::DatabasePool::clear();
}

// The rows of the copy name files of `original`, yet Main has to find the same files below the
// folder it was started from.
TEST_F(Opening, aCopiedInstallationWorksOnItsOwnFilesAndLeavesTheOriginalsAlone)
{
    QuorinInstallation original;
    // Called once `original` has been built, so that m_inst is the installation in use when
    // pointRowsAt takes the password from the current settings.
    m_inst.useAsSession();
    pointRowsAt(m_inst, original.root());
    // Without the original's agency file, hand-over and agency list, only the
    // copy's own files can open the screen.
    QFile::remove(original.otherFile(QStringLiteral("LASTAGBR.ini")));
    QFile::remove(original.otherFile(QStringLiteral("APPMULTIPLE.ini")));
    QFile::remove(original.root() + QStringLiteral("/MDB/System/UserData.mdb"));
    // Taken after the removals, so it would show a file that Main put back as well as one that it
    // changed.
    const auto before = original.snapshot();

    EXPECT_EQ(Main({QStringLiteral("/kind WU1")}, m_inst.other()), 0);
    EXPECT_EQ(m_box.count(), 0u);
    EXPECT_EQ(g_calls.screens, 1);
    EXPECT_EQ(g_calls.agencyName, QStringLiteral(" みなと保険サービス　"));
    QString path;
    // The stored row still points into `original`; the look-up answers with the path inside the
    // copy.
    ASSERT_TRUE(plenora::CLS_SYSTEM().ZOVFunc_GetFilePath(QStringLiteral("QuorinINIFile"), path));
    EXPECT_EQ(path, m_inst.otherFile(QStringLiteral("QUORINWORK.ini")));
    EXPECT_EQ(original.snapshot(), before);
}

// An agency number as written in LASTAGBR.ini and the name the screen should get. An empty name
// means that none was found.
struct AgencyCase
{
    const char *name;
    const char16_t *agentNo;
    const char16_t *agencyName;
};

// Printed as its name, so that a case reads as its row of the table.
void PrintTo(const AgencyCase &c, std::ostream *os) { *os << c.name; }

class Agency : public StartFixture, public testing::WithParamInterface<AgencyCase>
{
};

// A number without a usable name leaves the name empty and the screen opens all the same. This
// differs from a missing or non-numeric AGENTNO, which ends the start. "12.5" is rounded to the
// even 12 and finds the same agency as "12".
TEST_P(Agency, isLookedUpByNumberAndNeverStopsTheStart)
{
    lastAgBr(m_inst, QStringLiteral("AGENTNO  :") + QString::fromUtf16(GetParam().agentNo) + QStringLiteral("\r\n"));
    EXPECT_EQ(Main({QStringLiteral("/kind WU1")}, m_inst.root() + QStringLiteral("/OTHER")), 0);
    EXPECT_EQ(g_calls.screens, 1);
    EXPECT_EQ(g_calls.agencyName, QString::fromUtf16(GetParam().agencyName));
}

// clang-format off
const AgencyCase kAgencies[] = {
    {"Found", u"12", u" みなと保険サービス　"},
    {"FoundAfterRounding", u"12.5", u" みなと保険サービス　"},
    {"NoRow", u"99", u""},
    {"NameStillToBeEntered", u"13", u""},
    {"BeyondTheList", u"70000", u""},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(A_Main, Agency, testing::ValuesIn(kAgencies),
                         [](const testing::TestParamInfo<AgencyCase> &p) { return std::string(p.param.name); });

// Undoes the registration done in SetUp. A known kind without a screen gets its own message,
// different from the one for an unknown kind.
TEST_F(Opening, endsWithItsMessageForAKindWhoseScreenIsNotThereYet)
{
    QuorinKinds::clear();
    EXPECT_EQ(Main({QStringLiteral("/kind WU1")}, m_inst.root() + QStringLiteral("/OTHER")), 0);
    ASSERT_EQ(m_box.count(), 1u);
    EXPECT_EQ(m_box.last().text, QStringLiteral("代表申込書作成画面はまだ利用できません。"));
}

TEST_F(Opening, endsSilentlyWhenAnotherInstanceRuns)
{
    // Takes the lock under the same folder and name as Main does. The result must be kept in a
    // variable, since dropping it could give the lock back before Main asks for it.
    const auto held = m_instance.tryAcquire(m_inst.root() + QStringLiteral("/OTHER"), QStringLiteral("Quorin"));
    EXPECT_EQ(Main({QStringLiteral("/kind WU1")}, m_inst.root() + QStringLiteral("/OTHER")), 0);
    EXPECT_EQ(m_box.count(), 0u);
    EXPECT_EQ(g_calls.screens, 0);
    // Main returns before the point where it asks for the process exit, so not even a code 0 is
    // recorded.
    EXPECT_TRUE(m_exit.codes().empty());
}

// An update killed in its final moves, then a start of this program (the
// multi-person workbook starts it, not the main program): the start puts the
// installation back together before it reads anything of it, as the main
// program's start does. Here the update replaces System.mdb, which this
// start reads first.
struct KilledUpdateCase
{
    const char *name;
    int step;             // the commit's step that the kill stops (one move)
    QByteArray newSystem; // what the update would put in System.mdb's place; empty: the installation's own
};

const KilledUpdateCase kKilledUpdates[] = {
    // The new file is in place, the commit not yet recorded: undone, the file
    // of before is back.
    {"AfterTheMoveBeforeTheRecord", 3, QByteArray(4096, 'x')},
    // Recorded, the old file still kept beside the new one: finished.
    {"AfterTheRecordBeforeTheTidying", 4, {}},
};

class StartAfterAKilledUpdate : public StartFixture, public testing::WithParamInterface<KilledUpdateCase>
{
};

// Leaves a half-done commit behind, starts the program, and then checks three things: that the
// start succeeds, which System.mdb is in place, and that no file of the update remains.
TEST_P(StartAfterAKilledUpdate, findsTheInstallationOfBeforeOrOfAfterNeverAMixture)
{
    const KilledUpdateCase &c = GetParam();
    const QString system = m_inst.root() + QStringLiteral("/MDB/System/System.mdb");
    // Read before the commit, which replaces the file.
    const QByteArray before = readAll(system);
    const QByteArray after = c.newSystem.isEmpty() ? before : c.newSystem;
    {
        // The block closes the staged file, so that its bytes are complete before the commit moves
        // it.
        QFile staged(system + QStringLiteral(".building"));
        ASSERT_TRUE(staged.open(QIODevice::WriteOnly));
        staged.write(after);
    }
    ASSERT_TRUE(
        plenora::testing::killCommitAt(m_inst.root(), {{system + QStringLiteral(".building"), system}}, c.step));
    // The journal left behind proves that the commit really was cut short; without it there would
    // be nothing to repair.
    ASSERT_TRUE(QFile::exists(platform::fs::fileSetJournal(m_inst.root())));

    EXPECT_EQ(Main({QStringLiteral("/kind WU1")}, m_inst.other()), 0);
    // The text of the last box is evaluated only if the check fails, that is, only when there is a
    // box.
    EXPECT_EQ(m_box.count(), 0u) << m_box.last().text.toStdString();
    EXPECT_EQ(g_calls.screens, 1);
    EXPECT_EQ(g_calls.agencyName, QStringLiteral(" みなと保険サービス　"));
    // Step 3 comes before the record, so the old bytes are expected; step 4 comes after it, so the
    // new ones are.
    EXPECT_EQ(readAll(system), c.step < 4 ? before : after);
    QStringList leftovers;
    // Looks for the kept old file, the staged file and the journal in the whole tree. QDir::Hidden
    // is needed because the journal's name begins with a dot.
    QDirIterator it(m_inst.root(),
                    {QStringLiteral("*.~before"), QStringLiteral("*.building"), QStringLiteral(".commit-journal*")},
                    QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        leftovers.append(it.next());
    EXPECT_TRUE(leftovers.isEmpty()) << leftovers.join(u' ').toStdString();
}

INSTANTIATE_TEST_SUITE_P(A_Main, StartAfterAKilledUpdate, testing::ValuesIn(kKilledUpdates),
                         plenora::testing::CaseName());

} // namespace
