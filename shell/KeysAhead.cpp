#include "shell/KeysAhead.h"

#include "shell/Session.h"

#include "platform/db/Database.h"
#include "platform/db/KeptKeys.h"
#include "platform/db/KeyDerivation.h"
#include "platform/db/Recordset.h"
#include "platform/settings/Settings.h"
#include "platform/ui/AfterFirstPaint.h"

#include <memory>
#include <mutex>

namespace plenora {

namespace {

// A step that waits for two things, the keys and the first paint; whichever
// comes second starts it.
struct AfterBoth
{
    std::mutex mutex;
    bool keysDone = false;
    bool painted = false;
    std::function<void()> step;
};

// `then` once the keys are done and the first window is painted: the step
// the keys' thread runs when the keys are done.
std::function<void()> afterKeysAndFirstPaint(std::function<void()> then)
{
    auto both = std::make_shared<AfterBoth>();
    both->step = std::move(then);
    platform::ui::afterFirstPaint([both] {
        {
            std::lock_guard lock(both->mutex);
            both->painted = true;
            if (!both->keysDone)
                return;
        }
        // The keys' thread has ended: the step gets a background run of its
        // own, at the program's priority (the menu is up; on a busy machine a
        // lower one would not end the step before the user's first save).
        platform::db::KeyDerivation::deriveAhead({}, {}, both->step,
                                                 platform::db::KeyDerivation::AheadPriority::Callers);
    });
    return [both] {
        {
            std::lock_guard lock(both->mutex);
            both->keysDone = true;
            if (!both->painted)
                return;
        }
        both->step();
    };
}

} // namespace

void deriveDatabaseKeysAhead(const QString &installationRoot, const QStringList &firstCategories,
                             std::function<void()> then, ThenAfter after)
{
    if (then && after == ThenAfter::KeysAndFirstPaint)
        then = afterKeysAndFirstPaint(std::move(then));
    // Computed here, on the caller's thread: the background step touches no
    // session or settings object.
    const QString systemMdb = InstallFolders::fromRoot(installationRoot).g_SystemDir + QStringLiteral("/System.mdb");
    const QString systemPassword = platform::settings::Settings::current().systemMdbPassword();
    // A key derived at an earlier start is taken from the user's kept keys.
    platform::db::KeyDerivation::keepKeysIn(platform::db::KeptKeys::userFolder());
    platform::db::KeyDerivation::deriveAhead(
        {systemPassword},
        [systemMdb, systemPassword, firstCategories] {
            // A connection of this thread's own; its key is derived by now.
            platform::db::Database system = platform::db::Database::open(systemMdb, systemPassword);
            platform::db::Recordset rows =
                system.openRecordset(QStringLiteral("SELECT Category, Password FROM T_SYSTEM ORDER BY rowid"));
            QStringList first(firstCategories.size());
            QStringList rest;
            for (; !rows.eof(); rows.moveNext()) {
                const QString password = rows.field(1).toString();
                const qsizetype place = firstCategories.indexOf(rows.field(0).toString());
                if (place >= 0)
                    first[place] = password;
                else
                    rest.append(password);
            }
            system.close();
            return first + rest;
        },
        std::move(then));
}

} // namespace plenora
