// Encrypting a workbook-sized package with a password. The password key
// derivation (100 000 rounds of SHA-512) is independent of the workbook and
// made once per password and process (the programs make it ahead at their
// start): it is measured on its own (BM_KeyDerivation); the saves after the
// first of the process reuse it, so the other benchmarks measure the
// per-workbook work (spin count 0 shows the same without any rounds at all).
#include "platform/excel/Application.h"
#include "platform/excel/Workbook.h"
#include "platform/excel/Worksheet.h"
#include "platform/excel/crypto/PackageEncryption.h"
#include "platform/excel/crypto/Primitives.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

using namespace platform::excel::crypto;

const QString password = QStringLiteral("Workbook#Password1");

// A filled ten-sheet workbook zips to a few hundred kilobytes; random bytes do
// not compress, so this is the upper end.
QByteArray workbookSizedPackage()
{
    QByteArray bytes = primitives::randomBytes(768 * 1024);
    bytes[0] = 'P';
    bytes[1] = 'K';
    return bytes;
}

void BM_KeyDerivation(benchmark::State &state)
{
    const QByteArray salt = primitives::randomBytes(16);
    for (auto _ : state)
        benchmark::DoNotOptimize(primitives::iteratedPasswordHash(primitives::HashAlgorithm::Sha512, salt, password,
                                                                  AgileEncryption::defaultSpinCount));
}
BENCHMARK(BM_KeyDerivation)->Unit(benchmark::kMillisecond);

void BM_EncryptWorkbook(benchmark::State &state)
{
    const QByteArray package = workbookSizedPackage();
    for (auto _ : state)
        benchmark::DoNotOptimize(encryptPackage(package, password));
    state.SetBytesProcessed(state.iterations() * package.size());
}
BENCHMARK(BM_EncryptWorkbook)->Unit(benchmark::kMillisecond);

void BM_EncryptWorkbookBeyondKeyDerivation(benchmark::State &state)
{
    const QByteArray package = workbookSizedPackage();
    for (auto _ : state)
        benchmark::DoNotOptimize(encryptPackage(package, password, 0));
    state.SetBytesProcessed(state.iterations() * package.size());
}
BENCHMARK(BM_EncryptWorkbookBeyondKeyDerivation)->Unit(benchmark::kMillisecond);

void BM_DecryptWorkbook(benchmark::State &state)
{
    const QByteArray file = encryptPackage(workbookSizedPackage(), password);
    for (auto _ : state)
        benchmark::DoNotOptimize(decryptPackage(file, password));
}
BENCHMARK(BM_DecryptWorkbook)->Unit(benchmark::kMillisecond);

// A filled ten-sheet workbook: 200 rows of numbers, amounts and texts on each sheet.
void fillTenSheets(platform::excel::Workbook &wb)
{
    while (wb.Sheets().Count() < 10)
        wb.insertSheet(QStringLiteral("Sheet%1").arg(wb.Sheets().Count() + 1));
    for (int s = 1; s <= 10; ++s) {
        platform::excel::Worksheet &ws = wb.Sheets(s);
        for (int r = 1; r <= 200; ++r) {
            ws.Cells(r, 1).setValue(r);
            ws.Cells(r, 2).setValue(QStringLiteral("被保険者 %1-%2").arg(s).arg(r));
            for (int c = 3; c <= 10; ++c)
                ws.Cells(r, c).setValue(r * 1000.0 + c * 12.5);
        }
    }
}

// SaveAs of the filled workbook, with and without its password (the password's
// derivation made by the first save of the process, not again).
void BM_SaveTenSheetWorkbook(benchmark::State &state)
{
    const bool withPassword = state.range(0) != 0;
    QTemporaryDir dir;
    platform::excel::Application app;
    app.setDisplayAlerts(false);
    platform::excel::Workbook &wb = app.Workbooks().Add();
    fillTenSheets(wb);
    const QString path = dir.filePath(QStringLiteral("book.xlsx"));
    for (auto _ : state) {
        if (withPassword)
            wb.SaveAs(path, password);
        else
            wb.SaveAs(path);
    }
    state.SetLabel(withPassword ? "with password" : "without password");
}
BENCHMARK(BM_SaveTenSheetWorkbook)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
