#include "shell/A_CommonDialog.h"

#include "platform/print/PrintSession.h"
#include "platform/print/testing/ScriptedPrinterQuery.h"
#include "platform/ui/Seams.h"
#include "platform/ui/testing/ScriptedMessageBox.h"
#include "platform/ui/testing/ScriptedPrintDialog.h"
#include "platform/ui/testing/ScriptedSaveFileDialog.h"

#include <gtest/gtest.h>

#include <ostream>

using platform::print::PrintDialogRecord;
using platform::print::PrinterSettings;
using platform::print::PrintSession;
namespace ui = platform::ui;
namespace uid = platform::ui::doubles;

namespace {

// The defaults, one uncollated copy, are the state the fixture's printers start in, so
// printer(Counter) also stands for "unchanged" in the comparisons.
PrinterSettings printer(const QString &name, int copies = 1, bool collate = false)
{
    PrinterSettings s;
    s.deviceName = name;
    s.copies = copies;
    s.collate = collate;
    return s;
}

const QString Office = QStringLiteral("Office-A4");
const QString Counter = QStringLiteral("Counter");

// The main program's print controls on a machine with two printers; every
// dialog and the print system scripted.
class CommonDialogFixture : public testing::Test
{
protected:
    CommonDialogFixture()
        : dialogSeam(dialog)
        , boxSeam(boxes)
        , saveSeam(save)
        , querySeam(query)
    {
        // The session is one instance for the whole process; without the reset here and in the
        // destructor a printer chosen in one test would still be current in the next.
        PrintSession::instance().reset();
        query.addPrinter(printer(Office));
        query.addPrinter(printer(Counter));
    }
    ~CommonDialogFixture() override { PrintSession::instance().reset(); }

    // The dialog offers the same two names that the query knows: the choice is made here, while
    // the settings are read from and written to the query.
    uid::ScriptedPrintDialog dialog{{Office, Counter}};
    uid::ScriptedMessageBox boxes;
    uid::ScriptedSaveFileDialog save;
    platform::print::doubles::ScriptedPrinterQuery query;
    // The seams come after the doubles they refer to. Members are destroyed in reverse order, so
    // each seam is gone before its double.
    ui::ScopedSeam<ui::PrintDialog> dialogSeam;
    ui::ScopedSeam<ui::MessageBox> boxSeam;
    ui::ScopedSeam<ui::SaveFileDialog> saveSeam;
    platform::print::ScopedPrinterQuery querySeam;
};

// What a print control does: dialog, print with the chosen settings, hand the
// saved settings back. The printer's job settings are the program's own and
// return to what they were.
TEST_F(CommonDialogFixture, PrintDialogThenRestoreLeavesThePrinterAsItWas)
{
    // Three collated copies differ from the starting state in both values, so a setting that is
    // not applied or not restored shows up.
    dialog.addAnswer({Counter, 3, true});
    PrinterSettings devMode;
    PrintDialogRecord record;
    ASSERT_TRUE(plenora::F_ShowPrintDialog(nullptr, devMode, record));
    EXPECT_EQ(devMode, printer(Counter, 3, true));
    EXPECT_EQ(record.flags, PrintDialogRecord::flagsShown);
    PrintSession &session = PrintSession::instance();
    EXPECT_EQ(session.currentPrinter(), Counter);
    // Saved are the settings from before the choice, one uncollated copy, not those just picked.
    EXPECT_EQ(session.g_SavedDevMode, printer(Counter));

    PrinterSettings during;
    // Reading the printer itself shows that the choice reached it and not only the caller's
    // record.
    ASSERT_TRUE(plenora::F_GetPrinterDevMode(Counter, during));
    EXPECT_EQ(during, printer(Counter, 3, true));
    // The restore is the caller's step: the dialog function only leaves the saved settings in the
    // session.
    ASSERT_TRUE(plenora::F_SetPrinterDevMode(session.currentPrinter(), session.g_SavedDevMode));
    PrinterSettings after;
    ASSERT_TRUE(plenora::F_GetPrinterDevMode(Counter, after));
    EXPECT_EQ(after, printer(Counter));
    EXPECT_EQ(boxes.count(), 0u);

    // Cancelled: nothing changes, the saved settings stay.
    dialog.addCancel();
    // A name no printer has makes it visible if a cancelled dialog writes into the record.
    PrinterSettings untouched = printer(QStringLiteral("kept"));
    EXPECT_FALSE(plenora::F_ShowPrintDialog(nullptr, untouched, record));
    EXPECT_EQ(untouched, printer(QStringLiteral("kept")));
    EXPECT_EQ(session.currentPrinter(), Counter);
    EXPECT_EQ(session.g_SavedDevMode, printer(Counter));
}

struct UnreadableCase
{
    const char *name;
    // Whether the printer is added to the query at all; denied then blocks access to one that is
    // there.
    bool installed;
    bool denied;
    const char16_t *text;
};

void PrintTo(const UnreadableCase &c, std::ostream *os) { *os << c.name; }

class UnreadablePrinter : public CommonDialogFixture, public testing::WithParamInterface<UnreadableCase>
{
};

// The main program tells the user when a printer's settings cannot be read;
// the caller's record stays as it was.
TEST_P(UnreadablePrinter, WarnsAndLeavesTheRecord)
{
    const UnreadableCase &c = GetParam();
    const QString name = QStringLiteral("Branch-2F");
    if (c.installed)
        query.addPrinter(printer(name, 2));
    if (c.denied)
        query.denyAccess(name);
    // Four copies, while the installed printer has two, so a partial read into the record would be
    // noticed.
    PrinterSettings devMode = printer(QStringLiteral("kept"), 4);
    EXPECT_FALSE(plenora::F_GetPrinterDevMode(name, devMode));
    EXPECT_EQ(devMode, printer(QStringLiteral("kept"), 4));
    ASSERT_EQ(boxes.count(), 1u);
    EXPECT_EQ(boxes.last().title, QStringLiteral("プリンタ設定変更のご注意"));
    EXPECT_EQ(boxes.last().text, QString::fromUtf16(c.text));
    EXPECT_EQ(boxes.last().icon, ui::MsgIcon::Exclamation);
    EXPECT_EQ(boxes.last().buttons, ui::MsgButtons::OK);
    // Setting a printer that cannot be found fails without a word.
    boxes.clear();
    // Only the case with no such printer goes on to try writing settings.
    if (!c.installed) {
        EXPECT_FALSE(plenora::F_SetPrinterDevMode(name, printer(name, 9)));
        EXPECT_EQ(boxes.count(), 0u);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UnreadablePrinter,
    testing::Values(
        UnreadableCase{"access_denied", true, true,
                       u"Access denied.\r\nプリンタドライバーのセキュリティから適切な権限を持たないユーザーの場合、\r\n"
                       u"特定の印刷設定（給紙方法など）が変更出来ません。デフォルト設定で印刷されます。"},
        UnreadableCase{"not_installed", false, false,
                       u"Cannot open the printer specified \r\n(make sure the printer name is correct)."}),
    [](const auto &row) { return std::string(row.param.name); });

TEST_F(CommonDialogFixture, SaveDialogGivesTheChosenPathOrTheEmptyText)
{
    // One answer is queued, so the second call at the end finds none and takes the cancelled path.
    save.addAnswer(QStringLiteral("/home/agent/設計書.xlsx"));
    EXPECT_EQ(plenora::F_ShowSaveDialog(nullptr, QStringLiteral("MicroSoft Excel ﾌﾞｯｸ(*.xls), *.xls"),
                                        QStringLiteral("設計書.xls")),
              QStringLiteral("/home/agent/設計書.xlsx"));
    ASSERT_EQ(save.requests().size(), 1u);
    EXPECT_EQ(save.requests()[0].title, QStringLiteral("ファイルを保存する"));
    // The caller suggested an .xls name, yet the dialog is opened with .xlsx: the function changes
    // the extension before asking. The chosen path comes back as it was given.
    EXPECT_EQ(save.requests()[0].fileName, QStringLiteral("設計書.xlsx"));
    // No answer left: the user cancelled.
    EXPECT_EQ(plenora::F_ShowSaveDialog(nullptr, QStringLiteral("x (*.xls), *.xls"), QStringLiteral("a.xls")),
              QString());
}

} // namespace
