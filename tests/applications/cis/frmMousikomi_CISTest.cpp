// The CIS form on the demo installation, whose product lists and kata tables
// decide the form's type.
#include "tests/support/DemoScreen.h"
#include "tests/support/TabChain.h"
#include "tests/support/WindowMouse.h"

#include "applications/cis/CLS_MOUSIKOMICISHENSYU.h"
#include "applications/cis/frmMousikomi_CIS.h"
#include "applications/common/HensyuSlots.h"
#include "applications/printctrl/MousikomiWorkbook.h"
#include "applications/printctrl/frmMousikomi_PrintCtrl.h"
#include "applications/toriho/TorihoHandBack.h"

#include "plan/design/CLS_HOSYOU_INFO.h"
#include "plan/design/HosyouForms.h"
#include "plan/screen/HosyouGlobals.h"

#include "platform/excel/Application.h"
#include "platform/excel/ExcelError.h"
#include "platform/excel/Shape.h"
#include "platform/excel/Workbook.h"
#include "platform/excel/Workbooks.h"
#include "platform/excel/Worksheet.h"
#include "platform/excel/testing/FakeRenderer.h"
#include "platform/print/PrintSession.h"
#include "platform/print/testing/RecordingPrintSink.h"
#include "platform/settings/Settings.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Forms.h"
#include "platform/ui/OptionButton.h"
#include "platform/ui/Screenshot.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/testing/ScriptedSaveFileDialog.h"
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
#include <QTest>
#include <QTimer>

#include <ostream>

using namespace plenora;
using platform::ui::Forms;
using platform::ui::MsgAnswer;
using platform::ui::TextBox;

namespace {

const QString kProduct = QStringLiteral("ガン収入保障保険");

// A priced CIS design as the coverage screen leaves it in g_HosyouInfo: the
// spouse as contractor, the insurance ending at 60, an annuity of 120,000 a
// year (12 in units of 10,000 yen).
std::unique_ptr<CLS_HOSYOU_INFO> design(const QString &kata, const QString &relationship = QStringLiteral("配偶者"))
{
    // Only what the form reads from a priced design is filled in, and all sums are texts, as a
    // screen would hold them. The caller may overwrite any value before handing the object to
    // openFor.
    auto info = std::make_unique<CLS_HOSYOU_INFO>();
    info->setZokugara(relationship);
    // A corporate contractor needs a company name, so 法人 gets ゾヴ商事株式会社 and every other
    // relationship gets the personal name.
    info->setKeiyakushaName(relationship == u"法人" ? QStringLiteral("ゾヴ商事株式会社") : QStringLiteral("山田太郎"));
    info->setKeiyakushaNameKana(QStringLiteral("ﾔﾏﾀﾞﾀﾛｳ"));
    info->setHihokenshaName(QStringLiteral("山田花子"));
    info->setHihokenshaNameKana(QStringLiteral("ﾔﾏﾀﾞﾊﾅｺ"));
    info->setSex(2);
    info->setBirthday(QStringLiteral("1980/03/15"));
    info->setYearsOld(46);
    info->setCalDate(QStringLiteral("2026/07/01"));
    info->setHokenKind(0, kProduct);
    info->setHokenType(0, kata);
    info->setHokenTerm(0, QStringLiteral("60歳"));
    info->setHaraiTerm(0, QStringLiteral("60歳"));
    info->setHokenSum(0, QStringLiteral("12"));
    info->setHaraikomihouhou(QStringLiteral("月払（口座振替）"));
    // The first payment equals the total and the advance sum is 0, which describes a design
    // without advance payment. Tests of the advance count replace these values.
    info->setSyokaiSum(QStringLiteral("3,456"));
    info->setHokenTot(QStringLiteral("3,456"));
    info->setMaeSum(QStringLiteral("0"));
    return info;
}

// Fixture that puts the form on a fresh demo installation. The edit slots, the hand-back, the
// writers and the form registry outlive a single test, so they are cleared on both sides of it.
class CISForm : public DemoScreen
{
protected:
    void SetUp() override
    {
        DemoScreen::SetUp();
        // The built templates, as the installation ships them.
        const QDir built(QStringLiteral(PLENORA_BIN_DIR "/TEMPLATE"));
        for (const QString &name : built.entryList(QDir::Files))
            QFile::copy(built.filePath(name), root() + QStringLiteral("/TEMPLATE/") + name);
        // The resets come before registerCIS, so that they cannot wipe what it registers.
        resetHensyuSlots();
        TorihoHandBack::reset();
        MousikomiWriters::reset();
        registerCIS();
    }
    void TearDown() override
    {
        // The forms go first, while the registrations, the slots and the demo installation beneath
        // them still stand.
        Forms::destroyAll();
        // Registering an empty value under the same name takes back what registerCIS set up, so
        // later tests find no CIS entry.
        HosyouForms::registerForm(QStringLiteral("frmMousikomi_CIS"), {});
        HosyouForms::registerSavedEntries(QStringLiteral("g_Hensyu_CIS"), {});
        TorihoHandBack::reset();
        MousikomiWriters::reset();
        resetHensyuSlots();
        DemoScreen::TearDown();
    }

    // Forms::instance keeps handing out one form object, even after an End click has unloaded it.
    // Several tests rely on this when they hold references to controls() across a second openFor.
    frmMousikomi_CIS &form() { return Forms::instance<frmMousikomi_CIS>(); }
    // Opens the coverage screen (which reads the channel), then the form over
    // the design of `kata`.
    frmMousikomi_CIS &openFor(std::unique_ptr<CLS_HOSYOU_INFO> info)
    {
        // The coverage screen is opened once per test. A second openFor, or a test that has
        // already called open() itself, goes straight on to the form.
        if (!screen().isVisible())
            open();
        hosyouGlobals().g_Bunya = QStringLiteral("3");
        // The design must be in the globals before load(), which builds the form from it. The move
        // leaves the caller's pointer null; the globals own the design from here on.
        hosyouGlobals().g_HosyouInfo = std::move(info);
        form().load();
        form().show();
        form().activateWindow();
        // Typing and focus checks need an active window. This is an EXPECT because the ASSERT
        // macros cannot be used in a function that returns a value.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&form()));
        return form();
    }
    // Finds a text box by its object name. findChild gives null for an unknown name and the
    // callers dereference the result directly, so the name must match exactly.
    TextBox *box(const char16_t *name) { return form().findChild<TextBox *>(QString::fromUtf16(name)); }
    std::shared_ptr<CLS_MOUSIKOMICISHENSYU> saved()
    {
        // The bag that an End click leaves in this product's slot, seen as the CIS type. Callers
        // check it for null before reading it.
        return savedBag<CLS_MOUSIKOMICISHENSYU>(*hensyuSlots().of(plenora::catalogue::CancerIncome));
    }
};

// One row of the type decision: the input is kata, product and an optional statement, the rest is
// what the form must show. Type 1 stands for Ⅰ・Ⅱ型 and type 2 for Ⅲ・Ⅳ型.
struct TypeCase
{
    // Becomes the suffix of the test's name, so GoogleTest needs it to be unique and made of
    // letters, digits or underscores.
    const char *name;
    const char16_t *kata;
    const char16_t *product;
    // A statement on CI1's rate database before the opening (none: null).
    const char16_t *prepare;
    const char16_t *code;
    int type;
    int insuranceSelect;
    int doublePayment;
};
// GoogleTest finds this by argument lookup and prints the case name instead of the raw bytes of
// the struct.
void PrintTo(const TypeCase &c, std::ostream *os) { *os << c.name; }

class CISType : public CISForm, public ::testing::WithParamInterface<TypeCase>
{
};

// The kata code chooses the type, the title, page 3's methods and the
// product type of page 2.
TEST_P(CISType, decidesTheTypeFromTheKataCodeOfTheMainProduct)
{
    const TypeCase &c = GetParam();
    // The rate database is changed before the form opens, because the kata code is read during the
    // opening.
    if (c.prepare)
        executeOnRates(QStringLiteral("CI1"), QString::fromUtf16(c.prepare));
    auto info = design(QString::fromUtf16(c.kata));
    // Replaces the product that design() put in, so that a row can name one the list does not
    // hold.
    info->setHokenKind(0, QString::fromUtf16(c.product));
    openFor(std::move(info));
    const auto &ui = form().controls();
    const auto &w = form().productControls();
    EXPECT_EQ(form().strKataCode(), QString::fromUtf16(c.code));
    EXPECT_EQ(form().iKataType(), c.type);
    EXPECT_EQ(ui.lbTitle->text(), QString::fromUtf16(c.product).trimmed()
                                      + (c.type == 1 ? QStringLiteral("Ⅰ・Ⅱ型") : QStringLiteral("Ⅲ・Ⅳ型")));
    // Type 1 offers a single selection method, type 2 has five entries with indexes 0 to 4.
    EXPECT_EQ(ui.cbSelectType->listCount(), c.type == 1 ? 1 : 5);
    EXPECT_EQ(w.cbInsuranceSelect->listIndex(), c.insuranceSelect);
    EXPECT_EQ(w.chkContract01TypeChk->value(), c.doublePayment);
    // isHidden() reports the control's own state. isVisible() would also be false whenever the
    // page around it is not the current one.
    EXPECT_EQ(!w.picUketori->isHidden(), c.type == 2);
    // Codes that match nothing must pass silently too; they do not make the opening fail.
    EXPECT_TRUE(messages.shown().empty());
}

// Codes A, B, E and F give type 1 and everything else falls to type 2. E and F are the doubled
// first payment of A and B, so they share list entries 1 and 2 and only tick the box. The
// comparison is case-sensitive: "a" ends as type 2 with entry 0. A kata without a code and a
// product missing from the list both yield "0" and end the same way.
INSTANTIATE_TEST_SUITE_P(
    Cases, CISType,
    ::testing::Values(TypeCase{"kataA", u"Ⅰ型", u"ガン収入保障保険", nullptr, u"A", 1, 1, 0},
                      TypeCase{"kataB", u"Ⅱ型", u"ガン収入保障保険", nullptr, u"B", 1, 2, 0},
                      TypeCase{"kataE", u"Ⅰ型-第1回倍額", u"ガン収入保障保険", nullptr, u"E", 1, 1, 1},
                      TypeCase{"kataF", u"Ⅱ型-第1回倍額", u"ガン収入保障保険", nullptr, u"F", 1, 2, 1},
                      TypeCase{"kataC", u"Ⅲ型", u"ガン収入保障保険", nullptr, u"C", 2, 3, 0},
                      TypeCase{"kataD", u"Ⅳ型", u"ガン収入保障保険", nullptr, u"D", 2, 4, 0},
                      TypeCase{"kataH", u"Ⅳ型-第1回倍額", u"ガン収入保障保険", nullptr, u"H", 2, 4, 1},
                      TypeCase{"lowerCaseA", u"Ⅰ型", u"ガン収入保障保険",
                               u"UPDATE T_HyojiKata SET KataCode = 'a' WHERE KataCode = 'A'", u"a", 2, 0, 0},
                      TypeCase{"kataWithoutCode", u"基本型", u"ガン収入保障保険", nullptr, u"0", 2, 0, 0},
                      TypeCase{"productTheListLacks", u"Ⅰ型", u"ガン収入保障保険(旧)", nullptr, u"0", 2, 0, 0}),
    [](const auto &c) { return std::string(c.param.name); });

// A birth month of today's era later than this month stays until the day is
// typed: only the whole date is judged (the clock stands on 2026-06-15).
TEST_F(CISForm, theCurrentErasMonthWaitsForTheDay)
{
    openFor(design(QStringLiteral("Ⅰ型")));
    const auto &ui = form().controls();
    ui.cbBirthNengou->setListIndex(4);
    ASSERT_EQ(ui.cbBirthNengou->text(), QStringLiteral("令和"));
    typeInto(ui.txtBirthYear, QStringLiteral("8"));
    typeInto(ui.txtBirthMonth, QStringLiteral("7"));
    EXPECT_EQ(ui.txtBirthMonth->text(), QStringLiteral("7"));
    typeInto(ui.txtBirthDate, QStringLiteral("1"));
    // 令和8 is 2026, so the finished date is 2026-07-01, after the clock's 2026-06-15. The month is
    // emptied and the typed day stays.
    EXPECT_EQ(ui.txtBirthMonth->text(), QString());
    EXPECT_EQ(ui.txtBirthDate->text(), QStringLiteral("1"));
    // A month of today's month keeps the date up to today.
    typeInto(ui.txtBirthMonth, QStringLiteral("6"));
    EXPECT_EQ(ui.txtBirthMonth->text(), QStringLiteral("6"));
    EXPECT_EQ(ui.txtBirthDate->text(), QStringLiteral("1"));
}

// Page 1 asks for the contractor's sex and birth date before the
// relationship, as the paper form does: with the relationship その他 its box
// follows the birth date.
TEST_F(CISForm, tabRunsThroughTheContractorsBirthDateBeforeTheRelationship)
{
    openFor(design(QStringLiteral("Ⅰ型"), QStringLiteral("その他")));
    expectBirthDateBeforeRelationship(form().controls());
}

TEST_F(CISForm, aProductListThatCannotBeOpenedFailsTheOpeningAndItsClosePublishesNothing)
{
    // The coverage screen opens while the list still exists, so that only the form meets the
    // missing file. openFor then sees the screen visible and does not open it again.
    open();
    // The third-sector product lists, as the installation's path row names them.
    ASSERT_TRUE(QFile::remove(root() + QStringLiteral("/MDB/System/Tansu3rd.mdb")));
    // Raised beforehand, so that the last check can tell whether the failed form used up the
    // pending design change.
    hosyouGlobals().markDesignChanged();
    openFor(design(QStringLiteral("Ⅰ型")));
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown().front().text, QStringLiteral("申込書の初期化に失敗しました。"));
    // An empty title and an empty list show that the initialisation stopped before it filled
    // either of them.
    EXPECT_EQ(form().controls().lbTitle->text(), QString());
    EXPECT_EQ(form().controls().cbSelectType->listCount(), 0);
    EXPECT_FALSE(form().isInitialised());
    // Output on a form that was not initialised is refused with a message of its own.
    form().controls().chkOutput->click();
    EXPECT_EQ(messages.shown().back().text, QStringLiteral("申込書の出力に失敗しました。"));
    form().controls().btnEnd->click();
    EXPECT_FALSE(form().isLoaded());
    // End still unloads the form but stores no bag, so a later opening has no half-filled values
    // to restore.
    EXPECT_EQ(*hensyuSlots().of(plenora::catalogue::CancerIncome), nullptr);
    EXPECT_TRUE(hosyouGlobals().g_SekkeiHenkoFlag);
}

TEST_F(CISForm, takesTheContractFromTheDesignAndPremiumsByTheAdvanceCount)
{
    // The texts are reduced to digits: "1,200万" becomes 1200 and "60歳" becomes 60. With an advance
    // count of 3 the total box shows the first payment, 10,368 = 3 × 3,456, and the advance box
    // shows 3,456.
    auto info = design(QStringLiteral("Ⅲ型"));
    info->setHokenSum(0, QStringLiteral("1,200万"));
    info->setBeforeCnt(QStringLiteral("3"));
    info->setSyokaiSum(QStringLiteral("10,368"));
    info->setHokenTot(QStringLiteral("3,456"));
    openFor(std::move(info));
    const auto &w = form().productControls();
    EXPECT_EQ(w.txtContract01age->text(), QStringLiteral("60"));
    EXPECT_EQ(w.txtContract01payMon->text(), QStringLiteral("1200"));
    EXPECT_EQ(w.txtGoukeihoukenryou->text(), QStringLiteral("10368"));
    EXPECT_EQ(w.txtMaegarahoukenryou->text(), QStringLiteral("3456"));
    // The payment text 月払（口座振替） is split at its full-width brackets: the part before them is the
    // term, the part inside is the method.
    EXPECT_EQ(w.cbPaymentTerm->text(), QStringLiteral("月払"));
    EXPECT_EQ(w.cbPaymentType->text(), QStringLiteral("口座振替"));
    EXPECT_FALSE(box(u"txtSubstituteName")->isEnabled());
    // End stores this form's values, which the next opening would bring back. markDesignChanged
    // below makes it read the new design instead.
    form().controls().btnEnd->click();

    // A count of a half is none (to the even neighbour); a term of one character leaves the age.
    auto half = design(QStringLiteral("Ⅲ型"));
    half->setBeforeCnt(QStringLiteral("0.5"));
    half->setHokenTerm(0, QStringLiteral("5"));
    hosyouGlobals().markDesignChanged();
    openFor(std::move(half));
    // 0.5 rounds to 0, so there is no advance payment: the total is the single 3,456 and the
    // advance box shows 0.
    EXPECT_EQ(w.txtGoukeihoukenryou->text(), QStringLiteral("3456"));
    EXPECT_EQ(w.txtMaegarahoukenryou->text(), QStringLiteral("0"));
    EXPECT_EQ(w.txtContract01age->text(), QString());
}

TEST_F(CISForm, aCorporateDesignOfTypeOneTwoFixesTheProxyPairAndKeepsNoSelectionMethod)
{
    openFor(design(QStringLiteral("Ⅰ型"), QStringLiteral("法人")));
    const auto &ui = form().controls();
    const auto &w = form().productControls();
    EXPECT_EQ(form().windowTitle(), QStringLiteral("申込書_ガン収入保障保険"));
    EXPECT_EQ(ui.lbTitle->text(), QStringLiteral("ガン収入保障保険Ⅰ・Ⅱ型"));
    EXPECT_EQ(ui.lbTitle->geometry(), QRect(238, 30, 430, 19));
    EXPECT_EQ(ui.Frame1[1]->height(), 234);
    EXPECT_EQ(ui.chkOutput->cursor().shape(), Qt::ArrowCursor);
    EXPECT_EQ(w.cbInsuranceSelect->text(), QStringLiteral("ガン収入保障保険（無解約払いもどし金型）＜Ⅰ型＞"));
    EXPECT_EQ(ui.cbSelectType->list(0), QStringLiteral("告知書扱"));
    // For a corporate contractor the "no" box is ticked and its counterpart locked, so the
    // operator cannot change the pair.
    EXPECT_EQ(w.chkHukasinai->value(), 1);
    EXPECT_FALSE(w.chkHukasuru->isEnabled());
    // A real mouse click also moves the focus, which the next check needs: the new page must hand
    // it to its first field.
    windowMouse::click(ui.btnNext, Qt::LeftButton);
    EXPECT_EQ(QApplication::focusWidget(), w.cbBeneficiaryType);
    // The picture for the documentation is taken here, with the second page showing and before the
    // choices below alter the form.
    EXPECT_TRUE(
        platform::ui::saveScreenshot(&form(), plenora::testing::docsScreenshot(QStringLiteral("application-cis.png"))));

    // Both page-3 lists get a choice before End, so that the later restore has something it could
    // bring back.
    ui.cbSelectType->setListIndex(0);
    ui.cbKshoukenryokubunchk->setListIndex(0);
    windowMouse::click(ui.btnEnd, Qt::LeftButton);
    ASSERT_NE(saved(), nullptr);
    EXPECT_EQ(saved()->iShuKataCode(), 1);
    EXPECT_EQ(saved()->cMkh().kskokutichk(), 0);
    EXPECT_EQ(saved()->cMkh().kshoukenryokubunchk(), 0);
    // The fixed pair is saved as 2, the value that goes with chkHukasinai.
    EXPECT_EQ(saved()->substituteselect(), 2);
    // Restored, neither page-3 list is touched: both stand at no choice.
    openFor(design(QStringLiteral("Ⅰ型"), QStringLiteral("法人")));
    EXPECT_EQ(ui.cbSelectType->listIndex(), -1);
    EXPECT_EQ(ui.cbKshoukenryokubunchk->listIndex(), -1);
}

TEST_F(CISForm, typeThreeFourKeepsItsSelectionMethodAndTheHandlingReport)
{
    openFor(design(QStringLiteral("Ⅳ型")));
    const auto &ui = form().controls();
    const auto &w = form().productControls();
    ui.txtYubin1->setText(QStringLiteral("100"));
    w.cbBeneficiaryType->setListIndex(2);
    // Typed with blanks at both ends; the bag must hold the name without them.
    box(u"txtBeneficiaryName")->setText(QStringLiteral(" 山田次郎 "));
    w.chkHukasuru->setValue(1);
    box(u"txtSubstituteName")->setText(QStringLiteral("山田一郎"));
    ui.cbSelectType->setListIndex(4);
    // Fetched before End unloads the form, to be compared with the report after the restore and
    // again after the reset.
    const auto report = form().toriho();
    windowMouse::click(ui.btnEnd, Qt::LeftButton);
    ASSERT_NE(saved(), nullptr);
    EXPECT_EQ(saved()->iShuKataCode(), 2);
    EXPECT_EQ(saved()->cMkh().kskokutichk(), 4);
    EXPECT_EQ(saved()->beneficiaryname(), QStringLiteral("山田次郎"));
    // The entry follows from the kata: Ⅳ型 is number 4 in the insurance list, as in the case table
    // above.
    EXPECT_EQ(saved()->insuranceselect(), 4);
    EXPECT_EQ(saved()->contract01age(), QStringLiteral("60"));
    // This is the day of the test clock, 2026-06-15, and not the design's calculation date of
    // 2026/07/01.
    EXPECT_EQ(saved()->cMkh().keisankijunbi2(), QStringLiteral("2026/06/15"));

    // The design is not marked as changed, so this opening restores the stored bag.
    openFor(design(QStringLiteral("Ⅳ型")));
    EXPECT_EQ(ui.txtYubin1->text(), QStringLiteral("100"));
    EXPECT_EQ(ui.cbSelectType->listIndex(), 4);
    EXPECT_EQ(w.chkHukasuru->value(), 1);
    EXPECT_TRUE(box(u"txtSubstituteName")->isEnabled());
    EXPECT_EQ(box(u"txtBeneficiaryName")->text(), QStringLiteral("山田次郎"));
    EXPECT_EQ(form().toriho(), report);
    // A reset empties the choice and keeps the report.
    messages.addAnswer(MsgAnswer::OK);
    // The answer has to be queued before the click, because the reset asks for confirmation while
    // the click is still running.
    ui.btnClear->click();
    // A reset goes to entry 0 of the five, whereas the restored type Ⅰ・Ⅱ form stands at -1.
    EXPECT_EQ(ui.cbSelectType->listIndex(), 0);
    EXPECT_EQ(ui.cbKshoukenryokubunchk->text(), QStringLiteral("S建"));
    EXPECT_EQ(form().toriho(), report);
}

// From the coverage screen's door through the print control, as the operator works.
class CISFromCoverageScreen : public CISForm
{
protected:
    // Prices a CIS design of `kata` for `relationship` on the screen.
    frmHosyou &priced(const QString &kata, const QString &relationship)
    {
        frmHosyou &s = open();
        enterCustomer(QStringLiteral("昭和"), QStringLiteral("50"));
        choose(s.controls().cbZokugara, relationship);
        // With 本人 the contractor is the customer already entered, so there is no second name to
        // type.
        if (relationship != u"本人") {
            typeInto(s.controls().txtName,
                     relationship == u"法人" ? QStringLiteral("ゾヴ商事株式会社") : QStringLiteral("山田花子"));
            typeInto(s.controls().txtNameKana, QStringLiteral("ﾔﾏﾀﾞﾊﾅｺ"));
        }
        enterDesign({{kProduct, kata, QStringLiteral("60歳"), QStringLiteral("60歳"), QStringLiteral("100")}});
        pressF8();
        // A premium of "0" would mean that F8 priced nothing, and the door would then be tried
        // with an unpriced design.
        EXPECT_NE(s.controls().lbHokenSum->text(), QStringLiteral("0"));
        // Drops the messages of the pricing, so that later checks see only those of the form and
        // the print control.
        messages.clear();
        return s;
    }
    // Opens the form through the door, runs `fill` on it, then prints with
    // Ctrl+E to `target` and goes back.
    void exportThroughTheDoor(frmHosyou &s, const QString &target, std::function<void(frmMousikomi_CIS &)> fill)
    {
        // The path is queued before anything opens, since the save dialog takes its answer in the
        // middle of the export.
        saveDialog.addAnswer(target);
        bool seen = false;
        // The click on btnAppMake does not return until the form is closed. The work on the form
        // is therefore put on a zero timer, which fires inside the form's own event loop. The
        // lambda can use this function's locals by reference because the function is still waiting
        // in that click.
        QTimer::singleShot(0, [&] {
            seen = true;
            auto &f = form();
            fill(f);
            // The same pattern one level deeper: the click on chkOutput blocks while the print
            // control is open, so its key press must be scheduled first. Unloading the control
            // lets that click return, and End can follow.
            QTimer::singleShot(0, [] {
                auto &control = Forms::instance<frmMousikomi_PrintCtrl>();
                QTest::keyClick(control.controls().cmdPrint, Qt::Key_E, Qt::ControlModifier);
                control.unload();
            });
            windowMouse::click(f.controls().chkOutput, Qt::LeftButton);
            windowMouse::click(f.controls().btnEnd, Qt::LeftButton);
        });
        click(s.controls().btnAppMake);
        // If the door never opened the form, the lambda did not run and the later checks would
        // mislead. An ASSERT here leaves only this helper, not the calling test.
        ASSERT_TRUE(seen);
        // When the file is missing, the last message shown is printed as the likely reason.
        ASSERT_TRUE(QFileInfo::exists(target)) << (messages.count() ? messages.last().text.toStdString() : "");
        // The proposed name carries the clock's date and the product. It differs from the target
        // because the scripted dialog answers with its own path.
        EXPECT_EQ(saveDialog.requests().back().fileName, QStringLiteral("20260615_CIS_申込書.xlsx"));
    }
    QStringList sheetsOf(platform::excel::Workbook &book)
    {
        QStringList names;
        // Sheets are counted from 1, so the loop includes Count() itself.
        for (int i = 1; i <= book.Sheets().Count(); ++i)
            names << book.Sheets(i).Name();
        return names;
    }
    // Declared before the seam that refers to it, so it is destroyed after the seam has been taken
    // away.
    platform::ui::doubles::ScriptedSaveFileDialog saveDialog{{}};
    platform::ui::ScopedSeam<platform::ui::SaveFileDialog> saveSeam{saveDialog};
};

TEST_F(CISFromCoverageScreen, aTypeThreeFourSpouseWithAGuardianIsWrittenOnItsFourSheets)
{
    frmHosyou &s = priced(QStringLiteral("Ⅲ型"), QStringLiteral("配偶者"));
    const QString target = root() + QStringLiteral("/CIS.xlsx");
    exportThroughTheDoor(s, target, [](frmMousikomi_CIS &f) {
        const auto &ui = f.controls();
        EXPECT_EQ(ui.lbTitle->text(), QStringLiteral("ガン収入保障保険Ⅲ・Ⅳ型"));
        EXPECT_FALSE(f.productControls().picUketori->isHidden());
        // These choices are the ones whose marks and digits are looked up in the written workbook
        // below.
        ui.cbSeibetu->setListIndex(1);
        ui.cbBirthNengou->setListIndex(2);
        ui.txtBirthYear->setText(QStringLiteral("45"));
        ui.txtBirthMonth->setText(QStringLiteral("11"));
        ui.txtBirthDate->setText(QStringLiteral("23"));
        ui.cbKoukenninKankei->setListIndex(2);
        ui.cbSelectType->setListIndex(4);
    });
    platform::excel::Application app;
    // Without the password the workbook must refuse to open; only the configured one gets through.
    EXPECT_THROW(app.Workbooks().Open(target), platform::excel::ExcelError);
    platform::excel::Workbook &book = app.Workbooks().Open(target, platform::settings::workbookPassword());
    // The order matters as well as the names, because shapeText addresses the sheets by number.
    EXPECT_EQ(sheetsOf(book), (QStringList{QStringLiteral("ガン収入Ⅲ型・Ⅳ型"), QStringLiteral("会社使用"),
                                           QStringLiteral("保険契約者控"), QStringLiteral("告知書")}));
    const auto shapeText = [&](int sheet, const char16_t *shape) {
        return book.Sheets(sheet).Shapes(QString::fromUtf16(shape)).TextFrame().Characters().Text();
    };
    // Entry 4 of the selection list marks box 04. The loop checks that the other three stay empty,
    // so there is exactly one mark.
    EXPECT_EQ(shapeText(2, u"txtSelectType04"), QStringLiteral("●"));
    for (const char16_t *other : {u"txtSelectType01", u"txtSelectType02", u"txtSelectType03"})
        EXPECT_EQ(shapeText(2, other), QString());
    // One digit a box, as on the Ⅰ・Ⅱ form.
    EXPECT_EQ(shapeText(1, u"txtPolicyholderYY1") + u'|' + shapeText(1, u"txtPolicyholderYY2"), QStringLiteral("4|5"));
    EXPECT_EQ(shapeText(1, u"txtRelationshipInfant02"), QStringLiteral("●"));
    // Ⅲ型 has no doubled first payment, so the outline around that item stays invisible.
    EXPECT_FALSE(book.Sheets(1).Shapes(QStringLiteral("picContract01TypeChk")).Line().Visible());
    // Ⅲ型 is entry 3 in the form's list but box 1 on this sheet, which covers only Ⅲ and Ⅳ.
    EXPECT_EQ(shapeText(1, u"txtInsuranceSelect1"), QStringLiteral("●"));
    book.Close(false);
}

TEST_F(CISFromCoverageScreen, printingTheCorporateTypeOneTwoSendsOneJob)
{
    // The sink and the fake renderer keep the printing inside the test. The sink is declared
    // before its guard and so outlives it.
    platform::print::doubles::RecordingPrintSink sink;
    platform::print::ScopedPrintSink sinkGuard{sink};
    platform::excel::testing::ScopedFakeRenderer renderer;
    frmHosyou &s = priced(QStringLiteral("Ⅰ型"), QStringLiteral("法人"));
    bool seen = false;
    QTimer::singleShot(0, [&] {
        seen = true;
        // Queued for the message that reports the finished output, which appears while the clicks
        // below are running.
        messages.addAnswer(MsgAnswer::OK);
        QTimer::singleShot(0, [] {
            auto &control = Forms::instance<frmMousikomi_PrintCtrl>();
            // The print button itself sends the pages to the printer, where Ctrl+E in the export
            // tests writes a file.
            control.controls().cmdPrint->click();
            control.unload();
        });
        windowMouse::click(form().controls().chkOutput, Qt::LeftButton);
        windowMouse::click(form().controls().btnEnd, Qt::LeftButton);
    });
    click(s.controls().btnAppMake);
    ASSERT_TRUE(seen);
    // All sheets of the application must travel in a single job, not in one job each.
    ASSERT_EQ(sink.jobs().size(), 1u);
    EXPECT_EQ(messages.shown().back().text, QStringLiteral("帳票を出力しました。"));
}

using CISRealClient = CISFromCoverageScreen;

// The alias gives this test a suite name of its own, so it can be selected or left out apart from
// the others. It starts an external Python client and needs that on the machine.
TEST_F(CISRealClient, aCorporateTypeOneTwoApplicationIsReadByTheRealClients)
{
    frmHosyou &s = priced(QStringLiteral("Ⅰ型"), QStringLiteral("法人"));
    const QString target = root() + QStringLiteral("/CIS.xlsx");
    exportThroughTheDoor(s, target, [](frmMousikomi_CIS &f) {
        const auto &ui = f.controls();
        EXPECT_EQ(ui.lbTitle->text(), QStringLiteral("ガン収入保障保険Ⅰ・Ⅱ型"));
        EXPECT_EQ(f.productControls().cbInsuranceSelect->listIndex(), 1);
        EXPECT_EQ(ui.cbSelectType->listCount(), 1);
        ui.txtYubin1->setText(QStringLiteral("530"));
        ui.txtYubin2->setText(QStringLiteral("0001"));
        ui.txtJuusyo1->setText(QStringLiteral("大阪府大阪市北区梅田一丁目"));
        ui.txtName->setText(QStringLiteral("代表 一郎"));
    });
    QProcess client;
    client.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral(PLENORA_SOURCE_DIR "/tests/applications/real_client.py"), target,
                  platform::settings::workbookPassword(), root() + QStringLiteral("/pdf")});
    // Allows four minutes (240,000 ms), as the client has to open the workbook and work on it
    // outside this process.
    ASSERT_TRUE(client.waitForFinished(240000));
    const QString out = QString::fromUtf8(client.readAllStandardOutput());
    // On failure the client's error output is shown, since its exit code alone would not explain
    // much.
    ASSERT_EQ(client.exitCode(), 0) << client.readAllStandardError().toStdString();
    EXPECT_TRUE(out.contains(QStringLiteral("WRONG-PASSWORD-REFUSED")));
    // The sheet names are joined by commas in workbook order, so this one search checks both names
    // and order.
    EXPECT_TRUE(out.contains(QStringLiteral("SHEETS=ガン収入Ⅰ型・Ⅱ型,保険契約者控,被保険控,告知書")))
        << out.left(300).toStdString();
    EXPECT_TRUE(out.contains(QStringLiteral("大阪府大阪市北区梅田一丁目")));
    EXPECT_TRUE(out.contains(QStringLiteral("ゾヴ商事株式会社")));
    EXPECT_TRUE(out.contains(QStringLiteral("●")));
    // The postal code 530 is written one digit a box, so the digits come back separated by white
    // space and a search for "530" would not do.
    EXPECT_TRUE(out.contains(QRegularExpression(QStringLiteral("5\\s+3\\s+0"))));
}

} // namespace
