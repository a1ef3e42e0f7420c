// Mouse clicks reach the window first, as the operator's do, so that a box's check runs.
#include "platform/print/OutputFailure.h"
#include "platform/excel/testing/FakeRenderer.h"
#include "tests/support/WindowMouse.h"
#include "applications/lttp/frmMousikomi_LTTP.h"

#include "applications/common/HensyuSlots.h"
#include "applications/lttp/CLS_MOUSIKOMILTTP.h"
#include "applications/lttp/CLS_MOUSIKOMILTTPHENSYU.h"
#include "applications/printctrl/MousikomiWorkbook.h"
#include "applications/printctrl/frmMousikomi_PrintCtrl.h"

#include "plan/design/CLS_HOSYOU_INFO.h"
#include "plan/screen/HosyouGlobals.h"
#include "tests/support/ApplicationFormFixture.h"
#include "tests/support/WriterFixture.h"

#include "platform/print/PrintSession.h"
#include "platform/print/testing/RecordingPrintSink.h"
#include "platform/settings/Settings.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Forms.h"
#include "platform/ui/MultiLineTextBox.h"
#include "platform/ui/OptionButton.h"
#include "platform/ui/Screenshot.h"
#include "platform/ui/Seams.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/testing/MemoryClipboard.h"
#include "platform/ui/testing/ScriptedMessageBox.h"
#include "platform/ui/testing/ScriptedSaveFileDialog.h"
#include "tests/support/DocsScreenshot.h"
#include "shell/ProductCatalogue.h"

#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace platform::ui;
using namespace plenora;
using platform::ui::doubles::ScriptedMessageBox;

namespace {

// A priced design of the form's products as the coverage screen leaves it in
// g_HosyouInfo: by default a corporate LTTP contract of type 60歳低CV型 with
// the rider 生活障害保障型逓減定期保険特約.
std::unique_ptr<CLS_HOSYOU_INFO> design(const QString &relationship,
                                        const QString &product = QString::fromUtf16(LTTPProductName))
{
    // Row 0 holds the main contract and row 1 the rider. Of the argument values, only 法人 changes a
    // name: it makes the contractor a company, while any other relationship leaves contractor and
    // insured the same person.
    auto info = std::make_unique<CLS_HOSYOU_INFO>();
    info->setZokugara(relationship);
    info->setKeiyakushaName(relationship == u"法人" ? QStringLiteral("ゾヴ商事株式会社") : QStringLiteral("山田太郎"));
    info->setKeiyakushaNameKana(QStringLiteral("ﾔﾏﾀﾞﾀﾛｳ"));
    info->setHihokenshaName(QStringLiteral("山田太郎"));
    info->setHihokenshaNameKana(QStringLiteral("ﾔﾏﾀﾞﾀﾛｳ"));
    info->setSex(1);
    info->setBirthday(QStringLiteral("1975/04/03"));
    info->setYearsOld(51);
    info->setCalDate(QStringLiteral("2026/07/01"));
    info->setHokenKind(0, product);
    info->setHokenType(0, QStringLiteral("60歳低CV型"));
    info->setHokenTerm(0, QStringLiteral("90歳"));
    info->setHaraiTerm(0, QStringLiteral("60歳"));
    info->setHokenSum(0, QStringLiteral("1,000万"));
    info->setHokenKind(1, QStringLiteral("生活障害保障型逓減定期保険特約"));
    info->setHokenTerm(1, QStringLiteral("65歳"));
    info->setHokenSum(1, QStringLiteral("500万"));
    info->setHaraikomihouhou(QStringLiteral("月払（口座振替）"));
    info->setBeforeCnt(QString());
    info->setSyokaiSum(QStringLiteral("23,456"));
    info->setHokenTot(QStringLiteral("23,456"));
    info->setMaeSum(QStringLiteral("0"));
    return info;
}

// Fixture for the entry form. ApplicationFormFixture takes the product registration and the first
// design from these overrides; a test that needs another design replaces g_HosyouInfo before it
// calls open(), because the form reads the design while opening.
class LTTPForm : public ApplicationFormFixture<frmMousikomi_LTTP>
{
protected:
    void registerProduct() override { registerLTTP(); }
    std::unique_ptr<CLS_HOSYOU_INFO> initialDesign() override { return design(QStringLiteral("法人")); }
    template <class T>
    T *control(const char16_t *name)
    {
        // The lookup goes by object name and by type, so it yields null when the name exists but
        // belongs to another class than T.
        return form().findChild<T *>(QString::fromUtf16(name));
    }
    static std::shared_ptr<CLS_MOUSIKOMILTTPHENSYU> saved(const std::shared_ptr<ApplicationBag> &slot)
    {
        return savedBag<CLS_MOUSIKOMILTTPHENSYU>(slot);
    }
};

TEST_F(LTTPForm, corporateLttpDesignFillsTheTypesTheMainRowAndTheRiderRow_andFixesTheProxyRider)
{
    open();
    const auto &ui = form().controls();
    const auto &lt = form().productControls();
    EXPECT_EQ(form().windowTitle(), QStringLiteral("申込書_終身・定期・養老・介護・ガン"));
    EXPECT_EQ(ui.lbTitle->text(), QString::fromUtf16(LTTPProductName));
    EXPECT_EQ(ui.Frame1[1]->size(), QSize(808, 455));
    EXPECT_EQ(ui.cbSeibetu->text(), QStringLiteral("法人"));
    EXPECT_FALSE(ui.cbSeibetu->isEnabled());
    EXPECT_EQ(lt.cbLTTPType->listIndex(), 4);
    // 60歳低CV型 is looked up in the list of this product alone: cbLTTPType moves to 4 while
    // cbLCVWLType, which serves the 低CV whole life product in the plan cases below, stays at 0.
    EXPECT_EQ(lt.cbLCVWLType->listIndex(), 0);
    EXPECT_EQ(lt.cbInsuranceSelect->listIndex(), 5);
    EXPECT_EQ(lt.cbPaymentTerm->text(), QStringLiteral("月払"));
    // The two boxes of the main row come from different design fields: the age box takes the
    // coverage term (90歳 becomes 90), the term box the payment term (60歳 becomes 60).
    EXPECT_EQ(lt.txtContract01age->text(), QStringLiteral("90"));
    EXPECT_EQ(lt.txtContract01term->text(), QStringLiteral("60"));
    // The rows count in different units. The main sum 1,000万 is 10,000,000 and shows as 100000,
    // that is in hundreds, whereas the rider's 500万 shows as 500, in units of 万.
    EXPECT_EQ(lt.txtContract01payMon->text(), QStringLiteral("100000"));
    EXPECT_EQ(lt.txtContract04age->text(), QStringLiteral("65"));
    EXPECT_EQ(lt.txtContract04payMon->text(), QStringLiteral("500"));
    // The thousands separator is dropped: 23,456 in the design becomes 23456.
    EXPECT_EQ(lt.txtGoukeihoukenryou->text(), QStringLiteral("23456"));
    // For a corporate contractor the form ticks chkHukasinai itself and locks it together with
    // chkHukasuru and chkSpecialContractYes, so the operator cannot choose otherwise.
    EXPECT_EQ(lt.chkHukasinai->value(), 1);
    EXPECT_FALSE(lt.chkHukasinai->isEnabled());
    EXPECT_FALSE(lt.chkHukasuru->isEnabled());
    EXPECT_FALSE(lt.chkSpecialContractYes->isEnabled());
    // List positions count from 0. The later tests select by number, so moving an entry would
    // change what setListIndex(2) means there.
    EXPECT_EQ(ui.cbKshoukenryokubunchk->list(2), QStringLiteral("P建"));
    EXPECT_EQ(lt.cbPaymentTerm->list(4), QStringLiteral("一時払"));
    ASSERT_NE(form().toriho(), nullptr);
    EXPECT_EQ(form().toriho()->txtContractor(), QStringLiteral("ゾヴ商事株式会社"));
}

// Periods and payments of the main contract as the design may hold them.
struct PlanCase
{
    // Used as the test's name suffix as well as in failure output, so it may hold only letters and
    // digits and must be unique within the suite.
    const char *name;
    const char16_t *product;
    const char16_t *type;
    const char16_t *term;
    const char16_t *payment;
    const char16_t *method;
    // Expected position in cbInsuranceSelect, which depends on the product: 1 for 終身保険 and 7 for
    // 終身保険 (低CV型付).
    int insurance;
    // Expected position in cbLCVWLType; 0 when the product carries no low CV type, as with 基本型.
    int lcvwl;
    bool wholeLife;
    const char16_t *age;
    // Expected text when the payment term is a word (一時払 or 終身). It is empty when the term is a
    // number, and then paymentYears is filled instead.
    const char16_t *termKind;
    const char16_t *paymentYears;
    // Frequency and route are the two halves of the one text in method, given as positions in
    // cbPaymentTerm and cbPaymentType.
    int frequency;
    int route;
};
// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of PlanCase. Without it a failing case would be shown as raw bytes instead of its name.
void PrintTo(const PlanCase &c, std::ostream *os) { *os << c.name; }

class LTTPFormPlans : public LTTPForm, public ::testing::WithParamInterface<PlanCase>
{
};

TEST_P(LTTPFormPlans, startFromTheDesignsMainContract)
{
    const PlanCase &c = GetParam();
    auto info = design(QStringLiteral("本人"), QString::fromUtf16(c.product));
    info->setHokenType(0, QString::fromUtf16(c.type));
    info->setHokenTerm(0, QString::fromUtf16(c.term));
    info->setHaraiTerm(0, QString::fromUtf16(c.payment));
    info->setHaraikomihouhou(QString::fromUtf16(c.method));
    // The design must be in place before open(): the form fills its controls from it at that
    // point.
    hosyouGlobals().g_HosyouInfo = std::move(info);
    open();
    const auto &lt = form().productControls();
    EXPECT_EQ(lt.cbInsuranceSelect->listIndex(), c.insurance);
    EXPECT_EQ(lt.cbLCVWLType->listIndex(), c.lcvwl);
    // A coverage term of 終身 ticks the whole life box and leaves the age empty; 5年 leaves the box
    // clear and gives the age 05, padded to two digits.
    EXPECT_EQ(lt.chkContract01TypeChk->value(), c.wholeLife ? 1 : 0);
    EXPECT_EQ(lt.txtContract01age->text(), QString::fromUtf16(c.age));
    EXPECT_EQ(lt.txtContract01TermChk->text(), QString::fromUtf16(c.termKind));
    EXPECT_EQ(lt.txtContract01term->text(), QString::fromUtf16(c.paymentYears));
    // The method text is split at its bracket: 月払（団体Ａ扱） gives frequency 3 and route 2, 年払（振込）
    // gives 1 and 4. 一時払 has no bracket, so its frequency is 4 and its route 0.
    EXPECT_EQ(lt.cbPaymentTerm->listIndex(), c.frequency);
    EXPECT_EQ(lt.cbPaymentType->listIndex(), c.route);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, LTTPFormPlans, ::testing::Values(
    PlanCase{"wholeLifePaidToSixty", u"終身保険", u"基本型", u"終身", u"60歳", u"年払（振込）", 1, 0, true, u"", u"", u"60", 1, 4},
    PlanCase{"singlePremiumSetsTheFrequencyAndNoRoute", u"終身保険", u"基本型", u"終身", u"一時払", u"一時払", 1, 0, true, u"", u"一時払", u"", 4, 0},
    PlanCase{"periodsOfOneDigitGetTheirZero", u"終身保険 (低CV型付)", u"70歳低CV型", u"5年", u"5年", u"月払（団体Ａ扱）", 7, 4, false, u"05", u"", u"05", 3, 2},
    PlanCase{"wholeLifePayment", u"終身保険 (低CV型付)", u"20年低CV型", u"終身", u"終身", u"年払（前納）", 7, 8, true, u"", u"終身", u"", 1, 1}),
    [](const auto &c) { return std::string(c.param.name); });
// clang-format on

TEST_F(LTTPForm, backAndReopenShowTheSamePages_aDesignEditStartsAnew_andEachProductKeepsItsOwnEntries)
{
    open();
    // Both references are used again after each reopening, so the test relies on the form keeping
    // the same controls when it is unloaded.
    const auto &ui = form().controls();
    const auto &lt = form().productControls();
    ui.txtYubin1->setText(QStringLiteral("100"));
    // The blanks around the address are there to be trimmed: the bag must hold it without them.
    ui.txtJuusyo1->setText(QStringLiteral(" 東京都千代田区 "));
    ui.txtName->setText(QStringLiteral("代表 一郎"));
    lt.cbBeneficiaryType->setListIndex(2);
    box(u"txtBeneficiaryName")->setText(QStringLiteral("山田花子"));
    // Position 1 is not the choice that asks for a named person, so the text entered next has to
    // be missing from the bag.
    lt.cbFullTermType->setListIndex(1);
    box(u"txtFullTermName")->setText(QStringLiteral("残らない"));
    ui.cbSelectType->setListIndex(4);
    ui.cbKshoukenryokubunchk->setListIndex(2);
    box(u"txtKskanyusyabangou")->setText(QStringLiteral("12345678901"));
    // Kept to compare identity, not content: the saved bag and the reopened form must hold this
    // very object, while an opening after a design edit must hold a different one.
    const auto report = form().toriho();
    click(ui.btnEnd);
    EXPECT_FALSE(form().isLoaded());
    const auto bag = saved(*hensyuSlots().of(plenora::catalogue::LowSurrenderTerm));
    ASSERT_NE(bag, nullptr);
    // Each product of the form has its own slot, so saving one may not touch its neighbour's.
    EXPECT_EQ(*hensyuSlots().of(plenora::catalogue::WholeLife), nullptr);
    EXPECT_EQ(bag->cMkh().keiyakusyaad1(), QStringLiteral("東京都千代田区"));
    EXPECT_EQ(bag->beneficiaryname(), QStringLiteral("山田花子"));
    // The maturity beneficiary's texts are kept only under "下記のとおり指定".
    EXPECT_EQ(bag->fulltermname(), QString());
    // The two proxy tick boxes are stored as one number: 2 when chkHukasinai is ticked, 1 when
    // chkHukasuru is.
    EXPECT_EQ(bag->substituteselect(), 2);
    EXPECT_EQ(bag->lttptype(), 4);
    EXPECT_EQ(bag->insuranceselect(), 5);
    EXPECT_EQ(bag->contract04paymon(), QStringLiteral("500"));
    // The design has no value for this row, which is saved as an empty text.
    EXPECT_EQ(bag->contract03term(), QString());
    EXPECT_EQ(bag->cMkh().kskokutichk(), 4);
    EXPECT_EQ(bag->cMkh().kshoukenryokubunchk(), 2);
    EXPECT_EQ(bag->cTor(), report);

    // A new design object with the same contents does not count as an edit. As long as
    // g_SekkeiHenkoFlag is not set, the saved entries win over the design.
    hosyouGlobals().g_HosyouInfo = design(QStringLiteral("法人"));
    open();
    EXPECT_EQ(ui.txtYubin1->text(), QStringLiteral("100"));
    EXPECT_EQ(ui.txtName->text(), QStringLiteral("代表 一郎"));
    EXPECT_EQ(box(u"txtBeneficiaryName")->text(), QStringLiteral("山田花子"));
    // Reopening has to restore the enabled state along with the text, otherwise the saved name
    // could be seen but not corrected.
    EXPECT_TRUE(box(u"txtBeneficiaryName")->isEnabled());
    EXPECT_EQ(ui.cbKshoukenryokubunchk->listIndex(), 2);
    EXPECT_EQ(lt.chkHukasinai->value(), 1);
    EXPECT_EQ(form().toriho(), report);
    click(ui.btnEnd);

    // An edit of the design: the next opening starts from the design.
    hosyouGlobals().g_HosyouInfo = design(QStringLiteral("法人"));
    // This flag is what makes the form pass over the saved bag: the postal code comes up empty and
    // the toriho object is a new one.
    hosyouGlobals().g_SekkeiHenkoFlag = true;
    open();
    EXPECT_EQ(ui.txtYubin1->text(), QString());
    EXPECT_NE(form().toriho(), report);
    click(ui.btnEnd);

    // 終身保険 keeps its own entries.
    hosyouGlobals().g_HosyouInfo = design(QStringLiteral("本人"), QString::fromUtf16(WLProductName));
    open();
    EXPECT_EQ(ui.txtYubin1->text(), QString());
    ui.txtYubin1->setText(QStringLiteral("200"));
    click(ui.btnEnd);
    ASSERT_NE(saved(*hensyuSlots().of(plenora::catalogue::WholeLife)), nullptr);
    EXPECT_EQ(saved(*hensyuSlots().of(plenora::catalogue::WholeLife))->cMkh().keiyakusyayubin1(),
              QStringLiteral("200"));
    // Closing the form after the design edit saved its empty page over the earlier 100. The value
    // 200 typed for 終身保険 must not appear here either.
    EXPECT_EQ(saved(*hensyuSlots().of(plenora::catalogue::LowSurrenderTerm))->cMkh().keiyakusyayubin1(), QString());
    // No design of this product was opened, so its slot is still null.
    EXPECT_EQ(*hensyuSlots().of(plenora::catalogue::WholeLifeLowCv), nullptr);
}

TEST_F(LTTPForm, aDesignOfAnotherMainProductKeepsNothingAndTheFormCloses)
{
    hosyouGlobals().g_HosyouInfo = design(QStringLiteral("本人"), QStringLiteral("非更新型定期保険"));
    open();
    // An entry is typed so that there is something to save; on closing it must reach none of the
    // three slots, and no message may appear.
    form().controls().txtYubin1->setText(QStringLiteral("100"));
    click(form().controls().btnEnd);
    EXPECT_FALSE(form().isLoaded());
    EXPECT_EQ(messages.count(), 0u);
    EXPECT_EQ(*hensyuSlots().of(plenora::catalogue::LowSurrenderTerm), nullptr);
    EXPECT_EQ(*hensyuSlots().of(plenora::catalogue::WholeLife), nullptr);
    EXPECT_EQ(*hensyuSlots().of(plenora::catalogue::WholeLifeLowCv), nullptr);
}

TEST_F(LTTPForm, theMaturityBeneficiarysBoxesSelectTheirTextOnEntry)
{
    open();
    // A widget on a page that is not shown cannot take the focus, so the form has to stand on page
    // 2 first.
    click(form().controls().btnNext);
    // This choice opens the boxes for entry; a disabled box would ignore setFocus().
    form().productControls().cbFullTermType->setListIndex(2);
    for (const char16_t *name : {u"txtFullTermNameFuri", u"txtFullTermName"}) {
        TextBox *entry = box(name);
        ASSERT_NE(entry, nullptr);
        entry->setText(QStringLiteral("ﾔﾏﾀﾞ"));
        // The focus is moved away first. Setting it on a box that already has it raises no focus
        // event, and the selection on entry would not run.
        form().productControls().cbFullTermType->setFocus();
        entry->setFocus();
        EXPECT_EQ(entry->selectedText(), QStringLiteral("ﾔﾏﾀﾞ")) << QString::fromUtf16(name).toStdString();
    }
    // The relationship box is a multi-line control, so it is looked up under its own type and its
    // selection is read through the text cursor.
    auto *relationship = control<MultiLineTextBox>(u"txtFullTermRelationship");
    ASSERT_NE(relationship, nullptr);
    relationship->setText(QStringLiteral("長男"));
    form().productControls().cbFullTermType->setFocus();
    relationship->setFocus();
    EXPECT_EQ(relationship->textCursor().selectedText(), QStringLiteral("長男"));
}

TEST_F(LTTPForm, theLivingNeedsRiderTicksAndFixesTheProxyRider_andTheTermKindIsStoredAsItsCode)
{
    // A personal design is needed, since a corporate one locks the proxy boxes.
    hosyouGlobals().g_HosyouInfo = design(QStringLiteral("本人"));
    hosyouGlobals().g_HosyouInfo->setHaraiTerm(0, QStringLiteral("一時払"));
    open();
    const auto &lt = form().productControls();
    lt.chkHukasuru->setValue(1);
    EXPECT_TRUE(box(u"txtSubstituteName")->isEnabled());
    // With the rider ticked, chkHukasuru has to stay at 1 and both proxy boxes lock, so the
    // operator cannot withdraw the proxy claimant by hand.
    lt.chkSpecialContractYes->setValue(1);
    EXPECT_EQ(lt.chkHukasuru->value(), 1);
    EXPECT_FALSE(lt.chkHukasuru->isEnabled());
    EXPECT_FALSE(lt.chkHukasinai->isEnabled());
    box(u"txtSubstituteName")->setText(QStringLiteral("山田次郎"));
    click(form().controls().btnEnd);
    const auto bag = saved(*hensyuSlots().of(plenora::catalogue::LowSurrenderTerm));
    ASSERT_NE(bag, nullptr);
    EXPECT_EQ(bag->substituteselect(), 1);
    EXPECT_EQ(bag->specialcontractyes(), 1);
    EXPECT_EQ(bag->substitutename(), QStringLiteral("山田次郎"));
    // The payment term 一時払 is stored as the code 2 rather than as text, and the number of years
    // stays empty.
    EXPECT_EQ(bag->contract01termchk(), 2);
    EXPECT_EQ(bag->contract01term(), QString());
}

TEST_F(LTTPForm, screenshotsOfTheThreePagesOfACorporateDesign)
{
    open();
    for (int page = 1; page <= 3; ++page) {
        // EXPECT rather than ASSERT, so that one page that cannot be saved does not keep the
        // others from being taken.
        EXPECT_TRUE(saveScreenshot(
            &form(), plenora::testing::docsScreenshot(QStringLiteral("lttp-application-page%1.png").arg(page))));
        // Two clicks serve three pages; after the last picture there is nothing to turn to.
        if (page < 3)
            click(form().controls().btnNext);
    }
}

// The hidden paste fills the frame's blocks of this page 2: the death
// beneficiary, whose list stands open, and the proxy claimant.
TEST_F(LTTPForm, thePasteNamesTheBeneficiaryAndTheProxyClaimant)
{
    hosyouGlobals().g_HosyouInfo = design(QStringLiteral("配偶者"));
    open();
    QStringList fields;
    // The paste goes by position, so unused fields stay in the list as empty texts and keep their
    // commas.
    for (int i = 0; i < 30; ++i)
        fields << QString();
    // The leading blank is dropped and the seven digits are split three and four: 100 and 0005.
    fields[0] = QStringLiteral(" 1000005");
    fields[22] = QStringLiteral("ﾔﾏﾀﾞｼﾞﾛｳ");
    fields[23] = QStringLiteral("山田次郎");
    fields[24] = QStringLiteral("100");
    fields[25] = QStringLiteral("長男");
    fields[28] = QStringLiteral("山田一郎");
    // Declared before the seam that refers to it. Locals are destroyed in reverse order, so the
    // seam lets go of the clipboard while it still exists.
    doubles::MemoryClipboard clipboard;
    ScopedSeam<platform::ui::Clipboard> clipSeam{clipboard};
    clipboard.setText(fields.join(u','));
    // The answer is queued beforehand because the message box comes up inside the click.
    messages.addAnswer(MsgAnswer::OK);
    form().controls().btnReadClipboard->click();
    const auto &lt = form().productControls();
    EXPECT_EQ(form().controls().txtYubin1->text(), QStringLiteral("100"));
    EXPECT_EQ(form().controls().txtYubin2->text(), QStringLiteral("0005"));
    // A pasted beneficiary also moves the list to position 2, the choice under which the name
    // boxes can be edited.
    EXPECT_EQ(lt.cbBeneficiaryType->listIndex(), 2);
    EXPECT_EQ(box(u"txtBeneficiaryName")->text(), QStringLiteral("山田次郎"));
    EXPECT_TRUE(box(u"txtBeneficiaryName")->isEnabled());
    EXPECT_EQ(box(u"txtBeneficiaryPercentage")->text(), QStringLiteral("100"));
    // Field 28, the claimant's name, is enough to turn the two proxy ticks round.
    EXPECT_EQ(lt.chkHukasuru->value(), 1);
    EXPECT_EQ(lt.chkHukasinai->value(), 0);
    EXPECT_EQ(box(u"txtSubstituteName")->text(), QStringLiteral("山田一郎"));
    EXPECT_TRUE(box(u"txtSubstituteName")->isEnabled());
}

// "申込書印刷" through the print control to the print sink.
class LTTPOutput : public LTTPForm
{
protected:
    void printThroughPrintControl()
    {
        // The click on chkOutput does not return while the print control is open. The timer is
        // therefore set first and fires in the event loop running inside that click, where it
        // prints and then unloads the control so that the click can end.
        QTimer::singleShot(0, [] {
            auto &control = Forms::instance<frmMousikomi_PrintCtrl>();
            control.controls().cmdPrint->click();
            control.unload();
        });
        click(form().controls().chkOutput);
    }
    static QByteArray workFile()
    {
        QFile file(mousikomiWorkFile());
        // A missing file gives an empty array, which callers must rule out before they compare
        // contents.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // The sink stands before its guard: members are destroyed in reverse order, so the guard ends
    // while the sink is still alive.
    platform::print::doubles::RecordingPrintSink sink;
    platform::print::ScopedPrintSink sinkGuard{sink};
};

TEST_F(LTTPOutput, aPrintIsOneJob_andAWriterFailureLeavesThePreviousWorkFileAsItWas)
{
    platform::excel::testing::ScopedFakeRenderer renderer;
    open();
    messages.addAnswer(MsgAnswer::OK);
    printThroughPrintControl();
    ASSERT_EQ(sink.jobs().size(), 1u);
    EXPECT_EQ(messages.shown().back().text, QStringLiteral("帳票を出力しました。"));
    const QByteArray before = workFile();
    // Without this check two missing files would compare as equal at the end and the test would
    // prove nothing.
    ASSERT_FALSE(before.isEmpty());

    // From here on the template lacks one shape the writer needs, which makes the second run fail
    // while the workbook is being built.
    installTemplateWithout(install, dir.filePath(QStringLiteral("broken")),
                           QStringLiteral("申込書_終身・定期・養老・介護・ガン.xlsx"), 1,
                           QStringLiteral("txtContract05term1"));
    messages.addAnswer(MsgAnswer::OK);
    printThroughPrintControl();
    // The one job is still that of the first run; a failed build may not send anything to the
    // printer.
    EXPECT_EQ(sink.jobs().size(), 1u);
    EXPECT_EQ(messages.shown().back().text,
              QStringLiteral("帳票の出力に失敗しました。\n")
                  + platform::print::describe(platform::print::OutputFailure::BuildFailed));
    EXPECT_EQ(workFile(), before);
}

using LTTPOutputRealClient = LTTPOutput;

// The print path with LibreOffice's own rendering: the one job's PDF, and the
// work file opened by the password tool.
TEST_F(LTTPOutputRealClient, thePrintedApplicationShowsTheEntriesAndTheWorkFileNeedsThePassword)
{
    open();
    box(u"txtJuusyoHurigana")->setText(QStringLiteral("ﾄｳｷｮｳﾄﾁﾖﾀﾞｸ"));
    box(u"txtKskanyusyabangou")->setText(QStringLiteral("98765432101"));
    messages.addAnswer(MsgAnswer::OK);
    printThroughPrintControl();
    // The last message is added to the failure text because it carries the reason the form gave.
    // The check for an empty list is needed, since back() on one is undefined.
    ASSERT_EQ(sink.jobs().size(), 1u) << (messages.shown().empty() ? "" : messages.shown().back().text.toStdString());
    const QString printed = pdfText(sink.jobs().front().pdf, dir.filePath(QStringLiteral("printed.pdf")));
    EXPECT_TRUE(printed.contains(QStringLiteral("ﾄｳｷｮｳﾄﾁﾖﾀﾞｸ")));
    EXPECT_TRUE(printed.contains(QStringLiteral("●")));
    // The digits of 98765432101 are extracted with white space between them, so a search for 987
    // as one word would find nothing.
    EXPECT_TRUE(printed.contains(QRegularExpression(QStringLiteral("9\\s+8\\s+7"))));
    EXPECT_TRUE(printed.contains(QRegularExpression(QStringLiteral("2\\s+3\\s+4\\s+5\\s+6"))));
    const QString out = readWorkbookByRealClients(mousikomiWorkFile(), platform::settings::workbookPassword(),
                                                  dir.filePath(QStringLiteral("pdf")));
    EXPECT_TRUE(out.contains(QStringLiteral("WRONG-PASSWORD-REFUSED")));
    EXPECT_TRUE(out.contains(QStringLiteral("SHEETS=申込書_終身・定期・養老・介護・ガン,保険契約者控,被保険控")))
        << out.left(300).toStdString();
}

// From the entry form through "申込書印刷" and the print control to a copy of
// the workbook, which the real clients then read.
class LTTPRealClient : public LTTPForm
{
protected:
    // Starts without answers; the test adds its target path before the dialog can open.
    platform::ui::doubles::ScriptedSaveFileDialog saveDialog{{}};
    ScopedSeam<SaveFileDialog> saveSeam{saveDialog};
};

TEST_F(LTTPRealClient, corporateApplicationIsCopiedAndReadByTheRealClients)
{
    open();
    const auto &ui = form().controls();
    box(u"txtJuusyoHurigana")->setText(QStringLiteral("ﾄｳｷｮｳﾄﾁﾖﾀﾞｸ"));
    ui.txtYubin1->setText(QStringLiteral("100"));
    ui.txtYubin2->setText(QStringLiteral("0005"));
    ui.txtName->setText(QStringLiteral("代表 一郎"));
    box(u"txtKskanyusyabangou")->setText(QStringLiteral("98765432101"));
    const QString target = dir.filePath(QStringLiteral("LTTP.xlsx"));
    saveDialog.addAnswer(target);
    QTimer::singleShot(0, [] {
        auto &control = Forms::instance<frmMousikomi_PrintCtrl>();
        // Ctrl+E on the print button takes the way to a saved copy instead of a print job, and
        // this is where the queued path is used up.
        QTest::keyClick(control.controls().cmdPrint, Qt::Key_E, Qt::ControlModifier);
        control.unload();
    });
    click(ui.chkOutput);
    // ASSERT, because all that follows reads this file.
    ASSERT_TRUE(QFileInfo::exists(target));

    const QString out =
        readWorkbookByRealClients(target, platform::settings::workbookPassword(), dir.filePath(QStringLiteral("pdf")));
    EXPECT_TRUE(out.contains(QStringLiteral("WRONG-PASSWORD-REFUSED")));
    EXPECT_TRUE(out.contains(QStringLiteral("SHEETS=申込書_終身・定期・養老・介護・ガン,保険契約者控,被保険控")))
        << out.left(300).toStdString();
    EXPECT_TRUE(out.contains(QStringLiteral("ﾄｳｷｮｳﾄﾁﾖﾀﾞｸ")));
    EXPECT_TRUE(out.contains(QStringLiteral("ゾヴ商事株式会社")));
    EXPECT_TRUE(out.contains(QStringLiteral("●")));
    // The subscriber number and the premium stand one digit a box (pdftotext
    // may set a row of boxes on two lines).
    EXPECT_TRUE(out.contains(QRegularExpression(QStringLiteral("9\\s+8\\s+7"))));
    // The end of the number 98765432101. Together with the check of its first three digits it
    // shows that the row is filled from the first box to the last.
    EXPECT_TRUE(out.contains(QRegularExpression(QStringLiteral("4\\s+3\\s+2\\s+1\\s+0\\s+1"))));
    EXPECT_TRUE(out.contains(QRegularExpression(QStringLiteral("2\\s+3\\s+4\\s+5\\s+6"))));
}

} // namespace
