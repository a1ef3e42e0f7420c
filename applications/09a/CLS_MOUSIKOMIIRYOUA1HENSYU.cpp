/*
 * Expands the bag's property list into one static table that is shared by all callers.
 */
#include "applications/09a/CLS_MOUSIKOMIIRYOUA1HENSYU.h"

#include <array>

namespace plenora {

std::span<const RecordProperty<CLS_MOUSIKOMIIRYOUA1HENSYU>> CLS_MOUSIKOMIIRYOUA1HENSYU::properties()
{
    using Record = CLS_MOUSIKOMIIRYOUA1HENSYU;
    static const RecordProperty<CLS_MOUSIKOMIIRYOUA1HENSYU> table[] = {
        PLENORA_CLS_MOUSIKOMIIRYOUA1HENSYU_PROPERTIES(PLENORA_RECORD_INTEGER_ROW, PLENORA_RECORD_TEXT_ROW)};
    // A property added to the macro list needs PropertyCount raised with it.
    static_assert(std::size(table) == PropertyCount);
    return table;
}

} // namespace plenora
