/*
 * Checks how cell addresses are read, written and quoted. A table of named cases drives
 * ParseAddress, which compares parseAddress with a hand-written rectangle or expects a refusal. A
 * second test feeds thousands of generated texts to parseAddress and to a slow reader built on a
 * regular expression, and requires both to agree. The last two tests go the other way, from a
 * rectangle or a sheet name back to text.
 */
#include "platform/excel/CellAddress.h"

#include "tests/support/CaseName.h"

#include <QRegularExpression>
#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

using namespace platform::excel;

namespace {

using plenora::testing::PrintTo;

struct AddressCase
{
    const char *name;
    const char *text;
    bool valid;
    // First row, first column, last row, last column: B3 is {3, 2, 3, 2}. Compared only when valid
    // is true, so refused cases leave it empty.
    CellRect rect;
};

class ParseAddress : public ::testing::TestWithParam<AddressCase>
{
};

TEST_P(ParseAddress, readsTheRectangleOrRejects)
{
    const AddressCase &c = GetParam();
    const auto rect = parseAddress(QString::fromUtf8(c.text));
    // Must be fatal: the next check dereferences rect, which holds nothing when the parse was
    // refused.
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

// Every end of an address is read as the pattern ^\$?([A-Za-z]{0,3})\$?([0-9]{0,7})$
// reads it (a line feed at the very end allowed, as the pattern's "$" does): every
// text of up to five characters of a small alphabet, alone and as both ends of a range.
TEST(CellAddress, readsEachEndAsItsPatternDoes)
{
    const QRegularExpression pattern(QStringLiteral("^\\$?([A-Za-z]{0,3})\\$?([0-9]{0,7})$"));
    // The rectangle the pattern's reading gives, or none.
    const auto byPattern = [&](const QString &text) -> std::optional<CellRect> {
        const QString trimmed = text.trimmed();
        const qsizetype colon = trimmed.indexOf(u':');
        struct End
        {
            // Zero means the part is absent. Real rows and columns start at 1, so "B" ends as row
            // 0, column 2.
            int row = 0, column = 0;
        };
        const auto end = [&](const QString &part) -> std::optional<End> {
            const auto m = pattern.match(part);
            // Both groups may be empty in the pattern, so "" and "$" match it; they name neither a
            // row nor a column and are refused here.
            if (!m.hasMatch() || (m.captured(1).isEmpty() && m.captured(2).isEmpty()))
                return std::nullopt;
            End e;
            if (!m.captured(1).isEmpty() && (e.column = columnNumber(m.captured(1))) == 0)
                return std::nullopt;
            // Refusing row 0 keeps "A0" from passing as the bare column A. Seven digits always fit
            // an int.
            if (!m.captured(2).isEmpty() && ((e.row = m.captured(2).toInt()) < 1 || e.row > kMaxRows))
                return std::nullopt;
            return e;
        };
        const auto a = end(colon < 0 ? trimmed : trimmed.left(colon));
        // Without a colon both ends are the same, which makes "A1" a one-cell rectangle. A second
        // colon stays in the right part, where the pattern refuses it.
        const auto b = colon < 0 ? a : end(trimmed.mid(colon + 1));
        if (!a || !b)
            return std::nullopt;
        if (a->row && a->column && b->row && b->column)
            return CellRect{std::min(a->row, b->row), std::min(a->column, b->column), std::max(a->row, b->row),
                            std::max(a->column, b->column)};
        // The colon is required because a lone "20" has two equal ends and would otherwise pass as
        // a whole row.
        if (colon >= 0 && a->row && !a->column && b->row && !b->column)
            return CellRect{std::min(a->row, b->row), 1, std::max(a->row, b->row), kMaxColumns};
        if (colon >= 0 && !a->row && a->column && !b->row && b->column)
            return CellRect{1, std::min(a->column, b->column), kMaxRows, std::max(a->column, b->column)};
        return std::nullopt;
    };
    const QString alphabet = QStringLiteral("$Az90\n:");
    QStringList texts{QString()};
    for (int length = 1; length <= 5; ++length) {
        QStringList longer;
        for (const QString &t : texts)
            if (t.size() == length - 1)
                for (QChar c : alphabet)
                    longer << t + c;
        texts << longer;
    }
    // Limits that five characters cannot reach: the last cell, a row past the sheet, four letters,
    // eight digits, and line feeds before the colon and at the end.
    texts << QStringLiteral("XFD1048576") << QStringLiteral("$ABC$1234567") << QStringLiteral("ABCD1")
          << QStringLiteral("A12345678") << QStringLiteral("A1\n:B2") << QStringLiteral("a1:B2\n");
    int valid = 0;
    for (const QString &text : texts) {
        const std::optional<CellRect> expected = byPattern(text);
        valid += expected.has_value();
        ASSERT_EQ(parseAddress(text), expected) << text.toStdString();
    }
    // Two readers that refused everything would agree too, so a fair number of texts must be
    // accepted.
    EXPECT_GT(valid, 100);
}

TEST(CellAddress, formatsWhatItParses)
{
    // Each text is already upper case, without "$" and with its top left corner first. "C3:A1"
    // would not do, as its parsed corners are put in order.
    for (const char *text : {"A1", "B2:D4", "20:21", "B:C", "AA10:AB11"})
        EXPECT_EQ(formatAddress(*parseAddress(QString::fromUtf8(text))), QString::fromUtf8(text));
    EXPECT_EQ(formatAddress({1, 1, 12, 14}, true), QStringLiteral("$A$1:$N$12"));
}

TEST(CellAddress, quotesSheetNamesOnlyWhenNeeded)
{
    EXPECT_EQ(quoteSheetName(QStringLiteral("Sheet1")), QStringLiteral("Sheet1"));
    EXPECT_EQ(quoteSheetName(QStringLiteral("申込書")), QStringLiteral("'申込書'"));
    // Letters and digits alone do not decide it: this name reads as a cell address, unlike Sheet1.
    EXPECT_EQ(quoteSheetName(QStringLiteral("A1")), QStringLiteral("'A1'"));
    EXPECT_EQ(quoteSheetName(QStringLiteral("it's")), QStringLiteral("'it''s'"));
}

} // namespace
