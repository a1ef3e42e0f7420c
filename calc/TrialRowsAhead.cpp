#include "calc/TrialRowsAhead.h"

#include "calc/LineRowsLater.h"

#include "shell/Boundary.h"
#include "shell/SystemResolver.h"

#include "platform/boundary/FailedOperation.h"
#include "platform/db/Database.h"
#include "platform/db/Transaction.h"

#include <atomic>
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
// script's) calls it off and finds the work tables as it left them.
constexpr auto StartAfter = std::chrono::milliseconds(300);
// How long the removal waits for a lock another connection holds.
constexpr int LockWaitMs = 250;

// Where a removal is: waiting for its moment or opening its connection,
// deleting, or called off by a run that came before it began to delete.
enum State { Waiting, Deleting, CalledOff };

struct Removal
{
    std::atomic<int> state{Waiting};
    std::mutex lock;
    std::condition_variable calledOff;
};

// The removal under way, if any; taken by the thread that starts or waits.
std::mutex g_lock;
std::future<void> g_removal;
std::shared_ptr<Removal> g_state;

void removeRows(const QString &path, const QString &password, const QString &outToolId,
                const std::shared_ptr<Removal> &removal)
{
    try {
        {
            std::unique_lock<std::mutex> hold(removal->lock);
            if (removal->calledOff.wait_for(hold, StartAfter, [&] { return removal->state == CalledOff; }))
                return;
        }
        // The line rows of the last report run are in the table before
        // any of them is removed.
        finishLineRowsLater();
        platform::db::Database work = platform::db::Database::open(path, password);
        work.setBusyTimeout(LockWaitMs);
        int waiting = Waiting;
        if (!removal->state.compare_exchange_strong(waiting, Deleting))
            return;
        platform::db::Transaction t(work);
        deleteProjectionRows(work, outToolId);
        t.commit();
    } catch (const std::exception &error) {
        platform::boundary::failedOperation(lcBoundary, error,
                                            "removing the payment-change trial's rows ahead failed:");
    }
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
    // A removal that has not begun to delete is called off: the run deletes
    // the rows itself, as it did before, and waits for no connection's open.
    // (Its thread ends without touching the file; the next call collects it.)
    int waiting = Waiting;
    {
        const std::lock_guard<std::mutex> wake(g_state->lock);
        if (g_state->state.compare_exchange_strong(waiting, CalledOff)) {
            g_state->calledOff.notify_all();
            return;
        }
    }
    if (waiting == CalledOff)
        return;
    g_removal.get();
}

void finishTrialRowsAhead()
{
    const std::lock_guard<std::mutex> hold(g_lock);
    if (g_removal.valid())
        g_removal.get();
}

} // namespace plenora
