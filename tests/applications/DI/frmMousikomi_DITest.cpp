// Mouse clicks reach the window first, as the operator's do, so that a box's check runs.
#include "platform/excel/testing/FakeRenderer.h"
#include "platform/excel/testing/RealClient.h"
#include "tests/support/WindowMouse.h"
#include "applications/DI/frmMousikomi_DI.h"

#include "applications/DI/CLS_MOUSIKOMIDI.h"
#include "applications/DI/CLS_MOUSIKOMIDIHENSYU.h"
#include "applications/common/HensyuSlots.h"
#include "applications/frame/ApplicationHost.h"
#include "applications/blocks/ApplicationRules.h"
#include "applications/printctrl/MousikomiWorkbook.h"
#include "applications/printctrl/frmMousikomi_PrintCtrl.h"
#include "applications/toriho/frmToriho.h"

#include "plan/design/CLS_HOSYOU_INFO.h"
#include "plan/screen/HosyouGlobals.h"
#include "tests/support/ApplicationFormFixture.h"
#include "tests/support/WriterFixture.h"

#include "platform/excel/SpreadsheetProgram.h"
#include "platform/print/PrintSession.h"
#include "platform/print/PrintSink.h"
#include "platform/print/PrinterQuery.h"
#include "platform/print/testing/PrivateCups.h"
#include "platform/print/testing/RecordingPrintSink.h"
#include "platform/print/testing/ScriptedPrinterQuery.h"
#include "platform/settings/Settings.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/OptionButton.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Screenshot.h"
#include "platform/ui/Seams.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/testing/ScriptedMessageBox.h"
#include "platform/ui/testing/ScriptedPrintDialog.h"
#include "platform/ui/testing/ScriptedSaveFileDialog.h"
#include "tests/support/DocsScreenshot.h"
#include "shell/ProductCatalogue.h"

#include <QApplication>
#include <QCloseEvent>
#include <QSpontaneKeyEvent>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>
#include <ostream>

using namespace platform::ui;
using namespace plenora;
using platform::ui::doubles::ScriptedMessageBox;

namespace {

// A priced DI design as the coverage screen leaves it in g_HosyouInfo.
std::unique_ptr<CLS_HOSYOU_INFO> design(const QString &relationship)
{
    auto info = std::make_unique<CLS_HOSYOU_INFO>();
    info->setZokugara(relationship);
    // Just the policyholder's name depends on the relationship. The insured stays the same person,
    // so a test can tell which of the two a box was filled from.
    info->setKeiyakushaName(relationship == u"法人" ? QStringLiteral("ゾヴ商事株式会社") : QStringLiteral("山田太郎"));
    info->setKeiyakushaNameKana(QStringLiteral("ﾔﾏﾀﾞﾀﾛｳ"));
    info->setHihokenshaName(QStringLiteral("山田太郎"));
    info->setHihokenshaNameKana(QStringLiteral("ﾔﾏﾀﾞﾀﾛｳ"));
    info->setSex(1);
    // 1955 is Showa 30 (1955 less 1925), and the person is 71 on the calculation date below. The
    // form tests expect these boxes.
    info->setBirthday(QStringLiteral("1955/04/03"));
    info->setYearsOld(71);
    info->setCalDate(QStringLiteral("2026/07/01"));
    // The blanks around the product name are deliberate input: the form has to show it without
    // them.
    info->setHokenKind(0, QStringLiteral(" 生活障害保障型定期保険 "));
    info->setHokenTerm(0, QStringLiteral("10年"));
    info->setHaraiTerm(0, QStringLiteral("10年"));
    info->setHokenSum(0, QStringLiteral("1,000万"));
    info->setHaraikomihouhou(QStringLiteral("月払（口座振替）"));
    // Empty lets the form open; a text such as "x" here makes the initialisation fail, which a
    // test further down uses.
    info->setBeforeCnt(QString());
    info->setSyokaiSum(QStringLiteral("12,345"));
    info->setHokenTot(QStringLiteral("12,345"));
    info->setMaeSum(QStringLiteral("0"));
    return info;
}

class DIForm : public ApplicationFormFixture<frmMousikomi_DI>
{
protected:
    void registerProduct() override { registerDI(); }
    // A test that needs another relationship replaces g_HosyouInfo before open(), since the form
    // takes the design over while opening.
    std::unique_ptr<CLS_HOSYOU_INFO> initialDesign() override { return design(QStringLiteral("本人")); }

    template <class T>
    T *control(const QString &name)
    {
        // Looks the control up by its object name; a name that does not exist gives a null
        // pointer.
        return form().findChild<T *>(name);
    }
    ComboBox *list(const char16_t *name) { return control<ComboBox>(QString::fromUtf16(name)); }
    CheckBox *tick(const char16_t *name) { return control<CheckBox>(QString::fromUtf16(name)); }
    // What the window system does when the operator clicks the close box.
    void clickCloseBox()
    {
        QCloseEvent event;
        // A spontaneous event is one that comes from the window system. The mark lets the form
        // tell the operator's close box from a close made by the program.
        QSpontaneKeyEvent::setSpontaneous(&event);
        // Delivered to the window and not to the widget, the way a real close request arrives.
        // notify() runs the handlers before it returns, so the event can live on the stack.
        qApp->notify(form().windowHandle(), &event);
    }
    std::shared_ptr<CLS_MOUSIKOMIDIHENSYU> saved()
    {
        // Null until the form has saved for the first time. The pointer is shared with the slot,
        // so later changes to the bag show through it.
        return savedBag<CLS_MOUSIKOMIDIHENSYU>(*hensyuSlots().of(plenora::catalogue::DisabilityTerm));
    }
};

// --- opening -----------------------------------------------------------------------

TEST_F(DIForm, opensTheSelfDesignOnPageOneWithTheDesignsPerson)
{
    open();
    const auto &ui = form().controls();
    EXPECT_EQ(form().windowTitle(), QStringLiteral("申込書_生活障害保障型定期保険"));
    EXPECT_EQ(ui.lbTitle->text(), QStringLiteral("生活障害保障型定期保険"));
    EXPECT_EQ(ui.lblPage->text(), QStringLiteral("1 / 3"));
    EXPECT_FALSE(ui.btnBefore->isEnabled());
    EXPECT_FALSE(ui.btnReadClipboard->isVisible());
    EXPECT_EQ(ui.Frame1[1]->size(), QSize(808, 476));
    EXPECT_EQ(ui.txtName->text(), QStringLiteral("山田太郎"));
    // For 本人 the insured's name box carries this fixed text instead of repeating the name.
    EXPECT_EQ(box(u"txtHihoukensyaName")->text(), QStringLiteral("契約者と同一"));
    EXPECT_EQ(ui.cbBirthNengou->text(), QStringLiteral("昭和"));
    EXPECT_EQ(ui.txtBirthYear->text(), QStringLiteral("30"));
    EXPECT_EQ(ui.txtBirthMonth->text(), QStringLiteral("04"));
    EXPECT_EQ(ui.txtBirthDate->text(), QStringLiteral("03"));
    // For 本人 the birth date and the sex come from the priced design and are locked.
    EXPECT_FALSE(ui.txtBirthYear->isEnabled());
    EXPECT_FALSE(ui.cbSeibetu->isEnabled());
    // The list has three entries here and a fourth, 法人, for a corporate design.
    EXPECT_EQ(ui.cbSeibetu->listCount(), 3);
    // 令和 is entry 4 in the policyholder's list but entry 3 in the insured's, so the same index
    // means different eras in the two lists.
    EXPECT_EQ(ui.cbBirthNengou->list(4), QStringLiteral("令和"));
    EXPECT_EQ(ui.cbHihoukensyaNengou->list(3), QStringLiteral("令和"));
    const auto &di = form().productControls();
    // The design holds the payment method as one text, 月払（口座振替）; the form splits it at the
    // brackets into term and type.
    EXPECT_EQ(di.cbPaymentTerm->text(), QStringLiteral("月払"));
    EXPECT_EQ(di.cbPaymentType->text(), QStringLiteral("口座振替"));
    EXPECT_EQ(di.txtContract01age->text(), QStringLiteral("10"));
    EXPECT_EQ(di.txtContract01term->text(), QStringLiteral("10"));
    // 1,000万 is 10,000,000, and the monthly amount shown is one hundredth of it, 100000.
    EXPECT_EQ(di.txtContract01payMon->text(), QStringLiteral("100000"));
    EXPECT_EQ(di.txtGoukeihoukenryou->text(), QStringLiteral("12345"));
    EXPECT_EQ(di.cbInsuranceSelect->text(), QStringLiteral("生活障害保障型定期保険"));
    EXPECT_FALSE(di.cbLCVWLType->isEnabled());
    // The handling report exists as soon as the form is open, already filled with the contractor,
    // without the operator opening it.
    ASSERT_NE(form().toriho(), nullptr);
    EXPECT_EQ(form().toriho()->txtContractor(), QStringLiteral("山田太郎"));
}

TEST_F(DIForm, corporateDesignOffersTheCorporationAndFixesTheProxyRider)
{
    hosyouGlobals().g_HosyouInfo = design(QStringLiteral("法人"));
    open();
    const auto &ui = form().controls();
    EXPECT_EQ(ui.cbSeibetu->listCount(), 4);
    EXPECT_EQ(ui.cbSeibetu->text(), QStringLiteral("法人"));
    EXPECT_FALSE(ui.cbSeibetu->isEnabled());
    EXPECT_TRUE(ui.txtName->isEnabled());
    // The design's policyholder name is the corporation and goes to txtHozinName; txtName stays
    // empty and enabled for a person's name.
    EXPECT_EQ(ui.txtName->text(), QString());
    EXPECT_EQ(box(u"txtHozinName")->text(), QStringLiteral("ゾヴ商事株式会社"));
    EXPECT_EQ(box(u"txtHihoukensyaName")->text(), QStringLiteral("山田太郎"));
    EXPECT_EQ(ui.cbHihoukensyaNengou->text(), QStringLiteral("昭和"));
    const auto &di = form().productControls();
    // A corporate contract has 付加しない ticked and locked, and the living needs rider is disabled
    // along with it.
    EXPECT_EQ(di.chkHukasinai->value(), 1);
    EXPECT_FALSE(di.chkHukasinai->isEnabled());
    EXPECT_FALSE(di.chkHukasuru->isEnabled());
    EXPECT_FALSE(di.chkSpecialContractYes->isEnabled());
}

TEST_F(DIForm, otherRelationshipTakesTheInsuredFromTheDesign)
{
    hosyouGlobals().g_HosyouInfo = design(QStringLiteral("配偶者"));
    open();
    const auto &ui = form().controls();
    // The design describes the insured, so for a spouse the policyholder's sex is open for entry
    // while the insured's is filled in.
    EXPECT_TRUE(ui.cbSeibetu->isEnabled());
    EXPECT_EQ(ui.cbSeibetu->listIndex(), 0);
    EXPECT_EQ(ui.cbHihoukensyaSeibetu->listIndex(), 1);
    EXPECT_EQ(box(u"txtHihoukensyaBirthYear")->text(), QStringLiteral("30"));
}

// --- saving and restoring ------------------------------------------------------------

TEST_F(DIForm, backAndReopenShowTheSamePagesAndTheSameHandlingReport)
{
    open();
    const auto &ui = form().controls();
    ui.txtYubin1->setText(QStringLiteral("123"));
    ui.txtJuusyo1->setText(QStringLiteral(" 東京都千代田区 "));
    // Entry 3 is the choice that allows the free text beside it; with entry 1 the text is dropped
    // on saving.
    ui.cbKoukenninKankei->setListIndex(3);
    ui.txtKoukenninKankei->setText(QStringLiteral("叔父"));
    box(u"txtKskokakubangou")->setText(QStringLiteral("AB123"));
    form().productControls().cbBeneficiaryType->setListIndex(2);
    box(u"txtBeneficiaryName")->setText(QStringLiteral("山田花子"));
    const auto report = form().toriho();
    report->setTxtReferNo(QStringLiteral("R-9"));
    click(ui.btnEnd);
    EXPECT_FALSE(form().isLoaded());
    // Closing gives up the design and clears the change flag, so the next opening needs a design
    // of its own.
    EXPECT_EQ(hosyouGlobals().g_HosyouInfo, nullptr);
    EXPECT_FALSE(hosyouGlobals().g_SekkeiHenkoFlag);
    ASSERT_NE(saved(), nullptr);
    // The address was typed with blanks on both sides and is saved without them.
    EXPECT_EQ(saved()->cMkh().keiyakusyaad1(), QStringLiteral("東京都千代田区"));
    EXPECT_EQ(saved()->cMkh().keiyakusyahukenc2(), QStringLiteral("叔父"));
    EXPECT_EQ(saved()->cMkh().plenoraver(), QStringLiteral("3.00.00"));
    EXPECT_EQ(saved()->cMkh().keisankijunbi2(), QStringLiteral("2026/06/15"));
    EXPECT_EQ(saved()->beneficiaryname(), QStringLiteral("山田花子"));
    // Compares pointers: the bag holds the very report the form was using, not a copy.
    EXPECT_EQ(saved()->cTor(), report);

    hosyouGlobals().g_HosyouInfo = design(QStringLiteral("本人"));
    // The change flag is clear, so this opening restores the saved entries over the new design.
    open();
    // ui was taken before the form closed and still serves, because closing unloads the form
    // without destroying it.
    EXPECT_EQ(ui.txtYubin1->text(), QStringLiteral("123"));
    EXPECT_EQ(ui.txtKoukenninKankei->text(), QStringLiteral("叔父"));
    EXPECT_TRUE(ui.txtKoukenninKankei->isEnabled());
    EXPECT_EQ(box(u"txtKskokakubangou")->text(), QStringLiteral("AB123"));
    EXPECT_FALSE(ui.txtBirthYear->isEnabled());
    EXPECT_EQ(form().toriho(), report);
    // An edit in the handling report shows in the saved entries.
    report->setTxtCCI(QStringLiteral("1"));
    EXPECT_EQ(saved()->cTor()->txtCCI(), QStringLiteral("1"));
}

TEST_F(DIForm, aChangedDesignInitialisesAnewAndKeepsTheSavedBagUntilTheNextSave)
{
    open();
    form().controls().txtYubin1->setText(QStringLiteral("123"));
    click(form().controls().btnEnd);
    const auto first = saved();
    hosyouGlobals().g_HosyouInfo = design(QStringLiteral("本人"));
    // Same person and same figures as before: it is the flag, not a comparison of the designs,
    // that makes the form start afresh.
    hosyouGlobals().markDesignChanged();
    open();
    EXPECT_EQ(form().controls().txtYubin1->text(), QString());
    EXPECT_NE(form().toriho(), first->cTor());
    // Opening anew does not touch the slot. The earlier entries stay there until something is
    // saved over them.
    EXPECT_EQ(saved(), first);
}

TEST_F(DIForm, savesOnlyTheTextsTheChoicesAllow)
{
    hosyouGlobals().g_HosyouInfo = design(QStringLiteral("配偶者"));
    open();
    const auto &ui = form().controls();
    // Entry 0 means no era. The month typed below then belongs to no date and must not reach the
    // bag.
    ui.cbBirthNengou->setListIndex(0);
    ui.txtBirthMonth->setText(QStringLiteral("3"));
    // These texts are set from the program, past the choice that would allow them, so that the
    // filter applied on saving is what gets tested.
    ui.txtKankei->setText(QStringLiteral("叔父"));
    ui.cbKoukenninKankei->setListIndex(1);
    ui.txtKoukenninKankei->setText(QStringLiteral("祖母"));
    const auto &di = form().productControls();
    di.cbBeneficiaryType->setListIndex(1);
    box(u"txtBeneficiaryName")->setText(QStringLiteral("誰か"));
    click(ui.btnNext);
    click(di.chkHukasuru);
    box(u"txtSubstituteName")->setText(QStringLiteral("代理 人"));
    ASSERT_TRUE(form().SaveAll());
    EXPECT_EQ(saved()->cMkh().keiyasyaseinen2(), QString());
    EXPECT_EQ(saved()->cMkh().keiyakusyakankei2(), QString());
    EXPECT_EQ(saved()->cMkh().keiyakusyahukenc2(), QString());
    // The insured's birth month comes from the design and has its era, so it is kept.
    EXPECT_EQ(saved()->cMkh().hikeiyakuseinen2(), QStringLiteral("04"));
    // 昭和 is entry 1 in the insured's list, where the policyholder's list has it as entry 2.
    EXPECT_EQ(saved()->cMkh().hikeiyakusyaseinenu(), QStringLiteral("1"));
    EXPECT_EQ(saved()->beneficiaryname(), QString());
    EXPECT_EQ(saved()->substituteselect(), 1);
    EXPECT_EQ(saved()->substitutename(), QStringLiteral("代理 人"));
    // 付加しない wins and drops the proxy's names.
    click(di.chkHukasinai);
    ASSERT_TRUE(form().SaveAll());
    EXPECT_EQ(saved()->substituteselect(), 2);
    EXPECT_EQ(saved()->substitutename(), QString());
}

TEST_F(DIForm, theLivingNeedsRiderFixesTheProxyRider)
{
    hosyouGlobals().g_HosyouInfo = design(QStringLiteral("配偶者"));
    open();
    const auto &di = form().productControls();
    click(form().controls().btnNext);
    click(di.chkHukasuru);
    // The rider can be ticked just while 付加する is chosen for the proxy rider.
    ASSERT_TRUE(di.chkSpecialContractYes->isEnabled());
    click(di.chkSpecialContractYes);
    EXPECT_EQ(di.chkHukasuru->value(), 1);
    EXPECT_FALSE(di.chkHukasuru->isEnabled());
    EXPECT_FALSE(di.chkHukasinai->isEnabled());
    // Unticking the rider gives the two proxy boxes back to the operator.
    click(di.chkSpecialContractYes);
    EXPECT_TRUE(di.chkHukasuru->isEnabled());
    // Choosing 付加しない has to undo everything that rests on the proxy rider: the opposite tick and
    // the living needs rider, which is disabled as well.
    click(di.chkHukasinai);
    EXPECT_EQ(di.chkHukasuru->value(), 0);
    EXPECT_EQ(di.chkSpecialContractYes->value(), 0);
    EXPECT_FALSE(di.chkSpecialContractYes->isEnabled());
}

// --- field checks and the era rule -------------------------------------------------------

TEST_F(DIForm, aRefusedPostalCodeVetoesTheClickOnNext)
{
    open();
    const auto &ui = form().controls();
    // Focus and typed keys are needed here: the check runs when the operator leaves the box, and
    // the click on Next is what makes him leave it.
    ui.txtYubin1->setFocus();
    ui.txtYubin1->typeText(QStringLiteral("12"));
    ASSERT_EQ(QApplication::focusWidget(), ui.txtYubin1);
    click(ui.btnNext);
    // Two digits of three are refused: the box is emptied and the click is swallowed, so the page
    // stays. The second click finds an empty box, which passes.
    EXPECT_EQ(ui.txtYubin1->text(), QString());
    EXPECT_EQ(form().page(), 0);
    click(ui.btnNext);
    // page() counts from 0 where the page label counts from 1, so this is the page labelled 2.
    EXPECT_EQ(form().page(), 1);
    EXPECT_EQ(QApplication::focusWidget(), form().productControls().cbBeneficiaryType);
}

struct EraCase
{
    const char *name;
    // 1 is Taisho, 2 Showa, 3 Heisei, 4 Reiwa; 0 means no era chosen, and then nothing is checked.
    int era;
    // Texts and not numbers, because a box not yet filled in is an empty string and the check has
    // to cope with a half-entered date.
    const char16_t *year;
    const char16_t *month;
    const char16_t *day;
    // The single box the check empties, or None when the date may stand so far.
    application::BirthBox emptied;
};

void PrintTo(const EraCase &c, std::ostream *os) { *os << c.name; }

class EraBirthDate : public ::testing::TestWithParam<EraCase>
{
};

TEST_P(EraBirthDate, emptiesTheFirstBoxOutsideTheEra)
{
    const EraCase &c = GetParam();
    // The last argument stands for today. Fixing it at 2026/06/15 keeps the Reiwa cases stable, as
    // that era is bounded by today: Reiwa 8 is 2026, so 8/6/16 is one day too late.
    EXPECT_EQ(application::checkEraBirthDate(c.era, QString::fromUtf16(c.year), QString::fromUtf16(c.month),
                                             QString::fromUtf16(c.day), QDate(2026, 6, 15)),
              c.emptied);
}

using B = application::BirthBox;
// The boxes are judged from year to day and the first wrong one is named. Taisho begins on 1/7/30,
// Showa ends on 64/1/7 and Heisei on 31/4/30. A month past the end of a closed era is refused
// without a day, while a month before an era's start or after today waits until the day is there:
// Reiwa 8, July alone passes, July 1 does not. Leap years count: Showa 55 is 1980 and has a
// February 29 but no 30.
INSTANTIATE_TEST_SUITE_P(
    Cases, EraBirthDate,
    ::testing::Values(
        EraCase{"taisho16", 1, u"16", u"", u"", B::Year}, EraCase{"taisho1June", 1, u"1", u"6", u"15", B::Month},
        EraCase{"taisho1July29", 1, u"1", u"7", u"29", B::Day}, EraCase{"taisho1July30", 1, u"1", u"7", u"30", B::None},
        EraCase{"taisho15Dec26", 1, u"15", u"12", u"26", B::Day}, EraCase{"showa65", 2, u"65", u"", u"", B::Year},
        EraCase{"showa64Feb", 2, u"64", u"2", u"", B::Month}, EraCase{"showa64Jan8", 2, u"64", u"1", u"8", B::Day},
        EraCase{"showa55Feb30", 2, u"55", u"2", u"30", B::Day}, EraCase{"showa55Feb29", 2, u"55", u"2", u"29", B::None},
        EraCase{"heisei1Jan7", 3, u"1", u"1", u"7", B::Day}, EraCase{"heisei31Apr30", 3, u"31", u"4", u"30", B::None},
        EraCase{"heisei31May1", 3, u"31", u"5", u"1", B::Month}, EraCase{"heisei32", 3, u"32", u"", u"", B::Year},
        EraCase{"reiwa1Apr30", 4, u"1", u"4", u"30", B::Month}, EraCase{"reiwa1May1", 4, u"1", u"5", u"1", B::None},
        EraCase{"reiwa8Jun16", 4, u"8", u"6", u"16", B::Day}, EraCase{"reiwa9", 4, u"9", u"", u"", B::Year},
        EraCase{"reiwa8JulyBeforeItsDay", 4, u"8", u"7", u"", B::None},
        EraCase{"reiwa8July1", 4, u"8", u"7", u"1", B::Month},
        EraCase{"reiwa1AprilBeforeItsDay", 4, u"1", u"4", u"", B::None},
        EraCase{"heisei31MayBeforeItsDay", 3, u"31", u"5", u"", B::Month},
        EraCase{"reiwa6Feb29", 4, u"6", u"2", u"29", B::None}, EraCase{"noEra", 0, u"99", u"99", u"99", B::None}),
    [](const auto &c) { return std::string(c.param.name); });

TEST_F(DIForm, choosingTheEraChecksTheBirthDateAtOnce)
{
    hosyouGlobals().g_HosyouInfo = design(QStringLiteral("配偶者"));
    open();
    const auto &ui = form().controls();
    ui.cbBirthNengou->setListIndex(2);
    ui.txtBirthYear->setText(QStringLiteral("50"));
    // Year 50 is fine in Showa, but Taisho ends with year 15, so changing the era alone must empty
    // the box.
    ui.cbBirthNengou->setListIndex(1);
    EXPECT_EQ(ui.txtBirthYear->text(), QString());
    // Without an era there is no date to enter, and the boxes are disabled.
    ui.cbBirthNengou->setListIndex(0);
    EXPECT_FALSE(ui.txtBirthMonth->isEnabled());
}

// --- closing ----------------------------------------------------------------------------------

TEST_F(DIForm, afterAFailedOpeningNothingIsPublished)
{
    // Spoils the design before the form reads it, so that the initialisation fails and the form
    // stays open uninitialised.
    hosyouGlobals().g_HosyouInfo->setBeforeCnt(QStringLiteral("x"));
    open();
    ASSERT_FALSE(messages.shown().empty());
    EXPECT_EQ(messages.shown().back().text, QStringLiteral("申込書の初期化に失敗しました。"));
    EXPECT_FALSE(form().isInitialised());
    // Set after the opening so that the last check can show that closing did not clear it.
    hosyouGlobals().g_SekkeiHenkoFlag = true;
    // Output is refused as well, since there are no initialised entries to write.
    click(form().controls().chkOutput);
    EXPECT_EQ(messages.shown().back().text, QStringLiteral("申込書の出力に失敗しました。"));
    // Closing must still work, but without a save: the slot stays empty, and the design change
    // stays pending for the next opening.
    clickCloseBox();
    EXPECT_FALSE(form().isLoaded());
    EXPECT_EQ(*hensyuSlots().of(plenora::catalogue::DisabilityTerm), nullptr);
    EXPECT_TRUE(hosyouGlobals().g_SekkeiHenkoFlag);
}

// The main program's host whose slot cannot be found, so that every save fails.
class HostWithoutSlot final : public ApplicationHost
{
public:
    const CLS_HOSYOU_INFO *design() const override { return mainProgramHost().design(); }
    bool designChanged() const override { return mainProgramHost().designChanged(); }
    void designTakenOver() override { mainProgramHost().designTakenOver(); }
    std::shared_ptr<ApplicationBag> *slot(const QString &name) override
    {
        // A null slot is what makes the save fail. The design calls above still reach the main
        // program's host, so the form opens and shows the design as usual.
        return failing ? nullptr : mainProgramHost().slot(name);
    }
    // The two windows have no part in this test, so the host opens neither.
    void openHandlingReport(QWidget *, const QString &, std::shared_ptr<CLS_TORIHO>) override {}
    void openPrintControl(QWidget *, const catalogue::Product &, const WriterContext &) override {}
    bool failing = false;
};

TEST_F(DIForm, aFailedSaveOnCloseKeepsTheFormTheDesignAndTheFlag)
{
    HostWithoutSlot host;
    form().setHost(&host);
    open();
    hosyouGlobals().g_SekkeiHenkoFlag = true;
    // Kept for comparing addresses only: the form must hold on to the same design object, not to
    // an equal one.
    const CLS_HOSYOU_INFO *record = hosyouGlobals().g_HosyouInfo.get();
    // Switched on after opening, so that saving is the one thing that fails.
    host.failing = true;
    clickCloseBox();
    EXPECT_TRUE(form().isLoaded());
    EXPECT_EQ(messages.shown().back().text, QStringLiteral("終了に失敗しました。"));
    // The close box and the button are separate ways out, and both have to keep the form open when
    // the save fails.
    click(form().controls().btnEnd);
    EXPECT_TRUE(form().isLoaded());
    EXPECT_EQ(hosyouGlobals().g_HosyouInfo.get(), record);
    EXPECT_TRUE(hosyouGlobals().g_SekkeiHenkoFlag);
    EXPECT_EQ(*hensyuSlots().of(plenora::catalogue::DisabilityTerm), nullptr);
    // Once the slot can be found again the same form saves and closes, so the failed attempts have
    // lost no entries.
    host.failing = false;
    click(form().controls().btnEnd);
    EXPECT_FALSE(form().isLoaded());
    EXPECT_NE(saved(), nullptr);
    EXPECT_FALSE(hosyouGlobals().g_SekkeiHenkoFlag);
    // The host is a local of this test; the form must let go of it before it is destroyed.
    form().setHost(nullptr);
}

TEST_F(DIForm, theHandlingReportHandsItsReportBackToThisForm)
{
    open();
    // Holding this pointer keeps the old report alive, so a new one cannot turn up at the same
    // address and make the comparison below misleading.
    const auto before = form().toriho();
    // Runs while the click on btnToriho below is waiting for the report window to close.
    QTimer::singleShot(0, [] {
        auto &toriho = Forms::instance<frmToriho>();
        // Clearing asks for confirmation. The box answers OK for this block alone, and the guard
        // then restores the previous one.
        ScriptedMessageBox ok({MsgAnswer::OK});
        ScopedSeam<MessageBox> guard(ok);
        toriho.findChild<QPushButton *>(QStringLiteral("btnClear"))->click();
        toriho.findChild<QPushButton *>(QStringLiteral("btnBack"))->click();
    });
    click(form().controls().btnToriho);
    ASSERT_NE(form().toriho(), nullptr);
    // The form must take over the report it is handed back, a different object from the one it
    // opened with, and still naming the contractor from the design.
    EXPECT_NE(form().toriho(), before);
    EXPECT_EQ(form().toriho()->txtContractor(), QStringLiteral("山田太郎"));
}

TEST_F(DIForm, screenshotsOfTheThreePagesOfACorporateDesign)
{
    hosyouGlobals().g_HosyouInfo = design(QStringLiteral("法人"));
    open();
    for (int page = 1; page <= 3; ++page) {
        EXPECT_TRUE(saveScreenshot(
            &form(), plenora::testing::docsScreenshot(QStringLiteral("di-application-page%1.png").arg(page))));
        // Next is not clicked after the third picture, because there is no fourth page.
        if (page < 3)
            click(form().controls().btnNext);
    }
}

} // namespace

namespace {

// From the entry form through "申込書印刷" and the print control to a copy of the
// workbook, as the operator makes it for a corporate contract; the copy is
// then read by the real clients.
class DIOutput : public DIForm
{
protected:
    void SetUp() override
    {
        // The base puts the 本人 design in place, so the corporate one has to be set after it.
        DIForm::SetUp();
        hosyouGlobals().g_HosyouInfo = design(QStringLiteral("法人"));
    }
    // Declared before the seam that points to it, so that it outlives the seam.
    platform::ui::doubles::ScriptedSaveFileDialog saveDialog{{}};
    ScopedSeam<SaveFileDialog> saveSeam{saveDialog};

    // Shows the print control from "申込書印刷"; `act` runs inside it, then it closes.
    void throughPrintControl(std::function<void(frmMousikomi_PrintCtrl &)> act)
    {
        // The click below blocks until the print control closes, so the work inside is queued
        // first. The timer keeps its own copy of act, and unloading the control is what lets the
        // click return.
        QTimer::singleShot(0, [act] {
            auto &control = Forms::instance<frmMousikomi_PrintCtrl>();
            act(control);
            control.unload();
        });
        click(form().controls().chkOutput);
    }
};

using DIRealClient = DIOutput;

// DIRealClient is another name for the same fixture. It gives the tests that need the real
// programs a suite name of their own, by which a test filter can pick them or leave them out.
TEST_F(DIRealClient, corporateApplicationWithBothConfirmationsIsCopiedAndReadByTheRealClients)
{
    open();
    const auto &ui = form().controls();
    ui.txtYubin1->setText(QStringLiteral("100"));
    ui.txtYubin2->setText(QStringLiteral("0005"));
    // For a corporate contract this is the person's name, which the form opens without.
    ui.txtName->setText(QStringLiteral("代表 一郎"));
    const QString target = dir.filePath(QStringLiteral("DI.xlsx"));
    saveDialog.addAnswer(target);
    throughPrintControl([](frmMousikomi_PrintCtrl &control) {
        const auto &c = control.controls();
        // The tax confirmation is on offer for a corporate contract but starts unticked, so its
        // sheets appear because of the tick below.
        EXPECT_TRUE(c.chkZeimu->isEnabled());
        EXPECT_EQ(c.chkZeimu->value(), 0);
        c.chkIkou->setValue(1);
        c.optKeiyaku70Up->setChecked(true);
        c.chkZeimu->setValue(1);
        // The shortcut saves a copy where the plain click on the same button prints.
        QTest::keyClick(c.cmdPrint, Qt::Key_E, Qt::ControlModifier);
    });
    ASSERT_TRUE(QFileInfo::exists(target));
    // The suggested name is made of the date without separators, the product's short name and the
    // form's title; 2026/06/15 becomes 20260615.
    EXPECT_EQ(saveDialog.requests().back().fileName, QStringLiteral("20260615_DI_申込書.xlsx"));
    EXPECT_EQ(messages.shown().back().text, QStringLiteral("帳票を出力しました。"));

    const QString out =
        readWorkbookByRealClients(target, platform::settings::workbookPassword(), dir.filePath(QStringLiteral("pdf")));
    EXPECT_TRUE(out.contains(QStringLiteral("WRONG-PASSWORD-REFUSED")));
    // Nine sheets in this order: three of the application, since a corporation brings the
    // insured's copy, then four from chkIkou and two from chkZeimu.
    EXPECT_TRUE(out.contains(QStringLiteral("SHEETS=申込書_生活障害保障型定期保険,保険契約者控,被保険控,"
                                            "意向確認書_保険社用,意向確認書_契約者控,保険商品ご説明_保険社用,"
                                            "保険商品ご説明_契約者控,税務確認書_法人,税務確認書_法人2")))
        << out.left(300).toStdString();
    EXPECT_TRUE(out.contains(QStringLiteral("生活障害保障型定期保険")));
    EXPECT_TRUE(out.contains(QStringLiteral("ゾヴ商事株式会社")));
    EXPECT_TRUE(out.contains(QStringLiteral("代表 一郎")));
    EXPECT_TRUE(out.contains(QStringLiteral("●")));
}

// The titles of the sheets a job printed, in the order they come in its
// text; the sheets are told apart by their titles.
QStringList printedTitles(const QString &printed)
{
    // No title is contained in another: the closing bracket tells 税務確認書（法人） from the signature
    // sheet, so one cannot be found in place of the other.
    static const QStringList titles = {
        QStringLiteral("申込書（生活障害保障型定期保険）"),
        QStringLiteral("申込書（保険契約者控）"),
        QStringLiteral("申込書（被保険者控）"),
        QStringLiteral("意向確認書（保険会社用）"),
        QStringLiteral("意向確認書（ご契約者控）"),
        QStringLiteral("保険商品ご説明（保険会社用）"),
        QStringLiteral("保険商品ご説明（ご契約者控）"),
        QStringLiteral("税務確認書（法人）"),
        QStringLiteral("税務確認書（法人・ご署名）"),
        QStringLiteral("税務確認書（個人事業主）"),
        QStringLiteral("税務確認書（個人事業主・ご署名）"),
    };
    // Text taken from a printed page can have blanks between characters, which would hide a title
    // from the search.
    const QString text = QString(printed).remove(u' ');
    std::vector<std::pair<qsizetype, QString>> found;
    for (const QString &title : titles) {
        // Takes the first place where the title occurs, so a title repeated on several pages is
        // listed once. A title that is missing is left out, and the comparison with the expected
        // list then fails.
        if (const qsizetype at = text.indexOf(title); at >= 0)
            found.emplace_back(at, title);
    }
    // Pairs sort by their first member, the position, which turns the fixed order of the list into
    // the order of printing: titles found at 900 and 20 come out with the second one first.
    std::sort(found.begin(), found.end());
    QStringList order;
    for (const auto &[at, title] : found)
        order << title;
    return order;
}

// Printed through a print system of the test's own by the real spreadsheet
// application: one job a print, holding the application and the ticked
// confirmation sheets only, sheet for sheet in the workbook's order, as
// LibreOffice renders the work file.
TEST_F(DIRealClient, theApplicationWithItsTickedConfirmationsReachesTheQueueAsOneJob)
{
    // Without the print service the test counts as skipped and not as failed.
    if (!platform::print::testing::PrivateCups::installed())
        GTEST_SKIP() << "cupsd missing (./go setup installs it)";
    const platform::excel::testing::ScopedRenderTimeout busyMachine;
    platform::print::testing::PrivateCups cups;
    ASSERT_TRUE(cups.start()) << cups.error().toStdString();
    open();
    const auto &ui = form().controls();
    ui.txtYubin1->setText(QStringLiteral("100"));
    ui.txtYubin2->setText(QStringLiteral("0005"));
    ui.txtName->setText(QStringLiteral("代表 一郎"));
    const auto print = [&](bool zeimu) {
        // Each print uses up one answer, so it is added per call and before the print control
        // opens.
        messages.addAnswer(MsgAnswer::OK);
        throughPrintControl([zeimu](frmMousikomi_PrintCtrl &control) {
            const auto &c = control.controls();
            c.chkIkou->setValue(1);
            c.optKeiyaku70Up->setChecked(true);
            // Set in both directions, so the second run does not depend on what the print control
            // may remember from the first.
            c.chkZeimu->setValue(zeimu ? 1 : 0);
            c.cmdPrint->click();
        });
        EXPECT_EQ(messages.shown().back().text, QStringLiteral("帳票を出力しました。"));
    };
    const QStringList application = {QStringLiteral("申込書（生活障害保障型定期保険）"),
                                     QStringLiteral("申込書（保険契約者控）"), QStringLiteral("申込書（被保険者控）")};
    const QStringList intention = {
        QStringLiteral("意向確認書（保険会社用）"), QStringLiteral("意向確認書（ご契約者控）"),
        QStringLiteral("保険商品ご説明（保険会社用）"), QStringLiteral("保険商品ご説明（ご契約者控）")};
    // A corporate contract: the corporate tax sheets, not those of a sole proprietor.
    const QStringList tax = {QStringLiteral("税務確認書（法人）"), QStringLiteral("税務確認書（法人・ご署名）")};

    print(true);
    // Jobs reach the queue some time after the click, so the test waits for them. The number is
    // the total so far, which is why the second print waits for 2.
    ASSERT_TRUE(cups.waitForJobs(1)) << cups.log().toStdString();
    const auto both = cups.jobs().back();
    EXPECT_EQ(both.printer, QStringLiteral("Office-A4"));
    const QString printed = cups.documentText(both);
    EXPECT_TRUE(printed.contains(QStringLiteral("代表 一郎")));
    EXPECT_EQ(printedTitles(printed), application + intention + tax);
    // Stronger than the titles: the whole text of the job must equal that of the work file, so no
    // sheet is added, lost or changed on the way to the printer.
    EXPECT_EQ(printed,
              platform::excel::testing::renderedText(mousikomiWorkFile(), platform::settings::workbookPassword()));

    // 税務確認書 unticked: its sheets are not printed, the others keep their order.
    print(false);
    ASSERT_TRUE(cups.waitForJobs(2)) << cups.log().toStdString();
    // Exactly two jobs after two prints: the sheets of one print are not spread over several jobs.
    ASSERT_EQ(cups.jobs().size(), 2u);
    EXPECT_EQ(printedTitles(cups.documentText(cups.jobs().back())), application + intention);
    // The print session is shared by the whole process; the reset keeps this test's printing from
    // carrying over into later tests.
    platform::print::PrintSession::instance().reset();
}

TEST_F(DIOutput, printingSendsOneJobWithEverySheet)
{
    // The sink records the jobs in place of a printer and must outlive the guard that installs it,
    // hence the order of the two lines.
    platform::print::doubles::RecordingPrintSink sink;
    platform::print::ScopedPrintSink sinkGuard{sink};
    // Stands in for the spreadsheet program, so unlike the tests above this one needs neither that
    // program nor a print service.
    platform::excel::testing::ScopedFakeRenderer renderer;
    open();
    messages.addAnswer(MsgAnswer::OK);
    throughPrintControl([](frmMousikomi_PrintCtrl &control) {
        EXPECT_TRUE(saveScreenshot(&control,
                                   plenora::testing::docsScreenshot(QStringLiteral("application-print-control.png"))));
        control.controls().cmdPrint->click();
    });
    // One job, although the work file has several sheets.
    ASSERT_EQ(sink.jobs().size(), 1u);
    EXPECT_EQ(messages.shown().back().text, QStringLiteral("帳票を出力しました。"));
    // The work file holds the three application sheets.
    EXPECT_TRUE(QFileInfo::exists(mousikomiWorkFile()));
}

} // namespace
