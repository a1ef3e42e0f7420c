/*
 * Builds a minimal installation in a temporary folder and points the global session at it until
 * destruction. The path edits reopen System.mdb through the session's folders.
 */
#include "DoorsFixture.h"

#include "shell/Session.h"

#include "install/builder/InstallationBuilder.h"
#include "platform/db/Database.h"
#include "platform/settings/Settings.h"

#include <stdexcept>

namespace {

platform::db::Database openSystem()
{
    return platform::db::Database::open(plenora::session().folders.g_SystemDir + QStringLiteral("/System.mdb"),
                                        platform::settings::Settings::current().systemMdbPassword());
}

} // namespace

DoorsInstallation::DoorsInstallation()
{
    // Throwing here leaves the session untouched; the destructor does not run for a half-built
    // object.
    if (!m_dir.isValid())
        throw std::runtime_error("no temporary folder");
    m_root = m_dir.path();
    install::makeMinimalInstallation(m_root);
    plenora::resetSession();
    plenora::session().folders = plenora::InstallFolders::fromRoot(m_root);
}

// This body runs before m_dir is destroyed, so the session is reset while the folder still exists.
DoorsInstallation::~DoorsInstallation() { plenora::resetSession(); }

QString DoorsInstallation::otherDir() const { return plenora::session().folders.g_OtherDir; }

QString DoorsInstallation::templateDir() const { return plenora::session().folders.g_TemplateDir; }

void DoorsInstallation::dropFileCategory(const QString &category)
{
    openSystem().execute(QStringLiteral("DELETE FROM T_FILEDIR WHERE Category = ?"), {category});
}

void DoorsInstallation::setFilePath(const QString &category, const QString &path)
{
    // A category without a row is left as it is: UPDATE adds none.
    openSystem().execute(QStringLiteral("UPDATE T_FILEDIR SET FileDir = ? WHERE Category = ?"), {path, category});
}
