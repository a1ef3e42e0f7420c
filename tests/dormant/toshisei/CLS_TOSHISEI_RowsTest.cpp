// The product-list look-ups and the design rows of a unit-linked design.

#include "dormant/toshisei/CLS_GAMEN_TOSHISEI.h"
#include "dormant/toshisei/CLS_TOSHISEI.h"

#include "tests/dormant/toshisei/ToshiseiFixture.h"
#include "tests/support/CaseName.h"

#include "platform/db/Values.h"
#include "shell/Session.h"

#include <gtest/gtest.h>

namespace plenora::testing {
namespace {

using plenora::testing::PrintTo;

using platform::text::Money;

// A look-up and its expected answer. Where `found` is false both expected values are 1, the
// fallback the functions hand out together with false.
struct LookupCase
{
    const char *name;
    // The name of a flag column in the product list. Being a column is not enough: Set1 exists and
    // holds 1 for UL1, yet it is not accepted as a channel.
    const char *channel;
    const char *product;
    qint16 psKubun;
    qint16 nyukinTsuka;
    bool found;
};

class ProductListLookup : public ::testing::TestWithParam<LookupCase>
{
protected:
    // Puts two products on the list. UL1 carries 2 and 3, which differ from each other and from
    // the fallback 1, so swapped columns or a wrongly used fallback would show.
    void SetUp() override
    {
        fx.rows("Toshisei", QString(), "T_Hyoji",
                {{"ShohinMeisho", "変額保険（有期型）"},
                 {"ShohinCode", "UL1"},
                 {"ShutokuKubun", "1"},
                 {"ShuShohinCode", "UL1"},
                 {"HyojiJyun", 1},
                 {"AG", 1},
                 {"CS", 1},
                 {"LA", 1},
                 {"CCI", 0},
                 {"Set1", 1},
                 {"PSKubun", 2},
                 {"NyukinTsuka", 3}});
        // UL9 is offered on AG but has no entry for PSKubun and NyukinTsuka. Its row is found and
        // the values are null, which must give the same answer as no row.
        fx.rows("Toshisei", QString(), "T_Hyoji",
                {{"ShohinMeisho", "値なし"},
                 {"ShohinCode", "UL9"},
                 {"ShutokuKubun", "1"},
                 {"ShuShohinCode", "UL9"},
                 {"HyojiJyun", 2},
                 {"AG", 1}});
        fx.build();
    }
    ToshiseiFixture fx;
};

// clang-format off
const LookupCase LookupCases[] = {
    {"offeredOnTheChannel",       "AG",           "UL1", 2, 3, true},
    {"anotherOfferingChannel",    "LA",           "UL1", 2, 3, true},
    {"channelNotOffering",        "CCI",          "UL1", 1, 1, false},
    {"productNotListed",          "AG",           "WL6", 1, 1, false},
    {"nullValue",                 "AG",           "UL9", 1, 1, false},
    {"setPlanColumnIsNoChannel",  "Set1",         "UL1", 1, 1, false},
    {"codeThatIsNoColumn",        "AG] OR 1=1 --", "UL1", 1, 1, false},
};
// clang-format on

TEST_P(ProductListLookup, answersTheValueOrOneForBothClassesWhateverTheDate)
{
    const LookupCase &c = GetParam();
    // A present date, one long past and an empty one must all give the same answer, since the date
    // has no influence on the look-up.
    for (const char *date : {"20261001", "19000101", ""}) {
        // No case expects 0, so the comparisons below also prove that the functions set the result
        // when they return false.
        qint16 ps = 0, tsuka = 0, ps2 = 0, tsuka2 = 0;
        EXPECT_EQ(CLS_GAMEN_TOSHISEI().ZOVFunc_GetPSKubun(c.channel, date, c.product, ps), c.found);
        EXPECT_EQ(CLS_GAMEN_TOSHISEI().ZOVFunc_GetNyukinTsuka(c.channel, date, c.product, tsuka), c.found);
        // The second class is asked the same questions and must agree with the first in both the
        // return value and the number.
        EXPECT_EQ(CLS_TOSHISEI().ZOVFunc_GetPSKubun(c.channel, date, c.product, ps2), c.found);
        EXPECT_EQ(CLS_TOSHISEI().ZOVFunc_GetNyukinTsuka(c.channel, date, c.product, tsuka2), c.found);
        EXPECT_EQ(ps, c.psKubun);
        EXPECT_EQ(tsuka, c.nyukinTsuka);
        EXPECT_EQ(ps2, c.psKubun);
        EXPECT_EQ(tsuka2, c.nyukinTsuka);
    }
}

INSTANTIATE_TEST_SUITE_P(Channels, ProductListLookup, ::testing::ValuesIn(LookupCases), CaseName());

TEST(ProductListLookupFailure, withoutTheProductListAnswersOne)
{
    ToshiseiFixture fx;
    fx.build();
    // Pointing the session at a folder that does not exist, after the build, makes the product
    // list impossible to open.
    session().folders = InstallFolders::fromRoot(fx.root() + "/missing");
    // Starts at 7 so that the 1 expected below must have been written by the failing call.
    qint16 ps = 7;
    EXPECT_FALSE(CLS_TOSHISEI().ZOVFunc_GetPSKubun("AG", "", "UL1", ps));
    EXPECT_EQ(ps, 1);
}

// Writes rows through one `ts` object and reads them back from the work tables with `fx`. Two
// products are ready: UL1 with the usual display unit and UL2 with the unit 0.
class DesignRows : public ::testing::Test
{
protected:
    void SetUp() override
    {
        fx.product({});
        fx.product({.code = "UL2", .hyojiTani = 0});
        fx.build();
    }
    // Gives the stored line as a list in the order of the SELECT, which the indexes r[0] to r[12]
    // in the tests rely on. Without such a line the list is empty, and tests use that to show that
    // nothing was written.
    QVariantList lineRow(int id)
    {
        return fx
            .query("SELECT Hoken_ShohinCode, Hoken_ShohinMeisho, Hoken_KataCode, Hoken_KataMeisho, "
                   "Hoken_KataMeishoMoshikomi, Hoken_Hokenkikan_Hyoji, Hoken_Hokenkikan_Year, "
                   "Hoken_Haraikomikikan_Hyoji, Hoken_Haraikomikikan_Year, Hoken_Hokenkingaku, Hoken_Hokenryo, "
                   "UnyoriritsuCount, Id_Hihokensha FROM T_SekkeiJyoho WHERE Id_Tool = ? AND Id_Shohin = ?",
                   {ToshiseiFixture::Tool, id})
            .value(0);
    }
    static double yenOf(const QVariant &v) { return platform::db::asMoney(v).toDouble(); }
    ToshiseiFixture fx;
    CLS_TOSHISEI ts;
};

// The thirteen columns read back plus the two keys in the WHERE clause, tool id and line id, make
// up the fifteen.
TEST_F(DesignRows, writesTheFifteenColumnsOfAUnitLinkedLine)
{
    // The sum is passed in display units and the terms as texts. The last argument, age 35, is
    // needed to turn a term up to an age into years.
    ASSERT_TRUE(ts.ZOVFunc_SetWT_SekkeiJyohoT(ToshiseiFixture::Tool, 2, 1, "UL1", "基本型", "80歳", "終身",
                                              Money::fromInteger(500), Money::fromInteger(41000), Money::fromInteger(3),
                                              35));
    const QVariantList r = lineRow(1);
    ASSERT_FALSE(r.isEmpty());
    EXPECT_EQ(r[0].toString(), "UL1");
    EXPECT_EQ(r[1].toString(), "変額保険（有期型）");
    // The one text 基本型 is looked up to give the code and both long names.
    EXPECT_EQ(r[2].toString(), "A");
    EXPECT_EQ(r[3].toString(), "基本型（正式）");
    EXPECT_EQ(r[4].toString(), "基本型（申込）");
    EXPECT_EQ(r[5].toString(), "80歳");
    // 80歳 is an age and not a length: 80 − 35 = 45 years.
    EXPECT_EQ(r[6].toInt(), 45);
    EXPECT_EQ(r[7].toString(), "終身");
    // Whole life is stored as 99, without taking off the age of 35.
    EXPECT_EQ(r[8].toInt(), 99);
    // 500 display units of 10 000 yen each.
    EXPECT_DOUBLE_EQ(yenOf(r[9]), 5000000.0);
    EXPECT_DOUBLE_EQ(yenOf(r[10]), 41000.0);
    EXPECT_EQ(r[11].toInt(), 3);
    // The insured number is the second argument of the call, the line number the third.
    EXPECT_EQ(r[12].toInt(), 2);
}

TEST_F(DesignRows, writesAnUnknownKataWithBlankNamesAndCodeZero)
{
    // An unknown type name does not stop the write: the call succeeds and the line is stored with
    // placeholders.
    ASSERT_TRUE(ts.ZOVFunc_SetWT_SekkeiJyohoT(ToshiseiFixture::Tool, 1, 1, "UL1", "無い型", "20年", "20年",
                                              Money::fromInteger(100), Money(), Money::fromInteger(1), 40));
    const QVariantList r = lineRow(1);
    EXPECT_EQ(r[2].toString(), "0");
    // The blank is one full-width space, neither an empty string nor null.
    EXPECT_EQ(r[3].toString(), "　");
    EXPECT_EQ(r[4].toString(), "　");
    // The term is worked out regardless of the unknown type; 20年 is a plain length, so the age 40
    // plays no part.
    EXPECT_EQ(r[6].toInt(), 20);
}

TEST_F(DesignRows, aZeroDisplayUnitGivesSumZeroAndAMissingProductWritesNothing)
{
    // 500 × 0 = 0. A unit of zero counts as success and the line is stored.
    EXPECT_TRUE(ts.ZOVFunc_SetWT_SekkeiJyohoT(ToshiseiFixture::Tool, 1, 1, "UL2", "基本型", "20年", "20年",
                                              Money::fromInteger(500), Money(), Money::fromInteger(1), 40));
    EXPECT_DOUBLE_EQ(yenOf(lineRow(1)[9]), 0.0);
    // ZZ9 was never set up. The call uses line number 2, so the line written above cannot be
    // mistaken for its result.
    EXPECT_FALSE(ts.ZOVFunc_SetWT_SekkeiJyohoT(ToshiseiFixture::Tool, 1, 2, "ZZ9", "基本型", "20年", "20年",
                                               Money::fromInteger(500), Money(), Money::fromInteger(1), 40));
    EXPECT_TRUE(lineRow(2).isEmpty());
}

TEST_F(DesignRows, returnsAreWrittenForYearsOneToNinetyNineOnly)
{
    CLS_TOSHISEI::YearValues returns = everyYear(3.5);
    returns[0] = Money::fromInteger(77); // never read
    ASSERT_TRUE(ts.ZOVFunc_SetWT_Unyoritsu(ToshiseiFixture::Tool, 1, 2, returns));
    // The maximum return would be 77 if element 0 had been stored, and the smallest year would be
    // 0.
    const QList<QVariantList> rows =
        fx.query("SELECT MIN(Year1), MAX(Year1), COUNT(*), MIN(Unyoritsu), MAX(Unyoritsu) FROM T_Unyoritsu "
                 "WHERE Id_Tool = ? AND Id_Unyoritsu = 2",
                 {ToshiseiFixture::Tool});
    EXPECT_EQ(rows[0][0].toInt(), 1);
    EXPECT_EQ(rows[0][1].toInt(), 99);
    EXPECT_EQ(rows[0][2].toInt(), 99);
    EXPECT_DOUBLE_EQ(rows[0][3].toDouble(), 3.5);
    EXPECT_DOUBLE_EQ(rows[0][4].toDouble(), 3.5);
}

TEST_F(DesignRows, aShortArrayFailsAndKeepsTheRowsBeforeAndTheResetClearsTheToolId)
{
    // Eleven elements cover years 1 to 10. The write fails at year 11, and the ten rows stored
    // before it stay: this function does not undo its work, so a caller that wants none must
    // reset.
    EXPECT_FALSE(ts.ZOVFunc_SetWT_Unyoritsu(ToshiseiFixture::Tool, 1, 1, CLS_TOSHISEI::YearValues(11)));
    EXPECT_EQ(fx.count("T_Unyoritsu"), 10);
    ts.ZOVFunc_ResetWT_Unyoritsu(ToshiseiFixture::Tool);
    EXPECT_EQ(fx.count("T_Unyoritsu"), 0);
    // Nothing to clear and no work tables at all: no error reaches the caller.
    ts.ZOVFunc_ResetWT_Unyoritsu("NONE");
    // From here on the work tables cannot be opened. The reset returns nothing and stays silent,
    // while the write reports the same condition as false.
    session().folders = InstallFolders::fromRoot(fx.root() + "/missing");
    ts.ZOVFunc_ResetWT_Unyoritsu(ToshiseiFixture::Tool);
    EXPECT_FALSE(ts.ZOVFunc_SetWT_Unyoritsu(ToshiseiFixture::Tool, 1, 1, everyYear(1)));
}

} // namespace
} // namespace plenora::testing
