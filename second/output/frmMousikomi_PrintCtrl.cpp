/*
 * Shows the print dialog and turns its boxes into a list of work files to print or export. Both
 * buttons take the same path: choice() reads the boxes, the two checks may stop the run with a
 * message, and steps() lists the outputs with their builders and proposed names. The shared print
 * or export routine then receives that list. The kind, the bag and the print-dialog option come
 * from the session, so the start-up must have filled it before the dialog opens.
 */
#include "second/output/frmMousikomi_PrintCtrl.h"

#include "second/core/QuorinDoors.h"
#include "second/core/QuorinSession.h"

#include "writers/output/WorkFileOutput.h"

#include "platform/ui/CheckBox.h"
#include "platform/ui/ControlTable.h"
#include "platform/ui/FieldColors.h"
#include "platform/ui/Forms.h"
#include "platform/ui/LegacyFonts.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/OptionButton.h"
#include "platform/ui/Seams.h"
#include "platform/ui/VbColor.h"

#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace quorin {

using namespace platform::ui;
using C = frmMousikomi_PrintCtrl::Controls;

namespace {

// clang-format off
const ControlSpec Table[] = {
    {ControlKind::Frame, u"Frame1", slot<&C::Frame1>, {}, u"出力帳票選択", {240, 240, 5400, 2280}},
    {ControlKind::CheckBox, u"chkMousikomi", slot<&C::chkMousikomi>, u"Frame1", u"代表申込書", {240, 360, 2400, 300}, 0, {}, {}, 0},
    {ControlKind::CheckBox, u"chkIkou", slot<&C::chkIkou>, u"Frame1", u"意向確認書", {240, 720, 2400, 300}, 0, {}, {}, 1},
    {ControlKind::CheckBox, u"chkZeimu", slot<&C::chkZeimu>, u"Frame1", u"税務確認書", {240, 1740, 2400, 300}, 0, {}, {}, 4},
    // The age options lie over the frame, outside it, as one group of their own.
    {ControlKind::OptionButton, u"optKeiyaku70Dn", slot<&C::optKeiyaku70Dn>, {},
     u"個人（契約者年齢：満70歳未満）・法人", {840, 1290, 4600, 300}, 0, {}, ControlState::Disabled, 2},
    {ControlKind::OptionButton, u"optKeiyaku70Up", slot<&C::optKeiyaku70Up>, {},
     u"個人（契約者年齢：満70歳以上", {840, 1620, 4600, 300}, 0, {}, ControlState::Disabled, 3},
    {ControlKind::Frame, u"Frame2", slot<&C::Frame2>, {}, u" 一括申込書", {240, 2640, 5400, 1080}},
    {ControlKind::CheckBox, u"chkIkkatsumoshikomi", slot<&C::chkIkkatsumoshikomi>, u"Frame2",
     u"被保険者申込書兼告知書", {240, 300, 4800, 300}, 0, {}, {}, 5},
    {ControlKind::CheckBox, u"chkIkkatsumoshikomiHikae", slot<&C::chkIkkatsumoshikomiHikae>, u"Frame2",
     u"被保険者申込書兼告知書（控）", {240, 660, 4800, 300}, 0, {}, {}, 6},
    {ControlKind::Label, u"lblOsirese1", {}, {}, u"※プリンタに「オート申込書台紙」をセットしてください。", {240, 3840, 5400, 300}},
    {ControlKind::Button, u"cmdPrint", slot<&C::cmdPrint>, {}, u"印刷", {1200, 4260, 1500, 420}, 0, {}, {}, 7, true},
    {ControlKind::Button, u"cmdClose", slot<&C::cmdClose>, {}, u"閉じる", {3180, 4260, 1500, 420}, 0, {}, {}, 8, true},
    {ControlKind::Button, u"cmdFileout", slot<&C::cmdFileout>, {}, u"Excel出力", {4800, 4260, 900, 420}, 0, {},
     ControlState::Hidden, 9},
};
// clang-format on

// The outputs of a choice in their order, each with its build and the name
// the export proposes.
std::vector<plenora::kit::WorkFileStep> steps(const DaihyoChoice &c)
{
    // Copied into the builders below, as is the choice, so a step keeps the values it was made
    // with even if the boxes change later.
    const QString kind = session().g_Kind;
    const QString today = seams().clock().today().toString(QStringLiteral("yyyyMMdd"));
    // The proposed name carries the hand-over's own kind text, not g_Kind. Without a hand-over
    // that part is empty, and two underscores stand side by side.
    const QString handOverKind = session().g_GetFromIni ? session().g_GetFromIni->keyKind : QString();
    std::vector<plenora::kit::WorkFileStep> out;
    // The application and both confirmations share one workbook, so any of the three adds this
    // single step.
    if (c.daihyo())
        out.push_back({daihyoWorkFile(), [kind, c] { return MakeDaihyoWorkbook(kind, c); },
                       today + u'_' + handOverKind + QStringLiteral("_代表申込書.xls")});
    if (c.ikkatsu)
        out.push_back({ikkatsuWorkFile(false), [kind] { return MakeIkkatsuWorkbook(kind, false); },
                       today + QStringLiteral("_一括申込書.xls")});
    if (c.ikkatsuHikae)
        out.push_back({ikkatsuWorkFile(true), [kind] { return MakeIkkatsuWorkbook(kind, true); },
                       today + QStringLiteral("_一括申込書（控）.xls")});
    // Empty when nothing was chosen; the callers rule that out with ChkOutputItems.
    return out;
}

} // namespace

frmMousikomi_PrintCtrl::frmMousikomi_PrintCtrl(QWidget *owner)
    : PrintControlForm(owner)
{
}

frmMousikomi_PrintCtrl::~frmMousikomi_PrintCtrl() = default;

void frmMousikomi_PrintCtrl::showFor(QWidget *owner, qint16 zokugara)
{
    // One dialog instance serves every opening, which is why its owner may have to be changed
    // below.
    auto &form = Forms::instance<frmMousikomi_PrintCtrl>();
    form.setCnstInsName(zokugara);
    // The active window may be the dialog itself, left from its last opening.
    if (owner && owner != &form && form.parentWidget() != owner)
        form.setParent(owner, form.windowFlags());
    form.showModal();
}

void frmMousikomi_PrintCtrl::createControls()
{
    // Fills the pointers in ui from the table, so it must come before the set-up and the
    // connections, which use them.
    buildForm(*this, {u"frmMousikomi_PrintCtrl", u"印刷制御画面", 5880, 4920}, Table, ui);
    setUpPrintControl({ui.chkIkou, ui.optKeiyaku70Dn, ui.optKeiyaku70Up, ui.cmdPrint, ui.cmdClose, ui.cmdFileout});
    // A print refused for the representative application's amounts opens
    // again once that application is no longer asked for.
    connect(ui.chkMousikomi, &CheckBox::Click, this, [this] {
        // Only clearing the box opens printing again; ticking it leaves the button as it is.
        if (ui.chkMousikomi->value() == 0)
            ui.cmdPrint->setEnabled(true);
    });
    connect(ui.chkIkkatsumoshikomi, &CheckBox::Click, this, [this] {
        // Ticking the application ticks its copy as well. Clearing it leaves the copy alone, and
        // the copy can still be cleared or chosen by itself.
        if (ui.chkIkkatsumoshikomi->value() == 1)
            ui.chkIkkatsumoshikomiHikae->setValue(1);
    });
}

void frmMousikomi_PrintCtrl::Form_Load()
{
    ui.chkMousikomi->setEnabled(true);
    ui.chkIkou->setEnabled(true);
    // The tax confirmation can be chosen for the values 1 and 2 only; with 0 or 3, for example,
    // the box is disabled.
    ui.chkZeimu->setEnabled(m_zokugara == 1 || m_zokugara == 2);
    // The application is ticked again at each load, even if it was cleared before. The other check
    // boxes get no value here.
    if (ui.chkMousikomi->value() != 1)
        ui.chkMousikomi->setValue(1);
    // Starts with the under-70 option, which also stands for corporations, so the extra sheets for
    // the older age group are left out unless asked for.
    ui.optKeiyaku70Dn->setChecked(true);
}

DaihyoChoice frmMousikomi_PrintCtrl::choice() const
{
    // Each box counts as chosen only at the value 1. The age option is read even when the
    // intention confirmation is not chosen; it then has no effect.
    DaihyoChoice c;
    c.mousikomi = ui.chkMousikomi->value() == 1;
    c.ikou = ui.chkIkou->value() == 1;
    c.under70 = ui.optKeiyaku70Dn->isChecked();
    c.zeimu = ui.chkZeimu->value() == 1;
    c.ikkatsu = ui.chkIkkatsumoshikomi->value() == 1;
    c.ikkatsuHikae = ui.chkIkkatsumoshikomiHikae->value() == 1;
    return c;
}

bool frmMousikomi_PrintCtrl::ChkOutputItems()
{
    // The age option alone is not an output, so any() ignores it.
    if (choice().any())
        return true;
    msgBox(QStringLiteral("出力項目を選択してください。"), MsgButtons::OK, MsgIcon::Information,
           QStringLiteral("出力項目選択"));
    return false;
}

bool frmMousikomi_PrintCtrl::ChkAmountDigits()
{
    // The amounts are those of the representative application: a run without
    // it (the batch applications, the confirmation sheets) is not held back.
    if (!choice().mousikomi)
        return true;
    // The bag may be null here. That gives no refusal, and the build then fails for want of
    // entries.
    const QString refusal = quorin::amountDigitsRefusal(session().g_Kind, session().g_Bag.get());
    if (refusal.isEmpty())
        return true;
    // Printing stays blocked until the application box is cleared, since the amounts in the bag
    // cannot be changed in this dialog.
    ui.cmdPrint->setEnabled(false);
    msgBox(refusal, MsgButtons::OK, MsgIcon::Critical, QStringLiteral("帳票出力失敗"));
    return false;
}

void frmMousikomi_PrintCtrl::cmdPrint_Click()
{
    // The amounts are checked only once something is chosen, so the operator sees at most one of
    // the two messages.
    if (!ChkOutputItems() || !ChkAmountDigits())
        return;
    // The choice is read again after the checks, and the work files are built from that reading.
    plenora::kit::printWorkFiles(this, steps(choice()), printControlTexts(), session().g_PrintDlg);
}

// Runs the same checks as printing, since the export builds the same workbooks. The names proposed
// in steps() are for this path.
void frmMousikomi_PrintCtrl::OutputToExcelFile()
{
    if (!ChkOutputItems() || !ChkAmountDigits())
        return;
    plenora::kit::exportWorkFiles(this, steps(choice()), printControlTexts(),
                                  QStringLiteral("MicroSoft Excel ﾌﾞｯｸ(*.xls), *.xls"));
}

void registerPrintControl()
{
    // Lets other code open the dialog through QuorinDoors without knowing its class. The active
    // window is asked for at each opening, not at registration, when there may be none yet.
    QuorinDoors::registerPrintControl(
        [](qint16 zokugara) { frmMousikomi_PrintCtrl::showFor(QApplication::activeWindow(), zokugara); });
}

} // namespace quorin
