/*
 * Lays out and binds a coverage page that has a proxy claimant but no beneficiary. Table creates
 * the controls, Shown ties them to the bag by the same names, and Paper prints the labels around
 * them. A control renamed in Table has to be renamed in Shown too. The base page receives all
 * three, while the claimant block comes from buildOwn.
 */
#include "second/screens/CoveragePage.h"
#include "second/screens/ProxyClaimant.h"
#include "second/screens/ScreenKinds.h"

#include "second/core/CLS_MOUSIKOMICTHENSYU.h"

#include "applications/blocks/FormTable.h"
#include "applications/blocks/BlocksAndBindings.h"
#include "applications/kit/PaperPicture.h"

namespace quorin {

namespace {

using namespace platform::ui;
using namespace plenora::application;
using namespace plenora::application::table;
constexpr auto ImeOff = ImeMode::Off;
using Bag = CLS_MOUSIKOMICTHENSYU;

// The coverage of ガン治療保険: everything but the proxy claimant is shown
// as handed over. Places in pixels of the page (814 × 382).
// clang-format off
const ControlSpec Table[] = {
    {List, u"cbPaymentTerm", {}, {}, {}, px(104, 168, 110, 22), 0, {}, Locked, 5},
    {List, u"cbPaymentType", {}, {}, {}, px(324, 168, 130, 22), 0, {}, Locked, 6},
    {Text, u"txtContract01payMon", {}, {}, {}, px(560, 222, 120, 22), 0, ImeOff, Locked, 7, false, Right},
    {Text, u"txtContract02payMon", {}, {}, {}, px(560, 250, 120, 22), 0, ImeOff, Locked, 8, false, Right},
    {Tick, u"chkContract03Chk", {}, {}, u"付加する", px(560, 278, 120, 22), 0, {}, Locked, 9},
    {Text, u"txtGoukeihoukenryou", {}, {}, {}, px(560, 320, 160, 24), 0, ImeOff, Locked, 10, false, Right},
};

// Each label shares the top of the control it describes: the main contract's label at 222 ends at
// x 548, before its box at 560. The labels at 24, 52 and 80 belong to the claimant block, whose
// origin is (0, 24).
const plenora::kit::PrintedText Paper[] = {
    {0, 2, 814, 18, plenora::kit::Ink::Section, u"指定代理請求特約"},
    {8, 24, 88, 22, plenora::kit::Ink::Label, u"特約"},
    {8, 52, 88, 22, plenora::kit::Ink::Label, u"フリガナ"},
    {8, 80, 88, 22, plenora::kit::Ink::Label, u"氏名"},
    {300, 52, 36, 50, plenora::kit::Ink::Label, u"続柄"},
    {0, 140, 814, 18, plenora::kit::Ink::Section, u"ご契約内容"},
    {8, 168, 92, 22, plenora::kit::Ink::Label, u"払方（回数）"},
    {230, 168, 90, 22, plenora::kit::Ink::Label, u"払方（経路）"},
    {8, 200, 540, 18, plenora::kit::Ink::Codes, u"契約内容"},
    {8, 222, 540, 22, plenora::kit::Ink::Label, u"01　主契約　ガン治療保険"},
    {8, 250, 540, 22, plenora::kit::Ink::Label, u"02　特約"},
    {8, 278, 540, 22, plenora::kit::Ink::Label, u"03　特約"},
    {8, 320, 540, 24, plenora::kit::Ink::Label, u"合計保険料"},
    {724, 320, 30, 24, plenora::kit::Ink::Codes, u"円"},
};
// clang-format on

const Binding<Bag> Shown[] = {
    keepNumber<Bag>(u"cbPaymentTerm", &Bag::paymentterms, &Bag::setPaymentterms),
    keepNumber<Bag>(u"cbPaymentType", &Bag::paymenttype, &Bag::setPaymenttype),
    keepText<Bag>(u"txtContract01payMon", &Bag::contract01payMon, &Bag::setContract01payMon, Kept::Trimmed),
    keepText<Bag>(u"txtContract02payMon", &Bag::contract02payMon, &Bag::setContract02payMon, Kept::Trimmed),
    keepNumber<Bag>(u"chkContract03Chk", &Bag::contract03typechk, &Bag::setContract03typechk, Kept::Tick),
    keepText<Bag>(u"txtGoukeihoukenryou", &Bag::premiumtotal, &Bag::setPremiumtotal, Kept::Trimmed),
};

// Built on the plain bound page, since the paper has no beneficiary section to fill or save.
class CoverageCT final : public BoundCoveragePage<Bag>
{
public:
    CoverageCT()
        : BoundCoveragePage<Bag>(Paper, Table, Shown)
    {
    }
    // The screen kind is ignored because no list here depends on it. The locked payment lists
    // still need their entries, as the bag keeps only a number for each. The page must already be
    // built, since m_page is dereferenced.
    void fillLists(const RepresentativeScreenKind &) override { coverage::fillPaymentLists(*m_page); }

private:
    std::vector<QWidget *> buildOwn(QWidget &page) override { return m_proxy.build(page, {0, 24}); }
};

} // namespace

std::unique_ptr<CoveragePage> makeCoverageCT() { return std::make_unique<CoverageCT>(); }

} // namespace quorin
