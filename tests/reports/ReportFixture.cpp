/*
 * Gathers table rows in memory and turns them into an installation inside a temporary folder, on
 * which the report writers can then run. The row helpers end in rows(), which only appends to a
 * list, so nothing reaches the disk until build(). Rows and the two ini texts therefore have to be
 * set before build(). The last step of build() redirects the shared session to the new folder.
 * savedSheets() and executeOnWork() work on the files of that folder and need it built.
 */
#include "tests/reports/ReportFixture.h"

#include "shell/CLS_SYSTEM.h"
#include "shell/Session.h"

#include "platform/db/Database.h"
#include "platform/excel/Application.h"
#include "platform/excel/Workbook.h"
#include "platform/excel/Worksheet.h"
#include "platform/settings/Settings.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>

namespace plenora::testing {

using namespace Qt::StringLiterals;

namespace {

// Money columns hold ten-thousandths of a yen as an integer: 12345 yen is stored as 123450000.
// Amounts passed to rows() directly must be scaled by the caller.
qint64 raw(qint64 yen) { return yen * 10000; }

void writeFile(const QString &path, const QString &content)
{
    QFile file(path);
    // Opened without the Text flag, so the CR LF in the content is written unchanged on every
    // platform.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw std::runtime_error("cannot write " + path.toStdString());
    file.write(content.toUtf8());
}

} // namespace

QString lastAgBrFor(const QString &channel, const QString &agentNo)
{
    // The lines are joined with CR LF and closed with one more, so a caller can append a further
    // line, such as a second AGENTNO, without merging it into the CHANEL line.
    return QStringList{u"BRNAME   :東京中央支社"_s, u"BRADDRESS:東京都千代田区丸の内一丁目1番1号"_s,
                       u"BRTEL    :03-1234-5678"_s, u"AGENTNO  :"_s + agentNo,
                       u"SOSASHA  :demo"_s,         u"TREATMENT:田中　一郎"_s,
                       u"COMMODE  :FALSE"_s,        u"CHANEL   :"_s + channel}
               .join(u"\r\n"_s)
           + u"\r\n"_s;
}

ReportFixture::ReportFixture()
    : lastAgBr(lastAgBrFor(u"AG"_s))
{
    using C = HosyouControl;
    screen.setToolId(u"MKT1101"_s);
    screen.setText(C::cbZokugara, 0, u"法人"_s);
    screen.setText(C::txtOkyakuName, 0, u"株式会社ゾヴ商事"_s);
    screen.setText(C::txtName, 0, u"山田太郎"_s);
    // Shows the same person as the defaults of Insured: Showa 55 is 1925 + 55 = 1980, which
    // matches the birth date 19800102, and on 1 April of Reiwa 8 (2026) the age is 46. Change the
    // two together.
    screen.setText(C::cbYear, 0, u"昭和"_s);
    screen.setText(C::txtYear, 0, u"55"_s);
    screen.setText(C::txtMonth, 0, u"1"_s);
    screen.setText(C::txtDay, 0, u"2"_s);
    screen.setText(C::txtYears, 0, u"46"_s);
    screen.setText(C::txtCalDate, 0, u"令和8年4月1日"_s);
    screen.setText(C::txtBeforeCnt, 0, u"0"_s);
    // ID 12 is the agent number lastAgBrFor() writes unless told otherwise. The row with ID 0
    // holds input prompts in place of agency data.
    rows({u"UserData"_s,
          QString(),
          u"T_DairitenJyoho"_s,
          {u"ID"_s, u"Dairitentoriatsukaisha"_s, u"Dairitenmei"_s, u"Dairitenjyusho"_s, u"Dairitendenwabango"_s},
          {{12, u"佐藤　花子"_s, u"さくら保険事務所"_s, u"大阪府大阪市北区梅田二丁目2番2号"_s, u"06-2345-6789"_s},
           {0, u"（入力してください）"_s, u"代理店名を入力"_s, u"  "_s, u"入力"_s}}});
    rows({u"GamenCtrl"_s,
          QString(),
          u"T_YURYOTAI"_s,
          {u"Yuryotai_Hyojimeisho"_s, u"Yuryotai_Code"_s, u"Yuryotai_Seishikimeisho"_s},
          {{u"標準"_s, u"0"_s, u"標準体料率"_s}, {u"優良体"_s, u"1"_s, u"優良体料率（非喫煙）"_s}}});
}

// Adds one entry per call, also when an earlier call already named the same table.
void ReportFixture::rows(const install::TableData &data) { m_rows.append(data); }

void ReportFixture::insured(const Insured &r)
{
    // The contractor is also written as both beneficiaries. The tax rate uses the money scale;
    // adding 0.5 before the cast rounds it, so 0.3062 becomes 3062 even if the floating-point
    // product falls just short of that.
    rows({u"WorkTable"_s,
          QString(),
          u"T_HihokenshaJyoho"_s,
          {u"Id_Tool"_s, u"Id_Hihokensha"_s, u"KeisanKijyunbi"_s, u"Haraikomihouhou"_s, u"Keiyakusha_Shimei"_s,
           u"Hihokensha_Shimei"_s, u"Hihokensha_Seinengappi"_s, u"Hihokensha_Age"_s, u"Hihokensha_SeibetsuCode"_s,
           u"Zennokaisu"_s, u"Hokenryo_Gokei"_s, u"Hokenryo_Zenno"_s, u"Hokenryo_Shokai"_s, u"Jikkozeiritsu"_s,
           u"Yuryotai"_s, u"Ninzu"_s, u"Uketorinin_Shibo_Shimei"_s, u"Uketorinin_Manki_Shimei"_s},
          {{r.tool, r.id, r.kijyunbi, r.haraikata, r.contractor, r.name, r.birth, r.age, r.sex, r.zennokaisu,
            raw(r.gokei), raw(r.zenno), raw(r.shokai), qint64(r.taxRate * 10000 + 0.5), r.yuryotai, 1, r.contractor,
            r.contractor}}});
}

void ReportFixture::line(const Line &r)
{
    rows({u"WorkTable"_s,
          QString(),
          u"T_SekkeiJyoho"_s,
          {u"Id_Tool"_s, u"Id_Hihokensha"_s, u"Id_Shohin"_s, u"Hoken_ShohinCode"_s, u"Hoken_ShohinMeisho"_s,
           u"Hoken_KataCode"_s, u"Hoken_KataMeisho"_s, u"Hoken_Hokenkikan_Hyoji"_s, u"Hoken_Hokenkikan_Year"_s,
           u"Hoken_Haraikomikikan_Hyoji"_s, u"Hoken_Haraikomikikan_Year"_s, u"Hoken_Hokenkingaku"_s,
           u"Hoken_Hokenryo"_s, u"Hoken_KogakuwaribikiFlag"_s, u"Hoken_YuryotaiFlag"_s, u"Hoken_KoshingoHokenryo"_s,
           u"Nenkinbarai_YearCnt"_s},
          {{r.tool, r.insured, r.id, r.product, r.name, r.kata, r.kataName, r.hoki, r.hokiYear, r.hara, r.haraYear,
            raw(r.sum), raw(r.premium), r.kogaku, r.yuryotaiFlag, raw(r.koshingo), r.nenkin}}});
    // A second line with the same product adds no further entry here. The row list is empty, so
    // this names only the table and its columns; note() uses the same columns for the texts.
    if (!m_products.contains(r.product)) {
        m_products << r.product;
        // Every product of a design has its rate database.
        rows({u"ShohinJyoho"_s,
              r.product,
              u"T_Mongon"_s,
              {u"KataCode"_s, u"Category"_s, u"Date_From"_s, u"Date_To"_s, u"HyojiJyun"_s, u"Mongon1"_s, u"Mongon2"_s},
              {}});
    }
}

void ReportFixture::yearly(int from, int to, int insured, const QString &tool)
{
    QList<QVariantList> list;
    // The amounts follow from the year alone. Year 3 gives premiums 300000, refund 240000, loss
    // 150000, accumulated loss 50000 * 3 * 4 / 2 = 300000 (50000 + 100000 + 150000), tax effect
    // 45930 and net burden 300000 - 45930 = 254070. The ratios 0.8 and 0.9 are constants. If
    // `from` is above `to`, the table gets no rows.
    for (int y = from; y <= to; ++y) {
        list.append({tool, insured, y, 12, raw(10000000), raw(100000LL * y), raw(80000LL * y), 0.8, raw(50000LL * y),
                     raw(50000LL * y * (y + 1) / 2), raw(15310LL * y), raw(100000LL * y - 15310LL * y), 0.9, raw(0),
                     raw(0), raw(80000LL * y)});
    }
    rows({u"WorkTable"_s,
          QString(),
          u"T_SuiiJyoho"_s,
          {u"Id_Tool"_s, u"Id_Hihokensha"_s, u"Year"_s, u"Month"_s, u"Hokenkingaku"_s, u"Hokenryoruikei"_s,
           u"Haraimodoshikin"_s, u"Henreiritsu"_s, u"Sonkingaku"_s, u"Sonkingakuruikei"_s, u"Zeikeigenkokaruikei"_s,
           u"Jisshitsufutangaku"_s, u"Jisshitsuhenreiritsu"_s, u"Mikeikahokenryo"_s, u"Kabunhokenryo"_s,
           u"Kaiyakujiuketorigaku"_s},
          list});
}

void ReportFixture::monthly(int years, int insured, const QString &tool)
{
    QList<QVariantList> list;
    for (int y = 1; y <= years; ++y) {
        for (int m = 1; m <= 12; ++m) {
            // Counts months from the start of the contract, so amounts keep growing across years.
            // Year 2, month 3 is month 15: premiums 150000, refund 120000, tax effect 22965, net
            // burden 127035, and a last column of 120000 + 100 + 200 = 120300. Month 12 is
            // included, so yearly() for the same years, insured and tool would add a second row
            // for it.
            const qint64 months = (y - 1) * 12 + m;
            list.append({tool, insured, y, m, raw(10000000), raw(10000 * months), raw(8000 * months), 0.8,
                         raw(5000 * months), raw(5000 * months), raw(1531 * months),
                         raw(10000 * months - 1531 * months), 0.9, raw(100), raw(200), raw(8000 * months + 300)});
        }
    }
    rows({u"WorkTable"_s,
          QString(),
          u"T_SuiiJyoho"_s,
          {u"Id_Tool"_s, u"Id_Hihokensha"_s, u"Year"_s, u"Month"_s, u"Hokenkingaku"_s, u"Hokenryoruikei"_s,
           u"Haraimodoshikin"_s, u"Henreiritsu"_s, u"Sonkingaku"_s, u"Sonkingakuruikei"_s, u"Zeikeigenkokaruikei"_s,
           u"Jisshitsufutangaku"_s, u"Jisshitsuhenreiritsu"_s, u"Mikeikahokenryo"_s, u"Kabunhokenryo"_s,
           u"Kaiyakujiuketorigaku"_s},
          list});
}

void ReportFixture::matrix(const QString &code, const QVariant &kata, const QString &statements)
{
    // Each character fills one of the Text columns, so the string must have exactly six. "100010"
    // gives 1, 0, 0, 0, 1, 0; a character other than '1' counts as 0.
    QVariantList row{code, kata};
    for (const QChar c : statements)
        row << int(c == u'1');
    rows({u"WorkTable"_s,
          QString(),
          u"T_IkouHaakuMatrix"_s,
          {u"SyohinCode"_s, u"SyohinKata"_s, u"Text1"_s, u"Text2"_s, u"Text3"_s, u"Text4"_s, u"Text5"_s, u"Text6"_s},
          {row}});
}

void ReportFixture::note(const QString &product, const QString &kata, const QString &mongon1, const QString &mongon2,
                         const QString &category)
{
    // The validity runs from 2000 to 2099, which covers the dates the fixture uses. HyojiJyun is 1
    // for each note added here.
    rows({u"ShohinJyoho"_s,
          product,
          u"T_Mongon"_s,
          {u"KataCode"_s, u"Category"_s, u"Date_From"_s, u"Date_To"_s, u"HyojiJyun"_s, u"Mongon1"_s, u"Mongon2"_s},
          {{kata, category, 20000101, 20991231, 1, mongon1, mongon2}}});
}

void ReportFixture::build()
{
    install::makeMinimalInstallation(root(), m_rows);
    // The templates the build made for the demo installation.
    const QString source = QStringLiteral(PLENORA_BIN_DIR) + u"/TEMPLATE"_s;
    const QString target = root() + u"/TEMPLATE"_s;
    QDir().mkpath(target);
    for (const QString &name : QDir(source).entryList(QDir::Files)) {
        // QFile::copy does not overwrite, so a file of that name already in the target has to go
        // first.
        QFile::remove(target + u'/' + name);
        if (!QFile::copy(source + u'/' + name, target + u'/' + name))
            throw std::runtime_error("cannot copy template " + name.toStdString());
    }
    // Both files are removed before the optionals are looked at, so an empty optional really
    // leaves no file, whatever the installation step put there.
    QFile::remove(otherDir() + u"/LASTAGBR.ini"_s);
    QFile::remove(otherDir() + u"/BOBUNBANGO.ini"_s);
    if (lastAgBr)
        writeFile(otherDir() + u"/LASTAGBR.ini"_s, *lastAgBr);
    if (bobunbango)
        writeFile(otherDir() + u"/BOBUNBANGO.ini"_s, *bobunbango);
    // Comes last: if a step above throws, the session keeps its previous folders. The session is
    // shared, so the fixture built most recently is the one in effect.
    session().folders = InstallFolders::fromRoot(root());
}

QStringList ReportFixture::savedSheets(const QString &password) const
{
    platform::excel::Application reader;
    // A separate instance reads the file from disk, so the result shows what was saved and not
    // what the writer still holds in memory. The names come back in the order of Worksheets(),
    // which tests compare.
    platform::excel::Workbook &book = reader.Workbooks().Open(workFile(), password);
    QStringList names;
    for (platform::excel::Worksheet *ws : book.Worksheets())
        names << ws->Name();
    return names;
}

void ReportFixture::executeOnWork(const QString &sql, const QVariantList &params) const
{
    // The work tables are keyed with their password of System.mdb.
    std::optional<platform::db::Database> db;
    // The optional is empty until this call fills it, so the result has to be checked before db is
    // used below.
    if (!CLS_SYSTEM().ZOVFunc_SetDatabase(db, u"WorkTable"_s, u" "_s))
        throw std::runtime_error("work tables do not open");
    db->execute(sql, params);
}

} // namespace plenora::testing
