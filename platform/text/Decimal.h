#pragma once

#include "platform/text/Rounding.h"

#include <QString>
#include <QtGlobal>

#include <optional>
#include <string>

namespace platform::text::detail {

// An exact decimal number: (-1)^negative × digits × 10^-scale. Internal to the
// text helpers: money, integers and number texts convert to it without loss, a
// double through its 15 significant decimal digits (the precision the original
// runtime showed and converted a double with), so that 2.675 is 2.675 and not
// 2.67499999999999982236431605997495353221893310546875.
struct Decimal
{
    bool negative = false;
    std::string digits = "0"; // ASCII digits, at least one
    int scale = 0;            // number of digits after the decimal point

    static Decimal fromInteger(qint64 value);
    static Decimal fromScaled(qint64 raw, int scale);
    // Throws TextError(InvalidNumber) for NaN and infinities.
    static Decimal fromDouble(double value);
    // Plain decimal text: optional blanks, sign, digits with optional "," groups,
    // optional "." and digits. No value for anything else.
    static std::optional<Decimal> parse(const QString &text);

    bool isZero() const;
    // Rounded to `decimals` digits after the point (scale == decimals afterwards).
    Decimal rounded(int decimals, Rounding mode) const;
    // Multiplied by 10^power (power >= 0), exactly.
    Decimal shifted(int power) const;
    // Digits before and after the point; the integer part without leading zeros
    // ("0" when there is none).
    std::string integerPart() const;
    std::string fractionPart() const;
    // The value × 10^scale as a 64-bit integer; no value on overflow.
    std::optional<qint64> toScaled(int scale) const;
};

} // namespace platform::text::detail
