#include "platform/boundary/FailedOperation.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <stdexcept>

using platform::boundary::failedOperation;

namespace {

Q_LOGGING_CATEGORY(lcWriters, "plenora.test.writers")
Q_LOGGING_CATEGORY(lcQuiet, "plenora.test.quiet")

// The warnings logged while it lives: "category|message" a line.
class LoggedWarnings
{
public:
    LoggedWarnings() { m_previous = qInstallMessageHandler(&LoggedWarnings::record); }
    ~LoggedWarnings()
    {
        qInstallMessageHandler(m_previous);
        s_lines.clear();
    }
    const QStringList &lines() const { return s_lines; }

private:
    static void record(QtMsgType type, const QMessageLogContext &context, const QString &text)
    {
        if (type == QtWarningMsg)
            s_lines << QString::fromUtf8(context.category) + u'|' + text;
    }
    static inline QStringList s_lines;
    QtMessageHandler m_previous = nullptr;
};

TEST(FailedOperation, logsWhereAndWhyInTheLibrarysCategoryAndAnswersFalse)
{
    LoggedWarnings log;
    const std::runtime_error error("cannot read INI file: APPMULTIPLE.ini");
    EXPECT_FALSE(failedOperation(lcWriters, error, "opening", QStringLiteral("DI"), "failed:"));
    EXPECT_FALSE(failedOperation(lcWriters, error, "the hand-over stopped:"));
    // A text part is quoted and one space stands between the parts, as qCWarning writes them.
    EXPECT_EQ(log.lines(), QStringList({
                               QStringLiteral("plenora.test.writers|opening \"DI\" failed: cannot read INI file: APPMULTIPLE.ini"),
                               QStringLiteral("plenora.test.writers|the hand-over stopped: cannot read INI file: APPMULTIPLE.ini"),
                           }));
}

TEST(FailedOperation, aSilencedCategoryLogsNothingAndStillAnswersFalse)
{
    QLoggingCategory::setFilterRules(QStringLiteral("plenora.test.quiet.warning=false"));
    LoggedWarnings log;
    EXPECT_FALSE(failedOperation(lcQuiet, std::runtime_error("database is locked: Work.mdb"), "saving failed:"));
    QLoggingCategory::setFilterRules(QString());
    EXPECT_TRUE(log.lines().isEmpty()) << log.lines().join(u'\n').toStdString();
}

} // namespace
