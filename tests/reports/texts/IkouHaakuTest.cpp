// The intention-grasp sheet: which statements apply, and the sheet itself on
// a small installation with the built template.
#include "reports/texts/ReportTexts.h"
#include "reports/texts/SectionKit.h"

#include "tests/reports/ReportFixture.h"

#include "shell/Session.h"

#include "platform/excel/Application.h"
#include "platform/excel/Workbook.h"
#include "platform/excel/Worksheet.h"
#include "platform/ui/Seams.h"
#include "platform/ui/testing/FixedClock.h"
#include "platform/ui/testing/ScriptedMessageBox.h"

#include <gtest/gtest.h>

using namespace plenora::reports;
using namespace Qt::StringLiterals;
using plenora::HosyouControl;
using plenora::testing::lastAgBrFor;
using plenora::testing::ReportFixture;

namespace {

using Checks = std::array<bool, 6>;

// Reads exactly six characters, so a shorter literal would be read past its end. Position 0 is
// statement 1: "100011" sets statements 1, 5 and 6. Any character other than '1' counts as false.
Checks checksOf(const char *bits)
{
    Checks c{};
    for (int i = 0; i < 6; ++i)
        c[std::size_t(i)] = bits[i] == '1';
    return c;
}

// Runs the statement lookup with a fixed date and a recording message box. Members are built in
// the order of declaration and destroyed in reverse, so the doubles outlive the guards that refer
// to them, and the report fixture is built and destroyed while both guards are in place.
class IkouHaaku : public ::testing::Test
{
protected:
    IkouHaaku()
        : clockGuard(clock)
        , boxGuard(box)
    {
    }
    // The destructor's body runs before the members are destroyed, so the session is reset while
    // the fixture and the doubles still exist.
    ~IkouHaaku() override { plenora::resetSession(); }

    platform::ui::doubles::FixedClock clock{QDate(2026, 4, 1)};
    platform::ui::doubles::ScriptedMessageBox box;
    platform::ui::ScopedSeam<platform::ui::Clock> clockGuard;
    platform::ui::ScopedSeam<platform::ui::MessageBox> boxGuard;
    ReportFixture fx;
};

TEST_F(IkouHaaku, statementsAreTheUnionOfEveryLinesRow)
{
    fx.line({.product = u"WL6"_s, .name = u"終身保険"_s});
    fx.line({.id = 2, .product = u"DR2"_s, .name = u"生活障害保障型逓減定期保険特約"_s});
    // The two rows share statement 1 and differ in 5 and 6; 100010 or 100001 gives 100011. A
    // result taken from only one line would miss a statement.
    fx.matrix(u"WL6"_s, QVariant(), u"100010"_s);
    fx.matrix(u"DR2"_s, QVariant(), u"100001"_s);
    fx.build();
    Checks checks{};
    EXPECT_TRUE(F_GetIkouHaakuText(fx.screen, checks, u"MKT1101"_s));
    EXPECT_EQ(checks, checksOf("100011"));
    EXPECT_EQ(box.count(), 0u);
}

TEST_F(IkouHaaku, wv2ClausesOnTheScreenAddStatementsTwoAndThree)
{
    fx.line({.product = u"WV2"_s, .name = u"無解約払いもどし金型終身医療保険(12)"_s});
    // The matrix row gives nothing, so any statement found below comes from the text on the
    // screen.
    fx.matrix(u"WV2"_s, QVariant(), u"000000"_s);
    fx.build();
    for (const auto &[kata, bits] : {std::pair{u"生習病特則"_s, "011000"}, std::pair{u"Ｐ免特則"_s, "011000"},
                                     std::pair{u"特則なし"_s, "000000"}}) {
        SCOPED_TRACE(kata.toStdString());
        fx.screen.setText(HosyouControl::cbKei, 0, kata);
        // A new array for each clause, so a bit set in one pass cannot make the next one succeed.
        Checks checks{};
        EXPECT_TRUE(F_GetIkouHaakuText(fx.screen, checks, u"MKT1101"_s));
        EXPECT_EQ(checks, checksOf(bits));
    }
}

TEST_F(IkouHaaku, ci1ReadsItsVariantByKata)
{
    // The matrix holds only the variants A and B, while the design line holds a finer code. A and
    // F lead to the row of A, C and G to the row of B.
    fx.matrix(u"CI1"_s, u"A"_s, u"100000"_s);
    fx.matrix(u"CI1"_s, u"B"_s, u"000100"_s);
    fx.line({.product = u"CI1"_s, .name = u"ガン保険"_s, .kata = u"E"_s});
    fx.build();
    for (const auto &[kata, bits] :
         {std::pair{"A", "100000"}, std::pair{"F", "100000"}, std::pair{"C", "000100"}, std::pair{"G", "000100"}}) {
        SCOPED_TRACE(kata);
        // The statement has no WHERE and changes every design line; here there is just one. It
        // also replaces the E given above before the first lookup.
        fx.executeOnWork(u"UPDATE T_SekkeiJyoho SET Hoken_KataCode = ?"_s, {QString::fromLatin1(kata)});
        Checks checks{};
        EXPECT_TRUE(F_GetIkouHaakuText(fx.screen, checks, u"MKT1101"_s));
        EXPECT_EQ(checks, checksOf(bits));
    }
}

TEST_F(IkouHaaku, aLineWithoutMatrixRowShowsTheMessageOnceAndFails)
{
    fx.line({.product = u"WL6"_s, .name = u"終身保険"_s});
    fx.line({.id = 2, .product = u"H62"_s, .name = u"特約"_s});
    // Only the first line has a matrix row. The lookup takes over 100000 from it, then fails at
    // H62, and the array keeps what was gathered so far.
    fx.matrix(u"WL6"_s, QVariant(), u"100000"_s);
    fx.build();
    Checks checks{};
    EXPECT_FALSE(F_GetIkouHaakuText(fx.screen, checks, u"MKT1101"_s));
    EXPECT_EQ(checks, checksOf("100000")); // what the lines before gave
    ASSERT_EQ(box.count(), 1u);
    EXPECT_EQ(box.last().text, u"商品情報の取得に失敗しました。"_s);
    EXPECT_EQ(box.last().title, QString());
    EXPECT_EQ(box.last().buttons, platform::ui::MsgButtons::OK);
    // A design without lines fails silently.
    box.clear();
    // No line was added under this tool number. The box was cleared before, so the count below
    // speaks for this call alone.
    EXPECT_FALSE(F_GetIkouHaakuText(fx.screen, checks, u"MKT1102"_s));
    EXPECT_EQ(box.count(), 0u);
}

// Runs the whole sheet writer against workbooks held in memory by one application object. SetUp()
// only adds the line and its matrix row; each test calls fx.build() itself, which lets it change
// the ini text first.
class IkouHaakuSheet : public IkouHaaku
{
protected:
    void SetUp() override
    {
        fx.line({.product = u"WL6"_s, .name = u"終身保険"_s});
        fx.matrix(u"WL6"_s, QVariant(), u"100010"_s);
    }
    // Runs the writer into a fresh output workbook; answers its result.
    bool run()
    {
        // Each call adds another output workbook and remembers its name, so last() and cell()
        // refer to the latest run. Earlier outputs stay open and count in Workbooks().
        platform::excel::Workbook &out = app.Workbooks().Add();
        outName = out.Name();
        return F_MakeIkouHaaku(
            {app, fx.screen, u"MKT1101"_s, u"Ver3.00.00"_s, u"PLN-1"_s, outName, u"pw"_s, u"demo"_s});
    }
    platform::excel::Worksheet &last()
    {
        // Looked up by name on each call. When the writer added no sheet, this is the last sheet
        // the new workbook came with.
        platform::excel::Workbook &out = app.Workbooks(outName);
        return out.Sheets(out.Sheets().Count());
    }
    QString cell(const char *name) { return last().Range(QString::fromLatin1(name)).Value().toString(); }

    platform::excel::Application app;
    QString outName;
};

TEST_F(IkouHaakuSheet, corporateContractFillsTheCorporateSheet)
{
    fx.build();
    ASSERT_TRUE(run());
    EXPECT_EQ(app.Workbooks().Count(), 1); // the template is closed
    platform::excel::Worksheet &sheet = last();
    EXPECT_EQ(sheet.Name(), u"法人"_s);
    EXPECT_TRUE(sheet.ProtectContents());
    EXPECT_EQ(cell("txtSakuseDate"), u"令和8年04月01日"_s);
    EXPECT_EQ(cell("txtKeyakuDate"), u"令和8年04月01日"_s);
    EXPECT_EQ(cell("txtKeiyakusya"), u"株式会社ゾヴ商事 様"_s);
    EXPECT_EQ(cell("txtHihokensya"), u"山田太郎 様"_s);
    EXPECT_EQ(cell("txtBirthday"), u"昭和55年01月02日(46歳)"_s);
    EXPECT_EQ(cell("txtSex"), u"男性"_s);
    EXPECT_EQ(cell("txtSyu1"), u"終身保険"_s);
    EXPECT_EQ(cell("txtToriName"), u"東京中央支社"_s);
    EXPECT_EQ(cell("txtDairiName"), u"さくら保険事務所　"_s);
    EXPECT_EQ(cell("txtDairiAddr"), u"大阪府大阪市北区梅田二丁目2番2号　"_s);
    EXPECT_EQ(cell("txtDairiTel"), u"06-2345-6789"_s);
    EXPECT_EQ(cell("txtManagerName"), u"佐藤　花子"_s);
    EXPECT_EQ(cell("txtToriNo"), QString());
    EXPECT_EQ(cell("txtVer"), u"MKT3001/Ver3.00.00 PLN-1 demo"_s);
    const Checks expected = checksOf("100010");
    // The shapes are numbered from 1 and the array from 0, hence n - 1. With 100010 only txtCheck1
    // and txtCheck5 are visible.
    for (int n = 1; n <= 6; ++n)
        EXPECT_EQ(sheet.Shapes(u"txtCheck"_s + QString::number(n)).Visible(), expected[std::size_t(n - 1)]) << n;
}

TEST_F(IkouHaakuSheet, insuredBirthDateAndRelationshipRules)
{
    fx.build();
    struct Case
    {
        // The first four fields are typed into the screen, the last three are expected on the
        // sheet. For 本人 the insured is the contractor. A western year is turned into its era, 1980
        // - 1925 = 昭和55, and a one-digit era year is padded to two. Without a day only the age is
        // left.
        const char16_t *zokugara, *era, *year, *day, *sheet, *hihokensya, *birthday;
    };
    // clang-format off
    const Case cases[] = {
        {u"本人", u"昭和", u"5", u"2", u"個人", u"株式会社ゾヴ商事 様", u"昭和05年01月02日(46歳)"},
        {u"配偶者", u"令和", u"2", u"2", u"個人", u"山田太郎 様", u"令和02年01月02日(46歳)"},
        {u"", u"西暦", u"1980", u"2", u"個人", u"山田太郎 様", u"昭和55年01月02日(46歳)"},
        {u"法人", u"昭和", u"55", u"", u"法人", u"山田太郎 様", u"46歳"},
    };
    // clang-format on
    for (const Case &c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.era).toStdString() + QString::fromUtf16(c.year).toStdString());
        fx.screen.setText(HosyouControl::cbZokugara, 0, QString::fromUtf16(c.zokugara));
        // Only the screen's texts change between the runs. The age stays 46 even for 昭和5, so the
        // sheet does not work it out from the date typed here.
        fx.screen.setText(HosyouControl::cbYear, 0, QString::fromUtf16(c.era));
        fx.screen.setText(HosyouControl::txtYear, 0, QString::fromUtf16(c.year));
        fx.screen.setText(HosyouControl::txtDay, 0, QString::fromUtf16(c.day));
        ASSERT_TRUE(run());
        // Only the first two characters are compared, which is enough to tell 個人 from 法人.
        EXPECT_EQ(last().Name().left(2), QString::fromUtf16(c.sheet));
        EXPECT_EQ(cell("txtHihokensya"), QString::fromUtf16(c.hihokensya));
        EXPECT_EQ(cell("txtBirthday"), QString::fromUtf16(c.birthday));
    }
}

TEST_F(IkouHaakuSheet, promptsInTheBranchAndAgencyGiveEmptyCells)
{
    // The branch name is a prompt and its telephone a real entry, so one is blanked and the other
    // kept. The agency number is blank, which leads to agency 0.
    fx.lastAgBr = QStringLiteral("BRNAME   :支社名を入力\r\nBRTEL    :03-1\r\nAGENTNO  :\r\n");
    fx.build();
    ASSERT_TRUE(run());
    EXPECT_EQ(cell("txtToriName"), QString());
    EXPECT_EQ(cell("txtToriTel"), u"03-1"_s);
    // Agency 0 of the fixture holds prompts only.
    EXPECT_EQ(cell("txtDairiName"), QString());
    EXPECT_EQ(cell("txtDairiAddr"), QString());
    EXPECT_EQ(cell("txtDairiTel"), QString());
    EXPECT_EQ(cell("txtManagerName"), QString());
}

TEST_F(IkouHaakuSheet, missingAgencyOrIniAddsNothingAndShowsNothing)
{
    // The design and its matrix row are complete here, so the failure comes from the agency alone.
    fx.lastAgBr = lastAgBrFor(u"AG"_s, u"777"_s);
    fx.build();
    EXPECT_FALSE(run());
    EXPECT_EQ(app.Workbooks().Count(), 1);
    // The output still ends with its own default sheet, so a failed run leaves no half-filled
    // sheet behind.
    EXPECT_EQ(last().Name(), u"Sheet3"_s);
    QFile::remove(fx.otherDir() + u"/LASTAGBR.ini"_s);
    EXPECT_FALSE(run());
    EXPECT_EQ(app.Workbooks().Count(), 2); // two output workbooks, no template
    EXPECT_EQ(box.count(), 0u);
}

} // namespace
