#pragma once

#include "plan/testing/FakeHosyouScreen.h"

#include "install/builder/InstallationBuilder.h"

#include <QString>
#include <QTemporaryDir>
#include <QVariant>

#include <optional>

namespace plenora::testing {

// A minimal installation for the illustration writers: the work-table rows a
// test states, the static tables (intention matrix, year lists), product notes,
// agencies, LASTAGBR.ini and BOBUNBANGO.ini, and the built templates.
//
//   ReportFixture fx;
//   fx.insured({.name = "山田太郎"});
//   fx.line({.product = "WL6", .name = "終身保険"});
//   fx.yearly(1, 30);                 // projection rows of years 1 to 30
//   fx.build();                       // the session's folders now point at it
class ReportFixture
{
public:
    struct Insured
    {
        QString tool = QStringLiteral("MKT1101");
        int id = 1;
        QString kijyunbi = QStringLiteral("20260401");
        QString haraikata = QStringLiteral("月払（口座振替）");
        QString contractor = QStringLiteral("株式会社ゾヴ商事");
        QString name = QStringLiteral("山田太郎");
        QString birth = QStringLiteral("19800102");
        int age = 46;
        QString sex = QStringLiteral("1");
        int zennokaisu = 0;
        qint64 gokei = 12345;  // yen
        qint64 zenno = 0;      // yen
        qint64 shokai = 12345; // yen
        double taxRate = 0.3062;
        QString yuryotai = QStringLiteral("0");
    };
    struct Line
    {
        QString tool = QStringLiteral("MKT1101");
        int insured = 1;
        int id = 1;
        QString product{};
        QString name{};
        QString kata = QStringLiteral("A");
        QString kataName{};
        QString hoki = QStringLiteral("終身");
        int hokiYear = 99;
        QString hara = QStringLiteral("60歳");
        int haraYear = 14;
        qint64 sum = 10000000;  // yen
        qint64 premium = 12345; // yen
        QString kogaku{};
        QString yuryotaiFlag{};
        qint64 koshingo = 0; // yen
        QVariant nenkin{};   // Nenkinbarai_YearCnt (TF1), NULL unless given
    };

    ReportFixture();

    void insured(const Insured &row);
    void line(const Line &row);
    // Projection rows of the insured (Hokenkingaku 10 000 000, premiums
    // growing by 100 000 a year), years `from` to `to`, Month 12.
    void yearly(int from, int to, int insured = 1, const QString &tool = QStringLiteral("MKT1101"));
    // Monthly projection rows: every month of years 1 to `years`.
    void monthly(int years, int insured = 1, const QString &tool = QStringLiteral("MKT1101"));
    // A row of T_IkouHaakuMatrix; statements 1 … 6 as a string like "100001".
    void matrix(const QString &code, const QVariant &kata, const QString &statements);
    // A note of a product's database (Category "Sekkeisho" unless given).
    void note(const QString &product, const QString &kata, const QString &mongon1, const QString &mongon2,
              const QString &category = QStringLiteral("Sekkeisho"));
    // Any row of any database of the installation.
    void rows(const install::TableData &data);

    // LASTAGBR.ini content (lines joined with CR LF); the default is an AG
    // channel with agency 12. An empty optional: no file.
    std::optional<QString> lastAgBr;
    // BOBUNBANGO.ini content; empty optional: no file.
    std::optional<QString> bobunbango = QStringLiteral("PLN-2026-0001\r\n");

    // Builds the installation, copies the templates, points the session at it.
    void build();

    QString root() const { return m_dir.path(); }
    QString otherDir() const { return m_dir.path() + QStringLiteral("/OTHER"); }
    QString workFile() const { return otherDir() + QStringLiteral("/設計書.xlsx"); }
    FakeHosyouScreen screen;

    // The sheet names of the saved work file, opened with `password`.
    QStringList savedSheets(const QString &password) const;

    // Runs one statement on the work tables of the built installation.
    void executeOnWork(const QString &sql, const QVariantList &params = {}) const;

private:
    QTemporaryDir m_dir;
    QList<install::TableData> m_rows;
    QStringList m_products;
};

// The default LASTAGBR.ini of the fixture with CHANEL set to `channel`.
QString lastAgBrFor(const QString &channel, const QString &agentNo = QStringLiteral("12"));

} // namespace plenora::testing
