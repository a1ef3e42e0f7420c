// The landscape illustration from the real coverage screen on the demo
// installation: a design entered and priced with F8, projected as the report
// selection does, then the driver with the report selection's flags; the work
// file as real clients see it.
#include "tests/support/DemoScreen.h"

#include "reports/landscape/CLS_CHOHYO_YOKO.h"

#include "calc/CLS_CALCSUII.h"

#include "platform/excel/Application.h"
#include "platform/excel/Workbook.h"
#include "platform/excel/Worksheet.h"
#include "platform/excel/testing/RealClient.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/TextBox.h"

#include <QDir>
#include <QFile>

using namespace Qt::StringLiterals;
namespace client = platform::excel::testing;

namespace {

class LandscapeEndToEnd : public DemoScreen
{
protected:
    void SetUp() override
    {
        DemoScreen::SetUp();
        const QString source = QStringLiteral(PLENORA_BIN_DIR) + u"/TEMPLATE"_s;
        for (const QString &name : QDir(source).entryList(QDir::Files)) {
            QFile::remove(root() + u"/TEMPLATE/"_s + name);
            ASSERT_TRUE(QFile::copy(source + u'/' + name, root() + u"/TEMPLATE/"_s + name));
        }
    }

    // Opens the screen, enters the design and prices it with F8; then the projection.
    void price(const QString &zokugara, const QList<DesignRow> &rows, const QString &taxRate = {})
    {
        plenora::frmHosyou &s = open();
        enterCustomer(u"平成"_s, u"8"_s);
        choose(s.controls().cbZokugara, zokugara);
        if (!taxRate.isEmpty())
            typeInto(s.controls().txtZeiRitu, taxRate);
        enterDesign(rows);
        messages.clear();
        pressF8();
        for (const auto &box : messages.shown())
            ADD_FAILURE() << "box: " << box.title.toStdString() << ": " << box.text.toStdString();
        ASSERT_TRUE(plenora::CLS_CALCSUII(s).ZOVFunc_SetSuii(s.toolId(), u"YEAR"_s, u"SHINKEIYAKU"_s, 0));
    }

    // The driver as the report selection calls it: cover, page 1 and the value page.
    void run(bool tax)
    {
        plenora::reports::LandscapeRequest r;
        r.strToolId = screen().toolId();
        r.strSosasha = u"demo"_s;
        r.strVersion = u"Ver3.00.00"_s;
        r.strFilePassword = u"book-pw"_s;
        r.strSheetPassword = u"sheet-pw"_s;
        r.bTaxtype = tax;
        r.bKeirishori = true;
        plenora::reports::CLS_CHOHYO_YOKO yoko(screen());
        ASSERT_TRUE(yoko.ZOVFunc_SekkeishoShutsuryoku(r)) << yoko.lastErrorDescription().toStdString();
    }

    QString work() const { return root() + u"/OTHER/設計書.xlsx"_s; }

    QStringList sheets()
    {
        platform::excel::Application reader;
        QStringList names;
        platform::excel::Workbook &book = reader.Workbooks().Open(work(), u"book-pw"_s);
        for (platform::excel::Worksheet *ws : book.Worksheets()) {
            EXPECT_TRUE(ws->ProtectContents()) << ws->Name().toStdString();
            names << ws->Name();
        }
        return names;
    }

    // The PDF's text of the decrypted work file, blanks removed.
    QString rendered()
    {
        EXPECT_FALSE(client::clientOpens(work(), u"wrong"_s));
        return QString(client::renderedText(work(), u"book-pw"_s)).remove(u' ');
    }
};

TEST_F(LandscapeEndToEnd, wv2WithAdvancedMedicalAndMajorIllnessRiders)
{
    if (!client::realClientsInstalled())
        GTEST_SKIP() << "LibreOffice, pdftotext or msoffcrypto missing";
    price(u"本人"_s, {{u"無解約終身医療(12) <ヴェルナ>"_s, u"60日-生習-Ｐ免"_s, u"終身"_s, u"60歳"_s, u"10000"_s},
                      {u"先進医療給付特約(12)"_s, u"基本型"_s, u"10年"_s, u"10年"_s, u""_s},
                      {u"3大疾病保障終身保険特約(12)"_s, u"基本型"_s, u"終身"_s, u"60歳"_s, u"300"_s}});
    run(false);
    EXPECT_EQ(sheets(), (QStringList{u"個人"_s, u"表紙"_s, u"保険設計書P1_WLM12"_s, u"保険設計書P2税なし"_s}));
    const QString text = rendered();
    ASSERT_FALSE(text.isEmpty());
    for (const QString &expected :
         {u"無解約払いもどし金型終身医療保険(12)Ⅱ型（60日）"_s, u"100,000円"_s, u"400,000円"_s, u"技術料と同額◇"_s,
          u"300万円"_s, u"1年"_s, u"MKT3001/Ver3.00.00PLN-2026-0001demo"_s}) {
        EXPECT_TRUE(text.contains(expected)) << expected.toStdString();
    }
    EXPECT_FALSE(text.contains(u"疾病入院給付金（日額）"_s)); // the block of the kata without 生習
}

TEST_F(LandscapeEndToEnd, ci1KataCShowsBothBenefitLines)
{
    if (!client::realClientsInstalled())
        GTEST_SKIP() << "LibreOffice, pdftotext or msoffcrypto missing";
    price(u"本人"_s, {{u"ガン収入保障保険"_s, u"Ⅲ型"_s, u"60歳"_s, u"60歳"_s, u"100"_s}});
    run(false);
    EXPECT_EQ(sheets(), (QStringList{u"個人"_s, u"表紙"_s, u"保険設計書P1_CIS3"_s, u"保険設計書P2税なし"_s}));
    const QString text = rendered();
    ASSERT_FALSE(text.isEmpty());
    for (const QString &expected : {u"ガン収入保障保険（無解約払もどし金型）"_s, u"上皮内・初期ガン第1回年金額"_s,
                                    u"ガン第1回年金額"_s, u"487万円"_s, u"死亡保障額"_s}) {
        EXPECT_TRUE(text.contains(expected)) << expected.toStdString();
    }
}

TEST_F(LandscapeEndToEnd, wt2CorporateWithTaxShowsTheEntries)
{
    if (!client::realClientsInstalled())
        GTEST_SKIP() << "LibreOffice, pdftotext or msoffcrypto missing";
    price(u"法人"_s, {{u"終身医療(09)(CV有) <ルミエルプラス>"_s, u"120日型"_s, u"終身"_s, u"60歳"_s, u"10000"_s}},
          u"36.86"_s);
    run(true);
    EXPECT_EQ(sheets(), (QStringList{u"法人"_s, u"表紙"_s, u"保険設計書P1_09A1"_s, u"保険設計書P2税あり"_s}));
    const QString text = rendered();
    ASSERT_FALSE(text.isEmpty());
    for (const QString &expected :
         {u"終身医療保険(09)"_s, u"＜120日型＞"_s, u"責任準備金"_s, u"現金"_s, u"法人税実効税率"_s}) {
        EXPECT_TRUE(text.contains(expected)) << expected.toStdString();
    }
}

TEST_F(LandscapeEndToEnd, tf1CorporateAsATenYearAnnuityWithTheDr2Rider)
{
    if (!client::realClientsInstalled())
        GTEST_SKIP() << "LibreOffice, pdftotext or msoffcrypto missing";
    plenora::frmHosyou &s = open();
    enterCustomer(u"平成"_s, u"8"_s);
    choose(s.controls().cbZokugara, u"法人"_s);
    typeInto(s.controls().txtZeiRitu, u"36.86"_s);
    enterDesign({{u"無解約払いもどし金型定期保険<ﾌｫﾙﾃ>"_s, u"基本型"_s, u"60歳"_s, u"60歳"_s, u"3000"_s},
                 {u"生活障害保障型逓減定期保険特約"_s, u"基本型"_s, u"60歳"_s, u"60歳"_s, u"100"_s}});
    choose(s.controls().cbYearTokuyaku, u"10年確定型"_s);
    messages.clear();
    pressF8();
    for (const auto &box : messages.shown())
        ADD_FAILURE() << "box: " << box.title.toStdString() << ": " << box.text.toStdString();
    ASSERT_TRUE(plenora::CLS_CALCSUII(s).ZOVFunc_SetSuii(s.toolId(), u"YEAR"_s, u"SHINKEIYAKU"_s, 0));
    run(true);
    const QStringList names = sheets();
    ASSERT_GE(names.size(), 4);
    EXPECT_EQ(names.mid(0, 3), (QStringList{u"法人"_s, u"表紙"_s, u"保険設計書P1_0CV"_s}));
    EXPECT_EQ(names[3], u"保険設計書P2税あり0"_s);
    const QString text = rendered();
    ASSERT_FALSE(text.isEmpty());
    for (const QString &expected :
         {u"無解約払いもどし金型定期保険"_s, u"年金額(10年)"_s, u"経過に応じて、"_s,
          u"生活障害保障型逓減定期保険特約"_s, u"現金または預金"_s, u"MKT3001/Ver3.00.00PLN-2026-0001demo"_s}) {
        EXPECT_TRUE(text.contains(expected)) << expected.toStdString();
    }
}

} // namespace
