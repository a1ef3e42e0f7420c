#pragma once

#include <QString>

namespace platform::excel {

// The password work of saving workbooks, done once per process: the iterated
// hash of the workbook password (the password to open, PasswordKeyEncryptor)
// and the modern record of the sheet password (prepareSheetPassword), 100 000
// rounds each. A program calls this on a background thread at its start, after
// its database keys, so that no save waits for the rounds; a save that comes
// first waits for the one derivation of its password, never a second.
// It also loads the compound-file library the encrypted saves use
// (CompoundFile::loadAhead). Returns when both are made; the two run on two
// threads. An empty password is
// passed over; a failure is left to the save, which meets it again and reports
// it.
void deriveWorkbookKeys(const QString &workbookPassword, const QString &sheetPassword);

} // namespace platform::excel
