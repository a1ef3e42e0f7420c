/*
 * Expands the bag's property list into one static table for code that walks the record, and stops
 * the build when its length differs from PropertyCount.
 */
#include "applications/lttp/CLS_MOUSIKOMILTTPHENSYU.h"

#include <array>

namespace plenora {

std::span<const RecordProperty<CLS_MOUSIKOMILTTPHENSYU>> CLS_MOUSIKOMILTTPHENSYU::properties()
{
    using Record = CLS_MOUSIKOMILTTPHENSYU;
    static const RecordProperty<CLS_MOUSIKOMILTTPHENSYU> table[] = {
        PLENORA_CLS_MOUSIKOMILTTPHENSYU_PROPERTIES(PLENORA_RECORD_INTEGER_ROW, PLENORA_RECORD_TEXT_ROW)};
    static_assert(std::size(table) == PropertyCount);
    return table;
}

} // namespace plenora
