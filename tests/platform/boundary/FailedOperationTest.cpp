/*
 * Checks the helper that turns a caught exception into one logged warning and a false result, so
 * that a handler can log and answer in a single statement. LoggedWarnings is created before the
 * calls it is to collect.
 */
#include "platform/boundary/FailedOperation.h"

#include "tests/support/LoggedWarnings.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <stdexcept>

using platform::boundary::failedOperation;
using plenora::testing::LoggedWarnings;

namespace {

// Each test logs to a category of its own, so the rule that silences one cannot affect the other.
Q_LOGGING_CATEGORY(lcWriters, "plenora.test.writers")
Q_LOGGING_CATEGORY(lcQuiet, "plenora.test.quiet")

TEST(FailedOperation, logsWhereAndWhyInTheLibrarysCategoryAndAnswersFalse)
{
    LoggedWarnings log;
    const std::runtime_error error("cannot read INI file: APPMULTIPLE.ini");
    EXPECT_FALSE(failedOperation(lcWriters, error, "opening", QStringLiteral("DI"), "failed:"));
    EXPECT_FALSE(failedOperation(lcWriters, error, "the hand-over stopped:"));
    // A text part is quoted and one space stands between the parts, as qCWarning writes them.
    EXPECT_EQ(log.lines(), QStringList({
                               QStringLiteral("opening \"DI\" failed: cannot read INI file: APPMULTIPLE.ini"),
                               QStringLiteral("the hand-over stopped: cannot read INI file: APPMULTIPLE.ini"),
                           }));
    // One category is recorded for each logged line, in the same order, hence the same name twice.
    EXPECT_EQ(log.categories(),
              QStringList({QStringLiteral("plenora.test.writers"), QStringLiteral("plenora.test.writers")}));
}

TEST(FailedOperation, aSilencedCategoryLogsNothingAndStillAnswersFalse)
{
    // Qt's filter rules hold for the whole process, so they are reset before the test ends.
    // EXPECT_FALSE does not leave the test when it fails, so the reset is still reached.
    QLoggingCategory::setFilterRules(QStringLiteral("plenora.test.quiet.warning=false"));
    LoggedWarnings log;
    EXPECT_FALSE(failedOperation(lcQuiet, std::runtime_error("database is locked: Work.mdb"), "saving failed:"));
    QLoggingCategory::setFilterRules(QString());
    EXPECT_TRUE(log.lines().isEmpty()) << log.lines().join(u'\n').toStdString();
}

} // namespace
