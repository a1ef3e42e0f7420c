#include "calc/TrialRowsAhead.h"

#include "calc/LineRowsLater.h"

#include "shell/Boundary.h"
#include "shell/SystemResolver.h"

#include "platform/boundary/FailedOperation.h"
#include "platform/db/Database.h"
#include "platform/db/Transaction.h"

#include <chrono>
#include <condition_variable>
#include <exception>
#include <future>
#include <memory>
#include <mutex>
#include <optional>

namespace plenora {

namespace {

const QString DeleteTemp = QStringLiteral("DELETE FROM T_SuiiJyohoTemp WHERE Id_Tool = ?");
const QString DeleteTotals = QStringLiteral("DELETE FROM T_SuiiJyoho WHERE Id_Tool = ?");

// How long after the selection's opening the removal begins: no user has
// ticked a trial and typed its year by then, and a run that comes sooner (a
// key pressed as the selection opens) calls it off and finds the work tables
// as it left them: it waits for no deletion, and its trial replaces the totals
// on a thread beside the run's sheets (calc/LineRowsLater.h).
constexpr auto StartAfter = std::chrono::milliseconds(300);
// How long the removal waits for a lock another connection holds.
constexpr int LockWaitMs = 250;

// Where a removal is: waiting for its next step (its moment, or the opening
// of its connection), deleting, called off by a run that came before a
// step began to delete, or done.
enum State { Waiting, Deleting, CalledOff, Done };

struct Removal
{
    int state = Waiting;
    std::mutex lock;
    std::condition_variable changed;
};

// The removal under way, if any; taken by the thread that starts or waits.
std::mutex g_lock;
std::future<void> g_removal;
std::shared_ptr<Removal> g_state;

// Begins deleting unless the removal was called off; false when it was.
bool beginDeleting(Removal &removal)
{
    const std::lock_guard<std::mutex> hold(removal.lock);
    if (removal.state != Waiting)
        return false;
    removal.state = Deleting;
    return true;
}

void setState(Removal &removal, int state)
{
    {
        const std::lock_guard<std::mutex> hold(removal.lock);
        if (removal.state == Deleting)
            removal.state = state;
    }
    removal.changed.notify_all();
}

// One step's deletion in a transaction of its own.
void deleteIn(platform::db::Database &work, const QString &sql, const QString &outToolId)
{
    platform::db::Transaction t(work);
    work.execute(sql, {outToolId});
    t.commit();
}

void removeRows(const QString &path, const QString &password, const QString &outToolId,
                const std::shared_ptr<Removal> &removal)
{
    try {
        // The line rows of the last report run are in the table before
        // any of them is removed.
        finishLineRowsLater();
        platform::db::Database work = platform::db::Database::open(path, password);
        work.setBusyTimeout(LockWaitMs);
        {
            std::unique_lock<std::mutex> hold(removal->lock);
            if (removal->changed.wait_for(hold, StartAfter, [&] { return removal->state != Waiting; }))
                return;
            removal->state = Deleting;
        }
        deleteIn(work, DeleteTotals, outToolId);
        setState(*removal, Waiting);
        if (!beginDeleting(*removal))
            return;
        deleteIn(work, DeleteTemp, outToolId);
    } catch (const std::exception &error) {
        platform::boundary::failedOperation(lcBoundary, error,
                                            "removing the payment-change trial's rows ahead failed:");
    }
    setState(*removal, Done);
}

} // namespace

void deleteProjectionRows(platform::db::Database &work, const QString &outToolId)
{
    work.execute(DeleteTemp, {outToolId});
    work.execute(DeleteTotals, {outToolId});
}

void removeTrialRowsAhead(const QString &toolId)
{
    if (toolId.isEmpty())
        return;
    const std::optional<SystemResolver::DatabaseFile> work =
        SystemResolver().databaseFile(QStringLiteral("WorkTable"), QString());
    if (!work)
        return;
    const std::lock_guard<std::mutex> hold(g_lock);
    if (g_removal.valid())
        g_removal.get();
    g_state = std::make_shared<Removal>();
    g_removal =
        std::async(std::launch::async, removeRows, work->path, work->password, toolId + QLatin1Char('H'), g_state);
}

void waitForTrialRowsAhead()
{
    const std::lock_guard<std::mutex> hold(g_lock);
    if (!g_removal.valid())
        return;
    // A step that has not begun to delete is called off (the run deletes the
    // rows itself, as it did before); one that is deleting is waited for.
    // (The thread ends without touching the file again; the next call
    // collects it.)
    std::unique_lock<std::mutex> wait(g_state->lock);
    g_state->changed.wait(wait, [&] { return g_state->state != Deleting; });
    if (g_state->state == Waiting)
        g_state->state = CalledOff;
    wait.unlock();
    g_state->changed.notify_all();
}

void finishTrialRowsAhead()
{
    const std::lock_guard<std::mutex> hold(g_lock);
    if (g_removal.valid())
        g_removal.get();
}

} // namespace plenora
