#pragma once

#include "platform/ui/ControlTable.h"
#include "platform/ui/Form.h"

#include <span>

class QPushButton;

namespace platform::ui {
class CheckBox;
class TextBox;
} // namespace platform::ui

namespace plenora {

// The settings dialog of the main menu: where the spreadsheet program lies,
// and whether the print dialog is shown before printing. Saves into the
// settings file (PlenoraSetupINIFile) and the Excel row of System.mdb.
class frmSetup : public platform::ui::Form
{
    Q_OBJECT
public:
    // The controls, valid while the dialog is loaded.
    struct Controls
    {
        QPushButton *btnClose = nullptr;
        platform::ui::TextBox *txtExcelPath = nullptr;
        QPushButton *btnGetExcelPath = nullptr;
        platform::ui::CheckBox *ChkPrintDlg = nullptr;
        QPushButton *btnSetup = nullptr;
    };

    using Form::Form;

    const Controls &controls() const { return ui; }
    static std::span<const platform::ui::ControlSpec> controlTable();

    // Saves the dialog's settings, reports the outcome in a message box and
    // closes the dialog on success.
    void F_PlenoraSetup();

    // Puts `path` into the FileDir of the Excel row of T_FILEDIR in
    // System.mdb; nothing is written when the row holds that path already.
    // False when System.mdb cannot be opened or written; `busy` (when given)
    // then tells whether another program held it locked for the whole of the
    // database layer's wait.
    static bool storeExcelRow(const QString &path, bool *busy = nullptr);

protected:
    void createControls() override;
    void Form_Load() override;

private:
    void btnSetup_Click();

    Controls ui;
};

} // namespace plenora
