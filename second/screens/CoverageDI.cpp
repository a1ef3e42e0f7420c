#include "second/screens/CoveragePage.h"
#include "second/screens/ScreenKinds.h"

#include "second/core/CLS_MOUSIKOMIDIHENSYU.h"

#include "applications/blocks/DIPage2.h"

#include "platform/ui/CheckBox.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/LegacyFonts.h"

using namespace Qt::StringLiterals;

namespace quorin {

namespace {

using namespace platform::ui;
using namespace plenora::application;
using Bag = CLS_MOUSIKOMIDIHENSYU;

// The page as kept in the bag, after the two beneficiaries and the proxy
// claimant: the product (restored at its one entry whatever is stored), the
// payment, the contract-date request, the living-needs rider and the
// contract table, the low-surrender periods of other products and the
// premiums. Texts are kept without the blanks around them, the main
// contract's amount as the box holds it.
const Bindings<Bag> &shown()
{
    static const Bindings<Bag> rows = joined<Bag>({
        {keepNumber<Bag>(u"cbInsuranceSelect", &Bag::insuranceselect, &Bag::setInsuranceselect)},
        paymentBindings<Bag>(),
        {keepNumber<Bag>(u"chkContractDateYes", &Bag::contractdateyes, &Bag::setContractdateyes, Kept::Tick)},
        diContractBindings<Bag>({Kept::Trimmed, Kept::Untrimmed, true, Kept::Trimmed}),
        {keepNumber<Bag>(u"cbDI01Type", &Bag::di01type, &Bag::setDi01type),
         keepNumber<Bag>(u"cbDI02Type", &Bag::di02type, &Bag::setDi02type)},
        premiumBindings<Bag>(),
    });
    return rows;
}

// 生活障害保障型定期保険: the page of the main program's DI form, with the
// maturity beneficiary beside the death beneficiary, the living-needs rider
// tied to the proxy claimant and every contract line shown as kept.
class CoverageDI final : public BeneficiaryCoveragePage<Bag>
{
public:
    CoverageDI()
        : BeneficiaryCoveragePage<Bag>(diPage2Paper(), {}, shown())
    {
    }

private:
    std::vector<QWidget *> buildOwn(QWidget &page) override
    {
        buildDIPage2(page, DIRepresentative, m_controls);
        coverage::attachPaperBlocks(page, m_beneficiary, m_proxy, m_controls.chkSpecialContractYes,
                                    m_controls.chkContractDateYes);
        m_fullTerm.attach(page);
        page.findChild<QWidget *>(u"txtBeneficiaryRelationship"_s)->setFont(platform::ui::formFont(6.6));
        return m_controls.rows;
    }
    void fillLists(const RepresentativeScreenKind &kind) override
    {
        BeneficiaryCoveragePage<Bag>::fillLists(kind);
        m_fullTerm.fillList(beneficiaryEntriesOf(kind));
    }
    void fillOwnLists() override
    {
        coverage::fillList(*m_page, u"cbInsuranceSelect"_s, {u"生活障害保障型定期保険"_s});
        coverage::fillList(*m_page, u"cbContract01TermChk"_s, {QString(), u"終身"_s, u"一時払"_s});
        coverage::fillList(*m_page, u"cbDI01Type"_s, {QString()});
        coverage::fillList(*m_page, u"cbDI02Type"_s, {QString()});
    }
    void restoreOwn(const Bag &bag, const QString &) override
    {
        m_beneficiary.restoreFrom(bag);
        m_fullTerm.restoreMaturityFrom(bag);
    }
    void saveOwn(Bag &bag) override
    {
        m_beneficiary.saveInto(bag);
        m_fullTerm.saveMaturityInto(bag);
    }
    // The form names one product: its entry stands whatever the bag holds.
    void restoreLast(const Bag &) override { m_controls.cbInsuranceSelect->setListIndex(0); }

    DIPage2 m_controls;
    BeneficiaryBlock m_fullTerm{BeneficiaryBlock::Benefit::Maturity};
};

} // namespace

std::unique_ptr<CoveragePage> makeCoverageDI() { return std::make_unique<CoverageDI>(); }

} // namespace quorin
