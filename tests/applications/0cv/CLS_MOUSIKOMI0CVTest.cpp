/*
 * Fills a product bag, has the writer transfer it into an open workbook, and reads the result back
 * from the shapes on its sheets. The bag belongs to the fixture, so a test sets its values first,
 * writes, and inspects the sheets afterwards. A choice is read as the numbers of the group members
 * whose outline is visible, a mark or name as the text of its box. The failing runs check the
 * false result together with the state of the application or the sheet list.
 */
#include "applications/0cv/CLS_MOUSIKOMI0CV.h"

#include "applications/0cv/CLS_MOUSIKOMI0CVHENSYU.h"

#include "tests/support/WriterFixture.h"

#include "platform/excel/Shape.h"

#include <gtest/gtest.h>

#include <ostream>

namespace excel = platform::excel;
using plenora::CLS_MOUSIKOMI0CV;
using plenora::CLS_MOUSIKOMI0CVHENSYU;

namespace {

const QString kMain = QStringLiteral("申込書_0CV");
const QString kTemplate = QStringLiteral("申込書_無解約払いもどし金型定期保険.xlsx");

class ZeroCvWriter : public WriterFixture
{
protected:
    bool write(bool credit = false)
    {
        // The credit flag reaches the writer as a callable given to its constructor, not through
        // the bag.
        CLS_MOUSIKOMI0CV writer({[credit] { return credit; }});
        return writer.ZOVFunc_TransMousikomi(app, out->Name(), bag);
    }
    // Sheets are counted from 1: the main form is 2 and the policyholder's copy is 3. Index 4 is
    // the insured's copy when there is one, otherwise Sheet2.
    excel::Shape shape(int sheet, const QString &name) { return out->Sheets(sheet).Shapes(name); }
    // The texts of boxes 1 … count of the family `base`, joined by '|'.
    QString boxes(int sheet, const QString &base, int count)
    {
        // The qualified name picks the base version, which this one hides. An empty box still
        // takes its place between the bars, so a mark in the second of three reads "|●|".
        return WriterFixture::boxes(sheet, base, count).join(u'|');
    }
    // The members of an outline group whose outline shows ("" for none); every
    // fill of the group must be hidden.
    QString outlines(int sheet, const QString &base, int count)
    {
        QStringList shown;
        for (int i = 1; i <= count; ++i) {
            // A group of one has no number in its shape name: picContractDateYes is looked up as
            // it stands and reported as "1", while a group of three is looked up with the suffixes
            // 1 to 3.
            excel::Shape member = shape(sheet, count == 1 ? base : base + QString::number(i));
            // The expectation does not stop the loop, so one visible fill still lets the remaining
            // members be examined; the message names the group and the member.
            EXPECT_FALSE(member.Fill().Visible()) << qPrintable(base) << i;
            if (member.Line().Visible())
                shown << QString::number(i);
        }
        return shown.join(u',');
    }

    // GoogleTest builds a new fixture object for each test, so no value set here carries over to
    // the next one.
    CLS_MOUSIKOMI0CVHENSYU bag;
};

// One relationship code with the outline it must show and whether the insured's copy is added to
// the workbook.
struct SheetsCase
{
    const char *name;
    qint16 relationship;
    const char *outline;
    bool insuredCopy;
};
void PrintTo(const SheetsCase &c, std::ostream *os) { *os << c.name; }

class ZeroCvWriterSheets : public ZeroCvWriter, public testing::WithParamInterface<SheetsCase>
{
};

TEST_P(ZeroCvWriterSheets, copyTheSheetsTheRelationshipAsksForAndOutlineItsChoice)
{
    const SheetsCase &c = GetParam();
    bag.cMkh().setKeiyakusyakankei(c.relationship);
    ASSERT_TRUE(write());
    QStringList expected = {QStringLiteral("Sheet1"), kMain, QStringLiteral("保険契約者控")};
    if (c.insuredCopy)
        expected << QStringLiteral("被保険控");
    expected << QStringLiteral("Sheet2") << QStringLiteral("Sheet3");
    EXPECT_EQ(sheetNames(), expected);
    // The bound follows the copy: without it the loop covers sheets 2 and 3, with it 2 to 4, so
    // the relationship must be outlined alike on the form and its copies.
    for (int sheet = 2; sheet < 4 + int(c.insuredCopy); ++sheet) {
        EXPECT_EQ(outlines(sheet, QStringLiteral("picRelationship0"), 8), QString::fromLatin1(c.outline));
        EXPECT_TRUE(out->Sheets(sheet).ProtectContents());
    }
}

// The group has eight members, so code 9 has none of its own: it outlines 7 and brings the
// insured's copy, just as 7 does. Code 8 is outlined as itself, and 0 leaves the group bare.
INSTANTIATE_TEST_SUITE_P(Cases, ZeroCvWriterSheets,
                         testing::Values(SheetsCase{"spouse", 2, "2", false}, SheetsCase{"corporation", 7, "7", true},
                                         SheetsCase{"employerOutlinesTheCorporation", 9, "7", true},
                                         SheetsCase{"none", 0, "", false}, SheetsCase{"other", 8, "8", false}),
                         [](const auto &c) { return std::string(c.param.name); });

TEST_F(ZeroCvWriter, outlinesTheChosenEntriesAndMarksSexErasBeneficiaryAndSelection)
{
    bag.cMkh().setKeiyakusyahukenc(3);
    bag.cMkh().setKeiyakusyaseibetu(2);
    bag.cMkh().setKeiyakusyaseinen(4);
    bag.cMkh().setHikeiyakusyaseibetu(1);
    // The insured's era is set as text and has three boxes, the contractor's is a number with
    // four. The last box is the same era in both, so code 3 here and code 4 above mean the same.
    bag.cMkh().setHikeiyakusyaseinenu(QStringLiteral("3"));
    bag.cMkh().setHikeiyakunensyu(3);
    bag.cMkh().setKskokutichk(3);
    bag.setBeneficiarytype(1);
    bag.setPaymentterm(3);
    bag.setPaymenttype(3);
    bag.setContractdateyes(1);
    // Zero is the unticked state and must leave the single outline hidden, unlike the 1 given to
    // the contract date.
    bag.setSpecialcontractyes(0);
    bag.setNenkintokuyakuhuka(1);
    bag.setNenkinkikan(QStringLiteral("5年"));
    ASSERT_TRUE(write());
    EXPECT_EQ(outlines(2, QStringLiteral("picRelationshipInfant0"), 3), u"3");
    // No income bracket is ever outlined.
    EXPECT_EQ(outlines(2, QStringLiteral("picAnnualSalary0"), 8), QString());
    EXPECT_EQ(outlines(2, QStringLiteral("picPaymentTerms"), 3), u"3");
    EXPECT_EQ(outlines(2, QStringLiteral("picPaymentType"), 4), u"3");
    EXPECT_EQ(outlines(2, QStringLiteral("picContractDateYes"), 1), u"1");
    EXPECT_EQ(outlines(2, QStringLiteral("picSpecialContractYes"), 1), QString());
    EXPECT_EQ(outlines(2, QStringLiteral("picNenkinTokuhuka"), 1), u"1");
    // The text "5年" selects the third of the four periods, read here on the policyholder's copy.
    EXPECT_EQ(outlines(3, QStringLiteral("picNenkinKikan"), 4), u"3");
    EXPECT_EQ(boxes(2, QStringLiteral("txtPolicyholderGenderType0"), 3), u"|●|");
    // 令和 for both persons.
    EXPECT_EQ(boxes(2, QStringLiteral("txtPolicyholderYearType0"), 4), u"|||●");
    EXPECT_EQ(boxes(2, QStringLiteral("txtInsuredYearType0"), 3), u"||●");
    EXPECT_EQ(boxes(2, QStringLiteral("txtInsuredGenderType0"), 2), u"●|");
    EXPECT_EQ(boxes(2, QStringLiteral("txtBeneficiaryType0"), 2), u"●|");
    EXPECT_EQ(boxes(2, QStringLiteral("txtSelectType0"), 4), u"||●|");
}

// The outlines of the payment and of the period (the period compared as the
// whole text the form kept, blanks and all) and the digits of the amount boxes
// are case folders under cases/ (choices_<case>, boxes_<case>), compared as a
// whole workbook by ZeroCvWriterCasesTest.cpp.

TEST_F(ZeroCvWriter, fillsTheCopiesNamesCreditPicturesAndBaseDates)
{
    // Code 7 brings the insured's copy; without it sheet 4 would be Sheet2, which the loop below
    // could not read as a copy.
    bag.cMkh().setKeiyakusyakankei(7);
    bag.cMkh().setKeiyakusyaseibetu(3);
    bag.cMkh().setKeiyakuhozinnm(QStringLiteral("ゾヴ商事株式会社"));
    bag.cMkh().setKeiyakusyanm(QStringLiteral("山田太郎"));
    bag.cMkh().setHikeiyakunm(QStringLiteral("山田花子"));
    bag.cMkh().setKeisankijunbi1(QStringLiteral("2026/07/01"));
    ASSERT_TRUE(write(true));
    for (int sheet : {3, 4}) {
        EXPECT_EQ(text(sheet, QStringLiteral("txtPolicyholderName1")), QStringLiteral("ゾヴ商事株式会社"));
        EXPECT_EQ(text(sheet, QStringLiteral("txtPolicyholderName2")), QStringLiteral("山田太郎"));
        EXPECT_EQ(text(sheet, QStringLiteral("txtInsuredName")), QStringLiteral("山田花子"));
    }
    EXPECT_TRUE(shape(2, QStringLiteral("picCredit1")).Visible());
    EXPECT_TRUE(shape(3, QStringLiteral("picCredit2")).Visible());
    EXPECT_TRUE(shape(3, QStringLiteral("picCredit3")).Visible());
    for (int sheet : {2, 3, 4})
        EXPECT_EQ(text(sheet, QStringLiteral("txtkeisankijunbi1_")), QStringLiteral("2026/07/01"));
}

TEST_F(ZeroCvWriter, aTemplateMissingOneShapeIsClosedAndTheApplicationQuit)
{
    // A copy of the template whose annuity-period outline is gone.
    useTemplateWithout(kTemplate, kMain, QStringLiteral("picNenkinKikan4"));
    // No period is set in the bag, yet the missing outline still fails the write.
    EXPECT_FALSE(write());
    EXPECT_TRUE(app.hasQuit());
}

// The premiums have nine boxes: a longer one is refused, named, and the run
// fails like any failed fill (template closed, application quit) rather than
// print its first nine digits.
struct LongPremium
{
    const char *name;
    // A pointer to the setter lets one test body lengthen either premium.
    void (CLS_MOUSIKOMI0CVHENSYU::*set)(const QString &);
    const char16_t *named;
};
void PrintTo(const LongPremium &c, std::ostream *os) { *os << c.name; }

class ZeroCvLongPremium : public ZeroCvWriter, public testing::WithParamInterface<LongPremium>
{
};

TEST_P(ZeroCvLongPremium, isRefusedNamedNotCut)
{
    // Both premiums start at nine digits, the longest that fits, so the refusal is empty at first.
    // Just one then grows to ten, which ties the message to that premium.
    bag.setPremiumtotal(QStringLiteral("123456789"));
    bag.setPremiumcom(QStringLiteral("123456789"));
    CLS_MOUSIKOMI0CV writer;
    EXPECT_EQ(writer.refusal(bag), QString());
    (bag.*GetParam().set)(QStringLiteral("1234567890"));
    EXPECT_EQ(writer.refusal(bag),
              QString::fromUtf16(GetParam().named)
                  + QStringLiteral(
                      "「1234567890」は申込書の9桁の欄に記入できません。\n申込書はハンド申込書を使用してください。"));
    EXPECT_FALSE(writer.ZOVFunc_TransMousikomi(app, out->Name(), bag));
    EXPECT_TRUE(app.hasQuit());
}

INSTANTIATE_TEST_SUITE_P(Cases, ZeroCvLongPremium,
                         testing::Values(LongPremium{"total", &CLS_MOUSIKOMI0CVHENSYU::setPremiumtotal, u"合計保険料"},
                                         LongPremium{"advance", &CLS_MOUSIKOMI0CVHENSYU::setPremiumcom, u"前納保険料"}),
                         [](const auto &c) { return std::string(c.param.name); });

TEST_F(ZeroCvWriter, anotherProductsBagIsRefused)
{
    class OtherBag : public plenora::ApplicationBag
    {
    };
    OtherBag other;
    CLS_MOUSIKOMI0CV writer;
    EXPECT_FALSE(writer.ZOVFunc_TransMousikomi(app, out->Name(), other));
    // The three sheets are Sheet1, Sheet2 and Sheet3: no form sheet was copied in before the bag
    // was refused.
    EXPECT_EQ(sheetNames().size(), 3);
}

} // namespace
