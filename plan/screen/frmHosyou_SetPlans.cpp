// The set plans of the coverage screen: the selectors, switching between
// plans, their records and totals, and the quiet recalculation for the doors.
#include "plan/screen/frmHosyou.h"

#include "plan/rules/CLS_GAMEN_MULTI.h"
#include "plan/rules/CLS_GAMEN_SINGLE.h"
#include "plan/screen/HosyouGlobals.h"
#include "plan/design/SetPlanValues.h"

#include "calc/CLS_CALCP.h"
#include "shell/Boundary.h"
#include "shell/CLS_SYSTEM.h"
#include "shell/MC_COMMON.h"
#include "shell/ProductNames.h"

#include "platform/db/Database.h"
#include "platform/text/Format.h"
#include "platform/text/Money.h"
#include "platform/text/Rounding.h"
#include "platform/text/StringRules.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/OptionButton.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/VbColor.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include <exception>
#include <memory>
#include <optional>

namespace plenora {

using platform::text::Format;
using platform::text::Money;

namespace {

constexpr QStringView HayameName = products::SeverityPrevention;
const QString Gijutsuryo = QStringLiteral("技術料");
// Used by loadSekkeiList for a plan whose record has no payment method yet.
const QString DefaultPaymentMethod = QStringLiteral("月払（口座振替）");
// 12345 becomes "12,345 円". afterPremiumRun writes the same total box with an equal pattern of its
// own, so change both together.
const QString TotalPattern = QStringLiteral("#,##0 円");

QString chgNull(const QString &text, const char *mode) { return F_ChgNull(text, QString::fromLatin1(mode)); }

} // namespace

// Sets the current plan number and brings the selectors, the frame colour and the total box in
// line with it. Numbers outside 1 to 3 mean no set plan. It does not load or save the product
// rows, so callers must save the old plan before calling it.
void frmHosyou::F_SetHokenryoDisp(qint16 setPlan)
{
    HosyouGlobals &g = hosyouGlobals();
    if (!isLoaded()) {
        // Without a loaded form only the global state is updated, as there are no widgets to
        // adjust. Leaving the set plans clears the flags here just as the default case below does.
        if (setPlan < 1 || setPlan > 3)
            g.g_SetPlanCalculated.fill(false);
        g.g_SetPlanNo = setPlan;
        return;
    }
    QPushButton *const buttons[] = {ui.btnTotalDgn1, ui.btnTotalDgn2, ui.btnTotalDgn3};
    platform::ui::TextBox *const numbers[] = {ui.txtTotalDgn1, ui.txtTotalDgn2, ui.txtTotalDgn3};
    // Takes the plan number, from 1 to 3, and shifts it to the array index. The button and the
    // number on top of it are switched together.
    const auto enableSelector = [&](int plan, bool enabled) {
        buttons[plan - 1]->setEnabled(enabled);
        numbers[plan - 1]->setEnabled(enabled);
    };
    // The number of the plan shown is bold (0: none).
    const auto showBold = [&](int plan) {
        for (int i = 0; i < 3; ++i) {
            QFont font = numbers[i]->font();
            font.setBold(i + 1 == plan);
            numbers[i]->setFont(font);
        }
    };
    // The colour is resolved against the frame's palette into a name that a style sheet accepts,
    // and it is applied to the title alone.
    const auto frameColour = [&](const char16_t *colour) {
        const QColor c = platform::ui::vbColor(colour).resolve(ui.fraTotalDgn->palette());
        ui.fraTotalDgn->setStyleSheet(QStringLiteral("QGroupBox::title { color: %1; }").arg(c.name()));
    };

    // The records count from 0 and the flags from 1: plan 2 is g_SetPlan[1] but
    // g_SetPlanCalculated[2]. Mixing the two would read the neighbouring plan.
    const SetPlanRecord &plan2 = g.g_SetPlan[1];
    // Plan 3 opens after plan 2 only for the early-care product or a main sum
    // of 5 or more.
    const bool plan3Qualifies = plan2.hokenKind[0] == HayameName || setPlanWholeNumber(plan2.hokenSum[0]) >= 5;
    switch (setPlan) {
    case 1:
        frameColour(u"&H00680305&");
        enableSelector(1, true);
        showBold(1);
        enableSelector(2, true);
        // Plan 3 needs both a priced plan 2 and a qualifying product. A main sum of 5 is enough, a
        // sum of 4 is not, unless plan 2 holds the product named in HayameName.
        enableSelector(3, g.g_SetPlanCalculated[2] && plan3Qualifies);
        ui.lblSetPlan->setEnabled(true);
        break;
    case 2:
        showBold(2);
        // Once plan 2 is priced, its main product can open the third selector here; otherwise the
        // selector stays as it was. While plan 2 is not priced, the selector is closed and no
        // total is shown.
        if (g.g_SetPlanCalculated[2]) {
            if (plan2.hokenKind[0] == HayameName)
                enableSelector(3, true);
            ui.lblSetPlan->setEnabled(true);
        } else {
            enableSelector(3, false);
            ui.txtSetPlanPTotal->clear();
        }
        break;
    case 3:
        showBold(3);
        // Until plan 3 has a premium of its own, the box shows the sum of the first two plans:
        // 3000 and 1500 give "4,500 円".
        if (!g.g_SetPlanCalculated[3]) {
            const qint64 total =
                setPlanWholeNumber(g.g_SetPlan[0].hokenTot) + setPlanWholeNumber(g.g_SetPlan[1].hokenTot);
            ui.txtSetPlanPTotal->setText(Format(total, TotalPattern));
        }
        break;
    default:
        frameColour(u"&H80000011&");
        showBold(0);
        for (int plan = 1; plan <= 3; ++plan)
            enableSelector(plan, false);
        ui.lblSetPlan->setEnabled(false);
        ui.txtSetPlanPTotal->clear();
        // Leaving the set plans forgets which ones were priced. The plan records themselves are
        // not cleared here.
        g.g_SetPlanCalculated.fill(false);
        break;
    }
    // Written last, once the display matches. Callers rely on the new number as soon as this
    // returns.
    g.g_SetPlanNo = setPlan;
}

// Adds up the stored records, not the screen, so changes to the plan on display count only after
// F_SaveSetPlanScreen.
QString frmHosyou::F_GetSetPlanTotal() const { return setPlanTotal(hosyouGlobals().g_SetPlan); }

// Copies the product rows, premiums, totals and payment data into the record of the current plan.
// The target follows from the global plan number, so it has to be called while that number still
// belongs to what the screen shows.
void frmHosyou::F_SaveSetPlanScreen()
{
    HosyouGlobals &g = hosyouGlobals();
    // Plans 1, 2 and 3 go to index 0, 1 and 2. With no plan chosen the number is 0, which would
    // give -1, so index 0 is used for that too.
    const int index = g.g_SetPlanNo - 1 < 0 ? 0 : g.g_SetPlanNo - 1;
    // Starts from an empty record so that rows removed from the screen since the last save do not
    // survive in it.
    SetPlanRecord record;
    for (int row = 0; row < RowCount; ++row) {
        if (ui.cbHokenSyu(row)->text().isEmpty())
            break;
        record.hokenKind[std::size_t(row)] = ui.cbHokenSyu(row)->text();
        record.hokenType[std::size_t(row)] = ui.cbKei(row)->text();
        record.hokenTerm[std::size_t(row)] = ui.cbHokenTerm(row)->text();
        record.haraiTerm[std::size_t(row)] = ui.cbHaraiTerm(row)->text();
        record.hokenSum[std::size_t(row)] = ui.txtHokenSum(row)->text();
        record.kingaku[std::size_t(row)] = ui.lbKingaku(row)->text();
    }
    record.syokaiSum = ui.lbSyokaiSum->text();
    record.maeSum = ui.lbMaeSum->text();
    record.hokenTot = ui.lbHokenSum->text();
    record.haraikomihouhou = ui.cbHaraikomihouhou->text();
    record.creditChk = ui.chkCredit->value() != 0;
    record.beforeCnt = ui.txtBeforeCnt->text();
    g.g_SetPlan[std::size_t(index)] = record;
}

// Puts a stored plan back on the screen: clear the rows, refill the product list, set each row
// from the left, then the totals and the display state. Numbers outside 1 to 3 do nothing.
void frmHosyou::loadSekkeiList(qint16 nSetNum)
{
    HosyouGlobals &g = hosyouGlobals();
    if (nSetNum < 1 || nSetNum > 3)
        return;
    // A copy: the cascade below must not read a record that it changes.
    const SetPlanRecord record = g.g_SetPlan[std::size_t(nSetNum - 1)];

    ui.cbHokenSyu(0)->clear();
    F_ClearHokenRow(0);
    for (int i = 0; i < RowCount; ++i)
        ui.lbKingaku(i)->setText(QStringLiteral("0"));
    ui.lbSyokaiSum->setText(QStringLiteral("0"));
    ui.lbMaeSum->setText(QStringLiteral("0"));
    ui.lbHokenSum->setText(QStringLiteral("0"));
    // The product list has to be filled again after clearing and before the stored product names
    // are set below.
    F_SetShohinList();

    ui.cbHaraikomihouhou->setText(record.haraikomihouhou.isEmpty() ? DefaultPaymentMethod : record.haraikomihouhou);
    // Each row's choice runs the product-line cascade before the next value is set.
    for (int row = 0; row < RowCount; ++row) {
        const auto r = std::size_t(row);
        // The first empty product ends the plan, matching the way F_SaveSetPlanScreen fills the
        // record.
        if (record.hokenKind[r].isEmpty())
            break;
        ui.cbHokenSyu(row)->setText(record.hokenKind[r]);
        // An empty stored value is skipped, so whatever the product choice has put into the field
        // remains. The product has to be set first, because its cascade would otherwise overwrite
        // the values restored here.
        if (!record.hokenType[r].isEmpty())
            ui.cbKei(row)->setText(record.hokenType[r]);
        if (!record.hokenTerm[r].isEmpty())
            ui.cbHokenTerm(row)->setText(record.hokenTerm[r]);
        if (!record.haraiTerm[r].isEmpty())
            ui.cbHaraiTerm(row)->setText(record.haraiTerm[r]);
        if (!record.hokenSum[r].isEmpty())
            ui.txtHokenSum(row)->setText(record.hokenSum[r]);
        if (!record.kingaku[r].isEmpty())
            ui.lbKingaku(row)->setText(record.kingaku[r]);
    }
    // A plan never priced shows "0" totals, as after a reset.
    const auto total = [](const QString &caption) { return caption.isEmpty() ? QStringLiteral("0") : caption; };
    ui.lbSyokaiSum->setText(total(record.syokaiSum));
    ui.lbMaeSum->setText(total(record.maeSum));
    ui.lbHokenSum->setText(total(record.hokenTot));
    ui.chkCredit->setValue(record.creditChk ? 1 : 0);
    ui.txtBeforeCnt->setText(record.beforeCnt.isEmpty() ? QStringLiteral("0") : record.beforeCnt);

    // Only raises flags. A plan whose record is not priced keeps the flag it had, so this loop
    // cannot be used to invalidate one.
    for (int plan = 1; plan <= 3; ++plan) {
        if (g.g_SetPlan[std::size_t(plan - 1)].isPriced())
            g.g_SetPlanCalculated[std::size_t(plan)] = true;
    }
    // The total needs at least plans 1 and 2. The display call below may still replace or clear
    // it, depending on the plan.
    if (g.g_SetPlanCalculated[1] && g.g_SetPlanCalculated[2])
        ui.txtSetPlanPTotal->setText(Format(F_GetSetPlanTotal(), TotalPattern));
    // Comes last because it reads the flags refreshed above to decide which selectors are open.
    F_SetHokenryoDisp(nSetNum);
}

// Moves the screen from the current plan to another. The present content is saved, the plan number
// changes, the customer fields are locked or opened, and the new plan is loaded.
void frmHosyou::changeSetPlan(qint16 nSetNo)
{
    QPushButton *const buttons[] = {ui.btnTotalDgn1, ui.btnTotalDgn2, ui.btnTotalDgn3};
    if (nSetNo < 1 || nSetNo > 3)
        return;
    // The focus moves even when the chosen plan is already on display; everything after the next
    // test is then skipped.
    buttons[nSetNo - 1]->setFocus();
    if (nSetNo == hosyouGlobals().g_SetPlanNo)
        return;
    // Must come before the display call, which changes the plan number. Saved afterwards, the old
    // plan's rows would overwrite the record of the plan about to be loaded.
    F_SaveSetPlanScreen();
    F_SetHokenryoDisp(nSetNo);
    if (nSetNo == 1) {
        sekkeiInfo(true);
    } else {
        // Plans 2 and 3 share the customer of plan 1 and have no application of their own.
        sekkeiInfo(false);
        ui.btnAppMake->setEnabled(false);
    }
    loadSekkeiList(nSetNo);
}

// Opens or locks the fields about the customer and the calculation basis, including the
// calculation date and the tax rate. Locking them keeps the age and rates equal across the plans.
// Product rows and payment fields are not affected.
void frmHosyou::sekkeiInfo(bool bFlg)
{
    QWidget *const fields[] = {
        ui.cbZokugara, ui.txtOkyakuName, ui.txtOkyakuNameKana, ui.txtName, ui.txtNameKana, ui.optMale,  ui.optFemale,
        ui.cbYear,     ui.lbYear,        ui.lbMonth,           ui.lbDay,   ui.txtYear,     ui.txtMonth, ui.txtDay,
        ui.txtYears,   ui.txtCalDate,    ui.txtZeiRitu};
    for (QWidget *field : fields)
        field->setEnabled(bFlg);
}

// The answer depends on the current global plan number as well as on the product and amount, so
// the same design can be allowed in one plan and refused in another.
bool frmHosyou::checkSetPlan(const QString &strShohinCode, const Money &curS) const
{
    return setPlanAllowed(strShohinCode, curS, hosyouGlobals().g_SetPlanNo);
}

// Rewrites the work tables from the plan on display and prices them again, so that the reports
// match the screen. It runs none of the rules, shows no message and leaves the premium labels
// alone.
void frmHosyou::setCalP()
{
    const HosyouGlobals &g = hosyouGlobals();
    try {
        const CLS_GAMEN_MULTI multi(this);
        const CLS_GAMEN_SINGLE single;
        {
            std::shared_ptr<platform::db::Database> db;
            if (!CLS_SYSTEM().setKeptDatabase(db, QStringLiteral("WorkTable"), QStringLiteral(" ")))
                return;
            // The verdict of the last premium run stays: only accepted insured are priced.
            db->execute(QStringLiteral("DELETE FROM T_SekkeiJyoho WHERE Id_Tool = ?"), {g.g_ToolId});
            // Both tables are emptied for this tool id before the new rows go in. Lines left from
            // a plan with more products would otherwise be priced along with the current ones.
            db->execute(QStringLiteral("DELETE FROM T_HihokenshaJyoho WHERE Id_Tool = ?"), {g.g_ToolId});
            db.reset();
        }
        // Without the insured row there is nothing to price the lines for, so the method stops
        // here and the tables stay without a design.
        if (!writeInsuredRow(multi))
            return;
        const qint16 age = platform::text::cInt(chgNull(ui.txtYears->text(), "ZERO"));
        for (int row = 0; row < RowCount; ++row) {
            // Same row limit as in the premium run, so both write the same product lines.
            if (platform::text::Trim(ui.cbHokenSyu(row)->text()).isEmpty())
                break;
            // The annuity-payment years take no part in the quiet recalculation.
            if (!writeProductLine(multi, single, row, age, 0))
                return;
        }
        // The result is not looked at, and the caller is not told of a failure. btnListMake_Click
        // opens the report selection either way.
        CLS_CALCP(*this).ZOVFunc_SetPremiumAll(g.g_ToolId);
    } catch (const std::exception &error) {
        failedOperation(lcBoundary, error, "frmHosyou::setCalP failed:");
        // Quiet by design: the report that follows reads the work tables as they are.
    }
}

} // namespace plenora
