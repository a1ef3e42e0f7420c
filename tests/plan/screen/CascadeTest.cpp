/*
 * Drives the coverage form as an operator would and checks how one choice fills, locks or empties
 * the lists and amounts that depend on it. The fixtures add the products first and then open the
 * form; the tests pick entries, type amounts and press keys, and compare texts, list entries,
 * enabled states and the values in hosyouGlobals. Row 0 of the grid holds the main product and the
 * rows below hold its riders, so a test chooses the main product before it touches a rider row.
 * Steps inside a test build on each other and cannot be reordered freely.
 */
#include "Interaction.h"
#include "tests/support/frmHosyouTestPeer.h"
#include "Products.h"
#include "ScreenFixture.h"

#include "plan/screen/HosyouGlobals.h"
#include "plan/screen/frmHosyou.h"

#include "platform/ui/ComboBox.h"
#include "platform/ui/TextBox.h"
#include "tests/support/CaseName.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QStringList>

#include <gtest/gtest.h>

using platform::ui::ComboBox;
using plenora::frmHosyou;
using plenora::hosyouGlobals;

namespace {

using plenora::testing::PrintTo;

const QString WU1 = QStringLiteral("入院保障保険（終身型 09）");
const QString WQ2 = QStringLiteral("限定告知型終身医療 <ピオニア(60日)>");
const QString WL6 = QStringLiteral("終身保険");
// The order matters: it is the order in which the form is expected to offer the riders, and some
// tests take riders from the end of this list.
const QStringList WU1Riders = {"先進医療給付特約(12)", "女性疾病入院特約", "入院一時金特約", "がん診断特約", "手術特約",
                               "放射線治療特約",       "長期入院特約"};

// Records every Click of the grid's lists as "cbKei(0)=text" when the
// screen's reaction to it has ended: a reaction that a selection by code
// started inside another one ends, and is logged, before the outer one.
class ClickLog
{
public:
    explicit ClickLog(frmHosyou &s)
    {
        // Qt calls slots in the order of their connection. The form is already open when the log
        // is made, so the log's slot comes after those the form connected while opening. The box
        // is the context object, so the connections last as long as the boxes; no Click may be
        // raised once the log has gone out of scope.
        for (int i = 0; i < frmHosyou::RowCount; ++i)
            for (ComboBox *box : {s.controls().cbHokenSyu(i), s.controls().cbKei(i), s.controls().cbHokenTerm(i),
                                  s.controls().cbHaraiTerm(i)})
                QObject::connect(box, &ComboBox::Click, box, [this, box, i] {
                    log.append(QStringLiteral("%1(%2)=%3").arg(box->objectName()).arg(i).arg(box->text()));
                });
    }
    QStringList log;
};

class Cascade : public ::testing::Test
{
protected:
    Cascade()
    {
        // The products have to be in place before open(), because the tests expect the first
        // product list to be filled as soon as the form is there.
        addCascadeProducts(f);
        s = &f.open();
    }
    ScreenFixture f;
    frmHosyou *s = nullptr;
};

// Walks one design through the whole chain: main product, kata, terms, a rider, then a changed
// main payment term and a changed main product. Each part starts from the state that the part
// before it left.
TEST_F(Cascade, mainProductWithRidersOpensKataAndTheRiderListOfRowOne)
{
    // Third-sector products first, then the life products.
    EXPECT_EQ(entriesOf(s->controls().cbHokenSyu(0)), (QStringList{WU1, WQ2, WL6}));
    ClickLog clicks(*s);
    // A failed pick ends the test, since the expectations after it depend on the selection.
    ASSERT_TRUE(pick(s->controls().cbHokenSyu(0), WU1));

    // Only the operator's own click is logged: with two kata to choose from, the form selects
    // none, so no nested reaction starts.
    EXPECT_EQ(clicks.log, QStringList{"cbHokenSyu(0)=" + WU1});
    EXPECT_EQ(hosyouGlobals().g_Bunya, QStringLiteral("3"));
    EXPECT_EQ(hosyouGlobals().g_ToolId, QStringLiteral("MKT1102"));
    EXPECT_EQ(entriesOf(s->controls().cbKei(0)), (QStringList{"無事故割引なし", "無事故割引あり"}));
    EXPECT_TRUE(s->controls().cbKei(0)->isEnabled());
    EXPECT_EQ(s->controls().cbKei(0)->text(), QString());
    // No kata yet: no terms are permitted for the kata code "0".
    EXPECT_EQ(s->controls().cbHokenTerm(0)->listCount(), 0);
    EXPECT_FALSE(s->controls().cbHokenTerm(0)->isEnabled());
    // The amount opens with the product and does not wait for the kata, unlike the terms.
    EXPECT_TRUE(s->controls().txtHokenSum(0)->isEnabled());
    EXPECT_EQ(entriesOf(s->controls().cbHokenSyu(1)), WU1Riders);
    EXPECT_TRUE(s->controls().cbHokenSyu(1)->isEnabled());
    EXPECT_FALSE(s->controls().cbHokenSyu(2)->isEnabled());
    // Product groups other than "1" show only the kata title.
    EXPECT_FALSE(s->controls().btnKata->isHidden());
    EXPECT_TRUE(s->controls().btnHokenTerm->isHidden());
    EXPECT_TRUE(s->controls().btnHokenryou->isHidden());

    // The kata builds the terms: one insurance term is chosen at once, the
    // two payment terms wait for the operator.
    clicks.log.clear();
    ASSERT_TRUE(pick(s->controls().cbKei(0), QStringLiteral("無事故割引なし")));
    // The insurance term is selected inside the kata's reaction and is therefore logged first. The
    // payment term is missing from the log because two entries are offered and neither is
    // selected.
    EXPECT_EQ(clicks.log, (QStringList{"cbHokenTerm(0)=終身", "cbKei(0)=無事故割引なし"}));
    EXPECT_EQ(s->controls().cbHokenTerm(0)->text(), QStringLiteral("終身"));
    EXPECT_FALSE(s->controls().cbHokenTerm(0)->isEnabled());
    EXPECT_EQ(entriesOf(s->controls().cbHaraiTerm(0)), (QStringList{"60歳", "終身"}));
    EXPECT_TRUE(s->controls().cbHaraiTerm(0)->isEnabled());
    ASSERT_TRUE(pick(s->controls().cbHaraiTerm(0), QStringLiteral("60歳")));

    // A rider in row 1: its terms follow the main contract, row 2 offers the rest.
    clicks.log.clear();
    ASSERT_TRUE(pick(s->controls().cbHokenSyu(1), QStringLiteral("長期入院特約")));
    EXPECT_EQ(entriesOf(s->controls().cbKei(1)), (QStringList{"基本型", "180日型"}));
    ASSERT_TRUE(pick(s->controls().cbKei(1), QStringLiteral("基本型")));
    // Neither term was picked in row 1: both were taken over from row 0, where 終身 and 60歳 are
    // selected.
    EXPECT_EQ(s->controls().cbHokenTerm(1)->text(), QStringLiteral("終身"));
    EXPECT_EQ(s->controls().cbHaraiTerm(1)->text(), QStringLiteral("60歳"));
    QStringList rest = WU1Riders;
    rest.removeAll(QStringLiteral("長期入院特約"));
    EXPECT_EQ(entriesOf(s->controls().cbHokenSyu(2)), rest);

    // The main payment term rebuilds both term lists of every rider.
    clicks.log.clear();
    ASSERT_TRUE(pick(s->controls().cbHaraiTerm(0), QStringLiteral("終身")));
    // The first entry is the payment term selected inside the rider's insurance-term reaction,
    // which ends second. The third comes from building the rider's payment list once more, and the
    // last is the operator's own pick in row 0.
    EXPECT_EQ(clicks.log, (QStringList{"cbHaraiTerm(1)=終身", "cbHokenTerm(1)=終身", "cbHaraiTerm(1)=終身",
                                       "cbHaraiTerm(0)=終身"}));
    EXPECT_EQ(s->controls().cbHaraiTerm(1)->text(), QStringLiteral("終身"));

    // Another main product empties every rider row.
    ASSERT_TRUE(pick(s->controls().cbHokenSyu(0), WQ2));
    EXPECT_EQ(s->controls().cbHokenSyu(1)->listCount(), 0);
    EXPECT_FALSE(s->controls().cbHokenSyu(1)->isEnabled());
    EXPECT_EQ(s->controls().cbKei(1)->listCount(), 0);
}

// With a single choice at each level, one pick settles the whole row. The eight log lines split
// into four for the kata step with its nested term steps, three for the product step's own second
// build of the terms, and one for the pick itself.
TEST_F(Cascade, oneKataProductShowsItLockedAndBuildsItsTermsAtOnceDepthFirst)
{
    ClickLog clicks(*s);
    ASSERT_TRUE(pick(s->controls().cbHokenSyu(0), WQ2));

    EXPECT_EQ(s->controls().cbKei(0)->text(), QStringLiteral("60日型"));
    // A list with a single choice is filled in and locked, so the operator sees the value but
    // cannot change it.
    EXPECT_FALSE(s->controls().cbKei(0)->isEnabled());
    EXPECT_EQ(s->controls().cbHokenTerm(0)->text(), QStringLiteral("終身"));
    EXPECT_FALSE(s->controls().cbHokenTerm(0)->isEnabled());
    EXPECT_EQ(s->controls().cbHaraiTerm(0)->text(), QStringLiteral("終身"));
    EXPECT_FALSE(s->controls().cbHaraiTerm(0)->isEnabled());
    // Each selection by code runs its own step before the refill returns: the
    // product step holds the kata step, which holds the insurance-term step
    // (holding a payment-term step) and a payment-term step; then the product
    // step builds its own term lists again.
    EXPECT_EQ(clicks.log, (QStringList{
                              "cbHaraiTerm(0)=終身",
                              "cbHokenTerm(0)=終身",
                              "cbHaraiTerm(0)=終身",
                              "cbKei(0)=60日型",
                              "cbHaraiTerm(0)=終身",
                              "cbHokenTerm(0)=終身",
                              "cbHaraiTerm(0)=終身",
                              "cbHokenSyu(0)=" + WQ2,
                          }));
}

TEST_F(Cascade, everyChosenRiderLeavesTheListOfTheNextRow)
{
    ASSERT_TRUE(pick(s->controls().cbHokenSyu(0), WU1));
    ASSERT_TRUE(pick(s->controls().cbKei(0), QStringLiteral("無事故割引あり")));
    QStringList offered = WU1Riders;
    // Taking the last entry each time keeps the expected list a plain prefix of WU1Riders: row 1
    // takes 長期入院特約, row 7 takes 先進医療給付特約(12).
    for (int row = 1; row <= WU1Riders.size(); ++row) {
        ASSERT_EQ(entriesOf(s->controls().cbHokenSyu(row)), offered) << row;
        const QString rider = offered.takeLast();
        ASSERT_TRUE(pick(s->controls().cbHokenSyu(row), rider)) << row;
    }
    // All chosen: the next row offers one blank entry, which opens nothing more.
    const int next = int(WU1Riders.size()) + 1;
    // With seven riders this is row 8. The blank entry is a single space, not an empty text, and
    // has to be picked as such. The check two steps below reaches row 9, so the grid needs at
    // least ten rows.
    EXPECT_EQ(entriesOf(s->controls().cbHokenSyu(next)), QStringList{" "});
    ASSERT_TRUE(pick(s->controls().cbHokenSyu(next), QStringLiteral(" ")));
    EXPECT_EQ(s->controls().cbKei(next)->listCount(), 0);
    EXPECT_FALSE(s->controls().cbHokenSyu(next + 1)->isEnabled());

    // Delete in row 4 offers row 4 the riders not chosen in rows 1 to 3 again.
    s->controls().cbHokenSyu(4)->setFocus();
    // The key goes to the focused widget, so setFocus must come first. Rows 1 to 3 hold 長期入院特約,
    // 放射線治療特約 and 手術特約, so four riders are offered again, including the three that rows 5 to 7 had
    // taken.
    press(Qt::Key_Delete);
    QStringList notAbove = WU1Riders;
    for (int row = 1; row <= 3; ++row)
        notAbove.removeAll(s->controls().cbHokenSyu(row)->text());
    EXPECT_EQ(entriesOf(s->controls().cbHokenSyu(4)), notAbove);
    EXPECT_EQ(s->controls().cbHokenSyu(4)->text(), QString());
    EXPECT_FALSE(s->controls().cbHokenSyu(5)->isEnabled());
    // The focus stays in the emptied row, ready for a new choice.
    EXPECT_EQ(QApplication::focusWidget(), s->controls().cbHokenSyu(4));

    // Delete in row 0 empties the grid and offers the main products again.
    s->controls().cbHokenSyu(0)->setFocus();
    press(Qt::Key_Delete);
    EXPECT_EQ(entriesOf(s->controls().cbHokenSyu(0)), (QStringList{WU1, WQ2, WL6}));
    EXPECT_EQ(s->controls().cbHokenSyu(0)->text(), QString());
    EXPECT_FALSE(s->controls().cbHokenSyu(1)->isEnabled());
    EXPECT_EQ(s->controls().cbKei(0)->listCount(), 0);
}

// A rider whose name holds another's whole name (先進医療給付特約(12) in
// ガン先進医療給付特約(12)), listed before it.
class OverlappingRiderNames : public ::testing::Test
{
protected:
    OverlappingRiderNames()
    {
        // The longer-named rider needs its kata and its terms as well, and all of them must be
        // added before the form is opened.
        addCascadeProducts(f);
        f.addRider("3", "WU1", "H7G", Longer, 0, 1);
        f.addKata("H7G", "A", QStringLiteral("基本型"), 1);
        f.addRiderTerms("WU1", "B", QStringLiteral("終身"), QStringLiteral("終身"), "H7G", "A", QStringLiteral("終身"),
                        QStringLiteral("終身"), 1);
        s = &f.open();
    }
    const QString Longer = QStringLiteral("ガン先進医療給付特約(12)");
    const QString Shorter = QStringLiteral("先進医療給付特約(12)");
    ScreenFixture f;
    frmHosyou *s = nullptr;
};

TEST_F(OverlappingRiderNames, choosingOneRiderTakesOnlyItsWholeName)
{
    ASSERT_TRUE(pick(s->controls().cbHokenSyu(0), WU1));
    ASSERT_TRUE(pick(s->controls().cbKei(0), QStringLiteral("無事故割引あり")));
    QStringList all = WU1Riders;
    all.prepend(Longer);
    ASSERT_EQ(entriesOf(s->controls().cbHokenSyu(1)), all);

    // Removing the name as a mere piece of text would also hit the longer rider and leave only ガン
    // of it. The list of row 2 must still hold the longer name unchanged.
    ASSERT_TRUE(pick(s->controls().cbHokenSyu(1), Shorter));
    QStringList rest = all;
    rest.removeAll(Shorter);
    EXPECT_EQ(entriesOf(s->controls().cbHokenSyu(2)), rest);
    ASSERT_TRUE(pick(s->controls().cbHokenSyu(2), Longer));
    rest.removeAll(Longer);
    EXPECT_EQ(entriesOf(s->controls().cbHokenSyu(3)), rest);

    // Removing the longer one offers it again, and only it.
    s->controls().cbHokenSyu(2)->setFocus();
    press(Qt::Key_Delete);
    // The longer name stood first in the full list, so it returns to the front. The shorter one
    // stays out because row 1 still holds it.
    rest.prepend(Longer);
    EXPECT_EQ(entriesOf(s->controls().cbHokenSyu(2)), rest);
}

struct FixedAmount
{
    // Becomes part of the test's name, so GoogleTest needs it to be unique and made of ASCII
    // letters and digits.
    const char *name;
    const char16_t *rider;
    const char16_t *amount;
};

class FixedAmounts : public Cascade, public ::testing::WithParamInterface<FixedAmount>
{
};

TEST_P(FixedAmounts, riderShowsItsAmountLocked)
{
    ASSERT_TRUE(pick(s->controls().cbHokenSyu(0), WU1));
    ASSERT_TRUE(pick(s->controls().cbKei(0), QStringLiteral("無事故割引あり")));
    // The main amount is entered before the rider is chosen because the sameAsMain case copies it.
    // Tab leaves the field, and only then is the formatted text 8,000 checked.
    typeInto(s->controls().txtHokenSum(0), QStringLiteral("8000"));
    press(Qt::Key_Tab);
    ASSERT_EQ(s->controls().txtHokenSum(0)->text(), QStringLiteral("8,000"));
    ASSERT_TRUE(pick(s->controls().cbHokenSyu(1), QString::fromUtf16(GetParam().rider)));
    EXPECT_EQ(s->controls().txtHokenSum(1)->text(), QString::fromUtf16(GetParam().amount));
    EXPECT_FALSE(s->controls().txtHokenSum(1)->isEnabled());
}

// The shown amount need not be a plain number: one rider shows the word 技術料, another carries its
// own unit, 30万, although the main amount has none.
INSTANTIATE_TEST_SUITE_P(Cases, FixedAmounts,
                         ::testing::Values(FixedAmount{"technicalFee", u"先進医療給付特約(12)", u"技術料"},
                                           FixedAmount{"sameAsMain", u"女性疾病入院特約", u"8,000"},
                                           FixedAmount{"fixed20000", u"入院一時金特約", u"20,000"},
                                           FixedAmount{"fixed30InManUnits", u"がん診断特約", u"30万"}),
                         [](const auto &param) { return std::string(param.param.name); });

// Covers two sources of a copied amount: 女性疾病入院特約 in row 1 follows the main amount in row 0, and
// 放射線治療特約 in row 2 follows 手術特約 in row 3.
TEST_F(Cascade, ridersThatCopyAnAmountFollowItsChanges)
{
    ASSERT_TRUE(pick(s->controls().cbHokenSyu(0), WU1));
    ASSERT_TRUE(pick(s->controls().cbKei(0), QStringLiteral("無事故割引あり")));
    ASSERT_TRUE(pick(s->controls().cbHokenSyu(1), QStringLiteral("女性疾病入院特約")));
    ASSERT_TRUE(pick(s->controls().cbHokenSyu(2), QStringLiteral("放射線治療特約")));
    // No HA1 row: the HB1 amount stays open.
    EXPECT_TRUE(s->controls().txtHokenSum(2)->isEnabled());
    ASSERT_TRUE(pick(s->controls().cbHokenSyu(3), QStringLiteral("手術特約")));
    typeInto(s->controls().txtHokenSum(3), QStringLiteral("5000"));
    press(Qt::Key_Tab);
    // The source stands below the copying row and gets its amount later. The copy must therefore
    // be made when the source amount changes, not only when the rider is chosen, and it locks the
    // field that was open before.
    EXPECT_EQ(s->controls().txtHokenSum(2)->text(), QStringLiteral("5,000"));
    EXPECT_FALSE(s->controls().txtHokenSum(2)->isEnabled());

    // Row 1 was chosen while the main amount was still empty, so 12,000 can only arrive there
    // through this later entry.
    typeInto(s->controls().txtHokenSum(0), QStringLiteral("12000"));
    press(Qt::Key_Tab);
    EXPECT_EQ(s->controls().txtHokenSum(1)->text(), QStringLiteral("12,000"));
}

struct AmountEntry
{
    const char *name;
    // Selects the main product: true takes WL6, whose amount is shown in 万, false takes WU1, whose
    // amount has no unit.
    bool manRow;
    const char16_t *typed;
    const char16_t *shown;
};

class AmountUnits : public Cascade, public ::testing::WithParamInterface<AmountEntry>
{
};

TEST_P(AmountUnits, amountIsWholeAndShownInItsRowsUnit)
{
    ASSERT_TRUE(pick(s->controls().cbHokenSyu(0), GetParam().manRow ? WL6 : WU1));
    // Makes sure that the form itself has set the row to the expected unit; otherwise the texts
    // below would be compared under the wrong rule.
    ASSERT_EQ(hosyouGlobals().g_TaniFlag[0], GetParam().manRow);
    typeInto(s->controls().txtHokenSum(0), QString::fromUtf16(GetParam().typed));
    press(Qt::Key_Tab);
    EXPECT_EQ(s->controls().txtHokenSum(0)->text(), QString::fromUtf16(GetParam().shown));
}

INSTANTIATE_TEST_SUITE_P(Cases, AmountUnits,
                         ::testing::Values(AmountEntry{"manRow", true, u"1500", u"1,500万"},
                                           AmountEntry{"manRowTypedWithMan", true, u"1,500万", u"1,500万"},
                                           AmountEntry{"yenRow", false, u"1500", u"1,500"},
                                           AmountEntry{"manTypedIntoYenRow", false, u"1,500万", u"1,500"},
                                           AmountEntry{"negative", false, u"-5", u""},
                                           AmountEntry{"letters", false, u"abc", u""},
                                           AmountEntry{"decimalToEven", false, u"2.5", u"2"}),
                         [](const auto &param) { return std::string(param.param.name); });

TEST_F(Cascade, lifeMainProductShowsTheTermTitlesAndWithdrawsTheSinglePremium)
{
    ASSERT_EQ(s->controls().cbHaraikomihouhou->listCount(), 16);
    // The single premium is chosen first so that the product change has to withdraw the selected
    // entry, not just an unused one. The form then falls back to 月払（口座振替）.
    ASSERT_TRUE(pick(s->controls().cbHaraikomihouhou, QStringLiteral("一時払")));
    ASSERT_TRUE(pick(s->controls().cbHokenSyu(0), WL6));
    EXPECT_EQ(hosyouGlobals().g_ToolId, QStringLiteral("MKT1101"));
    EXPECT_FALSE(s->controls().btnHokenTerm->isHidden());
    EXPECT_FALSE(s->controls().btnHokenryou->isHidden());
    EXPECT_EQ(s->controls().cbHaraikomihouhou->listCount(), 15);
    EXPECT_EQ(s->controls().cbHaraikomihouhou->text(), QStringLiteral("月払（口座振替）"));
    ASSERT_TRUE(pick(s->controls().cbHokenSyu(0), WU1));
    EXPECT_EQ(s->controls().cbHaraikomihouhou->listCount(), 16);
    // The entry returns to its old place at the end, index 15 of 16. Whether it is selected again
    // is not checked.
    EXPECT_EQ(s->controls().cbHaraikomihouhou->list(15), QStringLiteral("一時払"));
}

// Enter goes to the same column one row down while that row is in use, otherwise to the payment
// method. With riders only in row 1, the second Enter in the kata column already leaves the grid.
TEST_F(Cascade, enterMovesDownTheColumnOrToThePaymentMethod)
{
    ASSERT_TRUE(pick(s->controls().cbHokenSyu(0), WU1));
    ASSERT_TRUE(pick(s->controls().cbKei(0), QStringLiteral("無事故割引あり")));
    ASSERT_TRUE(pick(s->controls().cbHokenSyu(1), QStringLiteral("長期入院特約")));
    s->controls().cbKei(0)->setFocus();
    press(Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), s->controls().cbKei(1));
    press(Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), s->controls().cbHaraikomihouhou);
    s->controls().cbHokenSyu(0)->setFocus();
    press(Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), s->controls().cbHokenSyu(1));
    // A disabled widget cannot take the focus in Qt, so the field is enabled by hand to make the
    // step independent of the rider's own amount rule.
    s->controls().txtHokenSum(1)->setEnabled(true);
    s->controls().txtHokenSum(1)->setFocus();
    press(Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), s->controls().cbHaraikomihouhou);
    press(Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), s->controls().btnInsurCal);
}

TEST_F(Cascade, contentChangeResetsPremiumsOnlyOfACalculatedDesign)
{
    ASSERT_TRUE(pick(s->controls().cbHokenSyu(0), WU1));
    s->controls().lbHokenSum->setText(QStringLiteral("3,210"));
    // Picking the product may already have set the flag. Clearing it proves that the call below
    // sets it.
    hosyouGlobals().g_DesignChanged = false;
    plenora::frmHosyouTestPeer(*s).F_ContentChange(QStringLiteral("前納回数"), -1);
    EXPECT_TRUE(hosyouGlobals().g_DesignChanged);
    EXPECT_EQ(s->controls().lbHokenSum->text(), QStringLiteral("3,210"));
    // The same kind of change now meets a calculated design: the premium total falls to 0 and the
    // calculated mark is cleared. Before, without the mark, the 3,210 stayed although the design
    // counted as changed.
    hosyouGlobals().g_SetPlanCalculated[0] = true;
    plenora::frmHosyouTestPeer(*s).F_ContentChange(QStringLiteral("実効税率"), -1);
    EXPECT_EQ(s->controls().lbHokenSum->text(), QStringLiteral("0"));
    EXPECT_FALSE(hosyouGlobals().g_SetPlanCalculated[0]);
}

} // namespace
