// The option sheets of the portrait illustration from the real coverage screen
// on the demo installation: a design entered and priced with F8, projected and
// put through the trials with the arguments the report selection passes, then
// the driver with the matching flags; the work file as real clients see it.
#include "tests/support/DemoScreen.h"

#include "reports/portrait/CLS_CHOHYO.h"

#include "calc/CLS_CALCSUII.h"
#include "calc/options/CLS_COMMISSION.h"
#include "calc/options/CLS_OPTION.h"

#include "install/generator/ProductDefinition.h"
#include "platform/excel/Application.h"
#include "platform/excel/Workbook.h"
#include "platform/excel/Worksheet.h"
#include "platform/excel/testing/RealClient.h"
#include "platform/ui/ComboBox.h"

#include <QDir>
#include <QFile>

using namespace Qt::StringLiterals;
using platform::text::Money;
using plenora::CLS_OPTION;
using plenora::reports::SekkeishoRequest;

namespace {

const QString Tool = u"MKT1101"_s;
const QString BookPassword = u"book-pw"_s;

QString kataName(const QString &product, const QString &code)
{
    for (const install::KataSpec &k : install::findDemoProduct(product)->katas) {
        if (k.code == code)
            return k.name;
    }
    return QString();
}

class OptionsEndToEnd : public DemoScreen
{
protected:
    void SetUp() override
    {
        DemoScreen::SetUp();
        // The templates the build made for the demo installation.
        const QString source = QStringLiteral(PLENORA_BIN_DIR) + u"/TEMPLATE"_s;
        for (const QString &name : QDir(source).entryList(QDir::Files)) {
            QFile::remove(root() + u"/TEMPLATE/"_s + name);
            ASSERT_TRUE(QFile::copy(source + u'/' + name, root() + u"/TEMPLATE/"_s + name));
        }
    }

    // Opens the screen, enters a one-line design for a corporate contractor
    // (tax shown), prices it with F8 and projects it by month, as the report
    // run does before its trials.
    void price(const DesignRow &row)
    {
        plenora::frmHosyou &s = open();
        enterCustomer();
        choose(s.controls().cbZokugara, u"法人"_s);
        typeInto(s.controls().txtName, u"鈴木一郎"_s);
        enterDesign({row});
        messages.clear();
        pressF8();
        for (const auto &box : messages.shown())
            ADD_FAILURE() << "box: " << box.title.toStdString() << ": " << box.text.toStdString();
        ASSERT_TRUE(plenora::CLS_CALCSUII(s).ZOVFunc_SetSuii(Tool, u"MONTH"_s, u"SHINKEIYAKU"_s, 0));
    }

    SekkeishoRequest request() const
    {
        SekkeishoRequest r;
        r.strToolId = Tool;
        r.strSosasha = u"demo"_s;
        r.strVersion = u"Ver3.00.00"_s;
        r.strFilePassword = BookPassword;
        r.strSheetPassword = u"sheet-pw"_s;
        r.strKeikaType = u"ALL"_s;
        r.strHyojiType = u"MONTH"_s;
        r.bTaxtype = true;
        return r;
    }

    // Runs the driver; answers the sheet names of the saved work file.
    QStringList write(const SekkeishoRequest &r)
    {
        plenora::reports::CLS_CHOHYO chohyo(screen());
        if (!chohyo.ZOVFunc_SekkeishoShutsuryoku(r)) {
            ADD_FAILURE() << "driver: " << chohyo.lastErrorDescription().toStdString();
            return {};
        }
        platform::excel::Application reader;
        platform::excel::Workbook &book = reader.Workbooks().Open(workFile(), BookPassword);
        QStringList names;
        for (platform::excel::Worksheet *ws : book.Worksheets())
            names << ws->Name();
        return names;
    }

    QString workFile() const { return root() + u"/OTHER/設計書.xlsx"_s; }

    // The text LibreOffice renders of the work file, without spaces; empty
    // (and skipped) without the real clients.
    QString rendered(const QString &path)
    {
        using namespace platform::excel::testing;
        EXPECT_FALSE(clientOpens(path, u"wrong"_s));
        EXPECT_TRUE(clientOpens(path, BookPassword));
        return renderedText(path, BookPassword).remove(u' ').remove(u'\u3000');
    }

    static void expectContains(const QString &text, const QStringList &expected)
    {
        for (const QString &e : expected)
            EXPECT_TRUE(text.contains(e)) << e.toStdString();
    }

    // The position of the first sheet whose name starts with `prefix`.
    static qsizetype indexOf(const QStringList &sheets, const QString &prefix)
    {
        for (qsizetype i = 0; i < sheets.size(); ++i) {
            if (sheets[i].startsWith(prefix))
                return i;
        }
        return -1;
    }
};

// WL6 1,000万 for life, paid to 60, corporate with tax: the accounting sheet,
// the paid-up trial at years 11 and 21, the change to yearly payment from
// year 5 and the initial-risk loan, each after the individual pages.
TEST_F(OptionsEndToEnd, wholeLifeCorporateDesignWithEveryOptionSheet)
{
    if (!platform::excel::testing::realClientsInstalled())
        GTEST_SKIP() << "LibreOffice, pdftotext or msoffcrypto missing";
    price({u"終身保険"_s, kataName(u"WL6"_s, u"A"_s), u"終身"_s, u"60歳"_s, u"1000"_s});
    const CLS_OPTION option(screen());
    ASSERT_TRUE(option.ZOVFunc_SetHaraizumiAll(Tool, u"MONTH"_s, 11, 1, 21, 1, u"TEIKI"_s));
    ASSERT_TRUE(option.ZOVFunc_SetHaraikataHenko(Tool, u"年払（口座振替）"_s, 5));
    ASSERT_TRUE(option.ZOVFunc_SetShokiRisk(Tool, 0.025, 240));

    SekkeishoRequest r = request();
    r.bKeirishori = r.bHaraizumi = r.bHaraikataHenko = r.bShokiRisk = true;
    const QStringList sheets = write(r);
    ASSERT_FALSE(sheets.isEmpty());
    const qsizetype individual = indexOf(sheets, u"1_鈴木一郎_"_s);
    ASSERT_GE(individual, 0) << sheets.join(u',').toStdString();
    // The option sheets stand behind the individual pages, in the driver's order.
    const QStringList options = {u"経理処理"_s, u"1_鈴木一郎_払済"_s, u"1_鈴木一郎_払方変更"_s, u"初期リスク試算"_s};
    ASSERT_GT(sheets.size(), options.size());
    EXPECT_EQ(sheets.mid(sheets.size() - options.size()), options) << sheets.join(u',').toStdString();
    EXPECT_TRUE(sheets[sheets.size() - options.size() - 1].startsWith(u"1_鈴木一郎_("_s));

    const QString text = rendered(workFile());
    if (text.isEmpty())
        GTEST_FAIL() << "the work file could not be rendered";
    expectContains(
        text, {u"【プラン1"_s, u"10年後変更した場合】"_s, u"(1～4年目の保険料)"_s, u"支払保険料"_s, u"鈴木一郎"_s});
    // The loan of the initial-risk sheet: the first year's premiums lent
    // and paid back in 240 instalments.
    const QVariantList loan = workRows(u"SELECT Hensaigaku FROM T_ShokiRisk WHERE Id_Number = 1"_s).value(0);
    ASSERT_FALSE(loan.isEmpty());
    expectContains(text, {QLocale(QLocale::English).toString(qlonglong(loan[0].toDouble() / 10000))});
}

// DI2 3,000万 to 80: the whole-life paid-up trial, then after a change to
// yearly payment the paid-up trial by year and month.
TEST_F(OptionsEndToEnd, disabilityTermPaidUpSheets)
{
    if (!platform::excel::testing::realClientsInstalled())
        GTEST_SKIP() << "LibreOffice, pdftotext or msoffcrypto missing";
    price({u"生活障害保障型定期保険"_s, kataName(u"DI2"_s, u"A"_s), u"80歳"_s, u"80歳"_s, u"3000"_s});
    const CLS_OPTION option(screen());
    ASSERT_TRUE(option.ZOVFunc_SetHaraizumiAll(Tool, u"MONTH"_s, 20, 1, 30, 1, u"SHUSHIN"_s));
    ASSERT_TRUE(option.ZOVFunc_SetHaraikataHenko(Tool, u"年払（口座振替）"_s, 5));
    ASSERT_TRUE(option.ZOVFunc_SetHaraizumiAllM(Tool, u"MONTH"_s, 20, 1, 25, 7, u"TEIKI"_s));

    SekkeishoRequest r = request();
    r.bHaraizumiWl = r.bHaraizumiM = true;
    const QStringList sheets = write(r);
    ASSERT_FALSE(sheets.isEmpty());
    const qsizetype individual = indexOf(sheets, u"1_鈴木一郎_"_s);
    ASSERT_GE(individual, 0);
    EXPECT_GT(sheets.size(), individual + 2) << sheets.join(u',').toStdString();

    const QString text = rendered(workFile());
    if (text.isEmpty())
        GTEST_FAIL() << "the work file could not be rendered";
    // The paid-up whole-life amount of the first point, in yen.
    const QVariantList paidUp =
        workRows(u"SELECT Haraimodoshikin FROM T_HaraizumishisanJyoho WHERE Id_Tool = ? AND Id_Haraizumi = 11 "
                 u"ORDER BY rowid"_s,
                 {Tool})
            .value(1);
    ASSERT_FALSE(paidUp.isEmpty());
    // The points: years 20 and 30 for the whole-life trial, year 20 month 1
    // and year 25 month 7 after the change.
    expectContains(text, {QLocale(QLocale::English).toString(qlonglong(paidUp[0].toDouble() / 10000)),
                          u"19年後変更した場合】"_s, u"29年後変更した場合】"_s, u"229ヵ月後に変更した場合】"_s,
                          u"295ヵ月後に変更した場合】"_s});
}

// LT4 with a 20-year low-surrender period, converted in policy year 26.
TEST_F(OptionsEndToEnd, lttpConversionSheet)
{
    if (!platform::excel::testing::realClientsInstalled())
        GTEST_SKIP() << "LibreOffice, pdftotext or msoffcrypto missing";
    price({u"低払いもどし金型定期保険<LTTP>"_s, kataName(u"LT4"_s, u"V"_s), u"90歳"_s, u"90歳"_s, u"1000"_s});
    const CLS_OPTION option(screen());
    ASSERT_TRUE(option.ZOVFunc_SetLttpShushinHenko(Tool, 25));

    SekkeishoRequest r = request();
    r.bLttpShushinHenko = true;
    const QStringList sheets = write(r);
    ASSERT_FALSE(sheets.isEmpty());
    const QString text = rendered(workFile());
    if (text.isEmpty())
        GTEST_FAIL() << "the work file could not be rendered";
    // Age 30 at entry, converted after 25 years.
    expectContains(text, {u"55歳時に無配当終身保険に変更した場合"_s});
}

// The commission estimate of a priced design in COM mode.
TEST_F(OptionsEndToEnd, commissionWorkbook)
{
    if (!platform::excel::testing::realClientsInstalled())
        GTEST_SKIP() << "LibreOffice, pdftotext or msoffcrypto missing";
    price({u"終身保険"_s, kataName(u"WL6"_s, u"A"_s), u"終身"_s, u"60歳"_s, u"1000"_s});
    ASSERT_TRUE(plenora::CLS_COMMISSION().ZOVFunc_SetCommissionAll(Tool, u"第1分野料率表Ａ"_s, u"第3分野料率表Ａ"_s,
                                                                   Money::fromString(u"1.00"_s)));
    plenora::reports::CLS_CHOHYO chohyo(screen());
    ASSERT_TRUE(chohyo.ZOVFunc_CommissonShutsuryoku(Tool, u"Ver3.00.00"_s, BookPassword, u"sheet-pw"_s,
                                                    u"第1分野料率表Ａ"_s, u"第3分野料率表Ａ"_s,
                                                    Money::fromString(u"1.00"_s)));
    const QString text = rendered(root() + u"/OTHER/手数料試算書.xlsx"_s);
    if (text.isEmpty())
        GTEST_FAIL() << "the commission workbook could not be rendered";
    // The conditions line: both rate tables and the coefficient as the
    // amount's text ("1", not the list's "1.00").
    const QVariantList total =
        workRows(u"SELECT Hokenryo_Gokei FROM T_Commission WHERE Id_Tool = ?"_s, {Tool}).value(0);
    ASSERT_FALSE(total.isEmpty());
    expectContains(text, {u"さくら保険事務所"_s, u"1：第1分野料率表Ａ3：第3分野料率表Ａ1"_s, u"終身保険"_s,
                          QLocale(QLocale::English).toString(qlonglong(total[0].toDouble() / 10000)) + u"円"_s,
                          u"MKT3001/Ver3.00.00"_s});
}

} // namespace
