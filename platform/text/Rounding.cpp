/*
 * Rounds doubles, money amounts and decimal texts to fewer decimals or to 16- and 32-bit integers,
 * and divides whole numbers up or down. The conversions go through detail::Decimal, so a tie is
 * decided on decimal digits. cLng and cInt meet in toInteger, which holds their rounding and range
 * check. The quotient functions stay in 64-bit integers and call checkDivision before they divide.
 */
#include "platform/text/Rounding.h"

#include "platform/text/Decimal.h"
#include "platform/text/Money.h"
#include "platform/text/TextError.h"

#include <limits>

namespace platform::text {

namespace {

template <typename Int>
Int toInteger(const detail::Decimal &value, const QString &context)
{
    // Rounding comes before the range test: for cInt, 32767.4 becomes 32767 and fits, 32767.5
    // becomes 32768 and overflows, and -32768.5 goes to the even -32768 and fits.
    const auto whole = value.rounded(0, Rounding::HalfEven).toScaled(0);
    // An empty result means the number did not even fit 64 bits; it has to be tested before the
    // value is read.
    if (!whole || *whole < std::numeric_limits<Int>::min() || *whole > std::numeric_limits<Int>::max())
        throw TextError(TextError::Code::Overflow, context);
    return static_cast<Int>(*whole);
}

detail::Decimal parseNumber(const QString &text)
{
    const auto value = detail::Decimal::parse(text);
    if (!value)
        throw TextError(TextError::Code::InvalidNumber, text);
    return *value;
}

} // namespace

double roundTo(double value, int decimals, Rounding mode)
{
    // A negative number of decimals counts as 0.
    const detail::Decimal d = detail::Decimal::fromDouble(value).rounded(qMax(decimals, 0), mode);
    const std::string text = (d.negative ? "-" : "") + d.integerPart() + "." + d.fractionPart();
    // QString reads the C locale whatever the process locale is.
    return QString::fromStdString(text).toDouble();
}

qint32 cLng(double value)
{
    return toInteger<qint32>(detail::Decimal::fromDouble(value), QString::number(value, 'g', 17));
}

qint32 cLng(const Money &value)
{
    return toInteger<qint32>(detail::Decimal::fromScaled(value.raw(), Money::Decimals), value.toString());
}

qint32 cLng(const QString &text) { return toInteger<qint32>(parseNumber(text), text); }

qint16 cInt(const QString &text) { return toInteger<qint16>(parseNumber(text), text); }

qint16 cInt(double value)
{
    return toInteger<qint16>(detail::Decimal::fromDouble(value), QString::number(value, 'g', 17));
}

qint16 cInt(const Money &value)
{
    return toInteger<qint16>(detail::Decimal::fromScaled(value.raw(), Money::Decimals), value.toString());
}

namespace {

void checkDivision(qint64 numerator, qint64 denominator)
{
    if (denominator == 0)
        throw TextError(TextError::Code::DivisionByZero, QStringLiteral("%1 / 0").arg(numerator));
    // The quotient would be 2^63, one more than qint64 holds, and the division itself would be
    // undefined in C++.
    if (denominator == -1 && numerator == std::numeric_limits<qint64>::min())
        throw TextError(TextError::Code::Overflow, QStringLiteral("%1 / -1").arg(numerator));
}

} // namespace

qint64 quotientRoundedDown(qint64 numerator, qint64 denominator)
{
    checkDivision(numerator, denominator);
    // C++ division truncates towards zero, as RoundDown does.
    return numerator / denominator;
}

qint64 quotientRoundedUp(qint64 numerator, qint64 denominator)
{
    checkDivision(numerator, denominator);
    const qint64 q = numerator / denominator;
    // The direction comes from the operands because a truncated quotient can be 0 and lose its
    // sign: -1 / 20 gives q = 0 and must become -1.
    if (numerator % denominator == 0)
        return q;
    // A remainder moves the quotient one step away from zero.
    return (numerator < 0) != (denominator < 0) ? q - 1 : q + 1;
}

} // namespace platform::text
