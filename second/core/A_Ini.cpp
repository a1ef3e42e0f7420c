/*
 * Reads and writes single INI values and turns their text into numbers. A read passes
 * loadExistingIni, which checks the path and the encoding before the parser loads the file, then
 * iniValue, which cuts the value to its byte limit; F_GetIniString chains the two and loads the
 * file anew on each call. The number functions build on one another: valOf takes the leading
 * number of a text, valInteger rounds it into 16 bits and parseCount narrows that to a rider
 * count.
 */
#include "second/core/A_Ini.h"

#include "second/core/QuorinError.h"
#include "second/core/CoreLog.h"

#include "shell/LegacyCodePage.h"

#include "platform/fs/SafeFile.h"
#include "platform/ini/IniError.h"
#include "platform/ini/IniFile.h"
#include "platform/ini/Profile.h"
#include "platform/text/Width.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QStringDecoder>

#include <cmath>

namespace quorin {

QString iniValue(const platform::ini::IniFile &ini, const QString &section, const QString &key)
{
    const auto value = ini.value(section, key);
    if (!value)
        return {};
    return platform::text::cutToLegacyBytes(*value, kIniValueBytes);
}

platform::ini::IniFile loadExistingIni(const QString &file)
{
    const QFileInfo info(file);
    // Only a path that exists as something else is refused here; a missing file passes on.
    if (info.exists() && !info.isFile())
        throw platform::ini::IniError(platform::ini::IniError::Code::ReadFailed,
                                      QStringLiteral("%1 is not a regular file").arg(file));
    // The illustration workbook writes the hand-over in CP932, this program in
    // UTF-8: bytes that are neither (another code page, a damaged file) would
    // give garbled names on the screen and the forms, so the file is refused.
    std::optional<QByteArray> bytes;
    try {
        bytes = platform::fs::readRegularFile(file, platform::ini::IniFile::MaxFileBytes);
    } catch (const platform::fs::FsError &e) {
        throw platform::ini::IniError(platform::ini::IniError::Code::ReadFailed, QString::fromLocal8Bit(e.what()));
    }
    // Without bytes there is no encoding to judge, and load() below settles the result.
    if (bytes) {
        // Stateless makes a multi-byte sequence cut off at the end of the file count as an error
        // instead of being held back for a next call. The decoded text itself is not used:
        // decode() has to run only so that hasError() can answer. CP932 is tried just when UTF-8
        // fails.
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        [[maybe_unused]] const QString text = utf8.decode(*bytes);
        if (utf8.hasError() && !plenora::legacy::decode(*bytes))
            throw platform::ini::IniError(platform::ini::IniError::Code::ReadFailed,
                                          QStringLiteral("%1 is neither UTF-8 nor CP932").arg(file));
    }
    return platform::ini::IniFile::load(file);
}

QString F_GetIniString(const QString &file, const QString &section, const QString &key)
{
    try {
        return iniValue(loadExistingIni(file), section, key);
    } catch (const platform::ini::IniError &e) {
        // Callers of the single-key read meet the program's own error type, while callers of
        // loadExistingIni handle IniError themselves.
        throw QuorinError(QuorinError::Code::IniReadFailed,
                          QStringLiteral("cannot read %1: %2").arg(file, QString::fromUtf8(e.what())));
    }
}

bool F_SetIniString(const QString &file, const QString &section, const QString &key, const QString &value)
{
    const bool written = platform::ini::WritePrivateProfileString(section.toUpper(), key.toUpper(), value, file);
    if (!written)
        qCWarning(lcQuorinCore) << "could not write key" << key << "of section" << section << "in" << file;
    return written;
}

bool F_ExistFile(const QString &path) { return !path.isEmpty() && QFileInfo::exists(path); }

QString F_CrlfToTab(const QString &text)
{
    // replace() changes its string in place, hence the copy. Only the pair is replaced; a lone CR
    // or LF stays as it is.
    QString result = text;
    return result.replace(QStringLiteral("\r\n"), QStringLiteral("\t"));
}

QString F_TabToCrlf(const QString &text)
{
    QString result = text;
    return result.replace(QLatin1Char('\t'), QStringLiteral("\r\n"));
}

// Scans by hand to find where the number ends, then converts just that part. "-1.5d2x" gives the
// part "-1.5d2", which becomes "-1.5e2" and so -150.
double valOf(const QString &text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n
           && (text[i] == QLatin1Char(' ') || text[i] == QLatin1Char('\t') || text[i] == QLatin1Char('\n')
               || text[i] == QLatin1Char('\r')))
        ++i;
    const qsizetype start = i;
    if (i < n && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-')))
        ++i;
    const auto isDigit = [&](qsizetype at) {
        return at < n && text[at] >= QLatin1Char('0') && text[at] <= QLatin1Char('9');
    };
    qsizetype digits = 0;
    while (isDigit(i)) {
        ++i;
        ++digits;
    }
    if (i < n && text[i] == QLatin1Char('.')) {
        ++i;
        while (isDigit(i)) {
            ++i;
            ++digits;
        }
    }
    // Digits on both sides of the point are counted together, so ".5" is a number while "+" or "."
    // alone gives 0.
    if (digits == 0)
        return 0.0;
    qsizetype end = i;
    // An exponent counts only when digits follow it ("1e" is 1).
    if (i < n
        && (text[i] == QLatin1Char('e') || text[i] == QLatin1Char('E') || text[i] == QLatin1Char('d')
            || text[i] == QLatin1Char('D'))) {
        qsizetype j = i + 1;
        if (j < n && (text[j] == QLatin1Char('+') || text[j] == QLatin1Char('-')))
            ++j;
        if (isDigit(j)) {
            while (isDigit(j))
                ++j;
            end = j;
        }
    }
    QString number = text.mid(start, end - start);
    number.replace(QLatin1Char('d'), QLatin1Char('e')).replace(QLatin1Char('D'), QLatin1Char('e'));
    if (number.endsWith(QLatin1Char('.')))
        number.chop(1);
    bool ok = false;
    const double value = number.toDouble(&ok);
    return ok ? value : 0.0;
}

std::optional<qint16> valInteger(const QString &text)
{
    const double value = valOf(text);
    if (!std::isfinite(value))
        return std::nullopt;
    // The default rounding of the floating-point unit is to nearest, a half to even.
    const double rounded = std::nearbyint(value);
    // The range is tested after rounding and before the cast, since casting a double outside the
    // target range is undefined. 32767.4 rounds to 32767 and passes; 32767.5 rounds to 32768 and
    // gives no value.
    if (rounded < -32768.0 || rounded > 32767.0)
        return std::nullopt;
    return static_cast<qint16>(rounded);
}

std::optional<int> parseCount(const QString &text)
{
    // A count is written in plain digits. Full-width digits and an exponent
    // would read as 0 or as a number nobody wrote ("６" → 0, "1e400" → 0,
    // "6e0" → 6), and riders present in the file would be dropped without a
    // word: such a count is refused.
    for (const QChar c : text) {
        // One full-width digit anywhere refuses the text, even behind a plain number.
        if (c >= QChar(0xFF10) && c <= QChar(0xFF19))
            return std::nullopt;
    }
    // Matches just when a digit follows the exponent mark, as in valOf: "6e0" is refused, but "6e"
    // goes on and counts as 6.
    static const QRegularExpression exponent(QStringLiteral("^[ \\t\\r\\n]*[+-]?(\\d+\\.?\\d*|\\.\\d+)[eEdD][+-]?\\d"));
    if (exponent.match(text).hasMatch())
        return std::nullopt;
    const auto count = valInteger(text);
    // The limits apply to the rounded number: "-0.4" becomes 0 and is accepted, "10.6" becomes 11
    // and is refused.
    if (!count || *count < 0 || *count > 10)
        return std::nullopt;
    return *count;
}

} // namespace quorin
