// Colours, fonts, geometry, control arrays and the screenshot of a form.
#include "frmExample.h"

#include "platform/ui/ControlArray.h"
#include "platform/ui/FieldColors.h"
#include "platform/ui/LegacyFonts.h"
#include "platform/ui/Screenshot.h"
#include "platform/ui/Twips.h"
#include "platform/ui/UiError.h"
#include "platform/ui/VbColor.h"

#include <QApplication>
#include <QDir>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>

#include <gtest/gtest.h>

using namespace platform::ui;

namespace {

// Leaving role at NoRole makes rgb the expected colour. With a role set, rgb stays invalid and
// goes unused, so a row fills in one or the other.
struct ColourCase
{
    const char *name;
    QString literal;
    // Either a fixed colour or a role of the application's palette.
    QColor rgb;
    QPalette::ColorGroup group = QPalette::Active;
    QPalette::ColorRole role = QPalette::NoRole;
    // gtest prints a parameter through PrintTo when a case fails; without it the message would
    // show the raw bytes of the struct.
    friend void PrintTo(const ColourCase &c, std::ostream *os) { *os << c.name; }
};

class ColourLiteral : public ::testing::TestWithParam<ColourCase>
{
};

} // namespace

TEST_P(ColourLiteral, resolvesAsBgrOrAsTheSystemColoursPaletteRole)
{
    const ColourCase &c = GetParam();
    const VbColor colour = vbColor(c.literal);
    // The palette is read while the test runs, so the table holds no colour that depends on the
    // style or desktop in use.
    const QColor expected = c.role == QPalette::NoRole ? c.rgb : QGuiApplication::palette().color(c.group, c.role);
    EXPECT_EQ(colour.resolve(), expected);
}

// The digits run blue, green, red: &H00A95C00& has blue A9 (169), green 5C (92) and red 00, hence
// QColor(0, 92, 169). With the top byte 80 the low byte is a system colour number instead. The
// names become part of the test names, so they must be unique and hold letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Literals, ColourLiteral,
    ::testing::Values(
        ColourCase{"yellowIsBgr", QStringLiteral("&H0000FFFF&"), QColor(255, 255, 0)},
        ColourCase{"redInTheLowByte", QStringLiteral("&H000000FF&"), QColor(255, 0, 0)},
        ColourCase{"paleBlueMenu", QStringLiteral("&H00FFC0C0&"), QColor(192, 192, 255)},
        ColourCase{"darkBlueTitle", QStringLiteral("&H00A95C00&"), QColor(0, 92, 169)},
        ColourCase{"withoutTrailingAmpersand", QStringLiteral("&HFF0000"), QColor(0, 0, 255)},
        ColourCase{"windowBackgroundIsBase", QStringLiteral("&H80000005&"), {}, QPalette::Active, QPalette::Base},
        ColourCase{"inactiveBorderIsWindow", QStringLiteral("&H8000000B&"), {}, QPalette::Active, QPalette::Window},
        ColourCase{"buttonFace", QStringLiteral("&H8000000F&"), {}, QPalette::Active, QPalette::Button},
        ColourCase{"grayTextIsDisabledText", QStringLiteral("&H80000011&"), {}, QPalette::Disabled, QPalette::Text}),
    [](const ::testing::TestParamInfo<ColourCase> &p) { return std::string(p.param.name); });

// A plain TEST can share this name with the fixture because the parameterised suite is registered
// under its prefix, as Literals/ColourLiteral.
TEST(ColourLiteral, malformedLiteralsAndUnknownSystemColoursAreRefused)
{
    // In order: nothing at all, no &H prefix, digits that are not hexadecimal, nine digits (more
    // than 32 bits hold), and a well-formed literal whose system colour number FF is unknown.
    for (const char *bad : {"", "FFFF", "&HXYZ&", "&H123456789&", "&H800000FF&"})
        EXPECT_THROW(vbColor(QString::fromLatin1(bad)), UiError) << bad;
    SystemColour sys{};
    // An assertion, as the name is worth reading just when the lookup succeeded and filled the
    // struct.
    ASSERT_TRUE(systemColour(0x0B, &sys));
    EXPECT_STREQ(sys.name, "vbInactiveBorder");
}

TEST(FieldColors, lockingAFieldDisablesItAndPaintsTheLockedColourAlsoInTheDisabledGroup)
{
    QLineEdit box;
    setFieldOpen(&box, true);
    EXPECT_TRUE(box.isEnabled());
    EXPECT_EQ(box.palette().color(QPalette::Active, QPalette::Base), QColor(255, 255, 0));

    setFieldOpen(&box, false);
    EXPECT_FALSE(box.isEnabled());
    // Resolved against the application's palette for this kind of widget, since the box's own
    // palette has already been changed by setFieldOpen.
    const QColor grey = colours::lockedField.resolve(QApplication::palette(&box));
    // A disabled widget paints from the Disabled group, so a colour set for Active alone would
    // never show on a locked box.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        EXPECT_EQ(box.palette().color(group, QPalette::Base), grey) << group;
    // The text stays as it was.
    box.setText(QStringLiteral("設計書"));
    setFieldOpen(&box, true);
    EXPECT_EQ(box.text(), QStringLiteral("設計書"));

    // A label or frame fills its whole area.
    QLabel label;
    // A QLabel does not paint its Window colour unless autoFillBackground is on, so setBackColor
    // has to set both. The literal reads blue FE, green CC, red CC.
    setBackColor(&label, vbColor(u"&H00FECCCC&"));
    EXPECT_TRUE(label.autoFillBackground());
    EXPECT_EQ(label.palette().color(QPalette::Disabled, QPalette::Window), QColor(0xCC, 0xCC, 0xFE));
}

TEST(ControlArrays, membersAreFoundByNameAndIndex)
{
    frmExample form;
    form.load();
    // The array is looked up by its bare name, while a single member is found below by name and
    // index together, as in "Frame1(1)".
    const auto pages = ControlArray<QFrame>::find(&form, QStringLiteral("Frame1"));
    EXPECT_EQ(pages.count(), 2);
    EXPECT_EQ(pages.lbound(), 0);
    EXPECT_EQ(pages.ubound(), 1);
    EXPECT_EQ(pages(1), form.Frame1(1));
    // An index past ubound gives a null pointer and does not throw, so callers have to check it.
    EXPECT_EQ(pages(2), nullptr);
    EXPECT_EQ(findControl(&form, QStringLiteral("Frame1(1)")), form.Frame1(1));
    EXPECT_EQ(findControl(&form, QStringLiteral("txtName")), form.txtName);
    EXPECT_EQ(findControl(&form, QStringLiteral("Frame1(7)")), nullptr);
    EXPECT_EQ(findControl(&form, QStringLiteral("nothing")), nullptr);
    EXPECT_EQ(controlIndex(form.Frame1(1)), 1);
    // Zero is a valid index, so a control outside an array answers -1.
    EXPECT_EQ(controlIndex(form.txtName), -1);
}

namespace {

struct TwipsCase
{
    int twips;
    int pixels;
    friend void PrintTo(const TwipsCase &c, std::ostream *os) { *os << c.twips << " twips"; }
};

class TwipsToPixels : public ::testing::TestWithParam<TwipsCase>
{
};

} // namespace

TEST_P(TwipsToPixels, convertAtFifteenTwipsPerPixelRoundingToTheNearest)
{
    EXPECT_EQ(twipsToPixels(GetParam().twips), GetParam().pixels);
}

// 7 / 15 is 0.47 and gives 0, while 8 / 15 is 0.53 and gives 1; 80000 / 15 is 5333.33 and gives
// 5333.
INSTANTIATE_TEST_SUITE_P(Values, TwipsToPixels,
                         ::testing::Values(TwipsCase{0, 0}, TwipsCase{15, 1}, TwipsCase{7, 0}, TwipsCase{8, 1},
                                           TwipsCase{315, 21}, TwipsCase{13710, 914}, TwipsCase{9405, 627},
                                           TwipsCase{-15, -1}, TwipsCase{80000, 5333}),
                         [](const ::testing::TestParamInfo<TwipsCase> &p) {
                             // "twips315", "twipsMinus15"
                             const int given = p.param.twips;
                             // A minus sign is not allowed in a gtest name, so the sign is spelled
                             // out and the number made positive.
                             return (given < 0 ? std::string("twipsMinus") : std::string("twips"))
                                    + std::to_string(given < 0 ? -given : given);
                         });

// Position and size are rounded separately: 8800 / 15 is 586.67, so 587, and 370 / 15 is 24.67, so
// 25. Rounding the bottom edge instead (9170 / 15, so 611) would give a height of 24.
TEST(TwipsToPixels, rectangleOfADesign) { EXPECT_EQ(twipsRect(800, 8800, 1800, 370), QRect(53, 587, 120, 25)); }

namespace {

struct FontCase
{
    const char *name;
    QString legacy;
    QString installed;
    bool bold;
    friend void PrintTo(const FontCase &c, std::ostream *os) { *os << c.name; }
};

class FontSubstitution : public ::testing::TestWithParam<FontCase>
{
};

} // namespace

TEST_P(FontSubstitution, legacyFamiliesDrawWithInstalledIpaFonts)
{
    const FontCase &c = GetParam();
    EXPECT_EQ(substituteFontFamily(c.legacy), c.installed);
    const QFont font = legacyFont(c.legacy, 9.75);
    // The heavy display face maps to the same family as the fixed Gothic, so its weight survives
    // only through the bold flag.
    EXPECT_EQ(font.bold(), c.bold);
    // The font actually drawn with, and it holds the Japanese glyphs.
    EXPECT_EQ(QFontInfo(font).family(), c.installed);
    QFontMetrics metrics(font);
    for (QChar ch : QStringLiteral("申込書ｶﾅ漢字"))
        EXPECT_TRUE(metrics.inFont(ch)) << c.name;
    // Qt's own matching knows the legacy name too.
    installFontSubstitutions();
    // This font is built from the legacy name directly, without legacyFont, so the match rests on
    // the substitutions installed just before.
    EXPECT_EQ(QFontInfo(QFont(c.legacy)).family(), c.installed);
}

INSTANTIATE_TEST_SUITE_P(
    Table, FontSubstitution,
    ::testing::Values(
        FontCase{"proportionalGothic", QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("IPAPGothic"), false},
        FontCase{"fixedGothic", QStringLiteral("ＭＳ ゴシック"), QStringLiteral("IPAGothic"), false},
        FontCase{"heavyDisplayGothic", QStringLiteral("HG創英角ゴシックUB"), QStringLiteral("IPAGothic"), true},
        FontCase{"arial", QStringLiteral("Arial"), QStringLiteral("IPAPGothic"), false},
        FontCase{"halfWidthSpelling", QStringLiteral("MS Pゴシック"), QStringLiteral("IPAPGothic"), false}),
    [](const ::testing::TestParamInfo<FontCase> &p) { return std::string(p.param.name); });

TEST(Screenshot, formRendersOffscreenWithJapaneseInTheGothicAndTheGreyOfADisabledBox)
{
    frmExample form;
    // The form is not loaded beforehand; rendering it does that, as the isLoaded check below
    // confirms.
    const QImage shot = renderWindow(&form);
    ASSERT_FALSE(shot.isNull());
    EXPECT_TRUE(form.isLoaded());
    const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/screenshots");
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString png = folder + QStringLiteral("/frmExample.png");
    ASSERT_TRUE(saveScreenshot(&form, png));
    EXPECT_FALSE(QImage(png).isNull());
    const qreal dpr = shot.devicePixelRatio();
    auto region = [&](QWidget *w) {
        // The image is in device pixels and widget geometry in logical ones: at a ratio of 2, a
        // control at (10, 20) starts at (20, 40) in the image. mapTo also covers controls nested
        // in a frame.
        const QRect r(w->mapTo(&form, QPoint(0, 0)) * dpr, w->size() * dpr);
        return shot.copy(r);
    };

    // The title is drawn exactly as the IPA Gothic draws it, and not as a
    // Mincho would: the legacy font name reached the Gothic.
    auto drawn = [&](const QString &family) {
        // The probe copies the title's text, font, palette and size, so the family is the one
        // thing that varies between two calls.
        QLabel probe(form.lbTitle->text());
        QFont font = form.lbTitle->font();
        font.setFamily(family);
        probe.setFont(font);
        // On the form's pale blue, as the title stands.
        QPalette palette = form.lbTitle->palette();
        palette.setColor(QPalette::Window, form.palette().color(QPalette::Window));
        probe.setPalette(palette);
        probe.setAutoFillBackground(true);
        probe.resize(form.lbTitle->size());
        // Both sides are converted to RGB32 because images of different formats never compare
        // equal.
        return probe.grab().toImage().convertToFormat(QImage::Format_RGB32);
    };
    const QImage title = region(form.lbTitle).convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(title, drawn(QStringLiteral("IPAPGothic")));
    // If both families fell back to the same font, the comparison above could pass for the wrong
    // reason; this one would then fail.
    EXPECT_NE(title, drawn(QStringLiteral("IPAPMincho")));
    // Counts dark pixels, adding 1 for each grey value below 96, since two blank images would also
    // be equal.
    int ink = 0;
    for (int y = 0; y < title.height(); ++y)
        for (int x = 0; x < title.width(); ++x)
            ink += qGray(title.pixel(x, y)) < 96;
    EXPECT_GT(ink, 150) << "the title's characters are drawn";

    // Inside the locked box, right of its text: the locked grey; inside an
    // open one: yellow.
    const QImage locked = region(form.txtLocked);
    const QColor grey = colours::lockedField.resolve(QApplication::palette(form.txtLocked));
    // Six pixels in from the right edge at half height lies clear of the border. Comparing rgb()
    // values keeps QColor's internal representation out of the result.
    EXPECT_EQ(locked.pixelColor(locked.width() - 6, locked.height() / 2).rgb(), grey.rgb());
    const QImage open = region(form.txtName);
    EXPECT_EQ(open.pixelColor(open.width() - 6, open.height() / 2).rgb(), QColor(255, 255, 0).rgb());
}
