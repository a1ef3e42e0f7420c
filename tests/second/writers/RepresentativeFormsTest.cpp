#include "FormFixture.h"

#include "second/writers/InitialEntries.h"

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

    ASSERT_EQ(output().Sheets().Count(), 3);
    EXPECT_EQ(sheet(2).Name(), mainSheet(kind()));
    EXPECT_EQ(sheet(3).Name(), kCopy);
    EXPECT_TRUE(sheet(2).ProtectContents());
    EXPECT_TRUE(sheet(3).ProtectContents());
    EXPECT_EQ(m_app.Workbooks().Count(), 1);
    EXPECT_FALSE(m_app.hasQuit());
    EXPECT_EQ(readAll(templatePath(kind())), templateBefore);

    const QString premium = bag->cMkh().keiyakusyanm(); // set from the hand-over
    EXPECT_FALSE(premium.isEmpty());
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
        EXPECT_EQ(boxes(ws, QStringLiteral("txtPolicyholderGenderType0"), 3), QStringLiteral("__●"));
        if (zeroCv) {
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

// One case of the forms' rules: a kind, what is changed in its started bag,
// and what the main sheet must show.
struct EdgeCase
{
    const char *name;
    const char *kind;
    std::function<void(RepresentativeBag &)> change;
    std::function<void(excel::Worksheet &)> check;
};

void PrintTo(const EdgeCase &c, std::ostream *os) { *os << c.name; }

template <class Bag>
std::function<void(RepresentativeBag &)> as(std::function<void(Bag &)> f)
{
    return [f = std::move(f)](RepresentativeBag &bag) { f(dynamic_cast<Bag &>(bag)); };
}

using Sheet = excel::Worksheet;
QString text(Sheet &ws, const char16_t *name)
{
    return ws.Shapes(QString::fromUtf16(name)).TextFrame().Characters().Text();
}
bool outline(Sheet &ws, const QString &name) { return ws.Shapes(name).Line().Visible(); }
QString boxes(Sheet &ws, const char16_t *base, int count)
{
    QString all;
    for (int i = 1; i <= count; ++i) {
        const QString t = ws.Shapes(QString::fromUtf16(base) + QString::number(i)).TextFrame().Characters().Text();
        all += t.isEmpty() ? QStringLiteral("_") : t;
    }
    return all;
}
QString ovals(Sheet &ws, const char16_t *base, int count)
{
    QString all;
    for (int i = 1; i <= count; ++i)
        all += outline(ws, QString::fromUtf16(base) + QString::number(i)) ? u'o' : u'_';
    return all;
}

// clang-format off
const EdgeCase kEdges[] = {
    {"CtRelationshipEmployerMarksBox08", "CS3",
     [](RepresentativeBag &b) { b.cMkh().setKeiyakusyakankei(2); },
     [](Sheet &ws) { EXPECT_EQ(boxes(ws, u"txtRelationship0", 8), u"_______●"_s); }},
    {"CtWithoutRelationshipMarksNoBox", "CS3",
     [](RepresentativeBag &b) { b.cMkh().setKeiyakusyakankei(0); b.cMkh().setKeiyakusyaseinen(0); },
     [](Sheet &ws) {
         EXPECT_EQ(boxes(ws, u"txtRelationship0", 8), u"________"_s);
         EXPECT_EQ(boxes(ws, u"txtPolicyholderYearType0", 4), u"____"_s);
     }},
    {"CtAmountLongerThanItsBoxesCrowdsBoxOne", "CS3",
     as<CLS_MOUSIKOMICTHENSYU>([](auto &b) { b.setContract01payMon(u"123"_s); b.setPremiumtotal(u"1234567890"_s); }),
     [](Sheet &ws) {
         EXPECT_EQ(text(ws, u"txtContract01payMon1"), u"12"_s);
         EXPECT_EQ(text(ws, u"txtContract01payMon2"), u"3"_s);
         EXPECT_EQ(text(ws, u"txtPremiumTotal1"), u"12"_s);
         EXPECT_EQ(boxes(ws, u"txtPremiumTotal", 9), u"1234567890"_s);
     }},
    {"CtShortPremiumLeavesLeadingBoxesEmpty", "CS3",
     as<CLS_MOUSIKOMICTHENSYU>([](auto &b) { b.setPremiumtotal(u"1234"_s); b.setSubstituteselect(2);
                                             b.setSubstitutename(u"代理　人"_s); }),
     [](Sheet &ws) {
         EXPECT_EQ(boxes(ws, u"txtPremiumTotal", 9), u"_____1234"_s);
         EXPECT_EQ(text(ws, u"txtSubstituteName"), QString());
     }},
    {"CtMarksItsOneDeclarationTypeWhateverIsStored", "CS3",
     [](RepresentativeBag &b) { b.cMkh().setKskokutichk(0); },
     [](Sheet &ws) {
         EXPECT_EQ(text(ws, u"txtSelectType01"), u"●"_s);
         EXPECT_EQ(text(ws, u"txtKshoukenryokubunchk1"), u"●"_s);
     }},
    {"B09WholeLifeShowsTheRing", "WU1",
     as<CLS_MOUSIKOMI09BHENSYU>([](auto &b) { b.setContract01termchk(1); }),
     [](Sheet &ws) { EXPECT_TRUE(outline(ws, u"txtContract01termChk"_s)); }},
    {"B09TermHidesTheRing", "WU1",
     as<CLS_MOUSIKOMI09BHENSYU>([](auto &b) { b.setContract01termchk(0); b.setContract01term(u"5"_s); }),
     [](Sheet &ws) {
         EXPECT_FALSE(outline(ws, u"txtContract01termChk"_s));
         EXPECT_EQ(boxes(ws, u"txtContract01age", 2), u"_5"_s);
     }},
    {"B09ProxyNotAttachedMarksBox2AndPrintsNoName", "WU1",
     as<CLS_MOUSIKOMI09BHENSYU>([](auto &b) { b.setSubstituteselect(2); b.setSubstitutename(u"代理　人"_s); }),
     [](Sheet &ws) {
         EXPECT_EQ(boxes(ws, u"txtSubstituteSelect0", 2), u"_●"_s);
         EXPECT_EQ(text(ws, u"txtSubstituteName"), QString());
     }},
    {"B09DeclarationTypeBeyondItsBoxesMarksNone", "WU1",
     [](RepresentativeBag &b) { b.cMkh().setKskokutichk(5); },
     [](Sheet &ws) { EXPECT_EQ(boxes(ws, u"txtSelectType0", 4), u"____"_s); }},
    {"Wlm09aDr2EightyYearsAndTwelveHundred", "WT2",
     as<CLS_MOUSIKOMIWLM09AHENSYU>([](auto &b) { b.setContract08age(u"80"_s); b.setContract08paymon(u"1200"_s); }),
     [](Sheet &ws) {
         EXPECT_EQ(boxes(ws, u"txtContract08periodAge", 2), u"80"_s);
         EXPECT_EQ(boxes(ws, u"txtContract08payMon", 4), u"1200"_s);
         EXPECT_EQ(boxes(ws, u"txtInsuranceSelect", 2), u"●_"_s);
     }},
    {"Wlm09aBeneficiaryOfTheLabourRulesMarksBox2AndPrintsTheNames", "WS2",
     as<CLS_MOUSIKOMIWLM09AHENSYU>([](auto &b) { b.setBeneficiarytype(3); b.setBeneficiaryname(u"労基法施行規則の遺族"_s); }),
     [](Sheet &ws) {
         EXPECT_EQ(boxes(ws, u"txtBeneficiaryType0", 2), u"_●"_s);
         EXPECT_EQ(text(ws, u"txtBeneficiaryName"), u"労基法施行規則の遺族"_s);
         EXPECT_EQ(boxes(ws, u"txtInsuranceSelect", 2), u"_●"_s);
     }},
    {"Wlm09aSinglePremiumMarksNoFrequency", "WT2",
     as<CLS_MOUSIKOMIWLM09AHENSYU>([](auto &b) { b.setPaymentterms(4); b.setBeneficiarytype(1);
                                                 b.setBeneficiaryname(u"山田"_s); }),
     [](Sheet &ws) {
         EXPECT_EQ(boxes(ws, u"txtPaymentTerms", 3), u"___"_s);
         EXPECT_EQ(boxes(ws, u"txtBeneficiaryType0", 2), u"●_"_s);
         EXPECT_EQ(text(ws, u"txtBeneficiaryName"), QString());
     }},
    {"Wlm12ThirtyDaysSpelledOtherwiseMarksTheSixtyDayType", "WV2",
     as<CLS_MOUSIKOMIWLM12HENSYU>([](auto &b) { b.setContract(u"30日"_s); }),
     [](Sheet &ws) { EXPECT_EQ(boxes(ws, u"picKata0", 2), u"_●"_s); }},
    {"Wlm12ThirtyMarksTheThirtyDayType", "WV2",
     as<CLS_MOUSIKOMIWLM12HENSYU>([](auto &b) { b.setContract(u"30"_s); }),
     [](Sheet &ws) {
         EXPECT_EQ(boxes(ws, u"picKata0", 2), u"●_"_s);
         EXPECT_EQ(boxes(ws, u"txtSelectType0", 2), u"_●"_s);
     }},
    {"DiTenMillionFillsBoxesTwoToSeven", "DI2",
     as<CLS_MOUSIKOMIDIHENSYU>([](auto &b) { b.setContract01payMon(F_GetDIHokenKingaku(u"1,000万"_s)); }),
     [](Sheet &ws) {
         EXPECT_EQ(boxes(ws, u"txtContract01payMon", 7), u"_100000"_s);
         EXPECT_EQ(boxes(ws, u"txtInsuranceSelect", 6), u"___●__"_s);
         EXPECT_EQ(boxes(ws, u"txtKshoukenryokubunchk", 2), u"●_"_s);
     }},
    {"DiSinglePremiumMarksItsFourthFrequency", "DI2",
     as<CLS_MOUSIKOMIDIHENSYU>([](auto &b) { b.setPaymentterm(4); b.setContract01termchk(2); }),
     [](Sheet &ws) {
         EXPECT_EQ(boxes(ws, u"txtPaymentTerms", 4), u"___●"_s);
         EXPECT_EQ(boxes(ws, u"txtContract01TermChk", 2), u"_●"_s);
         EXPECT_EQ(text(ws, u"txtContract01TypeChk"), QString());
     }},
    {"ZeroCvTenYearsShowsTheFourthPeriod", "TF1",
     as<CLS_MOUSIKOMI0CVHENSYU>([](auto &b) { b.setNenkinkikan(u"10年"_s); b.setNenkintokuyakuhuka(1); }),
     [](Sheet &ws) {
         EXPECT_EQ(ovals(ws, u"picNenkinKikan", 4), u"___o"_s);
         EXPECT_TRUE(outline(ws, u"picNenkinTokuhuka"_s));
     }},
    {"ZeroCvPeriodWithoutYearShowsNone", "TF1",
     as<CLS_MOUSIKOMI0CVHENSYU>([](auto &b) { b.setNenkinkikan(u"3"_s); b.setPaymentterm(4); b.setPaymenttype(0); }),
     [](Sheet &ws) {
         EXPECT_EQ(ovals(ws, u"picNenkinKikan", 4), u"____"_s);
         EXPECT_EQ(ovals(ws, u"picPaymentTerms", 3), u"___"_s);
         EXPECT_EQ(ovals(ws, u"picPaymentType", 4), u"____"_s);
         EXPECT_FALSE(outline(ws, u"picNenkinTokuhuka"_s));
     }},
    {"ZeroCvBeneficiaryOfTheLabourRulesMarksNoBoxButPrintsTheNames", "TF1",
     as<CLS_MOUSIKOMI0CVHENSYU>([](auto &b) { b.setBeneficiarytype(3); b.setBeneficiaryrelationship(u"遺族"_s);
                                              b.setContract01payMon(u"12345"_s); }),
     [](Sheet &ws) {
         EXPECT_EQ(boxes(ws, u"txtBeneficiaryType0", 2), u"__"_s);
         EXPECT_EQ(text(ws, u"txtBeneficiaryRelationship"), u"遺族"_s);
         EXPECT_EQ(ws.Shapes(u"txtBeneficiaryRelationship"_s).TextFrame().Characters().Font().Size(), 7);
         EXPECT_EQ(boxes(ws, u"txtContract01payMon", 4), u"1234"_s);
     }},
};
// clang-format on

class Edges : public FormFixture, public ::testing::WithParamInterface<EdgeCase>
{
};

TEST_P(Edges, mainSheetShowsTheRule)
{
    const EdgeCase &c = GetParam();
    const auto bag = startedBag(QString::fromLatin1(c.kind));
    ASSERT_TRUE(bag);
    c.change(*bag);
    ASSERT_TRUE(write(QString::fromLatin1(c.kind), *bag));
    c.check(sheet(2));
}

INSTANTIATE_TEST_SUITE_P(Rules, Edges, ::testing::ValuesIn(kEdges),
                         [](const ::testing::TestParamInfo<EdgeCase> &row) { return std::string(row.param.name); });

TEST_F(FormFixture, copyOfAPersonalContractorLeavesTheCorporateNameEmpty)
{
    const auto bag = startedBag(QStringLiteral("WV2"));
    ASSERT_TRUE(bag);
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
        excel::Application editor;
        editor.setDisplayAlerts(false);
        excel::Workbook &tpl = editor.Workbooks().Open(templatePath(QStringLiteral("DI2")));
        tpl.Sheets(kCopy).Shapes(QStringLiteral("txtPremiumTotal9")).setName(QStringLiteral("txtGone"));
        tpl.SaveAs(templatePath(QStringLiteral("DI2")));
        tpl.Close(false);
    }
    const QByteArray templateBefore = readAll(templatePath(QStringLiteral("DI2")));
    EXPECT_FALSE(write(QStringLiteral("DI2"), *bag));
    EXPECT_TRUE(m_app.hasQuit());
    EXPECT_EQ(readAll(templatePath(QStringLiteral("DI2"))), templateBefore);
}

TEST_F(FormFixture, anotherKindsEntriesAreRefused)
{
    const auto bag = startedBag(QStringLiteral("CS3"));
    ASSERT_TRUE(bag);
    EXPECT_FALSE(write(QStringLiteral("TF1"), *bag));
    EXPECT_FALSE(m_app.hasQuit());
    EXPECT_EQ(output().Sheets().Count(), 1);
}

} // namespace
