// The plan code and payment-method wording tables, compared exactly.
#include "reports/texts/ReportTexts.h"

#include <QString>

#include <gtest/gtest.h>

using plenora::reports::F_GetHaraikataHyoji;
using plenora::reports::F_GetShohinCode;

namespace {

// One row of a table: the text passed in and the exact text wanted back, where an empty one stands
// for no match. The label becomes part of the test's name, so it may hold only letters, digits and
// underscores and must be unique within its table.
struct TextCase
{
    const char *label; // the case's name in the test output
    const char16_t *input;
    const char16_t *expected;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// TextCase. Without it a failing case would be shown as raw bytes.
void PrintTo(const TextCase &c, std::ostream *os) { *os << c.label; }

// Empty on purpose of the parameter alone: a suite runs all its tests with all its values, so each
// table needs a class of its own or both functions would get both tables.
class ShohinCode : public ::testing::TestWithParam<TextCase>
{
};

TEST_P(ShohinCode, mapsTheWholeDisplayNameExactly)
{
    // The whole string has to agree, including blanks and character width. 終身保険 gives WL, the same
    // name with a trailing blank gives an empty code, and 終身保険 (低CV型付) gives LCVWL only with its
    // half-width blank.
    EXPECT_EQ(F_GetShohinCode(QString::fromUtf16(GetParam().input)), QString::fromUtf16(GetParam().expected));
}

// clang-format off
const TextCase kShohinCodes[] = {
    {"CancerIncome", u"ガン収入保障保険", u"CIS"},
    {"CancerTreatment", u"ガン治療保険", u"CT"},
    {"Medical09A1", u"終身医療(09)(CV有) <ルミエルプラス>", u"09A1"},
    {"Medical09A2", u"無解約終身医療(09)(CV無) <ルミエル>", u"09A2"},
    {"MedicalWLM12", u"無解約終身医療(12) <ヴェルナ>", u"WLM12"},
    {"Hospital09B", u"入院保障保険（終身型 09）", u"09B"},
    {"Care", u"介護終身保険", u"NCB"},
    {"LowCvWholeLife", u"終身保険 (低CV型付)", u"LCVWL"},
    {"WholeLife", u"終身保険", u"WL"},
    {"Lttp", u"低払いもどし金型定期保険<LTTP>", u"LTTP"},
    {"Itp", u"初期低払いもどし金型逓増定期保険", u"ITP"},
    {"Suw", u"限定告知型終身医療 <ピオニア(60日)>", u"SUW"},
    {"Disability", u"生活障害保障型定期保険", u"DI"},
    {"SulttpHalfWidthKana", u"限定告知型定期保険<ｸﾚｱﾄ>", u"SULTTP"},
    {"ZeroCvHalfWidthKana", u"無解約払いもどし金型定期保険<ﾌｫﾙﾃ>", u"0CV"},
    {"LowCvWithoutBlank", u"終身保険(低CV型付)", u""},
    {"FullWidthBlank", u"終身保険　(低CV型付)", u""},
    {"FullWidthBrackets", u"終身医療（09）（CV有） <ルミエルプラス>", u""},
    {"FullWidthKana", u"限定告知型定期保険<クレアト>", u""},
    {"TrailingBlank", u"終身保険 ", u""},
    {"Empty", u"", u""},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Table, ShohinCode, ::testing::ValuesIn(kShohinCodes),
                         [](const auto &p) { return std::string(p.param.label); });

// Carries the payment-method table, apart from the plan codes for the reason given at ShohinCode.
class HaraikataHyoji : public ::testing::TestWithParam<TextCase>
{
};

TEST_P(HaraikataHyoji, mapsTheLabelExactly)
{
    // The group matters only for some frequencies. Monthly labels each keep their group and yearly
    // ones all become 年払. Half-yearly ones become 半年払, except that 団体Ａ扱 and 集団扱 both give 団体Ａ半年払.
    // Brackets or letters of the wrong width give an empty text.
    EXPECT_EQ(F_GetHaraikataHyoji(QString::fromUtf16(GetParam().input)), QString::fromUtf16(GetParam().expected));
}

// clang-format off
const TextCase kHaraikata[] = {
    {"MonthlyTransfer", u"月払（口座振替）", u"口座振替月払"},
    {"MonthlyGroupA", u"月払（団体Ａ扱）", u"団体Ａ月払"},
    {"MonthlyGroupB", u"月払（団体Ｂ扱）", u"団体Ｂ月払"},
    {"MonthlyCollective", u"月払（集団扱）", u"集団月払"},
    {"YearlyTransfer", u"年払（口座振替）", u"年払"},
    {"YearlyGroupA", u"年払（団体Ａ扱）", u"年払"},
    {"YearlyGroupB", u"年払（団体Ｂ扱）", u"年払"},
    {"YearlyCollective", u"年払（集団扱）", u"年払"},
    {"YearlyRemittance", u"年払（振込）", u"年払"},
    {"YearlyAdvance", u"年払（前納）", u"年払"},
    {"HalfYearlyTransfer", u"半年払（口座振替）", u"半年払"},
    {"HalfYearlyGroupBIsPlain", u"半年払（団体Ｂ扱）", u"半年払"},
    {"HalfYearlyRemittance", u"半年払（振込）", u"半年払"},
    {"HalfYearlyGroupA", u"半年払（団体Ａ扱）", u"団体Ａ半年払"},
    {"HalfYearlyCollectiveIsGroupA", u"半年払（集団扱）", u"団体Ａ半年払"},
    {"Single", u"一時払", u"一時払"},
    {"HalfWidthBrackets", u"月払(口座振替)", u""},
    {"HalfWidthLetter", u"月払（団体A扱）", u""},
    {"TrailingBlank", u"一時払 ", u""},
    {"Zero", u"0", u""},
    {"Empty", u"", u""},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Table, HaraikataHyoji, ::testing::ValuesIn(kHaraikata),
                         [](const auto &p) { return std::string(p.param.label); });

} // namespace
