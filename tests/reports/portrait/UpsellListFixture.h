/*
 * Sets up a complete upsell run and writes the list from it, so that the tests share one set of
 * persons and one expected result. `upsellRun` fills and builds the fixture, `write` then produces
 * the workbook, and `listFile` tells where that fixture has it. The order matters, as `write`
 * takes no fixture and works on what has been built before.
 */
#pragma once

// An upsell run in the work tables for the tests of the upsell list workbook.
#include "reports/portrait/UpsellListShutsuryoku.h"

#include "tests/reports/ReportFixture.h"

namespace plenora::testing::upsell_list {

// Opens the workbook; the sheet protection gets a different password in `write`, so the two cannot
// be mixed up unnoticed.
inline const QString Password = QStringLiteral("wb-pass");
inline const QString Folder = QStringLiteral("/srv/upsell/OUTPUT/20261216093000");

// Three persons of the run with main lines (numbers 1, 2 and 15), one of the
// run without a main line, and a person of another tool id.
inline void upsellRun(ReportFixture &fx)
{
    const QString run = QStringLiteral("MKT1204");
    fx.insured({.tool = run, .id = 1, .contractor = QStringLiteral("山田一郎"), .name = QStringLiteral("山田一郎")});
    fx.insured({.tool = run,
                .id = 2,
                .contractor = QStringLiteral("佐藤花子"),
                .name = QStringLiteral("佐藤花子"),
                .sex = QStringLiteral("2"),
                .gokei = 23456,
                .shokai = 23456});
    fx.insured(
        {.tool = run, .id = 15, .contractor = QStringLiteral("株式会社中村製作所"), .name = QStringLiteral("中村誠")});
    // Gets only a line with id 2 further down, so it belongs to the run but must not appear in the
    // list.
    fx.insured({.tool = run, .id = 16, .name = QStringLiteral("特約のみ")});
    // Shares number 1 with a person of the run, so a selection by number alone would mix up the
    // two.
    fx.insured({.tool = QStringLiteral("MKT1101"), .id = 1, .name = QStringLiteral("別の設計")});
    fx.line({.tool = run, .insured = 1, .product = QStringLiteral("WL6"), .name = QStringLiteral("終身保険")});
    fx.line({.tool = run,
             .insured = 2,
             .product = QStringLiteral("WL6"),
             .name = QStringLiteral("終身保険"),
             .sum = 8000000});
    fx.line({.tool = run,
             .insured = 15,
             .product = QStringLiteral("WL6"),
             .name = QStringLiteral("終身保険"),
             .sum = 5000000});
    fx.line(
        {.tool = run, .insured = 15, .id = 2, .product = QStringLiteral("TR1"), .name = QStringLiteral("定期特約")});
    fx.line(
        {.tool = run, .insured = 16, .id = 2, .product = QStringLiteral("TR1"), .name = QStringLiteral("定期特約")});
    fx.line({.tool = QStringLiteral("MKT1101"), .product = QStringLiteral("WL6"), .name = QStringLiteral("終身保険")});
    fx.build();
}

inline bool write(const QString &tool = QStringLiteral("MKT1204"))
{
    return plenora::reports::ZOVFunc_UpsellListShutsuryoku(tool, QStringLiteral("山田"), QStringLiteral("Ver3.00.00"),
                                                           Password, QStringLiteral("sheet-pass"), Folder);
}

// The file name is fixed, so a second `write` on the same fixture meets the file of the first.
inline QString listFile(const ReportFixture &fx) { return fx.otherDir() + QStringLiteral("/アップセルリスト.xlsx"); }

} // namespace plenora::testing::upsell_list
