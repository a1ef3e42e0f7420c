// The gate before the coverage screen hands a design to a report, an
// application form, the storage or a value workbook.
#include "RulesFixture.h"

#include "plan/rules/ScreenRules.h"
#include "plan/rules/CLS_GAMEN_MULTI.h"

#include <QFile>

using namespace rulestest;
using platform::ui::MsgIcon;

namespace {

// Each test stores verdict rows in the work tables, calls the gate on the screen double, and reads
// the outcome from the boxes shown and the calls the screen recorded.
class Gate : public ScreenRules
{
protected:
    // An ASSERT in a helper ends only the helper, so the test body runs on after a failed write.
    void verdict(const QString &toolId, const QString &flagText, const QString &verdictText)
    {
        ASSERT_TRUE(plenora::CLS_GAMEN_MULTI().ZOVFunc_SetT_GamenKekka(toolId, 1, flagText, verdictText));
    }

    void expectBox(const QString &boxText, const QString &title)
    {
        // Asserting exactly one box first makes last() the box of this refusal.
        ASSERT_EQ(boxes.count(), 1u);
        EXPECT_EQ(boxes.last().text, boxText);
        EXPECT_EQ(boxes.last().title, title);
        EXPECT_EQ(boxes.last().icon, MsgIcon::Critical);
    }

    Installation installation;
};

TEST_F(Gate, refusesAPlanNotCalculatedAndRedrawsItsSelector)
{
    // Plan 1 is calculated but plan 2 is current, so another plan's flag must not open the gate.
    // The verdict stored is an accepting one, which leaves the missing calculation as the only
    // ground for refusal.
    screen.setCalculated(1, true);
    screen.setCurrentSetPlan(2);
    verdict(QStringLiteral("MKT1101"), QStringLiteral("\u3000"), QStringLiteral("\u3000"));

    EXPECT_FALSE(plenora::F_ChkGamenKekka(screen));
    expectBox(QStringLiteral("保険料を計算してください。"), QStringLiteral("画面遷移エラー"));
    ASSERT_EQ(screen.calls().size(), 1);
    EXPECT_EQ(screen.calls().at(0).name, QStringLiteral("F_SetHokenryoDisp"));
    EXPECT_EQ(screen.calls().at(0).number, 2);
}

TEST_F(Gate, showsTheVerdictTextOfARejectedDesign)
{
    screen.setCalculated(0, true);
    verdict(QStringLiteral("MKT1101"), QStringLiteral("*"), QStringLiteral("特約が重複して設定されてます。"));

    EXPECT_FALSE(plenora::F_ChkGamenKekka(screen));
    expectBox(QStringLiteral("特約が重複して設定されてます。"), QStringLiteral("内規エラー"));
}

TEST_F(Gate, letsAnAcceptedDesignGoWithoutABox)
{
    screen.setCalculated(0, true);
    // The rejection belongs to another tool id and must not count against MKT1101.
    verdict(QStringLiteral("MKT1102"), QStringLiteral("*"), QStringLiteral("別の設計"));
    verdict(QStringLiteral("MKT1101"), QStringLiteral("\u3000"), QStringLiteral("\u3000"));

    EXPECT_TRUE(plenora::F_ChkGamenKekka(screen));
    EXPECT_EQ(boxes.count(), 0u);
    EXPECT_TRUE(screen.calls().isEmpty());
}

TEST_F(Gate, refusesWhenTheVerdictRowsAreGone)
{
    screen.setCalculated(0, true);
    // The table opens and holds a row, but none for MKT1101; a missing verdict refuses instead of
    // passing.
    verdict(QStringLiteral("MKT1102"), QStringLiteral("\u3000"), QStringLiteral("\u3000"));

    EXPECT_FALSE(plenora::F_ChkGamenKekka(screen));
    expectBox(QStringLiteral("画面遷移エラーが発生しました。"), QStringLiteral("画面遷移エラー"));
}

TEST_F(Gate, refusesWhenTheWorkTablesCannotBeOpened)
{
    screen.setCalculated(0, true);
    // Without the file the gate must answer with the same box as for a missing row.
    ASSERT_TRUE(QFile::remove(installation.root() + QStringLiteral("/MDB/System/WorkTable.mdb")));

    EXPECT_FALSE(plenora::F_ChkGamenKekka(screen));
    expectBox(QStringLiteral("画面遷移エラーが発生しました。"), QStringLiteral("画面遷移エラー"));
}

} // namespace
