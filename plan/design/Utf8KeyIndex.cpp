#include "plan/design/Utf8KeyIndex.h"

#include <QHashFunctions>

namespace plenora {

QByteArrayView Utf8KeyIndex::keyOf(qsizetype number) const
{
    const auto at = std::size_t(number);
    return QByteArrayView(m_bytes.data() + m_starts[at], m_starts[at + 1] - m_starts[at]);
}

std::size_t Utf8KeyIndex::slotOf(QByteArrayView key, std::size_t hash) const
{
    const std::size_t mask = m_slots.size() - 1;
    for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
        const Slot &slot = m_slots[at];
        if (slot.number < 0 || (slot.hash == hash && keyOf(slot.number) == key))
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
    if (std::size_t(size() + 1) * 2 > m_slots.size())
        grow();
    const std::size_t hash = qHash(key);
    Slot &slot = m_slots[slotOf(key, hash)];
    if (slot.number >= 0)
        return slot.number;
    slot = Slot{hash, size()};
    m_bytes.append(key.data(), std::size_t(key.size()));
    m_starts.push_back(qsizetype(m_bytes.size()));
    return slot.number;
}

qsizetype Utf8KeyIndex::find(QByteArrayView key) const
{
    if (m_slots.empty())
        return -1;
    return m_slots[slotOf(key, qHash(key))].number;
}

} // namespace plenora
