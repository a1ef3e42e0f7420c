// An upsell run on the demo installation, from the operator's list to the
// workbooks: the marked customers are handed over with the plan, their
// designs are written, priced, projected and given annuity-transition rows as
// the illustration side does it, then the contractor names, the tool-id
// switch, one illustration workbook per person, the switch back and the list.
#include "tests/support/DemoScreen.h"

#include "dormant/upsell/CLS_UPSELL.h"
#include "dormant/upsell/demo/UpsellDemo.h"

#include "reports/portrait/CLS_CHOHYO.h"
#include "reports/portrait/UpsellListShutsuryoku.h"

#include "calc/CLS_CALCP.h"
#include "calc/CLS_CALCSUII.h"
#include "calc/options/CLS_OPTION.h"
#include "plan/rules/CLS_GAMEN_MULTI.h"
#include "plan/testing/FakeHosyouScreen.h"
#include "shell/CLS_SYSTEM.h"

#include "platform/db/Recordset.h"
#include "platform/db/Values.h"
#include "platform/excel/Application.h"
#include "platform/excel/Range.h"
#include "platform/excel/Workbook.h"
#include "platform/excel/Workbooks.h"
#include "platform/excel/Worksheet.h"
#include "platform/excel/testing/RealClient.h"
#include "platform/text/Format.h"
#include "platform/settings/Settings.h"
#include "platform/settings/SettingsError.h"

#include <QDir>
#include <QProcessEnvironment>

using platform::db::Database;
using platform::db::Recordset;
using platform::settings::Settings;
using platform::text::Money;
using namespace Qt::StringLiterals;

namespace {

const QString RunTool = u"MKT1204"_s;
const QString BookPassword = u"upsell-book"_s;

class UpsellRun : public DemoScreen
{
protected:
    void SetUp() override
    {
        DemoScreen::SetUp();
        clock.setNow(QDateTime(QDate(2026, 6, 15), QTime(10, 20, 30)));
        QProcessEnvironment env;
        env.insert(u"PLENORA_UPSELL_MDB_PASSWORD"_s, u"upsell-demo-pw"_s);
        Settings::setCurrent(Settings::loadFile(root() + u"/no-secrets.ini"_s, env));
        plenora::writeUpsellDemo(root() + u"/OTHER/Upsell"_s, u"upsell-demo-pw"_s, clock.today());
    }
    void TearDown() override
    {
        Settings::setCurrent(Settings::defaults());
        DemoScreen::TearDown();
    }

    // One person handed over in W0005.
    struct Person
    {
        QString name, sex, contractor;
        QDate birth;
        int age = 0;
        QString payment;
        qint64 sumYen = 0;
    };

    // The operator's side: log in, renew and link the data set, recalculate,
    // list the customers of 40 to 60, mark the first three and hand them over
    // with the plan. Answers the persons in W0005 order.
    QList<Person> handOver()
    {
        plenora::CLS_UPSELL upsell;
        Database db = plenora::openUpsellDatabase();
        const QDateTime now = clock.now();
        qint16 flag = -1;
        upsell.ZOVFunc_ChkKidoPassword(db, plenora::DemoStartPassword, now, flag);
        EXPECT_EQ(flag, 0);
        upsell.ZOVFunc_ChgDBPassword(db, now);
        EXPECT_TRUE(upsell.ZOVFunc_ChangeLinkDir(db, plenora::DemoDataSetName, now, plenora::DemoStartPassword));
        upsell.ZOVFunc_Saikeisan(db, clock.today(), 1);
        plenora::UpsellFilter filter;
        filter.bMannenrei = true;
        filter.strMannenreiFrom = u"40"_s;
        filter.strMannenreiTo = u"60"_s;
        upsell.ZOVFunc_SetShiborilimiList(db, filter);
        qint32 rows = 0, pages = 0;
        EXPECT_TRUE(upsell.ZOVFunc_SetWorkTableDataSet(db, 20, rows, pages));
        EXPECT_GE(rows, 3);
        upsell.ZOVFunc_SetSentakuSet(db, 1, rows, false);
        upsell.ZOVFunc_SetSentakuSet(db, 1, 3, true);
        EXPECT_TRUE(upsell.ZOVFunc_ChangePlanLinkDir(db, plenora::DemoPlanName));
        QString text;
        EXPECT_TRUE(upsell.ZOVFunc_ChkSekkeishoRendo(db, text)) << text.toStdString();
        EXPECT_TRUE(upsell.ZOVFunc_SetRendoTable(db));
        QString payment;
        Recordset unused;
        upsell.ZOVFunc_GetRendoHaraikatadata(db, unused, payment);

        QList<Person> persons;
        for (Recordset rs = db.openRecordset(
                 u"SELECT W0005_HIHOKENSHA_SHIMEI, W0005_HIHOKENSHA_SEIBETSU, W0005_KEIYAKUSHA_SHIMEI, "
                 u"W0005_HIHOKENSHA_SEINENGAPPI, W0005_HIHOKENSHA_MANNENREI, W0005_1_HOKENKINGAKU "
                 u"FROM W0005 ORDER BY W0005_ID"_s);
             !rs.eof(); rs.moveNext()) {
            persons.append({rs.field(0).toString(), rs.field(1).toString(), rs.field(2).toString(),
                            platform::db::asDate(rs.field(3)), rs.field(4).toInt(), payment, rs.field(5).toLongLong()});
        }
        upsell.ZOVFunc_DelRendoData(db);
        return persons;
    }

    // The illustration side: each person's design under the run tool id,
    // priced, projected and given the annuity-transition rows of a switch in
    // policy year 11 keeping half the sum.
    void writeDesigns(const QList<Person> &persons)
    {
        const plenora::testing::FakeHosyouScreen fake;
        const plenora::CLS_GAMEN_MULTI rules(&fake);
        const QString kijyunbi = clock.today().toString(u"yyyyMMdd"_s);
        for (int id = 1; id <= persons.size(); ++id) {
            const Person &p = persons[id - 1];
            ASSERT_TRUE(rules.ZOVFunc_SetWT_HihokenshaJyoho(
                RunTool, id, u"AG"_s, kijyunbi, p.payment, Money::fromDouble(0.3062), u"S"_s, u"標準"_s, QString(), 1,
                p.name, p.sex, p.birth.toString(u"yyyyMMdd"_s), qint16(p.age), 0));
            // The plan's whole-life proposal on the care whole-life product,
            // its sum in the product's unit of 10,000 yen.
            ASSERT_TRUE(rules.ZOVFunc_SetWT_SekkeiJyoho(RunTool, id, 1, u"CG2"_s, u"基本型"_s, u"終身"_s, u"65歳"_s,
                                                        Money::fromInteger(p.sumYen / 10000), qint16(p.age), 0));
            ASSERT_TRUE(rules.ZOVFunc_SetT_GamenKekka(RunTool, id, u"　"_s, QString()));
        }
        ASSERT_TRUE(plenora::CLS_CALCP(fake).ZOVFunc_SetPremiumAll(RunTool));
        ASSERT_TRUE(plenora::CLS_CALCSUII(fake).ZOVFunc_SetSuii(RunTool, u"YEAR"_s, u"SHINKEIYAKU"_s, 0));
        const plenora::CLS_OPTION option(fake);
        for (int id = 1; id <= persons.size(); ++id)
            ASSERT_TRUE(option.ZOVFunc_SetNenkinbaraiiko(RunTool, id, u"3"_s, 11,
                                                         Money::fromInteger(persons[id - 1].sumYen / 2)));
    }

    static QList<QVariantList> work(const QString &sql, const QVariantList &params = {})
    {
        return workRows(sql, params);
    }
};

TEST_F(UpsellRun, markedCustomersBecomeOneIllustrationEachAndAListOfTheRun)
{
    // Without the upsell database password the tool cannot start, and says which setting is missing.
    {
        const Settings kept = Settings::current();
        Settings::setCurrent(Settings::defaults());
        try {
            plenora::openUpsellDatabase();
            ADD_FAILURE() << "opened without the setting";
        } catch (const platform::settings::SettingsError &error) {
            const QString message = QString::fromUtf8(error.what());
            EXPECT_TRUE(message.contains(u"UpsellMdbPassword"_s)) << error.what();
            EXPECT_TRUE(message.contains(u"PLENORA_UPSELL_MDB_PASSWORD"_s)) << error.what();
        }
        Settings::setCurrent(kept);
    }

    const QList<Person> persons = handOver();
    ASSERT_EQ(persons.size(), 3);
    writeDesigns(persons);
    // Every person has its switch rows: one person's trial leaves the others' alone.
    EXPECT_EQ(work(u"SELECT count(*) FROM T_NenkinbaraiJyoho WHERE Id_Tool = ? AND Id_Nenkin = 'CV1'"_s, {RunTool})
                  .value(0)
                  .value(0)
                  .toInt(),
              3);

    QStringList contractors;
    for (const Person &p : persons)
        contractors << p.contractor;
    ASSERT_TRUE(plenora::CLS_GAMEN_MULTI(nullptr).ZOVFunc_SetUpsellKeiyakusha(RunTool, 3, contractors));

    const plenora::CLS_UPSELL upsell;
    upsell.ChgToolIdForUpsellBefore(RunTool);
    const plenora::testing::FakeHosyouScreen fake;
    plenora::reports::CLS_CHOHYO chohyo(fake);
    QString folder;
    const bool written = chohyo.ZOVFunc_SekkeishoShutsuryokuUS(
        RunTool, u"upsell"_s, u"Ver3.00.00"_s, BookPassword, u"sheet-pw"_s, u"ALL"_s, u"YEAR"_s, false, true, false,
        false, true, true, false, false, false, false, false, true, false, folder);
    upsell.ChgToolIdForUpsellAfter(RunTool);
    ASSERT_TRUE(written) << chohyo.lastErrorDescription().toStdString();
    EXPECT_EQ(folder, root() + u"/OTHER/Upsell/OUTPUT/20260615102030"_s);
    EXPECT_EQ(QDir(folder).entryList(QDir::Files, QDir::Name),
              (QStringList{u"001.xlsx"_s, u"002.xlsx"_s, u"003.xlsx"_s}));
    // The switch back left no per-person tool id behind.
    EXPECT_EQ(
        work(u"SELECT count(*) FROM T_SuiiJyoho WHERE length(Id_Tool) > 7 AND substr(Id_Tool, 1, 7) = ?"_s, {RunTool})
            .value(0)
            .value(0)
            .toInt(),
        0);

    // The second person's workbook: the annuity-transition plan first, its
    // principal the trial's in whole 万円, then the illustration and the details.
    const QList<QVariantList> cv1 = work(u"SELECT Nenkingenshi FROM T_NenkinbaraiJyoho WHERE Id_Tool = ? "
                                         u"AND Id_Hihokensha = 2 AND Id_Nenkin = 'CV1'"_s,
                                         {RunTool});
    ASSERT_EQ(cv1.size(), 1);
    const qint64 principalMan = platform::db::asMoney(cv1[0][0]).raw() / (10000LL * Money::Scale);
    const QString sheetName = u"2_"_s + persons[1].name.trimmed() + u"_年金払移行プラン"_s;
    {
        platform::excel::Application reader;
        platform::excel::Workbook &book = reader.Workbooks().Open(folder + u"/002.xlsx"_s, BookPassword);
        QStringList names;
        for (platform::excel::Worksheet *ws : book.Worksheets())
            names << ws->Name();
        ASSERT_GE(names.size(), 3) << names.join(u' ').toStdString();
        EXPECT_EQ(names.first(), sheetName);
        EXPECT_TRUE(names.contains(u"ご契約明細"_s)) << names.join(u' ').toStdString();
        EXPECT_EQ(names.last(), u"表紙"_s);
        platform::excel::Worksheet &plan = book.Sheets(sheetName);
        EXPECT_EQ(plan.Range(u"F18"_s).Value().toString(), platform::text::Format(principalMan, u"約 #,##0万円"_s));
        EXPECT_EQ(plan.Range(u"F5"_s).Value().toString(), persons[1].contractor.trimmed() + u"  様"_s);
    }

    // The list of the run names the folder and the three persons.
    ASSERT_TRUE(plenora::reports::ZOVFunc_UpsellListShutsuryoku(RunTool, u"upsell"_s, u"Ver3.00.00"_s, BookPassword,
                                                                u"sheet-pw"_s, folder));
    QString listFile;
    ASSERT_TRUE(plenora::CLS_SYSTEM().ZOVFunc_GetFilePath(u"PreUpsellList"_s, listFile));
    {
        platform::excel::Application reader;
        platform::excel::Worksheet &list = reader.Workbooks().Open(listFile, BookPassword).Sheets(1);
        EXPECT_EQ(list.Range(u"O2"_s).Value().toString(), folder);
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(list.Cells(6 + k, 5).Value().toString(), persons[k].name) << k;
        EXPECT_EQ(list.Cells(7, 4).Value().toString(), persons[1].contractor);
    }

    // The real clients: the password tool opens the workbook only with its
    // password, and LibreOffice prints the plan's values.
    using namespace platform::excel::testing;
    if (!realClientsInstalled())
        GTEST_SKIP() << "LibreOffice, pdftotext or msoffcrypto missing";
    const QString file = folder + u"/002.xlsx"_s;
    EXPECT_FALSE(clientOpens(file, u"wrong"_s));
    EXPECT_TRUE(clientOpens(file, BookPassword));
    // The PDF's text runs blanks together.
    const QString printed = renderedText(file, BookPassword).simplified();
    for (const QString &expected : {u"年金払移行プランのご案内"_s, persons[1].contractor.trimmed(),
                                    platform::text::Format(principalMan, u"約 #,##0万円"_s), u"介護終身保険"_s})
        EXPECT_TRUE(printed.contains(expected.simplified())) << expected.toStdString() << "\n--- printed:\n"
                                                             << printed.toStdString();
}

} // namespace
