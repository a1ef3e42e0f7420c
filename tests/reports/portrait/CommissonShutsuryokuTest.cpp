// The commission estimate workbook, on the object model of the saved file.
#include "reports/portrait/CommissonShutsuryoku.h"

#include "tests/reports/portrait/CommissionFixture.h"

#include "platform/excel/Application.h"
#include "platform/excel/ExcelError.h"
#include "platform/excel/Range.h"
#include "platform/excel/Workbook.h"
#include "platform/excel/Workbooks.h"
#include "platform/excel/Worksheet.h"

#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

using platform::text::Money;
using plenora::reports::ZOVFunc_CommissonShutsuryoku;
using plenora::testing::CommissionFixture;
namespace excel = platform::excel;

namespace {

const QString Password = QStringLiteral("wb-pass");
const QString SheetPassword = QStringLiteral("sheet-pass");

bool write(const QString &tool = QStringLiteral("MKT1101"))
{
    return ZOVFunc_CommissonShutsuryoku(tool, QStringLiteral("Ver3.00.00"), Password, SheetPassword,
                                        QStringLiteral("第1分野料率表Ａ"), QStringLiteral("第3分野料率表Ａ"),
                                        Money::fromInteger(1));
}

QString text(excel::Worksheet &sheet, const char *cell)
{
    return sheet.Range(QString::fromLatin1(cell)).Value().toString();
}

double number(excel::Worksheet &sheet, const char *cell)
{
    return sheet.Range(QString::fromLatin1(cell)).Value().toDouble();
}

// One insured of `contractor` with two term lines, and the commission row of
// the first only: 12,345 yen on premiums of 100,000.
void termDesign(CommissionFixture &fx, const QString &contractor)
{
    fx.rows(QStringLiteral("WorkTable"), QStringLiteral("T_HihokenshaJyoho"),
            {{"Id_Tool", QStringLiteral("MKT1101")},
             {"Id_Hihokensha", 1},
             {"Ninzu", 1},
             {"Keiyakusha_Shimei", contractor}});
    for (int shohin : {1, 2})
        fx.rows(QStringLiteral("WorkTable"), QStringLiteral("T_SekkeiJyoho"),
                {{"Id_Tool", QStringLiteral("MKT1101")},
                 {"Id_Hihokensha", 1},
                 {"Id_Shohin", shohin},
                 {"Hoken_ShohinCode", QStringLiteral("TN1")},
                 {"Hoken_ShohinMeisho", QStringLiteral("定期")},
                 {"Hoken_Hokenkingaku", QVariant::fromValue(Money::fromInteger(5000000))},
                 {"Hoken_Hokenryo", QVariant::fromValue(Money::fromInteger(50000))}});
    fx.rows(QStringLiteral("WorkTable"), QStringLiteral("T_Commission"),
            {{"Id_Tool", QStringLiteral("MKT1101")},
             {"Id_Hihokensha", 1},
             {"Id_Shohin", 1},
             {"Ninzu", 1},
             {"Hokenryo_Gokei", QVariant::fromValue(Money::fromInteger(100000))},
             {"First_Tekiyo_Gaku", QVariant::fromValue(Money::fromInteger(12345))},
             {"Next_Tekiyo_Gaku", QVariant::fromValue(Money())},
             {"Total_Gaku", QVariant::fromValue(Money::fromInteger(12345))}});
}

} // namespace

// Two insured with two lines each: lines 9 to 12, the insured on the main
// lines only, totals weighted by persons, the rates cut, "技術料と同額" for IC1.
TEST(CommissonShutsuryoku, writesTheDesignsLinesAndTotals)
{
    CommissionFixture fx;
    fx.twoInsuredDesign();
    fx.build();
    ASSERT_TRUE(write());
    ASSERT_TRUE(QFileInfo::exists(fx.workFile()));
    // Readable by its owner only.
    const QFileDevice::Permissions mode = QFileInfo(fx.workFile()).permissions();
    EXPECT_TRUE(mode.testFlag(QFileDevice::ReadOwner));
    EXPECT_FALSE(mode
                 & (QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther | QFileDevice::WriteOther
                    | QFileDevice::ExeOwner));

    excel::Application app;
    EXPECT_THROW(app.Workbooks().Open(fx.workFile(), QStringLiteral("wrong")), excel::ExcelError);
    excel::Workbook &book = app.Workbooks().Open(fx.workFile(), Password);
    ASSERT_EQ(book.Sheets().Count(), 1);
    excel::Worksheet &sheet = book.Sheets(1);
    EXPECT_EQ(sheet.Name(), QStringLiteral("手数料試算書"));
    EXPECT_TRUE(sheet.ProtectContents());

    EXPECT_EQ(text(sheet, "C2"), QStringLiteral("さくら保険事務所"));
    EXPECT_EQ(text(sheet, "C3"), QStringLiteral("1：第1分野料率表Ａ  3：第3分野料率表Ａ  1"));
    EXPECT_EQ(text(sheet, "C5"), QStringLiteral("株式会社さくら"));
    EXPECT_EQ(number(sheet, "H5"), 3);
    // Premiums 20,300 × 1 + 20,300 × 2.
    EXPECT_DOUBLE_EQ(number(sheet, "I5"), 60900);
    EXPECT_DOUBLE_EQ(number(sheet, "J5"), 40);
    EXPECT_DOUBLE_EQ(number(sheet, "K5"), 24360);
    EXPECT_DOUBLE_EQ(number(sheet, "L5"), 5);
    EXPECT_DOUBLE_EQ(number(sheet, "M5"), 3045);

    EXPECT_EQ(number(sheet, "A9"), 1);
    EXPECT_EQ(text(sheet, "B9"), QStringLiteral("山田太郎"));
    EXPECT_EQ(number(sheet, "C9"), 31);
    EXPECT_EQ(text(sheet, "D9"), QStringLiteral("終身保険"));
    EXPECT_EQ(text(sheet, "G9"), QStringLiteral("10,000,000円"));
    EXPECT_DOUBLE_EQ(number(sheet, "I9"), 20000);
    EXPECT_DOUBLE_EQ(number(sheet, "J9"), 40);
    EXPECT_DOUBLE_EQ(number(sheet, "K9"), 8000);
    EXPECT_EQ(text(sheet, "A10"), QString());
    EXPECT_EQ(text(sheet, "B10"), QString());
    EXPECT_EQ(text(sheet, "G10"), QStringLiteral("技術料と同額"));
    EXPECT_EQ(number(sheet, "A11"), 2);
    EXPECT_EQ(number(sheet, "H11"), 2);
    EXPECT_EQ(text(sheet, "D13"), QString());
    EXPECT_EQ(sheet.PageSetup().PrintArea(), QStringLiteral("$A$1:$N$12"));
    EXPECT_EQ(sheet.PageSetup().RightFooter(), QStringLiteral("&\"Arial,標準\"&8MKT3001/Ver3.00.00"));
}

// A total of 12,345 on premiums of 100,000 is 12.34 (cut, not rounded); a
// line without its commission row has empty commission cells; a missing
// agency leaves C2 empty and blanks leave C5 as the template has it.
TEST(CommissonShutsuryoku, cutRatesEmptyCommissionAndMissingAgency)
{
    CommissionFixture fx;
    termDesign(fx, QStringLiteral("   "));
    fx.build(QStringLiteral("BRNAME   :本店\n"));
    ASSERT_TRUE(write());

    excel::Application app;
    excel::Worksheet &sheet = app.Workbooks().Open(fx.workFile(), Password).Sheets(1);
    EXPECT_DOUBLE_EQ(number(sheet, "J5"), 12.34);
    EXPECT_EQ(text(sheet, "C2"), QString());
    EXPECT_EQ(text(sheet, "C5"), QString());
    EXPECT_EQ(text(sheet, "G9"), QStringLiteral("5,000,000円"));
    EXPECT_FALSE(sheet.Range(QStringLiteral("K10")).Value().isValid()
                 && !sheet.Range(QStringLiteral("K10")).Value().toString().isEmpty());
}

// The agency name and the contractor's name lose their half-width blanks
// around them only: a full-width blank or a line break stays part of the
// name. The agency number is read as a number, blanks around it and all.
TEST(CommissonShutsuryoku, trimsNamesAndTheAgencyNumberOfHalfWidthBlanksOnly)
{
    struct Case
    {
        const char *name;
        const char16_t *agency;
        const char16_t *contractor;
        const char16_t *lastAgBr;
        const char16_t *c2;
        const char16_t *c5;
    };
    const Case cases[] = {
        {"halfWidthBlanks", u" さくら保険事務所 ", u" 株式会社さくら ", u"AGENTNO  : 12 \n", u"さくら保険事務所",
         u"株式会社さくら"},
        {"fullWidthBlanks", u"　さくら保険事務所　", u"　株式会社さくら　", u"AGENTNO  :12\n", u"　さくら保険事務所　",
         u"　株式会社さくら　"},
        {"lineBreaks", u"さくら保険事務所\r\n", u"株式会社さくら\r\n", u"AGENTNO  :12\n", u"さくら保険事務所\r\n",
         u"株式会社さくら\r\n"},
        {"fullWidthBlankAfterTheNumber", u"さくら保険事務所", u"株式会社さくら", u"AGENTNO  :12　\n",
         u"さくら保険事務所", u"株式会社さくら"},
    };
    for (const Case &c : cases) {
        CommissionFixture fx;
        fx.rows(QStringLiteral("UserData"), QStringLiteral("T_DairitenJyoho"),
                {{"ID", 12}, {"Dairitenmei", QString::fromUtf16(c.agency)}});
        termDesign(fx, QString::fromUtf16(c.contractor));
        fx.build(QString::fromUtf16(c.lastAgBr));
        ASSERT_TRUE(write()) << c.name;
        excel::Application app;
        excel::Worksheet &sheet = app.Workbooks().Open(fx.workFile(), Password).Sheets(1);
        EXPECT_EQ(text(sheet, "C2"), QString::fromUtf16(c.c2)) << c.name;
        EXPECT_EQ(text(sheet, "C5"), QString::fromUtf16(c.c5)) << c.name;
    }
}

// Whatever fails, the earlier work file stays byte for byte.
TEST(CommissonShutsuryoku, failureLeavesTheEarlierWorkFile)
{
    CommissionFixture fx;
    fx.twoInsuredDesign();
    fx.build();
    ASSERT_TRUE(write());
    QFile file(fx.workFile());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();

    EXPECT_FALSE(write(QStringLiteral("MKT1102"))); // no rows of that tool
    QFile::remove(fx.root() + QStringLiteral("/OTHER/LASTAGBR.ini"));
    EXPECT_FALSE(write()); // no LASTAGBR.ini
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before);
}
