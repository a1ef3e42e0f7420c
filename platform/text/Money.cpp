#include "platform/text/Money.h"

#include "platform/text/Decimal.h"
#include "platform/text/Rounding.h"
#include "platform/text/TextError.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <iterator>

namespace platform::text {

namespace {

[[noreturn]] void overflow(const QString &context) { throw TextError(TextError::Code::Overflow, context); }

// `context` names the operation for the error; it is only called when the
// amount overflows, so the hot paths never format their operands.
template <class Context>
Money fromDecimal(const detail::Decimal &value, const Context &context)
{
    const auto raw = value.rounded(Money::Decimals, Rounding::HalfEven).toScaled(Money::Decimals);
    if (!raw)
        overflow(context());
    return Money::fromRaw(*raw);
}

} // namespace

Money Money::fromInteger(qint64 units)
{
    qint64 raw = 0;
    if (__builtin_mul_overflow(units, Scale, &raw))
        overflow(QString::number(units));
    return Money(raw);
}

Money Money::fromDouble(double value)
{
    // The amount the double stands for is its value at 15 significant digits
    // (1.005 is 1.00499999999999989... as a double), rounded half to even to
    // the four decimals. The projections convert millions of doubles, so this
    // works on the digits as integers: mantissa × 10^power, no text in between.
    if (!std::isfinite(value))
        throw TextError(TextError::Code::InvalidNumber, QString::number(value));
    if (value == 0.0)
        return Money();
    // A whole number below 10^15 is its own fifteen digits: the rounded
    // amounts the projections convert take no digits written.
    if (std::fabs(value) < 1e15 && value == std::trunc(value)) {
        qint64 raw = 0;
        if (__builtin_mul_overflow(qint64(value), Scale, &raw))
            overflow(QString::number(value, 'g', 17));
        return Money::fromRaw(raw);
    }
    char text[32];
    const auto written = std::to_chars(text, text + sizeof text, std::fabs(value), std::chars_format::scientific, 14);
    // "d.dddddddddddddde±x"
    qint64 mantissa = text[0] - '0';
    const char *c = text + 2;
    for (; c < written.ptr && *c != 'e'; ++c)
        mantissa = mantissa * 10 + (*c - '0');
    int exponent = 0;
    std::from_chars(*(c + 1) == '+' ? c + 2 : c + 1, written.ptr, exponent);
    const int power = exponent - 14 + Decimals;
    qint64 raw = 0;
    if (power >= 0) {
        static constexpr qint64 Powers[] = {1LL, 10LL, 100LL, 1000LL, 10000LL, 100000LL};
        if (power >= int(std::size(Powers)) || __builtin_mul_overflow(mantissa, Powers[power], &raw))
            overflow(QString::number(value, 'g', 17));
    } else if (power > -16) {
        // Fifteen digits: a divisor of 10^16 or more leaves less than a half.
        qint64 divisor = 1;
        for (int i = 0; i < -power; ++i)
            divisor *= 10;
        raw = mantissa / divisor;
        const qint64 remainder = mantissa % divisor;
        if (remainder * 2 > divisor || (remainder * 2 == divisor && raw % 2 != 0))
            ++raw;
    }
    return Money::fromRaw(value < 0 ? -raw : raw);
}

Money Money::fromString(const QString &text)
{
    const auto value = detail::Decimal::parse(text);
    if (!value)
        throw TextError(TextError::Code::InvalidNumber, text);
    return fromDecimal(*value, [&text] { return text; });
}

double Money::toDouble() const { return static_cast<double>(m_raw) / static_cast<double>(Scale); }

QString Money::toString() const
{
    const detail::Decimal d = detail::Decimal::fromScaled(m_raw, Decimals);
    std::string fraction = d.fractionPart();
    while (!fraction.empty() && fraction.back() == '0')
        fraction.pop_back();
    std::string text = (d.negative ? "-" : "") + d.integerPart();
    if (!fraction.empty())
        text += "." + fraction;
    return QString::fromStdString(text);
}

Money Money::operator-() const
{
    qint64 raw = 0;
    if (__builtin_sub_overflow(qint64(0), m_raw, &raw))
        overflow(QStringLiteral("-") + toString());
    return Money(raw);
}

void Money::overflowOf(Money a, char op, Money b)
{
    overflow(a.toString() + u' ' + QLatin1Char(op) + u' ' + b.toString());
}

Money Money::operator*(qint64 factor) const
{
    qint64 raw = 0;
    if (__builtin_mul_overflow(m_raw, factor, &raw))
        overflow(toString() + QStringLiteral(" * ") + QString::number(factor));
    return Money(raw);
}

Money Money::operator/(qint64 divisor) const
{
    if (divisor == 0)
        throw TextError(TextError::Code::DivisionByZero, toString() + QStringLiteral(" / ") + QString::number(divisor));
    if (divisor == -1)
        return -*this;
    qint64 quotient = m_raw / divisor;
    const qint64 remainder = m_raw % divisor;
    if (remainder != 0) {
        // Compare the remainder with half the divisor without overflowing.
        const quint64 r = remainder < 0 ? 0 - static_cast<quint64>(remainder) : static_cast<quint64>(remainder);
        const quint64 d = divisor < 0 ? 0 - static_cast<quint64>(divisor) : static_cast<quint64>(divisor);
        const bool resultNegative = (m_raw < 0) != (divisor < 0);
        const bool awayFromZero = r > d - r || (r == d - r && quotient % 2 != 0);
        if (awayFromZero)
            quotient += resultNegative ? -1 : 1;
    }
    return Money(quotient);
}

Money Money::operator*(double factor) const
{
    return fromDecimal(detail::Decimal::fromDouble(toDouble() * factor), [this, factor] {
        return toString() + QStringLiteral(" * ") + QString::number(factor, 'g', 17);
    });
}

Money Money::operator/(double divisor) const
{
    const auto context = [this, divisor] {
        return toString() + QStringLiteral(" / ") + QString::number(divisor, 'g', 17);
    };
    if (divisor == 0.0)
        throw TextError(TextError::Code::DivisionByZero, context());
    return fromDecimal(detail::Decimal::fromDouble(toDouble() / divisor), context);
}

} // namespace platform::text
