#pragma once

#include <QString>
#include <QTemporaryDir>
#include <QVariantMap>

#include <install/builder/InstallationBuilder.h>

namespace plenora::testing {

// A minimal installation for the commission estimate workbook: its template
// built from the installation's source, LASTAGBR.ini with an agency number,
// the agency "さくら保険事務所" (ID 12), and a design of two insured with two
// product lines each and their T_Commission rows.
class CommissionFixture
{
public:
    CommissionFixture();
    ~CommissionFixture();

    // Rows of any table (amounts given in yen go in with yen()).
    void rows(const QString &category, const QString &table, const QVariantMap &values);
    // The standard design above.
    void twoInsuredDesign();
    void build(const QString &lastAgBr = QStringLiteral("AGENTNO  :12\n"));

    QString workFile() const; // OTHER/手数料試算書.xlsx
    QString root() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
    QList<install::TableData> m_rows;
};

} // namespace plenora::testing
