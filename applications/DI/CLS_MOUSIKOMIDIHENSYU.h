#pragma once

#include "applications/common/ApplicationBag.h"
#include "applications/common/RecordProperty.h"

#include <QString>
#include <QtGlobal>

#include <span>

namespace plenora {

// The properties in the order of the record.
#define PLENORA_CLS_MOUSIKOMIDIHENSYU_PROPERTIES(INTEGER, TEXT)                                                        \
    INTEGER(di01type, Di01type)                                                                                        \
    INTEGER(di02type, Di02type)                                                                                        \
    TEXT(contract08term, Contract08term)                                                                               \
    TEXT(contract07term, Contract07term)                                                                               \
    TEXT(contract06term, Contract06term)                                                                               \
    TEXT(contract05term, Contract05term)                                                                               \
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
    INTEGER(paymentterm, Paymentterm)                                                                                  \
    INTEGER(insuranceselect, Insuranceselect)                                                                          \
    INTEGER(substituteselect, Substituteselect)                                                                        \
    TEXT(substituterelationship, Substituterelationship)                                                               \
    TEXT(substitutename, Substitutename)                                                                               \
    TEXT(substitutenamefuri, Substitutenamefuri)                                                                       \
    TEXT(fulltermrelationship, Fulltermrelationship)                                                                   \
    TEXT(fulltermname, Fulltermname)                                                                                   \
    TEXT(fulltermnamefuri, Fulltermnamefuri)                                                                           \
    INTEGER(fulltermtype, Fulltermtype)                                                                                \
    TEXT(beneficiaryrelationship, Beneficiaryrelationship)                                                             \
    TEXT(beneficiarypercentage, Beneficiarypercentage)                                                                 \
    TEXT(beneficiaryname, Beneficiaryname)                                                                             \
    TEXT(beneficiarynamefuri, Beneficiarynamefuri)                                                                     \
    INTEGER(beneficiarytype, Beneficiarytype)

// The data bag of one application for 生活障害保障型定期保険 (plan code DI):
// the common data in cMkh(), the handling report in cTor(), and DI's own
// page-2 fields below. The entry form creates a new bag on every save and
// keeps the last one in g_Hensyu_DI; the print control hands it to the DI
// writer and the confirmation sheets. The bag checks and converts nothing.
//
// Contract rows 01 to 08: row 01 the main contract (the only row the entry
// form fills), rows 02 to 08 the riders of the application sheet. Texts are
// stored as given (the form trims them); list fields hold the entry's position
// in the form's list (0 the blank entry, -1 nothing chosen):
// contract01termchk 1 終身, 2 一時払; paymenttype 1 集金, 2 団体・集団,
// 3 口座振替, 4 送金; paymentterm 1 年払, 2 半年払, 3 月払; beneficiarytype and
// fulltermtype 1 契約者様, 2 下記の通り指定する; substituteselect 1 付加する,
// 2 付加しない, 0 neither. di01type, di02type and insuranceselect are kept for
// the sheet but set by nothing.
class CLS_MOUSIKOMIDIHENSYU : public ApplicationBag
{
#define PLENORA_X_INTEGER PLENORA_RECORD_INTEGER
#define PLENORA_X_TEXT PLENORA_RECORD_TEXT
    PLENORA_CLS_MOUSIKOMIDIHENSYU_PROPERTIES(PLENORA_X_INTEGER, PLENORA_X_TEXT)
#undef PLENORA_X_INTEGER
#undef PLENORA_X_TEXT

public:
    // The 47 value properties in the bag's order (cTor and cMkh are the bag's members).
    static constexpr int PropertyCount = 47;
    static std::span<const RecordProperty<CLS_MOUSIKOMIDIHENSYU>> properties();
};

} // namespace plenora
