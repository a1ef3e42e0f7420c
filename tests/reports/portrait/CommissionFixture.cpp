/*
 * Queues table rows in memory, then writes them out as a small installation in a temporary folder
 * for the commission workbook tests. rows() and twoInsuredDesign() fill the shared list, and
 * build() hands it over, so rows queued after build() do not reach that installation. build() also
 * points the session's folders at the temporary root, and the destructor resets the session.
 */
#include "tests/reports/portrait/CommissionFixture.h"

#include "shell/Session.h"

#include "platform/excel/TemplateBuilder.h"
#include "platform/text/Money.h"

#include <QDir>
#include <QFile>

#include <stdexcept>

namespace plenora::testing {

namespace {
QVariant yen(double amount) { return QVariant::fromValue(platform::text::Money::fromDouble(amount)); }
} // namespace

CommissionFixture::CommissionFixture()
{
    // QTemporaryDir reports a failed creation only through isValid(), so the check comes before
    // any path is built from it.
    if (!m_dir.isValid())
        throw std::runtime_error("no temporary folder");
}

// The body runs before m_dir is destroyed and deletes its folder, so the session is reset first.
CommissionFixture::~CommissionFixture() { resetSession(); }

void CommissionFixture::rows(const QString &category, const QString &table, const QVariantMap &values)
{
    // keys() and values() of a QVariantMap both follow key order, so column n belongs to value n.
    // Each call appends its own one-row entry, even for a table already queued.
    m_rows.append({category, QString(), table, values.keys(), {values.values()}});
}

void CommissionFixture::twoInsuredDesign()
{
    rows(QStringLiteral("UserData"), QStringLiteral("T_DairitenJyoho"),
         {{"ID", 12}, {"Dairitenmei", QStringLiteral(" さくら保険事務所 ")}});
    // The id doubles as Ninzu, giving 1 + 2 = 3 persons: a first-year commission of 8,120 per
    // person totals 24,360.
    for (int id : {1, 2}) {
        rows(QStringLiteral("WorkTable"), QStringLiteral("T_HihokenshaJyoho"),
             {{"Id_Tool", QStringLiteral("MKT1101")},
              {"Id_Hihokensha", id},
              {"Ninzu", id},
              {"Hihokensha_Shimei", id == 1 ? QStringLiteral("山田太郎 ") : QStringLiteral("山田花子")},
              {"Hihokensha_Age", 30 + id},
              {"Keiyakusha_Shimei", id == 1 ? QStringLiteral("株式会社さくら") : QStringLiteral("別の契約者")}});
        const QList<std::tuple<int, QString, QString, double, double>> lines = {
            {1, QStringLiteral("WL6"), QStringLiteral("終身保険"), 10000000, 20000},
            {2, QStringLiteral("IC1"), QStringLiteral("患者申出療養給付"), 10000, 300}};
        for (const auto &[shohin, code, name, sum, premium] : lines) {
            rows(QStringLiteral("WorkTable"), QStringLiteral("T_SekkeiJyoho"),
                 {{"Id_Tool", QStringLiteral("MKT1101")},
                  {"Id_Hihokensha", id},
                  {"Id_Shohin", shohin},
                  {"Hoken_ShohinCode", code},
                  {"Hoken_ShohinMeisho", name},
                  {"Hoken_Hokenkikan_Hyoji", QStringLiteral("終身")},
                  {"Hoken_Haraikomikikan_Hyoji", QStringLiteral("60歳")},
                  {"Hoken_Hokenkingaku", yen(sum)},
                  {"Hoken_Hokenryo", yen(premium)}});
            // First year 40 % (cut rates: 0.40 of the premium), later 5 %.
            rows(QStringLiteral("WorkTable"), QStringLiteral("T_Commission"),
                 {{"Id_Tool", QStringLiteral("MKT1101")},
                  {"Id_Hihokensha", id},
                  {"Id_Shohin", shohin},
                  {"Hokenryo_Gokei", yen(premium)},
                  {"Ninzu", id},
                  {"First_Tekiyo_Ritsu", yen(0.4)},
                  {"First_Tekiyo_Gaku", yen(premium * 0.4)},
                  {"Next_Tekiyo_Ritsu", yen(0.05)},
                  {"Next_Tekiyo_Gaku", yen(premium * 0.05)},
                  {"Total_Gaku", yen(premium * 0.4 * 12)}});
        }
    }
}

void CommissionFixture::build(const QString &lastAgBr)
{
    install::makeMinimalInstallation(m_dir.path(), m_rows);
    session().folders = InstallFolders::fromRoot(m_dir.path());
    QDir().mkpath(m_dir.filePath(QStringLiteral("TEMPLATE")));
    platform::excel::TemplateBuilder::buildFile(
        QStringLiteral(PLENORA_SOURCE_DIR "/install/templates/手数料試算書.xltx.json"),
        m_dir.filePath(QStringLiteral("TEMPLATE/手数料試算書.xltx")));
    // A null string skips this step, while an empty but non-null one still writes an empty file.
    if (!lastAgBr.isNull()) {
        QFile ini(m_dir.filePath(QStringLiteral("OTHER/LASTAGBR.ini")));
        if (!ini.open(QIODevice::WriteOnly))
            throw std::runtime_error("cannot write LASTAGBR.ini");
        ini.write(lastAgBr.toUtf8());
    }
}

QString CommissionFixture::workFile() const { return m_dir.filePath(QStringLiteral("OTHER/手数料試算書.xlsx")); }

} // namespace plenora::testing
