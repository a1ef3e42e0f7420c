#include "platform/db/WriteMark.h"

#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/db/Transaction.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <functional>
#include <vector>

using platform::db::Database;
using platform::db::DbError;
using platform::db::WriteMark;

namespace {

const QStringList Tables = {QStringLiteral("a"), QStringLiteral("b")};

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
    WriteMark::keep(f.db, QStringLiteral("main"), Tables);
    const auto first = WriteMark::of(f.db, QStringLiteral("main"), Tables);
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(first->size(), 16);
    // Kept again (a trigger was missing): a new mark, since the writes
    // without the trigger drew none.
    WriteMark::keep(f.db, QStringLiteral("main"), Tables);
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
    WriteMark::keep(f.db, QStringLiteral("second"), {QStringLiteral("a")});
    EXPECT_FALSE(WriteMark::of(f.db, QStringLiteral("main"), {QStringLiteral("a")}).has_value());
    const auto attached = WriteMark::of(f.db, QStringLiteral("second"), {QStringLiteral("a")});
    ASSERT_TRUE(attached.has_value());
    f.db.execute(QStringLiteral("INSERT INTO second.a VALUES ('2', 'z')"));
    EXPECT_NE(WriteMark::of(f.db, QStringLiteral("second"), {QStringLiteral("a")}), attached);
    // Asked for a table it does not mark.
    EXPECT_FALSE(WriteMark::of(f.db, QStringLiteral("second"), Tables).has_value());

    WriteMark::keep(f.db, QStringLiteral("main"), Tables);
    f.db.executeScript(QStringLiteral("DROP TABLE b; CREATE TABLE b (k TEXT, v TEXT);"));
    EXPECT_FALSE(WriteMark::of(f.db, QStringLiteral("main"), Tables).has_value());
    EXPECT_TRUE(WriteMark::of(f.db, QStringLiteral("main"), {QStringLiteral("a")}).has_value());
    f.db.executeScript(QStringLiteral("DELETE FROM plenora_write_mark;"));
    EXPECT_FALSE(WriteMark::of(f.db, QStringLiteral("main"), {QStringLiteral("a")}).has_value());

    Files fresh;
    EXPECT_THROW(WriteMark::keep(fresh.db, QStringLiteral("main"), {QStringLiteral("a"), QStringLiteral("missing")}),
                 DbError);
    EXPECT_EQ(
        fresh.db.openRecordset(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name LIKE 'plenora_write*'"))
            .field(0)
            .toInt(),
        0);
    EXPECT_THROW(WriteMark::keep(fresh.db, QStringLiteral("main"), {QStringLiteral("a; DROP TABLE a")}), DbError);
}
