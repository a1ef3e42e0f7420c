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
constexpr auto ImeOff = ImeMode::Off;

// The coverage of 無解約終身医療(12): the main contract on its row for life
// or to an age, two special provisions, two riders and the total, shown as
// handed over. Places in pixels of the page (808 × 469).
// clang-format off
const ControlSpec Table[] = {
    {List, u"cbPaymentTerm", {}, {}, {}, px(96, 132, 90, 22), 0, {}, Locked, 20},
    {List, u"cbPaymentType", {}, {}, {}, px(280, 132, 150, 22), 0, {}, Locked, 21},
    {Tick, u"chkContrac01payMonChk", {}, {}, u"終身", px(210, 186, 56, 22), 0, {}, Locked, 22},
    {Text, u"txtContract01payMon", {}, {}, {}, px(300, 186, 70, 22), 0, ImeOff, Locked, 23, false, Right},
    {Text, u"txtContract02age", {}, {}, {}, px(210, 210, 36, 22), 0, ImeOff, Locked, 24, false, Centre},
    {Text, u"txtContract02payMon", {}, {}, {}, px(300, 210, 70, 22), 0, ImeOff, Locked, 25, false, Right},
    {Tick, u"chkContract03returnMonChk", {}, {}, u"付加する", px(210, 238, 80, 22), 0, {}, Locked, 26},
    {Tick, u"chkContract04returnMonChk", {}, {}, u"付加する", px(210, 262, 80, 22), 0, {}, Locked, 27},
    {Text, u"txtContract05payMon", {}, {}, {}, px(300, 286, 70, 22), 0, ImeOff, Locked, 28, false, Right},
    {Tick, u"chkContract06returnMonChk", {}, {}, u"付加する", px(210, 310, 80, 22), 0, {}, Locked, 29},
    {Text, u"txtGoukeihoukenryou", {}, {}, {}, px(112, 372, 160, 24), 0, ImeOff, Locked, 35, false, Right},
};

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

// Only the payment indexes are written back; the contract table, the total
// and the product type stay as the hand-over made them.
// clang-format off
const Binding<Bag> Shown[] = {
    keepNumber<Bag>(u"cbPaymentTerm", &Bag::paymentterms, &Bag::setPaymentterms),
    keepNumber<Bag>(u"cbPaymentType", &Bag::paymenttype, &Bag::setPaymenttype),
    keepNumber<Bag>(u"chkContrac01payMonChk", &Bag::contract01termchk, nullptr, Kept::Tick),
    keepText<Bag>(u"txtContract01payMon", &Bag::contract01payMon, nullptr, Kept::Untrimmed),
    keepText<Bag>(u"txtContract02age", &Bag::contract02age, nullptr, Kept::Untrimmed),
    keepText<Bag>(u"txtContract02payMon", &Bag::contract02payMon, nullptr, Kept::Untrimmed),
    keepNumber<Bag>(u"chkContract03returnMonChk", &Bag::contract03typechk, nullptr, Kept::Tick),
    keepNumber<Bag>(u"chkContract04returnMonChk", &Bag::contract04typechk, nullptr, Kept::Tick),
    keepText<Bag>(u"txtContract05payMon", &Bag::contract05payMon, nullptr, Kept::Untrimmed),
    keepNumber<Bag>(u"chkContract06returnMonChk", &Bag::contract06termchk, nullptr, Kept::Tick),
    keepText<Bag>(u"txtGoukeihoukenryou", &Bag::premiumtotal, nullptr, Kept::Untrimmed),
};
// clang-format on

class CoverageWLM12 final : public BeneficiaryCoveragePage<Bag>
{
public:
    CoverageWLM12()
        : BeneficiaryCoveragePage<Bag>(Paper, Table, Shown)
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
