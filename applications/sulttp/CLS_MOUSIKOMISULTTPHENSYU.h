#pragma once

#include "applications/common/ApplicationBag.h"
#include "applications/common/RecordProperty.h"

#include <QString>
#include <QtGlobal>

#include <span>

namespace plenora {

// The properties in the order of the record.
#define PLENORA_CLS_MOUSIKOMISULTTPHENSYU_PROPERTIES(INTEGER, TEXT)                                                    \
    INTEGER(substituteselect, Substituteselect)                                                                        \
    TEXT(substitutenamefuri, Substitutenamefuri)                                                                       \
    TEXT(substitutename, Substitutename)                                                                               \
    TEXT(substituterelationship, Substituterelationship)                                                               \
    INTEGER(paymentterm, Paymentterm)                                                                                  \
    INTEGER(paymenttype, Paymenttype)                                                                                  \
    INTEGER(SulttpType, SulttpType)                                                                                    \
    INTEGER(contractdateyes, Contractdateyes)                                                                          \
    TEXT(contract01age, Contract01age)                                                                                 \
    TEXT(contract01payMon, Contract01payMon)                                                                           \
    INTEGER(beneficiarytype, Beneficiarytype)                                                                          \
    TEXT(beneficiarynamefuri, Beneficiarynamefuri)                                                                     \
    TEXT(beneficiaryname, Beneficiaryname)                                                                             \
    TEXT(beneficiaryrelationship, Beneficiaryrelationship)                                                             \
    TEXT(beneficiarypercentage, Beneficiarypercentage)                                                                 \
    TEXT(premiumtotal, Premiumtotal)                                                                                   \
    TEXT(premiumpaynum, Premiumpaynum)                                                                                 \
    TEXT(premiumcom, Premiumcom)

// The data bag of one application for 限定告知型定期保険<ｸﾚｱﾄ> (plan code
// SULTTP): the common data in cMkh(), the handling report in cTor(), and the
// product's page-2 fields: the proxy claimant, payment frequency and route,
// the low-CV type (SulttpType, the position of the form's type list), the
// contract-date request, the main contract's payment term and sum, the death
// beneficiary and the premiums. A plain record: it checks and converts nothing.
class CLS_MOUSIKOMISULTTPHENSYU : public ApplicationBag
{
#define PLENORA_X_INTEGER PLENORA_RECORD_INTEGER
#define PLENORA_X_TEXT PLENORA_RECORD_TEXT
    PLENORA_CLS_MOUSIKOMISULTTPHENSYU_PROPERTIES(PLENORA_X_INTEGER, PLENORA_X_TEXT)
#undef PLENORA_X_INTEGER
#undef PLENORA_X_TEXT

public:
    // The 18 value properties in the bag's order (cTor and cMkh are the bag's members).
    static constexpr int PropertyCount = 18;
    static std::span<const RecordProperty<CLS_MOUSIKOMISULTTPHENSYU>> properties();
};

} // namespace plenora
