// Mouse clicks reach the window first, as the operator's do, so that a box's check runs.
#include "applications/frame/ApplicationForm.h"
#include "tests/support/WindowMouse.h"

#include "applications/common/ApplicationBag.h"
#include "applications/frame/ApplicationHost.h"
#include "applications/frame/Page2Blocks.h"
#include "applications/kit/MousikomiWriter.h"

#include "plan/design/CLS_HOSYOU_INFO.h"

#include "platform/ui/CheckBox.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/ControlTable.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Seams.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/testing/FixedClock.h"
#include "platform/ui/testing/MemoryClipboard.h"
#include "platform/ui/testing/ScriptedMessageBox.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QSpontaneKeyEvent>
#include <QTest>

#include <gtest/gtest.h>

#include <map>
#include <ostream>

using namespace platform::ui;
using namespace plenora;
using platform::ui::doubles::ScriptedMessageBox;

namespace {

// --- a product of the tests: page 2 with the frame's shared blocks ----------------

class TestBag final : public ApplicationBag
{
    // Each line names the getter and the setter of one property. The rows in kept() bind these to
    // controls, except substituteselect, which is worked out from two check boxes in
    // saveProductData.
    PLENORA_RECORD_INTEGER(beneficiarytype, Beneficiarytype)
    PLENORA_RECORD_TEXT(beneficiaryname, Beneficiaryname)
    PLENORA_RECORD_TEXT(beneficiarypercentage, Beneficiarypercentage)
    PLENORA_RECORD_INTEGER(substituteselect, Substituteselect)
    PLENORA_RECORD_TEXT(substitutename, Substitutename)
    PLENORA_RECORD_INTEGER(paymentterm, Paymentterm)
    PLENORA_RECORD_TEXT(contract01age, Contract01age)
};

// The test product's catalogue row: its name, form and slot.
constexpr catalogue::Product TestRow{u"試験保険",
                                     catalogue::ProductList::Life,
                                     u"",
                                     u"frmMousikomi_Test",
                                     catalogue::ApplicationDoor::OpensForm,
                                     u"g_Hensyu_Test",
                                     true,
                                     0};

// The smallest product form that exercises the frame: it supplies page 2 and the overrides the
// frame calls to build, fill, restore, initialise and save it. Pages 1 and 3 come from the base
// class.
class frmMousikomi_Test final : public ApplicationForm
{
public:
    struct Controls
    {
        // Null until createProductControls has built the page. Only controls that code here uses
        // directly have a member; the others are looked up by object name.
        QWidget *pnlPage2 = nullptr;
        ComboBox *cbBeneficiaryType = nullptr;
        CheckBox *chkHukasuru = nullptr;
        CheckBox *chkHukasinai = nullptr;
        ComboBox *cbPaymentTerm = nullptr;
        ComboBox *cbPaymentType = nullptr;
        TextBox *txtContract01age = nullptr;
        TextBox *txtGoukeihoukenryou = nullptr;
        TextBox *txtMaegarahoukenkai = nullptr;
        TextBox *txtMaegarahoukenryou = nullptr;
    };

    frmMousikomi_Test()
        : ApplicationForm({&TestRow}, product(), nullptr)
    {
    }
    const Controls &page2() const { return t; }
    // Makes initProductFromPlan report failure, so a test can produce a form that opens without
    // being initialised.
    bool failInit = false;

protected:
    // The steps depend on each other: the table creates the controls and fills the members, the
    // panel is then placed, and only then can the shared blocks be handed their controls.
    void createProductControls() override
    {
        using C = Controls;
        constexpr auto Text = ControlKind::TextBox;
        // clang-format off
        static const ControlSpec Page2[] = {
            {ControlKind::Panel, u"pnlPage2", slot<&C::pnlPage2>, {}, {}, {0, 0, 12120, 7140}},
            {ControlKind::ComboBox, u"cbBeneficiaryType", slot<&C::cbBeneficiaryType>, u"pnlPage2", {}, {300, 100, 2400, 330}, 0, {}, ControlState::Open, 37},
            {Text, u"txtBeneficiaryNameFuri", {}, u"pnlPage2", {}, {300, 500, 2400, 330}, 17, {}, ControlState::Open, 38},
            {Text, u"txtBeneficiaryName", {}, u"pnlPage2", {}, {3000, 500, 2400, 330}, 12, {}, ControlState::Open, 39},
            {Text, u"txtBeneficiaryPercentage", {}, u"pnlPage2", {}, {6000, 500, 600, 330}, 3, {}, ControlState::Open, 40},
            {ControlKind::MultiLineTextBox, u"txtBeneficiaryRelationship", {}, u"pnlPage2", {}, {7000, 500, 900, 540}, 4, {}, ControlState::Open, 41},
            {ControlKind::CheckBox, u"chkHukasuru", slot<&C::chkHukasuru>, u"pnlPage2", u"付加する", {300, 1200, 1200, 330}, 0, {}, {}, 42},
            {ControlKind::CheckBox, u"chkHukasinai", slot<&C::chkHukasinai>, u"pnlPage2", u"付加しない", {1600, 1200, 1400, 330}, 0, {}, {}, 43},
            {Text, u"txtSubstituteNameFuri", {}, u"pnlPage2", {}, {300, 1600, 2400, 330}, 16, {}, ControlState::Locked, 44},
            {Text, u"txtSubstituteName", {}, u"pnlPage2", {}, {3000, 1600, 2400, 330}, 10, {}, ControlState::Locked, 45},
            {ControlKind::MultiLineTextBox, u"txtSubstituteRelationship", {}, u"pnlPage2", {}, {6000, 1600, 900, 540}, 4, {}, ControlState::Locked, 46},
            {ControlKind::ComboBox, u"cbPaymentTerm", slot<&C::cbPaymentTerm>, u"pnlPage2", {}, {300, 2400, 1200, 330}, 0, {}, ControlState::Locked, 47},
            {ControlKind::ComboBox, u"cbPaymentType", slot<&C::cbPaymentType>, u"pnlPage2", {}, {1600, 2400, 1800, 330}, 0, {}, ControlState::Locked, 48},
            {Text, u"txtContract01age", slot<&C::txtContract01age>, u"pnlPage2", {}, {300, 2800, 450, 330}, 2, {}, ControlState::Locked, 49},
            {Text, u"txtGoukeihoukenryou", slot<&C::txtGoukeihoukenryou>, u"pnlPage2", {}, {300, 3200, 1800, 330}, 0, {}, ControlState::Locked, 50},
            {Text, u"txtMaegarahoukenkai", slot<&C::txtMaegarahoukenkai>, u"pnlPage2", {}, {2300, 3200, 600, 330}, 2, {}, ControlState::Locked, 51},
            {Text, u"txtMaegarahoukenryou", slot<&C::txtMaegarahoukenryou>, u"pnlPage2", {}, {3100, 3200, 1800, 330}, 0, {}, ControlState::Locked, 52},
        };
        // clang-format on
        buildControls(*this, Page2, t);
        placeProductPanel(t.pnlPage2, Page2);
        // Finds a control by its object name, so it works only after buildControls. A misspelt
        // name gives a null pointer in the block below.
        const auto field = [this](const char16_t *name) { return findChild<QWidget *>(QString::fromUtf16(name)); };
        // The 2 is the list position that opens the four boxes. In the list filled below, position
        // 0 is blank, 1 names the contractor and 2 is the entry for naming somebody explicitly.
        useBeneficiary({t.cbBeneficiaryType,
                        2,
                        {field(u"txtBeneficiaryNameFuri"), field(u"txtBeneficiaryName"),
                         field(u"txtBeneficiaryPercentage"), field(u"txtBeneficiaryRelationship")}});
        // The two boxes form one choice, and the three fields are those that depend on it.
        useProxyPair(
            {t.chkHukasuru,
             t.chkHukasinai,
             {field(u"txtSubstituteNameFuri"), field(u"txtSubstituteName"), field(u"txtSubstituteRelationship")}});
    }
    std::shared_ptr<ApplicationBag> newBag() const override { return std::make_shared<TestBag>(); }
    void fillProductLists() override
    {
        // Clearing first keeps the list at three entries however often it is filled; the positions
        // are stored in the bag and so must not shift.
        t.cbBeneficiaryType->clear();
        t.cbBeneficiaryType->addItems({QString(), QStringLiteral("契約者様"), QStringLiteral("下記の通り指定する")});
        application::fillPaymentLists(t.cbPaymentTerm, t.cbPaymentType);
    }
    void restoreProductData(const ApplicationBag *base) override
    {
        // The cast gives null for a missing bag as well as for a bag of another product, and both
        // are then treated as a form without saved entries.
        const auto *bag = dynamic_cast<const TestBag *>(base);
        // Without a bag the choice is 0, neither box ticked. The last argument tells the block
        // that nothing was saved, which is not the same as a saved choice of 0.
        application::restoreProxyPair(*proxyPair(), bag ? bag->substituteselect() : 0, !bag);
        application::restoreBindings<TestBag>(this, kept(), bag);
        // A new form has no beneficiary chosen yet, so the boxes that depend on that choice start
        // locked.
        if (!bag)
            application::lockChoiceBlock(*beneficiary());
    }
    bool initProductFromPlan(const CLS_HOSYOU_INFO &info) override
    {
        // Fails before any control is touched, so a page in this state shows nothing of the
        // design.
        if (failInit)
            return false;
        application::initPaymentLists(info, t.cbPaymentTerm, t.cbPaymentType);
        // Takes the digits from a term such as "10年", giving "10".
        t.txtContract01age->setText(info.hokenTerm(0).left(2));
        // The outcome of the premiums decides the outcome of the whole initialisation, so their
        // failure reaches the frame as well.
        return application::initPremiums(info, t.txtGoukeihoukenryou, t.txtMaegarahoukenkai, t.txtMaegarahoukenryou);
    }
    void saveProductData(ApplicationBag &base) override
    {
        // A cast to a reference throws on a wrong type instead of giving null. This relies on the
        // frame passing a bag that newBag made.
        auto &bag = dynamic_cast<TestBag &>(base);
        application::saveBindings<TestBag>(this, kept(), bag);
        // Stored apart from the bindings because one number stands for two boxes: 0 for neither, 1
        // for the rider attached, 2 for not attached.
        bag.setSubstituteselect(qint16(application::proxyChoice(*proxyPair())));
    }
    QWidget *firstOfPage2() const override { return t.cbBeneficiaryType; }

private:
    // One table serves both saving and restoring, so a control added here is handled in both
    // directions.
    static std::span<const application::Binding<TestBag>> kept()
    {
        using application::Kept;
        using B = TestBag;
        // A row that ends with a control name and a number is saved only while that control has
        // that value. The beneficiary's name needs list position 2, and the substitute's name
        // needs its box ticked. The keeping mode decides about blanks: " 代理 " stays as typed in
        // the untrimmed row, while the trimmed rows lose their outer half-width blanks.
        static const application::Binding<B> rows[] = {
            application::keepNumber<B>(u"cbBeneficiaryType", &B::beneficiarytype, &B::setBeneficiarytype),
            application::keepText<B>(u"txtBeneficiaryName", &B::beneficiaryname, &B::setBeneficiaryname, Kept::Trimmed,
                                     u"cbBeneficiaryType", 2),
            application::keepText<B>(u"txtBeneficiaryPercentage", &B::beneficiarypercentage,
                                     &B::setBeneficiarypercentage, Kept::Trimmed, u"cbBeneficiaryType", 2),
            application::keepText<B>(u"txtSubstituteName", &B::substitutename, &B::setSubstitutename, Kept::Untrimmed,
                                     u"chkHukasuru", 1),
            application::keepNumber<B>(u"cbPaymentTerm", &B::paymentterm, &B::setPaymentterm),
            application::keepText<B>(u"txtContract01age", &B::contract01age, &B::setContract01age, Kept::ZeroPad2),
        };
        return rows;
    }
    static ApplicationProduct product()
    {
        ApplicationProduct p;
        p.caption = QStringLiteral("申込書_試験保険");
        p.frameHeights = {7900, 7140, 3495};
        p.selectTypes = {QString(), QStringLiteral("医師扱"), QStringLiteral("告知書扱")};
        p.premiumClasses = {QStringLiteral("S建")};
        return p;
    }
    Controls t;
};

// The program around the form: a design, one slot, doors that count.
class TestHost final : public ApplicationHost
{
public:
    // Owned here, while design() lends the bare pointer. Once designTakenOver has run, a pointer
    // obtained earlier is no longer valid.
    std::unique_ptr<CLS_HOSYOU_INFO> info;
    bool changed = false;
    // Makes slot() give null, which is how the tests cause a save to fail.
    bool slotMissing = false;
    std::shared_ptr<ApplicationBag> saved;
    int reports = 0;
    int printRuns = 0;
    // The catalogue row the print control was last handed.
    const catalogue::Product *printed = nullptr;

    const CLS_HOSYOU_INFO *design() const override { return info.get(); }
    bool designChanged() const override { return changed; }
    // Drops the design and its changed flag together. The tests read an empty info as proof that
    // the form closed properly.
    void designTakenOver() override
    {
        info.reset();
        changed = false;
    }
    // Gives the address of the saved pointer, so the form can put a new bag in its place. Any name
    // other than the one in the test's catalogue row gives null.
    std::shared_ptr<ApplicationBag> *slot(const QString &name) override
    {
        return slotMissing || name != u"g_Hensyu_Test" ? nullptr : &saved;
    }
    void openHandlingReport(QWidget *, const QString &, std::shared_ptr<CLS_TORIHO>) override { ++reports; }
    void openPrintControl(QWidget *, const catalogue::Product &row, const WriterContext &) override
    {
        ++printRuns;
        printed = &row;
    }
};

// A design with every value the frame reads when it opens. Only the relationship varies, and with
// it the contractor's name, which is a company for a corporation. The amounts are written with
// thousands separators, as in "12,345", so the tests can see them removed.
std::unique_ptr<CLS_HOSYOU_INFO> design(const QString &relationship)
{
    auto info = std::make_unique<CLS_HOSYOU_INFO>();
    info->setZokugara(relationship);
    info->setKeiyakushaName(relationship == u"法人" ? QStringLiteral("ゾヴ商事株式会社") : QStringLiteral("山田太郎"));
    info->setKeiyakushaNameKana(QStringLiteral("ﾔﾏﾀﾞﾀﾛｳ"));
    info->setHihokenshaName(QStringLiteral("山田花子"));
    info->setHihokenshaNameKana(QStringLiteral("ﾔﾏﾀﾞﾊﾅｺ"));
    info->setSex(2);
    // Under the fixture's fixed date of 15 June 2026 this birthday has not come round yet that
    // year, so it agrees with the age of 45 set below.
    info->setBirthday(QStringLiteral("1980/11/23"));
    info->setYearsOld(45);
    info->setHokenKind(0, QStringLiteral("試験保険"));
    info->setHokenTerm(0, QStringLiteral("10年"));
    info->setHaraikomihouhou(QStringLiteral("年払（口座振替）"));
    info->setHokenTot(QStringLiteral("12,345"));
    info->setSyokaiSum(QStringLiteral("24,690"));
    info->setMaeSum(QStringLiteral("0"));
    return info;
}

class Frame : public ::testing::Test
{
protected:
    void SetUp() override { host.info = design(QStringLiteral("配偶者")); }
    void TearDown() override
    {
        // Forms are destroyed here and not left to the end of the program, because they hold a
        // pointer to the host, which dies with the fixture. Messages raised while they close go to
        // a box of their own and not to the test's script.
        ScriptedMessageBox quiet;
        ScopedSeam<MessageBox> guard(quiet);
        Forms::destroyAll();
    }

    frmMousikomi_Test &form() { return Forms::instance<frmMousikomi_Test>(); }
    frmMousikomi_Test &open()
    {
        // The host comes first, since loading already asks it for the design and the saved bag.
        form().setHost(&host);
        form().load();
        form().show();
        form().activateWindow();
        // Clicks are sent to the window and not to the widget, so the window has to be shown and
        // active before a test goes on.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&form()));
        return form();
    }
    template <class T = QWidget>
    T *control(const char16_t *name)
    {
        return form().findChild<T *>(QString::fromUtf16(name));
    }
    TextBox *box(const char16_t *name) { return control<TextBox>(name); }
    static void click(QWidget *w)
    {
        // Aims at the middle of the widget. The widget must be on the page now shown, or the click
        // lands on something else.
        windowMouse::click(w, Qt::LeftButton, {}, QPoint(w->width() / 2, w->height() / 2));
    }
    void clickCloseBox()
    {
        // Imitates the close box of the window. The event is marked spontaneous, as if it came
        // from the window system, and goes to the window handle, so the form can tell it from a
        // close asked for by the program. The handle exists only once the form has been shown.
        QCloseEvent event;
        QSpontaneKeyEvent::setSpontaneous(&event);
        qApp->notify(form().windowHandle(), &event);
    }
    // Null while nothing has been saved, so tests check it before they read from it.
    std::shared_ptr<TestBag> saved() { return std::dynamic_pointer_cast<TestBag>(host.saved); }

    TestHost host;
    ScriptedMessageBox messages;
    ScopedSeam<MessageBox> messageSeam{messages};
    doubles::FixedClock clock{QDate(2026, 6, 15)};
    ScopedSeam<Clock> clockSeam{clock};
};

// Every text, position, tick and lock of pages 1 to 3.
std::map<QString, QString> snapshot(QWidget *form)
{
    // Keyed by object name, with the value and the lock in one string: a box holding 55 gives "55
    // open" or "55 locked". One comparison thus covers both. Widgets that are none of the three
    // kinds are skipped.
    std::map<QString, QString> state;
    for (QWidget *w : form->findChildren<QWidget *>()) {
        const QString lock = w->isEnabled() ? QStringLiteral(" open") : QStringLiteral(" locked");
        if (auto *b = qobject_cast<TextBox *>(w))
            state[w->objectName()] = b->text() + lock;
        else if (auto *l = qobject_cast<ComboBox *>(w))
            state[w->objectName()] = QString::number(l->listIndex()) + lock;
        else if (auto *c = qobject_cast<CheckBox *>(w))
            state[w->objectName()] = QString::number(c->value()) + lock;
    }
    return state;
}

// --- load, save, restore ---------------------------------------------------------------

TEST_F(Frame, pagesRoundTripThroughTheSavedBagWithTheirLocks)
{
    open();
    const auto &ui = form().controls();
    // A value in every open box of pages 1 and 3 that its check accepts
    // (the postal codes their full length, the others digits).
    int n = 0;
    // The counter rises before it is used, so the boxes receive 2, 3 and so on up to 9, then 1
    // again. Neighbouring boxes differ, and a value restored into the wrong one is noticed.
    for (TextBox *b : form().findChildren<TextBox *>()) {
        // Page 2 is left out because its boxes depend on choices made further down. Locked boxes
        // are left out too, as an operator could not fill them.
        if (b->isEnabled() && b->parentWidget() != form().page2().pnlPage2) {
            const QString digit = QString::number(++n % 9 + 1);
            b->setText(b->objectName().contains(u"Yubin") ? digit.repeated(b->maxLength()) : digit);
        }
    }
    ui.cbKankei->setListIndex(8);
    ui.txtKankei->setText(QStringLiteral("叔母"));
    ui.cbKoukenninKankei->setListIndex(3);
    ui.txtKoukenninKankei->setText(QStringLiteral("叔父"));
    ui.cbBirthNengou->setListIndex(2);
    ui.txtBirthYear->setText(QStringLiteral("55"));
    ui.cbSelectType->setListIndex(2);
    form().page2().cbBeneficiaryType->setListIndex(2);
    box(u"txtBeneficiaryName")->setText(QStringLiteral("山田一郎"));
    // Turns to page 2 first, because the next click has to find the check box visible. The click
    // then opens the substitute's boxes.
    click(ui.btnNext);
    click(form().page2().chkHukasuru);
    box(u"txtSubstituteName")->setText(QStringLiteral(" 代理 "));
    const auto before = snapshot(&form());
    // Ends the form through its own button, which saves, hands the design back as taken over and
    // unloads.
    click(ui.btnEnd);
    ASSERT_FALSE(form().isLoaded());
    ASSERT_NE(saved(), nullptr);
    EXPECT_EQ(host.info, nullptr);
    EXPECT_EQ(saved()->cMkh().keiyakusyakankei2(), QStringLiteral("叔母"));
    EXPECT_EQ(saved()->substituteselect(), 1);
    // The outer blanks survive, as this row is bound untrimmed.
    EXPECT_EQ(saved()->substitutename(), QStringLiteral(" 代理 "));
    EXPECT_EQ(saved()->contract01age(), QStringLiteral("10"));

    // The first design was released when the form closed, so reopening needs a new one.
    host.info = design(QStringLiteral("配偶者"));
    open();
    const auto after = snapshot(&form());
    // Page 2 of the test product keeps only some of its boxes.
    const QStringList notKept = {QStringLiteral("txtSubstituteName"),      QStringLiteral("txtSubstituteNameFuri"),
                                 QStringLiteral("txtBeneficiaryNameFuri"), QStringLiteral("cbPaymentType"),
                                 QStringLiteral("txtGoukeihoukenryou"),    QStringLiteral("txtMaegarahoukenkai"),
                                 QStringLiteral("txtMaegarahoukenryou")};
    // Compares value and lock of every control that the bag is expected to bring back. Going
    // through the earlier state, and reading the later one with at(), makes a control that has
    // vanished fail the test.
    for (const auto &[name, state] : before) {
        if (notKept.contains(name))
            continue;
        EXPECT_EQ(after.at(name), state) << name.toStdString();
    }
    // Compared by text alone, apart from the loop above, which would also compare the lock.
    EXPECT_EQ(box(u"txtSubstituteName")->text(), QStringLiteral(" 代理 "));

    // A reset empties the pages and initialises them from the design again.
    messages.addAnswer(MsgAnswer::OK);
    // Uses the reference taken before the form was closed. That works because the form object
    // outlives its unloading and is the one opened again. The queued OK answers the question the
    // reset asks.
    click(ui.btnClear);
    EXPECT_EQ(ui.txtKankei->text(), QString());
    EXPECT_EQ(form().page2().cbBeneficiaryType->listIndex(), 0);
    // The beneficiary is back at the blank entry, so the name box is locked again as on a new
    // form.
    EXPECT_FALSE(box(u"txtBeneficiaryName")->isEnabled());
    EXPECT_EQ(form().page2().chkHukasuru->value(), 0);
    // Comes from the design's "年払（口座振替）", of which this list shows only the part before the
    // bracket. The premium below loses its comma in the same way, from "12,345" to "12345".
    EXPECT_EQ(form().page2().cbPaymentTerm->text(), QStringLiteral("年払"));
    EXPECT_EQ(form().page2().txtGoukeihoukenryou->text(), QStringLiteral("12345"));
}

TEST_F(Frame, savesTheChoiceBoundTextsOnlyUnderTheirChoice)
{
    open();
    // Position 1 names the contractor, so the name set next has no place in the bag. Setting the
    // text from code goes past the lock, which leaves a value in a box whose choice does not call
    // for it.
    form().page2().cbBeneficiaryType->setListIndex(1);
    box(u"txtBeneficiaryName")->setText(QStringLiteral("誰か"));
    form().page2().chkHukasinai->setValue(1);
    box(u"txtSubstituteName")->setText(QStringLiteral("代理"));
    ASSERT_TRUE(form().SaveAll());
    EXPECT_EQ(saved()->beneficiarytype(), 1);
    EXPECT_EQ(saved()->beneficiaryname(), QString());
    // The second box of the pair is ticked, which is stored as 2, and the substitute's name is
    // saved only under 1.
    EXPECT_EQ(saved()->substituteselect(), 2);
    EXPECT_EQ(saved()->substitutename(), QString());
}

// The forms trim half-width blanks only: a full-width blank, a tab or a line
// break is part of what the agent typed or pasted.
TEST_F(Frame, savingAndCopyingTrimHalfWidthBlanksOnly)
{
    open();
    const auto &ui = form().controls();
    struct Case
    {
        const char16_t *typed;
        const char16_t *kept;
    };
    // In the third case only the last blank goes: both tabs stay, and "\t芝公園\t " is kept as
    // "\t芝公園\t". In the second the full-width blanks stay for the same reason.
    for (const Case &c :
         {Case{u" 東京都 ", u"東京都"}, Case{u"　港区　 ", u"　港区　"}, Case{u"\t芝公園\t ", u"\t芝公園\t"}}) {
        ui.txtJuusyo1->setText(QString::fromUtf16(c.typed));
        form().page2().cbBeneficiaryType->setListIndex(2);
        box(u"txtBeneficiaryName")->setText(QString::fromUtf16(c.typed));
        ASSERT_TRUE(form().SaveAll());
        EXPECT_EQ(saved()->cMkh().keiyakusyaad1(), QString::fromUtf16(c.kept));
        EXPECT_EQ(saved()->beneficiaryname(), QString::fromUtf16(c.kept));
        // Copies the contractor's address to the insured, and has to trim by the same rule as
        // saving does.
        click(ui.btnAddressCopy);
        EXPECT_EQ(ui.txtHihoukensyaJuusyo2->text(), QString::fromUtf16(c.kept));
    }
}

TEST_F(Frame, aStoredPositionOutsideItsListLeavesTheListWithoutSelection)
{
    auto bag = std::make_shared<TestBag>();
    // Both positions lie beyond the end of their lists. A bag with such values must still open the
    // form, with -1 meaning that nothing is selected.
    bag->setPaymentterm(9);
    bag->cMkh().setKeiyakusyakankei(12);
    host.saved = bag;
    open();
    EXPECT_EQ(form().page2().cbPaymentTerm->listIndex(), -1);
    EXPECT_EQ(form().controls().cbKankei->listIndex(), -1);
    EXPECT_TRUE(form().isInitialised());
}

struct RelationshipCase
{
    // One relationship and what it opens: the contractor's sex, era of birth and name. The last
    // flag says whether the proxy rider is fixed to "not attached".
    const char *name;
    const char16_t *relationship;
    bool sexOpen;
    bool eraOpen;
    bool nameOpen;
    bool proxyFixed;
};
// Lets the test framework print a case by its name instead of by its raw bytes.
void PrintTo(const RelationshipCase &c, std::ostream *os) { *os << c.name; }

class FrameRelationship : public Frame, public ::testing::WithParamInterface<RelationshipCase>
{
};

TEST_P(FrameRelationship, decidesTheContractorsBoxesAndTheProxyRider)
{
    const RelationshipCase &c = GetParam();
    // Replaces the design from SetUp before the form is opened, as the relationship takes effect
    // on opening.
    host.info = design(QString::fromUtf16(c.relationship));
    open();
    const auto &ui = form().controls();
    EXPECT_EQ(ui.cbSeibetu->isEnabled(), c.sexOpen);
    EXPECT_EQ(ui.cbBirthNengou->isEnabled(), c.eraOpen);
    EXPECT_EQ(ui.txtName->isEnabled(), c.nameOpen);
    // Fixed means both at once: the "not attached" box is ticked and the opposite box cannot be
    // chosen. A tick alone could be the operator's own choice.
    EXPECT_EQ(form().page2().chkHukasinai->value() == 1 && !form().page2().chkHukasuru->isEnabled(), c.proxyFixed);
    // The same after the entries come back.
    click(ui.btnEnd);
    // This time the saved bag exists, so the locks have to come out of restoring rather than from
    // a first initialisation.
    host.info = design(QString::fromUtf16(c.relationship));
    open();
    EXPECT_EQ(ui.cbSeibetu->isEnabled(), c.sexOpen);
    EXPECT_EQ(ui.cbBirthNengou->isEnabled(), c.eraOpen);
    EXPECT_EQ(form().page2().chkHukasinai->value() == 1 && !form().page2().chkHukasuru->isEnabled(), c.proxyFixed);
}

// The spouse is the one case where sex and era can be entered. The corporation opens only the name
// and is the only one with the rider fixed.
INSTANTIATE_TEST_SUITE_P(Cases, FrameRelationship,
                         ::testing::Values(RelationshipCase{"self", u"本人", false, false, false, false},
                                           RelationshipCase{"corporation", u"法人", false, false, true, true},
                                           RelationshipCase{"spouse", u"配偶者", true, true, false, false}),
                         [](const auto &c) { return std::string(c.param.name); });

// --- closing ---------------------------------------------------------------------------------

TEST_F(Frame, aFailedSaveOnTheCloseBoxKeepsTheFormAndTheDesign)
{
    open();
    // Set so that the test can see it survive: a form that could not save must not report the
    // design as taken over.
    host.changed = true;
    host.slotMissing = true;
    // Without a slot there is nowhere to save. The form has to stay loaded and visible, or the
    // entries would be lost.
    clickCloseBox();
    EXPECT_TRUE(form().isLoaded());
    EXPECT_TRUE(form().isVisible());
    EXPECT_EQ(messages.last().text, QStringLiteral("終了に失敗しました。"));
    EXPECT_NE(host.info, nullptr);
    EXPECT_TRUE(host.changed);
    // Once saving works again, the close box closes.
    host.slotMissing = false;
    clickCloseBox();
    EXPECT_FALSE(form().isLoaded());
    EXPECT_NE(saved(), nullptr);
    EXPECT_EQ(host.info, nullptr);
}

TEST_F(Frame, afterAFailedOpeningNothingIsPublishedUntilAResetSucceeds)
{
    // Asking for the form creates it, and open() then loads the same object, so the flag is
    // already set when the initialisation runs.
    form().failInit = true;
    open();
    EXPECT_EQ(messages.last().text, QStringLiteral("申込書の初期化に失敗しました。"));
    // Output on a form that was never initialised is refused before the host is asked to print.
    click(form().controls().chkOutput);
    EXPECT_EQ(messages.last().text, QStringLiteral("申込書の出力に失敗しました。"));
    EXPECT_EQ(host.printRuns, 0);
    form().failInit = false;
    messages.addAnswer(MsgAnswer::OK);
    // The reset runs the initialisation again, now with success, which is what allows the output
    // that follows.
    click(form().controls().btnClear);
    click(form().controls().chkOutput);
    EXPECT_EQ(host.printRuns, 1);
    EXPECT_NE(saved(), nullptr);
}

TEST_F(Frame, theDoorsGoThroughTheHost)
{
    open();
    // The report and the print control belong to the host; the form only asks for them. Output
    // also saves, so the bag read below exists although the form is still open.
    click(form().controls().btnToriho);
    EXPECT_EQ(host.reports, 1);
    click(form().controls().chkOutput);
    EXPECT_EQ(host.printRuns, 1);
    // The print control is handed the form's catalogue row itself.
    EXPECT_EQ(host.printed, &TestRow);
    ASSERT_NE(saved(), nullptr);
    EXPECT_EQ(saved()->cTor(), form().toriho());
}

// --- paste ------------------------------------------------------------------------------------

// A customer record of 30 fields with the given ones set.
QString record(std::map<int, QString> fields)
{
    // Always gives 30 fields and 29 commas, whatever is set. A record with only field 0 is its
    // value followed by the commas. The values must hold no comma themselves, as nothing is
    // quoted. The map is taken by value because its index operator is not const.
    QStringList all;
    for (int i = 0; i < 30; ++i)
        all << (fields.count(i) ? fields[i] : QString());
    return all.join(u',');
}

class FramePaste : public Frame
{
protected:
    // Opens a form on the given relationship and pastes into it. The clipboard and the OK are
    // prepared before the click, because the question is asked and answered within it. The form
    // stays open for the checks that follow.
    void paste(const QString &text, const QString &relationship = QStringLiteral("配偶者"))
    {
        host.info = design(relationship);
        open();
        clipboard.setText(text);
        messages.addAnswer(MsgAnswer::OK);
        form().controls().btnReadClipboard->click();
    }
    doubles::MemoryClipboard clipboard;
    ScopedSeam<platform::ui::Clipboard> clipSeam{clipboard};
};

// One postal code as it stands in the record, and the two parts expected in the boxes.
struct PostalCase
{
    const char *name;
    const char16_t *field;
    const char16_t *first;
    const char16_t *second;
};
void PrintTo(const PostalCase &c, std::ostream *os) { *os << c.name; }

class FramePastePostal : public FramePaste, public ::testing::WithParamInterface<PostalCase>
{
};

TEST_P(FramePastePostal, splitsTheTrimmedPostalCode)
{
    const PostalCase &c = GetParam();
    // The same code goes into field 0 for the contractor and field 13 for the insured, so both
    // pairs of boxes are checked together.
    paste(record({{0, QString::fromUtf16(c.field)}, {13, QString::fromUtf16(c.field)}}));
    EXPECT_EQ(form().controls().txtYubin1->text(), QString::fromUtf16(c.first));
    EXPECT_EQ(form().controls().txtYubin2->text(), QString::fromUtf16(c.second));
    EXPECT_EQ(form().controls().txtHihokensyaYubin1->text(), QString::fromUtf16(c.first));
    EXPECT_EQ(form().controls().txtHihokensyaYubin2->text(), QString::fromUtf16(c.second));
}

// Only seven digits left after trimming are split, three and four: " 1234567" gives "123" and
// "4567". With its hyphen "123-4567" has eight characters, so both boxes stay empty rather than
// take a part of it.
INSTANTIATE_TEST_SUITE_P(Cases, FramePastePostal,
                         ::testing::Values(PostalCase{"sevenDigits", u"1234567", u"123", u"4567"},
                                           PostalCase{"blankInFront", u" 1234567", u"123", u"4567"},
                                           PostalCase{"withHyphen", u"123-4567", u"", u""},
                                           PostalCase{"eightDigits", u"12345678", u"", u""},
                                           PostalCase{"empty", u"", u"", u""}),
                         [](const auto &c) { return std::string(c.param.name); });

TEST_F(FramePaste, copiesContactDataGuardianBeneficiaryAndProxy)
{
    // The keys are field positions counted from 0. Fields 1 to 12 are about the contractor and the
    // guardian, 15 and 16 about the insured, 22 to 25 about the beneficiary, and 28 holds the
    // substitute's name.
    paste(record({{1, QStringLiteral("ﾄｳｷｮｳﾄ")},
                  {2, QStringLiteral("東京都千代田区1-1")},
                  {3, QStringLiteral("03-1234-5678")},
                  {9, QStringLiteral("女")},
                  {10, QStringLiteral("1970/01/01")},
                  {11, QStringLiteral("叔父")},
                  {12, QStringLiteral("叔父")},
                  {15, QStringLiteral("大阪府")},
                  {16, QStringLiteral("06(1234)5678")},
                  {22, QStringLiteral("ﾔﾏﾀﾞｼﾞﾛｳ")},
                  {23, QStringLiteral("山田次郎")},
                  {24, QStringLiteral("100")},
                  {25, QStringLiteral("子")},
                  {28, QStringLiteral("代理 花子")}}));
    const auto &ui = form().controls();
    EXPECT_EQ(box(u"txtJuusyoHurigana")->text(), QStringLiteral("ﾄｳｷｮｳﾄ"));
    EXPECT_EQ(ui.txtJuusyo1->text(), QStringLiteral("東京都千代田区1-1"));
    EXPECT_EQ(ui.txtTel->text(), QStringLiteral("03-1234-5678"));
    // "06(1234)5678" is not taken over because of its brackets, while the contractor's number with
    // hyphens is.
    EXPECT_EQ(ui.txtHihoukensyaTel->text(), QString());
    EXPECT_EQ(ui.txtHihoukensyaJuusyo2->text(), QStringLiteral("大阪府"));
    EXPECT_EQ(ui.cbSeibetu->listIndex(), 2);
    EXPECT_EQ(ui.cbBirthNengou->text(), QStringLiteral("昭和"));
    // The Showa era counts from 1926 as its first year, so 1970 becomes 1970 - 1925 = 45. Month
    // and day keep their leading zero.
    EXPECT_EQ(ui.txtBirthYear->text(), QStringLiteral("45"));
    EXPECT_EQ(ui.txtBirthMonth->text(), QStringLiteral("01"));
    EXPECT_EQ(ui.txtBirthDate->text(), QStringLiteral("01"));
    EXPECT_TRUE(ui.txtBirthYear->isEnabled());
    // The uncle is entered as position 3 with the word itself in the box beside it, which this
    // position opens.
    EXPECT_EQ(ui.cbKoukenninKankei->listIndex(), 3);
    EXPECT_TRUE(ui.txtKoukenninKankei->isEnabled());
    EXPECT_EQ(ui.txtKoukenninKankei->text(), QStringLiteral("叔父"));
    // The record holds no list position for the beneficiary. Having a beneficiary's data moves the
    // list to the entry for naming somebody, which in turn opens the boxes.
    EXPECT_EQ(form().page2().cbBeneficiaryType->listIndex(), 2);
    EXPECT_TRUE(box(u"txtBeneficiaryName")->isEnabled());
    EXPECT_EQ(box(u"txtBeneficiaryName")->text(), QStringLiteral("山田次郎"));
    EXPECT_EQ(box(u"txtBeneficiaryPercentage")->text(), QStringLiteral("100"));
    EXPECT_EQ(application::textOf(control(u"txtBeneficiaryRelationship")), QStringLiteral("子"));
    // Likewise a substitute's name in the record is enough to tick the rider and open its fields.
    EXPECT_EQ(form().page2().chkHukasuru->value(), 1);
    EXPECT_TRUE(box(u"txtSubstituteName")->isEnabled());
    EXPECT_EQ(box(u"txtSubstituteName")->text(), QStringLiteral("代理 花子"));
}

TEST_F(FramePaste, keepsTheDesignsPersonForTheSelfAndTheCorporation)
{
    // The record names another person, born in 1970. For the contractor who is also the insured
    // the design wins: its 1980 gives Showa 55, where the record would give 45.
    paste(record({{6, QStringLiteral("代表 一郎")}, {9, QStringLiteral("男")}, {10, QStringLiteral("1970/01/01")}}),
          QStringLiteral("本人"));
    EXPECT_EQ(form().controls().cbBirthNengou->text(), QStringLiteral("昭和"));
    EXPECT_EQ(form().controls().txtBirthYear->text(), QStringLiteral("55"));
    EXPECT_EQ(form().controls().txtName->text(), QStringLiteral("山田太郎"));
    // The second half needs a form opened on the new relationship, so the first one is removed.
    Forms::destroyAll();

    paste(record({{6, QStringLiteral("代表 一郎")}, {9, QStringLiteral("男")}, {10, QStringLiteral("1970/01/01")}}),
          QStringLiteral("法人"));
    // For a corporation the name and the birth date do come from the record, giving Showa 45. The
    // sex does not, although the record says male.
    EXPECT_EQ(form().controls().txtName->text(), QStringLiteral("代表 一郎"));
    // The corporation stays a corporation, so its name still prints.
    EXPECT_EQ(form().controls().cbSeibetu->text(), QStringLiteral("法人"));
    EXPECT_EQ(form().controls().txtBirthYear->text(), QStringLiteral("45"));
}

// The era is a list position, where 0 is the blank entry and stands for a birth date that was
// reset.
struct BirthCase
{
    const char *name;
    const char16_t *field;
    int era;
    const char16_t *year;
};
void PrintTo(const BirthCase &c, std::ostream *os) { *os << c.name; }

class FramePasteBirth : public FramePaste, public ::testing::WithParamInterface<BirthCase>
{
};

TEST_P(FramePasteBirth, takesTheEraFormOrResetsTheBirthDate)
{
    const BirthCase &c = GetParam();
    paste(record({{10, QString::fromUtf16(c.field)}}));
    EXPECT_EQ(form().controls().cbBirthNengou->listIndex(), c.era);
    EXPECT_EQ(form().controls().txtBirthYear->text(), QString::fromUtf16(c.year));
}

// The two dates in 2019 lie on either side of the change of era: 30 April is Heisei 2019 - 1988 =
// 31, and 1 May is Reiwa 2019 - 2018 = 1, written "01". The last three are refused whole: one
// lacks its leading zeros, one has letters for the month, and 30 February does not exist. No part
// of such a date is kept.
INSTANTIATE_TEST_SUITE_P(Cases, FramePasteBirth,
                         ::testing::Values(BirthCase{"showa", u"1970/01/01", 2, u"45"},
                                           BirthCase{"lastDayOfHeisei", u"2019/04/30", 3, u"31"},
                                           BirthCase{"firstDayOfReiwa", u"2019/05/01", 4, u"01"},
                                           BirthCase{"shortText", u"1970/1/1", 0, u""},
                                           BirthCase{"monthNoNumber", u"1970/ab/01", 0, u""},
                                           BirthCase{"dayBeyondTheMonth", u"1970/02/30", 0, u""}),
                         [](const auto &c) { return std::string(c.param.name); });

TEST_F(FramePaste, aCancelledOrMisshapenRecordChangesNothing)
{
    host.info = design(QStringLiteral("配偶者"));
    open();
    // Taken once and compared after both attempts, so a change made by either of them shows.
    const auto before = snapshot(&form());
    // Three fields instead of thirty. The OK queued next only dismisses the warning.
    clipboard.setText(QStringLiteral("1,2,3"));
    messages.addAnswer(MsgAnswer::OK);
    form().controls().btnReadClipboard->click();
    EXPECT_EQ(messages.last().title, QStringLiteral("注意"));
    // This record has the right shape, so here it is the Cancel alone that must keep the postal
    // code out.
    clipboard.setText(record({{0, QStringLiteral("1234567")}}));
    messages.addAnswer(MsgAnswer::Cancel);
    form().controls().btnReadClipboard->click();
    EXPECT_EQ(snapshot(&form()), before);
}

} // namespace
