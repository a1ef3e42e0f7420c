// The individual illustration of an 11-line life design of a girl of 0, by
// month over all 99 years (27 pages), written and saved with its password.
#include "reports/portrait/CLS_CHOHYO.h"

#include "tests/reports/ReportFixture.h"

#include "shell/Session.h"

#include "platform/excel/Application.h"
#include "platform/excel/Workbook.h"
#include "platform/excel/Workbooks.h"
#include "platform/text/Money.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

// Times the portrait illustration at three scales: one part written to a workbook, the full
// workbook with its option sheets, and a nearly empty workbook saved with a password. The first
// two fill a ReportFixture before the loop and reset the session after it, so only writing and
// saving are measured. The third uses no fixture and shows how much of a save is spent on the
// password.
void BM_IndividualIllustrationMonthly99Years(benchmark::State &state)
{
    plenora::testing::ReportFixture fx;
    fx.line({.product = u"WL6"_s, .name = u"終身保険"_s, .hokiYear = 99, .haraYear = 99});
    // Ten riders with ids 2 to 11, which make eleven lines with the main one.
    for (int id = 2; id <= 11; ++id)
        fx.line({.id = id, .product = u"H62"_s, .name = u"特約"_s, .hokiYear = 99, .haraYear = 99});
    fx.insured({.name = u"山田花子"_s, .birth = u"20260101"_s, .age = 0, .sex = u"2"_s});
    fx.monthly(99);
    fx.build();
    const QString path = fx.otherDir() + u"/bench.xlsx"_s;
    for (auto _ : state) {
        platform::excel::Application app;
        app.setDisplayAlerts(false);
        platform::excel::Workbook &out = app.Workbooks().Add();
        // The report writer is a temporary made anew in each iteration, so it carries no state
        // from one run to the next.
        const bool ok = plenora::reports::CLS_CHOHYO(fx.screen).ZOVFunc_TransSekkeishoKobetsusekkeisho(
            app, u"MKT1101"_s, u"Ver3.00.00"_s, u"PLN-1"_s, out.Name(), u"sheet-pw"_s, u"ALL"_s, u"MONTH"_s, true,
            u"demo"_s);
        if (!ok)
            state.SkipWithError("the illustration failed");
        out.SaveAs(path, u"book-pw"_s);
        app.Quit();
    }
    plenora::resetSession();
}
BENCHMARK(BM_IndividualIllustrationMonthly99Years)->Unit(benchmark::kMillisecond);

// The whole portrait workbook of the same design with every option sheet
// (totals, accounting, paid-up, payment-method change, initial risk,
// conversion) on the rows their trials leave, saved with its password.
void BM_PortraitWithAllOptionSheets(benchmark::State &state)
{
    plenora::testing::ReportFixture fx;
    fx.line({.product = u"WL6"_s, .name = u"終身保険"_s, .hokiYear = 99, .haraYear = 99});
    for (int id = 2; id <= 11; ++id)
        fx.line({.id = id, .product = u"H62"_s, .name = u"特約"_s, .hokiYear = 99, .haraYear = 99});
    fx.insured({.name = u"山田花子"_s, .birth = u"20260101"_s, .age = 0, .sex = u"2"_s});
    fx.matrix(u"WL6"_s, QVariant(), u"100010"_s);
    fx.matrix(u"H62"_s, QVariant(), u"010000"_s);
    fx.monthly(99);
    fx.monthly(99, 0);
    // A second design under its own tool id, MKT1101H, stands beside MKT1101 with an insured, a
    // line and monthly rows of its own.
    fx.insured({.tool = u"MKT1101H"_s, .name = u"山田花子"_s, .age = 0, .sex = u"2"_s});
    fx.line({.tool = u"MKT1101H"_s, .product = u"WL6"_s, .name = u"終身保険"_s});
    fx.monthly(10, 1, u"MKT1101H"_s);
    // Wraps a number as Money inside a QVariant, the form in which the rows below carry their
    // amounts.
    const auto money = [](double v) { return QVariant::fromValue(platform::text::Money::fromDouble(v)); };
    QList<QVariantList> trials;
    // Each id gets 81 rows: years 1 to 79 by formula, so year 10 holds 10000 and 0.5, and the
    // separate rows for years 0 and 100, whose figures do not follow that formula.
    for (const int id : {1, 2}) {
        trials << QVariantList{u"MKT1101"_s, 1, id, 100, money(10 * id), money(1)}
               << QVariantList{u"MKT1101"_s, 1, id, 0, money(3000000), money(0)};
        for (int y = 1; y < 80; ++y)
            trials << QVariantList{u"MKT1101"_s, 1, id, y, money(1000.0 * y), money(0.5)};
    }
    trials << QVariantList{u"MKT1101W"_s, 1, 0, 100, money(12), money(1230000)}
           << QVariantList{u"MKT1101W"_s, 1, 0, 0, money(5000000), money(45678)};
    // Years 13 to 99 give 87 rows, which with the two above make 89 for MKT1101W, all under id 0.
    for (int y = 13; y <= 99; ++y)
        trials << QVariantList{u"MKT1101W"_s, 1, 0, y, money(10000.0 * y), money(0.9)};
    // Values are matched to columns by position, so every list in trials must keep these six in
    // this order.
    fx.rows({u"WorkTable"_s,
             QString(),
             u"T_HaraizumishisanJyoho"_s,
             {u"Id_Tool"_s, u"Id_Hihokensha"_s, u"Id_Haraizumi"_s, u"Year"_s, u"Haraimodoshikin"_s, u"Henreiritsu"_s},
             trials});
    // Row number 0 is not a month: it puts 240, 1000000, 4500 and 0.025 into the four columns that
    // later rows use for their monthly figures.
    QList<QVariantList> loan{{u"MKT1101"_s, 1, 0, 0, 0, money(240), money(1000000), money(4500), 0.025}};
    // 1188 is 99 years of 12 months. The divisions turn the running number into year and month,
    // both from 1: 12 gives year 1, month 12, and 13 gives year 2, month 1.
    for (int i = 1; i <= 1188; ++i)
        loan << QVariantList{u"MKT1101"_s,     1,  i, (i - 1) / 12 + 1, (i - 1) % 12 + 1, money(1000.0 * i), money(0),
                             money(800.0 * i), 0.8};
    fx.rows({u"WorkTable"_s,
             QString(),
             u"T_ShokiRisk"_s,
             {u"Id_Tool"_s, u"Id_Hihokensha"_s, u"Id_Number"_s, u"Year"_s, u"Month"_s, u"Hokenryoruikei"_s,
              u"Mikeikahokenryo"_s, u"Kaiyakujiuketorigaku"_s, u"Henreiritsu"_s},
             loan});
    fx.build();
    // An UPDATE changes only rows that already exist, so this must come after build().
    fx.executeOnWork(u"UPDATE T_HihokenshaJyoho SET HaraikatahenkoNendo = 5 WHERE Id_Tool = 'MKT1101H'"_s);
    plenora::reports::SekkeishoRequest r;
    r.strToolId = u"MKT1101"_s;
    r.strSosasha = u"demo"_s;
    r.strVersion = u"Ver3.00.00"_s;
    r.strFilePassword = u"book-pw"_s;
    r.strSheetPassword = u"sheet-pw"_s;
    r.strHyojiType = u"MONTH"_s;
    r.bTaxtype = true;
    // These six switches ask for the option sheets, which draw on the rows prepared above; a
    // switch turned on without its rows would not measure the same work.
    r.bGokeihyo = true;
    r.bKeirishori = true;
    r.bHaraizumi = true;
    r.bHaraikataHenko = true;
    r.bShokiRisk = true;
    r.bLttpShushinHenko = true;
    for (auto _ : state) {
        // No Application or SaveAs() appears in this loop: the request carries both passwords, and
        // the one call covers writing and saving.
        plenora::reports::CLS_CHOHYO chohyo(fx.screen);
        if (!chohyo.ZOVFunc_SekkeishoShutsuryoku(r))
            state.SkipWithError("the illustration failed");
    }
    plenora::resetSession();
}
BENCHMARK(BM_PortraitWithAllOptionSheets)->Unit(benchmark::kMillisecond);

// What of the save above is the password's key derivation alone: one small
// workbook saved with a password.
void BM_PasswordKeyDerivation(benchmark::State &state)
{
    // Making the Application and a blank workbook is timed as well, so the result is an upper
    // bound for the key derivation.
    QTemporaryDir dir;
    const QString path = dir.filePath(u"key.xlsx"_s);
    for (auto _ : state) {
        platform::excel::Application app;
        app.setDisplayAlerts(false);
        app.Workbooks().Add().SaveAs(path, u"book-pw"_s);
        app.Quit();
    }
}
BENCHMARK(BM_PasswordKeyDerivation)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
