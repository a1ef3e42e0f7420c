#pragma once

#include <QString>

namespace plenora {

// Finishes or undoes what an update killed in its final moves left in the
// installation at `installationRoot` (platform::fs::recoverFileSet): the
// installation is then the one before the update or the one after, never a
// mixture of both. Each program of the installation calls it at its start,
// before it reads anything of the installation. Where the recovery cannot be
// done now (a folder not writable), the failure is logged and the start goes
// on: the next start or update does it.
void recoverInterruptedUpdate(const QString &installationRoot);

} // namespace plenora
