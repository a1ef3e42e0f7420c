#pragma once

#include "applications/common/ApplicationBag.h"
#include "applications/common/RecordProperty.h"

#include <QString>
#include <QtGlobal>

#include <span>

namespace plenora {

// The properties in the order of the record.
#define PLENORA_CLS_MOUSIKOMI0CVHENSYU_PROPERTIES(INTEGER, TEXT)                                                       \
    INTEGER(beneficiarytype, Beneficiarytype)                                                                          \
    INTEGER(substituteselect, Substituteselect)                                                                        \
    INTEGER(paymentterm, Paymentterm)                                                                                  \
    INTEGER(paymenttype, Paymenttype)                                                                                  \
    INTEGER(contractdateyes, Contractdateyes)                                                                          \
    INTEGER(specialcontractyes, Specialcontractyes)                                                                    \
    INTEGER(nenkintokuyakuhuka, Nenkintokuyakuhuka)                                                                    \
    TEXT(beneficiarynamefuri, Beneficiarynamefuri)                                                                     \
    TEXT(beneficiaryname, Beneficiaryname)                                                                             \
    TEXT(beneficiaryrelationship, Beneficiaryrelationship)                                                             \
    TEXT(beneficiarypercentage, Beneficiarypercentage)                                                                 \
    TEXT(substitutenamefuri, Substitutenamefuri)                                                                       \
    TEXT(substitutename, Substitutename)                                                                               \
    TEXT(substituterelationship, Substituterelationship)                                                               \
    TEXT(contract01term, Contract01term)                                                                               \
    TEXT(contract01payMon, Contract01payMon)                                                                           \
    TEXT(contract02term, Contract02term)                                                                               \
    TEXT(contract02payMon, Contract02payMon)                                                                           \
    TEXT(nenkinkikan, Nenkinkikan)                                                                                     \
    TEXT(premiumtotal, Premiumtotal)                                                                                   \
    TEXT(premiumpaynum, Premiumpaynum)                                                                                 \
    TEXT(premiumcom, Premiumcom)

// The data bag of one application for 無解約払いもどし金型定期保険 (plan code
// 0CV): the common data in cMkh(), the handling report in cTor(), and the
// product's own page-2 fields: the death beneficiary, the proxy claimant,
// payment frequency and route, the contract-date and special-contract marks,
// the two contract lines (term and amount), the annuity-payment rider
// (nenkintokuyakuhuka, nenkinkikan) and the premiums. A plain record; the
// second program's 0CV bag has the same members.
class CLS_MOUSIKOMI0CVHENSYU : public ApplicationBag
{
#define PLENORA_X_INTEGER PLENORA_RECORD_INTEGER
#define PLENORA_X_TEXT PLENORA_RECORD_TEXT
    PLENORA_CLS_MOUSIKOMI0CVHENSYU_PROPERTIES(PLENORA_X_INTEGER, PLENORA_X_TEXT)
#undef PLENORA_X_INTEGER
#undef PLENORA_X_TEXT

public:
    static constexpr int PropertyCount = 22;
    static std::span<const RecordProperty<CLS_MOUSIKOMI0CVHENSYU>> properties();
};

} // namespace plenora
