#pragma once

#include <QString>

namespace platform::ini {
class IniFile;
}

// The handling report's saved entries: section [TORIHO] of QUORINWORK.ini,
// one key per member of CLS_TORIHO in the order of torihoMembers(). The
// section is the same for every kind: whichever product ran last leaves its
// report there. Texts are stored with every line break as one TAB and read
// back with CR LF; list positions as decimal text, read back tolerantly
// (valInteger: "2.5" → 2); ticked answers as "TRUE" or "FALSE", read back as
// True only for "TRUE" spelled so.
namespace quorin {

struct CLS_TORIHO;

// Writes the record into [TORIHO] of `file`, replacing the file once. True
// when written; False (logged) when the file cannot be read or written, the
// file then as it was.
bool F_SetIniToriho(const QString &file, const CLS_TORIHO &record);

// Reads [TORIHO] of `file` into `record`. A missing file or section gives
// empty texts, 0 and False and True. False at the first member that cannot
// be read (a number beyond 16 bits) or when the file cannot be read; the
// members read before it keep their new values.
bool F_GetIniToriho(const QString &file, CLS_TORIHO &record);

// The same on a file already loaded, for a writer that saves or restores a
// product's section and [TORIHO] in one go. writeToriho throws the INI
// layer's IniError; readToriho answers as F_GetIniToriho.
void writeToriho(platform::ini::IniFile &ini, const CLS_TORIHO &record);
bool readToriho(const platform::ini::IniFile &ini, CLS_TORIHO &record);

// A text on one INI line: CR LF, and any CR or LF left, each become one TAB.
QString toIniText(const QString &text);

} // namespace quorin
