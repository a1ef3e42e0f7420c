#pragma once

#include "applications/frame/ApplicationForm.h"

namespace platform::ui {
class CheckBox;
class ComboBox;
class TextBox;
} // namespace platform::ui

class QWidget;

namespace plenora {

// The application entry form of 限定告知型定期保険<ｸﾚｱﾄ> (SULTTP): the frame
// (pages 1 and 3, spine, doors, paste) plus SULTTP's page 2 — the death
// beneficiary, the proxy claimant pair, the main contract's payment term and
// sum, payment, the contract-date request, the low-CV type taken from the
// design's kata, and the premiums. A window of its own (resizable, with
// minimise and maximise); page 3 offers the one selection method 告知書扱 and
// the one premium basis S建, which the entries do not keep.
class frmMousikomi_SULTTP final : public ApplicationForm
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
        platform::ui::ComboBox *cbSULTTPType = nullptr;
        platform::ui::TextBox *txtGoukeihoukenryou = nullptr;
        platform::ui::TextBox *txtMaegarahoukenkai = nullptr;
        platform::ui::TextBox *txtMaegarahoukenryou = nullptr;
    };

    explicit frmMousikomi_SULTTP(QWidget *owner = nullptr);
    ~frmMousikomi_SULTTP() override;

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

// Registers SULTTP with the program: the coverage screen's door
// "frmMousikomi_SULTTP", its saved entries g_Hensyu_SULTTP, the handling
// report's hand-back and the print control's writer.
void registerSULTTP();

} // namespace plenora
