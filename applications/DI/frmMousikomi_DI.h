#pragma once

#include "applications/frame/ApplicationForm.h"
#include "applications/blocks/DIPage2.h"

namespace platform::ui {
class ComboBox;
} // namespace platform::ui

class QWidget;

namespace plenora {

// The application entry form of 生活障害保障型定期保険 (DI): the frame
// (ApplicationForm: pages 1 and 3, spine, doors) plus DI's page 2 —
// beneficiaries, the designated proxy claimant rider with its living-needs
// coupling, payment, the main contract row taken from the design, seven
// rider rows that stay empty, and the premiums.
class frmMousikomi_DI final : public ApplicationForm
{
    Q_OBJECT
public:
    // Page 2's controls (the page the second program's DI screen shows too),
    // its panel and the two low-surrender-period lists of other products.
    struct Controls : application::DIPage2
    {
        QWidget *pnlPage2 = nullptr;
        platform::ui::ComboBox *cbLCVWLType = nullptr;
        platform::ui::ComboBox *cbLTTPType = nullptr;
    };

    explicit frmMousikomi_DI(QWidget *owner = nullptr);
    ~frmMousikomi_DI() override;

    const Controls &productControls() const { return di; }

protected:
    void createProductControls() override;
    std::shared_ptr<ApplicationBag> newBag() const override;
    void fillProductLists() override;
    void restoreProductData(const ApplicationBag *bag) override;
    bool initProductFromPlan(const CLS_HOSYOU_INFO &info) override;
    void saveProductData(ApplicationBag &bag) override;
    QWidget *firstOfPage2() const override;

private:
    Controls di;
    application::ChoiceBlock m_fullTerm;
};

// Registers DI with the program: the coverage screen's door "frmMousikomi_DI",
// its saved entries, the handling report's hand-back and the print control's
// writer (row 14).
void registerDI();

} // namespace plenora
