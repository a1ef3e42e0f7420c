/*
 * Expands the ITP bag's property list into one static table in record order, returned as a span
 * that stays valid after the call.
 */
#include "applications/itp/CLS_MOUSIKOMIITPHENSYU.h"

#include <array>

namespace plenora {

std::span<const RecordProperty<CLS_MOUSIKOMIITPHENSYU>> CLS_MOUSIKOMIITPHENSYU::properties()
{
    using Record = CLS_MOUSIKOMIITPHENSYU;
    static const RecordProperty<CLS_MOUSIKOMIITPHENSYU> table[] = {
        PLENORA_CLS_MOUSIKOMIITPHENSYU_PROPERTIES(PLENORA_RECORD_INTEGER_ROW, PLENORA_RECORD_TEXT_ROW)};
    static_assert(std::size(table) == PropertyCount);
    return table;
}

} // namespace plenora
