/*
 * Builds a demo installation on disk and opens its databases for the tests. Both constructors end
 * in update(), so the first build and a repeated one share the same folder, source and options.
 * database() gets path and password from location(), which reads T_SYSTEM, and keeps the opened
 * database in m_open.
 */
#include "DemoInstallation.h"

#include "install/builder/InstallationBuilder.h"
#include "install/generator/DemoDataSource.h"

#include <stdexcept>

DemoInstallation::DemoInstallation()
    : DemoInstallation(install::demoDataSource())
{
}

// m_dir is declared before m_root, so the temporary folder exists when its path is read.
DemoInstallation::DemoInstallation(const install::DataSource &source)
    : m_root(m_dir.path())
    , m_source(source)
{
    update();
}

void DemoInstallation::update() const
{
    install::BuildOptions options;
    options.sourceDir = QStringLiteral(PLENORA_SOURCE_DIR "/install");
    options.systemMdbPassword = QString::fromLatin1(kSystemPassword);
    options.registeredSources = false;
    options.sources = {m_source};
    install::InstallationBuilder::build(m_root, options);
}

std::pair<QString, QString> DemoInstallation::location(const QString &category, const QString &productCode)
{
    platform::db::Database system = platform::db::Database::open(m_root + QStringLiteral("/MDB/System/System.mdb"),
                                                                 QString::fromLatin1(kSystemPassword));
    platform::db::Recordset rs =
        system.openRecordset(QStringLiteral("SELECT FilePath, Password FROM T_SYSTEM WHERE Category = ?"), {category});
    if (rs.eof())
        throw std::runtime_error("no T_SYSTEM row for " + category.toStdString());
    QString path = rs.field(QStringLiteral("FilePath")).toString();
    // A FilePath ending in a slash is a folder with one file per product, so code TN1 adds
    // "TN1.mdb". Otherwise the path is complete and the product code is not used.
    if (path.endsWith(QLatin1Char('/')))
        path += productCode + QStringLiteral(".mdb");
    return {path, rs.field(QStringLiteral("Password")).toString()};
}

platform::db::Database &DemoInstallation::database(const QString &category, const QString &productCode)
{
    const auto key = std::make_pair(category, productCode);
    auto it = m_open.find(key);
    if (it == m_open.end()) {
        const auto [path, password] = location(category, productCode);
        it = m_open.emplace(key, platform::db::Database::open(path, password)).first;
    }
    return it->second;
}
