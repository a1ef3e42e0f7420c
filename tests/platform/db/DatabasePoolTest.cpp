#include "platform/db/DatabasePool.h"
#include "platform/db/DbError.h"
#include "platform/db/Transaction.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include <sys/resource.h>

using platform::db::Database;
using platform::db::DatabasePool;
using platform::db::DbError;
using platform::db::Transaction;

namespace {

class DatabasePoolTest : public ::testing::Test
{
protected:
    void SetUp() override { DatabasePool::clear(); }
    void TearDown() override { DatabasePool::clear(); }

    // A keyed database holding one value in t(v).
    QString make(const QString &name, const QString &value, const QString &password = Password)
    {
        const QString path = m_dir.filePath(name);
        Database db = Database::create(path, password);
        db.executeScript(QStringLiteral("CREATE TABLE t (v TEXT);"));
        db.execute(QStringLiteral("INSERT INTO t VALUES (?)"), {value});
        return path;
    }

    static QString valueOf(Database &db)
    {
        return db.openRecordset(QStringLiteral("SELECT v FROM t")).field(0).toString();
    }

    static DbError::Code openError(const QString &path, const QString &password)
    {
        try {
            DatabasePool::open(path, password);
        } catch (const DbError &e) {
            return e.code();
        }
        ADD_FAILURE() << "open succeeded";
        return DbError::Code::Sql;
    }

    static inline const QString Password = QStringLiteral("QIRUM");
    QTemporaryDir m_dir;
};

TEST_F(DatabasePoolTest, handsOutTheKeptConnectionOnlyForTheSamePassword)
{
    const QString path = make(QStringLiteral("r.mdb"), QStringLiteral("one"));
    const auto first = DatabasePool::open(path, Password);
    // Another spelling of the same path is the same file.
    const auto again = DatabasePool::open(m_dir.path() + QStringLiteral("/./r.mdb"), Password);
    EXPECT_EQ(first.get(), again.get());
    EXPECT_EQ(DatabasePool::size(), 1);

    // A kept connection never lets a wrong password in.
    EXPECT_EQ(openError(path, QStringLiteral("WRONG")), DbError::Code::NotADatabase);
    EXPECT_EQ(openError(path, QString()), DbError::Code::NotADatabase);
}

TEST_F(DatabasePoolTest, seesWhatOtherConnectionsWrite)
{
    const QString path = make(QStringLiteral("r.mdb"), QStringLiteral("one"));
    const auto kept = DatabasePool::open(path, Password);
    ASSERT_EQ(valueOf(*kept), QStringLiteral("one"));

    Database other = Database::open(path, Password);
    other.execute(QStringLiteral("UPDATE t SET v = 'two'"));
    other.executeScript(QStringLiteral("ALTER TABLE t ADD COLUMN w TEXT;"));
    EXPECT_EQ(valueOf(*DatabasePool::open(path, Password)), QStringLiteral("two"));
    EXPECT_NO_THROW(kept->openRecordset(QStringLiteral("SELECT w FROM t")));
}

TEST_F(DatabasePoolTest, opensAReplacedOrDeletedFileAnew)
{
    const QString path = make(QStringLiteral("r.mdb"), QStringLiteral("old"));
    const auto old = DatabasePool::open(path, Password);

    // An installation update puts another file at the path.
    const QString replacement = make(QStringLiteral("new.mdb"), QStringLiteral("new"));
    ASSERT_TRUE(QFile::remove(path));
    ASSERT_TRUE(QFile::rename(replacement, path));
    const auto renewed = DatabasePool::open(path, Password);
    EXPECT_NE(renewed.get(), old.get());
    EXPECT_EQ(valueOf(*renewed), QStringLiteral("new"));
    // The holder of the old connection can still finish with it.
    EXPECT_EQ(valueOf(*old), QStringLiteral("old"));

    ASSERT_TRUE(QFile::remove(path));
    EXPECT_EQ(openError(path, Password), DbError::Code::NotFound);
    EXPECT_EQ(DatabasePool::size(), 0);
}

TEST_F(DatabasePoolTest, aConnectionInATransactionIsNotSharedAndTheOldestIsDroppedFirst)
{
    const QString path = make(QStringLiteral("r.mdb"), QStringLiteral("one"));
    const auto kept = DatabasePool::open(path, Password);
    {
        Transaction transaction(*kept);
        const auto other = DatabasePool::open(path, Password);
        EXPECT_NE(other.get(), kept.get());
    }
    EXPECT_EQ(DatabasePool::open(path, Password).get(), kept.get());

    // Under a limit of 96 open files the pool keeps 24 connections.
    rlimit files{};
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &files), 0);
    rlimit lowered = files;
    lowered.rlim_cur = 96;
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &lowered), 0);
    const int capacity = DatabasePool::capacity();
    for (int i = 0; i < capacity; ++i)
        DatabasePool::open(make(QStringLiteral("f%1.mdb").arg(i), QStringLiteral("x")), Password);
    const int size = DatabasePool::size();
    // r.mdb was used longest ago and is gone from the pool; its holder keeps it.
    const bool dropped = DatabasePool::open(path, Password).get() != kept.get();
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &files), 0);
    EXPECT_EQ(capacity, 24);
    EXPECT_EQ(size, capacity);
    EXPECT_TRUE(dropped);
    EXPECT_EQ(valueOf(*kept), QStringLiteral("one"));
}

// Within the usual limit of open files, a session keeps every file it used.
TEST_F(DatabasePoolTest, keepsEveryFileOfARateFolderWithinTheUsualLimit)
{
    EXPECT_GE(DatabasePool::capacity(), 200);
    std::vector<std::shared_ptr<platform::db::Database>> first;
    for (int i = 0; i < 60; ++i)
        first.push_back(DatabasePool::open(make(QStringLiteral("p%1.mdb").arg(i), QStringLiteral("x")), Password));
    for (int i = 0; i < 60; ++i)
        EXPECT_EQ(DatabasePool::open(first[size_t(i)]->path(), Password).get(), first[size_t(i)].get()) << i;
}

TEST_F(DatabasePoolTest, takesTheConnectionsOpenedAheadIntoThePool)
{
    const QString a = make(QStringLiteral("a.mdb"), QStringLiteral("one"));
    const QString b = make(QStringLiteral("b.mdb"), QStringLiteral("two"));
    const auto kept = DatabasePool::open(a, Password);
    // The kept file is passed over; the others open in order, so once the
    // last is handed out the one before it is ready too, and joins the pool
    // without being asked for.
    const QString c = make(QStringLiteral("c.mdb"), QStringLiteral("three"));
    DatabasePool::openAhead({{a, Password}, {b, Password}, {c, Password}});
    const auto third = DatabasePool::open(c, Password);
    EXPECT_EQ(valueOf(*third), QStringLiteral("three"));
    EXPECT_EQ(DatabasePool::size(), 3);
    EXPECT_EQ(DatabasePool::open(a, Password).get(), kept.get());
    const auto second = DatabasePool::open(b, Password);
    EXPECT_EQ(valueOf(*second), QStringLiteral("two"));
    EXPECT_EQ(DatabasePool::open(b, Password).get(), second.get());
    EXPECT_EQ(DatabasePool::size(), 3);
}

TEST_F(DatabasePoolTest, anOpenAheadThatFailedOrWhoseFileWasReplacedCountsForNothing)
{
    // A missing file and a wrong password: the open itself reports them.
    const QString missing = m_dir.filePath(QStringLiteral("missing.mdb"));
    const QString keyed = make(QStringLiteral("k.mdb"), QStringLiteral("one"));
    DatabasePool::openAhead({{missing, Password}, {keyed, QStringLiteral("WRONG")}});
    EXPECT_EQ(openError(keyed, QStringLiteral("WRONG")), DbError::Code::NotADatabase);
    EXPECT_EQ(openError(missing, Password), DbError::Code::NotFound);
    // Created after its open ahead failed, the file opens.
    DatabasePool::openAhead({{missing, Password}});
    // Waits for the run and forgets its failure.
    DatabasePool::clear();
    make(QStringLiteral("missing.mdb"), QStringLiteral("now here"));
    EXPECT_EQ(valueOf(*DatabasePool::open(missing, Password)), QStringLiteral("now here"));

    // A file replaced after it was opened ahead is opened anew.
    const QString replaced = make(QStringLiteral("r.mdb"), QStringLiteral("old"));
    const QString other = make(QStringLiteral("o.mdb"), QStringLiteral("after"));
    DatabasePool::openAhead({{replaced, Password}, {other, Password}});
    // The second is ready only after the first.
    DatabasePool::open(other, Password);
    ASSERT_TRUE(QFile::remove(replaced));
    make(QStringLiteral("r.mdb"), QStringLiteral("new"));
    EXPECT_EQ(valueOf(*DatabasePool::open(replaced, Password)), QStringLiteral("new"));
}

// A work ahead gets the kept connection (or a new one when none is kept)
// and gives it back: open() waits for it, and until then the thread gets no
// second connection; a busy connection is not lent, one come back is lent
// again, and a work that fails leaves nothing behind.
TEST_F(DatabasePoolTest, aConnectionLentToAWorkAheadComesBackToItsThread)
{
    const QString a = make(QStringLiteral("a.mdb"), QStringLiteral("one"));
    Database *kept = DatabasePool::open(a, Password).get();
    std::atomic<bool> release{false};
    std::thread::id worker;
    ASSERT_TRUE(DatabasePool::workAhead(a, Password, [&](const std::shared_ptr<Database> &db) {
        worker = std::this_thread::get_id();
        while (!release)
            std::this_thread::yield();
        db->execute(QStringLiteral("UPDATE t SET v = 'ahead'"));
    }));
    // Lent already: refused.
    EXPECT_FALSE(DatabasePool::workAhead(a, Password, [](const std::shared_ptr<Database> &) {}));
    std::thread let([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        release = true;
    });
    auto back = DatabasePool::open(a, Password);
    let.join();
    EXPECT_EQ(back.get(), kept);
    EXPECT_NE(worker, std::this_thread::get_id());
    EXPECT_EQ(valueOf(*back), QStringLiteral("ahead"));
    EXPECT_EQ(DatabasePool::size(), 1);

    // Held by a caller, or in a transaction: not lent.
    EXPECT_FALSE(DatabasePool::workAhead(a, Password, [](const std::shared_ptr<Database> &) {}));
    {
        Transaction transaction(*back);
        const std::weak_ptr<Database> held = back;
        back.reset();
        EXPECT_FALSE(DatabasePool::workAhead(a, Password, [](const std::shared_ptr<Database> &) {}));
        ASSERT_TRUE(held.lock());
    }
    // Back and held by nobody: lent again, as often as asked in one run.
    for (const QString &value : {QStringLiteral("again"), QStringLiteral("once more")}) {
        ASSERT_TRUE(DatabasePool::workAhead(a, Password, [value](const std::shared_ptr<Database> &db) {
            db->execute(QStringLiteral("UPDATE t SET v = ?"), {value});
        })) << value.toStdString();
        const std::shared_ptr<Database> again = DatabasePool::open(a, Password);
        EXPECT_EQ(again.get(), kept);
        EXPECT_EQ(valueOf(*again), value);
    }

    // None kept: a connection of its own, which joins the pool; a failing
    // work and a file that does not open count for nothing.
    const QString b = make(QStringLiteral("b.mdb"), QStringLiteral("two"));
    ASSERT_TRUE(DatabasePool::workAhead(b, Password, [](const std::shared_ptr<Database> &db) {
        db->execute(QStringLiteral("UPDATE t SET v = 'new'"));
    }));
    const QString c = make(QStringLiteral("c.mdb"), QStringLiteral("three"));
    std::weak_ptr<Database> failed;
    ASSERT_TRUE(DatabasePool::workAhead(c, Password, [&failed](const std::shared_ptr<Database> &db) {
        failed = db;
        throw DbError(DbError::Code::Sql, QStringLiteral("failed ahead"));
    }));
    ASSERT_TRUE(DatabasePool::workAhead(m_dir.filePath(QStringLiteral("missing.mdb")), Password,
                                        [](const std::shared_ptr<Database> &) { ADD_FAILURE(); }));
    EXPECT_EQ(valueOf(*DatabasePool::open(b, Password)), QStringLiteral("new"));
    EXPECT_EQ(valueOf(*DatabasePool::open(c, Password)), QStringLiteral("three"));
    EXPECT_TRUE(failed.expired());
    EXPECT_EQ(openError(m_dir.filePath(QStringLiteral("missing.mdb")), Password), DbError::Code::NotFound);
    EXPECT_EQ(DatabasePool::size(), 3);
}

// A program that quits while a work ahead still reads waits only for the
// statement under way: the thread that lent the connection ends, and the
// work's statements fail from then on instead of running to their end.
TEST_F(DatabasePoolTest, aWorkAheadStillRunningWhenItsThreadEndsIsStopped)
{
    const QString a = make(QStringLiteral("a.mdb"), QStringLiteral("one"));
    std::atomic<bool> reading{false};
    std::atomic<int> ended{0}; // 1: read to its end, 2: stopped
    std::thread program([&] {
        DatabasePool::open(a, Password);
        ASSERT_TRUE(DatabasePool::workAhead(a, Password, [&](const std::shared_ptr<Database> &db) {
            reading = true;
            try {
                // Minutes of counting, were it not stopped.
                db->openRecordset(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                                                 "WHERE i < 300000000) SELECT count(*) FROM n"));
                ended = 1;
            } catch (const DbError &) {
                ended = 2;
                throw;
            }
        }));
        while (!reading)
            std::this_thread::yield();
    });
    program.join();
    EXPECT_EQ(ended.load(), 2);
}

} // namespace
