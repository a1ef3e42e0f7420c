// The landscape driver: the pages it writes by the report selection's flags,
// the value page it picks, the document number, and what a failure leaves.
#include "LandscapeTest.h"

#include "tests/support/CaseName.h"

#include "calc/screenstate/HosyouScreenState.h"

#include <QFile>

using namespace plenora::reports;
using namespace Qt::StringLiterals;
using plenora::HosyouControl;
using plenora::testing::LandscapeTest;

namespace {

using plenora::testing::PrintTo;

// Runs the whole driver and judges it by the saved work file: which sheets it holds, in what
// order, and whether a failed run left it alone.
class Driver : public LandscapeTest
{
protected:
    // A WT2 design with a 30-year projection and the intention matrix of its product.
    void wt2()
    {
        insured();
        main({.product = u"WT2"_s, .name = u"終身医療保険(09)"_s, .hoki = u"終身"_s, .sum = 10000});
        // The code must be that of the main product above. Statements 1 and 5 are set, and the
        // kata is left null.
        fx.matrix(u"WT2"_s, QVariant(), u"100010"_s);
        fx.yearly(1, 30);
    }
    QByteArray workFileBytes()
    {
        QFile file(fx.workFile());
        // A missing or unreadable file gives an empty array. Two of those would compare equal, so
        // a test has to check that the first reading is not empty.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

TEST_F(Driver, writesTheIntentionSheetCoverPageOneAndValuePageInThatOrder)
{
    wt2();
    // Only the first line is the document number; the second must not turn up in the Version
    // cells.
    fx.bobunbango = u"  PLN-9　 \r\nsecond line\r\n"_s;
    fx.build();
    LandscapeRequest r = request();
    // Turns on the value page, the last of the four sheets expected below.
    r.bKeirishori = true;
    ASSERT_TRUE(yoko.ZOVFunc_SekkeishoShutsuryoku(r)) << yoko.lastErrorDescription().toStdString();
    // The intention sheet is 法人 because the fixture's screen gives the relationship as a
    // corporation.
    EXPECT_EQ(savedSheets(), (QStringList{u"法人"_s, u"表紙"_s, u"保険設計書P1_09A1"_s, u"保険設計書P2税なし"_s}));

    // Reopens the saved file in a second instance, so protection, active sheet and cell texts are
    // checked as stored on disk.
    platform::excel::Application reader;
    platform::excel::Workbook &book = reader.Workbooks().Open(fx.workFile(), u"book-pw"_s);
    // Half-width blanks around the document number go; the full-width one stays.
    for (const QString &name : {u"表紙"_s, u"保険設計書P1_09A1"_s, u"保険設計書P2税なし"_s})
        EXPECT_EQ(book.Sheets(name).Range(u"Version"_s).Value().toString(), u"MKT3001/Ver3.00.00 PLN-9　 demo"_s)
            << name.toStdString();
    for (platform::excel::Worksheet *ws : book.Worksheets())
        EXPECT_TRUE(ws->ProtectContents()) << ws->Name().toStdString();
    EXPECT_EQ(book.ActiveSheet().Name(), u"法人"_s);
}

TEST_F(Driver, withoutBobunbangoNothingIsWrittenAndNoInstanceStarts)
{
    wt2();
    fx.bobunbango.reset();
    fx.build();
    EXPECT_FALSE(yoko.ZOVFunc_SekkeishoShutsuryoku(request()));
    EXPECT_FALSE(QFile::exists(fx.workFile()));
    // The message has to name the file, so that the user can tell what is absent.
    EXPECT_TRUE(yoko.lastErrorDescription().contains(u"BOBUNBANGO"_s));
}

TEST_F(Driver, withoutCoverPageOneOrValuePageOnlyTheIntentionSheetIsSaved)
{
    wt2();
    fx.build();
    LandscapeRequest r = request();
    // bKeirishori is left as request() gives it; the single sheet expected below relies on the
    // value page being off.
    r.bHyoshi = false;
    r.bKobetsu = false;
    // The portrait-only flags change nothing here.
    r.bKeiyakugaiyo = r.bGokeihyo = r.bMeisai = true;
    ASSERT_TRUE(yoko.ZOVFunc_SekkeishoShutsuryoku(r));
    EXPECT_EQ(savedSheets(), QStringList{u"法人"_s});
}

// One combination of product, relationship and options, with the value page it leads to.
struct ValuePageCase
{
    const char *name;
    const char *code;
    const char *zokugara;
    bool tax;
    bool keiri;
    const char *page; // "" for none
};

class ValuePageChoice : public Driver, public ::testing::WithParamInterface<ValuePageCase>
{
};

// TF1 takes the tax page ending in 0 for a corporation even with the tax option off, and for a
// sole proprietor with it on, while 本人 gets the plain page despite the option. WT2 follows the tax
// option: on for 本人 gives the tax page, off for 法人 the plain one.
TEST_P(ValuePageChoice, followsTheProductTheRelationshipAndTheTaxOption)
{
    const ValuePageCase &c = GetParam();
    insured();
    const QString code = QString::fromLatin1(c.code);
    main({.product = code, .name = u"商品"_s, .hoki = u"10年"_s, .hokiYear = 10, .sum = 30000000, .nenkin = u"0"_s});
    fx.matrix(code, QVariant(), u"100000"_s);
    fx.yearly(1, 10);
    yearList(10);
    fx.screen.setText(HosyouControl::cbZokugara, 0, QString::fromUtf8(c.zokugara));
    LandscapeRequest r = request();
    // With cover and page one off, the file holds just the intention sheet and, if chosen, the
    // value page.
    r.bHyoshi = r.bKobetsu = false;
    r.bTaxtype = c.tax;
    r.bKeirishori = c.keiri;
    // A row for insured 0, beside the rows yearly() wrote for insured 1. It bypasses the fixture's
    // helpers, so the 1000000 yen are scaled by 10000 here.
    fx.rows({u"WorkTable"_s,
             QString(),
             u"T_SuiiJyoho"_s,
             {u"Id_Tool"_s, u"Id_Hihokensha"_s, u"Year"_s, u"Month"_s, u"Hokenryo"_s},
             {{u"MKT1101"_s, 0, 1, 12, 1000000LL * 10000}}});
    fx.build();
    ASSERT_TRUE(yoko.ZOVFunc_SekkeishoShutsuryoku(r)) << yoko.lastErrorDescription().toStdString();
    // Only the exact text 法人 leads to the corporate sheet; a sole proprietor gets 個人 although TF1
    // gives both the same value page.
    QStringList expected{fx.screen.text(HosyouControl::cbZokugara) == u"法人" ? u"法人"_s : u"個人"_s};
    if (*c.page)
        expected << QString::fromUtf8(c.page);
    EXPECT_EQ(savedSheets(), expected);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Driver, ValuePageChoice, ::testing::Values(
    ValuePageCase{"tf1CorporationWithoutTax", "TF1", "法人", false, true, "保険設計書P2税あり0"},
    ValuePageCase{"tf1SoleProprietorWithTax", "TF1", "雇用主（個人事業主）", true, true, "保険設計書P2税あり0"},
    ValuePageCase{"tf1SelfWithTaxGetsThePlainPage", "TF1", "本人", true, true, "保険設計書P2税なし"},
    ValuePageCase{"otherProductWithTax", "WT2", "本人", true, true, "保険設計書P2税あり"},
    ValuePageCase{"otherProductWithoutTax", "WT2", "法人", false, true, "保険設計書P2税なし"},
    ValuePageCase{"noValuePageWithoutTheBox", "TF1", "法人", true, false, ""}),
    plenora::testing::CaseName());
// clang-format on

TEST_F(Driver, aFailingPageOneLeavesTheEarlierWorkFileByteForByte)
{
    wt2();
    fx.build();
    LandscapeRequest r = request();
    r.bKeirishori = true;
    // This first run must succeed, because its file is the reference for the comparison at the
    // end.
    ASSERT_TRUE(yoko.ZOVFunc_SekkeishoShutsuryoku(r));
    const QByteArray before = workFileBytes();
    ASSERT_FALSE(before.isEmpty());

    // A CI1 kata outside A to H has no page 1: the run stops there.
    fx.executeOnWork(u"UPDATE T_SekkeiJyoho SET Hoken_ShohinCode = 'CI1', Hoken_KataCode = 'Z'"_s);
    fx.matrix(u"CI1"_s, u"A"_s, u"100000"_s);
    // A new writer on the same screen, so no state of the first run carries over into the second.
    CLS_CHOHYO_YOKO second(fx.screen);
    EXPECT_FALSE(second.ZOVFunc_SekkeishoShutsuryoku(r));
    // Comparing bytes also catches a file that was deleted, cut short or saved again with the same
    // sheets.
    EXPECT_EQ(workFileBytes(), before);
}

} // namespace
