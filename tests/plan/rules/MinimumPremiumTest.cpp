// The minimum-premium rule after pricing: warnings for most main products,
// rejections for CS3 and IA1.
#include "RulesFixture.h"

#include "plan/rules/ScreenRules.h"
#include "tests/support/CaseName.h"

using namespace rulestest;
using C = HosyouControl;
using platform::ui::MsgIcon;

namespace {

using plenora::testing::PrintTo;

// Expected whenever the premium is under 1,000 yen and the product warns. It takes precedence over
// a higher minimum: CI1 paid yearly at 900 yen is also under 18,000, yet the table expects this
// text and not warningB("18,000").
const QString WarningA = QStringLiteral(
    "保険料が1,000円未満です。\n"
    "所定の条件(事業保険特約・団体扱・集団扱のいずれか)を満たす必要がありますので、お取扱いにご注意ください。");
// Begins in the middle of a sentence, right after the amount, so that a minimum can be put in
// front of it.
const QString Conditions =
    QStringLiteral("円未満です。以下のどちらかの条件を満たす必要がありますので、お取扱いにご注意ください。\n"
                   "  ①同一契約者・同一口座の合計で保険料が3,000円以上\n"
                   "  ②事業保険特約・団体扱・集団扱のいずれか");
// Built from Conditions while the program starts, so it has to stay below it; above it, it would
// read a string that is not yet constructed.
const QString WarningC = QStringLiteral("保険料が3,000") + Conditions;

// The minimum is passed as it is printed, comma included, because the box text is compared
// character for character.
QString warningB(const char *minimum) { return QStringLiteral("保険料が") + QString::fromLatin1(minimum) + Conditions; }

// Rows are filled by position, so a new field in the middle shifts the values of the whole table.
// An empty rejection or warning means that the outcome must not occur.
struct Case
{
    const char *name;
    const char *mainCode;
    const char *method;
    const char *premium;      // lbSyokaiSum
    // Decides the card cases of IA1: a premium of 5,000 with a first payment of 999 is rejected,
    // while 399 with a first payment of 1,000 passes.
    const char *firstPayment; // lbHokenSum
    bool credit;
    // Matters for WU1 at 2,500 yen: no box at age 4, but WarningC at age 5 unless the main amount
    // is 5,000.
    const char *age;
    const char *mainAmount;
    QString rejection; // the verdict text of a rejection
    QString warning;   // the text of the warning box
};

class MinimumPremium : public ScreenRules, public ::testing::WithParamInterface<Case>
{
protected:
    void SetUp() override { useListInstallation(); }
};

TEST_P(MinimumPremium, warnsOrRejectsBelowTheMinimum)
{
    const Case &c = GetParam();
    set(C::cbHokenSyu, QString::fromLatin1(c.mainCode));
    set(C::cbHaraikomihouhou, QString::fromUtf8(c.method));
    set(C::lbSyokaiSum, QString::fromLatin1(c.premium));
    set(C::lbHokenSum, QString::fromLatin1(c.firstPayment));
    screen.setValue(C::chkCredit, c.credit ? 1 : 0);
    set(C::txtYears, QString::fromLatin1(c.age));
    set(C::txtHokenSum, QString::fromLatin1(c.mainAmount));

    // Reads its input from the screen, so the fields above must be set first. The verdict comes
    // back in ngFlag and ngText, a warning through the message box.
    plenora::F_ChkHokenryoMin(screen, ngFlag, ngText);

    if (c.rejection.isEmpty()) {
        // No objection is shown by a full-width space, not by an empty string.
        EXPECT_EQ(ngFlag, QStringLiteral("\u3000"));
        EXPECT_EQ(ngText, QStringLiteral("\u3000"));
    } else {
        EXPECT_EQ(ngFlag, QStringLiteral("*"));
        EXPECT_EQ(ngText, c.rejection);
    }
    if (c.warning.isEmpty()) {
        // Rejection rows have no warning text, so this also proves that a rejection opens no box.
        EXPECT_EQ(boxes.count(), 0u);
    } else {
        // ASSERT ends the test here, because last() below needs a recorded box.
        ASSERT_EQ(boxes.count(), 1u);
        EXPECT_EQ(boxes.last().text, c.warning);
        EXPECT_EQ(boxes.last().title, QStringLiteral("保険料注意事項"));
        EXPECT_EQ(boxes.last().icon, MsgIcon::Exclamation);
    }
    EXPECT_FALSE(lastFocus().has_value());
}

const char *const Monthly = "月払（口座振替）";
const char *const Yearly = "年払（口座振替）";

// clang-format off
const Case RulesMinimumPremium[] = {
    Case{"ci1MonthlyBelow1500", "CI1", Monthly, "1,499", "1,499", false, "40", "100", {}, warningB("1,500")},
        Case{"ci1MonthlyAt1500", "CI1", Monthly, "1,500", "1,500", false, "40", "100", {}, {}},
        Case{"ci1HalfYearlyBelow9000", "CI1", "半年払（口座振替）", "8,999", "8,999", false, "40", "100", {},
             warningB("9,000")},
        Case{"ci1YearlyBelow1000", "CI1", Yearly, "900", "900", false, "40", "100", {}, WarningA},
        Case{"ci1YearlyBelow18000", "CI1", Yearly, "17,999", "17,999", false, "40", "100", {},
             warningB("18,000")},
        Case{"cs3Below1000", "CS3", Monthly, "999", "999", false, "40", "100",
             QStringLiteral("保険料が1,000円未満です。"), {}},
        Case{"cs3At1000", "CS3", Monthly, "1,000", "1,000", false, "40", "100", {}, {}},
        Case{"ia1ByCardFirstPaymentBelow1000", "IA1", Monthly, "5,000", "999", true, "40", "5",
             QStringLiteral("保険料が1,000円未満の場合はクレジットカード払いはできません。"), {}},
        Case{"ia1ByCardFirstPaymentAt1000", "IA1", Monthly, "399", "1,000", true, "40", "5", {}, {}},
        Case{"ia1Below400", "IA1", Monthly, "399", "399", false, "40", "5",
             QStringLiteral("保険料が400円未満です。"), {}},
        Case{"ia1At400", "IA1", Monthly, "400", "400", false, "40", "5", {}, {}},
        Case{"ic1AnyPremium", "IC1", Monthly, "1", "1", false, "40", "100", {}, {}},
        Case{"wholeLifeAt2500", "WL6", Monthly, "2,500", "2,500", false, "40", "300", {}, WarningC},
        Case{"wholeLifeAt800", "WL6", Monthly, "800", "800", false, "40", "300", {}, WarningA},
        Case{"wholeLifeAt3000", "WL6", Monthly, "3,000", "3,000", false, "40", "300", {}, {}},
        Case{"medicalAtAge4", "WU1", Monthly, "2,500", "2,500", false, "4", "3,000", {}, {}},
        Case{"medicalAtAge5SmallDaily", "WU1", Monthly, "2,500", "2,500", false, "5", "3,000", {}, WarningC},
        Case{"medicalAtAge5Daily5000", "WU1", Monthly, "2,500", "2,500", false, "5", "5,000", {}, {}},
        Case{"medicalBelow1000", "WV2", Monthly, "900", "900", false, "4", "5,000", {}, WarningA}};

// The name of a row becomes part of the test name, so it must be unique in the table and free of
// spaces.
INSTANTIATE_TEST_SUITE_P(Rules, MinimumPremium, ::testing::ValuesIn(RulesMinimumPremium), caseName<Case>);

class MinimumPremiumLookup : public ScreenRules
{
protected:
    void SetUp() override { useListInstallation(); }
};
// clang-format on

TEST_F(MinimumPremiumLookup, checksNothingForAMainProductOutsideTheLists)
{
    // Product group 0 has no product list: the look-up fails.
    screen.setProductGroup(QStringLiteral("0"));
    set(C::cbHokenSyu, QStringLiteral("CS3"));
    set(C::lbSyokaiSum, QStringLiteral("1"));
    // CS3 at 1 yen would be rejected if the product were found, as the row with 999 shows; silence
    // here comes from the failed look-up.
    plenora::F_ChkHokenryoMin(screen, ngFlag, ngText);
    EXPECT_EQ(ngFlag, QStringLiteral("\u3000"));
    EXPECT_EQ(boxes.count(), 0u);
}

} // namespace
