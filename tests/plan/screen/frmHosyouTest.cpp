/*
 * Tests the coverage screen from its bare control table to its use from the main menu. Most tests
 * build a fixture, add products or INI lines, open the screen and then drive it with picks, typing
 * and keys. Results are read from the controls and from the globals the screen shares with the
 * rest of the program. Since the fixture keeps one screen instance, a test can unload it, open it
 * again and look for leftovers through the same reference. The number formatting and product group
 * tests call static functions and need no screen.
 */
#include "Interaction.h"
#include "tests/support/frmHosyouTestPeer.h"
#include "Products.h"
#include "ScreenFixture.h"

#include "plan/screen/CoverageScreenDoor.h"
#include "plan/screen/HosyouGlobals.h"
#include "plan/screen/frmHosyou.h"

#include "shell/CoverageScreen.h"
#include "shell/LegacyCodePage.h"

#include "platform/ui/ComboBox.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/testing/ControlTableCheck.h"
#include "tests/support/CaseName.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>

using plenora::frmHosyou;
using plenora::hosyouGlobals;

namespace {

// Every control the other parts of the system address by name.
TEST(frmHosyou, holdsEveryControlByItsName)
{
    ScreenFixture f;
    frmHosyou &s = f.open();
    // clang-format off
    const QStringList single = {
        "lbTitle", "lbVersion", "btnListMake", "btnDataSave", "btnDataLoad", "btnSuiijyohoYear",
        "btnSuiijyohoMonth", "btnAppMake", "btnEnd", "Image1", "cbZokugara", "txtOkyakuName",
        "txtOkyakuNameKana", "txtCalDate", "txtName", "txtNameKana", "txtZeiRitu", "lbPer", "optMale",
        "optFemale", "cbYear", "txtYear", "txtMonth", "txtDay", "lbYear", "lbMonth", "lbDay", "txtYears",
        "txtTitleKata", "btnKata", "txtTitleHokenTerm", "btnHokenTerm", "txtTitleHaraiTerm", "btnHaraiTerm",
        "txtTitleHokenryou", "btnHokenryou", "cbHaraikomihouhou", "chkCredit", "txtBeforeCnt", "lbBeforeKai",
        "cbYearTokuyaku", "lbYearTokuyaku", "cbUryan", "lbSyokaiSum", "lbMaeSum", "lbHokenSum", "btnInsurCal",
        "fraTotalDgn", "btnTotalDgn1", "btnTotalDgn2", "btnTotalDgn3", "txtTotalDgn1", "txtTotalDgn2",
        "txtTotalDgn3", "lblSetPlan", "txtSetPlanPTotal", "lbltxtHelpSetPran",
    };
    // clang-format on
    for (const QString &name : single)
        EXPECT_NE(platform::ui::findControl(&s, name), nullptr) << name.toStdString();
    // Elements of a control array are found by a name with the index in brackets, such as
    // "lbBackImg(2)".
    for (int i = 0; i <= 3; ++i)
        EXPECT_NE(platform::ui::findControl(&s, QStringLiteral("lbBackImg(%1)").arg(i)), nullptr) << i;
    // The grid arrays have eleven elements: 0 for the main product and 1 to 10 for the riders.
    // With EXPECT, one run lists all the names that are missing.
    for (const char *array : {"cbHokenSyu", "cbKei", "cbHokenTerm", "cbHaraiTerm", "txtHokenSum", "lbKingaku"})
        for (int i = 0; i <= 10; ++i)
            EXPECT_NE(platform::ui::findControl(&s, QStringLiteral("%1(%2)").arg(QLatin1String(array)).arg(i)), nullptr)
                << array << i;
}

// The screen as its table builds it, before the start-up changes any state:
// every control at its place with its limit, input mode and state, and the
// tab order from the customer block through the grid, row by row, to the
// payment block.
TEST(frmHosyou, buildsEveryControlOfItsTableAndChainsTheTabOrder)
{
    ScreenFixture f;
    // The derived type gives access to createControls, so the controls exist without the screen
    // being opened. Opening would already enable, hide and fill some of them and so differ from
    // the table.
    struct Built : frmHosyou
    {
        void build() { createControls(); }
    } s;
    s.build();
    EXPECT_EQ(platform::ui::doubles::tableMismatches(s, frmHosyou::controlTable()), QStringList());
    EXPECT_EQ(s.controls().txtTotalDgn2->parentWidget(), s.controls().btnTotalDgn2);
    EXPECT_EQ(s.controls().lbHokenNo(10)->text(), QStringLiteral("特10"));

    // The expected order has 89 controls: 14 for the customer, 11 rows of 5 in the grid, and 20
    // for payment and buttons.
    QStringList order = {"cbZokugara", "txtOkyakuName", "txtOkyakuNameKana", "txtCalDate", "txtName", "txtNameKana",
                         "txtZeiRitu", "optMale",       "optFemale",         "cbYear",     "txtYear", "txtMonth",
                         "txtDay",     "txtYears"};
    for (int i = 0; i <= 10; ++i)
        for (const char *column : {"cbHokenSyu", "cbKei", "cbHokenTerm", "cbHaraiTerm", "txtHokenSum"})
            order << QStringLiteral("%1(%2)").arg(QLatin1String(column)).arg(i);
    order << QStringList{"cbUryan",     "cbYearTokuyaku", "cbHaraikomihouhou", "txtBeforeCnt",     "chkCredit",
                         "btnInsurCal", "btnKata",        "btnHokenTerm",      "btnHaraiTerm",     "btnHokenryou",
                         "btnListMake", "btnDataSave",    "btnDataLoad",       "btnSuiijyohoYear", "btnSuiijyohoMonth",
                         "btnAppMake",  "btnEnd",         "btnTotalDgn1",      "btnTotalDgn2",     "btnTotalDgn3"};
    // The chain also passes through the parts of compound controls; the
    // controls of the design follow one another in their order.
    QList<QWidget *> expected;
    for (const QString &name : order) {
        expected << platform::ui::findControl(&s, name);
        // A null entry would only show up as a confusing difference in the final comparison, so
        // the missing name is reported here.
        ASSERT_NE(expected.last(), nullptr) << name.toStdString();
    }
    QList<QWidget *> chained;
    QWidget *w = expected.first();
    // The focus chain is a ring, so the walk needs its own end: all expected controls seen, or
    // 10000 steps. Widgets not in the list are passed over, and a control counts at its first
    // visit.
    for (int step = 0; step < 10000 && chained.size() < expected.size(); ++step, w = w->nextInFocusChain())
        if (expected.contains(w) && !chained.contains(w))
            chained << w;
    EXPECT_EQ(chained, expected);
}

// Values that depend on the surroundings come from the fixture: 15 June 2026 gives 1 July of
// 令和08年, and the default LASTAGBR.ini gives the channel and the operator. The count of advance
// payments is closed because the default method is monthly, and the second name box is hidden
// because the relationship starts as 本人.
TEST(frmHosyou, startsWithItsDefaults)
{
    ScreenFixture f;
    frmHosyou &s = f.open();
    EXPECT_EQ(s.windowTitle(), QStringLiteral("保障内容入力画面 Ver3.00.00 - 無題"));
    EXPECT_EQ(s.controls().lbTitle->text(), QStringLiteral("< 保障内容入力画面 >"));
    EXPECT_EQ(s.controls().lbVersion->text(), QStringLiteral("Ver3.00.00"));
    EXPECT_EQ(s.controls().cbZokugara->text(), QStringLiteral("本人"));
    EXPECT_EQ(s.controls().cbYear->text(), QStringLiteral("昭和"));
    EXPECT_EQ(entriesOf(s.controls().cbYear), (QStringList{"大正", "昭和", "平成", "令和", "西暦"}));
    EXPECT_EQ(s.controls().cbHaraikomihouhou->text(), QStringLiteral("月払（口座振替）"));
    EXPECT_EQ(s.controls().cbHaraikomihouhou->listCount(), 16);
    EXPECT_EQ(s.controls().cbYearTokuyaku->text(), QStringLiteral("なし"));
    EXPECT_EQ(s.controls().cbUryan->text(), QStringLiteral("標準"));
    EXPECT_EQ(s.controls().txtBeforeCnt->text(), QStringLiteral("0"));
    EXPECT_FALSE(s.controls().txtBeforeCnt->isEnabled());
    // The first day of next month.
    EXPECT_EQ(s.controls().txtCalDate->text(), QStringLiteral("令和08年7月1日"));
    EXPECT_TRUE(s.controls().txtName->isHidden());
    EXPECT_TRUE(s.controls().txtZeiRitu->isHidden());
    EXPECT_EQ(hosyouGlobals().g_Chanel, QStringLiteral("AG"));
    EXPECT_EQ(hosyouGlobals().g_Sosasha, QStringLiteral("demo"));
}

// The texts drawn ahead while the menu waits hold every character the screen
// shows when it opens, in the font each is drawn in: the captions, the
// lists' and boxes' first values, the title and the total. A caption added or
// a value changed without them would have the first paint load its glyphs
// again.
TEST(frmHosyou, drawsAheadEveryCharacterItShowsAtOpening)
{
    ScreenFixture f;
    frmHosyou &s = f.open();
    const std::vector<platform::ui::FontTexts> ahead = frmHosyou::textsShownAtOpening();
    // Family, size and weight decide whether two fonts count as the same; other attributes such as
    // italics are not compared.
    const auto sameFace = [](const QFont &a, const QFont &b) {
        return a.family() == b.family() && a.pointSizeF() == b.pointSizeF() && a.bold() == b.bold();
    };
    QStringList missing;
    int shownTexts = 0;
    // The search goes through all levels, so the inner widgets of compound controls are looked at
    // as well.
    for (QWidget *w : s.findChildren<QWidget *>()) {
        // Asks whether the widget would show together with the screen, so boxes hidden at the
        // start, such as the second name, need no prepared text.
        if (!w->isVisibleTo(&s))
            continue;
        QString shown;
        if (auto *label = qobject_cast<QLabel *>(w))
            shown = label->text();
        else if (auto *button = qobject_cast<QAbstractButton *>(w))
            shown = button->text();
        else if (auto *box = qobject_cast<QLineEdit *>(w))
            shown = box->text();
        else if (auto *list = qobject_cast<QComboBox *>(w))
            shown = list->currentText();
        else if (auto *frame = qobject_cast<QGroupBox *>(w))
            shown = frame->title();
        // Widgets of other kinds leave the text empty and drop out here, together with blank
        // labels and boxes.
        if (shown.trimmed().isEmpty())
            continue;
        ++shownTexts;
        const auto font = std::find_if(ahead.begin(), ahead.end(),
                                       [&](const platform::ui::FontTexts &t) { return sameFace(t.font, w->font()); });
        // A font that was not prepared at all is reported once for the widget, not once for each
        // of its characters.
        if (font == ahead.end()) {
            missing << w->objectName() + QStringLiteral(" (its font)");
            continue;
        }
        const QString all =
            font->texts.empty() ? QString() : QStringList(font->texts.begin(), font->texts.end()).join(QString());
        // Working in UCS-4 keeps a character outside the basic plane in one piece; as UTF-16 it
        // would be compared as two halves.
        for (const char32_t c : shown.toUcs4()) {
            // The ordinary space and control characters are skipped. The full-width space has a
            // higher code, so it must be among the prepared texts.
            if (c > u' ' && !all.toUcs4().contains(c))
                missing << w->objectName() + QStringLiteral(" ") + QString::fromUcs4(&c, 1);
        }
    }
    // Without a lower limit the test would also pass if the loop found no texts at all.
    EXPECT_GT(shownTexts, 60);
    EXPECT_TRUE(missing.isEmpty()) << missing.join(QStringLiteral(", ")).toStdString();
}

// A screen made already finds nothing made ahead for it: a user who clicked
// before the menu's idle work began pays none of it.
TEST(frmHosyou, aScreenMadeAlreadyIsNotPreparedAhead)
{
    ScreenFixture f;
    f.open();
    // The counter may already hold glyphs drawn by earlier tests, so the difference matters and
    // not the value itself.
    const int before = platform::ui::glyphsDrawnAhead();
    frmHosyou::prepareOpeningAhead();
    // Gives work that was queued for an idle moment a chance to run; without these rounds the
    // counter could be unchanged just because nothing had started yet.
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents();
    EXPECT_EQ(platform::ui::glyphsDrawnAhead(), before);
}

} // namespace

namespace {

using plenora::testing::PrintTo;

using platform::ui::ComboBox;

// ---- LASTAGBR.ini as the screen reads it ----

struct IniCase
{
    // WLM12Test.cpp has a type of the same name with other fields. Both sit in unnamed namespaces,
    // so they do not clash when linked into one program.
    const char *name;
    std::vector<const char16_t *> lines;
    const char16_t *channel;
    const char16_t *operatorName;
};

// Adds nothing to the gtest base; it gives the cases their suite name, and the screen fixture is
// built inside the test.
class ChannelLines : public ::testing::TestWithParam<IniCase>
{
};

TEST_P(ChannelLines, giveChannelAndOperatorByTheScreensOwnRules)
{
    ScreenFixture f;
    QStringList lines;
    for (const char16_t *line : GetParam().lines)
        lines.append(QString::fromUtf16(line));
    // Replaces the default file that the fixture's constructor wrote. It has to happen before
    // open(), where the screen reads the lines.
    f.writeLastAgBr(lines);
    f.open();
    EXPECT_EQ(hosyouGlobals().g_Chanel, QString::fromUtf16(GetParam().channel));
    EXPECT_EQ(hosyouGlobals().g_Sosasha, QString::fromUtf16(GetParam().operatorName));
}

// An empty expected text means that the line gave no value. CHANELNO is not taken as the channel,
// yet SOSASHAID does set the operator, so the two keys are not matched alike. Upper and lower case
// differ, spaces around the value are dropped, and of two CHANEL lines the second counts.
INSTANTIATE_TEST_SUITE_P(
    Cases, ChannelLines,
    ::testing::Values(IniCase{"paddedKeys", {u"SOSASHA  :山田", u"CHANEL   :AG"}, u"AG", u"山田"},
                      IniCase{"valueTrimmed", {u"CHANEL   :  CS  "}, u"CS", u""},
                      IniCase{"longerKeyIsAnother", {u"CHANELNO :CS", u"SOSASHAID:x"}, u"", u"x"},
                      IniCase{"keysCompareExactly", {u"chanel   :CS"}, u"", u""},
                      IniCase{"laterLineWins", {u"CHANEL   :AG", u"CHANEL   :LA"}, u"LA", u""},
                      IniCase{"shortLineGivesEmptyValue", {u"CHANEL"}, u"", u""},
                      IniCase{"otherLinesSkipped", {u"BRNAME   :支社", u"", u"CHANEL   :CCI"}, u"CCI", u""}),
    [](const auto &param) { return std::string(param.param.name); });

TEST(frmHosyou, missingLastAgBrKeepsChannelAndOperatorAndOffersNothingWithoutChannel)
{
    ScreenFixture f;
    f.addMainProduct("3", "WU1", QStringLiteral("入院保障保険（終身型 09）"), 1, 1);
    f.removeLastAgBr();
    frmHosyou &s = f.open();
    // The fixture cleared the globals, so with no file to read the channel stays empty, and
    // without a channel the product list is empty and locked.
    EXPECT_EQ(hosyouGlobals().g_Chanel, QString());
    EXPECT_EQ(s.controls().cbHokenSyu(0)->listCount(), 0);
    EXPECT_FALSE(s.controls().cbHokenSyu(0)->isEnabled());
    s.unload();

    // Plays the part of values left from an earlier opening. With the file still missing they must
    // survive, and channel AG is then enough to offer the product.
    hosyouGlobals().g_Chanel = QStringLiteral("AG");
    hosyouGlobals().g_Sosasha = QStringLiteral("前回");
    f.open();
    EXPECT_EQ(hosyouGlobals().g_Sosasha, QStringLiteral("前回"));
    EXPECT_EQ(entriesOf(s.controls().cbHokenSyu(0)), QStringList{"入院保障保険（終身型 09）"});
}

TEST(frmHosyou, readsALastAgBrOfAnOldInstallationInItsCodePage)
{
    ScreenFixture f;
    QFile file(f.otherDir() + QStringLiteral("/LASTAGBR.ini"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // Written as raw bytes because writeLastAgBr writes UTF-8, which would not exercise the old
    // code page.
    file.write(plenora::legacy::encode(QStringLiteral("SOSASHA  :山田\r\nCHANEL   :CS\r\n")).value());
    // The file object lives until the end of the test, so without this call the text could still
    // be in its buffer when the screen reads the file.
    file.close();
    f.open();
    EXPECT_EQ(hosyouGlobals().g_Sosasha, QStringLiteral("山田"));
    EXPECT_EQ(hosyouGlobals().g_Chanel, QStringLiteral("CS"));
}

// ---- opening twice ----

TEST(frmHosyou, secondOpeningShowsAnUntitledDesignWithListsFilledOnce)
{
    ScreenFixture f;
    addCascadeProducts(f);
    frmHosyou &s = f.open();
    // Taken before the design is changed, as the measure for the second opening: a list filled
    // twice would hold these entries two times.
    const QStringList products = entriesOf(s.controls().cbHokenSyu(0));
    ASSERT_TRUE(pick(s.controls().cbHokenSyu(0), QStringLiteral("入院保障保険（終身型 09）")));
    // From here to the total, the test leaves traces of different kinds: a design name, a set plan
    // number and a premium, besides the chosen product. None may reappear after the next opening.
    plenora::frmHosyouTestPeer(s).F_SetHosyouCaption(QStringLiteral("山田様プラン"));
    hosyouGlobals().g_SetPlanNo = 2;
    s.controls().lbHokenSum->setText(QStringLiteral("4,321"));
    // Unloading closes the screen but keeps the object, so the reference is still valid for the
    // second opening.
    ASSERT_TRUE(s.unload());

    f.open();
    EXPECT_EQ(s.windowTitle(), QStringLiteral("保障内容入力画面 Ver3.00.00 - 無題"));
    EXPECT_EQ(plenora::frmHosyouTestPeer(s).designName(), QStringLiteral("無題"));
    EXPECT_EQ(entriesOf(s.controls().cbHokenSyu(0)), products);
    EXPECT_EQ(s.controls().cbHokenSyu(0)->text(), QString());
    // The fixed lists must keep their lengths as well; filling the payment methods again would
    // give 32 entries instead of 16.
    EXPECT_EQ(s.controls().cbHaraikomihouhou->listCount(), 16);
    EXPECT_EQ(s.controls().cbZokugara->listCount(), 9);
    EXPECT_EQ(s.controls().cbYear->listCount(), 5);
    EXPECT_EQ(s.controls().cbYearTokuyaku->listCount(), 5);
    EXPECT_EQ(s.controls().cbUryan->listCount(), 1);
    EXPECT_EQ(s.controls().lbHokenSum->text(), QStringLiteral("0"));
    EXPECT_EQ(hosyouGlobals().g_SetPlanNo, 0);
    EXPECT_FALSE(hosyouGlobals().g_DesignChanged);
    EXPECT_FALSE(hosyouGlobals().g_SekkeiHenkoFlag);
    // Leaving the screen ended the design: no product group until the next
    // main product is chosen (the start-up itself does not touch it).
    EXPECT_TRUE(hosyouGlobals().g_Bunya.isEmpty());
}

TEST(frmHosyou, calculationDateOfDecemberIsTheFirstOfJanuary)
{
    ScreenFixture f;
    // Must come before open(), because the calculation date is set while the screen starts.
    // December has to carry into the next year: 1 January 2027 is in 令和09年.
    f.clock().setToday(QDate(2026, 12, 10));
    frmHosyou &s = f.open();
    EXPECT_EQ(s.controls().txtCalDate->text(), QStringLiteral("令和09年1月1日"));
}

// ---- relationship, payment method, keys ----

TEST(frmHosyou, relationshipShowsTaxRateForCorporateContractsAndNamesForOthers)
{
    ScreenFixture f;
    frmHosyou &s = f.open();
    ASSERT_TRUE(pick(s.controls().cbZokugara, QStringLiteral("配偶者")));
    EXPECT_FALSE(s.controls().txtName->isHidden());
    EXPECT_TRUE(s.controls().txtZeiRitu->isHidden());
    EXPECT_EQ(QApplication::focusWidget(), s.controls().txtOkyakuName);
    // Typed in now so that the later steps can tell a box that is merely hidden from one that was
    // cleared.
    typeInto(s.controls().txtName, QStringLiteral("hanako"));

    ASSERT_TRUE(pick(s.controls().cbZokugara, QStringLiteral("法人")));
    EXPECT_FALSE(s.controls().txtZeiRitu->isHidden());
    // 33.80 is the rate offered when none has been entered, the same default that formatSuchi
    // gives for an empty tax value.
    EXPECT_EQ(s.controls().txtZeiRitu->text(), QStringLiteral("33.80"));
    EXPECT_FALSE(s.controls().lbPer->isHidden());
    EXPECT_TRUE(s.controls().lbBackImg(2)->isHidden());
    // A corporate contract keeps the name already typed; going back to 本人 below clears it along
    // with the tax rate.
    EXPECT_EQ(s.controls().txtName->text(), QStringLiteral("hanako"));

    ASSERT_TRUE(pick(s.controls().cbZokugara, QStringLiteral("本人")));
    EXPECT_TRUE(s.controls().txtZeiRitu->isHidden());
    EXPECT_EQ(s.controls().txtZeiRitu->text(), QString());
    EXPECT_TRUE(s.controls().txtName->isHidden());
    EXPECT_EQ(s.controls().txtName->text(), QString());
    EXPECT_FALSE(s.controls().lbBackImg(0)->isHidden());
    EXPECT_TRUE(hosyouGlobals().g_DesignChanged);
}

TEST(frmHosyou, cancerIncomeTypeTwoRefusesCorporateContractsUnlessADesignIsBeingLoaded)
{
    ScreenFixture f;
    f.addMainProduct("3", "CI1", QStringLiteral("ガン収入保障保険"), 1, 10000);
    // As the only kata it is filled in without a pick, and the later assertion on the kata cell
    // relies on that.
    f.addKata("CI1", "B", QStringLiteral("Ⅱ型"), 1);
    frmHosyou &s = f.open();
    ASSERT_TRUE(pick(s.controls().cbHokenSyu(0), QStringLiteral("ガン収入保障保険")));
    ASSERT_EQ(s.controls().cbKei(0)->text(), QStringLiteral("Ⅱ型"));

    ASSERT_TRUE(pick(s.controls().cbZokugara, QStringLiteral("雇用主（個人事業主）")));
    // Stops here if no message came, because the lines below read the last recorded one.
    ASSERT_EQ(f.messages().count(), 1u);
    EXPECT_EQ(f.messages().last().text,
              QStringLiteral(
                  "ガン収入保障保険Ⅱ型は法人契約および従業員を\n被保険者とする個人事業主契約の取扱はできません。"));
    EXPECT_EQ(f.messages().last().title, QStringLiteral("画面遷移エラー"));
    EXPECT_EQ(f.messages().last().icon, platform::ui::MsgIcon::Critical);
    EXPECT_EQ(QApplication::focusWidget(), s.controls().cbZokugara);
    // The refusal does not undo the choice: the relationship stays as picked, and just the focus
    // returns to it.
    EXPECT_EQ(s.controls().cbZokugara->text(), QStringLiteral("雇用主（個人事業主）"));

    // State 1 stands for a design being loaded. The text is then set by the program and not picked
    // by a user, and the message count must stay at one.
    hosyouGlobals().g_DBAccessState = 1;
    ASSERT_TRUE(s.controls().cbZokugara->setText(QStringLiteral("法人")));
    EXPECT_EQ(f.messages().count(), 1u);
}

struct PaymentCase
{
    const char *name;
    const char16_t *method;
    bool advanceOpen;
};

// An empty class that names the suite; the payment cases need no shared setup beyond the screen
// fixture in the test.
class PaymentMethods : public ::testing::TestWithParam<PaymentCase>
{
};

TEST_P(PaymentMethods, openAdvancePaymentsOnlyForAnnualMethods)
{
    ScreenFixture f;
    frmHosyou &s = f.open();
    // Starts from an annual method with 5 entered. From the monthly default the box would be
    // closed already, and a case could pass without the method having any effect.
    ASSERT_TRUE(pick(s.controls().cbHaraikomihouhou, QStringLiteral("年払（口座振替）")));
    ASSERT_TRUE(s.controls().txtBeforeCnt->isEnabled());
    typeInto(s.controls().txtBeforeCnt, QStringLiteral("5"));
    ASSERT_TRUE(pick(s.controls().cbHaraikomihouhou, QString::fromUtf16(GetParam().method)));
    EXPECT_EQ(s.controls().txtBeforeCnt->isEnabled(), GetParam().advanceOpen);
    // The background image is the counterpart of the box: it is shown when advance payments are
    // closed and hidden when they are open.
    EXPECT_EQ(s.controls().lbBackImg(3)->isHidden(), GetParam().advanceOpen);
    // Closing the box puts the count back to 0, while a change between two annual methods keeps
    // the 5.
    EXPECT_EQ(s.controls().txtBeforeCnt->text(), GetParam().advanceOpen ? QStringLiteral("5") : QStringLiteral("0"));
}

INSTANTIATE_TEST_SUITE_P(Cases, PaymentMethods,
                         ::testing::Values(PaymentCase{"singlePremium", u"一時払", false},
                                           PaymentCase{"monthlyGroup", u"月払（団体Ａ扱）", false},
                                           PaymentCase{"halfYearly", u"半年払（振込）", false},
                                           PaymentCase{"annualInAdvance", u"年払（前納）", true}),
                         [](const auto &param) { return std::string(param.param.name); });

TEST(frmHosyou, f8RunsThePremiumRunWhereverTheFocusIs)
{
    ScreenFixture f;
    addCascadeProducts(f);
    frmHosyou &s = f.open();
    int runs = 0;
    // The button is also the context object, so the connection ends with it. The counter sees
    // clicks on the calculation button, which shows that F8 takes the same way as the mouse.
    QObject::connect(s.controls().btnInsurCal, &QPushButton::clicked, s.controls().btnInsurCal, [&runs] { ++runs; });
    // A combo box and then a text box have the focus, because both kinds handle keys themselves
    // and might keep F8.
    s.controls().cbHokenSyu(0)->setFocus();
    press(Qt::Key_F8);
    s.controls().txtCalDate->setFocus();
    press(Qt::Key_F8);
    EXPECT_EQ(runs, 2);
}

TEST(frmHosyou, titleTextPressesTheButtonBeneath)
{
    ScreenFixture f;
    frmHosyou &s = f.open();
    int presses = 0;
    QObject::connect(s.controls().btnKata, &QPushButton::clicked, s.controls().btnKata, [&presses] { ++presses; });
    // The click goes to the caption, not to the button, yet the button must both fire once and
    // take the focus.
    QTest::mouseClick(s.controls().txtTitleKata, Qt::LeftButton, {}, s.controls().txtTitleKata->rect().center());
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(QApplication::focusWidget(), s.controls().btnKata);
}

TEST(frmHosyou, tabFollowsTheDesignsOrderThroughTheRows)
{
    ScreenFixture f;
    addCascadeProducts(f);
    frmHosyou &s = f.open();
    ASSERT_TRUE(pick(s.controls().cbHokenSyu(0), QStringLiteral("入院保障保険（終身型 09）")));
    // This kata has two payment terms, 60歳 and 終身, so its payment cell stays open as a stop for
    // Tab. With 無事故割引あり there would be just one.
    ASSERT_TRUE(pick(s.controls().cbKei(0), QStringLiteral("無事故割引なし")));
    // Set explicitly so that the walk starts from a known cell, wherever the picks left the focus.
    s.controls().cbKei(0)->setFocus();
    // The insurance term is locked with its only value: Tab passes over it.
    press(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), s.controls().cbHaraiTerm(0));
    press(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), s.controls().txtHokenSum(0));
    press(Qt::Key_Tab);
    // After the amount, the walk goes on to the product cell of the next row.
    EXPECT_EQ(QApplication::focusWidget(), s.controls().cbHokenSyu(1));
}

// ---- shared routines ----

struct SuchiCase
{
    const char *name;
    const char16_t *value;
    const char *mode;
    // A null variant means that the mode gives no result, which is different from an empty text.
    QVariant expected;
};

class FormatSuchi : public ::testing::TestWithParam<SuchiCase>
{
};

TEST_P(FormatSuchi, normalisesByMode)
{
    const QVariant result = frmHosyou::formatSuchi(QString::fromUtf16(GetParam().value), GetParam().mode);
    // The text alone cannot tell a null variant from an empty string, so this is compared
    // separately. Comparing texts also means that a number and a string with the same digits count
    // as equal.
    EXPECT_EQ(result.isNull(), GetParam().expected.isNull());
    EXPECT_EQ(result.toString(), GetParam().expected.toString());
}

INSTANTIATE_TEST_SUITE_P(Cases, FormatSuchi,
                         ::testing::Values(SuchiCase{"emptyTax", u"", "TAX", QVariant(33.8)},
                                           SuchiCase{"tinyTax", u"0.004", "TAX", QVariant(33.8)},
                                           SuchiCase{"hundredTax", u"100", "TAX", QVariant(QStringLiteral("100.00"))},
                                           SuchiCase{"overHundredTax", u"100.01", "TAX", QVariant(33.8)},
                                           SuchiCase{"negativeZero", u"-1", "ZERO", QVariant(0)},
                                           SuchiCase{"zeroOne", u"0", "ONE", QVariant(1)},
                                           SuchiCase{"lettersBlank", u"abc", "BLANK", QVariant(QString())},
                                           SuchiCase{"groupedBlank", u"1,500", "BLANK", QVariant(1500)},
                                           SuchiCase{"halfToEven", u"2.5", "", QVariant(2)},
                                           SuchiCase{"threeAndHalfToEven", u"3.5", "BLANK", QVariant(4)},
                                           SuchiCase{"otherMode", u"7", "OTHER", QVariant()},
                                           SuchiCase{"beyond32Bits", u"3000000000", "ZERO", QVariant(0)}),
                         [](const auto &param) { return std::string(param.param.name); });

TEST(frmHosyou, productGroupComesFromTheTrimmedDisplayName)
{
    EXPECT_EQ(frmHosyou::F_GetBunya(QStringLiteral("TE1")), QStringLiteral("1"));
    // The spaces around the name must not matter. Names in neither group, as well as an empty one,
    // give "0".
    EXPECT_EQ(frmHosyou::F_GetBunya(QStringLiteral(" ガン治療保険 ")), QStringLiteral("3"));
    EXPECT_EQ(frmHosyou::F_GetBunya(QStringLiteral("無解約払いもどし金型定期保険<ﾌｫﾙﾃ>")), QStringLiteral("1"));
    EXPECT_EQ(frmHosyou::F_GetBunya(QStringLiteral("養老保険")), QStringLiteral("0"));
    EXPECT_EQ(frmHosyou::F_GetBunya(QString()), QStringLiteral("0"));
    // F_GetToolId takes no argument and works from this global. No fixture exists in this test, so
    // the reset at the end keeps the value from reaching the next one.
    hosyouGlobals().g_Bunya = QStringLiteral("0");
    EXPECT_EQ(frmHosyou::F_GetToolId(), QStringLiteral("MKT1102"));
    plenora::resetHosyouGlobals();
}

// ---- the main menu's door ----

TEST(frmHosyou, menuDoorShowsTheScreenModallyAndReturns)
{
    ScreenFixture f;
    plenora::registerCoverageScreen();
    QWidget menu;
    menu.resize(640, 560);
    menu.show();
    QString seen;
    bool modal = false;
    // Queued before the call that blocks, so it runs inside the event loop of the modal screen. It
    // must unload the screen, or show() below would not return. The captured locals are still
    // alive then, because the test itself is waiting in show().
    QTimer::singleShot(0, [&] {
        frmHosyou &s = f.screen();
        seen = s.windowTitle();
        modal = s.isModal() && s.isVisible();
        s.unload();
    });
    EXPECT_TRUE(plenora::CoverageScreen::show(&menu));
    EXPECT_EQ(seen, QStringLiteral("保障内容入力画面 Ver3.00.00 - 無題"));
    EXPECT_TRUE(modal);
    EXPECT_FALSE(f.screen().isVisible());
    EXPECT_EQ(f.screen().parentWidget(), &menu);
    // Removes the registered door again, so that later tests do not find one left by this test.
    plenora::CoverageScreen::registerScreen({});
    // The menu is destroyed before the fixture, and a Qt parent deletes its children. Detached,
    // the screen survives the menu and is removed by the fixture's destructor.
    f.screen().setParent(nullptr);
}

} // namespace

namespace {

TEST(frmHosyou, setPlanTwoAfterThePreventionProductDoesNotOfferItAgain)
{
    ScreenFixture f;
    const QString hayame = QStringLiteral("重症化予防支援＜はやめケアサポート＞");
    f.addMainProduct("3", "SJ1", hayame, 1, 1);
    f.addMainProduct("3", "WU1", QStringLiteral("入院保障保険（終身型 09）"), 2, 1);
    // Has no condition, so both products are offered in set plan 2 as well. Set3 stays unset,
    // which is why plan 3 offers nothing at the end.
    f.plan().execute(QStringLiteral("Tansu3rd"), QStringLiteral("UPDATE T_Hyoji SET Set2 = 1"));
    frmHosyou &s = f.open();
    ASSERT_EQ(s.controls().cbHokenSyu(0)->listCount(), 2);

    // Index 0 holds set plan 1, and its row 0 the main product. This records that the prevention
    // product was already chosen in the first plan.
    hosyouGlobals().g_SetPlan[0].hokenKind[0] = hayame;
    hosyouGlobals().g_SetPlanNo = 2;
    // Opening has already filled the list with two entries. Emptying it first means that the
    // comparison sees just what the next call adds.
    s.controls().cbHokenSyu(0)->clear();
    s.F_SetShohinList();
    EXPECT_EQ(entriesOf(s.controls().cbHokenSyu(0)), QStringList{"入院保障保険（終身型 09）"});
    hosyouGlobals().g_SetPlanNo = 3;
    s.controls().cbHokenSyu(0)->clear();
    s.F_SetShohinList();
    EXPECT_EQ(s.controls().cbHokenSyu(0)->listCount(), 0);
}

} // namespace
