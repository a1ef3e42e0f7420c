#pragma once

#include "platform/text/Money.h"

#include <QDate>
#include <QDateTime>
#include <QString>

#include <concepts>

namespace platform::text {

// The original runtime's Format for the patterns this system uses.
//
// Number patterns: "0" a digit always shown, "#" a digit shown when
// significant, "," between digit places groups thousands, "." the decimal
// point, "%" multiplies by 100 and is shown; any other character, a "quoted"
// text or a \-escaped character is shown as it is ("#,##0万円", "約 #,##0万円",
// "0歳", "00"). Up to three sections "positive;negative;zero". The value is
// rounded to the places shown with a half away from zero (2.5 → "3",
// −2.5 → "-3"); a negative value shows "-" in front of the whole text unless it
// has its own section; a value that rounds to zero shows no sign.
//
// Date patterns (letters in either case): "yyyy" four-digit year, "yy" two
// digits, "m"/"mm" month, "d"/"dd" day, "h"/"hh", "n"/"nn" (or "m"/"mm" after an
// hour) and "s"/"ss" time; "ggg" the era name (平成), "gg" its first character
// (平), "g" its Latin initial (H), "e" the era year, "ee" the era year in two
// digits (平成01). Other characters are shown as they are.
//
// Throws TextError(InvalidPattern) when the pattern does not fit the kind of
// value (a date pattern for a number and back), TextError(OutOfEraRange) for an
// era letter and a date before 明治, TextError(InvalidNumber) for NaN/infinity.
QString Format(double value, const QString &pattern);
QString Format(qint64 value, const QString &pattern);
QString Format(const Money &value, const QString &pattern);
QString Format(const QDate &value, const QString &pattern);
QString Format(const QDateTime &value, const QString &pattern);

template <std::integral Int>
requires(!std::same_as<Int, bool>) QString Format(Int value, const QString &pattern)
{
    return Format(static_cast<qint64>(value), pattern);
}

// A text is formatted as what it holds, as the original did with a text
// argument: a number text (see Money::fromString, exact, any number of
// decimals) through a number pattern, a date text (see parseDate) through a
// date pattern. An empty text, or a text that is no number or no date for the
// pattern, is returned unchanged.
QString Format(const QString &value, const QString &pattern);

// True when `pattern` is a date pattern (it holds a date or time letter outside
// quotes), false for a number pattern.
bool isDatePattern(const QString &pattern);

} // namespace platform::text
