#include "applications/suw/frmMousikomi_SUW.h"

#include "applications/frame/ApplicationRegistration.h"
#include "applications/blocks/FormTable.h"
#include "applications/blocks/PageFieldControls.h"
#include "applications/blocks/SharedBlockControls.h"
#include "applications/frame/Page2Blocks.h"
#include "applications/kit/PaperPicture.h"
#include "applications/suw/CLS_MOUSIKOMISUW.h"
#include "applications/suw/CLS_MOUSIKOMISUWHENSYU.h"
#include "applications/suw/SUWContractFields.h"

#include "plan/design/CLS_HOSYOU_INFO.h"
#include "shell/A_CommonFunction.h"

#include "platform/ui/CheckBox.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/ControlTable.h"
#include "platform/ui/TextBox.h"
#include "platform/text/StringRules.h"

namespace plenora {

using namespace platform::ui;
using W = frmMousikomi_SUW::Controls;
using Bag = CLS_MOUSIKOMISUWHENSYU;

namespace {

using namespace application::table;

// The contract fields the form's code drives.
using FieldOwner = W;
const application::FieldSlot ContractSlots[] = {PLENORA_SUW_DRIVEN(PLENORA_FIELD_SLOT)};

// Page 2 of SUW, on its own panel that the frame lays into Frame1(1).
// clang-format off
const std::vector<ControlSpec> &page2Rows()
{
    static const std::vector<ControlSpec> rows = joinedControls({
        {
        {Panel, u"pnlPage2", slot<&W::pnlPage2>, {}, {}, {0, 0, 12120, 7140}},
        },
        proxyControls<W>(u"pnlPage2", {px(140, 8, 80, 22), px(232, 8, 90, 22), px(96, 36, 170, 22), px(326, 36, 150, 22), px(530, 34, 60, 36)}, 37),
        paymentControls<W>(u"pnlPage2", {px(96, 86, 80, 22), px(270, 86, 120, 22), px(610, 86, 60, 22)}, 42),
        application::fieldControls<Bag>(u"pnlPage2", suwContractFields<Bag>(), ContractSlots),
        beneficiaryControls<W>(u"pnlPage2", {px(140, 252, 160, 22), px(96, 280, 170, 22), px(326, 280, 150, 22), px(530, 278, 60, 36), px(650, 280, 40, 22)}, 52, 53),
        premiumControls<W>(u"pnlPage2", {px(116, 340, 120, 22), px(350, 340, 40, 22), px(530, 340, 120, 22)}, 57),
    });
    return rows;
}
// clang-format on

// The printed page 2 behind its boxes.
// clang-format off
const kit::PrintedText Paper2[] = {
    {8, 8, 128, 22, kit::Ink::Label, u"指定代理請求特約"},
    {8, 36, 84, 22, kit::Ink::Codes, u"フリガナ"}, {276, 36, 46, 22, kit::Ink::Codes, u"氏名"},
    {488, 36, 38, 22, kit::Ink::Codes, u"続柄"},
    {8, 86, 84, 22, kit::Ink::Label, u"払込方法"}, {186, 86, 80, 22, kit::Ink::Label, u"払込経路"},
    {408, 86, 198, 22, kit::Ink::Label, u"契約日の特例（生年月日による）"},
    {0, 118, 808, 18, kit::Ink::Section, u"ご契約内容　　　　　　　　　　払込期間　　　　　　　　　入院給付金日額・保険金額"},
    {8, 144, 236, 22, kit::Ink::Label, u"主契約（限定告知型終身医療）"}, {354, 144, 50, 22, kit::Ink::Codes, u"歳払済"},
    {546, 144, 50, 22, kit::Ink::Codes, u"百円"},
    {8, 174, 480, 22, kit::Ink::Label, u"限定告知型先進医療給付特約"},
    {8, 204, 236, 22, kit::Ink::Label, u"限定告知型終身保険特約"}, {354, 204, 50, 22, kit::Ink::Codes, u"歳払済"},
    {546, 204, 50, 22, kit::Ink::Codes, u"十万円"},
    {8, 252, 128, 22, kit::Ink::Label, u"死亡保険金受取人"},
    {8, 280, 84, 22, kit::Ink::Codes, u"フリガナ"}, {276, 280, 46, 22, kit::Ink::Codes, u"氏名"},
    {488, 280, 38, 22, kit::Ink::Codes, u"続柄"}, {600, 280, 46, 22, kit::Ink::Codes, u"割合"},
    {694, 280, 20, 22, kit::Ink::Codes, u"%"},
    {8, 340, 104, 22, kit::Ink::Label, u"合計保険料"}, {246, 340, 100, 22, kit::Ink::Label, u"前納回数"},
    {426, 340, 100, 22, kit::Ink::Label, u"前納保険料"},
};
// clang-format on

using application::keepNumber;
using application::keepText;
using application::Kept;

// Page 2 as kept in SUW's bag, in the order of restoring: the proxy texts,
// payment, the contract lines, the beneficiary and the premiums.
application::Bindings<Bag> contractBindings()
{
    const application::GroupKeeping groups[] = {{Kept::ZeroPad2}, {Kept::Trimmed}};
    return application::fieldBindings<Bag>(suwContractFields<Bag>(), groups);
}

const application::Bindings<Bag> &page2Kept()
{
    using namespace application;
    static const Bindings<Bag> rows = joined<Bag>({proxyBindings<Bag>(), paymentBindings<Bag>(), contractBindings(),
                                                   beneficiaryBindings<Bag>(), premiumBindings<Bag>()});
    return rows;
}

const QString kLifeRider = QStringLiteral("限定告知型終身保険特約");
const QString kAdvancedRider = QStringLiteral("限定告知型先進医療給付特約");

// A payment period on the form's line: paid for life (the tick), or to the
// age its first two characters give; a shorter text leaves the line.
void paymentLine(const QString &payment, CheckBox *forLife, TextBox *age)
{
    if (platform::text::Trim(payment) == u"終身") {
        forLife->setValue(1);
        age->setText(QString());
    } else if (payment.size() >= 2) {
        forLife->setValue(0);
        age->setText(payment.left(2));
    }
}

ApplicationProduct suwProduct()
{
    ApplicationProduct p;
    p.caption = QStringLiteral("申込書_限定告知型終身医療保険（CV無）");
    p.frameHeights = {7900, 7140, 3495};
    // SUW is taken by the disclosure form alone; the entries keep neither list.
    p.selectTypes = {QStringLiteral("告知書扱")};
    p.premiumClasses = {QStringLiteral("S建")};
    p.keepsPage3Lists = false;
    p.titlePlace = {3570, 450, 6450, 285};
    p.pastePlace = {10065, 75};
    return p;
}

} // namespace

frmMousikomi_SUW::frmMousikomi_SUW(QWidget *owner)
    : ApplicationForm({&catalogue::LimitedMedicalWholeLife}, suwProduct(), owner)
{
}

frmMousikomi_SUW::~frmMousikomi_SUW() = default;

void frmMousikomi_SUW::createProductControls()
{
    buildControls(*this, page2Rows(), w);
    placeProductPanel(w.pnlPage2, page2Rows(), Paper2);
    useBeneficiary(w.cbBeneficiaryType);
    useProxyPair(w.chkHukasuru, w.chkHukasinai);
}

std::shared_ptr<ApplicationBag> frmMousikomi_SUW::newBag() const { return std::make_shared<Bag>(); }

QWidget *frmMousikomi_SUW::firstOfPage2() const
{
    return w.chkHukasuru->isEnabled() ? static_cast<QWidget *>(w.chkHukasuru) : w.chkContractDateYes;
}

void frmMousikomi_SUW::fillProductLists()
{
    w.cbBeneficiaryType->clear();
    w.cbBeneficiaryType->addItems({QString(), QStringLiteral("契約者様"), QStringLiteral("下記の通り指定する")});
    application::fillPaymentLists(w.cbPaymentTerm, w.cbPaymentType);
}

void frmMousikomi_SUW::restoreProductData(const ApplicationBag *base)
{
    restorePage2<Bag>(dynamic_cast<const Bag *>(base), page2Kept(), w.chkContractDateYes);
    // SUW compares the main contract's payment period as the design holds it.
    application::lockBeneficiaryOfLifePayment(w.cbBeneficiaryType, design(), kLifeRider, false);
}

bool frmMousikomi_SUW::initProductFromPlan(const CLS_HOSYOU_INFO &info)
{
    application::initPaymentLists(info, w.cbPaymentTerm, w.cbPaymentType);
    // The main contract's daily amount in hundreds of yen (5,000 → 50).
    const QString amount = F_GetKetaMoji(info.HokenSum(0), 5, 3, 1);
    const QString payment = info.haraiTerm(0);
    if (platform::text::Trim(payment) == u"終身" || payment.size() >= 2) {
        paymentLine(payment, w.chkContract01payMonChk, w.txtContract01age);
        w.txtContract01payMon->setText(amount);
    }
    // Only the first two rider rows of the design are riders of this form.
    for (int row = 1; row <= 2; ++row) {
        const QString rider = platform::text::Trim(F_ChgKakko(info.hokenKind(row)));
        if (rider == kAdvancedRider) {
            w.chkContract02TypeChk->setValue(1);
        } else if (rider == kLifeRider) {
            // The life rider's sum in hundreds of thousands of yen (100万 → 10).
            w.txtContract03payMon->setText(F_GetKetaMoji(info.HokenSum(row), 3, 3, 10));
            paymentLine(info.haraiTerm(row), w.chkContract03payMonChk, w.txtContract03age);
        }
    }
    return application::initPremiums(info, w.txtGoukeihoukenryou, w.txtMaegarahoukenkai, w.txtMaegarahoukenryou);
}

void frmMousikomi_SUW::saveProductData(ApplicationBag &base)
{
    savePage2<Bag>(dynamic_cast<Bag &>(base), page2Kept(), w.chkContractDateYes);
}

void registerSUW()
{
    registerApplicationForm<frmMousikomi_SUW>(catalogue::LimitedMedicalWholeLife, suwWriterFactory());
}

} // namespace plenora
