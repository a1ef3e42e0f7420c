#pragma once

#include "applications/frame/ApplicationForm.h"

namespace platform::ui {
class CheckBox;
class ComboBox;
class TextBox;
} // namespace platform::ui

class QLabel;
class QWidget;

namespace plenora {

// The application entry form of ガン収入保障保険 (CIS): the frame (pages 1
// and 3, spine, doors, paste) plus CIS's page 2 — the death-benefit
// beneficiary, the proxy claimant pair, the product type ＜Ⅰ型＞ … ＜Ⅳ型＞
// with the first-annuity double-payment provision, payment, the end age and
// annuity of the main contract and the premiums, all but the beneficiary,
// the proxy claimant and the contract-date request taken from the design.
//
// The form is of one of two types, decided from the kata code of the main
// product at every opening: A, B, E and F are type Ⅰ・Ⅱ, every other code
// (none included) type Ⅲ・Ⅳ. The type chooses the title, page 3's
// selection methods (only "告知書扱" for Ⅰ・Ⅱ, which keeps none of them),
// the beneficiary heading of Ⅲ・Ⅳ and, through the saved iShuKataCode, the
// writer's template.
class frmMousikomi_CIS final : public ApplicationForm
{
    Q_OBJECT
public:
    struct Controls
    {
        QWidget *pnlPage2 = nullptr;
        QLabel *picUketori = nullptr;
        platform::ui::ComboBox *cbBeneficiaryType = nullptr;
        platform::ui::CheckBox *chkHukasuru = nullptr;
        platform::ui::CheckBox *chkHukasinai = nullptr;
        platform::ui::ComboBox *cbInsuranceSelect = nullptr;
        platform::ui::ComboBox *cbPaymentTerm = nullptr;
        platform::ui::ComboBox *cbPaymentType = nullptr;
        platform::ui::CheckBox *chkContractDateYes = nullptr;
        platform::ui::TextBox *txtContract01age = nullptr;
        platform::ui::TextBox *txtContract01payMon = nullptr;
        platform::ui::CheckBox *chkContract01TypeChk = nullptr;
        platform::ui::TextBox *txtGoukeihoukenryou = nullptr;
        platform::ui::TextBox *txtMaegarahoukenkai = nullptr;
        platform::ui::TextBox *txtMaegarahoukenryou = nullptr;
    };

    explicit frmMousikomi_CIS(QWidget *owner = nullptr);
    ~frmMousikomi_CIS() override;

    const Controls &productControls() const { return w; }
    // The type of the last opening: 1 Ⅰ・Ⅱ, 2 Ⅲ・Ⅳ (0 before the first).
    int iKataType() const { return m_iKataType; }
    // The kata code found at the last opening ("0" for a kata without one).
    const QString &strKataCode() const { return m_strKataCode; }

protected:
    void createProductControls() override;
    std::shared_ptr<ApplicationBag> newBag() const override;
    bool decideType() override;
    QString titleText(const CLS_HOSYOU_INFO &info) const override;
    QStringList selectTypeEntries() const override;
    Page3List selectTypeList() const override { return m_iKataType == 2 ? Page3List::Kept : Page3List::Untouched; }
    Page3List premiumClassList() const override { return Page3List::Untouched; }
    void fillProductLists() override;
    void restoreProductData(const ApplicationBag *bag) override;
    bool initProductFromPlan(const CLS_HOSYOU_INFO &info) override;
    void saveProductData(ApplicationBag &bag) override;
    QWidget *firstOfPage2() const override;

private:
    Controls w;
    qint16 m_iKataType = 0;
    QString m_strKataCode;
};

// Registers CIS with the program: the coverage screen's door
// "frmMousikomi_CIS", its saved entries g_Hensyu_CIS, the handling report's
// hand-back and the print control's writer.
void registerCIS();

} // namespace plenora
