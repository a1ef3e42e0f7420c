#pragma once

#include "platform/text/Money.h"

#include <QDate>
#include <QVariant>

namespace platform::db {

// Reading helpers for field values (see Recordset).

// A Boolean field: any non-zero number is True, 0 and NULL are False; a text
// reads "True"/"False" (any case) or as its number.
bool asBool(const QVariant &value);

// A money field, stored as the raw count of ten-thousandths; a REAL or a
// number text is converted (half to even at the fourth decimal). Throws
// DbError(InvalidParameter) for NULL or a value that is no number, since NULL
// is no amount (callers that allow it test isValid() first).
platform::text::Money asMoney(const QVariant &value);

// A date field stored as ISO text ("2026-12-15", optionally with a time);
// an invalid QDate for NULL or any other text.
QDate asDate(const QVariant &value);

} // namespace platform::db
