#pragma once

#include "applications/common/ApplicationBag.h"
#include "applications/common/RecordProperty.h"

#include <QString>
#include <QtGlobal>

#include <span>

namespace plenora {

// The properties in the order of the record (cTor and cMkh, the bag's two
// members, come first in the record).
#define PLENORA_CLS_MOUSIKOMIIRYOUA1HENSYU_PROPERTIES(INTEGER, TEXT)                                                   \
    TEXT(premiumcom, Premiumcom)                                                                                       \
    TEXT(premiumpaynum, Premiumpaynum)                                                                                 \
    TEXT(premiumtotal, Premiumtotal)                                                                                   \
    INTEGER(specialprovidechk3, Specialprovidechk3)                                                                    \
    INTEGER(specialprovidechk2, Specialprovidechk2)                                                                    \
    INTEGER(specialprovidechk1, Specialprovidechk1)                                                                    \
    TEXT(contract08paymon, Contract08paymon)                                                                           \
    TEXT(contract07paymon, Contract07paymon)                                                                           \
    TEXT(contract06paymon, Contract06paymon)                                                                           \
    TEXT(contract05payMon, Contract05payMon)                                                                           \
    TEXT(contract04paymon, Contract04paymon)                                                                           \
    TEXT(contract03payMon, Contract03payMon)                                                                           \
    INTEGER(contract06paymonchk, Contract06paymonchk)                                                                  \
    INTEGER(contract05paymonchk, Contract05paymonchk)                                                                  \
    TEXT(contract02payMon, Contract02payMon)                                                                           \
    TEXT(contract01payMon, Contract01payMon)                                                                           \
    TEXT(contract08periodage, Contract08periodage)                                                                     \
    TEXT(contract07periodage, Contract07periodage)                                                                     \
    TEXT(contract06age, Contract06age)                                                                                 \
    TEXT(contract05age, Contract05age)                                                                                 \
    TEXT(contract01age, Contract01age)                                                                                 \
    INTEGER(contract05returnmonchk, Contract05returnmonchk)                                                            \
    INTEGER(contract01typechk, Contract01typechk)                                                                      \
    INTEGER(contractdateyes, Contractdateyes)                                                                          \
    INTEGER(paymenttype, Paymenttype)                                                                                  \
    INTEGER(paymentterms, Paymentterms)                                                                                \
    INTEGER(insuranceselect, Insuranceselect)                                                                          \
    TEXT(substituterelationship, Substituterelationship)                                                               \
    TEXT(substitutename, Substitutename)                                                                               \
    TEXT(substitutenamefuri, Substitutenamefuri)                                                                       \
    INTEGER(substituteselect, Substituteselect)                                                                        \
    TEXT(beneficiaryrelationship, Beneficiaryrelationship)                                                             \
    TEXT(beneficiarypercentage, Beneficiarypercentage)                                                                 \
    TEXT(beneficiaryname, Beneficiaryname)                                                                             \
    TEXT(beneficiarynamefuri, Beneficiarynamefuri)                                                                     \
    INTEGER(beneficiarytype, Beneficiarytype)

// The data bag of one application for the two whole-life medical (09)
// products, 終身医療(09)(CV有) <ルミエルプラス> (09A1) and 無解約終身医療(09)(CV無)
// <ルミエル> (09A2): the common data in cMkh(), the handling report in cTor(),
// the page-2 fields below. The entry form creates a new bag on every save and
// keeps the last one in g_Hensyu_09A1 or g_Hensyu_09A2; the print control
// hands it to CLS_MOUSIKOMIIRYOUA1. The bag checks and converts nothing.
//
// List fields hold the entry's position in the form's list (0 the blank
// entry, -1 nothing chosen): insuranceselect 1 終身医療(09)(CV有) <ルミエルプラス>,
// 2 無解約払いもどし金型終身医療保険(09); paymentterms 1 年払, 2 半年払, 3 月払;
// paymenttype 1 集金, 2 団体・集団, 3 口座振替, 4 送金; beneficiarytype
// 1 保険契約者様, 2 下記のとおり指定; substituteselect 1 付加する, 2 付加しない.
// Ticks are 0 or 1. Contract rows: 01 the main contract, 02 生活習慣病入院給付特約(09),
// 03 女性疾病入院・手術給付特約(Ⅰ型), 04 3大疾病診断給付特約(03), 05 介護終身保険特約,
// 06 介護終身給付特約, 07 非更新型家族収入特約Ⅰ型A＜５年保証定額型＞,
// 08 生活障害保障型逓減定期保険特約; the special provisions 1 to 3 退院後療養給付特約,
// 先進医療給付特約(12), 特定疾患給付特約(03).
class CLS_MOUSIKOMIIRYOUA1HENSYU : public ApplicationBag
{
#define PLENORA_X_INTEGER PLENORA_RECORD_INTEGER
#define PLENORA_X_TEXT PLENORA_RECORD_TEXT
    PLENORA_CLS_MOUSIKOMIIRYOUA1HENSYU_PROPERTIES(PLENORA_X_INTEGER, PLENORA_X_TEXT)
#undef PLENORA_X_INTEGER
#undef PLENORA_X_TEXT

public:
    // The 36 value properties in the bag's order (cTor and cMkh are the bag's members).
    static constexpr int PropertyCount = 36;
    static std::span<const RecordProperty<CLS_MOUSIKOMIIRYOUA1HENSYU>> properties();
};

} // namespace plenora
