#pragma once

#include <QString>

struct sqlite3;

namespace platform::db {

// Registers on a connection the functions behind the Jet SQL of the system:
//   IIf(condition, a, b)  a when the condition is non-zero, else b (NULL is false)
//   Nz(x [, default])     default ("" when omitted) when x is NULL, else x
//   Int(x)                the largest whole number not above x (Int(-2.5) = -3)
//   Format(x, pattern)    the runtime's Format ("00", "#,##0", era date patterns)
//   like(pattern, x)      Jet's Like: * any text, ? one character, # one digit,
//                         [abc] [a-z] [!abc] one of (not) the listed characters;
//                         letters compare without regard to case
//   plenora_concat(...)   Jet's "&" (see translateJetSql)
// Throws DbError(Sql) when the engine refuses a registration.
void registerJetFunctions(sqlite3 *db);

// Jet's Like on two texts, as the registered like() applies it. Throws
// DbError(Sql) for a pattern with an unterminated "[".
bool jetLike(const QString &value, const QString &pattern);

} // namespace platform::db
