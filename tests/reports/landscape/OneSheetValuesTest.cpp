// TF1's annuity table on a single sheet: the pages one below the other, the
// one-page year list, the columns with their rounding and the DR2 uplift,
// and the failures.
#include "LandscapeTest.h"

#include "tests/support/CaseName.h"

#include <QFile>

using namespace plenora::reports;
using namespace Qt::StringLiterals;
using plenora::testing::LandscapeTest;

namespace {

using plenora::testing::PrintTo;

// Checks the table that puts TF1's yearly values on one sheet, in the layouts "ALL" (every year,
// 35 to a page) and "ICHIMAI" (a listed choice of years on one page). Tests add an insured, the
// main line and projection rows, build the databases, call oneSheet() and read cells by address.
// For the DR2 uplift page1() must run first on the same fixture, since it sets a flag in the
// writer object that the table reads later. Failed calls must leave the output workbook and the
// set of open workbooks as they were.
const QString kSheet = u"保険設計書P2税あり"_s;

class OneSheet : public LandscapeTest
{
protected:
    bool oneSheet(const QString &layout, bool tax = false, const QString &code = u"TF1"_s)
    {
        // Creates the output workbook on first use; before that outName is empty and the writer
        // would have no target.
        output();
        return yoko.ZOVFunc_0CVTransKeikaSuii0(app, code, u"A"_s, u"MKT1101"_s, u"Ver3.00.00"_s, u"PLN-1"_s, outName,
                                               u"pw"_s, u"demo"_s, layout, tax);
    }
    // Finds the sheet by its name, so it is usable only after a successful oneSheet() call.
    platform::excel::Worksheet &page() { return sheet(kSheet); }
    QVariant value(const QString &ref) { return page().Range(ref).Value(); }
    QVariant value(const char *column, int row) { return value(QString::fromLatin1(column) + QString::number(row)); }

    void tf1(const QString &nenkin, qint64 sum = 30000000, int hokiYear = 80)
    {
        main({.product = u"TF1"_s,
              .name = u"無解約払いもどし金型定期保険"_s,
              .hoki = QString::number(hokiYear) + u"年"_s,
              .hokiYear = hokiYear,
              .sum = sum,
              .nenkin = nenkin});
        annuityFactors();
    }
    // Projection rows of the insured with the given death benefits (yen) from year 1.
    void benefits(const QList<qint64> &yen)
    {
        QList<QVariantList> list;
        // Amounts are scaled by 10,000 as the table stores them. Premiums grow by 100,000 yen a
        // year and the surrender value by 80,000, which keeps the stored ratio at 0.8 in each
        // year.
        for (int y = 1; y <= yen.size(); ++y)
            list.append({u"MKT1101"_s, 1, y, 12, yen[y - 1] * 10000, 100000LL * y * 10000, 80000LL * y * 10000, 0.8});
        fx.rows({u"WorkTable"_s,
                 QString(),
                 u"T_SuiiJyoho"_s,
                 {u"Id_Tool"_s, u"Id_Hihokensha"_s, u"Year"_s, u"Month"_s, u"Hokenkingaku"_s, u"Hokenryoruikei"_s,
                  u"Kaiyakujiuketorigaku"_s, u"Henreiritsu"_s},
                 list});
    }
    // A DR2 line of `years` years; page 1 then sets the class's DR2 flag.
    void dr2(qint64 sum, int years)
    {
        fx.line({.id = 2,
                 .product = u"DR2"_s,
                 .name = u"逓減定期保険特約"_s,
                 .hoki = QString::number(years) + u"年"_s,
                 .hokiYear = years,
                 .sum = sum});
    }
};

// --- the layouts ---

TEST_F(OneSheet, allYearsOfEightyGiveThreePagesOnOneSheet)
{
    insured({.birth = u" "_s, .age = 19});
    tf1(u"0"_s);
    fx.yearly(1, 80);
    fx.build();
    // output() creates the workbook here if there is none yet. The count of open books has to be
    // taken after this line, or the new workbook would look like a template left open.
    const int sheetsBefore = output().Sheets().Count();
    const int booksBefore = app.Workbooks().Count();
    ASSERT_TRUE(oneSheet(u"ALL"_s)) << yoko.lastErrorDescription().toStdString();
    EXPECT_EQ(output().Sheets().Count(), sheetsBefore + 1);
    EXPECT_EQ(app.Workbooks().Count(), booksBefore); // the template is closed
    EXPECT_EQ(output().Sheets(output().Sheets().Count()).Name(), kSheet);

    // Years 1-35 from A7, 36-70 from A61, 71-80 from A115.
    const std::pair<int, int> firstRows[] = {{7, 1}, {41, 35}, {61, 36}, {95, 70}, {115, 71}, {124, 80}};
    // The first and last row of each page: 35 years fill rows 7 to 41, and the third page holds
    // ten years, rows 115 to 124.
    for (const auto &[row, year] : firstRows) {
        EXPECT_EQ(value("A", row).toString(), QString::number(year)) << row;
        // The age shown is the insured's age plus the year, so year 1 of a 19-year-old reads 20.
        EXPECT_EQ(value("B", row).toInt(), year + 19) << row;
    }
    EXPECT_FALSE(value("A", 125).isValid());
    // Every page carries its header and footer.
    for (int o : {0, 54, 108}) {
        // The fixed clock stands at 2026-04-01, which is the eighth year of Reiwa.
        EXPECT_EQ(value("P", o + 3).toString(), u"作成日：令和8年4月1日"_s) << o;
        EXPECT_EQ(value("P", o + 4).toString(), u"契約予定日：令和8年4月1日"_s) << o;
        EXPECT_EQ(value("A", o + 4).toString(), u"法人税実効税率：30.62%"_s) << o;
        EXPECT_EQ(value("P", o + 54).toString(), u"MKT3001/Ver3.00.00 PLN-1 demo"_s) << o;
    }
    EXPECT_EQ(page().PageSetup().PrintArea(), u"$A$1:$P$162"_s);
    EXPECT_TRUE(page().ProtectContents());
    EXPECT_FALSE(value(u"L7"_s).isValid()); // no tax columns
}

// The rows follow from 35 years to a page and 54 rows to a page. Year 106 is the first of the
// fourth page: 3 × 54 + 7 = 169, and the print area ends at 4 × 54 = 216.
struct PitchCase
{
    const char *name;
    int years;       // of the projection
    int lastRow;     // of the print area
    int lastYearRow; // where the last year lands
};

class PagePitch : public OneSheet, public ::testing::WithParamInterface<PitchCase>
{
};

TEST_P(PagePitch, breaksAfterThirtyFiveYearsAndStepsFiftyFourRows)
{
    const PitchCase &c = GetParam();
    insured({.birth = u" "_s, .age = 0});
    // The contract period stays at 99 years in all cases, so what varies the page count is the
    // number of projection rows alone.
    tf1(u"0"_s, 30000000, 99);
    fx.yearly(1, c.years);
    fx.build();
    ASSERT_TRUE(oneSheet(u"ALL"_s));
    EXPECT_EQ(page().PageSetup().PrintArea(), u"$A$1:$P$"_s + QString::number(c.lastRow));
    EXPECT_EQ(value("A", c.lastYearRow).toString(), QString::number(c.years));
    EXPECT_FALSE(value("A", c.lastYearRow + 1).isValid());
    EXPECT_EQ(value("P", c.lastRow).toString(), u"MKT3001/Ver3.00.00 PLN-1 demo"_s);
    // No footer below the last page written.
    EXPECT_NE(value("P", c.lastRow + 54).toString(), u"MKT3001/Ver3.00.00 PLN-1 demo"_s);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(OneSheet, PagePitch, ::testing::Values(
    PitchCase{"thirtyFiveYearsFillOnePage", 35, 54, 41},
    PitchCase{"thirtySixYearsStartThePage2Table", 36, 108, 61},
    PitchCase{"seventyYearsFillTwoPages", 70, 108, 95},
    PitchCase{"seventyOneYearsStartThePage3Table", 71, 162, 115},
    PitchCase{"aFourthPageGoesBelowTheTemplatesThree", 106, 216, 169}),
    plenora::testing::CaseName());
// clang-format on

TEST_F(OneSheet, allWithoutProjectionRowsStillAddsTheBareSheet)
{
    // A projection without rows is not an error: the sheet is still added, protected and given a
    // one-page print area, but its captions stay as the template has them.
    insured();
    tf1(u"0"_s);
    fx.build();
    const int sheetsBefore = output().Sheets().Count();
    ASSERT_TRUE(oneSheet(u"ALL"_s));
    EXPECT_EQ(output().Sheets().Count(), sheetsBefore + 1);
    EXPECT_FALSE(value(u"A7"_s).isValid());
    EXPECT_EQ(value(u"P3"_s).toString(), u"作成日："_s); // the template's own caption
    EXPECT_EQ(page().PageSetup().PrintArea(), u"$A$1:$P$54"_s);
    EXPECT_TRUE(page().ProtectContents());
}

TEST_F(OneSheet, onePageOfAWholeLifeAt35TakesTheListOf64YearsAndTheTaxColumns)
{
    insured({.birth = u" "_s, .age = 35});
    tf1(u"0"_s, 30000000, 99);
    // The period is 99 and the age 35, so 99 - 35 = 64 years are projected. The year list exists
    // only under 64, so a lookup under 99 would find nothing and fail.
    fx.yearly(1, 64);
    yearList(64);
    // A second insured with a lower number is not the one shown.
    insured({.id = 0, .age = 50});
    fx.build();
    ASSERT_TRUE(oneSheet(u"ICHIMAI"_s, true));
    // Years 1 to 10, every fifth, the last.
    const int years[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 15, 20, 25, 30, 35, 40, 45, 50, 55, 60, 64};
    int row = 7;
    for (int year : years) {
        EXPECT_EQ(value("A", row).toString(), QString::number(year)) << row;
        // The ages also tell which insured was taken: 35 belongs to number 1, and number 0 would
        // give year + 50.
        EXPECT_EQ(value("B", row).toInt(), year + 35) << row;
        ++row;
    }
    EXPECT_FALSE(value("A", row).isValid());
    // The tax columns of year 1, as stored.
    EXPECT_EQ(value(u"L7"_s).toDouble(), 50000);
    EXPECT_EQ(value(u"M7"_s).toDouble(), 50000);
    // The figures fit together: 30.62% of 50,000 is 15,310, and 100,000 less that gives the 84,690
    // of the next column.
    EXPECT_EQ(value(u"N7"_s).toDouble(), 15310);
    EXPECT_EQ(value(u"O7"_s).toDouble(), 100000 - 15310);
    EXPECT_DOUBLE_EQ(value(u"P7"_s).toDouble(), 0.9);
    EXPECT_EQ(value(u"P54"_s).toString(), u"MKT3001/Ver3.00.00 PLN-1 demo"_s);
    EXPECT_EQ(page().PageSetup().PrintArea(), u"$A$1:$P$54"_s);
}

// --- the columns ---

struct ColumnCase
{
    const char *name;
    const char *nenkin;
    qint64 mainSum; // yen
    // Given in yen, while the expected columns are in 万円. The riders' part is what this benefit
    // has above mainSum.
    qint64 benefit; // Hokenkingaku of year 1, yen
    // C to H of year 1: a number, "" an empty text, "null" an empty cell.
    const char *c, *d, *e, *f, *g, *h;
};

class Columns : public OneSheet, public ::testing::WithParamInterface<ColumnCase>
{
};

// The yearly amount and the total are cut separately from the same factor. Five years of 3000:
// 3000 × 0.20198 = 605.94 gives 605, and five times the uncut amount, 3029.7, gives 3029 and not 5
// × 605 = 3025. Three years of 1000: 333.36 gives 333, and the total 1000.08 gives 1000 and not
// 999.
TEST_P(Columns, followTheirRoundingRules)
{
    const ColumnCase &k = GetParam();
    insured();
    // The period is ten years, but only year 1 gets a projection row, so row 7 is the one that
    // matters.
    tf1(QString::fromLatin1(k.nenkin), k.mainSum, 10);
    benefits({k.benefit});
    fx.build();
    ASSERT_TRUE(oneSheet(u"ALL"_s)) << yoko.lastErrorDescription().toStdString();
    const std::pair<const char *, const char *> cells[] = {{"C7", k.c}, {"D7", k.d}, {"E7", k.e},
                                                           {"F7", k.f}, {"G7", k.g}, {"H7", k.h}};
    for (const auto &[ref, expected] : cells) {
        const QVariant v = value(QString::fromLatin1(ref));
        const QString want = QString::fromLatin1(expected);
        if (want == u"null")
            EXPECT_FALSE(v.isValid()) << ref;
        else if (want.isEmpty())
            EXPECT_EQ(v.toString(), QString()) << ref;
        else
            EXPECT_DOUBLE_EQ(v.toDouble(), want.toDouble()) << ref;
    }
    // These three columns show year 1 of benefits() as stored and do not depend on the annuity
    // period.
    EXPECT_EQ(value(u"I7"_s).toDouble(), 100000);
    EXPECT_EQ(value(u"J7"_s).toDouble(), 80000);
    EXPECT_DOUBLE_EQ(value(u"K7"_s).toDouble(), 0.8);
}

// 1 / F × 100 000 rounded: 10 years 10350, 5 years 20198, 3 years 33336; and
// n / F × 100 000 rounded for the riders' total: 10 years 103502.
// clang-format off
INSTANTIATE_TEST_SUITE_P(OneSheet, Columns, ::testing::Values(
    ColumnCase{"tenYearsOf3000ManYen", "10", 30000000, 30000000, "3000", "310", "3105", "null", "null", "null"},
    ColumnCase{"fiveYearsOf3000ManYen", "5", 30000000, 30000000, "3000", "605", "3029", "null", "null", "null"},
    ColumnCase{"threeYearsTotalMultipliesTheRoundedFactor", "3", 10000000, 10000000, "1000", "333", "1000", "null", "null", "null"},
    // M = 1002.5 goes to the even 1002, so the riders' part is 998.
    ColumnCase{"mainSumHalfGoesToEven", "10", 10025000, 20000000, "2000", "207", "2070", "998", "103", "1032"},
    ColumnCase{"ridersPartHalfDownToEven", "10", 10000000, 15005000, "1500.5", "155", "1553", "500", "51", "517"},
    ColumnCase{"ridersPartHalfUpToEven", "10", 10000000, 15015000, "1501.5", "155", "1554", "502", "51", "519"},
    // The riders' total rounds 10 / F itself: 2857 × 1.03502 = 2957.05, where
    // the main contract's way (2857 × 1.035) would give 2956.
    ColumnCase{"ridersTotalRoundsTheYearsOverTheFactor", "10", 30000000, 58570000, "5857", "606", "6061", "2857", "295", "2957"},
    ColumnCase{"lumpSumLeavesTheAnnuityColumnsEmpty", "0", 30000000, 40000000, "4000", "", "", "", "", ""}),
    plenora::testing::CaseName());
// clang-format on

TEST_F(OneSheet, dr2RaisesTheBenefitByTheYearsLeftDownToFiveTimesItsAmount)
{
    insured();
    tf1(u"10"_s, 30000000, 20);
    dr2(1000000, 10);
    // Twelve years against a rider of ten, so that the last two show the benefit without any
    // uplift.
    benefits(QList<qint64>(12, 30000000));
    fx.build();
    // Must come before the table: page 1 finds the DR2 line and sets the flag. Without the flag
    // the stored 3000 would be shown in every year.
    ASSERT_TRUE(page1());
    ASSERT_TRUE(yoko.bDR2Fuka());
    ASSERT_TRUE(oneSheet(u"ALL"_s)) << yoko.lastErrorDescription().toStdString();
    // year, S, TOKUS: +9 R in year 1, +5 R in year 5, +4 R in years 6 to 10, nothing after.
    const std::tuple<int, double, double> years[] = {{1, 3900, 900},  {5, 3500, 500}, {6, 3400, 400},
                                                     {10, 3400, 400}, {11, 3000, 0},  {12, 3000, 0}};
    for (const auto &[year, s, tokus] : years) {
        const int row = 6 + year;
        EXPECT_DOUBLE_EQ(value("C", row).toDouble(), s) << year;
        // No uplift means an empty cell, not a 0.
        if (tokus == 0)
            EXPECT_FALSE(value("F", row).isValid()) << year;
        else
            EXPECT_DOUBLE_EQ(value("F", row).toDouble(), tokus) << year;
    }
    // Year 1 as annuities: Int(3900 × 0.1035), Int(3900 × 1.035), Int(900 × 0.1035), Int(900 × 1.03502).
    EXPECT_EQ(value(u"D7"_s).toDouble(), 403);
    EXPECT_EQ(value(u"E7"_s).toDouble(), 4036);
    EXPECT_EQ(value(u"G7"_s).toDouble(), 93);
    EXPECT_EQ(value(u"H7"_s).toDouble(), 931);
}

// Without the flag a lump sum leaves the riders' column empty, even for a benefit of 4000 over a
// main sum of 3000, as the last of the column cases shows. With the flag, column F shows the 900
// of year 1, and only the annuity columns stay empty.
TEST_F(OneSheet, lumpSumWithTheDr2FlagStillShowsTheRidersPart)
{
    insured();
    tf1(u"0"_s, 30000000, 20);
    dr2(1000000, 10);
    benefits({30000000});
    fx.build();
    ASSERT_TRUE(page1());
    ASSERT_TRUE(oneSheet(u"ALL"_s));
    EXPECT_DOUBLE_EQ(value(u"F7"_s).toDouble(), 900);
    for (const char *ref : {"D7", "E7", "G7", "H7"})
        EXPECT_EQ(value(QString::fromLatin1(ref)).toString(), QString()) << ref;
}

// --- failures ---

enum class Fault { OtherLayout, NoInsured, NoMainLine, NoYearList, Dr2FlagWithoutDr2Line, NoFactor, NoTemplate };

// The layout is part of the case because a fault may matter in one layout only: the year list is
// read for "ICHIMAI", while the "ALL" tests above pass without one.
struct FaultCase
{
    const char *name;
    Fault fault;
    const char *layout;
};

class Failures : public OneSheet, public ::testing::WithParamInterface<FaultCase>
{
};

// Each case starts from a design that would succeed and takes away one thing. The writer has to
// answer false, leave no half-written sheet behind and close any template it opened.
TEST_P(Failures, answerFalseAddNoSheetAndCloseTheTemplate)
{
    const FaultCase &c = GetParam();
    if (c.fault != Fault::NoInsured)
        insured();
    // annuityFactors() gives no rate for 7 years, while 10 has one, so only this case lacks its
    // factor.
    tf1(c.fault == Fault::NoFactor ? u"7"_s : u"10"_s, 30000000, 20);
    // The rider line has to exist at first, or page 1 would not set the flag this case depends on.
    if (c.fault == Fault::Dr2FlagWithoutDr2Line)
        dr2(1000000, 10);
    fx.yearly(1, 20);
    if (c.fault != Fault::NoYearList)
        yearList(20);
    fx.build();
    // Page 1 sets the flag while the line is there, then the line is deleted. The writer now
    // expects a rider that the work table no longer has.
    if (c.fault == Fault::Dr2FlagWithoutDr2Line) {
        ASSERT_TRUE(page1());
        fx.executeOnWork(u"DELETE FROM T_SekkeiJyoho WHERE Hoken_ShohinCode = 'DR2'"_s);
    }
    if (c.fault == Fault::NoTemplate) {
        // The removal is asserted, since with a wrong file name the case would run against an
        // intact template.
        ASSERT_TRUE(QFile::remove(fx.root() + u"/TEMPLATE/横設計書_推移税あり(0CV).xlsx"_s));
    }
    // Counted only now, because in the DR2 case page1() has already added a sheet of its own.
    const int sheetsBefore = output().Sheets().Count();
    const int booksBefore = app.Workbooks().Count();
    // "TF9" is a code no design line carries, which gives the case without a main line although
    // TF1's is stored.
    EXPECT_FALSE(oneSheet(QString::fromLatin1(c.layout), false, c.fault == Fault::NoMainLine ? u"TF9"_s : u"TF1"_s));
    EXPECT_EQ(output().Sheets().Count(), sheetsBefore);
    EXPECT_EQ(app.Workbooks().Count(), booksBefore);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(OneSheet, Failures, ::testing::Values(
    FaultCase{"anotherLayout", Fault::OtherLayout, "YEAR"},
    FaultCase{"anEmptyLayout", Fault::OtherLayout, ""},
    FaultCase{"noInsuredRow", Fault::NoInsured, "ALL"},
    FaultCase{"noMainLine", Fault::NoMainLine, "ALL"},
    FaultCase{"onePageWithoutYearList", Fault::NoYearList, "ICHIMAI"},
    FaultCase{"dr2FlagWithoutADr2Line", Fault::Dr2FlagWithoutDr2Line, "ALL"},
    FaultCase{"annuityYearsWithoutAFactor", Fault::NoFactor, "ALL"},
    FaultCase{"noTemplate", Fault::NoTemplate, "ICHIMAI"}),
    plenora::testing::CaseName());
// clang-format on

} // namespace
