#pragma once

#include "platform/text/Money.h"

#include <QString>
#include <QVariant>

namespace plenora::planvalues {

// Small value helpers shared by the plan classes.

// The text of a master field, trimmed of half-width blanks; "" for NULL.
QString trimmedField(const QVariant &value);

// A money field, or 0 for NULL (an empty unit counts as no unit).
platform::text::Money moneyOrZero(const QVariant &value);

// The product of two amounts, exact before it is rounded half to even at the
// fourth decimal, as the original's fixed-point product was. Throws
// platform::text::TextError(Overflow) when the result is out of range.
platform::text::Money multiply(const platform::text::Money &a, const platform::text::Money &b);

} // namespace plenora::planvalues
