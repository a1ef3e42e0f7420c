#pragma once

#include "applications/kit/PageFields.h"

#include <vector>

namespace plenora {

// How the programs keep the texts of DI's contract table: the groups of the
// field table below (each program's bindings say how it keeps each group).
enum DIContractGroup {
    DIMainPeriods = 0, // txtContract01age and txtContract01term
    DIMainAmount = 1,  // txtContract01payMon
    DIRiders = 2,      // rows 02 to 08
};

// The living-needs tick and DI's contract table, one row per field: line
// 01's coverage for life, coverage period, payment-period kind, payment
// period and amount, then rows 02 to 08 (coverage period, payment period
// where the row has one, amount). Places in pixels of the page (808 × 469).
// Both programs' DI screens (applications/blocks/DIPage2.h) and the DI writer
// read it; `Bag` is the program's DI bag.
template <class Bag>
std::vector<kit::PageField<Bag>> diContractFields()
{
    using namespace kit::fields;
    using kit::FieldState;
    // clang-format off
    return {
        tick<Bag>(u"chkSpecialContractYes", u"付加する", {480, 232, 90, 22}, 56, FieldState::AsBuilt, &Bag::specialcontractyes, &Bag::setSpecialcontractyes, u"txtSpecialContractYes"),
        tick<Bag>(u"chkContract01TypeChk", u"終身", {90, 276, 60, 22}, 57, FieldState::Off, &Bag::contract01typechk, &Bag::setContract01typechk, u"txtContract01TypeChk"),
        text<Bag>(u"txtContract01age", {160, 276, 30, 22}, 58, Centre, &Bag::contract01age, &Bag::setContract01age, DIMainPeriods, 2),
        list<Bag>(u"cbContract01TermChk", {230, 276, 80, 22}, 59, &Bag::contract01termchk, &Bag::setContract01termchk, 2, u"txtContract01TermChk"),
        text<Bag>(u"txtContract01term", {320, 276, 30, 22}, 60, Centre, &Bag::contract01term, &Bag::setContract01term, DIMainPeriods, 2),
        text<Bag>(u"txtContract01payMon", {380, 276, 100, 22}, 61, Right, &Bag::contract01payMon, &Bag::setContract01payMon, DIMainAmount, 7),
        text<Bag>(u"txtContract02age", {160, 300, 30, 18}, 62, Centre, &Bag::contract02age, &Bag::setContract02age, DIRiders, 2),
        text<Bag>(u"txtContract02term", {320, 300, 30, 18}, 63, Centre, &Bag::contract02term, &Bag::setContract02term, DIRiders, 2),
        text<Bag>(u"txtContract02payMon", {380, 300, 80, 18}, 64, Right, &Bag::contract02payMon, &Bag::setContract02payMon, DIRiders, 4),
        text<Bag>(u"txtContract03age", {160, 320, 30, 18}, 65, Centre, &Bag::contract03age, &Bag::setContract03age, DIRiders, 2),
        text<Bag>(u"txtContract03payMon", {380, 320, 80, 18}, 66, Right, &Bag::contract03payMon, &Bag::setContract03payMon, DIRiders, 5),
        text<Bag>(u"txtContract04age", {160, 340, 30, 18}, 67, Centre, &Bag::contract04age, &Bag::setContract04age, DIRiders, 2),
        text<Bag>(u"txtContract04payMon", {380, 340, 80, 18}, 68, Right, &Bag::contract04paymon, &Bag::setContract04paymon, DIRiders, 5),
        text<Bag>(u"txtContract05age", {160, 360, 30, 18}, 69, Centre, &Bag::contract05age, &Bag::setContract05age, DIRiders, 2),
        text<Bag>(u"txtContract05term", {320, 360, 30, 18}, 70, Centre, &Bag::contract05term, &Bag::setContract05term, DIRiders, 2),
        text<Bag>(u"txtContract05payMon", {380, 360, 80, 18}, 71, Right, &Bag::contract05payMon, &Bag::setContract05payMon, DIRiders, 3),
        text<Bag>(u"txtContract06age", {160, 380, 30, 18}, 72, Centre, &Bag::contract06age, &Bag::setContract06age, DIRiders, 2),
        text<Bag>(u"txtContract06term", {320, 380, 30, 18}, 73, Centre, &Bag::contract06term, &Bag::setContract06term, DIRiders, 2),
        text<Bag>(u"txtContract06payMon", {380, 380, 80, 18}, 75, Right, &Bag::contract06paymon, &Bag::setContract06paymon, DIRiders, 4),
        text<Bag>(u"txtContract07age", {160, 400, 30, 18}, 74, Centre, &Bag::contract07age, &Bag::setContract07age, DIRiders, 2),
        text<Bag>(u"txtContract07term", {320, 400, 30, 18}, 76, Centre, &Bag::contract07term, &Bag::setContract07term, DIRiders, 2),
        text<Bag>(u"txtContract07payMon", {380, 400, 80, 18}, 77, Right, &Bag::contract07paymon, &Bag::setContract07paymon, DIRiders, 3),
        text<Bag>(u"txtContract08age", {160, 420, 30, 18}, 78, Centre, &Bag::contract08age, &Bag::setContract08age, DIRiders, 2),
        text<Bag>(u"txtContract08term", {320, 420, 30, 18}, 79, Centre, &Bag::contract08term, &Bag::setContract08term, DIRiders, 2),
        text<Bag>(u"txtContract08payMon", {380, 420, 80, 18}, 80, Right, &Bag::contract08paymon, &Bag::setContract08paymon, DIRiders, 3),
    };
    // clang-format on
}

} // namespace plenora
