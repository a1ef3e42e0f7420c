/*
 * Fills the coverage screen through its own controls, runs the premium run, saves a picture and
 * checks the picture's size and the fonts in use. Without an environment variable the design uses
 * the cascade products and the picture goes to a temporary folder. With the variable set, the
 * session's folders are switched to the demo installation before the screen opens. Both ways meet
 * again at the single screen instance, so the same checks apply to either design.
 */
#include "Interaction.h"
#include "Products.h"
#include "ScreenFixture.h"

#include "plan/screen/frmHosyou.h"

#include "shell/Session.h"

#include "platform/ui/ComboBox.h"
#include "platform/ui/OptionButton.h"
#include "platform/ui/Screenshot.h"
#include "platform/ui/TextBox.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using plenora::frmHosyou;

namespace {

// Fills the screen as an operator would and runs the premium run (F8).
void fillDesign(frmHosyou &s, const QString &mainProduct, const QString &kata, const QString &hara,
                const QString &amount, const QStringList &riders)
{
    // A failed ASSERT leaves just this helper, not the calling test, which still goes on to save
    // the picture. The relationship comes first because the second pair of name boxes stays hidden
    // while it is 本人.
    ASSERT_TRUE(pick(s.controls().cbZokugara, QStringLiteral("配偶者")));
    typeInto(s.controls().txtOkyakuName, QStringLiteral("yamada taro"));
    s.controls().txtOkyakuName->setText(QStringLiteral("山田　太郎"));
    s.controls().txtOkyakuNameKana->setText(QStringLiteral("ﾔﾏﾀﾞ ﾀﾛｳ"));
    s.controls().txtName->setText(QStringLiteral("山田　花子"));
    s.controls().txtNameKana->setText(QStringLiteral("ﾔﾏﾀﾞ ﾊﾅｺ"));
    s.controls().optFemale->setValue(true);
    // 昭和55年4月12日 is 12 April 1980, which makes the person 46 on the fixture's date of 15 June
    // 2026. Tab after each part leaves the box as an operator would.
    ASSERT_TRUE(pick(s.controls().cbYear, QStringLiteral("昭和")));
    typeInto(s.controls().txtYear, QStringLiteral("55"));
    press(Qt::Key_Tab);
    typeInto(s.controls().txtMonth, QStringLiteral("4"));
    press(Qt::Key_Tab);
    typeInto(s.controls().txtDay, QStringLiteral("12"));
    press(Qt::Key_Tab);
    ASSERT_TRUE(pick(s.controls().cbHokenSyu(0), mainProduct));
    // A cell can be locked with its only value, as the insurance term of the cascade product is,
    // so just the cells that are open get a pick.
    if (s.controls().cbKei(0)->isEnabled()) {
        ASSERT_TRUE(pick(s.controls().cbKei(0), kata));
    }
    if (s.controls().cbHaraiTerm(0)->isEnabled()) {
        ASSERT_TRUE(pick(s.controls().cbHaraiTerm(0), hara));
    }
    if (s.controls().txtHokenSum(0)->isEnabled()) {
        typeInto(s.controls().txtHokenSum(0), amount);
        press(Qt::Key_Tab);
    }
    // Row 0 is the main product, so rider n of the list goes into row n and is read at index n -
    // 1. The grid has rider rows 1 to 10, which limits the length of the list.
    for (int row = 1; row <= riders.size(); ++row) {
        ASSERT_TRUE(pick(s.controls().cbHokenSyu(row), riders.at(row - 1))) << row;
        if (s.controls().cbKei(row)->isEnabled()) {
            ASSERT_TRUE(pick(s.controls().cbKei(row), s.controls().cbKei(row)->list(0)));
        }
        if (s.controls().cbHokenTerm(row)->isEnabled()) {
            ASSERT_TRUE(pick(s.controls().cbHokenTerm(row), s.controls().cbHokenTerm(row)->list(0)));
        }
        if (s.controls().cbHaraiTerm(row)->isEnabled()) {
            ASSERT_TRUE(pick(s.controls().cbHaraiTerm(row), s.controls().cbHaraiTerm(row)->list(0)));
        }
        // Riders with an open amount box get the main product's amount; the others keep what the
        // screen has set.
        if (s.controls().txtHokenSum(row)->isEnabled()) {
            typeInto(s.controls().txtHokenSum(row), amount);
            press(Qt::Key_Tab);
        }
    }
    // Moves the focus out of the grid first, so no cell is still being edited when F8 starts the
    // run.
    s.controls().cbHaraikomihouhou->setFocus();
    press(Qt::Key_F8);
}

// The screen rendered offscreen, in Japanese. With PLENORA_SCREEN_SCREENSHOT
// set to a PNG path, it fills a design on the demo installation next to the
// built programs and writes the picture of the documentation there.
TEST(frmHosyouLook, rendersAFilledDesignInJapanese)
{
    ScreenFixture f;
    const QString target = qEnvironmentVariable("PLENORA_SCREEN_SCREENSHOT");
    QTemporaryDir dir;
    QString png = dir.filePath(QStringLiteral("screen.png"));
    if (!target.isEmpty()) {
        // The fixture already exists at this point, so its fixed clock and scripted messages still
        // apply to the demo installation. The switch has to come before open().
        plenora::session().folders = plenora::InstallFolders::fromRoot(QStringLiteral(PLENORA_BIN_DIR));
        png = target;
        frmHosyou &s = f.open();
        fillDesign(s, QStringLiteral("終身保険"), QStringLiteral("基本型"), QStringLiteral("60歳"),
                   QStringLiteral("500"), {QStringLiteral("非更新型定期保険特約"), QStringLiteral("災害割増特約")});
    } else {
        addCascadeProducts(f);
        frmHosyou &s = f.open();
        // The payment term 60歳 exists just under kata A of this product, so the two values belong
        // together.
        fillDesign(s, QStringLiteral("入院保障保険（終身型 09）"), QStringLiteral("無事故割引なし"),
                   QStringLiteral("60歳"), QStringLiteral("10000"),
                   {QStringLiteral("先進医療給付特約(12)"), QStringLiteral("女性疾病入院特約")});
    }
    frmHosyou &s = f.screen();
    ASSERT_TRUE(platform::ui::saveScreenshot(&s, png));
    const QImage image(png);
    // An unreadable file gives an empty image, so this fails for a broken picture as well as for a
    // scaled one.
    EXPECT_EQ(image.size(), s.size());
    // The screen fits a 1280 x 800 desktop with its frame.
    EXPECT_LE(s.width(), 1280 - 40);
    EXPECT_LE(s.height(), 800 - 80);
    // The texts are drawn with a Japanese font that has their glyphs.
    const QFontMetrics metrics(s.controls().lbTitle->font());
    for (const QChar ch : QStringLiteral("保障内容入力画面"))
        EXPECT_TRUE(metrics.inFont(ch));
    // QFontInfo reports the font really used, not the one asked for, so a substituted font shows
    // up here.
    EXPECT_EQ(QFontInfo(s.controls().cbHokenSyu(0)->font()).family(), QStringLiteral("IPAPGothic"));
}

} // namespace
