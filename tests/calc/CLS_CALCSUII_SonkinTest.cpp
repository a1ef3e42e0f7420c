/*
 * Checks how ZOVFunc_GetSonkin splits a premium payment into the hozumi, mae, shiharai and fukuri
 * amounts and sets the prepaid year. One fixture, filled with the rule of each kata of LT1 and one
 * WM1 rate, is built once for the suite and read by its tests. A test describes a call as a
 * SonkinCall, and split() opens the LT1 database, runs the call on a new instance and hands back
 * the amounts with the returned flag. The amounts go in prefilled, so a test can tell a value that
 * was written from one that was left alone.
 */
#include "calc/CLS_CALCSUII.h"

#include "calc/CalcError.h"

#include "tests/calc/ValuesFixture.h"

#include <gtest/gtest.h>

#include <memory>

using platform::db::Database;
using platform::text::Money;
using plenora::CalcError;
using plenora::CLS_CALCSUII;
using plenora::testing::ValuesFixture;

namespace {

const QString Shohin = QStringLiteral("ShohinJyoho");

Money yen(qint64 amount) { return Money::fromInteger(amount); }

// In and out values of one call. The four amounts differ from each other and from 0, so an
// untouched, zeroed or swapped amount shows up in the comparison.
struct Amounts
{
    Money hozumi = yen(100), mae = yen(200), shiharai = yen(300), fukuri = yen(400);
    qint16 maeYearEnd = 5;
    bool ok = false;
};

// The defaults describe a payment of 3,000 yen at age 40 in year 1, with 12 payments a year. Tests
// override fields with designated initializers, which must follow the order of declaration, so
// moving a field here can stop a test from compiling.
struct SonkinCall
{
    QString code = QStringLiteral("LT1");
    QString kata = QStringLiteral("A");
    qint16 hc = 12;
    QString calcType = QStringLiteral("MONTH");
    qint16 year = 1;
    qint64 premium = 3000;
    qint16 age = 40;
    qint16 hoki = 99;
    qint16 hara = 20;
    qint64 kijyun = 0;
    qint32 zennokaisu = 0;
    double zennoRate = 0.0;
};

class GetSonkin : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        s_fx = std::make_unique<ValuesFixture>();
        // The katas of LT1 and their accounting rules.
        QList<QVariantList> katas;
        int order = 1;
        // Only the first element spells out std::pair: the list's element type is deduced from it,
        // and the bare braces after it convert to that type.
        for (const auto &[kata, rule] :
             {std::pair{"A", "9_3_5"}, {"B", "XYZ"}, {"C", "Kashin_4_100"}, {"D", "Wlm03_3"}, {"E", "9_3_4_en"}})
            katas.append(
                {QStringLiteral("LT1"), QLatin1String(kata), QLatin1String(kata), order++, QLatin1String(rule)});
        s_fx->rows(Shohin, QStringLiteral("LT1"), QStringLiteral("T_HyojiKata"),
                   {QStringLiteral("ShohinCode"), QStringLiteral("KataCode"), QStringLiteral("Name_Hyoji"),
                    QStringLiteral("Hyojijyun"), QStringLiteral("KeirishoriType")},
                   katas);
        // WM1 at 20 yen per 1,000 yen of sum, monthly by account transfer.
        s_fx->rows(Shohin, QStringLiteral("WM1"), QStringLiteral("T_SonkinRate"),
                   {QStringLiteral("ShouhinCode"), QStringLiteral("PritsuyouKataCode"), QStringLiteral("HokenKikan"),
                    QStringLiteral("HaraikomiKikan"), QStringLiteral("HihokenshaNenrei"),
                    QStringLiteral("M_DantaiBTsukiBaraiPritsu")},
                   {{QStringLiteral("WM1"), QStringLiteral("P"), 99, 20, 40, 20.0}});
        // The rows have to be registered before build(), and the databases are opened after it.
        s_fx->build();
    }
    static void TearDownTestSuite() { s_fx.reset(); }

    // `in` is a copy that the call changes through its amount fields, so one test's results cannot
    // leak into the next call.
    static Amounts split(const SonkinCall &c, Amounts in = {})
    {
        // The database is that of LT1 even when c.code names another product. The IA1 case
        // therefore still finds kata C and differs in the main code alone.
        Database db = s_fx->open(Shohin, QStringLiteral("LT1"));
        const CLS_CALCSUII suii(s_fx->screen);
        in.ok = suii.ZOVFunc_GetSonkin(c.code, db, c.kata, QStringLiteral("月払（口座振替）"), c.hc, c.calcType, c.year,
                                       yen(c.premium), yen(c.premium), yen(c.premium), QStringLiteral("1"), c.age,
                                       c.hoki, c.hara, yen(1000000), in.hozumi, in.mae, in.shiharai, in.fukuri,
                                       in.maeYearEnd, yen(c.kijyun), c.zennokaisu, c.zennoRate);
        return in;
    }

    static std::unique_ptr<ValuesFixture> s_fx;
};

std::unique_ptr<ValuesFixture> GetSonkin::s_fx;

TEST_F(GetSonkin, appliesTheRuleOfTheKataPerPayment)
{
    // Rule 9_3_5 books the whole 3,000 as shiharai and nothing elsewhere. The prepaid year moves
    // from the prefilled 5 to 99, which is also the hoki passed in.
    const Amounts a = split({});
    EXPECT_TRUE(a.ok);
    EXPECT_EQ(a.shiharai, yen(3000));
    EXPECT_EQ(a.hozumi, yen(0));
    EXPECT_EQ(a.mae, yen(0));
    EXPECT_EQ(a.fukuri, yen(0));
    EXPECT_EQ(a.maeYearEnd, 99);
}

TEST_F(GetSonkin, yearlyProjectionBooksThePaymentsOfTheYear)
{
    // YEAR multiplies the amount of one payment by hc: 3,000 × 12 = 36,000, then × 2 and × 1.
    EXPECT_EQ(split({.calcType = QStringLiteral("YEAR")}).shiharai, yen(36000));
    EXPECT_EQ(split({.hc = 2, .calcType = QStringLiteral("YEAR")}).shiharai, yen(6000));
    EXPECT_EQ(split({.hc = 1, .calcType = QStringLiteral("YEAR")}).shiharai, yen(3000));
}

TEST_F(GetSonkin, ruleTextOutsideTheTableKeepsTheCallersAmounts)
{
    // "XYZ", and a known rule written in another case, name no rule.
    for (const char *kata : {"B", "E"}) {
        Amounts a = split({.kata = QLatin1String(kata)});
        EXPECT_TRUE(a.ok);
        EXPECT_EQ(a.hozumi, yen(100));
        EXPECT_EQ(a.mae, yen(200));
        EXPECT_EQ(a.shiharai, yen(300));
        EXPECT_EQ(a.fukuri, yen(400));
        EXPECT_EQ(a.maeYearEnd, 5);
        // ... and a yearly projection still scales them.
        a = split({.kata = QLatin1String(kata), .calcType = QStringLiteral("YEAR")});
        // The prefilled amounts are multiplied by the 12 payments: 100 becomes 1,200 and 400
        // becomes 4,800.
        EXPECT_EQ(a.hozumi, yen(1200));
        EXPECT_EQ(a.fukuri, yen(4800));
    }
}

TEST_F(GetSonkin, kataWithoutRowBooksNothingAndFails)
{
    // No row has kata Z. Unlike an unknown rule text, which answers true and keeps the amounts, a
    // missing row zeroes all four and answers false.
    const Amounts a = split({.kata = QStringLiteral("Z")});
    EXPECT_FALSE(a.ok);
    EXPECT_EQ(a.hozumi, yen(0));
    EXPECT_EQ(a.mae, yen(0));
    EXPECT_EQ(a.shiharai, yen(0));
    EXPECT_EQ(a.fukuri, yen(0));
    EXPECT_EQ(a.maeYearEnd, 5) << "the prepaid year is not changed";
}

TEST_F(GetSonkin, passesTheMainCodeAndTheWM1RatesToTheRules)
{
    // Kashin_4_100 looks at the main contract's code: IA1 books the whole
    // level premium, any other the share of the years to 105.
    EXPECT_EQ(split({.code = QStringLiteral("IA1"), .kata = QStringLiteral("C")}).shiharai, yen(3000));
    EXPECT_EQ(split({.kata = QStringLiteral("C")}).shiharai, yen(923)); // 20 × 3,000 / 65
    // Wlm03_3: P1 = 20,000 a month; 20 × 20,000 / 65 → 6,153 of expense.
    const Amounts a = split({.kata = QStringLiteral("D"), .premium = 25000, .zennokaisu = 0});
    // The WM1 rate gives 20 × 1,000,000 / 1,000 = 20,000. The 5,000 of premium above it is hozumi,
    // and what the expense leaves of the 20,000 is mae: 20,000 − 6,153 = 13,847. The 65 is 105
    // less the age of 40.
    EXPECT_EQ(a.hozumi, yen(5000));
    EXPECT_EQ(a.shiharai, yen(6153));
    EXPECT_EQ(a.mae, yen(13847));
    EXPECT_EQ(a.maeYearEnd, 20);
    // The same instance keeps what it read: a second period gives the same.
    Database db = s_fx->open(Shohin, QStringLiteral("LT1"));
    const CLS_CALCSUII suii(s_fx->screen);
    for (int period = 0; period < 2; ++period) {
        Amounts b;
        ASSERT_TRUE(suii.ZOVFunc_GetSonkin(
            QStringLiteral("LT1"), db, QStringLiteral("D"), QStringLiteral("月払（口座振替）"), 12,
            QStringLiteral("MONTH"), 1, yen(25000), yen(25000), yen(25000), QStringLiteral("1"), 40, 99, 20,
            yen(1000000), b.hozumi, b.mae, b.shiharai, b.fukuri, b.maeYearEnd, yen(0), 0, 0.0));
        EXPECT_EQ(b.shiharai, yen(6153)) << period;
    }
}

TEST_F(GetSonkin, faultsOfTheRulesReachTheCaller)
{
    // Payment ending at age 105 leaves no years to release over.
    EXPECT_THROW(split({.kata = QStringLiteral("C"), .year = 31, .age = 75, .hara = 30}), CalcError);
    // One advance year in Wlm03_3.
    EXPECT_THROW(split({.kata = QStringLiteral("D"), .zennokaisu = 1, .zennoRate = 1.0}), CalcError);
}

} // namespace
