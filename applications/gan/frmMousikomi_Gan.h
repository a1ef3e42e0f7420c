#pragma once

#include "applications/frame/ApplicationForm.h"
#include "applications/kit/PaperPicture.h"

#include <span>

namespace platform::ui {
class CheckBox;
class ComboBox;
class TextBox;
} // namespace platform::ui

class QWidget;

namespace plenora {

// The application entry form of ガン治療保険 (CT): the frame (pages 1 and 3,
// spine, doors, paste) plus Gan's page 2 — the designated proxy claimant
// pair with its own boxes, payment, the contract-date request, the basic
// benefit amount, the ガン入院給付特約 amount and the ガン先進医療給付特約(12)
// tick taken from the design's rider rows, and the premiums. The form has no
// beneficiary; page 3's two lists of one entry each are never kept.
class frmMousikomi_Gan final : public ApplicationForm
{
    Q_OBJECT
public:
    struct Controls
    {
        QWidget *pnlPage2 = nullptr;
        platform::ui::CheckBox *chkHukasuru = nullptr;
        platform::ui::CheckBox *chkHukasinai = nullptr;
        platform::ui::TextBox *txtTairisseukyuuHurigana = nullptr;
        platform::ui::TextBox *txtTairisseukyuunm = nullptr;
        platform::ui::TextBox *txtTairisseukyuukankei = nullptr;
        platform::ui::ComboBox *cbPaymentTerm = nullptr;
        platform::ui::ComboBox *cbSiharaikeiro = nullptr;
        platform::ui::CheckBox *chkKeiyakubichk = nullptr;
        platform::ui::TextBox *txtKihonkyuhukingaku = nullptr;
        platform::ui::TextBox *txtKannyuuinkyuhukingaku = nullptr;
        platform::ui::CheckBox *chkTuika = nullptr;
        platform::ui::TextBox *txtGoukeihoukenryou = nullptr;
        platform::ui::TextBox *txtMaegarahoukenkai = nullptr;
        platform::ui::TextBox *txtMaegarahoukenryou = nullptr;
    };

    explicit frmMousikomi_Gan(QWidget *owner = nullptr);
    ~frmMousikomi_Gan() override;

    const Controls &productControls() const { return w; }

protected:
    void createProductControls() override;
    std::shared_ptr<ApplicationBag> newBag() const override;
    QString titleText(const CLS_HOSYOU_INFO &info) const override;
    Page3List selectTypeList() const override { return Page3List::FirstEntry; }
    Page3List premiumClassList() const override { return Page3List::FirstEntry; }
    void fillProductLists() override;
    void restoreProductData(const ApplicationBag *bag) override;
    bool initProductFromPlan(const CLS_HOSYOU_INFO &info) override;
    void saveProductData(ApplicationBag &bag) override;
    QWidget *firstOfPage2() const override;

private:
    Controls w;
};

// The printed page 2 behind Gan's boxes (pixels of its panel): the labels and
// the units beside the amounts, the basic benefit in 万円, the daily hospital
// benefit in 千円.
std::span<const kit::PrintedText> ganPage2Paper();

// Registers Gan with the program: the coverage screen's door
// "frmMousikomi_Gan", its saved entries g_Hensyu_CT, the handling report's
// hand-back and the print control's writer.
void registerGan();

} // namespace plenora
