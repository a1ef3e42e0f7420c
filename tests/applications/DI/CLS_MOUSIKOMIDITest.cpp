/*
 * Drives the application writer CLS_MOUSIKOMIDI and checks the workbook it leaves behind. The
 * fixture holds one entry bag; a test fills it, calls write() and reads the shapes of the output
 * workbook back through boxes(), text() and sheetNames(). Sheets count from 1 and the new ones go
 * in behind the first, so the application is sheet 2, the policyholder's copy sheet 3 and the
 * insured's copy, where one is made, sheet 4. The Boolean result and app.hasQuit() are checked
 * separately, because the kinds of failure differ in whether the application is left running.
 */
#include "applications/DI/CLS_MOUSIKOMIDI.h"

#include "applications/DI/CLS_MOUSIKOMIDIHENSYU.h"

#include "tests/support/WriterFixture.h"

#include "platform/excel/ExcelError.h"

#include <gtest/gtest.h>

#include <ostream>

namespace excel = platform::excel;
using plenora::CLS_MOUSIKOMIDI;
using plenora::CLS_MOUSIKOMIDIHENSYU;

namespace {

class DIWriter : public WriterFixture
{
protected:
    bool write(bool credit = false)
    {
        // The credit card choice goes in as a callable that holds its own copy of the flag. The
        // writer is built anew for each call, so two writes share just app, out and bag.
        CLS_MOUSIKOMIDI writer({[credit] { return credit; }});
        return writer.ZOVFunc_TransMousikomi(app, out->Name(), bag);
    }

    CLS_MOUSIKOMIDIHENSYU bag;
};

const QString kMain = QStringLiteral("申込書_生活障害保障型定期保険");

struct SheetsCase
{
    const char *name;
    // The code as the bag holds it. It is not the box number: 9 marks box 7.
    qint16 relationship;
    int box; // the relationship mark, 0: none
    bool insuredCopy;
};

void PrintTo(const SheetsCase &c, std::ostream *os) { *os << c.name; }

class DIWriterSheets : public DIWriter, public testing::WithParamInterface<SheetsCase>
{
};

TEST_P(DIWriterSheets, copyTheSheetsTheRelationshipAsksForBehindTheFirstSheet)
{
    const SheetsCase &c = GetParam();
    bag.cMkh().setKeiyakusyakankei(c.relationship);
    ASSERT_TRUE(write());
    // Sheet1 to Sheet3 belong to the output workbook itself; the copies must stand between Sheet1
    // and Sheet2, with the insured's copy last among them.
    QStringList expected = {QStringLiteral("Sheet1"), kMain, QStringLiteral("保険契約者控")};
    if (c.insuredCopy)
        expected << QStringLiteral("被保険控");
    expected << QStringLiteral("Sheet2") << QStringLiteral("Sheet3");
    EXPECT_EQ(sheetNames(), expected);
    EXPECT_EQ(boxes(2, QStringLiteral("txtRelationship0"), 8), marked(c.box, 8));
    EXPECT_TRUE(out->Sheets(2).ProtectContents());
    // A count of 1 means that the template was closed again after copying, with the output
    // workbook still open.
    EXPECT_EQ(app.Workbooks().Count(), 1);
    EXPECT_FALSE(app.hasQuit());
}

// Codes 7 and 9 share box 7 and both ask for the insured's copy. 0, -1 and 10 lie outside the list
// of boxes and must leave all eight empty without making the write fail.
INSTANTIATE_TEST_SUITE_P(Cases, DIWriterSheets,
                         testing::Values(SheetsCase{"self", 1, 1, false}, SheetsCase{"corporation", 7, 7, true},
                                         SheetsCase{"employerMarksTheBoxOfSeven", 9, 7, true},
                                         SheetsCase{"other", 8, 8, false}, SheetsCase{"blank", 0, 0, false},
                                         SheetsCase{"nothingChosen", -1, 0, false},
                                         SheetsCase{"beyondTheList", 10, 0, false}),
                         [](const auto &c) { return std::string(c.param.name); });

TEST_F(DIWriter, newBagPrintsEmptyBoxesAndOnlyTheFixedMarks)
{
    ASSERT_TRUE(write());
    // Nothing was set in the bag, yet the fourth of these six boxes and the first of the two below
    // are marked: these marks do not depend on an entry.
    EXPECT_EQ(boxes(2, QStringLiteral("txtInsuranceSelect"), 6), marked(4, 6));
    EXPECT_EQ(boxes(2, QStringLiteral("txtKshoukenryokubunchk"), 2), marked(1, 2));
    EXPECT_EQ(boxes(2, QStringLiteral("txtPolicyholderGenderType0"), 3), marked(0, 3));
    EXPECT_EQ(boxes(2, QStringLiteral("txtPremiumTotal"), 9), QStringList(9, QString()));
    EXPECT_EQ(text(2, QStringLiteral("txtContractDateYes")), QString());
    // The copy has no company-use block and no insured's copy is made.
    EXPECT_THROW(out->Sheets(3).Shapes(QStringLiteral("txtkshubi")), excel::ExcelError);
}

TEST_F(DIWriter, writesBoxesRightAlignedAndLeftToRight)
{
    bag.setContract01payMon(QStringLiteral("1234"));
    bag.setPremiumtotal(QStringLiteral("123456789"));
    bag.setPremiumcom(QStringLiteral("5*00"));
    bag.cMkh().setKeiyakusyayubin1(QStringLiteral("12"));
    bag.cMkh().setHikeiyakuyubin2(QStringLiteral("456789"));
    bag.cMkh().setKstoitiwariai(QStringLiteral("50"));
    ASSERT_TRUE(write());
    // Amounts fill from the right: four digits in seven boxes leave the first three empty.
    EXPECT_EQ(boxes(2, QStringLiteral("txtContract01payMon"), 7), QString::fromUtf16(u"|||1|2|3|4").split(u'|'));
    EXPECT_EQ(boxes(2, QStringLiteral("txtPremiumTotal"), 9), QString::fromUtf16(u"1|2|3|4|5|6|7|8|9").split(u'|'));
    // A character that is no digit keeps its place but prints as an empty box: "5*00" takes the
    // last four of nine boxes as 5, empty, 0, 0.
    EXPECT_EQ(boxes(2, QStringLiteral("txtPremiumCom"), 9), QString::fromUtf16(u"|||||5||0|0").split(u'|'));
    // Postal codes fill from the left instead, so a short one leaves its last box empty, and one
    // too long for its boxes is cut: "456789" prints as 4567.
    EXPECT_EQ(boxes(2, QStringLiteral("txtPolicyholderPostNum0"), 3), QString::fromUtf16(u"1|2|").split(u'|'));
    EXPECT_EQ(boxes(2, QStringLiteral("txtInsuredPostNum1"), 4), QString::fromUtf16(u"4|5|6|7").split(u'|'));
    EXPECT_EQ(boxes(2, QStringLiteral("txtkstoitiwariai"), 3), QString::fromUtf16(u"|5|0").split(u'|'));
}

// DI shares the premium rows of the kit: an advance premium of ten digits is
// refused by name rather than printed as its first nine.
TEST_F(DIWriter, anAdvancePremiumOfTenDigitsIsRefusedNotCut)
{
    bag.setPremiumcom(QStringLiteral("1234567890"));
    // refusal() needs the bag alone, so the message can be had before a workbook is touched.
    EXPECT_EQ(CLS_MOUSIKOMIDI().refusal(bag),
              QStringLiteral("前納保険料「1234567890」は申込書の9桁の欄に記入できません。\n"
                             "申込書はハンド申込書を使用してください。"));
    // The same bag passed to the writer gives False and quits the application.
    EXPECT_FALSE(write());
    EXPECT_TRUE(app.hasQuit());
}

// Each case of this rule is a case folder under cases/ (eras_<case>),
// compared as a whole workbook by DIWriterCasesTest.cpp.

TEST_F(DIWriter, copiesCarryTheNamesAndTheCreditPicturesFollowTheScreen)
{
    // Relationship 7 brings the insured's copy, without which the loop below would find no sheet 4
    // of the application.
    bag.cMkh().setKeiyakusyakankei(7);
    // Sex 3 is what lets the corporation's name through; with 1 the name stays off the sheet, as
    // the next test shows.
    bag.cMkh().setKeiyakusyaseibetu(3);
    bag.cMkh().setKeiyakuhozinnm(QStringLiteral("ゾヴ商事株式会社"));
    bag.cMkh().setKeiyakusyanm(QStringLiteral("代表 一郎"));
    bag.cMkh().setHikeiyakunm(QStringLiteral("山田太郎"));
    bag.cMkh().setKeiyakusyakankei2(QStringLiteral("叔父"));
    ASSERT_TRUE(write(true));
    for (int sheet : {3, 4}) {
        EXPECT_EQ(text(sheet, QStringLiteral("txtPolicyholderName1")), QStringLiteral("ゾヴ商事株式会社"));
        EXPECT_EQ(text(sheet, QStringLiteral("txtPolicyholderName2")), QStringLiteral("代表 一郎"));
        EXPECT_EQ(text(sheet, QStringLiteral("txtInsuredName")), QStringLiteral("山田太郎"));
    }
    EXPECT_TRUE(out->Sheets(2).Shapes(QStringLiteral("picCredit1")).Visible());
    EXPECT_TRUE(out->Sheets(3).Shapes(QStringLiteral("picCredit2")).Visible());
    EXPECT_TRUE(out->Sheets(3).Shapes(QStringLiteral("picCredit3")).Visible());
    EXPECT_EQ(out->Sheets(2).Shapes(QStringLiteral("txtRelationshipOtherTx")).TextFrame().Characters().Font().Size(),
              7.0);
}

TEST_F(DIWriter, withoutTheCreditCardThePicturesAreHidden_andTheCorporationOnlyForSexThree)
{
    bag.cMkh().setKeiyakusyaseibetu(1);
    bag.cMkh().setKeiyakuhozinnm(QStringLiteral("ゾヴ商事株式会社"));
    ASSERT_TRUE(write(false));
    EXPECT_FALSE(out->Sheets(2).Shapes(QStringLiteral("picCredit1")).Visible());
    EXPECT_FALSE(out->Sheets(3).Shapes(QStringLiteral("picCredit2")).Visible());
    EXPECT_EQ(text(3, QStringLiteral("txtPolicyholderName1")), QString());
}

TEST_F(DIWriter, baseDatesAreWrittenThenRenamed)
{
    bag.cMkh().setKeisankijunbi1(QStringLiteral("2026/07/01"));
    bag.cMkh().setKeisankijunbi2(QStringLiteral("2026/06/15"));
    bag.cMkh().setPlenoraver(QStringLiteral("3.00.00"));
    ASSERT_TRUE(write());
    // No relationship is set, so there is no insured's copy and the loop ends at sheet 3.
    for (int sheet : {2, 3}) {
        // The value is found under the name with the trailing underscore, so the renaming must
        // come after the writing and must keep the text.
        EXPECT_EQ(text(sheet, QStringLiteral("txtkeisankijunbi1_")), QStringLiteral("2026/07/01"));
        EXPECT_EQ(text(sheet, QStringLiteral("txtplenoraver_")), QStringLiteral("3.00.00"));
        EXPECT_THROW(out->Sheets(sheet).Shapes(QStringLiteral("txtkeisankijunbi2")), excel::ExcelError);
    }
}

TEST_F(DIWriter, failuresFollowTheirThreeWays)
{
    // Folder missing: False, the application still running.
    install.executeOnSystem(QStringLiteral("DELETE FROM T_FILEDIR"));
    // The result alone would not tell this case from a failed copy; the application left running
    // does.
    EXPECT_FALSE(write());
    EXPECT_FALSE(app.hasQuit());
    // An open error reaches the caller.
    install.addFileRow(QStringLiteral("Template"), dir.filePath(QStringLiteral("nothing")));
    EXPECT_THROW(write(), excel::ExcelError);
    // Another product's bag: False.
    class OtherBag : public plenora::ApplicationBag
    {
    };
    // The writer accepts the base type ApplicationBag, so a wrong bag compiles and has to be
    // turned away at run time.
    OtherBag other;
    CLS_MOUSIKOMIDI writer;
    EXPECT_FALSE(writer.ZOVFunc_TransMousikomi(app, out->Name(), other));
}

TEST_F(DIWriter, failingCopyClosesTheTemplateAndQuits)
{
    // The writer lives inside the lambda and is already destroyed when hasQuit() is read below.
    EXPECT_FALSE([&] {
        CLS_MOUSIKOMIDI writer;
        return writer.ZOVFunc_TransMousikomi(app, QStringLiteral("NoSuchBook"), bag);
    }());
    EXPECT_TRUE(app.hasQuit());
}

} // namespace
