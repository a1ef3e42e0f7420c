/*
 * Checks how secrets are gathered and guarded: shipped values, where there are any, give way to a
 * file below the root folder, and the file gives way to environment variables. The fixture gives
 * each of its tests a temporary root; writeSecrets() puts the file there with a chosen mode, and
 * loadError() turns a failed load into its code and keeps the message. Two parameterised suites
 * reuse the fixture for file modes and malformed texts. One test replaces the process-wide current
 * settings and must put the defaults back.
 */
#include "platform/settings/Settings.h"
#include "platform/settings/SettingsError.h"
#include "tests/support/CaseName.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

using platform::settings::Settings;
using platform::settings::SettingsError;

namespace {

using plenora::testing::PrintTo;

class SettingsTest : public ::testing::Test
{
protected:
    // QFile::open() creates a file but not a missing parent folder, so the folder is made up
    // front. A failed ASSERT in SetUp() keeps the test body from running.
    void SetUp() override { ASSERT_TRUE(QDir(m_root.path()).mkpath(QStringLiteral("OTHER"))); }

    QString writeSecrets(const QByteArray &text, mode_t mode = 0600)
    {
        const QString path = Settings::secretsFilePath(m_root.path());
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text);
        f.close();
        // The mode is set last and explicitly: creation is subject to the umask, chmod() is not,
        // and a file that is already 0400 could not be opened for writing.
        EXPECT_EQ(chmod(QFile::encodeName(path).constData(), mode), 0);
        return path;
    }

    // For loads that must fail: gives the error's code and keeps its text in m_message. Exceptions
    // other than SettingsError pass through to GoogleTest.
    SettingsError::Code loadError(const QProcessEnvironment &env = {})
    {
        try {
            Settings::load(m_root.path(), env);
        } catch (const SettingsError &e) {
            m_message = QString::fromUtf8(e.what());
            return e.code();
        }
        ADD_FAILURE() << "load succeeded";
        // Only there because a value must be returned. The failure recorded above already fails
        // the test, even where the caller expects Malformed.
        return SettingsError::Code::Malformed;
    }

    QTemporaryDir m_root;
    // Text of the last error loadError() caught, kept so that tests can check that it quotes no
    // secret.
    QString m_message;
};

TEST_F(SettingsTest, defaultsAreTheShippedValues)
{
    // No file has been written and the environment is empty: a missing secrets file is not an
    // error.
    const Settings s = Settings::load(m_root.path(), QProcessEnvironment());
    EXPECT_EQ(s.systemMdbPassword(), QStringLiteral("QIRUM"));
    EXPECT_EQ(s.comModeAccessCode(), QStringLiteral("pelmug"));
    EXPECT_EQ(s.workbookPassword(), QStringLiteral("tornepi"));
    EXPECT_EQ(s.sheetPassword(), QStringLiteral("vorldex"));
}

TEST_F(SettingsTest, fileOverridesDefaultsAndEnvironmentOverridesFile)
{
    // The text covers the syntax as well: a comment line, spaces around the equals sign, a key in
    // lower case, and a value with an equals sign of its own. "sheetpassword=s=1" is split at the
    // first sign and gives "s=1".
    writeSecrets("; secrets of this office\n"
                 "[Secrets]\n"
                 "SystemMdbPassword = ABCDE\n"
                 "sheetpassword=s=1\n"
                 "WorkbookPassword=book\n");
    QProcessEnvironment env;
    // This key is in the file too, so it shows which source wins; the access code below is set by
    // the environment alone.
    env.insert(QStringLiteral("PLENORA_WORKBOOK_PASSWORD"), QStringLiteral("fromenv"));
    env.insert(QStringLiteral("PLENORA_COMMODE_ACCESS_CODE"), QStringLiteral("zzzzzz"));
    const Settings s = Settings::load(m_root.path(), env);
    EXPECT_EQ(s.systemMdbPassword(), QStringLiteral("ABCDE"));
    EXPECT_EQ(s.sheetPassword(), QStringLiteral("s=1"));
    EXPECT_EQ(s.workbookPassword(), QStringLiteral("fromenv"));
    EXPECT_EQ(s.comModeAccessCode(), QStringLiteral("zzzzzz"));

    // An empty System.mdb password is a valid setting: an unencrypted file.
    env.insert(QStringLiteral("PLENORA_SYSTEM_MDB_PASSWORD"), QString());
    // The variable counts because it is present, even though it is empty, and so it replaces the
    // value from the file.
    EXPECT_EQ(Settings::load(m_root.path(), env).systemMdbPassword(), QString());
}

// The upsell database password ships with no value: asking for it names the
// key and the variable until the file or the environment sets it.
TEST_F(SettingsTest, upsellPasswordHasNoShippedValueAndNamesItsKeyWhenUnset)
{
    // load() does not fail over the missing secret; the error comes only when the value is asked
    // for, so hasUpsellMdbPassword() can be used first.
    const Settings unset = Settings::load(m_root.path(), QProcessEnvironment());
    EXPECT_FALSE(unset.hasUpsellMdbPassword());
    try {
        (void)unset.upsellMdbPassword();
        ADD_FAILURE() << "an unset password was answered";
    } catch (const SettingsError &e) {
        EXPECT_EQ(e.code(), SettingsError::Code::NotSet);
        EXPECT_TRUE(e.context().contains(QStringLiteral("UpsellMdbPassword")));
        EXPECT_TRUE(e.context().contains(QStringLiteral("PLENORA_UPSELL_MDB_PASSWORD")));
    }

    writeSecrets("[Secrets]\nUpsellMdbPassword = upfile\n");
    EXPECT_EQ(Settings::load(m_root.path(), QProcessEnvironment()).upsellMdbPassword(), QStringLiteral("upfile"));
    QProcessEnvironment env;
    env.insert(QStringLiteral("PLENORA_UPSELL_MDB_PASSWORD"), QStringLiteral("upenv"));
    EXPECT_EQ(Settings::load(m_root.path(), env).upsellMdbPassword(), QStringLiteral("upenv"));
    // An empty value would stand for an unencrypted file: it counts as unset.
    env.insert(QStringLiteral("PLENORA_UPSELL_MDB_PASSWORD"), QString());
    // The file still holds a value at this point, yet the call must throw: an empty variable hides
    // the file's value and does not fall back to it.
    EXPECT_THROW((void)Settings::load(m_root.path(), env).upsellMdbPassword(), SettingsError);
}

struct ModeCase
{
    const char *name;
    mode_t mode;
    // True in the table just where mode & 077 is zero, that is, where group and others have no
    // permission at all: 0400 & 077 is 0, while 0610 & 077 is 010 and is refused for the execute
    // bit alone.
    bool accepted;
};

class SecretsFileMode : public SettingsTest, public ::testing::WithParamInterface<ModeCase>
{
};

TEST_P(SecretsFileMode, onlyOwnerOnlyFilesAreRead)
{
    writeSecrets("[Secrets]\nSystemMdbPassword=ABCDE\n", GetParam().mode);
    if (GetParam().accepted) {
        EXPECT_EQ(Settings::load(m_root.path(), {}).systemMdbPassword(), QStringLiteral("ABCDE"));
    } else {
        EXPECT_EQ(loadError(), SettingsError::Code::InsecureFile);
        // The refusal may name the file but must not quote what is in it.
        EXPECT_FALSE(m_message.contains(QStringLiteral("ABCDE")));
    }
}

// clang-format off
const ModeCase modeCases[] = {
    {"ownerReadWrite", 0600, true},      {"ownerReadOnly", 0400, true},
    {"groupReadable", 0640, false},      {"worldReadable", 0644, false},
    {"otherReadableOnly", 0604, false},  {"groupWritable", 0620, false},
    {"worldWritable", 0602, false},      {"groupExecutable", 0610, false},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Settings, SecretsFileMode, ::testing::ValuesIn(modeCases),
                         [](const auto &p) { return std::string(p.param.name); });

TEST_F(SettingsTest, symlinkedSecretsFileIsRefused)
{
    const QString target = m_root.filePath(QStringLiteral("elsewhere.ini"));
    QFile f(target);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[Secrets]\n");
    f.close();
    ASSERT_TRUE(QFile::link(target, Settings::secretsFilePath(m_root.path())));
    EXPECT_EQ(loadError(), SettingsError::Code::InsecureFile);
}

struct MalformedCase
{
    const char *name;
    const char *text;
};

class MalformedSecrets : public SettingsTest, public ::testing::WithParamInterface<MalformedCase>
{
};

TEST_P(MalformedSecrets, isRefusedWithoutShowingValues)
{
    writeSecrets(GetParam().text);
    EXPECT_EQ(loadError(), SettingsError::Code::Malformed);
    // Rows that carry a value all use the same marker word, so one search covers them. In
    // lineWithoutEquals the marker is the whole line, which a message quoting the bad line would
    // reveal. The two access-code rows have no marker; there the code is what counts.
    EXPECT_FALSE(m_message.contains(QStringLiteral("hunter2"))) << m_message.toStdString();
}

// clang-format off
const MalformedCase malformedCases[] = {
    {"keyOutsideSection", "SystemMdbPassword=hunter2\n"},
    {"unknownSection", "[Other]\nSystemMdbPassword=hunter2\n"},
    {"misspelledKey", "[Secrets]\nSystemMdbPasword=hunter2\n"},
    {"lineWithoutEquals", "[Secrets]\nhunter2\n"},
    {"emptyAccessCode", "[Secrets]\nComModeAccessCode=\n"},
    {"blankAccessCode", "[Secrets]\nComModeAccessCode=   \n"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Settings, MalformedSecrets, ::testing::ValuesIn(malformedCases),
                         [](const auto &p) { return std::string(p.param.name); });

TEST_F(SettingsTest, emptyAccessCodeFromTheEnvironmentIsRefused)
{
    QProcessEnvironment env;
    env.insert(QStringLiteral("PLENORA_COMMODE_ACCESS_CODE"), QString());
    // An empty access code is refused from the environment just as from the file, unlike the
    // System.mdb password, which may be empty.
    EXPECT_EQ(loadError(env), SettingsError::Code::Malformed);
}

TEST_F(SettingsTest, currentIsWhatWasSetForTheProcess)
{
    writeSecrets("[Secrets]\nSheetPassword=other\n");
    Settings::setCurrent(Settings::load(m_root.path(), {}));
    EXPECT_EQ(Settings::current().sheetPassword(), QStringLiteral("other"));
    // The free functions have to answer from the same current settings, both after this change and
    // after the next.
    EXPECT_EQ(platform::settings::sheetPassword(), QStringLiteral("other"));
    // The current settings outlive this test, so later tests in the same process would otherwise
    // see the value from this file.
    Settings::setCurrent(Settings::defaults());
    EXPECT_EQ(Settings::current().sheetPassword(), QStringLiteral("vorldex"));
    EXPECT_EQ(platform::settings::sheetPassword(), QStringLiteral("vorldex"));
    EXPECT_TRUE(platform::settings::isComModeAccessCode(QStringLiteral("pelmug")));
}

TEST(ComModeAccessCode, matchesExactlyTheConfiguredCode)
{
    const Settings s = Settings::defaults();
    EXPECT_TRUE(s.isComModeAccessCode(QStringLiteral("pelmug")));
    // Near misses: empty, one character short, one too many, other case, a leading space, and a
    // wrong first or last character. The last two would catch a comparison that skips either end.
    for (const char *other : {"", "pelmu", "pelmugg", "PELMUG", " pelmug", "xelmug", "pelmux"})
        EXPECT_FALSE(s.isComModeAccessCode(QString::fromUtf8(other))) << other;
    EXPECT_TRUE(platform::settings::constantTimeEquals(QStringLiteral("令和"), QStringLiteral("令和")));
    // Both texts are two UTF-16 units long, so the contents have to decide and not the length.
    EXPECT_FALSE(platform::settings::constantTimeEquals(QStringLiteral("令和"), QStringLiteral("平成")));
}

} // namespace
