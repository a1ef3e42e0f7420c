// The portrait sections of the totals, the accounting entries, the
// payment-method change, the conversion and the initial risk, on the object
// model of the output workbook.
#include "reports/portrait/OptionSheets.h"

#include "reports/texts/ReportError.h"

#include "tests/reports/portrait/PortraitTest.h"

#include "platform/excel/PageSetup.h"
#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

using platform::excel::Worksheet;
using platform::text::Money;

namespace plenora::testing {

namespace {

using plenora::testing::PrintTo;

QVariant money(double value) { return QVariant::fromValue(Money::fromDouble(value)); }
qint64 raw(double yen) { return Money::fromDouble(yen).raw(); }

const QStringList kSuiiColumns = {QStringLiteral("Id_Tool"),
                                  QStringLiteral("Id_Hihokensha"),
                                  QStringLiteral("Year"),
                                  QStringLiteral("Month"),
                                  QStringLiteral("Hokenryo"),
                                  QStringLiteral("Shiharaihokenryo"),
                                  QStringLiteral("Fukurikoseihi"),
                                  QStringLiteral("Hokentsumiatakin"),
                                  QStringLiteral("Hokenkingaku"),
                                  QStringLiteral("Hokenryoruikei"),
                                  QStringLiteral("Haraimodoshikin"),
                                  QStringLiteral("Henreiritsu"),
                                  QStringLiteral("Kaiyakujiuketorigaku")};

// --- 合計表 ---

class TotalsSheet : public SectionTest
{
protected:
    void design(int years, int advance = 0)
    {
        fx.insured({.zennokaisu = advance, .taxRate = 0.3686});
        fx.line({.product = QStringLiteral("WL6"), .name = QStringLiteral("終身保険")});
        fx.yearly(1, years, 0);
    }
    bool run(const QString &hyoji = QStringLiteral("YEAR"), bool tax = false)
    {
        return runSection(reports::ZOVFunc_TransSekkeishoGokeiSuiihyo, hyoji, tax);
    }
};

// 25 years fill one page: rows 29 to 53, captions, the note, the cleared tax
// captions and notes, the identification line and the print area of page 1;
// the header of the empty second page is written all the same.
TEST_F(TotalsSheet, twentyFiveYearsFillOnePage)
{
    design(25);
    ASSERT_TRUE(run());
    ASSERT_EQ(sheets().last(), QStringLiteral("合計表"));
    Worksheet &ws = sheet(QStringLiteral("合計表"));
    EXPECT_TRUE(ws.ProtectContents());
    EXPECT_EQ(cell(ws, "B1").toString(), QStringLiteral("合計表"));
    EXPECT_EQ(cell(ws, "J2").toString(), QStringLiteral("令和8年4月1日"));
    EXPECT_EQ(cell(ws, "D6").toString(), QStringLiteral("株式会社ゾヴ商事  様"));
    EXPECT_EQ(cell(ws, "D8").toString(), QStringLiteral("1名"));
    EXPECT_EQ(cell(ws, "A13").toString(), QStringLiteral("終身保険"));
    EXPECT_DOUBLE_EQ(cell(ws, "J19").toDouble(), 12345);
    EXPECT_EQ(cell(ws, "B29").toString(), QStringLiteral("1"));
    EXPECT_EQ(cell(ws, "B53").toString(), QStringLiteral("25"));
    EXPECT_DOUBLE_EQ(cell(ws, "D53").toDouble(), 2500000);
    EXPECT_EQ(cell(ws, "B27").toString(), QStringLiteral("経過\n年数"));
    EXPECT_EQ(cell(ws, "B28").toString(), QStringLiteral("（年）"));
    EXPECT_TRUE(cell(ws, "C56").toString().startsWith(QStringLiteral("経過年数とは")));
    EXPECT_TRUE(blank(ws, "G27") && blank(ws, "L28"));
    EXPECT_TRUE(blank(ws, "B55") && blank(ws, "C57") && blank(ws, "B58"));
    EXPECT_EQ(cell(ws, "L61").toString(), QStringLiteral("MKT3001/Ver3.00.00 PLN-1 demo"));
    EXPECT_EQ(ws.PageSetup().PrintArea(), QStringLiteral("$A$1:$L$61"));
    EXPECT_EQ(cell(ws, "B62").toString(), QStringLiteral("合計表"));
    EXPECT_EQ(cell(ws, "J63").toString(), QStringLiteral("令和8年4月1日"));
    EXPECT_TRUE(blank(ws, "B69"));
}

// A 26th year opens page 2: year 26 in row 69, its identification line in
// L120 and the print area to row 120.
TEST_F(TotalsSheet, twentySixYearsOpenTheSecondPage)
{
    design(26);
    ASSERT_TRUE(run());
    Worksheet &ws = sheet(QStringLiteral("合計表"));
    EXPECT_EQ(cell(ws, "B69").toString(), QStringLiteral("26"));
    EXPECT_TRUE(blank(ws, "B70"));
    EXPECT_EQ(cell(ws, "L120").toString(), QStringLiteral("MKT3001/Ver3.00.00 PLN-1 demo"));
    EXPECT_EQ(cell(ws, "B67").toString(), QStringLiteral("経過\n年数"));
    EXPECT_EQ(ws.PageSetup().PrintArea(), QStringLiteral("$A$1:$L$120"));
}

// By month: the advance-payment template, labels 1-01 …, page 1 ending at
// 3-01, page 2 from 3-02; with tax the rate heads each page.
TEST_F(TotalsSheet, monthlyTableTakesTheAdvanceLayoutAndTaxRate)
{
    fx.insured({.taxRate = 0.3686});
    fx.line({.product = QStringLiteral("WL6"), .name = QStringLiteral("終身保険")});
    fx.monthly(3, 0);
    ASSERT_TRUE(run(QStringLiteral("MONTH"), true));
    Worksheet &ws = sheet(QStringLiteral("合計表"));
    EXPECT_EQ(cell(ws, "B29").toString(), QStringLiteral("1-01"));
    EXPECT_EQ(cell(ws, "B53").toString(), QStringLiteral("3-01"));
    EXPECT_EQ(cell(ws, "B69").toString(), QStringLiteral("3-02"));
    EXPECT_EQ(cell(ws, "B27").toString(), QStringLiteral("経過\n年月"));
    // The advance-payment set: premiums, unexpired + partial premiums, …
    EXPECT_DOUBLE_EQ(cell(ws, "C29").toDouble(), 10000);
    EXPECT_DOUBLE_EQ(cell(ws, "D29").toDouble(), 300);
    EXPECT_EQ(cell(ws, "J26").toString(), QStringLiteral("法人税実効税率：36.86%"));
    EXPECT_EQ(cell(ws, "J66").toString(), QStringLiteral("法人税実効税率：36.86%"));
    EXPECT_FALSE(blank(ws, "K29"));
}

// Two insured rows of one group are one total: persons and premiums summed
// with their weights. An unknown step or a design without insured answers
// False before any template opens; a missing main line after closing it.
TEST_F(TotalsSheet, groupsSumAndFailuresComeBeforeTheTemplate)
{
    design(3);
    fx.insured({.id = 2, .name = QStringLiteral("山田花子"), .zennokaisu = 0, .taxRate = 0.3686});
    ASSERT_TRUE(run());
    Worksheet &ws = sheet(QStringLiteral("合計表"));
    EXPECT_EQ(cell(ws, "D8").toString(), QStringLiteral("2名"));
    EXPECT_DOUBLE_EQ(cell(ws, "J19").toDouble(), 24690);

    const int books = m_app->Workbooks().Count();
    EXPECT_FALSE(reports::ZOVFunc_TransSekkeishoGokeiSuiihyo(args(QStringLiteral("DAY"))));
    EXPECT_FALSE(
        reports::ZOVFunc_TransSekkeishoGokeiSuiihyo(args(QStringLiteral("YEAR"), false, QStringLiteral("MKT9"))));
    EXPECT_EQ(m_app->Workbooks().Count(), books);
    EXPECT_FALSE(m_app->hasQuit());
    fx.executeOnWork(QStringLiteral("DELETE FROM T_SekkeiJyoho"));
    EXPECT_FALSE(reports::ZOVFunc_TransSekkeishoGokeiSuiihyo(args()));
    EXPECT_TRUE(m_app->hasQuit());
}

// --- 経理処理 ---

struct BookingCase
{
    const char *name;
    double premium, expensed, welfare, reserve;
    QStringList labels; // the debit lines from row 12
    QList<double> amounts;
};

class AccountingSheet : public SectionTest, public ::testing::WithParamInterface<BookingCase>
{
};

// The debit lines close up from row 12; the prepaid line takes only what the
// split leaves of the premium; the credit side is the whole premium.
TEST_P(AccountingSheet, debitLinesCloseUpAndPrepaidTakesTheRest)
{
    const BookingCase &c = GetParam();
    fx.insured({.contractor = QStringLiteral("   ")});
    fx.rows({QStringLiteral("WorkTable"),
             QString(),
             QStringLiteral("T_SuiiJyoho"),
             kSuiiColumns,
             {{QStringLiteral("MKT1101"), 0, 1, 12, raw(c.premium), raw(c.expensed), raw(c.welfare), raw(c.reserve),
               raw(1e7), raw(c.premium), 0, 0.0, 0},
              {QStringLiteral("MKT1101"), 0, 2, 12, raw(1), raw(1), raw(1), raw(1), raw(1e7), 0, 0, 0.0, 0}}});
    ASSERT_TRUE(runSection(reports::ZOVFunc_TransSekkeishoKeirishori));
    Worksheet &ws = lastSheet();
    EXPECT_TRUE(ws.ProtectContents());
    for (int i = 0; i < 4; ++i) {
        const int row = 12 + i;
        if (i < c.labels.size()) {
            EXPECT_EQ(ws.Cells(row, 9).Value().toString(), c.labels[i]) << row;
            EXPECT_DOUBLE_EQ(ws.Cells(row, 12).Value().toDouble(), c.amounts[i]) << row;
        } else {
            EXPECT_TRUE(ws.Cells(row, 9).Value().toString().isEmpty()) << row;
        }
    }
    EXPECT_DOUBLE_EQ(cell(ws, "E11").toDouble(), c.premium);
    EXPECT_EQ(cell(ws, "O12").toString(), QStringLiteral("現金または預金"));
    EXPECT_DOUBLE_EQ(cell(ws, "P12").toDouble(), c.premium);
    // A contractor of blanks only leaves E5; the beneficiaries are written.
    EXPECT_TRUE(blank(ws, "E5"));
    EXPECT_EQ(cell(ws, "P3").toString(), QStringLiteral("令和8年4月1日"));
    EXPECT_EQ(cell(ws, "Q53").toString(), QStringLiteral("MKT3001/Ver3.00.00 PLN-1 demo"));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Bookings, AccountingSheet, ::testing::Values(
    BookingCase{"allPrepaid", 12000, 0, 0, 0, {QStringLiteral("前払保険料")}, {12000}},
    BookingCase{"expensedAndReserve", 12000, 6000, 0, 6000,
                {QStringLiteral("支払保険料"), QStringLiteral("保険積立金")}, {6000, 6000}},
    BookingCase{"welfareAndPrepaid", 12000, 0, 4000, 0,
                {QStringLiteral("福利厚生費"), QStringLiteral("前払保険料")}, {4000, 8000}},
    BookingCase{"splitAbovePremium", 12000, 7000, 3000, 4000,
                {QStringLiteral("支払保険料"), QStringLiteral("福利厚生費"), QStringLiteral("保険積立金")},
                {7000, 3000, 4000}},
    BookingCase{"allFourLines", 10000, 1000, 2000, 3000,
                {QStringLiteral("支払保険料"), QStringLiteral("福利厚生費"), QStringLiteral("保険積立金"),
                 QStringLiteral("前払保険料")}, {1000, 2000, 3000, 4000}}),
    [](const ::testing::TestParamInfo<BookingCase> &p) { return std::string(p.param.name); });
// clang-format on

// --- 払込方法変更のご案内 ---

class PaymentChangeSheet : public SectionTest
{
protected:
    // The design and its change copy of `lines` lines, the copy projected by
    // month over `years`, changing at `year` to annual payments.
    void design(int year, int years = 10, const QString &name = QStringLiteral("山田太郎"),
                const QString &sex = QStringLiteral("1"), int lines = 3)
    {
        for (const QString &tool : {QStringLiteral("MKT1101"), QStringLiteral("MKT1101H")}) {
            fx.insured({.tool = tool,
                        .haraikata = tool.endsWith(u'H') ? QStringLiteral("年払（口座振替）")
                                                         : QStringLiteral("月払（口座振替）"),
                        .name = name,
                        .age = 40,
                        .sex = sex,
                        .gokei = tool.endsWith(u'H') ? 140000 : 12345});
            for (int id = 1; id <= lines; ++id)
                fx.line({.tool = tool,
                         .id = id,
                         .product = id == 1 ? QStringLiteral("CI1") : QStringLiteral("DR2"),
                         .name = QStringLiteral("商品%1").arg(id),
                         .kata = QStringLiteral("C"),
                         .premium = (tool.endsWith(u'H') ? 100000 : 1000) * id});
        }
        fx.monthly(years, 1, QStringLiteral("MKT1101H"));
        // A design whose id merely begins with this one is none of its rows.
        fx.insured({.tool = QStringLiteral("MKT11019"), .name = QStringLiteral("別設計")});
        m_year = year;
    }
    bool run(bool tax = false)
    {
        fx.build();
        fx.executeOnWork(QStringLiteral("UPDATE T_HihokenshaJyoho SET HaraikatahenkoNendo = ? WHERE Id_Tool = ?"),
                         {m_year, QStringLiteral("MKT1101H")});
        return reports::ZOVFunc_TransHaraikatahenko(args(QStringLiteral("YEAR"), tax));
    }
    int m_year = 0;
};

struct ChangeYearCase
{
    int year;
    const char *before, *after, *firstMonth, *lastMonth;
};

void PrintTo(const ChangeYearCase &c, std::ostream *os) { *os << "year " << c.year; }

class PaymentChangeYears : public PaymentChangeSheet, public ::testing::WithParamInterface<ChangeYearCase>
{
};

// The captions before and after the change, and the 31 months from two years
// before the change year (never before month 1).
TEST_P(PaymentChangeYears, captionsAndThirtyOneMonths)
{
    const ChangeYearCase &c = GetParam();
    design(c.year);
    ASSERT_TRUE(run());
    Worksheet &ws = sheet(QStringLiteral("1_山田太郎_払方変更"));
    EXPECT_EQ(cell(ws, "H8").toString(), QString::fromUtf8(c.before));
    EXPECT_EQ(cell(ws, "J8").toString(), QString::fromUtf8(c.after));
    EXPECT_EQ(cell(ws, "B27").toString(), QString::fromLatin1(c.firstMonth));
    EXPECT_EQ(cell(ws, "B57").toString(), QString::fromLatin1(c.lastMonth));
    EXPECT_TRUE(blank(ws, "B58"));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(ChangeYears, PaymentChangeYears, ::testing::Values(
    ChangeYearCase{1, "(1～0年目の保険料)", "(1年目～の保険料)", "1-01", "3-07"},
    ChangeYearCase{2, "(1～1年目の保険料)", "(2年目～の保険料)", "1-01", "3-07"},
    ChangeYearCase{5, "(1～4年目の保険料)", "(5年目～の保険料)", "4-01", "6-07"}),
    [](const ::testing::TestParamInfo<ChangeYearCase> &p) {
        return "year" + std::to_string(p.param.year);
    });
// clang-format on

// Both designs' premiums and wordings, the lines in B, H and J, the CI1 kata C
// heading, the tax rate and columns; without tax the notes are blanked and
// the table stops at column F.
TEST_F(PaymentChangeSheet, bothDesignsSideBySide)
{
    design(5);
    ASSERT_TRUE(run(true));
    Worksheet &ws = lastSheet();
    EXPECT_EQ(ws.Name(), QStringLiteral("1_山田太郎_払方変更"));
    EXPECT_EQ(cell(ws, "B6").toString(), QStringLiteral("■5年目の契約応当日に年払に変更した場合"));
    EXPECT_DOUBLE_EQ(cell(ws, "H20").toDouble(), 12345);
    EXPECT_DOUBLE_EQ(cell(ws, "J20").toDouble(), 140000);
    for (int id = 1; id <= 3; ++id) {
        EXPECT_EQ(ws.Cells(8 + id, 2).Value().toString(), QStringLiteral("商品%1").arg(id));
        EXPECT_DOUBLE_EQ(ws.Cells(8 + id, 8).Value().toDouble(), 1000.0 * id);
        EXPECT_DOUBLE_EQ(ws.Cells(8 + id, 10).Value().toDouble(), 100000.0 * id);
    }
    EXPECT_TRUE(blank(ws, "B12"));
    EXPECT_EQ(cell(ws, "C25").toString(), QStringLiteral("死亡保障額\n(年金一括\n受取時)"));
    EXPECT_EQ(cell(ws, "J24").toString(), QStringLiteral("法人税実効税率：30.62%"));
    EXPECT_FALSE(blank(ws, "K27"));
    EXPECT_FALSE(blank(ws, "C61"));
    EXPECT_EQ(cell(ws, "L63").toString(), QStringLiteral("MKT3001/Ver3.00.00 PLN-1 demo"));

    fx.executeOnWork(QStringLiteral("UPDATE T_HihokenshaJyoho SET Hihokensha_Shimei = '山田一郎'"));
    ASSERT_TRUE(reports::ZOVFunc_TransHaraikatahenko(args()));
    Worksheet &plain = lastSheet();
    EXPECT_EQ(plain.Name(), QStringLiteral("1_山田一郎_払方変更"));
    EXPECT_TRUE(blank(plain, "J24"));
    EXPECT_TRUE(blank(plain, "G27"));
    EXPECT_TRUE(blank(plain, "C60") && blank(plain, "B61") && blank(plain, "C62"));
    // The note on the changed figures stays: it holds without tax too.
    EXPECT_FALSE(blank(plain, "B59") || blank(plain, "C59"));
}

// A design of eleven lines (the main product and ten riders): every line stands in
// its own framed row with its premiums in yen before and after the change, and the
// captions and amounts of the totals under the lines are its own.
TEST_F(PaymentChangeSheet, elevenLinesStandAboveTheirTotals)
{
    design(5, 10, QStringLiteral("山田太郎"), QStringLiteral("1"), 11);
    ASSERT_TRUE(run(true));
    Worksheet &ws = lastSheet();
    for (int id = 1; id <= 11; ++id) {
        SCOPED_TRACE(id);
        const int row = 8 + id;
        EXPECT_EQ(ws.Cells(row, 2).Value().toString(), QStringLiteral("商品%1").arg(id));
        for (const int column : {8, 10}) {
            EXPECT_EQ(ws.Cells(row, column).NumberFormat(), QStringLiteral("#,##0円"));
            EXPECT_NE(ws.Cells(row, column).format().left.style, platform::excel::LineStyle::None);
        }
        EXPECT_DOUBLE_EQ(ws.Cells(row, 10).Value().toDouble(), 100000.0 * id);
    }
    const char *captions[] = {"合計保険料", "前納保険料", "初回保険料"};
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(ws.Cells(20 + i, 2).Value().toString(), QString::fromUtf8(captions[i]));
    EXPECT_DOUBLE_EQ(cell(ws, "H20").toDouble(), 12345);
    EXPECT_DOUBLE_EQ(cell(ws, "J20").toDouble(), 140000);
    // Nothing lands past the last product row's frame: the heading of the value table
    // and the table keep their rows.
    EXPECT_EQ(cell(ws, "B25").toString(), QStringLiteral("経過\n年月"));
    EXPECT_FALSE(blank(ws, "B27"));
}

// An insured without a name is named by age and sex; sex code 0 keeps the
// engine's name. A change copy without lines fails after closing the
// template and quitting the instance.
TEST_F(PaymentChangeSheet, namesAndMissingCopy)
{
    design(3, 10, QString(), QStringLiteral("2"));
    ASSERT_TRUE(run());
    EXPECT_EQ(sheets().last(), QStringLiteral("1_40歳女性_払方変更"));
    fx.executeOnWork(QStringLiteral("UPDATE T_HihokenshaJyoho SET Hihokensha_SeibetsuCode = '0'"));
    ASSERT_TRUE(reports::ZOVFunc_TransHaraikatahenko(args()));
    EXPECT_EQ(sheets().last(), QStringLiteral("払込方法変更のご案内"));
    fx.executeOnWork(QStringLiteral("DELETE FROM T_SekkeiJyoho WHERE Id_Tool = 'MKT1101H'"));
    EXPECT_FALSE(reports::ZOVFunc_TransHaraikatahenko(args()));
    EXPECT_TRUE(m_app->hasQuit());
}

// --- 終身変更 ---

class ConversionSheet : public SectionTest
{
protected:
    // The term contract of insured `id` projected yearly to `years`, its
    // conversion at year `n` with rows of the converted contract to age 99.
    void conversion(int id, int n, int age, bool withYear100 = true, int years = 40)
    {
        fx.insured({.id = id, .name = id == 1 ? QStringLiteral("山田太郎") : QStringLiteral("山田次郎"), .age = age});
        fx.yearly(1, years, id);
        QList<QVariantList> rows{{QStringLiteral("MKT1101W"), id, 0, 0, money(5000000 * id), money(123456)}};
        if (withYear100)
            rows.append({QStringLiteral("MKT1101W"), id, 0, 100, money(n), money(1230000 * id)});
        for (int y = n + 1; y <= 99 - age; ++y)
            rows.append({QStringLiteral("MKT1101W"), id, 0, y, money(1000000.0 + 10000 * y), money(0.5)});
        fx.rows({QStringLiteral("WorkTable"),
                 QString(),
                 QStringLiteral("T_HaraizumishisanJyoho"),
                 {QStringLiteral("Id_Tool"), QStringLiteral("Id_Hihokensha"), QStringLiteral("Id_Haraizumi"),
                  QStringLiteral("Year"), QStringLiteral("Haraimodoshikin"), QStringLiteral("Henreiritsu")},
                 rows});
    }
    bool run() { return runSection(reports::ZOVFunc_TransLttpShushinhenko); }
};

// N = 12 at age 40: years 8 to 12 in rows 10 to 14, the heading at age 52,
// the figures in 万円 (premiums rounded up), and the comparison years 15, 20
// … 95, 58 and 59 in year order in all three blocks.
TEST_F(ConversionSheet, conversionAtTwelveAtAgeForty)
{
    conversion(1, 12, 40);
    ASSERT_TRUE(run());
    Worksheet &ws = sheet(QStringLiteral("1_山田太郎_終身変更"));
    EXPECT_TRUE(ws.ProtectContents());
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(ws.Cells(10 + i, 3).Value().toInt(), 8 + i);
        EXPECT_EQ(ws.Cells(10 + i, 4).Value().toInt(), 48 + i);
    }
    EXPECT_TRUE(blank(ws, "C15"));
    // Year 8: sum 10,000,000 = 1,000 万円; premiums 800,000 = 80; value 640,000 = 64.
    EXPECT_DOUBLE_EQ(cell(ws, "H10").toDouble(), 1000);
    EXPECT_DOUBLE_EQ(cell(ws, "I10").toDouble(), 80);
    EXPECT_DOUBLE_EQ(cell(ws, "J10").toDouble(), 64);
    EXPECT_EQ(cell(ws, "N17").toString(), QStringLiteral("52歳時に無配当終身保険に変更した場合"));
    EXPECT_DOUBLE_EQ(cell(ws, "Q19").toDouble(), 123);
    EXPECT_DOUBLE_EQ(cell(ws, "Q20").toDouble(), 12);
    EXPECT_DOUBLE_EQ(cell(ws, "Q21").toDouble(), 500);
    const int years[] = {15, 20, 25, 30, 35, 40, 45, 50, 55, 58, 59};
    int row = 35;
    for (const int year : years) {
        EXPECT_EQ(ws.Cells(row, 3).Value().toInt(), year) << row;
        EXPECT_EQ(ws.Cells(row, 4).Value().toInt(), year + 40) << row;
        EXPECT_DOUBLE_EQ(ws.Cells(row, 15).Value().toDouble(), 500) << row;
        EXPECT_DOUBLE_EQ(ws.Cells(row, 16).Value().toDouble(), 120) << row;
        ++row;
    }
    EXPECT_TRUE(blank(ws, "C46"));
    // The term contract's projection ends at year 40: six lines in H.
    EXPECT_DOUBLE_EQ(cell(ws, "I35").toDouble(), 150);
    EXPECT_FALSE(blank(ws, "H40"));
    EXPECT_TRUE(blank(ws, "H41"));
    EXPECT_EQ(cell(ws, "S61").toString(), QStringLiteral("MKT3001/Ver3.00.00 PLN-1 demo"));
}

// Rounding up looks at the first cut digit only: 1,230,500 yen paid are 123.
// Each insured starts from zero: insured 1 without its Year 100 row prints 0,
// not insured 2's figures. No conversion rows: True without a sheet.
TEST_F(ConversionSheet, figuresStartFreshForEachInsured)
{
    conversion(2, 12, 40);
    conversion(1, 12, 40, false);
    fx.build();
    fx.executeOnWork(QStringLiteral("UPDATE T_SuiiJyoho SET Hokenryoruikei = ? WHERE Id_Hihokensha = 2 AND Year = 12"),
                     {raw(1230500)});
    ASSERT_TRUE(reports::ZOVFunc_TransLttpShushinhenko(args()));
    Worksheet &second = sheet(QStringLiteral("2_山田次郎_終身変更"));
    EXPECT_DOUBLE_EQ(cell(second, "Q19").toDouble(), 246);
    // Year 12 of the term block adds 9,999 yen before the cut: 124; the
    // converted contract's constant rounds up by the first cut digit: 123.
    EXPECT_DOUBLE_EQ(cell(second, "I14").toDouble(), 124);
    EXPECT_DOUBLE_EQ(cell(second, "P35").toDouble(), 123);
    Worksheet &first = sheet(QStringLiteral("1_山田太郎_終身変更"));
    EXPECT_DOUBLE_EQ(cell(first, "Q19").toDouble(), 0);
    EXPECT_EQ(cell(first, "N17").toString(), QStringLiteral("40歳時に無配当終身保険に変更した場合"));
    EXPECT_DOUBLE_EQ(cell(first, "P35").toDouble(), 0);

    fx.executeOnWork(QStringLiteral("DELETE FROM T_HaraizumishisanJyoho"));
    const int count = int(sheets().size());
    EXPECT_TRUE(reports::ZOVFunc_TransLttpShushinhenko(args()));
    EXPECT_EQ(int(sheets().size()), count);
    EXPECT_FALSE(reports::ZOVFunc_TransLttpShushinhenko(args(QStringLiteral("YEAR"), false, QStringLiteral("X"))));
}

// --- 初期リスク試算 ---

struct RiskCase
{
    int months;
    int repayments;
    int lastRow; // last filled table row
    int footer;  // row of the last identification line
};

void PrintTo(const RiskCase &c, std::ostream *os) { *os << c.months << " months"; }

class InitialRiskSheet : public SectionTest, public ::testing::WithParamInterface<RiskCase>
{
};

// Pages of 60 months from rows 9 + 67 (k − 1), each with its identification
// line; the print area ends with the last page that received rows.
TEST_P(InitialRiskSheet, pagesOfSixtyMonths)
{
    const RiskCase &c = GetParam();
    fx.insured({});
    QList<QVariantList> rows{{QStringLiteral("MKT1101"), 1, 0, 0, 0, money(c.repayments), money(1000000), money(43000),
                              0.025, QVariant(), QVariant(), QVariant(), QVariant()}};
    for (int i = 1; i <= c.months; ++i) {
        const bool paying = i <= c.repayments;
        rows.append({QStringLiteral("MKT1101"), 1, i, (i - 1) / 12 + 1, (i - 1) % 12 + 1, money(10000.0 * i), money(0),
                     money(8000.0 * i), 0.8, paying ? money(43000) : QVariant(), paying ? money(2000) : QVariant(),
                     paying ? money(41000) : QVariant(), paying ? money(1000000.0 - 41000 * i) : QVariant()});
    }
    fx.rows({QStringLiteral("WorkTable"),
             QString(),
             QStringLiteral("T_ShokiRisk"),
             {QStringLiteral("Id_Tool"), QStringLiteral("Id_Hihokensha"), QStringLiteral("Id_Number"),
              QStringLiteral("Year"), QStringLiteral("Month"), QStringLiteral("Hokenryoruikei"),
              QStringLiteral("Mikeikahokenryo"), QStringLiteral("Kaiyakujiuketorigaku"), QStringLiteral("Henreiritsu"),
              QStringLiteral("Hensaigaku"), QStringLiteral("Uchiwake_Kinri"), QStringLiteral("Uchiwake_Ganpon"),
              QStringLiteral("Zansai")},
             rows});
    ASSERT_TRUE(runSection(reports::ZOVFunc_TransShokiRiskShisansho));
    Worksheet &ws = lastSheet();
    EXPECT_EQ(ws.Name(), QStringLiteral("初期リスク試算"));
    EXPECT_DOUBLE_EQ(cell(ws, "E5").toDouble(), 1000000);
    EXPECT_DOUBLE_EQ(cell(ws, "G5").toDouble(), 0.025);
    EXPECT_DOUBLE_EQ(cell(ws, "J5").toDouble(), c.repayments);
    EXPECT_DOUBLE_EQ(cell(ws, "L5").toDouble(), 43000);
    EXPECT_EQ(cell(ws, "C9").toString(), QStringLiteral("1-01"));
    EXPECT_DOUBLE_EQ(cell(ws, "I9").toDouble(), 43000);
    EXPECT_FALSE(ws.Cells(c.lastRow, 3).Value().toString().isEmpty());
    EXPECT_TRUE(ws.Cells(c.lastRow + 1, 3).Value().toString().isEmpty());
    for (int footer = 72; footer <= c.footer; footer += 67)
        EXPECT_EQ(ws.Cells(footer, 12).Value().toString(), QStringLiteral("MKT3001/Ver3.00.00 PLN-1 demo"));
    EXPECT_TRUE(ws.Cells(c.footer + 67, 12).Value().toString().isEmpty());
    EXPECT_EQ(ws.PageSetup().PrintArea(), QStringLiteral("$A$1:$L$%1").arg(c.footer));
    // After the repayments the loan columns stay empty.
    if (c.repayments < c.months) {
        EXPECT_TRUE(ws.Cells(c.lastRow, 9).Value().toString().isEmpty());
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Months, InitialRiskSheet, ::testing::Values(
    RiskCase{36, 36, 44, 72},
    RiskCase{60, 24, 68, 72},
    RiskCase{61, 24, 76, 139},
    RiskCase{180, 120, 202, 206}),
    [](const ::testing::TestParamInfo<RiskCase> &p) {
        return "months" + std::to_string(p.param.months);
    });
// clang-format on

// Without the summary row the trial cannot be read: an error for the driver.
TEST_F(SectionTest, initialRiskWithoutLoanTermsIsAnError)
{
    fx.insured({});
    fx.build();
    EXPECT_THROW(reports::ZOVFunc_TransShokiRiskShisansho(args()), reports::ReportError);
}

} // namespace

} // namespace plenora::testing
