#include "applications/lttp/CLS_MOUSIKOMILTTP.h"

#include "applications/lttp/CLS_MOUSIKOMILTTPHENSYU.h"

#include "tests/support/WriterFixture.h"

#include "platform/excel/ExcelError.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

namespace excel = platform::excel;
using plenora::CLS_MOUSIKOMILTTP;
using plenora::CLS_MOUSIKOMILTTPHENSYU;
using plenora::PropertyKind;

namespace {

const QString kTemplate = QStringLiteral("申込書_終身・定期・養老・介護・ガン.xlsx");
const QString kMain = QStringLiteral("申込書_終身・定期・養老・介護・ガン");

class LTTPWriter : public WriterFixture
{
protected:
    bool write(bool credit = false)
    {
        CLS_MOUSIKOMILTTP writer({[credit] { return credit; }});
        return writer.ZOVFunc_TransMousikomi(app, out->Name(), bag);
    }
    void useTemplateWithout(int sheet, const QString &shape)
    {
        WriterFixture::useTemplateWithout(kTemplate, sheet, shape);
    }

    CLS_MOUSIKOMILTTPHENSYU bag;
};

TEST(CLS_MOUSIKOMILTTPHENSYU, holdsItsFiftyValuesUnderTheirExactNames_emptyWhenNew)
{
    const auto properties = CLS_MOUSIKOMILTTPHENSYU::properties();
    ASSERT_EQ(properties.size(), 50u);
    EXPECT_EQ(properties[0].name, QLatin1StringView("lttptype"));
    EXPECT_EQ(properties[16].name, QLatin1StringView("premiumcom"));
    EXPECT_EQ(properties[49].name, QLatin1StringView("beneficiarytype"));
    QStringList names;
    CLS_MOUSIKOMILTTPHENSYU fresh;
    for (const auto &p : properties) {
        names << QString(p.name);
        if (p.kind == PropertyKind::Integer)
            EXPECT_EQ((fresh.*p.integer)(), 0) << p.name.data();
        else
            EXPECT_EQ((fresh.*p.text)(), QString()) << p.name.data();
    }
    // The amounts of rows 01, 02, 03 and 05 end in "payMon", the others in "paymon".
    for (const char *name :
         {"contract01payMon", "contract02payMon", "contract03payMon", "contract04paymon", "contract05payMon",
          "contract06paymon", "contract07paymon", "contract08paymon", "paymentterms", "fulltermpercentage"})
        EXPECT_TRUE(names.contains(QLatin1StringView(name))) << name;
    // The bag keeps a text exactly as given.
    fresh.setBeneficiaryname(QStringLiteral(" 山田 "));
    EXPECT_EQ(fresh.beneficiaryname(), QStringLiteral(" 山田 "));
}

struct SheetsCase
{
    const char *name;
    qint16 relationship;
    int box; // the relationship mark, 0: none
    bool insuredCopy;
};

void PrintTo(const SheetsCase &c, std::ostream *os) { *os << c.name; }

class LTTPWriterSheets : public LTTPWriter, public testing::WithParamInterface<SheetsCase>
{
};

TEST_P(LTTPWriterSheets, copyTheSheetsTheRelationshipAsksForBehindTheFirstSheet)
{
    const SheetsCase &c = GetParam();
    bag.cMkh().setKeiyakusyakankei(c.relationship);
    ASSERT_TRUE(write());
    QStringList expected = {QStringLiteral("Sheet1"), kMain, QStringLiteral("保険契約者控")};
    if (c.insuredCopy)
        expected << QStringLiteral("被保険控");
    expected << QStringLiteral("Sheet2") << QStringLiteral("Sheet3");
    EXPECT_EQ(sheetNames(), expected);
    for (int sheet = 2; sheet < 4 + int(c.insuredCopy); ++sheet) {
        EXPECT_EQ(boxes(sheet, QStringLiteral("txtRelationship0"), 8), marked(c.box, 8)) << sheet;
        EXPECT_TRUE(out->Sheets(sheet).ProtectContents()) << sheet;
    }
    EXPECT_EQ(app.Workbooks().Count(), 1);
    EXPECT_FALSE(app.hasQuit());
}

INSTANTIATE_TEST_SUITE_P(Cases, LTTPWriterSheets,
                         testing::Values(SheetsCase{"blank", 0, 0, false}, SheetsCase{"corporation", 7, 7, true},
                                         SheetsCase{"employerMarksTheBoxOfSeven", 9, 7, true},
                                         SheetsCase{"other", 8, 8, false}, SheetsCase{"self", 1, 1, false}),
                         [](const auto &c) { return std::string(c.param.name); });

// One field of the bag set, then its boxes on every sheet.
struct FieldCase
{
    const char *name;
    std::function<void(CLS_MOUSIKOMILTTPHENSYU &)> set;
    const char16_t *base;
    int count;
    int first;
    const char16_t *expected; // the boxes' texts, "|" between them
};

void PrintTo(const FieldCase &c, std::ostream *os) { *os << c.name; }

class LTTPWriterFields : public LTTPWriter, public testing::WithParamInterface<FieldCase>
{
};

TEST_P(LTTPWriterFields, writeTheBoxesOfTheFieldOnEverySheet)
{
    const FieldCase &c = GetParam();
    bag.cMkh().setKeiyakusyakankei(7);
    c.set(bag);
    ASSERT_TRUE(write());
    for (int sheet : {2, 3, 4})
        EXPECT_EQ(boxes(sheet, QString::fromUtf16(c.base), c.count, c.first), cells(c.expected)) << sheet;
}

using Bag = CLS_MOUSIKOMILTTPHENSYU;

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, LTTPWriterFields, testing::Values(
    FieldCase{"mainAmountStandsRightAligned", [](Bag &b) { b.setContract01payMon(QStringLiteral("50000")); },
              u"txtContract01payMon", 7, 1, u"||5|0|0|0|0"},
    FieldCase{"amountLongerThanItsRowIsLeftOut", [](Bag &b) { b.setContract01payMon(QStringLiteral("12345678")); },
              u"txtContract01payMon", 7, 1, u"||||||"},
    FieldCase{"riderAmountOfRowFour", [](Bag &b) { b.setContract04paymon(QStringLiteral("500")); },
              u"txtContract04payMon", 5, 1, u"||5|0|0"},
    FieldCase{"starInsideAnAmountLeavesItsBoxEmpty", [](Bag &b) { b.setContract05payMon(QStringLiteral("1*3")); },
              u"txtContract05payMon", 3, 1, u"1||3"},
    FieldCase{"ageOfOneCharacterGoesToTheSecondBox", [](Bag &b) { b.setContract01age(QStringLiteral("5")); },
              u"txtContract01age", 2, 1, u"|5"},
    FieldCase{"premiumTotalRightAligned", [](Bag &b) { b.setPremiumtotal(QStringLiteral("123456")); },
              u"txtPremiumTotal", 9, 1, u"|||1|2|3|4|5|6"},
    FieldCase{"premiumOfTenCharactersIsLeftOut", [](Bag &b) { b.setPremiumcom(QStringLiteral("1234567890")); },
              u"txtPremiumCom", 9, 1, u"||||||||"},
    FieldCase{"wholeLifeWithLowSurrenderValueMarksWholeLife", [](Bag &b) { b.setInsuranceselect(7); },
              u"txtInsuranceSelect", 6, 1, u"●|||||"},
    FieldCase{"cancerProductHasNoBox", [](Bag &b) { b.setInsuranceselect(8); },
              u"txtInsuranceSelect", 6, 1, u"|||||"},
    FieldCase{"lumpSumPayment", [](Bag &b) { b.setPaymentterms(4); }, u"txtPaymentTerms", 4, 1, u"|||●"},
    FieldCase{"singlePremiumTermMark", [](Bag &b) { b.setContract01termchk(2); },
              u"txtContract01TermChk", 2, 1, u"|●"},
    FieldCase{"lastLttpType", [](Bag &b) { b.setLttptype(10); }, u"txtLTTPType", 10, 1, u"|||||||||●"},
    FieldCase{"lcvwlTypeBeyondTheList", [](Bag &b) { b.setLcvwltype(9); }, u"txtLCVWLType", 8, 1, u"|||||||"},
    FieldCase{"postcodeOfThreeDigits", [](Bag &b) { b.cMkh().setKeiyakusyayubin1(QStringLiteral("123")); },
              u"txtPolicyholderPostNum0", 3, 1, u"1|2|3"},
    FieldCase{"postcodeOfTwoDigitsIsLeftOut", [](Bag &b) { b.cMkh().setKeiyakusyayubin1(QStringLiteral("12")); },
              u"txtPolicyholderPostNum0", 3, 1, u"||"},
    FieldCase{"birthMonthOfOneCharacterIsLeftOut", [](Bag &b) { b.cMkh().setHikeiyakuseinen2(QStringLiteral("5")); },
              u"txtInsuredMM", 2, 1, u"|"},
    FieldCase{"contractorBornInReiwa", [](Bag &b) { b.cMkh().setKeiyakusyaseinen(4); },
              u"txtPolicyholderYearType0", 4, 1, u"|||●"},
    FieldCase{"insuredShowaMarksTheSecondEraBox", [](Bag &b) { b.cMkh().setHikeiyakusyaseinenu(QStringLiteral("1")); },
              u"txtInsuredYearType0", 3, 2, u"●||"},
    FieldCase{"insuredBornInReiwa", [](Bag &b) { b.cMkh().setHikeiyakusyaseinenu(QStringLiteral("3")); },
              u"txtInsuredYearType0", 3, 2, u"||●"}),
    [](const auto &c) { return std::string(c.param.name); });
// clang-format on

TEST_F(LTTPWriter, companyUseBlockIsOnTheMainSheetOnly_leftAligned_andSplitRowsJudgeEachPart)
{
    bag.cMkh().setKskokutichk(4);
    bag.cMkh().setKshoukenryokubunchk(2);
    bag.cMkh().setKssyokugyocode(QStringLiteral("12"));
    bag.cMkh().setKstoriatukaisyaiti(QStringLiteral("123456789"));
    bag.cMkh().setKskanyusyabangou(QStringLiteral("12345678901"));
    bag.cMkh().setKskeijou(QStringLiteral("77"));
    bag.cMkh().setKshubi(QStringLiteral("7"));
    bag.cMkh().setKskarikeiyakukouza1(QStringLiteral("1234"));
    bag.cMkh().setKskarikeiyakukouza2(QStringLiteral("456789"));
    bag.cMkh().setKskarikeiyakusyoken1(QStringLiteral("12"));
    bag.cMkh().setKskarikeiyakusyoken2(QStringLiteral("4"));
    bag.cMkh().setKeisankijunbi1(QStringLiteral("2026/07/01"));
    ASSERT_TRUE(write());
    EXPECT_EQ(boxes(2, QStringLiteral("txtSelectType0"), 5), marked(4, 5));
    EXPECT_EQ(boxes(2, QStringLiteral("txtKshoukenryokubunchk"), 2), marked(2, 2));
    EXPECT_EQ(boxes(2, QStringLiteral("txtkssyokugyocode"), 3), cells(u"1|2|"));
    EXPECT_EQ(boxes(2, QStringLiteral("txtkstoriatukaisyaiti"), 8), QStringList(8, QString()));
    EXPECT_EQ(boxes(2, QStringLiteral("txtkskanyusyabangou"), 11), cells(u"1|2|3|4|5|6|7|8|9|0|1"));
    EXPECT_EQ(text(2, QStringLiteral("txtkskeijou")), QString());
    EXPECT_EQ(text(2, QStringLiteral("txtkshubi")), QStringLiteral("7"));
    EXPECT_EQ(boxes(2, QStringLiteral("txtkskarikeiyakukouza"), 9), cells(u"|||4|5|6|7|8|9"));
    EXPECT_EQ(boxes(2, QStringLiteral("txtkskarikeiyakusyoken"), 9), cells(u"1|2||4|||||"));
    // The base dates are on every sheet, under their own names.
    EXPECT_EQ(text(2, QStringLiteral("txtkeisankijunbi1")), QStringLiteral("2026/07/01"));
    EXPECT_EQ(text(3, QStringLiteral("txtkeisankijunbi1")), QStringLiteral("2026/07/01"));
    EXPECT_THROW(out->Sheets(3).Shapes(QStringLiteral("txtSelectType01")), excel::ExcelError);
}

TEST_F(LTTPWriter, copiesCarryTheNames_theCreditPicturesFollowTheScreen_andSmallTypeOnlyAfterAWrite)
{
    bag.cMkh().setKeiyakusyakankei(9);
    bag.cMkh().setKeiyakusyaseibetu(3);
    bag.cMkh().setKeiyakuhozinnm(QStringLiteral("ゾヴ商事株式会社"));
    bag.cMkh().setKeiyakusyanm(QStringLiteral("代表 一郎"));
    bag.cMkh().setHikeiyakunm(QStringLiteral("山田太郎"));
    bag.cMkh().setKeiyakusyakankei2(QStringLiteral("叔父"));
    bag.setBeneficiaryrelationship(QStringLiteral("   "));
    ASSERT_TRUE(write(true));
    EXPECT_EQ(text(3, QStringLiteral("txtPolicyholderName1")), QStringLiteral("ゾヴ商事株式会社"));
    EXPECT_EQ(text(3, QStringLiteral("txtPolicyholderName2")), QStringLiteral("代表 一郎"));
    EXPECT_EQ(text(3, QStringLiteral("txtInsuredName")), QStringLiteral("山田太郎"));
    EXPECT_EQ(text(4, QStringLiteral("txtPolicyholderName4")), QStringLiteral("ゾヴ商事株式会社"));
    EXPECT_EQ(text(4, QStringLiteral("txtInsuredName2")), QStringLiteral("山田太郎"));
    EXPECT_TRUE(out->Sheets(2).Shapes(QStringLiteral("picCredit1")).Visible());
    EXPECT_TRUE(out->Sheets(3).Shapes(QStringLiteral("picCredit2")).Visible());
    EXPECT_TRUE(out->Sheets(3).Shapes(QStringLiteral("picCredit3")).Visible());
    EXPECT_THROW(out->Sheets(4).Shapes(QStringLiteral("picCredit2")), excel::ExcelError);
    for (int sheet : {2, 3, 4}) {
        EXPECT_EQ(
            out->Sheets(sheet).Shapes(QStringLiteral("txtRelationshipOtherTx")).TextFrame().Characters().Font().Size(),
            7.0);
        EXPECT_EQ(text(sheet, QStringLiteral("txtBeneficiaryRelationship")), QString());
        EXPECT_NE(out->Sheets(sheet)
                      .Shapes(QStringLiteral("txtBeneficiaryRelationship"))
                      .TextFrame()
                      .Characters()
                      .Font()
                      .Size(),
                  7.0);
    }
}

TEST_F(LTTPWriter, withoutTheCreditCardThePicturesAreHidden_andTheCorporationOnlyForSexThree)
{
    bag.cMkh().setKeiyakusyaseibetu(1);
    bag.cMkh().setKeiyakuhozinnm(QStringLiteral("ゾヴ商事株式会社"));
    ASSERT_TRUE(write(false));
    EXPECT_FALSE(out->Sheets(2).Shapes(QStringLiteral("picCredit1")).Visible());
    EXPECT_FALSE(out->Sheets(3).Shapes(QStringLiteral("picCredit3")).Visible());
    EXPECT_EQ(text(3, QStringLiteral("txtPolicyholderName1")), QString());
}

TEST_F(LTTPWriter, failingFillRoutineClosesTheTemplateAndQuits)
{
    // A contract row the template lacks fails the contract rows.
    useTemplateWithout(1, QStringLiteral("txtContract05term1"));
    EXPECT_FALSE(write());
    // Quitting closes every workbook: the output's sheets are never saved.
    EXPECT_TRUE(app.hasQuit());
    EXPECT_EQ(app.Workbooks().Count(), 0);
}

TEST_F(LTTPWriter, failingCopyAlsoTakesTheFailurePath)
{
    bag.cMkh().setKeiyakusyakankei(7);
    useTemplateWithout(3, QStringLiteral("txtInsuredPhone"));
    EXPECT_FALSE(write());
    EXPECT_TRUE(app.hasQuit());
}

TEST_F(LTTPWriter, errorOfTheMainSheetsOwnFieldsReachesTheCallerWithTheTemplateOpen)
{
    useTemplateWithout(1, QStringLiteral("txtInsuredPhone"));
    EXPECT_THROW(write(), excel::ExcelError);
    EXPECT_EQ(app.Workbooks().Count(), 2);
    EXPECT_FALSE(app.hasQuit());
}

TEST_F(LTTPWriter, noTemplateFolderAnswersFalseAndOpensNothing_anotherProductsBagToo)
{
    install.executeOnSystem(QStringLiteral("DELETE FROM T_FILEDIR"));
    EXPECT_FALSE(write());
    EXPECT_FALSE(app.hasQuit());
    EXPECT_EQ(app.Workbooks().Count(), 1);
    class OtherBag : public plenora::ApplicationBag
    {
    };
    OtherBag other;
    CLS_MOUSIKOMILTTP writer;
    EXPECT_FALSE(writer.ZOVFunc_TransMousikomi(app, out->Name(), other));
}

// The run of its own writes OTHER/申込書.xlsx with the workbook password and
// the sheets the relationship asks for; a failing run leaves the previous
// file as it was.
TEST_F(LTTPWriter, theStandaloneRunWritesTheWorkFileWithThePassword)
{
    bag.cMkh().setKeiyakusyakankei(7);
    expectStandaloneWorkFile([this] { return CLS_MOUSIKOMILTTP().ZOVFunc_MousikomishoShutsuryoku(bag); },
                             {kMain, QStringLiteral("保険契約者控"), QStringLiteral("被保険控")},
                             [this] { useTemplateWithout(1, QStringLiteral("txtContract05term1")); });
}

} // namespace
