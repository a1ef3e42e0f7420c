#pragma once

#include "plan/testing/FakeHosyouScreen.h"

#include "install/builder/InstallationBuilder.h"
#include "platform/text/Money.h"

#include <QSet>
#include <QString>
#include <QTemporaryDir>
#include <QVariant>
#include <QVariantMap>

namespace plenora::testing {

// A minimal installation holding exactly the rate, master and work-table rows
// a test states, so that every expected premium can be checked by hand. The
// tables are created as the installation schemas have them (where a schema
// already made them, that one stands).
//
//   CalcFixture fx;
//   fx.product("TT1");
//   fx.band({.product = "TT1", .kata = "A", .kataP = "A"});
//   fx.rate({.product = "TT1", .kataP = "A", .column = "M_NenBaraiPritsu", .value = 25});
//   fx.build();                 // the session's folders now point at it
class CalcFixture
{
public:
    struct Flags
    {
        bool teizo = false;
        bool shuGassan = false;
        bool ageZero = false;
    };
    struct Band
    {
        QString product;
        QString kata = QStringLiteral("A");
        QString kataP = QStringLiteral("A");
        int ritsutani = 4;
        qint64 min = 0;            // yen
        qint64 max = 999999999999; // yen
        QString ryoritsu = QStringLiteral("0");
        QString from = QStringLiteral("2000-01-01");
        QString to = QStringLiteral("2099-12-31");
    };
    struct Rate
    {
        QString product;
        QString kataP = QStringLiteral("A");
        int hokenkikan = 10;
        int haraikomikikan = 10;
        int age = 30;
        QString column = QStringLiteral("M_NenBaraiPritsu");
        QVariant value = QVariant(); // invalid: a NULL cell
        QString ryoritsu = QStringLiteral("0");
        QString table = QStringLiteral("CMSTM0005");
    };
    struct Insured
    {
        QString tool = QStringLiteral("MKT1101");
        int id = 1;
        QString kijyunbi = QStringLiteral("20260401");
        QString haraikata = QStringLiteral("年払（口座振替）");
        int age = 30;
        QString sex = QStringLiteral("1");
        int zennokaisu = 0;
        QString yuryotai = QStringLiteral("0");
        QString ngFlag = QStringLiteral("　");
        QString psKubun = QStringLiteral("S");
    };
    struct Line
    {
        QString tool = QStringLiteral("MKT1101");
        int insured = 1;
        int id = 1;
        QString product;
        QString kata = QStringLiteral("A");
        int hokenkikan = 10;
        int haraikomikikan = 10;
        qint64 sum = 0;     // yen
        qint64 premium = 0; // yen
    };

    CalcFixture();
    ~CalcFixture();

    // A product with its rate database and its row of calculation flags.
    void product(const QString &code, Flags flags);
    void product(const QString &code);
    // A rate database without any row (the product is unknown to the master).
    void emptyProduct(const QString &code);
    void band(const Band &band);
    void rate(const Rate &rate);
    // One rate row with several cells (column → rate) at the given key.
    void rateCells(const QString &product, const QVariantMap &cells, const QString &kataP = QStringLiteral("A"),
                   int age = 30, int hokenkikan = 10, int haraikomikikan = 10);
    // Common rate database rows.
    void zenno(int count, double rate, const QString &from = QStringLiteral("2000-01-01"),
               const QString &to = QStringLiteral("2099-12-31"));
    void teizoBand(const QString &product, qint64 fromYen, double pWari, int pTani, double sWari, int sTani);
    void kashu(const QString &product, const QString &kata, int hokenkikan, int haraikomikikan, int keika, double rate);
    // Increasing rates Teizouritsu0 … 64 of a product and kata: 1 + n / 100.
    void teizoSum(const QString &product, const QString &kata);
    // Work-table rows.
    void insured(const Insured &insured);
    void line(const Line &line);

    // Builds the installation and points the session's folders at it.
    void build();

    // What the calculation wrote (or left) in the work tables.
    QVariant lineValue(const QString &column, int insured = 1, int id = 1,
                       const QString &tool = QStringLiteral("MKT1101")) const;
    platform::text::Money lineAmount(const QString &column, int insured = 1, int id = 1,
                                     const QString &tool = QStringLiteral("MKT1101")) const;
    QVariant insuredValue(const QString &column, int insured = 1,
                          const QString &tool = QStringLiteral("MKT1101")) const;
    platform::text::Money insuredAmount(const QString &column, int insured = 1,
                                        const QString &tool = QStringLiteral("MKT1101")) const;
    QVariant verdict(const QString &column, int insured = 1, const QString &tool = QStringLiteral("MKT1101")) const;

    QString root() const { return m_dir.path(); }
    FakeHosyouScreen screen;

private:
    QVariant workValue(const QString &sql, const QVariantList &params) const;

    QTemporaryDir m_dir;
    QSet<QString> m_products;
    QList<install::TableData> m_rows;
};

} // namespace plenora::testing
