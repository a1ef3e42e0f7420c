#pragma once

#include "applications/kit/PageFields.h"

#include <vector>

namespace plenora {

// How the SUW form keeps the texts of its contract table.
enum SUWContractGroup {
    SUWAges = 0,    // the ages the payments end at, padded to two digits
    SUWAmounts = 1, // the daily amounts, trimmed
};

// The main contract and the two riders of SUW, one row per field: the main
// contract paid for life or to an age and its daily amount, the
// disease-waiver rider, the whole-life 3大疾病 rider the same way as the main
// contract. Places in pixels of the page. The form and the writer read it;
// every amount is written right-aligned.
template <class Bag>
std::vector<kit::PageField<Bag>> suwContractFields()
{
    using namespace kit::fields;
    using kit::FieldState;
    // clang-format off
    return {
        tick<Bag>(u"chkContract01payMonChk", u"終身", {250, 144, 60, 22}, 45, FieldState::Off, &Bag::contract01paymonchk, &Bag::setContract01paymonchk, u"picContract01TypeChk"),
        text<Bag>(u"txtContract01age", {320, 144, 30, 22}, 46, Centre, &Bag::contract01age, &Bag::setContract01age, SUWAges, 2),
        text<Bag>(u"txtContract01payMon", {500, 144, 40, 22}, 47, Right, &Bag::contract01payMon, &Bag::setContract01payMon, SUWAmounts, 3),
        tick<Bag>(u"chkContract02TypeChk", u"付加する", {500, 174, 90, 22}, 48, FieldState::Off, &Bag::contract02typechk, &Bag::setContract02typechk, u"txtContract02returnMonChk"),
        tick<Bag>(u"chkContract03payMonChk", u"終身", {250, 204, 60, 22}, 49, FieldState::Off, &Bag::contract03paymonchk, &Bag::setContract03paymonchk, u"picContract03TypeChk"),
        text<Bag>(u"txtContract03age", {320, 204, 30, 22}, 50, Centre, &Bag::contract03age, &Bag::setContract03age, SUWAges, 2),
        text<Bag>(u"txtContract03payMon", {500, 204, 40, 22}, 51, Right, &Bag::contract03payMon, &Bag::setContract03payMon, SUWAmounts, 3),
    };
    // clang-format on
}

} // namespace plenora
