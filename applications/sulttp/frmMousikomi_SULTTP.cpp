/*
 * Runs page 2 of the SULTTP entry form from static tables: one lists the controls, one the printed
 * text behind them, and one ties control names to the bag's getters and setters. The constructor
 * hands the frame the product's settings; the overrides then build the page, fill its lists and
 * move values between controls, bag and plan design. Restoring and saving share the binding table,
 * so both directions cover the same fields. The controls must be built before another override
 * uses the pointers in w.
 */
#include "applications/sulttp/frmMousikomi_SULTTP.h"

#include "applications/frame/ApplicationRegistration.h"
#include "applications/blocks/ApplicationRules.h"
#include "applications/blocks/FormTable.h"
#include "applications/frame/Page2Blocks.h"
#include "applications/kit/PaperPicture.h"
#include "applications/sulttp/CLS_MOUSIKOMISULTTP.h"
#include "applications/sulttp/CLS_MOUSIKOMISULTTPHENSYU.h"

#include "plan/design/CLS_HOSYOU_INFO.h"
#include "shell/A_CommonFunction.h"

#include "platform/ui/CheckBox.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/ControlTable.h"
#include "platform/ui/TextBox.h"
#include "platform/text/StringRules.h"

namespace plenora {

using namespace platform::ui;
using W = frmMousikomi_SULTTP::Controls;
using Bag = CLS_MOUSIKOMISULTTPHENSYU;

namespace {

using namespace application::table;

// Page 2 of SULTTP, on its own panel that the frame lays into Frame1(1), in
// the tab order of its paper form.
// clang-format off
const ControlSpec Page2[] = {
    {ControlKind::Panel, u"pnlPage2", slot<&W::pnlPage2>, {}, {}, {0, 0, 12120, 7140}},
    {List, u"cbBeneficiaryType", slot<&W::cbBeneficiaryType>, u"pnlPage2", {}, px(130, 6, 160, 22), 0, {}, Open, 40},
    {Text, u"txtBeneficiaryNameFuri", {}, u"pnlPage2", {}, px(90, 32, 170, 22), 17, HalfKana, Open, 41, false, Left},
    {Text, u"txtBeneficiaryName", {}, u"pnlPage2", {}, px(320, 32, 150, 22), 12, Hira, Open, 42, false, Left},
    {Multi, u"txtBeneficiaryRelationship", {}, u"pnlPage2", {}, px(520, 30, 60, 36), 4, Hira, Open, 43},
    {Text, u"txtBeneficiaryPercentage", {}, u"pnlPage2", {}, px(640, 32, 40, 22), 3, None, Open, 44, false, Centre},
    {Tick, u"chkHukasuru", slot<&W::chkHukasuru>, u"pnlPage2", u"付加する", px(130, 76, 80, 22), 0, {}, Open, 45},
    {Tick, u"chkHukasinai", slot<&W::chkHukasinai>, u"pnlPage2", u"付加しない", px(220, 76, 90, 22), 0, {}, Open, 46},
    {Text, u"txtSubstituteNameFuri", {}, u"pnlPage2", {}, px(90, 102, 170, 22), 16, HalfKana, Locked, 47, false, Left},
    {Text, u"txtSubstituteName", {}, u"pnlPage2", {}, px(320, 102, 150, 22), 10, Hira, Locked, 48, false, Left},
    {Multi, u"txtSubstituteRelationship", {}, u"pnlPage2", {}, px(520, 100, 60, 36), 4, Hira, Locked, 49},
    {Text, u"txtContract01age", slot<&W::txtContract01age>, u"pnlPage2", {}, px(200, 172, 30, 22), 2, None, Locked, 50, false, Centre},
    {Text, u"txtContract01payMon", slot<&W::txtContract01payMon>, u"pnlPage2", {}, px(420, 172, 50, 22), 3, None, Locked, 51, false, Right},
    {List, u"cbPaymentTerm", slot<&W::cbPaymentTerm>, u"pnlPage2", {}, px(90, 220, 80, 22), 0, {}, Locked, 52},
    {List, u"cbPaymentType", slot<&W::cbPaymentType>, u"pnlPage2", {}, px(260, 220, 120, 22), 0, {}, Locked, 53},
    {Tick, u"chkContractDateYes", slot<&W::chkContractDateYes>, u"pnlPage2", u"はい", px(600, 220, 60, 22), 0, {}, Open, 54},
    {List, u"cbSULTTPType", slot<&W::cbSULTTPType>, u"pnlPage2", {}, px(200, 256, 220, 22), 0, {}, Locked, 55},
    {Text, u"txtGoukeihoukenryou", slot<&W::txtGoukeihoukenryou>, u"pnlPage2", {}, px(110, 310, 120, 22), 0, None, Locked, 56, false, Right},
    {Text, u"txtMaegarahoukenkai", slot<&W::txtMaegarahoukenkai>, u"pnlPage2", {}, px(340, 310, 40, 22), 2, None, Locked, 57, false, Centre},
    {Text, u"txtMaegarahoukenryou", slot<&W::txtMaegarahoukenryou>, u"pnlPage2", {}, px(520, 310, 120, 22), 0, None, Locked, 58, false, Right},
};
// clang-format on

// The printed page 2 behind its boxes.
// clang-format off
const kit::PrintedText Paper2[] = {
    {8, 6, 118, 22, kit::Ink::Label, u"死亡保険金受取人"},
    {8, 32, 78, 22, kit::Ink::Codes, u"フリガナ"}, {270, 32, 46, 22, kit::Ink::Codes, u"氏名"},
    {480, 32, 36, 22, kit::Ink::Codes, u"続柄"}, {590, 32, 46, 22, kit::Ink::Codes, u"割合"},
    {684, 32, 20, 22, kit::Ink::Codes, u"%"},
    {8, 76, 118, 22, kit::Ink::Label, u"指定代理請求特約"},
    {8, 102, 78, 22, kit::Ink::Codes, u"フリガナ"}, {270, 102, 46, 22, kit::Ink::Codes, u"氏名"},
    {480, 102, 36, 22, kit::Ink::Codes, u"続柄"},
    {0, 148, 808, 18, kit::Ink::Section, u"ご契約内容　　　　　　　　払込期間　　　　　　　保険金額（十万円）"},
    {8, 172, 188, 22, kit::Ink::Label, u"主契約"}, {234, 172, 50, 22, kit::Ink::Codes, u"歳払済"},
    {8, 220, 78, 22, kit::Ink::Label, u"払込方法"}, {180, 220, 76, 22, kit::Ink::Label, u"払込経路"},
    {400, 220, 196, 22, kit::Ink::Label, u"契約日の特例（生年月日による）"},
    {8, 256, 188, 22, kit::Ink::Label, u"低払いもどし期間型"},
    {8, 310, 98, 22, kit::Ink::Label, u"合計保険料"}, {240, 310, 96, 22, kit::Ink::Label, u"前納回数"},
    {420, 310, 96, 22, kit::Ink::Label, u"前納保険料"},
};
// clang-format on

using application::keepNumber;
using application::keepText;
using application::Kept;

// Page 2 as kept in SULTTP's bag, in the order of restoring: the proxy texts,
// payment, the type, the contract line, the beneficiary and the premiums.
// clang-format off
application::Bindings<Bag> contractBindings()
{
    // Controls are named here by the same strings as in Page2, so a renamed control must be
    // changed in both places.
    return {
        keepNumber<Bag>(u"cbSULTTPType", &Bag::SulttpType, &Bag::setSulttpType),
        keepText<Bag>(u"txtContract01age", &Bag::contract01age, &Bag::setContract01age, Kept::ZeroPad2),
        keepText<Bag>(u"txtContract01payMon", &Bag::contract01payMon, &Bag::setContract01payMon),
    };
}
// clang-format on

const application::Bindings<Bag> &page2Kept()
{
    using namespace application;
    // Built on the first call and kept for the life of the program, so callers may hold the
    // reference. The contract-date tick is not among contractBindings; restoring and saving pass
    // it beside this table.
    static const Bindings<Bag> rows = joined<Bag>({proxyBindings<Bag>(), paymentBindings<Bag>(), contractBindings(),
                                                   beneficiaryBindings<Bag>(), premiumBindings<Bag>()});
    return rows;
}

// The kata of the design and the positions of the type list, in its order.
const char16_t *const kLowCvKatas[] = {u"54歳", u"55歳", u"59歳", u"60歳", u"64歳", u"65歳",
                                       u"69歳", u"70歳", u"85歳", u"15年", u"20年"};

ApplicationProduct sulttpProduct()
{
    ApplicationProduct p;
    p.caption = QStringLiteral("申込書_限定告知型終身医療保険（低払いもどし金型）");
    // The second height, 7140, equals the height of pnlPage2 in Page2, the panel the frame lays
    // into Frame1(1); the two numbers belong together.
    p.frameHeights = {7900, 7140, 3495};
    p.selectTypes = {QStringLiteral("告知書扱")};
    p.premiumClasses = {QStringLiteral("S建")};
    p.clientSize = {13680, 9375};
    p.sizeable = true;
    // SULTTP's own properties include neither the selection method nor the premium basis; with one
    // entry in each list there is no choice to lose.
    p.keepsPage3Lists = false;
    // The paper form asks for the contractor's sex and birth date before the
    // relationship.
    p.tabIndexes = birthDateBeforeRelationship();
    return p;
}

} // namespace

frmMousikomi_SULTTP::frmMousikomi_SULTTP(QWidget *owner)
    : ApplicationForm({&catalogue::LimitedTerm}, sulttpProduct(), owner)
{
}

frmMousikomi_SULTTP::~frmMousikomi_SULTTP() = default;

void frmMousikomi_SULTTP::createProductControls()
{
    // Fills the pointers in w through the slots of Page2. The calls below pass those pointers on,
    // and they are null until this has run.
    buildControls(*this, Page2, w);
    placeProductPanel(w.pnlPage2, Page2, Paper2);
    useBeneficiary(w.cbBeneficiaryType);
    useProxyPair(w.chkHukasuru, w.chkHukasinai);
}

// The concrete type matters, because restoring and saving cast the bag back to it.
std::shared_ptr<ApplicationBag> frmMousikomi_SULTTP::newBag() const { return std::make_shared<Bag>(); }

// This list has the lowest tab index on the panel, 40, so it comes first in the tab order of the
// page.
QWidget *frmMousikomi_SULTTP::firstOfPage2() const { return w.cbBeneficiaryType; }

void frmMousikomi_SULTTP::fillProductLists()
{
    // Cleared first so that a second call does not append the entries twice.
    w.cbBeneficiaryType->clear();
    w.cbBeneficiaryType->addItems({QString(), QStringLiteral("契約者様"), QStringLiteral("下記の通り指定する")});
    application::fillPaymentLists(w.cbPaymentTerm, w.cbPaymentType);
    w.cbSULTTPType->clear();
    // The blank takes position 0, so kata i of the table sits at position i + 1, and that position
    // is what the bag keeps as SulttpType. Reordering kLowCvKatas or inserting in its middle would
    // change the meaning of saved entries and of the writer's eleven marks.
    w.cbSULTTPType->addItem(QString());
    for (const char16_t *kata : kLowCvKatas)
        w.cbSULTTPType->addItem(QString::fromUtf16(kata) + QStringLiteral("低払いもどし期間型"));
}

void frmMousikomi_SULTTP::restoreProductData(const ApplicationBag *base)
{
    // The pointer cast gives null both for no bag and for a bag of another type, so restorePage2
    // meets the two cases alike.
    restorePage2<Bag>(dynamic_cast<const Bag *>(base), page2Kept(), w.chkContractDateYes);
}

// Takes starting values from the plan design, where index 0 is the main contract. The result is
// that of initPremiums alone: a short payment term or an unmatched kata does not change it.
bool frmMousikomi_SULTTP::initProductFromPlan(const CLS_HOSYOU_INFO &info)
{
    application::initPaymentLists(info, w.cbPaymentTerm, w.cbPaymentType);
    // The main contract: its payment term and its sum in units of 10万.
    const QString payment = info.haraiTerm(0);
    // A term of fewer than two characters leaves both the term box and the sum box as they were.
    if (payment.size() >= 2) {
        w.txtContract01age->setText(application::leadingDigits(payment.left(2), 2));
        w.txtContract01payMon->setText(F_GetKetaMoji(info.HokenSum(0), 3, 3, 10));
    }
    // The low-CV type of the main contract's kata ("65歳低CV型").
    if (platform::text::Trim(info.hokenKind(0)) == QString::fromUtf16(SulttpProductName)) {
        // The design ends the kata differently from the text shown in the list, so the match is
        // made on the table's stem plus 低CV型. For "65歳低CV型" the stem is found at i = 5 and
        // position 6 is selected; without a match the list keeps its position.
        const QString kata = info.hokenType(0);
        for (int i = 0; i < int(std::size(kLowCvKatas)); ++i)
            if (kata == QString::fromUtf16(kLowCvKatas[i]) + QStringLiteral("低CV型"))
                w.cbSULTTPType->setListIndex(i + 1);
    }
    return application::initPremiums(info, w.txtGoukeihoukenryou, w.txtMaegarahoukenkai, w.txtMaegarahoukenryou);
}

void frmMousikomi_SULTTP::saveProductData(ApplicationBag &base)
{
    // The reference cast throws std::bad_cast for a bag of another type, before any field is
    // written; newBag supplies the matching type.
    savePage2<Bag>(dynamic_cast<Bag &>(base), page2Kept(), w.chkContractDateYes);
}

// Form and writer are registered under the same catalogue row that the constructor gives the
// frame, so all three must change together.
void registerSULTTP() { registerApplicationForm<frmMousikomi_SULTTP>(catalogue::LimitedTerm, sulttpWriterFactory()); }

} // namespace plenora
