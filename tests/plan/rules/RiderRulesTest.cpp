// The rules over several product rows of the coverage screen: payment method
// and single premium, product codes, duplicates, rider amounts against the
// death benefit, whole-life minimums and terms, the decreasing-term rider, the
// annuity limit and the children's death limit.
#include "RulesFixture.h"

#include "plan/rules/ScreenRules.h"

using namespace rulestest;
using C = HosyouControl;

namespace {

// Adds just the case parameter to DesignRules. All tables below feed the same TEST_P, and the
// prefix of each instantiation keeps their names apart.
class RiderRules : public DesignRules, public ::testing::WithParamInterface<DesignCase>
{
};

// A case carries a function that fills the screen, so it gets the fixture itself as its first
// argument.
TEST_P(RiderRules, judgeTheDesign) { checkDesignCase(*this, GetParam()); }

// Rows: code as product name, insurance term, payment term, amount (万円).
void wholeLife(DesignRules &t, const char *amount, const char *payTerm = "終身")
{
    // Writes the main contract to row 0. The insurance term is fixed as whole life, and just the
    // payment term varies.
    t.row(0, QStringLiteral("WL6"), QStringLiteral("終身"), QString::fromUtf8(payTerm), QString::fromUtf8(amount));
}

void rider(DesignRules &t, int row, const char *code, const char *amount, const char *term = "10年")
{
    // Uses one term for both insurance and payment, so a rider that needs two different terms must
    // call row() directly.
    t.row(row, QString::fromLatin1(code), QString::fromUtf8(term), QString::fromUtf8(term), QString::fromUtf8(amount));
}

// One text for two limits, 1.5 times the death benefit and 5,000万円; the cases below reach it
// through either one.
const QString AccidentRatio =
    QStringLiteral("AD2の保険金額を普通死亡保険金額の1.5倍以下かつ5,000万円以下にしてください。");
// Applies once the death benefit itself is above 5,000万円: then 1.5 times no longer counts and the
// rider may at most equal it.
const QString AccidentAtMostDeath = QStringLiteral("AD2の保険金額を普通死亡保険金額以下にしてください。");
const QString TermRiderCombined = QStringLiteral(
    "主契約保険金額を500万円以上にするか、逓増定期特約(08)もしくは非更新型定期保険特約との合算の保険金額を2,500万円以上にしてください。");
const QString ChildLimit = QStringLiteral("普通死亡・災害死亡の合計保険金額を5,000万円以下にしてください。");
const QString AnnuityLimit = QStringLiteral("年金払特約(06)の年金額を3,000万円以下にしてください。");

// The arrays copy the texts above while the program starts, so those constants must stay defined
// before them. The optional last value of a case is true where a warning is expected without a
// rejection.
const DesignCase PaymentAndCodesRiderRules[] = {DesignCase{"singlePremiumMethodWithATenYearRow",
                                                           [](DesignRules &t) {
                                                               // Method and payment term must both say single
                                                               // premium or neither may. This case breaks the rule
                                                               // from the method's side, the next one from the
                                                               // term's side.
                                                               t.set(C::cbHaraikomihouhou, QStringLiteral("一時払"));
                                                               wholeLife(t, "1,000", "10年");
                                                           },
                                                           QStringLiteral("払込方法と払込期間が一致していません。")},
                                                DesignCase{"singlePremiumRowWithAMonthlyMethod",
                                                           [](DesignRules &t) { wholeLife(t, "1,000", "一時払"); },
                                                           QStringLiteral("払込方法と払込期間が一致していません。")},
                                                DesignCase{"singlePremiumBoth",
                                                           [](DesignRules &t) {
                                                               t.set(C::cbHaraikomihouhou, QStringLiteral("一時払"));
                                                               wholeLife(t, "1,000", "一時払");
                                                           },
                                                           {}},
                                                DesignCase{"productGroupWithoutList",
                                                           [](DesignRules &t) {
                                                               // Without a product list the code cannot be
                                                               // confirmed, and here that is a rejection, whereas
                                                               // the minimum-premium rule stays silent in the same
                                                               // situation.
                                                               t.screen.setProductGroup(QStringLiteral("0"));
                                                               wholeLife(t, "1,000");
                                                           },
                                                           QStringLiteral("保険種類が正しくありません。")},
                                                DesignCase{"sameRiderTwice",
                                                           [](DesignRules &t) {
                                                               wholeLife(t, "1,000");
                                                               rider(t, 1, "AD2", "100万");
                                                               // Row 5 is not next to row 1, so comparing
                                                               // neighbouring rows would miss the duplicate.
                                                               rider(t, 5, "AD2", "100万");
                                                           },
                                                           QStringLiteral("特約が重複して設定されてます。")}};

INSTANTIATE_TEST_SUITE_P(PaymentAndCodes, RiderRules, ::testing::ValuesIn(PaymentAndCodesRiderRules), designCaseName);

const DesignCase AccidentRidersRiderRules[] = {
    DesignCase{"accidentAtOneAndAHalfTimesDeath",
               [](DesignRules &t) {
                   // 2,000 × 1.5 = 3,000, so the limit itself is still allowed.
                   wholeLife(t, "2,000万");
                   rider(t, 1, "AD2", "3,000万");
               },
               {}},
    DesignCase{"accidentAboveOneAndAHalfTimesDeath",
               [](DesignRules &t) {
                   wholeLife(t, "2,000万");
                   rider(t, 1, "AD2", "3,001万");
               },
               AccidentRatio},
    DesignCase{"accidentAbove5000WithSmallerDeath",
               [](DesignRules &t) {
                   // 4,000 × 1.5 = 6,000 would permit this rider; it fails on the fixed cap of
                   // 5,000.
                   wholeLife(t, "4,000万");
                   rider(t, 1, "AD2", "5,001万");
               },
               AccidentRatio},
    DesignCase{"accidentAboveALargeDeathBenefit",
               [](DesignRules &t) {
                   // 7,000 is below 1.5 times 6,000, which is 9,000, and is still rejected because
                   // the rider exceeds the death benefit.
                   wholeLife(t, "6,000万");
                   rider(t, 1, "AD2", "7,000万");
               },
               AccidentAtMostDeath},
    DesignCase{"accidentEqualToALargeDeathBenefit",
               [](DesignRules &t) {
                   // Above 5,000 and yet accepted, which shows that the fixed cap ends where the
                   // death benefit is larger.
                   wholeLife(t, "6,000万");
                   rider(t, 1, "AD2", "6,000万");
               },
               {}},
    // A term rider counts toward the death benefit; the accident rider's own sum does not.
    DesignCase{"accidentMeasuredAgainstMainAndTermRider",
               [](DesignRules &t) {
                   // (1,000 + 1,500) × 1.5 = 3,750, exactly the rider's amount. Measured against
                   // the main contract alone the limit would be 1,500.
                   wholeLife(t, "1,000万");
                   rider(t, 1, "TW1", "1,500万");
                   rider(t, 2, "AD2", "3,750万");
               },
               {}},
    DesignCase{"disasterDeathAboveDeath",
               [](DesignRules &t) {
                   // DM2 gets no factor of 1.5: one unit above the death benefit is already too
                   // much.
                   wholeLife(t, "1,000万");
                   rider(t, 1, "DM2", "1,001万");
               },
               QStringLiteral("DM2の保険金額を普通死亡保険金額以下にしてください。")}};

INSTANTIATE_TEST_SUITE_P(AccidentRiders, RiderRules, ::testing::ValuesIn(AccidentRidersRiderRules), designCaseName);

const DesignCase WholeLifeRiderRules[] = {
    DesignCase{"paidTo60AtAge50",
               [](DesignRules &t) {
                   // Leaves ten years of payment, which is accepted; at age 51 the nine years left
                   // are not.
                   t.set(C::txtYears, QStringLiteral("50"));
                   wholeLife(t, "1,000万", "60歳");
               },
               {}},
    DesignCase{"paidTo60AtAge51",
               [](DesignRules &t) {
                   t.set(C::txtYears, QStringLiteral("51"));
                   wholeLife(t, "1,000万", "60歳");
               },
               QStringLiteral("加入できない払込期間が設定されています。")},
    DesignCase{"paidTo85AtAge76WithAnAccidentRider",
               [](DesignRules &t) {
                   // Nine years are left here too, but payment to 85 is accepted, so the shortest
                   // period is not the same for all payment terms.
                   t.set(C::txtYears, QStringLiteral("76"));
                   wholeLife(t, "1,000万", "85歳");
                   rider(t, 1, "AD2", "100万");
               },
               {}},
    DesignCase{"withTermRiderBelowCombined2500",
               [](DesignRules &t) {
                   // 1,000 + 1,000 = 2,000 stays below the combined minimum of 2,500; the next
                   // case reaches it with 1,500 + 1,000.
                   wholeLife(t, "1,000万");
                   rider(t, 1, "TW1", "1,000万");
               },
               TermRiderCombined},
    DesignCase{"withTermRiderAtCombined2500",
               [](DesignRules &t) {
                   wholeLife(t, "1,500万");
                   // A different term rider than in the case before, to show that both codes count
                   // toward the combined sum.
                   rider(t, 1, "TZ1", "1,000万");
               },
               {}},
    DesignCase{"monthlyBelow500", [](DesignRules &t) { wholeLife(t, "499万"); },
               QStringLiteral("主契約保険金額を500万円以上にしてください。")},
    DesignCase{"monthlyAt500", [](DesignRules &t) { wholeLife(t, "500万"); }, {}},
    DesignCase{"otherWholeLifeMonthlyBelow300",
               [](DesignRules &t) {
                   // Written with row() because wholeLife() always uses WL6, whose monthly minimum
                   // is 500 and not 300.
                   t.row(0, QStringLiteral("WK3"), QStringLiteral("終身"), QStringLiteral("終身"),
                         QStringLiteral("299万"));
               },
               QStringLiteral("主契約保険金額を300万円以上にしてください。")},
    DesignCase{"singlePremiumBelow200",
               [](DesignRules &t) {
                   // The method has to match the payment term set in the next line; otherwise the
                   // mismatch would be reported in place of the minimum.
                   t.set(C::cbHaraikomihouhou, QStringLiteral("一時払"));
                   wholeLife(t, "199万", "一時払");
               },
               QStringLiteral("主契約保険金額を200万円以上にしてください。")},
    // With an accident rider a small main contract is only advised against.
    DesignCase{"withAccidentRiderBelow200",
               [](DesignRules &t) {
                   // Without the rider, 150 would be rejected against the minimum of 500. With it,
                   // the verdict stays clear and a warning is expected.
                   wholeLife(t, "150万");
                   rider(t, 1, "AD2", "100万");
               },
               {},
               true},
    DesignCase{"groupMonthlyWithAccidentRiderAt150",
               [](DesignRules &t) {
                   // The same 150 that brings a warning under the fixture's usual method passes
                   // quietly for group payment, where the threshold is 100.
                   t.set(C::cbHaraikomihouhou, QStringLiteral("月払（団体Ａ扱）"));
                   wholeLife(t, "150万");
                   rider(t, 1, "HE2", "1,000");
               },
               {}},
    DesignCase{"groupMonthlyWithAccidentRiderBelow100",
               [](DesignRules &t) {
                   t.set(C::cbHaraikomihouhou, QStringLiteral("月払（団体Ｂ扱）"));
                   wholeLife(t, "99万");
                   rider(t, 1, "DM2", "50万");
               },
               {},
               true},
    DesignCase{"halfYearlyTransferWithAccidentRiderHasNoMinimum",
               [](DesignRules &t) {
                   // Even 50 brings no warning with this method. The rider equals the main
                   // contract, so it stays within the 1.5 limit.
                   t.set(C::cbHaraikomihouhou, QStringLiteral("半年払（振込）"));
                   wholeLife(t, "50万");
                   rider(t, 1, "AD2", "50万");
               },
               {}},
    DesignCase{"termMainBelow300WarnsOnly",
               [](DesignRules &t) {
                   // A term product as main contract is warned about, not rejected, when it is too
                   // small.
                   t.row(0, QStringLiteral("LT4"), QStringLiteral("10年"), QStringLiteral("10年"),
                         QStringLiteral("200万"));
               },
               {},
               true}};

INSTANTIATE_TEST_SUITE_P(WholeLife, RiderRules, ::testing::ValuesIn(WholeLifeRiderRules), designCaseName);

// Age 50, a rider to age 65: 15 years to run.
void decreasingTerm(DesignRules &t, const char *amount, const char *age = "50", const char *endAge = "65歳")
{
    // The rider's amount is multiplied by the years from this age to the end age: 30 × 15 = 450 is
    // under the minimum of 500, 50 × 15 = 750 passes, and 667 × 15 = 10,005 is over the maximum of
    // 10,000.
    t.set(C::txtYears, QString::fromLatin1(age));
    wholeLife(t, "1,000万");
    t.row(1, QStringLiteral("DR2"), QString::fromUtf8(endAge), QString::fromUtf8(endAge), QString::fromUtf8(amount));
}

// At age 81 the rider totals 100 × 9 = 900, inside its own limits, so the rejection comes from the
// combined limit with the main contract, which is 0 at that age.
const DesignCase DecreasingTermRiderRules[] = {
    DesignCase{"totalBelow500", [](DesignRules &t) { decreasingTerm(t, "30万"); },
               QStringLiteral("生活障害保険型逓減定期保険契約の最低保険金額は500万円以上にしてください。")},
    DesignCase{"totalWithMainWithinTheLimit", [](DesignRules &t) { decreasingTerm(t, "50万"); }, {}},
    DesignCase{"totalAbove10000", [](DesignRules &t) { decreasingTerm(t, "667万"); },
               QStringLiteral("生活障害保険型逓減定期保険契約の最高保険金額は10,000万円以下にしてください。")},
    DesignCase{
        "atAge81", [](DesignRules &t) { decreasingTerm(t, "100万", "81", "90歳"); },
        QStringLiteral("主契約保険金額を生活障害保障型逓減定期保険特約との合算の保険金額を0万円未満にしてください。")},
    // Age 15: the limit is 1,000万円; 50 × 20 years with a main contract of 1,000 is above it.
    DesignCase{"childAboveTheLimitWithMain", [](DesignRules &t) { decreasingTerm(t, "50万", "15", "35歳"); },
               QStringLiteral(
                   "主契約保険金額を生活障害保障型逓減定期保険特約との合算の保険金額を1,000万円未満にしてください。")},
    DesignCase{"withACareRider",
               [](DesignRules &t) {
                   // 50 passes on its own in the case above, so the rejection is due to the
                   // pairing with CC4.
                   decreasingTerm(t, "50万");
                   rider(t, 2, "CC4", "100万", "終身");
               },
               QStringLiteral("DR2とCC4は同時に付加できません。")},
    DesignCase{
        "underTermMainAnnuityAboveTheLimit",
        [](DesignRules &t) {
            // At 1,035 yen per 万円 the main contract alone pays 20,000 × 1,035 = 20,700,000 yen,
            // below the limit of 30,000,000; the rider's total has to be added to exceed it. No
            // age is set here, so the rider's years follow from the fixture's own age.
            t.set(C::cbYearTokuyaku, QStringLiteral("10年確定型"));
            t.row(0, QStringLiteral("TF1"), QStringLiteral("65歳"), QStringLiteral("65歳"), QStringLiteral("20,000万"));
            t.row(1, QStringLiteral("DR2"), QStringLiteral("65歳"), QStringLiteral("65歳"), QStringLiteral("400万"));
        },
        AnnuityLimit}};

INSTANTIATE_TEST_SUITE_P(DecreasingTerm, RiderRules, ::testing::ValuesIn(DecreasingTermRiderRules), designCaseName);

const DesignCase TermWithoutSurrenderValueRiderRules[] = {
    DesignCase{"aloneBelow500",
               [](DesignRules &t) {
                   // Nothing else is on the screen, so the minimum of TF1 is judged by itself.
                   t.row(0, QStringLiteral("TF1"), QStringLiteral("10年"), QStringLiteral("10年"),
                         QStringLiteral("499万"));
               },
               QStringLiteral("無解約払いもどし金型定期保険の最低保険金額は500万円以上にしてください。")},
    // 10-year annuity: 1,035 yen a year per 万円; 28,985万円 pay 29,999,475 yen.
    DesignCase{"annuityAtTheLimit",
               [](DesignRules &t) {
                   t.set(C::cbYearTokuyaku, QStringLiteral("10年確定型"));
                   t.row(0, QStringLiteral("TF1"), QStringLiteral("10年"), QStringLiteral("10年"),
                         QStringLiteral("28,985万"));
               },
               {}},
    DesignCase{"annuityAboveTheLimit",
               [](DesignRules &t) {
                   // 29,000 × 1,035 = 30,015,000 yen, just over the limit.
                   t.set(C::cbYearTokuyaku, QStringLiteral("10年確定型"));
                   t.row(0, QStringLiteral("TF1"), QStringLiteral("10年"), QStringLiteral("10年"),
                         QStringLiteral("29,000万"));
               },
               AnnuityLimit}};

INSTANTIATE_TEST_SUITE_P(TermWithoutSurrenderValue, RiderRules,
                         ::testing::ValuesIn(TermWithoutSurrenderValueRiderRules), designCaseName);

// A child's death benefit is capped from 2009-04-02 on.
void child(DesignRules &t, const char *date, const char *amount)
{
    // The date is entered as Japanese era text: 平成21年 is 2009 and 令和08年 is 2026. The cap depends
    // on this date and not on the day the test runs.
    t.set(C::txtCalDate, QString::fromUtf8(date));
    t.set(C::txtYears, QStringLiteral("10"));
    wholeLife(t, amount);
}

// The total of 5,000 is still allowed. The same 5,001 is rejected on the first day of the rule and
// accepted the day before.
const DesignCase ChildrenRiderRules[] = {
    DesignCase{"deathAt5000", [](DesignRules &t) { child(t, "平成21年4月2日", "5,000万"); }, {}},
    DesignCase{"deathAbove5000", [](DesignRules &t) { child(t, "平成21年4月2日", "5,001万"); }, ChildLimit},
    DesignCase{"deathAbove5000TheDayBefore", [](DesignRules &t) { child(t, "平成21年4月1日", "5,001万"); }, {}},
    DesignCase{"deathWithAccidentAbove5000InReiwa",
               [](DesignRules &t) {
                   child(t, "令和08年12月1日", "3,000万");
                   // 3,000 + 2,001 = 5,001: both amounts are under the cap and just their sum
                   // breaks it. The rider stays below 1.5 times 3,000, so the accident rule does
                   // not step in first.
                   rider(t, 1, "AD2", "2,001万");
               },
               ChildLimit},
    DesignCase{"singlePremiumAbove5000",
               [](DesignRules &t) {
                   child(t, "令和08年12月1日", "5,001万");
                   // Must follow child(), which writes row 0 with a whole-life payment term. The
                   // next line replaces that term in row 0; set earlier, it would be overwritten
                   // and the mismatch of method and term reported.
                   t.set(C::cbHaraikomihouhou, QStringLiteral("一時払"));
                   t.set(C::cbHaraiTerm, QStringLiteral("一時払"), 0);
               },
               {}}};

INSTANTIATE_TEST_SUITE_P(Children, RiderRules, ::testing::ValuesIn(ChildrenRiderRules), designCaseName);

TEST_F(DesignRules, anAmountThatIsNoNumberReachesTheCaller)
{
    wholeLife(*this, "千万");
    // The text has no digits to convert. The failure must come out as an exception, not as a
    // verdict in ngFlag; its type is left open.
    EXPECT_ANY_THROW(plenora::F_ChkNaiki(screen, ngFlag, ngText));
}

TEST_F(DesignRules, aCalculationDateThatIsNoDateReachesTheCaller)
{
    // The rest of the design is valid, so the unreadable date is the one thing that can make the
    // check throw.
    wholeLife(*this, "1,000万");
    set(C::txtCalDate, QStringLiteral("未定"));
    EXPECT_ANY_THROW(plenora::F_ChkNaiki(screen, ngFlag, ngText));
}

} // namespace
