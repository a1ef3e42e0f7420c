#include "second/screens/CoveragePage.h"
#include "second/screens/ScreenKinds.h"

#include "second/core/CLS_MOUSIKOMIWLM12HENSYU.h"

#include "applications/blocks/FormTable.h"

#include "platform/ui/CheckBox.h"
#include "platform/ui/TextBox.h"

using namespace Qt::StringLiterals;

namespace quorin {

namespace {

using namespace platform::ui;
using namespace plenora::application;
using namespace plenora::application::table;
using plenora::kit::Ink;
using Bag = CLS_MOUSIKOMIWLM12HENSYU;

// The coverage of 無解約終身医療(12), one row per field: the payment, the
// main contract on its row for life or to an age, two special provisions, two
// riders and the total, shown as handed over. Places in pixels of the page
// (808 × 469). The representative forms write the bag with rows of their own.
// Only the payment indexes are written back; the contract table, the total
// and the product type stay as the hand-over made them (no setter).
std::vector<plenora::kit::PageField<Bag>> fields()
{
    using namespace plenora::kit::fields;
    using plenora::kit::FieldState;
    using Align = plenora::kit::FieldAlign;
    constexpr FieldState Locked = FieldState::Locked;
    constexpr int Shown = 0; // the one keeping group: as handed over, never saved
    // clang-format off
    return {
        apart(list<Bag>(u"cbPaymentTerm", {96, 132, 90, 22}, 20, &Bag::paymentterms, &Bag::setPaymentterms, 0, {})),
        apart(list<Bag>(u"cbPaymentType", {280, 132, 150, 22}, 21, &Bag::paymenttype, &Bag::setPaymenttype, 0, {})),
        apart(tick<Bag>(u"chkContrac01payMonChk", u"終身", {210, 186, 56, 22}, 22, Locked, &Bag::contract01termchk, nullptr, {})),
        textApart<Bag>(u"txtContract01payMon", {300, 186, 70, 22}, 23, Align::Right, &Bag::contract01payMon, nullptr, Shown, 0),
        textApart<Bag>(u"txtContract02age", {210, 210, 36, 22}, 24, Align::Centre, &Bag::contract02age, nullptr, Shown, 0),
        textApart<Bag>(u"txtContract02payMon", {300, 210, 70, 22}, 25, Align::Right, &Bag::contract02payMon, nullptr, Shown, 0),
        apart(tick<Bag>(u"chkContract03returnMonChk", u"付加する", {210, 238, 80, 22}, 26, Locked, &Bag::contract03typechk, nullptr, {})),
        apart(tick<Bag>(u"chkContract04returnMonChk", u"付加する", {210, 262, 80, 22}, 27, Locked, &Bag::contract04typechk, nullptr, {})),
        textApart<Bag>(u"txtContract05payMon", {300, 286, 70, 22}, 28, Align::Right, &Bag::contract05payMon, nullptr, Shown, 0),
        apart(tick<Bag>(u"chkContract06returnMonChk", u"付加する", {210, 310, 80, 22}, 29, Locked, &Bag::contract06termchk, nullptr, {})),
        textApart<Bag>(u"txtGoukeihoukenryou", {112, 372, 160, 24}, 35, Align::Right, &Bag::premiumtotal, nullptr, Shown, 0),
    };
    // clang-format on
}

const ShownFields<Bag> &shown()
{
    static const ShownFields<Bag> page = shownFields<Bag>(fields(), {Kept::Untrimmed, false});
    return page;
}

// clang-format off
const plenora::kit::PrintedText Paper[] = {
    {0, 2, 808, 18, Ink::Section, u"6　指定代理請求特約"},
    {8, 24, 88, 22, Ink::Label, u"特約"},
    {8, 52, 88, 22, Ink::Label, u"フリガナ"},
    {8, 80, 88, 22, Ink::Label, u"氏名"},
    {300, 52, 36, 50, Ink::Label, u"続柄"},
    {0, 110, 808, 18, Ink::Section, u"7　払込方法・払込経路・契約日"},
    {8, 132, 84, 22, Ink::Label, u"払込方法"},
    {200, 132, 76, 22, Ink::Label, u"払込経路"},
    {450, 132, 80, 22, Ink::Label, u"契約日"},
    {534, 132, 200, 22, Ink::Codes, u"年　　月　　日"},
    {0, 162, 400, 18, Ink::Section, u"8　主契約・特約・特則"},
    {8, 186, 196, 46, Ink::Label, u"無解約払いもどし金型終身医療保険（12）"},
    {248, 210, 20, 22, Ink::Codes, u"歳"},
    {8, 238, 196, 22, Ink::Label, u"生活習慣病入院給付特則"},
    {8, 262, 196, 22, Ink::Label, u"3大疾病診断保険料払込免除特則"},
    {8, 286, 196, 22, Ink::Label, u"3大疾病保障終身保険特約（12）"},
    {8, 310, 196, 22, Ink::Label, u"先進医療給付特約（12）"},
    {408, 162, 400, 18, Ink::Section, u"9　死亡保険金受取人"},
    {420, 184, 88, 22, Ink::Label, u"受取人"},
    {420, 212, 88, 22, Ink::Label, u"フリガナ"},
    {420, 240, 88, 22, Ink::Label, u"氏名"},
    {712, 212, 36, 22, Ink::Label, u"割合"},
    {794, 212, 14, 22, Ink::Codes, u"%"},
    {712, 240, 36, 44, Ink::Label, u"続柄"},
    {0, 350, 808, 18, Ink::Section, u"合計保険料・前納保険料"},
    {8, 372, 100, 24, Ink::Label, u"合計保険料"},
    {276, 372, 20, 24, Ink::Codes, u"円"},
    {420, 372, 100, 24, Ink::Label, u"前納保険料"},
    {524, 372, 200, 24, Ink::Codes, u"（記入不要）"},
};
// clang-format on

class CoverageWLM12 final : public BeneficiaryCoveragePage<Bag>
{
public:
    CoverageWLM12()
        : BeneficiaryCoveragePage<Bag>(Paper, shown().controls, shown().bindings)
    {
    }

private:
    std::vector<QWidget *> buildOwn(QWidget &page) override { return buildBlocks(page, {412, 184}, {0, 24}, false); }
    // Paid for life without the three-major-diseases rider, the design names
    // no death beneficiary: the list stays blank and locked.
    void restoreLast(const Bag &) override
    {
        const auto *forLife = m_page->findChild<CheckBox *>(u"chkContrac01payMonChk"_s);
        const auto *rider = m_page->findChild<TextBox *>(u"txtContract05payMon"_s);
        if (forLife->value() == 1 && rider->text().isEmpty())
            m_beneficiary.lockOff();
    }
};

} // namespace

std::unique_ptr<CoveragePage> makeCoverageWLM12() { return std::make_unique<CoverageWLM12>(); }

} // namespace quorin
