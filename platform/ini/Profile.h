#pragma once

#include <QString>

#include <optional>

namespace platform::ini {

// The profile-string functions of the original platform over IniFile.
//
// Reads the value of `key` in `section` of `fileName`; `defaultValue` (without
// its trailing blanks) when the file, section or key is missing or the file
// cannot be read. The result is cut to `bufferSize` − 1 legacy bytes (the buffer
// holds the terminating NUL, as the original's did), never in the middle of a
// character; its legacy byte length is the original's return value.
//
// A null `key` lists the keys of the section, a null `section` the sections of
// the file, each name followed by "\0" (as the original's buffer, up to its
// final NUL); a list that does not fit is cut to `bufferSize` − 2 bytes and
// ends in "\0". Never throws.
QString GetPrivateProfileString(const std::optional<QString> &section, const std::optional<QString> &key,
                                const QString &defaultValue, const QString &fileName, int bufferSize);

// Writes `value` as `key` of `section` in `fileName`, creating the file and the
// section when needed; a null `value` deletes the key, a null `key` the whole
// section (deleting from a missing file creates nothing). The file is written in
// UTF-8 through platform::fs::replaceFile (owner, group and mode kept). A
// folder, FIFO or device in the file's place reads as a missing file and is
// never written. Returns false, and
// leaves the file as it was, when the file cannot be read or written, the folder
// does not exist, `section` is null, or a name or value cannot be stored
// (a line break in it, "=" in a key, brackets in a section). Never throws.
bool WritePrivateProfileString(const std::optional<QString> &section, const std::optional<QString> &key,
                               const std::optional<QString> &value, const QString &fileName);

} // namespace platform::ini
