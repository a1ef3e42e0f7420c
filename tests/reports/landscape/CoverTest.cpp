// The landscape cover: names, dates, the product with its picture, the set-plan
// note and the agency block.
#include "LandscapeTest.h"

#include "tests/support/CaseName.h"

#include "platform/excel/Shape.h"

using namespace plenora::reports;
using namespace Qt::StringLiterals;
using plenora::HosyouControl;
using plenora::testing::LandscapeTest;
using plenora::testing::lastAgBrFor;

namespace {

using plenora::testing::PrintTo;

// Runs the cover writer alone, without the driver around it. The version, document number and user
// are fixed arguments, so the PLN-1 expected on the cover comes from here and not from the
// fixture's BOBUNBANGO.ini.
class Cover : public LandscapeTest
{
protected:
    bool run(const QString &code)
    {
        output();
        return yoko.ZOVFunc_TransSekkeishoHyoshi(app, u"MKT1101"_s, u"Ver3.00.00"_s, u"PLN-1"_s, outName, u"pw"_s,
                                                 u"demo"_s, code);
    }
    // Reads a named range of the cover sheet as text.
    QString cell(const char *name) { return at(u"表紙"_s, QString::fromLatin1(name)); }
};

// One pair of names and the two cells it leads to. The insured gets a cell of its own only when
// the name differs from the contractor's; with a blank contractor the insured's name moves up into
// KeiyakuName.
struct NameCase
{
    const char *name;
    const char *contractor;
    const char *insured;
    const char *keiyakuName; // what the cells show ("=" the template's text)
    const char *hihokenName;
};

class CoverNames : public Cover, public ::testing::WithParamInterface<NameCase>
{
};

// A leading blank does not make two people: " 山田太郎" and "山田太郎" fill only the contractor's cell,
// and the blank stays in the text shown there.
TEST_P(CoverNames, followTheContractorAndTheInsured)
{
    const NameCase &c = GetParam();
    insured({.contractor = QString::fromUtf8(c.contractor), .name = QString::fromUtf8(c.insured)});
    fx.build();
    ASSERT_TRUE(run(u"WT2"_s));
    // The string_view makes this a comparison of text; two const char pointers would compare
    // addresses. For HihokenName the template's own text is empty, so "=" there expects an empty
    // cell.
    const auto expected = [](const char *text, const char *templateText) {
        return QString::fromUtf8(std::string_view(text) == "=" ? templateText : text);
    };
    EXPECT_EQ(cell("KeiyakuName"), expected(c.keiyakuName, "ご契約者名"));
    EXPECT_EQ(cell("HihokenName"), expected(c.hihokenName, ""));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cover, CoverNames, ::testing::Values(
    NameCase{"sameNameOnce", "山田太郎", "山田太郎", "山田太郎", "="},
    NameCase{"contractorAndInsured", "株式会社ゾヴ商事", "山田太郎", "株式会社ゾヴ商事", "山田太郎"},
    NameCase{"insuredAlone", " ", "山田太郎", "山田太郎", "="},
    NameCase{"blanksDoNotMakeADifference", " 山田太郎", "山田太郎", " 山田太郎", "="},
    NameCase{"neitherKeepsTheTemplate", "", "  ", "=", "="}),
    plenora::testing::CaseName());
// clang-format on

TEST_F(Cover, showsTheDatesTheAgencyAndTheIdentificationLine)
{
    insured();
    fx.build();
    ASSERT_TRUE(run(u"WT2"_s));
    EXPECT_EQ(cell("SakuseiDate"), u"作成日：令和8年4月1日"_s);
    EXPECT_EQ(cell("KeiyakuDate"), u"契約予定日：令和8年4月1日"_s);
    // Name, address and telephone of agency 12, joined in that order by full-width spaces. The
    // person in charge, from the same row, has a separate cell.
    EXPECT_EQ(cell("DairiTen"), u"さくら保険事務所　大阪府大阪市北区梅田二丁目2番2号　06-2345-6789"_s);
    EXPECT_EQ(cell("Tantousya"), u"佐藤　花子"_s);
    EXPECT_EQ(cell("Version"), u"MKT3001/Ver3.00.00 PLN-1 demo"_s);
    EXPECT_TRUE(sheet(u"表紙"_s).ProtectContents());
    // The template went back unsaved; only the output workbook is open.
    EXPECT_EQ(app.Workbooks().Count(), 1);
}

TEST_F(Cover, dropsAgencyPartsThatStillHoldTheirPromptAndTakesTheLastAgentNumber)
{
    insured();
    // Added to the agencies of the fixture's constructor, so 12 and 0 are still present. Person
    // and name hold the same prompt texts as row 0; only address and telephone are real entries.
    fx.rows({u"UserData"_s,
             QString(),
             u"T_DairitenJyoho"_s,
             {u"ID"_s, u"Dairitentoriatsukaisha"_s, u"Dairitenmei"_s, u"Dairitenjyusho"_s, u"Dairitendenwabango"_s},
             {{7, u"（入力してください）"_s, u"代理店名を入力"_s, u"京都市下京区"_s, u"075-111-2222"_s}}});
    // The file now names agent 12 first and 7 last. An answer with the Osaka address would mean
    // that the first number was taken.
    fx.lastAgBr = lastAgBrFor(u"AG"_s, u"12"_s) + u"AGENTNO  :7\r\n"_s;
    fx.build();
    ASSERT_TRUE(run(u"WT2"_s));
    // The dropped name takes its separator with it: no full-width space is left in front of the
    // address.
    EXPECT_EQ(cell("DairiTen"), u"京都市下京区　075-111-2222"_s);
    EXPECT_EQ(cell("Tantousya"), QString());
}

TEST_F(Cover, withoutTheAgencyTheCoverFailsAndTakesTheInstanceDown)
{
    insured();
    // No agency row has ID 99, so the lookup finds nothing.
    fx.lastAgBr = lastAgBrFor(u"AG"_s, u"99"_s);
    fx.build();
    EXPECT_FALSE(run(u"WT2"_s));
    // The application has already quit at this point, so the test reads no cells after the failed
    // run.
    EXPECT_TRUE(app.hasQuit());
}

// A product code with the screen state that affects it, and the picture, text box, product name
// and note expected. The box varies because some products write their name to txtHokenName and
// others to txtHokenNameSAPC.
struct ProductCase
{
    const char *name;
    const char *code;
    const char *kata; // the screen's main kata
    int setPlan;
    const char *picture; // "" for none
    const char *box;
    const char *product;
    const char *note;
};

class CoverProduct : public Cover, public ::testing::WithParamInterface<ProductCase>
{
};

TEST_P(CoverProduct, namesThePictureAndTheNoteOfTheMainProduct)
{
    const ProductCase &c = GetParam();
    insured();
    // The kata decides between the two WV2 variants: "30日-生習" leads to type I, "60日-特則なし" to type
    // II.
    fx.screen.setText(HosyouControl::cbKei, 0, QString::fromUtf8(c.kata));
    fx.screen.setCurrentSetPlan(qint16(c.setPlan));
    fx.build();
    ASSERT_TRUE(run(QString::fromLatin1(c.code)));
    platform::excel::Worksheet &cover = sheet(u"表紙"_s);
    if (*c.picture) {
        // A chosen picture is moved to 120 from the top and 50 from the left; the tolerance of 1.5
        // allows for small shifts in placement.
        platform::excel::Shape picture = cover.Shapes(QString::fromLatin1(c.picture));
        EXPECT_NEAR(picture.Top(), 120, 1.5);
        EXPECT_NEAR(picture.Left(), 50, 1.5);
        EXPECT_EQ(cover.Range(QString::fromLatin1(c.box)).Value().toString(), QString::fromUtf8(c.product));
    } else {
        EXPECT_EQ(cover.Range(u"txtHokenName"_s).Value().toString(), QString());
        // Without a product the pictures stay parked far down the sheet. Img_CT stands in for
        // them: above 600 means it was not moved up to 120.
        EXPECT_GT(cover.Shapes(u"Img_CT"_s).Top(), 600);
    }
    // Checked for each case, so an unexpected note fails too. IA1 has the note on set plan 2 but
    // not on 1, IC1 has it even on 0, and its two lines are separated by CR LF.
    EXPECT_EQ(cell("txtSetplan"), QString::fromUtf8(c.note));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cover, CoverProduct, ::testing::Values(
    ProductCase{"wv2ThirtyDaysIsTypeOne", "WV2", "30日-生習", 0, "Img_WLM12_I", "txtHokenName",
                "無解約払いもどし金型終身医療保険(12) Ⅰ型（30日）", ""},
    ProductCase{"wv2OtherKataIsTypeTwo", "WV2", "60日-特則なし", 0, "Img_WLM12_II", "txtHokenName",
                "無解約払いもどし金型終身医療保険(12) Ⅱ型（60日）", ""},
    ProductCase{"ct", "CS3", "", 0, "Img_CT", "txtHokenName", "ガン治療保険（無解約払いもどし金型）", ""},
    ProductCase{"ia1OnSetPlanOne", "IA1", "", 1, "Img_IA1", "txtHokenNameSAPC", "重症化予防支援保険(無解約払戻金型)", ""},
    ProductCase{"ia1OnSetPlanTwo", "IA1", "", 2, "Img_IA1", "txtHokenNameSAPC", "重症化予防支援保険(無解約払戻金型)",
                "この商品単独でのお申込みができない場合があります。\r\n詳しくは担当者までお問い合わせください。"},
    ProductCase{"ic1Always", "IC1", "", 0, "Img_IC1", "txtHokenNameSAPC", "患者申出療養給付保険(無解約払戻金型)",
                "この商品単独でのお申込みはできません。\r\n詳しくは担当者までお問い合わせください。"},
    ProductCase{"otherCodeWritesNoProduct", "WL6", "", 0, "", "", "", ""}),
    plenora::testing::CaseName());
// clang-format on

} // namespace
