// The writer's output read by the real clients: the password tool and
// LibreOffice's PDF of the workbook.
#include "applications/09a/CLS_MOUSIKOMIIRYOUA1.h"

#include "applications/09a/CLS_MOUSIKOMIIRYOUA1HENSYU.h"

#include "tests/support/WriterFixture.h"

#include "platform/settings/Settings.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

using plenora::CLS_MOUSIKOMIIRYOUA1;
using plenora::CLS_MOUSIKOMIIRYOUA1HENSYU;

namespace {

using IRyouA1RealClient = WriterFixture;

TEST_F(IRyouA1RealClient, corporateApplicationOpensOnlyWithThePasswordAndShowsItsValues)
{
    CLS_MOUSIKOMIIRYOUA1HENSYU bag;
    bag.cMkh().setKeiyakusyakankei(7);
    bag.cMkh().setKeiyakusyaseibetu(3);
    bag.cMkh().setKeiyakuhozinnm(QStringLiteral("ゾヴ商事株式会社"));
    bag.cMkh().setKeiyakusyaadhurigana(QStringLiteral("ﾄｳｷｮｳﾄﾁﾖﾀﾞｸ"));
    bag.cMkh().setKskanyusyabangou(QStringLiteral("98765432101"));
    bag.setInsuranceselect(2);
    bag.setBeneficiaryname(QStringLiteral("山田花子"));
    bag.setPremiumtotal(QStringLiteral("23456"));
    CLS_MOUSIKOMIIRYOUA1 writer({[] { return true; }});
    ASSERT_TRUE(writer.ZOVFunc_TransMousikomi(app, out->Name(), bag));
    const QString read = readByRealClients(QStringLiteral("IRyouA1.xlsx"), platform::settings::workbookPassword());
    EXPECT_TRUE(read.contains(QStringLiteral("WRONG-PASSWORD-REFUSED")));
    EXPECT_TRUE(read.contains(QStringLiteral("SHEETS=申込書_終身医療保険（09),保険契約者控,被保険者控")))
        << read.left(300).toStdString();
    EXPECT_TRUE(read.contains(QStringLiteral("ﾄｳｷｮｳﾄﾁﾖﾀﾞｸ")));
    EXPECT_TRUE(read.contains(QStringLiteral("ゾヴ商事株式会社")));
    EXPECT_TRUE(read.contains(QStringLiteral("山田花子")));
    EXPECT_TRUE(read.contains(QStringLiteral("●")));
    // The subscriber number and the premium stand one digit a box.
    // pdftotext may set a row of boxes on two lines.
    EXPECT_TRUE(read.contains(QRegularExpression(QStringLiteral("9\\s+8\\s+7"))));
    EXPECT_TRUE(read.contains(QRegularExpression(QStringLiteral("4\\s+3\\s+2\\s+1\\s+0\\s+1"))));
    EXPECT_TRUE(read.contains(QRegularExpression(QStringLiteral("2\\s+3\\s+4\\s+5\\s+6"))));
}

} // namespace
