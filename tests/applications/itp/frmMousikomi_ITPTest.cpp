// The dormant ITP form on the demo installation: opened as any opener does
// (the design in g_HosyouInfo, the form shown), filled with real keys, and
// from a design priced on the coverage screen to the exported workbook.
#include "tests/support/DemoScreen.h"
#include "tests/support/frmHosyouTestPeer.h"
#include "tests/support/WindowMouse.h"

#include "applications/common/HensyuSlots.h"
#include "applications/itp/CLS_MOUSIKOMIITP.h"
#include "applications/itp/CLS_MOUSIKOMIITPHENSYU.h"
#include "applications/itp/frmMousikomi_ITP.h"
#include "applications/printctrl/MousikomiWorkbook.h"
#include "applications/printctrl/frmMousikomi_PrintCtrl.h"
#include "applications/toriho/TorihoHandBack.h"
#include "applications/toriho/frmToriho.h"

#include "plan/design/CLS_HOSYOU_INFO.h"
#include "plan/design/HosyouForms.h"
#include "plan/screen/HosyouGlobals.h"
#include "tests/support/CaseName.h"
#include "tests/support/WriterFixture.h"

#include "platform/excel/Application.h"
#include "platform/excel/ExcelError.h"
#include "platform/excel/Workbook.h"
#include "platform/excel/Workbooks.h"
#include "platform/excel/Worksheet.h"
#include "platform/settings/Settings.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Screenshot.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/testing/MemoryClipboard.h"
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

#include <map>
#include <ostream>

using namespace plenora;
using platform::ui::Forms;
using platform::ui::MsgAnswer;
using platform::ui::TextBox;

namespace {

using plenora::testing::PrintTo;

// The same text is the design's insurance kind, the expected title and the key for the writer and
// the hand-back, so one constant keeps all these look-ups on one spelling.
const QString kProduct = QString::fromUtf16(ITPProductName);

// A priced ITP design as the coverage screen leaves it in g_HosyouInfo: the
// spouse as contractor, 1,000万 of the 5倍型 for 30 years, monthly by account
// transfer.
std::unique_ptr<CLS_HOSYOU_INFO> design(const QString &relationship = QStringLiteral("配偶者"),
                                        const QString &kata = QStringLiteral("5倍型"))
{
    // The caller owns the result and may change it before passing it to openFor, which moves it
    // away. The two parameters are what most tests vary; the other values are fixed because the
    // expectations further down are worked out from them.
    auto info = std::make_unique<CLS_HOSYOU_INFO>();
    info->setZokugara(relationship);
    // The blanks around the names are deliberate: the handling report must show them trimmed,
    // while the form's own name boxes must show them as the design has them. Removing them here
    // would leave neither rule tested.
    info->setKeiyakushaName(relationship == u"法人" ? QStringLiteral(" ゾヴ商事株式会社 ")
                                                    : QStringLiteral(" 山田太郎 "));
    info->setKeiyakushaNameKana(QStringLiteral("ﾔﾏﾀﾞﾀﾛｳ"));
    info->setHihokenshaName(QStringLiteral(" 山田花子"));
    info->setHihokenshaNameKana(QStringLiteral("ﾔﾏﾀﾞﾊﾅｺ"));
    info->setSex(2);
    // The insured's boxes derive their era from this date: 1980 is 昭和55, because 昭和 counts from
    // 1926 as its first year (1980 - 1925 = 55). On the calculation date below the person is 46,
    // the birthday in March having passed.
    info->setBirthday(QStringLiteral("1980/03/15"));
    info->setYearsOld(46);
    info->setCalDate(QStringLiteral("2026/07/01"));
    info->setHokenKind(0, kProduct);
    info->setHokenType(0, kata);
    info->setHokenTerm(0, QStringLiteral("30年"));
    info->setHaraiTerm(0, QStringLiteral("30年"));
    // 1,000万 is 10,000,000 yen. The form counts in units of 100,000, so its sum box must read 100.
    info->setHokenSum(0, QStringLiteral("1,000万"));
    // One text carries two choices: the part before the bracket gives the frequency (月払), the part
    // inside it the route (口座振替).
    info->setHaraikomihouhou(QStringLiteral("月払（口座振替）"));
    // The form drops the thousands separator, so the premium boxes and the saved total read 12345.
    info->setSyokaiSum(QStringLiteral("12,345"));
    info->setHokenTot(QStringLiteral("12,345"));
    info->setMaeSum(QStringLiteral("0"));
    return info;
}

// The forms, the saved entries, the hand-back and the writer table outlive a single test, so this
// fixture clears them both before and after each one. A test that skipped SetUp or TearDown of
// this class could see the entries of its predecessor.
class ITPForm : public DemoScreen
{
protected:
    void SetUp() override
    {
        // The base set-up runs first because the templates below are copied into the installation
        // folder that root() names.
        DemoScreen::SetUp();
        // The built templates, as the installation ships them.
        const QDir built(QStringLiteral(PLENORA_BIN_DIR "/TEMPLATE"));
        // QFile::copy does not replace an existing file, so a template already present under the
        // same name stays as it is.
        for (const QString &name : built.entryList(QDir::Files))
            QFile::copy(built.filePath(name), root() + QStringLiteral("/TEMPLATE/") + name);
        // The resets must come before registerITP: it enters the product's writer and hand-back in
        // the tables being cleared, and resetting afterwards would take them out again.
        resetHensyuSlots();
        TorihoHandBack::reset();
        MousikomiWriters::reset();
        registerITP();
    }
    void TearDown() override
    {
        // The forms go first, while the tables and the installation folder they were opened with
        // still exist. The base class is torn down last, mirroring SetUp.
        Forms::destroyAll();
        // The saved-entries release of this form is replaced by an empty one under the same name,
        // since this table is not reset as a whole the way the two below are.
        HosyouForms::registerSavedEntries(QStringLiteral("g_Hensyu_ITP"), {});
        TorihoHandBack::reset();
        MousikomiWriters::reset();
        resetHensyuSlots();
        DemoScreen::TearDown();
    }

    // There is one instance for the whole test, and leaving the form unloads it without destroying
    // it. That is why references to its controls taken before a close may still be used after the
    // next openFor.
    frmMousikomi_ITP &form() { return Forms::instance<frmMousikomi_ITP>(); }
    // What an opener does: the coverage screen open (it reads the channel),
    // the design in g_HosyouInfo, the form loaded and shown.
    frmMousikomi_ITP &openFor(std::unique_ptr<CLS_HOSYOU_INFO> info)
    {
        // A second openFor in one test leaves the coverage screen as it stands, so only the form
        // is opened again.
        if (!screen().isVisible())
            open();
        hosyouGlobals().g_Bunya = QStringLiteral("1");
        // The global takes over the design, and leaving the form resets the global to null. Each
        // opening therefore needs a design of its own; passing null is allowed and is how the
        // failing start is tested.
        hosyouGlobals().g_HosyouInfo = std::move(info);
        form().setScreen(&screen());
        form().load();
        form().show();
        form().activateWindow();
        // QApplication::focusWidget() gives null while no window of the program is active, so the
        // focus checks and key tests depend on this wait. It is an EXPECT because the helper has a
        // value to return, which a fatal assertion does not permit.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&form()));
        return form();
    }
    // The look-up goes by object name and finds nothing for a name that is not on the form. It
    // then gives null, which the callers dereference, so a name passed here must be exact.
    TextBox *box(const char16_t *name) { return form().findChild<TextBox *>(QString::fromUtf16(name)); }
    QWidget *control(const char16_t *name) { return form().findChild<QWidget *>(QString::fromUtf16(name)); }
    std::shared_ptr<CLS_MOUSIKOMIITPHENSYU> saved()
    {
        // The entries reach this slot when the form is left by btnEnd. Read it after that click;
        // once the saved entries are released the slot is null.
        return savedBag<CLS_MOUSIKOMIITPHENSYU>(*hensyuSlots().of(plenora::catalogue::IncreasingTerm));
    }
    // The position in the array is the plan type less one: element 0 is type 1, element 4 is type
    // 5. The parameterised test relies on this order.
    std::array<platform::ui::CheckBox *, 5> types()
    {
        const auto &w = form().productControls();
        return {w.chkInsuranceType1, w.chkInsuranceType2, w.chkInsuranceType3, w.chkInsuranceType4,
                w.chkInsuranceType5};
    }
};

// The checks follow the operator through the three pages, so their order matters: everything about
// the opening state is looked at before the first click on btnNext. Geometry is compared to the
// pixel, and moving a control on the form has to be matched here.
TEST_F(ITPForm, opensFromTheDesignOnThePlacesOfItsPaperForm)
{
    openFor(design());
    const auto &ui = form().controls();
    const auto &w = form().productControls();
    EXPECT_TRUE(messages.shown().empty());
    EXPECT_EQ(form().objectName(), QStringLiteral("frmMousikomi_ITP"));
    EXPECT_EQ(form().windowTitle(), QStringLiteral("申込書_初期低払いもどし金型逓増定期保険"));
    EXPECT_EQ(ui.lbTitle->text(), kProduct);
    EXPECT_EQ(ui.lbTitle->geometry(), QRect(268, 30, 378, 19));
    EXPECT_EQ(ui.lblPage->text(), QStringLiteral("1 / 3"));
    EXPECT_EQ(ui.lblPage->geometry(), QRect(809, 32, 51, 17));
    EXPECT_EQ(ui.btnNext->geometry(), QRect(741, 586, 120, 24));
    // On the first page there is nothing to go back to; the last page is checked in the same way
    // for btnNext.
    EXPECT_FALSE(ui.btnBefore->isEnabled());
    EXPECT_EQ(ui.btnReadClipboard->geometry().topLeft(), QPoint(644, 0));
    EXPECT_FALSE(ui.btnReadClipboard->isVisible());
    EXPECT_EQ(ui.Frame1[1]->height(), 418);
    EXPECT_EQ(w.cbBeneficiaryType->geometry(), QRect(114, 2, 243, 21));
    EXPECT_EQ(w.chkInsuranceType4->geometry(), QRect(18, 282, 14, 41));
    EXPECT_EQ(box(u"txtBeneficiaryNameFuri")->maxLength(), 17);
    // The design's term, its sum in hundreds of thousands, the kata A, the payment.
    EXPECT_EQ(w.txtContract01age->text(), QStringLiteral("30"));
    EXPECT_EQ(w.txtContract01payMon->text(), QStringLiteral("100"));
    EXPECT_EQ(w.chkInsuranceType1->value(), 1);
    EXPECT_EQ(w.chkInsuranceType2->value(), 0);
    EXPECT_EQ(w.cbPaymentTerm->text(), QStringLiteral("月払"));
    EXPECT_EQ(w.cbPaymentType->text(), QStringLiteral("口座振替"));
    // The comma of the design's 12,345 is gone, since the box holds plain digits.
    EXPECT_EQ(w.txtGoukeihoukenryou->text(), QStringLiteral("12345"));
    EXPECT_EQ(w.txtMaegarahoukenryou->text(), QStringLiteral("0"));
    EXPECT_FALSE(box(u"txtBeneficiaryName")->isEnabled());
    EXPECT_FALSE(box(u"txtSubstituteName")->isEnabled());
    // Page 3: four handling types after the empty entry, the one premium basis chosen.
    EXPECT_EQ(ui.cbSelectType->listCount(), 5);
    EXPECT_EQ(ui.cbSelectType->list(4), QStringLiteral("人間ドック扱"));
    EXPECT_EQ(ui.cbKshoukenryokubunchk->text(), QStringLiteral("S建"));
    // The empty entry is number 0, which puts 大正 at 1, 昭和 at 2, 平成 at 3 and 令和 at 4. The era
    // numbers used in the tests below are these list positions.
    EXPECT_EQ(ui.cbBirthNengou->list(4), QStringLiteral("令和"));
    // A fatal assertion, because the next lines dereference the report.
    ASSERT_NE(form().toriho(), nullptr);
    EXPECT_EQ(form().toriho()->txtContractor(), QStringLiteral("山田太郎"));
    EXPECT_EQ(form().toriho()->txtInsured(), QStringLiteral("山田花子"));
    EXPECT_TRUE(
        platform::ui::saveScreenshot(&form(), plenora::testing::docsScreenshot(QStringLiteral("itp-form.png"))));

    // Turning the page must also move the focus to the first control of the new page, so the
    // operator can go on typing without the mouse.
    windowMouse::click(ui.btnNext, Qt::LeftButton);
    EXPECT_EQ(QApplication::focusWidget(), w.cbBeneficiaryType);
    EXPECT_EQ(ui.lblPage->text(), QStringLiteral("2 / 3"));
    EXPECT_TRUE(
        platform::ui::saveScreenshot(&form(), plenora::testing::docsScreenshot(QStringLiteral("itp-form-page2.png"))));
    windowMouse::click(ui.btnNext, Qt::LeftButton);
    EXPECT_EQ(QApplication::focusWidget(), ui.cbSelectType);
    EXPECT_FALSE(ui.btnNext->isEnabled());
    // The frame of page 3 stands at the position of page 1, so the pages take turns in one place
    // on the form.
    EXPECT_EQ(ui.Frame1[2]->pos(), ui.Frame1[0]->pos());
}

TEST_F(ITPForm, chainsTheTabOrderOfItsPaperForm)
{
    openFor(design());
    // The first place of each control in the focus chain.
    std::map<QString, int> place;
    // The focus chain is a ring, so the walk needs a fixed start and a limit: 400 steps may go
    // round more than once, and only the first step at which a name is met is kept. Widgets
    // without a name, such as the inner parts of compound controls, are passed over.
    QWidget *w = form().controls().txtYubin1;
    for (int step = 0; step < 400; ++step, w = w->nextInFocusChain())
        if (!w->objectName().isEmpty() && !place.count(w->objectName()))
            place[w->objectName()] = step;
    // Only the relative order is required, and controls not listed may lie between two neighbours.
    // The insured's birth year stands at the very end, after btnEnd, although its month and day
    // come early; this is the order the form keeps, and sorting the list by sense would break the
    // test.
    const QStringList order = {QStringLiteral("txtYubin1"),
                               QStringLiteral("txtTel"),
                               QStringLiteral("txtName"),
                               QStringLiteral("cbSeibetu"),
                               QStringLiteral("cbBirthNengou"),
                               QStringLiteral("txtBirthYear"),
                               QStringLiteral("txtBirthDate"),
                               QStringLiteral("cbKankei"),
                               QStringLiteral("txtKankei"),
                               QStringLiteral("cbKoukenninKankei"),
                               QStringLiteral("btnAddressCopy"),
                               QStringLiteral("txtHihoukensyaBirthMonth"),
                               QStringLiteral("txtHihoukensyaBirthDate"),
                               QStringLiteral("txtKeiyakuNenrei"),
                               QStringLiteral("cbBeneficiaryType"),
                               QStringLiteral("txtBeneficiaryPercentage"),
                               QStringLiteral("chkHukasuru"),
                               QStringLiteral("txtSubstituteRelationship"),
                               QStringLiteral("txtContract01age"),
                               QStringLiteral("cbPaymentType"),
                               QStringLiteral("chkContractDateYes"),
                               QStringLiteral("chkInsuranceType5"),
                               QStringLiteral("txtMaegarahoukenryou"),
                               QStringLiteral("cbSelectType"),
                               QStringLiteral("cbKshoukenryokubunchk"),
                               QStringLiteral("txtKssyokugyocode"),
                               QStringLiteral("txtKshubi"),
                               QStringLiteral("btnBefore"),
                               QStringLiteral("btnNext"),
                               QStringLiteral("chkOutput"),
                               QStringLiteral("btnClear"),
                               QStringLiteral("btnToriho"),
                               QStringLiteral("btnReadClipboard"),
                               QStringLiteral("btnEnd"),
                               QStringLiteral("txtHihoukensyaBirthYear")};
    for (qsizetype i = 1; i < order.size(); ++i) {
        // Both names must have been met before they are compared. The index operator of the map
        // would otherwise insert a missing name at step 0 and make the comparison meaningless.
        ASSERT_TRUE(place.count(order[i - 1]) && place.count(order[i])) << order[i].toStdString();
        EXPECT_LT(place[order[i - 1]], place[order[i]])
            << order[i - 1].toStdString() << " before " << order[i].toStdString();
    }
}

// The kata code of the design's main row ticks one plan type, which is saved
// as its number.
struct KataCase
{
    const char *name;
    const char16_t *code; // the code of 5倍型 in the product's table (null: as shipped)
    // The plan type counted from 1; 0 means that no box is ticked and 0 is saved.
    int type;
};

class ITPPlanType : public ITPForm, public ::testing::WithParamInterface<KataCase>
{
};

TEST_P(ITPPlanType, ticksTheBoxOfTheKataCodeAndSavesItsNumber)
{
    const KataCase &c = GetParam();
    // The table is changed before openFor because the form looks the code up while it opens. The
    // row that holds 5倍型 gets the new code, so the design's own text stays the same. With the code
    // \" C \" the blanks are trimmed, the third box is ticked and 3 is saved.
    if (c.code)
        executeOnRates(QStringLiteral("TO3"),
                       QStringLiteral("UPDATE T_HyojiKata SET KataCode = ? WHERE KataCode = 'A'"),
                       {QString::fromUtf16(c.code)});
    openFor(design());
    EXPECT_TRUE(messages.shown().empty());
    for (int i = 0; i < 5; ++i) {
        // With type 3 the values must be 0, 0, 1, 0, 0. Checking all five boxes also catches a
        // second tick, and type 0 expects every box to be empty.
        EXPECT_EQ(types()[size_t(i)]->value(), i + 1 == c.type ? 1 : 0) << i + 1;
        // The plan type belongs to the priced design, so the operator can read it but not change
        // it, even when no box is ticked.
        EXPECT_FALSE(types()[size_t(i)]->isEnabled());
    }
    windowMouse::click(form().controls().btnEnd, Qt::LeftButton);
    ASSERT_NE(saved(), nullptr);
    EXPECT_EQ(saved()->InsuranceType(), c.type);
}

// The table's codes A, B and C give types 1 to 3, and the digits 1 and 2 give types 4 and 5. A
// code outside these, such as D, is no error: the form opens without a message and leaves the
// boxes empty.
INSTANTIATE_TEST_SUITE_P(Cases, ITPPlanType,
                         ::testing::Values(KataCase{"kataA", nullptr, 1}, KataCase{"kataB", u"B", 2},
                                           KataCase{"kataC", u"C", 3}, KataCase{"kataOne", u"1", 4},
                                           KataCase{"kataTwo", u"2", 5}, KataCase{"kataOutsideTheForm", u"D", 0},
                                           KataCase{"kataWithBlanksIsTrimmed", u" C ", 3}),
                         plenora::testing::CaseName());

// The design's payment method chooses the frequency and the route.
struct PaymentCase
{
    const char *name;
    const char16_t *method;
    // Position in the frequency list: 1 yearly, 2 half-yearly, 3 monthly, 0 the empty entry.
    int term;
    // Position in the route list. The cases reach 1 for 前納, 2 for 団体Ｂ扱, 3 for 口座振替 and 4 for 振込,
    // with 0 for no choice.
    int route;
};

class ITPPayment : public ITPForm, public ::testing::WithParamInterface<PaymentCase>
{
};

TEST_P(ITPPayment, choosesFrequencyAndRouteFromThePaymentMethod)
{
    const PaymentCase &c = GetParam();
    auto info = design();
    // Set before the form opens, because the two lists are filled from the design during the
    // opening and are not followed up later.
    info->setHaraikomihouhou(QString::fromUtf16(c.method));
    openFor(std::move(info));
    EXPECT_EQ(form().productControls().cbPaymentTerm->listIndex(), c.term);
    EXPECT_EQ(form().productControls().cbPaymentType->listIndex(), c.route);
}

// A frequency alone is not enough: 月払 without a bracketed route chooses nothing in either list,
// not even the monthly entry. A single premium has no frequency or route on this form and leaves
// both at 0 as well.
INSTANTIATE_TEST_SUITE_P(Cases, ITPPayment,
                         ::testing::Values(PaymentCase{"monthlyGroupB", u"月払（団体Ｂ扱）", 3, 2},
                                           PaymentCase{"yearlyInAdvanceIsCollected", u"年払（前納）", 1, 1},
                                           PaymentCase{"yearlyTransfer", u"年払（振込）", 1, 4},
                                           PaymentCase{"halfYearlyAccount", u"半年払（口座振替）", 2, 3},
                                           PaymentCase{"singlePremiumChoosesNothing", u"一時払", 0, 0},
                                           PaymentCase{"unknownMethodChoosesNothing", u"月払", 0, 0}),
                         plenora::testing::CaseName());

TEST_F(ITPForm, aProductListThatCannotBeOpenedFailsTheOpeningAfterTheContract)
{
    // The coverage screen is opened while the product list still exists. openFor then finds it
    // visible and does not open it again, so the removed file can only affect the form.
    open();
    ASSERT_TRUE(QFile::remove(root() + QStringLiteral("/MDB/System/Tansu1st.mdb")));
    openFor(design());
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown().front().text, QStringLiteral("申込書の初期化に失敗しました。"));
    EXPECT_EQ(messages.shown().front().title, QStringLiteral("申込書エラー"));
    // The steps before the product's look-up were done.
    EXPECT_EQ(form().productControls().txtContract01payMon->text(), QStringLiteral("100"));
    // The tick needs the product look-up that failed, so no plan type is chosen, while the sum
    // above had already been entered. A failed opening thus leaves a partly filled form, and
    // isInitialised() is what tells it apart from a complete one.
    EXPECT_EQ(form().productControls().chkInsuranceType1->value(), 0);
    EXPECT_FALSE(form().isInitialised());
    // A confirmed reset fails the same way, with its own message.
    messages.addAnswer(MsgAnswer::OK);
    // The answer queued just above is used up by the confirmation this click raises. The message
    // looked at afterwards is the last one shown, which is the failure and not the question.
    windowMouse::click(form().controls().btnClear, Qt::LeftButton);
    EXPECT_EQ(messages.shown().back().text, QStringLiteral("クリアに失敗しました。"));
    EXPECT_EQ(messages.shown().back().title, QStringLiteral("申込書エラー"));
}

// A design without a readable birth date leaves the era lists at their empty
// entry and the boxes empty (rather than showing the first of next month).
struct BirthdayCase
{
    const char *name;
    // Both relationships are tried because the insured and the contractor are the same person in
    // one and two people in the other. In either case the boxes of both are checked.
    const char16_t *relationship;
    const char16_t *birthday;
};

class ITPBirthday : public ITPForm, public ::testing::WithParamInterface<BirthdayCase>
{
};

TEST_P(ITPBirthday, withoutADateTheErasAndBoxesStayEmpty)
{
    const BirthdayCase &c = GetParam();
    auto info = design(QString::fromUtf16(c.relationship));
    info->setBirthday(QString::fromUtf16(c.birthday));
    openFor(std::move(info));
    const auto &ui = form().controls();
    EXPECT_TRUE(messages.shown().empty());
    EXPECT_EQ(ui.cbBirthNengou->listIndex(), 0);
    EXPECT_EQ(ui.cbHihoukensyaNengou->listIndex(), 0);
    for (const char16_t *name : {u"txtBirthYear", u"txtBirthMonth", u"txtBirthDate", u"txtHihoukensyaBirthYear",
                                 u"txtHihoukensyaBirthMonth", u"txtHihoukensyaBirthDate"})
        EXPECT_EQ(box(name)->text(), QString()) << QString::fromUtf16(name).toStdString();
}

// The last two rows have a text where a date is expected. 1980/02/30 has the right shape but names
// no day, since February 1980 ended on the 29th, so checking the pattern alone would not be
// enough.
INSTANTIATE_TEST_SUITE_P(Cases, ITPBirthday,
                         ::testing::Values(BirthdayCase{"emptyForTheSelf", u"本人", u""},
                                           BirthdayCase{"emptyForTheSpouse", u"配偶者", u""},
                                           BirthdayCase{"noDateForTheSelf", u"本人", u"abcd/ef/gh"},
                                           BirthdayCase{"dayBeyondTheMonth", u"配偶者", u"1980/02/30"}),
                         plenora::testing::CaseName());

TEST_F(ITPForm, savesUnderTheConditionsOfItsPages_andReopensWithTheSameEntriesAndReport)
{
    openFor(design());
    const auto &ui = form().controls();
    const auto &w = form().productControls();
    // A free text for the relationship is entered although the list stands at 配偶者. It does not
    // apply to that entry, so it must be neither saved nor restored.
    ui.txtKankei->setText(QStringLiteral("叔父"));
    ui.cbBirthNengou->setListIndex(2);
    // One digit here and a blank with a digit in the month: both are saved as two digits, 07 and
    // 03, and the reopened form shows the padded text.
    ui.txtBirthYear->setText(QStringLiteral("7"));
    ui.txtBirthMonth->setText(QStringLiteral(" 3"));
    ui.txtBirthDate->setText(QStringLiteral("15"));
    w.cbBeneficiaryType->setListIndex(1);
    // With beneficiary type 1 the name box stays closed, and its text is dropped on saving even
    // though it was set from code. The substitute's name below goes the same way, because no
    // choice about a proxy was made.
    box(u"txtBeneficiaryName")->setText(QStringLiteral("山田次郎"));
    box(u"txtSubstituteName")->setText(QStringLiteral("代理 花子"));
    w.chkContractDateYes->setValue(1);
    ui.cbSelectType->setListIndex(4);
    box(u"txtKssyokanten")->setText(QStringLiteral(" 123 "));
    // A second owner is held here so that the very same report object can be recognised after the
    // form has been closed and opened again.
    const std::shared_ptr<CLS_TORIHO> report = form().toriho();
    // Leaving by this button saves the entries, unloads the form, gives up the design and lowers
    // the changed flag. The lines that follow check each of these effects.
    windowMouse::click(ui.btnEnd, Qt::LeftButton);
    EXPECT_FALSE(form().isLoaded());
    EXPECT_EQ(hosyouGlobals().g_HosyouInfo, nullptr);
    EXPECT_FALSE(hosyouGlobals().g_SekkeiHenkoFlag);

    const auto bag = saved();
    ASSERT_NE(bag, nullptr);
    const CLS_MOUSIKOMIHENSYU &m = bag->cMkh();
    EXPECT_EQ(m.keiyakusyakankei(), 2);
    EXPECT_EQ(m.keiyakusyakankei2(), QString());
    EXPECT_EQ(m.keiyasyaseinen1(), QStringLiteral("07"));
    EXPECT_EQ(m.keiyasyaseinen2(), QStringLiteral("03"));
    // The insured's era is saved in another numbering than the contractor's list position: 昭和 is 1
    // here, while it is entry 2 in the list set above. The year beside it is 1980 - 1925 = 55.
    EXPECT_EQ(m.hikeiyakusyaseinenu(), QStringLiteral("1"));
    EXPECT_EQ(m.hikeiyakuseinen1(), QStringLiteral("55"));
    EXPECT_EQ(m.kskokutichk(), 4);
    EXPECT_EQ(m.kssyokanten(), QStringLiteral("123"));
    // The form showed S建 as chosen, yet 0 is stored. This is why the list has no choice when the
    // entries are restored.
    EXPECT_EQ(m.kshoukenryokubunchk(), 0);
    // The first date is the design's calculation date; the second is the day on which the demo
    // installation runs its tests.
    EXPECT_EQ(m.keisankijunbi1(), QStringLiteral("2026/07/01"));
    EXPECT_EQ(m.keisankijunbi2(), QStringLiteral("2026/06/15"));
    EXPECT_EQ(m.plenoraver(), QStringLiteral("3.00.00"));
    EXPECT_EQ(bag->beneficiarytype(), 1);
    EXPECT_EQ(bag->beneficiaryname(), QString());
    EXPECT_EQ(bag->substituteselect(), 0);
    EXPECT_EQ(bag->substitutename(), QString());
    EXPECT_EQ(bag->contractdateyes(), 1);
    EXPECT_EQ(bag->paymentterm(), 3);
    EXPECT_EQ(bag->paymenttype(), 3);
    EXPECT_EQ(bag->contract01age(), QStringLiteral("30"));
    EXPECT_EQ(bag->contract01payMon(), QStringLiteral("100"));
    EXPECT_EQ(bag->InsuranceType(), 1);
    EXPECT_EQ(bag->premiumtotal(), QStringLiteral("12345"));
    // The form let go of its report; the saved bag keeps it alive.
    EXPECT_EQ(bag->cTor(), report);

    // The flag for a changed design is down after the close, so this opening takes the saved
    // entries. An equal but new design object does not count as a change.
    openFor(design());
    EXPECT_EQ(ui.txtBirthYear->text(), QStringLiteral("07"));
    EXPECT_EQ(ui.txtKankei->text(), QString());
    EXPECT_EQ(w.cbBeneficiaryType->listIndex(), 1);
    EXPECT_EQ(box(u"txtBeneficiaryName")->text(), QString());
    EXPECT_FALSE(box(u"txtBeneficiaryName")->isEnabled());
    EXPECT_EQ(w.chkContractDateYes->value(), 1);
    EXPECT_EQ(w.chkInsuranceType1->value(), 1);
    EXPECT_EQ(ui.cbSelectType->listIndex(), 4);
    // The premium basis is not kept: restored, it stands at no choice.
    EXPECT_EQ(ui.cbKshoukenryokubunchk->listIndex(), -1);
    EXPECT_EQ(form().toriho(), report);
    windowMouse::click(ui.btnEnd, Qt::LeftButton);

    // A changed design is taken afresh, with a new report.
    hosyouGlobals().markDesignChanged();
    openFor(design());
    EXPECT_EQ(ui.txtBirthYear->text(), QString());
    EXPECT_EQ(ui.cbKshoukenryokubunchk->text(), QStringLiteral("S建"));
    EXPECT_NE(form().toriho(), report);
}

TEST_F(ITPForm, aCorporateDesignFixesTheProxyPairAndOpensTheRepresentativesName)
{
    openFor(design(QStringLiteral("法人")));
    const auto &ui = form().controls();
    const auto &w = form().productControls();
    // The blanks stay in the form's box; trimming is applied to the handling report only.
    EXPECT_EQ(box(u"txtHozinName")->text(), QStringLiteral(" ゾヴ商事株式会社 "));
    EXPECT_EQ(ui.cbSeibetu->text(), QStringLiteral("法人"));
    // For a corporation the list holds 法人 and is closed, as a company has no sex to choose. The
    // name box beneath is opened instead, for the person who represents it.
    EXPECT_FALSE(ui.cbSeibetu->isEnabled());
    EXPECT_TRUE(ui.txtName->isEnabled());
    // The proxy question is answered for a corporation: the \"no\" box is ticked and both boxes
    // are closed, so the operator cannot change the pair.
    EXPECT_EQ(w.chkHukasinai->value(), 1);
    EXPECT_FALSE(w.chkHukasuru->isEnabled());
    EXPECT_FALSE(w.chkHukasinai->isEnabled());
    EXPECT_EQ(box(u"txtHihoukensyaName")->text(), QStringLiteral(" 山田花子"));
    EXPECT_EQ(ui.cbHihoukensyaNengou->text(), QStringLiteral("昭和"));
}

TEST_F(ITPForm, aRelationshipOutsideTheListLeavesItsEmptyEntry_andNoDesignFailsTheOpening)
{
    // 叔父 is a relationship the list does not offer. It is not treated as an error: the empty entry
    // is kept and the opening goes on without a message.
    openFor(design(QStringLiteral("叔父")));
    EXPECT_EQ(form().controls().cbKankei->listIndex(), 0);
    EXPECT_TRUE(messages.shown().empty());
    windowMouse::click(form().controls().btnEnd, Qt::LeftButton);

    // Without a design the form has nothing to start from.
    hosyouGlobals().markDesignChanged();
    openFor(nullptr);
    // Exactly one message, because the first opening in this test raised none.
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown().back().text, QStringLiteral("申込書の初期化に失敗しました。"));
}

// What the program knows of the dormant form: the writer of its product, the
// handling report's hand-back and the release of its saved entries; the
// coverage screen still has no door to it.
TEST_F(ITPForm, isReachedOnlyThroughItsHandBacks)
{
    // The dynamic cast checks which class the table creates for the product and also fails on a
    // null result.
    const auto writer = MousikomiWriters::create(kProduct, {});
    EXPECT_NE(dynamic_cast<CLS_MOUSIKOMIITP *>(writer.get()), nullptr);
    EXPECT_FALSE(HosyouForms::isRegistered(QStringLiteral("frmMousikomi_ITP")));
    openFor(design());
    const auto report = std::make_shared<CLS_TORIHO>();
    // The report is handed back under the product's name while the form is open, and the form must
    // then hold this very object in place of the one it created.
    EXPECT_TRUE(TorihoHandBack::handBack(kProduct, report));
    EXPECT_EQ(form().toriho(), report);
    windowMouse::click(form().controls().btnEnd, Qt::LeftButton);
    ASSERT_NE(saved(), nullptr);
    // The writer table and the slot must give the same saved object, not two copies. Releasing the
    // saved entries afterwards has to empty that slot, or the next customer would find the old
    // entries.
    EXPECT_EQ(MousikomiWriters::savedEntries(kProduct), *hensyuSlots().of(plenora::catalogue::IncreasingTerm));
    HosyouForms::releaseSavedEntries();
    EXPECT_EQ(*hensyuSlots().of(plenora::catalogue::IncreasingTerm), nullptr);
}

// The fields checked when the operator leaves them: a refused value is
// emptied and keeps the focus.
struct CheckCase
{
    const char *name;
    // The number of clicks on btnNext that lead to the box: 0 is the first page, 2 the third.
    int page;
    const char16_t *box;
    const char16_t *typed;
    // True when the text stays and the focus moves on. A share of 100 is kept, 101 is emptied and
    // the cursor stays in its box.
    bool kept;
};

class ITPFieldCheck : public ITPForm, public ::testing::WithParamInterface<CheckCase>
{
};

TEST_P(ITPFieldCheck, emptiesARefusedValueAndKeepsTheFocus)
{
    const CheckCase &c = GetParam();
    openFor(design());
    const auto &ui = form().controls();
    // The contractor's birth date is open once an era is chosen; the share
    // once a beneficiary is named.
    ui.cbBirthNengou->setListIndex(2);
    form().productControls().cbBeneficiaryType->setListIndex(2);
    // A box can take the focus only while its page is shown, so the page is turned before the key
    // test begins.
    for (int page = 0; page < c.page; ++page)
        windowMouse::click(ui.btnNext, Qt::LeftButton);
    TextBox *target = box(c.box);
    target->setFocus();
    target->typeText(QString::fromUtf16(c.typed));
    // The check runs when the box is left, not while typing, so the Tab key is what triggers it.
    QTest::keyClick(target, Qt::Key_Tab);
    EXPECT_EQ(target->text(), c.kept ? QString::fromUtf16(c.typed) : QString());
    EXPECT_EQ(QApplication::focusWidget() == target, !c.kept);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, ITPFieldCheck, ::testing::Values(
    CheckCase{"postalCodeOfThreeDigits", 0, u"txtYubin1", u"123", true},
    CheckCase{"postalCodeOfTwoDigits", 0, u"txtYubin1", u"12", false},
    CheckCase{"insuredPostalCodeWithALetter", 0, u"txtHihokensyaYubin2", u"12a4", false},
    CheckCase{"telephoneWithHyphens", 0, u"txtTel", u"03-1234-5678", true},
    CheckCase{"telephoneWithBrackets", 0, u"txtHihoukensyaTel", u"03(1234)", false},
    CheckCase{"birthYearOfTheEra", 0, u"txtBirthYear", u"64", true},
    CheckCase{"birthMonthThirteen", 0, u"txtBirthMonth", u"13", false},
    CheckCase{"birthDayThirtyOne", 0, u"txtBirthDate", u"31", true},
    CheckCase{"birthDayZero", 0, u"txtBirthDate", u"0", false},
    CheckCase{"shareOfAHundred", 1, u"txtBeneficiaryPercentage", u"100", true},
    CheckCase{"shareOfAHundredAndOne", 1, u"txtBeneficiaryPercentage", u"101", false},
    CheckCase{"companyCodeOfCapitalsAndDigits", 2, u"txtKssyokugyocode", u"A12", true},
    CheckCase{"companyCodeWithASmallLetter", 2, u"txtKssyokugyocode", u"a1", false},
    CheckCase{"companyCodeWithAHyphen", 2, u"txtKskanyusyabangou", u"12-34", false}),
    plenora::testing::CaseName());
// clang-format on

TEST_F(ITPForm, aRefusedCompanyCodeVetoesTheClickOnBefore)
{
    openFor(design());
    const auto &ui = form().controls();
    windowMouse::click(ui.btnNext, Qt::LeftButton);
    windowMouse::click(ui.btnNext, Qt::LeftButton);
    TextBox *code = box(u"txtKssyokugyocode");
    code->setFocus();
    code->typeText(QStringLiteral("x"));
    // The click would take the focus from the box, which runs the check first. The small letter is
    // refused, so the focus goes back and the click has no effect: the page number, counted from
    // 0, is still 2.
    windowMouse::click(ui.btnBefore, Qt::LeftButton);
    EXPECT_EQ(form().page(), 2);
    EXPECT_EQ(code->text(), QString());
    EXPECT_EQ(QApplication::focusWidget(), code);
}

// The contractor's birth date against its era, 令和 after 平成 (today 令和8年6月15日).
struct EraCase
{
    const char *name;
    int era;
    const char16_t *year;
    const char16_t *month;
    const char16_t *day;
    // The first part that falls outside the era, taken in the order year, month, day. 昭和64 ended
    // on 7 January, so for 8 January the year and month stand and the day is emptied. 平成31 ended
    // on 30 April, so for 1 May the month already goes.
    const char16_t *emptied; // the box emptied, null: none
};

class ITPEraCheck : public ITPForm, public ::testing::WithParamInterface<EraCase>
{
};

TEST_P(ITPEraCheck, emptiesTheFirstBoxOutsideTheEraWhenTheEraIsChosen)
{
    const EraCase &c = GetParam();
    openFor(design());
    const auto &ui = form().controls();
    // The boxes are filled before the era is chosen, so that the choice itself has to check a
    // complete date. An empty month or day is left out of the check: 大正16 is refused on the year
    // alone.
    ui.txtBirthYear->setText(QString::fromUtf16(c.year));
    ui.txtBirthMonth->setText(QString::fromUtf16(c.month));
    ui.txtBirthDate->setText(QString::fromUtf16(c.day));
    ui.cbBirthNengou->setListIndex(c.era);
    const std::pair<TextBox *, const char16_t *> boxes[] = {
        {ui.txtBirthYear, c.year}, {ui.txtBirthMonth, c.month}, {ui.txtBirthDate, c.day}};
    for (const auto &[b, given] : boxes) {
        // At most one box is emptied and the other two must keep their text, so the operator has
        // to correct one part and not the whole date.
        const bool emptied = c.emptied && b->objectName() == QString::fromUtf16(c.emptied);
        EXPECT_EQ(b->text(), emptied ? QString() : QString::fromUtf16(given)) << b->objectName().toStdString();
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, ITPEraCheck, ::testing::Values(
    EraCase{"taisho16", 1, u"16", u"", u"", u"txtBirthYear"},
    EraCase{"taisho1July29", 1, u"1", u"7", u"29", u"txtBirthDate"},
    EraCase{"showa64January8", 2, u"64", u"1", u"8", u"txtBirthDate"},
    EraCase{"showa1November", 2, u"1", u"11", u"1", u"txtBirthMonth"},
    EraCase{"showa63February30", 2, u"63", u"2", u"30", u"txtBirthDate"},
    EraCase{"heisei1January7", 3, u"1", u"1", u"7", u"txtBirthDate"},
    EraCase{"heisei4February29", 3, u"4", u"2", u"29", nullptr},
    EraCase{"heisei31April30Stays", 3, u"31", u"4", u"30", nullptr},
    EraCase{"heisei31May1LosesItsMonth", 3, u"31", u"5", u"1", u"txtBirthMonth"},
    EraCase{"reiwa1April30LosesItsMonth", 4, u"1", u"4", u"30", u"txtBirthMonth"},
    EraCase{"reiwa1May1Stays", 4, u"1", u"5", u"1", nullptr},
    EraCase{"reiwa8June16IsTomorrow", 4, u"8", u"6", u"16", u"txtBirthDate"},
    EraCase{"reiwa9", 4, u"9", u"", u"", u"txtBirthYear"}),
    plenora::testing::CaseName());
// clang-format on

// The paste of a customer record, where ITP decides what the frame leaves open.
QString record(std::map<int, QString> fields)
{
    // A record is 30 fields joined by commas, and a position not given stays empty. The values are
    // not quoted, so a comma inside one would shift every field after it.
    QStringList all;
    for (int i = 0; i < 30; ++i)
        all << (fields.count(i) ? fields[i] : QString());
    return all.join(u',');
}

struct PasteCase
{
    const char *name;
    const char16_t *birthday;
    // Entry 0 together with an empty year means that the date was not accepted. 1970/04/05 gives
    // 昭和, 1970 - 1925 = 45.
    int era;
    const char16_t *year;
};

class ITPPaste : public ITPForm, public ::testing::WithParamInterface<PasteCase>
{
protected:
    // The clipboard is declared before the seam that refers to it. Members are destroyed in
    // reverse order, so the seam is undone while the clipboard still exists.
    platform::ui::doubles::MemoryClipboard clipboard;
    platform::ui::ScopedSeam<platform::ui::Clipboard> clipSeam{clipboard};
};

TEST_P(ITPPaste, takesOnlyADateWrittenYearMonthDay_andNeverCutsAText)
{
    const PasteCase &c = GetParam();
    openFor(design());
    // 60 characters, so that a limit on the address box would show as a shortened text.
    const QString longAddress(60, u'あ');
    clipboard.setText(record({{2, longAddress}, {10, QString::fromUtf16(c.birthday)}}));
    messages.addAnswer(MsgAnswer::OK);
    // The button is hidden on the opened form and the mouse cannot reach it. click() works on an
    // enabled button whether it is visible or not.
    form().controls().btnReadClipboard->click();
    EXPECT_EQ(form().controls().cbBirthNengou->listIndex(), c.era);
    EXPECT_EQ(form().controls().txtBirthYear->text(), QString::fromUtf16(c.year));
    EXPECT_EQ(form().controls().txtJuusyo1->text(), longAddress);
}

// Only slashes with the year first are read. The refused rows are ten characters long as well, so
// the length alone cannot decide.
INSTANTIATE_TEST_SUITE_P(Cases, ITPPaste,
                         ::testing::Values(PasteCase{"yearMonthDay", u"1970/04/05", 2, u"45"},
                                           PasteCase{"firstDayOfReiwa", u"2019/05/01", 4, u"01"},
                                           PasteCase{"hyphens", u"1970-04-05", 0, u""},
                                           PasteCase{"dayFirst", u"05/04/1970", 0, u""},
                                           PasteCase{"tenLetters", u"abcdefghij", 0, u""}),
                         plenora::testing::CaseName());

// From a design priced on the coverage screen, through the handling report
// and the print control, to the exported workbook.
class ITPFromCoverageScreen : public ITPForm
{
protected:
    // Prices a TO3 design for a corporation on the screen with F8 and takes
    // it as the coverage screen's doors do (setHosyouInfo).
    frmHosyou &priced()
    {
        frmHosyou &s = open();
        enterCustomer(QStringLiteral("昭和"), QStringLiteral("50"));
        // The corporation contracts for its employee.
        s.controls().txtOkyakuName->setText(QStringLiteral("ゾヴ商事株式会社"));
        s.controls().txtOkyakuNameKana->setText(QStringLiteral("ｿﾞｳﾞｼｮｳｼﾞ"));
        choose(s.controls().cbZokugara, QStringLiteral("法人"));
        typeInto(s.controls().txtName, QStringLiteral("山田花子"));
        typeInto(s.controls().txtNameKana, QStringLiteral("ﾔﾏﾀﾞﾊﾅｺ"));
        // The 3倍型 is chosen here, unlike the 5倍型 of the design used above, so the form must tick
        // the second plan type.
        enterDesign({{kProduct, QStringLiteral("3倍型"), QStringLiteral("30年"), QStringLiteral("30年"),
                      QStringLiteral("1000")}});
        pressF8();
        // A sum other than 0 shows that the pricing succeeded. If it did not, the text of the last
        // message is printed as the likely reason.
        EXPECT_NE(s.controls().lbHokenSum->text(), QStringLiteral("0"))
            << (messages.count() ? messages.last().text.toStdString() : std::string());
        // Messages of the pricing are dropped so that a test can attribute whatever it finds later
        // to its own steps.
        messages.clear();
        // The step that puts the priced design in g_HosyouInfo is reached through the test peer,
        // because no button on the screen leads to this form.
        frmHosyouTestPeer(s).setHosyouInfo();
        return s;
    }
    // Shows the form modally as an opener does, runs `act` on it and leaves it by "戻る".
    void throughTheForm(frmHosyou &s, const std::function<void(frmMousikomi_ITP &)> &act)
    {
        bool seen = false;
        // showModal does not return until the form is closed, so the work is queued first and runs
        // inside the form's own event loop. The captured references stay valid because this
        // function is still waiting there.
        QTimer::singleShot(0, [&] {
            seen = true;
            act(form());
            // This click ends the modal loop and saves the entries. Without it showModal would not
            // come back.
            windowMouse::click(form().controls().btnEnd, Qt::LeftButton);
        });
        form().setScreen(&s);
        form().showModal();
        // Shows that the queued work really ran. A fatal assertion leaves only this helper, not
        // the test that called it.
        ASSERT_TRUE(seen);
    }
    // Fills the pages with real keys, edits the handling report and exports
    // the application to `target` through the print control.
    void fillAndExport(frmHosyou &s, const QString &target)
    {
        // The file name is queued before anything opens, because the save dialog asks for it in
        // the middle of the export.
        saveDialog.addAnswer(target);
        throughTheForm(s, [&](frmMousikomi_ITP &f) {
            const auto &ui = f.controls();
            EXPECT_EQ(f.productControls().chkInsuranceType2->value(), 1);
            typeKeys(ui.txtYubin1, QStringLiteral("100"));
            typeKeys(ui.txtYubin2, QStringLiteral("0001"));
            typeKeys(box(u"txtJuusyoHurigana"), QStringLiteral("ﾄｳｷｮｳﾄﾁﾖﾀﾞｸ"));
            typeKeys(ui.txtName, QStringLiteral("代表一郎"));
            windowMouse::click(ui.btnNext, Qt::LeftButton);
            windowMouse::click(ui.btnNext, Qt::LeftButton);
            ui.cbSelectType->setListIndex(3);
            // Eleven digits, all different enough in their order to show in the workbook that each
            // one lands in its own box.
            typeKeys(box(u"txtKskanyusyabangou"), QStringLiteral("98765432101"));
            // The handling report opens for this product and hands its report back.
            QTimer::singleShot(0, [] {
                auto &report = Forms::instance<frmToriho>();
                report.unload();
            });
            // The report opens modally, so the timer that closes it has to be queued before this
            // click. The print control below is handled in the same way.
            windowMouse::click(ui.btnToriho, Qt::LeftButton);
            EXPECT_NE(f.toriho(), nullptr);
            QTimer::singleShot(0, [] {
                auto &control = Forms::instance<frmMousikomi_PrintCtrl>();
                // Ctrl+E on the print control starts the export, which takes the queued file name.
                // The control is then unloaded so that the click on chkOutput can return.
                QTest::keyClick(control.controls().cmdPrint, Qt::Key_E, Qt::ControlModifier);
                control.unload();
            });
            windowMouse::click(ui.chkOutput, Qt::LeftButton);
        });
        ASSERT_TRUE(QFileInfo::exists(target)) << (messages.count() ? messages.last().text.toStdString() : "");
    }
    // Types as the operator does: key by key, kana through the input method.
    static void typeKeys(TextBox *b, const QString &text)
    {
        b->setFocus();
        // Key clicks are used for plain ASCII only, as kana have no key of their own. One
        // character of 0x80 or above sends the whole text through typeText.
        bool ascii = true;
        for (const QChar c : text)
            ascii = ascii && c.unicode() < 0x80;
        if (ascii)
            QTest::keyClicks(b, text);
        else
            b->typeText(text);
    }
    // Declared before its seam for the same reason as the clipboard above: the seam must be undone
    // first.
    platform::ui::doubles::ScriptedSaveFileDialog saveDialog{{}};
    platform::ui::ScopedSeam<platform::ui::SaveFileDialog> saveSeam{saveDialog};
};

TEST_F(ITPFromCoverageScreen, aCorporateDesignIsExportedOnItsThreeSheets_andTheReportTravelsWithTheEntries)
{
    frmHosyou &s = priced();
    const QString target = root() + QStringLiteral("/ITP.xlsx");
    fillAndExport(s, target);
    ASSERT_NE(saved(), nullptr);
    EXPECT_EQ(saved()->cMkh().keiyakusyayubin1(), QStringLiteral("100"));
    EXPECT_EQ(saved()->cTor()->txtContractor(), QStringLiteral("ゾヴ商事株式会社"));
    platform::excel::Application app;
    // The workbook must refuse to open without a password before it is opened with one; the second
    // call alone would not prove that it is protected.
    EXPECT_THROW(app.Workbooks().Open(target), platform::excel::ExcelError);
    platform::excel::Workbook &book = app.Workbooks().Open(target, platform::settings::workbookPassword());
    QStringList names;
    for (int i = 1; i <= book.Sheets().Count(); ++i)
        names << book.Sheets(i).Name();
    // The first three names and their order are fixed; sheets after them would not fail this
    // check.
    EXPECT_EQ(names.mid(0, 3), (QStringList{QStringLiteral("申込書_初期低払いもどし金型逓増定期"),
                                            QStringLiteral("保険契約者控"), QStringLiteral("被保険控")}));
    // The lambda holds a reference to the workbook, so it may be called only until the Close at
    // the end.
    const auto shapeText = [&](int sheet, const char16_t *shape) {
        return book.Sheets(sheet).Shapes(QString::fromUtf16(shape)).TextFrame().Characters().Text();
    };
    EXPECT_EQ(shapeText(1, u"txtInsuranceType2"), QStringLiteral("●"));
    EXPECT_EQ(shapeText(1, u"txtRelationship07"), QStringLiteral("●"));
    EXPECT_EQ(shapeText(1, u"txtSelectType03"), QStringLiteral("●"));
    // The eleventh digit of 98765432101 is 1. A number shifted by one box would show 0 here.
    EXPECT_EQ(shapeText(1, u"txtkskanyusyabangou11"), QStringLiteral("1"));
    EXPECT_EQ(shapeText(2, u"txtPolicyholderName1"), QStringLiteral("ゾヴ商事株式会社"));
    // The company stands in the first name place and its representative, typed on the form, in the
    // fourth.
    EXPECT_EQ(shapeText(3, u"txtPolicyholderName4"), QStringLiteral("代表一郎"));
    book.Close(false);
}

TEST_F(ITPFromCoverageScreen, theCoverageScreenStillAnswersTheProductAsOneWithoutAForm)
{
    frmHosyou &s = priced();
    click(s.controls().btnAppMake);
    // The pricing messages were cleared, so a message found here comes from the click. It must be
    // the one for a product without a form, and the form must stay unloaded.
    ASSERT_FALSE(messages.shown().empty());
    EXPECT_EQ(messages.shown().back().title, QStringLiteral("未対応申込書"));
    EXPECT_FALSE(form().isLoaded());
}

TEST_F(ITPFromCoverageScreen, theStandaloneOutputWritesTheWorkFolderWorkbook)
{
    frmHosyou &s = priced();
    // Nothing is entered: opening the form and leaving it is enough to save the entries the writer
    // needs.
    throughTheForm(s, [](frmMousikomi_ITP &) {});
    ASSERT_NE(saved(), nullptr);
    // Here the writer is called directly with the saved entries. No dialog is involved, and the
    // file goes to a fixed name in the work folder.
    ASSERT_TRUE(CLS_MOUSIKOMIITP().ZOVFunc_MousikomishoShutsuryoku(*saved()));
    platform::excel::Application app;
    platform::excel::Workbook &book =
        app.Workbooks().Open(root() + QStringLiteral("/OTHER/申込書.xlsx"), platform::settings::workbookPassword());
    EXPECT_EQ(book.Sheets().Count(), 3);
    book.Close(false);
}

using ITPRealClient = ITPFromCoverageScreen;

// The alias gives this test a suite name of its own, so a filter can select or leave it out.
// Unlike the others it has the file read by programs outside the test process.
TEST_F(ITPRealClient, theExportedApplicationOpensOnlyWithThePasswordAndShowsItsValues)
{
    frmHosyou &s = priced();
    const QString target = root() + QStringLiteral("/ITP.xlsx");
    fillAndExport(s, target);
    const QString read =
        readWorkbookByRealClients(target, platform::settings::workbookPassword(), root() + QStringLiteral("/pdf"));
    // The clients' findings come back as one text with markers. This one records that a wrong
    // password was refused, the next the sheet names in order.
    EXPECT_TRUE(read.contains(QStringLiteral("WRONG-PASSWORD-REFUSED")));
    EXPECT_TRUE(read.contains(QStringLiteral("SHEETS=申込書_初期低払いもどし金型逓増定期,保険契約者控,被保険控")))
        << read.left(300).toStdString();
    // The contractor's kana, the marks and the company-use digits one a box.
    EXPECT_TRUE(read.contains(QStringLiteral("ｿﾞｳﾞｼｮｳｼﾞ")));
    EXPECT_TRUE(read.contains(QStringLiteral("ﾄｳｷｮｳﾄﾁﾖﾀﾞｸ")));
    EXPECT_TRUE(read.contains(QStringLiteral("●")));
    // The digits sit in separate boxes, so the extracted text has white space of unknown width
    // between them. The first five digits are enough to recognise the number.
    EXPECT_TRUE(read.contains(QRegularExpression(QStringLiteral("9\\s+8\\s+7\\s+6\\s+5"))));
}

} // namespace
