#pragma once

#include "applications/frame/ApplicationForm.h"

namespace platform::ui {
class CheckBox;
class ComboBox;
class TextBox;
} // namespace platform::ui

class QWidget;

namespace plenora {

// The application entry form of 無解約払いもどし金型定期保険<ﾌｫﾙﾃ> (0CV): the
// frame (pages 1 and 3, spine, doors, paste) plus 0CV's page 2 — the death
// beneficiary, the proxy claimant pair with the living-needs rider, payment
// (一時払 included), the contract-date request, the main contract and the
// first rider as term and amount, the annuity-payment rider and the premiums.
// A design with the annuity-payment rider names the contractor as death
// beneficiary: the list then stands at "保険契約者様" and is locked.
class frmMousikomi_0CV final : public ApplicationForm
{
    Q_OBJECT
public:
    struct Controls
    {
        QWidget *pnlPage2 = nullptr;
        platform::ui::ComboBox *cbBeneficiaryType = nullptr;
        platform::ui::CheckBox *chkHukasuru = nullptr;
        platform::ui::CheckBox *chkHukasinai = nullptr;
        platform::ui::ComboBox *cbPaymentTerm = nullptr;
        platform::ui::ComboBox *cbPaymentType = nullptr;
        platform::ui::CheckBox *chkContractDateYes = nullptr;
        platform::ui::CheckBox *chkSpecialContractYes = nullptr;
        platform::ui::TextBox *txtContract01Term = nullptr;
        platform::ui::TextBox *txtContract01payMon = nullptr;
        platform::ui::TextBox *txtContract02Term = nullptr;
        platform::ui::TextBox *txtContract02payMon = nullptr;
        platform::ui::CheckBox *chkNenkinTokuyauHuka = nullptr;
        platform::ui::TextBox *txtNenkinKikan = nullptr;
        platform::ui::CheckBox *chkNenkinHukaWithToku = nullptr;
        platform::ui::TextBox *txtGoukeihoukenryou = nullptr;
        platform::ui::TextBox *txtMaegarahoukenkai = nullptr;
        platform::ui::TextBox *txtMaegarahoukenryou = nullptr;
    };

    explicit frmMousikomi_0CV(QWidget *owner = nullptr);
    ~frmMousikomi_0CV() override;

    const Controls &productControls() const { return w; }

protected:
    void createProductControls() override;
    std::shared_ptr<ApplicationBag> newBag() const override;
    void fillProductLists() override;
    void restoreProductData(const ApplicationBag *bag) override;
    bool initProductFromPlan(const CLS_HOSYOU_INFO &info) override;
    void saveProductData(ApplicationBag &bag) override;
    QWidget *firstOfPage2() const override;

private:
    void annuityBeneficiary();

    Controls w;
};

// Registers 0CV with the program: the coverage screen's door
// "frmMousikomi_0CV", its saved entries g_Hensyu_0CV, the handling report's
// hand-back and the print control's writer.
void register0CV();

} // namespace plenora
