// What a program's first window loads ahead (platform/ui/PaintAhead.h): a
// process that ends while the loading is still under way (a second instance
// ends right after its application object) ends all the same.
#include <QProcess>

#include <gtest/gtest.h>

namespace {

TEST(PaintAhead, AProcessThatEndsWhileItsFontsAndPicturesLoadEnds)
{
    // The configuration takes milliseconds to load; the helper ends within
    // microseconds of starting it, so each run meets the loading under way.
    for (int run = 0; run < 3; ++run) {
        QProcess helper;
        helper.start(QStringLiteral(UI_SEAM_HELPER), {QStringLiteral("ahead")});
        ASSERT_TRUE(helper.waitForStarted(10000));
        const bool ended = helper.waitForFinished(20000);
        if (!ended) {
            helper.kill();
            helper.waitForFinished(5000);
        }
        ASSERT_TRUE(ended) << "the process hung at its end (run " << run << ")";
        EXPECT_EQ(helper.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(helper.exitCode(), 0);
    }
}

} // namespace
