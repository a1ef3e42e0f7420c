#pragma once

#include "plan/testing/FakeHosyouScreen.h"

#include "install/builder/InstallationBuilder.h"
#include "platform/db/Database.h"

#include <QSet>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariantList>

namespace plenora::testing {

// A minimal installation for the value functions of a product line: the
// databases with their installation schemas and exactly the rows a test adds.
//
//   ValuesFixture fx;
//   fx.rows("ShohinJyoho", "WL1", "CMSTM0031", {"ShouhinCode", ...}, {{"WL1", ...}});
//   fx.build();                       // the session's folders now point at it
//   platform::db::Database wl1 = fx.open("ShohinJyoho", "WL1");
class ValuesFixture
{
public:
    ValuesFixture();
    ~ValuesFixture();

    // Rows of a table of the database of `category` (and product code for the
    // per-product rate databases, which are created even without rows).
    void rows(const QString &category, const QString &product, const QString &table, const QStringList &columns,
              const QList<QVariantList> &rows);
    void product(const QString &code);

    // Builds the installation and points the session's folders at it.
    void build();

    // A database of the built installation, resolved by category.
    platform::db::Database open(const QString &category, const QString &product = QString()) const;
    QString root() const { return m_dir.path(); }

    FakeHosyouScreen screen;

private:
    QTemporaryDir m_dir;
    QSet<QString> m_products;
    QList<install::TableData> m_rows;
};

} // namespace plenora::testing
