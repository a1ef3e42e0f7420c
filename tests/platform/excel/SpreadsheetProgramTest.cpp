/*
 * Checks how the spreadsheet program is found and started. The lookup tests swap PATH for
 * temporary folders, so the result does not depend on what is installed; the start test sets the
 * executable by hand and uses a recording launcher, so no process runs. PATH and the configured
 * executable are shared by the whole process, and each test that changes one puts it back.
 */
#include "platform/excel/SpreadsheetProgram.h"

#include "platform/excel/Application.h"
#include "platform/ui/testing/RecordingProcessLauncher.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace platform::excel;

namespace {

// Runs the test body with PATH set to the given folders, and restores it.
class PathGuard
{
public:
    // The old PATH is saved in the initializer, before the body overwrites it.
    explicit PathGuard(const QString &path)
        : m_old(qgetenv("PATH"))
    {
        qputenv("PATH", path.toLocal8Bit());
    }
    ~PathGuard() { qputenv("PATH", m_old); }

private:
    QByteArray m_old;
};

// Returns void because ASSERT_TRUE needs that; a failure leaves only this helper, and the calling
// test goes on.
void makeExecutable(const QString &path)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("#!/bin/sh\n");
    f.close();
    f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

} // namespace

TEST(SpreadsheetProgram, folderIsWhereTheProgramOnPathReallyLies)
{
    QTemporaryDir dir;
    QDir(dir.path()).mkpath(QStringLiteral("office/program"));
    QDir(dir.path()).mkpath(QStringLiteral("bin"));
    makeExecutable(dir.filePath(QStringLiteral("office/program/soffice")));
    // PATH will hold only bin, where soffice is a link; the expected folder is that of the link's
    // target, office/program.
    ASSERT_TRUE(QFile::link(dir.filePath(QStringLiteral("office/program/soffice")),
                            dir.filePath(QStringLiteral("bin/soffice"))));
    PathGuard path(dir.filePath(QStringLiteral("bin")));
    EXPECT_EQ(SpreadsheetProgram::folder(),
              QFileInfo(dir.filePath(QStringLiteral("office/program"))).canonicalFilePath());
    Application app;
    EXPECT_EQ(app.Path(), SpreadsheetProgram::folder());
}

TEST(SpreadsheetProgram, folderIsTheStandardPlaceWhenNoneIsOnPath)
{
    QTemporaryDir dir;
    // The folder is empty, so no soffice can be found through PATH.
    PathGuard path(dir.path());
    EXPECT_EQ(SpreadsheetProgram::folder(), QStringLiteral("/usr/lib/libreoffice/program"));
    EXPECT_EQ(SpreadsheetProgram::executable(), QStringLiteral("/usr/lib/libreoffice/program/soffice"));
}

TEST(SpreadsheetProgram, startsTheConfiguredExecutableWithTheWorkbookAsItsOneArgument)
{
    platform::ui::doubles::RecordingProcessLauncher launcher;
    SpreadsheetProgram::setExecutable(QStringLiteral("/opt/office/program/soffice"));
    const auto pid = SpreadsheetProgram::startWithWorkbook(launcher, QStringLiteral("/data/推移情報(年).xlsx"));
    // Reset before the first ASSERT, which would leave the test on failure and let the setting
    // reach later tests.
    SpreadsheetProgram::setExecutable(QString());
    ASSERT_TRUE(pid.has_value());
    ASSERT_EQ(launcher.starts().size(), 1u);
    EXPECT_EQ(launcher.starts()[0].program, QStringLiteral("/opt/office/program/soffice"));
    // The path stays one argument, parentheses and Japanese characters unchanged.
    EXPECT_EQ(launcher.starts()[0].arguments, QStringList{QStringLiteral("/data/推移情報(年).xlsx")});
}
