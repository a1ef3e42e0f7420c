// The saved-design store on an installation built from the shipped schemas.
#include "plan/design/DesignStore.h"

#include "plan/design/CLS_HOSYOU_INFO.h"
#include "plan/design/DesignStoreParts.h"
#include "plan/design/ListingFile.h"
#include "shell/CLS_SYSTEM.h"
#include "shell/Session.h"

#include "install/builder/InstallationBuilder.h"
#include "install/generator/DemoDesigns.h"
#include "install/generator/ProductFixture.h"
#include "platform/db/Database.h"
#include "platform/db/DatabasePool.h"
#include "platform/db/SealedFile.h"
#include "platform/ui/Seams.h"
#include "platform/ui/testing/FixedClock.h"
#include "platform/ui/testing/ScriptedMessageBox.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <future>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

using plenora::CLS_HOSYOU_INFO;
using plenora::DesignStore;
using plenora::SetPlanRecord;
using plenora::SetPlanRecords;

namespace {

const QString Owner = QStringLiteral("PC-OWNER");
const QString Other = QStringLiteral("PC-OTHER");

// One priced row of a set plan.
void putRow(SetPlanRecord &plan, int row, const QString &product, const QString &sum, const QString &premium)
{
    const std::size_t r = std::size_t(row);
    plan.hokenKind[r] = product;
    plan.hokenType[r] = QStringLiteral("基本型");
    plan.hokenTerm[r] = QStringLiteral("終身");
    plan.haraiTerm[r] = QStringLiteral("60歳");
    plan.hokenSum[r] = sum;
    plan.kingaku[r] = premium;
}

// A folder of kept listings of the test's own; keeping is off again at its end
// (the store is told to keep them there by the test itself).
class KeptListingsFolder
{
public:
    ~KeptListingsFolder() { DesignStore::keepListingsIn(QString()); }
    bool isValid() const { return m_dir.isValid(); }
    QString folder() const { return m_dir.filePath(QStringLiteral("plenora")); }

private:
    QTemporaryDir m_dir;
};

class Store : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        install::makeMinimalInstallation(m_dir.path());
        plenora::resetSession();
        plenora::session().folders = plenora::InstallFolders::fromRoot(m_dir.path());

        record.setZokugara(QStringLiteral("本人"));
        record.setKeiyakushaName(QStringLiteral("山田 太郎"));
        record.setKeiyakushaNameKana(QStringLiteral("ﾔﾏﾀﾞ ﾀﾛｳ"));
        record.setHihokenshaName(QStringLiteral("山田　花子"));
        record.setHihokenshaNameKana(QStringLiteral("ﾔﾏﾀﾞ ﾊﾅｺ"));
        record.setSex(2);
        record.setBirthday(QStringLiteral("1996/01/01"));
        record.setYearsOld(30);
        record.setCalDate(QStringLiteral("2026/07/01"));
        record.setZeiRitu(QStringLiteral("33.8"));
        record.setYuryou(QStringLiteral("標準"));
        record.setYearkinBarai(QStringLiteral("なし"));
        record.setBunya(QStringLiteral("1"));
        record.setToolID(QStringLiteral("MKT1101"));

        SetPlanRecord &plan1 = setPlans[0];
        putRow(plan1, 0, QStringLiteral("終身保険"), QStringLiteral("1,000万"), QStringLiteral("21,440"));
        putRow(plan1, 1, QStringLiteral("災害割増特約"), QStringLiteral("500万"), QStringLiteral("310"));
        plan1.hokenTot = QStringLiteral("21,750");
        plan1.syokaiSum = QStringLiteral("21,750");
        plan1.maeSum = QStringLiteral("0");
        plan1.haraikomihouhou = QStringLiteral("月払（口座振替）");
        plan1.creditChk = true;
        SetPlanRecord &plan2 = setPlans[1];
        putRow(plan2, 0, QStringLiteral("患者申出療養給付＜ひろがり療養サポート＞"), QStringLiteral("技術料"),
               QStringLiteral("150"));
        plan2.hokenTot = QStringLiteral("150");
        plan2.haraikomihouhou = QStringLiteral("月払（口座振替）");
        SetPlanRecord &plan3 = setPlans[2];
        putRow(plan3, 0, QStringLiteral("重症化予防支援＜はやめケアサポート＞"), QStringLiteral("10"),
               QStringLiteral("1,200"));
        putRow(plan3, 1, QStringLiteral("患者申出療養給付＜ひろがり療養サポート＞"), QStringLiteral("技術料"),
               QStringLiteral("150"));
        plan3.hokenTot = QStringLiteral("1,350");
        calculated = {false, true, true, true, false};
    }
    void TearDown() override { plenora::resetSession(); }

    static platform::db::Database open(const QString &category)
    {
        std::optional<platform::db::Database> db;
        if (!plenora::CLS_SYSTEM().ZOVFunc_SetDatabase(db, category, QStringLiteral(" ")))
            throw std::runtime_error("store database cannot be opened");
        return std::move(*db);
    }
    static int count(const QString &category, const QString &sql, const QVariantList &params)
    {
        return open(category).openRecordset(sql, params).field(0).toInt();
    }

    // Designs "k" of 1 … rows, stored in that order: their save name, date
    // and owner as SQL expressions of k (the owner ?1 or ?2: Owner, Other).
    struct DesignRows
    {
        int rows;
        const char *id;
        const char *date;
        const char *owner;
    };
    // Thousands of designs of three dates (every 500th undated), every 11th
    // another owner's, stored out of the order of their names: a store
    // listed in two parts.
    static constexpr DesignRows ThousandsOfThreeDates{
        3000, "printf('大量%05d', (k * 7919) % 3001)",
        "CASE WHEN k % 500 = 0 THEN NULL ELSE printf('2026/04/%02d 00:00:00', k % 3 + 1) END",
        "CASE WHEN k % 11 = 0 THEN ?2 ELSE ?1 END"};
    // Stores `designs` in the files in place of the designs they held. Row 0
    // for most designs (a product of a few), none or row 1 only for some;
    // set plans for every third.
    static void storeDesignRows(platform::db::Database &plan, platform::db::Database &setPlan,
                                const DesignRows &designs)
    {
        plan.executeScript(QStringLiteral("DELETE FROM T_HokenInfoBase; DELETE FROM T_HokenInfoDetail;"));
        setPlan.execute(QStringLiteral("DELETE FROM T_HokenInfoSetPlanBase"));
        const int rows = designs.rows;
        const char *const idOfK = designs.id, *const dateOfK = designs.date, *const ownerOfK = designs.owner;
        if (rows <= 0)
            return;
        const QString n = QStringLiteral("WITH RECURSIVE n(k) AS (SELECT 1 UNION ALL SELECT k + 1 FROM n WHERE k < "
                                         "%1) ")
                              .arg(rows);
        // (The expressions joined as they are: their printf patterns hold
        // what QString::arg would take for its own markers.)
        const QString id = QString::fromUtf8(idOfK), owner = QString::fromUtf8(ownerOfK);
        const QVariantList owners = owner.contains(u"?2") ? QVariantList{Owner, Other} : QVariantList{Owner};
        plan.execute(n
                         + QStringLiteral("INSERT INTO T_HokenInfoBase (ID, HIHOKENSHANAME, SEX, BIRTHDAY, YEARSOLD, "
                                          "CALDATE, HARAIKOMIHOUHOU, HOKENTOT, UPDATEID, UPDATEDATE) SELECT ")
                         + id
                         + QStringLiteral(", '山ｘ' || (k % 9), k % 3, printf('19%02d/01/01', 50 + k % 40), 20 + k "
                                          "% 40, '2026/07/01', CASE WHEN k % 4 = 0 THEN '年払' ELSE '月払' END, "
                                          "printf('%d,%03d', k % 50, k % 1000), ")
                         + owner + QStringLiteral(", ") + QString::fromUtf8(dateOfK) + QStringLiteral(" FROM n"),
                     owners);
        plan.execute(n + QStringLiteral("INSERT INTO T_HokenInfoDetail (ID, IDXNO, HOKENKIND, UPDATEID) SELECT ") + id
                         + QStringLiteral(", CASE WHEN k % 13 = 0 THEN 1 ELSE 0 END, '商品' || (k % 3), ") + owner
                         + QStringLiteral(" FROM n WHERE k % 17 <> 0"),
                     owners);
        setPlan.execute(n
                            + QStringLiteral("INSERT INTO T_HokenInfoSetPlanBase (ID, SETPLAN, HOKENTOT, UPDATEID) "
                                             "SELECT ")
                            + id + QStringLiteral(", 2, '1,000', ") + owner + QStringLiteral(" FROM n WHERE k % 3 = 0"),
                        owners);
    }

    // The listing of `owner`'s designs: its lines, save names and names, each
    // joined.
    QStringList list(const QString &owner = Owner)
    {
        QStringList lines, ids, names;
        EXPECT_TRUE(store.F_LoadDesignList(owner, lines, ids, names));
        return QStringList{lines.join(u'|'), ids.join(u'|'), names.join(u'|')};
    }
    // A new run: a new connection, no listing of this run, and what the run
    // before kept in its file (as a run's end waits for it).
    static void newRun()
    {
        plenora::design_store::waitForSealing();
        platform::db::DatabasePool::clear();
    }
    // A run that lists (and keeps its listing), then `meanwhile` before the
    // next run begins.
    void keptThenBetweenRuns(const std::function<void()> &meanwhile)
    {
        newRun();
        list();
        newRun();
        meanwhile();
        newRun();
    }
    // What a run that keeps no listing reads from the files; listings are
    // kept in keptFolder again afterwards.
    QStringList fromTheFiles()
    {
        DesignStore::keepListingsIn(QString());
        newRun();
        const QStringList read = list();
        DesignStore::keepListingsIn(keptFolder);
        newRun();
        return read;
    }

    QTemporaryDir m_dir;
    QString keptFolder;
    platform::ui::doubles::FixedClock clock{QDateTime(QDate(2026, 6, 15), QTime(10, 20, 30))};
    platform::ui::ScopedSeam<platform::ui::Clock> clockSeam{clock};
    platform::ui::doubles::ScriptedMessageBox boxes;
    platform::ui::ScopedSeam<platform::ui::MessageBox> boxSeam{boxes};
    CLS_HOSYOU_INFO record;
    SetPlanRecords setPlans{};
    DesignStore::CalculatedFlags calculated{};
    DesignStore store;
};

} // namespace

// A save and an open give back the design with masked names, set plans 2 and
// 3 and one stamp on every row.
TEST_F(Store, savedDesignOpensWithMaskedNamesAndItsSetPlans)
{
    const QString name = QStringLiteral("テスト'01");
    ASSERT_TRUE(store.F_InsertDesign(name, Owner, record, setPlans, calculated));
    EXPECT_EQ(store.existsDesign(name, Owner), std::optional<bool>(true));

    platform::db::Database plan = open(QStringLiteral("InsurancePlan"));
    auto base = plan.openRecordset(QStringLiteral("SELECT KEIYAKUSHANAME, HIHOKENSHANAMEKANA, TEMP1, CREATEDATE, "
                                                  "UPDATEDATE, CREATEID FROM T_HokenInfoBase WHERE ID = ?"),
                                   {name});
    ASSERT_FALSE(base.eof());
    EXPECT_EQ(base.field(0).toString(), QStringLiteral("山ｘ太ｘ"));
    EXPECT_EQ(base.field(1).toString(), QStringLiteral("ﾔxﾀxﾊxｺ"));
    EXPECT_EQ(base.field(2).toInt(), 1);
    EXPECT_EQ(base.field(3).toString(), QStringLiteral("2026/06/15 10:20:30"));
    EXPECT_EQ(base.field(4).toString(), base.field(3).toString());
    EXPECT_EQ(base.field(5).toString(), Owner);
    EXPECT_EQ(count(QStringLiteral("InsuranceSetPlan"),
                    QStringLiteral("SELECT count(*) FROM T_HokenInfoSetPlanDetail WHERE ID = ? AND UPDATEDATE = ?"),
                    {name, QStringLiteral("2026/06/15 10:20:30")}),
              3);

    CLS_HOSYOU_INFO loaded;
    SetPlanRecords plans{};
    ASSERT_TRUE(store.F_LoadDesign(name, Owner, loaded, plans));
    EXPECT_EQ(loaded.keiyakushaName(), QStringLiteral("山ｘ太ｘ"));
    EXPECT_EQ(loaded.hihokenshaName(), QStringLiteral("山ｘ花ｘ"));
    EXPECT_EQ(loaded.sex(), 2);
    EXPECT_EQ(loaded.yearsOld(), 30);
    EXPECT_EQ(loaded.creditChk(), QStringLiteral("1"));
    EXPECT_EQ(loaded.hokenKind(1), QStringLiteral("災害割増特約"));
    EXPECT_EQ(loaded.HokenSum(0), QStringLiteral("1,000万"));
    EXPECT_TRUE(loaded.hokenKind(2).isEmpty());
    // Set plan 1's record is left to the dialog; 2 and 3 come back.
    EXPECT_TRUE(plans[0].hokenKind[0].isEmpty());
    EXPECT_EQ(plans[1].hokenKind[0], setPlans[1].hokenKind[0]);
    EXPECT_EQ(plans[2].hokenKind[1], setPlans[2].hokenKind[1]);
    EXPECT_TRUE(plans[2].hokenKind[2].isEmpty());
    EXPECT_EQ(plans[2].hokenTot, QStringLiteral("1,350"));

    // The list line: the set-plan mark and the total of the three plans.
    QStringList lines, ids, names;
    ASSERT_TRUE(store.F_LoadDesignList(Owner, lines, ids, names));
    ASSERT_EQ(lines.size(), 1);
    EXPECT_EQ(ids, QStringList{name});
    EXPECT_EQ(names, QStringList{QStringLiteral("山ｘ花ｘ")});
    EXPECT_TRUE(lines[0].contains(QStringLiteral(" ＊    山ｘ花ｘ")));
    EXPECT_TRUE(lines[0].endsWith(QStringLiteral("     23,250")));
    EXPECT_TRUE(lines[0].contains(QStringLiteral("女性")));

    ASSERT_TRUE(store.F_DeleteDesign(name, Owner));
    EXPECT_EQ(store.existsDesign(name, Owner), std::optional<bool>(false));
    EXPECT_EQ(
        count(QStringLiteral("InsuranceSetPlan"), QStringLiteral("SELECT count(*) FROM T_HokenInfoSetPlanBase"), {}),
        0);
}

// Every line of the listing sums its own design's set plans: not those of
// another owner's design of the same name, none for a design without them.
TEST_F(Store, listingSumsEachDesignsOwnSetPlans)
{
    setPlans[1].hokenTot = QStringLiteral("5,000");
    ASSERT_TRUE(store.F_InsertDesign(QStringLiteral("A"), Other, record, setPlans, calculated));
    setPlans[1].hokenTot = QStringLiteral("150");
    ASSERT_TRUE(store.F_InsertDesign(QStringLiteral("A"), Owner, record, setPlans, {false, true, false, false, false}));
    clock.setNow(clock.now().addSecs(60));
    ASSERT_TRUE(store.F_InsertDesign(QStringLiteral("B"), Owner, record, setPlans, calculated));

    QStringList lines, ids, names;
    ASSERT_TRUE(store.F_LoadDesignList(Owner, lines, ids, names));
    ASSERT_EQ(ids, (QStringList{QStringLiteral("B"), QStringLiteral("A")}));
    EXPECT_TRUE(lines[0].contains(QStringLiteral("＊")));
    EXPECT_TRUE(lines[0].endsWith(QStringLiteral("     23,250")));
    EXPECT_FALSE(lines[1].contains(QStringLiteral("＊")));
    EXPECT_TRUE(lines[1].endsWith(QStringLiteral("     21,750")));
}

// Each computer sees and changes only its own designs, under any name.
TEST_F(Store, anotherOwnersDesignOfTheSameNameIsNeitherSeenNorChanged)
{
    const QString name = QStringLiteral("共通");
    ASSERT_TRUE(store.F_InsertDesign(name, Other, record, setPlans, calculated));
    QStringList lines, ids = {QStringLiteral("previous")}, names;
    ASSERT_TRUE(store.F_LoadDesignList(Owner, lines, ids, names));
    EXPECT_TRUE(lines.isEmpty());
    EXPECT_EQ(ids, QStringList{QStringLiteral("previous")});
    EXPECT_FALSE(store.F_ExistsDesign(name, Owner));
    EXPECT_FALSE(store.F_UpdateDesign(name, Owner, record, setPlans, calculated));

    setPlans[0].hokenTot = QStringLiteral("1");
    ASSERT_TRUE(store.F_InsertDesign(name, Owner, record, setPlans, calculated));
    ASSERT_TRUE(store.F_DeleteDesign(name, Owner));
    CLS_HOSYOU_INFO loaded;
    SetPlanRecords plans{};
    ASSERT_TRUE(store.F_LoadDesign(name, Other, loaded, plans));
    EXPECT_EQ(loaded.hokenTot(), QStringLiteral("21,750"));
    EXPECT_EQ(count(QStringLiteral("InsurancePlan"),
                    QStringLiteral("SELECT count(*) FROM T_HokenInfoBase WHERE HOKENTOT = '21,750'"), {}),
              1);
}

// An overwrite keeps the first save's owner and time, renews the rest and
// drops a set plan that is no longer calculated; set plan 3 never goes alone.
TEST_F(Store, overwriteRenewsTheDesignAndStoresOnlyCalculatedSetPlansInOrder)
{
    const QString name = QStringLiteral("上書き");
    ASSERT_TRUE(store.F_InsertDesign(name, Owner, record, setPlans, calculated));
    clock.setNow(QDateTime(QDate(2026, 6, 16), QTime(8, 0, 0)));
    calculated[3] = false;
    ASSERT_TRUE(store.F_UpdateDesign(name, Owner, record, setPlans, calculated));
    auto base =
        open(QStringLiteral("InsurancePlan"))
            .openRecordset(QStringLiteral("SELECT CREATEDATE, UPDATEDATE FROM T_HokenInfoBase WHERE ID = ?"), {name});
    EXPECT_EQ(base.field(0).toString(), QStringLiteral("2026/06/15 10:20:30"));
    EXPECT_EQ(base.field(1).toString(), QStringLiteral("2026/06/16 08:00:00"));
    EXPECT_EQ(count(QStringLiteral("InsuranceSetPlan"),
                    QStringLiteral("SELECT count(*) FROM T_HokenInfoSetPlanBase WHERE SETPLAN = 3"), {}),
              0);
    EXPECT_EQ(count(QStringLiteral("InsurancePlan"),
                    QStringLiteral("SELECT count(*) FROM T_HokenInfoDetail WHERE UPDATEDATE = '2026/06/16 08:00:00'"),
                    {}),
              2);

    // Set plan 3 calculated without set plan 2: no set plan is stored.
    calculated = {false, true, false, true, false};
    ASSERT_TRUE(store.F_UpdateDesign(name, Owner, record, setPlans, calculated));
    EXPECT_EQ(
        count(QStringLiteral("InsuranceSetPlan"), QStringLiteral("SELECT count(*) FROM T_HokenInfoSetPlanBase"), {}),
        0);
    QStringList lines, ids, names;
    ASSERT_TRUE(store.F_LoadDesignList(Owner, lines, ids, names));
    EXPECT_TRUE(lines.value(0).contains(QStringLiteral(" 　    ")));
}

// Rows written by hand: twelve product rows, a null TEMP2, a sex of 0, an
// empty total, no detail row, rows without row 0 and a set plan without a
// total.
TEST_F(Store, storedEdgeCasesLoadAndListAsTheRulesSay)
{
    platform::db::Database plan = open(QStringLiteral("InsurancePlan"));
    plan.execute(
        QStringLiteral("INSERT INTO T_HokenInfoBase (ID, ZOKUGARA, KEIYAKUSHANAME, KEIYAKUSHANAMEKANA, "
                       "HIHOKENSHANAME, HIHOKENSHANAMEKANA, SEX, BIRTHDAY, YEARSOLD, CALDATE, ZEIRITU, YURYOU, "
                       "TEMP1, TEMP2, HARAIKOMIHOUHOU, BEFORECNT, SYOKAISUM, MAESUM, HOKENTOT, BUNYA, TOOLID, "
                       "CREATEID, CREATEDATE, UPDATEID, UPDATEDATE) VALUES (?, '', '', '', 'x', '', 0, '', 40, "
                       "'', '', '', 0, NULL, '', '', '', '', ?, '', '', ?, '2026/01/01 00:00:00', ?, ?)"),
        {QStringLiteral("十二行"), QStringLiteral(""), Owner, Owner, QStringLiteral("2026/01/01 00:00:00")});
    plan.execute(
        QStringLiteral("INSERT INTO T_HokenInfoBase (ID, ZOKUGARA, KEIYAKUSHANAME, KEIYAKUSHANAMEKANA, "
                       "HIHOKENSHANAME, HIHOKENSHANAMEKANA, SEX, BIRTHDAY, YEARSOLD, CALDATE, ZEIRITU, YURYOU, "
                       "TEMP1, TEMP2, HARAIKOMIHOUHOU, BEFORECNT, SYOKAISUM, MAESUM, HOKENTOT, BUNYA, TOOLID, "
                       "CREATEID, CREATEDATE, UPDATEID, UPDATEDATE) VALUES ('行なし', '', '', '', 'y', '', 1, "
                       "'', 41, '', '', '', 0, 'なし', '', '', '', '', '', '', '', ?, '', ?, "
                       "'2025/01/01 00:00:00')"),
        {Owner, Owner});
    for (int i = 0; i < 12; ++i)
        plan.execute(
            QStringLiteral("INSERT INTO T_HokenInfoDetail (ID, IDXNO, HOKENKIND, HOKENTYPE, HOKENTERM, "
                           "HARAITERM, HOKENSUM, KINGAKU, UPDATEID) VALUES ('十二行', ?, ?, '', '', '', '', '', ?)"),
            {i, QStringLiteral("商品%1").arg(i), Owner});
    // A design whose rows begin at row 1 has no main product and is not listed.
    plan.execute(QStringLiteral("INSERT INTO T_HokenInfoBase (ID, HIHOKENSHANAME, SEX, UPDATEID, UPDATEDATE) "
                                "VALUES ('一行目から', 'z', 1, ?, '2027/01/01 00:00:00')"),
                 {Owner});
    plan.execute(QStringLiteral("INSERT INTO T_HokenInfoDetail (ID, IDXNO, HOKENKIND, UPDATEID) "
                                "VALUES ('一行目から', 1, '商品', ?)"),
                 {Owner});
    // A set plan stored without a total still marks its design and adds 0.
    open(QStringLiteral("InsuranceSetPlan"))
        .execute(QStringLiteral("INSERT INTO T_HokenInfoSetPlanBase (ID, SETPLAN, HOKENTOT, UPDATEID) "
                                "VALUES ('行なし', 2, NULL, ?)"),
                 {Owner});

    CLS_HOSYOU_INFO loaded;
    SetPlanRecords plans{};
    ASSERT_TRUE(store.F_LoadDesign(QStringLiteral("十二行"), Owner, loaded, plans));
    EXPECT_EQ(loaded.yearkinBarai(), QStringLiteral("なし"));
    EXPECT_EQ(loaded.sex(), 0);
    EXPECT_EQ(loaded.hokenKind(10), QStringLiteral("商品10"));

    QStringList lines, ids, names;
    ASSERT_TRUE(store.F_LoadDesignList(Owner, lines, ids, names));
    ASSERT_EQ(ids, (QStringList{QStringLiteral("十二行"), QStringLiteral("行なし")}));
    EXPECT_TRUE(lines[0].contains(QStringLiteral("女性")));
    EXPECT_TRUE(lines[0].endsWith(QStringLiteral("          0")));
    // No detail row: an empty product column, 22 blanks wide.
    EXPECT_TRUE(lines[1].contains(QStringLiteral("男性")));
    EXPECT_TRUE(lines[1].contains(QString(22 + 2, u' ')));
    EXPECT_TRUE(lines[1].contains(QStringLiteral(" ＊    ")));
    EXPECT_TRUE(lines[1].endsWith(QStringLiteral("          0")));
}

// The list's total is the stored totals read as whole numbers (thousands
// separators and spaces around ignored), a text that is no whole number
// counting 0, plus those of the set plans.
TEST_F(Store, listedTotalsAddTheStoredTextsAsNumbers)
{
    struct Case
    {
        const char16_t *stored;
        const char16_t *setPlan; // nullptr: no set plan
        const char16_t *shown;
    };
    const Case cases[] = {
        {u"21,750", nullptr, u"21,750"},
        {u" 1,234 ", u"2,000", u"3,234"},
        {u", 12", u"-500", u"-488"},
        {u"+7", u"1 000", u"7"},
        {u"12円", u"3", u"3"},
        {u"-", u",,", u"0"},
        {u"99,999,999", u"1", u"100,000,000"},
        {u"9223372036854775808", u"5", u"5"},
    };
    platform::db::Database plan = open(QStringLiteral("InsurancePlan"));
    platform::db::Database setPlan = open(QStringLiteral("InsuranceSetPlan"));
    int n = 0;
    for (const Case &c : cases) {
        const QString id = QStringLiteral("合計%1").arg(n);
        // Listed last saved first: each case a second later than the one before.
        plan.execute(QStringLiteral("INSERT INTO T_HokenInfoBase (ID, HIHOKENSHANAME, SEX, HOKENTOT, UPDATEID, "
                                    "UPDATEDATE) VALUES (?, 'x', 1, ?, ?, ?)"),
                     {id, QString::fromUtf16(c.stored), Owner,
                      QStringLiteral("2026/01/01 00:00:%1").arg(59 - n, 2, 10, QLatin1Char('0'))});
        plan.execute(QStringLiteral("INSERT INTO T_HokenInfoDetail (ID, IDXNO, HOKENKIND, UPDATEID) "
                                    "VALUES (?, 0, '商品', ?)"),
                     {id, Owner});
        if (c.setPlan)
            setPlan.execute(QStringLiteral("INSERT INTO T_HokenInfoSetPlanBase (ID, SETPLAN, HOKENTOT, UPDATEID) "
                                           "VALUES (?, 2, ?, ?)"),
                            {id, QString::fromUtf16(c.setPlan), Owner});
        ++n;
    }
    QStringList lines, ids, names;
    ASSERT_TRUE(store.F_LoadDesignList(Owner, lines, ids, names));
    ASSERT_EQ(lines.size(), n);
    for (int i = 0; i < n; ++i) {
        SCOPED_TRACE(QString::fromUtf16(cases[i].stored).toStdString());
        EXPECT_EQ(lines[i].right(26).trimmed(), QString::fromUtf16(cases[i].shown));
    }
}

// A store made by an earlier installation has neither the index of the main
// products nor the set-plan index with the totals, and may take the place of
// one that has them during the run: it lists the same lines in the same
// order, the designs of one second the last saved first whatever their names.
TEST_F(Store, storeWithoutTheListingIndexesListsTheSameLines)
{
    ASSERT_TRUE(store.F_InsertDesign(QStringLiteral("セットあり"), Owner, record, setPlans, calculated));
    clock.setNow(clock.now().addSecs(60));
    ASSERT_TRUE(store.F_InsertDesign(QStringLiteral("セットなし"), Owner, record, setPlans,
                                     {false, true, false, false, false}));
    // Designs saved in the same second: the last saved first, whatever their
    // names.
    clock.setNow(clock.now().addSecs(-30));
    for (const QString &name : {QStringLiteral("同時c"), QStringLiteral("同時a"), QStringLiteral("同時b")})
        ASSERT_TRUE(
            store.F_InsertDesign(name, Owner, record, setPlans, {false, true, name.endsWith(u'a'), false, false}));
    platform::db::Database plan = open(QStringLiteral("InsurancePlan"));
    // No row at all: listed without a product; rows from row 1: not listed.
    // An empty date and none are two seconds of their own, listed last.
    plan.execute(QStringLiteral("INSERT INTO T_HokenInfoBase (ID, HIHOKENSHANAME, SEX, UPDATEID, UPDATEDATE) "
                                "VALUES ('行なし', 'y', 1, ?, '2025/01/01 00:00:00'), "
                                "('一行目から', 'z', 1, ?, '2027/01/01 00:00:00'), "
                                "('日付空', 'e', 1, ?, ''), ('日付なし', 'n', 1, ?, NULL)"),
                 {Owner, Owner, Owner, Owner});
    // Columns as an earlier version or another program may have stored
    // them: a real number of years, an era date, a payment method of digits,
    // totals in full-width and blank, a product that is a number.
    plan.execute(QStringLiteral("INSERT INTO T_HokenInfoBase (ID, HIHOKENSHANAME, SEX, BIRTHDAY, YEARSOLD, CALDATE, "
                                "HARAIKOMIHOUHOU, HOKENTOT, UPDATEID, UPDATEDATE) VALUES "
                                "('型違い', 'ｶﾅ', 2, '平成8年1月1日', 30.5, '2026/7/1', 12, '１,２００', ?, "
                                "'2026/06/15 10:20:30'), "
                                "('空の合計', NULL, NULL, NULL, NULL, NULL, NULL, NULL, ?, '2026/06/15 10:20:30')"),
                 {Owner, Owner});
    plan.execute(QStringLiteral("INSERT INTO T_HokenInfoDetail (ID, IDXNO, HOKENKIND, UPDATEID) "
                                "VALUES ('型違い', 0, 123, ?), ('空の合計', 0, NULL, ?)"),
                 {Owner, Owner});
    open(QStringLiteral("InsuranceSetPlan"))
        .execute(QStringLiteral("INSERT INTO T_HokenInfoSetPlanBase (ID, SETPLAN, HOKENTOT, UPDATEID) "
                                "VALUES ('型違い', 2, ' 1,000 ', ?), ('型違い', 3, NULL, ?), ('空の合計', 2, NULL, ?)"),
                 {Owner, Owner, Owner});
    plan.execute(QStringLiteral("INSERT INTO T_HokenInfoDetail (ID, IDXNO, HOKENKIND, UPDATEID) "
                                "VALUES ('一行目から', 1, '商品', ?)"),
                 {Owner});
    ASSERT_EQ(count(QStringLiteral("InsurancePlan"),
                    QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name = ?"),
                    {QStringLiteral("T_HokenInfoDetail_MainProduct")}),
              1);

    QStringList indexed, ids, names;
    ASSERT_TRUE(store.F_LoadDesignList(Owner, indexed, ids, names));
    EXPECT_EQ(ids, (QStringList{QStringLiteral("セットなし"), QStringLiteral("同時b"), QStringLiteral("同時a"),
                                QStringLiteral("同時c"), QStringLiteral("空の合計"), QStringLiteral("型違い"),
                                QStringLiteral("セットあり"), QStringLiteral("行なし"), QStringLiteral("日付空"),
                                QStringLiteral("日付なし")}));
    ASSERT_EQ(indexed.size(), 10);
    EXPECT_TRUE(indexed[6].endsWith(QStringLiteral("     23,250")));
    EXPECT_TRUE(indexed[5].contains(QStringLiteral("H08/01/01")));
    EXPECT_TRUE(indexed[5].endsWith(QStringLiteral("      1,000")));
    EXPECT_TRUE(indexed[5].contains(QStringLiteral(" 30.5歳")));

    // The earlier schema, changed on another connection while the store's
    // connection stays open.
    plan.execute(QStringLiteral("DROP INDEX T_HokenInfoDetail_MainProduct"));
    platform::db::Database setPlan = open(QStringLiteral("InsuranceSetPlan"));
    setPlan.execute(QStringLiteral("DROP INDEX T_HokenInfoSetPlanBase_Listing"));
    setPlan.execute(
        QStringLiteral("CREATE INDEX T_HokenInfoSetPlanBase_Listing ON T_HokenInfoSetPlanBase (UPDATEID, ID)"));
    QStringList unindexed, unindexedIds;
    ASSERT_TRUE(store.F_LoadDesignList(Owner, unindexed, unindexedIds, names));
    EXPECT_EQ(unindexed, indexed);
    EXPECT_EQ(unindexedIds, ids);
    EXPECT_EQ(boxes.count(), 0u);
}

// The dated designs are listed from the index that holds their lines'
// columns, which keeps the designs of one date by save name: the listing is
// the one a store without that index (of an earlier installation) lists,
// line for line, for stores of dated, undated and mixed designs, many designs
// of one date saved in the opposite order of their names (read in two parts
// at once or on one connection), dates stored as bytes, another owner's
// designs among them, and none.
TEST_F(Store, theIndexOfTheListingLinesListsWhatTheDesignsRowsList)
{
    struct Case
    {
        const char *name;
        DesignRows designs;
    };
    const Case cases[] = {
        {"no design", {0, "'x'", "NULL", "?1"}},
        {"only another owner's designs", {30, "'他' || k", "'2026/01/01 00:00:00'", "?2"}},
        {"dated, each of its own second, stored out of date order",
         {40, "'設計' || k", "printf('2026/01/%02d 10:00:%02d', 28 - k % 28, k % 60)", "?1"}},
        {"undated", {25, "'日付なし' || k", "CASE WHEN k % 2 = 0 THEN NULL ELSE '' END", "?1"}},
        {"mixed, with another owner's designs among them",
         {60, "'混在' || k",
          "CASE k % 6 WHEN 0 THEN NULL WHEN 1 THEN '' WHEN 2 THEN '2026/03/01 00:00:00' "
          "ELSE printf('2026/02/%02d 00:00:00', k % 5 + 1) END",
          "CASE WHEN k % 7 = 0 THEN ?2 ELSE ?1 END"}},
        {"dates that are bytes, and numbers (stored as their texts)",
         {24, "'型' || k",
          "CASE k % 4 WHEN 0 THEN 5 WHEN 1 THEN 5.0 WHEN 2 THEN CAST('2026' AS BLOB) ELSE '2026/01/01 00:00:00' END",
          "?1"}},
        {"of one second, the names against the rows' order",
         {50, "printf('同時%03d', 100 - k)", "'2026/06/15 10:20:30'", "?1"}},
        {"thousands of designs of three dates, read in two parts", ThousandsOfThreeDates},
    };
    platform::db::Database plan = open(QStringLiteral("InsurancePlan"));
    platform::db::Database setPlan = open(QStringLiteral("InsuranceSetPlan"));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        storeDesignRows(plan, setPlan, c.designs);
        QStringList byLines, byLinesIds, byLinesNames;
        ASSERT_TRUE(store.F_LoadDesignList(Owner, byLines, byLinesIds, byLinesNames));
        const QString index = plan.openRecordset(QStringLiteral("SELECT sql FROM sqlite_master WHERE name = "
                                                                "'T_HokenInfoBase_ListingLines'"))
                                  .field(0)
                                  .toString();
        ASSERT_FALSE(index.isEmpty());
        plan.execute(QStringLiteral("DROP INDEX T_HokenInfoBase_ListingLines"));
        QStringList byRows, byRowsIds, byRowsNames;
        ASSERT_TRUE(store.F_LoadDesignList(Owner, byRows, byRowsIds, byRowsNames));
        plan.execute(index);
        EXPECT_EQ(byLines, byRows);
        EXPECT_EQ(byLinesIds, byRowsIds);
        EXPECT_EQ(byLinesNames, byRowsNames);
        EXPECT_EQ(byLines.isEmpty(), c.designs.rows == 0 || QByteArray(c.designs.owner) == "?2");
    }
    EXPECT_EQ(boxes.count(), 0u);
}

// The first lines, read on a connection of their own, are the first lines
// of the whole listing byte for byte, with their save names and names: over
// designs of one second beyond the lines asked (the later row first, whatever
// the names), designs without rows (listed) and with row 1 only (passed
// over) among them, set plans, undated designs, another owner's designs and
// a store read in two parts; none are had where the owner has fewer dated
// designs than asked, no design at all, or a date stored as bytes among the
// first, nor from a store without the listing's indexes.
TEST_F(Store, theFirstLinesAreTheWholeListingsFirstLines)
{
    struct Case
    {
        const char *name;
        int count;
        bool had;
        DesignRows designs;
    };
    const char *const mixedDates = "CASE k % 6 WHEN 0 THEN NULL WHEN 1 THEN '' WHEN 2 THEN '2026/03/01 00:00:00' "
                                   "ELSE printf('2026/02/%02d 00:00:00', k % 5 + 1) END";
    const Case cases[] = {
        {"of one second beyond the lines asked, the names against the rows' order",
         16,
         true,
         {40, "printf('同時%03d', 100 - k)", "'2026/06/15 10:20:30'", "?1"}},
        {"each of its own second, stored out of date order, undated ones after them",
         30,
         true,
         {60, "'設計' || k",
          "CASE WHEN k % 5 = 0 THEN NULL ELSE printf('2026/01/%02d 10:00:%02d', 28 - k % 28, k % 60) END", "?1"}},
        {"mixed dates, with another owner's designs among them",
         20,
         true,
         {60, "'混在' || k", mixedDates, "CASE WHEN k % 7 = 0 THEN ?2 ELSE ?1 END"}},
        {"as many dated designs as asked", 12, true, {12, "'十二' || k", "printf('2026/05/%02d 00:00:00', k)", "?1"}},
        {"one dated design fewer than asked",
         13,
         false,
         {12, "'十二' || k", "printf('2026/05/%02d 00:00:00', k)", "?1"}},
        {"fewer dated designs than asked, more designs in all",
         20,
         false,
         {30, "'半分' || k", "CASE WHEN k % 2 = 0 THEN NULL ELSE '2026/01/01 00:00:00' END", "?1"}},
        {"only another owner's designs", 5, false, {30, "'他' || k", "'2026/01/01 00:00:00'", "?2"}},
        {"no design", 1, false, {0, "'x'", "NULL", "?1"}},
        {"dates stored as bytes first",
         4,
         false,
         {24, "'型' || k", "CASE k % 2 WHEN 0 THEN CAST('2026' AS BLOB) ELSE '2026/01/01 00:00:00' END", "?1"}},
        {"thousands of designs of three dates, listed in two parts", 64, true, ThousandsOfThreeDates},
    };
    platform::db::Database plan = open(QStringLiteral("InsurancePlan"));
    platform::db::Database setPlan = open(QStringLiteral("InsuranceSetPlan"));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        storeDesignRows(plan, setPlan, c.designs);
        QStringList lines, ids, names;
        ASSERT_TRUE(store.F_LoadDesignList(Owner, lines, ids, names));
        // Filled before: the first lines take the lists' place.
        QStringList first{QStringLiteral("前")}, firstIds{QStringLiteral("前")}, firstNames{QStringLiteral("前")};
        EXPECT_EQ(store.F_LoadFirstLines(Owner, c.count, first, firstIds, firstNames), c.had);
        if (c.had) {
            EXPECT_EQ(first, lines.mid(0, c.count));
            EXPECT_EQ(firstIds, ids.mid(0, c.count));
            EXPECT_EQ(firstNames, names.mid(0, c.count));
        } else {
            EXPECT_TRUE(first.isEmpty() && firstIds.isEmpty() && firstNames.isEmpty());
        }
    }

    // A store of an earlier installation, without one of the listing's
    // indexes: none, and the whole listing as before.
    storeDesignRows(plan, setPlan, {40, "'旧' || k", "printf('2026/01/%02d 00:00:00', k % 28 + 1)", "?1"});
    QStringList first, firstIds, firstNames;
    ASSERT_TRUE(store.F_LoadFirstLines(Owner, 10, first, firstIds, firstNames));
    for (const char *index : {"T_HokenInfoBase_ListingLines", "T_HokenInfoDetail_MainProduct"}) {
        SCOPED_TRACE(index);
        const QString sql =
            plan.openRecordset(QStringLiteral("SELECT sql FROM sqlite_master WHERE name = ?"), {QString(index)})
                .field(0)
                .toString();
        ASSERT_FALSE(sql.isEmpty());
        plan.execute(QStringLiteral("DROP INDEX ") + QString::fromUtf8(index));
        EXPECT_FALSE(store.F_LoadFirstLines(Owner, 10, first, firstIds, firstNames));
        QStringList lines, ids, names;
        ASSERT_TRUE(store.F_LoadDesignList(Owner, lines, ids, names));
        EXPECT_EQ(lines.size(), 37);
        plan.execute(sql);
    }
    EXPECT_EQ(boxes.count(), 0u);
}

// While the listing is read ahead the store says it is not at hand and
// reads the first lines without waiting for the read; once the read is
// done the listing is at hand, and stays so while the files hold it. Where
// nothing is kept and nothing is being read, asking starts the read ahead.
TEST_F(Store, theListingIsAtHandOnlyOnceItsReadAheadIsDone)
{
    platform::db::Database plan = open(QStringLiteral("InsurancePlan"));
    platform::db::Database setPlan = open(QStringLiteral("InsuranceSetPlan"));
    storeDesignRows(plan, setPlan, {40, "'設計' || k", "printf('2026/01/%02d 00:00:00', k % 28 + 1)", "?1"});
    const QStringList whole = list();
    ASSERT_EQ(whole[1].count(u'|'), 37 - 1);
    EXPECT_TRUE(DesignStore::listingAtHand(Owner));
    EXPECT_TRUE(DesignStore::listingAheadDone());

    // A new run: nothing kept, nothing read ahead.
    platform::db::DatabasePool::clear();
    std::promise<void> release;
    plenora::design_store::holdReadsAheadUntil(release.get_future().share());
    const int reads = DesignStore::listingReads();
    EXPECT_FALSE(DesignStore::listingAtHand(Owner)) << "nothing kept: read ahead";
    EXPECT_FALSE(DesignStore::listingAheadDone());
    EXPECT_FALSE(DesignStore::listingAtHand(Owner)) << "read ahead under way";
    QStringList first, ids, names;
    EXPECT_TRUE(store.F_LoadFirstLines(Owner, 8, first, ids, names));
    EXPECT_EQ(ids, whole[1].split(u'|').mid(0, 8));
    EXPECT_EQ(DesignStore::listingReads(), reads);
    plenora::design_store::holdReadsAheadUntil({});
    release.set_value();
    const QDeadlineTimer deadline(std::chrono::seconds(20));
    while (!DesignStore::listingAheadDone() && !deadline.hasExpired())
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    ASSERT_TRUE(DesignStore::listingAheadDone());
    EXPECT_EQ(DesignStore::listingReads(), reads + 1);
    EXPECT_TRUE(DesignStore::listingAtHand(Owner));
    EXPECT_EQ(list(), whole);
    EXPECT_EQ(DesignStore::listingReads(), reads + 1);
    EXPECT_TRUE(DesignStore::listingAtHand(Owner));

    // Another owner's listing is not this owner's: read ahead for it.
    std::promise<void> releaseOther;
    plenora::design_store::holdReadsAheadUntil(releaseOther.get_future().share());
    EXPECT_FALSE(DesignStore::listingAtHand(Other));
    plenora::design_store::holdReadsAheadUntil({});
    releaseOther.set_value();
    while (!DesignStore::listingAheadDone() && !deadline.hasExpired())
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    EXPECT_TRUE(DesignStore::listingAtHand(Other));
    EXPECT_EQ(DesignStore::listingReads(), reads + 2);
    EXPECT_EQ(boxes.count(), 0u);
}

// A store of some thousands of designs is listed in two parts at once, the
// designs of the middle row's date and later ones and the others: the same
// lines in the same order as the one statement that lists a store of an
// earlier installation, with designs written by another program, deleted
// ones, designs of the parting date and of one second on both sides of the
// middle row, empty and missing dates, designs without rows or without a row
// 0, set plans in the other file, and a date stored as bytes; a store whose
// middle row has no date is read on one connection, with the same lines.
TEST_F(Store, aListingReadInTwoPartsListsWhatOneStatementLists)
{
    ASSERT_TRUE(store.F_InsertDesign(QStringLiteral("セットあり"), Owner, record, setPlans, calculated));
    clock.setNow(clock.now().addSecs(1));
    ASSERT_TRUE(store.F_InsertDesign(QStringLiteral("セットなし"), Owner, record, setPlans,
                                     {false, true, false, false, false}));
    ASSERT_TRUE(store.F_InsertDesign(QStringLiteral("消す"), Owner, record, setPlans, calculated));
    // Another program's copies, 3 × 1,200 rows: of each copy one of 28 days
    // (days shared by rows of both halves), now and then an empty date or
    // none, a design without its row 0 or without any row, some deleted.
    const QString copies =
        QStringLiteral("WITH RECURSIVE n(k) AS (SELECT 1 UNION ALL SELECT k + 1 FROM n WHERE k < 1200) ");
    platform::db::Database plan = open(QStringLiteral("InsurancePlan"));
    plan.executeScript(
        copies
        + QStringLiteral(
            "INSERT INTO T_HokenInfoBase SELECT ID || '#' || k, ZOKUGARA, KEIYAKUSHANAME, KEIYAKUSHANAMEKANA, "
            "HIHOKENSHANAME || k, HIHOKENSHANAMEKANA, SEX, BIRTHDAY, YEARSOLD, CALDATE, ZEIRITU, YURYOU, TEMP1, "
            "TEMP2, HARAIKOMIHOUHOU, BEFORECNT, SYOKAISUM, MAESUM, (k * 37) || ',000', BUNYA, TOOLID, CREATEID, "
            "CREATEDATE, UPDATEID, CASE WHEN k % 97 = 0 THEN NULL WHEN k % 89 = 0 THEN '' "
            "ELSE printf('2026/03/%02d 00:00:00', k % 28 + 1) END FROM T_HokenInfoBase, n WHERE instr(ID, '#') = 0;"));
    plan.executeScript(
        copies
        + QStringLiteral("INSERT INTO T_HokenInfoDetail SELECT ID || '#' || k, IDXNO, HOKENKIND || (k % 5), "
                         "HOKENTYPE, HOKENTERM, HARAITERM, HOKENSUM, KINGAKU, CREATEID, CREATEDATE, "
                         "UPDATEID, UPDATEDATE FROM T_HokenInfoDetail, n WHERE instr(ID, '#') = 0 "
                         "AND NOT (k % 50 = 0 AND IDXNO = 0) AND k % 45 <> 0;"));
    plan.executeScript(QStringLiteral("DELETE FROM T_HokenInfoBase WHERE ID LIKE '%#%7';"));
    open(QStringLiteral("InsuranceSetPlan"))
        .executeScript(copies
                       + QStringLiteral("INSERT INTO T_HokenInfoSetPlanBase SELECT ID || '#' || k, SETPLAN, YURYOU, "
                                        "HARAIKOMIHOUHOU, BEFORECNT, SYOKAISUM, MAESUM, k || '00', BUNYA, TOOLID, "
                                        "CREDITCARD, CREATEID, CREATEDATE, UPDATEID, UPDATEDATE FROM "
                                        "T_HokenInfoSetPlanBase, n WHERE instr(ID, '#') = 0 AND k % 3 <> 0;"));
    ASSERT_TRUE(store.F_DeleteDesign(QStringLiteral("消す#600"), Owner));
    ASSERT_TRUE(store.F_DeleteDesign(QStringLiteral("消す"), Owner));

    const int inTwo = DesignStore::listingReadsInTwo();
    QStringList halves, halvesIds, halvesNames;
    ASSERT_TRUE(store.F_LoadDesignList(Owner, halves, halvesIds, halvesNames));
    EXPECT_EQ(DesignStore::listingReadsInTwo(), inTwo + 1);
    ASSERT_GT(halves.size(), 2500);
    // A date stored as bytes, first in the engine's order of the dates.
    plan.execute(QStringLiteral("INSERT INTO T_HokenInfoBase (ID, HIHOKENSHANAME, SEX, UPDATEID, UPDATEDATE) "
                                "VALUES ('日付がバイト列', 'b', 1, ?, ?)"),
                 {Owner, QByteArray("2026", 4)});
    QStringList withBytes, withBytesIds, withBytesNames;
    ASSERT_TRUE(store.F_LoadDesignList(Owner, withBytes, withBytesIds, withBytesNames));
    EXPECT_EQ(DesignStore::listingReadsInTwo(), inTwo + 2);

    // The store of an earlier installation: one statement lists it.
    const auto oneStatement = [&](QStringList &lines, QStringList &ids, QStringList &names) {
        lines.clear();
        plan.execute(QStringLiteral("DROP INDEX T_HokenInfoDetail_MainProduct"));
        ASSERT_TRUE(store.F_LoadDesignList(Owner, lines, ids, names));
        plan.execute(QStringLiteral("CREATE INDEX T_HokenInfoDetail_MainProduct ON T_HokenInfoDetail "
                                    "(ID, UPDATEID, IDXNO, HOKENKIND) WHERE IDXNO = 0"));
    };
    QStringList statement, statementIds, statementNames;
    oneStatement(statement, statementIds, statementNames);
    ASSERT_EQ(statementIds.value(0), QStringLiteral("日付がバイト列"));
    EXPECT_EQ(withBytes, statement);
    EXPECT_EQ(withBytesIds, statementIds);
    EXPECT_EQ(withBytesNames, statementNames);
    statement.removeFirst();
    statementIds.removeFirst();
    statementNames.removeFirst();
    EXPECT_EQ(halves, statement);
    EXPECT_EQ(halvesIds, statementIds);
    EXPECT_EQ(halvesNames, statementNames);

    // The middle row undated: read on one connection.
    plan.executeScript(QStringLiteral("UPDATE T_HokenInfoBase SET UPDATEDATE = NULL WHERE rowid BETWEEN "
                                      "(SELECT (min(rowid) + max(rowid)) / 2 - 5 FROM T_HokenInfoBase) AND "
                                      "(SELECT (min(rowid) + max(rowid)) / 2 + 5 FROM T_HokenInfoBase);"));
    QStringList oneRead, oneReadIds, oneReadNames;
    ASSERT_TRUE(store.F_LoadDesignList(Owner, oneRead, oneReadIds, oneReadNames));
    EXPECT_EQ(DesignStore::listingReadsInTwo(), inTwo + 2);
    oneStatement(statement, statementIds, statementNames);
    EXPECT_EQ(oneRead, statement);
    EXPECT_EQ(oneReadIds, statementIds);
    EXPECT_EQ(oneReadNames, statementNames);
    EXPECT_FALSE(halvesIds.contains(QStringLiteral("消す#600")));
    EXPECT_FALSE(halvesIds.contains(QStringLiteral("セットあり#50")));
    EXPECT_TRUE(halvesIds.contains(QStringLiteral("セットあり#45")));
    EXPECT_EQ(boxes.count(), 0u);
}

// A later listing gives what a first one would: the lines kept from the last
// listing only while nothing was written, through the store or any other
// connection, into either file.
TEST_F(Store, aLaterListingShowsEveryChangeMadeSinceTheLastOne)
{
    ASSERT_TRUE(store.F_InsertDesign(QStringLiteral("一"), Owner, record, setPlans, calculated));
    clock.setNow(clock.now().addSecs(60));
    ASSERT_TRUE(store.F_InsertDesign(QStringLiteral("二"), Owner, record, setPlans, calculated));
    const auto list = [this](const QString &owner) {
        // The lists as the dialog passes them: the lines appended to what it
        // holds, the names replaced unless no design is listed.
        QStringList lines{QStringLiteral("before")}, ids{QStringLiteral("old id")}, names{QStringLiteral("old")};
        EXPECT_TRUE(store.F_LoadDesignList(owner, lines, ids, names));
        return QStringList{lines.join(u'|'), ids.join(u'|'), names.join(u'|')};
    };
    const QStringList first = list(Owner);
    ASSERT_TRUE(first[0].startsWith(QStringLiteral("before|")));
    EXPECT_EQ(first[1], QStringLiteral("二|一"));
    EXPECT_EQ(list(Owner), first);
    EXPECT_EQ(list(Other), (QStringList{QStringLiteral("before"), QStringLiteral("old id"), QStringLiteral("old")}));
    EXPECT_EQ(list(Other), list(Other));
    EXPECT_EQ(list(Owner), first);

    // Another connection's change of a design, and of a set plan's total.
    open(QStringLiteral("InsurancePlan"))
        .execute(QStringLiteral("UPDATE T_HokenInfoBase SET HIHOKENSHANAME = 'x' WHERE ID = ?"),
                 {QStringLiteral("一")});
    const QStringList changed = list(Owner);
    EXPECT_EQ(changed[2].split(u'|').value(1), QStringLiteral("x"));
    open(QStringLiteral("InsuranceSetPlan"))
        .execute(
            QStringLiteral("UPDATE T_HokenInfoSetPlanBase SET HOKENTOT = '1,000,150' WHERE ID = ? AND SETPLAN = 2"),
            {QStringLiteral("二")});
    const QStringList total = list(Owner);
    EXPECT_NE(total[0], changed[0]);
    EXPECT_TRUE(total[0].split(u'|').value(1).contains(QStringLiteral("1,023,250")));

    // The store's own writes.
    ASSERT_TRUE(store.F_DeleteDesign(QStringLiteral("二"), Owner));
    EXPECT_EQ(list(Owner)[1], QStringLiteral("一"));
    clock.setNow(clock.now().addSecs(60));
    ASSERT_TRUE(store.F_UpdateDesign(QStringLiteral("一"), Owner, record, setPlans, calculated));
    EXPECT_EQ(list(Owner)[2], first[2].split(u'|').first());
    EXPECT_EQ(boxes.count(), 0u);
}

// The listing read ahead while the coverage screen is open is the one the
// dialog then shows, read once: taken when finished, waited for while it is
// still being read, read again when either file changed after it was read
// (through the store or another connection), and forgotten when it failed.
TEST_F(Store, aListingReadAheadIsHandedToTheDialogUnlessTheFilesChanged)
{
    ASSERT_TRUE(store.F_InsertDesign(QStringLiteral("一"), Owner, record, setPlans, calculated));
    clock.setNow(clock.now().addSecs(60));
    ASSERT_TRUE(
        store.F_InsertDesign(QStringLiteral("二"), Owner, record, setPlans, {false, true, false, false, false}));
    const auto list = [this] {
        QStringList lines, ids, names;
        EXPECT_TRUE(store.F_LoadDesignList(Owner, lines, ids, names));
        return QStringList{lines.join(u'|'), ids.join(u'|'), names.join(u'|')};
    };
    // What a first listing on a connection of its own shows.
    const QStringList expected = list();
    platform::db::DatabasePool::clear();
    // The store's kept connection (waited for while it is lent).
    const auto keptStore = [] {
        std::shared_ptr<platform::db::Database> db;
        EXPECT_TRUE(plenora::CLS_SYSTEM().setKeptDatabase(db, QStringLiteral("InsurancePlan"), QStringLiteral(" ")));
        return db;
    };
    const auto waitForTheStore = [&] { keptStore(); };

    // Handed over: a new connection, read ahead once and not again.
    int reads = DesignStore::listingReads();
    DesignStore::listAhead(Owner);
    waitForTheStore();
    EXPECT_EQ(DesignStore::listingReads(), reads + 1);
    EXPECT_EQ(list(), expected);
    EXPECT_EQ(DesignStore::listingReads(), reads + 1);
    // The kept listing still holds what the files hold: nothing to read.
    DesignStore::listAhead(Owner);
    EXPECT_EQ(list(), expected);
    EXPECT_EQ(DesignStore::listingReads(), reads + 1);

    // Waited for: another program holds the file while the kept connection
    // is lent, and lets it go a moment later.
    open(QStringLiteral("InsurancePlan"))
        .execute(QStringLiteral("UPDATE T_HokenInfoBase SET HIHOKENSHANAME = 'w' WHERE ID = ?"),
                 {QStringLiteral("一")});
    reads = DesignStore::listingReads();
    const std::weak_ptr<platform::db::Database> lent = keptStore();
    {
        const auto file = plenora::CLS_SYSTEM().databaseFile(QStringLiteral("InsurancePlan"), QStringLiteral(" "));
        ASSERT_TRUE(file);
        auto held =
            std::make_unique<platform::db::Database>(platform::db::Database::openExclusive(file->path, file->password));
        held->execute(QStringLiteral("UPDATE T_HokenInfoBase SET HIHOKENSHANAME = 'h' WHERE ID = ?"),
                      {QStringLiteral("二")});
        DesignStore::listAhead(Owner);
        std::thread release([held = std::move(held)]() mutable {
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            held.reset();
        });
        const QStringList waited = list();
        release.join();
        EXPECT_EQ(waited[2], QStringLiteral("h|w"));
    }
    // Read once, ahead: the connection lent came back.
    EXPECT_EQ(DesignStore::listingReads(), reads + 1);
    EXPECT_EQ(keptStore(), lent.lock());

    // Read ahead, then changed by another connection in either file before
    // the dialog lists: read again.
    const auto changedMeanwhile = [&](const QString &category, const QString &sql, const QString &id) {
        DesignStore::listAhead(Owner);
        waitForTheStore();
        reads = DesignStore::listingReads();
        open(category).execute(sql, {id});
        const QStringList changed = list();
        EXPECT_EQ(DesignStore::listingReads(), reads + 1) << category.toStdString();
        return changed;
    };
    EXPECT_EQ(changedMeanwhile(QStringLiteral("InsurancePlan"),
                               QStringLiteral("UPDATE T_HokenInfoBase SET HIHOKENSHANAME = 'x' WHERE ID = ?"),
                               QStringLiteral("二"))[2],
              QStringLiteral("x|w"));
    EXPECT_TRUE(
        changedMeanwhile(QStringLiteral("InsuranceSetPlan"),
                         QStringLiteral("UPDATE T_HokenInfoSetPlanBase SET HOKENTOT = '1,000,150' WHERE ID = ?"),
                         QStringLiteral("一"))[0]
            .contains(QStringLiteral("1,")));
    // The store's own write meanwhile.
    DesignStore::listAhead(Owner);
    clock.setNow(clock.now().addSecs(60));
    ASSERT_TRUE(store.F_InsertDesign(QStringLiteral("三"), Owner, record, setPlans, calculated));
    EXPECT_EQ(list()[1], QStringLiteral("三|二|一"));

    // A failure ahead: the set-plan file is gone while the listing is read
    // ahead on a new connection, and back before the dialog lists.
    platform::db::DatabasePool::clear();
    const QString setPlanFile = plenora::session().folders.g_SystemDir + QStringLiteral("/InsuranceSetPlan.mdb");
    const QString kept = m_dir.filePath(QStringLiteral("kept.mdb"));
    ASSERT_TRUE(QFile::rename(setPlanFile, kept));
    DesignStore::listAhead(Owner);
    waitForTheStore();
    ASSERT_TRUE(QFile::rename(kept, setPlanFile));
    reads = DesignStore::listingReads();
    EXPECT_EQ(list()[1], QStringLiteral("三|二|一"));
    EXPECT_EQ(DesignStore::listingReads(), reads + 1);
    EXPECT_EQ(boxes.count(), 0u);
    // Gone for good: the dialog's own listing reports it.
    platform::db::DatabasePool::clear();
    ASSERT_TRUE(QFile::rename(setPlanFile, kept));
    DesignStore::listAhead(Owner);
    QStringList lines, ids, names;
    EXPECT_FALSE(store.F_LoadDesignList(Owner, lines, ids, names));
    EXPECT_EQ(boxes.count(), 1u);
}

// The program's start has the listing read ahead at the event loop's first
// pass (the menu's paint, without a GUI application), not before it and never
// without an application, whether an earlier run kept its listing or nothing
// is kept (a cold read, which the user's way to the dialog has to cover);
// the dialog then lists what a listing of its own would, without reading.
// (Where a listing was kept, the files were changed by another program since
// and the history of their writes cleared, so the read ahead reads them,
// which shows that it ran.)
TEST_F(Store, theStartsReadAheadBeginsAtTheEventLoopsFirstPassAndIsHandedToTheDialog)
{
    for (const bool keptByAnEarlierRun : {false, true}) {
        SCOPED_TRACE(keptByAnEarlierRun ? "kept by an earlier run" : "nothing kept");
        const KeptListingsFolder kept;
        ASSERT_TRUE(kept.isValid());
        const QString folder = kept.folder();
        DesignStore::keepListingsIn(keptByAnEarlierRun ? folder : QString());
        const QString design = keptByAnEarlierRun ? QStringLiteral("二") : QStringLiteral("一");
        ASSERT_TRUE(store.F_InsertDesign(design, Owner, record, setPlans, calculated));
        QStringList lines, ids, names;
        ASSERT_TRUE(store.F_LoadDesignList(Owner, lines, ids, names));
        if (keptByAnEarlierRun) {
            // The listing is kept on a thread of its own; the next run finds it.
            const QDeadlineTimer sealed(std::chrono::seconds(20));
            while (QDir(folder).entryList(QDir::Files).isEmpty() && !sealed.hasExpired())
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            ASSERT_EQ(QDir(folder).entryList(QDir::Files).size(), 1);
        }
        platform::db::DatabasePool::clear();
        platform::db::Database plan = open(QStringLiteral("InsurancePlan"));
        plan.execute(QStringLiteral("UPDATE T_HokenInfoBase SET HIHOKENSHANAME = ? WHERE ID = ?"),
                     {QStringLiteral("新しい名前"), design});
        if (keptByAnEarlierRun)
            plan.execute(QStringLiteral("DELETE FROM plenora_write_history"));
        const int reads = DesignStore::listingReads();
        ASSERT_EQ(QCoreApplication::instance(), nullptr);
        DesignStore::listAheadAfterFirstPaint(Owner);
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        EXPECT_EQ(DesignStore::listingReads(), reads) << "started without an application";
        {
            int argc = 1;
            char name[] = "DesignStoreTest";
            char *argv[] = {name, nullptr};
            const QCoreApplication app(argc, argv);
            DesignStore::listAheadAfterFirstPaint(Owner);
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            EXPECT_EQ(DesignStore::listingReads(), reads) << "started before the event loop ran";
            // One pass of the loop starts it; the read then ends on its own.
            QCoreApplication::processEvents();
            const QDeadlineTimer deadline(std::chrono::seconds(20));
            while (DesignStore::listingReads() == reads && !deadline.hasExpired())
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            EXPECT_EQ(DesignStore::listingReads(), reads + 1) << "not started at the loop's first pass";
            lines.clear();
            names.clear();
            ASSERT_TRUE(store.F_LoadDesignList(Owner, lines, ids, names));
            EXPECT_EQ(names.value(0), QStringLiteral("新しい名前"));
            EXPECT_EQ(names.size(), keptByAnEarlierRun ? 2 : 1);
        }
        EXPECT_EQ(DesignStore::listingReads(), reads + 1);
        platform::db::DatabasePool::clear();
    }
}

// The store's own insert, overwrite and delete bring the kept listing up to
// date without reading it all again: after each the dialog shows what a
// listing of all on a new connection shows, the designs of one second
// included. A write by another connection meanwhile, or a listing read
// without its order, is read whole again.
TEST_F(Store, theStoresOwnWritesUpdateTheKeptListingAsAFullReadWouldList)
{
    const auto list = [this](const QString &owner = Owner) {
        QStringList lines, ids, names;
        EXPECT_TRUE(store.F_LoadDesignList(owner, lines, ids, names));
        return QStringList{lines.join(u'|'), ids.join(u'|'), names.join(u'|')};
    };
    const QDateTime start = clock.now();
    const auto at = [&](int seconds) { clock.setNow(start.addSecs(seconds)); };
    const DesignStore::CalculatedFlags noSetPlans{false, true, false, false, false};
    for (const auto &[name, second] : {std::pair{QStringLiteral("a"), 0}, std::pair{QStringLiteral("b"), 10},
                                       std::pair{QStringLiteral("c"), 10}, std::pair{QStringLiteral("d"), 20}}) {
        at(second);
        ASSERT_TRUE(store.F_InsertDesign(name, Owner, record, setPlans, name == u"b" ? noSetPlans : calculated));
    }
    platform::db::Database plan = open(QStringLiteral("InsurancePlan"));
    plan.execute(QStringLiteral("INSERT INTO T_HokenInfoBase (ID, HIHOKENSHANAME, SEX, UPDATEID, UPDATEDATE) "
                                "VALUES ('日付なし', 'n', 1, ?, NULL), ('行なし', 'y', 2, ?, ?)"),
                 {Owner, Owner, start.addSecs(10).toString(QStringLiteral("yyyy/MM/dd HH:mm:ss"))});

    struct Step
    {
        const char *what;
        std::function<bool()> write;
    };
    const std::vector<Step> steps = {
        {"a new design of the second of two others",
         [&] {
             at(10);
             return store.F_InsertDesign(QStringLiteral("e"), Owner, record, setPlans, calculated);
         }},
        {"the oldest overwritten, now the latest",
         [&] {
             at(30);
             return store.F_UpdateDesign(QStringLiteral("a"), Owner, record, setPlans, noSetPlans);
         }},
        {"overwritten at an earlier time, among designs of one second",
         [&] {
             at(10);
             record.setHihokenshaName(QStringLiteral("別人"));
             return store.F_UpdateDesign(QStringLiteral("d"), Owner, record, setPlans, calculated);
         }},
        {"deleted", [&] { return store.F_DeleteDesign(QStringLiteral("c"), Owner); }},
        {"a design without a product row 0 overwritten",
         [&] {
             at(40);
             SetPlanRecords none{};
             none[0].hokenTot = QStringLiteral("9");
             return store.F_UpdateDesign(QStringLiteral("b"), Owner, record, none, noSetPlans);
         }},
        {"another owner's design",
         [&] { return store.F_InsertDesign(QStringLiteral("f"), Other, record, setPlans, calculated); }},
    };
    int reads = 0;
    for (const Step &step : steps) {
        SCOPED_TRACE(step.what);
        list();
        reads = DesignStore::listingReads();
        ASSERT_TRUE(step.write());
        const QStringList followed = list();
        EXPECT_EQ(DesignStore::listingReads(), reads);
        platform::db::DatabasePool::clear();
        EXPECT_EQ(list(), followed);
    }
    // The kept listing of another owner follows the own writes too.
    const QStringList other = list(Other);
    ASSERT_TRUE(store.F_DeleteDesign(QStringLiteral("e"), Owner));
    reads = DesignStore::listingReads();
    EXPECT_EQ(list(Other), other);
    EXPECT_EQ(DesignStore::listingReads(), reads);
    ASSERT_TRUE(store.F_DeleteDesign(QStringLiteral("f"), Other));
    EXPECT_EQ(list(Other)[1], QString());

    // Another connection's change before the own write: all read again.
    list();
    plan.execute(QStringLiteral("UPDATE T_HokenInfoBase SET HIHOKENSHANAME = 'x' WHERE ID = 'd'"));
    at(50);
    ASSERT_TRUE(store.F_InsertDesign(QStringLiteral("g"), Owner, record, setPlans, calculated));
    reads = DesignStore::listingReads();
    const QStringList changed = list();
    EXPECT_EQ(DesignStore::listingReads(), reads + 1);
    EXPECT_TRUE(changed[2].split(u'|').contains(QStringLiteral("x")));
    // A listing of a store without the listing's indexes is read whole again.
    plan.execute(QStringLiteral("DROP INDEX T_HokenInfoDetail_MainProduct"));
    list();
    ASSERT_TRUE(store.F_DeleteDesign(QStringLiteral("g"), Owner));
    reads = DesignStore::listingReads();
    const QStringList unindexed = list();
    EXPECT_EQ(DesignStore::listingReads(), reads + 1);
    EXPECT_FALSE(unindexed[1].split(u'|').contains(QStringLiteral("g")));
    EXPECT_EQ(boxes.count(), 0u);
}

// A failure half-way through an overwrite leaves the design as stored before.
TEST_F(Store, failedOverwriteKeepsTheEarlierSave)
{
    const QString name = QStringLiteral("保護");
    ASSERT_TRUE(store.F_InsertDesign(name, Owner, record, setPlans, calculated));
    // The set-plan rows can no longer be written: the overwrite fails after it
    // has updated the base row and deleted the old rows.
    open(QStringLiteral("InsuranceSetPlan"))
        .execute(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON T_HokenInfoSetPlanDetail "
                                "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    setPlans[0].hokenTot = QStringLiteral("99,999");
    clock.setNow(QDateTime(QDate(2026, 6, 16), QTime(8, 0, 0)));
    EXPECT_FALSE(store.F_UpdateDesign(name, Owner, record, setPlans, calculated));
    EXPECT_FALSE(store.F_InsertDesign(QStringLiteral("新規"), Owner, record, setPlans, calculated));
    EXPECT_FALSE(store.F_ExistsDesign(QStringLiteral("新規"), Owner));

    CLS_HOSYOU_INFO loaded;
    SetPlanRecords plans{};
    ASSERT_TRUE(store.F_LoadDesign(name, Owner, loaded, plans));
    EXPECT_EQ(loaded.hokenTot(), QStringLiteral("21,750"));
    EXPECT_EQ(loaded.hokenKind(1), QStringLiteral("災害割増特約"));
    EXPECT_EQ(plans[2].hokenKind[1], setPlans[2].hokenKind[1]);
    EXPECT_EQ(boxes.count(), 0u);
}

// The store keeps its connection for the run: a set-plan file deleted
// meanwhile is never written again, and one put back in its place is used.
TEST_F(Store, aSetPlanFileDeletedOrReplacedDuringTheRunIsNotWrittenThroughTheOldOne)
{
    const QString setPlanFile = plenora::session().folders.g_SystemDir + QStringLiteral("/InsuranceSetPlan.mdb");
    const QString copy = m_dir.filePath(QStringLiteral("InsuranceSetPlan.empty"));
    ASSERT_TRUE(QFile::copy(setPlanFile, copy));
    ASSERT_TRUE(store.F_InsertDesign(QStringLiteral("A"), Owner, record, setPlans, calculated));
    QStringList lines, ids, names;
    ASSERT_TRUE(store.F_LoadDesignList(Owner, lines, ids, names));
    EXPECT_TRUE(lines.value(0).contains(QStringLiteral("＊")));

    ASSERT_TRUE(QFile::remove(setPlanFile));
    EXPECT_FALSE(store.F_InsertDesign(QStringLiteral("B"), Owner, record, setPlans, calculated));
    lines.clear();
    EXPECT_FALSE(store.F_LoadDesignList(Owner, lines, ids, names));
    EXPECT_EQ(boxes.count(), 1u);

    ASSERT_TRUE(QFile::copy(copy, setPlanFile));
    lines.clear();
    ASSERT_TRUE(store.F_LoadDesignList(Owner, lines, ids, names));
    EXPECT_EQ(ids, QStringList{QStringLiteral("A")});
    EXPECT_FALSE(lines.value(0).contains(QStringLiteral("＊")));
}

// Without its databases the store answers false; only the listing says so.
TEST_F(Store, unavailableStoreFailsAndOnlyTheListingShowsItsBox)
{
    ASSERT_TRUE(QFile::remove(plenora::session().folders.g_SystemDir + QStringLiteral("/InsuranceSetPlan.mdb")));
    EXPECT_FALSE(store.F_InsertDesign(QStringLiteral("a"), Owner, record, setPlans, calculated));
    EXPECT_FALSE(store.F_DeleteDesign(QStringLiteral("a"), Owner));
    CLS_HOSYOU_INFO loaded;
    SetPlanRecords plans{};
    EXPECT_FALSE(store.F_LoadDesign(QStringLiteral("a"), Owner, loaded, plans));
    EXPECT_EQ(boxes.count(), 0u);
    QStringList lines, ids, names;
    EXPECT_FALSE(store.F_LoadDesignList(Owner, lines, ids, names));
    ASSERT_EQ(boxes.count(), 1u);
    EXPECT_EQ(boxes.last().text, QStringLiteral("データ読込に失敗しました。\nDBの設定を確認してください。"));
    EXPECT_EQ(boxes.last().title, QStringLiteral("DB接続エラー"));
    EXPECT_EQ(boxes.last().icon, platform::ui::MsgIcon::Critical);
    // The existence test alone opens InsurancePlan only.
    EXPECT_EQ(store.existsDesign(QStringLiteral("a"), Owner), std::optional<bool>(false));
}

// The listing kept by an earlier run: a later run lists it without reading
// the files while no program wrote them (its read ahead too), brings it up to
// another connection's writes to a table it shows by the files' histories of
// their writes, and reads the files again when the kept file is damaged or
// another owner's, when the store was put back from a copy, when a trigger
// of the files' marks is gone or of an earlier version, or when the history
// no longer holds the writes since. The store's own writes keep it current.
// Listing from it writes nothing.
TEST_F(Store, aListingKeptByAnEarlierRunIsListedWhileNoProgramWroteTheFiles)
{
    const KeptListingsFolder kept;
    ASSERT_TRUE(kept.isValid());
    const QString folder = kept.folder();
    ASSERT_TRUE(store.F_InsertDesign(QStringLiteral("一"), Owner, record, setPlans, calculated));
    clock.setNow(clock.now().addSecs(60));
    ASSERT_TRUE(
        store.F_InsertDesign(QStringLiteral("二"), Owner, record, setPlans, {false, true, false, false, false}));
    keptFolder = folder;
    const QString planFile = plenora::session().folders.g_SystemDir + QStringLiteral("/InsurancePlan.mdb");
    const auto bytesOf = [](const QString &path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };

    DesignStore::keepListingsIn(folder);
    int reads = DesignStore::listingReads();
    const QStringList first = list();
    EXPECT_EQ(DesignStore::listingReads(), reads + 1);
    EXPECT_EQ(first, fromTheFiles());
    const QStringList keptFiles = QDir(folder).entryList(QDir::Files);
    ASSERT_EQ(keptFiles.size(), 1);
    const QString keptFile = folder + u'/' + keptFiles[0];
    EXPECT_FALSE(bytesOf(keptFile).contains(QStringLiteral("山ｘ花ｘ").toUtf8()));

    // Unchanged: listed from the kept file, the dialog's and a read ahead.
    const QByteArray planBytes = bytesOf(planFile);
    reads = DesignStore::listingReads();
    newRun();
    EXPECT_EQ(list(), first);
    newRun();
    DesignStore::listAhead(Owner);
    EXPECT_EQ(list(), first);
    EXPECT_EQ(DesignStore::listingReads(), reads);
    EXPECT_EQ(bytesOf(planFile), planBytes);

    const QString backup = m_dir.filePath(QStringLiteral("InsurancePlan.copy"));
    ASSERT_TRUE(QFile::copy(planFile, backup));
    const auto otherConnection = [](const QString &category, const QString &sql) {
        return [category, sql] { open(category).execute(sql); };
    };
    struct Case
    {
        const char *what;
        std::function<void()> meanwhile;
        // Whether the files are read again, or the kept lines brought up.
        bool readAgain = true;
    };
    const std::vector<Case> cases = {
        {"a name changed by another program",
         otherConnection(QStringLiteral("InsurancePlan"),
                         QStringLiteral("UPDATE T_HokenInfoBase SET HIHOKENSHANAME = 'x' WHERE ID = '一'")),
         false},
        {"a main product changed by another program",
         otherConnection(QStringLiteral("InsurancePlan"),
                         QStringLiteral("UPDATE T_HokenInfoDetail SET HOKENKIND = '他' WHERE ID = '二' AND IDXNO = 0")),
         false},
        {"a set plan's total changed by another program",
         otherConnection(QStringLiteral("InsuranceSetPlan"),
                         QStringLiteral("UPDATE T_HokenInfoSetPlanBase SET HOKENTOT = '9,000' WHERE ID = '一'")),
         false},
        {"a design deleted by another program",
         otherConnection(QStringLiteral("InsurancePlan"),
                         QStringLiteral("DELETE FROM T_HokenInfoBase WHERE ID = '二'")),
         false},
        {"the store put back from a copy",
         [&] {
             ASSERT_TRUE(QFile::remove(planFile));
             ASSERT_TRUE(QFile::copy(backup, planFile));
         }},
        {"a name changed, then the history of the writes cut short",
         [&] {
             platform::db::Database plan = open(QStringLiteral("InsurancePlan"));
             plan.execute(QStringLiteral("UPDATE T_HokenInfoBase SET HIHOKENSHANAME = 'h' WHERE ID = '一'"));
             plan.execute(QStringLiteral("DELETE FROM plenora_write_history WHERE seq = "
                                         "(SELECT min(seq) FROM plenora_write_history)"));
         }},
        {"the set plans' triggers of an earlier version, then a total changed",
         [&] {
             platform::db::Database setPlan = open(QStringLiteral("InsuranceSetPlan"));
             for (const char *kind : {"insert", "update", "delete"})
                 setPlan.executeScript(
                     QStringLiteral("DROP TRIGGER plenora_write_mark_T_HokenInfoSetPlanBase_%1; "
                                    "CREATE TRIGGER plenora_write_mark_T_HokenInfoSetPlanBase_%1 AFTER %2 ON "
                                    "T_HokenInfoSetPlanBase FOR EACH ROW BEGIN UPDATE plenora_write_mark SET mark = "
                                    "randomblob(16); END;")
                         .arg(QLatin1String(kind), QString::fromLatin1(kind).toUpper()));
             setPlan.execute(QStringLiteral("UPDATE T_HokenInfoSetPlanBase SET HOKENTOT = '8,000' WHERE ID = '一'"));
         }},
        {"a trigger of the marks dropped, then a name changed",
         [&] {
             platform::db::Database plan = open(QStringLiteral("InsurancePlan"));
             plan.executeScript(QStringLiteral("DROP TRIGGER plenora_write_mark_T_HokenInfoBase_update;"));
             plan.execute(QStringLiteral("UPDATE T_HokenInfoBase SET HIHOKENSHANAME = 'd' WHERE ID = '一'"));
         }},
        {"the kept file damaged",
         [&] {
             QByteArray bytes = bytesOf(keptFile);
             ASSERT_GT(bytes.size(), 100);
             bytes[bytes.size() / 2] = char(bytes[bytes.size() / 2] ^ 1);
             QFile file(keptFile);
             ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
             file.write(bytes);
         }},
        {"the kept file in the layout of an earlier version",
         [&] {
             const auto store =
                 plenora::CLS_SYSTEM().databaseFile(QStringLiteral("InsurancePlan"), QStringLiteral(" "));
             ASSERT_TRUE(store.has_value());
             const auto place = plenora::design_store::listingPlace(store->path, store->password, Owner);
             ASSERT_TRUE(place.has_value());
             auto content = platform::db::SealedFile::find(folder, keptFiles[0], place->key);
             ASSERT_TRUE(content.has_value());
             const QByteArray layout = QByteArrayLiteral("plenora design listing 4");
             ASSERT_EQ(content->indexOf(layout), 8);
             content->replace(8, layout.size(), QByteArrayLiteral("plenora design listing 3"));
             ASSERT_TRUE(platform::db::SealedFile::keep(folder, keptFiles[0], place->key, *content));
         }},
        {"the kept file another owner's",
         [&] {
             list(Other);
             // (Listed again from what it kept, once that is written.)
             newRun();
             list(Other);
             QStringList files = QDir(folder).entryList(QDir::Files);
             files.removeAll(keptFiles[0]);
             ASSERT_EQ(files.size(), 1);
             ASSERT_TRUE(QFile::remove(keptFile));
             ASSERT_TRUE(QFile::copy(folder + u'/' + files[0], keptFile));
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        keptThenBetweenRuns(c.meanwhile);
        reads = DesignStore::listingReads();
        const QStringList listed = list();
        EXPECT_EQ(DesignStore::listingReads(), reads + (c.readAgain ? 1 : 0));
        EXPECT_EQ(listed, fromTheFiles());
    }

    // The store's own writes: the next run lists from the kept file what the
    // files hold.
    const std::vector<std::pair<const char *, std::function<bool()>>> writes = {
        {"insert", [&] { return store.F_InsertDesign(QStringLiteral("三"), Owner, record, setPlans, calculated); }},
        {"overwrite",
         [&] {
             clock.setNow(clock.now().addSecs(60));
             record.setHihokenshaName(QStringLiteral("別人"));
             return store.F_UpdateDesign(QStringLiteral("一"), Owner, record, setPlans, calculated);
         }},
        {"delete", [&] { return store.F_DeleteDesign(QStringLiteral("三"), Owner); }},
    };
    for (const auto &[what, write] : writes) {
        SCOPED_TRACE(what);
        newRun();
        list();
        ASSERT_TRUE(write());
        const QStringList followed = list();
        newRun();
        reads = DesignStore::listingReads();
        EXPECT_EQ(list(), followed);
        EXPECT_EQ(DesignStore::listingReads(), reads);
        EXPECT_EQ(followed, fromTheFiles());
    }
    EXPECT_EQ(boxes.count(), 0u);
}

// The listing kept by an earlier run, brought up to what other programs and
// computers wrote since by the files' histories of their writes: other
// owners' saves, overwrites and deletes leave its lines as they are, and a
// change of this owner's designs made in the files by another program has
// those designs' lines read again; either way no listing is read, the lines
// are those of a listing read from the files, and the next run lists them
// from its kept file (the dialog's listing and the read ahead alike). Files
// marked by an earlier version are read once and then followed too.
TEST_F(Store, aKeptListingIsBroughtUpToWhatOtherProgramsWroteSince)
{
    const KeptListingsFolder kept;
    ASSERT_TRUE(kept.isValid());
    keptFolder = kept.folder();
    ASSERT_TRUE(store.F_InsertDesign(QStringLiteral("一"), Owner, record, setPlans, calculated));
    clock.setNow(clock.now().addSecs(60));
    ASSERT_TRUE(
        store.F_InsertDesign(QStringLiteral("二"), Owner, record, setPlans, {false, true, false, false, false}));
    ASSERT_TRUE(store.F_InsertDesign(QStringLiteral("移す"), Other, record, setPlans, calculated));
    // Another program's copies of this owner's designs, 2 × 30, of 7 days.
    const QString copies =
        QStringLiteral("WITH RECURSIVE n(k) AS (SELECT 1 UNION ALL SELECT k + 1 FROM n WHERE k < 30) ");
    const QString ofOwner = QStringLiteral(" FROM %1, n WHERE instr(ID, '#') = 0 AND UPDATEID = 'PC-OWNER';");
    platform::db::Database plan = open(QStringLiteral("InsurancePlan"));
    plan.executeScript(
        copies
        + QStringLiteral("INSERT INTO T_HokenInfoBase SELECT ID || '#' || k, ZOKUGARA, KEIYAKUSHANAME, "
                         "KEIYAKUSHANAMEKANA, HIHOKENSHANAME || k, HIHOKENSHANAMEKANA, SEX, BIRTHDAY, YEARSOLD, "
                         "CALDATE, ZEIRITU, YURYOU, TEMP1, TEMP2, HARAIKOMIHOUHOU, BEFORECNT, SYOKAISUM, MAESUM, "
                         "(k * 37) || ',000', BUNYA, TOOLID, CREATEID, CREATEDATE, UPDATEID, "
                         "printf('2026/03/%02d 00:00:00', k % 7 + 1)")
        + ofOwner.arg(QStringLiteral("T_HokenInfoBase")));
    plan.executeScript(copies
                       + QStringLiteral("INSERT INTO T_HokenInfoDetail SELECT ID || '#' || k, IDXNO, HOKENKIND || "
                                        "(k % 5), HOKENTYPE, HOKENTERM, HARAITERM, HOKENSUM, KINGAKU, CREATEID, "
                                        "CREATEDATE, UPDATEID, UPDATEDATE")
                       + ofOwner.arg(QStringLiteral("T_HokenInfoDetail")));
    platform::db::Database setPlan = open(QStringLiteral("InsuranceSetPlan"));
    setPlan.executeScript(copies
                          + QStringLiteral("INSERT INTO T_HokenInfoSetPlanBase SELECT ID || '#' || k, SETPLAN, "
                                           "YURYOU, HARAIKOMIHOUHOU, BEFORECNT, SYOKAISUM, MAESUM, k || '00', "
                                           "BUNYA, TOOLID, CREDITCARD, CREATEID, CREATEDATE, UPDATEID, UPDATEDATE")
                          + ofOwner.arg(QStringLiteral("T_HokenInfoSetPlanBase")));
    const auto inBothFiles = [&](const QString &sql) {
        plan.executeScript(sql.arg(QStringLiteral("T_HokenInfoBase")));
        plan.executeScript(sql.arg(QStringLiteral("T_HokenInfoDetail")));
        setPlan.executeScript(sql.arg(QStringLiteral("T_HokenInfoSetPlanBase")));
    };
    const auto otherComputers = [&](const std::function<bool()> &write) {
        return [&clock = clock, write] {
            clock.setNow(clock.now().addSecs(60));
            ASSERT_TRUE(write());
        };
    };

    struct Case
    {
        const char *what;
        std::function<void()> meanwhile;
        bool readAhead = false;
    };
    const std::vector<Case> cases = {
        {"another computer's save", otherComputers([&] {
             return store.F_InsertDesign(QStringLiteral("他"), Other, record, setPlans, calculated);
         })},
        {"another computer's overwrite", otherComputers([&] {
             return store.F_UpdateDesign(QStringLiteral("他"), Other, record, setPlans, calculated);
         }),
         true},
        {"another computer's delete",
         otherComputers([&] { return store.F_DeleteDesign(QStringLiteral("他"), Other); })},
        {"a name of this owner's changed by another program",
         [&] {
             plan.execute(QStringLiteral("UPDATE T_HokenInfoBase SET HIHOKENSHANAME = 'x' WHERE ID = '一' AND "
                                         "UPDATEID = 'PC-OWNER'"));
         },
         true},
        {"a design of this owner's stored by another program",
         [&] {
             inBothFiles(QStringLiteral("CREATE TEMP TABLE c AS SELECT * FROM %1 WHERE ID = '二' AND UPDATEID = "
                                        "'PC-OWNER'; UPDATE temp.c SET ID = '新'; INSERT INTO %1 SELECT * FROM temp.c; "
                                        "DROP TABLE temp.c;"));
             plan.execute(QStringLiteral("UPDATE T_HokenInfoBase SET UPDATEDATE = '2026/09/01 00:00:00' WHERE ID = "
                                         "'新'"));
         }},
        {"a design of this owner's renamed by another program",
         [&] { inBothFiles(QStringLiteral("UPDATE %1 SET ID = '改名' WHERE ID = '一' AND UPDATEID = 'PC-OWNER'")); },
         true},
        {"another computer's design made this owner's by another program",
         [&] { inBothFiles(QStringLiteral("UPDATE %1 SET UPDATEID = 'PC-OWNER' WHERE ID = '移す'")); }},
        {"this owner's design made another computer's by another program",
         [&] { inBothFiles(QStringLiteral("UPDATE %1 SET UPDATEID = 'PC-OTHER' WHERE ID = '二#4'")); }, true},
        {"twenty of this owner's totals changed by another program",
         [&] {
             plan.execute(QStringLiteral("UPDATE T_HokenInfoBase SET HOKENTOT = '5,000' WHERE ID LIKE '二#1%' OR "
                                         "ID LIKE '一#2%'"));
         }},
        {"a main product and a set plan's total changed by another program",
         [&] {
             plan.execute(QStringLiteral("UPDATE T_HokenInfoDetail SET HOKENKIND = '他' WHERE ID = '一#3' AND "
                                         "IDXNO = 0"));
             setPlan.execute(QStringLiteral("UPDATE T_HokenInfoSetPlanBase SET HOKENTOT = '9,000' WHERE ID = "
                                            "'一#5' AND SETPLAN = 2"));
         },
         true},
        {"a design moved to the second of another one by another program",
         [&] {
             plan.execute(QStringLiteral("UPDATE T_HokenInfoBase SET UPDATEDATE = (SELECT UPDATEDATE FROM "
                                         "T_HokenInfoBase WHERE ID = '二#8') WHERE ID = '一#6'"));
         }},
        {"a design of this owner's deleted by another program",
         [&] { inBothFiles(QStringLiteral("DELETE FROM %1 WHERE ID = '二#9' AND UPDATEID = 'PC-OWNER'")); }, true},
    };
    DesignStore::keepListingsIn(keptFolder);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        keptThenBetweenRuns(c.meanwhile);
        const int reads = DesignStore::listingReads();
        if (c.readAhead)
            DesignStore::listAhead(Owner);
        const QStringList listed = list();
        EXPECT_EQ(DesignStore::listingReads(), reads);
        // Kept again under the files' new marks.
        newRun();
        EXPECT_EQ(list(), listed);
        EXPECT_EQ(DesignStore::listingReads(), reads);
        EXPECT_EQ(listed, fromTheFiles());
    }

    // Files whose triggers an earlier version made: read once, as they get
    // the triggers that write the history, and followed from then on.
    for (platform::db::Database *file : {&plan, &setPlan}) {
        const platform::db::Recordset triggers = file->openRecordset(
            QStringLiteral("SELECT name, tbl_name FROM sqlite_master WHERE type = 'trigger' ORDER BY name"));
        std::vector<std::pair<QString, QString>> named;
        for (platform::db::Recordset rs = triggers; !rs.eof(); rs.moveNext())
            named.emplace_back(rs.field(0).toString(), rs.field(1).toString());
        ASSERT_FALSE(named.empty());
        for (const auto &[trigger, table] : named) {
            const QString kind = trigger.section(u'_', -1).toUpper();
            file->executeScript(QStringLiteral("DROP TRIGGER %1; CREATE TRIGGER %1 AFTER %2 ON %3 FOR EACH ROW "
                                               "BEGIN UPDATE plenora_write_mark SET mark = randomblob(16); END;")
                                    .arg(trigger, kind, table));
        }
        file->execute(QStringLiteral("DROP TABLE plenora_write_history"));
    }
    newRun();
    int reads = DesignStore::listingReads();
    list();
    EXPECT_EQ(DesignStore::listingReads(), reads + 1);
    otherComputers([&] { return store.F_InsertDesign(QStringLiteral("後"), Other, record, setPlans, calculated); })();
    newRun();
    reads = DesignStore::listingReads();
    const QStringList listed = list();
    EXPECT_EQ(DesignStore::listingReads(), reads);
    EXPECT_EQ(listed, fromTheFiles());
    EXPECT_EQ(boxes.count(), 0u);
}

// The demo installation's saved designs, as the store lists and opens them.
TEST(DemoSavedDesigns, listAndOpenForTheirOwner)
{
    QTemporaryDir dir;
    QList<install::TableData> rows;
    for (const QString &category : {QStringLiteral("InsurancePlan"), QStringLiteral("InsuranceSetPlan")}) {
        const install::DatabaseRows db = install::savedDesignRows(category, Owner);
        for (const install::TableRows &t : db.tables)
            rows.append(install::TableData{db.category, db.productCode, t.table, t.columns, t.rows});
    }
    install::makeMinimalInstallation(dir.path(), rows);
    plenora::resetSession();
    plenora::session().folders = plenora::InstallFolders::fromRoot(dir.path());
    const DesignStore store;
    QStringList lines, ids, names;
    ASSERT_TRUE(store.F_LoadDesignList(Owner, lines, ids, names));
    EXPECT_EQ(ids, (QStringList{QStringLiteral("見本 旧商品名"), QStringLiteral("見本 販売終了"),
                                QStringLiteral("見本 セットプラン")}));
    EXPECT_TRUE(lines[2].contains(QStringLiteral("＊")));
    EXPECT_TRUE(lines[2].endsWith(QStringLiteral("      3,379")));

    CLS_HOSYOU_INFO loaded;
    SetPlanRecords plans{};
    ASSERT_TRUE(store.F_LoadDesign(QStringLiteral("見本 セットプラン"), Owner, loaded, plans));
    EXPECT_EQ(loaded.hokenKind(1), QStringLiteral("上皮内新生物治療給付特約"));
    EXPECT_EQ(plans[1].hokenSum[0], QStringLiteral("技術料"));
    EXPECT_EQ(plans[2].hokenKind[0], QStringLiteral("重症化予防支援＜はやめケアサポート＞"));
    ASSERT_TRUE(store.F_LoadDesign(QStringLiteral("見本 販売終了"), Owner, loaded, plans));
    EXPECT_EQ(loaded.hokenKind(1), QStringLiteral("ガン先進医療給付特約"));
    ASSERT_TRUE(store.F_LoadDesign(QStringLiteral("見本 旧商品名"), Owner, loaded, plans));
    EXPECT_EQ(loaded.hokenKind(0), QStringLiteral("無配当終身保険"));
    plenora::resetSession();
}
