#pragma once

#include "writers/output/WorkFileOutput.h"

#include "platform/ui/Form.h"

class QPushButton;

namespace platform::ui {
class CheckBox;
class OptionButton;
} // namespace platform::ui

namespace plenora {

// What the print controls of both programs share ("印刷制御画面"): the dialog's
// font and key preview, the red reminder lblOsirese1, the age options that
// follow 意向確認書, 印刷 / Excel出力 / 閉じる and the export keys Ctrl+E and
// Alt+E from any control. A print control derives from it, builds its control
// table and hands the shared controls to setUpPrintControl.
class PrintControlForm : public platform::ui::Form
{
    Q_OBJECT
public:
    using platform::ui::Form::Form;

    // The messages of the print and the export runs.
    static kit::OutputTexts printControlTexts();

protected:
    struct SharedControls
    {
        platform::ui::CheckBox *chkIkou = nullptr;
        platform::ui::OptionButton *optKeiyaku70Dn = nullptr;
        platform::ui::OptionButton *optKeiyaku70Up = nullptr;
        QPushButton *cmdPrint = nullptr;
        QPushButton *cmdClose = nullptr;
        QPushButton *cmdFileout = nullptr;
    };
    void setUpPrintControl(const SharedControls &controls);

    virtual void cmdPrint_Click() = 0;
    virtual void OutputToExcelFile() = 0;

    bool Form_KeyDown(QKeyEvent &event) override;
    bool previewsShortcut(const QKeyEvent &event) const override;
};

} // namespace plenora
