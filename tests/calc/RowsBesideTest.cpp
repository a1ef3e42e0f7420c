// The payment-change trial's totals written beside a report run: the rows
// written there are those written in place, ready for whoever waits for them
// while the run goes on; a write that fails leaves no rows of its tool id, one
// never handed over leaves the table as it was, and outside a run nothing is
// written beside.
#include "calc/RowsBeside.h"

#include "calc/CLS_CALCSUII.h"
#include "calc/LineRowsLater.h"
#include "plan/testing/FakeHosyouScreen.h"
#include "tests/calc/ProjectionFixture.h"

#include "platform/db/Database.h"
#include "platform/db/DbError.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace plenora {
namespace {

using platform::db::Database;
using testing::ProjectionFixture;

const QString Tool = QStringLiteral("MKT1101");
const QString Copy = QStringLiteral("MKT1101H");

// The design's monthly projection, or its payment-change trial from year 3.
bool project(bool trial)
{
    const testing::FakeHosyouScreen screen;
    return CLS_CALCSUII(screen).ZOVFunc_SetSuii(
        Tool, QStringLiteral("MONTH"), trial ? QStringLiteral("HARAIKATAHENKO") : QStringLiteral("SHINKEIYAKU"),
        trial ? 3 : 0);
}

// The fixture's cover and its payment-change copy paying monthly from year 3,
// both projected.
void projectedDesignWithItsCopy(ProjectionFixture &fx)
{
    fx.buildCoverWithItsPaymentChangeCopy();
    ASSERT_TRUE(project(false));
    ASSERT_TRUE(project(true));
}

int totals(const ProjectionFixture &fx, const QString &tool)
{
    return fx.rowCount(QStringLiteral("T_SuiiJyoho"), tool);
}

int lineRows(const ProjectionFixture &fx, const QString &tool)
{
    return fx.rowCount(QStringLiteral("T_SuiiJyohoTemp"), tool);
}

const QString DeleteCopyTotals = QStringLiteral("DELETE FROM T_SuiiJyoho WHERE Id_Tool = 'MKT1101H'");
const QString InsertCopyTotal =
    QStringLiteral("INSERT INTO T_SuiiJyoho (Id_Tool, Id_Hihokensha, Year, Month) VALUES ('MKT1101H', 1, 99, 1)");

// A run's trial projected again, its totals written beside: once waited
// for, with the run still on, they are the rows of the trial written in
// place, and the line rows follow at the run's end.
TEST(RowsBeside, theTrialsTotalsAreTheRowsWrittenInPlaceOnceWaitedFor)
{
    ProjectionFixture fx;
    projectedDesignWithItsCopy(fx);
    const int inPlace = totals(fx, Copy);
    ASSERT_GT(inPlace, 20);
    const platform::text::Money amount = fx.tempAmount(QStringLiteral("Hokenryo"), 3, 2, 1, 1, Copy);
    // An earlier run's row beyond this trial's horizon goes.
    fx.execute(InsertCopyTotal);
    {
        const LineRowsLater later;
        ASSERT_TRUE(project(true));
        EXPECT_TRUE(finishRowsBeside());
        EXPECT_EQ(totals(fx, Copy), inPlace);
    }
    finishLineRowsLater();
    EXPECT_EQ(lineRows(fx, Copy), 120);
    EXPECT_EQ(fx.tempAmount(QStringLiteral("Hokenryo"), 3, 2, 1, 1, Copy), amount);
    EXPECT_GT(totals(fx, Tool), 0);
}

struct WriteCase
{
    const char *name;
    // What the run hands to the thread: nothing, rows, or rows that fail.
    enum { Nothing, Rows, Failing } handed;
    bool written;
    int copyTotalsAfter; // -1: as before the run
    int copyLineRowsAfter;
};

class RowsBesideWrite : public ::testing::TestWithParam<WriteCase>
{
};

// The deletion that begins the write and the rows handed over are committed
// together; rows that fail roll both back and remove the tool id's rows; a
// write never handed over rolls the deletion back. The other tool ids' rows
// stay whatever happens.
TEST_P(RowsBesideWrite, commitsTheWholeWriteOrRemovesTheToolIdsRows)
{
    const WriteCase &c = GetParam();
    ProjectionFixture fx;
    projectedDesignWithItsCopy(fx);
    const int before = totals(fx, Copy);
    const int designTotals = totals(fx, Tool);
    bool written = true;
    {
        const LineRowsLater later;
        std::optional<RowsBeside> beside(std::in_place, [](Database &work) { work.execute(DeleteCopyTotals); });
        ASSERT_TRUE(beside->begun());
        // Line rows the run kept for the copy, which a failed write drops.
        LineRow kept;
        kept.idHihokensha = 1;
        kept.idShohin = 1;
        kept.year = 1;
        kept.month = 1;
        LineRowsLater::keep(Copy, {kept});
        if (c.handed == WriteCase::Rows)
            beside->write(Copy, [](Database &work) { work.execute(InsertCopyTotal); });
        if (c.handed == WriteCase::Failing)
            beside->write(Copy, [](Database &work) {
                work.execute(InsertCopyTotal);
                work.execute(QStringLiteral("INSERT INTO T_NoSuchTable VALUES (1)"));
            });
        beside.reset();
        written = finishRowsBeside();
    }
    finishLineRowsLater();
    EXPECT_EQ(written, c.written);
    EXPECT_EQ(totals(fx, Copy), c.copyTotalsAfter < 0 ? before : c.copyTotalsAfter);
    EXPECT_EQ(lineRows(fx, Copy), c.copyLineRowsAfter);
    EXPECT_EQ(totals(fx, Tool), designTotals);
    EXPECT_EQ(lineRows(fx, Tool), 120);
}

INSTANTIATE_TEST_SUITE_P(Writes, RowsBesideWrite,
                         ::testing::Values(WriteCase{"handedRows", WriteCase::Rows, true, 1, 1},
                                           WriteCase{"failingRows", WriteCase::Failing, false, 0, 0},
                                           WriteCase{"nothingHanded", WriteCase::Nothing, true, -1, 1}),
                         [](const auto &testCase) { return std::string(testCase.param.name); });

// Outside a report run nothing is written beside: the projection writes in
// place, and there is nothing to wait for.
TEST(RowsBeside, outsideARunNothingIsWrittenBeside)
{
    ProjectionFixture fx;
    projectedDesignWithItsCopy(fx);
    RowsBeside beside([](Database &work) { work.execute(DeleteCopyTotals); });
    EXPECT_FALSE(beside.begun());
    EXPECT_TRUE(finishRowsBeside());
    EXPECT_GT(totals(fx, Copy), 0);
}

} // namespace
} // namespace plenora
