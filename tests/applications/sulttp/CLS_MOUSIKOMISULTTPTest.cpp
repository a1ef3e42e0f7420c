/*
 * Runs the writer against a fresh workbook and reads back the sheets and the text boxes it filled.
 * Each test sets values in the fixture's bag, calls write() and then inspects out; the
 * relationship decides how many sheets are copied, the type which box is marked. Failing runs use
 * a template that lacks a shape or a bag of another class. The last test needs no workbook and
 * checks the property table of the bag.
 */
#include "applications/sulttp/CLS_MOUSIKOMISULTTP.h"

#include "applications/sulttp/CLS_MOUSIKOMISULTTPHENSYU.h"

#include "tests/support/WriterFixture.h"

#include <gtest/gtest.h>

#include <ostream>

namespace excel = platform::excel;
using plenora::CLS_MOUSIKOMISULTTP;
using plenora::CLS_MOUSIKOMISULTTPHENSYU;

namespace {

const QString kMain = QStringLiteral("限定告知型終身医療保険(低払いもどし金型)");
const QString kTemplate = QStringLiteral("申込書_限定告知型終身医療保険(払低いもどし金型).xlsx");

class SulttpWriter : public WriterFixture
{
protected:
    bool write(bool credit = false)
    {
        // The credit choice reaches the writer as a callback, not as a value; the flag is captured
        // by copy, so the callback does not depend on the parameter.
        CLS_MOUSIKOMISULTTP writer({[credit] { return credit; }});
        return writer.ZOVFunc_TransMousikomi(app, out->Name(), bag);
    }
    // The texts of boxes 1 … count of the family `base`, joined by '|'.
    QString boxes(int sheet, const QString &base, int count)
    {
        // Empty boxes keep their place between the bars, so a comparison also shows in which box a
        // character stands.
        return WriterFixture::boxes(sheet, base, count).join(u'|');
    }

    CLS_MOUSIKOMISULTTPHENSYU bag;
};

struct SheetsCase
{
    const char *name;
    qint16 relationship;
    qint16 type;
    // Number of the box expected to carry the mark, counted from 1; 0 means that no box is marked.
    int typeBox;
    bool insuredCopy;
};
// Has to stay in the namespace of SheetsCase for GoogleTest to find it; failures then show the
// case name.
void PrintTo(const SheetsCase &c, std::ostream *os) { *os << c.name; }

class SulttpWriterSheets : public SulttpWriter, public testing::WithParamInterface<SheetsCase>
{
};

// The back of the insured's copy always follows the filled sheets.
TEST_P(SulttpWriterSheets, copyTheSheetsTheRelationshipAsksForAndMarkTheType)
{
    const SheetsCase &c = GetParam();
    bag.cMkh().setKeiyakusyakankei(c.relationship);
    bag.setSulttpType(c.type);
    ASSERT_TRUE(write());
    // The new sheets go in behind Sheet1 and ahead of Sheet2, so the first filled sheet is number
    // 2.
    QStringList expected = {QStringLiteral("Sheet1"), kMain, QStringLiteral("保険契約者控")};
    if (c.insuredCopy)
        expected << QStringLiteral("被保険控");
    expected << QStringLiteral("被保険控裏面") << QStringLiteral("Sheet2") << QStringLiteral("Sheet3");
    EXPECT_EQ(sheetNames(), expected);
    // One entry for each of the eleven type boxes. Type 6 marks the sixth, index 5; type 12 lies
    // beyond the last box and leaves them all empty.
    QStringList marks(11, QString());
    if (c.typeBox > 0)
        marks[c.typeBox - 1] = QStringLiteral("●");
    // Covers the filled sheets only: 2 and 3, or 2 to 4 when the insured's copy is there.
    for (int sheet = 2; sheet < 4 + int(c.insuredCopy); ++sheet)
        EXPECT_EQ(boxes(sheet, QStringLiteral("txtSULTTPType"), 11), marks.join(u'|')) << sheet;
    // Sheet 4 without the insured's copy, sheet 5 with it.
    const int back = 4 + int(c.insuredCopy);
    EXPECT_TRUE(out->Sheets(back).ProtectContents());
    EXPECT_EQ(out->Sheets(back).Shapes().Count(), 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, SulttpWriterSheets,
                         testing::Values(SheetsCase{"spouseSixtyFive", 2, 6, 6, false},
                                         SheetsCase{"corporationTwentyYears", 7, 11, 11, true},
                                         SheetsCase{"employerFirstType", 9, 1, 1, true},
                                         SheetsCase{"noType", 0, 0, 0, false},
                                         SheetsCase{"typeBeyondTheList", 8, 12, 0, false}),
                         [](const auto &c) { return std::string(c.param.name); });

TEST_F(SulttpWriter, writesTheContractLinePremiumsAndCompanyCodesWithoutSelectionMarks)
{
    bag.setContract01age(QStringLiteral("98"));
    bag.setContract01payMon(QStringLiteral("30"));
    bag.setPremiumtotal(QStringLiteral("1234567"));
    bag.setPremiumpaynum(QStringLiteral("0"));
    bag.setPaymentterm(3);
    bag.setPaymenttype(3);
    bag.setContractdateyes(1);
    bag.setBeneficiarytype(2);
    bag.setBeneficiaryname(QStringLiteral("山田次郎"));
    bag.cMkh().setKeiyakusyaseinen(4);
    bag.cMkh().setHikeiyakusyaseinenu(QStringLiteral("3"));
    bag.cMkh().setKskokakubangou(QStringLiteral("1234567"));
    bag.cMkh().setKeisankijunbi2(QStringLiteral("2026/06/15"));
    ASSERT_TRUE(write(true));
    EXPECT_EQ(boxes(2, QStringLiteral("txtContract01age"), 2), u"9|8");
    // Amounts are set flush right: 30 in three boxes leaves the first one empty, and the seven
    // digits of the premium leave two of nine.
    EXPECT_EQ(boxes(2, QStringLiteral("txtContract01payMon"), 3), u"|3|0");
    EXPECT_EQ(boxes(2, QStringLiteral("txtPremiumTotal"), 9), u"||1|2|3|4|5|6|7");
    // A zero is a value of its own here and must not be left out like an empty entry.
    EXPECT_EQ(text(2, QStringLiteral("txtPremiumPayNum")), QStringLiteral("0"));
    EXPECT_EQ(boxes(2, QStringLiteral("txtPaymentTerms"), 3), u"||●");
    EXPECT_EQ(boxes(2, QStringLiteral("txtPaymentType"), 4), u"||●|");
    EXPECT_EQ(text(2, QStringLiteral("txtContractDateYes")), QStringLiteral("●"));
    EXPECT_EQ(boxes(2, QStringLiteral("txtBeneficiaryType0"), 2), u"|●");
    // Read from sheet 3, the contractor's copy, to show that entries reach the copies as well as
    // the first sheet.
    EXPECT_EQ(text(3, QStringLiteral("txtBeneficiaryName")), QStringLiteral("山田次郎"));
    // 令和 for both persons.
    EXPECT_EQ(boxes(2, QStringLiteral("txtPolicyholderYearType0"), 4), u"|||●");
    EXPECT_EQ(boxes(2, QStringLiteral("txtInsuredYearType0"), 3), u"||●");
    // A code longer than its boxes keeps its first characters.
    EXPECT_EQ(boxes(2, QStringLiteral("txtkskokakubangou"), 5), u"1|2|3|4|5");
    // Both credit pictures depend on the callback, which write(true) makes answer yes.
    EXPECT_TRUE(out->Sheets(2).Shapes(QStringLiteral("picCredit1")).Visible());
    EXPECT_TRUE(out->Sheets(3).Shapes(QStringLiteral("picCredit2")).Visible());
    EXPECT_EQ(text(2, QStringLiteral("txtkeisankijunbi2_")), QStringLiteral("2026/06/15"));
}

// A sum or term that does not fit its boxes is left for the operator to write
// by hand: each case of that rule is a case folder under cases/ (sums_<case>),
// compared as a whole workbook by SULTTPWriterCasesTest.cpp.

TEST_F(SulttpWriter, aTemplateMissingOneShapeIsClosedAndTheApplicationQuit)
{
    // A copy of the template whose last type box is gone from the insured's copy.
    useTemplateWithout(kTemplate, QStringLiteral("被保険控"), QStringLiteral("txtSULTTPType11"));
    // Without the insured's copy the template serves.
    bag.cMkh().setKeiyakusyakankei(2);
    EXPECT_TRUE(write());
    bag.cMkh().setKeiyakusyakankei(7);
    // The bag's type is still 0, so no box would be marked, yet the missing eleventh box fails the
    // run: the writer needs every type box to be present.
    EXPECT_FALSE(write());
    // The failed run ends the application for good, so this has to be the last use of it in the
    // test.
    EXPECT_TRUE(app.hasQuit());
}

TEST_F(SulttpWriter, anotherProductsBagIsRefused)
{
    // Shares only the base class with the bag the writer expects.
    class OtherBag : public plenora::ApplicationBag
    {
    };
    OtherBag other;
    CLS_MOUSIKOMISULTTP writer;
    EXPECT_FALSE(writer.ZOVFunc_TransMousikomi(app, out->Name(), other));
    // Still the three sheets the workbook started with: the refusal comes before any template
    // sheet is copied.
    EXPECT_EQ(sheetNames().size(), 3);
}

TEST(CLS_MOUSIKOMISULTTPHENSYU, holdsEighteenValuesInTheOrderOfTheRecordAndStartsEmpty)
{
    const auto properties = CLS_MOUSIKOMISULTTPHENSYU::properties();
    ASSERT_EQ(properties.size(), 18u);
    // The position in the table is part of the record's layout, so inserting a property ahead of
    // these two would shift them and fail here.
    EXPECT_EQ(properties[6].name, QLatin1StringView("SulttpType"));
    EXPECT_EQ(properties[8].name, QLatin1StringView("contract01age"));
    const CLS_MOUSIKOMISULTTPHENSYU bag;
    for (const auto &p : properties) {
        // The kind tells which of the two accessors to call; a property is read either as a number
        // or as a text.
        if (p.kind == plenora::PropertyKind::Integer)
            EXPECT_EQ((bag.*p.integer)(), 0) << p.name.data();
        else
            EXPECT_EQ((bag.*p.text)(), QString()) << p.name.data();
    }
    EXPECT_NE(&bag.cMkh(), nullptr);
    // A new bag already comes with its cTor object, so it can be used without creating one first.
    EXPECT_NE(bag.cTor(), nullptr);
}

} // namespace
