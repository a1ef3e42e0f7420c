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
constexpr auto ImeOff = ImeMode::Off;

// The coverage of 入院保障保険（終身型 09）, every line shown as handed over:
// the main contract's daily benefit in thousands of yen, the riders' in
// hundreds, the three-major-diseases rider in hundred-thousands. Places in
// pixels of the page (808 × 419), sections 6 to 11 of the paper form.
// clang-format off
const ControlSpec Table[] = {
    {List, u"cbPaymentTerm", {}, {}, {}, px(96, 152, 90, 22), 0, {}, Locked, 20},
    {List, u"cbPaymentType", {}, {}, {}, px(280, 152, 150, 22), 0, {}, Locked, 21},
    {Tick, u"chkContract01TermChk", {}, {}, u"終身", px(330, 204, 56, 22), 0, {}, Locked, 22},
    {Text, u"txtContract01term", {}, {}, {}, px(330, 228, 36, 22), 0, ImeOff, Locked, 23, false, Centre},
    {Text, u"txtContract01payMon", {}, {}, {}, px(414, 204, 60, 22), 0, ImeOff, Locked, 24, false, Right},
    {Text, u"txtContract02payMon", {}, {}, {}, px(414, 228, 60, 22), 0, ImeOff, Locked, 25, false, Right},
    {Text, u"txtContract03payMon", {}, {}, {}, px(414, 254, 60, 22), 0, ImeOff, Locked, 26, false, Right},
    {Text, u"txtContract04payMon", {}, {}, {}, px(414, 278, 60, 22), 0, ImeOff, Locked, 27, false, Right},
    {Text, u"txtContract05payMon", {}, {}, {}, px(414, 302, 60, 22), 0, ImeOff, Locked, 28, false, Right},
    {Text, u"txtContract06payMon", {}, {}, {}, px(414, 326, 60, 22), 0, ImeOff, Locked, 29, false, Right},
    {Tick, u"chkSpecialContract01Yes", {}, {}, u"付加する", px(200, 354, 80, 20), 0, {}, Locked, 30},
    {Tick, u"chkSpecialContract02Yes", {}, {}, u"付加する", px(200, 376, 80, 20), 0, {}, Locked, 31},
    {Tick, u"chkSpecialContract03Yes", {}, {}, u"付加する", px(200, 398, 80, 20), 0, {}, Locked, 32},
    {Tick, u"chkSpecialContract04Yes", {}, {}, u"付加する", px(720, 204, 80, 20), 0, {}, Locked, 33},
    {Tick, u"chkSpecialContract05Yes", {}, {}, u"付加する", px(720, 228, 80, 20), 0, {}, Locked, 34},
    {Text, u"txtGoukeihoukenryou", {}, {}, {}, px(640, 380, 160, 24), 0, ImeOff, Locked, 40, false, Right},
};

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

constexpr Kept T = Kept::Trimmed;

// clang-format off
const Binding<Bag> Shown[] = {
    keepNumber<Bag>(u"cbPaymentTerm", &Bag::paymentterms, &Bag::setPaymentterms),
    keepNumber<Bag>(u"cbPaymentType", &Bag::paymenttype, &Bag::setPaymenttype),
    keepNumber<Bag>(u"chkContract01TermChk", &Bag::contract01termchk, &Bag::setContract01termchk, Kept::Tick),
    keepText<Bag>(u"txtContract01term", &Bag::contract01term, &Bag::setContract01term, T),
    keepText<Bag>(u"txtContract01payMon", &Bag::contract01payMon, &Bag::setContract01payMon, T),
    keepText<Bag>(u"txtContract02payMon", &Bag::contract02payMon, &Bag::setContract02payMon, T),
    keepText<Bag>(u"txtContract03payMon", &Bag::contract03payMon, &Bag::setContract03payMon, T),
    keepText<Bag>(u"txtContract04payMon", &Bag::contract04paymon, &Bag::setContract04paymon, T),
    keepText<Bag>(u"txtContract05payMon", &Bag::contract05payMon, &Bag::setContract05payMon, T),
    keepText<Bag>(u"txtContract06payMon", &Bag::contract06paymon, &Bag::setContract06paymon, T),
    keepNumber<Bag>(u"chkSpecialContract01Yes", &Bag::specialcontract01yes, &Bag::setSpecialcontract01yes, Kept::Tick),
    keepNumber<Bag>(u"chkSpecialContract02Yes", &Bag::specialcontract02yes, &Bag::setSpecialcontract02yes, Kept::Tick),
    keepNumber<Bag>(u"chkSpecialContract03Yes", &Bag::specialcontract03yes, &Bag::setSpecialcontract03yes, Kept::Tick),
    keepNumber<Bag>(u"chkSpecialContract04Yes", &Bag::specialcontract04yes, &Bag::setSpecialcontract04yes, Kept::Tick),
    keepNumber<Bag>(u"chkSpecialContract05Yes", &Bag::specialcontract05yes, &Bag::setSpecialcontract05yes, Kept::Tick),
    keepText<Bag>(u"txtGoukeihoukenryou", &Bag::premiumtotal, &Bag::setPremiumtotal, T),
};
// clang-format on

class Coverage09B final : public BeneficiaryCoveragePage<Bag>
{
public:
    Coverage09B()
        : BeneficiaryCoveragePage<Bag>(Paper, Table, Shown)
    {
    }

private:
    // The claimant is section 6 at the left, the beneficiary section 10 at
    // the right.
    std::vector<QWidget *> buildOwn(QWidget &page) override { return buildBlocks(page, {412, 24}, {0, 24}, false); }
};

} // namespace

std::unique_ptr<CoveragePage> makeCoverage09B() { return std::make_unique<Coverage09B>(); }

} // namespace quorin
