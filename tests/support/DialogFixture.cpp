/*
 * Collects rows in memory and turns them into an installation on disk in one go. Each helper
 * appends entries to m_rows, naming the category, the product code (empty where the table is not
 * per product), the table, its columns and one row of values; nothing is written until build()
 * hands the whole list to the builder. build() then points the shared session at the temporary
 * folder, so rows added after it stay out of the files. The values of an entry follow its columns
 * by position, so the two lists must be changed together.
 */
#include "tests/support/DialogFixture.h"

#include "shell/Session.h"

#include "platform/text/Money.h"

#include <stdexcept>

using install::TableData;
using platform::text::Money;

namespace {

QVariant yen(qint64 amount) { return QVariant::fromValue(Money::fromInteger(amount)); }

QString listCategory(const QString &group)
{
    // Any group other than "3" goes to the first list, so a mistyped group raises no error.
    return group == QStringLiteral("3") ? QStringLiteral("Tansu3rd") : QStringLiteral("Tansu1st");
}

} // namespace

DialogFixture::DialogFixture()
{
    // QTemporaryDir reports a failed creation through isValid() and does not throw, so it is
    // checked here, before a helper is used.
    if (!m_dir.isValid())
        throw std::runtime_error("no temporary folder");
}

// The body runs before the members are destroyed, so the session is reset while the folder of
// m_dir still exists.
DialogFixture::~DialogFixture() { plenora::resetSession(); }

void DialogFixture::listed(const QString &name, const QString &code, const QString &group, qint64 unit)
{
    // The size of m_rows before the append serves as HyojiJyun, which keeps products in the order
    // of the calls. On a fresh fixture the first product gets 0 and the second 2, as each call
    // appends two entries.
    m_rows.append({listCategory(group),
                   QString(),
                   QStringLiteral("T_Hyoji"),
                   {QStringLiteral("ShohinMeisho"), QStringLiteral("ShohinCode"), QStringLiteral("ShutokuKubun"),
                    QStringLiteral("HyojiJyun"), QStringLiteral("AG"), QStringLiteral("Set1")},
                   {{name, code, QStringLiteral("1"), m_rows.size(), true, true}}});
    m_rows.append({QStringLiteral("ShohinJyoho"),
                   code,
                   QStringLiteral("T_HyojiHokenshurui"),
                   {QStringLiteral("ShohinCode"), QStringLiteral("Name_Hyoji"), QStringLiteral("Name_Seishikimeisho"),
                    QStringLiteral("Hyoji_Tani"), QStringLiteral("Naiki_Tani"), QStringLiteral("Naiki_PTaniNen"),
                    QStringLiteral("Naiki_PTaniHannen"), QStringLiteral("Naiki_PTaniTsuki"),
                    QStringLiteral("Date_From"), QStringLiteral("Date_To"), QStringLiteral("AG")},
                   {{code, name, name, yen(unit), yen(1), yen(1), yen(1), yen(1), 20000101, 20991231, true}}});
}

void DialogFixture::kata(const QString &product, const QString &kataCode, const QString &name)
{
    // Hyojijyun comes from m_rows.size() here too, so it rises with each call but need not be
    // consecutive: after a single listed() the first kata gets 2.
    m_rows.append({QStringLiteral("ShohinJyoho"),
                   product,
                   QStringLiteral("T_HyojiKata"),
                   {QStringLiteral("ShohinCode"), QStringLiteral("KataCode"), QStringLiteral("Name_Hyoji"),
                    QStringLiteral("Hyojijyun"), QStringLiteral("AG")},
                   {{product, kataCode, name, m_rows.size(), true}}});
}

void DialogFixture::band(const QString &product, qint64 min, qint64 max, const QString &kataP, const QString &kata,
                         const QString &ryoritsu, const QString &from)
{
    // kataP fills both the P and the W column, and it must equal the kataP of a rate() call for
    // the two rows to match, as "C" does in the header's example.
    m_rows.append(
        {QStringLiteral("ShohinJyoho"),
         product,
         QStringLiteral("CMSTM0031"),
         {QStringLiteral("ShouhinCode"), QStringLiteral("KataCode"), QStringLiteral("RyouritsuTokuyakuCode"),
          QStringLiteral("PritsuyouKataCode"), QStringLiteral("WritsuyouKataCode"), QStringLiteral("Ritsutani"),
          QStringLiteral("KowariHanteiSMin"), QStringLiteral("KowariHanteiSMax"), QStringLiteral("TekiyouKaishibi"),
          QStringLiteral("TekiyouShuuryoubi")},
         {{product, kata, ryoritsu, kataP, kataP, 4, yen(min), yen(max), from, QStringLiteral("2099-12-31")}}});
}

void DialogFixture::rate(const QString &product, const QString &kataP, double rate, int hokenkikan, int haraikomikikan,
                         int age)
{
    m_rows.append(
        {QStringLiteral("ShohinJyoho"),
         product,
         QStringLiteral("CMSTM0005"),
         {QStringLiteral("ShouhinCode"), QStringLiteral("PritsuyouKataCode"), QStringLiteral("HokenKikan"),
          QStringLiteral("HaraikomiKikan"), QStringLiteral("HihokenshaNenrei"), QStringLiteral("M_NenBaraiPritsu")},
         {{product, kataP, hokenkikan, haraikomikikan, age, rate}}});
}

void DialogFixture::zenno(int count, double rate)
{
    // The row carries no product code because it belongs to the common category, not to one
    // product.
    m_rows.append({QStringLiteral("Kyotsu"),
                   QString(),
                   QStringLiteral("CMSTM0028"),
                   {QStringLiteral("ZennouKaisuu"), QStringLiteral("Zennouritsu"), QStringLiteral("TekiyouKaishibi"),
                    QStringLiteral("TekiyouShuuryoubi")},
                   {{count, rate, QStringLiteral("2000-01-01"), QStringLiteral("2099-12-31")}}});
}

void DialogFixture::preferredRisk(const QString &label, const QString &code)
{
    m_rows.append({QStringLiteral("GamenCtrl"),
                   QString(),
                   QStringLiteral("T_YURYOTAI"),
                   {QStringLiteral("Yuryotai_Hyojimeisho"), QStringLiteral("Yuryotai_Code")},
                   {{label, code}}});
}

void DialogFixture::build()
{
    // The files are written before the session is pointed at them, so an exception from the
    // builder leaves the session's folders as they were.
    install::makeMinimalInstallation(m_dir.path(), m_rows);
    plenora::session().folders = plenora::InstallFolders::fromRoot(m_dir.path());
}
