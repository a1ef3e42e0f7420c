#pragma once

#include "platform/ui/ControlTable.h"
#include "platform/ui/Form.h"

#include <span>

class QLabel;
class QPushButton;

namespace platform::ui {
class ComboBox;
}

namespace plenora {

class HosyouScreenState;

// "最適な型・保険期間設定": for the increasing-term products, the operator
// picks the share of the premium booked as an expense (損金区分), and 設定
// selects on the coverage screen the kata, insurance term and payment term
// recommended for that share and the insured's sex and age (of the main row
// for TO3 and DI2, of the first rider row for a TZ1 rider), then clears the
// screen's premiums. キャンセル leaves the screen as it was.
//
// The dialog is discarded when it closes: each opening starts with
// "１／２損金" chosen.
//
//   frmHosyou_SaitekiSettei::showFor(screenState, this);   // from a kata or term column title
class frmHosyou_SaitekiSettei : public platform::ui::Form
{
    Q_OBJECT
public:
    // The controls, valid while the dialog is loaded.
    struct Controls
    {
        QLabel *lblTitle = nullptr;
        QLabel *Label2 = nullptr;
        platform::ui::ComboBox *cmb_Sonkinkubun = nullptr;
        QPushButton *cmdCancel = nullptr;
        QPushButton *cmdSettei = nullptr;
    };

    using Form::Form;

    const Controls &controls() const { return ui; }
    static std::span<const platform::ui::ControlSpec> controlTable();

    // Shows the dialog modally over `owner` for the design on `screen`, which
    // must outlive the call; returns when it has closed. The screen is
    // expected to hold a life-group design with the insured's age.
    static void showFor(HosyouScreenState &screen, QWidget *owner = nullptr);

    // The screen the dialog reads at its load and writes at 設定 (not owned).
    void setScreen(HosyouScreenState *screen) { m_screen = screen; }

protected:
    void createControls() override;
    void Form_Load() override;

private:
    void cmdSettei_Click();
    void cmdCancel_Click();
    // Selects the recommended kata and terms; nothing when there are none.
    void setRecommended();
    bool mainCode(QString &code) const;

    Controls ui;
    HosyouScreenState *m_screen = nullptr;
};

} // namespace plenora
