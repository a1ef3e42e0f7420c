#pragma once

#include "applications/kit/PageFields.h"

#include <vector>

namespace plenora {

// How the form keeps the texts of 09B's contract table: the groups of the
// field table below.
enum IryouBContractGroup {
    IryouBAmounts = 0, // the benefit amounts
    IryouBPeriod = 1,  // txtContract02age, the paid-up age
};

// 09B's contract table, one row per field: the main contract paid for life
// (its ring and amount), paid to an age (the age and amount), the four
// riders' amounts, the three riders and two provisions only attached. Places
// in pixels of the page. The form and the writer read it; an amount longer
// than its boxes is refused by its name.
template <class Bag>
std::vector<kit::PageField<Bag>> iryouBContractFields()
{
    using namespace kit::fields;
    using kit::FieldState;
    constexpr FieldState Locked = FieldState::Locked;
    // clang-format off
    return {
        ringTick<Bag>(u"chkContract01TypeChk", u"終身", {396, 118, 56, 20}, 36, Locked, &Bag::contract01typechk, &Bag::setContract01typechk, u"picContract01TypeChk"),
        amount<Bag>(u"txtContract01payMon", {548, 118, 44, 20}, 37, Right, &Bag::contract01payMon, &Bag::setContract01payMon, IryouBAmounts, 2, u"主契約（終身払）の入院給付金日額"),
        amount<Bag>(u"txtContract02age", {456, 140, 30, 20}, 38, Centre, &Bag::contract02age, &Bag::setContract02age, IryouBPeriod, 2, u"主契約（有期払）の払込期間"),
        amount<Bag>(u"txtContract02payMon", {548, 140, 44, 20}, 39, Right, &Bag::contract02payMon, &Bag::setContract02payMon, IryouBAmounts, 2, u"主契約（有期払）の入院給付金日額"),
        amount<Bag>(u"txtContract03payMon", {548, 162, 44, 20}, 40, Right, &Bag::contract03payMon, &Bag::setContract03payMon, IryouBAmounts, 3, u"生活習慣病入院給付特約(09)　180日型の入院給付金日額"),
        amount<Bag>(u"txtContract04payMon", {548, 184, 44, 20}, 41, Right, &Bag::contract04paymon, &Bag::setContract04paymon, IryouBAmounts, 3, u"生活習慣病入院給付特約(09)　無制限型の入院給付金日額"),
        amount<Bag>(u"txtContract05payMon", {548, 206, 44, 20}, 42, Right, &Bag::contract05payMon, &Bag::setContract05payMon, IryouBAmounts, 3, u"女性疾病入院・手術給付特約(Ⅱ型)の入院給付金日額"),
        amount<Bag>(u"txtContract06payMon", {548, 228, 44, 20}, 43, Right, &Bag::contract06paymon, &Bag::setContract06paymon, IryouBAmounts, 2, u"3大疾病診断給付特約(03)の給付金額"),
        tick<Bag>(u"chkContract06returnMonChk", u"付加", {150, 252, 56, 20}, 44, Locked, &Bag::contract06returnmonchk, &Bag::setContract06returnmonchk, u"txtContract06returnMonChk"),
        tick<Bag>(u"chkContract07returnMonChk", u"付加", {380, 252, 56, 20}, 45, Locked, &Bag::contract07returnmonchk, &Bag::setContract07returnmonchk, u"txtContract07returnMonChk"),
        tick<Bag>(u"chkContract08returnMonChk", u"付加", {600, 252, 56, 20}, 46, Locked, &Bag::contract08returnmonchk, &Bag::setContract08returnmonchk, u"txtContract08returnMonChk"),
        tick<Bag>(u"chkSpecialProvideChk1", u"付加", {150, 298, 56, 22}, 47, Locked, &Bag::specialprovidechk1, &Bag::setSpecialprovidechk1, u"txtSpecialProvideChk1"),
        tick<Bag>(u"chkSpecialProvideChk2", u"付加", {380, 298, 56, 22}, 48, Locked, &Bag::specialprovidechk2, &Bag::setSpecialprovidechk2, u"txtSpecialProvideChk2"),
    };
    // clang-format on
}

} // namespace plenora
