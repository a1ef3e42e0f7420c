// Mouse clicks reach the window first, as the operator's do, so that a box's check runs.
#include "applications/suw/frmMousikomi_SUW.h"

#include "tests/support/ApplicationFormFixture.h"

#include "applications/common/HensyuSlots.h"
#include "applications/frame/Page2Blocks.h"
#include "applications/printctrl/MousikomiWorkbook.h"
#include "applications/printctrl/frmMousikomi_PrintCtrl.h"
#include "applications/suw/CLS_MOUSIKOMISUW.h"
#include "applications/suw/CLS_MOUSIKOMISUWHENSYU.h"
#include "applications/toriho/TorihoHandBack.h"

#include "plan/design/CLS_HOSYOU_INFO.h"
#include "plan/screen/HosyouGlobals.h"
#include "plan/testing/FakeHosyouScreen.h"
#include "shell/Session.h"
#include "tests/shell/TestInstallation.h"

#include "platform/excel/Application.h"
#include "platform/excel/Workbook.h"
#include "platform/excel/Workbooks.h"
#include "platform/excel/Worksheet.h"
#include "platform/settings/Settings.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Screenshot.h"
#include "platform/ui/Seams.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/testing/FixedClock.h"
#include "platform/ui/testing/ScriptedMessageBox.h"
#include "platform/ui/testing/ScriptedSaveFileDialog.h"
#include "tests/support/DocsScreenshot.h"
#include "shell/ProductCatalogue.h"

#include <QApplication>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <ostream>

using namespace platform::ui;
using namespace plenora;
using platform::ui::doubles::ScriptedMessageBox;

namespace {

// A priced SUW design as the coverage screen leaves it in g_HosyouInfo: the
// insured's child as contractor, the main contract paid to 60 with 5,000 a
// day, the 先進医療 rider in row 1 and the life rider, paid for life, in row 2.
std::unique_ptr<CLS_HOSYOU_INFO> design(const QString &relationship)
{
    // The relationship is the one field a caller chooses; the rest is fixed, so the literals
    // asserted in the tests can be traced back to this record. The record is built afresh on each
    // call, and its ownership passes to the caller.
    auto info = std::make_unique<CLS_HOSYOU_INFO>();
    info->setZokugara(relationship);
    info->setKeiyakushaName(QStringLiteral("山田一郎"));
    info->setKeiyakushaNameKana(QStringLiteral("ﾔﾏﾀﾞｲﾁﾛｳ"));
    info->setHihokenshaName(QStringLiteral("山田太郎"));
    info->setHihokenshaNameKana(QStringLiteral("ﾔﾏﾀﾞﾀﾛｳ"));
    info->setSex(1);
    info->setBirthday(QStringLiteral("1955/03/04"));
    info->setYearsOld(71);
    // The age is stored, not worked out here: from 1955/03/04 to 2026/07/01 is 71 full years.
    // Whoever moves one of the two dates has to adjust setYearsOld as well to keep the record
    // consistent.
    info->setCalDate(QStringLiteral("2026/07/01"));
    info->setHokenKind(0, QString::fromUtf16(SUWProductName));
    info->setHokenType(0, QStringLiteral("60日型"));
    info->setHokenTerm(0, QStringLiteral("終身"));
    info->setHaraiTerm(0, QStringLiteral("60歳"));
    info->setHokenSum(0, QStringLiteral("5,000"));
    info->setHokenKind(1, QStringLiteral("限定告知型先進医療給付特約"));
    info->setHokenKind(2, QStringLiteral("限定告知型終身保険特約"));
    info->setHokenSum(2, QStringLiteral("300万"));
    info->setHaraiTerm(2, QStringLiteral("終身"));
    info->setHaraikomihouhou(QStringLiteral("年払（振込）"));
    info->setSyokaiSum(QStringLiteral("98,765"));
    info->setHokenTot(QStringLiteral("98,765"));
    info->setMaeSum(QStringLiteral("0"));
    return info;
}

// Passes the SUW registration and the starting design to the shared form fixture through its two
// hooks, so that the tests below open the real form on a known record.
class SUWForm : public ApplicationFormFixture<frmMousikomi_SUW>
{
protected:
    void registerProduct() override { registerSUW(); }
    std::unique_ptr<CLS_HOSYOU_INFO> initialDesign() override { return design(QStringLiteral("子")); }
    // Looks the slot up again on each call, so it shows what the form stored last. The result can
    // be null, which is why a test asserts on it before reading fields.
    std::shared_ptr<CLS_MOUSIKOMISUWHENSYU> saved()
    {
        return savedBag<CLS_MOUSIKOMISUWHENSYU>(*hensyuSlots().of(plenora::catalogue::LimitedMedicalWholeLife));
    }
};

// Row 0 of the design lands in the contract01 controls, the 先進医療 rider in contract02 as a plain
// tick, and the life rider in contract03.
TEST_F(SUWForm, opensWithTheDesignsMainContractAndBothRidersOnItsOwnPlaces)
{
    open();
    const auto &ui = form().controls();
    const auto &w = form().productControls();
    EXPECT_EQ(form().objectName(), QStringLiteral("frmMousikomi_SUW"));
    EXPECT_EQ(form().windowTitle(), QStringLiteral("申込書_限定告知型終身医療保険（CV無）"));
    EXPECT_EQ(ui.lbTitle->text(), QString::fromUtf16(SUWProductName));
    EXPECT_EQ(ui.lbTitle->geometry(), QRect(238, 30, 430, 19));
    EXPECT_EQ(ui.btnReadClipboard->geometry().topLeft(), QPoint(671, 5));
    EXPECT_FALSE(ui.btnReadClipboard->isVisible());
    EXPECT_EQ(ui.Frame1[1]->height(), 476);
    // The main contract to 60 in hundreds of yen (5,000 → 50).
    EXPECT_EQ(w.chkContract01payMonChk->value(), 0);
    // A payment period that ends at an age leaves the tick off and fills the age box: "60歳"
    // becomes "60". "終身" does the reverse for the rider below, with the tick on and the age box
    // empty.
    EXPECT_EQ(w.txtContract01age->text(), QStringLiteral("60"));
    EXPECT_EQ(w.txtContract01payMon->text(), QStringLiteral("50"));
    EXPECT_EQ(w.chkContract02TypeChk->value(), 1);
    // The life rider paid for life, in hundreds of thousands (300万 → 30).
    EXPECT_EQ(w.chkContract03payMonChk->value(), 1);
    EXPECT_EQ(w.txtContract03age->text(), QString());
    EXPECT_EQ(w.txtContract03payMon->text(), QStringLiteral("30"));
    // One design text, "年払（振込）", feeds two lists: the part before the bracket is the payment term,
    // and the 振込 inside it appears under the list's own wording, 送金.
    EXPECT_EQ(w.cbPaymentTerm->text(), QStringLiteral("年払"));
    EXPECT_EQ(w.cbPaymentType->text(), QStringLiteral("送金"));
    // The thousands separator of the design's "98,765" is dropped on the way into the box.
    EXPECT_EQ(w.txtGoukeihoukenryou->text(), QStringLiteral("98765"));
    // SUW is taken by the disclosure form alone.
    EXPECT_EQ(ui.cbSelectType->listCount(), 1);
    EXPECT_EQ(ui.cbSelectType->text(), QStringLiteral("告知書扱"));
    // The click moves on to the next page, and the focus check shows where the operator starts
    // there. The screenshot is taken after it, so it shows the form in that state.
    click(ui.btnNext);
    EXPECT_EQ(QApplication::focusWidget(), w.chkHukasuru);
    EXPECT_TRUE(saveScreenshot(&form(), plenora::testing::docsScreenshot(QStringLiteral("application-suw.png"))));
}

// One row of the lock table: the payment period of the main contract, the two rider rows, and
// whether the beneficiary list is then open to input.
struct LockCase
{
    const char *name;
    const char16_t *haraiTerm;
    const char16_t *rider1;
    const char16_t *rider2;
    bool open;
};
// GoogleTest finds this overload through the namespace of LockCase, so it has to stay in the same
// namespace. A failure then names the case instead of dumping the struct's bytes.
void PrintTo(const LockCase &c, std::ostream *os) { *os << c.name; }

class SUWBeneficiaryLock : public SUWForm, public ::testing::WithParamInterface<LockCase>
{
};

// Paid for life, SUW pays no death benefit unless its life rider of row 1 or
// 2 brings one; the payment period is compared as the design holds it.
TEST_P(SUWBeneficiaryLock, locksTheBeneficiaryListOfALifePaymentWithoutTheLifeRider)
{
    const LockCase &c = GetParam();
    for (int visit = 0; visit < 2; ++visit) {
        // Each visit needs a record of its own, because the globals take ownership of it by the
        // move below. The overwritten rows replace both riders of the standard design, so no rider
        // is left over from it.
        auto info = design(QStringLiteral("子"));
        info->setHaraiTerm(0, QString::fromUtf16(c.haraiTerm));
        info->setHokenKind(1, QString::fromUtf16(c.rider1));
        info->setHokenKind(2, QString::fromUtf16(c.rider2));
        hosyouGlobals().g_HosyouInfo = std::move(info);
        // The first visit starts from the design, the second restores it.
        open();
        EXPECT_EQ(form().productControls().cbBeneficiaryType->isEnabled(), c.open) << "visit " << visit;
        click(form().controls().btnEnd);
        // An assertion that stops the test: if the form stayed loaded, the second round would not
        // exercise the restore at all.
        ASSERT_FALSE(form().isLoaded());
    }
}

// The texts are compared exactly: " 終身" with a leading blank is not equal to "終身", so it does not
// count as payment for life and the list stays open. The advanced medical rider does not open it
// either; its kind has to be the life rider. The case names become part of the test names, so they
// must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, SUWBeneficiaryLock,
    ::testing::Values(LockCase{"lifeWithoutRider", u"終身", u"", u"", false},
                      LockCase{"lifeWithTheRiderInRowOne", u"終身", u"限定告知型終身保険特約", u"", true},
                      LockCase{"lifeWithOnlyTheAdvancedRider", u"終身", u"", u"限定告知型先進医療給付特約", false},
                      LockCase{"lifeBetweenBlanks", u" 終身", u"", u"", true},
                      LockCase{"toAnAge", u"65歳", u"", u"", true}),
    [](const auto &c) { return std::string(c.param.name); });

// A distinct value in every page-2 entry, saved on "戻る" and restored on the
// next visit of the same design.
TEST_F(SUWForm, entriesSurviveBackAndReopenWithTheSameHandlingReport)
{
    open();
    const auto &ui = form().controls();
    const auto &w = form().productControls();
    ui.txtYubin1->setText(QStringLiteral("100"));
    click(ui.btnNext);
    // The substitute's entries belong to this tick, so it is set before they are filled; after the
    // reopening the name box is expected to be enabled along with it.
    click(w.chkHukasuru);
    box(u"txtSubstituteNameFuri")->setText(QStringLiteral("ﾔﾏﾀﾞｼﾞﾛｳ"));
    // Blanks at both ends are cut when the form saves, while the one inside the name stays: " 山田
    // 次郎 " is stored as "山田 次郎".
    box(u"txtSubstituteName")->setText(QStringLiteral(" 山田 次郎 "));
    setText(u"txtSubstituteRelationship", QStringLiteral("長男"));
    click(w.chkContractDateYes);
    w.cbBeneficiaryType->setListIndex(2);
    box(u"txtBeneficiaryName")->setText(QStringLiteral("山田花子"));
    box(u"txtBeneficiaryPercentage")->setText(QStringLiteral("100"));
    click(ui.btnNext);
    box(u"txtKskanyusyabangou")->setText(QStringLiteral("A1B2C3"));
    // Taken while the form is still loaded, to be compared afterwards with what the bag holds and
    // with what the reopened form uses.
    const auto report = form().toriho();
    click(ui.btnEnd);
    ASSERT_FALSE(form().isLoaded());
    // Stops here when nothing was stored, since the lines below dereference the bag.
    ASSERT_NE(saved(), nullptr);
    EXPECT_EQ(saved()->substituteselect(), 1);
    EXPECT_EQ(saved()->substitutename(), QStringLiteral("山田 次郎"));
    EXPECT_EQ(saved()->substituterelationship(), QStringLiteral("長男"));
    EXPECT_EQ(saved()->contractdateyes(), 1);
    EXPECT_EQ(saved()->contract01age(), QStringLiteral("60"));
    EXPECT_EQ(saved()->contract01payMon(), QStringLiteral("50"));
    EXPECT_EQ(saved()->contract02typechk(), 1);
    EXPECT_EQ(saved()->contract03paymonchk(), 1);
    EXPECT_EQ(saved()->contract03payMon(), QStringLiteral("30"));
    EXPECT_EQ(saved()->beneficiarytype(), 2);
    EXPECT_EQ(saved()->cMkh().kskokutichk(), 0);
    EXPECT_EQ(saved()->cTor(), report);

    // A newly built record with the same contents, so the entries checked below cannot have come
    // from the design; it holds none of them.
    hosyouGlobals().g_HosyouInfo = design(QStringLiteral("子"));
    open();
    // ui and w were taken before the form closed and are read again here, so the test relies on
    // the form object outliving its unload.
    EXPECT_EQ(ui.txtYubin1->text(), QStringLiteral("100"));
    EXPECT_EQ(w.chkHukasuru->value(), 1);
    EXPECT_TRUE(box(u"txtSubstituteName")->isEnabled());
    EXPECT_EQ(box(u"txtSubstituteName")->text(), QStringLiteral("山田 次郎"));
    EXPECT_EQ(w.chkContractDateYes->value(), 1);
    EXPECT_EQ(w.txtContract03payMon->text(), QStringLiteral("30"));
    EXPECT_EQ(box(u"txtBeneficiaryName")->text(), QStringLiteral("山田花子"));
    EXPECT_EQ(box(u"txtKskanyusyabangou")->text(), QStringLiteral("A1B2C3"));
    EXPECT_EQ(ui.cbSelectType->text(), QStringLiteral("告知書扱"));
    EXPECT_EQ(form().toriho(), report);
}

// "申込書印刷" for a child as contractor: the application, the contractor's
// copy, then the back of the insured's copy and the disclosure form, unfilled.
TEST_F(SUWForm, printingForAChildGivesTheFourSheetsOfTheApplication)
{
    open();
    form().controls().txtJuusyo1->setText(QStringLiteral("東京都千代田区丸の内一丁目"));
    const QString target = dir.filePath(QStringLiteral("SUW.xlsx"));
    platform::ui::doubles::ScriptedSaveFileDialog saveDialog{{target}};
    ScopedSeam<SaveFileDialog> saveSeam{saveDialog};
    // Queued before the click that brings up the print window, so that it runs from the event loop
    // while that click is still being handled. Ctrl+E exports the workbook, and unload then closes
    // the window and lets the click return.
    QTimer::singleShot(0, [] {
        auto &control = Forms::instance<frmMousikomi_PrintCtrl>();
        QTest::keyClick(control.controls().cmdPrint, Qt::Key_E, Qt::ControlModifier);
        control.unload();
    });
    click(form().controls().chkOutput);
    // The last message shown explains a missing file. The empty check comes first because back()
    // on an empty list is undefined.
    ASSERT_TRUE(QFileInfo::exists(target))
        << (messages.shown().empty() ? "" : messages.shown().back().text.toStdString());

    // A separate application reads the file back from disk, so the check covers what was saved and
    // not a workbook still held in memory.
    platform::excel::Application app;
    platform::excel::Workbook &book = app.Workbooks().Open(target, platform::settings::workbookPassword());
    QStringList sheets;
    // Sheets are counted from 1, and the comparison covers their order as well as their names.
    for (int i = 1; i <= book.Sheets().Count(); ++i)
        sheets << book.Sheets(i).Name();
    EXPECT_EQ(sheets, (QStringList{QStringLiteral("限定告知型終身医療保険"), QStringLiteral("保険契約者控"),
                                   QStringLiteral("被保険控裏面"), QStringLiteral("告知書")}));
    book.Close(false);
}

} // namespace
