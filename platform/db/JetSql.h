#pragma once

#include <QString>

namespace platform::db {

// Turns the Jet SQL that the system's statements are written in into SQL the
// engine runs. What changes (outside string literals and [bracketed] names):
//
//   a & b & c          -> plenora_concat(a, b, c)  (Jet's "&": a NULL side counts
//                         as "", numbers join as their text; the operands are
//                         taken with Jet's precedence, below arithmetic and above
//                         comparisons)
//   x = True / x = False, x <> True / x <> False
//                      -> x <> 0 / x = 0, x = 0 / x <> 0 (any non-zero is True)
//   True / False       -> 1 / 0 elsewhere
//   "text"             -> 'text' (Jet's double-quoted string literal)
//   #2026/12/15#, #12/15/2026#, #2026-12-15 10:30:00#
//                      -> '2026-12-15', '2026-12-15 10:30:00' (dates are stored
//                         as ISO text)
//   a / b              -> a * 1.0 / b (Jet's "/" always divides in floating point)
//   a Mod b            -> a % b
//
// Left as they are, because the engine reads them the same way or a registered
// function backs them: [bracketed] names, Like with * ? # and [list] patterns
// (the layer's like() follows Jet), IIf, Nz, Int, Format, "?" parameters.
//
// Throws DbError(Sql) for an unterminated literal or unbalanced parentheses.
// Translations are cached per process (statements are constant texts).
QString translateJetSql(const QString &jetSql);

} // namespace platform::db
