#pragma once

#include <QString>
#include <QtGlobal>

namespace platform::text {

class Money;

// The two rounding rules of the system. The original runtime's conversions of a
// number to an integer or to money round a half to the even neighbour
// (2.5 → 2, 3.5 → 4); its Format and the amount rounding of the calculation
// round a half away from zero (2.5 → 3, −2.5 → −3).
enum class Rounding {
    HalfEven,
    HalfAwayFromZero,
};

// `value` rounded to `decimals` places (0 or more) by `mode`. The double is
// taken at its 15 significant decimal digits, so 2.675 rounds to 2.68 half up.
// Throws TextError(InvalidNumber) for NaN or infinity.
double roundTo(double value, int decimals, Rounding mode);

// Conversion to a 32-bit integer as the original's CLng: nearest, a half to even.
// Throws TextError(Overflow) outside −2 147 483 648 … 2 147 483 647 and
// TextError(InvalidNumber) for NaN or infinity.
qint32 cLng(double value);
qint32 cLng(const Money &value);
// From a decimal text (blanks, sign, "," groups, decimals; read exactly):
// TextError(InvalidNumber) for any other text.
qint32 cLng(const QString &text);

// Conversion to a 16-bit integer as the original's CInt: nearest, a half to
// even. Throws TextError(Overflow) outside −32 768 … 32 767.
qint16 cInt(double value);
qint16 cInt(const Money &value);
qint16 cInt(const QString &text);

// The spreadsheet's RoundUp and RoundDown with 0 digits of a quotient of two
// whole numbers, in integer arithmetic (no floating point: 45 / 20 is 3 rounded
// up, 227 / 12 is 18 rounded down). RoundUp goes away from zero whenever a
// remainder is left, RoundDown towards zero. Throws TextError(DivisionByZero)
// for a zero denominator and TextError(Overflow) for the minimum divided by -1.
qint64 quotientRoundedUp(qint64 numerator, qint64 denominator);
qint64 quotientRoundedDown(qint64 numerator, qint64 denominator);

} // namespace platform::text
