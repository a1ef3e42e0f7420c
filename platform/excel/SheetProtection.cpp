#include "platform/excel/SheetProtection.h"

#include "platform/excel/crypto/CryptoError.h"
#include "platform/excel/crypto/Primitives.h"
#include "platform/once/OnceEach.h"

#include <QCryptographicHash>

namespace platform::excel {

namespace {

namespace primitives = platform::excel::crypto::primitives;

constexpr quint32 kSpinCount = sheetPasswordSpinCount;
constexpr qsizetype kSaltSize = 16;

using ModernRecord = SheetPasswordRecord;

platform::once::OnceEach<ModernRecord> &records()
{
    static auto *instance = new platform::once::OnceEach<ModernRecord>;
    return *instance;
}

QByteArray entryOf(const QString &password)
{
    return QCryptographicHash::hash(password.toUtf8(), QCryptographicHash::Sha256);
}

// The record of a password, computed once per process (keyed by a digest of the
// password, never the password itself); a second thread asking for it while it
// is made waits instead of hashing again. Never destroyed: a record made ahead
// may still be in the making on its own thread while the process ends.
ModernRecord recordFor(const QString &password)
{
    return records().get(entryOf(password), [&] {
        ModernRecord r;
        r.salt = primitives::randomBytes(kSaltSize);
        r.hash = primitives::protectionPasswordHash(primitives::HashAlgorithm::Sha512, r.salt, password, kSpinCount);
        return r;
    });
}

} // namespace

void prepareSheetPassword(const QString &password)
{
    if (!password.isEmpty())
        recordFor(password);
}

SheetPasswordRecord sheetPasswordRecord(const QString &password)
{
    return password.isEmpty() ? SheetPasswordRecord{} : recordFor(password);
}

bool adoptSheetPasswordRecord(const QString &password, const SheetPasswordRecord &record)
{
    if (password.isEmpty() || record.salt.size() != kSaltSize || record.hash.size() != 64)
        return false;
    return records().offer(entryOf(password), record);
}

int sheetPasswordDerivations() { return records().derivations(); }

void SheetProtection::setPassword(const QString &password)
{
    passwordHash = sheetProtectionHash(password);
    if (password.isEmpty()) {
        algorithmName.clear();
        hashValue.clear();
        saltValue.clear();
        spinCount = 0;
        return;
    }
    const ModernRecord r = recordFor(password);
    algorithmName = QStringLiteral("SHA-512");
    hashValue = QString::fromLatin1(r.hash.toBase64());
    saltValue = QString::fromLatin1(r.salt.toBase64());
    spinCount = kSpinCount;
}

bool SheetProtection::accepts(const QString &password) const
{
    if (!hashValue.isEmpty()) {
        if (spinCount > primitives::kMaxSpinCount)
            return false;
        try {
            const auto algorithm = primitives::hashAlgorithmByName(algorithmName);
            const QByteArray salt = QByteArray::fromBase64(saltValue.toLatin1());
            const QByteArray expected = QByteArray::fromBase64(hashValue.toLatin1());
            return primitives::equalConstantTime(
                primitives::protectionPasswordHash(algorithm, salt, password, spinCount), expected);
        } catch (const crypto::CryptoError &) {
            return false;
        }
    }
    return passwordHash.compare(sheetProtectionHash(password), Qt::CaseInsensitive) == 0;
}

QString sheetProtectionHash(const QString &password)
{
    if (password.isEmpty())
        return QString();
    quint32 hash = 0;
    // The hash runs over the password's bytes from the last to the first, rotating
    // a 15-bit register one bit left before each byte is folded in.
    for (qsizetype i = password.size() - 1; i >= 0; --i) {
        const char16_t u = password[i].unicode();
        const quint32 byte = (u & 0xFF) ? (u & 0xFF) : ((u >> 8) & 0xFF);
        hash = ((hash >> 14) & 0x01) | ((hash << 1) & 0x7FFF);
        hash ^= byte;
    }
    hash = ((hash >> 14) & 0x01) | ((hash << 1) & 0x7FFF);
    hash ^= static_cast<quint32>(password.size());
    hash ^= 0xCE4B;
    return QStringLiteral("%1").arg(hash, 4, 16, QLatin1Char('0')).toUpper();
}

} // namespace platform::excel
