#include "platform/db/RowWriter.h"

#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/db/Transaction.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using platform::db::Database;
using platform::db::DbError;
using platform::db::Recordset;
using platform::db::RowWriter;
using platform::db::Transaction;
using platform::text::Money;

namespace {

const QString Insert = QStringLiteral("INSERT INTO t (k, i, r, s, m, v) VALUES (?, ?, ?, ?, ?, ?)");

// A keyed file with one table whose columns take any type, so that what the
// binding stored is read back as it is (type and value), and a unique key.
class RowWriterTest : public ::testing::Test
{
protected:
    RowWriterTest()
        : m_db(Database::create(m_dir.filePath(QStringLiteral("w.mdb")), QStringLiteral("pw")))
    {
        m_db.executeScript(QStringLiteral("CREATE TABLE t (k INTEGER UNIQUE, i, r, s, m, v);"));
    }

    // Each stored value as "type:value", row by row in rowid order.
    QStringList stored()
    {
        QStringList rows;
        Recordset rs = m_db.openRecordset(QStringLiteral(
            "SELECT typeof(k) || ':' || k, typeof(i) || ':' || IFNULL(i, ''), typeof(r) || ':' || IFNULL(r, ''), "
            "typeof(s) || ':' || IFNULL(s, ''), typeof(m) || ':' || IFNULL(m, ''), "
            "typeof(v) || ':' || IFNULL(v, '') FROM t ORDER BY rowid"));
        for (; !rs.eof(); rs.moveNext()) {
            QStringList fields;
            for (int c = 0; c < rs.fieldCount(); ++c)
                fields << rs.field(c).toString();
            rows << fields.join(u' ');
        }
        return rows;
    }

    QTemporaryDir m_dir;
    Database m_db;
};

// The typed values are stored exactly as the same values bound through
// execute() as variants: a writer is a faster way to the same rows.
TEST_F(RowWriterTest, storesEachTypedValueAsExecuteStoresItsVariant)
{
    const Money amount = Money::fromString(QStringLiteral("1234.5678"));
    m_db.execute(Insert, {1, qint64(1) << 40, 0.25, QStringLiteral("見本"), QVariant::fromValue(amount), QVariant()});
    m_db.execute(Insert, {2, -7, -1.5, QString(), QVariant::fromValue(Money()), QVariant(qlonglong(9))});
    const QStringList byExecute = stored();
    m_db.execute(QStringLiteral("DELETE FROM t"));

    RowWriter writer(m_db, Insert);
    writer.write(1, qint64(1) << 40, 0.25, QStringLiteral("見本"), amount, QVariant());
    writer.write(qint64(2), -7, -1.5, QString(), Money(), QVariant(qlonglong(9)));
    EXPECT_EQ(writer.rows(), 2);
    EXPECT_EQ(stored(), byExecute);
}

// A row the writer refuses leaves nothing of itself behind, and the writer
// goes on with the next row: a wrong count of values, a text that the engine
// would change, a row the table's constraint refuses.
TEST_F(RowWriterTest, refusedRowWritesNothingAndTheNextRowGoesIn)
{
    RowWriter writer(m_db, Insert);
    writer.write(1, 1, 1.0, QStringLiteral("a"), Money(), QVariant());

    const auto codeOf = [](const auto &write) {
        try {
            write();
        } catch (const DbError &e) {
            return e.code();
        }
        ADD_FAILURE() << "the row was written";
        return DbError::Code::Sql;
    };
    EXPECT_EQ(codeOf([&] { writer.write(2, 2, 2.0, QStringLiteral("b"), Money()); }), DbError::Code::InvalidParameter);
    EXPECT_EQ(codeOf([&] { writer.write(3, 3, 3.0, QString(QChar(0xD800)), Money(), QVariant()); }),
              DbError::Code::InvalidParameter);
    EXPECT_EQ(codeOf([&] { writer.write(1, 4, 4.0, QStringLiteral("dup"), Money(), QVariant()); }), DbError::Code::Sql);

    writer.write(5, 5, 5.0, QStringLiteral("e"), Money(), QVariant());
    EXPECT_EQ(writer.rows(), 2);
    const QStringList rows = stored();
    ASSERT_EQ(rows.size(), 2);
    EXPECT_TRUE(rows[0].startsWith(QStringLiteral("integer:1 ")));
    EXPECT_TRUE(rows[1].startsWith(QStringLiteral("integer:5 ")));
}

// Rows belong to the transaction open on the connection, and reads of the
// same connection run between two rows.
TEST_F(RowWriterTest, rowsFollowTheOpenTransactionWithReadsInBetween)
{
    {
        Transaction t(m_db);
        RowWriter writer(m_db, Insert);
        for (int k = 1; k <= 3; ++k) {
            writer.write(k, k, 0.0, QString(), Money(), QVariant());
            EXPECT_EQ(m_db.openRecordset(QStringLiteral("SELECT COUNT(*) FROM t")).field(0).toInt(), k);
        }
        // Not committed: rolled back.
    }
    EXPECT_TRUE(stored().isEmpty());

    Transaction t(m_db);
    RowWriter writer(m_db, Insert);
    writer.write(7, 7, 0.0, QString(), Money(), QVariant());
    t.commit();
    EXPECT_EQ(stored().size(), 1);
}

TEST_F(RowWriterTest, statementThatDoesNotPrepareThrowsAtOnce)
{
    EXPECT_THROW(RowWriter(m_db, QStringLiteral("INSERT INTO missing (a) VALUES (?)")), DbError);
    EXPECT_THROW(RowWriter(m_db, QStringLiteral("INSERT INTO t (k) VALUES (?); DELETE FROM t")), DbError);
}

} // namespace
