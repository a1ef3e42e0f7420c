// The annuity-transition plan: one sheet per insured after the output's first
// sheet, the identification cells, the two cases in 万円 and what is left as
// the template has it.
#include "PortraitTest.h"

#include "reports/texts/ReportError.h"

#include "tests/support/CaseName.h"

#include "shell/Session.h"

#include "platform/db/Database.h"
#include "platform/excel/ExcelError.h"
#include "platform/settings/Settings.h"

#include <QFile>

#include <array>
#include <map>
#include <vector>

using namespace plenora::reports;
using namespace Qt::StringLiterals;
using platform::excel::Worksheet;
using plenora::testing::ReportFixture;
using plenora::testing::SectionTest;

namespace {

using plenora::testing::PrintTo;

// One row of T_NenkinbaraiJyoho with its amounts in yen. The defaults describe a switch that keeps
// no sum, so a test names just the fields it is about.
struct TransitionRow
{
    int insured = 1;
    // CV1 fills the upper block (C15 to K28) and CV2 the lower one (C34 to K48); the cells checked
    // in the other block stay empty.
    QString kind = u"CV1"_s;
    // Counted from 1 at the entry age, so the age at the switch is age + henkoNendo - 1: for age
    // 40, year 11 gives 50 and year 21 gives 60.
    int henkoNendo = 11;
    qint64 principal = 12345678; // yen
    // The 5, 10, 15 and 20 year annuities in this order, shown downwards from R18 for CV1 and from
    // R37 for CV2.
    std::array<qint64, 4> annuities = {1250000, 640000, 430000, 330000};
    // The sum kept in the main contract, which the CV2 text and I47 show in whole 万円: 3,005,000
    // yen gives 300万円.
    qint64 zan = 0;
};

// Rows of T_NenkinbaraiJyoho go in once the installation stands (the
// builder's table rows do not take column names that begin with a digit).
void insertTransition(const ReportFixture &fx, const TransitionRow &r, const QString &tool = u"MKT1101"_s)
{
    // The table holds amounts as integers scaled by 10,000, so 1,250,000 yen is bound as
    // 12,500,000,000.
    const auto raw = [](qint64 yen) { return yen * 10000; };
    // The brackets are needed because these column names begin with a digit. Unyoritsu and
    // ShushinNenkin are literal zeros, so the ten bound values must skip them and keep the order
    // of the placeholders.
    fx.executeOnWork(u"INSERT INTO T_NenkinbaraiJyoho (Id_Tool, Id_Hihokensha, Id_Nenkin, Unyoritsu, [5NenKakutei], "
                     u"[10NenKakutei], [15NenKakutei], [20NenKakutei], ShushinNenkin, HenkoNendo, Nenkingenshi, "
                     u"ZanSum) VALUES (?, ?, ?, 0, ?, ?, ?, ?, 0, ?, ?, ?)"_s,
                     {tool, r.insured, r.kind, raw(r.annuities[0]), raw(r.annuities[1]), raw(r.annuities[2]),
                      raw(r.annuities[3]), r.henkoNendo, raw(r.principal), raw(r.zan)});
}

// Tests first describe insured, lines and transitions, then call build(), which installs the data
// and writes the sheets. write() alone repeats the output on the data as it then stands.
class Nenkinbaraiiko : public SectionTest
{
protected:
    // A care whole-life design (CG2) of insured `id`, aged 40.
    void careDesign(int id = 1, const QString &name = u"山田太郎"_s, const QString &sex = u"1"_s)
    {
        fx.insured({.id = id, .name = name, .age = 40, .sex = sex});
        fx.line({.insured = id,
                 .product = u"CG2"_s,
                 .name = u"介護終身保険"_s,
                 .kataName = u"基本型"_s,
                 .hara = u"65歳"_s,
                 .sum = 10000000});
    }
    bool write()
    {
        const PortraitSectionArgs a = args();
        // The output's first sheet, which every copy goes behind.
        Worksheet &first = m_app->Workbooks(a.strSaveFileName).Sheets(1);
        // write() may run several times in one test, so the sheet is renamed just the first time.
        if (first.Name() != u"先頭")
            first.setName(u"先頭"_s);
        // The result is handed on and exceptions pass through, so a test can tell a False from a
        // thrown error.
        return CLS_CHOHYO(fx.screen).ZOVFunc_TransNenkinbaraiiko(a.objExcel, a.strToolId, a.strVersion, a.strBobunbango,
                                                                 a.strSaveFileName, a.strSheetPassword, a.strSosasha);
    }
    // Merely queues the row; one added after build() no longer reaches the database.
    void transition(const TransitionRow &row) { m_transitions.push_back(row); }
    bool build()
    {
        // Must come before the inserts, which need the installed database, and the inserts before
        // write(), which reads them.
        fx.build();
        for (const TransitionRow &row : m_transitions)
            insertTransition(fx, row);
        return write();
    }
    std::vector<TransitionRow> m_transitions;
};

TEST_F(Nenkinbaraiiko, oneProtectedSheetPerInsuredAfterTheFirstSheetInAscendingOrder)
{
    for (int id = 1; id <= 3; ++id) {
        // Insured 1 and 3 share a name on purpose: the leading number alone keeps their sheet
        // names apart.
        careDesign(id, id == 2 ? u"佐藤花子"_s : u"山田太郎"_s);
        transition({.insured = id});
    }
    ASSERT_TRUE(build());
    const QStringList names = sheets();
    // Stops here if sheets are missing; further sheets behind the first four are allowed.
    ASSERT_GE(names.size(), 4);
    EXPECT_EQ(names.mid(0, 4), (QStringList{u"先頭"_s, u"1_山田太郎_年金払移行プラン"_s,
                                            u"2_佐藤花子_年金払移行プラン"_s, u"3_山田太郎_年金払移行プラン"_s}));
    // Sheets are counted from 1, so 2 to 4 are the three copies and the first sheet is left out.
    for (int k = 2; k <= 4; ++k)
        EXPECT_TRUE(m_app->Workbooks(m_out).Sheets(k).ProtectContents()) << k;
    // The template is closed again: only the output workbook is open.
    EXPECT_EQ(m_app->Workbooks().Count(), 1);
}

TEST_F(Nenkinbaraiiko, identificationCellsOfTheInsuredAndTheMainLine)
{
    // The blanks around the contractor must be gone in F5, and the base date 20120401 must appear
    // in P3 as 平成24年4月1日.
    fx.insured({.kijyunbi = u"20120401"_s, .contractor = u" 株式会社ゾヴ商事 "_s, .age = 45, .sex = u"2"_s});
    fx.line({.product = u"LT4"_s,
             .name = u"低払いもどし金型定期保険"_s,
             .kata = u"U"_s,
             .kataName = u"15年低CV型"_s,
             .hara = u"一時払"_s,
             .sum = 30000000});
    transition({});
    ASSERT_TRUE(build());
    Worksheet &ws = sheet(u"1_山田太郎_年金払移行プラン"_s);
    // The keys are ordered by pointer, not by text. That does no harm here, as the map is just
    // walked through and each cell is checked on its own.
    const std::map<const char *, QString> expected = {
        {"P2", u"令和8年4月1日"_s},
        {"P3", u"平成24年4月1日"_s},
        {"S61", u"MKT3001/Ver3.00.00 PLN-1 demo"_s},
        {"F5", u"株式会社ゾヴ商事  様"_s},
        {"F6", u"山田太郎  様"_s},
        {"H9", u"低払いもどし金型定期保険  15年低CV型"_s},
        {"H10", u"45歳（女性）"_s},
        {"O10", u"30,000,000円"_s},
        {"H11", u"口座振替月払"_s},
        {"O11", u"一時払"_s},
    };
    for (const auto &[address, text] : expected)
        EXPECT_EQ(cell(ws, address).toString(), text) << address;
}

// One case of the transition block, and the cells it must show.
struct BlockCase
{
    const char *name;
    QString product;
    // With kataName this decides the end of the low-value period: A with 10年低CV型 counts years from
    // the entry age (40 + 10 = 50歳), E with 80歳低CV型 names the age itself.
    QString kata;
    QString kataName;
    TransitionRow row;
    // Cells not listed are not checked.
    std::map<const char *, QString> cells; // "" = left as the template has it
};

class NenkinbaraiikoBlocks : public Nenkinbaraiiko, public ::testing::WithParamInterface<BlockCase>
{
};

// Amounts are cut to whole 万円: 99,999 yen gives 約 9万円 and 1 yen 約 0万円, while exactly 0 yen gives a
// dash.
TEST_P(NenkinbaraiikoBlocks, showTheSwitchInWholeManYen)
{
    const BlockCase &c = GetParam();
    // The expected ages in the cases rest on this entry age of 40, so changing it changes them
    // too.
    fx.insured({.age = 40});
    fx.line({.product = c.product, .name = u"保険"_s, .kata = c.kata, .kataName = c.kataName, .sum = 10000000});
    transition(c.row);
    ASSERT_TRUE(build());
    Worksheet &ws = sheet(u"1_山田太郎_年金払移行プラン"_s);
    for (const auto &[address, text] : c.cells)
        EXPECT_EQ(cell(ws, address).toString(), text) << address;
}

// clang-format off
const BlockCase blockCases[] = {
    {"careWholeLifeSwitchAtFifty", u"CG2"_s, u"A"_s, u"基本型"_s, {},
     {{"C15", u"例：50歳時に年金払移行特約を付加し、全額年金払移行した場合"_s}, {"F17", u"50歳時の年金原資"_s},
      {"F18", u"約 1,234万円"_s}, {"C26", u"1,000万円"_s}, {"C28", u"40歳"_s}, {"H28", u"50歳"_s},
      {"F28", u""_s}, {"K28", u""_s}, {"R18", u"約 125万円"_s}, {"R19", u"約 64万円"_s}, {"R21", u"約 33万円"_s},
      {"C34", u""_s}, {"F37", u""_s}, {"R37", u""_s}}},
    {"principalIsCutDownNeverUp", u"CG2"_s, u"A"_s, u"基本型"_s,
     {.principal = 9999, .annuities = {99999, 0, 1, 29999999}},
     {{"F18", u"約 0万円"_s}, {"R18", u"約 9万円"_s}, {"R19", u"－ "_s}, {"R20", u"約 0万円"_s},
      {"R21", u"約 2,999万円"_s}}},
    {"lowValueEndCountsYearsFromTheEntryAge", u"LT4"_s, u"A"_s, u"10年低CV型"_s, {},
     {{"F28", u"50歳"_s}, {"K28", u"98歳"_s},
      {"C15", u"例：50歳時に年金払移行特約を付加し、主契約および特約を全て年金払移行した場合"_s}}},
    {"lowValueEndNamesTheAge", u"LT4"_s, u"E"_s, u"80歳低CV型"_s, {}, {{"F28", u"80歳"_s}, {"K28", u"98歳"_s}}},
    {"keptSumStaysAndTheRestBecomesAnAnnuity", u"LT4"_s, u"E"_s, u"80歳低CV型"_s,
     {.kind = u"CV2"_s, .henkoNendo = 21, .principal = 6000000, .annuities = {1200000, 0, 0, 0}, .zan = 4000000},
     {{"C34", u"例：60歳時に年金払移行特約を付加し、主契約保険金400万円と特約を残し、残りを年金払移行した場合"_s},
      {"F36", u"60歳時の年金原資"_s}, {"F37", u"約 600万円"_s}, {"C45", u"1,000万円"_s}, {"I47", u"400万円  (注)"_s},
      {"C48", u"40歳"_s}, {"H48", u"60歳"_s}, {"F48", u"80歳"_s}, {"K48", u"98歳"_s}, {"R37", u"約 120万円"_s},
      {"R38", u"－ "_s}, {"C15", u""_s}, {"F18", u""_s}, {"R18", u""_s}}},
    {"careKeptSumText", u"CG2"_s, u"A"_s, u"基本型"_s,
     {.kind = u"CV2"_s, .zan = 3005000},
     {{"C34", u"例：50歳時に年金払移行特約を付加し、主契約保険金300万円を残し、残りを年金払移行した場合"_s},
      {"I47", u"300万円  (注)"_s}, {"F48", u""_s}}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Cases, NenkinbaraiikoBlocks, ::testing::ValuesIn(blockCases), plenora::testing::CaseName());

TEST_F(Nenkinbaraiiko, unnamedInsuredAreNamedByAgeAndSexOrKeepTheEnginesName)
{
    // A name of blanks alone counts as no name, so age and sex take its place in the sheet name.
    fx.insured({.id = 1, .name = u"  "_s, .age = 45, .sex = u"2"_s});
    fx.insured({.id = 2, .contractor = QString(), .name = QString(), .age = 45, .sex = u"0"_s});
    // No transition is queued for either insured, which is what leaves both blocks untouched.
    for (int id : {1, 2})
        fx.line({.insured = id, .product = u"CG2"_s, .name = u"介護終身保険"_s, .kataName = u"基本型"_s});
    ASSERT_TRUE(build());
    const QStringList names = sheets();
    ASSERT_GE(names.size(), 3);
    EXPECT_EQ(names[1], u"1_45歳女性_年金払移行プラン"_s);
    // Sex code 0: the copy keeps the name it got, and neither name nor age line is written.
    EXPECT_TRUE(names[2].startsWith(u"年金払移行プラン_CG2"_s)) << names[2].toStdString();
    // Looked up by the name found above, because the test fixes just the beginning of that name.
    Worksheet &unnamed = sheet(names[2]);
    EXPECT_TRUE(blank(unnamed, "F5"));
    EXPECT_TRUE(blank(unnamed, "F6"));
    EXPECT_TRUE(blank(unnamed, "H10"));
    // Without transition rows both blocks stay as the template has them.
    EXPECT_TRUE(blank(unnamed, "F17"));
    EXPECT_TRUE(blank(unnamed, "F36"));
}

TEST_F(Nenkinbaraiiko, missingPathsAndRowsAnswerFalseOtherFaultsPass)
{
    careDesign();
    // The fixture's own build, not build() of this class, so nothing is written before the first
    // failing call.
    fx.build();
    CLS_CHOHYO chohyo(fx.screen);
    // No insured of the tool id.
    PortraitSectionArgs a = args(u"YEAR"_s, false, u"MKT1102"_s);
    EXPECT_FALSE(chohyo.ZOVFunc_TransNenkinbaraiiko(a.objExcel, a.strToolId, a.strVersion, a.strBobunbango,
                                                    a.strSaveFileName, a.strSheetPassword, a.strSosasha));
    // Taken after the False answer, so the later comparison covers the two calls that throw.
    const qsizetype before = sheets().size();

    // A main product without a sheet of its own in the template, and no main line.
    fx.executeOnWork(u"UPDATE T_SekkeiJyoho SET Hoken_ShohinCode = 'WL6'"_s);
    // The product code picks the template sheet, so a code without one fails in the object model
    // as ExcelError, not as ReportError.
    EXPECT_THROW(write(), platform::excel::ExcelError);
    // Comes after the UPDATE, which needs the row. The insured remains, so this is a missing main
    // line and throws, unlike the unknown tool id, which answers False.
    fx.executeOnWork(u"DELETE FROM T_SekkeiJyoho"_s);
    EXPECT_THROW(write(), ReportError);
    EXPECT_EQ(sheets().size(), before);
    // Either way the template was closed again.
    EXPECT_EQ(m_app->Workbooks().Count(), 1);

    // A template folder that is not registered: False before anything opens.
    platform::db::Database system = platform::db::Database::open(
        plenora::session().folders.g_SystemDir + u"/System.mdb"_s, platform::settings::systemMdbPassword());
    // Kept for last, since the missing folder ends each later write() early.
    system.execute(u"DELETE FROM T_FILEDIR WHERE Category = 'Template'"_s);
    // The main line is still deleted here, so False instead of ReportError shows that the folder
    // is looked up first.
    EXPECT_FALSE(write());
    EXPECT_EQ(m_app->Workbooks().Count(), 1);
}

} // namespace
