/*
 * Builds and runs the modal dialog in which the user picks the reports to print or export for one
 * coverage screen. showFor hands over the screen state, and the first activation runs setUp, which
 * offers the options the product allows. From then on the click handlers keep dependent controls
 * in step, and computeAhead starts the calculations early whenever a choice they depend on
 * changes. Printing and export both take a snapshot of the controls through choice() and pass it
 * to reports::runReports. Form_Unload ends the background work, which must not outlive the dialog.
 */
#include "reports/selection/frmHosyou_PrintCtrl.h"

#include "reports/selection/A_GamenShokisettei.h"
#include "reports/selection/ReportAhead.h"

#include "reports/selection/SelectionLog.h"
#include "reports/texts/SectionKit.h"
#include "reports/texts/TemplatesAhead.h"

#include "writers/output/WorkFileOutput.h"

#include "plan/design/HosyouForms.h"
#include "plan/rules/CLS_GAMEN_SINGLE.h"
#include "calc/LineRowsLater.h"
#include "calc/TrialRowsAhead.h"
#include "calc/screenstate/HosyouScreenState.h"

#include "shell/CLS_SYSTEM.h"
#include "shell/PaymentMethods.h"
#include "shell/frmMain.h"

#include "platform/boundary/FailedOperation.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/ControlTable.h"
#include "platform/ui/Forms.h"
#include "platform/ui/LegacyFonts.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/OptionButton.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Twips.h"

#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace plenora {

using namespace platform::ui;
using namespace Qt::StringLiterals;
using C = frmHosyou_PrintCtrl::Controls;
using K = ControlKind;

namespace {

// Shorthands that keep the rows of the control table short.
constexpr auto Right = Qt::AlignRight | Qt::AlignVCenter;
constexpr auto Left = Qt::AlignLeft | Qt::AlignVCenter;
// Rows marked Off start disabled. setUp or a click handler enables those that depend on the
// product or on a tick; the others stay as they are.
constexpr auto Off = ControlState::Disabled;

// clang-format off
const ControlSpec Table[] = {
    {K::Frame, u"fraKeiyakusha", slot<&C::fraKeiyakusha>, {}, u" 契約者 ", {165, 75, 7170, 765}},
    {K::Label, u"lblKeiyakusha1", {}, u"fraKeiyakusha", u"契約者名", {150, 330, 900, 255}},
    {K::TextBox, u"txtKeiyakusha", slot<&C::txtKeiyakusha>, u"fraKeiyakusha", {}, {1080, 285, 5400, 330}, 0, {}, {}, 0},
    {K::Label, u"lblKeiyakusha2", {}, u"fraKeiyakusha", u"様", {6600, 330, 300, 255}},
    {K::Frame, u"fraTax", slot<&C::fraTax>, {}, u" 税効果 ", {180, 975, 3330, 720}},
    {K::OptionButton, u"optTaxOn", slot<&C::optTaxOn>, u"fraTax", u"表示する", {240, 330, 1400, 300}, 0, {}, {}, 1},
    {K::OptionButton, u"optTaxOff", slot<&C::optTaxOff>, u"fraTax", u"表示しない", {1700, 330, 1500, 300}, 0, {}, {}, 2},
    {K::Frame, u"fraSekkeisho", slot<&C::fraSekkeisho>, {}, u" 設計書 ", {180, 1845, 3330, 3345}},
    {K::CheckBox, u"chkSekkeisho", slot<&C::chkSekkeisho>, u"fraSekkeisho", u"設計書", {240, 300, 1500, 300}, 0, {}, {}, 3},
    {K::CheckBox, u"chkKikHyoshi", slot<&C::chkKikHyoshi>, u"fraSekkeisho", u"表紙", {480, 640, 1100, 300}, 0, {}, Off, 4},
    {K::CheckBox, u"chkKikKobetsusekkeisho", slot<&C::chkKikKobetsusekkeisho>, u"fraSekkeisho", u"個別設計書",
     {1620, 640, 1600, 300}, 0, {}, Off, 5},
    {K::CheckBox, u"chkSuiiKeiri", slot<&C::chkSuiiKeiri>, u"fraSekkeisho", u"経過推移", {480, 1275, 1600, 300}, 0, {}, {}, 38},
    {K::Label, u"lblSuii", slot<&C::lblSuii>, u"fraSekkeisho", u"経過推移", {480, 1275, 900, 255}},
    {K::ComboBox, u"cmbSuii", slot<&C::cmbSuii>, u"fraSekkeisho", {}, {1380, 1245, 1800, 300}, 0, {}, {}, 6},
    {K::Label, u"lblSuiiTani1", slot<&C::lblSuiiTani1>, u"fraSekkeisho", u"推移単位", {480, 1700, 900, 255}},
    {K::ComboBox, u"cmbSuiiTani", slot<&C::cmbSuiiTani>, u"fraSekkeisho", {}, {1380, 1670, 1800, 300}, 0, {}, {}, 7},
    {K::Label, u"lblSuiiTani2", slot<&C::lblSuiiTani2>, u"fraSekkeisho",
     u"経過推移が「全年度表示」の時のみ\n推移単位を選択できます", {480, 2020, 2750, 420}},
    {K::CheckBox, u"chkKikKeirishori", slot<&C::chkKikKeirishori>, u"fraSekkeisho", u"経理処理", {480, 2480, 1600, 300},
     0, {}, Off, 8},
    {K::Frame, u"fraTesuryoshisan", slot<&C::fraTesuryoshisan>, {}, u" 手数料試算書 ", {195, 5400, 3315, 2115}, 0, {},
     ControlState::Hidden},
    {K::CheckBox, u"chkTesuryoshisansho", slot<&C::chkTesuryoshisansho>, u"fraTesuryoshisan", u"手数料試算書",
     {240, 300, 1800, 300}, 0, {}, Off, 9},
    {K::Label, u"lblCommission01", {}, u"fraTesuryoshisan", u"支給係数", {480, 730, 900, 255}, 0, {}, Off},
    {K::ComboBox, u"cmbShikyujikeisu", slot<&C::cmbShikyujikeisu>, u"fraTesuryoshisan", {}, {1380, 700, 1800, 300}, 0, {},
     Off, 10},
    {K::Label, u"lblCommission02", {}, u"fraTesuryoshisan", u"第1分野", {480, 1180, 900, 255}, 0, {}, Off},
    {K::ComboBox, u"cmbRyohyo01", slot<&C::cmbRyohyo01>, u"fraTesuryoshisan", {}, {1380, 1150, 1800, 300}, 0, {}, Off, 11},
    {K::Label, u"lblCommission03", {}, u"fraTesuryoshisan", u"第3分野", {480, 1630, 900, 255}, 0, {}, Off},
    {K::ComboBox, u"cmbRyohyo03", slot<&C::cmbRyohyo03>, u"fraTesuryoshisan", {}, {1380, 1600, 1800, 300}, 0, {}, Off, 12},
    {K::Frame, u"fraOption", slot<&C::fraOption>, {}, u" オプション帳票 ", {3645, 975, 3690, 6540}},
    {K::CheckBox, u"chkHaraikatahenko", slot<&C::chkHaraikatahenko>, u"fraOption", u"払方変更のご案内",
     {120, 300, 3300, 300}, 0, {}, {}, 13},
    {K::TextBox, u"txtHaraikatahenko", slot<&C::txtHaraikatahenko>, u"fraOption", {}, {360, 620, 450, 300}, 0, {}, Off, 14,
     false, Right},
    {K::Label, u"lblHaraikatahenko3", {}, u"fraOption", u"年目の契約応当日に払方変更", {860, 650, 2700, 255}, 0, {}, Off},
    {K::Label, u"lblHaraikatahenko1", slot<&C::lblHaraikatahenko1>, u"fraOption", u"半年払（口座振替）",
     {360, 990, 1500, 255}, 0, {}, Off},
    {K::Label, u"lblHaraikatahenko2", {}, u"fraOption", u"→", {1860, 990, 240, 255}, 0, {}, Off},
    {K::ComboBox, u"cmbHaraikatahenko", slot<&C::cmbHaraikatahenko>, u"fraOption", {}, {2100, 960, 1500, 300}, 0, {}, Off,
     32},
    {K::CheckBox, u"chkHaraizumiM", slot<&C::chkHaraizumiM>, u"fraOption", u"払方変更後の払済試算書",
     {120, 1380, 3300, 300}, 0, {}, Off, 15},
    {K::TextBox, u"txtHaraizumiMy1", slot<&C::txtHaraizumiMy1>, u"fraOption", {}, {360, 1700, 450, 300}, 0, {}, Off, 16,
     false, Right},
    {K::Label, u"lblHaraizumiM1", {}, u"fraOption", u"年", {830, 1730, 240, 255}, 0, {}, Off},
    {K::TextBox, u"txtHaraizumiMm1", slot<&C::txtHaraizumiMm1>, u"fraOption", {}, {1080, 1700, 450, 300}, 0, {}, Off, 17,
     false, Right},
    {K::Label, u"lblHaraizumiM2", {}, u"fraOption", u"ヵ月目と", {1550, 1730, 900, 255}, 0, {}, Off},
    {K::TextBox, u"txtHaraizumiMy2", slot<&C::txtHaraizumiMy2>, u"fraOption", {}, {360, 2040, 450, 300}, 0, {}, Off, 18,
     false, Right},
    {K::Label, u"lblHaraizumiM3", {}, u"fraOption", u"年", {830, 2070, 240, 255}, 0, {}, Off},
    {K::TextBox, u"txtHaraizumiMm2", slot<&C::txtHaraizumiMm2>, u"fraOption", {}, {1080, 2040, 450, 300}, 0, {}, Off, 19,
     false, Right},
    {K::Label, u"lblHaraizumiM4", {}, u"fraOption", u"ヵ月目の", {1550, 2070, 900, 255}, 0, {}, Off},
    {K::Label, u"lblHaraizumiM5", {}, u"fraOption", u"契約応当日に払済保険へ変更\n（月は1～12で入力してください）",
     {360, 2390, 3200, 480}, 0, {}, Off},
    {K::CheckBox, u"chkHaraizumi", slot<&C::chkHaraizumi>, u"fraOption", u"払済試算書", {120, 2960, 3300, 300}, 0, {}, {},
     20},
    {K::TextBox, u"txtHaraizumi1", slot<&C::txtHaraizumi1>, u"fraOption", {}, {360, 3280, 450, 300}, 0, {}, Off, 21,
     false, Right},
    {K::Label, u"lblHaraizumi1", {}, u"fraOption", u"年目", {830, 3310, 450, 255}, 0, {}, Off},
    {K::TextBox, u"txtHaraizumi2", slot<&C::txtHaraizumi2>, u"fraOption", {}, {1320, 3280, 450, 300}, 0, {}, Off, 22,
     false, Right},
    {K::Label, u"lblHaraizumi2", {}, u"fraOption", u"年目の", {1790, 3310, 700, 255}, 0, {}, Off},
    {K::Label, u"lblHaraizumi3", {}, u"fraOption", u"契約応当日に払済保険へ変更", {360, 3640, 3200, 255}, 0, {}, Off},
    {K::CheckBox, u"chkHaraizumiWl", slot<&C::chkHaraizumiWl>, u"fraOption", u"払済終身試算書", {120, 4020, 3300, 300}, 0,
     {}, {}, 23},
    {K::TextBox, u"txtHaraizumiWl1", slot<&C::txtHaraizumiWl1>, u"fraOption", {}, {360, 4340, 450, 300}, 0, {}, Off, 24,
     false, Right},
    {K::Label, u"lblHaraizumiWl1", {}, u"fraOption", u"年目", {830, 4370, 450, 255}, 0, {}, Off},
    {K::TextBox, u"txtHaraizumiWl2", slot<&C::txtHaraizumiWl2>, u"fraOption", {}, {1320, 4340, 450, 300}, 0, {}, Off, 25,
     false, Right},
    {K::Label, u"lblHaraizumiWl2", {}, u"fraOption", u"年目の", {1790, 4370, 700, 255}, 0, {}, Off},
    {K::Label, u"lblHaraizumiWl3", {}, u"fraOption", u"契約応当日に払済保険へ変更", {360, 4700, 3200, 255}, 0, {}, Off},
    {K::CheckBox, u"chkWlHenko", slot<&C::chkWlHenko>, u"fraOption", u"終身保険への変更　（ＬＴＴＰ用）",
     {120, 5080, 3400, 300}, 0, {}, Off, 26},
    {K::TextBox, u"txtWlHenko1", slot<&C::txtWlHenko1>, u"fraOption", {}, {360, 5400, 450, 300}, 0, {}, Off, 27, false, Right},
    {K::Label, u"lblWlHenko1", {}, u"fraOption", u"年目の契約応当日に変更", {830, 5430, 2700, 255}, 0, {}, Off},
    {K::Label, u"lblOptionNote", {}, u"fraOption", u"※保険種類によっては、選択できない\nオプション帳票があります。",
     {120, 5900, 3450, 480}},
    {K::CheckBox, u"chkIkouHaaku", slot<&C::chkIkouHaaku>, {}, u"意向把握・確認", {420, 4668, 2400, 300}, 0, {}, Off, 39},
    // The initial-risk block lies right of the client area: never seen, yet
    // set up, in the tab order and read by the runs.
    {K::CheckBox, u"chkShokirisk", slot<&C::chkShokirisk>, {}, u"初期リスク試算書", {8385, 3060, 3000, 300}, 0, {}, {}, 33},
    {K::Label, u"lblShokirisk1", {}, {}, u"（推移単位が月単位の場合、出力可）", {8600, 3360, 2830, 255}, 0, {}, Off},
    {K::Label, u"lblShokirisk2", {}, {}, u"金利", {8600, 3720, 600, 255}, 0, {}, Off},
    {K::Label, u"lblShokirisk3", {}, {}, u"：", {9200, 3720, 150, 255}, 0, {}, Off},
    {K::TextBox, u"txtShokiriskKinri", slot<&C::txtShokiriskKinri>, {}, {}, {9400, 3690, 800, 300}, 0, {}, Off, 34, false,
     Left},
    {K::Label, u"lblShokirisk4", {}, {}, u"%", {10250, 3720, 200, 255}, 0, {}, Off},
    {K::Label, u"lblShokirisk5", {}, {}, u"返済回数", {8600, 4080, 800, 255}, 0, {}, Off},
    {K::Label, u"lblShokirisk6", {}, {}, u"：", {9200, 4080, 150, 255}, 0, {}, Off},
    {K::TextBox, u"txtShokiriskKaisu", slot<&C::txtShokiriskKaisu>, {}, {}, {9400, 4050, 800, 300}, 0, {}, Off, 35, false,
     Left},
    {K::Label, u"lblShokirisk7", {}, {}, u"回", {10250, 4080, 200, 255}, 0, {}, Off},
    {K::Label, u"lblShokirisk8", {}, {}, u"返済方法", {8600, 4440, 800, 255}, 0, {}, Off},
    {K::Label, u"lblShokirisk9", {}, {}, u"：", {9200, 4440, 150, 255}, 0, {}, Off},
    {K::Label, u"lblShokirisk10", {}, {}, u"元利金等返済", {9400, 4440, 1500, 255}, 0, {}, Off},
    {K::Button, u"cmdClose", slot<&C::cmdClose>, {}, u"閉じる", {210, 7890, 1800, 435}, 0, {}, {}, 28, true},
    {K::Button, u"cmdPrint", slot<&C::cmdPrint>, {}, u"印刷", {5520, 7890, 1800, 435}, 0, {}, {}, 29, true},
    {K::Button, u"cmdFileout", slot<&C::cmdFileout>, {}, u"Excel出力", {2880, 7890, 1800, 435}, 0, {}, ControlState::Hidden,
     30},
};
// clang-format on

const char *const kIchimai = "1枚にまとめる";
// Both the list entry in setUp and the comparison in cmbSuii_Click use this constant. The hint
// label lblSuiiTani2 quotes the same words as a literal in the table, so a new wording has to be
// changed there too.
const char *const kZennendo = "全年度表示";

} // namespace

frmHosyou_PrintCtrl::frmHosyou_PrintCtrl(QWidget *owner)
    : Form(owner)
{
}

frmHosyou_PrintCtrl::~frmHosyou_PrintCtrl() = default;

// Opens the one shared instance of the dialog for the given screen. The dialog gets the address of
// the screen state, so that state has to live as long as the dialog is open.
void frmHosyou_PrintCtrl::showFor(QWidget *owner, const HosyouScreenState &screen)
{
    auto &form = Forms::instance<frmHosyou_PrintCtrl>();
    // The screen has to be set before the form is shown: setUp runs at the first activation and
    // returns at once when m_screen is null.
    form.setScreen(&screen);
    // The shared instance may still belong to the owner of an earlier opening. The window flags
    // are passed along because setParent without them resets the flags, and the dialog would
    // become an embedded child of the owner instead of a window.
    if (owner && form.parentWidget() != owner)
        form.setParent(owner, form.windowFlags());
    form.showModal();
}

// Creates the controls from the table, gives them their starting values and connects the handlers.
// What depends on the product or the screen is left to setUp.
void frmHosyou_PrintCtrl::createControls()
{
    // buildForm fills the pointers in ui through the slots of the table, so nothing may touch ui
    // before this call.
    buildForm(*this, {u"frmHosyou_PrintCtrl", u"印刷帳票選択", 7515, 8580}, Table, ui);
    setFont(platform::ui::formFont(9.75));
    setKeyPreview(true);
    // The starting values are set before any signal is connected below, so no handler runs on a
    // half-prepared form.
    ui.optTaxOn->setValue(true);
    ui.chkSekkeisho->setValue(1);
    // This box, the next one and chkIkouHaaku are disabled in the table and nothing here enables
    // them, so the ticks set here are fixed for the user.
    ui.chkKikHyoshi->setValue(1);
    ui.chkKikKobetsusekkeisho->setValue(1);
    ui.chkIkouHaaku->setValue(1);
    // The check box lies on the same spot as lblSuii in the table. setUp resolves the overlap: it
    // hides this box, or moves or hides the label and its list.
    ui.chkSuiiKeiri->setVisible(true);
    for (TextBox *box : {ui.txtKeiyakusha, ui.txtHaraikatahenko, ui.txtHaraizumiMy1, ui.txtHaraizumiMm1,
                         ui.txtHaraizumiMy2, ui.txtHaraizumiMm2, ui.txtHaraizumi1, ui.txtHaraizumi2, ui.txtHaraizumiWl1,
                         ui.txtHaraizumiWl2, ui.txtWlHenko1})
        selectAllOnFocus(box);

    connect(ui.chkSekkeisho, &CheckBox::Click, this, &frmHosyou_PrintCtrl::chkSekkeisho_Click);
    connect(ui.cmbSuii, &ComboBox::Click, this, &frmHosyou_PrintCtrl::cmbSuii_Click);
    connect(ui.cmbSuiiTani, &ComboBox::Click, this, &frmHosyou_PrintCtrl::cmbSuiiTani_Click);
    // Both buttons share one slot, since Ctrl_Keirishori reads only whether optTaxOn is chosen.
    connect(ui.optTaxOn, &OptionButton::Click, this, &frmHosyou_PrintCtrl::Ctrl_Keirishori);
    connect(ui.optTaxOff, &OptionButton::Click, this, &frmHosyou_PrintCtrl::Ctrl_Keirishori);
    connect(ui.chkHaraikatahenko, &CheckBox::Click, this, &frmHosyou_PrintCtrl::chkHaraikatahenko_Click);
    connect(ui.chkHaraizumiM, &CheckBox::Click, this, &frmHosyou_PrintCtrl::chkHaraizumiM_Click);
    // The rows below share one pattern: the tick decides whether the row is enabled, and unticking
    // empties its text boxes. setUp emits the same Click signals to bring the rows in step at the
    // opening.
    connect(ui.chkHaraizumi, &CheckBox::Click, this, [this] {
        setRow({ui.txtHaraizumi1, ui.txtHaraizumi2}, {"lblHaraizumi1", "lblHaraizumi2", "lblHaraizumi3"},
               ui.chkHaraizumi->value() == 1, true);
    });
    connect(ui.chkHaraizumiWl, &CheckBox::Click, this, [this] {
        setRow({ui.txtHaraizumiWl1, ui.txtHaraizumiWl2}, {"lblHaraizumiWl1", "lblHaraizumiWl2", "lblHaraizumiWl3"},
               ui.chkHaraizumiWl->value() == 1, true);
    });
    connect(ui.chkWlHenko, &CheckBox::Click, this,
            [this] { setRow({ui.txtWlHenko1}, {"lblWlHenko1"}, ui.chkWlHenko->value() == 1, true); });
    connect(ui.chkShokirisk, &CheckBox::Click, this, [this] {
        setRow({ui.txtShokiriskKinri, ui.txtShokiriskKaisu},
               {"lblShokirisk1", "lblShokirisk2", "lblShokirisk3", "lblShokirisk4", "lblShokirisk5", "lblShokirisk6",
                "lblShokirisk7", "lblShokirisk8", "lblShokirisk9", "lblShokirisk10"},
               ui.chkShokirisk->value() == 1, true);
    });
    // The lists keep their selection when the tick goes, so ticking again brings back the earlier
    // choice.
    connect(ui.chkTesuryoshisansho, &CheckBox::Click, this, [this] {
        setRow({ui.cmbShikyujikeisu, ui.cmbRyohyo01, ui.cmbRyohyo03},
               {"lblCommission01", "lblCommission02", "lblCommission03"}, ui.chkTesuryoshisansho->value() == 1, false);
    });

    // Each number box checks its text at every change: a refused text is emptied at once.
    const std::pair<TextBox *, reports::NumberBox> boxes[] = {
        {ui.txtHaraikatahenko, reports::NumberBox::Year},  {ui.txtHaraizumiMy1, reports::NumberBox::Year},
        {ui.txtHaraizumiMm1, reports::NumberBox::Month},   {ui.txtHaraizumiMy2, reports::NumberBox::Year},
        {ui.txtHaraizumiMm2, reports::NumberBox::Month},   {ui.txtHaraizumi1, reports::NumberBox::Year},
        {ui.txtHaraizumi2, reports::NumberBox::Year},      {ui.txtHaraizumiWl1, reports::NumberBox::Year},
        {ui.txtHaraizumiWl2, reports::NumberBox::Year},    {ui.txtWlHenko1, reports::NumberBox::Year},
        {ui.txtShokiriskKaisu, reports::NumberBox::Count}, {ui.txtShokiriskKinri, reports::NumberBox::Rate}};
    // setText emits textChanged again, so the slot runs a second time on the corrected text and
    // stops once the check returns its text unchanged. The box and its kind are captured by value
    // because the array is gone when this method returns.
    for (const auto &entry : boxes) {
        TextBox *const box = entry.first;
        const reports::NumberBox kind = entry.second;
        connect(box, &QLineEdit::textChanged, this, [box, kind](const QString &text) {
            const QString checked = reports::numberBoxText(text, kind);
            if (checked != text)
                box->setText(checked);
        });
    }

    // The run's first steps follow the choices they take.
    for (CheckBox *box : {ui.chkSekkeisho, ui.chkHaraikatahenko})
        connect(box, &QCheckBox::stateChanged, this, &frmHosyou_PrintCtrl::computeAhead);
    // These signals also fire while setUp clears and fills the lists; m_aheadReady keeps
    // computeAhead from acting on those passing states.
    for (ComboBox *list : {ui.cmbSuiiTani, ui.cmbHaraikatahenko})
        connect(list, &QComboBox::currentTextChanged, this, &frmHosyou_PrintCtrl::computeAhead);
    // Connected after the number check on purpose of order: Qt calls slots in the order of
    // connection, so a refused text has already been emptied when computeAhead reads the box.
    connect(ui.txtHaraikatahenko, &QLineEdit::textChanged, this, &frmHosyou_PrintCtrl::computeAhead);

    connect(ui.cmdPrint, &QPushButton::clicked, this, &frmHosyou_PrintCtrl::cmdPrint_Click);
    // The table creates this button hidden. The export key reaches the same method through
    // Form_KeyDown.
    connect(ui.cmdFileout, &QPushButton::clicked, this, &frmHosyou_PrintCtrl::OutputToExcelFile);
    connect(ui.cmdClose, &QPushButton::clicked, this, [this] {
        // The question is asked here because a close by code passes Form_QueryUnload without one;
        // the user therefore sees it once, whichever way the dialog is closed.
        if (ConfirmClose())
            unload();
    });
}

// Lowers both flags at loading, so that the next activation runs setUp again and no calculation
// starts before it is through.
void frmHosyou_PrintCtrl::Form_Load()
{
    m_setUpDone = false;
    m_aheadReady = false;
}

// Collects the choices that decide the first calculations and hands them over to run ahead. With
// the design sheet ticked, 月単位 as the unit and a payment change in year 5, the step is MONTH and
// the trial year 5, with the method taken from the list.
void frmHosyou_PrintCtrl::computeAhead()
{
    // The flag is up only between the end of a completed setUp and the unloading, so signals
    // outside that span are ignored.
    if (!m_aheadReady || m_screen == nullptr)
        return;
    reports::AheadChoice choice;
    choice.toolId = m_screen->toolId();
    // Without the design sheet the choice carries the tool id alone: step, trial method and trial
    // year keep their defaults, even if the payment change is ticked.
    if (ui.chkSekkeisho->value() == 1) {
        const QString unit = ui.cmbSuiiTani->text();
        choice.step = unit == u"年単位" ? u"YEAR"_s : unit == u"月単位" ? u"MONTH"_s : QString();
        // The year box holds a whole number from 1 on, or nothing.
        if (ui.chkHaraikatahenko->value() == 1 && ui.chkHaraikatahenko->isEnabled()) {
            // An empty year box gives trial year 0, as toInt returns 0 for text that is no number.
            // The method is passed on all the same.
            choice.trialMethod = ui.cmbHaraikatahenko->text();
            choice.trialYear = qint16(ui.txtHaraikatahenko->text().toInt());
        }
    }
    reports::computeReportAhead(*m_screen, choice);
}

// Hooks the set-up to the activation of the window and then passes the event on to Form in either
// case.
bool frmHosyou_PrintCtrl::event(QEvent *event)
{
    // The set-up runs once per opening, when the dialog first becomes active:
    // Qt activates it again after every message box.
    if (event->type() == QEvent::WindowActivate && isLoaded() && !m_setUpDone) {
        // Raised before the call, so that an activation arriving while setUp is still running does
        // not start it a second time.
        m_setUpDone = true;
        setUp();
    }
    return Form::event(event);
}

// Enables or disables a group of boxes together with its labels. With emptyBoxes, switching off
// also clears the text boxes; other widgets, such as combo boxes, are only disabled and keep their
// value. Clearing a box emits textChanged, so the connected checks and computeAhead follow.
void frmHosyou_PrintCtrl::setRow(std::initializer_list<QWidget *> boxes, std::initializer_list<const char *> labels,
                                 bool on, bool emptyBoxes)
{
    for (QWidget *box : boxes) {
        box->setEnabled(on);
        if (!on && emptyBoxes) {
            if (auto *text = qobject_cast<TextBox *>(box))
                text->clear();
        }
    }
    // The labels are looked up by object name because most of them have no slot in ui. A name that
    // finds no label is passed over silently, so a label renamed in the table has to be renamed in
    // the calls too.
    for (const char *name : labels) {
        if (auto *label = findChild<QLabel *>(QString::fromLatin1(name)))
            label->setEnabled(on);
    }
}

// The tax effect may be shown only if the relationship chosen on the screen is a corporation or a
// sole-proprietor employer. Without a screen the text is empty and the answer is false.
bool frmHosyou_PrintCtrl::taxAllowed() const
{
    const QString relationship = m_screen ? m_screen->text(HosyouControl::cbZokugara) : QString();
    return relationship == u"法人" || relationship == u"雇用主（個人事業主）";
}

// Looks up the product code for the channel, product group and insurance type chosen on the
// screen. The returned code counts only if found is true; without a screen the lookup is skipped
// and found is false.
QString frmHosyou_PrintCtrl::mainCode(bool &found) const
{
    QString code;
    found = m_screen != nullptr
            && CLS_GAMEN_SINGLE().ZOVFunc_GetShohinCode(m_screen->channelCode(), m_screen->productGroup(),
                                                        m_screen->text(HosyouControl::cbHokenSyu, 0), code);
    return code;
}

// Fits the dialog to the product and the screen: layout first, then the lists, then which options
// are offered, and last the dependent rows. If there is no screen or no product code it returns
// early, the controls stay as createControls left them, and m_aheadReady stays down.
void frmHosyou_PrintCtrl::setUp()
{
    if (m_screen == nullptr)
        return;
    try {
        bool found = false;
        const QString code = mainCode(found);
        if (!found)
            return;
        const QString bunya = m_screen->productGroup();
        const QString channel = m_screen->channelCode();
        bool haraikata = false, haraizumi = false, shokiRisk = false, haraizumiWl = false, shushin = false;
        // Two more outputs that the call below requires; nothing here reads them.
        bool dummy2 = false, dummy3 = false;
        CLS_GAMEN_SINGLE().ZOVFunc_GetOptionSettei(channel, code, haraikata, haraizumi, shokiRisk, haraizumiWl, shushin,
                                                   dummy2, dummy3);
        // The rows the payment-change trial left at its last run go while the
        // user makes the choices: the trial's run then has none to delete.
        if (haraikata)
            removeTrialRowsAhead(m_screen->toolId());
        if (bunya == u"3")
            shushin = false;

        // The landscape layout: TF1, or a third-sector product other than CG2.
        const bool landscape = code == u"TF1" || (bunya == u"3" && code != u"CG2");
        // Its templates are parsed while the user chooses.
        reports::parseIllustrationTemplatesAhead({landscape, haraizumi, haraikata});
        // In the other layout the list of the yearly development is used, so the check box lying
        // on the same spot gives way.
        if (!landscape) {
            ui.chkSuiiKeiri->setVisible(false);
        } else {
            ui.fraTax->setTitle(u"税効果(経理処理例)"_s);
            // The unit list is hidden here but still filled by cmbSuii_Click and read by
            // computeAhead and choice(), so it must keep a valid entry.
            for (QWidget *w : {static_cast<QWidget *>(ui.chkKikKeirishori), static_cast<QWidget *>(ui.lblSuiiTani1),
                               static_cast<QWidget *>(ui.cmbSuiiTani), static_cast<QWidget *>(ui.lblSuiiTani2)})
                w->setVisible(false);
            if (code == u"TF1") {
                // The check box on this row stays visible and ends at 1275 + 300 = 1575 twips, so
                // the label and the list move below it.
                ui.lblSuii->move(ui.lblSuii->x(), twipsToPixels(1745));
                ui.cmbSuii->move(ui.cmbSuii->x(), twipsToPixels(1685));
                // This box sits on the form and not in the frame, whose top is at 1845. 3900 is
                // thus 2055 within the frame, just below the list, which ends at 1685 + 300 =
                // 1985.
                ui.chkIkouHaaku->move(ui.chkIkouHaaku->x(), twipsToPixels(3900));
            } else {
                // With its list hidden, the choice stays on the first entry set below, which
                // leaves 年単位 as the only unit.
                ui.lblSuii->setVisible(false);
                ui.cmbSuii->setVisible(false);
                // With the list gone the box can move up: 3500 is 1655 within the frame, just
                // below the check box that ends at 1575.
                ui.chkIkouHaaku->move(ui.chkIkouHaaku->x(), twipsToPixels(3500));
            }
        }

        // Read before the list is cleared further down, so that a method chosen earlier can be put
        // back.
        const QString remembered = ui.cmbHaraikatahenko->text();
        ui.cmbSuii->clear();
        ui.cmbSuii->addItems({QString::fromUtf8(kIchimai), QString::fromUtf8(kZennendo)});
        ui.cmbSuii->setListIndex(0);

        // If the tax effect is not allowed, the buttons are locked and 表示しない is chosen, so
        // choice() cannot report it as on.
        const bool tax = taxAllowed();
        ui.fraTax->setEnabled(tax);
        ui.optTaxOn->setEnabled(tax);
        ui.optTaxOff->setEnabled(tax);
        (tax ? ui.optTaxOn : ui.optTaxOff)->setValue(true);
        // Called directly, so the accounting boxes follow even if setting the button raised no
        // Click.
        Ctrl_Keirishori();

        // Has to come before the commission Click emitted below, which enables or disables the
        // lists filled here.
        F_SetCommissionOptions();
        // Fills the unit list for the entry just selected and, through cmbSuiiTani_Click, settles
        // the tax buttons again.
        cmbSuii_Click();

        // The name comes from the screen and is shown for information only; the user cannot edit
        // it here.
        ui.txtKeiyakusha->setText(m_screen->text(HosyouControl::txtOkyakuName));
        ui.txtKeiyakusha->setEnabled(false);
        const QString method = m_screen->text(HosyouControl::cbHaraikomihouhou);
        ui.lblHaraikatahenko1->setText(method);
        ui.cmbHaraikatahenko->clear();
        // A change can lead to any other method in the list's order, never
        // to a single premium.
        for (const PaymentMethod &target : paymentMethods()) {
            if (target.cycle != PaymentCycle::Single && target.label != method)
                ui.cmbHaraikatahenko->addItem(target.label.toString());
        }
        // The remembered method goes in as the last entry and is selected by its index, listCount
        // - 1. An empty one adds an empty entry and leaves the selection alone. If it equals the
        // current method it is dropped, since changing to the same method would be no change.
        if (remembered != method) {
            ui.cmbHaraikatahenko->addItem(remembered);
            if (!remembered.isEmpty())
                ui.cmbHaraikatahenko->setListIndex(ui.cmbHaraikatahenko->listCount() - 1);
        }
        // A single premium leaves no later payments to change or stop, so both options are
        // withdrawn whatever the product settings say.
        if (method == u"一時払") {
            haraikata = false;
            haraizumi = false;
        }

        // A box that is not allowed also loses its tick, because choice() reads the value and not
        // the enabled state. An allowed box keeps the tick it has.
        const auto offer = [](CheckBox *box, bool allowed) {
            box->setEnabled(allowed);
            if (!allowed)
                box->setValue(0);
        };
        offer(ui.chkHaraikatahenko, haraikata);
        offer(ui.chkHaraizumi, haraizumi);
        offer(ui.chkHaraizumiWl, haraizumiWl);
        offer(ui.chkShokirisk, shokiRisk);
        // For other product groups the box stays as the table made it, disabled.
        if (bunya == u"1")
            offer(ui.chkWlHenko, shushin);

        // Every dependent box in step with its check box.
        chkHaraikatahenko_Click();
        // Emitting Click runs the connected row handlers without changing any tick, so the rows
        // fit even where no value has changed.
        emit ui.chkHaraizumi->Click();
        emit ui.chkHaraizumiWl->Click();
        emit ui.chkShokirisk->Click();
        emit ui.chkTesuryoshisansho->Click();
        // chkHaraikatahenko_Click normally ends with this call, but it returns early if the
        // product code is not found.
        chkHaraizumiM_Click();
        // Raised before the call, which would otherwise return at once. If an exception ends the
        // set-up earlier, the flag stays down and later changes start no work ahead.
        m_aheadReady = true;
        computeAhead();
    } catch (const std::exception &error) {
        // The set-up ends silently with the dialog as far as it got.
        platform::boundary::failedOperation(reports::lcReportsSelection, error, "report selection set-up stopped:");
    }
}

// Shows the commission block and fills its lists, if this installation and the running menu are
// both in COM mode. The caller must have checked m_screen, which is used here without a test.
void frmHosyou_PrintCtrl::F_SetCommissionOptions()
{
    QString path;
    if (!CLS_SYSTEM().ZOVFunc_GetFilePath(u"IniFile"_s, path))
        return;
    // The block needs both: the file says COM mode, and this program's menu is
    // in COM mode (an edited file alone opens nothing).
    if (!reports::readCommissionMode(path) || !Forms::exists<frmMain>() || !Forms::instance<frmMain>().comMode())
        return;
    // The block appears before the channel is known to have lists; for a channel without any, it
    // stays visible with nothing added to them.
    ui.fraTesuryoshisan->setVisible(true);
    ui.chkTesuryoshisansho->setEnabled(true);
    const QString channel = reports::commissionChannel(m_screen->channelCode());
    if (channel.isEmpty())
        return;
    const reports::CommissionLists lists = reports::commissionLists(channel);
    // filled works as a level: 1 brings the first list, 2 the second as well, and 3 the
    // coefficients too.
    if (lists.filled >= 1) {
        ui.cmbRyohyo01->addItems(lists.ryohyo01);
        // The default counts from the first entry just added, not from the top of the list. With 4
        // entries already there, 3 added and default 1, the index is 7 - 3 + 1 = 5, the second new
        // entry.
        ui.cmbRyohyo01->setListIndex(ui.cmbRyohyo01->listCount() - int(lists.ryohyo01.size()) + lists.default01);
    }
    if (lists.filled >= 2) {
        ui.cmbRyohyo03->addItems(lists.ryohyo03);
        ui.cmbRyohyo03->setListIndex(ui.cmbRyohyo03->listCount() - int(lists.ryohyo03.size()) + lists.default03);
    }
    if (lists.filled >= 3) {
        ui.cmbShikyujikeisu->addItems(lists.coefficients);
        // A negative default means there is none, and the selection is left alone.
        if (lists.defaultCoefficient >= 0)
            ui.cmbShikyujikeisu->setListIndex(ui.cmbShikyujikeisu->listCount() - int(lists.coefficients.size())
                                              + lists.defaultCoefficient);
    }
}

// Enables or disables the parts of the design sheet with its tick.
void frmHosyou_PrintCtrl::chkSekkeisho_Click()
{
    const bool on = ui.chkSekkeisho->value() == 1;
    for (QWidget *w : {static_cast<QWidget *>(ui.lblSuii), static_cast<QWidget *>(ui.cmbSuii),
                       static_cast<QWidget *>(ui.lblSuiiTani1), static_cast<QWidget *>(ui.cmbSuiiTani),
                       static_cast<QWidget *>(ui.lblSuiiTani2), static_cast<QWidget *>(ui.chkKikKeirishori)})
        w->setEnabled(on);
    // Has to come last: the loop enables chkKikKeirishori with the sheet, and this call takes it
    // back if the tax effect is off.
    Ctrl_Keirishori();
}

// Offers the units that fit the chosen development. Years and months are available for 全年度表示 only;
// any other entry leaves 年単位 alone, so a month chosen before is lost.
void frmHosyou_PrintCtrl::cmbSuii_Click()
{
    // Kept before clear() so that the unit can be restored when the list is filled with both
    // entries.
    const QString unit = ui.cmbSuiiTani->text();
    ui.cmbSuiiTani->clear();
    if (ui.cmbSuii->text() == QString::fromUtf8(kZennendo)) {
        ui.cmbSuiiTani->addItems({u"年単位"_s, u"月単位"_s});
        ui.cmbSuiiTani->setText(unit);
    } else {
        ui.cmbSuiiTani->addItem(u"年単位"_s);
        ui.cmbSuiiTani->setListIndex(0);
    }
    // Called directly because the tax buttons depend on the unit that has just been set.
    cmbSuiiTani_Click();
}

// Lets the unit decide about the tax effect: by year it is free if the relationship allows it, by
// month it is switched off and locked. Going back to years unlocks the buttons but leaves 表示しない
// chosen until the user changes it.
void frmHosyou_PrintCtrl::cmbSuiiTani_Click()
{
    if (ui.cmbSuiiTani->text() == u"年単位") {
        if (taxAllowed()) {
            ui.optTaxOn->setEnabled(true);
            ui.optTaxOff->setEnabled(true);
        }
    } else if (ui.cmbSuiiTani->text() == u"月単位") {
        ui.optTaxOn->setEnabled(false);
        ui.optTaxOff->setEnabled(false);
        ui.optTaxOff->setValue(true);
    }
    Ctrl_Keirishori();
}

// Couples the accounting pages to the tax effect. With the design sheet and the tax effect both
// on, chkKikKeirishori is free and chkSuiiKeiri is forced on. Otherwise the first is cleared and
// locked, while the second is unlocked and keeps its tick.
void frmHosyou_PrintCtrl::Ctrl_Keirishori()
{
    if (ui.chkSekkeisho->value() == 1 && ui.optTaxOn->value()) {
        ui.chkKikKeirishori->setEnabled(true);
        ui.chkSuiiKeiri->setEnabled(false);
        ui.chkSuiiKeiri->setValue(1);
    } else {
        ui.chkKikKeirishori->setEnabled(false);
        ui.chkKikKeirishori->setValue(0);
        ui.chkSuiiKeiri->setEnabled(true);
    }
}

// Switches the row of the payment change, and with it the paid-up trial that builds on the change.
void frmHosyou_PrintCtrl::chkHaraikatahenko_Click()
{
    const bool on = ui.chkHaraikatahenko->value() == 1;
    // Only the year box is emptied when the row goes off; the list of methods keeps its selection.
    setRow({ui.txtHaraikatahenko, ui.cmbHaraikatahenko},
           {"lblHaraikatahenko1", "lblHaraikatahenko2", "lblHaraikatahenko3"}, on, true);
    if (on) {
        bool found = false;
        const QString code = mainCode(found);
        if (!found)
            return;
        // The paid-up trial after the change is offered for DI2 only.
        ui.chkHaraizumiM->setEnabled(code == u"DI2");
        // Depends on the enabled state that setUp gives chkHaraizumi, which is why setUp offers
        // the boxes before it calls this method.
        if (!ui.chkHaraizumi->isEnabled())
            ui.chkHaraizumiM->setValue(0);
    } else {
        ui.chkHaraizumiM->setValue(0);
        ui.chkHaraizumiM->setEnabled(false);
    }
    // Brings the year and month boxes in step with the tick that may just have been removed by
    // code.
    chkHaraizumiM_Click();
}

void frmHosyou_PrintCtrl::chkHaraizumiM_Click()
{
    setRow({ui.txtHaraizumiMy1, ui.txtHaraizumiMm1, ui.txtHaraizumiMy2, ui.txtHaraizumiMm2},
           {"lblHaraizumiM1", "lblHaraizumiM2", "lblHaraizumiM3", "lblHaraizumiM4", "lblHaraizumiM5"},
           ui.chkHaraizumiM->value() == 1, true);
}

// Copies the values of the controls for a run. Disabled and hidden controls are read like the
// others, so a rule that forbids a choice has to reset its value and not merely lock the control.
reports::ReportChoice frmHosyou_PrintCtrl::choice() const
{
    reports::ReportChoice c;
    c.chkSekkeisho = ui.chkSekkeisho->value();
    c.chkTesuryoshisansho = ui.chkTesuryoshisansho->value();
    c.txtKeiyakusha = ui.txtKeiyakusha->text();
    c.optTaxOn = ui.optTaxOn->value();
    c.cmbSuii = ui.cmbSuii->text();
    c.cmbSuiiTani = ui.cmbSuiiTani->text();
    c.chkKikHyoshi = ui.chkKikHyoshi->value();
    c.chkKikKobetsusekkeisho = ui.chkKikKobetsusekkeisho->value();
    c.chkKikKeirishori = ui.chkKikKeirishori->value();
    c.chkSuiiKeiri = ui.chkSuiiKeiri->value();
    c.chkWlHenko = ui.chkWlHenko->value();
    c.txtWlHenko1 = ui.txtWlHenko1->text();
    c.chkHaraizumiWl = ui.chkHaraizumiWl->value();
    c.txtHaraizumiWl1 = ui.txtHaraizumiWl1->text();
    c.txtHaraizumiWl2 = ui.txtHaraizumiWl2->text();
    c.chkHaraizumi = ui.chkHaraizumi->value();
    c.txtHaraizumi1 = ui.txtHaraizumi1->text();
    c.txtHaraizumi2 = ui.txtHaraizumi2->text();
    c.chkHaraikatahenko = ui.chkHaraikatahenko->value();
    c.txtHaraikatahenko = ui.txtHaraikatahenko->text();
    c.cmbHaraikatahenko = ui.cmbHaraikatahenko->text();
    c.chkHaraizumiM = ui.chkHaraizumiM->value();
    c.txtHaraizumiMy1 = ui.txtHaraizumiMy1->text();
    c.txtHaraizumiMm1 = ui.txtHaraizumiMm1->text();
    c.txtHaraizumiMy2 = ui.txtHaraizumiMy2->text();
    c.txtHaraizumiMm2 = ui.txtHaraizumiMm2->text();
    c.chkShokirisk = ui.chkShokirisk->value();
    c.txtShokiriskKinri = ui.txtShokiriskKinri->text();
    c.txtShokiriskKaisu = ui.txtShokiriskKaisu->text();
    c.cmbRyohyo01 = ui.cmbRyohyo01->text();
    c.cmbRyohyo03 = ui.cmbRyohyo03->text();
    c.cmbShikyujikeisu = ui.cmbShikyujikeisu->text();
    return c;
}

// Prints the reports for the choices as they stand at this moment; without a screen it does
// nothing.
void frmHosyou_PrintCtrl::cmdPrint_Click()
{
    if (m_screen)
        reports::runReports(choice(), *m_screen, this, reports::RunKind::Print);
}

// Same run as printing, with the same choices, but writing to files. Both the hidden button and
// the export key end up here.
void frmHosyou_PrintCtrl::OutputToExcelFile()
{
    if (m_screen)
        reports::runReports(choice(), *m_screen, this, reports::RunKind::CopyToFiles);
}

// Returns true only for OK; any other answer keeps the dialog open.
bool frmHosyou_PrintCtrl::ConfirmClose()
{
    return msgBox(u"印刷帳票選択画面を終了します。\nよろしいですか？"_s, MsgButtons::OKCancel, MsgIcon::Question,
                  u"印刷帳票選択画面の終了"_s)
           == MsgAnswer::OK;
}

// Sets cancel only to refuse the close and otherwise leaves it untouched.
void frmHosyou_PrintCtrl::Form_QueryUnload(bool &cancel, UnloadMode mode)
{
    // The close box asks as "閉じる" does; a close by code asks nothing.
    if (mode == UnloadMode::ControlMenu && !ConfirmClose())
        cancel = true;
}

void frmHosyou_PrintCtrl::Form_Unload(bool &cancel)
{
    Q_UNUSED(cancel);
    // The work ahead and the removal of the trial's rows begun at the opening
    // end with the dialog (or are called off), and so do the write of a
    // run's line rows and the templates' parse, so that none outlives it.
    m_aheadReady = false;
    // The flag is already down here, so a signal arriving during the calls below cannot start new
    // work ahead.
    reports::endReportAhead();
    // Waits for the removal that setUp may have started with removeTrialRowsAhead.
    waitForTrialRowsAhead();
    finishLineRowsLater();
    reports::finishIllustrationTemplatesAhead();
}

// Uses the same key test as Form_KeyDown; the two have to agree on the key.
bool frmHosyou_PrintCtrl::previewsShortcut(const QKeyEvent &event) const
{
    return kit::isExportKey(event.key(), event.modifiers());
}

// Returns true when the key was the export key and has been dealt with, false for any other key.
bool frmHosyou_PrintCtrl::Form_KeyDown(QKeyEvent &event)
{
    if (!kit::isExportKey(event.key(), event.modifiers()))
        return false;
    OutputToExcelFile();
    return true;
}

// Registers the dialog under its form name, so that it can be opened by that name without the
// caller knowing the class. This has to run before the first such opening.
void registerReportSelection()
{
    HosyouForms::registerForm(u"frmHosyou_PrintCtrl"_s, [](QWidget *owner) {
        // The door's owner is the coverage screen, which offers its state.
        if (const auto *screen = dynamic_cast<const HosyouScreenState *>(owner))
            frmHosyou_PrintCtrl::showFor(owner, *screen);
    });
}

} // namespace plenora
