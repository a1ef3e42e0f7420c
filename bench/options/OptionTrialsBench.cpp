// Every trial a report run makes for an 11-line whole-life design on the demo
// installation, projected by month: both paid-up trials, the payment change
// (copy, repricing and monthly projection of the copy), 240 repayments of the
// initial-risk loan, the conversion and the commission. One benchmark per
// trial gives its share; the last runs them all in the report run's order.
#include "calc/options/CLS_COMMISSION.h"
#include "calc/options/CLS_OPTION.h"

#include "calc/CLS_CALCP.h"
#include "calc/CLS_CALCSUII.h"
#include "plan/testing/FakeHosyouScreen.h"
#include "shell/CLS_SYSTEM.h"
#include "shell/Session.h"

#include "install/builder/InstallationBuilder.h"
#include "install/generator/DemoDataSource.h"
#include "platform/db/Database.h"
#include "platform/text/Money.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>

namespace {

using platform::text::Money;

// Builds a demo installation with one design of eleven lines, prices and projects it, and then
// times the option trials run on it. demo() does the building on its first call and hands the same
// Demo to every later one. Each trial is a callable that returns false on failure, and run() goes
// through a list of them in order within each timed iteration. The benchmarks differ only in the
// list they pass, and they share one set of work tables through the session.
struct DesignLine
{
    const char *product;
    // Stored as given: the lines of 5000 are not scaled to match those of 5000000.
    qint64 sum;
};

// Whole-life cover WL6 as the main contract and ten further whole-life lines.
// clang-format off
const DesignLine Design[] = {
    {"WL6", 5000000}, {"WK3", 5000000}, {"WT2", 5000}, {"HY1", 5000}, {"HT3", 5000},   {"HU3", 5000},
    {"H13", 5000},    {"WS2", 5000},    {"WU1", 5000}, {"HZ1", 5000}, {"DH3", 1000000},
};
// clang-format on

const QString Tool = QStringLiteral("MKT1101");

// Holds what must live as long as the benchmarks do: the directory with the installation, and the
// screen that the calculation classes refer to.
struct Demo
{
    QTemporaryDir dir;
    plenora::testing::FakeHosyouScreen screen;
};

// run() calls this before its timed loop, so whichever benchmark comes first pays for the build
// outside its measured time. Any single benchmark can therefore be run alone through a filter.
Demo &demo()
{
    static std::unique_ptr<Demo> d;
    if (d)
        return *d;
    d = std::make_unique<Demo>();
    install::registerDemoData();
    install::BuildOptions options;
    options.sourceDir = install::InstallationBuilder::defaultSourceDir();
    install::InstallationBuilder::build(d->dir.path(), options);
    // The call below asks for the work tables by the name "WorkTable" alone, so the session's
    // folders must point at the built installation first.
    plenora::session().folders = plenora::InstallFolders::fromRoot(d->dir.path());
    std::optional<platform::db::Database> db;
    // Fills db on success, so db is dereferenced only after this check has passed.
    if (!plenora::CLS_SYSTEM().ZOVFunc_SetDatabase(db, QStringLiteral("WorkTable"), QString()))
        throw std::runtime_error("no work tables");
    // The three markers take the tool id, the payment method (monthly by account transfer) and the
    // rate 0.3 as Money. The other columns are fixed in the statement, among them the age of 30.
    db->execute(QStringLiteral("INSERT INTO T_HihokenshaJyoho (Id_Tool, Id_Hihokensha, KeisanKijyunbi, "
                               "Haraikomihouhou, HaraikomihouhouKeisu, Jikkozeiritsu, PSKubun, Yuryotai, Ninzu, "
                               "Hihokensha_SeibetsuCode, Hihokensha_Age, Zennokaisu) "
                               "VALUES (?, 1, '20260401', ?, 12, ?, 'S', '0', 1, '2', 30, 0)"),
                {Tool, QStringLiteral("月払（口座振替）"), QVariant::fromValue(Money::fromDouble(0.3))});
    // The flag is one full-width space, neither an empty text nor an ASCII space, and would not
    // compare equal to either.
    db->execute(QStringLiteral("INSERT INTO T_GamenKekka (Id_Tool, Id_Hihokensha, NgFlag) VALUES (?, 1, ?)"),
                {Tool, QStringLiteral("　")});
    int id = 0;
    for (const DesignLine &line : Design)
        db->execute(
            QStringLiteral("INSERT INTO T_SekkeiJyoho (Id_Tool, Id_Hihokensha, Id_Shohin, "
                           "Hoken_ShohinCode, Hoken_KataCode, Hoken_Hokenkikan_Hyoji, Hoken_Hokenkikan_Year, "
                           "Hoken_Haraikomikikan_Hyoji, Hoken_Haraikomikikan_Year, Hoken_Hokenkingaku, "
                           "Hoken_Hokenryo, Hoken_YuryotaiFlag) VALUES (?, 1, ?, ?, 'A', ?, 99, ?, 99, ?, 0, ?)"),
            {Tool, ++id, QString::fromLatin1(line.product), QStringLiteral("終身"), QStringLiteral("終身"),
             QVariant::fromValue(Money::fromInteger(line.sum)), QStringLiteral("　")});
    // Set before the calculation classes below are built on this screen.
    d->screen.setToolId(Tool);
    // Pricing comes first, and the || keeps the projection from running when pricing has failed.
    if (!plenora::CLS_CALCP(d->screen).ZOVFunc_SetPremiumAll(Tool)
        || !plenora::CLS_CALCSUII(d->screen).ZOVFunc_SetSuii(Tool, QStringLiteral("MONTH"),
                                                             QStringLiteral("SHINKEIYAKU"), 0))
        throw std::runtime_error("the demo design cannot be priced and projected");
    return *d;
}

using Trial = std::function<bool(const plenora::CLS_OPTION &)>;

// The next two trials take the same figures and differ only in the last argument, SHUSHIN or
// TEIKI.
const Trial WholeLifePaidUp = [](const plenora::CLS_OPTION &o) {
    return o.ZOVFunc_SetHaraizumiAll(Tool, QStringLiteral("MONTH"), 10, 1, 20, 1, QStringLiteral("SHUSHIN"));
};
const Trial TermPaidUp = [](const plenora::CLS_OPTION &o) {
    return o.ZOVFunc_SetHaraizumiAll(Tool, QStringLiteral("MONTH"), 10, 1, 20, 1, QStringLiteral("TEIKI"));
};
const Trial PaymentChange = [](const plenora::CLS_OPTION &o) {
    return o.ZOVFunc_SetHaraikataHenko(Tool, QStringLiteral("年払（口座振替）"), 5);
};
const Trial InitialRisk = [](const plenora::CLS_OPTION &o) { return o.ZOVFunc_SetShokiRisk(Tool, 0.025, 240); };
// Meant to follow PaymentChange: both lists that contain this trial put PaymentChange ahead of it,
// and a new list should do the same.
const Trial PaidUpAfterChange = [](const plenora::CLS_OPTION &o) {
    return o.ZOVFunc_SetHaraizumiAllM(Tool, QStringLiteral("MONTH"), 10, 1, 20, 7, QStringLiteral("TEIKI"));
};
const Trial Conversion = [](const plenora::CLS_OPTION &o) { return o.ZOVFunc_SetLttpShushinHenko(Tool, 25); };
// The option object goes unused and is accepted only to fit the Trial signature; the commission
// has a class of its own.
const Trial Commission = [](const plenora::CLS_OPTION &) {
    return plenora::CLS_COMMISSION().ZOVFunc_SetCommissionAll(Tool, QStringLiteral("第1分野料率表Ａ"),
                                                              QStringLiteral("第3分野料率表Ａ"), Money::fromInteger(1));
};

// The work tables are not restored between iterations or benchmarks, so a trial must be able to
// run again over the rows that earlier runs left.
void run(benchmark::State &state, const QList<Trial> &trials)
{
    Demo &d = demo();
    const plenora::CLS_OPTION option(d.screen);
    for (auto _ : state) {
        for (const Trial &trial : trials) {
            if (!trial(option)) {
                state.SkipWithError("a trial failed");
                // Leaves both loops at once; a break would end only the inner one and go on timing
                // after the failure.
                return;
            }
        }
    }
}

void BM_WholeLifePaidUp(benchmark::State &s) { run(s, {WholeLifePaidUp}); }
void BM_TermPaidUp(benchmark::State &s) { run(s, {TermPaidUp}); }
void BM_PaymentChangeRepricedAndProjected(benchmark::State &s) { run(s, {PaymentChange}); }
void BM_InitialRisk240Repayments(benchmark::State &s) { run(s, {InitialRisk}); }
// The time includes the payment change itself. Subtract the result of
// BM_PaymentChangeRepricedAndProjected to see the share of the second trial.
void BM_PaidUpAfterPaymentChange(benchmark::State &s) { run(s, {PaymentChange, PaidUpAfterChange}); }
void BM_ConversionToWholeLife(benchmark::State &s) { run(s, {Conversion}); }
void BM_Commission(benchmark::State &s) { run(s, {Commission}); }
void BM_EveryTrialOfAReportRun(benchmark::State &s)
{
    run(s, {Conversion, WholeLifePaidUp, TermPaidUp, PaymentChange, InitialRisk, PaidUpAfterChange, Commission});
}

} // namespace

BENCHMARK(BM_WholeLifePaidUp)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TermPaidUp)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaymentChangeRepricedAndProjected)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_InitialRisk240Repayments)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaidUpAfterPaymentChange)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ConversionToWholeLife)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Commission)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EveryTrialOfAReportRun)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
