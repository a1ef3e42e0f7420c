/*
 * Drives the application writer with a filled bag and reads the written sheets back shape by
 * shape. Each workbook test fills the bag first, then writes into the output workbook that the
 * shared fixture keeps open, and then checks texts, marks, pictures and sheet order. Output sheets
 * count from 1 with the blank Sheet1 in front, so the template's first sheet is found at output
 * sheet 2. The failure tests take one shape out of the template and check whether the writer
 * answers false or throws, and which workbooks stay open.
 */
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

// The template's file name; the same text without its extension is the name expected for the main
// sheet in the output.
const QString kTemplate = QStringLiteral("申込書_終身・定期・養老・介護・ガン.xlsx");
const QString kMain = QStringLiteral("申込書_終身・定期・養老・介護・ガン");

// GoogleTest builds a new fixture object for each test, so the bag starts empty every time and a
// test sets just the fields it is about.
class LTTPWriter : public WriterFixture
{
protected:
    // The credit card answer is handed over as a callable, and a new writer is made on each call.
    // The result is the writer's own answer; an exception is not caught here, which the test of
    // the main sheet's own fields relies on.
    bool write(bool credit = false)
    {
        CLS_MOUSIKOMILTTP writer({[credit] { return credit; }});
        return writer.ZOVFunc_TransMousikomi(app, out->Name(), bag);
    }
    // This two-argument form hides the base's function of the same name, so the call inside has to
    // name WriterFixture. The sheet number counts in the template, not in the output: 1 is the
    // main sheet, which arrives as output sheet 2.
    void useTemplateWithout(int sheet, const QString &shape)
    {
        WriterFixture::useTemplateWithout(kTemplate, sheet, shape);
    }

    CLS_MOUSIKOMILTTPHENSYU bag;
};

TEST(CLS_MOUSIKOMILTTPHENSYU, holdsItsFiftyValuesUnderTheirExactNames_emptyWhenNew)
{
    const auto properties = CLS_MOUSIKOMILTTPHENSYU::properties();
    // This has to stop the test when it fails, because the lines below index up to 49.
    ASSERT_EQ(properties.size(), 50u);
    EXPECT_EQ(properties[0].name, QLatin1StringView("lttptype"));
    EXPECT_EQ(properties[16].name, QLatin1StringView("premiumcom"));
    EXPECT_EQ(properties[49].name, QLatin1StringView("beneficiarytype"));
    QStringList names;
    CLS_MOUSIKOMILTTPHENSYU fresh;
    for (const auto &p : properties) {
        names << QString(p.name);
        // The kind decides which member pointer is called: the integer getter for Integer,
        // otherwise the text getter. A null and an empty QString compare equal, so either one
        // passes as an empty text.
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
    // The blanks at both ends survive in the bag; how a blank text is treated is settled when the
    // sheet is written, as the beneficiary's relationship shows further down.
    EXPECT_EQ(fresh.beneficiaryname(), QStringLiteral(" 山田 "));
}

struct SheetsCase
{
    const char *name;
    qint16 relationship;
    int box; // the relationship mark, 0: none
    bool insuredCopy;
};

// GoogleTest finds this by the type's namespace and prints the case's name in its messages instead
// of the bytes of the struct.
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
    // The bound follows the number of copied sheets: 4 without the insured's copy checks sheets 2
    // and 3, 5 with it checks sheet 4 as well. The output's own blank sheets around them are left
    // out.
    for (int sheet = 2; sheet < 4 + int(c.insuredCopy); ++sheet) {
        EXPECT_EQ(boxes(sheet, QStringLiteral("txtRelationship0"), 8), marked(c.box, 8)) << sheet;
        EXPECT_TRUE(out->Sheets(sheet).ProtectContents()) << sheet;
    }
    // Just the output is still open, so the template was closed again, and a successful run leaves
    // the application running.
    EXPECT_EQ(app.Workbooks().Count(), 1);
    EXPECT_FALSE(app.hasQuit());
}

// There are eight boxes, so relationship 9 has none of its own: it marks box 7 and, like 7, brings
// the insured's copy. The names become part of the test names and may hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, LTTPWriterSheets,
                         testing::Values(SheetsCase{"blank", 0, 0, false}, SheetsCase{"corporation", 7, 7, true},
                                         SheetsCase{"employerMarksTheBoxOfSeven", 9, 7, true},
                                         SheetsCase{"other", 8, 8, false}, SheetsCase{"self", 1, 1, false}),
                         [](const auto &c) { return std::string(c.param.name); });

// What each field writes into its boxes on every sheet is a case folder under
// cases/ (fields_<case>), compared as a whole workbook by LTTPWriterCasesTest.cpp.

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
    // Nine digits do not fit eight boxes, and the whole row stays blank instead of showing the
    // first eight. In the same way "77" leaves the single box of txtkskeijou empty, while "7" fits
    // its box.
    EXPECT_EQ(boxes(2, QStringLiteral("txtkstoriatukaisyaiti"), 8), QStringList(8, QString()));
    EXPECT_EQ(boxes(2, QStringLiteral("txtkskanyusyabangou"), 11), cells(u"1|2|3|4|5|6|7|8|9|0|1"));
    EXPECT_EQ(text(2, QStringLiteral("txtkskeijou")), QString());
    EXPECT_EQ(text(2, QStringLiteral("txtkshubi")), QStringLiteral("7"));
    // The nine boxes are split three and six, and each part is judged alone. "1234" is too long
    // for the first three, which stay blank, while "456789" still fills the other six. In the next
    // row "12" and "4" both fit, and each starts at the left of its own part.
    EXPECT_EQ(boxes(2, QStringLiteral("txtkskarikeiyakukouza"), 9), cells(u"|||4|5|6|7|8|9"));
    EXPECT_EQ(boxes(2, QStringLiteral("txtkskarikeiyakusyoken"), 9), cells(u"1|2||4|||||"));
    // The base dates are on every sheet, under their own names.
    EXPECT_EQ(text(2, QStringLiteral("txtkeisankijunbi1")), QStringLiteral("2026/07/01"));
    EXPECT_EQ(text(3, QStringLiteral("txtkeisankijunbi1")), QStringLiteral("2026/07/01"));
    // Asking for a shape the sheet does not have throws, which shows that this block is absent
    // from the policyholder's copy.
    EXPECT_THROW(out->Sheets(3).Shapes(QStringLiteral("txtSelectType01")), excel::ExcelError);
}

TEST_F(LTTPWriter, copiesCarryTheNames_theCreditPicturesFollowTheScreen_andSmallTypeOnlyAfterAWrite)
{
    // Relationship 9 is needed here for the insured's copy to exist as sheet 4.
    bag.cMkh().setKeiyakusyakankei(9);
    bag.cMkh().setKeiyakusyaseibetu(3);
    bag.cMkh().setKeiyakuhozinnm(QStringLiteral("ゾヴ商事株式会社"));
    bag.cMkh().setKeiyakusyanm(QStringLiteral("代表 一郎"));
    bag.cMkh().setHikeiyakunm(QStringLiteral("山田太郎"));
    bag.cMkh().setKeiyakusyakankei2(QStringLiteral("叔父"));
    // A text of blanks counts as nothing to write: the shape stays empty on all three sheets and
    // its type is not reduced to 7 points.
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
    // The insured's copy marks the card payment as the main sheet does.
    EXPECT_TRUE(out->Sheets(4).Shapes(QStringLiteral("picCredit2")).Visible());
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
    // Relationship 7 alone does not bring out the corporation's name: with sex 1 the name in the
    // bag is left off the copy.
    bag.cMkh().setKeiyakusyakankei(7);
    bag.cMkh().setKeiyakusyaseibetu(1);
    bag.cMkh().setKeiyakuhozinnm(QStringLiteral("ゾヴ商事株式会社"));
    ASSERT_TRUE(write(false));
    EXPECT_FALSE(out->Sheets(2).Shapes(QStringLiteral("picCredit1")).Visible());
    EXPECT_FALSE(out->Sheets(3).Shapes(QStringLiteral("picCredit3")).Visible());
    EXPECT_FALSE(out->Sheets(4).Shapes(QStringLiteral("picCredit2")).Visible());
    EXPECT_EQ(text(3, QStringLiteral("txtPolicyholderName1")), QString());
}

TEST_F(LTTPWriter, failingFillRoutineClosesTheTemplateAndQuits)
{
    // A contract row the template lacks fails the contract rows.
    useTemplateWithout(1, QStringLiteral("txtContract05term1"));
    // A failure in the contract rows is answered with false, not with an exception, and the
    // application is quit.
    EXPECT_FALSE(write());
    // Quitting closes every workbook: the output's sheets are never saved.
    EXPECT_TRUE(app.hasQuit());
    EXPECT_EQ(app.Workbooks().Count(), 0);
}

TEST_F(LTTPWriter, failingCopyAlsoTakesTheFailurePath)
{
    // Without a relationship that asks for the insured's copy, the shape taken from the template's
    // third sheet would not be missed.
    bag.cMkh().setKeiyakusyakankei(7);
    useTemplateWithout(3, QStringLiteral("txtInsuredPhone"));
    EXPECT_FALSE(write());
    EXPECT_TRUE(app.hasQuit());
}

TEST_F(LTTPWriter, errorOfTheMainSheetsOwnFieldsReachesTheCallerWithTheTemplateOpen)
{
    useTemplateWithout(1, QStringLiteral("txtInsuredPhone"));
    // Not every missing shape ends in false: this one, also on the main sheet, comes out as an
    // exception. The output and the template are then both open and the application still runs, so
    // a caller has to expect both outcomes.
    EXPECT_THROW(write(), excel::ExcelError);
    EXPECT_EQ(app.Workbooks().Count(), 2);
    EXPECT_FALSE(app.hasQuit());
}

TEST_F(LTTPWriter, noTemplateFolderAnswersFalseAndOpensNothing_anotherProductsBagToo)
{
    // With no folder on record the writer gives up before it opens the template. The answer is
    // false as after a failed fill, but the application is not quit and the output stays open.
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
    // The last argument spoils the template only when the helper calls it, so that a run can fail
    // after a good one; it removes the same contract shape as the failing fill test above.
    expectStandaloneWorkFile([this] { return CLS_MOUSIKOMILTTP().ZOVFunc_MousikomishoShutsuryoku(bag); },
                             {kMain, QStringLiteral("保険契約者控"), QStringLiteral("被保険控")},
                             [this] { useTemplateWithout(1, QStringLiteral("txtContract05term1")); });
}

} // namespace
