/*
 * Drives the buttons of the coverage input screen that lead out of it: application, report, value
 * workbooks, save, load, help and end. Each test clicks the real control, then checks message
 * boxes, plenora::hosyouGlobals() and what the replaced dialog, form, launcher or shell received.
 * PricedDesign starts from a design already calculated with F8; the load, help and close tests
 * start from DemoScreen with no design entered. Forms and dialogs are plugged in through
 * registration functions whose lambdas refer to locals of the test, so a registration has to be
 * emptied before those locals can be used again.
 */
#include "tests/support/DemoScreen.h"
#include "tests/support/frmHosyouTestPeer.h"

#include "plan/design/CLS_HOSYOU_INFO.h"
#include "plan/design/DesignStorageDialog.h"
#include "plan/design/HosyouForms.h"
#include "plan/screen/HosyouGlobals.h"

#include "platform/ui/CheckBox.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Label.h"
#include "platform/ui/OptionButton.h"
#include "platform/ui/TextBox.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTest>

using platform::ui::MsgAnswer;
using platform::ui::MsgButtons;
using platform::ui::MsgIcon;
using plenora::CLS_HOSYOU_INFO;
using plenora::DesignStorageDialog;

namespace {

// clang-format off
const QList<DesignRow> WholeLifeWithTwoRiders = {
    {QStringLiteral("終身保険"), QStringLiteral("基本型"), QStringLiteral("終身"), QStringLiteral("60歳"),
     QStringLiteral("1000")},
    {QStringLiteral("非更新型定期保険特約"), QStringLiteral("基本型"), QStringLiteral("10年"), QStringLiteral("10年"),
     QStringLiteral("2000")},
    {QStringLiteral("災害割増特約"), QStringLiteral("基本型"), QStringLiteral("終身"), QStringLiteral("60歳"),
     QStringLiteral("1000")},
};
// clang-format on

QByteArray readAll(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened yields a marker instead of empty bytes, so a comparison fails
    // visibly and a missing file is not mistaken for an empty one.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// A storage dialog that does what a test tells it and remembers what it was given.
struct FakeStorage
{
    // Not owned: the address the screen passed in, kept so that a test can compare it with the
    // live g_HosyouInfo.
    CLS_HOSYOU_INFO *given = nullptr;
    // -1 until showModal runs, which differs from the 0 that a new FakeStorageDialog has as its
    // mode.
    int modeOnEntry = -1;
    QString keywordOnEntry;
    int shows = 0;
    // What the dialog did when it closed.
    int result = DesignStorageDialog::Closed;
    QString keyword;
    CLS_HOSYOU_INFO pasted;
};

// Keeps its observations in a FakeStorage outside itself, because the factory makes a new dialog
// for each request and that dialog is gone when the test looks at the results.
class FakeStorageDialog final : public DesignStorageDialog
{
public:
    explicit FakeStorageDialog(FakeStorage &state)
        : m_state(state)
    {
    }
    void setHosyouInfo(CLS_HOSYOU_INFO *record) override { m_state.given = record; }
    void setActionMode(int mode) override { m_mode = mode; }
    int actionMode() const override { return m_mode; }
    void setKeyword(const QString &keyword) override { m_keyword = keyword; }
    QString keyword() const override { return m_keyword; }
    std::unique_ptr<CLS_HOSYOU_INFO> getHosyouInfo() const override
    {
        // A copy, so the caller owns its record outright and the test's `pasted` stays usable for
        // another run.
        return std::make_unique<CLS_HOSYOU_INFO>(m_state.pasted);
    }
    void showModal(QWidget *) override
    {
        ++m_state.shows;
        // Entry values are taken first: the lines below overwrite mode and keyword with the
        // outcome, which the screen then reads back through actionMode() and keyword(). Nothing
        // waits for input, so the click that opened the dialog runs to its end.
        m_state.modeOnEntry = m_mode;
        m_state.keywordOnEntry = m_keyword;
        m_mode = m_state.result;
        m_keyword = m_state.keyword;
    }

private:
    // The state has to outlive each dialog made from it.
    FakeStorage &m_state;
    int m_mode = 0;
    QString m_keyword;
};

class PricedDesign : public DemoScreen
{
protected:
    void SetUp() override
    {
        DemoScreen::SetUp();
        open();
        enterCustomer();
        enterDesign(WholeLifeWithTwoRiders);
        pressF8();
        // A fatal failure here keeps the test body from running, so no door is tested on a design
        // that F8 left without a premium.
        ASSERT_NE(screen().controls().lbHokenSum->text(), "0");
        // Boxes shown while entering and pricing are dropped; the counts in the tests start at
        // zero.
        messages.clear();
    }
    void TearDown() override
    {
        // Test locals captured by reference are already gone here, so the registrations are
        // emptied before the base class takes the screen down.
        plenora::registerDesignStorageDialog({});
        plenora::HosyouForms::registerForm(QStringLiteral("frmMousikomi_LTTP"), {});
        plenora::HosyouForms::registerForm(QStringLiteral("frmHosyou_PrintCtrl"), {});
        plenora::HosyouForms::registerSavedEntries(QStringLiteral("g_Hensyu_WL"), {});
        DemoScreen::TearDown();
    }
    void useStorage(FakeStorage &state)
    {
        plenora::registerDesignStorageDialog([&state] { return std::make_unique<FakeStorageDialog>(state); });
    }
};

} // namespace

TEST_F(PricedDesign, applicationDoorCopiesTheScreenIntoTheDesignRecordAndOpensTheProductsForm)
{
    plenora::frmHosyou &s = screen();
    // Until the application forms are part of the program, the door says so.
    click(s.controls().btnAppMake);
    // No form is registered yet, so this first click must come before registerForm below.
    ASSERT_EQ(messages.count(), 1u);
    EXPECT_EQ(messages.last().text, "申込書作成はまだ利用できません。");

    int opened = 0;
    plenora::HosyouForms::registerForm(QStringLiteral("frmMousikomi_LTTP"), [&](QWidget *) {
        ++opened;
        // The form reads the record that the door has just built.
        const CLS_HOSYOU_INFO &info = *plenora::hosyouGlobals().g_HosyouInfo;
        EXPECT_EQ(info.hokenKind(0), "終身保険");
        EXPECT_EQ(info.hokenKind(2), "災害割増特約");
        // The design fills rows 0 to 2; row 3 must come out empty, not with leftovers.
        EXPECT_TRUE(info.hokenKind(3).isEmpty());
        EXPECT_EQ(info.HokenSum(1), s.controls().txtHokenSum(1)->text());
        // Premiums depend on the rate data, so they are compared with the labels on the screen and
        // not with fixed amounts.
        EXPECT_EQ(info.kingaku(0), s.controls().lbKingaku(0)->text());
        EXPECT_EQ(info.hokenTot(), s.controls().lbHokenSum->text());
        EXPECT_EQ(info.zokugara(), "本人");
        // The insured is the contractor.
        EXPECT_EQ(info.hihokenshaName(), "山田太郎");
        EXPECT_EQ(info.birthday(), "1996/01/01");
        EXPECT_EQ(info.calDate(), "2026/07/01");
        // From 1996/01/01 to the calculation date 2026/07/01 is 30 completed years.
        EXPECT_EQ(info.yearsOld(), 30);
        EXPECT_EQ(info.sex(), 1);
        EXPECT_EQ(info.creditChk(), "0");
        EXPECT_EQ(info.toolID(), "MKT1101");
        EXPECT_EQ(info.bunya(), "1");
    });
    click(s.controls().btnAppMake);
    // Also proves that the checks inside the lambda ran; they would be skipped silently if the
    // form never opened.
    EXPECT_EQ(opened, 1);
    // Still the one box of the first click: the second click added none.
    EXPECT_EQ(messages.count(), 1u);
}

TEST_F(PricedDesign, reportDoorPassesTheGateAndOpensTheReportSelection)
{
    plenora::frmHosyou &s = screen();
    int opened = 0;
    plenora::HosyouForms::registerForm(QStringLiteral("frmHosyou_PrintCtrl"), [&](QWidget *) { ++opened; });
    click(s.controls().btnListMake);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(messages.count(), 0u);
}

TEST_F(PricedDesign, valueWorkbookStartsOnceAndIsThenBroughtForward)
{
    plenora::frmHosyou &s = screen();
    const QString ini = root() + QStringLiteral("/OTHER/PLENORAINFO.ini");
    click(s.controls().btnSuiijyohoYear);
    EXPECT_EQ(messages.count(), 0u);
    // Compared byte for byte: both labels are padded to nine characters before the colon, and both
    // lines end in CR LF.
    EXPECT_EQ(readAll(ini), QByteArray("TOOLID   :MKT1101\r\nBUNYA    :1\r\n"));
    ASSERT_EQ(launcher.starts().size(), 1u);
    const QString workbook = root() + QStringLiteral("/TEMPLATE/推移情報(年).xlsx");
    // A new workbook made from the template, never the template itself.
    EXPECT_EQ(launcher.starts()[0].arguments, (QStringList{QStringLiteral("-n"), workbook}));

    // While its program runs, a second press only brings it forward.
    click(s.controls().btnSuiijyohoYear);
    EXPECT_EQ(launcher.starts().size(), 1u);
    ASSERT_FALSE(windows.asked().empty());
    EXPECT_EQ(windows.asked().back(), workbook);
    // The monthly workbook is another one.
    const QString month = root() + QStringLiteral("/TEMPLATE/推移情報(月).xlsx");
    click(s.controls().btnSuiijyohoMonth);
    // Two starts in all, one yearly and one monthly: a running yearly workbook does not hold back
    // the monthly one.
    ASSERT_EQ(launcher.starts().size(), 2u);
    EXPECT_EQ(launcher.starts()[1].arguments, (QStringList{QStringLiteral("-n"), month}));

    // A copy this program did not start (an earlier run, or opened by hand)
    // is found by the window seam: no second copy starts.
    launcher.endProcess(1000);
    // With the started process ended, only the window seam can still report the workbook as open.
    windows.setOpen(workbook);
    click(s.controls().btnSuiijyohoYear);
    EXPECT_EQ(launcher.starts().size(), 2u);
    EXPECT_EQ(windows.asked().back(), workbook);
}

TEST_F(PricedDesign, saveDoorHandsTheDesignRecordToTheDialogAndTakesItsName)
{
    plenora::frmHosyou &s = screen();
    // Has to come before useStorage: with no dialog registered the door only shows its box.
    click(s.controls().btnDataSave);
    ASSERT_EQ(messages.count(), 1u);
    EXPECT_EQ(messages.last().text, "データ保存はまだ利用できません。");

    FakeStorage storage;
    storage.result = DesignStorageDialog::Save;
    storage.keyword = QStringLiteral("山田様プラン");
    useStorage(storage);
    // Set by hand so that the false expected after saving can only come from the save.
    plenora::hosyouGlobals().g_DesignChanged = true;
    click(s.controls().btnDataSave);
    EXPECT_EQ(storage.modeOnEntry, DesignStorageDialog::Save);
    // The same object, not a copy: the dialog works on the global record itself.
    EXPECT_EQ(storage.given, plenora::hosyouGlobals().g_HosyouInfo.get());
    ASSERT_NE(storage.given, nullptr);
    EXPECT_EQ(storage.given->hokenKind(0), "終身保険");
    EXPECT_EQ(s.windowTitle(), "保障内容入力画面 Ver3.00.00 - 山田様プラン");
    EXPECT_FALSE(plenora::hosyouGlobals().g_DesignChanged);
    EXPECT_EQ(plenora::frmHosyouTestPeer(s).storageKeyword(), "山田様プラン");
    // The shown plan is stored before the dialog reads the set plans.
    EXPECT_EQ(plenora::hosyouGlobals().g_SetPlan[0].hokenKind[0], "終身保険");

    // Closed without saving: only the keyword comes back.
    storage.result = DesignStorageDialog::Closed;
    storage.keyword = QStringLiteral("別名");
    // The save above cleared the flag; it is raised again to show that closing leaves it alone.
    plenora::hosyouGlobals().g_DesignChanged = true;
    click(s.controls().btnDataSave);
    // The name returned by the first run is what the second dialog starts with.
    EXPECT_EQ(storage.keywordOnEntry, "山田様プラン");
    EXPECT_EQ(plenora::frmHosyouTestPeer(s).storageKeyword(), "別名");
    // The title keeps the name last saved, although the stored keyword is now 別名.
    EXPECT_EQ(s.windowTitle(), "保障内容入力画面 Ver3.00.00 - 山田様プラン");
    EXPECT_TRUE(plenora::hosyouGlobals().g_DesignChanged);
}

TEST_F(DemoScreen, pasteDoorFillsTheCustomerFieldsFromThePastedRecord)
{
    plenora::frmHosyou &s = open();
    FakeStorage storage;
    storage.result = DesignStorageDialog::Pasted;
    storage.pasted.setZokugara(QStringLiteral("配偶者"));
    storage.pasted.setKeiyakushaName(QStringLiteral("山田太郎"));
    storage.pasted.setKeiyakushaNameKana(QStringLiteral("ﾔﾏﾀﾞﾀﾛｳ"));
    storage.pasted.setHihokenshaName(QStringLiteral("山田花子"));
    storage.pasted.setHihokenshaNameKana(QStringLiteral("ﾔﾏﾀﾞﾊﾅｺ"));
    storage.pasted.setBirthday(QStringLiteral("1980/02/03"));
    storage.pasted.setSex(2);
    // PricedDesign's helper and its TearDown do not apply to this fixture, so the test registers
    // and clears the factory itself.
    plenora::registerDesignStorageDialog([&storage] { return std::make_unique<FakeStorageDialog>(storage); });
    plenora::frmHosyouTestPeer(s).storageKeyword() = QStringLiteral("前の名前");
    plenora::hosyouGlobals().g_DesignChanged = true;

    // The load door has no gate.
    click(s.controls().btnDataLoad);
    // Cleared ahead of the checks, so that a fatal failure below cannot leave a factory pointing
    // at the dead `storage`.
    plenora::registerDesignStorageDialog({});
    EXPECT_EQ(storage.modeOnEntry, DesignStorageDialog::Open);
    EXPECT_EQ(storage.keywordOnEntry, "前の名前");
    // `storage.keyword` was left empty, and that empty name replaces 前の名前.
    EXPECT_TRUE(plenora::frmHosyouTestPeer(s).storageKeyword().isEmpty());
    EXPECT_EQ(s.controls().cbZokugara->text(), "配偶者");
    EXPECT_EQ(s.controls().txtOkyakuName->text(), "山田太郎");
    EXPECT_EQ(s.controls().txtOkyakuNameKana->text(), "ﾔﾏﾀﾞﾀﾛｳ");
    EXPECT_EQ(s.controls().txtName->text(), "山田花子");
    EXPECT_EQ(s.controls().txtNameKana->text(), "ﾔﾏﾀﾞﾊﾅｺ");
    // The record's Western date is turned into the Japanese era: Showa year 55 is 1925 + 55 =
    // 1980.
    EXPECT_EQ(plenora::hosyouGlobals().g_HihoBirthday, "昭和55年2月3日");
    EXPECT_FALSE(s.controls().txtYear->text().isEmpty());
    EXPECT_TRUE(s.controls().optFemale->value());
    ASSERT_NE(plenora::hosyouGlobals().g_HosyouInfo, nullptr);
    EXPECT_EQ(plenora::hosyouGlobals().g_HosyouInfo->hihokenshaName(), "山田花子");
    // A design just loaded counts as unchanged, even though the flag was set before.
    EXPECT_FALSE(plenora::hosyouGlobals().g_DesignChanged);
}

TEST_F(DemoScreen, setPlanHelpOpensTheDocumentOrSaysWhyNot)
{
    plenora::frmHosyou &s = open();
    // The answer is set before the click, since the shell is asked while the click is handled.
    shell.addResult(platform::ui::ShellOpen::FileNotFound);
    QTest::mouseClick(s.controls().lbltxtHelpSetPran, Qt::LeftButton);
    // The document was really requested; the box below reports the shell's answer.
    ASSERT_EQ(shell.documents().size(), 1u);
    EXPECT_EQ(shell.documents()[0], root() + QStringLiteral("/OTHER/セットプランの設計方法.pdf"));
    ASSERT_EQ(messages.count(), 1u);
    EXPECT_EQ(messages.last().text, "ヘルプファイルがありません。");
    EXPECT_EQ(messages.last().title, "ファイルオープンエラー");
}

TEST_F(DemoScreen, cancelOnTheCloseQuestionKeepsTheScreenAndOkLeavesIt)
{
    plenora::frmHosyou &s = open();
    auto &g = plenora::hosyouGlobals();
    int released = 0;
    plenora::HosyouForms::registerSavedEntries(QStringLiteral("g_Hensyu_WL"), [&] { ++released; });
    // Gives the close something to release, so that the null record and empty tool id at the end
    // mean something.
    plenora::frmHosyouTestPeer(s).setHosyouInfo();
    g.g_ToolId = QStringLiteral("MKT1101");
    g.g_DesignChanged = true;

    // Queued before the click, because the question is asked and answered inside it.
    messages.addAnswer(MsgAnswer::Cancel);
    click(s.controls().btnEnd);
    ASSERT_EQ(messages.count(), 1u);
    EXPECT_EQ(messages.last().text, "無題設計書が変更されました。\n保障内容入力画面を終了しますか？");
    EXPECT_EQ(messages.last().title, "保障内容入力の終了");
    EXPECT_EQ(messages.last().icon, MsgIcon::Question);
    EXPECT_EQ(messages.last().buttons, MsgButtons::OKCancel);
    EXPECT_TRUE(s.QWidget::isVisible());
    EXPECT_NE(g.g_HosyouInfo, nullptr);

    // The window's close box asks the same; Cancel keeps everything.
    messages.addAnswer(MsgAnswer::Cancel);
    clickCloseBox(&s);
    EXPECT_EQ(messages.count(), 2u);
    EXPECT_TRUE(s.QWidget::isVisible());
    EXPECT_NE(g.g_HosyouInfo, nullptr);
    // Neither Cancel, by button or by close box, may release the saved entries.
    EXPECT_EQ(released, 0);

    messages.addAnswer(MsgAnswer::OK);
    click(s.controls().btnEnd);
    EXPECT_EQ(messages.count(), 3u);
    EXPECT_FALSE(s.QWidget::isVisible());
    EXPECT_EQ(g.g_HosyouInfo, nullptr);
    EXPECT_TRUE(g.g_ToolId.isEmpty());
    // Released exactly once, by the close that was confirmed with OK.
    EXPECT_EQ(released, 1);
    // The lambda refers to the local `released`, so it is removed before the test returns.
    plenora::HosyouForms::registerSavedEntries(QStringLiteral("g_Hensyu_WL"), {});
}
