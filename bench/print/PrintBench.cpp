// 印刷 of the demo's eleven-line illustration (the report selection's
// illustration with its paid-up and payment-change trials) to a print system
// of the bench's own: from the click (the report run) to the job in the queue
// (the print service took it), next to LibreOffice's plain conversion of the
// same workbook.
//
// - BM_PrintThroughTheService: the session's spreadsheet service already up
//   (target ≤ 0.6 s, and ≤ 0.15 × the plain conversion with a new profile);
// - BM_FirstPrintOfASession: the service started, then at once the print, as
//   a user clicking 印刷 the moment the program is up (target ≤ 1.5 s): the
//   print takes the plain command while the service starts;
// - BM_FirstPrintWithTheServiceUp: a new service up and ready, then its first
//   print (as fast as the later ones: the helper converted a workbook of its
//   own before it said it was ready);
// - BM_PrintWithThePlainCommand: no service, the plain command with its
//   seeded profile (the fallback);
// - BM_SideBySide: the service's print and `soffice --convert-to pdf` of the
//   print copy with a new profile as LibreOffice leaves it (how every print
//   rendered before the service) in turn, A B A B; the medians and the median
//   of the pairs' ratios.
// Counters in milliseconds (medians of the iterations) and the peak resident
// size of the service's processes together in megabytes (helper and
// LibreOffice, each one's peak). The program's own peak is bench_startup's
// (this process also builds the installation); a plain LibreOffice's is a
// whole-process figure (/usr/bin/time -v of the command).
#include "bench/selection/PricedScreen.h"

#include "platform/excel/Application.h"
#include "platform/excel/SpreadsheetService.h"
#include "platform/excel/Workbook.h"
#include "platform/excel/Workbooks.h"
#include "platform/excel/testing/RealClient.h"
#include "platform/print/PrintSession.h"
#include "platform/print/testing/PrivateCups.h"
#include "platform/settings/Settings.h"

#include <QProcess>
#include <QStandardPaths>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

using namespace Qt::StringLiterals;
namespace SpreadsheetService = platform::excel::SpreadsheetService;
using platform::print::testing::PrivateCups;

namespace {

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// A "Vm…: N kB" line of /proc/<pid>/status in megabytes.
double statusMegabytes(const QString &pid, const QByteArray &field)
{
    QFile status(u"/proc/"_s + pid + u"/status"_s);
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(field + ':'))
            return line.mid(field.size() + 1).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    return 0;
}

// The peaks of the members of a process group, added up.
double groupPeakMegabytes(qint64 group)
{
    double sum = 0;
    for (const QString &pid : QDir(u"/proc"_s).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile stat(u"/proc/"_s + pid + u"/stat"_s);
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray line = stat.readAll();
        const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
        if (fields.size() > 2 && fields[2].toLongLong() == group)
            sum += statusMegabytes(pid, "VmHWM");
    }
    return sum;
}

// The priced screen, a print system whose default queue takes the jobs, and
// the session's service in a cache folder of the bench's own.
class PrintFixture
{
public:
    PrintFixture()
        : m_cups({u"Office-A4"_s})
    {
        platform::print::PrintSession::instance().reset();
        plenora::session().g_PrintDlg = false;
        SpreadsheetService::setFolder(m_cache.path());
    }
    ~PrintFixture()
    {
        SpreadsheetService::stop();
        SpreadsheetService::setFolder(QString());
    }

    // Empty when ready, else why not.
    QString prepare()
    {
        if (!platform::excel::testing::realClientsInstalled() || !PrivateCups::installed())
            return u"LibreOffice, pdftotext, msoffcrypto or cupsd missing"_s;
        if (!m_cups.start())
            return m_cups.error();
        return m_screen.price();
    }

    // 印刷 in the report selection: the report run and its print; the
    // milliseconds to the job in the queue, or nothing when it failed.
    std::optional<double> print()
    {
        m_screen.messages.clear();
        QElapsedTimer clock;
        clock.start();
        plenora::reports::runReports(plenora::bench::benchChoice(), plenora::bench::PricedScreen::screen(), nullptr,
                                     plenora::reports::RunKind::Print);
        const double ms = double(clock.nsecsElapsed()) / 1e6;
        if (m_screen.messages.count() != 1 || m_screen.messages.last().text != u"帳票を出力しました。") {
            m_failure = m_screen.messages.count() ? m_screen.messages.last().text : u"no message"_s;
            return std::nullopt;
        }
        ++m_jobs;
        return ms;
    }

    // The print copy of the illustration as the print renders it: the work
    // file decrypted (once).
    QString plainWorkbook()
    {
        if (m_plain.isEmpty()) {
            const QString workFile = plenora::session().folders.g_OtherDir + u"/設計書.xlsx"_s;
            const QByteArray bytes =
                platform::excel::testing::clientDecrypt(workFile, platform::settings::workbookPassword());
            QFile out(m_cache.filePath(u"print.xlsx"_s));
            if (!bytes.isEmpty() && out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size())
                m_plain = out.fileName();
        }
        return m_plain;
    }

    // `soffice --convert-to pdf` of the print copy with a new profile as
    // LibreOffice leaves it; the milliseconds, or nothing when it failed.
    std::optional<double> plainConversion()
    {
        const QString workbook = plainWorkbook();
        if (workbook.isEmpty())
            return std::nullopt;
        QTemporaryDir run;
        QProcess soffice;
        QElapsedTimer clock;
        clock.start();
        soffice.start(QStandardPaths::findExecutable(u"soffice"_s),
                      {u"-env:UserInstallation=file://"_s + run.filePath(u"profile"_s), u"--headless"_s,
                       u"--norestore"_s, u"--convert-to"_s, u"pdf"_s, u"--outdir"_s, run.path(), workbook});
        if (!soffice.waitForFinished(240000) || !QFileInfo::exists(run.filePath(u"print.pdf"_s)))
            return std::nullopt;
        return double(clock.nsecsElapsed()) / 1e6;
    }

    bool allJobsQueued() const { return m_cups.jobs().size() == std::size_t(m_jobs); }
    QString failure() const { return m_failure; }

private:
    plenora::bench::PricedScreen m_screen;
    PrivateCups m_cups;
    QTemporaryDir m_cache;
    QString m_plain;
    QString m_failure;
    int m_jobs = 0;
};

void setServicePeak(benchmark::State &state)
{
    state.counters["service_peak_mb"] = groupPeakMegabytes(SpreadsheetService::processGroup());
}

// Prepares the fixture; false, the bench skipped with the reason, when it cannot print here.
bool prepared(benchmark::State &state, PrintFixture &fx)
{
    const QString why = fx.prepare();
    if (!why.isEmpty())
        state.SkipWithError(why.toStdString().c_str());
    return why.isEmpty();
}

// Each iteration `untimed`, then `timed` and one print, timed; the median as `counter`.
void timedPrints(benchmark::State &state, PrintFixture &fx, const char *counter,
                 const std::function<void()> &untimed = {}, const std::function<void()> &timed = {})
{
    std::vector<double> times;
    for (auto _ : state) {
        if (untimed)
            untimed();
        QElapsedTimer clock;
        clock.start();
        if (timed)
            timed();
        const std::optional<double> ms = fx.print();
        if (!ms) {
            state.SkipWithError(fx.failure().toStdString().c_str());
            return;
        }
        const double total = double(clock.nsecsElapsed()) / 1e6;
        times.push_back(total);
        state.SetIterationTime(total / 1000);
    }
    state.counters[counter] = median(times);
}

void BM_PrintThroughTheService(benchmark::State &state)
{
    PrintFixture fx;
    if (!prepared(state, fx))
        return;
    SpreadsheetService::start();
    if (!SpreadsheetService::waitUntilReady(120000) || !fx.print()) { // the service up and warm
        state.SkipWithError(fx.failure().toStdString().c_str());
        return;
    }
    timedPrints(state, fx, "print_ms");
    if (!fx.allJobsQueued() || !SpreadsheetService::running())
        state.SkipWithError("a job is missing or the service was given up");
    setServicePeak(state);
}
BENCHMARK(BM_PrintThroughTheService)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(7);

void BM_FirstPrintOfASession(benchmark::State &state)
{
    PrintFixture fx;
    if (!prepared(state, fx))
        return;
    // The service ended untimed; its start and the print timed.
    timedPrints(state, fx, "first_print_ms", &SpreadsheetService::stop, &SpreadsheetService::start);
}
BENCHMARK(BM_FirstPrintOfASession)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_FirstPrintWithTheServiceUp(benchmark::State &state)
{
    PrintFixture fx;
    if (!prepared(state, fx))
        return;
    // A new service, up and ready, untimed; its first print timed.
    timedPrints(state, fx, "first_print_ms", [] {
        SpreadsheetService::stop();
        SpreadsheetService::start();
        SpreadsheetService::waitUntilReady(120000);
    });
}
BENCHMARK(BM_FirstPrintWithTheServiceUp)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_PrintWithThePlainCommand(benchmark::State &state)
{
    PrintFixture fx;
    if (prepared(state, fx))
        timedPrints(state, fx, "print_ms");
}
BENCHMARK(BM_PrintWithThePlainCommand)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_SideBySide(benchmark::State &state)
{
    PrintFixture fx;
    if (!prepared(state, fx))
        return;
    SpreadsheetService::start();
    if (!SpreadsheetService::waitUntilReady(120000) || !fx.print() || !fx.plainConversion()) { // both warm
        state.SkipWithError("the first print or conversion failed");
        return;
    }
    std::vector<double> service;
    std::vector<double> plain;
    std::vector<double> ratios;
    for (auto _ : state) {
        const std::optional<double> a = fx.print();
        const std::optional<double> b = fx.plainConversion();
        if (!a || !b) {
            state.SkipWithError("a print or a conversion failed");
            return;
        }
        service.push_back(*a);
        plain.push_back(*b);
        ratios.push_back(*a / *b);
        state.SetIterationTime((*a + *b) / 1000);
    }
    state.counters["service_print_ms"] = median(service);
    state.counters["plain_default_profile_ms"] = median(plain);
    state.counters["ratio"] = median(ratios);
    setServicePeak(state);
}
BENCHMARK(BM_SideBySide)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(6);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
