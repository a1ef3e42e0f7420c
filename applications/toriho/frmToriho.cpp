/*
 * Runs the modal three-page entry screen for a handling report. showFor stores the product name
 * and the shared report, Form_Load copies the report into the boxes, and from then on edits live
 * in the widgets until SaveTorihoData runs. Exporting and leaving save first, and printing passes
 * the save along as a callback; leaving also gives the report to the receiver registered under the
 * product name and drops the form's pointer. Boxes and report properties are matched by object
 * name, so renaming a control in the table cuts it off from its property without a compile error.
 */
#include "applications/toriho/frmToriho.h"

#include "applications/common/ApplicationError.h"
#include "applications/common/CLS_TORIHO.h"
#include "applications/toriho/MakeExcelToriho.h"
#include "applications/toriho/TorihoFieldRules.h"
#include "applications/toriho/TorihoHandBack.h"
#include "applications/toriho/TorihoPages.h"
#include "applications/toriho/TorihoScreenKit.h"

#include "writers/output/WorkFileOutput.h"

#include "plan/screen/HosyouGlobals.h"
#include "shell/A_CommonFunction.h"

#include "platform/ui/CheckBox.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/ControlTable.h"
#include "platform/ui/FieldColors.h"
#include "platform/ui/Forms.h"
#include "platform/ui/LegacyFonts.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/MultiLineTextBox.h"
#include "platform/ui/Seams.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/VbColor.h"
#include "platform/text/StringRules.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include <span>

namespace plenora {

using namespace platform::ui;
using C = frmToriho::Controls;

namespace {

using namespace toriho::table;

// The window, its three pages and the buttons. The tab order runs over page
// 2 first, then pages 1 and 3 and the buttons; only the page shown is
// enabled, so Tab stays on it and the buttons.
// clang-format off
const ControlSpec Table[] = {
    {ControlKind::Button, u"btnPrint", slot<&C::btnPrint>, {}, u"取扱者報告書印刷", px(53, 6, 150, 28), 0, {}, {}, 70, true},
    {ControlKind::Button, u"btnClear", slot<&C::btnClear>, {}, u"全ページリセット", px(213, 6, 130, 28), 0, {}, {}, 71, true},
    {ControlKind::Button, u"btnBack", slot<&C::btnBack>, {}, u"戻る", px(353, 6, 100, 28), 0, {}, {}, 72, true},
    {ControlKind::Label, u"lblPage", slot<&C::lblPage>, {}, u"1 / 3", px(760, 10, 100, 22), 0, {}, {}, -1, false, Right},

    {ControlKind::Panel, u"Frame1(0)", slot<&C::Frame1>, {}, {}, {800, 600, 12120, 7995}},
    {ControlKind::Panel, u"Frame1(1)", slot<&C::Frame1>, {}, {}, {800, 600, 12120, 4905}},
    {ControlKind::Panel, u"Frame1(2)", slot<&C::Frame1>, {}, {}, {800, 600, 12120, 4950}},

    // Page 2: items 6 to 8 about the insured.
    {Text, u"txtOfficeName", slot<&C::txtOfficeName>, u"Frame1(1)", {}, px(90, 8, 230, 22), 15, Hira, Open, 0, false, Left, u"15文字まで"},
    {Text, u"txtBusinessContents", {}, u"Frame1(1)", {}, px(410, 8, 200, 22), 12, Hira, Open, 1, false, Left, u"12文字まで"},
    {Text, u"txtDetailJobContents", {}, u"Frame1(1)", {}, px(90, 36, 230, 22), 12, Hira, Open, 2, false, Left, u"12文字まで"},
    {Text, u"txtCareerYY", {}, u"Frame1(1)", {}, px(410, 36, 30, 22), 2, Off, Open, 3, false, Centre},
    {Text, u"txtCareerMM", {}, u"Frame1(1)", {}, px(470, 36, 30, 22), 2, Off, Open, 4, false, Centre},
    {Text, u"txtYearPay", {}, u"Frame1(1)", {}, px(90, 64, 70, 22), 5, Off, Open, 5, false, Right},
    {Text, u"txtJobKind", {}, u"Frame1(1)", {}, px(410, 64, 24, 22), 1, Off, Open, 6, false, Centre},
    {Check, u"chkHealthStateYes", slot<&C::chkHealthStateYes>, u"Frame1(1)", {}, px(600, 94, 40, 42), 0, {}, {}, 7},
    {Check, u"chkHealthStateNo", slot<&C::chkHealthStateNo>, u"Frame1(1)", {}, px(680, 94, 40, 42), 0, {}, {}, 8},
    {Multi, u"txtJobKindEtc", {}, u"Frame1(1)", {}, px(220, 138, 580, 36), 35, Hira, Open, 9, false, Left, u"35文字まで"},
    {Text, u"txtOthersOfficeName1", {}, u"Frame1(1)", {}, px(120, 196, 160, 21), 8, Hira, Open, 10, false, Left},
    {Text, u"txtOthersEnterDate1", {}, u"Frame1(1)", {}, px(290, 196, 160, 21), 12, Hira, Open, 11, false, Left},
    {Text, u"txtOthersInsuranceAmount1", {}, u"Frame1(1)", {}, px(460, 196, 160, 21), 12, Hira, Open, 12, false, Left},
    {Text, u"txtOthersEnterHospitalAmountByDay1", {}, u"Frame1(1)", {}, px(630, 196, 170, 21), 12, Hira, Open, 13, false, Left},
    {Text, u"txtOthersOfficeName2", {}, u"Frame1(1)", {}, px(120, 219, 160, 21), 8, Hira, Open, 14, false, Left},
    {Text, u"txtOthersEnterDate2", {}, u"Frame1(1)", {}, px(290, 219, 160, 21), 12, Hira, Open, 15, false, Left},
    {Text, u"txtOthersInsuranceAmount2", {}, u"Frame1(1)", {}, px(460, 219, 160, 21), 12, Hira, Open, 16, false, Left},
    {Text, u"txtOthersEnterHospitalAmountByDay2", {}, u"Frame1(1)", {}, px(630, 219, 170, 21), 12, Hira, Open, 17, false, Left},
    {Text, u"txtWithOthersOfficeName1", {}, u"Frame1(1)", {}, px(120, 244, 160, 21), 8, Hira, Open, 18, false, Left},
    {Text, u"txtWithOthersEnterDate1", {}, u"Frame1(1)", {}, px(290, 244, 160, 21), 12, Hira, Open, 19, false, Left},
    {Text, u"txtWithOthersInsuranceAmount1", {}, u"Frame1(1)", {}, px(460, 244, 160, 21), 12, Hira, Open, 20, false, Left},
    {Text, u"txtWithOthersEnterHospitalAmountByDay1", {}, u"Frame1(1)", {}, px(630, 244, 170, 21), 12, Hira, Open, 21, false, Left},
    {Text, u"txtWithOthersOfficeName2", {}, u"Frame1(1)", {}, px(120, 267, 160, 21), 8, Hira, Open, 22, false, Left},
    {Text, u"txtWithOthersEnterDate2", {}, u"Frame1(1)", {}, px(290, 267, 160, 21), 12, Hira, Open, 23, false, Left},
    {Text, u"txtWithOthersInsuranceAmount2", {}, u"Frame1(1)", {}, px(460, 267, 160, 21), 12, Hira, Open, 24, false, Left},
    {Text, u"txtWithOthersEnterHospitalAmountByDay2", {}, u"Frame1(1)", {}, px(630, 267, 170, 21), 12, Hira, Open, 25, false, Left},
    {Text, u"txtSyouken1", {}, u"Frame1(1)", {}, px(120, 292, 160, 16), 12, Hira, Open, 26, false, Left},
    {Text, u"txtIdou1", {}, u"Frame1(1)", {}, px(290, 292, 160, 16), 12, Hira, Open, 27, false, Left},
    {Text, u"txtS1", {}, u"Frame1(1)", {}, px(460, 292, 160, 16), 12, Hira, Open, 28, false, Left},
    {Text, u"txtNyuin1", {}, u"Frame1(1)", {}, px(630, 292, 170, 16), 12, Hira, Open, 29, false, Left},
    {Text, u"txtSyouken2", {}, u"Frame1(1)", {}, px(120, 309, 160, 16), 12, Hira, Open, 30, false, Left},
    {Text, u"txtIdou2", {}, u"Frame1(1)", {}, px(290, 309, 160, 16), 12, Hira, Open, 31, false, Left},
    {Text, u"txtS2", {}, u"Frame1(1)", {}, px(460, 309, 160, 16), 12, Hira, Open, 32, false, Left},
    {Text, u"txtNyuin2", {}, u"Frame1(1)", {}, px(630, 309, 170, 16), 12, Hira, Open, 33, false, Left},

    // Page 1: the head of the sheet and items 1 to 5.
    {Check, u"chkKarisha", slot<&C::chkKarisha>, u"Frame1(0)", {}, px(640, 4, 40, 40), 0, {}, {}, 35},
    {Check, u"chkJizen", slot<&C::chkJizen>, u"Frame1(0)", {}, px(720, 4, 40, 40), 0, {}, {}, 36},
    {Text, u"txtReferNo", {}, u"Frame1(0)", {}, px(100, 6, 120, 22), 11, Off, Open, 37, false, Right},
    {Text, u"txtContractor", {}, u"Frame1(0)", {}, px(100, 34, 300, 22), 20, {}, Locked, 38, false, Left},
    {Text, u"txtInsured", {}, u"Frame1(0)", {}, px(502, 34, 200, 22), 12, {}, Locked, 39, false, Left},
    {Text, u"txtInterviewYY", slot<&C::txtInterviewYY>, u"Frame1(0)", {}, px(238, 114, 32, 22), 2, Off, Open, 40, false, Centre},
    {Text, u"txtInterviewMM", slot<&C::txtInterviewMM>, u"Frame1(0)", {}, px(292, 114, 32, 22), 2, Off, Open, 41, false, Centre},
    {Text, u"txtInterviewDD", slot<&C::txtInterviewDD>, u"Frame1(0)", {}, px(346, 114, 32, 22), 2, Off, Open, 42, false, Centre},
    {Text, u"txtRefDocCode", {}, u"Frame1(0)", {}, px(246, 62, 26, 22), 1, Off, Open, 43, false, Centre},
    {Check, u"chkInterviewYes", slot<&C::chkInterviewYes>, u"Frame1(0)", {}, px(600, 140, 40, 44), 0, {}, {}, 44},
    {Check, u"chkInterviewNo", slot<&C::chkInterviewNo>, u"Frame1(0)", {}, px(680, 140, 40, 44), 0, {}, {}, 45},
    {Multi, u"txtInterviewArea", slot<&C::txtInterviewArea>, u"Frame1(0)", {}, px(220, 190, 400, 40), 12, Hira, Locked, 46, false, Left, u"12文字まで"},
    {Text, u"txtCCI", {}, u"Frame1(0)", {}, px(250, 238, 26, 22), 1, Off, Open, 47, false, Centre},
    {Text, u"txtApplicationRoute", {}, u"Frame1(0)", {}, px(250, 266, 26, 22), 1, Off, Open, 48, false, Centre},
    {Text, u"txtEnterObject", {}, u"Frame1(0)", {}, px(250, 298, 26, 22), 1, Off, Open, 49, false, Centre},
    {Check, u"chkContactCheckYes", slot<&C::chkContactCheckYes>, u"Frame1(0)", {}, px(600, 328, 40, 44), 0, {}, {}, 50},
    {Check, u"chkContactCheckNo", slot<&C::chkContactCheckNo>, u"Frame1(0)", {}, px(680, 328, 40, 44), 0, {}, {}, 51},
    {Multi, u"txtApplicationRouteEtc", {}, u"Frame1(0)", {}, px(220, 426, 580, 60), 56, Hira, Open, 52, false, Left, u"56文字まで"},
    {Text, u"txtKoza", {}, u"Frame1(0)", {}, px(250, 392, 26, 22), 1, Off, Open, 53, false, Centre},

    // Page 3: items 9 to 15 about the contractor.
    {Text, u"txtContractorInterviewCheck", slot<&C::txtContractorInterviewCheck>, u"Frame1(2)", {}, px(254, 8, 26, 22), 1, Off, Open, 54, false, Centre},
    {Text, u"txtContractorInterviewCheckEtc", {}, u"Frame1(2)", {}, px(636, 8, 164, 22), 7, Hira, Open, 55, false, Left, u"7文字まで"},
    {Text, u"txtContractorBusinessContents", {}, u"Frame1(2)", {}, px(90, 40, 300, 22), 16, Hira, Open, 56, false, Left, u"16文字まで"},
    {Text, u"txtContractorCapital", {}, u"Frame1(2)", {}, px(470, 40, 90, 22), 7, Off, Open, 57, false, Right},
    {Text, u"txtEmployeeCount", {}, u"Frame1(2)", {}, px(90, 68, 70, 22), 5, Off, Open, 58, false, Right},
    {Text, u"txtRecentlyAccountAmount", {}, u"Frame1(2)", {}, px(470, 68, 90, 22), 7, Off, Open, 59, false, Right},
    {Text, u"txtContractorOfficeCheck", {}, u"Frame1(2)", {}, px(254, 96, 26, 22), 1, Off, Open, 60, false, Centre},
    {Check, u"chkContractorSignYes", slot<&C::chkContractorSignYes>, u"Frame1(2)", {}, px(600, 124, 40, 44), 0, {}, {}, 61},
    {Check, u"chkContractorSignNo", slot<&C::chkContractorSignNo>, u"Frame1(2)", {}, px(680, 124, 40, 44), 0, {}, {}, 62},
    {Check, u"chkHuhoYes", slot<&C::chkHuhoYes>, u"Frame1(2)", {}, px(600, 168, 40, 44), 0, {}, {}, 63},
    {Check, u"chkHuhoNo", slot<&C::chkHuhoNo>, u"Frame1(2)", {}, px(680, 168, 40, 44), 0, {}, {}, 64},
    {Multi, u"txtContractorCheckEtc", {}, u"Frame1(2)", {}, px(220, 246, 580, 36), 56, Hira, Open, 65, false, Left, u"56文字まで"},
    {Text, u"txtContractorOwnerCheck", {}, u"Frame1(2)", {}, px(254, 216, 26, 22), 1, Off, Open, 66, false, Centre},
    {ControlKind::ComboBox, u"cbFATCA", slot<&C::cbFATCA>, u"Frame1(2)", {}, px(112, 292, 170, 22), 0, {}, Open, 67},
    {ControlKind::Label, u"lbFATCAMongon1", {}, u"Frame1(2)", u"米国人兆候", px(300, 290, 90, 18)},
    {ControlKind::Label, u"lbFATCAMongon2", {}, u"Frame1(2)", u"確認書類", px(300, 310, 90, 18)},
    {ControlKind::Label, u"bFATCAMongon3", {}, u"Frame1(2)", u"本人確認書類・会話等から下記の通り確認し、必要書類を徴求しました。",
     px(394, 292, 406, 34)},

    // Bottom row.
    {ControlKind::Button, u"btnPrevious", slot<&C::btnPrevious>, {}, u"前へ", px(53, 582, 100, 34), 0, {}, ControlState::Disabled, 68, true},
    {ControlKind::Label, u"lblOsirese1", {}, {}, u"※　未入力の項目は空欄で印刷されます。出力後、帳票で直接記入してください。",
     px(170, 580, 580, 18)},
    {ControlKind::Label, u"lblOsirese2", {}, {}, u"※　この入力画面では各項目の整合性をチェックしていませんのでご注意ください。",
     px(170, 600, 580, 18)},
    {ControlKind::Button, u"btnNext", slot<&C::btnNext>, {}, u"次へ", px(761, 582, 100, 34), 0, {}, {}, 69, true},
};
// clang-format on

// The yes/no pairs of the report; ticking one unticks the other.
struct Pair
{
    // Pointers to members of Controls, so the table needs no form to exist; ui.*pair.first picks
    // the box of an actual form.
    CheckBox *C::*first;
    // In the pairs after the opening one, first answers はい and second いいえ; SetCheckBoxCaptions
    // depends on that order.
    CheckBox *C::*second;
};
// clang-format off
constexpr Pair Pairs[] = {
    {&C::chkKarisha, &C::chkJizen},
    {&C::chkInterviewYes, &C::chkInterviewNo},
    {&C::chkContactCheckYes, &C::chkContactCheckNo},
    {&C::chkHealthStateYes, &C::chkHealthStateNo},
    {&C::chkContractorSignYes, &C::chkContractorSignNo},
    {&C::chkHuhoYes, &C::chkHuhoNo},
};
// clang-format on

// The first control of each page, which takes the focus when the page is turned to.
constexpr CheckBox *C::*FirstOfPage1 = &C::chkKarisha;

using toriho::setTextOf;
using toriho::textOf;

// The check box of a mark property: opt… is shown by chk….
QString checkBoxOf(QLatin1StringView property) { return QStringLiteral("chk") + QString(property).mid(3); }

} // namespace

frmToriho::frmToriho(QWidget *owner)
    : Form(owner)
{
}

frmToriho::~frmToriho() = default;

// The report is set before showModal because Form_Load fills the boxes from it. A null report is
// accepted: toriho() then makes an empty one, which reaches the opener only through the receiver.
void frmToriho::showFor(QWidget *owner, const QString &paramName, std::shared_ptr<CLS_TORIHO> paramToriho)
{
    auto &form = Forms::instance<frmToriho>();
    form.setToriho(paramName, std::move(paramToriho));
    // setParent with a parent alone resets the window flags and would turn the window into a child
    // widget inside the owner; passing the current flags keeps it a window. A null owner leaves
    // the parent as it is.
    if (owner && form.parentWidget() != owner)
        form.setParent(owner, form.windowFlags());
    form.showModal();
}

void frmToriho::setToriho(const QString &paramName, std::shared_ptr<CLS_TORIHO> paramToriho)
{
    m_ProductName = paramName;
    // Shares the report with the caller instead of copying it, so SaveTorihoData changes the
    // caller's object too, until btnClear_Click puts a new one in its place.
    m_Toriho = std::move(paramToriho);
}

// Gives a report in every state: after a null setToriho, or once leave() has dropped the pointer,
// an empty one is created and kept. Code that needs m_Toriho filled calls this first, as leave()
// does.
CLS_TORIHO &frmToriho::toriho()
{
    if (!m_Toriho)
        m_Toriho = std::make_shared<CLS_TORIHO>();
    return *m_Toriho;
}

void frmToriho::createControls()
{
    // Has to come first because it fills ui, which the later steps read. The page pictures take
    // their size from the panels built here, and connectRules finds many of its boxes by name.
    buildForm(*this, {u"frmToriho", u"取扱者報告書", 13710, 9405}, Table, ui);
    toriho::dressScreen(*this, ui.lblPage, 9.75, {u"lbFATCAMongon1", u"lbFATCAMongon2", u"bFATCAMongon3"});
    // Each page lies on a picture of its page of the paper report.
    toriho::layPagePictures(pages(), toriho::pagePicture);
    // Captions of up to three stacked characters have to fit boxes 40 to 44 pixels high, so they
    // get a smaller font than the form's 9.75.
    QFont small = platform::ui::formFont(8.25);
    for (const Pair &pair : Pairs) {
        (ui.*pair.first)->setFont(small);
        (ui.*pair.second)->setFont(small);
    }

    connect(ui.btnNext, &QPushButton::clicked, this, &frmToriho::btnNext_Click);
    connect(ui.btnPrevious, &QPushButton::clicked, this, &frmToriho::btnPrevious_Click);
    connect(ui.btnClear, &QPushButton::clicked, this, &frmToriho::btnClear_Click);
    connect(ui.btnBack, &QPushButton::clicked, this, &frmToriho::btnBack_Click);
    connect(ui.btnPrint, &QPushButton::clicked, this, &frmToriho::btnPrint_Click);
    connectRules();
}

void frmToriho::Form_Load()
{
    m_left = false;
    SetCheckBoxCaptions();
    // Has to run before the report is restored: restoreFatca checks the stored position against
    // the list's length, so with an empty list each position would fall back to 0.
    FillFATCAList();
    RestoreTorihoData(toriho());
    // btnNext_Click and btnPrevious_Click count from m_Page, so it has to match the panel shown.
    m_Page = 0;
    showPage(0);
}

void frmToriho::SetCheckBoxCaptions()
{
    const QString yes = QStringLiteral("は\nい");
    const QString no = QStringLiteral("い\nい\nえ");
    ui.chkKarisha->setText(QStringLiteral("仮\n査"));
    ui.chkJizen->setText(QStringLiteral("事\n前"));
    // Skips the opening pair, which keeps its own captions 仮査 and 事前. The line breaks stack the
    // characters, so a caption reads downwards.
    for (const Pair &pair : std::span(Pairs).subspan(1)) {
        (ui.*pair.first)->setText(yes);
        (ui.*pair.second)->setText(no);
    }
    // The caption stands left of its box, as a narrow column.
    for (const Pair &pair : Pairs) {
        (ui.*pair.first)->setLayoutDirection(Qt::RightToLeft);
        (ui.*pair.second)->setLayoutDirection(Qt::RightToLeft);
    }
}

void frmToriho::FillFATCAList() { toriho::fillFatcaList(*ui.cbFATCA); }

// Copies by property kind. An integer property goes to a check box whose name is formed by
// swapping the first three letters: optInterviewNo reaches chkInterviewNo, with -1 for ticked and
// another value for unticked. Text goes to the box that bears the property's own name. A property
// without a matching control is passed over silently. txtFATCA is left out of the loop because it
// holds a list position, not text to show.
void frmToriho::RestoreTorihoData(const CLS_TORIHO &report)
{
    for (const RecordProperty<CLS_TORIHO> &property : CLS_TORIHO::properties()) {
        if (property.kind == PropertyKind::Integer) {
            if (auto *box = findChild<CheckBox *>(checkBoxOf(property.name)))
                box->setValue((report.*property.integer)() == -1 ? 1 : 0);
        } else if (property.name != QLatin1StringView("txtFATCA")) {
            if (QWidget *box = findChild<QWidget *>(QString(property.name)))
                setTextOf(box, (report.*property.text)());
        }
    }
    // Reads the report rather than the box, so the place is opened or closed correctly even when
    // restoring left the box unchanged.
    setFieldOpen(ui.txtInterviewArea, report.optInterviewNo() == -1);
    toriho::restoreFatca(*ui.cbFATCA, report.txtFATCA());
    EnableOthersFields(true);
}

// The reverse of RestoreTorihoData: 1 in a box becomes -1, another value 0. The loop has to finish
// before the interview place is written, since that statement reads optInterviewNo as just saved.
// With いいえ unticked the place is stored empty, although its closed box may still show text.
void frmToriho::SaveTorihoData(CLS_TORIHO &report)
{
    for (const RecordProperty<CLS_TORIHO> &property : CLS_TORIHO::properties()) {
        if (property.kind == PropertyKind::Integer) {
            if (auto *box = findChild<CheckBox *>(checkBoxOf(property.name)))
                (report.*property.setInteger)(box->value() == 1 ? -1 : 0);
        } else if (property.name != QLatin1StringView("txtFATCA")
                   && property.name != QLatin1StringView("txtInterviewArea")) {
            if (QWidget *box = findChild<QWidget *>(QString(property.name)))
                (report.*property.setText)(textOf(box));
        }
    }
    // The interview place belongs to the answer いいえ of item 2 only.
    report.setTxtInterviewArea(report.optInterviewNo() == -1 ? textOf(ui.txtInterviewArea) : QString());
    // Stores the position, so the entry "4.W8BEN提出" is saved as "3" and the blank entry as "0".
    report.setTxtFATCA(QString::number(ui.cbFATCA->listIndex()));
}

// The boxes are found by object name because their rows have no slot in Controls, so the names
// must match the table exactly. RestoreTorihoData passes true, which opens them after a load and
// after a clear.
void frmToriho::EnableOthersFields(bool enable)
{
    for (const char16_t *name :
         {u"txtOthersOfficeName1", u"txtOthersOfficeName2", u"txtOthersEnterDate1", u"txtOthersEnterDate2",
          u"txtOthersInsuranceAmount1", u"txtOthersInsuranceAmount2", u"txtOthersEnterHospitalAmountByDay1",
          u"txtOthersEnterHospitalAmountByDay2", u"txtWithOthersOfficeName1", u"txtWithOthersEnterDate1",
          u"txtWithOthersInsuranceAmount1", u"txtWithOthersEnterHospitalAmountByDay1"})
        setFieldOpen(findChild<QWidget *>(QString::fromUtf16(name)), enable);
}

// The array index is the page number that m_Page, showPage and pagePicture use, so Frame1[n] has
// to be the panel of page n.
std::array<QFrame *, 3> frmToriho::pages() const { return {ui.Frame1[0], ui.Frame1[1], ui.Frame1[2]}; }

void frmToriho::showPage(int page) { toriho::showPage(pages(), page, ui.lblPage); }

// The panel is switched before the focus is set, because Qt ignores setFocus on a disabled widget.
// From m_Page 0, one click shows index 1, labelled "2 / 3", enables btnPrevious and goes to
// txtOfficeName; the next reaches index 2, where btnNext disables itself.
void frmToriho::btnNext_Click()
{
    // Holds m_Page at 2 at most, whatever the button's state; with 3, showPage would hide all
    // three panels.
    if (m_Page >= 2)
        return;
    ++m_Page;
    showPage(m_Page);
    ui.btnPrevious->setEnabled(true);
    if (m_Page == 2)
        ui.btnNext->setEnabled(false);
    if (m_Page == 1)
        ui.txtOfficeName->setFocus();
    else
        ui.txtContractorInterviewCheck->setFocus();
}

// Mirrors btnNext_Click with 0 as the end stop: from index 2 it returns to 1 and enables btnNext
// again; from 1 it returns to 0, disables itself and puts the focus on chkKarisha.
void frmToriho::btnPrevious_Click()
{
    if (m_Page <= 0)
        return;
    --m_Page;
    showPage(m_Page);
    ui.btnNext->setEnabled(true);
    if (m_Page == 0)
        ui.btnPrevious->setEnabled(false);
    if (m_Page == 0)
        (ui.*FirstOfPage1)->setFocus();
    else
        ui.txtOfficeName->setFocus();
}

// Puts a new object into m_Toriho instead of emptying the old one, so the report the opener holds
// keeps its last saved values. From here on the form and the opener no longer share a report.
void frmToriho::btnClear_Click()
{
    if (msgBox(QStringLiteral("入力内容をクリアします。\nよろしいですか？"), MsgButtons::OKCancel, MsgIcon::Question,
               QStringLiteral("取扱者報告書入力"))
        != MsgAnswer::OK)
        return;
    // A new report with the design's two names; the opener gets it on leaving.
    m_Toriho = std::make_shared<CLS_TORIHO>();
    // g_HosyouInfo may be null; the new report then keeps its initial names. They are filled in
    // here because their boxes are locked and the user cannot type them again.
    if (const auto &info = hosyouGlobals().g_HosyouInfo) {
        m_Toriho->setTxtContractor(platform::text::Trim(info->keiyakushaName()));
        m_Toriho->setTxtInsured(platform::text::Trim(info->hihokenshaName()));
    }
    RestoreTorihoData(*m_Toriho);
}

// The order matters: the boxes are saved, the receiver gets the finished report, and only then is
// the pointer dropped. toriho() makes sure m_Toriho is set, so the receiver is never handed null.
void frmToriho::leave()
{
    SaveTorihoData(toriho());
    TorihoHandBack::handBack(m_ProductName, m_Toriho);
    m_Toriho.reset();
}

void frmToriho::btnBack_Click()
{
    leave();
    // Set before unload() because unloading passes through Form_QueryUnload. Without it leave()
    // would run again and, with m_Toriho already dropped, would fill another new report from the
    // boxes and hand that one over.
    m_left = true;
    unload();
}

void frmToriho::Form_QueryUnload(bool &cancel, UnloadMode mode)
{
    Q_UNUSED(cancel);
    Q_UNUSED(mode);
    // The close box leaves as "戻る" does; the screen never refuses to close.
    if (!m_left)
        leave();
    // Cleared for the next showing, so that its close box hands the report back again.
    m_left = false;
}

// --- print and export ----------------------------------------------------------

namespace {

kit::OutputTexts torihoTexts()
{
    kit::OutputTexts texts;
    texts.question = QStringLiteral("取扱者報告書を印刷します。\nよろしいですか？");
    texts.questionTitle = QStringLiteral("印刷用紙の確認");
    texts.done = QStringLiteral("取扱者報告書を出力しました。");
    texts.doneTitle = QStringLiteral("報告書出力完了");
    texts.failed = QStringLiteral("取扱者報告書の出力に失敗しました。");
    texts.failedTitle = QStringLiteral("報告書出力エラー");
    return texts;
}

} // namespace

// The workbook is made from the report, not from the boxes, so the last callback has to copy the
// boxes in before the other one builds the file. Both call toriho() when they run and so use the
// report current at that moment.
void frmToriho::btnPrint_Click()
{
    kit::printWorkFile(
        this, torihoWorkFile(), torihoTexts(), [this] { return MakeTorihoWorkbook(toriho()); },
        [this] { SaveTorihoData(toriho()); });
}

// Unlike btnPrint_Click this passes no save callback, so the caller must have saved the boxes
// already, as Form_KeyDown does. The suggested file name begins with today's date as eight digits,
// year first, so that names sort by day.
void frmToriho::OutputToExcelFile()
{
    const QString name =
        seams().clock().today().toString(QStringLiteral("yyyyMMdd")) + QStringLiteral("_取扱者報告書.xls");
    kit::exportWorkFile(this, torihoWorkFile(), torihoTexts(), QStringLiteral("MicroSoft Excel ﾌﾞｯｸ(*.xls), *.xls"),
                        name, [this] { return MakeTorihoWorkbook(toriho()); });
}

// Makes the same test as Form_KeyDown; a key added to one belongs in the other too.
bool frmToriho::previewsShortcut(const QKeyEvent &event) const
{
    return kit::isExportKey(event.key(), event.modifiers());
}

bool frmToriho::Form_KeyDown(QKeyEvent &event)
{
    if (!kit::isExportKey(event.key(), event.modifiers()))
        return false;
    // The export reads only the report; without this line the file would show the boxes as last
    // saved.
    SaveTorihoData(toriho());
    OutputToExcelFile();
    return true;
}

// --- field rules -----------------------------------------------------------------

void frmToriho::connectRules()
{
    // Pairs: ticking one box unticks its partner, which runs the partner's own rule.
    for (const Pair &pair : Pairs)
        toriho::connectPair(*this, ui.*pair.first, ui.*pair.second);
    // The interview place is open exactly while item 2 is answered いいえ.
    connect(ui.chkInterviewNo, &CheckBox::Click, this,
            [this] { setFieldOpen(ui.txtInterviewArea, ui.chkInterviewNo->value() == 1); });
    // Qt runs slots in the order of connection, so the pair rule has already acted. Ticking はい
    // unticks いいえ, whose own Click closes the place, and this slot closes it as well. Unticking はい
    // changes nothing here.
    connect(ui.chkInterviewYes, &CheckBox::Click, this, [this] {
        if (ui.chkInterviewYes->value() == 1)
            setFieldOpen(ui.txtInterviewArea, false);
    });

    toriho::attachRangeChecks(*this, toriho::rangeRules());
    // The three page-3 codes repeat their check when they lose the focus.
    for (const char16_t *name :
         {u"txtContractorOfficeCheck", u"txtContractorOwnerCheck", u"txtContractorInterviewCheck"}) {
        auto *box = findChild<TextBox *>(QString::fromUtf16(name));
        // Runs when the focus has already gone, so it can only empty the box, not hold the focus
        // as onValidate does: a 7 in one of these boxes is erased and the user stays on the next
        // control.
        onLostFocus(box, [box] {
            if (!F_ChkNumRange(box->text(), 1, 6))
                box->setText(QString());
        });
    }
    auto *referNo = findChild<TextBox *>(QStringLiteral("txtReferNo"));
    onValidate(referNo, [referNo](bool &cancel) {
        if (!F_ChkHankaku(referNo->text())) {
            referNo->setText(QString());
            cancel = true;
        }
    });
    for (const toriho::ByteCut &cut : toriho::byteCuts()) {
        auto *box = findChild<TextBox *>(cut.box.toString());
        // Never sets cancel: a text that is too long is shortened and the focus moves on. The
        // limit counts bytes, while the hints in the control table count characters (15文字まで), so a
        // text that fits its box may still be cut here.
        onValidate(box, [box, cut](bool &) {
            const QString kept = F_CutByte(box->text(), qint16(cut.bytes));
            if (kept != box->text())
                box->setText(kept);
        });
    }

    // The interview date: year 1 to 99, month 1 to 12, the day within its month.
    toriho::attachInterviewDate(*this, ui.txtInterviewYY, ui.txtInterviewMM, ui.txtInterviewDD,
                                toriho::EmptyMonth::KeepsTheDay);

    // Entering a box selects its whole text (the two name boxes are closed).
    toriho::selectAllOnEntry(*this, {u"txtContractor", u"txtInsured"});
}

} // namespace plenora
