// Mouse clicks reach the window first, as the operator's do, so that a box's check runs.
#include "platform/print/OutputFailure.h"
#include "platform/excel/testing/FakeRenderer.h"
#include "tests/support/WindowMouse.h"
#include "applications/0cv/frmMousikomi_0CV.h"

#include "applications/0cv/CLS_MOUSIKOMI0CV.h"
#include "applications/0cv/CLS_MOUSIKOMI0CVHENSYU.h"
#include "applications/common/HensyuSlots.h"
#include "applications/printctrl/MousikomiWorkbook.h"
#include "applications/printctrl/frmMousikomi_PrintCtrl.h"

#include "plan/design/CLS_HOSYOU_INFO.h"
#include "plan/screen/HosyouGlobals.h"
#include "tests/support/ApplicationFormFixture.h"
#include "tests/support/WriterFixture.h"

#include "platform/excel/Application.h"
#include "platform/excel/Shape.h"
#include "platform/excel/Workbook.h"
#include "platform/excel/Workbooks.h"
#include "platform/excel/Worksheet.h"
#include "platform/print/PrintSession.h"
#include "platform/print/testing/RecordingPrintSink.h"
#include "platform/settings/Settings.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/FieldColors.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Screenshot.h"
#include "platform/ui/Seams.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/testing/ScriptedMessageBox.h"
#include "platform/ui/testing/ScriptedSaveFileDialog.h"
#include "tests/support/DocsScreenshot.h"
#include "shell/ProductCatalogue.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <ostream>

using namespace platform::ui;
using namespace plenora;
using platform::ui::doubles::ScriptedMessageBox;

namespace {

// A priced TF1 design as the coverage screen leaves it in g_HosyouInfo: the
// insured's spouse as contractor, a 10-year term of 2,000万 with the annuity
// paid over 5 years certain, monthly by account transfer, and the rider DR2.
std::unique_ptr<CLS_HOSYOU_INFO> design(const QString &relationship = QStringLiteral("配偶者"))
{
    auto info = std::make_unique<CLS_HOSYOU_INFO>();
    info->setZokugara(relationship);
    // A corporation is named as a company, other relationships as a person.
    info->setKeiyakushaName(relationship == u"法人" ? QStringLiteral("ゾヴ商事株式会社") : QStringLiteral("山田太郎"));
    info->setKeiyakushaNameKana(QStringLiteral("ﾔﾏﾀﾞﾀﾛｳ"));
    info->setHihokenshaName(QStringLiteral("山田花子"));
    info->setHihokenshaNameKana(QStringLiteral("ﾔﾏﾀﾞﾊﾅｺ"));
    info->setSex(2);
    info->setBirthday(QStringLiteral("1980/05/03"));
    info->setYearsOld(46);
    info->setCalDate(QStringLiteral("2026/07/01"));
    // Index 0 is the main contract and index 1 the rider; the form shows them on its first and
    // second contract lines.
    info->setHokenKind(0, QString::fromUtf16(ZeroCvProductName));
    info->setHokenType(0, QStringLiteral("基本型"));
    info->setHokenTerm(0, QStringLiteral("10年"));
    info->setHaraiTerm(0, QStringLiteral("10年"));
    // Sums are texts with thousands separators in units of 万, while the form counts in 十万円:
    // "2,000" appears as 200 and the rider's "500" as 50.
    info->setHokenSum(0, QStringLiteral("2,000"));
    info->setHokenKind(1, QStringLiteral("生活障害保障型逓減定期保険特約"));
    info->setHokenTerm(1, QStringLiteral("60歳"));
    info->setHokenSum(1, QStringLiteral("500"));
    info->setYearkinBarai(QStringLiteral("5年確定型"));
    // One label carries two choices, the payment term before the brackets and the route inside
    // them. The form splits it into 月払 and 口座振替.
    info->setHaraikomihouhou(QStringLiteral("月払（口座振替）"));
    info->setSyokaiSum(QStringLiteral("12,345"));
    info->setHokenTot(QStringLiteral("12,345"));
    info->setMaeSum(QStringLiteral("0"));
    return info;
}

class ZeroCvForm : public ApplicationFormFixture<frmMousikomi_0CV>
{
protected:
    void registerProduct() override { register0CV(); }
    std::unique_ptr<CLS_HOSYOU_INFO> initialDesign() override { return design(); }
    std::shared_ptr<CLS_MOUSIKOMI0CVHENSYU> saved()
    {
        // Reads the slot kept for this product. It gives null while nothing has been saved, which
        // the failed opening relies on.
        return savedBag<CLS_MOUSIKOMI0CVHENSYU>(*hensyuSlots().of(plenora::catalogue::NoSurrenderTerm));
    }
    // Compares the widget's base colour with the colour for open fields, so it tells how a box
    // looks and not whether it is enabled.
    static bool yellow(QWidget *w) { return w->palette().color(QPalette::Base) == colours::openField.resolve(); }
};

TEST_F(ZeroCvForm, opensWithTheAnnuityRiderTheContractLinesAndTheContractorAsLockedBeneficiary)
{
    open();
    const auto &ui = form().controls();
    const auto &w = form().productControls();
    EXPECT_EQ(form().windowTitle(), QStringLiteral("申込書_無解約払いもどし金型定期保険"));
    EXPECT_EQ(form().size(), QSize(914, 627));
    EXPECT_EQ(ui.lbTitle->text(), QString::fromUtf16(ZeroCvProductName));
    EXPECT_EQ(ui.lbTitle->width(), 300);
    EXPECT_EQ(ui.Frame1[1]->height(), 458);
    EXPECT_EQ(ui.btnAddressCopy->text(), QStringLiteral("契約者コピー"));
    EXPECT_FALSE(ui.btnReadClipboard->isVisible());
    EXPECT_EQ(w.chkNenkinTokuyauHuka->value(), 1);
    // The rider's tick comes from the design's annuity and cannot be changed on the form.
    EXPECT_FALSE(w.chkNenkinTokuyauHuka->isEnabled());
    EXPECT_EQ(w.txtNenkinKikan->text(), QStringLiteral("5年"));
    EXPECT_EQ(w.cbBeneficiaryType->text(), QStringLiteral("保険契約者様"));
    EXPECT_FALSE(w.cbBeneficiaryType->isEnabled());
    // The locked list still wears the colour of an open field, so the colour cannot be used to
    // tell whether it is enabled.
    EXPECT_TRUE(yellow(w.cbBeneficiaryType));
    EXPECT_FALSE(box(u"txtBeneficiaryName")->isEnabled());
    EXPECT_EQ(w.cbPaymentTerm->text(), QStringLiteral("月払"));
    EXPECT_EQ(w.cbPaymentType->text(), QStringLiteral("口座振替"));
    EXPECT_EQ(w.txtContract01Term->text(), QStringLiteral("10"));
    EXPECT_EQ(w.txtContract01payMon->text(), QStringLiteral("200"));
    EXPECT_EQ(w.txtContract02Term->text(), QStringLiteral("60"));
    EXPECT_EQ(w.txtContract02payMon->text(), QStringLiteral("50"));
    // The separator is dropped from the design's "12,345".
    EXPECT_EQ(w.txtGoukeihoukenryou->text(), QStringLiteral("12345"));
    // The design has no advance count and an advance sum of "0", so both advance boxes stay empty
    // instead of showing a zero.
    EXPECT_EQ(w.txtMaegarahoukenkai->text(), QString());
    EXPECT_EQ(w.txtMaegarahoukenryou->text(), QString());
    EXPECT_FALSE(w.chkNenkinHukaWithToku->isEnabled());
    EXPECT_EQ(ui.cbSelectType->listCount(), 5);
    // The locked beneficiary takes no focus: page 2 leaves it where it was.
    click(ui.btnNext);
    EXPECT_NE(QApplication::focusWidget(), w.cbBeneficiaryType);
    // The handling report already holds the contractor from the design, although nothing was
    // typed.
    EXPECT_EQ(form().toriho()->txtContractor(), QStringLiteral("山田太郎"));
}

// One design and what the form makes of it. The payment numbers are list positions, and
// beneficiaryOpen stands for a design without an annuity.
struct PlanCase
{
    const char *name;
    const char16_t *payment;
    const char16_t *annuity;
    const char16_t *term;
    const char16_t *rider;
    const char16_t *beforeCnt;
    int paymentTerm;
    int paymentType;
    const char16_t *term01;
    // The term as saved, padded to two digits: a shown "5" is stored as "05", while "10" is stored
    // unchanged.
    const char16_t *saved01;
    const char16_t *term02;
    const char16_t *advanceCount;
    const char16_t *advance;
    bool beneficiaryOpen;
};
void PrintTo(const PlanCase &c, std::ostream *os) { *os << c.name; }

class ZeroCvPlan : public ZeroCvForm, public ::testing::WithParamInterface<PlanCase>
{
};

TEST_P(ZeroCvPlan, takesPaymentTermsRiderAndPremiumsFromTheDesign)
{
    const PlanCase &c = GetParam();
    auto info = design();
    info->setHaraikomihouhou(QString::fromUtf16(c.payment));
    info->setYearkinBarai(QString::fromUtf16(c.annuity));
    info->setHokenTerm(0, QString::fromUtf16(c.term));
    info->setHokenKind(1, QString::fromUtf16(c.rider));
    info->setBeforeCnt(QString::fromUtf16(c.beforeCnt));
    // The first premium, the total and the advance sum all differ, so the advance box shows which
    // one it takes: the prepaid case expects 12000, the total.
    info->setSyokaiSum(QStringLiteral("150,000"));
    info->setHokenTot(QStringLiteral("12,000"));
    info->setMaeSum(QStringLiteral("1,000"));
    // The form reads the design while opening, so the replacement has to be in place before
    // open().
    hosyouGlobals().g_HosyouInfo = std::move(info);
    open();
    const auto &w = form().productControls();
    EXPECT_EQ(w.cbPaymentTerm->listIndex(), c.paymentTerm);
    EXPECT_EQ(w.cbPaymentType->listIndex(), c.paymentType);
    EXPECT_EQ(w.txtContract01Term->text(), QString::fromUtf16(c.term01));
    EXPECT_EQ(w.txtContract02Term->text(), QString::fromUtf16(c.term02));
    EXPECT_EQ(w.txtMaegarahoukenkai->text(), QString::fromUtf16(c.advanceCount));
    EXPECT_EQ(w.txtMaegarahoukenryou->text(), QString::fromUtf16(c.advance));
    EXPECT_EQ(w.cbBeneficiaryType->isEnabled(), c.beneficiaryOpen);
    // The rider's tick and the beneficiary lock go together: an annuity gives 1 and a locked list,
    // none gives 0 and an open one.
    EXPECT_EQ(w.chkNenkinTokuyauHuka->value(), c.beneficiaryOpen ? 0 : 1);
    ASSERT_TRUE(form().SaveAll());
    // Read from the saved bag, since the box itself keeps the unpadded term.
    EXPECT_EQ(saved()->contract01term(), QString::fromUtf16(c.saved01));
    EXPECT_EQ(saved()->paymentterm(), c.paymentTerm);
}

// The first label has no brackets, so its route stays at 0. 月払 is a known term, yet with the
// unknown route その他 both lists stay at 0 rather than being half filled. Advance counts of "0" and
// a blank leave the box empty. Without a rider name the second line stays empty, although the
// design still carries the rider's term "60歳".
INSTANTIATE_TEST_SUITE_P(Cases, ZeroCvPlan,
                         ::testing::Values(PlanCase{"singlePremiumHasNoRoute", u"一時払", u"なし", u"10年", u"", u"", 4,
                                                    0, u"10", u"10", u"", u"", u"", true},
                                           PlanCase{"prepaidYearlyIsCollected", u"年払（前納）", u"10年確定型", u"20年",
                                                    u"生活障害保障型逓減定期保険特約", u"3", 1, 1, u"20", u"20", u"60",
                                                    u"3", u"12000", false},
                                           PlanCase{"aOneDigitTermIsItsNumber", u"半年払（振込）", u"", u"5年", u"",
                                                    u"0", 2, 4, u"5", u"05", u"", u"", u"", true},
                                           PlanCase{"anUnknownLabelLeavesTheLists", u"月払（その他）", u"なし", u"60歳",
                                                    u"", u" ", 0, 0, u"60", u"60", u"", u"", u"", true}),
                         [](const auto &c) { return std::string(c.param.name); });

TEST_F(ZeroCvForm, aSumThatIsNoNumberFailsTheOpeningAndNothingIsPublished)
{
    auto info = design();
    // This text cannot be turned into a number, and the sum is needed to fill the first contract
    // line.
    info->setHokenSum(0, QStringLiteral("未定"));
    hosyouGlobals().g_HosyouInfo = std::move(info);
    open();
    // The assertion guards the next line: back() on an empty list is undefined.
    ASSERT_FALSE(messages.shown().empty());
    EXPECT_EQ(messages.shown().back().text, QStringLiteral("申込書の初期化に失敗しました。"));
    // The window is still there after the failed opening, but asking for output must end in a
    // message instead of a document.
    click(form().controls().chkOutput);
    EXPECT_EQ(messages.shown().back().text, QStringLiteral("申込書の出力に失敗しました。"));
    click(form().controls().btnEnd);
    EXPECT_EQ(saved(), nullptr);
    // The design survives this closing, whereas ending a form that opened properly clears it.
    EXPECT_NE(hosyouGlobals().g_HosyouInfo, nullptr);
}

TEST_F(ZeroCvForm, theLivingNeedsRiderFixesTheProxyPairAndIsSaved)
{
    open();
    const auto &w = form().productControls();
    // The boxes below are on the second page, and a mouse click needs them on screen.
    click(form().controls().btnNext);
    click(w.chkHukasinai);
    // Without "付加する" the living-needs rider cannot be ticked.
    EXPECT_FALSE(w.chkSpecialContractYes->isEnabled());
    click(w.chkHukasuru);
    EXPECT_TRUE(w.chkSpecialContractYes->isEnabled());
    click(w.chkSpecialContractYes);
    // Ticking the rider settles the pair: chkHukasuru stays at 1, chkHukasinai at 0, and both are
    // locked so that the rider cannot lose its proxy.
    EXPECT_EQ(w.chkHukasuru->value(), 1);
    EXPECT_FALSE(w.chkHukasuru->isEnabled());
    EXPECT_EQ(w.chkHukasinai->value(), 0);
    EXPECT_FALSE(w.chkHukasinai->isEnabled());
    // The outer blanks are there to be trimmed on saving; the one between the names must stay.
    box(u"txtSubstituteName")->setText(QStringLiteral(" 山田 一郎 "));
    ASSERT_TRUE(form().SaveAll());
    EXPECT_EQ(saved()->specialcontractyes(), 1);
    EXPECT_EQ(saved()->substituteselect(), 1);
    EXPECT_EQ(saved()->substitutename(), QStringLiteral("山田 一郎"));
    // Unticking the rider unlocks the pair but leaves the choice made, so chkHukasuru is still 1
    // below.
    click(w.chkSpecialContractYes);
    EXPECT_TRUE(w.chkHukasuru->isEnabled());
    EXPECT_TRUE(w.chkHukasinai->isEnabled());
    EXPECT_EQ(w.chkHukasuru->value(), 1);
}

TEST_F(ZeroCvForm, entriesSurviveBackAndReopenWithTheAnnuityLockAndTheSameHandlingReport)
{
    open();
    const auto &ui = form().controls();
    const auto &w = form().productControls();
    ui.txtYubin1->setText(QStringLiteral("100"));
    click(ui.btnNext);
    click(w.chkHukasuru);
    // The leading blank is deliberate: this text is saved and restored untrimmed, unlike the
    // proxy's name.
    w.txtNenkinKikan->setText(QStringLiteral(" 5年"));
    click(ui.btnNext);
    ui.cbSelectType->setListIndex(3);
    ui.cbKshoukenryokubunchk->setListIndex(0);
    // Held across the closing so that the saved and the reopened report can be compared with this
    // very object, not just with its contents.
    const auto report = form().toriho();
    click(ui.btnEnd);
    ASSERT_FALSE(form().isLoaded());
    ASSERT_NE(saved(), nullptr);
    // A normal end takes the design away, which is why the test supplies a new one before it
    // reopens the form.
    EXPECT_EQ(hosyouGlobals().g_HosyouInfo, nullptr);
    // The saved number is the position in the list, where 1 is the contractor.
    EXPECT_EQ(saved()->beneficiarytype(), 1);
    // The period as shown, blanks and all.
    EXPECT_EQ(saved()->nenkinkikan(), QStringLiteral(" 5年"));
    EXPECT_EQ(saved()->contract01payMon(), QStringLiteral("200"));
    EXPECT_EQ(saved()->contract02term(), QStringLiteral("60"));
    EXPECT_EQ(saved()->cMkh().kskokutichk(), 3);
    // The second base date is not the design's calculation date of 2026/07/01; it is the day that
    // the export puts into its suggested file name.
    EXPECT_EQ(saved()->cMkh().keisankijunbi2(), QStringLiteral("2026/06/15"));
    EXPECT_EQ(saved()->cTor(), report);

    hosyouGlobals().g_HosyouInfo = design();
    open();
    EXPECT_EQ(ui.txtYubin1->text(), QStringLiteral("100"));
    EXPECT_EQ(w.chkHukasuru->value(), 1);
    EXPECT_EQ(w.txtNenkinKikan->text(), QStringLiteral(" 5年"));
    EXPECT_EQ(w.txtContract01payMon->text(), QStringLiteral("200"));
    EXPECT_EQ(ui.cbSelectType->listIndex(), 3);
    // The restored entries keep the beneficiary locked on the contractor.
    EXPECT_EQ(w.cbBeneficiaryType->listIndex(), 1);
    EXPECT_FALSE(w.cbBeneficiaryType->isEnabled());
    EXPECT_EQ(form().toriho(), report);
}

TEST_F(ZeroCvForm, theResetOpensTheBeneficiaryAtItsEmptyEntryAndKeepsPageAndReport)
{
    auto info = design();
    // Without an annuity the beneficiary list is open, which this test needs in order to choose
    // another entry.
    info->setYearkinBarai(QStringLiteral("なし"));
    hosyouGlobals().g_HosyouInfo = std::move(info);
    open();
    const auto &ui = form().controls();
    const auto &w = form().productControls();
    click(ui.btnNext);
    // Position 2 is a beneficiary other than the contractor, so the name box opens for typing.
    w.cbBeneficiaryType->setListIndex(2);
    EXPECT_TRUE(box(u"txtBeneficiaryName")->isEnabled());
    box(u"txtBeneficiaryName")->setText(QStringLiteral("山田次郎"));
    const auto report = form().toriho();
    // The answer has to be queued before the click, because the reset asks for confirmation while
    // the click is being handled.
    messages.addAnswer(MsgAnswer::OK);
    click(ui.btnClear);
    // Pages count from 0, so 1 is the second page, reached by the single step forward above.
    EXPECT_EQ(form().page(), 1);
    EXPECT_EQ(form().toriho(), report);
    EXPECT_EQ(w.cbBeneficiaryType->listIndex(), 0);
    EXPECT_TRUE(w.cbBeneficiaryType->isEnabled());
    EXPECT_EQ(box(u"txtBeneficiaryName")->text(), QString());
    EXPECT_FALSE(box(u"txtBeneficiaryName")->isEnabled());
    // A list without a selection closes the boxes too.
    w.cbBeneficiaryType->setListIndex(2);
    // -1 is the list's state without a selection. The box was opened again just before, so this
    // step has something to close.
    w.cbBeneficiaryType->setListIndex(-1);
    EXPECT_FALSE(box(u"txtBeneficiaryName")->isEnabled());
}

TEST_F(ZeroCvForm, aCorporateDesignKeepsTheCorporationsSexAndPageTwoIsPictured)
{
    hosyouGlobals().g_HosyouInfo = design(QStringLiteral("法人"));
    open();
    const auto &ui = form().controls();
    const auto &w = form().productControls();
    EXPECT_EQ(ui.cbSeibetu->text(), QStringLiteral("法人"));
    // For a corporation the pair is fixed on chkHukasinai, with both boxes locked from the start.
    EXPECT_EQ(w.chkHukasinai->value(), 1);
    EXPECT_FALSE(w.chkHukasuru->isEnabled());
    EXPECT_FALSE(w.chkHukasinai->isEnabled());
    click(ui.btnNext);
    EXPECT_TRUE(saveScreenshot(&form(), plenora::testing::docsScreenshot(QStringLiteral("application-0cv.png"))));
}

// From "申込書印刷" through the print control to the saved copy.
class ZeroCvOutput : public ZeroCvForm
{
protected:
    // Runs act on the open print control. A caller queues the dialog answers it needs beforehand,
    // since the whole exchange takes place inside this call.
    void throughPrintControl(std::function<void(frmMousikomi_PrintCtrl &)> act)
    {
        // The timer is set before the click because the click does not return until the print
        // control closes. The zero delay lets the callback run in the control's own event loop;
        // the action is captured by value so that it is still valid there.
        QTimer::singleShot(0, [act] {
            auto &control = Forms::instance<frmMousikomi_PrintCtrl>();
            act(control);
            // Closing the control ends its loop and lets the click below return; without it the
            // test would hang.
            control.unload();
        });
        click(form().controls().chkOutput);
    }
    platform::ui::doubles::ScriptedSaveFileDialog saveDialog{{}};
    // Declared after the dialog on purpose: members are destroyed in reverse order, so the seam is
    // removed while the dialog it refers to still exists.
    ScopedSeam<SaveFileDialog> saveSeam{saveDialog};
};

TEST_F(ZeroCvOutput, theExportOutlinesTheFiveYearPeriodOnly)
{
    open();
    const QString target = dir.filePath(QStringLiteral("0CV.xlsx"));
    saveDialog.addAnswer(target);
    throughPrintControl([](frmMousikomi_PrintCtrl &control) {
        // Ctrl+E on the print button exports to a file, where a plain click prints.
        QTest::keyClick(control.controls().cmdPrint, Qt::Key_E, Qt::ControlModifier);
    });
    ASSERT_TRUE(QFileInfo::exists(target));
    // The suggested name is made of the day, the product code and the document; the answer queued
    // above replaces it with the target path.
    EXPECT_EQ(saveDialog.requests().back().fileName, QStringLiteral("20260615_0CV_申込書.xlsx"));
    platform::excel::Application reader;
    // The exported copy is protected, so it is opened with the workbook password from the
    // settings.
    platform::excel::Workbook &book = reader.Workbooks().Open(target, platform::settings::workbookPassword());
    platform::excel::Worksheet &sheet = book.Sheets(QStringLiteral("申込書_0CV"));
    QStringList shown;
    // Four outlines stand for the periods. The design's "5年確定型" must leave the third visible and
    // the other three hidden.
    for (int i = 1; i <= 4; ++i)
        if (sheet.Shapes(QStringLiteral("picNenkinKikan%1").arg(i)).Line().Visible())
            shown << QString::number(i);
    EXPECT_EQ(shown, QStringList{QStringLiteral("3")});
    EXPECT_TRUE(sheet.Shapes(QStringLiteral("picNenkinTokuhuka")).Line().Visible());
    book.Close(false);
}

TEST_F(ZeroCvOutput, aTemplateMissingAShapeFailsTheExportAndLeavesTheEarlierFile)
{
    // A copy of the template whose special-contract outline is gone.
    installTemplateWithout(install, dir.filePath(QStringLiteral("TEMPLATE")),
                           QStringLiteral("申込書_無解約払いもどし金型定期保険.xlsx"), QStringLiteral("保険契約者控"),
                           QStringLiteral("picSpecialContractYes"));
    const QString target = dir.filePath(QStringLiteral("0CV.xlsx"));
    {
        // The inner block closes the file at its end, so its contents are on disk before the
        // export runs.
        QFile earlier(target);
        ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
        earlier.write("earlier output");
    }
    open();
    saveDialog.addAnswer(target);
    throughPrintControl([](frmMousikomi_PrintCtrl &control) {
        QTest::keyClick(control.controls().cmdPrint, Qt::Key_E, Qt::ControlModifier);
    });
    EXPECT_EQ(messages.shown().back().text,
              QStringLiteral("帳票の出力に失敗しました。\n")
                  + platform::print::describe(platform::print::OutputFailure::BuildFailed));
    QFile earlier(target);
    ASSERT_TRUE(earlier.open(QIODevice::ReadOnly));
    // The target must still hold the earlier bytes: a failed build may neither empty nor replace a
    // file the user already has.
    EXPECT_EQ(earlier.readAll(), QByteArray("earlier output"));
}

TEST_F(ZeroCvOutput, printingSendsOneJob)
{
    platform::print::doubles::RecordingPrintSink sink;
    // Declared after the sink so that it is destroyed first, while the sink it refers to still
    // exists.
    platform::print::ScopedPrintSink sinkGuard{sink};
    platform::excel::testing::ScopedFakeRenderer renderer;
    open();
    messages.addAnswer(MsgAnswer::OK);
    throughPrintControl([](frmMousikomi_PrintCtrl &control) { control.controls().cmdPrint->click(); });
    ASSERT_EQ(sink.jobs().size(), 1u);
    EXPECT_EQ(messages.shown().back().text, QStringLiteral("帳票を出力しました。"));
}

// A premium longer than the nine boxes of the paper is refused by name before
// anything is built, for the print and the export alike; nine digits print.
struct LongPremiumCase
{
    const char *name;
    const char16_t *payment;
    const char16_t *beforeCnt;
    const char16_t *premium; // the design's total (the advance premium when paid ahead)
    const char16_t *refusal; // empty: printed
};
void PrintTo(const LongPremiumCase &c, std::ostream *os) { *os << c.name; }

class ZeroCvLongPremium : public ZeroCvOutput, public ::testing::WithParamInterface<LongPremiumCase>
{
};

TEST_P(ZeroCvLongPremium, isRefusedNamingItInsteadOfPrintedCut)
{
    // Both outcomes share this body: an empty refusal takes the printing branch and returns early,
    // any other text goes on to check the print and then the export.
    const LongPremiumCase &c = GetParam();
    platform::print::doubles::RecordingPrintSink sink;
    platform::print::ScopedPrintSink sinkGuard{sink};
    platform::excel::testing::ScopedFakeRenderer renderer;
    auto info = design();
    info->setHaraikomihouhou(QString::fromUtf16(c.payment));
    info->setBeforeCnt(QString::fromUtf16(c.beforeCnt));
    // The first premium stays short in all cases, so a refusal can only come from the total.
    info->setSyokaiSum(QStringLiteral("150,000"));
    info->setHokenTot(QString::fromUtf16(c.premium));
    hosyouGlobals().g_HosyouInfo = std::move(info);
    open();
    const QString refusal = QString::fromUtf16(c.refusal);
    // Just the printing case gets a queued answer; a refused run shows its one message and ends.
    if (refusal.isEmpty())
        messages.addAnswer(MsgAnswer::OK);
    throughPrintControl([](frmMousikomi_PrintCtrl &control) { control.controls().cmdPrint->click(); });
    if (refusal.isEmpty()) {
        EXPECT_EQ(sink.jobs().size(), 1u);
        EXPECT_EQ(messages.shown().back().text, QStringLiteral("帳票を出力しました。"));
        return;
    }
    // Exactly one message is expected: the refusal must not be followed by a general failure or a
    // success text.
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown().back().text, refusal);
    EXPECT_EQ(messages.shown().back().title, QStringLiteral("帳票出力失敗"));
    EXPECT_TRUE(sink.jobs().empty());
    // No work file may exist, which shows that the refusal came before the workbook was built.
    EXPECT_FALSE(QFileInfo::exists(mousikomiWorkFile()));

    // The export is refused the same way, before its save dialog.
    messages.clear();
    throughPrintControl([](frmMousikomi_PrintCtrl &control) {
        QTest::keyClick(control.controls().cmdPrint, Qt::Key_E, Qt::ControlModifier);
    });
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown().back().text, refusal);
    EXPECT_TRUE(saveDialog.requests().empty());
}

// Separators do not count towards the limit: "123,456,789" has eleven characters but nine digits
// and prints, while "1,234,567,890" has ten digits and is refused. The same design field is called
// 合計保険料 for a single payment and 前納保険料 for a yearly one paid ahead, so the message has to follow
// the payment label.
INSTANTIATE_TEST_SUITE_P(
    Cases, ZeroCvLongPremium,
    ::testing::Values(
        LongPremiumCase{"nineDigitsPrint", u"月払（口座振替）", u"", u"123,456,789", u""},
        LongPremiumCase{
            "aTotalOfTenDigits", u"一時払", u"", u"1,234,567,890",
            u"合計保険料「1234567890」は申込書の9桁の欄に記入できません。\n申込書はハンド申込書を使用してください。"},
        LongPremiumCase{
            "anAdvancePremiumOfTenDigits", u"年払（前納）", u"3", u"1,234,567,890",
            u"前納保険料「1234567890」は申込書の9桁の欄に記入できません。\n申込書はハンド申込書を使用してください。"}),
    [](const auto &c) { return std::string(c.param.name); });

using ZeroCvRealClient = ZeroCvOutput;

// Runs the whole way from the design to a saved workbook, then checks it through other programs
// than the library that wrote it.
TEST_F(ZeroCvRealClient, corporateApplicationWithConfirmationsIsReadByTheRealClients)
{
    hosyouGlobals().g_HosyouInfo = design(QStringLiteral("法人"));
    open();
    const auto &ui = form().controls();
    ui.txtYubin1->setText(QStringLiteral("530"));
    ui.txtYubin2->setText(QStringLiteral("0001"));
    ui.txtJuusyo1->setText(QStringLiteral("大阪府大阪市北区梅田一丁目"));
    // The corporation's name comes from the design; this box takes the person acting for it, and
    // both must turn up in the output.
    ui.txtName->setText(QStringLiteral("代表 一郎"));
    const QString target = dir.filePath(QStringLiteral("0CV.xlsx"));
    saveDialog.addAnswer(target);
    throughPrintControl([](frmMousikomi_PrintCtrl &control) {
        const auto &c = control.controls();
        // The confirmations are ticked before the shortcut is sent, because the export starts with
        // that key press.
        c.chkIkou->setValue(1);
        c.chkZeimu->setValue(1);
        QTest::keyClick(c.cmdPrint, Qt::Key_E, Qt::ControlModifier);
    });
    ASSERT_TRUE(QFileInfo::exists(target));

    // The helper hands back what the clients report as one text, so the checks below search it for
    // fragments.
    const QString out =
        readWorkbookByRealClients(target, platform::settings::workbookPassword(), dir.filePath(QStringLiteral("pdf")));
    EXPECT_TRUE(out.contains(QStringLiteral("WRONG-PASSWORD-REFUSED")));
    // The insured's copy is listed because the contractor is a corporation. On failure the first
    // 300 characters of the report are shown, enough to see the real list without the whole dump.
    EXPECT_TRUE(out.contains(QStringLiteral("SHEETS=申込書_0CV,保険契約者控,被保険控,意向確認書_保険社用")))
        << out.left(300).toStdString();
    EXPECT_TRUE(out.contains(QStringLiteral("大阪府大阪市北区梅田一丁目")));
    EXPECT_TRUE(out.contains(QStringLiteral("ゾヴ商事株式会社")));
    EXPECT_TRUE(out.contains(QStringLiteral("代表 一郎")));
    // The postal code and the main contract's sum, one digit a box.
    EXPECT_TRUE(out.contains(QRegularExpression(QStringLiteral("5\\s+3\\s+0"))));
    // The design's 2,000万 is 200 in units of 十万円. As the digits stand in separate boxes, the
    // pattern allows blanks or line breaks between them.
    EXPECT_TRUE(out.contains(QRegularExpression(QStringLiteral("2\\s+0\\s+0\\s+十万円"))));
}

} // namespace
