/*
 * Checks the folder paths derived from an installation root and the reset of the session the
 * program shares.
 */
#include "shell/Session.h"

#include <gtest/gtest.h>

using plenora::InstallFolders;

TEST(Session, foldersOfAnInstallationHangBelowItsRoot)
{
    // The slash at the end of the root is dropped, so the paths below it have no double slash;
    // blank and apostrophe stay.
    const InstallFolders folders = InstallFolders::fromRoot(QStringLiteral("/opt/it's here/"));
    EXPECT_EQ(folders.g_RootDir, QStringLiteral("/opt/it's here"));
    EXPECT_EQ(folders.g_ExcelDir, QStringLiteral("/opt/it's here/EXCEL"));
    EXPECT_EQ(folders.g_MdbDir, QStringLiteral("/opt/it's here/MDB"));
    EXPECT_EQ(folders.g_RateDir, QStringLiteral("/opt/it's here/MDB/Rate"));
    EXPECT_EQ(folders.g_SystemDir, QStringLiteral("/opt/it's here/MDB/System"));
    EXPECT_EQ(folders.g_OtherDir, QStringLiteral("/opt/it's here/OTHER"));
    EXPECT_EQ(folders.g_TemplateDir, QStringLiteral("/opt/it's here/TEMPLATE"));
}

TEST(Session, resetEmptiesTheFolders)
{
    plenora::session().folders = InstallFolders::fromRoot(QStringLiteral("/opt/x"));
    plenora::resetSession();
    EXPECT_EQ(plenora::session().folders, InstallFolders{});
}
