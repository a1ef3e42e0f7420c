/*
 * Builds page 2 of the application form from tables and moves its values between the controls, the
 * bag and the design. The rows of wlm12ContractFields feed both the controls and the bindings, so
 * a contract field's box and its bag property come from one place. createProductControls has to
 * run first, since the other steps use the control pointers it fills in w. After that the page is
 * filled from a kept bag or from the design, and saving writes it back to the bag through the same
 * bindings that restored it.
 */
#include "applications/wlm12/frmMousikomi_WLM12.h"

#include "applications/frame/ApplicationRegistration.h"
#include "applications/blocks/FormTable.h"
#include "applications/blocks/PageFieldControls.h"
#include "applications/blocks/SharedBlockControls.h"
#include "applications/frame/Page2Blocks.h"
#include "applications/kit/PaperPicture.h"
#include "applications/wlm12/CLS_MOUSIKOMIWLM12.h"
#include "applications/wlm12/CLS_MOUSIKOMIWLM12HENSYU.h"
#include "applications/wlm12/WLM12ContractFields.h"
#include "applications/frame/MedicalWholeLifeProduct.h"

#include "plan/design/CLS_HOSYOU_INFO.h"
#include "shell/A_CommonFunction.h"

#include "platform/ui/CheckBox.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/ControlTable.h"
#include "platform/ui/FieldColors.h"
#include "platform/ui/TextBox.h"
#include "platform/text/StringRules.h"

namespace plenora {

using namespace platform::ui;
using W = frmMousikomi_WLM12::Controls;
using Bag = CLS_MOUSIKOMIWLM12HENSYU;

namespace {

using namespace application::table;

// The contract fields the form's code drives.
const application::FieldSlot ContractSlots[] = {
    {u"chkContract01payMonChk", slot<&W::chkContract01payMonChk>},
    {u"txtContract01payMon", slot<&W::txtContract01payMon>},
    {u"txtContract02age", slot<&W::txtContract02age>},
    {u"txtContract02payMon", slot<&W::txtContract02payMon>},
    {u"chkContract03returnMonChk", slot<&W::chkContract03returnMonChk>},
    {u"chkContract04returnMonChk", slot<&W::chkContract04returnMonChk>},
    {u"txtContract05payMon", slot<&W::txtContract05payMon>},
    {u"chkContract06returnMonChk", slot<&W::chkContract06returnMonChk>},
};

// Page 2 of WLM12, on its own panel that the frame lays into Frame1(1).
// clang-format off
const std::vector<ControlSpec> &page2Rows()
{
    // The panel row leads because the blocks after it name pnlPage2 as their parent. Block places
    // share the pixel grid of Paper2, so a block moved here needs its printed labels moved too:
    // the beneficiary's name boxes and their labels both sit at y 326. The panel's own width is
    // not in pixels: 12120 is 15 times 808, the width of Paper2's section band.
    static const std::vector<ControlSpec> rows = joinedControls({
        {
        {ControlKind::Panel, u"pnlPage2", slot<&W::pnlPage2>, {}, {}, {0, 0, 12120, 6930}},
        },
        proxyControls<W>(u"pnlPage2", {px(130, 6, 80, 22), px(220, 6, 90, 22), px(90, 32, 170, 22), px(320, 32, 150, 22), px(520, 30, 60, 36)}, 37),
        paymentControls<W>(u"pnlPage2", {px(90, 80, 80, 22), px(260, 80, 120, 22), px(600, 80, 60, 22)}, 42),
        application::fieldControls<Bag>(u"pnlPage2", wlm12ContractFields<Bag>(), ContractSlots),
        beneficiaryControls<W>(u"pnlPage2", {px(130, 300, 160, 22), px(90, 326, 170, 22), px(320, 326, 150, 22), px(520, 324, 60, 36), px(640, 326, 40, 22)}, 53, 54),
        premiumControls<W>(u"pnlPage2", {px(110, 380, 120, 22), px(340, 380, 40, 22), px(520, 380, 120, 22)}, 58),
    });
    return rows;
}
// clang-format on

// The printed page 2 behind its boxes.
// clang-format off
const kit::PrintedText Paper2[] = {
    {8, 6, 118, 22, kit::Ink::Label, u"指定代理請求特約"},
    {8, 32, 78, 22, kit::Ink::Codes, u"フリガナ"}, {270, 32, 46, 22, kit::Ink::Codes, u"氏名"},
    {480, 32, 36, 22, kit::Ink::Codes, u"続柄"},
    {8, 80, 78, 22, kit::Ink::Label, u"払込方法"}, {180, 80, 76, 22, kit::Ink::Label, u"払込経路"},
    {400, 80, 196, 22, kit::Ink::Label, u"契約日の特例（生年月日による）"},
    {0, 110, 808, 18, kit::Ink::Section, u"ご契約内容　　　　　　　　払込期間　　　　　　　入院給付金日額（千円）"},
    {8, 134, 188, 22, kit::Ink::Label, u"主契約（終身払）"},
    {8, 160, 188, 22, kit::Ink::Label, u"主契約（有期払）"}, {234, 160, 50, 22, kit::Ink::Codes, u"歳払済"},
    {8, 186, 400, 22, kit::Ink::Label, u"生活習慣病保険料払込免除特約"},
    {8, 212, 400, 22, kit::Ink::Label, u"保険料払込免除特約（Ｐ免）"},
    {8, 238, 400, 22, kit::Ink::Label, u"3大疾病保障終身保険特約(12)"}, {464, 238, 60, 22, kit::Ink::Codes, u"十万円"},
    {8, 264, 400, 22, kit::Ink::Label, u"先進医療給付特約(12)"},
    {8, 300, 118, 22, kit::Ink::Label, u"死亡保険金受取人"},
    {8, 326, 78, 22, kit::Ink::Codes, u"フリガナ"}, {270, 326, 46, 22, kit::Ink::Codes, u"氏名"},
    {480, 326, 36, 22, kit::Ink::Codes, u"続柄"}, {590, 326, 46, 22, kit::Ink::Codes, u"割合"},
    {684, 326, 20, 22, kit::Ink::Codes, u"%"},
    {8, 380, 98, 22, kit::Ink::Label, u"合計保険料"}, {240, 380, 96, 22, kit::Ink::Label, u"前納回数"},
    {420, 380, 96, 22, kit::Ink::Label, u"前納保険料"},
};
// clang-format on

using application::keepNumber;
using application::keepText;
using application::Kept;

// Page 2 as kept in WLM12's bag, in the order of restoring: the proxy
// texts, payment, the contract lines, the beneficiary and the premiums.
application::Bindings<Bag> contractBindings()
{
    // Indexed by WLM12ContractGroup, so the order must follow that enum: entry 0 trims the
    // amounts, entry 1 pads the ages to two digits (5 is kept as 05).
    const application::GroupKeeping groups[] = {{Kept::Trimmed}, {Kept::ZeroPad2}};
    return application::fieldBindings<Bag>(wlm12ContractFields<Bag>(), groups);
}

const application::Bindings<Bag> &page2Kept()
{
    using namespace application;
    // Contract has no row here because no control shows it; saveProductData sets it from the
    // design.
    static const Bindings<Bag> rows = joined<Bag>({proxyBindings<Bag>(), paymentBindings<Bag>(), contractBindings(),
                                                   beneficiaryBindings<Bag>(), premiumBindings<Bag>()});
    return rows;
}

// initProductFromPlan compares these names for equality with the design's rider name after
// F_ChgKakko and Trim, so they must be spelled as those two leave it, brackets included. A
// differing character leaves the rider's field unfilled.
const QString kLifeRider = QStringLiteral("3大疾病保障終身保険特約(12)");
const QString kAdvancedRider = QStringLiteral("先進医療給付特約(12)");

} // namespace

frmMousikomi_WLM12::frmMousikomi_WLM12(QWidget *owner)
    : ApplicationForm({&catalogue::MedicalWholeLife12}, medicalWholeLifeProduct(), owner)
{
}

frmMousikomi_WLM12::~frmMousikomi_WLM12() = default;

void frmMousikomi_WLM12::createProductControls()
{
    // Fills the pointers in w through the slots of the rows; the calls below pass those pointers
    // on, so this comes first.
    buildControls(*this, page2Rows(), w);
    placeProductPanel(w.pnlPage2, page2Rows(), Paper2);
    useBeneficiary(w.cbBeneficiaryType);
    useProxyPair(w.chkHukasuru, w.chkHukasinai);
}

// Has to be the type that saveProductData and the writer cast to.
std::shared_ptr<ApplicationBag> frmMousikomi_WLM12::newBag() const { return std::make_shared<Bag>(); }

QWidget *frmMousikomi_WLM12::firstOfPage2() const
{
    // A disabled widget cannot take the focus, so the contract-date tick stands in when the proxy
    // tick is disabled.
    return w.chkHukasuru->isEnabled() ? static_cast<QWidget *>(w.chkHukasuru) : w.chkContractDateYes;
}

void frmMousikomi_WLM12::fillProductLists()
{
    // Emptied first, so that filling the list again does not double its entries.
    w.cbBeneficiaryType->clear();
    w.cbBeneficiaryType->addItems({QString(), QStringLiteral("契約者様"), QStringLiteral("下記の通り指定する")});
    application::fillPaymentLists(w.cbPaymentTerm, w.cbPaymentType);
}

// A main contract paid for life names no death beneficiary unless the
// whole-life 3大疾病 rider (rider row 1 or 2) brings a death benefit.
void frmMousikomi_WLM12::beneficiaryLock()
{
    application::lockBeneficiaryOfLifePayment(w.cbBeneficiaryType, design(), kLifeRider, true);
}

void frmMousikomi_WLM12::restoreProductData(const ApplicationBag *base)
{
    // The pointer cast yields null for a null base and for another product's bag alike, and
    // restorePage2 is then handed that null.
    restorePage2<Bag>(dynamic_cast<const Bag *>(base), page2Kept(), w.chkContractDateYes);
    // Comes after the restore, so that the lock works on the restored beneficiary type and is not
    // overwritten by it.
    beneficiaryLock();
}

bool frmMousikomi_WLM12::initProductFromPlan(const CLS_HOSYOU_INFO &info)
{
    application::initPaymentLists(info, w.cbPaymentTerm, w.cbPaymentType);
    // The main contract's daily amount in thousands of yen.
    const QString amount = F_GetKetaMoji(info.HokenSum(0), 5, 2, 1);
    // Row 0 of the design is the main contract. Its payment term is either 終身 or a text that
    // starts with the age, so 60歳 gives 60; a text shorter than two characters leaves all four
    // fields as they were.
    const QString payment = info.haraiTerm(0);
    if (platform::text::Trim(payment) == u"終身") {
        // Each branch fills its own line and empties the other, so that the form does not show
        // both ways of payment. The writer later picks its row set by this tick.
        w.chkContract01payMonChk->setValue(1);
        w.txtContract01payMon->setText(amount);
        w.txtContract02age->setText(QString());
        w.txtContract02payMon->setText(QString());
    } else if (payment.size() >= 2) {
        w.chkContract01payMonChk->setValue(0);
        w.txtContract01payMon->setText(QString());
        w.txtContract02age->setText(payment.left(2));
        w.txtContract02payMon->setText(amount);
    }
    // Only the first two rider rows of the design are riders of this form.
    for (int row = 1; row <= 2; ++row) {
        const QString rider = platform::text::Trim(F_ChgKakko(info.hokenKind(row)));
        // The advanced-medicine rider has only a tick, while the 3大疾病 rider carries an amount. Its
        // box is printed in units of 十万円, not the 千円 of the main contract, hence the different
        // F_GetKetaMoji arguments.
        if (rider == kAdvancedRider)
            w.chkContract06returnMonChk->setValue(1);
        else if (rider == kLifeRider)
            w.txtContract05payMon->setText(F_GetKetaMoji(info.HokenSum(row), 3, 3, 10));
    }
    // The two waiver provisions are not rider rows of the design but parts of the main product's
    // type text. They are tested independently, so a type holding both 生習 and Ｐ免 sets both ticks.
    const QString type = info.hokenType(0);
    if (type.contains(u"生習"))
        w.chkContract03returnMonChk->setValue(1);
    // The Ｐ is the full-width letter; a half-width P would not match.
    if (type.contains(u"Ｐ免"))
        w.chkContract04returnMonChk->setValue(1);
    // The premium step alone decides the answer; the fields filled above keep their values
    // whatever it returns.
    return application::initPremiums(info, w.txtGoukeihoukenryou, w.txtMaegarahoukenkai, w.txtMaegarahoukenryou);
}

void frmMousikomi_WLM12::saveProductData(ApplicationBag &base)
{
    // Unlike the pointer cast in restoreProductData, this reference cast throws std::bad_cast when
    // the bag belongs to another product.
    auto &bag = dynamic_cast<Bag &>(base);
    savePage2<Bag>(bag, page2Kept(), w.chkContractDateYes);
    // The 30-day or 60-day type of the main product, from the design.
    const CLS_HOSYOU_INFO *info = design();
    // The type cannot be read from any control, so saving without a design throws. By then the
    // page 2 values are already in the bag.
    if (!info)
        throw std::runtime_error("no design to take the product type from");
    // Any type text containing 30 is kept as "30" and everything else, an empty text included, as
    // "60". The writer marks box 1 for "30" and box 2 otherwise.
    bag.setContract(info->hokenType(0).contains(u"30") ? QStringLiteral("30") : QStringLiteral("60"));
}

void registerWLM12()
{
    // The form and the writer factory registered together must share one bag type: the writer
    // answers false when its cast to that type fails.
    registerApplicationForm<frmMousikomi_WLM12>(catalogue::MedicalWholeLife12, wlm12WriterFactory());
}

} // namespace plenora
