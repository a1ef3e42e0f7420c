#pragma once

#include "applications/frame/ApplicationForm.h"
#include "applications/blocks/ZeroCvPage2.h"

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
    // Page 2's controls (the page the second program's 0CV screen shows
    // too) and its panel.
    struct Controls : application::ZeroCvPage2
    {
        QWidget *pnlPage2 = nullptr;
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
