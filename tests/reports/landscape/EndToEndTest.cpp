// The landscape illustration from the real coverage screen on the demo
// installation: a design entered and priced with F8, projected as the report
// selection does, then the driver with the report selection's flags; the work
// file as real clients see it.
#include "tests/support/DemoScreen.h"

#include "reports/landscape/CLS_CHOHYO_YOKO.h"
#include "reports/texts/SectionKit.h"

#include "calc/CLS_CALCSUII.h"

#include "platform/db/Recordset.h"
#include "platform/excel/Application.h"
#include "platform/excel/Workbook.h"
#include "platform/excel/Worksheet.h"
#include "platform/excel/testing/RealClient.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/TextBox.h"

#include <QDir>
#include <QFile>
#include <QLocale>

#include <cmath>
#include <tuple>

using namespace Qt::StringLiterals;
namespace client = platform::excel::testing;

namespace {

// Drives the landscape illustration from the real demo screen to a saved, encrypted work file and
// reads that file back. price() or priceTf1WithDr2() must come first, since run() hands the writer
// only the screen's tool id and the writer relies on the design and projection stored under it.
// sheets() and rendered() then open the file run() saved, one through the Excel layer, the other
// through external programs. The last test skips run(): it calls the page writers on a workbook of
// its own and recomputes the expected figures from the stored rows. Whatever needs the external
// programs is skipped where they are not installed.
class LandscapeEndToEnd : public DemoScreen
{
protected:
    void SetUp() override
    {
        // The base fixture is set up first, because the loop below writes into root().
        DemoScreen::SetUp();
        const QString source = QStringLiteral(PLENORA_BIN_DIR) + u"/TEMPLATE"_s;
        for (const QString &name : QDir(source).entryList(QDir::Files)) {
            // QFile::copy refuses to overwrite, so a template of the same name has to go first.
            // The result of the removal is ignored because the file need not exist; only the copy
            // is asserted.
            QFile::remove(root() + u"/TEMPLATE/"_s + name);
            ASSERT_TRUE(QFile::copy(source + u'/' + name, root() + u"/TEMPLATE/"_s + name));
        }
    }

    // Opens the screen, enters the design and prices it with F8; then the projection.
    void price(const QString &zokugara, const QList<DesignRow> &rows, const QString &taxRate = {})
    {
        plenora::frmHosyou &s = open();
        enterCustomer(u"平成"_s, u"8"_s);
        choose(s.controls().cbZokugara, zokugara);
        // An empty rate leaves the field as the screen filled it.
        if (!taxRate.isEmpty())
            typeInto(s.controls().txtZeiRitu, taxRate);
        enterDesign(rows);
        // Boxes raised while the design was typed in are dropped here, so the loop after F8
        // reports only what the pricing itself had to say.
        messages.clear();
        pressF8();
        for (const auto &box : messages.shown())
            ADD_FAILURE() << "box: " << box.title.toStdString() << ": " << box.text.toStdString();
        // An ASSERT in a helper leaves only the helper. When the projection fails, the test is
        // marked as failed but still goes on to its next statement.
        ASSERT_TRUE(plenora::CLS_CALCSUII(s).ZOVFunc_SetSuii(s.toolId(), u"YEAR"_s, u"SHINKEIYAKU"_s, 0));
    }

    // A corporate TF1 design of 3,000万円 paid as a ten-year annuity, with the
    // DR2 rider of 100万円, priced and projected.
    void priceTf1WithDr2()
    {
        // The steps of price() are repeated here because the annuity choice has to fall between
        // entering the design and F8, where price() offers no hook.
        plenora::frmHosyou &s = open();
        enterCustomer(u"平成"_s, u"8"_s);
        choose(s.controls().cbZokugara, u"法人"_s);
        typeInto(s.controls().txtZeiRitu, u"36.86"_s);
        // Sums are typed in 万円 while the work table holds yen: "3000" comes back as 30,000,000 in
        // the one-sheet test below.
        enterDesign({{u"無解約払いもどし金型定期保険<ﾌｫﾙﾃ>"_s, u"基本型"_s, u"60歳"_s, u"60歳"_s, u"3000"_s},
                     {u"生活障害保障型逓減定期保険特約"_s, u"基本型"_s, u"60歳"_s, u"60歳"_s, u"100"_s}});
        // Chosen before F8 so that the pricing and the projection already see the ten-year
        // annuity.
        choose(s.controls().cbYearTokuyaku, u"10年確定型"_s);
        messages.clear();
        pressF8();
        for (const auto &box : messages.shown())
            ADD_FAILURE() << "box: " << box.title.toStdString() << ": " << box.text.toStdString();
        ASSERT_TRUE(plenora::CLS_CALCSUII(s).ZOVFunc_SetSuii(s.toolId(), u"YEAR"_s, u"SHINKEIYAKU"_s, 0));
    }

    // The driver as the report selection calls it: cover, page 1 and the value page.
    void run(bool tax)
    {
        plenora::reports::LandscapeRequest r;
        r.strToolId = screen().toolId();
        r.strSosasha = u"demo"_s;
        r.strVersion = u"Ver3.00.00"_s;
        r.strFilePassword = u"book-pw"_s;
        r.strSheetPassword = u"sheet-pw"_s;
        // In the tests here, true goes with a corporate contract and ends in a value page named
        // 税あり, false with a personal one and 税なし.
        r.bTaxtype = tax;
        r.bKeirishori = true;
        plenora::reports::CLS_CHOHYO_YOKO yoko(screen());
        // The error text is read from the same object that ran the driver, so a failed assertion
        // also tells why the driver answered false.
        ASSERT_TRUE(yoko.ZOVFunc_SekkeishoShutsuryoku(r)) << yoko.lastErrorDescription().toStdString();
    }

    QString work() const { return root() + u"/OTHER/設計書.xlsx"_s; }

    QStringList sheets()
    {
        // A separate Application reads the saved file from disk, so the names and the protection
        // come from what was written, not from a workbook still open in memory.
        platform::excel::Application reader;
        QStringList names;
        platform::excel::Workbook &book = reader.Workbooks().Open(work(), u"book-pw"_s);
        for (platform::excel::Worksheet *ws : book.Worksheets()) {
            // EXPECT rather than ASSERT: the function returns a value, and an unprotected sheet
            // should not hide the names of those after it.
            EXPECT_TRUE(ws->ProtectContents()) << ws->Name().toStdString();
            names << ws->Name();
        }
        return names;
    }

    // The PDF's text of the decrypted work file, blanks removed.
    QString rendered()
    {
        // A wrong password must be refused first. Without this check, a file saved with no
        // encryption could still render and pass.
        EXPECT_FALSE(client::clientOpens(work(), u"wrong"_s));
        // Text extraction can put blanks between characters, so they are all removed. Expected
        // strings must therefore be written without blanks, as in "Ver3.00.00PLN-2026-0001demo".
        // Line breaks stay, so an expected string must not run across two lines.
        return QString(client::renderedText(work(), u"book-pw"_s)).remove(u' ');
    }
};

TEST_F(LandscapeEndToEnd, wv2WithAdvancedMedicalAndMajorIllnessRiders)
{
    if (!client::realClientsInstalled())
        GTEST_SKIP() << "LibreOffice, pdftotext or msoffcrypto missing";
    price(u"本人"_s, {{u"無解約終身医療(12) <ヴェルナ>"_s, u"60日-生習-Ｐ免"_s, u"終身"_s, u"60歳"_s, u"10000"_s},
                      {u"先進医療給付特約(12)"_s, u"基本型"_s, u"10年"_s, u"10年"_s, u""_s},
                      {u"3大疾病保障終身保険特約(12)"_s, u"基本型"_s, u"終身"_s, u"60歳"_s, u"300"_s}});
    run(false);
    // The whole list is compared, so an extra sheet, a missing one or a different order fails too.
    EXPECT_EQ(sheets(), (QStringList{u"個人"_s, u"表紙"_s, u"保険設計書P1_WLM12"_s, u"保険設計書P2税なし"_s}));
    const QString text = rendered();
    ASSERT_FALSE(text.isEmpty());
    // The list mixes the main product's texts, the riders' amounts (300 typed for the second rider
    // reads 300万円) and the footer, whose parts run together once the blanks are gone.
    for (const QString &expected :
         {u"無解約払いもどし金型終身医療保険(12)Ⅱ型（60日）"_s, u"100,000円"_s, u"400,000円"_s, u"技術料と同額◇"_s,
          u"300万円"_s, u"1年"_s, u"MKT3001/Ver3.00.00PLN-2026-0001demo"_s}) {
        EXPECT_TRUE(text.contains(expected)) << expected.toStdString();
    }
    EXPECT_FALSE(text.contains(u"疾病入院給付金（日額）"_s)); // the block of the kata without 生習
}

TEST_F(LandscapeEndToEnd, ci1KataCShowsBothBenefitLines)
{
    if (!client::realClientsInstalled())
        GTEST_SKIP() << "LibreOffice, pdftotext or msoffcrypto missing";
    price(u"本人"_s, {{u"ガン収入保障保険"_s, u"Ⅲ型"_s, u"60歳"_s, u"60歳"_s, u"100"_s}});
    run(false);
    // The P1 sheet depends on the kata: Ⅲ型 leads to the CIS3 member of the CI1 pages.
    EXPECT_EQ(sheets(), (QStringList{u"個人"_s, u"表紙"_s, u"保険設計書P1_CIS3"_s, u"保険設計書P2税なし"_s}));
    const QString text = rendered();
    ASSERT_FALSE(text.isEmpty());
    for (const QString &expected : {u"ガン収入保障保険（無解約払もどし金型）"_s, u"上皮内・初期ガン第1回年金額"_s,
                                    u"ガン第1回年金額"_s, u"487万円"_s, u"死亡保障額"_s}) {
        EXPECT_TRUE(text.contains(expected)) << expected.toStdString();
    }
}

TEST_F(LandscapeEndToEnd, wt2CorporateWithTaxShowsTheEntries)
{
    if (!client::realClientsInstalled())
        GTEST_SKIP() << "LibreOffice, pdftotext or msoffcrypto missing";
    // The rate is passed only for the corporate design; the two personal designs above keep the
    // screen's own.
    price(u"法人"_s, {{u"終身医療(09)(CV有) <ルミエルプラス>"_s, u"120日型"_s, u"終身"_s, u"60歳"_s, u"10000"_s}},
          u"36.86"_s);
    run(true);
    EXPECT_EQ(sheets(), (QStringList{u"法人"_s, u"表紙"_s, u"保険設計書P1_09A1"_s, u"保険設計書P2税あり"_s}));
    const QString text = rendered();
    ASSERT_FALSE(text.isEmpty());
    // Besides the product name and kata, these are the words of the accounting entries and the tax
    // rate caption, which this run requests through the tax flag.
    for (const QString &expected :
         {u"終身医療保険(09)"_s, u"＜120日型＞"_s, u"責任準備金"_s, u"現金"_s, u"法人税実効税率"_s}) {
        EXPECT_TRUE(text.contains(expected)) << expected.toStdString();
    }
}

TEST_F(LandscapeEndToEnd, tf1CorporateAsATenYearAnnuityWithTheDr2Rider)
{
    if (!client::realClientsInstalled())
        GTEST_SKIP() << "LibreOffice, pdftotext or msoffcrypto missing";
    priceTf1WithDr2();
    run(true);
    const QStringList names = sheets();
    // Stops here when there are fewer than four sheets, because names[3] below would read past the
    // end of the list.
    ASSERT_GE(names.size(), 4);
    EXPECT_EQ(names.mid(0, 3), (QStringList{u"法人"_s, u"表紙"_s, u"保険設計書P1_0CV"_s}));
    // For the TF1 annuity the value page's name ends in a number counted from 0. Only the first
    // one is checked, so the number of value pages is left open.
    EXPECT_EQ(names[3], u"保険設計書P2税あり0"_s);
    const QString text = rendered();
    ASSERT_FALSE(text.isEmpty());
    for (const QString &expected :
         {u"無解約払いもどし金型定期保険"_s, u"年金額(10年)"_s, u"経過に応じて、"_s,
          u"生活障害保障型逓減定期保険特約"_s, u"現金または預金"_s, u"MKT3001/Ver3.00.00PLN-2026-0001demo"_s}) {
        EXPECT_TRUE(text.contains(expected)) << expected.toStdString();
    }
}

// The single-sheet annuity table, which no run calls, added to a landscape
// illustration of the demo design: every year on one sheet, then the one-page
// year list, against the stored projection; the saved file as real clients see it.
TEST_F(LandscapeEndToEnd, tf1OneSheetValueTableInBothLayouts)
{
    priceTf1WithDr2();
    const QString tool = screen().toolId();
    // The shared pointer has to outlive every use of the reference and of the recordsets opened
    // through it, so it is held to the end of the test.
    const std::shared_ptr<platform::db::Database> kept = plenora::reports::openDatabase(u"WorkTable"_s);
    platform::db::Database &work = *kept;
    // Descending order puts the highest insured number first, and that is the person whose age the
    // table shows.
    platform::db::Recordset insured = work.openRecordset(
        u"SELECT Id_Hihokensha, Hihokensha_Age FROM T_HihokenshaJyoho WHERE Id_Tool = ? ORDER BY Id_Hihokensha DESC"_s,
        {tool});
    ASSERT_FALSE(insured.eof());
    const int id = insured.field(0).toInt();
    const int age = insured.field(1).toInt();
    // Fetches the sum in yen, the period in years and the kata code of one product's line. The
    // table stores amounts as yen times 10,000, hence the division.
    const auto line = [&](const QString &code) {
        platform::db::Recordset rs = work.openRecordset(
            u"SELECT Hoken_Hokenkingaku, Hoken_Hokenkikan_Year, Hoken_KataCode FROM T_SekkeiJyoho WHERE Id_Tool = ? "
            u"AND Hoken_ShohinCode = ?"_s,
            {tool, code});
        // ASSERT cannot be used in a lambda that returns a value, so a missing line is only
        // recorded here, with its product code.
        EXPECT_FALSE(rs.eof()) << code.toStdString();
        return std::tuple{rs.field(0).toLongLong() / 10000, rs.field(1).toInt(), rs.field(2).toString()};
    };
    const auto [mainSum, term, kata] = line(u"TF1"_s);
    const auto [r, k, dr2Kata] = line(u"DR2"_s);
    // Fixes the main sum the loop below relies on when it subtracts 3000 to get the riders' part.
    ASSERT_EQ(mainSum, 30000000);
    // The death benefit of a year in 万円: the stored one, raised by the DR2 rider.
    QList<double> benefit{0};
    platform::db::Recordset rows = work.openRecordset(
        u"SELECT Year, Hokenkingaku FROM T_SuiiJyoho WHERE Id_Tool = ? AND Id_Hihokensha = ? ORDER BY Year"_s,
        {tool, id});
    // Rows arrive in year order and are appended behind a dummy entry 0, so benefit[year] can be
    // read directly. The count check after the loop catches a missing or surplus year.
    for (; !rows.eof(); rows.moveNext()) {
        const int year = rows.field(0).toInt();
        double h = double(rows.field(1).toLongLong()) / 10000.0;
        // Within the rider's k years the rise is the larger of the years left and five, less one,
        // times r. With r of 100万円 and k of 10, year 1 adds 1000 - 100 = 900万円, year 5 adds 600 -
        // 100 = 500万円, and years 6 to 10 add 500 - 100 = 400万円. Later years keep the stored
        // benefit.
        if (year <= k)
            h += -double(r) + std::max(double(k + 1 - year) * double(r), 5.0 * double(r));
        // The second division by 10,000 turns yen into 万円; the first one, above, only removed the
        // scale of the stored value.
        benefit.append(h / 10000.0);
    }
    ASSERT_EQ(benefit.size() - 1, term);
    // Rounds up to whole pages of 35 years: 35 years give 69 / 35 = 1, 36 years give 70 / 35 = 2.
    const int pages = (term + 34) / 35;

    platform::excel::Application app;
    platform::excel::Workbook &out = app.Workbooks().Add();
    // The writers are handed the workbook's name and not the object, so the name is kept for each
    // call and lookup.
    const QString outName = out.Name();
    plenora::reports::CLS_CHOHYO_YOKO yoko(screen());
    // Page 1 has to be written before the table, and by the same object: it sets the DR2 flag
    // there, and the table raises the benefits by the rider according to that flag.
    ASSERT_TRUE(yoko.ZOVFunc_TransSekkeishoKobetsusekkeisho(app, u"TF1"_s, kata, tool, u"Ver3.00.00"_s, u"PLN-1"_s,
                                                            outName, u"sheet-pw"_s, u"ALL"_s, u"YEAR"_s, true, true,
                                                            u"demo"_s));
    ASSERT_TRUE(yoko.bDR2Fuka());
    const QString tableKata = kata; // clang 14 cannot capture a structured binding in a lambda
    const auto table = [&](const QString &layout) {
        EXPECT_TRUE(yoko.ZOVFunc_0CVTransKeikaSuii0(app, u"TF1"_s, tableKata, tool, u"Ver3.00.00"_s, u"PLN-1"_s,
                                                    outName, u"sheet-pw"_s, u"demo"_s, layout, true))
            << yoko.lastErrorDescription().toStdString();
        platform::excel::Workbook &book = app.Workbooks(outName);
        // A new table sheet is appended at the end, so right after the call the last sheet is the
        // one just written.
        return &book.Sheets(book.Sheets().Count());
    };
    // Cuts the fraction and groups by thousands, as the printed cells do: 3900.0 becomes "3,900".
    const auto thousands = [](double manYen) { return QLocale(QLocale::English).toString(qint64(manYen)); };
    const auto at = [](platform::excel::Worksheet *ws, int row, char column) {
        return ws->Range(QString(QLatin1Char(column)) + QString::number(row)).Value();
    };

    platform::excel::Worksheet *all = table(u"ALL"_s);
    EXPECT_EQ(all->Name(), u"保険設計書P2税あり"_s);
    for (int year = 1; year <= term; ++year) {
        // Each page takes 54 rows, and its years start in the seventh: year 35 lands in 7 + 34 =
        // 41, year 36 in 54 + 7 = 61.
        const int row = 54 * ((year - 1) / 35) + 7 + (year - 1) % 35;
        EXPECT_EQ(at(all, row, 'A').toString(), QString::number(year)) << year;
        EXPECT_EQ(at(all, row, 'B').toInt(), year + age) << year;
        EXPECT_NEAR(at(all, row, 'C').toDouble(), benefit[year], 1e-9) << year;
        // 10 years: Int(S × 10350 / 100 000), the riders' part above the main 3,000万円.
        EXPECT_EQ(at(all, row, 'D').toDouble(), std::floor(benefit[year] * 10350 / 100000)) << year;
        const double rest = benefit[year] - 3000;
        // A year without a rise leaves the cell empty instead of showing 0.
        if (rest == 0)
            EXPECT_FALSE(at(all, row, 'F').isValid()) << year;
        else
            EXPECT_EQ(at(all, row, 'F').toDouble(), std::nearbyint(rest)) << year;
        EXPECT_TRUE(at(all, row, 'L').isValid()) << year; // tax columns
    }
    // The area covers full pages, also when the last one is partly filled: two pages end at
    // $P$108.
    EXPECT_EQ(all->PageSetup().PrintArea(), u"$A$1:$P$"_s + QString::number(54 * pages));
    for (int p = 0; p < pages; ++p) {
        EXPECT_EQ(at(all, 54 * p + 54, 'P').toString(), u"MKT3001/Ver3.00.00 PLN-1 demo"_s) << p;
        EXPECT_EQ(at(all, 54 * p + 4, 'A').toString(), u"法人税実効税率：36.86%"_s) << p;
    }

    // The second layout goes into the same workbook, where its sheet cannot take the name already
    // in use, so only the difference of the names is checked.
    platform::excel::Worksheet *one = table(u"ICHIMAI"_s);
    EXPECT_NE(one->Name(), all->Name());
    platform::db::Recordset list =
        work.openRecordset(u"SELECT Year FROM T_Hyojinen WHERE Type = 25 AND Hokenkikan = ? ORDER BY Row"_s, {term});
    int row = 7;
    // The list has gaps between its years but its rows have none: the n-th listed year stands in
    // row 6 + n.
    for (; !list.eof(); list.moveNext(), ++row) {
        const int year = list.field(0).toInt();
        EXPECT_EQ(at(one, row, 'A').toString(), QString::number(year)) << row;
        EXPECT_NEAR(at(one, row, 'C').toDouble(), benefit[year], 1e-9) << row;
    }
    // Guards against a loop that checked nothing: row passes 17 only if at least eleven years were
    // listed.
    EXPECT_GT(row, 7 + 10);
    EXPECT_FALSE(at(one, row, 'A').isValid());
    EXPECT_EQ(one->PageSetup().PrintArea(), u"$A$1:$P$54"_s);

    // The skip comes this late on purpose: every cell check above works without the external
    // programs.
    if (!client::realClientsInstalled())
        GTEST_SKIP() << "LibreOffice, pdftotext or msoffcrypto missing";
    // Alerts are off because deleting a sheet would otherwise ask for confirmation.
    app.setDisplayAlerts(false);
    // Removes the blank sheets the new workbook started with. It has to wait until the pages are
    // in, since a workbook must keep at least one sheet.
    out.deleteSheetsLike(u"Sheet*"_s);
    const QString path = root() + u"/OTHER/0CV一枚.xlsx"_s;
    out.SaveAs(path, u"book-pw"_s);
    EXPECT_FALSE(client::clientOpens(path, u"wrong"_s));
    const QString text = QString(client::renderedText(path, u"book-pw"_s)).remove(u' ');
    // Keep the file for whoever looks at the test run.
    const QString copy = QStringLiteral(PLENORA_BIN_DIR) + u"/../tests/landscape-0cv-one-sheet.xlsx"_s;
    // The old copy goes first because QFile::copy does not overwrite. Neither result is checked,
    // so a copy that cannot be written does not fail the test.
    QFile::remove(copy);
    QFile::copy(path, copy);
    ASSERT_FALSE(text.isEmpty());
    for (const QString &expected :
         {u"保険設計書（経過年数別・年金受取）"_s, u"法人税実効税率：36.86%"_s, thousands(benefit[1]),
          thousands(benefit[term]), u"MKT3001/Ver3.00.00PLN-1demo"_s}) {
        EXPECT_TRUE(text.contains(expected)) << expected.toStdString();
    }
}

} // namespace
