#pragma once

#include "install/builder/InstallationBuilder.h"

#include <QList>
#include <QString>
#include <QTemporaryDir>
#include <QVariant>

#include <ostream>

// A minimal installation for the dialog tests holding exactly the rows a test
// states (product list, kata, size bands, rates, advance-payment rates,
// recommendations, limits, work-table rows), so that every expected sum can be
// checked by hand. build() points the session's folders at it; the session is
// reset when the fixture ends.
//
//   DialogFixture fx;
//   fx.listed("定期保険", "TT1");
//   fx.band("TT1", 0, 4999999, "C");
//   fx.rate("TT1", "C", 270);
//   fx.build();
class DialogFixture
{
public:
    DialogFixture();
    ~DialogFixture();

    // A product of the life list (group "1") or the third-sector list ("3") on
    // channel AG, with its product row (display unit `unit` yen).
    void listed(const QString &name, const QString &code, const QString &group = QStringLiteral("1"),
                qint64 unit = 10000);
    void kata(const QString &product, const QString &kataCode, const QString &name);
    // A size band of sums from `min` to `max` yen priced at rate kata `kataP`.
    void band(const QString &product, qint64 min, qint64 max, const QString &kataP,
              const QString &kata = QStringLiteral("A"), const QString &ryoritsu = QStringLiteral("0"),
              const QString &from = QStringLiteral("2000-01-01"));
    // A yearly male rate (premium per 10,000 yen of sum) of rate kata `kataP`.
    void rate(const QString &product, const QString &kataP, double rate, int hokenkikan = 10, int haraikomikikan = 10,
              int age = 30);
    void zenno(int count, double rate);
    void preferredRisk(const QString &label, const QString &code);
    // Any other rows.
    void rows(const install::TableData &data) { m_rows.append(data); }

    void build();

private:
    QTemporaryDir m_dir;
    QList<install::TableData> m_rows;
};

// Readable texts in the messages of failed expectations.
inline void PrintTo(const QString &text, std::ostream *os) { *os << '"' << text.toStdString() << '"'; }
