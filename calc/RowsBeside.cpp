#include "calc/RowsBeside.h"

#include "calc/LineRowsLater.h"
#include "calc/TrialRowsAhead.h"

#include "shell/Boundary.h"
#include "shell/SystemResolver.h"

#include "platform/boundary/FailedOperation.h"
#include "platform/db/Database.h"
#include "platform/db/Transaction.h"

#include <exception>
#include <optional>
#include <system_error>
#include <utility>
#include <vector>

namespace plenora {

namespace {

// A write handed over on this thread and not yet waited for.
struct Handed
{
    QString outToolId;
    std::future<bool> done;
};
thread_local std::vector<Handed> t_handed;

// The thread beside: opens its connection and begins the write's
// transaction with `first`, then waits for the rows to write (none: it rolls
// `first` back and closes the connection).
bool writeBeside(const QString &path, const QString &password,
                 const std::function<void(platform::db::Database &)> &first, std::future<RowsBeside::Task> handed)
{
    std::optional<platform::db::Database> work;
    std::optional<platform::db::Transaction> transaction;
    const auto begin = [&] {
        if (!work)
            work.emplace(platform::db::Database::open(path, password));
        transaction.emplace(*work);
        if (first)
            first(*work);
    };
    try {
        begin();
    } catch (const std::exception &error) {
        // Begun again with the rows.
        transaction.reset();
        platform::boundary::failedOperation(lcBoundary, error, "beginning the write beside the run failed:");
    }
    const RowsBeside::Task task = handed.get();
    if (!task.rows)
        return true;
    try {
        if (!transaction)
            begin();
        task.rows(*work);
        transaction->commit();
        return true;
    } catch (const std::exception &error) {
        platform::boundary::failedOperation(lcBoundary, error, "writing the rows of", task.outToolId,
                                            "beside the run failed:");
    }
    transaction.reset();
    if (!work)
        return false;
    // Neither a half-written projection nor the one of an earlier design stays.
    try {
        platform::db::Transaction cleanup(*work);
        deleteProjectionRows(*work, task.outToolId);
        cleanup.commit();
    } catch (const std::exception &error) {
        platform::boundary::failedOperation(lcBoundary, error, "removing the rows of", task.outToolId, "failed:");
    }
    return false;
}

} // namespace

RowsBeside::RowsBeside(std::function<void(platform::db::Database &)> first)
{
    if (!LineRowsLater::keeping())
        return;
    const std::optional<SystemResolver::DatabaseFile> work =
        SystemResolver().databaseFile(QStringLiteral("WorkTable"), QString());
    if (!work)
        return;
    try {
        m_done = std::async(std::launch::async, writeBeside, work->path, work->password, std::move(first),
                            m_task.get_future());
    } catch (const std::system_error &error) {
        // No thread to be had: the projection writes in place.
        platform::boundary::failedOperation(lcBoundary, error, "writing the trial's rows beside the run:");
    }
}

RowsBeside::~RowsBeside()
{
    if (!m_done.valid())
        return;
    // Nothing handed over: the thread closes its connection and ends.
    m_task.set_value({});
    m_done.wait();
}

void RowsBeside::write(const QString &outToolId, std::function<void(platform::db::Database &)> rows)
{
    m_task.set_value({outToolId, std::move(rows)});
    t_handed.push_back({outToolId, std::move(m_done)});
}

bool finishRowsBeside()
{
    bool written = true;
    std::vector<Handed> handed = std::move(t_handed);
    t_handed.clear();
    for (Handed &h : handed) {
        if (h.done.get())
            continue;
        written = false;
        LineRowsLater::drop(h.outToolId);
    }
    return written;
}

} // namespace plenora
