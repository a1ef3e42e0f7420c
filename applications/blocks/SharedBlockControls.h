#pragma once

#include "applications/blocks/FormTable.h"

#include "platform/ui/ControlTable.h"

#include <QStringView>

#include <initializer_list>
#include <vector>

// The control rows of the blocks that every page 2 shares — the proxy
// claimant rider, the payment line with the contract-date request, the death
// beneficiary and the premiums — at the places the page's paper gives them.
// Their names, limits, input modes and states are the blocks' own, as their
// bindings (proxyBindings … in BlocksAndBindings.h) and their writer rows
// (kit::proxyRows …) are; a page gives only where each box stands and the
// tab index it starts at. `C` is the page's Controls struct, which holds the
// blocks' lists and ticks under their names.
//
//   const std::vector<ControlSpec> rows = joinedControls({
//       {{Panel, u"pnlPage2", slot<&W::pnlPage2>, {}, {}, {0, 0, 12120, 6930}}},
//       proxyControls<W>(u"pnlPage2", {px(130, 6, 80, 22), px(220, 6, 90, 22), px(90, 32, 170, 22),
//                                      px(320, 32, 150, 22), px(520, 30, 60, 36)}, 37),
//       …
//   });
namespace plenora::application {

// The rows of several tables in order, as one.
inline std::vector<platform::ui::ControlSpec>
joinedControls(std::initializer_list<std::vector<platform::ui::ControlSpec>> tables)
{
    std::vector<platform::ui::ControlSpec> all;
    for (const auto &t : tables)
        all.insert(all.end(), t.begin(), t.end());
    return all;
}

// Where the proxy claimant's boxes stand: "付加する", "付加しない", the name's
// reading, the name, the relationship.
struct ProxyPlaces
{
    platform::ui::TwipsPlace yes, no, nameFuri, name, relationship;
};

// The proxy claimant rider: the two ticks (in state `ticks`), then its three
// texts, locked until "付加する", from tab index `firstTab` on.
template <class C>
std::vector<platform::ui::ControlSpec> proxyControls(QStringView parent, const ProxyPlaces &at, int firstTab,
                                                     platform::ui::ControlState ticks = table::Open)
{
    using namespace table;
    using platform::ui::slot;
    return {
        {Tick, u"chkHukasuru", slot<&C::chkHukasuru>, parent, u"付加する", at.yes, 0, {}, ticks, firstTab},
        {Tick, u"chkHukasinai", slot<&C::chkHukasinai>, parent, u"付加しない", at.no, 0, {}, ticks, firstTab + 1},
        {Text, u"txtSubstituteNameFuri", {}, parent, {}, at.nameFuri, 16, HalfKana, Locked, firstTab + 2, false, Left},
        {Text, u"txtSubstituteName", {}, parent, {}, at.name, 10, Hira, Locked, firstTab + 3, false, Left},
        {Multi, u"txtSubstituteRelationship", {}, parent, {}, at.relationship, 4, Hira, Locked, firstTab + 4},
    };
}

// Where the payment line's boxes stand: the frequency, the route and the
// contract-date request "はい".
struct PaymentPlaces
{
    platform::ui::TwipsPlace term, type, contractDate;
};

// The payment frequency and route (locked lists the design fills), then the
// contract-date tick (in state `tick`), from tab index `firstTab` on.
template <class C>
std::vector<platform::ui::ControlSpec> paymentControls(QStringView parent, const PaymentPlaces &at, int firstTab,
                                                       platform::ui::ControlState tick = table::Open)
{
    using namespace table;
    using platform::ui::slot;
    return {
        {List, u"cbPaymentTerm", slot<&C::cbPaymentTerm>, parent, {}, at.term, 0, {}, Locked, firstTab},
        {List, u"cbPaymentType", slot<&C::cbPaymentType>, parent, {}, at.type, 0, {}, Locked, firstTab + 1},
        {Tick,
         u"chkContractDateYes",
         slot<&C::chkContractDateYes>,
         parent,
         u"はい",
         at.contractDate,
         0,
         {},
         tick,
         firstTab + 2},
    };
}

// Where the death beneficiary's boxes stand: the list, the name's reading,
// the name, the relationship, the share.
struct BeneficiaryPlaces
{
    platform::ui::TwipsPlace type, nameFuri, name, relationship, percentage;
};

// The death beneficiary: its list at tab index `listTab`, its four texts from
// `textTab` on, all open.
template <class C>
std::vector<platform::ui::ControlSpec> beneficiaryControls(QStringView parent, const BeneficiaryPlaces &at, int listTab,
                                                           int textTab)
{
    using namespace table;
    using platform::ui::slot;
    return {
        {List, u"cbBeneficiaryType", slot<&C::cbBeneficiaryType>, parent, {}, at.type, 0, {}, Open, listTab},
        {Text, u"txtBeneficiaryNameFuri", {}, parent, {}, at.nameFuri, 17, HalfKana, Open, textTab, false, Left},
        {Text, u"txtBeneficiaryName", {}, parent, {}, at.name, 12, Hira, Open, textTab + 1, false, Left},
        {Multi, u"txtBeneficiaryRelationship", {}, parent, {}, at.relationship, 4, Hira, Open, textTab + 2},
        {Text, u"txtBeneficiaryPercentage", {}, parent, {}, at.percentage, 3, None, Open, textTab + 3, false, Centre},
    };
}

// Where the premiums stand: the total, the advance count, the advance premium.
struct PremiumPlaces
{
    platform::ui::TwipsPlace total, advanceCount, advance;
};

// The three premiums the design gives, locked, from tab index `firstTab` on.
template <class C>
std::vector<platform::ui::ControlSpec> premiumControls(QStringView parent, const PremiumPlaces &at, int firstTab)
{
    using namespace table;
    using platform::ui::slot;
    return {
        {Text,
         u"txtGoukeihoukenryou",
         slot<&C::txtGoukeihoukenryou>,
         parent,
         {},
         at.total,
         0,
         None,
         Locked,
         firstTab,
         false,
         Right},
        {Text,
         u"txtMaegarahoukenkai",
         slot<&C::txtMaegarahoukenkai>,
         parent,
         {},
         at.advanceCount,
         2,
         None,
         Locked,
         firstTab + 1,
         false,
         Centre},
        {Text,
         u"txtMaegarahoukenryou",
         slot<&C::txtMaegarahoukenryou>,
         parent,
         {},
         at.advance,
         0,
         None,
         Locked,
         firstTab + 2,
         false,
         Right},
    };
}

// The block rows beside the control-table shorthand, for the pages' tables
// (using namespace application::table).
namespace table {
using application::beneficiaryControls;
using application::joinedControls;
using application::paymentControls;
using application::premiumControls;
using application::proxyControls;
} // namespace table

} // namespace plenora::application
