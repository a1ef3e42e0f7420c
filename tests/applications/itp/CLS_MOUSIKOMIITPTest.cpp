/*
 * Fills a bag with entry values, has CLS_MOUSIKOMIITP write it through the product's template into
 * an open workbook, and reads the shapes back. The fixture ITPWriter holds the bag and works on
 * the inherited application and output workbook; a test sets values, may take a shape out of the
 * template, and then calls write(). In the output the copied sheets stand behind Sheet1, so the
 * main sheet is 2, the contractor's copy 3 and the insured's copy 4, while in the template they
 * are 1, 2 and 3. The bag's property table and PadStar are tested without a workbook.
 */
#include "applications/itp/CLS_MOUSIKOMIITP.h"

#include "applications/itp/CLS_MOUSIKOMIITPHENSYU.h"

#include "tests/support/CaseName.h"
#include "tests/support/WriterFixture.h"

#include "platform/excel/ExcelError.h"
#include "platform/settings/Settings.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

namespace excel = platform::excel;
using plenora::CLS_MOUSIKOMIITP;
using plenora::CLS_MOUSIKOMIITPHENSYU;
using plenora::PropertyKind;

namespace {

using plenora::testing::PrintTo;

using Bag = CLS_MOUSIKOMIITPHENSYU;

// The template's main sheet has the same name as the file without its ending, so the two constants
// change together.
const QString kTemplate = QStringLiteral("申込書_初期低払いもどし金型逓増定期.xltx");
const QString kMain = QStringLiteral("申込書_初期低払いもどし金型逓増定期");

class ITPWriter : public WriterFixture
{
protected:
    // The writer gets the credit card answer as a function and the output workbook by name, which
    // it has to find among the open workbooks of app. The result is false for a failure the writer
    // handles itself; others leave as ExcelError.
    bool write(bool credit = false)
    {
        CLS_MOUSIKOMIITP writer({[credit] { return credit; }});
        return writer.ZOVFunc_TransMousikomi(app, out->Name(), bag);
    }
    // Has to run before write(). The sheet number counts in the template, one lower than the same
    // sheet's number in the output.
    void useTemplateWithout(int sheet, const QString &shape)
    {
        WriterFixture::useTemplateWithout(kTemplate, sheet, shape);
    }
    double fontSize(int sheet, const QString &shape)
    {
        return out->Sheets(sheet).Shapes(shape).TextFrame().Characters().Font().Size();
    }

    Bag bag;
};

// Walks the bag's property table, where kind tells which of the two member pointers is to be
// called. Comparing the joined names checks spelling, order and number in one go, so a property
// added to the bag has to be added here in its place.
TEST(CLS_MOUSIKOMIITPHENSYU, holdsItsEighteenValuesInTheirOrder_emptyWhenNew)
{
    const auto properties = Bag::properties();
    QStringList names;
    Bag fresh;
    for (const auto &p : properties) {
        names << QString(p.name);
        if (p.kind == PropertyKind::Integer)
            EXPECT_EQ((fresh.*p.integer)(), 0) << p.name.data();
        else
            EXPECT_EQ((fresh.*p.text)(), QString()) << p.name.data();
    }
    EXPECT_EQ(names.join(u','), QStringLiteral("premiumcom,premiumpaynum,premiumtotal,InsuranceType,contractdateyes,"
                                               "paymenttype,paymentterm,contract01age,contract01payMon,"
                                               "substituterelationship,substitutename,substitutenamefuri,"
                                               "substituteselect,beneficiarypercentage,beneficiaryrelationship,"
                                               "beneficiaryname,beneficiarynamefuri,beneficiarytype"));
    // A new bag has its own empty common data and handling report.
    EXPECT_EQ(fresh.cMkh().keiyakusyakankei(), 0);
    ASSERT_NE(fresh.cTor(), nullptr);
    // The temporary bag lives until the end of this statement, so both reports exist at the same
    // time and different pointers really mean different reports.
    EXPECT_NE(fresh.cTor(), Bag().cTor());
}

struct PadCase
{
    const char *name;
    const char *text;
    int width;
    // True puts the stars in front of the text, false behind it.
    bool left;
    const char *expected;
};

class PadStar : public testing::TestWithParam<PadCase>
{
};

TEST_P(PadStar, fillsWithStarsAndNeverCuts)
{
    const PadCase &c = GetParam();
    EXPECT_EQ(CLS_MOUSIKOMIITP::PadStar(QString::fromLatin1(c.text), c.width, c.left), QString::fromLatin1(c.expected));
}

// Five characters in a width of 9 get 4 stars. Ten characters come back whole, so the result can
// be longer than the width, and a caller with a fixed number of boxes has to check the length
// itself.
INSTANTIATE_TEST_SUITE_P(Cases, PadStar,
                         testing::Values(PadCase{"inFront", "12345", 9, true, "****12345"},
                                         PadCase{"behind", "12345", 9, false, "12345****"},
                                         PadCase{"longerStaysWhole", "1234567890", 9, true, "1234567890"},
                                         PadCase{"exactWidth", "12", 2, true, "12"},
                                         PadCase{"emptyGivesOnlyStars", "", 2, true, "**"}),
                         plenora::testing::CaseName());

struct SheetsCase
{
    const char *name;
    // In these cases 1 is the contractor in person, 7 a corporation, 8 another relationship and 9
    // an employer; 0 means none was chosen.
    qint16 relationship;
    // The number of empty sheets in the output workbook before the writer runs.
    int blankSheets;
    int box; // the relationship mark, 0: none
    bool insuredCopy;
};

class ITPWriterSheets : public ITPWriter, public testing::WithParamInterface<SheetsCase>
{
protected:
    // The setting counts only for workbooks added after it. The one from the base SetUp is
    // therefore closed unsaved and replaced, and out has to point to the new one before anything
    // uses it.
    void SetUp() override
    {
        ITPWriter::SetUp();
        // The output workbook as the case has it.
        app.setSheetsInNewWorkbook(GetParam().blankSheets);
        out->Close(false);
        out = &app.Workbooks().Add();
    }
};

// The copies go between Sheet1 and the other blank sheets. A corporation with three blank sheets
// gives Sheet1, main sheet, contractor's copy, insured's copy, Sheet2, Sheet3.
TEST_P(ITPWriterSheets, copyTheSheetsTheRelationshipAsksForBehindTheFirstSheet_protected)
{
    const SheetsCase &c = GetParam();
    bag.cMkh().setKeiyakusyakankei(c.relationship);
    ASSERT_TRUE(write());
    QStringList expected = {QStringLiteral("Sheet1"), kMain, QStringLiteral("保険契約者控")};
    if (c.insuredCopy)
        expected << QStringLiteral("被保険控");
    for (int i = 2; i <= c.blankSheets; ++i)
        expected << QStringLiteral("Sheet%1").arg(i);
    EXPECT_EQ(sheetNames(), expected);
    // Runs over sheets 2 and 3, and over 4 as well when there is an insured's copy.
    for (int sheet = 2; sheet < 4 + int(c.insuredCopy); ++sheet) {
        // There are eight boxes for relationships up to 9: the employer, 9, marks the box of the
        // corporation, 7.
        EXPECT_EQ(boxes(sheet, QStringLiteral("txtRelationship0"), 8), marked(c.box, 8)) << sheet;
        EXPECT_TRUE(out->Sheets(sheet).ProtectContents()) << sheet;
    }
    // The template is closed; the output stays open in the running application.
    EXPECT_EQ(app.Workbooks().Count(), 1);
    EXPECT_FALSE(app.hasQuit());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, ITPWriterSheets, testing::Values(
    SheetsCase{"noRelationshipOneBlankSheet", 0, 1, 0, false},
    SheetsCase{"corporationOneBlankSheet", 7, 1, 7, true},
    SheetsCase{"corporationThreeBlankSheets", 7, 3, 7, true},
    SheetsCase{"employerMarksTheBoxOfSevenThreeBlankSheets", 9, 3, 7, true},
    SheetsCase{"employerOneBlankSheet", 9, 1, 7, true},
    SheetsCase{"otherThreeBlankSheets", 8, 3, 8, false},
    SheetsCase{"otherOneBlankSheet", 8, 1, 8, false},
    SheetsCase{"selfThreeBlankSheets", 1, 3, 1, false}),
    plenora::testing::CaseName());
// clang-format on

// What each field writes into its boxes on every sheet is a case folder under
// cases/ (fields_<case>), compared as a whole workbook by ITPWriterCasesTest.cpp.

TEST_F(ITPWriter, textsAreWrittenAsStored_blankOnesLeaveTheirShapesEmpty_smallTypeOnlyAfterAWrite)
{
    // Blanks around a text are written as they are, while a text of nothing but blanks, as in the
    // next line, leaves its shape empty.
    bag.cMkh().setKeiyakusyaadhurigana(QStringLiteral(" ﾄｳｷｮｳﾄ "));
    bag.cMkh().setKeiyakusyaadtel(QStringLiteral("   "));
    bag.cMkh().setHikeiyakuad2(QStringLiteral("東京都千代田区"));
    bag.cMkh().setKeiyakusyakankei2(QStringLiteral("叔父"));
    bag.setContractdateyes(1);
    bag.setBeneficiaryrelationship(QString());
    bag.setSubstituterelationship(QStringLiteral("妻"));
    bag.setPremiumpaynum(QStringLiteral("12"));
    ASSERT_TRUE(write());
    EXPECT_EQ(text(2, QStringLiteral("txtPolicyholderAddressFuri")), QStringLiteral(" ﾄｳｷｮｳﾄ "));
    EXPECT_EQ(text(2, QStringLiteral("txtPolicyholderPhone")), QString());
    EXPECT_EQ(text(3, QStringLiteral("txtInsuredAddress02")), QStringLiteral("東京都千代田区"));
    EXPECT_EQ(text(3, QStringLiteral("txtContractDateYes")), QStringLiteral("●"));
    EXPECT_EQ(text(2, QStringLiteral("txtPremiumPayNum")), QStringLiteral("12"));
    for (int sheet : {2, 3}) {
        EXPECT_EQ(fontSize(sheet, QStringLiteral("txtRelationshipOtherTx")), 7.0) << sheet;
        EXPECT_EQ(fontSize(sheet, QStringLiteral("txtSubstituteRelationship")), 7.0) << sheet;
        // These two shapes received no text, so they keep the template's type size; the 7 points
        // are set only together with a write.
        EXPECT_NE(fontSize(sheet, QStringLiteral("txtBeneficiaryRelationship")), 7.0) << sheet;
        EXPECT_NE(fontSize(sheet, QStringLiteral("txtRelationshipInfantOther")), 7.0) << sheet;
    }
}

// A value longer than its boxes normally leaves them empty instead of being cut, and a shorter one
// fills them from the left. The branch code is the exception, and rows made of two values judge
// each value by itself.
TEST_F(ITPWriter, companyUseBlockIsOnTheMainSheetOnly_leftAligned_andSplitRowsJudgeEachPart)
{
    auto &m = bag.cMkh();
    m.setKskokutichk(3);
    m.setKssyokugyocode(QStringLiteral("12"));
    // Nine characters for eight boxes, so the whole row stays empty. The next value has exactly
    // eight and is written in full.
    m.setKstoriatukaisyaiti(QStringLiteral("123456789"));
    m.setKstoriatukaisyani(QStringLiteral("A1234567"));
    m.setKssyokanten(QStringLiteral("1234"));
    m.setKskanyusyabangou(QStringLiteral("98765432101"));
    // The star leaves its own box empty and keeps the 3 in the third box.
    m.setKszimusyoiti(QStringLiteral("1*3"));
    // Two characters for a single box, so nothing is written; the 7 in the next line fits.
    m.setKskeijou(QStringLiteral("12"));
    m.setKshubi(QStringLiteral("7"));
    m.setKsumukubun(QStringLiteral(" "));
    m.setKskarikeiyakukouza1(QStringLiteral("1234"));
    m.setKskarikeiyakukouza2(QStringLiteral("56"));
    m.setKskarikeiyakusyoken1(QStringLiteral("12"));
    m.setKskarikeiyakusyoken2(QStringLiteral("4567890"));
    m.setKeisankijunbi1(QStringLiteral("2026/12/01"));
    m.setKeisankijunbi2(QStringLiteral("2026/12/16"));
    ASSERT_TRUE(write());
    EXPECT_EQ(boxes(2, QStringLiteral("txtSelectType0"), 4), marked(3, 4));
    EXPECT_EQ(boxes(2, QStringLiteral("txtkssyokugyocode"), 3), cells(u"1|2|"));
    EXPECT_EQ(boxes(2, QStringLiteral("txtkstoriatukaisyaiti"), 8), QStringList(8, QString()));
    EXPECT_EQ(boxes(2, QStringLiteral("txtkstoriatukaisyani"), 8), cells(u"A|1|2|3|4|5|6|7"));
    EXPECT_EQ(boxes(2, QStringLiteral("txtkssyokanten"), 3), cells(u"1|2|3"));
    EXPECT_EQ(boxes(2, QStringLiteral("txtkskanyusyabangou"), 11), cells(u"9|8|7|6|5|4|3|2|1|0|1"));
    EXPECT_EQ(boxes(2, QStringLiteral("txtkszimusyoiti"), 5), cells(u"1||3||"));
    EXPECT_EQ(text(2, QStringLiteral("txtkskeijou")), QString());
    EXPECT_EQ(text(2, QStringLiteral("txtkshubi")), QStringLiteral("7"));
    EXPECT_EQ(text(2, QStringLiteral("txtksumukubun")), QString());
    // The first value has three boxes and the second six. 1234 is too long for three and leaves
    // them empty, yet 56 still starts in the fourth box.
    EXPECT_EQ(boxes(2, QStringLiteral("txtkskarikeiyakukouza"), 9), cells(u"|||5|6||||"));
    // The other way round: 12 fits into the first three boxes, while 4567890 has seven characters
    // for six and is left out.
    EXPECT_EQ(boxes(2, QStringLiteral("txtkskarikeiyakusyoken"), 9), cells(u"1|2|||||||"));
    // The base dates and the version stand on every sheet.
    for (int sheet : {2, 3}) {
        EXPECT_EQ(text(sheet, QStringLiteral("txtkeisankijunbi1")), QStringLiteral("2026/12/01")) << sheet;
        EXPECT_EQ(text(sheet, QStringLiteral("txtkeisankijunbi2")), QStringLiteral("2026/12/16")) << sheet;
        EXPECT_EQ(text(sheet, QStringLiteral("txtplenoraver")), QString()) << sheet;
    }
    // The company's block does not exist on the contractor's copy, and asking for a shape that is
    // not there throws.
    EXPECT_THROW(out->Sheets(3).Shapes(QStringLiteral("txtSelectType01")), excel::ExcelError);
}

// The responsible branch takes up to five characters and prints the first three.
struct BranchCase
{
    const char *name;
    const char *code;
    const char16_t *expected;
};

class ITPWriterBranch : public ITPWriter, public testing::WithParamInterface<BranchCase>
{
};

TEST_P(ITPWriterBranch, printsTheFirstThreeOfUpToFiveCharacters)
{
    bag.cMkh().setKssyokanten(QString::fromLatin1(GetParam().code));
    ASSERT_TRUE(write());
    EXPECT_EQ(boxes(2, QStringLiteral("txtkssyokanten"), 3), cells(GetParam().expected));
}

// The limit lies between five and six characters: 12345 prints 1, 2, 3, but 123456 prints nothing
// at all. Two characters leave the third box empty.
INSTANTIATE_TEST_SUITE_P(Cases, ITPWriterBranch,
                         testing::Values(BranchCase{"two", "12", u"1|2|"}, BranchCase{"three", "123", u"1|2|3"},
                                         BranchCase{"five", "12345", u"1|2|3"}, BranchCase{"six", "123456", u"||"},
                                         BranchCase{"blanks", "   ", u"||"}),
                         plenora::testing::CaseName());

// The copies use shape names of their own: Name1 and Name2 on the contractor's, Name3 and Name4 on
// the insured's. Relationship 9 is set because without an insured's copy there would be no sheet 4
// to read.
TEST_F(ITPWriter, copiesCarryTheNames_andBothCopiesShowTheCreditCardAsTheMainSheet)
{
    bag.cMkh().setKeiyakusyakankei(9);
    // Sex 3 stands for a corporation. Only with it is the corporate name printed, as the next test
    // shows with 1.
    bag.cMkh().setKeiyakusyaseibetu(3);
    bag.cMkh().setKeiyakuhozinnm(QStringLiteral("ゾヴ商事株式会社"));
    bag.cMkh().setKeiyakusyanm(QStringLiteral("代表 一郎"));
    bag.cMkh().setHikeiyakunm(QStringLiteral("山田太郎"));
    ASSERT_TRUE(write(true));
    EXPECT_EQ(text(3, QStringLiteral("txtPolicyholderName1")), QStringLiteral("ゾヴ商事株式会社"));
    EXPECT_EQ(text(3, QStringLiteral("txtPolicyholderName2")), QStringLiteral("代表 一郎"));
    EXPECT_EQ(text(3, QStringLiteral("txtInsuredName")), QStringLiteral("山田太郎"));
    EXPECT_EQ(text(4, QStringLiteral("txtPolicyholderName3")), QStringLiteral("ゾヴ商事株式会社"));
    EXPECT_EQ(text(4, QStringLiteral("txtPolicyholderName4")), QStringLiteral("代表 一郎"));
    EXPECT_EQ(text(4, QStringLiteral("txtInsuredName2")), QStringLiteral("山田太郎"));
    EXPECT_TRUE(out->Sheets(2).Shapes(QStringLiteral("picCredit1")).Visible());
    EXPECT_TRUE(out->Sheets(3).Shapes(QStringLiteral("picCredit2")).Visible());
    EXPECT_TRUE(out->Sheets(3).Shapes(QStringLiteral("picCredit3")).Visible());
    EXPECT_TRUE(out->Sheets(4).Shapes(QStringLiteral("picCredit2")).Visible());
    EXPECT_THROW(out->Sheets(4).Shapes(QStringLiteral("picCredit3")), excel::ExcelError);
    EXPECT_THROW(out->Sheets(2).Shapes(QStringLiteral("txtPolicyholderName1")), excel::ExcelError);
}

// The relationship says corporation and the bag holds a corporate name, but sex 1 keeps the name
// off both copies: the sex decides, not the relationship. The pictures stay on the sheets and are
// only made invisible.
TEST_F(ITPWriter, withoutTheCreditCardThePicturesAreHidden_andTheCorporationOnlyForSexThree)
{
    bag.cMkh().setKeiyakusyakankei(7);
    bag.cMkh().setKeiyakusyaseibetu(1);
    bag.cMkh().setKeiyakuhozinnm(QStringLiteral("ゾヴ商事株式会社"));
    ASSERT_TRUE(write(false));
    EXPECT_FALSE(out->Sheets(2).Shapes(QStringLiteral("picCredit1")).Visible());
    EXPECT_FALSE(out->Sheets(3).Shapes(QStringLiteral("picCredit2")).Visible());
    EXPECT_FALSE(out->Sheets(3).Shapes(QStringLiteral("picCredit3")).Visible());
    EXPECT_FALSE(out->Sheets(4).Shapes(QStringLiteral("picCredit2")).Visible());
    EXPECT_EQ(text(3, QStringLiteral("txtPolicyholderName1")), QString());
    EXPECT_EQ(text(4, QStringLiteral("txtPolicyholderName3")), QString());
}

// A fill routine that fails closes the template unsaved and quits: the
// output never receives a sheet.
struct MissingCase
{
    const char *name;
    qint16 relationship;
    // Counts in the template: 1 is the main sheet, 2 the contractor's copy, 3 the insured's copy.
    int sheet;
    const char16_t *shape;
};

class ITPWriterMissingShape : public ITPWriter, public testing::WithParamInterface<MissingCase>
{
};

// Quitting takes the output workbook along with the template, so no workbook is left open and out
// must not be used after write().
TEST_P(ITPWriterMissingShape, closesTheTemplateQuitsAndAnswersFalse)
{
    const MissingCase &c = GetParam();
    bag.cMkh().setKeiyakusyakankei(c.relationship);
    useTemplateWithout(c.sheet, QString::fromUtf16(c.shape));
    EXPECT_FALSE(write());
    EXPECT_TRUE(app.hasQuit());
    EXPECT_EQ(app.Workbooks().Count(), 0);
}

// The insured's copy needs relationship 7 in its case, since with 0 that sheet would not be filled
// and the lacking shape would go unnoticed.
INSTANTIATE_TEST_SUITE_P(Cases, ITPWriterMissingShape,
                         testing::Values(MissingCase{"companyUseBlock", 0, 1, u"txtkshubi"},
                                         MissingCase{"baseDateOfTheMainSheet", 0, 1, u"txtplenoraver"},
                                         MissingCase{"contractorsCopy", 0, 2, u"picCredit3"},
                                         MissingCase{"insuredsCopy", 7, 3, u"txtInsuredName2"}),
                         plenora::testing::CaseName());

// Unlike the cases above, a shape lacking in the main sheet's body leaves write() as an exception.
// The two open workbooks are the output, still with its three blank sheets, and the template, so
// closing them is up to the caller.
TEST_F(ITPWriter, missingShapeOfTheMainSheetsBodyReachesTheCallerWithTheTemplateOpen)
{
    useTemplateWithout(1, QStringLiteral("txtInsuredAge"));
    EXPECT_THROW(write(), excel::ExcelError);
    EXPECT_EQ(app.Workbooks().Count(), 2);
    EXPECT_FALSE(app.hasQuit());
    EXPECT_EQ(sheetNames(), cells(u"Sheet1|Sheet2|Sheet3"));
}

TEST_F(ITPWriter, insuredsCopyOfAnotherRelationshipIsNeitherFilledNorNeeded)
{
    // Without the insured's copy, a template whose third sheet lacks a shape still serves.
    bag.cMkh().setKeiyakusyakankei(8);
    // The same shape is lacking as in the insuredsCopy case above, where relationship 7 makes the
    // write fail.
    useTemplateWithout(3, QStringLiteral("txtInsuredName2"));
    EXPECT_TRUE(write());
}

TEST_F(ITPWriter, noTemplateFolderAnswersFalseAndLeavesTheApplicationUntouched_anotherProductsBagToo)
{
    // Takes away the entry that tells where the templates are. The writer then gives up before it
    // opens anything, so the output is still the only open workbook.
    install.executeOnSystem(QStringLiteral("DELETE FROM T_FILEDIR WHERE Category = 'Template'"));
    EXPECT_FALSE(write());
    EXPECT_FALSE(app.hasQuit());
    EXPECT_EQ(app.Workbooks().Count(), 1);
    // The writer takes its bag by the base type, so another product's bag compiles and has to be
    // turned down at run time with false.
    class OtherBag : public plenora::ApplicationBag
    {
    };
    OtherBag other;
    CLS_MOUSIKOMIITP writer;
    EXPECT_FALSE(writer.ZOVFunc_TransMousikomi(app, out->Name(), other));
}

// The run of its own writes OTHER/申込書.xlsx with the workbook password; a
// failing run leaves the previous file as it was.
TEST_F(ITPWriter, theStandaloneRunWritesTheWorkFileWithThePassword)
{
    bag.cMkh().setKeiyakusyakankei(7);
    // Passes the run, the sheets expected in the file and a way to make a run fail. Here the file
    // holds just the three copied sheets, with no Sheet1 in front. The failure comes from a shape
    // taken out of the contractor's copy, sheet 2 of the template.
    expectStandaloneWorkFile([this] { return CLS_MOUSIKOMIITP().ZOVFunc_MousikomishoShutsuryoku(bag); },
                             {kMain, QStringLiteral("保険契約者控"), QStringLiteral("被保険控")},
                             [this] { useTemplateWithout(2, QStringLiteral("txtInsuredName")); });
}

} // namespace
