#pragma once

#include "applications/frame/ApplicationForm.h"

namespace platform::ui {
class CheckBox;
class ComboBox;
class TextBox;
} // namespace platform::ui

class QWidget;

namespace plenora {

// The application entry form of the shared whole-life and term form, for
// 低払いもどし金型定期保険<LTTP>, 終身保険 and 終身保険 (低CV型付): the frame
// (ApplicationForm: pages 1 and 3, spine, doors) plus page 2 — the death and
// maturity beneficiaries, the designated proxy claimant rider with its
// living-needs coupling, the product, payment, the main contract row and the
// row of 生活障害保障型逓減定期保険特約 from the design, the low-surrender-period
// types and the premiums. The three products keep their entries apart
// (g_Hensyu_LTTP, g_Hensyu_WL, g_Hensyu_LCVWL), chosen by the design's main
// product.
class frmMousikomi_LTTP final : public ApplicationForm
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
        platform::ui::TextBox *txtContract01TermChk = nullptr;
        platform::ui::TextBox *txtContract01term = nullptr;
        platform::ui::TextBox *txtContract01payMon = nullptr;
        platform::ui::TextBox *txtContract04age = nullptr;
        platform::ui::TextBox *txtContract04payMon = nullptr;
        platform::ui::ComboBox *cbLCVWLType = nullptr;
        platform::ui::ComboBox *cbLTTPType = nullptr;
        platform::ui::TextBox *txtGoukeihoukenryou = nullptr;
        platform::ui::TextBox *txtMaegarahoukenkai = nullptr;
        platform::ui::TextBox *txtMaegarahoukenryou = nullptr;
    };

    explicit frmMousikomi_LTTP(QWidget *owner = nullptr);
    ~frmMousikomi_LTTP() override;

    const Controls &productControls() const { return lt; }

protected:
    void createProductControls() override;
    std::shared_ptr<ApplicationBag> newBag() const override;
    void fillProductLists() override;
    void restoreProductData(const ApplicationBag *bag) override;
    bool initProductFromPlan(const CLS_HOSYOU_INFO &info) override;
    void saveProductData(ApplicationBag &bag) override;
    QWidget *firstOfPage2() const override;

private:
    Controls lt;
    application::ChoiceBlock m_fullTerm;
};

// Registers the form with the program: the coverage screen's door
// "frmMousikomi_LTTP" for the three products, their saved entries, the
// handling report's hand-back (under 低払いもどし金型定期保険<LTTP> for all three)
// and the print control's writer for the three names.
void registerLTTP();

} // namespace plenora
