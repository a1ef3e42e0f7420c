/*
 * Fills a bag of form values, hands it to the application writer and reads back the shapes of the
 * workbook it wrote. The fixture holds the bag, and write() passes it on with the output
 * workbook's name, so values must be set before that call. The relationship code decides whether
 * the insured's copy exists as sheet 4, and the tests that read that sheet set 7 or 9 first. The
 * failure tests tell three outcomes apart: false with the application quit, false with it left
 * running, and an ExcelError that reaches the caller.
 */
#include "applications/09b/CLS_MOUSIKOMIIRYOUB.h"

#include "applications/09b/CLS_MOUSIKOMIIRYOUBHENSYU.h"

#include "tests/support/CaseName.h"
#include "tests/support/WriterFixture.h"

#include "platform/excel/ExcelError.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

namespace excel = platform::excel;
using plenora::CLS_MOUSIKOMIIRYOUB;
using plenora::CLS_MOUSIKOMIIRYOUBHENSYU;
using plenora::PropertyKind;
using Bag = CLS_MOUSIKOMIIRYOUBHENSYU;

namespace {

const QString kTemplate = QStringLiteral("申込書_入院保障保険（終身型 09）.xltx");
// The sheet name closes with a half-width parenthesis and the template's file name with a
// full-width one. The sheet list is compared literally, so evening out the two would fail the
// sheet tests.
const QString kMain = QStringLiteral("入院保障保険（終身型 09)");

class IRyouBWriter : public WriterFixture
{
protected:
    bool write(bool credit = false)
    {
        CLS_MOUSIKOMIIRYOUB writer({[credit] { return credit; }});
        // The workbook goes in by name, so a test that writes twice must point `out` at the new
        // workbook first.
        return writer.ZOVFunc_TransMousikomi(app, out->Name(), bag);
    }
    // The sheets of the output that carry the page fields: the main sheet,
    // the contractor's copy and, when asked for, the insured's copy.
    std::vector<int> pageSheets() const
    {
        // Sheet numbers count from 1, and sheet 1 stays the workbook's own Sheet1, so the written
        // sheets begin at 2. The bag is read again here: the relationship must not change between
        // write() and this call.
        return bag.cMkh().keiyakusyakankei() == 7 || bag.cMkh().keiyakusyakankei() == 9 ? std::vector<int>{2, 3, 4}
                                                                                        : std::vector<int>{2, 3};
    }

    Bag bag;
};

TEST(CLS_MOUSIKOMIIRYOUBHENSYU, holdsItsTwentyEightValuesInOrder_emptyWhenNew)
{
    const auto properties = Bag::properties();
    // An assertion that ends the test, since the reads below go up to index 27.
    ASSERT_EQ(properties.size(), 28u);
    EXPECT_EQ(properties[0].name, QLatin1StringView("premiumcom"));
    EXPECT_EQ(properties[11].name, QLatin1StringView("contract02age"));
    EXPECT_EQ(properties[27].name, QLatin1StringView("beneficiarytype"));
    Bag fresh;
    for (const auto &p : properties) {
        if (p.kind == PropertyKind::Integer)
            EXPECT_EQ((fresh.*p.integer)(), 0) << p.name.data();
        else
            EXPECT_EQ((fresh.*p.text)(), QString()) << p.name.data();
    }
    // cMkh is one object: a value set through it is seen again; cTor is another.
    fresh.cMkh().setKeiyakusyanm(QStringLiteral("山田 一郎"));
    EXPECT_EQ(fresh.cMkh().keiyakusyanm(), QStringLiteral("山田 一郎"));
    EXPECT_NE(fresh.cTor(), nullptr);
}

// --- the sheets a relationship asks for --------------------------------------------

struct SheetsCase
{
    const char *name;
    qint16 relationship;
    bool insuredCopy;
};
// gtest picks this overload up when it prints a parameter, so a failure shows the case's name
// instead of the raw bytes of the struct.
void PrintTo(const SheetsCase &c, std::ostream *os) { *os << c.name; }

class IRyouBWriterSheets : public IRyouBWriter, public testing::WithParamInterface<SheetsCase>
{
};

TEST_P(IRyouBWriterSheets, copyTheSheetsTheRelationshipAsksForBehindTheFirstSheet)
{
    const SheetsCase &c = GetParam();
    bag.cMkh().setKeiyakusyakankei(c.relationship);
    bag.cMkh().setKeiyakusyakinmusaki(QStringLiteral("ゾヴ工業"));
    // Set to show that it goes nowhere: sheets 2 and 3 have no txtInsuredAddress01 shape to take
    // it.
    bag.cMkh().setHikeiyakuad1(QStringLiteral("同上"));
    bag.cMkh().setHikeiyakuad2(QStringLiteral("東京都千代田区丸の内1-1"));
    bag.cMkh().setHikeiyakunensyu(3);
    ASSERT_TRUE(write());
    QStringList expected = {QStringLiteral("Sheet1"), kMain, QStringLiteral("保険契約者控")};
    // The copies go in between Sheet1 and Sheet2, so relationship 7 gives six sheets and
    // relationship 0 gives five.
    if (c.insuredCopy)
        expected << QStringLiteral("被保険者控");
    expected << QStringLiteral("Sheet2") << QStringLiteral("Sheet3");
    EXPECT_EQ(sheetNames(), expected);
    // With the insured's copy the bound is 5 and sheets 2 to 4 are checked; without it the bound
    // is 4 and the loop ends at sheet 3.
    for (int sheet = 2; sheet < 4 + int(c.insuredCopy); ++sheet)
        EXPECT_TRUE(out->Sheets(sheet).ProtectContents()) << sheet;
    // The main sheet and the contractor's copy print the employer, the address and the income.
    // The address is the entry form's one box on one line: no first line prints beside it.
    for (int sheet : {2, 3}) {
        EXPECT_EQ(text(sheet, QStringLiteral("txtOfficeName")), QStringLiteral("ゾヴ工業")) << sheet;
        // Looking up an absent shape throws, which is how these tests prove that a sheet lacks
        // one.
        EXPECT_THROW(out->Sheets(sheet).Shapes(QStringLiteral("txtInsuredAddress01")), excel::ExcelError) << sheet;
        EXPECT_EQ(text(sheet, QStringLiteral("txtInsuredAddress02")), QStringLiteral("東京都千代田区丸の内1-1"));
        EXPECT_EQ(boxes(sheet, QStringLiteral("txtAnnualSalary0"), 8), marked(3, 8)) << sheet;
    }
    // The insured's copy empties the employer and the income.
    if (c.insuredCopy) {
        EXPECT_EQ(text(4, QStringLiteral("txtOfficeName")), QString());
        EXPECT_EQ(text(4, QStringLiteral("txtInsuredAddress02")), QStringLiteral("東京都千代田区丸の内1-1"));
        EXPECT_EQ(boxes(4, QStringLiteral("txtAnnualSalary0"), 8), marked(0, 8));
    }
    EXPECT_FALSE(app.hasQuit());
}

// clang-format off
const SheetsCase SheetsCases[] = {
    {"blank", 0, false}, {"corporation", 7, true}, {"other", 8, false}, {"employer", 9, true},
};
// clang-format on
INSTANTIATE_TEST_SUITE_P(Cases, IRyouBWriterSheets, testing::ValuesIn(SheetsCases), plenora::testing::CaseName());

// What each field writes into its boxes on every sheet is a case folder under
// cases/ (fields_<case>), compared as a whole workbook by IRyouBWriterCasesTest.cpp.

TEST_F(IRyouBWriter, theInsuredBornInReiwaIsMarkedInBoxFourOfEverySheet)
{
    bag.cMkh().setKeiyakusyakankei(7);
    bag.cMkh().setHikeiyakusyaseinenu(QStringLiteral("3"));
    ASSERT_TRUE(write());
    // Three boxes are read from number 02 on, so the third of them is box 04: era code 3 marks the
    // box numbered one higher.
    for (int sheet : pageSheets())
        EXPECT_EQ(boxes(sheet, QStringLiteral("txtInsuredYearType0"), 3, 2), marked(3, 3)) << sheet;
    // The insured's era group has no box 1.
    EXPECT_THROW(out->Sheets(2).Shapes(QStringLiteral("txtInsuredYearType01")), excel::ExcelError);
}

TEST_F(IRyouBWriter, theLifelongMainContractIsRingedOnEverySheet_otherwiseNeitherOutlineNorFill)
{
    bag.cMkh().setKeiyakusyakankei(7);
    bag.setContract01typechk(1);
    ASSERT_TRUE(write());
    for (int sheet : pageSheets()) {
        excel::Shape ring = out->Sheets(sheet).Shapes(QStringLiteral("picContract01TypeChk"));
        EXPECT_TRUE(ring.Line().Visible()) << sheet;
        EXPECT_FALSE(ring.Fill().Visible()) << sheet;
    }
    // The second write needs an output of its own. Add() makes the new workbook the active one,
    // and `out` must follow it because write() and the checks below both go through `out`.
    app.Workbooks().Add();
    out = &app.ActiveWorkbook();
    bag.setContract01typechk(0);
    ASSERT_TRUE(write());
    for (int sheet : pageSheets()) {
        excel::Shape ring = out->Sheets(sheet).Shapes(QStringLiteral("picContract01TypeChk"));
        EXPECT_FALSE(ring.Line().Visible()) << sheet;
        EXPECT_FALSE(ring.Fill().Visible()) << sheet;
    }
}

TEST_F(IRyouBWriter, companyUseOnTheMainSheet_namesDatesAndCreditMarksOnTheCopies)
{
    auto &m = bag.cMkh();
    m.setKeiyakusyakankei(7);
    m.setKskokutichk(3);
    m.setKssyokugyocode(QStringLiteral("12"));
    m.setKeisankijunbi1(QStringLiteral("2026/07/01"));
    m.setPlenoraver(QStringLiteral("3.00.00"));
    // With 3 the corporate name prints on the copies; the next test sets 1 and gets an empty
    // txtPolicyholderName1 from the same corporate name.
    m.setKeiyakusyaseibetu(3);
    m.setKeiyakuhozinnm(QStringLiteral("ゾヴ商事株式会社"));
    m.setKeiyakusyanm(QStringLiteral("代表 一郎"));
    m.setHikeiyakunm(QStringLiteral("山田 太郎"));
    bag.setSpecialprovidechk2(1);
    bag.setContract07returnmonchk(1);
    ASSERT_TRUE(write(true));
    EXPECT_EQ(boxes(2, QStringLiteral("txtSelectType0"), 4), marked(3, 4));
    // One character to a box from the left: "12" fills two of the three boxes and leaves the last
    // empty.
    EXPECT_EQ(boxes(2, QStringLiteral("txtkssyokugyocode"), 3), cells(u"1|2|"));
    // The base dates keep their names once written.
    EXPECT_EQ(text(2, QStringLiteral("txtkeisankijunbi1")), QStringLiteral("2026/07/01"));
    EXPECT_EQ(text(2, QStringLiteral("txtplenoraver")), QStringLiteral("3.00.00"));
    EXPECT_TRUE(out->Sheets(2).Shapes(QStringLiteral("picCredit1")).Visible());
    // The contractor's copy: names 1, 2 and txtInsuredName, both credit marks, the dates.
    EXPECT_EQ(text(3, QStringLiteral("txtPolicyholderName1")), QStringLiteral("ゾヴ商事株式会社"));
    EXPECT_EQ(text(3, QStringLiteral("txtPolicyholderName2")), QStringLiteral("代表 一郎"));
    EXPECT_EQ(text(3, QStringLiteral("txtInsuredName")), QStringLiteral("山田 太郎"));
    EXPECT_TRUE(out->Sheets(3).Shapes(QStringLiteral("picCredit2")).Visible());
    EXPECT_TRUE(out->Sheets(3).Shapes(QStringLiteral("picCredit3")).Visible());
    EXPECT_EQ(text(3, QStringLiteral("txtkeisankijunbi1")), QStringLiteral("2026/07/01"));
    // The insured's copy: names 4, 5 and txtInsuredName2, the credit mark beside its caption
    // (no company-use block, so no second one), the marks of page 2.
    EXPECT_EQ(text(4, QStringLiteral("txtPolicyholderName4")), QStringLiteral("ゾヴ商事株式会社"));
    EXPECT_EQ(text(4, QStringLiteral("txtInsuredName2")), QStringLiteral("山田 太郎"));
    EXPECT_TRUE(out->Sheets(4).Shapes(QStringLiteral("picCredit2")).Visible());
    EXPECT_THROW(out->Sheets(4).Shapes(QStringLiteral("picCredit3")), excel::ExcelError);
    for (int sheet : pageSheets()) {
        EXPECT_EQ(text(sheet, QStringLiteral("txtSpecialProvideChk2")), QStringLiteral("●")) << sheet;
        EXPECT_EQ(text(sheet, QStringLiteral("txtContract07returnMonChk")), QStringLiteral("●")) << sheet;
    }
}

TEST_F(IRyouBWriter, withoutTheCreditCardThePicturesAreHidden_andAPersonalContractorGetsNoCorporateName)
{
    bag.cMkh().setKeiyakusyakankei(9);
    bag.cMkh().setKeiyakusyaseibetu(1);
    bag.cMkh().setKeiyakuhozinnm(QStringLiteral("ゾヴ商事株式会社"));
    ASSERT_TRUE(write(false));
    EXPECT_FALSE(out->Sheets(2).Shapes(QStringLiteral("picCredit1")).Visible());
    EXPECT_FALSE(out->Sheets(3).Shapes(QStringLiteral("picCredit2")).Visible());
    EXPECT_FALSE(out->Sheets(3).Shapes(QStringLiteral("picCredit3")).Visible());
    EXPECT_FALSE(out->Sheets(4).Shapes(QStringLiteral("picCredit2")).Visible());
    EXPECT_EQ(text(3, QStringLiteral("txtPolicyholderName1")), QString());
}

// --- failures ------------------------------------------------------------------------

TEST_F(IRyouBWriter, aMissingCompanyUseShapeClosesTheTemplateQuitsAndAnswersFalse)
{
    // The sheet number is the template's own, where the main sheet is 1; in the output it is 2.
    useTemplateWithout(kTemplate, 1, QStringLiteral("txtkshubi"));
    EXPECT_FALSE(write());
    EXPECT_TRUE(app.hasQuit());
}

TEST_F(IRyouBWriter, aMissingShapeOfTheInsuredsCopyClosesTheTemplateQuitsAndAnswersFalse)
{
    bag.cMkh().setKeiyakusyakankei(9);
    useTemplateWithout(kTemplate, 3, QStringLiteral("txtInsuredName2"));
    EXPECT_FALSE(write());
    EXPECT_TRUE(app.hasQuit());
}

TEST_F(IRyouBWriter, aMissingShapeOfTheMainSheetReachesTheCaller)
{
    useTemplateWithout(kTemplate, 1, QStringLiteral("txtInsuredPhone"));
    // Here the error is not turned into false and the application is not quit, so a caller must be
    // ready for the exception as well as for the false answer.
    EXPECT_THROW(write(), excel::ExcelError);
    EXPECT_FALSE(app.hasQuit());
}

TEST_F(IRyouBWriter, noTemplateFolderAnswersFalseAndOpensNothing)
{
    // With no row left in T_FILEDIR the writer has no folder to look in. It answers before any
    // template is opened, so the count stays at the one output workbook and nothing has to be
    // quit.
    install.executeOnSystem(QStringLiteral("DELETE FROM T_FILEDIR"));
    EXPECT_FALSE(write());
    EXPECT_FALSE(app.hasQuit());
    EXPECT_EQ(app.Workbooks().Count(), 1);
}

} // namespace
