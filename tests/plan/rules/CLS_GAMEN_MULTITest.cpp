/*
 * Runs CLS_GAMEN_MULTI against the databases of a PlanFixture and checks the work-table rows it
 * writes and the list settings it reads. The usual path is to insert master rows, make a ZOVFunc_
 * call, and read the result back with plain SQL rather than through the class. Each test builds
 * its own fixture, and the exact row counts rely on starting from empty work tables. The rows of
 * one design are tied together by Id_Tool. Writers report failure by returning false, which is
 * checked together with what was or was not stored.
 */
#include "tests/support/PlanFixture.h"

#include "plan/rules/CLS_GAMEN_MULTI.h"
#include "plan/rules/PlanError.h"
#include "plan/testing/FakeHosyouScreen.h"

#include "platform/db/Values.h"
#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

using platform::text::Money;
using plenora::CLS_GAMEN_MULTI;
using plenora::HosyouControl;
using plenora::testing::FakeHosyouScreen;
using plenora::testing::PrintTo;

namespace {

// One full-width blank (U+3000). It does not compare equal to the half-width blank that other
// results use for an empty text, so an expectation has to pick the right one.
const QString FullBlank = QStringLiteral("\u3000");

// A product with one kata row and its display unit (NULL for an empty unit).
void addProduct(PlanFixture &fx, const QString &code, const QVariant &unitYen,
                const QString &kataName = QStringLiteral("基本型"), const QString &kataCode = QStringLiteral("K"))
{
    // The product has to be added before the two inserts below, which address its database by
    // passing the code as the last argument.
    fx.addProduct(code);
    // The official name gets a half-width blank on both sides so that a test can see it trimmed.
    // Only AG is set to 1, so a look-up for another channel finds nothing. An invalid unitYen is
    // stored as NULL, not as zero.
    fx.execute(QStringLiteral("ShohinJyoho"),
               QStringLiteral("INSERT INTO T_HyojiHokenshurui (ShohinCode, Name_Hyoji, "
                              "Name_Seishikimeisho, Hyoji_Tani, AG) VALUES (?, ?, ?, ?, 1)"),
               {code, code + QStringLiteral("表示"), QStringLiteral(" 正式") + code + u' ',
                unitYen.isValid() ? QVariant::fromValue(Money::fromInteger(unitYen.toLongLong())) : QVariant()},
               code);
    // The three name columns get different texts, such as 基本型, 基本型（正式） and 基本型（申込）, so an expected
    // value shows which column it was taken from.
    fx.execute(QStringLiteral("ShohinJyoho"),
               QStringLiteral("INSERT INTO T_HyojiKata (ShohinCode, KataCode, Name_Hyoji, "
                              "Name_Seishikimeisho, Name_Moshikomisho, Hyojijyun, AG) "
                              "VALUES (?, ?, ?, ?, ?, 1, 1)"),
               {code, kataCode, kataName, kataName + QStringLiteral("（正式）"), kataName + QStringLiteral("（申込）")},
               code);
}

// The product lines of a tool id as "code|kata code|kata name|hoki years|hara years|sum".
QStringList sekkeiRows(PlanFixture &fx, const QString &toolId)
{
    QStringList lines;
    // Ordering by Id_Shohin fixes the sequence of the lines; without it the database may return
    // them in any order.
    for (const QVariantList &row :
         fx.rows(QStringLiteral("WorkTable"),
                 QStringLiteral("SELECT Hoken_ShohinCode, Hoken_KataCode, Hoken_KataMeisho, "
                                "Hoken_Hokenkikan_Year, Hoken_Haraikomikikan_Year, Hoken_Hokenkingaku "
                                "FROM T_SekkeiJyoho WHERE Id_Tool = ? ORDER BY Id_Shohin"),
                 {toolId})) {
        // All six values go into one arg call, so they are filled in together and a percent sign
        // inside a name is not taken for another placeholder.
        lines << QStringLiteral("%1|%2|%3|%4|%5|%6")
                     .arg(row[0].toString(), row[1].toString(), row[2].toString(), row[3].toString(), row[4].toString(),
                          platform::db::asMoney(row[5]).toString());
    }
    return lines;
}

int countRows(PlanFixture &fx, const QString &table, const QString &toolId)
{
    // A table name can't be a bound value, so it is put into the text, while the tool id is bound.
    // COUNT gives one row even when nothing matches, so both first() calls have something to
    // return.
    return fx
        .rows(QStringLiteral("WorkTable"), QStringLiteral("SELECT COUNT(*) FROM %1 WHERE Id_Tool = ?").arg(table),
              {toolId})
        .first()
        .first()
        .toInt();
}

} // namespace

// --- kata codes of the product lines ---

struct KataCase
{
    const char *name;
    const char *product;
    // Used twice: as the display name in the master row and as the argument of the call.
    const char *kataName;
    // The payment term as a label: 終身, a number of years such as 10年, or an age such as 60歳.
    const char *haraTerm;
    // M means that no product rule applied, because it is the code the test stores in the master.
    const char *expectedCode;
    // WV2 lines keep the display name, even for an unlisted kata, while the other products get the
    // official name with its （正式） suffix.
    const char *expectedKataName;
};

class SekkeiKataCode : public ::testing::TestWithParam<KataCase>
{
};

TEST_P(SekkeiKataCode, followsTheProductsRuleForThePaymentTerm)
{
    const KataCase &c = GetParam();
    PlanFixture fx;
    // The master's own code "M" shows where a rule overrides it.
    addProduct(fx, QString::fromUtf8(c.product), 10000, QString::fromUtf8(c.kataName), QStringLiteral("M"));

    // Product, kata name and payment term vary between the cases; the coverage term stays 終身, so a
    // different code can't come from it. This call works without a screen.
    ASSERT_TRUE(CLS_GAMEN_MULTI().ZOVFunc_SetWT_SekkeiJyoho(
        QStringLiteral("MKT1101"), 1, 1, QString::fromUtf8(c.product), QString::fromUtf8(c.kataName),
        QStringLiteral("終身"), QString::fromUtf8(c.haraTerm), Money::fromInteger(100), 30, 0));

    const QStringList rows = sekkeiRows(fx, QStringLiteral("MKT1101"));
    // Ends the test when no line was written, because first() must not be called on an empty list.
    ASSERT_EQ(rows.size(), 1);
    const QStringList fields = rows.first().split(u'|');
    EXPECT_EQ(fields[1], QString::fromUtf8(c.expectedCode));
    EXPECT_EQ(fields[2], QString::fromUtf8(c.expectedKataName));
}

// For WV2 the code depends on kata name and payment term together: 60日-生習 gives H when paid for
// life but F over ten years. For WQ2 the same kata gives B for 終身 and A for 60歳. LT4 has the same
// kata and term as the WQ2 case with B and still keeps M, which shows that the rule hangs on the
// product code.
INSTANTIATE_TEST_SUITE_P(
    Cases, SekkeiKataCode,
    ::testing::Values(KataCase{"WV2_60SeishuWholeLife", "WV2", "60日-生習", "終身", "H", "60日-生習"},
                      KataCase{"WV2_60SeishuTenYears", "WV2", "60日-生習", "10年", "F", "60日-生習"},
                      KataCase{"WV2_30PmenWholeLife", "WV2", "30日-Ｐ免", "終身", "C", "30日-Ｐ免"},
                      KataCase{"WV2_60TokusokuNashiAtSixty", "WV2", "60日-特則なし", "60歳", "E", "60日-特則なし"},
                      KataCase{"WV2_UnlistedNameKeepsMasterCode", "WV2", "その他", "終身", "M", "その他"},
                      KataCase{"WQ2_WholeLifeIsB", "WQ2", "基本型", "終身", "B", "基本型（正式）"},
                      KataCase{"WQ2_LimitedIsA", "WQ2", "基本型", "60歳", "A", "基本型（正式）"},
                      KataCase{"OtherProductKeepsMasterCode", "LT4", "基本型", "終身", "M", "基本型（正式）"}),
    [](const auto &testCase) { return std::string(testCase.param.name); });

// --- sums, terms and names of a product line ---

TEST(CLS_GAMEN_MULTI, productLineHoldsSumInYenTermYearsAndOfficialNames)
{
    PlanFixture fx;
    addProduct(fx, QStringLiteral("LT4"), 10000);

    // The 1 and 2 after the tool id are the insured and the line within the design. The last two
    // numbers are the insured's age, 30, and the count of annuity years, 5.
    ASSERT_TRUE(CLS_GAMEN_MULTI().ZOVFunc_SetWT_SekkeiJyoho(QStringLiteral("MKT1101"), 1, 2, QStringLiteral("LT4"),
                                                            QStringLiteral("基本型"), QStringLiteral("80歳"),
                                                            QStringLiteral("60歳"), Money::fromInteger(500), 30, 5));

    const auto rows = fx.rows(QStringLiteral("WorkTable"),
                              QStringLiteral("SELECT Id_Shohin, Hoken_ShohinMeisho, Hoken_Hokenkikan_Hyoji, "
                                             "Hoken_Hokenkikan_Year, Hoken_Haraikomikikan_Year, Hoken_Hokenkingaku, "
                                             "Hoken_KataMeishoMoshikomi, Nenkinbarai_YearCnt, Hoken_Hokenryo "
                                             "FROM T_SekkeiJyoho"));
    ASSERT_EQ(rows.size(), 1);
    const QVariantList &r = rows.first();
    EXPECT_EQ(r[0].toInt(), 2);
    EXPECT_EQ(r[1].toString(), "正式LT4"); // trimmed of half-width blanks
    EXPECT_EQ(r[2].toString(), "80歳");
    // A term given as an age becomes years by taking off the insured's age: 80 - 30 = 50 here, and
    // 60 - 30 = 30 for the payment term below.
    EXPECT_EQ(r[3].toInt(), 50);
    EXPECT_EQ(r[4].toInt(), 30);
    // 500 units of 10,000 yen.
    EXPECT_EQ(platform::db::asMoney(r[5]), Money::fromInteger(5000000));
    // This name comes from Name_Moshikomisho, so it carries a different suffix from the official
    // kata name.
    EXPECT_EQ(r[6].toString(), "基本型（申込）");
    EXPECT_EQ(r[7].toInt(), 5);
    EXPECT_FALSE(r[8].isValid()); // the premium comes later, from the pricing
}

// A NULL Hyoji_Tani counts as zero: 500 units give a sum of 0, and the line is still written with
// success. The terms also show that 10年 is taken as 10 years as it stands, without the age of 30
// being taken off.
TEST(CLS_GAMEN_MULTI, emptyDisplayUnitGivesZeroSum)
{
    PlanFixture fx;
    addProduct(fx, QStringLiteral("LT4"), QVariant());
    ASSERT_TRUE(CLS_GAMEN_MULTI().ZOVFunc_SetWT_SekkeiJyoho(QStringLiteral("MKT1101"), 1, 1, QStringLiteral("LT4"),
                                                            QStringLiteral("基本型"), QStringLiteral("10年"),
                                                            QStringLiteral("10年"), Money::fromInteger(500), 30, 0));
    EXPECT_EQ(sekkeiRows(fx, QStringLiteral("MKT1101")), QStringList{QStringLiteral("LT4|K|基本型（正式）|10|10|0")});
}

// Two different gaps lead to the same result: NOR has a database but no display row, and MISSING
// has no database at all. Both calls must return false.
TEST(CLS_GAMEN_MULTI, productWithoutDisplayRowOrDatabaseWritesNoLine)
{
    PlanFixture fx;
    fx.addProduct(QStringLiteral("NOR")); // database without a T_HyojiHokenshurui row
    const CLS_GAMEN_MULTI multi;
    for (const QString &code : {QStringLiteral("NOR"), QStringLiteral("MISSING")}) {
        EXPECT_FALSE(multi.ZOVFunc_SetWT_SekkeiJyoho(QStringLiteral("MKT1101"), 1, 1, code, QStringLiteral("基本型"),
                                                     QStringLiteral("10年"), QStringLiteral("10年"),
                                                     Money::fromInteger(1), 30, 0))
            << code.toStdString();
    }
    // Checked once after both calls, so a line left behind by either of them would show up here.
    EXPECT_EQ(countRows(fx, QStringLiteral("T_SekkeiJyoho"), QStringLiteral("MKT1101")), 0);
}

// An unknown kata is not a failure. The line gets code 0 and one full-width blank as its kata
// name, while terms and sum are filled in as usual: 3 units of 1 yen make 3.
TEST(CLS_GAMEN_MULTI, kataNameWithoutMasterRowStillGivesALine)
{
    PlanFixture fx;
    addProduct(fx, QStringLiteral("LT4"), 1);
    ASSERT_TRUE(CLS_GAMEN_MULTI().ZOVFunc_SetWT_SekkeiJyoho(QStringLiteral("MKT1101"), 1, 1, QStringLiteral("LT4"),
                                                            QStringLiteral("無い型"), QStringLiteral("10年"),
                                                            QStringLiteral("10年"), Money::fromInteger(3), 30, 0));
    EXPECT_EQ(sekkeiRows(fx, QStringLiteral("MKT1101")), QStringList{QStringLiteral("LT4|0|\u3000|10|10|3")});
}

// --- insured and verdict rows ---

TEST(CLS_GAMEN_MULTI, insuredRowDerivesCodesAndAlwaysWritesNoCondition)
{
    PlanFixture fx;
    // The code is stored with blanks around it and the insured row is expected to hold a bare 2,
    // so the writer has to trim what it looks up.
    fx.execute(QStringLiteral("GamenCtrl"), QStringLiteral("INSERT INTO T_YURYOTAI VALUES ('優良体', ' 2 ')"));

    // Payment method, health class and sex are passed as labels and stored as codes, while tax
    // rate, channel, birthday, age and name are stored as given.
    ASSERT_TRUE(CLS_GAMEN_MULTI().ZOVFunc_SetWT_HihokenshaJyoho(
        QStringLiteral("MKT1101"), 1, QStringLiteral("AG"), QStringLiteral("20120401"),
        QStringLiteral("月払（口座振替）"), Money::fromString(QStringLiteral("0.3")), QStringLiteral("S"),
        QStringLiteral("優良体"), QStringLiteral("条件付"), 1, QStringLiteral("山田花子"), QStringLiteral("女性"),
        QStringLiteral(" "), 41, 0));

    const auto rows =
        fx.rows(QStringLiteral("WorkTable"),
                QStringLiteral("SELECT HaraikomihouhouKeisu, Jikkozeiritsu, Yuryotai, Jyokenkeiyaku, "
                               "Hihokensha_SeibetsuCode, Hihokensha_Seinengappi, Hihokensha_Age, "
                               "Chanel, Hihokensha_Shimei FROM T_HihokenshaJyoho WHERE Id_Tool = 'MKT1101'"));
    ASSERT_EQ(rows.size(), 1);
    const QVariantList &r = rows.first();
    // 月払 means twelve payments a year, hence 12.
    EXPECT_EQ(r[0].toInt(), 12);
    EXPECT_EQ(platform::db::asMoney(r[1]), Money::fromString(QStringLiteral("0.3")));
    EXPECT_EQ(r[2].toString(), "2");
    // The argument was 条件付 and yet 0 is stored: the condition passed in has no effect on this
    // column.
    EXPECT_EQ(r[3].toString(), "0");
    EXPECT_EQ(r[4].toString(), "2");
    // A birthday of one half-width blank is kept, neither trimmed to an empty text nor turned into
    // NULL.
    EXPECT_EQ(r[5].toString(), " ");
    EXPECT_EQ(r[6].toInt(), 41);
    EXPECT_EQ(r[7].toString(), "AG");
    EXPECT_EQ(r[8].toString(), "山田花子");
}

// The verdict writer adds a row on each call and does not replace the one already there for the
// same tool id and insured. A unique key on these two columns, or an update in place of the
// insert, would break the count of 2.
TEST(CLS_GAMEN_MULTI, verdictRowsMayRepeatForOneInsured)
{
    PlanFixture fx;
    const CLS_GAMEN_MULTI multi;
    // The minimum-premium rule adds its rejection after the accepted verdict.
    ASSERT_TRUE(multi.ZOVFunc_SetT_GamenKekka(QStringLiteral("MKT1101"), 1, FullBlank, FullBlank));
    ASSERT_TRUE(multi.ZOVFunc_SetT_GamenKekka(QStringLiteral("MKT1101"), 1, QStringLiteral("*"),
                                              QStringLiteral(" 保険料が最低保険料に達していません。 ")));
    EXPECT_EQ(countRows(fx, QStringLiteral("T_GamenKekka"), QStringLiteral("MKT1101")), 2);
    // The verdict text is stored unchanged and read back trimmed.
    EXPECT_EQ(fx.rows(QStringLiteral("WorkTable"), QStringLiteral("SELECT NgText FROM T_GamenKekka WHERE NgFlag = '*'"))
                  .first()
                  .first()
                  .toString(),
              " 保険料が最低保険料に達していません。 ");
    // MKT1102 has no verdict row, and the answer is one half-width blank rather than an empty
    // text, so isEmpty() is no test for a missing message.
    EXPECT_EQ(multi.ZOVFunc_GetNgMessage(QStringLiteral("MKT1102"), 1), " ");
}

// The delete has to match the whole tool id. MKT1101H and MKT1101W begin with MKT1101, so a match
// on the leading characters would remove the trial rows together with the design.
TEST(CLS_GAMEN_MULTI, deletingADesignLeavesOtherToolIdsAndTheTrialRows)
{
    PlanFixture fx;
    for (const char *id : {"MKT1101", "MKT1101H", "MKT1101W", "MKT1102"}) {
        const QString toolId = QString::fromUtf8(id);
        // Only the key columns are filled, which is enough to count rows per tool id.
        for (const char *table : {"T_GamenKekka", "T_HihokenshaJyoho"})
            fx.execute(
                QStringLiteral("WorkTable"),
                QStringLiteral("INSERT INTO %1 (Id_Tool, Id_Hihokensha) VALUES (?, 1)").arg(QString::fromUtf8(table)),
                {toolId});
        fx.execute(QStringLiteral("WorkTable"),
                   QStringLiteral("INSERT INTO T_SekkeiJyoho (Id_Tool, Id_Hihokensha, Id_Shohin) "
                                  "VALUES (?, 1, 1)"),
                   {toolId});
    }

    ASSERT_TRUE(CLS_GAMEN_MULTI().ZOVFunc_DelWorkTableSekkei(QStringLiteral("MKT1101")));

    for (const char *table : {"T_GamenKekka", "T_HihokenshaJyoho", "T_SekkeiJyoho"}) {
        const QString t = QString::fromUtf8(table);
        EXPECT_EQ(countRows(fx, t, QStringLiteral("MKT1101")), 0) << table;
        // Each other id must still have its single row, which tells an exact delete from one that
        // empties the table.
        for (const char *other : {"MKT1101H", "MKT1101W", "MKT1102"})
            EXPECT_EQ(countRows(fx, t, QString::fromUtf8(other)), 1) << table << " " << other;
    }
}

// With the WorkTable database gone the writers return false, and the message reader gives the same
// half-width blank as for an insured without a verdict, so the blank alone does not tell the two
// cases apart.
TEST(CLS_GAMEN_MULTI, writersFailWithoutTheWorkTableDatabase)
{
    PlanFixture fx;
    fx.dropCategory(QStringLiteral("WorkTable"));
    const CLS_GAMEN_MULTI multi;
    EXPECT_FALSE(multi.ZOVFunc_DelWorkTableSekkei(QStringLiteral("MKT1101")));
    EXPECT_FALSE(multi.ZOVFunc_SetT_GamenKekka(QStringLiteral("MKT1101"), 1, FullBlank, FullBlank));
    EXPECT_EQ(multi.ZOVFunc_GetNgMessage(QStringLiteral("MKT1101"), 1), " ");
}

// --- contractor, beneficiaries and application data ---

struct NameCase
{
    const char *name;
    // The relationship text of the screen; it decides which of the two names below ends up in the
    // rows.
    const char *zokugara;
    const char *okyakuName;
    const char *insuredName;
    const char *expected;
};

class KeiyakushaUketorinin : public ::testing::TestWithParam<NameCase>
{
};

// The contractor and beneficiary texts are arguments, but the insured's name is read from the
// screen, so the controls must be filled before the call. One call has to update all insured rows
// of the tool id, not just the first.
TEST_P(KeiyakushaUketorinin, setsNamesOnEveryInsuredRowOfTheToolId)
{
    const NameCase &c = GetParam();
    PlanFixture fx;
    // The rows start with 旧 as the insured's name, so a row that the update missed is easy to
    // tell.
    for (int insured : {1, 2, 3})
        fx.execute(QStringLiteral("WorkTable"),
                   QStringLiteral("INSERT INTO T_HihokenshaJyoho (Id_Tool, Id_Hihokensha, "
                                  "Hihokensha_Shimei) VALUES ('MKT1101', ?, '旧')"),
                   {insured});
    // A row of a longer tool id with the same beginning, which the update must leave alone.
    fx.execute(QStringLiteral("WorkTable"), QStringLiteral("INSERT INTO T_HihokenshaJyoho (Id_Tool, Id_Hihokensha, "
                                                           "Hihokensha_Shimei) VALUES ('MKT1101H', 1, '旧')"));
    FakeHosyouScreen screen;
    screen.setText(HosyouControl::cbZokugara, 0, QString::fromUtf8(c.zokugara));
    screen.setText(HosyouControl::txtOkyakuName, 0, QString::fromUtf8(c.okyakuName));
    screen.setText(HosyouControl::txtName, 0, QString::fromUtf8(c.insuredName));

    ASSERT_TRUE(CLS_GAMEN_MULTI(&screen).ZOVFunc_SetKeiyakushaUketorinin(
        QStringLiteral("MKT1101"), QStringLiteral("株式会社テスト"), QStringLiteral("3"), QStringLiteral("ご契約者"),
        FullBlank));

    const auto rows =
        fx.rows(QStringLiteral("WorkTable"),
                QStringLiteral("SELECT Id_Tool, Hihokensha_Shimei, Keiyakusha_Shimei, "
                               "Keiyakusha_SeibetsuCode, Uketorinin_Shibo_Shimei, Uketorinin_Manki_Shimei "
                               "FROM T_HihokenshaJyoho ORDER BY Id_Tool, Id_Hihokensha"));
    ASSERT_EQ(rows.size(), 4);
    // MKT1101 sorts before MKT1101H, so indexes 0 to 2 are the three insured rows and index 3 is
    // the row of the other id.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(rows[i][1].toString(), QString::fromUtf8(c.expected));
        EXPECT_EQ(rows[i][2].toString(), "株式会社テスト");
        EXPECT_EQ(rows[i][3].toString(), "3");
        EXPECT_EQ(rows[i][4].toString(), "ご契約者");
        EXPECT_EQ(rows[i][5].toString(), FullBlank);
    }
    EXPECT_EQ(rows[3][0].toString(), "MKT1101H");
    EXPECT_EQ(rows[3][1].toString(), "旧");
}

// With 本人 the customer's name 山田太郎 is used and 別人 is ignored; with 法人 the insured's own field
// counts. An empty field is stored as one half-width blank.
INSTANTIATE_TEST_SUITE_P(Cases, KeiyakushaUketorinin,
                         ::testing::Values(NameCase{"SelfTakesContractorsName", "本人", "山田太郎", "別人", "山田太郎"},
                                           NameCase{"CorporationTakesInsuredsName", "法人", "株式会社", "山田次郎",
                                                    "山田次郎"},
                                           NameCase{"EmptyNameIsOneBlank", "法人", "株式会社", "", " "}),
                         [](const auto &testCase) { return std::string(testCase.param.name); });

// An object built without a screen has no source for the relationship and the names, so the call
// returns false.
TEST(CLS_GAMEN_MULTI, contractorNamesNeedTheScreen)
{
    PlanFixture fx;
    EXPECT_FALSE(CLS_GAMEN_MULTI().ZOVFunc_SetKeiyakushaUketorinin(
        QStringLiteral("MKT1101"), QStringLiteral("a"), QStringLiteral("3"), QStringLiteral("b"), FullBlank));
}

TEST(CLS_GAMEN_MULTI, applicationDataAndUpsellContractorsGoToTheirRows)
{
    PlanFixture fx;
    // The insured rows are made first, as the calls below fill in columns of existing rows: the
    // final count is still 2.
    for (int insured : {1, 2})
        fx.execute(QStringLiteral("WorkTable"),
                   QStringLiteral("INSERT INTO T_HihokenshaJyoho (Id_Tool, Id_Hihokensha) "
                                  "VALUES ('G1', ?)"),
                   {insured});
    const CLS_GAMEN_MULTI multi;
    ASSERT_TRUE(multi.ZOVFunc_SetMoshikomiJyoho(QStringLiteral("G1"), 2, QStringLiteral("ヤマダ"),
                                                QStringLiteral("100-0001"), QStringLiteral("東京都"),
                                                QStringLiteral("03"), QStringLiteral("事務"), QStringLiteral("課長"),
                                                QStringLiteral("A1"), QStringLiteral("500"), QStringLiteral("告知")));
    // Names are matched by position: the first goes to insured 1 and the second to insured 2.
    ASSERT_TRUE(
        multi.ZOVFunc_SetUpsellKeiyakusha(QStringLiteral("G1"), 2, {QStringLiteral("甲社"), QStringLiteral("乙社")}));
    // A list shorter than the insured count fails after the rows it covered.
    EXPECT_FALSE(multi.ZOVFunc_SetUpsellKeiyakusha(QStringLiteral("G1"), 2, {QStringLiteral("丙社")}));

    const auto rows = fx.rows(QStringLiteral("WorkTable"),
                              QStringLiteral("SELECT Hihokensha_Kana, Hihokensha_Yakushoku, Hihokensha_Sentakuhouhou, "
                                             "Keiyakusha_Shimei, Keiyakusha_SeibetsuCode FROM T_HihokenshaJyoho "
                                             "ORDER BY Id_Hihokensha"));
    ASSERT_EQ(rows.size(), 2);
    // The application data was written for insured 2 only, so the kana of this row is still NULL.
    EXPECT_FALSE(rows[0][0].isValid());
    // 丙社 from the failed second call has replaced 甲社, while the other row still holds 乙社 from the
    // first call. Rows written before the failure are not rolled back, so false does not mean that
    // nothing changed.
    EXPECT_EQ(rows[0][3].toString(), "丙社");
    EXPECT_EQ(rows[1][0].toString(), "ヤマダ");
    EXPECT_FALSE(rows[1][1].isValid()); // the position is never stored
    EXPECT_EQ(rows[1][2].toString(), "告知");
    EXPECT_EQ(rows[1][3].toString(), "乙社");
    // No argument above passes this code; the writer sets 3 itself, the same code that the
    // contractor test passes along with a company name.
    EXPECT_EQ(rows[1][4].toString(), "3");
}

// --- list settings of the report selection and of one product ---

TEST(CLS_GAMEN_MULTI, commissionChoicesWithTheirDefaults)
{
    PlanFixture fx;
    // Default is an SQL keyword, so the column name has to be quoted in this statement and in the
    // one for the coefficients.
    const QString ryohyo =
        QStringLiteral("INSERT INTO T_GAMEN_RYOHYO (Category, Ryohyo_Hyoji, \"Default\", Hyojijyun, AG, CS) "
                       "VALUES (?, ?, ?, ?, ?, 0)");
    fx.execute(QStringLiteral("GamenCtrl"), ryohyo, {"1", "A表", 1, 1, 1});
    // C表 goes in before B表 although its display position is later, so the expected order can't
    // come from the order of insertion.
    fx.execute(QStringLiteral("GamenCtrl"), ryohyo, {"1", "C表", 1, 3, 1});
    fx.execute(QStringLiteral("GamenCtrl"), ryohyo, {"1", "B表", 0, 2, 1});
    // Position 0 would put this row first, but its AG is 0, so it must not be listed.
    fx.execute(QStringLiteral("GamenCtrl"), ryohyo, {"1", "他", 0, 0, 0});
    fx.execute(QStringLiteral("GamenCtrl"), ryohyo, {"3", "三表", 0, 1, 1});
    const QString keisu =
        QStringLiteral("INSERT INTO T_GAMEN_SHIKYUJIKEISU (Shikyujikeisu, \"Default\", Hyojijyun, AG) "
                       "VALUES (?, ?, ?, 1)");
    fx.execute(QStringLiteral("GamenCtrl"), keisu,
               {QVariant::fromValue(Money::fromString(QStringLiteral("1.5"))), 0, 1});
    fx.execute(QStringLiteral("GamenCtrl"), keisu, {QVariant::fromValue(Money::fromInteger(2)), 1, 2});

    QStringList first, third, coefficients;
    qint32 nFirst = -1, nThird = -1, nCoefficients = -1;
    QString dFirst, dThird = QStringLiteral("kept"), dCoefficient;
    ASSERT_TRUE(CLS_GAMEN_MULTI().ZOVFunc_ComSettei(QStringLiteral("AG"), first, nFirst, dFirst, third, nThird, dThird,
                                                    coefficients, nCoefficients, dCoefficient));
    EXPECT_EQ(first, (QStringList{"A表", "B表", "C表"}));
    EXPECT_EQ(nFirst, 3);
    EXPECT_EQ(dFirst, "C表"); // the last default in display order wins
    EXPECT_EQ(third, QStringList{"三表"});
    // The only row of category 3 is not flagged as default, so a successful call leaves the
    // caller's text alone. A caller that wants an empty default here has to clear it beforehand.
    EXPECT_EQ(dThird, "kept");
    EXPECT_EQ(coefficients, (QStringList{"1.5", "2"}));
    EXPECT_EQ(nCoefficients, 2);
    EXPECT_EQ(dCoefficient, "2");

    // A channel with rate tables but no coefficient: everything reset.
    fx.execute(QStringLiteral("GamenCtrl"), ryohyo, {"1", "CS表", 1, 1, 0});
    // CS now has rows in both rate categories but still no coefficient, since the coefficient
    // inserts set only AG.
    fx.execute(QStringLiteral("GamenCtrl"),
               QStringLiteral("UPDATE T_GAMEN_RYOHYO SET CS = 1 WHERE Ryohyo_Hyoji IN ('CS表', '三表')"));
    EXPECT_FALSE(CLS_GAMEN_MULTI().ZOVFunc_ComSettei(QStringLiteral("CS"), first, nFirst, dFirst, third, nThird, dThird,
                                                     coefficients, nCoefficients, dCoefficient));
    // One empty list makes the whole call fail, and the results of the AG call before it (3, 1 and
    // 2 entries) are cleared, including those of the two lists that do have rows. The default of
    // the third category is emptied too, unlike on success.
    EXPECT_EQ(nFirst + nThird + nCoefficients, 0);
    EXPECT_TRUE(dFirst.isEmpty() && dThird.isEmpty() && dCoefficient.isEmpty());
}

// Terms are stored as combinations, so a coverage term can occur on several rows. 終身 stands at
// positions 1 and 3 but is listed once, at its first position, ahead of 10年 at position 2.
TEST(CLS_GAMEN_MULTI, productSettingsListEveryTermOfTheChannelOnce)
{
    PlanFixture fx;
    addProduct(fx, QStringLiteral("LT4"), 10000);
    const QString term =
        QStringLiteral("INSERT INTO T_NaikiHokenkikan (Shu_ShohinCode, Shu_KataCode, Shu_Hokenkikan, "
                       "Shu_Haraikomikikan, ShohinCode, KataCode, Hokenkikan, Haraikomikikan, Hyojijyun, AG) "
                       "VALUES ('LT4', 'K', ?, ?, 'LT4', 'K', ?, ?, ?, ?)");
    fx.execute(QStringLiteral("ShohinJyoho"), term, {"終身", "一時払", "終身", "一時払", 1, 1}, "LT4");
    fx.execute(QStringLiteral("ShohinJyoho"), term, {"終身", "60歳", "終身", "60歳", 3, 1}, "LT4");
    fx.execute(QStringLiteral("ShohinJyoho"), term, {"10年", "10年", "10年", "10年", 2, 1}, "LT4");
    // AG is 0 here, so 20年 must not appear, although position 0 would put it first.
    fx.execute(QStringLiteral("ShohinJyoho"), term, {"20年", "20年", "20年", "20年", 0, 0}, "LT4");

    QString name;
    QStringList katas, hokis, haras;
    qint32 nKata = 0, nHoki = 0, nHara = 0;
    Money sumDefault, unit;
    ASSERT_TRUE(CLS_GAMEN_MULTI().ZOVFunc_InsSettei(QStringLiteral("AG"), false, QStringLiteral("LT4"), name, katas,
                                                    nKata, hokis, nHoki, haras, nHara, sumDefault, unit));
    EXPECT_EQ(name, "LT4表示");
    EXPECT_EQ(unit, Money::fromInteger(10000));
    EXPECT_EQ(katas, QStringList{"基本型"});
    EXPECT_EQ(hokis, (QStringList{"終身", "10年"}));
    EXPECT_EQ(nHoki, 2);
    // With the flag false, 一時払 is left out of the payment terms, but its row still counts for the
    // coverage terms: otherwise 10年 would come before 終身 above.
    EXPECT_EQ(haras, (QStringList{"10年", "60歳"}));

    ASSERT_TRUE(CLS_GAMEN_MULTI().ZOVFunc_InsSettei(QStringLiteral("AG"), true, QStringLiteral("LT4"), name, katas,
                                                    nKata, hokis, nHoki, haras, nHara, sumDefault, unit));
    // With the flag true 一時払 is listed as well, and comes first because its row has position 1.
    EXPECT_EQ(haras, (QStringList{"一時払", "10年", "60歳"}));
    EXPECT_EQ(nHara, 3);
    // No row of this product is offered on LA, so the same request gives false there.
    EXPECT_FALSE(CLS_GAMEN_MULTI().ZOVFunc_InsSettei(QStringLiteral("LA"), true, QStringLiteral("LT4"), name, katas,
                                                     nKata, hokis, nHoki, haras, nHara, sumDefault, unit));
}
