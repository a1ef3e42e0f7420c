/*
 * Builds a small installation in a temporary folder for the option tests and reads back what the
 * trials wrote. The row helpers merely queue table rows in memory; build() writes the whole queue
 * and points the session at the folder. Rows must therefore be queued before build(), and the
 * trials and queries come after it. The session is shared state, so the destructor resets it for
 * the next test.
 */
#include "tests/calc/options/OptionFixture.h"

#include "shell/CLS_SYSTEM.h"
#include "shell/Session.h"

#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/db/Values.h"

#include <optional>
#include <stdexcept>

namespace plenora::testing {

using platform::db::Database;
using platform::text::Money;

namespace {

// Opens the work tables anew at each call, by the same CLS_SYSTEM route as the program code, and
// throws if that fails so that a test does not go on without them.
Database workTables()
{
    std::optional<Database> db;
    if (!CLS_SYSTEM().ZOVFunc_SetDatabase(db, QStringLiteral("WorkTable"), QString()))
        throw std::runtime_error("work tables cannot be opened");
    // The optional is local, so the database is moved out of it and the caller becomes its owner.
    return std::move(*db);
}

} // namespace

OptionFixture::OptionFixture()
{
    // Without a folder nothing could be installed, so the test ends here with a clear message.
    if (!m_dir.isValid())
        throw std::runtime_error("no temporary folder");
}

// The body runs before the members are destroyed, so the session lets go of the folder path first.
OptionFixture::~OptionFixture() { resetSession(); }

// Queues one row. Names and values come from the same map and so in the same key order, which
// keeps each value with its column.
void OptionFixture::rows(const QString &category, const QString &productCode, const QString &table,
                         const QVariantMap &values)
{
    m_rows.append({category, productCode, table, values.keys(), {values.values()}});
}

void OptionFixture::insured(const Insured &i)
{
    rows(QStringLiteral("WorkTable"), QString(), QStringLiteral("T_HihokenshaJyoho"),
         {{"Id_Tool", i.tool},
          {"Id_Hihokensha", i.id},
          {"KeisanKijyunbi", i.kijyunbi},
          {"Haraikomihouhou", i.haraikata},
          {"HaraikomihouhouKeisu", i.keisu},
          {"Hihokensha_Age", i.age},
          {"Hihokensha_SeibetsuCode", i.sex},
          {"Zennokaisu", i.zennokaisu},
          {"Ninzu", i.ninzu}});
    // The screen result row carries the same tool id and insured id as the row above, so a test
    // gets the pair from one call.
    rows(QStringLiteral("WorkTable"), QString(), QStringLiteral("T_GamenKekka"),
         {{"Id_Tool", i.tool}, {"Id_Hihokensha", i.id}, {"NgFlag", i.ngFlag}, {"NgText", i.ngFlag}});
}

// Queues one design line. It belongs to an insured through the tool id and insured id alone;
// nothing here checks that insured() was called for them.
void OptionFixture::line(const Line &l)
{
    rows(QStringLiteral("WorkTable"), QString(), QStringLiteral("T_SekkeiJyoho"),
         {{"Id_Tool", l.tool},
          {"Id_Hihokensha", l.insured},
          {"Id_Shohin", l.id},
          {"Hoken_ShohinCode", l.product},
          {"Hoken_KataCode", l.kata},
          {"Hoken_Hokenkikan_Year", l.hoki},
          {"Hoken_Haraikomikikan_Year", l.hara},
          {"Hoken_Hokenkikan_Hyoji", l.hokiText},
          {"Hoken_Haraikomikikan_Hyoji", l.haraText},
          {"Hoken_Hokenkingaku", yen(double(l.sum))},
          {"Hoken_Hokenryo", yen(l.premium)}});
}

// Queues one projection row. Nothing is derived, so a test must itself keep the amounts consistent
// with each other, for instance running totals over the months.
void OptionFixture::suii(const Suii &s)
{
    rows(QStringLiteral("WorkTable"), QString(), QStringLiteral("T_SuiiJyoho"),
         {{"Id_Tool", s.tool},
          {"Id_Hihokensha", s.insured},
          {"Year", s.year},
          {"Month", s.month},
          {"Hokenkingaku", yen(double(s.sum))},
          {"Hokenryoruikei", yen(s.paid)},
          {"Haraimodoshikin", yen(s.cv)},
          {"Kabunhokenryo", yen(s.kabun)},
          {"Mikeikahokenryo", yen(s.mikeika)},
          {"Kaiyakujiuketorigaku", yen(s.kaiyaku)},
          {"Henreiritsu", s.henrei}});
}

// Queues the two rows that describe a product; the product code also selects the database they go
// to. Sums count in units of 10,000 yen and premiums in single yen.
void OptionFixture::product(const Product &p)
{
    rows(QStringLiteral("ShohinJyoho"), p.code, QStringLiteral("T_HyojiHokenshurui"),
         {{"ShohinCode", p.code},
          {"Name_Hyoji", p.code},
          {"Name_Seishikimeisho", p.code},
          {"Hyoji_Tani", yen(10000)},
          {"Naiki_Tani", yen(10000)},
          {"Naiki_PTaniNen", yen(1)},
          {"Naiki_PTaniHannen", yen(1)},
          {"Naiki_PTaniTsuki", yen(1)},
          {"Date_From", 20000101},
          {"Date_To", 20991231},
          {"Haraizumi_Minimum", yen(double(p.minimum))},
          {"Shushinhenko_Minimum", yen(double(p.conversionMinimum))}});
    // The sole type, "A", serves as its own key for both kinds of rates. Validity dates are ISO
    // text in this table, but eight-digit numbers in the one above.
    rows(QStringLiteral("ShohinJyoho"), p.code, QStringLiteral("CMSTM0031"),
         {{"ShouhinCode", p.code},
          {"KataCode", QStringLiteral("A")},
          {"PritsuyouKataCode", QStringLiteral("A")},
          {"WritsuyouKataCode", QStringLiteral("A")},
          {"Ritsutani", p.ritsutani},
          {"KowariHanteiSMin", 0},
          {"KowariHanteiSMax", 0},
          {"TekiyouKaishibi", QStringLiteral("2000-01-01")},
          {"TekiyouShuuryoubi", QStringLiteral("2099-12-31")}});
}

// Queues one paid-up rate row. The two periods are stored as text, so a lookup has to compare them
// as text.
void OptionFixture::paidUpRates(const PaidUpRates &r)
{
    QVariantMap values = {{"ShouhinCode", r.product},
                          {"KataCode", r.kata},
                          {"HokenKikan", QString::number(r.hoki)},
                          {"HaraikomiKikan", QString::number(r.hara)},
                          {"Seibetsu", r.sex},
                          {"Nenrei", r.age},
                          {"IchijiBaraiFlag", QStringLiteral("0")}};
    // The position in the list is the column number: three rates fill the columns 0 to 2, and the
    // later columns are not set.
    for (int n = 0; n < r.rates.size(); ++n)
        values.insert(QStringLiteral("HaraizumiSRitsu%1").arg(n), r.rates.at(n));
    rows(QStringLiteral("ShohinJyoho"), r.product, QStringLiteral("CMSTM0024"), values);
}

void OptionFixture::build()
{
    install::makeMinimalInstallation(m_dir.path(), m_rows);
    // Follows the installation, so that the session never names a folder whose databases have not
    // been written.
    session().folders = InstallFolders::fromRoot(m_dir.path());
}

// Copies all rows out, so the result stays usable after the recordset and the database are closed
// on return. No match gives an empty list.
QList<QVariantList> OptionFixture::query(const QString &sql, const QVariantList &params) const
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

// Changes the work tables directly, for states that the queued rows cannot express once build()
// has run.
void OptionFixture::execute(const QString &sql, const QVariantList &params) const
{
    Database db = workTables();
    db.execute(sql, params);
}

QList<OptionFixture::Row> OptionFixture::paidUpRows(int trial, const QString &tool, int insured) const
{
    QList<Row> result;
    // Ordered by rowid to keep the order of writing, as the leading rows of a trial are told apart
    // by position and not by year.
    const auto rows =
        query(QStringLiteral("SELECT Year, Haraimodoshikin, Henreiritsu FROM T_HaraizumishisanJyoho "
                             "WHERE Id_Tool = ? AND Id_Hihokensha = ? AND Id_Haraizumi = ? ORDER BY rowid"),
              {tool, insured, trial});
    for (const QVariantList &r : rows)
        result.append({r.at(0).toInt(), platform::db::asMoney(r.at(1)), platform::db::asMoney(r.at(2))});
    return result;
}

} // namespace plenora::testing
