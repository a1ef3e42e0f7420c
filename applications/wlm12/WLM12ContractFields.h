#pragma once

#include "applications/kit/PageFields.h"

#include <vector>

namespace plenora {

// How the WLM12 form keeps the texts of its contract table.
enum WLM12ContractGroup {
    WLM12Amounts = 0, // the daily amounts, trimmed
    WLM12Ages = 1,    // the age the payments end at, padded to two digits
};

// The contract table of WLM12, one row per field: the main contract paid for
// life (its tick and daily amount) or to an age (the age and the amount), the
// two waiver provisions, the whole-life 3大疾病 rider's amount and the
// advanced-medicine rider. Places in pixels of the page. The form and the
// writer read it; the main contract's amount and age are written apart, their
// alignment swapping with the way of payment.
template <class Bag>
std::vector<kit::PageField<Bag>> wlm12ContractFields()
{
    using namespace kit::fields;
    using kit::FieldState;
    // clang-format off
    return {
        tick<Bag>(u"chkContract01payMonChk", u"終身", {200, 134, 60, 22}, 45, FieldState::Off, &Bag::contract01paymonchk, &Bag::setContract01paymonchk, u"picContract01TypeChk"),
        textApart<Bag>(u"txtContract01payMon", {420, 134, 40, 22}, 46, Right, &Bag::contract01payMon, &Bag::setContract01payMon, WLM12Amounts, 3),
        textApart<Bag>(u"txtContract02age", {200, 160, 30, 22}, 47, Centre, &Bag::contract02age, &Bag::setContract02age, WLM12Ages, 2),
        textApart<Bag>(u"txtContract02payMon", {420, 160, 40, 22}, 48, Right, &Bag::contract02payMon, &Bag::setContract02payMon, WLM12Amounts, 3),
        tick<Bag>(u"chkContract03returnMonChk", u"付加", {420, 186, 60, 22}, 49, FieldState::Off, &Bag::contract03returnchk, &Bag::setContract03returnchk, u"txtContract03returnMonChk"),
        tick<Bag>(u"chkContract04returnMonChk", u"付加", {420, 212, 60, 22}, 50, FieldState::Off, &Bag::contract04returnchk, &Bag::setContract04returnchk, u"txtContract04returnMonChk"),
        text<Bag>(u"txtContract05payMon", {420, 238, 40, 22}, 51, Right, &Bag::contract05payMon, &Bag::setContract05payMon, WLM12Amounts, 3),
        tick<Bag>(u"chkContract06returnMonChk", u"付加", {420, 264, 60, 22}, 52, FieldState::Off, &Bag::contract06returnchk, &Bag::setContract06returnchk, u"txtContract06returnMonChk"),
    };
    // clang-format on
}

} // namespace plenora
