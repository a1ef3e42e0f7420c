// The completeness checks that open the premium run of the coverage screen.
#include "RulesFixture.h"

#include "plan/rules/ScreenRules.h"
#include "plan/rules/CLS_GAMEN_MULTI.h"
#include "tests/support/CaseName.h"

#include <functional>

using namespace rulestest;

namespace {

using plenora::testing::PrintTo;

// An accepted design leaves one full-width blank in both the flag and the text, not an empty
// string, so a test with isEmpty() would take it for a fault.
const QString Accepted = QStringLiteral("\u3000");

// A complete design: a 40-year-old insured, a whole-life main contract paid to
// age 60 (20 years) monthly, no advance payments.
class InputChecks : public ScreenRules
{
protected:
    // Each case starts from this design and changes only what it is about. A new required field on
    // the screen has to be filled here too, or the cases that expect acceptance will fail.
    InputChecks()
    {
        set(HosyouControl::cbYear, QStringLiteral("昭和"));
        set(HosyouControl::txtYear, QStringLiteral("61"));
        set(HosyouControl::txtMonth, QStringLiteral("4"));
        set(HosyouControl::txtDay, QStringLiteral("1"));
        set(HosyouControl::txtYears, QStringLiteral("40"));
        set(HosyouControl::cbZokugara, QStringLiteral("本人"));
        set(HosyouControl::cbHaraikomihouhou, QStringLiteral("月払（口座振替）"));
        set(HosyouControl::txtBeforeCnt, QStringLiteral("0"));
        row(0, QStringLiteral("終身保険"), QStringLiteral("終身"), QStringLiteral("60歳"), QStringLiteral("1,000万"),
            QStringLiteral("基本型"));
        // Leftovers of an earlier run: both must be overwritten, even by an accepting run, so a
        // check that leaves its outputs alone is caught.
        ngFlag = QStringLiteral("前の判定");
        ngText = QStringLiteral("前の判定");
    }
};

struct Case
{
    const char *name;
    // Takes the base fixture, since InputCheckCases is itself built on Case and can only be
    // declared after it.
    std::function<void(InputChecks &)> setup;
    QString message; // empty: the design is accepted
    // Without a value no control may receive the focus. That holds for accepted designs and also
    // for some refused ones.
    std::optional<HosyouControl> focus;
    // Row of the focused control; 0 serves for the main contract and for controls outside the
    // rows.
    int focusRow = 0;
};

class InputCheckCases : public InputChecks, public ::testing::WithParamInterface<Case>
{
};

TEST_P(InputCheckCases, givesTheFirstFaultAndFocusesItsControl)
{
    const Case &c = GetParam();
    // The constructor has already filled the complete design, so the setup works on top of it.
    c.setup(*this);
    plenora::F_ChkHosyouInput(screen, ngFlag, ngText);
    if (c.message.isEmpty()) {
        EXPECT_EQ(ngFlag, Accepted);
        EXPECT_EQ(ngText, Accepted);
    } else {
        EXPECT_EQ(ngFlag, QStringLiteral("*"));
        EXPECT_EQ(ngText, c.message);
    }
    const auto focus = lastFocus();
    // Fails on an unexpected focus as well as on a missing one, and ensures that c.focus holds a
    // value before it is read below.
    ASSERT_EQ(focus.has_value(), c.focus.has_value());
    if (focus) {
        EXPECT_EQ(focus->control, *c.focus);
        EXPECT_EQ(focus->row, c.focusRow);
    }
    // The check only hands back its verdict; showing a box is not its job.
    EXPECT_EQ(boxes.count(), 0u);
}

using C = HosyouControl;

// The line break belongs to the message and is compared exactly.
const QString CancerTwoLines =
    QStringLiteral("ガン収入保障保険Ⅱ型は法人契約および従業員を\n被保険者とする個人事業主契約の取扱はできません。");

// clang-format off
const Case RulesInputCheckCases[] = {
    Case{"completeDesign", [](InputChecks &) {}, {}, std::nullopt},
        Case{"eraEmpty", [](InputChecks &t) { t.set(C::cbYear, QStringLiteral(" ")); },
             QStringLiteral("生年月日の年号を設定してください。"), C::cbYear},
        Case{"age0", [](InputChecks &t) { t.set(C::txtYears, QStringLiteral("0")); }, {}, std::nullopt},
        Case{"age99",
             [](InputChecks &t) {
                 // The base design pays to age 60, which is already past at 99, so the main
                 // contract is paid for life here. Ages 0 and 99 are the accepted ends of the
                 // range; -1 and 100 are refused.
                 t.set(C::txtYears, QStringLiteral("99"));
                 t.set(C::cbHaraiTerm, QStringLiteral("終身"), 0);
             },
             {}, std::nullopt},
        Case{"ageMinus1", [](InputChecks &t) { t.set(C::txtYears, QStringLiteral("-1")); },
             QStringLiteral("年齢もしくは生年月日が不正です。"), C::cbYear},
        Case{"age100", [](InputChecks &t) { t.set(C::txtYears, QStringLiteral("100")); },
             QStringLiteral("年齢もしくは生年月日が不正です。"), C::cbYear},
        Case{"ageAndBirthDayEmpty",
             [](InputChecks &t) {
                 // The empty age is reported before the empty day. The next case gives the same
                 // message with a complete birth date, so the age is not worked out from the date
                 // when its field is empty.
                 t.set(C::txtYears, QString());
                 t.set(C::txtDay, QString());
             },
             QStringLiteral("年齢には数字を設定してください。"), C::txtYears},
        Case{"ageEmptyWithCompleteBirthDate",
             [](InputChecks &t) { t.set(C::txtYears, QString()); },
             QStringLiteral("年齢には数字を設定してください。"), C::txtYears},
        Case{"cancerIncomeTypeTwoForACompany",
             [](InputChecks &t) {
                 // The refusal needs product, kata and relationship together. The next case shows
                 // that the doubled variant of type Ⅱ and an individual employer count too.
                 t.set(C::cbHokenSyu, QStringLiteral("ガン収入保障保険"), 0);
                 t.set(C::cbKei, QStringLiteral("Ⅱ型"), 0);
                 t.set(C::cbZokugara, QStringLiteral("法人"));
             },
             CancerTwoLines, C::cbZokugara},
        Case{"cancerIncomeDoubledFirstForAnEmployer",
             [](InputChecks &t) {
                 t.set(C::cbHokenSyu, QStringLiteral("ガン収入保障保険"), 0);
                 t.set(C::cbKei, QStringLiteral("Ⅱ型-第1回倍額"), 0);
                 t.set(C::cbZokugara, QStringLiteral("雇用主（個人事業主）"));
             },
             CancerTwoLines, C::cbZokugara},
        Case{"cancerIncomeTypeOneForACompany",
             [](InputChecks &t) {
                 // Same product and same company, but type Ⅰ: only type Ⅱ is closed to them.
                 t.set(C::cbHokenSyu, QStringLiteral("ガン収入保障保険"), 0);
                 t.set(C::cbKei, QStringLiteral("Ⅰ型"), 0);
                 t.set(C::cbZokugara, QStringLiteral("法人"));
             },
             {}, std::nullopt},
        Case{"advancePaymentsMonthly",
             [](InputChecks &t) { t.set(C::txtBeforeCnt, QStringLiteral("3")); },
             QStringLiteral("年払以外では前納は設定できません。"), C::cbHaraikomihouhou},
        Case{"advancePaymentsEmptyMonthly",
             [](InputChecks &t) { t.set(C::txtBeforeCnt, QString()); }, {}, std::nullopt},
        Case{"advancePaymentsYearly",
             [](InputChecks &t) {
                 // Three payments lie within the 20 years of the base design, and the yearly
                 // method lifts the refusal seen with monthly payment.
                 t.set(C::txtBeforeCnt, QStringLiteral("3"));
                 t.set(C::cbHaraikomihouhou, QStringLiteral("年払（口座振替）"));
             },
             {}, std::nullopt},
        Case{"noMainProduct", [](InputChecks &t) { t.set(C::cbHokenSyu, QString(), 0); },
             QStringLiteral("主契約の保険種類を設定してください。"), C::cbHokenSyu},
        Case{"mainKataEmpty", [](InputChecks &t) { t.set(C::cbKei, QString(), 0); },
             QStringLiteral("主契約の型を設定してください。"), C::cbKei},
        Case{"mainKataEmptyButDisabled",
             [](InputChecks &t) {
                 // An empty kata is a fault only while its control is enabled, as a disabled one
                 // cannot be filled in.
                 t.set(C::cbKei, QString(), 0);
                 t.screen.setEnabled(C::cbKei, 0, false);
             },
             {}, std::nullopt},
        Case{"rider4InsuranceTermEmpty",
             [](InputChecks &t) {
                 // Rider messages open with the row number, and the focus goes to the same row.
                 // Rows 1 to 3 are left without a product and must not stop the check from
                 // reaching row 4.
                 t.row(4, QStringLiteral("災害割増特約"), QString(), QStringLiteral("60歳"),
                       QStringLiteral("500万"), QStringLiteral("基本型"));
             },
             QStringLiteral("4特約の保険期間を設定してください。"), C::cbHokenTerm, 4},
        Case{"rider10PaymentTermEmpty",
             [](InputChecks &t) {
                 // The insurance term is filled, so the check gets as far as the payment term; row
                 // 10 also covers a number of two digits.
                 t.row(10, QStringLiteral("特約"), QStringLiteral("10年"), QString(),
                       QStringLiteral("500万"), QStringLiteral("基本型"));
             },
             QStringLiteral("10特約の払込期間を設定してください。"), C::cbHaraiTerm, 10},
        Case{"rider2AmountEmpty",
             [](InputChecks &t) {
                 t.row(2, QStringLiteral("特約"), QStringLiteral("10年"), QStringLiteral("10年"),
                       QString(), QStringLiteral("基本型"));
             },
             QStringLiteral("2特約の保険金額を設定してください。"), C::txtHokenSum, 2},
        Case{"riderWithoutProductIgnored",
             [](InputChecks &t) {
                 // A row without a product name is skipped, even though a payment term is left
                 // over in it.
                 t.row(3, QString(), QString(), QStringLiteral("10年"), QString(), QString());
             },
             {}, std::nullopt},
        // Age 40 paying to 60: 20 payments at most can be made in advance.
        Case{"advancePaymentsBeyondThePaymentTerm",
             [](InputChecks &t) {
                 // Yearly payment keeps the earlier rule on the payment method quiet. This fault
                 // moves no focus.
                 t.set(C::txtBeforeCnt, QStringLiteral("21"));
                 t.set(C::cbHaraikomihouhou, QStringLiteral("年払（口座振替）"));
             },
             QStringLiteral("前納回数が払込期間を超えています。"), std::nullopt},
        // The shortest payment term of all rows counts: a 10-year rider.
        Case{"advancePaymentsBeyondARidersPaymentTerm",
             [](InputChecks &t) {
                 // 11 payments would fit the main contract's 20 years but exceed the rider's 10.
                 t.set(C::txtBeforeCnt, QStringLiteral("11"));
                 t.set(C::cbHaraikomihouhou, QStringLiteral("年払（口座振替）"));
                 t.row(1, QStringLiteral("特約"), QStringLiteral("10年"), QStringLiteral("10年"),
                       QStringLiteral("100万"), QStringLiteral("基本型"));
             },
             QStringLiteral("前納回数が払込期間を超えています。"), std::nullopt}};

INSTANTIATE_TEST_SUITE_P(Rules, InputCheckCases, ::testing::ValuesIn(RulesInputCheckCases), caseName<Case>);

// The count rule on its own: payment term, the cap of 83 and the end by age 99.
struct ZennoCase
{
    const char *name;
    // Number of payments made in advance, each covering one year.
    qint32 count;
    qint16 age;
    // Shortest payment term of the design, in years.
    qint32 minHara;
    QString message; // empty: allowed
};
// clang-format on

class ZennokaisuCases : public ::testing::TestWithParam<ZennoCase>
{
};

TEST_P(ZennokaisuCases, judgesTheCount)
{
    const ZennoCase &c = GetParam();
    // Unlike F_ChkHosyouInput, this check must leave the text alone when it allows the count, so
    // the old sentence has to survive.
    QString message = QStringLiteral("前の文");
    const bool allowed = plenora::CLS_GAMEN_MULTI().ZOVFunc_ChkZennokaisu(c.count, c.age, c.minHara, message);
    EXPECT_EQ(allowed, c.message.isEmpty());
    EXPECT_EQ(message, c.message.isEmpty() ? QStringLiteral("前の文") : c.message);
}

// With 10 payments, age 89 ends at 99 and passes, while age 90 ends at 100 and fails. 21 payments
// exceed a term of 20, although 21 + 30 is only 51. 84 at age 0 stays within the term of 90 and
// ends at 84, so only the cap refuses it. 83 at age 16 reaches the cap and age 99 together and is
// still allowed.
const ZennoCase RulesZennokaisuCases[] = {
    ZennoCase{"none", 0, 98, 0, {}},
    ZennoCase{"endsAt99", 10, 89, 20, {}},
    ZennoCase{"endsAfter99", 10, 90, 20, QStringLiteral("前納の終期が99歳以下になるように設定してください。")},
    ZennoCase{"beyondPaymentTerm", 21, 30, 20, QStringLiteral("前納回数が払込期間を超えています。")},
    ZennoCase{"above83", 84, 0, 90, QStringLiteral("前納回数を83回以下に設定してください。")},
    ZennoCase{"exactly83", 83, 16, 90, {}}};

INSTANTIATE_TEST_SUITE_P(Rules, ZennokaisuCases, ::testing::ValuesIn(RulesZennokaisuCases), caseName<ZennoCase>);

} // namespace
