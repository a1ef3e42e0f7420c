#pragma once

#include "install/builder/InstallationBuilder.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

namespace install {

// Hand-checkable rows of one product for a minimal installation, so that a test
// states its own rates instead of depending on generated ones:
//
//   ProductFixture p("TST", "テスト定期保険");
//   p.kata("A", "基本型").terms("A", "10年", "10年").band("A", 0, 99999999, "A", 4)
//    .rate("A", 10, 10, 30, "M_NenBaraiPritsu", 25.0).limits(30, 1000000, 100000000);
//   install::makeMinimalInstallation(dir.path(), p.rows());
//
// Amounts are given in yen (stored as money, yen x 10 000); every row is offered
// on all demo channels and valid from 2000 to 2099. Cells a test does not state
// are NULL (rates) or 0 (flags).
class ProductFixture
{
public:
    explicit ProductFixture(QString code, QString name = QString(), double unitYen = 10000);

    // The product-master flags (PKeisanTeizo, KogawariShuGassan, AgeZero, CvSTekiyo)
    // and the renewal age.
    ProductFixture &flags(bool teizo, bool kogawari, bool ageZero, bool cvSTekiyo, int koshinAge = 0);
    ProductFixture &kata(const QString &code, const QString &name, const QString &keiri = QString());
    // A main-contract term combination of a kata, open at the ages from…to.
    ProductFixture &terms(const QString &kata, const QString &hoki, const QString &hara, int ageFrom = 0,
                          int ageTo = 99);
    // A size band: sums from…to (yen, inclusive) of the kata priced with the rate kata.
    ProductFixture &band(const QString &kata, double fromYen, double toYen, const QString &rateKata, int ritsutani);
    // One rate cell of CMSTM0005 (column such as "M_NenBaraiPritsu"); cells of
    // the same key go into one row.
    ProductFixture &rate(const QString &rateKata, int hokiYears, int haraYears, int age, const QString &column,
                         double value);
    // The sum limits of an entry age (yen).
    ProductFixture &limits(int age, double minYen, double maxYen, double maxSaishoYen = 0);
    // Lists the product as a main product in a product-list database ("Tansu1st" or "Tansu3rd").
    ProductFixture &listed(const QString &listCategory, int order = 1);

    // The rows, as TableData of category ShohinJyoho (and the list category).
    QList<TableData> rows() const;

private:
    QString m_code;
    QString m_name;
    double m_unitYen;
    bool m_teizo = false;
    bool m_kogawari = false;
    bool m_ageZero = false;
    bool m_cvSTekiyo = false;
    int m_koshinAge = 0;
    QList<QVariantList> m_katas;
    QList<QVariantList> m_terms;
    QList<QVariantList> m_bands;
    QMap<QString, QMap<QString, double>> m_rates; // key "kata|hoki|hara|age" → column → value
    QList<QVariantList> m_limits;
    QString m_listCategory;
    int m_listOrder = 0;
};

} // namespace install
