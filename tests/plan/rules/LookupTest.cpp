/*
 * Checks how CLS_GAMEN_MULTI turns labels, dates and product codes into codes, ages and names.
 * Payment labels, sex names and ages need no database and are tested bare; the other lookups run
 * on master tables that PlanFixture sets up and the tests fill with SQL. Most of the attention
 * goes to what comes back when nothing matches: a code of 0, a full-width blank, or false. The
 * recommended setting is the exception, since it keeps the caller's values and throws when its
 * query fails.
 */
#include "tests/support/PlanFixture.h"

#include "plan/rules/CLS_GAMEN_MULTI.h"
#include "plan/rules/PlanError.h"
#include "tests/support/CaseName.h"

#include <QDate>

#include <gtest/gtest.h>

using plenora::CLS_GAMEN_MULTI;
using plenora::testing::PrintTo;

namespace {

// Serves in two roles: the answer for a name that does not exist, and the stored name of a kata
// without one.
const QString FullBlank = QStringLiteral("\u3000");
}

struct HaraCase
{
    const char *name;
    const char *label;
    // Payments per year; 0 means that the label is unknown.
    int expected;
};

class ChgHaraCode : public ::testing::TestWithParam<HaraCase>
{
};

TEST_P(ChgHaraCode, givesPaymentsPerYear)
{
    EXPECT_EQ(CLS_GAMEN_MULTI().ZOVFunc_ChgHaraCode(QString::fromUtf8(GetParam().label)), GetParam().expected);
}

// The whole label has to match. 月払（振込） gives 0 and not 12, so the part before the parentheses does
// not decide, and half-width parentheses do not match either. A single premium counts as one
// payment.
INSTANTIATE_TEST_SUITE_P(
    Labels, ChgHaraCode,
    ::testing::Values(HaraCase{"YearlyAdvance", "年払（前納）", 1}, HaraCase{"YearlyTransfer", "年払（振込）", 1},
                      HaraCase{"SinglePremium", "一時払", 1}, HaraCase{"HalfYearlyGroupB", "半年払（団体Ｂ扱）", 2},
                      HaraCase{"MonthlyCollective", "月払（集団扱）", 12},
                      HaraCase{"MonthlyTransferDoesNotExist", "月払（振込）", 0},
                      HaraCase{"HalfWidthParentheses", "月払(口座振替)", 0}, HaraCase{"Empty", "", 0}),
    [](const auto &testCase) { return std::string(testCase.param.name); });

TEST(CLS_GAMEN_MULTI, sexCodesByExactName)
{
    const CLS_GAMEN_MULTI multi;
    EXPECT_EQ(multi.ZOVFunc_GetSexCode(QStringLiteral("男")), "1");
    EXPECT_EQ(multi.ZOVFunc_GetSexCode(QStringLiteral("男性")), "1");
    EXPECT_EQ(multi.ZOVFunc_GetSexCode(QStringLiteral("女性")), "2");
    EXPECT_EQ(multi.ZOVFunc_GetSexCode(QStringLiteral("女")), "2");
    EXPECT_EQ(multi.ZOVFunc_GetSexCode(QStringLiteral("法人")), "3");
    EXPECT_EQ(multi.ZOVFunc_GetSexCode(QStringLiteral("")), "0");
    // The name is not trimmed, so a leading blank is enough to miss.
    EXPECT_EQ(multi.ZOVFunc_GetSexCode(QStringLiteral(" 男性")), "0");
}

struct AgeCase
{
    const char *name;
    // A QVariant, since dates, texts and other values are all passed in.
    QVariant dob;
    QVariant contract;
    int expected;
};

class CalcInsage : public ::testing::TestWithParam<AgeCase>
{
};

TEST_P(CalcInsage, countsCompletedYears)
{
    EXPECT_EQ(CLS_GAMEN_MULTI().ZOVFunc_CalcInsage(GetParam().dob, GetParam().contract), GetParam().expected);
}

// The age is the difference of the years, less one while the birthday is still to come: 2012 -
// 1970 = 42, so 41 on 9 May and 42 on 10 May. A birth after the contract is not cut off at zero:
// 1999 - 2000 = -1, and 1 January lies before 10 May, which gives -2. 昭和45年 is 1970 and is read as
// a date, while other text and a bare number give 0.
INSTANTIATE_TEST_SUITE_P(
    Dates, CalcInsage,
    ::testing::Values(AgeCase{"DayBeforeBirthday", QDate(1970, 5, 10), QDate(2012, 5, 9), 41},
                      AgeCase{"OnBirthday", QDate(1970, 5, 10), QDate(2012, 5, 10), 42},
                      AgeCase{"EndOfFebruaryBefore", QStringLiteral("1970/02/28"), QStringLiteral("2012/02/27"), 41},
                      AgeCase{"EndOfFebruaryOn", QStringLiteral("1970/02/28"), QStringLiteral("2012/02/28"), 42},
                      AgeCase{"EraText", QStringLiteral("昭和45年2月28日"), QDate(2012, 3, 1), 42},
                      AgeCase{"EarlierMonthLaterDay", QDate(1970, 12, 31), QDate(2012, 1, 1), 41},
                      AgeCase{"BirthAfterContract", QDate(2000, 5, 10), QDate(1999, 1, 1), -2},
                      AgeCase{"TextThatIsNoDate", QStringLiteral("誕生日"), QDate(2012, 1, 1), 0},
                      AgeCase{"Number", QVariant(19700101), QDate(2012, 1, 1), 0}),
    [](const auto &testCase) { return std::string(testCase.param.name); });

TEST(CLS_GAMEN_MULTI, kataAndProductNamesFromTheProductsMaster)
{
    PlanFixture fx;
    fx.addProduct(QStringLiteral("TST"));
    // The official name is stored with blanks around it to show that the product name comes back
    // trimmed.
    fx.execute(QStringLiteral("ShohinJyoho"),
               QStringLiteral("INSERT INTO T_HyojiHokenshurui (ShohinCode, Name_Hyoji, "
                              "Name_Seishikimeisho, Hyoji_Tani) VALUES ('TST', '表示', ' 正式名 ', 10000)"),
               {}, QStringLiteral("TST"));
    const QString kata =
        QStringLiteral("INSERT INTO T_HyojiKata (ShohinCode, KataCode, Name_Hyoji, Name_Seishikimeisho, "
                       "Name_Moshikomisho, Hyojijyun) VALUES ('TST', ?, ?, ?, ?, 1)");
    // The stored code has blanks around it and must come back as A, while the official name keeps
    // its own. The application name is NULL and has to be read as the full-width blank.
    fx.execute(QStringLiteral("ShohinJyoho"), kata, {" A ", "Ⅰ型", " 一型 ", QVariant()}, "TST");
    // This kata has the full-width blank as its display name, which is what an empty search name
    // must find.
    fx.execute(QStringLiteral("ShohinJyoho"), kata, {"Z", FullBlank, "空型", "空申込"}, "TST");

    const CLS_GAMEN_MULTI multi;
    QString official, application;
    EXPECT_EQ(multi.ZOVFunc_GetShohinMeisho(QStringLiteral("TST")), "正式名");
    EXPECT_EQ(multi.ZOVFunc_GetShohinMeisho(QStringLiteral("NONE")), FullBlank);

    ASSERT_TRUE(multi.ZOVFunc_GetKataMeisho(QStringLiteral("TST"), QStringLiteral("Ⅰ型"), official, application));
    EXPECT_EQ(official, " 一型 "); // kata names are not trimmed
    EXPECT_EQ(application, FullBlank);
    EXPECT_EQ(multi.ZOVFunc_GetKataCode(QStringLiteral("TST"), QStringLiteral("Ⅰ型")), "A");

    // An empty kata name looks for the full-width blank.
    ASSERT_TRUE(multi.ZOVFunc_GetKataMeisho(QStringLiteral("TST"), QString(), official, application));
    EXPECT_EQ(official, "空型");
    // A half-width blank finds the same row as an empty name.
    EXPECT_EQ(multi.ZOVFunc_GetKataCode(QStringLiteral("TST"), QStringLiteral(" ")), "Z");

    // A kata that does not exist still returns true, as the query itself worked. Both outputs are
    // reset to the blank, so the 空型 from the call before must not remain.
    ASSERT_TRUE(multi.ZOVFunc_GetKataMeisho(QStringLiteral("TST"), QStringLiteral("無い型"), official, application));
    EXPECT_EQ(official, FullBlank);
    EXPECT_EQ(application, FullBlank);
    EXPECT_EQ(multi.ZOVFunc_GetKataCode(QStringLiteral("TST"), QStringLiteral("無い型")), "0");

    // False is kept for a product whose master cannot be read; the code lookup gives 0 in both
    // situations.
    EXPECT_FALSE(multi.ZOVFunc_GetKataMeisho(QStringLiteral("NONE"), QStringLiteral("Ⅰ型"), official, application));
    EXPECT_EQ(official, FullBlank);
    EXPECT_EQ(multi.ZOVFunc_GetKataCode(QStringLiteral("NONE"), QStringLiteral("Ⅰ型")), "0");
}

TEST(CLS_GAMEN_MULTI, preferredRiskCodeByExactName)
{
    PlanFixture fx;
    // The row with an empty name would stay unfound if the lookup swapped an empty name for the
    // full-width blank, as the kata lookup does.
    fx.execute(QStringLiteral("GamenCtrl"), QStringLiteral("INSERT INTO T_YURYOTAI VALUES ('標準体', '1'), ('', '9')"));
    const CLS_GAMEN_MULTI multi;
    EXPECT_EQ(multi.ZOVFunc_GetYuryotaiCode(QStringLiteral("標準体")), "1");
    EXPECT_EQ(multi.ZOVFunc_GetYuryotaiCode(QString()), "9"); // an empty name is not replaced
    EXPECT_EQ(multi.ZOVFunc_GetYuryotaiCode(QStringLiteral("優良体")), "0");
    fx.dropCategory(QStringLiteral("GamenCtrl"));
    // A name that was found before gives 0 once the database is gone, the same answer as for an
    // unknown name.
    EXPECT_EQ(multi.ZOVFunc_GetYuryotaiCode(QStringLiteral("標準体")), "0");
}

TEST(CLS_GAMEN_MULTI, recommendedSettingKeepsOutputsWithoutARowAndRaisesQueryFailures)
{
    PlanFixture fx;
    // The row holds its numbers as 5, 1, 30, but the lookup takes them as 1, 30, 5. All of them
    // are small integers, so a mix-up compiles and shows only as a missing row.
    fx.execute(QStringLiteral("Kyotsu"),
               QStringLiteral("INSERT INTO T_SaitekiSettei VALUES ('LT4', 5, 1, 30, 'A', '終身', '60歳')"));
    const CLS_GAMEN_MULTI multi;
    // Three different letters, so the joined text below shows that each output was left alone.
    QString kata = QStringLiteral("k"), hoki = QStringLiteral("h"), hara = QStringLiteral("p");
    // Only the 2 differs from the stored row, and that is enough to find nothing.
    EXPECT_FALSE(multi.ZOVFunc_GetSaitekiSettei(QStringLiteral("LT4"), 2, 30, 5, kata, hoki, hara));
    EXPECT_EQ(kata + hoki + hara, "khp");
    ASSERT_TRUE(multi.ZOVFunc_GetSaitekiSettei(QStringLiteral("LT4"), 1, 30, 5, kata, hoki, hara));
    EXPECT_EQ(kata + u'|' + hoki + u'|' + hara, "A|終身|60歳");

    fx.execute(QStringLiteral("Kyotsu"), QStringLiteral("DROP TABLE T_SaitekiSettei"));
    // A database that opens but fails the query raises PlanError; one that is gone altogether, as
    // below, just returns false.
    EXPECT_THROW(multi.ZOVFunc_GetSaitekiSettei(QStringLiteral("LT4"), 1, 30, 5, kata, hoki, hara), plenora::PlanError);
    fx.dropCategory(QStringLiteral("Kyotsu"));
    EXPECT_FALSE(multi.ZOVFunc_GetSaitekiSettei(QStringLiteral("LT4"), 1, 30, 5, kata, hoki, hara));
}
