/*
 * Follows linked tables through their life: a name in a front database is linked to a table in
 * another keyed file, used in statements, pointed at a different file, detached, and linked again
 * after that file's key has changed. The fixture makes two data files with the same tables but a
 * different customer name, so the name found by a join tells which file the links reach. A last
 * test, on a database of its own, covers the restart of automatic numbering.
 */
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/db/Transaction.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using platform::db::Database;
using platform::db::DbError;
using platform::db::Transaction;

namespace {

// A front database whose linked tables point at tables of two keyed files, as
// the list tool's database points at the files of one customer list.
class LinkedTableTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_front = file(QStringLiteral("front.mdb"));
        // The connection is a temporary that ends with this statement, so each test opens the
        // front file itself.
        Database::create(m_front, QStringLiteral("front-pw"))
            .executeScript(QStringLiteral("CREATE TABLE W (id INTEGER, name TEXT);"));
        m_data1 = makeData(QStringLiteral("one.mdb"), QStringLiteral("pw-one"), QStringLiteral("first"));
        m_data2 = makeData(QStringLiteral("two.mdb"), QStringLiteral("pw-two"), QStringLiteral("second"));
    }

    QString file(const QString &name) const { return m_dir.filePath(name); }

    // Tables C (customers) and N (names) with one customer each.
    QString makeData(const QString &name, const QString &password, const QString &who)
    {
        const QString path = file(name);
        // Local on purpose: only the path is returned, so the fixture keeps no connection that
        // could stand in the way of an exclusive open later.
        Database db = Database::create(path, password);
        db.executeScript(QStringLiteral("CREATE TABLE C (id INTEGER, age INTEGER);"
                                        "CREATE TABLE N (id INTEGER, name TEXT);"
                                        "INSERT INTO C VALUES (1, 40); INSERT INTO N VALUES (1, '")
                         + who + QStringLiteral("');"));
        return path;
    }

    // Points the two links at one file, L1 at the customers and L2 at the names. Calling it again
    // under the same link names replaces what they pointed at.
    void linkTo(Database &db, const QString &path, const QString &password)
    {
        db.setLink(QStringLiteral("L1"), path, QStringLiteral("C"), password);
        db.setLink(QStringLiteral("L2"), path, QStringLiteral("N"), password);
    }

    // Works only while customer 1 is still 40 years old, as the join is filtered on that age. The
    // first test therefore calls it before its UPDATE makes the age 41.
    static QString joinedName(Database &db)
    {
        return db
            .openRecordset(QStringLiteral("SELECT L2.name FROM L1 INNER JOIN L2 ON L1.id = L2.id WHERE L1.age = ?"),
                           {40})
            .field(0)
            .toString();
    }

    // Removes the files with the fixture; the paths below point into it.
    QTemporaryDir m_dir;
    QString m_front, m_data1, m_data2;
};

TEST_F(LinkedTableTest, statementsReadAndWriteTheLinkedTablesAcrossReopens)
{
    {
        // The inner scope ends this connection, so what is read after it comes from the files and
        // not from the state of this object.
        Database db = Database::open(m_front, QStringLiteral("front-pw"));
        linkTo(db, m_data1, QStringLiteral("pw-one"));
        EXPECT_EQ(joinedName(db), QStringLiteral("first"));
        db.execute(QStringLiteral("INSERT INTO L1 (id, age) VALUES (?, ?)"), {2, 55});
        db.execute(QStringLiteral("UPDATE L1 SET age = age + 1 WHERE id = ?"), {1});
        // A set-based copy from a link into a local table in one statement.
        db.execute(QStringLiteral("INSERT INTO W (id, name) SELECT L1.id, L2.name FROM L1 INNER JOIN L2 "
                                  "ON L1.id = L2.id"));
        // Customer 2 was added to L1 but has no row in L2, so the inner join copied customer 1
        // alone.
        EXPECT_EQ(db.openRecordset(QStringLiteral("SELECT name FROM W")).field(0).toString(), QStringLiteral("first"));
        // A name inside a text or after a "." is not a link.
        EXPECT_EQ(db.openRecordset(QStringLiteral("SELECT 'L1' AS t")).field(0).toString(), QStringLiteral("L1"));
    }
    // The link lives in the front file: a new connection resolves it at once.
    Database db = Database::open(m_front, QStringLiteral("front-pw"));
    // The link was set as "L1"; asking for "l1" shows that its name is found without regard to
    // case.
    EXPECT_EQ(db.linkPath(QStringLiteral("l1")), m_data1);
    EXPECT_EQ(db.openRecordset(QStringLiteral("SELECT count(*) FROM L1")).field(0).toInt(), 2);
    // The 40 from the setup plus the 1 added through the link.
    EXPECT_EQ(db.openRecordset(QStringLiteral("SELECT age FROM L1 WHERE id = 1")).field(0).toInt(), 41);
    // And the linked file holds the rows itself.
    db.close();
    // Opened by its own path and key and under the table's own name C, so neither the front file
    // nor a link takes part in this read.
    Database data = Database::open(m_data1, QStringLiteral("pw-one"));
    EXPECT_EQ(data.openRecordset(QStringLiteral("SELECT age FROM C WHERE id = 2")).field(0).toInt(), 55);
}

TEST_F(LinkedTableTest, relinkingSwitchesTheFilesAndAFailedLinkKeepsTheOldOne)
{
    Database db = Database::open(m_front, QStringLiteral("front-pw"));
    linkTo(db, m_data1, QStringLiteral("pw-one"));
    linkTo(db, m_data2, QStringLiteral("pw-two"));
    EXPECT_EQ(joinedName(db), QStringLiteral("second"));

    // Tries a link that must fail and returns the error's code. The fixture's passwords start with
    // "pw-", so searching the message for that prefix shows whether one of them got into the text.
    auto linkError = [&](const QString &path, const QString &table, const QString &password) {
        try {
            db.setLink(QStringLiteral("L1"), path, table, password);
        } catch (const DbError &e) {
            EXPECT_FALSE(QString::fromUtf8(e.what()).contains(QStringLiteral("pw-"))) << e.what();
            return e.code();
        }
        // FAIL() returns without a value and cannot be used in a lambda that yields a code. The
        // failure is recorded here, so the test fails even where the Sql code returned next is the
        // expected one.
        ADD_FAILURE() << "link accepted";
        return DbError::Code::Sql;
    };
    // The four attempts fail for different reasons: no such file, a wrong key, no such table in a
    // file that opens, and a table name that is not a valid identifier.
    EXPECT_EQ(linkError(file(QStringLiteral("none.mdb")), QStringLiteral("C"), QStringLiteral("pw-one")),
              DbError::Code::NotFound);
    EXPECT_EQ(linkError(m_data1, QStringLiteral("C"), QStringLiteral("wrong")), DbError::Code::NotADatabase);
    EXPECT_EQ(linkError(m_data1, QStringLiteral("Missing"), QStringLiteral("pw-one")), DbError::Code::Sql);
    EXPECT_EQ(linkError(m_data1, QStringLiteral("C; DROP TABLE W"), QStringLiteral("pw-one")),
              DbError::Code::InvalidIdentifier);
    // The path shows that the stored link was kept, the join that it still works after four failed
    // attempts.
    EXPECT_EQ(db.linkPath(QStringLiteral("L1")), m_data2);
    EXPECT_EQ(joinedName(db), QStringLiteral("second"));

    // Both links of one file share one attachment, so one transaction spans
    // writes through both.
    {
        Transaction t(db);
        db.execute(QStringLiteral("INSERT INTO L1 VALUES (3, 30)"));
        db.execute(QStringLiteral("INSERT INTO L2 VALUES (3, 'third')"));
        t.commit();
    }
    // The name from the setup and the one just committed.
    EXPECT_EQ(db.openRecordset(QStringLiteral("SELECT count(*) FROM L2")).field(0).toInt(), 2);
}

TEST_F(LinkedTableTest, detachedFileCanBeRekeyedExclusivelyAndRelinkedWithTheNewKey)
{
    Database db = Database::open(m_front, QStringLiteral("front-pw"));
    linkTo(db, m_data1, QStringLiteral("pw-one"));
    // Gives up the hold on the data file, without which it could not be opened exclusively below.
    // The links stay recorded in the front file, but a statement that uses L1 now fails.
    db.detachLinks();
    EXPECT_THROW(db.openRecordset(QStringLiteral("SELECT count(*) FROM L1")), DbError);
    {
        // Kept in a scope of its own, because the exclusive hold must end before the ordinary
        // opens that follow.
        Database data = Database::openExclusive(m_data1, QStringLiteral("pw-one"));
        // While the exclusive connection holds the file, nobody else reads it.
        EXPECT_THROW(
            {
                Database other = Database::open(m_data1, QStringLiteral("pw-one"));
                other.openRecordset(QStringLiteral("SELECT count(*) FROM C"));
            },
            DbError);
        data.rekey(QStringLiteral("pw-new"));
        // The refused call leaves the key set just before in force: "pw-new" still opens the file
        // below.
        EXPECT_THROW(data.rekey(QString()), DbError);
    }
    EXPECT_THROW(Database::open(m_data1, QStringLiteral("pw-one")), DbError);
    EXPECT_EQ(Database::open(m_data1, QStringLiteral("pw-new"))
                  .openRecordset(QStringLiteral("SELECT count(*) FROM C"))
                  .field(0)
                  .toInt(),
              1);
    // The stored link still names the old key: it stays unattached until relinked.
    db.refreshLinks();
    EXPECT_THROW(db.openRecordset(QStringLiteral("SELECT count(*) FROM L1")), DbError);
    // Linking again stores the new key with the link. The join finds "first", so the rekeying left
    // the rows as they were.
    linkTo(db, m_data1, QStringLiteral("pw-new"));
    EXPECT_EQ(joinedName(db), QStringLiteral("first"));
}

TEST(AutoNumber, seedResetNumbersTheNextRowsFromOne)
{
    QTemporaryDir dir;
    Database db = Database::create(dir.filePath(QStringLiteral("w.mdb")), QString());
    db.executeScript(QStringLiteral("CREATE TABLE W0001 (W0001_ID INTEGER PRIMARY KEY AUTOINCREMENT, v TEXT);"
                                    "CREATE TABLE Other (id INTEGER PRIMARY KEY AUTOINCREMENT, v TEXT);"
                                    "INSERT INTO W0001 (v) VALUES ('a'), ('b'), ('c');"
                                    "INSERT INTO Other (v) VALUES ('x'), ('y');"));
    // Deleting the rows does not turn the counter back: after 'a', 'b' and 'c' the next number
    // would be 4.
    db.execute(QStringLiteral("DELETE FROM W0001"));
    db.execute(QStringLiteral("DELETE FROM Other"));
    // Without the reset the numbering goes on after the deleted rows.
    db.execute(QStringLiteral("INSERT INTO Other (v) VALUES ('z')"));
    EXPECT_EQ(db.openRecordset(QStringLiteral("SELECT id FROM Other")).field(0).toInt(), 3);

    // Done once the table is empty, so numbers 1 and 2 are free for the rows added next.
    db.resetAutoNumber(QStringLiteral("W0001"));
    db.execute(QStringLiteral("INSERT INTO W0001 (v) VALUES ('d'), ('e')"));
    auto rs = db.openRecordset(QStringLiteral("SELECT W0001_ID FROM W0001 ORDER BY W0001_ID"));
    EXPECT_EQ(rs.field(0).toInt(), 1);
    rs.moveNext();
    EXPECT_EQ(rs.field(0).toInt(), 2);
    // The table name has to pass as an identifier, so text with a second statement in it is
    // refused.
    EXPECT_THROW(db.resetAutoNumber(QStringLiteral("W0001; DROP TABLE Other")), DbError);
}

} // namespace
