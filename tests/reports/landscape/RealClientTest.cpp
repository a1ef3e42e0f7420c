// The saved landscape illustration as real clients see it: msoffcrypto-tool
// opens it only with the workbook password, LibreOffice renders it to PDF.
#include "LandscapeTest.h"

#include "platform/excel/testing/RealClient.h"

#include <QFile>

using namespace plenora::reports;
using namespace Qt::StringLiterals;
using plenora::HosyouControl;
using plenora::testing::LandscapeTest;
namespace client = platform::excel::testing;

namespace {

class RealClient : public LandscapeTest
{
protected:
    QString render(const char *keep)
    {
        const QString text = client::renderedText(fx.workFile(), u"book-pw"_s);
        // Keep the work file for the eyes of whoever looks at the test run.
        const QString copy = QStringLiteral(PLENORA_BIN_DIR) + u"/../tests/"_s + QString::fromLatin1(keep);
        QFile::remove(copy);
        QFile::copy(fx.workFile(), copy);
        return QString(text).remove(u' ');
    }
};

TEST_F(RealClient, wv2IllustrationOpensOnlyWithItsPasswordAndShowsItsBenefits)
{
    if (!client::realClientsInstalled())
        GTEST_SKIP() << "LibreOffice, pdftotext or msoffcrypto missing";
    insured();
    main({.product = u"WV2"_s,
          .name = u"無解約払いもどし金型終身医療保険(12)"_s,
          .kataName = u"60日-生習-Ｐ免"_s,
          .sum = 10000});
    rider(2, u"H72"_s, u"先進医療給付特約(12)"_s, 0);
    rider(3, u"DH3"_s, u"3大疾病保障特約"_s, 3000000);
    fx.matrix(u"WV2"_s, QVariant(), u"100000"_s);
    fx.matrix(u"H72"_s, QVariant(), u"010000"_s);
    fx.matrix(u"DH3"_s, QVariant(), u"001000"_s);
    fx.yearly(1, 59);
    fx.build();
    LandscapeRequest r = request();
    r.bKeirishori = true;
    ASSERT_TRUE(yoko.ZOVFunc_SekkeishoShutsuryoku(r)) << yoko.lastErrorDescription().toStdString();

    EXPECT_FALSE(client::clientOpens(fx.workFile(), u"wrong"_s));
    ASSERT_TRUE(client::clientOpens(fx.workFile(), u"book-pw"_s));
    const QString text = render("landscape-illustration.xlsx");
    ASSERT_FALSE(text.isEmpty());
    for (const QString &expected : {u"無解約払いもどし金型終身医療保険(12)Ⅱ型（60日）"_s, u"100,000円"_s /* A × 10 */,
                                    u"400,000円"_s /* A × 40 */, u"生活習慣病入院給付特則"_s,
                                    u"3大疾病診断保険料払込免除特則"_s, u"技術料と同額◇"_s, u"300万円"_s, u"59年"_s,
                                    u"MKT3001/Ver3.00.00PLN-2026-0001demo"_s, u"さくら保険事務所"_s}) {
        EXPECT_TRUE(text.contains(expected)) << expected.toStdString();
    }
    // The disease block of the lifestyle kata is hidden.
    EXPECT_FALSE(text.contains(u"疾病入院給付金（日額）"_s));
}

TEST_F(RealClient, tf1CorporateIllustrationShowsTheAnnuityColumnsAndTheEntries)
{
    if (!client::realClientsInstalled())
        GTEST_SKIP() << "LibreOffice, pdftotext or msoffcrypto missing";
    insured();
    main({.product = u"TF1"_s,
          .name = u"無解約払いもどし金型定期保険"_s,
          .hoki = u"10年"_s,
          .hokiYear = 10,
          .sum = 30000000,
          .nenkin = u"10"_s});
    fx.rows({u"Kyotsu"_s,
             QString(),
             u"CMSTM0026"_s,
             {u"HaitouBunrui"_s, u"NenkinHoshouKikan"_s, u"NenkinGenshiritsu"_s},
             {{u"A"_s, 10, 9.6617}}});
    fx.rows({u"WorkTable"_s,
             QString(),
             u"T_SuiiJyoho"_s,
             {u"Id_Tool"_s, u"Id_Hihokensha"_s, u"Year"_s, u"Month"_s, u"Hokenryo"_s, u"Shiharaihokenryo"_s},
             {{u"MKT1101"_s, 0, 1, 12, 250000LL * 10000, 125000LL * 10000}}});
    fx.matrix(u"TF1"_s, QVariant(), u"100000"_s);
    fx.yearly(1, 10);
    fx.screen.setText(HosyouControl::cbZokugara, 0, u"法人"_s);
    fx.build();
    LandscapeRequest r = request();
    r.bTaxtype = true;
    r.bKeirishori = true;
    ASSERT_TRUE(yoko.ZOVFunc_SekkeishoShutsuryoku(r)) << yoko.lastErrorDescription().toStdString();
    const QString text = render("landscape-illustration-tf1.xlsx");
    ASSERT_FALSE(text.isEmpty());
    for (const QString &expected :
         {u"年金額(10年)"_s, u"310万円"_s, u"現金または預金"_s, u"250,000円"_s, u"125,000円"_s,
          u"法人税実効税率：30.62%"_s, u"MKT3001/Ver3.00.00PLN-2026-0001demo"_s}) {
        EXPECT_TRUE(text.contains(expected)) << expected.toStdString();
    }
}

} // namespace
