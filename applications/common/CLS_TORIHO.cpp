/*
 * Expands the record's single property list into a static table, so names, accessors and order
 * follow the class declaration; the assert checks the count.
 */
#include "applications/common/CLS_TORIHO.h"

#include <array>

namespace plenora {

std::span<const RecordProperty<CLS_TORIHO>> CLS_TORIHO::properties()
{
    using Record = CLS_TORIHO;
    static const RecordProperty<CLS_TORIHO> table[] = {
        PLENORA_CLS_TORIHO_PROPERTIES(PLENORA_RECORD_INTEGER_ROW, PLENORA_RECORD_TEXT_ROW)};
    static_assert(std::size(table) == PropertyCount);
    return table;
}

} // namespace plenora
