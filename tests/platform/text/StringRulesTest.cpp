// The runtime's string rules: Trim of half-width blanks, ChgNull's
// placeholders and the whole-number conversion that refuses what is no
// number.
#include "platform/text/StringRules.h"
#include "platform/text/TextError.h"
#include "tests/support/CaseName.h"

#include <QDate>

#include <limits>

#include <gtest/gtest.h>

using namespace platform::text;

namespace {

using plenora::testing::PrintTo;

// QString members let the expected result be a null string, which compares equal to an empty one.
struct TrimCase
{
    const char *name;
    QString text;
    QString trimmed;
};

class TrimRule : public ::testing::TestWithParam<TrimCase>
{
};

} // namespace

TEST_P(TrimRule, dropsHalfWidthBlanksAtBothEndsOnly) { EXPECT_EQ(Trim(GetParam().text), GetParam().trimmed); }

// The blank dropped is U+0020. In fullWidthBlankStays the last character goes and the ideographic
// space before it then ends the text; tabs and line breaks stay too.
INSTANTIATE_TEST_SUITE_P(
    Texts, TrimRule,
    ::testing::Values(TrimCase{"bothEnds", QStringLiteral("  山田 太郎  "), QStringLiteral("山田 太郎")},
                      TrimCase{"onlyBlanks", QStringLiteral("   "), QString()}, TrimCase{"empty", QString(), QString()},
                      TrimCase{"fullWidthBlankStays", QStringLiteral("\u3000山田\u3000 "),
                               QStringLiteral("\u3000山田\u3000")},
                      TrimCase{"tabsAndBreaksStay", QStringLiteral("\t1\n"), QStringLiteral("\t1\n")}),
    [](const ::testing::TestParamInfo<TrimCase> &p) { return std::string(p.param.name); });

TEST(ChgNullRule, nothingBecomesTheModesPlaceholderAndValuesTheirText)
{
    // Four forms count as nothing: an invalid variant, a typed null, a null string and a text of
    // exactly one blank.
    for (const QVariant &nothing :
         {QVariant(), QVariant(QMetaType(QMetaType::QString)), QVariant(QString()), QVariant(QStringLiteral(" "))}) {
        EXPECT_EQ(ChgNull(nothing, u"SSPACE"), QStringLiteral(" "));
        EXPECT_EQ(ChgNull(nothing, u"DSPACE"), QStringLiteral("\u3000"));
        EXPECT_EQ(ChgNull(nothing, u"ISNULL"), QStringLiteral("Is Null"));
        EXPECT_EQ(ChgNull(nothing, u"ZERO"), QStringLiteral("0"));
        EXPECT_EQ(ChgNull(nothing, u"BLANK"), QString());
    }
    // Two blanks are a value, not nothing, so they come back unchanged instead of as "0".
    EXPECT_EQ(ChgNull(QStringLiteral("  "), u"ZERO"), QStringLiteral("  "));
    EXPECT_EQ(ChgNull(true, u"ZERO"), QStringLiteral("True"));
    EXPECT_EQ(ChgNull(1.5, u"ZERO"), QStringLiteral("1.5"));
    // A large double switches to exponent form with a capital E and an explicit plus sign.
    EXPECT_EQ(ChgNull(1e20, u"ZERO"), QStringLiteral("1E+20"));
    EXPECT_EQ(ChgNull(QDate(2019, 5, 1), u"ZERO"), QStringLiteral("2019/05/01"));
    EXPECT_EQ(ChgNull(42, u"ZERO"), QStringLiteral("42"));
}

TEST(WholeNumberRule, readsSignedDigitsAndRefusesTheRest)
{
    EXPECT_EQ(toWholeNumber(u"0"), 0);
    EXPECT_EQ(toWholeNumber(u" -120 "), -120);
    EXPECT_EQ(toWholeNumber(u"+7"), 7);
    EXPECT_EQ(toWholeNumber(u"9223372036854775807"), std::numeric_limits<qint64>::max());
    // Nothing is rounded or skipped: 1.5 and the grouped 1,000 are refused, although
    // Money::fromString accepts grouping. Full-width digits are refused as well, so a caller has
    // to convert them first.
    for (QStringView text : {u"", u" ", u"-", u"1.5", u"1,000", u"１２", u"12a", u"0x10"}) {
        try {
            toWholeNumber(text);
            // Reached when nothing was thrown. ADD_FAILURE records the text and lets the loop go
            // on to the next one.
            ADD_FAILURE() << "accepted: " << text.toString().toStdString();
        } catch (const TextError &error) {
            EXPECT_EQ(error.code(), TextError::Code::InvalidNumber) << text.toString().toStdString();
        }
    }
    try {
        // One above the largest qint64. The digits are well formed, so the code is Overflow and
        // not InvalidNumber, which lets callers tell the two apart.
        toWholeNumber(u"9223372036854775808");
        ADD_FAILURE() << "accepted beyond 64 bits";
    } catch (const TextError &error) {
        EXPECT_EQ(error.code(), TextError::Code::Overflow);
    }
}
