#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace plenora {

// Starts deriving the keys of every database of the installation at
// `installationRoot` on background threads, and returns at once: the key of
// System.mdb (the settings' password) first, then those of the passwords in
// its T_SYSTEM rows, the rows of `firstCategories` before the others (the
// start-up's own databases). The main program calls it right after loading
// its settings, so that no screen waits for a key once the menu shows; a
// database opened before its key is ready waits for that derivation. Nothing
// is reported from here: a file that cannot be read is reported where it is
// opened. From here on the keys are kept between runs in the user's own
// folder (platform/db/KeptKeys.h), so a start derives only the keys no earlier
// start of this user derived. When the keys are done, `then` runs on a background thread
// (the programs derive their workbook passwords' work there): at once with
// ThenAfter::Keys, on the keys' own thread; with ThenAfter::KeysAndFirstPaint
// not before the program's first window has been painted too
// (platform/ui/AfterFirstPaint.h), so that its work takes no processor from
// the making and painting of that window: on the keys' thread when the paint
// came first (below the program's priority, as the keys), else on a
// background run of its own started after the paint at the program's
// priority (platform::db::KeyDerivation::deriveAhead: stopped before it
// begins at the process's end, and waited for there once it has begun).
// Call it on the application's thread.
enum class ThenAfter { Keys, KeysAndFirstPaint };
void deriveDatabaseKeysAhead(const QString &installationRoot, const QStringList &firstCategories,
                             std::function<void()> then = {}, ThenAfter after = ThenAfter::Keys);

} // namespace plenora
