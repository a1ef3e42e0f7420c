/*
 * Expands the header's property list into one static table of rows; compilation stops when the row
 * count and PropertyCount differ, so change both together.
 */
#include "applications/cis/CLS_MOUSIKOMICISHENSYU.h"

#include <array>

namespace plenora {

std::span<const RecordProperty<CLS_MOUSIKOMICISHENSYU>> CLS_MOUSIKOMICISHENSYU::properties()
{
    using Record = CLS_MOUSIKOMICISHENSYU;
    static const RecordProperty<CLS_MOUSIKOMICISHENSYU> table[] = {
        PLENORA_CLS_MOUSIKOMICISHENSYU_PROPERTIES(PLENORA_RECORD_INTEGER_ROW, PLENORA_RECORD_TEXT_ROW)};
    static_assert(std::size(table) == PropertyCount);
    return table;
}

} // namespace plenora
