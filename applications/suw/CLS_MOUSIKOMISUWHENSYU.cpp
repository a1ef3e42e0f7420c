/*
 * Builds the static table of the record's value properties by expanding the header's property
 * list.
 */
#include "applications/suw/CLS_MOUSIKOMISUWHENSYU.h"

#include <array>

namespace plenora {

std::span<const RecordProperty<CLS_MOUSIKOMISUWHENSYU>> CLS_MOUSIKOMISUWHENSYU::properties()
{
    using Record = CLS_MOUSIKOMISUWHENSYU;
    static const RecordProperty<CLS_MOUSIKOMISUWHENSYU> table[] = {
        PLENORA_CLS_MOUSIKOMISUWHENSYU_PROPERTIES(PLENORA_RECORD_INTEGER_ROW, PLENORA_RECORD_TEXT_ROW)};
    // A property added to the list stops the build until PropertyCount follows.
    static_assert(std::size(table) == PropertyCount);
    return table;
}

} // namespace plenora
