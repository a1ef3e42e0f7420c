#pragma once

#include "applications/frame/ApplicationForm.h"

namespace platform::ui {
class CheckBox;
class ComboBox;
class TextBox;
} // namespace platform::ui

class QWidget;

namespace plenora {

// The application entry form of 無解約終身医療(12) <ヴェルナ> (WLM12): the
// frame (pages 1 and 3, spine, doors, paste) plus WLM12's page 2 — the proxy
// claimant pair, payment, the main contract paid for life or to an age, the
// riders 生習, Ｐ免, 3大疾病 and 先進医療 taken from the design, the
// beneficiary and the premiums.
class frmMousikomi_WLM12 final : public ApplicationForm
{
    Q_OBJECT
public:
    struct Controls
    {
        QWidget *pnlPage2 = nullptr;
        platform::ui::CheckBox *chkHukasuru = nullptr;
        platform::ui::CheckBox *chkHukasinai = nullptr;
        platform::ui::ComboBox *cbPaymentTerm = nullptr;
        platform::ui::ComboBox *cbPaymentType = nullptr;
        platform::ui::CheckBox *chkContractDateYes = nullptr;
        platform::ui::CheckBox *chkContract01payMonChk = nullptr;
        platform::ui::TextBox *txtContract01payMon = nullptr;
        platform::ui::TextBox *txtContract02age = nullptr;
        platform::ui::TextBox *txtContract02payMon = nullptr;
        platform::ui::CheckBox *chkContract03returnMonChk = nullptr;
        platform::ui::CheckBox *chkContract04returnMonChk = nullptr;
        platform::ui::TextBox *txtContract05payMon = nullptr;
        platform::ui::CheckBox *chkContract06returnMonChk = nullptr;
        platform::ui::ComboBox *cbBeneficiaryType = nullptr;
        platform::ui::TextBox *txtGoukeihoukenryou = nullptr;
        platform::ui::TextBox *txtMaegarahoukenkai = nullptr;
        platform::ui::TextBox *txtMaegarahoukenryou = nullptr;
    };

    explicit frmMousikomi_WLM12(QWidget *owner = nullptr);
    ~frmMousikomi_WLM12() override;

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
    void beneficiaryLock();

    Controls w;
};

// Registers WLM12 with the program: the coverage screen's door
// "frmMousikomi_WLM12", its saved entries g_Hensyu_WLM12, the handling
// report's hand-back and the print control's writer.
void registerWLM12();

} // namespace plenora
