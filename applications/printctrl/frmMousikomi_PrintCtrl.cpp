/*
 * Shows the main program's print control for one product and turns its check boxes into a
 * MousikomiChoice. showFor hands over the row, design and writer context before the dialog opens;
 * Form_Load then sets the boxes for that design. Print and export pass the same two checks, then
 * give the output kit the work file's path and a callback that builds it. The confirmation sheets
 * take their inputs from the design, the saved entries, the screen state and the main form.
 */
#include "applications/printctrl/frmMousikomi_PrintCtrl.h"

#include "applications/common/ApplicationBag.h"
#include "applications/common/ApplicationError.h"
#include "applications/confirmation/ConfirmationSheets.h"

#include "writers/output/WorkFileOutput.h"

#include "plan/design/CLS_HOSYOU_INFO.h"
#include "calc/screenstate/HosyouScreenState.h"
#include "reports/texts/ReportTexts.h"
#include "shell/ProductCatalogue.h"
#include "shell/frmMain.h"

#include "platform/ui/CheckBox.h"
#include "platform/ui/ControlTable.h"
#include "platform/ui/FieldColors.h"
#include "platform/ui/Forms.h"
#include "platform/ui/LegacyFonts.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/OptionButton.h"
#include "platform/ui/Seams.h"
#include "platform/ui/VbColor.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace plenora {

using namespace platform::ui;
using C = frmMousikomi_PrintCtrl::Controls;

namespace {

// clang-format off
const ControlSpec Table[] = {
    {ControlKind::Frame, u"Frame1", slot<&C::Frame1>, {}, u"出力帳票選択", {240, 240, 5400, 2280}},
    {ControlKind::CheckBox, u"chkMousikomi", slot<&C::chkMousikomi>, u"Frame1", u"申込書", {240, 360, 2400, 300}, 0, {}, {}, 0},
    {ControlKind::CheckBox, u"chkIkou", slot<&C::chkIkou>, u"Frame1", u"意向確認書", {240, 720, 2400, 300}, 0, {}, {}, 1},
    {ControlKind::OptionButton, u"optKeiyaku70Dn", slot<&C::optKeiyaku70Dn>, u"Frame1",
     u"個人（契約者年齢：満70歳未満）・法人", {600, 1050, 4600, 300}, 0, {}, ControlState::Disabled, 2},
    {ControlKind::OptionButton, u"optKeiyaku70Up", slot<&C::optKeiyaku70Up>, u"Frame1",
     u"個人（契約者年齢：満70歳以上）", {600, 1380, 4600, 300}, 0, {}, ControlState::Disabled, 3},
    {ControlKind::CheckBox, u"chkZeimu", slot<&C::chkZeimu>, u"Frame1", u"税務確認書", {240, 1740, 2400, 300}, 0, {}, {}, 4},
    {ControlKind::Label, u"lblOsirese1", {}, {}, u"※プリンタに「オート申込書台紙」をセットしてください。", {240, 2640, 5400, 300}},
    {ControlKind::Button, u"cmdPrint", slot<&C::cmdPrint>, {}, u"印刷", {1200, 3060, 1500, 420}, 0, {}, {}, 5, true},
    {ControlKind::Button, u"cmdClose", slot<&C::cmdClose>, {}, u"閉じる", {3180, 3060, 1500, 420}, 0, {}, {}, 6, true},
    {ControlKind::Button, u"cmdFileout", slot<&C::cmdFileout>, {}, u"Excel出力", {4800, 3060, 900, 420}, 0, {},
     ControlState::Hidden, 7},
};
// clang-format on

} // namespace

frmMousikomi_PrintCtrl::frmMousikomi_PrintCtrl(QWidget *owner)
    : PrintControlForm(owner)
{
}

frmMousikomi_PrintCtrl::~frmMousikomi_PrintCtrl() = default;

void frmMousikomi_PrintCtrl::showFor(QWidget *owner, const catalogue::Product &row, const CLS_HOSYOU_INFO *design,
                                     WriterContext context)
{
    // The form comes from Forms::instance rather than being made here, so row, design and context
    // are set anew on each call. They must be in place before showModal, as Form_Load reads
    // m_design.
    auto &form = Forms::instance<frmMousikomi_PrintCtrl>();
    form.setProduct(row);
    form.setDesign(design);
    form.setWriterContext(std::move(context));
    // Passes the current window flags along, because QWidget's one-argument setParent clears them
    // and the dialog would become a child inside its owner.
    if (owner && form.parentWidget() != owner)
        form.setParent(owner, form.windowFlags());
    form.showModal();
}

void frmMousikomi_PrintCtrl::createControls()
{
    buildForm(*this, {u"frmMousikomi_PrintCtrl", u"印刷制御画面", 5880, 3720}, Table, ui);
    // The order is that of SharedControls; the two options and the three buttons have matching
    // types, so a swap would compile unnoticed. The table hides cmdFileout, yet the export keys
    // still reach OutputToExcelFile.
    setUpPrintControl({ui.chkIkou, ui.optKeiyaku70Dn, ui.optKeiyaku70Up, ui.cmdPrint, ui.cmdClose, ui.cmdFileout});
}

void frmMousikomi_PrintCtrl::Form_Load()
{
    ui.chkMousikomi->setEnabled(true);
    ui.chkIkou->setEnabled(true);
    const QString relationship = m_design ? m_design->zokugara() : QString();
    // The tax sheet is offered only for these two relationships, compared exactly. With no design
    // the relationship is empty and the box is disabled; being cleared below, it then reads as not
    // chosen.
    ui.chkZeimu->setEnabled(relationship == u"法人" || relationship == u"雇用主（個人事業主）");
    if (ui.chkMousikomi->value() != 1)
        ui.chkMousikomi->setValue(1);
    ui.chkIkou->setValue(0);
    ui.chkZeimu->setValue(0);
    ui.optKeiyaku70Dn->setChecked(true);
    ui.optKeiyaku70Dn->setEnabled(false);
    ui.optKeiyaku70Up->setEnabled(false);
}

MousikomiChoice frmMousikomi_PrintCtrl::choice() const
{
    MousikomiChoice c;
    c.mousikomi = ui.chkMousikomi->value() == 1;
    c.ikou = ui.chkIkou->value() == 1;
    c.zeimu = ui.chkZeimu->value() == 1;
    // Filled in whatever chkIkou says; buildInto passes it only to the intention step.
    c.under70 = ui.optKeiyaku70Dn->isChecked();
    return c;
}

bool frmMousikomi_PrintCtrl::ChkOutputItems()
{
    const MousikomiChoice c = choice();
    if (c.mousikomi || c.ikou || c.zeimu)
        return true;
    msgBox(QStringLiteral("出力項目を選択してください。"), MsgButtons::OK, MsgIcon::Information,
           QStringLiteral("出力項目選択"));
    return false;
}

bool frmMousikomi_PrintCtrl::ChkAmountDigits()
{
    // Asked before any output starts, so the user sees the writer's own reason rather than the
    // general failure text. Without a row there is nothing to ask, and MakeMousikomiWorkbook then
    // returns false.
    const QString refusal = m_row ? mousikomiRefusal(*m_row, choice(), m_context) : QString();
    if (refusal.isEmpty())
        return true;
    msgBox(refusal, MsgButtons::OK, MsgIcon::Critical, QStringLiteral("帳票出力失敗"));
    return false;
}

bool frmMousikomi_PrintCtrl::MakeMousikomiWorkbook()
{
    // The qualified name picks the free function; unqualified, the member would hide it.
    return m_row
           && plenora::MakeMousikomiWorkbook(*m_row, choice(), m_context,
                                             mainProgramConfirmationSteps(m_context, m_design));
}

void frmMousikomi_PrintCtrl::cmdPrint_Click()
{
    // The order matters: with nothing ticked, the selection message appears and the amounts are
    // not examined.
    if (!ChkOutputItems() || !ChkAmountDigits())
        return;
    kit::printWorkFile(this, mousikomiWorkFile(), printControlTexts(), [this] { return MakeMousikomiWorkbook(); });
}

void frmMousikomi_PrintCtrl::OutputToExcelFile()
{
    if (!ChkOutputItems() || !ChkAmountDigits())
        return;
    const QString code = m_row ? m_row->planCode.toString() : QString();
    // Plan code A1 gives the day's eight digits followed by _A1_申込書.xls; without a row the code is
    // empty and two underscores meet.
    const QString name =
        seams().clock().today().toString(QStringLiteral("yyyyMMdd")) + u'_' + code + QStringLiteral("_申込書.xls");
    kit::exportWorkFile(this, mousikomiWorkFile(), printControlTexts(),
                        QStringLiteral("MicroSoft Excel ﾌﾞｯｸ(*.xls), *.xls"), name,
                        [this] { return MakeMousikomiWorkbook(); });
}

ConfirmationSteps mainProgramConfirmationSteps(const WriterContext &context, const CLS_HOSYOU_INFO *design)
{
    // The steps hold the screen and the design as plain pointers, so both must outlive every call
    // of the steps; the context object itself is not kept.
    const HosyouScreenState *screen = context.screen;
    ConfirmationSteps steps;
    steps.ikou = [screen, info = design](platform::excel::Application &app, const ApplicationBag &bag,
                                         const QString &product, const QString &target, bool under70) {
        confirmation::IkouInputs in;
        in.productName = product;
        in.relationship = info ? info->zokugara() : QString();
        in.designContractorName = info ? info->keiyakushaName() : QString();
        in.corporateName = bag.cMkh().keiyakuhozinnm();
        in.contractorName = bag.cMkh().keiyakusyanm();
        in.guardianName = bag.cMkh().keiyakusyahuken();
        in.under70 = under70;
        // Checks that the main form exists before asking for it; without it the agency and manager
        // names keep their initial values.
        if (Forms::exists<frmMain>()) {
            in.agencyName = confirmation::agencyNameOf(Forms::instance<frmMain>().agencyEntryText());
            in.managerName = Forms::instance<frmMain>().handlingAgentText();
        }
        if (screen)
            reports::F_GetIkouHaakuText(*screen, in.checks, screen->toolId());
        return confirmation::writeIkouSheets(app, target, in);
    };
    steps.zeimu = [info = design](platform::excel::Application &app, const ApplicationBag &bag, const QString &target) {
        confirmation::ZeimuInputs in;
        in.relationship = info ? info->zokugara() : QString();
        in.corporateName = bag.cMkh().keiyakuhozinnm();
        in.contractorName = bag.cMkh().keiyakusyanm();
        in.designContractorName = info ? info->keiyakushaName() : QString();
        return confirmation::writeZeimuSheets(app, target, in);
    };
    return steps;
}

} // namespace plenora
