/*
 * Lays out and binds a coverage page whose contract lines are for display only. fields() describes
 * each control once, with its place and the bag members it is read from and written to; shown()
 * turns those rows into the controls and bindings that the constructor passes to the base page
 * together with the printed labels of Paper. The beneficiary and claimant blocks are not among the
 * rows: buildOwn adds them at fixed origins. Their labels stand in Paper at page coordinates, so a
 * block and its labels have to be moved together.
 */
#include "second/screens/CoveragePage.h"
#include "second/screens/ScreenKinds.h"

#include "second/core/CLS_MOUSIKOMI09BHENSYU.h"

#include "applications/blocks/FormTable.h"

using namespace Qt::StringLiterals;

namespace quorin {

namespace {

using namespace platform::ui;
using namespace plenora::application;
using namespace plenora::application::table;
using plenora::kit::Ink;
using Bag = CLS_MOUSIKOMI09BHENSYU;

// The coverage of 入院保障保険（終身型 09）, one row per field, every line
// shown as handed over: the payment, the main contract's daily benefit in
// thousands of yen, the riders' in hundreds, the three-major-diseases rider in
// hundred-thousands, the riders and provisions attached, the total. Places in
// pixels of the page (808 × 419), sections 6 to 11 of the paper form. The
// representative forms write the bag with rows of their own.
std::vector<plenora::kit::PageField<Bag>> fields()
{
    using namespace plenora::kit::fields;
    using plenora::kit::FieldState;
    using Align = plenora::kit::FieldAlign;
    // Only the tick rows take a state argument, so this name serves them alone; the list and text
    // rows are given none.
    constexpr FieldState Locked = FieldState::Locked;
    // An index, not a flag: it points into the list of keeping rules that shown() hands to
    // shownFields, where entry 0 is Kept::Trimmed. If another rule is put in front of that entry,
    // every text row changes its way of keeping, so new rules belong at the end.
    constexpr int Trimmed = 0; // the one keeping group
    // clang-format off
    return {
        apart(list<Bag>(u"cbPaymentTerm", {96, 152, 90, 22}, 20, &Bag::paymentterms, &Bag::setPaymentterms, 0, {})),
        apart(list<Bag>(u"cbPaymentType", {280, 152, 150, 22}, 21, &Bag::paymenttype, &Bag::setPaymenttype, 0, {})),
        apart(tick<Bag>(u"chkContract01TermChk", u"終身", {330, 204, 56, 22}, 22, Locked, &Bag::contract01termchk, &Bag::setContract01termchk, {})),
        textApart<Bag>(u"txtContract01term", {330, 228, 36, 22}, 23, Align::Centre, &Bag::contract01term, &Bag::setContract01term, Trimmed, 0),
        textApart<Bag>(u"txtContract01payMon", {414, 204, 60, 22}, 24, Align::Right, &Bag::contract01payMon, &Bag::setContract01payMon, Trimmed, 0),
        textApart<Bag>(u"txtContract02payMon", {414, 228, 60, 22}, 25, Align::Right, &Bag::contract02payMon, &Bag::setContract02payMon, Trimmed, 0),
        textApart<Bag>(u"txtContract03payMon", {414, 254, 60, 22}, 26, Align::Right, &Bag::contract03payMon, &Bag::setContract03payMon, Trimmed, 0),
        textApart<Bag>(u"txtContract04payMon", {414, 278, 60, 22}, 27, Align::Right, &Bag::contract04paymon, &Bag::setContract04paymon, Trimmed, 0),
        textApart<Bag>(u"txtContract05payMon", {414, 302, 60, 22}, 28, Align::Right, &Bag::contract05payMon, &Bag::setContract05payMon, Trimmed, 0),
        textApart<Bag>(u"txtContract06payMon", {414, 326, 60, 22}, 29, Align::Right, &Bag::contract06paymon, &Bag::setContract06paymon, Trimmed, 0),
        apart(tick<Bag>(u"chkSpecialContract01Yes", u"付加する", {200, 354, 80, 20}, 30, Locked, &Bag::specialcontract01yes, &Bag::setSpecialcontract01yes, {})),
        apart(tick<Bag>(u"chkSpecialContract02Yes", u"付加する", {200, 376, 80, 20}, 31, Locked, &Bag::specialcontract02yes, &Bag::setSpecialcontract02yes, {})),
        apart(tick<Bag>(u"chkSpecialContract03Yes", u"付加する", {200, 398, 80, 20}, 32, Locked, &Bag::specialcontract03yes, &Bag::setSpecialcontract03yes, {})),
        apart(tick<Bag>(u"chkSpecialContract04Yes", u"付加する", {720, 204, 80, 20}, 33, Locked, &Bag::specialcontract04yes, &Bag::setSpecialcontract04yes, {})),
        apart(tick<Bag>(u"chkSpecialContract05Yes", u"付加する", {720, 228, 80, 20}, 34, Locked, &Bag::specialcontract05yes, &Bag::setSpecialcontract05yes, {})),
        textApart<Bag>(u"txtGoukeihoukenryou", {640, 380, 160, 24}, 40, Align::Right, &Bag::premiumtotal, &Bag::setPremiumtotal, Trimmed, 0),
    };
    // clang-format on
}

// Answers the controls and the bindings made from the same rows, so a field added to fields() gets
// both at once and the two cannot drift apart.
const ShownFields<Bag> &shown()
{
    // Built on the first call and kept until the program ends. All pages of this kind share it,
    // and the reference answered stays valid after a page is closed; nothing in it may therefore
    // depend on one page or one bag.
    static const ShownFields<Bag> page = shownFields<Bag>(fields(), {Kept::Trimmed});
    return page;
}

// clang-format off
const plenora::kit::PrintedText Paper[] = {
    {0, 2, 404, 18, Ink::Section, u"6　指定代理請求特約"},
    {8, 24, 88, 22, Ink::Label, u"特約"},
    {8, 52, 88, 22, Ink::Label, u"フリガナ"},
    {8, 80, 88, 22, Ink::Label, u"氏名"},
    {300, 52, 36, 50, Ink::Label, u"続柄"},
    {408, 2, 400, 18, Ink::Section, u"10　死亡保険金受取人"},
    {420, 24, 88, 22, Ink::Label, u"受取人"},
    {420, 52, 88, 22, Ink::Label, u"フリガナ"},
    {420, 80, 88, 22, Ink::Label, u"氏名"},
    {712, 52, 36, 22, Ink::Label, u"割合"},
    {794, 52, 14, 22, Ink::Codes, u"%"},
    {712, 80, 36, 44, Ink::Label, u"続柄"},
    {0, 130, 808, 18, Ink::Section, u"7　払込方法・払込経路"},
    {8, 152, 84, 22, Ink::Label, u"払込方法"},
    {200, 152, 76, 22, Ink::Label, u"払込経路"},
    {0, 180, 520, 18, Ink::Section, u"8　主契約・特約"},
    {8, 204, 318, 46, Ink::Label, u"入院保障保険（終身型09）〈60日型〉　終身"},
    {368, 228, 20, 22, Ink::Codes, u"歳"},
    {476, 204, 40, 22, Ink::Codes, u"000円"},
    {476, 228, 40, 22, Ink::Codes, u"000円"},
    {8, 254, 400, 22, Ink::Label, u"生活習慣病入院給付特約（09）〈180日型〉"},
    {476, 254, 40, 22, Ink::Codes, u"00円"},
    {8, 278, 400, 22, Ink::Label, u"生活習慣病入院給付特約（09）〈無制限型〉"},
    {476, 278, 40, 22, Ink::Codes, u"00円"},
    {8, 302, 400, 22, Ink::Label, u"女性疾病入院・手術給付特約（Ⅱ型）〈180日型〉"},
    {476, 302, 40, 22, Ink::Codes, u"00円"},
    {8, 326, 400, 22, Ink::Label, u"3大疾病診断給付特約（03）　80歳まで"},
    {476, 326, 60, 22, Ink::Codes, u"00000円"},
    {8, 354, 188, 20, Ink::Label, u"退院後療養給付特約"},
    {8, 376, 188, 20, Ink::Label, u"先進医療給付特約（12）"},
    {8, 398, 188, 20, Ink::Label, u"特定疾患給付特約（03）"},
    {528, 180, 280, 18, Ink::Section, u"9　終身払込のとき"},
    {528, 204, 188, 20, Ink::Label, u"入院時手術給付特約"},
    {528, 228, 188, 20, Ink::Label, u"無事故割引特則"},
    {528, 358, 280, 18, Ink::Section, u"11　合計保険料"},
    {528, 380, 108, 24, Ink::Label, u"合計保険料"},
    {802, 380, 6, 24, Ink::Codes, u"円"},
};
// clang-format on

class Coverage09B final : public BeneficiaryCoveragePage<Bag>
{
public:
    // The amount boxes hold only the leading digits, and Paper prints the noughts to their right:
    // a 5 reads as 5,000 yen in txtContract01payMon, as 500 yen in txtContract03payMon and as
    // 500,000 yen in txtContract06payMon. A change of unit therefore needs the printed text
    // changed as well. The total has only 円 after it and is shown in full. The arguments come from
    // static data and use nothing of the object, which is not yet built at this point.
    Coverage09B()
        : BeneficiaryCoveragePage<Bag>(Paper, shown().controls, shown().bindings)
    {
    }

private:
    // The claimant is section 6 at the left, the beneficiary section 10 at
    // the right.
    std::vector<QWidget *> buildOwn(QWidget &page) override { return buildBlocks(page, {412, 24}, {0, 24}, false); }
};

} // namespace

// The page class is local to this file, so other code creates it here and sees it only as a
// CoveragePage. The caller owns the result.
std::unique_ptr<CoveragePage> makeCoverage09B() { return std::make_unique<Coverage09B>(); }

} // namespace quorin
