// Fuzz target: the bytes of a file opened with a password, as a workbook saved with
// one is read (the compound file, the encryption's description, the key and the
// integrity check). The seeds are encrypted with the password below and a spin count
// of one, so that a mutation that keeps the structure reaches the decryption itself
// at once. Refusals (CryptoError) are what damaged bytes must give.
#include "platform/excel/crypto/CryptoError.h"
#include "platform/excel/crypto/PackageEncryption.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    using namespace platform::excel::crypto;
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    schemeOf(bytes);
    try {
        decryptPackage(bytes, QStringLiteral("fuzz"));
    } catch (const CryptoError &) {
    }
    return 0;
}
