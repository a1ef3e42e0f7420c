// Mouse clicks reach the window first, as the operator's do, so that a box's check runs.
#include "platform/print/OutputFailure.h"
#include "platform/excel/testing/FakeRenderer.h"
#include "applications/09a/frmMousikomi_IRyouA1.h"

#include "tests/support/ApplicationFormFixture.h"

#include "applications/09a/CLS_MOUSIKOMIIRYOUA1.h"
#include "applications/09a/CLS_MOUSIKOMIIRYOUA1HENSYU.h"
#include "applications/common/HensyuSlots.h"
#include "applications/frame/Page2Blocks.h"
#include "applications/printctrl/MousikomiWorkbook.h"
#include "applications/printctrl/frmMousikomi_PrintCtrl.h"
#include "applications/toriho/TorihoHandBack.h"

#include "plan/design/CLS_HOSYOU_INFO.h"
#include "plan/screen/HosyouGlobals.h"
#include "plan/testing/FakeHosyouScreen.h"
#include "shell/Session.h"
#include "tests/shell/TestInstallation.h"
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
#include "platform/ui/Forms.h"
#include "platform/ui/Screenshot.h"
#include "platform/ui/Seams.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/testing/FixedClock.h"
#include "platform/ui/testing/ScriptedMessageBox.h"
#include "tests/support/DocsScreenshot.h"
#include "shell/ProductCatalogue.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <ostream>

using namespace platform::ui;
using namespace plenora;
using platform::ui::doubles::ScriptedMessageBox;

namespace {

// A priced design of the product without cash value as the coverage screen
// leaves it in g_HosyouInfo: an employer as contractor of a woman paid to 60
// with 5,000 a day, with a rider on every row of the paper form.
std::unique_ptr<CLS_HOSYOU_INFO> design(const QString &relationship,
                                        const QString &product = QString::fromUtf16(IRyouA2ProductName))
{
    auto info = std::make_unique<CLS_HOSYOU_INFO>();
    info->setZokugara(relationship);
    // Only the corporation gets a company name; any other relationship is given the shop's name as
    // contractor.
    info->setKeiyakushaName(relationship == u"法人" ? QStringLiteral("ゾヴ商事株式会社") : QStringLiteral("山田商店"));
    info->setKeiyakushaNameKana(QStringLiteral("ﾔﾏﾀﾞｼｮｳﾃﾝ"));
    info->setHihokenshaName(QStringLiteral("山田花子"));
    info->setHihokenshaNameKana(QStringLiteral("ﾔﾏﾀﾞﾊﾅｺ"));
    info->setSex(2);
    info->setBirthday(QStringLiteral("1980/02/29"));
    // Agrees with the two dates around it: from 1980/02/29 to 2026/07/01 is 46 completed years.
    // Change one of the three and the others have to follow.
    info->setYearsOld(46);
    info->setCalDate(QStringLiteral("2026/07/01"));
    // Row 0 holds the main product; the riders follow from row 1.
    info->setHokenKind(0, product);
    info->setHokenType(0, QStringLiteral("60日型"));
    info->setHokenTerm(0, QStringLiteral("終身"));
    info->setHaraiTerm(0, QStringLiteral("60歳"));
    info->setHokenSum(0, QStringLiteral("5,000"));
    // Columns are rider name, amount, insured period and payment period, as the coverage screen
    // words them. The amounts differ in notation on purpose of the checks: plain yen with a comma,
    // 万, or a bare number, which the form has to bring into the unit of each row.
    const struct
    {
        const char16_t *kind, *sum, *term, *payment;
    } riders[] = {
        {u"生活習慣病入院給付特約（09）", u"5,000", u"終身", u"60歳"},
        {u"女性疾病入院・手術給付特約(Ⅰ型)", u"10,000", u"終身", u"60歳"},
        {u"3大疾病診断給付特約(03)", u"300万", u"終身", u"60歳"},
        {u"介護終身保険特約（CVなし）", u"500万", u"終身", u"終身"},
        {u"介護終身給付特約", u"200万", u"終身", u"5年"},
        {u"非更新型家族収入特約Ⅰ型A＜５年保証定額型＞", u"12", u"5年", u"5年"},
        {u"生活障害保障型逓減定期保険特約", u"1,000", u"65歳", u"65歳"},
        {u"退院後療養給付特約", u"5,000", u"終身", u"60歳"},
        {u"先進医療給付特約(12)", u"10,000", u"10年", u"10年"},
    };
    // Nine riders fill rows 1 to 9. Their order here is not what places them on the form, where a
    // rider's name leads to its row.
    int row = 1;
    for (const auto &r : riders) {
        info->setHokenKind(row, QString::fromUtf16(r.kind));
        info->setHokenSum(row, QString::fromUtf16(r.sum));
        info->setHokenTerm(row, QString::fromUtf16(r.term));
        info->setHaraiTerm(row, QString::fromUtf16(r.payment));
        ++row;
    }
    // One text that the form splits in two: 半年払 becomes the payment term and the group handling in
    // parentheses becomes the payment type 団体・集団.
    info->setHaraikomihouhou(QStringLiteral("半年払（団体Ｂ扱）"));
    info->setBeforeCnt(QStringLiteral("0"));
    info->setSyokaiSum(QStringLiteral("34,567"));
    info->setHokenTot(QStringLiteral("34,567"));
    info->setMaeSum(QStringLiteral("0"));
    return info;
}

// Supplies the base fixture with the registration of this form and the design it starts from, the
// product without cash value with an employer as contractor.
class IRyouA1Form : public ApplicationFormFixture<frmMousikomi_IRyouA1>
{
protected:
    void registerProduct() override { registerIRyouA1(); }
    std::unique_ptr<CLS_HOSYOU_INFO> initialDesign() override { return design(QStringLiteral("雇用主（個人事業主）")); }
    static std::shared_ptr<CLS_MOUSIKOMIIRYOUA1HENSYU> saved(const std::shared_ptr<ApplicationBag> &slot)
    {
        return savedBag<CLS_MOUSIKOMIIRYOUA1HENSYU>(slot);
    }
};

TEST_F(IRyouA1Form, opensWithTheDesignsPlanOnTheRowsOfThePaperForm)
{
    open();
    const auto &ui = form().controls();
    const auto &a = form().productControls();
    EXPECT_EQ(form().objectName(), QStringLiteral("frmMousikomi_IRyouA1"));
    EXPECT_EQ(form().windowTitle(), QStringLiteral("申込書_終身医療"));
    EXPECT_EQ(ui.lbTitle->text(), QString::fromUtf16(IRyouA2ProductName));
    EXPECT_EQ(ui.lbTitle->geometry(), QRect(268, 30, 378, 19));
    EXPECT_EQ(ui.Frame1[1]->height(), 462);
    EXPECT_EQ(a.cbInsuranceSelect->listIndex(), 2);
    EXPECT_TRUE(a.cbBeneficiaryType->isEnabled());
    EXPECT_EQ(a.cbPaymentTerm->text(), QStringLiteral("半年払"));
    EXPECT_EQ(a.cbPaymentType->text(), QStringLiteral("団体・集団"));
    // Row 01: 5,000 a day in hundreds of yen, paid to 60.
    EXPECT_EQ(a.chkContract01TypeChk->value(), 0);
    EXPECT_EQ(a.txtContract01age->text(), QStringLiteral("60"));
    EXPECT_EQ(a.txtContract01payMon->text(), QStringLiteral("50"));
    // The rider of row 02 is written with full-width parentheses in the design.
    EXPECT_EQ(a.txtContract02payMon->text(), QStringLiteral("50"));
    // 10,000 a day in hundreds of yen is 100. The next row counts in tens of 万, so 300万 becomes
    // 30.
    EXPECT_EQ(a.txtContract03payMon->text(), QStringLiteral("100"));
    EXPECT_EQ(a.txtContract04payMon->text(), QStringLiteral("30"));
    // The rider's name carries CVなし, which ticks the first box. It is paid for life, so the second
    // is ticked and the age box stays empty; 500万 gives 50.
    EXPECT_EQ(a.chkContract05returnMonChk->value(), 1);
    EXPECT_EQ(a.chkContract05payMonChk->value(), 1);
    EXPECT_EQ(a.txtContract05age->text(), QString());
    EXPECT_EQ(a.txtContract05payMon->text(), QStringLiteral("50"));
    // A period in years goes into the two age boxes as a number.
    EXPECT_EQ(a.chkContract06payMonChk->value(), 0);
    // 5年 is padded to two digits, one for each box. The 200万 beside it gives 20.
    EXPECT_EQ(a.txtContract06age->text(), QStringLiteral("05"));
    EXPECT_EQ(a.txtContract06payMon->text(), QStringLiteral("20"));
    // Rows 07 and 08 show the insured period, not the payment period: 5年 gives 05 and 65歳 gives
    // 65. Their amounts keep their own unit, and 1,000 only loses its comma.
    EXPECT_EQ(a.txtContract07periodAge->text(), QStringLiteral("05"));
    EXPECT_EQ(a.txtContract07payMon->text(), QStringLiteral("12"));
    EXPECT_EQ(a.txtContract08periodAge->text(), QStringLiteral("65"));
    EXPECT_EQ(a.txtContract08payMon->text(), QStringLiteral("1000"));
    // The riders 退院後療養給付特約 and 先進医療給付特約(12) have no row of their own; they tick special provisions
    // 1 and 2. Nothing in the design asks for the third.
    EXPECT_EQ(a.chkSpecialProvideChk1->value(), 1);
    EXPECT_EQ(a.chkSpecialProvideChk2->value(), 1);
    EXPECT_EQ(a.chkSpecialProvideChk3->value(), 0);
    EXPECT_EQ(a.txtGoukeihoukenryou->text(), QStringLiteral("34567"));
    EXPECT_EQ(a.txtMaegarahoukenkai->text(), QStringLiteral("0"));
    EXPECT_EQ(ui.cbSelectType->listCount(), 5);
    EXPECT_EQ(ui.cbKshoukenryokubunchk->text(), QStringLiteral("S建"));
    // Takes a picture of each page before moving on. Next is clicked twice only, since page 3 is
    // the last.
    for (int page = 1; page <= 3; ++page) {
        EXPECT_TRUE(saveScreenshot(
            &form(), plenora::testing::docsScreenshot(QStringLiteral("medical-a1-application-page%1.png").arg(page))));
        if (page < 3)
            click(ui.btnNext);
        // By now the click has moved on to page 2, so this is the focus on arriving there: the
        // beneficiary type, which is open for this product.
        if (page == 1) {
            EXPECT_EQ(QApplication::focusWidget(), a.cbBeneficiaryType);
        }
    }
}

// The product with cash value names no death beneficiary: locked from the
// design, and restored empty and locked whatever its entries hold.
TEST_F(IRyouA1Form, theProductWithCashValueLocksTheBeneficiaryAndKeepsItsOwnEntries)
{
    open();
    const auto &ui = form().controls();
    // Both references are taken once and used again after the form has been closed and reopened,
    // so the control structures must outlive a visit.
    const auto &a = form().productControls();
    a.cbBeneficiaryType->setListIndex(2);
    setText(u"txtBeneficiaryName", QStringLiteral("山田次郎"));
    ui.txtYubin1->setText(QStringLiteral("530"));
    // Closing with this button is what saves the entries into the product's slot.
    click(ui.btnEnd);
    const auto withoutCashValue = saved(*hensyuSlots().of(plenora::catalogue::MedicalWholeLife09NoCv));
    ASSERT_NE(withoutCashValue, nullptr);
    EXPECT_EQ(withoutCashValue->beneficiaryname(), QStringLiteral("山田次郎"));

    // The design alone decides the product. Swapping it before open() makes the same form work
    // with the other slot.
    hosyouGlobals().g_HosyouInfo =
        design(QStringLiteral("雇用主（個人事業主）"), QString::fromUtf16(IRyouA1ProductName));
    open();
    EXPECT_EQ(a.cbInsuranceSelect->listIndex(), 1);
    EXPECT_FALSE(a.cbBeneficiaryType->isEnabled());
    EXPECT_EQ(ui.txtYubin1->text(), QString()) << "each product keeps its own entries";
    click(ui.btnNext);
    // With the beneficiary type locked, the focus goes to the next open control of page 2.
    EXPECT_EQ(QApplication::focusWidget(), a.chkHukasuru);
    click(ui.btnEnd);
    ASSERT_NE(saved(*hensyuSlots().of(plenora::catalogue::MedicalWholeLife09Cv)), nullptr);
    // Compares pointers: the first product's slot still holds the very bag saved before, not a
    // rewritten one.
    EXPECT_EQ(saved(*hensyuSlots().of(plenora::catalogue::MedicalWholeLife09NoCv)), withoutCashValue);

    // Entries that hold a beneficiary come back without it for this product.
    auto planted = std::make_shared<CLS_MOUSIKOMIIRYOUA1HENSYU>();
    // Put straight into the slot, because the locked controls would not let such entries be made
    // on the form.
    planted->setBeneficiarytype(2);
    planted->setBeneficiaryname(QStringLiteral("山田次郎"));
    planted->setInsuranceselect(1);
    *hensyuSlots().of(plenora::catalogue::MedicalWholeLife09Cv) = planted;
    // A new design object alone does not discard saved entries; without markDesignChanged() the
    // form still restores the planted bag, which is the path under test.
    hosyouGlobals().g_HosyouInfo =
        design(QStringLiteral("雇用主（個人事業主）"), QString::fromUtf16(IRyouA1ProductName));
    open();
    EXPECT_EQ(a.cbBeneficiaryType->listIndex(), 0);
    EXPECT_FALSE(a.cbBeneficiaryType->isEnabled());
    EXPECT_EQ(box(u"txtBeneficiaryName")->text(), QString());
    EXPECT_FALSE(box(u"txtBeneficiaryName")->isEnabled());
}

// A distinct value in every entry of page 2 and some of pages 1 and 3, saved
// by "戻る" and back on the next visit with the same handling report.
TEST_F(IRyouA1Form, entriesSurviveBackAndReopen_aDesignEditStartsFromTheDesign)
{
    open();
    const auto &ui = form().controls();
    const auto &a = form().productControls();
    ui.txtYubin1->setText(QStringLiteral("530"));
    ui.cbBirthNengou->setListIndex(2);
    // One digit is entered on purpose of the padding: the bag and the reopened form both hold 05.
    ui.txtBirthYear->setText(QStringLiteral("5"));
    click(ui.btnNext);
    a.cbBeneficiaryType->setListIndex(2);
    setText(u"txtBeneficiaryNameFuri", QStringLiteral("ﾔﾏﾀﾞｼﾞﾛｳ"));
    setText(u"txtBeneficiaryName", QStringLiteral("山田次郎"));
    setText(u"txtBeneficiaryPercentage", QStringLiteral("100"));
    setText(u"txtBeneficiaryRelationship", QStringLiteral("長男"));
    click(a.chkHukasuru);
    setText(u"txtSubstituteNameFuri", QStringLiteral("ﾔﾏﾀﾞｲﾁﾛｳ"));
    // The outer spaces are cut when the entry is saved, while the one between the names stays: the
    // bag holds 山田 一郎.
    setText(u"txtSubstituteName", QStringLiteral(" 山田 一郎 "));
    setText(u"txtSubstituteRelationship", QStringLiteral("夫"));
    click(a.chkContractDateYes);
    click(ui.btnNext);
    ui.cbSelectType->setListIndex(3);
    box(u"txtKskanyusyabangou")->setText(QStringLiteral("A1B2C3"));
    // Fetched before the form closes, to be compared with the report in the bag and with that of
    // the next visits.
    const auto report = form().toriho();
    click(ui.btnEnd);
    ASSERT_FALSE(form().isLoaded());
    const auto bag = saved(*hensyuSlots().of(plenora::catalogue::MedicalWholeLife09NoCv));
    ASSERT_NE(bag, nullptr);
    EXPECT_EQ(bag->cMkh().keiyasyaseinen1(), QStringLiteral("05"));
    EXPECT_EQ(bag->beneficiarytype(), 2);
    EXPECT_EQ(bag->beneficiaryrelationship(), QStringLiteral("長男"));
    EXPECT_EQ(bag->substituteselect(), 1);
    EXPECT_EQ(bag->substitutename(), QStringLiteral("山田 一郎"));
    // From here to the payment type nothing was entered by the test; the values come from the
    // design. Index 2 stands for the product without cash value, 半年払 and 団体・集団.
    EXPECT_EQ(bag->insuranceselect(), 2);
    EXPECT_EQ(bag->paymentterms(), 2);
    EXPECT_EQ(bag->paymenttype(), 2);
    EXPECT_EQ(bag->contractdateyes(), 1);
    EXPECT_EQ(bag->contract06age(), QStringLiteral("05"));
    EXPECT_EQ(bag->contract07paymon(), QStringLiteral("12"));
    EXPECT_EQ(bag->specialprovidechk2(), 1);
    // The third choice of cbSelectType on page 3 is stored as its list index.
    EXPECT_EQ(bag->cMkh().kskokutichk(), 3);
    EXPECT_EQ(bag->cMkh().keisankijunbi1(), QStringLiteral("2026/07/01"));
    // The bag holds the report object itself, which is how the next visit can show the same one.
    EXPECT_EQ(bag->cTor(), report);

    // Equal contents in a new object and no change marked, so the visit below restores the bag.
    hosyouGlobals().g_HosyouInfo = design(QStringLiteral("雇用主（個人事業主）"));
    open();
    EXPECT_EQ(ui.txtYubin1->text(), QStringLiteral("530"));
    EXPECT_EQ(ui.txtBirthYear->text(), QStringLiteral("05"));
    EXPECT_TRUE(box(u"txtBeneficiaryName")->isEnabled());
    EXPECT_EQ(box(u"txtBeneficiaryName")->text(), QStringLiteral("山田次郎"));
    EXPECT_EQ(a.chkHukasuru->value(), 1);
    EXPECT_EQ(box(u"txtSubstituteName")->text(), QStringLiteral("山田 一郎"));
    EXPECT_EQ(a.chkContractDateYes->value(), 1);
    EXPECT_EQ(a.txtContract06age->text(), QStringLiteral("05"));
    EXPECT_EQ(a.chkSpecialProvideChk1->value(), 1);
    EXPECT_EQ(ui.cbSelectType->listIndex(), 3);
    EXPECT_EQ(box(u"txtKskanyusyabangou")->text(), QStringLiteral("A1B2C3"));
    EXPECT_EQ(form().toriho(), report);

    // An edit on the coverage screen fills the pages anew, with a new report.
    click(ui.btnEnd);
    hosyouGlobals().g_HosyouInfo = design(QStringLiteral("雇用主（個人事業主）"));
    // This mark, set before open(), makes the difference from the visit above: the saved entries
    // are passed over, the postal code is empty again and a new report is made.
    hosyouGlobals().markDesignChanged();
    open();
    EXPECT_EQ(ui.txtYubin1->text(), QString());
    EXPECT_EQ(a.chkHukasuru->value(), 0);
    EXPECT_NE(form().toriho(), report);
}

// A corporate contractor of the product with cash value whose first premium
// is paid by credit card leaves none of page 2's usual first controls open:
// paging still completes, at the first control that is.
TEST_F(IRyouA1Form, pageTwoWithoutAnOpenFirstControlStillTakesTheFocus)
{
    hosyouGlobals().g_HosyouInfo = design(QStringLiteral("法人"), QString::fromUtf16(IRyouA1ProductName));
    // The credit card tick is read from the coverage screen, so it has to be set before the form
    // opens.
    screen.setValue(HosyouControl::chkCredit, 1);
    open();
    const auto &a = form().productControls();
    EXPECT_FALSE(a.cbBeneficiaryType->isEnabled());
    EXPECT_FALSE(a.chkHukasuru->isEnabled());
    EXPECT_FALSE(a.chkContractDateYes->isEnabled());
    click(form().controls().btnNext);
    // page() counts from 0, so 1 is page 2.
    EXPECT_EQ(form().page(), 1);
    // Must stop the test when no widget has the focus, as the next line goes through the pointer.
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_TRUE(QApplication::focusWidget()->isEnabled());
}

// From "申込書印刷" through the print control.
class IRyouA1Output : public IRyouA1Form
{
protected:
    void SetUp() override
    {
        IRyouA1Form::SetUp();
        // Set again after the base class has finished, so each print test starts from this design
        // whatever the setup left behind.
        hosyouGlobals().g_HosyouInfo = design(QStringLiteral("雇用主（個人事業主）"));
    }
    void printThroughPrintControl()
    {
        // Queued before the click, since a zero timer fires only when an event loop runs. By then
        // the click has brought up the print control; the lambda ticks its box, prints and unloads
        // it so that the click can return.
        QTimer::singleShot(0, [] {
            auto &control = Forms::instance<frmMousikomi_PrintCtrl>();
            control.controls().chkIkou->setValue(1);
            control.controls().cmdPrint->click();
            control.unload();
        });
        click(form().controls().chkOutput);
    }
    static QByteArray workFile()
    {
        QFile file(mousikomiWorkFile());
        // A file that cannot be opened reads as empty bytes, so callers have to rule out an empty
        // result before comparing two reads.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    void fillEntries()
    {
        const auto &ui = form().controls();
        ui.txtYubin1->setText(QStringLiteral("530"));
        ui.txtYubin2->setText(QStringLiteral("0001"));
        ui.txtJuusyo1->setText(QStringLiteral("大阪府大阪市北区梅田一丁目"));
        form().productControls().chkHukasuru->setValue(1);
        setText(u"txtSubstituteName", QStringLiteral("山田一郎"));
    }
    platform::print::doubles::RecordingPrintSink sink;
    // Declared after the sink it refers to: members are destroyed in reverse order, so the guard
    // goes first and the sink outlives its use.
    platform::print::ScopedPrintSink sinkGuard{sink};
};

TEST_F(IRyouA1Output, aWriterFailureLeavesThePreviousWorkFileAsItWas)
{
    // Takes the place of LibreOffice's rendering; this test is about the work file and the jobs,
    // not about what the pages look like.
    platform::excel::testing::ScopedFakeRenderer renderer;
    open();
    // Answers are queued before the step that shows the message, because the scripted box takes
    // them while printing runs. The second print below needs one of its own.
    messages.addAnswer(MsgAnswer::OK);
    printThroughPrintControl();
    ASSERT_EQ(sink.jobs().size(), 1u);
    // The good file of the first print is the yardstick. Were it empty, the comparison at the end
    // would also hold with no file at all.
    const QByteArray before = workFile();
    ASSERT_FALSE(before.isEmpty());

    // The template loses a shape the writer fills.
    installTemplateWithout(install, dir.filePath(QStringLiteral("broken")),
                           QStringLiteral("申込書_終身医療保険（09）.xlsx"), 1, QStringLiteral("txtPremiumTotal1"));
    messages.addAnswer(MsgAnswer::OK);
    printThroughPrintControl();
    // Still the one job of the first print: a workbook that could not be built sends nothing to
    // the printer.
    EXPECT_EQ(sink.jobs().size(), 1u);
    EXPECT_EQ(messages.shown().back().text,
              QStringLiteral("帳票の出力に失敗しました。\n")
                  + platform::print::describe(platform::print::OutputFailure::BuildFailed));
    // Compared byte for byte, so even a file saved anew with the same contents would be noticed.
    EXPECT_EQ(workFile(), before);
}

using IRyouA1RealClient = IRyouA1Output;

// The print path with LibreOffice's own rendering: the one job's PDF, and the
// work file opened by the password tool.
TEST_F(IRyouA1RealClient, thePrintedApplicationShowsTheEntriesAndTheWorkFileNeedsThePassword)
{
    open();
    fillEntries();
    messages.addAnswer(MsgAnswer::OK);
    printThroughPrintControl();
    ASSERT_EQ(sink.jobs().size(), 1u) << (messages.shown().empty() ? "" : messages.shown().back().text.toStdString());
    // Reads the text out of the job's PDF, so the checks below see what would reach the paper and
    // not the values in the bag.
    const QString printed = pdfText(sink.jobs().front().pdf, dir.filePath(QStringLiteral("printed.pdf")));
    EXPECT_TRUE(printed.contains(QStringLiteral("大阪府大阪市北区梅田一丁目")));
    EXPECT_TRUE(printed.contains(QStringLiteral("山田一郎")));
    EXPECT_TRUE(printed.contains(QStringLiteral("●")));
    // The total premium 34,567 stands one digit to a box. The pattern allows spaces or line breaks
    // between the digits, as text extraction may give either.
    EXPECT_TRUE(printed.contains(QRegularExpression(QStringLiteral("3\\s+4\\s+5\\s+6\\s+7"))));

    const QString out = readWorkbookByRealClients(mousikomiWorkFile(), platform::settings::workbookPassword(),
                                                  dir.filePath(QStringLiteral("pdf")));
    EXPECT_TRUE(out.contains(QStringLiteral("WRONG-PASSWORD-REFUSED")));
    // The list begins with the main form, so the blank sheets of a new workbook are not at the
    // front of the work file. The employer as contractor accounts for the insured's copy, and the
    // two intention sheets come last.
    EXPECT_TRUE(out.contains(QStringLiteral("SHEETS=申込書_終身医療保険（09),保険契約者控,被保険者控,"
                                            "意向確認書_保険社用,意向確認書_契約者控")))
        << out.left(300).toStdString();
}

} // namespace
