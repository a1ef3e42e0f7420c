// The workbook and sheet passwords' work kept between the main program's
// starts: a start after the first takes it from the user's kept file and runs
// no rounds, and what it saves opens with the passwords as before; an entry
// that is damaged, of other passwords or in a file that is not the user's
// alone is passed over and the rounds are run as at a first start.
#include "programs/Plenora2012/start/ProgramStart.h"

#include "platform/db/KeptKeys.h"
#include "platform/excel/Application.h"
#include "platform/excel/ExcelError.h"
#include "platform/excel/Workbook.h"
#include "platform/excel/Worksheet.h"
#include "platform/settings/Settings.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

#include <sys/stat.h>

namespace {

using platform::db::KeptKeys;

// One start in a process of its own: what it derived ("open <n> sheet <n>"),
// its workbook saved at `saved`.
std::string startOnce(const QString &folder, const QString &saved, const QStringList &passwords = {})
{
    QProcess helper;
    helper.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    helper.start(QStringLiteral(PLENORA2012_KEPT_ROUNDS_HELPER), QStringList{folder, saved} + passwords);
    if (!helper.waitForFinished(120000) || helper.exitStatus() != QProcess::NormalExit || helper.exitCode() != 0)
        return "failed";
    return helper.readAllStandardOutput().trimmed().toStdString();
}

QString keptFile(const QString &folder) { return folder + u'/' + QLatin1StringView(KeptKeys::WorkbookFileName); }

// Opens the saved workbook with the installation's password in this process,
// which never derived that start's salt: the rounds are run here, so a kept
// hash that did not belong to the salt would not open it. Its sheet's
// protection lifts with the sheet password and no other.
void expectOpensWithThePasswords(const QString &saved)
{
    const platform::settings::Settings &settings = platform::settings::Settings::current();
    platform::excel::Application app;
    app.setDisplayAlerts(false);
    platform::excel::Workbook &book = app.Workbooks().Open(saved, settings.workbookPassword());
    platform::excel::Worksheet &sheet = book.Sheets(1);
    EXPECT_EQ(sheet.Range(QStringLiteral("B2")).Value().toInt(), 1234567);
    ASSERT_TRUE(sheet.ProtectContents());
    EXPECT_THROW(sheet.Unprotect(QStringLiteral("not the sheet password")), platform::excel::ExcelError);
    EXPECT_NO_THROW(sheet.Unprotect(settings.sheetPassword()));
    book.Close(false);
}

// Every line of the kept file through `change`.
void rewriteLines(const QString &folder, const std::function<QByteArray(QByteArray)> &change)
{
    QFile file(keptFile(folder));
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    QByteArray changed;
    for (const QByteArray &line : file.readAll().split('\n')) {
        ASSERT_TRUE(line.isEmpty() || line.size() > 100);
        if (!line.isEmpty())
            changed += change(line) + '\n';
    }
    ASSERT_TRUE(file.resize(0));
    ASSERT_EQ(file.write(changed), changed.size());
}

} // namespace

TEST(Plenora2012KeptRounds, aSecondStartTakesTheKeptWorkAndItsSaveOpens)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString folder = dir.filePath(QStringLiteral("cache/plenora"));
    EXPECT_EQ(startOnce(folder, dir.filePath(QStringLiteral("first.xlsx"))), "open 1 sheet 1");
    QFile kept(keptFile(folder));
    ASSERT_TRUE(kept.exists());
    EXPECT_EQ(kept.permissions() & ~(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser),
              QFile::Permissions());
    const QString second = dir.filePath(QStringLiteral("second.xlsx"));
    EXPECT_EQ(startOnce(folder, second), "open 0 sheet 0");
    expectOpensWithThePasswords(second);
    expectOpensWithThePasswords(dir.filePath(QStringLiteral("first.xlsx")));
}

// What a start must pass over, each made from the kept folder of a first
// start: the start then derives both again, and its save still opens.
TEST(Plenora2012KeptRounds, anUnsoundKeptEntryIsPassedOver)
{
    const struct
    {
        const char *what;
        std::function<void(const QString &folder)> spoil;
        QStringList firstPasswords;
    } cases[] = {
        {"a value damaged",
         [](const QString &folder) {
             // The first digit of every line's value, after its name and space.
             rewriteLines(folder, [](QByteArray line) {
                 line[65] = line[65] == '0' ? '1' : '0';
                 return line;
             });
         },
         {}},
        {"lines cut short by a killed run",
         [](const QString &folder) { rewriteLines(folder, [](const QByteArray &line) { return line.left(100); }); },
         {}},
        {"kept for other passwords",
         [](const QString &) {},
         {QStringLiteral("another workbook password"), QStringLiteral("another sheet password")}},
        {"a file others may read",
         [](const QString &folder) { ASSERT_EQ(::chmod(QFile::encodeName(keptFile(folder)).constData(), 0644), 0); },
         {}},
        {"a folder others may write",
         [](const QString &folder) { ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0777), 0); },
         {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const QString folder = dir.filePath(QStringLiteral("cache/plenora"));
        ASSERT_EQ(startOnce(folder, dir.filePath(QStringLiteral("first.xlsx")), c.firstPasswords), "open 1 sheet 1");
        c.spoil(folder);
        const QString saved = dir.filePath(QStringLiteral("saved.xlsx"));
        EXPECT_EQ(startOnce(folder, saved), "open 1 sheet 1");
        expectOpensWithThePasswords(saved);
    }
}
