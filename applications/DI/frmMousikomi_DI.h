#pragma once

#include "applications/frame/ApplicationForm.h"

namespace platform::ui {
class CheckBox;
class ComboBox;
class MultiLineTextBox;
class TextBox;
} // namespace platform::ui

class QWidget;

namespace plenora {

// The application entry form of 生活障害保障型定期保険 (DI): the frame
// (ApplicationForm: pages 1 and 3, spine, doors) plus DI's page 2 —
// beneficiaries, the designated proxy claimant rider with its living-needs
// coupling, payment, the main contract row taken from the design, seven
// rider rows that stay empty, and the premiums.
class frmMousikomi_DI final : public ApplicationForm
{
    Q_OBJECT
public:
    struct Controls
    {
        QWidget *pnlPage2 = nullptr;
        platform::ui::ComboBox *cbBeneficiaryType = nullptr;
        platform::ui::ComboBox *cbFullTermType = nullptr;
        platform::ui::CheckBox *chkHukasuru = nullptr;
        platform::ui::CheckBox *chkHukasinai = nullptr;
        platform::ui::ComboBox *cbInsuranceSelect = nullptr;
        platform::ui::ComboBox *cbPaymentTerm = nullptr;
        platform::ui::ComboBox *cbPaymentType = nullptr;
        platform::ui::CheckBox *chkContractDateYes = nullptr;
        platform::ui::CheckBox *chkSpecialContractYes = nullptr;
        platform::ui::CheckBox *chkContract01TypeChk = nullptr;
        platform::ui::TextBox *txtContract01age = nullptr;
        platform::ui::ComboBox *cbContract01TermChk = nullptr;
        platform::ui::TextBox *txtContract01term = nullptr;
        platform::ui::TextBox *txtContract01payMon = nullptr;
        platform::ui::TextBox *txtGoukeihoukenryou = nullptr;
        platform::ui::TextBox *txtMaegarahoukenkai = nullptr;
        platform::ui::TextBox *txtMaegarahoukenryou = nullptr;
        platform::ui::ComboBox *cbLCVWLType = nullptr;
        platform::ui::ComboBox *cbLTTPType = nullptr;
    };

    explicit frmMousikomi_DI(QWidget *owner = nullptr);
    ~frmMousikomi_DI() override;

    const Controls &productControls() const { return di; }

protected:
    void createProductControls() override;
    std::shared_ptr<ApplicationBag> newBag() const override;
    void fillProductLists() override;
    void restoreProductData(const ApplicationBag *bag) override;
    bool initProductFromPlan(const CLS_HOSYOU_INFO &info) override;
    void saveProductData(ApplicationBag &bag) override;
    QWidget *firstOfPage2() const override;

private:
    Controls di;
    application::ChoiceBlock m_fullTerm;
};

// Registers DI with the program: the coverage screen's door "frmMousikomi_DI",
// its saved entries, the handling report's hand-back and the print control's
// writer (row 14).
void registerDI();

} // namespace plenora
