#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/db/KeyDerivation.h"
#include "platform/db/PageCipher.h"
#include "platform/db/Transaction.h"
#include "platform/db/Values.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <stdexcept>
#include <thread>
#include <vector>

using platform::db::Database;
using platform::db::DbError;
using platform::db::Recordset;
using platform::db::Transaction;

namespace {

class DatabaseTest : public ::testing::Test
{
protected:
    QString file(const QString &name) const { return m_dir.filePath(name); }

    // A keyed database with one table t(id, v).
    QString makeKeyed(const QString &name, const QString &password)
    {
        const QString path = file(name);
        Database db = Database::create(path, password);
        db.executeScript(QStringLiteral("CREATE TABLE t (id INTEGER, v TEXT);"
                                        "INSERT INTO t VALUES (1, 'one');"));
        return path;
    }

    DbError::Code openError(const QString &path, const QString &password)
    {
        try {
            Database::open(path, password);
        } catch (const DbError &e) {
            if (!password.isEmpty()) {
                EXPECT_FALSE(QString::fromUtf8(e.what()).contains(password)) << e.what();
            }
            return e.code();
        }
        ADD_FAILURE() << "open succeeded";
        return DbError::Code::Sql;
    }

    QTemporaryDir m_dir;
};

TEST_F(DatabaseTest, keyedDatabaseOpensOnlyWithItsPassword)
{
    const QString path = makeKeyed(QStringLiteral("k.mdb"), QStringLiteral("QIRUM"));

    Database db = Database::open(path, QStringLiteral("QIRUM"));
    Recordset rs = db.openRecordset(QStringLiteral("SELECT v FROM t WHERE id = ?"), {1});
    ASSERT_FALSE(rs.eof());
    EXPECT_EQ(rs.field(QStringLiteral("v")).toString(), QStringLiteral("one"));

    EXPECT_EQ(openError(path, QStringLiteral("QIRUN")), DbError::Code::NotADatabase);
    EXPECT_EQ(openError(path, QStringLiteral("qirum")), DbError::Code::NotADatabase);
    // A keyed file is no plain database either.
    EXPECT_EQ(openError(path, QString()), DbError::Code::NotADatabase);
}

TEST_F(DatabaseTest, plainDatabaseRefusesAKey)
{
    const QString path = makeKeyed(QStringLiteral("plain.mdb"), QString());
    EXPECT_NO_THROW(Database::open(path, QString()));
    EXPECT_EQ(openError(path, QStringLiteral("QIRUM")), DbError::Code::NotADatabase);
}

TEST_F(DatabaseTest, missingFileFailsAtOpenAndLeavesNoFile)
{
    const QString path = file(QStringLiteral("missing.mdb"));
    EXPECT_EQ(openError(path, QStringLiteral("QIRUM")), DbError::Code::NotFound);
    EXPECT_EQ(openError(path, QString()), DbError::Code::NotFound);
    EXPECT_FALSE(QFileInfo::exists(path));
    EXPECT_TRUE(QDir(m_dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
}

TEST_F(DatabaseTest, damagedOrEmptyFilesFailAtOpen)
{
    const QString empty = file(QStringLiteral("empty.mdb"));
    QFile(empty).open(QIODevice::WriteOnly);
    EXPECT_EQ(openError(empty, QString()), DbError::Code::NotADatabase);

    const QString garbage = file(QStringLiteral("garbage.mdb"));
    {
        QFile f(garbage);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(4096, '\x5a'));
    }
    EXPECT_EQ(openError(garbage, QString()), DbError::Code::NotADatabase);
    EXPECT_EQ(openError(garbage, QStringLiteral("QIRUM")), DbError::Code::NotADatabase);

    // A keyed file whose first page was overwritten.
    const QString keyed = makeKeyed(QStringLiteral("broken.mdb"), QStringLiteral("QIRUM"));
    {
        QFile f(keyed);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        f.seek(100);
        f.write(QByteArray(200, '\0'));
    }
    EXPECT_EQ(openError(keyed, QStringLiteral("QIRUM")), DbError::Code::NotADatabase);

    EXPECT_EQ(openError(m_dir.path(), QString()), DbError::Code::NotADatabase);
}

TEST_F(DatabaseTest, createRefusesAnExistingFile)
{
    const QString path = makeKeyed(QStringLiteral("k.mdb"), QStringLiteral("QIRUM"));
    try {
        Database::create(path, QStringLiteral("QIRUM"));
        FAIL() << "create succeeded";
    } catch (const DbError &e) {
        EXPECT_EQ(e.code(), DbError::Code::AlreadyExists);
    }
    // The old content is still there.
    Database db = Database::open(path, QStringLiteral("QIRUM"));
    EXPECT_FALSE(db.openRecordset(QStringLiteral("SELECT * FROM t")).eof());
}

TEST_F(DatabaseTest, nullStaysDistinctFromEmptyText)
{
    Database db = Database::create(file(QStringLiteral("n.mdb")), QString());
    db.execute(QStringLiteral("CREATE TABLE t (id INTEGER, v TEXT)"));
    db.execute(QStringLiteral("INSERT INTO t VALUES (?, ?)"), {1, QVariant()});
    db.execute(QStringLiteral("INSERT INTO t VALUES (?, ?)"), {2, QString()});
    db.execute(QStringLiteral("INSERT INTO t VALUES (?, ?)"), {3, QStringLiteral("")});

    Recordset rs = db.openRecordset(QStringLiteral("SELECT v, v IS NULL AS vIsNull FROM t ORDER BY id"));
    ASSERT_FALSE(rs.eof());
    EXPECT_FALSE(rs.field(QStringLiteral("v")).isValid());
    EXPECT_EQ(rs.field(QStringLiteral("vIsNull")).toInt(), 1);
    rs.moveNext();
    ASSERT_FALSE(rs.eof());
    ASSERT_TRUE(rs.field(QStringLiteral("v")).isValid());
    EXPECT_EQ(rs.field(QStringLiteral("v")).toString(), QString());
    EXPECT_EQ(rs.field(QStringLiteral("vIsNull")).toInt(), 0);
    rs.moveNext();
    ASSERT_TRUE(rs.field(QStringLiteral("v")).isValid());
    EXPECT_EQ(rs.field(QStringLiteral("vIsNull")).toInt(), 0);
    rs.moveNext();
    EXPECT_TRUE(rs.eof());
}

TEST_F(DatabaseTest, valuesWithApostrophesAndQuotesRoundTrip)
{
    Database db = Database::create(file(QStringLiteral("a.mdb")), QStringLiteral("pw"));
    db.execute(QStringLiteral("CREATE TABLE T_FILEDIR (Category TEXT, FileDir TEXT)"));
    const QString path = QStringLiteral("/home/o'brien/Plenora \"2012\"/OTHER'); DROP TABLE T_FILEDIR; --");
    db.execute(QStringLiteral("INSERT INTO T_FILEDIR VALUES ('IniFile', ?)"), {path});
    EXPECT_EQ(db.execute(QStringLiteral("UPDATE T_FILEDIR SET FileDir = ? WHERE Category = ?"),
                         {path + QStringLiteral("/LASTAGBR.ini"), QStringLiteral("IniFile")}),
              1);

    Recordset rs = db.openRecordset(QStringLiteral("SELECT FileDir FROM T_FILEDIR WHERE FileDir = ?"),
                                    {path + QStringLiteral("/LASTAGBR.ini")});
    ASSERT_FALSE(rs.eof());
    EXPECT_EQ(rs.field(QStringLiteral("FILEDIR")).toString(), path + QStringLiteral("/LASTAGBR.ini"));
}

TEST_F(DatabaseTest, recordsetNamesTypesAndEnd)
{
    Database db = Database::create(file(QStringLiteral("r.mdb")), QString());
    db.execute(QStringLiteral("CREATE TABLE t (i INTEGER, d REAL, s TEXT, b BLOB)"));
    db.execute(QStringLiteral("INSERT INTO t VALUES (?, ?, ?, ?)"),
               {qlonglong(9007199254740993LL), 2.5, QStringLiteral("平成"), QByteArray("\0\1", 2)});
    Recordset rs = db.openRecordset(QStringLiteral("SELECT i, d, s AS Name, b FROM t"));
    ASSERT_EQ(rs.fieldCount(), 4);
    EXPECT_EQ(rs.fieldName(2), QStringLiteral("Name"));
    EXPECT_EQ(rs.fieldName(9), QString());
    EXPECT_EQ(rs.field(0).toLongLong(), 9007199254740993LL);
    EXPECT_EQ(rs.field(1).typeId(), QMetaType::Double);
    EXPECT_EQ(rs.field(QStringLiteral("nAmE")).toString(), QStringLiteral("平成"));
    EXPECT_EQ(rs.field(3).toByteArray(), QByteArray("\0\1", 2));
    EXPECT_THROW(rs.field(QStringLiteral("missing")), DbError);
    EXPECT_THROW(rs.field(4), DbError);

    Recordset copy = rs;
    rs.moveNext();
    EXPECT_TRUE(rs.eof());
    EXPECT_FALSE(copy.eof());
    EXPECT_THROW(rs.field(0), DbError);
    EXPECT_THROW(rs.moveNext(), DbError);

    // The rows stay readable after the database is closed.
    db.close();
    EXPECT_EQ(copy.field(QStringLiteral("Name")).toString(), QStringLiteral("平成"));
    EXPECT_THROW(db.execute(QStringLiteral("SELECT 1")), DbError);
}

// A field by its name without regard to case, the first of several columns
// of one name, on every run of the same query (its kept statement's names).
TEST_F(DatabaseTest, fieldsByNameFindTheFirstColumnOfTheNameWithoutRegardToCase)
{
    Database db = Database::create(file(QStringLiteral("n.mdb")), QString());
    const QString sql = QStringLiteral("SELECT 1 AS Ｗritsu00, 2 AS wRITSU00, 3 AS b, 4 AS B, 5 AS ß, 6 AS ǅ");
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        const Recordset rs = db.openRecordset(sql);
        const struct
        {
            const char16_t *name;
            int value;
        } cases[] = {{u"writsu00", 2}, {u"WRITSU00", 2}, {u"Ｗritsu00", 1}, {u"ｗRITSU00", 1}, {u"b", 3},
                     {u"B", 3},        {u"ß", 5},        {u"ǆ", 6},         {u"Ǆ", 6}};
        for (const auto &c : cases)
            EXPECT_EQ(rs.field(QString::fromUtf16(c.name)).toInt(), c.value)
                << QString::fromUtf16(c.name).toStdString();
        EXPECT_THROW(rs.field(QStringLiteral("ss")), DbError);
        EXPECT_THROW(rs.field(QStringLiteral("writsu0")), DbError);
        EXPECT_EQ(rs.fieldName(3), QStringLiteral("B"));
    }
}

TEST_F(DatabaseTest, statementErrorsAreRefusedClearly)
{
    Database db = Database::create(file(QStringLiteral("e.mdb")), QString());
    db.execute(QStringLiteral("CREATE TABLE t (id INTEGER)"));
    auto code = [&](const QString &sql, const QVariantList &params) {
        try {
            db.execute(sql, params);
        } catch (const DbError &e) {
            return e.code();
        }
        return DbError::Code::Closed; // stands for "no error"
    };
    EXPECT_EQ(code(QStringLiteral("SELECT * FROM nowhere"), {}), DbError::Code::Sql);
    EXPECT_EQ(code(QStringLiteral("INSERT INTO t VALUES (?)"), {}), DbError::Code::InvalidParameter);
    EXPECT_EQ(code(QStringLiteral("INSERT INTO t VALUES (?)"), {1, 2}), DbError::Code::InvalidParameter);
    EXPECT_EQ(code(QStringLiteral("INSERT INTO t VALUES (1); DELETE FROM t"), {}), DbError::Code::Sql);
    EXPECT_EQ(code(QStringLiteral("INSERT INTO t VALUES (?)"), {QVariant::fromValue(QList<int>{1})}),
              DbError::Code::InvalidParameter);
    EXPECT_EQ(db.openRecordset(QStringLiteral("SELECT count(*) AS n FROM t")).field(0).toInt(), 0);
}

// An unpaired surrogate would be paired with the next unit by the engine
// ("x\uD800y" stored as another character): what is stored must be what was
// given, so such a text is refused and nothing changes.
TEST_F(DatabaseTest, aTextWithHalfASurrogatePairIsRefusedAndNothingStoredChanges)
{
    Database db = Database::create(file(QStringLiteral("s.mdb")), QString());
    db.execute(QStringLiteral("CREATE TABLE t (name TEXT)"));
    const QString pair = QStringLiteral("\U00020BB7野家");
    db.execute(QStringLiteral("INSERT INTO t VALUES (?)"), {pair});
    for (const QString &bad : {QStringLiteral("x") + QChar(0xD800) + QStringLiteral("y"), QString(QChar(0xDC00)),
                               QStringLiteral("y") + QChar(0xD83D)}) {
        try {
            db.execute(QStringLiteral("UPDATE t SET name = ?"), {bad});
            ADD_FAILURE() << "stored";
        } catch (const DbError &e) {
            EXPECT_EQ(e.code(), DbError::Code::InvalidParameter);
        }
        EXPECT_THROW(db.openRecordset(QStringLiteral("SELECT * FROM t WHERE name = ?"), {bad}), DbError);
    }
    const Recordset rows = db.openRecordset(QStringLiteral("SELECT name FROM t"));
    EXPECT_EQ(rows.field(0).toString(), pair);
}

// Texts come back as the engine decodes them: stored ones as given, and bytes
// that are no UTF-8 (written by another program) as the engine's own decoding,
// one replacement character for an overlong pair.
TEST_F(DatabaseTest, textsReadBackAsTheEngineDecodesThem)
{
    Database db = Database::create(file(QStringLiteral("u.mdb")), QString());
    db.execute(QStringLiteral("CREATE TABLE t (n INTEGER, s TEXT)"));
    const QString stored = QStringLiteral("abc 平成 ﾊﾝｶｸ \U00020BB7野家 \uFFFD end");
    db.execute(QStringLiteral("INSERT INTO t VALUES (1, ?)"), {stored});
    db.execute(QStringLiteral("INSERT INTO t VALUES (2, CAST(x'61C08062' AS TEXT))"));
    db.execute(QStringLiteral("INSERT INTO t VALUES (3, CAST(x'E5B9B3FF' AS TEXT))"));
    Recordset rows = db.openRecordset(QStringLiteral("SELECT s FROM t ORDER BY n"));
    EXPECT_EQ(rows.field(0).toString(), stored);
    rows.moveNext();
    EXPECT_EQ(rows.field(0).toString(), QStringLiteral("a\uFFFDb"));
    rows.moveNext();
    EXPECT_EQ(rows.field(0).toString(), QStringLiteral("平\uFFFD"));
}

// Rows handed over one by one read as a recordset's rows do, texts among them
// also without a variant; a failure of the reader ends the query and leaves
// the statement usable.
TEST_F(DatabaseTest, rowsHandedOverOneByOneReadAsTheRecordsetsRows)
{
    Database db = Database::create(file(QStringLiteral("v.mdb")), QString());
    db.execute(QStringLiteral("CREATE TABLE t (n INTEGER, d REAL, s TEXT, b BLOB)"));
    db.execute(QStringLiteral("INSERT INTO t VALUES (1, 2.5, ?, x'0001')"), {QStringLiteral("平成")});
    db.execute(QStringLiteral("INSERT INTO t VALUES (2, NULL, '', NULL)"));
    db.execute(QStringLiteral("INSERT INTO t VALUES (3, 0.5, CAST(x'61C08062' AS TEXT), x'')"));
    const QString query = QStringLiteral("SELECT n, d, s, b FROM t WHERE n >= ? ORDER BY n");

    Recordset rs = db.openRecordset(query, {1});
    int rows = 0;
    db.forEachRow(query, {1}, [&](const platform::db::RowView &row) {
        ASSERT_FALSE(rs.eof());
        ASSERT_EQ(row.fieldCount(), rs.fieldCount());
        for (int c = 0; c < row.fieldCount(); ++c) {
            EXPECT_EQ(row.field(c), rs.field(c)) << rows << "/" << c;
            EXPECT_EQ(row.isNull(c), !rs.field(c).isValid());
            EXPECT_EQ(row.text(c), rs.field(c).toString());
            EXPECT_EQ(row.text(c).isNull(), rs.field(c).toString().isNull()) << rows << "/" << c;
        }
        EXPECT_THROW(row.field(4), DbError);
        EXPECT_THROW(row.text(-1), DbError);
        rs.moveNext();
        ++rows;
    });
    EXPECT_EQ(rows, 3);
    EXPECT_TRUE(rs.eof());

    rows = 0;
    EXPECT_THROW(db.forEachRow(query, {1},
                               [&](const platform::db::RowView &) {
                                   if (++rows == 2)
                                       throw std::runtime_error("stop");
                               }),
                 std::runtime_error);
    EXPECT_EQ(rows, 2);
    // The same statement runs again, and the file takes a write: nothing of
    // the ended query holds it.
    db.execute(QStringLiteral("DELETE FROM t WHERE n = 1"));
    rows = 0;
    db.forEachRow(query, {1}, [&](const platform::db::RowView &) { ++rows; });
    EXPECT_EQ(rows, 2);
    EXPECT_THROW(db.forEachRow(query, {}, [](const platform::db::RowView &) {}), DbError);
}

// A database holds customer data: a new one is its owner's alone, and a link in
// the place of one is never opened nor attached.
TEST_F(DatabaseTest, newDatabasesAreTheOwnersAloneAndALinkIsNeverOpenedNorAttached)
{
    const mode_t previous = ::umask(022);
    const QString path = file(QStringLiteral("UserData.mdb"));
    Database::create(path, QStringLiteral("pw")).close();
    ::umask(previous);
    struct stat st
    {
    };
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0600u);
    const QString link = file(QStringLiteral("System.mdb"));
    ASSERT_TRUE(QFile::link(path, link));
    EXPECT_THROW(Database::open(link, QStringLiteral("pw")), DbError);
    // Nor attached to a database that is open: a linked table or an attached
    // rate file is a file of the installation like any other.
    Database db = Database::create(file(QStringLiteral("Other.mdb")), QStringLiteral("pw"));
    try {
        db.attach(QStringLiteral("linked"), link, QStringLiteral("pw"));
        ADD_FAILURE() << "a link was attached";
    } catch (const DbError &error) {
        EXPECT_EQ(error.code(), DbError::Code::NotADatabase);
        EXPECT_TRUE(QString::fromUtf8(error.what()).contains(QStringLiteral("symbolic link"))) << error.what();
    }
    EXPECT_FALSE(db.isAttached(QStringLiteral("linked")));
}

// Statements are kept for the next run of the same text: a kept statement
// must see a table made anew with other columns, must not keep a refused
// run's values, and must not hold the table locked once its run is over.
TEST_F(DatabaseTest, keptStatementsFollowTheSchemaAndHoldNothing)
{
    Database db = Database::create(file(QStringLiteral("k.mdb")), QString());
    db.executeScript(QStringLiteral("CREATE TABLE t (a INTEGER); INSERT INTO t VALUES (1);"));
    const QString all = QStringLiteral("SELECT * FROM t");
    EXPECT_EQ(db.openRecordset(all).fieldCount(), 1);

    db.executeScript(QStringLiteral("DROP TABLE t; CREATE TABLE t (a INTEGER, b TEXT, c TEXT);"));
    Recordset empty = db.openRecordset(all);
    EXPECT_TRUE(empty.eof());
    EXPECT_EQ(empty.fieldCount(), 3);
    db.execute(QStringLiteral("INSERT INTO t VALUES (?, ?, ?)"), {2, QStringLiteral("x"), QStringLiteral("y")});
    Recordset row = db.openRecordset(all);
    ASSERT_FALSE(row.eof());
    EXPECT_EQ(row.field(QStringLiteral("c")).toString(), QStringLiteral("y"));

    // As many columns under other names: the kept statement's names of its
    // last run are not those of the next.
    db.executeScript(QStringLiteral("DROP TABLE t; CREATE TABLE t (a INTEGER, p TEXT, q TEXT);"
                                    "INSERT INTO t VALUES (2, 'x', 'y');"));
    Recordset renamed = db.openRecordset(all);
    ASSERT_EQ(renamed.fieldCount(), 3);
    EXPECT_EQ(renamed.fieldName(2), QStringLiteral("q"));
    EXPECT_EQ(renamed.field(QStringLiteral("Q")).toString(), QStringLiteral("y"));
    EXPECT_THROW(renamed.field(QStringLiteral("c")), DbError);
    // The recordset read before keeps the names it was read with.
    EXPECT_EQ(row.field(QStringLiteral("c")).toString(), QStringLiteral("y"));
    db.executeScript(QStringLiteral("DROP TABLE t; CREATE TABLE t (a INTEGER, b TEXT, c TEXT);"));

    // A refused run (one value too few) leaves nothing bound for the next.
    const QString insert = QStringLiteral("INSERT INTO t VALUES (?, ?, ?)");
    EXPECT_THROW(db.execute(insert, {3, QStringLiteral("p")}), DbError);
    db.execute(insert, {4, QVariant(), QStringLiteral("z")});
    EXPECT_TRUE(db.openRecordset(QStringLiteral("SELECT b FROM t WHERE a = 4")).field(0).isNull());

    // Another connection may change the table: no kept statement holds a lock.
    Database other = Database::open(file(QStringLiteral("k.mdb")), QString());
    other.execute(QStringLiteral("DELETE FROM t"));
    EXPECT_TRUE(db.openRecordset(all).eof());
}

// A hold of a connection's reads keeps its file locked for reading until its
// last holder lets go: no connection can take the file for itself meanwhile,
// the held connection's own writes are committed and seen by others, and a
// hold that outlives its connection keeps nothing.
TEST_F(DatabaseTest, aHoldOfTheReadsKeepsTheFileLockedForReadingUntilItEnds)
{
    const QString path = makeKeyed(QStringLiteral("h.mdb"), QStringLiteral("pw"));
    Database db = Database::open(path, QStringLiteral("pw"));
    Database other = Database::open(path, QStringLiteral("pw"));
    {
        const std::shared_ptr<void> hold = db.holdReads();
        ASSERT_TRUE(hold);
        EXPECT_EQ(db.holdReads(), hold);
        EXPECT_FALSE(db.inTransaction());
        try {
            Database::openExclusive(path, QStringLiteral("pw"));
            ADD_FAILURE() << "the held file was taken exclusively";
        } catch (const DbError &e) {
            EXPECT_EQ(e.code(), DbError::Code::Busy);
        }
        EXPECT_EQ(db.execute(QStringLiteral("UPDATE t SET v = 'own'")), 1);
        EXPECT_EQ(other.openRecordset(QStringLiteral("SELECT v FROM t")).field(0).toString(), QStringLiteral("own"));
    }
    EXPECT_NO_THROW(Database::openExclusive(path, QStringLiteral("pw")));
    other.execute(QStringLiteral("UPDATE t SET v = 'other'"));
    EXPECT_EQ(db.openRecordset(QStringLiteral("SELECT v FROM t")).field(0).toString(), QStringLiteral("other"));

    std::shared_ptr<void> outliving = db.holdReads();
    ASSERT_TRUE(outliving);
    db.close();
    EXPECT_NO_THROW(Database::openExclusive(path, QStringLiteral("pw")));
    outliving.reset();

    // A file without tables has nothing to hold.
    Database empty = Database::create(file(QStringLiteral("none.mdb")), QString());
    EXPECT_FALSE(empty.holdReads());
}

// An open told to wait for no lock fails at once while another connection
// holds the file locked, where an open with the usual wait waits for the
// lock's end; each statement on it waits no longer than its open did.
TEST_F(DatabaseTest, anOpenWaitsForALockNoLongerThanItIsTold)
{
    const QString path = makeKeyed(QStringLiteral("locked.mdb"), QStringLiteral("pw"));
    Database writer = Database::open(path, QStringLiteral("pw"));
    writer.execute(QStringLiteral("BEGIN EXCLUSIVE"));
    const auto busyOpening = [&] {
        try {
            Database::open(path, QStringLiteral("pw"), 0);
        } catch (const DbError &e) {
            return e.code() == DbError::Code::Busy;
        }
        return false;
    };
    EXPECT_TRUE(busyOpening());
    std::thread release([&writer] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        writer.execute(QStringLiteral("COMMIT"));
    });
    Database waiting = Database::open(path, QStringLiteral("pw"));
    release.join();
    EXPECT_EQ(waiting.openRecordset(QStringLiteral("SELECT v FROM t")).field(0).toString(), QStringLiteral("one"));

    Database reader = Database::open(path, QStringLiteral("pw"), 0);
    writer.execute(QStringLiteral("BEGIN EXCLUSIVE"));
    try {
        reader.openRecordset(QStringLiteral("SELECT v FROM t"));
        ADD_FAILURE() << "read through an exclusive lock";
    } catch (const DbError &e) {
        EXPECT_EQ(e.code(), DbError::Code::Busy);
    }
    writer.execute(QStringLiteral("COMMIT"));
}

// A statement that meets another connection's write lock waits for it within
// the timeout set on its connection, however short the lock or long the
// timeout, and fails with Busy once the timeout has passed (not before).
TEST_F(DatabaseTest, aStatementWaitsForALockWithinItsConnectionsTimeout)
{
    struct Case
    {
        int timeoutMs;
        int heldMs;
        bool waitsItOut;
    };
    const QString path = makeKeyed(QStringLiteral("held.mdb"), QStringLiteral("pw"));
    for (const Case c : {Case{2000, 1, true}, Case{2000, 120, true}, Case{100, 1500, false}, Case{3, 1500, false}}) {
        SCOPED_TRACE(testing::Message() << "timeout " << c.timeoutMs << " ms, lock held " << c.heldMs << " ms");
        Database writer = Database::open(path, QStringLiteral("pw"));
        Database waiting = Database::open(path, QStringLiteral("pw"));
        waiting.setBusyTimeout(c.timeoutMs);
        writer.execute(QStringLiteral("BEGIN IMMEDIATE"));
        std::thread release([&writer, c] {
            std::this_thread::sleep_for(std::chrono::milliseconds(c.heldMs));
            writer.execute(QStringLiteral("ROLLBACK"));
        });
        const auto start = std::chrono::steady_clock::now();
        bool wrote = false;
        try {
            waiting.execute(QStringLiteral("UPDATE t SET v = 'waited'"));
            wrote = true;
        } catch (const DbError &e) {
            EXPECT_EQ(e.code(), DbError::Code::Busy);
        }
        const auto waited = std::chrono::steady_clock::now() - start;
        release.join();
        EXPECT_EQ(wrote, c.waitsItOut);
        if (!c.waitsItOut) {
            EXPECT_GE(waited, std::chrono::milliseconds(c.timeoutMs));
            EXPECT_LT(waited, std::chrono::milliseconds(c.heldMs));
        }
    }
}

TEST_F(DatabaseTest, transactionRollsBackUnlessCommitted)
{
    Database db = Database::create(file(QStringLiteral("tx.mdb")), QStringLiteral("pw"));
    db.execute(QStringLiteral("CREATE TABLE t (id INTEGER)"));
    auto count = [&] { return db.openRecordset(QStringLiteral("SELECT count(*) FROM t")).field(0).toInt(); };
    {
        Transaction t(db);
        db.execute(QStringLiteral("INSERT INTO t VALUES (1)"));
    }
    EXPECT_EQ(count(), 0);
    EXPECT_FALSE(db.inTransaction());
    {
        Transaction t(db);
        db.execute(QStringLiteral("INSERT INTO t VALUES (1)"));
        {
            Transaction inner(db);
            db.execute(QStringLiteral("INSERT INTO t VALUES (2)"));
        }
        {
            Transaction inner(db);
            db.execute(QStringLiteral("INSERT INTO t VALUES (3)"));
            inner.commit();
        }
        t.commit();
    }
    EXPECT_EQ(count(), 2);
    EXPECT_EQ(db.openRecordset(QStringLiteral("SELECT sum(id) FROM t")).field(0).toInt(), 4);

    try {
        Transaction t(db);
        db.execute(QStringLiteral("INSERT INTO t VALUES (5)"));
        db.execute(QStringLiteral("INSERT INTO nowhere VALUES (6)"));
        t.commit();
    } catch (const DbError &) {
    }
    EXPECT_EQ(count(), 2);
}

// A second keyed file attached to the connection takes part in the same
// transaction: a rollback undoes the writes in both files.
TEST_F(DatabaseTest, attachedFileSharesTheTransactionOfTheConnection)
{
    const QString first = makeKeyed(QStringLiteral("a.mdb"), QStringLiteral("Pw-A"));
    const QString second = makeKeyed(QStringLiteral("b.mdb"), QStringLiteral("Pw-B"));
    Database db = Database::open(first, QStringLiteral("Pw-A"));
    db.attach(QStringLiteral("other"), second, QStringLiteral("Pw-B"));
    {
        Transaction t(db);
        db.execute(QStringLiteral("INSERT INTO t VALUES (2, 'two')"));
        db.execute(QStringLiteral("INSERT INTO other.t VALUES (2, 'zwei')"));
    }
    EXPECT_EQ(db.openRecordset(QStringLiteral("SELECT count(*) FROM t")).field(0).toInt(), 1);
    EXPECT_EQ(db.openRecordset(QStringLiteral("SELECT count(*) FROM other.t")).field(0).toInt(), 1);
    {
        Transaction t(db);
        db.execute(QStringLiteral("INSERT INTO t VALUES (3, 'three')"));
        db.execute(QStringLiteral("INSERT INTO other.t VALUES (3, 'drei')"));
        t.commit();
    }
    db.close();
    // Each file keeps its own key and its own rows.
    Database reopened = Database::open(second, QStringLiteral("Pw-B"));
    EXPECT_EQ(reopened.openRecordset(QStringLiteral("SELECT v FROM t WHERE id = 3")).field(0).toString(), "drei");
}

// The content mark of a connection stays while only reads happen, and moves
// with every change to one of its files, its own or another connection's.
TEST_F(DatabaseTest, theContentMarkMovesWithEveryChangeToTheConnectionsFiles)
{
    const QString first = makeKeyed(QStringLiteral("a.mdb"), QStringLiteral("Pw-A"));
    const QString second = makeKeyed(QStringLiteral("b.mdb"), QStringLiteral("Pw-B"));
    Database db = Database::open(first, QStringLiteral("Pw-A"));
    db.attach(QStringLiteral("other"), second, QStringLiteral("Pw-B"));
    QByteArray mark = db.contentMark();
    db.openRecordset(QStringLiteral("SELECT count(*) FROM t"));
    db.openRecordset(QStringLiteral("SELECT count(*) FROM other.t"));
    EXPECT_EQ(db.contentMark(), mark);

    Database another = Database::open(first, QStringLiteral("Pw-A"));
    Database anotherSecond = Database::open(second, QStringLiteral("Pw-B"));
    const std::vector<std::function<void()>> changes = {
        [&] { db.execute(QStringLiteral("UPDATE t SET v = 'eins'")); },
        [&] { db.execute(QStringLiteral("INSERT INTO other.t VALUES (2, 'zwei')")); },
        [&] { another.execute(QStringLiteral("UPDATE t SET v = 'uno'")); },
        [&] { anotherSecond.execute(QStringLiteral("DELETE FROM t WHERE id = 2")); },
        [&] { anotherSecond.execute(QStringLiteral("CREATE INDEX t_v ON t (v)")); },
    };
    for (std::size_t i = 0; i < changes.size(); ++i) {
        changes[i]();
        const QByteArray changed = db.contentMark();
        EXPECT_NE(changed, mark) << i;
        EXPECT_EQ(db.contentMark(), changed) << i;
        mark = changed;
    }
    // A change that another connection has not committed yet is not seen.
    {
        Transaction open(another);
        another.execute(QStringLiteral("UPDATE t SET v = 'un'"));
        EXPECT_EQ(db.contentMark(), mark);
    }
    EXPECT_EQ(db.contentMark(), mark);
}

// A connection kept for a run tells whether an attached file is still the one
// at its path: a file put in its place counts as moved, as does an alias with
// nothing attached.
TEST_F(DatabaseTest, anAttachedFileReplacedAtItsPathCountsAsMoved)
{
    const QString first = makeKeyed(QStringLiteral("a.mdb"), QStringLiteral("Pw-A"));
    const QString second = makeKeyed(QStringLiteral("b.mdb"), QStringLiteral("Pw-B"));
    const QString replacement = makeKeyed(QStringLiteral("c.mdb"), QStringLiteral("Pw-B"));
    Database db = Database::open(first, QStringLiteral("Pw-A"));
    EXPECT_FALSE(db.isAttached(QStringLiteral("other")));
    EXPECT_TRUE(db.fileHasMoved(QStringLiteral("other")));
    db.attach(QStringLiteral("other"), second, QStringLiteral("Pw-B"));
    EXPECT_TRUE(db.isAttached(QStringLiteral("other")));
    EXPECT_TRUE(db.isAttached(QStringLiteral("main")));
    EXPECT_FALSE(db.fileHasMoved(QStringLiteral("other")));
    ASSERT_TRUE(QFile::remove(second));
    ASSERT_TRUE(QFile::rename(replacement, second));
    EXPECT_TRUE(db.fileHasMoved(QStringLiteral("other")));
    EXPECT_FALSE(db.fileHasMoved());
    db.detach(QStringLiteral("other"));
    EXPECT_FALSE(db.isAttached(QStringLiteral("other")));
}

TEST_F(DatabaseTest, attachRefusesABadAliasAMissingFileAndAWrongPassword)
{
    const QString first = makeKeyed(QStringLiteral("a.mdb"), QStringLiteral("Pw-A"));
    const QString second = makeKeyed(QStringLiteral("b.mdb"), QStringLiteral("Pw-B"));
    Database db = Database::open(first, QStringLiteral("Pw-A"));
    auto attachError = [&](const QString &alias, const QString &path, const QString &password) {
        try {
            db.attach(alias, path, password);
        } catch (const DbError &e) {
            EXPECT_FALSE(QString::fromUtf8(e.what()).contains(QStringLiteral("Pw-"))) << e.what();
            return e.code();
        }
        ADD_FAILURE() << "attach succeeded";
        return DbError::Code::Sql;
    };
    EXPECT_EQ(attachError(QStringLiteral("x; DROP TABLE t"), second, QStringLiteral("Pw-B")),
              DbError::Code::InvalidParameter);
    EXPECT_EQ(attachError(QStringLiteral("main"), second, QStringLiteral("Pw-B")), DbError::Code::InvalidParameter);
    EXPECT_EQ(attachError(QStringLiteral("other"), file(QStringLiteral("none.mdb")), QStringLiteral("Pw-B")),
              DbError::Code::NotFound);
    EXPECT_FALSE(QFileInfo::exists(file(QStringLiteral("none.mdb"))));
    EXPECT_EQ(attachError(QStringLiteral("other"), second, QStringLiteral("wrong")), DbError::Code::NotADatabase);
    // The refused attach leaves the alias free for the right password.
    db.attach(QStringLiteral("other"), second, QStringLiteral("Pw-B"));
    EXPECT_EQ(db.openRecordset(QStringLiteral("SELECT v FROM other.t")).field(0).toString(), "one");
}

TEST_F(DatabaseTest, scriptIsAllOrNothing)
{
    Database db = Database::create(file(QStringLiteral("s.mdb")), QString());
    EXPECT_THROW(db.executeScript(QStringLiteral("CREATE TABLE a (x);\nINSERT INTO nowhere VALUES (1);")), DbError);
    EXPECT_TRUE(db.openRecordset(QStringLiteral("SELECT name FROM sqlite_master")).eof());
}

TEST_F(DatabaseTest, booleansStoreZeroOneAndReadAnyNonZeroAsTrue)
{
    Database db = Database::create(file(QStringLiteral("b.mdb")), QString());
    db.execute(QStringLiteral("CREATE TABLE t (id INTEGER, AG BOOLEAN)"));
    db.execute(QStringLiteral("INSERT INTO t VALUES (1, ?)"), {true});
    db.execute(QStringLiteral("INSERT INTO t VALUES (2, ?)"), {false});
    db.execute(QStringLiteral("INSERT INTO t VALUES (3, -1)"));
    db.execute(QStringLiteral("INSERT INTO t VALUES (4, NULL)"));
    Recordset rs = db.openRecordset(QStringLiteral("SELECT AG FROM t ORDER BY id"));
    EXPECT_EQ(rs.field(0).toLongLong(), 1);
    EXPECT_TRUE(platform::db::asBool(rs.field(0)));
    rs.moveNext();
    EXPECT_EQ(rs.field(0).toLongLong(), 0);
    EXPECT_FALSE(platform::db::asBool(rs.field(0)));
    rs.moveNext();
    EXPECT_TRUE(platform::db::asBool(rs.field(0)));
    rs.moveNext();
    EXPECT_FALSE(platform::db::asBool(rs.field(0)));

    EXPECT_TRUE(platform::db::asBool(QStringLiteral("True")));
    EXPECT_FALSE(platform::db::asBool(QStringLiteral("0")));
    EXPECT_TRUE(platform::db::asBool(2.5));
}

TEST_F(DatabaseTest, moneyIsStoredAsItsExactRawAmount)
{
    using platform::text::Money;
    Database db = Database::create(file(QStringLiteral("m.mdb")), QString());
    db.execute(QStringLiteral("CREATE TABLE t (id INTEGER, Hoken_Hokenryo INTEGER)"));
    // 92 233 720 368 547.7580 needs all 63 bits: a double would lose its last digits.
    const Money large = Money::fromRaw(922337203685477580LL);
    db.execute(QStringLiteral("INSERT INTO t VALUES (1, ?)"), {QVariant::fromValue(large)});
    db.execute(QStringLiteral("INSERT INTO t VALUES (2, ?)"),
               {QVariant::fromValue(Money::fromString(QStringLiteral("-0.0001")))});
    db.execute(QStringLiteral("INSERT INTO t VALUES (3, NULL)"));
    Recordset rs = db.openRecordset(QStringLiteral("SELECT Hoken_Hokenryo FROM t ORDER BY id"));
    EXPECT_EQ(platform::db::asMoney(rs.field(0)), large);
    rs.moveNext();
    EXPECT_EQ(platform::db::asMoney(rs.field(0)).raw(), -1);
    rs.moveNext();
    EXPECT_THROW(platform::db::asMoney(rs.field(0)), DbError);
    EXPECT_EQ(platform::db::asMoney(QStringLiteral("1234.5")), Money::fromString(QStringLiteral("1234.5")));
}

TEST_F(DatabaseTest, datesAreStoredAsIsoText)
{
    Database db = Database::create(file(QStringLiteral("d.mdb")), QString());
    db.execute(QStringLiteral("CREATE TABLE t (d TEXT)"));
    db.execute(QStringLiteral("INSERT INTO t VALUES (?)"), {QDate(2026, 12, 15)});
    Recordset rs = db.openRecordset(QStringLiteral("SELECT d FROM t WHERE d >= #2026/12/01#"));
    ASSERT_FALSE(rs.eof());
    EXPECT_EQ(rs.field(0).toString(), QStringLiteral("2026-12-15"));
    EXPECT_EQ(platform::db::asDate(rs.field(0)), QDate(2026, 12, 15));
    EXPECT_FALSE(platform::db::asDate(QVariant()).isValid());
}

TEST_F(DatabaseTest, keyLiteralOpensTheFileInTheSqlcipherShell)
{
    const QString shell = QStandardPaths::findExecutable(QStringLiteral("sqlcipher"));
    if (shell.isEmpty())
        GTEST_SKIP() << "sqlcipher shell not installed";
    const QString path = makeKeyed(QStringLiteral("shell.mdb"), QStringLiteral("QIRUM"));
    QProcess p;
    p.start(shell, {path});
    ASSERT_TRUE(p.waitForStarted());
    p.write("PRAGMA key = \"" + platform::db::KeyDerivation::keyLiteral(QStringLiteral("QIRUM"))
            + "\";\nSELECT v FROM t;\n");
    p.closeWriteChannel();
    ASSERT_TRUE(p.waitForFinished(30000));
    EXPECT_EQ(p.readAllStandardOutput().trimmed(), QByteArray("one"));
}

// The pages of keyed files are encrypted and signed through contexts kept
// for each key (PageCipher.h) exactly as the engine's own calls would: files
// of many pages written by this process, under two keys at once on two
// threads, read back in the sqlcipher shell, which has only the engine's own,
// and a file the shell wrote read back here.
TEST_F(DatabaseTest, pagesCipheredThroughKeptContextsAreTheEnginesOwn)
{
    const QString shell = QStandardPaths::findExecutable(QStringLiteral("sqlcipher"));
    if (shell.isEmpty())
        GTEST_SKIP() << "sqlcipher shell not installed";
    EXPECT_TRUE(platform::db::pageContextsKept());
    const auto shellRun = [&shell](const QString &path, const QString &password, const QByteArray &sql) {
        QProcess p;
        p.start(shell, {path});
        EXPECT_TRUE(p.waitForStarted());
        p.write("PRAGMA key = \"" + platform::db::KeyDerivation::keyLiteral(password) + "\";\n" + sql);
        p.closeWriteChannel();
        EXPECT_TRUE(p.waitForFinished(30000));
        return p.readAllStandardOutput().trimmed();
    };
    const QByteArray sum = "SELECT count(*), sum(length(v)), sum(id) FROM t;\n";
    const auto write = [this](const QString &name, const QString &password) {
        const QString path = makeKeyed(name, password);
        Database db = Database::open(path, password);
        Transaction t(db);
        for (int i = 2; i <= 400; ++i)
            db.execute(QStringLiteral("INSERT INTO t VALUES (?, ?)"), {i, QString(i, QChar(u'a' + i % 26))});
        t.commit();
        // Changed pages written again, and some freed.
        db.execute(QStringLiteral("DELETE FROM t WHERE id % 3 = 0"));
        return path;
    };
    std::future<QString> other =
        std::async(std::launch::async, write, QStringLiteral("other.mdb"), QStringLiteral("second"));
    const QString path = write(QStringLiteral("pages.mdb"), QStringLiteral("first"));
    const QString otherPath = other.get();
    const QByteArray expected = "267|53469|53467";
    EXPECT_EQ(shellRun(path, QStringLiteral("first"), sum), expected);
    EXPECT_EQ(shellRun(otherPath, QStringLiteral("second"), sum), expected);
    EXPECT_EQ(Database::open(path, QStringLiteral("first"))
                  .openRecordset(QStringLiteral("SELECT count(*), sum(length(v)), sum(id) FROM t"))
                  .field(2)
                  .toInt(),
              53467);

    const QString byShell = file(QStringLiteral("shell-pages.mdb"));
    shellRun(byShell, QStringLiteral("third"),
             "CREATE TABLE t (id INTEGER, v TEXT);\n"
             "WITH RECURSIVE n(k) AS (SELECT 1 UNION ALL SELECT k + 1 FROM n WHERE k < 300) "
             "INSERT INTO t SELECT k, substr(hex(zeroblob(k)), 1, k) FROM n;\n");
    const Recordset rs = Database::open(byShell, QStringLiteral("third"))
                             .openRecordset(QStringLiteral("SELECT count(*), sum(length(v)) FROM t"));
    EXPECT_EQ(rs.field(0).toInt(), 300);
    EXPECT_EQ(rs.field(1).toInt(), 45150);
}

TEST(KeyTool, printsTheKeyLiteralOfThePasswordReadFromStandardInput)
{
    QProcess p;
    p.start(QStringLiteral(PLENORA_BIN_DIR "/plenora-dbkey"), {});
    ASSERT_TRUE(p.waitForStarted());
    p.write("QIRUM\n");
    p.closeWriteChannel();
    ASSERT_TRUE(p.waitForFinished(30000));
    EXPECT_EQ(p.exitCode(), 0);
    EXPECT_EQ(p.readAllStandardOutput().trimmed(), platform::db::KeyDerivation::keyLiteral(QStringLiteral("QIRUM")));

    // No password, no key: an empty password stands for an unencrypted file.
    QProcess empty;
    empty.start(QStringLiteral(PLENORA_BIN_DIR "/plenora-dbkey"), {});
    ASSERT_TRUE(empty.waitForStarted());
    empty.closeWriteChannel();
    ASSERT_TRUE(empty.waitForFinished(30000));
    EXPECT_NE(empty.exitCode(), 0);
    EXPECT_TRUE(empty.readAllStandardOutput().isEmpty());
}

TEST(KeyDerivation, isStablePerPasswordAndDiffersBetweenPasswords)
{
    using platform::db::KeyDerivation;
    // The keys of existing installations depend on these exact settings.
    const QByteArray a = KeyDerivation::hexKey(QStringLiteral("QIRUM"));
    EXPECT_EQ(a, QByteArray("272cfe2693f589f563b09f73e4a052a2f88989ab2bfd8f632f543e6b5f83973f"));
    // A password in UTF-8 of several bytes a character, and one longer than a
    // digest block (hashed first), against an independent PBKDF2.
    EXPECT_EQ(KeyDerivation::hexKey(QStringLiteral("平成のパスワード")),
              QByteArray("f8c4642b66ffbfc0f6d1e6bc601415ca19ffcf4629445e07e3f1cbbd66abd587"));
    EXPECT_EQ(KeyDerivation::hexKey(QString(70, u'x')),
              QByteArray("f6e00ca1864f58cac41c6db08ae3ee82783b06f2ff80a3b627c0018f5bfaad7b"));
    EXPECT_EQ(KeyDerivation::hexKey(QStringLiteral("QIRUM")), a);
    EXPECT_NE(KeyDerivation::hexKey(QStringLiteral("QIRUN")), a);
    EXPECT_EQ(KeyDerivation::keyLiteral(QStringLiteral("QIRUM")), "x'" + a + "'");
    EXPECT_THROW(KeyDerivation::hexKey(QString()), platform::db::DbError);
}

TEST(KeyDerivation, givesTheKeysOfTheLibrarysOwnPbkdf2)
{
    using platform::db::KeyDerivation;
    // Passwords about the lengths where HMAC changes its way (a key of a
    // whole digest block is padded, a longer one hashed first), and of
    // characters of several bytes in UTF-8.
    for (const QString &password :
         {QStringLiteral("a"), QString(20, u'k'), QString(63, u'p'), QString(64, u'p'), QString(65, u'p'),
          QStringLiteral("保険料計算のパスワード"), QString(21, u'漢') /* 63 bytes */,
          QString(22, u'漢') /* 66 bytes */, QString(200, u'z')}) {
        const QByteArray utf8 = password.toUtf8();
        unsigned char expected[KeyDerivation::KeyBytes];
        ASSERT_EQ(PKCS5_PBKDF2_HMAC(utf8.constData(), int(utf8.size()),
                                    reinterpret_cast<const unsigned char *>(KeyDerivation::salt().constData()),
                                    int(KeyDerivation::salt().size()), KeyDerivation::Iterations, EVP_sha1(),
                                    int(sizeof expected), expected),
                  1);
        EXPECT_EQ(KeyDerivation::hexKey(password),
                  QByteArray(reinterpret_cast<const char *>(expected), sizeof expected).toHex())
            << utf8.size() << " bytes";
    }
}

TEST(KeyDerivation, derivesEachPasswordOnceWhenThreadsAskAtOnce)
{
    using platform::db::KeyDerivation;
    const int before = KeyDerivation::derivations();
    std::vector<QByteArray> keys(6);
    std::vector<std::thread> threads;
    for (QByteArray &key : keys)
        threads.emplace_back([&key] { key = KeyDerivation::hexKey(QStringLiteral("asked at once")); });
    for (std::thread &t : threads)
        t.join();
    EXPECT_EQ(KeyDerivation::derivations() - before, 1);
    for (const QByteArray &key : keys)
        EXPECT_EQ(key, keys.front());
}

TEST(KeyDerivation, derivesAheadWhatTheListAndTheFurtherStepName)
{
    using platform::db::KeyDerivation;
    const int before = KeyDerivation::derivations();
    // A password listed twice, an empty one and those the further step reads:
    // each key is derived once, whether the background or the caller gets to
    // it first, and is the key derived directly.
    KeyDerivation::deriveAhead({QStringLiteral("ahead 1"), QString(), QStringLiteral("ahead 1")}, [] {
        return QStringList{QStringLiteral("ahead 2"), QStringLiteral("ahead 3"), QStringLiteral("ahead 1")};
    });
    // A further step that fails leaves its keys to be derived when used.
    KeyDerivation::deriveAhead({},
                               []() -> QStringList { throw DbError(DbError::Code::NotFound, QStringLiteral("x")); });
    const QByteArray first = KeyDerivation::hexKey(QStringLiteral("ahead 1"));
    KeyDerivation::hexKey(QStringLiteral("ahead 2"));
    KeyDerivation::hexKey(QStringLiteral("ahead 3"));
    EXPECT_EQ(KeyDerivation::derivations() - before, 3);
    EXPECT_EQ(first, QByteArray("665b3c15676077e3196bf00409b5742911eb18a5db566c55526333225f2e26cf"));
    EXPECT_EQ(KeyDerivation::hexKey(QStringLiteral("ahead 1")), first);
}

TEST(KeyDerivation, runsTheFollowingStepOnceTheKeysAreDerived)
{
    using platform::db::KeyDerivation;
    const int before = KeyDerivation::derivations();
    // Shared with the background runs, which may outlive a failed assertion.
    const auto derivedByThen = std::make_shared<std::promise<int>>();
    const auto afterAFailingStep = std::make_shared<std::promise<int>>();
    KeyDerivation::deriveAhead(
        {QStringLiteral("ahead 4")}, [] { return QStringList{QStringLiteral("ahead 5")}; },
        [derivedByThen, before] { derivedByThen->set_value(KeyDerivation::derivations() - before); });
    KeyDerivation::deriveAhead(
        {}, []() -> QStringList { throw DbError(DbError::Code::NotFound, QStringLiteral("x")); },
        [afterAFailingStep] { afterAFailingStep->set_value(1); });
    auto derived = derivedByThen->get_future();
    auto failing = afterAFailingStep->get_future();
    ASSERT_EQ(derived.wait_for(std::chrono::seconds(60)), std::future_status::ready);
    EXPECT_EQ(derived.get(), 2) << "both keys, the listed and the further one, before the step";
    ASSERT_EQ(failing.wait_for(std::chrono::seconds(60)), std::future_status::ready);
    EXPECT_EQ(failing.get(), 1);
}

// A program that ends with exit() while a run ahead still uses the crypto
// library (the workbook passwords' rounds draw random bytes): the library's
// own clean-up at exit must wait until the runs are waited for, or the run
// meets a freed library. The run is the process's first use of the library,
// as where the keys were all kept and the rounds are the first to need it.
TEST(KeyDerivation, aRunAheadStillUsingTheCryptoLibraryAtExitEndsBeforeIt)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            using platform::db::KeyDerivation;
            std::atomic<bool> drawing{false};
            KeyDerivation::deriveAhead(
                {}, {},
                [&drawing] {
                    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(400);
                    unsigned char bytes[64];
                    while (std::chrono::steady_clock::now() < end) {
                        if (RAND_bytes(bytes, sizeof bytes) != 1)
                            std::_Exit(3);
                        drawing = true;
                    }
                },
                KeyDerivation::AheadPriority::Callers);
            while (!drawing)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}

// The keys ahead run below the program's priority, every step of them: the
// user-interface thread keeps its processor while the keys are derived. A
// run asked to keep the caller's priority runs at it.
TEST(KeyDerivation, derivesAheadBelowTheCallersPriority)
{
    using platform::db::KeyDerivation;
    const auto niceness = [] {
        errno = 0;
        return ::getpriority(PRIO_PROCESS, id_t(::gettid()));
    };
    const int caller = niceness();
    const auto inMore = std::make_shared<std::promise<int>>();
    const auto inThen = std::make_shared<std::promise<int>>();
    KeyDerivation::deriveAhead(
        {QStringLiteral("ahead 6")},
        [inMore, niceness] {
            inMore->set_value(niceness());
            return QStringList{};
        },
        [inThen, niceness] { inThen->set_value(niceness()); });
    // A run asked to keep the caller's priority keeps it, every step.
    const auto callersMore = std::make_shared<std::promise<int>>();
    const auto callersThen = std::make_shared<std::promise<int>>();
    KeyDerivation::deriveAhead(
        {QStringLiteral("ahead 7")},
        [callersMore, niceness] {
            callersMore->set_value(niceness());
            return QStringList{};
        },
        [callersThen, niceness] { callersThen->set_value(niceness()); }, KeyDerivation::AheadPriority::Callers);
    auto more = inMore->get_future();
    auto then = inThen->get_future();
    ASSERT_EQ(then.wait_for(std::chrono::seconds(60)), std::future_status::ready);
    EXPECT_EQ(more.get(), std::min(caller + 10, 19));
    EXPECT_EQ(then.get(), std::min(caller + 10, 19));
    auto keptMore = callersMore->get_future();
    auto keptThen = callersThen->get_future();
    ASSERT_EQ(keptThen.wait_for(std::chrono::seconds(60)), std::future_status::ready);
    EXPECT_EQ(keptMore.get(), caller);
    EXPECT_EQ(keptThen.get(), caller);
    EXPECT_EQ(niceness(), caller) << "the caller's own priority is left as it was";
}

} // namespace
