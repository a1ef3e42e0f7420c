/*
 * Runs the batch writers on a small installation and checks the saved work file as read back from
 * disk. A test picks the kind, which gives it the session's bag, changes entries in that bag,
 * inserts a design under a tool id and then runs the writer; the bag and the rows must both be in
 * place before the run. The Frame tests use kind WU1 for what concerns the file as a whole: sheet
 * names and order, protection, failed runs and logging. The Members table checks the blocks that
 * differ by kind, box by box. The last suite prints the demo designs instead of rows of its own.
 */
#include "BatchFixture.h"

#include "second/batch/BatchWriter.h"
#include "second/core/CLS_MOUSIKOMI09BHENSYU.h"
#include "second/core/CLS_MOUSIKOMI0CVHENSYU.h"
#include "second/core/CLS_MOUSIKOMICTHENSYU.h"
#include "second/core/CLS_MOUSIKOMIDIHENSYU.h"
#include "second/core/CLS_MOUSIKOMIWLM09AHENSYU.h"
#include "second/core/CLS_MOUSIKOMIWLM12HENSYU.h"
#include "second/core/QuorinKinds.h"

#include "platform/excel/ZipArchive.h"
#include "platform/excel/crypto/PackageEncryption.h"
#include "platform/settings/Settings.h"

#include <ostream>

#include "tests/support/CaseName.h"
#include "tests/support/LoggedWarnings.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>

#include <functional>

using namespace quorin;
using namespace batchtest;
using plenora::testing::LoggedWarnings;

namespace {

using plenora::testing::PrintTo;

// The id under which the tests insert their own rows. It differs from the demo designs' ids,
// MKT3101 to MKT3107, so the two sets of insured do not mix.
const QString Tool = QStringLiteral("MKT9001");
const QString Mark = QStringLiteral("●");

// Functions and not constants, so the settings are read when a test runs and not during static
// initialisation.
QString book() { return platform::settings::workbookPassword(); }
QString sheetPw() { return platform::settings::sheetPassword(); }

// The smallest design that prints. Code and name are given and the rest comes from Product's
// defaults: type 基本型, 10 years, 5000 yen.
std::vector<Product> mainOnly() { return {{QStringLiteral("WU1"), QStringLiteral("入院保障保険")}}; }

// --- the frame (through the 09B member, whose shapes are the frame's) --------------

class Frame : public testing::Test
{
protected:
    // The kind is set before each test body, and m_bag is the bag the run will read. Tests that
    // need other entries change it before they call run().
    void SetUp() override { m_bag = m_fx.useKind(QStringLiteral("WU1")); }

    // Builds a new writer for each call, so an originals run hands nothing to a following copies
    // run through the writer object. The result is the writer's own success flag.
    bool run(bool copies)
    {
        return makeBatchWriter(QStringLiteral("WU1"))->TransMoshikomishoShutsuryoku(Tool, book(), sheetPw(), copies);
    }
    std::vector<SavedSheet> saved(bool copies) { return BatchInstallation::read(m_fx.workFile(copies), book()); }
    // The one sheet of one insured with `columns` over the defaults.
    SavedSheet one(const QVariantMap &columns, bool copies = false)
    {
        // A helper that returns a value cannot use ASSERT, which needs a void function. It
        // therefore records failures with EXPECT and returns an empty SavedSheet if no sheet was
        // read, so front() is not called on an empty vector.
        m_fx.addDesign(Tool, {{1, columns}}, mainOnly());
        EXPECT_TRUE(run(copies));
        const auto sheets = saved(copies);
        EXPECT_EQ(sheets.size(), 1u);
        return sheets.empty() ? SavedSheet{} : sheets.front();
    }

    // Constructed anew for each test, with the clock fixed at 2026-12-16. Rows and saved files of
    // one test therefore do not reach another.
    BatchInstallation m_fx;
    std::shared_ptr<RepresentativeBag> m_bag;
};

TEST_F(Frame, savesOneProtectedSheetPerInsuredInAscendingOrderAndNoBlankSheet)
{
    // The ids are inserted as 3, 1, 2 to show that the sheets follow the id and not the order of
    // insertion. The spaces around 一郎 show that the name is trimmed before it becomes part of the
    // sheet name.
    m_fx.addDesign(Tool,
                   {{3, {{QStringLiteral("Hihokensha_Shimei"), QStringLiteral("三郎")}}},
                    {1, {{QStringLiteral("Hihokensha_Shimei"), QStringLiteral(" 一郎 ")}}},
                    {2, {{QStringLiteral("Hihokensha_Shimei"), QStringLiteral("二郎")}}}},
                   mainOnly());
    ASSERT_TRUE(run(false));
    const auto sheets = saved(false);
    ASSERT_EQ(sheets.size(), 3u);
    EXPECT_EQ(sheets[0].name, QStringLiteral("1_一郎"));
    EXPECT_EQ(sheets[1].name, QStringLiteral("2_二郎"));
    EXPECT_EQ(sheets[2].name, QStringLiteral("3_三郎"));
    for (const SavedSheet &s : sheets)
        EXPECT_TRUE(s.protectedContents) << s.name.toStdString();
    // The file must really be encrypted: opening it with another password throws. The next check
    // shows that an originals run leaves no copies file behind.
    EXPECT_THROW(BatchInstallation::read(m_fx.workFile(false), QStringLiteral("wrong")), std::exception);
    EXPECT_FALSE(QFile::exists(m_fx.workFile(true)));
}

TEST_F(Frame, everyInsuredsSheetIsWrittenAlikeWhicheverOpeningOfTheTemplateItCameFrom)
{
    // Four insured of the same values: the first two openings of the template read the
    // file, the later ones copy what was read. The sheet and drawing parts of the saved
    // package are byte for byte the same, and nothing of one insured reaches the next.
    const QVariantMap same{{QStringLiteral("Hihokensha_Shimei"), QStringLiteral("同姓 同名")},
                           {QStringLiteral("Hihokensha_Age"), 41}};
    // Equal values for all four insured make any difference between two sheets a trace of how the
    // template was opened or of the insured written before.
    m_fx.addDesign(Tool, {{1, same}, {2, same}, {3, same}, {4, same}}, mainOnly());
    ASSERT_TRUE(run(false));
    // The saved file is an encrypted container, so it has to be decrypted before its zip entries
    // can be compared as raw bytes.
    const platform::excel::ZipArchive zip = platform::excel::ZipArchive::fromBytes(
        platform::excel::crypto::readEncryptedFile(m_fx.workFile(false), book()));
    // Insured 4 and 3 (written first) read the template, 2 and 1 copied it; sheet 1 is the
    // selected one. xl/worksheets/sheet3.xml against sheet2.xml,
    // xl/drawings/_rels/drawing4.xml.rels against drawing2.xml.rels, and so on.
    static const QRegularExpression numbered(QStringLiteral(
        "^(xl/(?:worksheets/sheet|drawings/drawing|drawings/_rels/drawing))([3-9])(\\.xml(?:\\.rels)?)$"));
    int compared = 0;
    for (const QString &name : zip.names()) {
        const QRegularExpressionMatch m = numbered.match(name);
        if (!m.hasMatch())
            continue;
        // Swaps the part's number for 2 and keeps the rest of the path: captures
        // "xl/drawings/drawing", "4" and ".xml" give "xl/drawings/drawing2.xml". The pattern
        // starts at 3, so sheet 1, which differs by being selected, and the reference itself are
        // passed over.
        const QString first = m.captured(1) + QLatin1Char('2') + m.captured(3);
        ASSERT_TRUE(zip.contains(first)) << first.toStdString();
        EXPECT_EQ(zip.entry(name), zip.entry(first)) << name.toStdString();
        ++compared;
    }
    // Guards against a pattern that matches nothing: sheets 3 and 4 and drawings 3 and 4 make four
    // comparisons, and relationship parts add to that. The check after it shows that no fifth
    // sheet was saved for the four insured.
    EXPECT_GE(compared, 4) << "two sheets and their drawings against the second";
    EXPECT_FALSE(zip.contains(QStringLiteral("xl/worksheets/sheet5.xml")));
}

// The name part falls back to age and sex when the trimmed name is empty. Here two spaces and an
// age of 35 give "1_35歳"; the direct call below adds 男 for "4_35歳男".
TEST_F(Frame, namesANamelessInsuredByAgeAndCellC10AndDropsWhatASheetNameCannotHold)
{
    EXPECT_EQ(
        one({{QStringLiteral("Hihokensha_Shimei"), QStringLiteral("  ")}, {QStringLiteral("Hihokensha_Age"), 35}}).name,
        QStringLiteral("1_35歳"));
    EXPECT_EQ(batchSheetName(QStringLiteral("4"), QString(), QStringLiteral("35歳"), QStringLiteral("男")),
              QStringLiteral("4_35歳男"));
    EXPECT_EQ(batchSheetName(QStringLiteral("5"), QStringLiteral("a/b:c\\d?e*f[g]"), {}, {}),
              QStringLiteral("5_abcdefg"));
    // Excel allows 31 characters for a sheet name. "12_" takes three of them, so 28 of the 40 name
    // characters remain.
    EXPECT_EQ(batchSheetName(QStringLiteral("12"), QString(40, u'名'), {}, {}).size(), 31);
}

// Whatever was typed or pasted as the insured's name, the batch writes its
// sheet: what the workbook refuses is dropped.
struct HostileName
{
    // Becomes the last part of the test's name, so it must be unique in the suite and made of
    // letters, digits or underscores.
    const char *label;
    QString name;
    // The complete expected name, with the "1_" prefix that comes from the id of the one insured.
    QString sheet;
};

// googletest finds this overload through the argument's namespace and prints the label. Without it
// a failure would show the struct as raw bytes.
void PrintTo(const HostileName &c, std::ostream *os) { *os << c.label; }

// Frame already derives from testing::Test, so the parameter comes in through WithParamInterface.
// Deriving from TestWithParam as well would bring in a second Test base.
class BatchName : public Frame, public testing::WithParamInterface<HostileName>
{
};

TEST_P(BatchName, aNameASheetCannotCarryNoLongerFailsTheBatch)
{
    EXPECT_EQ(one({{QStringLiteral("Hihokensha_Shimei"), GetParam().name}}).name, GetParam().sheet);
}

// Two cases depend on the order of the steps. In ApostropheBeforeAControl the apostrophe becomes
// the last character once the control is dropped, so it must be trimmed after that. In
// PairAtTheCut "1_" and 28 characters fill 30 places and the surrogate pair needs 31 and 32. A
// plain cut at 31 would keep half of it, so the whole pair goes and the name ends at 30.
INSTANTIATE_TEST_SUITE_P(
    Names, BatchName,
    testing::Values(HostileName{"Slash", QStringLiteral("山田/太郎"), QStringLiteral("1_山田太郎")},
                    HostileName{"TrailingApostrophe", QStringLiteral("O'"), QStringLiteral("1_O")},
                    HostileName{"TabAndLineBreak", QStringLiteral("山田\t太郎\r\n"), QStringLiteral("1_山田太郎")},
                    HostileName{"NonCharacters", QStringLiteral("山田\uFFFE太郎\uFFFF"), QStringLiteral("1_山田太郎")},
                    HostileName{"OtherControls",
                                QStringLiteral("山") + QChar(0x01) + QStringLiteral("田") + QChar(0x1B)
                                    + QStringLiteral("太") + QChar(0x1F) + QStringLiteral("郎"),
                                QStringLiteral("1_山田太郎")},
                    HostileName{"ApostropheBeforeAControl", QStringLiteral("O'") + QChar(0x07), QStringLiteral("1_O")},
                    HostileName{"PairAtTheCut", QString(28, u'名') + QStringLiteral("\U00020BB7"),
                                QStringLiteral("1_") + QString(28, u'名')}),
    [](const testing::TestParamInfo<HostileName> &p) { return std::string(p.param.label); });

// What the frame writes of one insured (the contractor, birth date and age, sex,
// contract date, premium, payment way and route, address, income bracket, postal
// boxes) is a case folder under cases/ each (insured_<case>), compared as the
// whole saved work file by BatchWriterCasesTest.cpp.

TEST_F(Frame, originalsCarryTheCompanyBlockAndCopiesTheInsuredsName)
{
    // The surrounding spaces must not take up boxes. Trimmed, the five digits go to
    // txtKanyushaBango1 to 5 and boxes 6 to 11 stay empty, as the loop below checks.
    m_bag->cMkh().setKskanyusyabangou(QStringLiteral(" 12345 "));
    m_fx.addDesign(Tool, {{1, {}}}, mainOnly());
    // Both runs use the same bag and the same rows, so the differences checked below come from the
    // `copies` argument alone.
    ASSERT_TRUE(run(false));
    ASSERT_TRUE(run(true));
    const SavedSheet original = saved(false).front();
    const SavedSheet copy = saved(true).front();

    EXPECT_EQ(original.text.value(QStringLiteral("txtHihokensyaMei")), QString());
    EXPECT_EQ(original.text.value(QStringLiteral("txtHokenryoBubun")), QStringLiteral("S 建"));
    EXPECT_EQ(original.text.value(QStringLiteral("txtToday")), QStringLiteral("2026/12/16")) << "as the contract date";
    EXPECT_EQ(original.text.value(QStringLiteral("txtSyusyokuCode1")), QStringLiteral("A"));
    EXPECT_EQ(original.text.value(QStringLiteral("txtSyusyokuCode3")), QStringLiteral("2"));
    for (int i = 1; i <= 11; ++i)
        EXPECT_EQ(original.text.value(QStringLiteral("txtKanyushaBango%1").arg(i)),
                  i <= 5 ? QString::number(i) : QString());

    EXPECT_EQ(copy.text.value(QStringLiteral("txtHihokensyaMei")), QStringLiteral("試験　太郎"));
    // These boxes are filled on the original, as checked above, and have to be blank on the copy.
    // The contract date and page number that follow show that the copy is otherwise filled in.
    for (const char *shape : {"txtHokenryoBubun", "txtToday", "txtSyusyokuCode1", "txtKanyushaBango1"})
        EXPECT_EQ(copy.text.value(QString::fromLatin1(shape)), QString()) << shape;
    EXPECT_EQ(copy.text.value(QStringLiteral("txtKeyakuHi")), QStringLiteral("2016/07/01"));
    EXPECT_EQ(copy.text.value(QStringLiteral("txtPage1")), QStringLiteral("1"));
}

TEST_F(Frame, anInsuredWithoutProductsFailsTheRunAndKeepsThePreviousFile)
{
    m_fx.addDesign(Tool, {{1, {}}, {2, {}}}, mainOnly());
    ASSERT_TRUE(run(false));
    const QByteArray before = readAll(m_fx.workFile(false));
    // With an empty product list and the "noProducts" column, insured 3 has no line to print. One
    // such insured fails the whole run, and no file with part of the design is left.
    m_fx.addDesign(Tool, {{3, {{QStringLiteral("noProducts"), true}}}}, {});
    EXPECT_FALSE(run(false));
    // Comparing bytes shows that the earlier file was not replaced or saved again, which a check
    // of its existence would miss.
    EXPECT_EQ(readAll(m_fx.workFile(false)), before);
}

// No design is inserted, so the tool id has no rows. The snapshots compare the installation before
// and after both runs, so any file written in it would show up, not just the work file.
TEST_F(Frame, aToolIdWithoutInsuredWritesNothing)
{
    const auto before = m_fx.installation().snapshot();
    EXPECT_FALSE(run(false));
    EXPECT_FALSE(run(true));
    EXPECT_EQ(m_fx.installation().snapshot(), before);
}

// Fifteen products need 18 lines on a WU1 sheet: the main line, its two clause lines, 14 riders
// and the closing 指定代理請求特約 line. The run has to fail instead of leaving lines out, and no work
// file may appear.
TEST_F(Frame, moreLinesThanTheTemplateHoldsFailTheRun)
{
    std::vector<Product> many = mainOnly();
    for (int i = 0; i < 14; ++i)
        many.push_back({QStringLiteral("HT3"), QStringLiteral("手術特約")});
    m_fx.addDesign(Tool, {{1, {}}}, many);
    EXPECT_FALSE(run(false));
    EXPECT_FALSE(QFile::exists(m_fx.workFile(false)));
}

TEST_F(Frame, aFailedRunIsLoggedInTheBatchCategoryWithoutTheInsuredsEntries)
{
    std::vector<Product> many = mainOnly();
    for (int i = 0; i < 14; ++i)
        many.push_back({QStringLiteral("HT3"), QStringLiteral("手術特約")});
    m_fx.addDesign(Tool, {{1, {}}}, many);
    // Created after the rows are inserted and just before the run, so the lines it holds belong to
    // the run. The failure's own message is expected last.
    LoggedWarnings log;
    EXPECT_FALSE(run(false));
    ASSERT_FALSE(log.lines().isEmpty());
    EXPECT_EQ(log.categories().back(), QStringLiteral("quorin.batch"));
    EXPECT_TRUE(log.lines().back().startsWith(QStringLiteral("\"CLS_IKATSUMOUSI_09B\" stopped: ")))
        << log.lines().back().toStdString();
    // Searches all logged lines, not just the last one. The birth date is looked for both as bare
    // digits and with slashes, since either form would give the insured away.
    const QString all = log.lines().join(u'\n');
    for (const char *entry :
         {"試験", "太郎", "ｼｹﾝ", "19750102", "1975/01/02", "株式会社テスト", "東京都港区", "03-1111-2222"})
        EXPECT_FALSE(all.contains(QString::fromUtf8(entry))) << entry << " in: " << all.toStdString();
}

TEST(BatchRegistry, registersTheBatchWriterOfEveryKind)
{
    // The registry is shared by the whole process. Clearing it first means that the entries found
    // below come from registerBatchWriters, and clearing it at the end keeps them from later
    // tests.
    QuorinKinds::clear();
    registerBatchWriters();
    for (const char *kind : {"WT2", "WS2", "WV2", "WU1", "CS3", "DI2", "TF1"}) {
        const auto *entry = QuorinKinds::find(QString::fromLatin1(kind));
        ASSERT_NE(entry, nullptr) << kind;
        ASSERT_TRUE(entry->batch) << kind;
        EXPECT_NE(entry->batch(), nullptr) << kind;
    }
    // A kind without batch forms gives a null pointer, not an exception, so callers have to test
    // the result before they use it.
    EXPECT_EQ(makeBatchWriter(QStringLiteral("LT4")), nullptr);
    EXPECT_EQ(makeBatchWriter(QStringLiteral("WU1"))->member().className, QStringLiteral("CLS_IKATSUMOUSI_09B"));
    QuorinKinds::clear();
}

// --- the members ---------------------------------------------------------------------

struct MemberCase
{
    const char *name;
    QString kind;
    std::vector<Product> products;
    // Changes the kind's bag after useKind and before the run. Left empty, the form is printed
    // from the bag as useKind returns it.
    std::function<void(RepresentativeBag &)> entries;
    bool copies = false;
    // Boxes to compare; others on the sheet are not looked at. An entry of "" requires the box to
    // exist and be empty.
    QMap<QString, QString> text; // shape → text ("" for empty)
    // Sizes differ by kind for the same text: the (注) line is set in 7.5 points for WU1, WS2 and
    // WV2, 8 for CS3 and 8.5 for WT2.
    QMap<QString, double> size;  // shape → font size
};

class Members : public testing::TestWithParam<MemberCase>
{
protected:
    BatchInstallation m_fx;
};

// Prints one insured with default columns for each table row, so what changes between rows of a
// kind is the products, the bag's entries and the choice of originals or copies.
TEST_P(Members, fillTheirOwnBlocks)
{
    const MemberCase &c = GetParam();
    // The bag must be the one the session holds, since the writer is given no bag. useKind
    // therefore comes first and `entries` works on what it returns.
    auto bag = m_fx.useKind(c.kind);
    if (c.entries)
        c.entries(*bag);
    m_fx.addDesign(Tool, {{1, {}}}, c.products);
    ASSERT_TRUE(makeBatchWriter(c.kind)->TransMoshikomishoShutsuryoku(Tool, book(), sheetPw(), c.copies));
    const SavedSheet sheet = BatchInstallation::read(m_fx.workFile(c.copies), book()).front();
    for (auto it = c.text.begin(); it != c.text.end(); ++it) {
        // QMap::value gives an empty string for a missing key, so without this check a misspelt or
        // missing shape would pass wherever "" is expected.
        ASSERT_TRUE(sheet.text.contains(it.key())) << it.key().toStdString();
        EXPECT_EQ(sheet.text.value(it.key()), it.value()) << it.key().toStdString();
    }
    for (auto it = c.size.begin(); it != c.size.end(); ++it)
        EXPECT_DOUBLE_EQ(sheet.size.value(it.key()), it.value()) << it.key().toStdString();
}

// Builds a product line from the columns the cases vary. Period and type code decide clause texts:
// WU1 with 99 and "1" prints both clauses as 付加あり, with 60 and "2" as 付加なし. Main code XX1 with 99
// and "1" gives 付加なし too, so the product code counts as well.
Product p(const char *code, const char *name, QVariant haraiYear = 10, const char *kataCode = "0",
          const char *kata = "基本型", QVariant nenkin = 0)
{
    // kataMoshikomi keeps its default here, and the CS3 cases that need another value set it
    // afterwards. There a 20-character name with a three-character type prints both, 23 characters
    // without the spaces. With a four-character type it prints the name alone. An empty type
    // leaves a trailing space after the name, a Null one does not.
    Product r{QString::fromLatin1(code), QString::fromUtf8(name)};
    r.haraiYear = haraiYear;
    r.kataCode = QString::fromLatin1(kataCode);
    // The comparison is exact to the character width. With 99 years the WV2 case with the
    // full-width Ｐ in this text prints two clause lines; the 60-year case with an ASCII P prints
    // neither.
    r.kata = QString::fromUtf8(kata);
    r.nenkinYears = nenkin;
    return r;
}

// The three helpers name the boxes of one printed row, so line(5), period(5) and amount(5) stand
// side by side. Rows count from 1 and include clause and note rows, so n is not the product's
// index.
QString line(int n) { return QStringLiteral("txtSyukeyaku%1").arg(n); }
QString amount(int n) { return QStringLiteral("txtHokenKinkaku%1").arg(n); }
QString period(int n) { return QStringLiteral("txtHokenkikan%1").arg(n); }

// Takes a row of its own under the H72 or H82 rider, whose amount box shows "(注)" instead of a
// sum. DI2 and TF1 print H72 as an ordinary line without it. The leading space is part of the
// expected text.
const QString Note = QStringLiteral(" （注）先進医療に係る技術料と同額（上限1,000万円）");
// Printed after the product lines when setSubstituteselect(1) was called; with 2 or no call the
// form shows the 付加なし text below. For DI2 and TF1 one more line follows, for リビング・ニーズ特約.
const QString Proxy = QStringLiteral("指定代理請求特約");
const QString NoProxy = QStringLiteral("指定代理請求特約付加なし");
// The default amount of 5000 yen as printed, with a thousands separator and two spaces before the
// unit.
const QString Amount = QStringLiteral("5,000  円");

template <class Bag>
std::function<void(RepresentativeBag &)> with(std::function<void(Bag &)> set)
{
    // `set` is captured by value because the returned function is stored in the table and outlives
    // this call. The cast to a reference throws std::bad_cast if the kind's bag is of another
    // class, so a wrong pairing in the table cannot go unnoticed. Bag has to be named at the call,
    // as it cannot be deduced from a lambda.
    return [set](RepresentativeBag &bag) { set(dynamic_cast<Bag &>(bag)); };
}

// clang-format off
const MemberCase MemberCases[] = {
    // 09B
    {"b09_wholeLifeNoAccident", QStringLiteral("WU1"), {p("WU1", "入院保障保険", 99, "1")}, {}, false,
     {{line(1), QStringLiteral("入院保障保険 基本型")}, {amount(1), Amount},
      {line(2), QStringLiteral(" 死亡保険金不担保特約(入院保障保険(終身型 09)用) 付加あり　死亡保険金はありません")},
      {line(3), QStringLiteral(" 無事故割引特則付加あり")}, {line(4), NoProxy}, {amount(2), QString()}},
     {{line(2), 7.5}, {line(3), 7.5}}},
    {"b09_otherTypeAndPeriod", QStringLiteral("WU1"), {p("WU1", "入院保障保険", 60, "2")}, {}, false,
     {{line(2), QStringLiteral(" 死亡保険金不担保特約(入院保障保険(終身型 09)用) 付加なし　死亡保険金は主契約の入院給付金日額の10倍")},
      {line(3), QStringLiteral(" 無事故割引特則付加なし")}}, {}},
    {"b09_otherMainCode", QStringLiteral("WU1"), {p("XX1", "他商品", 99, "1")}, {}, false,
     {{line(2), QStringLiteral(" 死亡保険金不担保特約(入院保障保険(終身型 09)用) 付加なし　死亡保険金は主契約の入院給付金日額の10倍")},
      {line(3), QStringLiteral(" 無事故割引特則付加なし")}}, {}},
    {"b09_noteAfterH72", QStringLiteral("WU1"), {p("WU1", "入院保障保険"), p("H72", "先進医療特約"), p("HT3", "手術特約")},
     with<CLS_MOUSIKOMI09BHENSYU>([](auto &b) { b.setSubstituteselect(1); b.setSubstituterelationship(QStringLiteral("妻")); }), false,
     {{line(4), QStringLiteral("先進医療特約 基本型")}, {amount(4), QStringLiteral("(注)")}, {line(5), Note},
      {period(5), QString()}, {amount(5), QString()}, {line(6), QStringLiteral("手術特約 基本型")}, {amount(6), Amount},
      {line(7), Proxy}, {QStringLiteral("txtSiteiKankei"), QStringLiteral("妻")}},
     {{line(5), 7.5}}},
    {"b09_designatedBeneficiary", QStringLiteral("WU1"), {p("WU1", "入院保障保険")},
     with<CLS_MOUSIKOMI09BHENSYU>([](auto &b) {
         // Type 2 sets the txtUketoriSitei mark and prints reading, relationship and share, but
         // this name is held back and txtUketoriMei stays empty. The share "50" is printed as
         // "50%".
         b.setBeneficiarytype(2); b.setBeneficiaryname(QStringLiteral("被保険者申込書の通り"));
         b.setBeneficiarynamefuri(QStringLiteral("ﾂﾏ")); b.setBeneficiaryrelationship(QStringLiteral("妻"));
         // The declaration codes do not mean the same for each kind: 2 marks txtKenkousindanKeka
         // here, but txtKokuchisyo for WV2 and DI2.
         b.setBeneficiarypercentage(QStringLiteral("50")); b.cMkh().setKskokutichk(2); }), false,
     {{QStringLiteral("txtUketoriSitei"), Mark}, {QStringLiteral("txtUketoriHoken"), QString()},
      {QStringLiteral("txtUketoriMei"), QString()}, {QStringLiteral("txtUketoriHuMei"), QStringLiteral("ﾂﾏ")},
      {QStringLiteral("txtSibouKankei"), QStringLiteral("妻")}, {QStringLiteral("txtWariai"), QStringLiteral("50%")},
      {QStringLiteral("txtKenkousindanKeka"), Mark}, {QStringLiteral("txtKokuchisyo"), QString()},
      {QStringLiteral("txtSiteiKankei"), QString()}},
     {{QStringLiteral("txtWariai"), 7.5}}},
    {"b09_bereavedFamily", QStringLiteral("WU1"), {p("WU1", "入院保障保険")},
     with<CLS_MOUSIKOMI09BHENSYU>([](auto &b) {
         // Type 3 sets the same mark as type 2, but here the name is printed. Declaration code 3
         // moves the mark to txtKokuchisyo.
         b.setBeneficiarytype(3); b.setBeneficiaryname(QStringLiteral("労基法施行規則の遺族"));
         b.setBeneficiarypercentage(QStringLiteral("100")); b.cMkh().setKskokutichk(3); }), false,
     {{QStringLiteral("txtUketoriSitei"), Mark}, {QStringLiteral("txtUketoriMei"), QStringLiteral("労基法施行規則の遺族")},
      {QStringLiteral("txtWariai"), QStringLiteral("100%")}, {QStringLiteral("txtKokuchisyo"), Mark},
      {QStringLiteral("txtKenkousindanKeka"), QString()}}, {}},
    {"b09_copyHasNoDeclarationMark", QStringLiteral("WU1"), {p("WU1", "入院保障保険")},
     with<CLS_MOUSIKOMI09BHENSYU>([](auto &b) { b.cMkh().setKskokutichk(2); }), true,
     {{QStringLiteral("txtKenkousindanKeka"), QString()}, {QStringLiteral("txtWariai"), QString()}}, {}},
    // CT
    {"ct_noteAndClause", QStringLiteral("CS3"), {p("CS3", "ガン治療保険"), p("H82", "先進医療特約"), p("H42", "上皮内新生物治療給付特約")},
     {}, false,
     {{line(1), QStringLiteral("ガン治療保険 基本型")}, {amount(2), QStringLiteral("(注)")}, {line(3), Note},
      {line(4), QStringLiteral("上皮内新生物治療給付特約 基本型")}, {amount(4), Amount},
      {line(5), QStringLiteral(" 主契約に上皮内新生物治療給付特約が付加されている場合の特則付加あり")}, {amount(5), QString()},
      {line(6), NoProxy}, {QStringLiteral("txtSiteiKankei"), QString()}},
     {{line(3), 8}}},
    {"ct_23Characters", QStringLiteral("CS3"),
     {[] { Product r = p("CS3", "一二三四五六七八九十一二三四五六七八九十"); r.kataMoshikomi = QStringLiteral(" 甲乙丙 "); return r; }(),
      [] { Product r = p("H42", "一二三四五六七八九十一二三四五六七八九十"); r.kataMoshikomi = QStringLiteral("甲乙丙丁"); return r; }(),
      [] { Product r = p("H50", "短い名"); r.kataMoshikomi = QString(); return r; }(),
      [] { Product r = p("H51", "型名なし"); r.kataMoshikomi = QVariant(); return r; }()},
     with<CLS_MOUSIKOMICTHENSYU>([](auto &b) { b.setSubstituteselect(1); b.setSubstituterelationship(QStringLiteral("子")); }), false,
     {{line(1), QStringLiteral("一二三四五六七八九十一二三四五六七八九十  甲乙丙 ")},
      {line(2), QStringLiteral("一二三四五六七八九十一二三四五六七八九十")}, {line(4), QStringLiteral("短い名 ")},
      {line(5), QStringLiteral("型名なし")}, {line(6), Proxy}, {QStringLiteral("txtSiteiKankei"), QStringLiteral("子")}}, {}},
    // WLM09A1 (WT2)
    {"wt2_notesAtEightAndAHalf", QStringLiteral("WT2"),
     {p("WT2", "終身医療保険"), p("H72", "先進医療特約"), p("CC4", "がん治療特約"), p("H82", "先進医療特約")},
     with<CLS_MOUSIKOMIWLM09AHENSYU>([](auto &b) { b.setSubstituteselect(1); b.setSubstituterelationship(QStringLiteral("夫")); b.cMkh().setKskokutichk(3); }), false,
     {{amount(2), QStringLiteral("(注)")}, {line(3), Note}, {line(4), QStringLiteral("がん治療特約 基本型")}, {amount(4), Amount},
      {amount(5), QStringLiteral("(注)")}, {line(6), Note}, {line(7), Proxy}, {QStringLiteral("txtHihoKankei"), QStringLiteral("夫")},
      {QStringLiteral("txtKokuchisyo"), Mark}, {QStringLiteral("txtHihoMei"), QString()},
      {QStringLiteral("txtHaraikomiHouho"), QStringLiteral("月払")}, {QStringLiteral("txtHaraikomiKeiro"), QStringLiteral("口座振替")}},
     {{line(3), 8.5}, {line(6), 8.5}}},
    {"wt2_copyShowsTheInsuredsName", QStringLiteral("WT2"), {p("WT2", "終身医療保険")},
     with<CLS_MOUSIKOMIWLM09AHENSYU>([](auto &b) { b.cMkh().setKskokutichk(2); }), true,
     {{QStringLiteral("txtHihoMei"), QStringLiteral("試験　太郎")}, {QStringLiteral("txtKenkousindanKeka"), QString()},
      {line(2), NoProxy}}, {}},
    // 09A2 (WS2)
    {"ws2_deathSentenceLowSurrenderAndNote", QStringLiteral("WS2"),
     {p("WS2", "無解約終身医療"), p("CC4", "がん治療特約"), p("H72", "先進医療特約")},
     with<CLS_MOUSIKOMIWLM09AHENSYU>([](auto &b) { b.setBeneficiarytype(1); b.setBeneficiaryname(QStringLiteral("契約者")); }), false,
     {{line(2), QStringLiteral("  主契約の死亡保険金は、主契約の入院給付金日額の10倍")}, {line(3), QStringLiteral("がん治療特約 基本型")},
      {line(4), QStringLiteral("  低払いもどし金特則付加あり  低払いもどし金割合0%")}, {amount(4), QString()},
      {amount(5), QStringLiteral("(注)")}, {line(6), Note}, {line(7), NoProxy},
      {QStringLiteral("txtHihoAddress"), QStringLiteral("東京都港区一丁目")}, {QStringLiteral("txtUketoriHoken"), Mark},
      {QStringLiteral("txtUketoriMei"), QStringLiteral("契約者")}},
     {{line(2), 7.5}, {line(4), 8.5}, {line(6), 7.5}}},
    {"ws2_firstRowWithANoteCode", QStringLiteral("WS2"), {p("H82", "先進医療特約"), p("HM3", "女性疾病特約")}, {}, false,
     {{amount(1), QStringLiteral("(注)")}, {line(2), Note}, {line(3), QStringLiteral("女性疾病特約 基本型")}, {line(4), NoProxy}}, {}},
    // WLM12 (WV2)
    {"wlm12_wholeLifeBothClauses", QStringLiteral("WV2"),
     {p("WV2", "無解約終身医療(12)", 99, "2", "生習病・Ｐ免特則"), p("H72", "先進医療特約"), p("DH3", "入院一時金特約")},
     with<CLS_MOUSIKOMIWLM12HENSYU>([](auto &b) { b.setSubstituteselect(1); b.setBeneficiarytype(1); b.setBeneficiaryname(QStringLiteral("契約者")); b.cMkh().setKskokutichk(1); }), false,
     {{line(1), QStringLiteral("無解約終身医療(12)")},
      {line(2), QStringLiteral(" 死亡保険金不担保特約（無解約払いもどし金型終身医療保険（12）用）付加あり")},
      {line(3), QStringLiteral(" 死亡保険金はありません")}, {line(4), QStringLiteral(" 生活習慣病入院給付特則付加あり")},
      {line(5), QStringLiteral(" 3大疾病診断保険料払込免除特則付加あり")}, {line(6), QStringLiteral("先進医療特約")},
      {amount(6), QStringLiteral("(注)")}, {line(7), Note}, {line(8), QStringLiteral("入院一時金特約")}, {line(9), Proxy},
      {QStringLiteral("txtUketoriHoken"), Mark}, {QStringLiteral("txtUketoriMei"), QString()},
      {QStringLiteral("txtKenkousindanKeka"), Mark}},
     {{line(2), 7.5}, {line(5), 7.5}, {line(7), 7.5}}},
    {"wlm12_otherPeriodNoClause", QStringLiteral("WV2"), {p("WV2", "無解約終身医療(12)", 60, "2", "生習病・P免特則")},
     with<CLS_MOUSIKOMIWLM12HENSYU>([](auto &b) { b.cMkh().setKskokutichk(2); }), false,
     {{line(2), QStringLiteral(" 死亡保険金不担保特約（無解約払いもどし金型終身医療保険（12）用）付加なし")},
      {line(3), QStringLiteral(" 死亡保険金は入院給付金日額の10倍")}, {line(4), NoProxy}, {QStringLiteral("txtKokuchisyo"), Mark}}, {}},
    {"wlm12_firstRowH72", QStringLiteral("WV2"), {p("H72", "先進医療特約"), p("DH3", "入院一時金特約")}, {}, false,
     {{amount(1), QStringLiteral("(注)")}, {line(2), Note}, {line(3), QStringLiteral("入院一時金特約")}, {line(4), NoProxy}}, {}},
    // DI
    {"di_twoRowsKeepBothNames", QStringLiteral("DI2"), {p("DI2", "生活障害保障型定期保険"), p("H72", "特定損傷特約")},
     with<CLS_MOUSIKOMIDIHENSYU>([](auto &b) { b.setSubstituteselect(1); b.setSpecialcontractyes(1); b.setBeneficiarytype(1);
                                               // Type 1 marks txtUketoriHoken and leaves the name
                                               // 契約者 unprinted, whereas WS2 prints it for the same
                                               // entries. setSpecialcontractyes(1) gives the
                                               // リビング・ニーズ特約 line without 付加なし.
                                               b.setBeneficiaryname(QStringLiteral("契約者")); b.setBeneficiarypercentage(QStringLiteral("100")); }), false,
     {{line(1), QStringLiteral("生活障害保障型定期保険")}, {line(2), QStringLiteral("特定損傷特約")}, {amount(2), Amount},
      {line(3), Proxy}, {line(4), QStringLiteral("リビング・ニーズ特約")}, {QStringLiteral("txtUketoriHoken"), Mark},
      {QStringLiteral("txtUketoriMei"), QString()}, {QStringLiteral("txtWariai"), QStringLiteral("100%")}},
     {{QStringLiteral("txtWariai"), 7.5}}},
    {"di_noRiders", QStringLiteral("DI2"), {p("DI2", "生活障害保障型定期保険")},
     with<CLS_MOUSIKOMIDIHENSYU>([](auto &b) { b.setSubstituteselect(2); b.cMkh().setKskokutichk(2); }), false,
     {{line(2), NoProxy}, {line(3), QStringLiteral("リビング・ニーズ特約付加なし")}, {QStringLiteral("txtKokuchisyo"), Mark}}, {}},
    // 0CV
    {"cv_annuityYears", QStringLiteral("TF1"), {p("TF1", "無解約払いもどし金型定期保険", 65, "1", "基本型", 10)},
     with<CLS_MOUSIKOMI0CVHENSYU>([](auto &b) { b.setBeneficiarytype(3); b.setBeneficiaryname(QStringLiteral("労基法施行規則の遺族"));
                                                // The share is printed as "100" on this form,
                                                // without the percent sign that WU1 and DI2 add to
                                                // the same entry.
                                                b.setBeneficiarypercentage(QStringLiteral("100")); }), false,
     {{line(2), QStringLiteral("年金払特約（06）＜10年確定年金定額型＞  据置期間：なし  年金支払回数：年1回")}, {amount(2), QString()},
      {line(3), NoProxy}, {line(4), QStringLiteral("リビング・ニーズ特約付加なし")},
      {QStringLiteral("txtUketoriSitei"), Mark}, {QStringLiteral("txtUketoriMei"), QStringLiteral("労基法施行規則の遺族")},
      {QStringLiteral("txtWariai"), QStringLiteral("100")}, {QStringLiteral("txtHihoAddress"), QStringLiteral("東京都港区一丁目")}},
     {{QStringLiteral("txtWariai"), 7.5}}},
    {"cv_noAnnuityTwoRows", QStringLiteral("TF1"), {p("TF1", "無解約払いもどし金型定期保険"), p("H72", "特定損傷特約")}, {}, false,
     {{line(2), QStringLiteral("特定損傷特約")}, {line(3), NoProxy}, {line(4), QStringLiteral("リビング・ニーズ特約付加なし")}}, {}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Cases, Members, testing::ValuesIn(MemberCases), plenora::testing::CaseName());

// Every kind on its demo group design, started as the program starts.
class DemoDesigns : public testing::TestWithParam<const char *>
{
protected:
    BatchInstallation m_fx;
};

TEST_P(DemoDesigns, printsEveryInsuredOfTheDesign)
{
    // The demo rows belong to fixed tool ids, one for each kind, so this test inserts nothing and
    // relies on the installation's own data.
    static const QMap<QString, QString> tool{
        {QStringLiteral("CS3"), QStringLiteral("MKT3101")}, {QStringLiteral("WU1"), QStringLiteral("MKT3102")},
        {QStringLiteral("WT2"), QStringLiteral("MKT3103")}, {QStringLiteral("WS2"), QStringLiteral("MKT3104")},
        {QStringLiteral("WV2"), QStringLiteral("MKT3105")}, {QStringLiteral("DI2"), QStringLiteral("MKT3106")},
        {QStringLiteral("TF1"), QStringLiteral("MKT3107")}};
    const QString kind = QString::fromLatin1(GetParam());
    m_fx.useKind(kind);
    ASSERT_TRUE(makeBatchWriter(kind)->TransMoshikomishoShutsuryoku(tool.value(kind), book(), sheetPw(), false));
    const auto sheets = BatchInstallation::read(m_fx.workFile(false), book());
    // ASSERT stops the test here if the count is wrong, since the lines below index the vector
    // directly.
    ASSERT_EQ(sheets.size(), 3u);
    EXPECT_TRUE(sheets[0].name.startsWith(QStringLiteral("1_")));
    // The third insured of each demo design has no name, so the sheet is named by age, and no sex
    // is added after it.
    EXPECT_EQ(sheets[2].name, QStringLiteral("3_35歳"));
}

// Names each test after its kind, such as printsEveryInsuredOfTheDesign/CS3. Without the function
// the suffix would be a bare index.
INSTANTIATE_TEST_SUITE_P(Kinds, DemoDesigns, testing::Values("CS3", "WU1", "WT2", "WS2", "WV2", "DI2", "TF1"),
                         [](const auto &kind) { return std::string(kind.param); });

} // namespace
