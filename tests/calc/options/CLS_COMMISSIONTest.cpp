// The commission estimate: the figures of one line as a table of cases, and
// the run over a small design with its rate rows.
#include "calc/options/CLS_COMMISSION.h"

#include "tests/calc/options/OptionFixture.h"

#include "platform/db/Values.h"
#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

#include <array>

using platform::db::asMoney;
using platform::text::Money;
using plenora::CLS_COMMISSION;
using plenora::testing::OptionFixture;
using plenora::testing::yen;

namespace {

using plenora::testing::PrintTo;

struct Figures
{
    std::array<QString, 20> out;
    const QString &firstSide() const { return out[4]; }
    const QString &nextSide() const { return out[13]; }
    Money first(int i) const { return Money::fromString(out[size_t(i)]); }
    Money next(int i) const { return Money::fromString(out[size_t(9 + i)]); }
    Money totalYears() const { return Money::fromString(out[18]); }
    Money total() const { return Money::fromString(out[19]); }
};

struct LineCase
{
    const char *name;
    QString type;
    double coefficient;
    int k;
    bool limit;
    double r1, l1, r2, l2;
    int haraYears;
    double sum, premium;
    // expected
    QString firstSide, nextSide;
    double firstGaku, nextGaku; // applied amount per payment
    double nextSGaku;           // S-based amount per payment of the later years
    int totalYears;
    double total;
};

Figures figures(const LineCase &c)
{
    Figures f;
    auto &o = f.out;
    EXPECT_TRUE(CLS_COMMISSION().ZOVFunc_GetCommisionAG(
        c.type, c.coefficient, qint16(c.k), c.limit, Money::fromDouble(c.r1), Money::fromDouble(c.l1),
        Money::fromDouble(c.r2), Money::fromDouble(c.l2), 99, qint16(c.haraYears), Money::fromDouble(c.sum),
        Money::fromDouble(c.premium), o[0], o[1], o[2], o[3], o[4], o[5], o[6], o[7], o[8], o[9], o[10], o[11], o[12],
        o[13], o[14], o[15], o[16], o[17], o[18], o[19]));
    return f;
}

class CommissionLine : public ::testing::TestWithParam<LineCase>
{
};

TEST_P(CommissionLine, appliedSideAmountsAndTotal)
{
    const LineCase &c = GetParam();
    const Figures f = figures(c);
    EXPECT_EQ(f.firstSide(), c.firstSide);
    EXPECT_EQ(f.nextSide(), c.nextSide);
    EXPECT_EQ(f.first(6), Money::fromDouble(c.firstGaku));
    EXPECT_EQ(f.next(6), Money::fromDouble(c.nextGaku));
    EXPECT_EQ(f.next(3), Money::fromDouble(c.nextSGaku));
    EXPECT_EQ(f.first(8), Money::fromDouble(c.firstGaku * c.k));
    EXPECT_EQ(f.totalYears(), Money::fromInteger(c.totalYears));
    EXPECT_EQ(f.total(), Money::fromDouble(c.total));
}

INSTANTIATE_TEST_SUITE_P(CLS_COMMISSION, CommissionLine,
                         ::testing::Values(
                             // Limit off: P on both sides, whatever the S-based amounts.
                             LineCase{"limitOffIsAlwaysP", "A", 1.0, 1, false, 40, 0.1, 5, 0.1, 10, 10000000, 100000,
                                      "P", "P", 40000, 5000, 1000, 10, 40000 + 9 * 5000},
                             // Limit on: the smaller side; a first-year rate of 0 is S.
                             LineCase{"limitOnTakesTheSmallerSide", "A", 1.0, 1, true, 40, 3, 5, 0.4, 10, 10000000,
                                      100000, "S", "S", 30000, 4000, 4000, 10, 30000 + 9 * 4000},
                             LineCase{"limitOnWithRateZeroIsS", "A", 1.0, 1, true, 0, 3, 5, 3, 10, 10000000, 100000,
                                      "S", "P", 30000, 5000, 30000, 10, 30000 + 9 * 5000},
                             LineCase{"equalAmountsAreP", "A", 1.0, 1, true, 30, 3, 5, 3, 10, 10000000, 100000, "P",
                                      "P", 30000, 5000, 30000, 10, 30000 + 9 * 5000},
                             // Monthly payer, 10,000,000 yen, later-year limit 3 per 1,000: 2,500 a
                             // payment, 30,000 a year.
                             LineCase{"monthlyPayerLimitPerPayment", "E", 1.0, 12, true, 40, 6, 50, 3, 20, 10000000,
                                      10000, "P", "S", 4000, 2500, 2500, 10, 4000 * 12 + 9 * 30000},
                             // Rate type C over a 20-year payment term counts 7 years.
                             LineCase{"rateTypeCCountsSevenYears", "C", 1.2, 1, false, 40, 0, 5, 0, 20, 10000000,
                                      100000, "P", "P", 48000, 6000, 0, 7, 48000 + 6 * 6000},
                             // A single premium earns at factor 1 and counts no year.
                             LineCase{"singlePremiumFactorOneNoYears", "A", 1.5, 1, false, 2, 0, 0, 0, 0, 10000000,
                                      5000000, "P", "P", 100000, 0, 0, 0, 0},
                             // A fraction of a tenth of a yen goes up: 1,234.10 → 1,235, 1,234.05 → 1,234.
                             LineCase{"tenthOfAYenGoesUp", "B", 1.0, 1, false, 12.341, 0, 12.3405, 0, 8, 0, 10000, "P",
                                      "P", 1235, 1234, 0, 5, 1235 + 4 * 1234},
                             // Unknown rate type: no year counted and no total (not first less later).
                             LineCase{"unknownTypeTotalsZero", "Z", 1.0, 1, false, 40, 0, 5, 0, 10, 0, 100000, "P", "P",
                                      40000, 5000, 0, 0, 0}),
                         [](const ::testing::TestParamInfo<LineCase> &row) { return std::string(row.param.name); });

// A line with premium 0 or no payments a year: the figures whose division
// fails are 0, not the figures of an earlier line.
TEST(CLS_COMMISSION, divisionsThatCannotBeMadeGiveZero)
{
    CLS_COMMISSION commission;
    Figures f;
    f.out.fill(QStringLiteral("99"));
    auto &o = f.out;
    commission.ZOVFunc_GetCommisionAG("A", 1.0, 0, true, Money::fromInteger(40), Money::fromInteger(3),
                                      Money::fromInteger(5), Money::fromInteger(3), 10, 10, Money::fromInteger(1000000),
                                      Money(), o[0], o[1], o[2], o[3], o[4], o[5], o[6], o[7], o[8], o[9], o[10], o[11],
                                      o[12], o[13], o[14], o[15], o[16], o[17], o[18], o[19]);
    // The P- and S-based rates need no division and stand as computed.
    EXPECT_EQ(f.first(0), Money::fromDouble(0.4));
    EXPECT_EQ(f.first(2), Money::fromInteger(3));
    for (size_t i : {1, 3, 5, 6, 7, 8, 10, 12, 14, 15, 16, 17, 19})
        EXPECT_EQ(Money::fromString(o[i]), Money()) << i;
    EXPECT_EQ(f.totalYears(), Money::fromInteger(10));
}

// The run over a design of two insured with a main line and riders: one row
// per line, the rate types by category, H42 looked up with the main sum, the
// validity window From ≤ date < To, and a line without rate row at 0.
class CommissionRun : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (int id : {1, 2}) {
            fx.insured({.id = id, .kijyunbi = QStringLiteral("20260401"), .keisu = 12, .age = 30, .ninzu = id});
            fx.line({.insured = id, .id = 1, .product = QStringLiteral("TT1"), .sum = 10000000, .premium = 10000});
            fx.line({.insured = id, .id = 2, .product = QStringLiteral("H42"), .sum = 100000, .premium = 500});
            fx.line({.insured = id, .id = 3, .product = QStringLiteral("NO1"), .sum = 100000, .premium = 300});
        }
        screen("1", "第1分野Ａ", "A");
        screen("3", "第3分野Ｂ", "C");
        category("TT1", "1");
        category("H42", "3");
        // TT1: 40 % / 5 %, no limit, valid from the calculation date.
        rate("A", "TT1", 0, 999999999, 40, 5, "2026-04-01", "2099-12-31");
        // An older TT1 row that ends on the calculation date does not count.
        rate("A", "TT1", 0, 999999999, 10, 1, "2000-01-01", "2026-04-01");
        // H42 is looked up with the main contract's sum: only the row for sums
        // from 5,000,000 matches, at 20 %.
        rate("C", "H42", 0, 4999999, 99, 99, "2000-01-01", "2099-12-31");
        rate("C", "H42", 5000000, 999999999, 20, 2, "2000-01-01", "2099-12-31");
        fx.build();
    }
    void screen(const QString &category, const QString &shown, const QString &code)
    {
        fx.rows(QStringLiteral("GamenCtrl"), QString(), QStringLiteral("T_GAMEN_RYOHYO"),
                {{"Category", category}, {"Ryohyo_Hyoji", shown}, {"Ryohyo_Code", code}, {"Hyojijyun", 1}});
    }
    void category(const QString &product, const QString &category)
    {
        fx.rows(QStringLiteral("Kyotsu"), QString(), QStringLiteral("T_CommissionCategory"),
                {{"ShohinCode", product}, {"Category", category}});
    }
    void rate(const QString &type, const QString &product, double sumFrom, double sumTo, double r1, double r2,
              const QString &from, const QString &to)
    {
        fx.rows(QStringLiteral("Kyotsu"), QString(), QStringLiteral("CMSTM0039"),
                {{"RyouritsuType", type},
                 {"ShouhinCode", product},
                 {"KeiyakuNenreiFrom", 0},
                 {"KeiyakuNenreiTo", 99},
                 {"HaraikomiKikanFrom", 0},
                 {"HaraikomiKikanTo", 99},
                 {"ManryouNenreiFrom", 0},
                 {"ManryouNenreiTo", 120},
                 {"HokenkinFrom", yen(sumFrom)},
                 {"HokenkinTo", yen(sumTo)},
                 {"HokenryouFrom", yen(0)},
                 {"HokenryouTo", yen(99999999)},
                 {"YuukouKikanFrom", from},
                 {"YuukouKikanTo", to},
                 {"ShonendoTesuuryouRitsu", yen(r1)},
                 {"JinendoTesuuryouRitsu", yen(r2)}});
    }
    QList<QVariantList> rows() const
    {
        return fx.query(QStringLiteral(
            "SELECT Id_Hihokensha, Id_Shohin, First_Tekiyo_Gaku, Next_Tekiyo_Gaku, First_Tekiyo_Ritsu, "
            "Total_Year, Total_Gaku, Ninzu, Hokenryo_Gokei, First_Tekiyo_PS, Output_Parameter01, "
            "Output_Parameter02 FROM T_Commission WHERE Id_Tool = 'MKT1101' ORDER BY Id_Hihokensha, Id_Shohin"));
    }
    OptionFixture fx;
};

TEST_F(CommissionRun, writesOneRowPerLineWithItsRates)
{
    ASSERT_TRUE(CLS_COMMISSION().ZOVFunc_SetCommissionAll("MKT1101", "第1分野Ａ", "第3分野Ｂ", Money::fromInteger(1)));
    const auto r = rows();
    ASSERT_EQ(r.size(), 6);
    for (int insured = 0; insured < 2; ++insured) {
        const QVariantList &main = r[insured * 3];
        const QVariantList &h42 = r[insured * 3 + 1];
        const QVariantList &none = r[insured * 3 + 2];
        SCOPED_TRACE(insured);
        EXPECT_EQ(asMoney(main[2]), Money::fromInteger(4000));
        EXPECT_EQ(asMoney(main[3]), Money::fromInteger(500));
        EXPECT_EQ(asMoney(main[4]), Money::fromDouble(0.4));
        // Type A counts the payment term, 20 years.
        EXPECT_EQ(asMoney(main[5]), Money::fromInteger(20));
        EXPECT_EQ(asMoney(main[6]), Money::fromInteger(4000 * 12 + 19 * 500 * 12));
        EXPECT_EQ(main[7].toInt(), insured + 1);
        EXPECT_EQ(asMoney(main[8]), Money::fromInteger(10000));
        EXPECT_EQ(main[9].toString(), "P");
        EXPECT_EQ(main[10].toInt(), 0);
        EXPECT_EQ(asMoney(main[11]), Money::fromInteger(40));
        // H42: third-sector type C, 20 % of 500 yen.
        EXPECT_EQ(asMoney(h42[2]), Money::fromInteger(100));
        EXPECT_EQ(asMoney(h42[5]), Money::fromInteger(7));
        // A product without category keeps the type of the line before it
        // (C) but has no rate row: rates 0, figures 0, "P".
        EXPECT_EQ(asMoney(none[2]), Money());
        EXPECT_EQ(asMoney(none[11]), Money());
        EXPECT_EQ(none[9].toString(), "P");
        EXPECT_EQ(asMoney(none[5]), Money::fromInteger(7));
    }
}

TEST_F(CommissionRun, failureLeavesNoRowsOfTheTool)
{
    ASSERT_TRUE(CLS_COMMISSION().ZOVFunc_SetCommissionAll("MKT1101", "第1分野Ａ", "第3分野Ｂ", Money::fromInteger(1)));
    // No rate-type row for either text.
    EXPECT_FALSE(CLS_COMMISSION().ZOVFunc_SetCommissionAll("MKT1101", "なし", "なし", Money::fromInteger(1)));
    EXPECT_EQ(rows().size(), 6);
    // An insured without lines fails the run after the deletion.
    fx.execute(QStringLiteral("DELETE FROM T_SekkeiJyoho WHERE Id_Hihokensha = 2"));
    EXPECT_FALSE(CLS_COMMISSION().ZOVFunc_SetCommissionAll("MKT1101", "第1分野Ａ", "第3分野Ｂ", Money::fromInteger(1)));
    EXPECT_TRUE(rows().isEmpty());
}

} // namespace
