#pragma once

#include "applications/common/ApplicationBag.h"
#include "applications/common/RecordProperty.h"

#include <QString>
#include <QtGlobal>

#include <span>

namespace plenora {

// The properties in the order of the record.
#define PLENORA_CLS_MOUSIKOMICISHENSYU_PROPERTIES(INTEGER, TEXT)                                                       \
    INTEGER(iShuKataCode, IShuKataCode)                                                                                \
    TEXT(premiumcom, Premiumcom)                                                                                       \
    TEXT(premiumpaynum, Premiumpaynum)                                                                                 \
    TEXT(premiumtotal, Premiumtotal)                                                                                   \
    INTEGER(insuranceselect, Insuranceselect)                                                                          \
    INTEGER(contractdateyes, Contractdateyes)                                                                          \
    INTEGER(paymenttype, Paymenttype)                                                                                  \
    INTEGER(paymentterm, Paymentterm)                                                                                  \
    TEXT(contract01age, Contract01age)                                                                                 \
    TEXT(contract01payMon, Contract01payMon)                                                                           \
    TEXT(substituterelationship, Substituterelationship)                                                               \
    TEXT(substitutename, Substitutename)                                                                               \
    TEXT(substitutenamefuri, Substitutenamefuri)                                                                       \
    INTEGER(substituteselect, Substituteselect)                                                                        \
    TEXT(beneficiarypercentage, Beneficiarypercentage)                                                                 \
    TEXT(beneficiaryrelationship, Beneficiaryrelationship)                                                             \
    TEXT(beneficiaryname, Beneficiaryname)                                                                             \
    TEXT(beneficiarynamefuri, Beneficiarynamefuri)                                                                     \
    INTEGER(beneficiarytype, Beneficiarytype)                                                                          \
    INTEGER(contract01typechk, Contract01typechk)

// The data bag of one application for ガン収入保障保険 (plan code CIS): the
// common data in cMkh(), the handling report in cTor(), and the product's
// page-2 fields: the type of the application (iShuKataCode 1 for Ⅰ・Ⅱ, 2
// for Ⅲ・Ⅳ), which chooses the template; the premiums; the product type
// ＜Ⅰ型＞ … ＜Ⅳ型＞ (1 … 4); the payment route and frequency; the age the
// insurance and payment end at and the annuity in units of 10,000 yen; the
// proxy claimant; the death-benefit beneficiary; the first-annuity
// double-payment provision (contract01typechk). A plain record: it checks
// and converts nothing.
class CLS_MOUSIKOMICISHENSYU : public ApplicationBag
{
#define PLENORA_X_INTEGER PLENORA_RECORD_INTEGER
#define PLENORA_X_TEXT PLENORA_RECORD_TEXT
    PLENORA_CLS_MOUSIKOMICISHENSYU_PROPERTIES(PLENORA_X_INTEGER, PLENORA_X_TEXT)
#undef PLENORA_X_INTEGER
#undef PLENORA_X_TEXT

public:
    // The 20 value properties in the bag's order (cTor and cMkh are the bag's members).
    static constexpr int PropertyCount = 20;
    static std::span<const RecordProperty<CLS_MOUSIKOMICISHENSYU>> properties();
};

} // namespace plenora
