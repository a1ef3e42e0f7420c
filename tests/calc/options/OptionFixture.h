#pragma once

#include "plan/testing/FakeHosyouScreen.h"

#include "install/builder/InstallationBuilder.h"
#include "platform/text/Money.h"

#include <QList>
#include <QString>
#include <QTemporaryDir>
#include <QVariant>
#include <QVariantMap>

namespace plenora::testing {

// A minimal installation with exactly the work-table, rate and commission rows
// an option test states (amounts in yen, stored as money), so that every
// expected figure can be worked out by hand.
//
//   OptionFixture fx;
//   fx.insured({.age = 40});
//   fx.line({.product = "TT1", .hoki = 20, .hara = 20, .sum = 10000000});
//   fx.suii({.year = 9, .month = 12, .paid = 900000, .cv = 500000});
//   fx.paidUpProduct({.code = "TT1"});
//   fx.build();
class OptionFixture
{
public:
    struct Insured
    {
        QString tool = QStringLiteral("MKT1101");
        int id = 1;
        QString kijyunbi = QStringLiteral("20260401");
        QString haraikata = QStringLiteral("年払（口座振替）");
        int keisu = 1;
        int age = 30;
        QString sex = QStringLiteral("1");
        int zennokaisu = 0;
        int ninzu = 1;
        QString ngFlag = QStringLiteral("　");
    };
    struct Line
    {
        QString tool = QStringLiteral("MKT1101");
        int insured = 1;
        int id = 1;
        QString product = QStringLiteral("TT1");
        QString kata = QStringLiteral("A");
        int hoki = 20;
        int hara = 20;
        QString hokiText = QStringLiteral("20年");
        QString haraText = QStringLiteral("20年");
        qint64 sum = 10000000;
        double premium = 0;
    };
    // A projection row of T_SuiiJyoho.
    struct Suii
    {
        QString tool = QStringLiteral("MKT1101");
        int insured = 1;
        int year = 1;
        int month = 12;
        qint64 sum = 10000000;
        double paid = 0;    // Hokenryoruikei
        double cv = 0;      // Haraimodoshikin
        double kabun = 0;   // Kabunhokenryo
        double mikeika = 0; // Mikeikahokenryo
        double kaiyaku = 0; // Kaiyakujiuketorigaku
        double henrei = 0;  // Henreiritsu
    };
    // A product's master row, rate scale and paid-up rate rows.
    struct Product
    {
        QString code = QStringLiteral("TT1");
        qint64 minimum = 100000; // Haraizumi_Minimum, yen
        qint64 conversionMinimum = 0;
        int ritsutani = 4;
    };
    // One CMSTM0024 row; `rates` holds column n at index n (per 10^ritsutani).
    struct PaidUpRates
    {
        QString product = QStringLiteral("TT1");
        QString kata = QStringLiteral("0");
        int hoki = 20;
        int hara = 20;
        QString sex = QStringLiteral("1");
        int age = 30;
        QList<double> rates;
    };

    OptionFixture();
    ~OptionFixture();

    void insured(const Insured &insured);
    void line(const Line &line);
    void suii(const Suii &suii);
    void product(const Product &product);
    void paidUpRates(const PaidUpRates &rates);
    // Rows of any table of any database.
    void rows(const QString &category, const QString &productCode, const QString &table, const QVariantMap &values);

    // Builds the installation and points the session's folders at it.
    void build();

    // Statements on the work tables after the build.
    QList<QVariantList> query(const QString &sql, const QVariantList &params = {}) const;
    void execute(const QString &sql, const QVariantList &params = {}) const;
    // The paid-up rows (Year, Haraimodoshikin, Henreiritsu in yen / as read)
    // of a tool id, insured and trial id, in Year order 100, 0, 1, 2 …
    struct Row
    {
        int year;
        platform::text::Money value;
        platform::text::Money rate;
    };
    QList<Row> paidUpRows(int trial, const QString &tool = QStringLiteral("MKT1101"), int insured = 1) const;

    FakeHosyouScreen screen;

private:
    QTemporaryDir m_dir;
    QList<install::TableData> m_rows;
};

inline QVariant yen(double amount) { return QVariant::fromValue(platform::text::Money::fromDouble(amount)); }

} // namespace plenora::testing
