#pragma once

#include "applications/common/ApplicationBag.h"
#include "applications/common/RecordProperty.h"

#include <QString>
#include <QtGlobal>

#include <span>

namespace plenora {

// The properties in the order of the record (cTor and cMkh, the bag's two
// members, come first in the record).
#define PLENORA_CLS_MOUSIKOMIIRYOUBHENSYU_PROPERTIES(INTEGER, TEXT)                                                    \
    TEXT(premiumcom, Premiumcom)                                                                                       \
    TEXT(premiumpaynum, Premiumpaynum)                                                                                 \
    TEXT(premiumtotal, Premiumtotal)                                                                                   \
    INTEGER(specialprovidechk2, Specialprovidechk2)                                                                    \
    INTEGER(specialprovidechk1, Specialprovidechk1)                                                                    \
    TEXT(contract06paymon, Contract06paymon)                                                                           \
    TEXT(contract05payMon, Contract05payMon)                                                                           \
    TEXT(contract04paymon, Contract04paymon)                                                                           \
    TEXT(contract03payMon, Contract03payMon)                                                                           \
    TEXT(contract02payMon, Contract02payMon)                                                                           \
    TEXT(contract01payMon, Contract01payMon)                                                                           \
    TEXT(contract02age, Contract02age)                                                                                 \
    INTEGER(contract06returnmonchk, Contract06returnmonchk)                                                            \
    INTEGER(contract07returnmonchk, Contract07returnmonchk)                                                            \
    INTEGER(contract08returnmonchk, Contract08returnmonchk)                                                            \
    INTEGER(contract01typechk, Contract01typechk)                                                                      \
    INTEGER(contractdateyes, Contractdateyes)                                                                          \
    INTEGER(paymenttype, Paymenttype)                                                                                  \
    INTEGER(paymentterms, Paymentterms)                                                                                \
    TEXT(substituterelationship, Substituterelationship)                                                               \
    TEXT(substitutename, Substitutename)                                                                               \
    TEXT(substitutenamefuri, Substitutenamefuri)                                                                       \
    INTEGER(substituteselect, Substituteselect)                                                                        \
    TEXT(beneficiaryrelationship, Beneficiaryrelationship)                                                             \
    TEXT(beneficiarypercentage, Beneficiarypercentage)                                                                 \
    TEXT(beneficiaryname, Beneficiaryname)                                                                             \
    TEXT(beneficiarynamefuri, Beneficiarynamefuri)                                                                     \
    INTEGER(beneficiarytype, Beneficiarytype)

// The data bag of one application for the hospital-benefit product
// 入院保障保険（終身型 09） (09B): the common data in cMkh(), the handling report
// in cTor(), the page-2 fields below. The entry form creates a new bag on
// every save and keeps the last one in g_Hensyu_09B; the print control hands
// it to CLS_MOUSIKOMIIRYOUB. The bag checks and converts nothing.
//
// List fields hold the entry's position in the form's list (0 the blank
// entry, -1 nothing chosen): paymentterms 1 年払, 2 半年払, 3 月払; paymenttype
// 1 集金, 2 団体・集団, 3 口座振替, 4 送金; beneficiarytype 1 保険契約者様,
// 2 下記のとおり指定; substituteselect 1 付加する, 2 付加しない, 0 neither.
// Ticks are 0 or 1. The contract table holds the digits the sheet's boxes
// take: row 01 the main contract paid for life (contract01typechk ticked),
// row 02 the main contract paid up to the age contract02age (two characters),
// 03 and 04 生活習慣病入院給付特約(09) of kata 180日型 and 無制限型, 05
// 女性疾病入院・手術給付特約(Ⅱ型), 06 3大疾病診断給付特約(03); the attached-only
// riders 06 退院後療養給付特約, 07 先進医療給付特約(12), 08 特定疾患給付特約(03)
// (contract06/07/08returnmonchk); the special provisions 1 入院時手術給付特約,
// 2 無事故割引特則.
class CLS_MOUSIKOMIIRYOUBHENSYU : public ApplicationBag
{
#define PLENORA_X_INTEGER PLENORA_RECORD_INTEGER
#define PLENORA_X_TEXT PLENORA_RECORD_TEXT
    PLENORA_CLS_MOUSIKOMIIRYOUBHENSYU_PROPERTIES(PLENORA_X_INTEGER, PLENORA_X_TEXT)
#undef PLENORA_X_INTEGER
#undef PLENORA_X_TEXT

public:
    // The 28 value properties in the bag's order (cTor and cMkh are the bag's members).
    static constexpr int PropertyCount = 28;
    static std::span<const RecordProperty<CLS_MOUSIKOMIIRYOUBHENSYU>> properties();
};

} // namespace plenora
