/*
 * Runs the two-page entry screen for the 取扱者報告書, from opening it with a report to handing that
 * report back when it closes. A table of controls builds the window, and a CLS_TORIHO holds the
 * values: RestoreTorihoData copies the report into the controls and SaveTorihoData copies it back.
 * Between those two calls the typed values live only in the controls, so printing, exporting and
 * closing each depend on a save first. Click and lost-focus handlers open or lock the dependent
 * fields and clear founding dates that cannot exist. The form works on a shared pointer that
 * showFor takes in and Form_QueryUnload passes back.
 */
#include "second/output/frmToriho.h"

#include "second/core/CLS_TORIHO.h"
#include "second/core/QuorinDoors.h"
#include "second/core/QuorinSession.h"
#include "second/output/TorihoPages.h"
#include "second/output/TorihoWorkbook.h"

#include "applications/toriho/TorihoScreenKit.h"

#include "writers/output/WorkFileOutput.h"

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

#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include <array>
#include <utility>
#include <vector>

namespace quorin {

using namespace platform::ui;
using namespace Qt::StringLiterals;
using C = frmToriho::Controls;
using plenora::toriho::RangeRule;

namespace {

using namespace plenora::toriho::table;

// The window, its two pages and the buttons, in the tab order of the pages
// (only the page shown is enabled, so Tab stays on it and the buttons).
// clang-format off
const ControlSpec Table[] = {
    {Button, u"btnPrint", slot<&C::btnPrint>, {}, u"取扱者報告書印刷", {840, 90, 1800, 370}, 0, {}, {}, 55, true},
    {Button, u"btnClear", slot<&C::btnClear>, {}, u"全ページリセット", {2700, 90, 1800, 370}, 0, {}, {}, 56, true},
    {Button, u"btnBack", slot<&C::btnBack>, {}, u"戻る", {4560, 90, 1800, 370}, 0, {}, {}, 57, true},
    {ControlKind::Label, u"lblPage", slot<&C::lblPage>, {}, u"1 / 2", px(760, 10, 100, 22), 0, {}, {}, -1, false, Right},

    {ControlKind::Panel, u"Frame1(0)", slot<&C::Frame1>, {}, {}, {840, 600, 12240, 8505}},
    {ControlKind::Panel, u"Frame1(1)", slot<&C::Frame1>, {}, {}, {810, 600, 12120, 7305}},

    // Page 1: the insured, the route and the contractor corporation.
    {Text, u"txtContractor", slot<&C::txtContractor>, u"Frame1(0)", {}, px(164, 34, 300, 22), 20, {}, Locked, -1, false, Left},
    {List, u"cbInsuredRange", slot<&C::cbInsuredRange>, u"Frame1(0)", {}, px(164, 88, 160, 22), 0, {}, Open, 0},
    {Text, u"txtInsuredCount", slot<&C::txtInsuredCount>, u"Frame1(0)", {}, px(456, 88, 40, 22), 3, Off, Open, 1, false, Right},
    {List, u"cbInsuredOpinion", slot<&C::cbInsuredOpinion>, u"Frame1(0)", {}, px(164, 116, 220, 22), 0, {}, Open, 2},
    {Text, u"txtRefDocCode", slot<&C::txtRefDocCode>, u"Frame1(0)", {}, px(536, 116, 24, 22), 1, Off, Open, 3, false, Centre},
    {Text, u"txtInterviewYY", slot<&C::txtInterviewYY>, u"Frame1(0)", {}, px(196, 144, 30, 22), 2, Off, Open, 4, false, Centre},
    {Text, u"txtInterviewMM", slot<&C::txtInterviewMM>, u"Frame1(0)", {}, px(250, 144, 30, 22), 2, Off, Open, 5, false, Centre},
    {Text, u"txtInterviewDD", slot<&C::txtInterviewDD>, u"Frame1(0)", {}, px(304, 144, 30, 22), 2, Off, Open, 6, false, Centre},
    {List, u"cbApplicationRoute", slot<&C::cbApplicationRoute>, u"Frame1(0)", {}, px(164, 200, 330, 22), 0, {}, Open, 7},
    {Check, u"chkContactType1Yes", slot<&C::chkContactType1Yes>, u"Frame1(0)", u"　はい", px(600, 227, 70, 24), 0, {}, {}, 8},
    {Check, u"chkContactType1No", slot<&C::chkContactType1No>, u"Frame1(0)", u"いいえ", px(690, 227, 70, 24), 0, {}, {}, 9},
    {Check, u"chkContactType2Yes", slot<&C::chkContactType2Yes>, u"Frame1(0)", u"　はい", px(600, 255, 70, 24), 0, {}, {}, 10},
    {Check, u"chkContactType2No", slot<&C::chkContactType2No>, u"Frame1(0)", u"いいえ", px(690, 255, 70, 24), 0, {}, {}, 11},
    {Multi, u"txtContactTypeEtc", slot<&C::txtContactTypeEtc>, u"Frame1(0)", {}, px(164, 284, 560, 44), 36, Hira, Locked, 12, false, Left, u"36文字まで"},
    {Text, u"txtContractorJobContents", {}, u"Frame1(0)", {}, px(164, 362, 360, 22), 24, Hira, Open, 13, false, Left, u"24文字まで"},
    {List, u"cbContractorCorpNengo", slot<&C::cbContractorCorpNengo>, u"Frame1(0)", {}, px(164, 390, 70, 22), 0, {}, Open, 14},
    {Text, u"txtContractorCorpYear", slot<&C::txtContractorCorpYear>, u"Frame1(0)", {}, px(240, 390, 30, 22), 2, Off, Locked, 15, false, Centre},
    {Text, u"txtContractorCorpMonth", slot<&C::txtContractorCorpMonth>, u"Frame1(0)", {}, px(294, 390, 30, 22), 2, Off, Locked, 16, false, Centre},
    {Text, u"txtContractorCapital", {}, u"Frame1(0)", {}, px(486, 390, 60, 22), 4, Off, Open, 17, false, Right},
    {List, u"cbContractorOfficeCheck", slot<&C::cbContractorOfficeCheck>, u"Frame1(0)", {}, px(164, 418, 200, 22), 0, {}, Open, 18},
    {Text, u"txtContractorAccountYY", {}, u"Frame1(0)", {}, px(164, 446, 30, 22), 2, Off, Open, 19, false, Right},
    {Text, u"txtContractorAccountAmount", {}, u"Frame1(0)", {}, px(306, 446, 70, 22), 6, Off, Open, 20, false, Right},
    {Text, u"txtContractorBenefitAmount", {}, u"Frame1(0)", {}, px(496, 446, 60, 22), 5, Off, Open, 21, false, Right},
    {Multi, u"txtContractorOfficeCheckEtc", slot<&C::txtContractorOfficeCheckEtc>, u"Frame1(0)", {}, px(164, 474, 560, 44), 45, Hira, Locked, 22, false, Left, u"45文字まで"},

    // Page 2: the group, the basis of cover, other insurers, the cover and FATCA.
    {Text, u"txtEmployeeCount", slot<&C::txtEmployeeCount>, u"Frame1(1)", {}, px(164, 24, 60, 22), 5, Off, Open, 23, false, Right},
    {Text, u"txtDirectorCount", {}, u"Frame1(1)", {}, px(406, 24, 40, 22), 3, Off, Open, 24, false, Right},
    {List, u"cbSignaturePuspose", slot<&C::cbSignaturePuspose>, u"Frame1(1)", {}, px(164, 52, 160, 22), 0, {}, Open, 25},
    {List, u"cbDicisionStandard", slot<&C::cbDicisionStandard>, u"Frame1(1)", {}, px(164, 80, 160, 22), 0, {}, Open, 26},
    {List, u"cbBisinessOwnerCheck", slot<&C::cbBisinessOwnerCheck>, u"Frame1(1)", {}, px(164, 108, 200, 22), 0, {}, Open, 27},
    {Multi, u"txtSignaturePusposeEtc", slot<&C::txtSignaturePusposeEtc>, u"Frame1(1)", {}, px(164, 136, 560, 44), 36, Hira, Locked, 28, false, Left, u"36文字まで"},
    {Check, u"chkOthersIsYes", slot<&C::chkOthersIsYes>, u"Frame1(1)", u"はい", px(600, 189, 70, 24), 0, {}, {}, 29},
    {Check, u"chkOthersIsNo", slot<&C::chkOthersIsNo>, u"Frame1(1)", u"いいえ", px(690, 189, 70, 24), 0, {}, {}, 30},
    {Text, u"txtJOthersIsOwner1", {}, u"Frame1(1)", {}, px(164, 236, 110, 22), 7, Hira, Locked, 31, false, Left},
    {Text, u"txtLlifeInsuranceAmount1", {}, u"Frame1(1)", {}, px(284, 236, 80, 22), 5, Off, Locked, 32, false, Right},
    {Text, u"txtDisasterAmount1", {}, u"Frame1(1)", {}, px(374, 236, 80, 22), 5, Off, Locked, 33, false, Right},
    {Text, u"txtEnterHospitalAmount1", {}, u"Frame1(1)", {}, px(464, 236, 50, 22), 2, Off, Locked, 34, false, Right},
    {Text, u"txtJOthersIsDirector1", {}, u"Frame1(1)", {}, px(164, 260, 110, 22), 7, Hira, Locked, 35, false, Left},
    {Text, u"txtLlifeInsuranceAmount2", {}, u"Frame1(1)", {}, px(284, 260, 80, 22), 5, Off, Locked, 36, false, Right},
    {Text, u"txtDisasterAmount2", {}, u"Frame1(1)", {}, px(374, 260, 80, 22), 5, Off, Locked, 37, false, Right},
    {Text, u"txtEnterHospitalAmount2", {}, u"Frame1(1)", {}, px(464, 260, 50, 22), 2, Off, Locked, 38, false, Right},
    {Text, u"txtJOthersIsOwner2", {}, u"Frame1(1)", {}, px(164, 284, 110, 22), 7, Hira, Locked, 39, false, Left},
    {Text, u"txtLlifeInsuranceAmount3", {}, u"Frame1(1)", {}, px(284, 284, 80, 22), 5, Off, Locked, 40, false, Right},
    {Text, u"txtDisasterAmount3", {}, u"Frame1(1)", {}, px(374, 284, 80, 22), 5, Off, Locked, 41, false, Right},
    {Text, u"txtEnterHospitalAmount3", {}, u"Frame1(1)", {}, px(464, 284, 50, 22), 2, Off, Locked, 42, false, Right},
    {Text, u"txtJOthersIsDirector2", {}, u"Frame1(1)", {}, px(164, 308, 110, 22), 7, Hira, Locked, 43, false, Left},
    {Text, u"txtLlifeInsuranceAmount4", {}, u"Frame1(1)", {}, px(284, 308, 80, 22), 5, Off, Locked, 44, false, Right},
    {Text, u"txtDisasterAmount4", {}, u"Frame1(1)", {}, px(374, 308, 80, 22), 5, Off, Locked, 45, false, Right},
    {Text, u"txtEnterHospitalAmount4", {}, u"Frame1(1)", {}, px(464, 308, 50, 22), 2, Off, Locked, 46, false, Right},
    {Check, u"chkHuhoYes", slot<&C::chkHuhoYes>, u"Frame1(1)", u"はい", px(600, 339, 70, 24), 0, {}, {}, 47},
    {Check, u"chkHuhoNo", slot<&C::chkHuhoNo>, u"Frame1(1)", u"いいえ", px(690, 339, 70, 24), 0, {}, {}, 48},
    {Check, u"chkNensyu5OverYes", slot<&C::chkNensyu5OverYes>, u"Frame1(1)", u"はい", px(600, 367, 70, 24), 0, {}, {}, 49},
    {Check, u"chkNensyu5OverNo", slot<&C::chkNensyu5OverNo>, u"Frame1(1)", u"いいえ", px(690, 367, 70, 24), 0, {}, {}, 50},
    {Multi, u"txtHuhoEtc", slot<&C::txtHuhoEtc>, u"Frame1(1)", {}, px(164, 396, 560, 36), 27, Hira, Locked, 51, false, Left, u"27文字まで"},
    {List, u"cbFATCA", slot<&C::cbFATCA>, u"Frame1(1)", {}, px(104, 446, 160, 22), 0, {}, Open, 52},
    {ControlKind::Label, u"lbFATCAMongon1", {}, u"Frame1(1)", u"米国人兆候", px(280, 442, 80, 18)},
    {ControlKind::Label, u"lbFATCAMongon2", {}, u"Frame1(1)", u"確認書類", px(280, 462, 80, 18)},
    {ControlKind::Label, u"lbFATCAMongon", {}, u"Frame1(1)", u"本人確認書類・会話等から下記の通り確認し、必要書類を徴求しました。",
     px(366, 442, 430, 38)},

    // Bottom row.
    {Button, u"btnPrevious", slot<&C::btnPrevious>, {}, u"前へ", px(56, 612, 100, 30), 0, {}, ControlState::Disabled, 53, true},
    {ControlKind::Label, u"lblOsirese1", {}, {}, u"※　未入力の項目は空欄で印刷されます。出力後、帳票で直接記入してください。",
     px(170, 610, 580, 18)},
    {ControlKind::Label, u"lblOsirese2", {}, {}, u"※　この入力画面では各項目の整合性をチェックしていませんのでご注意ください。",
     px(170, 630, 580, 18)},
    {Button, u"btnNext", slot<&C::btnNext>, {}, u"次へ", px(757, 612, 100, 30), 0, {}, {}, 54, true},
};
// clang-format on

// The number boxes and their ranges (the interview date has its own rules).
// clang-format off
const RangeRule Ranges[] = {
    {u"txtInsuredCount", 0, 999},
    {u"txtDirectorCount", 0, 999},
    {u"txtRefDocCode", 0, 5},
    {u"txtContractorCorpYear", 1, 99},
    {u"txtContractorAccountYY", 1, 99},
    {u"txtContractorCorpMonth", 1, 12},
    {u"txtContractorCapital", 0, 9999},
    {u"txtContractorAccountAmount", 0, 999999},
    {u"txtContractorBenefitAmount", 0, 99999},
    {u"txtEmployeeCount", 0, 99999},
    {u"txtLlifeInsuranceAmount1", 0, 99999}, {u"txtLlifeInsuranceAmount2", 0, 99999},
    {u"txtLlifeInsuranceAmount3", 0, 99999}, {u"txtLlifeInsuranceAmount4", 0, 99999},
    {u"txtDisasterAmount1", 0, 99999}, {u"txtDisasterAmount2", 0, 99999},
    {u"txtDisasterAmount3", 0, 99999}, {u"txtDisasterAmount4", 0, 99999},
    {u"txtEnterHospitalAmount1", 0, 99}, {u"txtEnterHospitalAmount2", 0, 99},
    {u"txtEnterHospitalAmount3", 0, 99}, {u"txtEnterHospitalAmount4", 0, 99},
};
// clang-format on

// The sixteen boxes of the other-insurer table: four rows of a name and three amounts.
struct OtherInsurerBox
{
    // This is the object name under which findChild looks up the box, so it must match the name in
    // Table exactly. createControls uses the result without a null check.
    const char16_t *name;
    // A pointer to member lets one loop reach the same box in whichever report is passed in;
    // SaveTorihoData uses it to empty the table.
    QString CLS_TORIHO::*field;
};
// clang-format off
const OtherInsurerBox OtherInsurerBoxes[] = {
    {u"txtJOthersIsOwner1", &CLS_TORIHO::txtJOthersIsOwner1}, {u"txtLlifeInsuranceAmount1", &CLS_TORIHO::txtLlifeInsuranceAmount1},
    {u"txtDisasterAmount1", &CLS_TORIHO::txtDisasterAmount1}, {u"txtEnterHospitalAmount1", &CLS_TORIHO::txtEnterHospitalAmount1},
    {u"txtJOthersIsDirector1", &CLS_TORIHO::txtJOthersIsDirector1}, {u"txtLlifeInsuranceAmount2", &CLS_TORIHO::txtLlifeInsuranceAmount2},
    {u"txtDisasterAmount2", &CLS_TORIHO::txtDisasterAmount2}, {u"txtEnterHospitalAmount2", &CLS_TORIHO::txtEnterHospitalAmount2},
    {u"txtJOthersIsOwner2", &CLS_TORIHO::txtJOthersIsOwner2}, {u"txtLlifeInsuranceAmount3", &CLS_TORIHO::txtLlifeInsuranceAmount3},
    {u"txtDisasterAmount3", &CLS_TORIHO::txtDisasterAmount3}, {u"txtEnterHospitalAmount3", &CLS_TORIHO::txtEnterHospitalAmount3},
    {u"txtJOthersIsDirector2", &CLS_TORIHO::txtJOthersIsDirector2}, {u"txtLlifeInsuranceAmount4", &CLS_TORIHO::txtLlifeInsuranceAmount4},
    {u"txtDisasterAmount4", &CLS_TORIHO::txtDisasterAmount4}, {u"txtEnterHospitalAmount4", &CLS_TORIHO::txtEnterHospitalAmount4},
};
// clang-format on

// The lists, item 0 always empty; the report keeps the position.
struct ListItems
{
    // This points to a member of Controls, not to a widget, so the list can be built without a
    // form; FillLists applies it to its own ui.
    ComboBox *C::*list;
    // The empty item is not part of this list, because FillLists adds it first. The first string
    // here therefore gets position 1.
    QStringList items;
};
// The table is built on the first call and shared afterwards. Reports store positions, not texts,
// so inserting or reordering an entry changes what a stored report means and shifts the position
// constants below. A new entry placed before その他 also needs the matching constant raised.
const std::vector<ListItems> &lists()
{
    // clang-format off
    static const std::vector<ListItems> all = {
        {&C::cbInsuredRange, {u"代表取締役"_s, u"役員"_s, u"管理職"_s, u"従業員"_s}},
        {&C::cbInsuredOpinion, {u"本人面接・診査同行"_s, u"加入説明会立会"_s, u"社内通知確認"_s, u"弔慰金・退職金規定確認"_s}},
        {&C::cbApplicationRoute, {u"家族親類（血族・姻族）"_s, u"友人・知人"_s,
                                  u"生保既契約者・CCI会員追加申込・損保既契約者"_s, u"CCI会員新規申込"_s,
                                  u"知人・既契約者等の紹介"_s, u"飛込み"_s, u"本人直接申込"_s, u"その他"_s}},
        // 令和 follows 平成 with the next position.
        {&C::cbContractorCorpNengo, {u"大正"_s, u"昭和"_s, u"平成"_s, u"令和"_s}},
        {&C::cbContractorOfficeCheck, {u"企業先訪問"_s, u"登録簿"_s, u"信用調査会社データ等"_s, u"営業案内"_s, u"その他"_s}},
        {&C::cbSignaturePuspose, {u"福利厚生目的"_s, u"企業防衛目的"_s, u"その他"_s}},
        {&C::cbDicisionStandard, {u"職階別"_s, u"勤務年数別"_s, u"年令別"_s, u"全員一律"_s, u"その他"_s}},
        {&C::cbBisinessOwnerCheck, {u"登録簿"_s, u"信用調査会社データ等"_s, u"商工年鑑"_s, u"営業案内"_s, u"その他"_s}},
    };
    // clang-format on
    return all;
}

// The "その他" positions that open a free text.
constexpr int RouteOther = 8;
// Counted with the empty item at 0: 企業先訪問 is 1, 登録簿 2, 信用調査会社データ等 3, 営業案内 4 and その他 5.
constexpr int OfficeOther = 5;
constexpr int PurposeOther = 3;
constexpr int StandardOther = 5;
constexpr int OwnerOther = 5;

// The era positions of the founding date.
constexpr int Taisho = 1;
constexpr int Showa = 2;
constexpr int Heisei = 3;
constexpr int Reiwa = 4;

// Any value other than 0 counts as ticked. RestoreTorihoData writes just 1 or 0.
bool ticked(const CheckBox *box) { return box->value() != 0; }

} // namespace

frmToriho::frmToriho(QWidget *owner)
    : Form(owner)
{
}

frmToriho::~frmToriho() = default;

// Shows the screen modally and returns the report as it stands after closing. The result can be a
// different object from the one passed in: Clear replaces it, and a null argument leads toriho()
// to create one. Callers should therefore use the returned pointer rather than keep relying on
// their own.
std::shared_ptr<CLS_TORIHO> frmToriho::showFor(QWidget *owner, std::shared_ptr<CLS_TORIHO> paramToriho)
{
    auto &form = Forms::instance<frmToriho>();
    // The report has to be in place before the form is shown, because Form_Load fills the controls
    // from it. The reset that follows keeps a result of an earlier opening from being returned by
    // this one.
    form.setToriho(std::move(paramToriho));
    form.m_handedBack.reset();
    // The owner can be null or the form itself, as it may come from the active window; a widget
    // cannot be its own parent, and a null owner leaves the present parent alone. The window flags
    // are passed along because the one-argument setParent of Qt would reset them and turn the
    // dialog into an embedded child.
    if (owner && owner != &form && form.parentWidget() != owner)
        form.setParent(owner, form.windowFlags());
    form.showModal();
    // Form_QueryUnload has filled m_handedBack by the time the modal call returns. Taking it out
    // by exchange leaves the form without a share in the report.
    return std::exchange(form.m_handedBack, nullptr);
}

// The pointer is shared, not the contents copied, so a save during printing or export already
// changes the object the opener holds. Null is accepted; toriho() deals with it.
void frmToriho::setToriho(std::shared_ptr<CLS_TORIHO> paramToriho) { m_Toriho = std::move(paramToriho); }

// Gives the current report and creates an empty one if there is none, so callers need no null
// check. After Form_QueryUnload has given the report away, a further call would start a new blank
// one.
CLS_TORIHO &frmToriho::toriho()
{
    if (!m_Toriho)
        m_Toriho = std::make_shared<CLS_TORIHO>();
    return *m_Toriho;
}

void frmToriho::createControls()
{
    // This has to come first: it fills the pointers in ui from the slots in Table, and everything
    // below works through ui or looks controls up by name.
    buildForm(*this, {u"frmToriho", u"取扱者報告書", 13704, 9744}, Table, ui);
    plenora::toriho::dressScreen(*this, ui.lblPage, 9.6, {u"lbFATCAMongon1", u"lbFATCAMongon2", u"lbFATCAMongon"});
    for (QFrame *frame : pages())
        setBackColor(frame, VbColor::fromValue(0x00FECCCCu));
    // Each page lies on a picture of its part of the paper report.
    plenora::toriho::layPagePictures(pages(), toriho::pagePicture);
    const QFont small = platform::ui::formFont(8.4);
    for (CheckBox *box : findChildren<CheckBox *>())
        box->setFont(small);
    for (const OtherInsurerBox &box : OtherInsurerBoxes)
        findChild<QWidget *>(QString::fromUtf16(box.name))->setFont(small);

    connect(ui.btnNext, &QPushButton::clicked, this, &frmToriho::btnNext_Click);
    connect(ui.btnPrevious, &QPushButton::clicked, this, &frmToriho::btnPrevious_Click);
    connect(ui.btnPrint, &QPushButton::clicked, this, &frmToriho::btnPrint_Click);
    connect(ui.btnClear, &QPushButton::clicked, this, &frmToriho::btnClear_Click);
    connect(ui.btnBack, &QPushButton::clicked, this, &frmToriho::btnBack_Click);
    // The rules are connected last because they take the finished controls as signal sources.
    connectRules();
}

void frmToriho::Form_Load()
{
    // showPage does not touch m_Page, so the page number and the page shown are set separately
    // here and in the two page buttons.
    m_Page = 0;
    // Both pages get the same top edge and keep their own left edge, so they lie over each other
    // and changing page does not move the content vertically.
    for (QFrame *frame : pages())
        frame->move(frame->x(), 40);
    // The lists must have their items before the report is restored, since restoring selects
    // entries by position.
    FillLists();
    RestoreTorihoData(toriho());
    showPage(0);
    ui.btnPrevious->setEnabled(false);
    ui.btnNext->setEnabled(true);
}

void frmToriho::FillLists()
{
    for (const ListItems &l : lists()) {
        ComboBox *list = ui.*l.list;
        // Emptying the list first keeps the entries from doubling when the form loads again.
        list->clear();
        // Position 0 stands for no choice; the era rule, for one, locks year and month on it.
        list->addItem(QString());
        list->addItems(l.items);
    }
    // The FATCA list is not in lists() because its filling, like its restoring, is left to the
    // shared toriho helpers.
    plenora::toriho::fillFatcaList(*ui.cbFATCA);
}

// --- the report and the controls ----------------------------------------------

namespace {

using plenora::toriho::setTextOf;
using plenora::toriho::textOf;

// The switched free texts are kept only while their condition stands (on the
// values just saved).
bool contactTypeOpen(const CLS_TORIHO &r)
{
    // This repeats the condition of EnableContactTypeEtc on report values instead of controls. The
    // two must change together; otherwise a text could be typed and then dropped on saving, or
    // kept though its box is locked. The same holds for the three functions below and their Enable
    // counterparts.
    return r.cbApplicationRoute == RouteOther || r.chkContactType1No || r.chkContactType2No;
}
bool officeCheckOpen(const CLS_TORIHO &r) { return r.cbContractorOfficeCheck == OfficeOther; }
bool purposeOpen(const CLS_TORIHO &r)
{
    return r.cbSignaturePuspose == PurposeOther || r.cbDicisionStandard == StandardOther
           || r.cbBisinessOwnerCheck == OwnerOther;
}
bool huhoOpen(const CLS_TORIHO &r) { return r.chkHuhoYes || r.chkNensyu5OverYes; }

} // namespace

// Walks the member table, finds each control by the member's key and picks the way to fill it from
// the type of the field: text, list position or tick. A new report member therefore needs a
// control of the same name and of the matching kind.
void frmToriho::RestoreTorihoData(const CLS_TORIHO &report)
{
    for (const TorihoMember &m : torihoMembers()) {
        const QString name = QString::fromUtf16(m.key);
        // FATCA is tested before the type of the field because it is also a QString; the text
        // branch would otherwise take it and treat the list as a text box.
        if (m.kind == TorihoKind::Fatca)
            plenora::toriho::restoreFatca(*ui.cbFATCA, report.*std::get<QString CLS_TORIHO::*>(m.field));
        else if (const auto *text = std::get_if<QString CLS_TORIHO::*>(&m.field))
            setTextOf(findChild<QWidget *>(name), report.**text);
        else if (const auto *index = std::get_if<qint16 CLS_TORIHO::*>(&m.field))
            findChild<ComboBox *>(name)->setListIndex(report.**index);
        else
            findChild<CheckBox *>(name)->setValue(report.*std::get<bool CLS_TORIHO::*>(m.field) ? 1 : 0);
    }
    // Every switch stands as the restored values call for.
    EnableContactTypeEtc();
    // The Enable methods read the controls, not the report, so they can run only after the loop
    // has filled them. EnableOthersFields is the exception and gets its state from the report.
    EnableContractorOfficeCheckEtc();
    EnableSignaturePurposeEtc();
    EnableOthersFields(report.chkOthersIsYes);
    EnableHuhoEtc();
}

// The reverse of RestoreTorihoData, over the same member table. It first copies every control as
// it stands and then empties the texts whose condition fails. The conditions look at the report,
// so the clearing has to follow the whole loop.
void frmToriho::SaveTorihoData(CLS_TORIHO &report)
{
    for (const TorihoMember &m : torihoMembers()) {
        const QString name = QString::fromUtf16(m.key);
        // The position is stored as text, so the third entry, at position 2, is kept as "2".
        if (m.kind == TorihoKind::Fatca)
            report.*std::get<QString CLS_TORIHO::*>(m.field) = QString::number(ui.cbFATCA->listIndex());
        else if (const auto *text = std::get_if<QString CLS_TORIHO::*>(&m.field))
            report.**text = textOf(findChild<QWidget *>(name));
        else if (const auto *index = std::get_if<qint16 CLS_TORIHO::*>(&m.field))
            report.**index = static_cast<qint16>(findChild<ComboBox *>(name)->listIndex());
        else
            report.*std::get<bool CLS_TORIHO::*>(m.field) = ticked(findChild<CheckBox *>(name));
    }
    // A free text whose box is switched off is not kept, though the box may still show it.
    if (!contactTypeOpen(report))
        report.txtContactTypeEtc.clear();
    // Example: the user picks その他 (5), types a text and then changes to 登録簿 (2). The locked box
    // may still show the text, but the saved report has it empty.
    if (!officeCheckOpen(report))
        report.txtContractorOfficeCheckEtc.clear();
    if (!purposeOpen(report))
        report.txtSignaturePusposeEtc.clear();
    // All sixteen boxes are emptied unless はい is ticked, so leaving both はい and いいえ blank clears
    // the table as well.
    if (!report.chkOthersIsYes)
        for (const OtherInsurerBox &box : OtherInsurerBoxes)
            (report.*box.field).clear();
    // One text serves two questions, and はい to either of them is enough to keep it.
    if (!huhoOpen(report))
        report.txtHuhoEtc.clear();
}

// --- enabling rules ----------------------------------------------------------------

void frmToriho::EnableContactTypeEtc()
{
    // Three independent conditions share this box. It is recomputed from all of them each time, so
    // unticking one いいえ does not lock it while the route is still その他 or the other いいえ is ticked.
    setFieldOpen(ui.txtContactTypeEtc, ui.cbApplicationRoute->listIndex() == RouteOther || ticked(ui.chkContactType1No)
                                           || ticked(ui.chkContactType2No));
}

void frmToriho::EnableContractorOfficeCheckEtc()
{
    setFieldOpen(ui.txtContractorOfficeCheckEtc, ui.cbContractorOfficeCheck->listIndex() == OfficeOther);
}

void frmToriho::EnableSignaturePurposeEtc()
{
    // その他 has position 3 in the first list but 5 in the other two, so each list is compared with
    // its own constant.
    setFieldOpen(ui.txtSignaturePusposeEtc, ui.cbSignaturePuspose->listIndex() == PurposeOther
                                                || ui.cbDicisionStandard->listIndex() == StandardOther
                                                || ui.cbBisinessOwnerCheck->listIndex() == OwnerOther);
}

void frmToriho::EnableOthersFields(bool enable)
{
    // Only the state of the boxes changes here; their texts are emptied in the report when
    // SaveTorihoData runs.
    for (const OtherInsurerBox &box : OtherInsurerBoxes)
        setFieldOpen(findChild<QWidget *>(QString::fromUtf16(box.name)), enable);
}

void frmToriho::EnableHuhoEtc() { setFieldOpen(ui.txtHuhoEtc, ticked(ui.chkHuhoYes) || ticked(ui.chkNensyu5OverYes)); }

void frmToriho::EnableContractorCorpDate(bool enable)
{
    setFieldOpen(ui.txtContractorCorpYear, enable);
    setFieldOpen(ui.txtContractorCorpMonth, enable);
}

// Checks the founding year against the chosen era, then the month against the partial first and
// last years of that era. A value that cannot exist is emptied without a message. The general
// limits, 1 to 99 and 1 to 12, belong to Ranges, so month 13 in 平成10 passes here.
void frmToriho::ChkContractorCorpDate()
{
    TextBox *yearBox = ui.txtContractorCorpYear;
    TextBox *monthBox = ui.txtContractorCorpMonth;
    // Without a year the month cannot be judged, so it stays as it is.
    if (yearBox->text().isEmpty())
        return;
    // Text that is not a number gives 0 and is then refused by the lower limit of 1.
    const int year = yearBox->text().toInt();
    const QDate today = seams().clock().today();
    // 令和 began on 1 May 2019; the last year of 平成 (31) ended with April.
    const int reiwaToday = today.year() - 2018;
    int lastYear = 99;
    // The highest year follows the era; with no era chosen there is nothing to check against and
    // the method ends. 令和 moves with the clock: in 2024, 2024 - 2018 gives 6, so 令和7 is refused.
    switch (ui.cbContractorCorpNengo->listIndex()) {
    case Taisho: lastYear = 15; break;
    case Showa: lastYear = 64; break;
    case Heisei: lastYear = 31; break;
    case Reiwa: lastYear = reiwaToday; break;
    default: return;
    }
    if (year < 1 || year > lastYear) {
        // Only the year is emptied. The month stays in its box and is checked again once there is
        // a new year.
        yearBox->setText(QString());
        return;
    }
    if (monthBox->text().isEmpty())
        return;
    const int month = monthBox->text().toInt();
    bool refused = false;
    // 大正 began in July 1912, 昭和 ran from December 1926 to January 1989, and 平成 began that same
    // January, so 平成1 needs no month limit. Examples: 昭和64 with month 2 loses the month, and 平成31
    // keeps month 4 but loses month 5. For 令和 the current year also ends at the current month,
    // which bars future dates.
    switch (ui.cbContractorCorpNengo->listIndex()) {
    case Taisho: refused = year == 1 && month < 7; break;
    case Showa: refused = (year == 1 && month < 12) || (year == 64 && month > 1); break;
    case Heisei: refused = year == 31 && month > 4; break;
    case Reiwa: refused = (year == 1 && month < 5) || (year == reiwaToday && month > today.month()); break;
    default: break;
    }
    if (refused)
        monthBox->setText(QString());
}

// Ties the controls to the Enable methods and the date check. It is called once, from
// createControls; calling it on every load would connect the handlers again and run them several
// times per click.
void frmToriho::connectRules()
{
    using plenora::toriho::connectPair;
    // Both questions about the contact type recompute the same text box, so each pair gets the
    // same callback.
    connectPair(*this, ui.chkContactType1Yes, ui.chkContactType1No, [this] { EnableContactTypeEtc(); });
    connectPair(*this, ui.chkContactType2Yes, ui.chkContactType2No, [this] { EnableContactTypeEtc(); });
    connectPair(*this, ui.chkOthersIsYes, ui.chkOthersIsNo);
    connectPair(*this, ui.chkHuhoYes, ui.chkHuhoNo, [this] { EnableHuhoEtc(); });
    connectPair(*this, ui.chkNensyu5OverYes, ui.chkNensyu5OverNo, [this] { EnableHuhoEtc(); });
    // The other-insurer table opens with はい and closes with いいえ; unticking いいえ changes nothing.
    connect(ui.chkOthersIsYes, &CheckBox::Click, this, [this] { EnableOthersFields(ticked(ui.chkOthersIsYes)); });
    // Besides this handler, the one for はい sets the table from its own tick, so unticking はい also
    // closes it.
    connect(ui.chkOthersIsNo, &CheckBox::Click, this, [this] {
        if (ticked(ui.chkOthersIsNo))
            EnableOthersFields(false);
    });
    connect(ui.cbApplicationRoute, &ComboBox::Click, this, [this] { EnableContactTypeEtc(); });
    connect(ui.cbContractorOfficeCheck, &ComboBox::Click, this, [this] { EnableContractorOfficeCheckEtc(); });
    for (ComboBox *list : {ui.cbSignaturePuspose, ui.cbDicisionStandard, ui.cbBisinessOwnerCheck})
        connect(list, &ComboBox::Click, this, [this] { EnableSignaturePurposeEtc(); });
    // The founding year and month are open while an era is chosen (also while nothing is).
    connect(ui.cbContractorCorpNengo, &ComboBox::Click, this, [this] {
        // Only the empty item locks the two boxes. A list with no selection reports a position
        // other than 0 and leaves them open.
        EnableContractorCorpDate(ui.cbContractorCorpNengo->listIndex() != 0);
        // The date is checked again because a new era can make an accepted year impossible: year
        // 50 is valid for 昭和, but changing to 平成, which ends at 31, empties it.
        ChkContractorCorpDate();
    });

    plenora::toriho::attachRangeChecks(*this, Ranges);
    // Leaving either box runs the whole check, since the month limit depends on the year: changing
    // the year from 30 to 31 in 平成 can make a month of 5 invalid.
    for (TextBox *box : {ui.txtContractorCorpYear, ui.txtContractorCorpMonth})
        onLostFocus(box, [this] { ChkContractorCorpDate(); });
    plenora::toriho::attachInterviewDate(*this, ui.txtInterviewYY, ui.txtInterviewMM, ui.txtInterviewDD,
                                         plenora::toriho::EmptyMonth::ErasesTheDay);
    plenora::toriho::selectAllOnEntry(*this, {u"txtContractor"});
}

// --- pages -----------------------------------------------------------------------------

std::array<QFrame *, 2> frmToriho::pages() const { return {ui.Frame1[0], ui.Frame1[1]}; }

// Only changes what is displayed; the caller keeps m_Page and the two page buttons in step.
void frmToriho::showPage(int page) { plenora::toriho::showPage(pages(), page, ui.lblPage); }

void frmToriho::btnNext_Click()
{
    // The pages are numbered 0 and 1, so there is nothing after 1.
    if (m_Page > 0)
        return;
    m_Page = 1;
    showPage(m_Page);
    ui.btnPrevious->setEnabled(true);
    ui.btnNext->setEnabled(false);
    // The focus moves last: Qt does not give it to a disabled widget, and the fields of this page
    // are enabled only once the page is shown. It also takes the focus off the button that was
    // just disabled.
    ui.txtEmployeeCount->setFocus();
}

void frmToriho::btnPrevious_Click()
{
    if (m_Page <= 0)
        return;
    m_Page = 0;
    showPage(m_Page);
    ui.btnNext->setEnabled(true);
    ui.btnPrevious->setEnabled(false);
    ui.cbInsuredRange->setFocus();
}

// --- clear, print, copy, close ---------------------------------------------------------

namespace {

// One set of texts for both printing and export to a file, so a change of wording affects both.
plenora::kit::OutputTexts torihoTexts()
{
    plenora::kit::OutputTexts texts;
    texts.question = QStringLiteral("一括契約取扱者報告書を印刷します。\nよろしいですか？");
    texts.questionTitle = QStringLiteral("印刷用紙の確認");
    texts.done = QStringLiteral("一括契約取扱者報告書を出力しました。");
    texts.doneTitle = QStringLiteral("一括契約取扱者報告書出力完了");
    texts.failed = QStringLiteral("一括契約取扱者報告書の出力に失敗しました。");
    texts.failedTitle = QStringLiteral("一括契約取扱者報告書出力エラー");
    return texts;
}

} // namespace

void frmToriho::btnClear_Click()
{
    // Any answer other than OK leaves the report and the controls untouched.
    if (msgBox(QStringLiteral("入力内容をクリアします。\nよろしいですか？"), MsgButtons::OKCancel, MsgIcon::Question,
               QStringLiteral("一括契約取扱者報告書入力"))
        != MsgAnswer::OK)
        return;
    // A new report for this screen only; the opener gets it when the screen closes.
    auto fresh = std::make_shared<CLS_TORIHO>();
    // The contractor name is carried over because its box is locked and the user could not type it
    // again. It is read from the control, before the restore below overwrites it.
    fresh->txtContractor = ui.txtContractor->text();
    m_Toriho = std::move(fresh);
    // Restoring the new report empties the controls and also locks the dependent fields again. The
    // page on display does not change.
    RestoreTorihoData(*m_Toriho);
}

void frmToriho::btnPrint_Click()
{
    // The workbook is made from the report, not from the controls, so the save passed as the last
    // argument is what brings the latest typing into the printout.
    plenora::kit::printWorkFiles(this, {{torihoWorkFile(), [this] { return MakeTorihoWorkbook(toriho()); }, {}}},
                                 torihoTexts(), session().g_PrintDlg, [this] { SaveTorihoData(toriho()); });
}

// This does not read the controls itself: whoever calls it must have run SaveTorihoData, as
// Form_KeyDown does, or the file shows the values of the last save.
void frmToriho::OutputToExcelFile()
{
    const QString name =
        seams().clock().today().toString(QStringLiteral("yyyyMMdd")) + QStringLiteral("_一括契約取扱者報告書.xls");
    plenora::kit::exportWorkFile(this, torihoWorkFile(), torihoTexts(),
                                 QStringLiteral("MicroSoft Excel ﾌﾞｯｸ(*.xls), *.xls"), name,
                                 [this] { return MakeTorihoWorkbook(toriho()); });
}

bool frmToriho::previewsShortcut(const QKeyEvent &event) const
{
    // This is the same test as in Form_KeyDown; the two have to stay alike so that the keys
    // announced here are the ones handled there.
    return plenora::kit::isExportKey(event.key(), event.modifiers());
}

bool frmToriho::Form_KeyDown(QKeyEvent &event)
{
    // Returning false marks the key as not handled; true is returned only after an export was
    // started.
    if (!plenora::kit::isExportKey(event.key(), event.modifiers()))
        return false;
    SaveTorihoData(toriho());
    OutputToExcelFile();
    return true;
}

void frmToriho::btnBack_Click() { unload(); }

void frmToriho::Form_QueryUnload(bool &cancel, UnloadMode mode)
{
    Q_UNUSED(mode);
    // "戻る" and the close box both end here; the screen never refuses to close.
    cancel = false;
    // The save must come before the exchange. Once m_Toriho is empty, toriho() would create a
    // blank report, and the typed values would go there instead of to the opener.
    SaveTorihoData(toriho());
    // Moving the pointer out gives the report to showFor and leaves the form without one, so
    // nothing of this report is carried into the next opening.
    m_handedBack = std::exchange(m_Toriho, nullptr);
}

void registerHandlingReport()
{
    // The active window is looked up when the door is opened, not when it is registered, so the
    // screen appears over whatever window is in use at that moment.
    QuorinDoors::registerHandlingReport([](std::shared_ptr<CLS_TORIHO> report) {
        return frmToriho::showFor(QApplication::activeWindow(), std::move(report));
    });
}

} // namespace quorin
