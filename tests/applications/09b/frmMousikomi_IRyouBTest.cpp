// Mouse clicks reach the window first, as the operator's do, so that a box's check runs.
#include "platform/print/OutputFailure.h"
#include "platform/excel/testing/FakeRenderer.h"
#include "applications/09b/frmMousikomi_IRyouB.h"

#include "tests/support/ApplicationFormFixture.h"

#include "applications/09b/CLS_MOUSIKOMIIRYOUB.h"
#include "applications/09b/CLS_MOUSIKOMIIRYOUBHENSYU.h"
#include "applications/common/HensyuSlots.h"
#include "applications/frame/Page2Blocks.h"
#include "applications/printctrl/MousikomiWorkbook.h"
#include "applications/printctrl/frmMousikomi_PrintCtrl.h"

#include "plan/design/CLS_HOSYOU_INFO.h"
#include "plan/screen/HosyouGlobals.h"
#include "tests/support/CaseName.h"
#include "tests/support/WriterFixture.h"

#include "platform/print/PrintSession.h"
#include "platform/print/testing/RecordingPrintSink.h"
#include "platform/settings/Settings.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Screenshot.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/testing/MemoryClipboard.h"
#include "tests/support/DocsScreenshot.h"
#include "shell/ProductCatalogue.h"

#include <QApplication>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>

#include <gtest/gtest.h>

#include <map>
#include <ostream>

using namespace platform::ui;
using namespace plenora;
using platform::ui::doubles::ScriptedMessageBox;

namespace {

// A priced design as the coverage screen leaves it in g_HosyouInfo: a
// corporation insuring a woman with 5,000 a day, no-accident discount, paid
// to `payment`, with a rider of every kind the paper form knows, one of them
// of a kata it has no row for.
std::unique_ptr<CLS_HOSYOU_INFO> design(const QString &relationship, const QString &payment = QStringLiteral("60歳"))
{
    auto info = std::make_unique<CLS_HOSYOU_INFO>();
    info->setZokugara(relationship);
    // The blanks around the corporate name are there for the opening test, which expects the
    // report to hold the name without them.
    info->setKeiyakushaName(relationship == u"法人" ? QStringLiteral(" ゾヴ商事株式会社 ")
                                                    : QStringLiteral("山田太郎"));
    info->setKeiyakushaNameKana(QStringLiteral("ｿﾞｳﾞｼｮｳｼﾞ"));
    info->setHihokenshaName(QStringLiteral("山田花子"));
    info->setHihokenshaNameKana(QStringLiteral("ﾔﾏﾀﾞﾊﾅｺ"));
    info->setSex(2);
    // A leap day, and consistent with the age: by the calculation date of 1 July 2026 the 46th
    // birthday is past.
    info->setBirthday(QStringLiteral("1980/02/29"));
    info->setYearsOld(46);
    info->setCalDate(QStringLiteral("2026/07/01"));
    info->setHokenKind(0, QString::fromUtf16(IRyouBProductName));
    info->setHokenType(0, QStringLiteral("無事故割引あり"));
    info->setHokenTerm(0, QStringLiteral("終身"));
    info->setHaraiTerm(0, payment);
    // The sum carries a thousands separator, as do the premiums below; the form has to read 5,000
    // as the number 5000 to show 5 on its row.
    info->setHokenSum(0, QStringLiteral("5,000"));
    // The rows vary what the form must cope with: the 180-day rider is written with full-width
    // parentheses, the 60-day one with half-width ones and with a sum of 9,000 that would stand
    // out if it landed on a row, and the major-illness sum is given in units of ten thousand.
    const struct
    {
        const char16_t *kind, *kata, *sum;
    } riders[] = {
        {u"生活習慣病入院給付特約（09）", u"180日型", u"5,000"},
        {u"生活習慣病入院給付特約(09)", u"60日型", u"9,000"},
        {u"女性疾病入院・手術給付特約（Ⅱ型）", u"基本型", u"5,000"},
        {u"3大疾病診断給付特約(03)", u"基本型", u"100万"},
        {u"退院後療養給付特約", u"基本型", u"5,000"},
        {u"先進医療給付特約(12)", u"基本型", u"10,000"},
        {u"特定疾患給付特約(03)", u"基本型", u"5,000"},
        {u"入院時手術給付特約", u"基本型", u"5,000"},
    };
    int row = 1;
    for (const auto &r : riders) {
        info->setHokenKind(row, QString::fromUtf16(r.kind));
        info->setHokenType(row, QString::fromUtf16(r.kata));
        info->setHokenSum(row, QString::fromUtf16(r.sum));
        // The riders share the main contract's payment period, so `payment` moves the whole design
        // from one payment case to another.
        info->setHaraiTerm(row, payment);
        ++row;
    }
    // One string holds both the payment term and, in parentheses, the payment route; the form
    // shows them in two lists, as 月払 and 口座振替.
    info->setHaraikomihouhou(QStringLiteral("月払（口座振替）"));
    info->setBeforeCnt(QStringLiteral("0"));
    info->setSyokaiSum(QStringLiteral("12,345"));
    info->setHokenTot(QStringLiteral("12,345"));
    info->setMaeSum(QStringLiteral("0"));
    return info;
}

// A customer record of 30 fields on the clipboard, the given ones set.
QString record(const std::map<int, QString> &fields)
{
    QStringList all;
    // Fields are found by position, so an unset one still takes its place as an empty string, with
    // 29 commas in the record. A value must not hold a comma itself, since it would push the later
    // fields along, and keys of 30 or more are left out.
    for (int i = 0; i < 30; ++i)
        all << (fields.count(i) ? fields.at(i) : QString());
    return all.join(u',');
}

// Opens the form directly on a design built by design(). A test that needs another design replaces
// g_HosyouInfo before open(), because the form takes its rows from it then.
class IRyouBForm : public ApplicationFormFixture<frmMousikomi_IRyouB>
{
protected:
    void registerProduct() override { registerIRyouB(); }
    std::unique_ptr<CLS_HOSYOU_INFO> initialDesign() override { return design(QStringLiteral("法人")); }
    // Reads the product's slot, so it tells what the last save left there and is looked at after
    // 戻る or a print.
    static std::shared_ptr<CLS_MOUSIKOMIIRYOUBHENSYU> saved()
    {
        return savedBag<CLS_MOUSIKOMIIRYOUBHENSYU>(*hensyuSlots().of(plenora::catalogue::HospitalWholeLife09));
    }
    // The text of a text box or a multi-line box.
    QString textOf(const char16_t *name)
    {
        // The namespace is needed: without it the name would find this very method, which takes no
        // widget.
        return application::textOf(form().findChild<QWidget *>(QString::fromUtf16(name)));
    }
    // The watched controls in the order the focus chain reaches them from `from`.
    QStringList focusOrder(QWidget *from, const QStringList &watched)
    {
        QStringList order;
        QWidget *w = from;
        // The focus chain is a ring, so the walk can meet a control again; a name is noted on its
        // first meeting. The cap of 1,000 steps ends the walk when a watched control is not on the
        // chain, and the shorter list then fails the comparison.
        for (int steps = 0; order.size() < watched.size() && steps < 1000; ++steps) {
            w = w->nextInFocusChain();
            if (watched.contains(w->objectName()) && !order.contains(w->objectName()))
                order << w->objectName();
        }
        return order;
    }
};

TEST_F(IRyouBForm, opensWithTheDesignOnTheRowsOfThePaperForm)
{
    open();
    const auto &ui = form().controls();
    const auto &b = form().productControls();
    EXPECT_EQ(form().objectName(), QStringLiteral("frmMousikomi_IRyouB"));
    EXPECT_EQ(form().windowTitle(), QStringLiteral("申込書_入院保障"));
    EXPECT_EQ(ui.lbTitle->text(), QStringLiteral("入院保障保険（終身型 09）"));
    EXPECT_EQ(ui.lbTitle->geometry(), QRect(268, 30, 378, 19));
    EXPECT_EQ(ui.lblPage->geometry(), QRect(810, 32, 51, 17));
    EXPECT_EQ(ui.btnNext->geometry(), QRect(741, 586, 120, 25));
    EXPECT_EQ(ui.Frame1[1]->height(), 416);
    EXPECT_EQ(form().toriho()->txtContractor(), QStringLiteral("ゾヴ商事株式会社"));

    // No single premium, and S建 is the one premium class.
    EXPECT_EQ(b.cbPaymentTerm->listCount(), 4);
    EXPECT_EQ(b.cbPaymentTerm->text(), QStringLiteral("月払"));
    EXPECT_EQ(b.cbPaymentType->text(), QStringLiteral("口座振替"));
    EXPECT_EQ(ui.cbKshoukenryokubunchk->listCount(), 1);
    EXPECT_EQ(ui.cbKshoukenryokubunchk->text(), QStringLiteral("S建"));
    EXPECT_EQ(ui.cbSelectType->listCount(), 5);
    // The list counts from 0: index 3 is 平成, used by the era tests, and 4 is 令和.
    EXPECT_EQ(ui.cbBirthNengou->list(4), QStringLiteral("令和"));

    // Paid to 60: row 02 in thousands of yen, the beneficiary open.
    EXPECT_EQ(b.chkContract01TypeChk->value(), 0);
    EXPECT_EQ(b.txtContract01payMon->text(), QString());
    EXPECT_EQ(b.txtContract02age->text(), QStringLiteral("60"));
    EXPECT_EQ(b.txtContract02payMon->text(), QStringLiteral("5"));
    EXPECT_TRUE(b.cbBeneficiaryType->isEnabled());
    // The 180-day lifestyle rider (written with full-width parentheses) on
    // row 03, none on row 04 for a kata without a row; the type II rider on
    // row 05, the major-illness rider in hundreds of thousands on row 06.
    EXPECT_EQ(b.txtContract03payMon->text(), QStringLiteral("50"));
    EXPECT_EQ(b.txtContract04payMon->text(), QString());
    EXPECT_EQ(b.txtContract05payMon->text(), QStringLiteral("50"));
    // 100万 is 1,000,000, which makes 10 in hundreds of thousands.
    EXPECT_EQ(b.txtContract06payMon->text(), QStringLiteral("10"));
    for (const CheckBox *tick : {b.chkContract06returnMonChk, b.chkContract07returnMonChk, b.chkContract08returnMonChk,
                                 b.chkSpecialProvideChk1, b.chkSpecialProvideChk2})
        EXPECT_EQ(tick->value(), 1) << tick->objectName().toStdString();
    EXPECT_EQ(b.txtGoukeihoukenryou->text(), QStringLiteral("12345"));

    // A corporation: "法人" fixed, no proxy claimant, page 2 starts at the
    // contract-date request.
    EXPECT_EQ(ui.cbSeibetu->text(), QStringLiteral("法人"));
    EXPECT_FALSE(ui.cbSeibetu->isEnabled());
    EXPECT_EQ(b.chkHukasinai->value(), 1);
    EXPECT_FALSE(b.chkHukasuru->isEnabled());
    // The pages are pictured before the click that leaves them. Two clicks are made, after pages 1
    // and 2, so the loop ends on page 3 and the focus check behind it is about that page's first
    // control.
    for (int page = 1; page <= 3; ++page) {
        EXPECT_TRUE(saveScreenshot(
            &form(), plenora::testing::docsScreenshot(QStringLiteral("medical-b-application-page%1.png").arg(page))));
        if (page < 3)
            click(ui.btnNext);
        if (page == 1) {
            EXPECT_EQ(QApplication::focusWidget(), b.chkContractDateYes);
        }
    }
    EXPECT_EQ(QApplication::focusWidget(), ui.cbSelectType);
}

// The paper form asks for the contractor's sex and birth date before the
// relationship, the insured's birth year after the age, after the buttons.
TEST_F(IRyouBForm, theTabOrderFollowsThePaperForm)
{
    hosyouGlobals().g_HosyouInfo = design(QStringLiteral("配偶者"));
    open();
    const QStringList watched = {QStringLiteral("cbSeibetu"),
                                 QStringLiteral("txtBirthDate"),
                                 QStringLiteral("cbKankei"),
                                 QStringLiteral("txtHihoukensyaBirthMonth"),
                                 QStringLiteral("txtHihoukensyaBirthDate"),
                                 QStringLiteral("chkHukasuru"),
                                 QStringLiteral("txtMaegarahoukenryou"),
                                 QStringLiteral("cbSelectType"),
                                 QStringLiteral("txtKshubi"),
                                 QStringLiteral("btnBefore"),
                                 QStringLiteral("btnEnd"),
                                 QStringLiteral("txtKeiyakuNenrei"),
                                 QStringLiteral("txtHihoukensyaBirthYear")};
    EXPECT_EQ(focusOrder(box(u"txtName"), watched).join(u','), watched.join(u','));
}

struct PaymentCase
{
    const char *name;
    const char16_t *payment;
    // Expected state of the tick on row 01, as a check box value: 1 when the main contract is paid
    // for life.
    int forLife;
    const char16_t *row01;
    // Expected age or number of years, two digits wide: 5年 gives 05.
    const char16_t *age;
    const char16_t *row02;
    // Whether a death beneficiary can be named, which holds for a payment period other than for
    // life.
    bool beneficiary;
};
void PrintTo(const PaymentCase &c, std::ostream *os) { *os << c.name; }

class IRyouBPayment : public IRyouBForm, public ::testing::WithParamInterface<PaymentCase>
{
};

// The main contract's payment period chooses its row and whether a death
// beneficiary is named; entries that hold one come back without it while
// the main contract is paid for life.
TEST_P(IRyouBPayment, choosesTheRowOfTheMainContractAndTheBeneficiary)
{
    const PaymentCase &c = GetParam();
    hosyouGlobals().g_HosyouInfo = design(QStringLiteral("配偶者"), QString::fromUtf16(c.payment));
    open();
    // The controls are read again through `b` after the form has closed and reopened, so they must
    // live as long as the form object and not just for one visit.
    const auto &b = form().productControls();
    EXPECT_EQ(b.chkContract01TypeChk->value(), c.forLife);
    EXPECT_EQ(b.txtContract01payMon->text(), QString::fromUtf16(c.row01));
    EXPECT_EQ(b.txtContract02age->text(), QString::fromUtf16(c.age));
    EXPECT_EQ(b.txtContract02payMon->text(), QString::fromUtf16(c.row02));
    EXPECT_EQ(b.cbBeneficiaryType->isEnabled(), c.beneficiary);
    // Closing saves the form's own entries in the slot, so the planted bag has to go in after this
    // click or it would be overwritten.
    click(form().controls().btnEnd);

    auto planted = std::make_shared<CLS_MOUSIKOMIIRYOUBHENSYU>();
    planted->setBeneficiarytype(2);
    planted->setBeneficiaryname(QStringLiteral("山田次郎"));
    *hensyuSlots().of(plenora::catalogue::HospitalWholeLife09) = planted;
    // The design is the same and is not marked as changed, so the form takes up the planted
    // entries: index 2 comes back while a beneficiary may be named, and for life it falls to 0
    // with the name emptied.
    hosyouGlobals().g_HosyouInfo = design(QStringLiteral("配偶者"), QString::fromUtf16(c.payment));
    open();
    EXPECT_EQ(b.cbBeneficiaryType->listIndex(), c.beneficiary ? 2 : 0);
    EXPECT_EQ(b.cbBeneficiaryType->isEnabled(), c.beneficiary);
    EXPECT_EQ(box(u"txtBeneficiaryName")->text(), c.beneficiary ? QStringLiteral("山田次郎") : QString());
    EXPECT_EQ(box(u"txtBeneficiaryName")->isEnabled(), c.beneficiary);
}

// Blanks around 終身 make no difference. A text that is neither for life nor a number, such as X,
// fills neither row, yet the beneficiary stays open because the contract is not paid for life.
INSTANTIATE_TEST_SUITE_P(Cases, IRyouBPayment,
                         ::testing::Values(PaymentCase{"forLife", u"終身", 1, u"5", u"", u"", false},
                                           PaymentCase{"forLifeWithBlanks", u" 終身 ", 1, u"5", u"", u"", false},
                                           PaymentCase{"toAnAge", u"60歳", 0, u"", u"60", u"5", true},
                                           PaymentCase{"forYears", u"5年", 0, u"", u"05", u"5", true},
                                           PaymentCase{"oneCharacter", u"X", 0, u"", u"", u"", true}),
                         plenora::testing::CaseName());

// Every entry of page 2 and some of pages 1 and 3, saved by "戻る" and back
// on the next visit with the same handling report; the premium class is
// never kept, and a first premium by credit card drops the date request.
TEST_F(IRyouBForm, entriesSurviveBackAndReopen)
{
    // A spouse, because a corporation would leave the proxy claimant box closed to the click
    // below.
    hosyouGlobals().g_HosyouInfo = design(QStringLiteral("配偶者"));
    open();
    const auto &ui = form().controls();
    const auto &b = form().productControls();
    ui.txtYubin1->setText(QStringLiteral("530"));
    ui.cbBirthNengou->setListIndex(3);
    // One digit on purpose: the year is saved and shown again as 08, and the 7 typed for the age
    // below as 07.
    ui.txtBirthYear->setText(QStringLiteral("8"));
    click(ui.btnNext);
    click(b.chkHukasuru);
    setText(u"txtSubstituteNameFuri", QStringLiteral("ﾔﾏﾀﾞｲﾁﾛｳ"));
    // The outer blanks are trimmed before the name is saved, and the blank inside it stays.
    setText(u"txtSubstituteName", QStringLiteral(" 山田 一郎 "));
    setText(u"txtSubstituteRelationship", QStringLiteral("夫"));
    click(b.chkContractDateYes);
    b.txtContract02age->setText(QStringLiteral("7"));
    b.cbBeneficiaryType->setListIndex(2);
    setText(u"txtBeneficiaryNameFuri", QStringLiteral("ﾔﾏﾀﾞｼﾞﾛｳ"));
    setText(u"txtBeneficiaryName", QStringLiteral("山田次郎"));
    setText(u"txtBeneficiaryPercentage", QStringLiteral("100"));
    setText(u"txtBeneficiaryRelationship", QStringLiteral("長男"));
    click(ui.btnNext);
    ui.cbSelectType->setListIndex(3);
    box(u"txtKskanyusyabangou")->setText(QStringLiteral("A1B2C3"));
    // Taken while the form is open; the bag and the reopened form must both hold this same object.
    const auto report = form().toriho();
    click(ui.btnEnd);
    ASSERT_FALSE(form().isLoaded());

    const auto bag = saved();
    ASSERT_NE(bag, nullptr);
    EXPECT_EQ(bag->cMkh().keiyasyaseinen1(), QStringLiteral("08"));
    EXPECT_EQ(bag->substituteselect(), 1);
    EXPECT_EQ(bag->substitutename(), QStringLiteral("山田 一郎"));
    EXPECT_EQ(bag->paymentterms(), 3);
    EXPECT_EQ(bag->paymenttype(), 3);
    EXPECT_EQ(bag->contractdateyes(), 1);
    EXPECT_EQ(bag->contract02age(), QStringLiteral("07"));
    EXPECT_EQ(bag->contract02payMon(), QStringLiteral("5"));
    EXPECT_EQ(bag->contract03payMon(), QStringLiteral("50"));
    EXPECT_EQ(bag->contract06paymon(), QStringLiteral("10"));
    EXPECT_EQ(bag->contract07returnmonchk(), 1);
    EXPECT_EQ(bag->specialprovidechk2(), 1);
    EXPECT_EQ(bag->beneficiarytype(), 2);
    EXPECT_EQ(bag->beneficiarypercentage(), QStringLiteral("100"));
    EXPECT_EQ(bag->premiumtotal(), QStringLiteral("12345"));
    EXPECT_EQ(bag->cMkh().kskokutichk(), 3);
    EXPECT_EQ(bag->cMkh().keisankijunbi1(), QStringLiteral("2026/07/01"));
    EXPECT_EQ(bag->cMkh().plenoraver(), QStringLiteral("3.00.00"));
    EXPECT_EQ(bag->cTor(), report);

    // Entries of another program's making name a premium class the list
    // does not hold: the list stays on S建.
    bag->cMkh().setKshoukenryokubunchk(2);
    hosyouGlobals().g_HosyouInfo = design(QStringLiteral("配偶者"));
    open();
    EXPECT_EQ(ui.txtYubin1->text(), QStringLiteral("530"));
    EXPECT_EQ(ui.txtBirthYear->text(), QStringLiteral("08"));
    EXPECT_EQ(b.chkHukasuru->value(), 1);
    EXPECT_TRUE(box(u"txtSubstituteName")->isEnabled());
    EXPECT_EQ(box(u"txtSubstituteName")->text(), QStringLiteral("山田 一郎"));
    EXPECT_EQ(b.chkContractDateYes->value(), 1);
    EXPECT_EQ(b.txtContract02age->text(), QStringLiteral("07"));
    EXPECT_EQ(b.chkContract07returnMonChk->value(), 1);
    EXPECT_EQ(textOf(u"txtBeneficiaryRelationship"), QStringLiteral("長男"));
    EXPECT_EQ(ui.cbSelectType->listIndex(), 3);
    // Index 0 is the list's one entry, S建, and the next close writes 0 over the planted 2.
    EXPECT_EQ(ui.cbKshoukenryokubunchk->listIndex(), 0);
    EXPECT_EQ(box(u"txtKskanyusyabangou")->text(), QStringLiteral("A1B2C3"));
    EXPECT_EQ(form().toriho(), report);
    click(ui.btnEnd);
    EXPECT_EQ(saved()->cMkh().kshoukenryokubunchk(), 0);

    // The design still fits the saved entries, which hold a ticked date request; credit alone
    // takes the tick away and disables the box.
    screen.setValue(HosyouControl::chkCredit, 1);
    hosyouGlobals().g_HosyouInfo = design(QStringLiteral("配偶者"));
    open();
    EXPECT_EQ(b.chkContractDateYes->value(), 0);
    EXPECT_FALSE(b.chkContractDateYes->isEnabled());
}

// 平成 ends on its 31st year's 30 April and 令和 follows; a year of 平成 beyond
// today's 令和 year stays.
TEST_F(IRyouBForm, theContractorsEraBirthDateEndsHeiseiAtItsLastDay)
{
    hosyouGlobals().g_HosyouInfo = design(QStringLiteral("配偶者"));
    open();
    const auto &ui = form().controls();
    // The check runs when the day box loses the focus, so the era and the three numbers are set
    // first, the day box is focused and the click on the postal code box takes the focus away.
    const auto enter = [&](int era, const char16_t *year, const char16_t *month, const char16_t *day) {
        ui.cbBirthNengou->setListIndex(era);
        ui.txtBirthYear->setText(QString::fromUtf16(year));
        ui.txtBirthMonth->setText(QString::fromUtf16(month));
        ui.txtBirthDate->setText(QString::fromUtf16(day));
        ui.txtBirthDate->setFocus();
        click(ui.txtYubin1);
    };
    enter(3, u"30", u"12", u"01");
    EXPECT_EQ(ui.txtBirthYear->text(), QStringLiteral("30"));
    enter(3, u"31", u"04", u"30");
    EXPECT_EQ(ui.txtBirthDate->text(), QStringLiteral("30"));
    // 平成 31 and 令和 01 are both 2019: 1 May is a day too late for the one and 30 April a day too
    // early for the other. In both cases the month box is emptied.
    enter(3, u"31", u"05", u"01");
    EXPECT_EQ(ui.txtBirthMonth->text(), QString());
    enter(4, u"01", u"04", u"30");
    EXPECT_EQ(ui.txtBirthMonth->text(), QString());
}

// The customer record: the trimmed postal code split, a birth date that is
// no date taken as none, the beneficiary only while it may be named, the
// proxy claimant even for a corporation.
TEST_F(IRyouBForm, pastesTheCustomerRecordIntoTheBlocksTheContractAllows)
{
    doubles::MemoryClipboard clipboard;
    // The seam puts the in-memory clipboard in the platform's place until the test ends;
    // `clipboard` is declared first so that it outlives the seam.
    ScopedSeam<platform::ui::Clipboard> clipSeam{clipboard};
    // Positions in the record as the form reads them: 0 is the postal code, 2 the address, 10 the
    // birth date, 23 and 25 the beneficiary's name and relationship, 28 the proxy claimant. 30
    // February is no date, so the era and the month stay empty.
    const QString customer = record({{0, QStringLiteral(" 5300001 ")},
                                     {2, QStringLiteral("大阪府大阪市北区梅田一丁目")},
                                     {10, QStringLiteral("1975/02/30")},
                                     {22, QStringLiteral("ﾔﾏﾀﾞｼﾞﾛｳ")},
                                     {23, QStringLiteral("山田次郎")},
                                     {24, QStringLiteral("100")},
                                     {25, QStringLiteral("長男")},
                                     {28, QStringLiteral("山田一郎")}});
    // The answer is queued before the click because the message box asks for it while the click is
    // still being handled.
    const auto paste = [&] {
        clipboard.setText(customer);
        messages.addAnswer(MsgAnswer::OK);
        form().controls().btnReadClipboard->click();
    };
    hosyouGlobals().g_HosyouInfo = design(QStringLiteral("法人"), QStringLiteral("終身"));
    open();
    const auto &ui = form().controls();
    const auto &b = form().productControls();
    paste();
    // The blanks go, then three digits and four: 5300001 becomes 530 and 0001.
    EXPECT_EQ(ui.txtYubin1->text(), QStringLiteral("530"));
    EXPECT_EQ(ui.txtYubin2->text(), QStringLiteral("0001"));
    EXPECT_EQ(ui.txtJuusyo1->text(), QStringLiteral("大阪府大阪市北区梅田一丁目"));
    EXPECT_EQ(ui.cbBirthNengou->listIndex(), 0);
    EXPECT_EQ(ui.txtBirthMonth->text(), QString());
    // Paid for life, so the beneficiary's fields of the record are passed over.
    EXPECT_EQ(b.cbBeneficiaryType->listIndex(), 0);
    EXPECT_EQ(box(u"txtBeneficiaryName")->text(), QString());
    EXPECT_EQ(b.chkHukasuru->value(), 1);
    EXPECT_EQ(b.chkHukasinai->value(), 0);
    EXPECT_EQ(box(u"txtSubstituteName")->text(), QStringLiteral("山田一郎"));
    click(ui.btnEnd);

    hosyouGlobals().g_HosyouInfo = design(QStringLiteral("法人"));
    // Paid to 60 this time. The mark makes the form start afresh, so what stands in the boxes
    // comes from the new paste and not from the entries saved a moment ago.
    hosyouGlobals().markDesignChanged();
    open();
    paste();
    EXPECT_EQ(b.cbBeneficiaryType->listIndex(), 2);
    EXPECT_EQ(box(u"txtBeneficiaryName")->text(), QStringLiteral("山田次郎"));
    EXPECT_TRUE(box(u"txtBeneficiaryName")->isEnabled());
    EXPECT_EQ(textOf(u"txtBeneficiaryRelationship"), QStringLiteral("長男"));
}

// From "申込書印刷" through the print control.
class IRyouBOutput : public IRyouBForm
{
protected:
    void printThroughPrintControl()
    {
        // Queued before the click, since the callback has to run from the event loop while the
        // print control is up. It sets the option, prints and unloads the control, which lets the
        // click return.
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
        // An unreadable or absent file answers an empty array, so a test that compares contents
        // has to rule that out first.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    void fillEntries()
    {
        const auto &ui = form().controls();
        ui.txtYubin1->setText(QStringLiteral("530"));
        ui.txtYubin2->setText(QStringLiteral("0001"));
        ui.txtJuusyo1->setText(QStringLiteral("大阪府大阪市北区梅田一丁目"));
        ui.txtHihoukensyaJuusyo2->setText(QStringLiteral("大阪府堺市堺区南瓦町"));
        form().productControls().cbBeneficiaryType->setListIndex(2);
        setText(u"txtBeneficiaryName", QStringLiteral("山田次郎"));
    }
    platform::print::doubles::RecordingPrintSink sink;
    // Declared after the sink, so the guard is destroyed first and the sink is still alive when
    // the guard lets go of it.
    platform::print::ScopedPrintSink sinkGuard{sink};
};

TEST_F(IRyouBOutput, aWriterFailureLeavesThePreviousWorkFileAsItWas)
{
    platform::excel::testing::ScopedFakeRenderer renderer;
    open();
    EXPECT_EQ(form().page(), 0);
    messages.addAnswer(MsgAnswer::OK);
    printThroughPrintControl();
    ASSERT_EQ(sink.jobs().size(), 1u) << (messages.shown().empty() ? "" : messages.shown().back().text.toStdString());
    const QByteArray before = workFile();
    ASSERT_FALSE(before.isEmpty());
    // The print leaves the form open on its page, its entries already kept.
    EXPECT_TRUE(form().isLoaded());
    ASSERT_NE(saved(), nullptr);

    // The template loses a shape the writer fills on the main sheet.
    installTemplateWithout(install, dir.filePath(QStringLiteral("broken")),
                           QStringLiteral("申込書_入院保障保険（終身型 09）.xltx"), 1,
                           QStringLiteral("txtPremiumTotal1"));
    // The second print meets a template without txtPremiumTotal1, so building fails before a job
    // reaches the sink: the count stays at the first print's one.
    messages.addAnswer(MsgAnswer::OK);
    printThroughPrintControl();
    EXPECT_EQ(sink.jobs().size(), 1u);
    EXPECT_EQ(messages.shown().back().text,
              QStringLiteral("帳票の出力に失敗しました。\n")
                  + platform::print::describe(platform::print::OutputFailure::BuildFailed));
    EXPECT_EQ(workFile(), before);
}

using IRyouBRealClient = IRyouBOutput;

// The print path with LibreOffice's own rendering: the one job's PDF, and the
// work file opened by the password tool.
TEST_F(IRyouBRealClient, thePrintedApplicationShowsTheEntriesAndTheWorkFileNeedsThePassword)
{
    open();
    fillEntries();
    messages.addAnswer(MsgAnswer::OK);
    printThroughPrintControl();
    ASSERT_EQ(sink.jobs().size(), 1u) << (messages.shown().empty() ? "" : messages.shown().back().text.toStdString());
    const QString printed = pdfText(sink.jobs().front().pdf, dir.filePath(QStringLiteral("printed.pdf")));
    EXPECT_TRUE(printed.contains(QStringLiteral("大阪府大阪市北区梅田一丁目")));
    EXPECT_TRUE(printed.contains(QStringLiteral("大阪府堺市堺区南瓦町")));
    EXPECT_TRUE(printed.contains(QStringLiteral("山田次郎")));
    EXPECT_TRUE(printed.contains(QStringLiteral("●")));
    // The total of 12345 is printed one digit to a box, so the PDF text has white space between
    // the digits.
    EXPECT_TRUE(printed.contains(QRegularExpression(QStringLiteral("1\\s+2\\s+3\\s+4\\s+5"))));

    // A different reader opens the work file with the configured password and also tries a wrong
    // one, whose refusal shows up in the same output.
    const QString out = readWorkbookByRealClients(mousikomiWorkFile(), platform::settings::workbookPassword(),
                                                  dir.filePath(QStringLiteral("pdf")));
    EXPECT_TRUE(out.contains(QStringLiteral("WRONG-PASSWORD-REFUSED")));
    // The corporation brings the insured's copy as third sheet. Sheet1 to Sheet3 of a new workbook
    // are not in the work file, and the names must come in this order.
    EXPECT_TRUE(out.contains(QStringLiteral("SHEETS=入院保障保険（終身型 09),保険契約者控,被保険者控,"
                                            "意向確認書_保険社用,意向確認書_契約者控")))
        << out.left(300).toStdString();
}

} // namespace
