// The upsell illustration run: one workbook per design of the run in a new
// folder, the sections by switch and in their order, and what a failure leaves.
#include "PortraitTest.h"

#include "reports/portrait/OptionSheets.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace plenora::reports;
using namespace Qt::StringLiterals;
using plenora::testing::PortraitTest;
using plenora::testing::ReportFixture;

namespace {

const QString Stamp = u"20260401093015"_s;

class UpsellRun : public PortraitTest
{
protected:
    UpsellRun() { clock.setNow(QDateTime(QDate(2026, 4, 1), QTime(9, 30, 15))); }

    // The designs of three persons (numbers 1, 2 and 15) under their own tool
    // ids, as the tool-id switch leaves them, a design of another tool, and
    // the annuity-transition rows of each person.
    void threePersons()
    {
        const QList<std::pair<int, QString>> persons = {{1, u"山田一郎"_s}, {2, u"佐藤花子"_s}, {15, u"中村誠"_s}};
        for (const auto &[id, name] : persons) {
            const QString tool = u"MKT1204"_s + QString::number(id).rightJustified(3, u'0');
            fx.insured({.tool = tool, .id = id, .contractor = name, .name = name, .age = 50});
            fx.line({.tool = tool,
                     .insured = id,
                     .product = u"CG2"_s,
                     .name = u"介護終身保険"_s,
                     .kataName = u"基本型"_s,
                     .hara = u"65歳"_s});
        }
        fx.insured({.tool = u"MKT1101"_s, .id = 1, .name = u"別の設計"_s});
        fx.line({.tool = u"MKT1101"_s, .product = u"CG2"_s, .name = u"介護終身保険"_s});
    }
    // The installation, each person's "CV1" row (a switch at 65 of 1,000,000
    // yen per insured number) and the upsell folder's OUTPUT.
    void build()
    {
        fx.build();
        for (int id : {1, 2, 15})
            fx.executeOnWork(
                u"INSERT INTO T_NenkinbaraiJyoho (Id_Tool, Id_Hihokensha, Id_Nenkin, HenkoNendo, "
                u"Nenkingenshi, [5NenKakutei], [10NenKakutei], [15NenKakutei], [20NenKakutei], ZanSum) "
                u"VALUES (?, ?, 'CV1', 16, ?, 0, 0, 0, 0, 0)"_s,
                {u"MKT1204"_s + QString::number(id).rightJustified(3, u'0'), id, qint64(id) * 1000000LL * 10000});
        ASSERT_TRUE(QDir().mkpath(outputDir()));
    }
    QString outputDir() const { return fx.otherDir() + u"/Upsell/OUTPUT"_s; }
    QString runDir() const { return outputDir() + u'/' + Stamp; }

    UpsellSekkeishoRequest request(const QString &tool = u"MKT1204"_s) const
    {
        UpsellSekkeishoRequest r;
        static_cast<IllustrationRequest &>(r) = PortraitTest::request();
        r.strToolId = tool;
        r.bKobetsu = false;
        r.bNenkinbaraiiko = true;
        return r;
    }
    bool run(const UpsellSekkeishoRequest &r)
    {
        folder.clear();
        CLS_CHOHYO chohyo(fx.screen, sections);
        const bool ok = chohyo.ZOVFunc_SekkeishoShutsuryokuUS(r, folder);
        lastError = chohyo.lastErrorDescription();
        return ok;
    }
    QStringList files() const { return QDir(runDir()).entryList(QDir::Files, QDir::Name); }
    QStringList sheetsOf(const QString &file) const
    {
        platform::excel::Application reader;
        QStringList names;
        for (platform::excel::Worksheet *ws :
             reader.Workbooks().Open(runDir() + u'/' + file, u"book-pw"_s).Worksheets())
            names << ws->Name();
        return names;
    }

    QString folder;
    QString lastError;
};

TEST_F(UpsellRun, writesOneWorkbookPerPersonIntoANewFolderOfItsStartTime)
{
    threePersons();
    build();
    ASSERT_TRUE(run(request())) << lastError.toStdString();
    EXPECT_EQ(folder, runDir());
    EXPECT_EQ(files(), (QStringList{u"001.xlsx"_s, u"002.xlsx"_s, u"015.xlsx"_s}));
    // The folder and the files are their owner's only.
    EXPECT_EQ(QFileInfo(runDir()).permissions() & 0x0077, 0);
    EXPECT_EQ(QFileInfo(runDir() + u"/015.xlsx"_s).permissions() & 0x0077, 0);

    // Each person's workbook holds that person's sheets only, opens only with
    // the workbook password and keeps its sheets protected.
    EXPECT_EQ(sheetsOf(u"002.xlsx"_s), (QStringList{u"2_佐藤花子_年金払移行プラン"_s, u"表紙"_s}));
    platform::excel::Application reader;
    EXPECT_ANY_THROW(reader.Workbooks().Open(runDir() + u"/015.xlsx"_s, u"wrong"_s));
    platform::excel::Workbook &book = reader.Workbooks().Open(runDir() + u"/015.xlsx"_s, u"book-pw"_s);
    platform::excel::Worksheet &plan = book.Sheets(u"15_中村誠_年金払移行プラン"_s);
    EXPECT_EQ(plan.Range(u"F18"_s).Value().toString(), u"約 1,500万円"_s);
    EXPECT_EQ(plan.Range(u"F17"_s).Value().toString(), u"65歳時の年金原資"_s);
    EXPECT_TRUE(plan.ProtectContents());
    EXPECT_EQ(book.Sheets(u"表紙"_s).Range(u"H61"_s).Value().toString(), u"MKT3001/Ver3.00.00 PLN-2026-0001 demo"_s);
}

TEST_F(UpsellRun, sectionsFollowTheUpsellOrderAndTheirSwitches)
{
    threePersons();
    build();
    QStringList called;
    const auto recorder = [&called](const QString &name) {
        return [&called, name](const PortraitSectionArgs &args) {
            called << args.strToolId.right(3) + u':' + name;
            args.objExcel.Workbooks(args.strSaveFileName).insertSheet(name);
            return true;
        };
    };
    sections.haraizumiM = recorder(u"払済M"_s);
    sections.shokiRiskShisansho = recorder(u"初期リスク"_s);
    sections.haraikatahenko = recorder(u"払方変更"_s);
    sections.haraizumi = recorder(u"払済"_s);
    sections.keirishori = recorder(u"経理処理"_s);
    sections.gokeiSuiihyo = recorder(u"合計表"_s);
    // Slots that an upsell run never asks for.
    sections.haraizumiWl = recorder(u"払済終身"_s);
    sections.lttpShushinhenko = recorder(u"終身変更"_s);
    UpsellSekkeishoRequest r = request();
    r.bHaraizumiM = r.bShokiRisk = r.bHaraikataHenko = r.bHaraizumi = r.bKeirishori = r.bGokeihyo = true;
    r.bMeisai = true;
    r.bDummy03 = true;
    ASSERT_TRUE(run(r)) << lastError.toStdString();
    EXPECT_EQ(sheetsOf(u"001.xlsx"_s),
              (QStringList{u"1_山田一郎_年金払移行プラン"_s, u"払済M"_s, u"初期リスク"_s, u"払方変更"_s, u"払済"_s,
                           u"経理処理"_s, u"ご契約明細"_s, u"合計表"_s, u"表紙"_s}));
    EXPECT_EQ(called.size(), 18);
    EXPECT_EQ(called.first(), u"001:払済M"_s);
    EXPECT_EQ(called.last(), u"015:合計表"_s);

    // Every switch off but the cover: the cover alone.
    r = request();
    r.bNenkinbaraiiko = false;
    clock.setNow(clock.now().addSecs(1));
    ASSERT_TRUE(run(r)) << lastError.toStdString();
    platform::excel::Application reader;
    EXPECT_EQ(reader.Workbooks().Open(folder + u"/001.xlsx"_s, u"book-pw"_s).Sheets().Count(), 1);
}

TEST_F(UpsellRun, aSectionFailingForTheSecondPersonKeepsOnlyTheFirstWorkbook)
{
    threePersons();
    build();
    sections.haraizumi = [](const PortraitSectionArgs &args) {
        args.objExcel.Workbooks(args.strSaveFileName).insertSheet(u"払済"_s);
        return !args.strToolId.endsWith(u"002"_s);
    };
    UpsellSekkeishoRequest r = request();
    r.bHaraizumi = true;
    EXPECT_FALSE(run(r));
    EXPECT_EQ(folder, runDir());
    EXPECT_EQ(files(), QStringList{u"001.xlsx"_s});
    EXPECT_EQ(sheetsOf(u"001.xlsx"_s), (QStringList{u"1_山田一郎_年金払移行プラン"_s, u"払済"_s, u"表紙"_s}));
}

TEST_F(UpsellRun, twoDesignsEndingAlikeNeverOverwriteEachOther)
{
    threePersons();
    // Insured 1001 ends in "001" like insured 1.
    fx.insured({.tool = u"MKT12041001"_s, .id = 1001, .name = u"千一"_s});
    fx.line({.tool = u"MKT12041001"_s, .insured = 1001, .product = u"CG2"_s, .name = u"介護終身保険"_s});
    build();
    EXPECT_FALSE(run(request()));
    EXPECT_TRUE(lastError.contains(u"end in 001"_s)) << lastError.toStdString();
    // In tool-id order insured 1001 comes last: the workbooks before it stay
    // and insured 1 keeps its own.
    EXPECT_EQ(files(), (QStringList{u"001.xlsx"_s, u"002.xlsx"_s, u"015.xlsx"_s}));
    EXPECT_EQ(sheetsOf(u"001.xlsx"_s).value(0), u"1_山田一郎_年金払移行プラン"_s);
}

TEST_F(UpsellRun, aSecondRunInTheSameSecondLeavesTheFirstFolderAlone)
{
    threePersons();
    build();
    ASSERT_TRUE(run(request()));
    QFile first(runDir() + u"/001.xlsx"_s);
    ASSERT_TRUE(first.open(QIODevice::ReadOnly));
    const QByteArray before = first.readAll();
    first.close();
    EXPECT_FALSE(run(request()));
    EXPECT_TRUE(lastError.contains(u"exists already"_s)) << lastError.toStdString();
    ASSERT_TRUE(first.open(QIODevice::ReadOnly));
    EXPECT_EQ(first.readAll(), before);
}

TEST_F(UpsellRun, withoutWhatTheRunNeedsNoFolderIsCreated)
{
    threePersons();
    build();
    // No design begins with the tool id; a tool id is no pattern.
    for (const QString &tool : {u"MKT1205"_s, u"MKT12%"_s, u"MKT1_04"_s, QString()}) {
        EXPECT_FALSE(run(request(tool))) << tool.toStdString();
        EXPECT_TRUE(folder.isEmpty());
    }
    // No document number file.
    const QString number = fx.otherDir() + u"/BOBUNBANGO.ini"_s;
    ASSERT_TRUE(QFile::rename(number, number + u".moved"_s));
    EXPECT_FALSE(run(request()));
    EXPECT_TRUE(lastError.contains(u"BOBUNBANGO.ini"_s)) << lastError.toStdString();
    ASSERT_TRUE(QFile::rename(number + u".moved"_s, number));
    EXPECT_TRUE(QDir(outputDir()).isEmpty());
    // No OUTPUT folder in the upsell folder.
    ASSERT_TRUE(QDir(outputDir()).removeRecursively());
    EXPECT_FALSE(run(request()));
    EXPECT_TRUE(folder.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(runDir()));
}

} // namespace
