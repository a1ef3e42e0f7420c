#include "platform/db/DatabasePool.h"

#include "platform/db/DbError.h"

#include <QCryptographicHash>
#include <QFileInfo>

#include <algorithm>
#include <list>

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
    auto db = std::make_shared<Database>(Database::open(path, password));
    kept.push_front(Kept{absolute, digest, db});
    const auto limit = size_t(capacity());
    while (kept.size() > limit)
        kept.pop_back();
    return db;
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

void DatabasePool::clear() { pool().clear(); }

int DatabasePool::size() { return int(pool().size()); }

} // namespace platform::db
