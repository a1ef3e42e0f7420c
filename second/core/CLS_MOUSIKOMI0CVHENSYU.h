#pragma once

#include "second/core/BagKeys.h"
#include "second/core/RepresentativeBag.h"

#include "applications/0cv/CLS_MOUSIKOMI0CVHENSYU.h"

namespace quorin {

// The entries of the representative application of 無解約払いもどし金型定期保険<ﾌｫﾙﾃ> (kind TF1).
// The main program's members unchanged (PLENORA_CLS_MOUSIKOMI0CVHENSYU_PROPERTIES).
// The handling report cTor() is the second program's own.
class CLS_MOUSIKOMI0CVHENSYU : public RepresentativeBag
{
#define QUORIN_X_INTEGER PLENORA_RECORD_INTEGER
#define QUORIN_X_TEXT PLENORA_RECORD_TEXT
    PLENORA_CLS_MOUSIKOMI0CVHENSYU_PROPERTIES(QUORIN_X_INTEGER, QUORIN_X_TEXT)
#undef QUORIN_X_INTEGER
#undef QUORIN_X_TEXT

public:
    static constexpr int KeyCount = 22;
    // The product keys of the kind's section of QUORINWORK.ini, in their order.
    static std::span<const BagKey<CLS_MOUSIKOMI0CVHENSYU>> keys();
};

} // namespace quorin
