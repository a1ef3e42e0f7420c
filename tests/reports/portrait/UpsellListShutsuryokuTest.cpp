// The upsell list workbook on the object model of the saved file.
#include "tests/reports/portrait/UpsellListFixture.h"

#include "platform/excel/Application.h"
#include "platform/excel/ExcelError.h"
#include "platform/excel/Range.h"
#include "platform/excel/Workbook.h"
#include "platform/excel/Workbooks.h"
#include "platform/excel/Worksheet.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace plenora::testing::upsell_list;
using plenora::testing::ReportFixture;
namespace excel = platform::excel;

// The three persons with a main line fill rows 6 to 8 in the order of their numbers. Asking with
// the other tool id would bring up 別の設計 if the id were used for the selection.
TEST(UpsellListShutsuryoku, listsTheRunsPersonsWithTheirMainLineAndTheFolder)
{
    ReportFixture fx;
    upsellRun(fx);
    // The tool id given has no effect: the list is always that of the run.
    ASSERT_TRUE(write(QStringLiteral("MKT1101")));

    excel::Application app;
    // The wrong password has to fail first; otherwise opening with the right one would not show
    // that the file is protected.
    EXPECT_THROW(app.Workbooks().Open(listFile(fx), QStringLiteral("wrong")), excel::ExcelError);
    excel::Workbook &book = app.Workbooks().Open(listFile(fx), Password);
    ASSERT_EQ(book.Sheets().Count(), 1);
    excel::Worksheet &sheet = book.Sheets(1);
    EXPECT_EQ(sheet.Name(), QStringLiteral("アップセル設計書一覧"));
    auto cell = [&sheet](const char *ref) { return sheet.Range(QString::fromLatin1(ref)).Value(); };
    EXPECT_EQ(cell("O2").toString(), Folder);
    // The numbers are those of the persons and not a running count, so 15 follows 2.
    const QList<std::pair<int, QString>> persons = {
        {1, QStringLiteral("山田一郎")}, {2, QStringLiteral("佐藤花子")}, {15, QStringLiteral("中村誠")}};
    for (int k = 0; k < persons.size(); ++k) {
        const QString row = QString::number(6 + k);
        EXPECT_EQ(sheet.Range(u'A' + row).Value().toInt(), persons[k].first);
        EXPECT_EQ(sheet.Range(u'E' + row).Value().toString(), persons[k].second);
        EXPECT_EQ(sheet.Range(u'I' + row).Value().toString(), QStringLiteral("終身保険"));
    }
    EXPECT_EQ(cell("B6").toString(), QStringLiteral("20260401"));
    EXPECT_EQ(cell("C6").toString(), QStringLiteral("月払（口座振替）"));
    // Column D has the contractor and E the insured. Only person 15 has two different names, so
    // only row 8 can show a mix-up.
    EXPECT_EQ(cell("D8").toString(), QStringLiteral("株式会社中村製作所"));
    EXPECT_EQ(cell("F7").toString(), QStringLiteral("2"));
    // Amounts in yen.
    EXPECT_EQ(cell("M6").toDouble(), 10000000.0);
    EXPECT_EQ(cell("M7").toDouble(), 8000000.0);
    EXPECT_EQ(cell("N7").toDouble(), 23456.0);
    EXPECT_EQ(cell("O7").toDouble(), 23456.0);
    // Person 16 has no main line: no fourth row.
    EXPECT_FALSE(cell("A9").isValid() && !cell("A9").toString().isEmpty());
    EXPECT_TRUE(sheet.ProtectContents());
}

// The only person belongs to another tool id, so the run is empty: `write` returns false and
// leaves a file already in place as it was.
TEST(UpsellListShutsuryoku, withoutPersonsOfTheRunNothingIsWritten)
{
    ReportFixture fx;
    fx.insured({.tool = QStringLiteral("MKT1101"), .id = 1});
    fx.line({.tool = QStringLiteral("MKT1101"), .product = QStringLiteral("WL6"), .name = QStringLiteral("終身保険")});
    fx.build();
    // Puts a file with known content where the list would go; comparing the content afterwards
    // shows that it was neither replaced nor emptied nor removed.
    QFile earlier(listFile(fx));
    ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
    earlier.write("earlier");
    earlier.close();
    EXPECT_FALSE(write());
    ASSERT_TRUE(earlier.open(QIODevice::ReadOnly));
    EXPECT_EQ(earlier.readAll(), QByteArray("earlier"));
}
