// The writer's output read by the real clients: the password tool and
// LibreOffice's PDF of the workbook.
#include "applications/lttp/CLS_MOUSIKOMILTTP.h"

#include "applications/lttp/CLS_MOUSIKOMILTTPHENSYU.h"

#include "tests/support/WriterFixture.h"

#include "platform/settings/Settings.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

using plenora::CLS_MOUSIKOMILTTP;
using plenora::CLS_MOUSIKOMILTTPHENSYU;

namespace {

using LTTPRealClient = WriterFixture;

TEST_F(LTTPRealClient, corporateApplicationOpensOnlyWithThePasswordAndShowsItsValues)
{
    CLS_MOUSIKOMILTTPHENSYU bag;
    bag.cMkh().setKeiyakusyakankei(7);
    bag.cMkh().setKeiyakusyaseibetu(3);
    bag.cMkh().setKeiyakuhozinnm(QStringLiteral("ゾヴ商事株式会社"));
    bag.cMkh().setKeiyakusyaadhurigana(QStringLiteral("ﾄｳｷｮｳﾄﾁﾖﾀﾞｸ"));
    bag.cMkh().setKskanyusyabangou(QStringLiteral("98765432101"));
    bag.setLttptype(4);
    bag.setPremiumtotal(QStringLiteral("23456"));
    CLS_MOUSIKOMILTTP writer({[] { return true; }});
    ASSERT_TRUE(writer.ZOVFunc_TransMousikomi(app, out->Name(), bag));
    const QString read = readByRealClients(QStringLiteral("LTTP.xlsx"), platform::settings::workbookPassword());
    EXPECT_TRUE(read.contains(QStringLiteral("WRONG-PASSWORD-REFUSED")));
    EXPECT_TRUE(read.contains(QStringLiteral("SHEETS=申込書_終身・定期・養老・介護・ガン,保険契約者控,被保険控")))
        << read.left(300).toStdString();
    EXPECT_TRUE(read.contains(QStringLiteral("ﾄｳｷｮｳﾄﾁﾖﾀﾞｸ")));
    EXPECT_TRUE(read.contains(QStringLiteral("ゾヴ商事株式会社")));
    EXPECT_TRUE(read.contains(QStringLiteral("●")));
    // The subscriber number and the premium stand one digit a box.
    // pdftotext may set a row of boxes on two lines.
    EXPECT_TRUE(read.contains(QRegularExpression(QStringLiteral("9\\s+8\\s+7"))));
    EXPECT_TRUE(read.contains(QRegularExpression(QStringLiteral("4\\s+3\\s+2\\s+1\\s+0\\s+1"))));
    EXPECT_TRUE(read.contains(QRegularExpression(QStringLiteral("2\\s+3\\s+4\\s+5\\s+6"))));
}

} // namespace
