/*
 * Checks the generated demo rows in memory; no database file is built here. The tests ask
 * database() for the rows of a category and product code, find a table by name, and mostly read
 * cells by column name through value() and rowsWhere(). Product codes taken from the lists of
 * Tansu1st and Tansu3rd are followed into the ShohinJyoho database of that code, which is how the
 * separately generated databases are checked against each other. The cached databases are shared
 * by the tests of the process, so they are handed out as const.
 */
#include "install/generator/DemoData.h"

#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

#include <QSet>

#include <algorithm>
#include <map>
#include <stdexcept>

using namespace install;
using plenora::testing::PrintTo;

namespace {

// One database of the demo data, generated on first use (generating all of them
// for every test would cost seconds).
const DatabaseRows *database(const QString &category, const QString &code = QString())
{
    // std::map leaves its entries in place when others are added, so pointers returned earlier
    // stay valid while later calls generate more databases. A container that moves its elements
    // would break callers that hold two of them.
    static std::map<std::pair<QString, QString>, DatabaseRows> cache;
    const auto key = std::make_pair(category, code);
    auto it = cache.find(key);
    if (it == cache.end()) {
        try {
            it = cache.emplace(key, generateDemoDatabase(category, code)).first;
        } catch (const std::invalid_argument &) {
            // When the generator rejects the pair, a null pointer lets the test report it with
            // ASSERT_NE instead of ending in an exception. Nothing is cached in that case, so the
            // next call tries again.
            return nullptr;
        }
    }
    return &it->second;
}

QVariant value(const TableRows &t, const QVariantList &row, const QString &column)
{
    // A missing column gives -1. That is recorded as a failure, and the empty QVariant below keeps
    // row.at() from being called with a negative index. ASSERT_GE cannot be used in a function
    // that returns a value.
    const qsizetype i = t.columns.indexOf(column);
    EXPECT_GE(i, 0) << qPrintable(t.table) << " " << qPrintable(column);
    return i < 0 ? QVariant() : row.at(i);
}

QList<QVariantList> rowsWhere(const TableRows &t, const QString &column, const QVariant &wanted)
{
    // Matches keep the order of the table, which the tests that look at positions rely on. Pass
    // the wanted value in the type the cell holds: text "2" for ShutokuKubun, but the number 1 for
    // Set2.
    QList<QVariantList> found;
    for (const QVariantList &row : t.rows) {
        if (value(t, row, column) == wanted)
            found.append(row);
    }
    return found;
}

} // namespace

TEST(DemoData, twoRunsGiveEqualRowsThatMatchTheirColumns)
{
    const QList<DatabaseRows> demo = generateDemoData();
    // Calls the generator a second time rather than using database(), whose cached copy would only
    // be compared with itself.
    EXPECT_TRUE(generateDemoData() == demo);
    for (const DatabaseRows &db : demo) {
        for (const TableRows &t : db.tables) {
            for (const QVariantList &row : t.rows)
                ASSERT_EQ(row.size(), t.columns.size()) << qPrintable(t.table);
        }
    }
    // Rate rows are unique on their look-up key, or the first row found would be arbitrary.
    for (const DatabaseRows &db : demo) {
        const TableRows *rates = db.find("CMSTM0005");
        if (!rates)
            continue;
        // Starts empty for each database, so only repeats within one rate table count.
        QSet<QString> keys;
        for (const QVariantList &row : rates->rows) {
            QStringList key;
            // The key is the first seven columns by position, so a column inserted among them
            // changes what is checked. The '|' keeps neighbouring cells apart: "1","23" gives 1|23
            // and "12","3" gives 12|3, where plain joining would make both 123.
            for (int i = 0; i < 7; ++i)
                key << row.at(i).toString();
            EXPECT_FALSE(keys.contains(key.join('|'))) << qPrintable(db.productCode) << qPrintable(key.join('|'));
            keys.insert(key.join('|'));
        }
    }
}

struct ListedName
{
    const char *label; // for the test name
    const char *category;
    // Compared as a whole with ShohinMeisho, so full-width and half-width characters and spaces
    // must match exactly.
    const char *name;
};

class MainProductNames : public testing::TestWithParam<ListedName>
{
};

// Every display name that picks a product group, an application form or a rule
// is offered as a main product in the product list of its group.
TEST_P(MainProductNames, isListedAsMainProductOfItsGroup)
{
    const DatabaseRows *db = database(QString::fromLatin1(GetParam().category));
    ASSERT_NE(db, nullptr);
    const TableRows *list = db->find("T_Hyoji");
    ASSERT_NE(list, nullptr);
    const auto rows = rowsWhere(*list, "ShohinMeisho", QString::fromUtf8(GetParam().name));
    // Two rows with the same name would leave open which ShohinCode the name selects, so exactly
    // one is required.
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(value(*list, rows.first(), "ShutokuKubun"), QVariant(QStringLiteral("1")));
    EXPECT_EQ(value(*list, rows.first(), "Set1"), QVariant(1));
    // Follows the code from the list into the product's own database; a null pointer means the
    // list offers a code the generator has no data for.
    const QString code = value(*list, rows.first(), "ShohinCode").toString();
    EXPECT_NE(database("ShohinJyoho", code), nullptr) << qPrintable(code);
}

// The label becomes the end of the test name. GoogleTest accepts only ASCII letters, digits and
// underscores there and needs each to be unique, so the Japanese name cannot serve.
INSTANTIATE_TEST_SUITE_P(
    Groups, MainProductNames,
    testing::Values(ListedName{"CIS", "Tansu3rd", "ガン収入保障保険"}, ListedName{"CT", "Tansu3rd", "ガン治療保険"},
                    ListedName{"Medical09A1", "Tansu3rd", "終身医療(09)(CV有) <ルミエルプラス>"},
                    ListedName{"Medical09A2", "Tansu3rd", "無解約終身医療(09)(CV無) <ルミエル>"},
                    ListedName{"Medical09B", "Tansu3rd", "入院保障保険（終身型 09）"},
                    ListedName{"SUW", "Tansu3rd", "限定告知型終身医療 <ピオニア(60日)>"},
                    ListedName{"NCB", "Tansu3rd", "介護終身保険"},
                    ListedName{"WLM12", "Tansu3rd", "無解約終身医療(12) <ヴェルナ>"},
                    ListedName{"SeriousIllness", "Tansu3rd", "重症化予防支援＜はやめケアサポート＞"},
                    ListedName{"PatientRequested", "Tansu3rd", "患者申出療養給付＜ひろがり療養サポート＞"},
                    ListedName{"LCVWL", "Tansu1st", "終身保険 (低CV型付)"}, ListedName{"WL", "Tansu1st", "終身保険"},
                    ListedName{"LTTP", "Tansu1st", "低払いもどし金型定期保険<LTTP>"},
                    ListedName{"TE1", "Tansu1st", "定期保険"},
                    ListedName{"ITP", "Tansu1st", "初期低払いもどし金型逓増定期保険"},
                    ListedName{"NonRenewableTerm", "Tansu1st", "非更新型定期保険"},
                    ListedName{"DI", "Tansu1st", "生活障害保障型定期保険"},
                    ListedName{"SULTTP", "Tansu1st", "限定告知型定期保険<ｸﾚｱﾄ>"},
                    ListedName{"ZeroCV", "Tansu1st", "無解約払いもどし金型定期保険<ﾌｫﾙﾃ>"}),
    [](const testing::TestParamInfo<ListedName> &p) { return std::string(p.param.label); });

TEST(DemoData, everyCodeTheRulesRecogniseHasItsRateDatabase)
{
    const QStringList codes = {"WL6", "WK3", "LT4", "TE1", "EP1", "TW1", "TZ1", "DR2", "AD2", "DM2", "HA2", "HB2",
                               "HE2", "HY1", "WV2", "WQ2", "WU1", "CS3", "H32", "CI1", "DI2", "TF1", "IA1", "IC1",
                               "WM1", "WT2", "WS2", "TO3", "H72", "DH3", "HT3", "HU3", "HZ1", "CB4", "CC4", "CF4"};
    for (const QString &code : codes) {
        const DatabaseRows *db = database("ShohinJyoho", code);
        ASSERT_NE(db, nullptr) << qPrintable(code);
        const TableRows *master = db->find("T_HyojiHokenshurui");
        ASSERT_NE(master, nullptr);
        // A ShohinJyoho database belongs to one product, so its product master must hold one row
        // and no leftovers of another.
        EXPECT_EQ(master->rows.size(), 1) << qPrintable(code);
    }
    const TableRows *sonkin = database("ShohinJyoho", "WM1")->find("T_SonkinRate");
    ASSERT_NE(sonkin, nullptr);
    // Finding the table is not enough, as it could be empty; rows for the code P have to be there.
    EXPECT_FALSE(rowsWhere(*sonkin, "PritsuyouKataCode", QStringLiteral("P")).isEmpty());
}

TEST(DemoData, increasingTermProductHasFiveAscendingSizeDiscountBands)
{
    const TableRows *bands = database("Kyotsu")->find("CMSTM0040");
    ASSERT_NE(bands, nullptr);
    const auto rows = rowsWhere(*bands, "ShouhinCode", QStringLiteral("TO3"));
    // Must stop the test on failure, because the loop and the lines after it index the rows
    // directly.
    ASSERT_EQ(rows.size(), 5);
    for (int i = 1; i < 5; ++i) {
        EXPECT_GT(value(*bands, rows[i], "KijunHokenkin_From").toLongLong(),
                  value(*bands, rows[i - 1], "KijunHokenkin_From").toLongLong());
    }
    // The first band starts at 0, so no small sum falls below the table. The tables hold amounts
    // in the form moneyValue() gives, so the limit of the second band is converted before
    // comparing.
    EXPECT_EQ(value(*bands, rows[0], "KijunHokenkin_From").toLongLong(), 0);
    EXPECT_EQ(value(*bands, rows[1], "KijunHokenkin_From").toLongLong(), moneyValue(10000000));
    const TableRows *master = database("ShohinJyoho", "TO3")->find("T_HyojiHokenshurui");
    EXPECT_EQ(value(*master, master->rows.first(), "PKeisanTeizo"), QVariant(1));
}

TEST(DemoData, ridersAreListedUnderEveryMainProductTheyFit)
{
    const TableRows *list = database("Tansu3rd")->find("T_Hyoji");
    // The default plan of the WLM12 product picks its riders by position: H72 first, DH3 second.
    const auto wv2 = rowsWhere(*list, "ShuShohinCode", QStringLiteral("WV2"));
    // The count is exact because another rider listed under WV2 could push these two out of their
    // positions.
    ASSERT_EQ(wv2.size(), 2);
    EXPECT_EQ(value(*list, wv2[0], "ShohinCode"), QVariant(QStringLiteral("H72")));
    EXPECT_EQ(value(*list, wv2[1], "ShohinCode"), QVariant(QStringLiteral("DH3")));
    // HyojiJyun has to agree with the row order, so that sorting by it gives the same two
    // positions.
    EXPECT_EQ(value(*list, wv2[0], "HyojiJyun").toInt(), 1);
    EXPECT_EQ(value(*list, wv2[1], "HyojiJyun").toInt(), 2);

    // The preset plans of WU1 name these riders.
    const auto wu1 = rowsWhere(*list, "ShuShohinCode", QStringLiteral("WU1"));
    QStringList names;
    for (const QVariantList &row : wu1)
        names << value(*list, row, "ShohinMeisho").toString();
    // Only presence matters here: WU1 may list further riders, in any order.
    for (const char *name : {"手術給付特約(09)", "先進医療給付特約(12)", "生活習慣病入院給付特約（09）",
                             "女性疾病入院・手術給付特約（Ⅱ型）"})
        EXPECT_TRUE(names.contains(QString::fromUtf8(name))) << name;

    // Every rider row of a list has a term combination with that main product.
    for (const char *category : {"Tansu1st", "Tansu3rd"}) {
        const TableRows *l = database(category)->find("T_Hyoji");
        for (const QVariantList &row : rowsWhere(*l, "ShutokuKubun", QStringLiteral("2"))) {
            const QString code = value(*l, row, "ShohinCode").toString();
            const QString mainCode = value(*l, row, "ShuShohinCode").toString();
            // The rider's own database names the main products it fits. For example, the H72 row
            // listed under WV2 needs a row with Shu_ShohinCode WV2 in the T_NaikiHokenkikan of
            // H72.
            const TableRows *combos = database("ShohinJyoho", code)->find("T_NaikiHokenkikan");
            EXPECT_FALSE(rowsWhere(*combos, "Shu_ShohinCode", mainCode).isEmpty())
                << qPrintable(code) << " under " << qPrintable(mainCode);
        }
    }
}

TEST(DemoData, setPlanProductsComeFirstInTheThirdSectorList)
{
    const TableRows *list = database("Tansu3rd")->find("T_Hyoji");
    QList<QVariantList> mains = rowsWhere(*list, "Set2", 1);
    // rowsWhere() returns table order, but the claim is about display order, so the rows are
    // sorted by HyojiJyun first.
    std::sort(mains.begin(), mains.end(), [&](const QVariantList &a, const QVariantList &b) {
        return value(*list, a, "HyojiJyun").toInt() < value(*list, b, "HyojiJyun").toInt();
    });
    ASSERT_EQ(mains.size(), 2);
    EXPECT_EQ(value(*list, mains[0], "ShohinCode"), QVariant(QStringLiteral("IA1")));
    EXPECT_EQ(value(*list, mains[1], "ShohinCode"), QVariant(QStringLiteral("IC1")));
}

TEST(DemoData, agenciesHaveThreeDigitIdsAndIncludeTwelve)
{
    const TableRows *agencies = database("UserData")->find("T_DairitenJyoho");
    ASSERT_NE(agencies, nullptr);
    ASSERT_GE(agencies->rows.size(), 3);
    bool twelve = false;
    for (const QVariantList &row : agencies->rows) {
        const int id = value(*agencies, row, "ID").toInt();
        // 0 to 999 is the range three digits can hold. The id is compared as a number, so 12 and
        // 012 count as the same agency.
        EXPECT_GE(id, 0);
        EXPECT_LE(id, 999);
        twelve = twelve || id == 12;
        EXPECT_FALSE(value(*agencies, row, "Dairitenmei").toString().isEmpty());
    }
    EXPECT_TRUE(twelve);
}

// IA1 takes its kata code from the amount and the set plan, WQ2 and WV2 from the
// payment term: the term rule and the size band must find rows for those codes.
TEST(DemoData, termRuleAndBandsCoverEveryKataCodeALineIsMappedTo)
{
    // clang-format off
    const QList<std::pair<const char *, QStringList>> mapped = {
        {"IA1", {"0", "1", "2", "3", "4", "5"}},
        {"WQ2", {"A", "B"}},
        {"WV2", {"A", "B", "C", "D", "E", "F", "G", "H"}},
    };
    // clang-format on
    for (const auto &[code, katas] : mapped) {
        const DatabaseRows *db = database("ShohinJyoho", QString::fromLatin1(code));
        ASSERT_NE(db, nullptr);
        for (const QString &kata : katas) {
            // Both tables are asked for each code, since a line needs its terms from one and its
            // band from the other. The eight WV2 codes are the ones the name table of pricedKata()
            // in DemoInstallationTest.cpp can give.
            EXPECT_FALSE(rowsWhere(*db->find("T_NaikiHokenkikan"), "KataCode", kata).isEmpty())
                << code << kata.toStdString();
            EXPECT_FALSE(rowsWhere(*db->find("CMSTM0031"), "KataCode", kata).isEmpty()) << code << kata.toStdString();
        }
    }
}
