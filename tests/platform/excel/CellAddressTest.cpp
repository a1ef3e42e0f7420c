#include "platform/excel/CellAddress.h"

#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

using namespace platform::excel;

namespace {

using plenora::testing::PrintTo;

struct AddressCase
{
    const char *name;
    const char *text;
    bool valid;
    CellRect rect;
};

class ParseAddress : public ::testing::TestWithParam<AddressCase>
{
};

TEST_P(ParseAddress, readsTheRectangleOrRejects)
{
    const AddressCase &c = GetParam();
    const auto rect = parseAddress(QString::fromUtf8(c.text));
    ASSERT_EQ(rect.has_value(), c.valid) << c.text;
    if (c.valid) {
        EXPECT_EQ(*rect, c.rect) << c.text;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ParseAddress,
    ::testing::Values(AddressCase{"cell", "B3", true, {3, 2, 3, 2}},
                      AddressCase{"absoluteRange", "$A$1:$N$12", true, {1, 1, 12, 14}},
                      AddressCase{"reversedRange", "C3:A1", true, {1, 1, 3, 3}},
                      AddressCase{"wholeRows", "20:21", true, {20, 1, 21, kMaxColumns}},
                      AddressCase{"wholeColumns", "B:C", true, {1, 2, kMaxRows, 3}},
                      AddressCase{"lastCell", "XFD1048576", true, {kMaxRows, kMaxColumns, kMaxRows, kMaxColumns}},
                      AddressCase{"columnBeyondSheet", "XFE1", false, {}}, AddressCase{"rowZero", "A0", false, {}},
                      AddressCase{"mixedKinds", "A1:3", false, {}},
                      AddressCase{"definedName", "SakuseiDate", false, {}},
                      AddressCase{"singleRowWithoutColon", "20", false, {}}),
    [](const auto &param) { return std::string(param.param.name); });

TEST(CellAddress, formatsWhatItParses)
{
    for (const char *text : {"A1", "B2:D4", "20:21", "B:C", "AA10:AB11"})
        EXPECT_EQ(formatAddress(*parseAddress(QString::fromUtf8(text))), QString::fromUtf8(text));
    EXPECT_EQ(formatAddress({1, 1, 12, 14}, true), QStringLiteral("$A$1:$N$12"));
}

TEST(CellAddress, quotesSheetNamesOnlyWhenNeeded)
{
    EXPECT_EQ(quoteSheetName(QStringLiteral("Sheet1")), QStringLiteral("Sheet1"));
    EXPECT_EQ(quoteSheetName(QStringLiteral("申込書")), QStringLiteral("'申込書'"));
    EXPECT_EQ(quoteSheetName(QStringLiteral("A1")), QStringLiteral("'A1'"));
    EXPECT_EQ(quoteSheetName(QStringLiteral("it's")), QStringLiteral("'it''s'"));
}

} // namespace
