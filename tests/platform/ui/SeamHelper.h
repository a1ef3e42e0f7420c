#pragma once

#include <QProcess>
#include <QStringList>

#include <gtest/gtest.h>

namespace platform::ui::testing {

// What the seam tests' helper program (seam_helper.cpp) printed, a line each,
// run with `arguments` to its end (killed after 30 seconds); its exit code
// into `exitCode`.
inline QStringList helperLines(const QStringList &arguments, int &exitCode)
{
    QProcess helper;
    helper.start(QStringLiteral(UI_SEAM_HELPER), arguments);
    EXPECT_TRUE(helper.waitForStarted(10000));
    const bool ended = helper.waitForFinished(30000);
    if (!ended) {
        helper.kill();
        helper.waitForFinished(5000);
    }
    EXPECT_TRUE(ended) << "the helper did not end";
    exitCode = ended ? helper.exitCode() : -1;
    return QString::fromUtf8(helper.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
}

} // namespace platform::ui::testing
