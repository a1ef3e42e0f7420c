#pragma once

#include "applications/common/ApplicationBag.h"
#include "applications/common/RecordProperty.h"

#include <QString>
#include <QtGlobal>

#include <span>

namespace plenora {

// The properties in the order of the record.
#define PLENORA_CLS_MOUSIKOMIWLM12HENSYU_PROPERTIES(INTEGER, TEXT)                                                     \
    INTEGER(substituteselect, Substituteselect)                                                                        \
    TEXT(substitutenamefuri, Substitutenamefuri)                                                                       \
    TEXT(substitutename, Substitutename)                                                                               \
    TEXT(substituterelationship, Substituterelationship)                                                               \
    INTEGER(paymentterm, Paymentterm)                                                                                  \
    INTEGER(paymenttype, Paymenttype)                                                                                  \
    INTEGER(contractdateyes, Contractdateyes)                                                                          \
    INTEGER(contract01paymonchk, Contract01paymonchk)                                                                  \
    TEXT(contract01payMon, Contract01payMon)                                                                           \
    TEXT(contract02age, Contract02age)                                                                                 \
    TEXT(Contract, Contract)                                                                                           \
    TEXT(contract02payMon, Contract02payMon)                                                                           \
    INTEGER(contract03returnchk, Contract03returnchk)                                                                  \
    INTEGER(contract04returnchk, Contract04returnchk)                                                                  \
    TEXT(contract05payMon, Contract05payMon)                                                                           \
    INTEGER(contract06returnchk, Contract06returnchk)                                                                  \
    INTEGER(beneficiarytype, Beneficiarytype)                                                                          \
    TEXT(beneficiarynamefuri, Beneficiarynamefuri)                                                                     \
    TEXT(beneficiaryname, Beneficiaryname)                                                                             \
    TEXT(beneficiaryrelationship, Beneficiaryrelationship)                                                             \
    TEXT(beneficiarypercentage, Beneficiarypercentage)                                                                 \
    TEXT(premiumtotal, Premiumtotal)                                                                                   \
    TEXT(premiumpaynum, Premiumpaynum)                                                                                 \
    TEXT(premiumcom, Premiumcom)

// The data bag of one application for 無解約終身医療(12) <ヴェルナ> (plan code
// WLM12): the common data in cMkh(), the handling report in cTor(), and the
// product's page-2 fields: the proxy claimant, payment, the main contract
// paid for life (contract01…) or to an age (contract02…), the 30- or 60-day
// type of the main product (Contract "30" / "60", taken from the design at
// saving), the 生習 and Ｐ免 riders of the main product's type, the 3大疾病
// rider's amount, the 先進医療 rider, the beneficiary and the premiums. A
// plain record: it checks and converts nothing.
class CLS_MOUSIKOMIWLM12HENSYU : public ApplicationBag
{
#define PLENORA_X_INTEGER PLENORA_RECORD_INTEGER
#define PLENORA_X_TEXT PLENORA_RECORD_TEXT
    PLENORA_CLS_MOUSIKOMIWLM12HENSYU_PROPERTIES(PLENORA_X_INTEGER, PLENORA_X_TEXT)
#undef PLENORA_X_INTEGER
#undef PLENORA_X_TEXT

public:
    // The 24 value properties in the bag's order (cTor and cMkh are the bag's members).
    static constexpr int PropertyCount = 24;
    static std::span<const RecordProperty<CLS_MOUSIKOMIWLM12HENSYU>> properties();
};

} // namespace plenora
