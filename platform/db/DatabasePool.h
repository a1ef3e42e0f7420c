#pragma once

#include "platform/db/Database.h"

#include <QString>

#include <memory>

namespace platform::db {

// Connections kept open from one use to the next, for databases that are read
// again and again (the rate databases of a premium run): opening a file parses
// its whole schema, which costs far more than the look-ups that follow.
//
//   std::shared_ptr<Database> rates = DatabasePool::open(path, password);
//   Recordset rs = rates->openRecordset(...);
//
// Each thread has a pool of its own, so a connection is only ever used by the
// thread that opened it. A kept connection is handed out again for the same
// path and password while the file at the path is still the file it has open
// and it has no transaction open; a deleted, renamed or replaced file is
// opened anew. Changes that other connections or programs write into the file
// are seen as through any connection. A connection stays kept for the whole
// run, so that a session that has used every rate database of the
// installation opens none of them again; only when the pool holds capacity()
// connections is the one used longest ago dropped first.
class DatabasePool
{
public:
    // The connections a pool keeps at most: a quarter of the process's limit
    // of open files (its soft RLIMIT_NOFILE; each connection holds one file,
    // two while it writes), at least 16. With the usual limit of 1024 that is
    // 256, more than an installation has databases.
    static int capacity();

    // An open connection to the database at `path` (see Database::open, whose
    // failures it throws). Shared: it stays usable as long as the caller holds
    // it, also after the pool dropped it.
    static std::shared_ptr<Database> open(const QString &path, const QString &password);

    // Drops every connection this thread's pool keeps (held ones stay open
    // until their last holder lets go).
    static void clear();

    // How many connections this thread's pool keeps.
    static int size();
};

} // namespace platform::db
