#pragma once

#include "install/builder/InstallationBuilder.h"
#include "platform/db/Database.h"

#include <QString>
#include <QTemporaryDir>

#include <map>

// A demo installation built into a temporary folder, with its databases opened
// the way the programs open them: by category through System.mdb.
class DemoInstallation
{
public:
    static constexpr const char *kSystemPassword = "TestSys1";

    // Builds the installation with the whole demo data, or with only what
    // `source` writes (no other registered sources).
    DemoInstallation();
    explicit DemoInstallation(const install::DataSource &source);

    const QString &root() const { return m_root; }
    // The same build again over the installation, as an update builds.
    void update() const;
    // The database of a category (and product code); opened once, kept open.
    platform::db::Database &database(const QString &category, const QString &productCode = QString());
    // The path and password of a category as T_SYSTEM holds them.
    std::pair<QString, QString> location(const QString &category, const QString &productCode = QString());

private:
    QTemporaryDir m_dir;
    QString m_root;
    install::DataSource m_source;
    std::map<std::pair<QString, QString>, platform::db::Database> m_open;
};
