// The log of a failed output holds codes, counts, operation names and the
// installation's own paths, never what the operator typed about a customer:
// the names, the birth dates and the names given to copies (often the
// customer's).
#include "tests/programs/Plenora2012/MainProgramRun.h"
#include "tests/support/LoggedWarnings.h"

#include <QDir>
#include <QFile>

using namespace Qt::StringLiterals;

namespace {

class PersonalDataInLogs : public MainProgramRun
{
protected:
    // The log lines that hold any of `entries`.
    static QStringList holding(const QStringList &lines, const QStringList &entries)
    {
        QStringList found;
        for (const QString &line : lines) {
            for (const QString &entry : entries) {
                if (line.contains(entry))
                    found << line;
            }
        }
        return found;
    }
    // A plain file where the copies' folder would be: no copy can be written.
    void blockTheCopiesFolder()
    {
        QFile blocker(root() + u"/copies"_s);
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    }
    void removeTheTemplates()
    {
        for (const QString &name : QDir(root() + u"/TEMPLATE"_s).entryList(QDir::Files))
            QFile::remove(root() + u"/TEMPLATE/"_s + name);
    }
};

// The customer of the demo screen: 山田太郎, born on 1 January 平成8 (1996).
const QStringList DesignEntries = {u"山田"_s, u"太郎"_s, u"ﾔﾏﾀﾞ"_s, u"1996"_s, u"平成8"_s};
// The application's entries: the corporation, its representative and his
// birth date (昭和58年7月23日).
const QStringList ApplicationEntries = {u"みなと"_s, u"湊"_s, u"1983"_s, u"昭和58"_s, u"58年"_s, u"0723"_s, u"07/23"_s};

TEST_F(PersonalDataInLogs, aFailedReportRunLogsNoNameNorBirthDate)
{
    copyName = u"山田太郎様_設計書.xlsx"_s;
    blockTheCopiesFolder();
    plenora::testing::LoggedWarnings log;
    // A copy the file system refuses, then a run whose writer has no templates.
    reportCopied();
    ASSERT_GE(messages.count(), 1u);
    EXPECT_TRUE(messages.last().text.startsWith(u"帳票の出力に失敗しました。"_s)) << messages.last().text.toStdString();
    removeTheTemplates();
    reportPrinted(false);
    ASSERT_GE(messages.count(), 1u);
    EXPECT_TRUE(messages.last().text.startsWith(u"帳票の出力に失敗しました。"_s)) << messages.last().text.toStdString();
    EXPECT_FALSE(log.lines().isEmpty()) << "the failures are logged";
    EXPECT_EQ(holding(log.lines(), DesignEntries), QStringList()) << log.lines().join(u'\n').toStdString();
}

TEST_F(PersonalDataInLogs, aFailedApplicationExportLogsNoNameNorBirthDate)
{
    copyName = u"湊太郎様_申込書.xlsx"_s;
    blockTheCopiesFolder();
    plenora::testing::LoggedWarnings log;
    // A copy the file system refuses, then an application without its templates.
    applicationOutput(true);
    removeTheTemplates();
    applicationOutput(true);
    ASSERT_EQ(messages.count(), 2u);
    for (const auto &box : messages.shown())
        EXPECT_TRUE(box.text.startsWith(u"帳票の出力に失敗しました。"_s)) << box.text.toStdString();
    EXPECT_FALSE(log.lines().isEmpty()) << "the failures are logged";
    EXPECT_EQ(holding(log.lines(), ApplicationEntries), QStringList()) << log.lines().join(u'\n').toStdString();
}

} // namespace
