#pragma once

#include <QString>

namespace plenora {

// First finishes or undoes what an update killed in its final moves left in
// the installation (recoverInterruptedUpdate, shell/InterruptedUpdate.h).
// Loads the settings of the installation at `installationRoot` (its
// OTHER/secrets.ini, then the environment) and makes them the settings of this
// process, before anything opens a database or writes a workbook. A secrets
// file that is not private to its owner, cannot be read or is malformed stops
// the start: a critical message box (title "設定エラー") names the file and the
// problem, never a value, and the answer is false; the settings stay the
// shipped ones overridden by the environment.
bool loadStartupSettings(const QString &installationRoot);

} // namespace plenora
