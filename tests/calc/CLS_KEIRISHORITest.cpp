/*
 * Checks how the CLS_KEIRISHORI rules split a premium into reserve, prepaid, expense and welfare
 * amounts. Most rules run from one table: a SplitCase names its rule as text, book() calls the
 * matching method and collects the outputs in a Booked, and the Split test compares them with the
 * case. Wlm03_3 has its own table and tests because it prices a base premium from a product
 * database, so a ValuesFixture has to be filled and built before the rule runs. Further tests pin
 * down which faults must reach the caller and what is booked when no price can be found.
 */
#include "calc/CLS_KEIRISHORI.h"

#include "calc/CalcError.h"
#include "calc/SonkinRates.h"

#include "tests/calc/ValuesFixture.h"
#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

#include <optional>

using platform::text::Money;
using plenora::CalcError;
using plenora::CLS_KEIRISHORI;
using plenora::testing::ValuesFixture;

namespace {

using plenora::testing::PrintTo;

Money yen(qint64 amount) { return Money::fromInteger(amount); }

// One split: the rule, its inputs (per payment, in yen) and what it books.
struct SplitCase
{
    // Doubles as the gtest parameter name, so it has to be unique in the table and made of
    // letters, digits and underscores. The exception tests leave it empty because their cases are
    // never registered as parameters.
    const char *name;
    // Selects the method in book(). The text has to equal one of the names compared there,
    // otherwise the case fails as an unknown rule.
    const char *rule;
    const char *code = "WL1"; // strSyouhinCode of the two rules that look at it
    // Divides a yearly release among the payments: a base of 140,000 over 14 years gives 10,000
    // with one payment a year and 140,000 / (14 × 12) = 833 with twelve. Zero makes the divisor
    // zero, which has to end in a CalcError.
    int hc = 1;               // payments per year
    // Decides between prepaying and releasing. A term of 35 in Kaho_2_3_TP prepays up to and
    // including year 21, so year 22 is the first to release.
    int year = 1;
    // The three premiums are separate because the rules differ in which one they book: with 8,000
    // paid, 7,500 level and 7,000 applied, 9_3_5 books 7,000 and NonCvTeiki 8,000. Different
    // numbers in a case expose a rule that reads the wrong one.
    qint64 nyukin = 0;  // P, paid
    qint64 heijyun = 0; // L, level
    qint64 jyuto = 0;   // J, applied
    int age = 30;       // A
    // The prepaid period is a share of this term cut to whole years: 6/10 of 34 gives 20 in the
    // Kaho rules, and 7/10 of 13 gives 9 in Ltpa.
    int hoki = 10;      // K
    // A payment term shorter than the insurance term leaves a prepaid part. 9_3_6_2 takes 10,000 ×
    // 7 / 30 = 2,333 as expense and prepays 7,667; Kashin_4_100 measures against the years to age
    // 105 instead, 6,500 × 20 / (105 − 40) = 2,000.
    int hara = 10;      // H
    // Matters only once the prepaid period is over. With 160,000 here and a term of 40, year 24
    // still splits the premium into 9,000 and 3,000, while year 25 releases 160,000 / (40 − 24) =
    // 10,000.
    qint64 kijyun = 0;  // B
    // expected
    qint64 hozumi = 0;
    // Turns negative when more is released than is paid in: in Kaho_2_3_Kashin_5_18 the release is
    // 120,000 / ((15 − 9) × 2) = 10,000 against a premium of 6,000, which leaves −4,000.
    qint64 mae = 0;
    // Expense is the part that is cut to whole yen, and the prepaid amount takes the remainder, so
    // the two still add up to the premium: 10,001 splits into 5,000 and 5,001.
    qint64 shiharai = 0;
    // Nonzero only in the 9_3_4_EN case, where half of 10,001 is cut to 5,000 for the reserve and
    // the other 5,001 lands here.
    qint64 fukuri = 0;
    // 99 is what a rule reports when it names no last prepaid year; 9_3_6_2 does so even where it
    // prepays a part.
    int maeYearEnd = 99;
};

// Receives the outputs of one call, which the rules write through reference arguments. The Wlm03_3
// tests use it too, and rely on the same starting values.
struct Booked
{
    // An amount that a case does not mention is expected to be 0, not −1, so an output the rule
    // fails to write is caught there as well.
    Money hozumi = yen(-1), mae = yen(-1), shiharai = yen(-1), fukuri = yen(-1);
    qint16 maeYearEnd = -1;
};

// Runs the rule of `c` on a fresh set of outputs (all -1 first, so that an
// output the rule leaves alone shows).
Booked book(const SplitCase &c)
{
    // No database is set up for this object: the rules in this table get their figures from the
    // arguments alone.
    const CLS_KEIRISHORI keiri;
    const QString rule = QLatin1String(c.rule);
    const QString code = QLatin1String(c.code);
    // The table holds plain ints while the rules work with 16 bits, so ages, terms and years in a
    // case have to stay within that range.
    const qint16 hc = qint16(c.hc), y = qint16(c.year), a = qint16(c.age), k = qint16(c.hoki), h = qint16(c.hara);
    const Money p = yen(c.nyukin), l = yen(c.heijyun), j = yen(c.jyuto), b = yen(c.kijyun);
    Booked o;
    // The argument order is shared, except that 9_3_6_2 and Kashin_4_100 take the product code
    // first. The premiums have one type, so swapping two of them would still compile. A new rule
    // needs a branch here besides its rows in the table.
    if (rule == "9_3_4_EN")
        keiri.ZOVFunc_CalcZeimu_9_3_4_EN(hc, y, p, l, j, a, k, h, o.hozumi, o.mae, o.shiharai, o.fukuri, o.maeYearEnd,
                                         b);
    else if (rule == "9_3_4_WL")
        keiri.ZOVFunc_CalcZeimu_9_3_4_WL(hc, y, p, l, j, a, k, h, o.hozumi, o.mae, o.shiharai, o.fukuri, o.maeYearEnd,
                                         b);
    else if (rule == "9_3_6_2")
        keiri.ZOVFunc_CalcZeimu_9_3_6_2(code, hc, y, p, l, j, a, k, h, o.hozumi, o.mae, o.shiharai, o.fukuri,
                                        o.maeYearEnd, b);
    else if (rule == "Kaho_2_3_ITP")
        keiri.ZOVFunc_CalcZeimu_Kaho_2_3_ITP(hc, y, p, l, j, a, k, h, o.hozumi, o.mae, o.shiharai, o.fukuri,
                                             o.maeYearEnd, b);
    else if (rule == "Kaho_2_3_TP")
        keiri.ZOVFunc_CalcZeimu_Kaho_2_3_TP(hc, y, p, l, j, a, k, h, o.hozumi, o.mae, o.shiharai, o.fukuri,
                                            o.maeYearEnd, b);
    else if (rule == "9_3_5")
        keiri.ZOVFunc_CalcZeimu_9_3_5(hc, y, p, l, j, a, k, h, o.hozumi, o.mae, o.shiharai, o.fukuri, o.maeYearEnd, b);
    else if (rule == "Kashin_4_100")
        keiri.ZOVFunc_CalcZeimu_Kashin_4_100(code, hc, y, p, l, j, a, k, h, o.hozumi, o.mae, o.shiharai, o.fukuri,
                                             o.maeYearEnd, b);
    else if (rule == "Kaho_2_3_Kashin_5_18")
        keiri.ZOVFunc_CalcZeimu_Kaho_2_3_Kashin_5_18(hc, y, p, l, j, a, k, h, o.hozumi, o.mae, o.shiharai, o.fukuri,
                                                     o.maeYearEnd, b);
    else if (rule == "Ltpa")
        keiri.ZOVFunc_CalcZeimu_Ltpa(hc, y, p, l, j, a, k, h, o.hozumi, o.mae, o.shiharai, o.fukuri, o.maeYearEnd, b);
    else if (rule == "NonCvTeiki")
        keiri.ZOVFunc_CalcZeimu_NonCvTeiki(hc, y, p, l, j, a, k, h, o.hozumi, o.mae, o.shiharai, o.fukuri, o.maeYearEnd,
                                           b);
    else
        ADD_FAILURE() << "unknown rule " << c.rule;
    // ADD_FAILURE does not leave the function, so an unknown rule also arrives here and returns
    // the untouched −1 values. FAIL could not be used, as it returns without a value.
    return o;
}

// Holds no state: book() creates a new object for each case, so no case can influence another.
class Split : public ::testing::TestWithParam<SplitCase>
{
};

// Runs once per table entry. The checks do not stop at the first mismatch, so an amount booked to
// the wrong account shows up both where it is missing and where it is extra.
TEST_P(Split, booksTheRulesAmounts)
{
    const SplitCase &c = GetParam();
    const Booked o = book(c);
    EXPECT_EQ(o.hozumi, yen(c.hozumi)) << "reserve";
    EXPECT_EQ(o.mae, yen(c.mae)) << "prepaid";
    EXPECT_EQ(o.shiharai, yen(c.shiharai)) << "expense";
    EXPECT_EQ(o.fukuri, yen(c.fukuri)) << "welfare";
    EXPECT_EQ(o.maeYearEnd, c.maeYearEnd) << "last prepaid year";
}

// clang-format off
const SplitCase Cases[] = {
    // The plain rules.
    {.name = "EN_halfReserveRoundedDownRestWelfare", .rule = "9_3_4_EN", .nyukin = 9000,
     .heijyun = 9000, .jyuto = 10001, .hozumi = 5000, .fukuri = 5001},
    {.name = "WL_paidPremiumIsReserve", .rule = "9_3_4_WL", .nyukin = 12000, .heijyun = 11000,
     .jyuto = 10000, .hozumi = 12000},
    {.name = "R935_appliedPremiumIsExpense", .rule = "9_3_5", .nyukin = 8000, .heijyun = 7500,
     .jyuto = 7000, .shiharai = 7000},
    {.name = "NonCvTeiki_paidPremiumIsExpense", .rule = "NonCvTeiki", .nyukin = 8000,
     .heijyun = 7500, .jyuto = 7000, .shiharai = 8000},
    {.name = "R9362_paymentShareOfTheTerm", .rule = "9_3_6_2", .heijyun = 10000, .jyuto = 1,
     .hoki = 30, .hara = 7, .mae = 7667, .shiharai = 2333},
    {.name = "R9362_listedCodeBooksAllAsExpense", .rule = "9_3_6_2", .code = "WQ2",
     .heijyun = 10000, .hoki = 30, .hara = 7, .shiharai = 10000},

    // Kaho_2_3_TP: A + 2K > 105 and A + K > 70, both strict.
    {.name = "TP_ageTwiceTermAt105IsAllExpense", .rule = "Kaho_2_3_TP", .jyuto = 10001,
     .age = 37, .hoki = 34, .shiharai = 10001},
    {.name = "TP_ageTwiceTermAt106PrepaysHalf", .rule = "Kaho_2_3_TP", .jyuto = 10001,
     .age = 38, .hoki = 34, .mae = 5001, .shiharai = 5000, .maeYearEnd = 20},
    {.name = "TP_agePlusTermAt70IsAllExpense", .rule = "Kaho_2_3_TP", .jyuto = 10001,
     .age = 30, .hoki = 40, .shiharai = 10001},
    {.name = "TP_agePlusTermAt71PrepaysHalf", .rule = "Kaho_2_3_TP", .jyuto = 10001,
     .age = 31, .hoki = 40, .mae = 5001, .shiharai = 5000, .maeYearEnd = 24},
    {.name = "TP_term15EndsPrepaidWithYear9", .rule = "Kaho_2_3_TP", .year = 9, .jyuto = 8000,
     .age = 76, .hoki = 15, .mae = 4000, .shiharai = 4000, .maeYearEnd = 9},
    {.name = "TP_term13EndsPrepaidWithYear7", .rule = "Kaho_2_3_TP", .year = 7, .jyuto = 8000,
     .age = 80, .hoki = 13, .mae = 4000, .shiharai = 4000, .maeYearEnd = 7},
    {.name = "TP_yearAfterPrepaidReleasesTheBase", .rule = "Kaho_2_3_TP", .year = 22,
     .jyuto = 10001, .age = 37, .hoki = 35, .kijyun = 140000, .mae = 1, .shiharai = 10000,
     .maeYearEnd = 21},
    {.name = "TP_releasePerMonthlyPaymentRoundsDown", .rule = "Kaho_2_3_TP", .hc = 12,
     .year = 22, .jyuto = 900, .age = 37, .hoki = 35, .kijyun = 140000, .mae = 67,
     .shiharai = 833, .maeYearEnd = 21},

    // Kaho_2_3_ITP: A + 2K > 90 and A + K > 60; divisor 4 beyond 120 / 80,
    // 3 beyond 105 / 70, else 2.
    {.name = "ITP_ageTwiceTermAt90IsAllExpense", .rule = "Kaho_2_3_ITP", .jyuto = 12000,
     .age = 30, .hoki = 30, .shiharai = 12000},
    {.name = "ITP_ageTwiceTermAt91PrepaysHalf", .rule = "Kaho_2_3_ITP", .jyuto = 12000,
     .age = 31, .hoki = 30, .mae = 6000, .shiharai = 6000, .maeYearEnd = 18},
    {.name = "ITP_agePlusTermAt60IsAllExpense", .rule = "Kaho_2_3_ITP", .jyuto = 12000,
     .age = 20, .hoki = 40, .shiharai = 12000},
    {.name = "ITP_agePlusTermAt61PrepaysHalf", .rule = "Kaho_2_3_ITP", .jyuto = 12000,
     .age = 21, .hoki = 40, .mae = 6000, .shiharai = 6000, .maeYearEnd = 24},
    {.name = "ITP_ageTwiceTermAt105KeepsDivisor2", .rule = "Kaho_2_3_ITP", .jyuto = 12000,
     .age = 37, .hoki = 34, .mae = 6000, .shiharai = 6000, .maeYearEnd = 20},
    {.name = "ITP_ageTwiceTermAt106TakesDivisor3", .rule = "Kaho_2_3_ITP", .jyuto = 12000,
     .age = 38, .hoki = 34, .mae = 8000, .shiharai = 4000, .maeYearEnd = 20},
    {.name = "ITP_agePlusTermAt70KeepsDivisor2", .rule = "Kaho_2_3_ITP", .jyuto = 12000,
     .age = 30, .hoki = 40, .mae = 6000, .shiharai = 6000, .maeYearEnd = 24},
    {.name = "ITP_agePlusTermAt71TakesDivisor3", .rule = "Kaho_2_3_ITP", .jyuto = 12000,
     .age = 31, .hoki = 40, .mae = 8000, .shiharai = 4000, .maeYearEnd = 24},
    {.name = "ITP_ageTwiceTermAt120KeepsDivisor3", .rule = "Kaho_2_3_ITP", .jyuto = 12000,
     .age = 40, .hoki = 40, .mae = 8000, .shiharai = 4000, .maeYearEnd = 24},
    {.name = "ITP_ageTwiceTermAt121TakesDivisor4", .rule = "Kaho_2_3_ITP", .jyuto = 12000,
     .age = 41, .hoki = 40, .mae = 9000, .shiharai = 3000, .maeYearEnd = 24},
    {.name = "ITP_agePlusTermAt80KeepsDivisor3", .rule = "Kaho_2_3_ITP", .jyuto = 12000,
     .age = 39, .hoki = 41, .mae = 8000, .shiharai = 4000, .maeYearEnd = 24},
    {.name = "ITP_lastPrepaidYearUsesTheDivisor", .rule = "Kaho_2_3_ITP", .year = 24,
     .jyuto = 12000, .age = 41, .hoki = 40, .kijyun = 160000, .mae = 9000, .shiharai = 3000,
     .maeYearEnd = 24},
    {.name = "ITP_yearAfterPrepaidReleasesTheBase", .rule = "Kaho_2_3_ITP", .year = 25,
     .jyuto = 12000, .age = 41, .hoki = 40, .kijyun = 160000, .mae = 2000, .shiharai = 10000,
     .maeYearEnd = 24},

    // Kaho_2_3_Kashin_5_18: A + K > 45; divisor 4 beyond 120 / 80, 3 beyond
    // 95 / 70, else 2.
    {.name = "K518_agePlusTermAt45IsAllExpense", .rule = "Kaho_2_3_Kashin_5_18",
     .jyuto = 12000, .age = 30, .hoki = 15, .shiharai = 12000},
    {.name = "K518_agePlusTermAt46PrepaysHalf", .rule = "Kaho_2_3_Kashin_5_18",
     .jyuto = 12000, .age = 31, .hoki = 15, .mae = 6000, .shiharai = 6000, .maeYearEnd = 9},
    {.name = "K518_ageTwiceTermAt95KeepsDivisor2", .rule = "Kaho_2_3_Kashin_5_18",
     .jyuto = 12000, .age = 47, .hoki = 24, .mae = 6000, .shiharai = 6000, .maeYearEnd = 14},
    {.name = "K518_ageTwiceTermAt96TakesDivisor3", .rule = "Kaho_2_3_Kashin_5_18",
     .jyuto = 12000, .age = 48, .hoki = 24, .mae = 8000, .shiharai = 4000, .maeYearEnd = 14},
    {.name = "K518_agePlusTermAt70KeepsDivisor2", .rule = "Kaho_2_3_Kashin_5_18",
     .jyuto = 12000, .age = 40, .hoki = 30, .mae = 6000, .shiharai = 6000, .maeYearEnd = 18},
    {.name = "K518_agePlusTermAt71TakesDivisor3", .rule = "Kaho_2_3_Kashin_5_18",
     .jyuto = 12000, .age = 41, .hoki = 30, .mae = 8000, .shiharai = 4000, .maeYearEnd = 18},
    {.name = "K518_ageTwiceTermAt120KeepsDivisor3", .rule = "Kaho_2_3_Kashin_5_18",
     .jyuto = 12000, .age = 40, .hoki = 40, .mae = 8000, .shiharai = 4000, .maeYearEnd = 24},
    {.name = "K518_ageTwiceTermAt121TakesDivisor4", .rule = "Kaho_2_3_Kashin_5_18",
     .jyuto = 12000, .age = 41, .hoki = 40, .mae = 9000, .shiharai = 3000, .maeYearEnd = 24},
    {.name = "K518_yearAfterPrepaidReleasesTheBase", .rule = "Kaho_2_3_Kashin_5_18",
     .hc = 2, .year = 10, .jyuto = 6000, .age = 31, .hoki = 15, .kijyun = 120000,
     .mae = -4000, .shiharai = 10000, .maeYearEnd = 9},

    // Ltpa: a 7/10 prepaid period, a quarter as expense, then the release.
    {.name = "Ltpa_term13EndsPrepaidWithYear9", .rule = "Ltpa", .year = 9, .heijyun = 10001,
     .jyuto = 1, .hoki = 13, .mae = 7501, .shiharai = 2500, .maeYearEnd = 9},
    {.name = "Ltpa_yearAfterPrepaidBooksPremiumAndRelease", .rule = "Ltpa", .year = 10,
     .heijyun = 10001, .hoki = 13, .kijyun = 40000, .mae = -10000, .shiharai = 20001,
     .maeYearEnd = 9},

    // Kashin_4_100: a shorter payment term prepays towards age 105.
    {.name = "K4100_fullTermPaymentIsExpense", .rule = "Kashin_4_100", .heijyun = 6500,
     .age = 40, .hoki = 20, .hara = 20, .shiharai = 6500},
    {.name = "K4100_duringPaymentTakesShareTo105", .rule = "Kashin_4_100", .year = 20,
     .heijyun = 6500, .age = 40, .hoki = 99, .hara = 20, .mae = 4500, .shiharai = 2000,
     .maeYearEnd = 20},
    {.name = "K4100_afterPaymentReleasesTheBase", .rule = "Kashin_4_100", .year = 21,
     .age = 40, .hoki = 99, .hara = 20, .kijyun = 450000, .mae = -10000, .shiharai = 10000,
     .maeYearEnd = 20},
    {.name = "K4100_IA1IsAllExpenseDuringPayment", .rule = "Kashin_4_100", .code = "IA1",
     .year = 20, .heijyun = 6500, .age = 40, .hoki = 99, .hara = 20, .shiharai = 6500,
     .maeYearEnd = 20},
    {.name = "K4100_IA1ReleasesNothingAfterPayment", .rule = "Kashin_4_100", .code = "IA1",
     .year = 21, .age = 40, .hoki = 99, .hara = 20, .kijyun = 450000, .maeYearEnd = 20},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(CLS_KEIRISHORI, Split, ::testing::ValuesIn(Cases),
                         [](const ::testing::TestParamInfo<SplitCase> &param) {
                             // gtest stops at registration if two cases yield the same name or a
                             // name holds other characters than letters, digits and underscores.
                             return std::string(param.param.name);
                         });

// A zero divisor in a release formula is a fault that reaches the caller.
TEST(CLS_KEIRISHORI, releaseWithoutYearsLeftOrPaymentsThrows)
{
    // Payment ending at age 105: no years left to release over.
    EXPECT_THROW(
        book({.name = "", .rule = "Kashin_4_100", .year = 31, .age = 75, .hoki = 99, .hara = 30, .kijyun = 1000}),
        CalcError);
    // No payments per year.
    EXPECT_THROW(book({.name = "", .rule = "Ltpa", .hc = 0, .year = 10, .hoki = 13, .kijyun = 1000}), CalcError);
    // Term of 0 years in 9_3_6_2.
    EXPECT_THROW(book({.name = "", .rule = "9_3_6_2", .heijyun = 1000, .hoki = 0}), CalcError);
}

// --- Wlm03_3: the rule that prices its own base premium ---

struct WlmCase
{
    // The table below fills this struct by position, so reordering members would silently shift
    // numbers between neighbouring integer fields.
    const char *name;
    int year;
    // Years paid in advance as one sum. Year 1 books the base, the following advance years share
    // the rest, (59,820 − 20,000) / 2 = 19,910 for three years, and year 4 is back at the base.
    int zennokaisu;
    // Turns the yearly base into the advance sum: 20,000 × 2.991 = 59,820. It stays 0.0 in the
    // cases without advance years.
    double zennoRate;
    // When this equals the payment term the whole base is expense and nothing is prepaid; at 99
    // the base is split over the years to age 105.
    int hoki;
    int hara;
    // Used for the paid, level and applied premium alike. What exceeds the amount priced by the
    // rule becomes reserve: 25,000 − 20,000 = 5,000, or 25,000 − 19,910 = 5,090 in the later
    // advance years.
    qint64 heijyun;
    // expected
    qint64 hozumi, mae, shiharai;
    int maeYearEnd;
};

// Supplies the rate rows for the table-driven cases. The helper is static and takes the fixture as
// an argument because each test body owns its own.
class Wlm03_3 : public ::testing::TestWithParam<WlmCase>
{
protected:
    // WM1 at 20 yen per 1,000 yen of sum for a man of 40 paying yearly:
    // P1 = 20,000 for a sum of 1,000,000.
    static void addRates(ValuesFixture &fx)
    {
        // The first two rows serve the insurance terms in the table, 99 and 20. The third row
        // differs in kata code and age, and the F_ column holds 30.0, so a lookup that ignores a
        // key or reads the wrong column gives another base, such as 30,000 instead of 20,000.
        fx.rows(QStringLiteral("ShohinJyoho"), QStringLiteral("WM1"), QStringLiteral("T_SonkinRate"),
                {QStringLiteral("ShouhinCode"), QStringLiteral("PritsuyouKataCode"), QStringLiteral("HokenKikan"),
                 QStringLiteral("HaraikomiKikan"), QStringLiteral("HihokenshaNenrei"),
                 QStringLiteral("M_NenBaraiPritsu"), QStringLiteral("F_NenBaraiPritsu")},
                {{QStringLiteral("WM1"), QStringLiteral("P"), 99, 20, 40, 20.0, 30.0},
                 {QStringLiteral("WM1"), QStringLiteral("P"), 20, 20, 40, 20.0, 30.0},
                 {QStringLiteral("WM1"), QStringLiteral("Q"), 99, 20, 41, 99.0, 99.0}});
    }
};

TEST_P(Wlm03_3, pricesItsBaseAndSplitsByTheYearsTo105)
{
    const WlmCase &c = GetParam();
    ValuesFixture fx;
    addRates(fx);
    // Has to follow the rows and precede the call, since the default-constructed CLS_KEIRISHORI is
    // given no rates and finds the built database by itself.
    fx.build();
    Booked o;
    // The base argument is yen(0) in each case, so the release expected after the payment term can
    // only come from the price the rule works out itself.
    CLS_KEIRISHORI().ZOVFunc_CalcZeimu_Wlm03_3(QStringLiteral("年払（口座振替）"), QStringLiteral("1"), yen(1000000), 1,
                                               qint16(c.year), yen(c.heijyun), yen(c.heijyun), yen(c.heijyun), 40,
                                               qint16(c.hoki), qint16(c.hara), o.hozumi, o.mae, o.shiharai, o.fukuri,
                                               o.maeYearEnd, yen(0), c.zennokaisu, c.zennoRate);
    EXPECT_EQ(o.hozumi, yen(c.hozumi)) << "reserve";
    // During payment, prepaid and expense together make up the priced amount: 13,847 + 6,153 =
    // 20,000.
    EXPECT_EQ(o.mae, yen(c.mae)) << "prepaid";
    EXPECT_EQ(o.shiharai, yen(c.shiharai)) << "expense";
    EXPECT_EQ(o.fukuri, yen(0)) << "welfare";
    EXPECT_EQ(o.maeYearEnd, c.maeYearEnd);
}

// P1 = 20,000; with 3 advance years at 2.991, Z = 59,820 and U = 19,910.
// Shares to age 105 (65 years): 20 × 20,000 / 65 → 6,153; 20 × 19,910 / 65 → 6,126.
// Release without advance: 10 × (20,000 − 6,153) / 45 → 3,077; with 3 advance
// years: (59,820 + 7 × 20,000 − (8 × 3,076 + 2 × 3,063)) / 45 → 3,757.
// clang-format off
const WlmCase WlmCases[] = {
    {"equalTermsBookTheBaseAsExpense", 5, 0, 0.0, 20, 20, 25000, 5000, 0, 20000, 99},
    {"duringPaymentWithoutAdvance", 1, 0, 0.0, 99, 20, 25000, 5000, 13847, 6153, 20},
    {"firstAdvanceYearUsesTheBase", 1, 3, 2.991, 99, 20, 25000, 5000, 13847, 6153, 20},
    {"laterAdvanceYearsUseTheirShare", 3, 3, 2.991, 99, 20, 25000, 5090, 13784, 6126, 20},
    {"yearAfterTheAdvanceUsesTheBaseAgain", 4, 3, 2.991, 99, 20, 25000, 5000, 13847, 6153, 20},
    {"afterPaymentReleasesWithoutAdvance", 21, 0, 0.0, 99, 20, 0, 0, -3077, 3077, 20},
    {"afterPaymentReleasesWithAdvance", 21, 3, 2.991, 99, 20, 0, 0, -3757, 3757, 20},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(CLS_KEIRISHORI, Wlm03_3, ::testing::ValuesIn(WlmCases),
                         [](const ::testing::TestParamInfo<WlmCase> &param) { return std::string(param.param.name); });

// Finding no price is not an error: the four amounts are set to zero. As Booked starts at −1, the
// zeros prove that the rule wrote them.
TEST(CLS_KEIRISHORI, wlm03_3WithoutRateRowOrDatabaseBooksNothing)
{
    ValuesFixture fx;
    // The product exists but gets no T_SonkinRate row, which is the first of the two ways to end
    // up without a price.
    fx.product(QStringLiteral("WM1"));
    fx.build();
    const auto run = [](const CLS_KEIRISHORI &keiri) {
        Booked o;
        keiri.ZOVFunc_CalcZeimu_Wlm03_3(QStringLiteral("年払（口座振替）"), QStringLiteral("1"), yen(1000000), 1, 1,
                                        yen(1), yen(1), yen(1), 40, 99, 20, o.hozumi, o.mae, o.shiharai, o.fukuri,
                                        o.maeYearEnd, yen(0), 0, 0.0);
        return o;
    };
    // The second way: rates without a database. The object is declared outside the loop so that it
    // outlives the CLS_KEIRISHORI built from it.
    plenora::SonkinRates none(nullptr);
    for (const Booked &o : {run(CLS_KEIRISHORI()), run(CLS_KEIRISHORI(none))}) {
        EXPECT_EQ(o.hozumi, yen(0));
        EXPECT_EQ(o.mae, yen(0));
        EXPECT_EQ(o.shiharai, yen(0));
        EXPECT_EQ(o.fukuri, yen(0));
        EXPECT_EQ(o.maeYearEnd, -1) << "the prepaid year is not changed";
    }
}

// Unlike a missing price, a label that cannot be mapped and a zero divisor must surface as
// exceptions. The later advance years divide by the count less one, so a count of 1 divides by 0.
TEST(CLS_KEIRISHORI, wlm03_3FaultsReachTheCaller)
{
    ValuesFixture fx;
    fx.rows(QStringLiteral("ShohinJyoho"), QStringLiteral("WM1"), QStringLiteral("T_SonkinRate"),
            {QStringLiteral("ShouhinCode"), QStringLiteral("PritsuyouKataCode"), QStringLiteral("HokenKikan"),
             QStringLiteral("HaraikomiKikan"), QStringLiteral("HihokenshaNenrei"), QStringLiteral("M_NenBaraiPritsu")},
            {{QStringLiteral("WM1"), QStringLiteral("P"), 99, 20, 40, 20.0}});
    fx.build();
    // Database, rates and rule object are declared in this order so that they are destroyed in
    // reverse, and the address given to SonkinRates stays valid throughout.
    platform::db::Database wm1 = fx.open(QStringLiteral("ShohinJyoho"), QStringLiteral("WM1"));
    plenora::SonkinRates rates(&wm1);
    const CLS_KEIRISHORI keiri(rates);
    Booked o;
    // Only the label and the number of advance years vary, so a throw can be traced to one of
    // them. The amounts left in the shared Booked are not checked.
    const auto run = [&](const QString &label, qint32 zennokaisu) {
        keiri.ZOVFunc_CalcZeimu_Wlm03_3(label, QStringLiteral("1"), yen(1000000), 1, 1, yen(1), yen(1), yen(1), 40, 99,
                                        20, o.hozumi, o.mae, o.shiharai, o.fukuri, o.maeYearEnd, yen(0), zennokaisu,
                                        1.0);
    };
    // Baseline: the same call with a mapped label and no advance years must pass, otherwise the
    // throws below would prove nothing.
    EXPECT_NO_THROW(run(QStringLiteral("年払（振込）"), 0));
    // A label without a rate column of its own.
    EXPECT_ANY_THROW(run(QStringLiteral("普通月払"), 0));
    // One advance year leaves no later years to share the lump sum.
    EXPECT_THROW(run(QStringLiteral("年払（振込）"), 1), CalcError);
}

} // namespace
