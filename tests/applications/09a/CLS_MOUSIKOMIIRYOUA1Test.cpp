/*
 * Checks the entry bag of the whole-life medical (09) application and the writer that turns it
 * into Excel sheets. A writer test fills the bag, calls write() to put the template's sheets into
 * the fixture's workbook, then reads boxes back by sheet number and shape name. Sheet 1 is the
 * sheet the workbook began with, so the main form is sheet 2, the contractor's copy sheet 3 and
 * the insured's copy, where there is one, sheet 4. Failure tests look instead at the answer false
 * and at whether Excel was quit.
 */
#include "applications/09a/CLS_MOUSIKOMIIRYOUA1.h"

#include "applications/09a/CLS_MOUSIKOMIIRYOUA1HENSYU.h"

#include "shell/A_CommonFunction.h"
#include "tests/support/WriterFixture.h"

#include "platform/excel/ExcelError.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

namespace excel = platform::excel;
using plenora::CLS_MOUSIKOMIIRYOUA1;
using plenora::CLS_MOUSIKOMIIRYOUA1HENSYU;
using plenora::PropertyKind;

namespace {

const QString kTemplate = QStringLiteral("申込書_終身医療保険（09）.xlsx");
const QString kMain = QStringLiteral("申込書_終身医療保険（09)");

class IRyouA1Writer : public WriterFixture
{
protected:
    // Builds a new writer for each call and hands it the credit card answer as a callback. The bag
    // is not renewed, so a second call writes the earlier values together with whatever the test
    // has changed since.
    bool write(bool credit = false)
    {
        CLS_MOUSIKOMIIRYOUA1 writer({[credit] { return credit; }});
        return writer.ZOVFunc_TransMousikomi(app, out->Name(), bag);
    }

    CLS_MOUSIKOMIIRYOUA1HENSYU bag;
};

TEST(CLS_MOUSIKOMIIRYOUA1HENSYU, holdsItsThirtySixValuesInOrder_emptyWhenNew)
{
    const auto properties = CLS_MOUSIKOMIIRYOUA1HENSYU::properties();
    // An ASSERT, because the next lines index up to 35 and would read past the end of a shorter
    // table.
    ASSERT_EQ(properties.size(), 36u);
    EXPECT_EQ(properties[0].name, QLatin1StringView("premiumcom"));
    EXPECT_EQ(properties[21].name, QLatin1StringView("contract05returnmonchk"));
    EXPECT_EQ(properties[35].name, QLatin1StringView("beneficiarytype"));
    CLS_MOUSIKOMIIRYOUA1HENSYU fresh;
    for (const auto &p : properties) {
        // The kind decides which of the two member pointers may be called, so a table entry is
        // read through its own getter and expected to be 0 or an empty text.
        if (p.kind == PropertyKind::Integer)
            EXPECT_EQ((fresh.*p.integer)(), 0) << p.name.data();
        else
            EXPECT_EQ((fresh.*p.text)(), QString()) << p.name.data();
    }
}

struct SheetsCase
{
    const char *name;
    qint16 relationship;
    bool insuredCopy;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// SheetsCase; otherwise a failing case is printed as raw bytes.
void PrintTo(const SheetsCase &c, std::ostream *os) { *os << c.name; }

class IRyouA1WriterSheets : public IRyouA1Writer, public testing::WithParamInterface<SheetsCase>
{
};

TEST_P(IRyouA1WriterSheets, copyTheSheetsTheRelationshipAsksForBehindTheFirstSheet)
{
    const SheetsCase &c = GetParam();
    bag.cMkh().setKeiyakusyakankei(c.relationship);
    bag.cMkh().setKeiyakusyakinmusaki(QStringLiteral("ゾヴ工業"));
    ASSERT_TRUE(write());
    QStringList expected = {QStringLiteral("Sheet1"), kMain, QStringLiteral("保険契約者控")};
    if (c.insuredCopy)
        expected << QStringLiteral("被保険者控");
    // The application goes in directly behind Sheet1, which pushes the workbook's other blank
    // sheets to the end.
    expected << QStringLiteral("Sheet2") << QStringLiteral("Sheet3");
    EXPECT_EQ(sheetNames(), expected);
    // The bound takes in the application's sheets only: 2 and 3 without the insured's copy (4 +
    // 0), 2 to 4 with it (4 + 1).
    for (int sheet = 2; sheet < 4 + int(c.insuredCopy); ++sheet)
        EXPECT_TRUE(out->Sheets(sheet).ProtectContents()) << sheet;
    // The employer is printed on the insured's copy only.
    EXPECT_EQ(text(2, QStringLiteral("txtOfficeName")), QString());
    if (c.insuredCopy) {
        EXPECT_EQ(text(4, QStringLiteral("txtOfficeName")), QStringLiteral("ゾヴ工業"));
    }
    EXPECT_FALSE(app.hasQuit());
}

INSTANTIATE_TEST_SUITE_P(Cases, IRyouA1WriterSheets,
                         testing::Values(SheetsCase{"blank", 0, false}, SheetsCase{"corporation", 7, true},
                                         SheetsCase{"employer", 9, true}, SheetsCase{"other", 8, false}),
                         [](const auto &c) { return std::string(c.param.name); });

// What each field writes into its boxes on every sheet is a case folder under
// cases/ (fields_<case>), compared as a whole workbook by IRyouA1WriterCasesTest.cpp.

TEST_F(IRyouA1Writer, theBeneficiaryIsPrintedForTheProductWithoutCashValueOnly)
{
    bag.setBeneficiarytype(2);
    bag.setBeneficiaryname(QStringLiteral("山田花子"));
    bag.setSubstitutename(QStringLiteral("山田次郎"));
    // Choice 1 is the product with cash value. The bag holds beneficiary type 2 and a name all the
    // same, so the empty boxes below come from the writer's own check.
    bag.setInsuranceselect(1);
    ASSERT_TRUE(write());
    EXPECT_EQ(boxes(2, QStringLiteral("txtBeneficiaryType0"), 2), marked(0, 2));
    EXPECT_EQ(text(2, QStringLiteral("txtBeneficiaryName")), QString());
    // The proxy claimant is printed whenever given, whatever the rider choice.
    EXPECT_EQ(text(2, QStringLiteral("txtSubstituteName")), QStringLiteral("山田次郎"));

    // Sheet numbers count from the front of the workbook, so the second application gets a new
    // one, where sheet 2 is again its own main form.
    app.Workbooks().Add();
    out = &app.ActiveWorkbook();
    bag.setInsuranceselect(2);
    ASSERT_TRUE(write());
    EXPECT_EQ(boxes(2, QStringLiteral("txtBeneficiaryType0"), 2), marked(2, 2));
    EXPECT_EQ(text(3, QStringLiteral("txtBeneficiaryName")), QStringLiteral("山田花子"));
}

TEST_F(IRyouA1Writer, companyUseMarksAndRenamedBaseDatesOnTheMainSheet_namesAndPicturesOnTheCopy)
{
    bag.cMkh().setKskokutichk(3);
    bag.cMkh().setKeisankijunbi1(QStringLiteral("2026/07/01"));
    // Relationship 7 also brings the insured's copy, which the last check reads as sheet 4.
    bag.cMkh().setKeiyakusyakankei(7);
    bag.cMkh().setKeiyakusyaseibetu(3);
    bag.cMkh().setKeiyakuhozinnm(QStringLiteral("ゾヴ商事株式会社"));
    bag.cMkh().setKeiyakusyanm(QStringLiteral("代表 一郎"));
    bag.cMkh().setHikeiyakuseinen1(QStringLiteral("05"));
    bag.cMkh().setHikeiyakusyaseinenu(QStringLiteral("3"));
    ASSERT_TRUE(write(true));
    EXPECT_EQ(boxes(2, QStringLiteral("txtSelectType0"), 4), marked(3, 4));
    EXPECT_EQ(text(2, QStringLiteral("txtkeisankijunbi1_")), QStringLiteral("2026/07/01"));
    // On the main sheet the box now answers to the name with the trailing underscore, so looking
    // up the old name throws.
    EXPECT_THROW(out->Sheets(2).Shapes(QStringLiteral("txtkeisankijunbi1")), excel::ExcelError);
    // The copy keeps the names of its base dates and carries the names.
    EXPECT_EQ(text(3, QStringLiteral("txtkeisankijunbi1")), QStringLiteral("2026/07/01"));
    EXPECT_EQ(text(3, QStringLiteral("txtPolicyholderName4")), QStringLiteral("ゾヴ商事株式会社"));
    EXPECT_EQ(text(3, QStringLiteral("txtPolicyholderName5")), QStringLiteral("代表 一郎"));
    EXPECT_EQ(boxes(3, QStringLiteral("txtInsuredYY"), 2), cells(u"0|5"));
    EXPECT_EQ(boxes(3, QStringLiteral("txtInsuredYearType0"), 3, 2), marked(3, 3));
    EXPECT_TRUE(out->Sheets(2).Shapes(QStringLiteral("picCredit1")).Visible());
    EXPECT_TRUE(out->Sheets(3).Shapes(QStringLiteral("picCredit2")).Visible());
    EXPECT_TRUE(out->Sheets(3).Shapes(QStringLiteral("picCredit3")).Visible());
    // The insured's copy marks the card payment beside its caption as the main sheet does.
    EXPECT_TRUE(out->Sheets(4).Shapes(QStringLiteral("picCredit2")).Visible());
}

TEST_F(IRyouA1Writer, withoutTheCreditCardTheCopysPicturesAreHidden)
{
    bag.cMkh().setKeiyakusyakankei(9);
    ASSERT_TRUE(write(false));
    EXPECT_FALSE(out->Sheets(3).Shapes(QStringLiteral("picCredit2")).Visible());
    EXPECT_FALSE(out->Sheets(3).Shapes(QStringLiteral("picCredit3")).Visible());
    EXPECT_FALSE(out->Sheets(4).Shapes(QStringLiteral("picCredit2")).Visible());
}

TEST_F(IRyouA1Writer, aMissingShapeClosesTheTemplateAndQuits)
{
    useTemplateWithout(kTemplate, 1, QStringLiteral("txtInsuredPhone"));
    EXPECT_FALSE(write());
    EXPECT_TRUE(app.hasQuit());
}

TEST_F(IRyouA1Writer, noTemplateFolderOrNoTemplateAnswersFalseAndOpensNothing)
{
    install.executeOnSystem(QStringLiteral("DELETE FROM T_FILEDIR"));
    EXPECT_FALSE(write());
    EXPECT_FALSE(app.hasQuit());
    // Now the folder row exists but leads to a folder this test never creates. Both ways the
    // writer gives up before opening a book, so Excel stays up with the fixture's one workbook.
    install.addFileRow(QStringLiteral("Template"), dir.filePath(QStringLiteral("nothing")));
    EXPECT_FALSE(write());
    EXPECT_FALSE(app.hasQuit());
    EXPECT_EQ(app.Workbooks().Count(), 1);
}

TEST(IRyouA1Amounts, theRiderAmountsAreTheDesignsFiguresInTheFormsUnit)
{
    // 300万 at three places in units of ten: 30.
    EXPECT_EQ(plenora::F_GetKetaMoji(QStringLiteral("300万"), 3, 3, 10), QStringLiteral("30"));
    // A daily amount of 5,000 yen becomes 50, in hundreds of yen.
    EXPECT_EQ(plenora::F_GetKetaMoji(QStringLiteral("5,000"), 5, 3, 1), QStringLiteral("50"));
}

} // namespace
