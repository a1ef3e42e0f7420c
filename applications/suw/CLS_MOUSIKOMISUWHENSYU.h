#pragma once

#include "applications/common/ApplicationBag.h"
#include "applications/common/RecordProperty.h"

#include <QString>
#include <QtGlobal>

#include <span>

namespace plenora {

// The properties in the order of the record.
#define PLENORA_CLS_MOUSIKOMISUWHENSYU_PROPERTIES(INTEGER, TEXT)                                                       \
    INTEGER(substituteselect, Substituteselect)                                                                        \
    TEXT(substitutenamefuri, Substitutenamefuri)                                                                       \
    TEXT(substitutename, Substitutename)                                                                               \
    TEXT(substituterelationship, Substituterelationship)                                                               \
    INTEGER(paymentterm, Paymentterm)                                                                                  \
    INTEGER(paymenttype, Paymenttype)                                                                                  \
    INTEGER(contractdateyes, Contractdateyes)                                                                          \
    INTEGER(contract01paymonchk, Contract01paymonchk)                                                                  \
    TEXT(contract01age, Contract01age)                                                                                 \
    TEXT(contract01payMon, Contract01payMon)                                                                           \
    INTEGER(contract02typechk, Contract02typechk)                                                                      \
    INTEGER(contract03paymonchk, Contract03paymonchk)                                                                  \
    TEXT(contract03age, Contract03age)                                                                                 \
    TEXT(contract03payMon, Contract03payMon)                                                                           \
    INTEGER(beneficiarytype, Beneficiarytype)                                                                          \
    TEXT(beneficiarynamefuri, Beneficiarynamefuri)                                                                     \
    TEXT(beneficiaryname, Beneficiaryname)                                                                             \
    TEXT(beneficiaryrelationship, Beneficiaryrelationship)                                                             \
    TEXT(beneficiarypercentage, Beneficiarypercentage)                                                                 \
    TEXT(premiumtotal, Premiumtotal)                                                                                   \
    TEXT(premiumpaynum, Premiumpaynum)                                                                                 \
    TEXT(premiumcom, Premiumcom)

// The data bag of one application for 限定告知型終身医療 <ピオニア(60日)> (plan
// code SUW): the common data in cMkh(), the handling report in cTor(), and
// the product's page-2 fields: the proxy claimant, payment, the main
// contract (paid for life, or to an age, and its amount), the 限定告知型先進医療
// rider, the 限定告知型終身保険 rider (paid for life or to an age, and its
// amount), the beneficiary and the premiums. A plain record.
class CLS_MOUSIKOMISUWHENSYU : public ApplicationBag
{
#define PLENORA_X_INTEGER PLENORA_RECORD_INTEGER
#define PLENORA_X_TEXT PLENORA_RECORD_TEXT
    PLENORA_CLS_MOUSIKOMISUWHENSYU_PROPERTIES(PLENORA_X_INTEGER, PLENORA_X_TEXT)
#undef PLENORA_X_INTEGER
#undef PLENORA_X_TEXT

public:
    // The 22 value properties in the bag's order (cTor and cMkh are the bag's members).
    static constexpr int PropertyCount = 22;
    static std::span<const RecordProperty<CLS_MOUSIKOMISUWHENSYU>> properties();
};

} // namespace plenora
