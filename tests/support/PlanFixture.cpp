/*
 * Builds a set of empty databases in a temporary folder and gives tests SQL access to them by
 * category name. The constructor points the session at the folder, creates the databases and
 * registers each in T_SYSTEM of System.mdb, which maps a category to a file path. execute() and
 * rows() both go through open(), which looks the path up in T_SYSTEM on each call, so a category
 * removed by dropCategory() is out of reach for them as well. Product databases are separate
 * files: addProduct() has to create one before statements can be run on it.
 */
#include "tests/support/PlanFixture.h"

#include "shell/Session.h"

#include "platform/db/Recordset.h"
#include "platform/settings/Settings.h"

#include <QDir>

#include <stdexcept>

using platform::db::Database;

namespace {

// The channel columns of the demo channels.
const char *const Channels = "AG INTEGER NOT NULL DEFAULT 0, CS INTEGER NOT NULL DEFAULT 0, "
                             "LA INTEGER NOT NULL DEFAULT 0, CCI INTEGER NOT NULL DEFAULT 0";

// arg() replaces every %1 in the text, so one call gives the channel columns to several tables of
// a script. The column text has no comma at its end; the script supplies one where more columns
// follow. A script passed here needs at least one %1, or Qt logs a warning about the missing
// marker.
QString withChannels(const char *sql) { return QString::fromUtf8(sql).arg(QString::fromUtf8(Channels)); }

// Only the Id columns are NOT NULL, so a test can insert a row with those and the few values its
// case needs; the rest read as null. No table has a key, so a second row with the same ids is
// accepted.
QString workTableSchema()
{
    return QStringLiteral("CREATE TABLE T_GamenKekka (Id_Tool TEXT NOT NULL, Id_Hihokensha INTEGER NOT NULL, "
                          "NgFlag TEXT, NgText TEXT);"
                          "CREATE TABLE T_HihokenshaJyoho (Id_Tool TEXT NOT NULL, Id_Hihokensha INTEGER NOT NULL, "
                          "Chanel TEXT, KeisanKijyunbi TEXT, Haraikomihouhou TEXT, HaraikomihouhouKeisu INTEGER, "
                          "Jikkozeiritsu INTEGER, PSKubun TEXT, Yuryotai TEXT, Jyokenkeiyaku TEXT, Ninzu INTEGER, "
                          "Hihokensha_Shimei TEXT, Hihokensha_SeibetsuCode TEXT, Hihokensha_Seinengappi TEXT, "
                          "Hihokensha_Age INTEGER, Zennokaisu INTEGER, Hokenryo_Gokei INTEGER, "
                          "Hokenryo_Zenno INTEGER, Hokenryo_Shokai INTEGER, Keiyakusha_Shimei TEXT, "
                          "Keiyakusha_SeibetsuCode TEXT, Uketorinin_Shibo_Shimei TEXT, "
                          "Uketorinin_Manki_Shimei TEXT, Hihokensha_Kana TEXT, Hihokensha_Yubinbango TEXT, "
                          "Hihokensha_Jyusho TEXT, Hihokensha_Tel TEXT, Hihokensha_Shigotonaiyo TEXT, "
                          "Hihokensha_Yakushoku TEXT, Hihokensha_ShokugyoCode TEXT, Hihokensha_Nenshu TEXT, "
                          "Hihokensha_Sentakuhouhou TEXT, HaraikatahenkoNendo INTEGER);"
                          "CREATE TABLE T_SekkeiJyoho (Id_Tool TEXT NOT NULL, Id_Hihokensha INTEGER NOT NULL, "
                          "Id_Shohin INTEGER NOT NULL, Hoken_ShohinCode TEXT, Hoken_ShohinMeisho TEXT, "
                          "Hoken_KataCode TEXT, Hoken_KataMeisho TEXT, Hoken_Hokenkikan_Hyoji TEXT, "
                          "Hoken_Hokenkikan_Year INTEGER, Hoken_Haraikomikikan_Hyoji TEXT, "
                          "Hoken_Haraikomikikan_Year INTEGER, Hoken_Hokenkingaku INTEGER, Hoken_Hokenryo INTEGER, "
                          "Hoken_KogakuwaribikiFlag TEXT, Hoken_YuryotaiFlag TEXT, "
                          "Hoken_KataMeishoMoshikomi TEXT, Nenkinbarai_YearCnt INTEGER, "
                          "Hoken_KoshingoHokenryo INTEGER, UnyoriritsuCount INTEGER);");
}

QString gamenCtrlSchema()
{
    // T_YURYOTAI has no %1 and so no channel columns; the other two tables get them. "Default" is
    // quoted because it is an SQL keyword, and statements that name the column must quote it too.
    return withChannels("CREATE TABLE T_YURYOTAI (Yuryotai_Hyojimeisho TEXT NOT NULL, Yuryotai_Code TEXT NOT NULL);"
                        "CREATE TABLE T_GAMEN_RYOHYO (Category TEXT NOT NULL, Ryohyo_Hyoji TEXT NOT NULL, "
                        "\"Default\" INTEGER NOT NULL DEFAULT 0, Hyojijyun INTEGER NOT NULL, %1);"
                        "CREATE TABLE T_GAMEN_SHIKYUJIKEISU (Shikyujikeisu INTEGER NOT NULL, "
                        "\"Default\" INTEGER NOT NULL DEFAULT 0, Hyojijyun INTEGER NOT NULL, %1);");
}

QString commonSchema()
{
    // The periods of T_SaitekiSettei are TEXT while Nenrei is INTEGER, and none of its columns has
    // a default, so an insert has to state all seven.
    return QStringLiteral("CREATE TABLE CMSTM0026 (HaitouBunrui TEXT NOT NULL, NenkinHoshouKikan INTEGER NOT NULL, "
                          "NenkinGenshiritsu REAL);"
                          "CREATE TABLE T_SaitekiSettei (ShohinCode TEXT NOT NULL, SonkinType INTEGER NOT NULL, "
                          "Seibetsu INTEGER NOT NULL, Nenrei INTEGER NOT NULL, Kata TEXT NOT NULL, "
                          "Hokenkikan TEXT NOT NULL, Haraikomikikan TEXT NOT NULL);");
}

// Shared by Tansu1st, Tansu3rd and Toshisei, so a column added here appears in all three
// databases. The channel and Set columns default to 0: a row belongs to a channel or set only when
// its insert says so.
QString productListSchema()
{
    return withChannels("CREATE TABLE T_Hyoji (ShohinMeisho TEXT NOT NULL, ShohinCode TEXT NOT NULL, "
                        "ShutokuKubun TEXT NOT NULL, ShuShohinCode TEXT NOT NULL DEFAULT '', "
                        "HyojiJyun INTEGER NOT NULL, %1, Set1 INTEGER NOT NULL DEFAULT 0, "
                        "Set2 INTEGER NOT NULL DEFAULT 0, Set3 INTEGER NOT NULL DEFAULT 0);");
}

QString productSchema()
{
    // Each of the three tables takes the channel columns through its own %1. T_NaikiHokenkikan has
    // nine required columns besides them, four with the prefix Shu_ and their counterparts without
    // it, plus Hyojijyun.
    return withChannels("CREATE TABLE T_HyojiHokenshurui (ShohinCode TEXT NOT NULL, Name_Hyoji TEXT NOT NULL, "
                        "Name_Seishikimeisho TEXT NOT NULL, Hyoji_Default_Sum INTEGER NOT NULL DEFAULT 0, "
                        "Hyoji_Tani INTEGER, Haraizumi INTEGER DEFAULT 0, Nenkinbarai INTEGER DEFAULT 0, "
                        "Nenkinbaraiiko INTEGER DEFAULT 0, Haraikatahenko INTEGER DEFAULT 0, "
                        "Gengaku INTEGER DEFAULT 0, Shokirisk INTEGER DEFAULT 0, "
                        "Ikkatsumoshikomi INTEGER DEFAULT 0, %1);"
                        "CREATE TABLE T_HyojiKata (ShohinCode TEXT NOT NULL, KataCode TEXT NOT NULL, "
                        "Name_Hyoji TEXT NOT NULL, Name_Seishikimeisho TEXT, Name_Moshikomisho TEXT, "
                        "Hyojijyun INTEGER NOT NULL, %1);"
                        "CREATE TABLE T_NaikiHokenkikan (Shu_ShohinCode TEXT NOT NULL, "
                        "Shu_KataCode TEXT NOT NULL, Shu_Hokenkikan TEXT NOT NULL, "
                        "Shu_Haraikomikikan TEXT NOT NULL, ShohinCode TEXT NOT NULL, KataCode TEXT NOT NULL, "
                        "Hokenkikan TEXT NOT NULL, Haraikomikikan TEXT NOT NULL, Hyojijyun INTEGER NOT NULL, %1);");
}

// Used for creating System.mdb and for each later opening, so the setting must not change while a
// fixture lives. The other databases have an empty password.
QString systemPassword() { return platform::settings::Settings::current().systemMdbPassword(); }

} // namespace

PlanFixture::PlanFixture()
{
    if (!m_dir.isValid())
        throw std::runtime_error("no temporary folder");
    m_root = m_dir.path();
    // Clears what an earlier test left in the session; it has to come before the folders are set,
    // which it might otherwise undo.
    plenora::resetSession();
    plenora::session().folders = plenora::InstallFolders::fromRoot(m_root);
    const plenora::InstallFolders &f = plenora::session().folders;
    // Both folders must exist before the first Database::create() below puts a file in them.
    for (const QString &folder : {f.g_RateDir, f.g_SystemDir}) {
        if (!QDir().mkpath(folder))
            throw std::runtime_error("cannot create a test folder");
    }

    Database system = Database::create(f.g_SystemDir + QStringLiteral("/System.mdb"), systemPassword());
    system.executeScript(
        QStringLiteral("CREATE TABLE T_SYSTEM (Category TEXT, FilePath TEXT, Password TEXT, Remark TEXT);"
                       "CREATE TABLE T_FILEDIR (Category TEXT, FileDir TEXT, Remark TEXT);"));

    struct Place
    {
        QString category;
        QString path;
        QString schema;
    };
    // clang-format off
    const QList<Place> places = {
        {QStringLiteral("WorkTable"), f.g_SystemDir + QStringLiteral("/WorkTable.mdb"), workTableSchema()},
        {QStringLiteral("GamenCtrl"), f.g_SystemDir + QStringLiteral("/GamenCtrl.mdb"), gamenCtrlSchema()},
        {QStringLiteral("Tansu1st"), f.g_SystemDir + QStringLiteral("/Tansu1st.mdb"), productListSchema()},
        {QStringLiteral("Tansu3rd"), f.g_SystemDir + QStringLiteral("/Tansu3rd.mdb"), productListSchema()},
        {QStringLiteral("Toshisei"), f.g_SystemDir + QStringLiteral("/Toshisei.mdb"), productListSchema()},
        {QStringLiteral("Kyotsu"), f.g_RateDir + QStringLiteral("/Common.mdb"), commonSchema()},
    };
    // clang-format on
    for (const Place &place : places) {
        Database db = Database::create(place.path, QString());
        db.executeScript(place.schema);
        // The path is stored in full, and the empty password matches the one the database was just
        // created with.
        system.execute(QStringLiteral("INSERT INTO T_SYSTEM (Category, FilePath, Password) VALUES (?, ?, '')"),
                       {place.category, place.path});
    }
    // This path is a folder, not a file: the slash at its end tells open() to add the product
    // code. No product database exists yet at this point.
    system.execute(QStringLiteral("INSERT INTO T_SYSTEM (Category, FilePath, Password) VALUES (?, ?, '')"),
                   {QStringLiteral("ShohinJyoho"), f.g_RateDir + QStringLiteral("/")});
}

// Runs before m_dir is destroyed, so the session is reset while the files it points at are still
// there.
PlanFixture::~PlanFixture() { plenora::resetSession(); }

void PlanFixture::addProduct(const QString &code)
{
    // The file name must agree with what open() puts together: code "TT1" gives TT1.mdb in
    // g_RateDir, the folder registered for ShohinJyoho.
    Database db =
        Database::create(plenora::session().folders.g_RateDir + u'/' + code + QStringLiteral(".mdb"), QString());
    db.executeScript(productSchema());
}

void PlanFixture::dropCategory(const QString &category)
{
    Database system =
        Database::open(plenora::session().folders.g_SystemDir + QStringLiteral("/System.mdb"), systemPassword());
    // Only the registration goes; the database file stays. Rows a test needs in that category must
    // be added first, since open() throws for it afterwards. A category that is not registered is
    // no error here.
    system.execute(QStringLiteral("DELETE FROM T_SYSTEM WHERE Category = ?"), {category});
}

Database PlanFixture::open(const QString &category, const QString &productCode)
{
    Database system =
        Database::open(plenora::session().folders.g_SystemDir + QStringLiteral("/System.mdb"), systemPassword());
    auto rs = system.openRecordset(QStringLiteral("SELECT FilePath FROM T_SYSTEM WHERE Category = ?"), {category});
    if (rs.eof())
        throw std::runtime_error("no such category in the test installation");
    QString path = rs.field(0).toString();
    // For ShohinJyoho the path "<g_RateDir>/" with code "TT1" becomes "<g_RateDir>/TT1.mdb". For
    // the other categories the path is already a file and productCode is ignored.
    if (path.endsWith(u'/'))
        path += productCode + QStringLiteral(".mdb");
    return Database::open(path, QString());
}

void PlanFixture::execute(const QString &category, const QString &sql, const QVariantList &params,
                          const QString &productCode)
{
    // The Database is a temporary that lives for this one statement, so each call opens the file
    // anew.
    open(category, productCode).execute(sql, params);
}

QList<QVariantList> PlanFixture::rows(const QString &category, const QString &sql, const QVariantList &params,
                                      const QString &productCode)
{
    QList<QVariantList> result;
    // Held in a variable so that the database outlives the loop; a temporary inside the for
    // statement would be gone before the first row was read. A query without rows gives an empty
    // list.
    Database db = open(category, productCode);
    for (auto rs = db.openRecordset(sql, params); !rs.eof(); rs.moveNext()) {
        QVariantList row;
        for (int i = 0; i < rs.fieldCount(); ++i)
            row.append(rs.field(i));
        result.append(row);
    }
    return result;
}
