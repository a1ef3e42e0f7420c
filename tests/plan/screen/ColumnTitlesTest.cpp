/*
 * Clicks the column titles of the coverage screen and checks what the gate behind each one does
 * with the design on it: a refusal with its exact message, a dialog, or nothing. A fixture opens
 * the screen over a small product set, fills in a design and clicks a title while a timer watches
 * for a modal dialog and closes it. Two parameter tables drive this path, one for refused and one
 * for allowed designs. Separate tests cover the empty design, the premium gate of the third sector
 * and where the focus goes. Messages are counted from the end of the design entry, so entry must
 * come before the click.
 */
#include "Interaction.h"
#include "tests/support/frmHosyouTestPeer.h"
#include "tests/support/WindowMouse.h"
#include "ScreenFixture.h"

#include "plan/screen/frmHosyou.h"

#include "platform/ui/ComboBox.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/TextBox.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <ostream>

using platform::ui::MsgButtons;
using platform::ui::MsgIcon;
using plenora::frmHosyou;

namespace {

// Expected captions and texts, compared for equality with what the screen shows, so a change of
// wording or punctuation there must be made here too.
const QString AgeTitle = QStringLiteral("被保険者年齢エラー");
const QString AgeMissing = QStringLiteral("年齢を設定してください。");
const QString ProductTitle = QStringLiteral("保険種類エラー");
const QString NotUsable = QStringLiteral("この機能をご利用いただけない保険種類が設定されています。");
const QString OnlyWholeLife =
    QStringLiteral("無配当終身保険もしくは無配当終身保険＋非更新型定期保険以外ではこの機能をご利用いただけません。");
const QString OnlyNursingCare = QStringLiteral("介護終身保険以外ではこの機能をご利用いただけません。");
const QString OnlyIncreasingTerm =
    QStringLiteral("初期低払いもどし金型逓増定期保険が付加されている場合のみこの機能をご利用いただけます。");
const QString OnlyHospitalWholeLife =
    QStringLiteral("入院保障保険(終身型 09)が付加されている場合のみこの機能をご利用いただけます。");

// Main products (display name → code) of both groups on channel AG. Only the
// codes decide the gates; the names fix the product group.
const QString WholeLife = QStringLiteral("終身保険");                              // WL6, group 1
const QString WholeLifeLowCv = QStringLiteral("終身保険 (低CV型付)");              // WK3, group 1
const QString IncreasingTerm = QStringLiteral("初期低払いもどし金型逓増定期保険"); // TO3, group 1
const QString DisabilityTerm = QStringLiteral("生活障害保障型定期保険");           // DI2, group 1
const QString LowCvTerm = QStringLiteral("低払いもどし金型定期保険<LTTP>");        // LT1, group 1
const QString Hospital = QStringLiteral("入院保障保険（終身型 09）");              // WU1, group 3
const QString NursingCare = QStringLiteral("介護終身保険");                        // CG2, group 3
const QString Cancer = QStringLiteral("ガン治療保険");                             // GT1, group 3
// Riders of the whole-life products.
const QString TermRider = QStringLiteral("非更新型定期保険"); // TW1
// Stands for a rider that the inverse calculation does not accept, alone or beside TermRider.
const QString OtherRider = QStringLiteral("傷害特約");        // SH1

// Must run before the screen is opened, as the ColumnTitles constructor does.
void addGateProducts(ScreenFixture &f)
{
    f.addMainProduct("3", "WU1", Hospital, 1, 1);
    f.addMainProduct("3", "CG2", NursingCare, 2);
    f.addMainProduct("3", "GT1", Cancer, 3);
    f.addMainProduct("1", "WL6", WholeLife, 1);
    f.addMainProduct("1", "WK3", WholeLifeLowCv, 2);
    f.addMainProduct("1", "TO3", IncreasingTerm, 3);
    f.addMainProduct("1", "DI2", DisabilityTerm, 4);
    f.addMainProduct("1", "LT1", LowCvTerm, 5);
    // Both whole-life products get both riders, because the cases put OtherRider on WL6, and
    // TermRider with and without OtherRider on WK3.
    for (const char *main : {"WL6", "WK3"}) {
        f.addRider("1", main, "TW1", TermRider, 1);
        f.addRider("1", main, "SH1", OtherRider, 2);
    }
}

// A design the operator puts together before pressing a title: the main
// product, the riders of rows 1 and 2, and the age ("" for none).
struct Design
{
    // Empty means that no product is picked, and row 0 stays as it is.
    QString main;
    QString rider1;
    QString rider2;
    QString age;
};

// The title text box of "型", "保険期間", "払込期間" or "保険料".
platform::ui::TextBox *titleOf(frmHosyou &s, const QString &title)
{
    if (title == u"型")
        return s.controls().txtTitleKata;
    if (title == u"保険期間")
        return s.controls().txtTitleHokenTerm;
    if (title == u"払込期間")
        return s.controls().txtTitleHaraiTerm;
    // Any text not matched above ends here, so the titles in the case tables must be spelt exactly
    // as in this function.
    return s.controls().txtTitleHokenryou;
}

class ColumnTitles : public ::testing::Test
{
protected:
    ColumnTitles()
    {
        addGateProducts(f);
        s = &f.open();
    }

    // Sets only the fields that are not empty; the others keep what an earlier call left on the
    // screen. After {IncreasingTerm} a call with only the age "40" therefore gives IncreasingTerm
    // at 40, not an empty design. The main product goes first because the riders are registered
    // under it. A failed pick leaves this function only, and the test itself goes on.
    void enter(const Design &d)
    {
        if (!d.main.isEmpty()) {
            ASSERT_TRUE(pick(s->controls().cbHokenSyu(0), d.main)) << d.main.toStdString();
        }
        if (!d.rider1.isEmpty()) {
            ASSERT_TRUE(pick(s->controls().cbHokenSyu(1), d.rider1)) << d.rider1.toStdString();
        }
        if (!d.rider2.isEmpty()) {
            ASSERT_TRUE(pick(s->controls().cbHokenSyu(2), d.rider2)) << d.rider2.toStdString();
        }
        if (!d.age.isEmpty())
            typeInto(s->controls().txtYears, d.age);
        // Drops whatever the entry itself reported, so that the counts in the tests concern the
        // title click alone.
        f.messages().clear();
    }

    // Clicks the middle of a title and closes the dialog it opens with its
    // キャンセル; answers the dialog's object name, "" when none opened.
    QString clickAndClose(QWidget *target, QPoint at = {})
    {
        // The click does not return while a modal dialog runs its own event loop, so the dialog
        // has to be closed from inside that loop. The timer does this: its first tick that finds a
        // modal widget records it and closes it, and later ticks do nothing.
        QString opened;
        QWidget *openedParent = nullptr;
        QTimer watcher;
        watcher.setInterval(10);
        QObject::connect(&watcher, &QTimer::timeout, [&] {
            QWidget *modal = QApplication::activeModalWidget();
            if (!modal || !opened.isEmpty())
                return;
            // Name and parent are read before the cancel click, since the dialog may no longer
            // exist after it.
            opened = modal->objectName();
            openedParent = modal->parentWidget();
            if (auto *cancel = modal->findChild<QPushButton *>(QStringLiteral("cmdCancel"))) {
                windowMouse::click(cancel, Qt::LeftButton);
            } else {
                // Without a cancel button the dialog is closed directly; otherwise the click below
                // would never return.
                modal->close();
            }
        });
        watcher.start();
        // A null point means the centre. QPoint(0, 0) is null too, so the top left pixel cannot be
        // asked for; the focus test uses (1, 1) for the edge.
        windowMouse::click(target, Qt::LeftButton, {}, at.isNull() ? target->rect().center() : at);
        watcher.stop();
        if (!opened.isEmpty()) {
            EXPECT_EQ(openedParent, s) << "the dialog stands over the coverage screen";
        }
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "the dialog is closed again";
        return opened;
    }

    // Declared before the screen pointer, which the constructor takes from f.open() and which is
    // used only while the fixture lives.
    ScreenFixture f;
    frmHosyou *s = nullptr;
};

// ---- refused designs: the message of the gate, no dialog ----

struct Refusal
{
    // Becomes part of the test's name, so it must be unique in the table and hold only letters,
    // digits and underscores.
    const char *name;
    QString title;
    Design design;
    QString text;
    QString caption;
};

// Found by GoogleTest through the argument's namespace; failures then show the case name instead
// of the raw bytes of the struct.
void PrintTo(const Refusal &r, std::ostream *os) { *os << r.name; }

class ColumnTitleRefusal : public ColumnTitles, public ::testing::WithParamInterface<Refusal>
{
};

TEST_P(ColumnTitleRefusal, showsTheGatesMessageAndOpensNoDialog)
{
    const Refusal &r = GetParam();
    enter(r.design);
    platform::ui::TextBox *title = titleOf(*s, r.title);
    ASSERT_TRUE(title->isVisible()) << r.title.toStdString();

    EXPECT_EQ(clickAndClose(title), QString());

    // Stops here when nothing was reported, before last() is asked for a message.
    ASSERT_EQ(f.messages().count(), 1u);
    const platform::ui::MessageRequest &m = f.messages().last();
    EXPECT_EQ(m.text, r.text);
    EXPECT_EQ(m.title, r.caption);
    EXPECT_EQ(m.icon, MsgIcon::Critical);
    EXPECT_EQ(m.buttons, MsgButtons::OK);
}

// Some cases fix the order of the checks. WholeLife without an age fails both conditions of the
// kata title and must get the product message, while the same design on the premium title must get
// the age message. The last case adds OtherRider to WK3 with TermRider, a pair that the opening
// table accepts without it.
INSTANTIATE_TEST_SUITE_P(
    Gates, ColumnTitleRefusal,
    ::testing::Values(
        // The optimal setting: the product first, then (life group only) the age.
        Refusal{"kataTitleLifeGroupWithoutAge", "型", {IncreasingTerm, {}, {}, {}}, AgeMissing, AgeTitle},
        Refusal{
            "insuranceTermTitleLifeGroupWithoutAge", "保険期間", {DisabilityTerm, {}, {}, {}}, AgeMissing, AgeTitle},
        Refusal{
            "paymentTermTitleOtherLifeProduct", "払込期間", {LowCvTerm, {}, {}, {}}, OnlyIncreasingTerm, ProductTitle},
        Refusal{
            "kataTitleOtherLifeProductEvenWithoutAge", "型", {WholeLife, {}, {}, {}}, OnlyIncreasingTerm, ProductTitle},
        Refusal{"kataTitleOtherThirdSectorProduct", "型", {Cancer, {}, {}, "40"}, OnlyHospitalWholeLife, ProductTitle},
        // The inverse calculation: the age first, then the products.
        Refusal{"premiumTitleWithoutAge", "保険料", {WholeLife, {}, {}, {}}, AgeMissing, AgeTitle},
        Refusal{"premiumTitleWithoutMainProduct", "保険料", {{}, {}, {}, "40"}, NotUsable, ProductTitle},
        Refusal{"premiumTitleOtherLifeProduct", "保険料", {IncreasingTerm, {}, {}, "40"}, OnlyWholeLife, ProductTitle},
        Refusal{"premiumTitleWholeLifeWithOtherRider",
                "保険料",
                {WholeLife, OtherRider, {}, "40"},
                OnlyWholeLife,
                ProductTitle},
        Refusal{"premiumTitleWholeLifeWithTermRiderAndSecondRider",
                "保険料",
                {WholeLifeLowCv, TermRider, OtherRider, "40"},
                OnlyWholeLife,
                ProductTitle}),
    [](const ::testing::TestParamInfo<Refusal> &c) { return std::string(c.param.name); });

// The optimal setting without a main product: neither group's message applies.
TEST_F(ColumnTitles, kataTitleWithoutMainProductDoesNothing)
{
    // The age is given, so a missing age cannot be what stops the click. The premium title answers
    // the same design with NotUsable.
    enter({{}, {}, {}, "40"});
    EXPECT_EQ(clickAndClose(s->controls().txtTitleKata), QString());
    EXPECT_EQ(f.messages().count(), 0u);
}

// The third sector shows only the kata title; the inverse calculation there
// is reached through F_TitleClick alone.
TEST_F(ColumnTitles, premiumGateOfTheThirdSectorAllowsOnlyNursingCare)
{
    enter({Cancer, {}, {}, "40"});
    EXPECT_FALSE(s->controls().txtTitleHokenryou->isVisible());
    // Called through the test peer because the title is hidden in this group and cannot be
    // clicked.
    plenora::frmHosyouTestPeer(*s).F_TitleClick(QStringLiteral("保険料"));
    ASSERT_EQ(f.messages().count(), 1u);
    EXPECT_EQ(f.messages().last().text, OnlyNursingCare);
    EXPECT_EQ(f.messages().last().title, ProductTitle);
    EXPECT_EQ(f.messages().last().icon, MsgIcon::Critical);
    EXPECT_EQ(QApplication::focusWidget(), s->controls().cbHokenSyu(0));

    f.messages().clear();
    // Picks NursingCare over Cancer in row 0; the age is typed again with the same value.
    enter({NursingCare, {}, {}, "40"});
    QString opened;
    // Queued after the entry, so that it runs in the dialog's event loop during the call below.
    // The ASSERT leaves only this lambda; if no dialog appears, the name stays empty and the check
    // after the call fails.
    QTimer::singleShot(0, [&] {
        QWidget *modal = QApplication::activeModalWidget();
        ASSERT_NE(modal, nullptr);
        opened = modal->objectName();
        windowMouse::click(modal->findChild<QPushButton *>(QStringLiteral("cmdCancel")), Qt::LeftButton);
    });
    plenora::frmHosyouTestPeer(*s).F_TitleClick(QStringLiteral("保険料"));
    EXPECT_EQ(opened, QStringLiteral("frmHosyou_Pgyakuzan"));
    EXPECT_EQ(f.messages().count(), 0u);
}

// After a refusal the gate puts the focus where the operator mends the
// design; pressed on its text, the title then takes the focus itself.
TEST_F(ColumnTitles, refusalsMoveTheFocusToTheFieldToMend)
{
    // The button's edge around its title text.
    const QPoint edge(1, 1);
    // Nothing is entered yet, so both age and product are missing, and the premium gate reports
    // the age first.
    clickAndClose(s->controls().btnHokenryou, edge);
    EXPECT_EQ(f.messages().last().text, AgeMissing);
    EXPECT_EQ(QApplication::focusWidget(), s->controls().cbYear);

    enter({IncreasingTerm, {}, {}, {}});
    clickAndClose(s->controls().btnKata, edge);
    EXPECT_EQ(f.messages().last().text, AgeMissing);
    EXPECT_EQ(QApplication::focusWidget(), s->controls().cbYear);

    // The same refusal as just before, but clicked on the text: the focus ends on the title's
    // button instead of cbYear.
    clickAndClose(s->controls().txtTitleKata);
    EXPECT_EQ(f.messages().last().text, AgeMissing);
    EXPECT_EQ(QApplication::focusWidget(), s->controls().btnKata);

    // Adds only the age; IncreasingTerm stays from the entry above. That is why the message is
    // OnlyWholeLife and not NotUsable, which belongs to a design without a main product.
    enter({{}, {}, {}, "40"});
    clickAndClose(s->controls().btnHokenryou, edge);
    EXPECT_EQ(f.messages().last().text, OnlyWholeLife);
    EXPECT_EQ(QApplication::focusWidget(), s->controls().cbHokenSyu(0));
}

// ---- allowed designs: each title opens its dialog ----

struct Opening
{
    const char *name;
    QString title;
    Design design;
    // Object name of the expected dialog, as clickAndClose answers it.
    QString dialog;
};

void PrintTo(const Opening &o, std::ostream *os) { *os << o.name; }

class ColumnTitleOpening : public ColumnTitles, public ::testing::WithParamInterface<Opening>
{
};

TEST_P(ColumnTitleOpening, opensTheDialogOverTheScreen)
{
    const Opening &o = GetParam();
    enter(o.design);
    platform::ui::TextBox *title = titleOf(*s, o.title);
    ASSERT_TRUE(title->isVisible()) << o.title.toStdString();

    EXPECT_EQ(clickAndClose(title), o.dialog);
    EXPECT_EQ(f.messages().count(), 0u);
}

// The counterparts of the refusals: IncreasingTerm and DisabilityTerm were refused without an age
// and open the same dialog at 40. WK3 with TermRider alone passes the premium gate, so the refusal
// above is due to the second rider.
INSTANTIATE_TEST_SUITE_P(
    Gates, ColumnTitleOpening,
    ::testing::Values(
        // The preset plans need no age.
        Opening{"kataTitleHospitalPresetPlans", "型", {Hospital, {}, {}, {}}, "frmHosyou_PlanSettei"},
        Opening{"kataTitleIncreasingTerm", "型", {IncreasingTerm, {}, {}, "40"}, "frmHosyou_SaitekiSettei"},
        Opening{
            "insuranceTermTitleIncreasingTerm", "保険期間", {IncreasingTerm, {}, {}, "40"}, "frmHosyou_SaitekiSettei"},
        Opening{
            "paymentTermTitleDisabilityTerm", "払込期間", {DisabilityTerm, {}, {}, "40"}, "frmHosyou_SaitekiSettei"},
        Opening{"premiumTitleWholeLife", "保険料", {WholeLife, {}, {}, "40"}, "frmHosyou_Pgyakuzan"},
        Opening{"premiumTitleWholeLifeWithTermRider",
                "保険料",
                {WholeLifeLowCv, TermRider, {}, "40"},
                "frmHosyou_Pgyakuzan"}),
    [](const ::testing::TestParamInfo<Opening> &c) { return std::string(c.param.name); });

} // namespace
