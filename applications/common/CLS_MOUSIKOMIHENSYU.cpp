/*
 * Builds the common record's property table from the header's macro on the first call and returns
 * a view of that static array.
 */
#include "applications/common/CLS_MOUSIKOMIHENSYU.h"

#include <array>

namespace plenora {

std::span<const RecordProperty<CLS_MOUSIKOMIHENSYU>> CLS_MOUSIKOMIHENSYU::properties()
{
    using Record = CLS_MOUSIKOMIHENSYU;
    static const RecordProperty<CLS_MOUSIKOMIHENSYU> table[] = {
        PLENORA_CLS_MOUSIKOMIHENSYU_PROPERTIES(PLENORA_RECORD_INTEGER_ROW, PLENORA_RECORD_TEXT_ROW)};
    static_assert(std::size(table) == PropertyCount);
    return table;
}

} // namespace plenora
