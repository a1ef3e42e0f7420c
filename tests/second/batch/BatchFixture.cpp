/*
 * Prepares an installation for the batch application tests and reads back the workbooks the
 * writers save. The constructor copies the templates and makes the installation the session's, and
 * addDesign() then puts insured persons and their products into the work tables. useKind() places
 * the kind and a matching bag in the session, where the writers find them. After a writer has run,
 * workFile() names its output and read() turns it into plain values to compare. Set-up errors are
 * thrown as exceptions.
 */
#include "BatchFixture.h"

#include "second/core/CLS_MOUSIKOMI09BHENSYU.h"
#include "second/core/CLS_MOUSIKOMI0CVHENSYU.h"
#include "second/core/CLS_MOUSIKOMICTHENSYU.h"
#include "second/core/CLS_MOUSIKOMIDIHENSYU.h"
#include "second/core/CLS_MOUSIKOMIWLM09AHENSYU.h"
#include "second/core/CLS_MOUSIKOMIWLM12HENSYU.h"
#include "second/core/QuorinSession.h"

#include "platform/db/Database.h"
#include "platform/excel/Application.h"
#include "platform/excel/Workbook.h"
#include "platform/excel/Worksheet.h"
#include "shell/CLS_SYSTEM.h"

#include <QDir>
#include <QFile>

#include <optional>
#include <stdexcept>

namespace batchtest {

namespace {

// Opens a new connection on each call and hands it to the caller, who owns it. A failed open
// throws, so no caller goes on with an empty optional.
platform::db::Database workTable()
{
    std::optional<platform::db::Database> db;
    if (!plenora::CLS_SYSTEM().ZOVFunc_SetDatabase(db, QStringLiteral("WorkTable"), QStringLiteral(" ")))
        throw std::runtime_error("the work tables do not open");
    return std::move(*db);
}

// Builds one INSERT from the map: the keys A and B give "(A,B) VALUES (?,?)". Names, marks and
// values are collected in one pass, so their positions agree. Only the values are bound; table and
// column names go into the statement as text and must come from the test code.
void insert(platform::db::Database &db, const QString &table, const QVariantMap &row)
{
    QStringList names, marks;
    QVariantList values;
    for (auto it = row.begin(); it != row.end(); ++it) {
        names << it.key();
        marks << QStringLiteral("?");
        values << it.value();
    }
    db.execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(table, names.join(u','), marks.join(u',')),
               values);
}

} // namespace

// A complete insured person from which a test changes only the columns it cares about. The age is
// stored, not computed: born on 1975-01-02 he is 41 on 2016-07-01, so a test that changes one of
// the dates may have to change the age too. The premium is stored times 10000, as 123450000 for
// 12345.
QVariantMap insuredDefaults()
{
    return {{QStringLiteral("KeisanKijyunbi"), QStringLiteral("20160701")},
            {QStringLiteral("Keiyakusha_Shimei"), QStringLiteral(" 株式会社テスト ")},
            {QStringLiteral("Hihokensha_Shimei"), QStringLiteral("試験　太郎")},
            {QStringLiteral("Hihokensha_Kana"), QStringLiteral("ｼｹﾝ ﾀﾛｳ")},
            {QStringLiteral("Hihokensha_Yubinbango"), QStringLiteral("123-4567")},
            {QStringLiteral("Hihokensha_Jyusho"), QStringLiteral("東京都港区一丁目")},
            {QStringLiteral("Hihokensha_Tel"), QStringLiteral("03-1111-2222")},
            {QStringLiteral("Hihokensha_Nenshu"), QStringLiteral("650")},
            {QStringLiteral("Hihokensha_SeibetsuCode"), QStringLiteral("1")},
            {QStringLiteral("Hihokensha_Seinengappi"), QStringLiteral("19750102")},
            {QStringLiteral("Hihokensha_Age"), 41},
            {QStringLiteral("Hihokensha_ShokugyoCode"), QStringLiteral("A12")},
            {QStringLiteral("Haraikomihouhou"), QStringLiteral("月払（口座振替）")},
            {QStringLiteral("Hokenryo_Shokai"), qint64(12345) * 10000}};
}

BatchInstallation::BatchInstallation()
{
    // Every template of the build (the batch forms, the representative
    // applications and the confirmation sheets).
    const QString folder = m_inst.root() + QStringLiteral("/TEMPLATE");
    QDir().mkpath(folder);
    const QDir built(QStringLiteral(PLENORA_BIN_DIR "/TEMPLATE"));
    // A template already in the folder is kept, and the test for it is needed because
    // QFile::copy() fails on an existing target.
    for (const QString &file : built.entryList(QDir::Files))
        if (!QFile::exists(folder + u'/' + file) && !QFile::copy(built.filePath(file), folder + u'/' + file))
            throw std::runtime_error("cannot copy the templates");
    // Done last, so the session never points to an installation whose templates are incomplete.
    m_inst.useAsSession();
}

// Writes one row for each insured and, below it, one row for each product, so two insured with
// three products give six product rows. The design is added to what the tables hold; nothing is
// deleted first.
void BatchInstallation::addDesign(const QString &toolId, const std::vector<Insured> &insured,
                                  const std::vector<Product> &products)
{
    platform::db::Database db = workTable();
    for (const Insured &p : insured) {
        QVariantMap row = insuredDefaults();
        // The entry noProducts is a switch for this function and not a column, so it must not
        // reach the INSERT. Its presence alone counts, whatever its value.
        for (auto it = p.columns.begin(); it != p.columns.end(); ++it)
            if (it.key() != QLatin1String("noProducts"))
                row.insert(it.key(), it.value());
        // Set after the test's own columns, so these cannot replace the two ids that tie the
        // product rows to the insured.
        row.insert(QStringLiteral("Id_Tool"), toolId);
        row.insert(QStringLiteral("Id_Hihokensha"), p.id);
        insert(db, QStringLiteral("T_HihokenshaJyoho"), row);
        if (p.columns.contains(QStringLiteral("noProducts")))
            continue;
        // The numbering starts again at 1 for each insured and follows the order of the list.
        int n = 0;
        for (const Product &l : products) {
            // Amounts are stored times 10000, so 500 becomes 5000000. A null amount stays null and
            // does not turn into 0.
            const QVariant amount = l.amountYen.isNull() ? QVariant() : QVariant(l.amountYen.toLongLong() * 10000);
            insert(db, QStringLiteral("T_SekkeiJyoho"),
                   {{QStringLiteral("Id_Tool"), toolId},
                    {QStringLiteral("Id_Hihokensha"), p.id},
                    {QStringLiteral("Id_Shohin"), ++n},
                    {QStringLiteral("Hoken_ShohinCode"), l.code},
                    {QStringLiteral("Hoken_ShohinMeisho"), l.name},
                    {QStringLiteral("Hoken_KataMeishoMoshikomi"), l.kataMoshikomi},
                    {QStringLiteral("Hoken_KataMeisho"), l.kata},
                    {QStringLiteral("Hoken_KataCode"), l.kataCode},
                    {QStringLiteral("Hoken_Hokenkikan_Hyoji"), QStringLiteral("終身")},
                    {QStringLiteral("Hoken_Haraikomikikan_Hyoji"), QStringLiteral("60歳")},
                    {QStringLiteral("Hoken_Haraikomikikan_Year"), l.haraiYear},
                    {QStringLiteral("Hoken_Hokenkingaku"), amount},
                    {QStringLiteral("Nenkinbarai_YearCnt"), l.nenkinYears}});
        }
    }
}

// Starts a kind with a new, empty bag. WT2 and WS2 share one class, and a code not named here, TF1
// among them, gets the last one without an error.
std::shared_ptr<quorin::RepresentativeBag> BatchInstallation::useKind(const QString &kind)
{
    using namespace quorin;
    std::shared_ptr<RepresentativeBag> bag;
    if (kind == QLatin1String("WU1"))
        bag = std::make_shared<CLS_MOUSIKOMI09BHENSYU>();
    else if (kind == QLatin1String("CS3"))
        bag = std::make_shared<CLS_MOUSIKOMICTHENSYU>();
    else if (kind == QLatin1String("WT2") || kind == QLatin1String("WS2"))
        bag = std::make_shared<CLS_MOUSIKOMIWLM09AHENSYU>();
    else if (kind == QLatin1String("WV2"))
        bag = std::make_shared<CLS_MOUSIKOMIWLM12HENSYU>();
    else if (kind == QLatin1String("DI2"))
        bag = std::make_shared<CLS_MOUSIKOMIDIHENSYU>();
    else
        bag = std::make_shared<CLS_MOUSIKOMI0CVHENSYU>();
    // Kind and bag are replaced together so that they always fit each other. The session and the
    // caller share the same bag, so values the test sets on the result are what the writers see.
    session().g_Kind = kind;
    session().g_Bag = bag;
    return bag;
}

QString BatchInstallation::workFile(bool copies) const
{
    // The copies have a file of their own, so printing both ways leaves both results to be
    // compared.
    return m_inst.otherFile(copies ? QStringLiteral("一括申込書控.xlsx") : QStringLiteral("一括申込書.xlsx"));
}

// Copies names, protection, texts and font sizes into plain structures, in the order of the
// sheets, so the result can be used after the workbook is gone. Sheets and boxes are counted from
// 1.
std::vector<SavedSheet> BatchInstallation::read(const QString &path, const QString &password)
{
    platform::excel::Application app;
    platform::excel::Workbook &book = app.Workbooks().Open(path, password);
    std::vector<SavedSheet> sheets;
    for (int s = 1; s <= book.Sheets().Count(); ++s) {
        platform::excel::Worksheet &ws = book.Sheets(s);
        SavedSheet sheet{ws.Name(), ws.ProtectContents(), {}, {}};
        const int boxes = ws.TextBoxes().Count();
        for (int i = 1; i <= boxes; ++i) {
            const platform::excel::TextBox box = ws.TextBoxes(i);
            sheet.text.insert(box.Name(), box.Text());
            sheet.size.insert(box.Name(), box.Characters().Font().Size());
        }
        sheets.push_back(sheet);
    }
    // Everything needed has been copied by now; the references to the workbook and its sheets must
    // not be used after this.
    app.Quit();
    return sheets;
}

} // namespace batchtest
