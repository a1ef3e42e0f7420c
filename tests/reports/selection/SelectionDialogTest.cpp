// The report selection from the coverage screen's button on the demo
// installation: its state after the set-up, the rules between its choices,
// its number boxes under real keys, closing, and the commission block.
#include "tests/reports/selection/SelectionFixture.h"

#include "shell/CLS_SYSTEM.h"

#include "platform/ui/CheckBox.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/OptionButton.h"
#include "platform/ui/Screenshot.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Twips.h"
#include "platform/ui/testing/ScriptedSaveFileDialog.h"

#include "tests/support/CaseName.h"
#include "tests/support/DocsScreenshot.h"

#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;
using platform::ui::MsgAnswer;
using platform::ui::MsgIcon;
using plenora::frmHosyou_PrintCtrl;

namespace {

// Every payment method of the demo product, in the order the dialog lists them. The opening test
// takes out the current method and appends a blank, so from these 15 entries it expects 14 and a
// blank. QStringList compares by position, so a reordering here fails that check too.
const QStringList Methods = {u"月払（口座振替）"_s,   u"月払（団体Ａ扱）"_s,   u"月払（団体Ｂ扱）"_s,
                             u"月払（集団扱）"_s,     u"年払（口座振替）"_s,   u"年払（団体Ａ扱）"_s,
                             u"年払（団体Ｂ扱）"_s,   u"年払（集団扱）"_s,     u"年払（振込）"_s,
                             u"年払（前納）"_s,       u"半年払（口座振替）"_s, u"半年払（団体Ａ扱）"_s,
                             u"半年払（団体Ｂ扱）"_s, u"半年払（集団扱）"_s,   u"半年払（振込）"_s};

// Reads the item texts from first to last, so a comparison with the result also covers order,
// duplicates and surplus entries.
QStringList entries(const platform::ui::ComboBox *list)
{
    QStringList all;
    for (int i = 0; i < list->count(); ++i)
        all << list->itemText(i);
    return all;
}

// Finds a label by its object name. findChild gives null for an unknown name and the callers use
// the result at once, so the name must match exactly.
QLabel *label(frmHosyou_PrintCtrl &d, const QString &name) { return d.findChild<QLabel *>(name); }

// The two landscape values share one branch of the opening test and differ there only in whether
// the layout list cmbSuii stays visible.
enum class Layout { Portrait, Landscape, LandscapeTF1 };

// One design and contractor with the first state expected for them. The initialisers below are
// positional, so the order of the fields matters.
struct OpeningCase
{
    const char *name;
    // The contractor as a UTF-16 literal. The value 法人 makes the test expect the company state;
    // anything else gives the opposite tax state.
    const char16_t *zokugara;
    // A plain function pointer, which fits only static members of the fixture. The rows are built
    // when the test calls it, not when the table is initialised.
    QList<DesignRow> (*design)();
    Layout layout;
    // Offered option reports: payment change, paid-up, whole-life paid-up, initial risk.
    bool haraikata, haraizumi, haraizumiWl, shokirisk;
};

// GoogleTest finds this overload by argument lookup and prints the case name in its messages
// instead of the raw bytes of the struct.
void PrintTo(const OpeningCase &c, std::ostream *os) { *os << c.name; }

class Opening : public SelectionFixture, public ::testing::WithParamInterface<OpeningCase>
{
};

// Prices the design on the coverage screen first, then opens the dialog and compares it with the
// case. The lambda captures by reference, so company, method and c must outlive the withDialog
// call.
TEST_P(Opening, showsTheFirstStateOfItsLayoutAndContractor)
{
    const OpeningCase &c = GetParam();
    const QString zokugara = QString::fromUtf16(c.zokugara);
    const bool company = zokugara == u"法人";
    price(zokugara, c.design());
    // Read from the coverage screen before the dialog opens, so the expected label and target list
    // come from the screen and not from the dialog under test.
    const QString method = screen().controls().cbHaraikomihouhou->text();
    withDialog([&](frmHosyou_PrintCtrl &d) {
        const auto &ui = d.controls();
        EXPECT_EQ(d.windowTitle(), u"印刷帳票選択"_s);
        EXPECT_EQ(entries(ui.cmbSuii), (QStringList{u"1枚にまとめる"_s, u"全年度表示"_s}));
        EXPECT_EQ(ui.cmbSuii->text(), u"1枚にまとめる"_s);
        EXPECT_EQ(entries(ui.cmbSuiiTani), QStringList{u"年単位"_s});
        EXPECT_EQ(ui.cmbSuiiTani->text(), u"年単位"_s);
        EXPECT_EQ(ui.txtKeiyakusha->text(), u"山田太郎"_s);
        EXPECT_FALSE(ui.txtKeiyakusha->isEnabled());
        EXPECT_EQ(ui.lblHaraikatahenko1->text(), method);
        QStringList targets = Methods;
        targets.removeAll(method);
        targets << QString();
        EXPECT_EQ(entries(ui.cmbHaraikatahenko), targets);
        // Index -1 means that no entry is selected, not even the blank one at the end of the list.
        EXPECT_EQ(ui.cmbHaraikatahenko->currentIndex(), -1);
        EXPECT_FALSE(ui.cmbHaraikatahenko->isEnabled());
        EXPECT_TRUE(ui.fraTesuryoshisan->isHidden());
        // Each number box starts disabled and empty, also where the product offers its report,
        // because the tick box of its row is still unticked.
        for (const auto *box : {ui.txtHaraikatahenko, ui.txtHaraizumiMy1, ui.txtHaraizumiMm1, ui.txtHaraizumiMy2,
                                ui.txtHaraizumiMm2, ui.txtHaraizumi1, ui.txtHaraizumi2, ui.txtHaraizumiWl1,
                                ui.txtHaraizumiWl2, ui.txtWlHenko1, ui.txtShokiriskKinri, ui.txtShokiriskKaisu}) {
            EXPECT_FALSE(box->isEnabled()) << box->objectName().toStdString();
            EXPECT_TRUE(box->text().isEmpty()) << box->objectName().toStdString();
        }
        EXPECT_FALSE(ui.chkHaraizumiM->isEnabled());
        EXPECT_EQ(ui.chkSekkeisho->value(), 1);
        EXPECT_EQ(ui.chkKikHyoshi->value(), 1);
        EXPECT_FALSE(ui.chkKikHyoshi->isEnabled());
        EXPECT_EQ(ui.chkIkouHaaku->value(), 1);
        // The tax effect follows the contractor.
        EXPECT_EQ(ui.optTaxOn->isEnabled(), company);
        EXPECT_EQ(ui.optTaxOff->isEnabled(), company);
        // Exactly one of the pair is set: for 法人 optTaxOn is true and optTaxOff false, for 本人 the
        // reverse.
        EXPECT_EQ(ui.optTaxOn->value(), company);
        EXPECT_EQ(ui.optTaxOff->value(), !company);
        // What the product offers, enabled and unticked; the rest disabled and unticked.
        const std::pair<const platform::ui::CheckBox *, bool> offered[] = {{ui.chkHaraikatahenko, c.haraikata},
                                                                           {ui.chkHaraizumi, c.haraizumi},
                                                                           {ui.chkHaraizumiWl, c.haraizumiWl},
                                                                           {ui.chkShokirisk, c.shokirisk}};
        // Each pair holds a box and whether the case offers it. The value must be 0 either way, so
        // an offered report is never ticked in advance.
        for (const auto &[box, on] : offered) {
            EXPECT_EQ(box->isEnabled(), on) << box->objectName().toStdString();
            EXPECT_EQ(box->value(), 0) << box->objectName().toStdString();
        }
        // The layouts use different accounting boxes: portrait shows chkKikKeirishori and hides
        // chkSuiiKeiri, landscape does the opposite.
        if (c.layout == Layout::Portrait) {
            EXPECT_EQ(ui.fraTax->title(), u" 税効果 "_s);
            EXPECT_TRUE(ui.chkSuiiKeiri->isHidden());
            EXPECT_FALSE(ui.chkKikKeirishori->isHidden());
            EXPECT_EQ(ui.chkKikKeirishori->isEnabled(), company);
            EXPECT_EQ(ui.chkKikKeirishori->value(), 0);
            EXPECT_FALSE(ui.cmbSuiiTani->isHidden());
        } else {
            EXPECT_EQ(ui.fraTax->title(), u"税効果(経理処理例)"_s);
            EXPECT_TRUE(ui.chkKikKeirishori->isHidden());
            EXPECT_TRUE(ui.cmbSuiiTani->isHidden());
            EXPECT_FALSE(ui.chkSuiiKeiri->isHidden());
            // The reverse of the portrait box: a company finds chkSuiiKeiri disabled, other
            // contractors find it enabled. It is ticked in both cases, so for a company the tick
            // cannot be removed by hand.
            EXPECT_EQ(ui.chkSuiiKeiri->isEnabled(), !company);
            EXPECT_EQ(ui.chkSuiiKeiri->value(), 1);
            // The layout list stays visible (moved under the box) for TF1 only.
            EXPECT_EQ(ui.cmbSuii->isHidden(), c.layout == Layout::Landscape);
            if (c.layout == Layout::LandscapeTF1) {
                EXPECT_GT(ui.cmbSuii->y(), ui.chkSuiiKeiri->y());
            }
        }
    });
}

// clang-format off
const OpeningCase OpeningCases[] = {
    {"wholeLifeForTheInsured", u"本人", &SelectionFixture::wholeLife, Layout::Portrait, true, true, false, true},
    {"wholeLifeForACompany", u"法人", &SelectionFixture::wholeLife, Layout::Portrait, true, true, false, true},
    {"thirdSectorForTheInsured", u"本人", &SelectionFixture::thirdSector, Layout::Landscape, false, false, false, false},
    {"thirdSectorForACompany", u"法人", &SelectionFixture::thirdSector, Layout::Landscape, false, false, false, false},
    {"tf1ForTheInsured", u"本人", &SelectionFixture::tf1, Layout::LandscapeTF1, false, false, false, false},
    {"tf1ForACompany", u"法人", &SelectionFixture::tf1, Layout::LandscapeTF1, false, false, false, false},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Designs, Opening, ::testing::ValuesIn(OpeningCases), plenora::testing::CaseName());

// --- the rules between the choices ---------------------------------------------------

class Choosing : public SelectionFixture
{
};

// One long walk through a single dialog. Each step starts from the state the previous one left, so
// steps cannot be moved or removed on their own.
TEST_F(Choosing, layoutUnitTaxAndIllustrationKeepTheirDependentsInStep)
{
    price(u"法人"_s, wholeLife());
    withDialog([&](frmHosyou_PrintCtrl &d) {
        const auto &ui = d.controls();
        // Ticked first so that the 0 expected after the monthly unit proves a clearing and not
        // just the untouched starting value.
        ui.chkKikKeirishori->setValue(1);
        choose(ui.cmbSuii, u"全年度表示"_s);
        EXPECT_EQ(entries(ui.cmbSuiiTani), (QStringList{u"年単位"_s, u"月単位"_s}));
        EXPECT_EQ(ui.cmbSuiiTani->text(), u"年単位"_s);
        // The monthly unit is offered only with 全年度表示. Choosing it disables the tax option, moves
        // it to optTaxOff, and disables and clears the accounting box.
        choose(ui.cmbSuiiTani, u"月単位"_s);
        EXPECT_FALSE(ui.optTaxOn->isEnabled());
        EXPECT_TRUE(ui.optTaxOff->value());
        EXPECT_FALSE(ui.chkKikKeirishori->isEnabled());
        EXPECT_EQ(ui.chkKikKeirishori->value(), 0);
        // Back to yearly: the options come back, "表示しない" stays.
        choose(ui.cmbSuiiTani, u"年単位"_s);
        EXPECT_TRUE(ui.optTaxOn->isEnabled());
        EXPECT_TRUE(ui.optTaxOff->value());
        // Sets the monthly unit, then picks the layout that is already selected. A handler that
        // refilled the unit list at that point would fall back to 年単位.
        choose(ui.cmbSuiiTani, u"月単位"_s);
        choose(ui.cmbSuii, u"全年度表示"_s);
        EXPECT_EQ(ui.cmbSuiiTani->text(), u"月単位"_s); // the unit is kept
        choose(ui.cmbSuii, u"1枚にまとめる"_s);
        EXPECT_EQ(entries(ui.cmbSuiiTani), QStringList{u"年単位"_s});

        // The monthly step left optTaxOff selected and the return to yearly does not undo that, so
        // the tax effect is chosen again before the accounting box is expected to be enabled.
        tick(ui.optTaxOn);
        EXPECT_TRUE(ui.chkKikKeirishori->isEnabled());
        // The illustration starts ticked, so this click takes the tick away, as the value 0 below
        // confirms.
        tick(ui.chkSekkeisho);
        EXPECT_EQ(ui.chkSekkeisho->value(), 0);
        EXPECT_FALSE(ui.cmbSuii->isEnabled());
        EXPECT_FALSE(ui.cmbSuiiTani->isEnabled());
        EXPECT_FALSE(ui.chkKikKeirishori->isEnabled());
        // The option reports stay selectable without the illustration.
        EXPECT_TRUE(ui.chkHaraizumi->isEnabled());
    });
}

// Uses a whole-life design because it offers paid-up, initial risk and payment change together.
TEST_F(Choosing, optionRowsFollowTheirBoxAndNumberBoxesTakeRealKeys)
{
    price(u"本人"_s, wholeLife());
    withDialog([&](frmHosyou_PrintCtrl &d) {
        const auto &ui = d.controls();
        tick(ui.chkHaraizumi);
        ASSERT_TRUE(ui.txtHaraizumi1->isEnabled());
        EXPECT_TRUE(label(d, u"lblHaraizumi3"_s)->isEnabled());
        ui.txtHaraizumi1->setFocus();
        QStringList shown;
        // Sends one key at a time and records the text after each. The fourth digit is not simply
        // dropped: 123 followed by 4 leaves the box empty.
        for (const char *key : {"1", "2", "3", "4"}) {
            QTest::keyClicks(ui.txtHaraizumi1, QString::fromLatin1(key));
            shown << ui.txtHaraizumi1->text();
        }
        EXPECT_EQ(shown, (QStringList{u"1"_s, u"12"_s, u"123"_s, QString()}));
        // The box is empty after the overflow above, so this tests a leading zero, which is
        // refused.
        QTest::keyClicks(ui.txtHaraizumi1, u"0"_s);
        EXPECT_EQ(ui.txtHaraizumi1->text(), QString());
        // The digit stays and the decimal point does not, so this box ends with 5, unlike the rate
        // box below.
        QTest::keyClicks(ui.txtHaraizumi1, u"5."_s);
        EXPECT_EQ(ui.txtHaraizumi1->text(), u"5"_s);
        // The rate keeps a decimal; the count takes any length.
        tick(ui.chkShokirisk);
        QTest::keyClicks(ui.txtShokiriskKinri, u"2.5"_s);
        EXPECT_EQ(ui.txtShokiriskKinri->text(), u"2.5"_s);
        QTest::keyClicks(ui.txtShokiriskKaisu, u"1000"_s);
        EXPECT_EQ(ui.txtShokiriskKaisu->text(), u"1000"_s);
        // Unticking disables and empties the row.
        tick(ui.chkHaraizumi);
        // The box still held 5 before the second click on its tick box, so the empty text shows
        // that unticking cleared it.
        EXPECT_FALSE(ui.txtHaraizumi1->isEnabled());
        EXPECT_TRUE(ui.txtHaraizumi1->text().isEmpty());
        EXPECT_FALSE(label(d, u"lblHaraizumi3"_s)->isEnabled());

        // The payment change offers its target list; the trial after it is for DI2 only.
        tick(ui.chkHaraikatahenko);
        EXPECT_TRUE(ui.cmbHaraikatahenko->isEnabled());
        EXPECT_TRUE(ui.txtHaraikatahenko->isEnabled());
        EXPECT_FALSE(ui.chkHaraizumiM->isEnabled());
    });
}

// Needs a product that offers the trial after a payment change; with the whole-life design of the
// previous test chkHaraizumiM stays disabled.
TEST_F(Choosing, theMonthBoxesOfTheTrialAfterAChangeRefuseThirteen)
{
    price(u"本人"_s, {{u"生活障害保障型定期保険"_s, u"定額型"_s, u"10年"_s, u"10年"_s, u"1000"_s}});
    withDialog([&](frmHosyou_PrintCtrl &d) {
        const auto &ui = d.controls();
        // The controls unlock in a chain: the change enables the trial, and the trial enables its
        // month box. Each link is asserted because the later clicks and keys mean nothing on a
        // disabled control. A failed ASSERT leaves only the lambda.
        ASSERT_TRUE(ui.chkHaraikatahenko->isEnabled());
        tick(ui.chkHaraikatahenko);
        ASSERT_TRUE(ui.chkHaraizumiM->isEnabled());
        tick(ui.chkHaraizumiM);
        ASSERT_TRUE(ui.txtHaraizumiMm1->isEnabled());
        QTest::keyClicks(ui.txtHaraizumiMm1, u"12"_s);
        EXPECT_EQ(ui.txtHaraizumiMm1->text(), u"12"_s);
        // Without this the next keys would be added to the 12 already there, and the test would no
        // longer be about 13.
        ui.txtHaraizumiMm1->clear();
        // The 1 is accepted, as it was in 12; the 3 would make 13, and the whole entry is emptied
        // instead of falling back to 1.
        QTest::keyClicks(ui.txtHaraizumiMm1, u"13"_s);
        EXPECT_EQ(ui.txtHaraizumiMm1->text(), QString());
        // Gives the year box some content, so that the check for an empty text after unticking has
        // something to prove.
        QTest::keyClicks(ui.txtHaraizumiMy1, u"3"_s);
        // Unticking the change unticks, disables and empties the trial after it.
        tick(ui.chkHaraikatahenko);
        EXPECT_EQ(ui.chkHaraizumiM->value(), 0);
        EXPECT_FALSE(ui.chkHaraizumiM->isEnabled());
        EXPECT_TRUE(ui.txtHaraizumiMy1->text().isEmpty());
    });
}

TEST_F(Choosing, ctrlOrAltWithEStartsTheCopyAndAPlainEDoesNot)
{
    // Declared before the seam that refers to it, so it is destroyed after the seam. Both exist
    // before the dialog opens.
    platform::ui::doubles::ScriptedSaveFileDialog saveDialog;
    platform::ui::ScopedSeam<platform::ui::SaveFileDialog> saveSeam{saveDialog};
    price(u"本人"_s, wholeLife());
    withDialog([&](frmHosyou_PrintCtrl &d) {
        const auto &ui = d.controls();
        // Keys go to the control that has the focus.
        ui.chkHaraizumi->setFocus();
        QTest::keyClick(ui.chkHaraizumi, Qt::Key_E);
        // The request count adds up over the test: 0 after the plain key, 1 after Ctrl, 2 after
        // Alt.
        EXPECT_EQ(saveDialog.requests().size(), 0u);
        // Each copy is cancelled in its save dialog: nothing else happens.
        QTest::keyClick(ui.chkHaraizumi, Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier);
        // On failure the last message is printed to help find the cause. It is read only if there
        // is one, hence the check of the count.
        EXPECT_EQ(saveDialog.requests().size(), 1u) << (messages.count() ? messages.last().text.toStdString() : "");
        // The focus moves to another check box, which shows that the shortcut is not tied to a
        // single control.
        ui.chkSekkeisho->setFocus();
        QTest::keyClick(ui.chkSekkeisho, Qt::Key_E, Qt::AltModifier);
        EXPECT_EQ(saveDialog.requests().size(), 2u);
        EXPECT_EQ(messages.count(), 0u);
    });
}

TEST_F(Choosing, theInitialRiskBlockLiesOutsideTheClientAreaYetKeepsItsTabPlace)
{
    price(u"本人"_s, wholeLife());
    withDialog([&](frmHosyou_PrintCtrl &d) {
        const auto &ui = d.controls();
        EXPECT_EQ(d.width(), platform::ui::twipsToPixels(7515));
        EXPECT_EQ(d.height(), platform::ui::twipsToPixels(8580));
        // At or beyond the client width means out of sight to the right, yet the order below still
        // expects these controls between cmbHaraikatahenko and chkSuiiKeiri.
        EXPECT_GE(ui.chkShokirisk->x(), d.width());
        EXPECT_GE(ui.txtShokiriskKaisu->x(), d.width());
        EXPECT_EQ(ui.fraTesuryoshisan->geometry(), platform::ui::twipsRect(195, 5400, 3315, 2115));
        EXPECT_EQ(ui.cmdPrint->geometry(), platform::ui::twipsRect(5520, 7890, 1800, 435));
        // clang-format off
        const QStringList order = {
            u"txtKeiyakusha"_s, u"optTaxOn"_s, u"optTaxOff"_s, u"chkSekkeisho"_s, u"chkKikHyoshi"_s,
            u"chkKikKobetsusekkeisho"_s, u"cmbSuii"_s, u"cmbSuiiTani"_s, u"chkKikKeirishori"_s,
            u"chkTesuryoshisansho"_s, u"cmbShikyujikeisu"_s, u"cmbRyohyo01"_s, u"cmbRyohyo03"_s,
            u"chkHaraikatahenko"_s, u"txtHaraikatahenko"_s, u"chkHaraizumiM"_s, u"txtHaraizumiMy1"_s,
            u"txtHaraizumiMm1"_s, u"txtHaraizumiMy2"_s, u"txtHaraizumiMm2"_s, u"chkHaraizumi"_s, u"txtHaraizumi1"_s,
            u"txtHaraizumi2"_s, u"chkHaraizumiWl"_s, u"txtHaraizumiWl1"_s, u"txtHaraizumiWl2"_s, u"chkWlHenko"_s,
            u"txtWlHenko1"_s, u"cmdClose"_s, u"cmdPrint"_s, u"cmbHaraikatahenko"_s, u"chkShokirisk"_s,
            u"txtShokiriskKinri"_s, u"txtShokiriskKaisu"_s, u"chkSuiiKeiri"_s, u"chkIkouHaaku"_s};
        // clang-format on
        QStringList chain;
        // The focus chain is a ring that also holds widgets the test does not list. The walk
        // starts at the first expected name, keeps only listed names, each once, and ends when it
        // is back at the start.
        QWidget *w = ui.txtKeiyakusha;
        do {
            if (order.contains(w->objectName()) && !chain.contains(w->objectName()))
                chain << w->objectName();
            w = w->nextInFocusChain();
        } while (w != ui.txtKeiyakusha);
        // Checks completeness as well as order: a control that is missing from the ring or renamed
        // makes the chain shorter than the list.
        EXPECT_EQ(chain, order);
    });
}

// --- closing -----------------------------------------------------------------------

TEST_F(Choosing, closeBoxAsksAndCancelKeepsTheChoices_aSecondOpeningStartsAfresh)
{
    price(u"本人"_s, wholeLife());
    withDialog([&](frmHosyou_PrintCtrl &d) {
        const auto &ui = d.controls();
        choose(ui.cmbSuii, u"全年度表示"_s);
        tick(ui.chkHaraizumi);
        // The answer is queued before the click because the question is asked while the click is
        // being handled.
        messages.addAnswer(MsgAnswer::Cancel);
        clickCloseBox(&d);
        ASSERT_EQ(messages.count(), 1u);
        EXPECT_EQ(messages.last().text, u"印刷帳票選択画面を終了します。\nよろしいですか？"_s);
        EXPECT_EQ(messages.last().title, u"印刷帳票選択画面の終了"_s);
        EXPECT_EQ(messages.last().icon, MsgIcon::Question);
        // Cancel must leave the dialog loaded; the checks that follow read its controls and would
        // be pointless after a close.
        ASSERT_TRUE(d.isLoaded());
        EXPECT_EQ(ui.cmbSuii->text(), u"全年度表示"_s);
        EXPECT_EQ(ui.chkHaraizumi->value(), 1);
        // A message box does not run the set-up again when the dialog is active again.
        QTest::qWait(20);
        EXPECT_EQ(ui.cmbSuii->text(), u"全年度表示"_s);
        // The close button asks as well, so it needs its own answer; with OK the dialog unloads.
        messages.addAnswer(MsgAnswer::OK);
        QTest::mouseClick(ui.cmdClose, Qt::LeftButton);
        EXPECT_FALSE(d.isLoaded());
    });
    // Drops the questions of the first opening, so the final count of 0 speaks for the second one
    // alone.
    messages.clear();
    withDialog([&](frmHosyou_PrintCtrl &d) {
        EXPECT_EQ(d.controls().cmbSuii->text(), u"1枚にまとめる"_s);
        EXPECT_EQ(d.controls().chkHaraizumi->value(), 0);
        // Two entries and not four: the second set-up does not append to a list filled by the
        // first.
        EXPECT_EQ(d.controls().cmbSuii->count(), 2);
    });
    // The close by code asked nothing.
    EXPECT_EQ(messages.count(), 0u);
}

// --- the commission block ----------------------------------------------------------------

struct ComCase
{
    const char *name;
    // Text lines handed to writeLastAgBr before the dialog opens.
    QStringList lines;
    bool menuInComMode;
    // Whether a file is created at the ChanelCorp path. It stays empty, so its presence alone
    // decides between the agency and the corporate lists.
    bool corpIni;
    // When false the test stops after the visibility check, so such cases leave the fields below
    // empty.
    bool shown;
    // The first element is the expected selection and the rest are the expected entries, so the
    // selected name appears twice and the vector is one longer than the list.
    QStringList ryohyo01; // with the selected entry first
    QStringList coefficients;
    const char16_t *selectedCoefficient;
};

void PrintTo(const ComCase &c, std::ostream *os) { *os << c.name; }

// Also the fixture of the plain screenshot test at the end, so it must not call GetParam in any
// code shared by both.
class CommissionBlock : public SelectionFixture, public ::testing::WithParamInterface<ComCase>
{
};

TEST_P(CommissionBlock, showsTheListsOfItsChannelInComModeOnly)
{
    const ComCase &c = GetParam();
    price(u"法人"_s, wholeLife());
    // The expected lists hold for channel AG only. Stopping here keeps a changed demo set-up from
    // looking like an error in the commission block.
    ASSERT_EQ(screen().channelCode(), u"AG"_s);
    // Menu mode, text lines and channel file are all prepared before withDialog, since the dialog
    // takes its first state from them.
    setMenuComMode(c.menuInComMode);
    writeLastAgBr(c.lines);
    QString corp;
    ASSERT_TRUE(plenora::CLS_SYSTEM().ZOVFunc_GetFilePath(u"ChanelCorp"_s, corp));
    if (c.corpIni) {
        // Opening for writing creates the file without any content, and the QFile closes it at the
        // end of this block.
        QFile file(corp);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    withDialog([&](frmHosyou_PrintCtrl &d) {
        const auto &ui = d.controls();
        EXPECT_EQ(ui.fraTesuryoshisan->isVisible(), c.shown);
        if (!c.shown)
            return;
        EXPECT_TRUE(ui.chkTesuryoshisansho->isEnabled());
        EXPECT_EQ(ui.chkTesuryoshisansho->value(), 0);
        EXPECT_FALSE(ui.cmbRyohyo01->isEnabled());
        // AgLists has three elements, A, A and B, so two entries are expected. The loop below
        // looks for each name without regard to its position.
        EXPECT_EQ(entries(ui.cmbRyohyo01).size(), c.ryohyo01.size() - 1);
        EXPECT_EQ(ui.cmbRyohyo01->text(), c.ryohyo01.first());
        for (const QString &entry : c.ryohyo01.mid(1))
            EXPECT_TRUE(entries(ui.cmbRyohyo01).contains(entry)) << entry.toStdString();
        EXPECT_EQ(entries(ui.cmbShikyujikeisu), c.coefficients);
        // The selection need not be the first entry: the corporate case lists 0.80 and 1.00 and
        // selects 1.00.
        EXPECT_EQ(ui.cmbShikyujikeisu->text(), QString::fromUtf16(c.selectedCoefficient));
        tick(ui.chkTesuryoshisansho);
        EXPECT_TRUE(ui.cmbRyohyo01->isEnabled());
        EXPECT_TRUE(ui.cmbShikyujikeisu->isEnabled());
        EXPECT_TRUE(label(d, u"lblCommission03"_s)->isEnabled());
        // Activated again (as after a message box), the dialog neither resets nor appends.
        ui.cmbShikyujikeisu->setListIndex(0);
        // In the corporate case the line above moved the selection from 1.00 to 0.80, so a reset
        // during activation would show. sendEvent delivers at once and does not take ownership, so
        // an event on the stack is fine.
        QEvent activate(QEvent::WindowActivate);
        QApplication::sendEvent(&d, &activate);
        EXPECT_EQ(entries(ui.cmbShikyujikeisu), c.coefficients);
        EXPECT_EQ(ui.cmbShikyujikeisu->listIndex(), 0);
        EXPECT_EQ(ui.chkTesuryoshisansho->value(), 1);
    });
}

// The spelling counts: the lowerCaseTrue case differs only in writing true and expects the block
// to stay hidden. This and the next two lists must stay above ComCases, which copies them during
// initialisation in file order.
const QStringList ComOn = {u"COMMODE  :TRUE"_s};
const QStringList AgLists = {u"第1分野料率表Ａ"_s, u"第1分野料率表Ａ"_s, u"第1分野料率表Ｂ"_s};
const QStringList AgCoefficients = {u"1.00"_s, u"1.20"_s, u"1.50"_s};

// clang-format off
const ComCase ComCases[] = {
    {"fileAndMenuInComMode", ComOn, true, false, true, AgLists, AgCoefficients, u"1.00"},
    {"menuNotInComMode", ComOn, false, false, false, {}, {}, u""},
    {"lowerCaseTrue", {u"COMMODE  :true"_s}, true, false, false, {}, {}, u""},
    {"agencyWithCorpIniShowsTheCorporateLists", ComOn, true, true, true,
     {u"第1分野法人料率表Ｂ"_s, u"第1分野法人料率表Ａ"_s, u"第1分野法人料率表Ｂ"_s}, {u"0.80"_s, u"1.00"_s}, u"1.00"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Cases, CommissionBlock, ::testing::ValuesIn(ComCases), plenora::testing::CaseName());

// A TEST_F on a parameterised fixture runs once and has no parameter, so GetParam must not be used
// here.
TEST_F(CommissionBlock, screenshotOfACompanysDesignInComMode)
{
    price(u"法人"_s, wholeLife());
    setMenuComMode(true);
    writeLastAgBr(ComOn);
    withDialog([&](frmHosyou_PrintCtrl &d) {
        // Stops before ticking and capturing if the block is hidden, so no picture without the
        // commission block is saved.
        ASSERT_TRUE(d.controls().fraTesuryoshisan->isVisible());
        tick(d.controls().chkTesuryoshisansho);
        EXPECT_TRUE(
            platform::ui::saveScreenshot(&d, plenora::testing::docsScreenshot(QStringLiteral("report-selection.png"))));
    });
}

} // namespace
