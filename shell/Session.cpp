/*
 * Derives the installation's folder paths from its root and holds the program's one Session. Only
 * strings are built here; no folder is checked or created.
 */
#include "shell/Session.h"

namespace plenora {

InstallFolders InstallFolders::fromRoot(const QString &root)
{
    QString base = root;
    // "/opt/x//" becomes "/opt/x"; the size test keeps a root of "/" from becoming empty.
    while (base.size() > 1 && base.endsWith(u'/'))
        base.chop(1);

    InstallFolders folders;
    folders.g_RootDir = base;
    folders.g_ExcelDir = base + QStringLiteral("/EXCEL");
    folders.g_MdbDir = base + QStringLiteral("/MDB");
    folders.g_RateDir = folders.g_MdbDir + QStringLiteral("/Rate");
    folders.g_SystemDir = folders.g_MdbDir + QStringLiteral("/System");
    folders.g_OtherDir = base + QStringLiteral("/OTHER");
    folders.g_TemplateDir = base + QStringLiteral("/TEMPLATE");
    return folders;
}

Session &session()
{
    static Session theSession;
    return theSession;
}

void resetSession() { session() = Session{}; }

} // namespace plenora
