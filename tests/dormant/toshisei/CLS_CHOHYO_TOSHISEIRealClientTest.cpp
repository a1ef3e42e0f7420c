// The investment-type illustration workbook as the real clients read it.

#include "dormant/toshisei/CLS_CHOHYO_TOSHISEI.h"

#include "tests/dormant/toshisei/ToshiseiFixture.h"

#include "tests/support/ShapeLayout.h"

#include "platform/excel/testing/RealClient.h"
#include "platform/text/Format.h"

#include <QTemporaryDir>

#include <iostream>

#include <gtest/gtest.h>

namespace plenora::testing {
namespace {

using namespace platform::excel::testing;

// The demo design's illustration with every sheet, saved with the password "book-pw".
void writeDemoIllustration(ToshiseiFixture &fx)
{
    fx.unitLinkedDemoDesign();
    fx.installTemplates();
    ASSERT_TRUE(CLS_CHOHYO_TOSHISEI().ZOVFunc_SekkeishoShutsuryokuT(ToshiseiFixture::Tool, "12345", "Ver3.00.00",
                                                                    "book-pw", "sheet-pw", "ALL", "", false, true, true,
                                                                    true, true, true, true, false, false, false));
}

TEST(ChohyoToshiseiRealClient, opensOnlyWithItsPasswordAndShowsTheProjection)
{
    if (!realClientsInstalled())
        GTEST_SKIP() << "LibreOffice, pdftotext or msoffcrypto missing";
    ToshiseiFixture fx;
    ASSERT_NO_FATAL_FAILURE(writeDemoIllustration(fx));
    const QString path = fx.root() + "/OTHER/設計書.xlsx";
    EXPECT_FALSE(clientOpens(path, "wrong"));
    EXPECT_TRUE(clientOpens(path, "book-pw"));

    const QString text = renderedText(path, "book-pw");
    ASSERT_FALSE(text.isEmpty());
    EXPECT_TRUE(text.contains("個別設計書"));
    EXPECT_TRUE(text.contains("3.5％の場合"));
    EXPECT_TRUE(text.contains("MKT3001/Ver3.00.00 UL1-2026-0001 12345"));
    EXPECT_TRUE(text.contains("終身保険への変更プラン") || text.contains("払済保険"));
    // The surrender value of year 10 under 3.5 % in 万円, from the rate row.
    const double year10 = fx.yenAt("SELECT Haraimodoshikin02 FROM T_SuiiJyohoT WHERE Id_Tool = ? AND "
                                   "Id_Hihokensha = 1 AND Year = 10",
                                   {ToshiseiFixture::Tool});
    const QString shown = platform::text::Format(qint64(year10 / 10000), QStringLiteral("#,##0"));
    EXPECT_TRUE(text.contains(shown)) << shown.toStdString();
    if (qEnvironmentVariableIsSet("PLENORA_KEEP_PDF")) {
        QTemporaryDir keep;
        keep.setAutoRemove(false);
        const QByteArray plain = clientDecrypt(path, "book-pw");
        QFile out(keep.path() + "/toshisei.xlsx");
        if (out.open(QIODevice::WriteOnly) && out.write(plain) == plain.size()) {
            out.close();
            officePdf(out.fileName(), keep.path());
            std::cout << "PDF kept in " << keep.path().toStdString() << std::endl;
        }
    }
}

// The investment-type sheets as LibreOffice lays them out: the cover's names and the
// figures of the conversion and annuity plans stand in the cells their template sources
// place them by, and over no printed label. Each sheet is held against its own source, so
// that each must have filled shapes of its own; each is rendered alone for the paper.
TEST(ChohyoToshiseiLayoutRealClient, coverAndPlanFiguresStandInTheirCells)
{
    if (!realClientsInstalled())
        GTEST_SKIP() << "LibreOffice or the password tool missing";
    ToshiseiFixture fx;
    ASSERT_NO_FATAL_FAILURE(writeDemoIllustration(fx));
    const QString path = fx.root() + "/OTHER/設計書.xlsx";
    // The plans are copied per insured and named after them: "1_投資 太郎_終身変更".
    const QString first = QStringLiteral("1_投資 太郎"), second = QStringLiteral("2_45歳女性    ");
    const QString wholeLife = QStringLiteral("終身保険への変更プラン"),
                  annuity = QStringLiteral("満期保険金の年金払変更プラン");
    const LayoutCase cases[] = {
        {"toshisei-cover",
         path,
         "book-pw",
         {templateSource("投資設計書_表紙.xltx.json")},
         false,
         {{"toshisei-cover", "表紙"}}},
        {"toshisei-whole-life",
         path,
         "book-pw",
         {templateSource("投資設計書_終身保険へ変更.xltx.json")},
         false,
         {{"toshisei-whole-life", first + "_終身変更"}},
         {{first + "_終身変更", wholeLife}}},
        {"toshisei-annuity",
         path,
         "book-pw",
         {templateSource("投資設計書_年金払プラン.xltx.json")},
         false,
         {{"toshisei-annuity", first + "_年金払"}},
         {{first + "_年金払", annuity}, {second + "_年金払", annuity}}},
    };
    QTemporaryDir dir;
    for (const LayoutResult &r : checkLayouts(cases, dir.filePath("layout"))) {
        EXPECT_GT(r.checked, 0) << r.name.toStdString() << ": no filled shape was checked";
        EXPECT_TRUE(r.faults.isEmpty()) << r.name.toStdString() << ": " << r.faults.size() << " faults\n"
                                        << r.faults.join(u'\n').toStdString();
        std::cout << r.name.toStdString() << ": " << r.checked << " filled shapes in their cells\n";
    }
}

// The investment-type illustration at the largest amounts a design produces, as
// LibreOffice prints it: sums and cumulated premiums of ten digits of yen, premiums of
// nine, values, paid-up figures, converted sums and annuities of seven digits of 万円. On
// every sheet every number shows (no ###), every text stands in its cell or box, no box
// line runs through a text box.
TEST(ChohyoToshiseiLayoutRealClient, everySheetAtItsLargestAmountsPrintsEachAmountInItsRoom)
{
    if (!realClientsInstalled())
        GTEST_SKIP() << "LibreOffice or the password tool missing";
    ToshiseiFixture fx;
    fx.unitLinkedDemoDesign();
    fx.installTemplates();
    const QVariant sum = yen(9999999999), premium = yen(999999999), manYen = yen(99999990000);
    fx.execute("UPDATE T_SekkeiJyoho SET Hoken_Hokenkingaku = ?, Hoken_Hokenryo = ?", {sum, premium});
    fx.execute("UPDATE T_HihokenshaJyoho SET Hokenryo_Gokei = ?, Hokenryo_Zenno = ?, Hokenryo_Shokai = ?",
               {premium, premium, premium});
    fx.execute("UPDATE T_SuiiJyohoT SET Hokenryoruikei = ?, Mikeikahokenryo = ?, Haraimodoshikin01 = ?, "
               "Haraimodoshikin02 = ?, Haraimodoshikin03 = ?, Haraimodoshikin04 = ?, Haraimodoshikin05 = ?",
               {sum, sum, manYen, manYen, manYen, manYen, manYen});
    // The rows of year 100 mark the year of the change: they keep it.
    fx.execute("UPDATE T_HaraizumishisanJyoho SET Haraimodoshikin = ? WHERE Year < 100", {manYen});
    fx.execute("UPDATE T_HaraizumishisanJyoho SET Henreiritsu = ? WHERE Year = 0", {manYen});
    // The annuities the design pays (a nought prints a dash, a 1 the mark of an age
    // without a factor: they stay).
    for (const char *column : {"[5NenKakutei]", "[10NenKakutei]", "[15NenKakutei]", "[20NenKakutei]", "ShushinNenkin"})
        fx.execute(QStringLiteral("UPDATE T_NenkinbaraiJyoho SET %1 = ? WHERE %1 > ?").arg(QLatin1String(column)),
                   {manYen, yen(1)});
    ASSERT_TRUE(CLS_CHOHYO_TOSHISEI().ZOVFunc_SekkeishoShutsuryokuT(ToshiseiFixture::Tool, "12345", "Ver3.00.00",
                                                                    "book-pw", "sheet-pw", "ALL", "", false, true, true,
                                                                    true, true, true, true, false, false, false));
    const QString path = fx.root() + "/OTHER/設計書.xlsx";
    const QString first = QStringLiteral("1_投資 太郎"), second = QStringLiteral("2_45歳女性    ");
    LayoutCase c{"toshisei-largest-amounts",
                 path,
                 "book-pw",
                 {templateSource("投資設計書_個別設計書.xltx.json"), templateSource("投資設計書_払済試算書.xltx.json"),
                  templateSource("投資設計書_終身保険へ変更.xltx.json"),
                  templateSource("投資設計書_年金払プラン.xltx.json")},
                 false};
    c.everySheet = true;
    c.renamed = {{first, "個別設計書"},
                 {second, "個別設計書"},
                 {first + "_払済", "払済試算書"},
                 {first + "_終身変更", "終身保険への変更プラン"},
                 {first + "_年金払", "満期保険金の年金払変更プラン"},
                 {QStringLiteral("2_45歳女性_年金払"), "満期保険金の年金払変更プラン"}};
    c.sheetRenders = {{"toshisei-largest-individual", first},
                      {"toshisei-largest-paid-up", first + "_払済"},
                      {"toshisei-largest-whole-life", first + "_終身変更"},
                      {"toshisei-largest-annuity", first + "_年金払"}};
    const LayoutCase cases[] = {c};
    QTemporaryDir dir;
    for (const LayoutResult &r : checkLayouts(cases, dir.filePath("layout")))
        EXPECT_TRUE(r.faults.isEmpty()) << r.name.toStdString() << ": " << r.faults.size() << " faults\n"
                                        << r.faults.join(u'\n').toStdString();
}

} // namespace
} // namespace plenora::testing
