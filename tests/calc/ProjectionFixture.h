#pragma once

#include "install/builder/InstallationBuilder.h"
#include "platform/text/Money.h"

#include <QList>
#include <QString>
#include <QTemporaryDir>
#include <QVariant>

namespace plenora::testing {

// A minimal installation for the value projection: a design in the work
// tables, the products' renewal ages, accounting rules and cash values, and the
// common advance-payment and death-benefit factors, exactly as a test states
// them. Without a death-benefit factor a line's sum insured is its own amount
// in every year; without cash values its cash values are 0. The advance-payment
// factor of one payment (1.0) is always there, as in every installation.
//
//   ProjectionFixture fx;
//   fx.product({.code = "TT1"});
//   fx.insured({});
//   fx.line({.product = "TT1", .premium = 10000});
//   fx.build();
//   CLS_CALCSUII().ZOVFunc_SetSuii("MKT1101", "YEAR", "SHINKEIYAKU", 0);
//   fx.tempAmount("Hokenryo", 1, 12)   // year 1, month 12
class ProjectionFixture
{
public:
    struct Product
    {
        QString code;
        int koshin = 0; // renewal age, 0 for none
        QString kata = QStringLiteral("A");
        QString keirishori = QStringLiteral("9_3_5"); // accounting rule of the kata
    };
    struct Insured
    {
        QString tool = QStringLiteral("MKT1101");
        int id = 1;
        QString kijyunbi = QStringLiteral("20260401");
        QString haraikata = QStringLiteral("年払（口座振替）");
        int keisu = 1;    // payments per year
        double tax = 0.0; // effective tax rate
        int age = 30;
        QString sex = QStringLiteral("1");
        int zennokaisu = 0;
        qint64 shokai = 0; // first payment, yen
        QVariant ninzu = 1;
    };
    struct Line
    {
        QString tool = QStringLiteral("MKT1101");
        int insured = 1;
        int id = 1;
        QString product = QStringLiteral("TT1");
        QString kata = QStringLiteral("A");
        QString hyoji = QStringLiteral("10年"); // insurance term as shown
        int hokenkikan = 10;
        int haraikomikikan = 10;
        qint64 sum = 10000000; // yen
        qint64 premium = 0;    // yen per payment
    };
    // Cash-value rates of a product at the end of each policy year (year 1
    // first), per 10^4 yen of sum; 0 in the years after the last one given.
    struct CashValues
    {
        QString product = QStringLiteral("TT1");
        QString kata = QStringLiteral("A");
        int hokenkikan = 10;
        int haraikomikikan = 10;
        int age = 30;
        QList<double> yearEnd = {};
    };

    // Line `id` of insured `insured` under `tool`: a five-year rider TR1 of
    // 500,000 yen at `premium` yen a payment.
    static Line fiveYearRider(int insured, int id, qint64 premium, const QString &tool = QStringLiteral("MKT1101"));
    // The ten-year cover TT1's cash-value rates for an insured of 30: 500 per
    // 10^4 yen at the end of its first year up to 8,500 at its tenth.
    static CashValues tenYearCashValues();

    ProjectionFixture();
    ~ProjectionFixture();

    void product(const Product &product);
    void insured(const Insured &insured);
    void line(const Line &line);
    void zenno(int count, double rate);
    // A fixed death-benefit factor of a product and kata (T_SRitsu).
    void sRitsu(const QString &product, const QString &kata, double rate, bool cvTekiyo);
    void cashValues(const CashValues &values);
    // Rows of any table.
    void rows(const install::TableData &data);

    // Builds the installation and points the session's folders at it.
    void build();
    // Builds a ten-year cover of 1,000,000 yen paid yearly (100,000 yen) and
    // its payment-change copy (the tool id followed by "H") paying monthly
    // (8,700 yen).
    void buildCoverWithItsPaymentChangeCopy();

    // Changes the work tables after the build.
    void execute(const QString &sql, const QVariantList &params = {}) const;
    // A value of T_SuiiJyohoTemp / T_SuiiJyoho; throws when the row is missing.
    QVariant tempValue(const QString &column, int year, int month, int shohin = 1, int insured = 1,
                       const QString &tool = QStringLiteral("MKT1101")) const;
    platform::text::Money tempAmount(const QString &column, int year, int month, int shohin = 1, int insured = 1,
                                     const QString &tool = QStringLiteral("MKT1101")) const;
    QVariant totalValue(const QString &column, int year, int month, int insured = 1,
                        const QString &tool = QStringLiteral("MKT1101")) const;
    platform::text::Money totalAmount(const QString &column, int year, int month, int insured = 1,
                                      const QString &tool = QStringLiteral("MKT1101")) const;
    // Rows of `table` ("T_SuiiJyohoTemp" or "T_SuiiJyoho") of a tool id.
    int rowCount(const QString &table, const QString &tool = QStringLiteral("MKT1101")) const;

private:
    QVariant workValue(const QString &sql, const QVariantList &params) const;

    QTemporaryDir m_dir;
    QList<install::TableData> m_rows;
};

// Yen as the money a work table stores.
inline platform::text::Money yen(qint64 amount) { return platform::text::Money::fromInteger(amount); }

} // namespace plenora::testing
