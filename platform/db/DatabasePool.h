#pragma once

#include "platform/db/Database.h"

#include <QString>

#include <QList>

#include <functional>
#include <memory>
#include <utility>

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

    // Opens the databases `files` (path and password each) on a thread of
    // their own, one after the other in the order given, for this thread's
    // pool, and returns at once: a screen about to read several files opens
    // them while it does its other work. open() on this thread then takes
    // the connection opened ahead (waiting for it while it is still being
    // opened) instead of opening one itself, under the same checks as a kept
    // one; connections opened ahead and not yet asked for join the pool at
    // this thread's next open(). A file this pool keeps or is already opening
    // is passed over; a failure ahead is forgotten, and open() then opens the
    // file itself and throws as it would have.
    static void openAhead(const QList<std::pair<QString, QString>> &files);

    // Lends this thread's connection to the database at `path` to `work`,
    // run on a thread of its own, and returns at once: a screen hands a long
    // read the user will soon ask for to that thread while the user is still
    // busy. The connection is the one this pool keeps (taken out of it while
    // the work runs), or one opened there when the pool keeps none. open()
    // of the path on this thread then waits for the work to end and takes
    // the connection back, under the same checks as a kept one, so that one
    // thread at a time uses it; a connection lent and not yet asked for
    // returns to the pool at this thread's next open(). A connection that
    // cannot be opened, or a work that throws, is forgotten: the connection
    // is dropped and open() opens the file itself. Nothing is lent (false)
    // when the kept connection is held by a caller or in a transaction, or
    // when the path is being opened ahead or lent already. A work still
    // running when this thread ends (the program quits) is stopped: every
    // statement on the lent connection fails from then on (Database::stopWhen),
    // so the thread's end waits for the statement under way only, not for
    // the rest of the work.
    static bool workAhead(const QString &path, const QString &password,
                          std::function<void(const std::shared_ptr<Database> &)> work);

    // Drops every connection this thread's pool keeps and every one opened
    // ahead for it, after waiting for those (held ones stay open until their
    // last holder lets go).
    static void clear();

    // How many connections this thread's pool keeps.
    static int size();
};

} // namespace platform::db
