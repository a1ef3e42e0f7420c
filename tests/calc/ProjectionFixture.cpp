/*
 * Collects table rows in memory and turns them into a small installation on disk that projection
 * tests run against. The methods that describe products, insured persons, design lines and rates
 * only append to m_rows; build() writes what has been gathered and points the session's folders at
 * the result. Statements and lookups on the work tables come after that, each opening the database
 * anew through CLS_SYSTEM. The session is shared state, set by build() and reset when the fixture
 * goes.
 */
#include "tests/calc/ProjectionFixture.h"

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

// Wraps whole yen as a Money value, so that amount cells carry that type instead of a plain
// integer.
QVariant amount(qint64 yenAmount) { return QVariant::fromValue(Money::fromInteger(yenAmount)); }

// The cash-value table of a band of insurance years.
QString cashValueTable(int hokenkikan)
{
    // Each limit is the last year of its band, and the table number starts at 6 and rises by one
    // per limit passed. 5 years gives CMSTM0006, 10 gives CMSTM0007, 11 gives CMSTM0008; anything
    // above 99 passes all thirteen limits and ends at CMSTM0019.
    const int limits[] = {5, 10, 15, 20, 25, 30, 40, 50, 60, 70, 80, 90, 99};
    int table = 6;
    for (int limit : limits) {
        if (hokenkikan <= limit)
            break;
        ++table;
    }
    return QStringLiteral("CMSTM%1").arg(table, 4, 10, QLatin1Char('0'));
}

Database openWorkTables()
{
    std::optional<Database> db;
    // Throwing ends the test at the cause, before a query runs on a database that was not opened.
    if (!CLS_SYSTEM().ZOVFunc_SetDatabase(db, QStringLiteral("WorkTable"), QString()))
        throw std::runtime_error("work tables cannot be opened");
    return std::move(*db);
}

} // namespace

// Only returns the description: the caller passes it to line() and must also register product TR1.
// The period is given twice, as display text and as a number, because line() stores both; keep
// them in step.
ProjectionFixture::Line ProjectionFixture::fiveYearRider(int insured, int id, qint64 premium, const QString &tool)
{
    return {.tool = tool,
            .insured = insured,
            .id = id,
            .product = QStringLiteral("TR1"),
            .hyoji = QStringLiteral("5年"),
            .hokenkikan = 5,
            .haraikomikikan = 5,
            .sum = 500000,
            .premium = premium};
}

// One value per insurance year, first year first: cashValues() puts 500 into M_Writsu00 and 8500
// into M_Writsu09.
ProjectionFixture::CashValues ProjectionFixture::tenYearCashValues()
{
    return {.yearEnd = {500, 1200, 2000, 2800, 3600, 4500, 5400, 6400, 7400, 8500}};
}

ProjectionFixture::ProjectionFixture()
{
    if (!m_dir.isValid())
        throw std::runtime_error("no temporary folder");
    // Every fixture starts with this row for a count of 1 at rate 1.0. Calling zenno(1, ...) again
    // adds a second row and does not replace this one.
    zenno(1, 1.0);
}

// The session outlives the fixture, so without the reset a later test would still see this one's
// folders.
ProjectionFixture::~ProjectionFixture() { resetSession(); }

void ProjectionFixture::product(const Product &p)
{
    // The code doubles as both names, and all five unit columns hold 1 yen. The dates here are
    // integers in year-month-day form, unlike the text dates of the rate tables below.
    m_rows.append({QStringLiteral("ShohinJyoho"),
                   p.code,
                   QStringLiteral("T_HyojiHokenshurui"),
                   {QStringLiteral("ShohinCode"), QStringLiteral("Name_Hyoji"), QStringLiteral("Name_Seishikimeisho"),
                    QStringLiteral("Hyoji_Tani"), QStringLiteral("Naiki_Tani"), QStringLiteral("Naiki_PTaniNen"),
                    QStringLiteral("Naiki_PTaniHannen"), QStringLiteral("Naiki_PTaniTsuki"),
                    QStringLiteral("Date_From"), QStringLiteral("Date_To"), QStringLiteral("KoshinFlag")},
                   {{p.code, p.code, p.code, amount(1), amount(1), amount(1), amount(1), amount(1), 20000101, 20991231,
                     p.koshin}}});
    m_rows.append({QStringLiteral("ShohinJyoho"),
                   p.code,
                   QStringLiteral("T_HyojiKata"),
                   {QStringLiteral("ShohinCode"), QStringLiteral("KataCode"), QStringLiteral("Name_Hyoji"),
                    QStringLiteral("Hyojijyun"), QStringLiteral("KeirishoriType")},
                   {{p.code, p.kata, p.kata, 1, p.keirishori}}});
}

// Adds two rows under the same tool and insured id, one with the person's data and one in
// T_GamenKekka, so a test need not add the second itself.
void ProjectionFixture::insured(const Insured &i)
{
    m_rows.append(
        {QStringLiteral("WorkTable"),
         QString(),
         QStringLiteral("T_HihokenshaJyoho"),
         {QStringLiteral("Id_Tool"), QStringLiteral("Id_Hihokensha"), QStringLiteral("KeisanKijyunbi"),
          QStringLiteral("Haraikomihouhou"), QStringLiteral("HaraikomihouhouKeisu"), QStringLiteral("Jikkozeiritsu"),
          QStringLiteral("PSKubun"), QStringLiteral("Yuryotai"), QStringLiteral("Ninzu"),
          QStringLiteral("Hihokensha_SeibetsuCode"), QStringLiteral("Hihokensha_Age"), QStringLiteral("Zennokaisu"),
          QStringLiteral("Hokenryo_Shokai")},
         {{i.tool, i.id, i.kijyunbi, i.haraikata, i.keisu, QVariant::fromValue(Money::fromDouble(i.tax)),
           QStringLiteral("S"), QStringLiteral("0"), i.ninzu, i.sex, i.age, i.zennokaisu, amount(i.shokai)}}});
    // NgFlag is one full-width space, which is neither an empty string nor NULL.
    m_rows.append({QStringLiteral("WorkTable"),
                   QString(),
                   QStringLiteral("T_GamenKekka"),
                   {QStringLiteral("Id_Tool"), QStringLiteral("Id_Hihokensha"), QStringLiteral("NgFlag")},
                   {{i.tool, i.id, QStringLiteral("　")}}});
}

// Nothing checks that the insured person or the product exists; the caller adds them with matching
// ids and code.
void ProjectionFixture::line(const Line &l)
{
    m_rows.append({QStringLiteral("WorkTable"),
                   QString(),
                   QStringLiteral("T_SekkeiJyoho"),
                   {QStringLiteral("Id_Tool"), QStringLiteral("Id_Hihokensha"), QStringLiteral("Id_Shohin"),
                    QStringLiteral("Hoken_ShohinCode"), QStringLiteral("Hoken_KataCode"),
                    QStringLiteral("Hoken_Hokenkikan_Hyoji"), QStringLiteral("Hoken_Hokenkikan_Year"),
                    QStringLiteral("Hoken_Haraikomikikan_Year"), QStringLiteral("Hoken_Hokenkingaku"),
                    QStringLiteral("Hoken_Hokenryo"), QStringLiteral("Hoken_YuryotaiFlag")},
                   {{l.tool, l.insured, l.id, l.product, l.kata, l.hyoji, l.hokenkikan, l.haraikomikikan, amount(l.sum),
                     amount(l.premium), QStringLiteral("　")}}});
}

void ProjectionFixture::zenno(int count, double rate)
{
    m_rows.append({QStringLiteral("Kyotsu"),
                   QString(),
                   QStringLiteral("CMSTM0028"),
                   {QStringLiteral("ZennouKaisuu"), QStringLiteral("Zennouritsu"), QStringLiteral("TekiyouKaishibi"),
                    QStringLiteral("TekiyouShuuryoubi")},
                   {{count, rate, QStringLiteral("2000-01-01"), QStringLiteral("2099-12-31")}}});
}

void ProjectionFixture::sRitsu(const QString &product, const QString &kata, double rate, bool cvTekiyo)
{
    m_rows.append({QStringLiteral("Kyotsu"),
                   QString(),
                   QStringLiteral("T_SRitsu"),
                   {QStringLiteral("ShohinCode"), QStringLiteral("KataCode"), QStringLiteral("SRitsu"),
                    QStringLiteral("CvTekiyo")},
                   {{product, kata, rate, cvTekiyo}}});
}

// Needs two rows in the product's own database: the band row, open from 0 to 999,999,999,999 yen,
// and the row of yearly values. The same kata fills all three kata columns of the band row, so its
// WritsuyouKataCode matches the one in the values row.
void ProjectionFixture::cashValues(const CashValues &v)
{
    m_rows.append(
        {QStringLiteral("ShohinJyoho"),
         v.product,
         QStringLiteral("CMSTM0031"),
         {QStringLiteral("ShouhinCode"), QStringLiteral("KataCode"), QStringLiteral("PritsuyouKataCode"),
          QStringLiteral("WritsuyouKataCode"), QStringLiteral("Ritsutani"), QStringLiteral("KowariHanteiSMin"),
          QStringLiteral("KowariHanteiSMax"), QStringLiteral("TekiyouKaishibi"), QStringLiteral("TekiyouShuuryoubi")},
         {{v.product, v.kata, v.kata, v.kata, 4, amount(0), amount(999999999999), QStringLiteral("2000-01-01"),
           QStringLiteral("2099-12-31")}}});
    QStringList columns = {QStringLiteral("ShouhinCode"), QStringLiteral("WritsuyouKataCode"),
                           QStringLiteral("HokenKikan"), QStringLiteral("HaraikomiKikan"),
                           QStringLiteral("HihokenshaNenrei")};
    // Values are matched to columns by position, so the loop below must append to both lists in
    // the same step.
    QVariantList row = {v.product, v.kata, v.hokenkikan, v.haraikomikikan, v.age};
    // Years after the last given one hold 0, as after the end of a cover.
    for (int n = 0; n <= 98; ++n) {
        // Two-digit padding gives M_Writsu00 to M_Writsu98. Entries of yearEnd beyond the 99th are
        // not written.
        columns << QStringLiteral("M_Writsu%1").arg(n, 2, 10, QLatin1Char('0'));
        row << (n < v.yearEnd.size() ? v.yearEnd[n] : 0.0);
    }
    m_rows.append({QStringLiteral("ShohinJyoho"), v.product, cashValueTable(v.hokenkikan), columns, {row}});
}

void ProjectionFixture::rows(const install::TableData &data) { m_rows.append(data); }

// Call it after all rows are added: a row appended later stays in memory and does not reach the
// database.
void ProjectionFixture::build()
{
    install::makeMinimalInstallation(m_dir.path(), m_rows);
    session().folders = InstallFolders::fromRoot(m_dir.path());
}

void ProjectionFixture::execute(const QString &sql, const QVariantList &params) const
{
    openWorkTables().execute(sql, params);
}

QVariant ProjectionFixture::workValue(const QString &sql, const QVariantList &params) const
{
    platform::db::Recordset rs = openWorkTables().openRecordset(sql, params);
    // A missing row throws, so it cannot be mistaken for a NULL cell, which comes back as a value.
    if (rs.eof())
        throw std::runtime_error("no such projection row");
    return rs.field(0);
}

QVariant ProjectionFixture::tempValue(const QString &column, int year, int month, int shohin, int insured,
                                      const QString &tool) const
{
    // The column name is put into the SQL text because a placeholder can only stand for a value.
    // The bound values follow the order of the WHERE clause, not that of the arguments: insured
    // and shohin come before year and month.
    return workValue(QStringLiteral("SELECT %1 FROM T_SuiiJyohoTemp WHERE Id_Tool = ? AND "
                                    "Id_Hihokensha = ? AND Id_Shohin = ? AND Year = ? AND "
                                    "Month = ?")
                         .arg(column),
                     {tool, insured, shohin, year, month});
}

Money ProjectionFixture::tempAmount(const QString &column, int year, int month, int shohin, int insured,
                                    const QString &tool) const
{
    return platform::db::asMoney(tempValue(column, year, month, shohin, insured, tool));
}

QVariant ProjectionFixture::totalValue(const QString &column, int year, int month, int insured,
                                       const QString &tool) const
{
    // Totals have no Id_Shohin in their key, so insured person, year and month are enough to find
    // the row.
    return workValue(QStringLiteral("SELECT %1 FROM T_SuiiJyoho WHERE Id_Tool = ? AND "
                                    "Id_Hihokensha = ? AND Year = ? AND Month = ?")
                         .arg(column),
                     {tool, insured, year, month});
}

Money ProjectionFixture::totalAmount(const QString &column, int year, int month, int insured, const QString &tool) const
{
    return platform::db::asMoney(totalValue(column, year, month, insured, tool));
}

// Sets up the same 1,000,000 yen cover under two tool ids: the plain design at 100,000 yen, and
// the copy with monthly payment, factor 12 and 8,700 yen, which makes 104,400 yen a year. It calls
// build() itself, so extra rows must be added before it.
void ProjectionFixture::buildCoverWithItsPaymentChangeCopy()
{
    const QString copy = QStringLiteral("MKT1101H");
    product({.code = QStringLiteral("TT1")});
    insured({});
    line({.sum = 1000000, .premium = 100000});
    insured({.tool = copy, .haraikata = QStringLiteral("月払（口座振替）"), .keisu = 12});
    line({.tool = copy, .sum = 1000000, .premium = 8700});
    build();
}

int ProjectionFixture::rowCount(const QString &table, const QString &tool) const
{
    // COUNT(*) yields a row even when nothing matches, so a tool id without rows gives 0 here and
    // does not throw.
    return workValue(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE Id_Tool = ?").arg(table), {tool}).toInt();
}

} // namespace plenora::testing
