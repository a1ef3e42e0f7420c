// The settings a start of the main program takes from its installation.
#include "shell/StartupSettings.h"

#include "tests/support/KilledAtStep.h"

#include "platform/fs/FileSetCommit.h"
#include "platform/settings/Settings.h"
#include "platform/ui/Seams.h"
#include "platform/ui/testing/ScriptedMessageBox.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <utility>

using platform::settings::Settings;
using platform::ui::MsgIcon;

namespace {

struct SecretsCase
{
    const char *name;
    QByteArray content;
    QFile::Permissions permissions;
    const char16_t *problem; // empty: the start goes on
};

void PrintTo(const SecretsCase &c, std::ostream *os) { *os << c.name; }

// Owner only, the mode 600 that the message for a readable file asks for.
const QFile::Permissions Private = QFile::ReadOwner | QFile::WriteOwner;

class StartupSettings : public ::testing::TestWithParam<SecretsCase>
{
protected:
    // The current settings are shared by the whole process; without this a password loaded here
    // would reach later tests.
    void TearDown() override { Settings::setCurrent(Settings::defaults()); }

    QTemporaryDir root;
    platform::ui::doubles::ScriptedMessageBox boxes;
    // Declared after boxes, so it is destroyed first and the seam does not outlast the object it
    // refers to.
    platform::ui::ScopedSeam<platform::ui::MessageBox> seam{boxes};
};

} // namespace

TEST_P(StartupSettings, takesAPrivateSecretsFileAndStopsAtAnyOther)
{
    const SecretsCase &c = GetParam();
    // Opening a file does not create its folder, so OTHER has to be there first.
    ASSERT_TRUE(QDir(root.path()).mkpath(QStringLiteral("OTHER")));
    const QString path = Settings::secretsFilePath(root.path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(c.content);
    // Closed before the load, so that the content is on disk and not still in the buffer.
    file.close();
    ASSERT_TRUE(file.setPermissions(c.permissions));

    const bool started = plenora::loadStartupSettings(root.path());
    const QString problem = QString::fromUtf16(c.problem);
    if (problem.isEmpty()) {
        EXPECT_TRUE(started);
        EXPECT_EQ(boxes.count(), 0u);
        EXPECT_EQ(Settings::current().workbookPassword(), QStringLiteral("Other#Book9"));
        return;
    }
    EXPECT_FALSE(started);
    // Exactly one box, and ASSERT because the checks below look at the last one.
    ASSERT_EQ(boxes.count(), 1u);
    EXPECT_EQ(boxes.last().title, QStringLiteral("設定エラー"));
    EXPECT_EQ(boxes.last().icon, MsgIcon::Critical);
    EXPECT_TRUE(boxes.last().text.contains(problem)) << boxes.last().text.toStdString();
    EXPECT_TRUE(boxes.last().text.contains(path)) << boxes.last().text.toStdString();
    // The box never shows a value of the file.
    EXPECT_FALSE(boxes.last().text.contains(QStringLiteral("Other#Book9")));
    // A refused file must leave no trace: the UnknownKey case has a valid password line, and not
    // even that may be taken over.
    EXPECT_NE(Settings::current().workbookPassword(), QStringLiteral("Other#Book9"));
}

// WorldReadable has the same content as PrivateFile and fails on its permissions alone. One
// unknown key refuses the whole file. LineWithoutValue puts the value where a key should stand, so
// a message that quoted the bad line would show it, which the check on the box text catches.
INSTANTIATE_TEST_SUITE_P(
    SecretsFiles, StartupSettings,
    ::testing::Values(SecretsCase{"PrivateFile", "[Secrets]\nWorkbookPassword=Other#Book9\n", Private, u""},
                      SecretsCase{"WorldReadable", "[Secrets]\nWorkbookPassword=Other#Book9\n",
                                  Private | QFile::ReadGroup | QFile::ReadOther, u"chmod 600"},
                      SecretsCase{"UnknownKey", "[Secrets]\nWorkbookPassword=Other#Book9\nColour=blue\n", Private,
                                  u"記述が正しくありません"},
                      SecretsCase{"LineWithoutValue", "[Secrets]\nOther#Book9\n", Private, u"記述が正しくありません"}),
    [](const ::testing::TestParamInfo<SecretsCase> &p) { return std::string(p.param.name); });

// Having no secrets file is no error: the start goes on without a box.
TEST(StartupSettingsWithoutFile, takesTheShippedValues)
{
    QTemporaryDir root;
    platform::ui::doubles::ScriptedMessageBox boxes;
    platform::ui::ScopedSeam<platform::ui::MessageBox> seam{boxes};
    EXPECT_TRUE(plenora::loadStartupSettings(root.path()));
    EXPECT_EQ(boxes.count(), 0u);
    Settings::setCurrent(Settings::defaults());
}

// An update killed after it had moved a new file into place and before it
// recorded its commit: the start puts the file of before back.
TEST(StartupSettingsAfterAKilledUpdate, putsTheInstallationBackAsItWasBeforeTheUpdate)
{
    QTemporaryDir root;
    platform::ui::doubles::ScriptedMessageBox boxes;
    platform::ui::ScopedSeam<platform::ui::MessageBox> seam{boxes};
    ASSERT_TRUE(QDir(root.path()).mkpath(QStringLiteral("MDB/System")));
    const QString target = root.path() + QStringLiteral("/MDB/System/System.mdb");
    const QString staged = target + QStringLiteral(".building");
    // Each file is closed at the end of its round, before the commit moves it.
    for (const auto &[path, text] : {std::pair{target, "before"}, std::pair{staged, "after"}}) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }
    // Steps: the journal, the old file kept, the move, then the record.
    ASSERT_TRUE(plenora::testing::killCommitAt(root.path(), {{staged, target}}, 3));
    // Makes sure the kill came after the move; otherwise the later check for the old text would
    // pass without anything being put back.
    QFile moved(target);
    ASSERT_TRUE(moved.open(QIODevice::ReadOnly));
    ASSERT_EQ(moved.readAll(), "after");
    moved.close();

    EXPECT_TRUE(plenora::loadStartupSettings(root.path()));
    QFile back(target);
    ASSERT_TRUE(back.open(QIODevice::ReadOnly));
    EXPECT_EQ(back.readAll(), "before");
    // Hidden files are listed too, so neither the staged file nor a kept copy in this folder can
    // stay unnoticed.
    EXPECT_EQ(
        QDir(root.path() + QStringLiteral("/MDB/System")).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot),
        QStringList{QStringLiteral("System.mdb")});
    // With the journal gone the next start has nothing to put back.
    EXPECT_FALSE(QFileInfo::exists(platform::fs::fileSetJournal(root.path())));
    Settings::setCurrent(Settings::defaults());
}
