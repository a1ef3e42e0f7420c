#pragma once

#include "platform/ui/ControlTable.h"
#include "platform/ui/Form.h"

#include <span>

class QLabel;
class QPushButton;

namespace platform::ui {
class TextBox;
}

namespace plenora {

class HosyouScreenState;

// "保険料より保険金額を算出": the operator types the total premium a customer
// wants to pay, and 設定 writes the sum insured that buys it into the amount
// boxes of the coverage screen (the main contract's, or with a rider on the
// first rider row the main contract at 50 and the rider's), then clears the
// screen's premiums so that the design is calculated again.
//
// The dialog is hidden, not discarded, when it closes (by キャンセル, 設定 or
// the close box): the next opening shows the premium typed last.
//
//   frmHosyou_Pgyakuzan::showFor(screenState, this);   // from the premium column title
class frmHosyou_Pgyakuzan : public platform::ui::Form
{
    Q_OBJECT
public:
    // The controls, valid while the dialog is loaded.
    struct Controls
    {
        QLabel *Label1 = nullptr;
        QLabel *Label2 = nullptr;
        platform::ui::TextBox *txtGokeiHokenryo = nullptr;
        QLabel *Label3 = nullptr;
        QPushButton *cmdCancel = nullptr;
        QPushButton *cmdSettei = nullptr;
    };

    using Form::Form;

    const Controls &controls() const { return ui; }
    static std::span<const platform::ui::ControlSpec> controlTable();

    // Shows the one instance of the dialog modally over `owner` (centred on
    // it at the first opening) for the design on `screen`, which must outlive
    // the call; returns when the dialog is hidden again. The screen is
    // expected to hold a product on its main row and the insured's age.
    static void showFor(HosyouScreenState &screen, QWidget *owner = nullptr);

    // The screen the next 設定 works on (not owned).
    void setScreen(HosyouScreenState *screen) { m_screen = screen; }

protected:
    void createControls() override;
    void Form_QueryUnload(bool &cancel, platform::ui::UnloadMode mode) override;

private:
    void cmdSettei_Click();
    void cmdCancel_Click();
    void txtGokeiHokenryo_Change();
    // Reads the design and writes the sums found; false when nothing was written.
    bool setSums();

    Controls ui;
    HosyouScreenState *m_screen = nullptr;
};

} // namespace plenora
