/*
 * Drives the main menu form through its controls and checks what it leaves behind: the agency file
 * LASTAGBR.ini, database rows, message boxes, started programs and the process exit. The fixture
 * builds a new installation for each test and puts doubles in place of the message box, the exit,
 * the launcher and the account, so a test queues an answer, clicks, and then reads the recorders.
 * As the exit is merely recorded, the menu object lives on after it and can be inspected or loaded
 * again. A derived fixture adds a cache folder and checks the picture shown before the menu is
 * loaded. The last test runs the built program itself.
 */
#include "shell/CLS_SYSTEM.h"
#include "shell/CoverageScreen.h"
#include "shell/LastAgBr.h"
#include "shell/LegacyCodePage.h"
#include "shell/MenuPicture.h"
#include "shell/ProgramFolder.h"
#include "shell/Session.h"
#include "shell/frmMain.h"

#include "install/builder/InstallationBuilder.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/settings/Settings.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/KeptPicture.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Seams.h"
#include "platform/ui/Screenshot.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/testing/FixedSystemIdentity.h"
#include "platform/ui/testing/RecordingProcessExit.h"
#include "platform/ui/testing/RecordingProcessLauncher.h"
#include "platform/ui/testing/ScriptedMessageBox.h"
#include "tests/support/DocsScreenshot.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace platform::ui;
using namespace Qt::StringLiterals;
using platform::ui::doubles::FixedSystemIdentity;
using platform::ui::doubles::RecordingProcessExit;
using platform::ui::doubles::RecordingProcessLauncher;
using platform::ui::doubles::ScriptedMessageBox;

namespace {

// Returns the stored bytes without decoding. A missing file and an empty one both give an empty
// array, so a test that needs the difference has to check for it.
QByteArray rawBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The agency file's text as UTF-8 bytes: the menu writes it in the system
// code page (CP932), which the workbooks read it in.
QByteArray readBytes(const QString &path)
{
    // Bytes that do not decode in the legacy code page are taken as UTF-8. This lets the same
    // helper read a file a test wrote in UTF-8 and one the menu saved.
    const QByteArray raw = rawBytes(path);
    return plenora::legacy::decode(raw).value_or(QString::fromUtf8(raw)).toUtf8();
}

void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // A fatal assertion leaves this helper alone, not the calling test, which runs on with the
    // failure recorded. WriteOnly truncates, so old contents never remain behind shorter new ones.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A built installation with two agencies and two multi-person products (one
// of them without its workbook), a stand-in spreadsheet program, and the
// seams the menu leaves through.
class MenuFixture : public testing::Test
{
protected:
    // Builds everything on disk before the menu gets its program folder; the menu itself is not
    // loaded here, so a test can still change files and rows first.
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // The installation is a subfolder, which leaves room beside it for the spreadsheet
        // program, the ZovUser file and the picture cache.
        root = dir.filePath(QStringLiteral("Plenora"));
        // Tests depend on these values. Agency 12 has spaces around its agent and address to show
        // the trimming. Of the products, 定期保険 sorts first by HyojiJyun but gets no workbook below,
        // and 非表示 has a workbook but AG 0, so 終身保険 is the one the menu offers.
        install::makeMinimalInstallation(
            root, {{QStringLiteral("UserData"),
                    QString(),
                    QStringLiteral("T_DairitenJyoho"),
                    {QStringLiteral("ID"), QStringLiteral("Dairitentoriatsukaisha"), QStringLiteral("Dairitenmei"),
                     QStringLiteral("Dairitenjyusho"), QStringLiteral("Dairitendenwabango")},
                    {{3, QStringLiteral("佐藤"), QStringLiteral("佐藤代理店"), QStringLiteral("大阪市"),
                      QStringLiteral("06-1")},
                     {12, QStringLiteral(" 山田 "), QStringLiteral("山田保険"), QStringLiteral(" 東京都 "),
                      QStringLiteral("03-2")}}},
                   {QStringLiteral("Hukusu"),
                    QString(),
                    QStringLiteral("T_Hyoji"),
                    {QStringLiteral("ShohinMeisho"), QStringLiteral("HosyoCode"), QStringLiteral("AG"),
                     QStringLiteral("HyojiJyun")},
                    {{QStringLiteral("終身保険"), QStringLiteral("SH"), 1, 2},
                     {QStringLiteral("定期保険"), QStringLiteral("TK"), 1, 1},
                     {QStringLiteral("非表示"), QStringLiteral("HH"), 0, 3}}}});
        QDir().mkpath(root + QStringLiteral("/EXCEL"));
        writeBytes(root + QStringLiteral("/EXCEL/複数人_SH.xls"), "workbook");
        writeBytes(root + QStringLiteral("/EXCEL/複数人_HH.xls"), "workbook");
        spreadsheet = dir.filePath(QStringLiteral("office/soffice"));
        QDir().mkpath(dir.filePath(QStringLiteral("office")));
        // Launches go to the recorder, so this file is there to be found, not to be run.
        writeBytes(spreadsheet, "#!/bin/sh\n");
        writeBytes(setupIni(), ("[Plenora2012Setup]\r\nEXCELPATH=" + spreadsheet + "\r\nPRINTDLG=1\r\n").toUtf8());
        zovUser = dir.filePath(QStringLiteral("ZovUser"));
        // The session is shared by the tests of one process, so its old state is dropped before
        // the folders of this installation go in.
        plenora::resetSession();
        plenora::session().folders = plenora::InstallFolders::fromRoot(root);
        // Stores just the path. The file itself is missing until a test writes it, and its
        // presence is what switches the menu's behaviour.
        setRow(QStringLiteral("ZovUser"), zovUser);
        menu.setProgramFolder(root);
    }

    // Unloading comes first because it can still write the agency file, for which the session and
    // the temporary folder must be there.
    void TearDown() override
    {
        {
            // Boxes raised while unloading go to this double and not to `boxes`, whose onShow
            // handler may refer to local variables of a test body that has already returned.
            ScriptedMessageBox quiet;
            ScopedSeam<MessageBox> guard(quiet);
            if (menu.isLoaded())
                menu.unload();
            // The program's one menu, where a test used it.
            Forms::destroyAll();
        }
        // A registered screen can also hold references to a finished test's variables, and it
        // would otherwise stay registered for the next test.
        plenora::CoverageScreen::registerScreen({});
        plenora::MenuPicture::keepIn(QString());
        plenora::resetSession();
    }

    QString iniPath() const { return root + QStringLiteral("/OTHER/LASTAGBR.ini"); }
    QString setupIni() const { return root + QStringLiteral("/OTHER/PlenoraSetupINIFile.ini"); }

    // Changes a row that exists already; for a category without a row the UPDATE matches nothing
    // and adds nothing. The connection is closed on return, before the menu opens the database
    // again.
    void setRow(const QString &category, const QString &path) const
    {
        auto db = platform::db::Database::open(root + QStringLiteral("/MDB/System/System.mdb"),
                                               platform::settings::Settings::current().systemMdbPassword());
        db.execute(QStringLiteral("UPDATE T_FILEDIR SET FileDir = ? WHERE Category = ?"), {path, category});
    }

    // Writes six of the eight keys the menu saves; TREATMENT and COMMODE are left out, so their
    // presence later shows that the menu wrote the file. Agent number 12 selects the agency 山田保険
    // of the fixture.
    void writeIni(const QString &chanel, const QString &agentNo = QStringLiteral("12"))
    {
        writeBytes(iniPath(),
                   (QStringLiteral("BRNAME   :東京支社\r\nBRADDRESS:東京都\r\nBRTEL    :03-1234\r\n"
                                   "AGENTNO  :")
                    + agentNo + QStringLiteral("\r\nSOSASHA  :op7\r\nCHANEL   :") + chanel + QStringLiteral("\r\n"))
                       .toUtf8());
    }

    // Opens the database by the program's own lookup for TempMultiple, the same route by which the
    // launch tests insert their row, so both see the same file.
    int tempRows() const
    {
        std::optional<platform::db::Database> db;
        EXPECT_TRUE(plenora::CLS_SYSTEM().ZOVFunc_SetDatabase(db, QStringLiteral("TempMultiple"), QString()));
        auto rows = db->openRecordset(QStringLiteral("SELECT COUNT(*) FROM T_MultipleTempBase"));
        return rows.field(0).toInt();
    }

    // sendEvent() delivers the event synchronously: when this returns, the menu has finished its
    // closing work. The menu need not be visible for it.
    void closeByCloseBox()
    {
        QCloseEvent event;
        QApplication::sendEvent(&menu, &event);
    }

    // The order of these members matters, as they are destroyed from the bottom up. Each double
    // stands before the seam that refers to it, so the seam is taken out while its double still
    // exists, and the folder goes last.
    QTemporaryDir dir;
    QString root;
    QString spreadsheet;
    QString zovUser;
    ScriptedMessageBox boxes;
    ScopedSeam<MessageBox> boxSeam{boxes};
    RecordingProcessExit exits;
    ScopedSeam<ProcessExit> exitSeam{exits};
    RecordingProcessLauncher launcher;
    ScopedSeam<ProcessLauncher> launcherSeam{launcher};
    FixedSystemIdentity identity{QStringLiteral("tanaka"), QStringLiteral("pc01")};
    ScopedSeam<SystemIdentity> identitySeam{identity};
    // Declared last, so the menu is built with the doubles in place and destroyed before they are
    // withdrawn.
    plenora::frmMain menu;
};

// What the menu saves for channel AG, agency 12 and operator op7. Keys are padded to nine
// characters before the colon and lines end in CR LF. TREATMENT has a leading space because the
// handling agent's text carries one.
const QByteArray EightLines = "BRNAME   :東京支社\r\nBRADDRESS:東京都\r\nBRTEL    :03-1234\r\nAGENTNO  :12\r\n"
                              "SOSASHA  :op7\r\nTREATMENT: 山田\r\nCOMMODE  :FALSE\r\nCHANEL   :AG\r\n";

TEST_F(MenuFixture, ReadsTheFileByItsRulesAndWritesTheEightLinesOnQuit)
{
    // The keys stand in another order than the menu writes them, and BRNAME occurs twice: the last
    // one, 東京支社, wins over "old". The COMMODE of TRUE is not carried over, since the saved file
    // says FALSE.
    writeBytes(iniPath(), "CHANEL   :AG\r\nbrname   :lower\r\nSOSASHA  :op7\r\nBRNAME   :old\r\n"
                          "BRTEL    :03-1234\r\nAGENTNO  :12\r\nBRADDRESS:東京都\r\nBRNAME   :東京支社\r\n"
                          "COMMODE  :TRUE\r\n");
    menu.load();
    EXPECT_EQ(menu.controls().txt_BrName->text(), QStringLiteral("東京支社"));
    EXPECT_EQ(menu.controls().txt_BrAddress->text(), QStringLiteral("東京都"));
    EXPECT_EQ(menu.controls().txt_SosashaID->text(), QStringLiteral("op7"));
    EXPECT_EQ(menu.controls().lbl_Chanel->text(), QStringLiteral("AG"));
    // The entry is built from the agency's row: ID 12 is padded to 012, the agent " 山田 " loses its
    // spaces, and one space is put in front. The stored telephone number 03-2 has no space, so the
    // one expected below is likewise added by the menu.
    EXPECT_EQ(menu.agencyEntryText(), QStringLiteral(" 012_山田_山田保険"));
    EXPECT_EQ(menu.controls().txt_AgAddress->text(), QStringLiteral(" 東京都"));
    EXPECT_EQ(menu.controls().txt_AgTel->text(), QStringLiteral(" 03-2"));
    EXPECT_EQ(menu.handlingAgentText(), QStringLiteral(" 山田"));
    EXPECT_EQ(menu.controls().lbl_Version->text(), QStringLiteral("MKT3001/Ver3.00.00"));
    // Comes from PRINTDLG=1 in the setup file of the fixture.
    EXPECT_TRUE(plenora::session().g_PrintDlg);
    const QByteArray before = readBytes(iniPath());

    // Cancel on the quit question changes nothing.
    boxes.clear();
    // The answer has to be queued beforehand, because click() runs the whole quit handler, box
    // included, before it returns.
    boxes.addAnswer(MsgAnswer::Cancel);
    menu.controls().cmd_Shuryo->click();
    ASSERT_EQ(boxes.count(), 1u);
    EXPECT_EQ(boxes.last().text, QStringLiteral("ツールを終了します。\nよろしいですか？"));
    EXPECT_EQ(boxes.last().title, QStringLiteral("ツールの終了"));
    EXPECT_EQ(boxes.last().icon, MsgIcon::Question);
    EXPECT_EQ(readBytes(iniPath()), before);
    EXPECT_FALSE(exits.ended());

    // OK writes the eight lines, then ends the process.
    boxes.addAnswer(MsgAnswer::OK);
    menu.controls().cmd_Shuryo->click();
    EXPECT_EQ(readBytes(iniPath()), EightLines);
    // readBytes() would accept UTF-8 as well, so the stored bytes are compared too; this proves
    // that the file is in the legacy code page.
    EXPECT_EQ(rawBytes(iniPath()), plenora::legacy::encode(QString::fromUtf8(EightLines)).value());
    EXPECT_EQ(exits.codes(), std::vector<int>{0});
}

// Something other than a file where LASTAGBR.ini belongs (a FIFO nobody
// writes to, a folder): the menu comes up at once with empty fields, and the
// exit leaves it as it is.
TEST_F(MenuFixture, ANonRegularAgencyFileGivesEmptyFieldsAtOnceAndIsNotWritten)
{
    // Both rounds use the fixture's one menu, which works because the exit is just recorded and
    // the menu is unloaded at the end of a round.
    for (const bool fifo : {true, false}) {
        SCOPED_TRACE(fifo ? "FIFO" : "folder");
        // remove() takes away a file or the FIFO of the first round, removeRecursively() a folder.
        // The path must be free, as mkfifo() and mkdir() fail on an existing entry.
        QFile::remove(iniPath());
        QDir(iniPath()).removeRecursively();
        if (fifo)
            ASSERT_EQ(::mkfifo(QFile::encodeName(iniPath()).constData(), 0666), 0);
        else
            ASSERT_TRUE(QDir().mkdir(iniPath()));
        QElapsedTimer clock;
        clock.start();
        menu.load();
        // An open() that waited for a writer would never return; the bound
        // leaves room for a busy machine's load of the menu itself.
        EXPECT_LT(clock.elapsed(), 5000);
        EXPECT_EQ(menu.controls().txt_BrName->text(), QString());
        // No operator in the file: the account's name, as without a file.
        EXPECT_EQ(menu.controls().txt_SosashaID->text(), QStringLiteral("tanaka"));
        EXPECT_EQ(menu.controls().lbl_Chanel->text(), QString());
        boxes.addAnswer(MsgAnswer::OK);
        menu.controls().cmd_Shuryo->click();
        const QFileInfo after(iniPath());
        // Checks both halves: the entry was not deleted, and no regular file was put in its place.
        EXPECT_TRUE(after.exists() && !after.isFile());
        menu.unload();
    }
}

// The exit's save keeps the file's owner, group and mode: an installation run
// once by root stays its users' own.
TEST_F(MenuFixture, ExitSaveKeepsTheOwnerGroupAndModeOfTheAgencyFile)
{
    // Giving a file to another account with chown() needs root, so for other users the test is
    // skipped and not failed.
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to give the file to another account";
    writeIni(QStringLiteral("AG"));
    const QByteArray path = QFile::encodeName(iniPath());
    // The two numbers differ from root's 0 and from each other, so a file made anew by this root
    // process, or a swap of owner and group, would be noticed.
    ASSERT_EQ(::chown(path.constData(), 61001, 61000), 0);
    ASSERT_EQ(::chmod(path.constData(), 0664), 0);
    menu.load();
    boxes.addAnswer(MsgAnswer::OK);
    menu.controls().cmd_Shuryo->click();
    EXPECT_EQ(exits.codes(), std::vector<int>{0});
    struct stat st
    {
    };
    ASSERT_EQ(::stat(path.constData(), &st), 0);
    EXPECT_EQ(st.st_uid, 61001u);
    EXPECT_EQ(st.st_gid, 61000u);
    // The mask drops the file type that st_mode also holds and leaves the permission bits with
    // setuid, setgid and sticky.
    EXPECT_EQ(st.st_mode & 07777, 0664u);
    EXPECT_TRUE(readBytes(iniPath()).startsWith("BRNAME   :東京支社\r\n"));
}

// A link planted in the agency file's place is never followed: neither the
// load nor the exit's save touches the file it names.
TEST_F(MenuFixture, ALinkInTheAgencyFilesPlaceIsNeitherReadNorWrittenThrough)
{
    writeIni(QStringLiteral("AG"));
    const QString outside = root + QStringLiteral("/outside.txt");
    // The complete agency file is moved away and a link to it left in its place. Following the
    // link would therefore fill in 東京支社, and the empty branch name below shows that it was not
    // followed.
    ASSERT_TRUE(QFile::rename(iniPath(), outside));
    ASSERT_TRUE(QFile::link(outside, iniPath()));
    const QByteArray before = readBytes(outside);
    menu.load();
    EXPECT_EQ(menu.controls().txt_BrName->text(), QString());
    boxes.addAnswer(MsgAnswer::OK);
    menu.controls().cmd_Shuryo->click();
    EXPECT_EQ(exits.codes(), std::vector<int>{0});
    EXPECT_EQ(readBytes(outside), before);
    // A save that replaced the link with a new file would leave the outside file alone as well, so
    // the link itself is checked too.
    EXPECT_TRUE(QFileInfo(iniPath()).isSymLink());
}

TEST_F(MenuFixture, CloseBoxWritesWithoutAQuestion)
{
    writeIni(QStringLiteral("AG"));
    menu.load();
    // Makes the saved text differ from the file as loaded; without the change, a menu that wrote
    // nothing would pass.
    menu.controls().txt_BrName->setText(QStringLiteral("新宿支社"));
    boxes.clear();
    closeByCloseBox();
    EXPECT_EQ(boxes.count(), 0u);
    EXPECT_TRUE(readBytes(iniPath()).startsWith("BRNAME   :新宿支社\r\n"));
    EXPECT_TRUE(exits.ended());
}

TEST_F(MenuFixture, LeavingWithoutTheFileCreatesNone)
{
    writeIni(QStringLiteral("AG"));
    menu.load();
    // The file goes after the load, so the menu holds values it could write and still must not
    // create the file.
    QFile::remove(iniPath());
    boxes.addAnswer(MsgAnswer::OK);
    menu.controls().cmd_Shuryo->click();
    EXPECT_FALSE(QFile::exists(iniPath()));
    EXPECT_TRUE(exits.ended());
}

// One channel and the controls it leads to. `chanel` and `zovUser` are the input, the fields after
// them the expected state. Rows are filled by position, so a new field needs a value at the same
// place in each row.
struct ChannelCase
{
    const char *name;
    const char *chanel;
    bool zovUser;
    bool productLabelVisible;
    bool idEnabled;
    // The operator shown: op7 when the file's value is taken, tanaka when the name of the account
    // replaces it.
    const char16_t *idText;
    bool passwordEnabled;
    const char16_t *comMode;
    const char16_t *agencyFrame;
    bool registrationVisible;
    // The agent is typed by hand where there is no agency list, so in the rows below this is the
    // opposite of `listEnabled`.
    bool agentEnabled;
    bool listEnabled;
    // Entries in the agency list. It can be 0 although the list is enabled, as for the channels
    // "cs" and "XY".
    int agencies;
};

// GoogleTest finds this by the argument's type and prints the name of the case in its messages
// instead of the bytes of the struct.
void PrintTo(const ChannelCase &c, std::ostream *os) { *os << c.name; }

class ChannelSetUp : public MenuFixture, public testing::WithParamInterface<ChannelCase>
{
};

// The input files are written before load(), since that is when the menu reads the channel and
// looks for the ZovUser file.
TEST_P(ChannelSetUp, SetsUpTheMenuForTheChannel)
{
    const ChannelCase &c = GetParam();
    writeIni(QString::fromLatin1(c.chanel));
    if (c.zovUser)
        writeBytes(zovUser, "");
    menu.load();
    // The menu is never shown in this test, so isVisible() would be false for its controls.
    // isVisibleTo() tells whether a control would appear together with the menu.
    EXPECT_EQ(menu.controls().lblPlenora2008->isVisibleTo(&menu), c.productLabelVisible);
    EXPECT_EQ(menu.controls().txt_SosashaID->isEnabled(), c.idEnabled);
    EXPECT_EQ(menu.controls().txt_SosashaID->text(), QString::fromUtf16(c.idText));
    EXPECT_EQ(menu.controls().txt_SosashaPassword->isEnabled(), c.passwordEnabled);
    EXPECT_EQ(menu.controls().lbl_ComMode->text(), QString::fromUtf16(c.comMode));
    EXPECT_EQ(menu.controls().fraAg->title(), QString::fromUtf16(c.agencyFrame));
    EXPECT_EQ(menu.controls().cmd_ChangeAg->isVisibleTo(&menu), c.registrationVisible);
    EXPECT_EQ(menu.controls().lbl_AgGuard2->isVisibleTo(&menu), c.registrationVisible);
    EXPECT_EQ(menu.controls().txt_AgToriatsukaisha->isEnabled(), c.agentEnabled);
    EXPECT_EQ(menu.controls().cmb_AgName->isEnabled(), c.listEnabled);
    EXPECT_EQ(menu.controls().lbl_AgName->isEnabled(), c.listEnabled);
    EXPECT_EQ(menu.controls().cmb_AgName->count(), c.agencies);
    // Address and telephone number are locked in all channels, also where the agent can be typed.
    EXPECT_FALSE(menu.controls().txt_AgAddress->isEnabled());
    EXPECT_FALSE(menu.controls().txt_AgTel->isEnabled());
    // The access code itself is never shown: the box hides what it holds.
    EXPECT_EQ(menu.controls().txt_SosashaPassword->echoMode(), QLineEdit::Password);
}

// The channel is compared with its case: "CS" with the ZovUser file gives two agencies and COM
// mode ON, "cs" with the same file none and OFF. For CS and AG that file also locks the operator
// box and puts the account's name into it. The names become part of the test names, so they are
// limited to letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Channels, ChannelSetUp,
                         testing::Values(ChannelCase{"LA", "LA", true, false, false, u"tanaka", false,
                                                     u"COMモード：OFF", u"代理店・取扱者情報", false, true, false, 0},
                                         ChannelCase{"CCI", "CCI", false, false, false, u"tanaka", false,
                                                     u"COMモード：OFF", u"代理店・取扱者情報", false, true, false, 0},
                                         ChannelCase{"CS_without_ZovUser", "CS", false, true, true, u"op7", true,
                                                     u"COMモード：OFF", u" 募集代理店 ", true, false, true, 2},
                                         ChannelCase{"AG_without_ZovUser", "AG", false, true, true, u"op7", true,
                                                     u"COMモード：OFF", u" 募集代理店 ", true, false, true, 2},
                                         ChannelCase{"CS_with_ZovUser", "CS", true, true, false, u"tanaka", false,
                                                     u"COMモード：ON", u" 募集代理店 ", true, false, true, 2},
                                         ChannelCase{"AG_with_ZovUser", "AG", true, true, false, u"tanaka", false,
                                                     u"COMモード：ON", u" 募集代理店 ", true, false, true, 2},
                                         ChannelCase{"lower_case_cs", "cs", true, true, false, u"tanaka", false,
                                                     u"COMモード：OFF", u" 募集代理店 ", true, false, true, 0},
                                         ChannelCase{"empty", "", true, true, false, u"tanaka", false,
                                                     u"COMモード：OFF", u" 募集代理店 ", true, false, true, 0},
                                         ChannelCase{"other", "XY", false, true, false, u"tanaka", false,
                                                     u"COMモード：OFF", u" 募集代理店 ", true, false, true, 0}),
                         [](const auto &row) { return std::string(row.param.name); });

TEST_F(MenuFixture, ComModeWritesTrueAndFollowsThePasswordBox)
{
    writeIni(QStringLiteral("AG"));
    writeBytes(zovUser, "");
    menu.load();
    // Unloading is enough to save the file; no button has to be clicked.
    menu.unload();
    EXPECT_TRUE(readBytes(iniPath()).contains("COMMODE  :TRUE\r\n"));

    writeIni(QStringLiteral("CS"));
    // With the file gone, the password box decides about COM mode in the second half. The menu
    // looks for the file while loading, so it is removed before.
    QFile::remove(zovUser);
    menu.load();
    // The spaces around the code show that the text is trimmed before it is compared. The code
    // comes from the settings, so the test follows a changed one.
    menu.controls().txt_SosashaPassword->setText(u"  "_qs + platform::settings::Settings::current().comModeAccessCode()
                                                 + u" "_qs);
    EXPECT_EQ(menu.controls().lbl_ComMode->text(), QStringLiteral("COMモード：ON"));
    // The label follows the text as it changes, so a text that is not the code switches the mode
    // off without another load.
    menu.controls().txt_SosashaPassword->setText(QStringLiteral("PELMUG"));
    EXPECT_EQ(menu.controls().lbl_ComMode->text(), QStringLiteral("COMモード：OFF"));
}

TEST_F(MenuFixture, ChannelLaWritesNoAgencyAndAFullWidthAgent)
{
    writeIni(QStringLiteral("LA"));
    menu.load();
    menu.unload();
    const QString written = QString::fromUtf8(readBytes(iniPath()));
    // The agency number 12 of the file is replaced by 0, as this channel has no agency list.
    EXPECT_TRUE(written.contains(QStringLiteral("AGENTNO  :0\r\n")));
    // The value is one full-width space, written because no agent was entered.
    EXPECT_TRUE(written.contains(QStringLiteral("TREATMENT:　\r\n")));
    EXPECT_TRUE(written.contains(QStringLiteral("SOSASHA  :tanaka\r\n")));
}

// The box says the program ends, and it does, without a question whose Cancel
// would leave a menu without agencies.
TEST_F(MenuFixture, MissingAgencyDatabaseReportsAndEndsTheProgramAsItSays)
{
    writeIni(QStringLiteral("CS"));
    writeBytes(zovUser, "");
    // The database is removed before load(), where the menu reads its agencies.
    QFile::remove(root + QStringLiteral("/MDB/System/UserData.mdb"));
    // What would answer a question: none comes.
    boxes.onShow([this](const MessageRequest &) { boxes.addAnswer(MsgAnswer::Cancel); });
    menu.load();
    ASSERT_EQ(boxes.count(), 1u);
    EXPECT_EQ(boxes.last().text,
              QStringLiteral("ユーザー情報テーブルが見つかりません。\nアプリケーションを終了します。"));
    EXPECT_EQ(boxes.last().title, QStringLiteral("アプリケーションエラー"));
    EXPECT_TRUE(exits.ended());
}

// A System.mdb that cannot be opened is told once, with its cause, not followed by
// a wrong spreadsheet path and a failed option that only it would have named.
TEST_F(MenuFixture, ASystemMdbThatCannotBeOpenedIsToldOnceWithItsCause)
{
    writeIni(QStringLiteral("AG"));
    const QString system = root + QStringLiteral("/MDB/System/System.mdb");
    writeBytes(system + QStringLiteral(".damaged"), QByteArray(4096, 'x'));
    // QFile::rename() refuses a target that exists, while the POSIX call replaces it in one step.
    ASSERT_EQ(::rename(QFile::encodeName(system + QStringLiteral(".damaged")).constData(),
                       QFile::encodeName(system).constData()),
              0);
    menu.load();
    QStringList texts;
    for (const auto &box : boxes.shown())
        texts << box.text;
    // The joined texts are there for the failure message, which would otherwise tell the number of
    // boxes and not what they said.
    ASSERT_EQ(boxes.count(), 1u) << texts.join(u'|').toStdString();
    EXPECT_EQ(boxes.last().text, QStringLiteral("データ接続に失敗しました。\nDBの設定を確認してください。\n") + system
                                     + QStringLiteral("が壊れているか、設定のパスワードで開けません。"));
    EXPECT_EQ(boxes.last().title, QStringLiteral("DB接続エラー"));
    EXPECT_FALSE(exits.ended());
    // For the documentation, with the folder of an installation as a user has it.
    QString shown = boxes.last().text;
    // The scripted double draws nothing, so a real box is built from the recorded texts. The
    // temporary folder, different in each run, is replaced by a fixed path to keep the picture the
    // same.
    QMessageBox box(QMessageBox::Critical, boxes.last().title, shown.replace(root, QStringLiteral("/opt/Plenora2012")),
                    QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    EXPECT_TRUE(saveScreenshot(&box, plenora::testing::docsScreenshot(QStringLiteral("start-database-box.png"))));
}

// A program in a folder whose name is not UTF-8 refuses to start with one box that
// names the folder, each byte that is no character shown as <HH>.
TEST(ProgramFolderBox, namesTheFolderItCannotName)
{
    // This test does without the fixture, so it brings its own message box double.
    ScriptedMessageBox boxes;
    ScopedSeam<MessageBox> guard(boxes);
    // The byte 0xFF occurs nowhere in valid UTF-8, so this name cannot be decoded. The slash after
    // it also ends the hex escape, which would take in further hex digits.
    const plenora::ProgramFolder folder = plenora::ProgramFolder::ofExecutable("/opt/インストール\xff/Plenora2012");
    ASSERT_FALSE(folder.named());
    EXPECT_EQ(folder.refuseStart(), 1);
    ASSERT_EQ(boxes.count(), 1u);
    EXPECT_EQ(boxes.last().text,
              QStringLiteral("起動できません。\nプログラムのフォルダー名に使えない文字が含まれています。\n"
                             "/opt/インストール<FF>\nフォルダー名を変更してから起動してください。"));
    EXPECT_EQ(boxes.last().title, QStringLiteral("アプリケーションエラー"));
    EXPECT_EQ(boxes.last().icon, MsgIcon::Critical);
    QMessageBox box(QMessageBox::Critical, boxes.last().title, boxes.last().text, QMessageBox::Ok);
    // As rich text, "<FF>" would be read as a tag and disappear from the picture.
    box.setTextFormat(Qt::PlainText);
    EXPECT_TRUE(saveScreenshot(&box, plenora::testing::docsScreenshot(QStringLiteral("start-folder-box.png"))));
}

TEST_F(MenuFixture, CoverageButtonWritesTheFileBeforeTheScreenAndKeepsTheMenu)
{
    writeIni(QStringLiteral("AG"));
    menu.load();
    menu.controls().txt_BrName->setText(QStringLiteral("横浜支社"));
    QByteArray seenByScreen;
    int shown = 0;
    // The callback runs inside click(), so what it reads is the file as it stood when the screen
    // opened. That is how the test proves the order: save first, then show.
    plenora::CoverageScreen::registerScreen([&](QWidget *owner) {
        EXPECT_EQ(owner, &menu);
        seenByScreen = readBytes(iniPath());
        ++shown;
    });
    menu.controls().btnHosyou->click();
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(seenByScreen.startsWith("BRNAME   :横浜支社\r\n"));
    // The menu was neither reloaded nor reset: the edited name and the chosen agency are still
    // there.
    EXPECT_EQ(menu.controls().txt_BrName->text(), QStringLiteral("横浜支社"));
    EXPECT_EQ(menu.agencyEntryText(), QStringLiteral(" 012_山田_山田保険"));
    EXPECT_TRUE(menu.isLoaded());
    EXPECT_FALSE(exits.ended());
}

TEST_F(MenuFixture, CoverageButtonWithoutAScreenSaysSo)
{
    writeIni(QStringLiteral("AG"));
    menu.load();
    boxes.clear();
    // No screen is registered at this point, because TearDown() clears the registration after each
    // test.
    menu.controls().btnHosyou->click();
    ASSERT_EQ(boxes.count(), 1u);
    EXPECT_EQ(boxes.last().text, QStringLiteral("保障内容入力画面はまだ利用できません。"));
    EXPECT_FALSE(exits.ended());
}

TEST_F(MenuFixture, MultiPersonListOffersInstalledProductsInOrder)
{
    writeIni(QStringLiteral("AG"));
    menu.load();
    // Two entries: the prompt and 終身保険. 定期保険 has no workbook and 非表示 has AG 0.
    ASSERT_EQ(menu.controls().cbHukusuSekei->count(), 2);
    EXPECT_EQ(menu.controls().cbHukusuSekei->itemText(0), QStringLiteral("保険種類を選択してください"));
    EXPECT_EQ(menu.controls().cbHukusuSekei->itemText(1), QStringLiteral("終身保険"));
    EXPECT_EQ(menu.controls().cbHukusuSekei->currentIndex(), 0);
    // Entry 0 is the prompt and no product, so there is nothing to start yet.
    EXPECT_FALSE(menu.controls().btnHukusunin->isEnabled());
    menu.controls().cbHukusuSekei->setListIndex(1);
    EXPECT_TRUE(menu.controls().btnHukusunin->isEnabled());
}

TEST_F(MenuFixture, MultiPersonLaunchEmptiesTablesWritesAndStartsTheWorkbook)
{
    writeIni(QStringLiteral("AG"));
    menu.load();
    {
        // The inner block closes this connection before the menu opens the same database for its
        // own work.
        std::optional<platform::db::Database> db;
        ASSERT_TRUE(plenora::CLS_SYSTEM().ZOVFunc_SetDatabase(db, QStringLiteral("TempMultiple"), QString()));
        // Leaves one row behind, so that the count of 0 after the launch shows that the table was
        // emptied.
        db->execute(
            QStringLiteral("INSERT INTO T_MultipleTempBase (Id_Tool, Id_Hihokensha, Naiyo) VALUES ('x', 1, 'y')"));
    }
    menu.controls().cbHukusuSekei->setListIndex(1);
    menu.controls().btnHukusunin->click();
    ASSERT_EQ(launcher.starts().size(), 1u);
    EXPECT_EQ(launcher.starts()[0].program, spreadsheet);
    // The HosyoCode SH of the chosen product gives the file name. The path is the sole argument,
    // so the workbook itself is opened and not a copy.
    EXPECT_EQ(launcher.starts()[0].arguments, QStringList{root + QStringLiteral("/EXCEL/複数人_SH.xls")});
    EXPECT_EQ(tempRows(), 0);
    EXPECT_EQ(readBytes(iniPath()), EightLines);
    EXPECT_TRUE(exits.ended());
}

TEST_F(MenuFixture, MultiPersonLaunchWithoutItsWorkbookTouchesNothing)
{
    writeIni(QStringLiteral("AG"));
    menu.load();
    {
        std::optional<platform::db::Database> db;
        ASSERT_TRUE(plenora::CLS_SYSTEM().ZOVFunc_SetDatabase(db, QStringLiteral("TempMultiple"), QString()));
        db->execute(
            QStringLiteral("INSERT INTO T_MultipleTempBase (Id_Tool, Id_Hihokensha, Naiyo) VALUES ('x', 1, 'y')"));
    }
    const QByteArray before = readBytes(iniPath());
    menu.controls().cbHukusuSekei->setListIndex(1);
    // The workbook is removed after the choice, as the list would not offer a product without one.
    QFile::remove(root + QStringLiteral("/EXCEL/複数人_SH.xls"));
    boxes.clear();
    menu.controls().btnHukusunin->click();
    ASSERT_EQ(boxes.count(), 1u);
    EXPECT_EQ(boxes.last().text, QStringLiteral("EXCELが見つかりません。"));
    EXPECT_EQ(boxes.last().title, QStringLiteral("EXCELエラー"));
    EXPECT_EQ(boxes.last().icon, MsgIcon::Critical);
    // The row, the file and the running program are all as before: the check for the workbook
    // comes ahead of emptying, saving and ending.
    EXPECT_EQ(tempRows(), 1);
    EXPECT_EQ(readBytes(iniPath()), before);
    EXPECT_TRUE(launcher.starts().empty());
    EXPECT_FALSE(exits.ended());
}

TEST_F(MenuFixture, LaunchesThatCannotStartTheProgramSaySo)
{
    writeIni(QStringLiteral("AG"));
    menu.load();
    // A failing launcher still records what it was asked to start, which is why three starts are
    // counted at the end.
    launcher.setFailing(true);
    menu.controls().cbHukusuSekei->setListIndex(1);
    boxes.clear();
    menu.controls().btnHukusunin->click();
    menu.controls().cmd_ChangeAg->click();
    // A failed start of the multi-person workbook or the agency registration leaves the program
    // running. The investment launch that follows ends it even though its start fails.
    EXPECT_FALSE(exits.ended());
    menu.controls().btnUnitlink->click();
    ASSERT_EQ(boxes.count(), 3u);
    for (const auto &box : boxes.shown())
        EXPECT_EQ(box.title, QStringLiteral("EXCELエラー"));
    EXPECT_EQ(launcher.starts().size(), 3u);
    EXPECT_TRUE(exits.ended());
}

TEST_F(MenuFixture, InvestmentLaunchDoesNotTestForItsWorkbook)
{
    writeIni(QStringLiteral("AG"));
    // Makes sure the workbook is missing. The launcher is still asked to start it and no box is
    // expected, unlike with the multi-person button.
    QFile::remove(root + QStringLiteral("/EXCEL/単数設計　投資性商品.xls"));
    menu.load();
    menu.controls().btnUnitlink->click();
    ASSERT_EQ(launcher.starts().size(), 1u);
    EXPECT_EQ(launcher.starts()[0].program, spreadsheet);
    EXPECT_EQ(launcher.starts()[0].arguments, QStringList{root + QStringLiteral("/EXCEL/単数設計　投資性商品.xls")});
    EXPECT_EQ(readBytes(iniPath()), EightLines);
    EXPECT_TRUE(exits.ended());
}

TEST_F(MenuFixture, AgencyRegistrationWithoutItsRowStillWritesAndEnds)
{
    writeIni(QStringLiteral("AG"));
    menu.load();
    {
        auto db = platform::db::Database::open(root + QStringLiteral("/MDB/System/System.mdb"),
                                               platform::settings::Settings::current().systemMdbPassword());
        // Deleted after the load, so the button is the first to meet the missing row. Nothing is
        // started, yet the file is saved and the program ends.
        db.execute(QStringLiteral("DELETE FROM T_FILEDIR WHERE Category = 'AgJyoho'"));
    }
    menu.controls().cmd_ChangeAg->click();
    EXPECT_TRUE(launcher.starts().empty());
    EXPECT_EQ(readBytes(iniPath()), EightLines);
    EXPECT_TRUE(exits.ended());
}

TEST_F(MenuFixture, ExcelLocationGoesIntoThePathRowOrIsReported)
{
    writeIni(QStringLiteral("AG"));
    menu.load();
    QString excel;
    // The path was EXCELPATH in the setup file; load() has carried it over into the Excel row,
    // from which the program's own lookup now reads it.
    ASSERT_TRUE(plenora::CLS_SYSTEM().ZOVFunc_GetFilePath(QStringLiteral("Excel"), excel));
    EXPECT_EQ(excel, spreadsheet);
    menu.unload();

    // The setup file still names the program that is removed here, so the second load finds a path
    // without a file.
    QFile::remove(spreadsheet);
    boxes.clear();
    menu.load();
    // More boxes may follow this one, so a minimum is asserted and the first box examined.
    ASSERT_GE(boxes.count(), 1u);
    EXPECT_EQ(boxes.shown()[0].text, QStringLiteral("Excelファイルパスが正しくないかファイルが存在しません。"));
    EXPECT_EQ(boxes.shown()[0].icon, MsgIcon::None);
}

// A start in the same place as the one before has nothing to store: System.mdb
// is left as it was, byte for byte (a write of the same path would still have
// encrypted its page afresh, counted the change in the header and synced its
// journal). The spreadsheet program is the one the start finds (no path of
// the setup dialog). A path that differs is still stored.
TEST_F(MenuFixture, AStartThatChangesNothingLeavesSystemMdbUntouched)
{
    writeIni(QStringLiteral("AG"));
    writeBytes(setupIni(), "[Plenora2012Setup]\r\nEXCELPATH=\r\nPRINTDLG=1\r\n");
    const QString systemMdb = root + QStringLiteral("/MDB/System/System.mdb");
    // The first round may still write and settles the contents; the second is the one compared
    // with them.
    menu.load();
    menu.unload();
    const QByteArray before = rawBytes(systemMdb);
    // rawBytes() gives an empty array for a file it cannot read, and two empty arrays would
    // compare as equal.
    ASSERT_FALSE(before.isEmpty());
    menu.load();
    menu.unload();
    // Compared inside EXPECT_TRUE so that a failure does not print two whole databases.
    EXPECT_TRUE(rawBytes(systemMdb) == before) << "the second start wrote System.mdb";
    EXPECT_FALSE(QFileInfo::exists(systemMdb + QStringLiteral("-journal")));

    // The counterpart to the unchanged start: with a path in the setup file that differs from the
    // stored one, the row has to be updated.
    writeBytes(setupIni(), ("[Plenora2012Setup]\r\nEXCELPATH=" + spreadsheet + "\r\nPRINTDLG=1\r\n").toUtf8());
    menu.load();
    QString excel;
    ASSERT_TRUE(plenora::CLS_SYSTEM().ZOVFunc_GetFilePath(QStringLiteral("Excel"), excel));
    EXPECT_EQ(excel, spreadsheet);
}

TEST_F(MenuFixture, ABusySystemMdbIsReportedAsBusyNotAsAWrongPath)
{
    writeIni(QStringLiteral("AG"));
    menu.load();
    menu.unload();
    // The start has a path to store (an unchanged one is not written).
    setRow(QStringLiteral("Excel"), QStringLiteral("/elsewhere/soffice"));
    // Another program reads System.mdb and keeps its read lock.
    auto reader = platform::db::Database::open(root + QStringLiteral("/MDB/System/System.mdb"),
                                               platform::settings::Settings::current().systemMdbPassword());
    // In SQLite a plain BEGIN takes no lock yet. The SELECT after it takes the read lock, and the
    // open transaction holds it until the ROLLBACK.
    reader.execute(QStringLiteral("BEGIN"));
    (void)reader.openRecordset(QStringLiteral("SELECT count(*) FROM T_FILEDIR")).field(0);
    boxes.clear();
    menu.load();
    // Releases the lock as soon as the load is done, so that later writes, such as those at
    // unloading, do not meet it.
    reader.execute(QStringLiteral("ROLLBACK"));
    QStringList texts;
    for (const auto &box : boxes.shown())
        texts << box.text;
    // The lock must not be mistaken for a bad spreadsheet path; the program file is there the
    // whole time.
    EXPECT_FALSE(texts.contains(QStringLiteral("Excelファイルパスが正しくないかファイルが存在しません。")))
        << texts.join(u'|').toStdString();
    ASSERT_FALSE(boxes.shown().empty());
    EXPECT_EQ(boxes.shown().back().text,
              QStringLiteral("System.mdbは他のプログラムが使用中です。\nしばらくしてからもう一度起動してください。"));
    EXPECT_EQ(boxes.shown().back().title, QStringLiteral("DB接続エラー"));
}

TEST_F(MenuFixture, TelephoneBoxRefusalEmptiesTheBox)
{
    writeIni(QStringLiteral("AG"));
    menu.load();
    // The box has to be in a visible window to receive the focus.
    menu.showModeless();
    menu.controls().txt_BrTel->setFocus();
    // The space inside the number is what gets it refused.
    menu.controls().txt_BrTel->setText(QStringLiteral("03 1234"));
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    // Sends the key straight to the box, so its handler has run when the text is checked.
    QApplication::sendEvent(menu.controls().txt_BrTel, &tab);
    EXPECT_TRUE(menu.controls().txt_BrTel->text().isEmpty());
}

// The tool button and the Kestrano button are never shown by the menu itself;
// their handlers still work as designed when code reaches them.
TEST_F(MenuFixture, ToolListCaptionsTheOneButtonFromTheFirstTemplateOrShortcut)
{
    writeIni(QStringLiteral("AG"));
    const QString excelDir = root + QStringLiteral("/EXCEL/");
    // Of these five files just c_tool.xltx and b_tool.lnk count as tools. Sorted by name alone
    // b_tool would come first, so the expected caption c_tool shows that the kind of file decides.
    writeBytes(excelDir + QStringLiteral("単数設計_見積.xltx"), "skipped: the single-design workbooks");
    writeBytes(excelDir + QStringLiteral("b_tool.lnk"), "shortcut");
    writeBytes(excelDir + QStringLiteral("c_tool.xltx"), "template");
    writeBytes(excelDir + QStringLiteral("a_notes.txt"), "not a tool");
    // Templates are Office Open XML templates now; an old binary one is no tool.
    writeBytes(excelDir + QStringLiteral("a_old.xlt"), "old binary template");
    menu.load();
    // Loading leaves the button hidden; F_SetToolList() is what captions and shows it.
    EXPECT_FALSE(menu.controls().cmd_Tool(0)->isVisibleTo(&menu));
    menu.F_SetToolList();
    // Templates come before shortcuts, whatever their names.
    EXPECT_EQ(menu.controls().cmd_Tool(0)->text(), QStringLiteral("c_tool"));
    EXPECT_TRUE(menu.controls().cmd_Tool(0)->isVisibleTo(&menu));

    menu.controls().cmd_Tool(0)->click();
    ASSERT_EQ(launcher.starts().size(), 1u);
    EXPECT_EQ(launcher.starts()[0].program, spreadsheet);
    // A template opens as a new workbook made from it, as a template does.
    EXPECT_EQ(launcher.starts()[0].arguments,
              (QStringList{QStringLiteral("-n"), excelDir + QStringLiteral("c_tool.xltx")}));
    EXPECT_EQ(readBytes(iniPath()), EightLines);
    EXPECT_TRUE(exits.ended());
}

TEST_F(MenuFixture, ToolButtonOfAShortcutStartsTheShortcutAndAFailedStartSaysSo)
{
    writeIni(QStringLiteral("AG"));
    writeBytes(root + QStringLiteral("/EXCEL/b_tool.lnk"), "shortcut");
    menu.load();
    menu.F_SetToolList();
    // The caption is the file name without its extension, and "(*)" marks a shortcut.
    EXPECT_EQ(menu.controls().cmd_Tool(0)->text(), QStringLiteral("b_tool(*)"));
    launcher.setFailing(true);
    boxes.clear();
    menu.controls().cmd_Tool(0)->click();
    ASSERT_EQ(launcher.starts().size(), 1u);
    // A shortcut is passed without "-n", so it is opened itself and not as a new workbook.
    EXPECT_EQ(launcher.starts()[0].arguments, QStringList{root + QStringLiteral("/EXCEL/b_tool.lnk")});
    ASSERT_EQ(boxes.count(), 1u);
    EXPECT_EQ(boxes.last().text, QStringLiteral("EXCELが見つかりません。"));
    EXPECT_EQ(boxes.last().title, QStringLiteral("EXCELエラー"));
    EXPECT_EQ(readBytes(iniPath()), EightLines);
    // Unlike the multi-person launch, this one saves and ends even when the start fails.
    EXPECT_TRUE(exits.ended());
}

// `installed` decides whether the program file exists, `starts` whether the launcher succeeds,
// which separates a missing program from one that fails to start.
struct KestranoCase
{
    const char *name;
    bool installed;
    bool starts;
};

void PrintTo(const KestranoCase &c, std::ostream *os) { *os << c.name; }

class KestranoButton : public MenuFixture, public testing::WithParamInterface<KestranoCase>
{
};

TEST_P(KestranoButton, StartsTheProgramWithoutWritingTheFileOrSaysItIsMissing)
{
    const KestranoCase &c = GetParam();
    writeIni(QStringLiteral("AG"));
    const QString program = dir.filePath(QStringLiteral("Kestrano"));
    if (c.installed)
        writeBytes(program, "#!/bin/sh\n");
    // The path goes into the row in all cases, so in the "missing" case the row names a file that
    // is not there.
    setRow(QStringLiteral("Kestrano"), program);
    launcher.setFailing(!c.starts);
    menu.load();
    // An edit that is not saved: if the button wrote the agency file, the comparison with `before`
    // would show it.
    menu.controls().txt_BrName->setText(QStringLiteral("新宿支社"));
    const QByteArray before = readBytes(iniPath());
    boxes.clear();
    menu.controls().cmd_Kestrano->click();

    EXPECT_EQ(readBytes(iniPath()), before);
    const bool ends = c.installed && c.starts;
    EXPECT_EQ(exits.ended(), ends);
    // A missing file is noticed before the launcher is asked, so there is no start to record. One
    // that fails to start is recorded once.
    EXPECT_EQ(launcher.starts().size(), c.installed ? 1u : 0u);
    if (c.installed) {
        EXPECT_EQ(launcher.starts()[0].program, program);
        EXPECT_TRUE(launcher.starts()[0].arguments.isEmpty());
    }
    if (ends) {
        EXPECT_EQ(boxes.count(), 0u);
    } else {
        // Both failures give the same text, title and icon; the user is not told which of them it
        // was.
        ASSERT_EQ(boxes.count(), 1u);
        EXPECT_EQ(boxes.last().text, QStringLiteral("Kestranoが見つかりません。"));
        EXPECT_EQ(boxes.last().title, QStringLiteral("Kestrano起動エラー"));
        EXPECT_EQ(boxes.last().icon, MsgIcon::Critical);
    }
}

// The "missing" case keeps `starts` true, so its failure can come from the missing file alone.
INSTANTIATE_TEST_SUITE_P(Cases, KestranoButton,
                         testing::Values(KestranoCase{"installed", true, true}, KestranoCase{"missing", false, true},
                                         KestranoCase{"does_not_start", true, false}),
                         [](const auto &row) { return std::string(row.param.name); });

// Other parts of the program (the confirmation sheets) reach the menu through
// its one instance, as the program's start does.
TEST_F(MenuFixture, TheOneMenuInstanceOffersItsAgencyEntryAndHandlingAgent)
{
    writeIni(QStringLiteral("AG"));
    // The first call creates the instance and later calls return the same one. It is another
    // object than the fixture's `menu`.
    auto &instance = Forms::instance<plenora::frmMain>();
    EXPECT_EQ(&Forms::instance<plenora::frmMain>(), &instance);
    // Before the menu is loaded there is nothing to read.
    EXPECT_EQ(instance.agencyEntryText(), QString());
    EXPECT_EQ(instance.handlingAgentText(), QString());
    instance.setProgramFolder(root);
    instance.load();
    // Fetches the instance again at each call, as code would that holds no reference to the menu.
    const auto readBySheet = [] {
        const auto &theMenu = Forms::instance<plenora::frmMain>();
        return theMenu.agencyEntryText() + u'|' + theMenu.handlingAgentText();
    };
    EXPECT_EQ(readBySheet(), QStringLiteral(" 012_山田_山田保険| 山田"));
    // Entry 0 is agency 3, whose number is padded to 003. Both texts follow the choice at once,
    // without a reload.
    instance.controls().cmb_AgName->setListIndex(0);
    EXPECT_EQ(readBySheet(), QStringLiteral(" 003_佐藤_佐藤代理店| 佐藤"));
    {
        ScriptedMessageBox quiet;
        ScopedSeam<MessageBox> guard(quiet);
        instance.unload();
    }
    // Destroys the instance while the doubles are still in place; exists() then confirms that it
    // is gone without creating a new one.
    Forms::destroyAll();
    EXPECT_FALSE(Forms::exists<plenora::frmMain>());
}

// The menu as it shows, rendered offscreen. With PLENORA_MENU_SCREENSHOT set
// to a PNG path, it renders the menu of the demo installation next to the
// built programs into that file (the picture of the documentation).
TEST_F(MenuFixture, RendersTheMenuInJapanese)
{
    const QString target = qEnvironmentVariable("PLENORA_MENU_SCREENSHOT");
    QString png = dir.filePath(QStringLiteral("menu.png"));
    if (!target.isEmpty()) {
        // No agency file is written in this branch: the menu shows the one that belongs to the
        // installation in that folder.
        menu.setProgramFolder(QStringLiteral(PLENORA_BIN_DIR));
        png = target;
    } else {
        writeIni(QStringLiteral("AG"));
    }
    menu.load();
    ASSERT_TRUE(saveScreenshot(&menu, png));
    const QImage image(png);
    // The picture must cover the menu pixel for pixel, with no scaling in between.
    EXPECT_EQ(image.size(), menu.size());
    EXPECT_EQ(menu.windowTitle(), QStringLiteral(" ゾヴ生命設計書(Plenora2012) メインメニュー画面"));
}

// The menu's picture kept from one start to the next (shell/MenuPicture.h).
namespace {

using plenora::MenuPicture;

// The stamp of a file to the nanosecond (a write of the same bytes moves it).
QString stampOf(const QString &path)
{
    struct stat st
    {
    };
    // A missing file gives an empty string, so two stamps of a file that never existed would be
    // equal.
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return {};
    // The inode number is included because a file replaced by renaming another over it gets a new
    // one, even if the times agree.
    return QString::number(st.st_mtim.tv_sec) + u'.' + QString::number(st.st_mtim.tv_nsec) + u' '
           + QString::number(st.st_ino);
}

void touch(const QString &path)
{
    // Access and modification time are set to 1000 seconds after the epoch, far from the time of a
    // file just written. The contents stay as they are, so whoever notices the change goes by the
    // time stamp.
    const timespec times[2] = {{1000, 0}, {1000, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0) << path.toStdString();
}

class MenuPictureFixture : public MenuFixture
{
protected:
    void SetUp() override
    {
        // The base comes first, as the steps below need its temporary folder, installation and
        // menu.
        MenuFixture::SetUp();
        // The cache lies outside the installation, so a picture written there changes nothing in
        // the folders the menu watches.
        cache = dir.filePath(QStringLiteral("cache/plenora"));
        MenuPicture::keepIn(cache);
        writeIni(QStringLiteral("AG"));
        // The menu writes its agency file in its own way at its first way out;
        // from then on with the same lines.
        menu.load();
        menu.unload();
    }

    QString pictureFile() const { return cache + u'/' + QLatin1String(MenuPicture::FileName); }

    // A picture kept for the menu as it stands now (its files as the loaded
    // menu names them), of `pixels`.
    void keepNow(const QImage &pixels, std::optional<QStringList> watched = std::nullopt)
    {
        // The menu is loaded because the list of watched files is asked for while it is; a caller
        // can pass a list of its own instead.
        menu.load();
        const QStringList files = watched.value_or(MenuPicture::watchedFiles(root));
        menu.unload();
        // The key is taken after the unload, which writes the agency file once more. It covers the
        // installation first and then the files, and its digest is stored with the picture.
        platform::ui::PictureKey key = MenuPicture::keyWithoutFiles(root);
        key.addFiles(files);
        ASSERT_TRUE(platform::ui::keepPicture(cache, MenuPicture::FileName,
                                              {key.digest(), QStringLiteral("メニュー"), files, pixels}));
        // Confirms that the picture is found as things stand, so that a later miss can be put down
        // to what the test changed.
        ASSERT_TRUE(MenuPicture::find(root).has_value());
    }

    // A single colour over the whole area is something the menu itself does not paint, so such a
    // picture is easily told from a real one.
    static QImage solid(const QColor &colour)
    {
        QImage image(QSize(640, 560), QImage::Format_RGB32);
        image.fill(colour);
        return image;
    }

    QString cache;
};

} // namespace

// A start keeps what its menu painted; the next start shows exactly that at
// once, before the menu is loaded, then loads it behind the picture and paints
// the same pixels again, with the focus where it was; a start that changed
// nothing writes nothing.
TEST_F(MenuPictureFixture, TheNextStartShowsWhatThisOnePaintedAndWritesNothing)
{
    ASSERT_FALSE(menu.showKeptPicture(root)) << "no picture kept yet";
    menu.showAtStart();
    ASSERT_TRUE(menu.isLoaded());
    ASSERT_TRUE(QTest::qWaitForWindowActive(&menu));
    // The picture is written some time after the menu has shown, so the test lets the event loop
    // run until the file appears.
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(pictureFile()); }, 30000));
    const QImage painted = paintedPixels(&menu);
    const QString focus = QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
    const auto kept = readKeptPicture(cache, MenuPicture::FileName);
    ASSERT_TRUE(kept.has_value());
    EXPECT_TRUE(samePixels(kept->image, painted));
    EXPECT_EQ(kept->title, menu.windowTitle());
    menu.unload();
    const QString keptAt = stampOf(pictureFile());

    // A second form object plays the part of the next program start; the first one is already
    // unloaded.
    plenora::frmMain next;
    next.setProgramFolder(root);
    ASSERT_TRUE(next.showKeptPicture(root));
    EXPECT_FALSE(next.isLoaded());
    EXPECT_TRUE(next.showsPicture());
    EXPECT_EQ(next.windowTitle(), menu.windowTitle());
    ASSERT_TRUE(QTest::qWaitFor([&] { return samePixels(paintedPixels(&next), painted); }));
    next.showAtStart();
    EXPECT_TRUE(next.isLoaded());
    ASSERT_TRUE(QTest::qWaitForWindowActive(&next));
    // Leaves time for a late repaint or write, as the checks that follow are about things that
    // must not happen.
    QTest::qWait(300);
    EXPECT_TRUE(samePixels(paintedPixels(&next), painted)) << "the controls paint what the picture showed";
    EXPECT_EQ(QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "",
              focus.toStdString());
    EXPECT_EQ(next.controls().txt_BrName->text(), QStringLiteral("東京支社"));
    EXPECT_EQ(stampOf(pictureFile()), keptAt) << "a start that changed nothing wrote its picture";
    // Exactly one file may match, so no temporary or older copy stays beside the picture.
    EXPECT_EQ(QDir(cache).entryList({QStringLiteral("menu-picture*")}, QDir::Files).size(), 1);
    {
        // TearDown() looks after the fixture's `menu`, not this local form, so it is unloaded here
        // with a message box double of its own.
        ScriptedMessageBox quiet;
        ScopedSeam<MessageBox> guard(quiet);
        next.unload();
    }
}

// A click made on the picture, before the menu's controls exist, is not lost:
// once they are painted it presses the button under it, which opens its
// screen, once.
TEST_F(MenuPictureFixture, AClickOnThePictureOpensWhatTheButtonOpensOnceTheMenuIsReady)
{
    menu.showAtStart();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&menu));
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(pictureFile()); }, 30000));
    QPushButton *button = menu.controls().btnHosyou;
    // The button's centre is measured while the first menu is still laid out. The second menu
    // shows its picture at the same size, so the point lies on the same button.
    const QPoint onTheButton = button->mapTo(&menu, button->rect().center());
    menu.unload();
    const QString keptAt = stampOf(pictureFile());

    int opened = 0;
    plenora::CoverageScreen::registerScreen([&](QWidget *) { ++opened; });
    plenora::frmMain next;
    next.setProgramFolder(root);
    ASSERT_TRUE(next.showKeptPicture(root));
    ASSERT_TRUE(QTest::qWaitForWindowActive(&next));
    // The click goes to the window, since there is no button yet that could receive it.
    QTest::mouseClick(next.windowHandle(), Qt::LeftButton, {}, onTheButton);
    EXPECT_EQ(opened, 0);
    next.showAtStart();
    ASSERT_TRUE(next.isLoaded());
    EXPECT_EQ(opened, 0) << "nothing acts before the controls are painted";
    ASSERT_TRUE(QTest::qWaitFor([&] { return opened > 0; }));
    // The first opening ends the wait above; this pause gives a wrongly repeated click the chance
    // to show up in the count.
    QTest::qWait(300);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(stampOf(pictureFile()), keptAt) << "the menu as the click left it is no picture of its start";
    {
        ScriptedMessageBox quiet;
        ScopedSeam<MessageBox> guard(quiet);
        next.unload();
    }
}

// A menu whose paint is not its picture (whatever made them differ) keeps its
// own paint as the picture.
TEST_F(MenuPictureFixture, AMenuThatPaintsOtherwiseKeepsItsPaintAnew)
{
    // Red stands for a picture that does not match, filed under the valid key so that it is shown
    // nevertheless.
    const QImage red = solid(Qt::red);
    keepNow(red);
    ASSERT_TRUE(menu.showKeptPicture(root));
    ASSERT_TRUE(QTest::qWaitFor([&] { return samePixels(paintedPixels(&menu), red); }));
    menu.showAtStart();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            // Read anew in each round; while there is no readable picture, the condition is false
            // and the wait goes on.
            const auto kept = readKeptPicture(cache, MenuPicture::FileName);
            return kept && !samePixels(kept->image, red);
        },
        30000));
    EXPECT_TRUE(samePixels(readKeptPicture(cache, MenuPicture::FileName)->image, paintedPixels(&menu)));
    // The replacement has to be filed under the current key, or the next start would not find it.
    EXPECT_TRUE(MenuPicture::find(root).has_value());
}

// A picture kept under another key (another installation's) is not shown: the
// menu starts as without one, and keeps its own.
TEST_F(MenuPictureFixture, APictureOfAnotherKeyIsNotShown)
{
    menu.load();
    const QStringList files = MenuPicture::watchedFiles(root);
    menu.unload();
    // The root differs while the watched files are the same, so the refusal comes from the
    // installation's part of the key alone.
    platform::ui::PictureKey other = MenuPicture::keyWithoutFiles(dir.filePath(QStringLiteral("elsewhere")));
    other.addFiles(files);
    ASSERT_TRUE(platform::ui::keepPicture(cache, MenuPicture::FileName,
                                          {other.digest(), QStringLiteral("メニュー"), files, solid(Qt::red)}));
    EXPECT_FALSE(MenuPicture::find(root).has_value());
    EXPECT_FALSE(menu.showKeptPicture(root));
    menu.showAtStart();
    EXPECT_TRUE(menu.isLoaded());
    EXPECT_TRUE(menu.isVisible());
    ASSERT_TRUE(QTest::qWaitFor([&] { return MenuPicture::find(root).has_value(); }, 30000));
}

// A box of the start withdraws the picture before it shows: no box sits above
// a picture that may be stale. The menu shows once it is loaded.
TEST_F(MenuPictureFixture, ABoxOfTheStartWithdrawsThePicture)
{
    // A picture that watches no file holds while the spreadsheet program goes.
    keepNow(solid(Qt::red), QStringList());
    ASSERT_TRUE(QFile::remove(spreadsheet));
    // Both flags begin as true and expect false, so the test fails if the handler never runs.
    bool shownUnderTheBox = true;
    bool pictureUnderTheBox = true;
    boxes.onShow([&](const MessageRequest &) {
        shownUnderTheBox = menu.isVisible();
        pictureUnderTheBox = menu.showsPicture();
    });
    // Counted relative to here, since keepNow() has already loaded the menu once and boxes of that
    // load would be in the total.
    const int before = boxes.count();
    ASSERT_TRUE(menu.showKeptPicture(root));
    menu.showAtStart();
    ASSERT_EQ(boxes.count(), before + 1);
    EXPECT_EQ(boxes.last().text, QStringLiteral("Excelファイルパスが正しくないかファイルが存在しません。"));
    EXPECT_FALSE(shownUnderTheBox);
    EXPECT_FALSE(pictureUnderTheBox);
    EXPECT_TRUE(menu.isLoaded());
    EXPECT_TRUE(menu.isVisible());
}

namespace {

// One change to the installation or its user. `change` returns a guard if the change lasts just as
// long as an object lives, and nullptr if it stays on disk.
struct MenuChange
{
    const char *name;
    // Changes what the menu shows something of, while the returned guard lives.
    std::function<std::shared_ptr<void>(const QString &root, const QString &spreadsheet, const QString &zovUser)>
        change;
    // The default suits the rows that invalidate the picture; the one row that keeps it sets true.
    bool showsPicture = false;
    friend void PrintTo(const MenuChange &c, std::ostream *os) { *os << c.name; }
};

// Asks the program where the database of a category lies, so that the change hits the file the
// menu really uses. An unknown category gives an empty path.
QString databaseOf(const QString &category)
{
    const auto file = plenora::CLS_SYSTEM().databaseFile(category, QString());
    return file ? file->path : QString();
}

class MenuPictureKey : public MenuPictureFixture, public testing::WithParamInterface<MenuChange>
{
};

} // namespace

// Every file the menu shows something of, the user and the installation's
// secrets take part in the picture's key: a change of any shows no picture.
// The agency file written again with the same lines (as at every way out of
// the menu) still shows it.
TEST_P(MenuPictureKey, AChangeOfWhatTheMenuShowsShowsNoPicture)
{
    keepNow(solid(Qt::red));
    // The guard is kept in a variable until the end of the test. If the result were dropped, the
    // other user would be gone before find() is called.
    const std::shared_ptr<void> guard = GetParam().change(root, spreadsheet, zovUser);
    EXPECT_EQ(MenuPicture::find(root).has_value(), GetParam().showsPicture);
}

INSTANTIATE_TEST_SUITE_P(
    Parts, MenuPictureKey,
    testing::Values(MenuChange{"agencyFileWrittenAgainTheSame",
                               [](const QString &root, const QString &, const QString &) {
                                   const QString ini = root + QStringLiteral("/OTHER/LASTAGBR.ini");
                                   const QByteArray same = rawBytes(ini);
                                   // The same bytes give the file a new modification time. As the
                                   // picture must still be found, the agency file counts by its
                                   // contents and not by its time stamp.
                                   writeBytes(ini, same);
                                   return nullptr;
                               },
                               true},
                    MenuChange{"agencyFile",
                               [](const QString &root, const QString &, const QString &) {
                                   QFile ini(root + QStringLiteral("/OTHER/LASTAGBR.ini"));
                                   EXPECT_TRUE(ini.open(QIODevice::Append));
                                   // Appended at the end, so the lines before it stay as they were
                                   // and the contents differ by this one.
                                   ini.write("BRTEL    :03-9999\r\n");
                                   return nullptr;
                               }},
                    MenuChange{"setupFile",
                               [](const QString &root, const QString &, const QString &) {
                                   writeBytes(root + QStringLiteral("/OTHER/PlenoraSetupINIFile.ini"),
                                              "[Plenora2012Setup]\r\nEXCELPATH=\r\nPRINTDLG=0\r\n");
                                   return nullptr;
                               }},
                    MenuChange{"systemMdb",
                               [](const QString &root, const QString &, const QString &) {
                                   // Only the time moves here and the picture must go, so for this
                                   // database the time stamp takes part in the key, unlike for the
                                   // agency file.
                                   touch(root + QStringLiteral("/MDB/System/System.mdb"));
                                   return nullptr;
                               }},
                    MenuChange{"agencyDatabase",
                               [](const QString &, const QString &, const QString &) {
                                   touch(databaseOf(QStringLiteral("UserData")));
                                   return nullptr;
                               }},
                    MenuChange{"multiPersonDatabase",
                               [](const QString &, const QString &, const QString &) {
                                   touch(databaseOf(QStringLiteral("Hukusu")));
                                   return nullptr;
                               }},
                    MenuChange{"zovUserFileAppears",
                               [](const QString &, const QString &, const QString &zovUser) {
                                   // This file does not exist when the picture is kept, so the key
                                   // has to record its absence as well.
                                   writeBytes(zovUser, "company");
                                   return nullptr;
                               }},
                    MenuChange{"aWorkbookInTheToolFolder",
                               [](const QString &root, const QString &, const QString &) {
                                   // Supplies the workbook that 定期保険 lacks, so the menu's product
                                   // list would become longer.
                                   writeBytes(root + QStringLiteral("/EXCEL/複数人_TK.xls"), "workbook");
                                   return nullptr;
                               }},
                    MenuChange{"spreadsheetProgramGone",
                               [](const QString &, const QString &spreadsheet, const QString &) {
                                   QFile::remove(spreadsheet);
                                   return nullptr;
                               }},
                    MenuChange{"secretsFile",
                               [](const QString &root, const QString &, const QString &) {
                                   // The path comes from the settings code itself, so the test
                                   // does not repeat where the file lies.
                                   writeBytes(platform::settings::Settings::secretsFilePath(root), "");
                                   return nullptr;
                               }},
                    MenuChange{"anotherUser",
                               [](const QString &, const QString &, const QString &) {
                                   struct Other
                                   {
                                       // Declared before the seam, so the identity outlives it.
                                       // This seam replaces the fixture's identity for as long as
                                       // the object lives.
                                       FixedSystemIdentity identity{QStringLiteral("suzuki"), QStringLiteral("pc01")};
                                       ScopedSeam<SystemIdentity> seam{identity};
                                   };
                                   // The shared_ptr<void> made from this still destroys an Other,
                                   // and that puts the fixture's identity back.
                                   return std::make_shared<Other>();
                               }}),
    [](const testing::TestParamInfo<MenuChange> &info) { return std::string(info.param.name); });

// The program itself: a second start of the same installation ends at once.
TEST(Plenora2012Process, SecondStartEndsSilentlyWhileTheFirstRuns)
{
    QTemporaryDir dir;
    const QString program = dir.filePath(QStringLiteral("Plenora2012"));
    // A copy in its own temporary folder has no installation around it and shares its folder with
    // no other running program. QFile::copy() takes over the permissions, so the copy can be
    // executed.
    ASSERT_TRUE(QFile::copy(QStringLiteral(PLENORA_BIN_DIR "/Plenora2012"), program));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Lets both processes run without a display.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    QProcess first;
    first.setProcessEnvironment(env);
    first.start(program, {});
    ASSERT_TRUE(first.waitForStarted(10000));
    // The first one, without an installation around it, stays on its error box.
    ASSERT_FALSE(first.waitForFinished(3000));

    QProcess second;
    second.setProcessEnvironment(env);
    second.start(program, {});
    // The second process has to end by itself; unlike the first, it must not stop at a box.
    ASSERT_TRUE(second.waitForFinished(20000));
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_TRUE(second.readAllStandardOutput().isEmpty());
    // The second start must not have disturbed the first one.
    EXPECT_EQ(first.state(), QProcess::Running);
    // Nobody can answer the box of the first process, so it is killed. Waiting for its end ensures
    // it is gone before its QProcess and the folder with its program are removed.
    first.kill();
    first.waitForFinished(10000);
}

} // namespace
