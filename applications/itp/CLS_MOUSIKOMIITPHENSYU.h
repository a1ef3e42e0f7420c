#pragma once

#include "applications/common/ApplicationBag.h"
#include "applications/common/RecordProperty.h"

#include <QString>
#include <QtGlobal>

#include <span>

namespace plenora {

// The properties in the order of the record (cMkh and cTor, the bag's two
// members, come after them).
#define PLENORA_CLS_MOUSIKOMIITPHENSYU_PROPERTIES(INTEGER, TEXT)                                                       \
    TEXT(premiumcom, Premiumcom)                                                                                       \
    TEXT(premiumpaynum, Premiumpaynum)                                                                                 \
    TEXT(premiumtotal, Premiumtotal)                                                                                   \
    INTEGER(InsuranceType, InsuranceType)                                                                              \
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
    INTEGER(beneficiarytype, Beneficiarytype)

// The data bag of one application for 初期低払いもどし金型逓増定期保険 (plan
// code ITP): the common data in cMkh(), the handling report in cTor(), and
// the eighteen fields of the form's page 2. A plain record: it checks and
// converts nothing and is never written to disk. The entry form fills a new
// bag on every save and keeps the last one in g_Hensyu_ITP; the print control
// hands it to CLS_MOUSIKOMIITP.
//
// Codes: InsuranceType 1 … 5 for the design's kata A, B, C, 1, 2 (0 none);
// paymentterm 1 年払, 2 半年払, 3 月払; paymenttype 1 集金, 2 団体・集団,
// 3 口座振替, 4 送金; beneficiarytype 1 保険契約者様, 2 下記のとおり指定;
// substituteselect 1 付加する, 2 付加しない; contractdateyes 1 when "はい"
// is ticked. The list codes are positions in the form's lists, 0 being the
// blank entry.
class CLS_MOUSIKOMIITPHENSYU : public ApplicationBag
{
#define PLENORA_X_INTEGER PLENORA_RECORD_INTEGER
#define PLENORA_X_TEXT PLENORA_RECORD_TEXT
    PLENORA_CLS_MOUSIKOMIITPHENSYU_PROPERTIES(PLENORA_X_INTEGER, PLENORA_X_TEXT)
#undef PLENORA_X_INTEGER
#undef PLENORA_X_TEXT

public:
    // The 18 value properties in the bag's order (cMkh and cTor are the bag's members).
    static constexpr int PropertyCount = 18;
    static std::span<const RecordProperty<CLS_MOUSIKOMIITPHENSYU>> properties();
};

} // namespace plenora
