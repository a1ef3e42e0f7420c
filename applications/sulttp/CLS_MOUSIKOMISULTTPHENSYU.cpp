/*
 * Expands the header's property list into one static table, in record order, and hands it out as a
 * span whose length is checked at compile time.
 */
#include "applications/sulttp/CLS_MOUSIKOMISULTTPHENSYU.h"

#include <iterator>

namespace plenora {

std::span<const RecordProperty<CLS_MOUSIKOMISULTTPHENSYU>> CLS_MOUSIKOMISULTTPHENSYU::properties()
{
    using Record = CLS_MOUSIKOMISULTTPHENSYU;
    static const RecordProperty<CLS_MOUSIKOMISULTTPHENSYU> table[] = {
        PLENORA_CLS_MOUSIKOMISULTTPHENSYU_PROPERTIES(PLENORA_RECORD_INTEGER_ROW, PLENORA_RECORD_TEXT_ROW)};
    static_assert(std::size(table) == PropertyCount);
    return table;
}

} // namespace plenora
