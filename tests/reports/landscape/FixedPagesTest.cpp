// The page-1 writers of TF1, CI1, IA1 and IC1.
#include "LandscapeTest.h"

#include "tests/support/CaseName.h"

using namespace plenora::reports;
using namespace Qt::StringLiterals;
using plenora::testing::LandscapeTest;

namespace {

using plenora::testing::PrintTo;

// Checks the first page of four products by reading named cells of the sheet copied into the
// output workbook. A test adds its insured, lines and rate rows to the fixture, calls fx.build()
// to turn them into databases, then page1(), and reads the result. main() remembers the product
// and kata that page1() passes on, so it must have run before. cell() reads from the sheet named
// in `page`, which tf1() sets and the other tests fill in once they know which sheet was chosen.
class FixedPage : public LandscapeTest
{
protected:
    QString page;
    QString cell(const QString &name) { return at(page, name); }

    // A TF1 design paid as a lump sum ("0") or as an annuity of `nenkin` years.
    void tf1(const QString &nenkin, qint64 sum = 30000000)
    {
        insured({.zenno = 0});
        main({.product = u"TF1"_s,
              .name = u"無解約払いもどし金型定期保険"_s,
              .hoki = u"60歳"_s,
              .hokiYear = 20,
              .sum = sum,
              .nenkin = nenkin});
        annuityFactors();
        page = u"保険設計書P1_0CV"_s;
    }
    // Adds a single yearly total. The premium is given in yen and scaled by 10,000 as the table
    // stores it, while the expensed part goes in as passed, so that a null can be stored.
    void totals(qint64 premium, const QVariant &expensed)
    {
        fx.rows({u"WorkTable"_s,
                 QString(),
                 u"T_SuiiJyoho"_s,
                 {u"Id_Tool"_s, u"Id_Hihokensha"_s, u"Year"_s, u"Month"_s, u"Hokenryo"_s, u"Shiharaihokenryo"_s},
                 {{u"MKT1101"_s, 0, 1, 12, premium * 10000, expensed}}});
    }
};

TEST_F(FixedPage, tf1AsALumpSumShowsItsAmountsInManYen)
{
    tf1(u"0"_s);
    fx.build();
    ASSERT_TRUE(page1());
    EXPECT_EQ(cell(u"Syu_HokenKingaku"_s), u"3,000万円"_s);
    EXPECT_EQ(cell(u"TF1Hokenkingaku"_s), u"3,000万円"_s);
    EXPECT_EQ(cell(u"TF1Option"_s), u"一時金として"_s);
    EXPECT_EQ(cell(u"NenkinTokuyaku"_s), QString());
    EXPECT_EQ(cell(u"NenkinTokuyakuKikan"_s), QString());
    EXPECT_EQ(cell(u"TF1Hokenkikan"_s), u"60歳\r\nまで\r\n保障"_s);
    // Without a rider the DR2 block goes and the flag stays as it was.
    EXPECT_TRUE(hidden(page, u"21:26"_s));
    EXPECT_FALSE(yoko.bDR2Fuka());
    // Both flags are false here, so the accounting block is hidden; the accounting test below sets
    // both and expects the same rows to be visible.
    EXPECT_TRUE(hidden(page, u"31:51"_s));
}

TEST_F(FixedPage, tf1AsAnAnnuityShowsTheYearlyAmountCutToWholeManYen)
{
    tf1(u"10"_s);
    fx.build();
    ASSERT_TRUE(page1());
    EXPECT_EQ(cell(u"TF1Option"_s), u"年金額(10年)"_s);
    // 30,000,000 × Int(100,000 ÷ 9.6617 + 0.5) ÷ 100,000 = 3,105,000 yen a year.
    EXPECT_EQ(cell(u"TF1Hokenkingaku"_s), u"310万円"_s);
    EXPECT_EQ(cell(u"NenkinTokuyaku"_s),
              u"年金払特約（06）  ＜10年確定年金定額型＞  据置期間：なし  年金支払回数：年1回"_s);
    EXPECT_EQ(cell(u"NenkinTokuyakuKikan"_s), u"年金支払期間：確定年金の期間"_s);
}

// A period without a rate does not fail page 1, it only shows an amount of 0. The one-sheet value
// table treats the same gap as a failure.
TEST_F(FixedPage, tf1WithoutAFactorForItsPeriodShowsNothingAsAnnuity)
{
    tf1(u"7"_s);
    fx.build();
    ASSERT_TRUE(page1());
    EXPECT_EQ(cell(u"TF1Hokenkingaku"_s), u"0万円"_s);
}

TEST_F(FixedPage, tf1RiderLineFallsFromItsYearsToFiveTimesItsAmount)
{
    tf1(u"0"_s);
    rider(2, u"DR2"_s, u"逓減定期保険特約"_s, 1000000, u"60歳"_s);
    fx.build();
    ASSERT_TRUE(page1());
    EXPECT_EQ(cell(u"T1_HokenName"_s), u"逓減定期保険特約"_s);
    EXPECT_EQ(cell(u"T1_HokenKingaku"_s), u"100万円"_s);
    // The line runs from twenty times the rider's 100万円 down to five times, 500万円.
    EXPECT_EQ(cell(u"DR2HokenKingaku"_s), u"2,000万円\r\n～500万円"_s);
    EXPECT_EQ(cell(u"DR2Option"_s), u"経過に応じて、\r\n一時金として"_s);
    EXPECT_TRUE(yoko.bDR2Fuka());
    EXPECT_FALSE(hidden(page, u"21:26"_s));
}

TEST_F(FixedPage, tf1AccountingCellsNeedBothTaxAndValuePage)
{
    tf1(u"0"_s);
    totals(250000, QVariant());
    fx.build();
    ASSERT_TRUE(page1(true, true));
    EXPECT_EQ(cell(u"SyokiHokenryou"_s), u"250,000円"_s);
    EXPECT_EQ(cell(u"Keiri_Karikata"_s), u"0円"_s); // an empty expensed part counts as 0
    EXPECT_EQ(cell(u"Keiri_Kasikata"_s), u"現金または預金          250,000円"_s);
    EXPECT_EQ(cell(u"Keiri_KarikataZenou"_s), QString());
    EXPECT_FALSE(hidden(page, u"31:51"_s));
}

// With both flags set the page needs the projection's totals. No rows at all is a failure, unlike
// a row whose expensed part is null, which counts as 0 in the test above.
TEST_F(FixedPage, tf1AccountingWithoutTotalRowsFailsThePage)
{
    tf1(u"0"_s);
    fx.build();
    EXPECT_FALSE(page1(true, true));
}

struct CisCase
{
    const char *name;
    const char *kata;
    qint64 sum;
    // Pairs of cell name and expected text, of any number, because the sheets of the different
    // kata have different cells. The totals follow from a larger first payment and four regular
    // ones: kata E at 100万円 gives 200 + 4 × 100 = 600万円, kata G at 50万円 gives 100 + 4 × 50 =
    // 300万円.
    std::vector<std::pair<const char *, const char *>> cells;
};

class Cis : public FixedPage, public ::testing::WithParamInterface<CisCase>
{
};

TEST_P(Cis, writesTheAnnuitiesOfItsKata)
{
    const CisCase &c = GetParam();
    insured();
    main({.product = u"CI1"_s,
          .name = u"ガン収入保障保険"_s,
          .kata = QString::fromLatin1(c.kata),
          .kataName = u"5年確定型"_s,
          .hoki = u"80歳"_s,
          .sum = c.sum});
    fx.build();
    ASSERT_TRUE(page1());
    const QString member = u"保険設計書P1_CIS"_s;
    for (platform::excel::Worksheet *ws : output().Worksheets()) {
        // The number at the end of the name depends on the kata, so the sheet is found by its
        // prefix.
        if (ws->Name().startsWith(member))
            page = ws->Name();
    }
    // Without a sheet name every cell() below would look in a sheet that does not exist.
    ASSERT_FALSE(page.isEmpty());
    for (const auto &[name, value] : c.cells)
        EXPECT_EQ(cell(QString::fromLatin1(name)), QString::fromUtf8(value)) << name;
    EXPECT_EQ(cell(u"T1_HokenName"_s), u"5年確定型"_s);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(FixedPage, Cis, ::testing::Values(
    CisCase{"kataA", "A", 1000000, {{"CIS1Nenkingaku1", "100万円"}, {"CIS1Goukei", "500万円"}, {"CIS1NenkinIkatu", "487万円"},
                                    {"CIS1Nenkingaku2", "100万円"}, {"CISTitle", ""}, {"CIS1Tosi", "80歳満了"}}},
    CisCase{"kataE", "E", 1000000, {{"CIS1Nenkingaku1", "200万円"}, {"CIS1Goukei", "600万円"}, {"CIS1NenkinIkatu", "588万円"},
                                    {"CIS1Nenkingaku2", "100万円"}, {"CISTitle", "第1回年金倍額支払特則付"}}},
    CisCase{"kataG", "G", 500000, {{"CIS3IjokuNenkin1", "100万円"}, {"CIS3GanNenkin1", "100万円"}, {"CIS3IjokuGoukei", "300万円"},
                                   {"CIS3GanGoukei", "300万円"}, {"CIS3IjokuIkatu", "294万円"}, {"CIS3GanIkatu", "294万円"},
                                   {"CIS3IjokuNenkin2", "50万円"}, {"CIS3GanNenkin2", "50万円"}}},
    CisCase{"kataD", "D", 1000000, {{"CIS4IjokuNenkin1", "100万円"}, {"CIS4GanNenkin2", "100万円"}, {"CISTitle", ""}}}),
    plenora::testing::CaseName());
// clang-format on

TEST_F(FixedPage, cisWithAKataOfAnotherMemberFails)
{
    // Calls the writer of one member sheet directly, because page1() would pick the sheet that
    // belongs to the kata.
    insured();
    main({.product = u"CI1"_s, .name = u"ガン収入保障保険"_s, .kata = u"B"_s, .sum = 1000000});
    fx.build();
    output();
    // The writer gets no sheet as argument, so the template's sheet is selected to make it the
    // active one.
    app.Workbooks().Open(fx.root() + u"/TEMPLATE/横設計書_CIS1.xlsx"_s).Sheets(u"保険設計書P1_CIS1"_s).Select();
    // The design line is built by hand, since here nothing reads it from the work table.
    LandscapeLines lines;
    lines.rows.push_back({.Hoken_ShohinCode = u"CI1"_s, .Hoki = u"80歳満了"_s, .Hoken_Hokenkingaku = 1000000});
    EXPECT_FALSE(yoko.KozinSekkeisho_CIS1(app, lines, u"B"_s, u"20260401"_s));
}

struct PcCase
{
    const char *name;
    qint64 sum;
    const char *hoki;
    const char *hara;
    const char *half;
    const char *five;
    bool row34Hidden;
};

class Pc : public FixedPage, public ::testing::WithParamInterface<PcCase>
{
};

// Half of 750,000 yen is 37.5万円, shown with its decimal, while half of 1,000,000 reads 50万円
// without one. SiharaiJiyu7 is five times the amount: 5 × 75 = 375万円.
TEST_P(Pc, halvesAnOddAmountToItsHalfManYen)
{
    const PcCase &c = GetParam();
    insured();
    main({.product = u"IA1"_s,
          .name = u"重症化予防支援保険"_s,
          .hoki = QString::fromUtf8(c.hoki),
          .hara = QString::fromUtf8(c.hara),
          .sum = c.sum});
    fx.build();
    ASSERT_TRUE(page1());
    // The product code is IA1 in both cases; the period decides between the IA1 sheet for life and
    // the IB1 sheet for a fixed age.
    page = QString::fromUtf8(c.hoki) == u"終身" ? u"保険設計書P1_PC(IA1)"_s : u"保険設計書P1_PC(IB1)"_s;
    EXPECT_EQ(cell(u"SiharaiJiyu3_1"_s), QString::fromUtf8(c.half));
    EXPECT_EQ(cell(u"SiharaiJiyu7"_s), QString::fromUtf8(c.five));
    EXPECT_EQ(hidden(page, u"34"_s), c.row34Hidden);
    if (QString::fromUtf8(c.hoki) == u"終身") {
        EXPECT_EQ(cell(u"HosyouComment"_s), u"終身保障"_s);
    } else {
        EXPECT_EQ(cell(u"Syu_HokenKikan"_s), u"80歳満了"_s);
        // The text is set vertically by a line break after each character, but the two digits of
        // the age stay on one line.
        EXPECT_EQ(cell(u"HosyouComment"_s), u"80\n歳\nま\nで\n保\n障"_s);
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(FixedPage, Pc, ::testing::Values(
    PcCase{"oddAmountToAnAge", 750000, "80歳", "60歳", "37.5万円", "375万円", false},
    PcCase{"evenAmountForLife", 1000000, "終身", "終身", "50万円", "500万円", true}),
    plenora::testing::CaseName());
// clang-format on

TEST_F(FixedPage, saShowsItsRenewalTotalWithTheNoteMark)
{
    insured();
    main({.product = u"IC1"_s,
          .name = u"患者申出療養給付保険"_s,
          .hoki = u"10年"_s,
          .premium = 2345,
          .koshingo = 123456});
    fx.build();
    ASSERT_TRUE(page1());
    page = u"保険設計書P1_SA"_s;
    EXPECT_EQ(cell(u"Syu_Hokenryou"_s), u"2,345円"_s);
    EXPECT_EQ(cell(u"Zikai"_s), u"次回更新後保険料合計： 123,456円  ※1"_s);
}

TEST_F(FixedPage, saWithoutRenewalPremiumsKeepsTheTemplatesLine)
{
    insured();
    main({.product = u"IC1"_s, .name = u"患者申出療養給付保険"_s, .hoki = u"10年"_s});
    fx.build();
    // No line carries a renewal premium: the empty total counts as none.
    fx.executeOnWork(u"UPDATE T_SekkeiJyoho SET Hoken_KoshingoHokenryo = NULL"_s);
    ASSERT_TRUE(page1());
    // Reads through at() with the sheet's name, because this test never sets `page`.
    EXPECT_EQ(at(u"保険設計書P1_SA"_s, u"Zikai"_s), QString());
}

} // namespace
