#pragma once

#include "applications/frame/ApplicationForm.h"

#include <array>

namespace platform::ui {
class CheckBox;
class ComboBox;
class TextBox;
} // namespace platform::ui

class QWidget;

namespace plenora {

// The application entry form of 初期低払いもどし金型逓増定期保険 (ITP): the
// frame (pages 1 and 3, spine, doors, paste) plus ITP's page 2 — the death
// beneficiary, the designated proxy claimant pair, the main contract's term
// and amount, payment, the contract-date request, the five plan types taken
// from the design's kata (A, B, C, 1, 2) and the premiums.
//
// Dormant: no screen of the program opens it (the coverage screen answers
// this product as one without an application form). An opener sets
// g_HosyouInfo to the design and shows the one instance modally; the
// handling report and the print control reach it under the product's name.
class frmMousikomi_ITP final : public ApplicationForm
{
    Q_OBJECT
public:
    struct Controls
    {
        QWidget *pnlPage2 = nullptr;
        platform::ui::ComboBox *cbBeneficiaryType = nullptr;
        platform::ui::CheckBox *chkHukasuru = nullptr;
        platform::ui::CheckBox *chkHukasinai = nullptr;
        platform::ui::TextBox *txtContract01age = nullptr;
        platform::ui::TextBox *txtContract01payMon = nullptr;
        platform::ui::ComboBox *cbPaymentTerm = nullptr;
        platform::ui::ComboBox *cbPaymentType = nullptr;
        platform::ui::CheckBox *chkContractDateYes = nullptr;
        platform::ui::CheckBox *chkInsuranceType1 = nullptr;
        platform::ui::CheckBox *chkInsuranceType2 = nullptr;
        platform::ui::CheckBox *chkInsuranceType3 = nullptr;
        platform::ui::CheckBox *chkInsuranceType4 = nullptr;
        platform::ui::CheckBox *chkInsuranceType5 = nullptr;
        platform::ui::TextBox *txtGoukeihoukenryou = nullptr;
        platform::ui::TextBox *txtMaegarahoukenkai = nullptr;
        platform::ui::TextBox *txtMaegarahoukenryou = nullptr;
    };

    explicit frmMousikomi_ITP(QWidget *owner = nullptr);
    ~frmMousikomi_ITP() override;

    const Controls &productControls() const { return w; }

protected:
    void createProductControls() override;
    std::shared_ptr<ApplicationBag> newBag() const override;
    void fillProductLists() override;
    void restoreProductData(const ApplicationBag *bag) override;
    bool initProductFromPlan(const CLS_HOSYOU_INFO &info) override;
    void saveProductData(ApplicationBag &bag) override;
    QWidget *firstOfPage2() const override;
    // The premium basis "S建" is never kept: a restore leaves the list
    // without a choice, a clear chooses it.
    Page3List premiumClassList() const override { return Page3List::Untouched; }

private:
    std::array<platform::ui::CheckBox *, 5> insuranceTypes() const;

    Controls w;
};

// Registers ITP with the program: its saved entries g_Hensyu_ITP (released
// with the coverage screen), the handling report's hand-back and the print
// control's writer, all under "初期低払いもどし金型逓増定期保険". No door of
// the coverage screen leads to the form.
void registerITP();

} // namespace plenora
