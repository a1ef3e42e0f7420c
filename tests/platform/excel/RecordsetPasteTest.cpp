/*
 * Runs a real database query and pastes its recordset into a worksheet, then reads the cells back.
 * The target cells hold a number format and a leftover text beforehand, so the checks show what
 * the paste replaces and what it leaves alone.
 */
#include "platform/db/Database.h"
#include "platform/excel/Application.h"
#include "platform/excel/Workbook.h"
#include "platform/excel/Worksheet.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace platform::excel;

// The database layer's recordset pastes straight into a range, as the writers do it.
TEST(RecordsetPaste, databaseRowsLandTypedFromTheTopLeftCell)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("work.db"));
    platform::db::Database db = platform::db::Database::create(path, QString());
    db.executeScript(QStringLiteral("CREATE TABLE T (Id INTEGER, Name TEXT, Rate REAL);"
                                    "INSERT INTO T VALUES (1, '定期保険', 1.25), (2, NULL, NULL), (3, '0012', 0.5);"));
    platform::db::Recordset rs = db.openRecordset(QStringLiteral("SELECT Id, Name, Rate FROM T ORDER BY Id"));

    Application app;
    Worksheet &ws = app.Workbooks().Add().Sheets(1);
    // Set before the paste and covering more rows than the three pasted, so the check on C10
    // proves that even a NULL leaves the cell's format in place.
    ws.Range(QStringLiteral("C9:C20")).setNumberFormat(QStringLiteral("0.00"));
    ws.Range(QStringLiteral("B10")).setValue(QStringLiteral("template text"));
    // The cell gives only the top-left corner, row 9 and column 1. Three records fill rows 9 to
    // 11, and the return value counts records, not cells.
    EXPECT_EQ(ws.Cells(9, 1).CopyFromRecordset(rs), 3);
    EXPECT_TRUE(rs.eof());
    EXPECT_EQ(ws.Range(QStringLiteral("A9")).Value(), QVariant(1.0));
    EXPECT_EQ(ws.Range(QStringLiteral("B9")).Value(), QVariant(QStringLiteral("定期保険")));
    EXPECT_EQ(ws.Range(QStringLiteral("C9")).Value(), QVariant(1.25));
    EXPECT_FALSE(ws.Range(QStringLiteral("B10")).Value().isValid()) << "NULL empties the cell";
    EXPECT_EQ(ws.Range(QStringLiteral("C10")).NumberFormat(), QStringLiteral("0.00")) << "formats stay";
    EXPECT_EQ(ws.Range(QStringLiteral("B11")).Value(), QVariant(QStringLiteral("0012")));
    EXPECT_EQ(ws.Range(QStringLiteral("D1511")).End(xlUp).Row(), 1) << "nothing beyond the three columns";
    // Column A has no NULL, so going up from far below stops at the last pasted row: 9 + 3 - 1 =
    // 11.
    EXPECT_EQ(ws.Range(QStringLiteral("A1511")).End(xlUp).Row(), 11);
}
