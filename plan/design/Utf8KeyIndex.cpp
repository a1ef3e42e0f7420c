/*
 * Numbers byte strings in an open-addressing hash table with linear probing. Insertion and look-up
 * share slotOf, which ends either on the key's own slot or on the empty slot where the key
 * belongs. That search needs a table that is not empty and has a free slot, so insert grows the
 * table first and find answers early while there is none. Nothing is ever removed, so a probe may
 * stop at the first empty slot.
 */
#include "plan/design/Utf8KeyIndex.h"

#include <QHashFunctions>

#include <cstring>

namespace plenora {

Utf8KeyIndex::Key::Key(QByteArrayView bytes)
    : m_bytes(bytes)
    , m_hash(hashOf(bytes))
{
}

std::uint32_t Utf8KeyIndex::hashOf(QByteArrayView key)
{
    const std::size_t hash = qHash(key);
    // Folds the upper half of a 64-bit hash into the lower; widening first keeps the shift by 32
    // defined where size_t has 32 bits.
    return std::uint32_t(hash ^ (std::uint64_t(hash) >> 32));
}

std::size_t Utf8KeyIndex::slotOf(const Key &key) const
{
    const std::size_t mask = m_slots.size() - 1;
    const std::size_t length = std::size_t(key.m_bytes.size());
    for (std::size_t at = key.m_hash & mask;; at = (at + 1) & mask) {
        const Slot &slot = m_slots[at];
        if (slot.number < 0)
            return at;
        if (slot.hash != key.m_hash || slot.length != length)
            continue;
        const char *bytes = length <= HeldInSlot ? slot.held : m_bytes.data() + slot.at;
        // An empty key matches without memcmp, since its data pointer may be null.
        if (length == 0 || std::memcmp(bytes, key.m_bytes.data(), length) == 0)
            return at;
    }
}

void Utf8KeyIndex::grow() { rehash(m_slots.empty() ? 64 : m_slots.size() * 2); }

void Utf8KeyIndex::reserve(qsizetype keys)
{
    std::size_t size = m_slots.empty() ? 64 : m_slots.size();
    while (size < std::size_t(keys) * 2)
        size *= 2;
    if (size > m_slots.size())
        rehash(size);
}

void Utf8KeyIndex::rehash(std::size_t size)
{
    std::vector<Slot> old = std::move(m_slots);
    m_slots.assign(size, Slot{});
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

qsizetype Utf8KeyIndex::insert(QByteArrayView bytes)
{
    // Keeps the table at most half full: 64 slots take 32 keys, and the 33rd (66 > 64) doubles
    // them. This must precede slotOf, because growing moves the slots.
    if (std::size_t(m_count + 1) * 2 > m_slots.size())
        grow();
    const Key key(bytes);
    Slot &slot = m_slots[slotOf(key)];
    if (slot.number >= 0)
        return slot.number;
    const std::size_t length = std::size_t(bytes.size());
    slot.hash = key.m_hash;
    slot.length = std::uint32_t(length);
    slot.number = std::int32_t(m_count);
    if (length <= HeldInSlot) {
        if (length > 0)
            std::memcpy(slot.held, bytes.data(), length);
    } else {
        // An offset rather than a pointer, as appending may move the buffer.
        slot.at = std::uint32_t(m_bytes.size());
        m_bytes.append(bytes.data(), length);
    }
    return m_count++;
}

qsizetype Utf8KeyIndex::find(const Key &key) const
{
    if (m_slots.empty())
        return -1;
    return m_slots[slotOf(key)].number;
}

} // namespace plenora
