/*
 * Builds installations in temporary folders and checks what their databases hold by querying them.
 * The large fixture test walks from the product lists into each product's database, then from term
 * combination to size band to rate row, each step supplying keys for the next. Its installation is
 * shared by the suite, while the other tests build their own, from the whole demo data or from a
 * single source. dump() turns an installation into lines of text, so that two builds can be
 * compared without knowing their tables.
 */
#include "DemoInstallation.h"

#include "install/generator/DemoData.h"
#include "install/generator/GroupDesigns.h"
#include "platform/ui/Seams.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSet>

#include <map>
#include <memory>

using platform::db::Database;
using platform::db::Recordset;

namespace {

// Names without the sex prefix; the test puts M_ or F_ in front, as in M_TsukiBaraiPritsu. Lines
// with the payment term kSingle use IchijiBaraiPritsu instead.
const QStringList kRegularColumns = {"TsukiBaraiPritsu", "DantaiATsukiBaraiPritsu", "DantaiBTsukiBaraiPritsu",
                                     "NenBaraiPritsu",   "HantoshiBaraiPritsu",     "DantaiHantoshiBaraiPritsu"};
const QString kSingle = QStringLiteral("一時払");

// The kata code the calculation prices a line with, from the kata master's code:
// WQ2 and WV2 carry one code for limited and another for whole-life payment.
QString pricedKata(const QString &product, const QString &kataName, const QString &kataCode, int haraYears)
{
    // 99 payment years stand for whole-life payment.
    const bool wholeLife = haraYears == 99;
    if (product == QLatin1String("WQ2"))
        return wholeLife ? QStringLiteral("B") : QStringLiteral("A");
    if (product == QLatin1String("WV2")) {
        // Each pair holds the whole-life code first and the limited one second: "60日-生習" gives H
        // for 99 years and F for 10. The name must match exactly, full-width letters included; one
        // that is not listed falls through to the kata master's code.
        static const std::map<QString, std::pair<QString, QString>> codes = {
            {"30日-生習-Ｐ免", {"D", "B"}}, {"30日-生習", {"D", "B"}},      {"30日-Ｐ免", {"C", "A"}},
            {"30日-特則なし", {"C", "A"}},  {"60日-生習-Ｐ免", {"H", "F"}}, {"60日-生習", {"H", "F"}},
            {"60日-Ｐ免", {"G", "E"}},      {"60日-特則なし", {"G", "E"}}};
        const auto it = codes.find(kataName);
        if (it != codes.end())
            return wholeLife ? it->second.first : it->second.second;
    }
    return kataCode;
}

struct Check
{
    int listRows = 0;
    int rateRows = 0;
};

// The tests of this fixture share one build, so they must leave its data unchanged. Resetting the
// pointer at the end destroys the QTemporaryDir, which removes the folder.
class DemoInstallationTest : public testing::Test
{
protected:
    static void SetUpTestSuite() { s_installation = std::make_unique<DemoInstallation>(); }
    static void TearDownTestSuite() { s_installation.reset(); }
    static std::unique_ptr<DemoInstallation> s_installation;
};
std::unique_ptr<DemoInstallation> DemoInstallationTest::s_installation;

// For every product a channel lists, each kata, pair of terms and sex it offers,
// at the ages 20, 40 and 60 where offered: a product-master row on the channel, a
// size band valid on the day (today by the clock seam, and the first and last
// day of the windows), an insurable-age row and a non-zero rate for every
// payment method of the terms; the premium grows with age wherever the rate key
// does not move with the age.
TEST_F(DemoInstallationTest, everyListedProductHasListRowBandAndRatesForWhatItOffers)
{
    DemoInstallation &inst = *s_installation;
    const QList<QDate> days = {platform::ui::seams().clock().today(), QDate(2000, 1, 1), QDate(2099, 12, 31)};
    for (const QString &channel : install::demoChannels()) {
        SCOPED_TRACE(channel.toStdString());
        int offered = 0;
        for (const QString &listCategory : {QStringLiteral("Tansu1st"), QStringLiteral("Tansu3rd")}) {
            // The channel is a column name, which SQL cannot bind as a parameter, so arg() puts it
            // into the text. Values such as the product code are bound with a question mark.
            Recordset list =
                inst.database(listCategory)
                    .openRecordset(
                        QStringLiteral("SELECT ShohinCode, ShutokuKubun, ShuShohinCode FROM T_Hyoji WHERE [%1] <> 0 "
                                       "ORDER BY HyojiJyun")
                            .arg(channel));
            for (; !list.eof(); list.moveNext()) {
                const QString code = list.field("ShohinCode").toString();
                // A main product acts as its own main product in the term query below, while a
                // rider uses the one it is listed under: H72 under WV2 is looked up with main code
                // WV2.
                const bool main = list.field("ShutokuKubun").toString() == QLatin1String("1");
                const QString mainCode = main ? code : list.field("ShuShohinCode").toString();
                SCOPED_TRACE((code + QStringLiteral(" under ") + mainCode).toStdString());
                Database &db = inst.database(QStringLiteral("ShohinJyoho"), code);

                Recordset master = db.openRecordset(
                    QStringLiteral("SELECT Hyoji_Tani FROM T_HyojiHokenshurui WHERE ShohinCode = ? AND [%1] <> 0")
                        .arg(channel),
                    {code});
                ASSERT_FALSE(master.eof()) << "no product-master row on the channel";

                // Both the term row and its kata must be switched on for the channel. The join
                // also brings in Name_Hyoji, which pricedKata() needs to choose the code for WV2.
                Recordset combos = db.openRecordset(
                    QStringLiteral("SELECT n.*, k.Name_Hyoji FROM T_NaikiHokenkikan n "
                                   "JOIN T_HyojiKata k ON k.KataCode = n.KataCode "
                                   "WHERE n.ShohinCode = ? AND n.Shu_ShohinCode = ? AND n.[%1] <> 0 AND k.[%1] <> 0")
                        .arg(channel),
                    {code, mainCode});
                ASSERT_FALSE(combos.eof()) << "no term combination";
                // Monthly rate by kata, terms and sex, per age, for the growth check.
                std::map<QString, std::map<int, double>> byAge;
                for (; !combos.eof(); combos.moveNext()) {
                    const QString hoki = combos.field("Hokenkikan").toString();
                    const QString hara = combos.field("Haraikomikikan").toString();
                    const QString kataName = combos.field("Name_Hyoji").toString();
                    // Capped at 2 because the rate columns come in two sets: sex 1 reads M_ and
                    // sex 2 reads F_.
                    const int sexTo = std::min(2, combos.field("Seibetsu_To").toInt());
                    for (int age : {20, 40, 60}) {
                        // The columns Age20, Age40 and Age60 are flags; 0 means the combination is
                        // not offered at that age.
                        if (combos.field(QStringLiteral("Age%1").arg(age)).toInt() == 0)
                            continue;
                        const int hokiYears = install::termKeyYears(hoki, age);
                        // CI1 keeps its rates under payment years 0.
                        const int haraYears = code == QLatin1String("CI1") ? 0 : install::termKeyYears(hara, age);
                        // The payment years are worked out from the term again, because haraYears
                        // is the key of the rate table and is 0 for CI1.
                        const QString kata = pricedKata(code, kataName, combos.field("KataCode").toString(),
                                                        install::termKeyYears(hara, age));
                        SCOPED_TRACE((kataName + ' ' + hoki + '/' + hara + ' ' + QString::number(age)).toStdString());

                        Recordset limits = db.openRecordset(
                            QStringLiteral("SELECT Hokenkingaku_Min FROM T_NaikiHokenkingaku WHERE Age = ? "
                                           "AND [%1] <> 0")
                                .arg(channel),
                            {QString::number(age)});
                        ASSERT_FALSE(limits.eof()) << "age not insurable";
                        // The smallest sum insurable at this age selects the size band, so the
                        // bands must reach down to it.
                        const qint64 minSum = limits.field("Hokenkingaku_Min").toLongLong();

                        QString rateKata;
                        // Each day needs a band of its own. The days are bound as ISO text such as
                        // 2000-01-01, whose text order is also date order. After the loop rateKata
                        // holds the code found for the last day, and the rate query uses that one.
                        for (const QDate &day : days) {
                            Recordset band = db.openRecordset(
                                QStringLiteral("SELECT PritsuyouKataCode, Ritsutani FROM CMSTM0031 "
                                               "WHERE ShouhinCode = ? AND KataCode = ? AND RyouritsuTokuyakuCode = '0' "
                                               "AND TekiyouKaishibi <= ? AND TekiyouShuuryoubi >= ? "
                                               "AND KowariHanteiSMin <= ? AND KowariHanteiSMax >= ?"),
                                {code, kata, day.toString(Qt::ISODate), day.toString(Qt::ISODate), minSum, minSum});
                            ASSERT_FALSE(band.eof()) << "no size band on " << day.toString(Qt::ISODate).toStdString();
                            rateKata = band.field("PritsuyouKataCode").toString();
                        }
                        for (int sex = combos.field("Seibetsu_From").toInt(); sex <= sexTo; ++sex) {
                            const QString prefix = sex == 1 ? QStringLiteral("M_") : QStringLiteral("F_");
                            Recordset rate = db.openRecordset(
                                QStringLiteral(
                                    "SELECT * FROM CMSTM0005 WHERE ShouhinCode = ? AND PritsuyouKataCode = ? "
                                    "AND RyouritsuTokuyakuCode = '0' AND HokenKikan = ? "
                                    "AND HaraikomiKikan = ? AND HihokenshaNenrei = ?"),
                                {code, rateKata, hokiYears, haraYears, age});
                            ASSERT_FALSE(rate.eof()) << "no rate row, sex " << sex;
                            // A single payment has one rate; any other payment term must have a
                            // rate for all six regular methods.
                            const QStringList columns =
                                hara == kSingle ? QStringList{QStringLiteral("IchijiBaraiPritsu")} : kRegularColumns;
                            for (const QString &column : columns)
                                EXPECT_GT(rate.field(prefix + column).toDouble(), 0.0) << qPrintable(prefix + column);
                            ++offered;
                            // A term ending in 歳 is tied to an age, so its number of years changes
                            // with the age of the insured. The rates at 20 and 40 would then come
                            // from rows with different terms, and growth between them proves
                            // nothing.
                            const bool keyFollowsAge =
                                hoki.endsWith(QStringLiteral("歳")) || hara.endsWith(QStringLiteral("歳"));
                            if (!keyFollowsAge && hara != kSingle) {
                                // The sex is part of the key, so that the rates of men and women
                                // are never compared with each other.
                                byAge[kataName + hoki + hara + QString::number(sex)][age] =
                                    rate.field(prefix + QStringLiteral("DantaiBTsukiBaraiPritsu")).toDouble();
                            }
                        }
                    }
                }
                for (const auto &[line, rates] : byAge) {
                    // The map runs through the ages in ascending order, so each rate is compared
                    // with that of the next younger age. Starting from 0 means a line offered at
                    // one age only still needs a positive rate.
                    double previous = 0;
                    for (const auto &[age, rate] : rates) {
                        EXPECT_GT(rate, previous) << qPrintable(line) << " at " << age;
                        previous = rate;
                    }
                }
            }
        }
        // Catches loops that hardly ran: a channel whose lists matched no rows would otherwise
        // pass without a single check.
        EXPECT_GT(offered, 500) << "the channel offers hardly anything";
    }
}

// Only the rate database of the term product is built: a premium computed the
// way a product line is priced from what the built database holds.
TEST(DemoInstallation, thirtyYearOldMansTenYearTermOfTenMillionCostsAFewThousandYenAMonth)
{
    // This function is the only source of the build, so the installation gets just the tables
    // inserted here. Category and product code go with each table, since database() later opens
    // the file by the same pair.
    DemoInstallation inst([](install::InstallationWriter &writer) {
        const install::DatabaseRows db =
            install::generateDemoDatabase(QStringLiteral("ShohinJyoho"), QStringLiteral("TN1"));
        for (const install::TableRows &t : db.tables)
            writer.insert({db.category, db.productCode, t.table, t.columns, t.rows});
    });
    Database &db = inst.database(QStringLiteral("ShohinJyoho"), QStringLiteral("TN1"));
    const qint64 sum = install::moneyValue(10000000);
    Recordset band = db.openRecordset(
        QStringLiteral(
            "SELECT PritsuyouKataCode, Ritsutani FROM CMSTM0031 WHERE ShouhinCode = 'TN1' AND KataCode = 'A' "
            "AND KowariHanteiSMin <= ? AND KowariHanteiSMax >= ?"),
        {sum, sum});
    ASSERT_FALSE(band.eof());
    // The band translates kata code A into the PritsuyouKataCode under which the rates are stored,
    // so the band has to be read first.
    Recordset rate = db.openRecordset(
        QStringLiteral(
            "SELECT M_DantaiBTsukiBaraiPritsu FROM CMSTM0005 WHERE ShouhinCode = 'TN1' "
            "AND PritsuyouKataCode = ? AND HokenKikan = 10 AND HaraikomiKikan = 10 AND HihokenshaNenrei = 30"),
        {band.field("PritsuyouKataCode")});
    ASSERT_FALSE(rate.eof());
    // premium = rate / 10 ^ Ritsutani × sum
    double unit = 1;
    for (int i = 0; i < band.field("Ritsutani").toInt(); ++i)
        unit *= 10;
    // The premium is worked out in plain yen; sum is in the form of the tables and serves only to
    // find the band. With Ritsutani 6, for instance, a rate of 250 would give 250 / 1000000 ×
    // 10000000 = 2500 yen.
    const double monthly = rate.field(0).toDouble() / unit * 10000000;
    // The range is loose on purpose of scale only: its ends differ by less than ten times, so a
    // premium inside it that slipped by one decimal place would fall outside.
    EXPECT_GE(monthly, 1500);
    EXPECT_LE(monthly, 5000);
}

// Every table of every database as text, row by row in key order.
QStringList dump(DemoInstallation &inst)
{
    QStringList out;
    QStringList databases;
    for (const QString &folder : {QStringLiteral("/MDB/System"), QStringLiteral("/MDB/Rate")}) {
        // Sorted by name, so both installations are read in the same order. The paths are kept
        // relative to the root, as the temporary folders have different names.
        for (const QString &file : QDir(inst.root() + folder).entryList({"*.mdb"}, QDir::Files, QDir::Name))
            databases << folder + '/' + file;
    }
    for (const QString &file : databases) {
        const QString base = QFileInfo(file).completeBaseName();
        QString category;
        QString code;
        // Turns the file back into the category that database() expects: /MDB/Rate/TN1.mdb becomes
        // ShohinJyoho with code TN1, Common becomes Kyotsu, and any other base name is taken as
        // the category itself.
        if (file.startsWith(QStringLiteral("/MDB/Rate")) && base != QLatin1String("Common")) {
            category = QStringLiteral("ShohinJyoho");
            code = base;
        } else if (base == QLatin1String("Common")) {
            category = QStringLiteral("Kyotsu");
        } else if (base == QLatin1String("System")) {
            continue; // holds the installation's own paths, which differ by folder
        } else {
            category = base;
        }
        Database &db = inst.database(category, code);
        Recordset tables =
            db.openRecordset(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"));
        for (; !tables.eof(); tables.moveNext()) {
            const QString table = tables.field(0).toString();
            // The heading line makes an empty table show up in the dump, and lets a table present
            // in only one build be noticed.
            out << file + ' ' + table;
            Recordset rows = db.openRecordset(QStringLiteral("SELECT * FROM [%1] ORDER BY rowid").arg(table));
            for (; !rows.eof(); rows.moveNext()) {
                QStringList cells;
                for (int i = 0; i < rows.fieldCount(); ++i) {
                    const QVariant v = rows.field(i);
                    // An invalid value is written as NULL, because toString() would make it look
                    // the same as empty text.
                    cells << (v.isValid() ? v.toString() : QStringLiteral("NULL"));
                }
                out << cells.join('|');
            }
        }
    }
    return out;
}

// The hand-over file of the demo's group design comes with a fresh
// installation; an update keeps the one the user's workbooks wrote since.
TEST(DemoInstallation, anUpdateKeepsTheHandOverFileTheUserHasAndAFreshOneGetsTheDemos)
{
    // writeGroupDesigns is the only source, so this short build is enough to get the hand-over
    // file.
    DemoInstallation installation(&install::writeGroupDesigns);
    QFile handOver(installation.root() + QStringLiteral("/OTHER/APPMULTIPLE.ini"));
    ASSERT_TRUE(handOver.open(QIODevice::ReadOnly));
    EXPECT_TRUE(handOver.readAll().contains("[DAIHYOUMOUSIKOMI]"));
    handOver.close();
    const QByteArray users = "[DAIHYOUMOUSIKOMI]\r\nKINDNAME=the user's own hand-over\r\n";
    // Truncating removes the demo's text completely, so anything the update puts back shows up in
    // the comparison.
    ASSERT_TRUE(handOver.open(QIODevice::WriteOnly | QIODevice::Truncate));
    handOver.write(users);
    handOver.close();

    // Builds into the same folder with the same source that wrote the file the first time.
    installation.update();

    ASSERT_TRUE(handOver.open(QIODevice::ReadOnly));
    EXPECT_EQ(handOver.readAll(), users);
}

// Each installation has its own temporary folder and is built from scratch, so equal dumps show
// that the result does not depend on the run.
TEST(DemoInstallation, twoBuildsGiveEqualDumpsOfEveryTable)
{
    DemoInstallation first;
    DemoInstallation second;
    const QStringList a = dump(first);
    const QStringList b = dump(second);
    // Two empty dumps would be equal too, so a minimum size is required first.
    EXPECT_GT(a.size(), 50000);
    ASSERT_EQ(a.size(), b.size());
    // The sizes are known to be equal here, so b[i] exists. ASSERT_EQ stops at the first
    // difference, since one shifted row would otherwise report every line after it.
    for (qsizetype i = 0; i < a.size(); ++i)
        ASSERT_EQ(a[i], b[i]) << "line " << i;
}

} // namespace
