// The investment-type illustration workbook as the real clients read it.

#include "dormant/toshisei/CLS_CHOHYO_TOSHISEI.h"

#include "tests/dormant/toshisei/ToshiseiFixture.h"

#include "platform/excel/testing/RealClient.h"
#include "platform/text/Format.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace plenora::testing {
namespace {

using namespace platform::excel::testing;

TEST(ChohyoToshiseiRealClient, opensOnlyWithItsPasswordAndShowsTheProjection)
{
    if (!realClientsInstalled())
        GTEST_SKIP() << "LibreOffice, pdftotext or msoffcrypto missing";
    ToshiseiFixture fx;
    fx.unitLinkedDemoDesign();
    fx.installTemplates();
    ASSERT_TRUE(CLS_CHOHYO_TOSHISEI().ZOVFunc_SekkeishoShutsuryokuT(ToshiseiFixture::Tool, "12345", "Ver3.00.00",
                                                                    "book-pw", "sheet-pw", "ALL", "", false, true, true,
                                                                    true, true, true, true, false, false, false));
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

} // namespace
} // namespace plenora::testing
