/*
 * Expands the header's property list into one static table, so accessors and rows come from the
 * same source; a count other than PropertyCount stops the build.
 */
#include "applications/DI/CLS_MOUSIKOMIDIHENSYU.h"

#include <array>

namespace plenora {

std::span<const RecordProperty<CLS_MOUSIKOMIDIHENSYU>> CLS_MOUSIKOMIDIHENSYU::properties()
{
    using Record = CLS_MOUSIKOMIDIHENSYU;
    static const RecordProperty<CLS_MOUSIKOMIDIHENSYU> table[] = {
        PLENORA_CLS_MOUSIKOMIDIHENSYU_PROPERTIES(PLENORA_RECORD_INTEGER_ROW, PLENORA_RECORD_TEXT_ROW)};
    static_assert(std::size(table) == PropertyCount);
    return table;
}

} // namespace plenora
