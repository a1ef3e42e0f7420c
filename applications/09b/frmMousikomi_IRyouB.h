#pragma once

#include "applications/blocks/DrivenFields.h"
#include "applications/frame/ApplicationForm.h"

namespace platform::ui {
class CheckBox;
class ComboBox;
class TextBox;
} // namespace platform::ui

class QWidget;

namespace plenora {

// The contract fields the form's code drives, as X(Type, name): the
// Controls struct's members and the page's slots for them
// (applications/blocks/DrivenFields.h).
#define PLENORA_09B_DRIVEN(X)                                                                                          \
    X(CheckBox, chkContract01TypeChk)                                                                                  \
    X(TextBox, txtContract01payMon)                                                                                    \
    X(TextBox, txtContract02age)                                                                                       \
    X(TextBox, txtContract02payMon)                                                                                    \
    X(TextBox, txtContract03payMon)                                                                                    \
    X(TextBox, txtContract04payMon)                                                                                    \
    X(TextBox, txtContract05payMon)                                                                                    \
    X(TextBox, txtContract06payMon)                                                                                    \
    X(CheckBox, chkContract06returnMonChk)                                                                             \
    X(CheckBox, chkContract07returnMonChk)                                                                             \
    X(CheckBox, chkContract08returnMonChk)                                                                             \
    X(CheckBox, chkSpecialProvideChk1)                                                                                 \
    X(CheckBox, chkSpecialProvideChk2)

// The application entry form of the hospital-benefit product
// 入院保障保険（終身型 09） (09B): the frame (pages 1 and 3, spine, doors, paste)
// plus page 2 — the designated proxy claimant pair, payment, the
// contract-date request, the main contract on its paid-for-life row 01 or its
// paid-to-an-age row 02, the riders of rows 03 to 06, the three attached
// riders, the two special provisions, the death beneficiary (named only while
// the main contract is not paid for life) and the premiums. The entries are
// kept in g_Hensyu_09B; the premium class (S建 alone) is never kept.
class frmMousikomi_IRyouB final : public ApplicationForm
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
        PLENORA_09B_DRIVEN(PLENORA_FIELD_MEMBER)
        platform::ui::ComboBox *cbBeneficiaryType = nullptr;
        platform::ui::TextBox *txtGoukeihoukenryou = nullptr;
        platform::ui::TextBox *txtMaegarahoukenkai = nullptr;
        platform::ui::TextBox *txtMaegarahoukenryou = nullptr;
    };

    explicit frmMousikomi_IRyouB(QWidget *owner = nullptr);
    ~frmMousikomi_IRyouB() override;

    const Controls &productControls() const { return b; }

protected:
    void createProductControls() override;
    std::shared_ptr<ApplicationBag> newBag() const override;
    void fillProductLists() override;
    void restoreProductData(const ApplicationBag *bag) override;
    bool initProductFromPlan(const CLS_HOSYOU_INFO &info) override;
    void saveProductData(ApplicationBag &bag) override;
    QWidget *firstOfPage2() const override;
    Page3List premiumClassList() const override { return Page3List::FirstEntry; }

private:
    // Whether the design's main contract is paid for life, which names no
    // death beneficiary.
    bool paidForLife() const;

    Controls b;
};

// Registers the form with the program: the coverage screen's door
// "frmMousikomi_IRyouB", the saved entries g_Hensyu_09B, the handling
// report's hand-back and the print control's writer under the product's name.
void registerIRyouB();

} // namespace plenora
