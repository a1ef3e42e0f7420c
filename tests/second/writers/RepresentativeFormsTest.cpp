/*
 * Runs the representative-form writers on started bags and reads the resulting workbook back shape
 * by shape. A test takes a kind's entries from startedBag(), may change them, has write() fill the
 * template's sheets into the open workbook, and then looks at the shapes through sheet(), text()
 * and boxes(). A failed fill is judged by its traces: write() gives false, the template file keeps
 * its bytes and the application has quit. A bag of another kind is also refused, but there the
 * application stays open.
 */
#include "FormFixture.h"

#include "second/writers/InitialEntries.h"
#include "second/writers/RepresentativeWriters.h"

#include "platform/excel/Shape.h"
#include "platform/excel/Workbooks.h"

#include <QFile>

#include <functional>
#include <ostream>

using namespace quorin;
using namespace quorin::formtest;
using namespace Qt::StringLiterals;

namespace {

TEST_P(EveryForm, addsTheFilledMainSheetThenTheProtectedCopyAndClosesTheTemplate)
{
    const auto bag = startedBag(kind());
    ASSERT_TRUE(bag);
    const QByteArray templateBefore = readAll(templatePath(kind()));
    ASSERT_TRUE(write(kind(), *bag));

    // The blank sheet the workbook began with stays first, so the main sheet is number 2 and the
    // copy number 3.
    ASSERT_EQ(output().Sheets().Count(), 3);
    EXPECT_EQ(sheet(2).Name(), mainSheet(kind()));
    EXPECT_EQ(sheet(3).Name(), kCopy);
    EXPECT_TRUE(sheet(2).ProtectContents());
    EXPECT_TRUE(sheet(3).ProtectContents());
    // One workbook left means the template was closed and only the output is open.
    EXPECT_EQ(m_app.Workbooks().Count(), 1);
    EXPECT_FALSE(m_app.hasQuit());
    EXPECT_EQ(readAll(templatePath(kind())), templateBefore);

    const QString premium = bag->cMkh().keiyakusyanm(); // set from the hand-over
    EXPECT_FALSE(premium.isEmpty());
    // TF1 differs from the other kinds in two ways checked below: some shape names end in an
    // underscore, and the relationship is shown by outlined pictures instead of marked boxes.
    const bool zeroCv = kind() == u"TF1";
    const QString suffix = zeroCv ? QStringLiteral("_") : QString();
    for (int index : {2, 3}) {
        excel::Worksheet &ws = sheet(index);
        SCOPED_TRACE(ws.Name().toStdString());
        EXPECT_EQ(boxes(ws, QStringLiteral("txtPolicyholderPostNum0"), 3), QStringLiteral("105"));
        EXPECT_EQ(boxes(ws, QStringLiteral("txtPolicyholderPostNum1"), 4), QStringLiteral("0011"));
        EXPECT_EQ(text(ws, QStringLiteral("txtPolicyholderAddressFuri")),
                  QStringLiteral("トウキョウトミナトクシバコウエン"));
        // 令和 has the era row's fourth box on every form.
        EXPECT_EQ(boxes(ws, QStringLiteral("txtPolicyholderYearType0"), 4), QStringLiteral("___●"));
        // boxes() gives one character for each box, with _ for an empty one, so this is a mark in
        // the third of three.
        EXPECT_EQ(boxes(ws, QStringLiteral("txtPolicyholderGenderType0"), 3), QStringLiteral("__●"));
        if (zeroCv) {
            // Exactly one of the eight pictures may have its outline, the seventh; the comparison
            // with i == 7 also fails if another one is outlined.
            for (int i = 1; i <= 8; ++i)
                EXPECT_EQ(outline(ws, QStringLiteral("picRelationship0%1").arg(i)), i == 7) << i;
        } else {
            EXPECT_EQ(boxes(ws, QStringLiteral("txtRelationship0"), 8), QStringLiteral("_______●"));
        }
        EXPECT_EQ(text(ws, QStringLiteral("txtkeisankijunbi1") + suffix), bag->cMkh().keisankijunbi1());
        EXPECT_EQ(text(ws, QStringLiteral("txtkeisankijunbi2") + suffix), bag->cMkh().keisankijunbi2());
        EXPECT_EQ(text(ws, QStringLiteral("txtplenoraver") + suffix), QStringLiteral("3.00.00"));
        // The premium total stands right-aligned in its nine boxes.
        const QString total = boxes(ws, QStringLiteral("txtPremiumTotal"), 9);
        // With the blanks removed only the digits remain, and the row must end in them: ___123456
        // passes, 123___456 does not. An entirely blank row would pass too, which is why the next
        // check rules it out.
        EXPECT_TRUE(total.endsWith(QString(total).remove(u'_'))) << total.toStdString();
        EXPECT_NE(total, QStringLiteral("_________"));
    }
    // The company-use block on the main sheet only; the names on the copy only.
    EXPECT_EQ(boxes(sheet(2), QStringLiteral("txtkssyokugyocode"), 3), QStringLiteral("_12"));
    EXPECT_EQ(boxes(sheet(2), QStringLiteral("txtkskanyusyabangou"), 11), QStringLiteral("98765432101"));
    EXPECT_EQ(text(sheet(3), QStringLiteral("txtPolicyholderName1")), QStringLiteral("株式会社みなと精機"));
    EXPECT_EQ(text(sheet(3), QStringLiteral("txtPolicyholderName2")), bag->cMkh().keiyakusyanm());
}

INSTANTIATE_TEST_SUITE_P(Kinds, EveryForm, ::testing::Values("CS3", "WU1", "WT2", "WS2", "WV2", "DI2", "TF1"),
                         kindName);

// The forms' rules, kind by kind (the relationship and declaration marks, amounts
// longer or shorter than their boxes, the rings and ovals of the choices, the
// beneficiary and proxy names), are case folders under cases/ (rule_<case>), each
// the kind's started bag with the case's changes, compared as a whole workbook
// by RepresentativeFormsCasesTest.cpp.

TEST_F(FormFixture, copyOfAPersonalContractorLeavesTheCorporateNameEmpty)
{
    const auto bag = startedBag(QStringLiteral("WV2"));
    ASSERT_TRUE(bag);
    // With 2 the contractor counts as a person, so the name stands in the second row alone.
    bag->cMkh().setKeiyakusyaseibetu(2);
    ASSERT_TRUE(write(QStringLiteral("WV2"), *bag));
    EXPECT_EQ(text(sheet(3), QStringLiteral("txtPolicyholderName1")), QString());
    EXPECT_EQ(text(sheet(3), QStringLiteral("txtPolicyholderName2")), bag->cMkh().keiyakusyanm());
}

TEST_F(FormFixture, aShapeMissingFromTheTemplateFailsClosesTheTemplateAndQuits)
{
    const auto bag = startedBag(QStringLiteral("DI2"));
    ASSERT_TRUE(bag);
    {
        // A separate application breaks the template, so m_app has neither opened a workbook nor
        // quit before the write under test. The block ends it first.
        excel::Application editor;
        editor.setDisplayAlerts(false);
        excel::Workbook &tpl = editor.Workbooks().Open(templatePath(QStringLiteral("DI2")));
        // Only the copy loses a shape, the last of the nine premium boxes; the main sheet still
        // has its own.
        tpl.Sheets(kCopy).Shapes(QStringLiteral("txtPremiumTotal9")).setName(QStringLiteral("txtGone"));
        tpl.SaveAs(templatePath(QStringLiteral("DI2")));
        tpl.Close(false);
    }
    // Read after the edit, since the write must leave the already changed template as it is.
    const QByteArray templateBefore = readAll(templatePath(QStringLiteral("DI2")));
    EXPECT_FALSE(write(QStringLiteral("DI2"), *bag));
    EXPECT_TRUE(m_app.hasQuit());
    EXPECT_EQ(readAll(templatePath(QStringLiteral("DI2"))), templateBefore);
}

// An amount longer than its boxes is refused by the writer itself, named,
// and the run fails like any failed fill (template closed unchanged,
// application quit), whoever calls it: never its first digits printed.
struct LongAmountCase
{
    const char *name;
    QString kind;
    std::function<void(RepresentativeBag &)> set;
    const char16_t *named; // empty: it fits and is written
};
// GoogleTest prints a failing parameter through this, giving the case name.
void PrintTo(const LongAmountCase &c, std::ostream *os) { *os << c.name; }

class LongAmounts : public FormFixture, public ::testing::WithParamInterface<LongAmountCase>
{
};

TEST_P(LongAmounts, areRefusedNamedNeverCut)
{
    const LongAmountCase &c = GetParam();
    const auto bag = startedBag(c.kind);
    ASSERT_TRUE(bag);
    c.set(*bag);
    // write() tells only success or failure, so the wording is asked from a writer made directly
    // for the kind.
    const auto writer = makeRepresentativeWriter(c.kind);
    const QByteArray templateBefore = readAll(templatePath(c.kind));
    // No expected name marks a case at the limit: nine digits still fit, there is nothing to
    // refuse and the form is written.
    if (!c.named) {
        EXPECT_EQ(writer->refusal(*bag), QString());
        EXPECT_TRUE(write(c.kind, *bag));
        return;
    }
    // The message must open with the amount's own name followed by the quoting bracket, so a
    // refusal caused by a different field fails here.
    EXPECT_TRUE(writer->refusal(*bag).startsWith(QString::fromUtf16(c.named) + u"「"_s))
        << writer->refusal(*bag).toStdString();
    EXPECT_TRUE(writer->refusal(*bag).contains(u"は代表申込書の"_s));
    EXPECT_FALSE(write(c.kind, *bag));
    EXPECT_TRUE(m_app.hasQuit());
    EXPECT_EQ(readAll(templatePath(c.kind)), templateBefore);
}

// Builds the change for one case from a setter and a length: 10 digits pass 9999999999 to it. The
// bag class is deduced from the setter, and the cast to a reference throws std::bad_cast if the
// case names a kind with another bag.
template <class Bag>
std::function<void(RepresentativeBag &)> setting(void (Bag::*set)(const QString &), int digits)
{
    return [set, digits](RepresentativeBag &bag) { (dynamic_cast<Bag &>(bag).*set)(QString(digits, u'9')); };
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, LongAmounts, ::testing::Values(
    LongAmountCase{"tf1PremiumOfNine", u"TF1"_s, setting(&CLS_MOUSIKOMI0CVHENSYU::setPremiumtotal, 9), nullptr},
    LongAmountCase{"tf1PremiumOfTen", u"TF1"_s, setting(&CLS_MOUSIKOMI0CVHENSYU::setPremiumtotal, 10), u"合計保険料"},
    LongAmountCase{"tf1AdvanceOfTen", u"TF1"_s, setting(&CLS_MOUSIKOMI0CVHENSYU::setPremiumcom, 10), u"前納保険料"},
    LongAmountCase{"tf1MainSumOfFive", u"TF1"_s, setting(&CLS_MOUSIKOMI0CVHENSYU::setContract01payMon, 5), u"主契約の保険金額"},
    LongAmountCase{"tf1RiderSumOfFour", u"TF1"_s, setting(&CLS_MOUSIKOMI0CVHENSYU::setContract02payMon, 4), u"特約の保険金額"},
    LongAmountCase{"di2AdvanceOfNine", u"DI2"_s, setting(&CLS_MOUSIKOMIDIHENSYU::setPremiumcom, 9), nullptr},
    LongAmountCase{"di2AdvanceOfTen", u"DI2"_s, setting(&CLS_MOUSIKOMIDIHENSYU::setPremiumcom, 10), u"前納保険料"}),
    [](const auto &c) { return std::string(c.param.name); });
// clang-format on

TEST_F(FormFixture, anotherKindsEntriesAreRefused)
{
    const auto bag = startedBag(QStringLiteral("CS3"));
    ASSERT_TRUE(bag);
    // The mismatch is found before any sheet is added, so the output keeps its single blank sheet.
    EXPECT_FALSE(write(QStringLiteral("TF1"), *bag));
    EXPECT_FALSE(m_app.hasQuit());
    EXPECT_EQ(output().Sheets().Count(), 1);
}

} // namespace
