/*
 * Builds the record's property table from the same macro list that declares its members, so both
 * follow one order.
 */
#include "applications/0cv/CLS_MOUSIKOMI0CVHENSYU.h"

#include <iterator>

namespace plenora {

std::span<const RecordProperty<CLS_MOUSIKOMI0CVHENSYU>> CLS_MOUSIKOMI0CVHENSYU::properties()
{
    using Record = CLS_MOUSIKOMI0CVHENSYU;
    static const RecordProperty<CLS_MOUSIKOMI0CVHENSYU> table[] = {
        PLENORA_CLS_MOUSIKOMI0CVHENSYU_PROPERTIES(PLENORA_RECORD_INTEGER_ROW, PLENORA_RECORD_TEXT_ROW)};
    // A property added to the list without raising PropertyCount stops the build here.
    static_assert(std::size(table) == PropertyCount);
    return table;
}

} // namespace plenora
