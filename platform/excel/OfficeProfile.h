#pragma once

#include <QString>

namespace platform::excel {

// The profile folder a headless LibreOffice renders with. A new profile is a
// first start to LibreOffice: before it converts anything it runs its graphics
// render tests and the work of an upgrade, seconds of processor time, and a
// `--convert-to` run never records that it ran, so every run with that profile
// pays it again. A seeded profile records the installed product version
// (ooSetupLastVersion in user/registrymodifications.xcu), so that LibreOffice
// finds nothing to do at its start.
//
//   seedOfficeProfile(folder.filePath("profile"), SpreadsheetProgram::executable());
//   ... "-env:UserInstallation=" + officeProfileUrl(profile) ...

// Seeds `profile` (created owner-only with its parents as needed) for the
// LibreOffice whose executable is `executable`: its version is read from the
// installation beside the executable (share/registry/main.xcd). A profile that
// already holds settings is left as it is. False when the folder cannot be
// made or written (LibreOffice then does its first-start work, nothing worse).
bool seedOfficeProfile(const QString &profile, const QString &executable);

// The product version ("7.4") of the LibreOffice installed beside
// `executable`, or an empty text when it cannot be read.
QString installedOfficeVersion(const QString &executable);

// The file URL of a profile folder, as `-env:UserInstallation=` takes it.
QString officeProfileUrl(const QString &profile);

} // namespace platform::excel
