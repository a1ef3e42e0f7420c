/*
 * Builds page 2 of the entry form for the two whole-life medical (09) products and moves its
 * values three ways: from the plan's design into the boxes, from a kept bag into the boxes, and
 * from the boxes into a bag. Tables drive this: Page2 places the controls, page2Kept() serves both
 * restoring and saving, and Riders leads from a rider's name to its boxes. createProductControls()
 * has to run before any method that touches a control, because it fills the pointers in a1. The
 * product in hand decides whether the beneficiary list is open.
 */
#include "applications/09a/frmMousikomi_IRyouA1.h"

#include "applications/09a/CLS_MOUSIKOMIIRYOUA1.h"
#include "applications/09a/CLS_MOUSIKOMIIRYOUA1HENSYU.h"
#include "applications/frame/ApplicationRegistration.h"
#include "applications/blocks/ApplicationRules.h"
#include "applications/blocks/FormTable.h"
#include "applications/frame/Page2Blocks.h"
#include "applications/kit/PaperPicture.h"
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
using A = frmMousikomi_IRyouA1::Controls;
using Bag = CLS_MOUSIKOMIIRYOUA1HENSYU;

namespace {

using namespace application::table;

// Page 2, on its own panel that the frame lays into Frame1(1), in the tab
// order of its saved entries.
// clang-format off
const ControlSpec Page2[] = {
    {Panel, u"pnlPage2", slot<&A::pnlPage2>, {}, {}, {0, 0, 12120, 6930}},
    {List, u"cbBeneficiaryType", slot<&A::cbBeneficiaryType>, u"pnlPage2", {}, px(134, 4, 160, 22), 0, {}, Open, 37},
    {Text, u"txtBeneficiaryNameFuri", {}, u"pnlPage2", {}, px(92, 30, 170, 22), 17, HalfKana, Open, 38, false, Left},
    {Text, u"txtBeneficiaryName", {}, u"pnlPage2", {}, px(322, 30, 150, 22), 12, Hira, Open, 39, false, Left},
    {Text, u"txtBeneficiaryPercentage", {}, u"pnlPage2", {}, px(644, 30, 40, 22), 3, None, Open, 40, false, Centre},
    {Multi, u"txtBeneficiaryRelationship", {}, u"pnlPage2", {}, px(524, 28, 60, 36), 4, Hira, Open, 41},
    {Tick, u"chkHukasuru", slot<&A::chkHukasuru>, u"pnlPage2", u"付加する", px(134, 70, 80, 22), 0, {}, {}, 42},
    {Tick, u"chkHukasinai", slot<&A::chkHukasinai>, u"pnlPage2", u"付加しない", px(224, 70, 90, 22), 0, {}, {}, 43},
    {Text, u"txtSubstituteNameFuri", {}, u"pnlPage2", {}, px(92, 96, 170, 22), 16, HalfKana, Locked, 44, false, Left},
    {Text, u"txtSubstituteName", {}, u"pnlPage2", {}, px(322, 96, 150, 22), 10, Hira, Locked, 45, false, Left},
    {Multi, u"txtSubstituteRelationship", {}, u"pnlPage2", {}, px(524, 94, 60, 36), 4, Hira, Locked, 46},
    {List, u"cbInsuranceSelect", slot<&A::cbInsuranceSelect>, u"pnlPage2", {}, px(92, 138, 260, 22), 0, {}, Locked, 47},
    {List, u"cbPaymentTerm", slot<&A::cbPaymentTerm>, u"pnlPage2", {}, px(440, 138, 80, 22), 0, {}, Locked, 48},
    {List, u"cbPaymentType", slot<&A::cbPaymentType>, u"pnlPage2", {}, px(610, 138, 120, 22), 0, {}, Locked, 49},
    {Tick, u"chkContractDateYes", slot<&A::chkContractDateYes>, u"pnlPage2", u"はい", px(204, 164, 60, 22), 0, {}, {}, 50},
    {Tick, u"chkContract01TypeChk", slot<&A::chkContract01TypeChk>, u"pnlPage2", u"終身", px(396, 214, 56, 20), 0, {}, Off, 51},
    {Text, u"txtContract01age", slot<&A::txtContract01age>, u"pnlPage2", {}, px(456, 214, 30, 20), 2, None, Locked, 52, false, Centre},
    {Text, u"txtContract01payMon", slot<&A::txtContract01payMon>, u"pnlPage2", {}, px(548, 214, 44, 20), 3, None, Locked, 53, false, Right},
    {Text, u"txtContract02payMon", slot<&A::txtContract02payMon>, u"pnlPage2", {}, px(548, 238, 44, 20), 3, None, Locked, 54, false, Right},
    {Text, u"txtContract03payMon", slot<&A::txtContract03payMon>, u"pnlPage2", {}, px(548, 262, 44, 20), 3, None, Locked, 55, false, Right},
    {Text, u"txtContract04payMon", slot<&A::txtContract04payMon>, u"pnlPage2", {}, px(548, 286, 44, 20), 2, None, Locked, 56, false, Right},
    {Tick, u"chkContract05returnMonChk", slot<&A::chkContract05returnMonChk>, u"pnlPage2", u"付加", px(330, 310, 56, 20), 0, {}, Off, 57},
    {Tick, u"chkContract05payMonChk", slot<&A::chkContract05payMonChk>, u"pnlPage2", u"終身", px(396, 310, 56, 20), 0, {}, Off, 58},
    {Text, u"txtContract05age", slot<&A::txtContract05age>, u"pnlPage2", {}, px(456, 310, 30, 20), 2, None, Locked, 59, false, Centre},
    {Text, u"txtContract05payMon", slot<&A::txtContract05payMon>, u"pnlPage2", {}, px(548, 310, 44, 20), 3, None, Locked, 60, false, Right},
    {Tick, u"chkContract06payMonChk", slot<&A::chkContract06payMonChk>, u"pnlPage2", u"終身", px(396, 334, 56, 20), 0, {}, Off, 61},
    {Text, u"txtContract06age", slot<&A::txtContract06age>, u"pnlPage2", {}, px(456, 334, 30, 20), 2, None, Locked, 62, false, Centre},
    {Text, u"txtContract06payMon", slot<&A::txtContract06payMon>, u"pnlPage2", {}, px(548, 334, 44, 20), 2, None, Locked, 63, false, Right},
    {Text, u"txtContract07periodAge", slot<&A::txtContract07periodAge>, u"pnlPage2", {}, px(456, 358, 30, 20), 2, None, Locked, 64, false, Centre},
    {Text, u"txtContract07payMon", slot<&A::txtContract07payMon>, u"pnlPage2", {}, px(548, 358, 44, 20), 4, None, Locked, 65, false, Right},
    {Text, u"txtContract08periodAge", slot<&A::txtContract08periodAge>, u"pnlPage2", {}, px(456, 382, 30, 20), 2, None, Locked, 66, false, Centre},
    {Text, u"txtContract08payMon", slot<&A::txtContract08payMon>, u"pnlPage2", {}, px(548, 382, 44, 20), 4, None, Locked, 67, false, Right},
    {Tick, u"chkSpecialProvideChk1", slot<&A::chkSpecialProvideChk1>, u"pnlPage2", u"付加", px(150, 426, 56, 22), 0, {}, Off, 68},
    {Tick, u"chkSpecialProvideChk2", slot<&A::chkSpecialProvideChk2>, u"pnlPage2", u"付加", px(390, 426, 56, 22), 0, {}, Off, 69},
    {Tick, u"chkSpecialProvideChk3", slot<&A::chkSpecialProvideChk3>, u"pnlPage2", u"付加", px(610, 426, 56, 22), 0, {}, Off, 70},
    {Text, u"txtGoukeihoukenryou", slot<&A::txtGoukeihoukenryou>, u"pnlPage2", {}, px(664, 234, 130, 22), 0, None, Locked, 71, false, Right},
    {Text, u"txtMaegarahoukenkai", slot<&A::txtMaegarahoukenkai>, u"pnlPage2", {}, px(664, 290, 40, 22), 2, None, Locked, 72, false, Centre},
    {Text, u"txtMaegarahoukenryou", slot<&A::txtMaegarahoukenryou>, u"pnlPage2", {}, px(664, 346, 130, 22), 0, None, Locked, 73, false, Right},
};
// clang-format on

// The printed page 2 behind its boxes.
// clang-format off
const kit::PrintedText Paper2[] = {
    {8, 4, 122, 22, kit::Ink::Label, u"死亡保険金受取人"},
    {8, 30, 80, 22, kit::Ink::Codes, u"フリガナ"}, {272, 30, 46, 22, kit::Ink::Codes, u"氏名"},
    {482, 30, 38, 22, kit::Ink::Codes, u"続柄"}, {594, 30, 46, 22, kit::Ink::Codes, u"割合"},
    {688, 30, 20, 22, kit::Ink::Codes, u"%"},
    {8, 70, 122, 22, kit::Ink::Label, u"指定代理請求特約"},
    {8, 96, 80, 22, kit::Ink::Codes, u"フリガナ"}, {272, 96, 46, 22, kit::Ink::Codes, u"氏名"},
    {482, 96, 38, 22, kit::Ink::Codes, u"続柄"},
    {8, 138, 80, 22, kit::Ink::Label, u"保険種類"}, {360, 138, 76, 22, kit::Ink::Label, u"払込方法"},
    {530, 138, 76, 22, kit::Ink::Label, u"払込経路"},
    {8, 164, 192, 22, kit::Ink::Label, u"契約日の特例（生年月日による）"},
    {0, 192, 808, 18, kit::Ink::Section, u"ご契約内容　　　　　　　　　　　　　　　　　　　　払込期間　　　　給付金・保険金額"},
    {8, 214, 318, 20, kit::Ink::Label, u"主契約（終身医療保険（09））　入院給付金日額"}, {490, 214, 54, 20, kit::Ink::Codes, u"歳払済"},
    {8, 238, 318, 20, kit::Ink::Label, u"生活習慣病入院給付特約(09)"},
    {8, 262, 318, 20, kit::Ink::Label, u"女性疾病入院・手術給付特約(Ⅰ型)"},
    {8, 286, 318, 20, kit::Ink::Label, u"3大疾病診断給付特約(03)"},
    {8, 310, 318, 20, kit::Ink::Label, u"介護終身保険特約（CVなしは付加）"}, {490, 310, 54, 20, kit::Ink::Codes, u"歳払済"},
    {8, 334, 318, 20, kit::Ink::Label, u"介護終身給付特約"}, {490, 334, 54, 20, kit::Ink::Codes, u"歳払済"},
    {8, 358, 318, 20, kit::Ink::Label, u"非更新型家族収入特約Ⅰ型A＜５年保証定額型＞"}, {490, 358, 54, 20, kit::Ink::Codes, u"歳まで"},
    {8, 382, 318, 20, kit::Ink::Label, u"生活障害保障型逓減定期保険特約"}, {490, 382, 54, 20, kit::Ink::Codes, u"歳まで"},
    {596, 214, 40, 20, kit::Ink::Codes, u"百円"}, {596, 238, 40, 20, kit::Ink::Codes, u"百円"},
    {596, 262, 40, 20, kit::Ink::Codes, u"百円"}, {596, 286, 40, 20, kit::Ink::Codes, u"十万円"},
    {596, 310, 40, 20, kit::Ink::Codes, u"十万円"}, {596, 334, 40, 20, kit::Ink::Codes, u"十万円"},
    {596, 358, 40, 20, kit::Ink::Codes, u"万円"}, {596, 382, 40, 20, kit::Ink::Codes, u"万円"},
    {0, 406, 808, 18, kit::Ink::Section, u"特則"},
    {8, 426, 138, 22, kit::Ink::Label, u"退院後療養給付特約"}, {214, 426, 172, 22, kit::Ink::Label, u"先進医療給付特約(12)"},
    {454, 426, 152, 22, kit::Ink::Label, u"特定疾患給付特約(03)"},
    {664, 212, 130, 20, kit::Ink::Label, u"合計保険料"}, {664, 268, 130, 20, kit::Ink::Label, u"前納回数"},
    {664, 324, 130, 20, kit::Ink::Label, u"前納保険料"},
};
// clang-format on

using application::keepNumber;
using application::keepText;
using application::Kept;

// Page 2 as kept in the bag, in the order of restoring: the frame's blocks
// (the beneficiary's texts only under "下記のとおり指定", the proxy's only with
// "付加する"), the plan, the contract rows and special provisions, the premiums.
const application::Bindings<Bag> &page2Kept()
{
    // clang-format off
    static const application::Bindings<Bag> table = application::joined<Bag>({
        application::beneficiaryBindings<Bag>(),
        application::proxyBindings<Bag>(),
        {
            keepNumber<Bag>(u"cbInsuranceSelect", &Bag::insuranceselect, &Bag::setInsuranceselect),
            keepNumber<Bag>(u"cbPaymentTerm", &Bag::paymentterms, &Bag::setPaymentterms),
            keepNumber<Bag>(u"cbPaymentType", &Bag::paymenttype, &Bag::setPaymenttype),
            keepNumber<Bag>(u"chkContract01TypeChk", &Bag::contract01typechk, &Bag::setContract01typechk, Kept::Tick),
            keepText<Bag>(u"txtContract01age", &Bag::contract01age, &Bag::setContract01age, Kept::ZeroPad2),
            keepText<Bag>(u"txtContract01payMon", &Bag::contract01payMon, &Bag::setContract01payMon),
            keepText<Bag>(u"txtContract02payMon", &Bag::contract02payMon, &Bag::setContract02payMon),
            keepText<Bag>(u"txtContract03payMon", &Bag::contract03payMon, &Bag::setContract03payMon),
            keepText<Bag>(u"txtContract04payMon", &Bag::contract04paymon, &Bag::setContract04paymon),
            keepNumber<Bag>(u"chkContract05returnMonChk", &Bag::contract05returnmonchk, &Bag::setContract05returnmonchk, Kept::Tick),
            keepNumber<Bag>(u"chkContract05payMonChk", &Bag::contract05paymonchk, &Bag::setContract05paymonchk, Kept::Tick),
            keepText<Bag>(u"txtContract05age", &Bag::contract05age, &Bag::setContract05age, Kept::ZeroPad2),
            keepText<Bag>(u"txtContract05payMon", &Bag::contract05payMon, &Bag::setContract05payMon),
            keepNumber<Bag>(u"chkContract06payMonChk", &Bag::contract06paymonchk, &Bag::setContract06paymonchk, Kept::Tick),
            keepText<Bag>(u"txtContract06age", &Bag::contract06age, &Bag::setContract06age, Kept::ZeroPad2),
            keepText<Bag>(u"txtContract06payMon", &Bag::contract06paymon, &Bag::setContract06paymon),
            keepText<Bag>(u"txtContract07periodAge", &Bag::contract07periodage, &Bag::setContract07periodage, Kept::ZeroPad2),
            keepText<Bag>(u"txtContract07payMon", &Bag::contract07paymon, &Bag::setContract07paymon),
            keepText<Bag>(u"txtContract08periodAge", &Bag::contract08periodage, &Bag::setContract08periodage, Kept::ZeroPad2),
            keepText<Bag>(u"txtContract08payMon", &Bag::contract08paymon, &Bag::setContract08paymon),
            keepNumber<Bag>(u"chkSpecialProvideChk1", &Bag::specialprovidechk1, &Bag::setSpecialprovidechk1, Kept::Tick),
            keepNumber<Bag>(u"chkSpecialProvideChk2", &Bag::specialprovidechk2, &Bag::setSpecialprovidechk2, Kept::Tick),
            keepNumber<Bag>(u"chkSpecialProvideChk3", &Bag::specialprovidechk3, &Bag::setSpecialprovidechk3, Kept::Tick),
        },
        application::premiumBindings<Bag>(),
    });
    // clang-format on
    return table;
}

// The two products of the form, each with the slot it keeps its entries in.
const catalogue::Product *const Products[] = {&catalogue::MedicalWholeLife09Cv, &catalogue::MedicalWholeLife09NoCv};

// A rider of the design on the paper form: the row whose amount box takes
// its sum, counted in the row's boxes (F_GetKetaMoji's count, position and
// unit), and the row's other boxes: the "付加" mark, the paid-for-life tick
// with the payment-end age, or the end age of its period.
struct RiderRow
{
    // Compared whole with the design's name after F_ChgKakko and Trim, so every character and
    // bracket counts. The names (CVなし) and (CVあり) of 介護終身保険特約 lead to the same boxes of row 05;
    // only the first also sets a mark.
    const char16_t *name;
    // Null for the three special provisions, which have a tick and no sum.
    TextBox *A::*amount = nullptr;
    // The first two riders carry 5, 3 and 1, the same arguments as the main contract, so a sum of
    // 5,000 shows as 50 there too.
    qint16 boxes = 0;
    qint16 position = 0;
    // Goes with the unit printed beside the box in Paper2: 10 on the rows in 十万円, 1 on those in 百円
    // or 万円. A change to one needs the other checked.
    qint16 unit = 1;
    CheckBox *A::*mark = nullptr;
    // A row that sets this must set age as well: initProductFromPlan() tests only this pointer and
    // then uses both.
    CheckBox *A::*forLife = nullptr;
    TextBox *A::*age = nullptr;
    // Filled from the insured period, hokenTerm(), whereas age above comes from the payment
    // period, haraiTerm(). No row of the table uses both.
    TextBox *A::*periodAge = nullptr;
};
// clang-format off
const RiderRow Riders[] = {
    {u"生活習慣病入院給付特約(09)", &A::txtContract02payMon, 5, 3, 1},
    {u"女性疾病入院・手術給付特約(Ⅰ型)", &A::txtContract03payMon, 5, 3, 1},
    {u"3大疾病診断給付特約(03)", &A::txtContract04payMon, 2, 2, 10},
    {u"介護終身保険特約(CVなし)", &A::txtContract05payMon, 3, 3, 10, &A::chkContract05returnMonChk, &A::chkContract05payMonChk, &A::txtContract05age},
    {u"介護終身保険特約(CVあり)", &A::txtContract05payMon, 3, 3, 10, nullptr, &A::chkContract05payMonChk, &A::txtContract05age},
    {u"介護終身給付特約", &A::txtContract06payMon, 2, 2, 10, nullptr, &A::chkContract06payMonChk, &A::txtContract06age},
    {u"非更新型家族収入特約Ⅰ型A＜５年保証定額型＞", &A::txtContract07payMon, 4, 4, 1, nullptr, nullptr, nullptr, &A::txtContract07periodAge},
    {u"生活障害保障型逓減定期保険特約", &A::txtContract08payMon, 4, 4, 1, nullptr, nullptr, nullptr, &A::txtContract08periodAge},
    {u"退院後療養給付特約", nullptr, 0, 0, 1, &A::chkSpecialProvideChk1},
    {u"先進医療給付特約(12)", nullptr, 0, 0, 1, &A::chkSpecialProvideChk2},
    {u"特定疾患給付特約(03)", nullptr, 0, 0, 1, &A::chkSpecialProvideChk3},
};
// clang-format on

// A payment period on a contract row: paid for life (the tick, no age), or
// the payment-end age as the two boxes take it ("60歳" → 60, "5年" → 05); a
// text of one character leaves the row.
void paymentPeriod(const QString &period, CheckBox *forLife, TextBox *age)
{
    // Trimming serves this comparison only; the length test and periodBoxes() below get the text
    // as it came.
    if (platform::text::Trim(period) == u"終身") {
        forLife->setValue(1);
        // Emptied so that the row does not show a payment-end age beside the paid-for-life tick.
        age->setText(QString());
    } else if (period.size() >= 2) {
        // Only the age is written on this branch; the tick keeps the state it had. An empty
        // period, like one of a single character, changes neither control.
        age->setText(application::periodBoxes(period));
    }
}

} // namespace

// Hands the base both products and the shared product description. No page 2 control is made here,
// since a base constructor cannot reach the overrides of this class; that is left to
// createProductControls().
frmMousikomi_IRyouA1::frmMousikomi_IRyouA1(QWidget *owner)
    : ApplicationForm({std::begin(Products), std::end(Products)}, medicalWholeLifeProduct(), owner)
{
}

frmMousikomi_IRyouA1::~frmMousikomi_IRyouA1() = default;

void frmMousikomi_IRyouA1::createProductControls()
{
    // Has to come first: it stores the new controls in a1, and the calls below read the panel, the
    // list and the ticks from there.
    buildControls(*this, Page2, a1);
    placeProductPanel(a1.pnlPage2, Page2, Paper2);
    // The beneficiary's and the proxy's text boxes have no slot in Page2, so a1 does not know
    // them. The frame is given the list and the pair of ticks that govern them, and
    // restoreProductData() reaches the beneficiary's texts through beneficiary()->boxes.
    useBeneficiary(a1.cbBeneficiaryType);
    useProxyPair(a1.chkHukasuru, a1.chkHukasinai);
}

// The concrete type matters: saveProductData() and restoreProductData() both cast the bag back to
// it.
std::shared_ptr<ApplicationBag> frmMousikomi_IRyouA1::newBag() const { return std::make_shared<Bag>(); }

bool frmMousikomi_IRyouA1::namesBeneficiary() const
{
    // Entry 0 of the design is the main contract. Without a design the answer is false, the same
    // as for the product with cash value, so restoring then closes the beneficiary list.
    return design() && design()->hokenKind(0) == QStringView(IRyouA2ProductName);
}

QWidget *frmMousikomi_IRyouA1::firstOfPage2() const
{
    // The order follows the tab order of the page. With the product that has cash value the
    // beneficiary list is closed, and the proxy tick is tried next.
    if (a1.cbBeneficiaryType->isEnabled())
        return a1.cbBeneficiaryType;
    if (a1.chkHukasuru->isEnabled())
        return a1.chkHukasuru;
    // The last resort, returned without asking whether it is enabled, so the caller always gets a
    // control.
    return a1.chkContractDateYes;
}

// The order of the entries is a rule of the stored data: the bag keeps positions, not texts.
// Moving 下記のとおり指定 away from position 2, for example, would change the meaning of bags already
// kept, and the writer prints the beneficiary only for position 2 of the insurance list.
void frmMousikomi_IRyouA1::fillProductLists()
{
    const auto fill = [](ComboBox *list, const QStringList &entries) {
        // Emptied first, so that a second call does not append the entries again behind the old
        // ones.
        list->clear();
        list->addItems(entries);
    };
    // The empty string takes position 0, the blank entry that restoreProductData() selects when
    // the product names no beneficiary.
    fill(a1.cbBeneficiaryType, {QString(), QStringLiteral("保険契約者様"), QStringLiteral("下記のとおり指定")});
    // The second product's entry is spelled out and is not IRyouA2ProductName. That does no harm
    // to the choice, because the code here selects by position and compares product names only
    // with the design's text.
    fill(a1.cbInsuranceSelect,
         {QString(), QString::fromUtf16(IRyouA1ProductName), QStringLiteral("無解約払いもどし金型終身医療保険(09)")});
    application::fillPaymentLists(a1.cbPaymentTerm, a1.cbPaymentType);
}

void frmMousikomi_IRyouA1::restoreProductData(const ApplicationBag *base)
{
    // Null for a missing bag and for one of another type. Both blocks around restorePage2() are
    // then skipped, and the null is passed on to it.
    const auto *bag = dynamic_cast<const Bag *>(base);
    const bool named = namesBeneficiary();
    // Opened ahead of restorePage2(), whose table starts with the beneficiary's bindings, so that
    // these meet an open list.
    if (bag && named)
        setFieldOpen(a1.cbBeneficiaryType, true);
    restorePage2<Bag>(bag, page2Kept(), a1.chkContractDateYes);
    if (bag && !named) {
        // The product with cash value names no death beneficiary, whatever
        // the entries hold.
        a1.cbBeneficiaryType->setListIndex(0);
        // Closing comes after restorePage2(), so that nothing the bag brings back can have the
        // last word over the product's rule.
        setFieldOpen(a1.cbBeneficiaryType, false);
        // Setting the list to blank is not relied on to empty the texts; each box is cleared as
        // well, or a restored name could stay behind the closed list.
        for (QWidget *box : beneficiary()->boxes)
            application::setTextOf(box, QString());
    }
}

// Fills page 2 from the design, with the main contract at position 0 and the riders at 1 to 10.
// The lists must already hold their entries, since the product is chosen by position. The result
// comes from initPremiums() alone: a product or rider that is not recognised does not turn it
// false.
bool frmMousikomi_IRyouA1::initProductFromPlan(const CLS_HOSYOU_INFO &info)
{
    application::initPaymentLists(info, a1.cbPaymentTerm, a1.cbPaymentType);
    const QString product = info.hokenKind(0);
    // Compared as it stands, without the bracket conversion and trimming used for riders. If
    // neither name fits, the insurance list and the beneficiary list stay as they were.
    if (product == QStringView(IRyouA1ProductName)) {
        a1.cbInsuranceSelect->setListIndex(1);
        setFieldOpen(a1.cbBeneficiaryType, false);
    } else if (product == QStringView(IRyouA2ProductName)) {
        // Position 2 is also the value the writer looks for before it prints the beneficiary.
        a1.cbInsuranceSelect->setListIndex(2);
        setFieldOpen(a1.cbBeneficiaryType, true);
    }

    // The main contract's daily amount in hundreds of yen (5,000 → 50).
    a1.txtContract01payMon->setText(F_GetKetaMoji(info.HokenSum(0), 5, 3, 1));
    // The main contract is not in Riders, so its period is set here by the same helper: "終身" ticks
    // the box, "60歳" puts 60 in the age.
    paymentPeriod(info.haraiTerm(0), a1.chkContract01TypeChk, a1.txtContract01age);
    // Starts at 1 because the main contract is done. An empty position matches no name in Riders
    // and passes without effect.
    for (int i = 1; i <= 10; ++i) {
        // The names in Riders must be written in the form this conversion yields, or the rider is
        // passed over without a message.
        const QString name = platform::text::Trim(F_ChgKakko(info.hokenKind(i)));
        // The search runs on after a match, but the names in the table differ from each other, so
        // at most one row applies to a rider.
        for (const RiderRow &row : Riders) {
            if (name != QStringView(row.name))
                continue;
            // The table holds pointers to members, not controls, so one constant table serves
            // every form; a1 supplies the actual control. Each pointer is tested because a row
            // names only the boxes it has.
            if (row.periodAge)
                (a1.*row.periodAge)->setText(application::periodBoxes(info.hokenTerm(i)));
            // Replaces the text and adds nothing up: if two riders of the design lead to the same
            // box, the later one stays.
            if (row.amount)
                (a1.*row.amount)->setText(F_GetKetaMoji(info.HokenSum(i), row.boxes, row.position, row.unit));
            // Ticks are set here and not taken off, so a rider missing from the design leaves its
            // mark as it was.
            if (row.mark)
                (a1.*row.mark)->setValue(1);
            if (row.forLife)
                paymentPeriod(info.haraiTerm(i), a1.*row.forLife, a1.*row.age);
        }
    }
    return application::initPremiums(info, a1.txtGoukeihoukenryou, a1.txtMaegarahoukenkai, a1.txtMaegarahoukenryou);
}

void frmMousikomi_IRyouA1::saveProductData(ApplicationBag &base)
{
    // The cast to a reference throws std::bad_cast for a bag of another type, where restoring
    // would go on with null. The contract-date tick is passed separately because page2Kept() does
    // not list it.
    savePage2<Bag>(dynamic_cast<Bag &>(base), page2Kept(), a1.chkContractDateYes);
}

void registerIRyouA1()
{
    // Uses the same array as the constructor, so form and registration cover the same products.
    // Both get this form class and the same kind of writer; later the design's main contract name
    // and insuranceselect tell them apart. A product added to the array would also need its branch
    // in initProductFromPlan().
    for (const catalogue::Product *p : Products)
        registerApplicationForm<frmMousikomi_IRyouA1>(*p, iryouA1WriterFactory());
}

} // namespace plenora
