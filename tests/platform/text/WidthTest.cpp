/*
 * Checks the conversion between half-width and full-width characters and the byte counts that give
 * narrow characters one byte and wide ones two. The conversion table is run in both directions, so
 * its rows hold pairs that map back to each other, and one-way cases have plain tests. The cutting
 * test measures its result with legacyByteLength, so the two functions must agree on the width of
 * a character.
 */
#include "platform/text/Width.h"

#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

using namespace platform::text;

namespace {

using plenora::testing::PrintTo;

struct WidthCase
{
    const char *name;
    const char16_t *half;
    const char16_t *full;
};

class WidthConversion : public testing::TestWithParam<WidthCase>
{
};

// A row has to be reversible: text that already has the target width, or a mark that cannot
// combine, belongs in the tests below.
TEST_P(WidthConversion, convertsBothWays)
{
    const QString half = QString::fromUtf16(GetParam().half);
    const QString full = QString::fromUtf16(GetParam().full);
    EXPECT_EQ(toFullWidth(half), full);
    EXPECT_EQ(toHalfWidth(full), half);
}

// A half-width kana and its voiced mark are two characters but one full-width character: ｶﾞ
// becomes ガ and is split again on the way back. The conversion must therefore look at the
// following character and may change the length of the text.
INSTANTIATE_TEST_SUITE_P(Cases, WidthConversion,
                         testing::Values(WidthCase{"asciiLettersAndSigns", u"Az09!~", u"Ａｚ０９！～"},
                                         WidthCase{"space", u"a b", u"ａ\u3000ｂ"},
                                         WidthCase{"plainKana", u"ｱｲｳｴｵﾝｦｰ", u"アイウエオンヲー"},
                                         WidthCase{"smallKana", u"ｧｯｬｮ", u"ァッャョ"},
                                         WidthCase{"voicedComposed", u"ｶﾞｷﾞｻﾞﾀﾞﾁﾞﾂﾞﾃﾞﾄﾞﾊﾞﾎﾞ", u"ガギザダヂヅデドバボ"},
                                         WidthCase{"semiVoicedComposed", u"ﾊﾟﾋﾟﾌﾟﾍﾟﾎﾟ", u"パピプペポ"},
                                         WidthCase{"vu", u"ｳﾞｨ", u"ヴィ"},
                                         WidthCase{"punctuation", u"｡｢｣､･", u"。「」、・"},
                                         WidthCase{"mixedName", u"ﾔﾏﾀﾞ ﾀﾛｳ 1-2", u"ヤマダ\u3000タロウ\u3000１－２"}),
                         [](const auto &c) { return std::string(c.param.name); });

TEST(Width, marksThatCannotComposeStayMarks)
{
    // ﾏ takes no voiced mark, ｶ no semi-voiced one: both stay two characters.
    EXPECT_EQ(toFullWidth(u"ﾏﾞｶﾟ"_qs), u"マ゛カ゜"_qs);
    // A mark with no kana before it has nothing to combine with and becomes the full-width mark.
    EXPECT_EQ(toFullWidth(u"ﾞ"_qs), u"゛"_qs);
}

TEST(Width, charactersWithoutOtherFormAreKept)
{
    // Kanji, hiragana and the katakana ヵ, ヶ and ヰ have no half-width form, so they pass through
    // unchanged.
    EXPECT_EQ(toHalfWidth(u"山田ひらがなヵヶヰ"_qs), u"山田ひらがなヵヶヰ"_qs);
    EXPECT_EQ(toFullWidth(u"山田\n"_qs), u"山田\n"_qs);
}

struct LengthCase
{
    const char *name;
    const char16_t *text;
    int bytes;
};

class LegacyLength : public testing::TestWithParam<LengthCase>
{
};

TEST_P(LegacyLength, countsOneForNarrowTwoForWide)
{
    EXPECT_EQ(legacyByteLength(QString::fromUtf16(GetParam().text)), GetParam().bytes);
}

// Half-width kana and their marks count one each, so ﾔﾏﾀﾞ山田 A is 4 + 4 + 1 + 1 = 10. A surrogate
// pair is two UTF-16 units but one wide character and counts 2 together, giving 3 for 𠀋a.
INSTANTIATE_TEST_SUITE_P(
    Cases, LegacyLength,
    testing::Values(LengthCase{"empty", u"", 0}, LengthCase{"ascii", u"abc 123", 7},
                    LengthCase{"halfWidthKana", u"ｱｲｳﾞ", 4}, LengthCase{"kanjiAndKana", u"山田あア", 8},
                    LengthCase{"fullWidthDigits", u"１２", 4}, LengthCase{"mixed", u"ﾔﾏﾀﾞ山田 A", 10},
                    LengthCase{"yenSignAndIdeographicSpace", u"￥\u3000", 4}, LengthCase{"surrogatePair", u"𠀋a", 3}),
    [](const auto &c) { return std::string(c.param.name); });

struct CutCase
{
    const char *name;
    const char16_t *text;
    // The byte limit for the cut, which may be zero or negative.
    int bytes;
    const char16_t *cut;
};

class LegacyCut : public testing::TestWithParam<CutCase>
{
};

TEST_P(LegacyCut, neverSplitsACharacter)
{
    const QString cut = cutToLegacyBytes(QString::fromUtf16(GetParam().text), GetParam().bytes);
    EXPECT_EQ(cut, QString::fromUtf16(GetParam().cut));
    // A negative limit is treated as zero, so the empty result still satisfies the bound.
    EXPECT_LE(legacyByteLength(cut), qMax(GetParam().bytes, 0));
}

// A character that would cross the limit is left out whole: with 5 bytes あい takes 4 and the third
// would need 6. The cut ends there and does not look for a later character that fits: in a𠀋b with
// 2 bytes the pair would reach 3, and b is not taken although a and b together need 2.
INSTANTIATE_TEST_SUITE_P(
    Cases, LegacyCut,
    testing::Values(CutCase{"fits", u"abc", 5, u"abc"}, CutCase{"exactWide", u"あいう", 4, u"あい"},
                    CutCase{"wideWouldCross", u"あいう", 5, u"あい"}, CutCase{"narrowThenWide", u"aあ", 2, u"a"},
                    CutCase{"halfKanaIsNarrow", u"ｱｲｳ山", 4, u"ｱｲｳ"}, CutCase{"surrogatePairWhole", u"a𠀋b", 2, u"a"},
                    CutCase{"zero", u"abc", 0, u""}, CutCase{"negative", u"abc", -1, u""}),
    [](const auto &c) { return std::string(c.param.name); });

} // namespace
