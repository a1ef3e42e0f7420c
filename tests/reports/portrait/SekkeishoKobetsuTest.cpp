// The individual illustration: layouts, product-line rules, the value table
// over its pages and the names of the copied sheets.
#include "PortraitTest.h"

#include "reports/texts/ReportError.h"

#include "platform/excel/PageSetup.h"
#include "platform/excel/Range.h"

#include <functional>
#include <tuple>

#include <ostream>

using namespace plenora::reports;
using namespace Qt::StringLiterals;
using plenora::HosyouControl;
using plenora::testing::PortraitTest;
using plenora::testing::ReportFixture;

namespace {

// Builds `local`, writes its yearly illustration in an engine of its own and
// hands the first page of the first insured to `check`.
void checkFirstPage(ReportFixture &local, const std::function<void(platform::excel::Worksheet &)> &check)
{
    // The rows set up by the caller must be built before the report reads them, so callers hand
    // over a fixture that is filled but not yet built.
    local.build();
    platform::excel::Application engine;
    // Only the name of the book is kept. The report receives it as its target, and the sheet is
    // looked up again under the same name afterwards.
    const QString out = engine.Workbooks().Add().Name();
    // A fatal assertion leaves only this helper: `check` is then skipped, but the calling loop
    // goes on with its next case.
    ASSERT_TRUE(CLS_CHOHYO(local.screen)
                    .ZOVFunc_TransSekkeishoKobetsusekkeisho(engine, u"MKT1101"_s, u"V"_s, u"B"_s, out, u"pw"_s,
                                                            u"ALL"_s, u"YEAR"_s, true, u"S"_s));
    // The sheet name is made of the insured's number, the name and the page. It holds only for a
    // design whose first insured keeps the fixture's default name and which is written in pages.
    check(engine.Workbooks(out).Sheets(u"1_山田太郎_(1)"_s));
}

// Runs the section against one engine per test. `run` adds a workbook and remembers its name, and
// `added`, `sheet` and `value` find their book by that name, so they have a meaning only after
// `run`.
class Kobetsu : public PortraitTest
{
protected:
    // Each call opens a further workbook and overwrites `outName`, so the readers below see the
    // latest run alone. The defaults ask for every page, by year and with tax.
    bool run(const QString &extent = u"ALL"_s, const QString &step = u"YEAR"_s, bool tax = true)
    {
        platform::excel::Workbook &out = app.Workbooks().Add();
        outName = out.Name();
        return CLS_CHOHYO(fx.screen).ZOVFunc_TransSekkeishoKobetsusekkeisho(
            app, u"MKT1101"_s, u"Ver3.00.00"_s, u"PLN-1"_s, outName, u"pw"_s, extent, step, tax, u"demo"_s);
    }
    // The sheets the section added (the new workbook's three blank ones left out).
    QStringList added()
    {
        QStringList names;
        // Blank sheets are told apart by their prefix alone. Sheets of the section begin with the
        // insured's number, so none of those expected here is dropped.
        for (platform::excel::Worksheet *ws : app.Workbooks(outName).Worksheets()) {
            if (!ws->Name().startsWith(u"Sheet"_s))
                names << ws->Name();
        }
        return names;
    }
    platform::excel::Worksheet &sheet(const QString &name) { return app.Workbooks(outName).Sheets(name); }
    QVariant value(const QString &name, const char *ref) { return sheet(name).Range(QString::fromLatin1(ref)).Value(); }
    // Adds a line without naming an insured, so it goes to the fixture's default one. The id must
    // differ from that of the main line, which is why callers start at 2. The term of ten years
    // matters to tests that compute with it.
    void rider(int id, const QString &code, const QString &name, qint64 sum = 1000000)
    {
        fx.line({.id = id,
                 .product = code,
                 .name = name,
                 .hoki = u"10年"_s,
                 .hokiYear = 10,
                 .hara = u"10年"_s,
                 .haraYear = 10,
                 .sum = sum,
                 .premium = 1000});
    }

    platform::excel::Application app;
    QString outName;
};

// Thirty years are split 25 + 5. The first page fills rows 29 to 53 (29 + 25 - 1), and the second
// starts at row 8 and ends at row 12, with row 13 left empty.
TEST_F(Kobetsu, yearlyPagesOfTwentyFiveThenFortySix)
{
    wholeLife(30);
    fx.build();
    ASSERT_TRUE(run());
    const QString first = u"1_山田太郎_(1)"_s;
    const QString second = u"1_山田太郎_(2)"_s;
    ASSERT_EQ(added(), (QStringList{first, second}));
    EXPECT_EQ(value(first, "B1").toString(), u"個別設計書"_s);
    EXPECT_EQ(value(first, "J2").toString(), u"令和8年4月1日"_s);
    EXPECT_EQ(value(first, "D8").toString(), u"山田太郎  様"_s);
    EXPECT_EQ(value(first, "G8").toString(), u"昭和55年1月2日生"_s);
    EXPECT_EQ(value(first, "I8").toString(), u"46歳"_s);
    // The two trailing blanks belong to the cell text; the comparison is exact and fails without
    // them.
    EXPECT_EQ(value(first, "A13").toString(), u"終身保険  "_s);
    EXPECT_EQ(value(first, "G13").toString(), u"終身"_s);
    EXPECT_EQ(value(first, "H13").toString(), u"65歳払込"_s);
    EXPECT_EQ(value(first, "I13").toDouble(), 10000000.0);
    EXPECT_EQ(value(first, "H19").toString(), u"口座振替月払"_s);
    EXPECT_EQ(value(first, "J19").toDouble(), 12345.0);
    // Years 1 to 25 on the first page from row 29, 26 to 30 on the second from row 8.
    EXPECT_EQ(value(first, "B29").toString(), u"1"_s);
    EXPECT_EQ(value(first, "B53").toString(), u"25"_s);
    EXPECT_EQ(value(first, "D29").toDouble(), 100000.0);
    // The rate is stored as a number and not as a formatted text, so it is compared as 0.8 and not
    // as a percentage.
    EXPECT_EQ(value(first, "F29").toDouble(), 0.8);
    EXPECT_EQ(value(second, "B8").toString(), u"26"_s);
    EXPECT_EQ(value(second, "B12").toString(), u"30"_s);
    EXPECT_FALSE(value(second, "B13").isValid());
    EXPECT_EQ(value(second, "J2").toString(), u"令和8年4月1日"_s);
    EXPECT_EQ(value(first, "J26").toString(), u"法人税実効税率：30.62%"_s);
    EXPECT_EQ(value(first, "A61").toString(), u"意向確認書："_s);
    EXPECT_EQ(value(first, "L61").toString(), u"MKT3001/Ver3.00.00 PLN-1 demo"_s);
    EXPECT_EQ(value(second, "L59").toString(), u"MKT3001/Ver3.00.00 PLN-1 demo"_s);
    // The print area of a following page ends at row 59, the row that carries its footer text,
    // while the first page has that text in row 61.
    EXPECT_EQ(sheet(second).PageSetup().PrintArea(), u"$A$1:$L$59"_s);
    EXPECT_TRUE(sheet(first).ProtectContents());
    // The output is the only book left in the engine: whatever the run opens besides it has to be
    // closed again before it returns.
    EXPECT_EQ(app.Workbooks().Count(), 1);
}

// Sixty years are 720 months. The first page takes 25 and leaves 695; at 46 rows a page these need
// 16 more (15 × 46 = 690 is 5 short), which makes 17.
TEST_F(Kobetsu, monthlyOverSixtyYearsNeedsSeventeenPages)
{
    fx.line({.product = u"WL6"_s, .name = u"終身保険"_s});
    fx.insured({});
    fx.monthly(60);
    fx.build();
    ASSERT_TRUE(run(u"ALL"_s, u"MONTH"_s, false));
    const QStringList names = added();
    ASSERT_EQ(names.size(), 17);
    EXPECT_EQ(names.last(), u"1_山田太郎_(17)"_s);
    // The monthly display takes the prepayment layout.
    EXPECT_EQ(value(names[0], "B29").toString(), u"1-01"_s);
    // Row 53 holds the 25th month, 24 months after 1-01, hence the first month of year 3. The next
    // page goes on with 3-02, so no month is lost or repeated at the break.
    EXPECT_EQ(value(names[0], "B53").toString(), u"3-01"_s);
    EXPECT_EQ(value(names[1], "B8").toString(), u"3-02"_s);
    EXPECT_EQ(value(names[0], "B27").toString(), u"経過\n年月"_s);
    EXPECT_EQ(value(names[0], "D29").toDouble(), 300.0); // Mikeika + Kabun
    // Without tax the tax headings and remarks are empty.
    EXPECT_FALSE(value(names[0], "H27").isValid());
    EXPECT_FALSE(value(names[0], "L28").isValid());
    EXPECT_FALSE(value(names[0], "C55").isValid());
    EXPECT_EQ(value(names[0], "G27").toString(), u"返戻率"_s);
    // …and the empty tax columns stand unheaded: no caption fill, no lines, on
    // every page; the last shown column keeps both.
    using namespace platform::excel;
    // The caption stands two rows above the table body on either page: row 27 over row 29, and row
    // 6 over row 8. K40 and K30 lie well inside the bodies, away from the outer frame.
    for (const auto &[page, caption, body] : {std::tuple{0, "H27", "K40"}, std::tuple{1, "H6", "K30"}}) {
        Worksheet &ws = sheet(names[page]);
        EXPECT_EQ(ws.Range(QString::fromLatin1(caption)).Interior().ColorIndex(), xlColorIndexNone) << caption;
        EXPECT_EQ(ws.Range(QString::fromLatin1(body)).Borders(xlEdgeBottom).LineStyle(), LineStyle::None) << body;
    }
    // The counter-check: column G must still have its fill and line. Without it the loop above
    // would also pass on a sheet that had lost its formatting altogether.
    EXPECT_NE(sheet(names[0]).Range(u"G27"_s).Interior().ColorIndex(), xlColorIndexNone);
    EXPECT_NE(sheet(names[0]).Range(u"G40"_s).Borders(xlEdgeBottom).LineStyle(), LineStyle::None);
}

// The one-page form shows only the years listed in T_Hyojinen. Seven entries fill rows 29 to 35,
// so year 5, the fourth, is in B32 and year 53, the seventh, in B35.
TEST_F(Kobetsu, onePageListsTheYearsOfTheYearTable)
{
    wholeLife(53);
    QList<QVariantList> years;
    // Counts up with each year and gives the entry its place in the Row column.
    int row = 0;
    for (const int y : {1, 2, 3, 5, 10, 20, 53})
        years.append({25, 53, y, ++row});
    fx.rows({u"WorkTable"_s, QString(), u"T_Hyojinen"_s, {u"Type"_s, u"Hokenkikan"_s, u"Year"_s, u"Row"_s}, years});
    fx.build();
    ASSERT_TRUE(run(u"ICHIMAI"_s));
    // With a single page the sheet name has no page number at its end.
    ASSERT_EQ(added(), QStringList{u"1_山田太郎"_s});
    EXPECT_EQ(value(u"1_山田太郎"_s, "B29").toString(), u"1"_s);
    EXPECT_EQ(value(u"1_山田太郎"_s, "B32").toString(), u"5"_s);
    EXPECT_EQ(value(u"1_山田太郎"_s, "B35").toString(), u"53"_s);
    EXPECT_EQ(sheet(u"1_山田太郎"_s).PageSetup().PrintArea(), u"$A$1:$L$61"_s);
}

// The name serves for the sheet when there is one, with the slash, which Excel refuses in sheet
// names, turned into an underscore. A name of blanks only is replaced by age and sex: 45 and code
// 2 give 45歳女性.
TEST_F(Kobetsu, sheetNamesFromNumberNameOrAgeAndSex)
{
    fx.line({.product = u"WL6"_s, .name = u"終身保険"_s});
    fx.line({.insured = 2, .product = u"WL6"_s, .name = u"終身保険"_s});
    fx.insured({.name = u"A/B"_s});
    fx.insured({.id = 2, .name = u" "_s, .age = 45, .sex = u"2"_s});
    fx.yearly(1, 3);
    // The third argument is the insured; without it the values go to the first one, and each
    // insured needs values of its own.
    fx.yearly(1, 3, 2);
    fx.build();
    ASSERT_TRUE(run());
    // Highest insured first.
    EXPECT_EQ(added(), (QStringList{u"2_45歳女性_(1)"_s, u"1_A_B_(1)"_s}));
}

// Whatever was typed or pasted as the insured's name, the one-page
// illustration (whose sheet is the number and the name alone) is written.
struct HostileName
{
    // Also becomes the last part of the test's name, so it may hold letters and digits only.
    const char *label;
    QString name;
    // The complete expected sheet name, with the insured's number and underscore in front.
    QString sheet;
};

// GoogleTest finds this by argument lookup, so it has to stay in the namespace of HostileName.
// Printing the label keeps control characters and broken text out of the test output.
void PrintTo(const HostileName &c, std::ostream *os) { *os << c.label; }

// Takes the helpers from Kobetsu and the name from the parameter, so each name gets a fresh engine
// and fixture.
class KobetsuName : public Kobetsu, public ::testing::WithParamInterface<HostileName>
{
};

TEST_P(KobetsuName, aSheetNameTheWorkbookRefusesNeverFailsTheIllustration)
{
    fx.line({.product = u"WL6"_s,
             .name = u"終身保険"_s,
             .hoki = u"終身"_s,
             .hokiYear = 99,
             .hara = u"65歳"_s,
             .haraYear = 19});
    // The name is the only thing that differs between the cases; the design around it stays the
    // same.
    fx.insured({.name = GetParam().name});
    fx.matrix(u"WL6"_s, QVariant(), u"100010"_s);
    fx.yearly(1, 53);
    fx.screen.setText(HosyouControl::cbHokenSyu, 0, u"終身保険"_s);
    QList<QVariantList> years;
    int row = 0;
    for (const int y : {1, 2, 3, 5, 10, 20, 53})
        years.append({25, 53, y, ++row});
    fx.rows({u"WorkTable"_s, QString(), u"T_Hyojinen"_s, {u"Type"_s, u"Hokenkikan"_s, u"Year"_s, u"Row"_s}, years});
    fx.build();
    // The one-page form is chosen because nothing follows the name there. Its last character also
    // ends the sheet name, which is where Excel refuses an apostrophe.
    ASSERT_TRUE(run(u"ICHIMAI"_s));
    EXPECT_EQ(added(), QStringList{GetParam().sheet});
}

// Each refused character becomes one underscore, so CR LF gives two. An apostrophe is replaced
// only at the very end: in O' followed by a control character, the control becomes the underscore
// and the apostrophe stays. 0x7F is kept. In the last case "1_" and 28 characters make 30 units,
// and the surrogate pair would make 32. Excel allows 31, and as half a pair is no character, the
// whole pair is dropped.
INSTANTIATE_TEST_SUITE_P(Names, KobetsuName,
                         ::testing::Values(HostileName{"TrailingApostrophe", u"O'"_s, u"1_O_"_s},
                                           HostileName{"InnerApostrophe", u"O'Brien"_s, u"1_O'Brien"_s},
                                           HostileName{"Tab", u"山田\t太郎"_s, u"1_山田_太郎"_s},
                                           HostileName{"LineBreak", u"山田\r\n太郎"_s, u"1_山田__太郎"_s},
                                           HostileName{"Forbidden", u"[山田]:太郎?"_s, u"1__山田__太郎_"_s},
                                           HostileName{"NonCharacters", u"山田\uFFFE太郎\uFFFF"_s, u"1_山田_太郎_"_s},
                                           HostileName{"OtherControls",
                                                       u"山"_s + QChar(0x01) + u"田"_s + QChar(0x1B) + u"太"_s
                                                           + QChar(0x1F) + u"郎"_s + QChar(0x7F),
                                                       u"1_山_田_太_郎"_s + QChar(0x7F)},
                                           HostileName{"ApostropheBeforeAControl", u"O'"_s + QChar(0x07), u"1_O'_"_s},
                                           HostileName{"PairAtTheCut", QString(28, u'名') + u"\U00020BB7"_s,
                                                       u"1_"_s + QString(28, u'名')}),
                         [](const auto &p) { return std::string(p.param.label); });

// The lines start at row 13. With the premium in row 19 there are six rows, enough for the main
// line and five riders; the sixth rider needs a seventh row and brings the layout with the premium
// in row 25.
TEST_F(Kobetsu, layoutFollowsTheRowsTheLinesNeed)
{
    struct Case
    {
        int riders;
        // A count above zero selects the prepayment columns. It is varied apart from the riders,
        // to show that it does not move the premium row.
        int zennokaisu;
        // The value table begins ten rows below it, so 19 gives row 29 and 25 gives row 35.
        int premiumRow;
    };
    for (const Case c : {Case{4, 0, 19}, Case{5, 0, 19}, Case{6, 0, 25}, Case{6, 2, 25}, Case{2, 3, 19}}) {
        SCOPED_TRACE(c.riders);
        // A new fixture for each case, as lines added to a shared one would pile up from case to
        // case.
        ReportFixture local;
        local.line({.product = u"WL6"_s, .name = u"終身保険"_s});
        for (int i = 0; i < c.riders; ++i)
            local.line({.id = 2 + i, .product = u"H62"_s, .name = u"特約"_s, .hoki = u"10年"_s});
        local.insured({.zennokaisu = c.zennokaisu});
        local.yearly(1, 5);
        local.screen.setText(HosyouControl::cbHokenSyu, 0, u"終身保険"_s);
        checkFirstPage(local, [&](platform::excel::Worksheet &page) {
            EXPECT_EQ(page.Cells(c.premiumRow, 10).Value().toDouble(), 12345.0);
            // The last rider's row: the main line is in row 13, so six riders end in row 19, the
            // very row the smaller layout uses for the premium.
            EXPECT_EQ(page.Cells(13 + c.riders, 1).Value().toString(), u"特約  "_s);
            EXPECT_EQ(page.Cells(c.premiumRow + 10, 2).Value().toString(), u"1"_s);
            // Prepaid designs take the prepayment column set: C is the premium total.
            EXPECT_EQ(page.Cells(c.premiumRow + 10, 3).Value().toDouble(), c.zennokaisu > 0 ? 100000.0 : 10000000.0);
        });
    }
}

// The main product's label picks the limited-term template by its plan code
// once its half-width blanks are trimmed; a full-width blank or a line break
// is part of the label, which then names no product of its own template.
TEST_F(Kobetsu, theMainLabelIsTrimmedOfHalfWidthBlanksOnly)
{
    struct Case
    {
        const char16_t *label;
        int premiumRow; // 15: the limited-term template, 19: the plain one
    };
    for (const Case c : {Case{u" 限定告知型定期保険<ｸﾚｱﾄ> ", 15}, Case{u"限定告知型定期保険<ｸﾚｱﾄ>　", 19},
                         Case{u"限定告知型定期保険<ｸﾚｱﾄ>\n", 19}}) {
        const QString label = QString::fromUtf16(c.label);
        SCOPED_TRACE(label.toStdString());
        ReportFixture local;
        // The product code is WL6 in all cases, so a different premium row can come from the label
        // alone.
        local.line({.product = u"WL6"_s, .name = u"終身保険"_s});
        local.insured({});
        local.yearly(1, 5);
        local.screen.setText(HosyouControl::cbHokenSyu, 0, label);
        checkFirstPage(local, [&](platform::excel::Worksheet &page) {
            EXPECT_EQ(page.Cells(c.premiumRow, 10).Value().toDouble(), 12345.0);
        });
    }
}

// The main line is followed by its clauses in rows 14 to 16, which pushes the rider, although
// entered as the second line, down to row 17.
TEST_F(Kobetsu, wv2ExclusionAndClausesAndItsDeathBenefit)
{
    fx.line({.product = u"WV2"_s, .name = u"無解約終身医療(12)"_s, .haraYear = 99, .sum = 10000});
    rider(2, u"H72"_s, u"先進医療給付特約(12)"_s);
    fx.insured({});
    fx.yearly(1, 3);
    fx.screen.setText(HosyouControl::cbKei, 0, u"生習病・Ｐ免特則"_s);
    fx.build();
    ASSERT_TRUE(run());
    const QString page = u"1_山田太郎_(1)"_s;
    // The sheet shows a longer product name than the one stored with the line.
    EXPECT_EQ(value(page, "A13").toString(), u"無解約払いもどし金型終身医療保険(12)"_s);
    EXPECT_EQ(value(page, "A14").toString(), u"  死亡保険金不担保特約（無解約払もどし金型終身医療保険(12)用）"_s);
    EXPECT_EQ(value(page, "A15").toString(), u"  生活習慣病入院給付特則"_s);
    EXPECT_EQ(value(page, "A16").toString(), u"  ３大疾病診断保険料払込免除特則"_s);
    // A text stands in the amount column here, in spite of the sum of 1,000,000 given to the
    // rider.
    EXPECT_EQ(value(page, "I17").toString(), u"技術料と同額*"_s);
    // With the exclusion the death column is the amount less the main line's.
    EXPECT_EQ(value(page, "C29").toDouble(), 10000000.0 - 10000.0);
}

TEST_F(Kobetsu, disabilityRiderDeathColumnAndEveryInsuredStartsAfresh)
{
    fx.line({.product = u"WL6"_s, .name = u"終身保険"_s});
    // The rider's ten-year term from `rider` is the Y of the formula below, and its sum is the S.
    rider(2, u"DR2"_s, u"生活障害保障型逓減定期保険特約"_s, 1000000);
    fx.line({.insured = 2, .product = u"WL6"_s, .name = u"終身保険"_s});
    fx.insured({});
    fx.insured({.id = 2, .name = u"山田花子"_s});
    fx.yearly(1, 12);
    // Twelve years reach past the rider's ten, so the table also shows the death benefit after the
    // rider has ended.
    fx.yearly(1, 12, 2);
    fx.build();
    ASSERT_TRUE(run());
    const QString page = u"1_山田太郎_(1)"_s;
    // Year 1: H − S + max((Y + 1 − 1) × S, 5 × S); year 7: 5 × S; year 11: H.
    EXPECT_EQ(value(page, "C29").toDouble(), 10000000.0 - 1000000.0 + 10 * 1000000.0);
    // Row 35 is year 7. The term would leave 10 + 1 - 7 = 4 sums, so the minimum of 5 applies and
    // the cell shows 14,000,000, against 19,000,000 in year 1.
    EXPECT_EQ(value(page, "C35").toDouble(), 10000000.0 - 1000000.0 + 5 * 1000000.0);
    // Row 39 is year 11, after the rider's term: neither the deduction nor the addition is left.
    EXPECT_EQ(value(page, "C39").toDouble(), 10000000.0);
    // The second insured, without the rider, is not failed by the first one's flag.
    EXPECT_EQ(value(u"2_山田花子_(1)"_s, "C29").toDouble(), 10000000.0);
}

// Amounts are cut down to full ten thousands and written as text. 12,345,678 gives 1,234 where
// rounding would give 1,235, and 9,999 gives 0.
TEST_F(Kobetsu, disabilityIncomeAmountInTenThousands)
{
    fx.line({.product = u"DI2"_s, .name = u"生活障害保障型定期保険"_s, .sum = 12345678});
    rider(2, u"DR2"_s, u"特約"_s, 9999);
    fx.insured({});
    fx.yearly(1, 2);
    fx.build();
    ASSERT_TRUE(run());
    EXPECT_EQ(value(u"1_山田太郎_(1)"_s, "I13").toString(), u"1,234万円"_s);
    EXPECT_EQ(value(u"1_山田太郎_(1)"_s, "I14").toString(), u"0万円"_s);
}

// The larger layout has its premium in row 25 and so offers rows 13 to 24, twelve lines. The main
// line with twelve riders makes thirteen, and the run throws instead of returning false.
TEST_F(Kobetsu, linesThatDoNotFitEndTheRunWithAnError)
{
    fx.line({.product = u"WL6"_s, .name = u"終身保険"_s});
    for (int id = 2; id <= 13; ++id)
        rider(id, u"H62"_s, u"特約"_s);
    fx.insured({});
    fx.yearly(1, 2);
    fx.build();
    EXPECT_THROW(run(), ReportError);
}

// A run that fails tells the log what failed, never whose illustration it
// was: the log carries codes and counts, not the insured's or the
// contractor's name nor a birth date (the sheet names are made of them).
TEST_F(Kobetsu, aFailedRunLogsNoPersonalData)
{
    fx.line({.product = u"WL6"_s, .name = u"終身保険"_s});
    for (int id = 2; id <= 13; ++id)
        rider(id, u"H62"_s, u"特約"_s);
    // Name, contractor and birth date differ from the fixture's defaults, so a hit in the log can
    // come only from this design.
    fx.insured({.contractor = u"株式会社鷺沼商店"_s, .name = u"鷺沼花子"_s, .birth = u"19750817"_s});
    fx.yearly(1, 2);
    fx.build();
    // Static because the message handler is a plain function pointer: the lambda may not capture,
    // so it can reach only a variable with static storage. For the same reason the list is cleared
    // before use.
    static QStringList logged;
    logged.clear();
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext &, const QString &message) { logged << message; });
    QString reason;
    try {
        run();
    } catch (const ReportError &error) {
        // The exception text is searched along with the log, since a caller may well log it.
        reason = QString::fromUtf8(error.what());
    }
    // The former handler is put back before the checks, so nothing logged from here on ends in the
    // list.
    qInstallMessageHandler(previous);
    // Proves that the run did fail; after a successful run the search below would say nothing
    // about failures.
    EXPECT_FALSE(reason.isEmpty());
    const QString all = logged.join(u'\n') + u'\n' + reason;
    // The birth date is looked for as stored and also with slashes, as formatting it would
    // otherwise hide it from the search.
    for (const QString &personal : {u"鷺沼"_s, u"19750817"_s, u"1975/08/17"_s})
        EXPECT_FALSE(all.contains(personal)) << personal.toStdString() << " in: " << all.toStdString();
}

// The mark and the text of a note go to columns B and C from row 23. The renewal premium of 23456
// appears in row 21 inside a sentence, with a thousands separator.
TEST_F(Kobetsu, notesPremiumBlockAndRenewalLine)
{
    fx.line({.product = u"WL6"_s, .name = u"終身保険"_s, .kogaku = u"高"_s, .koshingo = 23456});
    fx.insured({.zennokaisu = 0});
    fx.note(u"WL6"_s, u"A"_s, u"※1"_s, u"終身保険の注意"_s);
    fx.yearly(1, 2);
    fx.build();
    ASSERT_TRUE(run());
    const QString page = u"1_山田太郎_(1)"_s;
    EXPECT_EQ(value(page, "B23").toString(), u"※1"_s);
    EXPECT_EQ(value(page, "C23").toString(), u"終身保険の注意"_s);
    EXPECT_EQ(value(page, "B25").toString(), u"※"_s);
    EXPECT_EQ(value(page, "L13").toString(), u"高"_s); // WL6 writes its marks in L
    EXPECT_EQ(value(page, "H21").toString(), u"[参考]次回更新後 初回保険料  23,456円  "_s);
}

} // namespace
