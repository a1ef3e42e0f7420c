// The preset-plans dialog over a fake coverage screen, driven by real clicks
// and keys.
#include "tests/support/DialogFixture.h"
#include "tests/support/WindowMouse.h"

#include "plan/dialogs/frmHosyou_PlanSettei.h"
#include "plan/testing/FakeHosyouScreen.h"

#include "platform/ui/ComboBox.h"
#include "platform/ui/Forms.h"
#include "platform/ui/OptionButton.h"
#include "platform/ui/Seams.h"
#include "platform/ui/testing/ScriptedMessageBox.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace plenora;
using platform::ui::Forms;
using platform::ui::MessageBox;
using platform::ui::OptionButton;
using platform::ui::ScopedSeam;
using platform::ui::doubles::ScriptedMessageBox;
using plenora::testing::FakeHosyouScreen;

namespace {

// Matched character for character, as are the rider names: this one carries full-width parentheses
// and 手術給付特約(09) half-width ones, so retyping a name in the other width makes the entry count as
// not offered.
const QString MainProduct = QStringLiteral("入院保障保険（終身型 09）");
// The padding is part of the text: 5,000 has an extra space in front so that it lines up with
// 10,000, and the tests compare whole entries.
const QStringList SimpleEntries = {QStringLiteral("主契約  5,000円"), QStringLiteral("主契約 10,000円"),
                                   QStringLiteral("主契約 15,000円")};
// clang-format off
const QStringList CombinedEntries = {
    QStringLiteral("主契約  5,000円  特約  5,000円"), QStringLiteral("主契約 10,000円  特約  5,000円"),
    QStringLiteral("主契約 10,000円  特約 10,000円"), QStringLiteral("主契約 15,000円  特約  5,000円"),
    QStringLiteral("主契約 15,000円  特約 10,000円")};

QStringList entriesOf(const platform::ui::ComboBox *list)
{
    QStringList entries;
    for (int i = 0; i < list->listCount(); ++i)
        entries << list->list(i);
    return entries;
}

class PlanSetteiDialog : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The third-sector main list; choosing the hospital product fills its
        // kata and payment terms and the rider lists, and a rider its kata.
        screen.setEntries(HosyouControl::cbHokenSyu, 0, {QStringLiteral("がん保険"), MainProduct});
        // Plays the screen's reaction to an entry chosen from a list. Logging comes before the
        // early return, so kata and term choices are recorded too. Tests that expect an empty log
        // rely on setText not arriving here, since SetUp itself sets texts further down.
        screen.onSelect = [this](HosyouControl control, int row, const QString &entry) {
            log << QStringLiteral("%1(%2)=%3").arg(int(control)).arg(row).arg(entry);
            if (control != HosyouControl::cbHokenSyu)
                return;
            // In this fixture the kata, payment term and rider lists get their entries only here,
            // so the dialog has to choose the main product before anything else. A choice made
            // earlier would meet an empty list.
            if (row == 0 && entry == MainProduct) {
                screen.setEntries(HosyouControl::cbKei, 0,
                                  {QStringLiteral("無事故割引あり"), QStringLiteral("無事故割引なし")});
                screen.setEntries(HosyouControl::cbHaraiTerm, 0,
                                  {QStringLiteral("60歳"), QStringLiteral("終身")});
                for (int r = 1; r <= 3; ++r)
                    screen.setEntries(HosyouControl::cbHokenSyu, r, riders);
            }
            // A rider chosen in row 3 brings its own kata list, in which the starting value Ⅰ型
            // does not occur. A Ⅰ型 still there after a plan was applied therefore shows that the
            // dialog wrote no rider kata.
            if (row == 3)
                screen.setEntries(HosyouControl::cbKei, 3,
                                  {QStringLiteral("有期型"), QStringLiteral("無制限型")});
        };
        // Row 3 starts with values that none of the tested plans writes, so an untouched row can
        // be told from a rewritten one.
        screen.setText(HosyouControl::cbHokenSyu, 3, QStringLiteral("がん診断特約"));
        screen.setText(HosyouControl::cbKei, 3, QStringLiteral("Ⅰ型"));
        screen.setText(HosyouControl::txtHokenSum, 3, QStringLiteral("100"));
    }

    // The dialog holds a pointer to the fixture's screen, so it has to go before the fixture's
    // members do. Destroying it also drops the remembered plan and amount, which would otherwise
    // show up in the next test.
    void TearDown() override { Forms::destroyAll(); }

    // Hands out the one shared dialog, so a second call within a test reopens the same object with
    // its earlier choice. The screen is set before the dialog is shown. The wait is checked with
    // EXPECT because ASSERT cannot be used in a function that returns a value.
    frmHosyou_PlanSettei &open()
    {
        auto &dialog = Forms::instance<frmHosyou_PlanSettei>();
        dialog.setScreen(&screen);
        dialog.showModeless();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
        QApplication::setActiveWindow(&dialog);
        return dialog;
    }

    // Aims 8 pixels in from the left edge at half height, which hits the start of an option button
    // or push button whatever its width.
    static void click(QWidget *w) { windowMouse::click(w, Qt::LeftButton, Qt::NoModifier, QPoint(8, w->height() / 2)); }

    // Chooses the amount entry `index` of the list with the arrow keys.
    static void chooseAmount(frmHosyou_PlanSettei &dialog, int index)
    {
        dialog.controls().cmbSum->setFocus();
        // Home makes the index absolute whatever was chosen before: index 2 is the first entry
        // plus two presses of Down.
        QTest::keyClick(dialog.controls().cmbSum, Qt::Key_Home);
        for (int i = 0; i < index; ++i)
            QTest::keyClick(dialog.controls().cmbSum, Qt::Key_Down);
    }

    QString text(HosyouControl control, int row) const { return screen.text(control, row); }

    FakeHosyouScreen screen;
    // Offered alike in rider rows 1 to 3. がん診断特約 belongs to no tested plan and is there because
    // row 3 starts with it.
    QStringList riders = {QStringLiteral("手術給付特約(09)"), QStringLiteral("先進医療給付特約(12)"),
                          QStringLiteral("生活習慣病入院給付特約（09）"),
                          QStringLiteral("女性疾病入院・手術給付特約（Ⅱ型）"), QStringLiteral("がん診断特約")};
    QStringList log;
    ScriptedMessageBox box;
    // Declared after the box, so it is destroyed first and the seam never points at a box that is
    // already gone.
    ScopedSeam<MessageBox> boxGuard{box};
};
// clang-format on

TEST_F(PlanSetteiDialog, opensFirstWithTheSimpleLifelongPlanAndTheSmallestAmount)
{
    frmHosyou_PlanSettei &dialog = open();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("入院保障保険のプラン設定"));
    EXPECT_TRUE(dialog.controls().optSimplePlan99->value());
    EXPECT_EQ(entriesOf(dialog.controls().cmbSum), SimpleEntries);
    EXPECT_EQ(dialog.controls().cmbSum->text(), SimpleEntries[0]);
}

// The amount survives a change between two plans with the same kind of list and falls back to the
// first entry when the kind changes. Simple 15,000 becomes combined 5,000 with 5,000; combined
// 15,000 with 5,000 stays between the lifestyle and women's plans but becomes simple 5,000.
TEST_F(PlanSetteiDialog, keepsTheAmountAcrossPlansWherePossible)
{
    frmHosyou_PlanSettei &dialog = open();
    chooseAmount(dialog, 2);
    click(dialog.controls().optSeikatsuPlan99);
    // Neither main 5,000 with rider 10,000 nor a rider of 15,000 is offered.
    EXPECT_EQ(entriesOf(dialog.controls().cmbSum), CombinedEntries);
    EXPECT_EQ(dialog.controls().cmbSum->text(), CombinedEntries[0]);

    chooseAmount(dialog, 3);
    click(dialog.controls().optJyoseiPlan60);
    EXPECT_EQ(dialog.controls().cmbSum->text(), CombinedEntries[3]);

    click(dialog.controls().optSimplePlan60);
    EXPECT_EQ(entriesOf(dialog.controls().cmbSum), SimpleEntries);
    EXPECT_EQ(dialog.controls().cmbSum->text(), SimpleEntries[0]);

    chooseAmount(dialog, 1);
    click(dialog.controls().optSimplePlan99);
    EXPECT_EQ(dialog.controls().cmbSum->text(), SimpleEntries[1]);
}

TEST_F(PlanSetteiDialog, writesTheWomensPlanTo60InOrderLeavingTheRiderKataAlone)
{
    frmHosyou_PlanSettei &dialog = open();
    click(dialog.controls().optJyoseiPlan60);
    chooseAmount(dialog, 4);
    click(dialog.controls().cmdSettei);

    // The first number is the control's enum value: 0 is the product, 1 the kata, 3 the payment
    // term; the row follows in parentheses. The product leads because it fills the other lists. No
    // 1(3) entry may appear, as this plan leaves the rider kata alone.
    EXPECT_EQ(log, (QStringList{QStringLiteral("0(0)=入院保障保険（終身型 09）"), QStringLiteral("1(0)=無事故割引なし"),
                                QStringLiteral("3(0)=60歳"), QStringLiteral("0(1)=手術給付特約(09)"),
                                QStringLiteral("0(2)=先進医療給付特約(12)"),
                                QStringLiteral("0(3)=女性疾病入院・手術給付特約（Ⅱ型）")}));
    // Entry 4 is split in two: the main 15,000 goes to row 0 and the rider's 10,000 to row 3, with
    // the thousands comma but without 円.
    EXPECT_EQ(text(HosyouControl::txtHokenSum, 0), QStringLiteral("15,000"));
    EXPECT_EQ(text(HosyouControl::txtHokenSum, 3), QStringLiteral("10,000"));
    EXPECT_EQ(text(HosyouControl::cbKei, 3), QStringLiteral("Ⅰ型"));
    // Hidden but still loaded, which is how the plan and amount survive until the next opening.
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(dialog.isLoaded());
    // The preset plans leave the premiums to the next calculation.
    EXPECT_EQ(screen.clearKingakuCount(), 0);
    EXPECT_EQ(box.count(), 0u);
}

// Entry 1 pairs main 10,000 with rider 5,000, so swapped amounts would show. 無制限型 is the second
// kata the screen offers, so taking the first entry would fail as well. The plan ending in 99 pays
// for life (終身), the one ending in 60 until 60歳.
TEST_F(PlanSetteiDialog, writesTheLifestylePlanWithItsRiderKata)
{
    frmHosyou_PlanSettei &dialog = open();
    click(dialog.controls().optSeikatsuPlan99);
    chooseAmount(dialog, 1);
    click(dialog.controls().cmdSettei);
    EXPECT_EQ(text(HosyouControl::cbHaraiTerm, 0), QStringLiteral("終身"));
    EXPECT_EQ(text(HosyouControl::txtHokenSum, 0), QStringLiteral("10,000"));
    EXPECT_EQ(text(HosyouControl::cbHokenSyu, 3), QStringLiteral("生活習慣病入院給付特約（09）"));
    EXPECT_EQ(text(HosyouControl::cbKei, 3), QStringLiteral("無制限型"));
    EXPECT_EQ(text(HosyouControl::txtHokenSum, 3), QStringLiteral("5,000"));
}

// The simple plan fills rows 0 to 2 only. Product, kata and amount of row 3 must all keep their
// values from SetUp, although choosing the main product has refilled that row's product list.
TEST_F(PlanSetteiDialog, theSimplePlanLeavesTheThirdRiderRowExactlyAsItWas)
{
    frmHosyou_PlanSettei &dialog = open();
    chooseAmount(dialog, 1);
    click(dialog.controls().cmdSettei);
    EXPECT_EQ(text(HosyouControl::cbHaraiTerm, 0), QStringLiteral("終身"));
    EXPECT_EQ(text(HosyouControl::txtHokenSum, 0), QStringLiteral("10,000"));
    EXPECT_EQ(text(HosyouControl::cbHokenSyu, 2), QStringLiteral("先進医療給付特約(12)"));
    EXPECT_EQ(text(HosyouControl::cbHokenSyu, 3), QStringLiteral("がん診断特約"));
    EXPECT_EQ(text(HosyouControl::cbKei, 3), QStringLiteral("Ⅰ型"));
    EXPECT_EQ(text(HosyouControl::txtHokenSum, 3), QStringLiteral("100"));
}

TEST_F(PlanSetteiDialog, showsThePlanAndAmountChosenLastAtTheNextOpening)
{
    frmHosyou_PlanSettei &dialog = open();
    click(dialog.controls().optSeikatsuPlan60);
    chooseAmount(dialog, 2);
    click(dialog.controls().cmdCancel);
    EXPECT_FALSE(dialog.isVisible());
    // Cancel writes nothing to the screen, yet the choice made in the dialog is kept.
    EXPECT_TRUE(log.isEmpty());

    open();
    EXPECT_TRUE(dialog.controls().optSeikatsuPlan60->value());
    EXPECT_EQ(dialog.controls().cmbSum->text(), CombinedEntries[2]);
}

// The main product is the first thing chosen, so when it is not offered nothing after it may
// happen: no log entry, no amount over the existing 50. The dialog closes all the same.
TEST_F(PlanSetteiDialog, stopsAtAProductTheScreenDoesNotOfferKeepingItsChoice)
{
    screen.setEntries(HosyouControl::cbHokenSyu, 0, {QStringLiteral("がん保険")});
    screen.setText(HosyouControl::cbHokenSyu, 0, QStringLiteral("がん保険"));
    screen.setText(HosyouControl::txtHokenSum, 0, QStringLiteral("50"));
    frmHosyou_PlanSettei &dialog = open();
    click(dialog.controls().cmdSettei);
    EXPECT_TRUE(log.isEmpty());
    EXPECT_EQ(text(HosyouControl::cbHokenSyu, 0), QStringLiteral("がん保険"));
    EXPECT_EQ(text(HosyouControl::txtHokenSum, 0), QStringLiteral("50"));
    EXPECT_FALSE(dialog.isVisible());
}

} // namespace
