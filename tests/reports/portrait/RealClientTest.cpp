// The saved illustration as real clients see it: msoffcrypto-tool opens it only
// with the workbook password, LibreOffice renders the decrypted copy to PDF.
#include "PortraitTest.h"

#include "platform/excel/testing/RealClient.h"
#include "tests/support/ShapeLayout.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

using namespace plenora::reports;
using namespace Qt::StringLiterals;
using plenora::testing::PortraitTest;

namespace {

// Runs a program; its standard output, or no value when it failed.
std::optional<QString> runTool(const QString &program, const QStringList &arguments, int timeoutMs = 240000)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(timeoutMs) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return std::nullopt;
    return QString::fromUtf8(process.readAllStandardOutput());
}

bool decrypt(const QString &in, const QString &out, const QString &password)
{
    const QString script = u"import sys, msoffcrypto\n"
                           u"f = msoffcrypto.OfficeFile(open(sys.argv[1], 'rb'))\n"
                           u"f.load_key(password=sys.argv[3])\n"
                           u"with open(sys.argv[2], 'wb') as out:\n"
                           u"    f.decrypt(out)\n"_s;
    return runTool(u"/usr/bin/python3"_s, {u"-c"_s, script, in, out, password}).has_value();
}

// The text of the PDF LibreOffice makes of `xlsx`.
std::optional<QString> pdfText(const QString &xlsx, const QTemporaryDir &dir)
{
    if (QStandardPaths::findExecutable(u"soffice"_s).isEmpty())
        return std::nullopt;
    QString error;
    const QString pdf = platform::excel::testing::officePdf(xlsx, dir.path(), &error);
    if (pdf.isEmpty()) {
        ADD_FAILURE() << error.toStdString();
        return std::nullopt;
    }
    // Keep a copy for the eyes of whoever looks at the test run.
    const QString kept =
        QStringLiteral(PLENORA_BIN_DIR) + u"/../tests/portrait-"_s + QFileInfo(xlsx).completeBaseName() + u".pdf"_s;
    QFile::remove(kept);
    QFile::copy(pdf, kept);
    return platform::excel::testing::pdfText(pdf, true);
}

class RealClient : public PortraitTest
{
};

TEST_F(RealClient, illustrationOpensOnlyWithItsPasswordAndRendersItsValues)
{
    wholeLife(30);
    fx.line({.id = 2,
             .product = u"H62"_s,
             .name = u"先進医療特約"_s,
             .hoki = u"10年"_s,
             .hokiYear = 10,
             .hara = u"10年"_s,
             .haraYear = 10,
             .sum = 5000000,
             .premium = 4321});
    fx.matrix(u"H62"_s, QVariant(), u"010000"_s);
    fx.build();
    CLS_CHOHYO chohyo(fx.screen);
    ASSERT_TRUE(chohyo.ZOVFunc_SekkeishoShutsuryoku(request()));

    QTemporaryDir dir;
    const QString plain = dir.filePath(u"illustration.xlsx"_s);
    EXPECT_FALSE(decrypt(fx.workFile(), dir.filePath(u"wrong.xlsx"_s), u"wrong"_s));
    ASSERT_TRUE(decrypt(fx.workFile(), plain, u"book-pw"_s));
    const std::optional<QString> text = pdfText(plain, dir);
    ASSERT_TRUE(text.has_value());
    const QString compact = QString(*text).remove(u' ');
    for (const QString &expected : {u"株式会社ゾヴ商事様"_s, u"終身保険"_s, u"先進医療特約"_s, u"12,345"_s, u"4,321"_s,
                                    u"令和8年4月1日"_s, u"MKT3001/Ver3.00.00PLN-2026-0001demo"_s, u"10,000,000"_s,
                                    u"2,500,000"_s, u"意向把握確認書（法人契約）"_s, u"さくら保険事務所"_s}) {
        EXPECT_TRUE(compact.contains(expected)) << expected.toStdString();
    }
}

// The intention-grasp sheet behind the illustration as LibreOffice lays it out: the texts
// of the corporate and the individual sheet stand in the cells their template source
// places them by, and over no printed label.
class IntentionLayoutRealClient : public RealClient
{
protected:
    // Writes the illustration of a contractor of relationship `zokugara` and holds the
    // intention-grasp sheet's shapes against their cells.
    void expectTextsInTheirCells(const QString &name, const QString &zokugara)
    {
        if (!platform::excel::testing::realClientsInstalled())
            GTEST_SKIP() << "LibreOffice or the password tool missing";
        wholeLife(1);
        fx.screen.setText(plenora::HosyouControl::cbZokugara, 0, zokugara);
        fx.build();
        CLS_CHOHYO chohyo(fx.screen);
        ASSERT_TRUE(chohyo.ZOVFunc_SekkeishoShutsuryoku(request()));
        QTemporaryDir dir;
        const LayoutCase cases[] = {{name, fx.workFile(), u"book-pw"_s, {templateSource(u"意向把握確認.xlsx.json"_s)}}};
        for (const LayoutResult &r : checkLayouts(cases, dir.filePath(u"layout"_s))) {
            EXPECT_GT(r.checked, 0);
            EXPECT_TRUE(r.faults.isEmpty()) << r.faults.join(u'\n').toStdString();
        }
    }
};

TEST_F(IntentionLayoutRealClient, corporateSheetTextsStandInTheirCells)
{
    expectTextsInTheirCells(u"ikou-haaku-corporation"_s, u"法人"_s);
}

TEST_F(IntentionLayoutRealClient, individualSheetTextsStandInTheirCells)
{
    expectTextsInTheirCells(u"ikou-haaku-individual"_s, u"本人"_s);
}

// The portrait illustration filled at its limits, as LibreOffice prints it: a main line
// and ten riders, a hundred million of cover, premiums of seven digits, tax, the yearly and
// the monthly view, and the payment-change sheet of the eleven lines. Every number shows
// (no ###), every text stands in its room, no row is pasted past its frame.
class PaperLayoutRealClient : public RealClient
{
protected:
    // The design and its change copy (tool id + "H", changed to yearly payment in year 5),
    // each of eleven lines; the design projected by month for its first `months` years.
    void design(int months)
    {
        for (const QString &tool : {u"MKT1101"_s, u"MKT1101H"_s}) {
            fx.insured({.tool = tool,
                        .haraikata = tool.endsWith(u'H') ? u"年払（口座振替）"_s : u"月払（口座振替）"_s,
                        .contractor = u"株式会社ゾヴ商事ホールディングス東日本"_s,
                        .name = u"長谷川美智子"_s,
                        .gokei = 9999999,
                        .zenno = 9999999,
                        .shokai = 9999999});
            fx.line({.tool = tool,
                     .product = u"WL6"_s,
                     .name = u"終身保険"_s,
                     .hoki = u"終身"_s,
                     .hokiYear = 99,
                     .hara = u"65歳"_s,
                     .haraYear = 19,
                     .sum = 100000000,
                     .premium = 9999999});
            for (int id = 2; id <= 11; ++id)
                fx.line({.tool = tool,
                         .id = id,
                         .product = u"H62"_s,
                         .name = u"先進医療特約"_s,
                         .hoki = u"10年"_s,
                         .hokiYear = 10,
                         .hara = u"10年"_s,
                         .haraYear = 10,
                         .sum = 5000000,
                         .premium = 999999});
        }
        fx.monthly(8, 1, u"MKT1101H"_s);
        if (months > 0)
            fx.monthly(months);
        fx.yearly(months + 1, 40);
        fx.yearly(1, 40, 0);
        fx.matrix(u"WL6"_s, QVariant(), u"100010"_s);
        fx.matrix(u"H62"_s, QVariant(), u"010000"_s);
        fx.screen.setText(plenora::HosyouControl::cbHokenSyu, 0, u"終身保険"_s);
        fx.build();
        fx.executeOnWork(u"UPDATE T_HihokenshaJyoho SET HaraikatahenkoNendo = 5 WHERE Id_Tool = 'MKT1101H'"_s);
        fx.executeOnWork(u"UPDATE T_SuiiJyoho SET Hokenkingaku = 1000000000000"_s);
    }
    // Writes the illustration of the view and holds every sheet against its room; the
    // individual illustration's pages against the template of eleven line rows (`source`).
    void expectEveryTextInItsRoom(const QString &view, const QString &source, int pages)
    {
        SekkeishoRequest r = request();
        r.strHyojiType = view;
        r.bTaxtype = true;
        r.bHaraikataHenko = true;
        CLS_CHOHYO chohyo(fx.screen);
        ASSERT_TRUE(chohyo.ZOVFunc_SekkeishoShutsuryoku(r)) << chohyo.lastErrorDescription().toStdString();
        QTemporaryDir dir;
        const QString name = u"portrait-limits-"_s + view.toLower();
        const QString path = dir.filePath(name + u".xlsx"_s);
        ASSERT_TRUE(QFile::copy(fx.workFile(), path));
        LayoutCase c{
            name, path, u"book-pw"_s, {templateSource(u"設計書_払方変更.xltx.json"_s), templateSource(source)}, false};
        c.everySheet = true;
        c.renamed = {{u"1_長谷川美智子_払方変更"_s, u"払込方法変更のご案内"_s},
                     {u"1_長谷川美智子_(1)"_s, u"ご契約の推移"_s}};
        for (int page = 2; page <= pages; ++page)
            c.renamed.push_back({u"1_長谷川美智子_(%1)"_s.arg(page), u"ご契約の推移_2"_s});
        c.sheetRenders = {{name, u"1_長谷川美智子_(1)"_s}};
        if (view == u"YEAR")
            c.sheetRenders.push_back({u"portrait-payment-change"_s, u"1_長谷川美智子_払方変更"_s});
        const LayoutCase cases[] = {c};
        for (const LayoutResult &result : checkLayouts(cases, dir.filePath(u"layout"_s)))
            EXPECT_TRUE(result.faults.isEmpty())
                << result.name.toStdString() << ": " << result.faults.size() << " faults\n"
                << result.faults.join(u'\n').toStdString();
    }
};

TEST_F(PaperLayoutRealClient, yearlyIllustrationAtItsLimitsPrintsEachTextInItsRoom)
{
    if (!platform::excel::testing::realClientsInstalled())
        GTEST_SKIP() << "LibreOffice or the password tool missing";
    design(0);
    expectEveryTextInItsRoom(u"YEAR"_s, u"設計書_個別設計書19.xlsx.json"_s, 2);
}

TEST_F(PaperLayoutRealClient, monthlyIllustrationAtItsLimitsPrintsEachTextInItsRoom)
{
    if (!platform::excel::testing::realClientsInstalled())
        GTEST_SKIP() << "LibreOffice or the password tool missing";
    design(8);
    expectEveryTextInItsRoom(u"MONTH"_s, u"設計書_個別設計書19_Z.xlsx.json"_s, 13);
}

} // namespace

namespace {

QVariant money(double value) { return QVariant::fromValue(platform::text::Money::fromDouble(value)); }

const QStringList kTrialColumns = {u"Id_Tool"_s, u"Id_Hihokensha"_s,   u"Id_Haraizumi"_s,
                                   u"Year"_s,    u"Haraimodoshikin"_s, u"Henreiritsu"_s};

// Every section after the individual pages, on the rows their trials leave:
// the sheets stand in the driver's order and LibreOffice shows their values.
TEST_F(RealClient, optionSheetsStandInOrderAndRenderTheirValues)
{
    wholeLife(40);
    fx.yearly(1, 40, 0);
    // The payment-method change copy, changing in year 5.
    fx.insured({.tool = u"MKT1101H"_s, .haraikata = u"年払（口座振替）"_s});
    fx.line({.tool = u"MKT1101H"_s, .product = u"WL6"_s, .name = u"終身保険"_s, .premium = 140000});
    fx.monthly(8, 1, u"MKT1101H"_s);
    QList<QVariantList> trials;
    // Paid-up trial, plan 1 at year 11.
    trials << QVariantList{u"MKT1101"_s, 1, 1, 100, money(11), money(1)}
           << QVariantList{u"MKT1101"_s, 1, 1, 0, money(3210000), money(0)};
    for (int y = 1; y <= 29; ++y)
        trials << QVariantList{u"MKT1101"_s, 1, 1, y, money(900000 + 1000.0 * y), money(0.9)};
    // Conversion at year 12 (age 46: 58歳時).
    trials << QVariantList{u"MKT1101W"_s, 1, 0, 100, money(12), money(1230000)}
           << QVariantList{u"MKT1101W"_s, 1, 0, 0, money(5000000), money(45678)};
    for (int y = 13; y <= 53; ++y)
        trials << QVariantList{u"MKT1101W"_s, 1, 0, y, money(1000000 + 10000.0 * y), money(0.95)};
    fx.rows({u"WorkTable"_s, QString(), u"T_HaraizumishisanJyoho"_s, kTrialColumns, trials});
    QList<QVariantList> loan{{u"MKT1101"_s, 1, 0, 0, 0, money(24), money(1000000), money(43750), 0.025}};
    for (int i = 1; i <= 96; ++i)
        loan << QVariantList{u"MKT1101"_s,      1,  i, (i - 1) / 12 + 1, (i - 1) % 12 + 1, money(10000.0 * i), money(0),
                             money(8000.0 * i), 0.8};
    fx.rows({u"WorkTable"_s,
             QString(),
             u"T_ShokiRisk"_s,
             {u"Id_Tool"_s, u"Id_Hihokensha"_s, u"Id_Number"_s, u"Year"_s, u"Month"_s, u"Hokenryoruikei"_s,
              u"Mikeikahokenryo"_s, u"Kaiyakujiuketorigaku"_s, u"Henreiritsu"_s},
             loan});
    fx.build();
    fx.executeOnWork(u"UPDATE T_HihokenshaJyoho SET HaraikatahenkoNendo = 5 WHERE Id_Tool = 'MKT1101H'"_s);
    fx.executeOnWork(u"UPDATE T_SuiiJyoho SET Hokenryo = ?, Shiharaihokenryo = ?, Hokentsumiatakin = ? "
                     u"WHERE Id_Hihokensha = 0"_s,
                     {money(12345), money(6000), money(3000)});

    SekkeishoRequest r = request();
    r.bTaxtype = true;
    r.bGokeihyo = true;
    r.bKeirishori = true;
    r.bHaraizumi = true;
    r.bHaraikataHenko = true;
    r.bShokiRisk = true;
    r.bLttpShushinHenko = true;
    CLS_CHOHYO chohyo(fx.screen);
    ASSERT_TRUE(chohyo.ZOVFunc_SekkeishoShutsuryoku(r)) << chohyo.lastErrorDescription().toStdString();
    const QStringList sheets = savedSheets();
    const QStringList order = {u"表紙"_s,
                               u"合計表"_s,
                               u"1_山田太郎_(1)"_s,
                               u"経理処理"_s,
                               u"1_山田太郎_払済"_s,
                               u"1_山田太郎_払方変更"_s,
                               u"初期リスク試算"_s,
                               u"1_山田太郎_終身変更"_s};
    qsizetype at = -1;
    for (const QString &name : order) {
        const qsizetype next = sheets.indexOf(name);
        EXPECT_GT(next, at) << name.toStdString() << " in " << sheets.join(u',').toStdString();
        at = next;
    }

    QTemporaryDir dir;
    const QString plain = dir.filePath(u"options.xlsx"_s);
    EXPECT_FALSE(decrypt(fx.workFile(), dir.filePath(u"wrong.xlsx"_s), u"wrong"_s));
    ASSERT_TRUE(decrypt(fx.workFile(), plain, u"book-pw"_s));
    const std::optional<QString> text = pdfText(plain, dir);
    ASSERT_TRUE(text.has_value());
    // pdftotext renders full-width blanks as blanks too.
    const QString compact = QString(*text).remove(u' ').remove(u'　');
    for (const QString &expected :
         {u"【プラン110年後変更した場合】"_s, u"3,210,000"_s, u"(1～4年目の保険料)"_s, u"(5年目～の保険料)"_s,
          u"58歳時に無配当終身保険に変更した場合"_s, u"1,000,000円"_s, u"43,750円"_s, u"支払保険料"_s, u"前払保険料"_s,
          u"合計表"_s, u"法人税実効税率：30.62%"_s}) {
        EXPECT_TRUE(compact.contains(expected)) << expected.toStdString();
    }
}

// The sheets after the individual pages at the largest amounts a design produces, as
// LibreOffice prints them: the contract details with a premium times ten persons in its
// totals, the accounting of a nine-digit premium, the paid-up trial of ten-digit sums and
// values, the initial-risk trial of a ten-digit loan over two pages, and the conversion
// into whole life in 万円 (the term contract's ten-digit sums and values, a converted sum
// of seven digits of 万円). Every number shows (no ###) and every text stands in its room.
class LargestAmountsLayoutRealClient : public RealClient
{
};

TEST_F(LargestAmountsLayoutRealClient, detailsRiskAndConversionPrintEachAmountInItsCell)
{
    if (!platform::excel::testing::realClientsInstalled())
        GTEST_SKIP() << "LibreOffice or the password tool missing";
    constexpr double kYen = 9999999999;     // ten digits of yen
    constexpr double kManYen = 99999990000; // seven digits of 万円
    constexpr qint64 kPremium = 999999999;  // nine digits of yen
    fx.insured({.contractor = u"株式会社ゾヴ商事ホールディングス東日本"_s,
                .name = u"長谷川美智子"_s,
                .gokei = kPremium,
                .zenno = kPremium,
                .shokai = kPremium});
    fx.line({.product = u"WL6"_s,
             .name = u"終身保険"_s,
             .hoki = u"終身"_s,
             .hokiYear = 99,
             .hara = u"65歳"_s,
             .haraYear = 19,
             .sum = qint64(kYen),
             .premium = kPremium});
    // The details hold six lines an insured.
    for (int id = 2; id <= 6; ++id)
        fx.line({.id = id,
                 .product = u"H62"_s,
                 .name = u"先進医療特約"_s,
                 .hoki = u"10年"_s,
                 .hokiYear = 10,
                 .hara = u"10年"_s,
                 .haraYear = 10,
                 .sum = qint64(kYen),
                 .premium = kPremium});
    fx.matrix(u"WL6"_s, QVariant(), u"100010"_s);
    fx.matrix(u"H62"_s, QVariant(), u"010000"_s);
    fx.yearly(1, 53);
    // The design's totals (insured 0), whose first period the accounting sheet books.
    fx.yearly(1, 53, 0);
    fx.screen.setText(plenora::HosyouControl::cbHokenSyu, 0, u"終身保険"_s);
    // The conversion at year 12 into a whole-life sum of seven digits of 万円.
    QList<QVariantList> trials{{u"MKT1101W"_s, 1, 0, 100, money(12), money(kManYen)},
                               {u"MKT1101W"_s, 1, 0, 0, money(kManYen), money(kManYen)}};
    for (int y = 13; y <= 53; ++y)
        trials << QVariantList{u"MKT1101W"_s, 1, 0, y, money(kManYen), money(9.999)};
    // Plans 1 and 2 of the paid-up trial at year 11, their sums, values and years of ten digits.
    for (int plan : {1, 2}) {
        trials << QVariantList{u"MKT1101"_s, 1, plan, 100, money(11), money(1)}
               << QVariantList{u"MKT1101"_s, 1, plan, 0, money(kYen), money(kYen)};
        for (int y = 1; y <= 53; ++y)
            trials << QVariantList{u"MKT1101"_s, 1, plan, y, money(kYen), money(9.999)};
    }
    fx.rows({u"WorkTable"_s, QString(), u"T_HaraizumishisanJyoho"_s, kTrialColumns, trials});
    // A loan of ten digits repaid over 120 months: two pages of months.
    QList<QVariantList> loan{{u"MKT1101"_s, 1, 0, 0, 0, money(120), money(kYen), money(kYen), 0.025, QVariant(),
                              money(0), money(0), money(0), money(0)}};
    for (int i = 1; i <= 120; ++i)
        loan << QVariantList{u"MKT1101"_s, 1,           i,     (i - 1) / 12 + 1, (i - 1) % 12 + 1, money(kYen),
                             money(kYen),  money(kYen), 9.999, QVariant(),       money(kYen),      money(kYen),
                             money(kYen),  money(kYen)};
    fx.rows({u"WorkTable"_s,
             QString(),
             u"T_ShokiRisk"_s,
             {u"Id_Tool"_s, u"Id_Hihokensha"_s, u"Id_Number"_s, u"Year"_s, u"Month"_s, u"Hokenryoruikei"_s,
              u"Mikeikahokenryo"_s, u"Kaiyakujiuketorigaku"_s, u"Henreiritsu"_s, u"Dummy"_s, u"Hensaigaku"_s,
              u"Uchiwake_Kinri"_s, u"Uchiwake_Ganpon"_s, u"Zansai"_s},
             loan});
    fx.build();
    fx.executeOnWork(u"UPDATE T_HihokenshaJyoho SET Ninzu = 10"_s);
    fx.executeOnWork(u"UPDATE T_SuiiJyoho SET Hokenkingaku = ?, Hokenryoruikei = ?, Haraimodoshikin = ?, "
                     u"Henreiritsu = 9.999"_s,
                     {money(kYen), money(kYen), money(kYen)});
    // A premium of nine digits booked in two parts, the rest paid in advance.
    fx.executeOnWork(u"UPDATE T_SuiiJyoho SET Hokenryo = ?, Shiharaihokenryo = ?, Hokentsumiatakin = ? "
                     u"WHERE Id_Hihokensha = 0"_s,
                     {money(kPremium), money(499999999), money(299999999)});

    SekkeishoRequest r = request();
    r.bMeisai = true;
    r.bShokiRisk = true;
    r.bLttpShushinHenko = true;
    r.bHaraizumi = true;
    r.bTaxtype = true;
    r.bKeirishori = true;
    CLS_CHOHYO chohyo(fx.screen);
    ASSERT_TRUE(chohyo.ZOVFunc_SekkeishoShutsuryoku(r)) << chohyo.lastErrorDescription().toStdString();
    const QStringList sheets = savedSheets();
    for (const QString &name :
         {u"ご契約明細"_s, u"経理処理"_s, u"1_長谷川美智子_払済"_s, u"初期リスク試算"_s, u"1_長谷川美智子_終身変更"_s})
        ASSERT_TRUE(sheets.contains(name)) << name.toStdString() << " in " << sheets.join(u',').toStdString();

    QTemporaryDir dir;
    const QString path = dir.filePath(u"portrait-largest-amounts.xlsx"_s);
    ASSERT_TRUE(QFile::copy(fx.workFile(), path));
    LayoutCase c{u"portrait-largest-amounts"_s,
                 path,
                 u"book-pw"_s,
                 {templateSource(u"設計書_契約明細.xltx.json"_s), templateSource(u"設計書_経理処理.xltx.json"_s),
                  templateSource(u"設計書_払済試算書.xltx.json"_s),
                  templateSource(u"設計書_初期リスク試算書.xltx.json"_s),
                  templateSource(u"設計書_終身変更.xltx.json"_s)},
                 false};
    c.renamed = {{u"1_長谷川美智子_終身変更"_s, u"終身変更"_s}, {u"1_長谷川美智子_払済"_s, u"払済試算書"_s}};
    c.sheetRenders = {{u"portrait-contract-details"_s, u"ご契約明細"_s},
                      {u"portrait-accounting"_s, u"経理処理"_s},
                      {u"portrait-paid-up"_s, u"1_長谷川美智子_払済"_s},
                      {u"portrait-initial-risk"_s, u"初期リスク試算"_s},
                      {u"portrait-conversion"_s, u"1_長谷川美智子_終身変更"_s}};
    const LayoutCase cases[] = {c};
    for (const LayoutResult &result : checkLayouts(cases, dir.filePath(u"layout"_s)))
        EXPECT_TRUE(result.faults.isEmpty()) << result.name.toStdString() << ": " << result.faults.size() << " faults\n"
                                             << result.faults.join(u'\n').toStdString();
}

// The annuity-switch plan of the upsell run at its largest amounts: a care whole-life sum
// of 10億, a principal of ten digits of yen, annuities of seven digits of 万円, both cases.
// Every amount stands whole in its box.
TEST_F(LargestAmountsLayoutRealClient, annuitySwitchPrintsEachAmountInItsCell)
{
    if (!platform::excel::testing::realClientsInstalled())
        GTEST_SKIP() << "LibreOffice or the password tool missing";
    const QString tool = u"MKT1204001"_s;
    fx.insured({.tool = tool,
                .contractor = u"株式会社ゾヴ商事ホールディングス東日本"_s,
                .name = u"長谷川美智子"_s,
                .age = 40});
    fx.line({.tool = tool,
             .product = u"CG2"_s,
             .name = u"介護終身保険"_s,
             .kataName = u"基本型"_s,
             .hara = u"65歳"_s,
             .sum = 1000000000});
    fx.build();
    // Money in the work tables: ten thousandths of a yen.
    constexpr qint64 kRaw = 10000;
    // The largest sum of these products is 10億: the sum kept is at most that.
    constexpr qint64 kPrincipal = 9999999999 * kRaw, kAnnuity = 99999990000 * kRaw, kKept = 1000000000 * kRaw;
    for (const QString &kind : {u"CV1"_s, u"CV2"_s})
        fx.executeOnWork(u"INSERT INTO T_NenkinbaraiJyoho (Id_Tool, Id_Hihokensha, Id_Nenkin, HenkoNendo, "
                         u"Nenkingenshi, [5NenKakutei], [10NenKakutei], [15NenKakutei], [20NenKakutei], ZanSum) "
                         u"VALUES (?, 1, ?, 21, ?, ?, ?, ?, ?, ?)"_s,
                         {tool, kind, kPrincipal, kAnnuity, kAnnuity, kAnnuity, kAnnuity, kKept});
    ASSERT_TRUE(QDir().mkpath(fx.otherDir() + u"/Upsell/OUTPUT"_s));
    UpsellSekkeishoRequest r;
    static_cast<IllustrationRequest &>(r) = request();
    r.strToolId = u"MKT1204"_s;
    r.bKobetsu = false;
    r.bNenkinbaraiiko = true;
    QString folder;
    CLS_CHOHYO chohyo(fx.screen);
    ASSERT_TRUE(chohyo.ZOVFunc_SekkeishoShutsuryokuUS(r, folder)) << chohyo.lastErrorDescription().toStdString();

    QTemporaryDir dir;
    const QString path = dir.filePath(u"portrait-annuity-switch.xlsx"_s);
    ASSERT_TRUE(QFile::copy(folder + u"/001.xlsx"_s, path));
    LayoutCase c{u"portrait-annuity-switch"_s,
                 path,
                 u"book-pw"_s,
                 {templateSource(u"設計書_年金払移行プラン.xltx.json"_s)},
                 false};
    c.everySheet = true;
    c.renamed = {{u"1_長谷川美智子_年金払移行プラン"_s, u"年金払移行プラン_CG2"_s}};
    c.sheetRenders = {{u"portrait-annuity-switch"_s, u"1_長谷川美智子_年金払移行プラン"_s}};
    const LayoutCase cases[] = {c};
    for (const LayoutResult &result : checkLayouts(cases, dir.filePath(u"layout"_s)))
        EXPECT_TRUE(result.faults.isEmpty()) << result.name.toStdString() << ": " << result.faults.size() << " faults\n"
                                             << result.faults.join(u'\n').toStdString();
}

// The payment-change sheet of a design of eleven lines (the main product and ten riders)
// at the largest premiums an application takes: LibreOffice prints every line inside the
// sheet's frame with its premiums in yen before and after the change, the totals under
// them, and no amount as "###".
TEST_F(RealClient, paymentChangeOfElevenLinesAtTheLargestPremiumsPrintsEveryLine)
{
    wholeLife(10);
    fx.insured({.tool = u"MKT1101H"_s, .haraikata = u"年払（口座振替）"_s, .gokei = 999999999});
    fx.line({.tool = u"MKT1101H"_s, .product = u"WL6"_s, .name = u"終身保険"_s, .premium = 999999999});
    for (int id = 2; id <= 11; ++id)
        for (const QString &tool : {u"MKT1101"_s, u"MKT1101H"_s})
            fx.line({.tool = tool,
                     .id = id,
                     .product = u"WL6"_s,
                     .name = u"定期保険特約第%1号"_s.arg(id),
                     .premium = 999999999 - id});
    fx.monthly(8, 1, u"MKT1101H"_s);
    fx.build();
    fx.executeOnWork(u"UPDATE T_HihokenshaJyoho SET HaraikatahenkoNendo = 5 WHERE Id_Tool = 'MKT1101H'"_s);
    SekkeishoRequest r = request();
    r.bTaxtype = true;
    r.bHaraikataHenko = true;
    CLS_CHOHYO chohyo(fx.screen);
    ASSERT_TRUE(chohyo.ZOVFunc_SekkeishoShutsuryoku(r)) << chohyo.lastErrorDescription().toStdString();

    QTemporaryDir dir;
    const QString plain = dir.filePath(u"payment-change.xlsx"_s);
    ASSERT_TRUE(decrypt(fx.workFile(), plain, u"book-pw"_s));
    // Keep a copy for the eyes of whoever looks at the test run.
    const QString kept = QStringLiteral(PLENORA_BIN_DIR) + u"/../tests/portrait-payment-change.xlsx"_s;
    QFile::remove(kept);
    QFile::copy(plain, kept);
    QString error;
    const QString pdf = platform::excel::testing::officePdf(plain, dir.path(), &error);
    ASSERT_FALSE(pdf.isEmpty()) << error.toStdString();
    QMap<int, QStringList> pages;
    for (const platform::excel::testing::PdfWord &w : platform::excel::testing::pdfWords(pdf))
        pages[w.page] << w.text;
    QString sheet;
    for (const QStringList &words : pages)
        if (words.join(QString()).contains(u"払込方法変更のご案内"_s))
            sheet = words.join(QString());
    ASSERT_FALSE(sheet.isEmpty()) << "no page of the payment-change sheet";
    EXPECT_FALSE(sheet.contains(u"###"_s)) << sheet.toStdString();
    for (int id = 2; id <= 11; ++id) {
        EXPECT_TRUE(sheet.contains(u"定期保険特約第%1号"_s.arg(id))) << id;
        EXPECT_EQ(sheet.count(QString::number(999999999 - id).insert(6, u',').insert(3, u',') + u"円"_s), 2) << id;
    }
    for (const QString &total : {u"合計保険料"_s, u"前納保険料"_s, u"初回保険料"_s, u"999,999,999円"_s})
        EXPECT_TRUE(sheet.contains(total)) << total.toStdString();
}

} // namespace
