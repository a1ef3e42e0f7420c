/*
 * Writes a complete demo folder for the upsell tool: a data set split over two files, two plan
 * files, and a System.mdb that links to them. Customers are computed from their index and the
 * given day, without random values. The data set comes first, then the plans, then System.mdb with
 * its links, and last the recalculation that fills the ages and periods left at 0.
 * upsellDemoDataSource wraps this for the installer and skips it when the password is not set or
 * the folder already exists.
 */
#include "dormant/upsell/demo/UpsellDemo.h"

#include "dormant/upsell/CLS_UPSELL.h"
#include "dormant/upsell/StartPassword.h"
#include "dormant/upsell/UpsellTables.h"

#include "shell/CLS_COMMON.h"

#include "platform/settings/Settings.h"

#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>

#include <cmath>

namespace plenora {

using platform::db::Database;

namespace {

Q_LOGGING_CATEGORY(lcUpsellDemo, "plenora.dormant.upsell.demo")

struct Customer
{
    int id;
    QString name, sex;
    QDate birth, contract, expiry;
    QString type, term;
    qint64 cover, daily, premium;
    QString form, contractor, insurer, mark;
};

// Sixty customers of varied age, sex, contract and insurer, the same at every
// build for the same day.
QList<Customer> demoCustomers(const QDate &today)
{
    // clang-format off
    const QStringList families = {
        QStringLiteral("佐藤"), QStringLiteral("鈴木"), QStringLiteral("高橋"), QStringLiteral("田中"),
        QStringLiteral("伊藤"), QStringLiteral("渡辺"), QStringLiteral("山本"), QStringLiteral("中村"),
        QStringLiteral("小林"), QStringLiteral("加藤"), QStringLiteral("吉田"), QStringLiteral("山田"),
    };
    const QStringList men = {QStringLiteral("太郎"), QStringLiteral("健一"), QStringLiteral("誠"),
                             QStringLiteral("大輔"), QStringLiteral("翔太"), QStringLiteral("浩")};
    const QStringList women = {QStringLiteral("花子"), QStringLiteral("恵子"), QStringLiteral("由美"),
                               QStringLiteral("美咲"), QStringLiteral("陽子"), QStringLiteral("直子")};
    const QStringList companies = {QStringLiteral("株式会社山田商事"), QStringLiteral("有限会社佐藤工業"),
                                   QStringLiteral("株式会社中村製作所"), QStringLiteral("田中建設株式会社")};
    // clang-format on
    QList<Customer> list;
    // Each field steps through its range with its own multiplier and modulus, so that the fields
    // do not move in step. Customer 1 is a man born 1957-06-12 with a contract of 1998-08-14;
    // whole life with a cover of 3000000 + 1 × 1000000 = 4000000 and no daily benefit.
    for (int i = 1; i <= DemoCustomerCount; ++i) {
        Customer c;
        c.id = i;
        const bool male = i % 2 == 1;
        c.sex = male ? QStringLiteral("男性") : QStringLiteral("女性");
        // The index is taken modulo men.size() for both sexes, so `women` must have at least as
        // many entries as `men`.
        c.name =
            families[(i * 5) % families.size()] + QStringLiteral("　") + (male ? men : women)[(i / 2) % men.size()];
        // Days run from 1 to 28 and so exist in every month; a day of 29 or more could give an
        // invalid QDate.
        c.birth = QDate(1950 + (i * 7) % 45, 1 + (i * 5) % 12, 1 + (i * 11) % 28);
        c.contract = QDate(1995 + (i * 3) % 17, 1 + (i * 7) % 12, 1 + (i * 13) % 28);
        // No contract starts before the customer is 20. Customer 6 is born 1992-07-11 and first
        // gets a contract in 1996, which moves to 20 + 6 % 5 = 21 years after birth, 2013-07-11.
        if (c.contract < c.birth.addYears(20))
            c.contract = c.birth.addYears(20 + i % 5);
        // A difference of calendar years, which may be one above the true age; it is used only for
        // the premium.
        const int age = c.contract.year() - c.birth.year();
        switch (i % 5) {
        case 0: {
            c.type = QStringLiteral("定期保険");
            int years = 10;
            // Lengthens the term in steps of ten years until it ends after `today`. A contract of
            // 2010-12-10 seen in mid-2025 passes over 2020 and gets 20 years, ending 2030-12-10.
            while (c.contract.addYears(years) <= today)
                years += 10;
            c.term = QString::number(years) + QStringLiteral("年");
            c.expiry = c.contract.addYears(years);
            c.cover = 10000000 + qint64(i % 3) * 10000000;
            break;
        }
        case 1:
            c.type = QStringLiteral("終身保険");
            c.term = QStringLiteral("終身");
            // Whole-life cover has no end, so the latest date stands in for one. It equals the
            // upper bound of the MANKIBI filter item and still lies within it.
            c.expiry = QDate(9999, 12, 31);
            c.cover = 3000000 + qint64(i % 4) * 1000000;
            break;
        case 2:
            c.type = QStringLiteral("養老保険");
            c.term = QStringLiteral("70歳");
            c.expiry = c.birth.addYears(70);
            c.cover = 5000000;
            break;
        case 3:
            c.type = QStringLiteral("医療保険");
            c.term = QStringLiteral("終身");
            c.expiry = QDate(9999, 12, 31);
            // With no cover, the premium comes from the daily benefit alone: customer 3 gets 5000
            // × 2 = 10000 a day and a premium of 60000.
            c.cover = 0;
            break;
        default:
            c.type = QStringLiteral("収入保障保険");
            c.term = QStringLiteral("65歳");
            c.expiry = c.birth.addYears(65);
            c.cover = 24000000 + qint64(i % 2) * 12000000;
            break;
        }
        c.daily = i % 5 == 3 ? 5000 * (1 + i % 2) : (i % 3 == 0 ? 5000 : 0);
        // An annual premium of plausible size: per thousand of cover, rising with the entry age.
        c.premium = qint64(std::llround(double(c.cover) / 1000.0 * (1.2 + age / 40.0))) + c.daily * 6;
        c.form = i % 6 == 0 ? QStringLiteral("法人") : QStringLiteral("個人");
        // Uses the same test as the form above, so that corporate contracts name a company and
        // personal ones the insured. Customer 6 gets the company at index 1, customer 24 the one
        // at index 0.
        c.contractor = i % 6 == 0 ? companies[(i / 6) % companies.size()] : c.name;
        c.insurer = i % 4 == 0 ? QStringLiteral("他社") : QStringLiteral("当社");
        c.mark = (i == 3 || i == 7 || i == 12) ? QStringLiteral("選") : QStringLiteral("　");
        list.append(c);
    }
    return list;
}

// Creates a plan file with the plan tables; without `withRows` the tables stay empty, but their
// columns are there for links to point at.
void writePlan(const QString &path, const QString &password, bool withRows)
{
    Database plan = Database::create(path, password);
    plan.executeScript(upsell::planSchema());
    if (!withRows)
        return;
    // Names only the two items it switches on, age 30 to 65 and insurance type; the other flags
    // take their default of 0. The ages are quoted because filter values are text columns. The
    // filter's type keeps its trailing full-width blank, while T2001_HOKENSHURUI is stored without
    // one.
    plan.execute(QStringLiteral("INSERT INTO T2001 (T2001_SHISAKUMEISHO, T2001_SHISAKUKEITAI, T2001_MANNENREI_FLAG, "
                                "T2001_MANNENREI_FROM, T2001_MANNENREI_TO, T2001_HOKENSHURUI_FLAG, "
                                "T2001_HOKENSHURUI_ATAI, T2001_HOKENSHURUI, T2001_TOOLNAME) "
                                "VALUES (?, ?, 1, '30', '65', 1, ?, ?, ?)"),
                 {DemoPlanName, QStringLiteral("個人"), QStringLiteral("定期保険　"), QStringLiteral("終身保険"),
                  QStringLiteral("Plenora2012")});
    // Three proposal rows; the women's row is read last and wins where the ranges overlap.
    const QString rows = QStringLiteral(
        "INSERT INTO T2002 (T2002_PSKUBUN, T2002_HOKENRYO, T2002_ZENNOKAISU, T2002_1_KATAMEISHO, T2002_1_HOKENKIKAN, "
        "T2002_1_HARAIKOMIKIKAN, T2002_1_HOKENKINGAKU, T2002_AGE_FROM, T2002_AGE_TO, T2002_SEX_FROM, T2002_HARAIKATA) "
        "VALUES (?, 0, 0, ?, ?, ?, ?, ?, ?, ?, ?)");
    const QString monthly = QStringLiteral("月払（口座振替）");
    // The first two rows meet at 45 and 46 and carry no sex. The women's row, 30 to 50, overlaps
    // both, so a woman of 35 ends with a cover of 8000000 and a man of 35 with 10000000.
    plan.execute(rows, {QStringLiteral("S"), QStringLiteral("終身保険"), QStringLiteral("終身"), QStringLiteral("60歳"),
                        10000000, 20, 45, QString(), monthly});
    plan.execute(rows, {QStringLiteral("S"), QStringLiteral("終身保険"), QStringLiteral("終身"), QStringLiteral("65歳"),
                        5000000, 46, 70, QString(), monthly});
    plan.execute(rows, {QStringLiteral("S"), QStringLiteral("終身保険"), QStringLiteral("終身"), QStringLiteral("60歳"),
                        8000000, 30, 50, QStringLiteral("女"), monthly});
}

} // namespace

void writeUpsellDemo(const QString &upsellFolder, const QString &upsellPassword, const QDate &today)
{
    const CLS_COMMON common;
    const QDir root(upsellFolder);
    // mkpath also creates the missing parents, including the upsell folder itself, and succeeds
    // when a folder is already there.
    for (const char *sub : {"Data", "Plan", "OUTPUT"}) {
        if (!root.mkpath(QString::fromLatin1(sub)))
            throw UpsellError(UpsellError::Code::NoFolder,
                              QStringLiteral("cannot create ") + root.filePath(QString::fromLatin1(sub)));
    }
    // One generated password serves both data set files. It has to be recoverable later, so T0001
    // keeps it encrypted rather than hashed, and the links below receive it as well.
    const QString dataSetPassword = CLS_UPSELL().ZOVFunc_GetRandom(8);
    // Both file names are computed from DemoDataSetName, the value that also goes into
    // T0001_DATA_DIR; the name file differs by the turn-over before encryption.
    const QString mainFile =
        root.filePath(QStringLiteral("Data/") + common.ZOVFunc_EnCrypt(DemoDataSetName) + QStringLiteral(".mdb"));
    const QString nameFile =
        root.filePath(QStringLiteral("Data/") + common.ZOVFunc_EnCrypt(common.ZOVFunc_TurnOver(DemoDataSetName))
                      + QStringLiteral(".mdb"));
    const QDate readIn = today.addMonths(-2);
    {
        // The inner block ends the lifetime of both databases before System.mdb is created and
        // linked to their files.
        Database data = Database::create(mainFile, dataSetPassword);
        data.executeScript(upsell::dataSetSchema());
        Database names = Database::create(nameFile, dataSetPassword);
        names.executeScript(upsell::dataSetNameSchema());
        // Each customer row holds 18 values in the order of the INSERT's columns and must change
        // together with it. The name is not among them; it goes to the name file under the same
        // id.
        QList<QVariantList> customers, nameRows;
        for (const Customer &c : demoCustomers(today)) {
            // Age and periods are filled by the recalculation below.
            customers.append({c.id, c.mark, c.sex, c.birth, 0, QVariant(), c.contract, 0, c.expiry, 0, c.type, c.term,
                              c.cover, c.daily, c.premium, c.form, c.contractor, c.insurer});
            nameRows.append({c.id, c.name});
        }
        data.executeMany(QStringLiteral("INSERT INTO T1001 (T1001_KOKYAKU_ID, T1001_SENTAKU, "
                                        "T1001_HIHOKENSHA_SEIBETSU, T1001_HIHOKENSHA_SEINENGAPPI, "
                                        "T1001_HIHOKENSHA_MANNENREI, T1001_HIHOKENSHA_HOKENNENREI_YUKOKIGEN, "
                                        "T1001_KEIYAKU_KEIYAKUBI, T1001_KEIYAKU_KEIKAGENGETSU, T1001_KEIYAKU_MANKIBI, "
                                        "T1001_KEIYAKU_ZANNENGETSU, T1001_KEIYAKU_HOKENSHURUI, T1001_HOKENKIKAN, "
                                        "T1001_HOKENKINGAKU, T1001_NYUINNICHIGAKU, T1001_HOKENRYO, "
                                        "T1001_KEIYAKUKEITAI, T1001_KEIYAKUSHA_SHIMEI, T1001_HOKENGAISHA) "
                                        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                         customers);
        names.executeMany(QStringLiteral("INSERT INTO T1006 (T1006_KOKYAKU_ID, T1006_HIHOKENSHA_SHIMEI) VALUES (?, ?)"),
                          nameRows);
    }
    writePlan(root.filePath(QStringLiteral("Plan/Dummy.mdb")), upsellPassword, false);
    writePlan(root.filePath(QStringLiteral("Plan/") + DemoPlanName + QStringLiteral(".mdb")), upsellPassword, true);

    Database db = Database::create(root.filePath(QStringLiteral("System.mdb")), upsellPassword);
    db.executeScript(upsell::upsellDatabaseSchema());
    db.execute(QStringLiteral("INSERT INTO T0001 (T0001_ID, T0001_HOZON_MEISHO, T0001_YOMIKOMIBI, T0001_KENSU, "
                              "T0001_KEISAN_JIKKOBI, T0001_DATA_DIR, T0001_PASSWORD, T0001_PASSDATE) "
                              "VALUES (1, ?, ?, ?, ?, ?, ?, ?)"),
               {QStringLiteral("デモ顧客リスト"), readIn, DemoCustomerCount, readIn, DemoDataSetName,
                common.ZOVFunc_EnCrypt(dataSetPassword), QDateTime(today.addDays(-61), QTime(9, 0))});
    // The start password is stored in the new hashed form, so isLegacy is false for it from the
    // beginning.
    db.execute(QStringLiteral("INSERT INTO T0002 (T0002_PASSWORD, T0002_DATE, T0002_LOCK_CNT, T0002_LOCK_FLAG) "
                              "VALUES (?, ?, 0, 0)"),
               {upsell::StartPassword::hash(DemoStartPassword), today});
    // Each table appears in System.mdb under the same number with L in place of T: L1001 leads to
    // T1001 in the main file.
    for (const char *table : {"1001", "1002", "1003", "1004", "1005"})
        db.setLink(QStringLiteral("L") + QString::fromLatin1(table), mainFile,
                   QStringLiteral("T") + QString::fromLatin1(table), dataSetPassword);
    db.setLink(QStringLiteral("L1006"), nameFile, QStringLiteral("T1006"), dataSetPassword);
    const QString dummy = root.filePath(QStringLiteral("Plan/Dummy.mdb"));
    // The plan links begin at the empty Dummy.mdb, not at the demo plan, so L2001 and L2002 have
    // their columns but no rows until they are set to another file.
    db.setLink(QStringLiteral("L2001"), dummy, QStringLiteral("T2001"), upsellPassword);
    db.setLink(QStringLiteral("L2002"), dummy, QStringLiteral("T2002"), upsellPassword);
    // Ages and periods as of the day the list was read in.
    CLS_UPSELL().ZOVFunc_Saikeisan(db, readIn, 1);
}

install::DataSource upsellDemoDataSource()
{
    return [](install::InstallationWriter &writer) {
        const QString folder = writer.folders().other + QStringLiteral("/Upsell");
        // Settings are read when the installer runs the source, not when it is registered.
        const platform::settings::Settings settings = platform::settings::Settings::current();
        if (!settings.hasUpsellMdbPassword()) {
            qCWarning(lcUpsellDemo).noquote()
                << "the upsell demo folder is left out: UpsellMdbPassword (PLENORA_UPSELL_MDB_PASSWORD) is not set";
            return;
        }
        // Only the folder's existence is tested, not its contents, so existing lists and passwords
        // are never overwritten.
        if (QFileInfo::exists(folder)) {
            qCInfo(lcUpsellDemo).noquote() << "the upsell folder" << folder << "is kept as it is";
            return;
        }
        writeUpsellDemo(folder, settings.upsellMdbPassword(), QDate::currentDate());
    };
}

void registerUpsellDemoData()
{
    install::InstallationBuilder::registerDataSource(QStringLiteral("upsell"), upsellDemoDataSource());
}

} // namespace plenora
