// The optimal-setting dialog over a fake coverage screen, driven by real keys
// and clicks.
#include "tests/support/DialogFixture.h"
#include "tests/support/WindowMouse.h"

#include "plan/dialogs/frmHosyou_SaitekiSettei.h"
#include "plan/testing/FakeHosyouScreen.h"

#include "platform/ui/ComboBox.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Seams.h"
#include "platform/ui/testing/ScriptedMessageBox.h"
#include "tests/support/CaseName.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace plenora;
using platform::ui::Forms;
using platform::ui::MessageBox;
using platform::ui::ScopedSeam;
using platform::ui::doubles::ScriptedMessageBox;
using plenora::testing::FakeHosyouScreen;

namespace {

using plenora::testing::PrintTo;

// Expected only when the main product is DI2. Other main products, LT5 included, get the second
// title.
const QString TitleDI2 =
    QStringLiteral("初期低払いもどし金型逓増定期保険・生活障害保障定期保険の最適な型と保険期間を設定します");
const QString TitleOther =
    QStringLiteral("初期低払いもどし金型逓増定期保険・逓増定期特約(08)の最適な型と保険期間を設定します");
// The order carries meaning: the dialog opens on the second entry, and the position counted from
// one is the share number in the recommendation rows, so １／４損金 is share 4. Arrow key steps in the
// tests count along this list.
const QStringList AllShares = {QStringLiteral("全額損金"), QStringLiteral("１／２損金"), QStringLiteral("１／３損金"),
                               QStringLiteral("１／４損金")};

// These are the names as the screen shows them, while recommendations are stored by code. SetUp
// lists each name under the code its constant is called after, and the dialog has to get from one
// to the other.
const QString TO3 = QStringLiteral("逓増定期保険（低解約）");
const QString DI2 = QStringLiteral("生活障害保障定期保険");
const QString LT5 = QStringLiteral("長期定期保険");
const QString TZ1 = QStringLiteral("逓増定期特約(08)");
const QString TT9 = QStringLiteral("定期保険特約");

QStringList entriesOf(const platform::ui::ComboBox *list)
{
    QStringList entries;
    for (int i = 0; i < list->listCount(); ++i)
        entries << list->list(i);
    return entries;
}

class SaitekiSetteiDialog : public ::testing::Test
{
protected:
    void SetUp() override
    {
        fx.listed(TO3, QStringLiteral("TO3"));
        fx.listed(DI2, QStringLiteral("DI2"));
        fx.listed(LT5, QStringLiteral("LT5"));
        fx.listed(TZ1, QStringLiteral("TZ1"));
        fx.listed(TT9, QStringLiteral("TT9"));
        // Men aged 45: one recommendation per product and share.
        recommend(QStringLiteral("TO3"), 4, QStringLiteral("Ｄ型"), QStringLiteral("30年"), QStringLiteral("20年"));
        // TO3 has rows for shares 4 and 2 only, DI2 for 2, TZ1 for 1, and LT5 and TT9 have none.
        // Tests for a missing recommendation depend on these gaps, so a new row here can change
        // what they prove.
        recommend(QStringLiteral("TO3"), 2, QStringLiteral("Ｂ型"), QStringLiteral("25年"), QStringLiteral("25年"));
        // The kata and payment term of this row differ from what the screen starts with, so the
        // DI2 test would notice if the dialog applied them.
        recommend(QStringLiteral("DI2"), 2, QStringLiteral("Ｃ型"), QStringLiteral("28年"), QStringLiteral("15年"));
        recommend(QStringLiteral("TZ1"), 1, QStringLiteral("Ａ型"), QStringLiteral("20年"), QStringLiteral("20年"));
        // Products and recommendations are all entered before this call; further rows belong above
        // it.
        fx.build();

        screen.setChannelCode(QStringLiteral("AG"));
        screen.setProductGroup(QStringLiteral("1"));
        // Has to equal the age in the recommendation rows, or no row is found. The sex is not set
        // here: tests that find a row count on the fake screen starting out as a man.
        screen.setText(HosyouControl::txtYears, 0, QStringLiteral("45"));
        // The screen's reaction to a kata: it refills the row's term lists.
        screen.onSelect = [this](HosyouControl control, int row, const QString &entry) {
            log << QStringLiteral("%1(%2)=%3").arg(controlName(control)).arg(row).arg(entry);
            if (control == HosyouControl::cbKei) {
                screen.setEntries(HosyouControl::cbHokenTerm, row, terms);
                screen.setEntries(HosyouControl::cbHaraiTerm, row, terms);
            }
        };
        // Both rows start at 10年, a term no recommendation contains, so a written term is visible.
        // Ａ型 is also what TZ1 recommends, so for that rider the log, not the text, shows that the
        // kata was chosen.
        for (int row = 0; row < 2; ++row) {
            screen.setEntries(
                HosyouControl::cbKei, row,
                {QStringLiteral("Ａ型"), QStringLiteral("Ｂ型"), QStringLiteral("Ｃ型"), QStringLiteral("Ｄ型")});
            // Filled up front because DI2 chooses this term without a kata. The payment term list
            // gets its entries only from the reaction to a kata, so choosing the payment term
            // first would find nothing.
            screen.setEntries(HosyouControl::cbHokenTerm, row, terms);
            screen.setText(HosyouControl::cbKei, row, QStringLiteral("Ａ型"));
            screen.setText(HosyouControl::cbHokenTerm, row, QStringLiteral("10年"));
            screen.setText(HosyouControl::cbHaraiTerm, row, QStringLiteral("10年"));
        }
    }

    // Removes the dialog while the screen it points to still exists, and keeps one test's dialog
    // out of the next.
    void TearDown() override { Forms::destroyAll(); }

    static QString controlName(HosyouControl control)
    {
        switch (control) {
        case HosyouControl::cbKei: return QStringLiteral("cbKei");
        case HosyouControl::cbHokenTerm: return QStringLiteral("cbHokenTerm");
        case HosyouControl::cbHaraiTerm: return QStringLiteral("cbHaraiTerm");
        default: return QStringLiteral("other");
        }
    }

    // Adds one row to the recommendation table with sex 1 and age 45 fixed. The values stand in
    // the same order as the column names. Share runs from 1 for the full amount to 4 for a
    // quarter.
    void recommend(const QString &product, int share, const QString &kata, const QString &hoki, const QString &hara)
    {
        fx.rows({QStringLiteral("Kyotsu"),
                 QString(),
                 QStringLiteral("T_SaitekiSettei"),
                 {QStringLiteral("ShohinCode"), QStringLiteral("SonkinType"), QStringLiteral("Seibetsu"),
                  QStringLiteral("Nenrei"), QStringLiteral("Kata"), QStringLiteral("Hokenkikan"),
                  QStringLiteral("Haraikomikikan")},
                 {{product, share, 1, 45, kata, hoki, hara}}});
    }

    // Both product names are put on the screen before the dialog is shown, since the shares and
    // the title depend on the main product. Without a second argument the rider row is empty.
    // Tests go on using the first reference after reopening, so the instance is expected to stay
    // the same object.
    frmHosyou_SaitekiSettei &open(const QString &main, const QString &rider = QString())
    {
        screen.setText(HosyouControl::cbHokenSyu, 0, main);
        screen.setText(HosyouControl::cbHokenSyu, 1, rider);
        auto &dialog = Forms::instance<frmHosyou_SaitekiSettei>();
        dialog.setScreen(&screen);
        dialog.showModeless();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
        QApplication::setActiveWindow(&dialog);
        return dialog;
    }

    // Moves the share list down `steps` entries with the arrow key, as the operator would.
    void chooseDown(frmHosyou_SaitekiSettei &dialog, int steps)
    {
        // Moves on from the current entry, not from the top. After opening on １／２損金, two steps
        // reach １／４損金; zero steps only set the focus.
        dialog.controls().cmb_Sonkinkubun->setFocus();
        for (int i = 0; i < steps; ++i)
            QTest::keyClick(dialog.controls().cmb_Sonkinkubun, Qt::Key_Down);
    }

    QString row(HosyouControl control, int r) const { return screen.text(control, r); }

    DialogFixture fx;
    FakeHosyouScreen screen;
    // Contains every term used in the recommendations, so a term is never refused for lack of an
    // entry. The reaction reads the list at the time of the choice.
    QStringList terms = {QStringLiteral("10年"), QStringLiteral("15年"), QStringLiteral("20年"),
                         QStringLiteral("25年"), QStringLiteral("28年"), QStringLiteral("30年")};
    QStringList log;
    ScriptedMessageBox box;
    // Comes after the box so that the seam is released before the box is destroyed.
    ScopedSeam<MessageBox> boxGuard{box};
};

struct LoadCase
{
    // Becomes part of the test's name, where googletest accepts only letters, digits and
    // underscores.
    const char *name;
    QString main;
    QString group;
    QStringList shares;
    QString title;
};

// The base fixture is already a test class, so only the parameter interface is added, and SetUp
// and open serve these cases too.
class SaitekiSetteiLoad : public SaitekiSetteiDialog, public ::testing::WithParamInterface<LoadCase>
{
};

TEST_P(SaitekiSetteiLoad, offersTheSharesOfTheMainProductWithHalfChosen)
{
    // Replaces the group from SetUp and must do so before opening, because the look-up takes place
    // as the dialog loads.
    screen.setProductGroup(GetParam().group);
    frmHosyou_SaitekiSettei &dialog = open(GetParam().main);
    EXPECT_EQ(entriesOf(dialog.controls().cmb_Sonkinkubun), GetParam().shares);
    // Half is the second entry both in the list of two and in the list of four. When the look-up
    // fails the list is empty, and so is the text.
    EXPECT_EQ(dialog.controls().cmb_Sonkinkubun->text(),
              GetParam().shares.isEmpty() ? QString() : QStringLiteral("１／２損金"));
    EXPECT_EQ(dialog.controls().lblTitle->text(), GetParam().title);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("最適な型・保険期間設定"));
}

// DI2 offers just the first two shares, full and half. In the failing case shares and title stay
// empty, while the window title is still expected.
INSTANTIATE_TEST_SUITE_P(MainProducts, SaitekiSetteiLoad,
                         ::testing::Values(LoadCase{"DI2", DI2, QStringLiteral("1"), AllShares.mid(0, 2), TitleDI2},
                                           LoadCase{"TO3", TO3, QStringLiteral("1"), AllShares, TitleOther},
                                           LoadCase{"otherMain", LT5, QStringLiteral("1"), AllShares, TitleOther},
                                           // A product group without a product list: the look-up fails.
                                           LoadCase{"lookUpFails", TO3, QStringLiteral("9"), {}, QString()}),
                         [](const ::testing::TestParamInfo<LoadCase> &param) { return std::string(param.param.name); });

// Share 4 of TO3 recommends Ｄ型, 30年 and 20年. The two terms differ, so mixing them up would show in
// the log.
TEST_F(SaitekiSetteiDialog, setsKataThenBothTermsOfTheMainRowForTO3AndIsDiscarded)
{
    frmHosyou_SaitekiSettei &dialog = open(TO3);
    chooseDown(dialog, 2);
    EXPECT_EQ(dialog.controls().cmb_Sonkinkubun->text(), QStringLiteral("１／４損金"));
    windowMouse::click(dialog.controls().cmdSettei, Qt::LeftButton);

    // The terms come from the lists the screen refilled after the kata.
    EXPECT_EQ(log, (QStringList{QStringLiteral("cbKei(0)=Ｄ型"), QStringLiteral("cbHokenTerm(0)=30年"),
                                QStringLiteral("cbHaraiTerm(0)=20年")}));
    EXPECT_EQ(screen.clearKingakuCount(), 1);
    // Applying unloads the dialog instead of just hiding it, so the quarter share chosen here must
    // be gone at the next opening.
    EXPECT_FALSE(dialog.isLoaded());
    EXPECT_EQ(box.count(), 0u);

    // The next opening starts afresh.
    open(TO3);
    EXPECT_EQ(dialog.controls().cmb_Sonkinkubun->text(), QStringLiteral("１／２損金"));
}

// Half is already chosen on opening, so share 2 applies without a key press. Its row also holds Ｃ型
// and 15年, which must not reach the screen; only 28年 does.
TEST_F(SaitekiSetteiDialog, setsOnlyTheInsuranceTermOfTheMainRowForDI2)
{
    frmHosyou_SaitekiSettei &dialog = open(DI2);
    windowMouse::click(dialog.controls().cmdSettei, Qt::LeftButton);
    EXPECT_EQ(log, QStringList{QStringLiteral("cbHokenTerm(0)=28年")});
    EXPECT_EQ(row(HosyouControl::cbKei, 0), QStringLiteral("Ａ型"));
    EXPECT_EQ(row(HosyouControl::cbHaraiTerm, 0), QStringLiteral("10年"));
    EXPECT_EQ(screen.clearKingakuCount(), 1);
}

struct RiderCase
{
    const char *name;
    QString rider;
    // The whole log, in order. An empty list means that nothing may be chosen in either row.
    QStringList expected;
};

class SaitekiSetteiRider : public SaitekiSetteiDialog, public ::testing::WithParamInterface<RiderCase>
{
};

// The main product LT5 has no recommendation, so whatever is logged can come only from the rider
// row.
TEST_P(SaitekiSetteiRider, setsTheFirstRiderRowOnlyForTZ1AndClearsThePremiumsAnyway)
{
    frmHosyou_SaitekiSettei &dialog = open(LT5, GetParam().rider);
    // Zero steps: the call is made for the focus alone, before the Up key moves from half to full.
    chooseDown(dialog, 0);
    // 全額損金 is above the half share.
    QTest::keyClick(dialog.controls().cmb_Sonkinkubun, Qt::Key_Up);
    windowMouse::click(dialog.controls().cmdSettei, Qt::LeftButton);
    EXPECT_EQ(log, GetParam().expected);
    EXPECT_EQ(row(HosyouControl::cbKei, 0), QStringLiteral("Ａ型"));
    // The premiums are cleared once even if the rider is a different one or there is none.
    EXPECT_EQ(screen.clearKingakuCount(), 1);
}

// The TZ1 row is stored for share 1, which is why the test moves up to the full amount. TT9 is a
// listed product but not the one handled here, and the last case leaves the rider row blank.
INSTANTIATE_TEST_SUITE_P(
    Riders, SaitekiSetteiRider,
    ::testing::Values(RiderCase{"TZ1",
                                TZ1,
                                {QStringLiteral("cbKei(1)=Ａ型"), QStringLiteral("cbHokenTerm(1)=20年"),
                                 QStringLiteral("cbHaraiTerm(1)=20年")}},
                      RiderCase{"anotherRider", TT9, {}}, RiderCase{"noRider", QString(), {}}),
    [](const ::testing::TestParamInfo<RiderCase> &param) { return std::string(param.param.name); });

TEST_F(SaitekiSetteiDialog, withoutARecommendationSetsNothingButClearsThePremiums)
{
    // No row for a woman, nor for share 3 of TO3.
    screen.setSeibetsu(QStringLiteral("女性"));
    // TO3 has a half share row for men, so it is the sex alone that makes this look-up come back
    // empty.
    windowMouse::click(open(TO3).controls().cmdSettei, Qt::LeftButton);
    screen.setSeibetsu(QStringLiteral("男性"));
    frmHosyou_SaitekiSettei &dialog = open(TO3);
    chooseDown(dialog, 1);
    windowMouse::click(dialog.controls().cmdSettei, Qt::LeftButton);
    EXPECT_TRUE(log.isEmpty());
    // One clearing for each of the two openings, though neither found a recommendation.
    EXPECT_EQ(screen.clearKingakuCount(), 2);
    EXPECT_EQ(box.count(), 0u);
}

// The quarter share asks for Ｄ型, which is taken off the list here. 30年 would still be on offer, so
// the unchanged term shows that the dialog stops at the kata instead of skipping it. The premiums
// are cleared even so.
TEST_F(SaitekiSetteiDialog, stopsAtAKataTheScreenDoesNotOfferKeepingItsChoice)
{
    screen.setEntries(HosyouControl::cbKei, 0, {QStringLiteral("Ａ型"), QStringLiteral("Ｂ型")});
    frmHosyou_SaitekiSettei &dialog = open(TO3);
    chooseDown(dialog, 2);
    windowMouse::click(dialog.controls().cmdSettei, Qt::LeftButton);
    EXPECT_TRUE(log.isEmpty());
    EXPECT_EQ(row(HosyouControl::cbKei, 0), QStringLiteral("Ａ型"));
    EXPECT_EQ(row(HosyouControl::cbHokenTerm, 0), QStringLiteral("10年"));
    EXPECT_EQ(screen.clearKingakuCount(), 1);
}

// Unlike applying, cancelling leaves the premiums uncleared. It does unload the dialog, so the
// quarter share is forgotten and half is chosen again.
TEST_F(SaitekiSetteiDialog, cancelLeavesTheScreenAndItsPremiumsAsTheyWere)
{
    frmHosyou_SaitekiSettei &dialog = open(TO3);
    chooseDown(dialog, 2);
    windowMouse::click(dialog.controls().cmdCancel, Qt::LeftButton);
    EXPECT_TRUE(log.isEmpty());
    EXPECT_EQ(screen.clearKingakuCount(), 0);
    EXPECT_FALSE(dialog.isLoaded());
    open(TO3);
    EXPECT_EQ(dialog.controls().cmb_Sonkinkubun->text(), QStringLiteral("１／２損金"));
}

} // namespace
