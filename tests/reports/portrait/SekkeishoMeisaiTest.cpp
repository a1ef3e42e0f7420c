// The contract details and the contract overview: written only when the
// driver is asked for them.
#include "PortraitTest.h"

#include "reports/texts/ReportError.h"

#include "platform/excel/PageSetup.h"

using namespace plenora::reports;
using namespace Qt::StringLiterals;
using plenora::testing::PortraitTest;

namespace {

// Reads the sheets of books from different engines, so `added` is given the engine and the book's
// name instead of keeping them as members.
class Sections : public PortraitTest
{
protected:
    QStringList added(platform::excel::Application &app, const QString &out)
    {
        QStringList names;
        for (platform::excel::Worksheet *ws : app.Workbooks(out).Worksheets()) {
            if (!ws->Name().startsWith(u"Sheet"_s))
                names << ws->Name();
        }
        return names;
    }
    // Writes the overview into an engine and a book of its own, so each call returns only the
    // sheets of that call. The test can change the work tables between two calls and compare the
    // results.
    QStringList overview()
    {
        platform::excel::Application app;
        const QString out = app.Workbooks().Add().Name();
        // Not a fatal assertion, because those can be used only in functions that return void.
        EXPECT_TRUE(
            CLS_CHOHYO(fx.screen).ZOVFunc_TransSekkeishoKeiyakugaiyo(app, u"MKT1101"_s, u"V"_s, u"B"_s, out, u"pw"_s));
        EXPECT_EQ(app.Workbooks().Count(), 1);
        return added(app, out);
    }
};

TEST_F(Sections, driverWritesDetailsAndOverviewWhenAskedForThem)
{
    wholeLife(3);
    fx.line({.id = 2, .product = u"TW1"_s, .name = u"非更新型定期保険特約"_s, .hoki = u"10年"_s});
    fx.matrix(u"TW1"_s, QVariant(), u"100000"_s);
    fx.build();
    // Both sections are left out unless their flag is set, so the flags are set on the request
    // before the driver runs. The expected list also fixes the order of the sheets in the saved
    // file.
    SekkeishoRequest r = request();
    r.bMeisai = true;
    r.bKeiyakugaiyo = true;
    ASSERT_TRUE(CLS_CHOHYO(fx.screen).ZOVFunc_SekkeishoShutsuryoku(r));
    EXPECT_EQ(savedSheets(),
              (QStringList{u"法人"_s, u"表紙"_s, u"ご契約明細"_s, u"1_山田太郎_(1)"_s, u"T契約概要WL6TW1"_s}));
}

// One design is taken through the rules by changing its rows in the work table after the build.
// The steps build on each other: the rider stays AD2 from the second step on, while the main line
// becomes LT4 with kata N, then empty, then a code with a path in it.
TEST_F(Sections, overviewSheetsByTheTemplatesRule)
{
    fx.line({.product = u"WL6"_s, .name = u"終身保険"_s});
    fx.line({.id = 2, .product = u"LT4"_s, .name = u"定期"_s, .kata = u"B"_s});
    fx.build();
    // Product rule, no rider of the design has a sheet: the base sheet.
    EXPECT_EQ(overview(), QStringList{u"T契約概要WL6"_s});
    fx.executeOnWork(u"UPDATE T_SekkeiJyoho SET Hoken_ShohinCode = 'AD2' WHERE Id_Shohin = 2"_s);
    EXPECT_EQ(overview(), QStringList{u"T契約概要WL6AD2"_s});
    // Kata rule: the sheets ending in the main line's kata.
    fx.executeOnWork(u"UPDATE T_SekkeiJyoho SET Hoken_ShohinCode = 'LT4', Hoken_KataCode = 'N' "
                     u"WHERE Id_Shohin = 1"_s);
    EXPECT_EQ(overview(), QStringList{u"K契約概要N"_s});
    // No code: the one-sheet template of its own.
    fx.executeOnWork(u"UPDATE T_SekkeiJyoho SET Hoken_ShohinCode = '' WHERE Id_Shohin = 1"_s);
    EXPECT_EQ(overview(), QStringList{u"契約概要"_s});
    // A code that is no plain code never becomes part of a file name.
    fx.executeOnWork(u"UPDATE T_SekkeiJyoho SET Hoken_ShohinCode = '../X' WHERE Id_Shohin = 1"_s);
    platform::excel::Application app;
    const QString out = app.Workbooks().Add().Name();
    // Called directly, because `overview` expects success and would report a failure of its own.
    EXPECT_THROW(
        CLS_CHOHYO(fx.screen).ZOVFunc_TransSekkeishoKeiyakugaiyo(app, u"MKT1101"_s, u"V"_s, u"B"_s, out, u"pw"_s),
        ReportError);
}

// Each insured takes eight rows from row 15, so the sixth starts at 15 + 5 × 8 = 55. The second
// page repeats the first 62 rows further down: K2 becomes K64, E5 becomes E67 and C15 becomes C77.
TEST_F(Sections, detailsRepeatTheHeadOnTheSecondPage)
{
    for (int id = 1; id <= 7; ++id) {
        fx.insured({.id = id, .name = u"被保険者"_s + QString::number(id)});
        fx.line({.insured = id,
                 .product = u"WL6"_s,
                 .name = u"終身保険"_s,
                 .kataName = u"基本型"_s,
                 .hoki = u"10年"_s,
                 .hara = u"一時払"_s});
    }
    fx.build();
    platform::excel::Application app;
    const QString out = app.Workbooks().Add().Name();
    ASSERT_TRUE(CLS_CHOHYO(fx.screen).ZOVFunc_TransSekkeishoKeiyakumeisai(app, u"MKT1101"_s, u"Ver3.00.00"_s,
                                                                          u"PLN-1"_s, out, u"pw"_s, u"demo"_s));
    platform::excel::Worksheet &sheet = app.Workbooks(out).Sheets(u"ご契約明細"_s);
    const auto cell = [&sheet](const char *ref) { return sheet.Range(QString::fromLatin1(ref)).Value(); };
    EXPECT_EQ(cell("K2").toString(), u"令和8年4月1日"_s);
    EXPECT_EQ(cell("E5").toString(), u"株式会社ゾヴ商事  様"_s);
    EXPECT_EQ(cell("E7").toString(), u"7名"_s);
    EXPECT_EQ(cell("H11").toString(), u"口座振替月払"_s);
    // The total over all seven insured, 86,415, and not the premium of one.
    EXPECT_EQ(cell("K11").toDouble(), 7 * 12345.0);
    EXPECT_EQ(cell("C15").toString(), u"被保険者1  様"_s);
    EXPECT_EQ(cell("G15").toString(), u"46歳"_s);
    EXPECT_EQ(cell("H15").toString(), u"(昭和55年1月2日 生)"_s);
    EXPECT_EQ(cell("D16").toString(), u"終身保険  基本型"_s);
    EXPECT_EQ(cell("H16").toString(), u"10年満了"_s);
    EXPECT_EQ(cell("I16").toString(), u"一時払"_s);
    EXPECT_EQ(cell("C55").toString(), u"被保険者6  様"_s);
    // The seventh insured opens the second page: the head again from row 64.
    EXPECT_EQ(cell("K64").toString(), u"令和8年4月1日"_s);
    EXPECT_EQ(cell("E67").toString(), u"株式会社ゾヴ商事  様"_s);
    EXPECT_EQ(cell("C77").toString(), u"被保険者7  様"_s);
    // The area ends with the last block in use: 77 + 8 - 1 = 84.
    EXPECT_EQ(sheet.PageSetup().PrintArea(), u"$A$1:$M$84"_s);
    // Here the form's mark is in the page footer and not in a cell. Only its end is compared, as
    // footer codes may stand before it.
    EXPECT_TRUE(sheet.PageSetup().RightFooter().endsWith(u"MKT3001/Ver3.00.00 PLN-1 demo"_s));
}

} // namespace
