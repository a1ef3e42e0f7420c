// The payment-method code under which the value tables file their rows.

#include "dormant/toshisei/ToshiseiRates.h"

#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

namespace plenora::testing {
namespace {

using plenora::testing::PrintTo;

struct MethodCase
{
    const char *name;
    const char16_t *label;
    const char *code;
};

// clang-format off
const MethodCase MethodCases[] = {
    {"monthlyTransfer", u"月払（口座振替）", "08"},
    {"monthlyGroupA", u"月払（団体Ａ扱）", "08"},
    {"monthlyGroupB", u"月払（団体Ｂ扱）", "08"},
    {"monthlyCollective", u"月払（集団扱）", "08"},
    {"yearlyTransfer", u"年払（口座振替）", "01"},
    {"yearlyGroupA", u"年払（団体Ａ扱）", "01"},
    {"yearlyGroupB", u"年払（団体Ｂ扱）", "01"},
    {"yearlyCollective", u"年払（集団扱）", "01"},
    {"yearlyRemittance", u"年払（振込）", "01"},
    {"yearlyAdvance", u"年払（前納）", "01"},
    {"halfYearlyTransfer", u"半年払（口座振替）", "03"},
    {"halfYearlyGroupA", u"半年払（団体Ａ扱）", "03"},
    {"halfYearlyGroupB", u"半年払（団体Ｂ扱）", "03"},
    {"halfYearlyCollective", u"半年払（集団扱）", "03"},
    {"halfYearlyRemittance", u"半年払（振込）", "03"},
    // A single premium and a text that is no label match no row.
    {"singlePremium", u"一時払", ""},
    {"halfWidthBrackets", u"月払(口座振替)", ""},
    {"empty", u"", ""},
};
// clang-format on

class PaymentMethodCode : public ::testing::TestWithParam<MethodCase>
{
};

TEST_P(PaymentMethodCode, isTheCodeOfTheLabelsCycle)
{
    EXPECT_EQ(toshisei::paymentMethodCode(QString::fromUtf16(GetParam().label)), QLatin1String(GetParam().code));
}

INSTANTIATE_TEST_SUITE_P(Labels, PaymentMethodCode, ::testing::ValuesIn(MethodCases), CaseName());

} // namespace
} // namespace plenora::testing
