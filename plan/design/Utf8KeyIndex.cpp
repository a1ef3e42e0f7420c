#include "plan/design/Utf8KeyIndex.h"

#include <QHashFunctions>

#include <cstring>

namespace plenora {

std::uint32_t Utf8KeyIndex::hashOf(QByteArrayView key)
{
    const std::size_t hash = qHash(key);
    return std::uint32_t(hash ^ (std::uint64_t(hash) >> 32));
}

std::size_t Utf8KeyIndex::slotOf(QByteArrayView key, std::uint32_t hash) const
{
    const std::size_t mask = m_slots.size() - 1;
    for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
        const Slot &slot = m_slots[at];
        if (slot.number < 0
            || (slot.hash == hash && slot.length == std::uint32_t(key.size())
                && (key.isEmpty() || std::memcmp(m_bytes.data() + slot.at, key.data(), std::size_t(key.size())) == 0)))
            return at;
    }
}

void Utf8KeyIndex::grow()
{
    std::vector<Slot> old = std::move(m_slots);
    m_slots.assign(old.empty() ? 64 : old.size() * 2, Slot{});
    const std::size_t mask = m_slots.size() - 1;
    for (const Slot &slot : old) {
        if (slot.number < 0)
            continue;
        std::size_t at = slot.hash & mask;
        while (m_slots[at].number >= 0)
            at = (at + 1) & mask;
        m_slots[at] = slot;
    }
}

qsizetype Utf8KeyIndex::insert(QByteArrayView key)
{
    if (std::size_t(m_count + 1) * 2 > m_slots.size())
        grow();
    const std::uint32_t hash = hashOf(key);
    Slot &slot = m_slots[slotOf(key, hash)];
    if (slot.number >= 0)
        return slot.number;
    slot = Slot{hash, std::uint32_t(key.size()), std::uint32_t(m_bytes.size()), std::int32_t(m_count)};
    m_bytes.append(key.data(), std::size_t(key.size()));
    return m_count++;
}

qsizetype Utf8KeyIndex::find(QByteArrayView key) const
{
    if (m_slots.empty())
        return -1;
    return m_slots[slotOf(key, hashOf(key))].number;
}

} // namespace plenora
