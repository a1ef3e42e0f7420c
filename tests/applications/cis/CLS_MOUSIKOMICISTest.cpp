#include "applications/cis/CLS_MOUSIKOMICIS.h"

#include "applications/cis/CLS_MOUSIKOMICISHENSYU.h"
#include "tests/support/WriterFixture.h"

#include "platform/excel/ExcelError.h"
#include "platform/excel/Shape.h"

#include <ostream>

namespace excel = platform::excel;
using plenora::CLS_MOUSIKOMICIS;
using plenora::CLS_MOUSIKOMICISHENSYU;

namespace {

const QString kOneTwo = QStringLiteral("ガン収入Ⅰ型・Ⅱ型");
const QString kThreeFour = QStringLiteral("ガン収入Ⅲ型・Ⅳ型");
const QString kCopy = QStringLiteral("保険契約者控");
const QString kInsuredCopy = QStringLiteral("被保険控");
const QString kCompany = QStringLiteral("会社使用");
const QString kDeclaration = QStringLiteral("告知書");

class CISWriter : public WriterFixture
{
protected:
    bool write(bool credit = false)
    {
        CLS_MOUSIKOMICIS writer({[credit] { return credit; }});
        return writer.ZOVFunc_TransMousikomi(app, out->Name(), bag);
    }
    // The output sheet of that name (1-based position).
    int sheet(const QString &name)
    {
        for (int i = 1; i <= out->Sheets().Count(); ++i)
            if (out->Sheets(i).Name() == name)
                return i;
        ADD_FAILURE() << "no sheet " << name.toStdString();
        return 1;
    }
    bool outline(int s, const QString &shape) { return out->Sheets(s).Shapes(shape).Line().Visible(); }

    CLS_MOUSIKOMICISHENSYU bag;
};

struct SheetsCase
{
    const char *name;
    qint16 type;
    qint16 relationship;
    const char16_t *sheets; // "|"-separated, between Sheet1 and Sheet2
};
void PrintTo(const SheetsCase &c, std::ostream *os) { *os << c.name; }

class CISWriterSheets : public CISWriter, public testing::WithParamInterface<SheetsCase>
{
};

// The k-th sheet of the type's list lands after sheet k: one block after the
// output's first sheet, the declaration last, each protected.
TEST_P(CISWriterSheets, copyTheSheetsOfTheTypeAndTheRelationship)
{
    const SheetsCase &c = GetParam();
    bag.setIShuKataCode(c.type);
    bag.cMkh().setKeiyakusyakankei(c.relationship);
    ASSERT_TRUE(write());
    QStringList expected = {QStringLiteral("Sheet1")};
    expected << cells(c.sheets) << QStringLiteral("Sheet2") << QStringLiteral("Sheet3");
    EXPECT_EQ(sheetNames(), expected);
    for (int i = 2; i < out->Sheets().Count() - 1; ++i)
        EXPECT_TRUE(out->Sheets(i).ProtectContents()) << i;
    EXPECT_EQ(app.Workbooks().Count(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CISWriterSheets,
    testing::Values(SheetsCase{"oneTwoSelf", 1, 1, u"ガン収入Ⅰ型・Ⅱ型|保険契約者控|告知書"},
                    SheetsCase{"oneTwoCorporation", 1, 7, u"ガン収入Ⅰ型・Ⅱ型|保険契約者控|被保険控|告知書"},
                    SheetsCase{"threeFourEmployer", 2, 9, u"ガン収入Ⅲ型・Ⅳ型|会社使用|保険契約者控|被保険控|告知書"},
                    SheetsCase{"threeFourOther", 2, 8, u"ガン収入Ⅲ型・Ⅳ型|会社使用|保険契約者控|告知書"},
                    SheetsCase{"typeZeroIsThreeFour", 0, 2, u"ガン収入Ⅲ型・Ⅳ型|会社使用|保険契約者控|告知書"}),
    [](const auto &c) { return std::string(c.param.name); });

// The birth dates and the guardian follow the type on every sheet.
TEST_F(CISWriter, printsDatesAndTheGuardianByTheTypeOnEverySheet)
{
    auto &m = bag.cMkh();
    m.setKeiyakusyakankei(7);
    m.setKeiyasyaseinen1(QStringLiteral("63"));
    m.setKeiyasyaseinen2(QStringLiteral("4"));
    m.setKeiyasyaseinen3(QStringLiteral("01"));
    m.setHikeiyakuseinen1(QStringLiteral("45"));
    m.setKeiyakusyahukenc(3);

    bag.setIShuKataCode(1);
    ASSERT_TRUE(write());
    for (const QString &name : {kOneTwo, kCopy, kInsuredCopy}) {
        const int s = sheet(name);
        EXPECT_EQ(boxes(s, QStringLiteral("txtPolicyholderYY"), 2), cells(u"6|3")) << name.toStdString();
        EXPECT_EQ(boxes(s, QStringLiteral("txtPolicyholderMM"), 2), cells(u"|")) << name.toStdString();
        EXPECT_EQ(boxes(s, QStringLiteral("txtPolicyholderDD"), 2), cells(u"0|1"));
        EXPECT_EQ(boxes(s, QStringLiteral("txtInsuredYY"), 2), cells(u"4|5"));
        EXPECT_EQ(boxes(s, QStringLiteral("txtRelationshipInfant0"), 3), marked(3, 3));
    }

    out = &app.Workbooks().Add();
    bag.setIShuKataCode(2);
    ASSERT_TRUE(write());
    for (const QString &name : {kThreeFour, kCopy, kInsuredCopy}) {
        const int s = sheet(name);
        // One digit a box as on the Ⅰ・Ⅱ form, not both in the first box of the pair.
        EXPECT_EQ(boxes(s, QStringLiteral("txtPolicyholderYY"), 2), cells(u"6|3")) << name.toStdString();
        EXPECT_EQ(boxes(s, QStringLiteral("txtPolicyholderMM"), 2), cells(u"|"));
        EXPECT_EQ(boxes(s, QStringLiteral("txtInsuredYY"), 2), cells(u"4|5"));
        // 後見人 is the outline around the printed word, no mark.
        EXPECT_EQ(boxes(s, QStringLiteral("txtRelationshipInfant0"), 2), marked(0, 2));
        EXPECT_TRUE(outline(s, QStringLiteral("picContract01TypeChk"))) << name.toStdString();
    }
}

TEST_F(CISWriter, marksTheMotherAndHidesTheGuardianOutlineOfTheThreeFourForm)
{
    bag.setIShuKataCode(2);
    bag.cMkh().setKeiyakusyahukenc(2);
    ASSERT_TRUE(write());
    EXPECT_EQ(boxes(2, QStringLiteral("txtRelationshipInfant0"), 2), marked(2, 2));
    EXPECT_FALSE(outline(2, QStringLiteral("picContract01TypeChk")));
    EXPECT_FALSE(out->Sheets(2).Shapes(QStringLiteral("picContract01TypeChk")).Fill().Visible());
}

// What each field writes into its boxes on every sheet is a case folder under
// cases/ (fields_<case>), compared as a whole workbook by CISWriterCasesTest.cpp.

// Type Ⅰ・Ⅱ: the block and the dates on the main sheet; Ⅲ・Ⅳ: the block with
// the selection method on its own sheet, the dates on the main sheet too.
TEST_F(CISWriter, writesTheCompanyUseBlockWhereTheTypeHasIt)
{
    auto &m = bag.cMkh();
    m.setKskokutichk(4);
    m.setKssyokugyocode(QStringLiteral("A1"));
    m.setKskarikeiyakukouza1(QStringLiteral("123"));
    m.setKskarikeiyakusyoken2(QStringLiteral("456789"));
    m.setKstoriatukaisyaiti(QStringLiteral("A*C"));
    m.setKshubi(QStringLiteral("XY"));
    m.setKeisankijunbi1(QStringLiteral("2026/07/01"));
    m.setPlenoraver(QStringLiteral("3.00.00"));

    bag.setIShuKataCode(1);
    ASSERT_TRUE(write());
    EXPECT_EQ(boxes(2, QStringLiteral("txtkssyokugyocode"), 3), cells(u"A|1|"));
    EXPECT_EQ(text(2, QStringLiteral("txtkeisankijunbi1")), QStringLiteral("2026/07/01"));

    out = &app.Workbooks().Add();
    bag.setIShuKataCode(2);
    ASSERT_TRUE(write());
    const int block = sheet(kCompany);
    EXPECT_EQ(boxes(block, QStringLiteral("txtSelectType0"), 4), marked(4, 4));
    EXPECT_EQ(boxes(block, QStringLiteral("txtkskarikeiyakukouza"), 9), cells(u"1|2|3||||||"));
    EXPECT_EQ(boxes(block, QStringLiteral("txtkskarikeiyakusyoken"), 9), cells(u"|||4|5|6|7|8|9"));
    EXPECT_EQ(boxes(block, QStringLiteral("txtkstoriatukaisyaiti"), 8), cells(u"A||C|||||"));
    EXPECT_EQ(text(block, QStringLiteral("txtkshubi")), QString());
    EXPECT_EQ(text(block, QStringLiteral("txtplenoraver")), QStringLiteral("3.00.00"));
    EXPECT_EQ(text(2, QStringLiteral("txtplenoraver")), QStringLiteral("3.00.00"));
    EXPECT_EQ(text(sheet(kCopy), QStringLiteral("txtkeisankijunbi1")), QStringLiteral("2026/07/01"));
}

TEST_F(CISWriter, namesTheCorporationOnlyForSexThreeAndShowsTheCreditPicturesOnTheContractorsCopy)
{
    auto &m = bag.cMkh();
    m.setKeiyakusyakankei(7);
    m.setKeiyakusyaseibetu(3);
    m.setKeiyakuhozinnm(QStringLiteral("ゾヴ商事株式会社"));
    m.setKeiyakusyanm(QStringLiteral(" 代表 一郎"));
    m.setHikeiyakunm(QStringLiteral("山田花子"));
    bag.setIShuKataCode(1);
    ASSERT_TRUE(write(true));
    const int copy = sheet(kCopy);
    const int insured = sheet(kInsuredCopy);
    EXPECT_EQ(text(copy, QStringLiteral("txtPolicyholderName1")), QStringLiteral("ゾヴ商事株式会社"));
    EXPECT_EQ(text(copy, QStringLiteral("txtPolicyholderName2")), QStringLiteral(" 代表 一郎"));
    EXPECT_EQ(text(insured, QStringLiteral("txtPolicyholderName3")), QStringLiteral("ゾヴ商事株式会社"));
    EXPECT_EQ(text(insured, QStringLiteral("txtInsuredName2")), QStringLiteral("山田花子"));
    for (const char16_t *picture : {u"picCredit2", u"picCredit3"})
        EXPECT_TRUE(out->Sheets(copy).Shapes(QString::fromUtf16(picture)).Visible());
    EXPECT_TRUE(out->Sheets(2).Shapes(QStringLiteral("picCredit1")).Visible());

    out = &app.Workbooks().Add();
    m.setKeiyakusyaseibetu(1);
    ASSERT_TRUE(write(false));
    EXPECT_EQ(text(sheet(kCopy), QStringLiteral("txtPolicyholderName1")), QString());
    EXPECT_FALSE(out->Sheets(sheet(kCopy)).Shapes(QStringLiteral("picCredit3")).Visible());
    EXPECT_FALSE(out->Sheets(2).Shapes(QStringLiteral("picCredit1")).Visible());
}

// A copy that cannot be filled closes the template and quits: no
// half-filled copy is ever handed over.
TEST_F(CISWriter, aCopyThatCannotBeFilledClosesTheTemplateAndQuits)
{
    bag.setIShuKataCode(2);
    useTemplateWithout(QStringLiteral("申込書_ガン収入Ⅲ型・Ⅳ型.xltx"), 3, QStringLiteral("picCredit3"));
    EXPECT_FALSE(write());
    EXPECT_TRUE(app.hasQuit());
}

// A shape missing on the main sheet is the run's own error: it reaches the
// print control, which quits the application itself.
TEST_F(CISWriter, aShapeMissingOnTheMainSheetReachesTheCaller)
{
    bag.setIShuKataCode(1);
    useTemplateWithout(QStringLiteral("申込書_ガン収入Ⅰ型・Ⅱ型.xltx"), 1, QStringLiteral("txtPremiumCom9"));
    EXPECT_THROW(write(), excel::ExcelError);
    EXPECT_FALSE(app.hasQuit());
}

TEST_F(CISWriter, withoutATemplateFolderOpensNothing)
{
    install.executeOnSystem(QStringLiteral("DELETE FROM T_FILEDIR WHERE Category = 'Template'"));
    EXPECT_FALSE(write());
    EXPECT_FALSE(app.hasQuit());
    EXPECT_EQ(app.Workbooks().Count(), 1);
}

TEST(CLS_MOUSIKOMICISHENSYU, startsEmptyWithItsOwnRecordsAndKeepsNoChoice)
{
    CLS_MOUSIKOMICISHENSYU bag;
    for (const auto &p : CLS_MOUSIKOMICISHENSYU::properties()) {
        if (p.kind == plenora::PropertyKind::Integer)
            EXPECT_EQ((bag.*p.integer)(), 0) << p.name.data();
        else
            EXPECT_EQ((bag.*p.text)(), QString()) << p.name.data();
    }
    EXPECT_EQ(CLS_MOUSIKOMICISHENSYU::properties().front().name, QLatin1StringView("iShuKataCode"));
    EXPECT_NE(bag.cTor(), nullptr);
    bag.setInsuranceselect(-1);
    EXPECT_EQ(bag.insuranceselect(), -1);
}

} // namespace
