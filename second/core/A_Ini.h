#pragma once

#include <QString>

#include <optional>

namespace platform::ini {
class IniFile;
}

// INI access of the second program: the hand-over file APPMULTIPLE.ini and
// the saved entries QUORINWORK.ini. Both are read as UTF-8, or as CP932 when
// their bytes are not UTF-8 (the multi-person workbook writes APPMULTIPLE.ini
// in CP932; a copy from an old installation). QUORINWORK.ini, the program's
// own, is written in UTF-8; the write-back into APPMULTIPLE.ini is written in
// CP932 for the workbook (second/writers/RepresentativeEntries).
namespace quorin {

// Longest value, in legacy bytes, that the original's 255-byte buffer handed
// back; a longer value is cut there, never inside a double-byte character.
inline constexpr int kIniValueBytes = 254;

// The value of `key` in `section` of `file`, cut to kIniValueBytes. A missing
// file, section or key gives "". Throws QuorinError(IniReadFailed) when the
// file exists but cannot be read, so that the caller fails instead of taking
// an error text for a value.
QString F_GetIniString(const QString &file, const QString &section, const QString &key);

// Loads an INI file of the hand-over. Unlike the shared reader, which reads
// anything but a regular file as empty, a path that exists but is no regular
// file (a folder left under the file's name) fails: the caller must not take
// an unusable hand-over for an empty one. So do a symbolic link in the file's
// place (never followed), a file larger than IniFile::MaxFileBytes and bytes
// that are neither UTF-8 nor CP932 (another code page, a damaged file).
// Throws platform::ini::IniError.
platform::ini::IniFile loadExistingIni(const QString &file);

// The same on a file already loaded (one load for many keys).
QString iniValue(const platform::ini::IniFile &ini, const QString &section, const QString &key);

// Writes `value` as `key` of `section`, names in capitals. The real result of
// the write: False when the file cannot be written or the value cannot be
// stored (a line break), the file then as it was.
bool F_SetIniString(const QString &file, const QString &section, const QString &key, const QString &value);

// Whether a file or folder exists under `path`.
bool F_ExistFile(const QString &path);

// A multi-line text on one INI line: every CR LF becomes a TAB, and back.
QString F_CrlfToTab(const QString &text);
QString F_TabToCrlf(const QString &text);

// The numeric value of a text as the original's Val read it: leading blanks
// skipped, then the leading number (sign, digits, a fraction, an exponent);
// 0 for an empty or non-numeric text. "3rd" is 3, "2.5" is 2.5.
double valOf(const QString &text);

// valOf() converted to a 16-bit Integer, a half to the even neighbour
// ("2.5" → 2, "1.5" → 2); no value outside −32768 … 32767. The reading of
// every tolerant Integer of the INI files.
std::optional<qint16> valInteger(const QString &text);

// The rider count TCOUNT of the hand-over: valInteger() within 0 … 10
// ("10.5" → 10, "" → 0); no value for −1, 11, a number beyond 16 bits, and a
// count that is not written in plain digits (full-width digits "６", an
// exponent "1e400" or "6e0").
std::optional<int> parseCount(const QString &text);

} // namespace quorin
