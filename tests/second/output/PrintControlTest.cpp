/*
 * Tests the print control dialog and the checks behind it, using doubles for the message box, the
 * save and print dialogs, the printer query and the print sink. DigitLimits and IntentionMarks are
 * tables that call the checks directly, without the dialog. The PrintControl tests begin with
 * start(), which writes a hand-over and fills the session's bag from it, and most then run their
 * clicks through withDialog() while the dialog is open. Answers are queued before the dialog
 * opens, and afterwards the tests read what the doubles recorded or reopen the written workbooks.
 * The session, the kinds' registry, the form and the print session are shared by the whole
 * process, so the fixture clears the last three after each test.
 */
#include "BatchFixture.h"

#include "second/batch/BatchWriter.h"
#include "second/core/A_HandOver.h"
#include "second/core/CLS_MOUSIKOMI0CVHENSYU.h"
#include "second/core/CLS_MOUSIKOMICTHENSYU.h"
#include "second/core/CLS_MOUSIKOMIDIHENSYU.h"
#include "second/core/CLS_MOUSIKOMIWLM12HENSYU.h"
#include "second/core/QuorinDoors.h"
#include "second/core/QuorinKinds.h"
#include "second/core/QuorinSession.h"
#include "second/output/CLS_KAKUNINNSYO.h"
#include "second/output/DaihyoWorkbook.h"
#include "second/output/frmMousikomi_PrintCtrl.h"
#include "second/testing/HandOver.h"
#include "second/writers/RepresentativeWriters.h"
#include "shell/CLS_SYSTEM.h"

#include "tests/support/CaseName.h"

#include "platform/db/Database.h"
#include "platform/print/OutputFailure.h"
#include "platform/excel/Application.h"
#include "platform/excel/ExcelError.h"
#include "platform/excel/Workbooks.h"
#include "platform/excel/testing/FakeRenderer.h"
#include "platform/excel/testing/PrivateTemp.h"
#include "platform/excel/Workbook.h"
#include "platform/excel/Worksheet.h"
#include "platform/print/PrintSession.h"
#include "platform/print/PrinterQuery.h"
#include "platform/print/testing/RecordingPrintSink.h"
#include "platform/print/testing/ScriptedPrinterQuery.h"
#include "platform/settings/Settings.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/Forms.h"
#include "platform/ui/OptionButton.h"
#include "platform/ui/Screenshot.h"
#include "platform/ui/testing/ScriptedMessageBox.h"
#include "platform/ui/testing/ScriptedPrintDialog.h"
#include "platform/ui/testing/ScriptedSaveFileDialog.h"
#include "tests/support/DocsScreenshot.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <optional>

using namespace quorin;
using namespace platform::ui;

namespace {

using plenora::testing::PrintTo;

// --- the digit limits -----------------------------------------------------------------

struct DigitCase
{
    const char *name;
    QString kind;
    // Empty for a kind whose amounts are not limited here; the bag then stays as useKind() made
    // it.
    std::function<void(RepresentativeBag &)> set;
    // The result expected of ChkAmountDigits: true lets the form be printed.
    bool passes;
};

// Lets a table row call the setters of one concrete bag through the common base type. The row has
// to name Bag itself, as it cannot be deduced from a lambda. The cast is to a reference, so a row
// whose kind has another class of bag throws std::bad_cast and fails instead of checking nothing.
template <class Bag>
std::function<void(RepresentativeBag &)> with(std::function<void(Bag &)> set)
{
    return [set](RepresentativeBag &bag) { set(dynamic_cast<Bag &>(bag)); };
}

class DigitLimits : public testing::TestWithParam<DigitCase>
{
protected:
    // The premiums are refused by the kinds' writers, which the check asks.
    void SetUp() override { registerRepresentativeWriters(); }
    batchtest::BatchInstallation m_fx;
};

// Rows come in pairs around a limit: di7 sets 9999999 and passes, di8 sets 99999999 and is
// refused. Where a form has several amounts, the refused rows set just one of them, so the refusal
// can come from no other.
TEST_P(DigitLimits, refuseAnAmountLongerThanItsBoxes)
{
    auto bag = m_fx.useKind(GetParam().kind);
    if (GetParam().set)
        GetParam().set(*bag);
    EXPECT_EQ(ChkAmountDigits(GetParam().kind, bag.get()), GetParam().passes);
}

// The largest amount with n digits, digits(3) being "999".
QString digits(int n) { return QString(n, u'9'); }

// clang-format off
const DigitCase DigitCases[] = {
    {"di7", QStringLiteral("DI2"), with<CLS_MOUSIKOMIDIHENSYU>([](auto &b) { b.setContract01payMon(digits(7)); }), true},
    {"di8", QStringLiteral("DI2"), with<CLS_MOUSIKOMIDIHENSYU>([](auto &b) { b.setContract01payMon(digits(8)); }), false},
    {"diAdvancePremium9", QStringLiteral("DI2"), with<CLS_MOUSIKOMIDIHENSYU>([](auto &b) { b.setPremiumcom(digits(9)); }), true},
    {"diAdvancePremium10", QStringLiteral("DI2"), with<CLS_MOUSIKOMIDIHENSYU>([](auto &b) { b.setPremiumcom(digits(10)); }), false},
    {"cs3First2", QStringLiteral("CS3"), with<CLS_MOUSIKOMICTHENSYU>([](auto &b) { b.setContract01payMon(digits(2)); b.setContract02payMon(digits(2)); }), true},
    {"cs3First3", QStringLiteral("CS3"), with<CLS_MOUSIKOMICTHENSYU>([](auto &b) { b.setContract01payMon(digits(3)); }), false},
    {"cs3Second3", QStringLiteral("CS3"), with<CLS_MOUSIKOMICTHENSYU>([](auto &b) { b.setContract02payMon(digits(3)); }), false},
    {"wv2Fits", QStringLiteral("WV2"), with<CLS_MOUSIKOMIWLM12HENSYU>([](auto &b) { b.setContract01payMon(digits(2)); b.setContract05payMon(digits(3)); }), true},
    {"wv2Second3", QStringLiteral("WV2"), with<CLS_MOUSIKOMIWLM12HENSYU>([](auto &b) { b.setContract02payMon(digits(3)); }), false},
    {"wv2Fifth4", QStringLiteral("WV2"), with<CLS_MOUSIKOMIWLM12HENSYU>([](auto &b) { b.setContract05payMon(digits(4)); }), false},
    {"tf1Fits", QStringLiteral("TF1"), with<CLS_MOUSIKOMI0CVHENSYU>([](auto &b) { b.setContract01payMon(digits(4)); b.setContract02payMon(digits(3)); }), true},
    {"tf1First5", QStringLiteral("TF1"), with<CLS_MOUSIKOMI0CVHENSYU>([](auto &b) { b.setContract01payMon(digits(5)); }), false},
    {"tf1Second4", QStringLiteral("TF1"), with<CLS_MOUSIKOMI0CVHENSYU>([](auto &b) { b.setContract02payMon(digits(4)); }), false},
    {"tf1PremiumsFitNine", QStringLiteral("TF1"), with<CLS_MOUSIKOMI0CVHENSYU>([](auto &b) { b.setPremiumtotal(digits(9)); b.setPremiumcom(digits(9)); }), true},
    {"tf1PremiumTotal10", QStringLiteral("TF1"), with<CLS_MOUSIKOMI0CVHENSYU>([](auto &b) { b.setPremiumtotal(digits(10)); }), false},
    {"tf1AdvancePremium10", QStringLiteral("TF1"), with<CLS_MOUSIKOMI0CVHENSYU>([](auto &b) { b.setPremiumcom(digits(10)); }), false},
    {"wt2Never", QStringLiteral("WT2"), {}, true},
    {"ws2Never", QStringLiteral("WS2"), {}, true},
    {"wu1Never", QStringLiteral("WU1"), {}, true},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Cases, DigitLimits, testing::ValuesIn(DigitCases), plenora::testing::CaseName());

// --- the intention marks (kept with the class, called by no sheet) -----------------------

struct MarkCase
{
    const char *name;
    QString kind;
    // Put into the session's rider slots in this order; an empty string leaves a gap.
    QStringList riders;
    // Compared position by position with intentionFlags(). Empty braces, as in cs3Plain, mean that
    // all eight are false.
    std::array<bool, 8> flags;
};

class IntentionMarks : public testing::TestWithParam<MarkCase>
{
};

TEST_P(IntentionMarks, followThePredicatesOfTheKindAndItsRiders)
{
    // Without the reset, riders left in the slots by an earlier case would count in this one.
    resetSession();
    // The first rider goes to slot 1, not slot 0. The reading stops at the first empty slot: for
    // WS2, CC4 and DG4 in slots 1 and 2 set flags 0, 4, 5 and 7, while CC4 in slot 2 behind an
    // empty slot 1 leaves only flag 5, which the kind sets by itself.
    for (int i = 0; i < GetParam().riders.size(); ++i)
        session().g_Tokuyaku[std::size_t(i + 1)].tKind = GetParam().riders[i];
    CLS_KAKUNINNSYO_IKOU ikou;
    ikou.SetIkouFlags(GetParam().kind);
    EXPECT_EQ(ikou.intentionFlags(), GetParam().flags);
}

// clang-format off
const MarkCase MarkCases[] = {
    {"ws2WithCC4AndDG4", QStringLiteral("WS2"), {QStringLiteral("CC4"), QStringLiteral("DG4")}, {true, false, false, false, true, true, false, true}},
    {"ws2RidersAfterAGapAreNotRead", QStringLiteral("WS2"), {QString(), QStringLiteral("CC4")}, {false, false, false, false, false, true, false, false}},
    {"wv2WithDH3", QStringLiteral("WV2"), {QStringLiteral("DH3")}, {true, false, false, false, false, true, false, false}},
    {"tf1", QStringLiteral("TF1"), {}, {false, true, false, false, false, false, false, false}},
    {"di2", QStringLiteral("DI2"), {}, {false, false, false, false, true, false, false, false}},
    {"cs3WithH42", QStringLiteral("CS3"), {QStringLiteral("H42")}, {false, false, false, false, false, false, true, false}},
    {"cs3Plain", QStringLiteral("CS3"), {QStringLiteral("H82")}, {}},
    {"wu1WithDG4", QStringLiteral("WU1"), {QStringLiteral("DG4")}, {false, false, false, false, false, true, false, true}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Cases, IntentionMarks, testing::ValuesIn(MarkCases), plenora::testing::CaseName());

// --- the confirmation sheets and the dialog on a real start ---------------------------------

struct Sheet
{
    QString name;
    bool protectedContents;
    // Keyed by the box's name. value() on a name the sheet does not have gives an empty text here
    // and false in `visible`, the same as for a blank or hidden box.
    QMap<QString, QString> text;
    QMap<QString, bool> visible;
};

// Reads a workbook in an Application of its own and copies out what the tests compare, so the
// result stays usable after Quit. The file must carry the password from the settings, as exported
// copies and work files do.
std::vector<Sheet> readBook(const QString &path)
{
    platform::excel::Application app;
    platform::excel::Workbook &book = app.Workbooks().Open(path, platform::settings::workbookPassword());
    std::vector<Sheet> sheets;
    // Sheets and text boxes are counted from 1, as in Excel's object model.
    for (int s = 1; s <= book.Sheets().Count(); ++s) {
        platform::excel::Worksheet &ws = book.Sheets(s);
        Sheet sheet{ws.Name(), ws.ProtectContents(), {}, {}};
        for (int i = 1; i <= ws.TextBoxes().Count(); ++i) {
            const auto box = ws.TextBoxes(i);
            // insert() replaces, so of two boxes with the same name on a sheet the later one is
            // kept.
            sheet.text.insert(box.Name(), box.Text());
            sheet.visible.insert(box.Name(), box.Visible());
        }
        sheets.push_back(sheet);
    }
    app.Quit();
    return sheets;
}

// Keeps the workbook's order, so comparing the result with a list checks the sheets' order and
// number as well as their names.
QStringList namesOf(const std::vector<Sheet> &sheets)
{
    QStringList names;
    for (const Sheet &s : sheets)
        names << s.name;
    return names;
}

class PrintControl : public testing::Test
{
protected:
    void SetUp() override
    {
        // Starts from an empty registry, so a writer that another test registered for a kind
        // cannot answer here.
        QuorinKinds::clear();
        registerRepresentativeWriters();
        registerBatchWriters();
    }
    void TearDown() override
    {
        // A test may end without having opened the dialog, so its existence is asked first. The
        // unloading happens here because the doubles are members and still installed during
        // TearDown.
        if (Forms::exists<frmMousikomi_PrintCtrl>())
            Forms::instance<frmMousikomi_PrintCtrl>().unload();
        QuorinKinds::clear();
        // There is one print session per process; its state must not reach the next test.
        platform::print::PrintSession::instance().reset();
    }

    // The bag of a real start of `kind` (the hand-over of its demo design).
    std::shared_ptr<RepresentativeBag> start(const QString &kind)
    {
        const QString ini = m_fx.installation().otherFile(QStringLiteral("APPMULTIPLE.ini"));
        fixture::writeHandOver(ini, m_fx.installation().root(), kind);
        // The order matters: the hand-over has to be on disk before it is read, and useKind() has
        // to run before setInitInfo() is given the session's bag.
        EXPECT_TRUE(F_GetAppMultipleIni());
        m_fx.useKind(kind);
        EXPECT_TRUE(makeRepresentativeWriter(kind)->setInitInfo(session().g_Bag));
        auto bag = session().g_Bag;
        // Set after setInitInfo(), so that nothing taken from the demo design replaces the names
        // the tests look for.
        bag->cMkh().setKeiyakusyanm(QStringLiteral("代表　一郎"));
        bag->cMkh().setKeiyakuhozinnm(QStringLiteral("株式会社つばさ工業"));
        // With 1 here and a `zokugara` of 1 the export test expects the corporate tax sheets
        // (税務確認書_法人); with 2 for both it expects those of a sole proprietor (税務確認書_個人事業主).
        bag->cMkh().setKeiyakusyakankei(1);
        return bag;
    }

    // Opens the dialog for `zokugara`; `act` runs inside it, then it closes.
    void withDialog(qint16 zokugara, const std::function<void(frmMousikomi_PrintCtrl &)> &act)
    {
        // showFor() returns only when the dialog has closed, so the work is queued first and runs
        // in the dialog's own event loop. An action that throws nothing and closes nothing is
        // followed by the click on cmdClose.
        QTimer::singleShot(0, [act] {
            auto &control = Forms::instance<frmMousikomi_PrintCtrl>();
            act(control);
            // The action may already have closed the form, so it is looked up again before the
            // click.
            if (Forms::exists<frmMousikomi_PrintCtrl>())
                control.controls().cmdClose->click();
        });
        frmMousikomi_PrintCtrl::showFor(nullptr, zokugara);
    }

    static void tickAllButTheRepresentativeForm(frmMousikomi_PrintCtrl &control)
    {
        const auto &c = control.controls();
        c.chkMousikomi->setValue(0);
        c.chkIkou->setValue(1);
        c.chkZeimu->setValue(1);
        // The box of the copies is not set here: ticking the batch form ticks it too. That is why
        // tests using this helper count three outputs: the representative workbook, the batch form
        // and its copy.
        c.chkIkkatsumoshikomi->setValue(1);
    }

    batchtest::BatchInstallation m_fx;
    QTemporaryDir m_tools;
    // In this and the pairs below, the double is declared before its guard. Members are destroyed
    // in reverse order, so the guard lets go of the double while it still exists.
    doubles::ScriptedMessageBox m_messages{{}};
    ScopedSeam<MessageBox> m_messageSeam{m_messages};
    doubles::ScriptedSaveFileDialog m_save{{}};
    ScopedSeam<SaveFileDialog> m_saveSeam{m_save};
    platform::print::doubles::RecordingPrintSink m_sink;
    platform::print::ScopedPrintSink m_sinkGuard{m_sink};
    platform::print::doubles::ScriptedPrinterQuery m_printers;
    platform::print::ScopedPrinterQuery m_printerGuard{m_printers};
    doubles::ScriptedPrintDialog m_printDialog;
    ScopedSeam<PrintDialog> m_printSeam{m_printDialog};
};

TEST_F(PrintControl, opensWithTheRepresentativeFormTickedAndTheInterlocks)
{
    start(QStringLiteral("DI2"));
    // Each pass opens the dialog anew. The previous pass left the copies' box ticked, so finding
    // it at 0 again shows that the ticks do not outlast a closing.
    for (const qint16 zokugara : {0, 1, 2}) {
        withDialog(zokugara, [zokugara](frmMousikomi_PrintCtrl &control) {
            const auto &c = control.controls();
            EXPECT_EQ(control.windowTitle(), QStringLiteral("印刷制御画面"));
            EXPECT_EQ(c.chkMousikomi->value(), 1);
            EXPECT_TRUE(c.chkMousikomi->isEnabled());
            EXPECT_EQ(c.chkIkou->value(), 0);
            // Of the three values only 0 locks the tax sheets.
            EXPECT_EQ(c.chkZeimu->isEnabled(), zokugara != 0) << zokugara;
            EXPECT_EQ(c.chkIkkatsumoshikomi->value(), 0);
            EXPECT_EQ(c.chkIkkatsumoshikomiHikae->value(), 0);
            EXPECT_TRUE(c.optKeiyaku70Dn->isChecked());
            EXPECT_FALSE(c.optKeiyaku70Dn->isEnabled());
            // The export button is hidden, yet other tests press it with click(), which in Qt asks
            // only that a button be enabled.
            EXPECT_FALSE(c.cmdFileout->isVisible());
            // The age options lie outside the frame of the representative workbook.
            EXPECT_NE(c.optKeiyaku70Dn->parentWidget(), c.Frame1);
            if (zokugara == 1) {
                EXPECT_TRUE(
                    saveScreenshot(&control, plenora::testing::docsScreenshot(QStringLiteral("quorin-printctrl.png"))));
            }

            // The age options follow the intention box: the first click ticks it and unlocks them,
            // the second unticks it and locks them again.
            QTest::mouseClick(c.chkIkou, Qt::LeftButton);
            EXPECT_TRUE(c.optKeiyaku70Up->isEnabled());
            c.optKeiyaku70Up->setChecked(true);
            QTest::mouseClick(c.chkIkou, Qt::LeftButton);
            EXPECT_FALSE(c.optKeiyaku70Up->isEnabled());
            // Locking the options does not undo the choice: 70Up, chosen while they were unlocked,
            // still counts.
            EXPECT_FALSE(control.choice().under70);

            // The interlock works one way. Ticking the batch form ticks its copy, but unticking
            // the batch form leaves the copy ticked, so the copies can be printed alone.
            QTest::mouseClick(c.chkIkkatsumoshikomi, Qt::LeftButton);
            EXPECT_EQ(c.chkIkkatsumoshikomiHikae->value(), 1);
            QTest::mouseClick(c.chkIkkatsumoshikomi, Qt::LeftButton);
            EXPECT_EQ(c.chkIkkatsumoshikomiHikae->value(), 1);
        });
    }
}

TEST_F(PrintControl, opensAsThePrintDoorOfTheScreens)
{
    start(QStringLiteral("CS3"));
    // Emptied first, so that the door found below can only come from registerPrintControl().
    QuorinDoors::clear();
    registerPrintControl();
    ASSERT_TRUE(QuorinDoors::printControl());
    bool shown = false;
    // Queued before the door is called, because that call blocks until the dialog closes. For the
    // same reason `shown` may be captured by reference.
    QTimer::singleShot(0, [&shown] {
        auto &control = Forms::instance<frmMousikomi_PrintCtrl>();
        shown = control.isVisible();
        // The tax box is locked because the 0 given to the door arrives as the dialog's
        // `zokugara`.
        EXPECT_FALSE(control.controls().chkZeimu->isEnabled());
        control.controls().cmdClose->click();
    });
    QuorinDoors::printControl()(0);
    EXPECT_TRUE(shown);
    // The form can still be asked for after closing, but it is no longer loaded.
    EXPECT_FALSE(Forms::instance<frmMousikomi_PrintCtrl>().isLoaded());
    QuorinDoors::clear();
}

TEST_F(PrintControl, asksForABoxAndRefusesAmountsTooLongForTheFormUntilReopened)
{
    auto bag = start(QStringLiteral("DI2"));
    withDialog(1, [this](frmMousikomi_PrintCtrl &control) {
        control.controls().chkMousikomi->setValue(0);
        control.controls().cmdPrint->click();
        // Inside a lambda a failed ASSERT leaves only the lambda; withDialog() still closes the
        // dialog, so the test does not hang.
        ASSERT_EQ(m_messages.count(), 1u);
        EXPECT_EQ(m_messages.last().text, QStringLiteral("出力項目を選択してください。"));
        EXPECT_EQ(m_messages.last().title, QStringLiteral("出力項目選択"));
    });
    // `bag` is the session's own bag, so the next opening sees the change. Eight nines are one
    // digit more than the DI2 form takes.
    std::dynamic_pointer_cast<CLS_MOUSIKOMIDIHENSYU>(bag)->setContract01payMon(digits(8));
    withDialog(1, [this](frmMousikomi_PrintCtrl &control) {
        const auto &c = control.controls();
        // Alt+E on the dialog starts an export. The digit check comes before the save dialog, so
        // no file name has been asked for when the message appears.
        QTest::keyClick(&control, Qt::Key_E, Qt::AltModifier);
        EXPECT_EQ(
            m_messages.last().text,
            QStringLiteral(
                "合算保険金額が代表申込書表示可能桁数を超えています。\n代表申込書はハンド申込書を使用してください。"));
        EXPECT_EQ(m_messages.last().title, QStringLiteral("帳票出力失敗"));
        // The refusal also locks the print button, until the representative form is unticked or
        // the dialog is opened again.
        EXPECT_FALSE(c.cmdPrint->isEnabled());
        EXPECT_TRUE(m_save.requests().empty());
        // Without the representative application the amounts hold nothing
        // back: the batch applications go out.
        QTest::mouseClick(c.chkMousikomi, Qt::LeftButton);
        EXPECT_TRUE(c.cmdPrint->isEnabled());
        c.chkIkkatsumoshikomi->setValue(1);
        const std::size_t shown = m_messages.count();
        c.cmdFileout->click();
        EXPECT_EQ(m_messages.count(), shown) << m_messages.last().text.toStdString();
        // Just one request, although the copies are ticked along with the batch form: no answer is
        // queued, which acts as a cancelled dialog, and the run stops at the first one without a
        // message.
        EXPECT_EQ(m_save.requests().size(), 1u);
    });
    // The amount still has eight digits. Opening the dialog does not check it, so the button is
    // enabled again until the next attempt.
    withDialog(1, [](frmMousikomi_PrintCtrl &control) { EXPECT_TRUE(control.controls().cmdPrint->isEnabled()); });
}

// The 0CV form's premiums have nine boxes each: a longer amount is refused by
// name, never printed cut to nine digits.
TEST_F(PrintControl, refusesA0cvPremiumLongerThanItsNineBoxesNamingIt)
{
    // The cast gives null if the kind's bag has another class; the ASSERT then stops the test
    // before the bag is used.
    auto bag = std::dynamic_pointer_cast<CLS_MOUSIKOMI0CVHENSYU>(start(QStringLiteral("TF1")));
    ASSERT_NE(bag, nullptr);
    platform::excel::testing::ScopedFakeRenderer renderer;
    // Pairs each setter with the name its refusal must show, so that a message about the wrong
    // premium fails.
    for (const auto &[field, name] : {std::pair{&CLS_MOUSIKOMI0CVHENSYU::setPremiumtotal, u"合計保険料"},
                                      std::pair{&CLS_MOUSIKOMI0CVHENSYU::setPremiumcom, u"前納保険料"}}) {
        // Both premiums get amounts that fit before one of them is made too long. Otherwise the
        // ten digits from the first pass would remain in the total and the second pass would not
        // show that 前納保険料 is refused by itself.
        bag->setPremiumtotal(QStringLiteral("123456789"));
        bag->setPremiumcom(QStringLiteral("98765"));
        ((*bag).*field)(QStringLiteral("1234567890"));
        // Makes the count of 1 below refer to this pass alone.
        m_messages.clear();
        withDialog(1, [](frmMousikomi_PrintCtrl &control) { control.controls().cmdPrint->click(); });
        ASSERT_EQ(m_messages.count(), 1u);
        EXPECT_EQ(
            m_messages.last().text,
            QString::fromUtf16(name)
                + QStringLiteral(
                    "「1234567890」は代表申込書の9桁の欄に記入できません。\n代表申込書はハンド申込書を使用してください。"));
        EXPECT_EQ(m_messages.last().title, QStringLiteral("帳票出力失敗"));
        EXPECT_TRUE(m_sink.jobs().empty());
    }
}

// An intention sheet short of items is refused: a product of the design
// without its matrix row, or a hand-over whose design the work tables do not
// hold (its products, and so their items, unknown). The operator is told
// which, and the run does not report the workbook as written.
struct ShortIntentionCase
{
    const char *name;
    const char *spoil; // SQL run on the work tables; "?" is the hand-over's MKTNO
    // A text that one of the messages must contain; %MKTNO stands for the hand-over's design
    // number, known only at run time.
    const char16_t *named;
};

// The parameter comes in through WithParamInterface because PrintControl already derives from
// testing::Test; TestWithParam would bring in that base a second time.
class ShortIntention : public PrintControl, public testing::WithParamInterface<ShortIntentionCase>
{
};

TEST_P(ShortIntention, isRefusedNamingWhatIsMissing)
{
    const ShortIntentionCase &c = GetParam();
    // The start comes before the rows are deleted, so the data goes missing only for the print and
    // not for the start itself.
    start(QStringLiteral("WU1"));
    platform::excel::testing::ScopedFakeRenderer renderer;
    std::optional<platform::db::Database> work;
    ASSERT_TRUE(plenora::CLS_SYSTEM().ZOVFunc_SetDatabase(work, QStringLiteral("WorkTable"), QStringLiteral(" ")));
    const QString mktNo = session().g_GetFromIni->keyMktNo;
    QVariantList arguments;
    // The number is bound only if the statement has a placeholder; the matrix statement runs with
    // an empty list.
    if (QString::fromLatin1(c.spoil).contains(u'?'))
        arguments << mktNo;
    work->execute(QString::fromLatin1(c.spoil), arguments);
    // Answers the question that comes before printing. The messages after it are only recorded.
    m_messages.addAnswer(MsgAnswer::OK);
    withDialog(1, [](frmMousikomi_PrintCtrl &control) {
        control.controls().chkIkou->setValue(1);
        control.controls().cmdPrint->click();
    });
    QStringList texts;
    // Collects all the messages, because the one naming what is missing comes before the closing
    // failure message.
    for (const auto &box : m_messages.shown())
        texts << box.text;
    const QString named = QString::fromUtf16(c.named).replace(QStringLiteral("%MKTNO"), mktNo);
    EXPECT_TRUE(texts.join(u'|').contains(named)) << texts.join(u'|').toStdString();
    EXPECT_TRUE(texts.join(u'|').contains(QStringLiteral("意向確認書は出力しません。")));
    // On the list, contains() compares whole messages, while on the joined string above it looks
    // for a part of the text.
    EXPECT_FALSE(texts.contains(QStringLiteral("帳票を出力しました。"))) << texts.join(u'|').toStdString();
    // The representative form is ticked when the dialog opens, so it was due in this run as well;
    // the refused intention sheet keeps it from being printed too.
    EXPECT_TRUE(m_sink.jobs().empty());
    EXPECT_TRUE(m_messages.last().text.startsWith(QStringLiteral("帳票の出力に失敗しました。")));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ShortIntention,
    testing::Values(ShortIntentionCase{"aProductWithoutItsMatrixRow",
                                       "DELETE FROM T_IkouHaakuMatrix WHERE SyohinCode = 'WU1'", u"商品コード：WU1"},
                    ShortIntentionCase{"aDesignTheWorkTablesDoNotHold", "DELETE FROM T_SekkeiJyoho WHERE Id_Tool = ?",
                                       u"設計番号：%MKTNO\nこの設計の商品が作業テーブルにありません。"}),
    plenora::testing::CaseName());

TEST_F(PrintControl, exportCopiesEachWorkFileAndACancelledDialogEndsSilently)
{
    auto bag = start(QStringLiteral("DI2"));
    const QString first = m_tools.filePath(QStringLiteral("daihyo.xlsx"));
    const QString second = m_tools.filePath(QStringLiteral("ikkatsu.xlsx"));
    const QString third = m_tools.filePath(QStringLiteral("hikae.xlsx"));
    // The answers are used in the order the outputs are exported: representative workbook, batch
    // form, copies.
    m_save.addAnswer(first);
    m_save.addAnswer(second);
    m_save.addAnswer(third);
    withDialog(1, [](frmMousikomi_PrintCtrl &control) {
        tickAllButTheRepresentativeForm(control);
        // The helper unticked the representative form; this export wants it, so it is ticked again
        // afterwards.
        control.controls().chkMousikomi->setValue(1);
        // The key goes to a check box inside the dialog, which shows that Ctrl+E starts the export
        // wherever the focus is.
        QTest::keyClick(control.controls().chkZeimu, Qt::Key_E, Qt::ControlModifier);
    });
    ASSERT_EQ(m_save.requests().size(), 3u);
    // Only the representative workbook's proposed name carries the kind.
    EXPECT_EQ(m_save.requests()[0].fileName, QStringLiteral("20261216_DI2_代表申込書.xlsx"));
    EXPECT_EQ(m_save.requests()[1].fileName, QStringLiteral("20261216_一括申込書.xlsx"));
    EXPECT_EQ(m_save.requests()[2].fileName, QStringLiteral("20261216_一括申込書（控）.xlsx"));
    EXPECT_EQ(m_messages.last().text, QStringLiteral("帳票を出力しました。"));

    // The representative workbook: the application and its copy, the intention pair, then the tax
    // pair for a corporation.
    const auto all = readBook(first);
    EXPECT_EQ(namesOf(all),
              (QStringList{QStringLiteral("代表申込書_生活障害保障型定期保険"), QStringLiteral("保険契約者控"),
                           QStringLiteral("意向確認書_保険社用"), QStringLiteral("意向確認書_契約者控"),
                           QStringLiteral("税務確認書_法人"), QStringLiteral("税務確認書_法人2")}));
    // Leaves out the application and its copy, so index 0 is the insurer's intention sheet, 1 the
    // contractor's, and 2 and 3 are the tax pair.
    const std::vector<Sheet> daihyo(all.begin() + 2, all.end());
    for (const Sheet &s : daihyo)
        EXPECT_TRUE(s.protectedContents) << s.name.toStdString();
    EXPECT_TRUE(daihyo[0].visible.value(QStringLiteral("txtCheck7")));
    EXPECT_EQ(daihyo[0].text.value(QStringLiteral("txtplenoraver")), QStringLiteral("3.00.00"));
    EXPECT_EQ(daihyo[1].text.value(QStringLiteral("txtSignatureH")), QStringLiteral("株式会社つばさ工業"));
    EXPECT_EQ(daihyo[1].text.value(QStringLiteral("txtSignatureC")), QStringLiteral("代表　一郎"));
    // For a corporation the company and its representative fill the H and C boxes, and this one
    // stays blank.
    EXPECT_EQ(daihyo[1].text.value(QStringLiteral("txtSignatureG")), QString());
    EXPECT_EQ(daihyo[3].text.value(QStringLiteral("txtSignatureC1")), QStringLiteral("株式会社つばさ工業"));
    EXPECT_EQ(daihyo[3].text.value(QStringLiteral("txtSignatureC2")), QStringLiteral("代表　一郎"));
    EXPECT_EQ(readBook(second).size(), 3u);
    EXPECT_EQ(readBook(third).front().name, QStringLiteral("1_翼　太郎"));

    // Cancelling the second dialog keeps the first copy and shows nothing.
    QFile::remove(first);
    m_save.addAnswer(first);
    // An empty file name is what the save dialog returns when it is cancelled.
    m_save.addAnswer(QString());
    bag->cMkh().setKeiyakusyakankei(2);
    const std::size_t shown = m_messages.count();
    withDialog(2, [](frmMousikomi_PrintCtrl &control) {
        tickAllButTheRepresentativeForm(control);
        // Choosing 70Up adds the two 保険商品ご説明 sheets between the intention pair and the tax pair.
        control.controls().optKeiyaku70Up->setChecked(true);
        control.controls().cmdFileout->click();
    });
    EXPECT_EQ(m_messages.count(), shown);
    const auto over70 = readBook(first);
    EXPECT_EQ(namesOf(over70),
              (QStringList{QStringLiteral("意向確認書_保険社用"), QStringLiteral("意向確認書_契約者控"),
                           QStringLiteral("保険商品ご説明_保険社用"), QStringLiteral("保険商品ご説明_契約者控"),
                           QStringLiteral("税務確認書_個人事業主"), QStringLiteral("税務確認書_個人事業主2")}));
}

TEST_F(PrintControl, printSendsOneJobPerOutputWithTheDialogsPrinterAndCopies)
{
    start(QStringLiteral("WU1"));
    platform::excel::testing::ScopedFakeRenderer renderer;
    platform::print::PrinterSettings printer;
    printer.deviceName = QStringLiteral("Group-Printer");
    // The printer is made known twice: to the printer query, and to the print dialog as a choice.
    m_printers.addPrinter(printer);
    m_printDialog.setPrinters({printer.deviceName});
    m_printDialog.addAnswer({printer.deviceName, 2, true});
    // With this set the run shows the print dialog, whose queued answer gives the printer, two
    // copies and collation. Each of the three jobs must carry all of them, though the dialog was
    // answered once.
    session().g_PrintDlg = true;
    m_messages.addAnswer(MsgAnswer::OK);
    withDialog(1, [](frmMousikomi_PrintCtrl &control) {
        tickAllButTheRepresentativeForm(control);
        control.controls().cmdPrint->click();
    });
    // The intention and tax sheets share one workbook and so make one job; the batch form and its
    // copy make the other two.
    ASSERT_EQ(m_sink.jobs().size(), 3u);
    for (const auto &job : m_sink.jobs()) {
        EXPECT_EQ(job.job.printer, QStringLiteral("Group-Printer"));
        EXPECT_EQ(job.job.copies, 2);
        EXPECT_EQ(job.job.collate, true);
    }
    EXPECT_EQ(m_messages.shown().front().text, QStringLiteral("印刷を実行します。\n専用台紙がセットされていますか？"));
    EXPECT_EQ(m_messages.last().text, QStringLiteral("帳票を出力しました。"));
    // The argument true selects the work file of the copies; it is still there after the print.
    EXPECT_TRUE(QFileInfo::exists(ikkatsuWorkFile(true)));
}

// A batch of more forms than a workbook opened here may hold (1,800 insured:
// more tags and entries than PackageBudget lets an opening read) is printed as
// it was written, never refused when it is read back for the print.
TEST_F(PrintControl, aBatchOfMoreFormsThanAnOpeningMayHoldIsPrinted)
{
    start(QStringLiteral("WU1"));
    const QString mktNo = session().g_GetFromIni->keyMktNo;
    std::vector<batchtest::Insured> insured;
    // Both ends are included: 1900 - 101 + 1 = 1,800 insured.
    for (int id = 101; id <= 1900; ++id)
        insured.push_back({id, {{QStringLiteral("Hihokensha_Shimei"), QStringLiteral("被保険者%1").arg(id)}}});
    // Filed under the hand-over's own number, since that is the design the run prints.
    m_fx.addDesign(mktNo, insured,
                   {{QStringLiteral("WU1"), QStringLiteral("入院保障保険")},
                    {QStringLiteral("HT3"), QStringLiteral("手術特約")},
                    {QStringLiteral("H72"), QStringLiteral("先進医療特約")},
                    {QStringLiteral("HZ1"), QStringLiteral("在宅療養特約")},
                    {QStringLiteral("DG4"), QStringLiteral("通院特約")}});
    platform::excel::testing::ScopedFakeRenderer renderer;
    m_messages.addAnswer(MsgAnswer::OK);
    withDialog(1, [](frmMousikomi_PrintCtrl &control) {
        control.controls().chkMousikomi->setValue(0);
        control.controls().chkIkkatsumoshikomi->setValue(1);
        // The originals alone: the copies are the same forms again.
        control.controls().chkIkkatsumoshikomiHikae->setValue(0);
        control.controls().cmdPrint->click();
    });
    EXPECT_EQ(m_messages.last().text, QStringLiteral("帳票を出力しました。"));
    ASSERT_EQ(m_sink.jobs().size(), 1u);
    {
        // Proves that the batch really is over the limit. If an ordinary opening could read the
        // work file, the print above would have shown nothing about large batches.
        platform::excel::Application reader;
        EXPECT_THROW(reader.Workbooks().Open(ikkatsuWorkFile(false), platform::settings::workbookPassword()),
                     platform::excel::ExcelError)
            << "the work file is more than an opening reads";
        reader.Quit();
    }
}

TEST_F(PrintControl, cancellingTheQuestionOrThePrintDialogPrintsNothing)
{
    start(QStringLiteral("WU1"));
    platform::excel::testing::ScopedFakeRenderer renderer;
    session().g_PrintDlg = true;
    // The first click ends at the question, answered with Cancel. The second gets OK and goes on
    // to the print dialog, which is cancelled there.
    m_messages.addAnswer(MsgAnswer::Cancel);
    m_messages.addAnswer(MsgAnswer::OK);
    m_printDialog.addCancel();
    withDialog(1, [](frmMousikomi_PrintCtrl &control) {
        tickAllButTheRepresentativeForm(control);
        control.controls().cmdPrint->click();
        control.controls().cmdPrint->click();
    });
    EXPECT_TRUE(m_sink.jobs().empty());
    EXPECT_EQ(m_messages.count(), 2u); // the two questions, nothing after them
    // Both cancellations come before any workbook is built, so no work file was left.
    EXPECT_FALSE(QFileInfo::exists(daihyoWorkFile()));
}

// A batch writer that fails on the insured's copies.
class FailingCopies : public BatchApplicationWriter
{
public:
    bool TransMoshikomishoShutsuryoku(const QString &mktNo, const QString &book, const QString &sheet,
                                      bool bHikae) override
    {
        // The copies fail at once and write nothing, while the originals are written by the writer
        // makeBatchWriter() gives. That must not be this class again, or the call would never end.
        return !bHikae
               && makeBatchWriter(QStringLiteral("WU1"))->TransMoshikomishoShutsuryoku(mktNo, book, sheet, false);
    }
};

TEST_F(PrintControl, aBatchWriterFailingAfterTwoPrintedOutputsReportsTheFailure)
{
    start(QStringLiteral("WU1"));
    platform::excel::testing::ScopedFakeRenderer renderer;
    // Only the batch writer is given; the registry is cleared in TearDown, so the failing writer
    // stays within this test.
    QuorinKinds::registerKind(QStringLiteral("WU1"), {}, {}, [] { return std::make_unique<FailingCopies>(); });
    m_messages.addAnswer(MsgAnswer::OK);
    withDialog(1, [](frmMousikomi_PrintCtrl &control) {
        tickAllButTheRepresentativeForm(control);
        control.controls().cmdPrint->click();
    });
    // The representative workbook and the originals had already gone to the printer when the
    // copies failed. They are not taken back, but the run as a whole is reported as failed.
    EXPECT_EQ(m_sink.jobs().size(), 2u);
    EXPECT_EQ(m_messages.last().text, QStringLiteral("帳票の出力に失敗しました。\n")
                                          + platform::print::describe(platform::print::OutputFailure::BuildFailed));
    EXPECT_EQ(m_messages.last().title, QStringLiteral("帳票出力エラー"));
}

} // namespace

// Two clicks on 印刷 80 ms apart: the second comes while the first print
// renders, before the progress dialog shows, and starts nothing, neither a
// print inside the first nor one after it. The click comes as the window
// delivers it (a mouse click on the button) and as the button's own click
// (which no input filter sees); the first print ends whole, its print folder
// removed.
TEST_F(PrintControl, aSecondClickWhileAPrintRendersStartsNothing)
{
    start(QStringLiteral("WU1"));
    platform::excel::testing::ScopedFakeRenderer renderer(600);
    // A temporary folder of the test's own, so that the print folders it lists belong to this
    // print and no other program's.
    const platform::excel::testing::ScopedPrivateTemp temp;
    // Without the print dialog a pass shows exactly two boxes, the question and the result, which
    // is what the count at its end relies on.
    session().g_PrintDlg = false;
    for (const bool throughTheWindow : {true, false}) {
        SCOPED_TRACE(throughTheWindow ? "a mouse click" : "the button's click");
        // The sink and the message box keep their records over both passes, so each pass compares
        // with the counts it began with.
        const std::size_t jobsBefore = m_sink.jobs().size();
        const std::size_t messagesBefore = m_messages.count();
        m_messages.addAnswer(MsgAnswer::OK);
        bool secondDuringThePrint = false;
        int clicked = 0;
        withDialog(1, [&](frmMousikomi_PrintCtrl &control) {
            QPushButton *button = control.controls().cmdPrint;
            QObject::connect(button, &QPushButton::clicked, button, [&clicked] { ++clicked; });
            // Set before the first click, because that click returns only when the print is over.
            // The timer fires in the event loop that the print runs while it waits for the
            // renderer.
            QTimer::singleShot(80, button, [&, button] {
                // Shows that the second click really fell inside the first print. If the renderer
                // finished before the 80 ms were up, the other checks could pass without having
                // tested anything.
                secondDuringThePrint = !temp.printFolders().isEmpty();
                if (throughTheWindow)
                    QTest::mouseClick(button, Qt::LeftButton);
                else
                    button->click();
            });
            QTest::mouseClick(button, Qt::LeftButton);
        });
        EXPECT_TRUE(secondDuringThePrint);
        // The window's click never reached the button behind the wait.
        EXPECT_EQ(clicked, throughTheWindow ? 1 : 2);
        // One job more, whichever way the second click came: even when the button's own click
        // signal is emitted twice, only one print results.
        EXPECT_EQ(m_sink.jobs().size(), jobsBefore + 1);
        ASSERT_EQ(m_messages.count(), messagesBefore + 2) << "the question and the message of the one print";
        EXPECT_EQ(m_messages.last().text, QStringLiteral("帳票を出力しました。"));
        // The print removes its folder when it ends, and the second click must neither keep it nor
        // leave another behind.
        EXPECT_TRUE(temp.printFolders().isEmpty());
    }
}
