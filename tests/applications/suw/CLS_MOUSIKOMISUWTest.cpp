/*
 * Fills an entry bag by hand, lets the writer turn it into sheets of an output workbook, and reads
 * the shapes on those sheets back. A test sets up `bag`, calls write() once and then looks at
 * `out`, where the first written sheet is number 2, behind the workbook's own Sheet1. The cases
 * cover which sheets are copied for a contractor, how values are spread over digit boxes, and a
 * template that lacks a sheet.
 */
#include "applications/suw/CLS_MOUSIKOMISUW.h"

#include "applications/suw/CLS_MOUSIKOMISUWHENSYU.h"

#include "tests/support/WriterFixture.h"

#include <gtest/gtest.h>

#include <ostream>

namespace excel = platform::excel;
using plenora::CLS_MOUSIKOMISUW;
using plenora::CLS_MOUSIKOMISUWHENSYU;

namespace {

const QString kMain = QStringLiteral("限定告知型終身医療保険");

class SUWWriter : public WriterFixture
{
protected:
    // The credit choice reaches the writer as a function to call, not as a value. The result is
    // the writer's own success flag.
    bool write(bool credit = false)
    {
        CLS_MOUSIKOMISUW writer({[credit] { return credit; }});
        return writer.ZOVFunc_TransMousikomi(app, out->Name(), bag);
    }

    CLS_MOUSIKOMISUWHENSYU bag;
};

// Each part between bars is one box, and empty parts are kept: "||5" means two blank boxes and a
// 5.
QStringList split(const char16_t *boxes) { return QString::fromUtf16(boxes).split(u'|'); }

struct SheetsCase
{
    const char *name;
    qint16 relationship;
    const char16_t *sheets;
};
void PrintTo(const SheetsCase &c, std::ostream *os) { *os << c.name; }

class SUWWriterSheets : public SUWWriter, public testing::WithParamInterface<SheetsCase>
{
};

// The back of the insured's copy and the disclosure form always follow, unfilled.
TEST_P(SUWWriterSheets, copyTheFilledSheetsThenTheBackAndTheDisclosureForm)
{
    const SheetsCase &c = GetParam();
    bag.cMkh().setKeiyakusyakankei(c.relationship);
    ASSERT_TRUE(write());
    EXPECT_EQ(sheetNames(), split(c.sheets));
    // Sheet1 and the last two sheets are the workbook's own and are left out. With seven sheets
    // the loop covers 2 to 5, the four that were copied.
    for (int i = 2; i < out->Sheets().Count() - 1; ++i)
        EXPECT_TRUE(out->Sheets(i).ProtectContents()) << i;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SUWWriterSheets,
    testing::Values(
        SheetsCase{"child", 4, u"Sheet1|限定告知型終身医療保険|保険契約者控|被保険控裏面|告知書|Sheet2|Sheet3"},
        SheetsCase{"corporation", 7,
                   u"Sheet1|限定告知型終身医療保険|保険契約者控|被保険控|被保険控裏面|告知書|Sheet2|Sheet3"},
        SheetsCase{"employer", 9,
                   u"Sheet1|限定告知型終身医療保険|保険契約者控|被保険控|被保険控裏面|告知書|Sheet2|Sheet3"}),
    [](const auto &c) { return std::string(c.param.name); });

TEST_F(SUWWriter, writesEveryContractRowRightAlignedAndNoSelectionMarks)
{
    // An unset mark does not suppress the row: the age and the amount are still written, and just
    // the mark stays blank.
    bag.setContract01paymonchk(0);
    bag.setContract01age(QStringLiteral("65"));
    bag.setContract01payMon(QStringLiteral("1000"));
    bag.setContract02typechk(1);
    bag.setContract03paymonchk(1);
    bag.setContract03payMon(QStringLiteral("5"));
    // A selection is set so that its four boxes, checked below, are seen to stay blank in spite of
    // it.
    bag.cMkh().setKskokutichk(3);
    bag.cMkh().setKssyokugyocode(QStringLiteral("12"));
    ASSERT_TRUE(write());
    EXPECT_EQ(text(2, QStringLiteral("picContract01TypeChk")), QString());
    EXPECT_EQ(boxes(2, QStringLiteral("txtContract01age"), 2), split(u"6|5"));
    // A four-character amount loses its last character.
    EXPECT_EQ(boxes(2, QStringLiteral("txtContract01payMon"), 3), split(u"1|0|0"));
    EXPECT_EQ(text(2, QStringLiteral("txtContract02returnMonChk")), QStringLiteral("●"));
    EXPECT_EQ(text(2, QStringLiteral("picContract03TypeChk")), QStringLiteral("●"));
    EXPECT_EQ(boxes(2, QStringLiteral("txtContract03payMon"), 3), split(u"||5"));
    EXPECT_EQ(boxes(2, QStringLiteral("txtSelectType0"), 4), split(u"|||"));
    EXPECT_EQ(boxes(2, QStringLiteral("txtkssyokugyocode"), 3), split(u"|1|2"));
    EXPECT_NO_THROW(out->Sheets(2).Shapes(QStringLiteral("txtkeisankijunbi2_")));
}

TEST_F(SUWWriter, aTemplateWithoutTheDisclosureFormFailsAndQuits)
{
    // The disclosure form is copied last, so its absence must still make the whole call fail and
    // close the application.
    useTemplateChangedBy(QStringLiteral("申込書_限定告知型終身医療保険.xlsx"),
                         [](excel::Workbook &tpl) { tpl.Sheets(QStringLiteral("告知書")).Delete(); });
    EXPECT_FALSE(write());
    EXPECT_TRUE(app.hasQuit());
}

} // namespace
