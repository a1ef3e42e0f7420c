// The saved landscape illustration as real clients see it: msoffcrypto-tool
// opens it only with the workbook password, LibreOffice renders it to PDF.
#include "LandscapeTest.h"

#include "tests/support/ShapeLayout.h"

#include "platform/excel/testing/RealClient.h"
#include "platform/text/Money.h"

#include <QFile>
#include <QMap>

using namespace plenora::reports;
using namespace Qt::StringLiterals;
using plenora::HosyouControl;
using plenora::testing::LandscapeTest;
namespace client = platform::excel::testing;

namespace {

class RealClient : public LandscapeTest
{
protected:
    QString render(const char *keep)
    {
        const QString text = client::renderedText(fx.workFile(), u"book-pw"_s);
        // Keep the work file for the eyes of whoever looks at the test run.
        const QString copy = QStringLiteral(PLENORA_BIN_DIR) + u"/../tests/"_s + QString::fromLatin1(keep);
        QFile::remove(copy);
        QFile::copy(fx.workFile(), copy);
        return QString(text).remove(u' ');
    }
    // The insured, and the WV2 main line of the lifestyle kata.
    void wv2Main()
    {
        insured();
        main({.product = u"WV2"_s,
              .name = u"無解約払いもどし金型終身医療保険(12)"_s,
              .kataName = u"60日-生習-Ｐ免"_s,
              .sum = 10000});
    }
};

TEST_F(RealClient, wv2IllustrationOpensOnlyWithItsPasswordAndShowsItsBenefits)
{
    if (!client::realClientsInstalled())
        GTEST_SKIP() << "LibreOffice, pdftotext or msoffcrypto missing";
    wv2Main();
    rider(2, u"H72"_s, u"先進医療給付特約(12)"_s, 0);
    rider(3, u"DH3"_s, u"3大疾病保障特約"_s, 3000000);
    fx.matrix(u"WV2"_s, QVariant(), u"100000"_s);
    fx.matrix(u"H72"_s, QVariant(), u"010000"_s);
    fx.matrix(u"DH3"_s, QVariant(), u"001000"_s);
    fx.yearly(1, 59);
    fx.build();
    LandscapeRequest r = request();
    r.bKeirishori = true;
    ASSERT_TRUE(yoko.ZOVFunc_SekkeishoShutsuryoku(r)) << yoko.lastErrorDescription().toStdString();

    EXPECT_FALSE(client::clientOpens(fx.workFile(), u"wrong"_s));
    ASSERT_TRUE(client::clientOpens(fx.workFile(), u"book-pw"_s));
    const QString text = render("landscape-illustration.xlsx");
    ASSERT_FALSE(text.isEmpty());
    for (const QString &expected : {u"無解約払いもどし金型終身医療保険(12)Ⅱ型（60日）"_s, u"100,000円"_s /* A × 10 */,
                                    u"400,000円"_s /* A × 40 */, u"生活習慣病入院給付特則"_s,
                                    u"3大疾病診断保険料払込免除特則"_s, u"技術料と同額◇"_s, u"300万円"_s, u"59年"_s,
                                    u"MKT3001/Ver3.00.00PLN-2026-0001demo"_s, u"さくら保険事務所"_s}) {
        EXPECT_TRUE(text.contains(expected)) << expected.toStdString();
    }
    // The disease block of the lifestyle kata is hidden.
    EXPECT_FALSE(text.contains(u"疾病入院給付金（日額）"_s));
}

TEST_F(RealClient, tf1CorporateIllustrationShowsTheAnnuityColumnsAndTheEntries)
{
    if (!client::realClientsInstalled())
        GTEST_SKIP() << "LibreOffice, pdftotext or msoffcrypto missing";
    insured();
    main({.product = u"TF1"_s,
          .name = u"無解約払いもどし金型定期保険"_s,
          .hoki = u"10年"_s,
          .hokiYear = 10,
          .sum = 30000000,
          .nenkin = u"10"_s});
    annuityFactors();
    fx.rows({u"WorkTable"_s,
             QString(),
             u"T_SuiiJyoho"_s,
             {u"Id_Tool"_s, u"Id_Hihokensha"_s, u"Year"_s, u"Month"_s, u"Hokenryo"_s, u"Shiharaihokenryo"_s},
             {{u"MKT1101"_s, 0, 1, 12, 250000LL * 10000, 125000LL * 10000}}});
    fx.matrix(u"TF1"_s, QVariant(), u"100000"_s);
    fx.yearly(1, 10);
    fx.screen.setText(HosyouControl::cbZokugara, 0, u"法人"_s);
    fx.build();
    LandscapeRequest r = request();
    r.bTaxtype = true;
    r.bKeirishori = true;
    ASSERT_TRUE(yoko.ZOVFunc_SekkeishoShutsuryoku(r)) << yoko.lastErrorDescription().toStdString();
    const QString text = render("landscape-illustration-tf1.xlsx");
    ASSERT_FALSE(text.isEmpty());
    for (const QString &expected :
         {u"年金額(10年)"_s, u"310万円"_s, u"現金または預金"_s, u"250,000円"_s, u"125,000円"_s,
          u"法人税実効税率：30.62%"_s, u"MKT3001/Ver3.00.00PLN-2026-0001demo"_s}) {
        EXPECT_TRUE(text.contains(expected)) << expected.toStdString();
    }
}

// The single-sheet annuity table of 80 years: one sheet that LibreOffice prints
// as three pages, one page frame each.
TEST_F(RealClient, tf1OneSheetTablePrintsOneFrameAPage)
{
    if (!client::realClientsInstalled())
        GTEST_SKIP() << "LibreOffice, pdftotext or msoffcrypto missing";
    insured({.birth = u" "_s, .age = 19});
    main({.product = u"TF1"_s,
          .name = u"無解約払いもどし金型定期保険"_s,
          .hoki = u"80年"_s,
          .hokiYear = 80,
          .sum = 10000000,
          .nenkin = u"10"_s});
    fx.yearly(1, 80);
    fx.build();
    output();
    ASSERT_TRUE(yoko.ZOVFunc_0CVTransKeikaSuii0(app, u"TF1"_s, u"A"_s, u"MKT1101"_s, u"Ver3.00.00"_s, u"PLN-1"_s,
                                                outName, u"sheet-pw"_s, u"demo"_s, u"ALL"_s, true))
        << yoko.lastErrorDescription().toStdString();
    app.setDisplayAlerts(false);
    output().deleteSheetsLike(u"Sheet*"_s);
    const QString path = fx.otherDir() + u"/0CV.xlsx"_s;
    output().SaveAs(path, u"book-pw"_s);
    const QString copy = QStringLiteral(PLENORA_BIN_DIR) + u"/../tests/landscape-0cv-one-sheet-80.xlsx"_s;
    QFile::remove(copy);
    QFile::copy(path, copy);
    EXPECT_FALSE(client::clientOpens(path, u"wrong"_s));
    const QByteArray plain = client::clientDecrypt(path, u"book-pw"_s);
    ASSERT_FALSE(plain.isEmpty());
    const QString plainPath = fx.otherDir() + u"/0CV-plain.xlsx"_s;
    QFile out(plainPath);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(plain);
    out.close();
    QString why;
    const QString pdf = client::officePdf(plainPath, fx.otherDir(), &why);
    ASSERT_FALSE(pdf.isEmpty()) << why.toStdString();

    // Each printed page holds one frame: its title, its footer and its 35 years.
    QMap<int, QStringList> pages;
    for (const client::PdfWord &w : client::pdfWords(pdf))
        pages[w.page] << w.text;
    ASSERT_EQ(pages.size(), 3);
    for (int p = 1; p <= 3; ++p) {
        const QString text = pages[p].join(u' ');
        EXPECT_TRUE(text.contains(u"保険設計書（経過年数別・年金受取）"_s)) << p;
        EXPECT_TRUE(text.contains(u"MKT3001/Ver3.00.00"_s)) << p;
        EXPECT_TRUE(text.contains(u"法人税実効税率：30.62%"_s)) << p;
    }
    // S = 1,000万円 as a ten-year annuity: 103 a year, 1,035 in all; the premiums of year 36 and 80.
    const QString all = client::pdfText(pdf).remove(u' ');
    for (const QString &expected : {u"1,035"_s, u"3,600,000"_s, u"8,000,000"_s})
        EXPECT_TRUE(all.contains(expected)) << expected.toStdString();
    EXPECT_TRUE(pages[2].join(u' ').contains(u"3,600,000"_s));
    EXPECT_TRUE(pages[3].join(u' ').contains(u"8,000,000"_s));
}

// The landscape cover as LibreOffice lays it out: its product pictures stand in points
// over the page and no text box shows a text placed by no cell; the cover is rendered alone
// for the paper.
class LandscapeLayoutRealClient : public RealClient
{
};

TEST_F(LandscapeLayoutRealClient, coverShowsNoTextPlacedByNoCell)
{
    if (!client::realClientsInstalled())
        GTEST_SKIP() << "LibreOffice or the password tool missing";
    wv2Main();
    fx.matrix(u"WV2"_s, QVariant(), u"100000"_s);
    fx.yearly(1, 59);
    fx.build();
    ASSERT_TRUE(yoko.ZOVFunc_SekkeishoShutsuryoku(request())) << yoko.lastErrorDescription().toStdString();
    const LayoutCase cases[] = {{u"landscape-cover"_s,
                                 fx.workFile(),
                                 u"book-pw"_s,
                                 {templateSource(u"横設計書_表紙.xlsx.json"_s)},
                                 false,
                                 {{u"landscape-cover"_s, u"表紙"_s}}}};
    for (const LayoutResult &r : checkLayouts(cases, fx.otherDir() + u"/layout"_s))
        EXPECT_TRUE(r.faults.isEmpty()) << r.faults.join(u'\n').toStdString();
}

// Every sheet of the landscape illustration filled at its limits, as LibreOffice prints it,
// with tax and without: every number shows (no ###), every text stands in its room, no
// text box is crossed by a box line.
class LandscapePaperLayoutRealClient : public RealClient
{
protected:
    struct Run
    {
        QString kind;
        bool tax;
        QString valuesSheet; // rendered alone for the paper
        QString zokugara = {};
    };
    void expectEveryTextInItsRoom(std::initializer_list<Run> runs)
    {
        std::vector<LayoutCase> cases;
        for (const Run &run : runs) {
            if (!run.zokugara.isEmpty())
                fx.screen.setText(HosyouControl::cbZokugara, 0, run.zokugara);
            LandscapeRequest r = request();
            r.bTaxtype = run.tax;
            r.bKeirishori = true;
            ASSERT_TRUE(yoko.ZOVFunc_SekkeishoShutsuryoku(r)) << yoko.lastErrorDescription().toStdString();
            const QString path = fx.otherDir() + u"/"_s + run.kind + u".xlsx"_s;
            QFile::remove(path);
            ASSERT_TRUE(QFile::copy(fx.workFile(), path));
            LayoutCase c{run.kind, path, u"book-pw"_s, {}, false};
            c.everySheet = true;
            c.sheetRenders = {{run.kind, run.valuesSheet}};
            cases.push_back(c);
        }
        for (const LayoutResult &r : checkLayouts(cases, fx.otherDir() + u"/layout"_s))
            EXPECT_TRUE(r.faults.isEmpty()) << r.name.toStdString() << ": " << r.faults.size() << " faults\n"
                                            << r.faults.join(u'\n').toStdString();
    }
};

// Ten riders beside the main line, premiums of seven digits.
TEST_F(LandscapePaperLayoutRealClient, wv2AtItsLimitsPrintsEachTextInItsRoom)
{
    if (!client::realClientsInstalled())
        GTEST_SKIP() << "LibreOffice or the password tool missing";
    insured({.contractor = u"株式会社ゾヴ商事ホールディングス東日本"_s,
             .name = u"長谷川美智子"_s,
             .gokei = 9999999,
             .shokai = 9999999});
    main({.product = u"WV2"_s,
          .name = u"無解約払いもどし金型終身医療保険(12)"_s,
          .kataName = u"60日-生習-Ｐ免"_s,
          .sum = 30000,
          .premium = 9999999});
    rider(2, u"H72"_s, u"先進医療給付特約(12)"_s, 0);
    for (int id = 3; id <= 11; ++id)
        rider(id, u"DH3"_s, u"3大疾病保障特約"_s, 3000000);
    fx.matrix(u"WV2"_s, QVariant(), u"100000"_s);
    fx.matrix(u"H72"_s, QVariant(), u"010000"_s);
    fx.matrix(u"DH3"_s, QVariant(), u"001000"_s);
    fx.yearly(1, 59);
    fx.yearly(1, 59, 0);
    yearList(59);
    fx.build();
    expectEveryTextInItsRoom({{u"landscape-wv2-tax"_s, true, u"保険設計書P2税あり"_s},
                              {u"landscape-wv2"_s, false, u"保険設計書P2税なし"_s}});
}

// The term insurance without surrender value (0CV) of a hundred million.
TEST_F(LandscapePaperLayoutRealClient, zeroCvAtItsLimitsPrintsEachTextInItsRoom)
{
    if (!client::realClientsInstalled())
        GTEST_SKIP() << "LibreOffice or the password tool missing";
    insured({.contractor = u"株式会社ゾヴ商事ホールディングス東日本"_s,
             .name = u"長谷川美智子"_s,
             .gokei = 9999999,
             .shokai = 9999999});
    main({.product = u"TF1"_s,
          .name = u"無解約払いもどし金型定期保険"_s,
          .hoki = u"10年"_s,
          .hokiYear = 10,
          .sum = 100000000,
          .premium = 9999999,
          .nenkin = u"10"_s});
    annuityFactors();
    fx.matrix(u"TF1"_s, QVariant(), u"100000"_s);
    fx.yearly(1, 10);
    fx.yearly(1, 10, 0);
    yearList(10);
    fx.build();
    // A corporation's table holds the annuity columns; an individual's is the plain one.
    expectEveryTextInItsRoom({{u"landscape-0cv-corporation"_s, true, u"保険設計書P2税あり0"_s, u"法人"_s},
                              {u"landscape-0cv"_s, false, u"保険設計書P2税なし"_s, u"本人"_s}});
}

// The advanced-medical rider's comment and a premium of nine digits on page 1: LibreOffice
// prints both whole, no "###" and no clipped first character.
TEST_F(LandscapeLayoutRealClient, pageOnePrintsTheRidersCommentAndTheLargestPremiumWhole)
{
    if (!client::realClientsInstalled())
        GTEST_SKIP() << "LibreOffice or the password tool missing";
    wv2Main();
    rider(2, u"H72"_s, u"先進医療給付特約(12)"_s, 0);
    fx.matrix(u"WV2"_s, QVariant(), u"100000"_s);
    fx.matrix(u"H72"_s, QVariant(), u"010000"_s);
    fx.yearly(1, 59);
    fx.build();
    fx.executeOnWork(u"UPDATE T_HihokenshaJyoho SET Hokenryo_Shokai = ?"_s,
                     {QVariant::fromValue(platform::text::Money::fromDouble(999999999))});
    ASSERT_TRUE(yoko.ZOVFunc_SekkeishoShutsuryoku(request())) << yoko.lastErrorDescription().toStdString();
    const QString text = render("landscape-illustration-largest.xlsx");
    ASSERT_FALSE(text.isEmpty());
    EXPECT_FALSE(text.contains(u"###"_s)) << text.toStdString();
    for (const QString &expected : {u"999,999,999円"_s, u"先進医療に係る技術料と同額"_s, u"(上限1,000万円)"_s})
        EXPECT_TRUE(text.contains(expected)) << expected.toStdString();
}

// The value pages with and without tax, and the annuity page, at the largest amounts a
// design produces (sums and values of ten digits in yen, a premium of nine): LibreOffice
// prints every amount whole, none as "###".
TEST_F(LandscapeLayoutRealClient, valuePagesPrintTheLargestAmountsWhole)
{
    if (!client::realClientsInstalled())
        GTEST_SKIP() << "LibreOffice or the password tool missing";
    insured();
    main({.product = u"TF1"_s,
          .name = u"無解約払いもどし金型定期保険"_s,
          .hoki = u"30年"_s,
          .hokiYear = 30,
          .sum = 500000000,
          .nenkin = u"10"_s});
    annuityFactors();
    fx.yearly(1, 30);
    yearList(30);
    // The first year's entries: the whole premium booked as expense.
    fx.rows({u"WorkTable"_s,
             QString(),
             u"T_SuiiJyoho"_s,
             {u"Id_Tool"_s, u"Id_Hihokensha"_s, u"Year"_s, u"Month"_s, u"Hokenryo"_s, u"Shiharaihokenryo"_s},
             {{u"MKT1101"_s, 0, 1, 12, 999999999LL * 10000, 999999999LL * 10000}}});
    fx.build();
    const auto yen = [](double amount) { return QVariant::fromValue(platform::text::Money::fromDouble(amount)); };
    fx.executeOnWork(u"UPDATE T_SuiiJyoho SET Hokenkingaku = ?, Hokenryoruikei = ?, Kaiyakujiuketorigaku = ?, "
                     u"Sonkingaku = ?, Sonkingakuruikei = ?, Zeikeigenkokaruikei = ?, Jisshitsufutangaku = ? "
                     u"WHERE Id_Hihokensha = 1"_s,
                     {yen(9999999999), yen(9999999999), yen(9999999999), yen(9999999999), yen(9999999999),
                      yen(9999999999), yen(9999999999)});
    fx.executeOnWork(u"UPDATE T_HihokenshaJyoho SET Hokenryo_Shokai = ?"_s, {yen(999999999)});
    output();
    const auto page = [&](const QString &code) {
        return yoko.ZOVFunc_TransKeikaSuii(app, code, u"A"_s, u"MKT1101"_s, u"Ver3.00.00"_s, u"PLN-1"_s, outName,
                                           u"sheet-pw"_s, u"demo"_s);
    };
    ASSERT_TRUE(page(u"TF1"_s)) << yoko.lastErrorDescription().toStdString();
    ASSERT_TRUE(page(u"WS2"_s)) << yoko.lastErrorDescription().toStdString();
    ASSERT_TRUE(yoko.ZOVFunc_TransKeikaSuiiKeiriSyori(app, u"TF1"_s, u"A"_s, u"MKT1101"_s, u"Ver3.00.00"_s, u"PLN-1"_s,
                                                      outName, u"sheet-pw"_s, u"demo"_s))
        << yoko.lastErrorDescription().toStdString();
    ASSERT_TRUE(yoko.ZOVFunc_0CVTransKeikaSuii(app, u"TF1"_s, u"A"_s, u"MKT1101"_s, u"Ver3.00.00"_s, u"PLN-1"_s,
                                               outName, u"sheet-pw"_s, u"demo"_s, u"YEAR"_s, true))
        << yoko.lastErrorDescription().toStdString();
    app.setDisplayAlerts(false);
    output().deleteSheetsLike(u"Sheet*"_s);
    const QString path = fx.otherDir() + u"/values.xlsx"_s;
    output().SaveAs(path, u"book-pw"_s);
    const QString copy = QStringLiteral(PLENORA_BIN_DIR) + u"/../tests/landscape-values-largest.xlsx"_s;
    QFile::remove(copy);
    QFile::copy(path, copy);
    const QString text = QString(client::renderedText(path, u"book-pw"_s)).remove(u' ');
    ASSERT_FALSE(text.isEmpty());
    EXPECT_FALSE(text.contains(u"###"_s)) << text.toStdString();
    for (const QString &expected : {u"9,999,999,999"_s, u"999,999,999"_s, u"保険設計書（経過年数別）"_s,
                                    u"保険設計書（経過年数別・税効果）"_s, u"保険設計書（経過年数別・年金受取）"_s})
        EXPECT_TRUE(text.contains(expected)) << expected.toStdString();
}

} // namespace
