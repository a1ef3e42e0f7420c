/*
 * Checks that the program folder of the spreadsheet is found through soffice on PATH, with a usual
 * folder as the answer when it is not there.
 */
#include "shell/SpreadsheetLocator.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

// Puts `folder` alone on PATH for the lifetime of the guard.
class ScopedPath
{
public:
    explicit ScopedPath(const QString &folder)
        : m_old(qgetenv("PATH"))
    {
        qputenv("PATH", QFile::encodeName(folder));
    }
    // The environment belongs to the whole process, so the old value has to come back for later
    // tests.
    ~ScopedPath() { qputenv("PATH", m_old); }

private:
    QByteArray m_old;
};

TEST(SpreadsheetLocator, followsTheLinkOnThePathToTheProgramFolder)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("office/program")));
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("bin")));
    const QString program = dir.filePath(QStringLiteral("office/program/soffice"));
    {
        QFile file(program);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("#!/bin/sh\n");
    }
    // Without the execute right a search of PATH would pass the file over.
    ASSERT_TRUE(QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    ASSERT_TRUE(QFile::link(program, dir.filePath(QStringLiteral("bin/soffice"))));

    ScopedPath path(dir.filePath(QStringLiteral("bin")));
    // Canonical, since the temporary folder may itself lie behind a link.
    EXPECT_EQ(plenora::spreadsheetProgramFolder(),
              QDir(dir.filePath(QStringLiteral("office/program"))).canonicalPath());
}

TEST(SpreadsheetLocator, withoutTheProgramOnThePathGivesTheUsualFolder)
{
    QTemporaryDir empty;
    // An empty folder as the whole PATH hides a soffice installed on the machine.
    ScopedPath path(empty.path());
    EXPECT_EQ(plenora::spreadsheetProgramFolder(), QStringLiteral("/usr/lib/libreoffice/program"));
}

} // namespace
