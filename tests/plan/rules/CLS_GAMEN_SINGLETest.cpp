/*
 * Checks the look-ups that CLS_GAMEN_SINGLE makes for a single plan line: product lists and codes,
 * kata and term lists, annuity amounts and option flags. Each test fills the databases of a
 * PlanFixture, calls the class and compares the output arguments, while the returned bool, where
 * there is one, tells success. What happens to those outputs when a call fails is part of the
 * contract: the list look-ups leave them as they were, whereas the annuity and option calls set
 * them to zero or false. Products and terms are offered per channel column and listed by display
 * position, so the inserts are often out of order.
 */
#include "tests/support/PlanFixture.h"

#include "plan/rules/CLS_GAMEN_SINGLE.h"
#include "shell/HeldLookups.h"
#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

using platform::text::Money;
using plenora::CLS_GAMEN_SINGLE;
using plenora::testing::PrintTo;

namespace {

// A row of a product list: name, code, kind, main code, order, AG, CS, Set1, Set2.
void listRow(PlanFixture &fx, const QString &category, const QVariantList &values)
{
    // The category picks the database of a product group: in the calls below Tansu1st answers to
    // group 1 and Tansu3rd to group 3.
    fx.execute(category,
               QStringLiteral("INSERT INTO T_Hyoji (ShohinMeisho, ShohinCode, ShutokuKubun, "
                              "ShuShohinCode, HyojiJyun, AG, CS, Set1, Set2) "
                              "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
               values);
}

// Asks for one product list and returns the comma-separated names. A failed call gives a text of
// the form <false:...> instead, which equals no expected list and shows what was left in names.
QString list(const QString &channel, const QString &bunya, const QString &kubun, const QString &mainCode,
             qint16 setPlan, bool *ok = nullptr)
{
    QString names;
    const bool result = CLS_GAMEN_SINGLE().ZOVFunc_ShuTokList(channel, QStringLiteral("20120401"), bunya, kubun,
                                                              mainCode, names, setPlan);
    if (ok)
        *ok = result;
    return result ? names : QStringLiteral("<false:%1>").arg(names);
}

// A term combination of T_NaikiHokenkikan on channel AG (and CS when `cs`).
void termRow(PlanFixture &fx, const QVariantList &mainRow, const QString &kata, const QString &hoki,
             const QString &hara, int order, bool cs = false)
{
    // mainRow must hold exactly four values (main product, main kata, coverage term, payment
    // term), because the six added here complete the ten placeholders of the insert.
    QVariantList values = mainRow;
    values << QStringLiteral("TST") << kata << hoki << hara << order << (cs ? 1 : 0);
    fx.execute(QStringLiteral("ShohinJyoho"),
               QStringLiteral("INSERT INTO T_NaikiHokenkikan (Shu_ShohinCode, Shu_KataCode, "
                              "Shu_Hokenkikan, Shu_Haraikomikikan, ShohinCode, KataCode, "
                              "Hokenkikan, Haraikomikikan, Hyojijyun, AG, CS) "
                              "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, 1, ?)"),
               values, QStringLiteral("TST"));
}

} // namespace

// Rows qualify by channel column, by kind 1 and by the column of the chosen set plan. For set 2 on
// AG that leaves 定期保険 at position 1 and 収入保障 at position 3: 終身保険 has 0 in Set2, 代理店外 is not on AG,
// and 特約 is of kind 2.
TEST(CLS_GAMEN_SINGLE, mainProductsByChannelAndSetPlanInDisplayOrder)
{
    PlanFixture fx;
    const QString t1 = QStringLiteral("Tansu1st");
    listRow(fx, t1, {"終身保険", "LT4", "1", "", 2, 1, 0, 1, 0});
    listRow(fx, t1, {"定期保険", "TO3", "1", "", 1, 1, 1, 1, 1});
    listRow(fx, t1, {"収入保障", "DI2", "1", "", 3, 1, 0, 0, 1});
    listRow(fx, t1, {"代理店外", "XX1", "1", "", 0, 0, 1, 1, 1});
    listRow(fx, t1, {"特約", "R01", "2", "LT4", 0, 1, 0, 1, 1});

    EXPECT_EQ(list("AG", "1", "1", "", 1), "定期保険,終身保険");
    EXPECT_EQ(list("AG", "1", "1", "", 0), "定期保険,終身保険"); // no set plan reads as set 1
    EXPECT_EQ(list("AG", "1", "1", "", 2), "定期保険,収入保障");
    EXPECT_EQ(list("CS", "1", "1", "", 2), "代理店外,定期保険");
    // One name: no comma at all.
    listRow(fx, QStringLiteral("Tansu3rd"), {"医療保険", "IA1", "1", "", 1, 1, 0, 1, 0});
    EXPECT_EQ(list("AG", "3", "1", "", 1), "医療保険");
}

// For kind 2 the set plan does not filter: 入院特約 has 0 in both columns and is still listed. It does
// take part in the grouping, so one rider can appear twice when its rows differ in that column.
TEST(CLS_GAMEN_SINGLE, ridersIgnoreTheSetPlanButListOncePerItsValue)
{
    PlanFixture fx;
    const QString t1 = QStringLiteral("Tansu1st");
    listRow(fx, t1, {"災害特約", "R01", "2", "LT4", 1, 1, 0, 1, 0});
    listRow(fx, t1, {"災害特約", "R01", "2", "LT4", 1, 1, 0, 1, 1}); // same in Set1, other Set2
    listRow(fx, t1, {"入院特約", "R02", "2", "LT4", 2, 1, 0, 0, 0});
    // This rider belongs to TO3, so the riders of LT4 must not include it, even though position 0
    // would put it first.
    listRow(fx, t1, {"他主契約", "R03", "2", "TO3", 0, 1, 0, 1, 1});

    // Grouped by Set1, the two rows of 災害特約 are one entry; by Set2 they are two.
    EXPECT_EQ(list("AG", "1", "2", "LT4", 1), "災害特約,入院特約");
    EXPECT_EQ(list("AG", "1", "2", "LT4", 2), "災害特約,災害特約,入院特約");
}

struct FailingListCase
{
    const char *name;
    const char *channel;
    const char *bunya;
    const char *kubun;
};

class ShuTokListFails : public ::testing::TestWithParam<FailingListCase>
{
};

// The one stored product would be found with AG, group 1 and kind 1, so each case fails because of
// what it changes. Presetting names shows both clearing and filling.
TEST_P(ShuTokListFails, andLeavesTheListUnchanged)
{
    PlanFixture fx;
    listRow(fx, QStringLiteral("Tansu1st"), {"終身保険", "LT4", "1", "", 1, 1, 0, 1, 0});
    const FailingListCase &c = GetParam();
    QString names = QStringLiteral("before");
    EXPECT_FALSE(CLS_GAMEN_SINGLE().ZOVFunc_ShuTokList(QString::fromUtf8(c.channel), QString(),
                                                       QString::fromUtf8(c.bunya), QString::fromUtf8(c.kubun),
                                                       QString(), names, 1));
    EXPECT_EQ(names, "before");
}

// LA is a channel without rows here. The longer channel text would match the AG row if it were
// pasted into the SQL condition, so a channel has to be recognised as a column name before it is
// used. Group 4 is the case of an absent database.
INSTANTIATE_TEST_SUITE_P(Cases, ShuTokListFails,
                         ::testing::Values(FailingListCase{"UnknownProductGroup", "AG", "2", "1"},
                                           FailingListCase{"ProductGroupZero", "AG", "0", "1"},
                                           FailingListCase{"UnknownKind", "AG", "1", "3"},
                                           FailingListCase{"NothingOffered", "LA", "1", "1"},
                                           FailingListCase{"ChannelThatIsNoColumn", "LA] = 1 OR [AG", "1", "1"},
                                           FailingListCase{"MissingDatabase", "AG", "4", "1"}),
                         [](const auto &testCase) { return std::string(testCase.param.name); });

// A name that is not offered counts as success and leaves code untouched, so true alone does not
// mean that a code was found; the caller has to preset code to tell. An unusable product group
// such as 0 gives false.
TEST(CLS_GAMEN_SINGLE, productCodeOfADisplayName)
{
    PlanFixture fx;
    listRow(fx, QStringLiteral("Tansu1st"), {"終身保険", "LT4", "1", "", 1, 1, 0, 1, 0});
    const CLS_GAMEN_SINGLE single;
    QString code;
    ASSERT_TRUE(
        single.ZOVFunc_GetShohinCode(QStringLiteral("AG"), QStringLiteral("1"), QStringLiteral("終身保険"), code));
    EXPECT_EQ(code, "LT4");
    // Not offered on the channel: true, with the code as passed.
    code = QStringLiteral("keep");
    EXPECT_TRUE(
        single.ZOVFunc_GetShohinCode(QStringLiteral("CS"), QStringLiteral("1"), QStringLiteral("終身保険"), code));
    EXPECT_EQ(code, "keep");
    EXPECT_FALSE(
        single.ZOVFunc_GetShohinCode(QStringLiteral("AG"), QStringLiteral("0"), QStringLiteral("終身保険"), code));
}

// One action that holds its look-ups (a saved design written into the
// screen) finds each code once: by channel, group and name, never another's.
TEST(CLS_GAMEN_SINGLE, productCodesHeldForOneActionAreEachChannelsAndGroupsOwn)
{
    PlanFixture fx;
    // The same display name stands in both groups with different codes, LT4 and IA1, and at first
    // only group 1 offers it on CS. Codes held by name alone would be mixed up.
    listRow(fx, QStringLiteral("Tansu1st"), {"終身保険", "LT4", "1", "", 1, 1, 1, 1, 0});
    listRow(fx, QStringLiteral("Tansu3rd"), {"終身保険", "IA1", "1", "", 1, 1, 0, 1, 0});
    const CLS_GAMEN_SINGLE single;
    // Returns none when the method succeeded without finding a code, because the argument then
    // keeps its preset text.
    const auto code = [&](const char *channel, const char *bunya) {
        QString found = QStringLiteral("none");
        EXPECT_TRUE(single.ZOVFunc_GetShohinCode(QString::fromUtf8(channel), QString::fromUtf8(bunya),
                                                 QStringLiteral("終身保険"), found));
        return found;
    };
    {
        // Codes are held while this object lives, so the enclosing block marks the extent of one
        // action, and the check after the block needs it to have ended.
        const plenora::HeldLookups held;
        EXPECT_EQ(code("AG", "1"), "LT4");
        EXPECT_EQ(code("AG", "3"), "IA1");
        EXPECT_EQ(code("CS", "3"), "none");
        fx.execute(QStringLiteral("Tansu1st"), QStringLiteral("UPDATE T_Hyoji SET ShohinCode = 'LT5'"));
        fx.execute(QStringLiteral("Tansu3rd"), QStringLiteral("UPDATE T_Hyoji SET CS = 1"));
        // The code found first holds for the action; one not found is asked again.
        EXPECT_EQ(code("AG", "1"), "LT4");
        // CS in group 1 was not asked before the update, so it reads the new LT5 although AG still
        // answers with the held LT4.
        EXPECT_EQ(code("CS", "1"), "LT5");
        // The earlier miss must not be held: once the row is offered on CS, the same question
        // finds IA1.
        EXPECT_EQ(code("CS", "3"), "IA1");
    }
    // The next action reads the lists anew.
    EXPECT_EQ(code("AG", "1"), "LT5");
}

TEST(CLS_GAMEN_SINGLE, kataListAndDisplayUnit)
{
    PlanFixture fx;
    fx.addProduct(QStringLiteral("TST"));
    // The display row is offered on AG and CS but the katas below on AG only, which makes CS the
    // case of a product without a kata.
    fx.execute(QStringLiteral("ShohinJyoho"),
               QStringLiteral("INSERT INTO T_HyojiHokenshurui (ShohinCode, Name_Hyoji, "
                              "Name_Seishikimeisho, Hyoji_Tani, AG, CS) VALUES ('TST', 'x', 'y', ?, 1, 1)"),
               {QVariant::fromValue(Money::fromInteger(10000))}, QStringLiteral("TST"));
    const QString kata = QStringLiteral("INSERT INTO T_HyojiKata (ShohinCode, KataCode, Name_Hyoji, "
                                        "Hyojijyun, AG) VALUES ('TST', ?, ?, ?, 1)");
    fx.execute(QStringLiteral("ShohinJyoho"), kata, {"B", "Ⅱ型", 2}, QStringLiteral("TST"));
    fx.execute(QStringLiteral("ShohinJyoho"), kata, {"A", "Ⅰ型", 1}, QStringLiteral("TST"));

    const CLS_GAMEN_SINGLE single;
    QStringList katas;
    qint16 count = 0;
    Money unit;
    ASSERT_TRUE(single.ZOVFunc_GetKataTani(QStringLiteral("AG"), QStringLiteral("TST"), katas, count, unit));
    EXPECT_EQ(katas, (QStringList{"Ⅰ型", "Ⅱ型"}));
    EXPECT_EQ(count, 2);
    EXPECT_EQ(unit, Money::fromInteger(10000));

    // No kata offered on the channel: one blank kata.
    ASSERT_TRUE(single.ZOVFunc_GetKataTani(QStringLiteral("CS"), QStringLiteral("TST"), katas, count, unit));
    // The list holds one empty text instead of having no entries, and count agrees with it.
    EXPECT_EQ(katas, QStringList{QString()});
    EXPECT_EQ(count, 1);

    // No display row for the channel, or no product database: false, nothing written.
    katas = QStringList{QStringLiteral("kept")};
    EXPECT_FALSE(single.ZOVFunc_GetKataTani(QStringLiteral("LA"), QStringLiteral("TST"), katas, count, unit));
    EXPECT_FALSE(single.ZOVFunc_GetKataTani(QStringLiteral("AG"), QStringLiteral("NONE"), katas, count, unit));
    EXPECT_EQ(katas, QStringList{"kept"});
    EXPECT_EQ(count, 1);
}

// A term that occurs on several rows counts at its lowest position: 終身 at 1 rather than 5, 10年 at
// 2 and 20年 at 4. The 99年 of kata B has position 0 and must not show up under kata A.
TEST(CLS_GAMEN_SINGLE, termListsAreDistinctAtTheirFirstDisplayPosition)
{
    PlanFixture fx;
    fx.addProduct(QStringLiteral("TST"));
    const QVariantList own = {"TST", "A", "-", "-"};
    termRow(fx, own, "A", "終身", "終身", 5);
    termRow(fx, own, "A", "10年", "10年", 2);
    termRow(fx, own, "A", "終身", "60歳", 1);
    termRow(fx, own, "A", "20年", "20年", 4, true);
    termRow(fx, own, "A", "10年", "一時払", 3);
    termRow(fx, own, "B", "99年", "99年", 0);

    const CLS_GAMEN_SINGLE single;
    QStringList terms;
    qint16 count = 0;
    // For kind 1 the four main-row arguments are empty although the stored rows hold TST, A and
    // dashes there, so they can't be part of the condition.
    ASSERT_TRUE(single.ZOVFunc_GetHokenkikan(QStringLiteral("AG"), 1, "", "", "", "", QStringLiteral("TST"),
                                             QStringLiteral("A"), terms, count));
    EXPECT_EQ(terms, (QStringList{"終身", "10年", "20年"}));
    EXPECT_EQ(count, 3);
    ASSERT_TRUE(single.ZOVFunc_GetHaraikomikikan(QStringLiteral("AG"), 1, "", "", "", "", QStringLiteral("TST"),
                                                 QStringLiteral("A"), QStringLiteral("終身"), terms, count));
    // Within coverage term 終身 the rows at positions 1 and 5 remain, so 60歳 comes before 終身.
    EXPECT_EQ(terms, (QStringList{"60歳", "終身"}));
    ASSERT_TRUE(single.ZOVFunc_GetHaraikomikikan(QStringLiteral("CS"), 1, "", "", "", "", QStringLiteral("TST"),
                                                 QStringLiteral("A"), QStringLiteral("20年"), terms, count));
    EXPECT_EQ(terms, QStringList{"20年"});
    EXPECT_EQ(count, 1);

    // No row, or a kind that is neither main nor rider: false, outputs as they were.
    EXPECT_FALSE(single.ZOVFunc_GetHokenkikan(QStringLiteral("AG"), 1, "", "", "", "", QStringLiteral("TST"),
                                              QStringLiteral("C"), terms, count));
    EXPECT_FALSE(single.ZOVFunc_GetHokenkikan(QStringLiteral("AG"), 3, "", "", "", "", QStringLiteral("TST"),
                                              QStringLiteral("A"), terms, count));
    EXPECT_EQ(terms, QStringList{"20年"});
    EXPECT_EQ(count, 1);
}

// A rider's terms are stored per combination of the main contract. With a main payment term of 60歳
// only the first row fits, which gives 10年.
TEST(CLS_GAMEN_SINGLE, riderTermsDependOnTheMainRowsChoices)
{
    PlanFixture fx;
    fx.addProduct(QStringLiteral("TST"));
    termRow(fx, {"LT4", "A", "終身", "60歳"}, "R", "10年", "10年", 1);
    termRow(fx, {"LT4", "A", "終身", "終身"}, "R", "終身", "終身", 2);

    const CLS_GAMEN_SINGLE single;
    QStringList terms;
    qint16 count = 0;
    ASSERT_TRUE(single.ZOVFunc_GetHokenkikan(QStringLiteral("AG"), 2, "LT4", "A", "終身", "60歳", QStringLiteral("TST"),
                                             QStringLiteral("R"), terms, count));
    EXPECT_EQ(terms, QStringList{"10年"});
    // A main row (kind 1) ignores the main-row arguments.
    ASSERT_TRUE(single.ZOVFunc_GetHokenkikan(QStringLiteral("AG"), 1, "LT4", "A", "終身", "60歳", QStringLiteral("TST"),
                                             QStringLiteral("R"), terms, count));
    EXPECT_EQ(terms, (QStringList{"10年", "終身"}));
    // This rider offers 終身 only under a main contract that is itself paid for life. With a main
    // payment term of 60歳 there is no such row, so the call fails.
    EXPECT_FALSE(single.ZOVFunc_GetHaraikomikikan(QStringLiteral("AG"), 2, "LT4", "A", "終身", "60歳",
                                                  QStringLiteral("TST"), QStringLiteral("R"), QStringLiteral("終身"),
                                                  terms, count));
}

struct AnnuityCase
{
    const char *name;
    double rate;
    int years;
    const char *label;
    qint32 sum;
    qint32 annual;
    // Rounded separately from the unrounded annual amount, so it need not be annual times years:
    // the ten-year case expects 3105030, not 310500 * 10 = 3105000.
    qint32 total;
};

class GetNenkinNengaku : public ::testing::TestWithParam<AnnuityCase>
{
};

// The expected amounts follow from a reciprocal rounded to six places, with both results then
// rounded to tens. For ten years 1 / 9.6617 gives 0.103501, which times 3000000 is 310503 and
// becomes 310500; the total is 310503 * 10 = 3105030.
TEST_P(GetNenkinNengaku, appliesTheRoundedReciprocalOfThePrincipalRate)
{
    const AnnuityCase &c = GetParam();
    PlanFixture fx;
    fx.execute(QStringLiteral("Kyotsu"), QStringLiteral("INSERT INTO CMSTM0026 VALUES ('A', ?, ?)"), {c.years, c.rate});
    // A second row for the same years under B. If its rate of 1.0 were read, the annual amount
    // would equal the whole sum, so the look-up has to pick A.
    fx.execute(QStringLiteral("Kyotsu"), QStringLiteral("INSERT INTO CMSTM0026 VALUES ('B', ?, 1.0)"), {c.years});
    qint32 annual = -1, total = -1;
    ASSERT_TRUE(CLS_GAMEN_SINGLE().ZOVFunc_GetNenkinNengaku(c.sum, QString::fromUtf8(c.label), annual, total));
    EXPECT_EQ(annual, c.annual);
    EXPECT_EQ(total, c.total);
}

// FiveYears shows rounding upwards: 1 / 4.951 gives 0.201979, so 201979 becomes 201980, and 201979
// * 5 = 1009895 becomes 1009900. The label may also be a bare number, as 3 shows.
INSTANTIATE_TEST_SUITE_P(Examples, GetNenkinNengaku,
                         ::testing::Values(AnnuityCase{"FiveYears", 4.951, 5, "5年確定型", 1000000, 201980, 1009900},
                                           AnnuityCase{"TenYears", 9.6617, 10, "10年確定型", 3000000, 310500, 3105030},
                                           AnnuityCase{"BareNumberLabel", 2.9998, 3, "3", 1000000, 333360, 1000070}),
                         [](const auto &testCase) { return std::string(testCase.param.name); });

// Two outcomes are kept apart: a missing rate is a success that leaves both amounts as passed,
// while a failure sets both to 0.
TEST(CLS_GAMEN_SINGLE, annuityWithoutRateKeepsAmountsAndFailuresZeroThem)
{
    PlanFixture fx;
    const CLS_GAMEN_SINGLE single;
    qint32 annual = 7, total = 8;
    // "10年" is no annuity-certain label: 0 years, for which there is no rate.
    EXPECT_TRUE(single.ZOVFunc_GetNenkinNengaku(1000000, QStringLiteral("10年"), annual, total));
    EXPECT_EQ(annual, 7);
    EXPECT_EQ(total, 8);

    // An amount beyond the 32-bit range is an overflow.
    fx.execute(QStringLiteral("Kyotsu"), QStringLiteral("INSERT INTO CMSTM0026 VALUES ('A', 10, 0.5)"));
    // 2000000000 / 0.5 is 4000000000, above the 32-bit limit of 2147483647, so the annual amount
    // alone already overflows.
    EXPECT_FALSE(single.ZOVFunc_GetNenkinNengaku(2000000000, QStringLiteral("10年確定型"), annual, total));
    EXPECT_EQ(annual, 0);
    EXPECT_EQ(total, 0);

    // Made non-zero again, so the zeros below can only come from the call without the Kyotsu
    // database.
    annual = total = 5;
    fx.dropCategory(QStringLiteral("Kyotsu"));
    EXPECT_FALSE(single.ZOVFunc_GetNenkinNengaku(1000000, QStringLiteral("5年確定型"), annual, total));
    EXPECT_EQ(annual + total, 0);
}

// The first three flags follow the display row, while the fourth and fifth depend on the product
// code: DI2 has 0 in all three columns and still gets the fourth flag, and LT4 gets 1, 0 and 1
// from its row plus the fifth.
TEST(CLS_GAMEN_SINGLE, optionFlagsFromTheDisplayRowAndTheProductCode)
{
    PlanFixture fx;
    const QString row =
        QStringLiteral("INSERT INTO T_HyojiHokenshurui (ShohinCode, Name_Hyoji, Name_Seishikimeisho, Hyoji_Tani, "
                       "Haraikatahenko, Haraizumi, Shokirisk, AG) VALUES (?, 'x', 'y', 1, ?, ?, ?, 1)");
    for (const char *code : {"DI2", "LT4", "WL1"})
        fx.addProduct(QString::fromUtf8(code));
    fx.execute(QStringLiteral("ShohinJyoho"), row, {"DI2", 0, 0, 0}, QStringLiteral("DI2"));
    fx.execute(QStringLiteral("ShohinJyoho"), row, {"LT4", 1, 0, 1}, QStringLiteral("LT4"));
    // Haraizumi and Shokirisk are 1 here, yet all seven flags are expected to be 0: one NULL
    // discards the whole row, not just its own flag.
    fx.execute(QStringLiteral("ShohinJyoho"), row, {"WL1", QVariant(), 1, 1}, QStringLiteral("WL1"));

    auto flags = [](const QString &channel, const QString &code) {
        // Starting from true shows that the method writes all seven flags, as one it skipped would
        // read 1.
        bool f[7] = {true, true, true, true, true, true, true};
        CLS_GAMEN_SINGLE().ZOVFunc_GetOptionSettei(channel, code, f[0], f[1], f[2], f[3], f[4], f[5], f[6]);
        QString text;
        for (bool b : f)
            text += b ? u'1' : u'0';
        return text;
    };
    // Order: payment change, paid-up, initial risk, whole-life paid-up, conversion, two spares.
    EXPECT_EQ(flags("AG", "DI2"), "0001000");
    EXPECT_EQ(flags("AG", "LT4"), "1010100");
    EXPECT_EQ(flags("CS", "LT4"), "0000000"); // no row on the channel
    EXPECT_EQ(flags("AG", "WL1"), "0000000"); // a NULL flag is a failure
    EXPECT_EQ(flags("AG", "LU1"), "0000000"); // no database
}
