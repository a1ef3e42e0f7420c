/*
 * Expands the record's property list into one static table, a row per property, and stops the
 * build if the row count differs from PropertyCount.
 */
#include "applications/wlm12/CLS_MOUSIKOMIWLM12HENSYU.h"

#include <array>

namespace plenora {

std::span<const RecordProperty<CLS_MOUSIKOMIWLM12HENSYU>> CLS_MOUSIKOMIWLM12HENSYU::properties()
{
    using Record = CLS_MOUSIKOMIWLM12HENSYU;
    static const RecordProperty<CLS_MOUSIKOMIWLM12HENSYU> table[] = {
        PLENORA_CLS_MOUSIKOMIWLM12HENSYU_PROPERTIES(PLENORA_RECORD_INTEGER_ROW, PLENORA_RECORD_TEXT_ROW)};
    static_assert(std::size(table) == PropertyCount);
    return table;
}

} // namespace plenora
