/*
 * Collects rows and product codes in memory, then writes them at once as an installation in a
 * temporary folder and points the session at it. Rows and products must be added before build, and
 * open comes after it.
 */
#include "tests/calc/ValuesFixture.h"

#include "shell/CLS_SYSTEM.h"
#include "shell/Session.h"

#include <optional>
#include <stdexcept>

namespace plenora::testing {

using platform::db::Database;

ValuesFixture::ValuesFixture()
{
    if (!m_dir.isValid())
        throw std::runtime_error("no temporary folder");
}

// The body runs before the members are destroyed, so the session is reset while m_dir still
// exists.
ValuesFixture::~ValuesFixture() { resetSession(); }

void ValuesFixture::rows(const QString &category, const QString &product, const QString &table,
                         const QStringList &columns, const QList<QVariantList> &rows)
{
    if (category == QStringLiteral("ShohinJyoho"))
        m_products.insert(product);
    m_rows.append({category, product, table, columns, rows});
}

void ValuesFixture::product(const QString &code) { m_products.insert(code); }

void ValuesFixture::build()
{
    // The lambda holds its own copy and needs no pointer to the fixture. Being a set, it names a
    // product once however many tables have rows for it.
    const QSet<QString> products = m_products;
    const install::DataSource databases = [products](install::InstallationWriter &w) {
        for (const QString &code : products)
            w.database(QStringLiteral("ShohinJyoho"), code);
    };
    install::makeMinimalInstallation(m_dir.path(), m_rows, {databases});
    session().folders = InstallFolders::fromRoot(m_dir.path());
}

Database ValuesFixture::open(const QString &category, const QString &product) const
{
    std::optional<Database> db;
    if (!CLS_SYSTEM().ZOVFunc_SetDatabase(db, category, product))
        throw std::runtime_error("database cannot be opened");
    return std::move(*db);
}

} // namespace plenora::testing
