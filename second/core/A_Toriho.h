#pragma once

#include <QString>

namespace platform::ini {
class IniFile;
}

// The handling report's saved entries: section [TORIHO_<kind>] of
// QUORINWORK.ini, one section per kind, so that a run of one kind never
// restores the report of another kind's contract; one key per member of
// CLS_TORIHO in the order of torihoMembers(). Texts are stored with every
// line break as one TAB and read back with CR LF; list positions as decimal
// text, read back tolerantly (valInteger: "2.5" → 2); ticked answers as
// "TRUE" or "FALSE", read back as True only for "TRUE" spelled so.
//
// Files of earlier versions hold one shared section [TORIHO], left by
// whichever kind ran last. It is restored for a kind that has no section of
// its own yet only when it can only be that kind's: the file holds no
// other kind's entries. It is never rewritten or removed.
namespace quorin {

struct CLS_TORIHO;

// Writes the record into [TORIHO_<kind>] of `file`, replacing the file once.
// True when written; False (logged) when the file cannot be read or written,
// the file then as it was.
bool F_SetIniToriho(const QString &file, const QString &kind, const CLS_TORIHO &record);

// Reads the kind's report of `file` into `record`. A missing file or section
// gives empty texts, 0 and False and True. False at the first member that
// cannot be read (a number beyond 16 bits) or when the file cannot be read;
// the members read before it keep their new values.
bool F_GetIniToriho(const QString &file, const QString &kind, CLS_TORIHO &record);

// The same on a file already loaded, for a writer that saves or restores a
// product's section and its report in one go. writeToriho throws the INI
// layer's IniError; readToriho answers as F_GetIniToriho.
void writeToriho(platform::ini::IniFile &ini, const QString &kind, const CLS_TORIHO &record);
bool readToriho(const platform::ini::IniFile &ini, const QString &kind, CLS_TORIHO &record);

// A text on one INI line: CR LF, and any CR or LF left, each become one TAB.
QString toIniText(const QString &text);

} // namespace quorin
