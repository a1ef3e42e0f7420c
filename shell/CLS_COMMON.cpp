#include "shell/CLS_COMMON.h"

#include "shell/LegacyCodePage.h"
#include "shell/PaymentMethods.h"
#include "shell/ShellError.h"

#include "platform/text/Rounding.h"
#include "platform/text/StringRules.h"
#include "platform/text/TextError.h"
#include "platform/text/Width.h"

#include <QDate>
#include <QDateTime>
#include <QRegularExpression>
#include <QStringList>

#include <cmath>
#include <limits>
#include <optional>

namespace plenora {

using platform::text::Money;
using platform::text::TextError;

namespace {

// The scrambler's mask; the same value in both directions.
constexpr unsigned char CryptMask = 0x5A;

// The powers of ten that a double holds exactly.
constexpr int MaxExactPowerOfTen = 22;
constexpr double PowersOfTen[MaxExactPowerOfTen + 1] = {
    1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
    1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22,
};

// How far a quotient's fraction must be from 0, a tenth and a half for the
// rounding to read it as a double (ZOVFunc_Round).
constexpr double ClearOfDecidingPoints = 1e-3;

const QString Round = QStringLiteral("ROUND");
const QString RoundUp = QStringLiteral("ROUNDUP");

// A plain decimal number with blanks around it ("12", " -3.5 ", ".5").
std::optional<double> parseNumber(const QString &text)
{
    static const QRegularExpression number(QStringLiteral("^[ \\t]*[+-]?(\\d+(\\.\\d*)?|\\.\\d+)[ \\t]*$"));
    if (!number.match(text).hasMatch())
        return std::nullopt;
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

double toNumber(const QString &text)
{
    const std::optional<double> value = parseNumber(text);
    if (!value)
        throw ShellError(ShellError::Code::NotANumber, text);
    return *value;
}

qint16 toInt16(double value, const QString &context)
{
    try {
        return platform::text::cInt(value);
    } catch (const TextError &) {
        throw ShellError(ShellError::Code::Overflow, context);
    }
}

qint16 checkedInt16(int value, const QString &context)
{
    if (value < std::numeric_limits<qint16>::min() || value > std::numeric_limits<qint16>::max())
        throw ShellError(ShellError::Code::Overflow, context);
    return static_cast<qint16>(value);
}

// The smaller (wantSmaller) or larger item of a comma-separated list.
QString pickItem(const QString &input, bool wantSmaller)
{
    const QStringList items = input.split(u',');
    QString result = items.first();
    for (qsizetype i = 1; i < items.size(); ++i) {
        const double candidate = toNumber(items[i]);
        const double current = toNumber(result);
        if (wantSmaller ? candidate < current : candidate > current)
            result = items[i];
    }
    return result;
}

} // namespace

QString CLS_COMMON::ZOVFunc_ChgNull(const QVariant &varTarget, const QString &strChangeType) const
{
    return platform::text::ChgNull(varTarget, strChangeType);
}

QString CLS_COMMON::ZOVFunc_Min(const QString &strInput) const { return pickItem(strInput, true); }

QString CLS_COMMON::ZOVFunc_Max(const QString &strInput) const { return pickItem(strInput, false); }

double CLS_COMMON::ZOVFunc_Round(double dblInput, const QString &strType, qint32 lKeta) const
{
    const double sign = dblInput < 0 ? -1.0 : 1.0;
    const double magnitude = std::fabs(dblInput);

    // The unit of the last kept place; beyond the range of a double the
    // amount stays as it is.
    const double unit = std::pow(10.0, -static_cast<double>(lKeta));
    if (unit == 0.0 || !std::isfinite(unit))
        return dblInput;

    // The quotient in four-decimal money: 1.005 / 0.01 is 100.4999… as a
    // double but 100.5 at fifteen digits, which is the amount meant. Below
    // 10^9 the fifteen digits and the four decimals move the quotient by less
    // than 10^-4, so where its fraction is farther than that from the points
    // that decide (0, a tenth, a half) the double itself tells the kept places
    // and the first cut digit (the projections round millions of amounts, and
    // the money conversion writes each one's digits); only the rest go
    // through the conversion.
    const double quotientAsDouble = magnitude / unit;
    qint64 kept = 0;
    qint64 firstCutDigit = 0;
    const double whole = std::floor(quotientAsDouble);
    const double fraction = quotientAsDouble - whole;
    const auto clearOf = [fraction](double point) { return std::fabs(fraction - point) > ClearOfDecidingPoints; };
    if (quotientAsDouble < 1e9 && clearOf(0.0) && clearOf(0.1) && clearOf(0.5) && clearOf(1.0)) {
        kept = qint64(whole);
        firstCutDigit = qint64(fraction * 10);
    } else {
        qint64 quotient = 0;
        try {
            quotient = Money::fromDouble(quotientAsDouble).raw();
        } catch (const TextError &) {
            quotient = 0;
        }
        kept = quotient / Money::Scale;
        firstCutDigit = quotient / (Money::Scale / 10) - kept * 10;
    }

    const bool up = (strType == Round && firstCutDigit >= 5) || (strType == RoundUp && firstCutDigit >= 1);
    const qint64 places = kept + (up ? 1 : 0);
    if (places == 0)
        return 0.0;

    // places × 10^-lKeta as the double nearest to that exact decimal, not a
    // product carrying the unit's binary error (70 × 0.1 is 7.000000000000001).
    // Up to 10^22 the power of ten is exact as a double, and places is below
    // 2^53, so one division or multiplication rounds correctly; beyond that
    // the decimal text is read.
    if (lKeta >= 0 && lKeta <= MaxExactPowerOfTen)
        return sign * (double(places) / PowersOfTen[lKeta]);
    if (lKeta < 0 && lKeta >= -MaxExactPowerOfTen)
        return sign * (double(places) * PowersOfTen[-lKeta]);
    const QString exact = QString::number(places) + u'e' + QString::number(-qint64(lKeta));
    return sign * exact.toDouble();
}

Money CLS_COMMON::ZOVFunc_GetANPAPE(const QString &strHaraikataMeisho, qint16 intHokiYr, const Money &curHokenryo,
                                    const QString &strType) const
{
    const PaymentMethod *method = findPaymentMethod(strHaraikataMeisho);
    if (method && method->cycle != PaymentCycle::Single)
        return curHokenryo * qint64(method->paymentsPerYear);
    if (strHaraikataMeisho == u"一時払") {
        // A single premium is spread over the term (ANP) or counted at a
        // tenth (APE), in yen.
        if (strType == u"ANP") {
            if (intHokiYr == 0)
                throw ShellError(ShellError::Code::DivisionByZero, strHaraikataMeisho);
            return Money::fromDouble(ZOVFunc_Round(curHokenryo.toDouble() / intHokiYr, Round, 0));
        }
        if (strType == u"APE")
            return Money::fromDouble(ZOVFunc_Round(curHokenryo.toDouble() / 10, Round, 0));
    }
    return Money{};
}

qint16 CLS_COMMON::ZOVFunc_GetHokiHaraYr(qint16 intAge, const QString &strHokiHara, const QString &strShushinType) const
{
    // Whole life: the years follow from the age the whole-life type counts to.
    if (strHokiHara.left(2) == u"終身") {
        if (strShushinType == u"99")
            return 99;
        if (strShushinType == u"99-AGE")
            return checkedInt16(99 - intAge, strHokiHara);
        if (strShushinType == u"100-AGE")
            return checkedInt16(100 - intAge, strHokiHara);
        if (strShushinType == u"105-AGE")
            return checkedInt16(105 - intAge, strHokiHara);
        return 0;
    }
    if (strHokiHara.isEmpty())
        return 0;

    const QString number = strHokiHara.chopped(1);
    // "10年": a term of so many years.
    if (strHokiHara.endsWith(u'年')) {
        const std::optional<double> years = parseNumber(number);
        return years ? toInt16(*years, strHokiHara) : 0;
    }
    // "60歳": a term up to an age.
    if (strHokiHara.endsWith(u'歳')) {
        const std::optional<double> age = parseNumber(number);
        return age ? checkedInt16(toInt16(*age, strHokiHara) - intAge, strHokiHara) : 0;
    }
    return 0;
}

QString CLS_COMMON::ZOVFunc_EnCrypt(const QString &szTargetStr) const
{
    QString out;
    for (const QChar c : szTargetStr) {
        const QString one(c);
        const std::optional<QByteArray> code = legacy::encode(one);
        if (!code)
            return {};
        if (platform::text::toFullWidth(one) != one) {
            // A half-width character: its one byte, masked, two hex digits swapped.
            if (code->size() != 1)
                return {};
            const unsigned char masked = static_cast<unsigned char>(code->at(0)) ^ CryptMask;
            const QString hex = QStringLiteral("%1").arg(uint(masked), 2, 16, QLatin1Char('0')).toUpper();
            out += u'2';
            out += hex[1];
            out += hex[0];
        } else {
            // A double-byte or control character: its code as four hex digits.
            unsigned value = 0;
            for (const char byte : *code)
                value = (value << 8) | static_cast<unsigned char>(byte);
            out += u'4';
            out += QStringLiteral("%1").arg(value, 4, 16, QLatin1Char('0')).toUpper();
        }
    }
    return out;
}

QString CLS_COMMON::ZOVFunc_DeCrypt(const QString &szTargetStr) const
{
    static const QRegularExpression hexDigits(QStringLiteral("^[0-9A-Fa-f]+$"));
    QString out;
    qsizetype i = 0;
    while (i < szTargetStr.size()) {
        const QChar kind = szTargetStr[i];
        if (kind == u'4') {
            const QString digits = szTargetStr.mid(i + 1, 4);
            if (digits.size() != 4 || !hexDigits.match(digits).hasMatch())
                return {};
            const unsigned value = digits.toUInt(nullptr, 16);
            QByteArray bytes;
            if (value > 0xFF)
                bytes.append(static_cast<char>(value >> 8));
            bytes.append(static_cast<char>(value & 0xFF));
            const std::optional<QString> text = legacy::decode(bytes);
            if (!text || text->size() != 1)
                return {};
            out += *text;
            i += 5;
        } else if (kind == u'2') {
            const QString digits = szTargetStr.mid(i + 1, 2);
            if (digits.size() != 2 || !hexDigits.match(digits).hasMatch())
                return {};
            const QString swapped = QString(digits[1]) + digits[0];
            const unsigned char byte = static_cast<unsigned char>(swapped.toUInt(nullptr, 16)) ^ CryptMask;
            const std::optional<QString> text = legacy::decode(QByteArray(1, static_cast<char>(byte)));
            if (!text || text->size() != 1)
                return {};
            out += *text;
            i += 3;
        } else {
            ++i;
        }
    }
    return out;
}

QString CLS_COMMON::ZOVFunc_TurnOver(const QString &strText) const
{
    QString out;
    out.reserve(strText.size());
    qsizetype i = strText.size();
    while (i > 0) {
        --i;
        if (i > 0 && strText[i].isLowSurrogate() && strText[i - 1].isHighSurrogate()) {
            out += strText[i - 1];
            out += strText[i];
            --i;
        } else {
            out += strText[i];
        }
    }
    return out;
}

} // namespace plenora
