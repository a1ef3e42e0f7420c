#include "platform/excel/SheetProtection.h"

namespace platform::excel {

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
