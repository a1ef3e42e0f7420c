// The investment-type illustration of two insured aged 0 with two UL1 lines
// each to age 80 (80-year terms) and five assumed returns: the projection,
// both trials with the annuity rows, and the "ALL" workbook of every sheet
// saved with its password. The whole run's target: < 500 ms.
#include "dormant/toshisei/CLS_CHOHYO_TOSHISEI.h"
#include "dormant/toshisei/CLS_TOSHISEI.h"
#include "dormant/toshisei/DetachedScreen.h"

#include "tests/dormant/toshisei/ToshiseiFixture.h"

#include "calc/options/CLS_OPTION.h"
#include "install/generator/UnitLinkedData.h"
#include "platform/db/Database.h"
#include "shell/CLS_SYSTEM.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <optional>
#include <stdexcept>

namespace {

using platform::text::Money;
using plenora::CLS_CHOHYO_TOSHISEI;
using plenora::CLS_TOSHISEI;
using plenora::testing::ToshiseiFixture;

// Times the stages of one illustration run, first apart and then together, against a single
// installation held in fx. A benchmark gets its data from demo() before its timed loop, and
// BM_Trials and BM_Workbook also run the earlier stages once untimed, so that the rows of those
// stages are in place. The stages share no C++ state: what one hands to the next lies in the work
// tables under the fixture's tool id. Their results go through check(), so a failed stage ends the
// program instead of yielding a time.
const double Returns[] = {3, 3.5, 4, 4.5, 6};

// Nothing in this program catches the exception, so a step that returns false stops the run with
// the step's name rather than letting an empty result pass as a fast one.
void check(bool ok, const char *step)
{
    if (!ok)
        throw std::runtime_error(step);
}

// The demo installation, built by the first benchmark that needs it. main()
// drops it before it returns: the fixture resets the session when it goes,
// and at the process's exit the session object may already be gone.
std::unique_ptr<ToshiseiFixture> fx;

// Later calls return the fixture already built, so the benchmarks can be run in any order or
// picked one at a time.
ToshiseiFixture &demo()
{
    if (fx)
        return *fx;
    fx = std::make_unique<ToshiseiFixture>();
    // These keys limit the generated data to what the design below uses. The five returns stand
    // here and in Returns, and the two lists must stay alike.
    install::UnitLinkedKeys keys;
    keys.ages = {0};
    keys.terms = {QStringLiteral("80歳")};
    keys.returns = {3, 3.5, 4, 4.5, 6};
    keys.paymentCodes = {QStringLiteral("08")};
    // This insured takes the fixture's default id, while the next one sets id 2; the loop over
    // insured 1 and 2 below counts on both.
    fx->insured({.age = 0, .name = QStringLiteral("投資 一郎"), .contractor = QStringLiteral("投資 花子")});
    fx->insured({.id = 2, .age = 0, .sex = QStringLiteral("2"), .name = QStringLiteral("投資 二葉")});
    // The endowment form of the paid-up trial prices an 80-year endowment at age 0.
    for (const char *sex : {"1", "2"}) {
        QVariantMap endowment = {{QStringLiteral("ShouhinCode"), QStringLiteral("EP1")},
                                 {QStringLiteral("KataCode"), QStringLiteral("0")},
                                 {QStringLiteral("HokenKikan"), QStringLiteral("80")},
                                 {QStringLiteral("HaraikomiKikan"), QStringLiteral("80")},
                                 {QStringLiteral("Seibetsu"), QString::fromLatin1(sex)},
                                 {QStringLiteral("Nenrei"), 0},
                                 {QStringLiteral("IchijiBaraiFlag"), QStringLiteral("0")}};
        // Fills a hundred rate columns with a rising series: 4000 for n = 0, 8000 for n = 80 and
        // 8950 for n = 99.
        for (int n = 0; n <= 99; ++n)
            endowment.insert(QStringLiteral("HaraizumiSRitsu%1").arg(n), 4000.0 + 50.0 * n);
        fx->rows(QStringLiteral("ShohinJyoho"), QStringLiteral("EP1"), QStringLiteral("CMSTM0024"), endowment);
    }
    fx->demoData(keys);
    fx->build();
    fx->installTemplates();
    const CLS_TOSHISEI ts;
    // The premium is worked out for a sum of 5000000, which the line below passes as 500, a factor
    // of 10,000. The sum, the term and the payment code must change together in both places.
    const Money premium = Money::fromDouble(install::unitLinkedModalPremium(5000000, 80, QStringLiteral("08")));
    for (qint32 insured : {1, 2}) {
        for (qint32 line : {1, 2})
            check(ts.ZOVFunc_SetWT_SekkeiJyohoT(ToshiseiFixture::Tool, insured, line, QStringLiteral("UL1"),
                                                QStringLiteral("基本型"), QStringLiteral("80歳"),
                                                QStringLiteral("80歳"), Money::fromInteger(500), premium,
                                                Money::fromInteger(5), 0),
                  "line");
        // The returns are numbered from 1 in the call but from 0 in the array: k = 1 stores 3 and
        // k = 5 stores 6.
        for (int k = 1; k <= 5; ++k)
            check(ts.ZOVFunc_SetWT_Unyoritsu(ToshiseiFixture::Tool, insured, k,
                                             plenora::testing::everyYear(Returns[k - 1])),
                  "returns");
    }
    return *fx;
}

void projection() { check(CLS_TOSHISEI().ZOVFunc_SetSuiiT(ToshiseiFixture::Tool), "projection"); }

void trials()
{
    const CLS_TOSHISEI ts;
    check(ts.ZOVFunc_SetHaraizumi(ToshiseiFixture::Tool, 30), "paid-up trial");
    check(ts.ZOVFunc_SetShushinHenko(ToshiseiFixture::Tool), "conversion");
    // The annuity rows of both insured (the writer replaces the tool id's rows).
    const plenora::toshisei::DetachedScreen screen;
    std::optional<platform::db::Database> work;
    check(plenora::CLS_SYSTEM().ZOVFunc_SetDatabase(work, QStringLiteral("WorkTable"), QStringLiteral(" ")), "work");
    // Insured 2 goes first and its rows are set aside in Kept, because writing insured 1 removes
    // them; the last statement puts them back. As this first write also replaces the rows left by
    // the previous iteration, the table does not grow while the benchmark repeats.
    check(plenora::CLS_OPTION(screen).ZOVFunc_SetNenkinbarai(ToshiseiFixture::Tool, 2, QStringLiteral("4"), 0),
          "annuity 2");
    // A temporary table lives as long as its connection, so one left by an earlier call would make
    // the CREATE fail if the connection is used again.
    work->execute(QStringLiteral("DROP TABLE IF EXISTS temp.Kept"));
    work->execute(QStringLiteral("CREATE TEMP TABLE Kept AS SELECT * FROM T_NenkinbaraiJyoho WHERE Id_Tool = ?"),
                  {ToshiseiFixture::Tool});
    check(plenora::CLS_OPTION(screen).ZOVFunc_SetNenkinbarai(ToshiseiFixture::Tool, 1, QStringLiteral("4"), 0),
          "annuity 1");
    // Copies by column position, which fits because Kept was created from this same table and
    // holds only this tool id's rows.
    work->execute(QStringLiteral("INSERT INTO T_NenkinbaraiJyoho SELECT * FROM Kept"));
}

void workbook()
{
    check(CLS_CHOHYO_TOSHISEI().ZOVFunc_SekkeishoShutsuryokuT(
              ToshiseiFixture::Tool, QStringLiteral("12345"), QStringLiteral("Ver3.00.00"), QStringLiteral("book-pw"),
              QStringLiteral("sheet-pw"), QStringLiteral("ALL"), QString(), false, true, true, true, true, true, true,
              false, false, false),
          "workbook");
}

void BM_Projection(benchmark::State &state)
{
    demo();
    for (auto _ : state)
        projection();
}
BENCHMARK(BM_Projection)->Unit(benchmark::kMillisecond);

void BM_Trials(benchmark::State &state)
{
    demo();
    projection();
    for (auto _ : state)
        trials();
}
BENCHMARK(BM_Trials)->Unit(benchmark::kMillisecond);

void BM_Workbook(benchmark::State &state)
{
    demo();
    projection();
    trials();
    for (auto _ : state)
        workbook();
}
BENCHMARK(BM_Workbook)->Unit(benchmark::kMillisecond);

// Only the building of the installation is left out of the time. The three stages must keep this
// order, as each later one needs the rows of those before it.
void BM_WholeRun(benchmark::State &state)
{
    demo();
    for (auto _ : state) {
        projection();
        trials();
        workbook();
    }
}
BENCHMARK(BM_WholeRun)->Unit(benchmark::kMillisecond);

} // namespace

// Written out instead of using BENCHMARK_MAIN() because the fixture has to be released after the
// last benchmark and before the process exits.
int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    fx.reset();
    return 0;
}
