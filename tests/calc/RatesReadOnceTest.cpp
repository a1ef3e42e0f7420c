// The rows of a rate file's query read once while a report run's scope is
// open: the same query gets the rows first read, any other query (another
// value, another type of value, another file, a value whose text would not
// tell it apart) and any query after the scope reads the file.
#include "calc/RatesReadOnce.h"

#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/text/Money.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <thread>

namespace plenora {
namespace {

using platform::db::Database;

const QString Select = QStringLiteral("SELECT Rate FROM T_Rate WHERE Code = ?");

struct RateFiles
{
    QTemporaryDir dir;
    std::optional<Database> first, second;

    RateFiles()
    {
        for (auto *db : {&first, &second}) {
            db->emplace(Database::create(dir.filePath(db == &first ? QStringLiteral("a.mdb") : QStringLiteral("b.mdb")),
                                         QStringLiteral("pw")));
            (*db)->execute(QStringLiteral("CREATE TABLE T_Rate (Code, Rate)"));
            (*db)->execute(QStringLiteral("INSERT INTO T_Rate VALUES (1, 10), ('1', 11), (2, 20), (0, 30)"));
        }
    }
    // Every rate the files hold goes up by 100: a query that reads a file
    // again sees it.
    void raise()
    {
        for (auto *db : {&first, &second})
            (*db)->execute(QStringLiteral("UPDATE T_Rate SET Rate = Rate + 100"));
    }
};

int rateOf(Database &db, const QVariant &code)
{
    platform::db::Recordset rs = rateRows(db, Select, {code});
    return rs.eof() ? -1 : rs.field(0).toInt();
}

struct QueryCase
{
    const char *name;
    // The query after the files changed, and the rate it must give.
    std::function<int(RateFiles &)> query;
    int expected;
};

class RatesReadOnceQuery : public ::testing::TestWithParam<QueryCase>
{
};

TEST_P(RatesReadOnceQuery, givesTheRowsFirstReadOnlyToTheSameQuery)
{
    RateFiles files;
    const RatesReadOnce rates;
    ASSERT_EQ(rateOf(*files.first, 1), 10);
    ASSERT_EQ(rateOf(*files.first, QVariant::fromValue(platform::text::Money::fromInteger(0))), 30);
    files.raise();
    EXPECT_EQ(GetParam().query(files), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Queries, RatesReadOnceQuery,
    ::testing::Values(QueryCase{"theSameQuery", [](RateFiles &f) { return rateOf(*f.first, 1); }, 10},
                      QueryCase{"theSameQueryAgainAndItsRowsFromTheStart",
                                [](RateFiles &f) {
                                    platform::db::Recordset rs = rateRows(*f.first, Select, {1});
                                    rs.moveNext();
                                    return rateOf(*f.first, 1);
                                },
                                10},
                      QueryCase{"anotherValue", [](RateFiles &f) { return rateOf(*f.first, 2); }, 120},
                      QueryCase{"theSameTextAsAnotherType",
                                [](RateFiles &f) { return rateOf(*f.first, QStringLiteral("1")); }, 111},
                      QueryCase{"anotherFile", [](RateFiles &f) { return rateOf(*f.second, 1); }, 110},
                      QueryCase{"aValueWithoutATextOfItsOwn",
                                [](RateFiles &f) {
                                    return rateOf(*f.first, QVariant::fromValue(platform::text::Money::fromInteger(0)));
                                },
                                130},
                      QueryCase{"aNestedScopeEnded",
                                [](RateFiles &f) {
                                    {
                                        const RatesReadOnce inner;
                                    }
                                    return rateOf(*f.first, 1);
                                },
                                10}),
    [](const auto &testCase) { return std::string(testCase.param.name); });

TEST(RatesReadOnce, aQueryAfterTheScopeOrOnAnotherThreadReadsTheFile)
{
    RateFiles files;
    {
        const RatesReadOnce rates;
        ASSERT_EQ(rateOf(*files.first, 1), 10);
        files.raise();
        int elsewhere = 0;
        std::thread([&] {
            // A connection of its own: the thread's scope is not open.
            Database db = Database::open(files.dir.filePath(QStringLiteral("a.mdb")), QStringLiteral("pw"));
            elsewhere = rateOf(db, 1);
        }).join();
        EXPECT_EQ(elsewhere, 110);
    }
    EXPECT_EQ(rateOf(*files.first, 1), 110);
}

// The files a scope has read stay locked for reading until it ends (their
// other reads take no lock of their own): nothing takes one of them for
// itself meanwhile, while a file the scope has not read is free.
TEST(RatesReadOnce, theFilesReadStayLockedForReadingUntilTheScopeEnds)
{
    RateFiles files;
    const auto takenAlone = [&](const QString &name) {
        try {
            Database::openExclusive(files.dir.filePath(name), QStringLiteral("pw"));
            return true;
        } catch (const platform::db::DbError &) {
            return false;
        }
    };
    {
        const RatesReadOnce rates;
        ASSERT_EQ(rateOf(*files.first, 1), 10);
        EXPECT_FALSE(takenAlone(QStringLiteral("a.mdb")));
        EXPECT_TRUE(takenAlone(QStringLiteral("b.mdb")));
        // The scope's own writes go through as before.
        files.raise();
        EXPECT_EQ(rateOf(*files.second, 1), 110);
    }
    EXPECT_TRUE(takenAlone(QStringLiteral("a.mdb")));
    EXPECT_TRUE(takenAlone(QStringLiteral("b.mdb")));
}

} // namespace
} // namespace plenora
