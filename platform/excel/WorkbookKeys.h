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
// (CompoundFile::loadAhead). Returns when both are made: by default the two
// run on two threads; with RoundsOn::OneThread one after the other on the
// calling thread (the sheet password's first, which a report meets first,
// as it protects its sheets before it saves), so that they take one
// processor, never the one a program's user-interface thread is using. An
// empty password is passed over; a failure is left to the save, which meets
// it again and reports it.
enum class RoundsOn { TwoThreads, OneThread };
void deriveWorkbookKeys(const QString &workbookPassword, const QString &sheetPassword,
                        RoundsOn on = RoundsOn::TwoThreads);

} // namespace platform::excel
