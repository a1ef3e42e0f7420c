// The glyphs of a screen drawn ahead while the program waits
// (platform/ui/GlyphsAhead.h): each character once per font, in slices
// between events, ended when no longer wanted, and a window painted after
// them the same to the pixel as one painted with none drawn before (that case
// runs in processes of their own, ui_seam_helper glyphs, whose font caches
// start empty).
#include "platform/ui/GlyphsAhead.h"
#include "platform/ui/LegacyFonts.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

namespace {

using platform::ui::FontTexts;

// Passes of the event loop until the count of characters drawn ahead has
// stopped changing; the count drawn since `before`.
int drawnWhenDone(int before)
{
    int last = -1;
    int still = 0;
    QElapsedTimer waiting;
    waiting.start();
    while (still < 20 && waiting.elapsed() < 20000) {
        QCoreApplication::processEvents();
        const int now = platform::ui::glyphsDrawnAhead();
        still = now == last ? still + 1 : 0;
        last = now;
    }
    return last - before;
}

struct CountCase
{
    const char *what;
    std::vector<std::vector<QString>> textsByFont; // one entry a font
    int drawn;
};

class GlyphsAheadCount : public testing::TestWithParam<CountCase>
{
};

// Each character is drawn once for each font that shows it; spaces and
// line breaks draw nothing; a character outside the basic plane is one.
TEST_P(GlyphsAheadCount, drawsEachCharacterOnceForEachFont)
{
    const CountCase &c = GetParam();
    std::vector<FontTexts> wanted;
    double size = 8.25;
    for (const std::vector<QString> &texts : c.textsByFont)
        wanted.push_back({platform::ui::formFont(size += 1.5), texts});
    const int before = platform::ui::glyphsDrawnAhead();
    platform::ui::drawGlyphsAhead(wanted);
    EXPECT_EQ(platform::ui::glyphsDrawnAhead(), before) << "nothing is drawn inside the call";
    EXPECT_EQ(drawnWhenDone(before), c.drawn);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GlyphsAheadCount,
    testing::Values(
        CountCase{"repeated in a text", {{QStringLiteral("保険保険料")}}, 3},
        CountCase{"repeated across texts", {{QStringLiteral("主契約"), QStringLiteral("特約")}}, 4},
        CountCase{"one text in two fonts", {{QStringLiteral("円")}, {QStringLiteral("円")}}, 2},
        CountCase{"blanks and line ends, the wide space a glyph", {{QStringLiteral(" \t\r\n　"), QString()}}, 1},
        CountCase{"outside the basic plane", {{QString::fromUtf8("\xF0\xA0\xAE\xB7\xF0\xA0\xAE\xB7") + u'a'}}, 2},
        CountCase{"more than one slice's run", {{QStringLiteral("〇一二三四五六七八九十百千万億兆年月日時分秒")}}, 22}),
    [](const testing::TestParamInfo<CountCase> &info) {
        std::string name = info.param.what;
        for (char &c : name)
            if (!std::isalnum(static_cast<unsigned char>(c)))
                c = '_';
        return name;
    });

// The work is cut into slices, each a pass of the event loop: a call posted
// right after the start runs after the first slice and before the last.
TEST(GlyphsAhead, runsInSlicesBetweenTheEventsWaiting)
{
    const int before = platform::ui::glyphsDrawnAhead();
    platform::ui::drawGlyphsAhead(
        {{platform::ui::formFont(20.25), {QStringLiteral("あいうえおかきくけこさしすせそたちつてと")}}}, {}, 0);
    int seenBetween = -1;
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [&] { seenBetween = platform::ui::glyphsDrawnAhead() - before; },
        Qt::QueuedConnection);
    EXPECT_EQ(drawnWhenDone(before), 20);
    EXPECT_GT(seenBetween, 0) << "the first slice ran before the call posted after it";
    EXPECT_LT(seenBetween, 20) << "the call ran before the last slice";
}

// The work asks before each slice whether it is still wanted, and ends at
// the first no: the window being made draws the rest itself.
TEST(GlyphsAhead, endsWhenNoLongerWanted)
{
    const int before = platform::ui::glyphsDrawnAhead();
    int asked = 0;
    platform::ui::drawGlyphsAhead(
        {{platform::ui::formFont(21.75), {QStringLiteral("なにぬねのはひふへほまみむめもやゆよらり")}}},
        [&] { return ++asked == 1; }, 0);
    const int drawn = drawnWhenDone(before);
    EXPECT_EQ(asked, 2);
    EXPECT_GT(drawn, 0);
    EXPECT_LT(drawn, 20);
}

// A window painted after its glyphs were drawn ahead shows the very pixels
// of one painted with none drawn before: labels in two fonts, a list and a box.
TEST(GlyphsAhead, aWindowPaintedAfterThemIsTheSameToThePixel)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QByteArray pictures[2];
    const char *modes[2] = {"cold", "ahead"};
    for (int i = 0; i < 2; ++i) {
        const QString png = dir.filePath(QString::fromLatin1(modes[i]) + QStringLiteral(".png"));
        QProcess helper;
        helper.start(QStringLiteral(UI_SEAM_HELPER), {QStringLiteral("glyphs"), png, QString::fromLatin1(modes[i])});
        ASSERT_TRUE(helper.waitForFinished(30000));
        ASSERT_EQ(helper.exitCode(), 0) << helper.readAllStandardError().toStdString();
        const QString said = QString::fromUtf8(helper.readAllStandardOutput()).trimmed();
        if (i == 0)
            EXPECT_EQ(said.toStdString(), "drawn ahead 0");
        else
            EXPECT_EQ(said.toStdString(), "drawn ahead 46");
        QFile file(png);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        pictures[i] = file.readAll();
    }
    EXPECT_FALSE(pictures[0].isEmpty());
    EXPECT_TRUE(pictures[0] == pictures[1]) << "the window painted after the glyphs drawn ahead differs";
}

} // namespace
