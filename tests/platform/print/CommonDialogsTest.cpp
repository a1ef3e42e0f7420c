/*
 * Exercises CommonDialogs without a screen or a printer: scripted doubles give the user's answers
 * and the printers' settings, and record what they were asked. A print test queues an answer,
 * calls showPrintDialog and checks where the choice went: into the caller's settings, into the
 * current printer and job settings of the PrintSession singleton, and, for the state before the
 * choice, into g_SavedDevMode. That session outlives a single test, so the fixture resets it
 * before and after. The later tests cover the save dialog, toXlsxName and the session alone.
 */
#include "platform/print/CommonDialogs.h"

#include "platform/print/PrintError.h"
#include "platform/print/PrintSession.h"
#include "platform/print/testing/ScriptedPrinterQuery.h"
#include "platform/ui/Seams.h"
#include "platform/ui/testing/ScopedHome.h"
#include "platform/ui/testing/ScriptedMessageBox.h"
#include "platform/ui/testing/ScriptedPrintDialog.h"
#include "platform/ui/testing/ScriptedSaveFileDialog.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace platform::print;
namespace ui = platform::ui;
namespace uid = platform::ui::doubles;

namespace {

// Fields other than these three keep their defaults, so two records built from the same arguments
// compare equal.
PrinterSettings printer(const QString &name, int copies = 1, bool collate = false)
{
    PrinterSettings s;
    s.deviceName = name;
    s.copies = copies;
    s.collate = collate;
    return s;
}

const QString office = QStringLiteral("Office-A4");
const QString counter = QStringLiteral("Counter");
// A queue name well past the 31 characters of the old fixed-size record.
const QString longQueue = QStringLiteral("Branch-Osaka-2F-Colour-Laser-Duplex-A3");

// A machine with three printers, the first the default; every seam scripted.
class PrintDialogs : public ::testing::Test
{
protected:
    PrintDialogs()
        : m_dialog({office, counter, longQueue})
        , m_dialogSeam(m_dialog)
        , m_boxSeam(m_box)
        , m_saveSeam(m_save)
        , m_querySeam(m_query)
    {
        // The session is one object for the whole process; without the reset, a printer chosen in
        // an earlier test would be preset here.
        PrintSession::instance().reset();
        // The query double and the dialog double keep separate printer lists. Tests that change
        // only one of them produce a printer that can be chosen but not read, or a dialog without
        // printers.
        m_query.addPrinter(printer(office, 1, false));
        m_query.addPrinter(printer(counter, 1, false));
        m_query.addPrinter(printer(longQueue, 1, false));
    }
    ~PrintDialogs() override { PrintSession::instance().reset(); }

    PrintSession &session() { return PrintSession::instance(); }

    // The doubles are declared before the seams built from them. Members are destroyed in reverse
    // order, so each seam is gone before its double; changing the order would break that.
    uid::ScriptedPrintDialog m_dialog;
    uid::ScriptedMessageBox m_box;
    uid::ScriptedSaveFileDialog m_save;
    doubles::ScriptedPrinterQuery m_query;
    ui::ScopedSeam<ui::PrintDialog> m_dialogSeam;
    ui::ScopedSeam<ui::MessageBox> m_boxSeam;
    ui::ScopedSeam<ui::SaveFileDialog> m_saveSeam;
    ScopedPrinterQuery m_querySeam;
    // Handed to showPrintDialog as its third argument; a confirmed dialog leaves flagsShown in its
    // flags.
    PrintDialogRecord m_record;
};

} // namespace

TEST_F(PrintDialogs, cancelledPrintDialogChangesNothing)
{
    // The earlier record is planted so that the test can tell a value left alone from one that was
    // cleared or overwritten.
    session().g_SavedDevMode = printer(QStringLiteral("earlier"), 2);
    m_dialog.addCancel();
    PrinterSettings devMode = printer(QStringLiteral("untouched"));
    EXPECT_FALSE(CommonDialogs().showPrintDialog(nullptr, devMode, m_record));
    EXPECT_EQ(devMode.deviceName, QStringLiteral("untouched"));
    EXPECT_EQ(session().currentPrinter(), QString());
    EXPECT_EQ(session().g_SavedDevMode, printer(QStringLiteral("earlier"), 2));
    EXPECT_FALSE(session().jobDefaults(office).has_value());
    EXPECT_EQ(m_query.queries(), 0) << "a cancelled dialog neither reads nor writes printer settings";
}

TEST_F(PrintDialogs, choosingAnotherPrinterMakesItCurrentWithTheChosenJobSettings)
{
    // The answer holds printer name, copies and collate, in that order.
    m_dialog.addAnswer({counter, 3, true});
    PrinterSettings devMode;
    ASSERT_TRUE(CommonDialogs().showPrintDialog(nullptr, devMode, m_record));

    // No printer has been chosen in the session yet, so the preset falls back to the default one,
    // the first in the list.
    EXPECT_EQ(m_dialog.presets().at(0).printerName, office) << "preset with the current printer";
    EXPECT_EQ(devMode.deviceName, counter);
    EXPECT_EQ(devMode.copies, 3);
    EXPECT_TRUE(devMode.collate);
    EXPECT_EQ(session().currentPrinter(), counter);
    // Its settings from before the dialog are kept for the restore after printing.
    EXPECT_EQ(session().g_SavedDevMode, printer(counter, 1, false));
    EXPECT_EQ(session().jobDefaults(counter)->copies, 3);
    EXPECT_TRUE(session().jobDefaults(counter)->collate);
    EXPECT_FALSE(session().jobDefaults(office).has_value());
    EXPECT_EQ(m_record.flags, PrintDialogRecord::flagsShown);
    // Success shows no message box.
    EXPECT_EQ(m_box.count(), 0u);

    // Handing the saved record back restores the printer's former job settings.
    EXPECT_TRUE(CommonDialogs().setPrinterDevMode(session().currentPrinter(), session().g_SavedDevMode));
    EXPECT_EQ(session().jobDefaults(counter)->copies, 1);
    EXPECT_FALSE(session().jobDefaults(counter)->collate);
}

// The name has 38 characters. Cut to 31 it would end in Laser-Du and match no installed printer,
// so the job settings could not reach the right queue.
TEST_F(PrintDialogs, longQueueNamesStayWhole)
{
    m_dialog.addAnswer({longQueue, 2, false});
    PrinterSettings devMode;
    ASSERT_TRUE(CommonDialogs().showPrintDialog(nullptr, devMode, m_record));
    EXPECT_EQ(devMode.deviceName, longQueue);
    EXPECT_EQ(session().currentPrinter(), longQueue);
    EXPECT_EQ(session().jobDefaults(longQueue)->copies, 2);
    EXPECT_FALSE(session().jobDefaults(office).has_value()) << "the settings went to the chosen printer";
}

// The session keeps the installed spelling Counter, not the lower-case text the dialog returned.
TEST_F(PrintDialogs, chosenNameMatchesTheInstalledPrinterRegardlessOfCase)
{
    m_dialog.addAnswer({QStringLiteral("counter"), 1, false});
    PrinterSettings devMode;
    ASSERT_TRUE(CommonDialogs().showPrintDialog(nullptr, devMode, m_record));
    EXPECT_EQ(session().currentPrinter(), counter);
}

// The second dialog gets the printer together with the copies and collate chosen in the first, not
// the printer's own 1 and false. The saved record moves along: after two dialogs it holds 4
// copies, so a caller who wants the original settings back must restore them before opening the
// dialog again.
TEST_F(PrintDialogs, secondDialogPresetsThePrinterChosenFirst)
{
    m_dialog.addAnswer({counter, 4, true});
    m_dialog.addAnswer({counter, 1, false});
    PrinterSettings devMode;
    CommonDialogs dialogs;
    ASSERT_TRUE(dialogs.showPrintDialog(nullptr, devMode, m_record));
    ASSERT_TRUE(dialogs.showPrintDialog(nullptr, devMode, m_record));
    EXPECT_EQ(m_dialog.presets().at(1), (ui::PrintSettings{counter, 4, true}));
    // The second dialog saved what the first one had set.
    EXPECT_EQ(session().g_SavedDevMode.copies, 4);
}

TEST_F(PrintDialogs, noInstalledPrinterIsAnErrorForTheCaller)
{
    // Only the dialog's list is emptied; the query double still knows three printers. The error
    // therefore depends on what the dialog could offer.
    m_dialog.setPrinters({});
    PrinterSettings devMode;
    // Written as try and catch because the code inside the exception is checked as well. FAIL
    // returns from the test when nothing was thrown.
    try {
        CommonDialogs().showPrintDialog(nullptr, devMode, m_record);
        FAIL() << "no error";
    } catch (const PrintError &e) {
        EXPECT_EQ(e.code(), PrintError::Code::NoCurrentPrinter);
    }
}

// The printer chosen earlier was deleted (or its print service stopped): a
// dialog without printers is the caller's "no printer" error, not an empty
// dialog whose 印刷 does nothing; with other printers left, the dialog presets
// the system's default one and makes the confirmed one current.
TEST_F(PrintDialogs, aRememberedPrinterThatIsGoneIsNeverPresetOrKept)
{
    session().setCurrentPrinter(QStringLiteral("Deleted-Queue"));
    m_dialog.setPrinters({});
    PrinterSettings devMode;
    EXPECT_THROW(CommonDialogs().showPrintDialog(nullptr, devMode, m_record), PrintError);
    EXPECT_TRUE(m_dialog.presets().empty()) << "no dialog opened";

    m_dialog.setPrinters({office, counter});
    m_dialog.addAnswer({office, 1, false});
    ASSERT_TRUE(CommonDialogs().showPrintDialog(nullptr, devMode, m_record));
    // Exactly one preset: the call that threw added none, so index 0 belongs to the second call.
    ASSERT_EQ(m_dialog.presets().size(), 1u);
    EXPECT_EQ(m_dialog.presets().at(0).printerName, office);
    EXPECT_EQ(session().currentPrinter(), office);
    EXPECT_EQ(devMode.deviceName, office);
}

// One way in which the settings of a chosen printer cannot be read, with the message expected for
// it.
struct UnreadableCase
{
    const char *name;
    DialogVariant variant;
    bool denied;                  // access denied rather than not found
    const char16_t *expectedText; // nullptr: no box
};

// Prints the case name in failure messages in place of the raw bytes. It is found through the
// argument's type and so has to stay in the namespace of UnreadableCase.
void PrintTo(const UnreadableCase &c, std::ostream *os) { *os << c.name; }

class UnreadablePrinter : public PrintDialogs, public ::testing::WithParamInterface<UnreadableCase>
{
};

// The user has confirmed, so failing to read the printer's settings does not undo the choice: the
// call returns true and the printer becomes current. With no settings to save, g_SavedDevMode
// keeps the earlier record with its 5 copies.
TEST_P(UnreadablePrinter, confirmedDialogStillAnswersTrue)
{
    const UnreadableCase &c = GetParam();
    const QString ghost = QStringLiteral("Ghost");
    m_dialog.setPrinters({office, ghost});
    // A denied printer must first be known to the query. Otherwise Ghost is left out of the query
    // on purpose, which makes it the not-found case.
    if (c.denied) {
        m_query.addPrinter(printer(ghost));
        m_query.denyAccess(ghost);
    }
    session().g_SavedDevMode = printer(QStringLiteral("earlier"), 5);
    m_dialog.addAnswer({ghost, 2, false});
    PrinterSettings devMode;
    EXPECT_TRUE(CommonDialogs(c.variant).showPrintDialog(nullptr, devMode, m_record));
    EXPECT_EQ(session().currentPrinter(), ghost);
    EXPECT_EQ(session().g_SavedDevMode, printer(QStringLiteral("earlier"), 5));
    // The variant decides whether the user is told: MainProgram shows one box with the text for
    // the cause, SecondProgram goes on in silence in both cases.
    if (!c.expectedText) {
        EXPECT_EQ(m_box.count(), 0u);
    } else {
        ASSERT_EQ(m_box.count(), 1u);
        EXPECT_EQ(m_box.last().title, QStringLiteral("プリンタ設定変更のご注意"));
        EXPECT_EQ(m_box.last().text, QString::fromUtf16(c.expectedText));
        EXPECT_EQ(m_box.last().icon, ui::MsgIcon::Exclamation);
        EXPECT_EQ(m_box.last().buttons, ui::MsgButtons::OK);
    }
}

// The texts are compared whole, so their CR LF breaks count as part of the message.
INSTANTIATE_TEST_SUITE_P(
    Cases, UnreadablePrinter,
    ::testing::Values(
        UnreadableCase{"mainProgramAccessDenied", DialogVariant::MainProgram, true,
                       u"Access denied.\r\nプリンタドライバーのセキュリティから適切な権限を持たないユーザーの場合、\r\n"
                       u"特定の印刷設定（給紙方法など）が変更出来ません。デフォルト設定で印刷されます。"},
        UnreadableCase{"mainProgramNotFound", DialogVariant::MainProgram, false,
                       u"Cannot open the printer specified \r\n(make sure the printer name is correct)."},
        UnreadableCase{"secondProgramAccessDenied", DialogVariant::SecondProgram, true, nullptr},
        UnreadableCase{"secondProgramNotFound", DialogVariant::SecondProgram, false, nullptr}),
    [](const auto &c) { return std::string(c.param.name); });

// Settings for a printer that cannot be found are not stored for later use either, and no box
// appears.
TEST_F(PrintDialogs, printerSettingsOfAnUnknownPrinterAreRefusedQuietly)
{
    EXPECT_FALSE(CommonDialogs().setPrinterDevMode(QStringLiteral("Nowhere"), printer(QStringLiteral("Nowhere"), 9)));
    EXPECT_FALSE(session().jobDefaults(QStringLiteral("Nowhere")).has_value());
    EXPECT_EQ(m_box.count(), 0u);

    // On failure the output argument keeps what it held, so a caller may fill in a fallback before
    // the call.
    PrinterSettings out = printer(QStringLiteral("kept"));
    EXPECT_FALSE(CommonDialogs(DialogVariant::SecondProgram).getPrinterDevMode(QStringLiteral("Nowhere"), out));
    EXPECT_EQ(out.deviceName, QStringLiteral("kept"));
}

// The first read gives the printer's own settings, 1 copy and no collate. After the set, the
// settings stored for the program take precedence, and the same read gives 7 copies with collate.
TEST_F(PrintDialogs, printerSettingsReadBackWhatWasSetForTheProgram)
{
    CommonDialogs dialogs;
    PrinterSettings out;
    ASSERT_TRUE(dialogs.getPrinterDevMode(office, out));
    EXPECT_EQ(out, printer(office, 1, false));
    ASSERT_TRUE(dialogs.setPrinterDevMode(office, printer(office, 7, true)));
    ASSERT_TRUE(dialogs.getPrinterDevMode(office, out));
    EXPECT_EQ(out.copies, 7);
    EXPECT_TRUE(out.collate);
}

TEST_F(PrintDialogs, saveDialogAsksForAnXlsxFileUnderItsTitle)
{
    // Points the home folder at a place made for the test, so the Documents folder is looked for,
    // and made, there.
    ui::doubles::ScopedHome home;
    m_save.addAnswer(QStringLiteral("/home/agent/20120401_設計書.xlsx"));
    // The caller still passes the old .xls filter and file name; both have to reach the dialog as
    // .xlsx, while the path the user picked comes back as it is.
    const QString path = CommonDialogs().showSaveDialog(nullptr, QStringLiteral("MicroSoft Excel ﾌﾞｯｸ(*.xls), *.xls"),
                                                        QStringLiteral("20120401_設計書.xls"));
    EXPECT_EQ(path, QStringLiteral("/home/agent/20120401_設計書.xlsx"));
    ASSERT_EQ(m_save.requests().size(), 1u);
    const ui::SaveFileRequest &r = m_save.requests().front();
    EXPECT_EQ(r.title, QStringLiteral("ファイルを保存する"));
    EXPECT_EQ(r.filter, QStringLiteral("MicroSoft Excel ﾌﾞｯｸ(*.xlsx), *.xlsx"));
    EXPECT_EQ(r.fileName, QStringLiteral("20120401_設計書.xlsx"));
    EXPECT_EQ(r.initialDir, home.path() + QStringLiteral("/Documents"))
        << "the user's documents folder the first time, made when it is not there";
    EXPECT_TRUE(QFileInfo(r.initialDir).isDir());
}

// The dialog opens where the user saved last; a cancelled dialog and a folder
// that is gone since do not count.
TEST_F(PrintDialogs, saveDialogOpensInTheFolderChosenLast)
{
    ui::doubles::ScopedHome home;
    QTemporaryDir chosen;
    const QString documents = home.path() + QStringLiteral("/Documents");
    // The four answers are used in order. Call 1 opens in Documents and picks the chosen folder;
    // call 2 opens there and is cancelled; call 3 opens there again and picks a folder that does
    // not exist; call 4 finds it missing and falls back to Documents, not to the folder used
    // before.
    m_save.addAnswer(chosen.filePath(QStringLiteral("a.xlsx")));
    m_save.addAnswer(QString());
    m_save.addAnswer(QStringLiteral("/nonexistent/folder/b.xlsx"));
    m_save.addAnswer(QString());
    CommonDialogs dialogs;
    for (int i = 0; i < 4; ++i)
        dialogs.showSaveDialog(nullptr, QStringLiteral("x (*.xls), *.xls"), QStringLiteral("a.xls"));
    ASSERT_EQ(m_save.requests().size(), 4u);
    EXPECT_EQ(m_save.requests()[0].initialDir, documents);
    EXPECT_EQ(m_save.requests()[1].initialDir, chosen.path());
    EXPECT_EQ(m_save.requests()[2].initialDir, chosen.path()) << "a cancelled dialog keeps the folder";
    EXPECT_EQ(m_save.requests()[3].initialDir, documents) << "a folder that does not exist";
}

// No answer is queued here, which the caller sees as a cancel. Null and empty QStrings compare
// equal, so callers should test for an empty path, not a null one.
TEST_F(PrintDialogs, cancelledSaveDialogGivesTheEmptyText)
{
    EXPECT_EQ(CommonDialogs().showSaveDialog(nullptr, QStringLiteral("x (*.xls), *.xls"), QStringLiteral("a.xls")),
              QString());
}

struct NameCase
{
    const char *name;
    const char16_t *in;
    const char16_t *out;
};

// Gives failure messages the case name rather than the addresses of the two texts.
void PrintTo(const NameCase &c, std::ostream *os) { *os << c.name; }

class XlsxName : public ::testing::TestWithParam<NameCase>
{
};

TEST_P(XlsxName, becomesTheXmlWorkbookName)
{
    EXPECT_EQ(toXlsxName(QString::fromUtf16(GetParam().in)), QString::fromUtf16(GetParam().out));
}

INSTANTIATE_TEST_SUITE_P(Cases, XlsxName,
                         ::testing::Values(NameCase{"filter", u"MicroSoft Excel ﾌﾞｯｸ(*.xls), *.xls",
                                                    u"MicroSoft Excel ﾌﾞｯｸ(*.xlsx), *.xlsx"},
                                           NameCase{"fileName", u"20240105_DI_申込書.xls", u"20240105_DI_申込書.xlsx"},
                                           NameCase{"upperCase", u"BOOK.XLS", u"BOOK.xlsx"},
                                           NameCase{"alreadyXlsx", u"book.xlsx", u"book.xlsx"},
                                           NameCase{"otherFormat", u"book.xlsm", u"book.xlsm"},
                                           NameCase{"noExtension", u"book", u"book"},
                                           NameCase{"pipeFilter", u"Book|*.xls|All|*.*", u"Book|*.xlsx|All|*.*"}),
                         [](const auto &c) { return std::string(c.param.name); });

// Runs without the fixture, so it clears the shared session itself, first to drop leftovers and
// later as the step under test. That second reset also leaves the session empty for the tests
// after it.
TEST(PrintSession, jobSettingsFollowTheQueueRegardlessOfCaseAndResetClearsAll)
{
    PrintSession &s = PrintSession::instance();
    s.reset();
    s.setJobDefaults(QStringLiteral("Office-A4"), printer(QStringLiteral("Office-A4"), 2));
    s.setCurrentPrinter(QStringLiteral("Office-A4"));
    s.g_SavedDevMode = printer(QStringLiteral("Office-A4"), 3);
    // Stored under Office-A4 and found as OFFICE-a4: the spelling of a queue name may differ
    // between callers without splitting its settings in two.
    EXPECT_EQ(s.jobDefaults(QStringLiteral("OFFICE-a4"))->copies, 2);
    s.reset();
    EXPECT_FALSE(s.jobDefaults(QStringLiteral("Office-A4")).has_value());
    EXPECT_EQ(s.currentPrinter(), QString());
    EXPECT_EQ(s.g_SavedDevMode, PrinterSettings());
}
