#pragma once

#include "second/core/BagKeys.h"
#include "second/core/RepresentativeBag.h"

namespace quorin {

// The members in the order of their saved keys.
#define QUORIN_CLS_MOUSIKOMI09BHENSYU_MEMBERS(INTEGER, TEXT)                                                           \
    INTEGER(substituteselect, Substituteselect)                                                                        \
    TEXT(substitutenamefuri, Substitutenamefuri)                                                                       \
    TEXT(substitutename, Substitutename)                                                                               \
    TEXT(substituterelationship, Substituterelationship)                                                               \
    INTEGER(paymentterms, Paymentterms)                                                                                \
    INTEGER(paymenttype, Paymenttype)                                                                                  \
    INTEGER(contract01termchk, Contract01termchk)                                                                      \
    TEXT(contract01term, Contract01term)                                                                               \
    TEXT(contract01payMon, Contract01payMon)                                                                           \
    TEXT(contract02payMon, Contract02payMon)                                                                           \
    TEXT(contract03payMon, Contract03payMon)                                                                           \
    TEXT(contract04paymon, Contract04paymon)                                                                           \
    TEXT(contract05payMon, Contract05payMon)                                                                           \
    TEXT(contract06paymon, Contract06paymon)                                                                           \
    INTEGER(specialcontract01yes, Specialcontract01yes)                                                                \
    INTEGER(specialcontract02yes, Specialcontract02yes)                                                                \
    INTEGER(specialcontract03yes, Specialcontract03yes)                                                                \
    INTEGER(specialcontract04yes, Specialcontract04yes)                                                                \
    INTEGER(specialcontract05yes, Specialcontract05yes)                                                                \
    INTEGER(beneficiarytype, Beneficiarytype)                                                                          \
    TEXT(beneficiarynamefuri, Beneficiarynamefuri)                                                                     \
    TEXT(beneficiaryname, Beneficiaryname)                                                                             \
    TEXT(beneficiarypercentage, Beneficiarypercentage)                                                                 \
    TEXT(beneficiaryrelationship, Beneficiaryrelationship)                                                             \
    TEXT(premiumtotal, Premiumtotal)

// The entries of the representative application of 入院保障保険（終身型 09） (kind WU1):
// what its screen shows on the coverage page and its writer prints beyond the
// common data cMkh(); the handling report is cTor(). A plain record: members
// store what they are given; Integer members are list positions (0 nothing
// chosen), codes and marks (1 ticked), String members texts and amounts as
// the sheet's digit boxes take them.
class CLS_MOUSIKOMI09BHENSYU : public RepresentativeBag
{
#define QUORIN_X_INTEGER PLENORA_RECORD_INTEGER
#define QUORIN_X_TEXT PLENORA_RECORD_TEXT
    QUORIN_CLS_MOUSIKOMI09BHENSYU_MEMBERS(QUORIN_X_INTEGER, QUORIN_X_TEXT)
#undef QUORIN_X_INTEGER
#undef QUORIN_X_TEXT

public:
    static constexpr int KeyCount = 25;
    // The product keys of the kind's section of QUORINWORK.ini, in their order.
    static std::span<const BagKey<CLS_MOUSIKOMI09BHENSYU>> keys();
};

} // namespace quorin
