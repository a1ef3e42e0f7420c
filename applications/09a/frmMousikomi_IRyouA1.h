#pragma once

#include "applications/frame/ApplicationForm.h"

namespace platform::ui {
class CheckBox;
class ComboBox;
class TextBox;
} // namespace platform::ui

class QWidget;

namespace plenora {

// The application entry form of the two whole-life medical (09) products,
// 終身医療(09)(CV有) <ルミエルプラス> (09A1) and 無解約終身医療(09)(CV無) <ルミエル>
// (09A2): the frame (pages 1 and 3, spine, doors, paste) plus page 2 — the
// death beneficiary (named only for the product without cash value), the
// designated proxy claimant pair, the product, payment, the contract-date
// request, the eight contract rows and the three special provisions taken
// from the design, and the premiums. Each product keeps its own entries
// (g_Hensyu_09A1, g_Hensyu_09A2), chosen by the design's main product; the
// handling report goes under 09A1's name for both.
class frmMousikomi_IRyouA1 final : public ApplicationForm
{
    Q_OBJECT
public:
    struct Controls
    {
        QWidget *pnlPage2 = nullptr;
        platform::ui::ComboBox *cbBeneficiaryType = nullptr;
        platform::ui::CheckBox *chkHukasuru = nullptr;
        platform::ui::CheckBox *chkHukasinai = nullptr;
        platform::ui::ComboBox *cbInsuranceSelect = nullptr;
        platform::ui::ComboBox *cbPaymentTerm = nullptr;
        platform::ui::ComboBox *cbPaymentType = nullptr;
        platform::ui::CheckBox *chkContractDateYes = nullptr;
        platform::ui::CheckBox *chkContract01TypeChk = nullptr;
        platform::ui::TextBox *txtContract01age = nullptr;
        platform::ui::TextBox *txtContract01payMon = nullptr;
        platform::ui::TextBox *txtContract02payMon = nullptr;
        platform::ui::TextBox *txtContract03payMon = nullptr;
        platform::ui::TextBox *txtContract04payMon = nullptr;
        platform::ui::CheckBox *chkContract05returnMonChk = nullptr;
        platform::ui::CheckBox *chkContract05payMonChk = nullptr;
        platform::ui::TextBox *txtContract05age = nullptr;
        platform::ui::TextBox *txtContract05payMon = nullptr;
        platform::ui::CheckBox *chkContract06payMonChk = nullptr;
        platform::ui::TextBox *txtContract06age = nullptr;
        platform::ui::TextBox *txtContract06payMon = nullptr;
        platform::ui::TextBox *txtContract07periodAge = nullptr;
        platform::ui::TextBox *txtContract07payMon = nullptr;
        platform::ui::TextBox *txtContract08periodAge = nullptr;
        platform::ui::TextBox *txtContract08payMon = nullptr;
        platform::ui::CheckBox *chkSpecialProvideChk1 = nullptr;
        platform::ui::CheckBox *chkSpecialProvideChk2 = nullptr;
        platform::ui::CheckBox *chkSpecialProvideChk3 = nullptr;
        platform::ui::TextBox *txtGoukeihoukenryou = nullptr;
        platform::ui::TextBox *txtMaegarahoukenkai = nullptr;
        platform::ui::TextBox *txtMaegarahoukenryou = nullptr;
    };

    explicit frmMousikomi_IRyouA1(QWidget *owner = nullptr);
    ~frmMousikomi_IRyouA1() override;

    const Controls &productControls() const { return a1; }

protected:
    void createProductControls() override;
    std::shared_ptr<ApplicationBag> newBag() const override;
    void fillProductLists() override;
    void restoreProductData(const ApplicationBag *bag) override;
    bool initProductFromPlan(const CLS_HOSYOU_INFO &info) override;
    void saveProductData(ApplicationBag &bag) override;
    QWidget *firstOfPage2() const override;

private:
    // Whether the design's main product is the one without cash value, whose
    // application names a death beneficiary.
    bool namesBeneficiary() const;

    Controls a1;
};

// Registers the form with the program: the coverage screen's door
// "frmMousikomi_IRyouA1" for both products, their saved entries, the
// handling report's hand-back and the print control's writer under both names.
void registerIRyouA1();

} // namespace plenora
