/*
 * Builds page 2 of the CIS entry form from tables of controls, printed texts and bag bindings, and
 * moves its values between the design, the boxes and the bag. The kata code and type set by
 * decideType steer the title, page 3's entries, the beneficiary heading and the saved bag, so they
 * must be decided before those are asked for. The boxes exist once createProductControls has run,
 * and the lists need fillProductLists before a position can be chosen in them. Restoring and
 * saving share the same binding rows, so a value returns to the box it came from.
 */
#include "applications/cis/frmMousikomi_CIS.h"

#include "applications/cis/CLS_MOUSIKOMICIS.h"
#include "applications/cis/CLS_MOUSIKOMICISHENSYU.h"
#include "applications/frame/ApplicationRegistration.h"
#include "applications/blocks/FormTable.h"
#include "applications/frame/Page2Blocks.h"
#include "applications/kit/PaperPicture.h"

#include "plan/design/CLS_HOSYOU_INFO.h"
#include "shell/A_CommonFunction.h"

#include "platform/ui/CheckBox.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/ControlTable.h"
#include "platform/ui/LegacyFonts.h"
#include "platform/ui/TextBox.h"
#include "platform/text/StringRules.h"

#include <QLabel>

namespace plenora {

using namespace platform::ui;
using W = frmMousikomi_CIS::Controls;
using Bag = CLS_MOUSIKOMICISHENSYU;

namespace {

using namespace application::table;

// Page 2 of CIS, on its own panel that the frame lays into Frame1(1). The
// places are the paper form's, in twips.
// clang-format off
const ControlSpec Page2[] = {
    {ControlKind::Panel, u"pnlPage2", slot<&W::pnlPage2>, {}, {}, {0, 0, 12120, 3510}},
    {ControlKind::Label, u"picUketori", slot<&W::picUketori>, u"pnlPage2", {}, {90, 60, 1560, 345}},
    {List, u"cbBeneficiaryType", slot<&W::cbBeneficiaryType>, u"pnlPage2", {}, {1710, 30, 2625, 315}, 0, {}, Open, 30},
    {Text, u"txtBeneficiaryNameFuri", {}, u"pnlPage2", {}, {780, 330, 2055, 315}, 17, HalfKana, Open, 31, false, Left},
    {Text, u"txtBeneficiaryName", {}, u"pnlPage2", {}, {780, 660, 3075, 315}, 12, Hira, Open, 32, false, Left},
    {Text, u"txtBeneficiaryPercentage", {}, u"pnlPage2", {}, {4470, 360, 405, 315}, 3, None, Open, 33, false, Centre},
    {Multi, u"txtBeneficiaryRelationship", {}, u"pnlPage2", {}, {5080, 390, 555, 555}, 4, Hira, Open, 34},
    {Tick, u"chkHukasuru", slot<&W::chkHukasuru>, u"pnlPage2", u"付加する", {5760, 360, 2055, 285}, 0, {}, Open, 35},
    {Tick, u"chkHukasinai", slot<&W::chkHukasinai>, u"pnlPage2", u"付加しない", {5760, 690, 2055, 285}, 0, {}, Open, 36},
    {Text, u"txtSubstituteNameFuri", {}, u"pnlPage2", {}, {8910, 360, 2055, 315}, 16, HalfKana, Locked, 37, false, Left},
    {Text, u"txtSubstituteName", {}, u"pnlPage2", {}, {8400, 660, 2595, 315}, 10, Hira, Locked, 38, false, Left},
    {Multi, u"txtSubstituteRelationship", {}, u"pnlPage2", {}, {11550, 660, 465, 435}, 4, Hira, Locked, 39},
    {List, u"cbInsuranceSelect", slot<&W::cbInsuranceSelect>, u"pnlPage2", {}, {540, 1410, 4095, 285}, 0, {}, Locked, 40},
    {List, u"cbPaymentTerm", slot<&W::cbPaymentTerm>, u"pnlPage2", {}, {4860, 1410, 1245, 315}, 0, {}, Locked, 41},
    {List, u"cbPaymentType", slot<&W::cbPaymentType>, u"pnlPage2", {}, {6420, 1410, 2475, 315}, 0, {}, Locked, 42},
    {Tick, u"chkContractDateYes", slot<&W::chkContractDateYes>, u"pnlPage2", u"はい", {11430, 1530, 735, 255}, 0, {}, Open, 43},
    {Text, u"txtContract01age", slot<&W::txtContract01age>, u"pnlPage2", {}, {4020, 2220, 405, 315}, 2, None, Locked, 44, false, Centre},
    {Text, u"txtContract01payMon", slot<&W::txtContract01payMon>, u"pnlPage2", {}, {5130, 2310, 795, 255}, 3, None, Locked, 45, false, Right},
    {Tick, u"chkContract01TypeChk", slot<&W::chkContract01TypeChk>, u"pnlPage2", u"付加する", {2340, 2580, 1035, 255}, 0, {}, Locked, 46},
    {Text, u"txtGoukeihoukenryou", slot<&W::txtGoukeihoukenryou>, u"pnlPage2", {}, {9960, 2040, 1935, 285}, 0, None, Locked, 47, false, Right},
    {Text, u"txtMaegarahoukenkai", slot<&W::txtMaegarahoukenkai>, u"pnlPage2", {}, {8700, 2490, 285, 315}, 2, None, Locked, 48, false, Centre},
    {Text, u"txtMaegarahoukenryou", slot<&W::txtMaegarahoukenryou>, u"pnlPage2", {}, {9960, 2490, 1935, 285}, 0, None, Locked, 49, false, Right},
};
// clang-format on

// The printed page 2 behind its boxes (pixels of the panel).
// clang-format off
const kit::PrintedText Paper2[] = {
    {6, 2, 104, 21, kit::Ink::Label, u"死亡給付金受取人"},
    {6, 22, 44, 21, kit::Ink::Codes, u"フリガナ"}, {6, 44, 44, 21, kit::Ink::Codes, u"氏名"},
    {262, 24, 34, 21, kit::Ink::Codes, u"割合"}, {326, 24, 12, 21, kit::Ink::Codes, u"%"},
    {300, 46, 36, 21, kit::Ink::Codes, u"続柄"},
    {384, 2, 137, 19, kit::Ink::Label, u"指定代理請求特約"},
    {528, 24, 62, 21, kit::Ink::Codes, u"フリガナ"}, {528, 44, 30, 21, kit::Ink::Codes, u"氏名"},
    {738, 44, 30, 21, kit::Ink::Codes, u"続柄"},
    {0, 72, 808, 18, kit::Ink::Section, u"ご契約内容"},
    {324, 114, 83, 14, kit::Ink::Codes, u"払込方法"}, {428, 114, 165, 14, kit::Ink::Codes, u"払込経路"},
    {36, 114, 273, 14, kit::Ink::Codes, u"保険種類"},
    {600, 100, 160, 21, kit::Ink::Label, u"契約日の特例（生年月日による）"},
    {8, 146, 160, 21, kit::Ink::Label, u"主契約（保険期間・払込期間）"}, {298, 148, 40, 21, kit::Ink::Codes, u"歳満了"},
    {398, 154, 96, 17, kit::Ink::Codes, u"万円（年金額）"},
    {8, 172, 144, 17, kit::Ink::Label, u"第1回年金倍額支払特則"},
    {580, 136, 80, 19, kit::Ink::Label, u"合計保険料"},
    {500, 166, 76, 21, kit::Ink::Label, u"前納回数"}, {603, 166, 60, 21, kit::Ink::Codes, u"前納保険料"},
};
// clang-format on

// The beneficiary heading of the Ⅲ・Ⅳ form, laid over the printed one.
const kit::PrintedText Uketori[] = {{0, 0, 104, 23, kit::Ink::Label, u"死亡保険金受取人"}};

using application::keepNumber;
using application::keepText;
using application::Kept;

// Page 2 as kept in CIS's bag, in the order of restoring: the beneficiary,
// the proxy texts, the product type, payment, the main contract and the
// premiums (the proxy pair and the contract-date request are the frame's
// rules, see below).
const application::Bindings<Bag> &page2Kept()
{
    using namespace application;
    // clang-format off
    static const Bindings<Bag> rows = joined<Bag>({
        beneficiaryBindings<Bag>(),
        proxyBindings<Bag>(),
        {keepNumber<Bag>(u"cbInsuranceSelect", &Bag::insuranceselect, &Bag::setInsuranceselect)},
        paymentBindings<Bag>(),
        {keepNumber<Bag>(u"chkContract01TypeChk", &Bag::contract01typechk, &Bag::setContract01typechk, Kept::Tick),
         keepText<Bag>(u"txtContract01age", &Bag::contract01age, &Bag::setContract01age, Kept::ZeroPad2),
         keepText<Bag>(u"txtContract01payMon", &Bag::contract01payMon, &Bag::setContract01payMon)},
        premiumBindings<Bag>(),
    });
    // clang-format on
    return rows;
}

// The product type and the double-payment provision of each kata code.
struct KataRow
{
    // Compared with m_strKataCode as decideType left it.
    const char16_t *code;
    // Position in cbInsuranceSelect, where 0 is the blank entry and 1 to 4 are ＜Ⅰ型＞ to ＜Ⅳ型＞.
    int insuranceSelect;
    // Value for chkContract01TypeChk: 1 ticks it, 0 clears it.
    int doublePayment;
};
// E to H repeat the types of A to D with the provision added: B gives 2 and 0, F gives 2 and 1. A
// code with type 1 or 2 must also stand in decideType's oneTwo list, or the form's type and the
// chosen product type would disagree.
constexpr KataRow KataTable[] = {
    {u"A", 1, 0}, {u"B", 2, 0}, {u"C", 3, 0}, {u"D", 4, 0}, {u"E", 1, 1}, {u"F", 2, 1}, {u"G", 3, 1}, {u"H", 4, 1},
};

// The common stem of the four product type entries; fillProductLists appends the type to it.
const QString kProductType = QStringLiteral("ガン収入保障保険（無解約払いもどし金型）");

ApplicationProduct cisProduct()
{
    ApplicationProduct p;
    p.caption = QStringLiteral("申込書_ガン収入保障保険");
    // The middle height is the same 3510 that pnlPage2 has in the Page2 table, so a change of the
    // panel's height concerns both.
    p.frameHeights = {7900, 3510, 3495};
    p.premiumClasses = {QStringLiteral("S建")};
    p.titlePlace = {3570, 450, 6450, 285};
    p.pastePlace = {9030, 0};
    p.handCursors = false;
    // The paper form asks for the contractor's sex and birth date before the
    // relationship.
    p.tabIndexes = birthDateBeforeRelationship();
    return p;
}

} // namespace

// Only hands the catalogue entry and the layout to the frame. The pointers in w stay null until
// createProductControls runs, which a base constructor could not reach as a virtual call.
frmMousikomi_CIS::frmMousikomi_CIS(QWidget *owner)
    : ApplicationForm({&catalogue::CancerIncome}, cisProduct(), owner)
{
}

frmMousikomi_CIS::~frmMousikomi_CIS() = default;

// Creates the controls first, since each later step uses a pointer or an object name that
// buildControls sets up.
void frmMousikomi_CIS::createProductControls()
{
    buildControls(*this, Page2, w);
    placeProductPanel(w.pnlPage2, Page2, Paper2);
    // Painted at the label's own size: 1560 by 345 twips is 104 by 23 pixels at 15 twips each, the
    // box of the one Uketori text. It covers the printed heading whenever the label is visible.
    w.picUketori->setPixmap(kit::paperPicture(Uketori, w.picUketori->size()));
    const QFont small = platform::ui::formFont(8.25);
    // This box has no slot in Controls, so it is found by its object name; renaming it in Page2
    // means renaming it here.
    findChild<QWidget *>(QStringLiteral("txtSubstituteRelationship"))->setFont(small);
    w.cbInsuranceSelect->setFont(small);
    const QFont bold = platform::ui::formFont(9.75, true);
    w.txtGoukeihoukenryou->setFont(bold);
    w.txtMaegarahoukenryou->setFont(bold);
    // Registers the beneficiary list and the proxy ticks with the frame, which restoreProductData
    // and saveProductData reach again through beneficiary() and proxyPair().
    useBeneficiary(w.cbBeneficiaryType);
    useProxyPair(w.chkHukasuru, w.chkHukasinai);
}

// The bag must be of this concrete type, because saveProductData casts to it.
std::shared_ptr<ApplicationBag> frmMousikomi_CIS::newBag() const { return std::make_shared<Bag>(); }

// The type from the kata code of the main product: the product's code from
// the channel's product list (a product the list lacks has none), then the
// kata's code from the product's own table ("0" when it has none).
bool frmMousikomi_CIS::decideType()
{
    const CLS_HOSYOU_INFO *info = design();
    if (!info)
        return false;
    // No value here means the type cannot be decided; a kata without a code still yields "0" and
    // goes on.
    const std::optional<QString> kata = application::mainKataCode(*info);
    if (!kata)
        return false;
    // Set only after both checks, so a False answer leaves the code and type of the previous
    // opening in place.
    m_strKataCode = *kata;
    static const QStringList oneTwo = {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("E"),
                                       QStringLiteral("F")};
    // "E" gives 1 and "G" gives 2; "0" is not in the list and so gives 2 as well.
    m_iKataType = oneTwo.contains(m_strKataCode) ? 1 : 2;
    return true;
}

// Appends the type to the main product's name, so decideType must have run; anything but type 1
// reads as Ⅲ・Ⅳ型.
QString frmMousikomi_CIS::titleText(const CLS_HOSYOU_INFO &info) const
{
    return platform::text::Trim(
        (info.hokenKind(0) + (m_iKataType == 1 ? QStringLiteral("Ⅰ・Ⅱ型") : QStringLiteral("Ⅲ・Ⅳ型"))));
}

QStringList frmMousikomi_CIS::selectTypeEntries() const
{
    // The single entry stands at position 0, with no blank before it, unlike the list for Ⅲ・Ⅳ.
    if (m_iKataType == 1)
        return {QStringLiteral("告知書扱")};
    return {QString(), QStringLiteral("医師扱"), QStringLiteral("健康診断結果通知扱"), QStringLiteral("告知書扱"),
            QStringLiteral("人間ドック扱")};
}

QWidget *frmMousikomi_CIS::firstOfPage2() const
{
    // A disabled list cannot take the focus, so the first proxy tick stands in. The cast gives
    // both branches of the conditional one common pointer type.
    return w.cbBeneficiaryType->isEnabled() ? static_cast<QWidget *>(w.cbBeneficiaryType) : w.chkHukasuru;
}

// Clears the two product lists before filling them, so a repeated call does not double the
// entries. The order is binding: the bag and KataTable hold positions, not texts.
void frmMousikomi_CIS::fillProductLists()
{
    w.cbInsuranceSelect->clear();
    w.cbInsuranceSelect->addItem(QString());
    for (const char16_t *type : {u"＜Ⅰ型＞", u"＜Ⅱ型＞", u"＜Ⅲ型＞", u"＜Ⅳ型＞"})
        w.cbInsuranceSelect->addItem(kProductType + QString::fromUtf16(type));
    w.cbBeneficiaryType->clear();
    // Position 1 is the contractor, 2 a beneficiary named in the boxes below.
    w.cbBeneficiaryType->addItems({QString(), QStringLiteral("保険契約者様"), QStringLiteral("下記のとおり指定")});
    application::fillPaymentLists(w.cbPaymentTerm, w.cbPaymentType);
}

// Puts a saved bag back into page 2, or the blank state when there is none.
void frmMousikomi_CIS::restoreProductData(const ApplicationBag *base)
{
    // Gives null for a null base and also for a bag of another product; both are then treated as
    // nothing saved.
    const auto *bag = dynamic_cast<const Bag *>(base);
    w.picUketori->setVisible(m_iKataType == 2);
    application::restoreBindings<Bag>(this, page2Kept(), bag);
    // The pair is two ticks but one number in the bag, so it is restored apart from the bindings;
    // the last argument tells that no bag exists.
    application::restoreProxyPair(*proxyPair(), bag ? bag->substituteselect() : 0, !bag);
    application::restoreContractDate(w.chkContractDateYes, creditCardTicked(), bag ? bag->contractdateyes() : 0);
    if (!bag)
        application::lockChoiceBlock(*beneficiary());
}

// Takes the product type, provision, payment, end age, annuity and premiums from the design. It
// needs the kata code from decideType and filled lists.
bool frmMousikomi_CIS::initProductFromPlan(const CLS_HOSYOU_INFO &info)
{
    // A code without a row, such as "0", leaves the product type and the tick as they were.
    for (const KataRow &row : KataTable) {
        if (m_strKataCode == QStringView(row.code)) {
            w.cbInsuranceSelect->setListIndex(row.insuranceSelect);
            w.chkContract01TypeChk->setValue(row.doublePayment);
            break;
        }
    }
    application::initPaymentLists(info, w.cbPaymentTerm, w.cbPaymentType);
    // The insurance and payment end at an age ("60歳" gives 60).
    if (platform::text::Trim(info.hokenTerm(0)).size() > 1)
        w.txtContract01age->setText(info.hokenTerm(0).left(2));
    // The annuity in units of 10,000 yen, as the design shows it.
    w.txtContract01payMon->setText(F_GetKetaMoji(info.HokenSum(0), 3, 3, 1));
    // The answer is that of the premium step alone.
    return application::initPremiums(info, w.txtGoukeihoukenryou, w.txtMaegarahoukenkai, w.txtMaegarahoukenryou);
}

void frmMousikomi_CIS::saveProductData(ApplicationBag &base)
{
    // The reference cast throws std::bad_cast for a bag of another product, where the pointer cast
    // in restoreProductData gives null.
    auto &bag = dynamic_cast<Bag &>(base);
    // The type first: it decides what page 3 keeps.
    bag.setIShuKataCode(m_iKataType);
    application::saveBindings<Bag>(this, page2Kept(), bag);
    // These two values are not among the rows of page2Kept, so they are stored separately,
    // narrowed to 16 bits.
    bag.setSubstituteselect(qint16(application::proxyChoice(*proxyPair())));
    bag.setContractdateyes(qint16(w.chkContractDateYes->value()));
}

// Ties the form and its writer to the same catalogue entry that the constructor hands to the
// frame.
void registerCIS() { registerApplicationForm<frmMousikomi_CIS>(catalogue::CancerIncome, cisWriterFactory()); }

} // namespace plenora
