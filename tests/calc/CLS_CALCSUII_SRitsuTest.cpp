/*
 * Checks ZOVFunc_GetSRitsu against hand-written rate rows, looking as much at which years of the
 * factor table it writes as at the values. Each test adds its rows to a ValuesFixture, calls
 * fx.build() and then runs the lookup, usually through sRitsu(), which starts from a table filled
 * with a marker value. The type argument matters throughout: SHIBO asks for the death benefit and
 * NAIKI for the limits, and one product can follow different rules for the two. Where no rule
 * finds a row, the outcome is the plain sum, an untouched table or an exception, depending on
 * product, kata and type.
 */
#include "calc/CLS_CALCSUII.h"

#include "calc/CalcError.h"

#include "tests/calc/ValuesFixture.h"

#include <QFile>

#include <gtest/gtest.h>

using plenora::CLS_CALCSUII;
using plenora::RateTable;
using plenora::testing::ValuesFixture;

namespace {

const QString Kyotsu = QStringLiteral("Kyotsu");
const QString Shibo = QStringLiteral("SHIBO");
const QString Naiki = QStringLiteral("NAIKI");
// No rate row in these tests yields a negative factor, so this value marks a year the lookup did
// not write.
const double Untouched = -7.0;

RateTable prefilled()
{
    RateTable rates;
    rates.fill(Untouched);
    return rates;
}

// Years `from` to `to` hold `value`.
void expectYears(const RateTable &rates, int from, int to, double value)
{
    // Both ends are included. Callers pass 0 as the start when the slot before the first policy
    // year must be checked too.
    for (int i = from; i <= to; ++i)
        EXPECT_DOUBLE_EQ(rates[size_t(i)], value) << "year " << i;
}

// The CI1 annuity principal rows of the common rate database: kata, payment
// years, guarantee years, age the annuity starts, rate for men (women get
// the rate plus 1).
void ci1Row(ValuesFixture &fx, const QString &kata, int hara, int hosyou, int start, double male)
{
    // The two columns differ by 1 so that reading the wrong one shows: a row given 2.5 must yield
    // 3.5 for sex "2".
    fx.rows(Kyotsu, QString(), QStringLiteral("CMSTM0225"),
            {QStringLiteral("ShouhinCode"), QStringLiteral("KataCode"), QStringLiteral("HaraikomiKikan"),
             QStringLiteral("HosyouKikan"), QStringLiteral("NenKinKaisiNenrei"), QStringLiteral("NenkinGenshiritsu_M"),
             QStringLiteral("NenkinGenshiritsu_F")},
            {{QStringLiteral("CI1"), kata, hara, hosyou, start, male, male + 1.0}});
}

// Adds one factor that counts for all years of the table. The lookup hands cvTekiyo back through
// its flag for SHIBO; for NAIKI it uses neither value.
void fixedFactor(ValuesFixture &fx, const QString &product, const QString &kata, double sRitsu, bool cvTekiyo)
{
    fx.rows(Kyotsu, QString(), QStringLiteral("T_SRitsu"),
            {QStringLiteral("ShohinCode"), QStringLiteral("KataCode"), QStringLiteral("SRitsu"),
             QStringLiteral("CvTekiyo")},
            {{product, kata, sRitsu, cvTekiyo}});
}

// Arguments of one lookup, with defaults so that a test names just what matters to it. Designated
// initialisers must keep the order of these fields. hoki is the term of the cover and hara the
// payment years.
struct Call
{
    QString product = QStringLiteral("WL1");
    QString kata = QStringLiteral("A");
    QString sex = QStringLiteral("1");
    qint16 age = 30;
    qint16 hoki = 10;
    qint16 hara = 10;
    QString type = QStringLiteral("SHIBO");
};

// cv starts as true, so a false can come only from the lookup. A row that says false therefore
// shows whether the flag was written.
struct Result
{
    RateTable rates = prefilled();
    bool cv = true;
};

// Expects the lookup to return true, which it does even when it writes nothing. An exception
// passes through, so tests that expect one call ZOVFunc_GetSRitsu directly.
Result sRitsu(ValuesFixture &fx, const Call &c)
{
    Result r;
    EXPECT_TRUE(CLS_CALCSUII(fx.screen).ZOVFunc_GetSRitsu(QStringLiteral("20260401"), c.product, c.kata, c.sex, c.age,
                                                          c.hoki, c.hara, r.rates, r.cv, c.type));
    return r;
}

} // namespace

TEST(CLS_CALCSUII_GetSRitsu, increasingSumsFillTheFirst64YearsOnly)
{
    ValuesFixture fx;
    QStringList columns = {QStringLiteral("ShouhinCode"), QStringLiteral("KataCode")};
    QVariantList row = {QStringLiteral("TI1"), QStringLiteral("A")};
    for (int n = 0; n <= 64; ++n) {
        columns << QStringLiteral("Teizouritsu%1").arg(n);
        // Column n holds 1 + n / 100, so a value tells which column it came from: year 64 must
        // read Teizouritsu63, which is 1.63. The last column, 1.64, belongs to no year.
        row << 1.0 + n / 100.0;
    }
    fx.rows(Kyotsu, QString(), QStringLiteral("CMSTM0023"), columns, {row});
    // A fixed factor of the same product does not count: the first match wins.
    fixedFactor(fx, QStringLiteral("TI1"), QStringLiteral("A"), 3.0, false);
    fx.build();

    for (const QString &type : {Shibo, Naiki}) {
        // Both types give the same result, and the default term of 10 does not shorten the 64
        // years.
        const Result r = sRitsu(fx, {.product = QStringLiteral("TI1"), .type = type});
        // Teizouritsu0 is the first policy year.
        EXPECT_DOUBLE_EQ(r.rates[1], 1.0);
        EXPECT_DOUBLE_EQ(r.rates[64], 1.63);
        expectYears(r.rates, 65, 99, Untouched);
        EXPECT_DOUBLE_EQ(r.rates[0], Untouched);
        EXPECT_TRUE(r.cv) << "the cash-value flag is not touched";
    }
}

TEST(CLS_CALCSUII_GetSRitsu, incomeAnnuityFillsExactlyItsElapsedYears)
{
    ValuesFixture fx;
    QList<QVariantList> rows;
    for (int keika = 1; keika <= 10; ++keika)
        rows.append({QStringLiteral("KS1"), QStringLiteral("A"), 10, 10, keika, 11.0 - keika});
    // Other terms are another annuity.
    rows.append({QStringLiteral("KS1"), QStringLiteral("A"), 15, 15, 11, 99.0});
    fx.rows(Kyotsu, QString(), QStringLiteral("CMSTM0025"),
            {QStringLiteral("ShouhinCode"), QStringLiteral("KataCode"), QStringLiteral("HokenKikan"),
             QStringLiteral("HaraikomiKikan"), QStringLiteral("KeikaKikan"), QStringLiteral("KashuunenkinGenshiritsu")},
            rows);
    fx.build();

    const Result r = sRitsu(fx, {.product = QStringLiteral("KS1"), .type = Naiki});
    for (int year = 1; year <= 10; ++year)
        EXPECT_DOUBLE_EQ(r.rates[size_t(year)], 11.0 - year) << year;
    EXPECT_DOUBLE_EQ(r.rates[0], Untouched);
    // The 99.0 stored for elapsed year 11 belongs to a term of 15 and would land here if the terms
    // were not compared.
    expectYears(r.rates, 11, 99, Untouched);
}

TEST(CLS_CALCSUII_GetSRitsu, ci1LimitAmountTakesTheRowOfItsKataIntoTheLastYear)
{
    ValuesFixture fx;
    // B and F: paid until the annuity starts at the end of the cover
    // (payment years + start age − 1 = term + age).
    ci1Row(fx, QStringLiteral("B"), 20, 10, 32, 1.23456789);
    // 20 + 33 − 1 = 52 misses the required 20 + 31 = 51.
    ci1Row(fx, QStringLiteral("B"), 20, 10, 33, 5.0);
    // 15 + 37 − 1 = 51 fits the age rule, so it is the payment years that rule this row out.
    ci1Row(fx, QStringLiteral("B"), 15, 10, 37, 6.0);
    // A, C, E, G: the row of five payment and five guarantee years.
    ci1Row(fx, QStringLiteral("A"), 5, 10, 60, 7.0);
    // The row before it differs in its guarantee years; picking that one would give 8.0 instead of
    // 3.5 for the woman looked up below.
    ci1Row(fx, QStringLiteral("A"), 5, 5, 60, 2.5);
    // D and H: payment and guarantee years both the term.
    ci1Row(fx, QStringLiteral("D"), 20, 10, 50, 8.0);
    ci1Row(fx, QStringLiteral("D"), 20, 20, 50, 3.5);
    fx.build();

    const Call base{.product = QStringLiteral("CI1"), .age = 31, .hoki = 20, .hara = 20, .type = Naiki};
    Call b = base;
    b.kata = QStringLiteral("B");
    // The fourth decimal is rounded: 1.23456789 becomes 1.2346, where cutting would leave 1.2345.
    Result r = sRitsu(fx, b);
    // Taken through a four-decimal amount.
    EXPECT_DOUBLE_EQ(r.rates[20], 1.2346);
    expectYears(r.rates, 1, 19, Untouched);
    expectYears(r.rates, 21, 99, Untouched);

    Call a = base;
    a.kata = QStringLiteral("A");
    a.sex = QStringLiteral("2");
    r = sRitsu(fx, a);
    EXPECT_DOUBLE_EQ(r.rates[20], 3.5) << "the women's column";
    expectYears(r.rates, 1, 19, Untouched);

    Call d = base;
    d.kata = QStringLiteral("D");
    EXPECT_DOUBLE_EQ(sRitsu(fx, d).rates[20], 3.5);

    // Without a row the limits count the plain sum.
    Call f = base;
    f.kata = QStringLiteral("F");
    // The fallback fills all 99 years, not just the last year of the term as a found row does.
    r = sRitsu(fx, f);
    expectYears(r.rates, 1, 99, 1.0);
}

TEST(CLS_CALCSUII_GetSRitsu, ci1DeathBenefitWalksDownThePaymentPeriodsToFive)
{
    ValuesFixture fx;
    // Nine payment years lie above the starting point of 8 and must not be used. The rows are
    // stored out of order, since the walk goes by payment years and not by position.
    ci1Row(fx, QStringLiteral("D"), 9, 9, 50, 9.0);
    ci1Row(fx, QStringLiteral("D"), 8, 8, 50, 8.0);
    ci1Row(fx, QStringLiteral("D"), 6, 6, 50, 6.0);
    ci1Row(fx, QStringLiteral("D"), 5, 5, 50, 5.0);
    ci1Row(fx, QStringLiteral("D"), 7, 7, 50, 7.0);
    fx.build();

    // Year y takes the rate of max(5, 9 − y) payment years: 8 for year 1, 5 for year 4 and still 5
    // for year 8, where the term ends.
    const Result r = sRitsu(fx, {.product = QStringLiteral("CI1"), .kata = QStringLiteral("D"), .hoki = 8, .hara = 8});
    // Years 1 to 4 take the rates of 8, 7, 6 and 5 payment years; from then
    // on the five-year rate stays.
    EXPECT_DOUBLE_EQ(r.rates[1], 8.0);
    EXPECT_DOUBLE_EQ(r.rates[2], 7.0);
    EXPECT_DOUBLE_EQ(r.rates[3], 6.0);
    EXPECT_DOUBLE_EQ(r.rates[4], 5.0);
    expectYears(r.rates, 5, 8, 5.0);
    expectYears(r.rates, 9, 99, Untouched);
    EXPECT_TRUE(r.cv);
}

TEST(CLS_CALCSUII_GetSRitsu, ci1WalkThatRunsOutOfRowsThrows)
{
    ValuesFixture fx;
    // Years 1 and 2 find their rows, but year 3 needs six payment years and has none. The walk
    // then throws rather than carrying the seven-year rate on.
    ci1Row(fx, QStringLiteral("H"), 8, 8, 50, 8.0);
    ci1Row(fx, QStringLiteral("H"), 7, 7, 50, 7.0);
    fx.build();
    RateTable rates = prefilled();
    bool cv = false;
    EXPECT_ANY_THROW(CLS_CALCSUII(fx.screen).ZOVFunc_GetSRitsu(QStringLiteral("20260401"), QStringLiteral("CI1"),
                                                               QStringLiteral("H"), QStringLiteral("1"), 30, 8, 8,
                                                               rates, cv, Shibo));
}

TEST(CLS_CALCSUII_GetSRitsu, ci1DeathBenefitOfKataCFromTheFiveYearRowOrNothing)
{
    ValuesFixture fx;
    ci1Row(fx, QStringLiteral("C"), 5, 5, 50, 4.44444);
    fx.build();
    // Unlike kata D there is no walk: the one five-year rate, brought to four decimals, counts for
    // each year of the term.
    Result r = sRitsu(fx, {.product = QStringLiteral("CI1"), .kata = QStringLiteral("C"), .hoki = 12, .hara = 12});
    expectYears(r.rates, 1, 12, 4.4444);
    expectYears(r.rates, 13, 99, Untouched);
    // Kata G has no row: nothing is written, and no other rule applies.
    r = sRitsu(fx, {.product = QStringLiteral("CI1"), .kata = QStringLiteral("G"), .hoki = 12, .hara = 12});
    // A missing row does not fall back to 1.0 here, as it does for the limits.
    expectYears(r.rates, 0, 99, Untouched);
}

TEST(CLS_CALCSUII_GetSRitsu, ci1DeathBenefitOfKataAFollowsTheMonthlyPremiumOfAMillion)
{
    ValuesFixture fx;
    const QString ci1 = QStringLiteral("CI1");
    // This rule works out a premium instead of reading a CI1 principal row, so its rows go into
    // the product database ShohinJyoho and not into Kyotsu.
    fx.rows(QStringLiteral("ShohinJyoho"), ci1, QStringLiteral("T_HyojiHokenshurui"),
            {QStringLiteral("ShohinCode"), QStringLiteral("Name_Hyoji"), QStringLiteral("Name_Seishikimeisho"),
             QStringLiteral("Hyoji_Tani"), QStringLiteral("Naiki_Tani"), QStringLiteral("Naiki_PTaniNen"),
             QStringLiteral("Naiki_PTaniHannen"), QStringLiteral("Naiki_PTaniTsuki"), QStringLiteral("Date_From"),
             QStringLiteral("Date_To")},
            {{ci1, ci1, ci1, 1, 1, 1, 1, 1, 20000101, 20991231}});
    fx.rows(QStringLiteral("ShohinJyoho"), ci1, QStringLiteral("CMSTM0031"),
            {QStringLiteral("ShouhinCode"), QStringLiteral("KataCode"), QStringLiteral("PritsuyouKataCode"),
             QStringLiteral("WritsuyouKataCode"), QStringLiteral("Ritsutani"), QStringLiteral("KowariHanteiSMin"),
             QStringLiteral("KowariHanteiSMax"), QStringLiteral("TekiyouKaishibi"),
             QStringLiteral("TekiyouShuuryoubi")},
            {{ci1, QStringLiteral("A"), QStringLiteral("A"), QStringLiteral("A"), 4, 0,
              QVariant::fromValue(platform::text::Money::fromInteger(999999999)), QStringLiteral("2000-01-01"),
              QStringLiteral("2099-12-31")}});
    // 12.5 yen a month per 10,000 yen: 1,250 yen for a million. CI1 is rated
    // without a payment term.
    fx.rows(QStringLiteral("ShohinJyoho"), ci1, QStringLiteral("CMSTM0005"),
            {QStringLiteral("ShouhinCode"), QStringLiteral("PritsuyouKataCode"), QStringLiteral("HokenKikan"),
             QStringLiteral("HaraikomiKikan"), QStringLiteral("HihokenshaNenrei"),
             QStringLiteral("M_TsukiBaraiPritsu")},
            {{ci1, QStringLiteral("A"), 10, 0, 30, 12.5}});
    fx.build();

    // 1,250 yen / 1,000,000 yen = 0.00125. The fifth decimal survives here, unlike in the rates
    // taken from the principal rows.
    Result r = sRitsu(fx, {.product = ci1, .kata = QStringLiteral("A"), .hoki = 10, .hara = 10});
    expectYears(r.rates, 1, 10, 0.00125);
    expectYears(r.rates, 11, 99, Untouched);

    // Without a premium the death benefit is unknown: the call fails rather
    // than showing none.
    RateTable rates = prefilled();
    // Kata E goes by the same premium rule, but CMSTM0031 and CMSTM0005 hold rows for kata A
    // alone.
    bool cv = false;
    EXPECT_THROW(CLS_CALCSUII(fx.screen).ZOVFunc_GetSRitsu(QStringLiteral("20260401"), ci1, QStringLiteral("E"),
                                                           QStringLiteral("1"), 30, 10, 10, rates, cv, Shibo),
                 plenora::CalcError);
}

TEST(CLS_CALCSUII_GetSRitsu, wt2DeathBenefitIsTheReserveRateForShiboOnly)
{
    ValuesFixture fx;
    QStringList columns = {QStringLiteral("ShouhinCode"), QStringLiteral("VritsuyouKataCode"),
                           QStringLiteral("HokenKikan"), QStringLiteral("HaraikomiKikan"),
                           QStringLiteral("HihokenshaNenrei")};
    QVariantList row = {QStringLiteral("WT2"), QStringLiteral("A"), 10, 10, 30};
    for (int n = 0; n < 10; ++n) {
        // The number is padded to two digits, M_Vritsu00 to M_Vritsu09, and column n belongs to
        // policy year n + 1. Year 1 thus reads 100,000 / 1,000,000 = 0.1.
        columns << QStringLiteral("M_Vritsu%1").arg(n, 2, 10, QLatin1Char('0'));
        row << (n + 1) * 100000.0;
    }
    fx.rows(Kyotsu, QString(), QStringLiteral("CMSTM0118"), columns, {row});
    fx.build();

    Result r = sRitsu(fx, {.product = QStringLiteral("WT2")});
    // Stored as millionths.
    EXPECT_DOUBLE_EQ(r.rates[1], 0.1);
    EXPECT_DOUBLE_EQ(r.rates[10], 1.0);
    expectYears(r.rates, 11, 99, Untouched);

    // For the limits the reserve row is passed over and the plain sum applies, even beyond the
    // term of 10.
    r = sRitsu(fx, {.product = QStringLiteral("WT2"), .type = Naiki});
    expectYears(r.rates, 1, 99, 1.0);
}

TEST(CLS_CALCSUII_GetSRitsu, fixedFactorCountsForTheDeathBenefitNotForTheLimits)
{
    ValuesFixture fx;
    fixedFactor(fx, QStringLiteral("WL1"), QStringLiteral("A"), 1.5, false);
    fixedFactor(fx, QStringLiteral("WU1"), QStringLiteral("A"), 2.0, true);
    fx.build();

    Result r = sRitsu(fx, {.product = QStringLiteral("WL1")});
    expectYears(r.rates, 1, 99, 1.5);
    EXPECT_DOUBLE_EQ(r.rates[0], Untouched);
    EXPECT_FALSE(r.cv);

    r = sRitsu(fx, {.product = QStringLiteral("WL1"), .type = Naiki});
    expectYears(r.rates, 1, 99, 1.0);
    EXPECT_TRUE(r.cv) << "the cash-value flag is not touched for the limits";

    // WU1 paid up before the end of the cover pays ten times the sum.
    r = sRitsu(fx, {.product = QStringLiteral("WU1"), .hoki = 99, .hara = 10});
    expectYears(r.rates, 1, 99, 10.0);
    EXPECT_TRUE(r.cv);
    // Term and payment years are equal here, so the tenfold rule does not apply and the stored 2.0
    // counts.
    r = sRitsu(fx, {.product = QStringLiteral("WU1"), .hoki = 10, .hara = 10});
    expectYears(r.rates, 1, 99, 2.0);

    // No row of any kind: the plain sum.
    r = sRitsu(fx, {.product = QStringLiteral("XX1")});
    expectYears(r.rates, 1, 99, 1.0);
    EXPECT_TRUE(r.cv);
}

TEST(CLS_CALCSUII_GetSRitsu, withoutTheCommonRateDatabaseNothingIsWritten)
{
    ValuesFixture fx;
    fixedFactor(fx, QStringLiteral("WL1"), QStringLiteral("A"), 1.5, false);
    fx.build();
    // Removed once fx.build() has run, so that there is a file to remove. This differs from a
    // database without a matching row, which gives 1.0: here not even the plain sum is written,
    // although the call still returns true.
    ASSERT_TRUE(QFile::remove(fx.root() + QStringLiteral("/MDB/Rate/Common.mdb")));
    const Result r = sRitsu(fx, {.product = QStringLiteral("WL1")});
    expectYears(r.rates, 0, 99, Untouched);
    EXPECT_TRUE(r.cv);
}

TEST(CLS_CALCSUII_GetSRitsu, faultsReachTheCaller)
{
    ValuesFixture fx;
    // An elapsed year beyond the table of factors.
    fx.rows(Kyotsu, QString(), QStringLiteral("CMSTM0025"),
            {QStringLiteral("ShouhinCode"), QStringLiteral("KataCode"), QStringLiteral("HokenKikan"),
             QStringLiteral("HaraikomiKikan"), QStringLiteral("KeikaKikan"), QStringLiteral("KashuunenkinGenshiritsu")},
            {{QStringLiteral("KS1"), QStringLiteral("A"), 10, 10, 100, 1.0}});
    // A CI1 limit row of five payment and guarantee years.
    fx.rows(Kyotsu, QString(), QStringLiteral("CMSTM0225"),
            {QStringLiteral("ShouhinCode"), QStringLiteral("KataCode"), QStringLiteral("HaraikomiKikan"),
             QStringLiteral("HosyouKikan"), QStringLiteral("NenKinKaisiNenrei"), QStringLiteral("NenkinGenshiritsu_M"),
             QStringLiteral("NenkinGenshiritsu_F")},
            {{QStringLiteral("CI1"), QStringLiteral("A"), 5, 5, 60, 1.0, 1.0}});
    fx.build();
    // Both calls would have to write year 100, while the table ends at 99. For KS1 that year comes
    // from the stored row and the term is an ordinary 10. For CI1 it is the term itself, and the
    // row of five and five years is there so that a rate is found and the term is what fails.
    RateTable rates = prefilled();
    bool cv = false;
    CLS_CALCSUII suii(fx.screen);
    EXPECT_THROW(suii.ZOVFunc_GetSRitsu(QStringLiteral("20260401"), QStringLiteral("KS1"), QStringLiteral("A"),
                                        QStringLiteral("1"), 30, 10, 10, rates, cv, Naiki),
                 plenora::CalcError);
    // A limit amount of a term beyond the table.
    EXPECT_THROW(suii.ZOVFunc_GetSRitsu(QStringLiteral("20260401"), QStringLiteral("CI1"), QStringLiteral("A"),
                                        QStringLiteral("1"), 30, 100, 10, rates, cv, Naiki),
                 plenora::CalcError);
}
