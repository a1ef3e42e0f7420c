#include "platform/db/Transaction.h"

#include "platform/db/Database.h"
#include "platform/db/DbError.h"

#include <atomic>

namespace platform::db {

Transaction::Transaction(Database &db)
    : m_db(db)
{
    if (m_db.inTransaction()) {
        static std::atomic<quint64> counter{0};
        m_savepoint = QStringLiteral("plenora_sp_%1").arg(++counter);
        m_db.execute(QStringLiteral("SAVEPOINT ") + m_savepoint);
    } else {
        // IMMEDIATE takes the write lock at once, so that two writers wait for
        // each other at the start instead of failing halfway.
        m_db.execute(QStringLiteral("BEGIN IMMEDIATE"));
    }
}

Transaction::~Transaction()
{
    if (m_done || !m_db.isOpen())
        return;
    try {
        if (m_savepoint.isEmpty()) {
            if (m_db.inTransaction())
                m_db.execute(QStringLiteral("ROLLBACK"));
        } else {
            m_db.execute(QStringLiteral("ROLLBACK TO ") + m_savepoint);
            m_db.execute(QStringLiteral("RELEASE ") + m_savepoint);
        }
    } catch (const DbError &) {
        // The engine may have rolled back by itself already (a full disk, for
        // instance); nothing is left to undo then.
    }
}

void Transaction::commit()
{
    if (m_done)
        throw DbError(DbError::Code::Sql, QStringLiteral("transaction already finished"));
    m_db.execute(m_savepoint.isEmpty() ? QStringLiteral("COMMIT") : QStringLiteral("RELEASE ") + m_savepoint);
    m_done = true;
}

} // namespace platform::db
