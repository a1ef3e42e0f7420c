// The payment-change trial's earlier rows removed ahead on a thread: only
// those of the design's copy, and never the rows a trial writes meanwhile.
#include "calc/TrialRowsAhead.h"

#include "calc/CLS_CALCSUII.h"
#include "plan/testing/FakeHosyouScreen.h"
#include "tests/calc/ProjectionFixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace plenora {
namespace {

using testing::ProjectionFixture;

const QString Tool = QStringLiteral("MKT1101");
const QString Copy = Tool + QStringLiteral("H");

bool project(const QString &type, qint16 henkoNendo = 0)
{
    const testing::FakeHosyouScreen screen;
    return CLS_CALCSUII(screen).ZOVFunc_SetSuii(Tool, QStringLiteral("MONTH"), type, henkoNendo);
}

TEST(TrialRowsAhead, removesTheRowsOfTheDesignsCopyOnly)
{
    ProjectionFixture fx;
    fx.buildCoverWithItsPaymentChangeCopy();
    ASSERT_TRUE(project(QStringLiteral("SHINKEIYAKU")));
    ASSERT_TRUE(project(QStringLiteral("HARAIKATAHENKO"), 3));
    // Another design's copy, whose id begins with this design's.
    fx.execute(QStringLiteral("INSERT INTO T_SuiiJyohoTemp (Id_Tool, Id_Hihokensha, Id_Shohin, Year, Month) "
                              "VALUES ('MKT1101HH', 1, 1, 1, 1)"));
    ASSERT_EQ(fx.rowCount(QStringLiteral("T_SuiiJyohoTemp"), Copy), 120);

    removeTrialRowsAhead(Tool);
    finishTrialRowsAhead();

    EXPECT_EQ(fx.rowCount(QStringLiteral("T_SuiiJyohoTemp"), Copy), 0);
    EXPECT_EQ(fx.rowCount(QStringLiteral("T_SuiiJyoho"), Copy), 0);
    EXPECT_EQ(fx.rowCount(QStringLiteral("T_SuiiJyohoTemp"), Tool), 120);
    EXPECT_GT(fx.rowCount(QStringLiteral("T_SuiiJyoho"), Tool), 0);
    EXPECT_EQ(fx.rowCount(QStringLiteral("T_SuiiJyohoTemp"), QStringLiteral("MKT1101HH")), 1);
    // The trial runs as before on a copy whose rows are gone.
    ASSERT_TRUE(project(QStringLiteral("HARAIKATAHENKO"), 3));
    EXPECT_EQ(fx.tempAmount(QStringLiteral("Hokenryo"), 3, 2, 1, 1, Copy), testing::yen(8700));
}

// A trial that starts while the removal is under way waits for it, or calls
// it off before it begins to delete: the rows the trial writes are never
// taken by a removal that ends after it. (Each round races the removal's
// thread against the trial.)
TEST(TrialRowsAhead, aTrialStartedDuringTheRemovalKeepsTheRowsItWrites)
{
    ProjectionFixture fx;
    fx.buildCoverWithItsPaymentChangeCopy();
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE(round);
        removeTrialRowsAhead(Tool);
        ASSERT_TRUE(project(QStringLiteral("HARAIKATAHENKO"), 3));
        finishTrialRowsAhead();
        ASSERT_EQ(fx.rowCount(QStringLiteral("T_SuiiJyohoTemp"), Copy), 120);
        ASSERT_GT(fx.rowCount(QStringLiteral("T_SuiiJyoho"), Copy), 0);
    }
}

// A run that comes as the selection opens calls the whole removal off and
// waits for no deletion: it replaces the copy's rows itself, and nothing
// takes them after it.
TEST(TrialRowsAhead, aRunAtOnceCallsTheRemovalOff)
{
    ProjectionFixture fx;
    fx.buildCoverWithItsPaymentChangeCopy();
    ASSERT_TRUE(project(QStringLiteral("HARAIKATAHENKO"), 3));
    const int totals = fx.rowCount(QStringLiteral("T_SuiiJyoho"), Copy);
    ASSERT_GT(totals, 0);
    for (int round = 0; round < 5; ++round) {
        SCOPED_TRACE(round);
        removeTrialRowsAhead(Tool);
        waitForTrialRowsAhead();
        EXPECT_EQ(fx.rowCount(QStringLiteral("T_SuiiJyoho"), Copy), totals);
        EXPECT_EQ(fx.rowCount(QStringLiteral("T_SuiiJyohoTemp"), Copy), 120);
        // Past the moment the removal would have begun.
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
        finishTrialRowsAhead();
        EXPECT_EQ(fx.rowCount(QStringLiteral("T_SuiiJyohoTemp"), Copy), 120);
        EXPECT_EQ(fx.rowCount(QStringLiteral("T_SuiiJyoho"), Copy), totals);
        ASSERT_TRUE(project(QStringLiteral("HARAIKATAHENKO"), 3));
    }
}

} // namespace
} // namespace plenora
