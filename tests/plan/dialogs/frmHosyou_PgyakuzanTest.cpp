// The inverse calculation from a premium: the search over the size bands on a
// hand-checkable product, and the dialog driven by real keys and clicks.
#include "tests/support/DialogFixture.h"
#include "tests/support/WindowMouse.h"

#include "plan/rules/CLS_GAMEN_SINGLE.h"
#include "plan/dialogs/frmHosyou_Pgyakuzan.h"
#include "plan/testing/FakeHosyouScreen.h"

#include "platform/text/Money.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Seams.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/testing/RecordingCursors.h"
#include "platform/ui/testing/ScriptedMessageBox.h"
#include "tests/support/CaseName.h"

#include <QApplication>
#include <QCloseEvent>
#include <QPushButton>
#include <QSpontaneKeyEvent>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace plenora;
using platform::text::Money;
using platform::ui::Forms;
using platform::ui::MessageBox;
using platform::ui::MsgButtons;
using platform::ui::ScopedSeam;
using platform::ui::doubles::RecordingCursors;
using platform::ui::doubles::ScriptedMessageBox;
using plenora::testing::FakeHosyouScreen;

namespace {

using plenora::testing::PrintTo;

const QString MainName = QStringLiteral("定期保険（10年）");
const QString RiderName = QStringLiteral("定期保険特約");
const QString InvalidPremium = QStringLiteral("保険料を正しく入力してください。");

// A term product TT1 with three size bands, each priced at its own yearly
// rate per 10,000 yen of sum:
//   from 10,000,000 yen   rate 250: 10,000,000 yen cost 250,000 yen
//   5,000,000 – 9,999,999 rate 260:  5,000,000 yen cost 130,000 yen
//   0 – 4,999,999         rate 270:    100,000 yen cost   2,700 yen
// and a rider TR1 with one band at rate 150 (100,000 yen cost 1,500 yen).
// For 30,000 yen a year the bands give 1,200,000, 1,100,000 and 1,100,000
// yen; only the lowest band's trial sum (100,000) is reached.
void threeBandProduct(DialogFixture &fx)
{
    fx.listed(MainName, QStringLiteral("TT1"));
    fx.band(QStringLiteral("TT1"), 10000000, 999999999999, QStringLiteral("A"));
    fx.band(QStringLiteral("TT1"), 5000000, 9999999, QStringLiteral("B"));
    fx.band(QStringLiteral("TT1"), 0, 4999999, QStringLiteral("C"));
    fx.rate(QStringLiteral("TT1"), QStringLiteral("A"), 250);
    fx.rate(QStringLiteral("TT1"), QStringLiteral("B"), 260);
    fx.rate(QStringLiteral("TT1"), QStringLiteral("C"), 270);
    fx.listed(RiderName, QStringLiteral("TR1"));
    fx.band(QStringLiteral("TR1"), 0, 999999999999, QStringLiteral("A"));
    fx.rate(QStringLiteral("TR1"), QStringLiteral("A"), 150);
}

// A design of a man aged 30, yearly payments, 10-year terms on every row.
void design(FakeHosyouScreen &screen, bool withRider = false)
{
    screen.setChannelCode(QStringLiteral("AG"));
    screen.setProductGroup(QStringLiteral("1"));
    screen.setText(HosyouControl::txtCalDate, 0, QStringLiteral("令和8年4月1日"));
    screen.setText(HosyouControl::cbHaraikomihouhou, 0, QStringLiteral("年払（口座振替）"));
    screen.setText(HosyouControl::txtBeforeCnt, 0, QStringLiteral("0"));
    screen.setText(HosyouControl::txtYears, 0, QStringLiteral("30"));
    for (int row = 0; row < 2; ++row) {
        screen.setText(HosyouControl::cbHokenTerm, row, QStringLiteral("10年"));
        screen.setText(HosyouControl::cbHaraiTerm, row, QStringLiteral("10年"));
    }
    screen.setText(HosyouControl::cbHokenSyu, 0, MainName);
    screen.setText(HosyouControl::txtHokenSum, 0, QStringLiteral("300"));
    if (withRider)
        screen.setText(HosyouControl::cbHokenSyu, 1, RiderName);
}

// Does what the window system does when the user clicks the close box.
void clickCloseBox(QWidget *window)
{
    QCloseEvent close;
    QSpontaneKeyEvent::setSpontaneous(&close);
    qApp->notify(window->windowHandle(), &close);
}

class InverseCalculation : public ::testing::Test
{
protected:
    void SetUp() override { threeBandProduct(fx); }

    // The sum the search finds for `premium` yen, or nothing when it finds none.
    std::optional<qint64> search(qint64 premium, qint16 zennokaisu = 0, bool withRider = false)
    {
        FakeHosyouScreen screen;
        const CLS_GAMEN_SINGLE single(&screen);
        Money sum;
        const QString term = QStringLiteral("10年");
        const QString blank = QStringLiteral("　");
        if (!single.ZOVFunc_GetGyakuzanS(QDate(2026, 4, 1), Money::fromInteger(premium),
                                         QStringLiteral("年払（口座振替）"), zennokaisu, 1, 30, QString(),
                                         QStringLiteral("TT1"), blank, term, term,
                                         withRider ? QStringLiteral("TR1") : QString(), blank, term, term, sum))
            return std::nullopt;
        return sum.raw() / Money::Scale;
    }

    DialogFixture fx;
};

TEST_F(InverseCalculation, findsTheSumInTheHighestBandWhoseTrialSumItReaches)
{
    fx.build();
    EXPECT_EQ(search(30000), 1100000);
    // 3,000,000 yen a year buy 120,000,000 yen at the top band's rate.
    EXPECT_EQ(search(3000000), 120000000);
    // 140,000 yen: the top band gives 5,600,000 (below 10,000,000), the
    // middle band 5,300,000, which its 5,000,000 reaches.
    EXPECT_EQ(search(140000), 5300000);
}

TEST_F(InverseCalculation, dividesTheTypedTotalByTheAdvancePaymentRate)
{
    fx.zenno(2, 1.9);
    fx.build();
    // 57,000 yen for two years in advance is 30,000 yen a year.
    EXPECT_EQ(search(57000, 2), 1100000);
    EXPECT_EQ(search(57000, 0), 2100000);
    // A count without a rate, or beyond the table, finds nothing.
    EXPECT_EQ(search(57000, 3), std::nullopt);
    EXPECT_EQ(search(57000, 100), std::nullopt);
}

TEST_F(InverseCalculation, buysTheRiderWithWhatTheMainContractAtFiftyLeaves)
{
    fx.build();
    // The main contract at 500,000 yen costs 13,500 yen; 16,500 yen buy
    // 1,100,000 yen of the rider.
    EXPECT_EQ(search(30000, 0, true), 1100000);
    // Nothing left for the rider: no band is reached.
    EXPECT_EQ(search(13500, 0, true), std::nullopt);
    EXPECT_EQ(search(10000, 0, true), std::nullopt);
}

TEST_F(InverseCalculation, searchesOnlyTheBandsOfTheChosenKataAndDate)
{
    // Kata B of TT1 has one band of its own, at a rate that halves the sum;
    // a band of kata A that opens after the calculation date plays no part.
    fx.kata(QStringLiteral("TT1"), QStringLiteral("B"), QStringLiteral("Ｂ型"));
    fx.band(QStringLiteral("TT1"), 0, 999999999999, QStringLiteral("D"), QStringLiteral("B"));
    fx.rate(QStringLiteral("TT1"), QStringLiteral("D"), 540);
    fx.band(QStringLiteral("TT1"), 0, 999999999999, QStringLiteral("E"), QStringLiteral("A"), QStringLiteral("0"),
            QStringLiteral("2027-01-01"));
    fx.rate(QStringLiteral("TT1"), QStringLiteral("E"), 1);
    fx.build();
    FakeHosyouScreen screen;
    Money sum;
    const QString term = QStringLiteral("10年");
    ASSERT_TRUE(CLS_GAMEN_SINGLE(&screen).ZOVFunc_GetGyakuzanS(
        QDate(2026, 4, 1), Money::fromInteger(30000), QStringLiteral("年払（口座振替）"), 0, 1, 30, QString(),
        QStringLiteral("TT1"), QStringLiteral("Ｂ型"), term, term, QString(), QStringLiteral("　"), term, term, sum));
    EXPECT_EQ(sum, Money::fromInteger(500000));
    EXPECT_EQ(search(30000), 1100000);
}

TEST_F(InverseCalculation, failsWithoutAScreenARateOrAProduct)
{
    fx.build();
    Money sum;
    const QString term = QStringLiteral("10年");
    EXPECT_FALSE(CLS_GAMEN_SINGLE().ZOVFunc_GetGyakuzanS(
        QDate(2026, 4, 1), Money::fromInteger(30000), QStringLiteral("年払（口座振替）"), 0, 1, 30, QString(),
        QStringLiteral("TT1"), QStringLiteral("　"), term, term, QString(), QStringLiteral("　"), term, term, sum));
    FakeHosyouScreen screen;
    const CLS_GAMEN_SINGLE single(&screen);
    // No rate for 15-year terms.
    EXPECT_FALSE(single.ZOVFunc_GetGyakuzanS(QDate(2026, 4, 1), Money::fromInteger(30000),
                                             QStringLiteral("年払（口座振替）"), 0, 1, 30, QString(),
                                             QStringLiteral("TT1"), QStringLiteral("　"), QStringLiteral("15年"),
                                             QStringLiteral("15年"), QString(), QStringLiteral("　"), term, term, sum));
    // No rate database of the product.
    EXPECT_FALSE(single.ZOVFunc_GetGyakuzanS(
        QDate(2026, 4, 1), Money::fromInteger(30000), QStringLiteral("年払（口座振替）"), 0, 1, 30, QString(),
        QStringLiteral("XX9"), QStringLiteral("　"), term, term, QString(), QStringLiteral("　"), term, term, sum));
}

// The dialog over a fake coverage screen.
class PgyakuzanDialog : public ::testing::Test
{
protected:
    void SetUp() override
    {
        threeBandProduct(fx);
        fx.build();
        design(screen);
    }

    void TearDown() override { Forms::destroyAll(); }

    frmHosyou_Pgyakuzan &open()
    {
        auto &dialog = Forms::instance<frmHosyou_Pgyakuzan>();
        dialog.setScreen(&screen);
        dialog.showModeless();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
        // The offscreen desktop keeps a window that was hidden as its focus
        // window, so the widgets do not learn that it is active again.
        QApplication::setActiveWindow(&dialog);
        return dialog;
    }

    // Types `premium` into the box as the operator would and presses 設定.
    frmHosyou_Pgyakuzan &typeAndSet(const QString &premium)
    {
        frmHosyou_Pgyakuzan &dialog = open();
        windowMouse::click(dialog.controls().txtGokeiHokenryo, Qt::LeftButton);
        QTest::keyClick(dialog.controls().txtGokeiHokenryo, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(dialog.controls().txtGokeiHokenryo, Qt::Key_Delete);
        QTest::keyClicks(dialog.controls().txtGokeiHokenryo, premium);
        windowMouse::click(dialog.controls().cmdSettei, Qt::LeftButton);
        return dialog;
    }

    DialogFixture fx;
    FakeHosyouScreen screen;
    ScriptedMessageBox box;
    ScopedSeam<MessageBox> boxGuard{box};
};

TEST_F(PgyakuzanDialog, writesTheSumFoundAndClearsThePremiums)
{
    RecordingCursors cursors;
    ScopedSeam<platform::ui::Cursors> cursorGuard(cursors);
    frmHosyou_Pgyakuzan &dialog = typeAndSet(QStringLiteral("30000"));
    EXPECT_EQ(screen.text(HosyouControl::txtHokenSum, 0), QStringLiteral("110"));
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(screen.clearKingakuCount(), 1);
    EXPECT_EQ(box.count(), 0u);
    EXPECT_EQ(cursors.waits(), 1);
    EXPECT_EQ(cursors.depth(), 0);
}

TEST_F(PgyakuzanDialog, withARiderSetsTheMainContractToFiftyAndTheRidersSum)
{
    design(screen, true);
    typeAndSet(QStringLiteral("30000"));
    EXPECT_EQ(screen.text(HosyouControl::txtHokenSum, 0), QStringLiteral("50"));
    EXPECT_EQ(screen.text(HosyouControl::txtHokenSum, 1), QStringLiteral("110"));
    EXPECT_EQ(screen.clearKingakuCount(), 1);
}

TEST_F(PgyakuzanDialog, groupsThePremiumWhileTypingAndEmptiesAnythingElse)
{
    frmHosyou_Pgyakuzan &dialog = open();
    windowMouse::click(dialog.controls().txtGokeiHokenryo, Qt::LeftButton);
    QTest::keyClicks(dialog.controls().txtGokeiHokenryo, QStringLiteral("1234567"));
    EXPECT_EQ(dialog.controls().txtGokeiHokenryo->text(), QStringLiteral("1,234,567"));
    QTest::keyClicks(dialog.controls().txtGokeiHokenryo, QStringLiteral("x"));
    EXPECT_EQ(dialog.controls().txtGokeiHokenryo->text(), QString());
}

struct InvalidPremiumCase
{
    const char *name;
    const char *typed;
};

class PgyakuzanInvalidPremium : public PgyakuzanDialog, public ::testing::WithParamInterface<InvalidPremiumCase>
{
};

TEST_P(PgyakuzanInvalidPremium, saysSoAndStaysOpenWithTheDesignUntouched)
{
    frmHosyou_Pgyakuzan &dialog = typeAndSet(QString::fromUtf8(GetParam().typed));
    ASSERT_EQ(box.count(), 1u);
    EXPECT_EQ(box.last().text, InvalidPremium);
    EXPECT_EQ(box.last().buttons, MsgButtons::OK);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(screen.text(HosyouControl::txtHokenSum, 0), QStringLiteral("300"));
    EXPECT_EQ(screen.clearKingakuCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Premiums, PgyakuzanInvalidPremium,
                         ::testing::Values(InvalidPremiumCase{"empty", ""}, InvalidPremiumCase{"zero", "0"},
                                           InvalidPremiumCase{"letters", "abc"},
                                           InvalidPremiumCase{"digitsThenALetter", "30000x"}),
                         [](const ::testing::TestParamInfo<InvalidPremiumCase> &param) {
                             return std::string(param.param.name);
                         });

TEST_F(PgyakuzanDialog, closesAndClearsThePremiumsWhenNothingIsFound)
{
    // A design the search cannot price: no product of that name, a rider that
    // the premium does not reach, a calculation date that is no date.
    screen.setText(HosyouControl::cbHokenSyu, 0, QStringLiteral("ない保険"));
    typeAndSet(QStringLiteral("30000"));
    EXPECT_EQ(screen.clearKingakuCount(), 1);

    design(screen, true);
    typeAndSet(QStringLiteral("13500"));
    EXPECT_EQ(screen.clearKingakuCount(), 2);

    design(screen);
    screen.setText(HosyouControl::txtCalDate, 0, QStringLiteral("令和八年"));
    frmHosyou_Pgyakuzan &dialog = typeAndSet(QStringLiteral("30000"));
    EXPECT_EQ(screen.clearKingakuCount(), 3);

    EXPECT_EQ(screen.text(HosyouControl::txtHokenSum, 0), QStringLiteral("300"));
    EXPECT_EQ(screen.text(HosyouControl::txtHokenSum, 1), QString());
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(box.count(), 0u);
}

TEST_F(PgyakuzanDialog, keepsThePremiumTypedLastAfterCancelAndTheCloseBox)
{
    frmHosyou_Pgyakuzan &dialog = open();
    windowMouse::click(dialog.controls().txtGokeiHokenryo, Qt::LeftButton);
    QTest::keyClicks(dialog.controls().txtGokeiHokenryo, QStringLiteral("45000"));
    windowMouse::click(dialog.controls().cmdCancel, Qt::LeftButton);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(screen.clearKingakuCount(), 0);

    open();
    EXPECT_EQ(dialog.controls().txtGokeiHokenryo->text(), QStringLiteral("45,000"));
    clickCloseBox(&dialog);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(dialog.isLoaded());

    open();
    EXPECT_EQ(dialog.controls().txtGokeiHokenryo->text(), QStringLiteral("45,000"));
    // Arriving in the box selects its whole text, so typing replaces it.
    dialog.controls().cmdSettei->setFocus();
    QTest::keyClick(dialog.controls().cmdSettei, Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), dialog.controls().txtGokeiHokenryo);
    EXPECT_EQ(dialog.controls().txtGokeiHokenryo->selectedText(), QStringLiteral("45,000"));
}

TEST_F(PgyakuzanDialog, showForReturnsOnceTheDialogIsHiddenWithTheSumWritten)
{
    QWidget owner;
    owner.resize(800, 600);
    owner.show();
    QTimer::singleShot(0, [] {
        auto &dialog = Forms::instance<frmHosyou_Pgyakuzan>();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        dialog.controls().txtGokeiHokenryo->setFocus();
        QTest::keyClicks(dialog.controls().txtGokeiHokenryo, QStringLiteral("30000"));
        windowMouse::click(dialog.controls().cmdSettei, Qt::LeftButton);
    });
    frmHosyou_Pgyakuzan::showFor(screen, &owner);
    EXPECT_EQ(screen.text(HosyouControl::txtHokenSum, 0), QStringLiteral("110"));
    EXPECT_EQ(Forms::instance<frmHosyou_Pgyakuzan>().parentWidget(), &owner);
    Forms::destroyAll();
}

} // namespace
