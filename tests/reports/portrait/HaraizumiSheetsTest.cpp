// The paid-up trial sheets in their three configurations, on the object model
// of the output workbook.
#include "reports/portrait/HaraizumiSheets.h"

#include "tests/reports/portrait/PortraitTest.h"

#include "platform/excel/Range.h"
#include "platform/excel/Workbooks.h"

#include <gtest/gtest.h>

using platform::excel::Application;
using platform::excel::Worksheet;
using platform::text::Money;
using plenora::reports::PaidUpSheet;
using plenora::reports::writePaidUpSheets;

namespace plenora::testing {

namespace {

QVariant money(double value) { return QVariant::fromValue(Money::fromDouble(value)); }

class PaidUpSheets : public SectionTest
{
protected:
    // Trial rows of one plan: the change row (Y, M), the paid-up row and
    // value rows of years 1 to `last`.
    void trial(const QString &tool, int insured, int id, int year, int month, int last)
    {
        QList<QVariantList> rows = {{tool, insured, id, 100, money(year), money(month)},
                                    {tool, insured, id, 0, money(3000000 + id), money(id * 10)}};
        for (int i = 1; i <= last; ++i)
            rows.append({tool, insured, id, i, money(1000.0 * i + id), money(0.5 + i / 1000.0)});
        fx.rows({QStringLiteral("WorkTable"),
                 QString(),
                 QStringLiteral("T_HaraizumishisanJyoho"),
                 {QStringLiteral("Id_Tool"), QStringLiteral("Id_Hihokensha"), QStringLiteral("Id_Haraizumi"),
                  QStringLiteral("Year"), QStringLiteral("Haraimodoshikin"), QStringLiteral("Henreiritsu")},
                 rows});
    }

    // Runs the writer into a new output workbook; answers its result.
    bool run(PaidUpSheet kind)
    {
        return runSection([kind](const reports::PortraitSectionArgs &a) { return writePaidUpSheets(a, kind); });
    }
};

} // namespace

// Plan 1 at year 11 with values to year 37, plan 2 missing: the block, the
// lines of years 1 to 20 and then 25, 30, 35 and the last year 37.
TEST_F(PaidUpSheets, termTrialLaysOutPlanOneAndLeavesPlanTwo)
{
    fx.insured({});
    fx.line({.product = QStringLiteral("WK3"), .name = QStringLiteral("終身保険 (低CV型付)")});
    fx.yearly(1, 40);
    trial(QStringLiteral("MKT1101"), 1, 1, 11, 1, 37);
    ASSERT_TRUE(run(PaidUpSheet::Term));
    ASSERT_EQ(sheets().last(), QStringLiteral("1_山田太郎_払済"));
    Worksheet &ws = sheet(QStringLiteral("1_山田太郎_払済"));
    EXPECT_TRUE(ws.ProtectContents());
    EXPECT_EQ(cell(ws, "C7").toString(), QStringLiteral("【プラン1　10年後変更した場合】"));
    // The projection row of year 10, month 12.
    EXPECT_DOUBLE_EQ(cell(ws, "G8").toDouble(), 800000);
    EXPECT_DOUBLE_EQ(cell(ws, "G9").toDouble(), 1000000);
    EXPECT_DOUBLE_EQ(cell(ws, "G10").toDouble(), 3000001);
    EXPECT_DOUBLE_EQ(cell(ws, "G12").toDouble(), 10);
    EXPECT_EQ(cell(ws, "D17").toInt(), 1);
    EXPECT_EQ(cell(ws, "E17").toInt(), 11);
    EXPECT_DOUBLE_EQ(cell(ws, "G17").toDouble(), 1001);
    EXPECT_DOUBLE_EQ(cell(ws, "H17").toDouble(), 0.501);
    EXPECT_EQ(cell(ws, "D36").toInt(), 20);
    const int later[] = {25, 30, 35, 37};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(ws.Cells(37 + i, 4).Value().toInt(), later[i]) << i;
    EXPECT_FALSE(ws.Cells(41, 4).Value().isValid() && !ws.Cells(41, 4).Value().toString().isEmpty());
    EXPECT_TRUE(cell(ws, "J7").toString().isEmpty());
    EXPECT_EQ(cell(ws, "H2").toString(), QStringLiteral("払済終身保険"));
    EXPECT_EQ(cell(ws, "D57").toString(), QStringLiteral("払済保険金額は保険期間（終身）を通じて一定となります"));
    EXPECT_EQ(cell(ws, "O2").toString(), QStringLiteral("令和8年4月1日"));
    EXPECT_EQ(cell(ws, "Q61").toString(), QStringLiteral("MKT3001/Ver3.00.00 PLN-1 demo"));
}

// The change copy: points at a year and month under the tool id + "H", the
// title in months, the DI2 whole-life title, the "_払済M" name; the whole-life
// trial: plan 2 alone, named by age and sex, titled by the first insured.
TEST_F(PaidUpSheets, changeCopyAndWholeLifeConfigurations)
{
    fx.insured({.tool = QStringLiteral("MKT1101H"), .name = QString(), .age = 45});
    fx.insured({.name = QString(), .age = 45});
    fx.line({.product = QStringLiteral("DI2"),
             .name = QStringLiteral("生活障害保障型定期保険"),
             .hoki = QStringLiteral("80歳"),
             .hokiYear = 35});
    fx.monthly(40, 1, QStringLiteral("MKT1101H"));
    fx.yearly(1, 40);
    trial(QStringLiteral("MKT1101H"), 1, 1, 3, 6, 10);
    trial(QStringLiteral("MKT1101"), 1, 12, 11, 1, 30);
    ASSERT_TRUE(run(PaidUpSheet::ChangeCopy));
    {
        Worksheet &ws = sheet(QStringLiteral("1_45歳男性_払済M"));
        EXPECT_EQ(cell(ws, "C7").toString(), QStringLiteral("【プラン1　30ヵ月後に変更した場合】"));
        EXPECT_EQ(cell(ws, "E17").toInt(), 3);
        EXPECT_DOUBLE_EQ(cell(ws, "G9").toDouble(), 10000.0 * 30);
        EXPECT_EQ(cell(ws, "H2").toString(), QStringLiteral("払済生活障害保障型終身保険"));
        EXPECT_EQ(cell(ws, "D57").toString(),
                  QStringLiteral("払済保険金額は保険期間（払済保険変更前の残保険期間）を通じて一定となります"));
    }
    ASSERT_TRUE(writePaidUpSheets(args(), PaidUpSheet::WholeLife));
    Worksheet &ws = sheet(QStringLiteral("1_45歳男性_払済終身"));
    EXPECT_TRUE(cell(ws, "C7").toString().isEmpty());
    EXPECT_EQ(cell(ws, "J7").toString(), QStringLiteral("【プラン2　10年後変更した場合】"));
    EXPECT_EQ(cell(ws, "H2").toString(), QStringLiteral("払済生活障害保障型終身保険"));
    EXPECT_EQ(cell(ws, "D57").toString(), QStringLiteral("払済保険金額は保険期間（終身）を通じて一定となります"));
    EXPECT_EQ(ws.Cells(37, 11).Value().toInt(), 25);
    EXPECT_EQ(ws.Cells(38, 11).Value().toInt(), 30);
    // The term trial finds no rows of its own: no sheet, success.
    const int before = int(sheets().size());
    ASSERT_TRUE(writePaidUpSheets(args(), PaidUpSheet::Term));
    EXPECT_EQ(int(sheets().size()), before);
}

// A plan with its change row but no paid-up row fails: the template is
// closed and the instance quit. No insured row at all is False at once.
TEST_F(PaidUpSheets, missingRowsFailTheRun)
{
    wholeLife(30);
    trial(QStringLiteral("MKT1101"), 1, 1, 11, 1, 10);
    fx.rows({QStringLiteral("WorkTable"),
             QString(),
             QStringLiteral("T_HaraizumishisanJyoho"),
             {QStringLiteral("Id_Tool"), QStringLiteral("Id_Hihokensha"), QStringLiteral("Id_Haraizumi"),
              QStringLiteral("Year"), QStringLiteral("Haraimodoshikin"), QStringLiteral("Henreiritsu")},
             {{QStringLiteral("MKT1101"), 1, 2, 100, money(12), money(1)}}});
    EXPECT_FALSE(run(PaidUpSheet::Term));
    EXPECT_TRUE(m_app->hasQuit());

    m_app = std::make_unique<Application>();
    m_out.clear();
    EXPECT_FALSE(writePaidUpSheets(args(QStringLiteral("YEAR"), false, QStringLiteral("MKT1199")), PaidUpSheet::Term));
    EXPECT_FALSE(m_app->hasQuit());
}

} // namespace plenora::testing
