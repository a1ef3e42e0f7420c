#include "second/screens/CoveragePage.h"
#include "second/screens/ScreenKinds.h"

#include "second/core/CLS_GETFROMINI.h"
#include "second/core/CLS_MOUSIKOMI0CVHENSYU.h"
#include "second/core/QuorinSession.h"
#include "second/writers/InitialEntries.h"

#include "applications/blocks/ZeroCvPage2.h"

#include "shell/A_CommonFunction.h"

#include "platform/ui/CheckBox.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/TextBox.h"

using namespace Qt::StringLiterals;

namespace quorin {

namespace {

using namespace platform::ui;
using namespace plenora::application;
using Bag = CLS_MOUSIKOMI0CVHENSYU;

// The page as kept in the bag, after the beneficiary and the proxy claimant:
// the payment, the contract-date request, the living-needs rider, the
// contract rows, the annuity-payment rider and the premiums.
const Bindings<Bag> &shown()
{
    static const Bindings<Bag> rows = joined<Bag>({
        paymentBindings<Bag>(),
        {keepNumber<Bag>(u"chkContractDateYes", &Bag::contractdateyes, &Bag::setContractdateyes, Kept::Tick)},
        zeroCvContractBindings<Bag>(),
        premiumBindings<Bag>(),
    });
    return rows;
}

// The annuity periods the paper form offers, in years.
bool isAnnuityPeriod(const QString &years) { return years == u"10" || years == u"5" || years == u"4" || years == u"3"; }

// A count the hand-over writes in digits ("12"); anything else is none.
bool isNumber(const QString &text)
{
    bool ok = false;
    text.trimmed().toDouble(&ok);
    return ok;
}

// 無解約払いもどし金型定期保険<ﾌｫﾙﾃ>: the page of the main program's 0CV form.
// Its contract rows, premiums and annuity rider always show the design as
// handed over in this run, never what the bag kept; the agent chooses the
// beneficiary, the proxy claimant and the living-needs rider.
class Coverage0CV final : public BeneficiaryCoveragePage<Bag>
{
public:
    Coverage0CV()
        : BeneficiaryCoveragePage<Bag>(zeroCvPage2Paper(), {}, shown())
    {
    }

private:
    std::vector<QWidget *> buildOwn(QWidget &page) override
    {
        buildZeroCvPage2(page, m_controls);
        coverage::attachPaperBlocks(page, m_beneficiary, m_proxy, m_controls.chkSpecialContractYes,
                                    m_controls.chkContractDateYes);
        return m_controls.rows;
    }
    void restoreLast(const Bag &) override
    {
        const CLS_GETFROMINI *h = session().g_GetFromIni.get();
        if (!h)
            return;
        auto &c = m_controls;
        const ZeroCvLines lines = zeroCvLines();
        c.txtContract01Term->setText(lines.contract01term);
        c.txtContract01payMon->setText(lines.contract01payMon);
        c.txtContract02Term->setText(lines.contract02term);
        c.txtContract02payMon->setText(lines.contract02payMon);
        // The premiums without the separators the workbook writes ("1,234").
        c.txtGoukeihoukenryou->setText(plenora::F_DelKanmaMan(h->keyHokenryou));
        const QString advance = h->keyZennoukaisu;
        const bool paidAhead = !advance.isEmpty() && advance != u"0" && isNumber(advance);
        c.txtMaegarahoukenkai->setText(paidAhead ? advance : QString());
        c.txtMaegarahoukenryou->setText(paidAhead ? plenora::F_DelKanmaMan(h->keyHokenryousum) : QString());
        // An annuity-payment design pays the death benefit to the contractor:
        // the beneficiary stands at 保険契約者様 and is locked.
        const bool annuity = isAnnuityPeriod(h->keyNenkinbarai);
        c.chkNenkinTokuyauHuka->setValue(annuity ? 1 : 0);
        c.txtNenkinKikan->setText(annuity ? h->keyNenkinbarai + u"年"_s : QString());
        if (annuity) {
            c.cbBeneficiaryType->setListIndex(1);
            c.cbBeneficiaryType->setEnabled(false);
        }
    }

    ZeroCvPage2 m_controls;
};

} // namespace

std::unique_ptr<CoveragePage> makeCoverage0CV() { return std::make_unique<Coverage0CV>(); }

} // namespace quorin
