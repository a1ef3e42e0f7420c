// Mouse clicks reach the window first, as the operator's do, so that a box's check runs.
#include "platform/excel/testing/FakeRenderer.h"
#include "tests/support/WindowMouse.h"
#include "applications/wlm12/frmMousikomi_WLM12.h"

#include "applications/common/HensyuSlots.h"
#include "applications/printctrl/MousikomiWorkbook.h"
#include "applications/printctrl/frmMousikomi_PrintCtrl.h"
#include "applications/wlm12/CLS_MOUSIKOMIWLM12.h"
#include "applications/wlm12/CLS_MOUSIKOMIWLM12HENSYU.h"

#include "plan/design/CLS_HOSYOU_INFO.h"
#include "plan/screen/HosyouGlobals.h"
#include "tests/support/ApplicationFormFixture.h"
#include "tests/support/WriterFixture.h"

#include "platform/excel/SpreadsheetProgram.h"
#include "platform/print/PrintSession.h"
#include "platform/print/testing/RecordingPrintSink.h"
#include "platform/settings/Settings.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Forms.h"
#include "platform/ui/OptionButton.h"
#include "platform/ui/Screenshot.h"
#include "platform/ui/Seams.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/testing/ScriptedMessageBox.h"
#include "platform/ui/testing/ScriptedSaveFileDialog.h"
#include "tests/support/DocsScreenshot.h"
#include "shell/ProductCatalogue.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QRegularExpression>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <ostream>

using namespace platform::ui;
using namespace plenora;
using platform::ui::doubles::ScriptedMessageBox;

namespace {

// A priced WLM12 design as the coverage screen leaves it in g_HosyouInfo: the
// insured's spouse as contractor, paid to 65, 10,000 a day, the 先進医療 and
// 3大疾病 riders.
std::unique_ptr<CLS_HOSYOU_INFO> design(const QString &relationship)
{
    // Row 0 is the main contract, rows 1 and 2 are its riders. The caller owns the new object and
    // may change it before moving it into g_HosyouInfo.
    auto info = std::make_unique<CLS_HOSYOU_INFO>();
    info->setZokugara(relationship);
    info->setKeiyakushaName(relationship == u"法人" ? QStringLiteral("ゾヴ商事株式会社") : QStringLiteral("山田太郎"));
    info->setKeiyakushaNameKana(QStringLiteral("ﾔﾏﾀﾞﾀﾛｳ"));
    info->setHihokenshaName(QStringLiteral("山田花子"));
    info->setHihokenshaNameKana(QStringLiteral("ﾔﾏﾀﾞﾊﾅｺ"));
    info->setSex(2);
    info->setBirthday(QStringLiteral("1975/10/20"));
    info->setYearsOld(50);
    info->setCalDate(QStringLiteral("2026/07/01"));
    info->setHokenKind(0, QStringLiteral("無解約終身医療(12) <ヴェルナ>"));
    // The number of days becomes Contract in the saved bag: 60 here, 30 for the 30日型 that a later
    // test puts in.
    info->setHokenType(0, QStringLiteral("60日型・生習"));
    info->setHokenTerm(0, QStringLiteral("終身"));
    info->setHaraiTerm(0, QStringLiteral("65歳"));
    // Commas and units are part of these texts: the form turns 10,000 into 10 and the rider's 200万
    // into 20.
    info->setHokenSum(0, QStringLiteral("10,000"));
    info->setHokenKind(1, QStringLiteral("先進医療給付特約（12）"));
    info->setHokenKind(2, QStringLiteral("3大疾病保障終身保険特約(12)"));
    info->setHokenSum(2, QStringLiteral("200万"));
    // One text feeds two lists: 月払 goes to the payment term and 口座振替, from inside the parentheses,
    // to the payment type.
    info->setHaraikomihouhou(QStringLiteral("月払（口座振替）"));
    info->setSyokaiSum(QStringLiteral("6,789"));
    info->setHokenTot(QStringLiteral("6,789"));
    info->setMaeSum(QStringLiteral("0"));
    return info;
}

// Opens the form directly on a design, without the coverage screen. A test that needs another
// design than the one from initialDesign() must put it in g_HosyouInfo before open().
class WLM12Form : public ApplicationFormFixture<frmMousikomi_WLM12>
{
protected:
    void registerProduct() override { registerWLM12(); }
    std::unique_ptr<CLS_HOSYOU_INFO> initialDesign() override { return design(QStringLiteral("配偶者")); }
    std::shared_ptr<CLS_MOUSIKOMIWLM12HENSYU> saved()
    {
        return savedBag<CLS_MOUSIKOMIWLM12HENSYU>(*hensyuSlots().of(plenora::catalogue::MedicalWholeLife12));
    }
};

TEST_F(WLM12Form, opensWithTheDesignsPersonContractAndRidersOfRowsOneAndTwo)
{
    open();
    const auto &ui = form().controls();
    const auto &w = form().productControls();
    EXPECT_EQ(form().windowTitle(), QStringLiteral("申込書_終身医療"));
    EXPECT_EQ(ui.lbTitle->text(), QStringLiteral("無解約終身医療(12) <ヴェルナ>"));
    EXPECT_EQ(ui.lbTitle->geometry(), QRect(268, 30, 378, 19));
    EXPECT_EQ(ui.Frame1[1]->height(), 462);
    EXPECT_EQ(ui.cbHihoukensyaNengou->text(), QStringLiteral("昭和"));
    EXPECT_EQ(box(u"txtHihoukensyaBirthYear")->text(), QStringLiteral("50"));
    EXPECT_EQ(box(u"txtHihoukensyaBirthMonth")->text(), QStringLiteral("10"));
    EXPECT_EQ(box(u"txtHihoukensyaBirthDate")->text(), QStringLiteral("20"));
    // Paid to an age, the design fills the 02 pair with 65 and 10 and leaves the 01 pair unset.
    EXPECT_EQ(w.chkContract01payMonChk->value(), 0);
    EXPECT_EQ(w.txtContract01payMon->text(), QString());
    EXPECT_EQ(w.txtContract02age->text(), QStringLiteral("65"));
    EXPECT_EQ(w.txtContract02payMon->text(), QStringLiteral("10"));
    EXPECT_EQ(w.txtContract05payMon->text(), QStringLiteral("20"));
    // The full-width parentheses of row 1 are the rider's all the same.
    EXPECT_EQ(w.chkContract06returnMonChk->value(), 1);
    EXPECT_EQ(w.chkContract03returnMonChk->value(), 1);
    EXPECT_EQ(w.chkContract04returnMonChk->value(), 0);
    EXPECT_EQ(w.cbPaymentTerm->text(), QStringLiteral("月払"));
    EXPECT_EQ(w.cbPaymentType->text(), QStringLiteral("口座振替"));
    EXPECT_EQ(w.txtGoukeihoukenryou->text(), QStringLiteral("6789"));
    EXPECT_TRUE(w.cbBeneficiaryType->isEnabled());
    EXPECT_EQ(ui.cbSelectType->listCount(), 5);
    click(ui.btnNext);
    // With a person as contractor page two starts here; a corporate design disables this box and
    // starts at another.
    EXPECT_EQ(QApplication::focusWidget(), w.chkHukasuru);
}

// The payment period of row 0 and the names in rows 1 and 2 decide the lock together; open is true
// when the beneficiary list must be enabled.
struct LockCase
{
    const char *name;
    const char16_t *haraiTerm;
    const char16_t *rider1;
    const char16_t *rider2;
    bool open;
};
void PrintTo(const LockCase &c, std::ostream *os) { *os << c.name; }

class WLM12BeneficiaryLock : public WLM12Form, public ::testing::WithParamInterface<LockCase>
{
};

// Paid for life, the product pays no death benefit unless the 3大疾病 rider
// of row 1 or 2 brings one.
TEST_P(WLM12BeneficiaryLock, locksTheBeneficiaryListOfALifePaymentWithoutTheLifeRider)
{
    const LockCase &c = GetParam();
    auto info = design(QStringLiteral("配偶者"));
    info->setHaraiTerm(0, QString::fromUtf16(c.haraiTerm));
    info->setHokenKind(1, QString::fromUtf16(c.rider1));
    info->setHokenKind(2, QString::fromUtf16(c.rider2));
    hosyouGlobals().g_HosyouInfo = std::move(info);
    open();
    EXPECT_EQ(form().productControls().cbBeneficiaryType->isEnabled(), c.open);
    // The same after the entries come back.
    click(form().controls().btnEnd);
    // No design change is marked, so this opening brings the saved entries back. An equal design
    // is put in again to show that the lock is worked out on this path too.
    auto again = design(QStringLiteral("配偶者"));
    again->setHaraiTerm(0, QString::fromUtf16(c.haraiTerm));
    again->setHokenKind(1, QString::fromUtf16(c.rider1));
    again->setHokenKind(2, QString::fromUtf16(c.rider2));
    hosyouGlobals().g_HosyouInfo = std::move(again);
    open();
    EXPECT_EQ(form().productControls().cbBeneficiaryType->isEnabled(), c.open);
}

// The blanks around 終身 in the first case must not hide a life payment. The 3大疾病 rider opens the
// list from either row and with either width of parentheses, and 65歳 opens it with no rider at
// all.
INSTANTIATE_TEST_SUITE_P(Cases, WLM12BeneficiaryLock,
                         ::testing::Values(LockCase{"lifeWithoutRider", u" 終身 ", u"", u"", false},
                                           LockCase{"lifeWithTheRiderInRowTwo", u"終身", u"先進医療給付特約(12)",
                                                    u"3大疾病保障終身保険特約(12)", true},
                                           LockCase{"lifeWithTheRiderInFullWidth", u"終身",
                                                    u"3大疾病保障終身保険特約（12）", u"", true},
                                           LockCase{"toAnAge", u"65歳", u"", u"", true}),
                         [](const auto &c) { return std::string(c.param.name); });

// Typed entries come back from the bag, but the contract type is taken from the current design on
// saving. The second design therefore differs from the first in its type alone.
TEST_F(WLM12Form, entriesSurviveBackAndReopenAndTheTypeComesFromTheDesign)
{
    open();
    const auto &ui = form().controls();
    const auto &w = form().productControls();
    ui.txtYubin1->setText(QStringLiteral("100"));
    click(ui.btnNext);
    // The tick and the substitute's name box go together: after reopening, the restored tick must
    // leave the box enabled.
    click(w.chkHukasuru);
    // The blanks at both ends are gone in the saved name, while the one between the names stays.
    box(u"txtSubstituteName")->setText(QStringLiteral(" 山田 一郎 "));
    w.cbBeneficiaryType->setListIndex(2);
    box(u"txtBeneficiaryName")->setText(QStringLiteral("山田次郎"));
    click(ui.btnNext);
    ui.cbSelectType->setListIndex(4);
    const auto report = form().toriho();
    click(ui.btnEnd);
    ASSERT_FALSE(form().isLoaded());
    ASSERT_NE(saved(), nullptr);
    EXPECT_EQ(saved()->Contract(), QStringLiteral("60"));
    EXPECT_EQ(saved()->substituteselect(), 1);
    EXPECT_EQ(saved()->substitutename(), QStringLiteral("山田 一郎"));
    EXPECT_EQ(saved()->contract02age(), QStringLiteral("65"));
    EXPECT_EQ(saved()->contract06returnchk(), 1);
    EXPECT_EQ(saved()->cMkh().kskokutichk(), 4);
    EXPECT_EQ(saved()->cTor(), report);

    auto thirty = design(QStringLiteral("配偶者"));
    thirty->setHokenType(0, QStringLiteral("30日型"));
    hosyouGlobals().g_HosyouInfo = std::move(thirty);
    open();
    // ui and w were taken before the form closed and are read again here, so the form has to keep
    // the same control objects when it reopens.
    EXPECT_EQ(ui.txtYubin1->text(), QStringLiteral("100"));
    EXPECT_EQ(w.chkHukasuru->value(), 1);
    EXPECT_TRUE(box(u"txtSubstituteName")->isEnabled());
    EXPECT_EQ(box(u"txtBeneficiaryName")->text(), QStringLiteral("山田次郎"));
    EXPECT_EQ(ui.cbSelectType->listIndex(), 4);
    EXPECT_EQ(form().toriho(), report);
    ASSERT_TRUE(form().SaveAll());
    EXPECT_EQ(saved()->Contract(), QStringLiteral("30"));

    // An edit on the coverage screen fills the pages anew.
    hosyouGlobals().markDesignChanged();
    click(ui.btnEnd);
    hosyouGlobals().g_HosyouInfo = design(QStringLiteral("配偶者"));
    hosyouGlobals().markDesignChanged();
    open();
    EXPECT_EQ(ui.txtYubin1->text(), QString());
    EXPECT_EQ(w.chkHukasuru->value(), 0);
}

TEST_F(WLM12Form, aCorporateDesignFixesTheProxyPairAndPageTwoStartsAtTheContractDate)
{
    hosyouGlobals().g_HosyouInfo = design(QStringLiteral("法人"));
    open();
    const auto &w = form().productControls();
    EXPECT_EQ(w.chkHukasinai->value(), 1);
    EXPECT_FALSE(w.chkHukasuru->isEnabled());
    click(form().controls().btnNext);
    // chkHukasuru is disabled, so the focus cannot start there as it does for a person and goes to
    // the contract date.
    EXPECT_EQ(QApplication::focusWidget(), w.chkContractDateYes);
    EXPECT_TRUE(saveScreenshot(&form(), plenora::testing::docsScreenshot(QStringLiteral("application-wlm12.png"))));
}

// From "申込書印刷" through the print control to the saved copy.
class WLM12Output : public WLM12Form
{
protected:
    void SetUp() override
    {
        WLM12Form::SetUp();
        hosyouGlobals().g_HosyouInfo = design(QStringLiteral("法人"));
    }
    void throughPrintControl(std::function<void(frmMousikomi_PrintCtrl &)> act)
    {
        // Queued before the click, because the click does not return until the print control has
        // closed. The timer fires while the control is up, runs act and unloads it, which lets the
        // click return, so callers can check the results straight afterwards. Without the unload
        // the test would hang.
        QTimer::singleShot(0, [act] {
            auto &control = Forms::instance<frmMousikomi_PrintCtrl>();
            act(control);
            control.unload();
        });
        click(form().controls().chkOutput);
    }
    // Starts with no answers, so a test that saves must add one before printing. Declared ahead of
    // its seam, the dialog outlives it, since members are destroyed in reverse order.
    platform::ui::doubles::ScriptedSaveFileDialog saveDialog{{}};
    ScopedSeam<SaveFileDialog> saveSeam{saveDialog};
};

using WLM12RealClient = WLM12Output;

// The alias keeps the fixture of WLM12Output but gives this test a suite name of its own, by which
// it can be filtered.
TEST_F(WLM12RealClient, corporateApplicationWithBothConfirmationsIsReadByTheRealClients)
{
    open();
    const auto &ui = form().controls();
    ui.txtYubin1->setText(QStringLiteral("530"));
    ui.txtYubin2->setText(QStringLiteral("0001"));
    ui.txtJuusyo1->setText(QStringLiteral("大阪府大阪市北区梅田一丁目"));
    ui.txtName->setText(QStringLiteral("代表 一郎"));
    const QString target = dir.filePath(QStringLiteral("WLM12.xlsx"));
    saveDialog.addAnswer(target);
    throughPrintControl([](frmMousikomi_PrintCtrl &control) {
        const auto &c = control.controls();
        // Chosen before the print key is sent, as the choices decide which confirmation sheets
        // join the workbook.
        c.chkIkou->setValue(1);
        c.optKeiyaku70Up->setChecked(true);
        c.chkZeimu->setValue(1);
        // Ctrl+E on the button saves a file through the dialog, while a plain click, as in the
        // printing test, sends a print job.
        QTest::keyClick(c.cmdPrint, Qt::Key_E, Qt::ControlModifier);
    });
    ASSERT_TRUE(QFileInfo::exists(target));
    EXPECT_EQ(saveDialog.requests().back().fileName, QStringLiteral("20260615_WLM12_申込書.xlsx"));

    const QString out =
        readWorkbookByRealClients(target, platform::settings::workbookPassword(), dir.filePath(QStringLiteral("pdf")));
    EXPECT_TRUE(out.contains(QStringLiteral("WRONG-PASSWORD-REFUSED")));
    // Checks the order as well as the names. The list begins with the main sheet, without the
    // Sheet1 that precedes it in the writer's tests, and has 被保険控 because the contractor is a
    // corporation.
    EXPECT_TRUE(out.contains(QStringLiteral("SHEETS=申込書_終身医療保険（12),保険契約者控,被保険控,"
                                            "意向確認書_保険社用,意向確認書_契約者控,保険商品ご説明_保険社用,"
                                            "保険商品ご説明_契約者控,税務確認書_法人,税務確認書_法人2")))
        << out.left(300).toStdString();
    EXPECT_TRUE(out.contains(QStringLiteral("大阪府大阪市北区梅田一丁目")));
    EXPECT_TRUE(out.contains(QStringLiteral("ゾヴ商事株式会社")));
    EXPECT_TRUE(out.contains(QStringLiteral("●")));
    // The postal and premium digits, one a box.
    EXPECT_TRUE(out.contains(QRegularExpression(QStringLiteral("5\\s+3\\s+0"))));
    // The pattern allows any run of white space between two boxes; the premium 6,789 is found as
    // 6, 7, 8 and 9.
    EXPECT_TRUE(out.contains(QRegularExpression(QStringLiteral("6\\s+7\\s+8\\s+9"))));
}

TEST_F(WLM12Output, printingSendsOneJob)
{
    // The sink and the fake renderer must be in place before the form prints. The sink is declared
    // ahead of its guard so that it is still there when the guard ends.
    platform::print::doubles::RecordingPrintSink sink;
    platform::print::ScopedPrintSink sinkGuard{sink};
    platform::excel::testing::ScopedFakeRenderer renderer;
    open();
    // Queued in advance, since the message box asks for its answer while the click is still
    // running.
    messages.addAnswer(MsgAnswer::OK);
    throughPrintControl([](frmMousikomi_PrintCtrl &control) { control.controls().cmdPrint->click(); });
    // The corporate workbook has several sheets, yet they must go out as a single job.
    ASSERT_EQ(sink.jobs().size(), 1u);
    EXPECT_EQ(messages.shown().back().text, QStringLiteral("帳票を出力しました。"));
}

} // namespace
