#pragma once

#include "second/core/BagKeys.h"
#include "second/core/RepresentativeBag.h"

#include "applications/DI/CLS_MOUSIKOMIDIHENSYU.h"

namespace quorin {

// The entries of the representative application of 生活障害保障型定期保険 (kind DI2).
// The main program's members (one list, PLENORA_CLS_MOUSIKOMIDIHENSYU_PROPERTIES) and
// contract rows 09 to 11, which no screen shows and no sheet prints: they are
// saved and restored unchanged.
// The handling report cTor() is the second program's own.
class CLS_MOUSIKOMIDIHENSYU : public RepresentativeBag
{
#define QUORIN_X_INTEGER PLENORA_RECORD_INTEGER
#define QUORIN_X_TEXT PLENORA_RECORD_TEXT
    PLENORA_CLS_MOUSIKOMIDIHENSYU_PROPERTIES(QUORIN_X_INTEGER, QUORIN_X_TEXT)
#undef QUORIN_X_INTEGER
#undef QUORIN_X_TEXT
    PLENORA_RECORD_TEXT(contract09age, Contract09age)
    PLENORA_RECORD_TEXT(contract10age, Contract10age)
    PLENORA_RECORD_TEXT(contract11age, Contract11age)
    PLENORA_RECORD_TEXT(contract09term, Contract09term)
    PLENORA_RECORD_TEXT(contract10term, Contract10term)
    PLENORA_RECORD_TEXT(contract11term, Contract11term)
    PLENORA_RECORD_TEXT(contract09paymon, Contract09paymon)
    PLENORA_RECORD_TEXT(contract10paymon, Contract10paymon)
    PLENORA_RECORD_TEXT(contract11paymon, Contract11paymon)

public:
    static constexpr int KeyCount = 56;
    // The product keys of the kind's section of QUORINWORK.ini, in their order.
    static std::span<const BagKey<CLS_MOUSIKOMIDIHENSYU>> keys();
};

} // namespace quorin
