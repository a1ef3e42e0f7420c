/*
 * Expands the header's property list into one table describing the bag's values.
 */
#include "applications/09b/CLS_MOUSIKOMIIRYOUBHENSYU.h"

#include <array>

namespace plenora {

std::span<const RecordProperty<CLS_MOUSIKOMIIRYOUBHENSYU>> CLS_MOUSIKOMIIRYOUBHENSYU::properties()
{
    using Record = CLS_MOUSIKOMIIRYOUBHENSYU;
    // Static, because the returned span only points into it.
    static const RecordProperty<CLS_MOUSIKOMIIRYOUBHENSYU> table[] = {
        PLENORA_CLS_MOUSIKOMIIRYOUBHENSYU_PROPERTIES(PLENORA_RECORD_INTEGER_ROW, PLENORA_RECORD_TEXT_ROW)};
    // A property added without raising PropertyCount stops the build.
    static_assert(std::size(table) == PropertyCount);
    return table;
}

} // namespace plenora
