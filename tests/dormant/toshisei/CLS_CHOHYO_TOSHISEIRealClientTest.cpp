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

} // namespace
} // namespace plenora::testing
