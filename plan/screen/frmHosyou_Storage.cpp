// The remaining doors of the coverage screen: the value workbooks, the design
// storage, the set-plan help, and leaving the screen.
#include "plan/screen/frmHosyou.h"

#include "shell/Boundary.h"

#include "plan/rules/ScreenRules.h"
#include "plan/design/CLS_HOSYOU_INFO.h"
#include "plan/design/DesignStorageDialog.h"
#include "plan/design/HosyouForms.h"
#include "plan/screen/HosyouGlobals.h"
#include "plan/design/SetPlanHelp.h"
#include "plan/design/ValueWorkbooks.h"

#include "platform/text/Era.h"
#include "platform/text/Format.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/OptionButton.h"
#include "platform/ui/TextBox.h"

#include <exception>

namespace plenora {

using platform::text::Format;
using platform::ui::MsgAnswer;
using platform::ui::MsgButtons;
using platform::ui::MsgIcon;

void frmHosyou::F_CallSuiiInfo(const QString &strFileName)
{
    HosyouGlobals &g = hosyouGlobals();
    try {
        if (g.valueWorkbooks.bringToFront(strFileName))
            return;
        if (!F_ChkGamenKekka(*this))
            return;
        const auto &calculated = g.g_SetPlanCalculated;
        if (calculated[1] || calculated[2] || calculated[3])
            setCalP();
        F_SetPlenoraInfoINIFile();
        g.valueWorkbooks.start(strFileName);
    } catch (const std::exception &error) {
        failedOperation(lcBoundary, error, "frmHosyou::F_CallSuiiInfo failed:");
        // The gate could not read the verdict; no workbook starts.
    }
}

void frmHosyou::F_SetPlenoraInfoINIFile()
{
    const HosyouGlobals &g = hosyouGlobals();
    ValueWorkbooks::F_SetPlenoraInfoINIFile(g.g_ToolId, g.g_Bunya);
}

void frmHosyou::btnDataSave_Click()
{
    HosyouGlobals &g = hosyouGlobals();
    try {
        if (!F_ChkGamenKekka(*this))
            return;
        setHosyouInfo();
        F_SaveSetPlanScreen();
        std::unique_ptr<DesignStorageDialog> dialog = createDesignStorageDialog();
        if (!dialog) {
            notAvailableYet(QStringLiteral("データ保存"));
            return;
        }
        // The dialog saves the program's design record itself.
        dialog->setHosyouInfo(g.g_HosyouInfo.get());
        dialog->setActionMode(DesignStorageDialog::Save);
        dialog->setKeyword(m_StorageKeyword);
        dialog->showModal(this);
        m_StorageKeyword = dialog->keyword();
        if (dialog->actionMode() == DesignStorageDialog::Save) {
            g.g_DesignChanged = false;
            m_DesignName = dialog->keyword();
            F_SetHosyouCaption(m_DesignName);
        }
    } catch (const std::exception &error) {
        failedOperation(lcBoundary, error, "frmHosyou::btnDataSave_Click failed:");
        // A value the door cannot read ends it.
    }
}

void frmHosyou::btnDataLoad_Click()
{
    HosyouGlobals &g = hosyouGlobals();
    try {
        std::unique_ptr<DesignStorageDialog> dialog = createDesignStorageDialog();
        if (!dialog) {
            notAvailableYet(QStringLiteral("データ読込"));
            return;
        }
        dialog->setActionMode(DesignStorageDialog::Open);
        dialog->setKeyword(m_StorageKeyword);
        // While it is open, the dialog's own "開く" writes a saved design into this screen.
        dialog->showModal(this);
        switch (dialog->actionMode()) {
        case DesignStorageDialog::Pasted:
            m_StorageKeyword.clear();
            g.g_HosyouInfo = dialog->getHosyouInfo();
            if (g.g_HosyouInfo)
                showPastedCustomer(*g.g_HosyouInfo);
            g.g_DesignChanged = false;
            break;
        case DesignStorageDialog::Open:
            g.g_DesignChanged = false;
            m_DesignName = dialog->keyword();
            F_SetHosyouCaption(m_DesignName);
            m_StorageKeyword = dialog->keyword();
            break;
        default: break;
        }
    } catch (const std::exception &error) {
        failedOperation(lcBoundary, error, "frmHosyou::btnDataLoad_Click failed:");
        // A value the door cannot read ends it.
    }
}

void frmHosyou::showPastedCustomer(const CLS_HOSYOU_INFO &info)
{
    HosyouGlobals &g = hosyouGlobals();
    if (!info.zokugara().isEmpty()) {
        // The first entry of that text; without one the relationship stays.
        for (int i = 0; i < ui.cbZokugara->listCount(); ++i) {
            if (ui.cbZokugara->list(i) == info.zokugara()) {
                ui.cbZokugara->setListIndex(i);
                break;
            }
        }
    } else {
        F_SetZokugaraList();
    }
    ui.txtOkyakuName->setText(info.keiyakushaName());
    ui.txtOkyakuNameKana->setText(info.keiyakushaNameKana());
    ui.txtName->setText(info.hihokenshaName());
    ui.txtNameKana->setText(info.hihokenshaNameKana());

    // The pasted birth date is shown as a Western date and checked as if typed.
    // A text that is no date ("1975/13/01", "abc") leaves the boxes empty.
    const QDate birthday = platform::text::parseDate(info.birthday());
    if (birthday.isValid()) {
        g.g_HihoBirthday = Format(birthday, QStringLiteral("GGGEE年M月D日"));
        ui.cbYear->setText(QStringLiteral("西暦"));
        ui.txtYear->setText(Format(birthday, QStringLiteral("YYYY")));
        ui.txtMonth->setText(Format(birthday, QStringLiteral("M")));
        ui.txtDay->setText(Format(birthday, QStringLiteral("D")));
        F_YearCheck();
    } else {
        g.g_HihoBirthday.clear();
        ui.txtYear->setText(QString());
        ui.txtMonth->setText(QString());
        ui.txtDay->setText(QString());
    }
    if (ui.txtYear->text().isEmpty() || ui.txtMonth->text().isEmpty() || ui.txtDay->text().isEmpty())
        ui.cbYear->setText(QStringLiteral("昭和"));

    if (info.sex() == 1)
        ui.optMale->setValue(true);
    else if (info.sex() == 2)
        ui.optFemale->setValue(true);
}

void frmHosyou::lbltxtHelpSetPran_Click() { openSetPlanHelp(); }

void frmHosyou::btnEnd_Click() { F_ConfirmEnd(); }

void frmHosyou::F_ConfirmEnd()
{
    HosyouGlobals &g = hosyouGlobals();
    if (g.g_DesignChanged) {
        const MsgAnswer answer =
            platform::ui::msgBox(m_DesignName + QStringLiteral("設計書が変更されました。") + QStringLiteral("\n")
                                     + QStringLiteral("保障内容入力画面を終了しますか？"),
                                 MsgButtons::OKCancel, MsgIcon::Question, QStringLiteral("保障内容入力の終了"));
        if (answer != MsgAnswer::OK)
            return;
        g.g_HosyouInfo.reset();
        g.g_Bunya.clear();
        g.g_ToolId.clear();
        g.g_HihoBirthday.clear();
    } else {
        g.g_HosyouInfo.reset();
    }
    unload();
}

void frmHosyou::Form_QueryUnload(bool &cancel, platform::ui::UnloadMode mode)
{
    HosyouGlobals &g = hosyouGlobals();
    if (mode == platform::ui::UnloadMode::ControlMenu && g.g_DesignChanged) {
        const MsgAnswer answer =
            platform::ui::msgBox(m_DesignName + QStringLiteral("設計書が変更されました。") + QStringLiteral("\n")
                                     + QStringLiteral("保障内容入力画面を終了しますか？"),
                                 MsgButtons::OKCancel, MsgIcon::Question, QStringLiteral("保障内容入力の終了"));
        if (answer != MsgAnswer::OK) {
            cancel = true;
            return;
        }
    }
    // Leaving the screen ends the design: the next opening starts afresh, and
    // the application forms start from the next design, never from this one's entries.
    g.g_Bunya.clear();
    g.g_ToolId.clear();
    g.g_HihoBirthday.clear();
    g.g_HosyouInfo.reset();
    HosyouForms::releaseSavedEntries();
}

} // namespace plenora
