/*
 * Checks the default plan that WLM12.ini gives when the product named in Verna is picked as main
 * product. The test fixture builds that product with five kata, three payment terms and two
 * riders. A case supplies the INI lines and the cells expected in rows 0 to 2; the test writes the
 * file, opens the screen, picks the product and compares seven cells. Most cases hold one value
 * that is accepted or ignored, the last a full plan.
 */
#include "Interaction.h"
#include "ScreenFixture.h"

#include "plan/screen/frmHosyou.h"

#include "platform/ui/ComboBox.h"
#include "platform/ui/TextBox.h"
#include "tests/support/CaseName.h"

#include <QFile>

#include <gtest/gtest.h>

using plenora::frmHosyou;

namespace {

using plenora::testing::PrintTo;

// The names are macros because the case table needs them as char16_t literals, while the constants
// below need the same text as QString.
#define H72_NAME u"先進医療給付特約(12)"
#define DH3_NAME u"3大疾病保障終身保険特約(12)"
const QString Verna = QStringLiteral("無解約終身医療(12) <ヴェルナ>");
const QString H72 = QString::fromUtf16(H72_NAME);
const QString DH3 = QString::fromUtf16(DH3_NAME);
// TYPE counts from 1 in this order: TYPE=2 gives 30日-生習 and TYPE=4 gives 30日-特則なし. The fifth kata
// shows that TYPE=5 is ignored even though a fifth entry exists.
const QStringList VernaKata = {"30日-生習-Ｐ免", "30日-生習", "30日-Ｐ免", "30日-特則なし", "60日-Ｐ免"};

// What the default plan leaves in rows 0 to 2.
struct Plan
{
    // An empty text means that the cell must be blank, so a case names just the cells it expects
    // to be filled.
    const char16_t *kata = u"";
    const char16_t *payment = u"";
    const char16_t *mainSum = u"";
    const char16_t *rider1 = u"";
    const char16_t *sum1 = u"";
    const char16_t *rider2 = u"";
    const char16_t *sum2 = u"";
};

struct IniCase
{
    // Becomes part of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char *name;
    const char *ini; // the lines of section WLM12INFO; nullptr: no file
    Plan plan;
};

class WLM12Ini : public ::testing::TestWithParam<IniCase>
{
protected:
    WLM12Ini()
    {
        // With unit 1 the main amount appears as plain yen, such as "10,000"; DH3 below has unit
        // 10000 and shows "500万".
        f.addMainProduct("3", "WV2", Verna, 1, 1);
        int order = 1;
        // The counter gives both the display order and the code, 1 with A up to 5 with E. The
        // comma operator increments it after addKata has finished.
        for (const QString &kata : VernaKata)
            f.addKata("WV2", QString(QChar(u'A' + order - 1)), kata, order), ++order;
        // Several payment terms per kata keep the choice open, so the payment cell stays blank
        // unless the INI names a listed term; 80 is not one of them.
        for (int k = 0; k < VernaKata.size(); ++k)
            for (const char16_t *hara : {u"60歳", u"65歳", u"終身"})
                f.addMainTerms("WV2", QString(QChar(u'A' + k)), QStringLiteral("終身"), QString::fromUtf16(hara), 1);
        // The rider list offers H72 first and DH3 second.
        f.addRider("3", "WV2", "H72", H72, 1, 1);
        f.addRider("3", "WV2", "DH3", DH3, 2, 10000);
        f.addKata("H72", "A", QStringLiteral("基本型"), 1);
        f.addKata("DH3", "A", QStringLiteral("基本型"), 1);
    }
    ScreenFixture f;
};

TEST_P(WLM12Ini, fillsTheDefaultPlanOfTheMainProduct)
{
    // A null pointer leaves the file out altogether, which is not the same as a file with an empty
    // section.
    if (GetParam().ini) {
        QFile file(f.otherDir() + QStringLiteral("/WLM12.ini"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[WLM12INFO]\r\n");
        // "TYPE=1;PAYMENT=65" becomes two lines, the last without a line end. The file object ends
        // with this block, so the text is on disk before the screen opens.
        file.write(QByteArray(GetParam().ini).replace(';', "\r\n"));
    }
    frmHosyou &s = f.open();
    ASSERT_TRUE(pick(s.controls().cbHokenSyu(0), Verna));
    const Plan &p = GetParam().plan;
    // The cells are checked with EXPECT, blank ones included, so one run of a case shows each
    // wrong cell and any value filled in by mistake.
    EXPECT_EQ(s.controls().cbKei(0)->text(), QString::fromUtf16(p.kata));
    EXPECT_EQ(s.controls().cbHaraiTerm(0)->text(), QString::fromUtf16(p.payment));
    EXPECT_EQ(s.controls().txtHokenSum(0)->text(), QString::fromUtf16(p.mainSum));
    EXPECT_EQ(s.controls().cbHokenSyu(1)->text(), QString::fromUtf16(p.rider1));
    EXPECT_EQ(s.controls().txtHokenSum(1)->text(), QString::fromUtf16(p.sum1));
    EXPECT_EQ(s.controls().cbHokenSyu(2)->text(), QString::fromUtf16(p.rider2));
    EXPECT_EQ(s.controls().txtHokenSum(2)->text(), QString::fromUtf16(p.sum2));
}

// Neighbouring cases mark the limits. Main sums of 5000, 10000 and 30000 are taken, while 4000,
// 10500 and 30001 are not. S_INSURANCE works without TYPE, but a PAYMENT without TYPE stops the
// plan, so the valid sum after it stays out too. Rider 2 needs rider 1 and must differ from it. A
// refused rider amount, such as 2500, leaves the rider in place with a blank sum, and H72 shows
// 技術料 whatever amount is given.
INSTANTIATE_TEST_SUITE_P(
    Cases, WLM12Ini,
    ::testing::Values(
        IniCase{"noFile", nullptr, {}}, IniCase{"type2", "TYPE=2", {.kata = u"30日-生習"}},
        IniCase{"type5Ignored", "TYPE=5", {}}, IniCase{"type0Ignored", "TYPE=0", {}},
        IniCase{"type12Ignored", "TYPE=12", {}}, IniCase{"typeLetterIgnored", "TYPE=A", {}},
        IniCase{"payment65", "TYPE=1;PAYMENT=65", {.kata = u"30日-生習-Ｐ免", .payment = u"65歳"}},
        IniCase{"payment0IsWholeLife", "TYPE=1;PAYMENT=0", {.kata = u"30日-生習-Ｐ免", .payment = u"終身"}},
        IniCase{"payment80Ignored", "TYPE=1;PAYMENT=80", {.kata = u"30日-生習-Ｐ免"}},
        IniCase{"paymentWithoutKataEndsThePlan", "PAYMENT=60;S_INSURANCE=10000", {}},
        IniCase{"sum10000", "S_INSURANCE=10000", {.mainSum = u"10,000"}},
        IniCase{"sum5000", "S_INSURANCE=5000", {.mainSum = u"5,000"}},
        IniCase{"sum30000", "S_INSURANCE=30000", {.mainSum = u"30,000"}},
        IniCase{"sum4000Ignored", "S_INSURANCE=4000", {}}, IniCase{"sum10500Ignored", "S_INSURANCE=10500", {}},
        IniCase{"sum30001Ignored", "S_INSURANCE=30001", {}}, IniCase{"sum100000Ignored", "S_INSURANCE=100000", {}},
        IniCase{"rider1InLowerCase", "TOKUYAKU1=dh3;T1_INSURANCE=500", {.rider1 = DH3_NAME, .sum1 = u"500万"}},
        IniCase{
            "rider1AmountAfterH72Ignored", "TOKUYAKU1=H72;T1_INSURANCE=500", {.rider1 = H72_NAME, .sum1 = u"技術料"}},
        IniCase{"sameRiderTwice", "TOKUYAKU1=H72;TOKUYAKU2=H72", {.rider1 = H72_NAME, .sum1 = u"技術料"}},
        IniCase{"rider2WithoutRider1", "TOKUYAKU2=DH3;T2_INSURANCE=1000", {}},
        IniCase{"rider2Amount2000",
                "TOKUYAKU1=H72;TOKUYAKU2=DH3;T2_INSURANCE=2000",
                {.rider1 = H72_NAME, .sum1 = u"技術料", .rider2 = DH3_NAME, .sum2 = u"2,000万"}},
        IniCase{"rider2Amount2500Ignored",
                "TOKUYAKU1=H72;TOKUYAKU2=DH3;T2_INSURANCE=2500",
                {.rider1 = H72_NAME, .sum1 = u"技術料", .rider2 = DH3_NAME}},
        IniCase{"rider2Amount99Ignored",
                "TOKUYAKU1=H72;TOKUYAKU2=DH3;T2_INSURANCE=99",
                {.rider1 = H72_NAME, .sum1 = u"技術料", .rider2 = DH3_NAME}},
        IniCase{"fullPlan",
                "TYPE=4;PAYMENT=60;S_INSURANCE=5000;TOKUYAKU1=DH3;T1_INSURANCE=300;TOKUYAKU2=H72",
                {.kata = u"30日-特則なし",
                 .payment = u"60歳",
                 .mainSum = u"5,000",
                 .rider1 = DH3_NAME,
                 .sum1 = u"300万",
                 .rider2 = H72_NAME,
                 .sum2 = u"技術料"}}),
    [](const auto &param) { return std::string(param.param.name); });

} // namespace
