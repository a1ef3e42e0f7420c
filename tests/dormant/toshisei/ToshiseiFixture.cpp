/*
 * Queues table rows in memory, writes them with optional generated demo data into a temporary
 * folder, and reads the results back through SQL. The row methods and demoData() only collect, so
 * they belong before build(), which writes everything at once and then points the session at the
 * folder. installTemplates() and the work table queries belong after it. unitLinkedDemoDesign()
 * runs that whole chain itself and then drives the calculation classes step by step on the work
 * tables.
 */
#include "tests/dormant/toshisei/ToshiseiFixture.h"

#include "dormant/toshisei/DetachedScreen.h"

#include "calc/options/CLS_OPTION.h"
#include "install/generator/DemoData.h"
#include "install/generator/ProductDefinition.h"
#include "install/generator/ReportTables.h"
#include "install/generator/UnitLinkedData.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/db/Values.h"
#include "shell/CLS_SYSTEM.h"
#include "shell/Session.h"

#include <QDir>
#include <QFile>

#include <optional>
#include <stdexcept>

namespace plenora::testing {

using platform::db::Database;
using platform::text::Money;

namespace {

// Opens a new handle on every call, so a caller needing several statements on one connection must
// keep the result. A failed open throws here, which spares callers a check for an empty optional.
Database workTables()
{
    std::optional<Database> db;
    if (!CLS_SYSTEM().ZOVFunc_SetDatabase(db, QStringLiteral("WorkTable"), QStringLiteral(" ")))
        throw std::runtime_error("work tables cannot be opened");
    return std::move(*db);
}

void writeRows(install::InstallationWriter &writer, const install::DatabaseRows &db)
{
    for (const install::TableRows &t : db.tables)
        writer.insert(install::TableData{db.category, db.productCode, t.table, t.columns, t.rows});
}

} // namespace

// The index is the policy year itself: everyYear(3.5) holds 3.5 at [1] to [99], and [0] is reset
// to a default Money because there is no year 0.
CLS_TOSHISEI::YearValues everyYear(double percent)
{
    CLS_TOSHISEI::YearValues values(100, Money::fromDouble(percent));
    values[0] = Money();
    return values;
}

ToshiseiFixture::ToshiseiFixture()
{
    // QTemporaryDir does not throw when it cannot create its folder; isValid() is the only sign of
    // it.
    if (!m_dir.isValid())
        throw std::runtime_error("no temporary folder");
}

// The destructor body runs before the members are destroyed, so the session lets go of the folder
// before m_dir deletes it.
ToshiseiFixture::~ToshiseiFixture() { resetSession(); }

// Queues a single row. keys() and values() of a QVariantMap both follow key order, so columns and
// values line up however the caller lists them. Nothing is compared with rows already queued: the
// same key given twice is queued twice.
void ToshiseiFixture::rows(const QString &category, const QString &productCode, const QString &table,
                           const QVariantMap &values)
{
    m_rows.append({category, productCode, table, values.keys(), {values.values()}});
}

// Of the three premium amounts only the first premium comes from the caller; the total and the
// prepaid amount are stored as zero yen.
void ToshiseiFixture::insured(const Insured &i)
{
    rows(QStringLiteral("WorkTable"), QString(), QStringLiteral("T_HihokenshaJyoho"),
         {{"Id_Tool", Tool},
          {"Id_Hihokensha", i.id},
          {"KeisanKijyunbi", i.kijyunbi},
          {"Haraikomihouhou", i.haraikata},
          {"HaraikomihouhouKeisu", i.keisu},
          {"Hihokensha_Age", i.age},
          {"Hihokensha_SeibetsuCode", i.sex},
          {"Hihokensha_Shimei", i.name},
          {"Keiyakusha_Shimei", i.contractor},
          {"Zennokaisu", i.zennokaisu},
          {"Hokenryo_Gokei", yen(0)},
          {"Hokenryo_Zenno", yen(0)},
          {"Hokenryo_Shokai", yen(i.shokai)}});
}

// The displayed terms and the numeric terms are stored independently. A 15-year line must set
// hokiText and hoki, and likewise haraText and hara, or text and number will disagree.
void ToshiseiFixture::line(const Line &l)
{
    rows(QStringLiteral("WorkTable"), QString(), QStringLiteral("T_SekkeiJyoho"),
         {{"Id_Tool", Tool},
          {"Id_Hihokensha", l.insured},
          {"Id_Shohin", l.id},
          {"Hoken_ShohinCode", l.product},
          {"Hoken_ShohinMeisho", l.name},
          {"Hoken_KataCode", l.kata},
          {"Hoken_KataMeisho", QStringLiteral("基本型")},
          {"Hoken_Hokenkikan_Hyoji", l.hokiText},
          {"Hoken_Hokenkikan_Year", l.hoki},
          {"Hoken_Haraikomikikan_Hyoji", l.haraText},
          {"Hoken_Haraikomikikan_Year", l.hara},
          {"Hoken_Hokenkingaku", yen(l.sum)},
          {"Hoken_Hokenryo", yen(l.premium)},
          {"UnyoriritsuCount", l.count}});
}

// Queues all 99 years as one table entry, unlike rows(), which makes an entry per row. The order
// of each value list must match the column list below, since no map pairs them here.
void ToshiseiFixture::returns(int insured, int number, double percent)
{
    QList<QVariantList> values;
    for (int year = 1; year <= 99; ++year)
        values.append({Tool, insured, number, year, percent});
    m_rows.append({QStringLiteral("WorkTable"),
                   QString(),
                   QStringLiteral("T_Unyoritsu"),
                   {"Id_Tool", "Id_Hihokensha", "Id_Unyoritsu", "Year1", "Unyoritsu"},
                   values});
}

// Queues the display rows and, through validity(), the first CMSTM0031 row. validFrom and validTo
// reach only that last row; T_HyojiHokenshurui keeps its fixed range of 2000 to 2099, so a test of
// validity periods varies CMSTM0031 alone.
void ToshiseiFixture::product(const Product &p)
{
    rows(QStringLiteral("ShohinJyoho"), p.code, QStringLiteral("T_HyojiHokenshurui"),
         {{"ShohinCode", p.code},
          {"Name_Hyoji", p.code},
          {"Name_Seishikimeisho", QStringLiteral("変額保険（有期型）")},
          {"Hyoji_Tani", yen(p.hyojiTani)},
          {"Naiki_Tani", yen(1)},
          {"Naiki_PTaniNen", yen(1)},
          {"Naiki_PTaniHannen", yen(1)},
          {"Naiki_PTaniTsuki", yen(1)},
          {"Date_From", 20000101},
          {"Date_To", 20991231},
          {"Haraizumi_Minimum", yen(p.minimum)}});
    rows(QStringLiteral("ShohinJyoho"), p.code, QStringLiteral("T_HyojiKata"),
         {{"ShohinCode", p.code},
          {"KataCode", p.kata},
          {"Name_Hyoji", p.kataName},
          {"Name_Seishikimeisho", p.kataName + QStringLiteral("（正式）")},
          {"Name_Moshikomisho", p.kataName + QStringLiteral("（申込）")},
          {"Hyojijyun", 1},
          {"AG", 1}});
    validity(p);
}

// One kata code fills all three kata columns, so a lookup through any of them leads back to the
// same kata.
void ToshiseiFixture::validity(const Product &p)
{
    rows(QStringLiteral("ShohinJyoho"), p.code, QStringLiteral("CMSTM0031"),
         {{"ShouhinCode", p.code},
          {"KataCode", p.kata},
          {"PritsuyouKataCode", p.kata},
          {"WritsuyouKataCode", p.kata},
          {"Ritsutani", p.ritsutani},
          {"KowariHanteiSMin", 0},
          {"KowariHanteiSMax", 0},
          {"TekiyouKaishibi", p.validFrom},
          {"TekiyouShuuryoubi", p.validTo}});
}

// The number of rate columns follows the lists: an entry that is not given leaves its column out
// of the row instead of storing zero. The male and female lists may differ in length.
void ToshiseiFixture::valueRow(const ValueRow &r)
{
    QVariantMap values = {{"ShouhinCode", r.product}, {"VWritsuyouKataCode", r.kata}, {"HokenKikan", r.hoki},
                          {"HaraikomiKikan", r.hara}, {"HihokenshaNenrei", r.age},    {"IchijiBaraiFlag", 0},
                          {"Ritsushurui", "W"},       {"UnyouRitsu", r.unyouRitsu},   {"Haraikata", r.haraikata}};
    // The column suffix is the list index padded to two digits, one less than the policy year: the
    // rate of year 10 sits at index 9 and goes to M_VWritsu09.
    for (qsizetype t = 0; t < r.male.size(); ++t)
        values.insert(QStringLiteral("M_VWritsu%1").arg(t, 2, 10, QLatin1Char('0')), r.male.at(t));
    for (qsizetype t = 0; t < r.female.size(); ++t)
        values.insert(QStringLiteral("F_VWritsu%1").arg(t, 2, 10, QLatin1Char('0')), r.female.at(t));
    rows(QStringLiteral("ShohinJyoho"), r.product, r.table, values);
}

// WL6 differs from the other products in three ways: its table is CMSTM0024, its kata code is "0"
// whatever the caller gives, and it has no Unyouritsu column. The terms are stored as text here,
// while valueRow() stores them as numbers.
void ToshiseiFixture::paidUpRow(const PaidUpRow &r)
{
    const bool wholeLife = r.product == QLatin1String("WL6");
    QVariantMap values = {{"ShouhinCode", r.product},
                          {"KataCode", wholeLife ? QStringLiteral("0") : r.kata},
                          {"HokenKikan", QString::number(r.hoki)},
                          {"HaraikomiKikan", QString::number(r.hara)},
                          {"Seibetsu", r.sex},
                          {"Nenrei", r.age},
                          {"IchijiBaraiFlag", QStringLiteral("1")}};
    if (!wholeLife)
        values.insert(QStringLiteral("Unyouritsu"), r.unyouritsu);
    // The suffix is not padded, unlike in valueRow(): index 0 gives HaraizumiSRitsu0 and index 11
    // gives HaraizumiSRitsu11.
    for (qsizetype m = 0; m < r.rates.size(); ++m)
        values.insert(QStringLiteral("HaraizumiSRitsu%1").arg(m), r.rates.at(m));
    rows(QStringLiteral("ShohinJyoho"), r.product,
         wholeLife ? QStringLiteral("CMSTM0024") : QStringLiteral("CMSTM0224"), values);
}

void ToshiseiFixture::projection(int year, const QList<double> &values, const QList<double> &returns, int insured,
                                 double cumulative)
{
    QVariantMap row = {
        {"Id_Tool", Tool}, {"Id_Hihokensha", insured},          {"Id_Shohin", 1},           {"Year", year},
        {"Month", 12},     {"Hokenryoruikei", yen(cumulative)}, {"Mikeikahokenryo", yen(0)}};
    // All five slots are filled, with zero where a list is shorter. Values {100, 200} give 100 in
    // Haraimodoshikin01, 200 in 02 and zero yen in 03 to 05; entries past the fifth are ignored.
    for (int k = 1; k <= 5; ++k) {
        const QString two = QStringLiteral("%1").arg(k, 2, 10, QLatin1Char('0'));
        row.insert(QStringLiteral("Haraimodoshikin") + two, yen(k <= values.size() ? values.at(k - 1) : 0));
        row.insert(QStringLiteral("Unyoritsu") + two, k <= returns.size() ? returns.at(k - 1) : 0.0);
    }
    rows(QStringLiteral("WorkTable"), QString(), QStringLiteral("T_SuiiJyohoT"), row);
}

// Only remembers the keys; generation waits for build(). A second call replaces the earlier keys.
void ToshiseiFixture::demoData(const install::UnitLinkedKeys &keys) { m_demo = keys; }

void ToshiseiFixture::build()
{
    QList<install::DataSource> sources;
    if (m_demo) {
        // The keys are copied into the lambda, so it does not depend on m_demo when the builder
        // runs it. One rate model serves all the generators, which keeps the figures of the
        // different databases consistent with each other.
        sources.append([keys = *m_demo](install::InstallationWriter &writer) {
            const install::RateModel model;
            for (const char *code : {"WL6", "EP1"})
                writeRows(writer, install::generateProductDatabase(*install::findDemoProduct(QString::fromLatin1(code)),
                                                                   model));
            writeRows(writer, install::generateCommonDatabase(model));
            for (const char *category : {"UserData", "GamenCtrl"})
                writeRows(writer, install::generateDemoDatabase(QString::fromLatin1(category), QString(), model));
            writeRows(writer, install::generateReportWorkTables());
            install::writeUnitLinkedData(writer, keys);
        });
    }
    install::makeMinimalInstallation(m_dir.path(), m_rows, sources);
    session().folders = InstallFolders::fromRoot(m_dir.path());
}

void ToshiseiFixture::installTemplates() const
{
    const QDir built(QStringLiteral(PLENORA_BIN_DIR "/TEMPLATE"));
    const QString target = m_dir.path() + QStringLiteral("/TEMPLATE/");
    QDir().mkpath(target);
    for (const QString &name :
         built.entryList({QStringLiteral("投資設計書_*.xltx"), QStringLiteral("金商法*.xltx")}, QDir::Files)) {
        // QFile::copy refuses to overwrite, so a file already there under the same name has to go
        // first. The result of remove() is ignored because usually there is nothing to remove.
        QFile::remove(target + name);
        if (!QFile::copy(built.filePath(name), target + name))
            throw std::runtime_error("template cannot be copied");
    }
}

void ToshiseiFixture::unitLinkedDemoDesign()
{
    insured({.age = 40, .name = QStringLiteral("投資 太郎"), .contractor = QStringLiteral("投資 花子")});
    insured({.id = 2, .age = 45, .sex = QStringLiteral("2")});
    demoData();
    build();
    // Turns a false return into an exception naming the step, so a broken setup stops there and
    // does not surface later as a wrong figure.
    const auto check = [](bool ok, const char *step) {
        if (!ok)
            throw std::runtime_error(step);
    };
    const CLS_TOSHISEI ts;
    // The premium function takes the sum in yen, while the line below takes it in units of 10,000
    // yen: 10,000,000 here is 1000 there, and 5,000,000 is 500. Change both together.
    const double premium1 = install::unitLinkedModalPremium(10000000, 20, QStringLiteral("08"));
    const double premium2 = install::unitLinkedModalPremium(5000000, 15, QStringLiteral("08"));
    check(ts.ZOVFunc_SetWT_SekkeiJyohoT(Tool, 1, 1, QStringLiteral("UL1"), QStringLiteral("基本型"),
                                        QStringLiteral("20年"), QStringLiteral("20年"), Money::fromInteger(1000),
                                        Money::fromDouble(premium1), Money::fromInteger(3), 40),
          "line of insured 1");
    check(ts.ZOVFunc_SetWT_SekkeiJyohoT(Tool, 2, 1, QStringLiteral("UL1"), QStringLiteral("基本型"),
                                        QStringLiteral("15年"), QStringLiteral("15年"), Money::fromInteger(500),
                                        Money::fromDouble(premium2), Money::fromInteger(2), 45),
          "line of insured 2");
    ts.ZOVFunc_ResetWT_Unyoritsu(Tool);
    const double returns[] = {0, 3.5, 6};
    // Both insured get rows for all three returns. Insured 2's line was set up with a count of 2,
    // so its projection shows just 0 and 3.5 %.
    for (int k = 1; k <= 3; ++k) {
        check(ts.ZOVFunc_SetWT_Unyoritsu(Tool, 1, k, everyYear(returns[k - 1])), "returns of insured 1");
        check(ts.ZOVFunc_SetWT_Unyoritsu(Tool, 2, k, everyYear(returns[k - 1])), "returns of insured 2");
    }
    // The projection has to come before the trials: the paid-up trial at year 6 starts from the
    // projected value at the end of year 5.
    check(ts.ZOVFunc_SetSuiiT(Tool), "projection");
    check(ts.ZOVFunc_SetHaraizumi(Tool, 6), "paid-up trial");
    check(ts.ZOVFunc_SetShushinHenko(Tool), "conversion trial");
    // The annuity writer replaces every row of the tool id: insured 2's rows
    // are kept aside while insured 1's are written.
    const toshisei::DetachedScreen screen;
    check(CLS_OPTION(screen).ZOVFunc_SetNenkinbarai(Tool, 2, QStringLiteral("4"), 0), "annuity rows of insured 2");
    // A temporary table belongs to the connection that created it. This handle must therefore stay
    // open across the next annuity call, as a second workTables() handle would not see Kept.
    Database db = workTables();
    db.execute(QStringLiteral("CREATE TEMP TABLE Kept AS SELECT * FROM T_NenkinbaraiJyoho WHERE Id_Tool = ?"), {Tool});
    check(CLS_OPTION(screen).ZOVFunc_SetNenkinbarai(Tool, 1, QStringLiteral("4"), 0), "annuity rows of insured 1");
    db.execute(QStringLiteral("INSERT INTO T_NenkinbaraiJyoho SELECT * FROM Kept"));
}

// Copies every row out before returning, because the recordset and its connection end with this
// function. No match gives an empty list.
QList<QVariantList> ToshiseiFixture::query(const QString &sql, const QVariantList &params) const
{
    Database db = workTables();
    platform::db::Recordset rs = db.openRecordset(sql, params);
    QList<QVariantList> result;
    for (; !rs.eof(); rs.moveNext()) {
        QVariantList row;
        for (int i = 0; i < rs.fieldCount(); ++i)
            row.append(rs.field(i));
        result.append(row);
    }
    return result;
}

void ToshiseiFixture::execute(const QString &sql, const QVariantList &params) const
{
    Database db = workTables();
    db.execute(sql, params);
}

// The condition is appended after AND, so one containing OR needs its own parentheses. COUNT(*)
// yields a row even when nothing matches, which is why first() can be taken without a check.
qint64 ToshiseiFixture::count(const QString &table, const QString &condition) const
{
    const QString sql = QStringLiteral("SELECT COUNT(*) FROM %1 WHERE Id_Tool = ?%2")
                            .arg(table, condition.isEmpty() ? QString() : QStringLiteral(" AND ") + condition);
    return query(sql, {Tool}).first().first().toLongLong();
}

// Reads the first column of the first row, so the statement should select a single cell. A missing
// row throws, which keeps it distinct from a stored amount of zero.
double ToshiseiFixture::yenAt(const QString &sql, const QVariantList &params) const
{
    const QList<QVariantList> rows = query(sql, params);
    if (rows.isEmpty())
        throw std::runtime_error("no such row");
    return platform::db::asMoney(rows.first().first()).toDouble();
}

} // namespace plenora::testing
