// The settings a start of the main program takes from its installation.
#include "shell/StartupSettings.h"

#include "platform/settings/Settings.h"
#include "platform/ui/Seams.h"
#include "platform/ui/testing/ScriptedMessageBox.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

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

const QFile::Permissions Private = QFile::ReadOwner | QFile::WriteOwner;

class StartupSettings : public ::testing::TestWithParam<SecretsCase>
{
protected:
    void TearDown() override { Settings::setCurrent(Settings::defaults()); }

    QTemporaryDir root;
    platform::ui::doubles::ScriptedMessageBox boxes;
    platform::ui::ScopedSeam<platform::ui::MessageBox> seam{boxes};
};

} // namespace

TEST_P(StartupSettings, takesAPrivateSecretsFileAndStopsAtAnyOther)
{
    const SecretsCase &c = GetParam();
    ASSERT_TRUE(QDir(root.path()).mkpath(QStringLiteral("OTHER")));
    const QString path = Settings::secretsFilePath(root.path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(c.content);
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
    ASSERT_EQ(boxes.count(), 1u);
    EXPECT_EQ(boxes.last().title, QStringLiteral("設定エラー"));
    EXPECT_EQ(boxes.last().icon, MsgIcon::Critical);
    EXPECT_TRUE(boxes.last().text.contains(problem)) << boxes.last().text.toStdString();
    EXPECT_TRUE(boxes.last().text.contains(path)) << boxes.last().text.toStdString();
    // The box never shows a value of the file.
    EXPECT_FALSE(boxes.last().text.contains(QStringLiteral("Other#Book9")));
    EXPECT_NE(Settings::current().workbookPassword(), QStringLiteral("Other#Book9"));
}

INSTANTIATE_TEST_SUITE_P(
    SecretsFiles, StartupSettings,
    ::testing::Values(SecretsCase{"PrivateFile", "[Secrets]\nWorkbookPassword=Other#Book9\n", Private, u""},
                      SecretsCase{"WorldReadable", "[Secrets]\nWorkbookPassword=Other#Book9\n",
                                  Private | QFile::ReadGroup | QFile::ReadOther, u"chmod 600"},
                      SecretsCase{"UnknownKey", "[Secrets]\nWorkbookPassword=Other#Book9\nColour=blue\n", Private,
                                  u"記述が正しくありません"},
                      SecretsCase{"LineWithoutValue", "[Secrets]\nOther#Book9\n", Private, u"記述が正しくありません"}),
    [](const ::testing::TestParamInfo<SecretsCase> &p) { return std::string(p.param.name); });

TEST(StartupSettingsWithoutFile, takesTheShippedValues)
{
    QTemporaryDir root;
    platform::ui::doubles::ScriptedMessageBox boxes;
    platform::ui::ScopedSeam<platform::ui::MessageBox> seam{boxes};
    EXPECT_TRUE(plenora::loadStartupSettings(root.path()));
    EXPECT_EQ(boxes.count(), 0u);
    Settings::setCurrent(Settings::defaults());
}
