#include "applications/0cv/frmMousikomi_0CV.h"

#include "applications/0cv/CLS_MOUSIKOMI0CV.h"
#include "applications/0cv/CLS_MOUSIKOMI0CVHENSYU.h"
#include "applications/frame/ApplicationRegistration.h"
#include "applications/blocks/ApplicationRules.h"
#include "applications/blocks/FormTable.h"
#include "applications/frame/Page2Blocks.h"
#include "applications/blocks/ZeroCvPage2.h"
#include "applications/kit/PaperPicture.h"

#include "plan/design/CLS_HOSYOU_INFO.h"
#include "shell/A_CommonFunction.h"

#include "platform/ui/CheckBox.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/ControlTable.h"
#include "platform/ui/FieldColors.h"
#include "platform/ui/LegacyFonts.h"
#include "platform/ui/TextBox.h"

#include <QPushButton>

namespace plenora {

using namespace platform::ui;
using W = frmMousikomi_0CV::Controls;
using Bag = CLS_MOUSIKOMI0CVHENSYU;

namespace {

using namespace application::table;

// The panel that the frame lays into Frame1(1); 0CV's page 2 is built on it.
// clang-format off
const ControlSpec Panel2[] = {
    {ControlKind::Panel, u"pnlPage2", slot<&W::pnlPage2>, {}, {}, {0, 0, 12120, 6870}},
};
// clang-format on

// Page 2 as kept in 0CV's bag, in the order of restoring: the beneficiary,
// the proxy texts, payment, the living-needs rider, the contract lines, the
// annuity-payment rider and the premiums.
const application::Bindings<Bag> &page2Kept()
{
    using namespace application;
    static const Bindings<Bag> rows =
        joined<Bag>({beneficiaryBindings<Bag>(), proxyBindings<Bag>(), paymentBindings<Bag>(),
                     zeroCvContractBindings<Bag>(), premiumBindings<Bag>()});
    return rows;
}

// The annuity-payment choices of the design and the period they print.
const std::pair<const char16_t *, const char16_t *> kAnnuities[] = {
    {u"3年確定型", u"3年"}, {u"4年確定型", u"4年"}, {u"5年確定型", u"5年"}, {u"10年確定型", u"10年"}};

ApplicationProduct zeroCvProduct()
{
    ApplicationProduct p;
    p.caption = QStringLiteral("申込書_無解約払いもどし金型定期保険");
    p.frameHeights = {7925, 6870, 3495};
    p.selectTypes = {QString(), QStringLiteral("医師扱"), QStringLiteral("健康診断結果通知扱"),
                     QStringLiteral("告知書扱"), QStringLiteral("人間ドック扱")};
    p.premiumClasses = {QStringLiteral("S建")};
    p.titlePlace = {800, 420, 4500, 330};
    return p;
}

} // namespace

frmMousikomi_0CV::frmMousikomi_0CV(QWidget *owner)
    : ApplicationForm({&catalogue::NoSurrenderTerm}, zeroCvProduct(), owner)
{
}

frmMousikomi_0CV::~frmMousikomi_0CV() = default;

void frmMousikomi_0CV::createProductControls()
{
    buildControls(*this, Panel2, w);
    application::buildZeroCvPage2(*w.pnlPage2, w);
    placeProductPanel(w.pnlPage2, application::zeroCvPage2Table(), application::zeroCvPage2Paper());
    findChild<QWidget *>(QStringLiteral("txtBeneficiaryRelationship"))->setFont(platform::ui::formFont(8.25));
    // The insured's kana name is half-width on this form.
    findChild<TextBox *>(QStringLiteral("txtHihoukensyaNameHuri"))->setImeMode(HalfKana);
    // A list without a selection closes the beneficiary's boxes too.
    useBeneficiary(w.cbBeneficiaryType, true);
    // The living-needs rider needs the proxy claimant rider.
    useProxyPair(w.chkHukasuru, w.chkHukasinai, w.chkSpecialContractYes);
}

std::shared_ptr<ApplicationBag> frmMousikomi_0CV::newBag() const { return std::make_shared<Bag>(); }

// Page 2 begins at the beneficiary, unless the annuity rider has locked it:
// the focus then stays where it is.
QWidget *frmMousikomi_0CV::firstOfPage2() const
{
    return w.cbBeneficiaryType->isEnabled() ? w.cbBeneficiaryType : nullptr;
}

void frmMousikomi_0CV::fillProductLists()
{
    controls().btnAddressCopy->setText(QStringLiteral("契約者コピー"));
    w.cbBeneficiaryType->clear();
    w.cbBeneficiaryType->addItems({QString(), QStringLiteral("保険契約者様"), QStringLiteral("下記のとおり指定")});
    application::fillPaymentLists(w.cbPaymentTerm, w.cbPaymentType, true);
}

// A design with the annuity-payment rider pays the death benefit to the
// contractor: the list shows "保険契約者様" and is locked, still yellow.
void frmMousikomi_0CV::annuityBeneficiary()
{
    if (w.txtNenkinKikan->text().isEmpty())
        return;
    w.cbBeneficiaryType->setListIndex(1);
    w.cbBeneficiaryType->setEnabled(false);
}

void frmMousikomi_0CV::restoreProductData(const ApplicationBag *base)
{
    const auto *bag = dynamic_cast<const Bag *>(base);
    if (!bag) {
        // A reset opens the beneficiary list again, at its empty entry.
        setFieldOpen(w.cbBeneficiaryType, true);
    }
    restorePage2<Bag>(bag, page2Kept(), w.chkContractDateYes);
    // Saved entries of a design with the annuity rider keep the list locked.
    annuityBeneficiary();
}

bool frmMousikomi_0CV::initProductFromPlan(const CLS_HOSYOU_INFO &info)
{
    application::initPaymentLists(info, w.cbPaymentTerm, w.cbPaymentType);
    // The contract lines: the term in years and the sum in units of 10万.
    w.txtContract01Term->setText(application::leadingDigits(info.hokenTerm(0).left(2), 2));
    w.txtContract01payMon->setText(F_GetKetaMoji(info.HokenSum(0), 4, 4, 10));
    if (!info.hokenKind(1).isEmpty()) {
        w.txtContract02Term->setText(application::leadingDigits(info.hokenTerm(1).left(2), 2));
        w.txtContract02payMon->setText(F_GetKetaMoji(info.HokenSum(1), 4, 4, 10));
    }
    const QString annuity = info.yearkinBarai();
    QString period;
    for (const auto &[choice, years] : kAnnuities)
        if (annuity == choice)
            period = QString::fromUtf16(years);
    w.chkNenkinTokuyauHuka->setValue(period.isEmpty() ? 0 : 1);
    w.txtNenkinKikan->setText(period);
    annuityBeneficiary();
    return application::initPremiums(info, w.txtGoukeihoukenryou, w.txtMaegarahoukenkai, w.txtMaegarahoukenryou, true);
}

void frmMousikomi_0CV::saveProductData(ApplicationBag &base)
{
    savePage2<Bag>(dynamic_cast<Bag &>(base), page2Kept(), w.chkContractDateYes);
}

void register0CV() { registerApplicationForm<frmMousikomi_0CV>(catalogue::NoSurrenderTerm, zeroCvWriterFactory()); }

} // namespace plenora
