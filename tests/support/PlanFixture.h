#pragma once

#include "platform/db/Database.h"

#include <QList>
#include <QString>
#include <QTemporaryDir>
#include <QVariantList>

#include <ostream>

// A small installation for the plan tests: System.mdb with the category rows
// the plan classes open (WorkTable, GamenCtrl, Kyotsu, Tansu1st, Tansu3rd,
// Toshisei, ShohinJyoho), each database with the tables the plan classes read,
// and no rows. Each test adds the rows that show its case. The session points
// at it while the fixture lives.
class PlanFixture
{
public:
    PlanFixture();
    ~PlanFixture();

    const QString &root() const { return m_root; }

    // Creates the database of one product (MDB/Rate/<code>.mdb) with its master tables.
    void addProduct(const QString &code);
    // Removes a category row from System.mdb, so that the category cannot be opened.
    void dropCategory(const QString &category);

    // Runs a statement on the database of a category (and product code).
    void execute(const QString &category, const QString &sql, const QVariantList &params = {},
                 const QString &productCode = QString());
    // The rows of a query, each as its list of values.
    QList<QVariantList> rows(const QString &category, const QString &sql, const QVariantList &params = {},
                             const QString &productCode = QString());

private:
    platform::db::Database open(const QString &category, const QString &productCode);

    QTemporaryDir m_dir;
    QString m_root;
};

// Readable texts in the messages of failed expectations.
inline void PrintTo(const QString &text, std::ostream *os) { *os << '"' << text.toStdString() << '"'; }
