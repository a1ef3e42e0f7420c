// The writer's output read by the real clients: the password tool and
// LibreOffice's PDF of the workbook.
#include "applications/itp/CLS_MOUSIKOMIITP.h"

#include "applications/itp/CLS_MOUSIKOMIITPHENSYU.h"

#include "tests/support/WriterFixture.h"

#include "platform/settings/Settings.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

using plenora::CLS_MOUSIKOMIITP;
using plenora::CLS_MOUSIKOMIITPHENSYU;

namespace {

using ITPRealClient = WriterFixture;

TEST_F(ITPRealClient, corporateApplicationOpensOnlyWithThePasswordAndShowsItsValues)
{
    CLS_MOUSIKOMIITPHENSYU bag;
    bag.cMkh().setKeiyakusyakankei(7);
    bag.cMkh().setKeiyakusyaseibetu(3);
    bag.cMkh().setKeiyakuhozinnm(QStringLiteral("ゾヴ商事株式会社"));
    bag.cMkh().setKeiyakusyanmhurigana(QStringLiteral("ｿﾞｳﾞｼｮｳｼﾞ"));
    bag.cMkh().setKskanyusyabangou(QStringLiteral("98765432101"));
    bag.setInsuranceType(2);
    bag.setPremiumtotal(QStringLiteral("23456"));
    CLS_MOUSIKOMIITP writer({[] { return true; }});
    ASSERT_TRUE(writer.ZOVFunc_TransMousikomi(app, out->Name(), bag));
    const QString read = readByRealClients(QStringLiteral("ITP.xlsx"), platform::settings::workbookPassword());
    EXPECT_TRUE(read.contains(QStringLiteral("WRONG-PASSWORD-REFUSED")));
    EXPECT_TRUE(read.contains(QStringLiteral("SHEETS=申込書_初期低払いもどし金型逓増定期,保険契約者控,被保険控")))
        << read.left(300).toStdString();
    EXPECT_TRUE(read.contains(QStringLiteral("ｿﾞｳﾞｼｮｳｼﾞ")));
    EXPECT_TRUE(read.contains(QStringLiteral("ゾヴ商事株式会社")));
    EXPECT_TRUE(read.contains(QStringLiteral("●")));
    // The subscriber number and the premium stand one digit a box (pdftotext
    // may set a row of boxes on two lines).
    EXPECT_TRUE(read.contains(QRegularExpression(QStringLiteral("9\\s+8\\s+7\\s+6"))));
    EXPECT_TRUE(read.contains(QRegularExpression(QStringLiteral("2\\s+3\\s+4\\s+5\\s+6"))));
}

} // namespace
