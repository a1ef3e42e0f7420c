#pragma once

#include "applications/common/ApplicationBag.h"
#include "applications/common/RecordProperty.h"

#include <QString>
#include <QtGlobal>

#include <span>

namespace plenora {

// The properties in the order of the record (cTor and cMkh, the bag's two
// members, stand between contract02age and premiumcom in the record).
#define PLENORA_CLS_MOUSIKOMILTTPHENSYU_PROPERTIES(INTEGER, TEXT)                                                      \
    INTEGER(lttptype, Lttptype)                                                                                        \
    INTEGER(lcvwltype, Lcvwltype)                                                                                      \
    TEXT(contract08term, Contract08term)                                                                               \
    TEXT(contract07term, Contract07term)                                                                               \
    TEXT(contract06term, Contract06term)                                                                               \
    TEXT(contract05term, Contract05term)                                                                               \
    TEXT(contract04term, Contract04term)                                                                               \
    TEXT(contract03term, Contract03term)                                                                               \
    TEXT(contract02term, Contract02term)                                                                               \
    TEXT(contract01term, Contract01term)                                                                               \
    INTEGER(contract01termchk, Contract01termchk)                                                                      \
    TEXT(contract08age, Contract08age)                                                                                 \
    TEXT(contract07age, Contract07age)                                                                                 \
    TEXT(contract04age, Contract04age)                                                                                 \
    TEXT(contract03age, Contract03age)                                                                                 \
    TEXT(contract02age, Contract02age)                                                                                 \
    TEXT(premiumcom, Premiumcom)                                                                                       \
    TEXT(premiumpaynum, Premiumpaynum)                                                                                 \
    TEXT(premiumtotal, Premiumtotal)                                                                                   \
    TEXT(contract08paymon, Contract08paymon)                                                                           \
    TEXT(contract07paymon, Contract07paymon)                                                                           \
    TEXT(contract06paymon, Contract06paymon)                                                                           \
    TEXT(contract05payMon, Contract05payMon)                                                                           \
    TEXT(contract04paymon, Contract04paymon)                                                                           \
    TEXT(contract03payMon, Contract03payMon)                                                                           \
    TEXT(contract02payMon, Contract02payMon)                                                                           \
    TEXT(contract01payMon, Contract01payMon)                                                                           \
    TEXT(contract06age, Contract06age)                                                                                 \
    TEXT(contract05age, Contract05age)                                                                                 \
    TEXT(contract01age, Contract01age)                                                                                 \
    INTEGER(contract01typechk, Contract01typechk)                                                                      \
    INTEGER(specialcontractyes, Specialcontractyes)                                                                    \
    INTEGER(contractdateyes, Contractdateyes)                                                                          \
    INTEGER(paymenttype, Paymenttype)                                                                                  \
    INTEGER(paymentterms, Paymentterms)                                                                                \
    INTEGER(insuranceselect, Insuranceselect)                                                                          \
    TEXT(substituterelationship, Substituterelationship)                                                               \
    TEXT(substitutename, Substitutename)                                                                               \
    TEXT(substitutenamefuri, Substitutenamefuri)                                                                       \
    INTEGER(substituteselect, Substituteselect)                                                                        \
    TEXT(fulltermrelationship, Fulltermrelationship)                                                                   \
    TEXT(fulltermpercentage, Fulltermpercentage)                                                                       \
    TEXT(fulltermname, Fulltermname)                                                                                   \
    TEXT(fulltermnamefuri, Fulltermnamefuri)                                                                           \
    INTEGER(fulltermtype, Fulltermtype)                                                                                \
    TEXT(beneficiaryrelationship, Beneficiaryrelationship)                                                             \
    TEXT(beneficiarypercentage, Beneficiarypercentage)                                                                 \
    TEXT(beneficiaryname, Beneficiaryname)                                                                             \
    TEXT(beneficiarynamefuri, Beneficiarynamefuri)                                                                     \
    INTEGER(beneficiarytype, Beneficiarytype)

// The data bag of one application for the three products of the shared
// whole-life and term form: 低払いもどし金型定期保険<LTTP>, 終身保険 and
// 終身保険 (低CV型付). The common data lives in cMkh(), the handling report in
// cTor(), the page-2 fields below. The entry form creates a new bag on every
// save and keeps the last one in the product's slot (g_Hensyu_LTTP,
// g_Hensyu_WL, g_Hensyu_LCVWL); the print control hands it to the writer
// CLS_MOUSIKOMILTTP. The bag checks and converts nothing.
//
// List fields hold the entry's position in the form's list (0 the blank
// entry, -1 nothing chosen): lttptype 1 … 10 and lcvwltype 1 … 8 the
// low-surrender-period types; contract01termchk 1 終身, 2 一時払;
// paymentterms 1 年払, 2 半年払, 3 月払, 4 一時払; paymenttype 1 集金,
// 2 団体・集団, 3 口座振替, 4 送金; insuranceselect 1 終身保険 … 5
// 低払いもどし金型定期保険<LTTP> … 7 終身保険 (低CV型付), 8 ガン保険Ⅱ型;
// beneficiarytype and fulltermtype 1 保険契約者様, 2 下記のとおり指定;
// substituteselect 1 付加する, 2 付加しない. Row 01 of the contract table is
// the main contract, row 04 the rider 生活障害保障型逓減定期保険特約; the amount
// properties of rows 01, 02, 03 and 05 end in "payMon", the others in
// "paymon". contract03term, contract04term and fulltermpercentage are kept
// for the record but set by nothing.
class CLS_MOUSIKOMILTTPHENSYU : public ApplicationBag
{
#define PLENORA_X_INTEGER PLENORA_RECORD_INTEGER
#define PLENORA_X_TEXT PLENORA_RECORD_TEXT
    PLENORA_CLS_MOUSIKOMILTTPHENSYU_PROPERTIES(PLENORA_X_INTEGER, PLENORA_X_TEXT)
#undef PLENORA_X_INTEGER
#undef PLENORA_X_TEXT

public:
    // The 50 value properties in the bag's order (cTor and cMkh are the bag's members).
    static constexpr int PropertyCount = 50;
    static std::span<const RecordProperty<CLS_MOUSIKOMILTTPHENSYU>> properties();
};

} // namespace plenora
