// Whether the first premium of the design may be paid by credit card.
#include "RulesFixture.h"

#include "plan/rules/ScreenRules.h"
#include "tests/support/CaseName.h"

#include <functional>

using namespace rulestest;
using C = HosyouControl;

namespace {

using plenora::testing::PrintTo;

// A design that card payment accepts: the insured contracts himself, no
// advance payments, a first payment of 5,000 yen on the first of a month.
class CreditCard : public ScreenRules
{
protected:
    // Runs before a case's setup, which then changes one condition. A refusal can thus be traced
    // to that condition alone.
    CreditCard()
    {
        set(C::cbZokugara, QStringLiteral("本人"));
        set(C::txtBeforeCnt, QStringLiteral("0"));
        set(C::lbHokenSum, QStringLiteral("5,000"));
        set(C::txtCalDate, QStringLiteral("令和08年12月1日"));
        set(C::cbHaraikomihouhou, QStringLiteral("月払（口座振替）"));
    }
};

struct Case
{
    const char *name;
    // Applied to the finished fixture, so it overrides the accepted design's values.
    std::function<void(CreditCard &)> setup;
    QString message; // empty: allowed
    // The control that the rule moves the focus to along with its refusal; nullopt demands that
    // the focus is not moved at all.
    std::optional<C> focus;
};

class CreditCardCases : public CreditCard, public ::testing::WithParamInterface<Case>
{
};

TEST_P(CreditCardCases, allowsOrGivesTheReason)
{
    const Case &c = GetParam();
    c.setup(*this);
    // An allowed design must leave the caller's message as it was, so this sentence has to
    // survive; a refusal must replace it.
    QString message = QStringLiteral("前の文");
    const bool allowed = plenora::F_ChkCreditCard(screen, message);
    EXPECT_EQ(allowed, c.message.isEmpty());
    EXPECT_EQ(message, c.message.isEmpty() ? QStringLiteral("前の文") : c.message);
    const auto focus = lastFocus();
    // Has to be an ASSERT: it ends the test on a mismatch, so the expected control is not read
    // when there is none.
    ASSERT_EQ(focus.has_value(), c.focus.has_value());
    if (focus) {
        EXPECT_EQ(focus->control, *c.focus);
    }
    // The reason is handed back through the message, and showing it is left to the caller.
    EXPECT_EQ(boxes.count(), 0u);
}

// Both amounts are inclusive: 1,000 and 500,000 yen pass, 999 and 500,001 do not. The contract
// date may be in Japanese era or western form as long as its day is the first, and a text that is
// no date gets the same refusal as the 15th. The focus moves for the contractor's relation, the
// advance payments and the payment method, but not for amount or date.
const Case RulesCreditCardCases[] = {
    Case{"acceptableDesign", [](CreditCard &) {}, {}, std::nullopt},
    Case{"corporateContract", [](CreditCard &t) { t.set(C::cbZokugara, QStringLiteral("法人")); },
         QStringLiteral("法人契約の場合はクレジットカード払いはできません。"), C::cbZokugara},
    Case{"advancePayments", [](CreditCard &t) { t.set(C::txtBeforeCnt, QStringLiteral("2")); },
         QStringLiteral("前納が選択された場合はクレジットカード払いはできません。"), C::txtBeforeCnt},
    Case{"advancePaymentsInADisabledBox",
         [](CreditCard &t) {
             // The same count is refused in the case above. Disabling the box makes the rule
             // disregard what it holds.
             t.set(C::txtBeforeCnt, QStringLiteral("2"));
             t.screen.setEnabled(C::txtBeforeCnt, 0, false);
         },
         {},
         std::nullopt},
    Case{"firstPaymentOf1000", [](CreditCard &t) { t.set(C::lbHokenSum, QStringLiteral("1,000")); }, {}, std::nullopt},
    Case{"firstPaymentOf999", [](CreditCard &t) { t.set(C::lbHokenSum, QStringLiteral("999")); },
         QStringLiteral("保険料が1,000円未満の場合はクレジットカード払いはできません。"), std::nullopt},
    Case{"firstPaymentOf500000",
         [](CreditCard &t) { t.set(C::lbHokenSum, QStringLiteral("500,000")); },
         {},
         std::nullopt},
    Case{"firstPaymentOf500001", [](CreditCard &t) { t.set(C::lbHokenSum, QStringLiteral("500,001")); },
         QStringLiteral("保険料が500,000円超の場合はクレジットカード払いはできません。"), std::nullopt},
    Case{"contractOnThe15th", [](CreditCard &t) { t.set(C::txtCalDate, QStringLiteral("令和08年12月15日")); },
         QStringLiteral("契約日が1日以外の場合はクレジットカード払いはできません。"), std::nullopt},
    Case{"contractOnTheFirstInWesternForm",
         [](CreditCard &t) { t.set(C::txtCalDate, QStringLiteral("2026/12/01")); },
         {},
         std::nullopt},
    Case{"contractOnTheFirstDayOfReiwa",
         [](CreditCard &t) { t.set(C::txtCalDate, QStringLiteral("令和01年5月1日")); },
         {},
         std::nullopt},
    Case{"contractDateNoDate", [](CreditCard &t) { t.set(C::txtCalDate, QStringLiteral("未定")); },
         QStringLiteral("契約日が1日以外の場合はクレジットカード払いはできません。"), std::nullopt},
    Case{"singlePremium", [](CreditCard &t) { t.set(C::cbHaraikomihouhou, QStringLiteral("一時払")); },
         QStringLiteral("一時払の場合はクレジットカード払いはできません。"), C::cbHaraikomihouhou}};

INSTANTIATE_TEST_SUITE_P(Rules, CreditCardCases, ::testing::ValuesIn(RulesCreditCardCases), caseName<Case>);

// An amount that cannot be read as a number is not turned into a refusal: an exception leaves the
// rule, and its type is left open here.
TEST_F(CreditCard, firstPaymentThatIsNoNumberReachesTheCaller)
{
    set(C::lbHokenSum, QStringLiteral("---"));
    QString message;
    EXPECT_ANY_THROW(plenora::F_ChkCreditCard(screen, message));
}

} // namespace
