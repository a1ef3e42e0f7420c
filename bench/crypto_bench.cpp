// Encrypting a workbook-sized package with a password. The password key
// derivation (100 000 rounds of SHA-512) is a fixed cost per save, independent
// of the workbook; it is measured on its own, and the save is measured with and
// without it (spin count 0 leaves only the per-workbook work).
#include "platform/excel/crypto/PackageEncryption.h"
#include "platform/excel/crypto/Primitives.h"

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
        benchmark::DoNotOptimize(primitives::iteratedPasswordHash(primitives::HashAlgorithm::Sha512, salt,
                                                                  password, AgileEncryption::defaultSpinCount));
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

} // namespace

BENCHMARK_MAIN();
