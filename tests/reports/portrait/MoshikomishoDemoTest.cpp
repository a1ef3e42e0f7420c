// The batch application workbook on the demo installation: a design priced on
// the coverage screen, and a design of three insured persons on the demo
// products, written in both forms from the demo's templates, notes and
// beneficiary rules.
#include "reports/portrait/MoshikomishoShutsuryoku.h"

#include "tests/support/DemoScreen.h"

#include "shell/CLS_SYSTEM.h"

#include "platform/db/Database.h"
#include "platform/excel/Application.h"
#include "platform/excel/ExcelError.h"
#include "platform/excel/Range.h"
#include "platform/excel/Workbook.h"
#include "platform/excel/Workbooks.h"
#include "platform/excel/Worksheet.h"

#include <gtest/gtest.h>

#include <optional>

namespace excel = platform::excel;
using namespace Qt::StringLiterals;

namespace {

// The rows of the design are inserted under this id and the writer is called with it; the test
// that goes through the screen uses another id.
const QString Tool = u"MKT1204003"_s;

// The columns of T_HihokenshaJyoho that differ from person to person; the other columns are
// constants in the INSERT. An empty name makes the writer name the sheet by age and sex.
struct Person
{
    int id;
    QString name, sex, birth;
    int age;
    // The income is text in units of 10,000 yen, so "1500" means 15,000,000 yen. A beneficiary of
    // ご契約者 stands for the contractor, whose name the form then prints.
    QString income, deathBeneficiary, maturityBeneficiary;
};

// One product of a person in T_SekkeiJyoho: person refers to Person::id, and id numbers the
// products within that person.
struct Line
{
    int person, id;
    QString code, name, kataCode, kata, hoki;
    // A term for life (終身) is paired with 99 years here, in this field as in haraYear.
    int hokiYear;
    QString hara;
    int haraYear;
    // Plain yen; the INSERT scales it to the unit of the table.
    qint64 sumYen;
};

class MoshikomishoDemo : public DemoScreen
{
protected:
    // The design: a daily hospital benefit paid to 60, one paid for life and
    // an endowment for a person whose name is not known yet.
    void writeDesign()
    {
        // The connection lives in the optional and goes away at the end of this function, before
        // the writer is called on the same work tables.
        std::optional<platform::db::Database> work;
        // ASSERT_TRUE can be used only in a function that returns void, so the helper hands back
        // no result.
        ASSERT_TRUE(plenora::CLS_SYSTEM().ZOVFunc_SetDatabase(work, u"WorkTable"_s, u" "_s));
        // The ages are those reached on the calculation date 20261201 of the INSERT: born 19700415
        // gives 56, 19780922 gives 48 and 19740301 gives 52.
        const QList<Person> persons = {
            {1, u"桜井　太郎"_s, u"1"_s, u"19700415"_s, 56, u"1500"_s, u"ご契約者"_s, QString()},
            {2, u"桜井　花子"_s, u"2"_s, u"19780922"_s, 48, u"380"_s, u"ご契約者"_s, QString()},
            {3, QString(), u"2"_s, u"19740301"_s, 52, u"2001"_s, QString(), u"桜井　太郎"_s},
        };
        for (const Person &p : persons) {
            // The values are bound by position, so their order must follow the question marks and
            // not the full column list. The premium is stored ten-thousandfold: 37440 yen becomes
            // 374,400,000.
            work->execute(u"INSERT INTO T_HihokenshaJyoho (Id_Tool, Id_Hihokensha, KeisanKijyunbi, "
                          u"Haraikomihouhou, Keiyakusha_Shimei, Hihokensha_Shimei, Hihokensha_SeibetsuCode, "
                          u"Hihokensha_Seinengappi, Hihokensha_Age, Hihokensha_Kana, Hihokensha_Yubinbango, "
                          u"Hihokensha_Jyusho, Hihokensha_Tel, Hihokensha_Shigotonaiyo, Hihokensha_ShokugyoCode, "
                          u"Hihokensha_Nenshu, Hihokensha_Sentakuhouhou, Hokenryo_Shokai, Uketorinin_Shibo_Shimei, "
                          u"Uketorinin_Manki_Shimei) VALUES (?, ?, '20261201', '年払（口座振替）', "
                          u"'有限会社さくら食品', ?, ?, ?, ?, 'ｻｸﾗｲ', '100-0005', '東京都千代田区丸の内二丁目1番', "
                          u"'03-5555-0101', '役員', 'A1', ?, '告知書扱', ?, ?, ?)"_s,
                          {Tool, p.id, p.name, p.sex, p.birth, p.age, p.income, qint64(37440) * 10000,
                           p.deathBeneficiary, p.maturityBeneficiary});
        }
        // The first person pays the hospital benefit to 60, 60 - 56 = 4 years, and the second pays
        // it for life. That difference alone decides which ending the death-benefit clause gets.
        const QList<Line> lines = {
            {1, 1, u"WU1"_s, u"入院保障保険（終身型 09）"_s, u"B"_s, u"無事故割引あり"_s, u"終身"_s, 99, u"60歳"_s, 4,
             10000},
            {1, 2, u"DI2"_s, u"生活障害保障型定期保険"_s, u"A"_s, u"定額型"_s, u"10年"_s, 10, u"10年"_s, 10, 10000000},
            {2, 1, u"WU1"_s, u"入院保障保険（終身型 09）"_s, u"A"_s, u"無事故割引なし"_s, u"終身"_s, 99, u"終身"_s, 99,
             5000},
            {3, 1, u"EP1"_s, u"無配当養老保険(08)"_s, u"A"_s, u"基本型"_s, u"10年"_s, 10, u"10年"_s, 10, 5000000},
        };
        for (const Line &l : lines) {
            // The kata name is bound twice, once for the design's wording and once for the wording
            // of the application forms. The sum is stored ten-thousandfold: 5,000,000 yen becomes
            // 50,000,000,000, more than 32 bits hold.
            work->execute(u"INSERT INTO T_SekkeiJyoho (Id_Tool, Id_Hihokensha, Id_Shohin, Hoken_ShohinCode, "
                          u"Hoken_ShohinMeisho, Hoken_KataCode, Hoken_KataMeisho, Hoken_KataMeishoMoshikomi, "
                          u"Hoken_Hokenkikan_Hyoji, Hoken_Hokenkikan_Year, Hoken_Haraikomikikan_Hyoji, "
                          u"Hoken_Haraikomikikan_Year, Hoken_Hokenkingaku) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                          u"?, ?, ?)"_s,
                          {Tool, l.person, l.id, l.code, l.name, l.kataCode, l.kata, l.kata, l.hoki, l.hokiYear, l.hara,
                           l.haraYear, l.sumYen * 10000});
        }
    }

    // An empty cell comes back as a null string, which compares equal to an empty one, so the
    // checks need not tell the two apart. Amounts are read as numbers instead.
    static QString cell(excel::Worksheet &sheet, const QString &ref)
    {
        const QVariant value = sheet.Range(ref).Value();
        return value.isValid() ? value.toString() : QString();
    }
};

} // namespace

TEST_F(MoshikomishoDemo, writesBothFormsOfAThreePersonDesignWithTheDemosNotesAndBeneficiaryRules)
{
    writeDesign();
    const QString book = u"demo-book"_s;
    // Both forms are written before either is opened, so the loop also shows that writing the copy
    // leaves the insurer's form in place.
    ASSERT_TRUE(plenora::reports::ZOVFunc_MoshikomishoShutsuryoku(Tool, book, u"demo-sheet"_s, false));
    ASSERT_TRUE(plenora::reports::ZOVFunc_MoshikomishoShutsuryoku(Tool, book, u"demo-sheet"_s, true));

    for (const bool hikae : {false, true}) {
        SCOPED_TRACE(hikae ? "copy" : "insurer's form");
        excel::Application app;
        const QString path = root() + (hikae ? u"/OTHER/一括申込書控.xlsx"_s : u"/OTHER/一括申込書.xlsx"_s);
        // Opening with a wrong password has to throw; the right one is used on the same file
        // straight after.
        EXPECT_THROW(app.Workbooks().Open(path, u"wrong"_s), excel::ExcelError);
        excel::Workbook &saved = app.Workbooks().Open(path, book);
        QStringList names;
        for (excel::Worksheet *ws : saved.Worksheets())
            names << ws->Name();
        // The sheets are fetched by position below, so a wrong count or order ends the test here.
        // The third person has no name and appears as age and sex.
        ASSERT_EQ(names, QStringList({u"1_桜井　太郎"_s, u"2_桜井　花子"_s, u"3_52歳女性"_s}));
        excel::Worksheet &first = saved.Sheets(1);
        excel::Worksheet &second = saved.Sheets(2);
        excel::Worksheet &third = saved.Sheets(3);

        for (excel::Worksheet *s : {&first, &second, &third}) {
            EXPECT_TRUE(s->ProtectContents());
            EXPECT_EQ(cell(*s, u"D3"_s), u"有限会社さくら食品  様"_s);
            // The row holds 年払（口座振替）; the form shows it without the bracketed part.
            EXPECT_EQ(cell(*s, u"R28"_s), u"年払"_s);
            EXPECT_EQ(cell(*s, u"A1"_s).contains(u"控"), hikae);
        }
        // The sheet names carry the person's name in both files, but this cell shows it only in
        // the copy.
        EXPECT_EQ(cell(first, u"C8"_s), hikae ? u"桜井　太郎"_s : QString());
        EXPECT_EQ(cell(first, u"G10"_s), u"昭和45年4月15日"_s);
        // 1500 is the upper end of its band and still belongs to it.
        EXPECT_TRUE(cell(first, u"M7"_s).contains(u"● 1,001万～1,500万円"_s));
        EXPECT_TRUE(cell(second, u"M7"_s).contains(u"● 201万～400万円"_s));
        EXPECT_TRUE(cell(third, u"M7"_s).contains(u"● 2,001万円以上"_s));

        // Paid to 60 the hospital benefit has a death benefit: the clause says
        // so and the contractor receives it; the disability cover asks for it too.
        EXPECT_EQ(cell(first, u"A22"_s), u"入院保障保険（終身型 09） 無事故割引あり"_s);
        // The demo's first note ends with the clause, completed by the writer for a benefit paid
        // up to an age.
        EXPECT_EQ(cell(first, u"A23"_s), u"   死亡保険金の特則：付加なし　主契約の死亡保険金は入院給付金日額の10倍"_s);
        EXPECT_EQ(cell(first, u"A24"_s),
                  u"   入院保障保険（終身型 09）（無事故割引あり）の保障内容は「契約概要」でご確認ください。"_s);
        EXPECT_EQ(cell(first, u"A25"_s), u"生活障害保障型定期保険 定額型"_s);
        EXPECT_EQ(cell(first, u"A26"_s),
                  u"   生活障害保障型定期保険（定額型）の保障内容は「契約概要」でご確認ください。"_s);
        // Rows 22 to 26 hold two products and three notes, so the closing line lands in row 27.
        EXPECT_EQ(cell(first, u"A27"_s), u"指定代理請求特約付加なし"_s);
        EXPECT_EQ(cell(first, u"B13"_s), u" 死亡保険金受取人"_s);
        // A block is two rows: headings in 13, values in 14. ご契約者 from the design has been
        // replaced by the contractor's name with 様, and the relationship is filled in with it.
        EXPECT_EQ(cell(first, u"F14"_s), u"有限会社さくら食品  様"_s);
        EXPECT_EQ(cell(first, u"N14"_s), u"法人・雇用主"_s);
        EXPECT_EQ(cell(first, u"B15"_s), QString());

        // Paid for life there is no death benefit and no death beneficiary.
        EXPECT_EQ(cell(second, u"A23"_s), u"   死亡保険金の特則：付加あり　死亡保険金額はありません。"_s);
        // The design does name a death beneficiary for this person, so the block depends on the
        // products and not on that name.
        EXPECT_EQ(cell(second, u"B13"_s), QString());

        // The endowment asks for both; nobody is named for the death benefit yet.
        EXPECT_EQ(cell(third, u"A22"_s), u"無配当養老保険(08) 基本型"_s);
        // Back in yen, after the ten-thousandfold amount of the table.
        EXPECT_EQ(third.Range(u"L22"_s).Value().toDouble(), 5000000.0);
        EXPECT_EQ(cell(third, u"B13"_s), u" 死亡保険金受取人"_s);
        // This label stands in the heading row only while no beneficiary is named.
        EXPECT_EQ(cell(third, u"F13"_s), u"  ﾌﾘｶﾞﾅ"_s);
        EXPECT_EQ(cell(third, u"B15"_s), u" 満期保険金受取人"_s);
        // A beneficiary who is not the contractor is printed as entered, without 様.
        EXPECT_EQ(cell(third, u"F16"_s), u"桜井　太郎"_s);
        EXPECT_EQ(cell(third, u"R16"_s), u"100%"_s);
    }
}

TEST_F(MoshikomishoDemo, aDesignPricedOnTheCoverageScreenGetsItsApplication)
{
    open();
    // 平成 8 is 1996, which the form prints as the era date and as an age of 30.
    enterCustomer(u"平成"_s, u"8"_s);
    // The sums are typed in units of 10,000 yen: 1000 comes out as 10,000,000 on the form and 2000
    // as 20,000,000.
    enterDesign({{u"終身保険"_s, u"基本型"_s, u"終身"_s, u"60歳"_s, u"1000"_s},
                 {u"非更新型定期保険特約"_s, u"基本型"_s, u"10年"_s, u"10年"_s, u"2000"_s}});
    // Boxes shown while the design was being entered are dropped, so the loop below reports those
    // that came with F8.
    messages.clear();
    pressF8();
    for (const auto &box : messages.shown())
        ADD_FAILURE() << "box: " << box.title.toStdString() << ": " << box.text.toStdString();
    // The design entered on the screen is found under this tool id. The copy is the form that also
    // shows the name.
    ASSERT_TRUE(plenora::reports::ZOVFunc_MoshikomishoShutsuryoku(u"MKT1101"_s, u"demo-book"_s, u"demo-sheet"_s, true));

    excel::Application app;
    excel::Workbook &saved = app.Workbooks().Open(root() + u"/OTHER/一括申込書控.xlsx"_s, u"demo-book"_s);
    ASSERT_EQ(saved.Sheets().Count(), 1);
    excel::Worksheet &sheet = saved.Sheets(1);
    EXPECT_EQ(sheet.Name(), u"1_山田太郎"_s);
    EXPECT_EQ(cell(sheet, u"C8"_s), u"山田太郎"_s);
    EXPECT_EQ(cell(sheet, u"C10"_s), u"男性"_s);
    EXPECT_EQ(cell(sheet, u"G10"_s), u"平成8年1月1日"_s);
    EXPECT_EQ(cell(sheet, u"M10"_s), u"30歳"_s);
    EXPECT_EQ(cell(sheet, u"R28"_s), u"口座振替月払"_s);
    // Only a positive premium is asked for, so the check does not depend on the exact rates of the
    // demo.
    EXPECT_GT(sheet.Range(u"R30"_s).Value().toDouble(), 0.0);
    // The lines the screen priced, each with the demo's note of its kata.
    EXPECT_TRUE(cell(sheet, u"A22"_s).contains(u"終身保険"_s)) << cell(sheet, u"A22"_s).toStdString();
    EXPECT_EQ(cell(sheet, u"I22"_s), u"終身"_s);
    EXPECT_EQ(cell(sheet, u"J22"_s), u"60歳"_s);
    EXPECT_EQ(sheet.Range(u"L22"_s).Value().toDouble(), 10000000.0);
    EXPECT_EQ(cell(sheet, u"A23"_s), u"   終身保険（基本型）の保障内容は「契約概要」でご確認ください。"_s);
    EXPECT_TRUE(cell(sheet, u"A24"_s).contains(u"非更新型定期保険特約"_s)) << cell(sheet, u"A24"_s).toStdString();
    EXPECT_EQ(sheet.Range(u"L24"_s).Value().toDouble(), 20000000.0);
    // Product, note and rider take rows 22 to 24, and the closing line follows directly.
    EXPECT_EQ(cell(sheet, u"A25"_s), u"指定代理請求特約付加なし"_s);
    // Whole life pays on death; no beneficiary has been named on the screen.
    EXPECT_EQ(cell(sheet, u"B13"_s), u" 死亡保険金受取人"_s);
    EXPECT_EQ(cell(sheet, u"F13"_s), u"  ﾌﾘｶﾞﾅ"_s);
    EXPECT_EQ(cell(sheet, u"B15"_s), QString());
}
