/*
 * Builds exact decimal numbers from integers, doubles and text, and rounds, shifts and splits them
 * as digit strings, so no binary fraction enters after the conversion. The sign, the digits and
 * the scale are separate; digits may be fewer than the scale, as in "5" with scale 3 for 0.005,
 * and the methods that cut the string pad it first or check its length. The factories and
 * rounded() clear the sign of a zero, which lets callers test the sign alone. Operations return
 * new values and leave their object unchanged.
 */
#include "platform/text/Decimal.h"

#include "platform/text/TextError.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace platform::text::detail {

namespace {

void stripLeadingZeros(std::string &digits, std::size_t keep)
{
    // Stops while `keep` digits remain, so with 1 the text "000" becomes "0" and not an empty
    // string.
    std::size_t cut = 0;
    while (cut + keep < digits.size() && digits[cut] == '0')
        ++cut;
    digits.erase(0, cut);
}

} // namespace

Decimal Decimal::fromInteger(qint64 value) { return fromScaled(value, 0); }

Decimal Decimal::fromScaled(qint64 raw, int scale)
{
    Decimal d;
    d.negative = raw < 0;
    // The magnitude of the most negative value does not fit a qint64.
    const quint64 magnitude = d.negative ? 0 - static_cast<quint64>(raw) : static_cast<quint64>(raw);
    d.digits = std::to_string(magnitude);
    d.scale = scale;
    if (d.isZero())
        d.negative = false;
    return d;
}

Decimal Decimal::fromDouble(double value)
{
    if (!std::isfinite(value))
        throw TextError(TextError::Code::InvalidNumber, QString::number(value));
    Decimal d;
    // Negative zero also compares equal here and comes back as plain zero.
    if (value == 0.0)
        return d;
    d.negative = value < 0;
    // "d.dddddddddddddde±x": 15 significant digits and the decimal exponent.
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.14e", std::fabs(value));
    const std::string text(buffer);
    const std::size_t e = text.find('e');
    // Drops the point after the first digit: 2.675 prints as 2.67500000000000e+00, giving the
    // digits 267500000000000 and, with exponent 0, the scale 14.
    std::string mantissa = text.substr(0, 1) + text.substr(2, e - 2);
    const int exponent = std::atoi(text.c_str() + e + 1);
    // mantissa × 10^(exponent - 14)
    const int power = exponent - 14;
    if (power >= 0) {
        // The number has no digits after the point, so zeros replace a negative scale, which the
        // other methods do not expect.
        mantissa.append(static_cast<std::size_t>(power), '0');
        d.scale = 0;
    } else {
        d.scale = -power;
    }
    d.digits = mantissa;
    stripLeadingZeros(d.digits, 1);
    return d;
}

std::optional<Decimal> Decimal::parse(const QString &text)
{
    const QString t = text.trimmed();
    int i = 0;
    Decimal d;
    if (i < t.size() && (t[i] == u'-' || t[i] == u'+')) {
        d.negative = t[i] == u'-';
        ++i;
    }
    std::string digits;
    int fraction = 0;
    bool point = false;
    bool lastWasComma = false;
    for (; i < t.size(); ++i) {
        const QChar c = t[i];
        if (c >= u'0' && c <= u'9') {
            digits.push_back(static_cast<char>(c.unicode()));
            if (point)
                ++fraction;
            // Only a comma with no digit after it is refused; group sizes are not checked, so
            // "12,34" reads as 1234.
            lastWasComma = false;
        } else if (c == u',' && !point && !digits.empty()) {
            lastWasComma = true;
        } else if (c == u'.' && !point) {
            point = true;
        } else {
            return std::nullopt;
        }
    }
    // Refuses a lone sign or point, while "5." and ".5" both pass.
    if (digits.empty() || lastWasComma)
        return std::nullopt;
    d.digits = digits;
    d.scale = fraction;
    stripLeadingZeros(d.digits, 1);
    if (d.isZero())
        d.negative = false;
    return d;
}

bool Decimal::isZero() const
{
    return std::all_of(digits.begin(), digits.end(), [](char c) { return c == '0'; });
}

Decimal Decimal::rounded(int decimals, Rounding mode) const
{
    Decimal r = *this;
    if (scale <= decimals) {
        r.digits.append(static_cast<std::size_t>(decimals - scale), '0');
        r.scale = decimals;
        return r;
    }
    const std::size_t drop = static_cast<std::size_t>(scale - decimals);
    std::string all = digits;
    // Leaves at least one digit to keep. For 0.005 to two decimals, "5" becomes "05", which splits
    // into "0" and "5".
    if (all.size() < drop + 1)
        all.insert(0, drop + 1 - all.size(), '0');
    std::string keep = all.substr(0, all.size() - drop);
    const std::string rest = all.substr(all.size() - drop);

    bool up = false;
    if (rest[0] > '5') {
        up = true;
    } else if (rest[0] == '5') {
        // A 5 followed by any other nonzero digit is above the half, so the mode matters only for
        // an exact tie: 2.5 gives 3 away from zero and 2 to even.
        const bool beyondHalf = std::any_of(rest.begin() + 1, rest.end(), [](char c) { return c != '0'; });
        if (beyondHalf)
            up = true;
        else if (mode == Rounding::HalfAwayFromZero)
            up = true;
        else
            up = (keep.back() - '0') % 2 == 1; // a tie goes to the even neighbour
    }
    if (up) {
        // Carries from the right; when each digit was a 9 a new leading 1 is needed, as 9.99 to
        // one decimal turns "99" into "100", which is 10.0.
        std::size_t i = keep.size();
        while (i > 0) {
            --i;
            if (keep[i] == '9') {
                keep[i] = '0';
            } else {
                ++keep[i];
                break;
            }
            if (i == 0)
                keep.insert(keep.begin(), '1');
        }
    }
    r.digits = keep;
    r.scale = decimals;
    stripLeadingZeros(r.digits, 1);
    if (r.isZero())
        r.negative = false;
    return r;
}

Decimal Decimal::shifted(int power) const
{
    Decimal r = *this;
    // Moving the point is enough while the scale lasts; beyond it, zeros are appended.
    if (power <= r.scale) {
        r.scale -= power;
    } else {
        r.digits.append(static_cast<std::size_t>(power - r.scale), '0');
        r.scale = 0;
    }
    stripLeadingZeros(r.digits, 1);
    return r;
}

std::string Decimal::integerPart() const
{
    if (static_cast<int>(digits.size()) <= scale)
        return "0";
    std::string part = digits.substr(0, digits.size() - static_cast<std::size_t>(scale));
    stripLeadingZeros(part, 1);
    return part;
}

std::string Decimal::fractionPart() const
{
    std::string all = digits;
    // Restores the zeros right after the point: "5" with scale 3 gives "005".
    if (static_cast<int>(all.size()) < scale)
        all.insert(0, static_cast<std::size_t>(scale) - all.size(), '0');
    return all.substr(all.size() - static_cast<std::size_t>(scale));
}

std::optional<qint64> Decimal::toScaled(int targetScale) const
{
    // A smaller scale would lose digits, so callers round first.
    if (targetScale < scale)
        return std::nullopt;
    std::string all = digits;
    all.append(static_cast<std::size_t>(targetScale - scale), '0');
    stripLeadingZeros(all, 1);
    // Accumulate towards the negative side: its range is one larger.
    qint64 value = 0;
    for (char c : all) {
        if (__builtin_mul_overflow(value, 10, &value) || __builtin_sub_overflow(value, c - '0', &value))
            return std::nullopt;
    }
    if (!negative) {
        // The positive counterpart of the minimum does not exist in 64 bits, so it counts as
        // overflow.
        if (value == std::numeric_limits<qint64>::min())
            return std::nullopt;
        value = -value;
    }
    return value;
}

} // namespace platform::text::detail
