#pragma once

#include "shell/LastAgBrFile.h"

#include <QString>

#include <optional>

namespace plenora {

// The installation's LASTAGBR.ini: the file's rules (LastAgBrFile.h) on the
// file that the file category IniFile names, telling the user when a link or
// another non-regular file stands in its place.
namespace LastAgBr {

// The path of the file (file category IniFile); no value when it does not
// resolve. Never checks that the file exists.
std::optional<QString> resolvePath();

// resolvePath() then read(); empty values when the path does not resolve.
// A link or another non-regular file in the file's place is not read and the
// user is told so, naming the file (tellRefusedFile).
LastAgBrValues readInstalled();
// resolvePath() then readTreatment() / readComMode(); empty or False when
// the path does not resolve.
QString readInstalledTreatment();
bool readInstalledComMode();
// resolvePath() then write(); false when the path does not resolve. A write
// refused because a link or another non-regular file is in the file's place
// is told to the user, naming the file (tellRefusedFile); other failures stay
// silent.
bool writeInstalled(const LastAgBrInput &input);

} // namespace LastAgBr
} // namespace plenora
