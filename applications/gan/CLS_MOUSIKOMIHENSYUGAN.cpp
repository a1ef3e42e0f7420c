/*
 * Keeps the health declaration pointer non-null through both the constructor and the setter, and
 * expands the property lists of the bag and of the declaration into static tables handed out as
 * spans.
 */
#include "applications/gan/CLS_MOUSIKOMIHENSYUGAN.h"

#include <array>

namespace plenora {

CLS_MOUSIKOMIHENSYUGAN::CLS_MOUSIKOMIHENSYUGAN()
    : m_cMkkh(std::make_shared<CLS_MOUSIKOMIGANKOKUTI>())
{
}

CLS_MOUSIKOMIHENSYUGAN::~CLS_MOUSIKOMIHENSYUGAN() = default;

void CLS_MOUSIKOMIHENSYUGAN::setCMkkh(std::shared_ptr<CLS_MOUSIKOMIGANKOKUTI> declaration)
{
    // Replacing null here is what lets callers of cMkkh() dereference it without a check.
    m_cMkkh = declaration ? std::move(declaration) : std::make_shared<CLS_MOUSIKOMIGANKOKUTI>();
}

std::span<const RecordProperty<CLS_MOUSIKOMIHENSYUGAN>> CLS_MOUSIKOMIHENSYUGAN::properties()
{
    using Record = CLS_MOUSIKOMIHENSYUGAN;
    static const RecordProperty<CLS_MOUSIKOMIHENSYUGAN> table[] = {
        PLENORA_CLS_MOUSIKOMIHENSYUGAN_PROPERTIES(PLENORA_RECORD_INTEGER_ROW, PLENORA_RECORD_TEXT_ROW)};
    // A property added to the list without raising PropertyCount stops the build here.
    static_assert(std::size(table) == PropertyCount);
    return table;
}

std::span<const RecordProperty<CLS_MOUSIKOMIGANKOKUTI>> CLS_MOUSIKOMIGANKOKUTI::properties()
{
    using Record = CLS_MOUSIKOMIGANKOKUTI;
    static const RecordProperty<CLS_MOUSIKOMIGANKOKUTI> table[] = {
        PLENORA_CLS_MOUSIKOMIGANKOKUTI_PROPERTIES(PLENORA_RECORD_INTEGER_ROW, PLENORA_RECORD_TEXT_ROW)};
    static_assert(std::size(table) == PropertyCount);
    return table;
}

} // namespace plenora
