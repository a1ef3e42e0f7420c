/*
 * Builds a small installation in a temporary folder for the calculation tests and reads results
 * back from it. The adding methods only queue rows and product codes in memory; build() creates
 * the tables, has the rows written and points the session at the folder. Rows queued afterwards
 * reach no database unless build() runs again, and the reading methods depend on the session, so
 * they belong after build(). Destroying the fixture resets the session for the next test.
 */
#include "tests/calc/CalcFixture.h"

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

// The tables the calculation reads, as the installation schemas define them.
const char WorkTableSchema[] = R"(
CREATE TABLE IF NOT EXISTS T_GamenKekka (
    Id_Tool TEXT NOT NULL, Id_Hihokensha INTEGER NOT NULL, NgFlag TEXT, NgText TEXT);
CREATE TABLE IF NOT EXISTS T_HihokenshaJyoho (
    Id_Tool TEXT NOT NULL, Id_Hihokensha INTEGER NOT NULL, Chanel TEXT, KeisanKijyunbi TEXT,
    Haraikomihouhou TEXT, HaraikomihouhouKeisu INTEGER, Jikkozeiritsu INTEGER, PSKubun TEXT,
    Yuryotai TEXT, Jyokenkeiyaku TEXT, Ninzu INTEGER, Hihokensha_Shimei TEXT,
    Hihokensha_SeibetsuCode TEXT, Hihokensha_Seinengappi TEXT, Hihokensha_Age INTEGER,
    Zennokaisu INTEGER, Hokenryo_Gokei INTEGER, Hokenryo_Zenno INTEGER, Hokenryo_Shokai INTEGER);
CREATE TABLE IF NOT EXISTS T_SekkeiJyoho (
    Id_Tool TEXT NOT NULL, Id_Hihokensha INTEGER NOT NULL, Id_Shohin INTEGER NOT NULL,
    Hoken_ShohinCode TEXT, Hoken_ShohinMeisho TEXT, Hoken_KataCode TEXT, Hoken_KataMeisho TEXT,
    Hoken_Hokenkikan_Hyoji TEXT, Hoken_Hokenkikan_Year INTEGER, Hoken_Haraikomikikan_Hyoji TEXT,
    Hoken_Haraikomikikan_Year INTEGER, Hoken_Hokenkingaku INTEGER, Hoken_Hokenryo INTEGER,
    Hoken_KogakuwaribikiFlag TEXT, Hoken_YuryotaiFlag TEXT, Hoken_KataMeishoMoshikomi TEXT,
    Nenkinbarai_YearCnt INTEGER, Hoken_KoshingoHokenryo INTEGER, UnyoriritsuCount INTEGER);
)";

// Creates one rate table with a column for each pairing of sex prefix and payment mode, such as
// M_NenBaraiPritsu. These columns may be null, so a row can fill just the ones a test needs, and
// the two codes defaulting to '0' may be left out.
QString rateTable(const QString &name)
{
    QString columns;
    for (const char *sex : {"M_", "F_"})
        for (const char *mode :
             {"TsukiBaraiPritsu", "DantaiATsukiBaraiPritsu", "DantaiBTsukiBaraiPritsu", "NenBaraiPritsu",
              "HantoshiBaraiPritsu", "DantaiHantoshiBaraiPritsu", "IchijiBaraiPritsu"})
            columns += QStringLiteral(", %1%2 REAL").arg(QLatin1String(sex), QLatin1String(mode));
    return QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (ShouhinCode TEXT NOT NULL, "
                          "PritsuyouKataCode TEXT NOT NULL, FamilyTokusokuCode TEXT NOT NULL "
                          "DEFAULT '0', RyouritsuTokuyakuCode TEXT NOT NULL DEFAULT '0', "
                          "HokenKikan INTEGER NOT NULL, HaraikomiKikan INTEGER NOT NULL, "
                          "HihokenshaNenrei INTEGER NOT NULL%2);\n")
        .arg(name, columns);
}

// Tables of one product database; build() runs this script once per product code. Columns declared
// NOT NULL without a default have to be supplied by the methods that queue rows, so a new one here
// needs a value in band() or product() too.
QString rateSchema()
{
    return rateTable(QStringLiteral("CMSTM0005")) + rateTable(QStringLiteral("CMSTM0065")) + QStringLiteral(R"(
CREATE TABLE IF NOT EXISTS CMSTM0031 (
    ShouhinCode TEXT NOT NULL, KataCode TEXT NOT NULL,
    RyouritsuTokuyakuCode TEXT NOT NULL DEFAULT '0', PritsuyouKataCode TEXT NOT NULL,
    WritsuyouKataCode TEXT NOT NULL, FamilyTokusokuCode TEXT NOT NULL DEFAULT '0',
    Ritsutani INTEGER NOT NULL, KowariHanteiSMin INTEGER NOT NULL,
    KowariHanteiSMax INTEGER NOT NULL, TekiyouKaishibi TEXT NOT NULL,
    TekiyouShuuryoubi TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS T_HyojiHokenshurui (
    ShohinCode TEXT NOT NULL, Name_Hyoji TEXT NOT NULL, Name_Seishikimeisho TEXT NOT NULL,
    Hyoji_Default_Sum INTEGER NOT NULL DEFAULT 0, Hyoji_Tani INTEGER NOT NULL,
    Naiki_Tani INTEGER NOT NULL, Naiki_PTaniNen INTEGER NOT NULL,
    Naiki_PTaniHannen INTEGER NOT NULL, Naiki_PTaniTsuki INTEGER NOT NULL,
    Date_From INTEGER NOT NULL, Date_To INTEGER NOT NULL,
    PKeisanTeizo INTEGER NOT NULL DEFAULT 0, KogawariShuGassan INTEGER NOT NULL DEFAULT 0,
    AgeZero INTEGER NOT NULL DEFAULT 0, CvSTekiyo INTEGER NOT NULL DEFAULT 0);
)");
}

QString commonSchema()
{
    QString teizo;
    // Yields Teizouritsu0 to Teizouritsu64. teizoSum() names its columns with the same loop, so
    // the two bounds have to change together.
    for (int n = 0; n <= 64; ++n)
        teizo += QStringLiteral(", Teizouritsu%1 REAL").arg(n);
    return QStringLiteral(R"(
CREATE TABLE IF NOT EXISTS CMSTM0028 (
    ZennouKaisuu INTEGER NOT NULL, Zennouritsu REAL NOT NULL,
    TekiyouKaishibi TEXT NOT NULL, TekiyouShuuryoubi TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS CMSTM0040 (
    ShouhinCode TEXT NOT NULL, KijunHokenkin_From INTEGER NOT NULL,
    Pwaribikiritsu REAL NOT NULL, PritsuTani INTEGER NOT NULL,
    Swaribikiritsu REAL NOT NULL, SritsuTani INTEGER NOT NULL,
    TekiyouKaishibi TEXT NOT NULL, TekiyouShuuryoubi TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS CMSTM0025 (
    ShouhinCode TEXT NOT NULL, KataCode TEXT NOT NULL, HokenKikan INTEGER NOT NULL,
    HaraikomiKikan INTEGER NOT NULL, KeikaKikan INTEGER NOT NULL,
    KashuunenkinGenshiritsu REAL NOT NULL);
)")
           + QStringLiteral("CREATE TABLE IF NOT EXISTS CMSTM0023 (ShouhinCode TEXT NOT NULL, "
                            "KataCode TEXT NOT NULL%1);\n")
                 .arg(teizo);
}

// Wraps the amount so that it fits into a row next to strings and numbers while keeping its Money
// type; the reading side converts back with asMoney().
QVariant yen(qint64 amount) { return QVariant::fromValue(Money::fromInteger(amount)); }

} // namespace

CalcFixture::CalcFixture()
{
    // Throwing here means no object exists and the destructor will not run, which is fine as the
    // session has not been changed yet.
    if (!m_dir.isValid())
        throw std::runtime_error("no temporary folder");
}

// The body runs before the members are destroyed, so the session lets go of the folder before
// m_dir does.
CalcFixture::~CalcFixture() { resetSession(); }

// Gives a product its database and tables but no rows, for lookups that must find nothing. The
// codes form a set, so naming a product repeatedly is harmless.
void CalcFixture::emptyProduct(const QString &code) { m_products.insert(code); }

void CalcFixture::product(const QString &code) { product(code, Flags()); }

void CalcFixture::product(const QString &code, Flags flags)
{
    // Registering the code is what makes build() create the tables for this product. The methods
    // that queue product rows do it themselves, so a test need not call product() first.
    m_products.insert(code);
    // The row is neutral apart from the flags: the units are all 1 yen and the code stands in for
    // both names. The two dates are integers in year-month-day form, 20000101 to 20991231, unlike
    // the text dates of the other tables. Values match the columns by position.
    m_rows.append({QStringLiteral("ShohinJyoho"),
                   code,
                   QStringLiteral("T_HyojiHokenshurui"),
                   {QStringLiteral("ShohinCode"), QStringLiteral("Name_Hyoji"), QStringLiteral("Name_Seishikimeisho"),
                    QStringLiteral("Hyoji_Tani"), QStringLiteral("Naiki_Tani"), QStringLiteral("Naiki_PTaniNen"),
                    QStringLiteral("Naiki_PTaniHannen"), QStringLiteral("Naiki_PTaniTsuki"),
                    QStringLiteral("Date_From"), QStringLiteral("Date_To"), QStringLiteral("PKeisanTeizo"),
                    QStringLiteral("KogawariShuGassan"), QStringLiteral("AgeZero")},
                   {{code, code, code, yen(1), yen(1), yen(1), yen(1), yen(1), 20000101, 20991231, flags.teizo,
                     flags.shuGassan, flags.ageZero}}});
}

// Queues one sum band with its unit and validity period. The same kataP goes into the P and the W
// code column, so this method cannot give them different codes.
void CalcFixture::band(const Band &b)
{
    m_products.insert(b.product);
    m_rows.append(
        {QStringLiteral("ShohinJyoho"),
         b.product,
         QStringLiteral("CMSTM0031"),
         {QStringLiteral("ShouhinCode"), QStringLiteral("KataCode"), QStringLiteral("RyouritsuTokuyakuCode"),
          QStringLiteral("PritsuyouKataCode"), QStringLiteral("WritsuyouKataCode"), QStringLiteral("Ritsutani"),
          QStringLiteral("KowariHanteiSMin"), QStringLiteral("KowariHanteiSMax"), QStringLiteral("TekiyouKaishibi"),
          QStringLiteral("TekiyouShuuryoubi")},
         {{b.product, b.kata, b.ryoritsu, b.kataP, b.kataP, b.ritsutani, yen(b.min), yen(b.max), b.from, b.to}}});
}

// Fills a single rate column; the table and column names come from the caller and have to exist in
// rateSchema(). Two calls with the same key give two rows, each with one rate and nulls elsewhere,
// so use rateCells() when several modes belong in one row.
void CalcFixture::rate(const Rate &r)
{
    m_products.insert(r.product);
    m_rows.append(
        {QStringLiteral("ShohinJyoho"),
         r.product,
         r.table,
         {QStringLiteral("ShouhinCode"), QStringLiteral("PritsuyouKataCode"), QStringLiteral("RyouritsuTokuyakuCode"),
          QStringLiteral("HokenKikan"), QStringLiteral("HaraikomiKikan"), QStringLiteral("HihokenshaNenrei"), r.column},
         {{r.product, r.kataP, r.ryoritsu, r.hokenkikan, r.haraikomikikan, r.age, r.value}}});
}

// Queues one CMSTM0005 row with several rate columns, whose names are the map's keys. The table is
// fixed, and RyouritsuTokuyakuCode is left to its default '0'.
void CalcFixture::rateCells(const QString &product, const QVariantMap &cells, const QString &kataP, int age,
                            int hokenkikan, int haraikomikikan)
{
    m_products.insert(product);
    QStringList columns = {QStringLiteral("ShouhinCode"), QStringLiteral("PritsuyouKataCode"),
                           QStringLiteral("HokenKikan"), QStringLiteral("HaraikomiKikan"),
                           QStringLiteral("HihokenshaNenrei")};
    QVariantList row = {product, kataP, hokenkikan, haraikomikikan, age};
    // Name and value are appended in the same step, which keeps both lists aligned whatever order
    // the map yields.
    for (auto it = cells.cbegin(); it != cells.cend(); ++it) {
        columns << it.key();
        row << it.value();
    }
    m_rows.append({QStringLiteral("ShohinJyoho"), product, QStringLiteral("CMSTM0005"), columns, {row}});
}

void CalcFixture::zenno(int count, double rate, const QString &from, const QString &to)
{
    // The common database is shared by the products, hence the empty product code here and in the
    // other Kyotsu rows.
    m_rows.append({QStringLiteral("Kyotsu"),
                   QString(),
                   QStringLiteral("CMSTM0028"),
                   {QStringLiteral("ZennouKaisuu"), QStringLiteral("Zennouritsu"), QStringLiteral("TekiyouKaishibi"),
                    QStringLiteral("TekiyouShuuryoubi")},
                   {{count, rate, from, to}}});
}

// Stores only the lower end of the sum band, so several bands of a product are told apart by
// fromYen. The validity is fixed from 2000 to 2099. The product itself is not registered, so a
// test that needs its database has to add it separately.
void CalcFixture::teizoBand(const QString &product, qint64 fromYen, double pWari, int pTani, double sWari, int sTani)
{
    m_rows.append(
        {QStringLiteral("Kyotsu"),
         QString(),
         QStringLiteral("CMSTM0040"),
         {QStringLiteral("ShouhinCode"), QStringLiteral("KijunHokenkin_From"), QStringLiteral("Pwaribikiritsu"),
          QStringLiteral("PritsuTani"), QStringLiteral("Swaribikiritsu"), QStringLiteral("SritsuTani"),
          QStringLiteral("TekiyouKaishibi"), QStringLiteral("TekiyouShuuryoubi")},
         {{product, yen(fromYen), pWari, pTani, sWari, sTani, QStringLiteral("2000-01-01"),
           QStringLiteral("2099-12-31")}}});
}

// One row per elapsed period: a table with rates for periods 0 and 1 takes two calls that differ
// in keika and rate.
void CalcFixture::kashu(const QString &product, const QString &kata, int hokenkikan, int haraikomikikan, int keika,
                        double rate)
{
    m_rows.append(
        {QStringLiteral("Kyotsu"),
         QString(),
         QStringLiteral("CMSTM0025"),
         {QStringLiteral("ShouhinCode"), QStringLiteral("KataCode"), QStringLiteral("HokenKikan"),
          QStringLiteral("HaraikomiKikan"), QStringLiteral("KeikaKikan"), QStringLiteral("KashuunenkinGenshiritsu")},
         {{product, kata, hokenkikan, haraikomikikan, keika, rate}}});
}

// Each rate reveals its year, 1 + n / 100, so year 1 gives 1.01 and year 64 gives 1.64; a loader
// that is off by one column shows at once.
void CalcFixture::teizoSum(const QString &product, const QString &kata)
{
    QStringList columns = {QStringLiteral("ShouhinCode"), QStringLiteral("KataCode")};
    QVariantList row = {product, kata};
    for (int n = 0; n <= 64; ++n) {
        columns << QStringLiteral("Teizouritsu%1").arg(n);
        row << 1.0 + n / 100.0;
    }
    m_rows.append({QStringLiteral("Kyotsu"), QString(), QStringLiteral("CMSTM0023"), columns, {row}});
}

// Queues two rows under the same tool and insured ids. Columns not listed, such as Hokenryo_Gokei,
// stay null until something writes them.
void CalcFixture::insured(const Insured &i)
{
    m_rows.append(
        {QStringLiteral("WorkTable"),
         QString(),
         QStringLiteral("T_HihokenshaJyoho"),
         {QStringLiteral("Id_Tool"), QStringLiteral("Id_Hihokensha"), QStringLiteral("KeisanKijyunbi"),
          QStringLiteral("Haraikomihouhou"), QStringLiteral("PSKubun"), QStringLiteral("Yuryotai"),
          QStringLiteral("Hihokensha_SeibetsuCode"), QStringLiteral("Hihokensha_Age"), QStringLiteral("Zennokaisu")},
         {{i.tool, i.id, i.kijyunbi, i.haraikata, i.psKubun, i.yuryotai, i.sex, i.age, i.zennokaisu}}});
    // Without this companion row verdict() would throw, as it finds no row for the insured.
    m_rows.append({QStringLiteral("WorkTable"),
                   QString(),
                   QStringLiteral("T_GamenKekka"),
                   {QStringLiteral("Id_Tool"), QStringLiteral("Id_Hihokensha"), QStringLiteral("NgFlag"),
                    QStringLiteral("NgText")},
                   {{i.tool, i.id, i.ngFlag, QString()}}});
}

// Belongs to an insured person through the tool and insured ids. The schema has no foreign key, so
// a line whose ids match nobody is accepted without complaint. The line's own id completes the key
// that lineValue() searches by.
void CalcFixture::line(const Line &l)
{
    m_rows.append(
        {QStringLiteral("WorkTable"),
         QString(),
         QStringLiteral("T_SekkeiJyoho"),
         {QStringLiteral("Id_Tool"), QStringLiteral("Id_Hihokensha"), QStringLiteral("Id_Shohin"),
          QStringLiteral("Hoken_ShohinCode"), QStringLiteral("Hoken_KataCode"), QStringLiteral("Hoken_Hokenkikan_Year"),
          QStringLiteral("Hoken_Haraikomikikan_Year"), QStringLiteral("Hoken_Hokenkingaku"),
          QStringLiteral("Hoken_Hokenryo")},
         {{l.tool, l.insured, l.id, l.product, l.kata, l.hokenkikan, l.haraikomikikan, yen(l.sum), yen(l.premium)}}});
}

void CalcFixture::build()
{
    // A local copy that the lambda can capture by value, so that it depends neither on the fixture
    // object nor on later changes to the set.
    const QSet<QString> products = m_products;
    const install::DataSource tables = [products](install::InstallationWriter &w) {
        w.database(QStringLiteral("WorkTable")).executeScript(QString::fromUtf8(WorkTableSchema));
        w.database(QStringLiteral("Kyotsu")).executeScript(commonSchema());
        // Covers each registered product, including those without rows, so a lookup there meets an
        // empty table rather than a missing one.
        for (const QString &code : products)
            w.database(QStringLiteral("ShohinJyoho"), code).executeScript(rateSchema());
    };
    install::makeMinimalInstallation(m_dir.path(), m_rows, {tables});
    // Set last: if creating the installation throws, the session is not switched to a half-made
    // folder.
    session().folders = InstallFolders::fromRoot(m_dir.path());
}

// Returns the first field of the first row; further rows are ignored. An unopenable database and a
// missing row both throw, so a test cannot mistake either for a null value.
QVariant CalcFixture::workValue(const QString &sql, const QVariantList &params) const
{
    std::optional<Database> db;
    // Opens the work tables through CLS_SYSTEM and the session folders, so the path depends on
    // build() having run.
    if (!CLS_SYSTEM().ZOVFunc_SetDatabase(db, QStringLiteral("WorkTable"), QString()))
        throw std::runtime_error("work tables cannot be opened");
    platform::db::Recordset rs = db->openRecordset(sql, params);
    if (rs.eof())
        throw std::runtime_error("no such work-table row");
    return rs.field(0);
}

// The column name is inserted into the text because a placeholder can stand only for a value; the
// ids are bound as parameters.
QVariant CalcFixture::lineValue(const QString &column, int insured, int id, const QString &tool) const
{
    return workValue(QStringLiteral("SELECT %1 FROM T_SekkeiJyoho WHERE Id_Tool = ? AND "
                                    "Id_Hihokensha = ? AND Id_Shohin = ?")
                         .arg(column),
                     {tool, insured, id});
}

// For amount columns: the Money result can be compared exactly with an expected Money.
Money CalcFixture::lineAmount(const QString &column, int insured, int id, const QString &tool) const
{
    return platform::db::asMoney(lineValue(column, insured, id, tool));
}

// Two keys are enough here, as insured() queues one row per call. If a test adds the same ids
// twice, the first row read wins.
QVariant CalcFixture::insuredValue(const QString &column, int insured, const QString &tool) const
{
    return workValue(QStringLiteral("SELECT %1 FROM T_HihokenshaJyoho WHERE Id_Tool = ? AND "
                                    "Id_Hihokensha = ?")
                         .arg(column),
                     {tool, insured});
}

Money CalcFixture::insuredAmount(const QString &column, int insured, const QString &tool) const
{
    return platform::db::asMoney(insuredValue(column, insured, tool));
}

// Reads the row queued by insured(): NgFlag starts as the given ngFlag and NgText as an empty
// text.
QVariant CalcFixture::verdict(const QString &column, int insured, const QString &tool) const
{
    return workValue(QStringLiteral("SELECT %1 FROM T_GamenKekka WHERE Id_Tool = ? AND "
                                    "Id_Hihokensha = ?")
                         .arg(column),
                     {tool, insured});
}

} // namespace plenora::testing
