// What a program leaves until its first window is drawn
// (platform/ui/AfterFirstPaint.h). The first paint is the process's own, so
// the case runs in a process of its own (ui_seam_helper first-paint).
#include "SeamHelper.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

// A step asked for before any window exists waits for the first paint and
// runs once the whole window is drawn, its child too; one asked for after it
// runs at a later pass of the event loop, not inside the call.
TEST(AfterFirstPaint, runsItsStepsOnceTheFirstWindowIsDrawn)
{
    int exitCode = -1;
    const QStringList lines = platform::ui::testing::helperLines({QStringLiteral("first-paint")}, exitCode);
    ASSERT_EQ(lines.size(), 4) << lines.join(u'|').toStdString();
    EXPECT_EQ(lines[0].toStdString(), "showing") << "nothing runs before a window is painted";
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("first step window "))) << lines[1].toStdString();
    EXPECT_FALSE(lines[1].contains(QStringLiteral("window 0"))) << lines[1].toStdString();
    EXPECT_FALSE(lines[1].contains(QStringLiteral("child 0"))) << "the whole window is drawn first";
    EXPECT_EQ(lines[2].toStdString(), "later step asked") << "a step asked for later does not run inside the call";
    EXPECT_TRUE(lines[3].startsWith(QStringLiteral("later step window "))) << lines[3].toStdString();
    EXPECT_EQ(exitCode, 0);
}

} // namespace
