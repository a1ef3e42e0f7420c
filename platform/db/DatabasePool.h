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
// are seen as through any connection. At most Capacity files stay open; the
// one used longest ago is dropped first.
class DatabasePool
{
public:
    static constexpr int Capacity = 24;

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
