/*
 * Fills the application's bag by hand, has the writer put it into a workbook and reads the result
 * back shape by shape. Tests set fields on the shared bag, then call write(), which passes on the
 * writer's own result. The writer adds its sheets after Sheet1 of the workbook held by out, so
 * sheet 2 is the main application and sheet 3 the policyholder's copy. The last two tests cover
 * runs that must return false.
 */
#include "applications/wlm12/CLS_MOUSIKOMIWLM12.h"

#include "applications/wlm12/CLS_MOUSIKOMIWLM12HENSYU.h"

#include "tests/support/WriterFixture.h"

#include <gtest/gtest.h>

#include <ostream>

namespace excel = platform::excel;
using plenora::CLS_MOUSIKOMIWLM12;
using plenora::CLS_MOUSIKOMIWLM12HENSYU;

namespace {

// The opening parenthesis is full-width and the closing one half-width; the sheet is found and
// compared by this exact text.
const QString kMain = QStringLiteral("申込書_終身医療保険（12)");

class WLM12Writer : public WriterFixture
{
protected:
    bool write(bool credit = false)
    {
        // The credit flag reaches the writer as a callback that captured it by value.
        CLS_MOUSIKOMIWLM12 writer({[credit] { return credit; }});
        return writer.ZOVFunc_TransMousikomi(app, out->Name(), bag);
    }

    CLS_MOUSIKOMIWLM12HENSYU bag;
};

struct SheetsCase
{
    const char *name;
    qint16 relationship;
    // The one box to be marked among the eight, counted from 1; with 0 none may be marked.
    int box;
    bool insuredCopy;
};
void PrintTo(const SheetsCase &c, std::ostream *os) { *os << c.name; }

class WLM12WriterSheets : public WLM12Writer, public testing::WithParamInterface<SheetsCase>
{
};

TEST_P(WLM12WriterSheets, copyTheSheetsTheRelationshipAsksFor)
{
    const SheetsCase &c = GetParam();
    bag.cMkh().setKeiyakusyakankei(c.relationship);
    ASSERT_TRUE(write());
    QStringList expected = {QStringLiteral("Sheet1"), kMain, QStringLiteral("保険契約者控")};
    if (c.insuredCopy)
        expected << QStringLiteral("被保険控");
    expected << QStringLiteral("Sheet2") << QStringLiteral("Sheet3");
    EXPECT_EQ(sheetNames(), expected);
    EXPECT_EQ(boxes(2, QStringLiteral("txtRelationship0"), 8), marked(c.box, 8));
    EXPECT_TRUE(out->Sheets(2).ProtectContents());
}

// The relationship number is not always the box number: 9 shares box 7 and the insured's copy with
// 7, while 10 marks nothing and the write still succeeds.
INSTANTIATE_TEST_SUITE_P(Cases, WLM12WriterSheets,
                         testing::Values(SheetsCase{"spouse", 2, 2, false}, SheetsCase{"corporation", 7, 7, true},
                                         SheetsCase{"employerMarksTheBoxOfSeven", 9, 7, true},
                                         SheetsCase{"beyondTheList", 10, 0, false}),
                         [](const auto &c) { return std::string(c.param.name); });

// How the main contract stands by its way of payment (the line that applies
// right-aligned, the other left to right) and the type it marks are case
// folders under cases/ (contract_<case>), compared as a whole workbook by
// WLM12WriterCasesTest.cpp.

QStringList split(const char16_t *boxes) { return QString::fromUtf16(boxes).split(u'|'); }

TEST_F(WLM12Writer, writesThePremiumsRidersAndCompanyUseBlock)
{
    bag.setPremiumtotal(QStringLiteral("123456789"));
    bag.setPremiumcom(QStringLiteral("12345"));
    bag.setContract05payMon(QStringLiteral("20"));
    bag.setContract03returnchk(1);
    bag.setContract06returnchk(1);
    bag.setPaymentterm(3);
    bag.cMkh().setKskokutichk(4);
    bag.cMkh().setKeiyakusyaseinen(4);
    bag.cMkh().setHikeiyakusyaseinenu(QStringLiteral("3"));
    ASSERT_TRUE(write(true));
    // A nine-digit premium fills its nine boxes (a longer one is refused:
    // the 0CV writer's tests and the kit's).
    EXPECT_EQ(boxes(2, QStringLiteral("txtPremiumTotal"), 9).join(QString()), QStringLiteral("123456789"));
    // Right-aligned: five digits in nine boxes leave the first four empty, just as 20 in three
    // boxes leaves one.
    EXPECT_EQ(boxes(2, QStringLiteral("txtPremiumCom"), 9), split(u"||||1|2|3|4|5"));
    EXPECT_EQ(boxes(2, QStringLiteral("txtContract05payMon"), 3), split(u"|2|0"));
    EXPECT_EQ(text(2, QStringLiteral("txtContract03returnMonChk")), QStringLiteral("●"));
    EXPECT_EQ(text(2, QStringLiteral("txtContract04returnMonChk")), QString());
    EXPECT_EQ(text(2, QStringLiteral("txtContract06returnMonChk")), QStringLiteral("●"));
    EXPECT_EQ(boxes(2, QStringLiteral("txtPaymentTerms"), 3), marked(3, 3));
    EXPECT_EQ(boxes(2, QStringLiteral("txtSelectType0"), 4), marked(4, 4));
    // 令和 for both persons.
    EXPECT_EQ(boxes(2, QStringLiteral("txtPolicyholderYearType0"), 4), marked(4, 4));
    // The insured's row has three boxes against the policyholder's four, so the same era is number
    // 3 here and 4 above.
    EXPECT_EQ(boxes(2, QStringLiteral("txtInsuredYearType0"), 3), marked(3, 3));
    EXPECT_TRUE(out->Sheets(2).Shapes(QStringLiteral("picCredit1")).Visible());
    EXPECT_TRUE(out->Sheets(3).Shapes(QStringLiteral("picCredit3")).Visible());
    // Only the shape's presence is checked: looking it up by name must not throw.
    EXPECT_NO_THROW(out->Sheets(2).Shapes(QStringLiteral("txtkeisankijunbi1_")));
}

TEST_F(WLM12Writer, aTemplateMissingOneShapeIsClosedAndTheApplicationQuit)
{
    // A copy of the template whose premium box is gone.
    useTemplateWithout(QStringLiteral("申込書_無解約終身医療保険(12).xlsx"), kMain, QStringLiteral("txtPremiumTotal1"));
    EXPECT_FALSE(write());
    // Returning false is not enough here: the application must have quit too.
    EXPECT_TRUE(app.hasQuit());
}

TEST_F(WLM12Writer, anotherProductsBagIsRefused)
{
    class OtherBag : public plenora::ApplicationBag
    {
    };
    OtherBag other;
    CLS_MOUSIKOMIWLM12 writer;
    EXPECT_FALSE(writer.ZOVFunc_TransMousikomi(app, out->Name(), other));
    // Still only Sheet1 to Sheet3, so the refusal has copied nothing into the workbook.
    EXPECT_EQ(sheetNames().size(), 3);
}

} // namespace
