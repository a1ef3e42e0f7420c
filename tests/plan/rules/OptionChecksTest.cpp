// The option-report checks of CLS_GAMEN_SINGLE as tables of cases on one
// small installation: the sum limits of a row, the pension-switch and the
// whole-life-change rules of a calculated design.
#include "tests/support/DialogFixture.h"

#include "plan/rules/CLS_GAMEN_SINGLE.h"
#include "plan/rules/PlanError.h"
#include "plan/testing/FakeHosyouScreen.h"

#include "platform/text/Money.h"
#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

#include <memory>

using namespace plenora;
using platform::text::Money;
using plenora::testing::FakeHosyouScreen;

namespace {

using plenora::testing::PrintTo;

// Table amounts are full yen, unlike the sums of LimitCase, which count units of 10,000 yen.
QVariant yen(qint64 amount) { return QVariant::fromValue(Money::fromInteger(amount)); }

// --- sum limits of one row ---

// Limits for age 40 and the preferred-risk codes "0" to "1" on channel AG:
// at least 3,000,000 yen, at most 50,000,000 yen at application and
// 100,000,000 yen at the end of the term. Sums are entered in units of
// 10,000 yen. WL1 keeps its sum; TI1 increases it 2.5 times by year 10; TI2
// has increasing factors with a gap, so its factors cannot be produced.
std::unique_ptr<DialogFixture> limitsFixture()
{
    // Rows are collected first and build() comes last, when the tables are complete.
    auto fx = std::make_unique<DialogFixture>();
    // clang-format off
    const QStringList limitColumns = {
        QStringLiteral("Age"), QStringLiteral("Yuryotai_From"), QStringLiteral("Yuryotai_To"),
        QStringLiteral("Date_From"), QStringLiteral("Date_To"), QStringLiteral("Hokenkingaku_Min"),
        QStringLiteral("Hokenkingaku_Max"), QStringLiteral("Hokenkingaku_MaxSaisho"),
        QStringLiteral("AG")};
    // All four products get the same limits, so a difference between their cases comes from the
    // factors or the validity dates. XX9 is left out on purpose; its case expects a refusal.
    for (const char *code : {"WL1", "TI1", "TI2", "WL2"}) {
        const QString product = QString::fromLatin1(code);
        fx->listed(product, product);
        // WL2's limits ended the day before the calculation date.
        const int to = product == QStringLiteral("WL2") ? 20260331 : 20991231;
        // Values follow the order of limitColumns: minimum, maximum at the end of the term, then
        // maximum at application. The larger maximum comes first and is easily swapped. The row
        // for age 41 covers codes "0" to "9" with limits of zero, so a look-up that ignored the
        // age would find it for code "2" as well.
        fx->rows({QStringLiteral("ShohinJyoho"), product, QStringLiteral("T_NaikiHokenkingaku"),
                  limitColumns,
                  {{QStringLiteral("40"), QStringLiteral("0"), QStringLiteral("1"), 20000101, to,
                    yen(3000000), yen(100000000), yen(50000000), true},
                   {QStringLiteral("41"), QStringLiteral("0"), QStringLiteral("9"), 20000101, to,
                    yen(0), yen(0), yen(0), true}}});
    }
    // WL1 and WL2 get no factor row.
    for (const char *code : {"TI1", "TI2"}) {
        QStringList columns = {QStringLiteral("ShouhinCode"), QStringLiteral("KataCode")};
        QVariantList row = {QString::fromLatin1(code), QStringLiteral("A")};
        // Column name and value are appended in the same pass, which keeps the 64 factors aligned
        // with their columns. Index 0 stands for year 1, so the 2.5 at index 9 belongs to year 10,
        // the last year of the ten-year term the cases use.
        for (int n = 0; n <= 63; ++n) {
            columns << QStringLiteral("Teizouritsu%1").arg(n);
            // The gap at index 20 lies beyond that ten-year term, and still the check has to fail.
            // The TI2 case uses 4,000, a sum that TI1 passes, so the gap alone makes the
            // difference.
            if (QLatin1String(code) == QLatin1String("TI2") && n == 20)
                row << QVariant();
            else
                row << (n == 9 ? 2.5 : 1.0);
        }
        fx->rows({QStringLiteral("Kyotsu"), QString(), QStringLiteral("CMSTM0023"), columns, {row}});
    }
    fx->build();
    return fx;
}

// The defaults at the end let a row stop after withinLimits when it expects no text and uses the
// usual class and channel.
struct LimitCase
{
    const char *name;
    const char *product;
    qint64 sum; // in units of 10,000 yen
    bool withinLimits;
    // The part of the message after the product name. Empty means that the check must leave the
    // caller's text alone, whether it accepts or refuses.
    const char *text = "";
    // "0" and "1" lie inside the range of the age 40 row, "2" lies outside it.
    const char *riskCode = "0";
    // AG is the one channel with a column in the limits table; "CS" has none, and its case passes
    // for lack of a limit.
    const char *channel = "AG";
};

class SumLimits : public ::testing::TestWithParam<LimitCase>
{
protected:
    // The installation is built once for a whole suite, not per test. The TEST_P rows and the
    // TEST_F below count as two suites, so this runs for both, and the tests must leave the shared
    // data unchanged.
    static void SetUpTestSuite() { fx = limitsFixture(); }
    static void TearDownTestSuite() { fx.reset(); }

    static std::unique_ptr<DialogFixture> fx;
    FakeHosyouScreen screen;
};

std::unique_ptr<DialogFixture> SumLimits::fx;

TEST_P(SumLimits, holdsTheRowsSumAgainstTheLimitsOfItsAgeAndClass)
{
    const LimitCase &c = GetParam();
    // A marker that shows afterwards whether the check wrote to the text.
    QString text = QStringLiteral("unchanged");
    // The same product name goes in for all codes, WL1 included, because here it merely has to
    // reappear in the message. The last number is the entered sum: 299 means 2,990,000 yen and is
    // held against a minimum of 3,000,000.
    const bool ok = CLS_GAMEN_SINGLE(&screen).ZOVFunc_ChkSNaikiForP(
        QString::fromLatin1(c.channel), QStringLiteral("20260401"), QStringLiteral("1"), 40,
        QString::fromLatin1(c.riskCode), QStringLiteral("逓増定期保険"), QString::fromLatin1(c.product),
        QStringLiteral("A"), QStringLiteral("10年"), QStringLiteral("10年"), Money::fromInteger(c.sum),
        text);
    EXPECT_EQ(ok, c.withinLimits);
    // Tests the first character, so an empty text selects the marker. TI2 and XX9 are refused and
    // still expect it: a refusal need not come with a message.
    EXPECT_EQ(text, *c.text ? QStringLiteral("逓増定期保険") + QString::fromUtf8(c.text)
                            : QStringLiteral("unchanged"));
}

// Both sides of each limit are covered, and the limits themselves are allowed. For TI1, 4,000 is
// 40,000,000 yen and 2.5 times that is exactly 100,000,000; 4,001 gives 100,025,000 and fails. A
// missing limit (other class, other channel, expired dates) lets even 10,000 yen pass, whereas
// missing factors or a missing database refuse.
INSTANTIATE_TEST_SUITE_P(
    Rows, SumLimits,
    ::testing::Values(
        LimitCase{"belowTheMinimum", "WL1", 299, false, "が最低保険金額未満です。"},
        LimitCase{"atTheMinimum", "WL1", 300, true},
        LimitCase{"atTheMaximumAtApplication", "WL1", 5000, true},
        LimitCase{"aboveTheMaximumAtApplication", "WL1", 5001, false, "が申込時最高保険金額超です。"},
        LimitCase{"increasedToTheMaximum", "TI1", 4000, true},
        LimitCase{"increasedBeyondTheMaximum", "TI1", 4001, false, "が最高保険金額超です。"},
        LimitCase{"factorsThatCannotBeProduced", "TI2", 4000, false},
        LimitCase{"classOutsideEveryRange", "WL1", 1, true, "", "2"},
        LimitCase{"classAtTheEndOfTheRange", "WL1", 1, false, "が最低保険金額未満です。", "1"},
        LimitCase{"channelWithoutLimits", "WL1", 1, true, "", "0", "CS"},
        LimitCase{"limitsNoLongerValid", "WL2", 1, true},
        LimitCase{"productWithoutADatabase", "XX9", 1, false}),
    [](const ::testing::TestParamInfo<LimitCase> &param) { return std::string(param.param.name); });

// Apart from the product name, the other arguments are those of the passing case at the minimum,
// so the exception can be put down to the empty code.
TEST_F(SumLimits, anEmptyPreferredRiskCodeIsPassedOnAsAnError)
{
    QString text;
    EXPECT_THROW(CLS_GAMEN_SINGLE(&screen).ZOVFunc_ChkSNaikiForP(
                     QStringLiteral("AG"), QStringLiteral("20260401"), QStringLiteral("1"), 40,
                     QString(), QStringLiteral("終身保険"), QStringLiteral("WL1"), QStringLiteral("A"),
                     QStringLiteral("10年"), QStringLiteral("10年"), Money::fromInteger(300), text),
                 PlanError);
}

// --- pension switch and whole-life change ---

// One insured of the work tables with its main contract.
struct Design
{
    // The defaults describe a design that passes both checks at year 17; a case changes just what
    // it is about. The text fields are bare pointers, so they must point to literals or other
    // strings that outlive the tables.
    int age = 40;
    const char *haraikata = "年払（口座振替）";
    // The change may come two years after the advance payments at the earliest: with 15 of them
    // year 17 is allowed, with 16 it is not.
    int zennokaisu = 0;
    const char *product = "LT4";
    // Decides the first year allowed: 17 for U and 12 for N, and 11 for A at age 50.
    const char *kata = "U";
    int hokenkikan = 50;
    int haraikomikikan = 50;
    qint64 sum = 10000000;
    // When false, the row is not written at all, which is how the cases reach the error for
    // missing data.
    bool hasInsured = true;
    bool hasMain = true;
    const char *name = "長期定期保険 ";
};

struct SwitchCase
{
    const char *name;
    Design design;
    // Counts from 1. The two checks turn it into an age differently, see PensionAge and
    // WholeLifeAge.
    int year;
    // The sum that remains after the switch, in yen. The whole-life table leaves it at 0 because
    // that check takes no such argument.
    qint64 zanS;
    const char *message; // empty: allowed
};

// The designs of every case, insured i + 1 for case i.
void addDesigns(DialogFixture &fx, const std::vector<Design> &designs)
{
    // Must be the tool id that both tests pass, or their look-ups find no design.
    const QString tool = QStringLiteral("MKT1101");
    for (std::size_t i = 0; i < designs.size(); ++i) {
        const Design &d = designs[i];
        // The number comes from the position and is used up even when neither row is written. The
        // tests compute the same number from their case index, so the order of the designs must
        // not change.
        const int id = int(i) + 1;
        if (d.hasInsured)
            fx.rows({QStringLiteral("WorkTable"), QString(), QStringLiteral("T_HihokenshaJyoho"),
                     {QStringLiteral("Id_Tool"), QStringLiteral("Id_Hihokensha"),
                      QStringLiteral("Hihokensha_Age"), QStringLiteral("Haraikomihouhou"),
                      QStringLiteral("Zennokaisu")},
                     {{tool, id, d.age, QString::fromUtf8(d.haraikata), d.zennokaisu}}});
        // Independent of hasInsured, so that an insured without a main contract can be set up.
        if (d.hasMain)
            fx.rows({QStringLiteral("WorkTable"), QString(), QStringLiteral("T_SekkeiJyoho"),
                     {QStringLiteral("Id_Tool"), QStringLiteral("Id_Hihokensha"),
                      QStringLiteral("Id_Shohin"), QStringLiteral("Hoken_Hokenkingaku"),
                      QStringLiteral("Hoken_ShohinCode"), QStringLiteral("Hoken_ShohinMeisho"),
                      QStringLiteral("Hoken_KataCode"), QStringLiteral("Hoken_Hokenkikan_Year"),
                      QStringLiteral("Hoken_Haraikomikikan_Year")},
                     {{tool, id, 1, yen(d.sum), QString::fromLatin1(d.product),
                       QString::fromUtf8(d.name), QString::fromLatin1(d.kata), d.hokenkikan,
                       d.haraikomikikan}}});
    }
}

Design lt4(const char *kata, int age = 40)
{
    Design d;
    d.kata = kata;
    d.age = age;
    return d;
}

// The higher default age keeps early change years clear of the age rule: year 10 at age 50 means
// 59, whereas at 40 it would be 49 and refused for its age.
Design terms(const char *product, int hokenkikan, int haraikomikikan, int age = 50,
             const char *haraikata = "年払（口座振替）")
{
    Design d;
    d.product = product;
    d.hokenkikan = hokenkikan;
    d.haraikomikikan = haraikomikikan;
    d.age = age;
    d.haraikata = haraikata;
    return d;
}

// Works on its own copy and returns it. The parameter is a plain function pointer, so a lambda
// passed here cannot capture anything.
Design with(Design d, void (*change)(Design &))
{
    change(d);
    return d;
}

const char *const PensionError = "年金払移行の内規でエラーが発生しました。";
// Comes after the age rule: kata U at age 40 in year 15 breaks both rules and the table expects
// PensionAge.
const char *const PensionPeriod = "年金払移行の変更年度を11年以上かつ低払いもどし期間+2年以降にしてください。";
// The age here is age + year - 1: 39 in year 17 gives 55 and passes, 40 in year 15 gives 54 and
// fails; 40 in year 41 gives 80 and passes, in year 42 it gives 81 and fails.
const char *const PensionAge = "年金払移行の変更時年齢が55～80歳になるように変更年度を設定してください。";

// A local static is built on the first call, so test registration can ask for the size without
// depending on the order of initialisation.
const std::vector<SwitchCase> &pensionCases()
{
    // The position of a row is its test parameter and fixes its insured number. The remaining sum
    // must be strictly below the old one (10,000,000 of 10,000,000 fails), a multiple of 100,000,
    // and at least 1,000,000 for LT4 or 500,000 for CG2. For LT4 with 20 payment years, years 20
    // and 21 fail with different messages and 22 passes. CG2 needs year 11 or the end of payment,
    // whichever is earlier: with 8 payment years, year 8 passes.
    static const std::vector<SwitchCase> cases = {
        {"allowed", lt4("U"), 17, 1000000, ""},
        {"noInsuredRow", with(Design(), [](Design &d) { d.hasInsured = false; d.hasMain = false; }), 17, 1000000, PensionError},
        {"changeAgeBelow55", lt4("U"), 15, 1000000, PensionAge},
        {"changeAge55", lt4("U", 39), 17, 1000000, ""},
        {"changeAge80", lt4("U"), 41, 1000000, ""},
        {"changeAge81", lt4("U"), 42, 1000000, PensionAge},
        {"yearBeforeTheAdvancePaymentsAndTwo", with(lt4("U"), [](Design &d) { d.zennokaisu = 16; }), 17, 1000000, "年金払移行の変更年度は前納回数+2年以降にしてください。"},
        {"yearAfterTheAdvancePaymentsAndTwo", with(lt4("U"), [](Design &d) { d.zennokaisu = 15; }), 17, 1000000, ""},
        {"noMainContract", with(Design(), [](Design &d) { d.hasMain = false; }), 17, 1000000, PensionError},
        {"remainingSumNotBelowTheSum", lt4("U"), 17, 10000000, "年金払移行の残す保険金額を移行前保険金額より小額にしてください。"},
        {"remainingSumOffTheUnit", lt4("U"), 17, 1050000, "年金払移行の残す保険金額は10万円単位で設定してください。"},
        {"kataUBeforeItsPeriod", lt4("U"), 16, 1000000, PensionPeriod},
        {"kataNBeforeItsPeriod", lt4("N", 50), 11, 1000000, PensionPeriod},
        {"kataNAfterItsPeriod", lt4("N", 50), 12, 1000000, ""},
        {"kataAAged50BeforeYear11", lt4("A", 50), 10, 1000000, PensionPeriod},
        {"kataAAged50FromYear11", lt4("A", 50), 11, 1000000, ""},
        {"kataDAged45BeforeItsPeriod", lt4("D", 45), 26, 1000000, PensionPeriod},
        {"otherKataFromYear11", lt4("Z", 50), 11, 1000000, ""},
        {"lt4ShorterPaymentYearAfterIt", terms("LT4", 50, 20), 21, 1000000, "年金払移行の変更年度を払込期間+2年以降にしてください。"},
        {"lt4ShorterPaymentInItsLastYear", terms("LT4", 50, 20, 40), 20, 1000000, "年金払移行の変更年度を払込完了以降にしてください。"},
        {"lt4ShorterPaymentTwoYearsAfter", terms("LT4", 50, 20), 22, 1000000, ""},
        {"lt4RemainingBelowOneMillion", lt4("U"), 17, 900000, "年金払移行の残す保険金額を100万円以上に設定してください。"},
        {"cg2EqualTermsYear10", terms("CG2", 20, 20), 10, 500000, "年金払移行の変更年度は11年以上にしてください。"},
        {"cg2EqualTermsYear11", terms("CG2", 20, 20), 11, 500000, ""},
        {"cg2PaidInYearsBeforeBoth", terms("CG2", 30, 20), 10, 500000, "年金払移行の変更年度を11年以上もしくは払込期間以上にしてください。"},
        {"cg2PaidInYearsFromYear11", terms("CG2", 30, 20), 11, 500000, ""},
        {"cg2PaidInYearsAtThePaymentYears", terms("CG2", 30, 8), 8, 500000, ""},
        {"cg2SinglePremiumYear5", terms("CG2", 30, 1, 55, "一時払"), 5, 500000, "年金払移行の変更年度は6年以上にしてください。"},
        {"cg2SinglePremiumYear6", terms("CG2", 30, 1, 55, "一時払"), 6, 500000, ""},
        {"cg2RemainingBelowHalfAMillion", terms("CG2", 20, 20), 11, 400000, "年金払移行の残す保険金額を50万円以上に設定してください。"},
        {"otherProduct", terms("WL1", 99, 60), 20, 1000000, "このツールでは長期定期保険の年金払移行帳票は対応していません。"},
    };
    // clang-format on
    return cases;
}

const char *const WholeLifePeriod =
    "終身保険へ変更できない保険年度が設定されています。(11年以上かつ低払いもどし期間+2年以降)";
// Unlike the pension switch, the age here is age + year: 40 in year 50 gives 90 and passes, in
// year 51 it gives 91 and fails. Age 1 in year 1 gives 2 and must report this text although kata U
// would also refuse that year, so the age is judged before the period.
const char *const WholeLifeAge = "終身保険へ変更できない保険年度が設定されています。(変更時年齢は3～90歳)";

const std::vector<SwitchCase> &wholeLifeCases()
{
    // clang-format off
    static const std::vector<SwitchCase> cases = {
        {"allowed", lt4("U"), 17, 0, ""},
        {"noInsuredRow", with(Design(), [](Design &d) { d.hasInsured = false; d.hasMain = false; }), 17, 0, "終身保険への変更の内規でエラーが発生しました。"},
        {"changeAge90", lt4("U"), 50, 0, ""},
        {"changeAge91", lt4("U"), 51, 0, WholeLifeAge},
        {"changeAge2", lt4("U", 1), 1, 0, WholeLifeAge},
        {"yearBeforeTheAdvancePaymentsAndTwo", with(lt4("U"), [](Design &d) { d.zennokaisu = 16; }), 17, 0, "終身保険への変更年度は前納回数+2年以降にしてください。"},
        {"noMainContract", with(Design(), [](Design &d) { d.hasMain = false; }), 17, 0, "終身保険への変更の内規でエラーが発生しました。"},
        {"otherProduct", terms("CG2", 20, 20), 17, 0, "終身保険へ変更できない保険種類です。"},
        {"kataUBeforeItsPeriod", lt4("U"), 16, 0, WholeLifePeriod},
        {"kataNFromYear12", lt4("N"), 12, 0, ""},
        {"kataNBeforeYear12", lt4("N"), 11, 0, WholeLifePeriod},
        {"kataAAged50BeforeYear11", lt4("A", 50), 10, 0, WholeLifePeriod},
        {"kataAAged50FromYear11", lt4("A", 50), 11, 0, ""},
    };
    // clang-format on
    return cases;
}

// The parameter is just an index, so the readable name is fetched from the table. Both tables may
// have a case called "allowed" because they belong to different suites.
std::string caseName(const ::testing::TestParamInfo<std::size_t> &param, const std::vector<SwitchCase> &cases)
{
    return cases[param.param].name;
}

// Both tables share one installation: insured i + 1 of pension case i, and
// insured 101 + i of whole-life case i.
class SwitchChecks : public ::testing::TestWithParam<std::size_t>
{
protected:
    // Runs for PensionSwitch and again for WholeLifeChange. Each time it loads the designs of both
    // tables, so the insured numbers do not depend on which suite runs.
    static void SetUpTestSuite()
    {
        fx = std::make_unique<DialogFixture>();
        std::vector<Design> designs;
        for (const SwitchCase &c : pensionCases())
            designs.push_back(c.design);
        // Fills up to 100 entries with designs that write no rows, so the first whole-life design
        // lands at index 100 and becomes insured 101. The pension table must not grow beyond 100
        // rows: resize would cut off the rest.
        designs.resize(100, with(Design(), [](Design &d) {
                           d.hasInsured = false;
                           d.hasMain = false;
                       }));
        for (const SwitchCase &c : wholeLifeCases())
            designs.push_back(c.design);
        addDesigns(*fx, designs);
        fx->build();
    }
    static void TearDownTestSuite() { fx.reset(); }

    static std::unique_ptr<DialogFixture> fx;
};

std::unique_ptr<DialogFixture> SwitchChecks::fx;

class PensionSwitch : public SwitchChecks
{
};

TEST_P(PensionSwitch, allowsOnlyTheYearsAndRemainingSumsOfItsRules)
{
    const SwitchCase &c = pensionCases()[GetParam()];
    bool allowed = !*c.message;
    QString message = QStringLiteral("before");
    // Needs no screen object; the design is found in the work tables by tool id and insured
    // number. The parameter starts at 0, the numbers at 1.
    CLS_GAMEN_SINGLE().ZOVFunc_ChkNenkinbaraiiko(QStringLiteral("AG"), QStringLiteral("MKT1101"),
                                                 qint32(GetParam()) + 1, c.year, Money::fromInteger(c.zanS), allowed,
                                                 message);
    EXPECT_EQ(allowed, !*c.message);
    // When the switch is allowed, the message must come back empty, so "before" has to be
    // overwritten.
    EXPECT_EQ(message, QString::fromUtf8(c.message));
}

// Range excludes its end, so the parameters are exactly the valid indexes of the table.
INSTANTIATE_TEST_SUITE_P(Designs, PensionSwitch, ::testing::Range<std::size_t>(0, pensionCases().size()),
                         [](const ::testing::TestParamInfo<std::size_t> &param) {
                             return caseName(param, pensionCases());
                         });

class WholeLifeChange : public SwitchChecks
{
};

TEST_P(WholeLifeChange, allowsOnlyTheYearsOfItsRulesLeavingTheMessageWhenAllowed)
{
    const SwitchCase &c = wholeLifeCases()[GetParam()];
    bool allowed = !*c.message;
    QString message = QStringLiteral("before");
    // The offset of 101 matches the padding in SetUpTestSuite; the two have to change together.
    CLS_GAMEN_SINGLE().ZOVFunc_ChkShushinhenko(QStringLiteral("MKT1101"), qint32(GetParam()) + 101, c.year, allowed,
                                               message);
    EXPECT_EQ(allowed, !*c.message);
    // Here an allowed change leaves the caller's message as it was, in contrast to the pension
    // check, which empties it.
    EXPECT_EQ(message, *c.message ? QString::fromUtf8(c.message) : QStringLiteral("before"));
}

INSTANTIATE_TEST_SUITE_P(Designs, WholeLifeChange, ::testing::Range<std::size_t>(0, wholeLifeCases().size()),
                         [](const ::testing::TestParamInfo<std::size_t> &param) {
                             return caseName(param, wholeLifeCases());
                         });

} // namespace
