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
#define PLENORA_SUW_DRIVEN(X)                                                                                          \
    X(CheckBox, chkContract01payMonChk)                                                                                \
    X(TextBox, txtContract01age)                                                                                       \
    X(TextBox, txtContract01payMon)                                                                                    \
    X(CheckBox, chkContract02TypeChk)                                                                                  \
    X(CheckBox, chkContract03payMonChk)                                                                                \
    X(TextBox, txtContract03age)                                                                                       \
    X(TextBox, txtContract03payMon)

// The application entry form of 限定告知型終身医療 <ピオニア(60日)> (SUW):
// the frame (pages 1 and 3, spine, doors, paste) plus SUW's page 2 — the
// proxy claimant pair, payment, the main contract paid for life or to an
// age, the riders 限定告知型先進医療 and 限定告知型終身保険 (paid for life or to
// an age) taken from the design, the beneficiary and the premiums. Page 3
// knows one selection method, 告知書扱.
class frmMousikomi_SUW final : public ApplicationForm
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
        PLENORA_SUW_DRIVEN(PLENORA_FIELD_MEMBER)
        platform::ui::ComboBox *cbBeneficiaryType = nullptr;
        platform::ui::TextBox *txtGoukeihoukenryou = nullptr;
        platform::ui::TextBox *txtMaegarahoukenkai = nullptr;
        platform::ui::TextBox *txtMaegarahoukenryou = nullptr;
    };

    explicit frmMousikomi_SUW(QWidget *owner = nullptr);
    ~frmMousikomi_SUW() override;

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
    Controls w;
};

// Registers SUW with the program: the coverage screen's door
// "frmMousikomi_SUW", its saved entries g_Hensyu_SUW, the handling report's
// hand-back and the print control's writer.
void registerSUW();

} // namespace plenora
