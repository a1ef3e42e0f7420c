// The line rows a report run keeps and writes after its workbook: once written
// they are the rows a projection writes in place, a failed projection keeps
// nothing, and no later run's rows are overwritten by them.
#include "calc/LineRowsLater.h"

#include "calc/CLS_CALCSUII.h"
#include "plan/testing/FakeHosyouScreen.h"
#include "tests/calc/ProjectionFixture.h"

#include "shell/CLS_SYSTEM.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

#include <gtest/gtest.h>

#include <future>
#include <optional>

namespace plenora {
namespace {

using testing::ProjectionFixture;

const QString Tool = QStringLiteral("MKT1101");
const QString Copy = Tool + QStringLiteral("H");

bool project(const QString &calcType, const QString &type = QStringLiteral("SHINKEIYAKU"), qint16 henkoNendo = 0)
{
    const testing::FakeHosyouScreen screen;
    return CLS_CALCSUII(screen).ZOVFunc_SetSuii(Tool, calcType, type, henkoNendo);
}

// Every row of both projection tables of `tool`, each as the text of its values.
QStringList projectionRows(const QString &tool)
{
    std::optional<platform::db::Database> work;
    if (!CLS_SYSTEM().ZOVFunc_SetDatabase(work, QStringLiteral("WorkTable"), QString()))
        return {QStringLiteral("no work tables")};
    QStringList rows;
    for (const QString &sql : {QStringLiteral("SELECT * FROM T_SuiiJyohoTemp WHERE Id_Tool = ? "
                                              "ORDER BY Id_Hihokensha, Id_Shohin, Year, Month"),
                               QStringLiteral("SELECT * FROM T_SuiiJyoho WHERE Id_Tool = ? "
                                              "ORDER BY Id_Hihokensha, Year, Month")}) {
        auto rs = work->openRecordset(sql, {tool});
        for (; !rs.eof(); rs.moveNext()) {
            QStringList row;
            for (int c = 0; c < rs.fieldCount(); ++c)
                row << rs.field(c).toString() + u':' + QString::number(rs.field(c).typeId());
            rows << row.join(u' ');
        }
    }
    return rows;
}

// A ten-year cover with a five-year rider, two insured, and the copy of the
// first that pays monthly from a later year.
void design(ProjectionFixture &fx)
{
    fx.product({.code = QStringLiteral("TT1")});
    fx.product({.code = QStringLiteral("TR1")});
    for (int insured : {1, 2}) {
        fx.insured({.id = insured, .tax = 0.3, .age = 20 + 10 * insured});
        fx.line({.insured = insured, .id = 1, .sum = 1000000, .premium = 100000});
        fx.line(ProjectionFixture::fiveYearRider(insured, 2, 20000));
        fx.insured({.tool = Copy,
                    .id = insured,
                    .haraikata = QStringLiteral("月払（口座振替）"),
                    .keisu = 12,
                    .tax = 0.3,
                    .age = 20 + 10 * insured});
        fx.line({.tool = Copy, .insured = insured, .id = 1, .sum = 1000000, .premium = 8700});
        fx.line(ProjectionFixture::fiveYearRider(insured, 2, 1750, Copy));
    }
    fx.cashValues(ProjectionFixture::tenYearCashValues());
    fx.build();
}

// Rows an earlier run left under the tool id, beyond the horizon of this one
// (or of another design).
void earlierRows(const ProjectionFixture &fx, const QString &tool)
{
    fx.execute(QStringLiteral("INSERT INTO T_SuiiJyohoTemp (Id_Tool, Id_Hihokensha, Id_Shohin, Year, Month, "
                              "Hokenryo) VALUES (?, 1, 1, 50, 12, 777)"),
               {tool});
    fx.execute(QStringLiteral("INSERT INTO T_SuiiJyoho (Id_Tool, Id_Hihokensha, Year, Month, Hokenryo) "
                              "VALUES (?, 1, 50, 12, 777)"),
               {tool});
}

struct ProjectionCase
{
    const char *name;
    const char *calcType;
    const char *type;
    qint16 henkoNendo;
    const char *outTool;
};

class LineRowsLaterRun : public ::testing::TestWithParam<ProjectionCase>
{
};

// The rows kept by a report run and written after it are, value for value and
// type for type, the rows of the same projection written in place, and they
// replace the earlier run's rows of the tool id, no other.
TEST_P(LineRowsLaterRun, leavesTheRowsARunWritesInPlace)
{
    const ProjectionCase &c = GetParam();
    const QString out = QString::fromLatin1(c.outTool);
    ProjectionFixture fx;
    design(fx);
    earlierRows(fx, QStringLiteral("MKT1102"));
    earlierRows(fx, out);
    ASSERT_TRUE(project(QString::fromLatin1(c.calcType), QString::fromLatin1(c.type), c.henkoNendo));
    const QStringList inPlace = projectionRows(out);
    ASSERT_GT(inPlace.size(), 20);

    earlierRows(fx, out);
    {
        const LineRowsLater later;
        ASSERT_TRUE(project(QString::fromLatin1(c.calcType), QString::fromLatin1(c.type), c.henkoNendo));
    }
    finishLineRowsLater();
    EXPECT_EQ(projectionRows(out), inPlace);
    EXPECT_EQ(fx.rowCount(QStringLiteral("T_SuiiJyohoTemp"), QStringLiteral("MKT1102")), 1);
    EXPECT_EQ(fx.rowCount(QStringLiteral("T_SuiiJyoho"), QStringLiteral("MKT1102")), 1);
}

INSTANTIATE_TEST_SUITE_P(Runs, LineRowsLaterRun,
                         ::testing::Values(ProjectionCase{"yearly", "YEAR", "SHINKEIYAKU", 0, "MKT1101"},
                                           ProjectionCase{"monthly", "MONTH", "SHINKEIYAKU", 0, "MKT1101"},
                                           ProjectionCase{"paymentChange", "MONTH", "HARAIKATAHENKO", 3, "MKT1101H"}),
                         [](const auto &testCase) { return std::string(testCase.param.name); });

// Within one run: a projection made again replaces what the run kept for it,
// and one that fails leaves no rows of its tool id, neither what the run kept
// nor the earlier run's.
TEST(LineRowsLater, theLastProjectionOfAToolIdInTheRunDecidesItsRows)
{
    ProjectionFixture fx;
    design(fx);
    ASSERT_TRUE(project(QStringLiteral("MONTH")));
    const QStringList monthly = projectionRows(Tool);
    {
        const LineRowsLater later;
        ASSERT_TRUE(project(QStringLiteral("YEAR")));
        ASSERT_TRUE(project(QStringLiteral("MONTH")));
    }
    finishLineRowsLater();
    EXPECT_EQ(projectionRows(Tool), monthly);

    {
        const LineRowsLater later;
        ASSERT_TRUE(project(QStringLiteral("YEAR")));
        // The second insured's cover now runs to age 100: a horizon too long.
        fx.execute(QStringLiteral("UPDATE T_HihokenshaJyoho SET Hihokensha_Age = 0 WHERE Id_Tool = ? "
                                  "AND Id_Hihokensha = 2"),
                   {Tool});
        fx.execute(QStringLiteral("UPDATE T_SekkeiJyoho SET Hoken_Hokenkikan_Hyoji = '100歳' WHERE Id_Tool = ? "
                                  "AND Id_Hihokensha = 2"),
                   {Tool});
        EXPECT_FALSE(project(QStringLiteral("YEAR")));
    }
    finishLineRowsLater();
    EXPECT_EQ(fx.rowCount(QStringLiteral("T_SuiiJyohoTemp"), Tool), 0);
    EXPECT_EQ(fx.rowCount(QStringLiteral("T_SuiiJyoho"), Tool), 0);
}

// A projection after the run's rows went to their thread waits for them: its
// own rows are the ones that stay, never those of the run before it. A
// projection on another thread while a run keeps its rows writes in place.
// (Each round races the write's thread against the next projection.)
TEST(LineRowsLater, aLaterProjectionsRowsAreTheOnesThatStay)
{
    ProjectionFixture fx;
    design(fx);
    ASSERT_TRUE(project(QStringLiteral("YEAR")));
    const QStringList yearly = projectionRows(Tool);
    ASSERT_TRUE(project(QStringLiteral("MONTH")));
    const QStringList monthly = projectionRows(Tool);
    for (int round = 0; round < 10; ++round) {
        SCOPED_TRACE(round);
        {
            const LineRowsLater later;
            ASSERT_TRUE(project(QStringLiteral("YEAR")));
        }
        ASSERT_TRUE(project(QStringLiteral("MONTH")));
        finishLineRowsLater();
        ASSERT_EQ(projectionRows(Tool), monthly);
    }

    const LineRowsLater later;
    ASSERT_TRUE(std::async(std::launch::async, [] { return project(QStringLiteral("YEAR")); }).get());
    EXPECT_EQ(projectionRows(Tool), yearly);
}

} // namespace
} // namespace plenora
