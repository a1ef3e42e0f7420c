// The value functions as a monthly projection of a whole-life design calls
// them: the accounting split of every period of 11 lines (13 068 calls) and
// the cash values of a 99-year line month by month.
#include "calc/CLS_CALCSUII.h"

#include "tests/calc/ValuesFixture.h"

#include "platform/db/Database.h"
#include "platform/text/Money.h"

#include <benchmark/benchmark.h>

namespace {

using platform::text::Money;
using plenora::CLS_CALCSUII;
using plenora::testing::ValuesFixture;

// Times the accounting split and the cash values against small product databases that the
// benchmarks fill themselves. The fixture is used in a fixed order: rows are added, build() is
// called, then databases are opened. Both split benchmarks run splitEveryPeriod and differ only in
// the kata, which selects the rule; opening the database counts in their time but not in that of
// the cash values.
const QString Shohin = QStringLiteral("ShohinJyoho");

// Katas of the rule that reads a rate table (Wlm03_3) and of a plain one.
void addRules(ValuesFixture &fx)
{
    // The kata code is the link to the rule: the benchmarks pass A for Wlm03_3 and B for
    // Kashin_4_100, so the letters must match those used there.
    fx.rows(Shohin, QStringLiteral("WL1"), QStringLiteral("T_HyojiKata"),
            {QStringLiteral("ShohinCode"), QStringLiteral("KataCode"), QStringLiteral("Name_Hyoji"),
             QStringLiteral("Hyojijyun"), QStringLiteral("KeirishoriType")},
            {{QStringLiteral("WL1"), QStringLiteral("A"), QStringLiteral("A"), 1, QStringLiteral("Wlm03_3")},
             {QStringLiteral("WL1"), QStringLiteral("B"), QStringLiteral("B"), 2, QStringLiteral("Kashin_4_100")}});
    // The one rate row is keyed by a 99-year cover, 20 years of payment and age 0, the same
    // figures splitEveryPeriod passes. Changing them there calls for a matching row here.
    fx.rows(Shohin, QStringLiteral("WM1"), QStringLiteral("T_SonkinRate"),
            {QStringLiteral("ShouhinCode"), QStringLiteral("PritsuyouKataCode"), QStringLiteral("HokenKikan"),
             QStringLiteral("HaraikomiKikan"), QStringLiteral("HihokenshaNenrei"),
             QStringLiteral("M_DantaiBTsukiBaraiPritsu")},
            {{QStringLiteral("WM1"), QStringLiteral("P"), 99, 20, 0, 20.0}});
}

// One iteration makes 11 x 99 x 12 = 13,068 calls. The month is not an argument; it only repeats
// the call for the twelve periods of a year.
void splitEveryPeriod(benchmark::State &state, const QString &kata)
{
    ValuesFixture fx;
    addRules(fx);
    fx.build();
    for (auto _ : state) {
        // The database and the calculator are made anew in each iteration, so nothing held in
        // these objects carries over from the one before.
        platform::db::Database db = fx.open(Shohin, QStringLiteral("WL1"));
        const CLS_CALCSUII suii(fx.screen);
        // One variable serves all calls of an iteration, unlike the four results, which start
        // empty for each call.
        qint16 maeYearEnd = 0;
        for (int line = 0; line < 11; ++line) {
            for (qint16 year = 1; year <= 99; ++year) {
                for (int month = 1; month <= 12; ++month) {
                    Money hozumi, mae, shiharai, fukuri;
                    // Premiums are paid in years 1 to 20 and are zero from year 21, in line with
                    // the payment term of 20 passed below. So 240 of a line's 1,188 periods carry
                    // a premium.
                    const Money p = year <= 20 ? Money::fromInteger(25000) : Money();
                    suii.ZOVFunc_GetSonkin(QStringLiteral("WL1"), db, kata, QStringLiteral("月払（口座振替）"), 12,
                                           QStringLiteral("MONTH"), year, p, p, p, QStringLiteral("1"), 0, 99, 20,
                                           Money::fromInteger(1000000), hozumi, mae, shiharai, fukuri, maeYearEnd,
                                           Money::fromInteger(100000), 0, 0.0);
                    benchmark::DoNotOptimize(shiharai);
                }
            }
        }
    }
}

void BM_GetSonkinWlm03_3(benchmark::State &state) { splitEveryPeriod(state, QStringLiteral("A")); }
BENCHMARK(BM_GetSonkinWlm03_3)->Unit(benchmark::kMillisecond);

// Makes the same calls as BM_GetSonkinWlm03_3, so the gap between the two times is the extra cost
// of the rule that reads a table.
void BM_GetSonkinPlainRule(benchmark::State &state) { splitEveryPeriod(state, QStringLiteral("B")); }
BENCHMARK(BM_GetSonkinPlainRule)->Unit(benchmark::kMillisecond);

void BM_GetCvWholeLifeByMonth(benchmark::State &state)
{
    ValuesFixture fx;
    QStringList columns = {QStringLiteral("ShouhinCode"), QStringLiteral("WritsuyouKataCode"),
                           QStringLiteral("HokenKikan"), QStringLiteral("HaraikomiKikan"),
                           QStringLiteral("HihokenshaNenrei")};
    QVariantList row = {QStringLiteral("WL1"), QStringLiteral("A"), 99, 20, 0};
    // Adds a column name and its value together, so the two lists stay the same length. The names
    // are padded to two digits, from M_Writsu00 with 100 to M_Writsu98 with 9900.
    for (int n = 0; n <= 98; ++n) {
        columns << QStringLiteral("M_Writsu%1").arg(n, 2, 10, QLatin1Char('0'));
        row << 100.0 * (n + 1);
    }
    fx.rows(Shohin, QStringLiteral("WL1"), QStringLiteral("CMSTM0018"), columns, {row});
    // Leads from kata A to the value row above through WritsuyouKataCode. Its validity period has
    // to include the calculation date passed to ZOVFunc_GetCv.
    fx.rows(Shohin, QStringLiteral("WL1"), QStringLiteral("CMSTM0031"),
            {QStringLiteral("ShouhinCode"), QStringLiteral("KataCode"), QStringLiteral("PritsuyouKataCode"),
             QStringLiteral("WritsuyouKataCode"), QStringLiteral("Ritsutani"), QStringLiteral("KowariHanteiSMin"),
             QStringLiteral("KowariHanteiSMax"), QStringLiteral("TekiyouKaishibi"),
             QStringLiteral("TekiyouShuuryoubi")},
            {{QStringLiteral("WL1"), QStringLiteral("A"), QStringLiteral("A"), QStringLiteral("A"), 4, 0, 0,
              QStringLiteral("2000-01-01"), QStringLiteral("2099-12-31")}});
    fx.build();
    platform::db::Database product = fx.open(Shohin, QStringLiteral("WL1"));
    platform::db::Database common = fx.open(QStringLiteral("Kyotsu"));
    const CLS_CALCSUII suii(fx.screen);
    // Allocated once and reused, so the time does not include creating the array.
    CLS_CALCSUII::CashValues values(9913);
    for (auto _ : state) {
        // Set again for each call, so that every iteration starts from a payment term of 20.
        qint16 hara = 20;
        if (!suii.ZOVFunc_GetCv(product, common, QStringLiteral("20260401"), QStringLiteral("月払（口座振替）"), 0,
                                QStringLiteral("1"), QStringLiteral("WL1"), QStringLiteral("A"), QStringLiteral("0"),
                                99, hara, Money::fromInteger(1000000), values, QStringLiteral("MONTH"), 99,
                                QStringLiteral("　")))
            state.SkipWithError("no cash values");
        benchmark::DoNotOptimize(values.data());
    }
}
BENCHMARK(BM_GetCvWholeLifeByMonth)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
