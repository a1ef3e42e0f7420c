#pragma once

#include "platform/ui/Form.h"

class QGroupBox;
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
    using Form::Form;

    // Saves the dialog's settings, reports the outcome in a message box and
    // closes the dialog on success.
    void F_PlenoraSetup();

    // Puts `path` into the FileDir of the Excel row of T_FILEDIR in
    // System.mdb. False when System.mdb cannot be opened or written.
    static bool storeExcelRow(const QString &path);

    platform::ui::TextBox *txtExcelPath = nullptr;
    platform::ui::CheckBox *ChkPrintDlg = nullptr;
    QPushButton *btnClose = nullptr;
    QPushButton *btnGetExcelPath = nullptr;
    QPushButton *btnSetup = nullptr;

protected:
    void createControls() override;
    void Form_Load() override;

private:
    void btnSetup_Click();
};

} // namespace plenora
