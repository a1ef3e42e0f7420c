#pragma once

#include <QString>

namespace platform::excel {

// The Like operator of the writers' language, binary (case-sensitive) compare:
// ? one character, * any run of characters, # one digit, [abc] / [a-z] one of a set,
// [!abc] one character outside it. like("Sheet12", "Sheet*") is true.
// A malformed set (no closing bracket) matches nothing.
bool like(const QString &text, const QString &pattern);

} // namespace platform::excel
