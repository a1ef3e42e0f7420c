// The batch application workbook on the object model of the saved files.
#include "tests/reports/portrait/MoshikomishoFixture.h"

#include "reports/portrait/CLS_CHOHYO.h"
#include "reports/texts/ReportError.h"
#include "shell/CLS_SYSTEM.h"

#include "tests/support/CaseName.h"

#include "platform/db/Database.h"
#include "platform/excel/Application.h"
#include "platform/excel/ExcelError.h"
#include "platform/excel/Range.h"
#include "platform/excel/Workbook.h"
#include "platform/excel/Workbooks.h"
#include "platform/excel/Worksheet.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

using namespace plenora::testing::moshikomisho;
using plenora::testing::ReportFixture;
namespace excel = platform::excel;
using namespace Qt::StringLiterals;

namespace {

// A saved work file opened with its password.
class Saved
{
public:
    // A failed open throws out of the constructor, so a Saved that exists has its book open.
    explicit Saved(const QString &path)
        : m_book(&m_app.Workbooks().Open(path, BookPassword))
    {
    }
    // Names in the order of the tabs, which several tests check along with the names themselves.
    QStringList names() const
    {
        QStringList list;
        for (excel::Worksheet *ws : m_book->Worksheets())
            list << ws->Name();
        return list;
    }
    // Counts from 1, like the object model, while the list from names() counts from 0.
    excel::Worksheet &sheet(int index) { return m_book->Sheets(index); }

private:
    // Has to stay declared before m_book: members are initialized in the order of declaration, and
    // the book is opened through this application.
    excel::Application m_app;
    // Points to the workbook that Open returned; it is not owned here and is used only while m_app
    // lives.
    excel::Workbook *m_book;
};

// An empty cell gives a null string, which equals an empty one, so expecting QString() covers
// both.
QString cell(excel::Worksheet &sheet, const QString &ref)
{
    const QVariant value = sheet.Range(ref).Value();
    return value.isValid() ? value.toString() : QString();
}

// The fields left out take the fixture's defaults, which other checks here show: kata A, 終身 as
// insurance term, 60歳 as payment term and a sum of 10,000,000 yen.
ReportFixture::Line lineOf(const QString &product, const QString &name, int insured = 1)
{
    return {.tool = Tool, .insured = insured, .product = product, .name = name};
}

// Puts a marker where the work file would go. If the marker is still there after a failed run,
// nothing was saved over it.
void writeEarlier(const QString &path)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("earlier");
}

// A file that cannot be opened gives an empty array, so a deleted marker fails the comparison just
// as an overwritten one does.
QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// The five persons cover the ways a sheet gets its name: a name with blanks around it, a plain
// one, none, only blanks, and one that is too long and has forbidden characters.
TEST(MoshikomishoShutsuryoku, savesOneProtectedSheetPerPersonInAscendingOrderNamedByNameOrByAgeAndSex)
{
    ReportFixture fx;
    // Inserted out of order; the copies are added in descending order.
    fx.insured({.tool = Tool, .id = 2, .name = QStringLiteral("佐藤花子"), .sex = QStringLiteral("2")});
    // The blanks around the name are gone in the sheet name "1_山田太郎".
    fx.insured({.tool = Tool, .id = 1, .name = QStringLiteral(" 山田太郎 ")});
    fx.insured({.tool = Tool, .id = 3, .name = QString(), .age = 52, .sex = QStringLiteral("2")});
    // A name of blanks counts as none, and without a sex only the age is left: "4_30歳".
    fx.insured({.tool = Tool, .id = 4, .name = QStringLiteral("  "), .age = 30, .sex = QString()});
    fx.insured({.tool = Tool,
                .id = 5,
                .name = QStringLiteral("営業部/第一課:山田[主任]太郎と長い名前の被保険者さまでございます")});
    // Belongs to another design and must not get a sheet; the count of five below would show it.
    fx.insured({.tool = QStringLiteral("MKT1101"), .id = 1, .name = QStringLiteral("別の設計")});
    for (int id = 1; id <= 5; ++id)
        fx.line(lineOf(QStringLiteral("WL6"), QStringLiteral("終身保険"), id));
    fx.build();

    // Through the member of the portrait writer.
    plenora::reports::CLS_CHOHYO chohyo(fx.screen);
    ASSERT_TRUE(chohyo.ZOVFunc_MoshikomishoShutsuryoku(Tool, BookPassword, SheetPassword, false));
    // Only the form that was asked for is written.
    EXPECT_FALSE(QFile::exists(workFile(fx, true)));

    excel::Application other;
    EXPECT_THROW(other.Workbooks().Open(workFile(fx, false), QStringLiteral("wrong")), excel::ExcelError);
    Saved saved(workFile(fx, false));
    const QStringList names = saved.names();
    // Ends the test if a sheet is missing, since the list is indexed up to 4 below.
    ASSERT_EQ(names.size(), 5) << names.join(u' ').toStdString();
    EXPECT_EQ(names.mid(0, 4), QStringList({QStringLiteral("1_山田太郎"), QStringLiteral("2_佐藤花子"),
                                            QStringLiteral("3_52歳女性"), QStringLiteral("4_30歳")}));
    // The characters a sheet name cannot hold become "_" and the name is cut to 31.
    EXPECT_EQ(names[4].size(), 31);
    // Each forbidden character becomes one "_", so 営業部/第一課:山田 turns into 営業部_第一課_山田. The prefix
    // "5_" counts towards the 31 characters.
    EXPECT_TRUE(names[4].startsWith(QStringLiteral("5_営業部_第一課_山田_主任_太郎と長い"))) << names[4].toStdString();
    for (int i = 1; i <= 5; ++i)
        EXPECT_TRUE(saved.sheet(i).ProtectContents()) << i;
}

// The first person has every particular, the second almost none, and both forms are checked cell
// by cell. The second sheet shows that a missing or unknown value leaves its cell empty.
TEST(MoshikomishoShutsuryoku, fillsTheParticularsAndOnlyTheCopyShowsTheName)
{
    ReportFixture fx;
    fx.insured({.tool = Tool, .id = 1});
    // No contractor, birth date, age or known sex, an income that is no number.
    fx.insured({.tool = Tool,
                .id = 2,
                .contractor = QStringLiteral("  "),
                .name = QString(),
                .birth = QStringLiteral(" "),
                .sex = QStringLiteral("9")});
    fx.build();
    // The columns are set with UPDATE, so the rows must have been built before.
    setInsured(fx, 1, particulars());
    setInsured(fx, 2, {{QStringLiteral("Hihokensha_Nenshu"), QStringLiteral("不明")}});
    // An empty QVariant clears the age, which the build had filled from the fixture's default.
    setInsured(fx, 2, {{QStringLiteral("Hihokensha_Age"), QVariant()}});
    ASSERT_TRUE(write(false));
    ASSERT_TRUE(write(true));

    for (const bool hikae : {false, true}) {
        SCOPED_TRACE(hikae ? "copy" : "insurer's form");
        Saved saved(workFile(fx, hikae));
        excel::Worksheet &s = saved.sheet(1);
        EXPECT_EQ(cell(s, u"A1"_s).contains(u"控"), hikae);
        EXPECT_EQ(cell(s, u"D3"_s), QStringLiteral("株式会社ゾヴ商事  様"));
        EXPECT_EQ(cell(s, u"D5"_s), QStringLiteral("100-0005"));
        EXPECT_EQ(cell(s, u"L5"_s), QStringLiteral("03-1111-2222"));
        EXPECT_EQ(cell(s, u"C6"_s), QStringLiteral("東京都千代田区丸の内一丁目1番1号"));
        EXPECT_EQ(cell(s, u"E7"_s), QStringLiteral("ﾔﾏﾀﾞ ﾀﾛｳ"));
        EXPECT_EQ(cell(s, u"K7"_s),
                  QStringLiteral(" ○ 0～200万円\n ○ 401～600万円\n ○ 801～1,000万円\n ○ 1,501～2,000万円"));
        // The income 1500 falls into band 6, the third label of this cell; K7 with the odd bands
        // keeps four open circles.
        EXPECT_EQ(cell(s, u"M7"_s),
                  QStringLiteral("○ 201万～400万円\n○ 601万～800万円\n● 1,001万～1,500万円\n○ 2,001万円以上"));
        EXPECT_EQ(cell(s, u"C8"_s), hikae ? QStringLiteral("山田太郎") : QString());
        EXPECT_EQ(cell(s, u"C10"_s), QStringLiteral("男性"));
        EXPECT_EQ(cell(s, u"G10"_s), QStringLiteral("昭和55年1月2日"));
        // Born 19800102, the person is 46 on the calculation date 20260401.
        EXPECT_EQ(cell(s, u"M10"_s), QStringLiteral("46歳"));
        EXPECT_EQ(cell(s, u"G11"_s), QStringLiteral("事務"));
        EXPECT_EQ(cell(s, u"R21"_s), QStringLiteral("A11"));
        // The stored "1500" is printed with its thousands separator and the unit.
        EXPECT_EQ(cell(s, u"R23"_s), QStringLiteral("1,500万円"));
        EXPECT_EQ(cell(s, u"R25"_s), QStringLiteral("告知書扱"));
        EXPECT_EQ(cell(s, u"R28"_s), QStringLiteral("口座振替月払"));
        EXPECT_EQ(s.Range(u"R30"_s).Value().toDouble(), 12345.0);

        excel::Worksheet &bare = saved.sheet(2);
        // With name, age and sex all unusable, only the number and the underscore remain.
        EXPECT_EQ(bare.Name(), QStringLiteral("2_"));
        for (const char *ref : {"D3", "C10", "G10", "M10"})
            EXPECT_EQ(cell(bare, QString::fromLatin1(ref)), QString()) << ref;
        // An income that is no number is printed as it stands, without the unit, and marks no band
        // in K7 or M7.
        EXPECT_EQ(cell(bare, u"R23"_s), QStringLiteral("不明"));
        EXPECT_FALSE(cell(bare, u"K7"_s).contains(u'●'));
        EXPECT_FALSE(cell(bare, u"M7"_s).contains(u'●'));
    }
}

// One main product and one rider, with notes that are valid, expired, not yet valid or meant for
// something else. The rows found on the sheet show both the choice of the notes and their order.
TEST(MoshikomishoShutsuryoku, writesEachProductRowWithItsValidNotesMergedAcrossTheForm)
{
    ReportFixture fx;
    fx.insured({.tool = Tool, .id = 1});
    // This person has no product, so the sheet is created but its product and beneficiary parts
    // stay empty.
    fx.insured({.tool = Tool, .id = 2, .name = QStringLiteral("商品なし")});
    fx.line(lineOf(QStringLiteral("WL6"), QStringLiteral("終身保険")));
    fx.line({.tool = Tool,
             .id = 2,
             .product = QStringLiteral("TR1"),
             .name = QStringLiteral("定期特約"),
             .hoki = QStringLiteral("10年"),
             .hokiYear = 10,
             .hara = QStringLiteral("10年"),
             .haraYear = 10,
             .sum = 3000000});
    // Entered before the note with order 1, so the sheet shows the right sequence only if the
    // notes are sorted by HyojiJyun.
    note(fx, QStringLiteral("WL6"), QStringLiteral("A"), 2, QStringLiteral("二行目"));
    note(fx, QStringLiteral("WL6"), QStringLiteral("A"), 1, QStringLiteral("一行目"));
    // Not valid on the calculation date (20260401), another kata, another category.
    note(fx, QStringLiteral("WL6"), QStringLiteral("A"), 3, QStringLiteral("期限切れ"), 20000101, 20260331);
    // Starts one day after the calculation date, as the note before it ended one day earlier. The
    // pair checks both ends of the validity.
    note(fx, QStringLiteral("WL6"), QStringLiteral("A"), 4, QStringLiteral("まだ先"), 20260402, 20991231);
    note(fx, QStringLiteral("WL6"), QStringLiteral("B"), 1, QStringLiteral("別の型"));
    note(fx, QStringLiteral("WL6"), QStringLiteral("A"), 5, QStringLiteral("設計書の注意"), 20000101, 20991231,
         QStringLiteral("Sekkeisho"));
    note(fx, QStringLiteral("TR1"), QStringLiteral("A"), 1, QStringLiteral("特約の注意"));
    // The person without products asks for nothing, whatever the rules say.
    rule(fx, QStringLiteral("WL6"), QStringLiteral("A"), QStringLiteral("終身"), QStringLiteral("60歳"), true, true);
    fx.build();
    // Without this the kata would be missing from the product rows, which read the wording of the
    // application forms: "終身保険 基本型" is product name, blank and kata.
    setApplicationKata(fx, QStringLiteral("基本型"));
    ASSERT_TRUE(write(false));

    Saved saved(workFile(fx, false));
    excel::Worksheet &s = saved.sheet(1);
    // Two products and their three valid notes fill rows 22 to 26. The closing line follows in 27,
    // and the empty row 28 shows that no rejected note was put after it.
    const std::vector<std::pair<int, QString>> rows = {{22, QStringLiteral("終身保険 基本型")},
                                                       {23, QStringLiteral("   一行目")},
                                                       {24, QStringLiteral("   二行目")},
                                                       {25, QStringLiteral("定期特約 基本型")},
                                                       {26, QStringLiteral("   特約の注意")},
                                                       {27, QStringLiteral("指定代理請求特約付加なし")},
                                                       {28, QString()}};
    for (const auto &[row, text] : rows)
        EXPECT_EQ(cell(s, u"A%1"_s.arg(row)), text) << row;
    // The note rows are merged from A to N; product rows and the closing line are not, as the
    // product rows need their own cells in I, J and L.
    for (const int row : {23, 24, 26})
        EXPECT_TRUE(s.Range(u"A%1:N%1"_s.arg(row)).MergeCells()) << row;
    EXPECT_FALSE(s.Range(u"A22"_s).MergeCells());
    EXPECT_FALSE(s.Range(u"A27"_s).MergeCells());
    EXPECT_EQ(cell(s, u"I22"_s), QStringLiteral("終身"));
    EXPECT_EQ(cell(s, u"J22"_s), QStringLiteral("60歳"));
    EXPECT_EQ(s.Range(u"L22"_s).Value().toDouble(), 10000000.0);
    EXPECT_EQ(cell(s, u"I25"_s), QStringLiteral("10年"));
    EXPECT_EQ(s.Range(u"L25"_s).Value().toDouble(), 3000000.0);
    // Only the main product has a rule. One product that asks for a beneficiary is enough for the
    // block to appear.
    EXPECT_EQ(cell(s, u"B13"_s), QStringLiteral(" 死亡保険金受取人"));
    EXPECT_EQ(cell(s, u"B15"_s), QStringLiteral(" 満期保険金受取人"));

    excel::Worksheet &none = saved.sheet(2);
    EXPECT_EQ(none.Name(), QStringLiteral("2_商品なし"));
    // Even the closing line is left out when there are no products: A22 would be its first
    // possible row.
    for (const char *ref : {"A22", "A23", "B13", "B15", "F14", "R14"})
        EXPECT_EQ(cell(none, QString::fromLatin1(ref)), QString()) << ref;
}

// --- the death-benefit clause and the beneficiary blocks -------------------------

namespace {

// One row of T_Uketorinin. The default dates take in the calculation date, so a case gives dates
// only when it is about validity.
struct Rule
{
    bool death;
    bool maturity;
    int from = 20000101;
    int to = 20991231;
    const char16_t *hara = nullptr; // the line's payment term unless given
};

// A design with a single product, the rules entered for it, and what has to appear on the sheet:
// the ending of the clause and each of the two blocks.
struct BlockCase
{
    const char *name;
    const char16_t *code;
    const char16_t *hara;
    // Goes with the payment term: 99 for life, otherwise the years up to that age from 46, so 60歳
    // gives 14 and 65歳 gives 19.
    int haraYear;
    // Entered in this order, which matters: of the rules valid on the calculation date the first
    // one decides.
    std::vector<Rule> rules;
    const char16_t *ending; // of the first note line
    bool deathBlock;
    bool maturityBlock;
};

// Ending for a hospital benefit paid for life. With it the death block stays away even if a rule
// asks for it.
const char16_t *const NoDeathBenefit = u"付加あり　死亡保険金額はありません。";
// Ending for a hospital benefit paid up to an age. Here the rule decides about the death block.
const char16_t *const TenTimes = u"付加なし　主契約の死亡保険金は入院給付金日額の10倍";

// clang-format off
const BlockCase BlockCases[] = {
    {"hospitalBenefitPaidForLife",    u"WU1", u"終身", 99, {{true, false}},  NoDeathBenefit,     false, false},
    {"hospitalBenefitPaidTo60",       u"WU1", u"60歳", 14, {{true, false}},  TenTimes, true,  false},
    {"otherHospitalBenefitForLife",   u"WO1", u"終身", 99, {{true, true}},   NoDeathBenefit,     false, true},
    {"otherHospitalBenefitTo65",      u"WO1", u"65歳", 19, {{true, false}},  TenTimes, true,  false},
    {"wholeLifeHasNoClause",          u"WL6", u"60歳", 14, {{true, false}},  u"",      true,  false},
    {"endowmentAsksForBoth",          u"EP1", u"60歳", 14, {{true, true}},   u"",      true,  true},
    {"noRuleAsksForNobody",           u"WL6", u"60歳", 14, {},               u"",      false, false},
    {"onlyTheFirstValidRuleCounts",   u"WL6", u"60歳", 14, {{false, false}, {true, true}}, u"", false, false},
    {"expiredRuleIsSkipped",          u"WL6", u"60歳", 14, {{true, true, 20000101, 20260331}, {false, true}},
                                      u"", false, true},
    {"ruleOfOtherTermsIsIgnored",     u"WL6", u"60歳", 14, {{true, true, 20000101, 20991231, u"65歳"}},
                                      u"", false, false},
};
// clang-format on

// A failing case prints its name.
void PrintTo(const BlockCase &c, std::ostream *os) { *os << c.name; }

// Adds nothing to the base; it gives these cases a suite of their own, separate from the other
// parameter types.
class BeneficiaryBlocks : public ::testing::TestWithParam<BlockCase>
{
};

} // namespace

// Example otherHospitalBenefitForLife: the rule asks for both beneficiaries, but payment for life
// means there is no death benefit. So the clause says so, the death block is dropped and the
// maturity block stays.
TEST_P(BeneficiaryBlocks, followTheProductsRulesAndTheDeathBenefitClause)
{
    const BlockCase &c = GetParam();
    const QString code = QString::fromUtf16(c.code);
    ReportFixture fx;
    fx.insured({.tool = Tool, .id = 1});
    fx.line({.tool = Tool,
             .product = code,
             .name = QStringLiteral("商品"),
             .hara = QString::fromUtf16(c.hara),
             .haraYear = c.haraYear});
    // The text stops at the colon so that the ending, if the product gets one, can be seen
    // directly behind it.
    note(fx, code, QStringLiteral("A"), 1, QStringLiteral("死亡保険金の特則："));
    note(fx, code, QStringLiteral("A"), 2, QStringLiteral("二行目"));
    // A rule without a term of its own takes the term of the product and matches it. In
    // ruleOfOtherTermsIsIgnored it carries 65歳 while the product has 60歳, so no rule applies and
    // both blocks stay empty.
    for (const Rule &r : c.rules)
        rule(fx, code, QStringLiteral("A"), QStringLiteral("終身"), QString::fromUtf16(r.hara ? r.hara : c.hara),
             r.death, r.maturity, r.from, r.to);
    fx.build();
    ASSERT_TRUE(write(false));

    Saved saved(workFile(fx, false));
    excel::Worksheet &s = saved.sheet(1);
    // For products without the clause the ending is empty and the note is expected exactly as
    // entered, after its three blanks.
    EXPECT_EQ(cell(s, u"A23"_s), QStringLiteral("   死亡保険金の特則：") + QString::fromUtf16(c.ending));
    // Only the first note line carries the clause.
    EXPECT_EQ(cell(s, u"A24"_s), QStringLiteral("   二行目"));
    EXPECT_EQ(cell(s, u"B13"_s), c.deathBlock ? QStringLiteral(" 死亡保険金受取人") : QString());
    EXPECT_EQ(cell(s, u"B15"_s), c.maturityBlock ? QStringLiteral(" 満期保険金受取人") : QString());
}

INSTANTIATE_TEST_SUITE_P(Rules, BeneficiaryBlocks, ::testing::ValuesIn(BlockCases), plenora::testing::CaseName());

// Two products that disagree: the first has a rule asking for a death beneficiary, the second has
// no rule but is a hospital benefit paid for life. The second one wins for the whole sheet.
TEST(MoshikomishoShutsuryoku, aHospitalBenefitPaidForLifeKeepsTheDeathBlockAwayThatAnotherProductAsksFor)
{
    ReportFixture fx;
    fx.insured({.tool = Tool, .id = 1});
    fx.line({.tool = Tool, .product = QStringLiteral("WL6"), .name = QStringLiteral("終身保険")});
    fx.line({.tool = Tool,
             .id = 2,
             .product = QStringLiteral("WU1"),
             .name = QStringLiteral("入院保障"),
             .hara = QStringLiteral("終身"),
             .haraYear = 99});
    rule(fx, QStringLiteral("WL6"), QStringLiteral("A"), QStringLiteral("終身"), QStringLiteral("60歳"), true, false);
    fx.build();
    ASSERT_TRUE(write(false));
    Saved saved(workFile(fx, false));
    // No notes are entered, so the products take rows 22 and 23 and the closing line comes in 24.
    EXPECT_EQ(cell(saved.sheet(1), u"A24"_s), QStringLiteral("指定代理請求特約付加なし"));
    EXPECT_EQ(cell(saved.sheet(1), u"B13"_s), QString());
}

namespace {

// A beneficiary and a contractor as stored, and the texts expected in the two rows of a block.
struct NameCase
{
    const char *name;
    // Stored for the death and the maturity beneficiary alike, so one set of expectations serves
    // both blocks.
    const char16_t *beneficiary;
    const char16_t *contractor;
    const char16_t *kana;         // F of the heading row
    const char16_t *named;        // F of the value row
    const char16_t *relationship; // N of the value row
    const char16_t *share;        // R of the value row
};

// clang-format off
const NameCase NameCases[] = {
    {"theContractor",            u"ご契約者", u"株式会社ゾヴ商事", u"",          u"株式会社ゾヴ商事  様", u"法人・雇用主", u"100%"},
    {"theContractorWithoutName", u"ご契約者", u" ",                u"",          u"",                     u"法人・雇用主", u"100%"},
    {"nobodyYet",                u"  ",       u"株式会社ゾヴ商事", u"  ﾌﾘｶﾞﾅ", u"",                     u"",             u""},
    {"somebodyNamed",            u"山田花子", u"株式会社ゾヴ商事", u"",          u"山田花子",             u"",             u"100%"},
};
// clang-format on

// A failing case prints its name.
void PrintTo(const NameCase &c, std::ostream *os) { *os << c.name; }

// A separate suite, because its cases have a different parameter type from the block cases.
class BeneficiaryNames : public ::testing::TestWithParam<NameCase>
{
};

} // namespace

// Four situations: the contractor with and without a name, nobody, and a named person. A
// contractor with a blank name leaves the name empty without a lone 様, yet relationship and share
// are still filled in.
TEST_P(BeneficiaryNames, fillTheDeathAndTheMaturityBlock)
{
    const NameCase &c = GetParam();
    ReportFixture fx;
    fx.insured({.tool = Tool, .id = 1, .contractor = QString::fromUtf16(c.contractor)});
    fx.line({.tool = Tool, .product = QStringLiteral("EP1"), .name = QStringLiteral("養老保険")});
    // Asks for both beneficiaries, so that both blocks are on the sheet whatever name is stored.
    rule(fx, QStringLiteral("EP1"), QStringLiteral("A"), QStringLiteral("終身"), QStringLiteral("60歳"), true, true);
    fx.build();
    // The fixture's person is built first; the beneficiary columns are then set in the finished
    // row.
    setInsured(fx, 1,
               {{QStringLiteral("Uketorinin_Shibo_Shimei"), QString::fromUtf16(c.beneficiary)},
                {QStringLiteral("Uketorinin_Manki_Shimei"), QString::fromUtf16(c.beneficiary)}});
    ASSERT_TRUE(write(false));

    Saved saved(workFile(fx, false));
    excel::Worksheet &s = saved.sheet(1);
    // The heading rows of the death and the maturity block; the values stand one row below, in 14
    // and 16.
    for (const int row : {13, 15}) {
        SCOPED_TRACE(row);
        EXPECT_EQ(cell(s, u"B%1"_s.arg(row)),
                  row == 13 ? QStringLiteral(" 死亡保険金受取人") : QStringLiteral(" 満期保険金受取人"));
        // The kana label is there only when nobody is named; a name of blanks counts as nobody.
        EXPECT_EQ(cell(s, u"F%1"_s.arg(row)), QString::fromUtf16(c.kana));
        EXPECT_EQ(cell(s, u"F%1"_s.arg(row + 1)), QString::fromUtf16(c.named));
        // The headings of relationship and share are expected even while the values under them are
        // empty.
        EXPECT_EQ(cell(s, u"N%1"_s.arg(row)), QStringLiteral("続柄"));
        EXPECT_EQ(cell(s, u"N%1"_s.arg(row + 1)), QString::fromUtf16(c.relationship));
        EXPECT_EQ(cell(s, u"R%1"_s.arg(row)), QStringLiteral("受取人割合"));
        // The share is 100% as soon as a beneficiary is given, and empty otherwise.
        EXPECT_EQ(cell(s, u"R%1"_s.arg(row + 1)), QString::fromUtf16(c.share));
    }
}

INSTANTIATE_TEST_SUITE_P(Names, BeneficiaryNames, ::testing::ValuesIn(NameCases), plenora::testing::CaseName());

// --- income bands --------------------------------------------------------------

namespace {

// An income as entered and the band it has to mark.
struct IncomeCase
{
    const char *name;
    // Text in units of 10,000 yen, given as a user might type it, with separators, blanks or
    // something that is no number.
    const char16_t *nenshu;
    int band; // 1 … 8, 0 for none
};

// clang-format off
const IncomeCase IncomeCases[] = {
    {"zero", u"0", 1},                 {"upTo200", u"200", 1},             {"just201", u"201", 2},
    {"halfRoundsUp", u"200.5", 2},     {"belowHalfRoundsDown", u"200.4", 1}, {"upTo400", u"400", 2},
    {"just401", u"401", 3},            {"upTo600", u"600", 3},             {"upTo800", u"800", 4},
    {"upTo1000", u"1000", 5},          {"just1001", u"1001", 6},           {"grouped1500", u"1,500", 6},
    {"blanksAround", u" 1501 ", 7},    {"upTo2000", u"2000", 7},           {"just2001", u"2001", 8},
    {"veryHigh", u"999999", 8},        {"negative", u"-5", 1},             {"empty", u"", 0},
    {"word", u"不明", 0},               {"digitsAndLetters", u"12a", 0},
};
// clang-format on

// A failing case prints its name.
void PrintTo(const IncomeCase &c, std::ostream *os) { *os << c.name; }

// Needs no fixture data, since the marks are computed from the text alone.
class IncomeBands : public ::testing::TestWithParam<IncomeCase>
{
};

} // namespace

// Calls the function behind K7 and M7 directly, without a workbook. The income is rounded before
// the band is chosen: 200.4 becomes 200 and stays in band 1, 200.5 becomes 201 and moves to band
// 2. A negative income falls into band 1, and text that is not a number as a whole, such as "12a",
// marks nothing.
TEST_P(IncomeBands, markTheBandThatHoldsTheIncome)
{
    const IncomeCase &c = GetParam();
    // The bands alternate between K7 (odd) and M7 (even), each cell's labels in band order.
    const QStringList k7 = {QStringLiteral(" ○ 0～200万円"), QStringLiteral(" ○ 401～600万円"),
                            QStringLiteral(" ○ 801～1,000万円"), QStringLiteral(" ○ 1,501～2,000万円")};
    const QStringList m7 = {QStringLiteral("○ 201万～400万円"), QStringLiteral("○ 601万～800万円"),
                            QStringLiteral("○ 1,001万～1,500万円"), QStringLiteral("○ 2,001万円以上")};
    // Both lists start with open circles only; for band 0 they stay that way.
    QStringList expectedK = k7;
    QStringList expectedM = m7;
    if (c.band > 0) {
        // Integer division turns the band into the position within its cell. Band 6 is even, so it
        // is label (6 - 1) / 2 = 2 of M7, the band up to 1,500; band 7 is odd and gives label 3 of
        // K7.
        QString &label = c.band % 2 == 1 ? expectedK[(c.band - 1) / 2] : expectedM[(c.band - 1) / 2];
        label.replace(u'○', u'●');
    }
    // Each result is the whole text of a cell, its four labels separated by line breaks, so a
    // wrong mark in the other cell is noticed too.
    const plenora::reports::IncomeBandMarks marks = plenora::reports::incomeBandMarks(QString::fromUtf16(c.nenshu));
    EXPECT_EQ(marks.k7, expectedK.join(u'\n'));
    EXPECT_EQ(marks.m7, expectedM.join(u'\n'));
}

INSTANTIATE_TEST_SUITE_P(Incomes, IncomeBands, ::testing::ValuesIn(IncomeCases), plenora::testing::CaseName());

// --- failures and the open workbook ---------------------------------------------

TEST(MoshikomishoShutsuryoku, aToolIdWithoutPersonsOrAProductWithoutRatesSavesNothing)
{
    // The first person's product has its rates and only the second person's will lose them, so the
    // run fails although one sheet could be filled.
    ReportFixture fx;
    fx.insured({.tool = Tool, .id = 1});
    fx.insured({.tool = Tool, .id = 2});
    fx.line(lineOf(QStringLiteral("WL6"), QStringLiteral("終身保険")));
    fx.line(lineOf(QStringLiteral("ZZ9"), QStringLiteral("料率のない商品"), 2));
    fx.build();
    // The marker takes the place of the work file and has to survive both failed runs.
    writeEarlier(workFile(fx, false));

    // No persons under the id is reported by the return value, not by an exception.
    EXPECT_FALSE(write(false, QStringLiteral("MKT9999")));
    EXPECT_EQ(contents(workFile(fx, false)), QByteArray("earlier"));

    // Opened only to learn where the product's database file lies.
    std::optional<platform::db::Database> rates;
    ASSERT_TRUE(plenora::CLS_SYSTEM().ZOVFunc_SetDatabase(rates, QStringLiteral("ShohinJyoho"), QStringLiteral("ZZ9")));
    const QString path = rates->path();
    // Closes the connection before the file is removed; Windows does not delete a file that is
    // still open.
    rates.reset();
    ASSERT_TRUE(QFile::remove(path));
    // The same design now fails because of the missing rates, again with false and without
    // touching the earlier file.
    EXPECT_FALSE(write(false));
    EXPECT_EQ(contents(workFile(fx, false)), QByteArray("earlier"));
}

TEST(MoshikomishoShutsuryoku, anErrorReachesTheCallerAndSavesNothing)
{
    ReportFixture fx;
    // Month 13 and day 40 make this no date. Unlike a missing person or missing rates, it leads to
    // an exception.
    fx.insured({.tool = Tool, .id = 1, .birth = QStringLiteral("19801340")});
    fx.build();
    writeEarlier(workFile(fx, true));
    EXPECT_THROW(write(true), plenora::reports::ReportError);
    // The exception passes through the writer before anything is saved, so the earlier copy is
    // unchanged.
    EXPECT_EQ(contents(workFile(fx, true)), QByteArray("earlier"));
}

// Here the caller owns the application and the output workbook, and the function only adds sheets
// to it. Saving is not part of the call.
TEST(TransMoshikomisho, addsThePersonsDirectlyAfterTheFirstSheetOfTheOpenWorkbook)
{
    ReportFixture fx;
    fx.insured({.tool = Tool, .id = 1, .name = QStringLiteral("一郎")});
    fx.insured({.tool = Tool, .id = 2, .name = QStringLiteral("二郎")});
    fx.build();

    excel::Application app;
    // With three sheets in the new workbook the place of the added ones can be seen: after Sheet1
    // and before Sheet2.
    app.setSheetsInNewWorkbook(3);
    excel::Workbook &out = app.Workbooks().Add();
    // The unknown id returns false and adds no sheet; the complete list of names below would show
    // one.
    EXPECT_FALSE(
        plenora::reports::ZOVFunc_TransMoshikomisho(app, QStringLiteral("MKT9999"), out.Name(), SheetPassword, true));
    // The output workbook is passed by name and has to be open in the same application.
    ASSERT_TRUE(plenora::reports::ZOVFunc_TransMoshikomisho(app, Tool, out.Name(), SheetPassword, true));
    QStringList names;
    for (excel::Worksheet *ws : out.Worksheets())
        names << ws->Name();
    EXPECT_EQ(names, QStringList({QStringLiteral("Sheet1"), QStringLiteral("1_一郎"), QStringLiteral("2_二郎"),
                                  QStringLiteral("Sheet2"), QStringLiteral("Sheet3")}));
    // Only the output workbook is left open: each template was closed.
    EXPECT_EQ(app.Workbooks().Count(), 1);
    // Sheet 2 is the first person, directly behind Sheet1. The name is filled in because the copy
    // was asked for.
    EXPECT_EQ(cell(out.Sheets(2), u"C8"_s), QStringLiteral("一郎"));
}
