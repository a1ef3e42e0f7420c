#pragma once

#include <QString>

namespace platform::db {

class Database;

// A transaction guard: begins in the constructor, and rolls back in the
// destructor unless commit() was called.
//
//   Transaction t(db);
//   db.execute(...);
//   db.execute(...);
//   t.commit();
//
// Nested inside an open transaction it becomes a savepoint of that transaction.
// The database must outlive the guard. The constructor and commit() throw
// DbError; the destructor never throws.
class Transaction
{
public:
    explicit Transaction(Database &db);
    ~Transaction();

    Transaction(const Transaction &) = delete;
    Transaction &operator=(const Transaction &) = delete;

    void commit();

private:
    Database &m_db;
    QString m_savepoint; // empty for the outermost transaction
    bool m_done = false;
};

} // namespace platform::db
