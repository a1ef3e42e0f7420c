/*
 * Runs the cancer insurance application writer against a template and reads the resulting workbook
 * back. The writer tests set properties on a shared bag, call write(), then look shapes up by
 * output sheet number, so those numbers depend on the relationship set beforehand. Other tests
 * break or remove the template and check whether the application has quit. The last test needs no
 * workbook: it walks the property tables of the bag and its declaration record to check their
 * starting values.
 */
#include "applications/gan/CLS_MOUSIKOMIGAN.h"

#include "applications/gan/CLS_MOUSIKOMIHENSYUGAN.h"
#include "tests/support/WriterFixture.h"

#include "shell/Session.h"

#include "platform/excel/ExcelError.h"
#include "platform/excel/Shape.h"
#include "platform/settings/Settings.h"

#include <QFile>
#include <QFileInfo>

#include <functional>
#include <ostream>

namespace excel = platform::excel;
using plenora::CLS_MOUSIKOMIGAN;
using plenora::CLS_MOUSIKOMIGANKOKUTI;
using plenora::CLS_MOUSIKOMIHENSYUGAN;

namespace {

const QString kTemplate = QStringLiteral("申込書_ガン治療保険.xltx");

class GanWriter : public WriterFixture
{
protected:
    // Writes the bag into the current output workbook, found by name, so a test that replaces out
    // redirects the next run. The credit answer reaches the writer as a callback holding a copy of
    // the flag.
    bool write(bool credit = false)
    {
        CLS_MOUSIKOMIGAN writer({[credit] { return credit; }});
        return writer.ZOVFunc_TransMousikomi(app, out->Name(), bag);
    }
    // Gives the size as text, so a mismatch prints like the other shape checks.
    QString font(int sheet, const QString &shape)
    {
        return QString::number(out->Sheets(sheet).Shapes(shape).TextFrame().Characters().Font().Size());
    }

    CLS_MOUSIKOMIHENSYUGAN bag;
};

struct SheetsCase
{
    // Becomes the suffix of the generated test name, so it must be unique among the cases and
    // contain only letters and digits.
    const char *name;
    qint16 relationship;
    const char16_t *sheets; // "|"-separated, between Sheet1 and Sheet2
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// SheetsCase; otherwise a failing case is printed as raw bytes.
void PrintTo(const SheetsCase &c, std::ostream *os) { *os << c.name; }

class GanWriterSheets : public GanWriter, public testing::WithParamInterface<SheetsCase>
{
};

// The n-th sheet lands after sheet n: one block after the output's first
// sheet, the two declarations last, blank, each protected.
TEST_P(GanWriterSheets, copyTheSheetsTheRelationshipAsksFor)
{
    const SheetsCase &c = GetParam();
    bag.cMkh().setKeiyakusyakankei(c.relationship);
    ASSERT_TRUE(write());
    QStringList expected = {QStringLiteral("Sheet1")};
    expected << cells(c.sheets) << QStringLiteral("Sheet2") << QStringLiteral("Sheet3");
    EXPECT_EQ(sheetNames(), expected);
    // Skips the output's own first sheet and its last two. For "child" there are 1 + 4 + 2 = 7
    // sheets, so i runs from 2 to 5, exactly the copied ones.
    for (int i = 2; i < out->Sheets().Count() - 1; ++i)
        EXPECT_TRUE(out->Sheets(i).ProtectContents()) << i;
    // Only the output workbook may remain open, which shows that the template was closed after
    // copying.
    EXPECT_EQ(app.Workbooks().Count(), 1);
}

// Relationships 7 and 9 add the insured's copy as a third copied sheet, moving the declarations
// from output sheets 4 and 5 to 5 and 6; 4 and 0 leave it out.
INSTANTIATE_TEST_SUITE_P(
    Cases, GanWriterSheets,
    testing::Values(SheetsCase{"child", 4, u"ガン治療保険|保険契約者控|告知書|告知書2"},
                    SheetsCase{"corporation", 7, u"ガン治療保険|保険契約者控|被保険者控|告知書|告知書2"},
                    SheetsCase{"employer", 9, u"ガン治療保険|保険契約者控|被保険者控|告知書|告知書2"},
                    SheetsCase{"noneChosen", 0, u"ガン治療保険|保険契約者控|告知書|告知書2"}),
    [](const auto &c) { return std::string(c.param.name); });

// What each field writes into its boxes on every sheet is a case folder under
// cases/ (fields_<case>), compared as a whole workbook by GanWriterCasesTest.cpp.

TEST_F(GanWriter, printsTheRiderTickTheProxyClaimantAndTheSmallTexts)
{
    bag.setTuikachk(1);
    bag.setKeiyakubichk(1);
    bag.setMaegarahoukenkai(QStringLiteral("20"));
    bag.setTairiseikyuunm(QStringLiteral("山田一郎"));
    bag.setTairiseikyuuzokugara(QStringLiteral("長男"));
    bag.cMkh().setKeiyakusyakankei2(QStringLiteral("叔父"));
    bag.cMkh().setKeiyakusyakinmusaki(QStringLiteral("ゾヴ商事"));
    ASSERT_TRUE(write());
    EXPECT_EQ(text(2, QStringLiteral("txttuikachk")), QStringLiteral("●"));
    EXPECT_EQ(text(2, QStringLiteral("txtkeiyakubichk")), QStringLiteral("●"));
    EXPECT_EQ(text(2, QStringLiteral("txtMaegarahoukenkai")), QStringLiteral("20"));
    EXPECT_EQ(text(3, QStringLiteral("txttairiseikyuunm")), QStringLiteral("山田一郎"));
    EXPECT_EQ(font(2, QStringLiteral("txttairiseikyuuzokugara")), QStringLiteral("7"));
    EXPECT_EQ(font(2, QStringLiteral("txtkeiyakusyakankei2")), QStringLiteral("7"));
    EXPECT_EQ(text(2, QStringLiteral("txtkeiyakusyakinmusaki")), QStringLiteral("ゾヴ商事"));
}

// The company-use block only on the application sheet, left-aligned, its
// two page-3 marks only emptied; the base dates on every sheet.
TEST_F(GanWriter, writesTheCompanyUseBlockOnTheApplicationSheetOnly)
{
    auto &m = bag.cMkh();
    m.setKstoitiwariai(QStringLiteral("50"));
    m.setKskarikeiyakukouza1(QStringLiteral("1234"));
    m.setKskarikeiyakukouza2(QStringLiteral("456789"));
    m.setKskokutichk(1);
    m.setPlenoraver(QStringLiteral("3.00.00"));
    ASSERT_TRUE(write());
    // The two digits of 50 fill the first two of three boxes and the last stays empty.
    EXPECT_EQ(boxes(2, QStringLiteral("txtkstoitiwariai"), 3), cells(u"5|0|"));
    // Boxes 1 to 3 are expected empty although the first part is set to 1234; the six digits
    // 456789 occupy boxes 4 to 9.
    EXPECT_EQ(boxes(2, QStringLiteral("txtkskarikeiyakukouza"), 9), cells(u"|||4|5|6|7|8|9"));
    EXPECT_EQ(text(2, QStringLiteral("txtkskokutichk")), QString());
    EXPECT_EQ(text(2, QStringLiteral("txtplenoraver")), QStringLiteral("3.00.00"));
    EXPECT_EQ(text(3, QStringLiteral("txtplenoraver")), QStringLiteral("3.00.00"));
    // Looking up a shape that a sheet lacks throws, so this proves the box is absent from the
    // contractor's copy, not merely blank.
    EXPECT_THROW(out->Sheets(3).Shapes(QStringLiteral("txtkstoitiwariai1")), excel::ExcelError);
}

TEST_F(GanWriter, namesTheCorporationOnlyForSexThreeAndShowsTheCreditPicturesOnTheContractorsCopy)
{
    auto &m = bag.cMkh();
    // Relationship 7 brings in the insured's copy, so output sheet 4 below is that copy and not a
    // declaration.
    m.setKeiyakusyakankei(7);
    m.setKeiyakusyaseibetu(3);
    m.setKeiyakuhozinnm(QStringLiteral("ゾヴ商事株式会社"));
    m.setKeiyakusyanm(QStringLiteral(" 代表 一郎"));
    // A name of blanks alone prints as empty, while the leading blank of the representative's name
    // above is kept.
    m.setHikeiyakunm(QStringLiteral("   "));
    ASSERT_TRUE(write(true));
    for (int copy : {3, 4}) {
        EXPECT_EQ(text(copy, QStringLiteral("txtkeiyakusyahouzin")), QStringLiteral("ゾヴ商事株式会社"));
        EXPECT_EQ(text(copy, QStringLiteral("txtkeiyakusyanm2")), QStringLiteral(" 代表 一郎"));
        EXPECT_EQ(text(copy, QStringLiteral("txthikeiyakunm")), QString());
    }
    EXPECT_TRUE(out->Sheets(2).Shapes(QStringLiteral("picCredit1")).Visible());
    EXPECT_TRUE(out->Sheets(3).Shapes(QStringLiteral("picCredit2")).Visible());
    EXPECT_TRUE(out->Sheets(3).Shapes(QStringLiteral("picCredit3")).Visible());

    // The second run needs a fresh output so that the sheet numbers below refer to its sheets
    // alone. The bag keeps its values: the corporation name is still set, and only the changed sex
    // makes its box empty.
    out = &app.Workbooks().Add();
    m.setKeiyakusyaseibetu(1);
    ASSERT_TRUE(write(false));
    EXPECT_EQ(text(3, QStringLiteral("txtkeiyakusyahouzin")), QString());
    EXPECT_FALSE(out->Sheets(3).Shapes(QStringLiteral("picCredit3")).Visible());
}

// Once the template is open every failure closes it and quits; before, the
// application keeps running.
TEST_F(GanWriter, aTemplateWithoutOneShapeIsClosedAndTheApplicationQuit)
{
    useTemplateWithout(kTemplate, 1, QStringLiteral("txtkoukeihoukenryo9"));
    EXPECT_FALSE(write());
    EXPECT_TRUE(app.hasQuit());
}

TEST_F(GanWriter, withoutTheTemplateFolderOrFileOpensNothingAndKeepsTheApplication)
{
    // First the folder setting is missing altogether; then a row exists but names a folder this
    // test never creates. Both runs must fail before any workbook is opened.
    install.executeOnSystem(QStringLiteral("DELETE FROM T_FILEDIR WHERE Category = 'Template'"));
    EXPECT_FALSE(write());
    EXPECT_FALSE(app.hasQuit());
    install.addFileRow(QStringLiteral("Template"), dir.filePath(QStringLiteral("nothing")));
    EXPECT_FALSE(write());
    EXPECT_FALSE(app.hasQuit());
    EXPECT_EQ(app.Workbooks().Count(), 1);
}

// The run of its own writes OTHER/申込書.xlsx with the workbook password; a
// failing run leaves the previous file as it was.
TEST_F(GanWriter, theStandaloneRunWritesTheWorkFileWithThePassword)
{
    bag.cMkh().setKeiyakusyakankei(9);
    // The run and the template change are passed as callables, so the helper decides when each
    // happens. Relationship 9 accounts for the insured's copy in the expected sheets.
    expectStandaloneWorkFile([this] { return CLS_MOUSIKOMIGAN().ZOVFunc_MousikomishoShutsuryoku(bag); },
                             cells(u"ガン治療保険|保険契約者控|被保険者控|告知書|告知書2"),
                             [this] { useTemplateWithout(kTemplate, 2, QStringLiteral("picCredit3")); });
}

TEST(CLS_MOUSIKOMIHENSYUGAN, startsEmptyWithItsThreeRecords)
{
    CLS_MOUSIKOMIHENSYUGAN bag;
    // The kind tells which member pointer of the entry to call: integers must start at 0 and texts
    // empty. A property added to the table is covered without changing this loop.
    for (const auto &p : CLS_MOUSIKOMIHENSYUGAN::properties()) {
        if (p.kind == plenora::PropertyKind::Integer)
            EXPECT_EQ((bag.*p.integer)(), 0) << p.name.data();
        else
            EXPECT_EQ((bag.*p.text)(), QString()) << p.name.data();
    }
    const CLS_MOUSIKOMIGANKOKUTI &declaration = *bag.cMkkh();
    for (const auto &p : CLS_MOUSIKOMIGANKOKUTI::properties()) {
        if (p.kind == plenora::PropertyKind::Integer)
            EXPECT_EQ((declaration.*p.integer)(), 0) << p.name.data();
        else
            EXPECT_EQ((declaration.*p.text)(), QString()) << p.name.data();
    }
    // Pins table order as well as content: index 13 is the fourteenth entry, so inserting a
    // property before it can break this check.
    EXPECT_EQ(CLS_MOUSIKOMIGANKOKUTI::properties()[13].kind, plenora::PropertyKind::Text);
    EXPECT_EQ(CLS_MOUSIKOMIHENSYUGAN::properties().back().name, QLatin1StringView("tairiseikyuuchk"));
    EXPECT_NE(bag.cTor(), nullptr);
    // Each bag must own its declaration record. The temporary bag lives until the comparison is
    // done, so the two addresses cannot match through reused memory.
    EXPECT_NE(CLS_MOUSIKOMIHENSYUGAN().cMkkh(), bag.cMkkh());
}

} // namespace
