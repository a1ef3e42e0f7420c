#pragma once

#include "dormant/toshisei/CLS_TOSHISEI.h"

#include "install/builder/InstallationBuilder.h"
#include "install/generator/UnitLinkedData.h"
#include "platform/text/Money.h"

#include <QList>
#include <QString>
#include <QTemporaryDir>
#include <QVariant>
#include <QVariantMap>

#include <optional>

namespace plenora::testing {

// A minimal installation for the unit-linked calculation and illustration:
// either exactly the rows a test states (small rate tables whose figures can
// be worked out by hand), or the demo data of the products the investment-type
// illustration reads (UL1, WL6, EP1, the common database, the agencies and
// the report tables), generated as the demo installation has them.
//
//   ToshiseiFixture fx;
//   fx.insured({.age = 40});
//   fx.line({.hokiText = "20年", .hoki = 20});
//   fx.valueRow({.table = "CMSTM0209", .hoki = 20, .rates = {8250, …}});
//   fx.build();
class ToshiseiFixture
{
public:
    static inline const QString Tool = QStringLiteral("MKT3001");

    struct Insured
    {
        int id = 1;
        QString kijyunbi = QStringLiteral("20261001");
        QString haraikata = QStringLiteral("月払（口座振替）");
        int keisu = 12;
        int age = 40;
        QString sex = QStringLiteral("1");
        int zennokaisu = 0;
        double shokai = 0;
        QString name = {};
        QString contractor = {};
    };
    struct Line
    {
        int insured = 1;
        int id = 1;
        QString product = QStringLiteral("UL1");
        QString kata = QStringLiteral("A");
        QString hokiText = QStringLiteral("20年");
        int hoki = 20;
        QString haraText = QStringLiteral("20年");
        int hara = 20;
        double sum = 10000000;
        double premium = 40000;
        int count = 3;
        QString name = QStringLiteral("変額保険（有期型）");
    };
    // One row of a surrender-value table; `rates` holds year 1 at index 0.
    struct ValueRow
    {
        QString table = QStringLiteral("CMSTM0209");
        QString product = QStringLiteral("UL1");
        QString kata = QStringLiteral("A");
        int hoki = 20;
        int hara = 20;
        int age = 40;
        double unyouRitsu = 3.5;
        QString haraikata = QStringLiteral("08");
        QList<double> male = {};
        QList<double> female = {};
    };
    // One row of CMSTM0224 (or, with product WL6, CMSTM0024 single premiums).
    struct PaidUpRow
    {
        QString product = QStringLiteral("UL1");
        QString kata = QStringLiteral("A");
        int hoki = 20;
        int hara = 20;
        QString sex = QStringLiteral("1");
        int age = 40;
        double unyouritsu = 3.5;
        QList<double> rates = {};
    };
    // A product's T_HyojiHokenshurui and CMSTM0031 rows.
    struct Product
    {
        QString code = QStringLiteral("UL1");
        QString kata = QStringLiteral("A");
        QString kataName = QStringLiteral("基本型");
        double hyojiTani = 10000;
        double minimum = 100000;
        int ritsutani = 4;
        QString validFrom = QStringLiteral("2000-01-01");
        QString validTo = QStringLiteral("2099-12-31");
    };

    ToshiseiFixture();
    ~ToshiseiFixture();

    void insured(const Insured &insured);
    void line(const Line &line);
    // The T_Unyoritsu rows of one return number: `percent` in every year.
    void returns(int insured, int number, double percent);
    void product(const Product &product);
    void validity(const Product &product); // a further CMSTM0031 row
    void valueRow(const ValueRow &row);
    void paidUpRow(const PaidUpRow &row);
    // A projection row of T_SuiiJyohoT (values in yen, returns in percent).
    void projection(int year, const QList<double> &values, const QList<double> &returns, int insured = 1,
                    double cumulative = 0);
    void rows(const QString &category, const QString &productCode, const QString &table, const QVariantMap &values);
    // Adds the demo data of UL1 (its rate rows for `keys`), WL6, EP1, the
    // common and report tables.
    void demoData(const install::UnitLinkedKeys &keys = install::UnitLinkedKeys::demo());

    // Builds the installation and points the session's folders at it.
    void build();
    // Copies the built templates of the investment-type illustration into
    // the installation's TEMPLATE folder (after build()).
    void installTemplates() const;
    // The demo design on the demo data, prepared as its caller does: insured
    // 1 (a man of 40 named 投資 太郎, contractor 投資 花子; UL1 "20年", 1 000 万円,
    // monthly, returns 0, 3.5 and 6 %) and insured 2 (an unnamed woman of 45;
    // "15年", 500 万円, returns 0 and 3.5 %); the projection, the paid-up trial at
    // year 6, the conversion and the annuity rows of both. Builds the
    // installation; throws std::runtime_error when a step fails.
    void unitLinkedDemoDesign();
    QString root() const { return m_dir.path(); }

    QList<QVariantList> query(const QString &sql, const QVariantList &params = {}) const;
    void execute(const QString &sql, const QVariantList &params = {}) const;
    qint64 count(const QString &table, const QString &condition = QString()) const;
    // A money cell of the work tables as yen.
    double yenAt(const QString &sql, const QVariantList &params = {}) const;

private:
    QTemporaryDir m_dir;
    QList<install::TableData> m_rows;
    std::optional<install::UnitLinkedKeys> m_demo;
};

inline QVariant yen(double amount) { return QVariant::fromValue(platform::text::Money::fromDouble(amount)); }

// Returns of every policy year 1 to 99 at `percent`.
CLS_TOSHISEI::YearValues everyYear(double percent);

} // namespace plenora::testing
