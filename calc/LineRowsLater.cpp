/*
 * Collects projection line rows per output tool id while a scope is open on the thread, then
 * writes them to the work tables on a background thread. The kept list belongs to one thread,
 * whereas the future of the running write is shared by all threads and guarded by a mutex. Rows
 * written beside the run are finished before the kept rows are handed over. Whoever reads the
 * table afterwards must first call finishLineRowsLater to wait for the write.
 */
#include "calc/LineRowsLater.h"

#include "calc/RowsBeside.h"

#include "shell/Boundary.h"
#include "shell/SystemResolver.h"

#include "platform/boundary/FailedOperation.h"
#include "platform/db/Database.h"
#include "platform/db/RowWriter.h"
#include "platform/db/Transaction.h"

#include <exception>
#include <future>
#include <mutex>
#include <optional>
#include <utility>

namespace plenora {

namespace {

const QString InsertTemp =
    QStringLiteral("INSERT INTO T_SuiiJyohoTemp (Id_Tool, Id_Hihokensha, Id_Shohin, Year, Month, Hokenkingaku, "
                   "Hokenryo, Hokenryoruikei, Haraimodoshikin, Sonkingaku, Sonkingakuruikei, Shisankeijyogaku, "
                   "Shisankeijyogakuruikei, Maebaraihokenryoruikei, Zennoritsu, Zennokijyunhokenryo, "
                   "Hokentsumiatakin, Maebaraihokenryo, Shiharaihokenryo, Fukurikoseihi, Kabunhokenryo) "
                   "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
const QString DeleteTemp = QStringLiteral("DELETE FROM T_SuiiJyohoTemp WHERE Id_Tool = ?");

// The rows kept by the scope open on a thread, by output tool id in the order
// first kept.
using Kept = std::vector<std::pair<QString, LineRows>>;
// Null means that no scope is open on this thread; keep and drop then do nothing.
thread_local Kept *t_kept = nullptr;

// The write under way, if any.
std::mutex g_lock;
std::future<void> g_writing;

// Runs on the background thread with its own database connection and its own copy of the rows.
// Failures are logged here, as no caller is left to answer to.
void writeKept(const QString &path, const QString &password, const Kept &kept)
{
    std::optional<platform::db::Database> work;
    try {
        work.emplace(platform::db::Database::open(path, password));
    } catch (const std::exception &error) {
        platform::boundary::failedOperation(lcBoundary, error, "writing the projection's line rows failed:");
        return;
    }
    for (const auto &[outToolId, rows] : kept) {
        try {
            // One transaction per tool id: the old rows go and the new ones come together, and a
            // failure in one id does not stop the next.
            platform::db::Transaction t(*work);
            work->execute(DeleteTemp, {outToolId});
            writeLineRows(*work, outToolId, rows);
            t.commit();
        } catch (const std::exception &error) {
            platform::boundary::failedOperation(lcBoundary, error, "writing the projection's line rows of", outToolId,
                                                "failed:");
        }
    }
}

} // namespace

// The values must stay in the column order of InsertTemp, since the placeholders are bound by
// position.
void writeLineRows(platform::db::Database &work, const QString &outToolId, const LineRows &rows)
{
    platform::db::RowWriter insert(work, InsertTemp);
    for (const LineRow &r : rows)
        insert.write(outToolId, r.idHihokensha, r.idShohin, r.year, r.month, r.hokenkingaku, r.hokenryo,
                     r.hokenryoruikei, r.haraimodoshikin, r.sonkingaku, r.sonkingakuruikei, r.shisankeijyogaku,
                     r.shisankeijyogakuruikei, r.maebaraihokenryoruikei, r.zennoritsu, r.zennokijyunhokenryo,
                     r.hokentsumiatakin, r.maebaraihokenryo, r.shiharaihokenryo, r.fukurikoseihi, r.kabunhokenryo);
}

LineRowsLater::LineRowsLater()
{
    if (!t_kept)
        t_kept = new Kept;
}

LineRowsLater::~LineRowsLater()
{
    // (write() first waits for the rows written beside the run: they are in
    // the table before the scope ends.)
    write();
    delete t_kept;
    t_kept = nullptr;
}

void LineRowsLater::write()
{
    // The rows written beside the run first: one that failed drops its tool
    // id's line rows.
    finishRowsBeside();
    if (!t_kept || t_kept->empty())
        return;
    // Moving hands the rows to the writer without copying; clear() then gives the list a defined
    // empty state, so the scope can go on keeping rows.
    Kept kept = std::move(*t_kept);
    t_kept->clear();
    const std::optional<SystemResolver::DatabaseFile> work =
        SystemResolver().databaseFile(QStringLiteral("WorkTable"), QString());
    if (!work) {
        qCWarning(lcBoundary) << "the projection's line rows are not written: no work tables";
        return;
    }
    const std::lock_guard<std::mutex> hold(g_lock);
    // Waits for the previous write, so two writes never run at once and a later one for the same
    // tool id wins. The writer itself does not take the lock, so waiting while holding it cannot
    // deadlock.
    if (g_writing.valid())
        g_writing.get();
    g_writing = std::async(std::launch::async, writeKept, work->path, work->password, std::move(kept));
}

bool LineRowsLater::keeping() { return t_kept != nullptr; }

void LineRowsLater::keep(const QString &outToolId, LineRows rows)
{
    if (!t_kept)
        return;
    // Keeps one entry per tool id: keeping A, B and then A again leaves B and the newer A.
    drop(outToolId);
    t_kept->emplace_back(outToolId, std::move(rows));
}

void LineRowsLater::drop(const QString &outToolId)
{
    if (!t_kept)
        return;
    std::erase_if(*t_kept, [&](const auto &entry) { return entry.first == outToolId; });
}

// Waits only for writes already started; rows still kept by an open scope are not written by this
// call. After get() the future is no longer valid, so a repeated call does not wait again.
void finishLineRowsLater()
{
    finishRowsBeside();
    const std::lock_guard<std::mutex> hold(g_lock);
    if (g_writing.valid())
        g_writing.get();
}

} // namespace plenora
