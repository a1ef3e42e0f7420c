#pragma once

#include "second/output/DaihyoWorkbook.h"

#include "applications/printctrl/PrintControlForm.h"

#include <QtGlobal>

class QGroupBox;
class QPushButton;

namespace platform::ui {
class CheckBox;
class OptionButton;
} // namespace platform::ui

namespace quorin {

// The second program's print control "印刷制御画面": the representative
// workbook (代表申込書, 意向確認書 with the contractor's age, 税務確認書 for a
// corporate or employer contractor) and the batch applications
// (被保険者申込書兼告知書, its （控）), printed ("印刷") or copied to files
// (Ctrl+E / Alt+E). One program-wide instance; 閉じる releases it, so the next
// opening starts afresh.
//
//   frmMousikomi_PrintCtrl::showFor(screen, bag->cMkh().keiyakusyakankei());
class frmMousikomi_PrintCtrl : public plenora::PrintControlForm
{
    Q_OBJECT
public:
    struct Controls
    {
        QGroupBox *Frame1 = nullptr;
        platform::ui::CheckBox *chkMousikomi = nullptr;
        platform::ui::CheckBox *chkIkou = nullptr;
        platform::ui::OptionButton *optKeiyaku70Dn = nullptr;
        platform::ui::OptionButton *optKeiyaku70Up = nullptr;
        platform::ui::CheckBox *chkZeimu = nullptr;
        QGroupBox *Frame2 = nullptr;
        platform::ui::CheckBox *chkIkkatsumoshikomi = nullptr;
        platform::ui::CheckBox *chkIkkatsumoshikomiHikae = nullptr;
        QPushButton *cmdPrint = nullptr;
        QPushButton *cmdClose = nullptr;
        QPushButton *cmdFileout = nullptr;
    };

    explicit frmMousikomi_PrintCtrl(QWidget *owner = nullptr);
    ~frmMousikomi_PrintCtrl() override;

    // The one program-wide dialog with the contractor relationship, shown
    // modally over `owner`.
    static void showFor(QWidget *owner, qint16 zokugara);

    // The contractor relationship (0 blank, 1 法人, 2 雇用主（個人事業主）) for the
    // next load.
    void setCnstInsName(qint16 zokugara) { m_zokugara = zokugara; }
    const Controls &controls() const { return ui; }
    DaihyoChoice choice() const;

protected:
    void createControls() override;
    void Form_Load() override;

private:
    bool ChkOutputItems();
    bool ChkAmountDigits();
    void cmdPrint_Click() override;
    void OutputToExcelFile() override;

    Controls ui;
    qint16 m_zokugara = 0;
};

// Registers the print control as the door of the representative-application
// screens (QuorinDoors), shown over the screen that is active.
void registerPrintControl();

} // namespace quorin
