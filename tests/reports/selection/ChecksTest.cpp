// The checks of a report run and of the copy to files, the number boxes'
// rule and the failure text, on an in-memory coverage screen.
#include "reports/selection/A_GamenShokisettei.h"
#include "reports/selection/ReportRun.h"

#include "reports/texts/ReportError.h"

#include "calc/CalcError.h"

#include "platform/db/DbError.h"
#include "platform/excel/ExcelError.h"
#include "platform/print/OutputFailure.h"
#include "platform/print/PrintError.h"

#include "plan/testing/FakeHosyouScreen.h"

#include "tests/support/CaseName.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>

using namespace Qt::StringLiterals;
using plenora::HosyouControl;
using plenora::reports::ChoiceFault;
using plenora::reports::NumberBox;
using plenora::reports::ReportChoice;
using plenora::reports::RunKind;

namespace {

using plenora::testing::PrintTo;

// A design of a 30-year-old with a payment term of 20 years and two
// advance payments, as the coverage screen shows it.
struct Design
{
    // Needed when the term runs to an age: with 60歳 the payment years are 60 - 30 = 30.
    QString age = u"30"_s;
    // Takes four forms in the cases: a number of years, an age, 終身 for whole life and 一時払 for a
    // single premium.
    QString haraiTerm = u"20年"_s;
    // Lower bound for the chosen years: with 2 advance payments, year 2 is refused and year 3
    // passes.
    QString prepaid = u"2"_s;
};

// One row of the table: a change to a preset choice, the kind of run, and the exact message and
// title expected. The texts are compared in full, so a change of wording in the checks must be
// repeated here.
struct CheckCase
{
    const char *name;
    // Runs after the test has filled in its presets, so a row sets just what differs and may
    // override a preset.
    std::function<void(ReportChoice &)> choose;
    RunKind kind;
    const char16_t *message; // nullptr: the choice passes
    const char16_t *title;
    // The default lets a row leave the design out; the rows about special payment terms give their
    // own.
    Design design = {};
};

// Shared by the two-year check, the four-box check after a payment change, and the case where two
// faults compete.
constexpr const char16_t *Both = u"払済の時期は２つとも設定してください。";

// clang-format off
const CheckCase Cases[] = {
    {"nothingChosen", [](ReportChoice &c) { c.chkSekkeisho = 0; }, RunKind::Print,
     u"出力する帳票が選択されていません。", u"出力帳票選択エラー"},
    {"commissionAloneIsEnough", [](ReportChoice &c) { c.chkSekkeisho = 0; c.chkTesuryoshisansho = 1; }, RunKind::Print,
     nullptr, nullptr},
    {"anyValueButZeroChoosesTheIllustrationForTheFirstCheck", [](ReportChoice &c) { c.chkSekkeisho = 2; },
     RunKind::Print, nullptr, nullptr},
    {"conversionWithoutTheIllustration", [](ReportChoice &c) { c.chkSekkeisho = 0; c.chkTesuryoshisansho = 1;
        // The commission sheet is chosen so that the check for an empty selection passes and the
        // rule about the illustration is reached. Year 5 is acceptable in itself, which leaves the
        // missing illustration as the only fault.
        c.chkWlHenko = 1; c.txtWlHenko1 = u"5"_s; }, RunKind::Print,
     u"終身変更はオプション帳票です。\n設計書も出力してください。", u"終身変更設定エラー"},
    {"conversionWithoutItsYear", [](ReportChoice &c) { c.chkWlHenko = 1; c.txtWlHenko1 = u"0"_s; }, RunKind::Print,
     u"終身変更の変更年度を設定してください。", u"終身変更設定エラー"},
    {"conversionRefusedByTheTrialsCheck", [](ReportChoice &c) { c.chkWlHenko = 1; c.txtWlHenko1 = u"9"_s; },
     RunKind::Print, u"変更できない年度です（8）。", u"終身変更設定エラー"},
    {"wholeLifePaidUpWithoutTheIllustration", [](ReportChoice &c) { c.chkSekkeisho = 0; c.chkTesuryoshisansho = 1;
        // No years are set either, yet the message is about the illustration: that rule comes
        // before the one about the years.
        c.chkHaraizumiWl = 1; }, RunKind::Print,
     u"払済終身試算書はオプション帳票です。\n設計書も出力してください。", u"払済終身設定エラー"},
    {"wholeLifePaidUpWithOneYear", [](ReportChoice &c) { c.chkHaraizumiWl = 1; c.txtHaraizumiWl1 = u"5"_s; },
     RunKind::Print, u"払済終身の時期は２つとも設定してください。", u"払済終身設定エラー"},
    {"wholeLifePaidUpAtTheEndOfTheTerm", [](ReportChoice &c) { c.chkHaraizumiWl = 1; c.txtHaraizumiWl1 = u"3"_s;
        // Both limits at once: year 3 is the first after two advance payments, and year 20 is the
        // last of a 20-year term.
        c.txtHaraizumiWl2 = u"20"_s; }, RunKind::Print, nullptr, nullptr},
    {"wholeLifePaidUpAYearAfterTheTerm", [](ReportChoice &c) { c.chkHaraizumiWl = 1; c.txtHaraizumiWl1 = u"3"_s;
        // One year past the term, in the second box; the first box stays valid.
        c.txtHaraizumiWl2 = u"21"_s; }, RunKind::Print,
     u"払込期間を超える払済時期が設定されています。", u"払済終身設定エラー"},
    {"wholeLifePaidUpAtThePrepaidCount", [](ReportChoice &c) { c.chkHaraizumiWl = 1; c.txtHaraizumiWl1 = u"2"_s;
        // A year equal to the advance payment count still lies within the prepaid period.
        c.txtHaraizumiWl2 = u"10"_s; }, RunKind::Print,
     u"前納期間中の払済時期が設定されています。", u"払済終身設定エラー"},
    {"paidUpWithoutTheIllustration", [](ReportChoice &c) { c.chkSekkeisho = 0; c.chkTesuryoshisansho = 1;
        c.chkHaraizumi = 1; }, RunKind::Print,
     u"払済試算書はオプション帳票です。\n設計書も出力してください。", u"払済設定エラー"},
    {"paidUpWithoutTheSecondYear", [](ReportChoice &c) { c.chkHaraizumi = 1; c.txtHaraizumi1 = u"5"_s;
        // A lone blank counts as not set and is not reported as a bad number.
        c.txtHaraizumi2 = u" "_s; }, RunKind::Print, Both, u"払済設定エラー"},
    {"paidUpAYearAfterTheTerm", [](ReportChoice &c) { c.chkHaraizumi = 1; c.txtHaraizumi1 = u"21"_s;
        // The fault sits in the first box this time, which shows that both boxes are held to the
        // term.
        c.txtHaraizumi2 = u"5"_s; }, RunKind::Print, u"払込期間を超える払済時期が設定されています。", u"払済設定エラー"},
    {"paidUpOneYearAfterThePrepaidCount", [](ReportChoice &c) { c.chkHaraizumi = 1; c.txtHaraizumi1 = u"3"_s;
        c.txtHaraizumi2 = u"20"_s; }, RunKind::Print, nullptr, nullptr},
    {"paidUpAtThePrepaidCount", [](ReportChoice &c) { c.chkHaraizumi = 1; c.txtHaraizumi1 = u"10"_s;
        // Likewise for the lower bound: here the second box holds the prepaid year.
        c.txtHaraizumi2 = u"2"_s; }, RunKind::Print, u"前納期間中の払済時期が設定されています。", u"払済設定エラー"},
    {"paidUpOfAWholeLifeTermCounts99Years", [](ReportChoice &c) { c.chkHaraizumi = 1; c.txtHaraizumi1 = u"99"_s;
        // A whole-life term is treated as 99 years, so year 99 is still inside it.
        c.txtHaraizumi2 = u"5"_s; }, RunKind::Print, nullptr, nullptr, {u"30"_s, u"終身"_s, u"0"_s}},
    {"paidUpOfASinglePremiumCountsNoYear", [](ReportChoice &c) { c.chkHaraizumi = 1; c.txtHaraizumi1 = u"1"_s;
        // A single premium has zero payment years, so even year 1 is beyond the term.
        c.txtHaraizumi2 = u"1"_s; }, RunKind::Print, u"払込期間を超える払済時期が設定されています。", u"払済設定エラー",
     {u"30"_s, u"一時払"_s, u"0"_s}},
    {"paidUpToAnAgeCountsTheYearsToIt", [](ReportChoice &c) { c.chkHaraizumi = 1; c.txtHaraizumi1 = u"31"_s;
        // From age 30 to 60 there are 30 payment years, so 31 is the first year refused.
        c.txtHaraizumi2 = u"5"_s; }, RunKind::Print, u"払込期間を超える払済時期が設定されています。", u"払済設定エラー",
     {u"30"_s, u"60歳"_s, u"0"_s}},
    {"changeWithoutTheIllustration", [](ReportChoice &c) { c.chkSekkeisho = 0; c.chkTesuryoshisansho = 1;
        c.chkHaraikatahenko = 1; }, RunKind::Print,
     u"払方変更のご案内はオプション帳票です。\n設計書も出力してください。", u"払方変更設定エラー"},
    {"changeWithoutItsYear", [](ReportChoice &c) { c.chkHaraikatahenko = 1; c.cmbHaraikatahenko = u"年払（口座振替）"_s; },
     RunKind::Print, u"払方変更の変更年度を設定してください。", u"払方変更設定エラー"},
    {"changeWithoutItsTarget", [](ReportChoice &c) { c.chkHaraikatahenko = 1; c.txtHaraikatahenko = u"5"_s; },
     RunKind::Print, u"払方変更の払込方法を設定してください。", u"払方変更設定エラー"},
    {"changeAtTheEndOfTheTerm", [](ReportChoice &c) { c.chkHaraikatahenko = 1; c.txtHaraikatahenko = u"20"_s;
        // The final payment year is still allowed for a change of payment method, the same
        // inclusive limit as for paid-up years.
        c.cmbHaraikatahenko = u"年払（口座振替）"_s; }, RunKind::Print, nullptr, nullptr},
    {"changeAfterTheTerm", [](ReportChoice &c) { c.chkHaraikatahenko = 1; c.txtHaraikatahenko = u"21"_s;
        c.cmbHaraikatahenko = u"年払（口座振替）"_s; }, RunKind::Print,
     u"払込期間を超える払方変更年度が設定されています。", u"払方変更設定エラー"},
    {"changeAtThePrepaidCount", [](ReportChoice &c) { c.chkHaraikatahenko = 1; c.txtHaraikatahenko = u"2"_s;
        // The target is filled in, so the prepaid year is the only thing left to refuse.
        c.cmbHaraikatahenko = u"年払（口座振替）"_s; }, RunKind::Print,
     u"前納期間中の払方変更年度が設定されています。", u"払方変更設定エラー"},
    {"paidUpAfterTheChangeNeedsAllFourBoxes", [](ReportChoice &c) { c.chkHaraizumiM = 1; c.txtHaraizumiMy1 = u"5"_s;
        // The second month is left empty. One missing box out of the four is enough, and the
        // message is that of the plain two-year check.
        c.txtHaraizumiMm1 = u"1"_s; c.txtHaraizumiMy2 = u"6"_s; }, RunKind::Print, Both, u"払済設定エラー"},
    {"paidUpAfterTheChangeHasNoIllustrationCheck", [](ReportChoice &c) { c.chkSekkeisho = 0; c.chkTesuryoshisansho = 1;
        // Unlike the other optional sheets in this table, this one passes without the
        // illustration. Months 12 and 1 are both accepted.
        c.chkHaraizumiM = 1; c.txtHaraizumiMy1 = u"5"_s; c.txtHaraizumiMm1 = u"12"_s; c.txtHaraizumiMy2 = u"6"_s;
        c.txtHaraizumiMm2 = u"1"_s; }, RunKind::Print, nullptr, nullptr},
    {"paidUpAfterTheChangeAfterTheTerm", [](ReportChoice &c) { c.chkHaraizumiM = 1; c.txtHaraizumiMy1 = u"5"_s;
        // Only the year of each pair is set against the term: the second pair, with year 21, is
        // one too late.
        c.txtHaraizumiMm1 = u"1"_s; c.txtHaraizumiMy2 = u"21"_s; c.txtHaraizumiMm2 = u"1"_s; }, RunKind::Print,
     u"払込期間を超える払済時期が設定されています。", u"払済設定エラー"},
    {"paidUpAfterTheChangeAtThePrepaidCount", [](ReportChoice &c) { c.chkHaraizumiM = 1; c.txtHaraizumiMy1 = u"2"_s;
        // Here the first pair is at fault, its year 2 being equal to the advance payment count.
        c.txtHaraizumiMm1 = u"1"_s; c.txtHaraizumiMy2 = u"6"_s; c.txtHaraizumiMm2 = u"1"_s; }, RunKind::Print,
     u"前納期間中の払済時期が設定されています。", u"払済設定エラー"},
    {"initialRiskWithoutTheIllustration", [](ReportChoice &c) { c.chkSekkeisho = 0; c.chkTesuryoshisansho = 1;
        c.chkShokirisk = 1; }, RunKind::Print,
     u"初期リスク試算書はオプション帳票です。\n設計書も出力してください。", u"初期リスク設定エラー"},
    {"initialRiskWithoutTheIllustrationInACopy", [](ReportChoice &c) { c.chkSekkeisho = 0; c.chkTesuryoshisansho = 1;
        // The same choice as in the case before, but a copy to files uses a shorter title for the
        // same message.
        c.chkShokirisk = 1; }, RunKind::CopyToFiles,
     u"初期リスク試算書はオプション帳票です。\n設計書も出力してください。", u"初期リスクエラー"},
    {"initialRiskByYearPrints", [](ReportChoice &c) { c.chkShokirisk = 1; c.txtShokiriskKinri = u"2"_s;
        c.txtShokiriskKaisu = u"120"_s; }, RunKind::Print, nullptr, nullptr},
    {"initialRiskByYearIsNotCopied", [](ReportChoice &c) { c.chkShokirisk = 1; c.txtShokiriskKinri = u"2"_s;
        // The test presets the unit to 年単位. A print accepts that, while a copy needs 月単位.
        c.txtShokiriskKaisu = u"120"_s; }, RunKind::CopyToFiles,
     u"初期リスク試算書を出力する時は個別設計書の設定を前年度表示・月単位にしてください。", u"初期リスク設定エラー"},
    {"initialRiskAtAFractionOfAPercent", [](ReportChoice &c) { c.chkShokirisk = 1; c.txtShokiriskKinri = u"0.3"_s;
        // A rate below one percent has to be read as a fraction; cut to a whole number it would be
        // 0 and be refused.
        c.txtShokiriskKaisu = u"120"_s; }, RunKind::Print, nullptr, nullptr},
    {"initialRiskAtHalfAPercent", [](ReportChoice &c) { c.chkShokirisk = 1; c.txtShokiriskKinri = u"0.5"_s;
        // Half a percent would become 0 under rounding half to even, so this case too guards the
        // fractional reading.
        c.txtShokiriskKaisu = u"120"_s; }, RunKind::Print, nullptr, nullptr},
    {"initialRiskAtAHundredPercent", [](ReportChoice &c) { c.chkShokirisk = 1; c.txtShokiriskKinri = u"100"_s;
        // The upper limit of 100 is itself allowed; the next case goes just above it.
        c.txtShokiriskKaisu = u"120"_s; }, RunKind::Print, nullptr, nullptr},
    {"initialRiskAboveAHundredPercent", [](ReportChoice &c) { c.chkShokirisk = 1; c.txtShokiriskKinri = u"100.01"_s;
        c.txtShokiriskKaisu = u"120"_s; }, RunKind::Print, u"初期リスクの項目が不正です。", u"初期リスク設定エラー"},
    {"initialRiskAtALongRate", [](ReportChoice &c) { c.chkShokirisk = 1; c.txtShokiriskKinri = u"123456.789"_s;
        c.txtShokiriskKaisu = u"120"_s; }, RunKind::Print, u"初期リスクの項目が不正です。", u"初期リスク設定エラー"},
    {"initialRiskWithoutARate", [](ReportChoice &c) { c.chkShokirisk = 1; c.txtShokiriskKinri = u"0"_s;
        // A rate of zero counts as missing, with the same message as a rate that is too high.
        c.txtShokiriskKaisu = u"120"_s; }, RunKind::Print, u"初期リスクの項目が不正です。", u"初期リスク設定エラー"},
    {"initialRiskWithoutRepayments", [](ReportChoice &c) { c.chkShokirisk = 1; c.txtShokiriskKinri = u"2"_s;
        // An empty repayment count gives the general message, not an error about a text that is no
        // number.
        c.txtShokiriskKaisu = u""_s; }, RunKind::Print, u"初期リスクの項目が不正です。", u"初期リスク設定エラー"},
    {"initialRiskWith240RepaymentsIsCopied", [](ReportChoice &c) { c.chkShokirisk = 1; c.cmbSuiiTani = u"月単位"_s;
        // The monthly unit overrides the preset so that the unit rule passes and the repayment
        // limit is what gets tested; 240 is the last count allowed.
        c.txtShokiriskKinri = u"2"_s; c.txtShokiriskKaisu = u"240"_s; }, RunKind::CopyToFiles, nullptr, nullptr},
    {"initialRiskWith241RepaymentsIsNotCopied", [](ReportChoice &c) { c.chkShokirisk = 1; c.cmbSuiiTani = u"月単位"_s;
        c.txtShokiriskKinri = u"2"_s; c.txtShokiriskKaisu = u"241"_s; }, RunKind::CopyToFiles,
     u"初期リスクの返済回数は240回以内にしてください。", u"初期リスク設定エラー"},
    {"initialRiskWith241RepaymentsPrints", [](ReportChoice &c) { c.chkShokirisk = 1; c.txtShokiriskKinri = u"2"_s;
        // The limit of 240 holds for copies alone, so a print with 241 passes.
        c.txtShokiriskKaisu = u"241"_s; }, RunKind::Print, nullptr, nullptr},
    {"theFirstFaultWins", [](ReportChoice &c) { c.chkHaraizumi = 1; c.chkHaraikatahenko = 1; }, RunKind::Print,
     Both, u"払済設定エラー"},
};
// clang-format on

class Checks : public ::testing::TestWithParam<CheckCase>
{
};

// Builds the screen and the choice for one row, runs the check once and compares both texts, or
// expects no fault when the row has no message.
TEST_P(Checks, giveTheirMessageOrPass)
{
    const CheckCase &c = GetParam();
    // An in-memory screen, so the checks run without a window. The three texts set below supply
    // the age, the term and the advance payments.
    plenora::testing::FakeHosyouScreen screen;
    screen.setText(HosyouControl::txtYears, 0, c.design.age);
    screen.setText(HosyouControl::cbHaraiTerm, 0, c.design.haraiTerm);
    screen.setText(HosyouControl::txtBeforeCnt, 0, c.design.prepaid);
    ReportChoice choice;
    choice.cmbSuii = u"1枚にまとめる"_s;
    choice.cmbSuiiTani = u"年単位"_s;
    // Must follow the presets above, or they would overwrite the monthly unit that some rows
    // choose.
    c.choose(choice);
    std::vector<qint16> conversions;
    // The trial's own check refuses a conversion after year 7.
    const auto conversion = [&](qint16 year, QString &message) {
        // Recorded before the decision, so a refused year is kept as well.
        conversions.push_back(year);
        if (year <= 7)
            return true;
        // The refusal text goes back through the reference and must arrive unchanged: box year 9
        // is handed over as 8, which gives 変更できない年度です（8）.
        message = u"変更できない年度です（%1）。"_s.arg(year);
        return false;
    };
    const std::optional<ChoiceFault> fault = plenora::reports::checkReportChoice(choice, screen, c.kind, conversion);
    if (c.message == nullptr) {
        // The streamed text is evaluated only when the expectation fails, so an empty optional is
        // not read here.
        EXPECT_FALSE(fault.has_value()) << fault->message.toStdString();
        // A passing row has null texts and no fault, so the comparisons below must not be reached.
        return;
    }
    // Stops the test before an empty optional is read.
    ASSERT_TRUE(fault.has_value());
    EXPECT_EQ(fault->message, QString::fromUtf16(c.message));
    EXPECT_EQ(fault->title, QString::fromUtf16(c.title));
    // Picks out the row whose conversion is refused. Comparing the whole list also proves that the
    // trial's check was asked exactly once.
    if (choice.chkWlHenko == 1 && choice.txtWlHenko1 == u"9") {
        EXPECT_EQ(conversions, std::vector<qint16>{8}); // year n hands n − 1
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, Checks, ::testing::ValuesIn(Cases), plenora::testing::CaseName());

// A text that cannot be read as a year raises ReportError instead of returning a ChoiceFault, so
// callers have to handle both outcomes.
TEST(ChecksOnBadBoxes, aBoxTextThatIsNoNumberIsAnError)
{
    plenora::testing::FakeHosyouScreen screen;
    screen.setText(HosyouControl::txtYears, 0, u"30"_s);
    screen.setText(HosyouControl::cbHaraiTerm, 0, u"20年"_s);
    screen.setText(HosyouControl::txtBeforeCnt, 0, u"0"_s);
    ReportChoice choice;
    choice.chkHaraizumi = 1;
    // The first year is valid, so the error can come only from the second box.
    choice.txtHaraizumi1 = u"5"_s;
    choice.txtHaraizumi2 = u"x"_s;
    // The conversion check may be an empty function here because no conversion is chosen, so
    // nothing calls it.
    EXPECT_THROW(plenora::reports::checkReportChoice(choice, screen, RunKind::Print, {}),
                 plenora::reports::ReportError);
    // A year beyond the 16-bit range overflows as well.
    choice.txtHaraizumi2 = u"40000"_s;
    // 40000 is a proper number but lies above 32767, the largest 16-bit year.
    EXPECT_THROW(plenora::reports::checkReportChoice(choice, screen, RunKind::Print, {}),
                 plenora::reports::ReportError);
}

// --- number boxes ---------------------------------------------------------------

struct BoxCase
{
    const char *name;
    NumberBox kind;
    // The text as typed or pasted into the box.
    const char16_t *typed;
    // What the box shows afterwards; an empty string means the entry was rejected.
    const char16_t *shown;
};

// clang-format off
const BoxCase BoxCases[] = {
    {"yearOneDigit", NumberBox::Year, u"1", u"1"},
    {"yearThreeDigits", NumberBox::Year, u"123", u"123"},
    {"yearFourDigits", NumberBox::Year, u"1234", u""},
    {"yearLeadingZeros", NumberBox::Year, u"007", u"7"},
    {"yearFourCharactersWithZeros", NumberBox::Year, u"0007", u""},
    {"yearZero", NumberBox::Year, u"0", u""},
    {"yearSign", NumberBox::Year, u"-", u""},
    {"yearLetter", NumberBox::Year, u"a", u""},
    {"yearPastedFraction", NumberBox::Year, u"2.5", u"2"},
    {"yearPastedFractionRoundsUp", NumberBox::Year, u"0.6", u"1"},
    {"yearDecimalPoint", NumberBox::Year, u"1.", u"1"},
    {"monthTwelve", NumberBox::Month, u"12", u"12"},
    {"monthThirteen", NumberBox::Month, u"13", u""},
    {"countOfAnyLength", NumberBox::Count, u"1000", u"1000"},
    {"countAtItsLimit", NumberBox::Count, u"32767", u"32767"},
    {"countBeyondItsLimit", NumberBox::Count, u"32768", u""},
    {"rateKeepsItsText", NumberBox::Rate, u"2.5", u"2.5"},
    {"rateNegativePasted", NumberBox::Rate, u"-1.5", u"-1.5"},
    {"rateSignAlone", NumberBox::Rate, u"-", u""},
    {"rateLetter", NumberBox::Rate, u"2a", u""},
    {"emptyStaysEmpty", NumberBox::Year, u"", u""},
};
// clang-format on

class NumberBoxes : public ::testing::TestWithParam<BoxCase>
{
};

// The rows show two separate limits for years: the text may have at most three characters, so 0007
// is rejected although its value is 7, while 007 becomes 7. Fractions are rounded, 0.6 to 1 and
// 2.5 to 2, and a result of 0 empties the box. A rate keeps its text as typed.
TEST_P(NumberBoxes, keepOnlyWhatTheyAccept)
{
    const BoxCase &c = GetParam();
    EXPECT_EQ(plenora::reports::numberBoxText(QString::fromUtf16(c.typed), c.kind), QString::fromUtf16(c.shown));
}

INSTANTIATE_TEST_SUITE_P(Cases, NumberBoxes, ::testing::ValuesIn(BoxCases), plenora::testing::CaseName());

// --- COM mode as the report selection reads LASTAGBR.ini ----------------------------

struct ModeCase
{
    const char *name;
    // Raw bytes with their CRLF line ends, because padding and blanks decide the result.
    QByteArray file;
    bool on;
};

// clang-format off
const ModeCase ModeCases[] = {
    {"paddedTrue", "CHANEL   :AG\r\nCOMMODE  :TRUE\r\n", true},
    {"lowerCaseValue", "COMMODE  :true\r\n", false},
    {"false", "COMMODE  :FALSE\r\n", false},
    {"keyNotPadded", "COMMODE:TRUE\r\n", false},
    {"firstTrueLineWins", "COMMODE  :FALSE\r\nCOMMODE  :TRUE\r\n", true},
    {"shortLineEndsTheReading", "CHANEL   :AG\r\nX\r\nCOMMODE  :TRUE\r\n", false},
    {"blankAroundTheValue", "COMMODE  : TRUE \r\n", true},
};
// clang-format on

class CommissionMode : public ::testing::TestWithParam<ModeCase>
{
};

// The key fills nine characters before the colon: COMMODE and two blanks. Without that padding the
// line does not count. The value is trimmed but must be TRUE in capitals, a later TRUE still
// counts after a FALSE, and a line as short as X ends the reading.
TEST_P(CommissionMode, followsTheFixedWidthLines)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"LASTAGBR.ini"_s);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(GetParam().file);
    // The reader opens the path itself, so the content has to be flushed first.
    file.close();
    EXPECT_EQ(plenora::reports::readCommissionMode(path), GetParam().on);
}

INSTANTIATE_TEST_SUITE_P(Cases, CommissionMode, ::testing::ValuesIn(ModeCases), plenora::testing::CaseName());

TEST(CommissionModeFile, missingFileIsNoComMode)
{
    // The new directory is empty, so the path names a file that does not exist; the answer is
    // false and no error.
    QTemporaryDir dir;
    EXPECT_FALSE(plenora::reports::readCommissionMode(dir.filePath(u"LASTAGBR.ini"_s)));
}

// The run's failure box says what stopped it and what to do, in Japanese:
// the error's own words, code and library stay in the log.
TEST(RunFailureText, everyErrorIsToldByItsJapaneseDescriptionAlone)
{
    using platform::print::OutputFailure;
    // Carries a Latin detail text, which the check at the end of the loop would find if it leaked
    // into the message.
    const plenora::CalcError calc(plenora::CalcError::Code::MissingRow, u"rate table"_s);
    const struct
    {
        const char *name;
        // Held through the base class so that one table can mix error types. The object keeps its
        // real type, by which runFailureOf can tell the cases apart.
        std::shared_ptr<std::exception> error; // none: an operation answered False
        // An error that carries its own OutputFailure keeps it, as the NoPrinter case of
        // ExcelError shows; the same type without one counts as BuildFailed.
        OutputFailure told;
    } cases[] = {
        {"plain False", nullptr, OutputFailure::BuildFailed},
        {"a box that is no number",
         std::make_shared<plenora::reports::ReportError>(plenora::reports::ReportError::Code::Input, u"x"_s),
         OutputFailure::InvalidInput},
        {"a writer's database",
         std::make_shared<plenora::reports::ReportError>(plenora::reports::ReportError::Code::Database, u"db"_s),
         OutputFailure::DataUnavailable},
        {"a missing template",
         std::make_shared<plenora::reports::ReportError>(plenora::reports::ReportError::Code::Template, u"t"_s),
         OutputFailure::BuildFailed},
        {"the database engine",
         std::make_shared<platform::db::DbError>(platform::db::DbError::Code::Busy, u"T_HOSYOU"_s),
         OutputFailure::DataUnavailable},
        {"the calculation", std::make_shared<plenora::CalcError>(calc), OutputFailure::BuildFailed},
        {"the workbook engine",
         std::make_shared<platform::excel::ExcelError>(platform::excel::ExcelErrorCode::ShapeNotFound, u"s"_s),
         OutputFailure::BuildFailed},
        {"no printer",
         std::make_shared<platform::excel::ExcelError>(platform::excel::ExcelErrorCode::PrintFailed, u"p"_s,
                                                       OutputFailure::NoPrinter),
         OutputFailure::NoPrinter},
        {"a print dialog without printers",
         std::make_shared<platform::print::PrintError>(platform::print::PrintError::Code::NoCurrentPrinter, u"d"_s),
         OutputFailure::NoPrinter},
        {"anything else", std::make_shared<std::runtime_error>("boom"), OutputFailure::BuildFailed},
    };
    // Digits and the underscore are included so that error codes and table names such as T_HOSYOU
    // are caught along with words.
    static const QRegularExpression latin(u"[A-Za-z0-9_]"_s);
    for (const auto &c : cases) {
        // Names the row in any failure message, since all rows share one test.
        SCOPED_TRACE(c.name);
        // The first row passes a null pointer, which must be told as BuildFailed.
        EXPECT_EQ(plenora::reports::runFailureOf(c.error.get()), c.told);
        const QString text = plenora::reports::runFailureText(plenora::reports::runFailureOf(c.error.get()));
        EXPECT_EQ(text, u"帳票の出力に失敗しました。\n"_s + platform::print::describe(c.told));
        // LibreOffice is the one Latin name the text may contain, so it is taken out first. That
        // is done on a copy, because remove() changes the string it is called on.
        EXPECT_FALSE(QString(text).remove(u"LibreOffice"_s).contains(latin)) << text.toStdString();
    }
}

} // namespace
