// The upsell list workbook in real clients: the password tool opens it only
// with the workbook password, and LibreOffice's PDF shows the list.
#include "tests/reports/portrait/UpsellListFixture.h"

#include "platform/excel/testing/RealClient.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace plenora::testing::upsell_list;
using plenora::testing::ReportFixture;

TEST(UpsellListShutsuryokuClient, opensOnlyWithThePasswordAndPrintsTheList)
{
    using namespace platform::excel::testing;
    if (!realClientsInstalled())
        GTEST_SKIP() << "LibreOffice, pdftotext or msoffcrypto missing";
    ReportFixture fx;
    upsellRun(fx);
    ASSERT_TRUE(write());
    EXPECT_FALSE(clientOpens(listFile(fx), QStringLiteral("wrong")));
    EXPECT_TRUE(clientOpens(listFile(fx), Password));
    // PLENORA_UPSELL_LIST_PDF names a folder that receives the PDF (the picture of the documentation).
    if (const QString keep = qEnvironmentVariable("PLENORA_UPSELL_LIST_PDF"); !keep.isEmpty()) {
        const QString plain = keep + QStringLiteral("/アップセルリスト.xlsx");
        QFile out(plain);
        if (out.open(QIODevice::WriteOnly))
            out.write(clientDecrypt(listFile(fx), Password));
        out.close();
        officePdf(plain, keep);
    }
    const QString printed = renderedText(listFile(fx), Password);
    for (const QString &expected :
         {QStringLiteral("アップセル設計書一覧"), Folder, QStringLiteral("山田一郎"),
          QStringLiteral("株式会社中村製作所"), QStringLiteral("終身保険"), QStringLiteral("10,000,000"),
          QStringLiteral("8,000,000"), QStringLiteral("23,456")})
        EXPECT_TRUE(printed.contains(expected)) << expected.toStdString() << "\n--- printed:\n"
                                                << printed.toStdString();
}
