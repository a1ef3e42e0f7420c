#pragma once

#include "second/core/BagKeys.h"
#include "second/core/RepresentativeBag.h"

namespace quorin {

// The members in the order of their saved keys.
#define QUORIN_CLS_MOUSIKOMICTHENSYU_MEMBERS(INTEGER, TEXT)                                                            \
    INTEGER(substituteselect, Substituteselect)                                                                        \
    TEXT(substitutenamefuri, Substitutenamefuri)                                                                       \
    TEXT(substitutename, Substitutename)                                                                               \
    TEXT(substituterelationship, Substituterelationship)                                                               \
    INTEGER(paymentterms, Paymentterms)                                                                                \
    INTEGER(paymenttype, Paymenttype)                                                                                  \
    TEXT(contract01payMon, Contract01payMon)                                                                           \
    TEXT(contract02payMon, Contract02payMon)                                                                           \
    INTEGER(contract03typechk, Contract03typechk)                                                                      \
    TEXT(premiumtotal, Premiumtotal)

// The entries of the representative application of ガン治療保険（無解約払いもどし金型） (kind CS3):
// what its screen shows on the coverage page and its writer prints beyond the
// common data cMkh(); the handling report is cTor(). A plain record: members
// store what they are given; Integer members are list positions (0 nothing
// chosen), codes and marks (1 ticked), String members texts and amounts as
// the sheet's digit boxes take them.
class CLS_MOUSIKOMICTHENSYU : public RepresentativeBag
{
#define QUORIN_X_INTEGER PLENORA_RECORD_INTEGER
#define QUORIN_X_TEXT PLENORA_RECORD_TEXT
    QUORIN_CLS_MOUSIKOMICTHENSYU_MEMBERS(QUORIN_X_INTEGER, QUORIN_X_TEXT)
#undef QUORIN_X_INTEGER
#undef QUORIN_X_TEXT

public:
    static constexpr int KeyCount = 10;
    // The product keys of the kind's section of QUORINWORK.ini, in their order.
    static std::span<const BagKey<CLS_MOUSIKOMICTHENSYU>> keys();
};

} // namespace quorin
