/*
 * Describes one coverage page almost wholly as data: a control table, the printed labels behind it
 * and a binding table, which the base classes build, restore and save. Table and binding rows meet
 * only through the control name, so a renamed control must change in both. Each binding row has a
 * setter, so a save writes the shown values back into the bag although the controls are locked.
 * The class adds the block places, one product list and a rule that depends on the kind code. A
 * page has to be built first, then have its lists filled, then be restored.
 */
#include "second/screens/CoveragePage.h"
#include "second/screens/ProxyClaimant.h"
#include "second/screens/ScreenKinds.h"

#include "second/core/CLS_MOUSIKOMIWLM09AHENSYU.h"

#include "applications/blocks/FormTable.h"
#include "applications/blocks/BlocksAndBindings.h"
#include "applications/kit/PaperPicture.h"

using namespace Qt::StringLiterals;

namespace quorin {

namespace {

using namespace platform::ui;
using namespace plenora::application;
using namespace plenora::application::table;
// Shortens the text rows of the table below; list and tick rows pass an empty input mode instead.
constexpr auto ImeOff = ImeMode::Off;
using plenora::kit::Ink;
using Bag = CLS_MOUSIKOMIWLM09AHENSYU;

// The coverage of 終身医療保険（０９）: the beneficiary and the proxy claimant
// are the agent's, the rest is shown as handed over. Places in pixels of the
// page (808 × 469); lines 01–04 on the left, 05–08 on the right.
// clang-format off
const ControlSpec Table[] = {
    {List, u"cbInsuranceSelect", {}, {}, {}, px(96, 254, 380, 22), 0, {}, Locked, 10},
    {List, u"cbPaymentTerm", {}, {}, {}, px(560, 254, 80, 22), 0, {}, Locked, 11},
    {List, u"cbPaymentType", {}, {}, {}, px(700, 254, 100, 22), 0, {}, Locked, 12},
    {Tick, u"chkContract01TermChk", {}, {}, u"終身", px(150, 304, 56, 22), 0, {}, Locked, 13},
    {Text, u"txtContract01term", {}, {}, {}, px(210, 304, 36, 22), 0, ImeOff, Locked, 14, false, Centre},
    {Text, u"txtContract01payMon", {}, {}, {}, px(270, 304, 100, 22), 0, ImeOff, Locked, 15, false, Right},
    {Text, u"txtContract02payMon", {}, {}, {}, px(270, 330, 100, 22), 0, ImeOff, Locked, 16, false, Right},
    {Text, u"txtContract03payMon", {}, {}, {}, px(270, 356, 100, 22), 0, ImeOff, Locked, 17, false, Right},
    {Text, u"txtContract04payMon", {}, {}, {}, px(270, 382, 100, 22), 0, ImeOff, Locked, 18, false, Right},
    {Tick, u"chkContract05Chk", {}, {}, u"付加する", px(480, 304, 80, 22), 0, {}, Locked, 19},
    {Tick, u"chkContract05TermChk", {}, {}, u"終身", px(562, 304, 56, 22), 0, {}, Locked, 20},
    {Text, u"txtContract05term", {}, {}, {}, px(620, 304, 36, 22), 0, ImeOff, Locked, 21, false, Centre},
    {Text, u"txtContract05payMon", {}, {}, {}, px(690, 304, 100, 22), 0, ImeOff, Locked, 22, false, Right},
    {Tick, u"chkContract06TermChk", {}, {}, u"終身", px(562, 330, 56, 22), 0, {}, Locked, 23},
    {Text, u"txtContract06term", {}, {}, {}, px(620, 330, 36, 22), 0, ImeOff, Locked, 24, false, Centre},
    {Text, u"txtContract06payMon", {}, {}, {}, px(690, 330, 100, 22), 0, ImeOff, Locked, 25, false, Right},
    {Text, u"txtContract07age", {}, {}, {}, px(620, 356, 36, 22), 0, ImeOff, Locked, 26, false, Centre},
    {Text, u"txtContract07payMon", {}, {}, {}, px(690, 356, 100, 22), 0, ImeOff, Locked, 27, false, Right},
    {Text, u"txtContract08age", {}, {}, {}, px(620, 382, 36, 22), 0, ImeOff, Locked, 28, false, Centre},
    {Text, u"txtContract08payMon", {}, {}, {}, px(690, 382, 100, 22), 0, ImeOff, Locked, 29, false, Right},
    {Tick, u"chkSpecialContract01Yes", {}, {}, u"付加する", px(150, 414, 80, 22), 0, {}, Locked, 30},
    {Tick, u"chkSpecialContract02Yes", {}, {}, u"付加する", px(400, 414, 80, 22), 0, {}, Locked, 31},
    {Tick, u"chkSpecialContract03Yes", {}, {}, u"付加する", px(650, 414, 80, 22), 0, {}, Locked, 32},
    {Text, u"txtGoukeihoukenryou", {}, {}, {}, px(560, 442, 160, 24), 0, ImeOff, Locked, 33, false, Right},
};

const plenora::kit::PrintedText Paper[] = {
    {0, 2, 808, 18, Ink::Section, u"死亡保険金受取人"},
    {8, 24, 88, 22, Ink::Label, u"受取人"},
    {8, 52, 88, 22, Ink::Label, u"フリガナ"},
    {8, 80, 88, 22, Ink::Label, u"氏名"},
    {300, 52, 36, 22, Ink::Label, u"割合"},
    {382, 52, 14, 22, Ink::Codes, u"%"},
    {300, 80, 36, 44, Ink::Label, u"続柄"},
    {0, 128, 808, 18, Ink::Section, u"指定代理請求特約"},
    {8, 150, 88, 22, Ink::Label, u"特約"},
    {8, 178, 88, 22, Ink::Label, u"フリガナ"},
    {8, 206, 88, 22, Ink::Label, u"氏名"},
    {300, 178, 36, 50, Ink::Label, u"続柄"},
    {0, 230, 808, 18, Ink::Section, u"ご契約内容"},
    {8, 254, 84, 22, Ink::Label, u"保険種類"},
    {490, 254, 66, 22, Ink::Label, u"払方"},
    {644, 254, 54, 22, Ink::Label, u"経路"},
    {150, 282, 60, 18, Ink::Codes, u"払込期間"},
    {270, 282, 100, 18, Ink::Codes, u"金額"},
    {562, 282, 94, 18, Ink::Codes, u"払込期間・年齢"},
    {690, 282, 100, 18, Ink::Codes, u"金額"},
    {8, 304, 138, 22, Ink::Label, u"01　主契約"},
    {248, 304, 20, 22, Ink::Codes, u"年"},
    {8, 330, 138, 22, Ink::Label, u"02　特約"},
    {8, 356, 138, 22, Ink::Label, u"03　特約"},
    {8, 382, 138, 22, Ink::Label, u"04　特約"},
    {404, 304, 74, 22, Ink::Label, u"05　特約"},
    {404, 330, 150, 22, Ink::Label, u"06　特約"},
    {404, 356, 150, 22, Ink::Label, u"07　特約"},
    {404, 382, 150, 22, Ink::Label, u"08　特約"},
    {8, 414, 138, 22, Ink::Label, u"特則01"},
    {258, 414, 138, 22, Ink::Label, u"特則02"},
    {508, 414, 138, 22, Ink::Label, u"特則03"},
    {404, 442, 150, 24, Ink::Label, u"合計保険料"},
    {724, 442, 30, 24, Ink::Codes, u"円"},
};
// clang-format on

constexpr Kept T = Kept::Trimmed;

// clang-format off
const Binding<Bag> Shown[] = {
    keepNumber<Bag>(u"cbInsuranceSelect", &Bag::insuranceselect, &Bag::setInsuranceselect),
    keepNumber<Bag>(u"cbPaymentTerm", &Bag::paymentterms, &Bag::setPaymentterms),
    keepNumber<Bag>(u"cbPaymentType", &Bag::paymenttype, &Bag::setPaymenttype),
    keepNumber<Bag>(u"chkContract01TermChk", &Bag::contract01termchk, &Bag::setContract01termchk, Kept::Tick),
    keepText<Bag>(u"txtContract01term", &Bag::contract01term, &Bag::setContract01term, T),
    keepText<Bag>(u"txtContract01payMon", &Bag::contract01payMon, &Bag::setContract01payMon, T),
    keepText<Bag>(u"txtContract02payMon", &Bag::contract02payMon, &Bag::setContract02payMon, T),
    keepText<Bag>(u"txtContract03payMon", &Bag::contract03payMon, &Bag::setContract03payMon, T),
    keepText<Bag>(u"txtContract04payMon", &Bag::contract04paymon, &Bag::setContract04paymon, T),
    keepNumber<Bag>(u"chkContract05Chk", &Bag::contract05typechk, &Bag::setContract05typechk, Kept::Tick),
    keepNumber<Bag>(u"chkContract05TermChk", &Bag::contract05termchk, &Bag::setContract05termchk, Kept::Tick),
    keepText<Bag>(u"txtContract05term", &Bag::contract05term, &Bag::setContract05term, T),
    keepText<Bag>(u"txtContract05payMon", &Bag::contract05payMon, &Bag::setContract05payMon, T),
    keepNumber<Bag>(u"chkContract06TermChk", &Bag::contract06termchk, &Bag::setContract06termchk, Kept::Tick),
    keepText<Bag>(u"txtContract06term", &Bag::contract06term, &Bag::setContract06term, T),
    keepText<Bag>(u"txtContract06payMon", &Bag::contract06paymon, &Bag::setContract06paymon, T),
    keepText<Bag>(u"txtContract07age", &Bag::contract07age, &Bag::setContract07age, T),
    keepText<Bag>(u"txtContract07payMon", &Bag::contract07paymon, &Bag::setContract07paymon, T),
    keepText<Bag>(u"txtContract08age", &Bag::contract08age, &Bag::setContract08age, T),
    keepText<Bag>(u"txtContract08payMon", &Bag::contract08paymon, &Bag::setContract08paymon, T),
    keepNumber<Bag>(u"chkSpecialContract01Yes", &Bag::specialcontract01yes, &Bag::setSpecialcontract01yes, Kept::Tick),
    keepNumber<Bag>(u"chkSpecialContract02Yes", &Bag::specialcontract02yes, &Bag::setSpecialcontract02yes, Kept::Tick),
    keepNumber<Bag>(u"chkSpecialContract03Yes", &Bag::specialcontract03yes, &Bag::setSpecialcontract03yes, Kept::Tick),
    keepText<Bag>(u"txtGoukeihoukenryou", &Bag::premiumtotal, &Bag::setPremiumtotal, T),
};
// clang-format on

class CoverageWLM09A final : public BeneficiaryCoveragePage<Bag>
{
public:
    // The base keeps spans, not copies, of the three arrays, so they must outlive the page; as
    // constants at namespace scope they last for the whole program. The order is picture,
    // controls, bindings. No control exists yet after construction, and the page pointer stays
    // null until build has run.
    CoverageWLM09A()
        : BeneficiaryCoveragePage<Bag>(Paper, Table, Shown)
    {
    }

private:
    // The last argument puts the beneficiary first in the focus order, then the proxy claimant;
    // the base appends the table's controls after both. The two points are the blocks' top left
    // corners and must fit the printed labels: with the claimant at (0, 150), its first tick box,
    // at (96, 0) in the block, lands at (96, 150) beside the label 特約, and its kana box at (96,
    // 178) beside フリガナ.
    std::vector<QWidget *> buildOwn(QWidget &page) override { return buildBlocks(page, {0, 24}, {0, 150}, true); }
    // Runs at the end of fillLists, after the beneficiary and payment lists, and needs the page
    // pointer that build sets.
    void fillOwnLists() override
    {
        // The blank entry holds position 0, which puts the two products at 1 and 2. The bag keeps
        // this choice as a number, so entries should not be reordered or inserted without checking
        // what the stored numbers mean.
        coverage::fillList(
            *m_page, u"cbInsuranceSelect"_s,
            {QString(), u"終身医療保険(09)<120日型>"_s, u"無解約払いもどし金型終身医療保険(09)<120日型>"_s});
    }
    // Replaces the base version, which ignores the kind code, and so has to restore the
    // beneficiary itself. It runs before the proxy claimant and the table rows are restored, so it
    // may decide by the bag and the kind code but not by what the table's controls show; a rule of
    // that sort belongs in restoreLast. Saving is not overridden: the beneficiary block is written
    // to the bag for either kind.
    void restoreOwn(const Bag &bag, const QString &kind) override
    {
        // The stored beneficiary goes in first, so that the lock below has the last word on the
        // block.
        m_beneficiary.restoreFrom(bag);
        // The product with surrender value names no death beneficiary here.
        if (kind == u"WT2")
            m_beneficiary.lockOff();
    }
};

} // namespace

// The class is local to this source, so other code gets the page only through this function and
// sees it as a CoveragePage. The same page serves WT2 and WS2: it stores no kind code but receives
// it with each restore, so only WT2 locks the beneficiary. The caller owns the result and must
// call build on it before anything else.
std::unique_ptr<CoveragePage> makeCoverageWLM09A() { return std::make_unique<CoverageWLM09A>(); }

} // namespace quorin
