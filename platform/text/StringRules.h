#pragma once

#include <QString>
#include <QStringView>
#include <QVariant>

namespace platform::text {

// The string rules of the original runtime that the whole system shares.

// The text without its leading and trailing half-width blanks (U+0020), as
// the runtime's Trim: tabs, line breaks and full-width blanks (U+3000) stay.
QString Trim(QStringView text);

// A value as text, with a placeholder for "nothing": an invalid or null
// value, an empty text or a text of one half-width blank becomes
//   "SSPACE" -> " ", "DSPACE" -> "　" (full-width blank), "ISNULL" -> "Is Null",
//   "ZERO" -> "0", any other mode (such as "BLANK") -> "".
// Any other value becomes its text: True/False, numbers with up to 15
// significant digits ("1.5", "1E+20" as "1E+20"), dates "yyyy/MM/dd",
// date-times "yyyy/MM/dd H:mm:ss".
QString ChgNull(const QVariant &value, QStringView mode);

// A whole number written in decimal digits with an optional sign (blanks
// around it are allowed). Throws TextError: InvalidNumber for any other
// text (an empty one included), Overflow beyond 64 bits.
qint64 toWholeNumber(QStringView text);

// Whether `text` holds half of a surrogate pair without its other half: such
// a text is no Unicode text, and no file or database can keep it as it is.
bool hasUnpairedSurrogate(QStringView text);

} // namespace platform::text
