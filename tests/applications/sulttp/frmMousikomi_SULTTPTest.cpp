// Mouse clicks reach the window first, as the operator's do, so that a box's check runs.
#include "platform/excel/testing/FakeRenderer.h"
#include "tests/support/WindowMouse.h"
#include "applications/sulttp/frmMousikomi_SULTTP.h"

#include "applications/common/HensyuSlots.h"
#include "applications/printctrl/MousikomiWorkbook.h"
#include "applications/printctrl/frmMousikomi_PrintCtrl.h"
#include "applications/sulttp/CLS_MOUSIKOMISULTTP.h"
#include "applications/sulttp/CLS_MOUSIKOMISULTTPHENSYU.h"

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

// A priced LU1 design as the coverage screen leaves it in g_HosyouInfo: a
// corporate contractor, the 65-year low-CV type paid to 98, 1,000万 monthly by
// account transfer.
std::unique_ptr<CLS_HOSYOU_INFO> design(const QString &relationship = QStringLiteral("法人"))
{
    auto info = std::make_unique<CLS_HOSYOU_INFO>();
    info->setZokugara(relationship);
    info->setKeiyakushaName(relationship == u"法人" ? QStringLiteral("ゾヴ商事株式会社") : QStringLiteral("山田太郎"));
    info->setKeiyakushaNameKana(QStringLiteral("ｿﾞｳﾞｼｮｳｼﾞ"));
    info->setHihokenshaName(QStringLiteral("山田花子"));
    info->setHihokenshaNameKana(QStringLiteral("ヤマダハナコ"));
    info->setSex(2);
    info->setBirthday(QStringLiteral("1970/02/11"));
    info->setYearsOld(56);
    info->setCalDate(QStringLiteral("2026/07/01"));
    // The blanks around the product name belong to the test data: the form must still recognise
    // the product and find its type.
    info->setHokenKind(0, QStringLiteral(" 限定告知型定期保険<ｸﾚｱﾄ> "));
    info->setHokenType(0, QStringLiteral("65歳低CV型"));
    // The insurance term, 90, and the payment term, 98, differ on purpose. The form's age box must
    // show 98, which proves that it reads the payment term.
    info->setHokenTerm(0, QStringLiteral("90歳"));
    info->setHaraiTerm(0, QStringLiteral("98歳"));
    info->setHokenSum(0, QStringLiteral("1,000"));
    info->setHaraikomihouhou(QStringLiteral("月払（口座振替）"));
    // No advance payments. In this case the advance box takes the sum 1,111 set below, and with a
    // count above zero it takes 8,765 instead.
    info->setBeforeCnt(QStringLiteral("0"));
    info->setSyokaiSum(QStringLiteral("8,765"));
    info->setHokenTot(QStringLiteral("8,765"));
    info->setMaeSum(QStringLiteral("1,111"));
    return info;
}

// Fixture for the form on the design above. A test that needs another design puts it into
// g_HosyouInfo before open(), because the form is filled from there as it opens.
class SulttpForm : public ApplicationFormFixture<frmMousikomi_SULTTP>
{
protected:
    void registerProduct() override { registerSULTTP(); }
    std::unique_ptr<CLS_HOSYOU_INFO> initialDesign() override { return design(); }
    // The entries as the form keeps them between two openings. Read it after SaveAll() or after
    // btnEnd, which store them.
    std::shared_ptr<CLS_MOUSIKOMISULTTPHENSYU> saved()
    {
        return savedBag<CLS_MOUSIKOMISULTTPHENSYU>(*hensyuSlots().of(plenora::catalogue::LimitedTerm));
    }
};

TEST_F(SulttpForm, opensAsAResizableWindowWithTheTypeContractLineAndPremiumsOfTheDesign)
{
    open();
    const auto &ui = form().controls();
    const auto &w = form().productControls();
    EXPECT_EQ(form().windowTitle(), QStringLiteral("申込書_限定告知型終身医療保険（低払いもどし金型）"));
    EXPECT_EQ(form().size(), QSize(912, 625));
    EXPECT_TRUE(form().windowFlags().testFlag(Qt::WindowMinMaxButtonsHint));
    // A window of fixed size would have equal minimum and maximum sizes, so the difference proves
    // that it can be resized.
    EXPECT_NE(form().maximumSize(), form().minimumSize());
    EXPECT_EQ(ui.lbTitle->width(), 430);
    EXPECT_EQ(ui.Frame1[1]->height(), 476);
    EXPECT_EQ(ui.btnAddressCopy->text(), QStringLiteral("契約者\nコピー"));
    EXPECT_EQ(w.cbSULTTPType->listCount(), 12);
    // The list entry follows from the design's kata 65歳低CV型, whose wording differs from the
    // form's. It has index 6 in the list.
    EXPECT_EQ(w.cbSULTTPType->text(), QStringLiteral("65歳低払いもどし期間型"));
    EXPECT_EQ(w.txtContract01age->text(), QStringLiteral("98"));
    // The design's 1,000 is in 万 and the box counts in 十万円: 1,000 / 10 = 100, with the thousands
    // comma removed before the division.
    EXPECT_EQ(w.txtContract01payMon->text(), QStringLiteral("100"));
    EXPECT_EQ(w.cbPaymentTerm->listCount(), 4);
    EXPECT_EQ(w.cbPaymentTerm->text(), QStringLiteral("月払"));
    // Without advance payments the count stays and the advance box shows the advance sum.
    EXPECT_EQ(w.txtGoukeihoukenryou->text(), QStringLiteral("8765"));
    EXPECT_EQ(w.txtMaegarahoukenkai->text(), QStringLiteral("0"));
    EXPECT_EQ(w.txtMaegarahoukenryou->text(), QStringLiteral("1111"));
    EXPECT_EQ(ui.cbSelectType->listCount(), 1);
    EXPECT_EQ(ui.cbSelectType->text(), QStringLiteral("告知書扱"));
    EXPECT_EQ(ui.cbKshoukenryokubunchk->text(), QStringLiteral("S建"));
    // A corporate contractor names no proxy claimant.
    EXPECT_EQ(w.chkHukasinai->value(), 1);
    // Turning the page has to put the focus on the first box to fill in there, the beneficiary
    // list.
    click(ui.btnNext);
    EXPECT_EQ(QApplication::focusWidget(), w.cbBeneficiaryType);
    // The picture also serves the documentation, so this check stays last, with the second page
    // showing.
    EXPECT_TRUE(saveScreenshot(&form(), plenora::testing::docsScreenshot(QStringLiteral("application-sulttp.png"))));
}

TEST_F(SulttpForm, theContractorsSexAndBirthDateComeBeforeTheRelationshipInTheTabOrder)
{
    // A spouse replaces the corporation here.
    hosyouGlobals().g_HosyouInfo = design(QStringLiteral("配偶者"));
    open();
    const QStringList watched = {QStringLiteral("cbSeibetu"),    QStringLiteral("cbBirthNengou"),
                                 QStringLiteral("txtBirthYear"), QStringLiteral("txtBirthMonth"),
                                 QStringLiteral("txtBirthDate"), QStringLiteral("cbKankei"),
                                 QStringLiteral("txtKankei"),    QStringLiteral("cbKoukenninKankei")};
    // The focus chain from the representative's name, disabled boxes included.
    QStringList order;
    QWidget *w = box(u"txtName");
    // The focus chain is a ring of all widgets in the window, so the loop ends once each watched
    // name has turned up. It relies on all of them being present in this form.
    while (order.size() < watched.size()) {
        w = w->nextInFocusChain();
        // Widgets outside the list are passed over, and a name already collected is not added
        // twice. What remains is the relative order of the watched boxes, whatever stands between
        // them.
        if (watched.contains(w->objectName()) && !order.contains(w->objectName()))
            order << w->objectName();
    }
    // Joined into one string, a mismatch prints both orders side by side.
    EXPECT_EQ(order.join(u','), watched.join(u','));
}

// One design line and what must come of it: `position` is the index in the type list, `age` the
// text on the form, and `savedAge` the text in the stored entries. The two texts differ for
// one-digit terms.
struct TypeCase
{
    const char *name;
    const char16_t *product;
    const char16_t *kata;
    const char16_t *haraiTerm;
    int position;
    const char16_t *age;
    const char16_t *savedAge;
};
// GoogleTest finds this by name lookup and prints the case's name instead of its raw bytes.
void PrintTo(const TypeCase &c, std::ostream *os) { *os << c.name; }

class SulttpLowCvType : public SulttpForm, public ::testing::WithParamInterface<TypeCase>
{
};

// The type needs both the right product and a known kata. If either is missing the list stays at
// index 0, while the age is still taken from the payment term.
TEST_P(SulttpLowCvType, comesFromTheKataOfTheSulttpMainContractOnly)
{
    const TypeCase &c = GetParam();
    auto info = design(QStringLiteral("配偶者"));
    info->setHokenKind(0, QString::fromUtf16(c.product));
    info->setHokenType(0, QString::fromUtf16(c.kata));
    info->setHaraiTerm(0, QString::fromUtf16(c.haraiTerm));
    hosyouGlobals().g_HosyouInfo = std::move(info);
    open();
    const auto &w = form().productControls();
    EXPECT_EQ(w.cbSULTTPType->listIndex(), c.position);
    EXPECT_EQ(w.txtContract01age->text(), QString::fromUtf16(c.age));
    // Saving must come before saved() is read, as the stored entries are written here and not
    // while the form is being filled.
    ASSERT_TRUE(form().SaveAll());
    EXPECT_EQ(saved()->SulttpType(), c.position);
    // A one-digit age is padded when stored: "5年" shows as "5" and is saved as "05". An empty age
    // stays empty and is not padded to zeros.
    EXPECT_EQ(saved()->contract01age(), QString::fromUtf16(c.savedAge));
}

// The last character of the term is dropped as its unit: "80歳" gives "80" and "10年" gives "10". A
// lone "5" therefore leaves nothing, although the type is still found.
INSTANTIATE_TEST_SUITE_P(
    Cases, SulttpLowCvType,
    ::testing::Values(TypeCase{"fifteenYears", u"限定告知型定期保険<ｸﾚｱﾄ>", u"15年低CV型", u"80歳", 10, u"80", u"80"},
                      TypeCase{"fiftyFour", u"限定告知型定期保険<ｸﾚｱﾄ>", u"54歳低CV型", u"10年", 1, u"10", u"10"},
                      TypeCase{"anotherProductKeepsTheEmptyType", u"終身保険", u"65歳低CV型", u"98歳", 0, u"98", u"98"},
                      TypeCase{"anUnknownKata", u"限定告知型定期保険<ｸﾚｱﾄ>", u"基本型", u"98歳", 0, u"98", u"98"},
                      TypeCase{"aOneDigitTerm", u"限定告知型定期保険<ｸﾚｱﾄ>", u"65歳低CV型", u"5年", 6, u"5", u"05"},
                      TypeCase{"aTermOfOneCharacter", u"限定告知型定期保険<ｸﾚｱﾄ>", u"65歳低CV型", u"5", 6, u"", u""}),
    [](const auto &c) { return std::string(c.param.name); });

TEST_F(SulttpForm, singlePremiumLeavesThePaymentListsAndPageThreeKeepsNothing)
{
    auto info = design(QStringLiteral("配偶者"));
    // A single premium has no counterpart in the two payment lists, so both stay at their first
    // entry.
    info->setHaraikomihouhou(QStringLiteral("一時払"));
    // With three advance payments the count box shows 3, and the advance box shows 8765 rather
    // than the 1,111 it takes when the count is zero.
    info->setBeforeCnt(QStringLiteral("3"));
    hosyouGlobals().g_HosyouInfo = std::move(info);
    open();
    const auto &ui = form().controls();
    const auto &w = form().productControls();
    EXPECT_EQ(w.cbPaymentTerm->listIndex(), 0);
    EXPECT_EQ(w.cbPaymentType->listIndex(), 0);
    EXPECT_EQ(w.txtMaegarahoukenkai->text(), QStringLiteral("3"));
    EXPECT_EQ(w.txtMaegarahoukenryou->text(), QStringLiteral("8765"));
    ASSERT_TRUE(form().SaveAll());
    EXPECT_EQ(saved()->cMkh().kskokutichk(), 0);
    EXPECT_EQ(saved()->cMkh().kshoukenryokubunchk(), 0);
    // This is not the design's calculation date, 2026/07/01. The same day heads the file name that
    // the export test expects.
    EXPECT_EQ(saved()->cMkh().keisankijunbi2(), QStringLiteral("2026/06/15"));
    // Whatever a bag holds, the single-entry lists stand at their entry.
    saved()->cMkh().setKskokutichk(3);
    click(ui.btnEnd);
    hosyouGlobals().g_HosyouInfo = design(QStringLiteral("配偶者"));
    open();
    EXPECT_EQ(ui.cbSelectType->listIndex(), 0);
    EXPECT_EQ(ui.cbKshoukenryokubunchk->listIndex(), 0);
}

TEST_F(SulttpForm, entriesSurviveBackAndReopenAndTheBeneficiaryListWithoutChoiceLeavesItsBoxes)
{
    hosyouGlobals().g_HosyouInfo = design(QStringLiteral("配偶者"));
    open();
    const auto &ui = form().controls();
    const auto &w = form().productControls();
    click(ui.btnNext);
    w.cbBeneficiaryType->setListIndex(2);
    // The blanks at both ends are trimmed on saving, which the check on the stored name relies on.
    box(u"txtBeneficiaryName")->setText(QStringLiteral(" 山田次郎 "));
    // No entry chosen: the boxes stay as they are.
    w.cbBeneficiaryType->setListIndex(-1);
    EXPECT_TRUE(box(u"txtBeneficiaryName")->isEnabled());
    // The choice is made again because the reopened form must come back with entry 2. The name
    // typed before is still there afterwards.
    w.cbBeneficiaryType->setListIndex(2);
    click(w.chkHukasuru);
    box(u"txtSubstituteName")->setText(QStringLiteral("山田一郎"));
    // Taken before the form closes, so that it can be compared with what the reopened form builds
    // from the stored entries.
    const auto report = form().toriho();
    click(ui.btnEnd);
    // The checks below dereference the pointer, so a missing bag must end the test here.
    ASSERT_NE(saved(), nullptr);
    EXPECT_EQ(saved()->beneficiaryname(), QStringLiteral("山田次郎"));
    EXPECT_EQ(saved()->substituteselect(), 1);
    EXPECT_EQ(saved()->SulttpType(), 6);

    // A fresh design, as if the operator came back from the coverage screen. The beneficiary and
    // the proxy are not in it, so they can return from the stored entries alone.
    hosyouGlobals().g_HosyouInfo = design(QStringLiteral("配偶者"));
    open();
    EXPECT_EQ(w.cbBeneficiaryType->listIndex(), 2);
    EXPECT_EQ(box(u"txtBeneficiaryName")->text(), QStringLiteral("山田次郎"));
    EXPECT_TRUE(box(u"txtBeneficiaryName")->isEnabled());
    EXPECT_EQ(box(u"txtSubstituteName")->text(), QStringLiteral("山田一郎"));
    EXPECT_EQ(w.cbSULTTPType->listIndex(), 6);
    EXPECT_EQ(form().toriho(), report);
    // A reset empties the type and the beneficiary again.
    messages.addAnswer(MsgAnswer::OK);
    click(ui.btnClear);
    EXPECT_EQ(w.cbBeneficiaryType->listIndex(), 0);
    EXPECT_FALSE(box(u"txtBeneficiaryName")->isEnabled());
    // The type stands at the design's entry, index 6, after the reset, while the beneficiary goes
    // back to index 0 with its name box locked.
    EXPECT_EQ(w.cbSULTTPType->listIndex(), 6);
}

// From "申込書印刷" through the print control to the saved copy.
class SulttpOutput : public SulttpForm
{
protected:
    void throughPrintControl(std::function<void(frmMousikomi_PrintCtrl &)> act)
    {
        // The click below returns once the control is unloaded, so the work is queued first and
        // runs in the control's own event loop. `act` is copied into the timer's function.
        QTimer::singleShot(0, [act] {
            auto &control = Forms::instance<frmMousikomi_PrintCtrl>();
            act(control);
            control.unload();
        });
        click(form().controls().chkOutput);
    }
    // Declared before the seam, which must be gone before the dialog it points to is destroyed.
    platform::ui::doubles::ScriptedSaveFileDialog saveDialog{{}};
    ScopedSeam<SaveFileDialog> saveSeam{saveDialog};
};

TEST_F(SulttpOutput, aCorporateExportMarksTheTypeOnEverySheetAndEndsWithTheBack)
{
    open();
    const QString target = dir.filePath(QStringLiteral("SULTTP.xlsx"));
    saveDialog.addAnswer(target);
    throughPrintControl([](frmMousikomi_PrintCtrl &control) {
        QTest::keyClick(control.controls().cmdPrint, Qt::Key_E, Qt::ControlModifier);
    });
    ASSERT_TRUE(QFileInfo::exists(target));
    // The proposed name is made of the day, the product's short name and 申込書. The test saves under
    // a different name, so the proposal is read from the dialog's request.
    EXPECT_EQ(saveDialog.requests().back().fileName, QStringLiteral("20260615_SULTTP_申込書.xlsx"));
    platform::excel::Application reader;
    platform::excel::Workbook &book = reader.Workbooks().Open(target, platform::settings::workbookPassword());
    QStringList names;
    for (int i = 1; i <= book.Sheets().Count(); ++i)
        names << book.Sheets(i).Name();
    EXPECT_EQ(names,
              (QStringList{QStringLiteral("限定告知型終身医療保険(低払いもどし金型)"), QStringLiteral("保険契約者控"),
                           QStringLiteral("被保険控"), QStringLiteral("被保険控裏面")}));
    // The number in the shape's name equals the type's index in the form's list, here 6. The loop
    // stops at three because the fourth sheet is the back of the insured's copy.
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(book.Sheets(i).Shapes(QStringLiteral("txtSULTTPType6")).TextFrame().Characters().Text(),
                  QStringLiteral("●"));
    book.Close(false);
}

TEST_F(SulttpOutput, printingSendsOneJob)
{
    // The sink records the job in place of a printer, and the fake renderer stands in for the real
    // one. Both guards have to live until the print control has closed.
    platform::print::doubles::RecordingPrintSink sink;
    platform::print::ScopedPrintSink sinkGuard{sink};
    platform::excel::testing::ScopedFakeRenderer renderer;
    open();
    // Queued before printing, as the message checked at the end of the test needs an answer to let
    // the control go on.
    messages.addAnswer(MsgAnswer::OK);
    throughPrintControl([](frmMousikomi_PrintCtrl &control) { control.controls().cmdPrint->click(); });
    // The workbook goes out as a single job, not as one for each sheet.
    ASSERT_EQ(sink.jobs().size(), 1u);
    EXPECT_EQ(messages.shown().back().text, QStringLiteral("帳票を出力しました。"));
}

using SulttpRealClient = SulttpOutput;

TEST_F(SulttpRealClient, corporateApplicationIsReadByTheRealClients)
{
    open();
    const auto &ui = form().controls();
    ui.txtYubin1->setText(QStringLiteral("060"));
    ui.txtYubin2->setText(QStringLiteral("0001"));
    ui.txtJuusyo1->setText(QStringLiteral("北海道札幌市中央区北一条西"));
    // For a corporation this box holds the representative, while the company's name comes from the
    // design. Both must appear in the output.
    ui.txtName->setText(QStringLiteral("代表 二郎"));
    const QString target = dir.filePath(QStringLiteral("SULTTP.xlsx"));
    saveDialog.addAnswer(target);
    throughPrintControl([](frmMousikomi_PrintCtrl &control) {
        QTest::keyClick(control.controls().cmdPrint, Qt::Key_E, Qt::ControlModifier);
    });
    ASSERT_TRUE(QFileInfo::exists(target));

    // The result is one text that holds the password check, the sheet list and the printed
    // contents, so each expectation below searches the same string.
    const QString out =
        readWorkbookByRealClients(target, platform::settings::workbookPassword(), dir.filePath(QStringLiteral("pdf")));
    EXPECT_TRUE(out.contains(QStringLiteral("WRONG-PASSWORD-REFUSED")));
    // The intention box is not ticked in this test. On a mismatch the first 300 characters are
    // printed, enough to show the start of the output.
    EXPECT_TRUE(out.contains(
        QStringLiteral("SHEETS=限定告知型終身医療保険(低払いもどし金型),保険契約者控,被保険控,被保険控裏面")))
        << out.left(300).toStdString();
    EXPECT_TRUE(out.contains(QStringLiteral("北海道札幌市中央区北一条西")));
    EXPECT_TRUE(out.contains(QStringLiteral("ゾヴ商事株式会社")));
    EXPECT_TRUE(out.contains(QStringLiteral("代表 二郎")));
    EXPECT_TRUE(out.contains(QStringLiteral("ご契約についての大切なお知らせ")));
    // The payment age and the sum, one digit a box.
    EXPECT_TRUE(out.contains(QRegularExpression(QStringLiteral("9\\s+8\\s+歳払済"))));
    EXPECT_TRUE(out.contains(QRegularExpression(QStringLiteral("1\\s+0\\s+0\\s+十万円"))));
}

} // namespace
