#pragma once

#include <QString>
#include <QtGlobal>

#include <compare>

namespace platform::text {

// An amount of money: a 64-bit count of ten-thousandths (four decimals), the
// fixed-point currency of the original runtime (range ±922 337 203 685 477.5807).
// Sums, differences and products by integers are exact; every result outside
// the range throws TextError(Overflow) instead of wrapping.
//
// Conversions from a double round to four decimals with a half to the even
// neighbour, as the original runtime did: the double is read at its 15
// significant digits first, so 0.00015 (stored as 0.000149999…) gives 0.0002
// and 0.00025 gives 0.0002.
class Money
{
public:
    static constexpr int Decimals = 4;
    static constexpr qint64 Scale = 10000;

    constexpr Money() = default;

    static constexpr Money fromRaw(qint64 raw) { return Money(raw); }
    // Whole units (yen). Throws TextError(Overflow) outside the range.
    static Money fromInteger(qint64 units);
    // Half to even at the fourth decimal. Throws TextError(Overflow) outside the
    // range, TextError(InvalidNumber) for NaN or infinity.
    static Money fromDouble(double value);
    // Decimal text: optional blanks, sign, digits (optionally grouped with ","),
    // "." and decimals; more than four decimals round half to even. Throws
    // TextError(InvalidNumber) for any other text, TextError(Overflow) when too large.
    static Money fromString(const QString &text);

    constexpr qint64 raw() const { return m_raw; }
    double toDouble() const;
    // Shortest decimal text: "1234.5", "-0.0001", "0" (no grouping, no trailing zeros).
    QString toString() const;

    Money operator-() const;
    // Sums and differences are inline: the projections add up millions.
    Money operator+(Money other) const
    {
        qint64 raw = 0;
        if (__builtin_add_overflow(m_raw, other.m_raw, &raw))
            overflowOf(*this, '+', other);
        return Money(raw);
    }
    Money operator-(Money other) const
    {
        qint64 raw = 0;
        if (__builtin_sub_overflow(m_raw, other.m_raw, &raw))
            overflowOf(*this, '-', other);
        return Money(raw);
    }
    Money &operator+=(Money other) { return *this = *this + other; }
    Money &operator-=(Money other) { return *this = *this - other; }

    // Exact products and quotients by integers; a quotient rounds half to even
    // at the fourth decimal. Division by zero throws TextError(DivisionByZero).
    Money operator*(qint64 factor) const;
    Money operator/(qint64 divisor) const;

    // Products and quotients by doubles as the original computed them: in double
    // precision, then converted back with fromDouble (half to even at the fourth
    // decimal). Division by zero throws TextError(DivisionByZero).
    Money operator*(double factor) const;
    Money operator/(double divisor) const;

    friend constexpr bool operator==(Money, Money) = default;
    friend constexpr auto operator<=>(Money, Money) = default;

private:
    // Throws TextError(Overflow) naming "a op b".
    [[noreturn]] static void overflowOf(Money a, char op, Money b);
    constexpr explicit Money(qint64 raw)
        : m_raw(raw)
    {
    }

    qint64 m_raw = 0;
};

inline Money operator*(qint64 factor, Money money) { return money * factor; }
inline Money operator*(double factor, Money money) { return money * factor; }

} // namespace platform::text
