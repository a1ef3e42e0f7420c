// The text helpers and the list line of the design storage.
#include "plan/design/DesignListText.h"

#include <gtest/gtest.h>

#include <vector>

using namespace plenora::design_text;

namespace {

// One helper call with its expected result. The texts are UTF-16 literals, so the table holds
// plain pointers to static data and QStrings are made only when a case runs.
struct TextCase
{
    const char *name;
    // A plain function pointer taking one text; helpers that also need a width are bound to it by
    // the small wrappers below.
    QString (*helper)(const QString &);
    const char16_t *input;
    const char16_t *expected;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// TextCase; without it a failing case is printed as raw bytes.
void PrintTo(const TextCase &c, std::ostream *os) { *os << c.name; }

QString mask(const QString &s) { return F_MaskName(s); }
// The width counts bytes, two for a full-width character and one for a half-width one.
QString fitFive(const QString &s) { return F_FitWidth(s, 5); }
QString padFour(const QString &s) { return F_PadLeft(s, 4); }
QString removeSpaces(const QString &s) { return F_RemoveSpaces(s); }
QString shortDate(const QString &s) { return eraShortDate(s); }

class Helpers : public ::testing::TestWithParam<TextCase>
{
};

} // namespace

TEST_P(Helpers, giveTheStoredOrShownText)
{
    const TextCase &c = GetParam();
    EXPECT_EQ(c.helper(QString::fromUtf16(c.input)), QString::fromUtf16(c.expected));
}

// Masking drops the spaces, then replaces every second character by an x of that character's own
// width: 山田 太郎 becomes 山田太郎, then 山ｘ太ｘ. A half-width voicing mark counts as a character, so ﾀﾞ
// becomes ﾀx. Fitting never splits a character: あいう needs 6 bytes, so at width 5 two characters (4
// bytes) and one blank remain. Era years count from 1, so 2026 is R08 (2026 - 2018); 1989/01/07 is
// the last day of Showa, still S64. A text that is no date comes back unchanged.
INSTANTIATE_TEST_SUITE_P(
    DesignText, Helpers,
    ::testing::Values(TextCase{"MaskTwoLetters", mask, u"ab", u"ax"},
                      TextCase{"MaskKanaWithSpace", mask, u"あい う", u"あｘう"}, TextCase{"MaskEmpty", mask, u"", u""},
                      TextCase{"MaskNameWithBlank", mask, u"山田 太郎", u"山ｘ太ｘ"},
                      TextCase{"MaskHalfWidthKana", mask, u"ﾔﾏﾀﾞ ﾀﾛｳ", u"ﾔxﾀxﾀxｳ"},
                      TextCase{"MaskOneCharacter", mask, u"翔", u"翔"},
                      TextCase{"RemoveBothSpaces", removeSpaces, u"　山田　太郎 花 ", u"山田太郎花"},
                      TextCase{"FitCutsWholeCharacters", fitFive, u"あいう", u"あい "},
                      TextCase{"FitPadsShortText", fitFive, u"abc", u"abc  "},
                      TextCase{"PadLeftRightAligns", padFour, u"12", u"  12"},
                      TextCase{"PadLeftKeepsFirstCharacters", padFour, u"123456", u"1234"},
                      TextCase{"ShortDateOfReiwa", shortDate, u"2026/07/01", u"R08/07/01"},
                      TextCase{"ShortDateOfShowa", shortDate, u"1989/01/07", u"S64/01/07"},
                      TextCase{"ShortDateOfHeisei", shortDate, u"1996/01/01", u"H08/01/01"},
                      TextCase{"ShortDateKeepsNoDate", shortDate, u"abc", u"abc"},
                      TextCase{"ShortDateKeepsEmpty", shortDate, u"", u""}),
    [](const ::testing::TestParamInfo<TextCase> &p) { return std::string(p.param.name); });

// The eleven columns of a line, each at its byte width, so that the columns
// line up in the list's fixed-pitch font.
TEST(DesignListLine, laysOutTheElevenColumnsAtTheirByteWidths)
{
    ListLine line;
    line.id = QStringLiteral("テスト'01");
    line.updateDate = QStringLiteral("2026/06/15 10:20:30");
    line.hasSetPlans = true;
    line.hihoName = QStringLiteral("山ｘ太ｘ");
    line.sex = 1;
    line.birthday = QStringLiteral("1996/01/01");
    line.yearsOld = QStringLiteral("30");
    line.calDate = QStringLiteral("2026/07/01");
    line.mainProduct = QStringLiteral("終身保険");
    line.haraikomihouhou = QStringLiteral("月払（口座振替）");
    line.total = 12345;
    // Written column by column so that a wrong width can be traced. A full-width character fills
    // two bytes: the product 終身保険 takes 8 and is padded with 14 blanks to 22. The total is
    // right-aligned in 11, so 12,345 gets five blanks before it.
    const QString expected = QStringLiteral("テスト'01"
                                            "       "
                                            "  ")             // 9 bytes + 7 = 16, then 2
                             + QStringLiteral("R08/06/15   ") // 12 bytes
                             + QStringLiteral(" ＊    ")      // 1, mark, 4
                             + QStringLiteral("山ｘ太ｘ    ") + QStringLiteral("   ") + QStringLiteral("男性   ")
                             + QStringLiteral("H08/01/01 ") + QStringLiteral("  30歳    ")
                             + QStringLiteral("R08/07/01    ") + QStringLiteral("終身保険              ")
                             + QStringLiteral("  ") + QStringLiteral("月払（口座振替）  ")
                             + QStringLiteral("     12,345");
    EXPECT_EQ(listLine(line).toStdString(), expected.toStdString());

    // A design without set plans, of a woman (or of sex 0), with a long name.
    line.hasSetPlans = false;
    line.sex = 0;
    // Twelve full-width characters are 24 bytes, so the 16-byte column keeps the first eight. With
    // no set plans a full-width space takes the mark's place, also two bytes, which keeps the
    // later columns aligned.
    line.id = QStringLiteral("とても長い設計の名前です");
    const QString other = listLine(line);
    EXPECT_TRUE(other.startsWith(QStringLiteral("とても長い設計の  R08/06/15    　    ")));
    EXPECT_TRUE(other.contains(QStringLiteral("女性")));
}

// A maker of a listing's lines makes each line as listLine does, whichever of
// its columns repeat the line before's or change: the update's day with
// another time, dates that are no dates, empty and null texts, a product and
// payment method back after another, every column changed at once.
TEST(DesignListLine, aMakerOfManyLinesMakesEachAsListLineDoes)
{
    ListLine first;
    first.id = QStringLiteral("設計1");
    first.updateDate = QStringLiteral("2026/06/15 10:20:30");
    first.hihoName = QStringLiteral("山ｘ太ｘ");
    first.sex = 1;
    first.birthday = QStringLiteral("1996/01/01");
    first.yearsOld = QStringLiteral("30");
    first.calDate = QStringLiteral("2026/07/01");
    first.mainProduct = QStringLiteral("終身保険");
    first.haraikomihouhou = QStringLiteral("月払（口座振替）");
    first.total = 12345;
    // The line is taken by value, so first stays unchanged and each variant differs from it only
    // in what its lambda sets.
    const auto changed = [](ListLine line, auto change) {
        change(line);
        return line;
    };
    // The order matters, since a maker may carry something over from the line before. Neighbours
    // therefore cover a column that changes, one that changes back and one that stays: 23:59:59
    // keeps the day of the previous line, "2026/06" is shorter than a full day, and a null date is
    // followed directly by an empty one. Keep new cases beside the neighbour they are meant to
    // contrast with.
    const std::vector<ListLine> lines = {
        first,
        changed(first, [](ListLine &l) { l.id = QStringLiteral("設計2"); }),
        changed(first, [](ListLine &l) { l.updateDate = QStringLiteral("2026/06/15 23:59:59"); }),
        changed(first, [](ListLine &l) { l.updateDate = QStringLiteral("2026/06/14 10:20:30"); }),
        changed(first, [](ListLine &l) { l.updateDate = QStringLiteral("2026/06"); }),
        changed(first, [](ListLine &l) { l.updateDate = QString(); }),
        changed(first, [](ListLine &l) { l.updateDate = QStringLiteral(""); }),
        changed(first, [](ListLine &l) { l.birthday = QStringLiteral("平成8年1月1日"); }),
        changed(first, [](ListLine &l) { l.birthday = QStringLiteral("1989/01/07"); }),
        changed(first, [](ListLine &l) { l.calDate = QStringLiteral("abc"); }),
        changed(first, [](ListLine &l) { l.calDate = QString(); }),
        changed(first, [](ListLine &l) { l.mainProduct = QStringLiteral("とても長い主契約の商品の名前です"); }),
        changed(first, [](ListLine &l) { l.mainProduct = QString(); }),
        first,
        changed(first, [](ListLine &l) { l.haraikomihouhou = QStringLiteral("年払"); }),
        changed(first, [](ListLine &l) { l.haraikomihouhou = QString(); }),
        changed(first,
                [](ListLine &l) {
                    // The dates of this line sit on era boundaries: 2019/05/01 is the first day of
                    // Reiwa, 2019/04/30 the last of Heisei and 1926/12/25 the first of Showa.
                    l.updateDate = QStringLiteral("2019/05/01 00:00:00");
                    l.hasSetPlans = true;
                    l.hihoName = QStringLiteral("ｶﾅ");
                    l.sex = 2;
                    l.birthday = QStringLiteral("1926/12/25");
                    l.yearsOld = QStringLiteral("100");
                    l.calDate = QStringLiteral("2019/04/30");
                    l.mainProduct = QStringLiteral("123");
                    l.haraikomihouhou = QStringLiteral("12");
                    // A negative total of seven digits, so the sign and two thousands separators
                    // have to fit the column.
                    l.total = -1234567;
                }),
        first,
    };
    // One maker serves all the lines; a new one for each line would have no earlier line to carry
    // over from. listLine is only the reference here, and its own layout is pinned by the test
    // above.
    ListLineMaker maker;
    for (std::size_t i = 0; i < lines.size(); ++i)
        EXPECT_EQ(maker.make(lines[i]).toStdString(), listLine(lines[i]).toStdString()) << "line " << i;
}
