#include "platform/text/Money.h"

#include "platform/text/Decimal.h"
#include "platform/text/Rounding.h"
#include "platform/text/TextError.h"

#include <cmath>
#include <cstdlib>

namespace platform::text {

namespace {

[[noreturn]] void overflow(const QString &context) { throw TextError(TextError::Code::Overflow, context); }

Money fromDecimal(const detail::Decimal &value, const QString &context)
{
    const auto raw = value.rounded(Money::Decimals, Rounding::HalfEven).toScaled(Money::Decimals);
    if (!raw)
        overflow(context);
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
    return fromDecimal(detail::Decimal::fromDouble(value), QString::number(value, 'g', 17));
}

Money Money::fromString(const QString &text)
{
    const auto value = detail::Decimal::parse(text);
    if (!value)
        throw TextError(TextError::Code::InvalidNumber, text);
    return fromDecimal(*value, text);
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

Money Money::operator+(Money other) const
{
    qint64 raw = 0;
    if (__builtin_add_overflow(m_raw, other.m_raw, &raw))
        overflow(toString() + QStringLiteral(" + ") + other.toString());
    return Money(raw);
}

Money Money::operator-(Money other) const
{
    qint64 raw = 0;
    if (__builtin_sub_overflow(m_raw, other.m_raw, &raw))
        overflow(toString() + QStringLiteral(" - ") + other.toString());
    return Money(raw);
}

Money &Money::operator+=(Money other) { return *this = *this + other; }

Money &Money::operator-=(Money other) { return *this = *this - other; }

Money Money::operator*(qint64 factor) const
{
    qint64 raw = 0;
    if (__builtin_mul_overflow(m_raw, factor, &raw))
        overflow(toString() + QStringLiteral(" * ") + QString::number(factor));
    return Money(raw);
}

Money Money::operator/(qint64 divisor) const
{
    const QString context = toString() + QStringLiteral(" / ") + QString::number(divisor);
    if (divisor == 0)
        throw TextError(TextError::Code::DivisionByZero, context);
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
    return fromDecimal(detail::Decimal::fromDouble(toDouble() * factor),
                       toString() + QStringLiteral(" * ") + QString::number(factor, 'g', 17));
}

Money Money::operator/(double divisor) const
{
    const QString context = toString() + QStringLiteral(" / ") + QString::number(divisor, 'g', 17);
    if (divisor == 0.0)
        throw TextError(TextError::Code::DivisionByZero, context);
    return fromDecimal(detail::Decimal::fromDouble(toDouble() / divisor), context);
}

} // namespace platform::text
