#include "platform/db/RowReader.h"

#include "platform/db/Database.h"
#include "platform/db/DbError.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

using platform::db::Database;
using platform::db::DbError;
using platform::db::RowReader;

namespace {

// A keyed file with a table of ten rows, k = 1 … 10.
class RowReaderTest : public ::testing::Test
{
protected:
    RowReaderTest()
        : m_db(Database::create(m_dir.filePath(QStringLiteral("r.mdb")), QStringLiteral("pw")))
    {
        m_db.executeScript(QStringLiteral("CREATE TABLE t (k INTEGER, s TEXT); WITH RECURSIVE n(k) AS (SELECT 1 "
                                          "UNION ALL SELECT k + 1 FROM n WHERE k < 10) INSERT INTO t SELECT k, "
                                          "'行' || k FROM n;"));
    }

    QTemporaryDir m_dir;
    Database m_db;
};

// Two readers stepped in turn on one connection each give their own rows in
// their own order, with their parameters bound; a statement written between
// two steps runs; a reader past its end stays there.
TEST_F(RowReaderTest, readersSteppedInTurnGiveEachItsOwnRows)
{
    RowReader up(m_db, QStringLiteral("SELECT k, s FROM t WHERE k > ? ORDER BY k"), {6});
    RowReader down(m_db, QStringLiteral("SELECT k FROM t WHERE k <= ? ORDER BY k DESC"), {3});
    std::vector<qint64> ups, downs;
    QStringList texts;
    bool more = true;
    while (more) {
        more = false;
        if (up.next()) {
            ups.push_back(up.row().field(0).toLongLong());
            texts << up.row().text(1);
            more = true;
        }
        // Another statement of the connection between two steps.
        EXPECT_EQ(m_db.openRecordset(QStringLiteral("SELECT count(*) FROM t")).field(0).toInt(), 10);
        if (down.next()) {
            downs.push_back(down.row().field(0).toLongLong());
            more = true;
        }
    }
    EXPECT_EQ(ups, (std::vector<qint64>{7, 8, 9, 10}));
    EXPECT_EQ(texts, (QStringList{QStringLiteral("行7"), QStringLiteral("行8"), QStringLiteral("行9"),
                                  QStringLiteral("行10")}));
    EXPECT_EQ(downs, (std::vector<qint64>{3, 2, 1}));
    EXPECT_FALSE(up.next());
    EXPECT_FALSE(down.next());
}

// A reader that cannot be made throws as the connection's other queries do:
// another number of values than "?"s, a statement the engine refuses; the
// connection stays usable.
TEST_F(RowReaderTest, aReaderThatCannotBeMadeThrows)
{
    struct Case
    {
        const char *name;
        QString sql;
        QVariantList params;
        DbError::Code code;
    };
    const Case cases[] = {
        {"one value too few",
         QStringLiteral("SELECT k FROM t WHERE k > ? AND k < ?"),
         {1},
         DbError::Code::InvalidParameter},
        {"one value too many", QStringLiteral("SELECT k FROM t"), {1}, DbError::Code::InvalidParameter},
        {"no such table", QStringLiteral("SELECT k FROM nothing"), {}, DbError::Code::Sql},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        try {
            RowReader reader(m_db, c.sql, c.params);
            ADD_FAILURE() << "made";
        } catch (const DbError &e) {
            EXPECT_EQ(e.code(), c.code);
        }
    }
    RowReader reader(m_db, QStringLiteral("SELECT count(*) FROM t"), {});
    ASSERT_TRUE(reader.next());
    EXPECT_EQ(reader.row().field(0).toInt(), 10);
}

} // namespace
