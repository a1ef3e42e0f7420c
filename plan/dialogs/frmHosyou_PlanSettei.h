#pragma once

#include "platform/ui/ControlTable.h"
#include "platform/ui/Form.h"

#include <span>

class QGroupBox;
class QLabel;
class QPushButton;

namespace platform::ui {
class ComboBox;
class OptionButton;
} // namespace platform::ui

namespace plenora {

class HosyouScreenState;

// "入院保障保険のプラン設定": three ready-made plans of the hospital-benefit
// whole-life product, each paid for life or up to age 60. 設定 fills the main
// row and the rider rows 1 to 3 of the coverage screen with the plan's
// products, kata, payment term and benefit amounts; the dialog holds every
// preset itself and reads no table.
//
// The dialog is hidden, not discarded, when it closes (by either button or
// the close box): the plan and amount chosen last are shown at the next
// opening.
//
//   frmHosyou_PlanSettei::showFor(screenState, this);   // from a kata or term column title
class frmHosyou_PlanSettei : public platform::ui::Form
{
    Q_OBJECT
public:
    // The controls, valid while the dialog is loaded.
    struct Controls
    {
        QLabel *Label1 = nullptr;
        QGroupBox *Frame1 = nullptr;
        platform::ui::OptionButton *optSimplePlan99 = nullptr;
        platform::ui::OptionButton *optSimplePlan60 = nullptr;
        platform::ui::OptionButton *optSeikatsuPlan99 = nullptr;
        platform::ui::OptionButton *optSeikatsuPlan60 = nullptr;
        platform::ui::OptionButton *optJyoseiPlan99 = nullptr;
        platform::ui::OptionButton *optJyoseiPlan60 = nullptr;
        QGroupBox *Frame2 = nullptr;
        platform::ui::ComboBox *cmbSum = nullptr;
        QPushButton *cmdCancel = nullptr;
        QPushButton *cmdSettei = nullptr;
    };

    using Form::Form;

    const Controls &controls() const { return ui; }
    static std::span<const platform::ui::ControlSpec> controlTable();

    // Shows the one instance of the dialog modally over `owner` (centred on
    // it at the first opening) for the design on `screen`, which must outlive
    // the call; returns when the dialog is hidden again.
    static void showFor(HosyouScreenState &screen, QWidget *owner = nullptr);

    // The screen the next 設定 writes (not owned).
    void setScreen(HosyouScreenState *screen) { m_screen = screen; }

    // Rebuilds the amount list for the plan chosen, keeping the amount chosen
    // before where the plan offers it.
    void F_SetSum();

protected:
    void createControls() override;
    void Form_Load() override;
    void Form_QueryUnload(bool &cancel, platform::ui::UnloadMode mode) override;

private:
    void cmdSettei_Click();
    void cmdCancel_Click();
    // Writes the chosen plan into the screen's rows.
    void setPlan();

    Controls ui;
    HosyouScreenState *m_screen = nullptr;
};

} // namespace plenora
