#include "platform/db/WriteMark.h"

#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/db/Transaction.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <functional>
#include <vector>

using platform::db::Database;
using platform::db::DbError;
using platform::db::WriteMark;

namespace {

const QStringList Tables = {QStringLiteral("a"), QStringLiteral("b")};
// The key of the marked tables' rows.
const QStringList Keys = {QStringLiteral("k")};

struct Files
{
    QTemporaryDir dir;
    Database db = make(QStringLiteral("main.db"));

    Database make(const QString &name)
    {
        Database made = Database::create(dir.filePath(name), QString());
        made.executeScript(QStringLiteral("CREATE TABLE a (k TEXT PRIMARY KEY, v TEXT); "
                                          "CREATE TABLE b (k TEXT, v TEXT); CREATE TABLE c (v TEXT); "
                                          "INSERT INTO a VALUES ('1', 'x'); INSERT INTO b VALUES ('1', 'y');"));
        return made;
    }
};

} // namespace

// Every insert, change and delete of a row of a marked table, by any
// connection, draws a new mark in the same transaction; a read, a write of
// another table and a write rolled back leave it.
TEST(WriteMark, everyWriteOfAMarkedTableDrawsANewMark)
{
    Files f;
    EXPECT_FALSE(WriteMark::of(f.db, QStringLiteral("main"), Tables).has_value());
    WriteMark::keep(f.db, QStringLiteral("main"), Tables, Keys);
    const auto first = WriteMark::of(f.db, QStringLiteral("main"), Tables);
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(first->size(), 16);
    // Kept again (a trigger was missing): a new mark, since the writes
    // without the trigger drew none.
    WriteMark::keep(f.db, QStringLiteral("main"), Tables, Keys);
    const auto again = WriteMark::of(f.db, QStringLiteral("main"), Tables);
    EXPECT_TRUE(again.has_value());
    EXPECT_NE(again, first);

    struct Case
    {
        const char *what;
        QString sql;
        bool draws;
    };
    const std::vector<Case> cases = {
        {"insert into a", QStringLiteral("INSERT INTO a VALUES ('2', 'z')"), true},
        {"change of a", QStringLiteral("UPDATE a SET v = 'w' WHERE k = '1'"), true},
        {"delete from a", QStringLiteral("DELETE FROM a WHERE k = '2'"), true},
        {"insert into b", QStringLiteral("INSERT INTO b VALUES ('2', 'z')"), true},
        {"change of b", QStringLiteral("UPDATE b SET v = 'w'"), true},
        {"delete from b", QStringLiteral("DELETE FROM b WHERE k = '2'"), true},
        {"replace in a", QStringLiteral("INSERT OR REPLACE INTO a VALUES ('1', 'r')"), true},
        {"a change that matches no row", QStringLiteral("UPDATE a SET v = 'q' WHERE k = 'none'"), false},
        {"a write of an unmarked table", QStringLiteral("INSERT INTO c VALUES ('v')"), false},
        {"a read", QStringLiteral("SELECT count(*) FROM a"), false},
    };
    QByteArray mark = *again;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Through another connection, as another program writes.
        Database other = Database::open(f.db.path(), QString());
        other.execute(c.sql);
        const QByteArray now = WriteMark::of(f.db, QStringLiteral("main"), Tables).value_or(QByteArray());
        EXPECT_EQ(now != mark, c.draws);
        mark = now;
    }
    {
        platform::db::Transaction rolledBack(f.db);
        f.db.execute(QStringLiteral("INSERT INTO a VALUES ('3', 'z')"));
        EXPECT_NE(WriteMark::of(f.db, QStringLiteral("main"), Tables), mark);
    }
    EXPECT_EQ(WriteMark::of(f.db, QStringLiteral("main"), Tables), mark);
}

// The mark of an attached file is its own; a file whose table of the mark or
// any trigger is gone (a table dropped and made again) has none; a keep
// that fails leaves nothing of it.
TEST(WriteMark, aFileWithoutEveryTriggerHasNoMark)
{
    Files f;
    Database second = f.make(QStringLiteral("second.db"));
    second.close();
    f.db.attach(QStringLiteral("second"), f.dir.filePath(QStringLiteral("second.db")), QString());
    WriteMark::keep(f.db, QStringLiteral("second"), {QStringLiteral("a")}, Keys);
    EXPECT_FALSE(WriteMark::of(f.db, QStringLiteral("main"), {QStringLiteral("a")}).has_value());
    const auto attached = WriteMark::of(f.db, QStringLiteral("second"), {QStringLiteral("a")});
    ASSERT_TRUE(attached.has_value());
    f.db.execute(QStringLiteral("INSERT INTO second.a VALUES ('2', 'z')"));
    EXPECT_NE(WriteMark::of(f.db, QStringLiteral("second"), {QStringLiteral("a")}), attached);
    // Asked for a table it does not mark.
    EXPECT_FALSE(WriteMark::of(f.db, QStringLiteral("second"), Tables).has_value());

    WriteMark::keep(f.db, QStringLiteral("main"), Tables, Keys);
    f.db.executeScript(QStringLiteral("DROP TABLE b; CREATE TABLE b (k TEXT, v TEXT);"));
    EXPECT_FALSE(WriteMark::of(f.db, QStringLiteral("main"), Tables).has_value());
    EXPECT_TRUE(WriteMark::of(f.db, QStringLiteral("main"), {QStringLiteral("a")}).has_value());
    f.db.executeScript(QStringLiteral("DELETE FROM plenora_write_mark;"));
    EXPECT_FALSE(WriteMark::of(f.db, QStringLiteral("main"), {QStringLiteral("a")}).has_value());

    Files fresh;
    EXPECT_THROW(
        WriteMark::keep(fresh.db, QStringLiteral("main"), {QStringLiteral("a"), QStringLiteral("missing")}, Keys),
        DbError);
    EXPECT_EQ(
        fresh.db.openRecordset(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name LIKE 'plenora_write*'"))
            .field(0)
            .toInt(),
        0);
    EXPECT_THROW(WriteMark::keep(fresh.db, QStringLiteral("main"), {QStringLiteral("a; DROP TABLE a")}, Keys), DbError);
}

namespace {

// Tables of designs keyed by owner and name, as the store's are.
struct Keyed
{
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("keyed.db"));
    Database db = make();
    const QStringList tables = {QStringLiteral("d"), QStringLiteral("r")};
    const QStringList keys = {QStringLiteral("o"), QStringLiteral("n")};

    Database make()
    {
        Database made = Database::create(path, QString());
        made.executeScript(QStringLiteral("CREATE TABLE d (o TEXT, n TEXT, v TEXT, PRIMARY KEY (o, n)); "
                                          "CREATE TABLE r (o TEXT, n TEXT, i INTEGER); CREATE TABLE u (v TEXT); "
                                          "INSERT INTO d VALUES ('me', 'a', '1'), ('you', 'b', '1');"));
        return made;
    }
    WriteMark::State state() { return WriteMark::stateOf(db, QStringLiteral("main"), tables).value(); }
    std::optional<std::vector<WriteMark::Written>> since(const WriteMark::State &from)
    {
        return WriteMark::writtenSince(db, QStringLiteral("main"), tables, from, QStringLiteral("me"));
    }
    // Another program's statement.
    void write(const QString &sql) { Database::open(path, QString()).executeScript(sql); }
};

// The written rows as "owner/name" each, "<owner/name" after one whose key
// changed.
QStringList keysOf(const std::vector<WriteMark::Written> &written)
{
    QStringList keys;
    for (const WriteMark::Written &w : written) {
        keys << w.key.value(0).toString() + u'/' + w.key.value(1).toString();
        if (!w.was.isEmpty())
            keys.last() += QStringLiteral(" <") + w.was.value(0).toString() + u'/' + w.was.value(1).toString();
    }
    return keys;
}

} // namespace

// The history tells every row any program wrote since a state, of the owner
// asked for (as the row is now, or was before its key changed), in the order
// written; a write of no marked table, one that matched no row and one
// rolled back leave the state as it was.
TEST(WriteMark, theHistoryTellsTheKeysWrittenSinceAState)
{
    Keyed f;
    EXPECT_FALSE(WriteMark::stateOf(f.db, QStringLiteral("main"), f.tables).has_value());
    WriteMark::keep(f.db, QStringLiteral("main"), f.tables, f.keys);
    const WriteMark::State start = f.state();
    EXPECT_EQ(start.last, 0);
    EXPECT_EQ(start.mark, WriteMark::of(f.db, QStringLiteral("main"), f.tables));
    EXPECT_EQ(keysOf(f.since(start).value()), QStringList());

    struct Case
    {
        const char *what;
        QString sql;
        QStringList written;
    };
    const std::vector<Case> cases = {
        {"an insert", QStringLiteral("INSERT INTO d VALUES ('me', 'x', '1')"), {QStringLiteral("me/x")}},
        {"another owner's insert", QStringLiteral("INSERT INTO d VALUES ('you', 'y', '1')"), {}},
        {"a change", QStringLiteral("UPDATE d SET v = '2' WHERE n = 'x'"), {QStringLiteral("me/x")}},
        {"a rename", QStringLiteral("UPDATE d SET n = 'z' WHERE n = 'x'"), {QStringLiteral("me/z <me/x")}},
        {"another owner's design made this one's",
         QStringLiteral("UPDATE d SET o = 'me' WHERE n = 'y'"),
         {QStringLiteral("me/y <you/y")}},
        {"this owner's design made another's",
         QStringLiteral("UPDATE d SET o = 'you', n = 'w' WHERE n = 'y'"),
         {QStringLiteral("you/w <me/y")}},
        {"a delete", QStringLiteral("DELETE FROM d WHERE n = 'z'"), {QStringLiteral("me/z")}},
        {"rows of the second table in one statement",
         QStringLiteral("INSERT INTO r VALUES ('me', 'a', 0), ('you', 'b', 0), ('me', 'c', 1)"),
         {QStringLiteral("me/a"), QStringLiteral("me/c")}},
        {"a replace", QStringLiteral("INSERT OR REPLACE INTO d VALUES ('me', 'a', '9')"), {QStringLiteral("me/a")}},
        {"a change that matches no row", QStringLiteral("UPDATE d SET v = '3' WHERE n = 'none'"), {}},
        {"a write of an unmarked table", QStringLiteral("INSERT INTO u VALUES ('v')"), {}},
        {"a write rolled back",
         QStringLiteral("SAVEPOINT s; INSERT INTO d VALUES ('me', 'q', '1'); ROLLBACK TO s; RELEASE s;"),
         {}},
    };
    QStringList all;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const WriteMark::State before = f.state();
        f.write(c.sql);
        const auto written = f.since(before);
        ASSERT_TRUE(written.has_value());
        EXPECT_EQ(keysOf(*written), c.written);
        all += c.written;
    }
    // From the start: all of it, in the order written.
    EXPECT_EQ(keysOf(f.since(start).value()), all);
    EXPECT_EQ(f.state().last, 11);
}

// Where the history no longer holds every write since a state, it tells
// nothing: its rows pruned, one of them gone, the file put back from a copy
// and written since, marks kept anew, or a write without the history's
// triggers.
TEST(WriteMark, theHistoryTellsNothingOnceItHasLostAWriteSinceTheState)
{
    struct Case
    {
        const char *what;
        std::function<void(Keyed &)> meanwhile;
        std::function<void(Keyed &)> beforeTheState = [](Keyed &) {};
    };
    const QString copy = QStringLiteral("copy.db");
    const std::vector<Case> cases = {
        {"a row of the history gone",
         [](Keyed &f) {
             f.write(QStringLiteral("INSERT INTO d VALUES ('you', 'p', '1'), ('you', 'q', '1'), ('you', 's', '1'); "
                                    "DELETE FROM plenora_write_history WHERE seq = (SELECT min(seq) + 1 FROM "
                                    "plenora_write_history);"));
         }},
        {"the file put back from a copy made before the state",
         [&](Keyed &f) {
             f.db.close();
             ASSERT_TRUE(QFile::remove(f.path));
             ASSERT_TRUE(QFile::rename(f.dir.filePath(copy), f.path));
             f.db = Database::open(f.path, QString());
         },
         [&](Keyed &f) { ASSERT_TRUE(QFile::copy(f.path, f.dir.filePath(copy))); }},
        {"the history dropped", [](Keyed &f) { f.write(QStringLiteral("DROP TABLE plenora_write_history")); }},
        {"the marks kept anew", [](Keyed &f) { WriteMark::keep(f.db, QStringLiteral("main"), f.tables, f.keys); }},
        {"a trigger dropped and made again by an earlier version, then a write",
         [](Keyed &f) {
             f.write(QStringLiteral(
                 "DROP TRIGGER plenora_write_mark_d_update; "
                 "CREATE TRIGGER IF NOT EXISTS plenora_write_mark_d_update AFTER UPDATE ON d FOR EACH ROW "
                 "BEGIN UPDATE plenora_write_mark SET mark = randomblob(16); END; "
                 "UPDATE d SET v = '7' WHERE n = 'b';"));
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Keyed f;
        WriteMark::keep(f.db, QStringLiteral("main"), f.tables, f.keys);
        c.beforeTheState(f);
        f.write(QStringLiteral("INSERT INTO d VALUES ('me', 'x', '1')"));
        const WriteMark::State kept = f.state();
        f.write(QStringLiteral("UPDATE d SET v = '2' WHERE n = 'b'"));
        c.meanwhile(f);
        const auto now = WriteMark::stateOf(f.db, QStringLiteral("main"), f.tables);
        if (now) {
            EXPECT_NE(*now, kept);
            f.write(QStringLiteral("INSERT INTO d VALUES ('you', 'later', '1')"));
        }
        EXPECT_FALSE(f.since(kept).has_value());
    }

    // The history keeps its last rows only: a state older than them is
    // told nothing, a later one still is.
    Keyed f;
    WriteMark::keep(f.db, QStringLiteral("main"), f.tables, f.keys);
    const WriteMark::State first = f.state();
    f.write(QStringLiteral("WITH RECURSIVE k(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM k WHERE i < %1) "
                           "INSERT INTO r SELECT 'you', 'n' || i, i FROM k;")
                .arg(WriteMark::HistoryLength));
    const WriteMark::State full = f.state();
    EXPECT_EQ(full.last, WriteMark::HistoryLength);
    ASSERT_TRUE(f.since(first).has_value());
    f.write(QStringLiteral("INSERT INTO r VALUES ('me', 'over', 0)"));
    EXPECT_EQ(f.db.openRecordset(QStringLiteral("SELECT count(*) FROM plenora_write_history")).field(0).toLongLong(),
              WriteMark::HistoryLength);
    EXPECT_FALSE(f.since(first).has_value());
    EXPECT_EQ(keysOf(f.since(full).value()), QStringList{QStringLiteral("me/over")});
}

// A file marked by an earlier version (triggers that draw the mark only)
// has a mark but no state until it is kept again, which gives its triggers
// the history under the same names; an earlier version then still finds
// every trigger and leaves them, and its keep breaks the history off.
TEST(WriteMark, triggersOfAnEarlierVersionAreMadeAnewWithTheHistory)
{
    Keyed f;
    QString earlier = QStringLiteral("CREATE TABLE IF NOT EXISTS plenora_write_mark (mark BLOB NOT NULL); "
                                     "INSERT INTO plenora_write_mark (mark) SELECT randomblob(16) "
                                     "WHERE NOT EXISTS (SELECT 1 FROM plenora_write_mark); ");
    for (const char *table : {"d", "r"})
        for (const char *kind : {"insert", "update", "delete"})
            earlier += QStringLiteral("CREATE TRIGGER IF NOT EXISTS plenora_write_mark_%1_%2 AFTER %3 ON %1 FOR "
                                      "EACH ROW BEGIN UPDATE plenora_write_mark SET mark = randomblob(16); END; ")
                           .arg(QLatin1String(table), QLatin1String(kind), QString::fromLatin1(kind).toUpper());
    earlier += QStringLiteral("UPDATE plenora_write_mark SET mark = randomblob(16);");
    f.write(earlier);
    ASSERT_TRUE(WriteMark::of(f.db, QStringLiteral("main"), f.tables).has_value());
    EXPECT_FALSE(WriteMark::stateOf(f.db, QStringLiteral("main"), f.tables).has_value());

    WriteMark::keep(f.db, QStringLiteral("main"), f.tables, f.keys);
    const WriteMark::State kept = f.state();
    f.write(QStringLiteral("UPDATE d SET v = '5' WHERE n = 'a'"));
    EXPECT_EQ(keysOf(f.since(kept).value()), QStringList{QStringLiteral("me/a")});
    EXPECT_EQ(f.db.openRecordset(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'trigger'"))
                  .field(0)
                  .toInt(),
              6);

    // The earlier version's keep, run again: its triggers are found, its new
    // mark has no row in the history.
    const WriteMark::State upgraded = f.state();
    f.write(earlier);
    ASSERT_TRUE(WriteMark::stateOf(f.db, QStringLiteral("main"), f.tables).has_value());
    EXPECT_FALSE(f.since(upgraded).has_value());
    const WriteMark::State after = f.state();
    f.write(QStringLiteral("INSERT INTO r VALUES ('me', 'a', 2)"));
    EXPECT_EQ(keysOf(f.since(after).value()), QStringList{QStringLiteral("me/a")});
}
