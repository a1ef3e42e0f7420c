#include "platform/db/DatabasePool.h"

#include "platform/db/DbError.h"

#include <QCryptographicHash>
#include <QFileInfo>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <future>
#include <list>
#include <vector>

#include <sys/resource.h>

namespace platform::db {

namespace {

struct Kept
{
    QString path;
    // Connections are told apart by a digest of the password, so the pool
    // holds no password of its own.
    QByteArray passwordDigest;
    std::shared_ptr<Database> db;
};

// Most recently used first.
using Pool = std::list<Kept>;

Pool &pool()
{
    thread_local Pool kept;
    return kept;
}

QByteArray digestOf(const QString &password)
{
    return QCryptographicHash::hash(password.toUtf8(), QCryptographicHash::Sha256);
}

// A connection being opened ahead for this thread (openAhead), or lent to a
// work ahead (workAhead).
struct Ahead
{
    QString path;
    QByteArray passwordDigest;
    // Taken once, by the thread that asked: its value moves out, so that the
    // connection, once back, is held by that thread's pool alone and can be
    // lent again, whenever the run that handed it over lets go of its promise.
    std::future<std::shared_ptr<Database>> db;
};

// A run on a thread of its own, with the flag that ends its statements.
struct Run
{
    std::future<void> done;
    std::shared_ptr<std::atomic<bool>> stop;
};

// What this thread asked to be opened ahead, and the runs that open them.
// The runs are waited for when the thread ends, so none outlives the
// connections' owner; a work on a lent connection (workAhead) is stopped
// first, so that a program that quits while a long read ahead runs waits
// only for its statement to end, not for the rest of the read.
struct AheadOpens
{
    std::list<Ahead> pending;
    std::vector<Run> runs;

    AheadOpens() = default;
    AheadOpens(const AheadOpens &) = delete;
    AheadOpens &operator=(const AheadOpens &) = delete;
    ~AheadOpens()
    {
        for (Run &run : runs) {
            if (run.stop)
                run.stop->store(true);
        }
        // (The futures' destructors wait for the runs.)
    }

    // Runs `run` on a thread of its own, forgetting the runs that ended;
    // `stop` is the flag that stops its statements when the thread ends.
    template <class Work>
    void start(Work run, std::shared_ptr<std::atomic<bool>> stop = {})
    {
        std::erase_if(
            runs, [](const Run &r) { return r.done.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
        runs.push_back(Run{std::async(std::launch::async, std::move(run)), std::move(stop)});
    }

    void clear()
    {
        for (Run &run : runs)
            run.done.wait();
        runs.clear();
        pending.clear();
    }
};

AheadOpens &aheadOpens()
{
    thread_local AheadOpens opens;
    return opens;
}

// The connection of a finished open ahead, taken out of `opened`, when it
// still has the file at its path open; null after a failure.
std::shared_ptr<Database> usableAhead(std::future<std::shared_ptr<Database>> &opened)
{
    try {
        std::shared_ptr<Database> db = opened.get();
        if (db && db->isOpen() && !db->fileHasMoved())
            return db;
    } catch (const std::exception &) {
        // Opened again by the caller, whose failure then counts.
    }
    return nullptr;
}

void keep(Pool &kept, const QString &absolute, const QByteArray &digest, std::shared_ptr<Database> db)
{
    kept.push_front(Kept{absolute, digest, std::move(db)});
    const auto limit = size_t(DatabasePool::capacity());
    while (kept.size() > limit)
        kept.pop_back();
}

// Moves the connections opened ahead that are ready into the pool.
void adoptFinished(Pool &kept)
{
    AheadOpens &ahead = aheadOpens();
    for (auto it = ahead.pending.begin(); it != ahead.pending.end();) {
        if (it->db.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
            ++it;
            continue;
        }
        if (std::shared_ptr<Database> db = usableAhead(it->db))
            keep(kept, it->path, it->passwordDigest, std::move(db));
        it = ahead.pending.erase(it);
    }
}

} // namespace

std::shared_ptr<Database> DatabasePool::open(const QString &path, const QString &password)
{
    const QString absolute = QFileInfo(path).absoluteFilePath();
    const QByteArray digest = digestOf(password);
    Pool &kept = pool();
    for (auto it = kept.begin(); it != kept.end(); ++it) {
        if (it->path != absolute || it->passwordDigest != digest)
            continue;
        bool usable = false;
        try {
            usable = it->db->isOpen() && !it->db->fileHasMoved();
        } catch (const DbError &) {
            usable = false;
        }
        if (!usable) {
            kept.erase(it);
            break;
        }
        // A connection in the middle of a transaction belongs to that
        // transaction; the caller gets one of its own.
        if (it->db->inTransaction())
            return std::make_shared<Database>(Database::open(path, password));
        kept.splice(kept.begin(), kept, it);
        return kept.front().db;
    }
    AheadOpens &ahead = aheadOpens();
    const auto opening = std::find_if(ahead.pending.begin(), ahead.pending.end(),
                                      [&](const Ahead &a) { return a.path == absolute && a.passwordDigest == digest; });
    std::shared_ptr<Database> db;
    if (opening != ahead.pending.end()) {
        db = usableAhead(opening->db);
        ahead.pending.erase(opening);
    }
    if (!db)
        db = std::make_shared<Database>(Database::open(path, password));
    keep(kept, absolute, digest, db);
    adoptFinished(kept);
    return db;
}

void DatabasePool::openAhead(const QList<std::pair<QString, QString>> &files)
{
    struct Open
    {
        QString path;
        QString password;
        std::promise<std::shared_ptr<Database>> db;
    };
    Pool &kept = pool();
    AheadOpens &ahead = aheadOpens();
    std::vector<Open> opens;
    for (const auto &[path, password] : files) {
        const QString absolute = QFileInfo(path).absoluteFilePath();
        const QByteArray digest = digestOf(password);
        const auto same = [&](const auto &k) { return k.path == absolute && k.passwordDigest == digest; };
        if (std::any_of(kept.begin(), kept.end(), same)
            || std::any_of(ahead.pending.begin(), ahead.pending.end(), same))
            continue;
        Open open{path, password, {}};
        ahead.pending.push_back(Ahead{absolute, digest, open.db.get_future()});
        opens.push_back(std::move(open));
    }
    if (opens.empty())
        return;
    ahead.start([opens = std::move(opens)]() mutable {
        for (Open &open : opens) {
            try {
                open.db.set_value(std::make_shared<Database>(Database::open(open.path, open.password)));
            } catch (...) {
                open.db.set_exception(std::current_exception());
            }
        }
    });
}

bool DatabasePool::workAhead(const QString &path, const QString &password,
                             std::function<void(const std::shared_ptr<Database> &)> work)
{
    const QString absolute = QFileInfo(path).absoluteFilePath();
    const QByteArray digest = digestOf(password);
    const auto same = [&](const auto &k) { return k.path == absolute && k.passwordDigest == digest; };
    Pool &kept = pool();
    AheadOpens &ahead = aheadOpens();
    if (std::any_of(ahead.pending.begin(), ahead.pending.end(), same))
        return false;
    std::shared_ptr<Database> lent;
    if (const auto it = std::find_if(kept.begin(), kept.end(), same); it != kept.end()) {
        // Held elsewhere or in a transaction: this thread is using it.
        if (it->db.use_count() > 1 || !it->db->isOpen() || it->db->inTransaction())
            return false;
        lent = std::move(it->db);
        kept.erase(it);
    }
    std::promise<std::shared_ptr<Database>> done;
    ahead.pending.push_back(Ahead{absolute, digest, done.get_future()});
    auto stop = std::make_shared<std::atomic<bool>>(false);
    ahead.start(
        [path, password, stop, lent = std::move(lent), work = std::move(work), done = std::move(done)]() mutable {
            std::shared_ptr<Database> db;
            try {
                db = lent ? std::move(lent) : std::make_shared<Database>(Database::open(path, password));
                db->stopWhen(stop.get());
                work(db);
                db->stopWhen(nullptr);
                done.set_value(std::move(db));
            } catch (...) {
                if (db && db->isOpen())
                    db->stopWhen(nullptr);
                // Closed before the failure is told: once the thread that
                // lent it learns of the failure, nothing of the work is left.
                db.reset();
                done.set_exception(std::current_exception());
            }
        },
        stop);
    return true;
}

int DatabasePool::capacity()
{
    constexpr rlim_t Least = 16;
    constexpr rlim_t Most = 1 << 16;
    rlimit files{};
    if (getrlimit(RLIMIT_NOFILE, &files) != 0 || files.rlim_cur == RLIM_INFINITY)
        return int(Most);
    return int(std::clamp<rlim_t>(files.rlim_cur / 4, Least, Most));
}

void DatabasePool::clear()
{
    aheadOpens().clear();
    pool().clear();
}

int DatabasePool::size() { return int(pool().size()); }

} // namespace platform::db
