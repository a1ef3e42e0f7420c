// The writer's output read by the real clients: the password tool and
// LibreOffice's PDF of the workbook.
#include "applications/09b/CLS_MOUSIKOMIIRYOUB.h"

#include "applications/09b/CLS_MOUSIKOMIIRYOUBHENSYU.h"

#include "tests/support/WriterFixture.h"

#include "platform/settings/Settings.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

using plenora::CLS_MOUSIKOMIIRYOUB;
using plenora::CLS_MOUSIKOMIIRYOUBHENSYU;

namespace {

using IRyouBRealClient = WriterFixture;

TEST_F(IRyouBRealClient, employerApplicationOpensOnlyWithThePasswordAndShowsItsValues)
{
    CLS_MOUSIKOMIIRYOUBHENSYU bag;
    bag.cMkh().setKeiyakusyakankei(9);
    bag.cMkh().setKeiyakusyaad1(QStringLiteral("東京都港区芝公園4-2-8"));
    bag.cMkh().setHikeiyakuad2(QStringLiteral("横浜市中区本町6-50"));
    bag.setBeneficiarytype(2);
    bag.setBeneficiaryname(QStringLiteral("山田花子"));
    bag.setContract02age(QStringLiteral("60"));
    bag.setContract02payMon(QStringLiteral("5"));
    bag.setSpecialprovidechk2(1);
    bag.setPremiumtotal(QStringLiteral("23456"));
    CLS_MOUSIKOMIIRYOUB writer({[] { return false; }});
    ASSERT_TRUE(writer.ZOVFunc_TransMousikomi(app, out->Name(), bag));
    const QString read = readByRealClients(QStringLiteral("IRyouB.xlsx"), platform::settings::workbookPassword());
    EXPECT_TRUE(read.contains(QStringLiteral("WRONG-PASSWORD-REFUSED")));
    EXPECT_TRUE(read.contains(QStringLiteral("SHEETS=入院保障保険（終身型 09),保険契約者控,被保険者控")))
        << read.left(300).toStdString();
    EXPECT_TRUE(read.contains(QStringLiteral("東京都港区芝公園")));
    EXPECT_TRUE(read.contains(QStringLiteral("横浜市中区本町")));
    EXPECT_TRUE(read.contains(QStringLiteral("山田花子")));
    EXPECT_TRUE(read.contains(QStringLiteral("●")));
    // The premium stands one digit a box (pdftotext may set a row of boxes on two lines).
    EXPECT_TRUE(read.contains(QRegularExpression(QStringLiteral("2\\s+3\\s+4\\s+5\\s+6"))));
}

} // namespace
