/*
 * Checks how the fake screen keeps texts, list entries, enabled states and calculated flags. Each
 * test builds its own screen, so no state passes from one to the next. A list has to be filled
 * with setEntries before selectEntry can succeed on it. A successful selection calls onSelect, and
 * that reaction may fill further lists on the same screen.
 */
#include "plan/testing/FakeHosyouScreen.h"

#include <gtest/gtest.h>

using plenora::HosyouControl;
using plenora::testing::FakeHosyouScreen;

TEST(FakeHosyouScreen, selectingAnEntryRunsTheReactionBeforeReturning)
{
    FakeHosyouScreen screen;
    screen.setEntries(HosyouControl::cbHokenSyu, 0, {"終身保険", "定期保険"});
    // The reaction writes to the screen while selectEntry is still running on it. It passes its
    // row on, so the second list is filled in the row where the choice was made.
    screen.onSelect = [&](HosyouControl control, int row, const QString &entry) {
        if (control == HosyouControl::cbHokenSyu && entry == "定期保険")
            screen.setEntries(HosyouControl::cbKei, row, {"Ⅰ型", "Ⅱ型"});
    };

    ASSERT_TRUE(screen.selectEntry(HosyouControl::cbHokenSyu, 0, "定期保険"));
    EXPECT_EQ(screen.text(HosyouControl::cbHokenSyu, 0), "定期保険");
    // The kata list was refilled by the reaction, so the next choice finds its entry.
    EXPECT_TRUE(screen.selectEntry(HosyouControl::cbKei, 0, "Ⅱ型"));
    EXPECT_EQ(screen.text(HosyouControl::cbKei, 0), "Ⅱ型");
}

TEST(FakeHosyouScreen, refusesEntriesTheListDoesNotOfferAndNonLists)
{
    FakeHosyouScreen screen;
    screen.setEntries(HosyouControl::cbZokugara, 0, {"本人", "法人"});
    screen.selectEntry(HosyouControl::cbZokugara, 0, "本人");

    // A refused choice changes nothing: 本人 from the earlier selection is still the text
    // afterwards.
    EXPECT_FALSE(screen.selectEntry(HosyouControl::cbZokugara, 0, "配偶者"));
    EXPECT_EQ(screen.text(HosyouControl::cbZokugara), "本人");
    EXPECT_FALSE(screen.selectEntry(HosyouControl::txtHokenSum, 0, "100"));
}

TEST(FakeHosyouScreen, rowsOutsideTheScreenReadEmptyAndDisabled)
{
    FakeHosyouScreen screen;
    // Row 11 is just past the end, as row 10 is still enabled below; the write is dropped without
    // an error.
    screen.setText(HosyouControl::txtHokenSum, 11, "100");
    EXPECT_EQ(screen.text(HosyouControl::txtHokenSum, 11), "");
    EXPECT_FALSE(screen.isEnabled(HosyouControl::cbKei, -1));
    EXPECT_TRUE(screen.isEnabled(HosyouControl::cbKei, 10));
    // Single controls ignore the row.
    screen.setText(HosyouControl::txtName, 0, "山田太郎");
    EXPECT_EQ(screen.text(HosyouControl::txtName, 7), "山田太郎");
}

TEST(FakeHosyouScreen, clearingAmountsResetsTotalsAndTheCurrentPlansFlag)
{
    FakeHosyouScreen screen;
    screen.setCurrentSetPlan(2);
    screen.setCalculated(2, true);
    // Plan 1 is marked as well, to show that clearing touches the flag of plan 2 alone, the
    // current one.
    screen.setCalculated(1, true);
    screen.setText(HosyouControl::lbSyokaiSum, 0, "12,345");

    screen.F_ClearKingaku();

    EXPECT_EQ(screen.text(HosyouControl::lbSyokaiSum), "0");
    EXPECT_FALSE(screen.isCalculated(2));
    EXPECT_TRUE(screen.isCalculated(1));
    EXPECT_EQ(screen.clearKingakuCount(), 1);
}

TEST(FakeHosyouScreen, formatsNonNegativeNumbersAsWholeNumbers)
{
    FakeHosyouScreen screen;
    EXPECT_EQ(screen.F_FormatSuchi("1,234", "BLANK"), "1234");
    // Blanks around the number are accepted, and 2.5 gives 2, so a half is not rounded up.
    EXPECT_EQ(screen.F_FormatSuchi(" 2.5 ", "BLANK"), "2");
    // Refused input gives an empty text, not the second argument.
    EXPECT_EQ(screen.F_FormatSuchi("-1", "BLANK"), "");
    EXPECT_EQ(screen.F_FormatSuchi("abc", "BLANK"), "");
    EXPECT_EQ(screen.F_FormatSuchi("", "BLANK"), "");
}
